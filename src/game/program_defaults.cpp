// The Program's construction with every default port it installs: the computer
// manager behind the manager port, the game layer's presentation, saved games
// and posting behind the engine's ports, the report output that shows nothing,
// and the store's view of the game and its load derivations. It lies in the lowest layer that knows all
// of them, so the program layer below only declares the ports.
#include "program/program.h"

#include "engine/runners/base_coach.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_state_day_port.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/peer_port.h"
#include "game/game_ports.h"
#include "game/text/report_output.h"
#include "manager/computer_manager.h"
#include "manager/standard_load_derivations.h"
#include "platform/desktop/prompt.h"
#include "platform/media/speech_port.h"
#include "platform/media/yield_port.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/roster_cancel_copy.h"
#include "program/working_set.h"
#include "platform/locks/file_lock.h"

namespace bb {

Program::Program()
    : settings(std::make_unique<Settings>()),
      rules(std::make_unique<RulesState>()),
      era(std::make_unique<EraState>()),
      calendar(std::make_unique<CalendarState>()),
      directory(std::make_unique<DirectoryState>()),
      catalog(std::make_unique<CatalogState>()),
      working(std::make_unique<WorkingSet>()),
      game(std::make_unique<GameState>()),
      reports(std::make_unique<ReportState>()),
      rosterCancel(std::make_unique<RosterCancelCopy>()),
      page(std::make_unique<PageState>()),
      manager_(std::make_unique<ComputerManager>()),
      presenter_(std::make_unique<GamePresentation>()),
      saves_(std::make_unique<SavedGameWriter>()),
      posting_(std::make_unique<GamePosting>()),
      peer_(std::make_unique<PeerPort>()),
      gameDay_(MakeGameStateDayView()),
      derivations_(MakeStandardLoadDerivations()),
      reportOutput_(std::make_unique<ReportPresenter>()) {
  // The silent prompter and the view that shows nothing.
  SetPrompter(nullptr);
  SetView(nullptr);
  SetSpeech(nullptr);
  SetYield(nullptr);
}

Program::~Program() = default;

void Program::SetView(std::unique_ptr<GameView> view) {
  view_ = view ? std::move(view) : std::make_unique<GameView>();
}

void Program::SetBaseCoach(std::unique_ptr<BaseCoach> coach) { coach_ = std::move(coach); }

void Program::SetManagerPort(std::unique_ptr<ManagerPort> port) {
  manager_ = port ? std::move(port) : std::make_unique<ComputerManager>();
}

void Program::SetPresenter(std::unique_ptr<PresentationPort> presenter) {
  presenter_ = presenter ? std::move(presenter) : std::make_unique<GamePresentation>();
}

void Program::SetSaves(std::unique_ptr<SavePort> saves) {
  saves_ = saves ? std::move(saves) : std::make_unique<SavedGameWriter>();
}

void Program::SetPosting(std::unique_ptr<PostingPort> posting) {
  posting_ = posting ? std::move(posting) : std::make_unique<GamePosting>();
}

void Program::SetReportOutput(std::unique_ptr<ReportPresenter> presenter) {
  reportOutput_ = presenter ? std::move(presenter) : std::make_unique<ReportPresenter>();
}

std::unique_ptr<ReportPresenter> Program::ExchangeReportOutput(std::unique_ptr<ReportPresenter> presenter) {
  std::unique_ptr<ReportPresenter> was = std::move(reportOutput_);
  SetReportOutput(std::move(presenter));
  return was;
}

void Program::SetPeerPort(std::unique_ptr<PeerPort> peer) {
  peer_ = peer ? std::move(peer) : std::make_unique<PeerPort>();
}

}  // namespace bb
