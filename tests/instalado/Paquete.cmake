# cmake -DBUILD=<build folder> -DSALIDA=<folder> -DID=<desktop id> -DVERSION=<version> -P Paquete.cmake
# The Debian package made as the README makes it, then its contents and its
# fields listed: the program, what ships, the menu entry, the icon, the
# AppStream data and the documents, its dependencies worked out from the
# binaries, and no file of a player. Without dpkg-deb it says so and ends
# (the test's skip expression).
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
    libbrovena_audio.so)
  string(FIND "${lista}" "${ruta}" i)
  if(i LESS 0)
    message(FATAL_ERROR "the package lacks ${ruta}")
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
file(REMOVE_RECURSE ${SALIDA})
