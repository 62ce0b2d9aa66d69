#include "roster/editors/stat_creation.h"

#include <charconv>

#include "platform/grid/number_text.h"
#include "platform/numbers.h"
#include "platform/numbers/leading_number.h"
#include "program/era_state.h"
#include "roster/editors/stat_editor.h"
#include "store/catalog/era_table.h"

namespace bb {
namespace {

enum Row { kAB = 0, kH, k2B, k3B, kHR, kRBI, kBB, kK, kHBP, kSH, kSF };
enum Extra { kGames = 0, kRuns, kSteals, kCaught, kGidp };

std::string PlainNumber(double v) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

double Read(const std::string& box) { return LeadingNumber(box); }

double StarterFactor(int entry) {
  static constexpr double kFactors[] = {0.2, 0.3, 0.45, 0.65, 0.85, 1.0};
  return entry >= 0 && entry < 6 ? kFactors[entry] : 0.2;
}

}  // namespace

std::optional<std::string> CreateBattingStats(StatEditor& ed, const BattingCreation& in, const EraRecord* season) {
  const double games = LeadingNumber(in.games);
  if (games < 1) return kMissingGamesMessage;
  const double a = LeadingNumber(in.average);
  if (a < 0 || a > 0.45) return kInvalidAverageMessage;
  if (season == nullptr || season->EraHits == 0) return kNoLeagueAveragesMessage;
  const EraRecord& lg = *season;
  const double pw = in.power, sp = in.speed, wk = in.walks, so = in.strikeouts;
  const auto total = [&](int row) { return Read(ed.boxes.bat[row][kTotalColumn]); };
  const auto set = [&](int row, double v) { ed.SetTotal(StatEditor::kBatting, row, PlainNumber(v)); };

  const double t = StarterFactor(in.starter);
  ed.boxes.batMisc[kGames] = PlainNumber(games);
  const double pa = t * 4.3 * games;
  set(kAB, pa);
  set(kBB, static_cast<double>(IntFloor(lg.EraWalks / (1000 + lg.EraWalks) * (1 + 0.25 * wk) * pa + 0.5)));
  set(kAB, static_cast<double>(IntFloor(pa - total(kBB))));
  const double ab = total(kAB);
  set(kH, static_cast<double>(IntFloor(a * ab + 0.5)));
  const double h = total(kH);
  set(k2B, static_cast<double>(IntFloor(lg.EraDoubles / lg.EraHits * (1 + 0.1 * pw) * (1 + 0.05 * sp) * h + 0.5)));
  double r3 = lg.EraTriples / lg.EraHits * (1 + 0.35 * sp);
  if (r3 < 0) r3 = 0;
  set(k3B, static_cast<double>(IntFloor(r3 * h + 0.5)));
  double rHr = lg.EraHomeRuns / lg.EraHits * (1 + 0.35 * pw);
  if (rHr < 0 || in.power == -3) rHr = 0;
  set(kHR, static_cast<double>(IntFloor(rHr * h + 0.5)));
  set(kK, static_cast<double>(IntFloor(lg.EraStrikeouts / (1000 - lg.EraHits) * (1 + 0.2 * so) * (ab - h) + 0.5)));
  set(kHBP, static_cast<double>(IntFloor(ab * lg.EraHitByPitch / 1000 + 0.5)));
  set(kSH, static_cast<double>(IntFloor(ab * (1 + 0.3 * pw) * lg.EraSacrificeHits / 1000 + 0.5)));
  set(kSF, static_cast<double>(IntFloor(ab * (1 + 0.3 * sp) * lg.EraSacrificeFlies / 1000 + 0.5)));
  const double d2 = total(k2B), d3 = total(k3B), hr = total(kHR), bb = total(kBB), hbp = total(kHBP);
  set(kRBI, static_cast<double>(IntFloor(0.25 * h + 0.25 * d2 + 0.5 * d3 + 1.3 * hr)));

  double rate = EraRatio(lg.EraStolenBases,
                         lg.EraHits - lg.EraHomeRuns - lg.EraTriples - lg.EraDoubles + lg.EraWalks, 0.0);
  if (sp > 0) rate = rate * (1 + 0.8 * sp);
  else if (sp < 0) rate = rate * (1 + 0.4 * sp);
  if (rate < 0) rate = 0;
  const long long sb = IntFloor(rate * (h - d2 - d3 - hr + bb + hbp) + 0.5);
  ed.boxes.batMisc[kSteals] = BareText(sb);
  const long long cs = IntFloor(0.5 + static_cast<double>(sb) * (0.5 - 0.08 * sp));
  ed.boxes.batMisc[kCaught] = BareText(cs);
  ed.boxes.batMisc[kRuns] = BareText(IntFloor(0.5 + 0.26 * (h + bb + hbp - hr - d3 - d2) + hr + 0.8 * d3 + 0.6 * d2 +
                                              0.35 * static_cast<double>(sb - cs)));
  ed.boxes.batMisc[kGidp] = BareText(IntFloor(ab * (1 - 0.2 * sp) * lg.EraDoublePlays / 1000 + 0.5));

  for (int row = 0; row < kStatRows; ++row) {
    auto& boxes = ed.boxes.bat[row];
    if (Read(boxes[kTotalColumn]) != Read(boxes[kVsLeftColumn]) + Read(boxes[kVsRightColumn]))
      ed.SetVsRight(StatEditor::kBatting, row, PlainNumber(Read(boxes[kTotalColumn]) - Read(boxes[kVsLeftColumn])));
  }
  return std::nullopt;
}

}  // namespace bb
