// A side's team box: the batting order in the chosen statistics view, the bench
// players who can still come in, or the relievers who can still pitch, as one
// fixed-pitch table (a header row and ten lines) with its three footers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/driver/driver_tools.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "game/game_preferences.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::LeftN;
using screen::Num;
using screen::Pref;
using screen::RightN;

// Body lines below the header row. The bench and bullpen pools are thinned to this number, and
// DisplayTeamBox sizes its cells, styles and heights as kLines + 1. The line map there steps by a
// literal 10 per side, so the two numbers have to change together.
constexpr int kLines = 10;

// Turns a formatted rate back into a number so that it can be added or formatted again. Blank text
// and text that does not start with a number give 0, because std::stod throws on the latter and
// the exception is swallowed here.
double Number(const std::string& text) {
  std::string t = Trim(text);
  if (t.empty()) return 0;
  try {
    return std::stod(t);
  } catch (...) {
    return 0;
  }
}

// The playoff average as the box writes it: "1.000", " .000", or " .345".
std::string BoxAverage(int hits, int atBats) {
  // The cast comes before the division, since two ints would divide to 0 for everyone below 1.000.
  // No at bats gives 0 and so " .000"; 3 hits in 4 at bats gives 0.75 and " .750".
  double v = atBats > 0 ? static_cast<double>(hits) / atBats : 0;
  if (v >= 1) return "1.000";
  if (v <= 0) return " .000";
  return " " + FormatNumber(v, ".000");
}

// Chooses the statistics set for the rate calculations: 2 while the real statistics are hidden,
// otherwise 1. LineupBox also uses the number, less one, as an index into the player's extras by
// kind, so it must stay within the kinds counted from 1.
int RealStatSet(Program& p) { return screen::HideRealStats(p) ? 2 : 1; }

// A chosen player on the way to being sorted: the key decides the order, and the roster index is
// what survives into the result.
struct Candidate {
  int index;
  std::string key;
};

// Who may still come into the game at all (the part the bench and the bullpen share).
bool StillAvailable(Program& p, int side, int index, const PlayerRecord& r) {
  // Each test below can rule the player out on its own; the last one, on the lineup spot code,
  // gives the answer for whoever is left.
  const GameState& g = *p.game;
  const std::size_t at = static_cast<std::size_t>(index);
  // Both arrays are read from 1 to 10, so the tenth place counts as being in the game as well as
  // the nine fielders and batters.
  for (int k = 1; k <= 10; ++k) {
    if (g.PlayerAtPosition[side][static_cast<std::size_t>(k)] == index) return false;
    if (g.BattingOrder[side][static_cast<std::size_t>(k)] == index) return false;
  }
  // The roster place may hold someone of another team number or with a nonzero ActiveFlag; neither
  // can be brought in.
  if (r.PlayerTeamNumber != screen::TeamNumberOfSide(p, side) || r.ActiveFlag != 0) return false;
  // Either sign of having pitched today is enough: a pitch count in the game state, or a batter
  // faced in the player's own totals for this game.
  if (g.GamePitchCount[side][at] != 0 || r.PitchingTotals[kGameKind - 1].BattersFaced > 0) return false;
  // The newest entry of the used pitchers is ruled out even if no pitch or batter is recorded for
  // him yet. The list counts from 1, so a count of 0 means nobody, and the size test keeps the
  // index inside the array.
  int last = g.PitchersUsedCount[side];
  if (last >= 1 && last < static_cast<int>(g.PitchersUsedList[side].size()) &&
      g.PitchersUsedList[side][static_cast<std::size_t>(last)] == index) {
    return false;
  }
  if (p.working->PlayerUnavailable[static_cast<std::size_t>(side)][at] == 1) return false;
  return g.LineupSpotCode[side][at] == 0;
}

// Finds the position with the most real games. The comparison is strict, so a tie goes to the
// lower position number: 40 games at 4 and 40 at 6 give 4. A player with no fielding games gives
// 0, which BenchBox shows as blanks.
int MainPosition(const PlayerRecord& r) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    int n = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    if (n > games) {
      games = n;
      best = pos;
    }
  }
  return best;
}

// Picks the bench in three passes: collect the players who are available and not mainly pitchers,
// raise a playing-time threshold until they fit the box, then sort them by name within batting
// hand. The result holds roster indexes, at most kLines of them.
std::vector<int> BenchPlayers(Program& p, int side) {
  std::vector<std::pair<int, int>> pool;  // index, weight
  for (int index = 1; index <= kRosterPlaces; ++index) {
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    if (r == nullptr || !StillAvailable(p, side, index, *r)) continue;
    const PitchingTotalsLine& pitched = r->PitchingTotals[kRealKind - 1];
    // Leaves out those who hardly appeared except as pitchers: 30 games pitched out of 32 played
    // is skipped, 33 played goes on to the next tests. With no games pitched, the same line skips
    // anyone with two games played or fewer.
    if (pitched.GamesPitched + 2 >= r->BattingExtrasByKind[kRealKind - 1].GamesPlayed) continue;
    // A game already counted for today means he has been in and cannot come back.
    if (r->BattingExtrasByKind[kGameKind - 1].GamesPlayed != 0) continue;
    int fieldGames = 0;
    for (int pos = 2; pos <= 9; ++pos) {
      fieldGames += r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    }
    // A player who also pitched must have more games at positions 2 to 9 than on the mound to
    // count as a bench player.
    if (pitched.GamesPitched != 0 && fieldGames <= pitched.GamesPitched) continue;
    StatLine real = screen::SumLines(r->SplitBattingLines, kRealKind);
    // The extra 1 lets a player with no at bats but a run scored pass the starting threshold of 0.
    // A weight of 0 is dropped even when the box has room.
    pool.emplace_back(index, real.AtBats + (r->BattingExtrasByKind[kRealKind - 1].BatterRuns > 0 ? 1 : 0));
  }
  // Rises in steps of ten until no more than kLines players lie above it. With twelve players, two
  // of them at weights 8 and 15 and the others above 20, a threshold of 10 leaves eleven and 20
  // leaves ten. Several can drop out in one step, so the box may end up with fewer than ten.
  int threshold = 0;
  auto count = [&] {
    return std::count_if(pool.begin(), pool.end(), [&](const auto& c) { return c.second > threshold; });
  };
  while (count() > kLines) threshold += 10;
  std::vector<Candidate> chosen;
  for (const auto& [index, weight] : pool) {
    if (weight <= threshold) continue;
    const PlayerRecord& r = *screen::PlayerOf(p, side, index);
    // The hand leads the key, so left-handed batters come before right-handed ones and switch
    // hitters follow; last and first names order the players inside each group.
    chosen.push_back({index, std::string(1, r.Bats) + " " + LeftN(r.LastName, 15) + " " + LeftN(r.FirstName, 15)});
  }
  // Being stable, the sort leaves players with equal keys in roster order, so the box does not
  // reshuffle between two displays.
  std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
  std::vector<int> out;
  for (const Candidate& c : chosen) out.push_back(c.index);
  return out;
}

// The bullpen's counterpart of BenchPlayers, with the same three passes but weighted by relief
// appearances and grouped by throwing hand.
std::vector<int> BullpenPitchers(Program& p, int side) {
  std::vector<std::pair<int, int>> pool;  // index, relief appearances
  for (int index = 1; index <= kRosterPlaces; ++index) {
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    if (r == nullptr || !StillAvailable(p, side, index, *r)) continue;
    const PitchingTotalsLine& t = r->PitchingTotals[kRealKind - 1];
    // Keeps pitchers who worked in relief often enough. With 10 games pitched, 8 starts pass
    // because 8 is below 9.0, while 9 starts fail. Thirty starts or more rule a pitcher out
    // whatever his relief work.
    if (!(t.GamesStarted < t.GamesPitched && t.GamesStarted < 30 && t.GamesPitched > 0 &&
          t.GamesStarted < 0.9 * t.GamesPitched)) {
      continue;
    }
    // The starts are below the games pitched here, so the weight is at least 1 and the starting
    // threshold of 0 drops nobody, unlike on the bench.
    pool.emplace_back(index, t.GamesPitched - t.GamesStarted);
  }
  // Goes up by one appearance at a time, a finer step than the bench needs because these counts
  // are much smaller than at bats.
  int threshold = 0;
  auto count = [&] {
    return std::count_if(pool.begin(), pool.end(), [&](const auto& c) { return c.second > threshold; });
  };
  while (count() > kLines) ++threshold;
  std::vector<Candidate> chosen;
  for (const auto& [index, relief] : pool) {
    if (relief <= threshold) continue;
    const PlayerRecord& r = *screen::PlayerOf(p, side, index);
    chosen.push_back({index, std::string(1, r.Throws) + " " + LeftN(r.LastName, 15) + " " + LeftN(r.FirstName, 15)});
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
  std::vector<int> out;
  for (const Candidate& c : chosen) out.push_back(c.index);
  return out;
}

// What the three builders hand to DisplayTeamBox. Line n of the box is lines[n - 1]; its roster
// index goes into the line map, so text and index must be added together.
struct BoxText {
  std::string header;
  std::vector<std::pair<int, std::string>> lines;  // roster index, text; by line 1..10
  int boldLine = 0;                                 // the batter's line, 1..9 (0 none)
};

// Builds the bench box. Views 5 and 7 show the averages against each hand, 8 and 9 one figure
// against the opposing pitcher's hand, 6 the player alone, and the others OPS with both averages.
BoxText BenchBox(Program& p, GameScreenModel& m, int side, int view) {
  BoxText box;
  const std::string h = m.refresh.OpposingPitcherHand == 1 ? "L" : "R";
  if (view == 5 || view == 7) box.header = std::string(19, ' ') + "     vsL   vsR";
  else if (view == 8) box.header = std::string(20, ' ') + "  OPS v" + h;
  else if (view == 9) box.header = std::string(20, ' ') + "  RC27 v" + h;
  else box.header = std::string(18, ' ') + "     OPS   vsL   vsR";
  // The hand is also the split's index: 1 is against left, 2 against right, and 3 holds the
  // overall figures. DisplayTeamBox has to set it before a box is built.
  const std::size_t hand = static_cast<std::size_t>(m.refresh.OpposingPitcherHand);
  for (int index : BenchPlayers(p, side)) {
    if (static_cast<int>(box.lines.size()) == kLines) break;
    const PlayerRecord& r = *screen::PlayerOf(p, side, index);
    RateStatContext ctx;
    BatterRateTexts t = CalcBatterRateStats(p, side, index, RealStatSet(p), ctx);
    int pos = MainPosition(r);
    std::string where = "     ";
    // A player without a main position keeps the five blanks, so the figures after him stay in
    // their columns. The range number is added to the position only while the real statistics may
    // be seen.
    if (pos != 0) {
      std::string abbreviation = PositionAbbreviation(pos);
      where = LeftN(screen::HideRealStats(p)
                        ? abbreviation
                        : abbreviation + "-" +
                              Num(p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)]
                                                         [static_cast<std::size_t>(pos)]),
                    5);
    }
    std::string base = " " + std::string(1, r.Bats) + " " + r.LastName.substr(0, std::min<std::size_t>(11, r.LastName.size())) +
                       " " + where + " ";
    std::string text;
    // OPS is not read ready-made but added from the two printed rates: .350 on base and .480
    // slugging give .830. A blank rate counts as 0.
    auto ops = [&](std::size_t split) { return Number(t.SplitObpText[split]) + Number(t.SplitSlgText[split]); };
    if (view == 5 || view == 7) {
      text = LeftN(base, 20) + "  " + RightN(FormatNumber(Number(t.SplitAvgText[1]), "#.000"), 5) + " " +
             RightN(FormatNumber(Number(t.SplitAvgText[2]), "#.000"), 5);
    } else if (view == 8) {
      text = LeftN(base, 20) + "  " + RightN(FormatNumber(ops(hand), "#.000"), 5);
    } else if (view == 9) {
      text = LeftN(base, 20) + "  " + RightN(FormatNumber(Number(t.SplitRcText[hand]), "#####0.0"), 5);
    } else if (view == 6) {
      text = base;
    } else {
      text = base + RightN(FormatNumber(ops(3), "#.000"), 5) + RightN(t.SplitAvgText[1], 6) + RightN(t.SplitAvgText[2], 6);
    }
    box.lines.emplace_back(index, text);
  }
  return box;
}

// Builds the bullpen box in the same way, but the single-figure view here is against the current
// batter's hand, and an EPC column appears when the rule for estimated pitch counts is on.
BoxText BullpenBox(Program& p, GameScreenModel& m, int side, int view) {
  BoxText box;
  const bool epc = screen::EstimatedPitchCountRule(p);
  const std::string h = m.refresh.OpposingBatterHand == 1 ? "L" : "R";
  const std::string base = std::string(18, ' ') + (epc ? " EPC" : "");
  if (view == 5 || view == 7 || view == 9) box.header = std::string(21, ' ') + "    vsL   vsR";
  else if (view == 6) box.header = base;
  else if (view == 8) box.header = std::string(20, ' ') + "   OPS v" + h;
  else box.header = base + "  vsL  vsR   ERA";
  const std::size_t hand = static_cast<std::size_t>(m.refresh.OpposingBatterHand);
  for (int index : BullpenPitchers(p, side)) {
    if (static_cast<int>(box.lines.size()) == kLines) break;
    const PlayerRecord& r = *screen::PlayerOf(p, side, index);
    PitcherRateStats t = CalcPitcherRateStats(p, side, index, RealStatSet(p));
    std::string line = " " + std::string(1, r.Throws) + " " + LeftN(r.LastName, 15);
    if (epc) {
      // The lookup can return null for a pitcher without an estimate; he is shown with 0, which
      // keeps the column filled.
      const int* estimate = EstimatedPitchCountOf(p, side, index);
      line += RightN(Num(estimate != nullptr ? *estimate : 0), 4);
      if (p.working->ShortRestFlag[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)] == 1) line += "-s";
    }
    std::string text;
    if (view == 5 || view == 7 || view == 9) {
      text = LeftN(line, 22) + " " + RightN(FormatNumber(Number(t.OppAvgText[1]), "#.000"), 5) + " " +
             RightN(FormatNumber(Number(t.OppAvgText[2]), "#.000"), 5);
    } else if (view == 6) {
      text = line;
    } else if (view == 8) {
      text = LeftN(line, 22) + " " + RightN(FormatNumber(Number(t.OppObpText[hand]) + Number(t.OppSlgText[hand]), "#.000"), 5);
    } else {
      // The widths 5, 5 and 6 are those of "  vsL", "  vsR" and "   ERA" in the header. The EPC
      // column adds four characters to header and line alike, so both forms line up.
      text = line + RightN(t.OppAvgText[1], 5) + RightN(t.OppAvgText[2], 5) +
             RightN(FormatNumber(t.EarnedRunAverage, "##0.00"), 6);
    }
    box.lines.emplace_back(index, text);
  }
  return box;
}

// Today's line of view 5: "2/4 HR(12) 3-RBI".
std::string TodaySummary(Program& p, int side, int index, const PlayerRecord& r) {
  const GameState& g = *p.game;
  // Outside the playoffs, today's figures come straight from the game's own lines and the home run
  // total from the replay lines. The playoff branch below replaces both.
  StatLine s = screen::SumLines(r.SplitBattingLines, kGameKind);
  int steals = r.BattingExtrasByKind[kGameKind - 1].StolenBases;
  int seasonHomeRuns = screen::SumLines(r.SplitBattingLines, kReplayKind).HomeRuns;
  if (screen::PlayoffGame(p)) {
    if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index)) {
      // Playoff totals run on from game to game, so today is the difference from the copy taken at
      // the start: 15 at bats now and 11 then make 4 today. The home run total in brackets stays
      // the running one, today's included.
      const PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[side][static_cast<std::size_t>(index)];
      StatLine now = screen::SumPair(po->PlayoffBattingLines), then = screen::SumPair(start.PlayoffBattingLines);
      s.AtBats = static_cast<std::int16_t>(now.AtBats - then.AtBats);
      s.BaseHits = static_cast<std::int16_t>(now.BaseHits - then.BaseHits);
      s.HomeRuns = static_cast<std::uint8_t>(now.HomeRuns - then.HomeRuns);
      s.Triples = static_cast<std::uint8_t>(now.Triples - then.Triples);
      s.Doubles = static_cast<std::uint8_t>(now.Doubles - then.Doubles);
      s.BasesOnBalls = static_cast<std::int16_t>(now.BasesOnBalls - then.BasesOnBalls);
      s.RunsBattedIn = static_cast<std::int16_t>(now.RunsBattedIn - then.RunsBattedIn);
      steals = po->PlayoffBattingExtras.StolenBases - start.PlayoffBattingExtras.StolenBases;
      seasonHomeRuns = now.HomeRuns;
    }
  }
  std::string text;
  // Without an at bat the hits part is left out, so a batter who has just walked reads "BB" and
  // not "0/0 BB".
  if (s.AtBats > 0) text += Num(s.BaseHits) + "/" + Num(s.AtBats);
  if (s.HomeRuns == 1) text += " HR";
  if (s.HomeRuns > 1) text += " " + Num(s.HomeRuns) + "-HR";
  // The running total follows the home runs directly, as in "2-HR(12)", and is left out when the
  // game kind is "E".
  if (s.HomeRuns > 0 && p.session.GameKind != "E") text += "(" + Num(seasonHomeRuns) + ")";
  // A count of 0 adds nothing. The single forms end in a blank and the next part starts with one,
  // so "2B  BB" has two blanks between; the final Trim takes off just the outer ones.
  auto count = [&text](int n, const char* single, const char* many) {
    if (n == 1) text += single;
    if (n > 1) text += " " + Num(n) + many;
  };
  count(s.Triples, " 3B ", "-3B");
  count(s.Doubles, " 2B ", "-2B");
  count(s.BasesOnBalls, " BB ", "-BB");
  count(s.RunsBattedIn, " RBI ", "-RBI");
  count(steals, " SB ", "-SB");
  return Trim(text);
}

// Builds the nine batting places followed by the current pitcher as the tenth line. Line numbers
// equal batting places, which the bold line and the line map both depend on.
BoxText LineupBox(Program& p, GameScreenModel& m, int side, int view) {
  const GameState& g = *p.game;
  BoxText box;
  const std::string base18(18, ' ');
  const std::string h = m.refresh.OpposingPitcherHand == 1 ? "L" : "R";
  static const char* kHeaders[] = {"  AB HR RBI   Avg SB", "  AB HR RBI   Avg SB", "Avg    OB  Slug   OPS",
                                   "Avg    OB  Slug   OPS", " AB  R  H RBI   Avg", "Today", ""};
  // The header table has entries for views 0 to 6 alone, so this range test also keeps a view
  // outside it from reading past the array.
  if (view >= 0 && view <= 6) box.header = base18 + kHeaders[view];
  else if (view == 7) box.header = std::string(19, ' ') + "   vsL   vsR";
  else if (view == 8) box.header = base18 + "  OPS v" + h;
  else box.header = base18 + "  RC27 v" + h;
  const bool playoff = screen::PlayoffGame(p);
  const std::size_t hand = static_cast<std::size_t>(m.refresh.OpposingPitcherHand);
  for (int place = 1; place <= 9; ++place) {
    const int index = g.BattingOrder[side][static_cast<std::size_t>(place)];
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    // An empty place still gets a line; skipping it would move every later batter up and put the
    // bold line on the wrong man.
    if (r == nullptr) {
      box.lines.emplace_back(index, std::string());
      continue;
    }
    int position = g.BattingOrderPosition[side][static_cast<std::size_t>(place)];
    std::string abbreviation = position == 10 ? "DH" : PositionAbbreviation(position).substr(0, 2);
    std::string base = " " + Num(place) + " " + std::string(1, r->Bats) + " " +
                       (g.PlayingHurt[side][static_cast<std::size_t>(index)] == 1 ? "i-" : "") +
                       Trim(r->LastName.substr(0, std::min<std::size_t>(9, r->LastName.size()))) + " " + abbreviation;
    RateStatContext ctx;
    // View 1 uses set 2 whatever the preference, while view 0 follows the rule about hidden
    // statistics. With them hidden, both read the same set.
    const int statSet = view == 1 ? 2 : RealStatSet(p);
    BatterRateTexts t = CalcBatterRateStats(p, side, index, statSet, ctx);
    auto ops = [&](std::size_t split) { return Number(t.SplitObpText[split]) + Number(t.SplitSlgText[split]); };
    std::string text;
    if (view == 0 || view == 1) {
      StatLine s = screen::SumLines(r->SplitBattingLines, statSet);
      int steals = r->BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)].StolenBases;
      std::string avg = t.SplitAvgText[3];
      // In the playoffs view 1 changes to the playoff totals. If the player has no playoff record,
      // the figures already read stay in place.
      if (view == 1 && playoff) {
        if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index)) {
          s = screen::SumPair(po->PlayoffBattingLines);
          steals = po->PlayoffBattingExtras.StolenBases;
          avg = BoxAverage(s.BaseHits, s.AtBats);
        }
      }
      text = LeftN(base, 18) + " " + RightN(Num(s.AtBats), 3) + RightN(Num(s.HomeRuns), 3) + " " +
             RightN(Num(s.RunsBattedIn), 3) + " " + avg + RightN(Num(steals), 3);
    } else if (view == 2 || view == 3) {
      std::size_t split = view == 2 ? 3 : hand;
      // The name part is cut at 16 here instead of 18, because four rates of this width need the
      // room.
      text = LeftN(base, 16) + t.SplitAvgText[split] + " " + t.SplitObpText[split] + " " +
             RightN(FormatNumber(Number(t.SplitSlgText[split]), "##.000"), 5) + " " + RightN(FormatNumber(ops(split), "#.000"), 5);
    } else if (view == 4) {
      StatLine today = screen::SumLines(r->SplitBattingLines, kGameKind);
      // Today's counts stand beside the average of set 2, so that average is calculated apart from
      // the set chosen above. In the playoffs the average of the playoff totals takes its place.
      std::string season = CalcBatterRateStats(p, side, index, 2, ctx).SplitAvgText[3];
      if (playoff) {
        if (const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index)) {
          StatLine s = screen::SumPair(po->PlayoffBattingLines);
          season = BoxAverage(s.BaseHits, s.AtBats);
        }
      }
      text = LeftN(base, 17) + " " + RightN(Num(today.AtBats), 3) +
             RightN(Num(r->BattingExtrasByKind[kGameKind - 1].BatterRuns), 3) + RightN(Num(today.BaseHits), 3) + " " +
             RightN(Num(today.RunsBattedIn), 3) + " " + season;
    } else if (view == 5) {
      text = LeftN(base, 18) + " " + TodaySummary(p, side, index, *r);
    } else if (view == 6) {
      text = base;
    } else if (view == 7) {
      text = LeftN(base, 18) + "  " + RightN(FormatNumber(Number(t.SplitAvgText[1]), "#.000"), 5) + " " +
             RightN(FormatNumber(Number(t.SplitAvgText[2]), "#.000"), 5);
    } else if (view == 8) {
      text = LeftN(base, 18) + "  " + RightN(FormatNumber(ops(hand), "#.000"), 5);
    } else {
      text = LeftN(base, 18) + "  " + RightN(FormatNumber(Number(t.SplitRcText[hand]), "#####0.0"), 5);
    }
    box.lines.emplace_back(index, text);
  }
  // Fielding position 1 is the pitcher. His line is added even when no player is found, as empty
  // text, so the box still has ten lines. His pitch count follows the name, and view 6 leaves the
  // EPC figure off.
  const int pitcher = g.PlayerAtPosition[side][1];
  std::string line;
  if (const PlayerRecord* r = screen::PlayerOf(p, side, pitcher)) {
    line = " P " + Trim(r->LastName) + "(" + Num(g.GamePitchCount[side][static_cast<std::size_t>(pitcher)]) + ")";
    if (screen::EstimatedPitchCountRule(p) && view != 6) {
      const int* epc = EstimatedPitchCountOf(p, side, pitcher);
      line = LeftN(line, 18) + " EPC-" + Num(epc != nullptr ? *epc : 0);
    }
  }
  box.lines.emplace_back(pitcher, line);
  int current = g.CurrentBattingPlace[side];
  // Any place outside 1 to 9 becomes 0, which matches no line, so nothing is bold.
  box.boldLine = current >= 1 && current <= 9 ? current : 0;
  return box;
}

// Tells from which side the batter of otherSide will hit against the pitcher of ownSide: 1 for
// left, 2 for right. A switch hitter takes the left side against a right-handed pitcher, and the
// right side otherwise. With no batter found the answer is 2.
int HandOfBatter(Program& p, int otherSide, int ownSide) {
  const GameState& g = *p.game;
  int place = g.CurrentBattingPlace[otherSide];
  const PlayerRecord* batter =
      screen::PlayerOf(p, otherSide, place >= 1 && place <= 10 ? g.BattingOrder[otherSide][static_cast<std::size_t>(place)] : 0);
  const PlayerRecord* pitcher = screen::PlayerOf(p, ownSide, g.PlayerAtPosition[ownSide][1]);
  if (batter == nullptr) return 2;
  if (batter->Bats == 'L') return 1;
  if (batter->Bats == 'S' && pitcher != nullptr && pitcher->Throws == 'R') return 1;
  return 2;
}

// Applies the full-screen choice of which boxes are shown; in the other layout it changes nothing.
// It sets both boxes on a call for either side, so they stay in step when the batting side
// changes.
void Visibility(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  if (!screen::FullScreenDisplay(p)) return;
  DisplayItem& box1 = m.Item("TeamBox", 1, ItemKind::TextTable);
  DisplayItem& box2 = m.Item("TeamBox", 2, ItemKind::TextTable);
  // Before a valid side is at bat, side 1 is treated as batting, so the choice of showing the
  // batting team still has a box to show.
  int batting = screen::SideOf(g.BattingSide) != 0 ? g.BattingSide : 1;
  switch (Pref(p, setting::FullScreenLineupDisplay) & 0xFF) {
    case 0: box1.visible = box2.visible = false; break;
    case 1:
      box1.visible = batting == 1;
      box2.visible = batting == 2;
      break;
    case 2: box1.visible = box2.visible = true; break;
    case 3:
      box1.visible = g.SideManagerKind[1] == "H";
      box2.visible = g.SideManagerKind[2] == "H";
      break;
    default: break;
  }
}

}  // namespace

// Redraws one side's box. The hands and the visibility come first, then the font, the footers, the
// text and the city label, since the text builders read the hands and the later parts reuse the
// font and sizes. A side other than 1 or 2 is ignored.
void DisplayTeamBox(Program& p, GameScreenModel& m, int side) {
  if (side != 1 && side != 2) return;
  const int other = side == 1 ? 2 : 1;
  m.refresh.OpposingBatterHand = HandOfBatter(p, other, side);
  const PlayerRecord* otherPitcher = screen::PlayerOf(p, other, p.game->PlayerAtPosition[other][1]);
  m.refresh.OpposingPitcherHand = otherPitcher != nullptr && otherPitcher->Throws == 'L' ? 1 : 2;
  Visibility(p, m);

  DisplayItem& box = m.Item("TeamBox", side, ItemKind::TextTable);
  const int layout = screen::FullScreenDisplay(p) ? 1 : 0;
  // The view is stored once per layout, element 1 for the full screen and 0 otherwise, so changing
  // it in one does not affect the other.
  const int view = Get(screen::Prefs(p), setting::LineupStatsView, static_cast<std::size_t>(layout));
  const double H = box.rect.height;
  double size = H / 9 / 35 - (layout == 1 ? 2 : 1);
  int points = Pref(p, setting::LineupFontPoints);
  // The preference works as tenths of the calculated size, outside the full screen only. A height
  // of 4725 gives 4725 / 9 / 35 - 1 = 14, and a setting of 8 makes it 11.2. Settings of 0 or above
  // 9 leave the size alone.
  if (layout == 0 && points > 0 && points <= 9) size = size * points / 10;
  box.font.family = "Courier New";
  box.font.points = std::max(4.0, size);

  const TeamRecord& team = screen::TeamRecordOf(p, side);
  std::string& kind = m.refresh.BoxKind[static_cast<std::size_t>(side)];
  const char* footers[] = {"LineupFooter", "BenchFooter", "BullpenFooter"};
  int highlighted = kind == "BENCH" ? 1 : kind == "BULLPEN" ? 2 : 0;
  const double W = box.rect.width, u = H / 12;
  for (int f = 0; f < 3; ++f) {
    DisplayItem& footer = m.Item(footers[f], side);
    // The parent is set on the first display only; later calls find it in place and just resize
    // the footer.
    if (footer.parent.name.empty()) m.SetParent(footer, "TeamBox", side);
    footer.font = box.font;
    footer.font.family = "Arial";
    footer.align = TextAlign::Center;
    footer.backOpaque = true;
    footer.foreColor = f == highlighted ? team.HomeForeColor : 0;
    footer.backColor = f == highlighted ? team.HomeBackColor : 0xFFFFFF;
    // The middle footer takes the extra hundredth so the three shares add up to the full width. A
    // twelfth of the height is one row, which leaves eleven for the header and the ten lines.
    screen::SizeTo(footer, (f == 1 ? 0.34 : 0.33) * W, u - 1);
    footer.rect.top = screen::Twips(H - footer.rect.height);
    footer.rect.left = f == 0 ? 1 : f == 1 ? screen::Twips(W / 2 - footer.rect.width / 2.0) : screen::Twips(W - footer.rect.width - 1);
    footer.visible = true;
    footer.z = std::max(footer.z, box.z + 1);
  }
  // Any kind other than bench or bullpen, including an empty one, is renamed to suit the view. As
  // kind is a reference into the refresh state, the new name is kept for later displays.
  if (kind != "BENCH" && kind != "BULLPEN") kind = view == 6 ? "LU" : "LINEUP";

  BoxText text = kind == "BENCH" ? BenchBox(p, m, side, view) : kind == "BULLPEN" ? BullpenBox(p, m, side, view) : LineupBox(p, m, side, view);
  box.cells.assign(kLines + 1, std::vector<std::string>(1));
  box.rowStyles.assign(kLines + 1, RowStyle{});
  box.rowHeights.assign(kLines + 1, screen::Twips(u - 10 + 4));
  box.rowHeights[0] = screen::Twips(u - 3 + 5);
  box.cells[0][0] = text.header;
  box.rowStyles[0] = RowStyle{team.HomeForeColor, team.HomeBackColor, false, false};
  box.backOpaque = true;
  box.backColor = 0xFFFFFF;
  for (int line = 1; line <= kLines; ++line) {
    std::size_t at = static_cast<std::size_t>(line);
    int mapIndex = line + 10 * (side - 1);
    m.refresh.TeamBoxLineMap[static_cast<std::size_t>(mapIndex)] = 0;
    if (line <= static_cast<int>(text.lines.size())) {
      m.refresh.TeamBoxLineMap[static_cast<std::size_t>(mapIndex)] = text.lines[at - 1].first;
      box.cells[at][0] = text.lines[at - 1].second;
    }
    bool current = line == text.boldLine;
    box.rowStyles[at] = RowStyle{0, 0xFFFFFF, current, current};
  }
  DisplayItem& city = m.Item("TeamHeader", side + 2);
  if (city.parent.name.empty()) m.SetParent(city, "TeamBox", side);
  city.font = box.font;
  city.font.family = "Arial";
  city.font.bold = true;
  city.foreColor = team.HomeForeColor;
  city.backColor = team.HomeBackColor;
  city.rect.left = 0;
  city.rect.top = screen::Twips(0.025 * (u - 3));
  city.rect.height = screen::Twips(0.84 * (u - 3));
  city.rect.width = screen::Twips(0.4 * W);
  // The city lies over the blank left part of the lineup's header row. Bench and bullpen give it
  // no caption, and the line below hides it then.
  city.caption = kind == "BENCH" || kind == "BULLPEN" ? std::string() : "   " + LeftN(team.TeamCity, 15);
  city.visible = !city.caption.empty();
  city.z = std::max(city.z, box.z + 1);
}

}  // namespace bb
