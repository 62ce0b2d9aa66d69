/*
 * Turns each retired player's career into one averaged, rated record and files it in up to five
 * collections: the master one, one by debut decade, up to two by career length and possibly one by
 * country. People are read from loaded inputs one at a time, pass through the slice steps, and are
 * appended to staged copies. Nothing is committed until every person is done and each staged
 * collection is finished, so the collections change together. The command at the end asks first,
 * runs the build and reports its counts.
 */
#include "history/tools/career_slices/career_slice_builder.h"

#include <memory>
#include <system_error>

#include "engine/ratings/rating_generation.h"
#include "history/lahman/lahman_tables.h"
#include "history/tools/career_slices/career_slice_steps.h"
#include "history/tools/career_slices/staged_collections.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/history_files/player_catalog.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/working_set.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"

namespace bb {

namespace fs = std::filesystem;

// The order matters: the builder pairs staged collections with these suffixes by index, and
// position 0, "-Master", is also its fallback. The spellings must match those that DebutSuffix,
// CountrySuffix and the builder pass in.
std::vector<std::string> CareerSliceSuffixes() {
  std::vector<std::string> out{"-Master", "-5000PA-2000IP-500GP", "-500PA-200IP-50GP", "-Debut-Pre-1900"};
  for (int decade = 1900; decade <= 2020; decade += 10) out.push_back("-Debut-" + std::to_string(decade) + "s");
  for (std::string_view country : kHistoryCountries) out.push_back("-" + std::string(country));
  return out;
}

// 1987 falls in 1980..1989 and gives "-Debut-1980s". A year that no decade holds, such as 1899 or
// 0, gets the pre-1900 suffix, so a debut suffix is never empty.
std::string DebutSuffix(int year) {
  for (int decade = 1900; decade <= 2020; decade += 10)
    if (year >= decade && year <= decade + 9) return "-Debut-" + std::to_string(decade) + "s";
  return "-Debut-Pre-1900";
}

// Three spellings of the source are turned into the collection names before the lookup. A country
// outside the list gives an empty string, which tells the caller to skip the country collection.
std::string CountrySuffix(const std::string& country) {
  std::string name = country;
  if (name == "CAN") name = "Canada";
  else if (name == "D.R.") name = "Dominican Republic";
  else if (name == "P.R.") name = "Puerto Rico";
  for (std::string_view c : kHistoryCountries)
    if (name == c) return "-" + name;
  return std::string();
}

// One threshold is enough. The 6000 outs are the 2000 innings of the folder name, three outs each.
// Whoever passes here also passes InMiddleCareers, so a long career is filed in both collections.
bool InLongCareers(const CareerSeasons& c) {
  return c.careerAtBatsWalks >= 5000 || c.careerOuts >= 6000 || c.careerGamesPitched >= 500;
}
bool InMiddleCareers(const CareerSeasons& c) {
  return c.careerAtBatsWalks >= 500 || c.careerOuts >= 600 || c.careerGamesPitched >= 50;
}

// Returns false with the reason in `problem`, which may be null, as may `progress`. `run` is reset
// at the start, so its counts belong to this call alone.
bool BuildCareerSlices(Program& p, const ToolFolders& folders, ToolProgress* progress, CareerSliceRun& run,
                       std::string* problem) {
  auto fail = [&](std::string why) {
    if (problem) *problem = std::move(why);
    return false;
  };
  run = CareerSliceRun{};
  const fs::path root = folders[ToolFolder::HistoryRoot];
  const int edition = folders.EditionYear;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return fail("The history root " + root.string() + " is missing.");
  // What an earlier run left half-done is settled first.
  ReplayStagedCollections(root);
  const std::vector<std::string> suffixes = CareerSliceSuffixes();
  for (const std::string& suffix : suffixes) {
    const fs::path folder = root / HistoryCollectionName(edition, suffix);
    // An existing folder needs nothing. For a missing one, the test on suffix[1] catches both
    // career-length suffixes, "-5000PA..." and "-500PA...", leaving only countries to be created.
    if (fs::is_directory(folder, ec)) continue;
    // Country collections are made when missing; the rest come from the first button.
    if (suffix.rfind("-Debut-", 0) == 0 || suffix == "-Master" || suffix[1] == '5')
      return fail("The collection folder " + folder.string() + " is missing: make the folders first.");
    fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec)) return fail("The folder " + folder.string() + " cannot be made.");
  }

  CareerSliceSources sources;
  sources.lahman = folders[ToolFolder::Lahman];
  sources.catalogFile = InFolder(HistoryPath(folders, kCatalogFolder), kCatalogFile);
  sources.specialCases = p.ProgramFile(kCareerSliceSpecialCasesFile);
  auto in = std::make_unique<CareerSliceInputs>();
  // The loader writes its own reason into `problem`. Loading comes before any staged collection is
  // opened, so missing inputs end the run with nothing staged.
  if (!LoadCareerSliceInputs(sources, edition, *in, problem)) return false;
  LoadEraTable(p);
  LoadBallparks(p);

  // Sized once, so that staged[i], suffixes[i] and names[i] stay the same collection throughout.
  std::vector<StagedCollection> staged(suffixes.size());
  std::vector<std::string> names;
  try {
    for (std::size_t i = 0; i < suffixes.size(); ++i) {
      names.push_back(HistoryCollectionName(edition, suffixes[i]));
      staged[i].Open(root / names.back());
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  // An unknown suffix yields the master collection instead of an error, so a misspelt one would
  // file the player there a second time.
  auto collection = [&](const std::string& suffix) -> StagedCollection& {
    for (std::size_t i = 0; i < suffixes.size(); ++i)
      if (suffixes[i] == suffix) return staged[i];
    return staged[0];
  };

  RatingInputs ratingInputs;
  ratingInputs.PositionChanceAverage = in->positionChances;
  WorkingSet& w = *p.working;
  auto seasons = std::make_unique<CareerSeasons>();
  const std::size_t rows = in->people.size();
  // After a full pass this equals active + tooShort + all, since each person ends in exactly one
  // of the three.
  run.people = static_cast<long long>(rows);
  try {
    for (std::size_t person = 0; person < rows; ++person) {
      const SlicePerson& who = in->people[person];
      // The draw comes before the test of `progress`, so a run without a display takes the same
      // number of random draws here.
      if (RandomInt(p, 50) == 1 && progress) {
        const double share = static_cast<double>(person + 1) / static_cast<double>(rows) * 100;
        progress->Show(kCareerSliceButton, SignedText(static_cast<long long>(person + 1)) + "/" + std::to_string(rows) +
                                               " " + FormatNumber(share, "##0") + "%  " +
                                               Cp1252ToUtf8(who.firstName + " " + who.lastName));
      }
      const int debut = LahmanDateYear(who.debut);
      // The shared slot is blanked before each career is built, so nothing of the previous player
      // carries over.
      w.PlayerTable[1][1] = PlayerRecord{};
      w.PlayerExtraTable[1][1] = PlayerExtraRecord{};
      BuildCareerSeasons(p, *in, person, *seasons);
      if (seasons->active) {
        ++run.active;
        continue;
      }
      SliceChoice choice;
      SliceLimits limits;
      PlayerRecord slice;
      PlayerExtraRecord extra;
      // The three steps depend on this order: the choice of seasons feeds the other two, and
      // rating works on the completed record. All three share `limits`.
      ChooseAndAverageSeasons(p, *in, person, *seasons, choice, slice, limits);
      CompleteSliceRecord(*in, person, *seasons, choice, slice, extra, limits);
      RateSlice(p, *in, person, choice, ratingInputs, slice, limits);
      const int outs = slice.PitchingTotals[0].OutsPitched;
      // Both counts must be tiny: 2 at-bats with 2 outs is dropped, 3 at-bats with none is kept.
      // Dropped players never reach the list of limited ones.
      if (slice.CombinedBattingLine.AtBats <= 2 && outs <= 2) {
        ++run.tooShort;
        continue;
      }
      if (limits.hit) {
        std::string line = Cp1252ToUtf8(who.firstName + " " + who.lastName + " (" + who.id + "):");
        for (const std::string& f : limits.fields) line += " " + f;
        run.limited.push_back(line);
      }
      ++run.all;
      // 90 at-bats against 600 outs counts as a pitcher; equal numbers do not.
      if (slice.CombinedBattingLine.AtBats < outs) ++run.pitchers;
      // Set before the first Append, so every collection receives the same record.
      slice.PlayerTeamNumber = 99;
      slice.LayoutMarker = 251;
      const Bytes extraBytes = EncodePlayerExtraRecord(extra);
      collection("-Master").Append(slice, extraBytes);
      // Length is judged on the whole career, not on the averaged slice.
      if (InLongCareers(*seasons)) {
        collection("-5000PA-2000IP-500GP").Append(slice, extraBytes);
        ++run.longCareers;
      }
      if (InMiddleCareers(*seasons)) {
        collection("-500PA-200IP-50GP").Append(slice, extraBytes);
        ++run.middle;
      }
      collection(DebutSuffix(debut)).Append(slice, extraBytes);
      if (const std::string country = CountrySuffix(who.country); !country.empty())
        collection(country).Append(slice, extraBytes);
      w.PlayerTable[1][1] = slice;
      w.PlayerExtraTable[1][1] = extra;
    }
    for (StagedCollection& s : staged) {
      // Checked before the commit, so one overfull collection stops them all.
      if (s.NumberSaturated())
        return fail(s.Folder().filename().string() + " would hold more players than a record number can count.");
      s.Finish();
    }
    CommitStagedCollections(root, names);
  } catch (const std::exception& e) {
    // The staged objects are destroyed first, so none is alive while the replay works on their
    // folders.
    staged.clear();
    ReplayStagedCollections(root);
    return fail(std::string("The collections cannot be written: ") + e.what());
  }
  staged.clear();
  // The list of players the catalog lacks and the old career-slice file start empty.
  try {
    WriteWholeFile(InFolder(HistoryPath(folders, kCatalogFolder), kMissingListFile), Bytes{});
    const fs::path sliceFolder = HistoryPath(folders, kCareerSliceFolder);
    if (fs::is_directory(sliceFolder, ec)) WriteWholeFile(InFolder(sliceFolder, "ZTplayer"), Bytes{});
  } catch (const std::exception&) {
    // Neither file is read by anything: a folder that refuses them changes no collection.
  }
  return true;
}

void RunCareerSlices(Program& p) {
  if (!ToolAsks(p, "Create Career Slices?")) return;
  const ToolFolders folders = LoadToolFolders(p);
  CareerSliceRun run;
  std::string problem;
  bool built = false;
  {
    // Lives only in this block, so it is gone before a message appears.
    ToolHourglass hourglass(p);
    built = BuildCareerSlices(p, folders, &ToolProgressOf(p), run, &problem);
  }
  if (!built) {
    ToolStops(p, "Create ZTPlayer-SLICE", problem + "\nThe collections are as they were.");
    return;
  }
  std::string text = " All Players:" + SignedText(run.all) + "  Pitchers:" + SignedText(run.pitchers) + "\r5000PA:" +
                     SignedText(run.longCareers) + "\r500PA:" + SignedText(run.middle) +
                     "\r\rBe sure to run next button to sort by year!";
  if (!run.limited.empty()) {
    text += "\r\rCounts stopped at their field's limit for" + SignedText(static_cast<long long>(run.limited.size())) +
            " players:";
    // With seven limited players, five are named and "..." stands for the rest.
    for (std::size_t i = 0; i < run.limited.size() && i < 5; ++i) text += "\r" + run.limited[i];
    if (run.limited.size() > 5) text += "\r...";
  }
  // The stop icon and no title of its own, as the tool has always ended.
  p.Prompt().Message(text, std::string(), PromptButtons::Ok, PromptIcon::Critical);
}

}  // namespace bb
