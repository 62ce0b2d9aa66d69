// Program preferences: the settings record, the sound settings, the recent-league
// list, the media folders of the data root and the text tables built at start-up.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "records/settings/settings_record.h"
#include "records/settings/sound_settings_record.h"
#include "program/text_tables_state.h"

namespace bb {

struct Settings {
  SettingsRecord record;
  SoundSettingsRecord sounds;

  // Entry 1 (index 0) is the active league; at most 50 are written back.
  std::vector<std::string> RecentLeagueFolders;
  std::string ChosenLeagueFolder;
  int ViewPhotosAllowed = 0;
  // 1 once the active league or the recent-league list changed since the team
  // editor last listed the photo folder: its "View Available Photos" is offered again.
  int PhotoListStale = 0;

  // The media folders of the data root, each ending in a separator.
  std::filesystem::path PlayerPhotoFolder;
  std::filesystem::path TeamLogoFolder;
  std::filesystem::path BallparkPictureFolder;
  std::filesystem::path SoundsFolder;
  std::filesystem::path UniformPictureFolder;

  std::string FooterNotice;
  std::string WindowsVersionText;
  // The screen width in pixels, told by the application (sizes the opening page's font).
  int ScreenWidthPixels = 1280;
  // How long any wait on the internet opponent lasts before the link is given up:
  // also how long the other person may take over a move (a call, a lineup, the
  // game's set-up) before the program takes the silence for a lost opponent.
  int NetWaitSeconds = 300;
  // How many lines the chat of an internet game keeps (the oldest go first).
  int ChatLinesKept = 500;

  TextTables tables;

  // The narrator translation table: a written word and how the voice is to say it,
  // pair by pair in the file's order (TranslationCount is their number).
  std::vector<std::string> TranslationNames, TranslationSpokenForms;
  // The installed speech voices' descriptions as the start-up listed them (VoiceCount
  // is their number); the narrator's voice setting counts places in this list.
  std::vector<std::string> VoiceList;
  bool VoicesListed = false;

  // Problems with the data drive or a league folder are told once per run.
  std::set<std::string> reportedProblems;

  // The player card's web search: the address the search words are added to as its
  // query (empty: no search engine is set and the card says so).
  std::string PlayerSearchAddress;
  // The folder whose presence turns on the player card's developer check behind its
  // bats label (empty: the check is off).
  std::filesystem::path CardDiagnosticFolder;
};

}  // namespace bb
