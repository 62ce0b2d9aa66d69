/*
 * Builds the draft pool in passes over one in-memory player table in which a record number is the
 * index and slot 0 stays empty. LoadAgents first reads and repairs the records and settles who is
 * a free agent, then corrects and merges them in leagues small enough, and values them last. The
 * order matters, because each pass works on team numbers, years and ratings the one before has
 * settled. PoolBuild carries the shared tables and the record count from pass to pass. Journals
 * here write back converted layouts and merged free agents; the pool's values stay in memory.
 */
#include "roster/draft/free_agent_pool.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_satellites.h"
#include "engine/ratings/rating_frame.h"
#include "store/gameday/durability.h"
#include "store/journal/journal.h"
#include "store/save_failure.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_load_derivations.h"

namespace bb {

// The gap between the ranges matters: 0 and kFreeAgentTeam both fail, so a player already released
// is not held against the rosters again.
bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

StatLine AgentBatting(const PlayerRecord& r) { return CombinedLine(r.SplitBattingLines, kRealKind); }
StatLine AgentPitching(const PlayerRecord& r) { return CombinedLine(r.SplitPitchingLines, kRealKind); }
const PitchingTotalsLine& AgentTotals(const PlayerRecord& r) { return r.PitchingTotals[0]; }
const BattingExtraLine& AgentExtras(const PlayerRecord& r) { return r.BattingExtrasByKind[0]; }
int CombinedPlateAppearances(const PlayerRecord& r) { return PlateAppearances(r.CombinedBattingLine); }

namespace {

// An empty field reads as 0 and leaves ok alone. A number with a tail, such as "12x", returns 12
// but clears ok. Since ok is never set to true here, one flag can gather the result of several
// fields.
int ToInt(const std::string& s, bool& ok) {
  const std::string t = Trim(s);
  if (t.empty()) return 0;
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(t, &used);
  } catch (...) {
    ok = false;
    return 0;
  }
  if (used != t.size()) ok = false;
  return v;
}

}  // namespace

std::vector<DraftCorrection> ReadDraftCorrections(const std::string& text) {
  std::vector<DraftCorrection> rows;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trim(line);
    // The test runs on the trimmed line, so an indented "#" also starts a comment.
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> f;
    std::string part;
    std::istringstream fields(t);
    while (std::getline(fields, part, '|')) f.push_back(Trim(part));
    // Empty fields in the middle still count: "A B|2010|||delete" splits into five and is
    // accepted, with no city and year 0.
    if (f.size() != 5 || f[0].empty()) continue;
    DraftCorrection c;
    bool ok = true;
    c.FullName = f[0];
    c.Season = ToInt(f[1], ok);
    c.TeamOneCity = f[2];
    c.TeamOneYear = ToInt(f[3], ok);
    if (f[4] == "delete") c.Kind = DraftCorrectionKind::DeleteFreeAgent;
    else if (f[4] == "clear-pitcher-range") c.Kind = DraftCorrectionKind::ClearPitcherRange;
    else if (f[4] == "catcher-arm-1") c.Kind = DraftCorrectionKind::CatcherArmOne;
    else ok = false;
    if (ok) rows.push_back(c);
  }
  return rows;
}

namespace {

using PlayerList = std::vector<PlayerRecord>;

// The references point into the program's own state, so a pass changes the live tables. The count
// is 0 until ReadRecords sets it, and the other passes size and loop by it.
struct PoolBuild {
  Program& p;
  DraftPoolState& pool;
  PlayerList& players;
  std::filesystem::path playerFile;
  int count = 0;
};

// The index is not checked. Callers pass team 1 or a number that LeagueTeamNumber has accepted.
TeamRecord& TeamOf(Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }

// Every record number a roster of a league team holds, in use or not.
void MarkRostered(PoolBuild& b) {
  // One slot more than the count lets a record number index the marks directly. A roster number
  // beyond the player file is ignored below, as it would write past the end.
  b.pool.RosteredPlayerMark.assign(static_cast<std::size_t>(b.count) + 1, 0);
  for (int t = 1; t <= 240; ++t) {
    if (!LeagueTeamNumber(t)) continue;
    for (int k = 1; k <= 100; ++k) {
      const int n = TeamOf(b.p, t).RosterPlayerNumbers[static_cast<std::size_t>(k)];
      if (n > 0 && n <= b.count) b.pool.RosteredPlayerMark[static_cast<std::size_t>(n)] = 1;
    }
  }
}

// The last park 1..700 whose trimmed name begins "Marlins" (0 = none).
int MarlinsPark(Program& p) {
  const auto& parks = p.catalog->BallparkTable;
  int found = 0;
  for (int k = 1; k <= 700 && k < static_cast<int>(parks.size()); ++k) {
    if (Trim(parks[static_cast<std::size_t>(k)].ParkName).rfind("Marlins", 0) == 0) found = k;
  }
  return found;
}

// The name is compared untrimmed, unlike in MarlinsPark, so a leading blank prevents a match. A
// park number outside the table is simply no match.
bool SunLifePark(Program& p, int park) {
  const auto& parks = p.catalog->BallparkTable;
  if (park < 1 || park >= static_cast<int>(parks.size())) return false;
  return parks[static_cast<std::size_t>(park)].ParkName.rfind("Sun Life", 0) == 0;
}

// The duplicate test's key: names, age, combined at-bats and real outs.
std::string DuplicateKey(const PlayerRecord& r) {
  // The separators keep neighbouring fields apart: without them, age 2 with 31 at-bats and age 23
  // with 1 at-bat would both read "231".
  std::string key = r.FirstName;
  key += '\x01';
  key += r.LastName;
  key += '\x01';
  key += std::to_string(r.Age);
  key += '\x01';
  key += std::to_string(r.CombinedBattingLine.AtBats);
  key += '\x01';
  key += std::to_string(AgentTotals(r).OutsPitched);
  return key;
}

// The second player file read in runs of records, each decoded and its two fields
// kept; records past the end of the file read as zeros.
void ReadExtraFields(const std::filesystem::path& file, int count, std::vector<DraftExtraFields>& out) {
  // The table gets its full size before the file is looked for, so later passes can index it by
  // record number even when there is no file.
  out.assign(static_cast<std::size_t>(count) + 1, DraftExtraFields{});
  if (!std::filesystem::exists(file)) return;
  constexpr int kRun = 256;
  Bytes record(kPlayerExtraRecordLength, 0);
  // With 600 players the runs start at 1, 257 and 513, and the last one holds 88 records.
  for (int first = 1; first <= count; first += kRun) {
    const int n = std::min(kRun, count - first + 1);
    const Bytes run = ReadRecords(file, first, n, kPlayerExtraRecordLength);
    for (int k = 0; k < n; ++k) {
      const std::size_t start = static_cast<std::size_t>(k) * kPlayerExtraRecordLength;
      // The buffer is shared by the records, so it is cleared first; a record cut short by the end
      // of the file would otherwise keep bytes of the one before.
      std::fill(record.begin(), record.end(), 0);
      if (start < run.size())
        std::copy_n(run.begin() + static_cast<std::ptrdiff_t>(start), std::min(kPlayerExtraRecordLength, run.size() - start),
                    record.begin());
      const PlayerExtraRecord x = DecodePlayerExtraRecord(record);
      out[static_cast<std::size_t>(first + k)] = {x.PitcherBuntStamp, x.Salary};
    }
  }
}

// An empty journal ends here, so a league that needs no repair sees neither a commit nor a
// message.
void CommitRepairs(Program& p, Journal& j) {
  if (j.Empty()) return;
  RepairSaveOrTell(p, "The player file", [&] { j.Commit(); });
}

// Reading, with the repairs of each record.
void ReadRecords(PoolBuild& b) {
  PlayerFileImage image = ReadPlayerFileImage(b.playerFile);
  b.count = static_cast<int>(image.count);
  b.pool.LeaguePlayerCount = b.count;
  // This must follow the count, which sizes the marks, and come before the loop, which reads them.
  MarkRostered(b);
  ReadExtraFields(b.p.LeagueFile(kPlayerExtraFileName), b.count, b.pool.LeaguePlayerExtraTable);
  b.players.assign(static_cast<std::size_t>(b.count) + 1, PlayerRecord{});
  Journal layout(b.p.folders.ActiveLeagueFolder);
  std::unordered_set<std::string> seen;
  seen.reserve(static_cast<std::size_t>(b.count) * 2);
  int marlins = -1;
  for (int n = 1; n <= b.count; ++n) {
    PlayerRecord& r = b.players[static_cast<std::size_t>(n)];
    r = image.Read(n);
    // A record without the current marker takes its team from the legacy byte. It is encoded
    // before the repairs below, so this write carries the conversion and none of the later
    // changes.
    if (r.LayoutMarker != 251) {
      r.LayoutMarker = 251;
      r.PlayerTeamNumber = r.LegacyTeamByte;
      layout.WriteRecord(b.playerFile, n, kPlayerRecordLength, EncodePlayerRecord(r));
    }
    if (r.PlayerTeamNumber >= 0 && r.PlayerTeamNumber <= 99) r.LegacyTeamByte = static_cast<std::uint8_t>(r.PlayerTeamNumber);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    DraftExtraFields& extra = b.pool.LeaguePlayerExtraTable[static_cast<std::size_t>(n)];
    // A record may name a league team while no league roster holds the player; the roster decides,
    // and he becomes a free agent.
    if (LeagueTeamNumber(r.PlayerTeamNumber) && b.pool.RosteredPlayerMark[static_cast<std::size_t>(n)] == 0)
      r.PlayerTeamNumber = kFreeAgentTeam;
    if (r.StatParkNumber > 1000) r.StatParkNumber = 1;
    if (r.StatYear < 1876 || r.StatYear > 2100) r.StatYear = 2019;
    // The park search runs at most once a load: -1 means not searched yet and 0 means searched
    // without a match, in which case the player keeps his park.
    if (r.StatYear == 2017 && SunLifePark(b.p, r.StatParkNumber)) {
      if (marlins < 0) marlins = MarlinsPark(b.p);
      if (marlins > 0) r.StatParkNumber = static_cast<std::int16_t>(marlins);
    }
    const PitchingTotalsLine& t = AgentTotals(r);
    // The real season's figures become the usage limits. Integer division drops part innings: 200
    // outs give 66.
    r.UsageLimitAtBats = r.CombinedBattingLine.AtBats;
    r.UsageLimitGames = t.GamesPitched;
    r.UsageLimitStarts = t.GamesStarted;
    r.UsageLimitInnings = static_cast<std::int16_t>(t.OutsPitched / 3);
    // A pitcher with sacrifice hits, or with the stamp already there, is left alone. When nothing
    // can be derived, the value read from the file stays.
    if (t.GamesPitched > 0 && extra.PitcherBuntStamp != 123 && r.CombinedBattingLine.SacrificeHits == 0) {
      PlayerExtraRecord x;
      if (DerivePitcherBuntRating(r, x)) extra.PitcherBuntStamp = x.PitcherBuntStamp;
    }
    // A player on a team not in use is released only if no earlier record has the same key, so
    // copies further down the file keep their team. The key is inserted after the test; otherwise
    // every record would find itself.
    std::string key = DuplicateKey(r);
    if (LeagueTeamNumber(r.PlayerTeamNumber) && TeamOf(b.p, r.PlayerTeamNumber).TeamInUse == 0 && !seen.contains(key))
      r.PlayerTeamNumber = kFreeAgentTeam;
    seen.insert(std::move(key));
  }
  CommitRepairs(b.p, layout);
}

// The name-keyed corrections, the 2010 home parks and the statistics-based
// ratings.
void CorrectRecords(PoolBuild& b) {
  const std::filesystem::path table = b.p.ProgramFile(kDraftCorrectionsFileName);
  std::vector<DraftCorrection> corrections;
  if (std::filesystem::exists(table)) {
    const Bytes bytes = ReadWholeFile(table);
    corrections = ReadDraftCorrections(std::string(bytes.begin(), bytes.end()));
  }
  const TeamRecord& first = TeamOf(b.p, 1);
  for (int n = 1; n <= b.count; ++n) {
    PlayerRecord& r = b.players[static_cast<std::size_t>(n)];
    const std::string name = Trim(r.FirstName) + " " + Trim(r.LastName);
    for (const DraftCorrection& c : corrections) {
      if (c.FullName != name || c.Season != r.StatYear) continue;
      // A row with a city applies only when team 1 matches both city and season; without one, it
      // applies in any league.
      if (!c.TeamOneCity.empty() && (Trim(first.TeamCity) != c.TeamOneCity || first.TeamSeasonYear != c.TeamOneYear))
        continue;
      switch (c.Kind) {
        case DraftCorrectionKind::DeleteFreeAgent:
          // Team 0 is neither a league team nor the free-agent team, so the player is not valued
          // or merged into a combined record. His record still counts as a part for others of the
          // same name.
          if (r.PlayerTeamNumber == kFreeAgentTeam) r.PlayerTeamNumber = 0;
          break;
        case DraftCorrectionKind::ClearPitcherRange:
          r.FieldingRange[0] = 0;
          r.CatcherArm = std::max<std::uint8_t>(r.CatcherArm, 1);
          break;
        case DraftCorrectionKind::CatcherArmOne:
          r.CatcherArm = 1;
          break;
      }
    }
    // The park and the ratings come after the corrections, so they start from the corrected
    // record.
    ApplyHomePark2010(b.p, r);
    b.p.working->RosterIndex = n;
    RateDatabasePlayerFromStats(b.p, n);
  }
}

// Returns the weighted mean, rounded half up and held to 0..limit. Ratings 7 over 100 games and 4
// over 60 give 940 / 160 = 5.875, so 6. With no weights the divisor becomes 1 and the result is 0.
std::uint8_t WeightedRating(const std::vector<int>& collected, const PlayerList& players, int (*weight)(const PlayerRecord&),
                            std::uint8_t (*rating)(const PlayerRecord&), int limit) {
  double sum = 0, weights = 0;
  for (int k : collected) {
    const PlayerRecord& c = players[static_cast<std::size_t>(k)];
    sum += weight(c) * static_cast<double>(rating(c));
    weights += weight(c);
  }
  if (weights == 0) weights = 1;
  return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::floor(0.5 + sum / weights)), 0, limit));
}

int BattingGames(const PlayerRecord& r) { return AgentExtras(r).GamesPlayed; }

// The combined record takes the park and league of his fullest part and
// ratings weighted by the games of each part.
void CombineSeasonParts(PlayerRecord& agent, const std::vector<int>& collected, PlayerList& players) {
  // The comparison is strict, so of two parts with equal games the one earlier in the file wins.
  // The list must not be empty.
  int best = collected.front();
  auto games = [&](int k) {
    const PlayerRecord& c = players[static_cast<std::size_t>(k)];
    return AgentExtras(c).GamesPlayed + AgentTotals(c).GamesPitched;
  };
  for (int k : collected) {
    if (games(k) > games(best)) best = k;
  }
  agent.StatParkNumber = players[static_cast<std::size_t>(best)].StatParkNumber;
  agent.StatLeague = players[static_cast<std::size_t>(best)].StatLeague;
  for (int pos = 1; pos <= 9; ++pos) {
    double sum = 0, weights = 0;
    for (int k : collected) {
      PlayerRecord& c = players[static_cast<std::size_t>(k)];
      const int g = RealGamesAt(c, pos);
      // This changes the part's own record in the table, not a copy, which is why the player list
      // is passed as non-const.
      if (g == 0) c.FieldingRange[static_cast<std::size_t>(pos - 1)] = 0;
      sum += g * static_cast<double>(c.FieldingRange[static_cast<std::size_t>(pos - 1)]);
      weights += g;
    }
    // A position played in none of the parts leaves the agent's own range as it was.
    if (weights > 0)
      agent.FieldingRange[static_cast<std::size_t>(pos - 1)] =
          static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::floor(0.5 + sum / weights)), 0, 10));
  }
  // Part seasons without a batting game give no weights to average: the ratings stay his.
  bool anyGames = false;
  for (int k : collected) anyGames = anyGames || BattingGames(players[static_cast<std::size_t>(k)]) > 0;
  if (!anyGames) return;
  using Get = std::uint8_t (*)(const PlayerRecord&);
  auto avg = [&](Get get, int limit) { return WeightedRating(collected, players, &BattingGames, get, limit); };
  agent.BaseRunningRating = avg([](const PlayerRecord& c) { return c.BaseRunningRating; }, 10);
  agent.HitAndRunRating = avg([](const PlayerRecord& c) { return c.HitAndRunRating; }, 10);
  agent.OutfieldArm = avg([](const PlayerRecord& c) { return c.OutfieldArm; }, 10);
  agent.CatcherArm = avg([](const PlayerRecord& c) { return c.CatcherArm; }, 10);
  // The bunt rating counts from 100: its level, not the stored number, is held to 10.
  agent.BuntSacRating = avg([](const PlayerRecord& c) { return c.BuntSacRating; }, 110);
  agent.PowerRating[0] = avg([](const PlayerRecord& c) { return c.PowerRating[0]; }, 10);
  agent.PowerRating[1] = avg([](const PlayerRecord& c) { return c.PowerRating[1]; }, 10);
  agent.DoublePlayPivot = avg([](const PlayerRecord& c) { return c.DoublePlayPivot; }, 10);
  agent.PassedBallRate = avg([](const PlayerRecord& c) { return c.PassedBallRate; }, 10);
}

// Free agents whose statistics combine several teams.
void CombineFreeAgents(PoolBuild& b) {
  // Names are indexed once up front, so finding a player's other records does not need another
  // scan of the table.
  std::unordered_map<std::string, std::vector<int>> byName;
  byName.reserve(static_cast<std::size_t>(b.count) * 2);
  for (int n = 1; n <= b.count; ++n) {
    const PlayerRecord& r = b.players[static_cast<std::size_t>(n)];
    byName[Trim(r.FirstName) + Trim(r.LastName)].push_back(n);
  }
  Journal combined(b.p.folders.ActiveLeagueFolder);
  for (int n = 1; n <= b.count; ++n) {
    PlayerRecord& r = b.players[static_cast<std::size_t>(n)];
    // Among free agents, a park number below 2 marks a record to be treated as a combined season.
    if (r.PlayerTeamNumber != kFreeAgentTeam || r.StatParkNumber >= 2) continue;
    // The whole year is opened before the parts are counted, so it also holds for an agent with
    // too few parts to merge; for him the change stays in memory.
    r.AvailableFromMonth = 1;
    r.AvailableFromDay = 1;
    r.AvailableToMonth = 12;
    r.AvailableToDay = 31;
    std::vector<int> collected;
    for (int k : byName[Trim(r.FirstName) + Trim(r.LastName)]) {
      if (k != n) collected.push_back(k);
    }
    // One other record of the same name is not enough to merge; it takes two.
    if (collected.size() < 2) continue;
    CombineSeasonParts(r, collected, b.players);
    combined.WriteRecord(b.playerFile, n, kPlayerRecordLength, EncodePlayerRecord(r));
  }
  CommitRepairs(b.p, combined);
}

int ClutchRating(double r) {
  if (r > 1.25) return 10;
  if (r >= 1.2 && r <= 1.25) return 9;
  if (r >= 1.15 && r <= 1.2) return 8;
  if (r >= 1.1 && r <= 1.15) return 7;
  if (r >= 1.05 && r <= 1.1) return 6;
  if (r >= 0.95 && r <= 1.05) return 5;
  if (r >= 0.9 && r <= 0.95) return 4;
  if (r >= 0.85 && r <= 0.9) return 3;
  if (r >= 0.8 && r < 0.85) return 2;
  if (r >= 0.01 && r <= 0.8) return 1;
  return 0;
}

// The clutch pitching rating: the runs his hits and walks allowed predict, against
// his earned runs.
void RateClutchPitching(PlayerRecord& r, int statSet) {
  // Stat sets count from 1, the totals array from 0.
  const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(statSet - 1)];
  double era = t.OutsPitched < 1 ? 0 : t.EarnedRuns * 9.0 / (t.OutsPitched / 3.0);
  era = std::round(era * 100) / 100;
  const StatLine s = CombinedLine(r.SplitPitchingLines, statSet);
  const double pa = s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies;
  const double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  const double rc = (s.BaseHits + s.BasesOnBalls + s.HitByPitch) *
                    (tb + 0.26 * (s.BasesOnBalls + s.HitByPitch) + 0.52 * (s.SacrificeHits + s.SacrificeFlies)) /
                    std::max(1.0, pa);
  // Predicted runs are spread over games of 26 outs, with at least one game so that a short line
  // cannot divide by zero.
  const double q = rc / std::max(1.0, (s.AtBats - s.BaseHits) / 26.0) / 1.2;
  // A higher rating means fewer earned runs than predicted. With q 4.84 and an average of 4.00 the
  // ratio is about 1.126, which rates 7. An average of 0 cannot be divided by and rates 0.
  r.ClutchPitchingRating = era == 0 ? 0 : static_cast<std::uint8_t>(ClutchRating(q / 1.075 / era));
}

// Times on base, less outs on the bases, are multiplied by weighted advancement and divided by
// plate appearances. Age scales the result by 128 / (age + 100): 28 leaves it unchanged, 38 gives
// about 0.93. An age of 0 means no scaling.
double BattingValue(const PlayerRecord& r) {
  const StatLine s = AgentBatting(r);
  const BattingExtraLine& e = AgentExtras(r);
  const double tb = s.BaseHits + s.Doubles + 2.0 * s.Triples + 3.0 * s.HomeRuns;
  double v = (s.BaseHits + s.BasesOnBalls + s.HitByPitch - e.CaughtStealing - e.GroundedIntoDoublePlays) *
             (tb + 0.26 * (s.BasesOnBalls + s.HitByPitch) + 0.52 * (s.SacrificeHits + s.SacrificeFlies + e.StolenBases)) /
             std::max(1, s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeHits + s.SacrificeFlies);
  if (r.Age != 0) v = v * 128 / (r.Age + 100);
  return v;
}

// The draw is made before the pitching test and even when that test overrides it. Swapping the two
// would change how many random numbers are used and so shift later draws.
int DrawnPrimaryPosition(Program& p, const PlayerRecord& r) {
  int pos = PrimaryPosition(r);
  if (pos == 0) pos = RandomInt(p, 3) + 6;
  if (AgentTotals(r).GamesPitched > 5) pos = 1;
  return pos;
}

// Range 6 is neutral in all three formulas, for example (10 + 6) / 16 = 1, while range 10 at
// shortstop gives 18 / 14, about 1.29. Positions other than the primary get a flat 18 / 21 of the
// batting value, with no bonus for games. For a pitcher that covers all eight.
void PositionValues(DraftPoolState& pool, int n, const PlayerRecord& r, int primary, double v) {
  auto& values = pool.DraftPositionValue[static_cast<std::size_t>(n)];
  const int games = AgentExtras(r).GamesPlayed;
  for (int pos = 2; pos <= 9; ++pos) {
    if (pos != primary) {
      values[static_cast<std::size_t>(pos)] = v * 18 / 21;
      continue;
    }
    const double range = r.FieldingRange[static_cast<std::size_t>(pos - 1)];
    double value = 0;
    if (pos == 2 || pos == 4 || pos == 8) value = v * (10 + range) / 16;
    else if (pos == 6) value = v * (8 + range) / 14;
    else value = v * (12 + range) / 18;
    if (games >= 151) value *= 1.3;
    else if (games >= 131) value *= 1.2;
    else if (games >= 101) value *= 1.1;
    if (pos == 2) value *= 1.2;
    values[static_cast<std::size_t>(pos)] = value;
  }
}

void PitcherValue(Program& p, DraftPoolState& pool, int n, const PlayerRecord& r, int statSet) {
  const PitchingTotalsLine& t = AgentTotals(r);
  const double ip = t.OutsPitched / 3.0;
  double e = t.OutsPitched < 16 ? 0 : t.EarnedRuns * 9.0 / ip;
  if (ip > 30) {
    const StatLine s = CombinedLine(r.SplitPitchingLines, statSet);
    e = e - ((s.BasesOnBalls + s.BaseHits) * 9.0 / ip) / 30 + 1;
    e = e + (s.Strikeouts * 9.0 / ip) / 10 + 1;
  }
  // The floor keeps the division below defined and limits the value to about 1.78 an inning before
  // age.
  e = std::max(e, 1.01);
  double value = std::max(0.0, 1.8 / e * ip);
  if (r.Age != 0) value = value * 128 / (r.Age + 100);
  const auto at = static_cast<std::size_t>(n);
  // A starter needs more starts than relief games: 10 starts in 20 games still make a reliever.
  // The other value is set to 0, so a pitcher is never rated for both roles.
  if (t.GamesStarted > t.GamesPitched - t.GamesStarted) {
    pool.DraftStarterValue[at] = value;
    pool.DraftRelieverValue[at] = 0;
    return;
  }
  pool.DraftStarterValue[at] = 0;
  value *= 0.8;
  // The thresholds are drawn anew for each reliever, so borderline pitchers can differ between
  // loads. Both bonuses can apply, for 0.8 * 1.5 * 1.5 = 1.8 in all.
  if (t.Saves > RandomInt(p, 10) + 20) value *= 1.5;
  if (t.GamesPitched > RandomInt(p, 20) + 55) value *= 1.5;
  pool.DraftRelieverValue[at] = value;
}

// The splits are tested one by one because a sum could hide a bad one: -5 and 30 add up to 25.
bool ImpossibleSplits(const PlayerRecord& r) {
  for (int split = 1; split <= 2; ++split) {
    if (BlockLine(r.SplitBattingLines, split, kRealKind).AtBats < 0) return true;
    if (BlockLine(r.SplitPitchingLines, split, kRealKind).AtBats < 0) return true;
  }
  return false;
}

// The values the computer general managers choose by.
void ValueFreeAgents(PoolBuild& b) {
  // The tables are rebuilt on each load, so a player skipped below keeps zeros and not values from
  // an earlier pool.
  const auto size = static_cast<std::size_t>(b.count) + 1;
  b.pool.DraftPrimaryPosition.assign(size, 0);
  b.pool.DraftPositionValue.assign(size, {});
  b.pool.DraftStarterValue.assign(size, 0);
  b.pool.DraftRelieverValue.assign(size, 0);
  const auto& options = b.p.rules->LeagueRules.LeagueRuleOptions;
  const int statSet = options[rule_option::kHideRealStats] == 1 ? 2 : 1;
  for (int n = 1; n <= b.count; ++n) {
    PlayerRecord& r = b.players[static_cast<std::size_t>(n)];
    // The league number is repaired before the skip, so it holds for players who are not free
    // agents too.
    if (r.StatLeague > 20 || r.StatLeague < 1) r.StatLeague = 1;
    if (r.PlayerTeamNumber != kFreeAgentTeam || r.StatYear >= 2051 || ImpossibleSplits(r)) continue;
    RateClutchPitching(r, statSet);
    const double v = BattingValue(r);
    const int primary = DrawnPrimaryPosition(b.p, r);
    b.pool.DraftPrimaryPosition[static_cast<std::size_t>(n)] = primary;
    PositionValues(b.pool, n, r, primary, v);
    if (primary == 1) PitcherValue(b.p, b.pool, n, r, statSet);
  }
}

}  // namespace

void LoadAgents(Program& p) {
  PoolBuild b{p, p.working->DraftPool, p.working->LeaguePlayerTable, p.LeagueFile(kPlayerFileName)};
  p.Prompt().SetBusy(true);
  ReadRecords(b);
  // The count is known only after reading. A league of exactly the limit is still corrected; a
  // larger one also goes without the home parks and the ratings from statistics.
  if (b.count <= kPoolCorrectionLimit) {
    CorrectRecords(b);
    CombineFreeAgents(b);
  }
  b.pool.FreeAgentsLoaded = "Y";
  ValueFreeAgents(b);
  p.Prompt().SetBusy(false);
}

}  // namespace bb
