# How a target's sources are grouped into unity batches so that no file of a batch sees
# a file-local name of another. tests/unity_batches/ runs the grouping on small pairs of
# files whose names must keep them apart (or may let them share).
#
# CMake's if() reads a bare word such as N, No, Off, False, Ignore or NotFound as false,
# so a name is tested against the empty string, never by itself: a helper named N must
# count like any other.

# The names a source file declares at file level (its lines that start in the first
# column: functions, types, constants, static variables, aliases and macros).
# Declarations in this code start in the first column inside their namespaces, the
# bodies are indented.
function(bb_file_level_names file out)
  file(STRINGS "${file}" lines REGEX
    "^([A-Za-z_#].*[A-Za-z_0-9] *\\(|(struct|class|union|enum) [A-Za-z_]|using [A-Za-z_0-9]+ =|using [A-Za-z_0-9:]+::[A-Za-z_0-9]+;|#define |((static|inline|constexpr|const|thread_local) )+[^=(]* [A-Za-z_][A-Za-z_0-9]*( *\\[[^]]*\\])* *[={;])")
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
    elseif(line MATCHES "^((static|inline|constexpr|const|thread_local) )+[^=(]* ([A-Za-z_][A-Za-z_0-9]*)( *\\[[^]]*\\])* *[={;]")
      # A constant or a static variable.
      set(name "${CMAKE_MATCH_3}")
    endif()
    if(NOT name STREQUAL "")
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
    if(header STREQUAL "")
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
  if(NOT "${a}" STREQUAL "" AND NOT "${b}" STREQUAL "")
    list(JOIN a "|" alternatives)
    set(common ${b})
    list(FILTER common INCLUDE REGEX "^(${alternatives})$")
    list(LENGTH common shared)
    if(shared GREATER 0)
      set(result TRUE)
    endif()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Sets out to one batch number for each of the files (absolute paths), in their order.
# A name two files declare (whatever its signature, and even one a header declares too:
# two helpers of one name in two files' unnamed namespaces), or a file's own name (one
# that no header it includes declares) among the names of the headers another
# includes, keeps them in different batches. Each file's file-local helpers are then
# seen by that file alone, as in a build file by file: a clash cannot turn into a
# compile error, and a neighbour's helper cannot be picked up in silence as a better
# overload. Neighbouring files fill a batch first; a file that clashes with every open
# batch starts a new one.
function(bb_unity_batches files size out)
  set(open "")
  set(next 0)
  set(result "")
  foreach(path IN LISTS files)
    bb_file_level_names("${path}" all)
    bb_included_names("${path}" seen)
    set(own ${all})
    if(NOT "${own}" STREQUAL "" AND NOT "${seen}" STREQUAL "")
      list(REMOVE_ITEM own ${seen})
    endif()
    set(chosen "")
    foreach(b IN LISTS open)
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
    if(count_${chosen} GREATER_EQUAL size)
      list(REMOVE_ITEM open ${chosen})
    endif()
    list(APPEND result ${chosen})
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Groups a target's own sources into unity batches (bb_unity_batches). Generated files
# and files marked SKIP_UNITY_BUILD_INCLUSION are compiled on their own.
function(bb_unity_groups target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  if(NOT sources)
    return()
  endif()
  set(paths "")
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
    list(APPEND paths "${path}")
  endforeach()
  bb_unity_batches("${paths}" ${BB_UNITY_BATCH_SIZE} batches)
  foreach(path batch IN ZIP_LISTS paths batches)
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()
