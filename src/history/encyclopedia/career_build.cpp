/*
 * Joins the season records of the encyclopedia into careers, using replay figures only and keeping
 * playoff seasons apart. RebuildCareerMenu asks the person and calls BuildCareerEnc, which reads
 * seasons and extras, has BuildCareers join them and replaces the stored careers in one change.
 * Seasons and extras are matched by position, so both lists must keep the file's order. The order
 * also matters for the joining: each season taken can move a career's birth year, and the next
 * season is tested against the moved year.
 */
#include "history/encyclopedia/career_build.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "history/encyclopedia/split_sum.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/random_draws.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

constexpr int kReplay = kReplayKind;
constexpr std::size_t kExtrasBlock = 512;  // extras records read at a time

// A fixed-width name as compared: upper-cased, its padding dropped.
std::string UpperName(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return UpperCp1252(std::string(s));
}

// Unlike UpperName this keeps upper and lower case, so "SMITH" and "Smith" share a candidate list
// but are not the same exact name.
std::string ExactKey(std::string_view last, std::string_view first) {
  return std::string(TrimmedView(last)) + " " + std::string(TrimmedView(first));
}

// The gaps between the ranges are left out on purpose of the test: numbers such as 0, 99 or 190
// add nothing to a career.
bool InTeams(int t) { return (t >= 1 && t <= 80) || (t >= 101 && t <= 180) || (t >= 201 && t <= 240); }

template <class F>
void Add(F& field, long long v) {
  AddSaturating(field, v);
}

// Step h: the season's replay figures added into the career (a new career starts
// at zero, so adding is its assignment).
void AddSeason(CareerRecord& c, const PlayerRecord& s, const SeasonFieldingExtras& x, bool found) {
  // Kinds count from 1 and these arrays from 0, hence the subtraction.
  const BattingExtraLine& be = s.BattingExtrasByKind[kReplay - 1];
  const PitchingTotalsLine& pt = s.PitchingTotals[kReplay - 1];
  Add(c.CareerGames, be.GamesPlayed);
  Add(c.CareerRuns, be.BatterRuns);
  Add(c.CareerGidp, be.GroundedIntoDoublePlays);
  Add(c.CareerStolenBases, be.StolenBases);
  Add(c.CareerCaughtStealing, be.CaughtStealing);
  const SplitSum bat = SumSplits(s.SplitBattingLines, kReplay);
  Add(c.CareerAtBats, bat.ab);
  Add(c.CareerHits, bat.h);
  Add(c.CareerDoubles, bat.d);
  Add(c.CareerTriples, bat.t);
  Add(c.CareerHomeRuns, bat.hr);
  Add(c.CareerRbi, bat.rbi);
  Add(c.CareerWalks, bat.bb);
  Add(c.CareerStrikeouts, bat.k);
  Add(c.CareerHitByPitch, bat.hbp);
  Add(c.CareerSacrificeHits, bat.sh);
  Add(c.CareerSacrificeFlies, bat.sf);
  Add(c.CareerIntentionalWalks, bat.ibb);
  Add(c.CareerReachedOnInterference, s.ReachedOnInterference);
  // Without replay games pitched, the whole pitching part is passed over, whatever the split lines
  // hold.
  if (pt.GamesPitched != 0) {
    const SplitSum pit = SumSplits(s.SplitPitchingLines, kReplay);
    Add(c.CareerAtBatsAgainst, pit.ab);
    Add(c.CareerHitsAllowed, pit.h);
    Add(c.CareerDoublesAllowed, pit.d);
    Add(c.CareerTriplesAllowed, pit.t);
    Add(c.CareerHomeRunsAllowed, pit.hr);
    Add(c.CareerRbiAllowed, pit.rbi);
    Add(c.CareerWalksAllowed, pit.bb);
    Add(c.CareerStrikeoutsPitched, pit.k);
    Add(c.CareerIntentionalWalksAllowed, pit.ibb);
    Add(c.CareerHitBatters, pit.hbp);
    Add(c.CareerSacrificeHitsAllowed, pit.sh);
    Add(c.CareerSacrificeFliesAllowed, pit.sf);
    Add(c.CareerCompleteGames, pt.CompleteGames);
    Add(c.CareerRunsAllowed, pt.PitcherRunsAllowed);
    Add(c.CareerEarnedRuns, pt.EarnedRuns);
    Add(c.CareerGamesPitched, pt.GamesPitched);
    Add(c.CareerGamesStarted, pt.GamesStarted);
    Add(c.CareerWins, pt.Wins);
    Add(c.CareerLosses, pt.Losses);
    Add(c.CareerSaves, pt.Saves);
    Add(c.CareerShutouts, pt.Shutouts);
    Add(c.CareerOutsPitched, pt.OutsPitched);
    Add(c.CareerWildPitches, pt.WildPitches);
    Add(c.CareerBalks, pt.Balks);
    Add(c.CareerGidpInduced, pt.PitcherGidpInduced);
    // The 16-bit count is held at 30000 before each addition.
    if (found && c.CareerBattersFaced > 30000) c.CareerBattersFaced = 30000;
    Add(c.CareerBattersFaced, pt.BattersFaced);
  }
  for (std::size_t i = 0; i < 9; ++i) {
    const FieldingLine& f = s.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplay, static_cast<int>(i) + 1))];
    // A position without games is skipped whole, including its poor plays and outs from the
    // extras.
    if (f.GamesAtPosition == 0) continue;
    Add(c.CareerGamesAtPosition[i], f.GamesAtPosition);
    Add(c.CareerPutoutsAtPosition[i], f.Putouts);
    Add(c.CareerAssistsAtPosition[i], f.Assists);
    Add(c.CareerErrorsAtPosition[i], f.FieldingErrors);
    Add(c.CareerDoublePlaysAtPosition[i], f.DoublePlaysTurned);
    Add(c.CareerTriplePlaysAtPosition[i], f.TriplePlaysTurned);
    Add(c.CareerGreatPlaysAtPosition[i], f.GreatPlays);
    Add(c.CareerGamesStartedAtPosition[i], f.GamesStartedAtPosition);
    Add(c.CareerPoorPlays[i], x.PoorPlays[i]);
    Add(c.CareerOutsAtPosition[i], x.OutsAtPosition[i]);
    // Index 1 is position 2, the catcher, the one place where passed balls are added; they count
    // only if he has games there.
    if (i == 1) Add(c.CareerPassedBalls, s.PassedBalls[kReplay - 1]);
  }
}

// The birth-year test of step d for season `s` (of age `age`, which the exact-name
// rule may set) against career `k`.
bool BirthYearPasses(CareerRecord& k, const PlayerRecord& s, int& age, const std::string& exactKey) {
  // A passing test may change its arguments: it can give the season an age or the career a year of
  // birth. A failing one leaves both as they were, so the caller can go on to the next candidate.
  const bool sameName = exactKey == ExactKey(k.CareerLastName, k.CareerFirstName);
  int estimate = 0;
  if (age < 10) {
    // An unknown age has no estimate of its own: only the exact name with a known
    // year of birth before the season joins it.
    if (!(sameName && k.BirthYear > 1850 && k.BirthYear < s.StatYear)) return false;
    // A career born in 1950 makes a 1975 season of unknown age 25. The estimate then equals the
    // career's year, so the last test is sure to pass.
    age = s.StatYear - k.BirthYear;
    estimate = k.BirthYear;
  } else if (age >= 15 && age <= 99) {
    estimate = s.StatYear - age;
  } else {
    // Ages of 10 to 14 or above 99 are not believed, and 32 is used in their place.
    estimate = s.StatYear - 32;
  }
  // A career begun by a season of unknown age has year 0. A later season with the same exact name
  // fills the year in; any other name is turned away.
  if (k.BirthYear < 10) {
    if (!(sameName && estimate > 1850)) return false;
    k.BirthYear = static_cast<std::int16_t>(estimate);
    return true;
  }
  // Against a career of 1950, a 1980 season at age 27 gives 1953 and passes, while age 26 gives
  // 1954 and fails.
  return std::abs(k.BirthYear - estimate) <= 3;
}

std::int16_t BirthYearOf(const PlayerRecord& s, int age) {
  // Outside 17 to 55 the age is taken as 32, so a 1980 season at age 60 gives 1948.
  if (age >= 17 && age <= 55) return static_cast<std::int16_t>(s.StatYear - age);
  return static_cast<std::int16_t>(s.StatYear - 32);
}

std::string ProgressText(std::int64_t r, std::int64_t count) {
  return "Building career database, please wait.." + FormatNumber(100.0 * static_cast<double>(r) / static_cast<double>(count + 1), "##0") + "%";
}

}  // namespace

bool SeasonCountsForCareer(const PlayerRecord& s) {
  // Games in either role are enough, so a pitcher who has no games in the batting extras still
  // counts.
  const bool games = s.BattingExtrasByKind[kReplay - 1].GamesPlayed != 0 || s.PitchingTotals[kReplay - 1].GamesPitched != 0;
  return games && InTeams(s.PlayerTeamNumber);
}

std::vector<SeasonFieldingExtras> ReadSeasonFieldingExtras(const Encyclopedia& e, std::int64_t count) {
  std::vector<SeasonFieldingExtras> out(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  Bytes one(kPlayerExtraRecordLength);
  // Records count from 1. For 1000 records the first block is 1 to 512 and the second starts at
  // 513 with the remaining 488.
  for (std::int64_t first = 1; first <= count; first += static_cast<std::int64_t>(kExtrasBlock)) {
    const std::int64_t n = std::min<std::int64_t>(static_cast<std::int64_t>(kExtrasBlock), count - first + 1);
    const Bytes block = ReadRecords(e.ExtrasFile(), first, n, kPlayerExtraRecordLength);
    for (std::int64_t i = 0; i < n; ++i) {
      // The decoder is given exactly one record, so each is copied out of the block into the same
      // reused buffer.
      std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(i * static_cast<std::int64_t>(kPlayerExtraRecordLength)),
                  kPlayerExtraRecordLength, one.begin());
      const PlayerExtraRecord x = DecodePlayerExtraRecord(one);
      SeasonFieldingExtras& f = out[static_cast<std::size_t>(first - 1 + i)];
      for (std::size_t pos = 0; pos < 9; ++pos) {
        // The second nine entries of each array are taken; AddSeason adds them beside the replay
        // fielding figures.
        f.PoorPlays[pos] = x.PoorPlays[9 + pos];
        f.OutsAtPosition[pos] = x.OutsAtPosition[9 + pos];
      }
    }
  }
  return out;
}

std::vector<CareerRecord> BuildCareers(Program& p, const std::vector<PlayerRecord>& seasons,
                                       const std::vector<SeasonFieldingExtras>& extras, const CareerProgress& progress) {
  std::vector<CareerRecord> careers;
  // The careers by (upper last name, upper first name, kind), each list in creation
  // order, so the first career that passes is the one a scan of all would find.
  std::unordered_map<std::string, std::vector<std::size_t>> byName;
  const SeasonFieldingExtras none;
  const auto count = static_cast<std::int64_t>(seasons.size());
  for (std::int64_t r = 1; r <= count; ++r) {
    // The draw stands first in the condition, so it is made for every season even when no progress
    // callback is given. Swapping the two tests would change how many random numbers are used.
    if (RandomInt(p, 500) == 1 && progress) progress(ProgressText(r, count));
    const PlayerRecord& s = seasons[static_cast<std::size_t>(r - 1)];
    if (!SeasonCountsForCareer(s)) continue;
    const bool playoff = IsPlayoffSeason(s);
    std::string key = UpperName(s.LastName);
    // The separator keeps last name "AB" with first name "C" apart from "A" with "BC". The closing
    // letter keeps playoff and regular seasons in different careers.
    key += '\x01';
    key += UpperName(s.FirstName);
    key += playoff ? "\x01P" : "\x01R";
    std::vector<std::size_t>& candidates = byName[key];
    int age = s.Age;
    const std::string exact = ExactKey(s.LastName, s.FirstName);
    CareerRecord* taker = nullptr;
    for (std::size_t k : candidates) {
      CareerRecord& c = careers[k];
      // Only careers with a blank team abbreviation take seasons; those created below are given
      // blanks and so qualify.
      if (!TrimmedView(c.CareerTeamAbbreviation).empty()) continue;
      if (BirthYearPasses(c, s, age, exact)) {
        taker = &c;
        break;
      }
    }
    // When the extras list is shorter than the seasons, the season is still added, with default
    // extras.
    const SeasonFieldingExtras& x = r - 1 < static_cast<std::int64_t>(extras.size()) ? extras[static_cast<std::size_t>(r - 1)] : none;
    if (taker == nullptr) {
      // The list holds indexes rather than pointers, because adding a career can move the whole
      // vector. The index is taken before the career is added, when the size equals its coming
      // place.
      candidates.push_back(careers.size());
      CareerRecord& c = careers.emplace_back();
      // Year 0 marks an unknown birth year, which BirthYearPasses can fill from a later season.
      c.BirthYear = age < 10 ? std::int16_t{0} : BirthYearOf(s, age);
      c.CareerLayoutMarker = 99;
      c.CareerTeamAbbreviation = "   ";
      c.CareerPlayoffMarker = PlayoffSeasonMarker(s);
      c.CareerExtrasMarker = 222;
      c.CareerSeasonMarker = 77;
      c.CareerFirstName = s.FirstName;
      c.CareerLastName = s.LastName;
      c.CareerShortName = s.ShortName;
      c.CareerBats = s.Bats;
      c.CareerThrows = s.Throws;
      AddSeason(c, s, x, false);
      taker = &c;
    } else {
      // The year follows the season just joined: a career of 1950 that takes a 1980 season at age
      // 28 moves to 1952, and the next season is measured from there.
      taker->BirthYear = taker->BirthYear < 10 ? static_cast<std::int16_t>(s.StatYear - age) : BirthYearOf(s, age);
      AddSeason(*taker, s, x, true);
    }
    const int year = s.StatYear - kCareerFirstSeason;
    // A year outside the table still counts in the career totals but leaves no mark in the list of
    // seasons.
    if (year >= 0 && year < static_cast<int>(kCareerSeasons)) {
      const PitchingTotalsLine& pt = s.PitchingTotals[kReplay - 1];
      const long long usage = static_cast<long long>(pt.OutsPitched) +
                              s.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kReplay))].AtBats +
                              s.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(2, kReplay))].AtBats;
      taker->CareerSeasonIncluded[static_cast<std::size_t>(year)] = ClampToInt16(usage);
    }
  }
  return careers;
}

std::string BuildCareerEnc(Program& p, const CareerProgress& progress) {
  // The returned text is the only sign of the outcome: a refusal, or the closing message after the
  // careers are replaced.
  if (std::string busy = EncyclopediaBusyRefusal(p); !busy.empty()) return busy;
  std::string refusal;
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p, &refusal);
  if (!e) return refusal;
  const std::vector<PlayerRecord> seasons = e->ReadPlayers();
  const std::vector<SeasonFieldingExtras> extras = ReadSeasonFieldingExtras(*e, static_cast<std::int64_t>(seasons.size()));
  // All careers are built in memory before the change is opened, so the stored ones stay in place
  // during the long part of the work.
  const std::vector<CareerRecord> careers = BuildCareers(p, seasons, extras, progress);
  EncyclopediaChange change(*e);
  change.ReplaceCareers(careers);
  change.Commit(p);
  // Marked current only after the commit, so a commit that throws does not leave the flag set for
  // careers that were never written.
  SetCareerFileCurrent(p, true);
  SaveSetupFile(p);
  return "Career Encyclopedia Updated!";
}

bool RebuildCareerMenu(Program& p, const CareerProgress& progress) {
  Prompter& ask = p.Prompt();
  // These checks come before the question, so nobody is asked to confirm a rebuild that would be
  // refused. BuildCareerEnc repeats them because it can be called by itself.
  if (std::string busy = EncyclopediaBusyRefusal(p); !busy.empty()) {
    ask.Message(busy, "Rebuild Career Encyclopedia?");
    return false;
  }
  std::string refusal;
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p, &refusal);
  if (!e) {
    ask.Message(refusal, "Rebuild Career Encyclopedia?");
    return false;
  }
  if (ask.Message("Rebuild Career-" + e->Name() + "?", "Rebuild Career Encyclopedia?", PromptButtons::YesNo) !=
      PromptAnswer::Yes)
    return false;
  const std::string done = BuildCareerEnc(p, progress);
  p.rules->LeagueRules.DisplayCareerStats = 1;
  SaveLeagueRules(p);
  ask.Message(done, done);
  return true;
}

}  // namespace bb
