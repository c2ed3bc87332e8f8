# cmake -DBUILD=<build folder> -DSALIDA=<folder> -DID=<desktop id> -DVERSION=<version> -DFECHA=<yyyy-mm-dd>
#       -DEPOCA=<seconds> -P Paquete.cmake
# The Debian package made with cpack, then its contents and its fields
# listed: the program, what ships, the menu entry, the icon, the AppStream
# data and the documents, its dependencies worked out from the binaries,
# and no file of a player, every file dated by the release (so the same
# sources make the same package whenever they are built). Unpacked: its
# binaries stripped, the changelog and the AppStream release of this
# version and date, the manual page in Spanish with what it must tell and
# no warning from man, and the player's manual the build wrote. Without dpkg-deb it says so and ends (the test's
# skip expression).
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message("dpkg-deb is not installed: no package to look at")
  return()
endif()
file(REMOVE_RECURSE ${SALIDA})
execute_process(COMMAND cpack -G DEB -B ${SALIDA} WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
set(deb ${SALIDA}/brovena_${VERSION}_amd64.deb)
if(NOT r EQUAL 0 OR NOT EXISTS ${deb})
  message(FATAL_ERROR "cpack made no ${deb}: ${salida}")
endif()
execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE lista RESULT_VARIABLE r)
execute_process(COMMAND ${DPKG_DEB} -f ${deb} Package Version Architecture Depends OUTPUT_VARIABLE campos)
message("${campos}")
foreach(ruta
    ./usr/bin/brovena
    ./usr/share/applications/${ID}.desktop
    ./usr/share/metainfo/${ID}.metainfo.xml
    ./usr/share/icons/hicolor/16x16/apps/${ID}.png
    ./usr/share/icons/hicolor/256x256/apps/${ID}.png
    ./usr/share/brovena/Rdc/AlXIII/ApstR13.prq
    ./usr/share/brovena/Dat/ApuestasMD.prq
    ./usr/share/brovena/Dat/BDEquipos.prq
    ./usr/share/brovena/Img/Logo.bmp
    ./usr/share/doc/brovena/copyright
    ./usr/share/doc/brovena/changelog.gz
    ./usr/share/man/man1/brovena.1.gz
    ./usr/share/brovena/Inf/ManualBV.pdf
    libbrovena_audio.so)
  string(FIND "${lista}" "${ruta}" i)
  if(i LESS 0)
    message(FATAL_ERROR "the package lacks ${ruta}")
  endif()
endforeach()
# Every file and folder of the package dated by the release, owned by root.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE lista_utc)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Novedades.cmake)
brovena_momento(${EPOCA} "%Y-%m-%d %H:%M" momento)
string(REGEX REPLACE "\n$" "" lista_utc "${lista_utc}")
string(REPLACE "\n" ";" lineas "${lista_utc}")
foreach(l IN LISTS lineas)
  if(NOT l MATCHES "^[-d][-rwx][-rwx][-rwx][-rwx][-rwx][-rwx][-rwx][-rwx][-rwx] root/root +[0-9]+ ${momento} ")
    message(FATAL_ERROR "a file of the package is not root's, or not dated ${momento} (the release): ${l}")
  endif()
endforeach()
foreach(patron "/Qu[0-9]+[SDRCM][0-9]+\\.prq" "/RedUser" "/ApstusR" "/Filtros/" "/\\.")
  if(lista MATCHES "${patron}")
    message(FATAL_ERROR "the package holds a player's file or a hidden one (${patron})")
  endif()
endforeach()
foreach(campo "Package: brovena" "Version: ${VERSION}" "Architecture: amd64" "libqt6widgets6" "libc6" "libcurl4"
    "fonts-liberation2")
  string(FIND "${campos}" "${campo}" i)
  if(i LESS 0)
    message(FATAL_ERROR "the package's fields lack ${campo}")
  endif()
endforeach()

set(x ${SALIDA}/contenido)
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${x} RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not unpack ${deb}")
endif()
function(falla texto)
  message(FATAL_ERROR "${texto}")
endfunction()
function(gunzip archivo salida)
  execute_process(COMMAND gzip -dc ${archivo} OUTPUT_VARIABLE t RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    falla("${archivo} is no gzip file")
  endif()
  set(${salida} "${t}" PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/Contiene.cmake)

# Binaries with no symbol table or debug information left.
find_program(READELF readelf)
if(READELF)
  file(GLOB_RECURSE binarios ${x}/usr/bin/* ${x}/usr/lib/*.so)
  foreach(b ${binarios})
    execute_process(COMMAND ${READELF} -S ${b} OUTPUT_VARIABLE secciones)
    if(secciones MATCHES "\\.symtab|\\.debug_")
      falla("${b} is not stripped")
    endif()
  endforeach()
endif()

# The release: this version, dated by the build, in the changelog and the
# AppStream data.
gunzip(${x}/usr/share/doc/brovena/changelog.gz changelog)
string(FIND "${changelog}" "brovena (${VERSION}) unstable; urgency=medium\n\n  * " i)
if(NOT i EQUAL 0)
  falla("the changelog does not start with this version:\n${changelog}")
endif()
string(REGEX MATCH "\n -- [^\n]+>  ([A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9]) " _ "${changelog}")
if(NOT CMAKE_MATCH_1)
  falla("the changelog's first entry has no trailer line with a date:\n${changelog}")
endif()
file(READ ${x}/usr/share/metainfo/${ID}.metainfo.xml metainfo)
contiene("${metainfo}" "the AppStream data" "<release version=\"${VERSION}\" date=\"${FECHA}\">" "<li>")

# The manual page: Spanish, this version and date, the command, its options,
# its variables and files, and nothing man warns about.
set(pagina ${x}/usr/share/man/man1/brovena.1.gz)
gunzip(${pagina} man)
contiene("${man}" "the manual page" ".TH BROVENA 1 \"${FECHA}\" \"Brovena ${VERSION}\"" ".SH NOMBRE\nbrovena \\- "
  ".BR \\-h \", \" \\-\\-help" "\\-\\-version" "BROVENA_DATOS" "BROVENA_SETTINGS" "~/.local/share/Brovena"
  "~/.config/Software/Brovena.ini" "Inf/ManualBV.pdf")
find_program(MAN man)
if(MAN)
  execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l -Tutf8 -Z ${pagina}
    OUTPUT_QUIET ERROR_VARIABLE avisos RESULT_VARIABLE r)
  if(NOT r EQUAL 0 OR avisos)
    falla("man warns about the manual page: ${avisos}")
  endif()
endif()

# The player's manual, as the build wrote it.
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${x}/usr/share/brovena/Inf/ManualBV.pdf
                ${BUILD}/Brovena/Inf/ManualBV.pdf RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  falla("the package's manual is not the one the build wrote")
endif()
file(REMOVE_RECURSE ${SALIDA})
