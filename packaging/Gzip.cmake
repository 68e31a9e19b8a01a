# SPDX-License-Identifier: GPL-3.0-or-later
# Compresses a file as Debian wants its documentation: best compression, no name and no time
# stamp inside, so that the same input always gives the same bytes.
#   cmake -DINPUT=<file> -DOUTPUT=<file.gz> -P Gzip.cmake
execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${INPUT} failed: ${status}")
endif()
