/*
 * Puts a chosen team into one side's slot of the working set and returns a TeamChoice that tells
 * the window what to show. ChooseExhibitionTeam sets the slot's team number, makes the chosen
 * folder the active league folder for the length of the load, then hands over to
 * ApplyLoadedTeamChoice, which either refuses the team or sets its caption, colours and park and
 * calls FillTeamRosterPanel. Those last two find their team through the slot's number and player
 * table, so the slot must be loaded before they run.
 */
#include "game/start/team_choice.h"

#include <algorithm>
#include <vector>

#include "engine/session/game_state.h"
#include "game/screen/panel_tools.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "store/team/team_load.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


constexpr const char* kHeading = "Ave HR Rbi                W  L   ERA";
// Colours keep red in the lowest byte, then green, then blue: 0x0000FF is pure red, and 0xC0FFFF
// is full red and green with a little less blue.
constexpr std::int32_t kRed = 0x0000FF, kWhite = 0xFFFFFF, kLightYellow = 0xC0FFFF;

// One player with a batting or pitching game in the playoff table is enough. Roster places with
// another team number are passed over, so their games do not count against this team.
bool HasPlayoffGames(Program& p, int side, int team) {
  const WorkingSet& w = *p.working;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    if (w.PlayerTable[U(side)][U(i)].PlayerTeamNumber != team) continue;
    const PlayoffStatsRecord& r = w.PlayerPlayoffTable[U(side)][U(i)];
    if (r.PlayoffBattingExtras.GamesPlayed > 0 || r.PlayoffPitchingTotals.GamesPitched > 0) return true;
  }
  return false;
}

// Earned runs per 27 outs, which is nine innings: 10 earned runs over 90 outs give 3.00. With no
// outs the result is 0.00 and nothing is divided.
std::string EraText(const PitchingTotalsLine& t) {
  return FormatNumber(t.OutsPitched > 0 ? 27.0 * t.EarnedRuns / t.OutsPitched : 0.0, "##0.00");
}

}  // namespace

void FillTeamRosterPanel(Program& p, int side, TeamChoice& choice) {
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[U(side)];
  const auto& roster = w.PlayerTable[U(side)];
  // Figures come from the replay season when the league hides the real one; the
  // choice and order of players always follow the real games.
  const int kind = screen::HideRealStats(p) ? 2 : 1;
  choice.left = {"", "", std::string(20, ' ') + kHeading};
  static const char* const kAbbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  // A player is listed once: a season whose fielding is kept as outfield games alone
  // credits each outfielder at all three outfield places, and the next outfielder
  // takes the next place.
  std::vector<int> listed;
  // Each of the eight positions adds a line, even when no player is found for it; that line then
  // holds the abbreviation alone and the lines below keep their places.
  for (int position = 2; position <= 9; ++position) {
    int best = 0, bestGames = 0;
    for (int i = 1; i <= kRosterPlaces; ++i) {
      const PlayerRecord& r = roster[U(i)];
      if (r.PlayerTeamNumber != team) continue;
      if (std::find(listed.begin(), listed.end(), i) != listed.end()) continue;
      const int games = r.FieldingByPosition[U(FieldingIndex(1, position))].GamesAtPosition;
      // Starting from 0 with a strict comparison leaves out players without a game here and gives
      // a tie to the lower roster place.
      if (games > bestGames) {
        best = i;
        bestGames = games;
      }
    }
    std::string line = screen::RightN(kAbbreviations[position], 2) + " ";
    if (best > 0) listed.push_back(best);
    if (best > 0) {
      const PlayerRecord& r = roster[U(best)];
      const StatLine s = screen::SumLines(r.SplitBattingLines, kind);
      const double average = s.AtBats > 0 ? static_cast<double>(s.BaseHits) / s.AtBats : 0;
      line += screen::LeftN(r.ShortName, 13) + screen::RightN(screen::AverageText(average), 5) + screen::RightN(screen::Num(s.HomeRuns), 3) +
              screen::RightN(screen::Num(s.RunsBattedIn), 4) + " ";
    }
    choice.left.push_back(line);
  }
  auto pitcherLine = [&](const PlayerRecord& r) {
    const PitchingTotalsLine& t = r.PitchingTotals[U(kind - 1)];
    return screen::LeftN(r.ShortName, 13) + screen::RightN(screen::Num(t.Wins), 2) + " " +
           screen::RightN(screen::Num(t.Losses), 2) + "  " + EraText(t);
  };
  choice.right.clear();
  int starters = 0;
  // Counting down from 100 lists pitchers by real starts, most first and ties in roster order,
  // without a sort. It stops at five pitchers or after a count of 1, so a pitcher with no starts
  // is not listed.
  for (int count = 100; count >= 1 && starters < 5; --count) {
    for (int i = 1; i <= kRosterPlaces && starters < 5; ++i) {
      const PlayerRecord& r = roster[U(i)];
      if (r.PlayerTeamNumber == team && r.PitchingTotals[0].GamesStarted == count) {
        choice.right.push_back(pitcherLine(r));
        ++starters;
      }
    }
  }
  int relievers = 0;
  // The same countdown on relief games, which are games pitched less starts: 40 games with 10
  // starts count as 30.
  for (int count = 120; count >= 1 && relievers < 3; --count) {
    for (int i = 1; i <= kRosterPlaces && relievers < 3; ++i) {
      const PlayerRecord& r = roster[U(i)];
      const PitchingTotalsLine& t = r.PitchingTotals[0];
      if (r.PlayerTeamNumber == team && t.GamesPitched - t.GamesStarted == count) {
        choice.right.push_back(pitcherLine(r));
        ++relievers;
      }
    }
  }
}

TeamChoice ChooseExhibitionTeam(Program& p, int side, int team, const std::filesystem::path& folder) {
  TeamChoice choice;
  WorkingSet& w = *p.working;
  GameState& g = *p.game;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  w.TeamSlot = side;
  w.SlotTeamNumber[U(side)] = team;
  if (team == 0) {
    choice.ignored = true;
    return choice;
  }
  w.CurrentTeam = team;
  const std::filesystem::path active = p.folders.ActiveLeagueFolder;
  p.settings->ChosenLeagueFolder = active.string();
  p.folders.ActiveLeagueFolder = folder;
  LoadTeamSequence(p);
  // The folder is put back before the choice is applied, so the chosen folder is active for the
  // load alone.
  p.folders.ActiveLeagueFolder = active;
  return ApplyLoadedTeamChoice(p, side);
}

TeamChoice ApplyLoadedTeamChoice(Program& p, int side) {
  TeamChoice choice;
  WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[U(side)];
  if (p.session.GameKind != "E" && HasPlayoffGames(p, side, team)) {
    const TeamRecord& t = screen::TeamRecordOf(p, side);
    choice.refused = true;
    choice.message = t.TeamCity + " has already played a playoff game!";
    w.SlotTeamNumber[U(side)] = 0;
    choice.caption = side == 1 ? "Visiting Team" : "Home Team";
    choice.captionFore = kWhite;
    choice.captionBack = kRed;
    choice.panelBack = kLightYellow;
    return choice;
  }
  const TeamRecord& t = screen::TeamRecordOf(p, side);
  choice.caption = Trim(std::to_string(t.TeamSeasonYear)) + " " + Trim(t.TeamCity);
  choice.captionFore = side == 1 ? t.RoadForeColor : t.HomeForeColor;
  choice.captionBack = side == 1 ? t.RoadBackColor : t.HomeBackColor;
  // The panel takes the caption's two colours the other way round.
  choice.panelBack = choice.captionFore;
  choice.panelFore = choice.captionBack;
  choice.thirdColor = screen::ManagerRecordOf(p, side).ThirdColor;
  if (side == 2) {
    SetGameParkNumber(p, t.TeamHomeParkNumber);
    const auto& sort = p.catalog->BallparkSortIndex;
    for (int position = 0; position <= 700 && U(position) < sort.size(); ++position) {
      // Position 12 in the sort index is row 11 of the park list.
      if (sort[U(position)] == t.TeamHomeParkNumber) choice.parkListIndex = position - 1;
    }
  }
  FillTeamRosterPanel(p, side, choice);
  return choice;
}

}  // namespace bb
