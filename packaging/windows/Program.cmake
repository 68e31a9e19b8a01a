# SPDX-License-Identifier: GPL-3.0-or-later
# verdeval.exe on Windows: a GUI program, with no console window behind it, carrying the
# Verdeval icon and its version in a resource. The icon is made at build time from the same
# SVG the desktop entry uses (rsvg-convert from librsvg2-bin, icotool from icoutils).
# verdeval-batch.exe stays a console program.

find_program(VERDEVAL_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VERDEVAL_ICOTOOL icotool REQUIRED)

set(icon_dir ${CMAKE_BINARY_DIR}/generated/icon)
set(icon ${icon_dir}/verdeval.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 24 32 48 64 256)
  list(APPEND icon_pngs ${icon_dir}/verdeval-${size}.png)
  list(APPEND icon_commands COMMAND ${VERDEVAL_RSVG_CONVERT} -w ${size} -h ${size}
       -o ${icon_dir}/verdeval-${size}.png ${CMAKE_SOURCE_DIR}/packaging/verdeval.svg)
endforeach()
# Every size as a bitmap but the largest, kept as PNG as Windows reads it since Vista.
list(POP_BACK icon_pngs largest)
add_custom_command(
  OUTPUT ${icon}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  ${icon_commands}
  COMMAND ${VERDEVAL_ICOTOOL} -c -o ${icon} ${icon_pngs} --raw=${largest}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/verdeval.svg
  COMMENT "Making the program icon from packaging/verdeval.svg"
  VERBATIM)

string(REPLACE "." "," VERDEVAL_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(VERDEVAL_ICON ${icon})
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/verdeval.rc.in ${CMAKE_BINARY_DIR}/generated/verdeval.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/verdeval.rc PROPERTIES OBJECT_DEPENDS ${icon})
target_sources(verdeval PRIVATE ${CMAKE_BINARY_DIR}/generated/verdeval.rc ${icon})
set_target_properties(verdeval PROPERTIES WIN32_EXECUTABLE ON)
