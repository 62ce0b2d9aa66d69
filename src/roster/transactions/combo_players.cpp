#include "roster/transactions/combo_players.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bytes.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Adds without wrapping: a stint's counts are bytes and 16-bit numbers, and two
// stints of a busy season must not roll over to a small figure.
template <class T>
void AddInto(T& into, T more) {
  const long long sum = static_cast<long long>(into) + static_cast<long long>(more);
  into = static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

void AddLine(StatLine& a, const StatLine& b) {
  AddInto(a.AtBats, b.AtBats);
  AddInto(a.HomeRuns, b.HomeRuns);
  AddInto(a.Triples, b.Triples);
  AddInto(a.Doubles, b.Doubles);
  AddInto(a.BaseHits, b.BaseHits);
  AddInto(a.BasesOnBalls, b.BasesOnBalls);
  AddInto(a.Strikeouts, b.Strikeouts);
  AddInto(a.RunsBattedIn, b.RunsBattedIn);
  AddInto(a.IntentionalWalks, b.IntentionalWalks);
  AddInto(a.HitByPitch, b.HitByPitch);
  AddInto(a.SacrificeHits, b.SacrificeHits);
  AddInto(a.SacrificeFlies, b.SacrificeFlies);
}

void AddExtras(BattingExtraLine& a, const BattingExtraLine& b) {
  AddInto(a.GamesPlayed, b.GamesPlayed);
  AddInto(a.BatterRuns, b.BatterRuns);
  AddInto(a.StolenBases, b.StolenBases);
  AddInto(a.CaughtStealing, b.CaughtStealing);
  AddInto(a.GrandSlams, b.GrandSlams);
  AddInto(a.GroundedIntoDoublePlays, b.GroundedIntoDoublePlays);
  AddInto(a.SeasonSacrificeHits, b.SeasonSacrificeHits);
  AddInto(a.SeasonSacrificeFlies, b.SeasonSacrificeFlies);
  a.LongestHitStreak = std::max(a.LongestHitStreak, b.LongestHitStreak);
}

void AddPitching(PitchingTotalsLine& a, const PitchingTotalsLine& b) {
  AddInto(a.GamesPitched, b.GamesPitched);
  AddInto(a.GamesStarted, b.GamesStarted);
  AddInto(a.GamesFinished, b.GamesFinished);
  AddInto(a.CompleteGames, b.CompleteGames);
  AddInto(a.Saves, b.Saves);
  AddInto(a.SaveOpportunities, b.SaveOpportunities);
  AddInto(a.Holds, b.Holds);
  AddInto(a.Wins, b.Wins);
  AddInto(a.Losses, b.Losses);
  AddInto(a.EarnedRuns, b.EarnedRuns);
  AddInto(a.PitcherRunsAllowed, b.PitcherRunsAllowed);
  AddInto(a.Shutouts, b.Shutouts);
  AddInto(a.WildPitches, b.WildPitches);
  AddInto(a.Balks, b.Balks);
  AddInto(a.BattersFaced, b.BattersFaced);
  AddInto(a.OutsPitched, b.OutsPitched);
  AddInto(a.PitcherGidpInduced, b.PitcherGidpInduced);
  AddInto(a.Pickoffs, b.Pickoffs);
}

void AddFielding(FieldingLine& a, const FieldingLine& b) {
  AddInto(a.GamesAtPosition, b.GamesAtPosition);
  AddInto(a.Putouts, b.Putouts);
  AddInto(a.Assists, b.Assists);
  AddInto(a.FieldingErrors, b.FieldingErrors);
  AddInto(a.DoublePlaysTurned, b.DoublePlaysTurned);
  AddInto(a.TriplePlaysTurned, b.TriplePlaysTurned);
  AddInto(a.GreatPlays, b.GreatPlays);
  AddInto(a.GamesStartedAtPosition, b.GamesStartedAtPosition);
}

constexpr int kReplay = kReplayKind - 1;

// The first stint with the second stint's replay season added.
PlayerRecord CombinedReplay(const PlayerRecord& a, const PlayerRecord& b) {
  PlayerRecord c = a;
  for (int split : {kReplay, kReplay + 3}) {
    AddLine(c.SplitBattingLines[split], b.SplitBattingLines[split]);
    AddLine(c.SplitPitchingLines[split], b.SplitPitchingLines[split]);
  }
  AddLine(c.HomeBattingLine, b.HomeBattingLine);
  AddLine(c.PinchBattingLine, b.PinchBattingLine);
  AddLine(c.HomePitchingLine, b.HomePitchingLine);
  AddExtras(c.BattingExtrasByKind[kReplay], b.BattingExtrasByKind[kReplay]);
  AddPitching(c.PitchingTotals[kReplay], b.PitchingTotals[kReplay]);
  for (int position = 1; position <= 9; ++position)
    AddFielding(c.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))],
                b.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))]);
  AddInto(c.QualityStarts[1], b.QualityStarts[1]);
  AddInto(c.PitcherStolenBasesAllowed[kReplay], b.PitcherStolenBasesAllowed[kReplay]);
  AddInto(c.PitcherCaughtStealing[kReplay], b.PitcherCaughtStealing[kReplay]);
  AddInto(c.CatcherStolenBasesAllowed[kReplay], b.CatcherStolenBasesAllowed[kReplay]);
  AddInto(c.CatcherCaughtStealing[kReplay], b.CatcherCaughtStealing[kReplay]);
  AddInto(c.PassedBalls[kReplay], b.PassedBalls[kReplay]);
  AddInto(c.RispAtBats, b.RispAtBats);
  AddInto(c.RispHits, b.RispHits);
  AddInto(c.LoadedAtBats, b.LoadedAtBats);
  AddInto(c.LoadedHits, b.LoadedHits);
  return c;
}

PlayerExtraRecord CombinedExtra(const PlayerExtraRecord& a, const PlayerExtraRecord& b) {
  PlayerExtraRecord c = a;
  for (std::size_t n = 0; n < c.MultiHitGames.size(); ++n) AddInto(c.MultiHitGames[n], b.MultiHitGames[n]);
  AddInto(c.NoHitters, b.NoHitters);
  return c;
}

std::string Abbreviation(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  if (team < 1 || team >= static_cast<int>(teams.size())) return std::string();
  return Trim(teams[static_cast<std::size_t>(team)].TeamAbbreviation);
}

int ComboTeamNumber(int first, int second) {
  const int a = LeagueOfTeamNumber(first), b = LeagueOfTeamNumber(second);
  if (a != b) return kComboBothLeaguesTeam;
  return a == 1 ? kComboLeague1Team : kComboLeague2Team;
}

}  // namespace

ComboPlayerScan ScanComboPlayers(Program& p) {
  auto& table = p.working->LeaguePlayerTable;
  auto& extras = p.working->LeaguePlayerExtraTable;
  const std::int64_t fileRecords =
      std::min<std::int64_t>(p.working->LeaguePlayerCount, static_cast<std::int64_t>(table.size()) - 1);
  ComboPlayerScan scan;
  scan.ComboTeamsText.assign(table.size(), std::string());
  scan.ComboPartFlags.assign(table.size(), 0);

  // The stints of each player, in record order.
  using Key = std::tuple<std::string, std::string, int, int>;
  std::map<Key, std::vector<std::size_t>> stints;
  for (std::int64_t n = 1; n <= fileRecords; ++n) {
    const PlayerRecord& r = table[static_cast<std::size_t>(n)];
    if (!IsLeagueTeam(r.PlayerTeamNumber)) continue;
    stints[Key{Trim(r.LastName), Trim(r.FirstName), r.Age, r.StatYear}].push_back(static_cast<std::size_t>(n));
  }

  // Appended in record order of the first stint, so the numbering is the same each time.
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (const auto& [key, list] : stints) {
    if (list.size() != 2) continue;
    const PlayerRecord& a = table[list[0]];
    const PlayerRecord& b = table[list[1]];
    if (a.PlayerTeamNumber == b.PlayerTeamNumber) continue;
    const auto& ea = a.BattingExtrasByKind[kReplay];
    const auto& eb = b.BattingExtrasByKind[kReplay];
    if (ea.GamesPlayed + eb.GamesPlayed > kComboGamesCap) continue;
    if (ea.BatterRuns + eb.BatterRuns > kComboRunsCap) continue;
    pairs.emplace_back(list[0], list[1]);
  }
  std::sort(pairs.begin(), pairs.end());

  const bool keepExtras = extras.size() == table.size();
  for (const auto& [first, second] : pairs) {
    const PlayerRecord& a = table[first];
    const PlayerRecord& b = table[second];
    PlayerRecord combined = CombinedReplay(a, b);
    combined.PlayerTeamNumber = static_cast<std::int16_t>(ComboTeamNumber(a.PlayerTeamNumber, b.PlayerTeamNumber));
    const std::string text = Abbreviation(p, a.PlayerTeamNumber) + "-" + Abbreviation(p, b.PlayerTeamNumber);
    if (keepExtras) extras.push_back(CombinedExtra(extras[first], extras[second]));
    table.push_back(std::move(combined));
    scan.ComboTeamsText.push_back(text);
    scan.ComboPartFlags.push_back(0);
    scan.ComboPartFlags[first] = 1;
    scan.ComboPartFlags[second] = 1;
    ++scan.CombinedEntries;
  }
  p.working->LeaguePlayerCount = fileRecords + scan.CombinedEntries;
  p.reports->ComboTeamsText = scan.ComboTeamsText;
  p.reports->ComboPartFlags = scan.ComboPartFlags;
  return scan;
}

}  // namespace bb
