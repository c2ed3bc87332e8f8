# The moment of this release (seconds since 1970), BROVENA_EPOCA, the same
# for every build of the same sources: SOURCE_DATE_EPOCH where the build is
# given one, else the time of the commit the sources are: the one a git
# archive was made of (written into packaging/fecha-commit, .gitattributes),
# a checkout's last commit, or else the time of the top CMakeLists.txt. It
# dates the changelog, the AppStream release, the manual page and the
# player's manual, and the files of the package (cmake/Instalar.cmake).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(BROVENA_EPOCA $ENV{SOURCE_DATE_EPOCH})
else()
  file(READ ${CMAKE_SOURCE_DIR}/packaging/fecha-commit BROVENA_EPOCA)
  string(STRIP "${BROVENA_EPOCA}" BROVENA_EPOCA)
  if(NOT BROVENA_EPOCA MATCHES "^[0-9]+$")
    find_package(Git QUIET)
    set(BROVENA_EPOCA "")
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE BROVENA_EPOCA OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT BROVENA_EPOCA MATCHES "^[0-9]+$")
      file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt BROVENA_EPOCA "%s" UTC)
    endif()
  endif()
endif()
if(NOT BROVENA_EPOCA MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is no number of seconds: ${BROVENA_EPOCA}")
endif()
