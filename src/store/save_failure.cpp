#include "store/save_failure.h"

#include <exception>

#include "platform/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {
namespace {

void Tell(Program& p, const std::string& what, const char* reason) {
  p.Prompt().Message(what + " could not be saved.\r\r" + reason + "\r\rCheck that the disk has room and try again.",
                     "Save Failed", PromptButtons::Ok, PromptIcon::Warning);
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
