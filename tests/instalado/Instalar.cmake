# cmake -DBUILD=<build folder> -DPREFIJO=<prefix> -P Instalar.cmake
# The build installed afresh into the prefix, its binaries stripped as the
# package has them.
file(REMOVE_RECURSE ${PREFIJO})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIJO} --strip
  RESULT_VARIABLE r OUTPUT_QUIET)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIJO} failed: ${r}")
endif()
