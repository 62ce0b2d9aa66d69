# Several tests of one test program in one process, when ctest is asked for it.
#
# Each test of a sanitized test program used to be a process of its own, and a process
# spent about a sixth of a processor-second just starting and ending (the sanitizers
# registering the program's globals, then the leak check scanning them). With
# BB_TEST_BATCH=N in ctest's environment, a test program's tests are run up to N at a
# time, as one test program run whole would run them, in the order it lists them (a
# suite split only where it holds more than N). tests/support/run_test_batch.sh runs
# them: a test that ends the process does not keep the tests after it from running, and
# every failing test is named at the end of the run's output (which ctest shows with
# --output-on-failure). Without the variable ctest sees one entry per test, as
# gtest_discover_tests makes them, so `ctest -R Suite.Test` runs that test alone.
#
#   bb_batch_tests(<target> TIMEOUT <seconds per test>)
#
# is called right after the target's gtest_discover_tests(... DISCOVERY_MODE PRE_TEST):
# the script that call left for ctest is included as before unless batches are asked for.
set(BB_TEST_BATCHES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestBatchesAdd.cmake")
set(BB_TEST_BATCH_RUNNER "${CMAKE_SOURCE_DIR}/tests/support/run_test_batch.sh")
set(BB_TEST_COSTS "${CMAKE_SOURCE_DIR}/tests/test_costs.txt")

function(bb_batch_tests target)
  cmake_parse_arguments(arg "" "TIMEOUT" "" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 1500)
  endif()
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes per_test)
  if(NOT per_test MATCHES "${target}")
    message(FATAL_ERROR "bb_batch_tests(${target}) must follow its gtest_discover_tests")
  endif()
  set(wrapper "${CMAKE_CURRENT_BINARY_DIR}/${target}_batches.cmake")
  file(GENERATE OUTPUT "${wrapper}" CONTENT
"set(bb_per_test_script [==[${per_test}]==])
set(bb_test_program [==[$<TARGET_FILE:${target}>]==])
set(bb_test_list [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_test_list.txt]==])
set(bb_test_dir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(bb_test_timeout ${arg_TIMEOUT})
set(bb_test_runner [==[${BB_TEST_BATCH_RUNNER}]==])
set(bb_test_costs [==[${BB_TEST_COSTS}]==])
include([==[${BB_TEST_BATCHES_SCRIPT}]==])
")
  list(APPEND includes "${wrapper}")
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES "${includes}")
endfunction()
