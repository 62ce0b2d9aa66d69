// The pieces the pop-up player card's rows are made of: right-justified columns of
// a fixed-pitch table, and what the card knows of the player it shows.
#pragma once

#include <array>
#include <cstdlib>
#include <string>

namespace bb {

struct CareerTotals;

// A column of width w: the value's text, blanks in front, cut to its last w characters.
inline std::string CardColumn(const std::string& text, std::size_t w) {
  return text.size() >= w ? text.substr(text.size() - w) : std::string(w - text.size(), ' ') + text;
}
inline std::string CardColumn(long long value, std::size_t w) { return CardColumn(std::to_string(value), w); }

// The card's twenty lines (line 0 the season badge .. line 19).
inline constexpr int kCardLines = 20;
using CardLines = std::array<std::string, kCardLines>;

// Which card lines of the tables are headers (team colours) and which rows (black on
// white); the others stay hidden.
enum class CardLineKind : unsigned char { Unused, Header, Row };
using CardLineKinds = std::array<CardLineKind, kCardLines>;

struct CardTables {
  CardLines text{};
  CardLineKinds kind{};
  void Header(int line, std::string t) {
    text[static_cast<std::size_t>(line)] = std::move(t);
    kind[static_cast<std::size_t>(line)] = CardLineKind::Header;
  }
  void Row(int line, std::string t) {
    text[static_cast<std::size_t>(line)] = std::move(t);
    kind[static_cast<std::size_t>(line)] = CardLineKind::Row;
  }
};

// How a card writes a pitcher's career line: whether a replay season of more than
// one game shows one even before the career totals hold any games, and whether an
// ERA below 1 keeps its 0 before the point ("0.25" or ".25").
struct CareerLineRules {
  bool replayGamesQualify = false;
  bool zeroBeforePoint = true;
};

// The player a card shows and the game around him.
struct CardSubject {
  int slot = 0;
  int index = 0;
  int positionNumber = 0;               // his field position (1 for the pitcher)
  bool playoffGame = false;
  bool careerStats = false;             // the league shows career lines
  const CareerTotals* career = nullptr; // his career totals, when the league keeps them
  CareerLineRules careerRules{};        // the pop-up card's unless set
};

}  // namespace bb
