# Helpers shared by every folder's CMakeLists.

set(BROVENA_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# The program's libraries compiled a few sources to a unit, which parse the
# headers they share once (docs/tests.md): a clean build costs far less, a
# change to one source recompiles its unit.
option(BROVENA_UNIDADES "Compile the libraries' sources in units of several" ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
# The sources compiled alone: each defines for itself a name another source
# of its library defines too, or is linked without the rest of its library
# (the program's letters, which every test program loads).
include(${CMAKE_CURRENT_LIST_DIR}/Aparte.cmake)

# Marks the sources of target t (of the folder carpeta) that are compiled alone.
function(_brovena_unidades t fuentes carpeta)
  foreach(f ${fuentes})
    get_filename_component(a ${f} ABSOLUTE BASE_DIR ${carpeta})
    file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${a})
    if(r IN_LIST BROVENA_FUENTES_APARTE)
      set_source_files_properties(${a} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# brovena_library(<name> SOURCES ... DEPS ...): the library target brovena_<name>.
function(brovena_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_library(brovena_${name} STATIC ${A_SOURCES})
  target_include_directories(brovena_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(brovena_${name} PRIVATE ${BROVENA_WARNINGS})
  target_link_libraries(brovena_${name} PUBLIC ${A_DEPS})
  set_target_properties(brovena_${name} PROPERTIES UNITY_BUILD ${BROVENA_UNIDADES})
  _brovena_unidades(brovena_${name} "${A_SOURCES}" ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# What the sanitizer builds' tests run with.
set(BROVENA_ASAN_OPTIONS "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=${CMAKE_SOURCE_DIR}/tests/asan-x11.supp")
set(BROVENA_LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/tests/lsan-x11.supp")
set(BROVENA_TSAN_OPTIONS "halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/tests/tsan-qt.supp")

# How the test files are compiled: the code they test is built as the rest of
# the program; the tests themselves need neither its optimisation nor debug
# information, which cost most of their compile (docs/tests.md). A developer
# who steps through a test sets it to -O0;-g.
set(BROVENA_OPCIONES_PRUEBAS -O0 -g0 CACHE STRING "Compile options of the test files")

# The headers most test files include, compiled once for every folder
# (docs/tests.md): the Qt ones for the folders whose tests drive widgets.
set(BROVENA_PCH_GTEST <gtest/gtest.h> <algorithm> <array> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <set> <string> <vector>)
set(BROVENA_PCH_QT ${BROVENA_PCH_GTEST} <QTest> <QApplication> <QComboBox> <QLabel> <QLineEdit> <QMessageBox>
    <QPushButton> <QTimer> <QToolButton>)

# brovena_test(<name> SOURCES ... DEPS ... [LABELS ...] [TIMEOUT s] [APARTE]): the
# GoogleTest test <name>, registered with ctest, run headless.
#
# Its sources build the object library test_<name> (a folder adds definitions,
# libraries and dependencies to that target). The tests of one folder are
# linked into one program, pruebas_<folder>, which ctest runs once per test
# with --pruebas_de=<its sources>: each test still runs its own files' tests
# in a process of its own (tests/support/main.cpp). A test that needs a
# program of its own, one with a display of its own
# (support/PantallaPropia.h) or one marked APARTE, is linked alone into
# pruebas_<name>.
function(brovena_test name)
  cmake_parse_arguments(A "APARTE" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  set(obj test_${name})
  add_library(${obj} OBJECT ${A_SOURCES})
  target_include_directories(${obj} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${obj} PRIVATE ${A_DEPS} brovena_testsupport GTest::gtest GTest::gmock Qt6::Test)
  target_compile_options(${obj} PRIVATE ${BROVENA_OPCIONES_PRUEBAS} -Winvalid-pch)
  set(fuentes)
  set(qt 0)
  set(moc OFF)
  foreach(f ${A_SOURCES})
    get_filename_component(a ${f} ABSOLUTE)
    list(APPEND fuentes ${a})
    file(STRINGS ${a} lineas
         REGEX "^[ \t]*(#[ \t]*include[ \t]*<Q|const[ \t].*PantallaPropia[ \t]|Q_OBJECT|Q_GADGET|Q_NAMESPACE)")
    foreach(l ${lineas})
      if(l MATCHES "PantallaPropia")
        set(A_APARTE ON)
      elseif(l MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        set(moc ON)
      else()
        set(qt 1)
      endif()
    endforeach()
  endforeach()
  # Moc runs only where a test file declares a class of its own for it.
  set_target_properties(${obj} PROPERTIES AUTOMOC ${moc})
  file(RELATIVE_PATH carpeta ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" carpeta "${carpeta}")
  if(NOT carpeta)
    set(carpeta support)
  endif()
  # GoogleTest refuses a suite whose tests come from two fixture classes, even
  # where the filter leaves one of them out: a test whose suite stands in
  # another file of the folder with another fixture (each file's own, or
  # testing::Test beside a shared one) is a program of its own.
  _brovena_suites("${fuentes}" suites)
  get_property(vistas GLOBAL PROPERTY BROVENA_SUITES_${carpeta})
  foreach(s ${suites})
    string(REGEX REPLACE "=.*" "" suite "${s}")
    foreach(v ${vistas})
      if(v MATCHES "^${suite}=" AND (NOT v STREQUAL s OR NOT s MATCHES "=(gtest|comun)$"))
        set(A_APARTE ON)
      endif()
    endforeach()
  endforeach()
  if(A_APARTE)
    set(programa pruebas_${name})
  else()
    set_property(GLOBAL APPEND PROPERTY BROVENA_SUITES_${carpeta} ${suites})
    set(programa pruebas_${carpeta})
    set_property(DIRECTORY APPEND PROPERTY BROVENA_PRUEBAS_CARPETA ${obj})
    if(qt)
      set_property(DIRECTORY APPEND PROPERTY BROVENA_PRUEBAS_QT ${obj})
    endif()
    get_property(cerrar DIRECTORY PROPERTY BROVENA_PRUEBAS_CIERRE)
    if(NOT cerrar)
      set_property(DIRECTORY PROPERTY BROVENA_PRUEBAS_CIERRE ${carpeta})
      cmake_language(EVAL CODE "cmake_language(DEFER CALL _brovena_pch_carpeta [[${carpeta}]])")
    endif()
  endif()
  if(NOT TARGET ${programa})
    add_executable(${programa} ${CMAKE_SOURCE_DIR}/tests/support/vacio.cpp)
    target_link_libraries(${programa} PRIVATE brovena_testsupport)
    set_target_properties(${programa} PROPERTIES AUTOMOC OFF)
    if(NOT A_APARTE)
      # Every test of the program belongs to one ctest entry.
      add_custom_command(TARGET ${programa} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:${programa}>
                "--reparto=$<JOIN:$<TARGET_PROPERTY:${programa},BROVENA_FUENTES>,,>"
        VERBATIM)
    endif()
  endif()
  target_link_libraries(${programa} PRIVATE ${obj})
  set_property(TARGET ${programa} APPEND PROPERTY BROVENA_FUENTES ${fuentes})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  if(A_APARTE)
    add_test(NAME ${name} COMMAND ${programa})
  else()
    list(JOIN fuentes "," lista)
    add_test(NAME ${name} COMMAND ${programa} --pruebas_de=${lista})
  endif()
  set(entorno "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  if(BROVENA_SANITIZE)
    list(APPEND entorno "ASAN_OPTIONS=${BROVENA_ASAN_OPTIONS}" "LSAN_OPTIONS=${BROVENA_LSAN_OPTIONS}"
         "UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  if(BROVENA_SANITIZE_THREAD)
    list(APPEND entorno "TSAN_OPTIONS=${BROVENA_TSAN_OPTIONS}")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${entorno}")
  foreach(larga ${BROVENA_PRUEBAS_LARGAS})
    if(larga MATCHES "^${name}=([0-9]+)$")
      set_tests_properties(${name} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(name IN_LIST BROVENA_PRUEBAS_HILOS)
    list(APPEND A_LABELS hilos)
  endif()
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
endfunction()

# The suites the files define, each as <suite>=<its fixture>: gtest (TEST),
# comun (a fixture of a shared header) or the path of the file that declares it.
function(_brovena_suites fuentes out)
  set(r)
  set(macros "TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P")
  foreach(a ${fuentes})
    file(READ ${a} texto)
    string(REGEX MATCHALL "[^A-Za-z0-9_](${macros})\\([ \t\r\n]*[A-Za-z0-9_]+" usos "\n${texto}")
    foreach(u ${usos})
      string(REGEX MATCH "(${macros})\\([ \t\r\n]*([A-Za-z0-9_]+)" _ "${u}")
      set(macro ${CMAKE_MATCH_1})
      set(suite ${CMAKE_MATCH_2})
      if(macro STREQUAL "TEST")
        list(APPEND r "${suite}=gtest")
      elseif(texto MATCHES "(class|struct)[ \t\r\n]+${suite}[ \t\r\n]*[:{]" OR texto MATCHES "using[ \t]+${suite}[ \t]*=")
        list(APPEND r "${suite}=${a}")
      else()
        list(APPEND r "${suite}=comun")
      endif()
    endforeach()
  endforeach()
  if(r)
    list(REMOVE_DUPLICATES r)
  endif()
  set(${out} "${r}" PARENT_SCOPE)
endfunction()

# At the end of a folder of tests: its precompiled headers, reused by each of
# its tests from one of two sets built once for every folder, pch_qt and
# pch_gtest (the Qt set where at least three of the folder's tests include Qt
# headers, the GoogleTest set where the folder has at least three tests).
function(_brovena_pch_carpeta carpeta)
  get_property(miembros DIRECTORY PROPERTY BROVENA_PRUEBAS_CARPETA)
  get_property(conqt DIRECTORY PROPERTY BROVENA_PRUEBAS_QT)
  list(LENGTH miembros n)
  list(LENGTH conqt nqt)
  if(nqt GREATER_EQUAL 3)
    set(pch pch_qt)
    set(cabeceras ${BROVENA_PCH_QT})
  elseif(n GREATER_EQUAL 3)
    set(pch pch_gtest)
    set(cabeceras ${BROVENA_PCH_GTEST})
  else()
    return()
  endif()
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${CMAKE_SOURCE_DIR}/tests/support/vacio.cpp)
    target_include_directories(${pch} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${pch} PRIVATE brovena_testsupport GTest::gtest GTest::gmock Qt6::Test)
    target_compile_options(${pch} PRIVATE ${BROVENA_OPCIONES_PRUEBAS})
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${pch} PRIVATE ${cabeceras})
  endif()
  foreach(m ${miembros})
    target_precompile_headers(${m} REUSE_FROM ${pch})
  endforeach()
endfunction()

# Fuzz targets. Everything of the project a target runs is built with the
# sanitizers and with coverage: the libraries it names in DEPS are replaced by
# instrumented copies (brovena_fuzz_<name>, built once for all targets), and the
# few sources under src/ it names itself (units of src/app) are compiled the
# same way. Any sanitizer report ends the run with a failure, an undefined
# behaviour report included.
#
# With clang the coverage is libFuzzer's; with gcc it is -fsanitize-coverage=
# trace-pc, which our own driver (tests/fuzz/fuzz_driver.cpp) reads to keep the
# inputs that reach new code.
#
# They are compiled at -O1 with line tables only, as fuzzing builds usually
# are: the sanitizers' reports still name every line, and the copies cost a
# third less to compile than at the build's own level.
set(BROVENA_FUZZ_NIVEL -O1 -g1)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(BROVENA_FUZZ_FLAGS ${BROVENA_FUZZ_NIVEL} -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  set(BROVENA_FUZZ_LINK -fsanitize=fuzzer,address,undefined)
else()
  set(BROVENA_FUZZ_FLAGS ${BROVENA_FUZZ_NIVEL} -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer -fsanitize-coverage=trace-pc)
  set(BROVENA_FUZZ_LINK -fsanitize=address,undefined)
endif()

# The instrumented copy of the library brovena_<lib> (same sources, same
# per-source options, its project dependencies replaced by their copies).
function(_brovena_fuzz_biblioteca lib out)
  set(t brovena_fuzz_${lib})
  if(NOT TARGET ${t})
    get_target_property(fuentes brovena_${lib} SOURCES)
    get_target_property(carpeta brovena_${lib} SOURCE_DIR)
    get_target_property(deps brovena_${lib} LINK_LIBRARIES)
    set(fdeps)
    foreach(d ${deps})
      if(d MATCHES "^brovena_([a-z_]+)$")
        _brovena_fuzz_biblioteca(${CMAKE_MATCH_1} fd)
        list(APPEND fdeps ${fd})
      else()
        list(APPEND fdeps ${d})
      endif()
    endforeach()
    set(absolutas)
    foreach(f ${fuentes})
      get_filename_component(a ${f} ABSOLUTE BASE_DIR ${carpeta})
      list(APPEND absolutas ${a})
    endforeach()
    add_library(${t} STATIC ${absolutas})
    set_target_properties(${t} PROPERTIES UNITY_BUILD ${BROVENA_UNIDADES})
    _brovena_unidades(${t} "${absolutas}" ${carpeta})
    foreach(a ${absolutas})
      get_source_file_property(opciones ${a} DIRECTORY ${carpeta} COMPILE_OPTIONS)
      if(opciones)
        set_source_files_properties(${a} TARGET_DIRECTORY ${t} PROPERTIES COMPILE_OPTIONS "${opciones}")
      endif()
    endforeach()
    target_include_directories(${t} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${t} PRIVATE ${BROVENA_WARNINGS} ${BROVENA_FUZZ_FLAGS})
    target_link_libraries(${t} PUBLIC ${fdeps})
  endif()
  set(${out} ${t} PARENT_SCOPE)
endfunction()

# A source of src/ compiled once with the sanitizers and coverage, shared by
# every fuzz target that names it; it takes its include paths from the targets
# of the fuzz target's DEPS.
function(_brovena_fuzz_objeto src deps out)
  string(MD5 h "${src}")
  string(SUBSTRING ${h} 0 12 h)
  set(t brovena_fuzzobj_${h})
  if(NOT TARGET ${t})
    add_library(${t} OBJECT ${src})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${t} PRIVATE ${deps})
    target_compile_options(${t} PRIVATE ${BROVENA_WARNINGS} ${BROVENA_FUZZ_FLAGS})
  endif()
  set(${out} ${t} PARENT_SCOPE)
endfunction()

# The driver of the gcc build: instrumented by the sanitizers, not by the
# coverage it reads.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT TARGET brovena_fuzz_driver)
  add_library(brovena_fuzz_driver OBJECT ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_driver.cpp)
  target_compile_options(brovena_fuzz_driver PRIVATE ${BROVENA_WARNINGS} -fsanitize=address,undefined
                         -fno-sanitize-recover=all)
endif()

# brovena_fuzz(<name> SOURCES ... DEPS ... CORPUS <dir>... [SIN_PRUEBA]): a fuzz
# target over LLVMFuzzerTestOneInput, run by ctest for a few seconds (not with
# SIN_PRUEBA). DEPS name libraries
# (brovena_<lib> becomes its instrumented copy) and other targets (Qt, curl).
# The tables the build ships in Dat/ are built first: the targets run in a
# program folder that holds them (tests/fuzz/model/FuzzEntorno.h).
function(brovena_fuzz name)
  cmake_parse_arguments(A "SIN_PRUEBA" "" "SOURCES;DEPS;CORPUS" ${ARGN})
  if(BROVENA_SANITIZE_THREAD)
    return() # the fuzz targets need the address sanitizer
  endif()
  set(deps)
  foreach(d ${A_DEPS})
    if(d MATCHES "^brovena_([a-z_]+)$" AND TARGET ${d})
      _brovena_fuzz_biblioteca(${CMAKE_MATCH_1} fd)
      list(APPEND deps ${fd})
    else()
      list(APPEND deps ${d})
    endif()
  endforeach()
  set(propias)
  set(objetos)
  foreach(src ${A_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    if(abs MATCHES "^${CMAKE_SOURCE_DIR}/src/")
      _brovena_fuzz_objeto(${abs} "${deps}" obj)
      list(APPEND objetos ${obj})
    else()
      list(APPEND propias ${src})
    endif()
  endforeach()
  add_executable(fuzz_${name} ${propias})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${name} PRIVATE ${objetos} ${deps})
  target_compile_options(fuzz_${name} PRIVATE ${BROVENA_WARNINGS} ${BROVENA_FUZZ_FLAGS})
  target_link_options(fuzz_${name} PRIVATE ${BROVENA_FUZZ_LINK})
  target_compile_definitions(fuzz_${name} PRIVATE
    BROVENA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BROVENA_PROGRAM_DIR="${BROVENA_PROGRAM_DIR}")
  foreach(g brovena_tablas tablas_reducidas reducciones)
    if(TARGET ${g})
      add_dependencies(fuzz_${name} ${g})
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(run_args -max_total_time=3 -rss_limit_mb=2048)
  else()
    target_link_libraries(fuzz_${name} PRIVATE brovena_fuzz_driver)
    set(run_args -seconds=3)
  endif()
  if(BROVENA_TESTS AND NOT A_SIN_PRUEBA)
    set(work ${CMAKE_BINARY_DIR}/fuzz-work/${name})
    file(MAKE_DIRECTORY ${work})
    add_test(NAME fuzz_${name} COMMAND fuzz_${name} ${run_args} ${work} ${A_CORPUS})
    set_tests_properties(fuzz_${name} PROPERTIES TIMEOUT 120 LABELS fuzz
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1;QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()


# brovena_bench(<name> SOURCES ... DEPS ...): a Google Benchmark executable.
function(brovena_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${A_SOURCES})
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(bench_${name} PRIVATE ${A_DEPS} brovena_bench_main benchmark::benchmark)
  target_compile_definitions(bench_${name} PRIVATE BROVENA_PROGRAM_DIR="${BROVENA_PROGRAM_DIR}")
endfunction()

# brovena_folder_library(<name> DEPS ...): the library brovena_<name> from every
# .cpp of the calling folder (new units need no edit of the CMakeLists).
function(brovena_folder_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  brovena_library(${name} SOURCES ${_srcs} DEPS ${A_DEPS})
endfunction()

# brovena_folder_library_ventanas(<name> [PATTERN regex] [RECURSE] DEPS ... VENTANAS_DEPS ...):
# a folder with an engine and its windows: the .cpp files whose names match the
# pattern (default ^Ventana) build brovena_<name>_ventanas over brovena_<name>,
# the others brovena_<name>. With RECURSE the sources of the folder's
# sub-folders count too (one library still).
function(brovena_folder_library_ventanas name)
  cmake_parse_arguments(A "RECURSE" "PATTERN" "DEPS;VENTANAS_DEPS" ${ARGN})
  if(NOT A_PATTERN)
    set(A_PATTERN "^Ventana")
  endif()
  if(A_RECURSE)
    file(GLOB_RECURSE _fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB _fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(_motor)
  set(_ventanas)
  foreach(f ${_fuentes})
    get_filename_component(n ${f} NAME)
    if(n MATCHES "${A_PATTERN}")
      list(APPEND _ventanas ${f})
    else()
      list(APPEND _motor ${f})
    endif()
  endforeach()
  brovena_library(${name} SOURCES ${_motor} DEPS ${A_DEPS})
  if(_ventanas)
    brovena_library(${name}_ventanas SOURCES ${_ventanas} DEPS brovena_${name} ${A_VENTANAS_DEPS})
  endif()
endfunction()

# brovena_folder_tests(<prefix> DEPS ...): one test program per test_*.cpp of
# the calling folder, named <prefix>_<rest of the file name>.
function(brovena_folder_tests prefix)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(src ${_tests})
    foreach(dep ${A_DEPS})
      if(NOT TARGET ${dep} AND dep MATCHES "^brovena_")
        return()
      endif()
    endforeach()
    get_filename_component(n ${src} NAME_WE)
    string(REGEX REPLACE "^test_" "${prefix}_" n ${n})
    brovena_test(${n} SOURCES ${src} DEPS ${A_DEPS})
  endforeach()
endfunction()

# brovena_comprobar_capas(): every library of src/ (brovena_<folder>, or a second
# target brovena_<folder>_<part> of the same folder) links only libraries of
# the folders before its own in BROVENA_CAPAS, or the other target of its own
# folder; nothing links brovena_app. No source of a folder includes a header of
# a later folder ("<folder>/..."). A link or an include that breaks the order
# stops the configuration.
function(brovena_comprobar_capas)
  set(rango 0)
  foreach(capa ${BROVENA_CAPAS})
    set(_rango_${capa} ${rango})
    math(EXPR rango "${rango} + 1")
  endforeach()
  foreach(capa ${BROVENA_CAPAS})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${capa}/CMakeLists.txt)
      continue()
    endif()
    get_property(objetivos DIRECTORY ${CMAKE_SOURCE_DIR}/src/${capa} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${objetivos})
      if(NOT t MATCHES "^brovena_")
        continue()
      endif()
      get_target_property(libs ${t} LINK_LIBRARIES)
      if(NOT libs)
        continue()
      endif()
      foreach(l ${libs})
        if(NOT l MATCHES "^brovena_([a-z]+)")
          continue()
        endif()
        set(otra ${CMAKE_MATCH_1})
        if(otra STREQUAL "app")
          message(FATAL_ERROR "${t} links brovena_app: nothing links the program's own library")
        endif()
        if(NOT DEFINED _rango_${otra})
          continue()
        endif()
        if(_rango_${otra} GREATER _rango_${capa})
          message(FATAL_ERROR "${t} links ${l}, which stands above it in the layers: ${BROVENA_CAPAS}")
        endif()
      endforeach()
    endforeach()
    file(GLOB_RECURSE fuentes ${CMAKE_SOURCE_DIR}/src/${capa}/*.h ${CMAKE_SOURCE_DIR}/src/${capa}/*.cpp)
    foreach(f ${fuentes})
      file(STRINGS ${f} lineas REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
      foreach(linea ${lineas})
        string(REGEX MATCH "\"([a-z]+)/" _ "${linea}")
        set(otra ${CMAKE_MATCH_1})
        if(DEFINED _rango_${otra} AND _rango_${otra} GREATER _rango_${capa})
          file(RELATIVE_PATH r ${CMAKE_SOURCE_DIR} ${f})
          message(FATAL_ERROR "${r} includes a header of src/${otra}, which stands above it in the layers: "
                              "${BROVENA_CAPAS}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
