/*
 * Finds the saved film that belongs to a box score and answers questions about its pages. A film's
 * name is built from the game's date, the two teams and whether it was the day's second game; the
 * file's length then decides whether it counts as present and how many pages it has. The view's
 * page loads all of them, while a play's label gets just a name and a page number. The title,
 * search and column helpers work on their arguments alone.
 */
#include "reports/box_film.h"

#include <algorithm>
#include <cstdlib>

#include "engine/session/game_state.h"
#include "game/finish/game_films.h"
#include "game/saved_game_names.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/schedule_record.h"

namespace bb {
namespace {

std::string Trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}
// The number a text begins with, blanks skipped (0 without one).
int LeadingValue(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }
std::string From(const std::string& s, std::size_t at, std::size_t n) { return at < s.size() ? s.substr(at, n) : std::string(); }

// A name that is not a bare file name is refused before it is joined to the league folder. Refused
// and absent files both give 0, which callers treat as no film.
std::uint64_t FilmLength(Program& p, const std::string& name) {
  if (!IsBareName(name)) return 0;
  const auto path = p.folders.ActiveLeagueFolder / name;
  return FileExists(path) ? FileLength(path) : 0;
}

std::vector<FilmPageRecord> Pages(Program& p, const std::string& name, int count) {
  GameFilmPages film = ReadGameFilm(p, name);
  // Makes the number of pages agree with the file's length, up to the reader's limit, whatever
  // number the reader returned.
  film.pages.resize(static_cast<std::size_t>(std::clamp(count, 0, kFilmPagesRead)));
  return film.pages;
}

bool SecondGameOf(Program& p, int scheduleGame) {
  const auto& table = p.calendar->ScheduleTable;
  return scheduleGame > 0 && static_cast<std::size_t>(scheduleGame) < table.size() &&
         table[static_cast<std::size_t>(scheduleGame)].GameNumberOfDay > 1;
}

}  // namespace

// Later matches overwrite earlier ones, and a part that is not found leaves its 0. In "RIV 0 LAK 2
// Bottom 3rd   Out: 1" the three characters after "Bottom" are " 3r", read as 3; three are enough
// for a two-digit inning.
FilmTitleFacts ReadFilmTitle(const std::string& title) {
  FilmTitleFacts f;
  if (auto at = title.find("Inning:"); at != std::string::npos) f.inning = LeadingValue(From(title, at + 8, 3));
  if (auto at = title.find("Bottom"); at != std::string::npos) f.inning = LeadingValue(From(title, at + 6, 3));
  // The search starts at character 6, so a "Top" at the very start of the title is not taken for
  // the half inning.
  if (auto at = title.find("Top", 6); at != std::string::npos) f.inning = LeadingValue(From(title, at + 3, 3));
  if (auto at = title.find("Out:"); at != std::string::npos) f.outs = LeadingValue(From(title, at + 5, 2));
  return f;
}

int FilmPageCountOf(std::uint64_t length) {
  // A file of 4150 bytes has 2 pages, since 150 left over are too few; one of 4200 has 3.
  return static_cast<int>(length / kFilmPageRecordLength + (length % kFilmPageRecordLength >= 200 ? 1 : 0));
}

// Blanks around the search text are dropped, so a search of blanks alone keeps every page. Only
// the letters a..z are matched without regard to case.
bool FilmPageMatches(const FilmPageRecord& page, const std::string& search) {
  const std::string key = Upper(Trimmed(search));
  if (key.empty()) return true;
  for (int k = 0; k < kFilmRowsShown && k < static_cast<int>(page.FilmPageLines.size()); ++k)
    if (Upper(Trimmed(page.FilmPageLines[static_cast<std::size_t>(k)])).find(key) != std::string::npos) return true;
  return false;
}

bool FilmColumnBreak(int inning, int savedInning) {
  // For a nine-inning game the two terms round to 3 and 6, so innings 4 and 7 start new columns.
  return inning == static_cast<int>(0.34 * savedInning + 0.5) + 1 || inning == static_cast<int>(0.68 * savedInning + 0.5) + 1;
}

BoxFilm LoadBoxFilm(Program& p) {
  BoxFilm film;
  if (p.session.GameInProgress == "Y") {
    film.state = BoxFilm::State::InGame;
    return film;
  }
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const bool second = SecondGameOf(p, g.CurrentScheduleGame);
  for (const char* joiner : {" at ", " @ "}) {
    const std::string name = FilmFileNameOf(p, g.ScheduleMonth, g.ScheduleDay, w.SlotTeamNumber[1], w.SlotTeamNumber[2], second, joiner);
    const int count = FilmPageCountOf(FilmLength(p, name));
    // A file under 200 bytes has no page, so it is passed over like an absent one and the next
    // spelling is tried.
    if (count == 0) continue;
    film.state = BoxFilm::State::Pages;
    film.fileName = name;
    film.pages = Pages(p, name, count);
    return film;
  }
  // Neither name gave a page, so the state is still Missing, its initial value.
  return film;
}

FilmToOpen FilmForPlay(Program& p, int playNumber) {
  const BoxScoreHeaderRecord& h = p.game->BoxSet.BoxHeaderRecord;
  const WorkingSet& w = *p.working;
  const bool second = h.ScheduleGameNumber > 0 && static_cast<std::size_t>(h.ScheduleGameNumber) < p.calendar->ScheduleTable.size() &&
                      p.calendar->ScheduleTable[static_cast<std::size_t>(h.ScheduleGameNumber)].GameNumberOfDay == 2;
  const std::string name = FilmFileNameOf(p, h.GameMonth, h.GameDay, w.SlotTeamNumber[1], w.SlotTeamNumber[2], second);
  // The play number becomes the page number unchanged, so 0 or less opens nothing.
  if (playNumber <= 0 || !FilmOpensFromLabel(FilmLength(p, name))) return {};
  return {name, playNumber};
}

}  // namespace bb
