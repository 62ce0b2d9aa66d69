// Mod archives: each of the six kinds built from the selected teams' files and
// unpacked into its own media folder by the name's prefix; a second build under the
// same name holds only its own teams; and archives from outside refused whole when
// an entry would leave the folder, is a link, or is no file of the archive's kind.
#include <zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "league/exchange/mod_archives.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"
#include "store/team/team_io.h"
#include "support/fixture_league.h"
#include "league/exchange/media_folders.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;
using Names = std::set<std::string>;

// An archive written as given, the way one from outside may arrive (a link entry
// is stored as a Unix symbolic link to its content).
void WriteForeignArchive(const fs::path& file, const std::vector<std::pair<std::string, bool>>& entries) {
  int code = 0;
  // ZIP_TRUNCATE drops the entries of an earlier archive of the same name, which matters where one
  // name is used again for several cases.
  zip_t* z = zip_open(file.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr);
  // libzip does not copy the buffer and reads it only in zip_close, so the content must live past
  // the loop; being static, it does.
  static const std::string kContent = "0123456789abcdef";
  for (const auto& [name, link] : entries) {
    zip_source_t* s = zip_source_buffer(z, kContent.data(), kContent.size(), 0);
    const zip_int64_t index = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << name;
    // For Unix entries the file mode sits in the upper 16 bits of the attributes. Octal 0120777 is
    // the symbolic link type 0120000 with permissions 0777, or 0xA1FF, which shifted gives
    // 0xA1FF0000.
    if (link) zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, 0120777u << 16);
  }
  // The archive reaches the disk only here, so a failure to write it shows up in this result.
  ASSERT_EQ(zip_close(z), 0);
}

// Looks at one level only and skips subfolders. The set makes comparisons independent of the order
// in which the directory is read.
Names FilesOf(const fs::path& folder) {
  Names n;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) n.insert(e.path().filename().string());
  return n;
}

// Gives teams 2 and 3 one small file for each media name they hold, so a test can tell from the
// names alone which team and kind an archive entry came from.
class ModArchives : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague(p, 4);
    // The media folders must exist before Dress writes into them. The archives go to a separate
    // folder, so they never mix with the media.
    test::UseMediaFolders(p, t.root());
    out = t.root() / "out";
    fs::create_directories(out);
    for (int team : {2, 3}) Dress(team);
  }
  // Team `team`'s media named and put in the folders.
  void Dress(int team) {
    WorkingSet& w = *p.working;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    const std::string n = std::to_string(team);
    const Settings& s = *p.settings;
    TeamRecord& tr = p.directory->TeamTable[static_cast<std::size_t>(team)];
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    tr.TeamLogoFile = "logo" + n + ".jpg";
    m.UniformPictureFiles = {"road" + n + ".jpg", "home" + n + ".jpg"};
    m.ManagerPhotoFile = "boss" + n + ".jpg";
    m.VictorySongFile = "win" + n + ".wav";
    w.TeamSoundTable[static_cast<std::size_t>(team)].File(1, 0) = "stretch" + n + ".wav";  // slot n = 1
    // Together with the slot above this covers two places of the sound table and both sound
    // extensions; the stadium sounds archive must hold the two files.
    w.TeamSoundTable[static_cast<std::size_t>(team)].File(0, 10) = "vendor" + n + ".mp3";  // slot n = 100
    photos[team] = 0;
    for (int r = 1; r <= kRosterPlaces; ++r) {
      PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(r)];
      // Roster places without a last name hold no player and get no photo, so the tests use the
      // count kept in photos instead of a fixed number.
      if (Trim(pl.LastName).empty()) continue;
      // Team and roster place make each name unique, such as "p2-7.jpg" for place 7 of team 2, so
      // files of the two teams cannot overwrite each other.
      pl.PhotoFile = "p" + n + "-" + std::to_string(r) + ".jpg";
      Media(s.PlayerPhotoFolder, pl.PhotoFile);
      ++photos[team];
    }
    // Team 3 is loaded into the same slot after team 2, so without this save team 2's photo names
    // would be lost before any archive is built.
    SaveTeam(p);
    Media(s.TeamLogoFolder, tr.TeamLogoFile);
    Media(s.UniformPictureFolder, m.UniformPictureFiles[0]);
    Media(s.UniformPictureFolder, m.UniformPictureFiles[1]);
    Media(s.PlayerPhotoFolder, m.ManagerPhotoFile);
    Media(s.SoundsFolder, m.VictorySongFile);
    Media(s.SoundsFolder, "stretch" + n + ".wav");
    Media(s.SoundsFolder, "vendor" + n + ".mp3");
  }
  // The bytes are no real picture or sound; the tests depend on names and folders, not on content
  // that can be decoded.
  static void Media(const fs::path& folder, const std::string& name) { WriteWholeFile(folder / name, Bytes(64, 3)); }
  Names Listed(const fs::path& archive) {
    const std::vector<std::string> v = ListArchive(archive);
    return Names(v.begin(), v.end());
  }

  test::TestProgram t;
  Program& p = t.p();
  fs::path out;
  std::map<int, int> photos;
};

TEST_F(ModArchives, EachKindIsBuiltFromItsFilesAndInstalledIntoItsFolder) {
  // Makes sure there are enough player photos for the count comparisons below to mean something.
  ASSERT_GT(photos[2], 5);
  std::vector<int> kinds;
  std::vector<std::string> names;
  for (int k = 0; k < kModArchiveKinds; ++k) {
    kinds.push_back(k);
    // The spaces around the label are trimmed. The last argument decides whether a label is added:
    // an empty one still leaves the dash, and with false the label is ignored.
    names.push_back(ModArchiveName(k, " Spring ", true));
  }
  EXPECT_EQ(names[1], "Baseball-Uniforms-Spring.zip");
  EXPECT_EQ(names[5], "Baseball-TeamStadiumSounds-Spring.zip");
  EXPECT_EQ(ModArchiveName(0, "", true), "Baseball-Logos-.zip");
  EXPECT_EQ(ModArchiveName(3, "x", false), "Baseball-ManagerPhotos.zip");
  // Kinds and names are matched by position, so both lists must be in the same order.
  const ModArchiveCreation made = CreateModArchives(p, out, kinds, names, {2, 3});
  ASSERT_EQ(made.archives, 6) << (made.failures.empty() ? "" : made.failures[0]);
  EXPECT_NE(ModArchiveCreationMessage(made, 2, out).find("Zip Files Created: 6\r\n\r\nTeams Included: 2"), std::string::npos);

  // Indexed by kind. The entry for player photos stays empty because those names depend on the
  // fixture's rosters; that archive is checked by its count.
  const std::vector<Names> expected = {
      {"logo2.jpg", "logo3.jpg"},
      {"road2.jpg", "home2.jpg", "road3.jpg", "home3.jpg"},
      {},
      {"boss2.jpg", "boss3.jpg"},
      {"win2.wav", "win3.wav"},
      {"stretch2.wav", "vendor2.mp3", "stretch3.wav", "vendor3.mp3"},
  };
  for (int k = 0; k < kModArchiveKinds; ++k) {
    if (k == kModPlayerPhotos) {
      EXPECT_EQ(Listed(out / names[2]).size(), static_cast<std::size_t>(photos[2] + photos[3]));
      continue;
    }
    EXPECT_EQ(Listed(out / names[static_cast<std::size_t>(k)]), expected[static_cast<std::size_t>(k)]) << names[k];
  }
  // Every archive is listed by the installer; the media folders are emptied and the
  // archives put each file back where it belongs.
  const std::vector<std::string> listed = ModArchivesIn(out);
  EXPECT_EQ(listed.size(), 6u);
  const Settings& s = *p.settings;
  // Emptied so that a file found afterwards can only have come out of an archive.
  for (const fs::path& f : {s.TeamLogoFolder, s.UniformPictureFolder, s.PlayerPhotoFolder, s.SoundsFolder}) {
    fs::remove_all(f);
    fs::create_directories(f);
  }
  for (const std::string& name : listed) {
    const ModInstallOutcome r = InstallModArchive(p, out / name);
    EXPECT_TRUE(r.ok) << name << ": " << r.error;
    EXPECT_EQ(r.folder, ModKindFolder(p, ModArchiveKindOfName(name)));
  }
  EXPECT_EQ(FilesOf(s.TeamLogoFolder), expected[0]);
  EXPECT_EQ(FilesOf(s.UniformPictureFolder), expected[1]);
  // Player and manager photos share one folder, so the bosses of the two teams add 2 to the player
  // photos.
  EXPECT_EQ(FilesOf(s.PlayerPhotoFolder).size(), static_cast<std::size_t>(photos[2] + photos[3] + 2));
  // Victory songs and stadium sounds are installed into the same folder, so the expected content
  // is both sets together.
  Names sounds = expected[4];
  sounds.insert(expected[5].begin(), expected[5].end());
  EXPECT_EQ(FilesOf(s.SoundsFolder), sounds);
}

TEST_F(ModArchives, ASecondBuildUnderTheSameNameHoldsOnlyItsOwnTeams) {
  ASSERT_EQ(CreateModArchives(p, out, {kModLogos}, {"Baseball-Logos.zip"}, {2, 3}).archives, 1);
  EXPECT_EQ(Listed(out / "Baseball-Logos.zip"), (Names{"logo2.jpg", "logo3.jpg"}));
  // The name is given without its extension, which is added, so this build lands on the archive
  // above and must replace it. Entries merged into the old archive would leave logo2.jpg behind.
  ASSERT_EQ(CreateModArchives(p, out, {kModLogos}, {"Baseball-Logos"}, {3}).archives, 1);
  EXPECT_EQ(Listed(out / "Baseball-Logos.zip"), (Names{"logo3.jpg"}));
  // A kind none of whose files is there writes nothing and says so.
  fs::remove(p.settings->SoundsFolder / "win2.wav");
  const ModArchiveCreation none = CreateModArchives(p, out, {kModVictorySongs}, {"Baseball-VictorySongs.zip"}, {2});
  EXPECT_EQ(none.archives, 0);
  ASSERT_EQ(none.failures.size(), 1u);
  EXPECT_FALSE(fs::exists(out / "Baseball-VictorySongs.zip"));
  EXPECT_NE(ModArchiveCreationMessage(none, 1, out).find("Not created:"), std::string::npos);
}

TEST_F(ModArchives, TheNameTellsTheKindAndForeignArchivesAreRefusedWhole) {
  const Names logos = FilesOf(p.settings->TeamLogoFolder);
  struct Kind {
    const char* name;
    int kind;
  };
  // The prefix is matched without regard to case and may be followed by a label or directly by the
  // extension. A name that fits none of the kinds gives -1.
  for (const Kind& k : std::vector<Kind>{{"baseball-logos-old.zip", kModLogos},
                                         {"BASEBALL-PLAYERPHOTOS.ZIP", kModPlayerPhotos},
                                         {"Baseball-ManagerPhotos-x.zip", kModManagerPhotos},
                                         {"Baseball-TeamStadiumSounds-.zip", kModStadiumSounds},
                                         {"Baseball-Photos.zip", -1},
                                         {"logos.zip", -1}})
    EXPECT_EQ(ModArchiveKindOfName(k.name), k.kind) << k.name;

  // The second entry lies in a subfolder without leaving the target and has its extension in
  // capitals; both are accepted, and only the bare name is used for the installed file.
  WriteForeignArchive(out / "baseball-logos-old.zip", {{"new.jpg", false}, {"sub/deep.JPG", false}});
  WriteForeignArchive(out / "Unrelated.zip", {{"a.jpg", false}});
  EXPECT_EQ(ModArchivesIn(out), std::vector<std::string>{"baseball-logos-old.zip"});
  const ModInstallOutcome good = InstallModArchive(p, out / "baseball-logos-old.zip");
  ASSERT_TRUE(good.ok) << good.error;
  EXPECT_TRUE(fs::exists(p.settings->TeamLogoFolder / "new.jpg"));
  EXPECT_TRUE(fs::exists(p.settings->TeamLogoFolder / "deep.JPG"));  // bare names only
  EXPECT_FALSE(fs::exists(p.settings->TeamLogoFolder / "sub"));

  struct Bad {
    const char* what;
    std::vector<std::pair<std::string, bool>> entries;
  };
  // Each case puts an acceptable picture before the bad entry. An installer that checked entries
  // while unpacking would already have written fine.jpg when it met the bad one.
  const std::vector<Bad> bad = {
      {"a parent folder", {{"fine.jpg", false}, {"../escape.jpg", false}}},
      {"an absolute name", {{"fine.jpg", false}, {"/tmp/escape.jpg", false}}},
      {"a link", {{"fine.jpg", false}, {"link.jpg", true}}},
      {"a sound in a logo archive", {{"fine.jpg", false}, {"song.wav", false}}},
      {"a program in a logo archive", {{"fine.jpg", false}, {"run.exe", false}}},
  };
  for (const Bad& b : bad) {
    // The name carries the logo prefix, so a refusal must come from the entries and not from the
    // name.
    const fs::path archive = out / "Baseball-Logos-bad.zip";
    WriteForeignArchive(archive, b.entries);
    const ModInstallOutcome r = InstallModArchive(p, archive);
    EXPECT_FALSE(r.ok) << b.what;
    EXPECT_FALSE(r.error.empty()) << b.what;
    EXPECT_FALSE(fs::exists(p.settings->TeamLogoFolder / "fine.jpg")) << b.what;
  }
  // Taken from the logos folder, "../escape.jpg" would land directly in the test's root, which is
  // where this looks.
  EXPECT_FALSE(fs::exists(t.root() / "escape.jpg"));
  EXPECT_FALSE(fs::exists("/tmp/escape.jpg"));
  // Its only entry is an ordinary picture, so the name without a known prefix is what refuses it:
  // no folder can be chosen.
  EXPECT_FALSE(InstallModArchive(p, out / "Unrelated.zip").ok);
}

}  // namespace
}  // namespace bb
