# How the build with the tests keeps its processor time down: a fresh machine builds
# about a thousand files with the sanitizers, and most of each file's time went to
# reading the same standard, test and Qt headers again.
#
# - Unity builds: each target's files are compiled a batch at a time, a batch being
#   neighbouring files of one folder (the sources are listed sorted), so the headers
#   they share are read once. Files whose file-local names could meet in a batch are
#   put in different batches (cmake/UnityBatches.cmake); a file that cannot share a
#   batch says so with the source property SKIP_UNITY_BUILD_INCLUSION where its target
#   is made.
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

include("${CMAKE_CURRENT_LIST_DIR}/UnityBatches.cmake")

# Standard headers that a large share of the files include.
set(BB_PCH_STD <string> <string_view> <vector> <array> <algorithm> <cstdint> <cstddef>
  <cstdlib> <cstring> <cmath> <filesystem> <functional> <memory> <utility> <map> <set>
  <optional> <fstream> <stdexcept> <system_error>)
set(BB_PCH_TEST <gtest/gtest.h>)
set(BB_PCH_QT <QApplication> <QDialog> <QLabel> <QPushButton> <QListWidget> <QVBoxLayout>
  <QHBoxLayout> <QGridLayout> <QCheckBox> <QComboBox> <QGroupBox> <QLineEdit> <QTimer>)

# Libraries of the engine side compiled without optimisation in the build with the tests.
set(BB_PLAIN_LIBRARIES bb_reports bb_roster bb_page)

# Every target of the given folders (and their sub-folders) that compiles C++.
function(bb_compiled_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  set(found "")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "EXECUTABLE")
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
  set(owner_core_plain "")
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
    # The windows, and the libraries whose tests spend their time in the engine and
    # the store below them, are compiled without optimisation as well: optimising
    # them took about three quarters of their compile time (a batch of windows 22
    # processor-seconds at -O1, 5 at -O0). Measured with an empty compiler cache on 2
    # cores: these four libraries' files took 631 s to compile at -O1 and 223 s at -O0,
    # while the whole suite's processor time rose by about 90 s. The league library
    # stays optimised: without it its editor windows' tests took twice as long.
    if(kind STREQUAL "qt")
      target_compile_options(${t} PRIVATE -O0)
    elseif(t IN_LIST BB_PLAIN_LIBRARIES)
      set(kind core_plain)
      target_compile_options(${t} PRIVATE -O0)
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
