/*
 * Measures a player's replay use against his real season and projects it over the team's whole
 * schedule. DisplayUsagePace sizes and captions both grids first, so a roster place out of range
 * still returns a readable frame. ShareOf then works out one SeasonShare, which Batting and
 * Pitching read while they fill column 1 of their grids and set their warnings in the same
 * UsagePace. Hiding the real figures comes last, because it wipes what those two wrote.
 */
#include "roster/player_card/usage_pace.h"

#include <cmath>

#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "roster/player_card/card_common.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

using card::LeagueTeam;

// The number marking a player combined from both leagues: his season is team 1's.
constexpr int kBothLeaguesTeam = 777;

// The defaults are neutral: f at 0 gives neither grid a projection, and s and factor at 1 leave
// the figures they divide unchanged.
struct SeasonShare {
  double f = 0;      // the share of the team's season played so far
  double s = 1;      // the league's season over his real season
  double factor = 1; // the team's season-length factor
  bool noPace = false; // his season has no length to scale by: no pitching pace
};

// A team number outside the table counts as 0 games played, so it ends in a share of 0 and not in
// a bad index.
int TeamGamesPlayed(Program& p, int team) {
  if (team < 1 || U(team) >= p.directory->TeamTable.size()) return 0;
  const TeamRecord& t = p.directory->TeamTable[U(team)];
  return t.ReplayWins + t.ReplayLosses;
}

// Entries count from 1, and the loop also stops at the table's end should ScheduledGameCount be
// larger. A game of any status but 'U' or 'N' is passed over.
int GamesStillToPlay(Program& p, int team) {
  const CalendarState& c = *p.calendar;
  int n = 0;
  for (int g = 1; g <= c.ScheduledGameCount && U(g) < c.ScheduleTable.size(); ++g) {
    const ScheduleGameRecord& game = c.ScheduleTable[U(g)];
    if (game.ScheduledGameStatus != 'U' && game.ScheduledGameStatus != 'N') continue;
    if (game.GameTeamNumbers[1] == team || game.GameTeamNumbers[2] == team) ++n;
  }
  return n;
}

// Example: 40 games played and 122 to go make a total of 162, so f is 40/162, about 0.25; against
// an era season of 154 games s is 162/154, about 1.05. Games played come from currentTeam, games
// to go from the team in the slot.
SeasonShare ShareOf(Program& p, PlayerRecord& r, int slot, int currentTeam) {
  SeasonShare share;
  const int played = TeamGamesPlayed(p, currentTeam == kBothLeaguesTeam ? 1 : currentTeam);
  int total = played + GamesStillToPlay(p, p.working->SlotTeamNumber[U(slot)]);
  // With nothing played and nothing scheduled the total would be 0 and the division below
  // undefined.
  if (total == 0) total = 1;
  share.f = (LeagueTeam(currentTeam) ? TeamGamesPlayed(p, currentTeam) : 0) / static_cast<double>(total);
  // Has to come before the era lookup, which uses StatLeague as a key.
  if (r.StatLeague == 0) r.StatLeague = 1;
  if (p.rules->LeagueRules.SeasonLength != 0) {
    const int era = EraRecordTable::Contains(r.StatLeague, r.StatYear) ? p.era->EraTable(r.StatLeague, r.StatYear).EraSeasonGames : 0;
    // A season without a length in the era table scales by 1 and gives no pace.
    share.s = era != 0 ? total / static_cast<double>(era) : 1;
    share.noPace = era == 0;
    if (share.s == 0) share.s = 1;
  }
  if (currentTeam >= 1 && U(currentTeam) < p.directory->SeasonLengthFactor.size())
    share.factor = p.directory->SeasonLengthFactor[U(currentTeam)];
  // The shown pace is divided by this factor, so zero or less falls back to 1.
  if (share.factor <= 0) share.factor = 1;
  return share;
}

void Captions(TextGrid& g, const char* header, const char* unit) {
  g.Cell(0, 0) = header;
  g.Cell(1, 0) = unit;
  g.Cell(2, 0) = std::string("Real ") + unit;
  g.Cell(3, 0) = "%";
  g.Cell(4, 0) = "On Pace For";
  g.Cell(5, 0) = "Pace%";
}

// Must run before Captions, which writes into the six rows made here.
void LayOut(TextGrid& g, int width) {
  g.Reset(6, 2);
  g.columnWidths = {static_cast<int>(LayoutWhole(width * 0.7)), static_cast<int>(LayoutWhole(width * 0.3))};
}

long long Whole(double v) { return IntFloor(v); }

int PlateAppearancesOf(const StatLine& a, const StatLine& b) {
  return a.AtBats + a.BasesOnBalls + a.HitByPitch + a.SacrificeHits + a.SacrificeFlies + b.AtBats + b.BasesOnBalls +
         b.HitByPitch + b.SacrificeHits + b.SacrificeFlies;
}

void Batting(Program& p, const PlayerRecord& r, const SeasonShare& share, UsagePace& u) {
  TextGrid& g = u.BattingUsageGrid;
  const bool plate = p.rules->LeagueRules.BattingUsageBasis == 1;
  const auto line = [&](int split, int kind) -> const StatLine& { return BlockLine(r.SplitBattingLines, split, kind); };
  const int realAb = line(1, kRealKind).AtBats + line(2, kRealKind).AtBats;
  const int replayAb = line(1, kReplayKind).AtBats + line(2, kReplayKind).AtBats;
  const int realPa = PlateAppearancesOf(line(1, kRealKind), line(2, kRealKind));
  const int replayPa = PlateAppearancesOf(line(1, kReplayKind), line(2, kReplayKind));
  const int uReal = plate ? realPa : realAb, uReplay = plate ? replayPa : replayAb;
  // With no use on either side the value column stays blank and no warning is considered.
  if (uReal <= 0 && uReplay <= 0) return;
  double real = 1, r0 = 0;
  if (!plate) {
    if (replayAb > 0) g.Cell(1, 1) = BareText(replayAb);
    if (realAb > 0) g.Cell(2, 1) = BareText(realAb);
    // At least 1, so replay use without a real season still divides: 30 at-bats against none give
    // a pct of 3000.
    real = std::max(realAb, 1);
    r0 = replayAb / real;
  } else {
    if (replayPa + r.ReachedOnInterference > 0) g.Cell(1, 1) = BareText(replayPa + r.ReachedOnInterference);
    if (realPa > 0) g.Cell(2, 1) = BareText(realPa);
    real = std::max(realPa, 1);
    r0 = replayPa / real;
  }
  const long long pct = IntFloor(100 * r0 + .5);
  if (pct > 0) g.Cell(3, 1) = MaskText(static_cast<double>(pct), "##0") + "%";
  // Until a projection replaces it, the pace is simply the percent used so far.
  double pace = static_cast<double>(pct);
  // Example with at-bats: 150 against a real 400 at f 0.25 give pct 38 (37.5 rounded up), a
  // projection of 600 and a pace of 150, enough for the on-pace warning.
  if (share.f > 0 && (plate ? replayPa : replayAb) > 0) {
    const double projected = plate ? (replayPa + r.ReachedOnInterference) / share.f : replayAb / share.f;
    g.Cell(4, 1) = BareText(Whole(projected));
    pace = 100 * projected / real;
    g.Cell(5, 1) = plate ? MaskText(pace / share.factor, "##0") + "%" : MaskText(pace, "###") + "%";
  }
  const PitchingTotalsLine& realPitching = r.PitchingTotals[kRealKind - 1];
  // Anyone with four or more real games pitched gets no batting warning, nor does a player with 10
  // or fewer combined at-bats.
  if (realPitching.GamesPitched < 4 && r.CombinedBattingLine.AtBats > 10) {
    if (pace > 100 && pct > 20) u.BattingUsageWarningLabel = {"On Pace To Exceed Real Life!", true};
    // Tested second so that a total already passed replaces the on-pace text.
    if (pct > 100) u.BattingUsageWarningLabel = {"Exceed Real Life Total!", true};
  }
}

void Pitching(Program& p, const PlayerRecord& r, const SeasonShare& share, UsagePace& u) {
  TextGrid& g = u.PitchingUsageGrid;
  const bool faced = p.rules->LeagueRules.PitchingUsageBasis == 1;
  const PitchingTotalsLine& realT = r.PitchingTotals[kRealKind - 1];
  const PitchingTotalsLine& replayT = r.PitchingTotals[kReplayKind - 1];
  // Innings are whole ones here: 200 outs count as 66.
  const auto use = [&](const PitchingTotalsLine& t) { return faced ? t.BattersFaced : static_cast<int>(IntFloor(t.OutsPitched / 3.0)); };
  const int uReal = use(realT), uReplay = use(replayT);
  double pace = 0;
  long long pct = 0;
  if (uReal > 0 || uReplay > 0) {
    if (uReplay > 0) g.Cell(1, 1) = BareText(uReplay);
    if (uReal > 0) g.Cell(2, 1) = BareText(uReal);
    const double real = std::max(uReal, 1) / share.s;
    pct = IntFloor(100 * uReplay / real);
    if (pct > 0) g.Cell(3, 1) = MaskText(static_cast<double>(pct) / share.s, "##0") + "%";
    if (uReplay > 0 && share.f > 0 && !share.noPace) {
      const double projected = uReplay / share.f;
      g.Cell(4, 1) = BareText(Whole(projected));
      pace = 100 * projected / real;
      g.Cell(5, 1) = MaskText(pace / share.s / share.factor, "##0") + "%";
    }
  }
  if (realT.OutsPitched > 2) {
    if (pace > 100 && pct > 20) u.PitchingUsageWarningLabel = {"On Pace To Exceed Real Life!", true};
    // Compares outs and not whole innings: 200 against 199 is past the real total although both
    // show as 66.
    const bool past = faced ? replayT.BattersFaced > realT.BattersFaced : replayT.OutsPitched > realT.OutsPitched;
    if (past) u.PitchingUsageWarningLabel = {"Exceeded Real Life Total!", true};
  }
}

}  // namespace

UsagePace DisplayUsagePace(Program& p, int slot, int rosterIndex, int currentTeam, int gridWidth) {
  UsagePace u;
  LayOut(u.BattingUsageGrid, gridWidth);
  LayOut(u.PitchingUsageGrid, gridWidth);
  const bool plate = p.rules->LeagueRules.BattingUsageBasis == 1;
  const bool faced = p.rules->LeagueRules.PitchingUsageBasis == 1;
  Captions(u.BattingUsageGrid, "Batting", plate ? "PA" : "AB");
  Captions(u.PitchingUsageGrid, "Pitching", faced ? "BF" : "IP");
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return u;
  PlayerRecord& r = p.working->PlayerTable[U(slot)][U(rosterIndex)];
  // The text turns red once InjuredUntilMonth is 99 or more.
  if (r.ConsecutiveDaysPlayed != 0) {
    u.UsageConsecutiveLabel = {std::to_string(r.ConsecutiveDaysPlayed) + " consecutive day(s) played", true,
                               r.InjuredUntilMonth < 99 ? kCardBlack : kCardRed};
  }
  const SeasonShare share = ShareOf(p, r, slot, currentTeam);
  Batting(p, r, share, u);
  Pitching(p, r, share, u);
  // The captions and the consecutive-days label stay; the warnings go too, since they would give
  // away how the real total compares.
  if (card::HideRealStats(p)) {
    for (TextGrid* g : {&u.BattingUsageGrid, &u.PitchingUsageGrid})
      for (int row = 1; row <= 5; ++row) g->Cell(row, 1).clear();
    u.BattingUsageWarningLabel.visible = u.PitchingUsageWarningLabel.visible = false;
  }
  return u;
}

}  // namespace bb
