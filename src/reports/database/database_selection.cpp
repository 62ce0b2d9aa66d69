/*
 * Decides which player records a fill lists. PlanSelection turns the query, the view and the
 * layout's stored bytes into one plan; SelectRecord then tests a record against it, and the
 * helpers ending in Skips answer true to leave the record out. The plan points at the view's team
 * flags, so the view must outlive it. SelectRecord can change the record it is given:
 * QualifyingGames raises an early year and FilterSkips fills in a missing batter or pitcher mark,
 * and the tests that follow rely on those values.
 */
#include "reports/database/database_selection.h"

#include <algorithm>
#include <cctype>

#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "reports/database/database_layouts.h"
#include "store/settings/text_tables.h"
#include "store/team/player_nicknames.h"

namespace bb {
namespace {

constexpr int kFreeAgents = 99;
// Lies beyond the team flags, so FlagOf answers false for it and SelectRecord has to name it
// explicitly.
constexpr int kBothLeagues = 777;

bool FlagOf(const SelectionPlan& s, int team) {
  return team >= 0 && team < kTeamFilterNumbers && (*s.teamFlags)[static_cast<std::size_t>(team)] == 1;
}

const TeamRecord* TeamOf(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 0 && static_cast<std::size_t>(team) < teams.size() ? &teams[static_cast<std::size_t>(team)] : nullptr;
}

int ReplayGamesOf(const Program& p, int team) {
  const TeamRecord* t = TeamOf(p, team);
  // A team outside the table counts 0 games; QualifyingGames raises that to 1 before anything
  // divides by it.
  return t != nullptr ? t->ReplayWins + t->ReplayLosses : 0;
}

// The team whose games a player's minimums count: team 1 for the combined entries,
// the team itself for a record kept with its team number plus 100.
int GamesTeam(int team) {
  if (team == 701 || team == 702 || team == kBothLeagues) return 1;
  // 145 counts the games of team 45, and 315 those of team 215.
  if ((team >= 101 && team <= 180) || (team >= 301 && team <= 380)) return team - 100;
  return team;
}

// A team text that names one team twice ("NYA-NYA", "NY-NY", "N-N").
bool NamesOneTeamTwice(const std::string& t) {
  // Compares the letters before and after the middle character, which is not itself checked; the
  // length alone tells how long the abbreviations are.
  if (t.size() == 7) return t.compare(0, 3, t, 4, 3) == 0;
  if (t.size() == 5) return t.compare(0, 2, t, 3, 2) == 0;
  if (t.size() == 3) return t[0] == t[2];
  return false;
}

int SeasonGames(const Program& p, int league, int year) {
  // The key is checked before the table is read. The 0 for an unknown season makes a
  // one-inning-a-game minimum pass everyone, since no innings are below 0.
  if (!EraRecordTable::Contains(league, year)) return 0;
  return p.era->EraTable(league, year).EraSeasonGames;
}

// Both splits' at-bats, walks, hit batsmen, sacrifices of the kind.
StatLine BothSplits(const PlayerRecord& x, int kind) { return CombinedLine(x.SplitBattingLines, kind); }

bool ReportTestSkips(const SelectionPlan& s, const PlayerRecord& x) {
  // The sets are numbered 1 and 2 but stored from 0. The replay pitching and catcher tests further
  // down ignore this index and look at Replay figures whichever set is listed.
  const int k = s.statSet - 1;
  const PitchingTotalsLine& pitching = x.PitchingTotals[static_cast<std::size_t>(k)];
  switch (s.test) {
    case LayoutTest::None: return false;
    case LayoutTest::BaseStealing: {
      const BattingExtraLine& e = x.BattingExtrasByKind[static_cast<std::size_t>(k)];
      return e.StolenBases + e.CaughtStealing == 0;
    }
    case LayoutTest::PlateAppearances: {
      const StatLine l = BothSplits(x, s.statSet);
      return l.AtBats + l.BasesOnBalls + l.HitByPitch + l.SacrificeHits + l.SacrificeFlies == 0;
    }
    case LayoutTest::GamesPitched: return pitching.GamesPitched == 0;
    // Needs at least one game that was not a start: 10 games with 9 starts stay, 10 with 10 go,
    // and so does a player with no games at all.
    case LayoutTest::Relief: return pitching.GamesStarted >= pitching.GamesPitched;
    case LayoutTest::Starting: return pitching.GamesStarted == 0;
    case LayoutTest::ReplayPitching: return x.PitchingTotals[kReplayKind - 1].GamesPitched == 0;
    case LayoutTest::BasesLoaded: return x.LoadedAtBats == 0;
    case LayoutTest::RispTwoOuts: return x.TwoOutRispAtBats == 0;
    case LayoutTest::Risp: return x.RispAtBats == 0;
    case LayoutTest::CatcherSb:
      return x.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 2))].GamesAtPosition == 0;
  }
  return false;
}

// The pitching minimum as the list shows it.
bool PitchingListSkips(const Program& p, const SelectionPlan& s, const PlayerRecord& x) {
  const int k = s.pitchingMinimum;
  if (k <= 0 || s.playoffPitching) return false;
  const double innings = x.PitchingTotals[static_cast<std::size_t>(s.statSet - 1)].OutsPitched / 3.0;
  // Entry 2 asks for 50 innings, entry 6 for 250. Outs were divided by 3.0, so 149 outs are 49.67
  // innings and miss the 50.
  if (k >= 2) return innings < 50.0 * (k - 1);
  if (s.statSet == 1) return innings < SeasonGames(p, 1, x.StatYear);
  const int team = x.PlayerTeamNumber;
  if (team == kFreeAgents) return false;  // no team record: free agents pass
  // Replay innings are measured against the games the team has played so far, so the bar rises as
  // the replay goes on.
  if ((team >= 1 && team <= 80) || (team >= 201 && team <= 240)) return innings < ReplayGamesOf(p, team);
  if (team == kBothLeagues) return innings < ReplayGamesOf(p, 1);
  return true;
}

bool BattingMinimumSkips(const SelectionPlan& s, const PlayerRecord& x, const PlayoffStatsRecord& playoff, int games) {
  const int m = s.battingMinimum;
  if (m <= 0) return false;
  int pa = 0;
  if (s.playoffBatting) {
    for (const StatLine& l : playoff.PlayoffBattingLines) pa += l.AtBats + l.BasesOnBalls + l.SacrificeHits + l.SacrificeFlies;
  } else {
    const StatLine l = BothSplits(x, s.statSet);
    pa = l.AtBats + l.BasesOnBalls + l.SacrificeHits + l.SacrificeFlies;
    if (s.statSet == 2) pa += x.ReachedOnInterference;
  }
  static constexpr double kPerGame[] = {1.0, 1.5, 2.0, 2.5, 3.1};
  // games must be at least 1, which QualifyingGames sees to. Over 162 games entry 5 needs 3.1 *
  // 162 = 502.2, so 502 appearances miss it and 503 pass.
  if (m <= 5) return pa / static_cast<double>(games) < kPerGame[m - 1];
  // Entry 6 asks for 100 appearances, entry 7 for 200, entry 11 for 600.
  if (m <= 11) return pa < 100 * (m - 5);
  return false;
}

bool FieldingMinimumSkips(const SelectionPlan& s, const PlayerRecord& x) {
  const int v = s.fieldingMinimum;
  if (v <= 0) return false;
  // Dividing by 7.1 keeps the seventh entry with its own position: 7 / 7.1 is below 1 and gives
  // position 1, where 7 / 7 would give 2. Entry 9 gives position 2 and 9 - 14 + 7 = 2, the 25
  // games; entry 63 gives position 9 and its seventh step, 150 games.
  const int position = static_cast<int>(v / 7.1) + 1;
  const int entry = v - 7 * position + 7;
  static constexpr int kGames[] = {1, 25, 50, 75, 100, 125, 150};
  if (position < 1 || position > 9 || entry < 1 || entry > 7) return false;
  return x.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(s.statSet, position))].GamesAtPosition <
         kGames[entry - 1];
}

bool PitchingByteSkips(const SelectionPlan& s, const PlayerRecord& x, const PlayoffStatsRecord& playoff, int games) {
  // Reads the layout's stored byte, not the list, and covers the playoff layouts that
  // PitchingListSkips lets through. In other layouts a record has to pass both tests.
  const int m = s.layoutPitchingMinimum;
  const int outs = s.playoffPitching ? playoff.PlayoffPitchingTotals.OutsPitched
                                     : x.PitchingTotals[static_cast<std::size_t>(s.statSet - 1)].OutsPitched;
  const double innings = outs / 3.0;
  if (m == 1) return innings < games;
  if (m >= 2 && m <= 5) return innings < 50.0 * (m - 1);
  return false;
}

bool HandSkips(const SelectionPlan& s, const PlayerRecord& x) {
  // Indexed by the list entry; the blank at 0 fills the place of "All" and is not compared. A
  // switch hitter matches "Switch" alone, not "Left" or "Right".
  static constexpr char kBats[] = {' ', 'L', 'R', 'S'};
  static constexpr char kThrows[] = {' ', 'L', 'R'};
  if (s.bats >= 1 && s.bats <= 3 && x.Bats != kBats[s.bats]) return true;
  if (s.throws >= 1 && s.throws <= 2 && x.Throws != kThrows[s.throws]) return true;
  return false;
}

std::string PlayerAbbreviation(const Program& p, const PlayerRecord& x) {
  const int team = x.PlayerTeamNumber;
  if (team >= 1 && team <= 80) {
    const TeamRecord* t = TeamOf(p, team);
    return t != nullptr ? Trim(t->TeamAbbreviation) : std::string();
  }
  // A free agent is found under the abbreviation kept as the original team. Other numbers give an
  // empty text, which matches no typed abbreviation.
  if (team == kFreeAgents) return x.OriginalTeam;
  return {};
}

// The filters of the window's boxes and lists.
bool FilterSkips(const Program& p, const SelectionPlan& s, PlayerRecord& x) {
  // Both bounds are inclusive, and a bound of 0 is no bound.
  if (s.firstYear != 0 && s.firstYear > x.StatYear) return true;
  if (s.lastYear != 0 && s.lastYear < x.StatYear) return true;
  if (!s.abbreviation.empty()) {
    const std::string a = UpperCase1252(Trim(PlayerAbbreviation(p, x)));
    // What was typed needs to match just the beginning: "NY" finds both "NYA" and "NYN".
    if (a.compare(0, s.abbreviation.size(), s.abbreviation) != 0 || a.size() < s.abbreviation.size()) return true;
  }
  if (!s.search.empty()) {
    // Built as last name, comma, first name with no blank between, so the typed text must have the
    // same form; "SMITH,J" finds every Smith whose first name begins with J.
    const std::string name = UpperCase1252(Trim(x.LastName) + "," + Trim(x.FirstName));
    if (name.compare(0, s.search.size(), s.search) != 0 || name.size() < s.search.size()) return true;
  }
  // A record marked for neither list counts as a batter. This must come before the two tests
  // below, or "Batters" and "Pitchers" would both leave it out.
  if (x.ListWithBatters == 0 && x.ListWithPitchers == 0) x.ListWithBatters = 1;
  if (s.batterPitcher == 0 && x.ListWithBatters != 1) return true;
  if (s.batterPitcher == 1 && x.ListWithPitchers != 1) return true;
  if (s.position >= 1 && s.position <= 9 &&
      x.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(s.statSet, s.position))].GamesAtPosition == 0)
    return true;
  if (HandSkips(s, x)) return true;
  if (BlockLine(x.SplitBattingLines, 2, s.statSet).AtBats < 0) return true;
  if (x.StatYear < 1800 || x.StatYear > 2050 || x.StatLeague < 0 || x.StatLeague > 21) return true;
  return x.ExcludedFromLists == 1;
}

int YearBound(const std::string& typed) {
  const int year = TypedNumber(typed);
  // A half-typed or empty year sets no bound: "199" reads as 199, falls outside the range and
  // becomes 0.
  return year >= 1870 && year <= 2100 ? year : 0;
}

}  // namespace

int TypedNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long v = 0;
  // Reading stops at the first character that is not a digit, so "1998x" gives 1998 and a text
  // without a leading number gives 0.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0 && v < 1000000000; ++i)
    v = 10 * v + (text[i] - '0');
  return static_cast<int>(negative ? -v : v);
}

LayoutTest LayoutTestOf(const std::string& n) {
  struct Named {
    const char* name;
    LayoutTest test;
  };
  // Names must match in full, including case, so a renamed layout gets no test of its own and
  // lists players without the figures it shows.
  static const Named kTests[] = {
      {"Base Stealing", LayoutTest::BaseStealing},
      {"Batting Averages", LayoutTest::PlateAppearances},  {"Batting at Home", LayoutTest::PlateAppearances},
      {"Batting on Home", LayoutTest::PlateAppearances},   {"Pinch Hitting", LayoutTest::PlateAppearances},
      {"Batting vs Lefty", LayoutTest::PlateAppearances},  {"Batting vs Righty", LayoutTest::PlateAppearances},
      {"Expanded Batting", LayoutTest::PlateAppearances},  {"Basic Batting", LayoutTest::PlateAppearances},
      {kClassicBattingLayout, LayoutTest::PlateAppearances}, {kCompactBattingLayout, LayoutTest::PlateAppearances},
      {"Expanded Pitching", LayoutTest::GamesPitched},     {"Basic Pitching", LayoutTest::GamesPitched},
      {kClassicPitchingLayout, LayoutTest::GamesPitched},  {kCompactPitchingLayout, LayoutTest::GamesPitched},
      {"Relief Pitching", LayoutTest::Relief},             {"Starting Pitching", LayoutTest::Starting},
      {"Pickoffs", LayoutTest::ReplayPitching},            {"Pitcher SB", LayoutTest::ReplayPitching},
      {"Pitching at Home", LayoutTest::ReplayPitching},    {"Pitching on Road", LayoutTest::ReplayPitching},
      {"Inherited Runners", LayoutTest::ReplayPitching},   {"Pitches", LayoutTest::ReplayPitching},
      {"Pitcher Run Support", LayoutTest::ReplayPitching}, {"Batting - Bases Loaded", LayoutTest::BasesLoaded},
      {"Batting - RISP - 2 Outs", LayoutTest::RispTwoOuts}, {"Batting - RISP", LayoutTest::Risp},
      {"Catcher SB", LayoutTest::CatcherSb},
  };
  for (const Named& t : kTests)
    if (n == t.name) return t.test;
  return LayoutTest::None;
}

SelectionPlan PlanSelection(const Program& p, const DatabaseView& v, const DatabaseQuery& q, int statSet) {
  SelectionPlan s;
  s.statSet = statSet;
  s.layoutName = DatabaseLayoutName(p, q.layout);
  s.test = LayoutTestOf(s.layoutName);
  s.playoffBatting = s.layoutName == "Playoff Batting";
  s.playoffPitching = s.layoutName == "Playoff Pitching";
  s.teamFlags = &v.TeamFilterFlags;
  // Either the box or the "Free Agents Only" entry, which sets flag 99, lets free agents in.
  s.freeAgentsPass = q.freeAgents || v.TeamFilterFlags[99] == 1;
  s.firstYear = YearBound(q.firstYear);
  s.lastYear = YearBound(q.lastYear);
  if (!Trim(q.search).empty()) s.search = UpperCase1252(q.search);
  s.abbreviation = UpperCase1252(Trim(q.abbreviation));
  s.batterPitcher = q.batterPitcher;
  s.position = q.position;
  s.bats = q.bats;
  s.throws = q.throws;
  s.battingMinimum = q.battingMinimum;
  s.pitchingMinimum = q.pitchingMinimum;
  // These two come from the layout's stored bytes, not the query, so a new choice has to go
  // through SetLayoutChoice before the plan is made.
  s.fieldingMinimum = LayoutChoicesOf(p, q.layout).fieldingMinimum;
  s.layoutPitchingMinimum = LayoutChoicesOf(p, q.layout).pitchingMinimum;
  const DatabaseState& d = p.reports->Database;
  if (q.comboSearch) {
    for (int r : d.PreviousFoundPlayerList) {
      if (r < 1) continue;
      // Flags are indexed by record number and grown to the highest seen: found records 5 and 12
      // give 13 places with two set. Without a combo search the vector stays empty and no record
      // counts as found before.
      if (static_cast<std::size_t>(r) >= s.previouslyFound.size()) s.previouslyFound.resize(static_cast<std::size_t>(r) + 1, 0);
      s.previouslyFound[static_cast<std::size_t>(r)] = 1;
    }
  }
  return s;
}

int QualifyingGames(const Program& p, const SelectionPlan& s, PlayerRecord& x) {
  const int team = GamesTeam(x.PlayerTeamNumber);
  int games = ReplayGamesOf(p, team);
  // Changes the record itself, before the season lookup. The year filters run later and therefore
  // see 1880 for anything earlier.
  if (x.StatYear < 1880) x.StatYear = 1880;
  if (s.statSet == 1 && x.StatLeague >= 1 && x.StatLeague <= 20 && x.StatYear > 0) games = SeasonGames(p, x.StatLeague, x.StatYear);
  // Overrides the games found above: a playoff layout measures its minimums against the team's
  // playoff games.
  if ((s.playoffBatting || s.playoffPitching) && team >= 1 && team <= 81) {
    const auto& managers = p.directory->ManagerTable;
    if (static_cast<std::size_t>(team) < managers.size())
      games = managers[static_cast<std::size_t>(team)].PlayoffWins + managers[static_cast<std::size_t>(team)].PlayoffLosses;
  }
  // Never 0, because BattingMinimumSkips divides by it.
  return std::max(games, 1);
}

bool SelectRecord(const Program& p, const SelectionPlan& s, int r, PlayerRecord& x, const PlayoffStatsRecord& playoff,
                  int& activity) {
  const int team = x.PlayerTeamNumber;
  // Set before the first return, so the caller has it for rejected records too. It is taken from
  // Real pitching outs and the combined batting line, whichever set is listed.
  activity = std::max<int>(x.PitchingTotals[kRealKind - 1].OutsPitched,
                           x.CombinedBattingLine.AtBats + x.CombinedBattingLine.BasesOnBalls);
  bool teamTest = true;
  int games = 1;
  const bool combined = r >= 0 && static_cast<std::size_t>(r) < s.previouslyFound.size() &&
                        s.previouslyFound[static_cast<std::size_t>(r)] == 1;
  // A player found by the previous search skips the team, year, name and list filters, but still
  // has to pass the layout's test and the minimums below.
  if (combined) {
    games = QualifyingGames(p, s, x);
  } else {
    if (team != kBothLeagues && !FlagOf(s, team)) teamTest = false;
    if (team == kFreeAgents && s.freeAgentsPass) teamTest = true;
    const bool teamKnown = team == kBothLeagues || team == kFreeAgents || (team >= 1 && team <= 240 && FlagOf(s, team));
    if (team <= 0 || x.StatLeague == 0 || x.StatYear == 0 || x.PlayerRecordNumber <= 0 || !teamKnown) return false;
    if ((team >= 101 && team <= 180) || team == kBothLeagues) {
      if (s.statSet == 1) return false;
      // These combined entries are listed for Replay alone, and only with at least one Replay game
      // batted or pitched.
      if (x.BattingExtrasByKind[kReplayKind - 1].GamesPlayed == 0 && x.PitchingTotals[kReplayKind - 1].GamesPitched == 0)
        return false;
    }
    if (x.BattingExtrasByKind[kRealKind - 1].StolenBases > 200) return false;
    const auto& texts = p.reports->ComboTeamsText;
    if (r >= 0 && static_cast<std::size_t>(r) < texts.size() && NamesOneTeamTwice(texts[static_cast<std::size_t>(r)]))
      return false;
    // Has to run before FilterSkips, which tests the year this call may raise.
    games = QualifyingGames(p, s, x);
    if (FilterSkips(p, s, x)) return false;
  }
  if (ReportTestSkips(s, x)) return false;
  if (PitchingListSkips(p, s, x)) return false;
  // Only a free agent can get here with teamTest false: other unflagged teams already left through
  // teamKnown.
  if (!teamTest) return false;
  if (BattingMinimumSkips(s, x, playoff, games)) return false;
  if (FieldingMinimumSkips(s, x)) return false;
  if (s.playoffPitching && playoff.PlayoffPitchingTotals.GamesPitched == 0) return false;
  if (PitchingByteSkips(s, x, playoff, games)) return false;
  // Under "Playoff Batting" a player with playoff games as a pitcher alone still stays; one with
  // neither kind goes.
  if ((s.playoffBatting || s.playoffPitching) && playoff.PlayoffBattingExtras.GamesPlayed == 0 &&
      playoff.PlayoffPitchingTotals.GamesPitched == 0)
    return false;
  return true;
}

}  // namespace bb
