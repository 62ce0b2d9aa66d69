/*
 * Decides on each activation of the game window how far the game may go, and returns that as a
 * step for the window to carry out. ActivateGameScreen is a chain of early returns over the
 * session's "Y" flags: set-up first, then lineups, then play, so the order of its tests is the
 * logic. The same GateResult is passed down the chain, so what an earlier stage did is still
 * reported when a later one stops. StartGateState carries over between activations.
 * LineupEntryClosed and AfterPreferencesClosed pick up once the window opened by a step has
 * closed.
 */
#include "game/start/start_gate.h"

#include <cmath>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/headless_game.h"
#include "engine/substitution/substitution.h"
#include "game/game_screen_model.h"
#include "game/game_screen_panels.h"
#include "game/game_preferences.h"
#include "engine/session/game_session.h"
#include "game/play_presentation.h"
#include "game/screen/screen_layout.h"
#include "manager/computer_lineups.h"
#include "platform/media/media_port.h"
#include "game/presentation/media_steps.h"
#include "media/crowd_between_plays.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

bool AnyRunnerOn(const GameState& g) {
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) != 0) return true;
  }
  return false;
}

// Counts the first inning of the side now batting, not of both sides.
int FirstInningRuns(const GameState& g) { return g.InningRuns[static_cast<std::size_t>(g.BattingSide)][1]; }

void StartCrowdAmbience(Program& p, StartGateState& s, MediaPort& media, GateResult& r) {
  const GameState& g = *p.game;
  const SettingsRecord& prefs = GamePreferences(p);
  const int volume = prefs.Get(setting::AmbientCrowdVolume);
  // The flag takes PlayStadiumClip's result, so after a false a later activation tries again.
  if (s.AmbienceTimerRunning || volume <= 0 || prefs.Get(setting::SoundEffectsOn) != 1) return;
  // In the first inning the crowd waits until both sides have a player at position 1, the starting
  // pitcher; HumanLineups empties that place while lineups are being set.
  const bool startersIn = g.PlayerAtPosition[1][1] != 0 && g.PlayerAtPosition[2][1] != 0;
  if (g.Inning == 1 && !startersIn) return;
  s.AmbienceTimerRunning = PlayStadiumClip(p, media, SoundDraws(p));
  // The level is kept unscaled in the state; the factor 0.2 lowers only the volume set here. With
  // a volume of 100 and a sound factor of 1, inning 1 gives 100 * 0.5 * 1 * 0.2 = 10.
  s.AmbienceLevel = AmbienceLevelForInning(g.Inning);
  // The crowd comes up from a murmur as the game starts.
  const int level = static_cast<int>(RoundHalfEven(volume * s.AmbienceLevel * p.game->sound.SoundVolumeFactor * 0.2));
  media.SetVolume(0, level);
  media.SetVolume(1, level);
  r.ambienceStarted = true;
}

// Every player now in the two batting orders gets his box-score entry.
void RegisterBoxScoreEntries(Program& p) {
  const GameState& g = *p.game;
  // The leadoff form applies only while side 1 bats and nothing has happened yet; a later
  // activation registers with the plain one.
  const EntryCount mode = AtFirstPitch(p) && g.BattingSide == 1 ? EntryCount::GameStartLeadoff : EntryCount::GameStart;
  for (int side = 1; side <= 2; ++side) RegisterBattingPlaces(p, side, mode);
}

void LayOutAndRedraw(Program& p) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return;
  ArrangeGameScreen(p, *m, m->Measure());
  PositionFieldersOnField(p, *m, m->Measure());
  RefreshGameScreen(p);
}

// At least one side is managed by a person and must set its lineup.
GateResult HumanLineups(Program& p, GateResult r) {
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  const bool quit = p.session.QuitGameFromRoster == "Y";
  if (quit) w.TeamSlot = 2;
  // Both sides are emptied before the loop, so a computer side gets its starter chosen again each
  // time this runs.
  for (int side = 1; side <= 2; ++side) g.PlayerAtPosition[side].fill(0);
  for (int side = 1; side <= 2; ++side) {
    w.CurrentTeam = w.SlotTeamNumber[side];
    w.TeamSlot = side;
    if (g.PlayerAtPosition[side][1] == 0 && g.SideManagerKind[side] == "C") ChooseComputerStartingPitcher(p, side);
  }
  // The loop above left the working slot on side 2, so it is set anew: side 1 if a person manages
  // it, else side 2. Two persons give 1, a computer on side 1 gives 2, and a local side of an
  // internet game overrides both.
  w.TeamSlot = g.SideManagerKind[1] == "C" ? 2 : 1;
  if (g.InternetLocalSide > 0) w.TeamSlot = g.InternetLocalSide;
  w.CurrentTeam = w.SlotTeamNumber[w.TeamSlot];
  if (!quit) {
    r.step = GateStep::OpenLineupEntry;
    r.lineupSlot = w.TeamSlot;
    return r;
  }
  w.TeamSlot = 2;
  p.session.BusyFlag = 0;
  r.step = GateStep::HideWindow;
  return r;
}

}  // namespace

// Not the opposite of PlayHasBegun: when side 2 comes up in inning 1 with no outs, count, runs or
// runners, both are true.
bool AtFirstPitch(Program& p) {
  const GameState& g = *p.game;
  return g.Inning == 1 && g.Outs == 0 && FirstInningRuns(g) == 0 && g.Balls == 0 && g.Strikes == 0 && !AnyRunnerOn(g);
}

bool PlayHasBegun(Program& p) {
  const GameState& g = *p.game;
  return g.Inning > 1 || g.BattingSide == 2 || g.Outs > 0 || FirstInningRuns(g) > 0 || AnyRunnerOn(g) || g.Strikes > 0 ||
         g.Balls > 0;
}

// Innings below 1 count as the first. Inning 3 gives 0.7 - 0.05 * 2 = 0.6.
double AmbienceLevelForInning(int inning) { return inning >= 5 ? 0.7 : 0.7 - 0.05 * (5 - std::max(inning, 1)); }

GateResult ActivateGameScreen(Program& p, StartGateState& s, MediaPort& media) {
  GateResult r;
  GameState& g = *p.game;
  SessionState& session = p.session;
  // An activation while this gate plays an instant game (a message box of the game
  // closing) leaves the game to its loop.
  if (s.InstantGameRunning) return r;
  // Derived from the game's state, so a game entered in mid-play counts as under way without
  // passing the lineup stage. It comes before the pause test and is therefore set for a watched
  // game too.
  if (PlayHasBegun(p)) session.GameUnderway = "Y";
  if (s.SpectatorPauseRunning) return r;
  const bool joining = session.InternetClientFlag == "Y";
  if (joining) session.GameInProgress = "Y";
  // Started ahead of the tests below, so the crowd can begin even when the activation is cut
  // short.
  StartCrowdAmbience(p, s, media, r);
  if (g.BaseCoachShown == 1 || session.BaseCoachShown == 1) return r;
  if (GameScreenModel* m = p.View().Screen(); m != nullptr && m->refresh.PlayLinesShowing == 1) return r;
  // Used up by the first activation that gets this far; one that returned above leaves it set.
  if (s.SkipActivationOnce == 1) {
    s.SkipActivationOnce = 0;
    return r;
  }
  r.menusDisabled = session.GameInProgress == "Y";
  if (session.GameOver == "Y") return r;
  if (session.LastPlayDeleted == "Y" || AtFirstPitch(p)) {
    g.screenField.SavedBaseScreenLeft = {};
    g.screenField.SavedBaseScreenTop = {};
    // A new game fails this on its way through set-up and lineups, as the layout needs a game
    // already under way.
    if (session.GameSetupConfirmed == "Y" && session.GameUnderway == "Y") {
      LayOutAndRedraw(p);
      r.laidOut = true;
    }
    session.LastPlayDeleted = "N";
  }
  if (session.GameUnderway == "Y") RegisterBoxScoreEntries(p);
  // A joining client stops here: it neither opens the preferences, sets lineups nor prepares a
  // play call.
  if (joining) return r;

  if (session.GameSetupConfirmed != "Y") {
    // A new game: a quit from the roster screen of the last one is behind it.
    session.QuitGameFromRoster = "N";
    if (!s.PreferencesVisible) r.step = GateStep::OpenPreferences;
    return r;
  }
  const bool bothComputer = g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C";
  if (session.GameUnderway != "Y" && bothComputer) {
    SetBothComputerLineups(p);
    BeginGameUnderway(p);
    // Speed 0 needs no redraw here, since the game may be played out at once below.
    if (session.GameOver != "Y" && GamePreferences(p).Get(setting::ComputerGameSpeed) == 1) {
      RefreshGameScreen(p);
      r.redrawn = true;
    }
  }
  if (session.GameUnderway != "Y") {
    // An entry already open must not be opened twice, but a quit still has to get through to
    // HumanLineups.
    if (s.RosterVisible && session.QuitGameFromRoster != "Y") return r;
    return HumanLineups(p, r);
  }
  if (g.ZoomMode == 0 && bothComputer && GamePreferences(p).Get(setting::ComputerGameSpeed) == 0) {
    // Raised only around the loop, so an activation arriving during it returns at the top instead
    // of starting a second one.
    s.InstantGameRunning = true;
    PlayHeadlessGame(p, 100000);
    s.InstantGameRunning = false;
    // The plays went without display, but the game is on the screen: its end is
    // shown and closed as a watched game's, by the play-box refresh below.
    g.QuickPlayMode = 0;
    r.step = GateStep::PlayedToEnd;
  }
  RefreshPlayBox(p);
  // PlayedToEnd must survive the refresh, which both paths share.
  if (r.step != GateStep::PlayedToEnd) r.step = GateStep::PlayCallReady;
  SettingsRecord& prefs = p.settings->record;
  if (prefs.Get(setting::RightClickTipEdition) != session.EditionYear) {
    prefs.Set(setting::RightClickTipEdition, static_cast<std::int16_t>(session.EditionYear));
    SaveSetupFile(p);
    r.showRightClickTip = true;
  }
  return r;
}

bool AfterPreferencesClosed(Program& p) {
  if (p.session.GameUnderway != "Y") return false;
  RefreshGameScreen(p);
  return true;
}

GateStep LineupEntryClosed(Program& p) {
  SessionState& session = p.session;
  if (session.QuitGameFromRoster == "Y") {
    p.working->TeamSlot = 2;
    session.BusyFlag = 0;
    session.QuitGameFromRoster = "N";
    return GateStep::HideWindow;
  }
  if (session.GameUnderway != "Y") return GateStep::Stopped;
  // GameUnderway is already "Y" here, unlike on the path with two computer managers, so
  // BeginGameUnderway is called in either state.
  BeginGameUnderway(p);
  return GateStep::PlayCallReady;
}

}  // namespace bb
