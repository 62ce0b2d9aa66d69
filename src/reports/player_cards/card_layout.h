// One printed player card as a list of things to draw (texts in their fonts and
// pictures with their rectangles, in twips from the printer's origin), for the two
// card styles: large cards four to a portrait page, small cards ten to a landscape
// page. Texts are placed the way a printer's pen moves: a text either stays on the
// line (the pen moves right by its width) or ends it (down one line height of its
// font, back to the page's left edge).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/print_surface.h"

namespace bb {

// The stored choice: 0 small cards, 1 large cards.
enum class CardStyle : std::uint8_t { Small = 0, Large = 1 };

int CardsPerPage(CardStyle style);             // 10 small, 4 large
PrintOrientation CardOrientation(CardStyle style);  // small landscape, large portrait

// Where the cards of a page lie: each card's size and the small style's margins.
struct CardGeometry {
  CardStyle style = CardStyle::Small;
  double pageWidth = 0, pageHeight = 0;
  double cardWidth = 0, cardHeight = 0;  // W and H
  double leftMargin = 0, topMargin = 0;  // small style only
};
CardGeometry CardGeometryOf(CardStyle style, double pageWidth, double pageHeight);

struct CardOrigin {
  double x = 0, y = 0;
  friend bool operator==(const CardOrigin&, const CardOrigin&) = default;
};
// The top left corner of card k (1, 2, ... in the order of the run; the places
// repeat on every page).
CardOrigin CardOriginOf(const CardGeometry& g, int k);

// Split texts are indexed 1 against left-handers, 2 against right-handers, 3 in all.
using CardSplitTexts = std::array<std::string, 4>;

// What one card shows of a player, gathered from his records (card_player.h).
struct CardPlayer {
  std::string firstName, lastName;  // trimmed
  char bats = ' ', throws = ' ';
  int age = 0;
  int durability = 0, baseRunning = 0, buntSacrifice = 0, hitAndRun = 0;
  std::array<int, 2> power{};  // versus left, versus right
  int outfieldArm = 0, catcherArm = 0;
  std::array<int, 10> realGames{};  // real games by position 1..9
  std::array<int, 10> range{};      // range rating by position 1..9
  bool pitcher = false;
  // Batting counts of the chosen set, both splits together.
  int games = 0, atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, runsBattedIn = 0,
      stolenBases = 0, walks = 0, strikeouts = 0;
  CardSplitTexts average, onBase, slugging, runsCreated27;
  // Pitching counts of the chosen set.
  int gamesPitched = 0, gamesStarted = 0, completeGames = 0, wins = 0, losses = 0, saves = 0;
  int hitsAllowed = 0, homeRunsAllowed = 0, walksAllowed = 0, strikeoutsPitched = 0;
  CardSplitTexts opponentAverage, opponentOnBase, opponentSlugging;
  std::string earnedRunAverage;  // as the rate routine writes it: "3.46", "0"
  std::string innings;           // " 7.1"
  std::string nickname;          // trimmed
  int teamYear = 0;
  std::string teamCity;          // trimmed
  // The photo, when its file is there, is a picture and more than 50 bytes long.
  std::optional<PrintPicture> photo;
  PixelSize photoPixels;
  PixelSize brandPixels;         // the program's mark at the large card's foot
};

// The baseball picture on every card: 83 by 86 pixels.
inline constexpr PixelSize kCardBaseballPixels{83, 86};
inline constexpr const char* kCardBaseballPicture = "card-baseball";
inline constexpr const char* kCardBrandPicture = "card-brand";

struct CardDrawItem {
  enum class Kind : std::uint8_t { Text, Picture } kind = Kind::Text;
  PrintFont font;  // a text's
  double x = 0, y = 0;
  std::string text;
  PrintPicture picture;
  double width = 0, height = 0;  // a picture's
};

// The position 1..9 with the most real games, the lower of equal ones; 10 (designated
// hitter) without any.
int CardPrimaryPosition(const CardPlayer& player);

// A text right-aligned in n: blanks on the left, its last n characters kept.
std::string RightAligned(const std::string& text, std::size_t n);
// A rating as a number: a place for its sign (a blank when not negative), the digits
// and a trailing blank.
std::string RatingAsNumber(int value);

// The statistics lines of the large card (header, count row, an empty line, the rate
// header and three rate rows). Each row is its bold label and its regular values.
struct CardStatRow {
  std::string label;   // bold
  std::string values;  // regular
};
std::vector<CardStatRow> LargeStatRows(const CardPlayer& player);
// The two lists of the small card: left and right, label and value.
struct CardStatLists {
  std::vector<CardStatRow> left, right;
};
CardStatLists SmallStatLists(const CardPlayer& player);

class CardLayout {
 public:
  // `abbreviations` and `names` are the position tables by position number.
  CardLayout(const TextMeasurer& measurer, const std::vector<std::string>& abbreviations,
             const std::vector<std::string>& names);
  // The position line of the style: "P (8)   1B (5)" and so on, or the full name of
  // the one position played, a catcher's arm inside the last parenthesis.
  std::string PositionLine(CardStyle style, const CardPlayer& player) const;
  // Card k of a run.
  std::vector<CardDrawItem> Draw(const CardGeometry& g, int k, const CardPlayer& player) const;

 private:
  const TextMeasurer& measure_;
  const std::vector<std::string>& abbreviations_;
  const std::vector<std::string>& names_;
};

}  // namespace bb
