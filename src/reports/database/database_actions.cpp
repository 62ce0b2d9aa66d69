/*
 * Carries out the player database window's commands: releasing or deleting the found players,
 * opening a player's card, importing, switching leagues and leaving. Commands that alter the
 * league or change which one is open first check that no game or run of games is on. File changes
 * are gathered in a journal, and the rosters in memory are altered only after it has been saved,
 * after which the database is loaded again. A card needs paired calls: KeepWorkingPlace before it
 * opens and DatabaseCardClosed after.
 */
#include "reports/database/database_actions.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "reports/database/player_database_build.h"
#include "roster/moves/move_records.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/roster_limits.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/settings/settings_record.h"
#include "reports/database/database_query.h"
#include "roster/player_card/card_open.h"
#include "store/corrections/correction_data.h"
#include "store/corrections/correction_table.h"
#include "store/gameday/fielding_positions.h"
#include "store/gameday/pitch_repertoire.h"
#include "reports/database/database_layouts.h"
#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/league/league_rules.h"
#include "store/league/record_book.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"

namespace bb {
namespace {

constexpr const char* kNoPlayers = "No players found!";

// For numbers already known not to be negative; a negative one would wrap to a huge index.
std::size_t At(int n) { return static_cast<std::size_t>(n); }

PromptAnswer Ask(Program& p, const std::string& text) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Critical);
}

std::string Question(FoundPlayersAction action, int n) {
  if (action == FoundPlayersAction::Delete) return "Delete " + std::to_string(n) + " players?";
  return "Release " + std::to_string(n) + (n == 1 ? " player to the free agent pool?" : " players to the free agent pool?");
}

}  // namespace

// Either flag is enough. DatabaseCardRequest tests only the first, since a card may be opened
// during a game provided the teams' slots are left alone.
bool DatabaseLeagueBusy(const Program& p) {
  return p.session.GameInProgress == "Y" || p.session.AutoPlayRunning == "Y";
}

FoundPlayersChange ChangeFoundPlayers(Program& p, FoundPlayersAction action) {
  FoundPlayersChange out;
  // Assumed refused until the save has succeeded, so every early return, and a failed save as
  // well, reports a refusal.
  out.refused = true;
  const DatabaseState& d = p.reports->Database;
  // Counts the combined entries too, so the question can name more players than are changed in the
  // end.
  const int n = d.FoundPlayerCount;
  if (n <= 0) {
    p.Prompt().Message(kNoPlayers, kNoPlayers, PromptButtons::Ok);
    return out;
  }
  // The window offers neither command while a game or a run of games is on; the
  // files the game holds open are never changed under it.
  if (DatabaseLeagueBusy(p)) return out;
  if (!ConfirmLeagueFileChange(p)) return out;
  const std::string question = Question(action, n);
  if (Ask(p, question) != PromptAnswer::Yes) return out;
  if (Ask(p, "Confirm. " + question) != PromptAnswer::Yes) return out;

  // The records to change: the listed numbers the file holds, each once. A combined
  // entry stands for several records of the player and has none of its own.
  std::set<std::int64_t> records;
  // Bounded by the count and by the list's own length, so a count larger than the list does not
  // read past its end.
  for (int k = 0; k < n && k < static_cast<int>(d.FoundPlayerList.size()); ++k) {
    const std::int64_t r = d.FoundPlayerList[At(k)];
    if (IsCombinedEntry(p, r)) {
      ++out.combinedLeft;
      continue;
    }
    // Record numbers start at 1. Keeping 0 out also matters further down, where 0 marks an empty
    // roster place and must not match a changed record.
    if (r >= 1) records.insert(r);
  }
  // Both actions only rewrite the player's team number, 99 for a release and 0 for a deletion. The
  // record keeps its place in the file, so the other record numbers do not shift.
  const std::int16_t team = action == FoundPlayersAction::Release ? std::int16_t{99} : std::int16_t{0};
  p.Prompt().SetBusy(true);
  // Teams whose rosters lose a player: their records as the file holds them.
  std::map<int, TeamRecord> teams;
  const bool saved = SaveOrTell(p, action == FoundPlayersAction::Release ? "The released players" : "The deleted players", [&] {
    // Nothing is committed until the player, team and manager records have all been queued, so the
    // rosters and the players' team numbers go out together.
    Journal j(p.folders.ActiveLeagueFolder);
    const PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
    // Whole-number division drops a partial record at the end: a file of ten and a half records
    // counts as ten.
    const auto whole = static_cast<std::int64_t>(image.bytes.size() / kPlayerRecordLength);
    std::set<std::int64_t> written;
    for (const std::int64_t r : records) {
      // Only records the file holds whole: a number past it (a copy exported from
      // another league keeps that league's number) changes nothing.
      if (r > whole) continue;
      // Read from the file and not from memory, so that the team number is the only thing this
      // command changes in the record.
      PlayerRecord onDisk = image.Read(r);
      onDisk.PlayerTeamNumber = team;
      j.WriteRecord(image.file, r, kPlayerRecordLength, EncodePlayerRecord(onDisk));
      written.insert(r);
    }
    for (int t = 1; t <= 240; ++t) {
      if (!IsLeagueTeamNumber(t)) continue;
      TeamRecord record = ReadTeamRecord(p, t);
      std::vector<int> places;
      for (int place = 1; place <= 100; ++place) {
        // Compared with the records really written, so a roster place pointing at a number that
        // was skipped keeps its entry.
        if (written.count(record.RosterPlayerNumbers[At(place)]) != 0) places.push_back(place);
      }
      if (places.empty()) continue;
      // Must come before the lineup places are cleared: reading afterwards would replace the
      // cleared lineups with those in the file, and QueueManagerRecords would then have nothing
      // new to write.
      ReadManagerRecords(p, t);
      for (const int place : places) {
        // The place is emptied and the others stay where they are, because the lineups refer to
        // players by roster place.
        record.RosterPlayerNumbers[At(place)] = 0;
        ClearDailyLineupPlace(p, t, place);
      }
      j.WriteRecord(p.LeagueFile(kTeamFileName), t, kTeamRecordLength, EncodeTeamRecord(record));
      QueueManagerRecords(p, j, t);
      out.rostersCleared += static_cast<int>(places.size());
      teams[t] = record;
    }
    // The journal is empty if every listed number was skipped. That still counts as done, with
    // nothing changed.
    if (!j.Empty()) j.Commit();
    out.changed = static_cast<int>(written.size());
  });
  if (saved) {
    // The league's rosters in memory follow the files.
    for (const auto& [t, record] : teams) p.directory->TeamTable[At(t)].RosterPlayerNumbers = record.RosterPlayerNumbers;
    out.done = true;
    out.refused = false;
  } else {
    // The roster count grows while the records are being queued, so after a failed save it would
    // report work that never reached the files.
    out.changed = 0;
    out.rostersCleared = 0;
    // The manager records read for the clean-up are read again as the files hold them.
    for (const auto& entry : teams) ReadManagerRecords(p, entry.first);
  }
  // Runs after a failure as well, so the list is loaded afresh either way.
  LoadDataBase(p);
  p.Prompt().SetBusy(false);
  if (out.combinedLeft > 0) {
    const std::string text = std::to_string(out.combinedLeft) +
                             (out.combinedLeft == 1 ? " player listed with two teams' totals was" : " players listed with two teams' totals were") +
                             " left as listed: each has no record of his own. List his own records to change them.";
    p.Prompt().Message(text, "Found Players", PromptButtons::Ok, PromptIcon::Information);
  }
  return out;
}

// Row 0 is the heading, and the last column carries the player's record number. An empty result
// means there is no card to open for that row.
std::optional<PlayerCardRequest> DatabaseCardRequest(Program& p, const DatabaseView& view, int row) {
  const TextGrid& g = view.result.grid;
  if (row < 1 || row >= g.Rows() || g.Columns() < 1) return std::nullopt;
  int r = 0;
  try {
    // Text that does not start with a number, or a number too large for an int, throws, and the
    // row is then treated as having no player.
    r = std::stoi(g.Cell(row, g.Columns() - 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (r < 1 || !IsListedPlayer(p, r)) return std::nullopt;
  PlayerCardRequest request;
  if (p.session.GameInProgress == "Y") {
    // The teams of the game stay in their slots: the player goes where no team is.
    request = OpenLeaderBoardCard(p, r, IsCombinedEntry(p, r));
    p.reports->LeaderboardPlayerNumber = 0;
  } else {
    request = OpenLeagueWideCard(p, r, LeagueCardOpener::Database);
  }
  PrepareDatabaseCardCopy(p, request.slot, p.session.GameInProgress != "Y");
  const PlayerRecord& shown = p.working->PlayerTable[static_cast<std::size_t>(request.slot)][1];
  // Two or more real games pitched open the card on tab 1; a single appearance is not enough.
  request.tab = shown.PitchingTotals[kRealKind - 1].GamesPitched > 1 ? 1 : 0;
  return request;
}

// Works on the copy in place 1 of the slot, not on the league's file. The corrections come first
// so that the pitch, speed and fielding steps after them see the corrected record.
void PrepareDatabaseCardCopy(Program& p, int slot, bool readManagers) {
  WorkingSet& w = *p.working;
  const auto s = static_cast<std::size_t>(slot);
  PlayerRecord& shown = w.PlayerTable[s][1];
  // The card's own name-keyed repairs; their team tests read team 1 of the league.
  const HistoricalCorrectionTable& card = CorrectionTables(p).DatabaseCard;
  if (!card.rows.empty()) {
    // A copy, because the corrections are handed a pointer to it and the directory's own record
    // must not be altered. A directory without team 1 supplies a blank one.
    TeamRecord team1 = p.directory->TeamTable.size() > 1 ? p.directory->TeamTable[1] : TeamRecord{};
    CorrectionSubject subject(shown, nullptr, &team1, &team1, false);
    ApplyCorrectionTable(card, subject);
  }
  // A pitch or a speed outside what the card shows is worked out afresh, with no
  // nickname of whoever held the place before.
  w.PlayerNickname[s][1].clear();
  // Values from 100 to 150 are kept for the pitch, and from 50 to 100 for the speed below, both
  // ends included.
  if (shown.SpecialtyPitch > 150 || shown.SpecialtyPitch < 100) SetPitchRepertoire(p, slot, 1);
  if (shown.FastballSpeed > 100 || shown.FastballSpeed < 50) SetPitcherVelocity(p, slot, 1);
  w.PlayerNickname[s][1].clear();
  const int team = shown.PlayerTeamNumber;
  // While a game is set up its managers' records in memory are the game's.
  if (readManagers && team >= 1 && team <= 80) ReadManagerRecords(p, team);
  RateFieldingPositions(p, slot, 1);
}

DatabaseCardKeep KeepWorkingPlace(const Program& p) {
  const WorkingSet& w = *p.working;
  return {w.TeamSlot, w.CurrentTeam, w.RosterIndex};
}

// The three values go back after LeagueWideCardClosed, so whatever it leaves in them is
// overwritten by what KeepWorkingPlace took.
void DatabaseCardClosed(Program& p, const DatabaseCardKeep& keep) {
  LeagueWideCardClosed(p);
  WorkingSet& w = *p.working;
  w.TeamSlot = keep.teamSlot;
  w.CurrentTeam = keep.currentTeam;
  w.RosterIndex = keep.rosterIndex;
}

ImportRequest DatabaseImportRequest() {
  ImportRequest r;
  r.ImportTargetTeam = kFreeAgentPool;
  r.ImportRosterSpots = kUnlimitedImportSpots;
  return r;
}

// The import dialog may move the active folder. It is put back before the reload, so that the list
// is built from the league that was open.
void ImportIntoDatabase(Program& p, const std::function<void(ImportRequest&)>& show) {
  if (DatabaseLeagueBusy(p)) return;
  const std::filesystem::path kept = p.folders.ActiveLeagueFolder;
  ImportRequest request = DatabaseImportRequest();
  show(request);
  p.folders.ActiveLeagueFolder = kept;
  LoadDataBase(p);
}

// False means the league has not been switched: the game, folder and lock tests all come before
// the first change to the program's state.
bool SwitchDatabaseLeague(Program& p, DatabaseView& view, const std::string& folder,
                          const std::function<void(const std::string&)>& step) {
  if (DatabaseLeagueBusy(p)) return false;
  if (!TestFolderExists(folder)) {
    const std::string text = folder + " is not available!";
    p.Prompt().Message(text, text, PromptButtons::Ok, PromptIcon::Critical);
    return false;
  }
  // A league another copy of the program writes to is not opened here either.
  if (!LockLeagueFolder(p, folder)) return false;
  auto note = [&](const char* name) {
    if (step) step(name);
  };
  p.Prompt().SetBusy(true);
  auto& recent = p.settings->RecentLeagueFolders;
  recent.insert(recent.begin(), folder);
  if (recent.size() > static_cast<std::size_t>(kRecentLeaguesWritten)) recent.resize(kRecentLeaguesWritten);
  // Must be set before the steps below, which are given no folder of their own.
  p.folders.ActiveLeagueFolder = folder;
  note("SaveRecentFolders");
  SaveRecentFolders(p);
  note("LoadTeamDirectory");
  LoadTeamDirectory(p);
  note("SaveTeamDirectory");
  // The answer is not used: if the directory cannot be saved, the user is told and the switch goes
  // on.
  SaveOrTell(p, "The team directory", [&] { SaveTeamDirectory(p); });
  note("LoadLeagueRules");
  LoadLeagueRules(p);
  note("LoadSchedule");
  LoadSchedule(p);
  note("LoadRecordBook");
  LoadRecordBook(p);
  p.session.BusyFlag = 0;
  note("LoadDataBase");
  LoadDataBase(p);
  for (int t = 1; t <= 240; ++t) {
    if (IsLeagueTeamNumber(t)) ReadManagerRecords(p, t);
  }
  const DatabaseTeamList list = BuildDatabaseTeamList(p);
  view.TeamListNumbers = list.teamNumbers;
  view.TeamListCount = static_cast<int>(list.entries.size());
  // Set after the new team list is in place, since an index chosen in the former league's list
  // could stand for another team in this one.
  SetTeamFilter(p, view, 0);
  p.Prompt().SetBusy(false);
  return true;
}

// A negative index means that nothing was chosen and leaves the stored setting as it was. The
// settings hold one byte each, so an index of 300 is stored as 255 and does not wrap to 44.
void ExitDatabase(Program& p, int layoutIndex, int teamIndex) {
  DatabaseState& d = p.reports->Database;
  d.FoundPlayerCount = 0;
  d.FoundPlayerList.clear();
  d.PreviousFoundPlayerList.clear();
  SettingsRecord& s = p.settings->record;
  if (layoutIndex >= 0) s.Set(setting::LastDatabaseLayout, static_cast<std::uint8_t>(std::min(layoutIndex, 255)));
  if (teamIndex >= 0) s.Set(setting::DatabaseTeamFilterIndex, static_cast<std::uint8_t>(std::min(teamIndex, 255)));
  SaveSetupFile(p);
}

// Unticking resets the setting only if it is 3, the value ticking stores. Any other opening screen
// the user has chosen is kept, and the file is not written.
void SetDatabaseOpeningScreen(Program& p, bool ticked) {
  SettingsRecord& s = p.settings->record;
  const int now = s.Get(setting::StartUpScreen);
  if (ticked) {
    s.Set(setting::StartUpScreen, std::uint8_t{3});
    SaveSetupFile(p);
  } else if (!ticked && now == 3) {
    s.Set(setting::StartUpScreen, std::uint8_t{0});
    SaveSetupFile(p);
  }
}

}  // namespace bb
