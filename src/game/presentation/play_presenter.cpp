// The play presenter: what every presented play does to the game (the designated
// hitter marks, the banner, the highlight, the animation codes, the end-of-game cue,
// the short play-by-play) and, when the play is shown, the script the game screen
// plays: rows, list lines, sounds, speech, animations, icons, markers and waits.
#include "game/presentation/play_presenter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/lines/play_line_table.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/session/presentation_state.h"
#include "game/cards/after_play_markers.h"
#include "game/cards/milestone_marker.h"
#include "game/presentation/play_script_player.h"
#include "game/animation/animation_script.h"
#include "game/animation/replay_store.h"
#include "media/line_sounds.h"
#include "platform/media/speech_port.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/saved_games.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"

namespace bb {
namespace {

// The "Post-Play Outcome Icons" items, in the preferences' order.
enum OutcomeIcon { kAllResults = 0, kHrDistance, kExtraBaseHits, kAllHits, kWalks, kStrikeouts, kSafeOut, kBallStrike };
// The "Post-Play Player Cards" items, in the preferences' order.
enum PlayerCard { kCardHomeRuns = 0, kCardTriples, kCardDoubles, kCardSteals, kCardGreatPlays, kCardErrors, kCardPoorPlays };

bool OutcomeOn(const SettingsRecord& s, OutcomeIcon i) { return Get(s, setting::PostPlayOutcomeIcons, i) == 1; }
bool CardOn(const SettingsRecord& s, PlayerCard i) { return Get(s, setting::PostPlayCardEvents, i) == 1; }

bool IsOneOf(const ResultCode& r, std::initializer_list<const char*> codes) {
  for (const char* c : codes)
    if (r == c) return true;
  return false;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool ChalkboardOn(Program& p) { return GamePreferences(p).Get(setting::VideoChalkboardOn) == 1; }
bool NarratesEveryLine(Program& p) {
  const SettingsRecord& s = GamePreferences(p);
  return s.Get(setting::NarratorOn) == 1 && s.Get(setting::NarrateFullPlayByPlay) == 1;
}

// A pinch runner in the designated hitter's place becomes the designated hitter.
void RunForDesignatedHitter(GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    if (g.SideUsesDh[side] != "Y") continue;
    int place = g.DhBattingSlot[side];
    if (place < 1 || place > 9 || g.BattingOrderPosition[side][place] != 11) continue;
    g.BattingOrderPosition[side][place] = 10;
    int player = g.BattingOrder[side][place];
    if (player > 0) g.SubstitutionMark[side][player] = "PR";
  }
}

// A pitcher who bats has ended his side's designated hitter.
void LoseDesignatedHitter(GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingOrderPosition[side][place] != 1) continue;
      g.SideUsesDh[side] = "N";
      g.DhBattingSlot[side] = 0;
    }
  }
}

int LineCount(const GameState& g) { return std::min(g.PlayLineCount, 40); }

// The ball's flight is shown once, on the line where the ball is put in play (the
// first line that asks for it, when the handler named none).
void KeepOneBallFlight(GameState& g) {
  if (IsOneOf(g.PlayResult, {"W", "HBP", "WP", "PB", "BALK"})) return;
  int inPlay = 0;
  for (int line = 1; line <= LineCount(g); ++line) {
    if (g.LinePresentation[line].LineAnimationCode == 2) {
      inPlay = line;
      break;
    }
  }
  for (int line = LineCount(g); line >= 1; --line) {
    int& code = g.LinePresentation[line].LineAnimationCode;
    if (code == 2) code = 0;
    if (line == inPlay) code = 2;
  }
}

// Once the home-run line has been met (walking up), the runners trot home.
void MarkHomeRunTrot(GameState& g) {
  bool met = false;
  for (int line = LineCount(g); line >= 1; --line) {
    int& code = g.LinePresentation[line].LineAnimationCode;
    if (code == 93) met = true;
    if (met && (code == 101 || code == 103)) code = 199;
  }
}

// The last fielding position each batting place has held.
void KeepLastFieldPositions(GameState& g) {
  if (g.QuickPlayMode == 1) return;
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      int position = g.BattingOrderPosition[side][place];
      if (position >= 2 && position <= 9) g.presentation.PlaceLastFieldPosition[side][place] = position;
    }
  }
}

// ---- The shown play's script.

int RowsInUse(Program& p) {
  const SettingsRecord& s = GamePreferences(p);
  if (s.Get(setting::PlayCallBoxLayout) != 1) return 10;
  // The compact layout's rows follow its play-by-play size; the park layout adds one
  // row on each side.
  int rows = 2 * s.Get(setting::FullScreenPlayByPlayHeight) + 2 * 1 - 1;
  return std::max(rows, 3);
}

std::string Blank55(const std::string& line) { return " " + Trim(line).substr(0, 55); }

// The label rows after the newest line is added as line `lineNumber`: the rows
// scroll once they are full.
void AddRow(Program& p, int lineNumber, PlayScript& script) {
  GameState& g = Game(p);
  PresentationState& s = g.presentation;
  s.PlayByPlayRow += 1;
  if (s.PlayByPlayRow > s.PlayByPlayRows) {
    s.PlayByPlayRow = s.PlayByPlayRows;
    for (int k = 1; k <= s.PlayByPlayRows - 1; ++k) {
      int shown = lineNumber - k;
      int row = s.PlayByPlayRows - k;
      std::string text = shown > 0 ? Blank55(g.PlayLines[shown]) : std::string();
      if (shown == 0) continue;  // the row keeps its caption
      s.Rows[static_cast<std::size_t>(row)] = text;
      ScriptStep& step = script.Add(ScriptStepKind::Row);
      step.number = row;
      step.line = shown;
      step.text = text;
      if (shown > 0) step.tip = " " + Trim(g.PlayLines[shown]) + " ";
    }
    for (int row = s.PlayByPlayRow + 1; row <= 20; ++row) s.Rows[static_cast<std::size_t>(row)].clear();
  }
  std::string text = Blank55(g.PlayLines[lineNumber]);
  s.Rows[static_cast<std::size_t>(s.PlayByPlayRow)] = text;
  ScriptStep& step = script.Add(ScriptStepKind::Row);
  step.number = s.PlayByPlayRow;
  step.line = lineNumber;
  step.text = text;
  step.tip = " " + Trim(g.PlayLines[lineNumber]) + " ";
}

int LineWait(Program& p) {
  if (Game(p).ZoomMode != 0 || Game(p).QuickPlayMode == 1) return 0;
  if (ChalkboardOn(p) && Game(p).presentation.AnimationShown == 1) return 0;
  if (NarratesEveryLine(p)) return 0;
  return GamePreferences(p).Get(setting::PlayByPlaySpeed) * 100 + 1;
}

// Where an icon stands: the fielder's spot, 100 the catcher's (home plate).
int IconSpot(int code) { return code == 100 ? 2 : code; }

void AddFieldingIcon(Program& p, int highlight, PlayScript& script) {
  const SettingsRecord& s = GamePreferences(p);
  if (highlight == 0 || s.Get(setting::ShowPlayQualityIcon) != 1) return;
  bool poor = highlight < 0;
  if (CardOn(s, poor ? kCardPoorPlays : kCardGreatPlays)) return;
  ScriptStep& icon = script.Add(ScriptStepKind::Icon);
  icon.code = 1;
  icon.text = poor ? " Poor Play " : highlight > 100 ? " WEB GEM! " : " Great Play! ";
  icon.number = highlight > 100 ? highlight - 100 : std::abs(highlight);
}

// The line tells a throw in error that got away (the base it was thrown to).
bool ThrowGotAway(Program& p, const PlayLinePresentation& l) {
  return Game(p).play.FieldingErrorFlag == "Y" && l.LineThrowBase >= 2 && l.LineThrowBase <= 4;
}

// The runners' and the fielders' animation codes of one line, in their order.
void AddLineAnimations(Program& p, int line, PlayScript& script) {
  GameState& g = Game(p);
  PlayLinePresentation& l = g.LinePresentation[line];
  auto animate = [&](int code) {
    ScriptStep& a = script.Add(ScriptStepKind::Animate);
    a.code = code;
    a.line = line;
    AnimateScriptStep(p, a, script);
  };
  g.presentation.AnimatedLine = line;
  if (l.LineAnimationCode == 1 || l.LineAnimationCode == 222 || l.LineAnimationCode == 2) animate(l.LineAnimationCode);
  if (l.LineFielder > 0) animate(-l.LineFielder);  // the fielder bobbles
  if (l.LineAnimationCode == 199) animate(199);
  if (line > 2 && l.LineAnimationCode == 101 && g.LinePresentation[line - 1].LineAnimationCode == 101) l.LineAnimationCode = 0;
  int c = l.LineAnimationCode;
  if (c == 13 || (c >= 91 && c <= 109) || (c >= 127 && c <= 129) || (c >= 300 && c <= 499)) animate(c);
  if (ThrowGotAway(p, l)) animate(kLooseBallCode);
}

// The frame of the play's animation the next line's sounds start with: the frames
// the screen's stage has recorded for the replay so far.
int ReplayFrameNow(Program& p) {
  GameScreenModel* screen = p.View().Screen();
  return screen != nullptr ? static_cast<int>(ReplayFrameCount(*screen)) : 0;
}

// The line's sounds, with its cues as they stand now (a later line's play does not
// change what this one sounds), when it has any.
void AddLineSounds(Program& p, int line, PlayScript& script) {
  GameState& g = Game(p);
  // Read without growing the table: a line not written reads as empty.
  const PlayLineTable<PlayLinePresentation>& lines = g.LinePresentation;
  const PlayLinePresentation& l = lines[static_cast<std::size_t>(line)];
  const int next = lines[static_cast<std::size_t>(line + 1)].LineAnimationCode;
  if (l.LineSoundCue <= 0 && l.LineFieldSound <= 0 && l.LineUmpireSound <= 0 && next != 129) return;
  g.sound.SoundLineIndex = line;
  g.sound.AnimationLineIndex = line;
  ScriptStep& sound = script.Add(ScriptStepKind::Sound);
  sound.code = l.LineSoundCue;
  sound.number = l.LineFieldSound;
  sound.line = line;
  sound.cues = LineSoundCues{l.LineSoundCue, l.LineSoundVolume, l.LineFieldSound, l.LineUmpireSound,
                             next, ReplayFrameNow(p), g.play.pitch.SwingFlag};
}

// A shown line told by the narrator: what was being said stops for it.
void AddLineSpeech(const std::string& text, PlayScript& script) {
  ScriptStep& speak = script.Add(ScriptStepKind::Speak);
  speak.text = text;
  speak.code = kSpeakPurgeAndWait;
}

void AddBanner(Program& p, PlayScript& script) {
  GameState& g = Game(p);
  if (g.PlayResult != "HR" || g.BattingSide != 2 || GamePreferences(p).Get(setting::ScoreboardHomeRunOption) != 1) return;
  script.Add(ScriptStepKind::Banner).text = g.presentation.HomeRunBannerText;
}

// One line of the play shown: its row, the list, its sound, animation, icons,
// its wait and its speech.
void ShowLine(Program& p, int line, PlayScript& script) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  PresentationState& st = g.presentation;
  st.CurrentPlayLine = line;
  AddRow(p, line, script);
  script.Add(ScriptStepKind::ListLine).text = " " + Trim(g.PlayLines[line]).substr(0, 75);
  PlayLinePresentation& l = g.LinePresentation[line];
  if (l.LineAnimationCode == 2) script.Add(ScriptStepKind::BallInPlay).number = st.PlayByPlayRow;
  if (s.Get(setting::ShortPlayByPlay) == 1 && (l.LineFieldSound == 1 || l.LineFieldSound == 2 || l.LineFieldSound == 4))
    l.LineFieldSound = 0;
  if (s.Get(setting::SoundEffectsOn) == 1) AddLineSounds(p, line, script);
  bool chalk = ChalkboardOn(p);
  if (chalk) AddLineAnimations(p, line, script);
  AddFieldingIcon(p, l.LineFieldingHighlight, script);
  int ejected = l.LineEjectionMarker;
  if (((ejected >= 1 && ejected <= 9) || ejected == 100) && s.Get(setting::ShowEjectionIcon) == 1) {
    ScriptStep& icon = script.Add(ScriptStepKind::Icon);
    icon.code = 2;
    icon.number = IconSpot(ejected);
    icon.text = "Ejected";
  }
  bool narrated = NarratesEveryLine(p);
  if (!narrated) {
    int wait = LineWait(p);
    if (wait > 0) script.AddWait(wait);
  }
  if (narrated && g.QuickPlayMode == 0 && Trim(g.PlayLines[line]) != "..") AddLineSpeech(Trim(g.PlayLines[line]), script);
  if (!chalk && line == g.play.hits.HomeRunLineNumber) AddBanner(p, script);
}

void ShowLines(Program& p, PlayScript& script) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  PresentationState& st = g.presentation;
  script.Add(ScriptStepKind::ClearRows).number = RowsInUse(p);
  st.Rows = {};
  // The field animation takes the play's facts now, before anything resets them.
  BeginPlayAnimation(p);
  if (p.session.GameUnderway == "Y") script.Add(ScriptStepKind::Separator);
  std::string caption = PitchIconCaption(g.pitchEvents.PitchType, g.pitchEvents.PitchSpeed, s.Get(setting::ShowPitchSpeed) == 1,
                                         s.Get(setting::ShowPitchType) == 1);
  if (!caption.empty()) script.Add(ScriptStepKind::PitchIcon).text = " " + caption + " ";
  ScriptStep& lamps = script.Add(ScriptStepKind::CountLamps);
  lamps.number = g.Balls >= 0 && g.Balls <= 3 ? g.Balls : 0;
  lamps.code = g.Strikes >= 0 && g.Strikes <= 2 ? g.Strikes : 0;
  st.PlayByPlayRows = RowsInUse(p);
  st.PlayByPlayRow = 0;
  for (int line = 1; line <= g.PlayLineCount && line <= kMaxPlayLines - 1; ++line) ShowLine(p, line, script);
}

// Someone argued a call or was ejected on this play.
bool ArgumentOrEjection(const GameState& g) {
  const PitchEventPlayFlags& f = g.play.pitch;
  if (f.BatterEjectedThisPlay || f.PitcherEjectedThisPlay || f.CatcherEjectedThisPlay) return true;
  if (f.BatterArguing || f.PitcherArguing || f.CatcherArguing) return true;
  for (int line = 1; line <= g.PlayLineCount && line < kMaxPlayLines; ++line)
    if (g.LinePresentation[line].LineEjectionMarker > 0) return true;
  return false;
}

// 17p to 17x: the error light, the markers, the spectator pause and the blinks.
void AddAfterPlaySteps(Program& p, PlayScript& script) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  if (!g.ErrorNotation.empty()) script.Add(ScriptStepKind::ErrorLight).text = g.ErrorNotation == "WP" ? "WP" : " " + g.ErrorNotation + " ";
  std::string marker = PitchLevelMarker(p);
  if (!marker.empty()) {
    for (int i = 0; i < 5; ++i) script.AddWait(100);
    script.Add(ScriptStepKind::Marker).text = marker;
  }
  std::string outcome = OutcomeIconText(p);
  if (!outcome.empty()) script.Add(ScriptStepKind::Marker).text = outcome;
  if (g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C" && s.Get(setting::ComputerGameSpeed) == 1)
    script.Add(ScriptStepKind::SpectatorPause).ms = 500;
  for (const ScriptStep& icon : script.Of(ScriptStepKind::Icon)) {
    ScriptStep& blink = script.Add(ScriptStepKind::Blink);
    blink.code = icon.code;
    bool cardOpen = icon.code == 1 && CardOn(s, g.presentation.HighlightCode > 0 ? kCardGreatPlays : kCardPoorPlays);
    blink.ms = cardOpen ? 75 : 250;
  }
  if (ChalkboardOn(p)) script.AddWait(500);
  // y. The post-play player card and the milestone banner.
  if (MilestoneMarkerWanted(p)) script.Add(ScriptStepKind::Marker).code = kMilestoneMarker;
  if (g.PlayResult == "RAINDELAY" && p.session.InternetHostFlag != "Y" && p.session.InternetClientFlag != "Y") {
    ScriptStep& notice = script.Add(ScriptStepKind::Notice);
    notice.text = "Rain delay. Check your pitchers!";
    notice.tip = notice.text;
  }
}

}  // namespace

std::string HomeRunBanner(Program& p) {
  GameState& g = Game(p);
  if (g.BatterIndex <= 0) return std::string();
  const PlayerRecord& batter = SidePlayer(p, g.BattingSide, g.BatterIndex);
  int n = BlockLine(batter.SplitBattingLines, 1, kReplayKind).HomeRuns + BlockLine(batter.SplitBattingLines, 2, kReplayKind).HomeRuns;
  if (p.session.InternetClientFlag == "Y") n += 1;
  std::string name = Upper(Trim(batter.FirstName) + " " + Trim(batter.LastName));
  std::string text = "HOME RUN";
  if (p.session.GameKind != "E") text += " #" + std::to_string(n);
  text += "\r" + name;
  if (g.BasesOccupied == Bases{1, 2, 3}) text = "GRAND SLAM\r" + name;
  if (g.Inning > 8 && g.RunsBySide[2] > g.RunsBySide[1]) text = "WALK OFF HR\r" + name;
  return text;
}

void ScanFieldingHighlights(Program& p) {
  GameState& g = Game(p);
  PresentationState& s = g.presentation;
  for (int line = 1; line <= LineCount(g); ++line) {
    int code = g.LinePresentation[line].LineFieldingHighlight;
    if (code == 0) continue;
    s.HighlightCode = code;
    int position = code > 100 ? code - 100 : std::abs(code);
    s.HighlightFielder = position >= 1 && position <= 10 ? g.PlayerAtPosition[g.FieldingSide][position] : 0;
  }
}

bool PlayEndsGame(Program& p) {
  GameState& g = Game(p);
  if (p.session.GameOver == "Y") return true;
  if (g.Inning < g.RegulationInnings) return false;
  int visitors = g.RunsBySide[1], home = g.RunsBySide[2];
  if (g.BattingSide == 1 && g.Outs >= 3 && home > visitors) return true;
  if (g.BattingSide == 2 && g.Outs >= 3 && visitors > home) return true;
  return g.BattingSide == 2 && home > visitors;
}

void SetEndOfGameCue(Program& p) {
  GameState& g = Game(p);
  if (!PlayEndsGame(p) || g.PlayLineCount < 1 || g.PlayLineCount >= kMaxPlayLines) return;
  g.LinePresentation[g.PlayLineCount].LineSoundCue = g.RunsBySide[1] > g.RunsBySide[2] ? 70 : 199;
}

void RewriteShortPlayByPlay(Program& p) {
  GameState& g = Game(p);
  for (int line = 1; line < kMaxPlayLines; ++line) g.PlayLines[line].clear();
  // a. One line per part of the summary, the text after a comma starting the next.
  int count = 1;
  for (char c : g.ScoringSummaryText) {
    if (c == ',') {
      if (count + 1 < kMaxPlayLines) ++count;
      continue;
    }
    g.PlayLines[count] += c;
  }
  // b. A called ball or strike is one word.
  if (g.PlayResult == "BALL" || g.PlayResult == "STRIKE") {
    for (int line = 1; line <= count; ++line) g.PlayLines[line].clear();
    count = 1;
    g.PlayLines[1] = g.PlayResult == "BALL" ? "ball" : "strike";
  }
  // c. The outs the play made.
  int loggedOuts = g.PlayLogCount > 0 && g.PlayLogCount < static_cast<int>(g.PlayLogTable.size())
                       ? g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)].LogOuts
                       : 0;
  if (g.Outs > loggedOuts && count + 1 < kMaxPlayLines) g.PlayLines[++count] = std::to_string(g.Outs) + " out";
  // e. A pitchout.
  if (g.ScoringSummaryText.rfind("--", 0) == 0 && g.PitchApproach == "PITCHOUT") {
    count = 1;
    g.PlayLines[1] = "pitch out";
  }
  // g. A throwing error is told on the last line.
  if (g.play.FieldingErrorFlag == "Y") g.PlayLines[count] += ", throwing error";
  g.PlayLineCount = count;
}

std::string PitchIconCaption(const std::string& pitchType, int speed, bool showSpeed, bool showType) {
  std::string type = pitchType.empty() || pitchType == "FAST" ? "FASTBALL" : pitchType;
  std::string written = type.substr(0, 1);
  for (std::size_t i = 1; i < type.size(); ++i) written += static_cast<char>(std::tolower(static_cast<unsigned char>(type[i])));
  if (showSpeed && showType) return std::to_string(speed) + "-" + written;
  if (showSpeed) return std::to_string(speed);
  if (showType) return written;
  return std::string();
}

void ExtendPitchSequence(GameState& g, bool internetClient) {
  std::string& seq = g.presentation.PitchSequence;
  const ResultCode& r = g.PlayResult;
  if (r == "STEAL") seq += "-" + g.pitchEvents.PitchType.substr(0, 1);
  else if (IsOneOf(r, {"BALL", "WP", "PB", "PITCHOUT"})) seq += "-B";
  else if (r == "FOUL") seq += "-F";
  else if (r == "STRIKE") seq += "-S";
  else if (internetClient) seq = "-";
  if (!seq.empty() && seq[0] == '-') seq.erase(0, 1);
}

std::string PitchLevelMarker(Program& p) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  const ResultCode& r = g.PlayResult;
  if (!IsOneOf(r, {"BALL", "STRIKE", "PB", "WP", "FOUL", "STEAL", "BANG", "BANGS"})) return std::string();
  bool safeOut = OutcomeOn(s, kAllResults) || OutcomeOn(s, kSafeOut);
  bool ballStrike = OutcomeOn(s, kAllResults) || OutcomeOn(s, kBallStrike);
  std::string text;
  if (g.play.BangBangFlag == "Y" || r.View().rfind("BANG", 0) == 0) {
    // The bang-bang play at first is put up by itself; the text then follows the options.
    text = r == "BANGS" || r == "S" ? "BANGS" : "BANGGB";
    if (!safeOut) text.clear();
  }
  if (g.StealCalled || g.play.PickoffThrowCalled == "Y" || g.PitchApproach == "PICKOFF") {
    if (g.play.RunnerSafe == "Y") text = "SAFE";
    else if (g.play.RunnerSafe == "N") text = "OUT";
    if (r == "FOUL") text = "FOUL";
    if (!safeOut) text.clear();
  }
  if (IsOneOf(r, {"BALL", "STRIKE", "PB", "WP", "BK", "FOUL"}) && !ballStrike) text.clear();
  std::string_view v = r.View();
  if (v.size() >= 2 && (v.substr(v.size() - 2) == "PB" || v.substr(v.size() - 2) == "WP")) text = std::string(v.substr(v.size() - 2));
  return Trim(text);
}

std::string OutcomeIconText(Program& p) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  const ResultCode& r = g.PlayResult;
  bool keep = OutcomeOn(s, kAllResults) || (r == "HR" && OutcomeOn(s, kHrDistance)) ||
              (IsOneOf(r, {"D", "T", "HR"}) && OutcomeOn(s, kExtraBaseHits)) ||
              (IsOneOf(r, {"S", "D", "T", "HR"}) && OutcomeOn(s, kAllHits)) || (r == "W" && OutcomeOn(s, kWalks)) ||
              (r == "K" && OutcomeOn(s, kStrikeouts));
  return keep ? Trim(std::string(r.View())) : std::string();
}

void ShowPlayByPlayLine(Program& p) {
  GameState& g = Game(p);
  PresentationState& st = g.presentation;
  const int n = g.PlayLineCount;
  if (n < 1 || n >= kMaxPlayLines) return;
  // A longer line equal to the one before (a runner told twice) is not repeated.
  const std::string line = Trim(g.PlayLines[n]);
  if (n > 2 && line.size() > 4 && line == Trim(g.PlayLines[n - 1])) return;
  if (g.ZoomMode != 0) return;
  // The play's film page takes the line.
  PlayDriverState& d = Driver(p);
  if (n <= 34 && st.FilmPageKept == 1 && g.FilmPageNumber >= 1 && g.FilmPageNumber <= static_cast<int>(d.FilmPages.size())) {
    std::string filmed = g.PlayLines[n].substr(0, 55);
    filmed.resize(55, ' ');
    d.FilmPages[static_cast<std::size_t>(g.FilmPageNumber - 1)].Lines[static_cast<std::size_t>(n - 1)] = TrimRight(filmed);
  }
  // The line that ends the game carries the end-of-game cue.
  SetEndOfGameCue(p);
  if (g.QuickPlayMode == 1) return;
  p.View().ShowPlayByPlayLine();
  // The rest only when the play's own lines are on the screen; before that the
  // presenter shows this line with the others.
  if (st.LinesShown != 1) return;
  PlayScript& script = st.Script;
  AddRow(p, n, script);
  script.Add(ScriptStepKind::ListLine).text = " " + TrimRight(g.PlayLines[n]).substr(0, 55);
  const SettingsRecord& s = GamePreferences(p);
  if (NarratesEveryLine(p)) AddLineSpeech(line, script);
  PlayLinePresentation& l = g.LinePresentation[n];
  if (st.SubstitutionLineFlag != 1 && ChalkboardOn(p)) {
    st.AnimatedLine = n;
    if (l.LineAnimationCode > 98 || l.LineAnimationCode == 13) {
      ScriptStep& a = script.Add(ScriptStepKind::Animate);
      a.code = l.LineAnimationCode;
      a.line = n;
      AnimateScriptStep(p, a, script);
    }
    if (ThrowGotAway(p, l)) {
      ScriptStep& a = script.Add(ScriptStepKind::Animate);
      a.code = kLooseBallCode;
      a.line = n;
      AnimateScriptStep(p, a, script);
    }
  }
  st.CurrentPlayLine = n;
  if (st.SubstitutionLineFlag != 1 && p.session.InternetClientFlag != "Y" && s.Get(setting::SoundEffectsOn) == 1)
    AddLineSounds(p, n, script);
  int wait = LineWait(p);
  if (wait > 0) script.AddWait(wait);
  if (st.SubstitutionLineFlag != 1) AddFieldingIcon(p, l.LineFieldingHighlight, script);
  // The internet host sends the line and waits for the client to have shown it.
  if (p.session.InternetHostFlag == "Y") p.Peer().SendQuickPrint(p);
}

void ShowSubstitutionLine(Program& p) {
  PresentationState& st = Game(p).presentation;
  st.SubstitutionLineFlag = 1;
  ShowPlayByPlayLine(p);
  st.SubstitutionLineFlag = 0;
}

void PresentPlayResult(Program& p) {
  GameState& g = Game(p);
  PresentationState& st = g.presentation;
  const SettingsRecord& s = GamePreferences(p);
  const bool client = p.session.InternetClientFlag == "Y";
  // 1 to 12: the bookkeeping of every presented play.
  RunForDesignatedHitter(g);
  st.HomeRunBannerText = HomeRunBanner(p);
  st.HighlightFielder = st.HighlightCode = 0;
  ScanFieldingHighlights(p);
  LoseDesignatedHitter(g);
  KeepOneBallFlight(g);
  MarkHomeRunTrot(g);
  KeepLastFieldPositions(g);
  st.ScreenBusy = 1;
  // The end of the game: its cue, and an exhibition game's saved game goes.
  if (PlayEndsGame(p)) {
    SetEndOfGameCue(p);
    if (p.session.GameKind == "E" && g.SavedGameFilesExist == 1) {
      DeleteCurrentGameHalFiles(p);
      g.SavedGameFilesExist = 0;
    }
  }
  // The short play-by-play.
  if (s.Get(setting::ShortPlayByPlay) == 1) {
    for (int line = 1; line <= LineCount(g); ++line) g.LinePresentation[line].LineFieldSound = 0;
    if ((!ChalkboardOn(p) || g.QuickPlayMode == 1) && !client) RewriteShortPlayByPlay(p);
  }
  // A zoomed play shows nothing; its continuation was resolved by its handler.
  st.AnimationShown = 0;
  st.Script = PlayScript{};
  // A new play: the last one's reactions, actions and calls stop, and its recorded
  // sounds go with its frames.
  ClearReplaySounds(p);
  if (s.Get(setting::SoundEffectsOn) == 1) st.Script.Add(ScriptStepKind::StopSounds);
  // A play that ends the plate appearance ends its announcements.
  if (!IsOneOf(g.PlayResult, {"BALL", "FOUL", "STRIKE", "WP", "PB", "BK", "BALK"})) {
    g.sound.BatterAnnouncementMade = 0;
    g.sound.PendingAnnouncementSpoken = 0;
  }
  if (g.ZoomMode != 0) {
    g.PlayContinuation = "N";
    st.ScreenBusy = 0;
    return;
  }
  // The play shown. An internet host sends the whole play before any line of it is
  // shown and waits for the client to have shown them before the continuation.
  const bool host = p.session.InternetHostFlag == "Y";
  ExtendPitchSequence(g, client);
  st.LeadBeforeAdvance = g.RunsBySide[g.BattingSide] - g.RunsBySide[g.FieldingSide];
  if (host) p.Peer().SendPlayByPlay(p);
  ShowLines(p, st.Script);
  st.LinesShown = 1;
  if (host) p.Peer().AwaitPlayViewed(p);
  // m. The continuation: runner advancement adds its own lines to the script. A game
  // between computer managers had it resolved by its handler already (as without
  // display); only the end of the game is checked then.
  if (!PlayShown(g)) g.PlayContinuation = "N";
  ResolvePlayContinuation(p);
  if (st.HighlightFielder == 0 && st.HighlightCode == 0) ScanFieldingHighlights(p);
  // o. An argument or a fight: the ejected walk off.
  if (ChalkboardOn(p) && !LimitVideoExtrasOn(p) && g.PlayLineCount >= 1 && ArgumentOrEjection(g)) {
    ScriptStep& walk = st.Script.Add(ScriptStepKind::Animate);
    walk.code = kEjectionWalkCode;
    walk.line = std::min(g.PlayLineCount, kMaxPlayLines - 1);
    AnimateScriptStep(p, walk, st.Script);
  }
  AddAfterPlaySteps(p, st.Script);
  // The markers are worked out now, while the game stands at this play; the screen
  // shows them when its script reaches them.
  if (GameScreenModel* screen = p.View().Screen()) PlaceScriptMarkers(p, *screen, st.Script);
  g.PlayContinuation = "N";
  // The host's game that ended closes after the play's statistics have gone out.
  if ((host && p.session.GameOver != "Y") || (!host && p.session.GameOver == "Y")) RefreshPlayBox(p);
  g.PitchApproach = "NORMAL";
  st.ScreenBusy = 0;
}

std::string ShownPitchSequence(const Program& p) { return p.game->presentation.PitchSequence; }

}  // namespace bb
