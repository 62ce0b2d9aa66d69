/*
 * Turns one player's data into a list of text and picture items for a printed card, in a large or
 * a small style. CardLayout::Draw takes the card's corner from CardOriginOf, then moves a CardPen
 * over the card, and the pen appends each item to the list Draw returns. The statistics are first
 * built as label and value rows by LargeStatRows or SmallStatLists, and then written by
 * DrawStatRows or DrawColumn. The pen's font and position are shared by all the drawing helpers,
 * so a font has to be set before anything is measured or written in it. CardGeometryOf must come
 * first, with the same style for every card of a run.
 */
#include "reports/player_cards/card_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

constexpr PrintFont kLargeTitleFont{PrintFace::Sans, 18, true, true};
constexpr PrintFont kSmallTitleFont{PrintFace::Sans, 12, true, true};
constexpr PrintFont kRuleFont{PrintFace::Sans, 8, false, false};
constexpr PrintFont kSmallNameRuleFont{PrintFace::Sans, 8, true, true};
constexpr PrintFont kNicknameFont{PrintFace::Sans, 14, true, true};
constexpr PrintFont kPositionLineFont{PrintFace::Sans, 12, true, true};
constexpr PrintFont kColumnFont{PrintFace::Mono, 10, false, true};

PrintFont Bold(PrintFont f) {
  f.bold = true;
  return f;
}

// The printer's pen: where the next text goes and the font in force.
class CardPen {
 public:
  // Keeps references to the measurer and to the caller's list, so both must outlive the pen. The
  // list is only appended to, which makes the order of calls the order of the items.
  CardPen(const TextMeasurer& m, std::vector<CardDrawItem>& out) : m_(m), out_(out) {}
  void Font(const PrintFont& f) { font_ = f; }
  const PrintFont& Font() const { return font_; }
  void At(double x, double y) {
    x_ = x;
    y_ = y;
  }
  void X(double x) { x_ = x; }
  double Width(const std::string& text) const { return m_.TextWidth(font_, text); }
  double Height(const std::string& text) const { return m_.TextHeight(font_, text); }
  void Stay(const std::string& text) {
    Put(text);
    x_ += Width(text);
  }
  // The height is taken in the font in force now, so the last text of a line decides how far down
  // the next one starts. The pen goes back to 0, the page's edge and not the card's, so callers
  // must set X again before the next line.
  void End(const std::string& text) {
    Put(text);
    y_ += Height(text);
    x_ = 0;
  }
  // A labelled entry of a column: the label in bold staying on the line, the value
  // in regular weight ending it.
  void Entry(const std::string& label, const std::string& value) {
    // The regular font is derived from whatever the pen holds, so it makes no difference whether
    // the caller left it bold. The pen is left in the regular font afterwards.
    PrintFont regular = font_;
    regular.bold = false;
    font_ = Bold(regular);
    Stay(label);
    font_ = regular;
    End(value);
  }
  // Takes its own rectangle and leaves the pen's position and font as they were.
  void Picture(const PrintPicture& picture, double x, double y, double w, double h) {
    CardDrawItem item;
    item.kind = CardDrawItem::Kind::Picture;
    item.picture = picture;
    item.x = x;
    item.y = y;
    item.width = w;
    item.height = h;
    out_.push_back(std::move(item));
  }

 private:
  void Put(const std::string& text) {
    if (text.empty()) return;  // an empty line only moves the pen
    CardDrawItem item;
    item.font = font_;
    item.x = x_;
    item.y = y_;
    item.text = text;
    out_.push_back(std::move(item));
  }
  const TextMeasurer& m_;
  std::vector<CardDrawItem>& out_;
  PrintFont font_;
  double x_ = 0, y_ = 0;
};

std::string Digits(int v) { return std::to_string(v); }
// The rates arrive as text, so they are parsed and written again with three decimals.
std::string Rate3(const std::string& text) { return FormatNumber(ParseStatText(text), "#.000"); }
// Adds the numbers read back from two texts, so any rounding already in them carries into the sum.
// On-base .350 and slugging .450 add up to .800.
std::string SumRate3(const std::string& a, const std::string& b) {
  return FormatNumber(ParseStatText(a) + ParseStatText(b), "#.000");
}
std::string Runs27(const std::string& text) { return FormatNumber(ParseStatText(text), "##0.0"); }
std::string Era(const std::string& text) { return FormatNumber(ParseStatText(text), "##0.00"); }

// A rule of underscores W / width("_") - less long, in the pen's font; ends its line.
std::string DrawRule(CardPen& pen, const PrintFont& font, double x, double y, double cardWidth, int less) {
  // The underscore is measured in the rule's own font, so this font must be set first.
  pen.Font(font);
  const double underscore = pen.Width("_");
  // With a card 5000 wide, an underscore of 100 and less = 5, the rule has 50 - 5 = 45 characters.
  // A zero width would divide by zero, so it gives an empty rule instead.
  const long count = underscore > 0 ? std::lround(cardWidth / underscore - less) : 0;
  // A card narrower than the characters taken off would give a negative count, which would become
  // a huge size once converted; it is held at 0.
  std::string rule(static_cast<std::size_t>(std::max(0L, count)), '_');
  pen.At(x, y);
  pen.End(rule);
  return rule;
}

// The statistics rows in the pen's column font, each starting at x: header rows
// bold, values regular.
void DrawStatRows(CardPen& pen, double x, const std::vector<CardStatRow>& rows) {
  // The caller sets the pen's height on the page beforehand; only x is given here, and it is set
  // again for each row because ending a line sends the pen to 0.
  PrintFont regular = pen.Font();
  regular.bold = false;
  for (const CardStatRow& row : rows) {
    pen.X(x);
    // A label alone is a header. A row with both parts empty fails this test and goes to the next
    // branch, where it draws nothing but still moves the pen down a line.
    if (row.values.empty() && !row.label.empty()) {
      pen.Font(Bold(regular));
      pen.End(row.label);
    } else if (row.label.empty()) {
      pen.Font(regular);
      pen.End(row.values);
    } else {
      pen.Font(regular);
      pen.Entry(row.label, row.values);
    }
    pen.Font(regular);
  }
}

// A column: each entry at the column's x, the first at y.
void DrawColumn(CardPen& pen, double x, double y, const std::vector<CardStatRow>& entries) {
  pen.At(x, y);
  for (const CardStatRow& e : entries) {
    pen.X(x);
    pen.Entry(e.label, e.values);
  }
}

// The photo's natural size in twips, cut down to 1890 high.
void ReducedPhoto(const PixelSize& pixels, double& w, double& h) {
  // The size is worked out before the style's scale is applied, so the 1890 limit holds for the
  // unscaled photo; at scale 1.5 it may print up to about 2835 high.
  w = pixels.width * static_cast<double>(kPictureTwipsPerPixel);
  h = pixels.height * static_cast<double>(kPictureTwipsPerPixel);
  if (h > 1890) {
    // Width and height shrink by the same factor, which keeps the proportions. The + 1 leaves the
    // result just under the limit: a height of 3779 gives 1890 / 3780 = 0.5 and so 1889.5.
    const double f = 1890 / (h + 1);
    w *= f;
    h *= f;
  }
}

void DrawPhoto(CardPen& pen, const CardPlayer& player, double x, double y, double scale) {
  if (!player.photo) return;
  double w = 0, h = 0;
  ReducedPhoto(player.photoPixels, w, h);
  pen.Picture(*player.photo, x, y, w * scale, h * scale);
}

void DrawBaseball(CardPen& pen, double x, double y, double scale) {
  pen.Picture(PrintPicture{{}, kCardBaseballPicture}, x, y, kCardBaseballPixels.width * kPictureTwipsPerPixel * scale,
              kCardBaseballPixels.height * kPictureTwipsPerPixel * scale);
}

void DrawCentred(CardPen& pen, const PrintFont& font, double x0, double w, double y, const std::string& text,
                 double shift) {
  // Set before the width is measured, or the text would be centred by another font's width. With
  // x0 = 1, w = 5000, a text 1000 wide and a shift of 1, it starts at 2000. A text wider than the
  // card starts to the left of it.
  pen.Font(font);
  pen.At(x0 + w / 2 - pen.Width(text) / 2 - shift, y);
  pen.End(text);
}

std::string TeamLine(const CardPlayer& player) { return Digits(player.teamYear) + " " + player.teamCity; }

std::vector<CardStatRow> Biography(const CardPlayer& player) {
  std::vector<CardStatRow> rows{{"Bats ", std::string(1, player.bats)}, {"Throws ", std::string(1, player.throws)}};
  // An age of 0 counts as not known and gets no row, so whatever follows in the same column moves
  // up a line.
  if (player.age != 0) rows.push_back({"Age ", Digits(player.age)});
  return rows;
}

}  // namespace

// These counts must agree with the 4 and 10 places after which CardOriginOf starts again at the
// first corner.
int CardsPerPage(CardStyle style) { return style == CardStyle::Large ? 4 : 10; }

PrintOrientation CardOrientation(CardStyle style) {
  return style == CardStyle::Large ? PrintOrientation::Portrait : PrintOrientation::Landscape;
}

CardGeometry CardGeometryOf(CardStyle style, double pageWidth, double pageHeight) {
  CardGeometry g;
  g.style = style;
  g.pageWidth = pageWidth;
  g.pageHeight = pageHeight;
  if (style == CardStyle::Large) {
    // Two cards take 95 percent of the page's width; part of the rest is the gap of about 150 that
    // CardOriginOf puts between the columns.
    g.cardWidth = 0.95 * pageWidth / 2;
    g.cardHeight = pageHeight / 2;
  } else {
    // Five cards of 2/11 and a margin of 1/22 on each side fill the width exactly: a page 11000
    // wide has cards of 2000 and a left margin of 500. Down the page, two cards of 7/17 leave
    // 3/17, half of it above them less 50; a height of 17000 gives cards of 7000 and a top margin
    // of 1450.
    g.cardWidth = pageWidth * 2 / 11;
    g.cardHeight = pageHeight * 7 / 17;
    g.leftMargin = pageWidth / 22;
    g.topMargin = pageHeight * 3 / 34 - 50;
  }
  return g;
}

CardOrigin CardOriginOf(const CardGeometry& g, int k) {
  if (g.style == CardStyle::Large) {
    // Places run left to right, then down. Since k starts at 1, odd cards are on the left: card 3
    // is at the lower left, and card 6 has place 1, the upper right of the next page.
    const bool secondColumn = k % 2 == 0;
    const int place = (k - 1) % 4;
    const bool secondRow = place == 2 || place == 3;
    return {secondColumn ? 150 + g.cardWidth : 1, secondRow ? 1 + g.cardHeight : 1};
  }
  // Card 8 gets column 3 and row 2, and card 11 is back at column 1 and row 1.
  const int column = (k - 1) % 5 + 1;
  const int row = (k - 1) % 10 >= 5 ? 2 : 1;
  return {1 + g.leftMargin + (column - 1) * g.cardWidth, 1 + g.topMargin + (row - 1) * g.cardHeight};
}

int CardPrimaryPosition(const CardPlayer& player) {
  // Starting from 0 games with a strict comparison keeps the lower position on a tie and never
  // picks a position without games.
  int best = 10, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    if (player.realGames[static_cast<std::size_t>(pos)] > games) {
      games = player.realGames[static_cast<std::size_t>(pos)];
      best = pos;
    }
  }
  return best;
}

std::string RightAligned(const std::string& text, std::size_t n) {
  // A number too wide for its column loses its leading digits, so "1234" in 3 becomes "234"; the
  // columns after it stay in line.
  if (text.size() >= n) return text.substr(text.size() - n);
  return std::string(n - text.size(), ' ') + text;
}

// 5 becomes " 5 " and -5 becomes "-5 ", so the digits line up whatever the sign.
std::string RatingAsNumber(int value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }

// The field widths add up to the header's columns, counted in characters, so the rows line up only
// in a fixed-width font. Changing a width means changing the header text with it.
std::vector<CardStatRow> LargeStatRows(const CardPlayer& c) {
  auto R = [](int v, std::size_t n) { return RightAligned(std::to_string(v), n); };
  std::vector<CardStatRow> rows;
  if (!c.pitcher) {
    rows.push_back({"  G  AB   R   H 2B 3B HR RBI  SB  BB   K   AVG", ""});
    rows.push_back({"", R(c.games, 3) + R(c.atBats, 4) + R(c.runs, 4) + R(c.hits, 4) + R(c.doubles, 3) +
                            R(c.triples, 3) + R(c.homeRuns, 3) + R(c.runsBattedIn, 4) + R(c.stolenBases, 4) +
                            R(c.walks, 4) + R(c.strikeouts, 4) + RightAligned(c.average[3], 6)});
    rows.push_back({"", ""});
    rows.push_back({"            Avg  Slug    Ob   Ops  Rc27", ""});
    // The first label is a filler, because the splits are numbered from 1. Each label is 10
    // characters and the average 5, which ends it under the "Avg" of the header at column 15.
    const char* labels[] = {"", "      vsL ", "      vsR ", "      Tot "};
    for (std::size_t s = 1; s <= 3; ++s)
      rows.push_back({labels[s], RightAligned(Rate3(c.average[s]), 5) + RightAligned(Rate3(c.slugging[s]), 6) +
                                     RightAligned(Rate3(c.onBase[s]), 6) +
                                     RightAligned(SumRate3(c.onBase[s], c.slugging[s]), 6) +
                                     RightAligned(Runs27(c.runsCreated27[s]), 6)});
    return rows;
  }
  rows.push_back({"  G GS CG    IP   H HR  BB   K  W  L SV   ERA", ""});
  rows.push_back({"", R(c.gamesPitched, 3) + R(c.gamesStarted, 3) + R(c.completeGames, 3) +
                          RightAligned(c.innings, 6) + R(c.hitsAllowed, 4) + R(c.homeRunsAllowed, 3) +
                          R(c.walksAllowed, 4) + R(c.strikeoutsPitched, 4) + R(c.wins, 3) + R(c.losses, 3) +
                          R(c.saves, 3) + RightAligned(Era(c.earnedRunAverage), 6)});
  rows.push_back({"", ""});
  rows.push_back({"              Avg  Slug    Ob   Ops", ""});
  // These labels are 12 characters, two more than a batter's, and the header above them is
  // indented by two more to match.
  const char* labels[] = {"", "        vsL ", "        vsR ", "        Tot "};
  for (std::size_t s = 1; s <= 3; ++s)
    rows.push_back({labels[s], RightAligned(Rate3(c.opponentAverage[s]), 5) +
                                   RightAligned(Rate3(c.opponentSlugging[s]), 6) +
                                   RightAligned(Rate3(c.opponentOnBase[s]), 6) +
                                   RightAligned(SumRate3(c.opponentOnBase[s], c.opponentSlugging[s]), 6)});
  return rows;
}

CardStatLists SmallStatLists(const CardPlayer& c) {
  auto R = [](int v, std::size_t n) { return RightAligned(std::to_string(v), n); };
  CardStatLists l;
  if (!c.pitcher) {
    l.left = {{"  G ", R(c.games, 3)},    {" AB ", R(c.atBats, 3)},   {"  R ", R(c.runs, 3)},
              {"  H ", R(c.hits, 3)},     {" 2B ", R(c.doubles, 3)},  {" 3B ", R(c.triples, 3)},
              {" HR ", R(c.homeRuns, 3)}, {" SB ", R(c.stolenBases, 3)}};
    // The averages, on-base and slugging are shown as they were stored, while the sum and the runs
    // are formatted here.
    l.right = {{" Avg ", RightAligned(c.average[3], 5)},
               {" vsL ", RightAligned(c.average[1], 5)},
               {" vsR ", RightAligned(c.average[2], 5)},
               {"  Ob ", RightAligned(c.onBase[3], 5)},
               {"Slug ", RightAligned(c.slugging[3], 5)},
               {" Ops ", RightAligned(SumRate3(c.onBase[3], c.slugging[3]), 5)},
               {"Rc27 ", RightAligned(Runs27(c.runsCreated27[3]), 5)}};
    return l;
  }
  l.left = {{" G ", R(c.gamesPitched, 5)},    {"GS ", R(c.gamesStarted, 5)},   {"IP ", RightAligned(c.innings, 6)},
            {" H ", R(c.hitsAllowed, 5)},     {"HR ", R(c.homeRunsAllowed, 5)}, {"BB ", R(c.walksAllowed, 5)},
            {" K ", R(c.strikeoutsPitched, 5)}};
  l.right = {{" ERA ", RightAligned(Era(c.earnedRunAverage), 5)},
             {"   W ", R(c.wins, 5)},
             {"   L ", R(c.losses, 5)},
             {"  Sv ", R(c.saves, 5)},
             {" Avg ", RightAligned(c.opponentAverage[3], 5)},
             {" vsL ", RightAligned(c.opponentAverage[1], 5)},
             {" vsR ", RightAligned(c.opponentAverage[2], 5)}};
  return l;
}

// All three arguments are kept as references, so the measurer and both tables must live as long as
// the layout; a temporary table would leave it dangling.
CardLayout::CardLayout(const TextMeasurer& measurer, const std::vector<std::string>& abbreviations,
                       const std::vector<std::string>& names)
    : measure_(measurer), abbreviations_(abbreviations), names_(names) {}

std::string CardLayout::PositionLine(CardStyle style, const CardPlayer& c) const {
  std::string line;
  int played = 0, only = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    if (c.realGames[static_cast<std::size_t>(pos)] <= 0) continue;
    ++played;
    only = pos;
    const std::string rating = Digits(c.range[static_cast<std::size_t>(pos)]);
    if (style == CardStyle::Large) line += "   " + TableText(abbreviations_, pos) + " (" + rating + ")";
    else line += " " + TableText(abbreviations_, pos) + "(" + rating + ")";
  }
  // With a single position there is room for its full name, so the abbreviated entry built in the
  // loop is thrown away.
  if (played == 1) line = TableText(names_, only) + "(" + Digits(c.range[static_cast<std::size_t>(only)]) + ")";
  // Drops the closing parenthesis, adds the arm and closes it again, so each form of the line has
  // to end in ")". A line ending in "(8)" with an arm of 3 then ends in "(8 Arm-3)".
  if (CardPrimaryPosition(c) == 2 && !line.empty()) line = line.substr(0, line.size() - 1) + " Arm-" + Digits(c.catcherArm) + ")";
  // The entries begin with blanks as separators; they are trimmed here so that they don't push the
  // centred line to the right. A player without real games gets an empty line.
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::vector<CardDrawItem> CardLayout::Draw(const CardGeometry& g, int k, const CardPlayer& c) const {
  std::vector<CardDrawItem> out;
  CardPen pen(measure_, out);
  const CardOrigin o = CardOriginOf(g, k);
  const double x0 = o.x, y0 = o.y, W = g.cardWidth, H = g.cardHeight;
  const std::string name = c.firstName + " " + c.lastName;
  const std::string positionLine = PositionLine(g.style, c);
  if (g.style == CardStyle::Large) {
    pen.Font(kLargeTitleFont);
    pen.At(x0, y0);
    pen.Stay(name);
    const std::string primary = TableText(abbreviations_, CardPrimaryPosition(c));
    // Set back by its own width, so the abbreviation ends 600 twips short of the card's right edge
    // however long it is.
    pen.At(x0 + W - 600 - pen.Width(primary), y0);
    pen.End(primary);
    const std::string rule = DrawRule(pen, kRuleFont, x0, y0 + 290, W, 5);
    pen.Font(kLargeTitleFont);
    // The rule was drawn in the small rule font but is measured here in the title font; this
    // height places both pictures below the title.
    const double h18 = pen.Height(rule);
    // The baseball goes into the list before the photo, so a printer working in order puts the
    // photo over it, and the ball shows where there is no photo.
    DrawBaseball(pen, x0, y0 + 255 + h18, 1.5);
    DrawPhoto(pen, c, x0, y0 + 75 + h18, 1.5);
    pen.Font(kColumnFont);
    DrawColumn(pen, x0 + W - 1700, y0 + 0.1 * H - 250, Biography(c));
    // Bunting is shown less 100, so a stored 112 prints as " 12 " and a stored 95 as "-5 ".
    std::vector<CardStatRow> ratings{{"Durability", RatingAsNumber(c.durability)},
                                     {"Run", RatingAsNumber(c.baseRunning)},
                                     {"Bunt", RatingAsNumber(c.buntSacrifice - 100)},
                                     {"Hit & Run", RatingAsNumber(c.hitAndRun)},
                                     {"Power vs Lefty", RatingAsNumber(c.power[0])},
                                     {"Power vs Righty", RatingAsNumber(c.power[1])}};
    // The arm ratings appear only for a player with real games at those positions. For the
    // catcher's arm one game is enough, while PositionLine asks for catcher to be the primary
    // position.
    if (c.realGames[7] + c.realGames[8] + c.realGames[9] > 0)
      ratings.push_back({"Outfield Arm", RatingAsNumber(c.outfieldArm)});
    if (c.realGames[2] > 0) ratings.push_back({"Catcher Arm", RatingAsNumber(c.catcherArm)});
    pen.Font(kColumnFont);
    DrawColumn(pen, x0 + 0.35 * W, y0 + 0.1 * H - 250, ratings);
    pen.Font(kNicknameFont);
    pen.At(x0 + 0.35 * W, y0 + 0.37 * H);
    pen.End(c.nickname);
    pen.Font(kColumnFont);
    pen.At(x0, y0 + 0.48 * H);
    DrawStatRows(pen, x0, LargeStatRows(c));
    DrawCentred(pen, kPositionLineFont, x0, W, y0 + H - 2250, positionLine, 1);
    DrawRule(pen, kRuleFont, x0, y0 + H - 2000, W, 5);
    DrawCentred(pen, kLargeTitleFont, x0, W, y0 + H - 1725, TeamLine(c), 0);
    DrawRule(pen, kRuleFont, x0, y0 + H - 1400, W, 5);
    const double w = c.brandPixels.width * static_cast<double>(kPictureTwipsPerPixel);
    const double h = c.brandPixels.height * static_cast<double>(kPictureTwipsPerPixel);
    // Printed at half its natural size, which is why a quarter of the width centres it; its lower
    // edge lies 475 above the card's foot. A picture of unknown size, 0 by 0, is left out.
    if (w > 0 && h > 0) pen.Picture(PrintPicture{{}, kCardBrandPicture}, x0 + W / 2 - w / 4, y0 + H - h / 2 - 475, w / 2, h / 2);
    return out;
  }
  pen.Font(kSmallTitleFont);
  pen.At(x0, y0);
  pen.End(name);
  DrawRule(pen, kSmallNameRuleFont, x0, y0 + 85, W, 3);
  DrawBaseball(pen, x0, y0 + 325, 1);
  DrawPhoto(pen, c, x0, y0 + 325, 1);
  pen.Font(kColumnFont);
  // Biography and ratings form one column here, so a missing age moves the ratings up a line. The
  // arm ratings are not in it; a catcher's arm can still show in the position line.
  std::vector<CardStatRow> column = Biography(c);
  for (CardStatRow r : std::vector<CardStatRow>{{"Durab", RatingAsNumber(c.durability)},
                                                {"Run", RatingAsNumber(c.baseRunning)},
                                                {"Bunt", RatingAsNumber(c.buntSacrifice - 100)},
                                                {"H&R", RatingAsNumber(c.hitAndRun)},
                                                {"Pow vL", RatingAsNumber(c.power[0])},
                                                {"Pow vR", RatingAsNumber(c.power[1])}})
    column.push_back(std::move(r));
  // The empty text is measured for the height of one line in the column font, which must therefore
  // be set already.
  DrawColumn(pen, x0 + 0.49 * W, y0 + 75 + pen.Height(""), column);
  const CardStatLists lists = SmallStatLists(c);
  pen.Font(kColumnFont);
  DrawColumn(pen, x0, y0 + 0.48 * H, lists.left);
  pen.Font(kColumnFont);
  DrawColumn(pen, x0 + 0.45 * W, y0 + 0.48 * H, lists.right);
  // The foot is placed upwards from the card's lower edge, while the lists above start at a
  // fraction of its height, so a shorter card brings the two closer together.
  DrawCentred(pen, kPositionLineFont, x0, W, y0 + H - 800, positionLine, 1);
  DrawRule(pen, kRuleFont, x0, y0 + H - 650, W, 3);
  DrawCentred(pen, kSmallTitleFont, x0, W, y0 + H - 475, TeamLine(c), 0);
  return out;
}

}  // namespace bb
