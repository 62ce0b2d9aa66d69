/*
 * Unpacks the three media archives through one shared routine, which turns each attempt into a
 * PackageInstall value and prompts for nothing. The once-per-edition install and the menu items
 * read that value and do the telling. They differ over a Missing archive: the first passes over it
 * silently, the second reports it.
 */
#include "app/media_packages.h"

#include <filesystem>

#include "program/program.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/zip_archive.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

constexpr int kEditionBase = 2015;
constexpr const char* kProgramTitle = "Varnix! PC Baseball";

// What each kind of package may unpack to: far above what the shipped packages
// hold, far below what fills a disk.
constexpr std::uint64_t kMiB = 1ull << 20;
constexpr ZipLimits kStadiumLimits{32 * kMiB, 512 * kMiB, 5000};
constexpr ZipLimits kSoundLimits{64 * kMiB, 512 * kMiB, 10000};
constexpr ZipLimits kLogoLimits{8 * kMiB, 256 * kMiB, 10000};

PackageInstall InstallPackage(Program& p, const char* archiveName, const fs::path& folder, const ZipLimits& limits) {
  PackageInstall install;
  install.archiveName = archiveName;
  fs::path archive = p.ProgramFile(archiveName);
  if (!FileExists(archive)) {
    install.outcome = PackageOutcome::Missing;
    return install;
  }
  // Tested after the archive's existence, so an absent archive with no folder set counts as
  // Missing, which does not hold up recording the edition, while Failed does.
  if (folder.empty()) {
    install.outcome = PackageOutcome::Failed;
    install.problem = "its media folder is not known";
    return install;
  }
  ZipResult r = ExtractArchive(archive, folder, limits);
  if (r.ok) {
    install.outcome = PackageOutcome::Installed;
    return install;
  }
  install.outcome = PackageOutcome::Failed;
  install.problem = r.error;
  // Each refused entry goes on its own line under the error: error "E" with a.png and b.png
  // becomes "E:\ra.png\rb.png".
  if (!r.refused.empty()) {
    install.problem += ":";
    for (const auto& name : r.refused) install.problem += "\r" + name;
  }
  return install;
}

std::string FailureText(const PackageInstall& install) {
  return "Unable to install " + install.archiveName + "!\r\r" + install.problem;
}

// Tells the outcome of one Install menu item: `done` with `title`, or the failure.
void TellReinstall(Program& p, const PackageInstall& install, const std::string& done, const std::string& title) {
  if (install.Failed()) {
    p.Prompt().Message(FailureText(install), install.archiveName, PromptButtons::Ok, PromptIcon::Warning);
    return;
  }
  if (install.outcome == PackageOutcome::Missing) {
    p.Prompt().Message(install.archiveName + " was not found in " + p.folders.ProgramFolder.string() +
                           ": nothing was installed.",
                       install.archiveName, PromptButtons::Ok, PromptIcon::Warning);
    return;
  }
  p.Prompt().Message(done, title);
}

bool Confirm(Program& p, const std::string& question) {
  return p.Prompt().Message(question, question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

}  // namespace

PackageInstall InstallStadiumPackage(Program& p) {
  return InstallPackage(p, kStadiumPackage, p.settings->BallparkPictureFolder, kStadiumLimits);
}

PackageInstall InstallSoundPackage(Program& p) {
  return InstallPackage(p, kSoundPackage, p.settings->SoundsFolder, kSoundLimits);
}

PackageInstall InstallLogoPackage(Program& p) {
  return InstallPackage(p, kLogoPackage, p.settings->TeamLogoFolder, kLogoLimits);
}

bool InstallMediaForEdition(Program& p) {
  auto& record = p.settings->record;
  // The record keeps the edition as a one-byte offset from the base year: 2024 is stored as 9.
  // Years 2015 to 2270 stay distinct; 2271 would wrap to 0.
  auto edition = static_cast<std::uint8_t>(p.session.EditionYear - kEditionBase);
  if (record.Get(setting::InstalledMediaEdition) == edition) return false;
  bool failed = false;
  // The braced list runs all three installs, left to right, before the loop body starts, so a
  // failure in one does not keep the others from being unpacked.
  for (const PackageInstall& install : {InstallStadiumPackage(p), InstallSoundPackage(p), InstallLogoPackage(p)}) {
    if (!install.Failed()) continue;
    failed = true;
    // Activation runs after every window closes; the person hears of it once a run.
    if (!p.settings->reportedProblems.insert(std::string("media:") + install.archiveName).second) continue;
    p.Prompt().Message(FailureText(install) + "\r\rIt will be tried again the next time the program starts.",
                       install.archiveName, PromptButtons::Ok, PromptIcon::Warning);
  }
  // The flag is set ahead of the once-a-run filter, so a failure that is no longer shown still
  // keeps the edition unrecorded.
  if (failed) return false;
  // The edition is set before the save, so that the setup file is written from a record that
  // already holds it.
  record.Set(setting::InstalledMediaEdition, edition);
  SaveSetupFile(p);
  return true;
}

// Works whatever edition is recorded, and leaves that record as it is.
void ReinstallStadiumPhotos(Program& p) {
  if (!Confirm(p, "Reinstall Default Stadium Photos?")) return;
  TellReinstall(p, InstallStadiumPackage(p), "Complete!", kStadiumPackage);
}

void ReinstallSoundFiles(Program& p) {
  if (!Confirm(p, "Reinstall Default Game Sounds?")) return;
  TellReinstall(p, InstallSoundPackage(p), "Complete!", kSoundPackage);
}

// Starts at once, without the question the other two items ask first.
void ReinstallGenericTeamLogos(Program& p) {
  TellReinstall(p, InstallLogoPackage(p), "Generic Logos Installed!", kProgramTitle);
}

}  // namespace bb
