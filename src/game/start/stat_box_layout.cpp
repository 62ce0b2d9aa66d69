/*
 * Translates between the stored settings and the list entries of the stat box window, clamping in
 * both directions so that an out-of-range value still gives a valid entry. Column codes go into
 * the settings record as soon as they are chosen, while size, fonts and photos wait for
 * SaveStatBoxLayout, which also writes the file.
 */
#include "game/start/stat_box_layout.h"

#include <algorithm>

#include "game/game_preferences.h"
#include "game/screen/screen_settings.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

TextArray Columns(bool pitcher) { return pitcher ? setting::PitcherStatColumns : setting::BatterStatColumns; }
bool ValidColumn(int column) { return column >= 1 && column <= kStatBoxColumns; }
// `last` is the highest index allowed, not the number of entries.
int Clamp(int value, int last) { return std::clamp(value, 0, last); }

}  // namespace

std::vector<std::string> StatBoxCodeList(Program& p, bool pitcher) {
  std::vector<std::string> out{kStatBoxNoColumn};
  const auto& labels = pitcher ? p.settings->tables.PitcherStatLabels : p.settings->tables.BatterStatLabels;
  for (const std::string& label : labels)
    if (!Trim(label).empty()) out.push_back(Trim(label));
  return out;
}

std::string StatBoxColumnLabel(Program& p, bool pitcher, int column) {
  if (!ValidColumn(column)) return "";
  return Trim(p.settings->record.Get(Columns(pitcher), static_cast<std::size_t>(column))) + " ";
}

void ChooseStatBoxCode(Program& p, bool pitcher, int column, const std::string& code) {
  if (!ValidColumn(column)) return;
  // Changes the record in memory only; SaveSetupFile is not called here.
  p.settings->record.Set(Columns(pitcher), static_cast<std::size_t>(column), Trim(code).substr(0, 4));
}

// With fonts 5..20 the entries run 0..15: 12 points give entry 7, 3 points give 0 and 30 points
// give 15.
int StatBoxFontIndex(int points) { return Clamp(points - kStatBoxFirstFont, kStatBoxLastFont - kStatBoxFirstFont); }
int StatBoxFontPointsOf(int index) {
  return Clamp(index, kStatBoxLastFont - kStatBoxFirstFont) + kStatBoxFirstFont;
}

StatBoxLayoutChoices StoredStatBoxLayout(Program& p) {
  const SettingsRecord& r = p.settings->record;
  StatBoxLayoutChoices c;
  // 4 is the last index of the five names in kStatBoxSizes.
  c.sizeIndex = Clamp(r.Get(setting::StatBoxSize), 4);
  for (std::size_t d = 0; d < 2; ++d) {
    c.fontIndex[d] = StatBoxFontIndex(Get(r, setting::StatBoxFontPoints, d));
    c.insetPhoto[d] = Get(r, setting::StatBoxInsetPhoto, d) == 1;
  }
  return c;
}

void SaveStatBoxLayout(Program& p, const StatBoxLayoutChoices& c) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::StatBoxSize, static_cast<std::uint8_t>(Clamp(c.sizeIndex, 4)));
  for (std::size_t d = 0; d < 2; ++d) {
    Set(r, setting::StatBoxFontPoints, d, static_cast<std::uint8_t>(StatBoxFontPointsOf(c.fontIndex[d])));
    Set(r, setting::StatBoxInsetPhoto, d, c.insetPhoto[d] ? 1 : 0);
  }
  if (r.Get(setting::LayoutTipEdition) != p.session.EditionYear) {
    r.Set(setting::LayoutTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    // Written before the message appears, so the edition's tip already counts as shown while the
    // message is up.
    SaveSetupFile(p);
    p.Prompt().Message("This screen is accessible via the game setup screen.", "Did You Know?");
  }
  SaveSetupFile(p);
}

bool StatBoxLayoutMayClose(Program& p) {
  if (p.session.GameInProgress != "Y") return true;
  p.Prompt().Beep();
  return false;
}

}  // namespace bb
