// The play box refresh: after every play of a shown game it settles who calls next,
// stops a zoom at its stopping rules, makes the computer's calls, gives the
// once-a-game moments (the first pitch's save and introduction, the stretch), warns
// of usage penalties, fills the play-call box for a person, and closes a finished
// game. It never plays the next pitch: its answer (NextStep) tells the game's loop
// whether a person calls, the computer's pitch runs, or the game is over.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_scan.h"
#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/presentation_state.h"
#include "program/random_draws.h"
#include "game/animation/replay_store.h"
#include "game/presentation/game_end_sequence.h"
#include "game/presentation/media_steps.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_call.h"
#include "game/play_presentation.h"
#include "game/saved_games.h"
#include "game/screen/screen_panels.h"
#include "game/start/pregame_intro.h"
#include "manager/in_game_decisions.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "platform/media/speech_port.h"

namespace bb {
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

bool BothComputer(const GameState& g) { return g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C"; }

// Sets a call text to a literal. The texts are written on every refresh, nearly
// always over one of the same length ("OFFENSE" over "DEFENSE", the same caption
// again): those letters are copied over in place, without a general assignment.
template <std::size_t N>
void SetText(std::string& text, const char (&wanted)[N]) {
  constexpr std::size_t n = N - 1;
  if (text.size() == n) {
    std::memcpy(text.data(), wanted, n);
    return;
  }
  text.assign(wanted, n);
}


bool BatterTargetUp(const GameState& g, int z) {
  if (z <= 100 || z >= 300) return false;
  int side = z / 100, place = z % 10;
  return g.BattingSide == side && g.CurrentBattingPlace[side] == place;
}

// The options of the "Zoom Options" menu that stop a zoom: 1 runner in scoring
// position (the refresh returns), 2 the others (the refresh goes on); 0 none.
int ZoomOptionStop(Program& p) {
  GameState& g = Game(p);
  const ZoomStopOptions& o = g.presentation.ZoomStops;
  if (o.RunnerInScoringPosition && (g.Runners.RunnerOnBase(2) != 0 || g.Runners.RunnerOnBase(3) != 0)) return 1;
  if (o.RunnersOnBase && RunnersOnBase(g) > 0) return 2;
  int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  for (int k = 1; k <= 3; ++k) {
    if (o.ScoreWithin[static_cast<std::size_t>(k)] && margin <= k) return 2;
  }
  if (o.NoHitter && g.Inning >= 9 && (g.HitsBySide[1] == 0 || g.HitsBySide[2] == 0)) return 2;
  return 0;
}

// A zoom that has reached its target or a stopping option ends at once.
bool ZoomStopsAtEntry(Program& p) {
  GameState& g = Game(p);
  if (g.ZoomMode == 0) return false;
  int z = g.ZoomMode;
  bool stop = g.Inning > z || (z > 100 && z < 300 && (g.Inning > 8 || BatterTargetUp(g, z))) || ZoomOptionStop(p) != 0;
  if (stop) g.ZoomMode = 0;
  return stop;
}

// The zoom's rules on every pass of the call loop; true when the refresh returns.
bool ZoomStopsInLoop(Program& p) {
  GameState& g = Game(p);
  int z = g.ZoomMode;
  if (g.Inning > z || g.Inning > 8 || BatterTargetUp(g, z) || (z >= 100 && p.session.GameOver == "Y")) {
    // Without a zoom (nearly always) the mode already reads "N" on both passes.
    if (g.ZoomMode != 0) g.ZoomMode = 0;
    g.ZoomStopped = 1;
  }
  if (g.ZoomMode == 0) return false;
  int option = ZoomOptionStop(p);
  if (option == 0) return false;
  g.ZoomMode = 0;
  if (option == 1) return true;
  g.ZoomStopped = 1;
  return false;
}

// A batting place left without a position takes the fielder missing from the order.
// True when the lineup was changed.
bool RepairLineup(GameState& g) {
  int fs = g.FieldingSide;
  // Asked twice a pitch: a full field and no place without a position (nearly
  // always) leave nothing to repair.
  if (AnyZero(&g.PlayerAtPosition[fs][2], 8) || !AnyZero(&g.BattingOrderPosition[fs][1], 9)) return false;
  int hole = 0;
  for (int place = 1; place <= 9 && hole == 0; ++place)
    if (g.BattingOrder[fs][place] != 0 && g.BattingOrderPosition[fs][place] == 0) hole = place;
  if (hole == 0) return false;
  for (int pos = 2; pos <= 9; ++pos) {
    int player = g.PlayerAtPosition[fs][pos];
    bool inOrder = false;
    for (int place = 1; place <= 10; ++place) inOrder = inOrder || g.BattingOrder[fs][place] == player;
    if (inOrder) continue;
    g.BattingOrder[fs][hole] = player;
    g.BattingOrderPosition[fs][hole] = pos;
    return true;
  }
  return false;
}

// The usage-penalty alert for a person's batter or pitcher, once a game.
void AlertUsagePenalties(Program& p, bool offence) {
  GameState& g = Game(p);
  if (p.rules->LeagueRules.UsageAlert == 0 || !p.View().Shown()) return;
  int side = offence ? g.BattingSide : g.FieldingSide;
  if (g.SideManagerKind[side] != "H") return;
  int player = offence ? g.BatterIndex : g.PitcherIndex;
  if (player <= 0 || player > 100) return;
  auto& alerted = offence ? g.presentation.UsageAlertedBatter : g.presentation.UsageAlertedPitcher;
  if (alerted[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)] != 0) return;
  bool penalised = offence ? g.play.BatterUsagePenalised == 1 : g.play.PitcherUsagePenalised == 1;
  if (!penalised) return;
  if (!offence && g.GamePitchCount[side][player] > 0) return;
  alerted[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)] = 1;
  const PlayerRecord& r = SidePlayer(p, side, player);
  std::string text = Trim(r.FirstName) + " " + Trim(r.LastName) + " is subject to usage penalties!";
  g.presentation.LastAlertText = text;
  p.View().ShowAlert(text, "Usage Penalty Alert!");
}

// The seventh-inning stretch, once a game, at the home 7th's first refresh.
void HoldSeventhInningStretch(Program& p) {
  GameState& g = Game(p);
  PresentationState& st = g.presentation;
  bool moment = g.Inning == 7 && g.BattingSide == 2 && g.Outs == 0 && g.Balls == 0 && g.Strikes == 0 &&
                g.InningRuns[2][static_cast<std::size_t>(InningRow(g.Inning))] == 0 && st.StretchHeld == 0;
  const SettingsRecord& s = GamePreferences(p);
  if (!moment || s.Get(setting::SoundEffectsOn) != 1 || SeventhInningStretchOption(p) != 1) return;
  st.StretchHeld = 1;
  st.StretchSongPlaying = 1;
  // The song is the screen's own choice: its draws leave the game's alone.
  int c = static_cast<int>(st.rng.Uniform() * 3);
  int r = static_cast<int>(st.rng.Uniform() * 10);
  st.StretchSongEntry = r * 31 + c;
  ScriptStep song;
  song.kind = ScriptStepKind::StretchSong;
  song.number = st.StretchSongEntry;
  QueueMediaStep(p, song);
}

// The first pitch of a shown game: the save under its day's name and the
// introduction.
bool AtFirstPitch(const GameState& g) {
  return g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.Balls == 0 && g.Strikes == 0 && g.RunsBySide[1] == 0 &&
         RunnersOnBase(g) == 0;
}

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void WriteButtons(Program& p, GameScreenModel& screen, bool offence, bool human) {
  GameState& g = Game(p);
  const Bases bases = g.BasesOccupied;
  const bool runnerOn = !bases.Empty();
  const bool compact = GamePreferences(p).Get(setting::PlayCallBoxLayout) == 1;
  for (int n = 1; n <= 8; ++n) {
    DisplayItem& button = screen.Item("Command2", n, ItemKind::Control);
    const ButtonCaption* caption = nullptr;
    if (offence) caption = &kOffenceCaptions[n - 1];
    else if (n <= 6) caption = &kDefenceCaptions[n - 1];
    button.visible = caption != nullptr;
    if (caption == nullptr) {
      button.enabled = false;
      continue;
    }
    bool fits = button.rect.width <= 0 || screen.Measure().WidthTwips(caption->full, button.font) <= button.rect.width;
    screen.SetCaption(button, fits && !compact ? caption->full : caption->brief);
    bool enabled = true;
    if (offence) {
      button.tip = caption->full;
      switch (n) {
        case 2: case 5: case 6: enabled = runnerOn; break;
        case 3: enabled = g.Outs != 2 && ((runnerOn && !bases.Has(3)) || bases == Bases{1, 3}); break;
        case 8: enabled = g.Outs != 2 && bases.Has(3); break;
        default: break;
      }
    } else {
      button.tip.clear();
      if (n == 2) button.tip = " Pitch around the hitter (Fewer hits,fewer K's more walks) ";
      if (n == 3) button.tip = " Pitch aggressively (more K's, more Hits, fewer Walks) ";
      if (n == 5) enabled = runnerOn;
      if (n == 6) enabled = runnerOn && g.Balls < 3;
    }
    button.enabled = human && enabled;
  }
}

// The play-call box of the side a person manages; empty and disabled while the
// computer's pitch runs (`offerCalls` false).
void FillPlayCallBox(Program& p, GameScreenModel& screen, bool offerCalls) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  if (d.PlayCallSide != "OFFENSE") d.PlayCallSide = "DEFENSE";
  bool offence = d.PlayCallSide == "OFFENSE";
  int side = offence ? g.BattingSide : g.FieldingSide;
  bool human = offerCalls && g.SideManagerKind[side] == "H";
  bool internet = p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
  PlayCallBoxData& box = screen.playCall;
  box.PlayList.clear();
  if (human) box.PlayList = PlayCallChoices(offence, g.BasesOccupied, g.Balls);
  box.OffenceCalls = offence;
  box.CallPending = false;
  WriteButtons(p, screen, offence, human);
  const Bases bases = g.BasesOccupied;
  screen.Item("NoThrowCheck", 0, ItemKind::Control).visible =
      human && !offence && (bases == Bases{1} || bases == Bases{2} || bases == Bases{1, 2} || bases == Bases{1, 3});
  screen.Item("CpuCommand", 0, ItemKind::Control).enabled = human && !internet;
  bool bothHuman = g.SideManagerKind[1] == "H" && g.SideManagerKind[2] == "H";
  screen.Item("QuickPitchHitCommand", 0, ItemKind::Control).enabled =
      p.rules->LeagueRules.AllowQuickPitchHit != 0 && bothHuman && !internet && g.ZoomMode == 0;
  // The last play's replay, while the chalkboard is on and frames are kept.
  screen.Item("VideoReplayCommand", 0, ItemKind::Control).enabled =
      GamePreferences(p).Get(setting::VideoChalkboardOn) == 1 && ReplayFrameCount(screen) > 0;
  bool localCalls = !internet || g.InternetLocalSide == side;
  screen.Item("ControlShape", 0, ItemKind::Shape).backColor = localCalls ? 0x00FF00 : 0x0000FF;
}

// The box on the screen, or, while the screen holds a play, once it has been shown.
void FillOrHoldPlayCallBox(Program& p, bool offerCalls) {
  GameScreenModel* screen = p.View().Screen();
  if (screen == nullptr) return;
  if (screen->hold.on) {
    screen->hold.playBoxDue = offerCalls ? 1 : 0;
    return;
  }
  FillPlayCallBox(p, *screen, offerCalls);
}

// The play box's sounds after the play: after the play's lines when the screen
// holds them, else now.
void QueuePlayBoxSounds(Program& p) {
  ScriptStep sounds;
  sounds.kind = ScriptStepKind::PlayBoxSounds;
  QueueMediaStep(p, sounds);
}

// The last steps of a refresh that leaves the call with a person: the synopsis,
// the recap, the stretch, the introduction, the first pitch, the announcements.
void AfterTheCall(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const SettingsRecord& s = GamePreferences(p);
  const bool shown = g.QuickPlayMode == 0;
  const bool narrator = s.Get(setting::NarratorOn) == 1;
  if (narrator && shown && s.Get(setting::NarratePlaySynopsis) == 1 && g.ScoringSummaryText.size() > 5 &&
      g.ScoringSummaryText != "GAME-NOT-STARTED") {
    SpeakWhenShown(p, g.ScoringSummaryText, kSpeakQueued);
    g.ScoringSummaryText.clear();
  }
  HoldSeventhInningStretch(p);
  GameScreenModel* screen = p.View().Screen();
  if (AtFirstPitch(g) && shown && screen != nullptr) {
    PresentationState& st = g.presentation;
    const bool frameShown = screen->Item("PregameFrame", 0, ItemKind::Shape).visible;
    const bool speakPending = s.Get(setting::NarratePregame) == 1 && st.PregameSpoken == 0;
    // The introduction fills the pre-game frame; its wording draws from the screen's
    // own generator, never the game's. Built once here, it is also what is spoken. It
    // is made at the defence's call to the lead-off man of a game outside the
    // playoffs, and at any call before the first pitch while the frame the set-up put
    // up is showing or the introduction is still to be spoken: so a person who bats
    // first sees it too, and a playoff frame never shows the last game's pitchers.
    const bool defenceCall = d.PlayCallSide == "DEFENSE" && g.CurrentBattingPlace[1] == 1 && g.PlayoffGameFlag != "Y";
    if (!defenceCall && !frameShown && !speakPending) return;
    const PregameIntro intro = BuildPregameIntro(p, *screen, nullptr);
    // The anthem is the first line's crowd cue.
    if (intro.anthemCue != 0) {
      g.sound.AnthemStarted = 1;
      g.sound.SoundLineIndex = 1;
      ScriptStep anthem;
      anthem.kind = ScriptStepKind::Sound;
      anthem.line = 1;
      anthem.code = intro.anthemCue;
      anthem.cues.crowd = intro.anthemCue;
      QueueMediaStep(p, anthem);
    }
    if (speakPending || frameShown) {
      if (st.PregameSaved == 0) {
        st.PregameSaved = 1;
        g.SavedGameName = FirstPitchSaveName(p);
        SaveGameInProgress(p);
      }
      if (narrator && speakPending) {
        st.PregameSpoken = 1;
        if (!(s.Get(setting::NarrateFullPlayByPlay) == 1 && StartOfGameCommentsOn(p)))
          SpeakWhenShown(p, intro.text, kSpeakQueued);
      }
    }
  }
}

}  // namespace

std::string FirstPitchSaveName(Program& p) {
  GameState& g = Game(p);
  int month = g.ScheduleMonth >= 1 && g.ScheduleMonth <= 12 ? g.ScheduleMonth : 1;
  std::string name = std::string(kMonths[month - 1]) + "-" + std::to_string(g.ScheduleDay);
  if (g.PlayoffGameFlag == "Y") name += "-Playoff";
  name += " " + Trim(SideTeam(p, 1).TeamCity) + " at " + Trim(SideTeam(p, 2).TeamCity);
  if (g.ScheduledGameFlag == "Y" && g.CurrentGameOfDay >= 2) name += "-2";
  return name + "  Current Play.hal";
}

PlayBoxStep RefreshPlayBoxStep(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  SessionState& session = p.session;
  // 1, 2.
  if (session.GameKind == "E") g.CurrentScheduleGame = 0;
  if (session.GameInProgress != "Y") return PlayBoxStep::None;
  if (session.GameOver == "Y") g.ZoomMode = 0;
  if (session.GameKind != "E") session.GameKind = "L";
  // A game played without display only settles whose call is next; its computer
  // managers decide in the play driver, and its caller closes the finished game.
  if (g.QuickPlayMode == 1) {
    if (d.PlayCallSide != "OFFENSE") d.PlayCallSide = "DEFENSE";
    return session.GameOver == "Y" ? PlayBoxStep::None : PlayBoxStep::ComputerPitch;
  }
  // 4.
  if (ZoomStopsAtEntry(p)) return PlayBoxStep::ZoomStopped;
  const bool shown = g.QuickPlayMode == 0;
  // 5, 6, 7.
  if (shown && g.ZoomMode == 0) g.presentation.ScreenBusy = 0;
  if (BothComputer(g) && g.SpectatorPaused == "Y") return PlayBoxStep::Paused;
  // 10.
  if (g.HoldRunnerState != RunnerHold::Holding && g.HoldRunnerState != RunnerHold::Behind) g.HoldRunnerState = RunnerHold::Holding;
  if (g.BasesOccupied.Empty() && g.HoldRunnerState != RunnerHold::Holding) g.HoldRunnerState = RunnerHold::Holding;
  g.BatterIndex = g.BattingOrder[g.BattingSide][g.CurrentBattingPlace[g.BattingSide]];
  // 12.
  if (session.BaseCoachShown == 1 && session.GameOver != "Y" && session.InternetClientFlag != "Y") return PlayBoxStep::None;
  // In an internet game both computers show both sides as a person's; the host
  // closes any base-coach question still open on the client.
  const bool netHost = session.InternetHostFlag == "Y";
  if (g.InternetLocalSide > 0 && g.ZoomMode == 0 && (netHost || session.InternetClientFlag == "Y"))
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  if (netHost) p.Peer().SendCloseBaseChoice(p);
  // The call loop. A lineup found sound stays so for the next pass of a game
  // without display: nothing between two passes moves a player.
  bool lineupSound = false;
  for (int pass = 0; pass < 8; ++pass) {
    RebuildBasesOccupied(g);
    g.PitcherIndex = g.PlayerAtPosition[g.FieldingSide][1];
    bool offence = d.PlayCallSide == "OFFENSE";
    AlertUsagePenalties(p, offence);
    if (!lineupSound) lineupSound = !RepairLineup(g) && !p.View().Shown();
    if (ZoomStopsInLoop(p)) return PlayBoxStep::ZoomStopped;
    if (session.GameOver == "Y" && session.InternetClientFlag != "Y") {
      CloseFinishedGame(p);
      return PlayBoxStep::GameEnd;
    }
    if (!offence) {
      g.CallingTeamSide = g.FieldingSide;
      if (g.SideManagerKind[g.FieldingSide] != "C") break;
      // A computer defence pitches normally and hands the call to the offence.
      g.PitchApproach = "NORMAL";
      d.PlayCallSide = "OFFENSE";
      SetText(d.PlayCallText, "1 Pitch");
      continue;
    }
    g.CallingTeamSide = g.BattingSide;
    if (g.SideManagerKind[g.BattingSide] != "C") break;
    // A computer offence answers at once: the pitch runs, its tactics decided then;
    // the box offers a person nothing meanwhile.
    d.PlayCallSide = "DEFENSE";
    if (shown) FillOrHoldPlayCallBox(p, false);
    if (shown) HoldSeventhInningStretch(p);
    if (shown) QueuePlayBoxSounds(p);
    return PlayBoxStep::ComputerPitch;
  }
  // A person's offence calls next: the home crowd may start its rally at once.
  if (d.PlayCallSide == "OFFENSE") g.sound.RallyTickCount = 9999;
  if (shown) FillOrHoldPlayCallBox(p, true);
  if (netHost) p.Peer().SendPlayBox(p);
  AfterTheCall(p);
  if (shown) QueuePlayBoxSounds(p);
  return PlayBoxStep::HumanCall;
}

void RefreshPlayBox(Program& p) { Game(p).presentation.NextStep = RefreshPlayBoxStep(p); }

void ReleaseScreenHold(Program& p, GameScreenModel& m) {
  const ScreenHold held = m.hold;
  m.hold = ScreenHold{};
  if (!p.game) return;
  if (held.refreshDue) {
    RefreshGameScreen(p, m);
  } else {
    if (held.batterPanelDue) DisplayBatterPanel(p, m);
    if (held.fieldingLabelsDue) DisplayFieldingLineupLabels(p, m);
  }
  if (held.playBoxDue >= 0 && p.session.GameInProgress == "Y") FillPlayCallBox(p, m, held.playBoxDue == 1);
  m.Touch();
}

}  // namespace bb
