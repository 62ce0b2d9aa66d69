# How the build with the tests keeps its processor time down: a fresh machine builds
# about a thousand files with the sanitizers, and most of each file's time went to
# reading the same standard, test and Qt headers again.
#
# - Unity builds: each target's files are compiled a batch at a time, a batch being
#   neighbouring files of one folder (the sources are listed sorted), so the headers
#   they share are read once. A file whose file-local names clash with a neighbour's
#   has them renamed; a file that cannot share a batch says so with the source property
#   SKIP_UNITY_BUILD_INCLUSION where its target is made.
# - Precompiled headers: one set of the widely used standard headers (with the test
#   framework for the tests, with Qt's widgets for the windows), compiled once for each
#   kind of compile flags and reused by every target with those flags.
# - The lld linker, when it is there: the test programs link the whole engine with the
#   sanitizers' line tables.
#
# The program, run.sh's profile-fed build, the Release benchmarks and the fuzz builds
# are built file by file as before: BB_FAST_BUILD is on by default only for a build with
# the tests.
if(BB_TESTS AND NOT BB_FUZZ AND NOT BB_PGO AND NOT BB_LTO)
  set(BB_FAST_BUILD_DEFAULT ON)
else()
  set(BB_FAST_BUILD_DEFAULT OFF)
endif()
option(BB_FAST_BUILD "Unity batches, shared precompiled headers and lld" ${BB_FAST_BUILD_DEFAULT})
set(BB_UNITY_BATCH_SIZE 12 CACHE STRING "Files a unity batch compiles together (BB_FAST_BUILD)")

if(BB_FAST_BUILD)
  # Set before any target is made: every target made afterwards is built in batches.
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${BB_UNITY_BATCH_SIZE})
  # A batch includes its files, so a type a file defines with a member of its own
  # unnamed namespace's type looks to the compiler as if a header defined it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" BB_HAVE_LLD)
  if(BB_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Standard headers that a large share of the files include.
set(BB_PCH_STD <string> <string_view> <vector> <array> <algorithm> <cstdint> <cstddef>
  <cstdlib> <cstring> <cmath> <filesystem> <functional> <memory> <utility> <map> <set>
  <optional> <fstream> <stdexcept> <system_error>)
set(BB_PCH_TEST <gtest/gtest.h>)
set(BB_PCH_QT <QApplication> <QDialog> <QLabel> <QPushButton> <QListWidget> <QVBoxLayout>
  <QHBoxLayout> <QGridLayout> <QCheckBox> <QComboBox> <QGroupBox> <QLineEdit> <QTimer>)

# Every target of the given folders (and their sub-folders) that compiles C++.
function(bb_compiled_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  set(found "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
      list(APPEND found ${t})
    endif()
  endforeach()
  foreach(d IN LISTS subdirs)
    bb_compiled_targets("${d}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Whether target t links (directly or through its libraries) the given target.
function(bb_links t wanted out)
  set(seen "")
  set(queue ${t})
  set(result FALSE)
  while(queue)
    list(POP_FRONT queue current)
    # Imported targets of a sub-folder's packages are not visible here: matched by name.
    if(current STREQUAL wanted)
      set(result TRUE)
      break()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(libs "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND libs ${direct})
      endif()
    endif()
    get_target_property(iface ${current} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND libs ${iface})
    endif()
    list(APPEND queue ${libs})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The names a source file declares at file level (its lines that start in the first
# column: functions, types, constants, aliases and macros). Declarations in this code
# start in the first column inside their namespaces, the bodies are indented.
function(bb_file_level_names file out)
  file(STRINGS "${file}" lines REGEX
    "^([A-Za-z_#].*[A-Za-z_0-9] *\\(|(struct|class|union|enum) [A-Za-z_]|using [A-Za-z_0-9]+ =|using [A-Za-z_0-9:]+::[A-Za-z_0-9]+;|#define |(static |inline )*(constexpr|const) [^=(]* [A-Za-z_][A-Za-z_0-9]*( *\\[[^]]*\\])* *[={;])")
  set(names "")
  foreach(line IN LISTS lines)
    set(name "")
    if(line MATCHES "^(return|if|for|while|switch|case|else|do|delete|throw|TEST|TEST_F|TEST_P|TYPED_TEST|INSTANTIATE_TEST_SUITE_P|Q_[A-Z_]+|#include|#if|#ifdef|#ifndef|#elif|#pragma)[ (]")
      continue()
    elseif(line MATCHES "^#define ([A-Za-z_][A-Za-z_0-9]*)")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^(struct|class|union|enum class|enum) ([A-Za-z_][A-Za-z_0-9]*)")
      set(name "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^using ([A-Za-z_][A-Za-z_0-9]*) =")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^using [A-Za-z_0-9:]+::([A-Za-z_][A-Za-z_0-9]*);")
      set(name "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[^(=]*[^A-Za-z_0-9:~]([A-Za-z_][A-Za-z_0-9]*) *\\(")
      # A function, or a variable made with parentheses; an operator or a member
      # defined out of its class (Type::Name) is left out.
      set(name "${CMAKE_MATCH_1}")
      if(line MATCHES "operator|::${name} *\\(")
        set(name "")
      endif()
    elseif(line MATCHES "^(static |inline )*(constexpr|const) [^=(]* ([A-Za-z_][A-Za-z_0-9]*)( *\\[[^]]*\\])* *[={;]")
      # A constant.
      set(name "${CMAKE_MATCH_3}")
    endif()
    if(name)
      list(APPEND names "${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The names the project's headers that a file includes declare, through their own
# includes too, remembered per header for the whole configure step.
function(bb_included_names file out)
  file(STRINGS "${file}" includes REGEX "^#include \"[^\"]+\"")
  get_filename_component(here "${file}" DIRECTORY)
  set(all "")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" inc "${line}")
    set(header "")
    foreach(root IN ITEMS "${here}" "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests"
        "${CMAKE_SOURCE_DIR}/fuzz" "${CMAKE_SOURCE_DIR}/bench")
      if(EXISTS "${root}/${inc}" AND NOT IS_DIRECTORY "${root}/${inc}")
        get_filename_component(header "${root}/${inc}" REALPATH)
        break()
      endif()
    endforeach()
    if(NOT header)
      continue()
    endif()
    string(MD5 key "${header}")
    get_property(known GLOBAL PROPERTY BB_NAMES_${key} SET)
    if(NOT known)
      # Set first, so that headers that include each other end.
      set_property(GLOBAL PROPERTY BB_NAMES_${key} "")
      bb_file_level_names("${header}" names)
      bb_included_names("${header}" below)
      list(APPEND names ${below})
      list(REMOVE_DUPLICATES names)
      set_property(GLOBAL PROPERTY BB_NAMES_${key} "${names}")
    endif()
    get_property(names GLOBAL PROPERTY BB_NAMES_${key})
    list(APPEND all ${names})
  endforeach()
  list(REMOVE_DUPLICATES all)
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# Whether the two lists share a name.
function(bb_share_a_name a b out)
  set(result FALSE)
  if(a AND b)
    list(JOIN a "|" alternatives)
    set(common ${b})
    list(FILTER common INCLUDE REGEX "^(${alternatives})$")
    if(common)
      set(result TRUE)
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Groups a target's sources into unity batches so that no file of a batch sees a
# file-local name of another: a name two files declare, or a file's own name (one that
# no header it includes declares) among the names of the headers another includes,
# keeps them in different batches. Each file's file-local helpers are then seen by that
# file alone, as in a build file by file: a clash cannot turn into a compile error,
# and a neighbour's helper cannot be picked up in silence as a better overload.
# Neighbouring files (the sources in sorted order) fill a batch first; a file that
# clashes with every open batch starts a new one.
function(bb_unity_groups target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  if(NOT sources)
    return()
  endif()
  set(open "")
  set(next 0)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.(cpp|cc)$" OR src MATCHES "^\\$<")
      continue()
    endif()
    if(IS_ABSOLUTE "${src}")
      set(path "${src}")
    else()
      set(path "${dir}/${src}")
    endif()
    # Generated files (the embedded phrase text, the configured paths) keep their own.
    if(NOT EXISTS "${path}" OR path MATCHES "^${CMAKE_BINARY_DIR}/")
      continue()
    endif()
    get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    bb_file_level_names("${path}" all)
    bb_included_names("${path}" seen)
    set(own ${all})
    if(own AND seen)
      list(REMOVE_ITEM own ${seen})
    endif()
    set(chosen "")
    foreach(b IN LISTS open)
      # Two files that declare a name (even one a header declares too: two helpers of
      # one name in two files' unnamed namespaces), or one's own name among the
      # names the other's headers declare.
      bb_share_a_name("${all}" "${all_${b}}" clash)
      if(NOT clash)
        bb_share_a_name("${own}" "${seen_${b}}" clash)
      endif()
      if(NOT clash)
        bb_share_a_name("${own_${b}}" "${seen}" clash)
      endif()
      if(NOT clash)
        set(chosen ${b})
        break()
      endif()
    endforeach()
    if(chosen STREQUAL "")
      set(chosen ${next})
      math(EXPR next "${next} + 1")
      list(APPEND open ${chosen})
      set(count_${chosen} 0)
      set(all_${chosen} "")
      set(own_${chosen} "")
      set(seen_${chosen} "")
      # A few batches stay open, so that a clash does not scatter a folder's files.
      list(LENGTH open n_open)
      if(n_open GREATER 8)
        list(POP_FRONT open)
      endif()
    endif()
    list(APPEND all_${chosen} ${all})
    list(APPEND own_${chosen} ${own})
    list(APPEND seen_${chosen} ${seen})
    list(REMOVE_DUPLICATES seen_${chosen})
    math(EXPR count_${chosen} "${count_${chosen}} + 1")
    if(count_${chosen} GREATER_EQUAL BB_UNITY_BATCH_SIZE)
      list(REMOVE_ITEM open ${chosen})
    endif()
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch_${chosen}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Gives every compiled target its kind's precompiled headers: the first target of a
# kind compiles them, the others reuse them. The kinds follow the compile flags: the
# engine's (with the test support library and every other program), the test
# programs' (the test framework's definitions, no optimisation), the windows' (Qt's
# definitions and position-independent code) and the window tests' (Qt Test's too).
#
# The test programs' own files are compiled without optimisation: nearly all of their
# compile time went to optimising the expanded checks, while their running time is
# spent in the engine, which keeps the build's optimisation. The sanitizers check
# them as before. The test programs are linked at a fixed address (below).
function(bb_share_precompiled_headers)
  if(NOT BB_FAST_BUILD)
    return()
  endif()
  bb_compiled_targets("${CMAKE_SOURCE_DIR}" targets)
  set(owner_core bb_platform)
  set(owner_test "")
  set(owner_qt "")
  set(owner_qt_test "")
  if(TARGET bb_windows)
    set(owner_qt bb_windows)
  endif()
  foreach(t IN LISTS targets)
    bb_unity_groups(${t})
    get_target_property(type ${t} TYPE)
    bb_links(${t} bb_windows qt)
    if(t STREQUAL "bb_windows")
      set(qt TRUE)
    endif()
    set(test FALSE)
    if(type STREQUAL "EXECUTABLE")
      bb_links(${t} GTest::gtest test)
    endif()
    if(qt AND test)
      set(kind qt_test)
      set(headers ${BB_PCH_STD} ${BB_PCH_TEST} ${BB_PCH_QT} <QTest>)
    elseif(qt)
      set(kind qt)
      set(headers ${BB_PCH_STD} ${BB_PCH_QT})
    elseif(test)
      set(kind test)
      set(headers ${BB_PCH_STD} ${BB_PCH_TEST})
    else()
      set(kind core)
      set(headers ${BB_PCH_STD})
    endif()
    if(test)
      target_compile_options(${t} PRIVATE -O0)
      # Each test runs as a process of its own, thousands of them: a position-
      # independent test program spent a third of its start relocating the
      # sanitizers' millions of pointers to their globals' descriptions.
      target_link_options(${t} PRIVATE -no-pie)
    endif()
    if(NOT owner_${kind})
      set(owner_${kind} ${t})
    endif()
    if(t STREQUAL owner_${kind})
      target_precompile_headers(${t} PRIVATE ${headers})
    else()
      target_precompile_headers(${t} REUSE_FROM ${owner_${kind}})
    endif()
  endforeach()
endfunction()
