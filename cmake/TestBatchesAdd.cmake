# Run by ctest for one test program (see TestBatches.cmake): without BB_TEST_BATCH the
# program's tests are ctest's entries one by one; with BB_TEST_BATCH=N they are entries
# of up to N tests each, whole suites together where they fit, each with the cost ctest
# orders them by (the sum of its tests' seconds in tests/test_costs.txt).
set(bb_batch "$ENV{BB_TEST_BATCH}")
# A function of its own, so that one program's suites and their tests (several
# programs have suites of the same name) are not seen by the next program's call.
function(bb_add_test_batches)
  if(NOT EXISTS "${bb_test_list}" OR "${bb_test_program}" IS_NEWER_THAN "${bb_test_list}")
    execute_process(
      COMMAND "${bb_test_program}" --gtest_list_tests
      WORKING_DIRECTORY "${bb_test_dir}"
      TIMEOUT 60
      OUTPUT_VARIABLE listing
      ERROR_VARIABLE listing_errors
      RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
      message(FATAL_ERROR "Listing the tests of ${bb_test_program} failed (${listed}):\n"
        "${listing}${listing_errors}")
    endif()
    file(WRITE "${bb_test_list}" "${listing}")
  endif()
  file(READ "${bb_test_list}" listing)
  # What follows a '#' describes a parameter (and may hold any character); a test's own
  # name is made of letters, digits, '_' and '/'.
  string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
  string(REGEX REPLACE "[][;\\]" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")

  # The suites with their tests in the listed order; the listing's test lines are
  # counted apart, for the check at the end.
  set(bb_suites "")
  set(bb_listed 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ")
      math(EXPR bb_listed "${bb_listed} + 1")
    endif()
    if(line MATCHES "^([A-Za-z0-9_/]+)\\. *$")
      set(bb_current "${CMAKE_MATCH_1}")
      string(MAKE_C_IDENTIFIER "${bb_current}" bb_key)
      if(NOT DEFINED bb_tests_${bb_key})
        list(APPEND bb_suites "${bb_current}")
        set(bb_tests_${bb_key} "")
      endif()
    elseif(line MATCHES "^  +([A-Za-z0-9_/]+) *$" AND DEFINED bb_current)
      list(APPEND bb_tests_${bb_key} "${bb_current}.${CMAKE_MATCH_1}")
    endif()
  endforeach()

  # The longer tests' seconds (tests/test_costs.txt); a run's cost is the sum of its
  # tests', so that ctest starts the longest runs first even without timings of its own.
  # A test of half a minute or more gets a run of its own, so that two long tests of one
  # suite can run side by side.
  set(bb_long_test 30)
  if(EXISTS "${bb_test_costs}")
    file(STRINGS "${bb_test_costs}" bb_cost_lines REGEX "^[0-9]")
    foreach(line IN LISTS bb_cost_lines)
      # Kept in tenths of a second: cmake's arithmetic is in whole numbers.
      if(line MATCHES "^([0-9]+)\\.([0-9]) ([A-Za-z0-9_/.]+)$")
        math(EXPR "bb_cost_${CMAKE_MATCH_3}" "${CMAKE_MATCH_1} * 10 + ${CMAKE_MATCH_2}")
        set("bb_long_${CMAKE_MATCH_3}" 0)
        if(CMAKE_MATCH_1 GREATER_EQUAL bb_long_test)
          set("bb_long_${CMAKE_MATCH_3}" 1)
        endif()
      endif()
    endforeach()
  endif()

  get_filename_component(bb_program_name "${bb_test_program}" NAME)
  set(bb_added 0)
  set(bb_runs 0)
  set(bb_run "")
  set(bb_run_suites "")
  # Adds the entry for the tests in bb_run, named by the program, its number and the
  # suites it holds.
  macro(bb_flush_run)
    list(LENGTH bb_run bb_run_size)
    if(bb_run_size GREATER 0)
      math(EXPR bb_runs "${bb_runs} + 1")
      list(GET bb_run_suites 0 bb_first)
      list(GET bb_run_suites -1 bb_last)
      set(bb_name "${bb_program_name} ${bb_runs}: ${bb_first}")
      if(NOT bb_last STREQUAL bb_first)
        string(APPEND bb_name " to ${bb_last}")
      endif()
      # A hang is still found about as soon as before: the run may take a test's own
      # limit and a minute for each of its other tests.
      math(EXPR bb_limit "${bb_test_timeout} + 60 * (${bb_run_size} - 1)")
      add_test("${bb_name}" bash "${bb_test_runner}" "${bb_test_program}" ${bb_run})
      # A test not listed counts a fifth of a second.
      set(bb_cost 0)
      foreach(test IN LISTS bb_run)
        if(DEFINED "bb_cost_${test}")
          math(EXPR bb_cost "${bb_cost} + ${bb_cost_${test}}")
        else()
          math(EXPR bb_cost "${bb_cost} + 2")
        endif()
      endforeach()
      math(EXPR bb_cost_whole "${bb_cost} / 10")
      math(EXPR bb_cost_tenth "${bb_cost} % 10")
      set_tests_properties("${bb_name}" PROPERTIES
        WORKING_DIRECTORY "${bb_test_dir}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT ${bb_limit}
        COST ${bb_cost_whole}.${bb_cost_tenth})
      math(EXPR bb_added "${bb_added} + ${bb_run_size}")
      set(bb_run "")
      set(bb_run_suites "")
    endif()
  endmacro()

  # Whole suites go together while they fit in a run; a larger suite is split in runs
  # of its own.
  foreach(bb_suite IN LISTS bb_suites)
    string(MAKE_C_IDENTIFIER "${bb_suite}" bb_key)
    list(LENGTH bb_tests_${bb_key} bb_count)
    list(LENGTH bb_run bb_run_size)
    math(EXPR bb_together "${bb_run_size} + ${bb_count}")
    if(bb_together GREATER bb_batch)
      bb_flush_run()
    endif()
    foreach(test IN LISTS bb_tests_${bb_key})
      if(bb_long_${test})
        set(bb_rest "${bb_run}")
        set(bb_rest_suites "${bb_run_suites}")
        set(bb_run "${test}")
        set(bb_run_suites "${bb_suite}")
        bb_flush_run()
        set(bb_run "${bb_rest}")
        set(bb_run_suites "${bb_rest_suites}")
        continue()
      endif()
      list(APPEND bb_run "${test}")
      list(APPEND bb_run_suites "${bb_suite}")
      list(LENGTH bb_run bb_run_size)
      if(bb_run_size EQUAL bb_batch)
        bb_flush_run()
      endif()
    endforeach()
  endforeach()
  bb_flush_run()
  if(bb_listed EQUAL 0 OR NOT bb_added EQUAL bb_listed)
    message(FATAL_ERROR "${bb_test_program}: ${bb_listed} tests listed, ${bb_added} given to ctest")
  endif()
endfunction()

if(NOT bb_batch MATCHES "^[1-9][0-9]*$" OR NOT EXISTS "${bb_test_program}")
  # A program that is not built is reported by the per-test script as before.
  include("${bb_per_test_script}")
else()
  bb_add_test_batches()
endif()
