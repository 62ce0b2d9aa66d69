/*
 * Rewrites a fixed set of history collections so that their players stand in season order.
 * RunHistoryResort asks first; ResortHistoryCollections then settles what an earlier run left,
 * checks that each folder exists, has StageInOrder write a reordered copy beside each collection's
 * files, and commits the copies together. The old files are the source while the new ones are
 * written, so no collection is replaced until all of them are staged.
 */
#include "history/tools/career_slices/history_resort.h"

#include <fstream>
#include <system_error>

#include "history/tools/career_slices/career_slice_steps.h"
#include "history/tools/career_slices/staged_collections.h"
#include "history/tools/history_files/history_folders.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/files/paths.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Record n of a file of fixed-length records, zeros where the file holds none.
Bytes ReadRecordAt(std::ifstream& f, std::uint64_t length, long long n, std::size_t recordLength) {
  Bytes bytes(recordLength, 0);
  // Record numbers start at 1, so record 3 begins at twice the record length.
  const std::uint64_t at = static_cast<std::uint64_t>(n - 1) * recordLength;
  if (at >= length) return bytes;
  // A read that ran past the end leaves the stream failed, and the next seek would fail with it.
  // After a short read the tail of the buffer keeps its zeros.
  f.clear();
  f.seekg(static_cast<std::streamoff>(at));
  f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(recordLength));
  return bytes;
}

std::uint64_t LengthOf(const fs::path& file) {
  std::error_code ec;
  const auto n = fs::file_size(file, ec);
  // A file that is missing or cannot be measured counts as empty.
  return ec ? 0 : n;
}

void StageInOrder(const fs::path& folder) {
  const fs::path players = folder / "ZTPlayer", extras = folder / "ZTPlayer2";
  const std::uint64_t playerLength = LengthOf(players), extraLength = LengthOf(extras);
  // Rounded to the nearest record: a trailing piece of half a record or more counts as one, a
  // shorter piece is left out.
  const auto count = static_cast<long long>(static_cast<double>(playerLength) / kPlayerRecordLength + 0.5);
  std::ifstream pf(players, std::ios::binary), xf(extras, std::ios::binary);
  std::vector<int> years;
  years.reserve(static_cast<std::size_t>(count));
  // The first pass keeps just the years; the records are read again one by one in their new order.
  for (long long n = 1; n <= count; ++n)
    years.push_back(DecodePlayerRecord(ReadRecordAt(pf, playerLength, n, kPlayerRecordLength)).StatYear);
  StagedCollection out;
  out.Open(folder);
  const Bytes blankExtra = EncodePlayerExtraRecord(PlayerExtraRecord{});
  for (long long n : ResortOrder(years)) {
    const PlayerRecord r = DecodePlayerRecord(ReadRecordAt(pf, playerLength, n, kPlayerRecordLength));
    // The second record must lie wholly within its file: if that holds two records, player 3 gets
    // the blank one.
    const bool paired = static_cast<std::uint64_t>(n) * kPlayerExtraRecordLength <= extraLength;
    out.Append(r, paired ? ReadRecordAt(xf, extraLength, n, kPlayerExtraRecordLength) : blankExtra);
  }
  out.Finish();
}

}  // namespace

std::vector<std::string> ResortedSuffixes() {
  std::vector<std::string> out{"-Master", "-5000PA-2000IP-500GP", "-500PA-200IP-50GP"};
  for (std::string_view country : kHistoryCountries) out.push_back("-" + std::string(country));
  return out;
}

std::vector<long long> ResortOrder(const std::vector<int>& statYears) {
  // One pass over the list per year keeps equal years in file order: 1925, 1871, 1925, 0 gives 2,
  // 1, 3, and the fourth record is dropped.
  std::vector<long long> order;
  for (int year = kSliceFirstYear; year <= kSliceLastYear; ++year)
    for (std::size_t i = 0; i < statYears.size(); ++i)
      if (statYears[i] == year) order.push_back(static_cast<long long>(i + 1));
  return order;
}

bool ResortHistoryCollections(const ToolFolders& folders, std::string* problem) {
  const fs::path root = folders[ToolFolder::HistoryRoot];
  std::error_code ec;
  ReplayStagedCollections(root);
  std::vector<std::string> names;
  // Every folder is checked before the first is staged, so a missing one stops the run with
  // nothing written.
  for (const std::string& suffix : ResortedSuffixes()) {
    names.push_back(HistoryCollectionName(folders.EditionYear, suffix));
    if (!fs::is_directory(root / names.back(), ec)) {
      if (problem) *problem = "The collection folder " + (root / names.back()).string() + " is missing.";
      return false;
    }
  }
  try {
    for (const std::string& name : names) StageInOrder(root / name);
    CommitStagedCollections(root, names);
  } catch (const std::exception& e) {
    ReplayStagedCollections(root);
    if (problem) *problem = std::string("The collections cannot be rewritten: ") + e.what();
    return false;
  }
  return true;
}

void RunHistoryResort(Program& p) {
  if (!ToolAsks(p, "Resort? BE SURE TO CHANGE DIM on Data(),Data2(),pData()!")) return;
  std::string problem;
  bool done = false;
  {
    // The inner block ends the hourglass before a message is shown.
    ToolHourglass hourglass(p);
    done = ResortHistoryCollections(LoadToolFolders(p), &problem);
  }
  if (!done) {
    ToolStops(p, "Put Players Back in folders by year", problem + "\nThe collections are as they were.");
    return;
  }
  ToolMessage(p, "DONE!");
}

}  // namespace bb
