// The all-time career leaders of an encyclopedia: every career of the career file
// ranked into fifteen batting lists (categories 1..15) and fifteen pitching lists
// (21..35), with the league players' replay seasons that the careers do not count yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "program/report_state.h"

namespace bb {

struct CareerRecord;
struct PlayerRecord;

// The most ranks a category keeps.
inline constexpr int kMostAllTimeLeaders = 40;

// The figures of one career that the lists rank.
struct CareerFigures {
  std::string name;  // first name, a blank and last name, at most 30 characters
  char bats = ' ';
  char throws = ' ';
  int born = 0;
  // Batting.
  std::int64_t atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, stolenBases = 0, walks = 0,
               hitByPitch = 0, sacrificeFlies = 0, sacrificeHits = 0, strikeouts = 0;
  // Pitching.
  std::int64_t gamesPitched = 0, outsPitched = 0, earnedRuns = 0, wins = 0, losses = 0, saves = 0, completeGames = 0,
               shutouts = 0, strikeoutsPitched = 0, atBatsAgainst = 0, hitsAllowed = 0, homeRunsAllowed = 0,
               walksAllowed = 0, hitBatters = 0;
};

CareerFigures CareerFiguresOf(const CareerRecord& c);

// Adds a league player's replay season to his career's figures (outs pitched and
// earned runs stay the career's: a season not yet counted has no innings picture).
void AddReplaySeason(CareerFigures& f, const PlayerRecord& r);

// The qualifying minimums of the rate categories, by the size of the career file.
struct AllTimeMinimums {
  int atBats = 0;
  int innings = 0;
};
AllTimeMinimums AllTimeMinimumsFor(std::int64_t careerRecordCount);

// Ranks the careers, in file order, into categories 1..15 and 21..35 (only 1..10 and
// 21..25 when fewer than 10 ranks are kept); ranks 1..perCategory (5..40) from index
// 0. Two careers of one person (same name and hands, born within 3 years) share one
// rank, which takes the later career's figure. Among equal figures the career met
// later takes the last rank.
std::array<std::vector<AllTimeLeader>, kAllTimeLeaderCategories + 1> RankAllTimeLeaders(
    const std::vector<CareerFigures>& careers, std::int64_t careerRecordCount, int perCategory);

}  // namespace bb
