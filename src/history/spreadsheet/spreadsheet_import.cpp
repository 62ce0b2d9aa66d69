/*
 * Brings a filled player sheet into the active league and serves the blank template, its column
 * ticks, the info grid and the list of sheet files. An import reads the league's players into
 * memory, matches each row to a stored player or creates one, queues the changed records in a
 * journal and commits them together. The in-memory league tables are replaced after the commit, so
 * a refused sheet or a full player file leaves both disk and memory unchanged. The team directory
 * has to be loaded before the sheet is checked, because team codes come from it.
 */
#include "history/spreadsheet/spreadsheet_import.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "history/spreadsheet/player_spreadsheet.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/moves/move_records.h"
#include "store/journal/journal.h"
#include "store/league/roster_limits.h"
#include "store/league/team_directory.h"
#include "store/save_failure.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

constexpr int kFreeAgents = 99;
constexpr std::uint8_t kCurrentLayout = 251;
constexpr int kDefaultSeason = 2018;

std::size_t At(std::int64_t n) { return static_cast<std::size_t>(n); }
std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
std::string Code(const std::string& s) { return UpperCp1252(Trim(s)); }
bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }
bool InSeasonRange(long long year) { return year >= 1880 && year <= 2100; }
bool ValidBats(char c) { return c == 'L' || c == 'R' || c == 'S'; }
bool ValidThrows(char c) { return c == 'L' || c == 'R'; }

// The zero character between the names keeps different splits apart: "AB" + "C" and "A" + "BC"
// would otherwise give the same key. Both parts are trimmed and put in upper case, so letter case
// and outer blanks do not matter in a match.
std::string NameKey(std::string_view first, std::string_view last) {
  std::string key = UpperCp1252(Trim(first));
  key += '\0';
  key += UpperCp1252(Trim(last));
  return key;
}

// One import in memory: the league's player files as read, the rows applied to
// them, and what the commit writes.
class SheetImport {
 public:
  // The sheet and the row facts are held by reference, so both must outlive this object. Facts are
  // looked up by row number, which needs one entry for each sheet row.
  SheetImport(Program& p, const PlayerSheet& sheet, const std::vector<SheetRowFacts>& facts, int kind)
      : p_(p), sheet_(sheet), facts_(facts), kind_(kind) {}

  void ReadLeague() {
    const Bytes file = ReadWholeFile(p_.LeagueFile(kPlayerFileName));
    // Rounds to the nearest whole record: a file of 10.5 record lengths counts 11 players, one of
    // 10.4 counts 10 and its tail is not read. With 11, the last record is decoded from the bytes
    // that are there.
    count_ = static_cast<std::int64_t>((file.size() + kPlayerRecordLength / 2) / kPlayerRecordLength);
    players_.assign(At(count_) + 1, PlayerRecord{});
    codes_.assign(At(count_) + 1, std::string());
    for (std::int64_t n = 1; n <= count_; ++n) {
      const std::size_t at = At(n - 1) * kPlayerRecordLength;
      const std::size_t got = std::min(kPlayerRecordLength, file.size() - at);
      Bytes rec(file.begin() + static_cast<std::ptrdiff_t>(at),
                file.begin() + static_cast<std::ptrdiff_t>(at + got));
      players_[At(n)] = DecodePlayerRecord(rec);
      const PlayerRecord& r = players_[At(n)];
      // The codes are taken here, before any row is applied, so matching goes by the team a player
      // had in the file.
      codes_[At(n)] = ExistingTeamCode(r.PlayerTeamNumber);
      // Numbers are added in rising order, which Match relies on to find the highest one first.
      index_[NameKey(r.FirstName, r.LastName)].push_back(n);
    }
    extraFile_ = ReadWholeFile(p_.LeagueFile(kPlayerExtraFileName));
    extras_.assign(players_.size(), std::nullopt);
    touched_.assign(players_.size(), 0);
    for (int t = 1; t <= 240; ++t) {
      const TeamRecord& team = p_.directory->TeamTable[At(t)];
      if (IsLeagueTeam(t) && team.TeamInUse == 1) byCode_[Code(team.TeamAbbreviation)] = t;  // the last one wins
    }
  }

  // Applies every row; false (nothing queued) when a new player's number would pass
  // the player file's limit.
  bool Apply(std::optional<std::int64_t> firstNew) {
    if (firstNew) nextNew_ = *firstNew;
    for (std::size_t row = 0; row < sheet_.rows.size(); ++row) {
      const SheetRowFacts& f = facts_[row];
      std::int64_t n = Match(row, f);
      const bool created = n == 0;
      if (created) {
        // A missing first number means there is no room for new players, yet rows that match
        // stored players still go through. The first row that needs a new number then ends the
        // import. Rows already applied have changed nothing but this object's own copies.
        if (!firstNew || nextNew_ > kLastPlayerRecordNumber) return false;
        n = Create(row, f);
      }
      // Both references are taken after Create, which may resize the tables and would leave
      // earlier references dangling. They hold for this row only.
      PlayerRecord& r = players_[At(n)];
      PlayerExtraRecord& x = Extra(n);
      touched_[At(n)] = 1;
      SettleHands(r, f);
      SettleSeason(r, f);
      ApplySheetRow(sheet_, row, kind_, created, r, x);
      if (kind_ == kRealKind) {
        // The combined lines are sums of the split lines, so they are rebuilt after the row has
        // changed the splits. A Replay import leaves these two lines as they are here.
        r.CombinedBattingLine = CombinedLine(r.SplitBattingLines, kRealKind);
        r.CombinedPitchingLine = CombinedLine(r.SplitPitchingLines, kRealKind);
      }
      // Only a new player is given a roster place; a matched player's roster entry is not touched
      // by this step.
      if (created) Place(r, f);
    }
    return true;
  }

  void Queue(Journal& j) {
    const fs::path players = p_.LeagueFile(kPlayerFileName);
    const fs::path extras = p_.LeagueFile(kPlayerExtraFileName);
    const fs::path vsTeam = p_.LeagueFile(kPlayerVsTeamFileName);
    const fs::path playoff = p_.LeagueFile(kPlayoffStatsFileName);
    const fs::path pitchCounts = p_.LeagueFile(kPitchCountFileName);
    // A created player starts with no history in the other files at his number.
    const PlayerRecordSet blank = ClearedSatellites(PlayerRecord{});
    const Bytes blankVsTeam = EncodePlayerVsTeamRecord(blank.vsTeam);
    const Bytes blankPlayoff = EncodePlayoffStatsRecord(blank.playoff);
    const Bytes blankPitchCounts = EncodePitchCountRecord(blank.pitchCounts);
    for (std::size_t n = 1; n < players_.size(); ++n) {
      if (!touched_[n]) continue;
      const auto number = static_cast<std::int64_t>(n);
      j.WriteRecord(players, number, kPlayerRecordLength, EncodePlayerRecord(players_[n]));
      // A touched number has its second record decoded, because Apply calls Extra before it sets
      // the mark. That is what makes this dereference valid.
      j.WriteRecord(extras, number, kPlayerExtraRecordLength, EncodePlayerExtraRecord(*extras_[n]));
      // New numbers run upward from firstCreated_, and 0 means that no player was created. With
      // 501 as the first new number, a touched player 12 gets two records written, while player
      // 501 gets five.
      if (number < firstCreated_ || firstCreated_ == 0) continue;
      j.WriteRecord(vsTeam, number, kPlayerVsTeamRecordLength, blankVsTeam);
      j.WriteRecord(playoff, number, kPlayoffStatsRecordLength, blankPlayoff);
      j.WriteRecord(pitchCounts, number, kPitchCountRecordLength, blankPitchCounts);
    }
    const fs::path teams = p_.LeagueFile(kTeamFileName);
    // A team record is written whole, from the copy that Place filled in.
    for (const auto& [t, team] : teams_) j.WriteRecord(teams, t, kTeamRecordLength, EncodeTeamRecord(team));
  }

  // After the commit: the league's tables as the files now hold them.
  void Publish(SpreadsheetImportOutcome& out) {
    // The tables are moved out, so this object cannot be queued or applied again afterwards. Run
    // before the commit, this would leave memory ahead of the files if the write failed.
    for (auto& [t, team] : teams_) p_.directory->TeamTable[At(t)] = std::move(team);
    WorkingSet& w = *p_.working;
    // Element 0 is not a player, hence the minus one. The size has to be read before the table is
    // moved away on the next line.
    w.LeaguePlayerCount = static_cast<std::int64_t>(players_.size()) - 1;
    w.LeaguePlayerTable = std::move(players_);
    // Its readers read the second player file afresh; it is not kept half-decoded.
    w.LeaguePlayerExtraTable.clear();
    out.newPlayers = newPlayers_;
    out.newFreeAgents = newFreeAgents_;
  }

 private:
  // Numbers 101 to 180 share the code of the team 100 lower: a player on 137 is matched by the
  // abbreviation of team 37. Any number outside the listed ranges gives an empty code, which a row
  // that names a team cannot match.
  std::string ExistingTeamCode(int t) const {
    const auto& teams = p_.directory->TeamTable;
    if (IsLeagueTeam(t)) return Code(teams[At(t)].TeamAbbreviation);
    if (t == kFreeAgents) return "FREE-AGENT";
    if (t >= 101 && t <= 180) return Code(teams[At(t - 100)].TeamAbbreviation);
    return std::string();
  }

  // The stored player of the row, the highest record number among those that match;
  // 0 for none.
  std::int64_t Match(std::size_t row, const SheetRowFacts& f) const {
    const auto it = index_.find(NameKey(SheetName(sheet_.rows[row][0]), SheetName(sheet_.rows[row][1])));
    if (it == index_.end()) return 0;
    // Going backwards through rising numbers gives the highest match first. An empty text or a
    // zero year in the row's facts leaves that test out, so a row with names alone takes the
    // highest record of that name.
    for (auto n = it->second.rbegin(); n != it->second.rend(); ++n) {
      const PlayerRecord& r = players_[At(*n)];
      if (!f.teamCode.empty() && f.teamCode != codes_[At(*n)]) continue;
      if (f.year != 0 && f.year != r.StatYear) continue;
      if (!f.bats.empty() && f.bats[0] != r.Bats) continue;
      if (!f.throws.empty() && f.throws[0] != r.Throws) continue;
      return *n;
    }
    return 0;
  }

  std::int64_t Create(std::size_t row, const SheetRowFacts& f) {
    // Apply has already checked this number against the limit, so it must be called through there.
    const std::int64_t n = nextNew_++;
    if (firstCreated_ == 0) firstCreated_ = n;
    ++newPlayers_;
    // The four tables are indexed by the same record number and must grow together. A number that
    // already fits leaves their sizes alone.
    if (At(n) >= players_.size()) {
      players_.resize(At(n) + 1);
      codes_.resize(At(n) + 1);
      extras_.resize(At(n) + 1);
      touched_.resize(At(n) + 1, 0);
    }
    // Starting from decoded zero bytes gives the same field values as reading an all-zero record
    // from the file.
    PlayerRecord r = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
    r.FirstName = SheetName(sheet_.rows[row][0]);
    r.LastName = r.ShortName = SheetName(sheet_.rows[row][1]);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = kFreeAgents;
    r.LegacyTeamByte = kFreeAgents;
    r.LayoutMarker = kCurrentLayout;
    r.StatParkNumber = 1;
    r.StatLeague = 1;
    // The player starts as a free agent and moves to a team only if the row's code belongs to a
    // league team in use. An unknown code leaves him on 99.
    if (!f.teamCode.empty()) {
      const auto team = byCode_.find(f.teamCode);
      if (team != byCode_.end()) {
        r.PlayerTeamNumber = static_cast<std::int16_t>(team->second);
        r.LegacyTeamByte = static_cast<std::uint8_t>(team->second);
      }
    }
    PlayerExtraRecord x = DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0));
    x.BodyDataStamp = 88;
    x.SpecialCountsStamp = 99;
    extras_[At(n)] = std::move(x);
    // Later rows may match him; a player created here has no team code to match by.
    index_[NameKey(r.FirstName, r.LastName)].push_back(n);
    players_[At(n)] = std::move(r);
    return n;
  }

  // Decodes a second record on first use and keeps it, so several rows for one player build on the
  // same copy. The buffer starts as zeros: a record cut off by the end of the file is filled up
  // with zeros, and one wholly past the end is all zeros. The returned reference holds until the
  // table is resized.
  PlayerExtraRecord& Extra(std::int64_t n) {
    std::optional<PlayerExtraRecord>& x = extras_[At(n)];
    if (!x) {
      const std::size_t at = At(n - 1) * kPlayerExtraRecordLength;
      Bytes rec(kPlayerExtraRecordLength, 0);
      if (at < extraFile_.size())
        std::memcpy(rec.data(), extraFile_.data() + at, std::min(kPlayerExtraRecordLength, extraFile_.size() - at));
      x = DecodePlayerExtraRecord(rec);
    }
    return *x;
  }

  static void SettleHands(PlayerRecord& r, const SheetRowFacts& f) {
    // A valid stored hand is kept; the row's letter is used only to replace an invalid one, and
    // 'R' when the row has none.
    if (!ValidBats(r.Bats)) r.Bats = !f.bats.empty() ? f.bats[0] : 'R';
    if (!ValidThrows(r.Throws)) r.Throws = !f.throws.empty() ? f.throws[0] : 'R';
  }

  void SettleSeason(PlayerRecord& r, const SheetRowFacts& f) const {
    // Takes the row's year, then the season of team 1, then 2018, whichever is first in 1880 to
    // 2100. A row without a year carries 0, which is out of range, so even a matched player then
    // gets the season of team 1.
    const long long year = RoundHalfEven(f.year);
    const int teamOne = p_.directory->TeamTable[1].TeamSeasonYear;
    if (InSeasonRange(year)) r.StatYear = static_cast<std::int16_t>(year);
    else if (InSeasonRange(teamOne)) r.StatYear = static_cast<std::int16_t>(teamOne);
    else r.StatYear = kDefaultSeason;
  }

  // A new player goes to the lowest open place of his row's team, or to the free
  // agents: without a team, or when his team's roster is full.
  void Place(PlayerRecord& r, const SheetRowFacts& f) {
    if (f.teamCode.empty()) {
      // This counts rows that name no team. A player sent to the free agents because his roster is
      // full is not in the number.
      ++newFreeAgents_;
      return;
    }
    const int t = r.PlayerTeamNumber;
    if (!IsLeagueTeam(t)) return;
    auto held = teams_.find(t);
    // The team is copied on its first new player and the copy is reused, so a later row sees the
    // places taken by earlier ones. The directory keeps its old roster until Publish.
    if (held == teams_.end()) held = teams_.emplace(t, p_.directory->TeamTable[At(t)]).first;
    TeamRecord& team = held->second;
    r.StatParkNumber = team.TeamHomeParkNumber;
    // Team 40 gives league 1 and team 41 gives league 2. Park and league are set before a place is
    // looked for, so they stay those of the team even when the roster turns out full.
    r.StatLeague = t <= 40 ? 1 : 2;
    // Places start at 1, and 0 marks an open one.
    for (std::size_t k = 1; k < team.RosterPlayerNumbers.size(); ++k) {
      if (team.RosterPlayerNumbers[k] != 0) continue;
      team.RosterPlayerNumbers[k] = r.PlayerRecordNumber;
      return;
    }
    r.PlayerTeamNumber = kFreeAgents;
    r.LegacyTeamByte = kFreeAgents;
  }

  Program& p_;
  const PlayerSheet& sheet_;
  const std::vector<SheetRowFacts>& facts_;
  const int kind_;
  std::int64_t count_ = 0;
  std::vector<PlayerRecord> players_;  // by record number; element 0 unused
  std::vector<std::string> codes_;     // the stored players' team codes; empty for new ones
  Bytes extraFile_;
  std::vector<std::optional<PlayerExtraRecord>> extras_;  // decoded when a row needs one
  std::vector<char> touched_;
  std::unordered_map<std::string, std::vector<std::int64_t>> index_;  // by names, record numbers rising
  std::unordered_map<std::string, int> byCode_;                       // team by its code
  std::map<int, TeamRecord> teams_;                                   // rosters changed
  std::int64_t nextNew_ = 0;
  std::int64_t firstCreated_ = 0;
  int newPlayers_ = 0;
  int newFreeAgents_ = 0;
};

// Uses the same team filter and code form as the lookup in ReadLeague, so the sheet check and the
// import see the same teams.
std::vector<SheetTeam> SheetTeams(const Program& p) {
  std::vector<SheetTeam> out;
  for (int t = 1; t <= 240; ++t) {
    const TeamRecord& team = p.directory->TeamTable[At(t)];
    if (IsLeagueTeam(t) && team.TeamInUse == 1) out.push_back({t, Code(team.TeamCity), Code(team.TeamAbbreviation)});
  }
  return out;
}

void Tell(Program& p, const SheetRefusal& r) {
  p.Prompt().SetBusy(false);
  p.Prompt().Message(r.text, r.title, PromptButtons::Ok, r.icon);
}

}  // namespace

SpreadsheetImportOutcome ImportPlayerSpreadsheet(Program& p, const fs::path& file, int kind) {
  SpreadsheetImportOutcome out;
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Message("Players cannot be imported from a spreadsheet while a game is in progress!",
                       "Invalid Choice!", PromptButtons::Ok);
    return out;
  }
  const std::string question = "Import data from " + file.filename().string() + "?";
  if (p.Prompt().Message(question, "Import Spreadsheet?", PromptButtons::YesNo, PromptIcon::Critical) !=
      PromptAnswer::Yes)
    return out;
  p.Prompt().SetBusy(true);
  // Both the sheet check and the import read the team table, so it has to be loaded before either.
  LoadTeamDirectory(p);

  const Bytes bytes = ReadWholeFile(file);
  SheetRefusal refusal;
  const std::optional<PlayerSheet> sheet =
      ReadPlayerSheet(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), refusal);
  std::vector<SheetRowFacts> facts;
  // The cells are checked only when the sheet could be read. Whichever step refuses leaves its
  // text in the refusal shown here.
  if (!sheet || !CheckSheetCells(*sheet, SheetTeams(p), facts, refusal)) {
    Tell(p, refusal);
    return out;
  }
  // The league-file warning comes once the sheet has passed: a refused sheet leaves
  // every file of the league as it was, the rules among them.
  p.Prompt().SetBusy(false);
  if (!ConfirmLeagueFileChange(p)) return out;
  p.Prompt().SetBusy(true);
  // Anything other than the Replay kind is imported as Real.
  const int statKind = kind == kReplayKind ? kReplayKind : kRealKind;
  bool full = false;
  const bool saved = SaveOrTell(p, "The spreadsheet import", [&] {
    Journal j(p.folders.ActiveLeagueFolder);
    SheetImport work(p, *sheet, facts, statKind);
    work.ReadLeague();
    if (!work.Apply(NextPlayerRecordNumber(p, j))) {
      // Leaving without a commit is not an error to SaveOrTell, so this flag is what tells a full
      // player file from a completed import.
      full = true;
      return;
    }
    work.Queue(j);
    j.Commit();
    // The order is commit, then publish, then the imported mark: an exception from the commit
    // skips the other two.
    work.Publish(out);
    out.imported = true;
  });
  p.Prompt().SetBusy(false);
  if (full)
    p.Prompt().Message("The league's player file holds all the players it can: nothing was imported!", "Warning!",
                       PromptButtons::Ok);
  if (!saved || !out.imported) {
    out = SpreadsheetImportOutcome{};
    return out;
  }
  out.rows = static_cast<int>(sheet->rows.size());
  p.Prompt().Message("Import Complete:\n\nTotal Players Imported:" + std::to_string(out.rows) + "\nNew Players:" +
                         std::to_string(out.newPlayers) + " (" + std::to_string(out.newFreeAgents) + " Free Agents)",
                     "Import Complete!", PromptButtons::Ok);
  return out;
}

bool CreateBlankSpreadsheet(Program& p, const std::string& nameBoxText) {
  const std::string name = Trim(nameBoxText);
  int count = 0;
  // Sized one larger than the column count because positions start at 1.
  std::vector<std::uint8_t> ticked(kSpreadsheetColumns + 1, 0);
  for (int n = 1; n <= kSpreadsheetColumns; ++n) {
    ticked[At(n)] = ImportColumnTicked(p, n) ? 1 : 0;
    count += ticked[At(n)];
  }
  const std::string fileName = name + ".csv";
  const std::string question =
      "Create blank spreadsheet " + fileName + " with the " + std::to_string(count) + " selected columns?";
  if (p.Prompt().Message(question, "Create Blank Spreadsheet?", PromptButtons::YesNo) != PromptAnswer::Yes)
    return false;
  // The name box names a file of the league folder, never a path elsewhere.
  if (name.empty() || !IsBareName(fileName)) {
    p.Prompt().Message(fileName + " is not a file name: the name may not hold a folder.", "Create Blank Spreadsheet?",
                       PromptButtons::Ok);
    return false;
  }
  const std::string text = SpreadsheetTemplateText(ticked);
  const bool written = SaveOrTell(p, "The blank spreadsheet", [&] {
    WriteWholeFile(InFolder(p.folders.ActiveLeagueFolder, fileName), Bytes(text.begin(), text.end()));
  });
  if (!written) return false;
  p.Prompt().Message(fileName + " created in " + p.folders.ActiveLeagueFolder.string(), "", PromptButtons::Ok);
  return true;
}

bool ImportColumnTicked(const Program& p, int position) {
  // A position outside the template reads as unticked and never reaches the settings record.
  if (position < 1 || position > kSpreadsheetColumns) return false;
  return Get(p.settings->record, setting::ImportColumnChecks, At(position)) == 1;
}

void SetImportColumnTick(Program& p, int position, bool ticked) {
  if (position < 3 || position > kSpreadsheetColumns) return;
  Set(p.settings->record, setting::ImportColumnChecks, At(position), ticked ? 1 : 0);
  SaveSetupFile(p);
}

void SetAllImportColumnTicks(Program& p, bool ticked) {
  // Starts at 3 because the first two columns cannot be changed. The settings are saved once after
  // the loop, not once per column as repeated calls of SetImportColumnTick would do.
  for (int n = 3; n <= kSpreadsheetColumns; ++n)
    Set(p.settings->record, setting::ImportColumnChecks, At(n), ticked ? 1 : 0);
  SaveSetupFile(p);
}

TextGrid ImportInfoGrid(const Program& p) {
  TextGrid g;
  g.Reset(kSpreadsheetColumns + 1, 3);
  // The heading row in the grid's grey with black text.
  g.fixedForeColor = 0x000000;
  g.fixedBackColor = 0xC0C0C0;
  g.Cell(0, 0) = "Column Header";
  g.Cell(0, 1) = "Valid Data";
  const std::vector<SpreadsheetColumn>& vocabulary = SpreadsheetVocabulary();
  for (int n = 1; n <= kSpreadsheetColumns; ++n) {
    // Grid row n holds position n below the heading in row 0, while the vocabulary counts from 0,
    // hence n - 1.
    g.Cell(n, 0) = vocabulary[At(n - 1)].header;
    g.Cell(n, 1) = vocabulary[At(n - 1)].description;
    g.Cell(n, 2) = ImportColumnTicked(p, n) ? "X" : "";
  }
  return g;
}

std::vector<std::string> SpreadsheetFilesIn(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // Errors go to the code instead of being thrown: a folder that cannot be opened gives an empty
  // list, and a failed step ends the list with what was found so far. An entry whose type cannot
  // be read is skipped, and the next successful step clears the error.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(ec) || !IsBareName(name)) continue;
    // The text may stand anywhere in the name, so "roster.csv.old" is listed as well as
    // "ROSTER.CSV".
    if (FoldCase(name).find(".csv") != std::string::npos) out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return FoldCase(a) < FoldCase(b); });
  return out;
}

}  // namespace bb
