# Build helpers shared by every folder.

set(NORVA_ARTIFACTS_DIR "${CMAKE_BINARY_DIR}/artifacts")

set(NORVA_WARNINGS -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(NORVA_WERROR)
  list(APPEND NORVA_WARNINGS -Werror)
endif()
if(NORVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "NORVA_FUZZ needs clang (scripts/fuzz configures it)")
  endif()
  # Every library is instrumented for the fuzzer's coverage; only the harnesses link its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(NORVA_SANITIZE ON)
endif()
if(NORVA_SANITIZE)
  # Undefined behaviour ends the run at the first report, like a memory error does.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()

# norva_library(<target> [DEPENDS <targets and libraries>...])
# One static library per source folder, made of every .cpp of the folder. A folder without
# sources yet gives an interface library, so that the layers above can already link it.
function(norva_library target)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(cpps ${sources})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${A_DEPENDS})
    target_compile_options(${target} PRIVATE ${NORVA_WARNINGS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${A_DEPENDS})
  endif()
endfunction()

# norva_test(<target> [DEPENDS <targets>...] [GUI] [SHARDS <n>])
# One test program per test folder, made of every .cpp of the folder, with the shared gtest main.
# GUI tests get a QApplication on the offscreen platform, the others a QCoreApplication.
# SHARDS splits the program's cases into n CTest entries (<target>-1 .. <target>-n, GoogleTest's
# sharding), so that a parallel ctest runs them at the same time, each in a process of its own.
function(norva_test target)
  cmake_parse_arguments(A "GUI" "SHARDS" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  if(A_GUI)
    target_link_libraries(${target} PRIVATE norva_test_main_gui)
  else()
    target_link_libraries(${target} PRIVATE norva_test_main)
  endif()
  target_link_libraries(${target} PRIVATE ${A_DEPENDS} GTest::gtest GTest::gmock)
  target_compile_options(${target} PRIVATE ${NORVA_WARNINGS})
  set(ambiente "QT_QPA_PLATFORM=offscreen;NORVA_ARTIFACTS_DIR=${NORVA_ARTIFACTS_DIR};NORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${ambiente}" TIMEOUT 600)
    return()
  endif()
  math(EXPR ultima "${A_SHARDS} - 1")
  foreach(indice RANGE ${ultima})
    math(EXPR numero "${indice} + 1")
    add_test(NAME ${target}-${numero} COMMAND ${target})
    set_tests_properties(${target}-${numero} PROPERTIES
      ENVIRONMENT "${ambiente};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${indice}"
      TIMEOUT 600)
  endforeach()
endfunction()

# norva_benchmark(<target> <source> [DEPENDS <targets>...])
# With the tests, CTest also runs the benchmark once, briefly (label "bench"): a benchmark that
# reports an error fails the run. It runs as on a machine without a display (no DISPLAY, no platform
# chosen): a benchmark with windows picks the off-screen platform itself.
function(norva_benchmark target source)
  cmake_parse_arguments(A "" "" "DEPENDS" ${ARGN})
  add_executable(${target} ${source})
  target_link_libraries(${target} PRIVATE ${A_DEPENDS} benchmark::benchmark)
  target_compile_options(${target} PRIVATE ${NORVA_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    NORVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(NORVA_TESTS)
    add_test(NAME ${target} COMMAND ${target} --benchmark_min_time=0.001)
    set_tests_properties(${target} PROPERTIES LABELS bench TIMEOUT 600 ENVIRONMENT
      "NORVA_ARTIFACTS_DIR=${NORVA_ARTIFACTS_DIR};NORVA_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:")
  endif()
endfunction()
