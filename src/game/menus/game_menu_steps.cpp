#include "game/menus/game_menu_steps.h"

#include <filesystem>

#include "engine/session/game_state.h"
#include "engine/session/peer_port.h"
#include "game/control/game_setup_confirm.h"
#include "game/game_preferences.h"
#include "game/text/league_report_texts.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/bytes.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


}  // namespace

GamePreferencesVisit BeforeGamePreferences(Program& p) {
  GamePreferencesVisit visit;
  p.session.GameUnderway = "Y";
  p.game->PlayContinuation = "N";
  visit.crowdVolume = p.settings->record.Get(setting::AmbientCrowdVolume);
  LoadSetupFile(p);
  return visit;
}

bool AfterGamePreferences(Program& p, const GamePreferencesVisit& visit) {
  GameState& g = *p.game;
  if (g.ZoomMode != 0) {
    g.SideManagerKind[1] = "C";
    g.SideManagerKind[2] = "C";
    g.QuickPlayMode = 0;
  }
  if (p.session.InternetHostFlag == "Y") p.Peer().SendRules(p);
  return p.settings->record.Get(setting::AmbientCrowdVolume) != visit.crowdVolume;
}

RosterCancelCopy SaveLineupInfoSoWeCanCancelFromRoster(const Program& p, int side) {
  RosterCancelCopy c;
  if (side < 1 || side > 2) return c;
  const GameState& g = *p.game;
  const std::size_t s = U(side);
  c.held = true;
  c.side = side;
  c.SideUsesDh = g.SideUsesDh[s].Text();
  c.PitcherBattingSlot = g.PitcherBattingSlot[s];
  c.PitchersUsedCount = g.PitchersUsedCount[s];
  for (std::size_t i = 1; i <= 10; ++i) {
    c.BattingOrder[i] = g.BattingOrder[s][i];
    c.BattingOrderPosition[i] = g.BattingOrderPosition[s][i];
    c.PlayerAtPosition[i] = g.PlayerAtPosition[s][i];
  }
  for (int base = 1; base <= 3; ++base) {
    c.RunnerOnBase[U(base)] = g.Runners.RunnerOnBase(base);
    c.StealSuccessChance[U(base)] = g.StealSuccessChance[U(base)];
  }
  for (std::size_t i = 1; i <= RosterCancelCopy::kEntries; ++i) {
    c.LineupSpotCode[i] = g.LineupSpotCode[s][i];
    c.SubstitutionMark[i] = g.SubstitutionMark[s][i];
    c.PitchersUsed[i] = g.PitchersUsedList[s][i];
  }
  c.PlayLogCount = g.PlayLogCount;
  return c;
}

PictureSource GameParkPicture(Program& p) {
  const std::filesystem::path& folder = p.settings->BallparkPictureFolder;
  std::string name = Trim(p.catalog->ParkPhotoFile);
  if (!UsableParkPicture(p, name)) name = Trim(p.settings->record.Get(setting::DefaultParkPhoto));
  PictureSource out;
  if (!IsBareName(name)) return out;
  out.kind = PictureSource::Kind::File;
  out.file = (folder / name).string();
  return out;
}

std::vector<std::string> GameStandingsLines(Program& p) {
  const std::filesystem::path file = p.LeagueFile(kReportFileName);
  WriteReportLines(file, {});
  WriteReportLines(file, StandingsReportLines(p));
  p.session.GameInProgress = "Y";
  return ReadLines(file);
}

}  // namespace bb
