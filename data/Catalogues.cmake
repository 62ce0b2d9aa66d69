# Catalogues of the program folder that the build makes from the public data sets.

# The era table: league averages of every season, built from the league season tables.
set(BB_ERA_TABLES "${BB_SHARED_DATA}/era")
set(bb_era_inputs "")
foreach(code IN ITEMS NL AL AA Federal Union Players)
  foreach(kind IN ITEMS Batting Pitching Fielding)
    set(f "${BB_ERA_TABLES}/${code} ${kind}.csv")
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR
        "The era table cannot be built: \"${f}\" is missing.\n"
        "BB_SHARED_DATA (${BB_SHARED_DATA}) must be the folder of the public data sets, "
        "holding era/<NL|AL|AA|Federal|Union|Players> <Batting|Pitching|Fielding>.csv.")
    endif()
    list(APPEND bb_era_inputs "${f}")
  endforeach()
endforeach()

add_executable(build_era_table "${CMAKE_SOURCE_DIR}/tools/build_era_table.cpp")
target_link_libraries(build_era_table PRIVATE bb_core)

set(bb_era_file "${BB_PROGRAM_FOLDER}/Baseball-Era.dat")
add_custom_command(
  OUTPUT "${bb_era_file}"
  COMMAND build_era_table "${BB_ERA_TABLES}" "${BB_PROGRAM_FOLDER}"
  DEPENDS build_era_table ${bb_era_inputs}
  COMMENT "Building the era table Baseball-Era.dat from the league season tables"
  VERBATIM)
add_custom_target(era_table ALL DEPENDS "${bb_era_file}")

# The standard park catalogue: every historical park with its seasons and the teams'
# park factors, from the Lahman park and team tables and the Retrosheet park codes.
set(bb_park_inputs "${BB_SHARED_DATA}/lahman/Parks.csv" "${BB_SHARED_DATA}/lahman/Teams.csv"
  "${BB_SHARED_DATA}/retrosheet/parkcode.txt")
foreach(f IN LISTS bb_park_inputs)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "The park catalogue cannot be built: \"${f}\" is missing.")
  endif()
endforeach()

add_executable(build_parks_catalogue "${CMAKE_SOURCE_DIR}/tools/build_parks_catalogue.cpp")
target_link_libraries(build_parks_catalogue PRIVATE bb_core)

set(bb_parks_file "${BB_PROGRAM_FOLDER}/PARKS")
add_custom_command(
  OUTPUT "${bb_parks_file}"
  COMMAND build_parks_catalogue "${BB_SHARED_DATA}/lahman" "${BB_SHARED_DATA}/retrosheet" "${BB_PROGRAM_FOLDER}"
  DEPENDS build_parks_catalogue ${bb_park_inputs}
  COMMENT "Building the park catalogue PARKS from the public park tables"
  VERBATIM)
add_custom_target(parks_catalogue ALL DEPENDS "${bb_parks_file}")

# The historical fielding override table (rows of our own; it ships without any).
configure_file("${CMAKE_SOURCE_DIR}/data/Historical-Fielding-Overrides.txt"
  "${BB_PROGRAM_FOLDER}/Historical-Fielding-Overrides.txt" COPYONLY)

# The colours of historical franchises the import menu applies (values of our own).
configure_file("${CMAKE_SOURCE_DIR}/data/ZTHistoricalColors.txt"
  "${BB_PROGRAM_FOLDER}/ZTHistoricalColors.txt" COPYONLY)

# The announcer's remarks bound to parks, cities and seasons (wordings of our own).
configure_file("${CMAKE_SOURCE_DIR}/data/Announcer-Remarks.txt"
  "${BB_PROGRAM_FOLDER}/Announcer-Remarks.txt" COPYONLY)

# The shipped play-by-play phrases: the source text is built into the engine, which
# writes the phrase file into the program folder at start-up when it is missing.
set(bb_phrase_source "${CMAKE_SOURCE_DIR}/data/play_by_play_phrases.txt")
set(bb_phrase_embedded "${CMAKE_BINARY_DIR}/generated/shipped_phrase_text.cpp")
add_custom_command(
  OUTPUT "${bb_phrase_embedded}"
  COMMAND ${CMAKE_COMMAND} -DIN=${bb_phrase_source} -DOUT=${bb_phrase_embedded}
          -DFUNCTION=bb::ShippedPhraseSourceText -DHEADER=store/catalog/shipped_phrases.h
          -P "${CMAKE_SOURCE_DIR}/data/embed_text.cmake"
  DEPENDS "${bb_phrase_source}" "${CMAKE_SOURCE_DIR}/data/embed_text.cmake"
  COMMENT "Embedding the shipped play-by-play phrases"
  VERBATIM)
target_sources(bb_store PRIVATE "${bb_phrase_embedded}")
