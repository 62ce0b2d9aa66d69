/*
 * Applies the choices of the preferences window to the settings record, the league rules and the
 * running game, and reports back in a GameSetupResult what the window has to show next.
 * ConfirmGameSetup is the main path: park photo, rules, managers, rosters, saving, then the steps
 * of a game. On the host it calls SendGameToOpponent before play starts, which gets the opponent's
 * side through a port. BeginOpponentSideChoice and ChooseOpponentSide keep the state behind that
 * choice, where the local and remote sides are opposites or both 0. The order of the steps
 * matters, since later ones use fields that earlier ones fill.
 */
#include "game/control/game_setup_confirm.h"

#include <system_error>

#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "game/control/link_display.h"
#include "game/game_preferences.h"
#include "manager/gm/computer_gm.h"
#include "manager/gm/roster_count.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/park_config.h"
#include "store/league/league_rules.h"
#include "store/league/roster_limits.h"
#include "records/park/ballpark_record.h"
#include "records/team_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {



// The host sends the game to the opponent, strictly in this order, while the main
// window tells that it is sending; then the main window shows the host's link.
bool SendGameToOpponent(Program& p, const GameSetupPorts& ports) {
  GameState& g = *p.game;
  // Without a chooser the answer is 0, which is refused in the same way as a cancelled choice.
  g.NetRemoteSide = ports.chooseRemoteSide ? ports.chooseRemoteSide() : 0;
  // The opponent may have gone while the side was being chosen: nothing to send to.
  if (g.NetRemoteSide == 0 || p.session.InternetHostFlag != "Y") {
    // Both sides are cleared, so that no half-made choice is left for the next attempt.
    g.NetRemoteSide = g.NetLocalSide = 0;
    p.Prompt().Beep();
    return false;
  }
  // A new game starts with side 1 at bat and side 2 in the field; a restored game replaces both
  // with the sides saved in its box header.
  g.BattingSide = 1;
  g.FieldingSide = 2;
  if (g.GameRestoreInProgress == "Y") {
    const auto& header = g.BoxSet.BoxHeaderRecord;
    g.BattingSide = header.SavedBattingSide;
    g.FieldingSide = header.SavedFieldingSide;
  }
  // A local display has no redraw callback, so without a main window the label calls below still
  // work and draw nothing.
  LinkDisplay headless;
  LinkDisplay& link = ports.mainWindowLink != nullptr ? *ports.mainWindowLink : headless;
  SetLinkLabel(link, " Sending game data, please wait.. ");
  g.CallingTeamSide = 2;
  PeerPort& peer = p.Peer();
  peer.SendRules(p);
  peer.SendGameData(p);
  peer.SendTeamGameData(p);
  if (ports.busyPointer) ports.busyPointer(true);
  // Two sides of 100 player places make 200 calls; an empty place is not skipped here.
  for (int slot = 1; slot <= 2; ++slot) {
    for (int index = 1; index <= 100; ++index) peer.SendPlayerGameData(p, slot, index);
  }
  if (ports.busyPointer) ports.busyPointer(false);
  peer.SendPlayerPlayoffData(p);
  peer.SendManager(p, 1);
  peer.SendManager(p, 2);
  peer.SendPregamePbpLines(p);
  peer.SendAtBatText(p, 1);
  peer.SendAtBatText(p, 2);
  peer.SendTired(p);
  ShowLinkLabel(link);
  peer.SendUpdate(p);
  SetLinkLabel(link, " * Internet Host * ");
  SwitchMainMenuToConnected(p, link);
  return true;
}

}  // namespace

bool UsableParkPicture(const Program& p, const std::string& name) {
  // The name is joined to the picture folder, so anything but a bare name is refused before the
  // disk is touched.
  if (!IsBareName(name)) return false;
  std::error_code ec;
  // With the error code a missing file gives false instead of an exception. A file of 50 bytes
  // passes, one of 49 does not.
  const auto size = std::filesystem::file_size(p.settings->BallparkPictureFolder / name, ec);
  return !ec && size >= 50;
}

std::string ChooseParkPhotoFile(Program& p, const std::string& lastResort) {
  CatalogState& c = *p.catalog;
  std::string file;
  // Each era holds three photo kinds in a row: era 2 with kind 1 gives entry 7, and era 3 with
  // kind 2 gives 11, the last one accepted.
  const int entry = c.ParkEra * 3 + c.ParkPhotoKind;
  if (c.ParkNumber > 0 && U(c.ParkNumber) < c.BallparkTable.size() && entry >= 0 && entry < 12) {
    file = Trim(c.BallparkTable[U(c.ParkNumber)].ParkPhotoFiles[U(entry)]);
  }
  // The default photo is used only for an empty entry. A park entry that names an unusable file
  // goes straight to `lastResort`, which is returned without a check.
  if (file.empty()) file = Trim(p.settings->record.Get(setting::DefaultParkPhoto));
  // A name from the catalogue must stay inside the picture folder.
  if (!UsableParkPicture(p, file)) file = lastResort;
  return file;
}

// Element 0 of the result stays empty, so that captions are indexed by side. A slot whose team
// number is outside the table gets the bare "Opponent coach", its trailing blank trimmed.
std::array<std::string, 3> BeginOpponentSideChoice(Program& p) {
  GameState& g = *p.game;
  g.NetLocalSide = 0;
  g.NetRemoteSide = 0;
  std::array<std::string, 3> captions{};
  const auto& teams = p.directory->TeamTable;
  for (int slot = 1; slot <= 2; ++slot) {
    const int team = p.working->SlotTeamNumber[U(slot)];
    const std::string city = team > 0 && U(team) < teams.size() ? teams[U(team)].TeamCity : std::string();
    captions[U(slot)] = TrimRight("Opponent coach " + city);
  }
  return captions;
}

// A value other than 1 or 2 changes nothing. Side 1 gives remote 1 and local 2; side 2 gives the
// reverse.
void ChooseOpponentSide(Program& p, int side) {
  if (side != 1 && side != 2) return;
  GameState& g = *p.game;
  p.session.GameUnderway = "N";
  g.NetRemoteSide = side;
  g.NetLocalSide = side == 1 ? 2 : 1;
  g.InternetLocalSide = g.NetLocalSide;
  g.CallingTeamSide = 2;
}

// Both early returns keep what was done before them. Declined leaves the era saved and
// GameSetupConfirmed untouched, so the roster moves can still run at the next confirm.
// NoRemoteSide comes after that flag is set, so a second try does not repeat them.
GameSetupResult ConfirmGameSetup(Program& p, const GameSetupChoices& c, const GameSetupPorts& ports) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  SettingsRecord& r = p.settings->record;
  CatalogState& cat = *p.catalog;
  GameSetupResult out;
  const bool inGame = s.GameInProgress == "Y";
  const bool internet = s.InternetHostFlag == "Y" || s.InternetClientFlag == "Y";
  // 1.
  g.SpectatorPaused = "N";
  g.ScoringSummaryText.clear();
  g.play.narration.RecapSpeechText.clear();
  g.screenField.ForgetBaseSpots();
  // 3..6. The park photo of the game.
  cat.ParkPhotoKind = c.parkPhotoKind >= 0 && c.parkPhotoKind <= 2 ? c.parkPhotoKind : 0;
  // This comes before the photo is chosen, because ParkEra is part of the photo's index.
  if (inGame) FindParkConfiguration(p);
  else cat.ParkEra = 0;
  cat.ParkPhotoFile = ChooseParkPhotoFile(p, "Camden.JPG");
  PrepareParkLayout(p);
  g.ZoomMode = 0;
  // The rules are read afresh and the era written over them.
  LoadLeagueRules(p);
  p.rules->LeagueRules.GameEra = static_cast<std::int16_t>(c.gameEra);
  SaveLeagueRules(p);
  // Reading the rules reads the settings file again, so the window's own fields
  // are written after it, or they would be lost.
  r.Set(setting::AlertOpponentLineupReady, static_cast<std::int16_t>(c.announceOpponentReady ? 1 : 0));
  r.Set(setting::InternetScreenName, Trim(c.screenName));
  r.Set(setting::RunEstimateStartInning, static_cast<std::uint8_t>(c.runEstimateInning));
  r.Set(setting::MatchupAnalysisDisplay, static_cast<std::uint8_t>(c.analysisDisplay));
  // 8, 9.
  g.driver.PlayCallSide = "DEFENSE";
  for (int side = 1; side <= 2; ++side) g.SideManagerKind[U(side)] = c.computer[U(side)] ? "C" : "H";
  const bool bothComputer = g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C";
  // Watching a game of two computers is confirmed first.
  if (inGame && s.GameKind != "E" && bothComputer) {
    const std::string q = "You have selected 'computer' managers for both teams. Continue?";
    if (p.Prompt().Message(q, q, PromptButtons::YesNo) != PromptAnswer::Yes) {
      out.outcome = SetupOutcome::Declined;
      return out;
    }
  }
  // The computer general manager adjusts the computer's rosters once, when the
  // game is set up and before its first pitch; never outside a game or mid-game.
  const bool firstConfirm = s.GameSetupConfirmed != "Y";
  if (inGame && s.GameUnderway != "Y" && firstConfirm) {
    for (int slot = 1; slot <= 2; ++slot) {
      if (g.SideManagerKind[U(slot)] != "C") continue;
      // The team is selected first, since SetRosterLimitForDate is given no slot of its own.
      p.working->CurrentTeam = p.working->SlotTeamNumber[U(slot)];
      SetRosterLimitForDate(p);
      CountRosterByPositionGroup(p, slot);
      RunComputerRosterMoves(p, slot);
      out.rosterMovesRun = true;
    }
  }
  // 12, 13.
  s.GameSetupConfirmed = "Y";
  // In an internet game the two settings keep their stored values, whatever the window's boxes
  // say.
  if (!internet) {
    r.Set(setting::ComputerManagesOffenses, static_cast<std::uint8_t>(c.bothOffences ? 1 : 0));
    r.Set(setting::ComputerManagesDefenses, static_cast<std::uint8_t>(c.bothDefences ? 1 : 0));
  }
  const U8Field prints[] = {setting::BoxPrintMain, setting::BoxPrintScoresheet, setting::BoxPrintPlayByPlay,
                            setting::BoxPrintRecap};
  for (std::size_t k = 0; k < 4; ++k) r.Set(prints[k], static_cast<std::uint8_t>(c.boxPrint[k] ? 1 : 0));
  // The port is called once the record holds the fields set above, so that a save includes them.
  if (ports.saveSettings) ports.saveSettings();
  // 14.
  if (!inGame) {
    // Outside a game the work ends here: the result has no park picture and leaves the pregame
    // frame as it is.
    SaveSetupFile(p);
    LoadSetupFile(p);
    return out;
  }
  // 15.
  if (s.GameUnderway == "Y" && r.Get(setting::SoundEffectsOn) == 0 && ports.stopGameMedia) ports.stopGameMedia();
  // The whole game goes out only before play has started; once it is under way, the host sends
  // just the rules below.
  if (s.GameUnderway != "Y" && s.InternetHostFlag == "Y" && !SendGameToOpponent(p, ports)) {
    out.outcome = SetupOutcome::NoRemoteSide;
    return out;
  }
  g.QuickPlayMode = 0;
  if (s.GameUnderway == "Y" && s.InternetHostFlag == "Y") p.Peer().SendRules(p);
  // Two computer managers hide the frame whatever the narration setting. If neither case holds, -1
  // remains.
  if (bothComputer) out.pregameFrame = 0;
  else if (s.GameUnderway != "Y" && r.Get(setting::NarratePregame) == 0) out.pregameFrame = 1;
  // The photo shown on the game window.
  if (!UsableParkPicture(p, cat.ParkPhotoFile)) {
    cat.ParkPhotoFile = Trim(r.Get(setting::DefaultParkPhoto));
  }
  out.parkPicture = p.settings->BallparkPictureFolder / cat.ParkPhotoFile;
  out.spectatorPauseEnabled = true;
  // The pause flag was set to "N" at the start, so it is "Y" afterwards only for two computers at
  // speed 1.
  if (bothComputer && r.Get(setting::ComputerGameSpeed) == 1) {
    out.startPaused = true;
    g.SpectatorPaused = "Y";
  }
  g.driver.ZoomSavedManagerKinds = g.SideManagerKind;
  return out;
}

}  // namespace bb
