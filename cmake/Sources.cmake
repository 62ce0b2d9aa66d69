# The layers of the program, lowest first. Each is one static library that links only the
# layers under it and sees only their headers: its include root holds its own folder and
# the folders of the layers below, so an include of a higher layer's header does not
# compile. The top one, app, is the application's commands without Qt (start-up, the main
# menu's work, game starts). Above them all sits the windows library: every file named
# *_window, *_dialog, *_widget, *_view or *_qt, wherever it lives; then main().
# tests/layers/layer_order_test.cpp checks every include line against the same order.
set(BB_LAYERS platform records program store engine manager media game season roster history reports league page app)

# The layer a source file belongs to: "windows", a name of BB_LAYERS, or empty for
# the program's main().
function(bb_source_layer file out)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/src" "${file}")
  get_filename_component(stem "${file}" NAME_WE)
  string(REGEX MATCH "^[^/]+" top "${rel}")
  if(rel STREQUAL "app/main.cpp")
    set(layer "")
  elseif(stem MATCHES "_(window|dialog|widget|view|qt)$")
    set(layer windows)
  else()
    set(layer ${top})
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Collects src/ by layer: sets BB_SOURCES_<layer> for every layer and for windows.
function(bb_collect_sources)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp")
  foreach(layer IN LISTS BB_LAYERS ITEMS windows)
    set(sources_${layer} "")
  endforeach()
  foreach(f IN LISTS all)
    bb_source_layer("${f}" layer)
    if(NOT layer)
      continue()
    endif()
    if(NOT DEFINED sources_${layer})
      file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/src" "${f}")
      message(FATAL_ERROR "${rel}: src/${layer} is not a layer (see BB_LAYERS in cmake/Sources.cmake)")
    endif()
    list(APPEND sources_${layer} "${f}")
  endforeach()
  foreach(layer IN LISTS BB_LAYERS ITEMS windows)
    set(BB_SOURCES_${layer} "${sources_${layer}}" PARENT_SCOPE)
  endforeach()
endfunction()

# The include root of a layer: a folder whose entries link to the source folders of that
# layer and every layer under it. It lies in the build folder, except for the two builds
# of a profile-fed program: they share one set beside their profile, so that a header
# has the same path in both. The compiler checks each function's recorded profile
# against the file it was read from, and refuses a header's inline function whose path
# changed.
if(BB_PGO)
  set(BB_LAYER_ROOTS "${BB_PGO_DATA}-layers")
else()
  set(BB_LAYER_ROOTS "${CMAKE_BINARY_DIR}/layers")
endif()
function(bb_layer_include_root layer out)
  set(root "${BB_LAYER_ROOTS}/${layer}")
  file(MAKE_DIRECTORY "${root}")
  foreach(below IN LISTS BB_LAYERS)
    if(NOT EXISTS "${root}/${below}")
      file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${below}" "${root}/${below}" SYMBOLIC)
    endif()
    if(below STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# One static library a layer, bb_<layer>, each linking the one under it.
function(bb_add_layer_libraries)
  set(below "")
  foreach(layer IN LISTS BB_LAYERS)
    bb_layer_include_root(${layer} root)
    if(BB_SOURCES_${layer})
      add_library(bb_${layer} STATIC ${BB_SOURCES_${layer}})
      target_include_directories(bb_${layer} PRIVATE "${root}")
      if(below)
        target_link_libraries(bb_${layer} PUBLIC ${below})
      endif()
    else()
      # A layer with headers only so far.
      add_library(bb_${layer} INTERFACE)
      if(below)
        target_link_libraries(bb_${layer} INTERFACE ${below})
      endif()
    endif()
    set(below bb_${layer})
  endforeach()
endfunction()
