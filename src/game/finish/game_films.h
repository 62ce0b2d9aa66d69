// The league's game films read back: the list of film files, one film's pages,
// the page the viewer shows, and the whole film as a report.
#pragma once

#include <string>
#include <vector>

#include "records/game/posting_records.h"

namespace bb {

struct Program;

inline constexpr int kFilmPagesRead = 300;
inline constexpr int kFilmRowsShown = 30;

// The film files of the active league (names holding ".flm", any letter case),
// sorted by name.
std::vector<std::string> ListGameFilms(Program& p);

struct GameFilmPages {
  std::string fileName;
  std::vector<FilmPageRecord> pages;  // pages 1..300 at 0..299; past the file's end empty
  // The page count the film's first page holds (negative read as 0).
  int PageCount() const;
};

// Pages 1..300 of the film `fileName` of the league folder. A name that would
// leave the folder reads as a film of empty pages.
GameFilmPages ReadGameFilm(Program& p, const std::string& fileName);

// The page the viewer opens at: the page last shown, lowered to the film's page
// count, and page 1 when that leaves nothing.
int FilmStartPage(int lastShown, int pageCount);

// The viewer's rows for a page: row 0 the trimmed title, rows 1..30 the trimmed
// lines, a line that begins with "-" left empty.
std::vector<std::string> FilmPageRows(const GameFilmPages& film, int page);

// The whole film as a report: "Viewing: " and the name, then for each page its
// title as stored, an empty line, its shown lines and a rule of underscores.
std::vector<std::string> FilmExportLines(const GameFilmPages& film);

// Writes the export as the report file and shows it ("GAMEFILM").
void ExportGameFilm(Program& p, const GameFilmPages& film);

}  // namespace bb
