// The league files the other league target leaves out, fuzzed through what reads
// them: the headline news, the season leaders and top performances, the score
// ticker, the highlights, a game film, the report file and the photo assignments.
// The world is a small league holding each file as the program writes it.
#include <algorithm>
#include <array>

#include "game/finish/game_films.h"
#include "game/finish/highlight_package.h"
#include "game/text/report_output.h"
#include "engine/session/scoring/highlights.h"
#include "engine/session/scoring/score_ticker.h"
#include "program/rules_state.h"
#include "records/game/posting_records.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/ranked_tables.h"
#include "store/settings/photo_assignments.h"
#include "store/settings/settings.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

// The film is the one entry of kFiles named here; ReadAll doesn't use this name but takes whatever
// ListGameFilms returns.
constexpr const char* kFilmName = "FUZZ.flm";
// The position in this list is the pick: the fuzz target indexes it with input.pick and
// FuzzMakeSeeds encodes the same index, so reordering it makes existing inputs land in other
// files.
constexpr std::array<const char*, 9> kFiles = {kNewsFileName,      kSeasonLeadersFileName, kTopPerformancesFileName,
                                               kTickerFileName,    kHighlightsFileName,    kFilmName,
                                               kReportFileName,    kPhotoAssignmentsFileName,
                                               kTickerPreviousDayFileName};

// Runs every reader whichever file was replaced, so one damaged file is also met by readers of its
// neighbours. Prepare uses it too, to settle the world.
void ReadAll(Program& p) {
  LoadNews(p);
  (void)SeasonLeadersInMemory(p);
  (void)TopPerformancesInMemory(p);
  // Has to follow both table reads: Prepare calls ReadAll twice on one Program, and tables still
  // held in memory would stand in for the files the second time.
  ForgetRankedTables(p);
  LoadTickerForDay(p);
  // The count comes from a file that may be fuzz input, so it is capped to bound the work: a count
  // of 1000 reads highlights 1 to 40, and zero or less reads none.
  const std::int64_t highlights = std::min<std::int64_t>(HighlightCount(p), 40);
  for (int n = 1; n <= highlights; ++n) (void)HighlightHeaders(p, ReadHighlight(p, n));
  for (const std::string& name : ListGameFilms(p)) {
    const GameFilmPages film = ReadGameFilm(p, name);
    (void)FilmPageRows(film, FilmStartPage(0, film.PageCount()));
    (void)FilmExportLines(film);
  }
  (void)ReadReportForViewer(p.LeagueFile(kReportFileName));
  (void)ReadReportForPage(p.LeagueFile(kReportFileName));
  RestorePhotoAssignments(p);
}

// Records are laid end to end with no separator or header, so the order of the calls is the order
// in the file.
void Append(Bytes& file, const Bytes& record) { file.insert(file.end(), record.begin(), record.end()); }

// The files as a posting and the program's own writers leave them, made by the
// records' own encoders: a few news items, leaders and top performances, a ticker
// of two games, two highlights, a three-page film, a report and two photo
// assignments.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  LoadLeagueRules(p);
  Bytes news;
  // Only item 2 is of kind 'P' and carries a player number, 3; items 1 and 3 are 'T' with player
  // 0. The teams run 2, 1, 2.
  for (int k = 1; k <= 3; ++k) {
    NewsItemRecord n;
    n.NewsMonth = 5;
    n.NewsDay = static_cast<std::uint8_t>(k);
    n.NewsTeamNumber = static_cast<std::uint8_t>(1 + k % 2);
    n.NewsPlayerNumber = static_cast<std::int16_t>(k == 2 ? 3 : 0);
    n.NewsKind = k == 2 ? 'P' : 'T';
    n.NewsText = "Riverton beats Lakeport\rin extra innings " + std::to_string(k);
    n.NewsBoxName = "BOX" + std::to_string(k);
    Append(news, EncodeNewsItem(n));
  }
  WriteWholeFile(p.LeagueFile(kNewsFileName), news);
  SeasonLeadersRecord leaders;
  // Slots are filled from 1 and slot 0 keeps its default. The values fall from 293 to 216, so the
  // leaders stand in descending order.
  for (int k = 1; k <= 12; ++k) {
    leaders.LeaderName[static_cast<std::size_t>(k)] = "Player" + std::to_string(k);
    leaders.LeaderTeamCode[static_cast<std::size_t>(k)] = k % 2 ? "RIV" : "LAK";
    leaders.LeaderValue[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(300 - k * 7);
  }
  WriteWholeFile(p.LeagueFile(kSeasonLeadersFileName), EncodeSeasonLeaders(leaders));
  TopPerformancesRecord top;
  for (int k = 1; k <= 12; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Cycles 4, 3, 2, 5 as k goes up, so these rows hold ties and are not in descending order,
    // unlike the leaders.
    top.TopValue[i] = static_cast<std::uint8_t>(5 - k % 4);
    top.TopTeamNumber[i] = static_cast<std::uint8_t>(1 + k % 2);
    // Mirrors the line above so that no team meets itself: k = 1 gives team 2 against 1, k = 2
    // gives team 1 against 2.
    top.TopOpponentNumber[i] = static_cast<std::uint8_t>(2 - k % 2);
    top.TopTeamCode[i] = k % 2 ? "RIV" : "LAK";
    top.TopRosterIndex[i] = k;
    top.TopPlayerName[i] = "Player" + std::to_string(k);
    top.TopGameNumber[i] = static_cast<std::int16_t>(k);
    top.TopMonth[i] = 5;
    top.TopDay[i] = static_cast<std::uint8_t>(k);
  }
  WriteWholeFile(p.LeagueFile(kTopPerformancesFileName), EncodeTopPerformances(top));
  Bytes ticker;
  for (int k = 1; k <= 2; ++k) {
    TickerRecord t;
    t.GameNumber = static_cast<std::int16_t>(k);
    t.Month = 5;
    t.Day = 1;
    t.Clock = 1905;
    // Game 1 is in inning 4, half 1, not final; game 2 is in inning 5, half 2, and final, so both
    // states are present.
    t.Inning = static_cast<std::uint8_t>(3 + k);
    t.Half = static_cast<std::uint8_t>(k);
    t.Final = static_cast<std::uint8_t>(k == 2);
    t.Teams = {1, 2};
    Append(ticker, EncodeTickerRecord(t));
  }
  WriteWholeFile(p.LeagueFile(kTickerFileName), ticker);
  // The previous day's file gets the same bytes, so it too exists and yields a seed of its own.
  WriteWholeFile(p.LeagueFile(kTickerPreviousDayFileName), ticker);
  Bytes highlights;
  for (int k = 1; k <= 2; ++k) {
    HighlightRecord h;
    h.Lines[0] = "Smith homers to deep left";
    h.Lines[1] = "Riverton 3, Lakeport 2";
    h.Inning = static_cast<std::uint8_t>(k + 6);
    h.Runs = {2, 3};
    h.Bases = k == 1 ? "1st" : "Full";
    h.Outs = 1;
    h.Teams = {1, 2};
    h.Month = 5;
    h.Day = 1;
    Append(highlights, EncodeHighlightRecord(h));
  }
  WriteWholeFile(p.LeagueFile(kHighlightsFileName), highlights);
  Bytes film;
  for (int page = 1; page <= 3; ++page) {
    FilmPageRecord f;
    f.FilmPageTitle = "Riverton at Lakeport, page " + std::to_string(page);
    for (int line = 0; line < 5; ++line) f.FilmPageLines[static_cast<std::size_t>(line)] = "Play " + std::to_string(line);
    // Each page repeats the page count of the whole film, so this must change together with the
    // loop's bound.
    f.FilmPageCount = 3;
    Append(film, EncodeFilmPage(f));
  }
  WriteWholeFile(p.folders.ActiveLeagueFolder / kFilmName, film);
  const std::string report = "League Report\r\n\r\nRiverton   4  2\r\nLakeport   2  4\r\n";
  WriteWholeFile(p.LeagueFile(kReportFileName), Bytes(report.begin(), report.end()));
  Bytes photos;
  for (int k = 1; k <= 2; ++k) {
    PhotoAssignmentRecord a;
    a.AssignedFirstName = "First" + std::to_string(k);
    a.AssignedLastName = "Last" + std::to_string(k);
    a.AssignedTeamName = "Riverton";
    a.AssignedTeamCode = "RIV";
    a.AssignedAtBats = static_cast<std::int16_t>(100 * k);
    a.AssignedPhotoFile = "photo" + std::to_string(k) + ".jpg";
    Append(photos, EncodePhotoAssignmentRecord(a));
  }
  WriteWholeFile(p.LeagueFile(kPhotoAssignmentsFileName), photos);
  // Run twice over the finished files, so that whatever the readers write back is already in the
  // template and doesn't show up as a change made by an input.
  ReadAll(p);
  ReadAll(p);
}

// The places the readers may write to while an input is checked.
std::vector<fs::path> LeagueFolderAndSettings(Program& p) {
  return {p.folders.ActiveLeagueFolder, SettingsFilePath(p), SoundSettingsFilePath(p)};
}

// The static is built on the first call, running Prepare once; later calls return the same world.
fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("league_texts", Prepare);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The pick is limited to the number of files, which keeps the kFiles index in the write step
  // within range.
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(p.LeagueFile(kFiles[input.pick]), input.bytes); },
                                  ReadAll,
                                  LeagueFolderAndSettings,
                              });
  return 0;
}

// Seeds are read from the settled template, after Prepare's two rounds of reading, and each
// carries its own index so that it is fed back to the file it came from.
void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kFiles.size(); ++k)
    fuzz::WriteFile(folder / kFiles[k], fuzz::SeedOf(k, ReadWholeFile(p->LeagueFile(kFiles[k]))));
}

// Called only to build the world ahead of the first input.
void FuzzPrepareWorld() { World(); }
