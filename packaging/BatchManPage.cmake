# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the manual page of verdeval-batch from its own --help, so that the two never differ:
#   cmake -DBATCH=<verdeval-batch> -DVERSION=<version> -DOUTPUT=<verdeval-batch.1> -P BatchManPage.cmake
# The help's headings ("Salida:") become subsections; every other line is kept as written.
execute_process(COMMAND ${BATCH} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BATCH} --help failed: ${status}")
endif()

string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
# The help's first lines, up to the first empty line, are the synopsis below.
string(FIND "${help}" "\n\n" end)
string(SUBSTRING "${help}" ${end} -1 help)
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "${help}")
string(REGEX REPLACE "\n([^ \n][^\n]*):\n" "\n.fi\n.SS \\1\n.nf\n" help "${help}")

set(page ".TH VERDEVAL\\-BATCH 1 \"\" \"Verdeval ${VERSION}\" \"Órdenes de usuario\"\n")
string(APPEND page ".SH NOMBRE\n")
string(APPEND page "verdeval\\-batch \\- calcula un módulo de Verdeval para muchas localidades y escribe una tabla CSV\n")
string(APPEND page ".SH SINOPSIS\n")
string(APPEND page ".B verdeval\\-batch\n\\-\\-source catalogue|ARCHIVO.mdb|TABLA.csv \\-\\-module MÓDULO [opciones]\n.br\n")
string(APPEND page ".B verdeval\\-batch\n\\-\\-plantilla [\\-\\-out TABLA.csv]\n")
string(APPEND page ".SH DESCRIPCIÓN\n.nf${help}.fi\n")
string(APPEND page ".SH VÉASE TAMBIÉN\n.BR verdeval (1)\n")
file(WRITE ${OUTPUT} "${page}")
