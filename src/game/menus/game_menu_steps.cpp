#include "game/menus/game_menu_steps.h"

#include <filesystem>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "game/control/game_setup_confirm.h"
#include "game/game_preferences.h"
#include "game/text/league_report_texts.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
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

namespace {

// The copy and the game state side by side: `Move` runs on each pair of the copy's
// field and the game's, so saving and restoring name the same fields once.
template <typename GameT, typename PlayersT, typename Move>
void EachCopiedField(GameT& g, PlayersT& players, RosterCancelCopy& c, std::size_t s, Move move) {
  move(c.PitcherBattingSlot, g.PitcherBattingSlot[s]);
  move(c.PitchersUsedCount, g.PitchersUsedCount[s]);
  move(c.DhBattingSlot, g.DhBattingSlot[s]);
  for (std::size_t i = 1; i <= 10; ++i) {
    move(c.BattingOrder[i], g.BattingOrder[s][i]);
    move(c.BattingOrderPosition[i], g.BattingOrderPosition[s][i]);
    move(c.PlayerAtPosition[i], g.PlayerAtPosition[s][i]);
    move(c.BattingSlotPlayerCount[i], g.BattingSlotPlayerCount[s][i]);
  }
  for (std::size_t base = 1; base <= 3; ++base) {
    move(c.RunnerOnBase[base], g.Runners.slot[base].RunnerOnBase);
    move(c.StealSuccessChance[base], g.StealSuccessChance[base]);
  }
  for (std::size_t i = 1; i <= RosterCancelCopy::kEntries; ++i) {
    move(c.LineupSpotCode[i], g.LineupSpotCode[s][i]);
    move(c.SubstitutionMark[i], g.SubstitutionMark[s][i]);
    move(c.PitchersUsed[i], g.PitchersUsedList[s][i]);
    move(c.BullpenWarmState[i], g.BullpenWarmState[s][i]);
    move(c.BullpenWarmCount[i], g.BullpenWarmCount[s][i]);
    move(c.PitcherBallCount[i], g.PitcherBallCount[s][i]);
    auto& r = players[i];
    move(c.GamesPlayed[i], r.BattingExtrasByKind[kGameKind - 1].GamesPlayed);
    move(c.GamesPitched[i], r.PitchingTotals[kGameKind - 1].GamesPitched);
    move(c.GamesAtPitcher[i], r.FieldingByPosition[FieldingIndex(kGameKind, 1)].GamesAtPosition);
  }
  move(c.ColdRelieverPenalty, g.ColdRelieverPenalty[s]);
  for (std::size_t k = 0; k < c.RecentPitchSpeeds.size(); ++k) move(c.RecentPitchSpeeds[k], g.RecentPitchSpeeds[k][s]);
  move(c.TwoStrikePinchHitFlag, g.pitchEvents.TwoStrikePinchHitFlag);
  move(c.ReplacedBatterIndex, g.pitchEvents.ReplacedBatterIndex);
  move(c.PinchHitterSent, g.substitutions.PinchHitterSent);
  move(c.PitcherInjuryExemption, g.substitutions.PitcherInjuryExemption);
  move(c.MoundVisitCount, g.substitutions.MoundVisitCount);
  move(c.LineupChangeCode, g.substitutions.LineupChangeCode);
  move(c.PitcherBackOnMound, g.PitcherBackOnMound);
  move(c.PitcherIndex, g.PitcherIndex);
  move(c.PlayLineCount, g.PlayLineCount);
}

template <typename To, typename From>
void Assign(To& to, const From& from) {
  to = static_cast<To>(from);
}

}  // namespace

RosterCancelCopy SaveLineupInfoSoWeCanCancelFromRoster(const Program& p, int side) {
  RosterCancelCopy c;
  if (side < 1 || side > 2) return c;
  const GameState& g = *p.game;
  const std::size_t s = U(side);
  c.held = true;
  c.side = side;
  c.SideUsesDh = g.SideUsesDh[s].Text();
  EachCopiedField(g, p.working->PlayerTable[s], c, s, [](auto& kept, const auto& now) { Assign(kept, now); });
  c.PlayLogCount = g.PlayLogCount;
  return c;
}

void RestoreLineupInfoFromRoster(Program& p, const RosterCancelCopy& copy) {
  if (!copy.held || copy.side < 1 || copy.side > 2) return;
  GameState& g = *p.game;
  const std::size_t s = U(copy.side);
  RosterCancelCopy c = copy;
  g.SideUsesDh[s] = Flag(c.SideUsesDh.c_str());
  EachCopiedField(g, p.working->PlayerTable[s], c, s, [](const auto& kept, auto& now) { Assign(now, kept); });
  if (p.session.GameUnderway == "Y") g.PlayLogCount = c.PlayLogCount;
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
  return ReadLines(file);
}

}  // namespace bb
