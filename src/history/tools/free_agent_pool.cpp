// The free-agent pool builder. Every pass gives the answers of a scan of every
// record against every other in record order; the scans are replaced by hash maps
// of record numbers by person key, so the build costs in proportion to the records.
#include "history/free_agent_creation.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "history/tools/free_agent_ratings.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "store/journal/journal.h"

namespace bb {

namespace {

constexpr int kPoolTeam = 99;
constexpr std::uint8_t kLayoutMarker = 251;
constexpr int kFieldingGamesLimit = 170;
constexpr int kRunsCap = 200;

using Table = std::vector<PlayerRecord>;

// Team 0 and the numbers 81 to 200 are refused, among them the pool's 99; AppendPoolRecords relies
// on this to start from team records alone.
bool OnTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

const StatLine& RealLine(const std::array<StatLine, 6>& lines, int split) {
  return lines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}
StatLine& RealLine(std::array<StatLine, 6>& lines, int split) {
  return lines[static_cast<std::size_t>(StatLineIndex(split, kRealKind))];
}
FieldingLine& RealField(PlayerRecord& r, int position) {
  return r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))];
}

// The person key: first and last name, age, bats and throws, as stored.
std::string PersonKey(const PlayerRecord& r) {
  // The zero bytes keep the two names apart, so "Al" with "Bert" and "AlB" with "ert" give
  // different keys. Nothing is trimmed or folded: records that differ by a trailing space or by
  // case are different persons here.
  std::string k = r.FirstName;
  k += '\0';
  k += r.LastName;
  k += '\0';
  k += static_cast<char>(r.Age);
  k += r.Bats;
  k += r.Throws;
  return k;
}
// First and last name with the age (pass 4's match).
std::string NameAgeKey(const PlayerRecord& r) {
  std::string k = r.FirstName;
  k += '\0';
  k += r.LastName;
  k += '\0';
  k += static_cast<char>(r.Age);
  return k;
}
std::string NameKey(const PlayerRecord& r) { return r.FirstName + '\0' + r.LastName; }
std::string SeasonNameKey(const PlayerRecord& r) { return std::to_string(r.StatYear) + '\0' + NameKey(r); }

int RealGames(const PlayerRecord& r) { return r.PitchingTotals[0].GamesPitched + r.BattingExtrasByKind[0].GamesPlayed; }

// Holds references to the program, its working set, the pass and the result, so these must outlive
// it. Record numbers start at 1 and serve directly as table indexes, which leaves slot 0 outside
// the loops. A change to a record is handed to the pass when Write is called with its number;
// FillAges leaves that call out and so changes memory alone. References from At are lost when
// AppendPoolRecords grows the table.
class PoolBuild {
 public:
  PoolBuild(Program& p, LeaguePlayerPass& pass, FreeAgentPoolResult& result)
      : p_(p), w_(*p.working), pass_(pass), result_(result) {}

  Table& T() { return w_.LeaguePlayerTable; }
  PlayerRecord& At(std::int64_t n) { return T()[static_cast<std::size_t>(n)]; }
  std::int64_t Count() const { return w_.LeaguePlayerCount; }
  void Write(std::int64_t n) { pass_.Write(p_, n); }

  // Pass 1: old layouts upgraded, records whose lines cannot be right set to no team.
  void CleanUp() {
    for (std::int64_t n = 1; n <= Count(); ++n) {
      PlayerRecord& r = At(n);
      // The team is taken from LegacyTeamByte before the tests below, so that `dropped` counts an
      // upgraded record by the team just read.
      if (r.LayoutMarker != kLayoutMarker) {
        r.LayoutMarker = kLayoutMarker;
        r.PlayerTeamNumber = r.LegacyTeamByte;
        Write(n);
      }
      // The combined at bats must equal the two real splits: 500 against 150 and 350 passes, 500
      // against 150 and 340 sets the record to no team.
      const bool battingOff = r.CombinedBattingLine.AtBats !=
                              RealLine(r.SplitBattingLines, 1).AtBats + RealLine(r.SplitBattingLines, 2).AtBats;
      const bool pitchingOff = r.CombinedPitchingLine.AtBats !=
                               RealLine(r.SplitPitchingLines, 1).AtBats + RealLine(r.SplitPitchingLines, 2).AtBats;
      const bool noGames = r.BattingExtrasByKind[0].GamesPlayed == 0 && r.PitchingTotals[0].GamesPitched == 0;
      if (battingOff || pitchingOff || noGames) {
        // A record already at team 0 is written again but not counted, so repeated builds do not
        // raise the figure.
        if (r.PlayerTeamNumber != 0) ++result_.dropped;
        r.LayoutMarker = kLayoutMarker;
        r.LegacyTeamByte = 0;
        r.PlayerTeamNumber = 0;
        Write(n);
      }
    }
  }

  // Of the pool records of one name, only the one with the most real games stays
  // (the later of equals).
  void DeleteDuplicates() {
    std::unordered_map<std::string, std::vector<std::int64_t>> byName;
    // The map has no fixed order, so the names are kept as first met; the groups are then handled
    // in an order that follows the records.
    std::vector<std::string> order;
    for (std::int64_t n = 1; n <= Count(); ++n) {
      if (At(n).PlayerTeamNumber != kPoolTeam) continue;
      auto [it, added] = byName.try_emplace(NameKey(At(n)));
      if (added) order.push_back(it->first);
      it->second.push_back(n);
    }
    for (const std::string& name : order) {
      const std::vector<std::int64_t>& group = byName[name];
      if (group.size() < 2) continue;
      // Starting from the first and accepting equals moves the choice forward: games of 40, 90 and
      // 90 keep the third record.
      std::int64_t best = group.front();
      for (std::int64_t n : group)
        if (RealGames(At(n)) >= RealGames(At(best))) best = n;
      for (std::int64_t n : group) {
        if (n == best) continue;
        PlayerRecord& r = At(n);
        // LegacyTeamByte and LayoutMarker are not touched here. Should CleanUp later take the team
        // from the old byte again, the zero games make it set the record to no team once more.
        r.PlayerTeamNumber = 0;
        r.CombinedBattingLine.AtBats = 0;
        r.CombinedPitchingLine.AtBats = 0;
        r.BattingExtrasByKind[0].GamesPlayed = 0;
        r.PitchingTotals[0].GamesPitched = 0;
        r.PitchingTotals[0].OutsPitched = 0;
        Write(n);
        ++result_.duplicatesRemoved;
      }
    }
  }

  // Pass 2: a record without an age takes the age of the last other record (in record
  // order) of his season and name that is on a team or in the pool, as that record's
  // age stands when he is reached. In memory only.
  void FillAges() {
    std::unordered_map<std::string, std::vector<std::int64_t>> bySeasonName;
    for (std::int64_t i = 1; i <= Count(); ++i)
      if (At(i).PlayerTeamNumber > 0) bySeasonName[SeasonNameKey(At(i))].push_back(i);
    for (std::int64_t n = 1; n <= Count(); ++n) {
      if (At(n).Age != 0) continue;
      auto it = bySeasonName.find(SeasonNameKey(At(n)));
      if (it == bySeasonName.end()) continue;
      const std::vector<std::int64_t>& others = it->second;
      std::int64_t last = others.back();
      // The group is in record order, so its back is the last. When that is the record itself, the
      // one before it is used; a record alone in its group keeps age 0.
      if (last == n) {
        if (others.size() < 2) continue;
        last = others[others.size() - 2];
      }
      // The age is read now, not when the map was built: a lender earlier in the table may itself
      // have been filled by this loop, while a later one still at 0 leaves 0 here.
      At(n).Age = At(last).Age;
    }
  }

  // Pass 3: a person with a team record and a later one gets one pool record, copied
  // from his first team record, unless a pool record numbered above it is his.
  void AppendPoolRecords() {
    const std::int64_t c = Count();
    std::unordered_map<std::string, std::int64_t> lastPool, lastTeam;
    for (std::int64_t n = 1; n <= c; ++n) {
      const int team = At(n).PlayerTeamNumber;
      if (team == kPoolTeam) lastPool[PersonKey(At(n))] = n;
      else if (OnTeam(team)) lastTeam[PersonKey(At(n))] = n;
    }
    for (std::int64_t n = 1; n <= c; ++n) {
      if (!OnTeam(At(n).PlayerTeamNumber)) continue;
      const std::string key = PersonKey(At(n));
      // With team records 10, 40 and 75 in a table of 100 and no pool record, number 10 appends
      // record 101; at 40 and 75 the entry 101 lies above them and both are skipped. A pool record
      // numbered 5 would not stop number 10.
      if (auto pool = lastPool.find(key); pool != lastPool.end() && pool->second > n) continue;
      // lastTeam holds at least n itself, so equality means there is no later team record and
      // nothing to combine from here.
      if (auto later = lastTeam.find(key); later == lastTeam.end() || later->second <= n) continue;
      const std::int64_t added = w_.LeaguePlayerCount + 1;
      w_.LeaguePlayerCount = added;
      PlayerRecord copy = At(n);
      copy.PlayerTeamNumber = kPoolTeam;
      copy.PlayerRecordNumber = static_cast<std::int16_t>(added);
      copy.LayoutMarker = kLayoutMarker;
      // Lands at index `added` only if the table held exactly one entry more than the old count,
      // for slot 0; count and table must grow together.
      T().push_back(std::move(copy));
      Write(added);
      pass_.CopyExtraRecord(n, added);
      lastPool[key] = added;
      ++result_.appended;
    }
  }

  // Pass 4: every pool record with real games is rebuilt from the team records of
  // his name and age.
  void CombineTotals() {
    std::unordered_map<std::string, std::vector<std::int64_t>> teamRecords;
    for (std::int64_t i = 1; i <= Count(); ++i) {
      const int team = At(i).PlayerTeamNumber;
      // Wider than OnTeam: any positive team number other than the pool's counts here, so numbers
      // from 81 to 200 and above 240 also feed the totals.
      if (team > 0 && team != kPoolTeam) teamRecords[NameAgeKey(At(i))].push_back(i);
    }
    static const std::vector<std::int64_t> kNone;
    for (std::int64_t n = 1; n <= Count(); ++n) {
      PlayerRecord& pool = At(n);
      if (pool.PlayerTeamNumber != kPoolTeam) continue;
      if (pool.PitchingTotals[0].GamesPitched == 0 && pool.BattingExtrasByKind[0].GamesPlayed <= 0) continue;
      auto it = teamRecords.find(NameAgeKey(pool));
      const std::vector<std::int64_t>& matches = it == teamRecords.end() ? kNone : it->second;
      // The pool record's own real figures must go first: they may be a copy of one team record or
      // the sums of an earlier build, and adding to them would count games twice.
      ClearRealStatistics(pool);
      PoolRatingSums sums;
      int matched = 0;
      for (std::int64_t i : matches) {
        if (i == n) continue;
        ++matched;
        AddInto(pool, At(i));
        sums.Add(At(i));
      }
      PoolRatingNotes notes;
      // Comes after the adding loop, because the pitcher type, clutch and role ratings read the
      // pool record's new totals and not the sums.
      ApplyPoolRatings(pool, sums, p_.era->EraTable, &notes);
      for (std::string& season : notes.untypedSeasons) NoteOnce(result_.untypedSeasons, std::move(season));
      pool.OriginalTeam = "   ";
      // With one match or none the changed record stays in memory without a Write and is not
      // counted as rebuilt.
      if (matched >= 2) {
        Write(n);
        ++result_.rebuilt;
      }
    }
  }

 private:
  static void ClearRealStatistics(PlayerRecord& r) {
    for (int pos = 1; pos <= 9; ++pos) {
      FieldingLine& f = RealField(r, pos);
      // AddInto does not sum GreatPlays, so clearing it would lose the value.
      const std::uint8_t great = f.GreatPlays;
      f = FieldingLine{};
      f.GreatPlays = great;
      r.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)] = 0;
    }
    for (int split = 1; split <= 2; ++split) {
      RealLine(r.SplitBattingLines, split) = StatLine{};
      RealLine(r.SplitPitchingLines, split) = StatLine{};
    }
    BattingExtraLine& e = r.BattingExtrasByKind[0];
    e.GamesPlayed = 0;
    e.BatterRuns = e.StolenBases = e.CaughtStealing = e.GrandSlams = e.GroundedIntoDoublePlays = 0;
    r.PitchingTotals[0] = PitchingTotalsLine{};
  }

  void NoteOnce(std::vector<std::string>& list, std::string text) {
    for (const std::string& s : list)
      if (s == text) return;
    list.push_back(std::move(text));
  }

  // Adds with the field's own limit; a sum that reaches past it stops there and is noted.
  template <class Field>
  void Add(const PlayerRecord& pool, Field& into, long long add, const char* what, long long cap = -1) {
    // A negative cap means the field's own limit, 255 for one byte and 32767 otherwise. In a
    // one-byte field 250 and 10 stop at 255 and are noted; runs of 150 and 80 stop at kRunsCap,
    // 200, and are not. The sum is formed in long long, so it does not wrap before the test, and a
    // negative result becomes 0.
    const long long limit = cap >= 0 ? cap : sizeof(Field) == 1 ? 255 : 32767;
    long long sum = static_cast<long long>(into) + add;
    if (sum > limit) {
      if (cap < 0) NoteOnce(result_.saturated, Trim(pool.FirstName) + " " + Trim(pool.LastName) + ": " + what);
      sum = limit;
    }
    if (sum < 0) sum = 0;
    into = static_cast<Field>(sum);
  }

  void AddLine(const PlayerRecord& pool, StatLine& into, const StatLine& add, const char* kind) {
    Add(pool, into.AtBats, add.AtBats, kind);
    Add(pool, into.HomeRuns, add.HomeRuns, kind);
    Add(pool, into.Triples, add.Triples, kind);
    Add(pool, into.Doubles, add.Doubles, kind);
    Add(pool, into.BaseHits, add.BaseHits, kind);
    Add(pool, into.BasesOnBalls, add.BasesOnBalls, kind);
    Add(pool, into.Strikeouts, add.Strikeouts, kind);
    Add(pool, into.RunsBattedIn, add.RunsBattedIn, kind);
    Add(pool, into.IntentionalWalks, add.IntentionalWalks, kind);
    Add(pool, into.HitByPitch, add.HitByPitch, kind);
    Add(pool, into.SacrificeHits, add.SacrificeHits, kind);
    Add(pool, into.SacrificeFlies, add.SacrificeFlies, kind);
  }

  static StatLine SumOfRealLines(const std::array<StatLine, 6>& lines) {
    // Works on a copy of the first split and stops at the same field limits as Add, but notes
    // nothing: 200 and 100 in a one-byte field give 255.
    StatLine s = RealLine(lines, 1);
    const StatLine& b = RealLine(lines, 2);
    auto add = [](auto& into, long long v) {
      using F = std::remove_reference_t<decltype(into)>;
      const long long limit = sizeof(F) == 1 ? 255 : 32767;
      into = static_cast<F>(std::min(limit, static_cast<long long>(into) + v));
    };
    add(s.AtBats, b.AtBats);
    add(s.HomeRuns, b.HomeRuns);
    add(s.Triples, b.Triples);
    add(s.Doubles, b.Doubles);
    add(s.BaseHits, b.BaseHits);
    add(s.BasesOnBalls, b.BasesOnBalls);
    add(s.Strikeouts, b.Strikeouts);
    add(s.RunsBattedIn, b.RunsBattedIn);
    add(s.IntentionalWalks, b.IntentionalWalks);
    add(s.HitByPitch, b.HitByPitch);
    add(s.SacrificeHits, b.SacrificeHits);
    add(s.SacrificeFlies, b.SacrificeFlies);
    return s;
  }

  void AddInto(PlayerRecord& pool, const PlayerRecord& i) {
    BattingExtraLine& e = pool.BattingExtrasByKind[0];
    const BattingExtraLine& a = i.BattingExtrasByKind[0];
    Add(pool, e.GamesPlayed, a.GamesPlayed, "games played");
    Add(pool, e.BatterRuns, a.BatterRuns, "runs", kRunsCap);
    Add(pool, e.StolenBases, a.StolenBases, "stolen bases");
    Add(pool, e.CaughtStealing, a.CaughtStealing, "caught stealing");
    Add(pool, e.GrandSlams, a.GrandSlams, "grand slams");
    Add(pool, e.GroundedIntoDoublePlays, a.GroundedIntoDoublePlays, "double plays grounded into");

    PitchingTotalsLine& t = pool.PitchingTotals[0];
    const PitchingTotalsLine& b = i.PitchingTotals[0];
    Add(pool, t.GamesPitched, b.GamesPitched, "games pitched");
    Add(pool, t.GamesStarted, b.GamesStarted, "games started");
    Add(pool, t.GamesFinished, b.GamesFinished, "games finished");
    Add(pool, t.CompleteGames, b.CompleteGames, "complete games");
    Add(pool, t.Saves, b.Saves, "saves");
    Add(pool, t.SaveOpportunities, b.SaveOpportunities, "save opportunities");
    Add(pool, t.Holds, b.Holds, "holds");
    Add(pool, t.PitchingExtraCount, b.PitchingExtraCount, "pitching count");
    Add(pool, t.Wins, b.Wins, "wins");
    Add(pool, t.Losses, b.Losses, "losses");
    Add(pool, t.EarnedRuns, b.EarnedRuns, "earned runs");
    Add(pool, t.PitcherRunsAllowed, b.PitcherRunsAllowed, "runs allowed");
    Add(pool, t.Shutouts, b.Shutouts, "shutouts");
    Add(pool, t.WildPitches, b.WildPitches, "wild pitches");
    Add(pool, t.Balks, b.Balks, "balks");
    Add(pool, t.BattersFaced, b.BattersFaced, "batters faced");
    Add(pool, t.OutsPitched, b.OutsPitched, "outs pitched");
    Add(pool, t.PitcherGidpInduced, b.PitcherGidpInduced, "double plays induced");
    Add(pool, t.Pickoffs, b.Pickoffs, "pickoffs");

    for (int split = 1; split <= 2; ++split) {
      AddLine(pool, RealLine(pool.SplitPitchingLines, split), RealLine(i.SplitPitchingLines, split), "pitching line");
      AddLine(pool, RealLine(pool.SplitBattingLines, split), RealLine(i.SplitBattingLines, split), "batting line");
    }
    // Worked out from the splits just added, so the at bats keep the equality CleanUp tests, short
    // of a sum at its limit.
    pool.CombinedBattingLine = SumOfRealLines(pool.SplitBattingLines);
    pool.CombinedPitchingLine = SumOfRealLines(pool.SplitPitchingLines);

    for (int pos = 1; pos <= 9; ++pos) {
      FieldingLine& f = RealField(pool, pos);
      const FieldingLine& g = i.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
      // Leaves out the whole position for this team record instead of cutting the games, so games,
      // putouts and innings keep describing the same records. 100 and 69 games are added, 100 and
      // 70 are not. Later records can still fit: at 100 games, 80 more are left out and a
      // following 50 make 150. PoolRatingSums counts the games left out all the same.
      if (f.GamesAtPosition + g.GamesAtPosition >= kFieldingGamesLimit) continue;
      Add(pool, f.GamesAtPosition, g.GamesAtPosition, "games at a position");
      Add(pool, f.GamesStartedAtPosition, g.GamesStartedAtPosition, "games started at a position");
      Add(pool, f.Putouts, g.Putouts, "putouts");
      Add(pool, f.Assists, g.Assists, "assists");
      Add(pool, f.FieldingErrors, g.FieldingErrors, "errors");
      Add(pool, f.DoublePlaysTurned, g.DoublePlaysTurned, "double plays");
      Add(pool, f.TriplePlaysTurned, g.TriplePlaysTurned, "triple plays");
      Add(pool, pool.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)],
          i.RealInningsAtPosition[static_cast<std::size_t>(pos - 1)], "innings at a position");
    }
  }

  Program& p_;
  WorkingSet& w_;
  LeaguePlayerPass& pass_;
  FreeAgentPoolResult& result_;
};

}  // namespace

// The order of the steps matters. Clean-up settles the team numbers the other steps read; ages
// come before the new pool records because the person key and the name-and-age key contain the
// age; the totals come last so that a fresh copy of one team record is rebuilt into the player's
// sum. The changes are queued in `j`, and the caller commits.
FreeAgentPoolResult QueueFreeAgentPool(Program& p, Journal& j) {
  FreeAgentPoolResult result;
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p, LeaguePlayerPass::Extras::Paired);
  PoolBuild build(p, pass, result);
  ShowToolProgress(p, "Free agents: clean-up");
  build.CleanUp();
  build.DeleteDuplicates();
  ShowToolProgress(p, "Free agents: ages");
  build.FillAges();
  ShowToolProgress(p, "Free agents: new pool records");
  build.AppendPoolRecords();
  ShowToolProgress(p, "Free agents: combined totals");
  build.CombineTotals();
  pass.Queue(p, j, LeaguePlayerPass::WriteBack::RecordsWritten);
  return result;
}

FreeAgentPoolResult CreateFreeAgents(Program& p) {
  Journal j(p.folders.ActiveLeagueFolder);
  FreeAgentPoolResult result = QueueFreeAgentPool(p, j);
  if (!j.Empty()) j.Commit();
  return result;
}

// Runs the one step without CleanUp, so a record with another layout marker is judged by the
// PlayerTeamNumber it already holds. It commits through the pass and needs no journal of its own.
long long DeleteDuplicatFREEAGENTSCommandRoutine(Program& p) {
  FreeAgentPoolResult result;
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  PoolBuild(p, pass, result).DeleteDuplicates();
  pass.Commit(p, LeaguePlayerPass::WriteBack::RecordsWritten);
  return result.duplicatesRemoved;
}

void RunReCalculateCombinedFreeAgents(Program& p) {
  FreeAgentPoolResult result;
  {
    ToolHourglass hourglass(p);
    result = CreateFreeAgents(p);
  }
  if (!result.saturated.empty() || !result.untypedSeasons.empty()) {
    std::vector<std::string> lines{"Free agents:" + SignedText(result.appended) + " new," +
                                   SignedText(result.rebuilt) + " rebuilt," + SignedText(result.dropped) +
                                   " set to no team," + SignedText(result.duplicatesRemoved) + " duplicates"};
    if (!result.saturated.empty()) {
      lines.push_back("");
      lines.push_back("Totals kept at the limit of their field:");
      for (const std::string& s : result.saturated) lines.push_back("  " + s);
    }
    if (!result.untypedSeasons.empty()) {
      lines.push_back("");
      lines.push_back("No league rates for typing pitchers (pitcher type kept):");
      for (const std::string& s : result.untypedSeasons) lines.push_back("  " + s);
    }
    PresentToolReport(p, lines);
  }
  ToolMessage(p, "DONE!");
}

void RunDeleteDuplicateFreeAgents(Program& p) { DeleteDuplicatFREEAGENTSCommandRoutine(p); }

}  // namespace bb
