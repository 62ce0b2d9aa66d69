#include "game/resume_game.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/driver/driver_tools.h"
#include "engine/runners/runner_hold.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/control/game_setup_confirm.h"
#include "game/playoff_lines.h"
#include "game/resume/rebuild_stats.h"
#include "game/resume/resume_ports.h"
#include "game/screen/replay_list.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/park_config.h"
#include "store/gameday/fielding_positions.h"
#include "store/gameday/pitcher_form.h"
#include "store/league/game_results.h"
#include "store/league/playoffs.h"
#include "store/league/schedule.h"
#include "records/game/box_score_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


std::string City(const Program& p, int team) {
  const auto& t = p.directory->TeamTable;
  return team > 0 && U(team) < t.size() ? Trim(t[U(team)].TeamCity) : std::string();
}

// A game is posted once: its schedule entry is played, or (a game from no
// schedule) a played-game record holds its identity. A set saved before games
// carried one is known by its teams and date among the records that hold none.
bool AlreadyPosted(Program& p, const BoxScoreHeaderRecord& h) {
  const CalendarState& c = *p.calendar;
  const int number = h.ScheduleGameNumber;
  if (number > 0) {
    if (U(number) < c.ScheduleTable.size() && number <= c.ScheduledGameCount &&
        c.ScheduleTable[U(number)].ScheduledGameStatus == 'P')
      return true;
    for (int n = 1; n <= c.GameResultCount && U(n) < c.GameResultTable.size(); ++n)
      if (c.GameResultTable[U(n)].ResultExtensionMarker == kResultExtensionMarkerValue &&
          c.GameResultTable[U(n)].ScheduleIndexOfGame == number)
        return true;
    return false;
  }
  const std::uint64_t id = h.GameIdentity.Value();
  for (int n = 1; n <= c.GameResultCount && U(n) < c.GameResultTable.size(); ++n) {
    const GameResultRecord& r = c.GameResultTable[U(n)];
    if (r.ScheduleIndexOfGame > 0) continue;
    if (id != 0) {
      if (r.GameIdentity.Value() == id) return true;
      continue;
    }
    if (r.GameIdentity.Value() == 0 && r.GameTeamNumbers[1] == h.TeamNumber[0] &&
        r.GameTeamNumbers[2] == h.TeamNumber[1] && r.ScheduledMonth == h.GameMonth && r.ScheduledDay == h.GameDay)
      return true;
  }
  return false;
}

void RefuseCompletedGame(Program& p, const BoxScoreHeaderRecord& h) {
  const std::string text = "Game Already Completed:  " + TableText(p.settings->tables.MonthFullNames, h.GameMonth) +
                           " " + std::to_string(h.GameDay) + ", " + City(p, h.TeamNumber[0]) + " @ " +
                           City(p, h.TeamNumber[1]);
  p.Prompt().Message(text, "Game Already Completed!", PromptButtons::Ok, PromptIcon::Critical);
  p.session.GameInProgress = "N";
}

void RestorePlayoff(Program& p, const BoxScoreHeaderRecord& h) {
  GameState& g = *p.game;
  g.PlayoffGameFlag = "N";
  g.GamePlayoffSeries = 0;
  if (Trim(h.PlayoffFlag) != "Y") return;
  LoadPlayoffs(p);
  CalendarState& c = *p.calendar;
  g.PlayoffGameFlag = "Y";
  g.GamePlayoffSeries = h.PlayoffSeriesNumber;
  g.GamePlayoffRound = h.PlayoffRound != 0 ? h.PlayoffRound : PlayoffRoundOfSeries(h.PlayoffSeriesNumber);
  // The series is read from the bracket the game was saved in (the one in use
  // when it is resumed may be another).
  if (h.PlayoffNumberMarker == kBoxMarker && h.SavedPlayoffNumber >= 1 && h.SavedPlayoffNumber <= 5)
    c.PlayoffNumber = h.SavedPlayoffNumber;
  if (c.PlayoffNumber <= 0 || c.PlayoffNumber > 5) c.PlayoffNumber = 1;
  const PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
  const int series = std::clamp<int>(h.PlayoffSeriesNumber, 0, 15);
  g.ScheduleMonth = r.NextGameMonth[U(series)];
  g.ScheduleDay = r.NextGameDay[U(series)];
}

// The fielding side's calls for the next pitch as the set keeps them; a set written
// before it kept them gets those a plate appearance starts with (the runner on
// first held unless a runner stands on second).
void RestoreDefenceCalls(GameState& g, const BoxScoreHeaderRecord& h) {
  const auto orNormal = [](const std::string& text) { return text.empty() ? std::string("NORMAL") : text; };
  const bool kept = h.DefenceCallsMarker == kBoxMarker;
  g.InfieldDefense = kept ? orNormal(Trim(h.SavedInfieldDefense)) : std::string("NORMAL");
  g.OutfieldDefense = kept ? orNormal(Trim(h.SavedOutfieldDefense)) : std::string("NORMAL");
  const std::string hold = kept ? Trim(h.SavedHoldRunner) : std::string();
  if (hold == "H") g.HoldRunnerState = RunnerHold::Holding;
  else if (hold == "B") g.HoldRunnerState = RunnerHold::Behind;
  else g.HoldRunnerState = h.SavedRunners[1] != 0 ? RunnerHold::Behind : RunnerHold::Holding;
}

// The hit-batsman notes, which the set keeps in one list, the pitching side's first
// then the other's; each names the pitcher's club last, which tells where the second
// side's begin (clubs of the same abbreviation keep them all with the first).
void RestoreHitBatsmanNotes(Program& p, const BoxScoreSet& s) {
  GameState& g = *p.game;
  const BoxTextRecord& t = s.BoxTextTable;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  std::array<std::string, 3> mark;
  for (int side = 1; side <= 2; ++side) {
    const int team = h.TeamNumber[BoxSide(side)];
    const auto& teams = p.directory->TeamTable;
    if (team > 0 && U(team) < teams.size()) mark[U(side)] = "(" + Trim(teams[U(team)].TeamAbbreviation) + ")";
  }
  const auto endsWith = [](const std::string& text, const std::string& end) {
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  for (int side = 1; side <= 2; ++side) g.BoxNotes.HitByPitchNotes[U(side)].clear();
  int side = 1;
  for (int n = 0; n < std::min<int>(t.HbpNoteCount, static_cast<int>(t.HbpNotes.size())); ++n) {
    const std::string note = TrimRight(t.HbpNotes[U(n)]);
    if (side == 1 && mark[1] != mark[2] && !endsWith(note, mark[1]) && endsWith(note, mark[2])) side = 2;
    g.BoxNotes.HitByPitchNotes[U(side)].push_back(note);
  }
}

void RestoreSituation(Program& p, const BoxScoreSet& s) {
  GameState& g = *p.game;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  const BoxTextRecord& t = s.BoxTextTable;
  g.Outs = h.SavedOuts;
  g.BattingSide = h.SavedBattingSide;
  g.FieldingSide = h.SavedFieldingSide;
  g.WinningPitcher = h.WinningPitcherSlot;
  g.LosingPitcher = h.LosingPitcherSlot;
  g.SavePitcher = h.SavePitcherSlot;
  g.DhInUse = Flag::FromText(Trim(h.SavedDhInUse));
  if (h.SavedParkNumber > 0) p.catalog->ParkNumber = h.SavedParkNumber;
  g.CurrentScheduleGame = h.ScheduleGameNumber;
  // A set saved before games carried an identity has none to give back.
  g.GameId = h.GameIdentity.Value();
  p.session.GameKind = Trim(h.SavedGameKind).empty() ? "L" : Trim(h.SavedGameKind);
  g.pitchModel.GameSeasonYear = h.GameYear;
  g.Weather.Temperature = h.SavedTemperature;
  g.Weather.WindSpeed = h.SavedWindSpeed;
  g.Weather.Precipitation = Trim(h.SavedPrecipitation);
  g.Weather.WindDirection = Trim(h.SavedWindDirection);
  g.Balls = h.SavedBalls;
  g.Strikes = h.SavedStrikes;
  RestoreDefenceCalls(g, h);
  g.LeadingSide = g.TrailingSide = 0;
  for (int base = 1; base <= 3; ++base) g.Runners.RunnerOnBase(base) = h.SavedRunners[U(base - 1)];
  // The runners' charges and misplayed bases go back with them: the earned-run and
  // pitcher-of-record decisions of their runs read them.
  for (int base = 1; base <= 4; ++base) g.Runners.slot[U(base)].RunnerMisplayBases = t.SavedRunnerMisplayBases[U(base - 1)];
  // Of the runners already past the plate a saved game keeps only the misplayed
  // bases; they come back as entries with no runner, which the earned-run reviews
  // pass over but the next save writes again as they were.
  g.Runners.RunnersPastPlate.clear();
  const int saved = static_cast<int>(t.SavedRunnerMisplayBases.size());
  int last = 0;
  for (int s = kFirstPastPlateSlot; s <= saved; ++s) {
    if (t.SavedRunnerMisplayBases[U(s - 1)] != 0) last = s;
  }
  for (int s = kFirstPastPlateSlot; s <= last; ++s) {
    PastPlateRunner r;
    r.values.RunnerMisplayBases = t.SavedRunnerMisplayBases[U(s - 1)];
    g.Runners.RunnersPastPlate.push_back(r);
  }
  if (t.RunnerTablesMarker == kBoxMarker) {
    for (int base = 1; base <= 3; ++base) {
      g.Runners.slot[U(base)].RunnerPitcherOfRecord = t.SavedRunnerPitcher[U(base - 1)];
      g.Runners.slot[U(base)].RunnerEarnedPitcher = t.SavedRunnerEarnedPitcher[U(base - 1)];
    }
  }
  RestoreHitBatsmanNotes(p, s);
  for (int side = 1; side <= 2; ++side) {
    const auto sd = BoxSide(side);
    g.SideManagerKind[U(side)] = Flag::FromText(Trim(t.SavedManagerKind[sd]));
    auto& homers = g.BoxNotes.HomeRunNotes[U(side)];
    homers.clear();
    for (int n = 1; n <= std::min<int>(t.SavedHomeRunNoteCount[sd], 10); ++n)
      homers.push_back(TrimRight(t.HomeRunNotes[BoxNSide(n, side)]));
    g.SideUsesDh[U(side)] = Flag::FromText(Trim(h.SavedSideUsesDh[sd]));
    g.CurrentBattingPlace[U(side)] = h.SavedBattingPlace[sd];
    for (int place = 1; place <= 9; ++place)
      g.BattingSlotPlayerCount[U(side)][U(place)] = h.SavedSlotPlayerCount[U((side - 1) * 9 + place - 1)];
    g.SideDoublePlays[U(side)] = h.SideDoublePlays[U(side)];
    g.hitGame.TriplePlaysBySide[U(side)] = h.SideTriplePlays[U(side)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto i = BoxSidePlayer(side, k);
      g.OutOfGameFlag[U(side)][U(k)] = h.SavedOutOfGame[i];
      g.GamePitchCount[U(side)][U(k)] = h.SavedPitchCount[i];
      p.working->EstimatedPitchCount[U(side)][U(k)] = h.SavedEstimatedPitchCount[i];
      g.WarmUpStarts[U(side)][U(k)] = h.SavedBullpenWarmUps[i];
      g.BullpenWarmState[U(side)][U(k)] = h.SavedBullpenWarmState[i];
      g.BullpenWarmCount[U(side)][U(k)] = h.SavedBullpenWarmCount[i];
    }
    for (int place = 1; place <= 10; ++place) {
      g.PlayerAtPosition[U(side)][U(place)] = h.SavedFieldAssignments[BoxSidePlace(side, place)];
      g.BattingOrderPosition[U(side)][U(place)] = h.SavedLineupPositions[BoxSidePlace(side, place)];
      g.BattingOrder[U(side)][U(place)] = h.SavedLineupOrder[BoxSidePlace(side, place)];
    }
    const int used = g.PitchersUsedCount[U(side)];
    for (int n = 1; n <= std::min(used, 15); ++n) {
      const int k = g.PitchersUsedList[U(side)][U(n)];
      if (k >= 1 && k <= kRosterPlaces) g.PitcherBallCount[U(side)][U(k)] = h.PitcherBallsThrown[U((side - 1) * 15 + n - 1)];
    }
  }
  if (g.RunsBySide[1] != g.RunsBySide[2]) {
    g.LeadingSide = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
    g.TrailingSide = 3 - g.LeadingSide;
  }
}

void CheckOrderCycles(Program& p) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    const int team = p.working->SlotTeamNumber[U(side)];
    int appearances = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
      if (r.PlayerTeamNumber != team) continue;
      for (int split = 1; split <= 2; ++split) {
        const StatLine& b = BlockLine(r.SplitBattingLines, split, kGameKind);
        appearances += b.AtBats + b.BasesOnBalls + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies;
      }
    }
    g.BattingOrderCycle[U(side)] = CheckedOrderCycle(g.BattingOrderCycle[U(side)], g.CurrentBattingPlace[U(side)], appearances);
  }
}

// What a game's start works out for the players who take the field, worked out again
// for the teams the resume read afresh: each player's fielding figures at his
// positions, and the pitchers' places in the batting orders; and the bases the
// restored runners stand on, which the screen reads before the next play does.
void RestoreDerivedFigures(Program& p) {
  GameState& g = *p.game;
  RebuildBasesOccupied(g);
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) RateFieldingPositions(p, side, k);
    int found = 10;
    for (int place = 1; place <= 9; ++place)
      if (g.BattingOrderPosition[U(side)][U(place)] == 1) found = place;
    g.PitcherBattingSlot[U(side)] = found;
  }
}

}  // namespace

int CheckedOrderCycle(int cycle, int place, int plateAppearances) {
  if ((cycle - 1) * 9 + (place - 1) == plateAppearances) return cycle;
  return static_cast<int>(std::floor(plateAppearances / 9.0 + 0.9));
}

bool ResumeSavedGame(Program& p, bool undoReload) {
  GameState& g = *p.game;
  g.BoxFormatYear = kBoxFormatYear;
  g.GameRestoreInProgress = "Y";
  p.session.GameInProgress = "Y";
  // The session's start marks the teams in the slots before the set names the
  // game's own; those marks are put back as they were.
  const auto loadedForPlay = p.working->TeamLoadedForPlay;
  InitGameSession(p);
  p.working->TeamLoadedForPlay = loadedForPlay;
  g.ZoomMode = 0;
  g.GameRestoreInProgress = "Y";
  if (ReadBoxScore(p, p.session.BoxFileName, kBoxFormatYear) != BoxReadResult::Read) {
    p.session.GameInProgress = "N";
    return false;
  }
  const BoxScoreSet& s = g.BoxSet;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  if (AlreadyPosted(p, h)) {
    RefuseCompletedGame(p, h);
    return false;
  }
  RestorePlayoff(p, h);
  RestoreSituation(p, s);
  g.PlayoffGameFlag = Flag::FromText(Trim(h.PlayoffFlag) == "Y" ? "Y" : "N");
  // The resume sets the game up again: its loads of the two teams correct them as the
  // game's first set-up did (a reload of a team marked as set up for play would skip
  // the corrections and show the players as the files hold them), and mark them then.
  for (int side = 1; side <= 2; ++side) {
    const int team = h.TeamNumber[BoxSide(side)];
    if (team >= 1 && U(team) < p.working->TeamLoadedForPlay.size()) p.working->TeamLoadedForPlay[U(team)] = 0;
  }
  RebuildStatsFromBox(p, RebuildKind::Resume);
  MarkSlotTeamsLoadedForPlay(p);
  for (int side = 1; side <= 2; ++side) {
    // The reload worked the pitch counts out afresh for a new game; the game's own
    // (a tiring pitcher's) come back from the set with the players out of the game.
    for (int k = 1; k <= kRosterPlaces; ++k) {
      g.OutOfGameFlag[U(side)][U(k)] = h.SavedOutOfGame[BoxSidePlayer(side, k)];
      p.working->EstimatedPitchCount[U(side)][U(k)] = h.SavedEstimatedPitchCount[BoxSidePlayer(side, k)];
    }
    RollDailyPitcherForm(p, side);
  }
  CheckOrderCycles(p);
  RestoreDerivedFigures(p);
  if (p.session.InternetHostFlag != "Y") p.session.GameUnderway = "Y";
  RefillPlayByPlayListFromFilm(p);
  if (g.PlayoffGameFlag == "Y") RestorePlayoffGameLines(p);
  g.GameRestoreInProgress = "Y";
  p.session.GameOver = "N";
  if (undoReload) return true;
  LoadSetupFile(p);
  ConfirmResumedGamePreferences(p);
  if (g.CurrentScheduleGame > 0) {
    p.session.GameInProgress = "Y";
    p.session.GameKind = "L";
    g.ScheduledGameFlag = "Y";
    LoadSchedule(p);
  }
  p.session.GameUnderway = "Y";
  ShowResumedGameScreen(p);
  // The schedule is written back as read, so that the resumed game's date stands.
  if (g.ScheduledGameFlag == "Y") SaveSchedule(p);
  return true;
}

void ConfirmResumedGamePreferences(Program& p) {
  if (p.resumeWindows && p.resumeWindows->confirmPreferences) p.resumeWindows->confirmPreferences();
}

void ShowResumedGameScreen(Program& p) {
  GameState& g = *p.game;
  CatalogState& cat = *p.catalog;
  const BoxScoreHeaderRecord& h = g.BoxSet.BoxHeaderRecord;
  if (h.SavedParkNumber > 0) cat.ParkNumber = h.SavedParkNumber;
  PrepareParkLayout(p);
  g.driver.PlayCallSide = "DEFENSE";
  FindParkConfiguration(p);
  // The park's own photo for its era, by day or by night; a missing one gives way
  // to the default park photo.
  cat.ParkPhotoKind = Trim(h.GameDayNightCode) == "N" ? 1 : 0;
  cat.ParkPhotoFile = ChooseParkPhotoFile(p, Trim(p.settings->record.Get(setting::DefaultParkPhoto)));
  p.session.GameScreenShown = 1;
  p.session.BusyFlag = 1;
  if (p.resumeWindows && p.resumeWindows->showGameScreen) p.resumeWindows->showGameScreen();
}

SavedGameResumeExtras SavedGameExtras(Program& p) {
  const BoxTextRecord& t = p.game->BoxSet.BoxTextTable;
  SavedGameResumeExtras e;
  e.RunnerChargeMarker = t.RunnerTablesMarker;
  for (std::size_t n = 0; n < 3; ++n) {
    e.RunnerPitcherOfRecord[n] = t.SavedRunnerPitcher[n];
    e.RunnerEarnedPitcher[n] = t.SavedRunnerEarnedPitcher[n];
  }
  e.StartersMarker = t.StartingPlayersMarker;
  e.Starters = t.StartingPlayers;
  e.FilmPageCount = t.SavedFilmPageNumber;
  return e;
}

}  // namespace bb
