/*
 * Takes the engine through start-up, activation and shut-down, working on the one Program handed
 * in and leaving the display to its caller. The loaders run in a set order: the settings name the
 * active league, the league is locked, its journal is replayed, and only then are the tables read.
 * The splash is chosen by random draws from the ballpark folder and the player file, and comes
 * back as plain data. Activation has two halves, so that the window can act on the first half's
 * result before the second reads the settings again.
 */
#include "app/startup.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "app/media_packages.h"
#include "page/opening_page.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/files/text_file.h"
#include "store/league/team_directory.h"
#include "media/announcer.h"
#include "media/narrator_translations.h"
#include "store/league/address_book.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/catalog/phrases.h"
#include "store/catalog/shipped_phrases.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "store/league/record_book.h"
#include "store/journal/journal.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr int kSplashImages = 11;
constexpr int kBallparkPicks = 10;
constexpr std::uintmax_t kSplashParkMinimumBytes = 1000;   // a park picture must be longer
constexpr std::uintmax_t kSplashPhotoMinimumBytes = 100;   // a player photo must be longer
constexpr std::int64_t kSplashMinimumPlayers = 100;
constexpr std::int64_t kSplashMaximumPlayers = 19999;
constexpr int kSplashTriesPerImage = 500;

// A file that is missing or can't be read counts as 0 bytes, so it fails both splash minimums
// without an exception.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

std::optional<fs::path> PickSplashBallpark(Program& p) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::directory_iterator(p.settings->BallparkPictureFolder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  if (files.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes a given draw lead to the same file wherever the
  // folder holds the same names.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return FoldCase(a.filename().string()) < FoldCase(b.filename().string());
  });
  // Draws may repeat a file, so a folder with few large pictures can still end without one after
  // ten tries.
  for (int pick = 0; pick < kBallparkPicks; ++pick) {
    // The draw is used as 1 to n, hence the minus 1: with 5 files, a draw of 5 takes index 4. The
    // empty list has already returned.
    const fs::path& file = files[static_cast<std::size_t>(RandomInt(p, static_cast<int>(files.size())) - 1)];
    if (SizeOf(file) > kSplashParkMinimumBytes) return file;
  }
  return std::nullopt;
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsPictureName(const std::string& name) {
  std::string upper = name;
  // The cast to unsigned char matters: toupper is undefined for negative values, which accented
  // letters give where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* ext : {".JPG", ".BMP", ".GIF", ".WMF", ".JPEG"}) {
    if (EndsWith(upper, ext)) return true;
  }
  return false;
}

bool IsLeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || team == 99 || (team >= 201 && team <= 240); }

// A player whose photo may go on the splash: a picture file name of his own in the
// photo folder, and a team of the league or the free-agent pool.
std::optional<fs::path> SplashPhotoOf(Program& p, const PlayerRecord& r) {
  std::string photo = Trim(r.PhotoFile);
  // Six characters is the shortest name let through: "AB.JPG" passes, "A.JPG" doesn't.
  if (!IsPictureName(photo) || photo.size() < 6) return std::nullopt;
  char first = photo[0];
  bool firstOk = std::isalpha(static_cast<unsigned char>(first)) || (first >= '1' && first <= '9');
  if (!firstOk || photo.find('/') != std::string::npos || !IsBareName(photo)) return std::nullopt;
  if (!IsLeagueTeamNumber(r.PlayerTeamNumber)) return std::nullopt;
  fs::path file = InFolder(p.settings->PlayerPhotoFolder, photo);
  if (!FileExists(file)) return std::nullopt;
  return file;
}

void PickSplashPlayers(Program& p, SplashContent& c) {
  // The splash is up before the recent-league list is read, so the league folder
  // is the starter folder unless one is known already. The player file is only
  // looked at, never created.
  fs::path league = p.folders.ActiveLeagueFolder.empty() ? StarterLeagueFolder(p) : p.folders.ActiveLeagueFolder;
  fs::path file = InFolder(league, kPlayerFileName);
  std::int64_t count = RecordCount(file, kPlayerRecordLength, 0.5);
  if (count < kSplashMinimumPlayers) return;
  count = std::min(count, kSplashMaximumPlayers);
  std::set<std::int64_t> shown;
  for (int image = 0; image < kSplashImages; ++image) {
    int tries = 0;
    // Ends after 500 counted draws, so the 11 images together read at most 5500 records.
    while (tries < kSplashTriesPerImage) {
      std::int64_t r = RandomInt(p, static_cast<int>(count));
      // This can't loop for ever: at most 10 records are in the set by the last image, and at
      // least 100 can be drawn.
      if (shown.count(r)) continue;  // not counted as a try
      ++tries;
      PlayerRecord player = ReadPlayerRecordFrom(file, r);
      auto photo = SplashPhotoOf(p, player);
      if (!photo) continue;
      if (SizeOf(*photo) > kSplashPhotoMinimumBytes) {
        c.players[static_cast<std::size_t>(image)] =
            SplashPlayer{r, *photo, Cp1252ToUtf8(" " + Trim(player.FirstName) + " " + Trim(player.LastName) + " ")};
        shown.insert(r);
      }
      // Reached once a player has a usable photo file, even one of 100 bytes or less; that image
      // then stays empty, and the record may be drawn again for a later image.
      break;
    }
  }
}

}  // namespace

void BeginStartup(Program& p, const fs::path& programFolder) {
  p.session.EditionYear = 2024;
  p.folders.ProgramFolder = programFolder;
  p.folders.BackgroundPictureFile = p.ProgramFile("BaseballTexture.jpg");
}

void PrepareMainWindowData(Program& p) {
  CheckDataFoldersAndPackages(p);
  LoadNarratorTranslations(p);
  ListSpeechVoices(p);
  GetWindowsVersionName(p);
}

void RunStartupLoaders(Program& p) {
  LoadSetupFile(p);
  // Nothing is written to the league, not even a journal put back, before this copy
  // knows it is the league's only writer.
  LockActiveLeagueOrFallBack(p);
  ReplayLeagueJournal(p, p.folders.ActiveLeagueFolder);
  SaveSetupFile(p);
  BuildStatLabels(p);
  InstallShippedPhraseFile(p);
  LoadPlayByPlayPhrases(p);
  LoadLeagueRules(p);
  LoadTeamDirectory(p);
  LoadEraTable(p);
  LoadBallparks(p);
  LoadRecordBook(p);
  BuildStatCategoryNames(p);
}

SplashContent PickSplashContent(Program& p) {
  SplashContent c;
  // Sized before the players are picked, because PickSplashPlayers stores by index and leaves
  // unfilled images as nullopt.
  c.players.resize(kSplashImages);
  c.ballpark = PickSplashBallpark(p);
  PickSplashPlayers(p, c);
  std::vector<bool> holds;
  for (const auto& player : c.players) holds.push_back(player.has_value());
  c.playerShown = SplashVisibility(holds);
  return c;
}

std::vector<bool> SplashVisibility(const std::vector<bool>& holdsPhoto) {
  std::vector<bool> shown = holdsPhoto;
  // Tests the untouched input, not the result, so one hidden image doesn't hide all that follow:
  // photos at 0, 2 and 3 show 0 and 3. Stops at k = 1, leaving image 0 as it is; an empty list
  // skips the loop.
  for (std::size_t k = shown.size(); k-- > 1;) {
    if (!holdsPhoto[k - 1]) shown[k] = false;
  }
  return shown;
}

Activation BeginActivation(Program& p) {
  Activation a;
  auto& s = p.session;
  // While a game is in progress the result keeps all its false defaults and the session isn't
  // touched.
  if (s.GameInProgress == "Y") return a;
  a.menusEnabled = true;
  // Read before the flag is cleared on the next line, so the hiding is asked for once, not at each
  // later activation.
  a.hideSecondMonitor = s.SecondMonitorShown == 1;
  s.SecondMonitorShown = 0;
  a.internetConnected = s.InternetHostFlag == "Y" || s.InternetClientFlag == "Y";
  a.recolourBar = true;
  p.folders.DataRootFolder = DataRootFolderOf(p);
  LoadAddressBook(p);
  // A base-coach decision of a running game is pending: the page stays as it is.
  if (s.BaseCoachShown == 1 && s.GameOver != "Y" && s.InternetClientFlag != "Y") return a;
  a.rebuildOpeningPage = true;
  PrepareOpeningPage(p);
  return a;
}

void CompleteActivation(Program& p) {
  LoadSetupFile(p);
  InstallMediaForEdition(p);
}

fs::path StatusFilePath(const Program& p) { return p.paths.ToNative("\\quorvant-data\\Baseball-status.txt"); }

void WriteStatusFile(Program& p) {
  try {
    WriteFieldLines(StatusFilePath(p), {TextField::Quoted("Closed")});
  } catch (const std::exception&) {
    // Nothing reads the status file; the program ends all the same.
  }
}

}  // namespace bb
