#include "store/league/schedule.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "store/league/data_folders.h"
#include "program/program.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/game/game_result_record.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/journal/journal.h"
#include "records/manager_record.h"
#include "store/team/name_tables.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/save_failure.h"
#include "records/schedule_record.h"
#include "records/team_record.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

constexpr int kTableRoom = 10000;
constexpr const char* kNoCode = "-----";

using Table = std::vector<ScheduleGameRecord>;
using PairKey = std::tuple<int, int, int, int>;  // month, day, visitor, home

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

ScheduleGameRecord& Game(Program& p, int i) { return p.calendar->ScheduleTable[static_cast<std::size_t>(i)]; }
int Count(Program& p) { return p.calendar->ScheduledGameCount; }
const TeamRecord& Team(Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }
int TeamOneSeason(Program& p) { return Team(p, 1).TeamSeasonYear; }
PairKey PairOf(const ScheduleGameRecord& g) {
  return {g.ScheduledMonth, g.ScheduledDay, g.GameTeamNumbers[1], g.GameTeamNumbers[2]};
}
struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const {
    auto [month, day, visitor, home] = k;
    std::uint64_t h = static_cast<std::uint32_t>(month);
    for (int v : {day, visitor, home}) h = h * 1000003u + static_cast<std::uint32_t>(v);
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// The loader's repairs are written back; a failure to write is told once a run and
// the repaired schedule stays in memory.
bool SaveRepairedSchedule(Program& p) {
  return RepairSaveOrTell(p, "The schedule", [&] { SaveSchedule(p); });
}
void SaveRepairedRules(Program& p) { RepairSaveOrTell(p, "The league rules", [&] { SaveLeagueRules(p); }); }

std::int16_t LowestLeagueTeamSeason(Program& p) {
  for (int t = 1; t <= 80; ++t)
    if (Team(p, t).TeamInUse == 1) return Team(p, t).TeamSeasonYear;
  return 0;
}

// Reads the schedule file into the table. A trailing part of half a record or more
// counts as a record; its missing bytes keep what the entry held.
void ReadScheduleFile(Program& p) {
  CalendarState& c = *p.calendar;
  Bytes file = ReadWholeFile(p.LeagueFile(c.ScheduleFileName));
  auto count = static_cast<int>(IntFloor(static_cast<double>(file.size()) / kScheduleRecordLength + 0.5));
  if (c.ScheduleTable.size() < static_cast<std::size_t>(std::max(count, kTableRoom)) + 1)
    c.ScheduleTable.resize(static_cast<std::size_t>(std::max(count, kTableRoom)) + 1);
  c.ScheduledGameCount = count;
  for (int i = 1; i <= count; ++i) {
    std::size_t off = static_cast<std::size_t>(i - 1) * kScheduleRecordLength;
    Bytes rec = EncodeScheduleGame(Game(p, i));
    std::size_t n = std::min(kScheduleRecordLength, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), rec.begin());
    ScheduleGameRecord g = DecodeScheduleGame(rec);
    if (g.ScheduledGameStatus == 'D') g.ScheduledGameStatus = 'a';
    // A month above 12 has 12 taken off; a damaged byte further out keeps losing 12
    // until it is a month, so the repaired file reads back as it was written.
    while (g.ScheduledMonth > 12) g.ScheduledMonth = static_cast<std::uint8_t>(g.ScheduledMonth - 12);
    g.ScheduledSeasonYear = c.LeagueSeasonYear;
    Game(p, i) = std::move(g);
  }
}

// A shipped season whose doubleheaders were numbered wrongly.
void RepairSeason2012GameNumbers(Program& p) {
  if (TeamOneSeason(p) != 2012 || Count(p) <= 2300 || Game(p, 208).GameNumberOfDay <= 1) return;
  for (int i : {208, 235, 261, 422, 464, 719, 1069, 1152, 1253, 1398, 1575, 1786, 1845, 1980, 2088, 2214, 2215,
                2274, 2290, 2370}) {
    if (i <= Count(p)) Game(p, i).GameNumberOfDay = 1;
  }
}

// Returns true when a record held a value out of range (the load then saves and reloads).
bool RepairParkFields(Program& p) {
  bool outOfRange = false;
  for (int i = 1; i <= Count(p); ++i) {
    auto& g = Game(p, i);
    if (g.ParkFieldMarker != kParkFieldMarkerValue) {
      g.GameParkNumber = kHomeTeamPark;
      g.ParkFieldMarker = kParkFieldMarkerValue;
      g.GameNumberOfDay = 1;
    }
    if (g.GameParkNumber > kHomeTeamPark || g.GameNumberOfDay > 2) {
      g.GameParkNumber = kHomeTeamPark;
      g.GameNumberOfDay = 1;
      outOfRange = true;
    }
  }
  return outOfRange;
}

// A shipped season that lists three games which were never played.
void RemoveSeason1941Phantoms(Program& p) {
  if (TeamOneSeason(p) != 1941) return;
  bool removed = false;
  for (int i = 1; i <= Count(p); ++i) {
    auto& g = Game(p, i);
    int v = g.GameTeamNumbers[1], h = g.GameTeamNumbers[2];
    bool phantom = g.ScheduledMonth == 8 && ((g.ScheduledDay == 15 && v == 48 && h == 45) ||
                                             (g.ScheduledDay == 15 && v == 41 && h == 46) ||
                                             (g.ScheduledDay == 11 && v == 45 && h == 46));
    if (phantom && g.ScheduledGameStatus != 'D') {
      g.ScheduledGameStatus = 'D';
      removed = true;
    }
  }
  if (removed) SaveRepairedSchedule(p);
}

// The second and later games of a pair on one day are game 2 of a doubleheader.
void DetectDoubleheaders(Program& p) {
  std::set<PairKey> seen;
  for (int i = 1; i <= Count(p); ++i) {
    auto& g = Game(p, i);
    if (g.ScheduledMonth < 1 || g.ScheduledMonth > 12 || g.ScheduledDay == 0) continue;
    if (!seen.insert(PairOf(g)).second) g.GameNumberOfDay = 2;
  }
}

bool NeedsDayNightFlags(Program& p) {
  bool anyPlayed = false, anyDay = false;
  for (int i = 1; i <= Count(p); ++i) {
    char f = Game(p, i).DayNightFlag;
    if (f != 'D' && f != 'N') return true;
    anyDay = anyDay || f == 'D';
    anyPlayed = anyPlayed || Game(p, i).ScheduledGameStatus == 'P';
  }
  return !anyPlayed && !anyDay;
}

bool LeagueOfMixedSeasons(Program& p) {
  int highest = 0;
  for (int t : AllTeamNumbers())
    if (Team(p, t).TeamInUse == 1) highest = t;
  if (highest == 0) return false;
  for (int t : AllTeamNumbers())
    if (Team(p, t).TeamInUse == 1 && Team(p, t).TeamSeasonYear != Team(p, highest).TeamSeasonYear) return true;
  return false;
}

std::vector<ScheduleConvertRecord> ReadConvertTable(Program& p) {
  Bytes file = ReadWholeFile(p.ProgramFile(kScheduleConvertFile));
  auto count = static_cast<std::size_t>(IntFloor(static_cast<double>(file.size()) / kScheduleConvertRecordLength + 0.5));
  std::vector<ScheduleConvertRecord> entries;
  for (std::size_t k = 0; k < count; ++k) {
    Bytes rec(kScheduleConvertRecordLength, 0);
    std::size_t off = k * kScheduleConvertRecordLength;
    std::size_t n = std::min(kScheduleConvertRecordLength, file.size() - off);
    std::copy(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(off + n), rec.begin());
    entries.push_back(DecodeScheduleConvert(rec));
  }
  return entries;
}

// The entries of the season of team 1: from the first to the last of that year, or
// the whole table when no entry has that year.
std::pair<std::size_t, std::size_t> SeasonRange(const std::vector<ScheduleConvertRecord>& entries, int season) {
  std::size_t first = entries.size(), last = 0;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (entries[k].SeasonYear != season) continue;
    first = std::min(first, k);
    last = k + 1;
  }
  if (first == entries.size()) return {0, entries.size()};
  return {first, last};
}

// Team codes as the conversion table names them, by team number.
std::map<int, std::string> TeamCodes(Program& p, const std::vector<ScheduleConvertRecord>& entries,
                                     std::pair<std::size_t, std::size_t> range) {
  std::set<std::string> known;
  for (std::size_t k = range.first; k < range.second; ++k) {
    known.insert(Upper(Trim(entries[k].VisitorCode)));
    known.insert(Upper(Trim(entries[k].HomeCode)));
  }
  std::map<int, std::string> codes;
  for (int t : AllTeamNumbers()) {
    TeamRecord& team = p.directory->TeamTable[static_cast<std::size_t>(t)];
    if (team.TeamInUse != 1) continue;
    std::string code = Upper(Trim(team.TeamAbbreviation));
    if (!known.count(code)) {
      bool alsoAbbreviation = false;
      code = HistoricalTeamCode(team.TeamAbbreviation, team.TeamSeasonYear, t, alsoAbbreviation);
      if (alsoAbbreviation) team.TeamAbbreviation = code;
    }
    codes[t] = code;
  }
  return codes;
}

// Marks the games that were day games in the past season the league replays.
void ConvertDayGames(Program& p) {
  auto entries = ReadConvertTable(p);
  auto range = SeasonRange(entries, TeamOneSeason(p));
  auto codes = TeamCodes(p, entries, range);
  auto codeOf = [&](int team) {
    auto it = codes.find(team);
    return it == codes.end() ? std::string(kNoCode) : it->second;
  };
  std::map<std::tuple<int, int, int>, std::vector<std::size_t>> byDate;
  for (std::size_t k = range.first; k < range.second; ++k)
    byDate[{entries[k].Month, entries[k].Day, entries[k].GameNumber}].push_back(k);
  for (int i = 1; i <= Count(p); ++i) {
    auto& g = Game(p, i);
    if (g.DayNightFlag != 'D' && g.DayNightFlag != 'N') g.DayNightFlag = 'N';
    auto it = byDate.find({g.ScheduledMonth, g.ScheduledDay, g.GameNumberOfDay});
    if (it == byDate.end()) continue;
    std::string visitor = codeOf(g.GameTeamNumbers[1]), home = codeOf(g.GameTeamNumbers[2]);
    for (std::size_t k : it->second) {
      if (Upper(Trim(entries[k].VisitorCode)) == visitor && Upper(Trim(entries[k].HomeCode)) == home) g.DayNightFlag = 'D';
      if (home == "CHN" && g.ScheduledSeasonYear < 1988) g.DayNightFlag = 'D';
    }
  }
}

void AssignDayNightFlags(Program& p) {
  if (!NeedsDayNightFlags(p)) return;
  int season = TeamOneSeason(p);
  if (LeagueOfMixedSeasons(p) || season < 1935) {
    char flag = season <= 1934 ? 'D' : 'N';
    for (int i = 1; i <= Count(p); ++i) Game(p, i).DayNightFlag = flag;
    return;
  }
  ConvertDayGames(p);
}

enum class ReadOutcome {
  Read,
  OutOfRange,  // a value out of range asks for a save and a fresh load
  Refused,     // more games than a schedule holds: nothing was read or changed
};

// A schedule holds at most kTableRoom games; a longer file is refused whole, before it
// is read, and the schedule in memory is left empty so no save writes another
// league's games over it. The person hears of it once a run.
bool RefuseOversizedSchedule(Program& p, const fs::path& file) {
  std::uint64_t length = FileLength(file);
  if (IntFloor(static_cast<double>(length) / kScheduleRecordLength + 0.5) <= kTableRoom) return false;
  CalendarState& c = *p.calendar;
  c.ScheduledGameCount = 0;
  c.ScheduleLoadedFor = p.folders.ActiveLeagueFolder;
  if (c.ScheduleTable.size() < static_cast<std::size_t>(kTableRoom) + 1)
    c.ScheduleTable.resize(static_cast<std::size_t>(kTableRoom) + 1);
  c.GameStartSlot.assign(c.ScheduleTable.size(), 0);
  c.DoubleHeaderFlag.assign(c.ScheduleTable.size(), 0);
  if (p.settings->reportedProblems.insert("schedule-size:" + file.string()).second) {
    p.Prompt().Message("The schedule " + file.filename().string() + " holds more than " + std::to_string(kTableRoom) +
                           " games, more than a schedule can hold. It was not loaded and has not been changed.",
                       "Schedule", PromptButtons::Ok, PromptIcon::Warning);
  }
  return true;
}

// Steps up to the day/night flags.
ReadOutcome ReadAndRepair(Program& p) {
  CalendarState& c = *p.calendar;
  c.ScheduleFileName = ScheduleFileFromRule(p.rules->LeagueRules.RuleScheduleFileName);
  if (RefuseOversizedSchedule(p, p.LeagueFile(c.ScheduleFileName))) return ReadOutcome::Refused;
  c.LeagueSeasonYear = LowestLeagueTeamSeason(p);
  ReadScheduleFile(p);
  c.ScheduleLoadedFor = p.folders.ActiveLeagueFolder;
  RepairSeason2012GameNumbers(p);
  bool outOfRange = RepairParkFields(p);
  RemoveSeason1941Phantoms(p);
  DetectDoubleheaders(p);
  AssignDayNightFlags(p);
  return outOfRange ? ReadOutcome::OutOfRange : ReadOutcome::Read;
}

void NoteLoadedStatus(Program& p) {
  for (int i = 1; i <= kTableRoom; ++i) Game(p, i).LoadedStatus = 'X';
  for (int i = 1; i <= Count(p); ++i) Game(p, i).LoadedStatus = Game(p, i).ScheduledGameStatus;
}

using ResultKey = std::tuple<int, int, int, int, int>;  // month, day, game number, visitor, home

// Games posted to the played-games file but still unplayed in the schedule take
// their result from it.
void MarkPlayedGames(Program& p) {
  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  int scheduledPlayed = 0, leagueResults = 0;
  for (int i = 1; i <= Count(p); ++i) scheduledPlayed += Game(p, i).ScheduledGameStatus == 'P';
  std::map<ResultKey, const GameResultRecord*> lastResult;
  for (int k = 1; k <= c.GameResultCount; ++k) {
    const auto& r = c.GameResultTable[static_cast<std::size_t>(k)];
    if (r.ResultGameKind == 'P') continue;
    ++leagueResults;
    lastResult[{r.ScheduledMonth, r.ScheduledDay, r.GameNumberOfDay, r.GameTeamNumbers[1], r.GameTeamNumbers[2]}] = &r;
  }
  if (scheduledPlayed >= leagueResults) return;
  bool marked = false;
  for (int i = 1; i <= Count(p); ++i) {
    auto& g = Game(p, i);
    if (g.ScheduledGameStatus != 'U') continue;
    auto it = lastResult.find({g.ScheduledMonth, g.ScheduledDay, g.GameNumberOfDay, g.GameTeamNumbers[1], g.GameTeamNumbers[2]});
    if (it == lastResult.end()) continue;
    const GameResultRecord& r = *it->second;
    g.ScheduledGameStatus = 'P';
    g.BoxFormatCode = kCurrentBoxFormat;
    g.GameHeadline = r.GameHeadline;
    g.InningsPlayed = r.InningsPlayed;
    g.RainedOutFlag = r.RainedOutFlag;
    g.FinalRuns = r.FinalRuns;
    g.FinalHits = r.FinalHits;
    g.FinalErrors = r.FinalErrors;
    g.RecordAfterGame = r.RecordAfterGame;
    g.WinningPitcherText = r.WinningPitcherText;
    g.SavePitcherText = r.SavePitcherText;
    g.LosingPitcherText = r.LosingPitcherText;
    g.GameInjuryNote = r.GameInjuryNote;
    g.BoxScoreName = r.BoxScoreName;
    g.GameNumberOfDay = r.GameNumberOfDay;
    marked = true;
  }
  if (marked) SaveRepairedSchedule(p);
}

void BoundGameNumbers(Program& p) {
  for (int i = 1; i <= Count(p); ++i) {
    auto& n = Game(p, i).GameNumberOfDay;
    if (n > 3 || n == 0) n = 1;
  }
}

// Once per league: the second game of an old doubleheader is played in the same
// light as the first, and before 1941 both were day games.
void RepairDoubleheaderDayNight(Program& p) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (Count(p) == 0 || rules.DoubleheaderDayNightFixMarker == 199 || Game(p, 1).ScheduledSeasonYear >= 1970) return;
  rules.DoubleheaderDayNightFixMarker = 199;
  SaveRepairedRules(p);
  bool early = Game(p, 1).ScheduledSeasonYear <= 1940;
  // Each second game takes the light of the first games of its pair one after the
  // other, so it ends with the last one's; before 1941 they all become day games.
  struct FirstGames {
    std::vector<int> games;
    bool sameLight = true;  // all of them in one light
    bool daylit = false;    // made day games already (early seasons)
  };
  std::unordered_map<PairKey, FirstGames, PairKeyHash> firstGames;
  for (int i = 1; i <= Count(p); ++i) {
    if (Game(p, i).GameNumberOfDay != 1) continue;
    FirstGames& f = firstGames[PairOf(Game(p, i))];
    if (!f.games.empty() && Game(p, f.games.front()).DayNightFlag != Game(p, i).DayNightFlag) f.sameLight = false;
    f.games.push_back(i);
  }
  bool changed = false;
  for (int i = 1; i <= Count(p); ++i) {
    auto& second = Game(p, i);
    if (second.GameNumberOfDay != 2) continue;
    auto it = firstGames.find(PairOf(second));
    if (it == firstGames.end()) continue;
    FirstGames& f = it->second;
    if (early && !f.daylit) {
      for (int j : f.games) {
        if (Game(p, j).DayNightFlag == 'D') continue;
        Game(p, j).DayNightFlag = 'D';
        changed = true;
      }
      f.daylit = true;
      f.sameLight = true;
    }
    char last = Game(p, f.games.back()).DayNightFlag;
    if (f.sameLight && second.DayNightFlag == last) continue;
    second.DayNightFlag = last;
    changed = true;
  }
  if (changed) SaveRepairedSchedule(p);
}

// Once per league: before 1986 the league-1 teams met a Chicago visitor in daylight.
void RepairChicagoDayGames(Program& p) {
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  if (Count(p) == 0 || rules.DayGameCityFixMarker == 99) return;
  rules.DayGameCityFixMarker = 99;
  bool changed = false;
  if (TeamOneSeason(p) <= 1985) {
    for (int i = 1; i <= Count(p); ++i) {
      auto& g = Game(p, i);
      int visitor = g.GameTeamNumbers[1];
      if (g.GameTeamNumbers[2] > 40 || !IsTeamNumber(visitor) || g.DayNightFlag == 'D') continue;
      if (Team(p, visitor).TeamCity.compare(0, 7, "Chicago") != 0) continue;
      g.DayNightFlag = 'D';
      changed = true;
    }
  }
  if (changed) SaveRepairedSchedule(p);
  SaveRepairedRules(p);
}

void SeparateEqualGameNumbers(Program& p) {
  std::unordered_map<PairKey, std::vector<int>, PairKeyHash> pairs;
  pairs.reserve(static_cast<std::size_t>(Count(p)));
  for (int i = 1; i <= Count(p); ++i) pairs[PairOf(Game(p, i))].push_back(i);
  std::vector<std::uint8_t> numbers;
  for (const auto& entry : pairs) {
    const std::vector<int>& games = entry.second;
    if (games.size() < 2) continue;
    numbers.clear();
    for (int i : games) numbers.push_back(Game(p, i).GameNumberOfDay);
    SeparateGameNumbersOfPair(numbers);
    for (std::size_t k = 0; k < games.size(); ++k) Game(p, games[k]).GameNumberOfDay = numbers[k];
  }
}

// The home team's time zone, derived again from its city when its record lacks it.
int HomeTimeZone(Program& p, int home) {
  auto& m = p.directory->ManagerTable[static_cast<std::size_t>(home)];
  if (m.RegionMarker == kRegionMarkerValue && m.TeamTimeZone <= 10) return m.TeamTimeZone;
  auto path = p.LeagueFile("ZTManager");
  Bytes b;
  ReadRecord(path, ManagerRecordNumber(home), kManagerRecordLength, b, ShortRecord::Clear);
  m = DecodeManager(b);
  m.TeamTimeZone = static_cast<std::uint8_t>(TimeZoneForCity(Trim(Team(p, home).TeamCity)));
  m.RegionMarker = kRegionMarkerValue;
  RepairSaveOrTell(p, "The team settings",
                   [&] { WriteRecord(path, ManagerRecordNumber(home), kManagerRecordLength, EncodeManager(m)); });
  return m.TeamTimeZone;
}

// The auto-play order of a day: earlier time zones first, day before night, and the
// first game of a doubleheader before the second.
void SetStartSlots(Program& p) {
  CalendarState& c = *p.calendar;
  c.GameStartSlot.assign(c.ScheduleTable.size(), 0);
  c.DoubleHeaderFlag.assign(c.ScheduleTable.size(), 0);
  struct LaterGames {
    std::vector<int> games;
    bool flagged = false;
  };
  std::unordered_map<PairKey, LaterGames, PairKeyHash> laterGames;
  for (int i = 1; i <= Count(p); ++i)
    if (Game(p, i).GameNumberOfDay > 1) laterGames[PairOf(Game(p, i))].games.push_back(i);
  for (int i = 1; i <= Count(p); ++i) {
    const auto& g = Game(p, i);
    int home = g.GameTeamNumbers[2];
    if (home == 0 || !IsTeamNumber(home)) continue;
    int slot = HomeTimeZone(p, home) + 1;
    if (g.DayNightFlag == 'N') slot += 6;
    if (g.GameNumberOfDay > 1) slot += 3;
    if (g.GameNumberOfDay == 1) {
      auto it = laterGames.find(PairOf(g));
      if (it != laterGames.end()) {
        // One slot earlier for each later game of the pair; all of them are doubleheader games.
        LaterGames& later = it->second;
        slot -= static_cast<int>(std::min<std::size_t>(later.games.size(), 1000));
        c.DoubleHeaderFlag[static_cast<std::size_t>(i)] = 1;
        if (!later.flagged) {
          for (int j : later.games) c.DoubleHeaderFlag[static_cast<std::size_t>(j)] = 1;
          later.flagged = true;
        }
      }
    }
    c.GameStartSlot[static_cast<std::size_t>(i)] = ClampToByte(slot);
  }
}

}  // namespace

// A game's number changes in two ways only: a 2 with a later 2 becomes 1, and once a
// game numbered 1 has been passed every later 1 is a 2. So each game's number follows
// from the next 1 and the next 2 after it and the place from which later 1s read as
// 2s, and the comparisons of every game with every later one take one pass.
void SeparateGameNumbersOfPair(std::vector<std::uint8_t>& numbers) {
  const std::size_t n = numbers.size();
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> nextOne(n + 1, kNone), nextTwo(n + 1, kNone);
  for (std::size_t k = n; k-- > 0;) {
    nextOne[k] = numbers[k] == 1 ? k : nextOne[k + 1];
    nextTwo[k] = numbers[k] == 2 ? k : nextTwo[k + 1];
  }
  std::size_t onesReadAsTwoPast = kNone;  // later games numbered 1 count as 2 past here
  for (std::size_t a = 0; a < n; ++a) {
    std::uint8_t& number = numbers[a];
    if (number == 1 && onesReadAsTwoPast != kNone && a > onesReadAsTwoPast) number = 2;
    if (number == 1) {
      onesReadAsTwoPast = std::min(onesReadAsTwoPast, a);
    } else if (number == 2) {
      std::size_t laterTwo = nextTwo[a + 1];
      if (onesReadAsTwoPast != kNone) laterTwo = std::min(laterTwo, nextOne[std::max(a, onesReadAsTwoPast) + 1]);
      if (laterTwo != kNone) {
        number = 1;
        onesReadAsTwoPast = std::min(onesReadAsTwoPast, laterTwo);
      }
    }
  }
}

std::string HistoricalTeamCode(const std::string& abbreviation, int season, int team, bool& alsoAbbreviation) {
  struct Row {
    std::vector<const char*> names;
    const char* code;
    bool also;
    bool (*applies)(int season, int team);
  };
  static const auto any = [](int, int) { return true; };
  static const Row rows[] = {
      {{"WAS", "WSH"}, "WS1", false, [](int s, int) { return s < 1962; }},
      {{"WAS", "WSH"}, "WS2", false, [](int s, int) { return s >= 1963 && s <= 1974; }},
      {{"CHC"}, "CHN", false, any},
      {{"NYN"}, "NY1", false, [](int s, int) { return s < 1960; }},
      {{"BRK"}, "BRO", false, any},
      {{"NYG"}, "NY1", false, any},
      {{"CWS", "CWA", "CHW", "CWX"}, "CHA", true, any},
      {{"NYY"}, "NYA", false, any},
      {{"STB", "SLB"}, "SLA", false, any},
      {{"BSB", "BON"}, "BSN", false, any},
      {{"PBJ", "PHN", "PHP"}, "PHI", true, any},
      {{"STL", "SLC"}, "SLN", false, any},
      {{"SD"}, "SDL", false, any},
      {{"SF", "SFG"}, "SFN", false, any},
      {{"LAA"}, "ANA", false, any},
      {{"KC"}, "KCA", false, any},
      {{"TB"}, "TBA", false, any},
      {{"MBR"}, "MLN", false, any},
      {{"BSR", "BRS", "BOA"}, "BOS", true, any},
      {{"FLA"}, "FLN", false, any},
      {{"NYM"}, "NYN", false, any},
      {{"KCA"}, "KC1", false, any},
      {{"LAD"}, "LAN", false, any},
      {{"WSA"}, "WS2", false, any},
      {{"SEP"}, "SE1", false, any},
      {{"LA"}, "LAN", false, [](int, int t) { return t <= 40; }},
  };
  alsoAbbreviation = false;
  std::string key = Upper(Trim(abbreviation));
  for (const Row& row : rows) {
    bool named = std::any_of(row.names.begin(), row.names.end(), [&](const char* n) { return key == n; });
    if (!named || !row.applies(season, team)) continue;
    alsoAbbreviation = row.also;
    return row.code;
  }
  return kNoCode;
}

namespace {

// The bytes SaveSchedule writes for the table: games without both teams and
// deleted games ("X" counts as deleted) are left out, the rest follow without gaps.
Bytes ScheduleImage(Program& p) {
  CalendarState& c = *p.calendar;
  Bytes file;
  for (int i = 1; i <= c.ScheduledGameCount && i < static_cast<int>(c.ScheduleTable.size()); ++i) {
    const auto& g = Game(p, i);
    if (g.GameTeamNumbers[1] == 0 || g.GameTeamNumbers[2] == 0) continue;
    if (g.ScheduledGameStatus == 'X' || g.ScheduledGameStatus == 'D') continue;
    Bytes rec = EncodeScheduleGame(g);
    file.insert(file.end(), rec.begin(), rec.end());
  }
  return file;
}

// True when the table, saved, would give the file's bytes. The status a record had
// when it was loaded is kept beside it only for this run's screens, so it alone
// does not make the file differ.
bool FileHoldsTable(Program& p) {
  Bytes image = ScheduleImage(p);
  Bytes file = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  if (image.size() != file.size()) return false;
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (image[i] != file[i] && i % kScheduleRecordLength != kLoadedStatusOffset) return false;
  }
  return true;
}

}  // namespace

void LoadSchedule(Program& p) {
  EnsureLeagueFolder(p);
  if (!FolderExists(p.folders.ActiveLeagueFolder)) return;
  switch (ReadAndRepair(p)) {
    case ReadOutcome::Refused:
      return;
    case ReadOutcome::OutOfRange:
      if (SaveRepairedSchedule(p)) {
        LoadSchedule(p);
        return;
      }
      break;
    case ReadOutcome::Read:
      break;
  }
  p.calendar->DayGameShare = 0;
  NoteLoadedStatus(p);
  MarkPlayedGames(p);
  BoundGameNumbers(p);
  RepairDoubleheaderDayNight(p);
  RepairChicagoDayGames(p);
  SeparateEqualGameNumbers(p);
  SetStartSlots(p);
  // Every repair above reaches the file; a schedule that needed none is not written.
  if (!FileHoldsTable(p)) SaveRepairedSchedule(p);
}


namespace {

// A game marked "X" becomes "D" before the file is written.
void SettleDeletedGames(Program& p) {
  CalendarState& c = *p.calendar;
  for (int i = 1; i <= c.ScheduledGameCount && i < static_cast<int>(c.ScheduleTable.size()); ++i) {
    auto& g = Game(p, i);
    if (g.GameTeamNumbers[1] != 0 && g.GameTeamNumbers[2] != 0 && g.ScheduledGameStatus == 'X') {
      g.ScheduledGameStatus = 'D';
    }
  }
}

}  // namespace

void QueueSchedule(Program& p, Journal& j) {
  CalendarState& c = *p.calendar;
  c.ScheduleFileName = ScheduleFileFromRule(c.ScheduleFileName);
  SettleDeletedGames(p);
  j.ReplaceFile(p.LeagueFile(c.ScheduleFileName), ScheduleImage(p));
}

void SaveSchedule(Program& p) {
  CalendarState& c = *p.calendar;
  c.ScheduleFileName = ScheduleFileFromRule(c.ScheduleFileName);
  SettleDeletedGames(p);
  WriteWholeFile(p.LeagueFile(c.ScheduleFileName), ScheduleImage(p));
}

}  // namespace bb
