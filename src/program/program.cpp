#include "program/program.h"

#include "engine/session/game_state.h"
#include "engine/runners/base_coach.h"
#include "engine/session/game_view.h"
#include "manager/manager_port.h"
#include "platform/prompt.h"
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
      case PromptButtons::YesNo: return PromptAnswer::No;
      default: return PromptAnswer::Cancel;
    }
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFile(const FileChoice&) override { return std::nullopt; }
};

}  // namespace

Program::Program()
    : settings(std::make_unique<Settings>()),
      rules(std::make_unique<RulesState>()),
      era(std::make_unique<EraState>()),
      calendar(std::make_unique<CalendarState>()),
      directory(std::make_unique<DirectoryState>()),
      catalog(std::make_unique<CatalogState>()),
      working(std::make_unique<WorkingSet>()),
      game(std::make_unique<GameState>()),
      prompter_(std::make_unique<SilentPrompter>()),
      view_(std::make_unique<GameView>()),
      manager_(std::make_unique<ManagerPort>()) {}

Program::~Program() = default;

void Program::SetPrompter(std::unique_ptr<Prompter> prompter) {
  prompter_ = prompter ? std::move(prompter) : std::make_unique<SilentPrompter>();
}

void Program::SetView(std::unique_ptr<GameView> view) {
  view_ = view ? std::move(view) : std::make_unique<GameView>();
}

void Program::SetManagerPort(std::unique_ptr<ManagerPort> port) {
  manager_ = port ? std::move(port) : std::make_unique<ManagerPort>();
}

void Program::SetBaseCoach(std::unique_ptr<BaseCoach> coach) { coach_ = std::move(coach); }

std::filesystem::path Program::DataRoot() const {
  return paths.ToNative(folders.DataDrive + "\\quorvant-data\\baseball");
}

std::filesystem::path Program::LeagueFile(const std::string& name) const {
  return InFolder(folders.ActiveLeagueFolder, name);
}

std::filesystem::path Program::ProgramFile(const std::string& name) const {
  return InFolder(folders.ProgramFolder, name);
}

}  // namespace bb
