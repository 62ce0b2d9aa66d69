/*
 * Reads a film file as a fixed run of equal-sized page records and turns the pages into text,
 * either as rows for a grid or as lines for a report. ReadGameFilm does all the file reading; the
 * page functions then work on the GameFilmPages in memory. Page numbers count from 1 throughout,
 * and PageOf is the one place that turns them into an index.
 */
#include "game/finish/game_films.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/text/report_output.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/program.h"

namespace bb {
namespace {

// A line the film keeps only to fill its page.
bool Filler(const std::string& line) { return !line.empty() && line.front() == '-'; }

// Null for a page outside the film, so callers must test the result before using it.
const FilmPageRecord* PageOf(const GameFilmPages& film, int page) {
  if (page < 1 || page > static_cast<int>(film.pages.size())) return nullptr;
  return &film.pages[static_cast<std::size_t>(page - 1)];
}

// Lines 1..30 of a page as the viewer and the export show them.
std::vector<std::string> ShownLines(const FilmPageRecord& r) {
  std::vector<std::string> out;
  for (int i = 0; i < kFilmRowsShown; ++i) {
    const std::string& line = r.FilmPageLines[static_cast<std::size_t>(i)];
    out.push_back(Filler(line) ? std::string() : Trim(line));
  }
  return out;
}

}  // namespace

std::vector<std::string> ListGameFilms(Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(p.folders.ActiveLeagueFolder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (FoldCase(name).find(".flm") != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

int GameFilmPages::PageCount() const { return pages.empty() ? 0 : std::max<int>(0, pages.front().FilmPageCount); }

GameFilmPages ReadGameFilm(Program& p, const std::string& fileName) {
  GameFilmPages film;
  film.fileName = fileName;
  Bytes all;
  // A refused name leaves the buffer empty, so the loop below decodes only zeroed records.
  if (IsBareName(fileName)) all = ReadWholeFile(p.folders.ActiveLeagueFolder / fileName);
  film.pages.reserve(kFilmPagesRead);
  for (int n = 0; n < kFilmPagesRead; ++n) {
    Bytes record(kFilmPageRecordLength, 0);
    const std::size_t at = static_cast<std::size_t>(n) * kFilmPageRecordLength;
    // The test also keeps the unsigned subtraction from wrapping. With a file of two and a half
    // records, page 3 gets the half and zeros after it, and later pages are all zeros.
    if (at < all.size()) {
      const std::size_t take = std::min(kFilmPageRecordLength, all.size() - at);
      std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(at), take, record.begin());
    }
    film.pages.push_back(DecodeFilmPage(record));
  }
  return film;
}

// Last shown 7 in a film of 5 pages gives 5; a film of 0 pages gives 1.
int FilmStartPage(int lastShown, int pageCount) {
  int page = std::min(lastShown, pageCount);
  return page <= 0 ? 1 : page;
}

std::vector<std::string> FilmPageRows(const GameFilmPages& film, int page) {
  std::vector<std::string> rows(kFilmRowsShown + 1);
  const FilmPageRecord* r = PageOf(film, page);
  // Still the full 31 rows, all empty, so a grid filled from them loses the previous page's text.
  if (r == nullptr) return rows;
  rows[0] = Trim(r->FilmPageTitle);
  const std::vector<std::string> lines = ShownLines(*r);
  std::copy(lines.begin(), lines.end(), rows.begin() + 1);
  return rows;
}

std::vector<std::string> FilmExportLines(const GameFilmPages& film) {
  std::vector<std::string> out = {"Viewing: " + film.fileName, ""};
  for (int page = 1; page <= film.PageCount(); ++page) {
    const FilmPageRecord* r = PageOf(film, page);
    // The count comes from the file and may exceed the pages read: a count of 310 ends here after
    // page 300.
    if (r == nullptr) break;
    std::string title = r->FilmPageTitle;
    // Pads a short title with spaces and cuts a long one, so it is always 55 characters.
    title.resize(55, ' ');
    out.push_back(title);
    out.emplace_back();
    for (int i = 0; i < kFilmRowsShown; ++i) {
      const std::string& line = r->FilmPageLines[static_cast<std::size_t>(i)];
      // Filler is dropped here, where the viewer leaves an empty row: a page with 4 such lines
      // exports 26.
      if (!Filler(line)) out.push_back(Trim(line));
    }
    out.push_back(std::string(80, '_'));
  }
  return out;
}

void ExportGameFilm(Program& p, const GameFilmPages& film) { PresentReport(p, FilmExportLines(film), "GAMEFILM"); }

}  // namespace bb
