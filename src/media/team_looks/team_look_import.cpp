/*
 * Gives the league's teams the look of the teams with the same city in another league folder.
 * ImportTeamColorsNicknamesLogos asks first, reads the source into tables indexed by team number,
 * merges each match through CopyTeamLook, then writes the records to the league files and the
 * directory tables alike. Logo pictures are copied last, from the names the merged records ended
 * up with. Names with folder parts are not taken but gathered for one closing message.
 */
#include "media/team_looks/team_look_import.h"

#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/media/media_files.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

// Team n's plan lies in the manager file at record n + 80: team 1 at 81, team 80 at 160. Those are
// numbers EachTeamNumber skips, so these plans do not overlap a team's manager record. Reading and
// writing must use the same offset.
constexpr int kManagerPlanOffset = 80;

template <class F>
void EachTeamNumber(F f) {
  // Team numbers come in two ranges; 81 to 200 are passed over. The order is ascending, which
  // decides the winner when several source teams share a city.
  for (int n = 1; n <= 80; ++n) f(n);
  for (int n = 201; n <= kTeamNumberCapacity; ++n) f(n);
}

Bytes Record(const fs::path& file, int n, std::size_t length) {
  // A missing file leaves the buffer zeroed, so callers can decode a record of full length either
  // way.
  Bytes b(length, 0);
  if (FileExists(file)) ReadRecord(file, n, length, b, ShortRecord::Clear);
  return b;
}

// A logo name as it may be taken: blank, or a bare file name.
bool LogoNameUsable(const std::string& name) {
  const std::string bare = Trim(name);
  // Blank counts as usable, so a source team without a logo clears the name in the target team.
  return bare.empty() || IsBareName(bare);
}

// The logo picture from the source's picture folder ("TeamLogos" under the source
// folder, or the source folder itself) into the team logo folder; one already there
// is kept.
bool CopyLogo(Program& p, const fs::path& source, const std::string& rawName) {
  const std::string name = Trim(rawName);
  const fs::path logos = p.settings->TeamLogoFolder;
  if (name.empty() || !IsBareName(name) || logos.empty()) return false;
  const fs::path pictures = FolderExists(InFolder(source, "TeamLogos")) ? InFolder(source, "TeamLogos") : source;
  const auto from = ResolveMediaFile(pictures, name);
  // Because a picture already present is kept, a name listed twice is copied and counted once.
  if (!from || ResolveMediaFile(logos, name)) return false;
  if (CanonicalFolder(from->path.parent_path()) == CanonicalFolder(logos)) return false;
  // Saved under the name the records hold rather than the name of the file found, so the record
  // and the picture agree.
  WriteWholeFile(logos / name, ReadWholeFile(from->path));
  return true;
}

}  // namespace

TeamLookTables ReadTeamLookTables(const fs::path& leagueFolder) {
  TeamLookTables t;
  // One extra element lets the team number serve as the index. Element 0 and the skipped numbers
  // keep the decoded zero records assigned here.
  const auto size = static_cast<std::size_t>(kTeamNumberCapacity) + 1;
  t.teams.assign(size, DecodeTeamRecord(Bytes(kTeamRecordLength, 0)));
  t.managers.assign(size, DecodeManager(Bytes(kManagerRecordLength, 0)));
  t.plans.assign(size, DecodeManagerLineup(Bytes(kManagerRecordLength, 0)));
  const fs::path teams = InFolder(leagueFolder, "Teamdata");
  const fs::path managers = InFolder(leagueFolder, "ZTManager");
  EachTeamNumber([&](int n) {
    const auto i = static_cast<std::size_t>(n);
    t.teams[i] = DecodeTeamRecord(Record(teams, n, kTeamRecordLength));
    t.managers[i] = DecodeManager(Record(managers, n, kManagerRecordLength));
    t.plans[i] = DecodeManagerLineup(Record(managers, n + kManagerPlanOffset, kManagerRecordLength));
  });
  return t;
}

void CopyTeamLook(const TeamRecord& from, const ManagerRecord& fromManager, const ManagerLineupRecord& fromPlan,
                  TeamRecord& to, ManagerRecord& toManager, ManagerLineupRecord& toPlan,
                  std::vector<std::string>& refused) {
  // The city is left alone, since it is what the teams are matched by. A refused logo name leaves
  // the target's own name in place, while the other fields are still taken.
  to.TeamNickname = from.TeamNickname;
  to.TeamAbbreviation = from.TeamAbbreviation;
  to.HomeForeColor = from.HomeForeColor;
  to.HomeBackColor = from.HomeBackColor;
  to.RoadForeColor = from.RoadForeColor;
  to.RoadBackColor = from.RoadBackColor;
  if (LogoNameUsable(from.TeamLogoFile)) to.TeamLogoFile = from.TeamLogoFile;
  else refused.push_back(Trim(from.TeamLogoFile));
  for (std::size_t k = 1; k <= 6; ++k) toManager.TeamAliasAbbreviations[k] = fromManager.TeamAliasAbbreviations[k];
  toManager.ThirdColor = fromManager.ThirdColor;
  // Without the marker the source plan holds no copied look, so the target's plan stays as it is,
  // alternate nickname included.
  if (PresentationCopyMarker(fromPlan) != kPresentationCopyPresent) return;
  PresentationCopyMarker(toPlan) = kPresentationCopyPresent;
  CopiedHomeForeColor(toPlan) = CopiedHomeForeColor(fromPlan);
  CopiedHomeBackColor(toPlan) = CopiedHomeBackColor(fromPlan);
  CopiedRoadForeColor(toPlan) = CopiedRoadForeColor(fromPlan);
  CopiedRoadBackColor(toPlan) = CopiedRoadBackColor(fromPlan);
  if (LogoNameUsable(CopiedLogoFile(fromPlan))) CopiedLogoFile(toPlan) = CopiedLogoFile(fromPlan);
  else refused.push_back(Trim(CopiedLogoFile(fromPlan)));
  toPlan.AlternateNickname = fromPlan.AlternateNickname;
}

std::optional<TeamLookResult> ImportTeamColorsNicknamesLogos(Program& p, const fs::path& sourceFolder) {
  // No value means the import never started, by refusal or by the answer to the question. A run
  // that matches no team returns a result with an empty list instead.
  if (p.session.GameInProgress == "Y") {
    p.Prompt().Message(kTeamLookDuringGame, "Import Team Logos, Nicknames, Colors");
    return std::nullopt;
  }
  std::string shown = sourceFolder.string();
  const std::string question = "Import from " + shown;
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes)
    return std::nullopt;
  p.Prompt().SetBusy(true);
  fs::path source = sourceFolder;
  while (!shown.empty() && (shown.back() == '/' || shown.back() == '\\')) shown.pop_back();
  // Trailing separators are dropped, so "leagues/" becomes "leagues". A path of separators alone,
  // such as "/", would become empty, and then the folder is used as given.
  if (!shown.empty()) source = shown;
  const TeamLookTables from = ReadTeamLookTables(source);

  TeamLookResult result;
  DirectoryState& d = *p.directory;
  const fs::path teamFile = p.LeagueFile("Teamdata");
  const fs::path managerFile = p.LeagueFile("ZTManager");
  std::vector<std::string> logos;
  EachTeamNumber([&](int n) {
    const auto i = static_cast<std::size_t>(n);
    if (d.TeamTable[i].TeamInUse != 1) return;
    const std::string city = Trim(d.TeamTable[i].TeamCity);
    // The merge works on copies, so a team without a match leaves both files and tables untouched.
    TeamRecord team = d.TeamTable[i];
    // Manager and plan start from the league file, not from the directory tables, so the fields
    // outside the look are written back as the file had them.
    ManagerRecord manager = DecodeManager(Record(managerFile, n, kManagerRecordLength));
    ManagerLineupRecord plan = DecodeManagerLineup(Record(managerFile, n + kManagerPlanOffset, kManagerRecordLength));
    bool matched = false;
    EachTeamNumber([&](int m) {
      const auto j = static_cast<std::size_t>(m);
      // The search does not stop at a match. If source teams 3 and 205 have the same city, both
      // are applied and 205's colours remain. Cities are compared without outer blanks but with
      // letter case.
      if (from.teams[j].TeamInUse != 1 || Trim(from.teams[j].TeamCity) != city) return;
      CopyTeamLook(from.teams[j], from.managers[j], from.plans[j], team, manager, plan, result.refusedNames);
      matched = true;
    });
    if (!matched) return;
    WriteRecord(teamFile, n, kTeamRecordLength, EncodeTeamRecord(team));
    WriteRecord(managerFile, n, kManagerRecordLength, EncodeManager(manager));
    WriteRecord(managerFile, n + kManagerPlanOffset, kManagerRecordLength, EncodeManagerLineup(plan));
    // The tables take the same records as the files, so the running program and the league folder
    // agree.
    d.TeamTable[i] = team;
    d.ManagerTable[i] = manager;
    d.ManagerPlanTable[i] = plan;
    result.teamsChanged.push_back(n);
    logos.push_back(team.TeamLogoFile);
    logos.push_back(CopiedLogoFile(plan));
  });
  // The records are already saved by now; a logo whose picture is not found keeps its name there
  // and is just not counted.
  for (const std::string& logo : logos)
    if (CopyLogo(p, source, logo)) ++result.logosCopied;
  // The busy state ends before the closing message, which waits for the user.
  p.Prompt().SetBusy(false);
  if (!result.refusedNames.empty()) {
    std::string text = "These logo names are not file names of the logo folder and were not taken:";
    for (const std::string& name : result.refusedNames) text += "\r" + name;
    p.Prompt().Message(text, "Import Team Logos, Nicknames, Colors");
  }
  return result;
}

}  // namespace bb
