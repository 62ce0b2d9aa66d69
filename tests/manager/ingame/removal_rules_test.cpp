// The removal judgement's four rule lists, a row per rule group: each row starts
// from a plain mid-game context and sets what its rule reads.
#include <cstdint>
#include <functional>

#include <gtest/gtest.h>

#include "manager/ingame/removal_rules.h"
#include "manager/ingame/unread_draws.h"
#include "relief_test_tools.h"
#include "support/test_program.h"

namespace bb {
namespace {

using test::kHome;
using R = RemovalOutcome;
using List = RemovalOutcome (*)(RemovalContext&);

struct RuleCase {
  const char* name;
  List list;
  std::function<void(RemovalContext&, PlayerRecord&)> setup;
  R expected;
};

// A starter of 1985 in the fifth inning of a tied game with nobody on, 60 of 100
// pitches thrown, one hit and no runs, five relievers available.
void Plain(RemovalContext& c) {
  c.I = 5;
  c.N = 9;
  c.O = 0;
  c.B = 0;
  c.own = c.oppRuns = c.lead = c.margin = 0;
  c.oppH = 1;
  c.ER = 0;
  c.H = 1;
  c.W = 0;
  c.BF = 18;
  c.OUTS = 12;
  c.PC = 60;
  c.EPC = 100;
  c.L = 40;
  c.C = 0;
  c.A = 5;
  c.Y = 1985;
  c.SV = 0;
  c.RIP = 6;
  c.RRIP = 6;
  c.ERA = 3.5;
  c.role = ReliefRole::Long;
  c.clean = 0;
  c.sameHand = false;
  c.opener = 0;
  c.starter = true;
}

void Reliever(RemovalContext& c) {
  c.starter = false;
  c.RIP = c.RRIP = 1.2;
  c.EPC = 30;
}

void Score(RemovalContext& c, int own, int opp) {
  c.own = own;
  c.oppRuns = opp;
  c.lead = own - opp;
  c.margin = c.lead < 0 ? -c.lead : c.lead;
}

// The league replays a real season with its real rosters.
void RealSeason(RemovalContext& c) { c.p->game->RealSeasonRosters = 1; }

const RuleCase kCases[] = {
    // Usage settings and limits.
    {"reliever, one batter maximum, faced one", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) { Reliever(c); r.OneBatterMax = 1; c.BF = 1; Score(c, 2, 1); }, R::Pull},
    {"reliever settings not applied tied in extra innings", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) { Reliever(c); r.OneBatterMax = 1; c.BF = 1; c.I = 10; }, R::None},
    {"starter's tied limit 6th, during the sixth", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) { r.StarterDontPitchPast = {0, 0, 6, 0}; c.I = 6; }, R::None},
    {"starter's tied limit 6th, start of the seventh", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) { r.StarterDontPitchPast = {0, 0, 6, 0}; c.I = 7; }, R::PullForced},
    {"leading by 3 reads the first list", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) { r.StarterDontPitchPast = {4, 0, 0, 0}; Score(c, 3, 0); }, R::PullForced},
    {"opener for one batter", UsageAndLimitRules, [](RemovalContext& c, PlayerRecord&) { c.opener = 1; c.BF = 1; },
     R::PullForced},
    {"0-1 inn opener stays against a same-handed batter", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.opener = 3; c.OUTS = 1; c.sameHand = true; c.L = 20; }, R::None},
    {"2 inn opener after five outs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.opener = 6; c.OUTS = 5; }, R::None},
    {"2 inn opener after six outs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.opener = 6; c.OUTS = 6; }, R::PullForced},
    {"starter with 8 earned runs", UsageAndLimitRules, [](RemovalContext& c, PlayerRecord&) { c.ER = 8; }, R::Pull},
    {"101 pitches against 80 with a hit", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.PC = 101; c.EPC = 80; }, R::PullForced},
    {"101 pitches against 80 without a hit", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.PC = 101; c.EPC = 80; c.H = 0; }, R::None},
    // Before 1906, in a replay of a real season with its real rosters, a starter who
    // finished his starts is not pulled by the hard limits while he has pitches left
    // by the old-time rule's measure; his card still counts.
    {"1885 finisher with 8 earned runs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { RealSeason(c); c.Y = 1885; c.C = 0.9; c.ER = 8; }, R::None},
    {"1885 finisher, 150 pitches against 110", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) {
       RealSeason(c);
       c.Y = 1885;
       c.C = 0.9;
       c.PC = 150;
       c.EPC = 110;
       c.L = -20;
     },
     R::None},
    {"1885 finisher with 8 earned runs, not a real season's replay", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { c.Y = 1885; c.C = 0.9; c.ER = 8; }, R::Pull},
    {"1885 finisher spent, 8 earned runs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { RealSeason(c); c.Y = 1885; c.C = 0.9; c.ER = 8; c.L = -25; }, R::Pull},
    {"1885 finisher past his card's run limit", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord& r) {
       RealSeason(c);
       c.Y = 1885;
       c.C = 0.9;
       c.ER = 9;
       r.PullStarterSetting = 9;
     },
     R::PullForced},
    {"1885 starter who seldom finished, 8 earned runs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { RealSeason(c); c.Y = 1885; c.C = 0.3; c.ER = 8; }, R::Pull},
    {"1906 finisher with 8 earned runs", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) { RealSeason(c); c.Y = 1906; c.C = 0.9; c.ER = 8; }, R::Pull},
    {"big inning, no complete-game habit", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) {
       c.ER = 5;
       c.B = 1;
       c.O = 1;
       c.p->game->PitcherRunsThisInning[static_cast<std::size_t>(c.P)] = 7;
     },
     R::PullForced},
    {"big inning, complete-game ratio 0.3", UsageAndLimitRules,
     [](RemovalContext& c, PlayerRecord&) {
       c.ER = 5;
       c.B = 1;
       c.O = 1;
       c.C = 0.3;
       c.p->game->PitcherRunsThisInning[static_cast<std::size_t>(c.P)] = 7;
     },
     R::None},
    // Stamina, league minimum and the starter's finish.
    {"1985 starter leading 6-1 in the eighth, 8 over his count", StaminaRules,
     [](RemovalContext& c, PlayerRecord&) { c.I = 8; Score(c, 6, 1); c.ER = 4; c.PC = 108; c.EPC = 100; c.L = -8; },
     R::Keep},
    {"reliever with 12 saves protecting a lead in the ninth", StaminaRules,
     [](RemovalContext& c, PlayerRecord&) { Reliever(c); c.I = 9; Score(c, 3, 2); c.SV = 12; c.L = -5; }, R::Keep},
    {"league minimum: two batters faced, runner on first", StaminaRules,
     [](RemovalContext& c, PlayerRecord& r) {
       Reliever(c);
       r.PullWhenTired = 1;
       c.BF = 2;
       r.PitchingTotals[kGameKind - 1].BattersFaced = 2;
       c.p->game->driver.options.LeagueRuleOptions[0] = 3;
       c.p->game->Runners.slot[1].RunnerOnBase = 5;
       c.B = 1;
     },
     R::Keep},
    {"no-hitter from the sixth inning", StaminaRules,
     [](RemovalContext& c, PlayerRecord&) { c.I = 6; c.oppH = 0; c.L = 5; }, R::Keep},
    {"no-hitter but spent", StaminaRules,
     [](RemovalContext& c, PlayerRecord&) { c.I = 6; c.oppH = 0; c.L = -30; c.RIP = 4; c.RRIP = 4; }, R::Pull},
    {"a pitcher who faced nobody stays", StaminaRules,
     [](RemovalContext& c, PlayerRecord& r) { Reliever(c); r.PullWhenTired = 1; c.BF = 0; c.PC = 0; c.L = 20; c.I = 9; },
     R::Keep},
    // Blowouts, bullpen depth and the late innings.
    {"blowout reliever marked for no blowouts", LateInningRules,
     [](RemovalContext& c, PlayerRecord& r) {
       Reliever(c);
       r.DontPitchInBlowouts = 1;
       c.PC = 25;
       c.p->game->manager.Relief.BlowoutGame = 1;
     },
     R::Pull},
    {"fourth inning, five relievers, 24 pitches", LateInningRules,
     [](RemovalContext& c, PlayerRecord&) { c.I = 4; c.PC = 24; c.L = 60; }, R::Keep},
    {"tenth inning with one reliever left", LateInningRules,
     [](RemovalContext& c, PlayerRecord&) { Reliever(c); c.I = 10; c.A = 1; c.L = -8; c.PC = 20; }, R::Keep},
    {"twelfth inning with one reliever left", LateInningRules,
     [](RemovalContext& c, PlayerRecord&) { Reliever(c); c.I = 12; c.A = 1; c.L = -9; c.PC = 20; }, R::Keep},
    // Platoon, roles and the closing innings.
    {"past 1.1 times his count and 10", RoleRules, [](RemovalContext& c, PlayerRecord&) { c.PC = 121; c.EPC = 100; },
     R::PullForced},
    {"pull-for-closer reliever who is no closer", RoleRules,
     [](RemovalContext& c, PlayerRecord& r) {
       Reliever(c);
       r.PullForCloser = 1;
       r.CloserChoice = {0, 0};
       c.role = ReliefRole::Closer;
       c.I = 8;
       c.A = 2;
       c.L = 10;
       c.PC = 10;
       c.BF = 4;
       Score(c, 2, 1);
       ReliefSituation& s = c.p->game->manager.Relief;
       s.BestCloser = s.FinishingCloser = 0;
     },
     R::Pull},
};

TEST(RemovalRules, TableOfCases) {
  for (const RuleCase& rc : kCases) {
    SCOPED_TRACE(rc.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    RankRelieversByRole(p, kHome);
    RemovalContext c;
    FillRemovalContext(p, kHome, c);
    Plain(c);
    PlayerRecord& r = test::HomePlayer(p, c.P);
    r.PullWhenTired = 0;
    r.PullForCloser = 0;
    r.DontPitchInBlowouts = 0;
    r.OneBatterMax = 0;
    r.OneInningMax = 0;
    r.PullStarterSetting = r.PullRelieverSetting = 0;
    r.StarterDontPitchPast = {0, 0, 0, 0};
    r.DontPitchPastInning = 0;
    rc.setup(c, r);
    EXPECT_EQ(static_cast<int>(rc.list(c)), static_cast<int>(rc.expected));
  }
}

// The judgement's own run and stamina pulls (eight earned runs and more, more than
// fifteen pitches past the count) before the old-time keep rule: a starter of 1885
// who finished his starts, in a replay of his season, stays through them while he
// has pitches left by that rule's measure; spent, or outside such a replay, he comes
// out.
TEST(RemovalRules, TheOldTimeFinisherOfARealSeasonStaysThroughTheRunAndStaminaPulls) {
  struct Case {
    const char* name;
    int er, pitchesLeft;
    bool realSeason;
    bool pulled;
  };
  const Case cases[] = {
      {"eleven earned runs", 11, 10, true, false},
      {"twenty pitches past his count", 0, -20, true, false},
      {"eleven earned runs, not a real season's replay", 11, 10, false, true},
      {"twenty pitches past his count, not a real season's replay", 0, -20, false, true},
      {"spent: thirty pitches past his count", 0, -30, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    RankRelieversByRole(p, kHome);
    RemovalContext c;
    FillRemovalContext(p, kHome, c);
    Plain(c);
    PlayerRecord& r = test::HomePlayer(p, c.P);
    r.PullWhenTired = 0;
    r.OneBatterMax = 0;
    PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
    real.GamesStarted = 40;
    real.CompleteGames = 38;
    p.game->RealSeasonRosters = k.realSeason ? 1 : 0;
    c.Y = 1885;
    c.C = 0.9;
    c.ER = k.er;
    c.L = k.pitchesLeft;
    c.PC = c.EPC - k.pitchesLeft;
    const R out = StaminaRules(c);
    if (k.pulled) {
      EXPECT_EQ(static_cast<int>(out), static_cast<int>(R::Pull));
    } else {
      EXPECT_NE(static_cast<int>(out), static_cast<int>(R::Pull));
    }
  }
}

// The platoon change of a reliever in the seventh inning of nine: right-hander with
// 20 pitches left against a left-handed batter, a left-hander in the bullpen.
struct PlatoonCase {
  const char* name;
  char throws;
  int pitchesLeft;
  int runsBehind;
  bool pulled;
};

TEST(RemovalRules, PlatoonChange) {
  const PlatoonCase cases[] = {
      {"right-hander with 20 left", 'R', 20, 0, true},
      {"right-hander with 30 left", 'R', 30, 0, false},
      {"left-hander has the edge", 'L', 20, 0, false},
      {"five runs down", 'R', 20, 5, false},
  };
  for (const PlatoonCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    test::TestProgram t;
    Program& p = t.p();
    test::SetUpReliefGame(p);
    GameState& g = *p.game;
    int pitcher = test::HomePitcher(p);
    test::HomePlayer(p, pitcher).Throws = pc.throws;
    test::Player(p, test::kVisitors, test::CurrentVisitorBatter(p)).Bats = 'L';
    g.PitchersUsedCount[kHome] = 2;
    g.Inning = 7;
    RankRelieversByRole(p, kHome);
    g.manager.Substitutes[kHome].RelieversByHand = {0, 1, 3};
    RemovalContext c;
    FillRemovalContext(p, kHome, c);
    Plain(c);
    Reliever(c);
    c.I = 7;
    c.L = pc.pitchesLeft;
    c.PC = 20;
    c.BF = 4;
    c.B = 1;
    c.O = 1;
    c.A = 3;
    c.role = ReliefRole::Setup;
    g.manager.Relief.PrimarySetupMan = g.manager.Relief.BestSetupMan = 0;
    Score(c, 5 - pc.runsBehind, 5);
    test::HomePlayer(p, pitcher).PullWhenTired = 0;
    test::HomePlayer(p, pitcher).LimitVsLeftHandedBatters = 0;
    test::HomePlayer(p, pitcher).LimitVsRightHandedBatters = 0;
    test::HomePlayer(p, pitcher).DontPitchPastInning = 0;
    R out = RoleRules(c);
    EXPECT_EQ(out == R::Pull, pc.pulled) << static_cast<int>(out);
  }
}

// The whole judgement ends where the four lists run in turn end, the restored second
// ranking's draws with them: the same outcome, draw count and next draw.
struct JudgementCase {
  const char* name;
  int inning, outs, pitches, homeRuns, visitorRuns;
  int statYear;  // the pitcher's season: before 1940 several rules read their draws
  bool starter;
};

struct JudgementEnd {
  int outcome = 0;
  std::uint64_t drawsMade = 0;
  double next = 0;
};

// `moreRankingDraws` more unread draws stand in the kept ranking, which the second
// ranking restores.
JudgementEnd Judge(const JudgementCase& jc, bool whole, std::uint64_t moreRankingDraws = 0) {
  test::TestProgram t;
  Program& p = t.p();
  GameState& g = test::SetUpReliefGameAt(p, jc.inning, jc.homeRuns, jc.visitorRuns);
  g.Outs = jc.outs;
  const int pitcher = test::HomePitcher(p);
  g.GamePitchCount[kHome][pitcher] = jc.pitches;
  test::HomePlayer(p, pitcher).StatYear = static_cast<std::int16_t>(jc.statYear);
  if (!jc.starter) g.PitchersUsedCount[kHome] = 2;
  // As the pitching change ranks: its scores deferred, its draws kept for the rating.
  KeptRanking kept;
  std::uint64_t unread = 0;
  RankRelieversByRole(p, kHome, &kept, true, &unread);
  SkipUnreadDraws(p, unread);
  kept.draws += moreRankingDraws;
  const std::uint64_t before = p.rng.DrawCount();
  RemovalContext c;
  FillRemovalContext(p, kHome, c);
  c.kept = &kept;
  R out = R::None;
  if (whole) {
    out = JudgeRemoval(c);
  } else {
    for (List list : {UsageAndLimitRules, StaminaRules, LateInningRules, RoleRules}) {
      out = list(c);
      if (out != R::None) break;
    }
    if (out == R::None) out = R::Keep;
  }
  JudgementEnd end;
  end.outcome = static_cast<int>(out);
  end.drawsMade = p.rng.DrawCount() - before;
  end.next = p.rng.Uniform();
  return end;
}

TEST(RemovalRules, WholeJudgementEndsWhereTheListsInTurnEnd) {
  const JudgementCase cases[] = {
      {"starter early, fresh", 3, 0, 40, 0, 0, 1985, true},
      {"starter tired in the seventh, behind", 7, 1, 115, 1, 4, 1985, true},
      {"starter in the ninth with a lead", 9, 2, 105, 3, 2, 1985, true},
      {"old-time starter in the eighth, tied", 8, 0, 95, 2, 2, 1925, true},
      {"old-time starter late and hit hard", 6, 1, 120, 0, 6, 1912, true},
      {"reliever in the eighth, close", 8, 1, 25, 3, 2, 1985, false},
      {"old-time reliever in the ninth", 9, 0, 30, 4, 3, 1930, false},
  };
  std::uint64_t anyDraws = 0;
  int rankedAgain = 0;
  for (const JudgementCase& jc : cases) {
    SCOPED_TRACE(jc.name);
    const JudgementEnd whole = Judge(jc, true);
    const JudgementEnd lists = Judge(jc, false);
    EXPECT_EQ(whole.outcome, lists.outcome);
    EXPECT_EQ(whole.drawsMade, lists.drawsMade);
    EXPECT_EQ(whole.next, lists.next);
    anyDraws += whole.drawsMade;
    // The second ranking's draws are made, once, where the judgement reaches it.
    if (whole.outcome == static_cast<int>(R::Keep) || whole.outcome == static_cast<int>(R::Pull)) {
      const JudgementEnd more = Judge(jc, true, 5);
      EXPECT_EQ(more.outcome, whole.outcome);
      EXPECT_TRUE(more.drawsMade == whole.drawsMade || more.drawsMade == whole.drawsMade + 5) << more.drawsMade;
      rankedAgain += more.drawsMade == whole.drawsMade + 5 ? 1 : 0;
    }
  }
  EXPECT_GT(rankedAgain, 0);
  // The table reaches rules that draw (and the second ranking's draws).
  EXPECT_GT(anyDraws, 0u);
}

TEST(PastDontPitchInning, ScaledInningPastTheChoice) {
  EXPECT_FALSE(PastDontPitchInning(0, 12));   // no rule
  EXPECT_FALSE(PastDontPitchInning(10, 12));  // "Never" sets no limit
  EXPECT_FALSE(PastDontPitchInning(7, 7));
  EXPECT_TRUE(PastDontPitchInning(7, 8));
}

}  // namespace
}  // namespace bb
