// The notes block of the box score: walk-off, substitutions, one line per kind of
// event naming the players with their game and season counts, the game-winning
// RBI, the MVP, injuries and ejections.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/session/game_state.h"
#include "game/text/box_score_layout.h"
#include "game/text/game_lines.h"
#include "game/text/line_score.h"
#include "platform/bytes/byte_or.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"

namespace bb {
namespace {


// A player's count of one statistic: this game's and the season's.
struct Counts {
  long long game = 0;
  long long season = 0;
};
// `withSeason` false leaves the season count out where working it out costs: the
// side totals read only the game's counts of every roster place.
using CountOf = std::function<Counts(Program&, int side, int k, bool withSeason)>;

// This game's lines of one roster place, as the accessors give them.
struct PlaceGame {
  StatLine batting, pitching;
  BattingExtraLine extras;
  PitchingTotalsLine totals;
  FieldingLine fielding;
  long long passedBalls = 0, poorPlays = 0;
  bool operator==(const PlaceGame&) const = default;
};
// Every roster place of both sides, read once for all the notes of the block, and
// the places of each side with any count of this game. A place without one reads 0
// from every line of the table, so a count read from the table is looked for at the
// places with counts only; the table's entries of the other places are not kept.
struct GameLinesTable {
  std::array<std::array<PlaceGame, kRosterPlaces + 1>, 3> place;
  std::array<std::vector<int>, 3> active;
  const PlaceGame& At(int side, int k) const { return place[U(side)][U(k)]; }
};

// The extra record keeps the replay season's poor plays in set 1 and the game's in
// set 2; a game count outside 0..10 is no count.
long long GamePoorPlays(const PlayerExtraRecord& x) {
  long long game = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = x.PoorPlays[U(9 + pos - 1)];
    game += g < 0 || g > 10 ? 0 : g;
  }
  return game;
}

// Whether the bytes of `n` objects from `v` are all 0, pad bytes included (a pad
// byte that is not only sends a place the long way, through its lines).
template <class T>
bool ZeroBytes(const T* v, std::size_t n = 1) {
  static_assert(std::is_trivially_copyable_v<T>);
  return OrOfBytes(v, sizeof(T) * n) == 0;
}

// Whether every count of this game a place's lines are made from is 0 (a player who
// did not play, a place no player holds): the lines read from it are then all 0.
bool NoGameCounts(const PlayerRecord& r, const PlayerExtraRecord& x) {
  for (int split = 1; split <= 2; ++split) {
    const std::size_t b = U(StatLineIndex(split, kGameKind));
    if (!ZeroBytes(&r.SplitBattingLines[b]) || !ZeroBytes(&r.SplitPitchingLines[b])) return false;
  }
  return ZeroBytes(&r.BattingExtrasByKind[U(kGameKind - 1)]) && ZeroBytes(&r.PitchingTotals[U(kGameKind - 1)]) &&
         ZeroBytes(&r.FieldingByPosition[U(FieldingIndex(kGameKind, 1))], 9) && ZeroBytes(&x.PoorPlays[9], 9) &&
         r.PassedBalls[U(kGameKind - 1)] == 0;
}

void ReadGameLines(Program& p, GameLinesTable& t) {
  static const PlaceGame kNoCounts{};
  for (int side = 1; side <= 2; ++side) {
    t.active[U(side)].clear();
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (NoGameCounts(SlotPlayer(p, side, k), p.working->PlayerExtraTable[U(side)][U(k)])) continue;
      PlaceGame& g = t.place[U(side)][U(k)];
      g.batting = BattingOf(p, side, k, LineKind::Game);
      g.pitching = PitchingOf(p, side, k, LineKind::Game);
      g.extras = BattingExtrasOf(p, side, k, LineKind::Game);
      g.totals = PitchingTotalsOf(p, side, k, LineKind::Game);
      g.fielding = FieldingOf(p, side, k, LineKind::Game);
      g.passedBalls = SlotPlayer(p, side, k).PassedBalls[U(kGameKind - 1)];
      g.poorPlays = GamePoorPlays(p.working->PlayerExtraTable[U(side)][U(k)]);
      if (!(g == kNoCounts)) t.active[U(side)].push_back(k);
    }
  }
}

// A note's count: `count` gives a place's game and season counts; `game`, where set,
// gives the same game count from the place's lines in the table.
struct Counter {
  template <class Fn>
    requires std::is_invocable_r_v<Counts, Fn&, Program&, int, int, bool>
  Counter(Fn f, long long (*gameRead)(const PlaceGame&) = nullptr) : count(std::move(f)), game(gameRead) {}
  CountOf count;
  long long (*game)(const PlaceGame&) = nullptr;
};

enum class EntryForm {
  Plain,       // name, game count above 1, "(season)"
  BlankAfter,  // name and a blank always
  NoSeason,    // name and a blank, game count above 1, no parentheses
};

std::string Entry(const std::string& name, const Counts& c, EntryForm form) {
  std::string s = name;
  if (form != EntryForm::Plain) s += " ";
  if (c.game > 1) s += (form == EntryForm::Plain ? " " : "") + BareText(c.game);
  if (form != EntryForm::NoSeason) s += "(" + BareText(c.season) + ")";
  return s;
}

// Writes entries separated by ", ", ending the line and indenting by eight blanks
// once the entries of the current line exceed `wrap` characters (0: never).
class EntryWriter {
 public:
  EntryWriter(ReportLines& out, std::size_t wrap, std::string firstSeparator = "")
      : out_(out), wrap_(wrap), first_(std::move(firstSeparator)) {}
  void Add(const std::string& entry) {
    if (wrap_ > 0 && lineChars_ > wrap_) {
      out_.End().Put(std::string(8, ' '));
      lineChars_ = 0;
    }
    out_.Put(count_ == 0 ? first_ : std::string(", "));
    out_.Put(entry);
    lineChars_ += entry.size();
    ++count_;
  }

 private:
  ReportLines& out_;
  std::size_t wrap_;
  std::string first_;
  std::size_t lineChars_ = 0;
  int count_ = 0;
};

struct CountNote {
  std::string heading;
  CountOf count;
  long long (*game)(const PlaceGame&) = nullptr;
  EntryForm form = EntryForm::Plain;
  std::size_t wrap = 0;
  std::function<bool(Program&, int side, int k)> counted;  // empty: every roster place
  std::function<bool(Program&, int side)> sideShown;       // empty: a side with a total
};

CountNote Note(std::string heading, Counter count, EntryForm form = EntryForm::Plain, std::size_t wrap = 0) {
  CountNote n;
  n.heading = std::move(heading);
  n.count = std::move(count.count);
  n.game = count.game;
  n.form = form;
  n.wrap = wrap;
  return n;
}

using SideNotes = std::array<std::vector<std::string>, 3>;
SideNotes Sides(std::vector<std::string> visitors, std::vector<std::string> home) {
  SideNotes n;
  n[1] = std::move(visitors);
  n[2] = std::move(home);
  return n;
}

// This game's count of every roster place of both sides (0 where the note does not
// count the place) and each side's total, read once for the whole note.
struct GameCounts {
  std::array<std::array<long long, kRosterPlaces + 1>, 3> game{};
  std::array<long long, 3> total{};
};

GameCounts GameCountsOf(Program& p, const CountNote& n, const GameLinesTable& lines) {
  GameCounts c;
  for (int side = 1; side <= 2; ++side) {
    auto add = [&](int k, long long game) {
      c.game[U(side)][U(k)] = game;
      c.total[U(side)] += game;
    };
    if (n.game) {
      for (int k : lines.active[U(side)])
        if (!n.counted || n.counted(p, side, k)) add(k, n.game(lines.At(side, k)));
      continue;
    }
    for (int k = 1; k <= kRosterPlaces; ++k)
      if (!n.counted || n.counted(p, side, k)) add(k, n.count(p, side, k, false).game);
  }
  return c;
}

void WriteCountNote(Program& p, ReportLines& out, const CountNote& n, const GameLinesTable& lines) {
  const GameCounts counts = GameCountsOf(p, n, lines);
  if (counts.total[1] + counts.total[2] <= 0) return;
  out.Put(n.heading);
  EntryWriter w(out, n.wrap);
  for (int side = 1; side <= 2; ++side) {
    if (counts.total[U(side)] <= 0 || (n.sideShown && !n.sideShown(p, side))) continue;
    auto entry = [&](int k) {
      if (counts.game[U(side)][U(k)] < 1) return;
      w.Add(Entry(TrimRight(SlotPlayer(p, side, k).ShortName), n.count(p, side, k, true), n.form));
    };
    // A count read from the table is 0 away from the places with counts.
    if (n.game) {
      for (int k : lines.active[U(side)]) entry(k);
    } else {
      for (int k = 1; k <= kRosterPlaces; ++k) entry(k);
    }
  }
  out.End();
}

// ---- Counts ------------------------------------------------------------------


template <class F>
Counter BattingCount(F field) {
  return Counter(
      [field](Program& p, int side, int k, bool withSeason) {
        Counts c{field(BattingOf(p, side, k, LineKind::Game)), 0};
        if (withSeason) c.season = field(BattingOf(p, side, k, LineKind::Season));
        return c;
      },
      [](const PlaceGame& g) -> long long { return F{}(g.batting); });
}
template <class F>
Counter ExtrasCount(F field) {
  return Counter(
      [field](Program& p, int side, int k, bool withSeason) {
        Counts c{field(BattingExtrasOf(p, side, k, LineKind::Game)), 0};
        if (withSeason) c.season = field(BattingExtrasOf(p, side, k, LineKind::Season));
        return c;
      },
      [](const PlaceGame& g) -> long long { return F{}(g.extras); });
}
template <class F>
Counter PitchingCount(F field) {
  return Counter(
      [field](Program& p, int side, int k, bool withSeason) {
        Counts c{field(PitchingTotalsOf(p, side, k, LineKind::Game)), 0};
        if (withSeason) c.season = field(PitchingTotalsOf(p, side, k, LineKind::Season));
        return c;
      },
      [](const PlaceGame& g) -> long long { return F{}(g.totals); });
}
template <class F>
Counter FieldingCount(F field) {
  return Counter(
      [field](Program& p, int side, int k, bool withSeason) {
        Counts c{field(FieldingOf(p, side, k, LineKind::Game)), 0};
        if (withSeason) c.season = field(FieldingOf(p, side, k, LineKind::Season));
        return c;
      },
      [](const PlaceGame& g) -> long long { return F{}(g.fielding); });
}

Counts PassedBalls(Program& p, int side, int k, bool) {
  const PlayerRecord& r = SlotPlayer(p, side, k);
  const long long season = IsPlayoffGame(p) ? p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffPassedBalls
                                            : r.PassedBalls[U(kReplayKind - 1)];
  return {r.PassedBalls[U(kGameKind - 1)], season};
}

Counts PoorPlays(Program& p, int side, int k, bool) {
  const PlayerExtraRecord& x = p.working->PlayerExtraTable[U(side)][U(k)];
  const long long game = GamePoorPlays(x);
  long long season = 0;
  for (int pos = 1; pos <= 9; ++pos) season += x.PoorPlays[U(pos - 1)];
  return {game, season == 0 ? game : season};
}

Counts OutfieldAssists(Program& p, int side, int k, bool) {
  const PlayerRecord& r = SlotPlayer(p, side, k);
  Counts c;
  for (int pos = 7; pos <= 9; ++pos) {
    c.game += r.FieldingByPosition[U((kGameKind - 1) * 9 + pos - 1)].Assists;
    c.season += IsPlayoffGame(p) ? p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffFieldingLines[U(pos - 1)].Assists
                                 : r.FieldingByPosition[U((kReplayKind - 1) * 9 + pos - 1)].Assists;
  }
  return c;
}

Counts LeftOnBaseCount(Program& p, int side, int k, bool) {
  const auto& lob = p.working->PlayerExtraTable[U(side)][U(k)].PlayerLeftOnBase;
  const int game = lob[U(kGameKind - 1)];
  return {game < 0 || game > 30 ? 0 : game, lob[U(kReplayKind - 1)]};
}

bool OnTeam(Program& p, int side, int k) { return SlotPlayer(p, side, k).PlayerTeamNumber == p.working->SlotTeamNumber[U(side)]; }

// ---- Description notes ---------------------------------------------------------

const std::vector<std::string>& StealNotes(const Program& p, int side, bool caught) {
  const BoxNoteLists& notes = p.game->BoxNotes;
  return caught ? notes.CaughtStealingNotes[U(side)] : notes.StolenBaseNotes[U(side)];
}

// Every line carries the abbreviation; lines after the note's first start with
// four blanks.
void WriteDescriptionsEveryLine(Program& p, ReportLines& out, const std::string& heading,
                                const SideNotes& notes) {
  bool first = true;
  for (int side = 1; side <= 2; ++side) {
    for (const std::string& n : notes[U(side)]) {
      out.Put(first ? heading : std::string(4, ' ')).Put(AbbreviationCell(p, side) + " " + n).End();
      first = false;
    }
  }
}

// The abbreviation on each side's first line only; the side's further lines are
// eight blanks and the description.
void WriteDescriptionsBySide(Program& p, ReportLines& out, const std::string& heading,
                             const SideNotes& notes) {
  for (int side = 1; side <= 2; ++side) {
    bool firstOfSide = true;
    for (const std::string& n : notes[U(side)]) {
      if (firstOfSide) {
        if (side == 1 || notes[1].empty()) out.Put(heading);
        else out.Put(std::string(4, ' '));
        out.Put(AbbreviationCell(p, side) + " " + n).End();
      } else {
        out.Put(std::string(8, ' ') + n).End();
      }
      firstOfSide = false;
    }
  }
}

void WriteSubstitutions(Program& p, ReportLines& out) {
  const GameState& g = *p.game;
  out.End();
  for (int side = 1; side <= 2; ++side) {
    const int count = std::clamp(g.LineupChangeCount[U(side)], 0, kMaxLineupChanges);
    for (int n = 1; n <= count; ++n) {
      const std::string& note = g.LineupChangeText[U(side)][U(n)];
      out.Put(n == 1 ? AbbreviationCell(p, side) + ": " + note : std::string(5, ' ') + note).End();
    }
  }
}

void WritePickoffNote(Program& p, ReportLines& out, const std::string& heading, const Counter& counter) {
  const CountOf& count = counter.count;
  std::string text;
  bool any = false;
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (!OnTeam(p, side, k)) continue;
      // The season count is worked out only for a place with a count of the game.
      if (count(p, side, k, false).game < 1) continue;
      const Counts c = count(p, side, k, true);
      any = true;
      text += Entry(Trim(SlotPlayer(p, side, k).LastName), c, EntryForm::Plain) + ", ";
    }
  }
  if (!any) return;
  if (text.size() > 3 && text.back() == ' ') text.resize(text.size() - 2);
  out.Put(heading + text).End();
}

void WriteRbiNote(Program& p, ReportLines& out, const Counter& counter, const GameLinesTable& lines) {
  const CountOf& rbi = counter.count;
  const GameCounts counts = GameCountsOf(p, Note("RBI-", counter), lines);
  if (counts.total[1] + counts.total[2] <= 0) return;
  out.Put("RBI-");
  for (int side = 1; side <= 2; ++side) {
    if (counts.total[U(side)] <= 0) continue;
    out.PadTo(5).Put(AbbreviationCell(p, side) + " ");
    EntryWriter w(out, 75, " - ");
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (counts.game[U(side)][U(k)] < 1) continue;
      w.Add(Entry(TrimRight(SlotPlayer(p, side, k).ShortName), rbi(p, side, k, true), EntryForm::Plain));
    }
    out.End();
  }
}

void WriteBatterLobNote(Program& p, ReportLines& out, const GameLinesTable& lines) {
  const GameState& g = *p.game;
  const GameCounts counts = GameCountsOf(p, Note("LOB-", LeftOnBaseCount), lines);
  if (counts.total[1] + counts.total[2] <= 0) return;
  out.Put("LOB-");
  for (int side = 1; side <= 2; ++side) {
    out.PadTo(5).Put(AbbreviationCell(p, side) + "(" + BareText(g.LeftOnBase[U(side)]) + ") ");
    EntryWriter w(out, 0, " - ");
    for (int count = 50; count >= 1; --count) {
      for (int k = 1; k <= kRosterPlaces; ++k) {
        if (LeftOnBaseCount(p, side, k, false).game != count) continue;
        w.Add(TrimRight(SlotPlayer(p, side, k).ShortName) + (count > 1 ? " " + BareText(count) : ""));
      }
    }
    out.End();
  }
}

int ShownTeamLob(const Program& p, int side) {
  const int lob = p.game->LeftOnBase[U(side)];
  return lob < 0 || lob > 100 ? 0 : lob;
}

void WriteSideCounts(Program& p, ReportLines& out, const std::string& heading, int first, int second) {
  out.Put(heading);
  const int values[3] = {0, first, second};
  for (int side = 1; side <= 2; ++side)
    if (values[side] > 0) out.Put(TrimRight(SlotTeamRecord(p, side).TeamCity) + " " + BareText(values[side]) + " ");
}

std::string WalkOffText(const Program& p) {
  std::string note = Trim(p.game->WinningRunNote);
  if (!note.empty() && note[0] == '3') note = "2 out when winning run scored";
  return note;
}

}  // namespace

std::string EjectionNoteShown(const std::string& text) {
  std::string s = Trim(text);
  if (!s.empty() && s.front() == ',') s.erase(0, 1);
  if (!s.empty() && s.back() == ',') s.pop_back();
  return s;
}

void WriteBoxScoreNotes(Program& p, ReportLines& out, const BoxTextOptions& o) {
  const GameState& g = *p.game;
  // Nothing the block writes changes a line it reads. The table is kept from box to
  // box: each time every place of both sides is looked at again, and the places
  // with counts are read again.
  GameLinesTable& table = p.caches.Of<GameLinesTable>(ProgramCache::kBoxNotesLines);
  ReadGameLines(p, table);
  const GameLinesTable& lines = table;
  const std::string walkOff = WalkOffText(p);
  if (!walkOff.empty()) out.Put(walkOff).End();
  if (o.substitutions) WriteSubstitutions(p, out);
  out.End();

  const auto doubles = BattingCount([](const StatLine& s) { return s.Doubles; });
  const auto triples = BattingCount([](const StatLine& s) { return s.Triples; });
  const auto homers = BattingCount([](const StatLine& s) { return s.HomeRuns; });
  const auto steals = ExtrasCount([](const BattingExtraLine& x) { return x.StolenBases; });
  const auto caught = ExtrasCount([](const BattingExtraLine& x) { return x.CaughtStealing; });
  const auto rbi = BattingCount([](const StatLine& s) { return s.RunsBattedIn; });

  if (g.ErrorsBySide[1] + g.ErrorsBySide[2] > 0) {
    CountNote errors = Note("  E-", FieldingCount([](const FieldingLine& f) { return f.FieldingErrors; }));
    errors.sideShown = [](Program& q, int side) { return q.game->ErrorsBySide[U(side)] > 0; };
    WriteCountNote(p, out, errors, lines);
  }
  WriteCountNote(p, out, Note(" 2B-", doubles), lines);
  WriteCountNote(p, out, Note(" 3B-", triples), lines);
  if (o.homeRunDescriptions)
    WriteDescriptionsEveryLine(p, out, " HR-", Sides(g.BoxNotes.HomeRunNotes[1], g.BoxNotes.HomeRunNotes[2]));
  else
    WriteCountNote(p, out, Note(" HR- ", homers), lines);
  if (o.stealDescriptions) {
    WriteDescriptionsEveryLine(p, out, " SB-", Sides(StealNotes(p, 1, false), StealNotes(p, 2, false)));
    WriteDescriptionsBySide(p, out, " CS-", Sides(StealNotes(p, 1, true), StealNotes(p, 2, true)));
  } else {
    WriteCountNote(p, out, Note(" SB-", steals), lines);
    WriteCountNote(p, out, Note(" CS-", caught, EntryForm::BlankAfter), lines);
  }
  if (o.pickoffs) {
    WritePickoffNote(p, out, "Pickoff(P)-", PitchingCount([](const PitchingTotalsLine& t) { return t.Pickoffs; }));
    WritePickoffNote(p, out, "Pickoff(C)-", [](Program& q, int side, int k, bool) {
      const auto& c = q.working->PlayerExtraTable[U(side)][U(k)].CatcherPickoffs;
      return Counts{c[U(kGameKind - 1)], c[U(kReplayKind - 1)]};
    });
  }
  std::string interference;
  for (int side = 1; side <= 2; ++side)
    for (const std::string& n : g.BoxNotes.CatcherInterferenceNotes[U(side)])
      interference += (interference.empty() ? "" : ", ") + Trim(n);
  if (interference.size() > 3) out.Put("Catcher Int-" + interference).End();
  if (o.batterRbi) WriteRbiNote(p, out, rbi, lines);
  if (o.intentionalWalks)
    WriteDescriptionsBySide(p, out, "IBB-", Sides(g.BoxNotes.IntentionalWalkNotes[1], g.BoxNotes.IntentionalWalkNotes[2]));
  const auto hbpAllowed = [&lines](int side) {
    long long n = 0;
    for (int k : lines.active[U(side)]) n += lines.At(side, k).pitching.HitByPitch;
    return n;
  };
  if (hbpAllowed(1) + hbpAllowed(2) > 0) {
    bool first = true;
    for (int side = 1; side <= 2; ++side) {
      for (const std::string& n : g.BoxNotes.HitByPitchNotes[U(side)]) {
        out.Put((first ? std::string("HBP-") : std::string(4, ' ')) + n).End();
        first = false;
      }
    }
  }
  WriteCountNote(p, out, Note(" SF-", BattingCount([](const StatLine& s) { return s.SacrificeFlies; }), EntryForm::Plain, 75), lines);
  WriteCountNote(p, out, Note(" SH-", BattingCount([](const StatLine& s) { return s.SacrificeHits; }), EntryForm::Plain, 80), lines);
  WriteCountNote(p, out, Note(" WP-", PitchingCount([](const PitchingTotalsLine& t) { return t.WildPitches; }), EntryForm::Plain, 80), lines);
  WriteCountNote(p, out, Note(" BK-", PitchingCount([](const PitchingTotalsLine& t) { return t.Balks; }), EntryForm::Plain, 80), lines);
  CountNote passed = Note(" PB-", Counter(PassedBalls, [](const PlaceGame& l) { return l.passedBalls; }), IsPlayoffGame(p) ? EntryForm::NoSeason : EntryForm::BlankAfter, 80);
  passed.counted = [](Program& q, int side, int k) { return q.game->LineupSpotCode[U(side)][U(k)] > 0; };
  WriteCountNote(p, out, passed, lines);
  if (o.greatPlays) {
    WriteCountNote(p, out, Note("Great-", FieldingCount([](const FieldingLine& f) { return f.GreatPlays; })), lines);
    WriteCountNote(p, out, Note("Poor-", Counter(PoorPlays, [](const PlaceGame& l) { return l.poorPlays; })), lines);
  }
  if (o.outfieldAssists) {
    CountNote ofa = Note("OfA-", OutfieldAssists);
    ofa.counted = OnTeam;
    WriteCountNote(p, out, ofa, lines);
  }
  if (!o.batterLobSummary) {
    if (ShownTeamLob(p, 1) + ShownTeamLob(p, 2) > 0) {
      WriteSideCounts(p, out, "LOB-", ShownTeamLob(p, 1), ShownTeamLob(p, 2));
      out.End();
    }
  } else {
    WriteBatterLobNote(p, out, lines);
  }
  if (g.SideDoublePlays[1] + g.SideDoublePlays[2] > 0)
    WriteSideCounts(p, out, " DP-", g.SideDoublePlays[1], g.SideDoublePlays[2]);
  // The triple plays go on the double plays' line.
  const auto& triple = g.hitGame.TriplePlaysBySide;
  if (triple[1] + triple[2] > 0) WriteSideCounts(p, out, " TP-", triple[1], triple[2]);

  const int gwSide = g.GameWinningRbiSide, gwBatter = g.GameWinningRbiBatter;
  if (gwBatter > 0 && gwBatter <= kRosterPlaces && (gwSide == 1 || gwSide == 2))
    out.End().Put("GWRBI-" + Trim(SlotPlayer(p, gwSide, gwBatter).ShortName)).End();
  out.End().End().Put("Game MVP:" + g.GameMvpName).End();
  if (!g.InjuryNoteText.empty()) out.Put("Injury:" + g.InjuryNoteText).End();
  const std::string ejection = EjectionNoteShown(g.EjectionNoteText);
  if (!ejection.empty()) out.Put("Ejection:" + ejection).End();
  out.End();
}

}  // namespace bb
