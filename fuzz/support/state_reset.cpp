#include "support/state_reset.h"

#include <tuple>
#include <utility>
#include <vector>

#include "engine/session/game_state.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/roster_cancel_copy.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/record_book_record.h"
#include "records/team_record.h"
#include "records/team_sounds.h"

namespace bb::fuzz {
namespace {

// Puts every record of `now` back as `was` holds it, copying only those that differ.
template <class T>
void RestoreRecords(std::vector<T>& now, const std::vector<T>& was) {
  if (now.size() != was.size()) {
    now = was;
    return;
  }
  for (std::size_t i = 0; i < now.size(); ++i)
    if (!(now[i] == was[i])) now[i] = was[i];
}

// Copies `lite` (the pristine state with the tables `tables` name held empty) over
// `now` with those tables of `now` kept aside, then puts them back record by record
// from `was`, the pristine state itself.
template <class State, class... Tables>
void RestoreState(State& now, const State& was, const State& lite, Tables... tables) {
  auto aside = std::make_tuple(std::move(tables(now))...);
  now = lite;
  std::apply([&](auto&... kept) { ((tables(now) = std::move(kept)), ...); }, aside);
  (RestoreRecords(tables(now), tables(was)), ...);
}

template <class State, class... Tables>
State LiteCopy(const State& full, Tables... tables) {
  State lite = full;
  ((tables(lite) = {}), ...);
  return lite;
}

// Every field of an era record, by a binding that stops compiling when the record
// gains or loses one, so that no field is left out of the comparison.
auto EraFields(const EraRecord& r) {
  const auto& [name, games, hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, sacrificeHits,
               sacrificeFlies, stolenBases, doublePlays, errors, runsPerGame, earnedRunAverage, battingAverage,
               onBase, slugging, raw] = r;
  return std::tie(name, games, hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, sacrificeHits,
                  sacrificeFlies, stolenBases, doublePlays, errors, runsPerGame, earnedRunAverage, battingAverage,
                  onBase, slugging, raw);
}

// The era table (4,500 records of two buffers each) put back record by record: a
// load leaves most of it as the pristine state holds it, and comparing a record
// costs less than copying its buffers. A number that is not a number never equals
// itself, so such a record is copied every time, which is right all the same.
void RestoreEra(EraState& now, const EraState& was) {
  auto& [table, dataFolder] = now;
  const auto& [wasTable, wasDataFolder] = was;
  for (int year = kEraFirstYear; year <= kEraLastYear; ++year)
    for (int league = 1; league <= kEraLeagueCount; ++league) {
      EraRecord& r = table(league, year);
      const EraRecord& w = wasTable(league, year);
      if (EraFields(r) != EraFields(w)) r = w;
    }
  dataFolder = wasDataFolder;
}

// The large tables of records, of a state and of its pristine copy alike.
constexpr auto kTeamSounds = [](auto& w) -> auto& { return w.TeamSoundTable; };
constexpr auto kRecordBook = [](auto& r) -> auto& { return r.RecordBookTable.Records(); };
constexpr auto kLeagueBook = [](auto& r) -> auto& { return r.Ranked.leagueBook.table.Records(); };
constexpr auto kAllTimeBook = [](auto& r) -> auto& { return r.Ranked.allTimeBook.table.Records(); };
constexpr auto kTeams = [](auto& d) -> auto& { return d.TeamTable; };
constexpr auto kManagers = [](auto& d) -> auto& { return d.ManagerTable; };
constexpr auto kManagerPlans = [](auto& d) -> auto& { return d.ManagerPlanTable; };
constexpr auto kPlayoffTeams = [](auto& d) -> auto& { return d.PlayoffTeamTable; };

}  // namespace

struct StateReset::Lite {
  WorkingSet working;
  RulesState rules;
  DirectoryState directory;
};

StateReset::StateReset(const Program& q)
    : lite_(std::make_unique<Lite>(Lite{LiteCopy(*q.working, kTeamSounds),
                                        LiteCopy(*q.rules, kRecordBook, kLeagueBook, kAllTimeBook),
                                        LiteCopy(*q.directory, kTeams, kManagers, kManagerPlans, kPlayoffTeams)})) {}

StateReset::~StateReset() = default;

void StateReset::Put(Program& p, const Program& q) const {
  p.paths = q.paths;
  p.folders = q.folders;
  p.rng = q.rng;
  p.session = q.session;
  *p.settings = *q.settings;
  RestoreState(*p.rules, *q.rules, lite_->rules, kRecordBook, kLeagueBook, kAllTimeBook);
  RestoreEra(*p.era, *q.era);
  *p.calendar = *q.calendar;
  RestoreState(*p.directory, *q.directory, lite_->directory, kTeams, kManagers, kManagerPlans, kPlayoffTeams);
  *p.catalog = *q.catalog;
  RestoreState(*p.working, *q.working, lite_->working, kTeamSounds);
  *p.game = *q.game;
  *p.reports = *q.reports;
  *p.page = *q.page;
  *p.rosterCancel = *q.rosterCancel;
}

}  // namespace bb::fuzz
