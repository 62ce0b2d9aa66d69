// The box-score view's "Film" page and the film opened from a play: the film's
// name from the box shown, its pages, the search, where a page's inning and outs
// stand in its title, the columns the pages run in, and when a play opens the film.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game/posting_records.h"

namespace bb {

struct Program;

inline constexpr const char* kFilmInGameText = "Not available during a game.";
inline constexpr const char* kFilmMissingText = "Not available. Check league rules to verify game films are saved.";

// The inning and outs a film page's title tells ("RIV 0 LAK 2   Bottom 3rd   Out: 1").
struct FilmTitleFacts {
  int inning = 0, outs = 0;
};
FilmTitleFacts ReadFilmTitle(const std::string& title);

// Pages in a film file of `length` bytes: whole 2000-byte pages, and a last part of
// 200 bytes or more.
int FilmPageCountOf(std::uint64_t length);
// The page is kept by the search: an empty search, or the text (any case) in one of
// the page's first 30 lines.
bool FilmPageMatches(const FilmPageRecord& page, const std::string& search);
// A page of this inning starts a new column: a game's innings run in three columns.
bool FilmColumnBreak(int inning, int savedInning);
// A play's label opens the film only when the file holds three pages or more.
constexpr bool FilmOpensFromLabel(std::uint64_t length) { return length > 4999; }

// The film of the box shown, as the "Film" page reads it.
struct BoxFilm {
  enum class State { InGame, Missing, Pages } state = State::Missing;
  std::string fileName;
  std::vector<FilmPageRecord> pages;  // pages 1..n
};
// During a game: InGame. Otherwise the film named by the game's date (ScheduleMonth,
// ScheduleDay) and the teams in slots 1 and 2, "-2" for the day's second game of the
// schedule entry CurrentScheduleGame; an older name with " @ " when that has no page.
BoxFilm LoadBoxFilm(Program& p);

// The film a play's label opens: named by the box header's date and the teams, with
// "-2" for a second game; empty when the file holds fewer than three pages.
struct FilmToOpen {
  std::string fileName;
  int page = 0;
};
FilmToOpen FilmForPlay(Program& p, int playNumber);

}  // namespace bb
