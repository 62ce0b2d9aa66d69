# Runs the unity batch maker on pairs of small files and checks where it puts them:
# apart when a file-local name of one could reach the other inside one batch,
# together when nothing clashes.
#
#   cmake -DBB_CMAKE_DIR=<checkout>/cmake -P tests/unity_batches/check_batches.cmake
cmake_minimum_required(VERSION 3.20)
include("${BB_CMAKE_DIR}/UnityBatches.cmake")
set(here "${CMAKE_CURRENT_LIST_DIR}")

# case | where the two files go
set(cases
  "one_letter_overloads|apart"
  "ignored_lines|apart"
  "static_variables|apart"
  "helper_in_neighbours_header|apart"
  "distinct_names|together")

set(failures 0)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 expected)
  bb_unity_batches("${here}/${name}/first.cpp;${here}/${name}/second.cpp" 12 batches)
  list(GET batches 0 first)
  list(GET batches 1 second)
  if(first STREQUAL second)
    set(got together)
  else()
    set(got apart)
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${name}: the two files were put ${got} (batches ${first} and ${second}), expected ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) batched wrongly")
endif()
