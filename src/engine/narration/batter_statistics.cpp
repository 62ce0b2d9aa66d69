// The batter's statistics as the colour commentary tells them when he comes up: on
// his first trip his season line, ranks, streak, milestones and record against
// today's opponent; on any trip his average against this pitcher's hand, his day
// so far, a lefty-against-lefty note and his hitting with runners in scoring
// position; then the month and the cycle watch.
#include <cmath>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/colour_inputs.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_tools.h"
#include "platform/bytes/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {
namespace {

// Adds the batter's figures to the play's commentary through a shared ColourWriter, one small
// teller for each kind of remark. TellBatterStatistics runs its tellers in a fixed order, and
// several of them measure w.Count() against a roll, so lines already written make later remarks
// less likely and a change of order changes what is said. The rolls are made outside the lambdas
// that build the words, so the random sequence does not depend on whether those lambdas run.
// TellMonthRemark and TellCycleWatch are entered separately, after the batter's other remarks have
// had their turn at the writer.
bool Playoff(Program& p) { return p.game->PlayoffGameFlag == "Y"; }
std::string N(long long n) { return std::to_string(n); }

// The league (1 or 2) of a team number; 0 for neither.
int LeagueOfTeamNumber(int team) {
  // The ranges include both ends: team 80 gives league 2, team 210 gives league 1, and teams 81 to
  // 200 give 0.
  if ((team >= 1 && team <= 40) || (team >= 201 && team <= 220)) return 1;
  if ((team >= 41 && team <= 80) || (team >= 221 && team <= 240)) return 2;
  return 0;
}

// The batter's rank 1.. in a leader list, counting only players of his own league
// unless the league ranks over both; 0 when he is not in it.
int LeaderRank(Program& p, LeaderListKind kind, const BatterUp& b) {
  const std::vector<int>& list = LeaderListOf(p, kind);
  int ownLeague = LeagueOfTeamNumber(SideTeamNumber(p, b.side));
  bool bothLeagues = p.rules->LeagueRules.PlayerRankDisplayList != 0;
  const auto& league = p.working->LeaguePlayerTable;
  int rank = 0;
  for (int number : list) {
    if (number <= 0) continue;
    // A number past the end of the player table gets team 0, which belongs to neither league.
    int team = number < static_cast<int>(league.size()) ? league[static_cast<std::size_t>(number)].PlayerTeamNumber : 0;
    // The count goes up before the batter is looked for, so his own entry is included. If the list
    // holds a player of league 2 and then two of league 1, the second of those two ranks 2 in his
    // league, or 3 when both leagues are ranked together. A batter whose table team is outside the
    // side's league can come out as 0, which the callers' test for r >= 1 treats as unranked.
    if (bothLeagues || LeagueOfTeamNumber(team) == ownLeague) ++rank;
    if (number == b.batter->PlayerRecordNumber) return rank;
  }
  return 0;
}

std::string LeaderLine(int rank, const std::string& what) {
  // Rank 1 needs its own wording; what must therefore read properly after "with" in both forms.
  return rank == 1 ? "leads the league with " + what : PlainOrdinal(rank) + " in the league with " + what;
}

// ---- Season line and the first-trip remarks.
void TellSeasonAverage(Program& p, ColourWriter& w, const BatterUp& b, double a, const StatLine& season) {
  std::string A = AverageText(a);
  int v = Roll(p, 10);
  // This line is provisional: the remarks below use Set, which writes over it, so of the plain,
  // the low or high and the leader wording the last one reached is what stays.
  w.Add([&] {
    if (v <= 2) return A + " average on the season";
    if (v == 3) return "hitting " + A;
    if (v == 4) return "batting " + A;
    if (v == 5) return "batting " + A + " on the year";
    return "hitting " + A + " on the year";
  });
  if (OneIn(p, 2)) {
    // The average becomes whole thousandths so it can be compared with a roll: 0.187 gives 187.
    int m = static_cast<int>(std::llround(a * 1000));
    // The limit falls between 151 and 200. An average of .150 or less always passes and one of
    // .200 or more never does; .187 passes on a roll of 38 or higher, 13 chances in 50.
    if (m < Roll(p, 50) + 150) {
      int variant = RollPhraseVariant(p);
      w.Set([&] { return PhraseCell(p, variant, 146, "hitting just") + " " + A + " on the year"; });
    } else if (m > Roll(p, 50) + 320) {
      int variant = RollPhraseVariant(p);
      w.Set([&] { return PhraseCell(p, variant, 147, "hitting a solid") + " " + A + " on the season"; });
    }
  }
  int r = LeaderRank(p, LeaderListKind::Average, b);
  // The roll is made only for a batter ranked in the first ten, and asks for more than 31 to 80 at
  // bats.
  if (r >= 1 && r <= 10 && season.AtBats > Roll(p, 50) + 30) {
    w.Set([&] { return LeaderLine(r, "a " + A + " average"); });
  }
}

void TellPowerAndLeaders(Program& p, ColourWriter& w, const BatterUp& b, const StatLine& season) {
  int hr = season.HomeRuns, rbi = season.RunsBattedIn;
  if (hr == 1) {
    w.Add([&] { return "with a Home Run and " + N(rbi) + " runs batted in"; });
  } else if (hr > 1) {
    int v = Roll(p, 10);
    w.Add([&] {
      if (v <= 2) return N(hr) + " Home Runs and " + N(rbi) + " RBI's on the season";
      return "with " + N(hr) + " Home Runs and " + N(rbi) + " runs batted in";
    });
  }
  int r = LeaderRank(p, LeaderListKind::HomeRuns, b);
  // Set replaces the home run line added above rather than some earlier remark: passing the roll
  // takes at least 5 home runs, so the branch for more than one has already added a line. With no
  // home runs no line was added, and this test cannot pass.
  if (r >= 1 && r <= 10 && hr > Roll(p, 5) + 3) w.Set([&] { return LeaderLine(r, N(hr) + " HR's"); });
  r = LeaderRank(p, LeaderListKind::Rbi, b);
  // Added, not set, so the home run line stays in front of it.
  if (r >= 1 && r <= 10 && rbi > Roll(p, 5) + 15) w.Add([&] { return LeaderLine(r, N(rbi) + " RBI"); });
  if (w.Count() <= 6) {
    r = LeaderRank(p, LeaderListKind::Doubles, b);
    if (r >= 1 && r <= 10 && season.Doubles > 5) w.Add([&] { return LeaderLine(r, N(season.Doubles) + " doubles"); });
  }
  // The count is read again because the doubles line may just have used up the room.
  if (w.Count() <= 6) {
    r = LeaderRank(p, LeaderListKind::Triples, b);
    if (r >= 1 && r <= 10 && season.Triples > 2) w.Add([&] { return LeaderLine(r, N(season.Triples) + " triples"); });
  }
}

void TellHitStreak(Program& p, ColourWriter& w, const BatterUp& b) {
  int s = b.batter->BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak;
  // The streak must beat a limit of 6 to 10 games: 6 is never told, 7 only on a roll of 1, and 11
  // or more always.
  if (s <= Roll(p, 5) + 5) return;
  int v = Roll(p, 10);
  const std::string& B = b.called;
  w.Add([&] {
    std::string article = s == 11 || s == 18 ? " an " : " a ";
    if (v <= 2) return B + " riding" + article + N(s) + " game hit streak";
    if (v == 3) return B + " has hit safely in " + N(s) + " straight games";
    if (v <= 5) return N(s) + " game hitting streak for " + B;
    return B + " has" + article + N(s) + " game hitting streak";
  });
}

// True at a multiple of step or exactly half past it: with 100 and 50, both 150 and 200 pass but
// 160 does not.
bool EndsInRound(int n, int step, int half) { return n % step == 0 || n % step == half; }

void TellCareerMilestones(Program& p, ColourWriter& w, const BatterUp& b, const StatLine& season) {
  if (p.rules->LeagueRules.DisplayCareerStats == 0 || p.session.GameKind == "E" || Playoff(p)) return;
  const PlayerRecord& r = *b.batter;
  CareerColourFigures career = CareerFiguresOf(p, r.PlayerRecordNumber, r.StatYear);
  if (!career.Found || !career.SeasonInCareer) return;
  auto full = [&] { return Trim(r.FirstName) + " " + Trim(r.LastName); };
  // The extra one makes this the number his next home run would carry, so 149 so far gives 150.
  int h = career.HomeRuns + season.HomeRuns + 1;
  // Without the floor of 100, EndsInRound would also accept number 50.
  if (h >= 100 && EndsInRound(h, 100, 50)) {
    w.Add([&] { return full() + " is looking for career HR number " + N(h); });
    w.AddShort("");
  }
  int t = career.Hits + season.BaseHits + 1;
  // With steps of 1000 and 500 the first hit number told is 500, then 1000 and 1500.
  if (t >= 100 && EndsInRound(t, 1000, 500)) {
    w.Add([&] { return full() + " is looking for career hit number " + N(t); });
    w.AddShort("");
  }
}

void TellRecordAgainstOpponent(Program& p, ColourWriter& w, const BatterUp& b, double a) {
  const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, b.side, b.index);
  int slot = VsTeamSlot(SideTeamNumber(p, b.fielding));
  // The slot must be tested before it is used as an index, since a negative one would wrap to a
  // huge value in the cast below.
  if (vs == nullptr || slot < 0 || Playoff(p)) return;
  auto k = static_cast<std::size_t>(slot);
  int ab = vs->VsTeamAtBats[k], hits = vs->VsTeamHits[k], homers = vs->VsTeamHomeRuns[k], rbi = vs->VsTeamRbi[k];
  if (ab <= 9 || hits <= 0) return;
  double x = RoundedAverage(hits, ab);
  // Striking averages are always told: above .350, more than .101 over his season average, or
  // below .150. Others depend on the draws: 1 in 5 up to 19 at bats, and 2 in 5 from 20 on, where
  // either draw may succeed. The tests stop at the first success, so their order decides how many
  // draws are used.
  bool told = (ab > 19 && OneIn(p, 4)) || OneIn(p, 5) || x > 0.35 || x > a + 0.101 || x < 0.15;
  if (!told) return;
  std::string T = w.Text() ? ColourCity(p, b.fielding) : std::string();
  // He owns them only with more than one home run against them besides the average.
  if (x >= 0.400 && x > a + 0.05 && rbi > 4 && homers > 1) w.Add([&] { return "he's owned " + T + " pitching"; });
  bool just = x < 0.185;
  w.Add([&] {
    std::string line = (just ? "just " : "") + AverageText(x) + " against " + T;
    if (homers > 0 && !just) {
      // The wording ends in a blank, which is trimmed again before the runs batted in are joined
      // on. Those are mentioned only after a home run, and only from two upwards.
      line = TrimRight(line) + (homers == 1 ? " with a home run " : " with " + N(homers) + " homers ");
      if (rbi > 1) line = TrimRight(line) + " and " + N(rbi) + " RBI's";
    }
    return line;
  });
}

void TellSeasonLine(Program& p, ColourWriter& w, const BatterUp& b) {
  if (b.plateAppearancesToday != 0) return;
  if (!(w.Count() < Roll(p, 3))) return;
  if (Roll(p, 10) < 7) return;
  // Tested after the two rolls, so a playoff game still uses them up; moving it earlier would
  // shift every later draw.
  if (Playoff(p)) return;
  StatLine season = ReplayBatting(*b.batter);
  // The season needs more than 21 to 40 plate appearances, so 41 is always enough.
  if (PlateAppearances(season) <= Roll(p, 20) + 20) return;
  double a = RoundedAverage(season.BaseHits, season.AtBats);
  TellSeasonAverage(p, w, b, a, season);
  TellPowerAndLeaders(p, w, b, season);
  TellHitStreak(p, w, b);
  TellCareerMilestones(p, w, b, season);
  TellRecordAgainstOpponent(p, w, b, a);
}

// ---- Any trip.
void TellPitcherHandSplit(Program& p, ColourWriter& w, const BatterUp& b) {
  bool lefty = b.pitcher != nullptr && b.pitcher->Throws == 'L';
  int split = lefty ? 1 : 2;
  const StatLine& line = BlockLine(b.batter->SplitBattingLines, split, kReplayKind);
  double x = RoundedAverage(line.BaseHits, line.AtBats);
  if (Playoff(p)) return;
  if (!(w.Count() < Roll(p, 3) + 4)) return;
  if (!(line.AtBats > Roll(p, 50) + 5)) return;
  if (!(line.BaseHits >= Roll(p, 5))) return;
  if (x >= 1) return;
  // Averages under .151 or over .451 get a 1 in 3 chance. The last test is mainly for early trips:
  // with no plate appearances today the first half always holds, with four it holds 1 time in 5,
  // and from five on never.
  bool told = (x < 0.151 && OneIn(p, 3)) || (x > 0.451 && OneIn(p, 3)) ||
              (b.plateAppearancesToday < Roll(p, 5) && OneIn(p, 10));
  if (!told) return;
  int v = Roll(p, 10);
  bool throwsRight = b.pitcher != nullptr && b.pitcher->Throws == 'R';
  w.Add([&] {
    std::string X = AverageText(x);
    std::string hands = throwsRight ? "right handers" : "lefties";
    if (v == 1) return "batting " + X + " against " + hands;
    if (v == 2) return X + " against " + hands + " on the year";
    if (v == 4) return "hitting " + X + " versus " + hands;
    return X + " against " + hands;
  });
}

std::string DaySuffix(int v) {
  if (v <= 2) return " in the ballgame";
  if (v == 3) return " in the game";
  if (v <= 5) return " on the day";
  return " today";
}

void TellTodaysLines(Program& p, ColourWriter& w, const BatterUp& b) {
  // Indexed by at bats. The empty entries are never told, because the test asks for more than one
  // hit, and the limit of 7 keeps the index inside the table.
  static const char* const kPerfect[8] = {"", "", "two for two", "three for three", "four for four",
                                          "five for five", "six for six", "seven for seven"};
  static const char* const kHitless[8] = {"", "", "", " for three", " for four", " for five", " for six", " for seven"};
  const StatLine& t = b.today;
  const bool playoff = Playoff(p);
  static const char* const kCountWords[5] = {"", "", "twice", "three times", "four times"};
  static const char* const kStrikeoutsShort[5] = {"", "", "twice a strikeout victim", "three strikeouts today",
                                                  "four strikeouts today"};
  // The lines written among the draws draw nothing: the draws are made in one run.
  p.rng.InRun([&](auto& draws) {
    // The draw stands first in the condition, so it is made for every batter whatever his day
    // looks like.
    if (RandomInt(draws, 2) == 1 && !playoff && t.AtBats == t.BaseHits && t.BaseHits > 1 && t.AtBats <= 7) {
      int v = RandomInt(draws, 10);
      w.Add([&] { return std::string(kPerfect[t.AtBats]) + DaySuffix(v); });
    }
    if (RandomInt(draws, 4) == 1 && !playoff && t.AtBats > 2 && t.AtBats <= 7 && t.BaseHits == 0) {
      bool nothing = RandomInt(draws, 3) == 1;
      int v = RandomInt(draws, 10);
      w.Add([&] { return (nothing ? "nothing" : "0") + std::string(kHitless[t.AtBats]) + DaySuffix(v); });
    }
    for (int n = 2; n <= 4; ++n) {
      // Each of the three passes makes its draw, but at most one can speak, since the at bats
      // equal only one n. Three strikeouts in three at bats match n = 3; three in four match
      // nothing.
      if (RandomInt(draws, 3) != 1 || t.Strikeouts != n || t.AtBats != n) continue;
      int v = RandomInt(draws, 10);
      w.Add([&] {
        if (v <= 3) return std::string("he's struck out ") + kCountWords[n] + " today";
        if (v == 4) return std::string("he's whiffed ") + kCountWords[n] + " today";
        return std::string(kStrikeoutsShort[n]);
      });
    }
    for (int n = 2; n <= 4; ++n) {
      if (RandomInt(draws, 3) != 1 || t.BasesOnBalls != n || t.AtBats != n) continue;
      int v = RandomInt(draws, 10);
      w.Add([&]() -> std::string {
        if (n == 2) return v <= 3 ? "he's walked twice today" : v == 4 ? "walked twice today" : "two walks today";
        if (n == 3) return v <= 4 ? "he's walked three times today" : "three walks today";
        return v <= 4 ? "he's walked four times today!" : "four walks today!";
      });
    }
  });
}

void TellLeftyAgainstLefty(Program& p, ColourWriter& w, const BatterUp& b) {
  if (OneIn(p, 10) && b.batter->Bats == 'L' && b.pitcher != nullptr && b.pitcher->Throws == 'L' && b.place < 9) {
    int v = Roll(p, 10);
    w.Add([&] { return std::string(v <= 2 ? "lefty versus lefty" : "lefty against lefty"); });
  }
}

// The length of the scoring-position text t, for a line that is not built.
std::size_t RispTextLength(int lead, double x, int homers, bool homerWord) {
  // These lengths are counted from the leads in RispText and must change with them, or
  // TellScoringPosition will split its lines in the wrong place.
  static const std::size_t kLead[4] = {0, 13, 8, 8};  // none, "he's hitting ", "hitting ", "batting "
  std::size_t n = kLead[lead] + AverageText(x).size();
  std::size_t digits = std::to_string(homers).size();
  // The figures are the lengths of the endings: " with a homer" is 13 characters and " with a Home
  // Run" 16. In the plural, " with " gives 6, then come the digits, then 7 for " homers" or 10 for
  // " Home Runs".
  if (homers == 1) n += homerWord ? 13 : 16;
  else if (homers > 1) n += 6 + digits + (homerWord ? 7 : 10);
  return n;
}

std::string RispText(int lead, double x, int homers, bool homerWord, bool twoOut) {
  static const char* const kLead[4] = {"", "he's hitting ", "hitting ", "batting "};
  std::string t = kLead[lead] + AverageText(x);
  if (homers == 1) t += homerWord ? " with a homer" : " with a Home Run";
  else if (homers > 1) t += " with " + N(homers) + (homerWord ? " homers" : " Home Runs");
  (void)twoOut;
  return t;
}

// Three draws of 1 in 3; the last that comes up picks the lead of the text.
int DrawRispLead(Program& p) {
  int lead = 0;
  for (int k = 1; k <= 3; ++k) {
    // A later success overwrites an earlier one, so the leads are not equally likely: lead 3 comes
    // up 9 times in 27, lead 2 six times, lead 1 four times, and no lead eight times.
    if (OneIn(p, 3)) lead = k;
  }
  return lead;
}

void TellScoringPosition(Program& p, ColourWriter& w, const BatterUp& b) {
  GameState& g = *p.game;
  if (g.Inning <= 2 || !(w.Count() < Roll(p, 4) + 3) || g.colour.CatchUpAdvanceFlag == 1) return;
  enum Kind { kNone, kRisp, kRisp2, kLoaded } kind = kNone;
  bool scoring = g.Runners.RunnerOnBase(2) > 0 || g.Runners.RunnerOnBase(3) > 0;
  if (scoring) kind = g.Outs == 2 ? kRisp2 : kRisp;
  // Tested last because loaded bases also count as scoring position and must win over both other
  // kinds, whatever the outs.
  if (g.BasesOccupied == Bases{1, 2, 3}) kind = kLoaded;
  if (Roll(p, 10) <= 8) kind = kNone;
  // Three lines or fewer always leave room here, and six or more never do.
  if (w.Count() >= Roll(p, 3) + 3) kind = kNone;
  const PlayerRecord& r = *b.batter;
  if (kind == kLoaded && r.LoadedAtBats > 0) {
    // Up to three lines make one sentence, such as "he's 4 for 9", "with 2 Home Runs", "with the
    // bases loaded"; the middle one is dropped when he has no home runs.
    w.Add([&] { return "he's " + N(r.LoadedHits) + " for " + N(r.LoadedAtBats); });
    int n = r.LoadedHomeRuns;
    if (n > 0) w.Add([&] { return n == 1 ? std::string("with a Home Run") : "with " + N(n) + " Home Runs"; });
    w.Add([] { return std::string("with the bases loaded"); });
  }
  if (kind == kRisp && r.RispAtBats > 3) {
    double x = RoundedAverage(r.RispHits, r.RispAtBats);
    int lead = DrawRispLead(p);
    int n = r.RispHomeRuns;
    bool homerWord = n >= 1 && Roll(p, 10) <= 3;
    // The ending adds 33 characters, so a single line stays within 58. A lead of "he's hitting "
    // with " with a Home Run" is already 29 before the average, and always splits.
    if (RispTextLength(lead, x, n, homerWord) < 26) {
      w.Add([&] { return RispText(lead, x, n, homerWord, false) + " with runners in scoring position"; });
    } else {
      w.Add([&] { return RispText(lead, x, n, homerWord, false) + ".."; });
      w.Add([] { return std::string("with runners in scoring position"); });
    }
  }
  if (kind == kRisp2 && r.TwoOutRispAtBats > 3) {
    double x = RoundedAverage(r.TwoOutRispHits, r.TwoOutRispAtBats);
    int lead = DrawRispLead(p);
    int n = r.TwoOutRispHomeRuns;
    w.Add([&] { return RispText(lead, x, n, false, true) + ".."; });
    w.Add([] { return std::string("with 2 out and runners in scoring position"); });
  }
}

}  // namespace

void TellBatterStatistics(Program& p, ColourWriter& w, const BatterUp& b) {
  // The tellers below read b.batter without testing it themselves.
  if (b.batter == nullptr) return;
  TellSeasonLine(p, w, b);
  TellPitcherHandSplit(p, w, b);
  TellTodaysLines(p, w, b);
  TellLeftyAgainstLefty(p, w, b);
  TellScoringPosition(p, w, b);
}

void TellMonthRemark(Program& p, ColourWriter& w, const BatterUp& b) {
  static const char* const kMonths[7] = {"", "", "May", "June", "July", "August", "September"};
  GameState& g = *p.game;
  if (b.batter == nullptr || Playoff(p) || g.colour.CatchUpAdvanceFlag == 1) return;
  if (!(w.Count() < Roll(p, 2) + 2)) return;
  if (Roll(p, 2) != 2) return;
  if (b.plateAppearancesToday != 0) return;
  if (!(w.Count() <= Roll(p, 3) + 3)) return;
  int month = g.driver.MonthSplitIndex;
  if (month <= 1 || month > 6) return;
  // The monthly arrays start one lower than the month index: May is month 2 and sits at 1.
  auto k = static_cast<std::size_t>(month - 1);
  int ab = b.batter->MonthlyAtBats[k], h = b.batter->MonthlyHits[k], homers = b.batter->MonthlyHomeRuns[k];
  double x = RoundedAverage(h, ab);
  bool told = x > 0.300 || x < 0.200;
  // Too few at bats silence even a striking average: 25 are never enough, 35 always are.
  if (ab < Roll(p, 10) + 25) told = false;
  // Comes last so that it can overrule both tests above: 13 hits are always enough, so 13 for 50
  // is told although .260 is neither high nor low.
  if (h >= Roll(p, 3) + 10) told = true;
  if (!told) return;
  std::string M = kMonths[month];
  std::string X = w.Text() ? AverageText(x) : std::string();
  // Tested before the averages, as a hitless month would otherwise fall into the last branch and
  // be told as a low average.
  if (h == 0) {
    w.Add([&] { return "he's hitless in " + M; });
    w.Add([&] { return "in " + N(ab) + " trips"; });
  } else if (x >= 0.400) {
    w.Add([&] { return "he's red hot in " + M; });
    w.Add([&] { return "hitting " + X + " for the month"; });
  } else {
    w.Add([&] { return (x < 0.200 ? "he's hitting just " : "he's hitting ") + X + " in " + M; });
  }
  // The month's home runs, in a line of their own.
  if (homers >= Roll(p, 3) + 5) w.Add([&] { return "with " + N(homers) + " homers"; });
}

void TellCycleWatch(Program& p, ColourWriter& w, const BatterUp& b) {
  if (b.batter == nullptr) return;
  const StatLine& t = b.today;
  // The order single, double, triple, home run is shared with kEntries and kTitles, which are read
  // with the same index.
  int counts[4] = {Singles(t), t.Doubles, t.Triples, t.HomeRuns};
  static const int kEntries[4] = {362, 363, 364, 365};
  static const char* const kTitles[4] = {"he needs only a single for the cycle", "he needs a double for the cycle",
                                         "he needs a triple for the cycle", "he needs a Home Run for the cycle"};
  int missing = -1, missingCount = 0;
  for (int k = 0; k < 4; ++k) {
    if (counts[k] <= 0) {
      missing = k;
      ++missingCount;
    }
  }
  // With exactly one kind lacking, missing is that kind. A day of two singles, a triple and a home
  // run leaves missing at 1 and picks entry 363, the double.
  if (missingCount != 1) return;
  int variant = RollPhraseVariant(p);
  w.Add([&] { return PhraseCell(p, variant, kEntries[missing], kTitles[missing]); });
}

}  // namespace bb
