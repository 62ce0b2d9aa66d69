#include "league/exchange/manager_import.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "league/exchange/exchange_files.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/index_cast.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/team/team_io.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

constexpr std::uint8_t kExportedMarker = 99;
constexpr int kHighestOpenerSetting = 14;

std::string CityOf(const Program& p, int team) { return Cp1252ToUtf8(Trim(p.directory->TeamTable[U(team)].TeamCity)); }

void TakePlayer(ManagerRecord& m, const ManagerLineupRecord& l, int r, PlayerRecord& pl, PlayerExtraRecord& extra) {
  const std::size_t k = At(r);
  if (m.CopyPullStarterOpener[k] > kHighestOpenerSetting) m.CopyPullStarterOpener[k] = 0;
  else extra.PullStarterOpenerSetting = m.CopyPullStarterOpener[k];
  pl.PullStarterSetting = m.CopyPullStarterSetting[k];
  pl.PullRelieverSetting = m.CopyPullRelieverSetting[k];
  pl.RotationSlot = m.CopyRotationSlot[k];
  pl.BlowoutReliefChoice = m.CopyBlowoutReliefChoice[k];
  pl.LongReliefChoice = m.CopyLongReliefChoice[k];
  for (int hand = 1; hand <= 2; ++hand) {
    const std::size_t h = At(hand - 1);
    pl.SetupChoice[h] = m.CopySetupChoice[RosterPairIndex(r, hand)];
    pl.CloserChoice[h] = m.CopyCloserChoice[RosterPairIndex(r, hand)];
    pl.PinchHitterChoice[h] = m.CopyPinchHitterChoice[RosterPairIndex(r, hand)];
    pl.BattingSpotRule[h] = m.CopyBattingSpotRule[RosterPairIndex(r, hand)];
    for (int pos = 2; pos <= 10; ++pos)
      pl.DepthChartChoice[At((hand - 1) * 9 + pos - 2)] = m.CopyDepthChartChoice[DepthChartIndex(r, pos, hand)];
  }
  for (int lineup = 1; lineup <= 10; ++lineup) {
    pl.PresetLineupPosition[At(lineup - 1)] = m.CopyPresetLineupPosition[RosterPairIndex(r, lineup)];
    pl.PresetLineupSpot[At(lineup - 1)] = m.CopyPresetLineupSpot[RosterPairIndex(r, lineup)];
  }
  for (int j = 1; j <= 4; ++j) {
    pl.PullForPinchHitterInning[At(j - 1)] = m.CopyPullForPinchHitterInning[RosterPairIndex(r, j)];
    pl.StarterDontPitchPast[At(j - 1)] = m.CopyStarterDontPitchPast[RosterPairIndex(r, j)];
  }
  pl.ActiveFlag = m.CopyActiveFlag[k];
  pl.PitchOnlyInBlowouts = m.CopyPitchOnlyInBlowouts[k];
  pl.DontPitchInBlowouts = m.CopyDontPitchInBlowouts[k];
  pl.DontPitchUntilInning = m.CopyDontPitchUntilInning[k];
  pl.DontPitchPastInning = m.CopyDontPitchPastInning[k];
  pl.DemotionCount = m.CopyDemotionCount[k];
  pl.OneBatterMax = m.CopyOneBatterMax[k];
  pl.OneInningMax = m.CopyOneInningMax[k];
  pl.NeverHitVsLefty = m.CopyNeverHitVsLefty[k];
  pl.NeverHitVsRighty = m.CopyNeverHitVsRighty[k];
  pl.DontUseAsLateInningDefense = m.CopyDontUseAsLateInningDefense[k];
  pl.UseAsLateInningDefense = m.CopyUseAsLateInningDefense[k];
  pl.PullForLateInningDefense = m.CopyPullForLateInningDefense[k];
  pl.PullWhenTired = m.CopyPullWhenTired[k];
  pl.PullForCloser = m.CopyPullForCloser[k];
  pl.DontPitchInRelief = m.CopyDontPitchInRelief[k];
  pl.DontPitchAsStarter = m.CopyDontPitchAsStarter[k];
  pl.UseAsPinchRunner = m.CopyUseAsPinchRunner[k];
  pl.DontPullForLateInningDefense = m.CopyDontPullForLateInningDefense[k];
  pl.PullForPinchRunner = m.CopyPullForPinchRunner[k];
  pl.NeverPullForPinchRunner = m.CopyNeverPullForPinchRunner[k];
  pl.NeverPullForPinchHitter = m.CopyNeverPullForPinchHitter[k];
  pl.DontPitchWhenBehind = m.CopyDontPitchWhenBehind[k];
  pl.DontPitchWhenLeading = m.CopyDontPitchWhenLeading[k];

  pl.LimitVsLeftHandedBatters = l.CopyLimitVsLeftHandedBatters[k];
  pl.LimitVsRightHandedBatters = l.CopyLimitVsRightHandedBatters[k];
  if (l.ExportMarkerA == kExportedMarker) {
    pl.UsageLimitGames = l.CopyUsageLimitGames[k];
    pl.UsageLimitStarts = l.CopyUsageLimitStarts[k];
    pl.UsageLimitAtBats = l.CopyUsageLimitAtBats[k];
    pl.UsageLimitInnings = l.CopyUsageLimitInnings[k];
  }
  pl.AlwaysActiveIfAvailable = l.CopyAlwaysActiveIfAvailable[k];
  pl.OnlyActivateInEmergency = l.CopyOnlyActivateInEmergency[k];
  if (l.ExportMarkerC == kExportedMarker)
    pl.PermanentEpc = static_cast<std::uint8_t>(std::clamp<int>(l.CopyPermanentEpc[k], 0, 255));
}

}  // namespace

std::vector<std::string> ManagerFilesIn(const fs::path& folder) {
  return FolderFilesByExtension(folder, [](const std::string& ext) { return ext.starts_with(".MAN"); });
}

void ApplyManagerFile(Program& p, const ManagerFile& file, int team, int slot) {
  ManagerRecord& m = p.directory->ManagerTable[At(team)];
  ManagerLineupRecord& l = p.directory->ManagerPlanTable[At(team)];
  m = file.manager;
  l = file.lineup;
  WorkingSet& w = *p.working;
  for (int r = 1; r <= kRosterPlaces; ++r)
    TakePlayer(m, l, r, w.PlayerTable[At(slot)][At(r)], w.PlayerExtraTable[At(slot)][At(r)]);
}

ManagerImportOutcome ImportManagerFile(Program& p, const fs::path& file, int importTeam) {
  ManagerImportOutcome out;
  const std::string name = file.filename().string();
  std::optional<ManagerFile> read;
  try {
    read = ReadManagerFile(file);
  } catch (const std::exception&) {
    read.reset();  // unreadable: refused like a damaged file
  }
  if (!read || read->records < 2) {
    out.message = "The file " + name + " is not a whole manager file and was not imported.";
    return out;
  }
  const int t = read->manager.CopyTeamNumber;
  if (!IsTeamNumber(t) || p.directory->TeamTable[U(t)].TeamInUse != 1) {
    out.message = "The file " + name + " names no team of this league and was not imported.";
    return out;
  }
  if (importTeam > 0) {
    const std::string city = IsTeamNumber(importTeam) ? CityOf(p, importTeam) : std::string();
    const bool named = !city.empty() && (name.rfind(city, 0) == 0 || UpperAscii(name).find(UpperAscii(city)) != std::string::npos);
    if (t != importTeam || !named) {
      out.message = "Coach file does not match " + city + "!";
      return out;
    }
  }
  if (p.session.InternetClientFlag == "Y") {
    out.message = "Managers cannot be imported during an internet game.";
    return out;
  }
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = t;
  LoadTeam(p);
  ApplyManagerFile(p, *read, t, 1);
  const std::string error = SaveTeamFromSlotOne(p, t);
  if (!error.empty()) {
    out.message = "The manager of " + CityOf(p, t) + " could not be saved (" + error + "); the file " + name + " was kept.";
    return out;
  }
  std::error_code ec;
  fs::remove(file, ec);
  out.ok = true;
  out.team = t;
  out.message = Cp1252ToUtf8(TrimRight(p.directory->TeamTable[U(t)].TeamCity)) + " manager is updated.";
  return out;
}

}  // namespace bb
