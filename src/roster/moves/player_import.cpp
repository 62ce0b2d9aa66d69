/*
 * Reads the player and team files of a chosen folder, offers the usable players as a batter and a
 * pitcher list, and copies the chosen ones into the active league under new record numbers.
 * ReadImportSource builds the source once; ListImportCandidates filters it and returns positions
 * in its lists, which hold only while the source is unchanged. ImportChosenPlayers takes record
 * numbers instead, decodes each record again, finds it a roster place or makes it a free agent,
 * and queues it in one Journal. An import to a team is committed with the team save, one of free
 * agents by itself.
 */
#include "roster/moves/player_import.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/stats/batter_rates.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "roster/moves/move_records.h"
#include "roster/moves/roster_moves.h"
#include "roster/moves/transactions.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"
#include "store/save_failure.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kCurrentLayout = 251;
constexpr int kFirstSeason = 1871;
constexpr int kLastSeason = 2100;

std::size_t At(int n) { return static_cast<std::size_t>(n); }
std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// Right-aligned in `width`, only the last `width` characters showing.
std::string RightIn(const std::string& s, std::size_t width) {
  // In a width of 3, 7 becomes two blanks and a 7, and 1234 becomes 234, so the columns after it
  // never shift.
  if (s.size() >= width) return s.substr(s.size() - width);
  return std::string(width - s.size(), ' ') + s;
}
std::string RightIn(long long n, std::size_t width) { return RightIn(std::to_string(n), width); }
std::string PadOrCut(std::string s, std::size_t width) {
  s.resize(width, ' ');
  return s;
}

// These two ranges are the numbers that have a team record of their own, so the test also guards
// lookups in the team tables.
bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }
// Besides league teams and free agents this takes both league ranges shifted by 100, the numbers
// of former players: 112 goes with team 12 and 312 with team 212. Team 0, which a deleted player
// has, is left out.
bool IsCandidateTeam(int team) {
  return (team >= 1 && team <= 80) || team == kFreeAgentPool || (team >= 101 && team <= 180) ||
         (team >= 201 && team <= 240) || (team >= 301 && team <= 340);
}

// Without the current marker the team is taken from the old one-byte field: a byte of 12 gives
// PlayerTeamNumber 12. Setting the marker makes a second call change nothing.
void UpgradeLayout(PlayerRecord& r) {
  if (r.LayoutMarker == kCurrentLayout) return;
  r.LayoutMarker = kCurrentLayout;
  r.PlayerTeamNumber = r.LegacyTeamByte;
}

// Numbers count from 1, so record 3 starts two record lengths into the file. Bytes past the end
// stay zero, and a number wholly past the end gives a record of zeros.
Bytes RecordBytes(const Bytes& file, std::int64_t n) {
  Bytes rec(kPlayerRecordLength, 0);
  const std::size_t off = static_cast<std::size_t>(n - 1) * kPlayerRecordLength;
  if (off < file.size()) {
    const std::size_t got = std::min(kPlayerRecordLength, file.size() - off);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(off), got, rec.begin());
  }
  return rec;
}

bool NoNegative(const StatLine& s) {
  return s.AtBats >= 0 && s.BaseHits >= 0 && s.BasesOnBalls >= 0 && s.Strikeouts >= 0 && s.RunsBattedIn >= 0;
}

// A position outside the table gives an empty text. A negative one turns into a huge index in the
// cast and fails the same test.
std::string Abbreviation(const Program& p, int position) {
  const auto& names = p.settings->tables.PositionAbbreviations;
  return At(position) < names.size() ? names[At(position)] : std::string();
}

std::string Name20(const PlayerRecord& r) { return PadOrCut(Trim(r.LastName) + ", " + Trim(r.FirstName), 20); }

// The record is taken by value, so the rate code works on a copy and the caller's record stays as
// it was.
std::string BatterLine(const Program& p, PlayerRecord r) {
  BatterRateSource src;
  src.RosterIndex = 101;
  src.StatSet = kRealKind;
  src.Player = &r;
  RateStatContext ctx;
  const BatterRateTexts rates = ComputeBatterRateStats(src, ctx);
  std::string pos = Abbreviation(p, MainRealPosition(r));
  const StatLine& c = r.CombinedBattingLine;
  return PadOrCut(pos, 3) + Name20(r) + " " + RightIn(c.AtBats, 3) + " " + rates.SplitAvgText[3] + " " +
         RightIn(c.HomeRuns, 2) + " " + RightIn(c.RunsBattedIn, 3);
}

std::string PitcherLine(const PlayerRecord& r) {
  PitcherRateSource src;
  src.StatSet = kRealKind;
  src.Player = &r;
  RateStatContext ctx;
  const PitcherRateStats rates = ComputePitcherRateStats(src, ctx);
  // The array is indexed by kind minus one.
  const PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
  // The rate comes as text, so it is read back to a number and formatted again to get two
  // decimals, then set right in five characters to line up with the other rows.
  return "P  " + Name20(r) + " " + RightIn(t.GamesPitched, 3) + " " + RightIn(rates.StatColumnText, 5) +
         RightIn(t.Wins, 3) + RightIn(t.Losses, 3) + RightIn(t.Saves, 3) + " " +
         RightIn(FormatNumber(LeadingNumber(rates.FormulaResultText), "##0.00"), 5);
}

ImportCandidate CandidateOf(std::int64_t n, const PlayerRecord& r, std::string line) {
  ImportCandidate c;
  c.record = n;
  // Last name first, as this key is what the lists are sorted by.
  c.key = Trim(r.LastName) + "," + Trim(r.FirstName);
  c.line = std::move(line);
  c.team = r.PlayerTeamNumber;
  // Upper case here, because the filter compares it with an abbreviation it has put in upper case
  // too.
  c.originalTeam = Upper(Trim(r.OriginalTeam));
  c.year = r.StatYear;
  // Indexed by position, 1 to 9, with entry 0 unused. One real game at a position is enough.
  for (int pos = 1; pos <= 9; ++pos)
    c.playedAt[At(pos)] = r.FieldingByPosition[At(FieldingIndex(kRealKind, pos))].GamesAtPosition > 0;
  return c;
}

// Keys compare byte by byte, so capitals sort before small letters. The stable sort keeps players
// of the same name in record order.
void SortByKey(std::vector<ImportCandidate>& v) {
  std::stable_sort(v.begin(), v.end(), [](const ImportCandidate& a, const ImportCandidate& b) { return a.key < b.key; });
}

void ReadSourceTeams(ImportSource& s) {
  const Bytes file = ReadWholeFile(ResolveCase(s.folder / kTeamFileName));
  for (int team = 1; team <= 240; ++team) {
    if (!IsLeagueTeam(team)) continue;
    Bytes rec(kTeamRecordLength, 0);
    // A team's number is its record number, gaps included: team 201 starts 200 records into the
    // file. A team past the end of a short file is decoded from zeros.
    const std::size_t off = At(team - 1) * kTeamRecordLength;
    if (off < file.size()) std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(off),
                                       std::min(kTeamRecordLength, file.size() - off), rec.begin());
    TeamRecord& t = s.teams[At(team)];
    t = DecodeTeamRecord(rec);
    RepairTeamRecord(t, team);  // in memory only: the source is never written
    // Only teams in use are offered for choice, but s.teams is filled for each league team, since
    // the abbreviation filter may look up one that is not listed.
    if (t.TeamInUse == 1) s.teamList.push_back(team);
  }
  std::stable_sort(s.teamList.begin(), s.teamList.end(),
                   [&](int a, int b) { return s.teams[At(a)].TeamCity < s.teams[At(b)].TeamCity; });
}

}  // namespace

// Refuses records that cannot be a real player's season. Both ends of the ranges count, so league
// 1 and season 1871 pass. One of the two names is enough, but a single negative count in the lines
// tested refuses the whole record.
bool ImportableRecord(const PlayerRecord& r) {
  if (r.StatLeague < 1 || r.StatLeague > 20) return false;
  if (r.StatYear < kFirstSeason || r.StatYear > kLastSeason) return false;
  if (Trim(r.LastName).empty() && Trim(r.FirstName).empty()) return false;
  if (!NoNegative(r.CombinedBattingLine) || !NoNegative(r.CombinedPitchingLine)) return false;
  for (const StatLine& s : r.SplitBattingLines)
    if (!NoNegative(s)) return false;
  for (const StatLine& s : r.SplitPitchingLines)
    if (!NoNegative(s)) return false;
  for (const BattingExtraLine& e : r.BattingExtrasByKind)
    if (e.GamesPlayed < 0) return false;
  for (const PitchingTotalsLine& t : r.PitchingTotals)
    if (t.EarnedRuns < 0 || t.PitcherRunsAllowed < 0 || t.BattersFaced < 0 || t.OutsPitched < 0) return false;
  for (const FieldingLine& f : r.FieldingByPosition)
    if (f.Putouts < 0 || f.Assists < 0) return false;
  return true;
}

ImportSource ReadImportSource(const Program& p, const fs::path& folder) {
  ImportSource s;
  s.folder = folder;
  const fs::path file = ResolveCase(folder / kPlayerFileName);
  // Without a player file the source comes back with only its folder set: no teams, no candidates
  // and a record count of 0.
  if (!FileExists(file)) return s;
  ReadSourceTeams(s);
  s.players = ReadWholeFile(file);
  // A partial last record is read as a whole one, its missing bytes zeros.
  s.recordCount = static_cast<std::int64_t>((s.players.size() + kPlayerRecordLength - 1) / kPlayerRecordLength);
  for (std::int64_t n = 1; n <= s.recordCount; ++n) {
    const PlayerRecord r = SourcePlayer(s, n);
    // These are passed over without being counted; recordsRefused tells only of candidates whose
    // figures fail the test below.
    if (!IsCandidateTeam(r.PlayerTeamNumber)) continue;
    if (!ImportableRecord(r)) {
      ++s.recordsRefused;
      continue;
    }
    // Whoever has pitched is listed as a pitcher, and as a batter too if he played more games at
    // some other position. With 30 games pitched and 12 at position 6 he is a pitcher only; with 5
    // pitched and 40 at position 7 he is in both lists. A tie leaves him a pitcher only. Position
    // 1 is not compared, as it is pitching itself.
    const int pitched = r.PitchingTotals[kRealKind - 1].GamesPitched;
    bool pitcherFirst = pitched > 0;
    if (pitched > 0) {
      int most = pitched;
      for (int pos = 2; pos <= 9; ++pos) {
        const int games = r.FieldingByPosition[At(FieldingIndex(kRealKind, pos))].GamesAtPosition;
        if (games > most) most = games, pitcherFirst = false;
      }
      s.pitchers.push_back(CandidateOf(n, r, PitcherLine(r)));
    }
    if (!pitcherFirst) s.batters.push_back(CandidateOf(n, r, BatterLine(p, r)));
  }
  SortByKey(s.batters);
  SortByKey(s.pitchers);
  return s;
}

// Decodes from the bytes on each call, so the caller gets its own copy to change. The layout step
// must follow at once, because the team number cannot be relied on before it.
PlayerRecord SourcePlayer(const ImportSource& s, std::int64_t n) {
  PlayerRecord r = DecodePlayerRecord(RecordBytes(s.players, n));
  UpgradeLayout(r);
  return r;
}

ImportListing ListImportCandidates(const ImportSource& s, const ImportFilters& f) {
  ImportListing out;
  const std::string abbreviation = Upper(Trim(f.abbreviation));
  // A year that reads as 0 or less sets no bound, so either end of the span can be left open.
  const double first = LeadingNumber(f.firstYear), last = LeadingNumber(f.lastYear);
  auto passes = [&](const ImportCandidate& c) {
    if (f.whose == ImportWhose::Team && c.team != f.team) return false;
    if (f.whose == ImportWhose::FreeAgents && c.team != kFreeAgentPool) return false;
    if (!abbreviation.empty()) {
      // The team test comes first because s.teams is looked up by team number. Free agents and
      // former players have no such entry and can match only through their original team.
      const bool byTeam = IsLeagueTeam(c.team) && Upper(Trim(s.teams[At(c.team)].TeamAbbreviation)) == abbreviation;
      if (c.originalTeam != abbreviation && !byTeam) return false;
    }
    if (first > 0 && c.year < first) return false;
    if (last > 0 && c.year > last) return false;
    // A position outside 1 to 9 means any position.
    if (f.position >= 1 && f.position <= 9 && !c.playedAt[At(f.position)]) return false;
    return true;
  };
  // Positions in s.batters are stored, not record numbers, and they keep the sorted order.
  for (std::size_t i = 0; i < s.batters.size(); ++i)
    if (passes(s.batters[i])) out.batters.push_back(static_cast<int>(i));
  for (std::size_t i = 0; i < s.pitchers.size(); ++i)
    if (passes(s.pitchers[i])) out.pitchers.push_back(static_cast<int>(i));
  return out;
}

ImportSelectionView ImportSelectionOf(const Program& p, ImportRequest& r, int selected) {
  ImportSelectionView v;
  std::string spots;
  if (IsLeagueTeam(r.ImportTargetTeam)) {
    const TeamRecord& t = p.directory->TeamTable[At(r.ImportTargetTeam)];
    v.caption = "Import a player to " + Trim(t.TeamCity);
    v.foreColor = t.HomeForeColor;
    v.backColor = t.HomeBackColor;
    spots = "Roster spots available: " + std::to_string(r.ImportRosterSpots);
  } else {
    v.caption = "Import Free Agents";
    v.foreColor = 0;
    v.backColor = 0xFFFFFF;
    // This writes to the request, not just the view: the selection is compared with the number
    // below, and free agents need no roster place.
    r.ImportRosterSpots = kUnlimitedImportSpots;
    spots = "Roster spots available: Unlimited";
  }
  v.spotsLabel = spots + "  Selected: " + std::to_string(selected);
  // Too large a selection only turns the text red. The import stays enabled, as players without a
  // roster place are added as free agents.
  v.red = selected > r.ImportRosterSpots;
  v.importCaption = "Import Players: " + std::to_string(std::max(0, selected));
  v.importEnabled = selected > 0;
  return v;
}

// The team must be loaded in slot 1. For team 12, a place without a roster number is free, one
// whose player has team 12 is taken, and one whose player has any other team is free, except 112:
// that former player keeps his place once he has replay games, since the team still needs his
// record.
bool IsFreeImportPlace(const Program& p, int team, int index) {
  const PlayerRecord& r = p.working->PlayerTable[1][At(index)];
  if (p.directory->TeamTable[At(team)].RosterPlayerNumbers[At(index)] == 0) return true;
  if (r.PlayerTeamNumber == team) return false;
  if (r.PlayerTeamNumber != team + 100) return true;
  return !HasPlayedReplay(p, 1, index);
}

int CountFreeImportPlaces(const Program& p, int team) {
  int free = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) free += IsFreeImportPlace(p, team, k) ? 1 : 0;
  return free;
}

// Nothing is touched until the question is answered Yes; before that the outcome returns with
// asked still false.
PlayerImportOutcome ImportChosenPlayers(Program& p, ImportRequest& r, const ImportSource& s,
                                  const std::vector<std::int64_t>& pitcherRecords,
                                  const std::vector<std::int64_t>& batterRecords) {
  PlayerImportOutcome out;
  // A player chosen in both lists is imported once.
  std::vector<std::int64_t> chosen;
  // Pitchers go first and so get the free roster places first. Pitchers {5, 9} and batters {9, 3}
  // give {5, 9, 3}; numbers outside the source are dropped.
  for (const auto* list : {&pitcherRecords, &batterRecords})
    for (std::int64_t n : *list)
      if (n >= 1 && n <= s.recordCount && std::find(chosen.begin(), chosen.end(), n) == chosen.end())
        chosen.push_back(n);
  const int count = static_cast<int>(pitcherRecords.size() + batterRecords.size());
  if (chosen.empty()) return out;
  const std::string question = "Import " + std::to_string(count) + (count == 1 ? " Player?" : " Players?");
  if (p.Prompt().Message(question, "Import Players?", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return out;
  out.asked = true;

  WorkingSet& w = *p.working;
  const int target = r.ImportTargetTeam;
  const bool toTeam = IsLeagueTeam(target);
  // The opener saved the team and holds it in slot 1; another team is loaded.
  const bool loaded = w.SlotTeamNumber[1] == target && w.CurrentTeam == target;
  w.TeamSlot = 1;
  if (toTeam && !loaded) {
    w.CurrentTeam = w.SlotTeamNumber[1] = target;
    LoadTeam(p);
  }
  Journal j(p.folders.ActiveLeagueFolder);
  // Null when importing free agents. It is used only with a place other than 0, which only a team
  // import can have.
  TeamRecord* team = toTeam ? &p.directory->TeamTable[At(target)] : nullptr;
  // Moves forward only, so places found taken are not tested again for the next player.
  int nextPlace = 1;
  for (std::int64_t source : chosen) {
    const std::optional<std::int64_t> n = NextPlayerRecordNumber(p, j);
    if (!n) {
      p.Prompt().Message("The league's player file holds all the players it can: nobody was imported!", "Warning!");
      // The players placed so far are only in the loaded tables and in j, which is dropped
      // uncommitted, so the team is read back.
      if (toTeam) LoadTeam(p);
      return out;
    }
    PlayerRecord rec = SourcePlayer(s, source);
    int place = 0;
    if (toTeam) {
      while (nextPlace <= kRosterPlaces && !IsFreeImportPlace(p, target, nextPlace)) ++nextPlace;
      if (nextPlace <= kRosterPlaces) place = nextPlace++;
    }
    // Once the roster is full, the remaining players go to the free-agent pool instead of being
    // refused.
    const int number = toTeam && place == 0 ? kFreeAgentPool : target;
    // Both team fields and the marker are set together, so the record gives the same team
    // whichever field a reader goes by.
    rec.PlayerTeamNumber = static_cast<std::int16_t>(number);
    rec.LegacyTeamByte = static_cast<std::uint8_t>(number);
    rec.LayoutMarker = kCurrentLayout;
    rec.PlayerRecordNumber = static_cast<std::int16_t>(*n);
    if (toTeam && place == 0) out.freeAgentNames.push_back(Trim(rec.FirstName) + " " + Trim(rec.LastName));
    else ++out.placed;
    // Only the player record comes from the source, so the other four start cleared. The name is
    // read before this line because rec is moved from here.
    PlayerRecordSet set = ClearedSatellites(std::move(rec));
    // Queued now, so that the next player's number counts this one.
    QueuePlayerSet(p, j, *n, set);
    if (place != 0) {
      PutLoadedPlayerSet(p, 1, place, std::move(set));
      team->RosterPlayerNumbers[At(place)] = static_cast<std::int16_t>(*n);
      // Lineup entries name places, not players, so any left from the former holder would put the
      // new player in the lineup.
      ClearDailyLineupPlace(p, target, place);
    }
  }
  if (toTeam) {
    out.saved = CommitTeamSaves(p, "The import", j, {{target, 1}});
    if (!out.saved) LoadTeam(p);
    // Set again so that slot 1 holds the target team for the caller, whether the team was saved or
    // reloaded.
    w.TeamSlot = 1;
    w.CurrentTeam = w.SlotTeamNumber[1] = target;
    // Counted after the save or the reload, so the request shows the places really left.
    r.ImportRosterSpots = CountFreeImportPlaces(p, target);
  } else {
    // Free agents belong to no team record, so the journal is committed without a team save.
    out.saved = SaveOrTell(p, "The import", [&] { j.Commit(); });
  }
  if (!out.saved) {
    // Nothing reached the league, so the counts gathered in the loop must not be reported.
    out.placed = 0;
    out.freeAgentNames.clear();
    return out;
  }
  const std::string done = std::to_string(out.placed) + (out.placed == 1 ? " Player Imported!" : " Players Imported!");
  std::string text = done;
  if (!out.freeAgentNames.empty()) {
    text += "\n\nNo roster place was free for ";
    // Two names give "A and B", three give "A, B and C": the first has nothing before it, the last
    // has " and ", and those between have a comma.
    for (std::size_t i = 0; i < out.freeAgentNames.size(); ++i)
      text += (i == 0 ? "" : i + 1 == out.freeAgentNames.size() ? " and " : ", ") + out.freeAgentNames[i];
    text += out.freeAgentNames.size() == 1 ? ", who was added as a free agent." : ", who were added as free agents.";
  }
  p.Prompt().Message(text, done, PromptButtons::Ok);
  return out;
}

void ImportFreeAgentsFromDatabase(Program& p, const ImportWindowOpener& show, const std::function<void()>& reloadPlayers) {
  ImportRequest r;
  r.ImportTargetTeam = kFreeAgentPool;
  r.ChosenLeagueFolder = p.folders.ActiveLeagueFolder;
  r.SavedCurrentTeam = p.working->CurrentTeam;
  if (show) show(r);
  // The folder in the request starts as the active one, so a window that leaves it alone changes
  // nothing here. The reload comes after this line so that it works with the folder chosen.
  p.folders.ActiveLeagueFolder = r.ChosenLeagueFolder;
  if (reloadPlayers) reloadPlayers();
}

}  // namespace bb
