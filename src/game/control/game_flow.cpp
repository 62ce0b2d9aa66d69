/*
 * Carries out the game window's commands that start, rewind, fast-forward, pause or abandon the
 * game held in the program. They work by changing shared game and session state, above all the
 * manager kinds of sides 1 and 2 ("H" or "C"), the zoom mode and the in-progress flags, and they
 * return a small result for the window to act on. Undo and zoom both park the manager kinds in
 * ZoomSavedManagerKinds and put them back at the end. Where SetPitchManagers is called, it comes
 * after the kinds have been changed.
 */
#include "game/control/game_flow.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/driver/play_start.h"
#include "engine/driver/driver_tools.h"
#include "engine/driver/lineup_announcements.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/score_ticker.h"
#include "game/control/link_display.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/presentation/game_end_sequence.h"
#include "game/resume_game.h"
#include "game/saved_game_names.h"
#include "game/saved_games.h"
#include "game/start/pregame_intro.h"
#include "platform/bytes/bytes.h"
#include "media/line_sounds.h"
#include "platform/media/media_port.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

bool BothComputer(const GameState& g) { return g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C"; }

// An unreadable or missing file counts as length 0, so callers can test presence and a minimum
// size in one comparison.
std::uintmax_t FileLength(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

bool EndsWithSound(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto ends = [&](const char* e) {
    const std::string s(e);
    // The length test comes first because the subtraction is unsigned and would wrap round for a
    // name shorter than the ending.
    return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  return ends(".WAV") || ends(".MP3");
}

// The managers go back to those of the set-up, the game is shown again.
void EndZoom(GameState& g) {
  g.SideManagerKind = g.driver.ZoomSavedManagerKinds;
  g.QuickPlayMode = 0;
  g.driver.PlayCallSide = "DEFENSE";
  g.ZoomMode = 0;
}

}  // namespace

PlayBallResult PlayBall(Program& p, GameScreenModel& m, MediaPort& media) {
  GameState& g = *p.game;
  PlayBallResult out;
  HidePregameFrame(m);
  // First pitch means the top of the first with nobody out, nobody on and no run in yet. At any
  // later point only the pregame frame is hidden, and the save name and the sounds stay untouched.
  out.atStart = g.Inning == 1 && g.Outs == 0 && g.BattingSide == 1 && g.BasesOccupied.Empty() &&
                RunnersOnBase(g) == 0 && g.InningRuns[1][U(InningRow(1))] == 0;
  if (!out.atStart) return out;
  g.SavedGameName = FirstPitchSaveName(p);
  const SettingsRecord& r = GamePreferences(p);
  if (r.Get(setting::UmpireVolume) > 0 && r.Get(setting::SoundEffectsOn) == 1) {
    // The umpire's voice is the screen's own choice: its draws leave the game's alone.
    media.SetVolume(kUmpirePlayer, 40 + static_cast<int>(m.rng.Uniform() * 15) + 1);
    const int variant = static_cast<int>(m.rng.Uniform() * 10);
    const std::string name = Trim(p.settings->sounds.Name(50, variant));
    // Only a plain file name is played, since it is joined to the sounds folder. A name with a
    // slash or backslash is passed over and umpireCalled stays false, so the window has nothing to
    // wait for.
    const bool bare = name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
    if (bare && EndsWithSound(name)) {
      media.SetSource(kUmpirePlayer, (p.settings->SoundsFolder / name).string());
      out.umpireCalled = true;
    }
  }
  media.SetSource(kPregameMusicPlayer, "");
  const bool human = g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H";
  // The play list gets the focus only if a person manages a side, the game is being displayed and
  // there are plays to choose from.
  out.focusPlayList = g.QuickPlayMode == 0 && human && !m.playCall.PlayList.empty();
  return out;
}

UndoOutcome DeleteLastPlay(Program& p, GameControlState& c, bool locked) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  if (locked) {
    p.Prompt().Beep();
    return UndoOutcome::Beeped;
  }
  // The copy the result picker wrote before the last play, named by the one builder.
  const std::string undoName = DatedSavedGameFileName(p, SavedGameFileName(p, SavedGameNameKind::PreviousPlay));
  const fs::path undoFile = p.LeagueFile(undoName);
  // A playoff game is given length 0 on purpose, so it ends in the same refusal as a missing or
  // too short copy.
  const std::uintmax_t length = g.PlayoffGameFlag == "Y" ? 0 : FileLength(undoFile);
  if (length < 10000) {
    p.Prompt().Message("Unable to delete last play!", "Unable to delete last play!");
    return UndoOutcome::Unable;
  }
  if (p.Prompt().Message("Delete last play?\r\r" + g.ScoringSummaryText, "Delete Last Play?", PromptButtons::YesNo,
                         PromptIcon::Critical) != PromptAnswer::Yes) {
    return UndoOutcome::Declined;
  }
  // Kept aside over the reload.
  const int park = p.catalog->ParkNumber;
  const int localSide = g.InternetLocalSide, netLocal = g.NetLocalSide, netRemote = g.NetRemoteSide;
  // The managers are parked in the zoom's field and taken from there after the reload, so
  // ResumeSavedGame must leave that field alone. A zoom cannot be using it at the same moment, as
  // RunZoom restores the managers before it returns.
  g.driver.ZoomSavedManagerKinds = g.SideManagerKind;
  const Flag scheduled = g.ScheduledGameFlag;
  const int scheduleGame = g.CurrentScheduleGame, month = g.ScheduleMonth, day = g.ScheduleDay;
  const std::string kind = s.GameKind;
  const std::string summary = g.ScoringSummaryText;
  const PlayLogEntry lastEntry = g.PlayLogCount > 0 ? CurrentPlayLogEntry(g) : PlayLogEntry{};
  const int deletedLines = g.PlayLineCount;
  std::array<std::string, 31> deletedPlay{};
  // Lines are numbered from 1 and index 0 is unused. A play of 4 lines gives its text in 1 to 4
  // and "-" in 5 to 30. The text is copied now because the reload replaces the game it comes from.
  for (int n = 1; n <= 30; ++n) deletedPlay[U(n)] = n <= deletedLines ? Trim(g.PlayLines[U(n)]) : "-";
  const std::string situation = g.driver.SituationLine;

  c.UndoReloadActive = 1;
  // The schedule fields are blanked for the reload only; the values kept above go back in once the
  // saved game has been read.
  g.ScheduledGameFlag = "N";
  g.CurrentScheduleGame = 0;
  // ResumeSavedGame is given no file name, so the name of the undo copy has to be in BoxFileName
  // before the call.
  s.BoxFileName = undoName;
  const bool read = ResumeSavedGame(p, true);
  g.GameRestoreInProgress = "N";
  s.GameInProgress = "Y";
  s.LastPlayDeleted = "Y";
  if (read) {
    // The film keeps the deleted play on a page of its own.
    if (g.FilmPageNumber < kMaxFilmPages) ++g.FilmPageNumber;
    auto& pages = g.driver.FilmPages;
    if (static_cast<int>(pages.size()) < g.FilmPageNumber) pages.resize(static_cast<std::size_t>(g.FilmPageNumber));
    FilmPageText& page = pages[static_cast<std::size_t>(g.FilmPageNumber - 1)];
    page.Title = situation.substr(0, 55);
    // Page lines count from 0 and the kept lines from 1, hence the shift by one.
    for (int n = 1; n <= 30; ++n) page.Lines[static_cast<std::size_t>(n - 1)] = deletedPlay[U(n)];
    for (std::size_t i = 30; i < page.Lines.size(); ++i) page.Lines[i].clear();
    // The play log shows what was taken back.
    PlayLogEntry note = g.PlayLogCount > 0 ? CurrentPlayLogEntry(g) : lastEntry;
    ++g.PlayLogCount;
    note.LogText = summary + " *DELETED*";
    CurrentPlayLogEntry(g) = note;
  }
  c.UndoReloadActive = 0;
  p.catalog->ParkNumber = park;
  LoadSetupFile(p);
  g.ScheduledGameFlag = scheduled;
  g.CurrentScheduleGame = scheduleGame;
  g.ScheduleMonth = month;
  g.ScheduleDay = day;
  s.GameKind = kind;
  s.GameUnderway = "Y";
  g.driver.PlayCallSide = "DEFENSE";
  c.ScreenRefreshSuppressed = 0;
  // The sides keep the managers they had when the undo was asked for, whatever the saved copy
  // held.
  g.SideManagerKind = g.driver.ZoomSavedManagerKinds;
  if (s.InternetHostFlag == "Y") {
    // The reload may have replaced the link's sides, so they are restored before the update goes
    // to the other player.
    g.InternetLocalSide = localSide;
    g.NetLocalSide = netLocal;
    g.NetRemoteSide = netRemote;
    p.Peer().SendUpdate(p);
    g.CallingTeamSide = g.driver.PlayCallSide == "OFFENSE" ? g.BattingSide : g.FieldingSide;
  }
  // The same play cannot be taken back twice.
  std::error_code ec;
  // With the copy gone, the next undo finds length 0 and is refused until a new copy has been
  // written. The error code form keeps a failed removal from throwing.
  fs::remove(undoFile, ec);
  return UndoOutcome::Deleted;
}

// Items 1 to 9 are their own codes and 10 to 13 come from the table. Items 14 to 22 give 101 to
// 109 (14 + 87 = 101), and 23 to 31 give 201 to 209 (23 + 178 = 201). Any other item gives 0,
// which RunZoom turns down.
int ZoomCodeForItem(int n) {
  if (n >= 1 && n <= 9) return n;
  static constexpr int kChances[] = {301, 302, 401, 402};
  if (n >= 10 && n <= 13) return kChances[n - 10];
  if (n >= 14 && n <= 22) return 87 + n;
  if (n >= 23 && n <= 31) return 178 + n;
  return 0;
}

void LoadZoomStops(Program& p) {
  GameState& g = *p.game;
  const SettingsRecord& r = GamePreferences(p);
  ZoomStopOptions& o = g.presentation.ZoomStops;
  o.RunnersOnBase = r.Get(setting::ZoomPauseRunnersOn) != 0;
  o.RunnerInScoringPosition = r.Get(setting::ZoomPauseScoringPosition) != 0;
  // The setting's elements 0 to 2 go to places 1 to 3, so the index of ScoreWithin is the run
  // margin itself.
  for (std::size_t k = 0; k < 3; ++k) o.ScoreWithin[k + 1] = Get(r, setting::ZoomPauseScoreWithin, k) == 1;
  o.NoHitter = r.Get(setting::ZoomPauseNoHitter) != 0;
}

ZoomResult RunZoom(Program& p, GameControlState& c, int item) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  ZoomResult out;
  if (s.InternetClientFlag == "Y") {
    p.Prompt().Message("Zoom is not available as remote player!", "Invalid Choice!", PromptButtons::Ok,
                       PromptIcon::Critical);
    return out;
  }
  const int code = ZoomCodeForItem(item);
  if (code == 0) return out;
  // The speed is set to 0 in the settings record and in the driver's own copy, so the two agree.
  // The old speed is not kept for later.
  p.settings->record.Set(setting::ComputerGameSpeed, std::uint8_t{0});
  g.driver.options.ComputerGameSpeed = 0;
  if (item == 9) {
    // To the end: the computer manages both sides for the rest of the game.
    g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
    g.ZoomMode = 0;
    g.QuickPlayMode = 1;
    out.plays = PlayHeadlessGame(p, 100000).plays;
    g.QuickPlayMode = 0;
    if (s.GameOver == "Y") CloseFinishedGame(p);
    out.outcome = ZoomOutcome::GameOver;
    return out;
  }
  // Must come before both sides turn to "C", since EndZoom restores whatever is parked here.
  g.driver.ZoomSavedManagerKinds = g.SideManagerKind;
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  g.ZoomMode = code;
  g.ZoomStopped = 0;
  LoadZoomStops(p);
  const bool pitchingChangeStops = GamePreferences(p).Get(setting::ZoomPausePitchingChange) != 0;
  // Both sides' pitchers are added up, so a change by either team shows. If each has used 1, the
  // sum is 2, and the first play that leaves it at 3 ends the zoom.
  const int pitchersAtStart = g.PitchersUsedCount[1] + g.PitchersUsedCount[2];
  // Plays without display until a stop test ends the zoom; a zoom never outlives
  // the game, and a game that will not end stops the loop.
  for (int guard = 0; guard < 100000 && s.GameOver != "Y" && g.ZoomMode != 0; ++guard) {
    const PlayBoxStep step = RefreshPlayBoxStep(p);
    // The refresh can itself end the zoom, so the mode is tested again before a play is run; a
    // play stopped here is neither made nor counted.
    if (step != PlayBoxStep::ComputerPitch || g.ZoomMode == 0) break;
    PlayNextPlay(p);
    ++out.plays;
    if (pitchingChangeStops && g.PitchersUsedCount[1] + g.PitchersUsedCount[2] != pitchersAtStart) break;
  }
  // Every way out of the loop passes here, so the managers are back before SetPitchManagers and
  // the announcements run.
  EndZoom(g);
  // The next pitch is called by the managers the game went back to.
  SetPitchManagers(p);
  c.ScreenRefreshSuppressed = 0;
  AnnounceLineupChanges(p);
  if (s.GameOver == "Y") {
    RefreshPlayBoxStep(p);
    out.outcome = ZoomOutcome::GameOver;
  } else {
    p.Prompt().Message("Zoom Complete!", "Zoom Complete!");
    out.outcome = ZoomOutcome::Stopped;
  }
  g.ZoomStopped = 1;
  if (s.GameKind != "E" && s.GameOver != "Y") {
    // The other games of the day moved on while this one was zoomed.
    out.showTicker = TenMinuteTickerOn(p);
    // A bookmark of the point the zoom reached.
    g.SavedGameName = SavedGameFileName(p, SavedGameNameKind::AfterPlay);
    out.bookmark = g.SavedGameName;
    SaveGameInProgress(p);
    SaveCurrentPlayGame(p);
  }
  return out;
}

bool ZoomOptionOn(Program& p, int item) {
  const SettingsRecord& r = GamePreferences(p);
  switch (item) {
    case 1: return r.Get(setting::ZoomPauseRunnersOn) != 0;
    case 2: return r.Get(setting::ZoomPauseScoringPosition) != 0;
    case 3: case 4: case 5: return Get(r, setting::ZoomPauseScoreWithin, U(item - 3)) == 1;
    case 6: return r.Get(setting::ZoomPauseNoHitter) != 0;
    case 7: return r.Get(setting::ZoomPausePitchingChange) != 0;
    default: return false;
  }
}

void ToggleZoomOption(Program& p, int item) {
  SettingsRecord& r = p.settings->record;
  // The new value is the opposite of what ZoomOptionOn reports, so both switches must keep the
  // same item numbers. Items 3 to 5 are elements 0 to 2 of the score setting.
  const std::uint8_t on = ZoomOptionOn(p, item) ? 0 : 1;
  switch (item) {
    case 1: r.Set(setting::ZoomPauseRunnersOn, on); break;
    case 2: r.Set(setting::ZoomPauseScoringPosition, on); break;
    case 3: case 4: case 5: Set(r, setting::ZoomPauseScoreWithin, U(item - 3), on); break;
    case 6: r.Set(setting::ZoomPauseNoHitter, on); break;
    case 7: r.Set(setting::ZoomPausePitchingChange, on); break;
    default: break;
  }
  SaveSetupFile(p);
}

std::string SpectatorPauseClicked(Program& p, const std::string& caption) {
  GameState& g = *p.game;
  if (caption == "Pause") {
    g.SpectatorPaused = "Y";
    // Pausing works by making both sides human, which also keeps SpectatorTick idle. Continuing
    // makes both "C" without looking at who managed before, so the button belongs to games the
    // computer plays on both sides.
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    SetPitchManagers(p);
    return "Continue";
  }
  g.SpectatorPaused = "N";
  g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  SetPitchManagers(p);
  return "Pause";
}

SpectatorStep SpectatorTick(Program& p, std::string& caption, bool windowVisible, bool baseCoachUp, bool playRunning) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  const int speed = GamePreferences(p).Get(setting::ComputerGameSpeed);
  const bool eitherHuman = g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H";
  // A paused game has human managers and so stops here on each tick. Speed 0 also stops a game
  // between two computers, even one that is already over.
  if (baseCoachUp || playRunning || !windowVisible || eitherHuman || (BothComputer(g) && speed == 0)) {
    return SpectatorStep::Idle;
  }
  if (caption == "Pause") g.SpectatorPaused = "N";
  if (s.GameUnderway != "Y" || s.GameInProgress != "Y") return SpectatorStep::Idle;
  if (s.GameOver == "Y") {
    caption.clear();
    RefreshPlayBoxStep(p);
    g.SpectatorPaused = "N";
    return SpectatorStep::GameEnded;
  }
  // Only speed 1 lets the clock move a game on. The managers are tested again because a kind that
  // is neither "H" nor "C" gets past the first test.
  if (g.SpectatorPaused == "Y" || caption == "Continue" || !BothComputer(g) || speed != 1) return SpectatorStep::Idle;
  caption = "Pause";
  g.SpectatorPaused = "N";
  // The play is only announced to the caller, not run here.
  return RefreshPlayBoxStep(p) == PlayBoxStep::ComputerPitch ? SpectatorStep::PlayRuns : SpectatorStep::Idle;
}

bool PlateMusicTick(Program& p, MediaPort& media, bool windowVisible, bool baseCoachUp) {
  const int seconds = GamePreferences(p).Get(setting::PlateMusicSeconds);
  if (seconds <= 0 || baseCoachUp || !windowVisible) return false;
  int& ticks = p.game->sound.PlateMusicTicks;
  ++ticks;
  // Ticks are counted only while the window is visible and no base coach is up. Starting from 0
  // with a setting of 15, fourteen calls return false and the fifteenth stops the music and starts
  // the count again.
  if (ticks < 1 || ticks < seconds) return false;
  ticks = 0;
  media.SetSource(kPlateMusicPlayer, "");
  return true;
}

std::string ReturnSelectedGamesToUnplayed(Program& p) {
  auto& schedule = p.calendar->ScheduleTable;
  if (p.session.GameKind != "L" || p.game->CurrentScheduleGame <= 0 || schedule.empty()) return {};
  for (ScheduleGameRecord& entry : schedule) {
    // Every entry marked 'N' is released, not just the game being left.
    if (entry.ScheduledGameStatus == 'N') entry.ScheduledGameStatus = 'U';
  }
  try {
    SaveSchedule(p);
  } catch (const std::exception&) {
    // The entries in memory are already changed when the write fails; the path goes back so that
    // the caller can report it.
    return p.LeagueFile(p.calendar->ScheduleFileName).string();
  }
  return {};
}

LeaveOutcome LeaveGame(Program& p, GameControlState& c, MediaPort& media, LinkDisplay* mainWindowLink) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  if (BothComputer(g)) {
    p.Prompt().Beep();
    return LeaveOutcome::Beeped;
  }
  s.GameUnderway = "N";
  std::string text = "Are you sure?";
  // The promise that the game can be resumed is left out for an exhibition between two league
  // folders.
  if (!(s.GameKind == "E" && c.CrossLeagueExhibition == 1)) {
    text += "\r\rThis game may be resumed by selecting play\\resume from the opening program menu";
  }
  if (p.Prompt().Message(text, "End The Game In Progress?", PromptButtons::YesNo, PromptIcon::Warning) !=
      PromptAnswer::Yes) {
    return LeaveOutcome::Stayed;
  }
  c.GameAbandoned = "Y";
  s.BusyFlag = 0;
  s.GameInProgress = "N";
  s.AutoPlayRunning = "N";
  for (int player = 0; player <= 2; ++player) media.SetSource(player, "");
  StopAllSounds(media);
  // The farewell has to go out before the host and client flags are cleared further down, as they
  // decide whether there is an opponent to tell.
  if (s.InternetHostFlag == "Y" || s.InternetClientFlag == "Y")
    p.Peer().SendChat(p, "Your opponent has exited the program!");
  const bool fromSchedule = s.GameKind == "L" && g.CurrentScheduleGame > 0 && !p.calendar->ScheduleTable.empty();
  // A failed write is reported but does not keep the person in the game.
  if (const std::string failed = ReturnSelectedGamesToUnplayed(p); !failed.empty())
    p.Prompt().Message("The schedule could not be written: " + failed, "File Error!");
  // Read back only after the write, as an earlier read would lose the entries just returned to
  // unplayed.
  if (fromSchedule) LoadSchedule(p);
  // The ticker goes back to its copy from before the game.
  if (TenMinuteTickerOn(p)) {
    const fs::path backup = p.LeagueFile(kTickerPreviousDayFileName);
    // A missing or nearly empty backup leaves the present ticker file as it is, and a failed copy
    // is ignored.
    if (FileLength(backup) > 100) {
      std::error_code ec;
      fs::copy_file(backup, p.LeagueFile(kTickerFileName), fs::copy_options::overwrite_existing, ec);
    }
  }
  c.UndoReloadActive = 0;
  g.ScheduledGameFlag = "N";
  g.NetLocalSide = g.NetRemoteSide = g.InternetLocalSide = 0;
  s.InternetHostFlag = "N";
  s.InternetClientFlag = "N";
  if (mainWindowLink != nullptr) HideLinkLabel(*mainWindowLink);
  s.OpponentHasCall = false;
  s.BusyFlag = 0;
  s.GameInProgress = "N";
  return LeaveOutcome::Left;
}

}  // namespace bb
