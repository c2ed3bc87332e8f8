# cmake -DFUENTES=<source folder> -DSALIDA=<folder> -DVERSION=<version> -P Novedades.cmake
# The release notes read as the configuration reads them (cmake/Novedades.cmake):
# the shipped packaging/novedades.txt gives this version's changelog entry and
# AppStream release, and a file of the wrong form stops the reading with its
# name and the number of the line at fault. Each file is read by this script
# run again with -DCASO=<file> (a configuration stopped ends its process).
include(${FUENTES}/cmake/Novedades.cmake)
if(DEFINED CASO)
  brovena_leer_novedades(${CASO} ${VERSION} 2025-06-01 "Sun, 01 Jun 2025 12:00:00 +0000" "M <m@example>" c v)
  message("${c}${v}")
  return()
endif()

function(leer archivo salida)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFUENTES=${FUENTES} -DVERSION=${VERSION} -DCASO=${archivo}
                  -P ${CMAKE_CURRENT_LIST_FILE} RESULT_VARIABLE r ERROR_VARIABLE e OUTPUT_VARIABLE o)
  set(${salida} "${r}|${o}${e}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/Contiene.cmake)

leer(${FUENTES}/packaging/novedades.txt t)
contiene("${t}" "the shipped notes read (${t})" "0|brovena (${VERSION}) unstable; urgency=medium\n\n  * "
  "\n -- M <m@example>  Sun, 01 Jun 2025 12:00:00 +0000\n" "<release version=\"${VERSION}\" date=\"2025-06-01\">")

file(REMOVE_RECURSE ${SALIDA})
file(MAKE_DIRECTORY ${SALIDA})
# A file named nombre holding texto stops the reading at line `linea`, whose
# message says `dice`.
function(caso nombre texto linea dice)
  set(archivo ${SALIDA}/${nombre}.txt)
  file(WRITE ${archivo} "${texto}")
  leer(${archivo} t)
  if(t MATCHES "^0[|]")
    message(FATAL_ERROR "${nombre}: the reading of\n${texto}\ndid not stop")
  endif()
  # CMake breaks a long message into indented lines.
  string(REGEX REPLACE "[ \n]+" " " t "${t}")
  contiene("${t}" "${nombre}'s message (${t})" "${archivo}:${linea}: ${dice}")
endfunction()
set(cabeza "# A comment\n${VERSION}\n- A point that goes on\n  in a second line.\n")
caso(blanca "${cabeza}\n- Another point.\n" 5 "a blank line")
caso(blanca_al_final "${cabeza}- Another point.\n\n" 6 "a blank line")
caso(forma "${cabeza}* Not a point.\n" 5 "a line of no known form: * Not a point.")
caso(punto_y_coma "${cabeza}- One, two\; three.\n" 5 "a ';'")
caso(otra_version "${VERSION}.1\n- A point.\n" 1 "the notes start with version ${VERSION}.1, not this one")
caso(sin_fecha "${cabeza}0.9.0\n- An older point.\n" 5 "version 0.9.0 was released before and carries no date")
caso(fecha_mala "${cabeza}0.9.0 2024-1-1\n- An older point.\n" 5 "version 0.9.0's date is not yyyy-mm-dd")
file(REMOVE_RECURSE ${SALIDA})
