#!/usr/bin/env bash
# Instructions per headless game, which machine load does not move.
#
#   bench/count_instructions.sh [build-dir] [games] [top]
#
# Build a Release tree first (the era table must be built too), optimised by profile
# feedback as run.sh builds the program:
#   scripts/pgo_build.sh build-release -DBB_TESTS=OFF -DBB_GUI=OFF -- bb_game_count era_table
# or without it, to compare:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF
#   cmake --build build-release --target bb_game_count era_table
# The script runs bb_game_count under callgrind in plate-appearance mode and pitch
# by pitch, counting only the instructions spent inside the benchmark's PlayOneGame
# (StartHeadlessGame and PlayHeadlessGame; loading the fixture teams is left out), and prints the count
# per game. With `top` above 0 it also prints that many functions of each profile,
# by their own instructions. Needs valgrind.
#
#   bench/count_instructions.sh [build-dir] roster [redraws]
#
# counts instead the roster window's redraw (bb_roster_redraw_count): one callgrind
# run, the redraws with the opponents' records kept against those reading them
# afresh, each per redraw, and their ratio.
#
#   bench/count_instructions.sh [build-dir] pool
#
# counts the free-agent pool build (CreateFreeAgents) over a generated old season of
# 10,000 player records (free_agent_pool_bench): one callgrind run, one read and
# decode of the player file against the build, and their ratio.
#
#   bench/count_instructions.sh [build-dir] playercards [runs]
#
# counts the printed player cards of a 25-player roster laid out in both styles with
# the Qt text measure (player_cards_bench): one callgrind run, one decode of those
# players' records against the draw lists, each per run, and their ratio.
#
#   bench/count_instructions.sh [build-dir] database
#   bench/count_instructions.sh [build-dir] databaselayouts
#
# counts the player database's fill under "Basic Batting" over a generated league of
# 20,000 player records (player_database_bench): one callgrind run, one read and
# decode of the player file against the fill, and their ratio; "databaselayouts" sets
# the fills under "Pitching+" and "Fielding Range" beside the one under "Basic
# Batting" in the same run.
#
#   bench/count_instructions.sh [build-dir] search
#
# counts the player search (RunPlayerSearch) over a generated league of 20,000 player
# records (player_search_bench): one callgrind run, one read and decode of the player
# file against the search, and their ratio.
#
#   bench/count_instructions.sh [build-dir] pitchersplits
#
# counts the opening page's pitcher split pass (EstimateMissingPitcherSplits) over a
# generated league of 20,000 player records (pitcher_splits_bench): one callgrind run,
# one read and decode of the player file against the pass, and their ratio.
#
#   bench/count_instructions.sh [build-dir] historyfile
#
# counts the history player file built from the public people, batting, pitching
# and fielding tables (history_file_bench) beside one plain item-by-item read of the
# same four files, and their ratio.
#
#   bench/count_instructions.sh [build-dir] careerslices
#
# counts the career-slice run over the public tables into a temporary history root
# (career_slices_bench) beside one plain item-by-item read of the same four tables,
# and their ratio.
#
#   bench/count_instructions.sh [build-dir] layouts [runs]
#
# counts the park layout table loaded from a full file of 1000 older layouts, every
# upgrade running (park_layouts_bench), beside one plain read of the file, and their
# ratio.
#
#   bench/count_instructions.sh [build-dir] daygames
#
# counts the day-game list built from the public schedules of 1935..2013
# (day_game_list_bench) beside one plain item-by-item read of the same files, and
# their ratio.
#
#   bench/count_instructions.sh [build-dir] vendor
#
# counts the first vendor's season import over a generated season of 30 clubs
# (vendor_season_bench): one callgrind run, one plain read of the six season files
# against the import, and their ratio.
#
#   bench/count_instructions.sh [build-dir] tally [runs]
#
# counts the league's roster analysis over 120 clubs (bb_league_tally_count): one
# callgrind run, the light team load against LoadTeam, each per run, and their ratio.
#
#   bench/count_instructions.sh [build-dir] logs [rebuilds]
#
# counts the player card's game logs over a 162-game season with box files
# (bb_card_logs_count): one callgrind run, the first build (every box header read)
# against a rebuild from the kept headers, and the rebuild's share of the first.
#
#   bench/count_instructions.sh [build-dir] history [shows]
#
# counts the player card's History tab over a generated encyclopedia of 36,000
# records (bb_card_history_count): one callgrind run, the first display (every
# record's names read into the key cache) against displays from the kept keys, and
# the second's share of the first.
#
#   bench/count_instructions.sh [build-dir] twoteam [runs]
#
# counts the two-team player scan over a generated league of 30,000 player records
# with 400 traded pairs (two_team_scan_bench): the scan against one read and decode
# of the player file, each per run, and their ratio.
#
#   bench/count_instructions.sh [build-dir] corrections [runs]
#
# counts a team load with the historical correction chain over generated tables of
# about 1,300 invented rows (bb_corrections_count): one callgrind run, the load for an
# instant game (the chain skipped) against the load with the chain, each per load,
# and their ratio.
#
#   bench/count_instructions.sh [build-dir] sound [games]
#
# counts the same seeded games played without a screen and presented on a
# screen with the sound effects and the narrator on, over silent outputs
# (bb_sound_game_count): one callgrind run, each per game, and their ratio.
#
#   bench/count_instructions.sh [build-dir] statcheck [runs]
#
# counts the author's league statistics check over a generated league of 3,600
# players (stat_check_bench): one callgrind run, the check against a plain read of
# the player file, each per run, and their ratio.
#
#   bench/count_instructions.sh [build-dir] careers
#   bench/count_instructions.sh [build-dir] clean
#
# count the encyclopedia's career build (BuildCareerEnc) and its Clean over a
# generated encyclopedia of 100,000 seasons and 20,000 careers (encyclopedia_bench):
# one callgrind run each, one read and decode of the player file against the build
# or the Clean, and their ratio.
#   bench/count_instructions.sh [build-dir] views
#
# counts the encyclopedia window's season views over the same generated encyclopedia
# (encyclopedia_bench views): one callgrind run, one read and decode of the player
# file, the Player-Stats list (Batting, from a 30 at-bat minimum the restarts raise
# until the list fits) refreshed twice (the first decoding the file into the
# window's cache, the second from it) and the Player-Records book from the cache, each
# with its ratio to the read.
#   bench/count_instructions.sh [build-dir] spreadsheet
#
# counts the player spreadsheet import of a 5,000-row sheet into a generated league of
# 20,000 player records (spreadsheet_import_bench): one callgrind run, a plain parse
# of the sheet against the whole import, and their ratio.
#   bench/count_instructions.sh [build-dir] classicpool
#
# counts the classic decade pool of the 1880s (classic_decade_bench) over the catalog
# built from the shipped season packages, beside one read and decode of the whole
# catalog, and their ratio.
#   bench/count_instructions.sh [build-dir] projection
#
# counts the three-year weighted projection set-up over a generated league of 1,500
# players and three generated previous seasons of 1,500 each (projection_setup_bench):
# one callgrind run, one read of the three previous player files against the set-up,
# and their ratio.
set -euo pipefail
build=${1:-build-release}
# One callgrind run of bench tool $1 with the arguments after it, into "$out"; then
# `inclusive NAME` gives the instructions inside bench::NAME.
callgrind_run() {
  local tool=$1
  shift
  local exe="$build/bench/$tool"
  if [[ ! -x "$exe" ]]; then
    echo "no $exe: build the $tool target first" >&2
    exit 2
  fi
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  valgrind --tool=callgrind --callgrind-out-file="$out/run.out" "$exe" "$@" >"$out/run.txt" 2>"$out/run.log"
}
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null | grep -E "bench::$1\(" | head -n 1 |
    awk '{gsub(",", "", $1); print $1}'
}
# One callgrind run of a bench tool that takes a number of runs: the instructions
# inside its two measured functions, each per run, and the second's share of the first.
count_pair() {
  local tool=$1 runs=$2 unit=$3 first=$4 firstLabel=$5 second=$6 secondLabel=$7 ratioLabel=$8
  callgrind_run "$tool" "$runs"
  local a b
  a=$(inclusive "$first")
  b=$(inclusive "$second")
  printf '%s\n' "$(cat "$out/run.txt")"
  printf '%s instructions/%s %.3f M\n' "$firstLabel" "$unit" "$(echo "$a / $runs / 1000000" | bc -l)"
  printf '%s instructions/%s %.3f M\n' "$secondLabel" "$unit" "$(echo "$b / $runs / 1000000" | bc -l)"
  printf '%s %.3f\n' "$ratioLabel" "$(echo "$b / $a" | bc -l)"
  exit 0
}
# One callgrind run of a bench tool: the instructions inside its first measured function
# and inside each further one, with each further one's ratio to the first.
count_against() {
  local tool=$1 first=$2 firstLabel=$3
  shift 3
  callgrind_run "$tool"
  local a b
  a=$(inclusive "$first")
  printf '%s\n' "$(cat "$out/run.txt")"
  printf '%s instructions %.3f M\n' "$firstLabel" "$(echo "$a / 1000000" | bc -l)"
  while [[ $# -ge 2 ]]; do
    b=$(inclusive "$1")
    printf '%s instructions %.3f M, %.3f of the first\n' "$2" "$(echo "$b / 1000000" | bc -l)" "$(echo "$b / $a" | bc -l)"
    shift 2
  done
  exit 0
}
# The game-log and history benchmarks measure one first run against several later
# ones, so only the later ones are divided by their count.
count_first_and_again() {
  local tool=$1 runs=$2 first=$3 firstLabel=$4 again=$5 againLabel=$6 ratioLabel=$7
  callgrind_run "$tool" "$runs"
  local a b
  a=$(inclusive "$first")
  b=$(inclusive "$again")
  printf '%s\n' "$(cat "$out/run.txt")"
  printf '%s instructions %.3f M\n' "$firstLabel" "$(echo "$a / 1000000" | bc -l)"
  printf '%s instructions %.3f M\n' "$againLabel" "$(echo "$b / $runs / 1000000" | bc -l)"
  printf '%s %.4f\n' "$ratioLabel" "$(echo "$b / $runs / $a" | bc -l)"
  exit 0
}
case "${2:-}" in
  logs) count_first_and_again bb_card_logs_count "${3:-10}" FirstLogBuild "first build" LogRebuilds "rebuild    " \
    "rebuild / first" ;;
  history) count_first_and_again bb_card_history_count "${3:-10}" FirstHistoryDisplay "first display" \
    HistoryDisplaysFromKeys "from the keys" "from the keys / first" ;;
  tally) count_pair bb_league_tally_count "${3:-3}" league TallyLight "light   " TallyLoadTeam LoadTeam "LoadTeam / light" ;;
  roster) count_pair bb_roster_redraw_count "${3:-20}" redraw RedrawCached "cached  " RedrawUncached uncached \
    "uncached / cached" ;;
  twoteam) count_pair two_team_scan_bench "${3:-3}" run ReadAndDecodePlayerFile "player file read and decoded" \
    ScanRuns "two-team scan" "scan / read" ;;
  corrections) count_pair bb_corrections_count "${3:-5}" load LoadsForAnInstantGame "instant game's load" \
    LoadsWithTheChain "load with the chain" "with the chain / instant" ;;
  sound) count_pair bb_sound_game_count "${3:-5}" game HeadlessGames "headless " PresentedGames \
    "presented with sound" "presented / headless" ;;
  statcheck) count_pair stat_check_bench "${3:-3}" run ReadPlayerFile "player file read " StatCheckRuns \
    "league stat check" "check / read" ;;
  pool) count_pair free_agent_pool_bench 1 build ReadAndDecodePlayerFile "player file read and decoded" PoolBuild \
    "free-agent pool build" "build / read" ;;
  database) count_pair player_database_bench 1 fill ReadAndDecodePlayerFile "player file read and decoded" DatabaseFill \
    "database fill under Basic Batting" "fill / read" ;;
  databaselayouts) count_against player_database_bench DatabaseFill "fill under Basic Batting" \
    PitchingPlusFill "fill under Pitching+" FieldingRangeFill "fill under Fielding Range" ;;
  search) count_pair player_search_bench 1 search ReadAndDecodePlayerFile "player file read and decoded" Search \
    "player search" "search / read" ;;
  pitchersplits) count_pair pitcher_splits_bench 1 pass ReadAndDecodePlayerFile "player file read and decoded" \
    PitcherSplitPass "pitcher split pass" "pass / read" ;;
  playercards) count_pair player_cards_bench "${3:-3}" run DecodeRosterRecords "roster records decoded" \
    RosterDrawLists "both styles' draw lists" "draw lists / decode" ;;
  spreadsheet) count_pair spreadsheet_import_bench 1 import ParseSheet "sheet parsed" ImportSheet \
    "sheet imported" "import / parse" ;;
  careerslices) count_pair career_slices_bench 1 run ReadTheFourTables "four public tables read item by item" \
    BuildCareerSlices "career-slice run" "run / read" ;;
  historyfile) count_pair history_file_bench 1 build ReadTheFourTables "four public tables read item by item" \
    BuildHistoryFile "history player file built" "build / read" ;;
  layouts) count_pair park_layouts_bench "${3:-10}" load ReadLayoutFile "layout file read" LoadLayouts \
    "layout table loaded" "load / read" ;;
  vendor) count_pair vendor_season_bench 1 import ReadSeasonFiles "six season files read" ImportSeason \
    "season import" "import / read" ;;
  careers) count_pair encyclopedia_bench 1 build ReadAndDecodePlayerFile "player file read and decoded" CareerBuild \
    "career build" "build / read" ;;
  views)
    callgrind_run encyclopedia_bench views
    a=$(inclusive ReadAndDecodePlayerFile)
    printf '%s\n' "$(cat "$out/run.txt")"
    printf 'player file read and decoded instructions %.3f M\n' "$(echo "$a / 1000000" | bc -l)"
    for pair in "SeasonDisplayFirst:season list, first refresh (decodes into the cache)" \
      "SeasonDisplayAgain:season list, second refresh (from the cache)" "RecordBookFromCache:record book (from the cache)"; do
      b=$(inclusive "${pair%%:*}")
      printf '%s instructions %.3f M, %.3f of the read\n' "${pair#*:}" "$(echo "$b / 1000000" | bc -l)" "$(echo "$b / $a" | bc -l)"
    done
    exit 0 ;;
  clean) count_pair encyclopedia_bench 1 clean ReadAndDecodePlayerFile "player file read and decoded" CleanRun \
    "Clean" "clean / read" ;;
  daygames) count_pair day_game_list_bench 1 build ReadTheScheduleFiles "schedules of 1935-2013 read item by item" \
    BuildTheList "day-game list built" "build / read" ;;
  projection) count_pair projection_setup_bench 1 run ReadThePreviousSeasons "three previous player files read" \
    ProjectionSetupRun "three-year weighted set-up" "set-up / read" ;;
  classicpool) count_pair classic_decade_bench 1 pool ReadTheCatalog "catalog read and decoded" ClassicDecadePool \
    "classic decade pool of the 1880s" "pool / read" ;;
esac
games=${2:-50}
top=${3:-0}
exe="$build/bench/bb_game_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_game_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in pa pitch; do
  valgrind --tool=callgrind --callgrind-out-file="$out/$mode.out" \
    --toggle-collect='bench::PlayOneGame*' \
    "$exe" "$mode" "$games" >"$out/$mode.txt" 2>"$out/$mode.log"
  total=$(awk '/^totals:/ {print $2}' "$out/$mode.out")
  printf '%-6s %s  instructions/game %.2f M\n' "$mode" "$(cat "$out/$mode.txt")" \
    "$(echo "$total / $games / 1000000" | bc -l)"
  if [[ "$top" -gt 0 ]]; then
    # head closes the pipe early; that is not a failure
    callgrind_annotate --inclusive=no "$out/$mode.out" 2>/dev/null | grep -E '^ *[0-9,]+ ' | head -n "$top" || true
  fi
done
