// The rating pass both season builders end with. A season built from a vendor's
// files carries fielding innings, so the range rating measures each fielder's
// chances per inning against the league's own chances per inning at his position:
// the pass sums innings and chances over the whole league table, keeps the ratio
// as the baseline, rates range per inning, and then runs the builder's other
// generators in its own order (one rating can feed another, so the order is part of
// each builder's result).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bb {

struct Program;
struct RatingInputs;

enum class SeasonBuilder {
  VendorSeasonImport,    // the first vendor's six season files
  FeedSeasonConversion,  // the second vendor's player feed
};

// One generator of the whole league table, by name.
struct LeagueGeneratorStep {
  std::string_view name;
  void (*generate)(Program&);
};

// The generators each builder runs after the range rating, in order.
extern const std::array<LeagueGeneratorStep, 14> kVendorImportGenerators;
extern const std::array<LeagueGeneratorStep, 15> kFeedConversionGenerators;

// The league's playing time and chances by position 1..9 (element 0 unused).
struct FieldingBaselineTotals {
  std::array<std::int32_t, 10> innings{};
  std::array<std::int32_t, 10> chances{};
};

// Sums the real innings and the real putouts and assists at each position over
// LeaguePlayerTable records 1..LeaguePlayerCount.
FieldingBaselineTotals SumFieldingBaseline(const Program& p);

// The pass over LeaguePlayerTable: the baseline of `inputs` set from the sums (a
// position without innings keeps what it held), range rated per inning, the per-game
// rule restored, then the builder's generators. Returns the sums.
FieldingBaselineTotals RunFieldingBaselinePass(Program& p, RatingInputs& inputs, SeasonBuilder builder);
// The same with the program's baseline (SeasonBuilderRatingInputs).
FieldingBaselineTotals RunFieldingBaselinePass(Program& p, SeasonBuilder builder);

}  // namespace bb
