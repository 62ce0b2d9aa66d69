/*
 * Maps the league rules record to the controls of a rules window and back. A table of bindings
 * pairs each control name with a function that shows a field and one that stores it: ReadRulesForm
 * runs the first over the table, ReadRulesFormIntoRecord the second, passing over entries marked
 * atOnce, which StoreRulesControl can write singly. The same names key the list entries and the
 * page layout, so their spelling must agree. Usage penalties, team flags and milestone flags lie
 * outside the table and have their own functions. Bindings, list makers and controls are built on
 * first use and then kept.
 */
#include "league/setup/rules_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/bytes/bytes.h"
#include "platform/grid/exchange_sort.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/address_book_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

using R = LeagueRulesRecord;
using K = RulesControlKind;
using Entries = std::vector<std::string>;

// Narrows to a byte field by clamping instead of wrapping: -1 stores 0 and 300 stores 255.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
std::size_t U(int v) { return static_cast<std::size_t>(v); }

// How one control shows its field and stores it back.
struct Binding {
  // The key for FindBinding and for the form's values, so it must match the control's name in
  // MakeControls letter for letter, odd spellings and index suffixes included. SacrificeOption is
  // the exception: one entry for two option controls that carry an index.
  const char* name;
  // Both members are plain function pointers, and a lambda converts to one only when it captures
  // nothing.
  int (*shown)(const R&);        // the check box value or list position shown
  void (*store)(R&, int value);  // the field from the control's value
  // True for a control that ReadRulesFormIntoRecord passes over; its value reaches the record
  // through StoreRulesControl instead.
  bool atOnce;
};

// A check box shows 1 only for a field of 1.
int CheckOf(int v) { return v == 1 ? 1 : 0; }
// A list position shown for a field (a field outside the list shows no selection).
int PositionOf(int v, int count) { return v >= 0 && v < count ? v : -1; }
// Roster limit lists: 0 "No Limit", k = 14 + k players; a field above 35 shows 0.
int RosterLimitPosition(int v) { return v > 35 ? 0 : v; }
// Positions 0 to 3 stand for 6 to 9 innings, so a field of 7 shows position 1. A field outside 6
// to 9, such as 0, shows position 3, nine innings, and storing the form then writes that 9 into
// the field.
int InningPosition(int v) { return (v < 6 || v > 9) ? 3 : v - 6; }

// A macro, because the field is pasted in as a member expression, array index included, and the
// lambda needs no capture for it. What is stored is 0 or 1: a field holding 2 shows as unchecked
// and becomes 0 when the form is stored.
#define RULE_CHECK(name, field, once) \
  {name, [](const R& r) { return CheckOf(r.field); }, [](R& r, int v) { r.field = Byte(v != 0 ? 1 : 0); }, once}
// The count has to equal the number of entries that ListMakers gives for the same name. With a
// count too small, the last entries could still be stored but would show no selection afterwards.
// A position of -1 is stored as 0.
#define RULE_LIST(name, field, count, once) \
  {name, [](const R& r) { return PositionOf(r.field, count); }, [](R& r, int v) { r.field = Byte(std::max(v, 0)); }, once}
// Roster limits are all stored at once, so there is no argument for it. The field holds the list
// position and not the player count: 11 is stored as 11 and reads as 25 players in the list.
#define RULE_LIMIT(name, field) \
  {name, [](const R& r) { return RosterLimitPosition(r.field); }, [](R& r, int v) { r.field = Byte(std::max(v, 0)); }, true}
// These fields hold the letters Y and N instead of 1 and 0. A byte other than a capital Y shows as
// unchecked and turns into N at the next store.
#define RULE_YN(name, field) \
  {name, [](const R& r) { return r.field == 'Y' ? 1 : 0; }, [](R& r, int v) { r.field = v != 0 ? 'Y' : 'N'; }, false}

namespace opt = rule_option;
namespace flag = rule_flag;

// Some entries are not a plain copy. MinimumBattersFacedList has no blank first entry, so position
// 2 stands for a field of 3, and a field of 0 shows no selection. SHOWCHANCECheck writes one value
// into two fields to keep them equal. GameEra is stored as an int16, since its list has more
// positions than a byte can number. SacrificeOption stores 1 for a value of 1 and 0 for the rest.
const std::vector<Binding>& Bindings() {
  static const std::vector<Binding> kBindings = {
      // General
      {"InningList", [](const R& r) { return InningPosition(r.InningsPerGame); },
       [](R& r, int v) { r.InningsPerGame = Byte(std::clamp(v, 0, 3) + 6); }, false},
      {"InningListDoubleHeader", [](const R& r) { return InningPosition(r.LeagueRuleOptions[opt::kDoubleheaderInning]); },
       [](R& r, int v) { r.LeagueRuleOptions[opt::kDoubleheaderInning] = Byte(std::clamp(v, 0, 3) + 6); }, false},
      {"GameEraList", [](const R& r) { return PositionOf(r.GameEra, 2 + 2 * (2050 - 1876 + 1)); },
       [](R& r, int v) { r.GameEra = static_cast<std::int16_t>(std::max(v, 0)); }, true},
      RULE_CHECK("BeginExtraInningsWithRunnerOn2ndCheck", LeagueRuleOptions[opt::kExtraInningsRunnerOnSecond], false),
      RULE_LIST("MaxPickoffAttempList", MaximumPickoffAttemptsList, 10, false),
      RULE_CHECK("ClockViolationCheck", BatterPitcherClocks, false),
      {"MinimumBattersFacedList",
       [](const R& r) { return PositionOf(r.LeagueRuleOptions[opt::kMinimumBattersFaced] - 1, 10); },
       [](R& r, int v) { r.LeagueRuleOptions[opt::kMinimumBattersFaced] = Byte(std::clamp(v, 0, 9) + 1); }, true},
      RULE_LIST("MoundTripsList", LeagueRuleOptions[opt::kMoundTrips], 11, true),
      RULE_CHECK("EditEPCCheck", AllowEpcEditing, false),
      RULE_CHECK("BullpenCheck", BullpenWarmUpRule, false),
      RULE_LIST("GenericSplitList", GenericSplitList, 21, false),
      RULE_CHECK("ParkEffectCheck", ApplyParkEffects, false),
      RULE_CHECK("LHpitcherBoostCheck", DraftLeftHandedPitcherBoost, false),
      RULE_CHECK("AllowReplayReviewsCheck", AllowReplayReviews, false),
      RULE_LIST("ManagerReviewsList", ManagerReviewsList, 10, false),
      RULE_LIST("BoothReviewsInningList", BoothReviewsFromInning, 10, false),
      RULE_CHECK("CrewChiefReviewsCheck", CrewChiefReviews, false),
      RULE_CHECK("HrReviewsOnlyCheck", HrReviewsOnly, false),
      RULE_CHECK("USEDHcheck(1)", UseDhLeague1, false),
      RULE_CHECK("USEDHcheck(2)", UseDhLeague2, false),
      RULE_YN("USEINTERLEAGUEDHCheck", InterLeagueDh),
      RULE_CHECK("AllowPulledPitcherToRemainInGameAsDHCheck", PulledPitcherAsDh, false),
      {"SacrificeOption", [](const R& r) { return r.SacFlyRule == 1 ? 1 : 0; },
       [](R& r, int v) { r.SacFlyRule = Byte(v == 1 ? 1 : 0); }, true},
      RULE_CHECK("EjectionsCheck", LeagueRuleOptions[opt::kEjections], false),
      RULE_CHECK("SuspensionCheck", Suspensions, false),
      RULE_CHECK("DeleteLastPlayCheck", LeagueRuleFlags[flag::kDeleteLastPlayOption], false),
      RULE_CHECK("OutfieldersOutOfPositionCheck", LeagueRuleFlags[flag::kOutfieldersOutOfPosition], false),
      RULE_CHECK("TickerCheck", TenMinuteTicker, false),
      RULE_CHECK("NoPitchIBBCheck", NoPitchIbb, false),
      RULE_CHECK("AllowQuickPitchHitCheck", AllowQuickPitchHit, false),
      RULE_CHECK("RainoutsCheck", Rainouts, false),
      RULE_CHECK("RainDelaysCheck", RainDelays, false),
      RULE_CHECK("CatcherFatigueCheck", CatcherFatigue, false),
      RULE_CHECK("AlternateRealityCheck", LeagueRuleFlags[flag::kAlternateRealityRatings], false),
      // Misc
      RULE_CHECK("BullpenAndPinchHitterScreensAnalysisCheck", BullpenScreensAnalysis, false),
      RULE_CHECK("OUTCOMECheck", PlayAnalysisOutcomeBox, false),
      RULE_CHECK("LeaguePitchByPitchCheck", LeaguePitchByPitchMode, false),
      RULE_LIST("BasesEmptyList", LeaguePitchByPitchBasesEmpty, 10, true),
      RULE_LIST("RunnersOnList", LeaguePitchByPitchRunnersOn, 10, true),
      RULE_LIST("ScoreWithin", LeaguePitchByPitchScoreWithin, 10, true),
      RULE_CHECK("SHOWSTEALCheck", ShowBaseStealingSuccess, false),
      {"SHOWCHANCECheck", [](const R& r) { return CheckOf(r.ShowBaseRunnerSuccess); },
       [](R& r, int v) { r.ShowBaseRunnerSuccess = r.ShowBaseRunnerSuccessCopy = Byte(v != 0 ? 1 : 0); }, false},
      RULE_CHECK("DisplayPitchCountsCheck", ShowPitcherEpc, false),
      RULE_LIST("ClockList", BatterPitcherClockList, 6, true),
      RULE_LIST("OfferBaseAdvancementOptionList", LeagueRuleFlags[flag::kOfferBaseAdvancement], 6, false),
      RULE_CHECK("DiveANdRiskyPlayManagerCheck", DiveAndRiskyPlayOptions, false),
      RULE_CHECK("HighlightDivisionLeadersCheck", HighlightDivisionLeaders, false),
      RULE_CHECK("HighlightAllTeamsCheck", LeagueRuleFlags[flag::kHighlightAllTeamsInStandings], false),
      // Rosters
      RULE_CHECK("ExhbitiongamerosterRulesCheck", ExhibitionRosterRules, false),
      RULE_CHECK("ComputerGMCheck", ComputerGmRosterChanges, false),
      RULE_LIST("UniversalDurabilityList", LeagueRuleOptions[opt::kUniversalDurability], 11, false),
      RULE_LIMIT("RosterLimitList", ActiveRosterLimitRule),
      RULE_LIMIT("MidSeasonRosterLimitList", MidSeasonRosterLimitRule),
      RULE_LIST("MidSeasonMonth", MidSeasonMonth, 9, true),
      RULE_LIST("MidSeasonDayList", MidSeasonDay, 32, true),
      RULE_LIMIT("SeptRosterLimitList", SeptemberRosterLimitRule),
      RULE_LIMIT("PlayOffRosterLimitList", PlayoffRosterLimitRule),
      RULE_LIST("PitcherMaxOpeningDay", LeagueRuleOptions[opt::kOpeningDayPitcherLimit], 42, false),
      RULE_LIST("PitcherMaxMidSeason", LeagueRuleOptions[opt::kMidSeasonPitcherLimit], 42, false),
      RULE_LIST("PitcherMaxSept", LeagueRuleOptions[opt::kSeptemberPitcherLimit], 42, false),
      RULE_LIST("PitcherMaxPlayoffs", LeagueRuleOptions[opt::kPlayoffPitcherLimit], 42, false),
      RULE_LIST("AdditionalPlayerForDoubleheadersList", DoubleheaderExtraPlayers, 4, true),
      RULE_LIST("OptionList", MaximumInactivationsRule, 11, true),
      RULE_CHECK("UseTransactionDatesCheck", UseTransactionDates, false),
      RULE_CHECK("DontUseAdditionalTransactionDatesCheck", IgnoreAdditionalTransactionDates, false),
      RULE_CHECK("UseDailyCheck", UseDailyLineups, false),
      RULE_YN("InjuryCheck", MultiGameInjuries),
      RULE_CHECK("OneGameInjuryCheck", OneGameInjuries, false),
      RULE_CHECK("PostGameInjuryCheck", LeagueRuleFlags[flag::kPostGameInjuries], false),
      RULE_LIST("MaximumInjuryList", MaximumInjuryDays, 100, true),
      // Usage
      RULE_CHECK("RequireRestCheck", RequireRestDaysForPositionPlayers, false),
      RULE_CHECK("LeftRightCheck", UsageRulesForSplits, false),
      RULE_CHECK("UsageCarryOverCheck", LeagueRuleOptions[opt::kCarryOverUsageToPlayoffs], false),
      RULE_CHECK("WarningCatcherCheck", CatchingStreakWarnings, false),
      RULE_CHECK("WarningRestCheck", RequiredRestWarnings, false),
      RULE_CHECK("WarningExceededRealLifeCheck", ExceededUsageWarnings, false),
      RULE_CHECK("WarningHighCheck", OnPaceUsageWarnings, false),
      RULE_CHECK("UsageAlertCheck", UsageAlert, false),
      RULE_LIST("AbPaList", BattingUsageBasis, 2, false),
      RULE_LIST("IpBFlist", PitchingUsageBasis, 2, false),
      // Quick Play
      RULE_LIST("ScoreWithinList(5)", PauseScoreWithin[0], 11, false),
      RULE_LIST("ScoreWithinList(6)", PauseScoreWithin[1], 11, false),
      RULE_LIST("ScoreWithinList(7)", PauseScoreWithin[2], 11, false),
      RULE_LIST("ScoreWithinList(8)", PauseScoreWithin[3], 11, false),
      RULE_LIST("ScoreWithinList(9)", PauseScoreWithin[4], 11, false),
      RULE_LIST("PauseNoHitterList", PauseNoHitterList, 10, false),
      RULE_LIST("GameOverScoreWithinList", GameOverScoreWithin, 100, false),
      RULE_CHECK("PauseInjuryCheck", PauseOnInjury, false),
      RULE_CHECK("PauseEjectionCheck", PauseOnEjection, false),
      RULE_CHECK("PauseFightCheck", PauseOnFight, false),
      RULE_LIST("PauseGameHRList", PauseHomeRunsList, 10, false),
      RULE_LIST("PauseGameHitList", PauseHitsList, 10, false),
      RULE_LIST("PauseGameSbList", PauseStolenBasesList, 10, false),
      RULE_LIST("PauseHittingStreakList", PauseHittingStreakList, 100, false),
      RULE_LIST("PauseGamePitcherKList", PauseStrikeoutsList, 20, false),
      RULE_CHECK("PauseGrandSlamCheck", PauseOnGrandSlam, false),
      RULE_CHECK("PauseTriplePlayCheck", PauseOnTriplePlay, false),
      RULE_CHECK("PauseNoHitterCheck", PauseOnNoHitter, false),
      RULE_CHECK("PauseCGShutoutCheck", PauseOnCgShutout, false),
      RULE_CHECK("BlowoutSkipPauseCheck", SkipPausesInBlowouts, false),
      // Info
      RULE_CHECK("MixedEraYearCheck", DisplayTeamYearOnStandings, false),
      RULE_CHECK("DisplayCareerStatsCheck", DisplayCareerStats, false),
      RULE_LIST("PlayerRankDisplayList", PlayerRankDisplayList, 2, false),
      RULE_CHECK("HideRealStatsCheck", LeagueRuleOptions[opt::kHideRealStats], false),
      RULE_CHECK("BoxDateTimeStampCheck", BoxTimeStamp, false),
      RULE_LIST("SalaryValueList", SalaryValueRule, 2, false),
      RULE_CHECK("AllTimeRecordsCheck", ApplyRecordsToAllTime, false),
      RULE_CHECK("LeagueStandingsCheck", StandingsAsOneDivision, false),
      RULE_CHECK("WildCardCheck", DisplayWildCardStandings, false),
      RULE_CHECK("PrivateLeaguePhotoFolderCheck", LeagueRuleFlags[flag::kPrivatePhotoFolder], false),
      RULE_LIST("PlayerHeigtToWidthList", PlayerPhotoDimensionsList, 7, false),
      RULE_CHECK("GameFilmsHuman", SaveHumanGameFilms, false),
      RULE_CHECK("GameFilmsComputer", SaveComputerGameFilms, false),
  };
  return kBindings;
}

#undef RULE_CHECK
#undef RULE_LIST
#undef RULE_LIMIT
#undef RULE_YN

// The map holds addresses of elements in the static vector of Bindings(), which stay valid because
// that vector is const and does not grow. If two entries shared a name, the later one would win
// here, while the form loops would still run both. A name without a binding, such as a button or a
// usage list, gives nullptr.
const Binding* FindBinding(const std::string& name) {
  static const std::map<std::string, const Binding*> kByName = [] {
    std::map<std::string, const Binding*> m;
    for (const Binding& b : Bindings()) m[b.name] = &b;
    return m;
  }();
  auto found = kByName.find(name);
  return found == kByName.end() ? nullptr : found->second;
}

// ---- list entries ----

std::string N(int v) { return std::to_string(v); }

// A first text that is not empty takes position 0 and shifts the numbers by one, so with from at
// 1, position k is number k. Without it, position 0 is the number from itself, which is why the
// binding of MinimumBattersFacedList adds and subtracts one. A range whose from lies above its to
// adds nothing.
Entries Numbered(const std::string& first, int from, int to, const std::function<std::string(int)>& text) {
  Entries e;
  if (!first.empty()) e.push_back(first);
  for (int k = from; k <= to; ++k) e.push_back(text(k));
  return e;
}
Entries Plain(const std::string& first, int from, int to) {
  return Numbered(first, from, to, [](int k) { return N(k); });
}

const std::string kDashes = "-------";

// Position 1 reads 15 players and position 31 reads 45, which makes 32 entries with the first one.
Entries RosterLimitEntries(const std::string& first) {
  return Numbered(first, 1, 31, [](int k) { return N(14 + k) + " players"; });
}

// Positions 0 and 1 are the two averages; after them each year takes two positions, N before A. A
// year's N entry is at 2 + 2 * (year - 1876), so 1985N is 220 and 1985A is 221. That makes 352
// entries, the count worked out in the GameEraList binding, so a change of the year range has to
// be made in both places.
Entries EraEntries() {
  Entries e = {"Standard Batter/Pitcher Average", "Cross Era Historical Average"};
  for (int y = 1876; y <= 2050; ++y) {
    e.push_back(N(y) + "N");
    e.push_back(N(y) + "A");
  }
  return e;
}

// Position u reads u + 1 percent, from 1% at position 0 to 300% at position 299. A level of a
// usage table has one entry more than this list, which ShowUsageLevel allows for.
Entries UsageEntries() {
  return Numbered("", 0, 299, [](int u) { return "Over " + N(u + 1) + "% Of Real"; });
}

// Each position is worth 5 percent: 4 reads 20% and the last, 19, reads 95%. The lambda may hold
// verb by reference because Numbered has finished calling it before this function returns.
Entries PenaltyEntries(const std::string& verb) {
  return Numbered("No Penalty", 1, 19, [&](int k) { return verb + " " + N(5 * k) + "%"; });
}

// Keyed by control name. The map is built once, but it holds makers and not finished lists, so the
// entries are built anew at each request. A list that has a binding needs a maker here with as
// many entries as the binding's count.
const std::map<std::string, std::function<Entries()>>& ListMakers() {
  static const std::map<std::string, std::function<Entries()>> kMakers = [] {
    std::map<std::string, std::function<Entries()>> m;
    auto innings = [] { return Entries{"6", "7", "8", "9"}; };
    m["InningList"] = innings;
    m["InningListDoubleHeader"] = innings;
    m["GameEraList"] = EraEntries;
    m["MaxPickoffAttempList"] = [] { return Plain("----", 1, 9); };
    m["MinimumBattersFacedList"] = [] { return Plain("", 1, 10); };
    m["MoundTripsList"] = [] { return Plain(kDashes, 1, 10); };
    // Never, nineteen steps of 50 from 50 to 950, then Always: 21 entries, with position 3 reading
    // 150 Plate Appearances.
    m["GenericSplitList"] = [] {
      Entries e = Numbered("Never", 1, 19, [](int k) { return N(50 * k) + " Plate Appearances"; });
      e.push_back("Always");
      return e;
    };
    m["ManagerReviewsList"] = [] { return Plain(kDashes, 1, 9); };
    m["BoothReviewsInningList"] = [] { return Plain(kDashes, 1, 9); };
    auto pitchByPitch = [] { return Numbered("Never", 1, 9, [](int k) { return "Inning" + N(k) + " and later"; }); };
    m["BasesEmptyList"] = pitchByPitch;
    m["RunnersOnList"] = pitchByPitch;
    m["ScoreWithin"] = [] { return Numbered("Any Score", 1, 9, [](int k) { return " " + N(k) + (k == 1 ? " run" : " runs"); }); };
    // The stored value is the position and not the seconds: 3 reads 15 Seconds.
    m["ClockList"] = [] { return Numbered("None", 1, 5, [](int k) { return N(5 * k) + " Seconds"; }); };
    m["OfferBaseAdvancementOptionList"] = [] {
      return Numbered("Always", 1, 5, [](int k) { return "Success Rate Is Approximately " + N(10 * k) + "% Or Higher"; });
    };
    m["UniversalDurabilityList"] = [] {
      Entries e = {"Real Player Ratings", "All Players Rated 1 (Low)"};
      for (int k = 2; k <= 9; ++k) e.push_back("All Players Rated " + N(k));
      e.push_back("All Players Rated 10 (High)");
      return e;
    };
    m["RosterLimitList"] = [] { return RosterLimitEntries("No Limit"); };
    m["SeptRosterLimitList"] = [] { return RosterLimitEntries("No Limit"); };
    m["PlayOffRosterLimitList"] = [] { return RosterLimitEntries("No Limit"); };
    m["MidSeasonRosterLimitList"] = [] { return RosterLimitEntries(kDashes); };
    m["MidSeasonMonth"] = [] {
      return Entries{kDashes, "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"};
    };
    m["MidSeasonDayList"] = [] { return Plain(kDashes, 1, 31); };
    // Position k reads 4 + k pitchers, so 1 is 5 and 41 is 45, the same top as in the roster limit
    // lists. One maker serves all four periods.
    auto pitchers = [] { return Numbered(kDashes, 1, 41, [](int k) { return N(4 + k) + " pitchers"; }); };
    for (const char* n : {"PitcherMaxOpeningDay", "PitcherMaxMidSeason", "PitcherMaxSept", "PitcherMaxPlayoffs"}) m[n] = pitchers;
    // Here 0 is an ordinary entry, so position and number of players agree without a line in
    // front.
    m["AdditionalPlayerForDoubleheadersList"] = [] { return Plain("", 0, 3); };
    m["OptionList"] = [] { return Numbered("No Limit", 1, 10, [](int k) { return "Max of " + N(k); }); };
    m["MaximumInjuryList"] = [] {
      // The singular is written out; from position 2 on, the number in the text is again the
      // position.
      Entries e = {"No Limit", "1 Day"};
      for (int k = 2; k <= 99; ++k) e.push_back(N(k) + " Days");
      return e;
    };
    m["AbPaList"] = [] { return Entries{"At Bats(AB)", "Plate Appearances(PA)"}; };
    m["IpBFlist"] = [] { return Entries{"Innings(IP)", "Batters Faced(BF)"}; };
    // Level 0 is the regular season and level 1 the playoffs, as the frames in MakeControls show.
    // The index in brackets is part of the control's name and must be built the same way there.
    for (int level = 0; level <= 1; ++level) {
      const std::string i = "(" + N(level) + ")";
      for (const char* n : {"BatUsageList", "PitchingUsageList", "PitchingGSUsageList"}) m[n + i] = UsageEntries;
      m["BatPenaltyList" + i] = [] { return PenaltyEntries("Reduce Hits And Walks By"); };
      m["PitchingPenaltyList" + i] = [] { return PenaltyEntries("Increase Hits And Walks By"); };
      m["PitchingGSPenaltyList" + i] = [] { return PenaltyEntries("Increase Hits And Walks By"); };
    }
    // The five inning lists share the same entries and are bound to PauseScoreWithin 0 to 4.
    // Position 1 is Tied and position 2 is 1 run, so a stored value is one more than the run
    // margin: 5 reads 4 runs. The loop from 3 to 10 adds 2 to 9 runs, for 11 entries in all.
    for (int inning = 5; inning <= 9; ++inning) {
      m["ScoreWithinList(" + N(inning) + ")"] = [] {
        Entries e = {kDashes, "Tied", "1 run"};
        for (int k = 3; k <= 10; ++k) e.push_back(N(k - 1) + " runs");
        return e;
      };
    }
    m["PauseNoHitterList"] = [] { return Plain(kDashes, 1, 9); };
    m["GameOverScoreWithinList"] = [] { return Plain(kDashes, 1, 99); };
    m["PauseGameHRList"] = [] { return Plain(kDashes, 1, 9); };
    m["PauseGameHitList"] = [] { return Plain(kDashes, 1, 9); };
    m["PauseGameSbList"] = [] { return Plain(kDashes, 1, 9); };
    m["PauseHittingStreakList"] = [] { return Plain(kDashes, 1, 99); };
    m["PauseGamePitcherKList"] = [] { return Plain(kDashes, 1, 19); };
    m["PlayerRankDisplayList"] = [] { return Entries{"League Only", "Organization"}; };
    m["SalaryValueList"] = [] { return Entries{"QVT Value", "Real Salary(Editable)"}; };
    // The order is tied to kRatios in PhotoHeightToWidthOf, which is indexed by the same position;
    // a new or moved entry has to be matched there.
    m["PlayerHeigtToWidthList"] = [] {
      return Entries{"1.1 to 1",   "3.5 to 2.5 (Baseball Card)",    "1 to 1 (Square)",       "10 to 8",
                     "7 to 5",     "3 to 2  (Original QVT format)", "2.5 to 3.5 (Horz Card)"};
    };
    return m;
  }();
  return kMakers;
}

// ---- the controls ----

std::vector<RulesControl> MakeControls();

}  // namespace

const std::vector<std::string>& RulesPageCaptions() {
  static const std::vector<std::string> kCaptions = {"Quick Setup", "General", "Rosters", "Usage", "Misc", "Quick Play", "Info"};
  return kCaptions;
}

// Made on the first call and kept until the program ends, so the pointers that FindRulesControl
// hands out stay valid. The captions here know nothing of the current league; DhCheckCaption and
// AlternateRealityCaption give the ones that depend on it.
const std::vector<RulesControl>& RulesWindowControls() {
  static const std::vector<RulesControl> kControls = MakeControls();
  return kControls;
}

// Searches in layout order and gives nullptr for a name that is not there, for example
// SacrificeOption without its index.
const RulesControl* FindRulesControl(const std::string& name) {
  for (const RulesControl& c : RulesWindowControls())
    if (c.name == name) return &c;
  return nullptr;
}

// A name without a maker gives an empty list and no error. That is the case for lists whose rows
// depend on other data, such as EncyclopediaList, File1, TEAMList, PauseTeamList and the milestone
// lists.
std::vector<std::string> RulesListEntries(const std::string& name) {
  auto found = ListMakers().find(name);
  return found == ListMakers().end() ? Entries{} : found->second();
}

// False covers two cases: a control stored together with the form, and a name that has no binding
// at all. It is therefore no proof that storing the form will save the control.
bool RulesControlStoresAtOnce(const std::string& name) {
  const Binding* b = FindBinding(name);
  return b != nullptr && b->atOnce;
}

// Runs the shown function of each binding, then adds what the table does not hold: the
// encyclopedia position and the texts. A value of -1 in the form means a list without a selection.
// The four usage exemption texts are filled here but are not read back by ReadRulesFormIntoRecord;
// StoreUsageExemption writes those.
RulesForm ReadRulesForm(Program& p) {
  R& r = p.rules->LeagueRules;
  // The record itself is changed here, so reading the form is not free of side effects: a
  // SacFlyRule other than 1 becomes 0 in memory.
  if (r.SacFlyRule != 1) r.SacFlyRule = 0;
  RulesForm form;
  for (const Binding& b : Bindings()) form.values[b.name] = b.shown(r);
  // The encyclopedia list: the league's own, or the program's current one when none is stored.
  const int current = p.settings->record.Get(setting::CurrentEncyclopedia);
  // A stored 0 counts as none. Numbers start at 1 and positions at 0, so encyclopedia 7 shows
  // position 6, and a number outside 1 to 50 shows no selection.
  const int chosen = r.LeagueEncyclopediaNumber != 0 ? r.LeagueEncyclopediaNumber : current;
  form.values["EncyclopediaList"] = chosen >= 1 && chosen <= 50 ? chosen - 1 : -1;
  form.texts["SEASONText"] = N(r.SeasonLength);
  form.texts["QvtMinText"] = MinimumValueText(r.SalaryValueMinimum);
  form.texts["LeagueNameText"] = Trim(p.rules->AddressBookRecord.AddressBookLeagueName);
  form.texts["UsageExceptionAbText"] = PlainNumberText(r.UsageExemptAtBats);
  form.texts["UsageExceptionIpText"] = PlainNumberText(r.UsageExemptInnings);
  form.texts["UsageExceptionOPSText"] = PlainNumberText(r.UsageExemptOps);
  form.texts["UsageExceptionWhipText"] = PlainNumberText(r.UsageExemptWhip);
  return form;
}

// The way into the record for a single control. The value goes to the binding as it comes, without
// the raise to 0 that the form store does, because the store functions of the lists clamp for
// themselves: -1 from a list ends as 0, or as the lowest number where the field starts higher,
// such as 6 innings. A name without a binding does nothing.
void StoreRulesControl(LeagueRulesRecord& r, const std::string& name, int value) {
  if (const Binding* b = FindBinding(name)) b->store(r, value);
}

// Stores the form into the rules in memory, with the encyclopedia number also going to the
// settings and the league name to the address book record. A control missing from the form leaves
// its field as it was, so a partly filled form is allowed. The texts are tested with count first,
// because the text helper gives the same empty string for a missing entry as for an empty one.
void ReadRulesFormIntoRecord(Program& p, const RulesForm& form) {
  R& r = p.rules->LeagueRules;
  auto value = [&](const std::string& name, int otherwise) {
    auto found = form.values.find(name);
    return found == form.values.end() ? otherwise : found->second;
  };
  auto text = [&](const std::string& name) {
    auto found = form.texts.find(name);
    return found == form.texts.end() ? std::string() : found->second;
  };
  // The photo ratio and the encyclopedia first; the encyclopedia goes to the settings too.
  r.PlayerPhotoDimensionsList = Byte(std::max(value("PlayerHeigtToWidthList", r.PlayerPhotoDimensionsList), 0));
  // The ratio is looked up from the field just stored, so the line above has to come first. The
  // present aspect is handed in as the answer for a position outside the list.
  p.rules->PlayerPhotoAspect = PhotoHeightToWidthOf(r.PlayerPhotoDimensionsList, p.rules->PlayerPhotoAspect);
  // Here -1 stands for a missing entry as well as for no selection, and in both cases the record
  // and the settings keep their number. Otherwise position 6 is stored as encyclopedia 7 in both,
  // the reverse of ReadRulesForm.
  const int encyclopedia = value("EncyclopediaList", -1);
  if (encyclopedia >= 0) {
    r.LeagueEncyclopediaNumber = Byte(encyclopedia + 1);
    p.settings->record.Set(setting::CurrentEncyclopedia, r.LeagueEncyclopediaNumber);
  }
  if (form.texts.count("QvtMinText") != 0) r.SalaryValueMinimum = MinimumValueFromText(text("QvtMinText"));
  for (const Binding& b : Bindings()) {
    // These fields can be written by StoreRulesControl while the form is open. Storing them again
    // from a form that still holds the earlier value would undo that change.
    if (b.atOnce) continue;
    auto found = form.values.find(b.name);
    if (found == form.values.end()) continue;
    // A list without a selection stores 0.
    b.store(r, std::max(found->second, 0));
  }
  if (form.texts.count("SEASONText") != 0) r.SeasonLength = SeasonLengthFromText(text("SEASONText"));
  if (form.texts.count("LeagueNameText") != 0) {
    // At most 40 bytes are kept, counted after the trailing blanks are gone. Blanks at the front
    // stay in the record, though ReadRulesForm drops them when it shows the name.
    std::string name = TrimRight(text("LeagueNameText"));
    if (name.size() > 40) name.resize(40);
    p.rules->AddressBookRecord.AddressBookLeagueName = name;
  }
  // Reset at each store whatever the form holds; no binding shows or sets this field.
  r.PlayoffResultOption = 0;
}

// The one parser behind the season length, the minimum value and the usage exemptions, so a change
// here alters how all of them are read.
double TypedValue(const std::string& text) { return LeadingNumber(text); }

// The clamp comes before the cast, so a typed 40000 is kept as 32767, where the bare cast would
// turn it into a negative length.
std::int16_t SeasonLengthFromText(const std::string& text) {
  const long long v = RoundHalfEven(TypedValue(text));
  return static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767));
}

// Checks and stores one exemption. The result is false, with the record untouched, when the number
// is out of range or the name is not one of the four. The check looks at the number before it is
// rounded: 999 is accepted and 999.2 is refused.
bool StoreUsageExemption(LeagueRulesRecord& r, const std::string& name, const std::string& text) {
  const double v = TypedValue(text);
  if (name == "UsageExceptionAbText" || name == "UsageExceptionIpText") {
    if (v < 0 || v > 999) return false;
    // Both fields have the same type, so one reference can stand for either. The check above has
    // already kept the number within what the int16 cast can hold.
    auto& field = name == "UsageExceptionAbText" ? r.UsageExemptAtBats : r.UsageExemptInnings;
    field = static_cast<std::int16_t>(RoundHalfEven(v));
    return true;
  }
  // OPS and WHIP keep their fraction, unlike the two counts above. The limits themselves, 1.999
  // here and 99 below, are still accepted.
  if (name == "UsageExceptionOPSText") {
    if (v < 0 || v > 1.999) return false;
    r.UsageExemptOps = v;
    return true;
  }
  if (name == "UsageExceptionWhipText") {
    if (v < 0 || v > 99) return false;
    r.UsageExemptWhip = v;
    return true;
  }
  return false;
}

// Prints six decimals and then strips them: 0.75 becomes 0.750000 and then 0.75. The zeros are
// removed only as far as the decimal point, so 100 goes from 100.000000 to 100 followed by a bare
// point, and loses that point next without losing its own zeros. Infinity and NaN give 0.
std::string PlainNumberText(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative number such as -0.0000001 prints as -0.000000 and has been stripped to -0 by
  // now.
  if (s == "-0") s = "0";
  return s;
}

// The minimum is kept in units of 10,000. A typed 1234567 gives 123.4567, is stored as 123 and is
// shown again as 1230000. Clamping before the cast makes a number past the int32 range stop at its
// limit.
std::int32_t MinimumValueFromText(const std::string& text) {
  const long long v = RoundHalfEven(TypedValue(text) / 10000.0);
  return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// Widened to 64 bits before the multiplication, since a stored 300000 already makes 3000000000,
// more than an int32 holds.
std::string MinimumValueText(std::int32_t stored) { return std::to_string(static_cast<long long>(stored) * 10000); }

// Gives height divided by width for a position of PlayerHeigtToWidthList: position 1, 3.5 to 2.5,
// is 1.4, and position 6, the horizontal card, is about 0.714. Positions 1 and 4 share the ratio
// 1.4, so a position cannot be worked back from a ratio. A position outside 0 to 6 returns current
// unchanged.
double PhotoHeightToWidthOf(int position, double current) {
  static const double kRatios[] = {1.1, 1.4, 1.0, 1.25, 1.4, 1.5, 2.5 / 3.5};
  if (position < 0 || position > 6) return current;
  return kRatios[position];
}

// Returns the record's own table by reference, so what ChooseUsagePenalty, ShowUsageLevel or
// ClearUsageLevel do to the result is done to the record. A kind other than Pitching or Starts
// gives the batting table.
UsageLevelTable& UsageTable(LeagueRulesRecord& r, UsageTableKind kind) {
  switch (kind) {
    case UsageTableKind::Pitching: return r.PitchingUsageLevels;
    case UsageTableKind::Starts: return r.StartsUsageLevels;
    default: return r.BattingUsageLevels;
  }
}

namespace {
// A table holds its two levels one after the other, 301 entries each, with u from 0 to 300: level
// 1 with u 5 is index 306. Nothing is checked here, so callers must bring a level of 0 or 1 and a
// u within that range.
std::uint8_t& Entry(UsageLevelTable& t, int level, int u) { return t[U(level * 301 + u)]; }
}  // namespace

// Reads one step without changing the table, and answers 0, no penalty, for a level or u outside
// it.
int UsagePenaltyAt(const UsageLevelTable& t, int level, int u) {
  if (level < 0 || level > 1 || u < 0 || u > 300) return 0;
  return t[U(level * 301 + u)];
}

// Sets one step and then restores the rule that steps do not fall as u rises. With entries 0 0 2 4
// 6, choosing 3 at index 1 gives 0 3 3 4 6, while choosing 1 at index 3 gives 0 0 1 1 6. The
// chosen entry wins over its neighbours on both sides, so one choice can alter many entries,
// though only within its own level.
void ChooseUsagePenalty(UsageLevelTable& t, int level, int u, int v) {
  if (level < 0 || level > 1 || u < 0 || u > 300) return;
  Entry(t, level, u) = Byte(v);
  // Going up, each entry is compared with the one before it, which is already corrected, so a
  // raise carries on until a step at least as high is met.
  for (int q = u + 1; q <= 300; ++q)
    if (Entry(t, level, q) < Entry(t, level, q - 1)) Entry(t, level, q) = Entry(t, level, q - 1);
  // Going down, the entries below u are capped at the new step.
  for (int q = 0; q <= u; ++q)
    if (Entry(t, level, u) < Entry(t, level, q)) Entry(t, level, q) = Entry(t, level, u);
}

// Finds the lowest entry of the level that carries a penalty and gives its position and step to
// show. This writes as well as reads: the level is put in non-falling order on the way, so showing
// it can change the table. The level must be 0 or 1, since Entry does not check it.
UsageShown ShowUsageLevel(UsageLevelTable& t, int level) {
  UsageShown shown;
  for (int u = 0; u <= 300; ++u) {
    if (Entry(t, level, u) != 0) {
      shown.position = u;
      break;
    }
  }
  // The usage list has 300 positions; a step only at entry 300 shows at its last one.
  shown.position = std::min(shown.position, 299);
  if (Entry(t, level, shown.position) > 10) Entry(t, level, shown.position) = 10;
  shown.step = Entry(t, level, shown.position);
  // The entries before the position are all 0 at this point, so this call can only raise later
  // ones that lie below the step shown.
  ChooseUsagePenalty(t, level, shown.position, shown.step);
  return shown;
}

// Clears the 301 entries of one level and leaves the other alone: indices 0 to 300 for level 0,
// 301 to 601 for level 1. Another level does nothing.
void ClearUsageLevel(UsageLevelTable& t, int level) {
  if (level < 0 || level > 1) return;
  std::fill(t.begin() + level * 301, t.begin() + level * 301 + 301, 0);
}

// Clears the four exemptions and both levels of all three tables. The check boxes of the usage
// page and its two basis lists keep their values.
void DeleteUsageRules(LeagueRulesRecord& r) {
  r.UsageExemptAtBats = r.UsageExemptInnings = 0;
  r.UsageExemptOps = r.UsageExemptWhip = 0;
  for (auto* t : {&r.BattingUsageLevels, &r.PitchingUsageLevels, &r.StartsUsageLevels}) t->fill(0);
}

// Returns team numbers in the order of the list, so a row must be looked up in the result to find
// its team. Numbers 81 to 200 are left out, in use or not, and a table shorter than 241 entries is
// read only as far as it goes.
std::vector<int> BuildTeamListOrder(const std::vector<TeamRecord>& teamTable) {
  std::vector<int> order;
  auto take = [&](int from, int to) {
    for (int t = from; t <= to && t < static_cast<int>(teamTable.size()); ++t)
      if (teamTable[U(t)].TeamInUse == 1) order.push_back(t);
  };
  take(1, 80);
  take(201, 240);
  auto city = [&](int team) {
    // Padded or cut to 15 characters, so a difference after the fifteenth does not affect the
    // order.
    std::string c = teamTable[U(team)].TeamCity;
    c.resize(15, ' ');
    return c;
  };
  std::vector<std::string> cities;
  for (int t : order) cities.push_back(city(t));
  // The comparison reads cities while the result is order, so each swap has to move both. If only
  // one moved, later comparisons would judge the wrong team. With strictly greater, two equal
  // cities do not count as out of order.
  ExchangeSort(
      0, static_cast<int>(order.size()) - 1, [&](int j, int i) { return cities[U(i)] > cities[U(j)]; },
      [&](int i, int j) {
        std::swap(order[U(i)], order[U(j)]);
        std::swap(cities[U(i)], cities[U(j)]);
      });
  return order;
}

std::string TeamListText(const TeamRecord& team, bool trimBothSides) {
  return trimBothSides ? Trim(team.TeamCity) : TrimRight(team.TeamCity);
}

// The two flag tables are offset differently: pause flags are indexed by the team number itself,
// favourites by the number less one, so team 80 is entry 80 here and entry 79 in the next
// function. Both clamp the number, so 0 reaches the flag of team 1 and 300 that of team 240. The
// result is a reference, so assigning to it changes the record.
std::uint8_t& PauseTeamFlag(LeagueRulesRecord& r, int team) { return r.PauseChoiceByTeam[U(std::clamp(team, 1, 240))]; }
std::uint8_t& FavouriteTeamFlag(LeagueRulesRecord& r, int team) { return r.FavouriteTeams[U(std::clamp(team, 1, 240) - 1)]; }

namespace {
// Looks at indices 0 to 50 at most and drops blank names, keeping the order of the rest. After a
// gap, a name's position in the result is lower than its index in the table.
std::vector<std::string> NonEmpty(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < names.size() && i <= 50; ++i)
    if (!Trim(names[i]).empty()) out.push_back(names[i]);
  return out;
}
}  // namespace

std::vector<std::string> BatterMilestoneNames(const Program& p) { return NonEmpty(p.settings->tables.BatterMilestoneNames); }
std::vector<std::string> PitcherMilestoneNames(const Program& p) { return NonEmpty(p.settings->tables.PitcherMilestoneNames); }
// Batters use PauseFlags and pitchers FurtherPauseFlags, each by positions 0 to 50, the same range
// that NonEmpty reads. A position outside it is clamped, so -1 reaches the first flag and not
// memory before the table.
std::uint8_t& BatterMilestoneFlag(LeagueRulesRecord& r, int position) { return r.PauseFlags[U(std::clamp(position, 0, 50))]; }
std::uint8_t& PitcherMilestoneFlag(LeagueRulesRecord& r, int position) {
  return r.FurtherPauseFlags[U(std::clamp(position, 0, 50))];
}

// True as soon as one team in use, numbered 1 to 80 or 201 to 240, has a replay win or loss.
// Results left in a slot that is not in use do not count.
bool LeagueHasStarted(const Program& p) {
  const auto& teams = p.directory->TeamTable;
  auto started = [&](int t) {
    const TeamRecord& team = teams[U(t)];
    return team.TeamInUse == 1 && (team.ReplayWins > 0 || team.ReplayLosses > 0);
  };
  for (int t = 1; t <= 80; ++t)
    if (started(t)) return true;
  for (int t = 201; t <= 240; ++t)
    if (started(t)) return true;
  return false;
}

// Both locks need a game in progress. Set A then needs the internet client flag and set B a game
// underway, so one, both or neither can hold at a time. Each flag counts only when it is exactly a
// capital Y.
RulesLocks RulesLocksNow(const Program& p) {
  RulesLocks locks;
  const bool inProgress = p.session.GameInProgress == "Y";
  locks.setA = inProgress && p.session.InternetClientFlag == "Y";
  locks.setB = inProgress && p.session.GameUnderway == "Y";
  return locks;
}

// Tells whether a name belongs to the set, whatever the state of the game; whether the set is
// locked at present comes from RulesLocksNow. The match is exact, including upper and lower case.
bool RulesControlInLockSetA(const std::string& name) {
  static const std::vector<std::string> kSetA = {"ClockList", "SHOWCHANCECheck", "SHOWSTEALCheck", "BullpenCheck",
                                                 "DisplayPitchCountsCheck"};
  return std::find(kSetA.begin(), kSetA.end(), name) != kSetA.end();
}

// The index in brackets is part of the name: BatUsageList(0) is in the set and a bare BatUsageList
// is not. No name is in both sets, so at most one lock applies to a control.
bool RulesControlInLockSetB(const std::string& name) {
  static const std::vector<std::string> kSetB = {
      "LeftRightCheck",        "LHpitcherBoostCheck",   "BatUsageList(0)",       "BatUsageList(1)",
      "BatPenaltyList(0)",     "BatPenaltyList(1)",     "PitchingUsageList(0)",  "PitchingUsageList(1)",
      "PitchingPenaltyList(0)", "PitchingPenaltyList(1)", "UsageExceptionAbText", "UsageExceptionIpText",
      "UsageExceptionOPSText", "UsageExceptionWhipText", "USEDHcheck(1)",        "USEDHcheck(2)",
      "USEINTERLEAGUEDHCheck", "AbPaList",              "RosterLimitList",       "SeptRosterLimitList",
      "OptionList",            "UseDailyCheck",         "UseTransactionDatesCheck"};
  return std::find(kSetB.begin(), kSetB.end(), name) != kSetB.end();
}

// The league is clamped to 1 or 2 and its name is entry league - 1. With a second league named
// National, 2 gives DH League-2 National.
std::string DhCheckCaption(const LeagueRulesRecord& r, int league) {
  const int index = std::clamp(league, 1, 2);
  return "DH League-" + N(index) + " " + TrimRight(r.LeagueNames[U(index - 1)]);
}

std::string AlternateRealityCaption(bool seasonStarted) {
  return seasonStarted ? "Alternate Reality Ratings (Season started!)" : "Alternate Reality Ratings";
}

// Names the teams in use whose SeasonLengthFactor is above 1, in order of team number, as
// upper-case abbreviations with commas between them. When there are none, the sentence is left out
// as well and the result is empty.
std::string UsageScaleNote(const Program& p) {
  std::string teams;
  auto look = [&](int t) {
    const TeamRecord& team = p.directory->TeamTable[U(t)];
    if (team.TeamInUse != 1 || !(p.directory->SeasonLengthFactor[U(t)] > 1)) return;
    std::string abbreviation = Trim(team.TeamAbbreviation);
    // The cast is needed because toupper is undefined for a negative char other than EOF, which a
    // letter outside ASCII can be.
    for (char& c : abbreviation) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!teams.empty()) teams += ", ";
    teams += abbreviation;
  };
  for (int t = 1; t <= 80; ++t) look(t);
  for (int t = 201; t <= 240; ++t) look(t);
  if (teams.empty()) return {};
  return "The following teams receive increased usage due to shorter real life seasons: " + teams;
}

// Also appended to the fifth description in QuickSetupDescription, so a change of wording shows in
// both places.
std::string AlternateRealityText() {
  return " In this mode, results are driven by hidden ratings, rather than by raw statistics. These ratings are based "
         "on actual statistics, but with some random variation. For example, a .300 hitter in real life will usually "
         "be rated to hit about .300, but will sometimes be better and sometimes worse. Ratings are generated each "
         "time a new season begins, so no two replays will ever be the same. This system encourages more realistic "
         "manager and general manager decisions. For example, if a real life .270 hitter hits only .240 in the first "
         "month of the season, the manager might consider moving him down in the batting order, or giving the backup "
         "more playing time. In other modes, the manager would know that the backup, who hit .260 in real life, is "
         "(all else equal) simply not as good. Ratings are generated for batting average, walks, strikeouts, home "
         "runs, doubles, triples, and durability; for both batters and pitchers.";
}

// Buttons count from 1 and the array from 0, so button 3 is Major Transactions. A number outside 1
// to 5 gives an empty caption.
std::string QuickSetupCaption(int button) {
  static const char* const kCaptions[] = {"As Played", "All Transactions", "Major Transactions", "No Transactions",
                                          "Alternate Reality Mode"};
  return button >= 1 && button <= 5 ? kCaptions[button - 1] : "";
}

// The numbers must stay in step with QuickSetupCaption, since MakeControls sets caption and
// description side by side for each button.
std::string QuickSetupDescription(int button) {
  switch (button) {
    case 1:
      return "This mode can be used for seasons that include complete transactions. Rosters for each game will include "
             "the actual active players for that game, taking into account real life injuries, trades, signings, "
             "call-ups and demotions. Real life lineups and starting pitchers will be used.";
    case 2:
      return "All real life transactions will be used including, when available, real life injuries, trades, signings, "
             "call-ups and demotions. The user or computer manager will set the lineups and starting pitchers for each "
             "game. Injuries that occur will last no more than three games.";
    case 3:
      return "Only major transactions will be used. These include trades and signings, but not injuries, call-ups, or "
             "demotions. The user or computer manager will set the active roster, lineup, and starting pitcher for "
             "each game. Injuries can occur.";
    case 4:
      return "All players who played on a team will be available at any time. The user or computer manager sets the "
             "active roster, lineup, and starting pitcher for each game. Injuries may occur.";
    case 5:
      return "Alternate reality mode enables a new style of season replay which provides additional levels of "
             "strategic depth. " +
             AlternateRealityText();
    default: return "";
  }
}

namespace {

// Appends controls to one page and frame, so that a block of MakeControls has to name these only
// once. It holds a reference to the vector, which must outlive it. The braces fill RulesControl by
// position, so a change in the order of its members has to be followed here.
struct Add {
  std::vector<RulesControl>& out;
  int page;
  std::string frame;
  void operator()(K kind, const std::string& name, const std::string& caption, const std::string& tip = {}) const {
    out.push_back({page, frame, kind, name, caption, tip});
  }
};

// Lays out the controls page by page, and the order of the calls is the order in the result. A new
// control that holds a plain rule needs an entry in Bindings besides its line here, and a list
// with fixed entries needs one in ListMakers too.
std::vector<RulesControl> MakeControls() {
  std::vector<RulesControl> c;
  auto in = [&](int page, const std::string& frame) { return Add{c, page, frame}; };
  {
    auto a = in(kQuickSetupPage, "Quick League Setup Options");
    a(K::Note, "QuickSetupNote", "Click to select rules for a popular league setup.  Individual rules may be edited as desired.");
    for (int b = 1; b <= 5; ++b) {
      // Name, caption and description come from the same number, so QuickSetupCommand(3) and
      // ModeLabel(3) belong together.
      a(K::Button, "QuickSetupCommand(" + N(b) + ")", QuickSetupCaption(b));
      a(K::Note, "ModeLabel(" + N(b) + ")", QuickSetupDescription(b));
    }
  }
  {
    auto a = in(kGeneralPage, "");
    a(K::List, "InningList", "Innings");
    a(K::List, "InningListDoubleHeader", "DH");
    a(K::Text, "SEASONText", "Season Length");
    a(K::List, "GameEraList", "League Era", "Choose the statistical era that games will be played in.");
    a(K::Check, "BeginExtraInningsWithRunnerOn2ndCheck", "Begin Extra Innings With Runner On 2nd");
  }
  {
    auto a = in(kGeneralPage, "Pitching");
    a(K::List, "MaxPickoffAttempList", "Max Pickoff Attempts", "Unsuccessful attempts after the max result in a balk.");
    a(K::Check, "ClockViolationCheck", "Batter/Pitcher Clocks",
      "Penalize pitchers when not pitching before the pitch clock expires. Penalize batters when not stepping in the box "
      "before clock expiredx.");
    a(K::List, "MinimumBattersFacedList", "Required Min Batters Faced ",
      "Required number of batters a pitcher must face before leaving the game.");
    a(K::List, "MoundTripsList", "Mound Trips", "Mound Trips Allowed Per Game");
    a(K::Check, "EditEPCCheck", "Allow Estimated Pitch Count (EPC) Editing",
      "EPC may be edited before a game by right clicking a pitcher on the roster form.");
    a(K::Check, "BullpenCheck", "Bullpen Warm-Up", "Pitchers must warm up before entering the game to be effective");
  }
  {
    auto a = in(kGeneralPage, "Play Result Adjustments");
    a(K::List, "GenericSplitList", "Use Generic L/R Splits For Batters Below:",
      "Use historical averages rather than real life batter and pitcher Left/Right splits.");
    a(K::Check, "ParkEffectCheck", "Apply Park Effects", "Adjust play results using real life park effects.");
    a(K::Check, "LHpitcherBoostCheck", "Draft League LH Pitcher Boost (Improve LHP performance in small leagues)",
      "Help left handed pitchers in leagues with many right handed hitters available.");
  }
  {
    auto a = in(kGeneralPage, "Replay");
    a(K::Check, "AllowReplayReviewsCheck", "Allow Replay Reviews");
    a(K::List, "ManagerReviewsList", "Reviews\\Team");
    a(K::List, "BoothReviewsInningList", "Booth Review Inning");
    a(K::Check, "CrewChiefReviewsCheck", "Crew Chief Reviews");
    a(K::Check, "HrReviewsOnlyCheck", "HR Reviews Only");
  }
  {
    auto a = in(kGeneralPage, "DH Rules");
    // Only the plain caption is given here, because this table is built once and without a rules
    // record; DhCheckCaption adds the league's name.
    a(K::Check, "USEDHcheck(1)", "DH League-1");
    a(K::Check, "USEDHcheck(2)", "DH League-2");
    a(K::Check, "USEINTERLEAGUEDHCheck", "Use Inter-League DH (Home League Rules)");
    a(K::Check, "AllowPulledPitcherToRemainInGameAsDHCheck", "Allow Pulled Pitcher To Remain In Game As DH");
  }
  {
    auto a = in(kGeneralPage, "Sacrifice Fly Scoring Rules");
    const std::string tip = "Choose scoring rules for sacrifice flies.";
    // The index of each option is the SacFlyRule value it stands for. The binding is named
    // SacrificeOption alone, so neither of these two names finds it.
    a(K::Option, "SacrificeOption(1)", "Modern Rules(1954 to present)", tip);
    a(K::Option, "SacrificeOption(0)", "Rules For Batting Team Era", tip);
  }
  {
    auto a = in(kGeneralPage, "Options");
    a(K::Check, "EjectionsCheck", "Ejections");
    a(K::Check, "SuspensionCheck", "Suspensions");
    a(K::Check, "DeleteLastPlayCheck", "Delete Last Play Option", "Allow the most recent play to be deleted and re-played.");
    a(K::Check, "OutfieldersOutOfPositionCheck", "Allow Outfielders To Play Out Of Position",
      "Allow Outfielders To Play Other Outfield Positions With Reduced Effectiveness.");
    a(K::Check, "TickerCheck", "Ten Minute Ticker", "Enable the out of town scoreboard.");
    a(K::Check, "NoPitchIBBCheck", "No Pitch IBB", "No Pitches on Intentional Base On Balls");
    a(K::Check, "AllowQuickPitchHitCheck", "Allow Quick Pitch + Hit Option (Q)", "Allow Quick Pitch-Hit Button.");
    a(K::Check, "RainoutsCheck", "Rainouts", "Check to allow rainouts.");
    a(K::Check, "RainDelaysCheck", "Rain Delays", "Check to allow rain delays.");
    a(K::Check, "CatcherFatigueCheck", "Catcher Fatigue",
      "Catchers will fatigue after a number of consecutive games, indicated on the player form.");
    a(K::Check, "AlternateRealityCheck", "Alternate Reality Ratings");
    a(K::Button, "Label36", "?", "ABout Alternate Reality");
  }
  {
    auto a = in(kRostersPage, "Roster Management Rules");
    a(K::Check, "ExhbitiongamerosterRulesCheck", "Exhibition Games Roster Rules", "Roster rules apply to exhibition games.");
    a(K::Check, "ComputerGMCheck",
      "Computer GM: Allow computer general manager to make roster changes (subject to team manager preference setting. "
      "Not recommended when using transaction dates).",
      "When unchecked, all roster changes must be made manually.");
    a(K::List, "UniversalDurabilityList", "Player Durabilty Rating");
    a(K::List, "AdditionalPlayerForDoubleheadersList", "Additional Players For Doubleheaders");
    a(K::List, "OptionList", "Inactive Options Per Player",
      "Set the maximum number of times a player may be inactivated over the course of a season.");
    a(K::Check, "UseTransactionDatesCheck", "Use Transaction Dates If Available");
    a(K::Check, "DontUseAdditionalTransactionDatesCheck", "Do NOT Use Additional Transaction Dates",
      "Ignore call-up and send down transactions.");
    a(K::Check, "UseDailyCheck", "Use Daily Lineups If Available");
    a(K::Button, "SetAllTeamsToComputerGeneralManagersCommand", "Turn ON All Team Computer GMs");
    a(K::Button, "Command2", "Turn OFF All Team Computer GMs");
    a(K::Button, "AboutGeneralManagerCommand", "General Manager Info");
  }
  {
    auto a = in(kRostersPage, "Roster Limit");
    a(K::List, "RosterLimitList", "Opening Day");
    a(K::List, "PitcherMaxOpeningDay", "Pitcher Limit");
    a(K::List, "MidSeasonRosterLimitList", "Mid-Season");
    a(K::List, "MidSeasonMonth", "Month");
    a(K::List, "MidSeasonDayList", "Day");
    a(K::List, "PitcherMaxMidSeason", "Pitcher Limit");
    a(K::List, "SeptRosterLimitList", "September 1");
    a(K::List, "PitcherMaxSept", "Pitcher Limit");
    a(K::List, "PlayOffRosterLimitList", "Playoffs");
    a(K::List, "PitcherMaxPlayoffs", "Pitcher Limit");
  }
  {
    auto a = in(kRostersPage, "Injuries");
    a(K::Check, "InjuryCheck", "Multi-Game Injuries (not recommended when using transaction dates)");
    a(K::Check, "OneGameInjuryCheck", "One Game Injuries (Impact only the current game and temporary injuries)");
    a(K::Check, "PostGameInjuryCheck", "Post-Game Injuries (not recommended when using transaction dates)");
    a(K::List, "MaximumInjuryList", "Maximum Injury Length");
  }
  {
    auto a = in(kUsagePage, "Usage Rules");
    a(K::Check, "RequireRestCheck", "Require realistic rest days for position players.",
      "Players that need a rest will be penalized based on how many games they play while needing a game off.");
    a(K::Check, "LeftRightCheck", "Apply usage rules to left/right batter splits.");
    a(K::Check, "UsageCarryOverCheck", "Carry over regular season usage to playoffs.",
      " Available playoff usage adjusted by unused or overused regular season usage. ");
    a(K::Check, "WarningCatcherCheck", "Catching streak warnings.");
    a(K::Check, "WarningRestCheck", "Required rest warnings.");
    a(K::Check, "WarningExceededRealLifeCheck", "Player has exceeded real life usage.");
    a(K::Check, "WarningHighCheck", "Player is on pace to exceed real life usage.");
    a(K::Check, "UsageAlertCheck", "Alert before at bat when batter or pitcher is subject to usage penalties.");
    a(K::List, "AbPaList", "Batting Usage  Based On");
    a(K::List, "IpBFlist", "Pitching Usage Based On");
    a(K::Note, "UsageLevelsNote", "*Different penalties may be set for each level of usage.");
    a(K::Button, "Command1", "Delete Usage Rules");
    a(K::Note, "BumpUpLabel", "");
  }
  {
    auto a = in(kUsagePage, "Players are exempt from usage penalties if:");
    // The four texts are stored one at a time by StoreUsageExemption, which compares against
    // exactly these names.
    a(K::Text, "UsageExceptionAbText", "Batting  MinAB / PA");
    a(K::Text, "UsageExceptionIpText", "Pitching  Min IP / BF");
    a(K::Text, "UsageExceptionOPSText", "OPS Below*");
    a(K::Text, "UsageExceptionWhipText", "WHIP Above*");
    a(K::Note, "ExemptionNote", "*Applies only if total and left/right splits meet limit.");
  }
  for (int level = 0; level <= 1; ++level) {
    // The level goes in front of the frame name with a bar between them, so the same three frames
    // stay apart for the two levels: Regular Season|Pitching Starts* and Playoffs|Pitching
    // Starts*.
    const std::string sub = level == 0 ? "Regular Season|" : "Playoffs|";
    const std::string i = "(" + N(level) + ")";
    {
      auto a = in(kUsagePage, sub + "Batting AB/PA*");
      a(K::List, "BatUsageList" + i, "Usage");
      a(K::List, "BatPenaltyList" + i, "Penalty");
      a(K::Button, "ClearABPACommand" + i, "Clear AB/PA");
    }
    {
      auto a = in(kUsagePage, sub + "Pitching IP/BF*");
      a(K::List, "PitchingUsageList" + i, "Usage");
      a(K::List, "PitchingPenaltyList" + i, "Penalty");
      a(K::Button, "ClearIPBFCommand" + i, "Clear IP/BF");
    }
    {
      auto a = in(kUsagePage, sub + "Pitching Starts*");
      a(K::List, "PitchingGSUsageList" + i, "Usage");
      a(K::List, "PitchingGSPenaltyList" + i, "Penalty");
      a(K::Button, "ClearGSCommand" + i, "Clear GS");
    }
  }
  {
    auto a = in(kMiscPage, "Play Analysis Displays");
    const std::string tip = "Show potential play results before each at bat.";
    a(K::Check, "BullpenAndPinchHitterScreensAnalysisCheck", "Bullpen and Pinch Hitter Screens", tip);
    a(K::Check, "OUTCOMECheck", "Game Screen  Play Analysis Outcome Box", tip);
    a(K::Note, "OutcomeNote", "Note: Outcome analysis box will be displayed on the game screen if permitted by league rules.");
  }
  {
    auto a = in(kMiscPage, "League Pitch-By-Pitch Mode");
    a(K::Check, "LeaguePitchByPitchCheck", "Use League Rules (override game preferences)");
    a(K::List, "BasesEmptyList", "Bases Empty");
    a(K::List, "RunnersOnList", "Runners On");
    a(K::List, "ScoreWithin", "Score Within");
    a(K::Button, "AlwaysPitchCommand", "Always Use Pitch-By-Pitch");
    a(K::Button, "NeverPitchCommand", "Never Use Pitch-By-Pitch");
  }
  {
    auto a = in(kMiscPage, "League Game Strategy Displays");
    a(K::Check, "SHOWSTEALCheck", "Base Stealing Success%", "Show the chance of a successful steal.");
    a(K::Check, "SHOWCHANCECheck", "Base Runner Success%", "Show the chance of successfully advancing on base coach decisions.");
    a(K::Check, "DisplayPitchCountsCheck", "Pitcher Estimated Pitch Counts(EPC)");
    a(K::List, "ClockList", "Coaching Decision Clock", "If a decision is not made in time, the computer will choose.");
    a(K::List, "OfferBaseAdvancementOptionList", "Offer Base Advancement Option When:");
    a(K::Check, "DiveANdRiskyPlayManagerCheck", "Dive And Risky Play Manager Options");
  }
  {
    auto a = in(kMiscPage, "Opening Menu Favorite Teams");
    a(K::Note, "FavoriteNote", "Select team(s) to be highlighted on the opening program display.");
    // There is no maker under this name, since the rows depend on the teams of the league;
    // RulesListEntries gives an empty list for it.
    a(K::MultiList, "TEAMList", "");
    a(K::Button, "SelectAllTeamsFavoriteCommand", "Select All Teams");
    a(K::Button, "ClearFavoriteTeamSelectionCommand", "Clear Team Selection");
    a(K::Check, "HighlightDivisionLeadersCheck", "Highlight Division Leaders");
    a(K::Check, "HighlightAllTeamsCheck", "Highlight All Teams In Standings");
  }
  {
    auto a = in(kQuickPlayPage, "Now Playing Pause Settings");
    a(K::Note, "QuickPlayNote", "Quick Play pauses apply when the LIVE tab on the Scheduled Games Screen is selected.");
    a(K::Check, "PauseNoHitterCheck", "No Hitter");
    a(K::List, "PauseNoHitterList", "Pause If No Hitter");
    a(K::Check, "PauseCGShutoutCheck", "CG Shutout");
    a(K::List, "GameOverScoreWithinList", "Game Over Score Within");
    a(K::Check, "PauseInjuryCheck", "Injury");
    a(K::Check, "PauseEjectionCheck", "Ejection");
    a(K::Check, "PauseFightCheck", "Fight");
    a(K::Check, "PauseGrandSlamCheck", "Grand Slam");
    a(K::Check, "PauseTriplePlayCheck", "Triple Play");
    a(K::Check, "BlowoutSkipPauseCheck", "Skip Pauses In Blowouts");
  }
  {
    auto a = in(kQuickPlayPage, "Inning Pauses");
    // Indexed by inning - 5. The last control is named ScoreWithinList(9) but its caption reads
    // 9+, and its value is PauseScoreWithin entry 4.
    static const char* const kInnings[] = {"5", "6", "7", "8", "9+"};
    for (int inning = 5; inning <= 9; ++inning)
      a(K::List, "ScoreWithinList(" + N(inning) + ")", std::string("Inning ") + kInnings[inning - 5] + "  Score Within");
  }
  {
    auto a = in(kQuickPlayPage, "Batter");
    a(K::List, "PauseGameHRList", "HR");
    a(K::List, "PauseGameHitList", "Hits");
    a(K::List, "PauseGameSbList", "SB");
    a(K::List, "PauseHittingStreakList", "Hitting Streak Reaches");
    a(K::MultiList, "BatterMilestoneList", "Season Milestones");
  }
  {
    auto a = in(kQuickPlayPage, "Pitcher");
    a(K::List, "PauseGamePitcherKList", "K");
    a(K::MultiList, "PitcherMilestoneList", "Season Milestones");
  }
  {
    auto a = in(kQuickPlayPage, "Pause Teams");
    a(K::MultiList, "PauseTeamList", "");
    a(K::Button, "SelectAllPauseTeamsCommand", "Select All Teams");
    a(K::Button, "ClearAllPauseTeamsCommand", "Clear Team Selection");
  }
  {
    auto a = in(kInfoPage, "");
    a(K::Text, "LeagueNameText", "League Name");
    a(K::Check, "MixedEraYearCheck", "Display Team Year On Standings (Mixed Era Leagues)");
    a(K::Check, "DisplayCareerStatsCheck", "Display Career Stats (Requires Career Encyclopedia)");
    a(K::Check, "HideRealStatsCheck", "Hide Real Stats", " Don't Display Real Stats ");
    a(K::Check, "BoxDateTimeStampCheck", "Include Game Played Date And Time Stamp In Box");
    a(K::Check, "AllTimeRecordsCheck", "Apply League Records To All-Time Record Book",
      "Apply league records to both the league folder and game folder.");
    a(K::Check, "LeagueStandingsCheck", "Display League Standings As One Division",
      "Display all three divisions in league standings as one division.");
    a(K::Check, "WildCardCheck", "Display Wild Card Standings");
    a(K::Check, "PrivateLeaguePhotoFolderCheck",
      "Locate Player Photos in Sub-Folder of quorvant-data\\baseball\\PlayerPhotos",
      "Player photos for this league will be located in 'quorvant-data\\baseball\\Player Photos\\LeagueName'");
  }
  {
    auto a = in(kInfoPage, "Player Rank Display");
    a(K::List, "PlayerRankDisplayList", "");
  }
  {
    auto a = in(kInfoPage, "Salary\\Value Display");
    a(K::List, "SalaryValueList", "");
    // The full amount is shown and typed, while the record holds it in units of 10,000, hence the
    // rounding that the tip mentions.
    a(K::Text, "QvtMinText", "QVT Min", " Minimum QVT Salary/Value (rounded to nearest 10K) ");
  }
  {
    auto a = in(kInfoPage, "League Logo");
    a(K::List, "File1", "", " Press ctrl key and begin typing name to quickly locate a file. ");
    a(K::Note, "Image1", "");
    a(K::Button, "USELOGOCommand", "Assign Logo");
    a(K::Button, "Command4", "Delete Logo");
  }
  {
    auto a = in(kInfoPage, "Player Photo Dimensions");
    // Bound like the other lists, yet also read ahead of them in ReadRulesFormIntoRecord, because
    // the photo aspect is derived from it.
    a(K::List, "PlayerHeigtToWidthList", "");
  }
  {
    auto a = in(kInfoPage, "League Encyclopedia");
    // Has no binding: ReadRulesForm and ReadRulesFormIntoRecord handle it themselves, since its
    // number is one above the position and goes to the settings too.
    a(K::List, "EncyclopediaList", "");
  }
  {
    auto a = in(kInfoPage, "League Game Films");
    a(K::Check, "GameFilmsHuman", "Save Human Games");
    a(K::Check, "GameFilmsComputer", "Save Computer Games");
  }
  return c;
}

}  // namespace

}  // namespace bb
