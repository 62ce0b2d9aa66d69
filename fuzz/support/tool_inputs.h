// What the targets of the author tools' outside lists share: a small text written
// where a tool looks for it, the checks of a tool that says it stopped (the league
// as it was) and of one that says it finished (its records changed only in the
// fields the tool owns), and a prompter that says yes and remembers nothing.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"

namespace bb::fuzz {

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  WriteWholeFile(file, Bytes(text.begin(), text.end()));
}

// Says OK to every notice and yes to every question; it keeps nothing, so a run of
// many messages costs no memory that outlives the input.
class YesToAll : public ScriptedPrompter {
 public:
  PromptAnswer Message(const std::string&, const std::string&, PromptButtons buttons, PromptIcon) override {
    const bool question = buttons == PromptButtons::YesNo || buttons == PromptButtons::YesNoCancel;
    return question ? PromptAnswer::Yes : PromptAnswer::Ok;
  }
};

// A large file an input changes over a stretch only: three bytes of offset (taken
// within the file as it is), then the bytes laid there; the file keeps its length.
inline void Overlay(const std::filesystem::path& file, const Bytes& input) {
  Bytes bytes = ReadWholeFile(file);
  if (input.size() < 3 || bytes.empty()) return;
  const std::size_t offset =
      ((std::size_t{input[0]} << 16) | (std::size_t{input[1]} << 8) | std::size_t{input[2]}) % bytes.size();
  for (std::size_t k = 3; k < input.size() && offset + k - 3 < bytes.size(); ++k) bytes[offset + k - 3] = input[k];
  WriteWholeFile(file, bytes);
}

// The active league's folder as a path of its own (without a closing separator), so
// that a snapshot of it is keyed by the files' bare names.
inline std::filesystem::path LeagueFolder(const Program& p) { return p.LeagueFile(kPlayerFileName).parent_path(); }

// The league's player file as it lies.
inline std::string PlayerFileBytes(const Program& p) {
  const Bytes b = ReadWholeFile(p.LeagueFile(kPlayerFileName));
  return std::string(b.begin(), b.end());
}

// The small fixture league of two teams as the tools find a league: the drive marker
// that a look at the data folders writes when it is missing (as start-up leaves it),
// the fixture's files, `edit` (a tool's own club names or season) and each team
// loaded and saved once, so that a tool's own loads and saves find its files settled.
inline void WriteToolLeague(Program& p, const std::function<void(Program&)>& edit = {}) {
  ReadDataDrive(p);
  test::WriteFixtureLeague(p);
  if (edit) edit(p);
  for (int team : {1, 2}) {
    test::SelectTeam(p, team, team);
    LoadTeamSequence(p);
    SaveTeam(p);
    WriteManagerRecords(p, team);
  }
}

// What every input's tool run would begin with: the league's tables in memory, and its
// rules as their first load left them (the settings in memory then name the league's
// encyclopedia, so that a tool's own load of the rules writes no settings back).
inline void SettleToolLeague(Program& p) {
  FillSmallLeagueTables(p);
  LoadTeamDirectory(p);
  LoadLeagueRules(p);
}

// Seeds of an input laid over a large file (see Overlay): for each record number,
// the offset of its start and its first `length` bytes as written.
inline void WriteOverlaySeeds(const std::filesystem::path& folder, const std::string& stem, std::size_t pick,
                              const Bytes& file, std::size_t recordLength, std::initializer_list<std::size_t> records,
                              std::size_t length) {
  for (std::size_t record : records) {
    const std::size_t offset = (record - 1) * recordLength;
    Bytes seed{static_cast<std::uint8_t>(pick), static_cast<std::uint8_t>(offset >> 16),
               static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset)};
    const std::size_t end = std::min(file.size(), offset + length);
    seed.insert(seed.end(), file.begin() + static_cast<std::ptrdiff_t>(offset), file.begin() + static_cast<std::ptrdiff_t>(end));
    WriteFile(folder / (stem + std::to_string(record)), seed);
  }
}

inline void SayYes(Program& p) { p.SetPrompter(std::make_unique<YesToAll>()); }

// What a folder holds, told as cheaply as it can be: each file's size and time, and
// the bytes of only those written since the world was put back. A file the world put
// back carries the world's one old time and holds the template's bytes, so that a
// tool's rewrite of a large file costs a read of it and its template's, and a file no
// one wrote costs nothing.
class FolderStamps {
 public:
  FolderStamps(const FuzzWorld& world, std::filesystem::path folder) : world_(world), folder_(std::move(folder)) {
    for (const auto& [name, stamp] : StampsNow()) {
      files_[name] = stamp;
      if (!stamp.old) bytes_[name] = ReadWholeFile(folder_ / name);
    }
  }

  // The files whose bytes differ from what they held when the stamps were taken:
  // "<name> changed", "<name> added", "<name> removed".
  std::vector<std::string> Changes() const {
    std::vector<std::string> out;
    const std::map<std::string, Stamp> now = StampsNow();
    for (const auto& [name, stamp] : now) {
      const auto was = files_.find(name);
      if (was == files_.end()) {
        out.push_back(name + " added");
        continue;
      }
      if (was->second == stamp) continue;
      const auto kept = bytes_.find(name);
      const Bytes before = kept != bytes_.end() ? kept->second : ReadWholeFile(TemplateOf(name));
      if (ReadWholeFile(folder_ / name) != before) out.push_back(name + " changed");
    }
    for (const auto& [name, stamp] : files_)
      if (now.count(name) == 0) out.push_back(name + " removed");
    return out;
  }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool old = false;  // the world's own time: the template's bytes
    bool operator==(const Stamp& o) const { return size == o.size && time == o.time; }
  };
  std::map<std::string, Stamp> StampsNow() const {
    std::map<std::string, Stamp> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder_, ec)) return out;
    const auto oldest = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      Stamp s{it->file_size(ec), it->last_write_time(ec), false};
      s.old = s.time < oldest;
      out[it->path().lexically_relative(folder_).generic_string()] = s;
    }
    return out;
  }
  std::filesystem::path TemplateOf(const std::string& name) const {
    return world_.Template() / (folder_ / name).lexically_relative(world_.Root());
  }

  const FuzzWorld& world_;
  std::filesystem::path folder_;
  std::map<std::string, Stamp> files_;
  std::map<std::string, Bytes> bytes_;
};

// A tool that says it stopped ("nothing was changed") left the folder as it found it.
inline void RequireUnchanged(const FolderStamps& before, const std::string& what) {
  const std::vector<std::string> changes = before.Changes();
  if (!changes.empty()) Fail(what + " said it stopped but changed the league: " + changes.front());
}

// The records of a player file, with the fields a tool owns put back by `clear` on
// both sides, are the same records, and as many: what a tool that owns only those
// fields may do to the file.
inline void RequirePlayersChangedOnlyIn(const std::string& beforeFile, const std::string& afterFile,
                                        const std::function<void(PlayerRecord&)>& clear, const std::string& what) {
  if (beforeFile.size() / kPlayerRecordLength != afterFile.size() / kPlayerRecordLength)
    Fail(what + " changed the number of player records");
  for (std::size_t at = 0; at + kPlayerRecordLength <= beforeFile.size(); at += kPlayerRecordLength) {
    PlayerRecord a = DecodePlayerRecord(Bytes(beforeFile.begin() + static_cast<std::ptrdiff_t>(at),
                                              beforeFile.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    PlayerRecord b = DecodePlayerRecord(Bytes(afterFile.begin() + static_cast<std::ptrdiff_t>(at),
                                              afterFile.begin() + static_cast<std::ptrdiff_t>(at + kPlayerRecordLength)));
    clear(a);
    clear(b);
    if (EncodePlayerRecord(a) != EncodePlayerRecord(b))
      Fail(what + " changed player record " + std::to_string(at / kPlayerRecordLength + 1) + " beyond its own fields");
  }
}

}  // namespace bb::fuzz
