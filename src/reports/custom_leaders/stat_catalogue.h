// The statistic category catalogue: one category number and one player of the
// league-wide player table turned into one number that ranks from high to low. A
// category is evaluated under the upper-case form of its name in the category names
// table, so two numbers carrying one name share one evaluator; the table from number
// to evaluator is built once, and a report resolves each of its cells once, so
// nothing compares names per player.
//
// Conventions of a value: 0 or less means no value (the player is not listed);
// categories where a low figure is better are stored as 1000 minus the figure; a
// figure with a mask is rounded by writing it with the mask and reading it back.
#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "store/league/league_replay_averages.h"

namespace bb {

struct Program;

// What a player's categories are computed from, worked out once per player and
// statistics set: his lines of that kind and the games his rates are measured against.
struct CatalogueFacts {
  const PlayerRecord* r = nullptr;
  const PlayerExtraRecord* x = nullptr;
  int record = 0;
  int statSet = 1;  // 1 real, 2 replay
  int kind = 1;     // the line kind read (the same numbers)
  std::string combo;  // the player's two-team text
  StatLine both, left, right;  // batting of kind statSet
  StatLine pitchBoth;          // pitching allowed of kind statSet
  double teamGames = 1;
  int leagueSide = 1;
  double Pa() const;
};

class StatCatalogue;

// A category's evaluation: the formula, its argument (a position, a line, a field)
// and the qualification applied after it.
enum class Qualify : std::uint8_t {
  None, Pa31, HomePa, RoadPa, Innings, StealPct, SecondPct,
};
struct CatalogueEntry {
  double (*formula)(StatCatalogue&, const CatalogueFacts&, int) = nullptr;
  int arg = 0;
  Qualify qualify = Qualify::None;
  bool replayOnly = false;  // 0 with real statistics
};

class StatCatalogue {
 public:
  // The number-to-evaluator table from the category names in memory.
  explicit StatCatalogue(Program& p);

  // Category n's evaluator, or null for a number whose name has no formula.
  const CatalogueEntry* Resolve(int category) const;
  CatalogueFacts Facts(int record, int statSet) const;
  // The value of a resolved category; 0 when it has none.
  double Evaluate(const CatalogueEntry* e, const CatalogueFacts& f);
  // FindTestVal: category `category` of record `record` in set `statSet`.
  double FindTestVal(int category, int record, int statSet);

  Program& program() { return p_; }
  // The league references of the indexes, computed once per catalogue.
  const LeagueReplayAverages& ReplayAverages();
  // The park's and the neutral runs per game, kept by park, year and league.
  std::pair<double, double> RunEnvironmentOf(int park, int year, int league);
  // Run environments computed (not taken from the kept ones).
  int RunEnvironmentsComputed() const { return runEnvComputed_; }

 private:
  Program& p_;
  std::vector<const CatalogueEntry*> byNumber_;
  bool replayAveragesKnown_ = false;
  LeagueReplayAverages replayAverages_;
  std::map<std::tuple<int, int, int>, std::pair<double, double>> runEnv_;
  int runEnvComputed_ = 0;
};

// The upper-case key of a category name: trailing blanks removed.
std::string CatalogueKey(const std::string& name);
// True for a key the catalogue has a formula for.
bool CatalogueHasKey(const std::string& key);

}  // namespace bb
