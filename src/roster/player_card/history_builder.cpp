/*
 * Builds a player's history: one row for each season found in the encyclopedia, the current
 * season, and a summary row, for batting and for pitching. DisplayHistory gathers the inputs from
 * the program and the candidate records by name; BuildPlayerHistory passes each through Builder,
 * which filters out other men and duplicates, then sorts and sums up. Counts are written to the
 * grid first and the rates are then computed from those cells, so each row must be filled in that
 * order. The fielding of each season travels beside the grids in PlayerHistory's rows and is laid
 * out last.
 */
#include "roster/player_card/history_builder.h"

#include <algorithm>
#include <cstdlib>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/career/career_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/player_card/card_common.h"
#include "roster/player_card/encyclopedia_keys.h"
#include "roster/player_card/fielding_history.h"
#include "store/league/career_totals.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr std::uint8_t kCurrentLayout = 251;

// The counts of one batting or pitching line in whole numbers (the record's lines
// are added versus left and versus right without a byte's limit).
struct Line {
  int AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};
// The fields are bytes or small counts widened to int here, and the order must match that of Line,
// which is filled by position.
Line Sum(const StatLine& a, const StatLine& b) {
  return {a.AtBats + b.AtBats,     a.BaseHits + b.BaseHits,         a.Doubles + b.Doubles,
          a.Triples + b.Triples,   a.HomeRuns + b.HomeRuns,         a.BasesOnBalls + b.BasesOnBalls,
          a.Strikeouts + b.Strikeouts, a.RunsBattedIn + b.RunsBattedIn, a.IntentionalWalks + b.IntentionalWalks,
          a.HitByPitch + b.HitByPitch, a.SacrificeHits + b.SacrificeHits, a.SacrificeFlies + b.SacrificeFlies};
}
// `kind` counts from 1; the two calls take the halves against each hand.
Line KindLine(const StatBlock& block, int kind) { return Sum(BlockLine(block, 1, kind), BlockLine(block, 2, kind)); }

// A season's lines as the grids read them.
struct Season {
  // Gathers the pieces that regular and playoff records store differently, so that one set of fill
  // functions serves both.
  Line bat, pitch;
  BattingExtraLine extras;
  PitchingTotalsLine totals;
  int reachedOnInterference = 0;  // encyclopedia rows only
};
// Kinds count from 1 while the per-kind arrays count from 0, hence the k - 1.
Season KindSeason(const PlayerRecord& r, int k) {
  const auto i = static_cast<std::size_t>(k - 1);
  return {KindLine(r.SplitBattingLines, k), KindLine(r.SplitPitchingLines, k), r.BattingExtrasByKind[i],
          r.PitchingTotals[i], 0};
}
// The playoff record has no kinds: its two entries are the halves by hand, added the same way.
Season PlayoffSeason(const PlayoffStatsRecord& x) {
  return {Sum(x.PlayoffBattingLines[0], x.PlayoffBattingLines[1]), Sum(x.PlayoffPitchingLines[0], x.PlayoffPitchingLines[1]),
          x.PlayoffBattingExtras, x.PlayoffPitchingTotals, 0};
}

// One position's counts of a season, position `at` + 1.
void TakeFieldingLine(HistoryFielding& f, std::size_t at, const FieldingLine& l) {
  f.games[at] = l.GamesAtPosition;
  f.putouts[at] = l.Putouts;
  f.assists[at] = l.Assists;
  f.errors[at] = l.FieldingErrors;
  f.doublePlays[at] = l.DoublePlaysTurned;
  f.triplePlays[at] = l.TriplePlaysTurned;
  f.greatPlays[at] = l.GreatPlays;
}

// Besides the nine positions this takes the catcher's counts, which the record keeps once per kind
// and not per position.
HistoryFielding KindFielding(const PlayerRecord& r, int k) {
  HistoryFielding f;
  for (int pos = 1; pos <= 9; ++pos)
    TakeFieldingLine(f, static_cast<std::size_t>(pos - 1), r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(k, pos))]);
  const auto i = static_cast<std::size_t>(k - 1);
  f.passedBalls = r.PassedBalls[i];
  f.stolenBasesAllowed = r.CatcherStolenBasesAllowed[i];
  f.runnersCaught = r.CatcherCaughtStealing[i];
  return f;
}
HistoryFielding PlayoffFielding(const PlayoffStatsRecord& x) {
  HistoryFielding f;
  for (std::size_t at = 0; at < 9; ++at) TakeFieldingLine(f, at, x.PlayoffFieldingLines[at]);
  f.passedBalls = x.PlayoffPassedBalls;
  f.stolenBasesAllowed = x.PlayoffCatcherStolenBasesAllowed;
  f.runnersCaught = x.PlayoffCatcherCaughtStealing;
  return f;
}

// Every rate goes through this, so a row with no at-bats, innings or decisions shows a rate of 0
// and never divides by zero.
double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }
std::string N(long long v) { return BareText(v); }
// An empty cell reads as 0, which lets the summaries add columns without testing each cell.
int CellNumber(const TextGrid& g, int row, int column) { return std::atoi(g.Cell(row, column).c_str()); }
// A count of a row as the rates take it: the counts of a season read from another
// league's files may come near the integers' limits, and their sums go past them.
double CellValue(const TextGrid& g, int row, int column) { return std::strtod(g.Cell(row, column).c_str(), nullptr); }

// Headings start at column 2: columns 0 and 1 hold the year and the team and stay untitled.
// `widths` therefore has two entries more than `headers` and alone decides the number of columns.
void LayOut(TextGrid& g, const std::vector<const char*>& headers, const std::vector<int>& widths) {
  g.Reset(1, static_cast<int>(widths.size()));
  g.columnWidths = widths;
  g.fixedRows = 1;
  for (std::size_t c = 0; c < headers.size(); ++c) g.Cell(0, static_cast<int>(c) + 2) = headers[c];
}

// Sets the column numbers the batting code relies on: 2 to 17 are counts, from G at 2 to CS at 17,
// and 18 to 21 are the rates Avg, OB, Slug and OPS.
void LayOutBatting(TextGrid& g) {
  LayOut(g,
         {"       G", "       AB", "       H", "  2B", "  3B", " HR", "    TB", "      R", "   RBI", "    BB", "      K",
          "  Hb", " SH", "  SF", " SB", " CS", "    Avg", "     OB", "   Slug", "   OPS"},
         {500, 500, 530, 660, 530, 410, 410, 410, 530, 530, 530, 530, 530, 410, 410, 410, 410, 410, 590, 590, 590, 590});
}
// Column 5 (innings) and columns 18 and 20 to 22 (rates) are not plain counts, so filling and
// summing pass around them.
void LayOutPitching(TextGrid& g) {
  LayOut(g,
         {"      G", "  GS", "  CG", "         IP", "      H", "      R", "    ER", " HR", " SH", "  SF", " Hb", "   BB",
          "     K", "  IB", "  W", "    L", "     Pct", "  Sv", "   Whip", "    Avg", "    ERA"},
         {500, 500, 485, 485, 485, 680, 485, 485, 485, 395, 395, 395, 395, 485, 485, 395, 395, 395, 610, 395, 660, 610, 610});
}

// Columns 18..21 from the counts of a row: on-base and OPS take `obExtra` and
// `opsExtra` into their divisors.
void BattingRates(TextGrid& g, int row, int obExtra, int opsExtra) {
  // Read back from the row's cells, so the counts must be in place before this is called; seasons
  // and summaries can then share it.
  const double ab = CellValue(g, row, 3), h = CellValue(g, row, 4), tb = CellValue(g, row, 8);
  const double bb = CellValue(g, row, 11), hb = CellValue(g, row, 13), sf = CellValue(g, row, 15);
  // With 150 hits, 50 walks and 5 hit batters in 500 at-bats and 5 sacrifice flies, 205 times on
  // base in 560 chances give .366.
  const double onBase = h + bb + hb, chances = ab + bb + sf + hb;
  const double slug = Ratio(tb, ab);
  g.Cell(row, 18) = MaskText(Ratio(h, ab), mask::Average);
  g.Cell(row, 19) = MaskText(Ratio(onBase, chances + obExtra), mask::Average);
  g.Cell(row, 20) = MaskText(slug, "###.000");
  // The on-base part is worked out again with its own extra, so this can differ from the sum of
  // columns 19 and 20.
  g.Cell(row, 21) = MaskText(Ratio(onBase, chances + opsExtra) + slug, mask::Average);
}

// The counts of a batting row, columns 2..17, in the grid's order.
std::array<long long, 16> BattingCounts(const Season& s) {
  const Line& b = s.bat;
  // A season without batting games shows the games pitched, so a pitcher who never batted does not
  // read as 0 games.
  const int games = s.extras.GamesPlayed != 0 ? s.extras.GamesPlayed : s.totals.GamesPitched;
  // Total bases start from all hits and add what each extra-base hit is worth beyond one: 150 hits
  // with 30 doubles, 5 triples and 20 homers give 150 + 30 + 10 + 60 = 250. The long long factors
  // keep the sum from overflowing an int.
  return {games, b.AB, b.H,  b.D,   b.T,  b.HR, b.H + b.D + 2LL * b.T + 3LL * b.HR, s.extras.BatterRuns, b.RBI, b.BB, b.K,
          b.HBP, b.SH, b.SF, s.extras.StolenBases, s.extras.CaughtStealing};
}

void FillBattingRow(TextGrid& g, int row, const std::array<long long, 16>& counts) {
  for (std::size_t c = 0; c < counts.size(); ++c) g.Cell(row, static_cast<int>(c) + 2) = N(counts[c]);
}

// Columns 20..22 of a pitching row or line from its cells and its outs and at-bats.
void PitchingRates(TextGrid& g, int row, int outs, int atBatsAgainst, const char* eraMask) {
  // Thirds of an inning count in full here: 20 outs are 6.667 innings, not the 6.2 shown in column
  // 5.
  const double innings = outs / 3.0;
  // Hits, earned runs and walks come from the cells, so this too must follow the counts.
  const double h = CellValue(g, row, 6), er = CellValue(g, row, 8), bb = CellValue(g, row, 13);
  g.Cell(row, 20) = MaskText(Ratio(bb + h, innings), "#####.000");
  g.Cell(row, 21) = MaskText(Ratio(h, atBatsAgainst), mask::Average);
  // Capped at 999 for very short outings: 38 earned runs in one out would be 1026. With no outs
  // the ratio is 0, not the cap.
  g.Cell(row, 22) = MaskText(std::min(Ratio(er * 9.0, innings), 999.0), eraMask);
}
// Wins over decisions: 12 wins and 8 losses give .600, and no decisions give 0.
void PitchingPct(TextGrid& g, int row) {
  const double w = CellValue(g, row, 16), l = CellValue(g, row, 17);
  g.Cell(row, 18) = MaskText(Ratio(w, w + l), mask::Average);
}

void FillPitchingRow(TextGrid& g, int row, const Season& s) {
  const PitchingTotalsLine& t = s.totals;
  const Line& a = s.pitch;
  // The pairs name each column outright, because the plain counts skip 5 and 18.
  const std::array<std::pair<int, long long>, 16> counts{{{2, t.GamesPitched},
                                                           {3, t.GamesStarted},
                                                           {4, t.CompleteGames},
                                                           {6, a.H},
                                                           {7, t.PitcherRunsAllowed},
                                                           {8, t.EarnedRuns},
                                                           {9, a.HR},
                                                           {10, a.SH},
                                                           {11, a.SF},
                                                           {12, a.HBP},
                                                           {13, a.BB},
                                                           {14, a.K},
                                                           {15, a.IBB},
                                                           {16, t.Wins},
                                                           {17, t.Losses},
                                                           {19, t.Saves}}};
  for (const auto& [column, value] : counts) g.Cell(row, column) = N(value);
  g.Cell(row, 5) = HistoryInningsText(t.OutsPitched);
  // The rates come after the loop above, which writes the wins, losses, hits, walks and earned
  // runs they read.
  PitchingPct(g, row);
  PitchingRates(g, row, t.OutsPitched, a.AB, "####0.00");
}

bool LeagueTeamNumber(int team) { return card::LeagueTeam(team); }

// `team` indexes the table directly; a missing table or a number outside it gives an empty text.
std::string TeamAbbreviationOf(const HistoryInputs& in, int team, bool trimmed) {
  if (in.teams == nullptr || team < 0 || static_cast<std::size_t>(team) >= in.teams->size()) return "";
  const std::string& a = (*in.teams)[static_cast<std::size_t>(team)].TeamAbbreviation;
  return trimmed ? Trim(a) : a;
}

// Both halves by hand of the real kind, the number by which two real seasons are first compared.
int RealAtBats(const PlayerRecord& r) {
  return BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats + BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats;
}

// A record that fails the birth-year test may still be the player's own real season.
bool CopyOfOwnRealSeason(const PlayerRecord& player, const PlayerRecord& rec) {
  // Without at-bats or outs of his own nothing can be proved: two blank lines would otherwise
  // match each other.
  const bool hasReal = RealAtBats(player) > 0 || player.PitchingTotals[0].OutsPitched > 0;
  if (!hasReal) return false;
  if (RealAtBats(rec) != RealAtBats(player) || rec.PitchingTotals[0].OutsPitched != player.PitchingTotals[0].OutsPitched)
    return false;
  // Equal games at all nine positions are required too, so that equal at-bats and outs alone do
  // not make another man's line his.
  for (int pos = 1; pos <= 9; ++pos) {
    const auto at = static_cast<std::size_t>(FieldingIndex(kRealKind, pos));
    if (rec.FieldingByPosition[at].GamesAtPosition != player.FieldingByPosition[at].GamesAtPosition) return false;
  }
  return true;
}

// Whether a stored season belongs in the encyclopedia's grids at all. The record is
// first brought to the current layout (an older one kept its team in another byte);
// then a season of the other kind than asked (playoff or regular) is left out, as is
// one whose birth year, where both ages are given, lies five years or more from the
// player's (another man's line under the same name, unless it copies his own real
// season), one with no team or more than 25 years ahead, one not before the player's
// year when only earlier ones are asked, the player's own year outside a projection
// league, one of a team outside the league, and one with no games of the kind shown.
bool SeasonShown(const HistoryInputs& in, PlayerRecord& rec, int k) {
  // Changes `rec` when its layout is older, so the caller passes a record it may alter; the team
  // tests below need the converted number.
  const PlayerRecord& player = *in.player;
  if (rec.LayoutMarker != kCurrentLayout) {
    rec.LayoutMarker = kCurrentLayout;
    rec.PlayerTeamNumber = rec.LegacyTeamByte;
  }
  if (IsPlayoffSeason(rec) != (in.stat == HistoryStat::Playoff)) return false;
  // Birth years are compared only when both ages are above 14. A player of 30 in 1990 was born in
  // 1960; a record of age 20 in 1975 gives 1955, five years off, and is dropped unless it copies
  // his real season.
  if (player.Age > 14 && rec.Age > 14) {
    const int born = player.StatYear - player.Age, recBorn = rec.StatYear - rec.Age;
    if (std::abs(born - recBorn) >= 5 && !CopyOfOwnRealSeason(player, rec)) return false;
  }
  if (rec.PlayerTeamNumber == 0 || rec.StatYear > player.StatYear + 25) return false;
  if (in.seasons == HistorySeasons::Previous && rec.StatYear >= player.StatYear) return false;
  if (rec.StatYear == player.StatYear && !in.projectionLeague) return false;
  if (!LeagueTeamNumber(rec.PlayerTeamNumber)) return false;
  // Games batted or pitched are enough, so a pitcher without batting games is still shown.
  const auto i = static_cast<std::size_t>(k - 1);
  return rec.BattingExtrasByKind[i].GamesPlayed > 0 || rec.PitchingTotals[i].GamesPitched > 0;
}

struct Builder {
  // Held by reference, so the inputs must outlive the Builder.
  const HistoryInputs& in;
  // The kind of statistics read from player records, from 1; the playoff choice uses 2.
  int k;
  PlayerHistory h;
  // Outs are gathered while rows are added, because the grid holds innings only as text like
  // "6.2", which cannot be summed.
  int runningOuts = 0;
  // Kept here because the pitching grid has no column for at-bats against, which the summary's
  // average needs.
  long long runningAtBatsAgainst = 0;

  // Compares with the rows already in the grid, so of several equal records the first candidate is
  // kept. Year, at-bats, hits, walks and strikeouts must all agree; two different stints in one
  // year therefore both stay.
  bool BattingDuplicate(const PlayerRecord& rec, const Season& s) const {
    const TextGrid& g = h.EncGridBatting;
    for (int row = 1; row < g.Rows(); ++row)
      if (g.Cell(row, 0) == N(rec.StatYear) && CellNumber(g, row, 3) == s.bat.AB && CellNumber(g, row, 4) == s.bat.H &&
          CellNumber(g, row, 11) == s.bat.BB && CellNumber(g, row, 12) == s.bat.K)
        return true;
    return false;
  }
  // Tested apart from batting, since two records may agree in one and differ in the other; here
  // year, hits, walks and strikeouts decide.
  bool PitchingDuplicate(const PlayerRecord& rec, const Season& s) const {
    const TextGrid& g = h.EncGridPitching;
    for (int row = 1; row < g.Rows(); ++row)
      if (g.Cell(row, 0) == N(rec.StatYear) && CellNumber(g, row, 6) == s.pitch.H && CellNumber(g, row, 13) == s.pitch.BB &&
          CellNumber(g, row, 14) == s.pitch.K)
        return true;
    return false;
  }

  // The one way a pitching season enters the grid, so the running outs and at-bats match the rows
  // shown.
  void AddPitchingRow(const std::string& year, const std::string& team, const Season& s) {
    TextGrid& g = h.EncGridPitching;
    const int row = g.AddRow();
    g.Cell(row, 0) = year;
    g.Cell(row, 1) = team;
    FillPitchingRow(g, row, s);
    runningOuts += s.totals.OutsPitched;
    runningAtBatsAgainst += s.pitch.AB;
  }

  // Takes the record by value because SeasonShown may rewrite its layout and team.
  void EncyclopediaSeason(PlayerRecord rec) {
    if (!SeasonShown(in, rec, k)) return;
    Season s = KindSeason(rec, k);
    // A value above 10 is not believed and counts as none.
    s.reachedOnInterference = rec.ReachedOnInterference > 10 ? 0 : rec.ReachedOnInterference;
    if (!BattingDuplicate(rec, s)) {
      ++h.recordsFound;
      // Fielding goes with the batting row: a batting duplicate adds no fielding either, and does
      // not count among the records found.
      h.rows.push_back({rec.StatYear, rec.SeasonTeamAbbreviation, KindFielding(rec, k)});
      TextGrid& g = h.EncGridBatting;
      const int row = g.AddRow();
      g.Cell(row, 0) = N(rec.StatYear);
      g.Cell(row, 1) = rec.SeasonTeamAbbreviation;
      FillBattingRow(g, row, BattingCounts(s));
      // Interference enters the on-base divisor only for kind 2, but the OPS divisor for both
      // kinds.
      BattingRates(g, row, k == 2 ? s.reachedOnInterference : 0, s.reachedOnInterference);
    }
    // Outside the batting test on purpose of the counts: a record whose batting is already listed
    // can still bring a new pitching line.
    if (s.totals.GamesPitched > 0 && !PitchingDuplicate(rec, s))
      AddPitchingRow(N(rec.StatYear), rec.SeasonTeamAbbreviation, s);
  }

  // Adds the season on the card without the filters above and without raising recordsFound. For
  // the playoff choice `in.playoff` must be set, as it is read without a test.
  void CurrentSeason() {
    const PlayerRecord& r = *in.player;
    const bool playoff = in.stat == HistoryStat::Playoff;
    const Season s = playoff ? PlayoffSeason(*in.playoff) : KindSeason(r, k);
    // Only the real season carries its year in column 0; the others show "PLY" or "YTD" there,
    // while the fielding row keeps the numeric year.
    const std::string year = in.stat == HistoryStat::Real ? N(r.StatYear) : playoff ? "PLY" : "YTD";
    std::string team = "-";
    // A real season names the team in the player's record, or "FA" when that is no league team;
    // the other choices keep the dash.
    if (in.stat == HistoryStat::Real) team = LeagueTeamNumber(r.PlayerTeamNumber) ? TeamAbbreviationOf(in, r.PlayerTeamNumber, false) : "FA";
    h.rows.push_back({r.StatYear, in.currentTeam == 777 ? "-" : TeamAbbreviationOf(in, in.currentTeam, true),
                      playoff ? PlayoffFielding(*in.playoff) : KindFielding(r, k)});
    TextGrid& g = h.EncGridBatting;
    const int row = g.AddRow();
    g.Cell(row, 0) = year;
    g.Cell(row, 1) = team;
    FillBattingRow(g, row, BattingCounts(s));
    BattingRates(g, row, 0, 0);
    if (r.PitchingTotals[0].OutsPitched > 0) AddPitchingRow(year, team, s);
  }

  // Appends the totals row. It must run after the sort, or the totals would be sorted in among the
  // seasons.
  void BattingSummary() {
    TextGrid& g = h.EncGridBatting;
    if (g.Rows() < 2) return;
    // Taken before the totals row is added, so the summing loop below stops short of that row.
    const int seasons = g.Rows();
    const int row = g.AddRow();
    const PlayerRecord& r = *in.player;
    const CareerTotals* c = in.career;
    if (c != nullptr && c->CareerAtBats > 0) {
      // The current season is added only when the stored career does not yet cover its year, so it
      // counts once: 1200 career hits and 100 this season give 1300 with add 1, and 1200 with add
      // 0.
      const int add = c->CoversSeason(r.StatYear) ? 0 : 1;
      h.AddCurrentSeasonToCareer = add;
      const Season own = KindSeason(r, k);
      const Line& b = own.bat;
      long long games = c->CareerGames + add * own.extras.GamesPlayed;
      // The same fallback to games pitched as in a season row, applied here to the whole career.
      if (games == 0) games = c->CareerGamesPitched + add * own.totals.GamesPitched;
      const long long hits = c->CareerHits + add * b.H, doubles = c->CareerDoubles + add * b.D;
      const long long triples = c->CareerTriples + add * b.T, homers = c->CareerHomeRuns + add * b.HR;
      FillBattingRow(g, row,
                     {games, c->CareerAtBats + add * b.AB, hits, doubles, triples, homers,
                      hits + doubles + 2 * triples + 3 * homers, c->CareerRuns + add * own.extras.BatterRuns,
                      c->CareerRbi + add * b.RBI, c->CareerWalks + add * b.BB, c->CareerStrikeouts + add * b.K,
                      c->CareerHitByPitch + add * b.HBP, c->CareerSacrificeHits + add * b.SH,
                      c->CareerSacrificeFlies + add * b.SF, c->CareerStolenBases + add * own.extras.StolenBases,
                      c->CareerCaughtStealing + add * own.extras.CaughtStealing});
    } else {
      // Without a stored career the totals are just the seasons shown, summed from their cells.
      for (int column = 2; column <= 17; ++column) {
        long long sum = 0;
        for (int season = 1; season < seasons; ++season) sum += CellNumber(g, season, column);
        g.Cell(row, column) = N(sum);
      }
    }
    // Worked out anew from the summed counts; averaging the seasons' rates would give short
    // seasons the weight of long ones.
    BattingRates(g, row, 0, 0);
  }

  void PitchingSummary() {
    TextGrid& g = h.EncGridPitching;
    if (g.Rows() < 2) return;
    // Also taken before the totals row is added, so it is the last season row and never the totals
    // themselves.
    const int lastSeason = g.Rows() - 1;
    const int row = g.AddRow();
    const PlayerRecord& r = *in.player;
    const CareerTotals* c = in.career;
    if (c != nullptr && c->CareerGamesPitched > 0) {
      const int add = c->CoversSeason(r.StatYear) ? 0 : 1;
      h.AddCurrentSeasonToCareer = add;
      // Each career count with its grid column; innings and rates are missing because they are
      // worked out below.
      const std::array<std::pair<int, int>, 16> careers{{{2, c->CareerGamesPitched},
                                                         {3, c->CareerGamesStarted},
                                                         {4, c->CareerCompleteGames},
                                                         {6, c->CareerHitsAllowed},
                                                         {7, c->CareerRunsAllowed},
                                                         {8, c->CareerEarnedRuns},
                                                         {9, c->CareerHomeRunsAllowed},
                                                         {10, c->CareerSacrificeHitsAllowed},
                                                         {11, c->CareerSacrificeFliesAllowed},
                                                         {12, c->CareerHitBatters},
                                                         {13, c->CareerWalksAllowed},
                                                         {14, c->CareerStrikeoutsPitched},
                                                         {15, c->CareerIntentionalWalksAllowed},
                                                         {16, c->CareerWins},
                                                         {17, c->CareerLosses},
                                                         {19, c->CareerSaves}}};
      for (const auto& [column, value] : careers)
        g.Cell(row, column) = N(value + static_cast<long long>(add) * CellNumber(g, lastSeason, column));
      // Width 0 takes the Pct column out of view when career totals are shown, although the cell
      // is still filled.
      g.columnWidths[18] = 0;
    } else {
      for (int column = 2; column <= 19; ++column) {
        // Innings are text and Pct is a rate, so neither can be summed: 6.2 and 6.2 innings make
        // 13.1, not 12.4.
        if (column == 5 || column == 18) continue;
        long long sum = 0;
        for (int season = 1; season <= lastSeason; ++season) sum += CellNumber(g, season, column);
        g.Cell(row, column) = N(sum);
      }
    }
    // Converted from the summed outs: two seasons of 20 outs are 40, shown as "13.1".
    g.Cell(row, 5) = HistoryInningsText(runningOuts);
    PitchingPct(g, row);
    // Without any outs the three rates stay blank instead of showing zeros.
    if (runningOuts > 0) PitchingRates(g, row, runningOuts, static_cast<int>(runningAtBatsAgainst), "##0.00");
  }
};

}  // namespace

// No outs give an empty text and whole innings have no point: 20 outs are "6.2", 21 are "7" and 2
// are ".2".
std::string HistoryInningsText(int outs) {
  if (outs <= 0) return "";
  const int whole = outs / 3, rest = outs - 3 * whole;
  std::string text = whole > 0 ? N(whole) : "";
  if (rest == 1 || rest == 2) text += "." + N(rest);
  return text;
}

// Writes the settings file only on a change, and returns true then. `value` must fit a byte, as it
// is stored in one.
bool KeepHistoryChoice(Program& p, const U8Field& field, int value) {
  SettingsRecord& s = p.settings->record;
  if (s.Get(field) == value) return false;
  s.Set(field, static_cast<std::uint8_t>(value));
  SaveSetupFile(p);
  return true;
}

bool IsProjectionLeague(const std::string& folder) {
  std::string upper;
  // Only the letters a to z are raised, so the comparison ignores case without depending on a
  // locale.
  for (char c : folder) upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c);
  while (!upper.empty() && (upper.back() == '\\' || upper.back() == '/')) upper.pop_back();
  const std::string end = "PROJECTION";
  // The length is tested first, since the subtraction would wrap for a name shorter than the
  // ending. Only the end must match, so a longer folder name ending in the word counts too.
  return upper.size() >= end.size() && upper.compare(upper.size() - end.size(), end.size(), end) == 0;
}

PlayerHistory BuildPlayerHistory(const HistoryInputs& in, const EncyclopediaSource& source,
                                 const std::vector<std::int64_t>& candidates) {
  // Rests on the order of HistoryStat: its first value gives kind 1 and every later one kind 2.
  Builder b{in, std::min(static_cast<int>(in.stat) + 1, 2), {}};
  b.h.stat = in.stat;
  b.h.StatSet = b.k;
  b.h.playerStatYear = in.player->StatYear;
  // Both grids need their heading rows before any season is added, as the duplicate tests start at
  // row 1.
  LayOutBatting(b.h.EncGridBatting);
  LayOutPitching(b.h.EncGridPitching);
  const std::int64_t count = source.RecordCount();
  for (std::int64_t n : candidates)
    if (n >= 1 && n <= count) b.EncyclopediaSeason(source.Record(n));
  // Added after the candidates, so it is not among the rows that the duplicate tests compare them
  // with.
  b.CurrentSeason();
  // Sorted by year while only seasons are in the grids; the summaries then append below them.
  b.h.EncGridBatting.SortGeneric(0, true);
  b.h.EncGridPitching.SortGeneric(0, true);
  b.BattingSummary();
  b.PitchingSummary();
  b.h.HistoryLabel = "Records Found: " + N(b.h.recordsFound);
  // Built last from the finished history, when all the fielding rows are in.
  b.h.fieldingTab = HistoryFieldingTab(b.h);
  return b.h;
}

// Collects what the builder needs; `slot` and `rosterIndex` index the working tables unchecked, so
// the caller must pass valid ones.
PlayerHistory DisplayHistory(Program& p, const EncyclopediaSource& source, int slot, int rosterIndex, int currentTeam,
                             HistoryStat stat, HistorySeasons seasons) {
  WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  HistoryInputs in;
  in.player = &r;
  in.playoff = &w.PlayerPlayoffTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  in.teams = &p.directory->TeamTable;
  in.currentTeam = currentTeam;
  in.stat = stat;
  in.seasons = seasons;
  in.projectionLeague = IsProjectionLeague(p.folders.ActiveLeagueFolder.string());
  in.career = CareerTotalsOf(p, r.PlayerRecordNumber);
  // The key is made from the name alone, so the candidates can include other men of that name;
  // SeasonShown sorts them out by birth year.
  const std::string key = EncyclopediaNameKey(r.FirstName, r.LastName);
  return BuildPlayerHistory(in, source, EncyclopediaRecordsOfKey(p, source, key));
}

PlayerHistory DisplayHistory(Program& p, int slot, int rosterIndex, int currentTeam, HistoryStat stat,
                             HistorySeasons seasons) {
  // Opened for this one call; the source lives until the history has been built.
  const EncyclopediaFileSource source(CurrentEncyclopediaFile(p));
  return DisplayHistory(p, source, slot, rosterIndex, currentTeam, stat, seasons);
}

}  // namespace bb
