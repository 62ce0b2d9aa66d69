// The outcome-analysis box: what the result picker expects of the batter against
// the pitcher, as chances or as averages, and the chances of driving in runs.
#include <string>

#include "engine/picker/result_picker.h"
#include "engine/session/game_state.h"
#include "game/game_preferences.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::Pref;

constexpr const char* kChanceLabels[] = {"Hit", "2B", "3B", "HR", "BB", "K"};
constexpr const char* kAverageLabels[] = {"Avg", "OB", "Slug", "OPS"};
constexpr const char* kRunLabels[] = {"1 Run", "2 Runs", "3 Runs", "4 Runs", "Runs"};

// The picker's chances for the matchup now at the plate. Asking is a look, not a
// play: whatever the picker draws on the way is given back to the game's generator.
void AskPickerForChances(Program& p) {
  // GameState and the generator stay shared with live play, so the look is bracketed: ChancesOnly
  // is "Y" only around FindPlayResult, and the generator and the bases are copied first and put
  // back last. The matchup overrides are zeroed and stay zero afterwards. With InternetClientFlag
  // "Y" the picker is not run, and the rates already held are the ones shown.
  GameState& g = *p.game;
  const RandomSource kept = p.rng;
  const Bases bases = g.BasesOccupied;
  g.ChancesOnly = "Y";
  g.play.MatchupOverrideBatter = g.play.MatchupOverridePitcher = 0;
  g.play.MatchupOverrideBattingSide = g.play.MatchupOverrideFieldingSide = 0;
  if (p.session.InternetClientFlag != "Y") FindPlayResult(p);
  g.ChancesOnly = "N";
  p.rng = kept;
  g.BasesOccupied = bases;
}

void SetRows(DisplayItem& grid, std::size_t rows) {
  grid.cells.resize(rows);
  for (auto& row : grid.cells) row.resize(2);
}

}  // namespace

void DisplayOutcomeAnalysis(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  if (screen::Zoomed(p)) return;
  DisplayItem& grid = m.Item("ChanceGrid", 0, ItemKind::TextTable);
  const LeagueRulesRecord& rules = screen::Rules(p);
  const int fs = screen::SideOf(g.FieldingSide);
  // The side is tested before it is used as an index: side 0 means nobody is in the field yet, and
  // the && stops there.
  const bool allowed = fs != 0 && g.PlayerAtPosition[fs][1] != 0 && !screen::HideRealStats(p) &&
                       rules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] != 1 && rules.PlayAnalysisOutcomeBox != 0;
  if (!allowed || rules.PlayAnalysisOutcomeBox != 1) {
    grid.visible = false;
    return;
  }
  const int view = Pref(p, setting::MatchupAnalysisDisplay) == 1 ? 1 : 0;
  // The setting names the last inning without run rows: at 6 they appear from the 7th. The grid
  // then has 11 rows in the chance view or 9 in the average view.
  const bool runRows = g.Inning >= Pref(p, setting::RunEstimateStartInning) + 1;
  const std::size_t base = view == 0 ? 6 : 4;
  const std::size_t rows = base + (runRows ? 5 : 0);
  SetRows(grid, rows);
  if (screen::FullScreenDisplay(p)) {
    // Both tests move the same grid, so when both stat boxes are at location 3 the pitcher's box
    // decides, being tested last.
    if (Pref(p, setting::BatterStatBoxLocation) == 3) {
      grid.rect.top = m.Item("Picture1", screen::SideOf(g.BattingSide), ItemKind::Shape).rect.top - grid.rect.height - 20;
    }
    if (Pref(p, setting::PitcherStatBoxLocation) == 3) {
      grid.rect.top = m.Item("Picture1", fs, ItemKind::Shape).rect.top - grid.rect.height - 20;
    }
  }
  if (p.session.GameUnderway == "Y") grid.visible = true;
  AskPickerForChances(p);
  grid.foreColor = 0xFFFFFF;
  grid.backColor = 0;
  grid.backOpaque = true;
  const double share0 = view == 0 ? 0.45 : 0.49, share1 = view == 0 ? 0.54 : 0.5;
  grid.columnWidths = {screen::Twips(share0 * grid.rect.width), screen::Twips(share1 * grid.rect.width)};
  const OutcomeRates& r = g.picker.Rates;
  if (view == 0) {
    // Rates are per thousand, so dividing by 10 gives a percentage: 253 shows as 25.3%.
    const double values[] = {r.HitRate, r.DoubleRate, r.TripleRate, r.HomeRunRate, r.WalkRate, r.StrikeoutRate};
    for (std::size_t i = 0; i < 6; ++i) {
      grid.cells[i] = {kChanceLabels[i], FormatNumber(values[i] / 10, "###.0") + "% "};
    }
  } else {
    // Walks and hit batters are no at-bats. With 80 and 10 of them, 910 at-bats remain, and a hit
    // rate of 250 gives an average of .275. The floor of 1 below keeps the divisor positive if the
    // two reach 1000.
    double ab = 1000 - r.WalkRate - r.HitByPitchRate;
    if (ab < 1) ab = 1;
    const double avg = r.HitRate / ab;
    const double ob = (r.HitRate + r.WalkRate + r.HitByPitchRate) / ab;
    // HitRate already counts every hit once, so only the extra bases are added. Hits 250, doubles
    // 50, triples 5 and homers 30 make 400 bases, which over 910 at-bats is .440.
    const double slug = (r.HitRate + r.DoubleRate + 2 * r.TripleRate + 3 * r.HomeRunRate) / ab;
    const std::string values[] = {FormatNumber(avg, "#.000") + " ", FormatNumber(ob, "#.000") + " ",
                                  FormatNumber(slug, "#.000") + " ", FormatNumber(slug + ob, "##.000") + " "};
    for (std::size_t i = 0; i < 4; ++i) grid.cells[i] = {kAverageLabels[i], values[i]};
  }
  if (runRows) {
    const int runners = static_cast<int>(g.BasesOccupied.Count());
    for (int k = 1; k <= 4; ++k) {
      // A play can score the runners and the batter at most. With one runner on, rows 1 and 2 get
      // a chance and rows 3 and 4 get dashes.
      std::string value = runners + 1 < k ? std::string(22, '-')
                                          : FormatNumber(g.pitchModel.RbiChance[static_cast<std::size_t>(k)], "##.0") + "% ";
      grid.cells[base + static_cast<std::size_t>(k) - 1] = {kRunLabels[k - 1], value};
    }
    grid.cells[rows - 1] = {kRunLabels[4], FormatNumber(g.pitchModel.TotalRbiChance, "###.0") + "% "};
  }
  grid.align = TextAlign::Left;
}

}  // namespace bb
