// The game's film: the pages kept during play, written one page per record.
#include "game/game_film.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "game/saved_game_names.h"
#include "platform/bytes/bytes.h"
#include "platform/files/folder_index.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/journal/journal.h"
#include "records/game/posting_records.h"

namespace bb {
namespace {

// Films of computer-versus-computer games and of every other pairing are kept by
// two separate league options.
bool FilmKeptForPairing(Program& p) {
  const GameState& g = *p.game;
  if (p.session.GameKind == "E") return false;
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  const bool computerGame = g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C";
  return computerGame ? r.SaveComputerGameFilms == 1 : r.SaveHumanGameFilms == 1;
}

bool HumanSide(const GameState& g) { return g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H"; }

std::string Cut55(const std::string& s) { return s.substr(0, std::min<std::size_t>(55, s.size())); }

// A human side's game may lack its last play: it is added when the last page does
// not already show it.
void AddFinalPlay(Program& p) {
  GameState& g = *p.game;
  if (!HumanSide(g)) return;
  auto& pages = g.driver.FilmPages;
  const std::string first = g.PlayLineCount >= 1 ? Trim(g.PlayLines[1]) : std::string();
  if (g.FilmPageNumber >= 1 && static_cast<int>(pages.size()) >= g.FilmPageNumber &&
      Trim(pages[static_cast<std::size_t>(g.FilmPageNumber - 1)].Lines[0]) == first)
    return;
  if (g.FilmPageNumber < kMaxFilmPages) ++g.FilmPageNumber;
  if (static_cast<int>(pages.size()) < g.FilmPageNumber) pages.resize(static_cast<std::size_t>(g.FilmPageNumber));
  FilmPageText& page = pages[static_cast<std::size_t>(g.FilmPageNumber - 1)];
  page.Title = Cut55(g.driver.SituationLine);
  for (int i = 0; i < 30; ++i) page.Lines[static_cast<std::size_t>(i)] = i + 1 <= g.PlayLineCount ? Cut55(Trim(g.PlayLines[i + 1])) : "-";
  for (std::size_t i = 30; i < page.Lines.size(); ++i) page.Lines[i].clear();
}

// Page n as its record. `r` is kept from page to page so that its texts keep their
// storage; the encoder cuts each text to its 55 characters.
Bytes PageBytes(const GameState& g, int n, FilmPageRecord& r) {
  const auto& pages = g.driver.FilmPages;
  if (n >= 1 && static_cast<std::size_t>(n) <= pages.size()) {
    const FilmPageText& page = pages[static_cast<std::size_t>(n - 1)];
    r.FilmPageTitle = page.Title;
    for (std::size_t i = 0; i < page.Lines.size(); ++i) r.FilmPageLines[i] = page.Lines[i];
  } else {
    r.FilmPageTitle.clear();
    for (std::string& line : r.FilmPageLines) line.clear();
  }
  r.FilmPageCount = static_cast<std::int16_t>(g.FilmPageNumber);
  return EncodeFilmPage(r);
}

// A text cut to its column, copied over the start of the column already blanked. Most
// of a film's lines are a lone mark or empty.
template <std::size_t kWidth>
void PutColumnText(std::uint8_t* at, const std::string& s) {
  const std::size_t n = std::min(kWidth, s.size());
  if (n == 1) *at = static_cast<std::uint8_t>(s[0]);
  else if (n > 1) std::memcpy(at, s.data(), n);
}

// The pages of a new film appended one after another to `out` (emptied first): each
// as PageBytes encodes it from a fresh record. Every page starts as the same blank
// page (blank columns, the page count, zeros behind it), copied whole, so no byte is
// written twice over but a text's; then each text is laid over its column's start.
// Reads nothing but `pages`, so it may run on the work crew.
void LayNewFilmPages(const std::vector<FilmPageText>& pages, int count, Bytes& out) {
  constexpr std::size_t kWidth = 55, kCountAt = kWidth * (1 + kFilmPageLines);
  static_assert(kCountAt + 2 <= kFilmPageRecordLength);
  std::array<std::uint8_t, kFilmPageRecordLength> blank{};
  std::memset(blank.data(), ' ', kCountAt);
  // Little-endian, as the record keeps its numbers.
  blank[kCountAt] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(count) & 0xFF);
  blank[kCountAt + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(count) >> 8);
  out.clear();
  out.reserve(static_cast<std::size_t>(std::max(0, count)) * kFilmPageRecordLength);
  for (int n = 1; n <= count; ++n) {
    const std::size_t start = out.size();
    out.insert(out.end(), blank.begin(), blank.end());
    const FilmPageText* page = static_cast<std::size_t>(n) <= pages.size() ? &pages[static_cast<std::size_t>(n - 1)] : nullptr;
    if (!page) continue;
    std::uint8_t* at = out.data() + start;
    PutColumnText<kWidth>(at, page->Title);
    const std::size_t lines = std::min(page->Lines.size(), static_cast<std::size_t>(kFilmPageLines));
    for (std::size_t i = 0; i < lines; ++i) PutColumnText<kWidth>(at + kWidth * (1 + i), page->Lines[i]);
  }
}

}  // namespace

bool ReadyGameFilm(Program& p, GameFilmAhead& ahead) {
  const GameState& g = *p.game;
  if (!FilmKeptForPairing(p) || HumanSide(g)) return false;
  // The crew reads the film's pages and writes only `ahead.bytes_`; the saving
  // thread leaves both alone until QueueGameFilm has waited for it.
  ahead.source_ = &g.driver.FilmPages;
  ahead.pages_ = g.FilmPageNumber;
  return true;
}

void GameFilmAhead::Lay() {
  if (source_) LayNewFilmPages(*source_, std::max(0, pages_), bytes_);
}

void StartGameFilm(Program& p, GameFilmAhead& ahead) {
  if (ReadyGameFilm(p, ahead)) ahead.task_.Start([&ahead] { ahead.Lay(); });
}

void QueueGameFilm(Program& p, Journal& j, GameFilmAhead* ahead) {
  // Whatever is done with the film, the crew is done with its pages first (a task of
  // the caller's that lays them has been waited for by the caller).
  const bool laidAhead = ahead && ahead->source_;
  if (laidAhead) ahead->task_.Wait();
  if (!FilmKeptForPairing(p)) return;
  AddFinalPlay(p);
  const std::string name = GameFilmFileName(p);
  if (!IsBareName(name)) return;
  const auto file = p.LeagueFile(name);
  const GameState& g = *p.game;
  // A new film is written once, beside the journal, and renamed into place by the
  // commit; a film already there (a saved game's) has its pages written over. The
  // folder's listing, checked in this game's scope, tells a name it does not hold
  // without a look at the disk.
  const std::optional<bool> listed = ListedInCheckedFolder(file);
  const bool exists = listed.value_or(true) && FileExists(file);
  if (!exists && j.QueuedLength(file) == 0) {
    if (laidAhead && ahead->pages_ == g.FilmPageNumber) {
      if (!ahead->bytes_.empty()) j.AddNewFile(file, std::move(ahead->bytes_));
      return;
    }
    // The pages are laid in storage kept from game to game.
    Bytes& pages = p.caches.Of<Bytes>(ProgramCache::kFilmPages);
    LayNewFilmPages(g.driver.FilmPages, g.FilmPageNumber, pages);
    if (!pages.empty()) j.AddNewFile(file, pages);
    return;
  }
  FilmPageRecord r;
  for (int n = 1; n <= g.FilmPageNumber; ++n) j.WriteRecord(file, n, kFilmPageRecordLength, PageBytes(g, n, r));
}

void WriteGameFilm(Program& p) {
  if (!FilmKeptForPairing(p)) return;
  // The saved game's film is named without the doubleheader mark.
  std::string name = GameFilmFileName(p);
  const std::string mark = "-2.flm";
  if (name.size() > mark.size() && name.compare(name.size() - mark.size(), mark.size(), mark) == 0)
    name = name.substr(0, name.size() - mark.size()) + ".flm";
  if (!IsBareName(name)) return;
  const GameState& g = *p.game;
  try {
    const auto file = p.LeagueFile(name);
    FilmPageRecord r;
    for (int n = 1; n <= g.FilmPageNumber; ++n) WriteRecord(file, n, kFilmPageRecordLength, PageBytes(g, n, r));
  } catch (...) {
    // A film that cannot be written is no reason to stop the game.
  }
}

}  // namespace bb
