/*
 * Builds the two opponent tables of the card from a player's stored figures and sorts them on
 * request. DisplayVsTeam lays out both grids, walks the team numbers, adds a row for each opponent
 * with recorded at bats, and then splits off one-row header grids. Today supplies the game in
 * progress, which is added to the games columns alone, so the other figures stay as recorded. The
 * sort functions work on a grid built earlier and need no player data.
 */
#include "roster/player_card/vs_team_grids.h"

#include <array>

#include "engine/session/game_state.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/player_card/card_common.h"

namespace bb {
namespace {


// The leading blanks in the header texts are part of the layout and push the short captions over
// their figures.
struct Column {
  const char* header;
  int width;
};
// Column order is shared by three places: this table, the cells array in DisplayVsTeam and the
// column numbers tested when sorting. A column added here has to be added to the others as well.
constexpr std::array<Column, 16> kBatting{{{"", 0},
                                           {"Opponent", 1600},
                                           {"   G", 450},
                                           {"  Ab", 450},
                                           {"   H", 450},
                                           {"  2B", 450},
                                           {"  3B", 450},
                                           {" HR", 450},
                                           {"   R", 450},
                                           {" Rbi", 450},
                                           {" BB", 450},
                                           {"   K", 450},
                                           {" SB", 450},
                                           {"     Ave", 750},
                                           {"      Ob", 750},
                                           {"    Slug", 750}}};
constexpr std::array<Column, 15> kPitching{{{"", 0},
                                            {"Opponent", 1600},
                                            {"   G", 450},
                                            {" GS", 450},
                                            {"    IP", 550},
                                            {"   H", 450},
                                            {"   R", 450},
                                            {" ER", 450},
                                            {" BB", 450},
                                            {"   K", 450},
                                            {"  W", 450},
                                            {"   L", 450},
                                            {"  Sv", 450},
                                            {"  Ave", 550},
                                            {" ERA", 550}}};

// Takes the column count from the table's type, so grid and table cannot differ in size. The
// single row made here is the header; data rows are added after it.
template <std::size_t N>
void LayOut(TextGrid& g, const std::array<Column, N>& columns) {
  g.Reset(1, static_cast<int>(N));
  for (std::size_t c = 0; c < N; ++c) {
    g.columnWidths[c] = columns[c].width;
    g.Cell(0, static_cast<int>(c)) = columns[c].header;
  }
  g.SetColumnHidden(0, true);
}

// A zero divisor gives 0 instead of infinity or not-a-number, so the cell still has a figure to
// format.
double Ratio(double a, double b) { return b != 0 ? a / b : 0; }

// The header grid over a data grid: its widths and header texts in one row.
TextGrid HeaderOf(TextGrid& data) {
  TextGrid h;
  h.Reset(1, data.Columns());
  h.columnWidths = data.columnWidths;
  h.hiddenColumns = data.hiddenColumns;
  for (int c = 0; c < data.Columns(); ++c) h.Cell(0, c) = data.Cell(0, c);
  // Hidden only after its texts are copied. The data grid passed in is therefore changed too, and
  // its row 0 remains as an invisible header.
  data.SetRowHidden(0, true);
  return h;
}

// The games of the game being played, not yet in his record: counted against the
// other side of that game.
struct TodayGames {
  // 0 means no game to add; team numbers start at 1, so it matches no opponent.
  int opponent = 0;
  int batting = 0, pitching = 0, started = 0;
};
TodayGames Today(Program& p, int slot, const PlayerRecord& r) {
  TodayGames t;
  // Nothing is added outside a game in progress, in a playoff game, or for a slot other than the
  // two sides' slots 1 and 2.
  if (p.session.GameInProgress != "Y" || !p.game || p.game->PlayoffGameFlag == "Y" || (slot != 1 && slot != 2)) return t;
  // 3 - slot is the other side: slot 1 gives 2 and slot 2 gives 1.
  t.opponent = p.working->SlotTeamNumber[U(3 - slot)];
  t.batting = r.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0 ? 1 : 0;
  const PitchingTotalsLine& g = r.PitchingTotals[kGameKind - 1];
  t.pitching = g.GamesPitched != 0 || g.GamesStarted != 0 ? 1 : 0;
  t.started = t.pitching;
  return t;
}

}  // namespace

// An invalid slot or roster index is not an error: both grids come back with headers and no data
// rows.
VsTeamGrids DisplayVsTeam(Program& p, int slot, int rosterIndex) {
  VsTeamGrids v;
  TextGrid& bat = v.vsTeamBatGrid;
  TextGrid& pitch = v.vsTeamPitchGrid;
  LayOut(bat, kBatting);
  LayOut(pitch, kPitching);
  if (slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces) {
    const WorkingSet& w = *p.working;
    const PlayerVsTeamRecord& x = w.PlayerRecord3Table[U(slot)][U(rosterIndex)];
    const TodayGames today = Today(p, slot, w.PlayerTable[U(slot)][U(rosterIndex)]);
    const int own = w.SlotTeamNumber[U(slot)];
    for (int t = 1; t <= 240; ++t) {
      const int e = VsTeamSlot(t);
      // VsTeamSlot turns a team number into its place in the player's arrays, and a negative place
      // means the team has none. His own team and numbers beyond the directory are passed over
      // before the team record is touched.
      if (e < 0 || t == own || U(t) >= p.directory->TeamTable.size()) continue;
      const TeamRecord& team = p.directory->TeamTable[U(t)];
      if (team.TeamInUse != 1) continue;
      const std::size_t i = U(e);
      const bool current = t == today.opponent;
      // The row depends on recorded at bats, so a game in progress does not open one by itself.
      // The test also keeps the divisors below above zero.
      if (x.VsTeamAtBats[i] > 0) {
        const int row = bat.AddRow();
        // Held as doubles so that the ratios are not cut to whole numbers by integer division.
        const double ab = x.VsTeamAtBats[i], h = x.VsTeamHits[i], bb = x.VsTeamWalks[i], hbp = x.VsTeamHitByPitch[i];
        // Each hit already counts one base, so extra-base hits add only the rest: 10 hits with 2
        // doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
        const double tb = h + x.VsTeamDoubles[i] + 2.0 * x.VsTeamTriples[i] + 3.0 * x.VsTeamHomeRuns[i];
        const std::array<std::string, 16> cells{
            BareText(t), team.TeamCity, BareText(x.VsTeamGames[i] + (current ? today.batting : 0)),
            BareText(x.VsTeamAtBats[i]), BareText(x.VsTeamHits[i]), BareText(x.VsTeamDoubles[i]),
            BareText(x.VsTeamTriples[i]), BareText(x.VsTeamHomeRuns[i]), BareText(x.VsTeamRuns[i]),
            BareText(x.VsTeamRbi[i]), BareText(x.VsTeamWalks[i]), BareText(x.VsTeamStrikeouts[i]),
            BareText(x.VsTeamStolenBases[i]), MaskText(Ratio(h, ab), mask::Average),
            MaskText(Ratio(h + bb + hbp, ab + bb + hbp + x.VsTeamSacrificeFlies[i]), mask::Average),
            MaskText(Ratio(tb, ab), "#####.000")};
        for (std::size_t c = 0; c < cells.size(); ++c) bat.Cell(row, static_cast<int>(c)) = cells[c];
      }
      if (x.VsTeamAtBatsAgainst[i] > 0) {
        const int row = pitch.AddRow();
        const int outs = x.VsTeamOutsPitched[i];
        // Innings are written with the leftover outs as the decimal: 20 outs are 6 whole innings
        // and 2 outs, shown as 6.2. The earned run average below works from the outs themselves: 3
        // earned runs in 20 outs give 27 * 3 / 20 = 4.05.
        const int whole = outs / 3;
        const std::array<std::string, 15> cells{
            BareText(t), team.TeamCity, BareText(x.VsTeamGamesPitched[i] + (current ? today.pitching : 0)),
            BareText(x.VsTeamGamesStarted[i] + (current ? today.started : 0)),
            MaskText(whole + (outs - 3 * whole) / 10.0, "##0.0"), BareText(x.VsTeamHitsAllowed[i]),
            BareText(x.VsTeamRunsAllowed[i]), BareText(x.VsTeamEarnedRuns[i]), BareText(x.VsTeamWalksAllowed[i]),
            BareText(x.VsTeamStrikeoutsPitched[i]), BareText(x.VsTeamWins[i]), BareText(x.VsTeamLosses[i]),
            BareText(x.VsTeamSaves[i]), MaskText(Ratio(x.VsTeamHitsAllowed[i], x.VsTeamAtBatsAgainst[i]), mask::Average),
            MaskText(outs > 0 ? 27.0 * x.VsTeamEarnedRuns[i] / outs : 0, mask::ShortRate)};
        for (std::size_t c = 0; c < cells.size(); ++c) pitch.Cell(row, static_cast<int>(c)) = cells[c];
      }
    }
    bat.SortGeneric(1, true);
  }
  v.HeaderVsTeamBatGrid = HeaderOf(bat);
  v.HeaderVsTeamPitchGrid = HeaderOf(pitch);
  pitch.SortGeneric(1, true);
  return v;
}

// The second argument asks for ascending order, which here applies to the opponent's name alone.
void SortVsTeamBatting(TextGrid& grid, int column) { grid.SortGeneric(column, column == 1); }

// Columns 13 and 14 are the average and the earned run average in kPitching, so these numbers must
// move if that table's columns do.
void SortVsTeamPitching(TextGrid& grid, int column) {
  grid.SortGeneric(column, column == 1 || column == 13 || column == 14);
}

}  // namespace bb
