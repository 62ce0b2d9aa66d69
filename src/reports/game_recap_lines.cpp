/*
 * Turns a box score held in memory into the sentences of a game recap, in two stages that meet in
 * RecapInputs. RecapInputsFor gathers figures from the box set, the team table and the players'
 * game lines, and for a stored game writes the pitchers of record into the shared game state.
 * ComposeRecap then words those figures, touching nothing else but the random generator.
 * DisplayRecapLines rebuilds a stored game's player lines before gathering, because batters and
 * pitchers are read from them; PrintRecapLines gathers straight away and lays the result out in
 * columns. Both draw from the program's generator, so one game can read differently from call to
 * call.
 */
#include "reports/game_recap_lines.h"

#include <algorithm>

#include "engine/session/game_state.h"
#include "game/text/game_lines.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/random_source.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "game/resume/rebuild_stats.h"
#include "records/settings/settings_record.h"
#include "reports/report_print.h"
#include "records/game/box_score_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {


// Names and texts of the records may be filled with blanks or NULs.
std::string TrimmedText(const std::string& s) { return Trim(s); }

std::string Ordinal(int n) { return OrdinalText(n); }

std::string NoteLine(const RecapInputs& in, const RecapNote& n, RecapRender render) {
  std::string text;
  if (!n.playerName.empty()) text += " " + n.playerName + " " + n.text;
  // A score of 0-0 means the note carries no score, so both the lead-change words and the score at
  // the end are left out.
  const bool scored = n.visitorRuns != 0 || n.homeRuns != 0;
  if (scored && n.leadChange == 1) text += " to tie the score";
  // Only the home side can win the game with a lead taken in the final inning; visitors who go
  // ahead there still have to get through the home half, so they merely take the lead.
  if (scored && n.leadChange == 2) text += n.side == 2 && n.inning == in.finalInning ? " to win the game" : " to take the lead";
  text += ". ";
  if (scored) {
    const std::string visitors = render == RecapRender::Printed ? LeftIn(in.abbreviation[1], 4) : in.abbreviation[1];
    text += " " + visitors + " " + BareText(n.visitorRuns) + " " + in.abbreviation[2] + " " + BareText(n.homeRuns) + ".";
  }
  return text;
}

// " 2 earned runs," and the like, with the zero items of a pitcher beyond one inning.
std::string PitchingItems(const RecapPitcherGame& x, bool winner) {
  // The value is in innings notation, so "ip > 1" below means at least four outs: 3 outs give 1.0
  // and stay out, 4 outs give 1.1 and let the zero items in.
  const double ip = IPValue(x.outs);
  const bool relief = x.started != 1;
  std::string s;
  if (relief) s += " " + IPText(x.outs) + " IP,";
  if (x.er == 1) s += " 1 earned run,";
  if (x.er > 1) s += " " + BareText(x.er) + " earned runs,";
  // A hitless outing is spelled out as "0 hits" just for a winning reliever; for a starter or a
  // loser the item is dropped. Each item ends in a comma, and Finished turns the last one into a
  // stop.
  if ((winner && relief) || x.hits > 0) {
    if (x.hits == 1) s += " 1 hit,";
    if (x.hits > 1) s += " " + BareText(x.hits) + " hits,";
    if (x.hits == 0 && ip > 1) s += " 0 hits,";
  }
  if (x.walks == 1) s += " 1 BB,";
  if (x.walks > 1) s += " " + BareText(x.walks) + " BB,";
  if (x.walks == 0 && ip > 1) s += " 0 BB,";
  if (x.k == 1) s += " 1 K,";
  if (x.k > 1) s += " " + BareText(x.k) + " K,";
  if (x.k == 0 && ip > 1) s += " 0 K,";
  return s;
}

std::string Finished(std::string s) {
  if (!s.empty() && s.back() == ',') s.pop_back();
  if (!EndsWithStop(s)) s += ".";
  return s;
}

std::string SeasonWords(RandomSource& rng, bool playoff) {
  // Drawn before the playoff test, so the generator advances by the same amount either way and the
  // draws that follow keep their places.
  const int r = RandomInt(rng, 10);
  if (playoff) return " in the playoffs";
  return r <= 3 ? " on the season" : " on the year";
}

std::string WinnerLine(const RecapInputs& in, RandomSource& rng) {
  const RecapPitcherGame& x = in.winner;
  const std::string ip = IPText(x.outs);
  const double ipv = IPValue(x.outs);
  // Sides are 1 and 2, so 3 - side is the opponent. ComposeRecap checks that the leading side is
  // one of the two before calling, which keeps the array indexes here in range.
  const int other = 3 - in.leadingSide;
  std::string phrase;
  if (x.started == 1 && x.complete > 0) {
    // The opponents' runs for the whole game decide between complete-game wording and shutout
    // wording. The draw is taken just in the first case, so the number of draws depends on the
    // score.
    if (in.runs[U(other)] > 0) {
      const int r = RandomInt(rng, 10);
      phrase = r <= 3 ? " went the distance for the win" : r <= 5 ? " pitched a complete game for the win" : " threw a complete game for the win";
      // The tests run from loose to strict and a later match replaces an earlier one. With 1
      // earned run and 4 hits both hold and "outstanding" stands; in the reverse order "solid"
      // would win.
      if (x.er <= 2 && x.hits <= 6) phrase = " pitched a solid complete game for the win";
      if (x.er <= 1 && x.hits <= 4) phrase = " pitched an outstanding complete game for the win";
    } else if (x.hits == 0 && in.errors[U(in.leadingSide)] + x.walks == 0) {
      phrase = " pitched a perfect game";
    } else {
      phrase = x.hits == 0 ? " threw a no hitter" : " threw a shutout";
    }
  } else if (x.started == 1) {
    phrase = " pitched " + ip + " innings to earn the win";
    if (x.er <= 2 && x.hits <= 6) phrase = " pitched a solid " + ip + " innings for the win";
    // For 21 outs, 1 earned run, 3 hits, no walks and 8 strikeouts this phrase stands, and the
    // sentence becomes "pitched a great 7 innings for the win: 1 earned run, 3 hits, 0 BB, 8 K."
    if (x.er <= 1 && x.hits <= 4) phrase = " pitched a great " + ip + " innings for the win";
    if (x.er >= 6 && ipv < 6 && x.hits + x.walks >= 10) phrase = " pitched poorly for " + ip + " innings but earned the win";
  } else {
    phrase = ipv > 1 ? " pitched " + ip + " innings and picked up the win" : " picked up the win";
  }
  std::string text = " " + x.name + Finished(phrase + ":" + PitchingItems(x, true));
  const int r = RandomInt(rng, 10);
  text += r == 1 ? " He's " : r == 2 ? " He goes to " : r == 3 ? " He moves to " : r <= 5 ? " He's now " : " He's ";
  text += BareText(in.winnerWins) + "-" + BareText(in.winnerLosses) + SeasonWords(rng, in.playoff);
  const int w = in.winnerWins, l = in.winnerLosses;
  // The exclamation mark needs at least five wins and more than three wins for each loss: 10-3
  // (3.33) earns it, 9-3 (exactly 3) does not. Testing for no losses first keeps the division away
  // from zero.
  if (w > 4 && (l == 0 || static_cast<double>(w) / l > 3)) text += "!";
  if (!EndsWithStop(text)) text += ".";
  return text;
}

std::string SaveLine(const RecapInputs& in, RandomSource& rng) {
  const RecapPitcherGame& x = in.saver;
  const int side = in.leadingSide, other = 3 - side;
  // Clamped because it indexes the 1..30 inning tables; the wording below still uses the final
  // inning as stored.
  const int inning = std::clamp(in.finalInning, 1, 30);
  // The saver pitches to the other side, so its half of the final inning is the one his own line
  // is compared with.
  const RecapHalfInning& last = in.halves[U(other)][U(inning)];
  const std::string saves = Ordinal(in.saverSaves), ordInning = Ordinal(in.finalInning), ip = IPText(x.outs);
  const int seasonDraw = RandomInt(rng, 10);
  const std::string ending = in.playoff ? " of the playoffs." : seasonDraw <= 3 ? " of the season." : " of the year.";
  const std::string name = " " + x.name;
  // More than three outs means he worked beyond one inning, so the wording speaks of the final
  // innings and returns before the single-inning rules. Four outs read "the final 1.1 innings".
  if (x.outs > 3) {
    std::string text = " pitched the final " + ip + " innings";
    if (x.runs == 0) text = " pitched a shutout the final " + ip + " innings";
    if (x.runs == 0 && x.hits == 0) text = " held " + in.city[U(other)] + " hitless the final " + ip + " innings";
    const int r = RandomInt(rng, 10);
    if (r <= 4) text += " to record his " + saves + " save" + ending;
    else if (r <= 8) text += " earning his " + saves + " save.";
    else text += " to record save number " + BareText(in.saverSaves) + ".";
    return name + text;
  }
  std::string phrase = " pitched the " + ordInning;
  if (x.bf == last.batters + 1) {
    if (x.runs == 0) phrase = " pitched a shutout " + ordInning;
    // A 1-2-3 inning needs both records to agree: three batters faced with nobody reaching by hit,
    // walk or hit batsman in the pitcher's line, and no errors, runs or hits in the half-inning's
    // figures.
    const bool clean = x.bf == 3 && x.hits + x.walks + x.hbp == 0 && in.errorsByInning[U(side)][U(inning)] == 0 &&
                       last.runs == 0 && last.hits == 0;
    if (clean) phrase = x.k == 3 ? " struck out the side in the " + ordInning : " pitched a 1-2-3 " + ordInning;
  }
  std::string text;
  const int r = RandomInt(rng, 10);
  if (r == 1 || r == 4 || r == 5) text = phrase + " to record his " + saves + " save" + ending;
  else if (r <= 7) text = phrase + " to earn his " + saves + " save" + ending;
  else text = phrase + " to earn his " + saves + " save.";
  // Drawn even when no run scored, and added to the three baserunners the "shaky" wording needs,
  // so a borderline outing can be worded either way.
  const int shaky = RandomInt(rng, 2);
  if (x.er > 0 && x.hits + x.walks >= 3 + shaky) text = " pitched a shaky " + ordInning + " to record his " + saves + " save" + ending;
  // More batters in the half than he faced means he did not pitch the whole inning, so "pitched
  // the 9th" would be untrue. This comes last because it must replace whatever was chosen above,
  // the shaky wording included.
  if (last.batters > x.bf) {
    const int q = RandomInt(rng, 10);
    text = (q <= 2 ? " picked up the save, his " : " got the save, his ") + saves + ending;
  }
  return name + text;
}

std::string LoserLine(const RecapInputs& in, RandomSource& rng) {
  const RecapPitcherGame& x = in.loser;
  const std::string ip = IPText(x.outs);
  const double ipv = IPValue(x.outs);
  std::string phrase;
  if (x.complete > 0) {
    const int r = RandomInt(rng, 10);
    phrase = r <= 3 ? " went the distance and took the loss"
             : r <= 5 ? " pitched a complete game but took the loss"
                      : " threw a complete game but took the loss";
    // The hit limits are one lower than for the winner's complete game: 5 and 3 here against 6 and
    // 4 there. The stricter test again comes second so that it prevails.
    if (x.er <= 2 && x.hits <= 5) phrase = " pitched a solid complete game but took the loss";
    if (x.er <= 1 && x.hits <= 3) phrase = " pitched an outstanding complete game but took the loss";
  } else if (x.started == 1) {
    phrase = " pitched " + ip + " innings and took the loss";
    if (x.er >= 6 && ipv < 3 && x.hits + x.walks >= 8) phrase = " was bombed, lasted only " + ip + " innings and took the loss";
    if (x.er >= 6 && ipv < 6 && x.hits + x.walks >= 10) phrase = " pitched poorly for " + ip + " innings and took the loss";
    // A later match replaces an earlier one here too: 8 innings with 2 earned runs and 5 hits pass
    // this test and the next, and end as "a great 8 innings".
    if (x.er <= 3 && ipv >= 7) phrase = " pitched " + ip + " solid innings but took the loss";
    if (x.er <= 2 && ipv >= 8 && x.hits <= 5) phrase = " pitched a great " + ip + " innings but took the loss";
  } else if (ipv > 1) {
    // A reliever who got at least four outs has his innings named; a shorter outing falls to the
    // branch below, which takes one more draw for its wording.
    phrase = " pitched " + ip + " innings and took the loss";
    if (x.er <= 1 && ipv >= 3) phrase = " pitched " + ip + " solid innings and took the loss";
  } else {
    phrase = RandomInt(rng, 10) <= 3 ? " was the loser" : " took the loss";
  }
  std::string text = " " + x.name + Finished(phrase + ":" + PitchingItems(x, false));
  const int r = RandomInt(rng, 10);
  text += r == 1 ? " He's " : r == 2 ? " He goes to " : r == 3 ? " He's " : r <= 5 ? " He's now " : " He drops to ";
  text += BareText(in.loserWins) + "-" + BareText(in.loserLosses) + SeasonWords(rng, in.playoff);
  if (!EndsWithStop(text)) text += ".";
  return text;
}

}  // namespace

std::string IPText(int outs) {
  // A negative count is treated as no outs. Whole innings carry no fraction: 6 outs give "2", 7
  // give "2.1".
  outs = std::max(0, outs);
  return BareText(outs / 3) + (outs % 3 == 0 ? "" : "." + BareText(outs % 3));
}

double IPValue(int outs) {
  outs = std::max(0, outs);
  // The whole division is intended: the tenths count leftover outs and are not a decimal fraction,
  // so 20 outs give 6.2. Such values compare correctly with each other and with whole innings, but
  // must not be added or averaged.
  return outs / 3 + (outs % 3) / 10.0;
}

std::vector<RecapLine> ComposeRecap(const RecapInputs& in, RecapRender render, RandomSource& rng) {
  std::vector<RecapLine> out;
  if (!in.available) {
    out.push_back({RecapLine::Kind::Heading, 0, "", "Game Recap - Not Available"});
    return out;
  }
  out.push_back({RecapLine::Kind::Heading, 0, "", "Game Recap"});
  for (int inning = 1; inning <= 30; ++inning) {
    for (int side = 1; side <= 2; ++side) {
      const RecapHalfInning& x = in.halves[U(side)][U(inning)];
      // A half-inning without batters is passed over together with any notes filed under it.
      if (x.batters == 0) continue;
      bool first = true;
      // The inning label goes to the first line actually written for this half, whether summary or
      // note; later lines get an empty cell. It must therefore be called just once per line
      // pushed, and not for a summary that is skipped.
      auto cell = [&] {
        const std::string c = first ? Ordinal(inning) + ":" : std::string();
        first = false;
        return c;
      };
      if (IsNotableHalfInning(x)) out.push_back({RecapLine::Kind::HalfInning, side, cell(), " " + HalfInningSummary(x)});
      for (const RecapNote& n : in.notes)
        if (n.inning == inning && n.side == side) out.push_back({RecapLine::Kind::Note, side, cell(), NoteLine(in, n, render)});
    }
  }
  for (const RecapBatter& b : in.batters)
    if (IsRecapBatter(b.game)) out.push_back({RecapLine::Kind::Batter, b.side, "", " " + b.name + ": " + BatterRecapItems(b.game)});
  if (!in.pitcherSection) return out;
  // Guards the side and slot before a sentence is built, since the side is used as an index there.
  // A slot of 0, such as a game without a save, yields no line and takes no draws.
  const auto named = [](int side, int slot) { return (side == 1 || side == 2) && slot >= 1 && slot <= 100; };
  if (named(in.leadingSide, in.winnerSlot)) out.push_back({RecapLine::Kind::Winner, in.leadingSide, "", WinnerLine(in, rng)});
  if (in.saverSlot > 0 && named(in.leadingSide, in.saverSlot))
    out.push_back({RecapLine::Kind::Save, in.leadingSide, "", SaveLine(in, rng)});
  if (named(in.trailingSide, in.loserSlot)) out.push_back({RecapLine::Kind::Loser, in.trailingSide, "", LoserLine(in, rng)});
  return out;
}

namespace {

std::string NameOf(Program& p, int side, int k) {
  const PlayerRecord& r = p.working->PlayerTable[U(side)][U(k)];
  return TrimmedText(r.FirstName) + " " + TrimmedText(r.LastName);
}

RecapPitcherGame PitcherOf(Program& p, int side, int k) {
  RecapPitcherGame g;
  // An invalid side or slot gives an empty record, so the caller can ask for the winner, saver and
  // loser without checking first.
  if (side < 1 || side > 2 || k < 1 || k > 100) return g;
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
  const StatLine a = PitchingOf(p, side, k, LineKind::Game);
  g.name = NameOf(p, side, k);
  // Reduced to 0 or 1 because the wording rules test for exactly 1.
  g.started = t.GamesStarted > 0 ? 1 : 0;
  g.complete = t.CompleteGames;
  g.er = t.EarnedRuns;
  g.runs = t.PitcherRunsAllowed;
  g.bf = t.BattersFaced;
  g.outs = t.OutsPitched;
  g.hits = static_cast<int>(a.BaseHits);
  g.walks = static_cast<int>(a.BasesOnBalls);
  g.k = static_cast<int>(a.Strikeouts);
  g.hbp = static_cast<int>(a.HitByPitch);
  return g;
}

}  // namespace

RecapInputs RecapInputsFor(Program& p, RecapRender render) {
  RecapInputs in;
  GameState& g = *p.game;
  const BoxScoreSet& s = g.BoxSet;
  const BoxScoreHeaderRecord& h = s.BoxHeaderRecord;
  const BoxTextRecord& t = s.BoxTextTable;
  const bool currentGame = p.reports->CurrentGameBox == 1;
  // The pitchers of record of a stored game come from its header.
  if (!currentGame) {
    g.WinningPitcher = h.WinningPitcherSlot;
    g.LosingPitcher = h.LosingPitcherSlot;
    g.SavePitcher = h.SavePitcherSlot;
    // The header counts sides from 0, the game state from 1: Runs[0] belongs to side 1, the
    // visitors. Visitors 5, home 3 makes side 2 the trailing side and side 1 the leading one;
    // equal scores would put side 1 as trailing.
    g.TrailingSide = h.Runs[1] < h.Runs[0] ? 2 : 1;
    g.LeadingSide = 3 - g.TrailingSide;
  }
  in.available = t.RecapDataMarker == kBoxRecapMarker;
  // Everything below stays at its defaults when the figures are absent, and ComposeRecap then
  // looks at nothing but this flag. The pitchers of record above have already been set by this
  // point.
  if (!in.available) return in;
  g.Inning = h.SavedInning;
  in.finalInning = h.SavedInning;
  WorkingSet& w = *p.working;
  const auto& teams = p.directory->TeamTable;
  for (int side = 1; side <= 2; ++side) {
    const int number = w.SlotTeamNumber[U(side)];
    // A slot without a valid team number leaves the abbreviation and city empty instead of reading
    // outside the team table.
    if (number >= 1 && U(number) < teams.size()) {
      in.abbreviation[U(side)] = TrimmedText(teams[U(number)].TeamAbbreviation);
      in.city[U(side)] = TrimmedText(teams[U(number)].TeamCity);
    }
    in.runs[U(side)] = h.Runs[U(side - 1)];
    in.errors[U(side)] = h.Errors[U(side - 1)];
    for (int inning = 1; inning <= 30; ++inning) {
      RecapHalfInning& x = in.halves[U(side)][U(inning)];
      x.batters = t.BattersByInning[BoxSideInning30(side, inning)];
      x.runs = h.RunsByInning[BoxSideInning(side, inning)];
      x.hits = t.HitsByInning[BoxSideInning30(side, inning)];
      x.walks = t.WalksByInning[BoxSideInning30(side, inning)];
      // A batting half is charged with the errors of the side in the field, hence the opposite
      // side's entry. The next line keeps the side's own fielding errors, which SaveLine needs for
      // its 1-2-3 test.
      x.errors = h.ErrorsByInning[BoxSideInning(3 - side, inning)];
      in.errorsByInning[U(side)][U(inning)] = h.ErrorsByInning[BoxSideInning(side, inning)];
    }
  }
  for (int n = 0; n < 35; ++n) {
    RecapNote note;
    note.inning = t.NoteInning[U(n)];
    note.side = t.NoteSide[U(n)];
    // Unused places have inning 0; they are skipped rather than ending the loop, so a gap does not
    // hide later notes.
    if (note.inning == 0 || note.side < 1 || note.side > 2) continue;
    const int player = t.NotePlayer[U(n)];
    if (player >= 1 && player <= 100) note.playerName = NameOf(p, note.side, player);
    note.text = TrimmedText(t.NoteText[U(n)]);
    note.leadChange = t.NoteKind[U(n)];
    note.visitorRuns = t.NoteScores[U(n)];
    // One array holds both scores, the 35 visitors' values first and then the 35 home values: note
    // 4 has its scores at 4 and 39.
    note.homeRuns = t.NoteScores[U(n + 35)];
    in.notes.push_back(std::move(note));
  }
  // The drawn recap names every player of a side's team during an exhibition game.
  const bool everyone = render == RecapRender::Drawn && p.session.GameInProgress == "Y" && p.session.GameKind == "E";
  for (int side = 1; side <= 2; ++side) {
    for (int k = 1; k <= 100; ++k) {
      // Passes over roster places whose player's team number is not that of the team loaded in the
      // slot.
      if (w.PlayerTable[U(side)][U(k)].PlayerTeamNumber != w.SlotTeamNumber[U(side)]) continue;
      if (!everyone && BattingExtrasOf(p, side, k, LineKind::Game).GamesPlayed <= 0) continue;
      const StatLine b = BattingOf(p, side, k, LineKind::Game);
      const BattingExtraLine x = BattingExtrasOf(p, side, k, LineKind::Game);
      const FieldingLine f = FieldingOf(p, side, k, LineKind::Game);
      // The figures are listed by position, so their order must match the fields of
      // RecapBatterGame. Whether a batter stood out is decided later, in ComposeRecap.
      in.batters.push_back({side, NameOf(p, side, k),
                            {b.AtBats, b.BaseHits, b.Doubles, b.Triples, b.HomeRuns, b.BasesOnBalls, b.Strikeouts,
                             b.RunsBattedIn, b.HitByPitch, x.BatterRuns, x.StolenBases, x.CaughtStealing, x.GrandSlams,
                             x.GroundedIntoDoublePlays, f.FieldingErrors, f.GreatPlays}});
    }
  }
  // The pitchers of record: for a stored game, or for the game just ended when the
  // end-of-game box is drawn; never for a game still being played.
  in.pitcherSection = !currentGame || (render == RecapRender::Drawn && p.session.BoxFileName == "Box-Game-Done");
  // Read from the game state in both cases: for a stored game it was filled from the header above,
  // for the current game it holds what play has left there.
  in.leadingSide = g.LeadingSide;
  in.trailingSide = g.TrailingSide;
  in.winnerSlot = g.WinningPitcher;
  in.loserSlot = g.LosingPitcher;
  in.saverSlot = g.SavePitcher;
  in.winner = PitcherOf(p, in.leadingSide, in.winnerSlot);
  in.saver = PitcherOf(p, in.leadingSide, in.saverSlot);
  in.loser = PitcherOf(p, in.trailingSide, in.loserSlot);
  in.winnerWins = t.WinnerWins;
  in.winnerLosses = t.WinnerLosses;
  in.loserWins = t.LoserWins;
  in.loserLosses = t.LoserLosses;
  in.saverSaves = t.SaverSaves;
  in.playoff = h.PlayoffFlag == "Y";
  return in;
}

std::vector<RecapLine> DisplayRecapLines(Program& p) {
  if (p.settings->record.Get(setting::BoxScoreStyle) == 0) return {};
  const auto& folders = p.reports->SideLeagueFolder;
  if (p.session.GameInProgress == "Y" && p.session.GameKind == "E" && folders[1] != folders[2]) return {};
  // Must come before the figures are gathered, since RecapInputsFor reads the players' game lines
  // this refills. It is not done for the current game or on an internet client.
  if (p.reports->CurrentGameBox != 1 && p.session.InternetClientFlag != "Y") RebuildStatsFromBox(p, RebuildKind::View);
  return ComposeRecap(RecapInputsFor(p, RecapRender::Drawn), RecapRender::Drawn, p.rng);
}

std::vector<PrintLine> PrintRecapLines(Program& p) {
  std::vector<PrintLine> out;
  // Nothing is rebuilt here, so the players' game lines of both slots must already belong to the
  // game being printed.
  const RecapInputs in = RecapInputsFor(p, RecapRender::Printed);
  const std::vector<RecapLine> lines = ComposeRecap(in, RecapRender::Printed, p.rng);
  out.push_back({"", false, false});
  out.push_back({"Game Recap", true, true});
  if (!in.available) {
    // The heading printed above is this function's own; the composed one is used just here, where
    // it is the sole line and carries the "Not Available" text.
    out.push_back({lines.front().text, false, false});
    return out;
  }
  auto row = [&](const RecapLine& l, bool inningField) {
    // The side is clamped to the three entries of the array; entry 0 is empty and would print as
    // blanks.
    std::string text = LeftIn(in.abbreviation[static_cast<std::size_t>(std::clamp(l.side, 0, 2))], 4);
    if (inningField) text += RightIn(l.inningCell, 5);
    out.push_back({text + l.text, false, false});
  };
  // The composed lines are gone through once per section and picked by kind, which lets the blank
  // lines fall between sections while the order within each stays as composed.
  for (const RecapLine& l : lines)
    if (l.kind == RecapLine::Kind::HalfInning || l.kind == RecapLine::Kind::Note) row(l, true);
  out.push_back({"", false, false});
  for (const RecapLine& l : lines)
    if (l.kind == RecapLine::Kind::Batter) row(l, false);
  if (in.pitcherSection) {
    out.push_back({"", false, false});
    for (const RecapLine& l : lines)
      if (l.kind == RecapLine::Kind::Winner || l.kind == RecapLine::Kind::Save || l.kind == RecapLine::Kind::Loser) row(l, false);
  }
  return out;
}

}  // namespace bb
