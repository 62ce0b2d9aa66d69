/*
 * Turns a clicked row of a leader grid into the player record to open, and keeps the setting that
 * makes the leader screen the opening one. LeaderRowPlayer reads the boards already computed and
 * shown, so its answer matches what the user sees.
 */
#include "reports/leaders/leader_handlers.h"

#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

// The player at place `row` of a board (row 1 the first place).
int PlaceRecord(const TopBoard& board, int row) {
  const auto& places = board.Places();
  // Row 0 is the heading. The sign is tested before the cast, which would turn a negative row into
  // a huge index.
  if (row < 1 || static_cast<std::size_t>(row) > places.size()) return 0;
  return places[static_cast<std::size_t>(row - 1)].record;
}

// A template because the batting and pitching sets hold 36 secondary boards and the fielding set
// 12, which are different array types.
template <class Subs>
int SubRecord(const Subs& subs, int board, int row) {
  if (board < 0 || static_cast<std::size_t>(board) >= subs.size()) return 0;
  return PlaceRecord(subs[static_cast<std::size_t>(board)].board, row);
}

// Unlike PlaceRecord, the row is the index itself and entry 0 is never returned: with 11 entries,
// rows 1 to 10 answer.
int RaceRecord(const AwardRace& race, int row) {
  if (row < 1 || static_cast<std::size_t>(row) >= race.records.size()) return 0;
  return race.records[static_cast<std::size_t>(row)];
}

}  // namespace

LeaderRowClick LeaderRowPlayer(const LeaderBoardsShown& shown, LeaderGrid grid, int board, int row) {
  LeaderRowClick click;
  switch (grid) {
    case LeaderGrid::BattingMain: click.record = PlaceRecord(shown.batting.main.board, row); break;
    case LeaderGrid::PitchingMain:
      click.record = PlaceRecord(shown.pitching.main.board, row);
      click.cardTab = 1;
      break;
    case LeaderGrid::FieldingMain: click.record = PlaceRecord(shown.fielding.main.board, row); break;
    case LeaderGrid::BatSub: click.record = SubRecord(shown.batting.subs, board, row); break;
    case LeaderGrid::PitchSub:
      click.record = SubRecord(shown.pitching.subs, board, row);
      click.cardTab = 1;
      break;
    case LeaderGrid::FieldSub: click.record = SubRecord(shown.fielding.subs, board, row); break;
    case LeaderGrid::Mvp: click.record = RaceRecord(shown.races.mvp, row); break;
    case LeaderGrid::CyYoung: click.record = RaceRecord(shown.races.cyYoung, row); break;
  }
  // Returns a fresh click so that an empty pitching row does not carry card tab 1.
  if (click.record == 0) return LeaderRowClick{};
  return click;
}

// Returns true only when the setting changed and the setup file was saved. Unticking clears the
// setting only if it names the leader screen, so another opening screen stays chosen.
bool SetLeaderOpeningScreen(Program& p, bool ticked) {
  SettingsRecord& r = p.settings->record;
  const int now = r.Get(setting::StartUpScreen);
  if (ticked && now != kLeaderStartUpScreen) {
    r.Set(setting::StartUpScreen, static_cast<std::uint8_t>(kLeaderStartUpScreen));
  } else if (!ticked && now == kLeaderStartUpScreen) {
    r.Set(setting::StartUpScreen, std::uint8_t{0});
  } else {
    return false;
  }
  SaveSetupFile(p);
  return true;
}

}  // namespace bb
