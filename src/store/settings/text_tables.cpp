/*
 * Fills the lookup tables of text held under the program's settings, so that other code can turn a
 * numeric code into a name or heading through TableText. A table is first set to its full size
 * with Sized, which blanks it, and then runs of entries are written at fixed numbers; numbers
 * between the runs stay empty. Category writes a name and its heading into two parallel tables at
 * once, while Put and PutSuffixed fill a single one. BuildStatCategoryNames ends by building the
 * record-book names, and that step also rewrites part of the position abbreviations that
 * BuildStatLabels fills.
 */
#include "store/settings/text_tables.h"

#include <initializer_list>
#include <string_view>

#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"

namespace bb {
namespace {

using Names = std::initializer_list<std::string_view>;

// The settings record must exist before a table is built, because the pointer is followed without
// a check.
TextTables& Tables(Program& p) { return p.settings->tables; }

// Writes `names` into table entries first, first + 1, ... (growing the table).
void Put(std::vector<std::string>& table, int first, Names names) {
  int i = first;
  for (auto n : names) {
    // Grows only past the end, so a run that fits the size given by Sized never reallocates, and a
    // run starting beyond the end leaves blank entries before it.
    if (static_cast<int>(table.size()) <= i) table.resize(static_cast<std::size_t>(i) + 1);
    table[static_cast<std::size_t>(i)] = std::string(n);
    ++i;
  }
}

// Replaces the old contents, so a second build keeps no text from an earlier one. It also sets the
// bounds that the unchecked writers, Category::Set and PutSuffixed, rely on.
void Sized(std::vector<std::string>& table, int size) {
  table.assign(static_cast<std::size_t>(size), std::string());
}

// Positions count from 1 but this array from 0, so it is read at position - 1: position 6 is
// element 5, "SS".
constexpr std::string_view kPositionAbbreviations[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// --- statistic categories ------------------------------------------------------

struct Category {
  // Both tables are borrowed from the caller and must have the same size, since one number
  // addresses both.
  std::vector<std::string>* names;
  std::vector<std::string>* headings;
  // Neither grows a table nor checks n, so n must lie below the size the caller gave both tables.
  void Set(int n, std::string name, std::string heading) const {
    (*names)[static_cast<std::size_t>(n)] = std::move(name);
    (*headings)[static_cast<std::size_t>(n)] = std::move(heading);
  }
  // Consecutive numbers from `first`, each a name and its heading.
  void List(int first, std::initializer_list<std::pair<std::string_view, std::string_view>> entries) const {
    // The place in the list decides the number, so inserting or removing an entry in the middle
    // would move every later one to another code. New entries belong at the end of a run, where
    // the following numbers are free.
    int n = first;
    for (const auto& [name, heading] : entries) Set(n++, std::string(name), std::string(heading));
  }
};

// Totals take 1 to 29, the split blocks lie between 30 and 116, steals and on-base plus slugging
// take 121 to 132, and the situations 133 to 147.
void BattingCategories(const Category& c) {
  c.List(1, {{"Games Played", "G"},
             {"At Bats", "AB"},
             {"Hits", "H"},
             {"Doubles", "2B"},
             {"Triples", "3B"},
             {"Home Runs", "HR"},
             {"Runs", "R"},
             {"Runs Batted In", "RBI"},
             {"Base On Balls", "BB"},
             {"Strikeouts", "K"},
             {"Hit By Pitch", "Hbp"},
             {"Intentional Walks", "IB"},
             {"Stolen Bases", "SB"},
             {"Caught Stealing", "CS"},
             {"Batting Average", "Avg"},
             {"On Base Pct", "OB"},
             {"Slugging Pct", "Slg"},
             {"Stolen Base Pct", "SB%"},
             {"Sacrifice Hits", "SH"},
             {"Sacrifice Flies", "SF"},
             {"Grand Slams", "Slam"},
             {"Total Bases", "TB"},
             {"Ground Into Double Play", "DP"},
             {"Isolated Power", "Iso"},
             {"Total Average", "TA"},
             {"Runs Created", "RC"},
             {"Runs Created/27 Outs", "RC27"},
             {"Home Run%", "HR%"},
             {"Plate Appearances", "PA"}});

  // Each name ends in a blank because the split text is joined straight onto it. The headings
  // below must keep the same order, as one index reads both.
  constexpr std::string_view names[] = {"At Bats ",   "Hits ",           "Doubles ",       "Triples ",
                                        "Home Runs ", "Total Bases ",    "Runs Batted In ", "Base On Balls ",
                                        "Strikeouts ", "Batting Average ", "On Base Pct ",    "Slugging Pct "};
  constexpr std::string_view headings[] = {"AB", "H", "2B", "3B", "HR", "TB", "BI", "BB", "K", "Avg", "OB", "Slg"};
  // The sixth block repeats the road split.
  constexpr std::string_view splits[] = {"vs Lefty", "vs Righty", "as Pinch Hitter", "at Home", "on Road", "on Road"};
  // Blocks start 15 numbers apart but hold 12 entries, so three blank numbers separate them. For k
  // = 2 and i = 4 the number is 30 + 15 + 4 = 49, "Home Runs vs Righty" with heading "HR".
  for (int k = 1; k <= 6; ++k) {
    for (int i = 0; i < 12; ++i) {
      c.Set(15 * k + 15 + i, std::string(names[i]) + std::string(splits[k - 1]), std::string(headings[i]));
    }
  }

  c.List(121, {{"Steals Of 2nd", "SB2"},
               {"Caught Stealing 2nd", "CS2"},
               {"Steals Of 2nd Pct", "SB2%"},
               {"Steals Of 3rd", "SB3"},
               {"Caught Stealing 3rd", "CS3"},
               {"Steals Of 3rd Pct", "SB3%"},
               {"Steals Of Home", "SBH"},
               {"Caught Stealing Home", "CSH"},
               {"Steals Of Home Pct", "SBH%"},
               {"On Base + Slug", "OPS"},
               {"On Base + Slug vs L", "OPS"},
               {"On Base + Slug vs R", "OPS"}});

  constexpr std::string_view situationNames[] = {"At Bats", "Hits", "Home Runs", "Runs Batted In", "Batting Average"};
  constexpr std::string_view situationHeadings[] = {"AB", "H", "HR", "RBI", "Avg"};
  constexpr std::string_view situations[] = {"RISP", "RISP - 2 Out", "Bases Loaded"};
  // These blocks are packed without gaps. For s = 1 and i = 2 the number is 133 + 5 + 2 = 140,
  // "Home Runs with RISP - 2 Out"; the last one is 147.
  for (int s = 0; s < 3; ++s) {
    for (int i = 0; i < 5; ++i) {
      c.Set(133 + 5 * s + i, std::string(situationNames[i]) + " with " + std::string(situations[s]),
            std::string(situationHeadings[i]));
    }
  }
}

// The first list ends at 164 and the second runs from 166 to 180, so 165 stays blank. The split
// blocks follow directly at 181.
void PitchingCategories(const Category& c) {
  c.List(151, {{"Games Pitched", "G"},
               {"Games Started", "GS"},
               {"Games Finished", "GF"},
               {"Innings Pitched", "IP"},
               {"Wins", "W"},
               {"Losses", "L"},
               {"Saves", "Sv"},
               {"Shutouts", "Sho"},
               {"Complete Games", "CG"},
               {"Save Opportunities", "Opp"},
               {"Earned Run Average", "ERA"},
               {"Winning Pct", "Pct"},
               {"Runs Allowed", "R"},
               {"Earned Runs", "ER"}});
  c.List(166, {{"Wild Pitches", "WP"},
               {"Balks", "Bk"},
               {"Hits/9 Innings", "H/9"},
               {"Strikeouts/9 Innings", "K/9"},
               {"Walks/9 Innings", "W/9"},
               {"Walks + Hits/9 Innings", "Whip"},
               {"Batters Faced", "BF"},
               {"Sacrifice Hits Allowed", "SH"},
               {"Sacrifice Flies Allowed", "SF"},
               {"Hit By Pitch Allowed", "HP"},
               {"Quality Starts", "Qua"},
               {"Blown Saves", "Blw"},
               {"Save%", "Sv%"},
               {"Holds", "Hld"},
               {"Intentional Walks Allowed", "IB"}});

  constexpr std::string_view names[] = {"At Bats ",        "Hits ",       "Doubles ",        "Triples ",
                                        "Home Runs ",      "Runs ",       "Runs Batted In ", "Base On Balls ",
                                        "Strikeouts ",     "Opponent Batting Average ", "Opponent On Base Pct ",
                                        "Opponent Slugging Pct "};
  constexpr std::string_view headings[] = {"AB", "H", "2B", "3B", "HR", "R", "RBI", "BB", "K", "Avg", "OB", "Slg"};
  constexpr std::string_view splits[] = {"Allowed", "Allowed vs Lefty", "Allowed vs Righty", "Allowed at Home",
                                         "Allowed on Road"};
  // The first block holds the undivided totals. For k = 3 and i = 8 the number is 45 + 166 + 8 =
  // 219, "Strikeouts Allowed vs Righty" with heading "K".
  for (int k = 1; k <= 5; ++k) {
    for (int i = 0; i < 12; ++i) {
      c.Set(15 * k + 166 + i, std::string(names[i]) + std::string(splits[k - 1]), std::string(headings[i]));
    }
  }
}

// The totals take 301 to 309, and each position then has nine numbers in the same order, so adding
// 9 moves from a mark to the same mark at the next position.
void FieldingCategories(const Category& c) {
  constexpr std::string_view totals[] = {"Games/",       "Assists/",     "Putouts/",     "Errors/",  "Douple Plays/",
                                         "Triple Plays/", "Great Plays/", "Fielding Pct/", "Chances/"};
  constexpr std::string_view perPosition[] = {"Games/",       "Assists/",     "Putouts/",     "Errors/",  "Double Plays/",
                                              "Triple Plays/", "Great Plays/", "Fielding Pct/", "Chances/"};
  constexpr std::string_view headings[] = {"G", "Ast", "PO", "E", "DP", "TP", "GrP", "Pct", "Cha"};
  for (int i = 0; i < 9; ++i) c.Set(301 + i, std::string(totals[i]) + "Total", std::string(headings[i]));
  for (int p = 1; p <= 9; ++p) {
    // For p = 6 and i = 2 the number is 54 + 301 + 2 = 357, "Putouts/SS". The last position ends
    // at 390, well before the catcher and pitcher entries at 406.
    for (int i = 0; i < 9; ++i) {
      c.Set(9 * p + 301 + i, std::string(perPosition[i]) + std::string(kPositionAbbreviations[p - 1]),
            std::string(headings[i]));
    }
  }
  c.List(406, {{"Catcher Stolen Bases", "cSB"},
               {"Catcher Caught Stealing", "cCS"},
               {"Catcher Stolen Base Pct", "cSB%"},
               {"Pitcher Stolen Bases", "pSB"},
               {"Pitcher Caught Stealing", "pCS"},
               {"Pitcher Stolen Base Pct", "pSB%"},
               {"Passed Balls", "PB"}});
  // With p starting at 1, number 420 stays blank and the run ends at 429, directly before the arm
  // ratings at 430. The heading is the bare position, such as "SS" for 426.
  for (int p = 1; p <= 9; ++p) {
    std::string abbreviation(kPositionAbbreviations[p - 1]);
    c.Set(420 + p, "Range/" + abbreviation, abbreviation);
  }
}

// Short runs at scattered starting numbers. A run must end before the next one starts, or the
// later call overwrites its tail: the batter run at 610 ends at 614, and the pitcher run at 620
// ends at 627.
void SpecialCategories(const Category& c) {
  c.List(430, {{"Catcher Arm", "Arm-C"}, {"Outfield Arm", "Arm-OF"}, {"Double Play Pivot", "Pivot"}, {"Passed Ball Rate", "PB Rate"}});
  c.List(450, {{"Base Running", "BR"}, {"Bunt Rating - Sac", "Bunt-S"}, {"Bunt Rating - Hit", "Bunt-H"}, {"Clutch Hitting", "CH"}});
  c.List(463, {{"Inherited Runners", "Ir"}, {"Inherited Runners Scored", "Irs"}, {"Inherited Runners Scored%", "Ir%"}});
  c.List(470, {{"Catcher SB", "SB"}, {"Catcher CS", "CS"}, {"Catcher SB%", "SB%"}, {"Catcher Pickoffs", "PO"}});
  c.List(480, {{"Pitcher SB", "SB"}, {"Pitcher CS", "CS"}, {"Pitcher SB%", "SB%"}, {"Pitcher Pickoffs", "PO"}});
  c.List(490, {{"Pitcher Run Support", "R/G"}});
  c.List(500, {{"Pitches", "Ct"}, {"Strike%", "S%"}, {"Pitches/G", "/G"}, {"Pitches/IP", "/IP"}});
  c.List(550, {{"Current Hit Streak", "HS"}, {"Long Hit Streak", "LS"}});
  c.List(561, {{"Earned Run Average+", "ERA+"}});
  c.List(570, {{"Batting Average+", "Avg+"}, {"On Base+", "OB+"}, {"Slugging+", "Slug+"}, {"On Base + Slugging+", "OPS+"}});
  c.List(601, {{"Durability", "Dur"}});
  c.List(610, {{"Batter Type", "Type"}, {"SB Jump", "Jump"}, {"Hit and Run", "H+R"}, {"Power vs Lefty", "PowL"}, {"Power vs Righty", "PowR"}});
  c.List(620, {{"Pitcher Type", "Type"},
               {"Specialty Pitch", "Specialty"},
               {"Fastball Speed", "Fast"},
               {"Hold Runners Rate", "Hold-Rate"},
               {"Clutch Pitching", "Clutch"},
               {"Starter Rating", "Starter"},
               {"Relief Rating", "Relief"},
               {"Closer Rating", "Closer"}});
  c.List(650, {{"Pitcher Win Streak", "PWS"}, {"Pitcher Loss Streak", "PLS"}});
}

// Real and replay pairs: heading h at odd number n, its replay twin at n + 1.
void PairCategories(const Category& c, int firstOdd, std::string_view realPrefix, std::string_view replayPrefix,
                    Names headings) {
  // Thirteen headings from 701 put "G" at 701 and 702 and "OPS" at 725 and 726. Both twins get the
  // same heading, so only the long name tells them apart.
  int n = firstOdd;
  for (auto h : headings) {
    std::string heading(h);
    c.Set(n, std::string(realPrefix) + heading, heading);
    c.Set(n + 1, std::string(replayPrefix) + heading, heading);
    n += 2;
  }
}

// --- record-book categories ------------------------------------------------------

constexpr std::string_view kRecordBatting[] = {"At Bats",        "Hits",         "Runs",           "Runs Batted In",
                                               "Base On Balls",  "Strikeouts",   "Doubles",        "Triples",
                                               "Home Runs",      "Stolen Bases", "Caught Stealing", "Hit Streak",
                                               "Grand Slams",    "Sacrifice Hits", "Sacrifice Flies", "Intentional BB"};
// Used four times, for both pitching hands at 17 and 24 and for both batting hands at 114 and 121,
// so a change of order here moves the entries of all four blocks.
constexpr std::string_view kRecordBattingVsHand[] = {"At Bats", "Hits", "Base On Balls", "Strikeouts",
                                                     "Doubles", "Triples", "Home Runs"};
constexpr std::string_view kRecordAverages[] = {"Batting Average", "On Base Percentage", "Slugging Percentage"};
// The order must match the `kind` numbers of PositionFieldingRecordCategory, because one loop
// variable both indexes this array and goes into that function.
constexpr std::string_view kRecordFieldingKinds[] = {"Assists/", "Putouts/", "Errors/", "Double Plays/", "Great Plays/"};

// Unlike Put, this never grows the table, which must already reach first + count - 1. The array's
// length is lost in the pointer, so `count` must not exceed it.
void PutSuffixed(std::vector<std::string>& t, int first, const std::string_view* names, int count, std::string_view suffix) {
  for (int i = 0; i < count; ++i) t[static_cast<std::size_t>(first + i)] = std::string(names[i]) + std::string(suffix);
}

// Leaves base + 4 and base + 10 unwritten. With base 100 both stay blank; with base 500 the
// second, 510, is set separately to "Grand Slam".
void PitchingRecords(std::vector<std::string>& t, int base) {
  Put(t, base, {"ERA", "Batters Faced", "Hits Allowed", "Runs Allowed"});
  Put(t, base + 5, {"Base On Balls Allowed", "Strikeouts Allowed", "Doubles Allowed", "Triples Allowed",
                    "Home Runs Allowed"});
  Put(t, base + 11, {"Sacrifice Hits Allowed", "Sacrifice Flies Allowed"});
}

// Three blocks of three names, five numbers apart: base 40 fills 40 to 42, 45 to 47 and 50 to 52.
void AverageRecords(std::vector<std::string>& t, int base) {
  PutSuffixed(t, base, kRecordAverages, 3, "");
  PutSuffixed(t, base + 5, kRecordAverages, 3, " vs LHP");
  PutSuffixed(t, base + 10, kRecordAverages, 3, " vs RHP");
}

}  // namespace

// Gives a reference into the table itself, so rebuilding or resizing the table makes an earlier
// result invalid; copy the text if it must last longer.
const std::string& TableText(const std::vector<std::string>& table, int index) {
  // Static, so the reference returned for a missing entry outlives the call.
  static const std::string empty;
  // The negative test must come before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(table.size())) return empty;
  return table[static_cast<std::size_t>(index)];
}

std::string OrdinalText(int n) {
  std::string ending = "th";
  // Only n as a whole is tested, not its last two digits: 11 skips the switch and gives "11th",
  // while 111 goes on to 111 % 10 = 1 and gives "111st". A negative n has a remainder that is zero
  // or negative, matches no case and keeps "th".
  if (n < 11 || n > 19) {
    switch (n % 10) {
      case 1: ending = "st"; break;
      case 2: ending = "nd"; break;
      case 3: ending = "rd"; break;
      default: break;
    }
  }
  return std::to_string(n) + ending;
}

// Each position has seven numbers and uses five of them, leaving two blank. Double plays at
// shortstop are 207 + 7 * 5 + 3 = 245, and the highest result is 207 + 56 + 4 = 267. The arguments
// are not checked.
int PositionFieldingRecordCategory(int position, int kind) { return 207 + 7 * (position - 1) + kind; }

// Writes to the team directory and not to the settings tables, so the directory must exist before
// BuildStatLabels runs.
void NameFreeAgentTeam(Program& p) {
  TeamRecord& pool = p.directory->TeamTable[99];
  pool.TeamCity = PadRight("Free Agent", 15);
  pool.TeamNickname = PadRight("Free Agent", 15);
  pool.TeamAbbreviation = PadRight("FA", 3);
}

// The four runs cover 0 to 21, 51 to 59, 66 to 67 and 80 to 101, the last one ending exactly at
// the table's size of 102. Some texts repeat, such as "knee" at 2, 4, 80 and 82, so a name cannot
// be turned back into its number.
void BuildInjuryNames(Program& p) {
  auto& t = Tables(p).InjuryNames;
  Sized(t, 102);
  Put(t, 0, {"shaken", "ankle", "knee", "hamstring", "knee", "wrist", "elbow", "stinger", "finger", "neck", "hand",
             "shoulder", "arm", "groin", "triceps", "thumb", "toe", "back", "foot", "leg", "undisclosed", "ribs"});
  Put(t, 51, {"intestinal", "eye", "stomach", "elbow", "jaw", "foot", "toe", "hip pointer", "calf"});
  Put(t, 66, {"blister", "head"});
  Put(t, 80, {"knee", "ankle", "knee", "wrist", "elbow", "neck", "hand", "shoulder", "hip", "back", "achilles", "ACL",
              "concussion", "dislocated elbow", "fractured fibula", "torn pectoral", "broken foot", "broken ankle",
              "back", "collarbone", "torn patellar tendon", "bruised lung"});
}

void BuildStatLabels(Program& p) {
  auto& t = Tables(p);
  t.FieldingValueWeights = {0.05, 0.05, 0.5, 0.1, -0.4, 0.5, 0.15, -0.4, 0.2, -0.3, 0.6, 1.0, -0.2};
  BuildInjuryNames(p);

  // Milestones, like the pitch types further down, count from 0. The label, position and month
  // tables start at 1 and leave element 0 blank.
  Sized(t.BatterMilestoneNames, 24);
  Put(t.BatterMilestoneNames, 0,
      {"200 Hits", "250 Hits", "30 Home Runs", "40 Home Runs", "50 Home Runs", "60 Home Runs", "70 Home Runs",
       "10 Triples", "20 Triples", "40 Doubles", "50 Doubles", "60 Doubles", "70 Doubles", "100 RBI", "150 RBI",
       "50 Stolen Bases", "60 Stolen Bases", "70 Stolen Bases", "80 Stolen Bases", "100 Runs", "100 Walks",
       "20 HR + 20 SB", "30 HR + 30 SB", "40 HR + 40 SB"});
  Sized(t.PitcherMilestoneNames, 10);
  Put(t.PitcherMilestoneNames, 0,
      {"200 Strikeouts", "300 Strikeouts", "400 Strikeouts", "15 Wins", "20 Wins", "25 Wins", "30 Wins", "30 Saves",
       "40 Saves", "50 Saves"});

  Sized(t.BatterStatLabels, 20);
  Put(t.BatterStatLabels, 1,
      {"G", "PA", "AB", "H", "2B", "3B", "HR", "XB", "Rbi", "R", "BB", "K", "SB", "CS", "GIDP", "Avg", "Slug", "Ob",
       "OPS"});
  Sized(t.PitcherStatLabels, 18);
  Put(t.PitcherStatLabels, 1,
      {"ERA", "W", "L", "SV", "IP", "H", "R", "ER", "HR", "BB", "K", "AVG", "WHIP", "H/9", "HR/9", "K/9", "W/9"});

  // Blanks element 0, where BuildRecordCategoryNames puts "?", so running this function after that
  // one loses the mark. Entries 10 to 12 are written only here.
  Sized(t.PositionAbbreviations, 13);
  Put(t.PositionAbbreviations, 1, {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"});
  Sized(t.PositionNames, 13);
  Put(t.PositionNames, 1,
      {"Pitcher", "Catcher", "First Baseman", "Second Baseman", "Third Baseman", "Shortstop", "Left Fielder",
       "Center Fielder", "Right Fielder", "Designated Hitter", "Pinch Hitter", "PR"});
  // Ends at position 9, so a designated hitter, 10, reads as empty text through TableText.
  Sized(t.PositionPhraseNames, 10);
  Put(t.PositionPhraseNames, 1,
      {"pitcher", "catcher", "first base", "second base", "third base", "shortstop", "left field", "center field",
       "right field"});
  Sized(t.PitchTypeNames, 11);
  Put(t.PitchTypeNames, 0,
      {"fastball", "change", "curve", "knuckle", "screw", "slider", "spit", "cutter", "splitter", "sinker", "forkball"});
  Sized(t.MonthNames, 13);
  Put(t.MonthNames, 1, {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
  Sized(t.MonthFullNames, 13);
  Put(t.MonthFullNames, 1,
      {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
       "December"});

  NameFreeAgentTeam(p);
  LoadSetupFile(p);
}

void BuildStatCategoryNames(Program& p) {
  auto& t = Tables(p);
  // One more than the highest number written, which is the replay half of the thirteenth pitching
  // pair: 751 + 2 * 12 + 1 = 776. Both tables need this size before the first Set.
  Sized(t.StatCategoryNames, 777);
  Sized(t.StatCategoryAbbreviations, 777);
  Category c{&t.StatCategoryNames, &t.StatCategoryAbbreviations};
  BattingCategories(c);
  PitchingCategories(c);
  FieldingCategories(c);
  SpecialCategories(c);
  PairCategories(c, 701, "Real ", "Replay ", {"G", "AB", "2B", "3B", "HR", "RBI", "BB", "K", "SB", "Avg", "OB", "Slg", "OPS"});
  PairCategories(c, 751, "Real Pitching ", "Replay Pitching ",
                 {"G", "CG", "IP", "H", "HR", "BB", "K", "W", "L", "Sv", "Whip", "Avg", "ERA"});
  BuildRecordCategoryNames(p);
}

void BuildRecordCategoryNames(Program& p) {
  auto& tables = Tables(p);
  auto& t = tables.RecordCategoryNames;
  // The highest number used is 595, the last of the six entries from 590. Sizing must come first
  // because PutSuffixed and the direct assignments below do not grow the table.
  Sized(t, 601);
  PutSuffixed(t, 1, kRecordBatting, 16, "");
  PutSuffixed(t, 17, kRecordBattingVsHand, 7, " vs LHP");
  PutSuffixed(t, 24, kRecordBattingVsHand, 7, " vs RHP");
  AverageRecords(t, 40);
  PitchingRecords(t, 100);
  PutSuffixed(t, 114, kRecordBattingVsHand, 7, " vs LHB");
  PutSuffixed(t, 121, kRecordBattingVsHand, 7, " vs RHB");
  t[128] = "Wild Pitches";
  for (int position = 1; position <= 9; ++position) {
    for (int kind = 0; kind < 5; ++kind) {
      t[static_cast<std::size_t>(PositionFieldingRecordCategory(position, kind))] =
          std::string(kRecordFieldingKinds[kind]) + std::string(kPositionAbbreviations[position - 1]);
    }
  }
  Put(t, 301, {"Wins", "Losses", "Winning Streak", "Losing Streak", "Home Wins", "Home Losses", "Road Wins", "Road Losses"});
  AverageRecords(t, 340);
  // The same sixteen names as at 1, so entry 400 + i repeats entry i; a name added to the array
  // needs a larger count in both calls.
  PutSuffixed(t, 401, kRecordBatting, 16, "");
  PitchingRecords(t, 500);
  t[510] = "Grand Slam";
  Put(t, 590, {"Errors", "Assists", "Putouts", "Great Plays", "Double Plays", "Outfield Assists"});

  auto& abbreviations = tables.PositionAbbreviations;
  // Grows the table only when it is too short, so "DH", "PH" and "PR" from BuildStatLabels
  // survive. If that function has not run yet, 10 to 12 are blank until it does.
  if (abbreviations.size() < 13) abbreviations.resize(13);
  abbreviations[0] = "?";
  for (int position = 1; position <= 9; ++position) {
    abbreviations[static_cast<std::size_t>(position)] = std::string(kPositionAbbreviations[position - 1]);
  }
}

}  // namespace bb
