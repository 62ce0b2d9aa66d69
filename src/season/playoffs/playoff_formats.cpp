/*
 * Keeps the table of home-and-road formats and moves the playoff settings between the stored state
 * and the format window. Formats and the roster limit live in the league rules and hold for all
 * brackets, while days off belong to the shown bracket. The choosing functions change memory only.
 * ConfirmPlayoffFormats then saves the rules, and AfterPlayoffFormats saves the bracket state.
 */
#include "season/playoffs/playoff_formats.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/posting/playoff_series.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "season/playoffs/playoff_bracket.h"
#include "store/league/league_rules.h"
#include "store/league/playoffs.h"
#include "records/playoff_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

// In the same order as the table in HomeRoadFormatsOf, which is searched by matching index.
constexpr int kLengths[] = {3, 5, 7, 9};
constexpr int kMostDaysOff = 5;
// The roster rule is stored as a code: 0 is no limit, 1 is 15 players and 31 is 45.
constexpr int kRosterLimitBase = 14;
constexpr int kLargestRosterLimit = 45;

// The rules keep the format of series of n games in element n - 1 of the rules
// window's nine option bytes (the upgrade of that group sets the five-game one to 1).
std::uint8_t& FormatByte(Program& p, int length) { return p.rules->LeagueRules.RulesWindowFlags[U(length - 1)]; }

// Looks at all brackets, not just the shown one, because they share the formats in the rules.
bool AnyBracketStarted(const Program& p) {
  for (int b = 1; b <= kPlayoffBracketCount; ++b)
    if (PlayoffsStarted(p.calendar->PlayoffTable[U(b)])) return true;
  return false;
}

// Null when the bracket number is out of range; the callers then leave the days off untouched.
PlayoffStateRecord* ShownBracket(Program& p) {
  const int b = p.calendar->PlayoffNumber;
  return b >= 1 && b <= kPlayoffBracketCount ? &p.calendar->PlayoffTable[U(b)] : nullptr;
}

}  // namespace

const std::vector<HomeRoadFormat>& HomeRoadFormatsOf(int length) {
  static const std::vector<HomeRoadFormat> kNone;
  // Each entry has a name, the games at one of the two parks, and the games before which the park
  // changes: 2-3-2 moves before games 3 and 6. The rules store an entry's position, so reordering
  // a row would change what saved leagues mean; new formats belong at the end.
  static const std::array<std::vector<HomeRoadFormat>, 4> kFormats = {{
      {{"1-1-1", {2}, {2, 3}}, {"1-2", {2, 3}, {2}}, {"3-0", {}, {}}},
      {{"2-3", {1, 2}, {3}}, {"2-2-1", {3, 4}, {3, 5}}, {"1-2-2", {2, 3}, {2, 4}}},
      {{"2-3-2", {3, 4, 5}, {3, 6}}, {"2-2-1-1-1", {3, 4, 6}, {3, 5, 6, 7}}},
      {{"2-2-2-2-1", {3, 4, 7, 8}, {3, 5, 7, 9}}, {"3-4-2", {4, 5, 6, 7}, {4, 8}}},
  }};
  for (std::size_t i = 0; i < 4; ++i)
    if (kLengths[i] == length) return kFormats[i];
  return kNone;
}

// Four wins needed means a length of 7. One win gives length 1, which has no formats, so the
// result is null.
const HomeRoadFormat* HomeRoadFormatAt(int winsNeeded, int position) {
  const auto& formats = HomeRoadFormatsOf(2 * winsNeeded - 1);
  return position >= 0 && U(position) < formats.size() ? &formats[U(position)] : nullptr;
}

// A missing format counts as no change of park, so no travel days are added for a single game.
bool ParkChangesBeforeGame(int winsNeeded, int position, int game) {
  const HomeRoadFormat* f = HomeRoadFormatAt(winsNeeded, position);
  return f && std::find(f->parkChangeGames.begin(), f->parkChangeGames.end(), game) != f->parkChangeGames.end();
}

// The upper limit of 255 is what fits in the rules' byte. Whether the length has a format at that
// position is not checked here.
void SetSeriesHomeRoadFormat(Program& p, int length, int position) {
  if (length < 2 || length > 9 || position < 0 || position > 255) return;
  FormatByte(p, length) = static_cast<std::uint8_t>(position);
}

PlayoffFormatView ActivatePlayoffFormats(Program& p) {
  LoadLeagueRules(p);
  PlayoffFormatView v;
  v.daysOffItems.push_back("None");
  for (int n = 1; n <= kMostDaysOff; ++n) v.daysOffItems.push_back(std::to_string(n) + " Days");
  v.rosterItems.push_back("No Limit");
  for (int n = kRosterLimitBase + 1; n <= kLargestRosterLimit; ++n) v.rosterItems.push_back(std::to_string(n) + " players");
  for (int length : kLengths) {
    v.lengths.push_back(length);
    std::vector<std::string> names;
    for (const HomeRoadFormat& f : HomeRoadFormatsOf(length)) names.push_back(f.name);
    const int position = SeriesHomeRoadFormat(p, length);
    // A stored position with no matching format becomes -1, so the list shows nothing instead of a
    // wrong name.
    v.formatPositions.push_back(U(position) < names.size() ? position : -1);
    v.formatItems.push_back(std::move(names));
  }
  if (const PlayoffStateRecord* r = ShownBracket(p)) {
    v.daysOffBetweenRounds = r->DaysOffBetweenRounds <= kMostDaysOff ? r->DaysOffBetweenRounds : -1;
    v.travelDaysOff = r->TravelDaysOff <= kMostDaysOff ? r->TravelDaysOff : -1;
  }
  const int code = p.rules->LeagueRules.PlayoffRosterLimitRule;
  // Codes above 31 are shown as "No Limit", unlike days off above 5, which show no entry.
  v.rosterLimitCode = code > kLargestRosterLimit - kRosterLimitBase ? 0 : code;
  v.formatsEnabled = !AnyBracketStarted(p);
  return v;
}

void ChooseDaysOffBetweenRounds(Program& p, int position) {
  if (PlayoffStateRecord* r = ShownBracket(p); r && position >= 0 && position <= kMostDaysOff)
    r->DaysOffBetweenRounds = static_cast<std::uint8_t>(position);
}

void ChooseTravelDaysOff(Program& p, int position) {
  if (PlayoffStateRecord* r = ShownBracket(p); r && position >= 0 && position <= kMostDaysOff)
    r->TravelDaysOff = static_cast<std::uint8_t>(position);
}

void ChoosePlayoffRosterLimit(Program& p, int position) {
  if (position >= 0 && position <= kLargestRosterLimit - kRosterLimitBase)
    p.rules->LeagueRules.PlayoffRosterLimitRule = static_cast<std::uint8_t>(position);
}

void ConfirmPlayoffFormats(Program& p) { SaveLeagueRules(p); }

// Saves first so that the new days off are kept if the brackets are then read again. That reading
// is skipped once any bracket has started.
void AfterPlayoffFormats(Program& p) {
  SavePlayoffs(p);
  if (!AnyBracketStarted(p)) LoadPlayoffs(p);
}

}  // namespace bb
