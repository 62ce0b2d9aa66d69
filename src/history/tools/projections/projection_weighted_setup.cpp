/*
 * Turns the active league into a projected season by mixing each rostered player with his own
 * records from three earlier league folders. RunProjectionSetup asks for the folders and hands
 * them to ProjectionSetup, which loads the three player files into PreviousSeason tables and then
 * walks the teams. For every filled roster place ProjectPlayer looks the player up in each table
 * and folds the match into the record, so each season is blended into the result of the one
 * before. Team changes, player changes and the finish are queued in one journal and reach the
 * league together at its commit.
 */
#include "history/tools/projections/projection_weighted_setup.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "history/tools/daily_lineup_tools.h"
#include "history/tools/projection_files.h"
#include "history/tools/projections/projection_finish.h"
#include "history/tools/tool_runtime.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kTool = "Projection Setup";
constexpr std::array<double, 3> kBaseWeights{0.40, 0.25, 0.15};

// The index and the lookup must build their keys through this same function, or no player would be
// found. Both hands are part of the key, so namesakes who bat or throw differently stay apart.
std::string KeyOf(const PlayerRecord& r) {
  std::string key = UpperNameField(r.LastName) + UpperNameField(r.FirstName);
  key += r.Bats;
  key += r.Throws;
  return key;
}

// new = Int(current x (1 - a) + previous x a + 0.5): a weighted mean of two stored
// values, so it always fits the field.
template <class T>
void Blend(T& field, T previous, double a) {
  // Example: 30 now, 20 before and a = 0.4 give 18 + 8 + 0.5 = 26.5, stored as 26.
  field = static_cast<T>(IntFloor(field * (1 - a) + previous * a + 0.5));
}

void BlendLine(StatLine& s, const StatLine& o, double a) {
  Blend(s.AtBats, o.AtBats, a);
  Blend(s.BaseHits, o.BaseHits, a);
  Blend(s.Doubles, o.Doubles, a);
  Blend(s.Triples, o.Triples, a);
  Blend(s.HomeRuns, o.HomeRuns, a);
  Blend(s.BasesOnBalls, o.BasesOnBalls, a);
  Blend(s.Strikeouts, o.Strikeouts, a);
  Blend(s.RunsBattedIn, o.RunsBattedIn, a);
  Blend(s.IntentionalWalks, o.IntentionalWalks, a);
  Blend(s.HitByPitch, o.HitByPitch, a);
  Blend(s.SacrificeHits, o.SacrificeHits, a);
  Blend(s.SacrificeFlies, o.SacrificeFlies, a);
}

}  // namespace

int WeightedProjectionYear(const Program& p) {
  const TeamRecord& first = p.directory->TeamTable[1];
  return first.TeamSeasonYear + (first.TeamInUse == 1 ? 1 : 0);
}

std::array<std::filesystem::path, 3> DefaultPreviousSeasonFolders(const Program& p, int projectionYear) {
  // Trailing slashes go first, since the cut below counts four characters from the end and a slash
  // would take the place of one digit of the year.
  std::string folder = p.folders.ActiveLeagueFolder.string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // Example: a folder ending in "League2024" with projection year 2025 leaves the stem "League"
  // and gives "League2024", "League2023" and "League2022". A path shorter than four characters
  // leaves an empty stem. Nothing here tests that the folders exist; ProjectionSetup does.
  const std::string stem = folder.substr(0, folder.size() >= 4 ? folder.size() - 4 : 0);
  std::array<std::filesystem::path, 3> out;
  for (int i = 0; i < 3; ++i) out[static_cast<std::size_t>(i)] = stem + std::to_string(projectionYear - 1 - i);
  return out;
}

PreviousSeason::PreviousSeason(const std::filesystem::path& playerFile) {
  // Int(length / 1200): a partial last record is not read.
  table_ = ReadPlayerFileTable(playerFile, 0.0);
  // Counting down puts the highest record number first in each key's list, which is what lets
  // Match return the first one whose age fits. Records are numbered from 1.
  for (std::int64_t n = table_.count; n >= 1; --n) {
    const PlayerRecord& r = table_.records[static_cast<std::size_t>(n)];
    // Players without a team stay out of the index and so cannot be matched.
    if (r.PlayerTeamNumber > 0) byKey_[KeyOf(r)].push_back(n);
  }
}

const PlayerRecord* PreviousSeason::Match(const PlayerRecord& r) const {
  const auto it = byKey_.find(KeyOf(r));
  if (it == byKey_.end()) return nullptr;
  for (std::int64_t n : it->second) {
    const PlayerRecord& s = table_.records[static_cast<std::size_t>(n)];
    // A namesake outside the age range is passed over and the next lower record number is tried.
    // For a player of 30, a record aged 24 fits and one aged 23 does not.
    if (std::abs(static_cast<int>(s.Age) - static_cast<int>(r.Age)) <= 6) return &s;
  }
  return nullptr;
}

// The ratio of previous to current playing time scales the base weight, held between 0.3 and 1.7.
// With one season back and 400 at bats now, 600 before give 0.40 x 1.5 = 0.60, while 100 before
// give a ratio of 0.25 and so 0.40 x 0.3 = 0.12. The largest possible weight is 0.40 x 1.7 = 0.68,
// so the current record keeps a share in every blend. A seasonsBack outside 1 to 3 would index
// past the weights.
double SeasonWeight(int seasonsBack, const PlayerRecord& current, const PlayerRecord& previous) {
  double a = kBaseWeights[static_cast<std::size_t>(seasonsBack - 1)];
  const int outs = current.PitchingTotals[0].OutsPitched;
  const int atBats = current.CombinedBattingLine.AtBats;
  // Stays at -1 when the current record has neither at bats nor outs, as there is nothing to
  // divide by.
  double ratio = -1;
  // The larger of the two counts decides whether he is measured as a batter or as a pitcher; a tie
  // above zero goes to outs pitched.
  if (outs < atBats) {
    if (atBats > 0) ratio = static_cast<double>(previous.CombinedBattingLine.AtBats) / atBats;
  } else if (outs > 0) {
    ratio = static_cast<double>(previous.PitchingTotals[0].OutsPitched) / outs;
  }
  // Must come before the lower limit, which would otherwise take the -1 for a tiny ratio and
  // shrink the weight instead of leaving the base value.
  if (ratio < 0) return a;
  if (ratio <= 0.3) return a * 0.3;
  if (ratio >= 1.7) return a * 1.7;
  return a * ratio;
}

// Changes `r` in place and leaves `o` alone. The two combined lines are blended here, not the
// split lines, and the extras, pitching totals and passed balls are taken from entry 0.
void BlendWithSeason(PlayerRecord& r, const PlayerRecord& o, double a) {
  BlendLine(r.CombinedBattingLine, o.CombinedBattingLine, a);
  BlendLine(r.CombinedPitchingLine, o.CombinedPitchingLine, a);
  BattingExtraLine& e = r.BattingExtrasByKind[0];
  const BattingExtraLine& oe = o.BattingExtrasByKind[0];
  Blend(e.GamesPlayed, oe.GamesPlayed, a);
  Blend(e.BatterRuns, oe.BatterRuns, a);
  Blend(e.StolenBases, oe.StolenBases, a);
  Blend(e.CaughtStealing, oe.CaughtStealing, a);
  Blend(e.GroundedIntoDoublePlays, oe.GroundedIntoDoublePlays, a);
  PitchingTotalsLine& t = r.PitchingTotals[0];
  const PitchingTotalsLine& ot = o.PitchingTotals[0];
  Blend(t.GamesPitched, ot.GamesPitched, a);
  Blend(t.GamesStarted, ot.GamesStarted, a);
  Blend(t.GamesFinished, ot.GamesFinished, a);
  Blend(t.CompleteGames, ot.CompleteGames, a);
  Blend(t.Saves, ot.Saves, a);
  Blend(t.Wins, ot.Wins, a);
  Blend(t.Losses, ot.Losses, a);
  Blend(t.EarnedRuns, ot.EarnedRuns, a);
  Blend(t.PitcherRunsAllowed, ot.PitcherRunsAllowed, a);
  Blend(t.Shutouts, ot.Shutouts, a);
  Blend(t.WildPitches, ot.WildPitches, a);
  Blend(t.Balks, ot.Balks, a);
  Blend(t.BattersFaced, ot.BattersFaced, a);
  Blend(t.OutsPitched, ot.OutsPitched, a);
  // Positions run from 1 to 9. FieldingIndex finds the real line of a position, while
  // FieldingRange has one rating per position counted from 0, hence pos - 1.
  for (int pos = 1; pos <= 9; ++pos) {
    FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    const FieldingLine& of = o.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))];
    Blend(f.GamesAtPosition, of.GamesAtPosition, a);
    Blend(f.Putouts, of.Putouts, a);
    Blend(f.Assists, of.Assists, a);
    Blend(f.FieldingErrors, of.FieldingErrors, a);
    Blend(f.DoublePlaysTurned, of.DoublePlaysTurned, a);
    Blend(f.TriplePlaysTurned, of.TriplePlaysTurned, a);
    Blend(r.FieldingRange[static_cast<std::size_t>(pos - 1)], o.FieldingRange[static_cast<std::size_t>(pos - 1)], a);
  }
  Blend(r.PassedBallRate, o.PassedBallRate, a);
  Blend(r.OutfieldArm, o.OutfieldArm, a);
  Blend(r.CatcherArm, o.CatcherArm, a);
  Blend(r.PassedBalls[0], o.PassedBalls[0], a);
}

void ProjectPlayer(PlayerRecord& r, int statYear, const std::array<const PreviousSeason*, 3>& seasons) {
  r.StatYear = static_cast<std::int16_t>(statYear);
  ResetProjectionMarks(r);
  for (int back = 1; back <= 3; ++back) {
    const PreviousSeason* season = seasons[static_cast<std::size_t>(back - 1)];
    // No table or no match leaves the record as it stands, so the absent season's share stays with
    // what has been blended so far.
    const PlayerRecord* previous = season ? season->Match(r) : nullptr;
    if (!previous) continue;
    // The weight is worked out before the blend changes `r`, but from the second season on it
    // compares against playing time that is already blended. Changing the order of the seasons
    // would therefore change the result.
    BlendWithSeason(r, *previous, SeasonWeight(back, r, *previous));
  }
  // Raised last because Match compares ages with this field; raising it earlier would shift the
  // six-year range by one.
  r.Age = ClampToByte(r.Age + 1);
}

bool ProjectionSetup(Program& p, const std::array<std::filesystem::path, 3>& previous) {
  LoadTeamDirectory(p);
  // All three folders are tested before anything is queued, so a wrong one stops the job with the
  // league untouched.
  for (const auto& folder : previous) {
    if (!FolderExists(folder)) {
      ToolStops(p, kTool, "The season folder " + folder.string() + " does not exist. Nothing was changed.");
      return false;
    }
  }
  ToolHourglass hourglass(p);
  // Each previous season's player file is read once for the whole run.
  std::array<PreviousSeason, 3> seasons;
  for (std::size_t i = 0; i < 3; ++i) seasons[i] = PreviousSeason(InFolder(previous[i], kPlayerFileName));
  // Pointers into the local `seasons` array, which has to outlive the pass below.
  const std::array<const PreviousSeason*, 3> byBack{&seasons[0], &seasons[1], &seasons[2]};
  WorkingSet& w = *p.working;
  Journal j(p.folders.ActiveLeagueFolder);
  // The daily grids are emptied in the same pass: the finish touches no manager record.
  QueueClearDailys(p, j, [&](int team) {
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    // The year moves on before the players are handled, because ProjectPlayer stamps the new year
    // on each of them. The players are read from slot 1 of the working set.
    t.TeamSeasonYear = static_cast<std::int16_t>(t.TeamSeasonYear + 1);
    for (int k = 1; k <= kRosterPlaces; ++k) {
      if (t.RosterPlayerNumbers[static_cast<std::size_t>(k)] <= 0) continue;
      ProjectPlayer(w.PlayerTable[1][static_cast<std::size_t>(k)], t.TeamSeasonYear, byBack);
    }
  });
  // Queued after the blend and in the same journal, so a league with blended players but no finish
  // is not committed.
  QueueFinishProjection(p, j);
  j.Commit();
  return true;
}

void RunProjectionSetup(Program& p) {
  LoadTeamDirectory(p);
  const int year = WeightedProjectionYear(p);
  std::array<std::filesystem::path, 3> folders = DefaultPreviousSeasonFolders(p, year);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    FileChoice choice;
    choice.title = "Season" + SignedText(year - 1 - static_cast<int>(i)) + " to blend into the projection";
    choice.folder = folders[i].string();
    choice.folderOnly = true;
    const std::optional<std::string> picked = p.Prompt().ChooseFile(choice);
    // Cancelling any one of the three choices, or confirming an empty one, ends the tool before
    // the job starts.
    if (!picked || picked->empty()) return;
    folders[i] = *picked;
  }
  if (!ProjectionSetup(p, folders)) return;
  ToolMessage(p,
              "Three Year Weighted Projection Complete!\rBe sure to verify team and player years are correct\r"
              "Next Update WithSpring Training Stuff!");
}

}  // namespace bb
