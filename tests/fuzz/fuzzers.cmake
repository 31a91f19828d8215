# Builds the fuzz targets (tests/fuzz, a project of its own compiled by clang)
# into build/fuzz when clang and its libFuzzer are installed, and runs each for
# a few seconds among the tests. `tools/fuzz.sh` runs them for longer.
option(TARNVALE_FUZZ "Build the fuzz targets when clang's libFuzzer is installed" ON)
if(NOT TARNVALE_FUZZ)
  return()
endif()
find_program(FUZZ_CLANGXX clang++)
find_program(FUZZ_CLANG clang)
set(FUZZ_PROBE_OK FALSE)
if(FUZZ_CLANGXX AND FUZZ_CLANG)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz_probe.cpp "extern \"C\" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }\n")
  execute_process(COMMAND ${FUZZ_CLANGXX} -fsanitize=fuzzer,address,undefined ${CMAKE_BINARY_DIR}/fuzz_probe.cpp
                          -o ${CMAKE_BINARY_DIR}/fuzz_probe RESULT_VARIABLE probe OUTPUT_QUIET ERROR_QUIET)
  if(probe EQUAL 0)
    set(FUZZ_PROBE_OK TRUE)
  endif()
endif()
if(NOT FUZZ_PROBE_OK)
  message(STATUS "Fuzz targets: skipped (clang with libFuzzer not found; tools/install-deps.sh installs it)")
  return()
endif()

include(ExternalProject)
ExternalProject_Add(fuzzers
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${FUZZ_CLANGXX} -DCMAKE_C_COMPILER=${FUZZ_CLANG}
             -DPICTURES_DIR=${CMAKE_BINARY_DIR}/pictures -DSHIP_DIR=${TARNVALE_SHIP_DIR}
             -DLAYOUT_HEADERS_DIR=${CMAKE_BINARY_DIR}/generated
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  # After a program that embeds the pictures: only then are they all written
  # (the game library alone does not wait for its resources).
  DEPENDS tarnvale_game tarnvale-scenario)

# A short run: the seeds, then a few seconds of new inputs. Its limits hold on
# a machine ten times slower than a quiet one (the slowest seed, explosion.scn,
# takes about 3 s alone and 30 s beside eight busy processes on two cores).
foreach(target jpeg pictures layout scenario)
  add_test(NAME fuzz/smoke/${target}
    COMMAND sh ${CMAKE_SOURCE_DIR}/tools/fuzz.sh -b ${CMAKE_BINARY_DIR} -t 300 ${target} 4)
  set_tests_properties(fuzz/smoke/${target} PROPERTIES TIMEOUT 900)
endforeach()
