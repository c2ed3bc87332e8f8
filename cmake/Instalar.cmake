# The install of the program (cmake --install, GNU install dirs) and its
# Debian package (cpack -G DEB, see the README).
#
#   bin/brovena                          the program
#   lib/.../brovena/libbrovena_audio.so  its sound output, loaded when a sign is first played
#   share/brovena/{Dat,Rdc,Img,Inf}      what ships, read in place (platform/ProgramDir.h)
#   share/applications/<id>.desktop      the menu entry
#   share/icons/hicolor/<n>x<n>/apps     the icon (tools/imagenes)
#   share/metainfo/<id>.metainfo.xml     the AppStream data
#   share/doc/brovena                    copyright and changelog
#   share/man/man1/brovena.1.gz          the manual page
#
# Nothing of a player is installed: the build's program folder holds only what
# ships, but one an earlier version used also holds the player's files, which
# are left out here (the same kinds platform/CarpetaJugador.h names).

set(BROVENA_URL_PROYECTO "https://brovena.example" CACHE STRING
    "The project's web page; the AppStream screenshots are its docs/images/*.png")
set(BROVENA_MANTENEDOR "Brovena maintainers <maintainers@users.noreply.c-seed-803d2870.example>" CACHE STRING
    "The package's maintainer")

# The date of this release, the same every build of the same sources: that
# of SOURCE_DATE_EPOCH where the build is given one, else the time of the
# commit the sources are: the one a git archive was made of (written into
# packaging/fecha-commit, .gitattributes), a checkout's last commit, or else
# the time of the top CMakeLists.txt.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(_epoca $ENV{SOURCE_DATE_EPOCH})
else()
  file(READ ${CMAKE_SOURCE_DIR}/packaging/fecha-commit _epoca)
  string(STRIP "${_epoca}" _epoca)
  if(NOT _epoca MATCHES "^[0-9]+$")
    find_package(Git QUIET)
    set(_epoca "")
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE _epoca OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT _epoca MATCHES "^[0-9]+$")
      file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt _epoca "%s" UTC)
    endif()
  endif()
endif()
if(NOT _epoca MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is no number of seconds: ${_epoca}")
endif()

# The two forms of a moment (seconds since 1970) the package's files write
# it in: yyyy-mm-dd, and the changelog's "Sun, 01 Jun 2025 12:00:00 +0000".
function(_brovena_fechas epoca dia changelog)
  set(_antes "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoca})
  string(TIMESTAMP _d "%Y-%m-%d" UTC)
  string(TIMESTAMP _c "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${_antes}")
  set(${dia} ${_d} PARENT_SCOPE)
  set(${changelog} ${_c} PARENT_SCOPE)
endfunction()

# The seconds of noon of a day yyyy-mm-dd (days counted from the civil date).
function(_brovena_epoca_de_dia fecha salida)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ ${fecha})
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
    math(EXPR mp "${m} + 9")
  else()
    math(EXPR mp "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR r "(${era} * 146097 + ${doe} - 719468) * 86400 + 43200")
  set(${salida} ${r} PARENT_SCOPE)
endfunction()

_brovena_fechas(${_epoca} BROVENA_FECHA_VERSION BROVENA_FECHA_CHANGELOG)

# The release notes (packaging/novedades.txt) as the changelog's entries and
# AppStream's releases, newest first; the newest is this version.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/novedades.txt _lineas ENCODING UTF-8)
set(BROVENA_CHANGELOG "")
set(BROVENA_VERSIONES "")
set(_version "")
set(_puntos "")
set(_li "")
# The point gathered so far as an item of the AppStream notes.
macro(_brovena_cerrar_punto)
  if(_li)
    string(REPLACE "&" "&amp;" _li "${_li}")
    string(REPLACE "<" "&lt;" _li "${_li}")
    string(REPLACE ">" "&gt;" _li "${_li}")
    string(APPEND _puntos "          <li>${_li}</li>\n")
  endif()
  set(_li "")
endmacro()
macro(_brovena_cerrar_version)
  if(_version)
    _brovena_cerrar_punto()
    string(APPEND BROVENA_CHANGELOG "\n -- ${BROVENA_MANTENEDOR}  ${_fecha_c}\n\n")
    string(APPEND BROVENA_VERSIONES "    <release version=\"${_version}\" date=\"${_fecha_d}\">\n"
           "      <description>\n        <ul>\n${_puntos}        </ul>\n      </description>\n    </release>\n")
  endif()
  set(_puntos "")
endmacro()
foreach(l IN LISTS _lineas)
  if(l MATCHES "^#")
    continue()
  elseif(l MATCHES "^([0-9][^ ]*)( ([0-9-]+))?$")
    _brovena_cerrar_version()
    set(_version ${CMAKE_MATCH_1})
    if(NOT BROVENA_VERSIONES AND NOT BROVENA_CHANGELOG)
      if(NOT _version STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "packaging/novedades.txt starts with version ${_version}, not this one, ${PROJECT_VERSION}")
      endif()
      set(_fecha_d ${BROVENA_FECHA_VERSION})
      set(_fecha_c ${BROVENA_FECHA_CHANGELOG})
    elseif(CMAKE_MATCH_3)
      _brovena_epoca_de_dia(${CMAKE_MATCH_3} _e)
      _brovena_fechas(${_e} _fecha_d _fecha_c)
    else()
      message(FATAL_ERROR "packaging/novedades.txt: version ${_version} was released before and carries no date")
    endif()
    string(APPEND BROVENA_CHANGELOG "brovena (${_version}) unstable; urgency=medium\n\n")
  elseif(_version AND l MATCHES "^- (.*)$")
    _brovena_cerrar_punto()
    set(_li "${CMAKE_MATCH_1}")
    string(APPEND BROVENA_CHANGELOG "  * ${CMAKE_MATCH_1}\n")
  elseif(_li AND l MATCHES "^  (.*)$")
    string(APPEND _li " ${CMAKE_MATCH_1}")
    string(APPEND BROVENA_CHANGELOG "    ${CMAKE_MATCH_1}\n")
  else()
    message(FATAL_ERROR "packaging/novedades.txt: a line of no known form: ${l}")
  endif()
endforeach()
_brovena_cerrar_version()
if(NOT BROVENA_VERSIONES)
  message(FATAL_ERROR "packaging/novedades.txt holds no version")
endif()

set(_datos ${CMAKE_INSTALL_DATADIR}/brovena)
set(_modulo ${CMAKE_INSTALL_LIBDIR}/brovena)

install(TARGETS brovena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET brovena_scrutiny_audio)
  install(TARGETS brovena_scrutiny_audio LIBRARY DESTINATION ${_modulo})
endif()

install(DIRECTORY ${BROVENA_PROGRAM_DIR}/Dat ${BROVENA_PROGRAM_DIR}/Rdc ${BROVENA_PROGRAM_DIR}/Img
                  ${BROVENA_PROGRAM_DIR}/Inf
  DESTINATION ${_datos}
  PATTERN ".*" EXCLUDE
  PATTERN "Filtros" EXCLUDE
  PATTERN "Chivato.txt" EXCLUDE
  REGEX "/Dat/T[0-9]+/QuG?[0-9][0-9][0-9][0-9][SDRCM][0-9]+\\.prq$" EXCLUDE
  REGEX "/Dat/(Fact[^/]*\\.prq|CordePrint[^/]*|LastDescarga\\.dat)$" EXCLUDE
  REGEX "/Dat/T[0-9]+/(InformeQ\\.xml|PreTQG?[^/]*\\.xml|[^/]*UPrm\\.prq)$" EXCLUDE
  REGEX "/Rdc/[^/]+/(RedUser|ApstusR)[^/]*$" EXCLUDE)

set(_escritorio ${CMAKE_CURRENT_BINARY_DIR}/packaging/${BROVENA_ID_ESCRITORIO}.desktop)
set(_metainfo ${CMAKE_CURRENT_BINARY_DIR}/packaging/${BROVENA_ID_ESCRITORIO}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/brovena.desktop.in ${_escritorio} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/brovena.metainfo.xml.in ${_metainfo} @ONLY)
install(FILES ${_escritorio} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(n 16 22 24 32 48 64 128 256)
  install(FILES ${BROVENA_PROGRAM_DIR}/Img/Brovena-${n}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
    RENAME ${BROVENA_ID_ESCRITORIO}.png)
endforeach()

# The package's documents: the copyright, and the changelog compressed as
# Debian wants it (no name or time in the gzip header); the manual page the
# same way.
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/brovena)
string(REGEX REPLACE "\n\n$" "\n" BROVENA_CHANGELOG "${BROVENA_CHANGELOG}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog CONTENT "@BROVENA_CHANGELOG@" @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/brovena.1.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/brovena.1 @ONLY)
find_program(BROVENA_GZIP gzip)
if(BROVENA_GZIP)
  foreach(_f changelog brovena.1)
    execute_process(COMMAND ${BROVENA_GZIP} -9nc ${CMAKE_CURRENT_BINARY_DIR}/packaging/${_f}
      OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/packaging/${_f}.gz)
  endforeach()
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${_doc})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/brovena.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${_doc})

# The Debian package: brovena_<version>_amd64.deb, its dependencies worked out
# from the binaries by dpkg-shlibdeps when cpack runs (packaging/Dependencias.cmake:
# CPack's own way asks file(1) about each of the two thousand files of what
# ships, one process each, minutes on a loaded machine), the binaries
# stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brovena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brovena")
set(CPACK_PACKAGE_CONTACT ${BROVENA_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "betting aid for the Spanish football pools (Quiniela, Quinigol)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Brovena keeps a database of five football leagues, computes its own 1/X/2
forecast, turns the player's signs into bet columns (full development, cover
of errors, reduced systems), thins them with column filters, saves them per
matchday, prints them on the paper tickets and counts hits and prizes, for
the Quiniela and the Quinigol.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/Binarios.cmake CONTENT
  "set(BROVENA_BINARIOS \"$<TARGET_FILE:brovena>$<$<TARGET_EXISTS:brovena_scrutiny_audio>:;$<TARGET_FILE:brovena_scrutiny_audio>>\")\n")
set(CPACK_BROVENA_BINARIOS ${CMAKE_CURRENT_BINARY_DIR}/packaging/Binarios.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/Dependencias.cmake)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BROVENA_URL_PROYECTO})
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# libcurl is loaded on the first exchange with the service; every window is
# drawn in the Liberation fonts, whose files the program loads at start
# (src/controls/FuentePrograma.h); the desktop opens pages and files through
# xdg-open.
set(CPACK_BROVENA_DEPENDENCIAS "libcurl4, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Brovena;ALL;/")
# The package is made of what the build made (the program and what it
# ships, tools/run.sh's target): cpack builds nothing more, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
include(CPack)
