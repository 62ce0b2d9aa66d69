/*
 * Suggests the free agent a computer-run team should draft. ComputerSuggestPlayer loads the team
 * into slot 1, ScanTeam adds up what its roster offers, WorkOutNeeds turns that into a need for
 * each role and position, and the free agents are then scored as value times need. Random draws
 * blur many of the thresholds, so equal rosters can lead to different picks, and adding or
 * reordering a draw shifts the ones after it. The draft pool's player values and primary positions
 * must be ready beforehand.
 */
#include "roster/draft/computer_draft.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/ratings/rating_frame.h"
#include "roster/draft/draft_eligibility.h"
#include "roster/draft/free_agent_pool.h"
#include "store/team/team_io.h"

namespace bb {

// Reads lines of the form "First Last | 1920"; blank lines and lines starting with '#' are passed
// over. A line without a bar, a name or a season of one to four digits is dropped without a
// message.
std::vector<DraftRightFielder> ReadDraftRightFielders(const std::string& text) {
  std::vector<DraftRightFielder> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::size_t bar = t.find('|');
    if (bar == std::string::npos) continue;
    DraftRightFielder row;
    row.FullName = Trim(t.substr(0, bar));
    const std::string season = Trim(t.substr(bar + 1));
    if (row.FullName.empty() || season.empty() ||
        !std::all_of(season.begin(), season.end(), [](char c) { return c >= '0' && c <= '9'; }) || season.size() > 4)
      continue;
    // stoi cannot throw here, because the test above let through one to four digits and nothing
    // else.
    row.Season = std::stoi(season);
    rows.push_back(row);
  }
  return rows;
}

namespace {

struct Draws {
  Program& p;
  int Int(int n) { return RandomInt(p, n); }
  double Rnd() { return UniformDraw(p); }
};

// The name must match exactly after trimming, and the player's season must be later than the
// listed one: a row with 1920 applies from 1921 on.
bool RightFielder(const std::vector<DraftRightFielder>& table, const PlayerRecord& r) {
  if (table.empty()) return false;
  const std::string name = Trim(r.FirstName) + " " + Trim(r.LastName);
  return std::any_of(table.begin(), table.end(),
                     [&](const DraftRightFielder& f) { return f.FullName == name && r.StatYear > f.Season; });
}

// Rounded to two decimals: 47 earned runs in 400 outs (133.33 innings) are 3.1725, so 3.17.
// Without outs the result is 0, which callers must not divide by.
double RoundedEra(const PitchingTotalsLine& t) {
  if (t.OutsPitched <= 0) return 0;
  return std::round(t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0) * 100) / 100;
}

// The position 2..9 with the most real games, a later one only with strictly more.
int BatterPosition(const PlayerRecord& r) {
  int best = 0, games = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    const int g = RealGamesAt(r, pos);
    if (g > games) best = pos, games = g;
  }
  // 0 means no real games at positions 2 to 9; ScanTeam then draws a position for him.
  return best;
}

// A runs-created estimate: times on base multiplied by bases advanced, divided by the chances to
// bat. The divisor is at least 1, so a player who never batted gets 0 instead of a division by
// zero.
double TeamBatterValue(const PlayerRecord& r) {
  const StatLine s = AgentBatting(r);
  const BattingExtraLine& e = AgentExtras(r);
  double v = (s.BaseHits + s.BasesOnBalls + s.HitByPitch - e.CaughtStealing - e.GroundedIntoDoublePlays) *
             (s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns + 0.26 * (s.BasesOnBalls + s.HitByPitch) +
              0.52 * (s.SacrificeHits + s.SacrificeFlies + e.StolenBases)) /
             std::max(1, s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies);
  // Age 28 is neutral, since 28 + 50 = 78. A player of 20 is raised by 78/70, about 1.11, and one
  // of 40 lowered by 78/90, about 0.87. Age 0 leaves the value as it is.
  if (r.Age != 0) v = v * 78 / (r.Age + 50);
  return v;
}

// Totals of one roster. Pitchers go into the counts and the starter and reliever values, everyone
// else into the arrays, which are indexed by fielding position.
struct TeamScan {
  int players = 0, pitchers = 0;
  double weightedStarts = 0;
  int workhorses = 0, goodStarters = 0, goodRelievers = 0;
  double starterValue = 0, relieverValue = 0, battingValue = 0;
  double positionValue[10] = {};
  int positionCount[10] = {};
};

// Reads the roster from slot 1, so LoadTeam must have put this team there first.
TeamScan ScanTeam(Program& p, Draws& d, int team, const std::vector<DraftRightFielder>& rightFielders) {
  TeamScan s;
  const int seasonYear = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamSeasonYear;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(k)];
    if (r.PlayerTeamNumber != team) continue;
    ++s.players;
    const PitchingTotalsLine& t = AgentTotals(r);
    const bool rightFielder = RightFielder(rightFielders, r);
    // More than 30 outs or more than 2 games make a pitcher. A player on the right-fielder list is
    // counted as a batter however much he pitched.
    if (!rightFielder && (t.OutsPitched > 30 || t.GamesPitched > 2)) {
      ++s.pitchers;
      const double era = RoundedEra(t);
      const double ip = t.OutsPitched / 3.0;
      // An ERA of 3.60 over 200 innings is worth 1.8 / 3.6 * 200 = 100. The floor of 1.01 keeps
      // very low ERAs from running away and covers the 0 that RoundedEra returns without outs.
      const double value = std::max(0.0, 1.8 / std::max(1.01, era) * ip);
      double starts = t.GamesStarted;
      if (seasonYear < d.Int(30) + 1910) starts /= 2;
      s.weightedStarts += starts;
      // Seasons before 1980 need more starts to count as a workhorse, a quarter start for each
      // year: a 1920 season adds 15.
      const double u = r.StatYear > 1979 ? 0 : (1980 - r.StatYear) * 0.25;
      if (t.GamesStarted >= u + d.Int(5) + 25) ++s.workhorses;
      // A reliever has more relief games than starts; a pitcher with as many of one as of the
      // other is a starter here.
      if (t.GamesStarted < t.GamesPitched - t.GamesStarted) {
        const double bar = 2.5 + d.Rnd();
        if (era < bar && ip >= 50) ++s.goodRelievers;
        s.relieverValue += value;
      } else {
        const int innings = d.Int(75) + 150;
        const double bar = 3.5 + d.Rnd();
        if (ip >= innings && era < bar) ++s.goodStarters;
        s.starterValue += value;
      }
      continue;
    }
    double value = TeamBatterValue(r);
    int pos = rightFielder ? 9 : BatterPosition(r);
    if (pos == 0) pos = d.Int(3) + 6;
    ++s.positionCount[pos];
    const double range = r.FieldingRange[static_cast<std::size_t>(pos - 1)];
    // A range of 6 leaves the value unchanged in all three formulas. The smaller constant gives
    // range more weight at shortstop: range 9 is 17/14, about 1.21, there and 21/18, about 1.17,
    // at first base.
    if (pos == 2 || pos == 4 || pos == 5) value = value * (10 + range) / 16;
    else if (pos == 6) value = value * (8 + range) / 14;
    else value = value * (12 + range) / 18;
    const int games = AgentExtras(r).GamesPlayed;
    if (games >= 151) value *= 1.3;
    else if (games >= 131) value *= 1.2;
    else if (games >= 101) value *= 1.1;
    // Comes on top of the bonus for games played, so a catcher with 151 games is raised by 1.3 *
    // 1.2 = 1.56.
    if (pos == 2) value *= 1.2;
    s.positionValue[pos] += value;
    s.battingValue += value;
  }
  return s;
}

// Weighs the need for pitching by the pitchers' share of the roster. The low bounds are tested
// upwards and the high ones downwards, so the first hit is the tightest bound and the order
// matters: 0.25 gives 2, 0.42 gives 1, 0.5 gives 0.3 and 0.8 gives 0.05. No pitchers at all is
// neutral.
double PitchingShareFactor(double s) {
  if (s == 0) return 1;
  if (s <= 0.2) return 3;
  if (s <= 0.3) return 2;
  if (s <= 0.4) return 1.5;
  if (s >= 0.85) return 0.03;
  if (s >= 0.75) return 0.05;
  if (s >= 0.65) return 0.1;
  if (s >= 0.55) return 0.2;
  if (s >= 0.45) return 0.3;
  return 1;
}

// What the team lacks and the role its pick should fill.
void WorkOutNeeds(Program& p, Draws& d, int team, const TeamScan& s, bool centuryLeague, DraftSuggestion& out) {
  const DraftPickRecord& picks = p.rules->DraftLog.Picks;
  // The priorities lie in one flat array, 240 teams for each priority, with k and team both
  // counted from 1: priority 3 of team 5 is element 484.
  auto priority = [&](int k) { return static_cast<double>(picks.GeneralManagerPriority[static_cast<std::size_t>((k - 1) * 240 + (team - 1))]); };
  // At least 1, so that an empty roster does not divide by zero in the shares below.
  const int n = std::max(1, s.players);
  const double ws = s.weightedStarts;
  // Below 6.5 weighted starts a player the weight shifts to starters. With 20 players and 100
  // starts the bar is 130, so starter begins at 2100 * 0.75 = 1575 and reliever at 2100 * 0.25 *
  // 1.3 = 682.5.
  const bool shortOfStarts = ws < 6.5 * n;
  double starter = 100.0 * (n + 1) * (shortOfStarts ? 0.75 : 0.5);
  double reliever = 100.0 * (n + 1) * (shortOfStarts ? 0.25 : 0.5) * 1.3;
  if (n < d.Int(5)) {
    starter *= d.Rnd() * d.Rnd();
    reliever *= d.Rnd();
  }
  int late = 0;
  if (n >= d.Int(5) + 23) late = 20;
  if (n >= d.Int(5) + 26) late = 40;
  if (ws > late + d.Int(10) + 162) starter *= 0.5;
  if (ws > 130 && n < d.Int(5) + 10) starter *= 0.5;
  double position = 29.0 * n;

  for (int pos = 2; pos <= 9; ++pos) {
    const double have = s.positionValue[pos];
    // The need falls as the value already there grows: an empty position gives 100, a value of 99
    // gives 1.
    double need = 100 / (have + 1);
    const int early = d.Int(5) + 10;
    if (n < early) {
      // Early in the draft a position that already has a useful player is closed, so the first
      // picks spread over the field.
      if (have > 25) need = 0;
    } else if (n < d.Int(5) + 15 && have > d.Int(25) + 50) {
      need = 0;
    }
    const int c = s.positionCount[pos];
    // The factors in this block multiply. Three players at a position give 0.5 * 0.25 = 0.125 and
    // four give 0.0625, while a roster with one catcher or none has that need raised by 3 * 10 =
    // 30.
    if (n >= d.Int(5) + 25) {
      if (c <= 1) need *= 3;
      if (c <= 2 && pos == 2) need *= 10;
      if (c >= 2) need *= 0.5;
      if (c >= 3) need *= 0.25;
      if (c >= 4) need *= 0.5;
    } else if (n >= d.Int(7) + 20) {
      if (c <= 1) need *= 1.5;
      if (c <= 1 && pos == 2) need *= 10;
      if (c >= 2) need *= 0.5;
      if (c >= 3) need *= 0.5;
    }
    out.PositionNeedTable[pos] = need;
  }

  const double share = static_cast<double>(s.pitchers) / n;
  const double v = n >= d.Int(2) + 3 ? PitchingShareFactor(share) : 1;
  if (n >= d.Int(5) + 23 && share <= 0.45) reliever *= 1.5;
  starter *= v;
  reliever *= v;

  const int gs = s.goodStarters, gr = s.goodRelievers;
  // These cuts also multiply, so a small roster with several good relievers and few good starters
  // can see its need for relief fall to almost nothing.
  if (gs <= gr && n < d.Int(5) + 5) reliever *= 0.1;
  if (gs <= gr && n < d.Int(10) + 10) reliever *= 0.1;
  if (gs <= 4 && n >= d.Int(5) + 19) reliever *= 0.1;
  if (gs <= 0.8 * gr) reliever *= 0.2;
  if (gr >= 1 && n <= d.Int(5) + 7) reliever *= 0.2;
  if (gr >= 2 && n <= d.Int(5) + 10) reliever *= 0.2;
  if (gr >= 3 && n <= d.Int(5) + 13) reliever *= 0.2;
  if (gr / (n + 0.1) >= 0.3 && n <= d.Int(5) + 20) reliever *= 0.2;
  if (gr / (n + 0.1) >= 0.2 && n <= d.Int(5) + 15) reliever *= 0.2;
  if (n >= 20 && s.pitchers >= 0.45 * n) {
    reliever *= 0.1;
    starter *= 0.1;
  }

  // Early picks lean towards the manager's priorities: 1 and 2 speak for pitching, 3 and 4 for
  // batting, then 1 for starters against 2 for relief. With 8, 0, 4 and 0, pp is 12, b 8, sp 12
  // and q 4, so starter grows by 1.5 * 3 = 4.5, reliever changes by 1.5 / 3 = 0.5 and position by
  // 2/3. The added 4 keeps a priority of 0 from making a divisor 0.
  if (n < d.Int(5) + 5 && priority(1) + priority(2) + priority(3) + priority(4) > 0) {
    const double pp = priority(1) + priority(2) + 4, b = priority(3) + priority(4) + 4;
    const double sp = priority(1) + 4, q = priority(2) + 4;
    position = position * b / pp;
    starter = starter * pp / b;
    reliever = reliever * pp / b;
    starter = starter * sp / q;
    reliever = reliever * q / sp;
  }

  // Up to here the three figures are targets for the whole roster; taking off what the team
  // already has leaves the shortfall. A surplus comes out negative and is raised to 0 below.
  starter -= s.starterValue;
  reliever -= s.relieverValue;
  position -= s.battingValue;

  if (ws >= 5 * n + 1.5 * d.Rnd() && n >= d.Int(5) + 7) starter *= 0.03;
  if (s.workhorses >= 5 && n <= 27) starter *= 0.01;
  if (centuryLeague && s.workhorses < 6 && n >= 29) starter *= 3;
  starter = std::max(starter, 0.0);
  reliever = std::max(reliever, 0.0);
  position = std::max(position, 0.0);

  // The largest shortfall sets the role, and the rules after it can overrule it, the last match
  // winning. `most` keeps the pitching figure even when the role is switched to relief, so a
  // position player still has to beat that figure.
  double most = starter;
  DraftRole role = DraftRole::Starter;
  if (reliever > starter) {
    most = reliever;
    role = DraftRole::Relief;
  }
  if (n >= d.Int(5) + 7) {
    const int wc = s.workhorses;
    if (ws >= 5 * n || (wc >= 5 && n <= d.Int(3) + 25) || (wc >= 4 && n <= d.Int(3) + 15) ||
        (wc >= 3 && n <= d.Int(3) + 6))
      role = DraftRole::Relief;
  }
  if (position > most) role = DraftRole::Position;
  // A team well into its draft with too few workhorses takes a starter, even if a position player
  // had just been chosen.
  if (s.workhorses <= 3 && n >= d.Int(4) + 15) role = DraftRole::Starter;
  if (s.workhorses <= 4 && n >= d.Int(4) + 20) role = DraftRole::Starter;
  if (centuryLeague && s.workhorses < 6 && n >= 29) role = DraftRole::Starter;

  out.StarterNeed = starter;
  out.RelieverNeed = reliever;
  out.PositionNeed = position;
  out.NeededRole = role;
}

// Filters out players that are not free agents, are not eligible under the league's ranges or
// carry a league or year outside the accepted bounds.
bool Candidate(const DraftEligibilityValues& ranges, const PlayerRecord& r) {
  if (r.PlayerTeamNumber != kFreeAgentTeam) return false;
  if (!DraftEligible(ranges, r) || r.StatLeague < 0 || r.StatLeague > 20) return false;
  if (r.StatYear < 1850 || r.StatYear > 2050) return false;
  // A negative at-bat count in either split, batting or pitching, rules the player out.
  for (int split = 1; split <= 2; ++split) {
    if (BlockLine(r.SplitBattingLines, split, kRealKind).AtBats < 0) return false;
    if (BlockLine(r.SplitPitchingLines, split, kRealKind).AtBats < 0) return false;
  }
  return true;
}

// A primary position with few games there may be redrawn among the positions he
// played, more likely the more games he had there.
int RedrawnPosition(Draws& d, const PlayerRecord& r, int primary) {
  // One is added to these games when they bound a draw below, so a primary position without games
  // still gives a bound of 1.
  const int dGames = RealGamesAt(r, primary);
  for (int round = 0; round < kPositionRedrawRounds; ++round) {
    const int e = d.Int(8) + 1;
    const int eGames = e >= 2 && e <= 9 ? RealGamesAt(r, e) : 0;
    int result = 0;
    // Another position must reach two draws, one of them bounded by the games at the primary
    // position, so a position with many games passes more often. The two tests after this one can
    // replace the result, and the last of them returns to the primary position.
    if (e != primary && eGames >= d.Int(20) && eGames >= d.Int(dGames + 1)) result = e;
    if (d.Int(100) == 1 && eGames >= d.Int(10)) result = e;
    if (d.Int(100) == 1) result = primary;
    if (result != 0) return result;
  }
  // When no round settled on a position, the primary one stays, so the loop always ends with an
  // answer.
  return primary;
}

}  // namespace

int RedrawPrimaryPosition(Program& p, const PlayerRecord& r, int primary) {
  Draws d{p};
  return RedrawnPosition(d, r, primary);
}

namespace {

// False when either text is shorter than n, so a short or empty city name matches no year.
bool StartsWith(const std::string& a, const std::string& b, std::size_t n) {
  return a.size() >= n && b.size() >= n && a.compare(0, n, b, 0, n) == 0;
}

}  // namespace

DraftSuggestion ComputerSuggestPlayer(Program& p, int team) {
  DraftSuggestion out;
  if (team == 0) {
    p.Prompt().Beep();
    return out;
  }
  WorkingSet& w = *p.working;
  // Saved because the scan needs its own team in slot 1. These three are put back at the end; slot
  // 1 itself keeps the loaded team.
  const int savedSlot = w.TeamSlot, savedTeam = w.CurrentTeam, savedStatSet = w.StatSet;
  w.TeamSlot = 1;
  w.CurrentTeam = team;
  w.SlotTeamNumber[1] = team;
  // Must follow the three assignments above, which tell it the slot and the team, and come before
  // ScanTeam reads the slot.
  LoadTeam(p);

  std::vector<DraftRightFielder> rightFielders;
  // The table is optional: without the file the list stays empty and RightFielder answers false
  // for everyone.
  const std::filesystem::path table = p.ProgramFile(kDraftRightFieldersFileName);
  if (std::filesystem::exists(table)) {
    const Bytes bytes = ReadWholeFile(table);
    rightFielders = ReadDraftRightFielders(std::string(bytes.begin(), bytes.end()));
  }
  const bool centuryLeague = Trim(p.directory->TeamTable[1].TeamCity) == "1800 Century";
  const std::string city = Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity);

  Draws d{p};
  const TeamScan s = ScanTeam(p, d, team, rightFielders);
  out.TeamPlayerCount = s.players;
  out.TeamPitcherCount = s.pitchers;
  out.WorkhorseCount = s.workhorses;
  out.GoodStarterCount = s.goodStarters;
  out.GoodRelieverCount = s.goodRelievers;
  out.WeightedStarts = s.weightedStarts;
  for (int pos = 0; pos <= 9; ++pos) {
    out.TeamPositionValue[pos] = s.positionValue[pos];
    out.TeamPositionCount[pos] = s.positionCount[pos];
  }
  out.TeamStarterValue = s.starterValue;
  out.TeamRelieverValue = s.relieverValue;
  out.TeamBattingValue = s.battingValue;
  WorkOutNeeds(p, d, team, s, centuryLeague, out);

  const DraftPickRecord& picks = p.rules->DraftLog.Picks;
  auto priority = [&](int k) { return static_cast<double>(picks.GeneralManagerPriority[static_cast<std::size_t>((k - 1) * 240 + (team - 1))]); };
  const DraftEligibilityValues& ranges = p.rules->LeagueRules.DraftEligibility;
  DraftPoolState& pool = w.DraftPool;
  // Element 0 is no player, so the last usable index is size - 1. With an empty table count
  // becomes -1 and the loop does not run.
  const int count = std::min<int>(pool.LeaguePlayerCount, static_cast<int>(w.LeaguePlayerTable.size()) - 1);
  const int valued = static_cast<int>(pool.DraftPrimaryPosition.size()) - 1;
  double best = 0;
  for (int h = 1; h <= count; ++h) {
    const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(h)];
    if (!Candidate(ranges, r) || h > valued) continue;
    const auto at = static_cast<std::size_t>(h);
    const PitchingTotalsLine& t = AgentTotals(r);
    const bool rightFielder = RightFielder(rightFielders, r);
    // The bar differs from ScanTeam's: here it is more than 20 outs or more than 3 games.
    const bool pitcher = !rightFielder && (t.OutsPitched > 20 || t.GamesPitched > 3);
    // A reference into the pool, so a redrawn position is stored there and is the starting point
    // the next time this player is considered.
    int& primary = pool.DraftPrimaryPosition[at];
    if (rightFielder) {
      primary = 9;
    } else if (d.Int(2) == 1 && primary >= 2 && primary <= 9 && RealGamesAt(r, primary) < AgentExtras(r).GamesPlayed / 2.0) {
      primary = RedrawnPosition(d, r, primary);
    }
    double score = 0;
    if (pitcher) {
      // A tie between starts and relief games makes him a reliever here, while ScanTeam counts
      // such a pitcher as a starter.
      const bool starter = t.GamesStarted > t.GamesPitched - t.GamesStarted;
      score = starter ? pool.DraftStarterValue[at] * out.StarterNeed : pool.DraftRelieverValue[at] * out.RelieverNeed;
      // A pitcher of the other role stays in the running at a twentieth of his score: 15000
      // becomes 750.
      if ((starter ? DraftRole::Starter : DraftRole::Relief) != out.NeededRole) score *= 0.05;
    } else {
      const int pos = primary;
      if (pos >= 2 && pos <= 9) score = pool.DraftPositionValue[at][static_cast<std::size_t>(pos)] * out.PositionNeedTable[pos];
      if (pos >= 1 && pos <= 9) score += priority(5) / 20 * r.FieldingRange[static_cast<std::size_t>(pos - 1)];
      score += priority(6) / 20 * r.BaseRunningRating;
      const StatLine b = AgentBatting(r);
      const double ab = b.AtBats + 1;
      // ab is one more than the real at-bats and so is never 0 for a candidate; the power and
      // average priorities count from 200 at-bats on.
      if (ab > 200) {
        score += priority(3) * b.HomeRuns / ab;
        score += priority(4) * b.BaseHits / ab;
      }
      if (out.NeededRole != DraftRole::Position) score *= 0.25;
      if (score <= 0) score = 0.1 * d.Rnd();
    }
    // A small random score keeps a candidate without value above 0, so a team whose needs have all
    // dropped to 0 can still get a suggestion.
    if (score <= 0) score = 0.1 * d.Rnd();
    if (centuryLeague) {
      if (team != 1) {
        // The first three characters of the city are compared with the year, which ties a team to
        // a decade: a city starting with "188" accepts 1880 to 1889. Team 1 takes any year up to
        // 1899 instead.
        if (!StartsWith(Trim(std::to_string(r.StatYear)), city, 3)) score = 0;
      } else if (r.StatYear > 1899) {
        score = 0;
      }
      const StatLine& c = r.CombinedBattingLine;
      if (pitcher) {
        // The cuts add up by multiplication: 20 games and 90 outs meet all four tests and leave
        // 0.0001 of the score.
        if (t.GamesPitched < 30) score *= 0.1;
        if (t.OutsPitched < 150) score *= 0.1;
        if (t.OutsPitched < 100) score *= 0.1;
        if (t.GamesPitched < 40 && t.OutsPitched < 180) score *= 0.1;
      } else {
        const int seen = c.AtBats + c.BasesOnBalls;
        // Works the same way for batters: 250 at-bats and walks meet all three tests and leave
        // 0.008.
        if (seen < 500) score *= 0.2;
        if (seen < 400) score *= 0.2;
        if (seen < 300) score *= 0.2;
      }
    }
    // Strictly greater, so the lower record number wins a tie, and a score of 0 is never chosen.
    if (score > best) {
      best = score;
      out.Player = h;
    }
  }
  out.BestScore = best;
  w.TeamSlot = savedSlot;
  w.CurrentTeam = savedTeam;
  w.StatSet = savedStatSet;
  return out;
}

}  // namespace bb
