/*
 * Packs a team's manager profile, with copies of its players' settings, into files that can be
 * saved, read back or mailed. BuildExportCoach must run before encoding, because it copies the
 * slot's player settings into the two directory records that the files are made from.
 * ExportManager writes both records into one file, while EmailGamePlan writes only the first, zips
 * it and passes it to the mailer. ReadManagerFile accepts either form and reports how many records
 * it found.
 */
#include "manager/settings/manager_export.h"

#include <algorithm>
#include <exception>

#include "platform/bytes/bytes.h"
#include "platform/desktop/mail.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/files/zip_archive.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

constexpr const char* kUnableToSend = "Unable to send manager!";

// Clamps before narrowing to a byte; 300 with a cap of 255 gives 255, where a bare cast would wrap
// to 44.
std::uint8_t Capped(int v, int cap) { return static_cast<std::uint8_t>(std::clamp(v, 0, cap)); }

// Copies one player's settings into the export fields for roster place r. The player's own arrays
// count from 0, while roster places, hands and lineups count from 1, so the source index is
// shifted and the target index comes from RosterPairIndex or DepthChartIndex.
void CopyPlayer(ManagerRecord& m, ManagerLineupRecord& l, int r, PlayerRecord& pl, const PlayerExtraRecord& extra) {
  const std::size_t k = At(r);
  m.CopyPullStarterOpener[k] = extra.PullStarterOpenerSetting;
  m.CopyPullStarterSetting[k] = pl.PullStarterSetting;
  m.CopyPullRelieverSetting[k] = pl.PullRelieverSetting;
  m.CopyRotationSlot[k] = pl.RotationSlot;
  m.CopyBlowoutReliefChoice[k] = pl.BlowoutReliefChoice;
  m.CopyLongReliefChoice[k] = pl.LongReliefChoice;
  for (int hand = 1; hand <= 2; ++hand) {
    const std::size_t h = At(hand - 1);
    m.CopySetupChoice[RosterPairIndex(r, hand)] = pl.SetupChoice[h];
    m.CopyCloserChoice[RosterPairIndex(r, hand)] = pl.CloserChoice[h];
    m.CopyPinchHitterChoice[RosterPairIndex(r, hand)] = pl.PinchHitterChoice[h];
    m.CopyBattingSpotRule[RosterPairIndex(r, hand)] = pl.BattingSpotRule[h];
    // The player's choices hold nine positions per hand, first hand first: hand 1 with position 2
    // is entry 0, and hand 2 with position 10 is 9 + 10 - 2 = 17.
    for (int pos = 2; pos <= 10; ++pos)
      m.CopyDepthChartChoice[DepthChartIndex(r, pos, hand)] = pl.DepthChartChoice[At((hand - 1) * 9 + pos - 2)];
  }
  for (int lineup = 1; lineup <= 10; ++lineup) {
    m.CopyPresetLineupPosition[RosterPairIndex(r, lineup)] = pl.PresetLineupPosition[At(lineup - 1)];
    m.CopyPresetLineupSpot[RosterPairIndex(r, lineup)] = pl.PresetLineupSpot[At(lineup - 1)];
  }
  for (int j = 1; j <= 4; ++j) {
    m.CopyPullForPinchHitterInning[RosterPairIndex(r, j)] = pl.PullForPinchHitterInning[At(j - 1)];
    m.CopyStarterDontPitchPast[RosterPairIndex(r, j)] = pl.StarterDontPitchPast[At(j - 1)];
  }
  m.CopyActiveFlag[k] = pl.ActiveFlag;
  m.CopyPitchOnlyInBlowouts[k] = pl.PitchOnlyInBlowouts;
  m.CopyDontPitchInBlowouts[k] = pl.DontPitchInBlowouts;
  m.CopyDontPitchUntilInning[k] = pl.DontPitchUntilInning;
  m.CopyDontPitchPastInning[k] = pl.DontPitchPastInning;
  m.CopyDemotionCount[k] = pl.DemotionCount;
  m.CopyOneBatterMax[k] = pl.OneBatterMax;
  m.CopyOneInningMax[k] = pl.OneInningMax;
  m.CopyNeverHitVsLefty[k] = pl.NeverHitVsLefty;
  m.CopyNeverHitVsRighty[k] = pl.NeverHitVsRighty;
  m.CopyDontUseAsLateInningDefense[k] = pl.DontUseAsLateInningDefense;
  m.CopyUseAsLateInningDefense[k] = pl.UseAsLateInningDefense;
  m.CopyPullForLateInningDefense[k] = pl.PullForLateInningDefense;
  m.CopyPullWhenTired[k] = pl.PullWhenTired;
  m.CopyPullForCloser[k] = pl.PullForCloser;
  m.CopyDontPitchInRelief[k] = pl.DontPitchInRelief;
  m.CopyDontPitchAsStarter[k] = pl.DontPitchAsStarter;
  m.CopyUseAsPinchRunner[k] = pl.UseAsPinchRunner;
  m.CopyDontPullForLateInningDefense[k] = pl.DontPullForLateInningDefense;
  m.CopyPullForPinchRunner[k] = pl.PullForPinchRunner;
  m.CopyNeverPullForPinchRunner[k] = pl.NeverPullForPinchRunner;
  m.CopyNeverPullForPinchHitter[k] = pl.NeverPullForPinchHitter;
  m.CopyDontPitchWhenBehind[k] = pl.DontPitchWhenBehind;
  m.CopyDontPitchWhenLeading[k] = pl.DontPitchWhenLeading;

  l.CopyLimitVsLeftHandedBatters[k] = pl.LimitVsLeftHandedBatters;
  l.CopyLimitVsRightHandedBatters[k] = pl.LimitVsRightHandedBatters;
  // These two caps are written back to the player record as well, so exporting a player with 130
  // games leaves 120 in the working slot. The innings further down are capped only in the copy.
  pl.UsageLimitGames = Capped(pl.UsageLimitGames, 120);
  pl.UsageLimitStarts = Capped(pl.UsageLimitStarts, 100);
  l.CopyUsageLimitGames[k] = pl.UsageLimitGames;
  l.CopyUsageLimitStarts[k] = pl.UsageLimitStarts;
  l.CopyUsageLimitAtBats[k] = pl.UsageLimitAtBats;
  l.CopyUsageLimitInnings[k] = Capped(pl.UsageLimitInnings, 255);
  l.CopyAlwaysActiveIfAvailable[k] = pl.AlwaysActiveIfAvailable;
  l.CopyOnlyActivateInEmergency[k] = pl.OnlyActivateInEmergency;
  l.CopyPermanentEpc[k] = pl.PermanentEpc;
}

// Turns an exception from the write into false plus its text, so that callers can return a result
// object.
bool WriteFileChecked(const std::filesystem::path& file, const Bytes& content, std::string& error) {
  try {
    WriteWholeFile(file, content);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace

// Gathers into the team's two directory records what a file needs beyond the profile itself: team
// number, colours, logo and player settings. The players come from the given slot, so the team
// must already be loaded there; nothing here checks that slot and team belong together. An invalid
// team or slot leaves the records untouched.
void BuildExportCoach(Program& p, int team, int slot) {
  if (!IsTeamNumber(team) || slot < 1 || slot > kSlotCount) return;
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[At(team)];
  const TeamRecord& t = p.directory->TeamTable[At(team)];
  m.CopyTeamNumber = static_cast<std::uint8_t>(team);
  l.ExportMarkerA = l.ExportMarkerB = l.ExportMarkerC = 99;
  l.CopyHomeForeColor = t.HomeForeColor;
  l.CopyHomeBackColor = t.HomeBackColor;
  l.CopyRoadForeColor = t.RoadForeColor;
  l.CopyRoadBackColor = t.RoadBackColor;
  l.CopyTeamLogoFile = t.TeamLogoFile;
  WorkingSet& w = *p.working;
  for (int r = 1; r <= kRosterPlaces; ++r)
    CopyPlayer(m, l, r, w.PlayerTable[At(slot)][At(r)], w.PlayerExtraTable[At(slot)][At(r)]);
}

// Gives a name such as "Boston 4", or "Team 4" when the city is blank or would make a name that
// IsBareName rejects. The number keeps two teams of the same city apart.
std::string TeamFileBase(Program& p, int team) {
  std::string number = std::to_string(team);
  if (!IsTeamNumber(team)) return "Team " + number;
  std::string city = Cp1252ToUtf8(Trim(p.directory->TeamTable[At(team)].TeamCity));
  std::string base = city + " " + number;
  if (city.empty() || !IsBareName(base)) return "Team " + number;
  return base;
}

std::string ManagerExportFileName(Program& p, int team, const std::string& dateText) {
  std::filesystem::path league = p.folders.ActiveLeagueFolder;
  // A path ending in a separator has an empty last part; stepping to the parent drops the
  // separator, so "Leagues/ABC/" still yields "ABC".
  if (league.filename().empty()) league = league.parent_path();
  std::string city;
  if (IsTeamNumber(team)) city = Cp1252ToUtf8(Trim(p.directory->TeamTable[At(team)].TeamCity));
  // Capitals of the plain letters; the importer compares the city the same way.
  std::transform(city.begin(), city.end(), city.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  // League folder ABC and city Boston give "ABC BOSTON Manager", followed by the date text and
  // ".man".
  std::string name = league.filename().string() + " " + city + " Manager " + dateText + ".man";
  // A blank city or an unusable name falls back to the team number, as in "ABC TEAM 4 Manager".
  if (city.empty() || !IsBareName(name)) name = league.filename().string() + " TEAM " + std::to_string(team) +
                                                " Manager " + dateText + ".man";
  // The last resort leaves out the league folder's name as well, in case that is what made the
  // name unusable.
  if (!IsBareName(name)) name = "TEAM " + std::to_string(team) + " Manager " + dateText + ".man";
  return name;
}
std::string GamePlanFileName(Program& p, int team) { return TeamFileBase(p, team) + ".MAN"; }
std::string GamePlanArchiveName(Program& p, int team) { return TeamFileBase(p, team) + " Coach.zip"; }

// Writes both records of the team into one file in the folder, asking first when a file of that
// name exists. The outcome is in the result: ok, declined, or an error text.
ManagerFileResult ExportManager(Program& p, int team, int slot, const std::filesystem::path& folder,
                                const std::string& dateText) {
  ManagerFileResult result;
  if (!IsTeamNumber(team)) {
    result.error = "no such team";
    return result;
  }
  result.file = folder / ManagerExportFileName(p, team, dateText);
  std::error_code ec;
  // With an error code the test does not throw; a lookup that fails counts as "not there", and any
  // real trouble then shows up in the write.
  if (std::filesystem::exists(result.file, ec)) {
    const std::string name = result.file.filename().string();
    if (p.Prompt().Message(name + " already exists. Replace it?", "Export Manager", PromptButtons::YesNo,
                           PromptIcon::Question) != PromptAnswer::Yes) {
      // Marked apart from an error, so the caller can tell a No from a failed write.
      result.declined = true;
      return result;
    }
  }
  // Done after the question, so a No leaves the directory records and player caps unchanged.
  BuildExportCoach(p, team, slot);
  Bytes content = EncodeManager(p.directory->ManagerTable[At(team)]);
  // The first record is brought to its full length because the reader looks for the second one at
  // exactly that offset. The second is then set to its own fixed length, which is the least the
  // reader accepts for it.
  content.resize(kManagerRecordLength, 0);
  Bytes lineup = EncodeManagerLineup(p.directory->ManagerPlanTable[At(team)]);
  lineup.resize(kManagerFileRecord2Length);
  content.insert(content.end(), lineup.begin(), lineup.end());
  result.ok = WriteFileChecked(result.file, content, result.error);
  return result;
}

std::string ManagerSavedMessage(const ManagerFileResult& r) {
  return "The file " + r.file.filename().string() + " has been saved in the folder:\r\n\r\n" +
         r.file.parent_path().string();
}

// Decodes a file from its bytes. Fewer bytes than one full record give nothing; a file with just
// the first record, such as a mailed game plan, gives records = 1 and leaves the lineup part at
// its initial state.
std::optional<ManagerFile> ReadManagerFile(const Bytes& content) {
  if (content.size() < kManagerRecordLength) return std::nullopt;
  ManagerFile f;
  Bytes record(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(kManagerRecordLength));
  f.manager = DecodeManager(record);
  f.records = 1;
  // Record 2 ends the file: a full slot in older files, its own length in newer ones.
  if (content.size() >= kManagerRecordLength + kManagerFileRecord2Length) {
    // Takes at most one full record after the first and ignores anything beyond it. A shorter
    // second record is padded with zeros to full length before it is decoded.
    const std::size_t end = std::min(content.size(), 2 * kManagerRecordLength);
    record.assign(content.begin() + static_cast<std::ptrdiff_t>(kManagerRecordLength),
                  content.begin() + static_cast<std::ptrdiff_t>(end));
    record.resize(kManagerRecordLength, 0);
    f.lineup = DecodeManagerLineup(record);
    f.records = 2;
  }
  return f;
}

std::optional<ManagerFile> ReadManagerFile(const std::filesystem::path& file) {
  return ReadManagerFile(ReadWholeFile(file));
}

// Loads the address book anew on each call, so the list reflects what is stored now. Entry numbers
// run 1..50 and travel with the recipient, since skipped entries make them differ from list
// positions.
std::vector<GamePlanRecipient> ListGamePlanRecipients(Program& p) {
  LoadAddressBook(p);
  const AddressBookHeaderRecord& book = p.rules->AddressBookRecord;
  std::vector<GamePlanRecipient> list;
  for (int e = 1; e <= 50; ++e) {
    if (book.LegacyMemberInUse[At(e)] != 1) continue;
    std::string email = Trim(book.LegacyMemberEmail[At(e)]);
    std::string name = Trim(book.LegacyMemberName[At(e)]);
    // After trimming, an address needs at least seven characters and the name must not be blank.
    if (email.size() <= 6 || name.empty()) continue;
    list.push_back({e, Cp1252ToUtf8(name), Cp1252ToUtf8(email)});
  }
  return list;
}

// Stricter than the list itself: a name needs at least three bytes of UTF-8. A book holding only
// "Al" would fill one line in the list but still counts as having no usable recipient.
bool HasUsableGamePlanRecipient(Program& p) {
  for (const GamePlanRecipient& r : ListGamePlanRecipients(p))
    if (r.name.size() > 2) return true;
  return false;
}

// Writes the plan file, zips it and hands the archive to the mailer, each step depending on the
// one before. The result starts out with the failure message, so any early return already reports
// failure. Both files go into the league folder and are not removed here afterwards.
GamePlanResult EmailGamePlan(Program& p, int team, int slot, const GamePlanRecipient& to, Mailer& mailer) {
  GamePlanResult result;
  result.message = kUnableToSend;
  if (!IsTeamNumber(team)) return result;
  BuildExportCoach(p, team, slot);
  const std::string plan = GamePlanFileName(p, team);
  result.planFile = p.folders.ActiveLeagueFolder / plan;
  result.archive = p.folders.ActiveLeagueFolder / GamePlanArchiveName(p, team);
  // Only the manager record is sent; the lineup record that ExportManager appends is left out, and
  // with it the usage limits, team colours and logo name.
  Bytes record = EncodeManager(p.directory->ManagerTable[At(team)]);
  record.resize(kManagerRecordLength, 0);
  std::string error;
  if (!WriteFileChecked(result.planFile, record, error)) return result;
  if (!CreateArchive(result.archive, {{result.planFile, plan}}).ok) return result;
  MailMessage mail;
  mail.to = to.email;
  mail.subject = plan + " gameplan file.";
  mail.body = "Attached please find the following .man file in zipped format:\r\n" + plan + " ";
  mail.attachments = {result.archive};
  if (!mailer.Send(mail, error)) return result;
  result.ok = true;
  // The success text replaces the failure message only once the mailer has accepted the mail.
  result.message = Cp1252ToUtf8(Trim(p.directory->TeamTable[At(team)].TeamCity)) + " gameplan prepared for " + to.name;
  return result;
}

}  // namespace bb
