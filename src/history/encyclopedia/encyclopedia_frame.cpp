/*
 * Turns an encyclopedia's records into the text its window shows, and the user's clicks back into
 * filter, settings and league-rule changes. The year counts come first and the seasons list is
 * built from them alone; a clicked entry of that list returns as year text in the filter. That
 * filter is loaded from and stored into the settings record, which is then saved.
 */
#include "history/encyclopedia/encyclopedia_frame.h"

#include "history/encyclopedia/career_build.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "store/league/league_rules.h"
#include "store/settings/settings.h"
#include "records/team_record.h"
#include "store/encyclopedia/encyclopedia.h"

namespace bb {
namespace {

// A year before 1876 would wrap to a huge index in the cast, so callers check the range first:
// 1876 gives 0 and 2100 gives 224.
std::size_t YearIndex(int year) { return static_cast<std::size_t>(year - kEncFirstYear); }
bool InYears(int year) { return year >= kEncFirstYear && year <= kEncLastYear; }

}  // namespace

int EncyclopediaYearCounts::Players(int year) const { return InYears(year) ? EncYearPlayerCount[YearIndex(year)] : 0; }
int EncyclopediaYearCounts::Teams(int year) const { return InYears(year) ? EncYearTeamCount[YearIndex(year)] : 0; }

EncyclopediaYearCounts CountEncyclopediaYears(Program& p, const Encyclopedia& e) {
  EncyclopediaYearCounts c;
  for (const PlayerRecord& r : CachedPlayerSeasons(p, e)) {
    const int team = r.PlayerTeamNumber;
    // Team number 0 is what deleting single seasons leaves behind, so a deleted season drops out
    // of the counts while its record is still in the file. The year test also keeps the index
    // inside the array.
    if (team == 0 || team == 99 || team > 240 || !InYears(r.StatYear)) continue;
    ++c.EncYearPlayerCount[YearIndex(r.StatYear)];
  }
  for (const TeamRecord& t : e.ReadTeams()) {
    // The lower limit is 1880, not 1876, so a team season of 1878 is left out although a player
    // season of that year counts.
    if (t.TeamSeasonYear < 1880 || t.TeamSeasonYear > kEncLastYear || t.TeamInUse != 1) continue;
    ++c.EncYearTeamCount[YearIndex(t.TeamSeasonYear)];
  }
  return c;
}

SeasonsIncludedList BuildSeasonsIncludedList(const EncyclopediaYearCounts& counts, bool careers) {
  SeasonsIncludedList list;
  if (careers) {
    list.entries = {"------"};
    list.shownText = "------";
    list.enabled = false;
    return list;
  }
  for (int year = kEncFirstYear; year <= kEncLastYear; ++year) {
    const int players = counts.Players(year), teams = counts.Teams(year);
    if (players == 0 && teams == 0) continue;
    std::string entry = std::to_string(year);
    if (teams == 0) entry += " (Players-" + std::to_string(players) + ")";
    else if (players == 0) entry += " (Team-" + std::to_string(teams) + ")";
    else entry += " (Players-" + std::to_string(players) + ", Teams-" + std::to_string(teams) + ")";
    list.entries.push_back(entry);
  }
  if (list.entries.empty()) {
    list.entries = {"None"};
    list.shownText = "None";
    return list;
  }
  // Taken before the summary line is added, so it counts years only: three years give "Seasons:
  // All 3" and "Seasons:3".
  const std::string years = std::to_string(list.entries.size());
  list.entries.push_back("Seasons: All " + years);
  list.shownText = "Seasons:" + years;
  return list;
}

EncFilter LoadEncFilter(const Program& p) {
  const SettingsRecord& s = p.settings->record;
  EncFilter f;
  auto text = [](std::string_view v) { return std::string(TrimmedView(v)); };
  f.FirstText = text(s.Get(setting::EncFilterFirstName));
  f.LastText = text(s.Get(setting::EncFilterLastName));
  for (std::size_t k = 0; k < 6; ++k) f.AbbrevText[k] = text(s.Get(setting::EncFilterAbbreviations, k));
  f.FirstYearText = text(s.Get(setting::EncFilterFirstYear));
  f.LastYearText = text(s.Get(setting::EncFilterLastYear));
  // A stored choice outside its list falls back to the default, so a report choice of 7 becomes 0
  // and a statistics choice of -1 becomes 1.
  auto index = [](int v, int count, int fallback) { return v >= 0 && v < count ? v : fallback; };
  f.ReportList = index(s.Get(setting::EncReportChoice), 7, 0);
  f.Zlist = index(s.Get(setting::EncStatisticsChoice), 3, 1);
  f.SeasonCareerList = index(s.Get(setting::EncSeasonCareerChoice), 2, 0);
  return f;
}

void StoreEncFilter(Program& p, const EncFilter& f) {
  SettingsRecord& s = p.settings->record;
  s.Set(setting::EncFilterFirstName, f.FirstText);
  s.Set(setting::EncFilterLastName, f.LastText);
  for (std::size_t k = 0; k < 6; ++k) s.Set(setting::EncFilterAbbreviations, k, f.AbbrevText[k]);
  s.Set(setting::EncFilterFirstYear, f.FirstYearText);
  s.Set(setting::EncFilterLastYear, f.LastYearText);
  s.Set(setting::EncReportChoice, static_cast<std::int16_t>(f.ReportList));
  s.Set(setting::EncStatisticsChoice, static_cast<std::int16_t>(f.Zlist));
  s.Set(setting::EncSeasonCareerChoice, static_cast<std::int16_t>(f.SeasonCareerList));
  SaveSetupFile(p);
}

void ClearEncFilter(Program& p, EncFilter& f) {
  f.PositionList = 0;
  f.FirstText.clear();
  f.LastText.clear();
  f.FirstYearText.clear();
  f.LastYearText.clear();
  for (std::size_t k = 0; k < 4; ++k) f.AbbrevText[k].clear();
  for (std::string* m : {&f.ABText, &f.Htext, &f.DText, &f.TText, &f.HRText, &f.Rtext, &f.RBItext, &f.SBtext, &f.BBtext,
                         &f.KText, &f.Gtext, &f.IPText, &f.WINText, &f.LOSSText, &f.SAVEText, &f.CGtext, &f.AvgText,
                         &f.ERAText, &f.FldGText, &f.FldEText})
    m->clear();
  StoreEncFilter(p, f);
}

void ChooseEncyclopediaSlot(Program& p, int slot) {
  if (slot < 1 || slot > kEncyclopediaSlots) return;
  // The comparison has to come before the setting is written below; afterwards the slots would
  // match and the league rules would keep the old number. The rules are loaded before the field is
  // set, so that loading cannot undo it.
  if (slot != CurrentEncyclopediaSlot(p.settings->record)) {
    p.session.BusyFlag = 0;
    LoadLeagueRules(p);
    p.rules->LeagueRules.LeagueEncyclopediaNumber = static_cast<std::uint8_t>(slot);
    SaveLeagueRules(p);
  }
  DropEncyclopediaCaches(p);
  p.settings->record.Set(setting::CurrentEncyclopedia, static_cast<std::uint8_t>(slot));
  SaveSetupFile(p);
}

std::string RebuildCareerCaption(const Program& p) {
  return "Rebuild Career Encyclopedia For '" + CurrentEncyclopediaName(p) + "'";
}
std::string DeleteYearMenuCaption(const Program& p) {
  return "Select A Year To Delete From '" + CurrentEncyclopediaName(p) + "'";
}

bool SeasonsEntryChosen(const std::string& entry, EncFilter& f) {
  if (entry == "None" || entry == "------") return false;
  if (entry.rfind("Seasons", 0) == 0) {
    f.FirstYearText.clear();
    f.LastYearText.clear();
  } else {
    f.FirstYearText = entry;
    f.LastYearText = entry;
  }
  f.SeasonCareerList = 0;
  return true;
}

bool HeaderSort(TextGrid& grid, int row, int column, HeaderSortState& state) {
  if ((row != 0 && row != 1) || grid.Columns() <= 2 || column < 0 || column >= grid.Columns()) return false;
  // The direction alternates from sort to sort, whatever the column: after an ascending sort on
  // column 3, a click on column 5 sorts descending.
  const bool ascending = state.LastSortColumn < 0 ? true : !state.LastSortDirection;
  grid.SortGeneric(column, ascending);
  state.LastSortColumn = column;
  state.LastSortDirection = ascending;
  // Looked at after the sort, because sorting can bring another row to row 1; a row there that
  // holds no totals is shown again. The last row is shown only when it is not row 1 itself, or it
  // would undo the hiding.
  if (grid.Rows() >= 2) {
    const bool totals = grid.Cell(1, 0).empty() && grid.Cell(1, 1).empty() && grid.Cell(1, 2) == "TOT";
    grid.SetRowHidden(1, totals);
    if (grid.Rows() > 2) grid.SetRowHidden(grid.Rows() - 1, false);
  }
  return true;
}

bool RefreshCareerFile(Program& p, const EncFilter& f) {
  if (f.SeasonCareerList != 1 || CareerFileIsCurrent(p)) return false;
  BuildCareerEnc(p);
  return true;
}

}  // namespace bb
