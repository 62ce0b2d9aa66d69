#include "reports/database/player_export.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>
#include <unordered_set>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/player/player_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/save_failure.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr const char* kInvalidFolder = "Select a valid season folder!";

// The folder as one canonical path, so that two spellings of a folder compare equal
// (letter case resolved as the path layer does, links followed).
fs::path Canonical(const fs::path& folder) {
  std::error_code ec;
  fs::path resolved = fs::weakly_canonical(ResolveCase(folder), ec);
  if (ec) resolved = ResolveCase(folder).lexically_normal();
  while (!resolved.empty() && !resolved.has_filename() && resolved != resolved.root_path()) resolved = resolved.parent_path();
  return resolved;
}

// The folder as the question names it: no closing separator.
std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string KeyOfBytes(const Bytes& record, const PlayerRecord& r) {
  std::string key(reinterpret_cast<const char*>(record.data()), 30);
  // The first name first, as the key is read.
  key = key.substr(15, 15) + key.substr(0, 15);
  key += std::to_string(r.StatYear);
  key += std::to_string(r.Age);
  key += std::to_string(r.CombinedBattingLine.AtBats);
  key += std::to_string(r.PitchingTotals[kRealKind - 1].OutsPitched);
  return key;
}

}  // namespace

std::string ExportKey(const PlayerRecord& r) { return KeyOfBytes(EncodePlayerRecord(r), r); }

PlayerExportOutcome ExportFoundPlayers(Program& p, const fs::path& folder) {
  PlayerExportOutcome out;
  const fs::path target = Canonical(folder);
  if (target == Canonical(SeasonsFolder(p)) || target == Canonical(p.folders.ActiveLeagueFolder)) {
    p.Prompt().Message(kInvalidFolder, kInvalidFolder, PromptButtons::Ok);
    return out;
  }
  const DatabaseState& d = p.reports->Database;
  const int n = d.FoundPlayerCount;
  const std::string question = "Export" + std::to_string(n) + (n == 1 ? " player to " : " players to ") +
                               FolderText(folder) + "?";
  if (p.Prompt().Message(question, "Confirm export!", PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) {
    out.result = ExportResult::Declined;
    return out;
  }
  out.result = ExportResult::Exported;
  const bool saved = SaveOrTell(p, "The exported players", [&] {
    // The target league's own lock: a league another copy of the program holds is
    // refused before anything is read.
    Journal j(target);
    ReplayJournal(target);
    const fs::path file = ResolveCase(target / kPlayerFileName);
    const Bytes whole = ReadWholeFile(file);
    // A partial last record counts as one.
    std::int64_t m = static_cast<std::int64_t>((whole.size() + 1080) / kPlayerRecordLength);
    // Every record the target holds gives a key, live ones too: a player already
    // there, on a team, in the pool or deleted, is not copied again.
    std::unordered_set<std::string> keys;
    keys.reserve(static_cast<std::size_t>(m) * 2);
    Bytes record(kPlayerRecordLength);
    for (std::int64_t r = 1; r <= m; ++r) {
      const std::size_t at = static_cast<std::size_t>(r - 1) * kPlayerRecordLength;
      const std::size_t have = std::min(kPlayerRecordLength, whole.size() - at);
      std::fill(record.begin(), record.end(), std::uint8_t{0});
      std::copy_n(whole.begin() + static_cast<std::ptrdiff_t>(at), have, record.begin());
      const PlayerRecord there = DecodePlayerRecord(record);
      keys.insert(KeyOfBytes(record, there));
    }
    for (int k = 0; k < n && k < static_cast<int>(d.FoundPlayerList.size()); ++k) {
      PlayerRecord copy = ListedPlayer(p, d.FoundPlayerList[static_cast<std::size_t>(k)]);
      if (keys.count(ExportKey(copy)) != 0) {
        ++out.skipped;
        continue;
      }
      ++m;
      copy.PlayerTeamNumber = 99;
      copy.PlayerRecordNumber = static_cast<std::int16_t>(m);
      j.WriteRecord(file, m, kPlayerRecordLength, EncodePlayerRecord(copy));
      if (out.firstNewRecord == 0) out.firstNewRecord = m;
      ++out.copied;
    }
    if (!j.Empty()) j.Commit();
  });
  if (!saved) {
    out.result = ExportResult::Failed;
    out.copied = 0;
    out.firstNewRecord = 0;
  }
  return out;
}

}  // namespace bb
