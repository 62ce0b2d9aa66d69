// Loading the league rules: the draft log upgrade, the group upgrades of the
// rules record with their era-dependent defaults, and the check of the league's
// player ratings. Each group runs when its marker byte does not hold its value
// and then sets the marker.
#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "store/league/league_switch.h"
#include "program/program.h"
#include "platform/disk/write_failure.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/report_cache.h"
#include "store/team/load_derivations.h"
#include "records/player/player_file_image.h"
#include "program/calendar_state.h"
#include "store/league/draft_log.h"
#include "program/era_state.h"
#include "store/catalog/era_table.h"
#include "store/league/league_rules.h"
#include "store/league/league_rules_steps.h"
#include "store/journal/journal.h"
#include "records/player/player_record.h"
#include "store/league/roster_limits.h"
#include "program/rules_state.h"
#include "store/settings/settings.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "program/working_set.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A group whose marker does not hold its value gets its defaults; the marker is set.
bool Upgrade(std::uint8_t& marker, std::uint8_t value) {
  // A marker that already holds its value means the group was done in an earlier load, and the
  // person's later choices in it stand. A rules record of zeros fails the test for the nonzero
  // values used here, so a new league gets the defaults of all these groups. Giving a group a new
  // marker value makes it run once more in existing leagues and replaces what was chosen there.
  if (marker == value) return false;
  marker = value;
  return true;
}

void ClampFlag(std::uint8_t& v, std::uint8_t otherwise) {
  // For a byte that is neither 0 nor 1: 255, for example, becomes `otherwise`.
  if (v != 0 && v != 1) v = otherwise;
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char can hold for accented letters,
  // hence the cast to unsigned char.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The folder as text without its final separators.
std::string FolderWithoutFinalSeparator(const fs::path& folder) {
  // "Seasons/1998/" becomes "Seasons/1998". With the separator left on, filename() of the path
  // would be empty, and the export name base is taken from it. Text made of separators alone ends
  // up empty.
  std::string text = folder.string();
  while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return text;
}

std::string Padded(const std::string& s, std::size_t width) {
  // resize also cuts: text longer than the width loses its end, so the result is exactly `width`
  // characters.
  std::string out = s;
  out.resize(width, ' ');
  return out;
}

void ApplyPauseDefaults(LeagueRulesRecord& r) {
  // The pause settings are first cleared, then the ones that start switched on are set further
  // down. Some fields are therefore assigned twice, and the second block has to stay below the
  // first.
  for (int team = 1; team <= 240; ++team) r.PauseChoiceByTeam[static_cast<std::size_t>(team)] = 255;
  r.PauseOnNoHitter = 0;
  r.PauseOnCgShutout = 0;
  r.PauseHomeRunsList = r.PauseHitsList = r.PauseStolenBasesList = 0;
  r.PauseHittingStreakList = r.PauseStrikeoutsList = 0;
  r.PauseOption = 0;
  r.PauseOnTriplePlay = r.PauseOnGrandSlam = r.PauseOnFight = 0;
  r.SkipPausesInBlowouts = 1;
  r.PauseOnInjury = r.PauseOnEjection = 0;
  r.PauseScoreWithin.fill(0);
  r.PauseNoHitterList = 0;
  r.GameOverScoreWithin = 0;
  for (int e = 1; e <= 50; ++e) {
    r.PauseFlags[static_cast<std::size_t>(e)] = 0;
    r.FurtherPauseFlags[static_cast<std::size_t>(e)] = 0;
  }
  r.PauseOnTriplePlay = 1;
  r.PauseOnNoHitter = 1;
  r.PauseHomeRunsList = 3;
  r.PauseHitsList = 5;
  r.PauseStolenBasesList = 5;
  r.PauseHittingStreakList = 20;
  r.PauseStrikeoutsList = 15;
  for (int e : {3, 4, 5, 6, 8, 10, 11, 12, 14, 15, 16, 17, 18, 22, 23}) r.PauseFlags[static_cast<std::size_t>(e)] = 1;
  for (int e : {1, 2, 4, 5, 6, 8, 9}) r.FurtherPauseFlags[static_cast<std::size_t>(e)] = 1;
}

double PhotoAspectOf(int list, double current) {
  constexpr std::array<double, 7> kAspects = {1.1, 1.4, 1.0, 1.25, 1.4, 1.5, 5.0 / 7.0};
  // The list position picks the aspect: 5, the default that ApplyEarlyRuleGroups sets, gives 1.5.
  // A position outside 0 to 6 keeps the aspect already in use.
  if (list < 0 || list >= static_cast<int>(kAspects.size())) return current;
  return kAspects[static_cast<std::size_t>(list)];
}

void ApplyReplayReviewDefaults(LeagueRulesRecord& r, int year) {
  r.AllowReplayReviews = 0;
  r.HrReviewsOnly = 0;
  // The year decides the defaults: 2007 has no reviews, 2010 has them with booth reviews from
  // inning 8, and 2014 adds the crew chief's. For years up to 2013 CrewChiefReviews is left as it
  // was read.
  if (year < 2008) {
    r.BoothReviewsFromInning = 0;
    r.ManagerReviewsList = 0;
    return;
  }
  r.AllowReplayReviews = 1;
  r.BoothReviewsFromInning = 8;
  r.ManagerReviewsList = 1;
  if (year > 2013) r.CrewChiefReviews = 1;
}

}  // namespace

LeagueFacts ReadLeagueFacts(Program& p) {
  LeagueFacts f;
  auto file = p.LeagueFile(kTeamFileName);
  TeamRecord first = ReadTeamRecordFrom(file, 1);
  f.Team1Year = first.TeamSeasonYear;
  f.Team1InUse = first.TeamInUse == 1;
  // Goes down from team 80, so the season year is that of the highest-numbered team in use: with
  // teams 1 to 30 in use, it is team 30's. Team 1 was read above and is not read again. When no
  // team is in use, SeasonYear keeps its initial value.
  for (int team = 80; team >= 1; --team) {
    TeamRecord t = team == 1 ? first : ReadTeamRecordFrom(file, team);
    if (t.TeamInUse == 1) {
      f.SeasonYear = t.TeamSeasonYear;
      break;
    }
  }
  f.FolderText = FolderWithoutFinalSeparator(p.folders.ActiveLeagueFolder);
  return f;
}

// These groups run apart from the later ones because LoadAndUpgradeRules works out the photo
// aspect from the list right after them.
void ApplyEarlyRuleGroups(LeagueRulesRecord& r, const LeagueFacts&) {
  if (Upgrade(r.ExhibitionRulesMarker, 99)) r.ExhibitionRosterRules = 0;
  if (Upgrade(r.CareerStatsMarker, 99)) r.DisplayCareerStats = 1;
  if (Upgrade(r.PhotoDimensionsMarker, 199)) r.PlayerPhotoDimensionsList = 5;
  if (Upgrade(r.LeagueRuleOptions[rule_option::kPauseGroupMarker], 99)) ApplyPauseDefaults(r);
}

void ApplyLateRuleGroups(LeagueRulesRecord& r, const LeagueFacts& f) {
  // Rules that follow the real game take their defaults from team 1's season year, not from the
  // league's SeasonYear. The order of the groups matters where one uses what another set, as with
  // the division names below.
  const int y = f.Team1Year;
  auto& opt = r.LeagueRuleOptions;
  auto& flag = r.LeagueRuleFlags;
  if (Upgrade(r.SalaryMinimumMarker, 199)) r.SalaryValueMinimum = 35;
  if (Upgrade(r.TeamYearMarker, 99)) r.DisplayTeamYearOnStandings = 1;
  if (Upgrade(r.UsageExemptRatesMarker, 199)) {
    r.UsageExemptOps = 0.0;
    r.UsageExemptWhip = 999.0;
  }
  if (Upgrade(r.PlayerRankMarker, 99)) r.PlayerRankDisplayList = 0;
  if (Upgrade(r.ZipDateMarker, 99)) r.ZipIncludeDate = 1;
  if (Upgrade(r.ClocksMarker, 123)) {
    // A 2023 league starts with the clocks on and the pickoff list at 2; a 2022 league starts with
    // both at 0.
    r.BatterPitcherClocks = y > 2022 ? 1 : 0;
    r.MaximumPickoffAttemptsList = y > 2022 ? 2 : 0;
  }
  if (Upgrade(r.ExportNameMarker, 99)) {
    r.ExportNamingOption = 1;
    r.GameExportName = Padded("MyExportName", 40);
  }
  if (Upgrade(r.ZipNameMarker, 123)) {
    r.ZipNamingOption = 2;
    r.LeagueZipName = Padded("LeagueZip", 50);
  }
  if (Upgrade(r.PulledPitcherAsDhMarker, 99)) r.PulledPitcherAsDh = y > 2021 ? 1 : 0;
  if (Upgrade(opt[rule_option::kEjectionsMarker], 99)) opt[rule_option::kEjections] = 1;
  if (Upgrade(r.UsageAlertMarker, 99)) r.UsageAlert = 1;
  if (Upgrade(opt[rule_option::kUniversalDurabilityMarker], 99)) opt[rule_option::kUniversalDurability] = 0;
  if (Upgrade(r.DivisionNamesMarker, 123)) {
    // Carries the eight names of the older field into the first eight of twelve places and gives
    // the four added ones a plain name.
    for (int d = 0; d < 8; ++d) r.DivisionNames[static_cast<std::size_t>(d)] = r.LegacyDivisionNames[static_cast<std::size_t>(d)];
    for (int d = 8; d < 12; ++d) r.DivisionNames[static_cast<std::size_t>(d)] = "Division";
  }
  for (auto& name : r.DivisionNames) {
    // Runs at every load, whatever the marker says: a blank name becomes "Division", and each name
    // is brought back to 20 characters.
    std::string trimmed = Trim(name);
    name = Padded(trimmed.empty() ? "Division" : trimmed, 20);
  }
  if (Upgrade(r.HighlightLeadersMarker, 222)) r.HighlightDivisionLeaders = 1;
  if (Upgrade(r.MinimumBattersMarker, 77)) opt[rule_option::kMinimumBattersFaced] = y > 2019 ? 3 : 1;
  if (Upgrade(opt[rule_option::kMoundTripsMarker], 99)) {
    // 2020 and later get 5, and 2017 to 2019 get 6. For earlier years the marker is set but the
    // option stays as it was read.
    if (y > 2019) {
      opt[rule_option::kMoundTrips] = 5;
    } else if (y > 2016) {
      opt[rule_option::kMoundTrips] = 6;
    }
  }
  if (Upgrade(r.OutcomeBoxMarker, 123)) r.PlayAnalysisOutcomeBox = 0;
  if (Upgrade(opt[rule_option::kCarryOverUsageMarker], 99)) opt[rule_option::kCarryOverUsageToPlayoffs] = 0;
  if (Upgrade(opt[rule_option::kExtraInningsRunnerMarker], 99)) opt[rule_option::kExtraInningsRunnerOnSecond] = 0;
  if (Upgrade(opt[rule_option::kHideRealStatsMarker], 99)) opt[rule_option::kHideRealStats] = 0;
  if (Upgrade(opt[rule_option::kPitcherLimitsMarker], 111)) {
    // All four limits follow one test: a 2020 league gets 13, 13, 14 and 13, and a 2019 league
    // gets 0 in each.
    const bool modern = y > 2019;
    opt[rule_option::kOpeningDayPitcherLimit] = modern ? 13 : 0;
    opt[rule_option::kMidSeasonPitcherLimit] = modern ? 13 : 0;
    opt[rule_option::kSeptemberPitcherLimit] = modern ? 14 : 0;
    opt[rule_option::kPlayoffPitcherLimit] = modern ? 13 : 0;
  }
  if (Upgrade(r.GameRecapMarker, 99)) r.GameRecapOptions = {0, 1, 0};
  if (Upgrade(r.SalaryValueMarker, 199)) r.SalaryValueRule = 0;
  if (Upgrade(r.LeagueLogoMarker, 99)) r.LeagueLogoFile = Padded("LeagueLogo.jpg", 50);
  if (Upgrade(r.BoxTimeStampMarker, 99)) r.BoxTimeStamp = 1;
  if (Upgrade(r.DraftEligibilityMarker, 199)) r.DraftEligibility = {0, 9999, 0, 9999, 0, 99, 0, 9999};
  if (Upgrade(r.RulesTabMarker, 11)) r.RulesTabLastShown = 0;
  if (Upgrade(r.QuickPitchMarker, 99)) r.AllowQuickPitchHit = 1;
  if (Upgrade(r.NoPitchIbbMarker, 99)) {
    // The folder name is compared in capitals, so "2015 Projection" counts as a projection and
    // gets the rule although its year is before 2017.
    const bool projection = Upper(f.FolderText).ends_with("PROJECTION");
    r.NoPitchIbb = (y > 2016 || projection) ? 1 : 0;
  }
  if (Upgrade(r.ReplayReviewMarker, 44)) ApplyReplayReviewDefaults(r, y);
  if (Upgrade(flag[rule_flag::kOutOfPositionMarker], 99)) flag[rule_flag::kOutfieldersOutOfPosition] = 0;
  if (Upgrade(r.DiveAndRiskyMarker, 99)) r.DiveAndRiskyPlayOptions = 1;
  if (Upgrade(r.GenericSplitMarker, 99)) r.GenericSplitList = 1;
  if (Upgrade(r.StrategyDisplayMarker, 99)) {
    r.ShowBaseRunnerSuccessCopy = 1;
    r.ShowBaseRunnerSuccess = 1;
    r.ShowBaseStealingSuccess = 1;
    r.BatterPitcherClockList = 0;
    r.ShowPitcherEpc = 1;
  }
  if (Upgrade(r.TickerMarker, 99)) r.TenMinuteTicker = 0;
}

void ApplyLeagueNameAndRosterGroups(LeagueRulesRecord& r, const LeagueFacts& f) {
  const int y = f.Team1Year;
  auto& flag = r.LeagueRuleFlags;
  std::string first = Trim(r.LeagueNames[0]);
  std::string second = Trim(r.LeagueNames[1]);
  // Before 1980 the NL is put first. This is tested at every load without a marker, yet it does
  // not flip back: once swapped, the first name is no longer "AL".
  if (first == "AL" && second == "NL" && y < 1980) std::swap(first, second);
  r.LeagueNames[0] = Padded(first, 20);
  r.LeagueNames[1] = Padded(second, 20);
  if (Upgrade(flag[rule_flag::kBaseAdvancementMarker], 99)) flag[rule_flag::kOfferBaseAdvancement] = 3;
  // Taken afresh from the team file at each load, so the rules follow the teams when their season
  // changes.
  r.LeagueSeasonYear = static_cast<std::int16_t>(f.SeasonYear);
  // A marker other than 11 means the inning was never set, so it becomes 9. The range test that
  // follows also applies to a set value: 5 or 10 becomes 9, while 6 to 9 stay.
  if (r.ComputerStrategyInningMarker != 11) r.ComputerStrategyInning = 9;
  if (r.ComputerStrategyInning < 6 || r.ComputerStrategyInning > 9) r.ComputerStrategyInning = 9;
  r.ComputerStrategyInningMarker = 11;
  if (Upgrade(r.LeagueRuleOptions[rule_option::kDoubleheaderInningMarker], 99)) {
    r.LeagueRuleOptions[rule_option::kDoubleheaderInning] = 9;
  }
  if (Upgrade(r.FavouriteTeamsMarker, 99)) r.FavouriteTeams.fill(1);
  if (flag[rule_flag::kHighlightAllTeamsInStandings] > 1) flag[rule_flag::kHighlightAllTeamsInStandings] = 0;
  if (Upgrade(flag[rule_flag::kPostGameInjuriesMarker], 99)) flag[rule_flag::kPostGameInjuries] = 0;
  ClampFlag(flag[rule_flag::kPrivatePhotoFolder], 0);
  ClampFlag(r.BullpenWarmUpRule, 0);
  ClampFlag(r.IgnoreAdditionalTransactionDates, 0);
  // An AL and NL pair has already been swapped above for this year, so this catches a league whose
  // first name is "AL" beside some other second name. Both names are then replaced.
  if (y == 1958 && Trim(r.LeagueNames[0]) == "AL") {
    r.LeagueNames[0] = Padded("NL", 20);
    r.LeagueNames[1] = Padded("AL", 20);
  }
  if (Upgrade(r.GameEraResetMarker, 99)) r.GameEra = 0;
  if (Upgrade(r.LeaguePitchByPitchMarker, 1)) {
    r.LeaguePitchByPitchBasesEmpty = 0;
    r.LeaguePitchByPitchScoreWithin = 0;
    r.LeaguePitchByPitchRunnersOn = 0;
    r.LeaguePitchByPitchMode = 0;
  }
  if (Upgrade(r.AllTimeRecordsMarker, 1)) r.ApplyRecordsToAllTime = 1;
  if (Upgrade(r.RosterLimitsMarker, 97)) {
    // The general values are set first and the later years change some of them: 2021 ends with 12,
    // 14 and two extra players for doubleheaders, 2018 with 11, 26 and one, and 2015 with 11, 26
    // and none.
    r.ActiveRosterLimitRule = 11;
    r.SeptemberRosterLimitRule = 26;
    r.MidSeasonMonth = r.MidSeasonDay = r.MidSeasonRosterLimitRule = 0;
    r.PlayoffRosterLimitRule = 11;
    r.DoubleheaderExtraPlayers = 0;
    r.MaximumInactivationsRule = 0;
    if (y > 2019) {
      r.ActiveRosterLimitRule = 12;
      r.SeptemberRosterLimitRule = 14;
      r.DoubleheaderExtraPlayers = 2;
    } else if (y > 2015) {
      r.DoubleheaderExtraPlayers = 1;
    }
  }
}

void MakeNonDecreasing(UsageLevelTable& t) {
  for (int half = 0; half < 2; ++half) {
    // A table holds two halves, the second starting at element 301, and the first 40 elements of
    // each are put in order.
    std::size_t base = static_cast<std::size_t>(half) * 301;
    for (std::size_t i = 1; i <= 39; ++i) {
      // A level below the one before it is raised to it, and the raised value counts for the next
      // step: 3, 0, 5, 4 becomes 3, 3, 5, 5. A level is never lowered.
      if (t[base + i] < t[base + i - 1]) t[base + i] = t[base + i - 1];
    }
  }
}

void ApplyUsageAndWarningGroups(LeagueRulesRecord& r) {
  auto& flag = r.LeagueRuleFlags;
  if (Upgrade(r.RulesWindowFlagsMarker, 111)) {
    r.RulesWindowFlags.fill(0);
    r.RulesWindowFlags[4] = 1;  // flag 5
  }
  if (flag[rule_flag::kAlternateRealityRatings] > 1) flag[rule_flag::kAlternateRealityRatings] = 0;
  if (Upgrade(flag[rule_flag::kAlternateRealityMarker], 99)) flag[rule_flag::kAlternateRealityRatings] = 0;
  ClampFlag(r.PitchingUsageBasis, 0);
  if (Upgrade(r.BullpenScreensAnalysisMarker, 199)) r.BullpenScreensAnalysis = 1;
  if (Upgrade(r.OneGameInjuriesMarker, 99)) r.OneGameInjuries = 1;
  if (Upgrade(r.RulesWindowOption3Marker, 99)) r.RulesWindowOption3 = 1;
  if (Upgrade(r.RulesWindowOption2Marker, 99)) r.RulesWindowOption2 = 1;
  if (Upgrade(r.OnPaceUsageMarker, 99)) r.OnPaceUsageWarnings = 1;
  if (Upgrade(r.ExceededUsageMarker, 99)) r.ExceededUsageWarnings = 1;
  if (Upgrade(r.RequiredRestMarker, 99)) r.RequiredRestWarnings = 1;
  if (Upgrade(r.CatchingStreakMarker, 99)) r.CatchingStreakWarnings = 1;
  if (Upgrade(r.RestDaysMarker, 99)) r.RequireRestDaysForPositionPlayers = 1;
  if (Upgrade(r.ComputerGmMarker, 99)) r.ComputerGmRosterChanges = 1;
  ClampFlag(r.ComputerGmRosterChanges, 1);
  // ApplyLateRuleGroups runs earlier in the load and sets the same option to 0 under its own
  // marker. A record with neither marker therefore ends with 1, which depends on this function
  // coming second.
  if (Upgrade(r.LeagueRuleOptions[rule_option::kCarryOverUsageSecondMarker], 123)) {
    r.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] = 1;
  }
  UsageLevelTable* tables[] = {&r.BattingUsageLevels, &r.PitchingUsageLevels, &r.StartsUsageLevels};
  if (Upgrade(r.UsageTablesMarker, 222)) {
    for (auto* t : tables) {
      // Clears the same 40 elements of both halves that MakeNonDecreasing works on, leaving the
      // rest of the table alone.
      std::fill(t->begin(), t->begin() + 40, 0);
      std::fill(t->begin() + 301, t->begin() + 341, 0);
    }
  }
  // Done at every load, because levels stored since the marker was set can be out of order as
  // well.
  for (auto* t : tables) MakeNonDecreasing(*t);
  ClampFlag(r.BattingUsageBasis, 0);
  if (Upgrade(r.RunnerSuccessCopyMarker, 99)) r.ShowBaseRunnerSuccessCopy = 1;
  if (r.BatterPitcherClockList > 5) r.BatterPitcherClockList = 0;
  ClampFlag(r.ShowPitcherEpc, 1);
  ClampFlag(r.ShowBaseStealingSuccess, 1);
  ClampFlag(r.ShowBaseRunnerSuccess, 1);
}

void ApplyProjectionRule(LeagueRulesRecord& r, const LeagueFacts& f) {
  std::string upper = Upper(f.FolderText);
  // "PROJECTION" may stand anywhere in the folder's path here, not just at its end. The year is
  // remembered so that this happens once per season: a person who turns daily lineups on again
  // keeps them until team 1's year changes.
  if (upper.size() > 12 && upper.find("PROJECTION") != std::string::npos && r.ProjectionCheckYear != f.Team1Year) {
    r.UseDailyLineups = 0;
    r.ProjectionCheckYear = static_cast<std::int16_t>(f.Team1Year);
  }
}

void ApplyGameOptionGroups(LeagueRulesRecord& r, const LeagueFacts& f) {
  if (r.ScheduledGamesChoice >= 3) r.ScheduledGamesChoice = 1;
  if (r.InningsPerGame < 6 || r.InningsPerGame > 9) r.InningsPerGame = 9;
  if (Upgrade(r.SuspensionsMarker, 99)) r.Suspensions = 1;
  // Daily lineups and suspensions do not go together, and the lineups win. This has to follow the
  // default just above, which would otherwise switch suspensions on, and ApplyProjectionRule,
  // which may have turned the lineups off.
  if (r.UseDailyLineups == 1) r.Suspensions = 0;
  if (Upgrade(r.GameFilmsMarker, 123)) {
    r.SaveComputerGameFilms = 1;
    r.SaveHumanGameFilms = 1;
  }
  // Without its marker the era is put back to 0; the marker is then set, so an era chosen later
  // survives the next load.
  if (r.GameEraMarker != 1) r.GameEra = 0;
  r.GameEraMarker = 1;
  // A league of 1899 or earlier starts with its standings shown as a single division.
  if (Upgrade(r.OneDivisionMarker, 222)) r.StandingsAsOneDivision = f.Team1Year <= 1899 ? 1 : 0;
  if (Upgrade(r.ParkEffectsMarker, 99)) r.ApplyParkEffects = 1;
  if (Upgrade(r.WeatherMarker, 99)) {
    r.RainDelays = 1;
    r.Rainouts = 1;
  }
  if (Upgrade(r.EpcEditingMarker, 99)) r.AllowEpcEditing = 1;
  ClampFlag(r.AllowEpcEditing, 1);
}

bool RatingsNeedRegeneration(const std::filesystem::path& playerFile) {
  std::int64_t count = PlayerRecordCount(playerFile);
  // Files of 4 to 9 records are always regenerated, without a look at the ratings. Those with
  // fewer than 4 or more than 3000 never are.
  if (count >= 4 && count <= 9) return true;
  if (count < 10 || count > 3000) return false;
  auto outside = [](int v) { return v < 100 || v > 110; };
  // Looks at a sample, records 1, 4, 7 and so on, and stops at the first bad one. A bad rating in
  // record 2 alone is not noticed.
  for (std::int64_t n = 1; n <= count; n += 3) {
    PlayerRecord r = ReadPlayerRecordFrom(playerFile, n);
    // Players outside teams 1 to 80 and records without a last name say nothing about the ratings,
    // so they are passed over.
    if (r.PlayerTeamNumber < 1 || r.PlayerTeamNumber > 80 || Trim(r.LastName).empty()) continue;
    // Three ratings must lie within 100 to 110; the bunt-hit rating and the pitcher type are
    // tested at the upper end alone, so lower values there do not count as bad.
    if (outside(r.StealJumpRating) || outside(r.GroundBallTendency) || outside(r.BuntSacRating) ||
        r.BuntHitRating > 110 || r.PitcherType > 110) {
      return true;
    }
  }
  return false;
}

namespace {

// The player file read whole into LeaguePlayerTable, the rating generators over it,
// and the file written back once when a record's bytes changed.
void RegeneratePlayerRatings(Program& p) {
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  FillLeaguePlayerTable(p, image);
  // The era table is loaded before the generators run.
  LoadEraTable(p);
  p.Derivations().RegenerateOutOfRangeRatings(p);
  const auto& table = p.working->LeaguePlayerTable;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    const PlayerRecord& r = table[static_cast<std::size_t>(n)];
    Bytes bytes = EncodePlayerRecord(r);
    // raw holds the record's bytes as they were read, so a player the generators left alone is not
    // written into the image again.
    if (bytes != r.raw) image.WriteBytes(n, bytes);
  }
  image.Save();
}

void ReadRulesRecord(Program& p) {
  const fs::path file = p.LeagueFile(kLeagueRulesFileName);
  // A missing file reads as defaults; one that is there but cannot be read is a failure.
  std::error_code ec;
  // The read below clears what it cannot get. Without this test an unreadable rules file would
  // look like an empty one, the groups would fill in their defaults, and the save at the end of
  // the load would put them in place of the league's own rules.
  if (fs::exists(file, ec) && (!fs::is_regular_file(file, ec) || !std::ifstream(file, std::ios::binary))) {
    throw std::runtime_error(file.string() + " cannot be read");
  }
  Bytes buf;
  ReadRecord(file, 1, kLeagueRulesRecordLength, buf, ShortRecord::Clear);
  p.rules->LeagueRules = DecodeLeagueRulesRecord(buf);
}

void SetScheduleFileAndSeasonLength(Program& p, const LeagueFacts& f) {
  LeagueRulesRecord& r = p.rules->LeagueRules;
  p.calendar->ScheduleFileName = ScheduleFileFromRule(r.RuleScheduleFileName);
  // Fills in a length that is still 0 and leaves a length already set alone. The year test keeps
  // the lookup to the years 1876 to 2050; outside them the length stays 0.
  if (r.SeasonLength == 0 && f.Team1Year >= 1876 && f.Team1Year <= 2050) {
    r.SeasonLength = p.era->EraTable(1, f.Team1Year).EraSeasonGames;
  }
}

bool AnyPitchingUsageLevel(const LeagueRulesRecord& r) {
  // Looks at the first 40 elements, the first half's levels; levels set in the second half alone
  // do not count.
  return std::any_of(r.PitchingUsageLevels.begin(), r.PitchingUsageLevels.begin() + 40,
                     [](std::uint8_t v) { return v != 0; });
}

// The league names the encyclopedia its reports use; the settings follow it.
void SyncLeagueEncyclopedia(Program& p) {
  LeagueRulesRecord& r = p.rules->LeagueRules;
  SettingsRecord& settings = p.settings->record;
  // A league without the marker takes over the encyclopedia now in the settings, once. From then
  // on the league's number leads and the settings are changed to match it.
  if (r.EncyclopediaMarker != 199) {
    // The settings are read afresh; the league being loaded stays the active one.
    auto league = p.folders.ActiveLeagueFolder;
    LoadSetupFile(p);
    // Reading the setup file can replace the active folder with the one saved there; without this
    // line the rest of the load would go on in another league.
    p.folders.ActiveLeagueFolder = league;
    r.LeagueEncyclopediaNumber = settings.Get(setting::CurrentEncyclopedia);
    r.EncyclopediaMarker = 199;
  }
  // The cached reports belong to the encyclopedia used so far, so they are cleared when the number
  // changes. With equal numbers nothing is cleared or saved.
  if (settings.Get(setting::CurrentEncyclopedia) != r.LeagueEncyclopediaNumber) {
    ClearEncyclopediaReportCache(p);
    settings.Set(setting::CurrentEncyclopedia, r.LeagueEncyclopediaNumber);
    SaveSetupFile(p);
  }
}

// The rules load up to its repairs; a failure here falls back to the Seasons folder.
void LoadAndUpgradeRules(Program& p) {
  RulesState& rules = *p.rules;
  rules.ExportNameBase = fs::path(FolderWithoutFinalSeparator(p.folders.ActiveLeagueFolder)).filename().string();
  LoadDraftLog(p);
  ReadRulesRecord(p);
  // The facts are read once from the team file and handed to the groups, so all of them judge by
  // the same year and folder text.
  LeagueFacts facts = ReadLeagueFacts(p);
  LeagueRulesRecord& r = rules.LeagueRules;

  ApplyEarlyRuleGroups(r, facts);
  rules.PlayerPhotoAspect = PhotoAspectOf(r.PlayerPhotoDimensionsList, rules.PlayerPhotoAspect);
  SyncLeagueEncyclopedia(p);
  rules.PitchingUsageLevelsSet = AnyPitchingUsageLevel(r);
  ApplyLateRuleGroups(r, facts);

  // The names, season year and roster rules are settled here first, since the calendar's year and
  // the roster limit are taken from them next.
  ApplyLeagueNameAndRosterGroups(r, facts);
  p.calendar->LeagueSeasonYear = r.LeagueSeasonYear;
  SetRosterLimitForDate(p);

  ApplyUsageAndWarningGroups(r);
  SetScheduleFileAndSeasonLength(p, facts);
  // Comes before the game options, whose suspension rule depends on whether daily lineups are on.
  ApplyProjectionRule(r, facts);
  ApplyGameOptionGroups(r, facts);
  EnsurePhotoFolders(p);
  // Saves at every load, even when no group had anything to do. A folder that cannot be written
  // therefore shows itself here as an exception, which LoadLeagueRules sorts out.
  SaveLeagueRules(p);
}

void FallBackToStarterFolder(Program& p) {
  UseStarterLeagueFolder(p);
  const fs::path starter = p.folders.ActiveLeagueFolder;
  auto& photos = p.settings->PlayerPhotoFolder;
  if (!photos.empty()) {
    // The photo folder is put in the program's usual form and made if need be; an empty setting
    // stays empty.
    photos = fs::path(NormaliseFolderText(photos.string()));
    MakeFolder(photos);
  }
  // The league that is gone leaves the front of the recent list (the starter folder
  // takes its place there, and the list written next drops it).
  auto& recent = p.settings->RecentLeagueFolders;
  std::string starterText = NormaliseFolderText(starter.string());
  // An empty list gets the starter folder as its first entry; otherwise the front entry is
  // replaced and the others keep their places.
  if (recent.empty()) {
    recent.push_back(starterText);
  } else {
    recent[0] = starterText;
  }
  LeagueRulesRecord& r = p.rules->LeagueRules;
  if (r.GameEraMarker != 1) r.GameEra = 0;
  r.GameEraMarker = 1;
  SaveLeagueRules(p);
}

}  // namespace

void LoadLeagueRules(Program& p) {
  // An internet client neither loads nor saves rules, so p.rules stays as it is.
  if (p.session.InternetClientFlag == "Y") return;
  try {
    LoadAndUpgradeRules(p);
  } catch (const std::exception& e) {
    // Only a folder that is not there moves the program to the Seasons folder; the
    // rules of a league that is there but cannot be read or written are reported,
    // and the league and the recent-league list stay as they are.
    const fs::path folder = p.folders.ActiveLeagueFolder;
    // An existing folder means the league is there and something in it failed; a missing or empty
    // folder path goes on to the starter folder below.
    if (!folder.empty() && FolderExists(folder)) {
      // A league on a read-only folder (a write-protected copy, a disk mounted so)
      // can still be looked at; the person is told why nothing in it will be saved.
      if (CauseOfWriteFailure(folder, e.what()) == WriteFailure::ReadOnly) {
        ReportFolderProblemOnce(p, "rules:" + folder.string(),
                                "The league in " + NormaliseFolderText(folder.string()) +
                                    " is read-only: it can be looked at, but nothing played or changed in it can "
                                    "be saved.\rMake the folder writable (or copy the league to a folder you can "
                                    "write) to play in it.");
        // Leaving here, as after the other report below, also skips the ratings check, which could
        // write the player file.
        return;
      }
      ReportFolderProblemOnce(p, "rules:" + folder.string(),
                              "The league rules in " + folder.string() + " cannot be used (" + e.what() + ").");
      return;
    }
    FallBackToStarterFolder(p);
    return;
  }
  // Reached when the rules loaded without a failure. It stands outside the try block, so an
  // exception from the player file goes to the caller and does not move the program to the starter
  // folder.
  if (RatingsNeedRegeneration(p.LeagueFile(kPlayerFileName))) RegeneratePlayerRatings(p);
}

bool LeagueKeepsOwnPhotos(const Program& p) {
  // Only the value 1 counts as yes; the load has already turned values other than 0 and 1 into 0.
  return p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kPrivatePhotoFolder] == 1;
}

void SaveLeagueRules(Program& p) {
  if (p.session.InternetClientFlag == "Y") return;
  LeagueRulesRecord& r = p.rules->LeagueRules;
  // Repeats the load's rule for changes made since: turning daily lineups on switches suspensions
  // off in memory as well as in the file.
  if (r.UseDailyLineups == 1) r.Suspensions = 0;
  WriteRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(r));
  // Follows the write, so when the write throws the roster limit stays as it was.
  SetRosterLimitForDate(p);
}

void QueueLeagueRules(Program& p, Journal& j) {
  if (p.session.InternetClientFlag == "Y") return;
  LeagueRulesRecord& r = p.rules->LeagueRules;
  if (r.UseDailyLineups == 1) r.Suspensions = 0;
  // The record is encoded now, so changes made to the rules after this call are not in what was
  // queued.
  j.WriteRecord(p.LeagueFile(kLeagueRulesFileName), 1, kLeagueRulesRecordLength, EncodeLeagueRulesRecord(r));
  // The limit is worked out at once from the rules in memory, without waiting for the journal's
  // commit.
  SetRosterLimitForDate(p);
}

}  // namespace bb
