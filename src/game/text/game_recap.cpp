/*
 * Writes the recap of a game as report lines: scoring and notable half-innings, player highlights,
 * then a paragraph each for the winner, the saver and the loser. The box score set supplies the
 * innings, notes and season records, while the players' current-game lines supply the individual
 * counts. Each paragraph picks a phrase from the pitcher's numbers and varies it with draws from
 * one generator seeded by the game. The number and order of those draws are therefore part of the
 * result: an added or removed draw changes the wording that follows it. Text pieces carry their
 * own leading space, so they are joined without separators.
 */
#include "game/text/game_recap.h"

#include <algorithm>
#include <cmath>

#include "engine/session/game_state.h"
#include "game/text/game_lines.h"
#include "game/text/line_score.h"
#include "game/text/recap_wording.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/random_source.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {


// The pitchers of record the recap names.
struct Decisions {
  // A side or place of 0 means that nobody holds that decision, and his paragraph is left out.
  int winningSide = 0, winner = 0, losingSide = 0, loser = 0, saver = 0;
};

// The recap's wording draws come from their own generator seeded by the game, so
// a recap reads the same every time it is written and the game's draws stay put.
class RecapDraws {
 public:
  explicit RecapDraws(const BoxScoreSet& s) {
    const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
    std::uint64_t seed = 1469598103934665603ull;
    // Each value is mixed into the result of the one before, so the order of the calls matters as
    // well as the values; reordering them would reword recaps of existing games.
    auto mix = [&seed](std::uint64_t v) { seed = (seed ^ v) * 1099511628211ull; };
    // The comma joins both calls into the loop body, so team number and runs are mixed for each
    // side.
    for (int side = 0; side < 2; ++side) mix(h.TeamNumber[U(side)]), mix(h.Runs[U(side)]);
    mix(h.GameMonth), mix(h.GameDay), mix(h.SavedInning), mix(h.WinningPitcherSlot), mix(h.LosingPitcherSlot);
    rng_.Seed(seed);
  }
  // Gives 1 to n for a uniform value from 0 up to but not including 1: with n = 10, 0.34 gives 4.
  int Int(int n) { return 1 + static_cast<int>(std::floor(n * rng_.Uniform())); }

 private:
  RandomSource rng_;
};

std::string Abbreviation(const Program& p, int side) { return Trim(SlotTeamRecord(p, side).TeamAbbreviation); }

// The abbreviation, then the text from column 5.
std::string Line(const Program& p, int side, const std::string& text) {
  std::string a = Abbreviation(p, side);
  // A shorter abbreviation is padded to four characters. One of four or more gets a single space
  // instead, so the text then starts later: at column 7 after five letters.
  a += a.size() < 4 ? std::string(4 - a.size(), ' ') : std::string(" ");
  return a + text;
}

std::string FullName(Program& p, int side, int k) {
  const PlayerRecord& r = SlotPlayer(p, side, k);
  return " " + Trim(r.FirstName) + " " + Trim(r.LastName);
}

// ---- Section 1: half-innings ---------------------------------------------------

RecapHalfInning HalfInningOf(const BoxScoreSet& s, int side, int inning) {
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  const BoxTextRecord& t = s.BoxTextTable;
  RecapHalfInning x;
  x.batters = t.BattersByInning[BoxSideInning30(side, inning)];
  x.runs = h.RunsByInning[BoxSideInning(side, inning)];
  x.hits = t.HitsByInning[BoxSideInning30(side, inning)];
  x.walks = t.WalksByInning[BoxSideInning30(side, inning)];
  // Errors are booked under the side that made them, so a batting side's half-inning reads those
  // of the other side, 3 - side.
  x.errors = h.ErrorsByInning[BoxSideInning(3 - side, inning)];
  return x;
}

std::string NoteText(Program& p, int n, int side) {
  const BoxScoreSet& s = p.game->BoxSet;
  const BoxTextRecord& t = s.BoxTextTable;
  std::string text;
  const int player = t.NotePlayer[U(n)];
  // A note without a valid player contributes no name or wording, only the stop and any score
  // below.
  if (player > 0 && player <= kRosterPlaces) text += FullName(p, side, player) + " " + Trim(t.NoteText[U(n)]);
  // One array holds both scores: the visitors' in places 0 to 34 and the home side's 35 places
  // further on, so note 2 reads places 2 and 37.
  const int visitor = t.NoteScores[U(n)], home = t.NoteScores[U(n + 35)];
  // 0 to 0 counts as no score recorded, which suppresses both the tie or lead words and the score
  // itself.
  const bool scored = visitor != 0 || home != 0;
  if (scored && t.NoteKind[U(n)] == 1) text += " to tie the score";
  // Taking the lead becomes winning the game only for side 2 in the last inning played, since the
  // home side bats last and its lead then ends the game.
  if (scored && t.NoteKind[U(n)] == 2)
    text += side == 2 && t.NoteInning[U(n)] == s.BoxHeaderRecord.SavedInning ? " to win the game" : " to take the lead";
  text += ". ";
  if (scored)
    text += " " + LeftIn(Abbreviation(p, 1), 3) + " " + SignedText(visitor) + " " + Abbreviation(p, 2) + " " +
            SignedText(home) + ".";
  return text;
}

void WriteHalfInnings(Program& p, ReportLines& out) {
  const BoxScoreSet& s = p.game->BoxSet;
  for (int inning = 1; inning <= 30; ++inning) {
    for (int side = 1; side <= 2; ++side) {
      const RecapHalfInning x = HalfInningOf(s, side, inning);
      // This also skips any notes stored for a half-inning without batters.
      if (x.batters == 0) continue;
      bool labelled = false;
      // The inning is printed on whichever line of the half-inning comes first, summary or note;
      // later lines get five blanks so that their text stays aligned. Call it only for a line that
      // is really written, because the first call uses up the label.
      auto label = [&]() {
        std::string l = labelled ? std::string(5, ' ') : RightIn(OrdinalText(inning) + ":", 5);
        labelled = true;
        return l;
      };
      if (IsNotableHalfInning(x)) out.Put(Line(p, side, label() + " " + HalfInningSummary(x))).End();
      // The whole note table is scanned for each half-inning, so notes come out by inning and side
      // whatever their order in the table, and in table order within one half-inning.
      for (int n = 0; n < 35; ++n) {
        if (s.BoxTextTable.NoteInning[U(n)] != inning || s.BoxTextTable.NoteSide[U(n)] != side) continue;
        out.Put(Line(p, side, label() + NoteText(p, n, side))).End();
      }
    }
  }
}

// ---- Section 2: player highlights -----------------------------------------------

RecapBatterGame BatterGameOf(Program& p, int side, int k) {
  const StatLine b = BattingOf(p, side, k, LineKind::Game);
  const BattingExtraLine x = BattingExtrasOf(p, side, k, LineKind::Game);
  const FieldingLine f = FieldingOf(p, side, k, LineKind::Game);
  // Filled by position, so this order must match the member order of RecapBatterGame; two swapped
  // counts would still compile.
  return {b.AtBats, b.BaseHits, b.Doubles, b.Triples, b.HomeRuns, b.BasesOnBalls, b.Strikeouts, b.RunsBattedIn,
          b.HitByPitch, x.BatterRuns, x.StolenBases, x.CaughtStealing, x.GrandSlams, x.GroundedIntoDoublePlays,
          f.FieldingErrors, f.GreatPlays};
}

void WriteHighlights(Program& p, ReportLines& out) {
  for (int side = 1; side <= 2; ++side) {
    const int team = p.working->SlotTeamNumber[U(side)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      // A roster place whose player belongs to another team number is passed over.
      if (SlotPlayer(p, side, k).PlayerTeamNumber != team) continue;
      if (BattingExtrasOf(p, side, k, LineKind::Game).GamesPlayed <= 0) continue;
      const RecapBatterGame b = BatterGameOf(p, side, k);
      if (IsRecapBatter(b)) out.Put(Line(p, side, FullName(p, side, k) + ": " + BatterRecapItems(b))).End();
    }
  }
}

// ---- Sections 3 and 4: pitchers of record -------------------------------------

struct PitcherGame {
  // The first ten counts are filled by position in PitcherGameOf, so a new member placed among
  // them shifts the values after it.
  int gs = 0, cg = 0, er = 0, runs = 0, bf = 0, outs = 0, hits = 0, walks = 0, k = 0, hbp = 0;
  std::string ip;
  double ipValue = 0;
  bool relief() const { return gs == 0; }
};

PitcherGame PitcherGameOf(Program& p, int side, int k) {
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
  const StatLine a = PitchingOf(p, side, k, LineKind::Game);
  // The hits, walks, strikeouts and hit batters come from the pitching line added over both
  // splits, the rest from the game totals.
  PitcherGame g{t.GamesStarted, t.CompleteGames, t.EarnedRuns, t.PitcherRunsAllowed, t.BattersFaced, t.OutsPitched,
                a.BaseHits, a.BasesOnBalls, a.Strikeouts, a.HitByPitch, {}, 0};
  // A negative count is treated as 0 for the innings only; outs itself keeps the stored value.
  const int outs = std::max(0, g.outs);
  g.ip = BareText(outs / 3) + (outs % 3 == 0 ? "" : "." + BareText(outs % 3));
  // Thirds are written as tenths, as in the printed form: 20 outs give 6.2. The value is good for
  // comparing but not for adding. Three outs give 1.0 and four give 1.1, so "more than 1" means at
  // least four outs.
  g.ipValue = outs / 3 + (outs % 3) / 10.0;
  return g;
}

std::string Count(int n, const std::string& unit) { return " " + BareText(n) + unit + ","; }

// The winner's hits show for a reliever even when 0 ("0 hits" beyond one
// inning); the loser's only when he allowed some.
std::string StatItems(const PitcherGame& x, bool winner) {
  // Each item ends in a comma, and Finish removes the last one. A reliever who won with 7 outs, no
  // runs or hits, 1 walk and 2 strikeouts gives " 2.1 IP, 0 hits, 1 BB, 2 K,".
  std::string s;
  if (x.relief()) s += " " + x.ip + " IP,";
  if (x.er == 1) s += " 1 earned run,";
  if (x.er > 1) s += Count(x.er, " earned runs");
  if (x.hits == 1) s += " 1 hit,";
  if (x.hits > 1) s += Count(x.hits, " hits");
  if (x.hits == 0 && winner && x.relief() && x.ipValue > 1) s += " 0 hits,";
  // Zero walks or strikeouts are worth showing only after more than one inning.
  if (x.walks > 0 || x.ipValue > 1) s += Count(x.walks, " BB");
  if (x.k > 0 || x.ipValue > 1) s += Count(x.k, " K");
  return s;
}

std::string Finish(std::string s) {
  if (!s.empty() && s.back() == ',') s.pop_back();
  if (!EndsWithStop(s)) s += ".";
  return s;
}

std::string RecordWords(RecapDraws& draws, bool playoff) {
  // Drawn before the playoff test, so playoff and season games use up the same number of draws
  // here.
  const int r = draws.Int(10);
  if (playoff) return " in the playoffs";
  return r <= 3 ? " on the season" : " on the year";
}

std::string WinnerText(Program& p, const Decisions& d, RecapDraws& draws) {
  const BoxScoreSet& s = p.game->BoxSet;
  const PitcherGame x = PitcherGameOf(p, d.winningSide, d.winner);
  const int losingRuns = s.BoxHeaderRecord.Runs[BoxSide(3 - d.winningSide)];
  std::string phrase;
  // A complete game with runs allowed is worded here; one where the other side has none falls to
  // the next branch. Only this branch takes a draw for its phrase.
  if (x.gs > 0 && x.cg > 0 && losingRuns > 0) {
    const int r = draws.Int(10);
    phrase = r <= 3   ? " went the distance for the win"
             : r <= 5 ? " pitched a complete game for the win"
                      : " threw a complete game for the win";
    // The tests run from weaker to stronger and the last match stands: 1 earned run and 3 hits
    // pass both, and the second phrase replaces the first.
    if (x.er <= 2 && x.hits <= 6) phrase = " pitched a solid complete game for the win";
    if (x.er <= 1 && x.hits <= 4) phrase = " pitched an outstanding complete game for the win";
  } else if (x.gs > 0 && x.cg > 0) {
    const int ownErrors = s.BoxHeaderRecord.Errors[BoxSide(d.winningSide)];
    phrase = x.hits == 0 && ownErrors + x.walks == 0 ? " pitched a perfect game"
             : x.hits == 0                          ? " threw a no hitter"
                                                    : " threw a shutout";
  } else if (x.gs > 0) {
    phrase = " pitched " + x.ip + " innings to earn the win";
    // Same scheme: 20 outs, 2 earned runs and 5 hits give "solid 6.2 innings", while 1 run and 4
    // hits go on to "great".
    if (x.er <= 2 && x.hits <= 6) phrase = " pitched a solid " + x.ip + " innings for the win";
    if (x.er <= 1 && x.hits <= 4) phrase = " pitched a great " + x.ip + " innings for the win";
    if (x.hits + x.walks >= 10 && x.er >= 6 && x.ipValue < 6)
      phrase = " pitched poorly for " + x.ip + " innings but earned the win";
  } else {
    phrase = x.ipValue > 1 ? " pitched " + x.ip + " innings and picked up the win" : " picked up the win";
  }
  std::string text = Finish(phrase + ":" + StatItems(x, true));
  const std::string words = RecordWords(draws, s.BoxHeaderRecord.PlayoffFlag == "Y");
  const int r = draws.Int(10);
  const char* lead = r == 1 ? " He's " : r == 2 ? " He goes to " : r == 3 ? " He moves to " : r <= 5 ? " He's now " : " He's ";
  const int wins = s.BoxTextTable.WinnerWins, losses = s.BoxTextTable.WinnerLosses;
  text += lead + BareText(wins) + "-" + BareText(losses) + words;
  // More than four wins at better than three to one earn the exclamation mark: 7-2 gets it at 3.5,
  // 6-2 does not at exactly 3. Testing for no losses first avoids dividing by zero.
  if (wins > 4 && (losses == 0 || static_cast<double>(wins) / losses > 3)) text += "!";
  if (!EndsWithStop(text)) text += ".";
  return FullName(p, d.winningSide, d.winner) + text;
}

std::string SaveText(Program& p, const Decisions& d, RecapDraws& draws) {
  const BoxScoreSet& s = p.game->BoxSet;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  const BoxTextRecord& t = s.BoxTextTable;
  // The clamped inning is for the array lookups only; the wording uses the stored value.
  // DisplayGameRecap does not check the inning, so it can arrive here below 1.
  const int side = d.winningSide, other = 3 - side, inning = std::clamp<int>(h.SavedInning, 1, 30);
  const PitcherGame x = PitcherGameOf(p, side, d.saver);
  const bool playoff = h.PlayoffFlag == "Y";
  // Takes its draw in playoff games too, which keeps the later draws in step.
  auto seasonWords = [&]() {
    const int r = draws.Int(10);
    if (playoff) return std::string(" of the playoffs.");
    return std::string(r <= 3 ? " of the season." : " of the year.");
  };
  const std::string saves = OrdinalText(t.SaverSaves);
  const std::string ordInning = OrdinalText(h.SavedInning);
  std::string text;
  // More than one inning of relief has its own wording and returns early, so the last-inning tests
  // below apply to three outs or fewer.
  if (x.outs > 3) {
    // Drawn even though only one of the three endings uses it; moving it into that ending would
    // change which draw picks the ending.
    std::string words = seasonWords();
    text = " pitched the final " + x.ip + " innings";
    if (x.runs == 0) text = " pitched a shutout the final " + x.ip + " innings";
    if (x.runs == 0 && x.hits == 0) text = " held " + Trim(SlotTeamRecord(p, other).TeamCity) + " hitless the final " + x.ip + " innings";
    const int r = draws.Int(10);
    if (r <= 4) text += " to record his " + saves + " save" + words;
    else if (r <= 8) text += " earning his " + saves + " save.";
    else text += " to record save number " + BareText(t.SaverSaves) + ".";
    return FullName(p, side, d.saver) + text;
  }
  const int lastBatters = t.BattersByInning[BoxSideInning30(other, inning)];
  std::string phrase = " pitched the " + ordInning;
  if (x.bf == lastBatters + 1) {
    if (x.runs == 0) phrase = " pitched a shutout " + ordInning;
    const bool clean = t.HitsByInning[BoxSideInning30(other, inning)] == 0 && h.RunsByInning[BoxSideInning(other, inning)] == 0 &&
                       x.hits + x.walks + x.hbp + h.ErrorsByInning[BoxSideInning(side, inning)] == 0 && x.bf == 3;
    if (clean) phrase = x.k == 3 ? " struck out the side in the " + ordInning : " pitched a 1-2-3 " + ordInning;
  }
  const std::string words = seasonWords();
  const int r = draws.Int(10);
  // 1, 4 and 5 say "to record"; 2, 3, 6 and 7 say "to earn"; 8 to 10 also say "to earn" but leave
  // out the season words.
  if (r == 1 || r == 4 || r == 5) text = phrase + " to record his " + saves + " save" + words;
  else if (r <= 7) text = phrase + " to earn his " + saves + " save" + words;
  else text = phrase + " to earn his " + saves + " save.";
  // The draw is 1 or 2, so the shaky wording needs 4 or 5 hits and walks together, and at least
  // one earned run.
  const int shaky = draws.Int(2);
  if (x.hits + x.walks >= shaky + 3 && x.er > 0)
    text = " pitched a shaky " + ordInning + " to record his " + saves + " save" + words;
  // The side sent up more batters in the last inning than he faced, so he did not pitch all of it.
  // This comes last and replaces any phrase about pitching the inning, the shaky one included.
  if (lastBatters > x.bf) {
    const int q = draws.Int(10);
    text = (q <= 2 ? " picked up the save, his " : " got the save, his ") + saves + words;
  }
  return FullName(p, side, d.saver) + text;
}

std::string LoserText(Program& p, const Decisions& d, RecapDraws& draws) {
  const BoxScoreSet& s = p.game->BoxSet;
  const PitcherGame x = PitcherGameOf(p, d.losingSide, d.loser);
  std::string phrase;
  // Tested before the start, since a complete game would also match the next branch.
  if (x.cg > 0) {
    const int r = draws.Int(10);
    phrase = r <= 3   ? " went the distance and took the loss"
             : r <= 5 ? " pitched a complete game but took the loss"
                      : " threw a complete game but took the loss";
    if (x.er <= 2 && x.hits <= 5) phrase = " pitched a solid complete game but took the loss";
    if (x.er <= 1 && x.hits <= 3) phrase = " pitched an outstanding complete game but took the loss";
  } else if (x.gs > 0) {
    phrase = " pitched " + x.ip + " innings and took the loss";
    if (x.hits + x.walks >= 8 && x.er >= 6 && x.ipValue < 3)
      phrase = " was bombed, lasted only " + x.ip + " innings and took the loss";
    if (x.hits + x.walks >= 10 && x.er >= 6 && x.ipValue < 6)
      phrase = " pitched poorly for " + x.ip + " innings and took the loss";
    if (x.er <= 3 && x.ipValue >= 7) phrase = " pitched " + x.ip + " solid innings but took the loss";
    // Must follow the "solid" test, which the same outing also passes: 8 innings with 2 earned
    // runs and 5 hits ends as "great".
    if (x.er <= 2 && x.ipValue >= 8 && x.hits <= 5) phrase = " pitched a great " + x.ip + " innings but took the loss";
  } else if (x.ipValue > 1) {
    phrase = " pitched " + x.ip + " innings and took the loss";
    if (x.er <= 1 && x.ipValue >= 3) phrase = " pitched " + x.ip + " solid innings and took the loss";
  } else {
    // One inning or less in relief gets no innings in the phrase; StatItems still lists them.
    phrase = draws.Int(10) <= 3 ? " was the loser" : " took the loss";
  }
  std::string text = Finish(phrase + ":" + StatItems(x, false));
  const std::string words = RecordWords(draws, s.BoxHeaderRecord.PlayoffFlag == "Y");
  const int r = draws.Int(10);
  const char* lead = r == 1 ? " He's " : r == 2 ? " He goes to " : r == 3 ? " He's " : r <= 5 ? " He's now " : " He drops to ";
  text += lead + BareText(s.BoxTextTable.LoserWins) + "-" + BareText(s.BoxTextTable.LoserLosses) + words;
  if (!EndsWithStop(text)) text += ".";
  return FullName(p, d.losingSide, d.loser) + text;
}

// Checked before any player lookup, as both numbers are used as indexes.
bool Names(int side, int k) { return (side == 1 || side == 2) && k >= 1 && k <= kRosterPlaces; }

void WritePitchers(Program& p, ReportLines& out, const Decisions& d) {
  // One generator serves all three paragraphs, so the winner's draws decide where the save and
  // loss wording continue. Keep the order winner, saver, loser.
  RecapDraws draws(p.game->BoxSet);
  // A set that names no pitcher of record (side or slot 0) has no paragraph for him.
  if (Names(d.winningSide, d.winner)) {
    out.End();
    out.Put(Line(p, d.winningSide, WinnerText(p, d, draws))).End();
  }
  if (d.saver > 0 && Names(d.winningSide, d.saver)) out.Put(Line(p, d.winningSide, SaveText(p, d, draws))).End();
  if (Names(d.losingSide, d.loser)) out.Put(Line(p, d.losingSide, LoserText(p, d, draws))).End();
}

Decisions HeaderDecisions(const Program& p) {
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  // Filled by position in the member order of Decisions.
  return {h.WinningSide, h.WinningPitcherSlot, h.LosingSide, h.LosingPitcherSlot, h.SavePitcherSlot};
}

void WriteRecap(Program& p, ReportLines& out, const Decisions& d, bool halfInnings, bool inGameReport) {
  if (halfInnings) WriteHalfInnings(p, out);
  out.End();
  WriteHighlights(p, out);
  // The in-game report stops before the pitchers of record, so the decisions passed in are not
  // used for it.
  if (inGameReport) return;
  WritePitchers(p, out, d);
}

}  // namespace

void AppendRecapText(Program& p, ReportLines& out, bool inGameReport) {
  const BoxScoreSet& s = p.game->BoxSet;
  // Without the marker the text table holds no recap data for this set, so nothing is written, not
  // even the heading.
  if (s.BoxTextTable.RecapDataMarker != kBoxRecapMarker) return;
  if (p.session.GameInProgress == "Y" && p.session.GameOver != "Y") return;
  out.End().Put("Recap").End().End();
  // The heading is already out at this point, so a set with no inning played shows it alone.
  if (s.BoxHeaderRecord.SavedInning < 1) return;
  Decisions d = HeaderDecisions(p);
  // The check above lets a game in progress through only once it is over. Its decisions are then
  // read from the live game state instead of the box score header.
  if (p.session.GameInProgress == "Y") {
    const GameState& g = *p.game;
    d = {g.LeadingSide, g.WinningPitcher, g.TrailingSide, g.LosingPitcher, g.SavePitcher};
  }
  WriteRecap(p, out, d, true, inGameReport);
}

void DisplayGameRecap(Program& p, ReportLines& out, bool afterBoxScore) {
  if (afterBoxScore) out.End();
  // Without the marker only the half-innings are dropped; highlights and pitchers are still
  // written. Unlike AppendRecapText, this adds no heading and does not look at whether a game is
  // in progress.
  const bool counts = p.game->BoxSet.BoxTextTable.RecapDataMarker == kBoxRecapMarker;
  WriteRecap(p, out, HeaderDecisions(p), counts, false);
}

}  // namespace bb
