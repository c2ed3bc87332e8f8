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

# The release's dates (BROVENA_EPOCA, cmake/Epoca.cmake) and its notes
# (packaging/novedades.txt) as the changelog's entries and AppStream's
# releases, newest first; the newest is this version.
include(${CMAKE_CURRENT_LIST_DIR}/Novedades.cmake)
_brovena_fechas(${BROVENA_EPOCA} BROVENA_FECHA_VERSION BROVENA_FECHA_CHANGELOG)
brovena_leer_novedades(${CMAKE_SOURCE_DIR}/packaging/novedades.txt ${PROJECT_VERSION} ${BROVENA_FECHA_VERSION}
  "${BROVENA_FECHA_CHANGELOG}" "${BROVENA_MANTENEDOR}" BROVENA_CHANGELOG BROVENA_VERSIONES)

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
set(CPACK_BROVENA_EPOCA ${BROVENA_EPOCA})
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
