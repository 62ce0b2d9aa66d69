/*
 * Exercises the unpacking of the stadium, sound and logo zip packages by building real archives in
 * a temporary program folder and looking at what reaches the media folders. Each test stages its
 * packages first, then goes in through one of three routes: a single package's installer, the
 * once-per-edition install, or the reinstall commands that talk to the user. Results are read from
 * the disk, from the edition number kept in the setup file, and from the scripted prompter.
 * Prompts have to be scripted before the call that raises them.
 */
#include "app/media_packages.h"

#include <zip.h>

#include <gtest/gtest.h>

#include "store/league/data_folders.h"
#include "app/startup.h"
#include "platform/files/record_file.h"
#include "platform/files/zip_archive.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {
namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so folders, settings and scripted prompts do not
// carry over.
class MediaPackagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CheckDataFoldersAndPackages(t.p());
    LoadSetupFile(t.p());
  }
  // A package in the program folder holding the given files (name -> content).
  void Package(const char* archive, const std::vector<std::pair<std::string, std::string>>& files) {
    // Archive entries are made from files on disk, so each content is first written to source0,
    // source1 and so on. The numbering restarts with each call, and a second package reuses those
    // names.
    std::vector<ZipSource> sources;
    int n = 0;
    for (const auto& [name, content] : files) {
      fs::path source = t.root() / ("source" + std::to_string(n++));
      WriteWholeFile(source, Bytes(content.begin(), content.end()));
      sources.push_back({source, name});
    }
    // A fatal assertion leaves only this helper; the calling test carries on after it.
    ASSERT_TRUE(CreateArchive(t.p().ProgramFile(archive), sources).ok);
  }
  // A package with an entry that would climb out of its folder.
  void HostilePackage(const char* archive) {
    int code = 0;
    zip_t* z = zip_open(t.p().ProgramFile(archive).string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // libzip reads the buffer when the archive is closed, so the data must live until zip_close.
    // The length of 1 leaves out the terminating null, and the final 0 tells libzip not to free
    // the buffer.
    static const char kData[] = "x";
    // The harmless entry comes first, so an installer that checked names only while extracting
    // would leave it behind.
    zip_file_add(z, "fine.jpg", zip_source_buffer(z, kData, 1, 0), 0);
    zip_file_add(z, "../../evil.jpg", zip_source_buffer(z, kData, 1, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
  }
  // Reloads the setup file first, so the value is the one saved to disk and not just one held in
  // memory.
  std::uint8_t StoredEdition() {
    LoadSetupFile(t.p());
    return t.p().settings->record.Get(setting::InstalledMediaEdition);
  }
  const Settings& s() { return *t.p().settings; }
  test::TestProgram t;
};

TEST_F(MediaPackagesTest, EachPackageLandsInItsOwnMediaFolder) {
  Package(kStadiumPackage, {{"Camden.JPG", "park"}});
  Package(kSoundPackage, {{"Crowd/cheer.wav", "noise"}});
  Package(kLogoPackage, {{"Generic1.gif", "logo"}});
  EXPECT_EQ(InstallStadiumPackage(t.p()).outcome, PackageOutcome::Installed);
  EXPECT_EQ(InstallSoundPackage(t.p()).outcome, PackageOutcome::Installed);
  EXPECT_EQ(InstallLogoPackage(t.p()).outcome, PackageOutcome::Installed);
  EXPECT_EQ(ReadWholeFile(s().BallparkPictureFolder / "Camden.JPG"), (Bytes{'p', 'a', 'r', 'k'}));
  EXPECT_TRUE(FileExists(s().SoundsFolder / "Crowd" / "cheer.wav"));
  EXPECT_TRUE(FileExists(s().TeamLogoFolder / "Generic1.gif"));
}

TEST_F(MediaPackagesTest, LogosGoToTheDataDriveEvenWhenItIsNotTheProgramDrive) {
  fs::path other = t.root() / "other-drive";
  fs::create_directories(other);
  t.p().paths.MapDrive("D", other);
  t.p().folders.DataDrive = "D:";
  // SetUp ran this against the original drive; it is repeated now that D: is the data drive,
  // before anything is unpacked.
  CheckDataFoldersAndPackages(t.p());
  Package(kLogoPackage, {{"Generic2.gif", "logo"}});
  ASSERT_EQ(InstallLogoPackage(t.p()).outcome, PackageOutcome::Installed);
  EXPECT_TRUE(FileExists(other / "quorvant-data" / "baseball" / "TeamLogos" / "Generic2.gif"));
}

TEST_F(MediaPackagesTest, OncePerEditionWithoutPackagesStillRecordsTheEdition) {
  // Were 9 already stored, the check after the install would prove nothing.
  ASSERT_NE(StoredEdition(), 9);
  EXPECT_TRUE(InstallMediaForEdition(t.p()));
  EXPECT_EQ(StoredEdition(), 9);
  // Recorded: the next activation unpacks nothing, even when a package appears.
  Package(kStadiumPackage, {{"Late.jpg", "x"}});
  EXPECT_FALSE(InstallMediaForEdition(t.p()));
  EXPECT_FALSE(FileExists(s().BallparkPictureFolder / "Late.jpg"));
  // Another edition installs again.
  t.p().session.EditionYear = 2025;
  // Year 2025 is stored as 10, which differs from the recorded 9, so the package skipped a moment
  // ago is now unpacked.
  EXPECT_TRUE(InstallMediaForEdition(t.p()));
  EXPECT_TRUE(FileExists(s().BallparkPictureFolder / "Late.jpg"));
  EXPECT_EQ(StoredEdition(), 10);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(MediaPackagesTest, AFailedPackageIsToldOnceAndTheEditionStaysUnrecorded) {
  Package(kStadiumPackage, {{"Camden.jpg", "park"}});
  HostilePackage(kSoundPackage);
  Package(kLogoPackage, {{"Generic1.gif", "logo"}});
  t.prompts().ExpectMessage("Unable to install BaseballSoundPackage.zip!");
  // One bad package makes the whole install report false, yet the other two are still unpacked.
  EXPECT_FALSE(InstallMediaForEdition(t.p()));
  EXPECT_NE(StoredEdition(), 9);
  // The good packages are in; nothing of the hostile one was written anywhere.
  EXPECT_TRUE(FileExists(s().BallparkPictureFolder / "Camden.jpg"));
  EXPECT_TRUE(FileExists(s().TeamLogoFolder / "Generic1.gif"));
  EXPECT_FALSE(FileExists(s().SoundsFolder / "fine.jpg"));
  // From a folder directly under quorvant-data/baseball, as TeamLogos is, two steps up lead to
  // quorvant-data, where the entry would have landed.
  EXPECT_FALSE(fs::exists(t.root() / "drive" / "quorvant-data" / "evil.jpg"));
  EXPECT_NE(t.prompts().Shown().back().find("../../evil.jpg"), std::string::npos);
  // The next activation of this run tries again without telling again.
  EXPECT_FALSE(InstallMediaForEdition(t.p()));
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(MediaPackagesTest, TheInstallMenuAsksUnpacksAndTellsTheOutcome) {
  Package(kStadiumPackage, {{"Camden.jpg", "park"}});
  t.prompts().ExpectMessage("Reinstall Default Stadium Photos?", PromptAnswer::No);
  ReinstallStadiumPhotos(t.p());
  EXPECT_FALSE(FileExists(s().BallparkPictureFolder / "Camden.jpg"));

  t.prompts().ExpectMessage("Reinstall Default Stadium Photos?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("Complete!");
  ReinstallStadiumPhotos(t.p());
  EXPECT_TRUE(FileExists(s().BallparkPictureFolder / "Camden.jpg"));
  // The scripted text is only a part of the message; this pins the whole of it, package name
  // included.
  EXPECT_EQ(t.prompts().Shown().back(), "BaseballStadiumPackage.zip: Complete!");

  // A package that is not there is reported as not found, never as installed.
  t.prompts().ExpectMessage("Reinstall Default Game Sounds?", PromptAnswer::Yes);
  t.prompts().ExpectMessage("BaseballSoundPackage.zip was not found");
  ReinstallSoundFiles(t.p());
  // Only the outcome is scripted here, as the logo command asks no question first.
  t.prompts().ExpectMessage("BaseballLogos.zip was not found");
  ReinstallGenericTeamLogos(t.p());
  for (const auto& shown : t.prompts().Shown()) {
    // The filter passes over the stadium messages, whose "Complete!" is rightly there.
    if (shown.find("Sound") != std::string::npos || shown.find("Logos") != std::string::npos) {
      EXPECT_EQ(shown.find("Complete!"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("Installed!"), std::string::npos) << shown;
    }
  }

  // The file now exists but is no zip archive, which must be told as a failed install and not as a
  // missing package.
  WriteWholeFile(t.p().ProgramFile(kLogoPackage), Bytes(100, 'z'));
  t.prompts().ExpectMessage("Unable to install BaseballLogos.zip!");
  ReinstallGenericTeamLogos(t.p());
  EXPECT_TRUE(t.prompts().Failures().empty());
}

}  // namespace
}  // namespace bb
