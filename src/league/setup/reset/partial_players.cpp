/*
 * Works wholly in memory and writes once. DeleteLeaguePartialPlayers decodes every player and team
 * record, then makes two passes over them. The first matches pool players (team 99) by
 * PartialPlayerKey with the records on teams 1..80, takes those off their rosters and gives the
 * pool player a place. The second compares the players left on each team by the stricter TeamKey
 * and drops the one with less Weight. It must come second, since it goes by the team numbers and
 * roster places the first leaves behind.
 */
#include "league/setup/reset/partial_players.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <unordered_map>

#include "league/setup/league_rewrite.h"
#include "league/setup/reset/player_file_pass.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/draft_pool_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {
namespace {

constexpr const char* kProgramBoxTitle = "Varnix! PC Baseball";

// Cuts or fills with blanks to exactly `width`, so the names sit in fixed columns of the key and
// one cannot run into the next: "Al" becomes 15 characters, as does a name of 20.
std::string Padded(const std::string& s, std::size_t width) {
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

std::string AgeText(int age) { return " " + std::to_string(age); }

// The key of the clean-up within a team: as stored, with the age, no trimming.
std::string TeamKey(const PlayerRecord& r) {
  return Padded(r.FirstName, 15) + Padded(r.LastName, 15) + r.Bats + r.Throws + AgeText(r.Age);
}

// A count out of range becomes 0 and is not pulled to the limit: 1500 stays 1500, 1501 gives 0. An
// absurd line therefore cannot win the at-bat comparison.
int Bounded(int v) { return v < 0 || v > 1500 ? 0 : v; }

// Real at-bats against both hands, batting and pitching, each part bounded.
int RealAtBatsTotal(const PlayerRecord& r) {
  return Bounded(BlockLine(r.SplitBattingLines, 1, kRealKind).AtBats) +
         Bounded(BlockLine(r.SplitBattingLines, 2, kRealKind).AtBats) +
         Bounded(BlockLine(r.SplitPitchingLines, 1, kRealKind).AtBats) +
         Bounded(BlockLine(r.SplitPitchingLines, 2, kRealKind).AtBats);
}

// At-bats, walks and batters faced are added so that batters and pitchers weigh on one scale: 400
// at-bats and 50 walks make 450, less than a pitcher's 600 batters faced.
int Weight(const PlayerRecord& r) {
  return r.CombinedBattingLine.AtBats + r.CombinedBattingLine.BasesOnBalls + r.PitchingTotals[kRealKind - 1].BattersFaced;
}

bool OnLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

// "Al", "Bell", B, R, age 27 gives "AL" and "BELL", each filled to 15 characters, then "SR 27".
// The trim touches only the ends; the blanks between the names stay.
std::string PartialPlayerKey(const PlayerRecord& r, bool withAge) {
  std::string key = Padded(r.FirstName, 15) + Padded(r.LastName, 15) + (r.Bats == 'B' ? 'S' : r.Bats) + r.Throws;
  if (withAge) key += AgeText(r.Age);
  // The cast to unsigned char is needed for accented letters: a negative char is undefined input
  // to toupper.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return Trim(key);
}

// The counts in the report go up while the run is still in memory, so they hold only when `ran` is
// true; a No or an exception returns with it false.
PartialPlayerReport DeleteLeaguePartialPlayers(Program& p, bool placeWithTeam) {
  PartialPlayerReport report;
  Prompter& ask = p.Prompt();
  if (ask.Message("Delete all partial player data?", "Delete all partial player data?", PromptButtons::YesNo) !=
      PromptAnswer::Yes)
    return report;
  ask.SetBusy(true);
  WorkingSet& w = *p.working;
  DirectoryState& d = *p.directory;
  try {
    Journal j(p.folders.ActiveLeagueFolder);
    PlayerFilePass pass(p, j);
    const std::int64_t count = pass.Count();
    std::vector<PlayerRecord> players(static_cast<std::size_t>(count + 1));
    // A single age outside 15..100 takes the age out of every key in the league. The choice has to
    // be made before the first key is built, because all keys must be made alike to match.
    bool agesUsable = true;
    for (std::int64_t n = 1; n <= count; ++n) {
      players[static_cast<std::size_t>(n)] = pass.Record(n);
      const int age = players[static_cast<std::size_t>(n)].Age;
      if (age < 15 || age > 100) agesUsable = false;
    }
    std::vector<char> changed(static_cast<std::size_t>(count + 1), 0);
    std::vector<int> atBats(static_cast<std::size_t>(count + 1), 0);
    std::unordered_map<std::string, std::vector<std::int64_t>> byKey;
    for (std::int64_t n = 1; n <= count; ++n) {
      PlayerRecord& r = players[static_cast<std::size_t>(n)];
      // This also lets "B" and "S" compare as equal in the team pass, though TeamKey itself does
      // not convert them.
      if (r.Bats == 'B') r.Bats = 'S';
      atBats[static_cast<std::size_t>(n)] = RealAtBatsTotal(r);
      // Numbers go in ascending, which decides ties below: the lower record number is seen first.
      byKey[PartialPlayerKey(r, agesUsable)].push_back(n);
    }
    // The team records as the commit will leave them.
    const auto teamFile = p.LeagueFile(kTeamFileName);
    const Bytes teamsWas = [&] {
      Bytes b = ReadRecords(teamFile, 1, 240, kTeamRecordLength);
      j.LayQueuedWritesOver(teamFile, 0, b.data(), b.size());
      return b;
    }();
    std::vector<TeamRecord> teams(241);
    for (int t = 1; t <= 240; ++t) teams[static_cast<std::size_t>(t)] = DecodeTeamRecord(RecordOfImage(teamsWas, t, kTeamRecordLength));

    for (std::int64_t h = 1; h <= count; ++h) {
      PlayerRecord& combined = players[static_cast<std::size_t>(h)];
      if (combined.PlayerTeamNumber != 99) continue;
      int best = 0, bestAtBats = 0;
      for (std::int64_t k : byKey[PartialPlayerKey(combined, agesUsable)]) {
        PlayerRecord& partial = players[static_cast<std::size_t>(k)];
        // A partial record already released by an earlier pool player of the same key has team 0
        // by now and is passed over, so it is never counted twice.
        if (k == h || partial.PlayerTeamNumber < 1 || partial.PlayerTeamNumber > 80) continue;
        TeamRecord& team = teams[static_cast<std::size_t>(partial.PlayerTeamNumber)];
        // All 100 places are searched, so a record listed twice leaves nothing behind. Clearing
        // them now also opens a place on a full roster for the combined player.
        for (std::size_t i = 1; i <= 100; ++i)
          if (team.RosterPlayerNumbers[i] == k) team.RosterPlayerNumbers[i] = 0;
        // With 120 at-bats for team 5 and 310 each for teams 12 and 20, met in that order, team 12
        // wins: a tie does not replace the leader. Partials without at-bats leave `best` at 0, and
        // the combined player stays unplaced.
        if (atBats[static_cast<std::size_t>(k)] > bestAtBats) {
          bestAtBats = atBats[static_cast<std::size_t>(k)];
          best = partial.PlayerTeamNumber;
        }
        // Deleting means team number 0; the record keeps its place in the file, so the other
        // record numbers stay valid.
        partial.PlayerTeamNumber = 0;
        changed[static_cast<std::size_t>(k)] = 1;
        ++report.partialRecordsDeleted;
      }
      if (best == 0) continue;
      TeamRecord& team = teams[static_cast<std::size_t>(best)];
      std::size_t free = 0;
      for (std::size_t i = 1; i <= 100 && free == 0; ++i)
        if (team.RosterPlayerNumbers[i] <= 0) free = i;
      if (free == 0) {
        // A full roster keeps its hundred players; the combined one stays in the pool.
        report.skippedFullRoster.push_back(Trim(combined.FirstName) + " " + Trim(combined.LastName) + " (" +
                                           Trim(team.TeamAbbreviation) + ")");
        continue;
      }
      team.RosterPlayerNumbers[free] = static_cast<std::int16_t>(h);
      ++report.combinedPlaced;
      if (!placeWithTeam) continue;
      combined.PlayerTeamNumber = static_cast<std::int16_t>(best);
      // His manager settings are made for that team in the work slot.
      w.TeamSlot = 1;
      w.RosterIndex = 1;
      w.CurrentTeam = best;
      // The settings routine is given a slot and a roster place, not a record, so he is copied in,
      // treated and copied back. The team number must be set before the copy; whatever stood in
      // this place is overwritten.
      w.PlayerTable[1][1] = combined;
      SetDefaultPlayerManagerSettings(p, 1, 1);
      combined = w.PlayerTable[1][1];
      combined.StatParkNumber = team.TeamHomeParkNumber;
      combined.UsageLimitAtBats = combined.CombinedBattingLine.AtBats;
      const PitchingTotalsLine& real = combined.PitchingTotals[kRealKind - 1];
      combined.UsageLimitGames = real.GamesPitched;
      combined.UsageLimitStarts = real.GamesStarted;
      // Outs become whole innings: 200 outs give 66, the two left over are dropped.
      combined.UsageLimitInnings = static_cast<std::int16_t>(real.OutsPitched / 3);
      changed[static_cast<std::size_t>(h)] = 1;
    }

    // Within each team, of two equal players the heavier stays.
    for (int t : AllTeamNumbers()) {
      if (!OnLeagueTeam(t) || d.TeamTable[static_cast<std::size_t>(t)].TeamInUse != 1) continue;
      TeamRecord& team = teams[static_cast<std::size_t>(t)];
      // The range test guards the index into `players`; the team test makes a released or
      // misplaced player count as an empty place.
      auto belongs = [&](std::int16_t n) {
        return n >= 1 && n <= count && players[static_cast<std::size_t>(n)].PlayerTeamNumber == t;
      };
      for (std::size_t i = 1; i <= 100; ++i) {
        if (!belongs(team.RosterPlayerNumbers[i])) continue;
        for (std::size_t k = i + 1; k <= 100; ++k) {
          // One record listed twice is one player, not two equal ones.
          if (!belongs(team.RosterPlayerNumbers[k]) || team.RosterPlayerNumbers[k] == team.RosterPlayerNumbers[i]) continue;
          PlayerRecord& a = players[static_cast<std::size_t>(team.RosterPlayerNumbers[i])];
          PlayerRecord& b = players[static_cast<std::size_t>(team.RosterPlayerNumbers[k])];
          if (TeamKey(a) != TeamKey(b)) continue;
          ++report.duplicatesDropped;
          // At equal weight the earlier roster place stays. With weights 300, 450 and 400, the
          // first falls to the second and the inner loop ends, as place i is now empty; the second
          // then outlasts the third.
          if (Weight(b) > Weight(a)) {
            a.PlayerTeamNumber = 0;
            changed[static_cast<std::size_t>(team.RosterPlayerNumbers[i])] = 1;
            team.RosterPlayerNumbers[i] = 0;
            break;
          }
          b.PlayerTeamNumber = 0;
          changed[static_cast<std::size_t>(team.RosterPlayerNumbers[k])] = 1;
          team.RosterPlayerNumbers[k] = 0;
        }
      }
    }

    for (std::int64_t n = 1; n <= count; ++n)
      if (changed[static_cast<std::size_t>(n)]) pass.Put(n, players[static_cast<std::size_t>(n)]);
    pass.Queue(j);
    // The image as read stays untouched as the baseline from which the changed bytes are found.
    Bytes teamsNow = teamsWas;
    for (int t = 1; t <= 240; ++t)
      PutRecordInImage(teamsNow, t, kTeamRecordLength, EncodeTeamRecord(teams[static_cast<std::size_t>(t)]));
    QueueChangedImage(j, teamFile, teamsWas, teamsNow);
    // Players and teams are queued before the one commit, so rosters and team numbers change
    // together.
    j.Commit();
  } catch (const std::exception& e) {
    ask.SetBusy(false);
    LoadTeamDirectory(p);
    ask.Message(std::string("No partial player was deleted: ") + e.what(), "Delete all partial player data?",
                PromptButtons::Ok, PromptIcon::Critical);
    return report;
  }
  LoadTeamDirectory(p);
  // Pool players may have changed team, so the free-agent list in memory no longer counts as
  // loaded.
  w.DraftPool.FreeAgentsLoaded = "N";
  ask.SetBusy(false);
  std::string done = "Partial Players Deleted!";
  if (!report.skippedFullRoster.empty()) {
    done += "\n\nNot placed (the team's roster is full):";
    for (const std::string& name : report.skippedFullRoster) done += "\n" + name;
  }
  ask.Message(done, kProgramBoxTitle);
  report.ran = true;
  return report;
}

}  // namespace bb
