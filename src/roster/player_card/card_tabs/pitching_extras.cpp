/*
 * Fills the five grids of PitchingExtras from one pitcher's record and extra record.
 * DisplayPitchingExtras checks the indexes, has FillSituations, FillSpecialCounts and
 * PitcherHighGames build three grids, then works out the earned run average breakdown and ERA+
 * itself. Labels are written first and a figure follows when its test passes, so missing data
 * leaves an empty cell beside its label. The opponents' rates arrive as finished texts; the other
 * ratios are computed here, each behind a check of its denominator.
 */
#include "roster/player_card/card_tabs/pitching_extras.h"

#include <array>
#include <cmath>

#include "engine/stats/run_environment.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/game_logs/best_games.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/card_tabs/card_norms.h"

namespace bb {
namespace {

// The blank entry at 0 lets a month number index the table directly.
constexpr const char* kMonths[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Rounds to the nearest twip: 65 percent of 2800 is 1820. Each column is rounded by itself, so the
// columns can differ from the full width by a twip.
int Share(int width, int percent) { return static_cast<int>(std::lround(width * percent / 100.0)); }

// Counts go to columns 1 to 8 and rates to 9 to 11; column 0 keeps the label the caller wrote. The
// order of `counts` must match the headers in FillSituations.
void LineRow(TextGrid& g, int row, const StatLine& l, const std::string& avg, const std::string& obp,
             const std::string& slg) {
  const std::array<long long, 8> counts{l.AtBats,   l.BaseHits,     l.Doubles,      l.Triples,
                                        l.HomeRuns, l.RunsBattedIn, l.BasesOnBalls, l.Strikeouts};
  for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 1) = BareText(counts[c]);
  g.Cell(row, 9) = avg + " ";
  g.Cell(row, 10) = obp + " ";
  g.Cell(row, 11) = slg + " ";
}

// Sacrifices count here, so a line holding nothing but a sacrifice bunt still gets its row
// although it has no at bat.
bool AnyPlateAppearance(const StatLine& l) {
  return l.AtBats != 0 || l.BasesOnBalls != 0 || l.HitByPitch != 0 || l.SacrificeHits != 0 || l.SacrificeFlies != 0;
}

void FillSituations(TextGrid& g, const PlayerRecord& r, const PlayerExtraRecord& x, const PitchingSituationTexts& t) {
  g.Reset(5, 12);
  g.columnWidths = {900, 490, 415, 415, 415, 415, 415, 415, 415, 650, 650, 650};
  const char* headers[] = {"Replay", "   AB", "   H", "  2B", "  3B", " HR", "Rbi", " BB", "   K", "  Avg", "   Ob", " Slug"};
  for (int c = 0; c < 12; ++c) g.Cell(0, c) = headers[c];
  const char* labels[] = {"", "Home", "Road", "Day", "Night"};
  for (int row = 1; row <= 4; ++row) g.Cell(row, 0) = labels[row];
  // No road line is read from the record: it is the replay total less the home line, so 600 at
  // bats with 280 at home leave 320 on the road.
  const StatLine replay = CombinedLine(r.SplitPitchingLines, kReplayKind);
  const StatLine& home = r.HomePitchingLine;
  const StatLine road = LineMinus(replay, home);
  // Both rows hang on this check, because a home line that does not fit the total would spoil the
  // derived road line as well.
  if (HomeLineFits(replay, home)) {
    if (home.AtBats + home.BasesOnBalls + home.HitByPitch != 0) LineRow(g, 1, home, t.HomeAvg, t.HomeObp, t.HomeSlg);
    if (road.AtBats + road.BasesOnBalls + road.HitByPitch != 0) LineRow(g, 2, road, t.RoadAvg, t.RoadObp, t.RoadSlg);
  }
  // Day and night are stored lines, index 0 for day and 1 for night, so they need no fit check
  // against the total.
  if (AnyPlateAppearance(x.DayNightPitchingLines[0])) LineRow(g, 3, x.DayNightPitchingLines[0], t.DayAvg, t.DayObp, t.DaySlg);
  if (AnyPlateAppearance(x.DayNightPitchingLines[1]))
    LineRow(g, 4, x.DayNightPitchingLines[1], t.NightAvg, t.NightObp, t.NightSlg);
}

void FillSpecialCounts(Program& p, TextGrid& g, PlayerRecord& r, const PlayerExtraRecord& x, int width) {
  g.Reset(23, 2);
  g.columnWidths = {Share(width, 75), Share(width, 25)};
  const char* labels[] = {"Starts",          "Quality Starts",     "Quality Start%",  "Save Opps",      "Saves",
                          "Save%",           "Blown Saves",        "Holds",           "GIDP",           "Inherited Runners",
                          "Inherited Scored", "Inherited Scored%", "Pitches",         "Strike%",        "Pitches/Game",
                          "Pitches/IP",      "Current Win Streak", "Long Win Streak", "Run Support",    "SB",
                          "CS",              "SB%",                "Pickoffs"};
  for (int row = 0; row < 23; ++row) g.Cell(row, 0) = labels[row];
  // A reference to the record itself, not a copy: the repair of the save opportunities further
  // down writes through it.
  PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
  // On an internet client the rows fed by the extra record, 9 to 18, stay blank; the other rows
  // come from the player record and are shown.
  const bool client = p.session.InternetClientFlag == "Y";
  // `text` is evaluated before `when` is looked at. That is why calls that divide repeat their
  // condition in a conditional expression; dropping it would divide by zero even for a row that
  // stays blank.
  auto put = [&](int row, bool when, const std::string& text) {
    if (when) g.Cell(row, 1) = text;
  };
  auto pct = [](double a, double b) { return MaskText(100.0 * a / b, mask::Tenths); };
  const int qs = r.QualityStarts[1];
  put(0, t.GamesStarted != 0, BareText(t.GamesStarted));
  put(1, qs != 0, BareText(qs));
  put(2, t.GamesStarted != 0, t.GamesStarted != 0 ? pct(qs, t.GamesStarted) : "");
  put(3, t.SaveOpportunities != 0, BareText(t.SaveOpportunities));
  put(4, t.SaveOpportunities != 0, BareText(t.Saves));
  // A line with more saves than chances is repaired in memory; the team's save by
  // the window that opened the card keeps it.
  if (t.SaveOpportunities < t.Saves) t.SaveOpportunities = t.Saves;
  // Must follow the repair, which keeps the rate within 100: 30 saves in 28 chances have become 30
  // of 30, and the next row counts 0 blown saves.
  put(5, t.SaveOpportunities != 0, t.SaveOpportunities != 0 ? pct(t.Saves, t.SaveOpportunities) : "");
  put(6, t.SaveOpportunities != 0 && t.SaveOpportunities >= t.Saves, BareText(t.SaveOpportunities - t.Saves));
  put(7, t.Holds != 0, BareText(t.Holds));
  put(8, t.PitcherGidpInduced != 0, BareText(t.PitcherGidpInduced));
  const int ir = x.InheritedRunners[0], irs = x.InheritedRunnersScored[0];
  // One test governs all three rows, so runners inherited without any scoring still get their
  // scored count and percentage.
  const bool inherited = ir > 0 && !client;
  put(9, inherited, BareText(ir));
  put(10, inherited, BareText(irs));
  put(11, inherited, inherited ? pct(irs, ir) : "");
  const int pitches = x.PitchesThrown;
  // Covers every denominator of the four pitch rows, pitches, games and outs, so they appear or
  // stay blank together.
  const bool counted = pitches > 0 && t.GamesPitched != 0 && t.OutsPitched > 0 && !client;
  put(12, counted, BareText(pitches));
  put(13, counted, counted ? pct(x.StrikesThrown, pitches) : "");
  put(14, counted, counted ? MaskText(static_cast<double>(pitches) / t.GamesPitched, mask::Tenths) : "");
  // Outs are thirds of an inning, hence the factor 3: 300 pitches over 60 outs are 15 per inning.
  put(15, counted, counted ? MaskText(static_cast<double>(pitches) / t.OutsPitched * 3, mask::Tenths) : "");
  put(16, x.DecisionStreak > 0 && !client, BareText(x.DecisionStreak));
  put(17, x.LongestWinStreak > 0 && !client, BareText(x.LongestWinStreak));
  // Run support is runs per nine innings: 40 runs over 180 outs, or 60 innings, give 6.00.
  const int supportOuts = x.RunSupportOuts[0];
  put(18, supportOuts > 0 && !client,
      supportOuts > 0 ? MaskText(9.0 * x.RunSupportRuns[0] / (supportOuts / 3.0), "#####0.00") : "");
  const int sb = r.PitcherStolenBasesAllowed[1], cs = r.PitcherCaughtStealing[1];
  put(19, sb != 0, BareText(sb));
  put(20, cs > 0, BareText(cs));
  // The share of attempts that succeeded: 15 steals and 5 caught make 75 percent.
  put(21, sb + cs > 0, sb + cs > 0 ? pct(sb, sb + cs) : "");
  put(22, t.Pickoffs != 0, BareText(t.Pickoffs));
}

}  // namespace

// A month outside 1 to 12 gives an empty text instead of reading past the table. The best-games
// grids use this too.
const char* CardMonthName(int month) { return month >= 1 && month <= 12 ? kMonths[month] : ""; }

PitchingExtras DisplayPitchingExtras(Program& p, int slot, int rosterIndex, const PitchingSituationTexts& texts,
                                     int miscGridWidth, int highGameGridWidth, int plusLabelWidth) {
  PitchingExtras out;
  // An index out of range returns the grids as constructed, without rows or labels, before either
  // player table is touched.
  if (slot < 1 || slot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return out;
  WorkingSet& w = *p.working;
  PlayerRecord& r = w.PlayerTable[U(slot)][U(rosterIndex)];
  const PlayerExtraRecord& x = w.PlayerExtraTable[U(slot)][U(rosterIndex)];

  FillSituations(out.PitchMiscGrid, r, x, texts);
  FillSpecialCounts(p, out.MiscPitchGrid, r, x, miscGridWidth);
  out.PitcherHighGameGrid = PitcherHighGames(p, x, highGameGridWidth);

  // The earned run average broken down; damaged split counts stay off the grid.
  TextGrid& era = out.PitcherERAGrid;
  era.Reset(7, 2);
  era.columnWidths = {Share(highGameGridWidth, 65), Share(highGameGridWidth, 35)};
  era.Cell(0, 0) = "ERA Breakdown";
  const char* eraLabels[] = {"", "Real", "Replay", "Road", "Home", "Starter", "Relief"};
  for (int row = 1; row <= 6; ++row) era.Cell(row, 0) = eraLabels[row];
  // Nine times the earned runs over innings: 20 earned runs in 180 outs give 3.00.
  auto eraText = [](double er, double outs) { return MaskText(9 * er / (outs / 3), "##############0.00"); };
  for (int k = 1; k <= 2; ++k) {
    const PitchingTotalsLine& t = r.PitchingTotals[U(k - 1)];
    if (t.OutsPitched > 0) era.Cell(k, 1) = eraText(t.EarnedRuns, t.OutsPitched);
  }
  // Entries 1 to 4 are road, home, starter and relief and land in rows 3 to 6.
  for (int e = 1; e <= 4; ++e) {
    const int outs = x.SituationOuts[U(e - 1)], er = x.SituationEarnedRuns[U(e - 1)];
    // Counts of 2000 outs or more, or 300 earned runs or more, are treated as damaged, and that
    // row stays empty.
    if (outs > 0 && outs < 2000 && er < 300) era.Cell(e + 2, 1) = eraText(er, outs);
  }

  // ERA+: his earned run average in a neutral park against the league's.
  TextGrid& plus = out.PitchingPlusGrid;
  plus.Reset(3, 2);
  plus.columnWidths = {plusLabelWidth, 700};
  plus.Cell(0, 0) = "Pitching+";
  plus.Cell(1, 0) = "Real";
  plus.Cell(2, 0) = "Replay";
  plus.Cell(0, 1) = "   ERA+";
  const int replayLeague = ReplayLeagueOf(r.PlayerTeamNumber);
  const LeagueReplayAverages norms = CardLeagueReplayAverages(p);
  for (int k = 1; k <= 2; ++k) {
    if (k == 1 && card::HideRealStats(p)) continue;
    const PitchingTotalsLine& t = r.PitchingTotals[U(k - 1)];
    if (t.OutsPitched <= 0) continue;
    // The real row is measured in the park and league of his statistics, the replay row in those
    // of his present team. Both use the year of his statistics.
    const int park = k == 1 ? r.StatParkNumber : ReplayParkOf(p, r.PlayerTeamNumber);
    const int league = k == 1 ? r.StatLeague : replayLeague;
    RunEnvironment env;
    CalcLeagueRunEnvironment(p, r.StatYear, league, park, env);
    // Without a neutral figure or a park figure (a year or park out of range) the
    // rating cannot be measured: the cell stays empty.
    if (!(env.LeagueRunsPerGame > 0) || !(env.ParkRunsPerGame[3] > 0)) continue;
    // Stays 0 when the league or year lies outside the era table, and the check after this block
    // then skips the row.
    double leagueEra = 0;
    if (k == 1) {
      if (r.StatLeague >= 1 && r.StatLeague <= kEraLeagueCount && r.StatYear >= kEraFirstYear && r.StatYear <= kEraLastYear)
        leagueEra = p.era->EraTable(r.StatLeague, r.StatYear).EraEarnedRunAverage;
    } else {
      leagueEra = norms.LeagueReplayEra[U(replayLeague)];
    }
    // A league without figures yet would rate every pitcher 0.
    if (!(leagueEra > 0)) continue;
    const double pitcherEra = 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0);
    // The park's run ratio is raised to 1.2 and averaged with 1, which halves its effect. With 5.0
    // runs in the park and 4.5 in the league the factor is about 1.067; an average of 3.20 becomes
    // about 3.00, and against a league average of 4.00 the rating is 133.
    const double parkFactor = (std::pow(env.ParkRunsPerGame[3] / env.LeagueRunsPerGame, 1.2) + 1) / 2;
    const double adjusted = pitcherEra / parkFactor;
    // A pitcher without earned runs has an adjusted average of 0, so he gets a fixed 999 instead
    // of a division by zero.
    const double eraPlus = adjusted == 0 ? 999 : leagueEra / adjusted * 100;
    plus.Cell(k, 1) = MaskText(eraPlus, "###0");
  }
  return out;
}

}  // namespace bb
