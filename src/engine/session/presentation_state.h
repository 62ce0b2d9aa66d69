// What the play presenter keeps of a shown game, and the script it writes for the
// game screen. The engine never waits: every pause of a presentation is a timed
// step of the script, which the screen plays on its own timer; the next play runs
// only when the screen has played the script to its end. A headless game keeps the
// bookkeeping and writes no script.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/session/stage_frame.h"
#include "platform/numbers/random_source.h"

namespace bb {

enum class ScriptStepKind : unsigned char {
  ClearRows,       // the play-by-play labels are emptied; `number` rows are in use
  Separator,       // PBPlist gets the separator line of 95 underscores
  CountLamps,      // `number` ball lamps and `code` strike lamps light
  PitchIcon,       // the pitch icon's caption `text` (shown with its line)
  Row,             // label `number` shows `text` (tool tip `tip`) for play line `line`
  ListLine,        // PBPlist gets `text` and selects its last row
  BallInPlay,      // the ball-in-play marker goes beside label `number`
  Sound,           // the sounds of play line `line` (its cues in `cues`)
  Speak,           // the narrator speaks `text` with the speak flags `code`
  Animate,         // the field animation of code `code` for line `line`: frames `firstFrame` on
  Icon,            // icon `code` (1 play quality, 2 ejected, 3 injured) captioned `text` over field spot `number`
  Banner,          // the scoreboard home-run picture with `text`
  ErrorLight,      // the error light shows `text`
  Marker,          // the ball marker `text` is put up
  Wait,            // `ms` milliseconds pass
  SpectatorPause,  // the spectator's Pause button is open for `ms` milliseconds
  Blink,           // icon `code` blinks three times, `ms` shown and `ms` hidden
  Notice,          // a message box with `text` (title `tip`)
  StopSounds,      // a new play begins: the reactions, actions and calls of the last one stop
  PlayBoxSounds,   // the play box's refresh after the play: crowd, announcements, plate music
  ReplaySound,     // the video replay's sounds of recorded frame `number`
  StretchSong,     // the seventh-inning stretch song, entry `number` of the home team's sounds
};

// The sound cues of one play-by-play line as they stood when the line was shown,
// with what the line's sounds read of the play around it.
struct LineSoundCues {
  int crowd = 0;          // LineSoundCue: the crowd's reaction
  double loudness = 0;    // LineSoundVolume: its loudness 0..1 (0 not given)
  int action = 0;         // LineFieldSound: the game-action sound
  int umpire = 0;         // LineUmpireSound: the umpire's call
  int nextAnimation = 0;  // the animation code of the next line (129: off the wall)
  int replayFrame = 0;    // ReplayFrameNumber: the animation frame the line's sounds start with
  int swinging = 0;       // the strike told on the line was swung at
  friend bool operator==(const LineSoundCues&, const LineSoundCues&) = default;
};

struct ScriptStep {
  ScriptStepKind kind = ScriptStepKind::Wait;
  int number = 0;
  int code = 0;
  int line = 0;
  int ms = 0;
  std::string text;
  std::string tip;
  int firstFrame = 0, frameCount = 0;  // Animate: the step's frames in the script
  LineSoundCues cues;                  // Sound: the line's cues
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct PlayScript {
  std::vector<ScriptStep> steps;
  // The field animation's frames of the play, in order; each Animate step names its own.
  std::vector<StageFrame> frames;
  ScriptStep& Add(ScriptStepKind kind) {
    steps.push_back(ScriptStep{});
    steps.back().kind = kind;
    return steps.back();
  }
  void AddWait(int ms) { Add(ScriptStepKind::Wait).ms = ms; }
  // The steps of one kind, in order.
  std::vector<ScriptStep> Of(ScriptStepKind kind) const {
    std::vector<ScriptStep> out;
    for (const ScriptStep& s : steps)
      if (s.kind == kind) out.push_back(s);
    return out;
  }
};

// What the game's loop does once the screen has played the script.
enum class PlayBoxStep : unsigned char {
  None,           // nothing is due (no game, the base-coach window is up)
  HumanCall,      // a person calls next: the play-call box is filled
  ComputerPitch,  // the computer has both calls: the next pitch runs
  Paused,         // the spectator paused the computer's game
  ZoomStopped,    // a zoom ended at one of its stopping rules
  GameEnd,        // the game is over and has been closed
};

// The "Zoom Options" that stop a zoom: a runner in scoring position, runners on
// base, the runs within 1, 2 or 3 (index 1..3), a side without a hit from the 9th.
struct ZoomStopOptions {
  bool RunnerInScoringPosition = false;
  bool RunnersOnBase = false;
  std::array<bool, 4> ScoreWithin{};
  bool NoHitter = false;
};

struct PresentationState {
  int ScreenBusy = 0;
  int AnimationShown = 0;
  int CurrentPlayLine = 0;
  int AnimatedLine = 0;
  int PlayByPlayRow = 0;
  int PlayByPlayRows = 10;
  int HighlightFielder = 0;
  int HighlightCode = 0;
  std::string HomeRunBannerText;
  std::string PitchSequence;
  int LeadBeforeAdvance = 0;
  // [side 1..2][batting place 1..9]: the last fielding position 2..9 of the place.
  std::array<std::array<int, 10>, 3> PlaceLastFieldPosition{};
  int SubstitutionLineFlag = 0;
  // 1 once the play's own lines are on the screen: a line added later (runner
  // advancement, a substitution) is appended to the script as it comes.
  int LinesShown = 0;
  // 1 when this play has its own page of the game film (lines up to 34 go on it).
  int FilmPageKept = 0;
  int StretchHeld = 0;
  int StretchSongPlaying = 0;
  int PregameSpoken = 0;
  int FinalScoreAnnounced = 0;
  // The final score has been added to the walk-off play's summary.
  int WalkOffScoreNoted = 0;
  // The label rows written for the current play (1..20), as the screen shows them.
  std::array<std::string, 21> Rows{};
  // The play's script, and where the screen's player has got to in it.
  PlayScript Script;
  // The answer of the last play-box refresh.
  PlayBoxStep NextStep = PlayBoxStep::None;
  // The message shown by the last usage-penalty alert (for the screen and tests).
  std::string LastAlertText;
  // [side][roster index]: the usage-penalty alert was given in this game.
  std::array<std::array<unsigned char, 101>, 3> UsageAlertedBatter{}, UsageAlertedPitcher{};
  ZoomStopOptions ZoomStops;
  // The stretch song's entry in the home team's sounds (r x 31 + c).
  int StretchSongEntry = 0;
  // The game was saved under its first-pitch name.
  int PregameSaved = 0;
  // The play log and left-on-base counts of the finished game were completed.
  int EndOfGameNormalised = 0;
  // The presentation's own draws (jump wording, stretch song, the shake of an
  // argument): the game's generator is left alone, so a shown game and a headless
  // one of the same seed are the same game.
  RandomSource rng = RandomSource();
};

}  // namespace bb
