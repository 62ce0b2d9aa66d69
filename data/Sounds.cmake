# The sound package: every default sound file of the program's sound table, and the
# road boo it plays by name, synthesised by the build (noise, filters, note sequences
# of our own and flite's voices, MP3 through lame) and packed into the program folder,
# where the first start unpacks it into the sounds folder. A check of the build then
# decodes each file and fails the build on a silent, clipped, missing or implausibly
# long or short one.
find_program(BB_FLITE flite)
find_program(BB_LAME lame)
if(NOT BB_FLITE OR NOT BB_LAME)
  message(FATAL_ERROR "The sound package is made with flite and lame: bash scripts/setup.sh installs them.")
endif()

set(bb_sound_tools "${CMAKE_SOURCE_DIR}/tools/sounds")
set(bb_sound_synthesis "${bb_sound_tools}/sound_kit.cpp" "${bb_sound_tools}/instruments.cpp"
  "${bb_sound_tools}/speech.cpp" "${bb_sound_tools}/recipes.cpp")
add_executable(build_sound_package ${bb_sound_synthesis} "${bb_sound_tools}/build_sound_package.cpp")
add_executable(check_sound_package "${bb_sound_tools}/sound_kit.cpp" "${bb_sound_tools}/check_sound_package.cpp")
foreach(tool IN ITEMS build_sound_package check_sound_package)
  # The table's defaults and the ZIP layer; nothing above the records.
  target_link_libraries(${tool} PRIVATE bb_records)
  target_include_directories(${tool} PRIVATE "${bb_sound_tools}" "${CMAKE_SOURCE_DIR}/src")
endforeach()
# The synthesis is arithmetic on long buffers: optimised even in a debug build, so
# the step stays a matter of seconds (without the precompiled headers, which are made
# at the build's own level).
set_source_files_properties(${bb_sound_synthesis} PROPERTIES COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON)

# The step runs again only when what makes the sounds changed: the tools' sources, the
# table's defaults, the ZIP layer or the two programs. Naming the tools in COMMAND
# builds them first without making every relink of the records library a new package.
file(GLOB bb_sound_tool_sources CONFIGURE_DEPENDS "${bb_sound_tools}/*.cpp" "${bb_sound_tools}/*.h")
set(bb_sound_inputs ${bb_sound_tool_sources}
  "${CMAKE_SOURCE_DIR}/src/records/settings/sound_settings_record.h" "${CMAKE_SOURCE_DIR}/src/records/settings/sound_settings_record.cpp"
  "${CMAKE_SOURCE_DIR}/src/platform/files/zip_archive.h" "${CMAKE_SOURCE_DIR}/src/platform/files/zip_archive.cpp"
  "${BB_FLITE}" "${BB_LAME}")
set(bb_sound_work "${CMAKE_BINARY_DIR}/sound-package")
set(bb_sound_package "${BB_PROGRAM_FOLDER}/BaseballSoundPackage.zip")
add_custom_command(
  OUTPUT "${bb_sound_package}"
  COMMAND build_sound_package "${bb_sound_work}" "${bb_sound_work}/BaseballSoundPackage.zip" "${BB_FLITE}" "${BB_LAME}"
  COMMAND check_sound_package "${bb_sound_work}/BaseballSoundPackage.zip" "${BB_LAME}" "${bb_sound_work}/check"
  COMMAND ${CMAKE_COMMAND} -E copy "${bb_sound_work}/BaseballSoundPackage.zip" "${bb_sound_package}"
  DEPENDS ${bb_sound_inputs}
  COMMENT "Synthesising the ballpark's sounds into BaseballSoundPackage.zip"
  VERBATIM)
add_custom_target(sound_package ALL DEPENDS "${bb_sound_package}")
if(TARGET varnix-baseball)
  add_dependencies(varnix-baseball sound_package)
endif()
