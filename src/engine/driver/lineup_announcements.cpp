#include "engine/driver/lineup_announcements.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "program/program.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_scan.h"
#include "engine/driver/ordinal_label.h"
#include "engine/driver/same_bytes.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/scoring/play_log.h"
#include "engine/session/ports/presentation_port.h"
#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

// Position marks by field position 0..12 (none, "P" .. "RF", "DH", "PH", "PR").
const PositionMark kPositionMarks[13] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};

// The position number (2..10) of a plain position mark ("C" .. "RF", "DH"); 0 for
// any other mark.
int PositionOfMark(const PositionMark& mark) {
  for (int pos = 2; pos <= 10; ++pos) {
    if (mark == kPositionMarks[pos]) return pos;
  }
  return 0;
}

// A note repeats an earlier one when it is the same, the same move in another
// inning, or the same player's move told in a shorter form. The notes are read
// trimmed in place: most moves asked about were told before.
bool RepeatsNote(const GameState& g, int side, std::string_view note, const std::string& lastName) {
  const std::string_view t = TrimmedView(note);
  std::size_t head = std::min(t.size(), TrimmedView(lastName).size() + 12);
  for (int n = 1; n <= g.LineupChangeCount[side] && n <= kMaxLineupChanges; ++n) {
    const std::string_view earlier = TrimmedView(g.LineupChangeText[side][n]);
    if (earlier == t) return true;
    if (t.size() > 3 && earlier.compare(0, t.size() - 3, t.substr(0, t.size() - 3)) == 0 && earlier.size() >= t.size() - 3) {
      return true;
    }
    if (earlier.size() >= head && earlier.compare(0, head, t.substr(0, head)) == 0) return true;
  }
  return false;
}

// The mark of position q (0..12) as the box score writes it.
PositionMark MarkOf(int q) { return q >= 0 && q <= 12 ? kPositionMarks[q] : PositionMark(); }

// A mark with "-" and position q's mark after it.
PositionMark Joined(const PositionMark& mark, int q) {
  std::string s = mark.Text();
  s += "-";
  s += MarkOf(q).View();
  return PositionMark(s);
}

void UpdateMarks(Program& p, int side) {
  GameState& g = Game(p);
  for (int place = 1; place <= 9; ++place) {
    int player = g.BattingOrder[side][place];
    int q = g.BattingOrderPosition[side][place];
    if (player <= 0) continue;
    PositionMark& mark = g.SubstitutionMark[side][player];
    if (g.Inning == 1 && g.Outs == 0 && q > 0) mark = MarkOf(q);
    // Most places hold a player with the plain mark of the position he plays and a
    // spot code: for him every step below changes nothing (the mark is trimmed, not
    // changed, joins nothing and the code is kept), so the steps are not taken.
    if (q >= 1 && q <= 12 && mark == kPositionMarks[q] && g.LineupSpotCode[side][player] != 0) continue;
    // Trimmed in place: the same code as trimming a copy of its text, every byte
    // after the kept middle zero, without building two strings for each place.
    mark = PositionMark::FromText(TrimmedView(mark.View()));
    bool changed = mark.empty() || !(mark == MarkOf(q)) || q == 0;
    if (changed) {
      if (!mark.empty() && mark.size() < 3 && q > 0 && q < 13) mark = Joined(mark, q);
      else if (mark.empty()) mark = MarkOf(q);
      if (g.Inning >= 2 && q >= 2 && q <= 10) NotePositionMove(p, side, player, q);
    }
    int plain = PositionOfMark(mark);
    if (((mark == "PH" || mark == "PR") && q > 0 && q <= 10) || (plain > 0 && plain != q && q > 0 && q < 13)) {
      mark = Joined(mark, q);
    }
    if (g.LineupSpotCode[side][player] == 0) {
      ++g.BattingSlotPlayerCount[side][place];
      g.LineupSpotCode[side][player] = place * 20 + g.BattingSlotPlayerCount[side][place];
    }
  }
}

// Everything the announcements read of the lineups, as they left it, written over
// the key kept from the last time (every part compared is written).
void TakeAnnouncementKey(LineupAnnouncementKey& k, const GameState& g) {
  k.Valid = true;
  k.Inning = g.Inning;
  k.FirstBatterUp = g.Inning == 1 && g.Outs == 0;
  for (int side = 1; side <= 2; ++side) {
    k.BattingOrder[side] = g.BattingOrder[side];
    k.BattingOrderPosition[side] = g.BattingOrderPosition[side];
    k.PlayerAtPosition[side] = g.PlayerAtPosition[side];
    k.LineupChangeCount[side] = g.LineupChangeCount[side];
    for (int place = 1; place <= 9; ++place) {
      int player = std::clamp(g.BattingOrder[side][place], 0, kRosterSize);
      k.Players[side][place] = player;
      k.Marks[side][place] = g.SubstitutionMark[side][player];
      k.SpotCodes[side][place] = g.LineupSpotCode[side][player];
    }
  }
}

// Both sides' rows (1 and 2) of a table by side, their differing bits.
template <class Row>
inline std::uint64_t SidesDiffer(const std::array<Row, 3>& a, const std::array<Row, 3>& b) {
  static_assert(sizeof(std::array<Row, 3>) == 3 * sizeof(Row));
  return DifferingBits(a[1], b[1]) | DifferingBits(a[2], b[2]);
}

// True when the lineups read as they did when the announcements last ran; compared
// in place, as most calls find nothing changed. Once the batting orders are the
// key's, its players are theirs, and each place's mark and spot code are read
// where the key says. The inning is left to the caller.
bool LineupsMatchAnnounced(const LineupAnnouncementKey& k, const GameState& g) {
  if (!k.Valid) return false;
  if (k.LineupChangeCount[1] != g.LineupChangeCount[1] || k.LineupChangeCount[2] != g.LineupChangeCount[2]) return false;
  if ((SidesDiffer(k.BattingOrder, g.BattingOrder) | SidesDiffer(k.BattingOrderPosition, g.BattingOrderPosition) |
       SidesDiffer(k.PlayerAtPosition, g.PlayerAtPosition)) != 0) {
    return false;
  }
  for (int side = 1; side <= 2; ++side) {
    const auto& marks = g.SubstitutionMark[side];
    const auto& codes = g.LineupSpotCode[side];
    for (int place = 1; place <= 9; ++place) {
      const auto player = static_cast<std::size_t>(k.Players[side][place]);
      if (k.SpotCodes[side][place] != codes[player] || !(k.Marks[side][place] == marks[player])) return false;
    }
  }
  return true;
}

// Whether every batting place of both sides holds nobody, or a player with the plain
// mark of the position he plays there and a spot code: then the marks' steps change
// nothing in any inning, first batter up or not, and tell no position move.
bool AllMarksPlain(const GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      const int player = g.BattingOrder[side][place];
      if (player <= 0) continue;
      const int q = g.BattingOrderPosition[side][place];
      if (q < 1 || q > 12 || !(g.SubstitutionMark[side][player] == kPositionMarks[q]) ||
          g.LineupSpotCode[side][player] == 0) {
        return false;
      }
    }
  }
  return true;
}

// Sets `label` to OrdinalName(inning) ("1st", "2nd", "11th", ...). Run before
// nearly every pitch, it usually finds the label already right and leaves it.
void SetInningLabel(std::string& label, int inning) {
  const char* suffix = "th";
  if (!(inning >= 11 && inning <= 19)) {
    // The last digit: an unsigned remainder for every inning played, the sign put right
    // only below zero.
    const int last = inning >= 0 ? static_cast<int>(static_cast<unsigned>(inning) % 10u) : ((inning % 10) + 10) % 10;
    if (last == 1) suffix = "st";
    else if (last == 2) suffix = "nd";
    else if (last == 3) suffix = "rd";
  }
  SetSuffixedNumber(label, inning, suffix);
}

bool FieldingSideHasHole(GameState& g) {
  int side = g.FieldingSide;
  auto& positions = g.BattingOrderPosition[side];
  bool hole = AnyZero(&g.PlayerAtPosition[side][2], 8);
  // A place past the field's positions (a pinch hitter or runner still in it) is
  // the designated hitter's again in the designated hitter's place, a hole in any
  // other.
  if (AnyOutside(&positions[1], 9, std::numeric_limits<int>::min(), 10)) {
    for (int n = 1; n <= 9; ++n) {
      if (positions[n] <= 10) continue;
      if (n == g.DhBattingSlot[side]) {
        positions[n] = 10;
        g.PlayerAtPosition[side][10] = g.BattingOrder[side][n];
      } else {
        hole = true;
      }
    }
  }
  if (AnyZero(&positions[1], 9) || AnyZero(&g.BattingOrder[side][1], 9)) hole = true;
  if (IsYes(g.DhInUse) && g.PlayerAtPosition[side][10] == 0) hole = true;
  return hole;
}

}  // namespace

void NotePositionMove(Program& p, int side, int player, int position) {
  GameState& g = Game(p);
  const PlayerRecord& r = SidePlayer(p, side, player);
  // Most moves asked about were told before, so the note is put together in storage
  // kept from the last one and only copied out when it is new.
  std::string& note = g.caches.Of<std::string>(GameCache::kPositionMoveNote);
  const std::string_view name = TrimmedView(r.ShortName);
  const std::string_view where = position >= 0 && position <= 12 ? kPositionMarks[position].View() : std::string_view();
  note.assign(name).append(" moved to ").append(where).append(" in the ").append(Driver(p).InningLabel);
  if (RepeatsNote(g, side, note, r.LastName)) return;
  if (g.LineupChangeCount[side] < kMaxLineupChanges) {
    ++g.LineupChangeCount[side];
    g.LineupChangeText[side][g.LineupChangeCount[side]] = note;
  }
  ++g.PlayLogCount;
  PlayLogEntry& entry = CurrentPlayLogEntry(g);
  entry.LogInning = 199;
  entry.LogText = ">" + Trim(r.ShortName) + " playing " + PositionAbbreviation(position);
}

void PlaceBattingOrderInField(Program& p, int side) {
  GameState& g = Game(p);
  for (int place = 1; place <= 9; ++place) {
    int pos = g.BattingOrderPosition[side][place];
    if (pos > 0 && pos < 11) g.PlayerAtPosition[side][pos] = g.BattingOrder[side][place];
  }
  for (int pos = 1; pos <= 9; ++pos) {
    int player = g.PlayerAtPosition[side][pos];
    if (player > 0) MarkPlayedPosition(p, side, player, pos);
  }
  int dh = g.PlayerAtPosition[side][10];
  if (dh > 0) MarkPlayedDesignatedHitter(p, side, dh);
}

void AnnounceLineupChanges(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  p.Manager().AnnounceDefensiveMoves(p);
  SetInningLabel(d.InningLabel, g.Inning);
  // Run twice a play, the announcements usually find nothing changed since they
  // last ran, and running them again then would change nothing.
  LineupAnnouncementKey& kept = d.LineupAnnounced;
  const bool firstBatterUp = g.Inning == 1 && g.Outs == 0;
  if (LineupsMatchAnnounced(kept, g)) {
    if (kept.Inning == g.Inning && kept.FirstBatterUp == firstBatterUp) return;
    // Only the inning (or the first batter's turn) moved on. With every mark plain the
    // marks stay, the fielders are placed and marked as they were, and only the key's
    // inning would change.
    if (AllMarksPlain(g)) {
      kept.Inning = g.Inning;
      kept.FirstBatterUp = firstBatterUp;
      return;
    }
  }
  for (int side = 1; side <= 2; ++side) UpdateMarks(p, side);
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      int q = g.BattingOrderPosition[side][place];
      if (q > 0 && q < 11) g.PlayerAtPosition[side][q] = g.BattingOrder[side][place];
      if (g.PlayerAtPosition[side][place] > 0) MarkPlayedPosition(p, side, g.PlayerAtPosition[side][place], place);
    }
    if (g.PlayerAtPosition[side][10] > 0) MarkPlayedDesignatedHitter(p, side, g.PlayerAtPosition[side][10]);
  }
  TakeAnnouncementKey(d.LineupAnnounced, g);
}

void RepairComputerLineup(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  int fs = g.FieldingSide;
  if (FieldingSideHasHole(g) && g.SideManagerKind[fs] == "C" && (g.QuickPlayMode == 1 || !o.HumanSubsOnly)) {
    p.Manager().FillOpenFieldingPositions(p, fs);
    p.Manager().ChooseComputerLineupPlayers(p, fs);
    p.Manager().SetComputerBattingOrder(p, fs);
    AnnounceLineupChanges(p);
    PlaceBattingOrderInField(p, fs);
    if (g.QuickPlayMode != 1) p.Presenter().DisplayFieldingLineupLabels(p);
  }
  int bs = g.BattingSide;
  for (int base = 1; base <= 3; ++base) {
    int runner = g.Runners.RunnerOnBase(base);
    if (runner <= 0 || d.InjuredInGame[bs][runner] != 1) continue;
    bool computerMay = (g.SideManagerKind[bs] == "C" && !o.HumanSubsOnly) || g.QuickPlayMode == 1 || g.ZoomMode != 0;
    if (!computerMay) continue;
    d.RunnerBase = base;
    d.PinchRunTarget = runner;
    d.InjuredRunnerFlag = 1;
    d.OpenFieldPosition = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[bs][pos] == 0) d.OpenFieldPosition = pos;
    }
    p.Manager().ChoosePinchRunner(p);
    p.Presenter().DisplayBatterPanel(p);
  }
}

}  // namespace bb
