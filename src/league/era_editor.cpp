/*
 * Turns the era editor's boxes into changes on the program's era table and back into display text,
 * without touching a widget. A state held by the caller picks the league and year; showing reads
 * that record and an accepted edit goes straight into it, so the table in memory holds the unsaved
 * work. Saving and reloading act on the whole table, which is why neither takes the state.
 */
#include "league/era_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "program/era_state.h"
#include "program/program.h"
#include "store/catalog/era_table.h"

namespace bb {
namespace {

// Box 12, the games count, is an integer field and can't be returned as a double reference, so
// callers must deal with it first; here it would fall through to ERA along with box 14.
double& Field(EraRecord& r, int box) {
  switch (box) {
    case 0: return r.EraHits;
    case 1: return r.EraDoubles;
    case 2: return r.EraTriples;
    case 3: return r.EraHomeRuns;
    case 4: return r.EraWalks;
    case 5: return r.EraStrikeouts;
    case 6: return r.EraHitByPitch;
    case 7: return r.EraSacrificeHits;
    case 8: return r.EraSacrificeFlies;
    case 9: return r.EraStolenBases;
    case 10: return r.EraErrors;
    case 11: return r.EraDoublePlays;
    case 13: return r.EraRunsPerGame;
    default: return r.EraEarnedRunAverage;
  }
}

// Scales up, rounds and scales back: 4.256 at 2 places becomes 425.6, then 426, then 4.26.
double RoundTo(double v, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(v * scale) / scale;
}

void Tell(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

EraRecord& Shown(Program& p, const EraEditorState& s) { return p.era->EraTable(s.League, s.Year); }

}  // namespace

const std::array<const char*, kEraEditorBoxes>& EraBoxLabels() {
  static const std::array<const char*, kEraEditorBoxes> labels = {
      "Hits", "2B", "3B", "HR", "W", "K", "HBP", "SH", "SF", "SB", "E", "GIDP", "Games", "Runs/G", "ERA"};
  return labels;
}

std::vector<std::string> EraYearList() {
  std::vector<std::string> out;
  for (int y = kEraFirstYear; y <= kEraLastYear; ++y) out.push_back(std::to_string(y));
  return out;
}

std::vector<std::string> EraLeagueNames(const Program& p, int year) {
  std::vector<std::string> out;
  for (int league = 1; league <= kEraLeagueCount; ++league) {
    // A league and year outside the table gets a blank name instead of being left out, so position
    // k in the list stands for league k + 1; the window relies on that when it turns a row into a
    // league.
    std::string name = EraRecordTable::Contains(league, year) ? p.era->EraTable(league, year).EraLeagueName : "";
    name.resize(kEraLeagueNameWidth, ' ');
    out.push_back(name);
  }
  return out;
}

EraEditorState OpenEraEditor(const Program& p) {
  EraEditorState s;
  // An edition year of 2024 opens on 2023. The clamp keeps the first lookup inside the table's
  // years.
  s.Year = std::clamp(p.session.EditionYear - 1, kEraFirstYear, kEraLastYear);
  return s;
}

EraView ShowEra(const Program& p, const EraEditorState& s) {
  EraView v;
  const EraRecord& r = p.era->EraTable(s.League, s.Year);
  v.Name = Trim(r.EraLeagueName);
  v.Caption = std::to_string(s.Year) + " - " + v.Name + " (" + std::to_string(s.League) + ")";
  // Field hands out a writable reference, which a const record can't supply, so the boxes are read
  // from a copy.
  EraRecord copy = r;
  for (int box = 0; box < kEraEditorBoxes; ++box) {
    if (box == 12) v.Values[12] = FormatNumber(r.EraSeasonGames, "##0");
    else v.Values[static_cast<std::size_t>(box)] = FormatNumber(Field(copy, box), box == 14 ? "##0.00" : "##0.0");
  }
  v.Summary = " Avg: " + FormatNumber(r.EraBattingAverage, "#.000") + "  OB: " + FormatNumber(r.EraOnBasePercentage, "#.000") +
              "  Slug: " + FormatNumber(r.EraSluggingPercentage, "#.000") +
              "  OPS: " + FormatNumber(r.EraOnBasePercentage + r.EraSluggingPercentage, "#.000") + " ";
  return v;
}

EraEdit EditEraValue(Program& p, const EraEditorState& s, int box, const std::string& text) {
  if (s.Displaying) return EraEdit::Ignored;
  if (box < 0 || box >= kEraEditorBoxes) return EraEdit::Refused;
  EraRecord& r = Shown(p, s);
  const double v = LeadingNumber(text);
  // Both limits are accepted: 0 and 400 pass, 400.5 does not.
  if (v < 0 || v > 400) {
    Tell(p, "Invalid Data!");
    // The emptied box reads 0, which is stored.
    if (box == 12) r.EraSeasonGames = 0;
    else Field(r, box) = 0;
    return EraEdit::Cleared;
  }
  // Doubles, triples and home runs are part of hits, so together they may not exceed them. With
  // 250 hits, 8 triples and 30 home runs, 212 doubles are stored (212 + 38 = 250) and 213 are
  // refused.
  if (box >= 1 && box <= 3) {
    double others = 0;
    for (int k = 1; k <= 3; ++k)
      if (k != box) others += Field(r, k);
    if (v + others > r.EraHits) {
      Tell(p, "Invalid Data!");
      return EraEdit::Refused;
    }
  }
  if (box == 12) r.EraSeasonGames = static_cast<std::int16_t>(std::lround(v));
  else Field(r, box) = RoundTo(v, box == 14 ? 2 : 1);
  return EraEdit::Stored;
}

void EditEraName(Program& p, const EraEditorState& s, const std::string& text) {
  std::string name = text.substr(0, std::min(text.size(), kEraLeagueNameWidth));
  name.resize(kEraLeagueNameWidth, ' ');
  Shown(p, s).EraLeagueName = name;
}

bool SaveEraEdits(Program& p) {
  if (p.Prompt().Message("All changes will be saved...are you sure?", "Save changes?", PromptButtons::YesNo,
                         PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  try {
    SaveEraTable(p);
  } catch (const std::exception&) {
    Tell(p, "The era data (" + p.ProgramFile(kEraFileName).string() + ") cannot be written! Your changes are kept.");
    return false;
  }
  return true;
}

bool CancelEraEdits(Program& p, bool edited) {
  if (!edited) return true;
  if (p.Prompt().Message("Save changes?", "Save changes?", PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes)
    return false;
  LoadEraTable(p);
  return true;
}

}  // namespace bb
