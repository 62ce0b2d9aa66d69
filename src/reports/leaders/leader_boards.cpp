/*
 * Ranks the listed players on one main and a fixed number of secondary boards, for batting and for
 * pitching, and turns the places into fixed-width text lines. Each run goes through the candidates
 * once, skips those who may not appear, and offers every remaining player to each board with a
 * number where higher is better. Only then are lines written for the places that were won, so
 * scoring and formatting must agree on what a board's number means. Rates where low is good are
 * ranked as 1000 minus the rate and turned back for printing.
 */
#include "reports/leaders/leader_boards.h"

#include <algorithm>

#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "engine/stats/award_values.h"
#include "engine/stats/rate_text.h"
#include "records/league_rules_record.h"

namespace bb {

// The index is the board number that BattingValue, IsBattingRateBoard and the line formatting
// switch on. Moving a title without its case would print one statistic under the name of another;
// entry 27, "RC/27 Outs", for instance, belongs to case 27.
const std::array<const char*, kSecondaryBoards> kBatSubBoardTitles{
    "Home Runs",        "Triples",          "Doubles",         "Runs",           "Walks",          "Strikeouts",
    "Runs Batted In",   "Hits",             "Total Bases",     "Stolen Bases",   "On Base%",       "Slugging%",
    "Games",            "At Bats",          "Plate Appearances", "Intentional Walks", "Sacrifice Hits", "Sacrifice Flies",
    "Avg vs LHP",       "Avg vs RHP",       "On Base vs LHP",  "On Base vs RHP", "Slugging vs LHP", "Slugging vs RHP",
    "OPS",              "OPS vs LHP",       "OPS vs RHP",      "RC/27 Outs",     "Hit By Pitch",   "Grounded Into DP",
    "Multi-Hit Games",  "RISP Avg",         "Pinch Avg",       "Bases Loaded Avg", "Home Avg",     "Road Avg"};

// Tied by index to the cases of PitchingKey and to the formats in PitchingValueText, in the same
// way as the batting titles.
const std::array<const char*, kSecondaryBoards> kPitchSubBoardTitles{
    "Games",           "Innings Pitched",   "Complete Games",     "Wins",          "Losses",         "Saves",
    "Shutouts",        "Strikeouts",        "Walks",              "Home Runs",     "Opponent Avg",   "Hits",
    "WHIP",            "Doubles",           "Triples",            "Hit By Pitch",  "Wild Pitches",   "K/W Ratio",
    "Runs",            "Earned Runs",       "Strikeouts/9 IP",    "Opponent On Base%", "Opponent Slugging%", "Opponent OPS",
    "Avg vs LHB",      "Avg vs RHB",        "Quality Starts",     "Batters Faced", "GIDP Induced",   "Save%",
    "Save Opp",        "Blown Saves",       "Holds",              "SB Allowed",    "Pitcher Win Streak", "No Hitters"};

namespace {

// The fields of a stat line summed over both splits (or one split alone).
struct Counts {
  // Of and Sum fill these by position, so their order must not change without changing both. They
  // are doubles so that the rates below divide without cutting off the fraction.
  double ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
  // Each extra-base hit is already counted once in h, so only its further bases are added. Ten
  // hits with 2 doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
  double Tb() const { return h + d + 2 * t + 3 * hr; }
  // ibb is not added in. Sacrifice hits count here but not in the divisor of Obp.
  double Pa() const { return ab + bb + hbp + sh + sf; }
  // This and the two rates below return 0 when there is nothing to divide by.
  double Avg() const { return ab < 1 ? 0 : h / ab; }
  double Obp() const {
    const double down = ab + bb + hbp + sf;
    return down == 0 ? 0 : (h + bb + hbp) / down;
  }
  double Slg() const { return ab == 0 ? 0 : Tb() / ab; }
};

Counts Of(const StatLine& l) {
  return Counts{static_cast<double>(l.AtBats),          static_cast<double>(l.BaseHits),
                static_cast<double>(l.Doubles),         static_cast<double>(l.Triples),
                static_cast<double>(l.HomeRuns),        static_cast<double>(l.BasesOnBalls),
                static_cast<double>(l.Strikeouts),      static_cast<double>(l.RunsBattedIn),
                static_cast<double>(l.IntentionalWalks), static_cast<double>(l.HitByPitch),
                static_cast<double>(l.SacrificeHits),   static_cast<double>(l.SacrificeFlies)};
}

// Rates over both splits are taken from the summed counts, which weighs each split by its size;
// averaging the two rates would not.
Counts Sum(const Counts& a, const Counts& b) {
  return Counts{a.ab + b.ab, a.h + b.h,     a.d + b.d,     a.t + b.t,     a.hr + b.hr,   a.bb + b.bb,
                a.k + b.k,   a.rbi + b.rbi, a.ibb + b.ibb, a.hbp + b.hbp, a.sh + b.sh,   a.sf + b.sf};
}

bool HidesRealStats(const Program& p) { return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1; }

// Statistics set 2 is replay and 1 is real. A league that hides real statistics gets 2 whatever
// was asked, and any request other than 2 counts as 1.
int BoardStatSet(const Program& p, int asked) {
  if (HidesRealStats(p)) return 2;
  return asked == 2 ? 2 : 1;
}

// A record beyond the table has no combo text; the table may be shorter than the list of players.
std::string ComboTextOf(const Program& p, int record) {
  const auto& texts = p.reports->ComboTeamsText;
  return record >= 0 && static_cast<std::size_t>(record) < texts.size() ? texts[static_cast<std::size_t>(record)] : std::string();
}

bool IsComboPart(const Program& p, int record) {
  const auto& flags = p.reports->ComboPartFlags;
  return record >= 0 && static_cast<std::size_t>(record) < flags.size() && flags[static_cast<std::size_t>(record)] == 1;
}

// Team 0 and numbers past the table give an empty abbreviation.
std::string Abbreviation(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(teams.size())) return std::string();
  return teams[static_cast<std::size_t>(team)].TeamAbbreviation;
}

// What every board leaves out, whatever its kind.
bool PassedOver(const Program& p, const PlayerRecord& r, int record, const LeaderTeamFlags& teams) {
  // The range is tested before the flag is read, since the team number is used directly as an
  // index into teams.
  const int team = r.PlayerTeamNumber;
  if (team <= 0 || team >= kTeamFlagCount || teams[static_cast<std::size_t>(team)] == 0) return true;
  // Year and league must both be set and within their limits; 2050 and 20 themselves still pass.
  if (r.StatYear == 0 || r.StatYear > 2050 || r.StatLeague == 0 || r.StatLeague > 20) return true;
  if (IsComboPart(p, record) || r.ExcludedFromLists == 1) return true;
  // A text of exactly three dashes shuts the player out. Longer texts that start with dashes are
  // dealt with by LeaderComboText.
  return Trim(ComboTextOf(p, record)) == "---";
}

// Each step in a size list stands for five places. With a least size of 20, entry 3 gives 15 and
// is raised to 20, while entry 6 gives 30. An unselected list (-1) counts as 0 and yields the
// least size.
int BoardSize(int listEntry, int least) { return std::max(least, std::max(listEntry, 0) * 5); }

// The cast drops any fraction instead of rounding, so this is meant for counts, not for rates.
std::string Whole(double v, std::size_t width) { return RightIn(SignedText(static_cast<long long>(v)), width); }
std::string Num(long long v, std::size_t width) { return RightIn(SignedText(v), width); }

// The team column of a main-board line: the joined abbreviations of a two-team
// entry under replay statistics, four blanks and the team's abbreviation otherwise;
// a two-team entry under real statistics gets blanks, so the columns stay under the
// heading.
std::string MainTeamColumn(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo) {
  // Each way out fills seven characters, which keeps the figures that follow under their headings.
  if (statSet == 2 && !combo.empty()) return RightIn(combo, 7);
  if (r.PlayerTeamNumber <= 240) return "    " + LeftIn(Abbreviation(p, r.PlayerTeamNumber), 3);
  return std::string(7, ' ');
}

// The name part of a secondary-board line.
std::string SubName(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo) {
  // The two forms come out equally wide: 8 + 1 + 7 for a two-team entry, and 12 + 1 + 3 for a
  // player with a three-letter abbreviation.
  if (statSet == 2 && !combo.empty()) return LeftIn(r.ShortName, 8) + " " + RightIn(combo, 7);
  if (r.PlayerTeamNumber < 1 || r.PlayerTeamNumber > 240) return LeftIn(r.ShortName, 12);
  return LeftIn(r.ShortName, 12) + " " + Abbreviation(p, r.PlayerTeamNumber);
}

std::string NameOf(const PlayerRecord& r) { return Trim(r.LastName) + "," + Trim(r.FirstName); }

void Title(LeaderBoard& b, const std::string& title, int size) {
  b.title = title;
  b.board = TopBoard(size);
  b.lines.assign(1, "   " + title);
}

// The boards of a run emptied: the main board with its heading, each secondary board
// with its title.
void StartBoards(LeaderBoardSet& set, const char* mainTitle, int mainSize, const char* heading,
                 const std::array<const char*, kSecondaryBoards>& titles, int subSize) {
  set.main.title = mainTitle;
  set.main.board = TopBoard(mainSize);
  set.main.lines.assign(1, heading);
  for (std::size_t b = 0; b < titles.size(); ++b) Title(set.subs[b], titles[b], subSize);
}

void EmptyLine(LeaderBoard& b, int statSet, const char* indent) {
  // Must run after the place lines are added, as it takes a lone title to mean that nobody placed.
  // Real statistics then read "Not Available", replay ones "None".
  if (b.lines.size() == 1) b.lines.push_back(std::string(indent) + (statSet == 1 ? "Not Available" : "None"));
}

// Adds a line for each place of the board that holds a player: line(place, that place).
template <class Line>
void AddPlaceLines(LeaderBoard& b, Line line) {
  // The count also advances over empty places, so the number printed is the true place on the
  // board and not a running line number.
  int place = 0;
  for (const BoardPlace& at : b.board.Places()) {
    ++place;
    if (at.record != 0) b.lines.push_back(line(place, at));
  }
}

// Copies the first places out of the ranked boards, so it has to come after the last Offer. A
// secondary board without places reports record 0, meaning no leader.
void Leaders(LeaderBoardSet& set) {
  const auto& main = set.main.board.Places();
  for (std::size_t k = 0; k < set.mainLeaders.size() && k < main.size(); ++k) set.mainLeaders[k] = main[k].record;
  for (std::size_t k = 0; k < set.subs.size(); ++k) {
    const auto& places = set.subs[k].board.Places();
    set.subLeaders[k] = places.empty() ? 0 : places[0].record;
  }
}

// ---- Batting ----

constexpr double kPaPerGame = 3.1;

// Holds what is worked out once per player and then used by the secondary boards. extras points
// into the player's own record and is not owned here.
struct BatterFigures {
  Counts l, r, both;
  const BattingExtraLine* extras = nullptr;
  double games = 1;
  bool paTest = false, roundedPaTest = false;
};

// Returns the number that a player is ranked by on one board, which is also the number printed for
// him. Zero is the answer for anyone who does not qualify and for replay-only boards under real
// statistics.
double BattingValue(const Program& p, int board, const PlayerRecord& r, int record, int statSet, const BatterFigures& f) {
  const Counts& b = f.both;
  const bool replay = statSet == 2;
  auto rounded = [](double v, const char* m) { return RoundedByMask(v, m); };
  switch (board) {
    case 0: return b.hr;
    case 1: return b.t;
    case 2: return b.d;
    case 3: return f.extras->BatterRuns;
    case 4: return b.bb;
    case 5: return b.k;
    case 6: return b.rbi;
    case 7: return b.h;
    case 8: return b.Tb();
    case 9: return f.extras->StolenBases;
    // On-base is ranked at full precision, while slugging is first rounded to three places. Two
    // sluggers who print the same figure are therefore tied, but two on-base figures that print
    // alike may still differ in rank.
    case 10: return f.roundedPaTest ? b.Obp() : 0;
    case 11: return f.roundedPaTest ? rounded(b.Slg(), "#.000") : 0;
    case 12: return f.extras->GamesPlayed;
    case 13: return b.ab;
    case 14: return b.Pa();
    case 15: return b.ibb;
    case 16: return b.sh;
    case 17: return b.sf;
    // The test is on plate appearances against both hands together. A regular with only 4 at bats
    // against this hand and 2 hits still enters the board at .500.
    case 18: return f.paTest ? rounded(f.l.ab == 0 ? 0 : f.l.h / f.l.ab, "#.000") : 0;
    case 19: return f.paTest ? rounded(f.r.ab == 0 ? 0 : f.r.h / f.r.ab, "#.000") : 0;
    case 20: return f.paTest ? rounded(f.l.Obp(), "#.000") : 0;
    case 21: return f.paTest ? rounded(f.r.Obp(), "#.000") : 0;
    case 22: return f.paTest ? rounded(f.l.Slg(), "#.000") : 0;
    case 23: return f.paTest ? rounded(f.r.Slg(), "#.000") : 0;
    case 24: return f.paTest ? rounded(b.Obp() + b.Slg(), "##.000") : 0;
    case 25: return f.paTest ? rounded(f.l.Obp() + f.l.Slg(), "##.000") : 0;
    // The right-handers' OPS is rounded with a mask of one digit before the point.
    case 26: return f.paTest ? rounded(f.r.Obp() + f.r.Slg(), "#.000") : 0;
    case 27: {
      if (!f.roundedPaTest) return 0;
      // The figure comes back as text, so it is parsed into a number again before it can be
      // ranked.
      const ListRunsCreated rc = CalcListBatterRunsCreated(r, statSet, b.ab);
      return rounded(ParseStatText(rc.SplitRcText[3]), "##0.0");
    }
    case 28: return b.hbp;
    case 29: return f.extras->GroundedIntoDoublePlays;
    case 30: {
      if (!replay) return 0;
      const PlayerExtraRecord* extra = ListedPlayerExtra(p, record);
      if (extra == nullptr) return 0;
      double games = 0;
      // The season's multi-hit games are stored in several counters, which are added up here.
      for (std::uint8_t n : extra->MultiHitGames) games += n;
      return games;
    }
    case 31:
      // At least one such at bat for every five games is needed: 20 over 100 games. The separate
      // test for zero keeps the division below valid. The pinch and bases-loaded boards ask for
      // half as many, 10 over 100 games.
      if (!replay || r.RispAtBats == 0 || r.RispAtBats < 0.2 * f.games) return 0;
      return static_cast<double>(r.RispHits) / r.RispAtBats;
    case 32: {
      const StatLine& pinch = r.PinchBattingLine;
      if (!replay || pinch.AtBats == 0 || pinch.AtBats < 0.1 * f.games) return 0;
      return static_cast<double>(pinch.BaseHits) / pinch.AtBats;
    }
    case 33:
      if (!replay || r.LoadedAtBats == 0 || r.LoadedAtBats < 0.1 * f.games) return 0;
      return static_cast<double>(r.LoadedHits) / r.LoadedAtBats;
    case 34: {
      const StatLine& home = r.HomeBattingLine;
      if (!replay || !f.paTest || home.AtBats == 0) return 0;
      return rounded(static_cast<double>(home.BaseHits) / home.AtBats, "#.000");
    }
    case 35: {
      const StatLine& home = r.HomeBattingLine;
      // Road figures are what remains after the home line is taken from the totals. With 150 hits
      // in 500 at bats, 80 of them in 250 at home, the road average is 70 / 250 = .280.
      const double down = b.ab - home.AtBats;
      if (!replay || !f.paTest || down <= 0) return 0;
      return rounded((b.h - home.BaseHits) / down, "#.000");
    }
    default: return 0;
  }
}

// Names the boards printed with three decimals. It must be kept in step with BattingValue, because
// a rate missing here would be cut to a whole number and print as 0 or 1.
bool IsBattingRateBoard(int board) {
  return (board >= 10 && board <= 11) || (board >= 18 && board <= 26) || (board >= 31 && board <= 35);
}

}  // namespace

// These wrappers open the local rules to other reports, so that their boards leave out the same
// players and build the same columns.
bool LeaderPassedOver(const Program& p, const PlayerRecord& r, int record, const LeaderTeamFlags& teams) {
  return PassedOver(p, r, record, teams);
}
int LeaderBoardStatSet(const Program& p, int asked) { return BoardStatSet(p, asked); }
std::string LeaderMainTeamColumn(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo) {
  return MainTeamColumn(p, r, statSet, combo);
}
std::string LeaderSubName(const Program& p, const PlayerRecord& r, int statSet, const std::string& combo) {
  return SubName(p, r, statSet, combo);
}
std::string LeaderLineName(const PlayerRecord& r) { return NameOf(r); }

// Strips a leading run of four dashes when real text follows: "----AB/CD" becomes "AB/CD". A text
// of five characters or fewer is returned unchanged.
std::string LeaderComboText(const Program& p, int record) {
  std::string text = ComboTextOf(p, record);
  if (text.rfind("----", 0) == 0 && text.size() > 5) text = text.substr(4);
  return text;
}

// Scores the batters in one pass, then writes the lines from the finished boards. The options
// decide the statistics set, the teams, the primary position and the size of the secondary boards;
// the main board holds 100 places regardless.
LeaderBoardSet ComputeBattingBoards(const Program& p, const LeaderBoardOptions& o) {
  LeaderBoardSet set;
  const int statSet = BoardStatSet(p, o.statSet);
  set.statSet = statSet;
  const int k = statSet - 1;
  const int subSize = BoardSize(o.subList, 20);
  StartBoards(set, "Batting", 100, "    Batting                      Avg   G  AB   R   H  2B 3B HR  TB RBI  BB   K HB  SB CS",
              kBatSubBoardTitles, subSize);

  // Indexed directly by record number, hence one more than the player count. Texts are stored
  // during scoring and read again when the lines are written, so they are worked out once per
  // player.
  std::vector<std::string> combos(static_cast<std::size_t>(ListedPlayerCount(p)) + 1);
  for (int record : BatterCandidates(p, statSet)) {
    const PlayerRecord& r = ListedPlayer(p, record);
    if (PassedOver(p, r, record, o.teams)) continue;
    const StatLine& l = r.SplitBattingLines[static_cast<std::size_t>(k)];
    const StatLine& rr = r.SplitBattingLines[static_cast<std::size_t>(k + 3)];
    // A negative count marks a line that cannot be used, and one such split is enough to drop the
    // player. The next test does the same for his pitching lines, even though these are batting
    // boards.
    if (l.AtBats < 0 || rr.AtBats < 0) continue;
    if (r.SplitPitchingLines[static_cast<std::size_t>(k)].AtBats < 0 || r.SplitPitchingLines[static_cast<std::size_t>(k + 3)].AtBats < 0) continue;
    if (l.AtBats == 0 && rr.AtBats == 0) continue;
    // The choice runs one behind the position number: choice 1 keeps players whose primary
    // position is 2. Zero or less means no filter.
    if (o.primaryPosition > 0 && LeaderBoardPrimaryPosition(r) != o.primaryPosition + 1) continue;
    const std::string& combo = combos[static_cast<std::size_t>(record)] = LeaderComboText(p, record);

    BatterFigures f;
    f.l = Of(l);
    f.r = Of(rr);
    f.both = Sum(f.l, f.r);
    f.extras = &r.BattingExtrasByKind[static_cast<std::size_t>(k)];
    f.games = TeamGames(p, r, statSet, combo);
    f.paTest = f.both.Pa() / f.games >= kPaPerGame;
    // Tests the same limit after rounding to one decimal, so it is slightly easier to pass. With
    // 306 plate appearances in 100 games, 3.06 fails the plain test against 3.1, but 0.5 + 30.6 =
    // 31.1 is floored to 31 and passes. On-base, slugging and runs created use this form.
    f.roundedPaTest = IntFloor(0.5 + 10 * f.both.Pa() / f.games) >= 31;

    // A batter short of the plate appearances is offered with 0 instead of being left out, since
    // he can still earn a place on the counting boards.
    set.main.board.Offer(record, f.paTest ? f.both.Avg() : 0);
    for (int b = 0; b < kSecondaryBoards; ++b)
      set.subs[static_cast<std::size_t>(b)].board.Offer(record, BattingValue(p, b, r, record, statSet, f));
  }

  AddPlaceLines(set.main, [&](int place, const BoardPlace& at) {
    // A place holds just a record and a value, so the remaining columns are worked out from the
    // player's record again.
    const PlayerRecord& r = ListedPlayer(p, at.record);
    const Counts both = Sum(Of(r.SplitBattingLines[static_cast<std::size_t>(k)]), Of(r.SplitBattingLines[static_cast<std::size_t>(k + 3)]));
    const BattingExtraLine& x = r.BattingExtrasByKind[static_cast<std::size_t>(k)];
    // Left-handed batters are marked with a star and switch hitters with a hash.
    const char* mark = r.Bats == 'L' ? "* " : r.Bats == 'B' ? "# " : "  ";
    std::string line = LeftIn(RightIn(std::to_string(place), 3) + " " + NameOf(r) + mark, 23);
    line += MainTeamColumn(p, r, statSet, combos[static_cast<std::size_t>(at.record)]);
    line += MaskRightIn(both.Avg(), "#.##0", 6);
    // These widths are tied to the heading given to StartBoards. Changing one means changing the
    // other, or the figures slide out from under their captions.
    line += Num(x.GamesPlayed, 4) + Whole(both.ab, 4) + Num(x.BatterRuns, 4) + Whole(both.h, 4) + " ";
    line += Whole(both.d, 3) + Whole(both.t, 3) + Whole(both.hr, 3) + Whole(both.Tb(), 4) + Whole(both.rbi, 4);
    line += Whole(both.bb, 4) + Whole(both.k, 4) + Whole(both.hbp, 3) + Num(x.StolenBases, 4) + Num(x.CaughtStealing, 3);
    return line;
  });

  for (int b = 0; b < kSecondaryBoards; ++b) {
    LeaderBoard& board = set.subs[static_cast<std::size_t>(b)];
    AddPlaceLines(board, [&](int place, const BoardPlace& at) {
      const PlayerRecord& r = ListedPlayer(p, at.record);
      std::string line = RightIn(std::to_string(place), 2) + " " + SubName(p, r, statSet, combos[static_cast<std::size_t>(at.record)]);
      // Each of the three formats takes six characters in all, so the value column lines up on
      // every board.
      if (IsBattingRateBoard(b)) return line + MaskRightIn(at.value, "##.000", 6);
      if (b == 27) return line + " " + MaskRightIn(at.value, "##0.0", 5);
      return line + " " + Whole(at.value, 5);
    });
    EmptyLine(board, statSet, "   ");
  }
  Leaders(set);
  return set;
}

namespace {

// ---- Pitching ----

struct PitcherFigures {
  // Works like BatterFigures. t points into the player's record, and ip starts at 1 so that it can
  // serve as a divisor.
  Counts l, r, both;
  const PitchingTotalsLine* t = nullptr;
  double games = 1, ip = 1;
  bool inningsTest = false;
};

// The share of team games in which a pitcher needs a save opportunity to appear on the save
// percentage board. It rises in steps with the season's year.
double SaveShare(int year) {
  if (year <= 1940) return 0.05;
  if (year <= 1970) return 0.1;
  if (year <= 1990) return 0.15;
  return 0.2;
}

// Boards rank the highest key first, so rates where low is good are returned as 1000 minus the
// rate: an average of .250 becomes 999.75 and beats .300 at 999.70. Plain counts such as losses or
// walks are not inverted, and there the largest number leads. The divisions by outs rely on the
// caller having skipped pitchers with none.
double PitchingKey(const Program& p, int board, const PlayerRecord& r, int record, int statSet, const PitcherFigures& f) {
  const Counts& b = f.both;
  const PitchingTotalsLine& t = *f.t;
  const bool replay = statSet == 2;
  const double outs = t.OutsPitched;
  switch (board) {
    case 0: return t.GamesPitched;
    case 1: return InningsValue(t.OutsPitched);
    case 2: return t.CompleteGames;
    case 3: return t.Wins;
    case 4: return t.Losses;
    case 5: return t.Saves;
    case 6: return t.Shutouts;
    case 7: return b.k;
    case 8: return b.bb;
    case 9: return b.hr;
    // Qualifies on three at bats faced per team game, 300 over 100 games, and not on innings like
    // the other opponent rates.
    case 10: return b.ab < 3 * f.games ? 0 : 1000 - (b.ab < 1 ? 0 : b.h / b.ab);
    case 11: return b.h;
    // Outs are a third of an inning each, hence the factor 3. With 40 walks and 160 hits in 600
    // outs the rate is 1.000 and the key 999.
    case 12: return f.inningsTest ? 1000 - (b.bb + b.h) * 3 / outs : 0;
    case 13: return b.d;
    case 14: return b.t;
    case 15: return b.hbp;
    case 16: return t.WildPitches;
    // A pitcher without walks has no ratio and gets 0, which also avoids dividing by zero.
    case 17: return f.inningsTest && b.bb != 0 ? b.k / b.bb : 0;
    case 18: return t.PitcherRunsAllowed;
    case 19: return t.EarnedRuns;
    // 27 outs make nine innings: 200 strikeouts in 600 outs give 9.0.
    case 20: return f.inningsTest ? b.k * 27 / outs : 0;
    case 21: return f.inningsTest ? 1000 - b.Obp() : 0;
    case 22: return f.inningsTest ? 1000 - b.Slg() : 0;
    case 23: return f.inningsTest ? 1000 - (b.Obp() + b.Slg()) : 0;
    // A qualified pitcher who faced no batter of a hand leads that hand's board.
    case 24: return f.inningsTest ? 1000 - (f.l.ab == 0 ? 0 : f.l.h / f.l.ab) : 0;
    case 25: return f.inningsTest ? 1000 - (f.r.ab == 0 ? 0 : f.r.h / f.r.ab) : 0;
    case 26: return replay ? r.QualityStarts[1] : 0;
    case 27: return t.BattersFaced;
    case 28: return t.PitcherGidpInduced;
    case 29: {
      // In a 1985 season of 162 games the limit is 162 * 0.15 = 24.3, so 25 opportunities are
      // needed.
      if (!replay || t.SaveOpportunities < f.games * SaveShare(r.StatYear) || t.SaveOpportunities == 0) return 0;
      return static_cast<double>(t.Saves) / t.SaveOpportunities * 100;
    }
    case 30: return replay ? t.SaveOpportunities : 0;
    // If more saves than opportunities are recorded, the difference would be negative; it counts
    // as none.
    case 31: return t.SaveOpportunities >= t.Saves ? t.SaveOpportunities - t.Saves : 0;
    case 32: return t.Holds;
    case 33: return r.PitcherStolenBasesAllowed[static_cast<std::size_t>(statSet - 1)];
    case 34: {
      if (!replay) return 0;
      const PlayerExtraRecord* extra = ListedPlayerExtra(p, record);
      if (extra == nullptr) return 0;
      const int streak = extra->DecisionStreak;
      // Only a streak above zero is a winning one. Other values are offered as 0.
      return streak > 0 ? streak : 0;
    }
    case 35: {
      if (!replay) return 0;
      const PlayerExtraRecord* extra = ListedPlayerExtra(p, record);
      return extra != nullptr ? extra->NoHitters : 0;
    }
    default: return 0;
  }
}

// Undoes the inversion made by PitchingKey, so the boards listed in the first two tests must be
// exactly those it returns as 1000 minus a rate. A board missing here would print a number near
// 1000.
std::string PitchingValueText(int board, double key) {
  if (board == 10 || (board >= 21 && board <= 25)) return MaskRightIn(1000 - key, "#.000", 6);
  if (board == 12) return MaskRightIn(1000 - key, "##.000", 6);
  if (board == 1 || board == 17 || board == 20 || board == 29) return MaskRightIn(key, "##0.0", 6);
  return Whole(key, 6);
}

}  // namespace

// Follows the same course as the batting run, but qualifies pitchers by innings and ranks the main
// board by inverted earned run average.
LeaderBoardSet ComputePitchingBoards(const Program& p, const LeaderBoardOptions& o) {
  LeaderBoardSet set;
  const int statSet = BoardStatSet(p, o.statSet);
  set.statSet = statSet;
  const int k = statSet - 1;
  const int subSize = BoardSize(o.subList, 20);
  // Unlike the batting main board, this one follows its size list, with 50 places at least: entry
  // 12 gives 60.
  const int mainSize = BoardSize(o.pitchList, 50);
  StartBoards(set, "Pitching", mainSize, "   Pitching                     ERA  W  L   G CG SH SV    IP GS   H   R  ER HR  BB   K",
              kPitchSubBoardTitles, subSize);

  std::vector<std::string> combos(static_cast<std::size_t>(ListedPlayerCount(p)) + 1);
  for (int record : PitcherCandidates(p, statSet)) {
    const PlayerRecord& r = ListedPlayer(p, record);
    if (PassedOver(p, r, record, o.teams)) continue;
    const StatLine& l = r.SplitPitchingLines[static_cast<std::size_t>(k)];
    const StatLine& rr = r.SplitPitchingLines[static_cast<std::size_t>(k + 3)];
    const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(k)];
    if (l.AtBats < 1 && rr.AtBats < 1) continue;
    // Besides leaving out men who recorded no out, this protects the divisions by outs in
    // PitchingKey.
    if (t.OutsPitched == 0) continue;
    const std::string& combo = combos[static_cast<std::size_t>(record)] = LeaderComboText(p, record);

    PitcherFigures f;
    f.l = Of(l);
    f.r = Of(rr);
    f.both = Sum(f.l, f.r);
    f.t = &t;
    f.games = TeamGames(p, r, statSet, combo);
    f.ip = t.OutsPitched > 0 ? t.OutsPitched / 3.0 : 1.0;
    // One inning per team game is required, so a 162-game season asks for 162 innings, or 486
    // outs.
    f.inningsTest = f.ip >= f.games;
    const double era = t.EarnedRuns / f.ip * 9;

    // 70 earned runs in 210 innings are an average of 3.00 and a key of 997. A pitcher short of
    // innings gets 0 and so cannot pass a qualified one with a normal average.
    set.main.board.Offer(record, f.inningsTest ? 1000 - era : 0);
    for (int b = 0; b < kSecondaryBoards; ++b)
      set.subs[static_cast<std::size_t>(b)].board.Offer(record, PitchingKey(p, b, r, record, statSet, f));
  }

  AddPlaceLines(set.main, [&](int place, const BoardPlace& at) {
    const PlayerRecord& r = ListedPlayer(p, at.record);
    const Counts both = Sum(Of(r.SplitPitchingLines[static_cast<std::size_t>(k)]), Of(r.SplitPitchingLines[static_cast<std::size_t>(k + 3)]));
    const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(k)];
    // Must be the same rule for innings as in the scoring pass, or the printed average would not
    // match the order of the places.
    const double ip = t.OutsPitched > 0 ? t.OutsPitched / 3.0 : 1.0;
    std::string line = RightIn(std::to_string(place), 3) + " " + LeftIn(NameOf(r), 18);
    line += MainTeamColumn(p, r, statSet, combos[static_cast<std::size_t>(at.record)]);
    line += MaskRightIn(t.EarnedRuns / ip * 9, "##0.00", 6);
    line += Num(t.Wins, 3) + Num(t.Losses, 3) + Num(t.GamesPitched, 4) + Num(t.CompleteGames, 3) + Num(t.Shutouts, 3) + Num(t.Saves, 3);
    line += MaskRightIn(InningsValue(t.OutsPitched), "##0.0", 6) + Num(t.GamesStarted, 3);
    line += Whole(both.h, 4) + Num(t.PitcherRunsAllowed, 4) + Num(t.EarnedRuns, 4) + Whole(both.hr, 3) + Whole(both.bb, 4) + Whole(both.k, 4);
    return line;
  });

  for (int b = 0; b < kSecondaryBoards; ++b) {
    LeaderBoard& board = set.subs[static_cast<std::size_t>(b)];
    AddPlaceLines(board, [&](int place, const BoardPlace& at) {
      const PlayerRecord& r = ListedPlayer(p, at.record);
      // The text is made from the ranked key itself, so the board number has to go along to select
      // the right way back.
      return RightIn(std::to_string(place), 2) + " " + SubName(p, r, statSet, combos[static_cast<std::size_t>(at.record)]) + " " +
             PitchingValueText(b, at.value);
    });
    EmptyLine(board, statSet, "    ");
  }
  // Called last, when the boards are final, so that the leaders match the lines just written.
  Leaders(set);
  return set;
}

}  // namespace bb
