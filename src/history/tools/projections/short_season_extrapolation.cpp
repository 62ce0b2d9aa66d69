/*
 * Scales a short season up to 162 games. RunExtrapolateShortSeason guards and asks,
 * ExtrapolateShortSeason does the work, and StretchPlayer handles one record. The factors are
 * taken from the teams' records before those are changed, since wins and losses are both the
 * source of the factor and part of what is stretched. Teams, player file and league rules are
 * queued in one journal and committed together.
 */
#include "history/tools/projections/short_season_extrapolation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "history/tools/daily_lineup_tools.h"
#include "history/tools/projection_files.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr double kSeasonGames = 162;
// Off the league teams a player is taken to have played a 60-game season.
constexpr double kOtherFactor = 162.0 / 60.0;

// Int(count x factor + 0.5) stored in the count's own field, stopping at its limit.
template <class T>
void Stretch(T& count, double factor, int& stopped) {
  // Example: a one-byte count of 200 at factor 2.7 comes to 540, is stored as 255 and adds one to
  // `stopped`.
  const long long whole = IntFloor(count * factor + 0.5);
  const long long top = std::numeric_limits<T>::max();
  const long long bottom = std::numeric_limits<T>::min();
  if (whole > top || whole < bottom) ++stopped;
  count = static_cast<T>(std::clamp(whole, bottom, top));
}

// Wins plus losses; ties are not part of it.
int GamesOf(const TeamRecord& t) { return t.RealWins + t.RealLosses; }

}  // namespace

int StretchPlayer(PlayerRecord& r, double factor) {
  int stopped = 0;
  // The order matters: the splits are stretched first, then the combined lines are rebuilt from
  // them, so the totals agree with their rounded parts. Passed balls are stretched by a call of
  // their own.
  ForEachRealCount(r, FieldingCounts::TriplePlays, [&](auto& v) { Stretch(v, factor, stopped); });
  Stretch(r.PassedBalls[0], factor, stopped);
  CombineRealSplits(r);
  ResetProjectionMarks(r);
  return stopped;
}

ShortSeasonResult ExtrapolateShortSeason(Program& p) {
  ShortSeasonResult result;
  ToolHourglass hourglass(p);
  LoadTeamDirectory(p);
  // A reference to the live directory, whose wins and losses the team pass below overwrites.
  // Anything needed from the old records has to be taken before that pass.
  const auto& teams = p.directory->TeamTable;
  // The factors from the records before the teams are stretched; a league team in use
  // without games has none.
  std::map<int, double> factors;
  for (int team = 1; team <= 80; ++team) {
    const TeamRecord& t = teams[static_cast<std::size_t>(team)];
    // A team at 25-35 has 60 games and gets 162 / 60 = 2.7. Teams without games get no entry,
    // which the player loop uses to skip their players.
    if (GamesOf(t) > 0) factors[team] = kSeasonGames / GamesOf(t);
  }
  for (int team : AllTeamNumbers()) {
    const TeamRecord& t = teams[static_cast<std::size_t>(team)];
    if (t.TeamInUse == 1 && GamesOf(t) <= 0)
      result.notes.push_back(Trim(t.TeamCity) + " has no real games: the team and its players are left as they were");
  }

  Journal j(p.folders.ActiveLeagueFolder);
  QueueClearDailys(p, j, [&](int team) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    const int games = GamesOf(t);
    if (games <= 0) return;
    t.RealWins = static_cast<std::int16_t>(IntFloor(t.RealWins * kSeasonGames / games + 0.5));
    // The remainder, not a second rounding: 25-35 gives 68 wins and 94 losses, while rounding both
    // would give 68 and 95, one game too many.
    t.RealLosses = static_cast<std::int16_t>(kSeasonGames - t.RealWins);
  });

  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  // Includes whatever the team pass has queued for this file, as the whole image is written back
  // over it below.
  Bytes image = FileAfterJournal(j, playerFile);
  const auto count = static_cast<std::int64_t>(
      IntFloor(static_cast<double>(image.size()) / static_cast<double>(kPlayerRecordLength) + 0.5));
  // A trailing piece of half a record or more is padded with zeros to a full one; a smaller piece
  // is dropped.
  image.resize(static_cast<std::size_t>(count) * kPlayerRecordLength, 0);
  WorkingSet& w = *p.working;
  w.LeaguePlayerCount = count;
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(count + 1), PlayerRecord{});
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto at = image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * kPlayerRecordLength);
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    r = DecodePlayerRecord(Bytes(at, at + static_cast<std::ptrdiff_t>(kPlayerRecordLength)));
    // Holds for players without a team and for those on teams numbered above 80.
    double factor = kOtherFactor;
    if (r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80) {
      const auto it = factors.find(r.PlayerTeamNumber);
      if (it == factors.end()) continue;  // his team has no games to stretch by
      factor = it->second;
    }
    const int stopped = StretchPlayer(r, factor);
    if (stopped > 0)
      result.notes.push_back(Trim(r.LastName) + "," + Trim(r.FirstName) + ":" + SignedText(stopped) +
                             " counts kept at their field's limit");
    const Bytes b = EncodePlayerRecord(r);
    std::copy(b.begin(), b.end(), at);
  }
  j.WriteAt(playerFile, 0, std::move(image));
  // The rules go into the same journal, so the season length changes together with the counts.
  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.UseDailyLineups = 0;
  rules.UseTransactionDates = 0;
  rules.SeasonLength = 162;
  QueueLeagueRules(p, j);
  j.Commit();
  // Set after the commit, so the caller shows its closing message for finished work alone.
  result.done = true;
  return result;
}

void RunExtrapolateShortSeason(Program& p) {
  LoadTeamDirectory(p);
  const TeamRecord& first = p.directory->TeamTable[1];
  // A stretched team shows 162 games and is turned away here. Running again would leave league
  // players at a factor of 1 but multiply everyone off those teams by 2.7 once more. The test is
  // made here and not in ExtrapolateShortSeason, so a direct caller has to make it himself.
  if (GamesOf(first) >= 151) {
    ToolMessage(p, Trim(first.TeamCity) + " already updated! ");
    return;
  }
  if (!ToolAsks(p, "Create 162 Game Set?")) return;
  const ShortSeasonResult r = ExtrapolateShortSeason(p);
  if (!r.done) return;
  if (!r.notes.empty()) {
    std::vector<std::string> lines{"162 Game Extrapolate: figures not stretched as they stand", ""};
    lines.insert(lines.end(), r.notes.begin(), r.notes.end());
    PresentToolReport(p, lines);
  }
  ToolMessage(p, "162 done!");
}

}  // namespace bb
