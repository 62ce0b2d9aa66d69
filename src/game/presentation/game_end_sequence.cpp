#include "game/presentation/game_end_sequence.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/driver/driver_tools.h"
#include "engine/driver/plate_appearance_end.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/session/ports/peer_port.h"
#include "game/presentation/media_steps.h"
#include "game/box_score.h"
#include "game/game_completion.h"
#include "game/game_preferences.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "records/manager_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The last entry of the play log tells the last play (with its outs) instead of "N/A".
void CompleteLastLogEntry(GameState& g) {
  if (g.PlayLogCount < 1 || g.PlayLogCount >= static_cast<int>(g.PlayLogTable.size())) return;
  PlayLogEntry& last = g.PlayLogTable[static_cast<std::size_t>(g.PlayLogCount)];
  if (Upper(Trim(last.LogText)) != "N/A") return;
  if (g.Outs != last.LogOuts || g.Outs == 3) g.ScoringSummaryText += ", " + std::to_string(g.Outs) + " out";
  last.LogText = g.ScoringSummaryText;
}

// The host tells the client the final state.
void SendFinalState(Program& p) {
  if (p.session.InternetHostFlag != "Y") return;
  PeerPort& peer = p.Peer();
  peer.SendBatter(p);
  peer.SendBatterPlayoffStats(p);
  peer.SendPitcher(p);
  peer.SendPitcherPlayoffStats(p);
  peer.SendUpdate(p);
  peer.SendGameDone(p);
}

std::string TeamName(Program& p, int side) { return Trim(SideTeam(p, side).TeamCity); }

// The home team's victory song, a ".WAV" or ".MP3" file.
void PlayVictorySong(Program& p) {
  GameState& g = Game(p);
  const SettingsRecord& s = GamePreferences(p);
  if (g.RunsBySide[2] <= g.RunsBySide[1] || s.Get(setting::SoundEffectsOn) != 1 || s.Get(setting::HomeVictorySongOn) != 1) return;
  int team = SideTeamNumber(p, 2);
  if (team < 0 || team >= static_cast<int>(p.directory->ManagerTable.size())) return;
  std::string song = Trim(p.directory->ManagerTable[static_cast<std::size_t>(team)].VictorySongFile);
  std::string ending = song.size() >= 4 ? Upper(song.substr(song.size() - 4)) : std::string();
  if (ending == ".WAV" || ending == ".MP3") p.View().PlayVictorySong(song);
}

void Pad(std::vector<std::string>& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) out.push_back(line + std::string(120, ' '));
}

// 6e3. The box report of the finished game: its box-score set under its own name,
// the report file, and the viewer.
void ShowFinishedGameReport(Program& p) {
  GameState& g = Game(p);
  p.session.GameInProgress = "Y";
  SpeakFinalScoreWhenShown(p);
  g.presentation.FinalScoreAnnounced = 1;
  p.View().StopAllSounds();
  p.session.BoxFileName = kFinishedGameBoxName;
  WriteBoxScore(p, kFinishedGameBoxName);
  p.session.BusyFlag = 1;
  PresentReport(p, FinishedGameReportLines(p));
  p.session.BusyFlag = 0;
  p.session.GameInProgress = "N";
}

}  // namespace

void NormaliseEndOfGame(Program& p) {
  GameState& g = Game(p);
  if (g.presentation.EndOfGameNormalised == 1) return;
  g.presentation.EndOfGameNormalised = 1;
  CompleteLastLogEntry(g);
  // A side that lost has its runners left on base counted again from its plate
  // appearances, the outs made against it and its runs.
  bool homeScoredNow = g.InningRuns[2][static_cast<std::size_t>(InningRow(g.Inning))] != 0;
  if (g.RunsBySide[1] < g.RunsBySide[2] && !homeScoredNow) g.LeftOnBase[1] = SideLeftOnBase(p, 1);
  if (g.RunsBySide[2] < g.RunsBySide[1]) g.LeftOnBase[2] = SideLeftOnBase(p, 2);
  // The bases are cleared.
  for (auto& slot : g.Runners.slot) slot.RunnerOnBase = 0;
}

std::vector<std::string> FinishedGameReportLines(Program& p) {
  std::vector<std::string> lines;
  Pad(lines, SaveBoxScoreText(p));
  Pad(lines, SaveScoresheetText(p));
  Pad(lines, SavePlayByPlayText(p));
  return lines;
}

void CloseFinishedGame(Program& p) {
  GameState& g = Game(p);
  const bool shown = g.QuickPlayMode != 1;
  if (shown) PurgeBrokenTeamPhotos(p);
  NormaliseEndOfGame(p);
  SendFinalState(p);
  if (g.GamePosted == "Y") return;
  // a. A league game is posted: both teams, the played game, its box score.
  if (p.session.GameKind != "E") {
    p.session.GameInProgress = "Y";
    CommitFinishedGame(p);
  }
  if (shown) {
    PlayVictorySong(p);
    SpeakFinalScoreWhenShown(p);
    // c. The final score.
    if (p.session.InternetHostFlag == "Y") {
      p.View().ShowNotice(TeamName(p, 1) + " " + std::to_string(g.RunsBySide[1]) + " " + TeamName(p, 2) + " " +
                          std::to_string(g.RunsBySide[2]));
    } else {
      p.View().ShowGameOver(TeamName(p, 1), g.RunsBySide[1], TeamName(p, 2), g.RunsBySide[2]);
    }
  }
  // d. The game screen closes.
  if (p.View().Shown()) p.View().CloseGameScreen();
  // e. The box report of the finished game, or the "Game Done" window.
  if (GamePreferences(p).Get(setting::AutoShowBoxAfterGame) == 1) {
    ShowFinishedGameReport(p);
  } else {
    p.View().ShowGameDone();
    p.session.GameInProgress = "N";
    p.session.BusyFlag = 0;
  }
  p.View().ActivateMainWindow();
  // f.
  g.GamePosted = "Y";
}

void CloseJoinedGame(Program& p) {
  GameState& g = Game(p);
  PlayVictorySong(p);
  if (p.View().Shown()) p.View().CloseGameScreen();
  const SettingsRecord& s = GamePreferences(p);
  if (s.Get(setting::AutoShowBoxAfterGame) == 1) {
    SpeakFinalScoreWhenShown(p);
    g.presentation.FinalScoreAnnounced = 1;
    p.View().StopAllSounds();
    p.session.BusyFlag = 1;
    {
      const CurrentGameBoxScope currentGame(*p.reports);
      PresentReport(p, FinishedGameReportLines(p), "BOX");
    }
    p.session.BusyFlag = 0;
  } else {
    p.View().ShowGameDone();
    p.session.BusyFlag = 0;
  }
  p.session.GameInProgress = "N";
  p.View().ActivateMainWindow();
}

}  // namespace bb
