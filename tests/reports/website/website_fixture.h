// A small league for the web-site tests: fixture teams with replay records and
// replay lines, a played-games file whose box-score sets are on disk, a schedule
// with unplayed games, and the site built from it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/address_book_record.h"
#include "records/game/box_score_record.h"
#include "records/game/game_result_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "reports/website/website.h"
#include "store/league/address_book.h"
#include "store/league/game_results.h"
#include "store/league/league_records.h"
#include "store/league/schedule.h"
#include "store/settings/text_tables.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb::test {

// Builds a throwaway league with the program's own store functions, lets a test add games to it,
// runs the site builder and reads the resulting pages back from disk. The constructor lays down
// teams, player lines, names and title; games must be added before the build, because the readers
// see just what the build left in the site folder. Everything works on the one test program the
// class owns. The free functions at the end work on page text alone.
inline std::string Padded(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

class WebsiteLeague {
 public:
  explicit WebsiteLeague(const std::vector<int>& teams = {1, 2, 3, 11, 12}) : teams_(teams) {
    Program& p = t.p();
    BuildStatLabels(p);
    WriteFixtureLeagueOf(p, teams);
    // Needs the league files written just above, since it reads the player table back from them.
    GiveReplaySeasons();
    // Replay records of a season of 145 games.
    for (int team : teams) {
      TeamRecord& r = Team(team);
      // The records differ by team but total 145 games: team 1 gets 69-76, team 11 (11 % 7 = 4)
      // gets 72-73. The home halves round down, so team 1 is 34-38 at home.
      r.ReplayWins = static_cast<std::int16_t>(68 + team % 7);
      r.ReplayLosses = static_cast<std::int16_t>(145 - r.ReplayWins);
      r.HomeWins = static_cast<std::uint8_t>(r.ReplayWins / 2);
      r.HomeLosses = static_cast<std::uint8_t>(r.ReplayLosses / 2);
      SaveTeam(team);
    }
    p.rules->LeagueRules.LeagueNames = {Padded("First League", 20), Padded("Second League", 20)};
    const char* names[] = {"East", "West", "Central", "South", "North", "Coast", "Plains", "Hills"};
    for (std::size_t d = 0; d < 8; ++d) p.rules->LeagueRules.DivisionNames[d] = Padded(names[d], 20);
    SetTitle("Fixture League");
  }

  Program& p() { return t.p(); }
  std::filesystem::path Site() const { return t.league() / "WEBSITE"; }

  void SetTitle(const std::string& title) {
    Program& p = t.p();
    // Loaded first so that saving changes just the name and its marker and keeps the rest of the
    // record.
    LoadAddressBook(p);
    // Padded cuts as well as fills: a title over 40 characters loses its tail.
    p.rules->AddressBookRecord.AddressBookLeagueName = Padded(title, 40);
    p.rules->AddressBookRecord.LeagueNameMarker = kAddressBookMarkerValue;
    SaveAddressBook(p);
  }

  // A team's record as the league files keep it.
  TeamRecord& Team(int team) { return p().directory->TeamTable[static_cast<std::size_t>(team)]; }
  // Edits made through the reference from Team stay in memory until this writes them to the league
  // file.
  void SaveTeam(int team) { WriteTeamRecord(p(), team, Team(team)); }

  // A played game with its box-score set on disk; returns its record number.
  int Played(int visitor, int home, int vRuns, int hRuns, const std::string& headline,
             const std::vector<std::string>& boxLines, const std::string& boxName = "") {
    Program& p = t.p();
    GameResultRecord g;
    // The raw bytes must exist before one of them is set. Offset 9 holds the status: 'P' here, 'U'
    // in Unplayed.
    g.raw.assign(kGameResultRecordLength, 0);
    g.raw[9] = 'P';
    // Slot 0 is a filler; the visitor sits at 1 and the home team at 2, as in FinalRuns. A 5-3
    // game of team 1 at team 2 gives {0, 1, 2} and {0, 5, 3}.
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = 5;
    g.ScheduledDay = 1;
    g.FinalRuns = {0, static_cast<std::uint8_t>(vRuns), static_cast<std::uint8_t>(hRuns)};
    g.GameHeadline = headline;
    g.BoxFormatCode = 2004;
    // Taken before the append, so with two results on file this game is number 3 and its default
    // box name is BOX3.
    const int n = p.calendar->GameResultCount + 1;
    g.BoxScoreName = boxName.empty() ? "BOX" + std::to_string(n) : boxName;
    AppendGameResult(p, g);
    BoxScoreSet set;
    set.BoxHeaderRecord.ExtendedRecordsFlag = 1;
    // The count is kept in one byte and the lines are copied by index, so boxLines must fit the
    // table and stay within 255.
    set.BoxTextTable.BoxLineCount = static_cast<std::uint8_t>(boxLines.size());
    for (std::size_t i = 0; i < boxLines.size(); ++i) set.BoxTextTable.BoxLines[i] = boxLines[i];
    WriteWholeFile(t.league() / (g.BoxScoreName + ".BOX"), EncodeBoxSet(set));
    return n;
  }
  // A result record still marked unplayed.
  void Unplayed(int visitor, int home) {
    GameResultRecord g;
    g.raw.assign(kGameResultRecordLength, 0);
    g.raw[9] = 'U';
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    // The record names a box score, but no such file is written for it.
    g.BoxScoreName = "BOX" + std::to_string(p().calendar->GameResultCount + 1);
    g.GameHeadline = "Not played";
    AppendGameResult(p(), g);
  }
  // Scheduled games (status U unless said).
  void Scheduled(int visitor, int home, int month, int day, char status = 'U') {
    CalendarState& c = *p().calendar;
    // Entry 0 is a placeholder and games start at 1, so the count below is the size less one:
    // after the first game the table holds 2 entries and the count is 1.
    if (c.ScheduleTable.empty()) c.ScheduleTable.resize(1);
    ScheduleGameRecord g;
    g.GameTeamNumbers = {0, static_cast<std::uint8_t>(visitor), static_cast<std::uint8_t>(home)};
    g.ScheduledMonth = static_cast<std::uint8_t>(month);
    g.ScheduledDay = static_cast<std::uint8_t>(day);
    g.ScheduledGameStatus = status;
    c.ScheduleTable.push_back(g);
    c.ScheduledGameCount = static_cast<int>(c.ScheduleTable.size()) - 1;
    SaveSchedule(p());
  }

  WebsiteResult Build(const WebsiteOptions& o) { return BuildWebsite(p(), o); }

  std::string Page(const std::string& name) const {
    // Binary mode keeps the CR LF pairs that PageLines splits at. A page that does not exist reads
    // as an empty string.
    std::ifstream in(Site() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The page's lines (split at CR LF).
  std::vector<std::string> PageLines(const std::string& name) const {
    const std::string text = Page(name);
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Blank lines come back as empty strings, while text after the last CR LF is left out:
    // "a\r\n\r\nb" gives "a" and "".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
      lines.push_back(text.substr(from, at - from));
      from = at + 2;
    }
    return lines;
  }
  // The files of the site by their exact names.
  std::set<std::string> SiteFiles() const {
    std::set<std::string> names;
    // The iterator throws when the folder does not exist, so the site has to be built first.
    for (const auto& e : std::filesystem::directory_iterator(Site())) names.insert(e.path().filename().string());
    return names;
  }

  TestProgram t;

 private:
  // Copies each rostered player's existing lines into the replay slots, so both hold the same
  // numbers, and writes every changed player back.
  void GiveReplaySeasons() {
    Program& p = t.p();
    ReadLeaguePlayerTable(p);
    auto& table = p.working->LeaguePlayerTable;
    for (std::size_t r = 1; r < table.size(); ++r) {
      PlayerRecord& pl = table[r];
      if (pl.PlayerTeamNumber == 0) continue;
      for (int split = 1; split <= 2; ++split) {
        pl.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, 2))] =
            pl.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(split, 1))];
        pl.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, 2))] =
            pl.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(split, 1))];
      }
      // These arrays count their kinds from 0, so kind 1 here matches the 2 passed to
      // StatLineIndex above.
      pl.BattingExtrasByKind[1] = pl.BattingExtrasByKind[0];
      pl.PitchingTotals[1] = pl.PitchingTotals[0];
      WritePlayerRecord(p, pl);
    }
  }
  std::vector<int> teams_;
};

// Two texts' lines compared one by one, so a failure names the first line that differs.
inline void ExpectSameLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  const std::size_t n = std::min(got.size(), want.size());
  for (std::size_t i = 0; i < n; ++i)
    if (got[i] != want[i]) {
      // Stops at the first difference; one inserted line would otherwise report every line after
      // it.
      ADD_FAILURE() << "line " << i << ":\n got  [" << got[i] << "]\n want [" << want[i] << "]";
      return;
    }
  // The message is built only when the sizes differ, so index n is then valid in the longer list:
  // 3 lines against 2 shows got[2] as extra.
  EXPECT_EQ(got.size(), want.size()) << (got.size() > n ? "extra line: " + got[n] : "missing line: " + want[n]);
}

// Every link target of a page as the frame writes links: "<A HREF=" followed, on the
// same line or the next, by the target up to ">".
inline std::vector<std::string> LinkTargets(const std::string& page) {
  std::vector<std::string> targets;
  for (std::size_t at = page.find("<A HREF="); at != std::string::npos; at = page.find("<A HREF=", at + 1)) {
    // Steps over the 8 characters of "<A HREF=". The search is for capitals, so it suits the page
    // as written, not the browser's lowercase dump.
    std::size_t from = at + 8;
    while (from < page.size() && (page[from] == '\r' || page[from] == '\n')) ++from;
    // With no ">" left, end is npos and the rest of the page becomes the target.
    const std::size_t end = page.find('>', from);
    targets.push_back(page.substr(from, end - from));
  }
  return targets;
}

}  // namespace bb::test
