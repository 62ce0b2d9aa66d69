#include "roster/transactions/combo_players.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bytes.h"
#include "platform/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

void AddExtras(BattingExtraLine& a, const BattingExtraLine& b) {
  AddSaturating(a.GamesPlayed, b.GamesPlayed);
  AddSaturating(a.BatterRuns, b.BatterRuns);
  AddSaturating(a.StolenBases, b.StolenBases);
  AddSaturating(a.CaughtStealing, b.CaughtStealing);
  AddSaturating(a.GrandSlams, b.GrandSlams);
  AddSaturating(a.GroundedIntoDoublePlays, b.GroundedIntoDoublePlays);
  AddSaturating(a.SeasonSacrificeHits, b.SeasonSacrificeHits);
  AddSaturating(a.SeasonSacrificeFlies, b.SeasonSacrificeFlies);
  a.LongestHitStreak = std::max(a.LongestHitStreak, b.LongestHitStreak);
}

void AddPitching(PitchingTotalsLine& a, const PitchingTotalsLine& b) {
  AddSaturating(a.GamesPitched, b.GamesPitched);
  AddSaturating(a.GamesStarted, b.GamesStarted);
  AddSaturating(a.GamesFinished, b.GamesFinished);
  AddSaturating(a.CompleteGames, b.CompleteGames);
  AddSaturating(a.Saves, b.Saves);
  AddSaturating(a.SaveOpportunities, b.SaveOpportunities);
  AddSaturating(a.Holds, b.Holds);
  AddSaturating(a.Wins, b.Wins);
  AddSaturating(a.Losses, b.Losses);
  AddSaturating(a.EarnedRuns, b.EarnedRuns);
  AddSaturating(a.PitcherRunsAllowed, b.PitcherRunsAllowed);
  AddSaturating(a.Shutouts, b.Shutouts);
  AddSaturating(a.WildPitches, b.WildPitches);
  AddSaturating(a.Balks, b.Balks);
  AddSaturating(a.BattersFaced, b.BattersFaced);
  AddSaturating(a.OutsPitched, b.OutsPitched);
  AddSaturating(a.PitcherGidpInduced, b.PitcherGidpInduced);
  AddSaturating(a.Pickoffs, b.Pickoffs);
}

void AddFielding(FieldingLine& a, const FieldingLine& b) {
  AddSaturating(a.GamesAtPosition, b.GamesAtPosition);
  AddSaturating(a.Putouts, b.Putouts);
  AddSaturating(a.Assists, b.Assists);
  AddSaturating(a.FieldingErrors, b.FieldingErrors);
  AddSaturating(a.DoublePlaysTurned, b.DoublePlaysTurned);
  AddSaturating(a.TriplePlaysTurned, b.TriplePlaysTurned);
  AddSaturating(a.GreatPlays, b.GreatPlays);
  AddSaturating(a.GamesStartedAtPosition, b.GamesStartedAtPosition);
}

constexpr int kReplay = kReplayKind - 1;

// The first stint with the second stint's replay season added.
PlayerRecord CombinedReplay(const PlayerRecord& a, const PlayerRecord& b) {
  PlayerRecord c = a;
  for (int split : {kReplay, kReplay + 3}) {
    AddStatLine(c.SplitBattingLines[split], b.SplitBattingLines[split]);
    AddStatLine(c.SplitPitchingLines[split], b.SplitPitchingLines[split]);
  }
  AddStatLine(c.HomeBattingLine, b.HomeBattingLine);
  AddStatLine(c.PinchBattingLine, b.PinchBattingLine);
  AddStatLine(c.HomePitchingLine, b.HomePitchingLine);
  AddExtras(c.BattingExtrasByKind[kReplay], b.BattingExtrasByKind[kReplay]);
  AddPitching(c.PitchingTotals[kReplay], b.PitchingTotals[kReplay]);
  for (int position = 1; position <= 9; ++position)
    AddFielding(c.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))],
                b.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, position))]);
  AddSaturating(c.QualityStarts[1], b.QualityStarts[1]);
  AddSaturating(c.PitcherStolenBasesAllowed[kReplay], b.PitcherStolenBasesAllowed[kReplay]);
  AddSaturating(c.PitcherCaughtStealing[kReplay], b.PitcherCaughtStealing[kReplay]);
  AddSaturating(c.CatcherStolenBasesAllowed[kReplay], b.CatcherStolenBasesAllowed[kReplay]);
  AddSaturating(c.CatcherCaughtStealing[kReplay], b.CatcherCaughtStealing[kReplay]);
  AddSaturating(c.PassedBalls[kReplay], b.PassedBalls[kReplay]);
  AddSaturating(c.RispAtBats, b.RispAtBats);
  AddSaturating(c.RispHits, b.RispHits);
  AddSaturating(c.LoadedAtBats, b.LoadedAtBats);
  AddSaturating(c.LoadedHits, b.LoadedHits);
  return c;
}

PlayerExtraRecord CombinedExtra(const PlayerExtraRecord& a, const PlayerExtraRecord& b) {
  PlayerExtraRecord c = a;
  for (std::size_t n = 0; n < c.MultiHitGames.size(); ++n) AddSaturating(c.MultiHitGames[n], b.MultiHitGames[n]);
  AddSaturating(c.NoHitters, b.NoHitters);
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
