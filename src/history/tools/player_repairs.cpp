/*
 * Repairs player data by three routes: per-team callbacks under EveryTeamInUse that change slot 1
 * of the working tables, passes over LeaguePlayerTable that are read, changed and then committed,
 * and journals that queue record writes and commit them together. The routes share the tables of
 * p.working, where records, teams, roster places and slots count from 1. TeamSlot, CurrentTeam and
 * RosterIndex act as hidden arguments to the loading, saving and split routines, so they have to
 * be set before each such call. Questions and missing-input checks come before the first change.
 */
#include "history/tools/player_repairs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/game/box_score_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_records.h"
#include "store/team/player_notes.h"
#include "store/team/team_io.h"

namespace bb {

// The generic splits of one player (store/team/generic_splits.h). Declared here
// rather than included: that header's SplitShares is not the season import's, and the
// two must not meet in one unity batch.
void ToolMakeGenericSplits(Program& p);

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBoxFileLimit = 10001;

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative values, which a plain char above
  // 127 can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The league's box-score files, in name order, at most 10001.
std::vector<fs::path> BoxFiles(const fs::path& folder) {
  // The text ".box" may stand anywhere in the name and in any case, so "GAME.BOX" and "game.box2"
  // both count. A folder that cannot be opened gives an empty list instead of an exception.
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (Lower(it->path().filename().string()).find(".box") == std::string::npos) continue;
    files.push_back(it->path());
  }
  // Sorting comes before the cut because directory order is unspecified; the files kept at the
  // limit are then the same on each run.
  std::sort(files.begin(), files.end());
  if (files.size() > kBoxFileLimit) files.resize(kBoxFileLimit);
  return files;
}

// The bytes of `after` that differ from `before` laid over `record`: only the fields a
// change touched are written, every other byte of the record stays as read.
void LayChangedBytes(Bytes& record, const Bytes& before, const Bytes& after) {
  // With before 00 05 and after 00 07, only the second byte is written. The shortest of the three
  // buffers bounds the loop.
  for (std::size_t i = 0; i < after.size() && i < record.size() && i < before.size(); ++i)
    if (before[i] != after[i]) record[i] = after[i];
}

// The NUL between the names keeps "AB" + "C" apart from "A" + "BC", which would otherwise give one
// key.
std::string ExactKey(const PlayerRecord& r) { return r.FirstName + '\0' + r.LastName; }
std::string InitialKey(const PlayerRecord& r) {
  return (r.FirstName.empty() ? std::string() : r.FirstName.substr(0, 1)) + '\0' + r.LastName;
}

// The ages a neighbouring season gives by key: the last record's of each key, moved
// by `step` (+1 for the season before, -1 after); a move that gives no storable age is
// passed over.
struct AgeSource {
  // Several players can share an initial key: John Smith and Jim Smith both give J and Smith, and
  // the later record's age replaces the earlier one. That is why the exact table is searched
  // first.
  std::unordered_map<std::string, int> exact, initial;
  void Read(const fs::path& folder, int step) {
    // An empty folder stands for a season that is not installed; both tables stay empty and every
    // later lookup misses.
    if (folder.empty()) return;
    const PlayerFileTable t = ReadPlayerFileTable(InFolder(folder, kPlayerFileName), 0.7);
    for (std::int64_t n = 1; n <= t.count; ++n) {
      const PlayerRecord& r = t.records[static_cast<std::size_t>(n)];
      const int age = r.Age + step;
      if (age < 0 || age > 255) continue;
      exact[ExactKey(r)] = age;
      initial[InitialKey(r)] = age;
    }
  }
};

}  // namespace

void RunReRegisterPlayerIds(Program& p) {
  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
      // The team test leaves alone a place whose player record belongs to another team, so he does
      // not take a number from this roster.
      if (r.PlayerTeamNumber == team) r.PlayerRecordNumber = t.RosterPlayerNumbers[static_cast<std::size_t>(k)];
    }
  });
  ToolMessage(p, "DONE!");
}

int CorrectPlayerIdInBoxFiles(Program& p) {
  WorkingSet& w = *p.working;
  w.BoxIdCorrectionRequested = 0;
  // The slot indexes the tables below, so a value outside 1..kSlotCount is pulled to the nearest
  // valid slot.
  const int slot = std::clamp(w.TeamSlot, 1, kSlotCount);
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
  Journal j(p.folders.ActiveLeagueFolder);
  const fs::path playerFile = p.LeagueFile(kPlayerFileName);
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const int corrected = w.CorrectedRecordNumbers[static_cast<std::size_t>(k)];
    if (corrected <= 0) continue;
    PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    r.PlayerRecordNumber = static_cast<std::int16_t>(corrected);
    // The corrected number is also the position in the player file, so the record lands where the
    // number points. The write is only queued until the commit at the end.
    j.WriteRecord(playerFile, corrected, kPlayerRecordLength, EncodePlayerRecord(r));
  }
  int rewritten = 0;
  for (const fs::path& file : BoxFiles(p.folders.ActiveLeagueFolder)) {
    Bytes record;
    ReadRecord(file, 1, kBoxRecordLength, record, ShortRecord::Clear);
    BoxScoreHeaderRecord header = DecodeBoxHeader(record);
    // The comparison base is the decoded header encoded again, not the raw record. Bytes that do
    // not survive decoding and encoding are then equal on both sides of the comparison and stay as
    // they were read.
    const Bytes before = EncodeBoxHeader(header);
    bool changed = false;
    for (int side = 1; side <= 2; ++side) {
      if (header.TeamNumber[BoxSide(side)] != team) continue;
      int line = 0;
      for (int k = 1; k <= kRosterPlaces && line < 25; ++k) {
        if (header.SavedGameLineupEntry[BoxSidePlayer(side, k)] == 0) continue;
        ++line;
        header.BoxPlayerId[BoxSideLine(side, line)] =
            static_cast<std::int16_t>(w.CorrectedRecordNumbers[static_cast<std::size_t>(k)]);
      }
      // Set for a matching side even if its numbers were already right, so the returned count is
      // of files the team appears in.
      changed = true;
    }
    if (!changed) continue;
    LayChangedBytes(record, before, EncodeBoxHeader(header));
    j.WriteRecord(file, 1, kBoxRecordLength, record);
    ++rewritten;
  }
  // Player records and box files share this journal, so the new numbers and the references to them
  // are committed together.
  if (!j.Empty()) j.Commit();
  return rewritten;
}

void RunImportNewPlayerNotes(Program& p) {
  const fs::path file = p.ProgramFile(kPlayerNotesFileName);
  if (!FileExists(file)) {
    ToolStops(p, "Import Player Notes", "The notes table " + file.string() + " is missing.");
    return;
  }
  const PlayerNotesTable table = PlayerNotesTable::Load(file);
  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (t.RosterPlayerNumbers[static_cast<std::size_t>(k)] <= 0) continue;
      const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
      // A result without a value leaves the present notes, while an empty text inside a result
      // still replaces them.
      if (auto notes = BuildPlayerNotes(table, r.FirstName, r.LastName, r.StatYear))
        w.PlayerExtraTable[1][static_cast<std::size_t>(k)].PlayerNotes = *notes;
    }
  });
  ToolMessage(p, "DONE!");
}

void RunCorrectNewlyCreatedParksIssue(Program& p) {
  WorkingSet& w = *p.working;
  const fs::path file = p.LeagueFile(kPlayerFileName);
  // The smaller count wins: with 500 players in memory and 480 in the file, records 1..480 are
  // refreshed and 481..500 keep their memory values.
  const std::int64_t records = std::min(w.LeaguePlayerCount, PlayerRecordCount(file));
  if (records > 0) {
    const PlayerFileTable t = ReadPlayerFileTable(file, 0.5, records);
    // The table only grows here, with one extra entry because index 0 is unused; shrinking it
    // would drop entries that LeaguePlayerCount still covers.
    if (w.LeaguePlayerTable.size() < static_cast<std::size_t>(records + 1))
      w.LeaguePlayerTable.resize(static_cast<std::size_t>(records + 1));
    for (std::int64_t n = 1; n <= t.count; ++n)
      w.LeaguePlayerTable[static_cast<std::size_t>(n)] = t.records[static_cast<std::size_t>(n)];
  }
  for (int team : TeamsInUse(p)) p.directory->TeamTable[static_cast<std::size_t>(team)] = ReadTeamRecord(p, team);
}

fs::path NeighbourSeasonFolder(Program& p, int year) {
  const fs::path seasons = SeasonsFolder(p);
  const std::string exact = "ZT" + std::to_string(year);
  if (FolderExists(InFolder(seasons, exact))) return InFolder(seasons, exact);
  // The active league's name after its own year ("ZT1885AmericanAssociation").
  fs::path active = p.folders.ActiveLeagueFolder;
  // A path ending in a separator has an empty last part, so the league's name is then taken from
  // its parent.
  if (active.filename().empty()) active = active.parent_path();
  const std::string name = active.filename().string();
  // For year 1886 the active name "ZT1885AmericanAssociation" leads to
  // "ZT1886AmericanAssociation". A plain "ZT1885" has only six characters and adds nothing to the
  // exact name already tried.
  if (name.size() > 6 && name.compare(0, 2, "ZT") == 0 && std::all_of(name.begin() + 2, name.begin() + 6, ::isdigit)) {
    const fs::path like = InFolder(seasons, exact + name.substr(6));
    if (FolderExists(like)) return like;
  }
  return {};
}

void RunCorrectMissingAge(Program& p) {
  // The season is taken from team 1's record, so the team table must be loaded before this runs.
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  const fs::path before = NeighbourSeasonFolder(p, year - 1);
  const fs::path after = NeighbourSeasonFolder(p, year + 1);
  if (before.empty() && after.empty()) {
    ToolStops(p, "Correct Missing Age",
              "Neither the season before nor the season after " + std::to_string(year) + " is installed.");
    return;
  }
  AgeSource previous, next;
  // A player aged 27 in the season before is 28 now, and one aged 27 in the season after is 26
  // now.
  previous.Read(before, +1);
  next.Read(after, -1);
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  WorkingSet& w = *p.working;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    // Both exact tables come before both initial tables, so a full-name match in the later season
    // beats a mere initial match in the earlier one.
    const std::pair<const std::unordered_map<std::string, int>*, std::string> searches[] = {
        {&previous.exact, ExactKey(r)},
        {&next.exact, ExactKey(r)},
        {&previous.initial, InitialKey(r)},
        {&next.initial, InitialKey(r)},
    };
    for (const auto& [table, key] : searches) {
      // This test both spares players who already have an age and ends the search after the first
      // nonzero find.
      if (r.Age != 0) break;
      if (auto it = table->find(key); it != table->end()) r.Age = static_cast<std::uint8_t>(it->second);
    }
  }
  pass.Commit(p);
  ToolMessage(p, "DONE!");
}

void RunNewYear(Program& p) {
  WorkingSet& w = *p.working;
  EveryTeamInUse(p, [&](int team) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamSeasonYear = static_cast<std::int16_t>(t.TeamSeasonYear + 1);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
      // The age is stored in one byte; without the limit 255 would wrap to 0, the value the
      // missing-age repair takes as unknown.
      if (r.Age < 255) ++r.Age;
      r.StatYear = static_cast<std::int16_t>(r.StatYear + 1);
      r.AvailableFromMonth = 1;
      r.AvailableFromDay = 1;
      r.AvailableToMonth = 12;
      r.AvailableToDay = 31;
    }
  });
}

void RunDeleteFranchiseDuplicates(Program& p) {
  if (!ToolAsks(p, "ARE YOU SURE?!?!?", PromptIcon::Critical, "CAREFUL ORRIN!")) return;
  if (!ToolAsks(p, "Perform On " + NormaliseFolderText(p.folders.ActiveLeagueFolder.string()), PromptIcon::Critical,
                "VERIFY PLEASE!"))
    return;
  {
    // The enclosing block ends the hourglass before the closing message is shown.
    ToolHourglass hourglass(p);
    WorkingSet& w = *p.working;
    const std::vector<int> teams = TeamsInUse(p);
    auto same = [](const PlayerRecord& a, const PlayerRecord& b) {
      return a.FirstName == b.FirstName && a.LastName == b.LastName && a.Bats == b.Bats && a.Throws == b.Throws;
    };
    for (int first : teams) {
      if (first > 79) break;
      // Each first team's comparisons land in one commit before the next first team
      // is read, so it reads what the earlier ones wrote.
      Journal j(p.folders.ActiveLeagueFolder);
      w.TeamSlot = 1;
      w.CurrentTeam = first;
      w.SlotTeamNumber[1] = first;
      LoadTeam(p);
      for (int second : teams) {
        // Taking only higher-numbered second teams compares each pair once and never a team with
        // itself.
        if (second <= first) continue;
        w.TeamSlot = 2;
        w.CurrentTeam = second;
        w.SlotTeamNumber[2] = second;
        LoadTeam(p);
        auto& one = w.PlayerTable[1];
        auto& two = w.PlayerTable[2];
        for (int a = 1; a <= kRosterPlaces; ++a) {
          for (int b = 1; b <= kRosterPlaces; ++b) {
            PlayerRecord& x = one[static_cast<std::size_t>(a)];
            PlayerRecord& y = two[static_cast<std::size_t>(b)];
            // The team tests also skip a player already dropped. With values 10, 20 and 15 on
            // teams 3, 5 and 9, team 3 loses him to 5 and its comparison with 9 is passed over;
            // later 5 against 9 drops him from 9.
            if (x.PlayerTeamNumber != first || y.PlayerTeamNumber != second || !same(x, y)) continue;
            if (w.PlayerValueTable[1][static_cast<std::size_t>(a)] < w.PlayerValueTable[2][static_cast<std::size_t>(b)])
              x.PlayerTeamNumber = 0;
            else
              y.PlayerTeamNumber = 0;
          }
        }
        // Slot 2 is saved before the next second team is loaded over it. Slot 1 stays in memory
        // through all the comparisons and is saved once after them, so its removals add up.
        w.TeamSlot = 2;
        w.CurrentTeam = second;
        TeamSaveContext c = GatherTeamSaveContext(p);
        c.GameInProgress = false;
        SaveTeamInto(p, c, j);
      }
      w.TeamSlot = 1;
      w.CurrentTeam = first;
      TeamSaveContext c = GatherTeamSaveContext(p);
      c.GameInProgress = false;
      SaveTeamInto(p, c, j);
      if (!j.Empty()) j.Commit();
    }
  }
  ToolMessage(p, "DONE!");
}

void RunBuildLeagueFiveSplits(Program& p) {
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.RosterIndex = 1;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    // The split routine works on the player chosen by TeamSlot and RosterIndex, here place 1 of
    // slot 1, so each league record is copied in and the result copied back before Write.
    w.PlayerTable[1][1] = r;
    if (r.StatLeague != 5) continue;
    ToolMakeGenericSplits(p);
    r = w.PlayerTable[1][1];
    pass.Write(p, n);
  }
  pass.Commit(p, LeaguePlayerPass::WriteBack::RecordsWritten);
}

}  // namespace bb
