/*
 * Builds the printed box score of one game as a list of text lines: line score, the two batting
 * tables side by side, a pitching table per side, notes, and a closing line with park and weather.
 * The settings are read once into a BoxTextOptions, and the headings, player rows and totals each
 * test those flags for themselves. A column therefore lines up while all three agree on its order
 * and width. Figures come from the running game and the players' and teams' records in Program;
 * working out season rates also repairs some of those records.
 */
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_statistics.h"
#include "engine/stats/rate_text.h"
#include "game/game_preferences.h"
#include "game/posting/posting_common.h"
#include "game/saved_game_names.h"
#include "game/text/box_score_layout.h"
#include "game/text/game_lines.h"
#include "game/text/game_texts.h"
#include "game/text/line_score.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {


bool On(const Program& p, U8Field f) { return p.settings->record.Get(f) != 0; }

// ---- Batting section -------------------------------------------------------

std::string BattingHeading(const BoxTextOptions& o) {
  // The heading starts right after the 15 characters that BatterLine gives the name, so each block
  // here has to be as wide as the cells that BatterLine appends under the same flag.
  std::string h = "AB  R  H BI ";
  if (o.walksAndStrikeouts) h += " W  K ";
  // The short box stops here: it may still show walks and strikeouts, but no later column,
  // whatever its flag says. BatterLine and BattingTotals return at the same point.
  if (o.shortBox) return h;
  if (o.extraBases) h += "2B 3B HR ";
  if (o.batterLob) h += "LOB ";
  if (o.average) h += "  Avg ";
  if (o.ops) h += "  OPS ";
  if (o.fielding) h += " PO  A  E";
  return h;
}

// A current-game left-on-base count as the box shows it (out-of-range counts are 0).
int ShownLeftOnBase(const Program& p, int side, int k) {
  // The record kinds count from 1 and the array from 0, hence the minus one.
  const int lob = p.working->PlayerExtraTable[U(side)][U(k)].PlayerLeftOnBase[U(kGameKind - 1)];
  if (lob > 20) return 0;
  // With the client flag set the accepted range narrows to 0 through 9: a count of 12 shows as 12
  // in other games but as 0 here.
  if (p.session.InternetClientFlag == "Y" && (lob < 0 || lob > 9)) return 0;
  return lob;
}

// A count as SignedText writes it (a blank before a number of 0 or more), kept on
// the stack for appending.
class SignedCell {
 public:
  // A count of 7 becomes " 7" and -3 becomes "-3", so one-digit counts of either sign take two
  // characters. The buffer of 24 holds the longest long long with its sign or blank.
  explicit SignedCell(long long n) {
    char* at = text_;
    if (n >= 0) *at++ = ' ';
    size_ = static_cast<std::size_t>(std::to_chars(at, text_ + sizeof text_, n).ptr - text_);
  }
  // The view points into this object. The callers here use it within the same expression as the
  // temporary cell, which lives until that expression ends.
  std::string_view View() const { return {text_, size_}; }

 private:
  char text_[24];
  std::size_t size_ = 0;
};

// RightIn, appended to a line.
void PutRightIn(std::string& line, std::string_view s, std::size_t width) {
  // Text that is too long loses its left end: the cell " 12" put in width 2 gives "12", dropping
  // the sign blank and keeping both digits.
  if (s.size() >= width) {
    line.append(s.substr(s.size() - width));
  } else {
    line.append(width - s.size(), ' ');
    line.append(s);
  }
}
// A blank, then the count as SignedText writes it.
void PutSigned(std::string& line, long long n) {
  // Nothing is cut here: a count of 2 takes three characters and a count of 12 takes four.
  line += ' ';
  line.append(SignedCell(n).View());
}

// Here entry is the place in the lineup listing and decides the indent, while k is the roster
// place that finds the player's record and game lines. The cells must follow the order of
// BattingHeading.
std::string BatterLine(Program& p, int side, int entry, int k, const BoxTextOptions& o) {
  const PlayerRecord& r = SlotPlayer(p, side, k);
  const StatLine b = BattingOf(p, side, k, LineKind::Game);
  const BattingExtraLine x = BattingExtrasOf(p, side, k, LineKind::Game);
  // Each cell is appended to the one line as it is worked out; the name first, a
  // blank before a substitute's, cut or padded to 15 characters.
  std::string line;
  line.reserve(96);
  if (!IsSpotStarterEntry(entry)) line += ' ';
  // Padding at the end of the stored name, blanks or zero bytes, is dropped so that the
  // substitution mark comes one blank after the last letter.
  std::string_view shortName(r.ShortName);
  while (!shortName.empty() && (shortName.back() == ' ' || shortName.back() == '\0')) shortName.remove_suffix(1);
  line.append(shortName);
  line += ' ';
  // The mark goes in before the cut to 15 characters, so a long name can push it out of the row;
  // the number columns stay where they are.
  line.append(p.game->SubstitutionMark[U(side)][U(k)].View());
  if (line.size() >= 15) line.resize(15);
  else line.append(15 - line.size(), ' ');
  // Width 2 without a separating blank, since the name field has just been filled: 4 gives " 4"
  // and 10 gives "10".
  PutRightIn(line, SignedCell(b.AtBats).View(), 2);
  PutSigned(line, x.BatterRuns);
  PutSigned(line, b.BaseHits);
  // Width 3 includes the gap, so 2 gives "  2" and 12 gives " 12" without moving the columns that
  // follow.
  PutRightIn(line, SignedCell(b.RunsBattedIn).View(), 3);
  if (o.walksAndStrikeouts) {
    PutSigned(line, b.BasesOnBalls);
    PutSigned(line, b.Strikeouts);
  }
  if (o.shortBox) return line;
  if (o.extraBases) {
    PutSigned(line, b.Doubles);
    PutSigned(line, b.Triples);
    PutSigned(line, b.HomeRuns);
  }
  if (o.batterLob) {
    line += ' ';
    PutRightIn(line, SignedCell(ShownLeftOnBase(p, side, k)).View(), 3);
  }
  if (o.average || o.ops) {
    // Average and OPS share one computation. The last argument skips the on-base and slugging
    // texts when just the average is shown.
    const SeasonRateTexts rates = BoxSeasonRates(p, side, k, o.ops);
    if (o.average) {
      line += ' ';
      line += rates.average;
    }
    if (o.ops) {
      // OPS adds the two rate texts read back as numbers, so it carries their rounding: .333 and
      // .500 give .833. BattingTotals adds the unrounded quotients instead.
      const double ops = ParseStatText(rates.onBase) + ParseStatText(rates.slugging);
      line += ' ';
      PutRightIn(line, FormatNumber(ops, "#.000"), 5);
    }
  }
  if (o.fielding) {
    const FieldingLine f = FieldingOf(p, side, k, LineKind::Game);
    line += "  ";
    PutRightIn(line, SignedCell(f.Putouts).View(), 2);
    line += ' ';
    PutRightIn(line, SignedCell(f.Assists).View(), 2);
    line += ' ';
    PutRightIn(line, SignedCell(f.FieldingErrors).View(), 2);
  }
  return line;
}

// Whether the team record's season totals still lack this game: true until the
// game is posted, and always in an exhibition, which posts nothing. The players'
// season lines above take each play as it is made, so the team's line adds the
// game's own lines of the team's players to the record's totals, and a box shows
// the same season figures before posting, after it and in an exhibition.
bool TeamTotalsLackTheGame(const Program& p, int side) { return p.game->TeamTotalsCredited[U(side)] == 0; }

// The team's season batting figures: the two replay sets of the team record (with
// the game's lines while they lack it), or the players' playoff records in a
// playoff game.
StatLine TeamSeasonBatting(Program& p, int side) {
  // The counts start at zero and are gathered from one of two sources, so that BattingTotals can
  // work out average and OPS without knowing which kind of game it is.
  StatLine s;
  // The parameters are long long so that each sum is made in a wide type and then clamped to the
  // field's range, instead of wrapping round.
  auto add = [&s](long long ab, long long h, long long d, long long t, long long hr, long long bb, long long hbp,
                  long long sf) {
    s.AtBats = ClampToInt16(s.AtBats + ab);
    s.BaseHits = ClampToInt16(s.BaseHits + h);
    s.Doubles = ClampToByte(s.Doubles + d);
    s.Triples = ClampToByte(s.Triples + t);
    s.HomeRuns = ClampToByte(s.HomeRuns + hr);
    s.BasesOnBalls = ClampToInt16(s.BasesOnBalls + bb);
    s.HitByPitch = ClampToByte(s.HitByPitch + hbp);
    s.SacrificeFlies = ClampToByte(s.SacrificeFlies + sf);
  };
  // In a playoff game the team record is not read at all. The game's own lines are not added
  // either, because the players' season lines already contain them.
  if (IsPlayoffGame(p)) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (!OnSideTeam(p, side, k)) continue;
      const StatLine l = BattingOf(p, side, k, LineKind::Season);
      add(l.AtBats, l.BaseHits, l.Doubles, l.Triples, l.HomeRuns, l.BasesOnBalls, l.HitByPitch, l.SacrificeFlies);
    }
    return s;
  }
  const TeamRecord& t = SlotTeamRecord(p, side);
  for (int hand = 1; hand <= 2; ++hand) {
    // The lines lie in pairs, one pair per hand, with kReplayKind choosing the place within the
    // pair; the entry for hand 2 is two places after that for hand 1.
    const TeamStatLine& l = t.TeamBattingLines[U((hand - 1) * 2 + kReplayKind - 1)];
    add(l.AtBats, l.BaseHits, l.Doubles, l.Triples, l.HomeRuns, l.BasesOnBalls, l.HitByPitch, l.SacrificeFlies);
  }
  // Once the totals are credited this step has to be skipped, or the game would count twice.
  if (TeamTotalsLackTheGame(p, side)) {
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (!OnSideTeam(p, side, k)) continue;
      const StatLine l = BattingOf(p, side, k, LineKind::Game);
      add(l.AtBats, l.BaseHits, l.Doubles, l.Triples, l.HomeRuns, l.BasesOnBalls, l.HitByPitch, l.SacrificeFlies);
    }
  }
  return s;
}

// A zero divisor gives 0, so a team without at-bats shows a zero rate instead of an infinity or a
// NaN. The double parameters also keep whole counts from being divided as integers.
double Quotient(double a, double b) { return b == 0 ? 0 : a / b; }

// Runs, hits and errors come from the game's counts per side; the other game figures are added up
// from the players' lines.
std::string BattingTotals(Program& p, int side, const BoxTextOptions& o) {
  const GameState& g = *p.game;
  const int team = p.working->SlotTeamNumber[U(side)];
  long long ab = 0, rbi = 0, bb = 0, so = 0, d = 0, t = 0, hr = 0, lob = 0, po = 0, a = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    // The sums take in all roster places whose player belongs to this team, whether or not
    // LineupListing gave him a row.
    if (SlotPlayer(p, side, k).PlayerTeamNumber != team) continue;
    const StatLine b = BattingOf(p, side, k, LineKind::Game);
    ab += b.AtBats, rbi += b.RunsBattedIn, bb += b.BasesOnBalls, so += b.Strikeouts;
    d += b.Doubles, t += b.Triples, hr += b.HomeRuns;
    // Summing the shown counts, not the stored ones, makes the total match the column above it.
    lob += ShownLeftOnBase(p, side, k);
    const FieldingLine f = FieldingOf(p, side, k, LineKind::Game);
    po += f.Putouts, a += f.Assists;
  }
  std::string line = std::string(15, ' ') + TwoWide(ab) + " " + TwoWide(g.RunsBySide[U(side)]) + " " +
                     TwoWide(g.HitsBySide[U(side)]) + " " + TwoWide(rbi);
  // This block ends in a blank of its own, which later blocks allow for. With two-character cells
  // the line is now 18 characters past the name field and reaches 26 after the extra-base hits,
  // just where BatterLine stands for one-digit counts.
  if (o.walksAndStrikeouts) line += " " + TwoWide(bb) + " " + TwoWide(so) + " ";
  if (o.shortBox) return line;
  if (o.extraBases) {
    if (!o.walksAndStrikeouts && o.average) line += " ";
    line += TwoWide(d) + " " + TwoWide(t) + " " + TwoWide(hr);
  }
  if (o.batterLob) {
    line += " ";
    if (o.extraBases && o.walksAndStrikeouts) line += " ";
    line += TwoWide(lob) + " ";
  }
  // The season sums loop over records, so they are made just when a rate column needs them.
  const StatLine season = (o.average || o.ops) ? TeamSeasonBatting(p, side) : StatLine{};
  if (o.average) {
    // A blank is added where the block before ends without one. With walks and strikeouts shown,
    // the LOB block and the walk block both end in a blank, but the extra-base block does not.
    if (!o.walksAndStrikeouts || (o.extraBases && !o.batterLob)) line += " ";
    line += RightIn(FormatNumber(Quotient(season.BaseHits, season.AtBats), ".000"), 5);
  }
  if (!o.walksAndStrikeouts && !o.fielding) line += " ";
  if (o.ops) {
    if (o.walksAndStrikeouts || o.extraBases) line += " ";
    // On-base divides hits, walks and hit batsmen by at-bats plus walks, hit batsmen and sacrifice
    // flies; sacrifice hits stay out of it, as in BoxSeasonRates.
    const double onBase = Quotient(season.BaseHits + season.BasesOnBalls + season.HitByPitch,
                                   season.AtBats + season.BasesOnBalls + season.HitByPitch + season.SacrificeFlies);
    // Hits already count one base for each hit, so a double adds one more, a triple two and a home
    // run three. Ten hits with 2 doubles, 1 triple and 1 homer make 17 bases, which is .425 in 40
    // at-bats.
    const double slugging =
        Quotient(season.BaseHits + season.Doubles + 2.0 * season.Triples + 3.0 * season.HomeRuns, season.AtBats);
    line += RightIn(FormatNumber(onBase + slugging, "#.000"), 5);
  }
  if (o.fielding) line += "  " + TwoWide(po) + " " + TwoWide(a) + " " + TwoWide(g.ErrorsBySide[U(side)]);
  return line;
}

std::vector<std::string> BattingLines(Program& p, int side, const BoxTextOptions& o) {
  std::vector<std::string> lines;
  for (const auto& [entry, k] : LineupListing(p, side)) lines.push_back(BatterLine(p, side, entry, k, o));
  // The totals row is always last, so a side has at least one line even when its listing is empty.
  lines.push_back(BattingTotals(p, side, o));
  return lines;
}

// ---- Pitching section ------------------------------------------------------

std::string PitchingHeading(const Program& p, const BoxTextOptions& o) {
  // The heading follows a name field of 27 characters, and "    IP" covers the six that PutInnings
  // fills in PitcherLine.
  std::string h = "    IP  H  R ER";
  if (o.homeRunsAllowed) h += " HR";
  h += "  W  K ";
  h += "  Ct ";
  if (o.ballsAndStrikes) h += "  S   B ";
  if (o.era) h += "   ERA";
  h += "  BF";
  // PitcherLine repeats this test word for word; changing one without the other would leave cells
  // without a heading or a heading without cells.
  if (o.epcAndStuff && p.session.GameOver == "Y") h += "     EPC  Stf";
  if (o.gameScore) h += "  GSc";
  return h;
}

// An out, a pitch, a balk, a steal allowed or a runner caught is enough to count as having
// pitched. A walk by itself counts just when walkCounts is set.
bool PitchedInGame(Program& p, int side, int k, bool walkCounts) {
  const PlayerRecord& r = SlotPlayer(p, side, k);
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
  if (t.OutsPitched > 0 || p.game->GamePitchCount[U(side)][U(k)] > 0 || t.Balks > 0) return true;
  if (r.PitcherStolenBasesAllowed[U(kGameKind - 1)] > 0 || r.PitcherCaughtStealing[U(kGameKind - 1)] > 0) return true;
  return walkCounts && PitchingOf(p, side, k, LineKind::Game).BasesOnBalls > 0;
}

// Keeps the order given by PitchersInOrder. BoxScoreText lists rows with walkCounts true, while
// WritePitchingTotals sums with it false.
std::vector<int> ListedPitchers(Program& p, int side, bool walkCounts) {
  std::vector<int> out;
  for (int k : PitchersInOrder(p, side))
    if (PitchedInGame(p, side, k, walkCounts)) out.push_back(k);
  return out;
}

// A pitcher's holds of this game as the box shows them: none without an out.
int ShownHolds(Program& p, int side, int k) {
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
  // The out is demanded once a game of a kind other than "E" is over. During play, and in kind
  // "E", the recorded holds are returned as they stand.
  if (p.session.GameOver == "Y" && p.session.GameKind != "E" && t.OutsPitched == 0) return 0;
  return t.Holds;
}

// The labels follow the pitcher's name in PitcherLine and share its 27 characters. Until the game
// is over there are none.
std::string DecisionLabels(Program& p, int side, int k) {
  const GameState& g = *p.game;
  if (p.session.GameOver != "Y") return {};
  const int leading = LineScoreLeadingSide(p);
  // A roster place number can occur on both sides, so the place has to be tested together with the
  // side.
  const bool winner = side == leading && k == g.WinningPitcher;
  const bool saver = side == leading && k == g.SavePitcher;
  const bool loser = side == g.TrailingSide && k == g.LosingPitcher;
  const PitchingTotalsLine game = PitchingTotalsOf(p, side, k, LineKind::Game);
  const bool blown = k != g.SavePitcher && game.SaveOpportunities == 1;
  const bool held = ShownHolds(p, side, k) != 0;
  std::string s;
  // In a game of kind "E" the labels are bare letters, without season counts in brackets.
  if (p.session.GameKind == "E") {
    if (held && k != g.SavePitcher) s += " H";
    if (winner) s += " W";
    if (saver) s += " S";
    if (loser) s += " L";
    if (blown) s += " BS";
    return s;
  }
  const PitchingTotalsLine season = PitchingTotalsOf(p, side, k, LineKind::Season);
  // The same won-lost text serves winner and loser, for example " W(12-5)" or " L(12-5)".
  const std::string record = BareText(season.Wins) + "-" + BareText(season.Losses);
  if (winner) s += " W(" + record + ")";
  if (saver) s += " S(" + BareText(season.Saves) + ")";
  if (loser) s += " L(" + record + ")";
  // Blown saves are the opportunities that did not become saves: 30 opportunities with 25 saves
  // show as BS(5). Playoff games leave this label out.
  if (blown && !IsPlayoffGame(p)) s += " BS(" + BareText(season.SaveOpportunities - season.Saves) + ")";
  if (held) s += " H(" + BareText(season.Holds) + ")";
  return s;
}

// Outs divided by 3.0 give innings with their fraction, so 20 earned runs in 180 outs is 20 times
// 9 over 60, or 3.00. Without an out the result is 0, even if runs have scored.
double SeasonEra(Program& p, int side, int k) {
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Season);
  return t.OutsPitched > 0 ? 9.0 * t.EarnedRuns / (t.OutsPitched / 3.0) : 0.0;
}

// The blanks make the cell seven wide at each size: three before 4.50, two before 12.34 and one
// before 123.45. WritePitchingTotals right-aligns the team figure in the same seven.
std::string EraCell(double era) {
  std::string s;
  if (era < 100) s += " ";
  if (era < 10) s += " ";
  return s + " " + FormatNumber(era, "##0.00");
}

// Each mark is two characters wide. Zero, and any value outside -2 to 2, gives blanks.
std::string StuffMark(int form) {
  switch (form) {
    case -2: return "--";
    case -1: return " -";
    case 1: return " +";
    case 2: return "++";
    default: return "  ";
  }
}

// Worked example: 21 outs, 8 strikeouts, 4 hits, 3 runs of which 2 earned, and 2 walks. 50 + 21 +
// 6 makes 77, then 8 is added and 8, 8, 2 and 2 are taken off, giving 65.
int GameScore(const PitchingTotalsLine& t, const StatLine& allowed) {
  const int outs = t.OutsPitched;
  int score = 50 + outs;
  // Integer division counts completed innings, two points for each after the fourth: 15 outs add 2
  // and 21 add 6. Without the test, fewer than 12 outs would give a negative bonus.
  if (outs > 14) score += 2 * (outs / 3 - 4);
  score += allowed.Strikeouts - 2 * allowed.BaseHits - 4 * t.EarnedRuns - 2 * (t.PitcherRunsAllowed - t.EarnedRuns) -
           allowed.BasesOnBalls;
  return score;
}

// A count as BareText writes it, kept on the stack for appending.
class BareCell {
 public:
  // The initializer of size_ also writes the digits into text_. Unlike SignedCell, no blank is put
  // before the number.
  explicit BareCell(long long n)
      : size_(static_cast<std::size_t>(std::to_chars(text_, text_ + sizeof text_, n).ptr - text_)) {}
  std::string_view View() const { return {text_, size_}; }

 private:
  char text_[24];
  std::size_t size_;
};

// PitchCell, appended to a line: a blank more before a single digit.
void PutPitchCell(std::string& line, long long n) {
  // The result is three wide from 0 to 99: 5 gives two blanks and the digit, 12 gives one blank.
  // PitchCell must produce the same text, because the totals line uses it under these rows.
  if (n >= 0 && n <= 9) line += ' ';
  line.append(SignedCell(n).View());
}

// InningsText, appended right-aligned in `width` as RightIn places it.
void PutInnings(std::string& line, int outs, std::size_t width) {
  // Negative outs are treated as none. The digit after the point is the outs left over and not a
  // decimal, so 20 outs read "6.2".
  if (outs < 0) outs = 0;
  char text[32];
  char* end = std::to_chars(text, text + sizeof text, outs / 3).ptr;
  *end++ = '.';
  end = std::to_chars(end, text + sizeof text, outs % 3).ptr;
  PutRightIn(line, std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

// Each cell is appended to the one line as it is worked out, as the report's cell
// forms write it.
std::string PitcherLine(Program& p, int side, int k, bool first, const BoxTextOptions& o) {
  const GameState& g = *p.game;
  const PlayerRecord& r = SlotPlayer(p, side, k);
  const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
  const StatLine a = PitchingOf(p, side, k, LineKind::Game);
  std::string line;
  line.reserve(112);
  // The first pitcher starts at the left edge and later ones are indented by one, which marks the
  // starter in the list.
  if (!first) line += ' ';
  line += TrimRight(CutTo(r.ShortName, first ? 12 : 13));
  line += DecisionLabels(p, side, k);
  // The name and labels cut or padded to 27 characters.
  if (line.size() >= 27) line.resize(27);
  else line.append(27 - line.size(), ' ');
  PutInnings(line, t.OutsPitched, 6);
  PutPitchCell(line, a.BaseHits);
  PutPitchCell(line, t.PitcherRunsAllowed);
  PutPitchCell(line, t.EarnedRuns);
  if (o.homeRunsAllowed) PutPitchCell(line, a.HomeRuns);
  PutPitchCell(line, a.BasesOnBalls);
  PutPitchCell(line, a.Strikeouts);
  line += ' ';
  const int pitches = g.GamePitchCount[U(side)][U(k)];
  PutRightIn(line, BareCell(pitches).View(), 4);
  // Strikes are not read but derived as pitches minus balls: 95 pitches with 35 balls show 60 and
  // 35.
  if (o.ballsAndStrikes) {
    const int balls = g.PitcherBallCount[U(side)][U(k)];
    line += ' ';
    PutRightIn(line, BareCell(pitches - balls).View(), 3);
    line += ' ';
    PutRightIn(line, BareCell(balls).View(), 3);
  }
  if (o.era) line += EraCell(SeasonEra(p, side, k));
  line += ' ';
  PutPitchCell(line, t.BattersFaced);
  if (o.epcAndStuff && p.session.GameOver == "Y") {
    const WorkingSet& w = *p.working;
    // The text looks like "85(100)s", with a blank in place of the letter when the flag is not 1.
    // That keeps the closing brackets in one column after right alignment.
    std::string epc = BareText(w.EstimatedPitchCount[U(side)][U(k)]) + "(" + BareText(w.PitchCountLimit[U(side)][U(k)]) +
                      ")" + (w.ShortRestFlag[U(side)][U(k)] == 1 ? "s" : " ");
    PutRightIn(line, epc, 10);
    line += ' ';
    line += StuffMark(w.DailyPitcherForm[U(side)][U(k)]);
  }
  if (o.gameScore) {
    // Other pitchers get five blanks, the width of the "  GSc" heading.
    if (first || t.GamesStarted == 1) PutRightIn(line, BareCell(GameScore(t, a)).View(), 5);
    else line.append(5, ' ');
  }
  return line;
}

// Uses the same sources as TeamSeasonBatting: the players' season lines in a playoff game,
// otherwise the team record plus this game's lines until they are credited. Runs and outs are
// summed first and divided once, so pitchers weigh by their innings.
double TeamSeasonEra(Program& p, int side) {
  long long er = 0, outs = 0;
  if (IsPlayoffGame(p)) {
    const int team = p.working->SlotTeamNumber[U(side)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (SlotPlayer(p, side, k).PlayerTeamNumber != team) continue;
      const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Season);
      er += t.EarnedRuns, outs += t.OutsPitched;
    }
  } else {
    const TeamPitchingTotals& t = SlotTeamRecord(p, side).TeamPitchingTotals[U(kReplayKind - 1)];
    er = t.EarnedRuns, outs = t.OutsPitched;
    if (TeamTotalsLackTheGame(p, side)) {
      for (int k = 1; k <= kRosterPlaces; ++k) {
        if (!OnSideTeam(p, side, k)) continue;
        const PitchingTotalsLine today = PitchingTotalsOf(p, side, k, LineKind::Game);
        er += today.EarnedRuns, outs += today.OutsPitched;
      }
    }
  }
  return outs > 0 ? 9.0 * static_cast<double>(er) / (static_cast<double>(outs) / 3.0) : 0.0;
}

void WritePitchingTotals(Program& p, ReportLines& out, int side, const BoxTextOptions& o) {
  const GameState& g = *p.game;
  long long outs = 0, h = 0, runs = 0, er = 0, hr = 0, bb = 0, so = 0, pitches = 0, bf = 0;
  for (int k : ListedPitchers(p, side, false)) {
    const PitchingTotalsLine t = PitchingTotalsOf(p, side, k, LineKind::Game);
    const StatLine a = PitchingOf(p, side, k, LineKind::Game);
    outs += t.OutsPitched, h += a.BaseHits, runs += t.PitcherRunsAllowed, er += t.EarnedRuns, hr += a.HomeRuns;
    bb += a.BasesOnBalls, so += a.Strikeouts, pitches += g.GamePitchCount[U(side)][U(k)], bf += t.BattersFaced;
  }
  // Nine characters from column 25 end at column 33, where the 27 for the name and 6 for the
  // innings end in PitcherLine.
  out.PadTo(25).Put(RightIn(InningsText(static_cast<int>(outs)), 9));
  out.Put(PitchCell(h) + PitchCell(runs) + PitchCell(er));
  if (o.homeRunsAllowed) out.Put(PitchCell(hr));
  out.Put(PitchCell(bb) + PitchCell(so) + " " + RightIn(BareText(pitches), 4));
  if (o.ballsAndStrikes) {
    long long balls = 0;
    for (int k = 1; k <= kRosterPlaces; ++k) balls += g.PitcherBallCount[U(side)][U(k)];
    out.Put(" " + RightIn(BareText(pitches - balls), 3) + " " + RightIn(BareText(balls), 3));
  }
  if (o.era) out.Put(RightIn(FormatNumber(TeamSeasonEra(p, side), "##0.00"), 7));
  // The line closes with batters faced; estimated pitches, stuff and game score have no total.
  out.Put(" " + PitchCell(bf)).End();
}

// ---- Closing line ----------------------------------------------------------

std::string ParkText(const Program& p) {
  const int park = p.catalog->ParkNumber;
  const int homeYear = SlotTeamRecord(p, 2).TeamSeasonYear;
  // Two parks take their name from the season year of the home team, side 2, before the table is
  // consulted. For park 10, 1961 gives the first name and 1962 the second.
  if (park == 10) return homeYear <= 1961 ? "Briggs Stadium" : "Tiger Stadium";
  if (park == 24 && homeYear < 1981) return "San Diego Stadium";
  const auto& parks = p.catalog->BallparkTable;
  // Entry 0 is never used, and a number outside the table gives an empty name. Testing for a
  // positive number first keeps a negative one from being converted to an index.
  return park > 0 && U(park) < parks.size() ? Trim(parks[U(park)].ParkName) : std::string();
}

std::string Upper(std::string s) {
  // The cast matters for bytes above 127: passing a negative char to toupper is undefined.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string StampText() {
  const CivilDate d = ComputerDate();
  const ClockTime t = ComputerTime();
  // With two-digit parts and a four-digit year the text is 27 characters long; snprintf would cut
  // anything longer than the buffer.
  char buf[40];
  std::snprintf(buf, sizeof buf, "    (%02d-%02d-%04d %02d:%02d:%02d)  ", d.month, d.day, d.year, t.hour, t.minute,
                t.second);
  return buf;
}

void WriteClosingLine(Program& p, ReportLines& out, const BoxTextOptions& o) {
  const GameState& g = *p.game;
  out.Put(ParkText(p));
  if (FirstGameOfDoubleheader(p)) out.Put("     Game 1");
  if (g.CurrentGameOfDay == 2) {
    out.Put("     Game 2 (Game 1 - ");
    const int visitor = g.OpenerRuns[1], home = g.OpenerRuns[2];
    const std::string va = Trim(SlotTeamRecord(p, 1).TeamAbbreviation), ha = Trim(SlotTeamRecord(p, 2).TeamAbbreviation);
    // The higher score comes first, so visitors 3 and home 5 print the home team first. A tied
    // opener also puts the home team first.
    if (home < visitor)
      out.Put(va + " " + BareText(visitor) + ", " + ha + " " + BareText(home));
    else
      out.Put(ha + " " + BareText(home) + ", " + va + " " + BareText(visitor));
    out.Put(")");
  }
  if (o.dateTimeStamp) out.Put(StampText());
  // The first pitch's weather: the current weather until the first pitch notes it.
  const bool noted = g.StartTemperature != 0;
  // A StartTemperature of 0 means nothing has been noted yet, and the five values below all switch
  // on that one test.
  const int temperature = noted ? g.StartTemperature : g.Weather.Temperature;
  const int wind = noted ? g.StartWindSpeed : g.Weather.WindSpeed;
  const std::string direction = noted ? g.StartWindDirection : g.Weather.WindDirection;
  const std::string rain = noted ? g.StartPrecipitation : g.Weather.Precipitation;
  const std::string sky = noted ? g.StartSky : g.Weather.SkyText;
  out.Put("     Time " + BareText(g.GameDurationHours) + ":" + g.pitchModel.GameDurationMinutesText + ", " +
          BareText(temperature) + kDegreeSign);
  if (Upper(rain) != "DOME" && Upper(rain) != "NONE" && Upper(g.Weather.Precipitation) != "NONE") out.Put(", " + sky);
  if (rain != "None") out.Put(", " + rain);
  // Calm weather leaves out the whole wind part, direction included.
  if (wind > 0) out.Put(", Wind: " + BareText(wind) + " MPH " + direction);
  // Whatever is neither "D" nor "N" is printed as a playoff game.
  const std::string dayNight = g.GameDayNight == "D" ? "Day Game" : g.GameDayNight == "N" ? "Night Game" : "Playoff Game";
  out.Put("  " + dayNight).End();
}

// Reads the options once, so that all parts see the same settings, then writes the parts from top
// to bottom into one ReportLines.
std::vector<std::string> BoxScoreText(Program& p, bool shortBox) {
  const GameState& g = *p.game;
  const BoxTextOptions o = ReadBoxTextOptions(p, shortBox);
  ReportLines out;
  WriteBoxLineScore(p, out);
  if (!Trim(g.RainoutNoteText).empty()) out.End().Put(g.RainoutNoteText).End();
  if (g.GameRainedOut == 1) out.End().Put("Game called due to rain.").End();

  const std::string heading = BattingHeading(o);
  // The heading's width places the right-hand table: its names begin at column l + 19 and its
  // heading 15 further on. With all batting columns on, l is 52, which gives columns 71 and 86.
  const std::size_t l = heading.size();
  out.End();
  out.Put(CutTo(SlotTeamRecord(p, 1).TeamCity, 14)).PadTo(16).Put(heading).PadTo(l + 19);
  out.Put(CutTo(SlotTeamRecord(p, 2).TeamCity, 14)).PadTo(l + 34).Put(heading).End();
  const auto visitors = BattingLines(p, 1, o), home = BattingLines(p, 2, o);
  // The sides can differ in length, so the shorter one is filled with empty text. Each totals row
  // stands directly under its own last batter, not level with the other.
  for (std::size_t n = 0; n < std::max(visitors.size(), home.size()); ++n) {
    out.Put(n < visitors.size() ? visitors[n] : std::string()).PadTo(l + 19);
    out.Put(n < home.size() ? home[n] : std::string()).End();
  }

  const std::string pitching = PitchingHeading(p, o);
  for (int side = 1; side <= 2; ++side) {
    out.End();
    out.Put(CutTo(SlotTeamRecord(p, side).TeamCity, 14)).PadTo(28).Put(pitching).End();
    // Set again for each side, so that both lists begin with an unindented pitcher who gets a game
    // score.
    bool first = true;
    for (int k : ListedPitchers(p, side, true)) {
      out.Put(PitcherLine(p, side, k, first, o)).End();
      first = false;
    }
    WritePitchingTotals(p, out, side, o);
  }
  out.End();
  WriteBoxScoreNotes(p, out, o);
  WriteClosingLine(p, out, o);
  return out.Take();
}

}  // namespace

// The column flags keep their settings even for a short box; it is the batting functions that give
// shortBox precedence.
BoxTextOptions ReadBoxTextOptions(const Program& p, bool shortBox) {
  BoxTextOptions o;
  o.shortBox = shortBox;
  o.walksAndStrikeouts = On(p, setting::BoxBattingKAndWalks);
  o.extraBases = On(p, setting::BoxBattingExtraBases);
  o.batterLob = On(p, setting::BoxBattingLOB);
  o.average = On(p, setting::BoxBattingAverage);
  o.ops = On(p, setting::BoxBattingOPS);
  o.fielding = On(p, setting::BoxBattingFielding);
  o.homeRunsAllowed = On(p, setting::BoxPitchingHomeRuns);
  o.ballsAndStrikes = On(p, setting::BoxPitchingBallStrike);
  o.era = On(p, setting::BoxPitchingERA);
  o.epcAndStuff = On(p, setting::BoxEpcStuffReport);
  o.gameScore = On(p, setting::BoxStarterGameScore);
  o.substitutions = On(p, setting::BoxSubDescriptions);
  // Settings whose names end in Off are read like the others: a non-zero value sets the flag to
  // true.
  o.homeRunDescriptions = On(p, setting::BoxHomeRunsOff);
  o.stealDescriptions = On(p, setting::BoxStealsOff);
  o.pickoffs = On(p, setting::BoxPickoffs);
  o.batterRbi = On(p, setting::BoxBatterRBITotals);
  o.intentionalWalks = On(p, setting::BoxIntentionalWalksOff);
  o.greatPlays = On(p, setting::BoxGreatPlays);
  o.outfieldAssists = On(p, setting::BoxOutfieldAssists);
  o.batterLobSummary = On(p, setting::BoxBatterLOBSummary);
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // Both fields must agree: without the marker value 99, a non-zero BoxTimeStamp is ignored.
  o.dateTimeStamp = rules.BoxTimeStampMarker == 99 && rules.BoxTimeStamp != 0;
  return o;
}

// String form of PutPitchCell, for callers that join cells before writing them.
std::string PitchCell(long long n) { return n >= 0 && n <= 9 ? " " + SignedText(n) : SignedText(n); }

// Blanks are removed wherever they stand, inside the abbreviation too, before it is aligned in
// three characters.
std::string AbbreviationCell(const Program& p, int side) {
  std::string a;
  for (char c : SlotTeamRecord(p, side).TeamAbbreviation)
    if (c != ' ') a += c;
  return RightIn(a, 3);
}

// Returns the texts for BatterLine, but also changes the player's extra record in the working set
// on the way.
SeasonRateTexts BoxSeasonRates(Program& p, int side, int k, bool withOnBaseAndSlugging) {
  SeasonRateTexts out;
  // Side and place are checked before they index any table; out of range, all texts come back
  // empty and nothing is repaired.
  if (side < 1 || side > kSlotCount || k < 1 || k > kRosterPlaces) return out;
  // The rate statistics repair the day and night lines whatever they are asked for;
  // the repairs are all the box keeps of them (their slugging texts go unread).
  PlayerExtraRecord& extra = p.working->PlayerExtraTable[U(side)][U(k)];
  RepairDayLines(extra);
  RepairNightLine(extra.DayNightBattingLines[1]);
  const StatLine s = CombinedLine(SlotPlayer(p, side, k).SplitBattingLines, kReplayKind);
  // The counts as the statistics add them, in doubles.
  const double atBats = s.AtBats, hits = s.BaseHits, walks = s.BasesOnBalls, hbp = s.HitByPitch;
  // Example: 40 at-bats, 10 hits, 5 walks, 1 hit batsman, 3 sacrifice hits and 2 sacrifice flies
  // make 51 plate appearances and 48 chances. Reaching base 16 times is then .333.
  const double plateAppearances = atBats + hbp + walks + s.SacrificeHits + s.SacrificeFlies;
  const double totalBases = hits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  const double onBase = hits + walks + hbp;
  // At least one at-bat is assumed as the divisor, so a player without any gets a rate of zero.
  const double shownAtBats = atBats < 1 ? 1 : atBats;
  // Sacrifice hits are no chance to reach base.
  const double chances = plateAppearances - s.SacrificeHits;
  out.average = RateTextOf(hits, shownAtBats, RateKind::Average);
  // The on-base and slugging texts stay empty here, so a caller that passes false must not use
  // them.
  if (!withOnBaseAndSlugging) return out;
  out.onBase = RateTextOf(chances < 1 ? 0 : onBase, chances, RateKind::Average);
  out.slugging = RateTextOf(totalBases, shownAtBats, RateKind::Slugging);
  return out;
}

std::vector<std::string> SaveBoxScoreText(Program& p) { return BoxScoreText(p, false); }
// Differs from the full box just in the flag, which drops batting columns; the pitching table
// still follows the settings.
std::vector<std::string> SaveShortBoxScoreText(Program& p) { return BoxScoreText(p, true); }

}  // namespace bb
