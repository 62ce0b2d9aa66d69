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

// Set while an action's save runs: a loader's write-back inside it fails the action,
// so the person hears one message for it.
thread_local int actionSaves = 0;

}  // namespace

bool SaveOrTell(Program& p, const std::string& what, const std::function<void()>& save) {
  try {
    struct Inside {
      Inside() { ++actionSaves; }
      ~Inside() { --actionSaves; }
    } inside;
    save();
    return true;
  } catch (const std::exception& e) {
    Tell(p, what, e.what());
    return false;
  }
}

bool RepairSaveOrTell(Program& p, const std::string& what, const std::function<void()>& save) {
  if (actionSaves > 0) {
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
