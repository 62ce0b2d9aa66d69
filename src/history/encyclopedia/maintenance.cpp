/*
 * Runs the commands that delete, compact, rename or relabel records of an encyclopedia. Most take
 * the same course: Usable opens the current encyclopedia or supplies the refusal, the prompts are
 * answered, the edits are handed to an EncyclopediaChange, and Commit ends the work. Edits are
 * either single records written back at their 1-based number, which moves nothing, or whole files
 * replaced, which can renumber records. Deleting single seasons sets their team number to 0; the
 * records stay in the file until CompressEncyclopedia drops them. The returned text is usually the
 * refusal or the closing message, and it is empty after a No.
 */
#include "history/encyclopedia/maintenance.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <unordered_map>

#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/career/career_record.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr const char* kNoRecords = "No records found to delete!";

// The checks every command makes first: no game in progress, a usable encyclopedia.
std::optional<Encyclopedia> Usable(Program& p, std::string& refusal) {
  refusal = EncyclopediaBusyRefusal(p);
  if (!refusal.empty()) return std::nullopt;
  return CurrentEncyclopedia(p, &refusal);
}

bool Yes(Program& p, const std::string& text, const std::string& title = {}) {
  return p.Prompt().Message(text, title.empty() ? text : title, PromptButtons::YesNo, PromptIcon::Critical) ==
         PromptAnswer::Yes;
}

// The form in which names and abbreviations are compared: " nya " and "NYA" both become "NYA". The
// cast to unsigned char is needed because toupper is undefined for other negative values than EOF.
std::string Upper(std::string_view s) {
  std::string out(TrimmedView(s));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The numeric value of a typed text: its leading number, 0 without one.
long ValueOfText(const std::string& text) {
  // "1927 (Players-12)", as a click in the seasons list puts it in the year boxes, gives 1927;
  // "abc" gives 0.
  const std::string t(TrimmedView(text));
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  // The limit is tested before a digit is added, so v ends at 999999999 at most, which fits a
  // 32-bit long; further digits are ignored.
  long v = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && v < 100000000) v = v * 10 + (t[i++] - '0');
  return negative ? -v : v;
}

long long ReplayAtBats(const PlayerRecord& r) {
  return static_cast<long long>(r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kReplayKind))].AtBats) +
         r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))].AtBats;
}
long long ReplayWalks(const PlayerRecord& r) {
  return static_cast<long long>(r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kReplayKind))].BasesOnBalls) +
         r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplayKind))].BasesOnBalls;
}

// With the flag off, RefreshCareerFile rebuilds the careers the next time they are asked for, so
// callers run this after the season edits are committed.
void StaleCareers(Program& p) {
  SetCareerFileCurrent(p, false);
  SaveSetupFile(p);
}

// The player file and its extras compacted to the records `kept` (old numbers,
// ascending), so every extras record stays at its player's number.
void ReplaceCompacted(EncyclopediaChange& change, const Encyclopedia& e, const std::vector<PlayerRecord>& seasons,
                      const std::vector<std::size_t>& kept, bool encodeUpgraded) {
  const Bytes oldPlayers = e.PlayerBytes();
  const Bytes oldExtras = ReadWholeFile(e.ExtrasFile());
  Bytes players, extras;
  players.reserve(kept.size() * kPlayerRecordLength);
  std::size_t extrasEnd = 0;  // the new extras file ends after the last record that had extras
  for (std::size_t k = 0; k < kept.size(); ++k) {
    const std::size_t i = kept[k];
    // Encoding writes the record as decoded; the other way copies its stored bytes unchanged.
    // Either way exactly one record length is added, which keeps new record k at k *
    // kPlayerRecordLength.
    if (encodeUpgraded) {
      const Bytes b = EncodePlayerRecord(seasons[i]);
      players.insert(players.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(kPlayerRecordLength));
    } else {
      const auto at = oldPlayers.begin() + static_cast<std::ptrdiff_t>(i * kPlayerRecordLength);
      players.insert(players.end(), at, at + static_cast<std::ptrdiff_t>(kPlayerRecordLength));
    }
    const std::size_t from = i * kPlayerExtraRecordLength;
    // The extras file may be shorter than the player file. With kept = {0, 2, 5} and three old
    // extras records, 0 and 2 move to 0 and 1 and 5 gets none, so the new file ends after two. A
    // last record cut short is filled up with zeros.
    if (from < oldExtras.size()) {
      extras.resize((k + 1) * kPlayerExtraRecordLength, 0);
      const std::size_t n = std::min(kPlayerExtraRecordLength, oldExtras.size() - from);
      std::copy_n(oldExtras.begin() + static_cast<std::ptrdiff_t>(from), n,
                  extras.begin() + static_cast<std::ptrdiff_t>(k * kPlayerExtraRecordLength));
      extrasEnd = extras.size();
    }
  }
  extras.resize(extrasEnd);
  change.KeepBackup(oldPlayers);
  change.ReplacePlayers(std::move(players), std::move(extras));
}

}  // namespace

// Two Yes answers are needed; a No gives the same empty text as a finished deletion. The slot's
// name in the settings is not touched, since only the contents are emptied.
std::string DeleteCurrentEncyclopedia(Program& p) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  if (!Yes(p, "Delete the entire encyclopedia: " + e->Name() + "?")) return {};
  if (!Yes(p, "Confirm...Delete the entire encyclopedia: " + e->Name() + "?")) return {};
  EncyclopediaChange change(*e);
  change.EmptyAll();
  change.Commit(p);
  StaleCareers(p);
  return {};
}

std::string DeleteFoundRecords(Program& p, const FoundList& found) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  // Team-season and career numbers are no player-season numbers.
  if (found.ResultRecords.empty() || found.kind != FoundKind::PlayerSeasons) return kNoRecords;
  if (!Yes(p, "Delete all found records?")) return {};
  if (!Yes(p, "Confirm..Delete all found records?")) return {};
  const std::int64_t count = e->PlayerCount();
  EncyclopediaChange change(*e);
  for (std::int64_t n : found.ResultRecords) {
    // The list may be older than the file, so numbers outside the present file are skipped.
    if (n < 1 || n > count) continue;
    PlayerRecord r = e->ReadPlayer(n);
    // The record keeps its place and its other fields, so the numbers of the other seasons and
    // their extras still hold.
    r.PlayerTeamNumber = 0;
    change.WritePlayer(n, r);
  }
  change.Commit(p);
  StaleCareers(p);
  return {};
}

std::string DeleteYearCaption(const std::string& yearText) { return "Delete " + std::to_string(ValueOfText(yearText)) + "?"; }

std::string DeleteEntireYear(Program& p, const std::string& yearText) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  const long year = ValueOfText(yearText);
  if (year < 1876 || year > 2050) {
    p.Prompt().Message("Enter A Valid Year!", "Invalid Choice!");
    return {};
  }
  if (!Yes(p, "Delete all found records for " + std::string(TrimmedView(yearText)) + "?")) return {};
  if (!Yes(p, "Please Confirm. Delete all found records?")) return {};
  EncyclopediaChange change(*e);
  // One read of each file; only the records of the year are written back.
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    if (seasons[i].StatYear != year) continue;
    PlayerRecord r = seasons[i];
    r.PlayerTeamNumber = 0;
    r.LegacyTeamByte = 0;
    r.LayoutMarker = kSeasonLayoutMark;
    r.SeasonTeamAbbreviation = "   ";
    change.WritePlayer(static_cast<std::int64_t>(i) + 1, r);
  }
  const std::vector<TeamRecord> teams = e->ReadTeams();
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (teams[i].TeamSeasonYear != year) continue;
    TeamRecord t = teams[i];
    // Year 0 lies below the 1880 limit of the year counts, so the team no longer shows in the
    // seasons list. Its record keeps its place, as compressing replaces only the player and extras
    // files.
    t.TeamSeasonYear = 0;
    t.TeamAbbreviation = "   ";
    change.WriteTeam(static_cast<std::int64_t>(i) + 1, t);
  }
  change.Commit(p);
  StaleCareers(p);
  return "Year Deleted!";
}

std::string DeletePartialSeasons(Program& p, const FoundList& found) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  // Just the kind of the found list matters here: its numbers are not used, and the whole player
  // file is gone through.
  if (found.kind == FoundKind::TeamSeasons || found.kind == FoundKind::Careers) return kNoRecords;
  if (!Yes(p, "Delete partial season records for players who appeared with more than one team?",
           "Delete Partial Seasons?"))
    return {};
  if (!Yes(p, "Please confirm? Process may take several minutes.", "Delete Partial Seasons?")) return {};
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  // One player's records of a year, by name, year, age and hands; within a group a
  // record is retired when another has a larger volume under another abbreviation.
  std::unordered_map<std::string, std::vector<std::size_t>> groups;
  std::vector<long long> volume(seasons.size());
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const PlayerRecord& r = seasons[i];
    // The \x01 between the names keeps players apart whose joined letters would be equal, such as
    // "AB" + "C" and "A" + "BC".
    std::string key = r.FirstName + '\x01' + r.LastName + '\x01' + std::to_string(r.StatYear) + '\x01' +
                      std::to_string(r.Age) + '\x01' + r.Bats + r.Throws;
    groups[key].push_back(i);
    const PitchingTotalsLine& pt = r.PitchingTotals[kReplayKind - 1];
    // At-bats, walks, batters faced and outs are added so that batters and pitchers share one
    // measure: 300 at-bats and 40 walks without pitching give 340.
    volume[i] = ReplayAtBats(r) + ReplayWalks(r) + pt.BattersFaced + pt.OutsPitched;
  }
  EncyclopediaChange change(*e);
  // The map has no fixed order, and the result does not depend on it: each record is in one group,
  // and the comparisons read the unchanged seasons.
  for (const auto& [key, members] : groups) {
    if (members.size() < 2) continue;
    long long largest = 0;
    for (std::size_t i : members) largest = std::max(largest, volume[i]);
    for (std::size_t j : members) {
      // Records without replay volume stay, and so does the largest. Volumes of 340 for NYA, 120
      // for BOS and 120 for NYA retire BOS alone: the second NYA record has a larger one only
      // under its own abbreviation.
      if (volume[j] <= 0 || volume[j] >= largest) continue;
      bool smallerStint = false;
      for (std::size_t i : members)
        if (i != j && volume[j] < volume[i] && seasons[i].SeasonTeamAbbreviation != seasons[j].SeasonTeamAbbreviation)
          smallerStint = true;
      if (!smallerStint) continue;
      PlayerRecord r = seasons[j];
      r.PlayerTeamNumber = 0;
      r.SeasonTeamAbbreviation = "   ";
      // The real-life games, at-bats and main pitching counts are emptied as well; the replay
      // figures stay in the record.
      r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = 0;
      r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))].AtBats = 0;
      r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kRealKind))].AtBats = 0;
      PitchingTotalsLine& real = r.PitchingTotals[kRealKind - 1];
      real.GamesPitched = 0;
      real.OutsPitched = 0;
      real.BattersFaced = 0;
      change.WritePlayer(static_cast<std::int64_t>(j) + 1, r);
    }
  }
  change.Commit(p);
  return "Deletion Complete!";
}

std::string CompressEncyclopedia(Program& p) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const int t = seasons[i].PlayerTeamNumber;
    // Deleted seasons (0) and numbers in the gaps, such as 90 or 190, are dropped; 99 is kept
    // although the year counts leave it out.
    if ((t >= 1 && t <= 80) || t == 99 || (t >= 101 && t <= 180) || (t >= 201 && t <= 240)) kept.push_back(i);
  }
  EncyclopediaChange change(*e);
  // Later records move up, so record 3 becomes record 2 when record 2 is dropped, and the numbers
  // in a found list made earlier no longer fit.
  ReplaceCompacted(change, *e, seasons, kept, true);
  change.Commit(p);
  return "Compression Complete!";
}

std::string CleanEncyclopedia(Program& p) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  if (p.Prompt().Message("Clean Encyclopdia And Remove Duplicate Listings?",
                         "Clean Encyclopdia And Remove Duplicate Listings?",
                         PromptButtons::YesNo) != PromptAnswer::Yes)
    return {};
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  // Copies of one season: the same stored names, year and abbreviation, and the same
  // kind (a playoff record is no copy of its regular season). The largest by
  // at-bats and outs stays, the first in the file of equal ones.
  std::unordered_map<std::string, std::size_t> keeper;
  std::vector<char> keep(seasons.size(), 0);
  auto measure = [&](std::size_t i) {
    return ReplayAtBats(seasons[i]) + seasons[i].PitchingTotals[kReplayKind - 1].OutsPitched;
  };
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    const PlayerRecord& r = seasons[i];
    std::string key = r.LastName + r.FirstName + '\x01' + std::to_string(r.StatYear) + '\x01' +
                      r.SeasonTeamAbbreviation + (IsPlayoffSeason(r) ? "P" : "R");
    // try_emplace leaves an existing entry alone and returns it, so at->second is the best copy so
    // far. Measures of 500, 620 and 620 keep the second: it beats 500, and the third is not
    // larger.
    const auto [at, inserted] = keeper.try_emplace(std::move(key), i);
    if (inserted) {
      keep[i] = 1;
    } else if (measure(i) > measure(at->second)) {
      keep[at->second] = 0;
      keep[i] = 1;
      at->second = i;
    }
  }
  // Collected in file order, not from the map, because ReplaceCompacted needs ascending numbers.
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < seasons.size(); ++i)
    if (keep[i]) kept.push_back(i);
  EncyclopediaChange change(*e);
  ReplaceCompacted(change, *e, seasons, kept, false);
  change.Commit(p);
  return "Clean Complete!";
}

std::vector<std::string> SaveEncyclopediaNames(Program& p, const std::array<std::string, 50>& texts) {
  std::vector<std::string> messages;
  if (std::string busy = EncyclopediaBusyRefusal(p); !busy.empty()) return {busy};
  SettingsRecord& s = p.settings->record;
  std::array<std::string, 50> old;
  for (int k = 1; k <= kEncyclopediaSlots; ++k) old[static_cast<std::size_t>(k - 1)] = EncyclopediaSlotName(s, k);
  const std::filesystem::path root = p.folders.DataRootFolder;
  for (int k = 1; k <= kEncyclopediaSlots; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    const std::string name(TrimmedView(texts[i]));
    if (!IsEncyclopediaName(name)) {
      if (!name.empty())
        messages.push_back("'" + name + "' cannot be an encyclopedia name: use letters, digits, blanks, '-', '_' and '.'.");
      continue;
    }
    // A change of case or outer blanks needs no copy. It is settled before the file check, which
    // would find the encyclopedia's own files where file names ignore case.
    if (Upper(name) == Upper(old[i])) {
      s.Set(setting::EncyclopediaNames, i, name);
      continue;
    }
    const Encyclopedia to(root, name);
    if (FileExists(to.PlayerFile()) || FileExists(to.ExtrasFile()) || FileExists(to.TeamFile()) ||
        FileExists(to.CareerFile())) {
      messages.push_back("An encyclopedia named '" + name + "' is there already. Encyclopedia " + std::to_string(k) +
                         " keeps its name.");
      continue;
    }
    if (IsEncyclopediaName(old[i])) {
      const Encyclopedia from(root, old[i]);
      // The files are copied to the new name and the old ones stay; a player file of 100 bytes or
      // less is not copied, and the slot just takes the name.
      if (FileLength(from.PlayerFile()) > 100) {
        // The extras go with their seasons, so the copy keeps them paired.
        EncyclopediaChange change(to);
        change.ReplacePlayers(ReadWholeFile(from.PlayerFile()), ReadWholeFile(from.ExtrasFile()));
        change.ReplaceTeams(ReadWholeFile(from.TeamFile()));
        change.Commit(p);
      }
    }
    // Set after the commit, so the slot points to the new name only once its files have been
    // handed over.
    s.Set(setting::EncyclopediaNames, i, name);
  }
  SaveSetupFile(p);
  DropEncyclopediaCaches(p);
  return messages;
}

std::string RenameEncyclopediaPlayer(Program& p, const PlayerRename& r) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  const std::string first(TrimmedView(r.first)), last(TrimmedView(r.last));
  const std::string newFirst(TrimmedView(r.newFirst)), newLast(TrimmedView(r.newLast));
  for (const auto& [text, message] :
       {std::pair{first, "You Must Specify A First Name!"}, std::pair{last, "You Must Specify A Last Name!"},
        std::pair{newFirst, "You Must Specify A New First Name!"}, std::pair{newLast, "You Must Specify A New Last Name!"}})
    if (text.empty()) return message;
  if (!Yes(p, "Confirm: Change All Players With '" + first + " " + last + "' to '" + newFirst + " " + newLast + "'"))
    return {};
  const std::string upFirst = Upper(first), upLast = Upper(last);
  EncyclopediaChange change(*e);
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    // Letter case and outer blanks are ignored, so "smith" finds "SMITH"; the new names are stored
    // as typed, without outer blanks.
    if (Upper(seasons[i].FirstName) != upFirst || Upper(seasons[i].LastName) != upLast) continue;
    PlayerRecord s = seasons[i];
    s.FirstName = newFirst;
    s.LastName = newLast;
    change.WritePlayer(static_cast<std::int64_t>(i) + 1, s);
  }
  // The careers are renamed in the same change, so they match their seasons without a rebuild.
  const std::vector<CareerRecord> careers = e->ReadCareers();
  const std::size_t careersRead = std::min<std::size_t>(careers.size(), 35000);
  for (std::size_t k = 0; k < careersRead; ++k) {
    if (Upper(careers[k].CareerFirstName) != upFirst || Upper(careers[k].CareerLastName) != upLast) continue;
    CareerRecord c = careers[k];
    c.CareerFirstName = newFirst;
    c.CareerLastName = newLast;
    change.WriteCareer(static_cast<std::int64_t>(k) + 1, c);
  }
  change.Commit(p);
  return "Modification Complete!";
}

std::string ChangeEncyclopediaAbbreviation(Program& p, const AbbreviationChange& c) {
  std::string refusal;
  const std::optional<Encyclopedia> e = Usable(p, refusal);
  if (!e) return refusal;
  const std::string old(TrimmedView(c.oldText));
  if (old.empty()) return "You Must Specify A New Abbreviation!";
  if (!Yes(p, "Confirm: Change All Players And Teams With '" + old + "' to '" + std::string(TrimmedView(c.newText)) + "?"))
    return {};
  const long firstYear = ValueOfText(c.firstYearText), lastYear = ValueOfText(c.lastYearText);
  // A bound of 0, as from an empty box, is open, and both bounds are inclusive: "" and "1930" take
  // in 1930 and every year before.
  auto inside = [&](long y) { return (firstYear == 0 || firstYear <= y) && (lastYear == 0 || lastYear >= y); };
  const std::string upOld = Upper(old);
  // At most three characters are stored, so "BOSX" becomes "BOS"; a shorter text is stored as it
  // is.
  const std::string replacement = c.newText.substr(0, std::min<std::size_t>(3, c.newText.size()));
  EncyclopediaChange change(*e);
  int players = 0, teams = 0;
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    if (Upper(seasons[i].SeasonTeamAbbreviation) != upOld || !inside(seasons[i].StatYear)) continue;
    PlayerRecord s = seasons[i];
    s.SeasonTeamAbbreviation = replacement;
    change.WritePlayer(static_cast<std::int64_t>(i) + 1, s);
    ++players;
  }
  const std::vector<TeamRecord> records = e->ReadTeams();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!inside(records[i].TeamSeasonYear) || Upper(records[i].TeamAbbreviation) != upOld) continue;
    TeamRecord t = records[i];
    t.TeamAbbreviation = replacement;
    change.WriteTeam(static_cast<std::int64_t>(i) + 1, t);
    ++teams;
  }
  change.Commit(p);
  if (players + teams == 0) return "No matches found!";
  return "Changes Made:\r\rTeams: " + std::to_string(teams) + "\rPlayers: " + std::to_string(players);
}

}  // namespace bb
