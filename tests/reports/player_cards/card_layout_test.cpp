// The printed cards' draw lists with a fixed-width measure (every character 0.6 of
// the font's size wide, a line 1.2 of it high), so that places can be worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reports/player_cards/card_layout.h"

namespace bb {
namespace {

// Checks the cards' geometry, draw lists and statistics texts against places and strings worked
// out by hand. The measurer defined here replaces real font metrics, so a text's width depends on
// its length and point size alone. The layout tests take a sample player, change the fields that
// matter, call Draw for one card position and search the returned items by their exact text. The
// statistics tests skip drawing and compare the rows that the same players produce. Because the
// sample players are shared, changing one of their figures moves expectations in several tests.
class FixedWidthMeasurer : public TextMeasurer {
 public:
  double TextWidth(const PrintFont& f, const std::string& text) const override {
    // Places are in twips, 20 to a point, so 0.6 of the size is 12 twips per point: a 10-point
    // character is 120 wide, a 12-point one 144 and an 18-point one 216. These are the factors in
    // the expected places below.
    return static_cast<double>(text.size()) * f.points * 12;
  }
  double TextHeight(const PrintFont& f, const std::string&) const override { return f.points * 24; }
};

// Indexed by position number, with a blank entry 0 because positions start at 1. Both lists must
// keep the same order; entry 10 is the one expected for a player without fielding games.
const std::vector<std::string> kAbbreviations{"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
const std::vector<std::string> kNames{"",
                                      "Pitcher",
                                      "Catcher",
                                      "First Baseman",
                                      "Second Baseman",
                                      "Third Baseman",
                                      "Shortstop",
                                      "Left Fielder",
                                      "Center Fielder",
                                      "Right Fielder",
                                      "Designated Hitter"};

// The base batter for most tests. Only position 6 has games, which gives him a single-position
// line, yet both arm ratings are filled in, so a test can tell "did not play there" from "has no
// rating".
CardPlayer Shortstop() {
  CardPlayer c;
  c.firstName = "Lou";
  c.lastName = "Marsh";
  c.bats = 'R';
  c.throws = 'R';
  c.age = 27;
  c.durability = 75;
  c.baseRunning = 6;
  c.buntSacrifice = 95;
  c.hitAndRun = 4;
  c.power = {3, 5};
  c.outfieldArm = 2;
  c.catcherArm = 8;
  c.realGames[6] = 140;
  c.range[6] = 4;
  c.games = 150;
  c.atBats = 550;
  c.runs = 90;
  c.hits = 160;
  c.doubles = 30;
  c.triples = 5;
  c.homeRuns = 25;
  c.runsBattedIn = 100;
  c.stolenBases = 12;
  c.walks = 70;
  c.strikeouts = 110;
  // In these four-entry lists slot 0 is unused, 1 is against left-handers, 2 against right-handers
  // and 3 the total. The 1.100 slugging is there to exercise a rate above 1, which must keep its
  // leading digit.
  c.average = {"", " .250", " .300", " .291"};
  c.onBase = {"", " .320", " .380", " .360"};
  c.slugging = {"", " .400", "1.100", " .480"};
  c.runsCreated27 = {"", " 5.4", "12.3", " 6.0"};
  c.nickname = "'Lucky'";
  c.teamYear = 1985;
  c.teamCity = "Riverton";
  c.brandPixels = {318, 100};
  return c;
}

// Starts from the batter, so his hitting figures stay set; the pitcher flag is what switches the
// statistics to the pitching rows. The games are cleared first, otherwise position 6 with 140
// games would remain his main position.
CardPlayer Starter() {
  CardPlayer c = Shortstop();
  c.pitcher = true;
  c.realGames = {};
  c.realGames[1] = 33;
  c.range[1] = 5;
  c.gamesPitched = 33;
  c.gamesStarted = 32;
  c.completeGames = 6;
  c.innings = " 221.1";
  c.hitsAllowed = 198;
  c.homeRunsAllowed = 19;
  c.walksAllowed = 61;
  c.strikeoutsPitched = 170;
  c.wins = 16;
  c.losses = 9;
  c.saves = 0;
  // Three decimals on purpose: the printed figure must be rounded to 3.46, not cut to 3.45.
  c.earnedRunAverage = "3.456";
  c.opponentAverage = {"", " .240", " .250", " .246"};
  c.opponentOnBase = {"", " .300", " .310", " .306"};
  c.opponentSlugging = {"", " .380", " .400", " .392"};
  return c;
}

// Returns the first item whose whole text matches, so a text drawn twice needs TextAt instead. The
// pointer refers into the caller's vector and lasts only as long as that vector is neither changed
// nor destroyed. A null result also serves the tests that expect a text to be absent.
const CardDrawItem* FindText(const std::vector<CardDrawItem>& items, const std::string& text) {
  for (const CardDrawItem& i : items)
    if (i.kind == CardDrawItem::Kind::Text && i.text == text) return &i;
  return nullptr;
}

// Whether the text is drawn at that place (for texts drawn more than once).
bool TextAt(const std::vector<CardDrawItem>& items, const std::string& text, double x, double y) {
  for (const CardDrawItem& i : items)
    if (i.text == text && std::abs(i.x - x) < 0.01 && std::abs(i.y - y) < 0.01) return true;
  return false;
}

// Keeps the draw order, which the tests rely on when they index the result. The pointers refer
// into items, so that vector must outlive them.
std::vector<const CardDrawItem*> Pictures(const std::vector<CardDrawItem>& items) {
  std::vector<const CardDrawItem*> out;
  for (const CardDrawItem& i : items)
    if (i.kind == CardDrawItem::Kind::Picture) out.push_back(&i);
  return out;
}

// A macro so that a failure is reported at the calling line and the ASSERT leaves the test itself
// before a null pointer is read. It therefore works only in functions returning void. Code after
// it may use FindText on the same text without another null check.
#define EXPECT_AT(items, text, ex, ey)                              \
  do {                                                              \
    const CardDrawItem* found = FindText(items, text);              \
    ASSERT_NE(found, nullptr) << "no text '" << (text) << "'";      \
    EXPECT_NEAR(found->x, ex, 0.01) << (text);                      \
    EXPECT_NEAR(found->y, ey, 0.01) << (text);                      \
  } while (0)

// The end positions of the blank-separated words of a line.
std::vector<std::size_t> WordEnds(const std::string& line) {
  // Columns are right-aligned, so a heading and its figure must end at the same index even when
  // their lengths differ: "  G  AB" and "150 550" both give 2 and 6.
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i);
  return ends;
}

TEST(CardGeometry, LetterPagesGiveTheCardSizesAndPlacesOfBothStyles) {
  const CardGeometry large = CardGeometryOf(CardStyle::Large, 12240, 15840);
  EXPECT_NEAR(large.cardWidth, 5814, 1e-9);
  EXPECT_NEAR(large.cardHeight, 7920, 1e-9);
  const CardGeometry small = CardGeometryOf(CardStyle::Small, 15840, 12240);
  EXPECT_NEAR(small.cardWidth, 2880, 1e-9);
  EXPECT_NEAR(small.cardHeight, 5040, 1e-9);
  // Five cards of 2880 take 14400 of the 15840 width, leaving 720 on each side.
  EXPECT_NEAR(small.leftMargin, 720, 1e-9);
  EXPECT_NEAR(small.topMargin, 1030, 1e-9);
  // The card number k runs on through the whole print run and wraps at each page. With four large
  // cards to a page, card 99 has (99 - 1) % 4 = 2 and takes the third place, bottom left; small
  // card 11 starts a new page at the first place.
  struct Case {
    CardStyle style;
    int k;
    double x, y;
  } cases[] = {
      {CardStyle::Large, 1, 1, 1},          {CardStyle::Large, 2, 5964, 1},
      {CardStyle::Large, 3, 1, 7921},       {CardStyle::Large, 4, 5964, 7921},
      {CardStyle::Large, 5, 1, 1},          {CardStyle::Large, 99, 1, 7921},
      {CardStyle::Large, 100, 5964, 7921},  {CardStyle::Small, 1, 721, 1031},
      {CardStyle::Small, 5, 721 + 4 * 2880, 1031}, {CardStyle::Small, 6, 721, 6071},
      {CardStyle::Small, 10, 721 + 4 * 2880, 6071}, {CardStyle::Small, 11, 721, 1031},
  };
  for (const Case& c : cases) {
    const CardOrigin o = CardOriginOf(c.style == CardStyle::Large ? large : small, c.k);
    EXPECT_NEAR(o.x, c.x, 1e-9) << c.k;
    EXPECT_NEAR(o.y, c.y, 1e-9) << c.k;
  }
  EXPECT_EQ(CardsPerPage(CardStyle::Large), 4);
  EXPECT_EQ(CardsPerPage(CardStyle::Small), 10);
  EXPECT_EQ(CardOrientation(CardStyle::Large), PrintOrientation::Portrait);
  EXPECT_EQ(CardOrientation(CardStyle::Small), PrintOrientation::Landscape);
}

TEST(CardLayout, LargeCardPlacesEveryItemByTheTextRules) {
  FixedWidthMeasurer m;
  const CardLayout layout(m, kAbbreviations, kNames);
  const CardGeometry g = CardGeometryOf(CardStyle::Large, 12240, 15840);
  CardPlayer c = Shortstop();
  c.photo = PrintPicture{"/photos/marsh.jpg", {}};
  c.photoPixels = {100, 200};  // 3000 twips high: cut to 1890/3001 of it, then 1.5 times
  const auto items = layout.Draw(g, 4, c);  // bottom right: x0 5964, y0 7921
  const double x0 = 5964, y0 = 7921, W = 5814, H = 7920;
  EXPECT_AT(items, "Lou Marsh", x0, y0);
  // The abbreviation ends 600 twips short of the card's right edge: two 18-point characters are
  // 432 wide, so it starts at 5964 + 5814 - 600 - 432 = 10746.
  EXPECT_AT(items, "SS", x0 + W - 600 - 2 * 18 * 12, y0);
  // 5814 / 96 - 5 is 55.56, which rounds to 56 underscores.
  const std::string rule(static_cast<std::size_t>(std::lround(W / 96 - 5)), '_');
  EXPECT_EQ(rule.size(), 56u);
  EXPECT_AT(items, rule, x0, y0 + 290);
  const CardDrawItem* name = FindText(items, "Lou Marsh");
  EXPECT_EQ(name->font, (PrintFont{PrintFace::Sans, 18, true, true}));
  // The biography column: bold labels staying on the line, values after them.
  const double bioY = y0 + 0.1 * H - 250;
  EXPECT_AT(items, "Bats ", x0 + W - 1700, bioY);
  // He both bats and throws "R", and the search stops at the first match, so this also depends on
  // the batting line being drawn before the throwing line. The offset is the five characters of
  // "Bats ", trailing blank included.
  EXPECT_AT(items, "R", x0 + W - 1700 + 5 * 120, bioY);
  EXPECT_AT(items, "Throws ", x0 + W - 1700, bioY + 240);
  EXPECT_AT(items, "Age ", x0 + W - 1700, bioY + 480);
  EXPECT_AT(items, "27", x0 + W - 1700 + 4 * 120, bioY + 480);
  EXPECT_TRUE(FindText(items, "Bats ")->font.bold);
  EXPECT_FALSE(FindText(items, "27")->font.bold);
  EXPECT_EQ(FindText(items, "27")->font.face, PrintFace::Mono);
  // The ratings column, numbers with a sign place and a trailing blank; the bunt
  // rating less 100; no outfield or catcher arm for a shortstop.
  const double rx = x0 + 0.35 * W;
  EXPECT_AT(items, "Durability", rx, bioY);
  EXPECT_AT(items, " 75 ", rx + 10 * 120, bioY);
  EXPECT_AT(items, "Bunt", rx, bioY + 2 * 240);
  EXPECT_AT(items, "-5 ", rx + 4 * 120, bioY + 2 * 240);
  EXPECT_AT(items, "Power vs Righty", rx, bioY + 5 * 240);
  // Both ratings are non-zero in the sample player, so it is the lack of games at those positions
  // that hides these lines.
  EXPECT_EQ(FindText(items, "Outfield Arm"), nullptr);
  EXPECT_EQ(FindText(items, "Catcher Arm"), nullptr);
  EXPECT_AT(items, "'Lucky'", rx, y0 + 0.37 * H);
  // The statistics block from 0.48 H, one line apart; the empty line is kept.
  const double sy = y0 + 0.48 * H;
  EXPECT_AT(items, "  G  AB   R   H 2B 3B HR RBI  SB  BB   K   AVG", x0, sy);
  EXPECT_AT(items, "150 550  90 160 30  5 25 100  12  70 110  .291", x0, sy + 240);
  // The offset is the row's index in LargeStatRows times the 240-twip line height; the blank row 2
  // uses up a line, which puts this heading at 3.
  EXPECT_AT(items, "            Avg  Slug    Ob   Ops  Rc27", x0, sy + 3 * 240);
  EXPECT_AT(items, "      vsR ", x0, sy + 5 * 240);
  EXPECT_AT(items, "      Tot ", x0, sy + 6 * 240);
  // The position line centred less a twip, the team line centred, the rules between.
  EXPECT_AT(items, "Shortstop(4)", x0 + W / 2 - 12 * 144 / 2.0 - 1, y0 + H - 2250);
  EXPECT_AT(items, "1985 Riverton", x0 + W / 2 - 13 * 216 / 2.0, y0 + H - 1725);
  // FindText would see only the topmost rule, so the three are counted here and the lower two
  // checked by place.
  int rules = 0;
  for (const CardDrawItem& i : items)
    if (i.text == rule) {
      ++rules;
      EXPECT_NEAR(i.x, x0, 0.01);
    }
  EXPECT_EQ(rules, 3);
  EXPECT_TRUE(TextAt(items, rule, x0, y0 + H - 2000));
  EXPECT_TRUE(TextAt(items, rule, x0, y0 + H - 1400));
  // Pictures: the baseball 1.5 times its size at y0 + 255 + h18, the photo cut down
  // then 1.5 times at y0 + 75 + h18, the mark at half size at the foot.
  const auto pictures = Pictures(items);
  ASSERT_EQ(pictures.size(), 3u);
  const double h18 = 18 * 24;
  EXPECT_EQ(pictures[0]->picture.named, kCardBaseballPicture);
  EXPECT_NEAR(pictures[0]->y, y0 + 255 + h18, 0.01);
  // A pixel counts as 15 twips, so the 83 by 86 picture is 1245 by 1290 and becomes 1867.5 by 1935
  // after enlarging.
  EXPECT_NEAR(pictures[0]->width, 83 * 15 * 1.5, 0.01);
  EXPECT_NEAR(pictures[0]->height, 86 * 15 * 1.5, 0.01);
  EXPECT_EQ(pictures[1]->picture.file, "/photos/marsh.jpg");
  EXPECT_NEAR(pictures[1]->y, y0 + 75 + h18, 0.01);
  // Both sides shrink by the same factor, which keeps the photo's proportions: 1500 by 3000 twips
  // becomes about 1417 by 2834.
  EXPECT_NEAR(pictures[1]->height, 3000 * 1890 / 3001.0 * 1.5, 0.01);
  EXPECT_NEAR(pictures[1]->width, 1500 * 1890 / 3001.0 * 1.5, 0.01);
  EXPECT_EQ(pictures[2]->picture.named, kCardBrandPicture);
  // The mark is drawn 2385 wide, half of 318 * 15; centring takes off half of that again, hence
  // the division by 4.
  EXPECT_NEAR(pictures[2]->x, x0 + W / 2 - 318 * 15 / 4.0, 0.01);
  EXPECT_NEAR(pictures[2]->y, y0 + H - 1500 / 2.0 - 475, 0.01);
  EXPECT_NEAR(pictures[2]->width, 318 * 15 / 2.0, 0.01);
}

TEST(CardLayout, SmallCardPlacesItsColumnsAndListsAndDropsTheAgeLine) {
  FixedWidthMeasurer m;
  const CardLayout layout(m, kAbbreviations, kNames);
  const CardGeometry g = CardGeometryOf(CardStyle::Small, 15840, 12240);
  CardPlayer c = Shortstop();
  // Card 7 is the second card of the second row: one card width right of the margin and one card
  // height down.
  const double x0 = 721 + 2880, y0 = 6071, W = 2880, H = 5040;
  auto items = layout.Draw(g, 7, c);
  EXPECT_AT(items, "Lou Marsh", x0, y0);
  EXPECT_EQ(FindText(items, "Lou Marsh")->font.points, 12);
  // The length is written out because the large card's formula would give 25 for this width.
  const std::string rule27(27, '_');
  EXPECT_AT(items, rule27, x0, y0 + 85);
  EXPECT_TRUE(FindText(items, rule27)->font.bold);
  const double cx = x0 + 0.49 * W, cy = y0 + 75 + 240;
  EXPECT_AT(items, "Bats ", cx, cy);
  EXPECT_AT(items, "Age ", cx, cy + 480);
  EXPECT_AT(items, "Durab", cx, cy + 720);
  EXPECT_AT(items, "H&R", cx, cy + 1440);
  EXPECT_AT(items, "Pow vR", cx, cy + 1920);
  EXPECT_EQ(FindText(items, "Durability"), nullptr);
  EXPECT_EQ(FindText(items, "'Lucky'"), nullptr);  // no nickname on small cards
  const double ly = y0 + 0.48 * H;
  EXPECT_AT(items, "  G ", x0, ly);
  EXPECT_AT(items, "150", x0 + 4 * 120, ly);
  EXPECT_AT(items, " SB ", x0, ly + 7 * 240);
  EXPECT_AT(items, " Avg ", x0 + 0.45 * W, ly);
  EXPECT_AT(items, "Rc27 ", x0 + 0.45 * W, ly + 6 * 240);
  EXPECT_AT(items, "Shortstop(4)", x0 + W / 2 - 12 * 144 / 2.0 - 1, y0 + H - 800);
  EXPECT_AT(items, "1985 Riverton", x0 + W / 2 - 13 * 144 / 2.0, y0 + H - 475);
  // The same rule is also drawn under the name, and FindText would return that one.
  EXPECT_TRUE(TextAt(items, rule27, x0, y0 + H - 650));
  const auto pictures = Pictures(items);
  ASSERT_EQ(pictures.size(), 1u);  // no photo, no mark
  EXPECT_NEAR(pictures[0]->y, y0 + 325, 0.01);
  EXPECT_NEAR(pictures[0]->width, 83 * 15, 0.01);
  // Age 0: no age line, the ratings one line higher.
  c.age = 0;
  // Replacing the items leaves the pointers in pictures dangling, so they must not be used from
  // here on.
  items = layout.Draw(g, 7, c);
  EXPECT_EQ(FindText(items, "Age "), nullptr);
  EXPECT_AT(items, "Durab", cx, cy + 480);
}

TEST(CardLayout, PositionLineForEachKindOfFielder) {
  FixedWidthMeasurer m;
  const CardLayout layout(m, kAbbreviations, kNames);
  // One position gives the full name; several give abbreviations in position order, spaced more
  // tightly on small cards. The primary position is the one with most games, the lower number on a
  // tie, and 10 without any. In these cases the arm rating appears only when catcher is primary,
  // inside the last parentheses: 80 games at catcher and 20 at first give "1B (3 Arm-7)", but 10
  // and 100 give a plain "1B (3)".
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> played;  // position, games, range
    const char* large;
    const char* small;
    int primary;
  } cases[] = {
      {"one position", {{6, 140, 4}}, "Shortstop(4)", "Shortstop(4)", 6},
      {"a tie goes to the lower", {{4, 50, 3}, {6, 50, 4}}, "2B (3)   SS (4)", "2B(3) SS(4)", 4},
      {"no fielding games", {}, "", "", 10},
      {"catcher who also played first", {{2, 80, 2}, {3, 20, 3}}, "C (2)   1B (3 Arm-7)", "C(2) 1B(3 Arm-7)", 2},
      {"only a catcher", {{2, 100, 2}}, "Catcher(2 Arm-7)", "Catcher(2 Arm-7)", 2},
      {"first baseman who caught", {{2, 10, 2}, {3, 100, 3}}, "C (2)   1B (3)", "C(2) 1B(3)", 3},
      {"pitcher", {{1, 30, 5}}, "Pitcher(5)", "Pitcher(5)", 1},
      {"outfielder", {{7, 10, 1}, {8, 20, 2}, {9, 5, 3}}, "LF (1)   CF (2)   RF (3)", "LF(1) CF(2) RF(3)", 8},
  };
  for (const Case& k : cases) {
    CardPlayer c = Shortstop();
    // Without this reset the sample player's 140 games at shortstop would show up in each case.
    c.realGames = {};
    c.range = {};
    c.catcherArm = 7;
    for (const auto& p : k.played) {
      c.realGames[static_cast<std::size_t>(p[0])] = p[1];
      c.range[static_cast<std::size_t>(p[0])] = p[2];
    }
    EXPECT_EQ(layout.PositionLine(CardStyle::Large, c), k.large) << k.what;
    EXPECT_EQ(layout.PositionLine(CardStyle::Small, c), k.small) << k.what;
    EXPECT_EQ(CardPrimaryPosition(c), k.primary) << k.what;
    const auto items = layout.Draw(CardGeometryOf(CardStyle::Large, 12240, 15840), 1, c);
    // The match is on the whole text, so this finds the abbreviation drawn by itself and not the
    // one inside the position line.
    EXPECT_NE(FindText(items, kAbbreviations[static_cast<std::size_t>(k.primary)]), nullptr) << k.what;
  }
}

TEST(CardLayout, ArmRatingsShowOnlyForPlayersWhoPlayedThere) {
  FixedWidthMeasurer m;
  const CardLayout layout(m, kAbbreviations, kNames);
  const CardGeometry g = CardGeometryOf(CardStyle::Large, 12240, 15840);
  CardPlayer c = Shortstop();
  // Three games at catcher and one in right field are enough to bring the arm lines in, although
  // shortstop stays his main position.
  c.realGames[2] = 3;
  c.realGames[9] = 1;
  const auto items = layout.Draw(g, 1, c);
  const double y = 1 + 0.1 * 7920 - 250;
  EXPECT_AT(items, "Outfield Arm", 1 + 0.35 * 5814, y + 6 * 240);
  EXPECT_AT(items, " 2 ", 1 + 0.35 * 5814 + 12 * 120, y + 6 * 240);
  EXPECT_AT(items, "Catcher Arm", 1 + 0.35 * 5814, y + 7 * 240);
}

TEST(CardStatistics, LargeBlocksLineUpUnderTheirHeaders) {
  const auto batter = LargeStatRows(Shortstop());
  ASSERT_EQ(batter.size(), 7u);
  EXPECT_EQ(batter[1].values, "150 550  90 160 30  5 25 100  12  70 110  .291");
  EXPECT_EQ(WordEnds(batter[1].values), WordEnds(batter[0].label));
  EXPECT_EQ(batter[2].label + batter[2].values, "");
  // Rates read back and rewritten: no digit before the point below 1, slugging past 1
  // kept, on-base plus slugging summed, runs created with one decimal.
  EXPECT_EQ(batter[4].label + batter[4].values, "      vsL  .250  .400  .320  .720   5.4");
  EXPECT_EQ(batter[5].label + batter[5].values, "      vsR  .300 1.100  .380 1.480  12.3");
  // The row label is ten characters long, so it replaces the heading's first ten blanks; both
  // lines then hold the same number of words and their ends can be compared. The pitcher's label
  // is twelve long, hence substr(12) below.
  EXPECT_EQ(WordEnds(batter[6].label + batter[6].values), WordEnds("      Tot " + batter[3].label.substr(10)));
  const auto pitcher = LargeStatRows(Starter());
  ASSERT_EQ(pitcher.size(), 7u);
  EXPECT_EQ(pitcher[0].label, "  G GS CG    IP   H HR  BB   K  W  L SV   ERA");
  EXPECT_EQ(pitcher[1].values, " 33 32  6 221.1 198 19  61 170 16  9  0  3.46");
  EXPECT_EQ(WordEnds(pitcher[1].values), WordEnds(pitcher[0].label));
  EXPECT_EQ(pitcher[4].label + pitcher[4].values, "        vsL  .240  .380  .300  .680");
  EXPECT_EQ(WordEnds(pitcher[6].label + pitcher[6].values), WordEnds("        Tot " + pitcher[3].label.substr(12)));
}

// A player without any figures must still fill each column at its full width, and an earned run
// average of "0" must gain its two decimals.
TEST(CardStatistics, ZeroFiguresPrintAsZerosInTheirFormats) {
  CardPlayer c;
  c.average = c.onBase = c.slugging = {"", " .000", " .000", " .000"};
  c.runsCreated27 = {"", " 0.0", " 0.0", " 0.0"};
  const auto rows = LargeStatRows(c);
  EXPECT_EQ(rows[1].values, "  0   0   0   0  0  0  0   0   0   0   0  .000");
  EXPECT_EQ(rows[6].values, " .000  .000  .000  .000   0.0");
  c.pitcher = true;
  c.earnedRunAverage = "0";
  c.innings = " 0.0";
  c.opponentAverage = c.opponentOnBase = c.opponentSlugging = {"", " .000", " .000", " .000"};
  EXPECT_EQ(LargeStatRows(c)[1].values, "  0  0  0   0.0   0  0   0   0  0  0  0  0.00");
  EXPECT_EQ(SmallStatLists(c).right[0].values, " 0.00");
}

TEST(CardStatistics, SmallListsLabelEachValue) {
  const CardStatLists b = SmallStatLists(Shortstop());
  ASSERT_EQ(b.left.size(), 8u);
  ASSERT_EQ(b.right.size(), 7u);
  EXPECT_EQ(b.left[1].label + b.left[1].values, " AB 550");
  EXPECT_EQ(b.left[7].label + b.left[7].values, " SB  12");
  EXPECT_EQ(b.right[0].label + b.right[0].values, " Avg  .291");
  EXPECT_EQ(b.right[1].label + b.right[1].values, " vsL  .250");
  // Summed from the total slots, .360 + .480, not from either split.
  EXPECT_EQ(b.right[5].label + b.right[5].values, " Ops  .840");
  EXPECT_EQ(b.right[6].label + b.right[6].values, "Rc27   6.0");
  const CardStatLists p = SmallStatLists(Starter());
  ASSERT_EQ(p.left.size(), 7u);
  EXPECT_EQ(p.left[2].label + p.left[2].values, "IP  221.1");
  EXPECT_EQ(p.left[6].label + p.left[6].values, " K   170");
  EXPECT_EQ(p.right[0].label + p.right[0].values, " ERA  3.46");
  EXPECT_EQ(p.right[3].label + p.right[3].values, "  Sv     0");
  EXPECT_EQ(p.right[6].label + p.right[6].values, " vsR  .250");
}

TEST(CardStatistics, TextHelpers) {
  EXPECT_EQ(RightAligned("7", 3), "  7");
  // A text too long for its field loses its leading characters, so the columns after it stay in
  // place but a number loses its highest digits.
  EXPECT_EQ(RightAligned("12345", 3), "345");
  // The first place is kept for the sign and a blank follows the digits; there is no padding to a
  // fixed width, so -12 takes four characters where 0 takes three.
  EXPECT_EQ(RatingAsNumber(0), " 0 ");
  EXPECT_EQ(RatingAsNumber(-12), "-12 ");
}

}  // namespace
}  // namespace bb
