/*
 * Averages the players of the active league over their matching records in four source seasons and
 * rewrites the league's player file. The source records are pooled oldest first and indexed from
 * the end by name and hands, so a player's latest season is met first; the weights of older
 * seasons are fractions of the weight gathered so far and depend on that order. Sums are kept by
 * position in a walk over the record's fields, and the same walk writes the means back. The writes
 * wait in one journal that is committed last.
 */
#include "history/tools/projections/whatif_projection_builder.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "history/tools/daily_lineup_tools.h"
#include "history/tools/league_passes.h"
#include "history/tools/projection_files.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/csv_items.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

constexpr const char* kTool = "Create What If Season or PROJECTION";

// Source records outside teams 1 to 80 never enter the match index. A league player outside them
// is still averaged, but is not reported when he has no match.
bool OnLeagueTeam(const PlayerRecord& r) { return r.PlayerTeamNumber >= 1 && r.PlayerTeamNumber <= 80; }

// The hands are part of the key, so namesakes who bat or throw differently stay apart, and a
// player whose recorded hands changed between seasons does not match.
std::string KeyOf(const PlayerRecord& r) {
  std::string key = UpperNameField(r.LastName) + UpperNameField(r.FirstName);
  key += r.Bats;
  key += r.Throws;
  return key;
}

// `f` with every rating the builder averages.
template <class Record, class F>
void ForEachRating(Record& r, F&& f) {
  // The order of these calls is the index into Sums::ratings, both when adding and when writing
  // back. A rating added here joins both passes at once.
  for (auto& range : r.FieldingRange) f(range);
  f(r.OutfieldArm), f(r.CatcherArm), f(r.BaseRunningRating), f(r.DoublePlayPivot), f(r.PassedBallRate);
  f(r.Durability), f(r.BuntHitRating), f(r.StealJumpRating), f(r.BuntSacRating), f(r.GroundBallTendency);
  f(r.HitAndRunRating), f(r.BatterType), f(r.PitcherType), f(r.HoldRunnersRating), f(r.CloserRating);
  f(r.ClutchPitchingRating), f(r.StarterRating), f(r.FastballSpeed);
}

// The field's size picks the clamp, so an overlarge mean stops at the limit of a byte or a 16-bit
// field instead of wrapping.
template <class T>
void StoreWhole(T& field, long long v) {
  if constexpr (sizeof(T) == 1)
    field = ClampToByte(v);
  else
    field = ClampToInt16(v);
}

// Weighted totals of one league player. The vectors grow while his first match is added and stay
// empty without one, so readers check the index first.
struct Sums {
  double weight = 0;
  int shortSeasonGames = 0;
  std::vector<double> statistics;
  std::vector<double> ratings;
};

std::string FullNameOf(const PlayerRecord& r) { return Trim(r.FirstName) + " " + Trim(r.LastName); }

}  // namespace

ProjectionSeasonCases ParseProjectionSeasonCases(const std::string& text) {
  ProjectionSeasonCases c;
  std::vector<std::string> seen;
  for (const std::vector<std::string>& items : ToolCaseRows(text)) {
    const std::string& key = items[0];
    auto text2 = [&](std::size_t i) { return i < items.size() ? Trim(items[i]) : std::string(); };
    auto number = [&](std::size_t i) { return LeadingNumber(text2(i)); };
    // The first row of a list key empties the built-in list and later rows of that key append. For
    // the single-valued keys the last row wins.
    const bool fresh = std::find(seen.begin(), seen.end(), key) == seen.end();
    if (fresh) seen.push_back(key);
    if (key == "ShortSeason") {
      c.shortSeasonYear = static_cast<int>(number(1));
      c.shortSeasonGames = static_cast<int>(number(2));
      c.shortSeasonFolderSuffix = text2(3);
    } else if (key == "ReducedProjectionYear") {
      c.reducedProjectionYear = static_cast<int>(number(1));
      c.reducedProjectionFactor = number(2);
    } else if (key == "NameCorrection") {
      if (fresh) c.nameCorrections.clear();
      c.nameCorrections.emplace_back(text2(1), text2(2));
    } else if (key == "ReducedWeight") {
      if (fresh) c.reducedWeightNames.clear();
      c.reducedWeightNames.push_back(text2(1));
    } else if (key == "InningsFill") {
      if (fresh) c.inningsFillNames.clear();
      c.inningsFillNames.push_back(text2(1));
    }
  }
  return c;
}

ProjectionSeasonCases LoadProjectionSeasonCases(const Program& p) {
  const Bytes bytes = ReadWholeFile(p.ProgramFile(kProjectionSeasonCasesFile));
  return ParseProjectionSeasonCases(std::string(bytes.begin(), bytes.end()));
}

std::array<std::filesystem::path, 4> DefaultSourceSeasonFolders(const Program& p, int editionYear,
                                                                const ProjectionSeasonCases& cases) {
  std::array<std::filesystem::path, 4> out;
  for (int i = 0; i < 4; ++i) {
    // Edition 2021 with the built-in cases gives ZT2017, ZT2018, ZT2019 and ZT2020-WHAT-IF, oldest
    // first as the builder expects.
    const int year = editionYear - 4 + i;
    std::string name = "ZT" + std::to_string(year);
    if (year == cases.shortSeasonYear) name += cases.shortSeasonFolderSuffix;
    out[static_cast<std::size_t>(i)] = SeasonsFolder(p) / name;
  }
  return out;
}

bool IsWhatIfLeague(const std::filesystem::path& folder) {
  // Trailing slashes go first, since a picked folder may end with one and would then miss the
  // comparison, which is case-sensitive.
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text.size() >= 7 && text.compare(text.size() - 7, 7, "WHAT-IF") == 0;
}

WhatIfBuildResult BuildWhatIfOrProjection(Program& p, const std::array<std::filesystem::path, 4>& sources,
                                          int editionYear, const ProjectionSeasonCases& cases) {
  WhatIfBuildResult result;
  for (const auto& folder : sources) {
    if (!FolderExists(folder)) {
      ToolStops(p, kTool, "The season folder " + folder.string() + " does not exist. Nothing was changed.");
      return result;
    }
  }
  ToolHourglass hourglass(p);
  const int latest = editionYear - 1;
  const bool whatIf = IsWhatIfLeague(p.folders.ActiveLeagueFolder);

  // The four seasons one after the other, oldest first, their names corrected.
  std::vector<PlayerRecord> source;
  for (const auto& folder : sources) {
    PlayerFileTable t = ReadPlayerFileTable(InFolder(folder, kPlayerFileName));
    for (std::int64_t n = 1; n <= t.count; ++n) source.push_back(std::move(t.records[static_cast<std::size_t>(n)]));
  }
  // Corrections must precede the index below, whose keys are built from the last name.
  for (PlayerRecord& k : source)
    for (const auto& [full, last] : cases.nameCorrections)
      if (FullNameOf(k) == full) k.LastName = last;
  // Each league player's matches, the latest first, as the walk from the table's end
  // would meet them.
  std::unordered_map<std::string, std::vector<std::size_t>> byKey;
  // Counting down puts the latest season's records at the front of each list. The weighting loop
  // relies on this.
  for (std::size_t i = source.size(); i-- > 0;)
    if (OnLeagueTeam(source[i])) byKey[KeyOf(source[i])].push_back(i);

  LoadTeamDirectory(p);
  Journal j(p.folders.ActiveLeagueFolder);
  QueueClearDailys(p, j);
  const std::filesystem::path playerFile = p.LeagueFile(kPlayerFileName);
  // Taken after the daily clear is queued, because the whole image is written back from offset 0
  // below; an earlier copy could undo queued changes to this file.
  Bytes image = FileAfterJournal(j, playerFile);
  WorkingSet& w = *p.working;
  // The count is rounded to the nearest whole record, and the resize below then pads a partial
  // last record with zeros or drops a fragment shorter than half. Slot 0 of the table stays blank,
  // as players are numbered from 1.
  w.LeaguePlayerCount = static_cast<std::int64_t>(
      IntFloor(static_cast<double>(image.size()) / static_cast<double>(kPlayerRecordLength) + 0.5));
  w.LeaguePlayerTable.assign(static_cast<std::size_t>(w.LeaguePlayerCount + 1), PlayerRecord{});
  image.resize(static_cast<std::size_t>(w.LeaguePlayerCount) * kPlayerRecordLength, 0);
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    const auto from = image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * kPlayerRecordLength);
    w.LeaguePlayerTable[static_cast<std::size_t>(n)] =
        DecodePlayerRecord(Bytes(from, from + static_cast<std::ptrdiff_t>(kPlayerRecordLength)));
  }

  // With 60 games this is 120 / 162, about 0.74, the weight of the latest season in a what-if
  // league.
  const double shortWeight = 2.0 * cases.shortSeasonGames / 162.0;
  const double a = whatIf ? 1.25 : 1.0;
  std::vector<std::string> report{"Possible Missing Players or Name Changes!", ""};
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    Sums s;
    auto it = byKey.find(KeyOf(r));
    double f = 0;
    const bool reduced = std::find(cases.reducedWeightNames.begin(), cases.reducedWeightNames.end(), FullNameOf(r)) !=
                         cases.reducedWeightNames.end();
    if (it != byKey.end()) {
      for (std::size_t i : it->second) {
        const PlayerRecord& k = source[i];
        const int games = k.BattingExtrasByKind[0].GamesPlayed + k.PitchingTotals[0].GamesPitched;
        if (whatIf && k.StatYear == cases.shortSeasonYear) s.shortSeasonGames = games;
        if (k.StatYear == latest) {
          // In a what-if league a latest season without games weighs nothing, so the next older
          // match becomes the base with weight 1.
          f = !whatIf ? 1.0 : games > 0 ? shortWeight : 0.0;
          if (whatIf && reduced) {
            f = 0.2;
            s.shortSeasonGames = 0;
          }
        } else if (s.weight == 0) {
          f = 1;
        } else if (k.StatYear >= latest - 3 && k.StatYear <= latest - 1) {
          const int back = latest - k.StatYear;
          // A projection with all four seasons weighs 1, then 0.40, then 1.4 * 0.25 = 0.35, then
          // 1.75 * 0.15 = 0.2625. A what-if league starts at about 0.74; being below 1, that makes
          // the next season weigh a full 1, and the two after it about 0.49 and 0.37.
          f = back == 1 ? s.weight * 0.40 * a : back == 2 ? s.weight * 0.25 * (a + 1) / 2 : s.weight * 0.15 * (a + 1.5) / 2.5;
          if (s.weight < 1) f = 1;
          if (editionYear == cases.reducedProjectionYear) f *= cases.reducedProjectionFactor;
        }
        s.weight += f;
        std::size_t at = 0;
        // Both walks over the counts must use the same end argument, because a sum is found again
        // only by its place in the walk.
        ForEachRealCount(k, FieldingCounts::StartsAtPosition, [&](const auto& v) {
          if (s.statistics.size() <= at) s.statistics.push_back(0);
          s.statistics[at++] += v * f;
        });
        at = 0;
        ForEachRating(k, [&](const auto& v) {
          if (s.ratings.size() <= at) s.ratings.push_back(0);
          s.ratings[at++] += v * f;
        });
      }
    }
    if (it == byKey.end() && OnLeagueTeam(r)) {
      report.push_back(Trim(r.LastName) + "," + Trim(r.FirstName));
      result.unmatched.push_back(report.back());
    }
    // The write-back: a player without a match ends with every listed figure 0.
    const double t = s.weight == 0 ? 0.0001 : s.weight;
    double m = 1;
    if (whatIf && s.shortSeasonGames > 0) {
      const double g2020 = s.shortSeasonGames;
      const auto mean = [&](std::size_t index) { return index < s.statistics.size() ? s.statistics[index] / t : 0.0; };
      // Games played and games pitched are the 25th and the 54th figures of the pass.
      const long long games = IntFloor(mean(24) + 0.55) + IntFloor(mean(53) + 0.45);
      if (games > 0) {
        // Playing time leans 70 percent on the short season's games and 30 percent on the mean. A
        // mean of 120 games against 150 gives (36 + 105) / 120 = 1.175, and since 150 exceeds both
        // 132 and 144, two cuts of 1 percent leave about 1.152.
        m = (0.3 * static_cast<double>(games) + 0.7 * g2020) / static_cast<double>(games);
        // Very few games shrink the figures further: 9 games multiply by 0.9 and 5 games by 0.7.
        if (g2020 < 10) m *= 1 - 0.05 * (11 - g2020);
        if (g2020 > 1.1 * static_cast<double>(games)) m *= 0.99;
        if (g2020 > 1.2 * static_cast<double>(games)) m *= 0.99;
      }
    }
    std::size_t at = 0;
    ForEachRealCount(r, FieldingCounts::StartsAtPosition, [&](auto& v) {
      const double sum = at < s.statistics.size() ? s.statistics[at] : 0.0;
      ++at;
      StoreWhole(v, IntFloor(sum / t * m + 0.5));
    });
    at = 0;
    // Ratings are plain weighted means; the playing-time factor m applies to the counts alone.
    ForEachRating(r, [&](auto& v) {
      const double sum = at < s.ratings.size() ? s.ratings[at] : 0.0;
      ++at;
      StoreWhole(v, IntFloor(sum / t + 0.5));
    });
    // Has to follow the write-back, so that it combines the new counts, and precede the encoding,
    // so that its results reach the image.
    CombineRealSplits(r);
    r.PitcherTypeMarker = 0;
    const Bytes b = EncodePlayerRecord(r);
    std::copy(b.begin(), b.end(), image.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(n - 1) * kPlayerRecordLength));
  }
  PresentToolReport(p, report);

  LeagueRulesRecord& rules = p.rules->LeagueRules;
  rules.UseDailyLineups = 0;
  rules.UseTransactionDates = 0;
  rules.SeasonLength = 162;
  QueueLeagueRules(p, j);
  // The image holds every player record, so this one write replaces the file's contents from the
  // start, and the rules and cleared dailies are committed with it.
  j.WriteAt(playerFile, 0, std::move(image));
  j.Commit();
  result.built = true;
  return result;
}

void RunCreateWhatIfOrProjection(Program& p) {
  if (!ToolAsks(p, "Create WHAT IF or PROJECTION?", PromptIcon::Critical)) return;
  const int edition = LoadToolFolders(p).EditionYear;
  const ProjectionSeasonCases cases = LoadProjectionSeasonCases(p);
  std::array<std::filesystem::path, 4> folders = DefaultSourceSeasonFolders(p, edition, cases);
  for (std::size_t i = 0; i < folders.size(); ++i) {
    FileChoice choice;
    choice.title = "Season" + SignedText(edition - 4 + static_cast<int>(i)) + " to average into the league";
    choice.folder = folders[i].string();
    choice.folderOnly = true;
    const std::optional<std::string> picked = p.Prompt().ChooseFile(choice);
    // Cancelling any of the four choices ends the job before the builder has run, so nothing has
    // changed.
    if (!picked || picked->empty()) return;
    folders[i] = *picked;
  }
  if (!BuildWhatIfOrProjection(p, folders, edition, cases).built) return;
  ToolMessage(p, "Done with WHAT IF!");
}

}  // namespace bb
