# Catalogues of the program folder that the build makes from the public data sets.

# The program is not built without what its first window offers from the program
# folder (the season packages, the catalogues a league reads), so the folder the
# program's own build leaves (scripts/run.sh) is the one the tests run on.
function(bb_program_needs)
  if(TARGET varnix-baseball)
    add_dependencies(varnix-baseball ${ARGN})
  endif()
endfunction()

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
bb_program_needs(era_table)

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
bb_program_needs(parks_catalogue)

# The players' notes table (hall-of-fame elections and the main awards) that team
# loads fill players' notes from, built from the public people, hall-of-fame and
# award tables.
set(bb_notes_inputs "${BB_SHARED_DATA}/lahman/People.csv" "${BB_SHARED_DATA}/lahman/HallOfFame.csv"
  "${BB_SHARED_DATA}/lahman/AwardsPlayers.csv")
foreach(f IN LISTS bb_notes_inputs)
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "The players' notes table cannot be built: \"${f}\" is missing.")
  endif()
endforeach()

add_executable(build_player_notes "${CMAKE_SOURCE_DIR}/tools/build_player_notes.cpp")
target_link_libraries(build_player_notes PRIVATE bb_core)

set(bb_notes_file "${BB_PROGRAM_FOLDER}/PlayerNotes.txt")
add_custom_command(
  OUTPUT "${bb_notes_file}"
  COMMAND build_player_notes "${BB_SHARED_DATA}/lahman" "${BB_PROGRAM_FOLDER}"
  DEPENDS build_player_notes ${bb_notes_inputs}
  COMMENT "Building the players' notes table PlayerNotes.txt from the public award tables"
  VERBATIM)
add_custom_target(player_notes ALL DEPENDS "${bb_notes_file}")

# The day-game list ZT-Schedule-Convert: every day game of the schedules of 1935
# through 2013, which the schedule load of an old season marks its day games from.
set(bb_day_game_inputs "")
foreach(year RANGE 1935 2013)
  set(f "${BB_SHARED_DATA}/retrosheet/schedules/${year}SKED.TXT")
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "The day-game list cannot be built: \"${f}\" is missing.")
  endif()
  list(APPEND bb_day_game_inputs "${f}")
endforeach()
add_executable(build_day_game_list "${CMAKE_SOURCE_DIR}/tools/build_day_game_list.cpp")
target_link_libraries(build_day_game_list PRIVATE bb_core)
set(bb_day_game_file "${BB_PROGRAM_FOLDER}/ZT-Schedule-Convert")
add_custom_command(
  OUTPUT "${bb_day_game_file}"
  COMMAND build_day_game_list "${BB_SHARED_DATA}/retrosheet/schedules" "${BB_PROGRAM_FOLDER}"
  DEPENDS build_day_game_list ${bb_day_game_inputs}
  COMMENT "Building the day-game list ZT-Schedule-Convert from the public schedules"
  VERBATIM)
add_custom_target(day_game_list ALL DEPENDS "${bb_day_game_file}")
bb_program_needs(day_game_list)

# The one-off cases of the schedule and daily-lineup tools (their defaults).
configure_file("${CMAKE_SOURCE_DIR}/data/Schedule-Tool-Cases.txt"
  "${BB_PROGRAM_FOLDER}/Schedule-Tool-Cases.txt" COPYONLY)
# The career-slice builder's name-keyed special cases.
configure_file("${CMAKE_SOURCE_DIR}/data/Career-Slice-Special-Cases.txt"
  "${BB_PROGRAM_FOLDER}/Career-Slice-Special-Cases.txt" COPYONLY)
# The what-if and projection builder's one-season cases.
configure_file("${CMAKE_SOURCE_DIR}/data/Projection-Season-Cases.txt"
  "${BB_PROGRAM_FOLDER}/Projection-Season-Cases.txt" COPYONLY)

# The season packages: the fourteen historical seasons imported from the Lahman
# tables and the Retrosheet schedules into a scratch data root of the build tree, each
# season folder packed as "<season folder>.zip" into the program folder, where the
# season installation's "Look In Game Folder" finds them. They are built, never kept
# in the sources.
set(bb_season_package_inputs "${BB_SHARED_DATA}/lahman/Teams.csv" "${BB_SHARED_DATA}/lahman/People.csv"
  "${BB_SHARED_DATA}/lahman/Batting.csv" "${BB_SHARED_DATA}/lahman/Pitching.csv"
  "${BB_SHARED_DATA}/lahman/Fielding.csv")
foreach(year IN ITEMS 1882 1883 1884 1885 1886 1887 1888 1889 1890 1891 1914 1915)
  list(APPEND bb_season_package_inputs "${BB_SHARED_DATA}/retrosheet/schedules/${year}SKED.TXT")
endforeach()
set(bb_season_packages "")
foreach(year IN ITEMS 1882 1883 1884 1885 1886 1887 1888 1889 1890 1891)
  list(APPEND bb_season_packages "${BB_PROGRAM_FOLDER}/ZT${year}AmericanAssociation.zip")
endforeach()
list(APPEND bb_season_packages "${BB_PROGRAM_FOLDER}/ZT1914FederalLeague.zip"
  "${BB_PROGRAM_FOLDER}/ZT1915FederalLeague.zip" "${BB_PROGRAM_FOLDER}/ZT1884UnionAssociation.zip"
  "${BB_PROGRAM_FOLDER}/ZT1890PlayersLeague.zip")
set(bb_season_inputs_there TRUE)
foreach(f IN LISTS bb_season_package_inputs)
  if(NOT EXISTS "${f}")
    set(bb_season_inputs_there FALSE)
    message(WARNING "The season packages cannot be built: \"${f}\" is missing.")
  endif()
endforeach()
if(bb_season_inputs_there)
  add_executable(build_season_packages "${CMAKE_SOURCE_DIR}/tools/build_season_packages.cpp")
  target_link_libraries(build_season_packages PRIVATE bb_core)
  add_custom_command(
    OUTPUT ${bb_season_packages}
    COMMAND build_season_packages "${BB_SHARED_DATA}" "${BB_PROGRAM_FOLDER}" "${CMAKE_BINARY_DIR}/season-packages-scratch"
    DEPENDS build_season_packages ${bb_season_package_inputs} "${bb_era_file}" "${bb_parks_file}"
    COMMENT "Building the fourteen season packages from the public league tables"
    VERBATIM)
  add_custom_target(season_packages ALL DEPENDS ${bb_season_packages})
  bb_program_needs(season_packages)
endif()

# The colours of historical franchises the import menu applies (values of our own).
configure_file("${CMAKE_SOURCE_DIR}/data/ZTHistoricalColors.txt"
  "${BB_PROGRAM_FOLDER}/ZTHistoricalColors.txt" COPYONLY)

# The announcer's remarks bound to parks, cities and seasons (wordings of our own).
configure_file("${CMAKE_SOURCE_DIR}/data/Announcer-Remarks.txt"
  "${BB_PROGRAM_FOLDER}/Announcer-Remarks.txt" COPYONLY)

# The draft pool's corrections of particular players (it ships without any).
configure_file("${CMAKE_SOURCE_DIR}/data/DraftCorrections.txt"
  "${BB_PROGRAM_FOLDER}/DraftCorrections.txt" COPYONLY)

# The players the computer general manager counts as right fielders (none shipped).
configure_file("${CMAKE_SOURCE_DIR}/data/DraftRightFielders.txt"
  "${BB_PROGRAM_FOLDER}/DraftRightFielders.txt" COPYONLY)

# The historical correction tables a team load applies (rows of our own; they ship
# without any).
file(GLOB bb_correction_tables CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/corrections/*.txt")
foreach(table IN LISTS bb_correction_tables)
  get_filename_component(table_name "${table}" NAME)
  configure_file("${table}" "${BB_PROGRAM_FOLDER}/${table_name}" COPYONLY)
endforeach()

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

# The persons a public-address page calls for (names of our own), built into the
# sound area.
set(bb_public_address_source "${CMAKE_SOURCE_DIR}/data/Public-Address-Names.txt")
set(bb_public_address_embedded "${CMAKE_BINARY_DIR}/generated/public_address_names.cpp")
add_custom_command(
  OUTPUT "${bb_public_address_embedded}"
  COMMAND ${CMAKE_COMMAND} -DIN=${bb_public_address_source} -DOUT=${bb_public_address_embedded}
          -DFUNCTION=bb::PublicAddressNameText -DHEADER=media/public_address_names.h
          -P "${CMAKE_SOURCE_DIR}/data/embed_text.cmake"
  DEPENDS "${bb_public_address_source}" "${CMAKE_SOURCE_DIR}/data/embed_text.cmake"
  COMMENT "Embedding the public-address names"
  VERBATIM)
target_sources(bb_media PRIVATE "${bb_public_address_embedded}")

# The player catalog's last-name corrections (it ships without any rows).
configure_file("${CMAKE_SOURCE_DIR}/data/Catalog-Name-Corrections.txt"
  "${BB_PROGRAM_FOLDER}/Catalog-Name-Corrections.txt" COPYONLY)

# The park list's ids of the catalogue parks its names do not tell (the park tool's rules).
configure_file("${CMAKE_SOURCE_DIR}/data/Park-Id-Rules.txt"
  "${BB_PROGRAM_FOLDER}/Park-Id-Rules.txt" COPYONLY)

# The split import's name corrections (it ships without any rows).
configure_file("${CMAKE_SOURCE_DIR}/data/Split-Name-Corrections.txt"
  "${BB_PROGRAM_FOLDER}/Split-Name-Corrections.txt" COPYONLY)

# The classic-decade builder's name corrections (it ships without any rows).
configure_file("${CMAKE_SOURCE_DIR}/data/Classic-Name-Corrections.txt"
  "${BB_PROGRAM_FOLDER}/Classic-Name-Corrections.txt" COPYONLY)
