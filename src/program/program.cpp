/*
 * Resolves the program's league and catalogue file names and installs its replaceable ports.
 * LeagueFile and ProgramFile pass through a per-program cache that keeps resolved paths only while
 * at least one KeepFilePaths scope is open; otherwise each call resolves afresh. The port setters
 * replace null with a silent default, so the accessors can dereference without a check.
 */
#include "program/program.h"

#include <string>
#include <unordered_map>

#include "program/file_path_memo.h"

#include "platform/desktop/prompt.h"
#include "platform/media/speech_port.h"
#include "platform/media/yield_port.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Answers every prompt with its default (OK, or Cancel where there is one).
class SilentPrompter : public Prompter {
 public:
  PromptAnswer Message(const std::string&, const std::string&, PromptButtons buttons, PromptIcon) override {
    switch (buttons) {
      case PromptButtons::Ok: return PromptAnswer::Ok;
      // A yes/no question is declined, so unattended code must not count on a Yes.
      case PromptButtons::YesNo: return PromptAnswer::No;
      default: return PromptAnswer::Cancel;
    }
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFile(const FileChoice&) override { return std::nullopt; }
};

// The names resolved in one folder while a KeepFilePaths scope is open.
class ResolvedNames {
 public:
  // Holds names for one folder at a time: a different folder empties the map first, so a path from
  // the previous folder is never returned. Within a scope a name keeps its first resolved path,
  // even if the folder's contents change meanwhile.
  std::filesystem::path In(int scopes, const std::filesystem::path& folder, const std::string& name) {
    if (scopes == 0) return InFolder(folder, name);
    if (folder.native() != folder_) {
      folder_ = folder.native();
      names_.clear();
    }
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name, InFolder(folder, name)).first;
    return it->second;
  }
  void Forget() {
    folder_.clear();
    names_.clear();
  }

 private:
  std::string folder_;
  std::unordered_map<std::string, std::filesystem::path> names_;
};

// The program's open KeepFilePaths scopes and the names they keep.
struct KeptFilePaths {
  int scopes = 0;
  ResolvedNames league, program;
};

// Works on a const Program because its caches member is mutable, which lets the const path methods
// fill the cache.
KeptFilePaths& KeptPaths(const Program& p) { return p.caches.Of<KeptFilePaths>(ProgramCache::kFilePaths); }

}  // namespace

KeepFilePaths::KeepFilePaths(Program& p) : p_(p) { ++KeptPaths(p_).scopes; }

KeepFilePaths::~KeepFilePaths() {
  KeptFilePaths& kept = KeptPaths(p_);
  // Scopes nest: with two open, closing one leaves the count at 1 and the names stay; closing the
  // other reaches 0 and drops both folders' names.
  if (--kept.scopes > 0) return;
  kept.league.Forget();
  kept.program.Forget();
}

void Program::SetSpeech(std::unique_ptr<SpeechPort> speech) {
  speech_ = speech ? std::move(speech) : std::make_unique<SilentSpeechPort>();
}

void Program::SetYield(std::unique_ptr<YieldPort> yield) {
  yield_ = yield ? std::move(yield) : std::make_unique<NoWaitYield>();
}

void Program::SetPrompter(std::unique_ptr<Prompter> prompter) {
  prompter_ = prompter ? std::move(prompter) : std::make_unique<SilentPrompter>();
}

std::unique_ptr<Prompter> Program::ExchangePrompter(std::unique_ptr<Prompter> prompter) {
  // Moved out first, so that SetPrompter's assignment doesn't destroy the prompter being handed
  // back.
  std::unique_ptr<Prompter> was = std::move(prompter_);
  SetPrompter(std::move(prompter));
  return was;
}

std::filesystem::path Program::DataRoot() const {
  // With the default drive, ToNative receives "C:\quorvant-data\baseball".
  return paths.ToNative(folders.DataDrive + "\\quorvant-data\\baseball");
}

std::filesystem::path Program::LeagueFile(const std::string& name) const {
  KeptFilePaths& kept = KeptPaths(*this);
  return kept.league.In(kept.scopes, folders.ActiveLeagueFolder, name);
}

std::filesystem::path Program::ProgramFile(const std::string& name) const {
  KeptFilePaths& kept = KeptPaths(*this);
  return kept.program.In(kept.scopes, folders.ProgramFolder, name);
}

}  // namespace bb
