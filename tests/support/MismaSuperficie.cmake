# Runs test files of a test program twice, as on this machine and under the
# fontconfig configuration CONFIG (another default family, the usual fonts
# hidden), and fails unless both runs pass and every window state their
# surface checks reach is laid out alike: the same controls at the same
# places, drawn in the same letters, each caption the same size
# (support/Superficie.h, BROVENA_SUPERFICIE_PLANO).
#
#   cmake -DPROGRAMA=<test program> -DPRUEBAS=<file;file...> -DCONFIG=<fonts.conf>
#         -DSALIDA=<link> -P MismaSuperficie.cmake
#
# Each run writes in a folder of its own under the temporary folder (TMPDIR,
# else /tmp), so runs at the same time never write in each other's, and
# once it has ended, passed or failed, SALIDA names it: a link put in the
# place of the one the run before left, in one step (the folder that one
# named goes with it).
foreach(v PROGRAMA PRUEBAS CONFIG SALIDA)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not given")
  endif()
endforeach()
if(NOT "$ENV{TMPDIR}" STREQUAL "")
  set(temporal "$ENV{TMPDIR}")
else()
  set(temporal /tmp)
endif()
execute_process(COMMAND mktemp -d "${temporal}/brovena-otra-letra.XXXXXX"
                OUTPUT_VARIABLE carpeta ERROR_VARIABLE error RESULT_VARIABLE r OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "no folder for the run in ${temporal}: ${error}")
endif()

function(publicar)
  set(anterior "")
  if(IS_SYMLINK ${SALIDA})
    file(READ_SYMLINK ${SALIDA} anterior)
  elseif(EXISTS ${SALIDA})
    file(REMOVE_RECURSE ${SALIDA}) # a folder the runs once wrote in
  endif()
  string(RANDOM LENGTH 12 sufijo)
  file(CREATE_LINK ${carpeta} ${SALIDA}.${sufijo} SYMBOLIC)
  file(RENAME ${SALIDA}.${sufijo} ${SALIDA})
  get_filename_component(nombre "${anterior}" NAME)
  if(nombre MATCHES "^brovena-otra-letra\\.[A-Za-z0-9]+$" AND NOT anterior STREQUAL carpeta)
    file(REMOVE_RECURSE ${anterior})
  endif()
endfunction()

function(fallar texto)
  publicar()
  message(FATAL_ERROR "${texto}")
endfunction()
foreach(prueba ${PRUEBAS})
  get_filename_component(nombre ${prueba} NAME_WE)
  foreach(vez propia otra)
    if(vez STREQUAL "otra")
      set(entorno FONTCONFIG_FILE=${CONFIG})
    else()
      set(entorno --unset=FONTCONFIG_FILE)
    endif()
    list(APPEND entorno BROVENA_SUPERFICIE_PLANO=${carpeta}/${vez}/${nombre}.txt
         BROVENA_SUPERFICIE=${carpeta}/${vez}/imagenes)
    file(MAKE_DIRECTORY ${carpeta}/${vez})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${entorno} ${PROGRAMA} --pruebas_de=${prueba}
                    OUTPUT_VARIABLE salida ERROR_VARIABLE salida RESULT_VARIABLE r)
    if(NOT r EQUAL 0)
      file(WRITE ${carpeta}/${vez}/${nombre}.log "${salida}")
      string(REGEX MATCHALL "[^\n]*(Failure|does not fit|not in the program's letters)[^\n]*\n[^\n]*\n" fallos "${salida}")
      list(SUBLIST fallos 0 20 fallos)
      string(JOIN "" fallos ${fallos})
      fallar("${nombre} failed in the ${vez} run (log ${SALIDA}/${vez}/${nombre}.log, in ${carpeta}):\n${fallos}")
    endif()
  endforeach()
  file(STRINGS ${carpeta}/propia/${nombre}.txt a)
  file(STRINGS ${carpeta}/otra/${nombre}.txt b)
  list(LENGTH a na)
  list(LENGTH b nb)
  if(na EQUAL 0)
    fallar("${nombre} checked no window")
  endif()
  if(NOT a STREQUAL b)
    # The first lines that differ, each with the state it belongs to.
    set(estado "")
    set(diferencias "")
    set(n 0)
    if(na GREATER nb)
      math(EXPR ultima "${na} - 1")
    else()
      math(EXPR ultima "${nb} - 1")
    endif()
    foreach(i RANGE ${ultima})
      set(la "")
      set(lb "")
      if(i LESS na)
        list(GET a ${i} la)
      endif()
      if(i LESS nb)
        list(GET b ${i} lb)
      endif()
      if(la MATCHES "^== ")
        set(estado "${la}")
      endif()
      if(NOT la STREQUAL lb)
        string(APPEND diferencias "${estado}\n  here:  ${la}\n  other: ${lb}\n")
        math(EXPR n "${n} + 1")
        if(n EQUAL 20)
          break()
        endif()
      endif()
    endforeach()
    fallar("${nombre}: the windows are laid out otherwise under ${CONFIG} (in ${carpeta}):\n${diferencias}")
  endif()
endforeach()
publicar()
