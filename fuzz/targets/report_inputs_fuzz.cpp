// League texts fuzzed through the readers the league target leaves out: the injury
// history (the roster window's team report, the league's injury report and the
// league injury history), the report file as the game's menus and the mailed box
// score read it back line by line, and a game's film as the box view opens it (its
// pages, each title's inning and outs, the search and the columns) and as a play's
// label opens it.
//
// The injury history is only read; the reports write the report file and nothing
// else of the league's, and showing them again changes nothing more.
#include <array>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "game/saved_game_names.h"
#include "game/text/league_report_texts.h"
#include "game/text/report_output.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "program/calendar_state.h"
#include "program/working_set.h"
#include "records/game/posting_records.h"
#include "reports/box_film.h"
#include "reports/league/main_reports.h"
#include "roster/team/roster_links.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr const char* kInjuryHistory = "ZTInjuryHistory.txt";
constexpr int kMonth = 5, kDay = 14;

// The box shown: the game of 14 May between the league's two teams.
void ShowBox(Program& p) {
  p.working->SlotTeamNumber = {0, 1, 2, 0};
  GameState& g = *p.game;
  g.ScheduleMonth = kMonth;
  g.ScheduleDay = kDay;
  g.BoxSet.BoxHeaderRecord.GameMonth = kMonth;
  g.BoxSet.BoxHeaderRecord.GameDay = kDay;
}

std::string FilmName(Program& p) { return FilmFileNameOf(p, kMonth, kDay, 1, 2, false); }

fs::path FileOf(Program& p, std::size_t pick) {
  switch (pick) {
    case 0: return p.LeagueFile(kInjuryHistory);
    case 1: return p.LeagueFile(kReportFileName);
    default: return p.folders.ActiveLeagueFolder / FilmName(p);
  }
}
constexpr std::size_t kFiles = 3;

// The league's rules and teams, loaded once for the world: none of the files the
// inputs write is among what they read.
void LeagueTables(Program& p) {
  LoadLeagueRules(p);
  LoadTeamDirectory(p);
}

void ReadAll(Program& p) {
  ShowBox(p);
  p.working->CurrentTeam = 1;
  (void)InjuryReportLines(p);
  (void)LeagueInjuryReportLines(p);
  // The menus and the mail read the report file as it stands, before a report of
  // their own is written over it.
  (void)ReadLines(p.LeagueFile(kReportFileName));
  (void)ReadReportForPage(p.LeagueFile(kReportFileName));
  const BoxFilm film = LoadBoxFilm(p);
  int saved = 0;
  for (const FilmPageRecord& page : film.pages) {
    const FilmTitleFacts facts = ReadFilmTitle(page.FilmPageTitle);
    (void)FilmColumnBreak(facts.inning, saved);
    saved = facts.inning;
    (void)FilmPageMatches(page, "smith");
  }
  for (int play : {1, 40}) (void)FilmForPlay(p, play);
  PresentInjuryHistory(p);
}

// A league whose injury history, report and film are as the game writes them.
void Prepare(Program& p) {
  test::WriteFixtureLeague(p);
  LoadLeagueRules(p);
  SaveLeagueRules(p);
  const std::string injuries =
      "Jun 20  Springfield     Al PlayerAl CF (Jul 20)\r\n"
      "Jun 21  Shelbyville     Ed PlayerEd SS (Today Only)\r\n"
      "\"Jul 4   Springfield     Bo PlayerBo, Jr. RF (Game Only)\"\r\n";
  WriteWholeFile(p.LeagueFile(kInjuryHistory), Bytes(injuries.begin(), injuries.end()));
  const std::string report = "League Report\r\n\r\nSpringfield   4  2\r\nShelbyville   2  4\r\n";
  WriteWholeFile(p.LeagueFile(kReportFileName), Bytes(report.begin(), report.end()));
  Bytes film;
  for (int page = 1; page <= 4; ++page) {
    FilmPageRecord f;
    f.FilmPageTitle = "SPR 0 SHE " + std::to_string(page) + "   " + (page % 2 ? "Top " : "Bottom ") +
                      std::to_string((page + 1) / 2) + "   Out: " + std::to_string(page % 3);
    for (int line = 0; line < 5; ++line) f.FilmPageLines[static_cast<std::size_t>(line)] = "Smith " + std::to_string(line);
    f.FilmPageCount = 4;
    const Bytes record = EncodeFilmPage(f);
    film.insert(film.end(), record.begin(), record.end());
  }
  WriteWholeFile(FileOf(p, 2), film);
  for (int round = 0; round < 2; ++round) {
    LeagueTables(p);
    ReadAll(p);
  }
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("report_inputs", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kFiles);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = ReadAll;
  // The reports go to the report file; the league's own readers may record what they
  // learn in the settings.
  check.allowed = [](Program& p) -> std::vector<fs::path> {
    return {p.LeagueFile(kReportFileName), SettingsFilePath(p), SoundSettingsFilePath(p)};
  };
  // The league's rules and teams are none of the files an input writes or a showing
  // may change (the check above fails any other change).
  check.settleAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  const std::array<const char*, kFiles> names = {"injury_history", "report", "film"};
  for (std::size_t k = 0; k < kFiles; ++k)
    fuzz::WriteFile(folder / names[k], fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
