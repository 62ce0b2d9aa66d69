/*
 * Brings a league into line with two spring training lists, one of batters and one of pitchers:
 * listed players move to their listed teams, absent ones with enough playing time are created, and
 * rosters, projection finish and manager defaults are rebuilt. AdjustForSpringTraining checks both
 * lists completely before it touches anything. It then points the program at a WorkingCopy of the
 * league folder, so the ordinary loads and saves run there step by step. CommitToLeague carries
 * the changed files back in one commit, and the report of doubtful players is written last.
 */
#include "history/tools/projections/spring_training_adjust.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "history/tools/league_passes.h"
#include "history/tools/projections/projection_finish.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_records.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "Spring Training Adjustments";

std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

// Both names are trimmed before joining, leaving one blank between them as in a list's full name.
// The row index, Matches and the player index all rely on this form.
std::string FullKey(const PlayerRecord& r) { return Upper(Trim(r.FirstName) + " " + Trim(r.LastName)); }

bool OnLeagueTeam(const PlayerRecord& r) { return r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80; }

bool AgeNear(int a, int b, int within) { return std::abs(a - b) <= within; }

// The matching rule of the moves and the creations.
bool Matches(const PlayerRecord& r, const SpringRow& row) {
  // A player off teams 1 to 80 does not match, whatever his name, so he is neither moved nor taken
  // as known. Ages may differ by 3 either way: a listed 27 fits a stored 24 to 30.
  return OnLeagueTeam(r) && FullKey(r) == Upper(row.fullName) && AgeNear(r.Age, row.age, 3);
}

// The report's own test: first and last names apart.
bool ReportMatches(const PlayerRecord& r, const SpringRow& row) {
  return Upper(r.FirstName) == Upper(row.firstName) && Upper(r.LastName) == Upper(row.lastName) &&
         AgeNear(r.Age, row.age, 3);
}

struct ListRead {
  bool found = false;
  std::vector<SpringRow> rows;  // rows[0] is row 1, the header
};

// A missing file is told apart from an empty one by `found`. Blank lines are skipped, so row
// numbers count the lines that hold something.
ListRead ReadList(const fs::path& file, bool pitchers) {
  ListRead list;
  if (!FileExists(file)) return list;
  list.found = true;
  for (const std::string& raw : ReadLines(file)) {
    if (Trim(raw).empty()) continue;
    CsvItemReader in(raw);
    std::vector<std::string> items;
    std::string item;
    while (in.Next(item)) items.push_back(Utf8ToCp1252(item));
    // Columns are counted from 1, and a line too short for a column yields an empty string instead
    // of reading past the end.
    auto field = [&](std::size_t n) { return n - 1 < items.size() ? items[n - 1] : std::string(); };
    SpringRow row;
    row.nameField = field(2);
    ReadSpringName(row.nameField, pitchers, row.fullName, row.hand);
    row.age = CutToInt(LeadingNumber(field(3)));
    row.code = TranslateSpringCode(field(4));
    if (pitchers) {
      row.firstWork = LeadingNumber(field(11));
      row.secondWork = LeadingNumber(field(17));
    } else {
      row.atBats = LeadingNumber(field(8));
    }
    const std::string name = Trim(row.fullName);
    const std::size_t blank = name.find(' ');
    // Split at the first blank: "A B C" gives first name "A" and last name "B C", and a single
    // word leaves the last name empty.
    row.firstName = blank == std::string::npos ? name : name.substr(0, blank);
    row.lastName = blank == std::string::npos ? std::string() : name.substr(blank + 1);
    list.rows.push_back(std::move(row));
  }
  return list;
}

// The last team of the code among 1..80 and 201..240; 0 when none.
int TeamOfCode(const Program& p, const std::string& code) {
  int found = 0;
  for (int team : AllTeamNumbers()) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    if (Upper(t.TeamAbbreviation) == Upper(code)) found = team;
  }
  return found;
}

// A file copied whole, again if a signal cut the copy short (the kernel's copy
// gives up on one rather than going on).
bool CopyWhole(const fs::path& from, const fs::path& to, std::error_code& ec) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Overwriting is what makes a repeat possible, since the interrupted attempt may have left
    // part of the file. Any other error ends the loop at once, and eight interruptions count as
    // failure.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec != std::errc::interrupted) break;
  }
  return !ec;
}

// The league folder's files copied to `work`, where the tool runs step by step with
// the program's own loads and saves; the real folder then takes every file that
// changed in one commit. The output folder is the user's choice: when the copy cannot
// be made there (no room, no right to write, a file in the way) `Problem` says why,
// the program stays on the league and nothing is written to it.
class WorkingCopy {
 public:
  WorkingCopy(Program& p, fs::path work) : p_(p), league_(p.folders.ActiveLeagueFolder), work_(std::move(work)) {
    std::error_code ec;
    // Leftovers of an earlier run must go: CommitToLeague sends every differing file found here to
    // the league, old ones included.
    fs::remove_all(work_, ec);
    if (!ec) fs::create_directories(work_, ec);
    // Follows the file being copied, so that the message names the one that failed.
    fs::path failed = work_;
    if (!ec) {
      fs::directory_iterator it(league_, ec);
      for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code kind;
        // Subfolders are not copied; the steps work on the league folder's own files.
        if (!it->is_regular_file(kind)) continue;
        failed = it->path();
        if (!CopyWhole(it->path(), work_ / it->path().filename(), ec)) break;
      }
    }
    if (ec) {
      problem_ = failed.string() + ": " + ec.message();
      return;
    }
    // Switched once the copy is complete. After a failure the constructor returns earlier and the
    // program still points at the league.
    p_.folders.ActiveLeagueFolder = work_;
  }
  const std::string& Problem() const { return problem_; }
  // Runs on every way out of the scope, an early return or an exception included, so the program
  // cannot be left pointing at a folder that is about to be deleted. Errors while deleting are
  // ignored, as a destructor must not throw.
  ~WorkingCopy() {
    p_.folders.ActiveLeagueFolder = league_;
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }
  // Two objects for one folder would each delete it and reset the program's folder.
  WorkingCopy(const WorkingCopy&) = delete;
  WorkingCopy& operator=(const WorkingCopy&) = delete;

  // Every file of the copy whose bytes differ from the league's goes to the league in
  // one commit; the program is on the league again.
  void CommitToLeague() {
    p_.folders.ActiveLeagueFolder = league_;
    Journal j(league_);
    for (const auto& e : fs::directory_iterator(work_)) {
      if (!e.is_regular_file()) continue;
      const std::string name = e.path().filename().string();
      // These belong to the commits made inside the copy and mean nothing to the league's own
      // journal.
      if (name == kJournalFileName || name == kJournalTempFileName) continue;
      Bytes now = ReadWholeFile(e.path());
      const fs::path target = league_ / name;
      // Identical files are left out, so the commit carries just the changes. A file deleted in
      // the copy stays in the league, since the loop sees what is there and not what is gone.
      if (FileExists(target) && ReadWholeFile(target) == now) continue;
      j.AddNewFile(target, std::move(now));
    }
    if (!j.Empty()) j.Commit();
  }

 private:
  Program& p_;
  fs::path league_;
  fs::path work_;
  std::string problem_;
};

std::string Padded(std::string s, std::size_t width) {
  // Also cuts a longer text, which keeps the report's columns aligned.
  s.resize(width, ' ');
  return s;
}

}  // namespace

void ReadSpringName(const std::string& field, bool pitcherList, std::string& fullName, char& hand) {
  // Everything from the first backslash on is dropped; without one the whole field is kept.
  std::string name = field.substr(0, field.find('\\'));
  name = Trim(name);
  hand = 'R';
  if (!name.empty() && name.back() == '*') {
    hand = 'L';
    name.pop_back();
  } else if (!pitcherList && !name.empty() && name.back() == '#') {
    // In the batters' list "Sam Doe#" gives "Sam Doe" and 'S'. In the pitchers' list the same mark
    // sets no hand: 'R' stays, and the test below removes the mark.
    hand = 'S';
    name.pop_back();
  }
  if (!name.empty() && (name.back() == '*' || name.back() == '#')) name.pop_back();
  // The header's "Name" becomes empty, which keeps that row out of the name index of the moves.
  fullName = name == "Name" ? std::string() : name;
}

std::string TranslateSpringCode(const std::string& code) {
  std::string c = code;
  // Padding in front lets the last three characters be taken from a code of any length: "AZ"
  // becomes " AZ", is trimmed back and translated to "ARI". A code not in the table comes back as
  // it is, among them the header's "Tm", which the caller tests for.
  if (c.size() < 3) c.insert(0, 3 - c.size(), ' ');
  c = Trim(c.substr(c.size() - 3));
  static const std::map<std::string, std::string> kCodes{{"LAD", "LAN"}, {"NYM", "NYN"}, {"NYY", "NYA"}, {"CWS", "CHA"},
                                                         {"CHC", "CHN"}, {"WSH", "WAS"}, {"AZ", "ARI"}};
  const auto it = kCodes.find(c);
  return it == kCodes.end() ? c : it->second;
}

std::string SpringBattersFile(int year) { return "ZT" + std::to_string(year) + "SpringBatters.txt"; }
std::string SpringPitchersFile(int year) { return "ZT" + std::to_string(year) + "SpringPitchers.txt"; }

SpringTrainingResult AdjustForSpringTraining(Program& p, const fs::path& listsFolder, const fs::path& outputFolder) {
  SpringTrainingResult result;
  LoadTeamDirectory(p);
  // Team 1's season year picks the lists: 2025 looks for "ZT2025SpringBatters.txt" and
  // "ZT2025SpringPitchers.txt".
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  // Both lists read and their teams found before anything is written.
  ListRead batters = ReadList(InFolder(listsFolder, SpringBattersFile(year)), false);
  ListRead pitchers = ReadList(InFolder(listsFolder, SpringPitchersFile(year)), true);
  for (const auto* list : {&batters, &pitchers}) {
    if (list->found) continue;
    const std::string name = list == &batters ? SpringBattersFile(year) : SpringPitchersFile(year);
    ToolStops(p, kTool, "The list " + name + " is not in " + listsFolder.string() + ". Nothing was changed.");
    return result;
  }
  for (std::size_t i = 0; i < batters.rows.size(); ++i) {
    SpringRow& row = batters.rows[i];
    row.team = TeamOfCode(p, row.code);
    // The header has no real team and gets number 1 just to pass the check below. Its empty name
    // keeps it out of the moves, and the creation loops start at row index 1.
    if (i == 0 && row.team == 0 && row.code == "Tm") row.team = 1;
    if (row.team == 0) {
      // One unknown code stops the whole job, still before the league has been copied or changed.
      ToolStops(p, kTool, "BATTER Missing Team: " + row.code);
      return result;
    }
  }
  for (std::size_t i = 0; i < pitchers.rows.size(); ++i) {
    SpringRow& row = pitchers.rows[i];
    row.team = TeamOfCode(p, row.code);
    if (i == 0 && row.team == 0 && row.code == "Tm") row.team = 1;
    if (row.team == 0) {
      // i + 1 turns the index into the row's number in the list, with the header as row 1.
      ToolStops(p, kTool, SignedText(static_cast<long long>(i + 1)) + " " + row.nameField + " PITCHER Missing Team: " + row.code);
      return result;
    }
  }

  ToolHourglass hourglass(p);
  // The folder is cleared before use and removed afterwards, so nothing else can be kept under
  // this name in the output folder.
  const fs::path work = outputFolder / "Spring-Training-Work";
  {
    // The block sets the copy's lifetime: until it closes, every load and save that goes by the
    // active league folder works on the copy.
    WorkingCopy copy(p, work);
    if (!copy.Problem().empty()) {
      ToolStops(p, kTool, "The league could not be copied to " + work.string() + " (" + copy.Problem() +
                              "). Nothing was changed.");
      return result;
    }
    WorkingSet& w = *p.working;
    ReadLeaguePlayerTable(p);
    // Moves: every row a player matches, batters first, the last one winning.
    std::unordered_map<std::string, std::vector<const SpringRow*>> rowsByName;
    // The index holds pointers into the two lists, so their rows must not be added to or moved
    // from here on. Batters go in first, which gives the pitchers' list the last word on a player
    // found in both.
    for (const auto* list : {&batters, &pitchers})
      for (const SpringRow& row : list->rows)
        if (!row.fullName.empty()) rowsByName[Upper(row.fullName)].push_back(&row);
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
      PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
      const auto it = rowsByName.find(FullKey(r));
      if (it == rowsByName.end()) continue;
      for (const SpringRow* row : it->second)
        if (Matches(r, *row)) r.PlayerTeamNumber = static_cast<std::int16_t>(row->team);
    }
    // The league's players by name, those created joining as they come.
    std::unordered_map<std::string, std::vector<std::int64_t>> byName;
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n)
      byName[FullKey(w.LeaguePlayerTable[static_cast<std::size_t>(n)])].push_back(n);
    auto known = [&](const SpringRow& row) {
      const auto it = byName.find(Upper(row.fullName));
      if (it == byName.end()) return false;
      // Several players may share a name, and one with a fitting age is enough.
      return std::any_of(it->second.begin(), it->second.end(),
                         [&](std::int64_t n) { return Matches(w.LeaguePlayerTable[static_cast<std::size_t>(n)], row); });
    };
    auto create = [&](const SpringRow& row, bool pitcher, char bats) {
      PlayerRecord r;
      // Record numbers follow table positions, and entry 0 is unused, so the next number is the
      // count plus one.
      r.PlayerRecordNumber = static_cast<std::int16_t>(w.LeaguePlayerCount + 1);
      r.PlayerTeamNumber = static_cast<std::int16_t>(row.team);
      r.LayoutMarker = 251;
      r.ListWithPitchers = pitcher ? 1 : 0;
      r.ListWithBatters = pitcher ? 0 : 1;
      r.FirstName = row.firstName;
      r.LastName = row.lastName;
      r.ShortName = row.lastName;
      r.Age = static_cast<std::uint8_t>(std::clamp(row.age, 0, 255));
      r.Bats = bats;
      r.Throws = pitcher ? row.hand : bats;
      // The table, the count and the name index grow together. Through the index a later row for
      // the same man finds him, so he is not created twice.
      w.LeaguePlayerTable.push_back(r);
      ++w.LeaguePlayerCount;
      byName[FullKey(r)].push_back(w.LeaguePlayerCount);
      result.created.push_back(row.fullName);
    };
    // Pitchers come before batters, so a man on both lists who qualifies here is created as a
    // pitcher and is then known to the batters' loop if the ages agree.
    for (std::size_t i = 1; i < pitchers.rows.size(); ++i) {
      const SpringRow& row = pitchers.rows[i];
      // Both figures have to reach their minimum, 3 and 5; falling short on either is enough to be
      // passed over.
      if (row.firstWork < 3 || row.secondWork < 5 || known(row)) continue;
      // He bats with his throwing hand unless the batters' list has the same first and last name.
      // The loop does not stop at the first such row, so the last one decides.
      char bats = row.hand;
      for (std::size_t b = 1; b < batters.rows.size(); ++b)
        if (batters.rows[b].firstName == row.firstName && batters.rows[b].lastName == row.lastName) bats = batters.rows[b].hand;
      create(row, true, bats);
    }
    std::string caption;
    for (std::size_t i = 1; i < batters.rows.size(); ++i) {
      const SpringRow& row = batters.rows[i];
      // Fewer than 15 at bats do not earn a new record, though such a row has already moved a
      // player who matches it.
      if (row.atBats < 15 || known(row)) continue;
      create(row, false, row.hand);
      // The newest name goes in front, so the latest creation shows first in a growing line.
      caption = "   " + row.fullName + " " +
                Trim(p.directory->TeamTable[static_cast<std::size_t>(row.team)].TeamAbbreviation) + caption;
      ShowToolProgress(p, caption);
    }
    // Saved before the rosters and the finish, which need the moved and the created players in the
    // copy's files.
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) WritePlayerRecord(p, w.LeaguePlayerTable[static_cast<std::size_t>(n)]);

    // Rosters from the players' teams, in record order.
    for (int team : TeamsInUse(p)) {
      TeamRecord t = ReadTeamRecord(p, team);
      t.RosterPlayerNumbers.fill(0);
      int place = 0;
      // Stops when the roster is full; players further down the file keep their team number but
      // get no roster place.
      for (std::int64_t n = 1; n <= w.LeaguePlayerCount && place < kRosterPlaces; ++n) {
        const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
        if (!OnLeagueTeam(r)) continue;
        // Teams are compared by abbreviation and not by number, so a further team that shares a
        // league team's abbreviation receives the same players.
        if (Upper(p.directory->TeamTable[static_cast<std::size_t>(r.PlayerTeamNumber)].TeamAbbreviation) !=
            Upper(t.TeamAbbreviation))
          continue;
        t.RosterPlayerNumbers[static_cast<std::size_t>(++place)] = static_cast<std::int16_t>(n);
      }
      WriteTeamRecord(p, team, t);
    }
    // The new rosters were written from local records, so the directory in memory is read again
    // before the finish uses it.
    LoadTeamDirectory(p);

    // Needs the rosters in place, and the manager defaults after it are set from the finished
    // players.
    FinishProjectionWithGenericSplitsAndStuff(p);

    EveryTeamInUse(p, [&](int team) {
      CopyRealUsageLimits(p, 1);
      SetDefaultPinchHitterOrder(p, 1);
      SetDefaultDepthChart(p, 1);
      SetDefaultPitcherRoles(p, 1);
      SetDefaultManagerTendencies(p, team);
      SetDefaultDepthChart(p, 1);
    });

    // The report, from the teams as they now load.
    result.report = {"Guys that may have been traded, released or other?", "", ""};
    for (int team : AllTeamNumbers()) {
      const TeamRecord& record = p.directory->TeamTable[static_cast<std::size_t>(team)];
      if (record.TeamInUse == 1) {
        w.TeamSlot = 1;
        w.CurrentTeam = team;
        w.SlotTeamNumber[1] = team;
        // LoadTeam is given no team number: the slot, the current team and the slot's team set
        // just above tell it what to load.
        LoadTeam(p);
        const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
        auto line = [&](const PlayerRecord& r, const char* what) {
          return Padded(t.TeamCity, 15) + " " + Padded(Trim(r.LastName) + "," + Trim(r.FirstName), 20) + what;
        };
        std::vector<const PlayerRecord*> players;
        for (int k = 1; k <= kRosterPlaces; ++k) {
          const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(k)];
          // The place must be filled and the player must carry this very team number. That leaves
          // out players who are on the roster through a shared abbreviation alone.
          if (t.RosterPlayerNumbers[static_cast<std::size_t>(k)] > 0 && r.PlayerTeamNumber == team) players.push_back(&r);
        }
        // Picks players whose finished record shows no games, neither pitching nor batting.
        for (const PlayerRecord* r : players)
          if (r->PitchingTotals[0].GamesPitched == 0 && r->BattingExtrasByKind[0].GamesPlayed == 0)
            result.report.push_back(line(*r, " No Spring Batting"));
        for (const PlayerRecord* r : players) {
          bool listed = false;
          // One fitting row in either list is enough. The report uses ReportMatches, which
          // compares first and last names apart and does not ask for a league team.
          for (const auto* list : {&batters, &pitchers})
            for (const SpringRow& row : list->rows) listed = listed || ReportMatches(*r, row);
          if (!listed) result.report.push_back(line(*r, " No Spring Pitching"));
        }
      }
      // Stands outside the test above, so team numbers not in use leave a blank line too.
      result.report.push_back(" ");
    }
    // The one point where the league itself changes. Leaving the block earlier, by a return or an
    // exception, drops the copy and keeps the league as it was.
    copy.CommitToLeague();
  }
  result.reportFile = outputFolder / kProjectionReportFile;
  std::string text;
  for (const std::string& line : result.report) text += line + "\r\n";
  // Written after the commit and from memory, since the working folder is gone by now.
  WriteWholeFile(result.reportFile, Bytes(text.begin(), text.end()));
  result.done = true;
  return result;
}

void RunSpringTrainingAdjustments(Program& p) {
  const ToolFolders folders = LoadToolFolders(p);
  const fs::path output = ToolOutputFolder(folders);
  const SpringTrainingResult r = AdjustForSpringTraining(p, folders[ToolFolder::ProjectionLists], output);
  // The reason for stopping has already been shown by AdjustForSpringTraining, so nothing more is
  // said here.
  if (!r.done) return;
  ToolMessage(p, "Done, CHECK: " + std::string(kProjectionReportFile) + " in " + output.string() +
                     "\rImport Schedule and verify it is accurate!");
}

}  // namespace bb
