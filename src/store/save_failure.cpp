#include "store/save_failure.h"

#include <exception>

#include "platform/disk/write_failure.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {
namespace {

// The folder the failure names (the league's when it names none), its cause and
// what the person can do about it.
void Tell(Program& p, const std::string& what, const char* reason) {
  const std::filesystem::path folder = FolderNamedIn(reason, p.folders.ActiveLeagueFolder);
  p.Prompt().Message(what + " could not be saved.\r\r" + WriteFailureAdvice(folder, reason), "Save Failed",
                     PromptButtons::Ok, PromptIcon::Warning);
}

// Above 0 while an action's save of the program runs: a loader's write-back inside
// it fails the action, so the person hears one message for it.
int& ActionSaves(Program& p) { return p.caches.Of<int>(ProgramCache::kActionSaves); }

}  // namespace

bool SaveOrTell(Program& p, const std::string& what, const std::function<void()>& save) {
  try {
    struct Inside {
      int& saves;
      explicit Inside(int& s) : saves(s) { ++saves; }
      ~Inside() { --saves; }
    } inside(ActionSaves(p));
    save();
    return true;
  } catch (const std::exception& e) {
    Tell(p, what, e.what());
    return false;
  }
}

RepairsFailTheAction::RepairsFailTheAction(Program& p) : p_(p) { ++ActionSaves(p_); }
RepairsFailTheAction::~RepairsFailTheAction() { --ActionSaves(p_); }

bool RepairSaveOrTell(Program& p, const std::string& what, const std::function<void()>& save) {
  if (ActionSaves(p) > 0) {
    save();
    return true;
  }
  try {
    save();
    return true;
  } catch (const std::exception& e) {
    if (p.settings->reportedProblems.insert("save:" + what).second) Tell(p, what, e.what());
    return false;
  }
}

}  // namespace bb
