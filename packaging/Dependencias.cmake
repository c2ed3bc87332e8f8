# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the package's Depends worked out
# from the program and its sound module by dpkg-shlibdeps, as Debian's own
# packages have them, beside what the program loads at run time
# (CPACK_BROVENA_DEPENDENCIAS); and every file of the package dated by the
# release (CPACK_BROVENA_EPOCA, cmake/Epoca.cmake), which cpack takes from
# SOURCE_DATE_EPOCH, whatever the clock or the files' own times say.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_BROVENA_EPOCA})
include(${CPACK_BROVENA_BINARIOS})
find_program(BROVENA_SHLIBDEPS dpkg-shlibdeps)
if(NOT BROVENA_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps (dpkg-dev) is needed to work out the package's dependencies")
endif()
# dpkg-shlibdeps reads a debian/control of the source it works for.
set(_dir ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/dependencias)
file(MAKE_DIRECTORY ${_dir}/debian)
file(WRITE ${_dir}/debian/control "Source: brovena\n\nPackage: brovena\nArchitecture: any\n")
set(_argumentos)
foreach(b ${BROVENA_BINARIOS})
  list(APPEND _argumentos "-e${b}")
endforeach()
execute_process(COMMAND ${BROVENA_SHLIBDEPS} -O ${_argumentos} WORKING_DIRECTORY ${_dir}
  OUTPUT_VARIABLE _salida ERROR_VARIABLE _errores RESULT_VARIABLE _r)
if(NOT _r EQUAL 0 OR NOT _salida MATCHES "shlibs:Depends=")
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${_errores}")
endif()
string(REGEX REPLACE ".*shlibs:Depends=([^\n]*).*" "\\1" _depende "${_salida}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_depende}, ${CPACK_BROVENA_DEPENDENCIAS}")
