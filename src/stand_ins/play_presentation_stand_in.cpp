// Stand-in for the play presentation until it is built: nothing is shown; after the
// play a pending continuation is resolved by runner advancement (in zoom mode it is
// dropped, the handlers having resolved it themselves). When a shown game is over
// the play box hands it to the end of the game: a league game is posted, an
// exhibition game's saved sets are deleted. Otherwise the play-box refresh only
// fills the play-call box of a side a person manages with its calls and captions,
// and hands a computer defence's turn on to the offence; a computer-managed side's
// calls are made by the play driver as the pitch is played.
#include "game/play_presentation.h"

#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "game/game_completion.h"
#include "game/saved_games.h"
#include "engine/session/game_view.h"
#include "game/game_screen_model.h"
#include "game/play_call.h"
#include "program/program.h"
#include "program/rules_state.h"

namespace bb {

void PresentPlayResult(Program& p) {
  if (p.game->ZoomMode != "N") {
    p.game->PlayContinuation = "N";
    return;
  }
  ResolvePlayContinuation(p);
}

namespace {

struct ButtonCaption {
  const char* full;
  const char* brief;
};

constexpr ButtonCaption kDefenceCaptions[] = {{"1 Pitch", "1 Pitch"},     {"2 Pitch Around", "2 Around"},
                                              {"3 Aggressive", "3 Aggress"}, {"4 Int BB", "4 Int BB"},
                                              {"5 Pickoff", "5 Pickoff"},   {"6 PitchOut", "6 PitchOut"}};
constexpr ButtonCaption kOffenceCaptions[] = {
    {"1 Hit", "1 Hit"},         {"2 Hit + Run", "2 Hit/Run"}, {"3 Bunt-Sac", "3 Bunt-Sac"}, {"4 Take Pitch", "4 Take"},
    {"5 Steal", "5 Steal"},     {"6 Run + Hit", "6 Run/Hit"}, {"7 Bunt-Hit", "7 Bunt-Hit"}, {"8 Squeeze", "8 Squeeze"}};

bool ListHasCall(const std::vector<std::string>& list, int n) {
  for (const std::string& call : list) {
    if (!call.empty() && call[0] == static_cast<char>('0' + n)) return true;
  }
  return false;
}

void WriteButtons(GameScreenModel& screen, bool offence, bool human) {
  const std::vector<std::string>& list = screen.playCall.PlayList;
  for (int n = 1; n <= 8; ++n) {
    DisplayItem& button = screen.Item("Command2", n, ItemKind::Control);
    const ButtonCaption* caption = nullptr;
    if (offence) caption = &kOffenceCaptions[n - 1];
    else if (n <= 6) caption = &kDefenceCaptions[n - 1];
    button.visible = caption != nullptr;
    if (caption == nullptr) continue;
    bool fits = button.rect.width <= 0 || screen.Measure().WidthTwips(caption->full, button.font) <= button.rect.width;
    screen.SetCaption(button, fits ? caption->full : caption->brief);
    button.tip = caption->full;
    button.enabled = human && ListHasCall(list, n);
  }
}

}  // namespace

void RefreshPlayBox(Program& p) {
  if (p.session.GameOver == "Y") {
    if (p.game->GamePosted != "Y" && CommitFinishedGame(p) == FinishedGameCommit::Exhibition &&
        p.game->SavedGameFilesExist == 1) {
      DeleteCurrentGameHalFiles(p);
      p.game->SavedGameFilesExist = 0;
    }
    return;
  }
  GameScreenModel* screen = p.View().Screen();
  if (screen == nullptr || p.session.GameInProgress != "Y") return;
  GameState& g = *p.game;
  // A computer defence's pitch is a normal one; the call goes on to the offence.
  if (g.driver.PlayCallSide != "OFFENSE" && g.SideManagerKind[g.FieldingSide] == "C") {
    g.PitchApproach = "NORMAL";
    g.driver.PlayCallSide = "OFFENSE";
  }
  bool offence = g.driver.PlayCallSide == "OFFENSE";
  int side = offence ? g.BattingSide : g.FieldingSide;
  bool human = g.SideManagerKind[side] == "H";
  bool internet = p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
  g.TakeSign = 0;

  PlayCallBoxData& box = screen->playCall;
  box.PlayList.clear();
  if (human) box.PlayList = PlayCallChoices(offence, g.BasesOccupied, g.Balls);
  box.OffenceCalls = offence;
  box.CallPending = false;
  WriteButtons(*screen, offence, human);

  const std::string& bases = g.BasesOccupied;
  screen->Item("NoThrowCheck", 0, ItemKind::Control).visible =
      human && !offence && (bases == "1" || bases == "2" || bases == "12" || bases == "13");
  bool bothHuman = g.SideManagerKind[1] == "H" && g.SideManagerKind[2] == "H";
  screen->Item("QuickPitchHitCommand", 0, ItemKind::Control).enabled =
      p.rules->LeagueRules.AllowQuickPitchHit != 0 && bothHuman && !internet && g.ZoomMode == "N";
  bool localCalls = !internet || g.InternetLocalSide == side;
  screen->Item("ControlShape", 0, ItemKind::Shape).backColor = localCalls ? 0x00FF00 : 0x0000FF;
}

void RefreshLiveScoresTab(Program&) {}

}  // namespace bb
