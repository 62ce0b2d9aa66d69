/*
 * Parses the season's games into Record values first, then walks the teams in use and writes each
 * team's games into its daily lineup calendar. The link between the two passes is the team code:
 * the file's codes are resolved against repaired abbreviations, and the second pass finds a team's
 * games by comparing those codes with the abbreviation it has just stored. Lineup names are
 * matched to roster names exactly, so both are corrected beforehand. Everything is queued in one
 * journal, committed only after the last team is through.
 */
#include "history/tools/schedules/lineup_site_import.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "history/tools/league_passes.h"
#include "engine/driver/driver_tools.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/team/stat_corrections.h"

namespace bb {

namespace {

constexpr const char* kTool = "Seamheads Dailys";
// A record has 8 leading items, of which 1 to 4 are used here, then 27 for each side, nine slots
// of three: 8 + 2 * 27 = 62.
constexpr std::size_t kItems = 62;
constexpr std::size_t kMostRecords = 2500;

struct Side {
  std::string code;
  int team = 0;
  std::array<std::string, 10> names;  // [1..9]
  std::array<int, 10> positions{};
};
// One game, its sides in the order of items 3 and 4. A skipped game stays in the list, and so
// counts in the result, but fills no calendar.
struct Record {
  int month = 0, day = 0;
  bool skipped = false;
  Side sides[2];
};

// Some codes depend on the half of the table a team stands in: BOS becomes BSN for team 12 but
// stays BOS for team 45. The Chicago test comes last and overrides whatever the record held,
// giving CHN up to 40 and CHA above.
std::string RepairedAbbreviation(const TeamRecord& t, int team) {
  std::string code = UpperTrimmed(t.TeamAbbreviation);
  const bool first = team <= 40;
  if (code == "STB") code = "SLB";
  if (code == "PHP") code = "PHI";
  if (code == "BSB") code = "BSN";
  if (code == "SLN") code = "STL";
  if (code == "BOS" && first) code = "BSN";
  if (code == "BON" && first) code = "BSN";
  if (code == "PHN" && first) code = "PHI";
  if (t.TeamCity.compare(0, 7, "Chicago") == 0) code = first ? "CHN" : "CHA";
  return code;
}

// Applied only to a code that no team carries as it stands. The results have to agree with the
// repaired abbreviations: SLN becomes STL in both places.
std::string MappedCode(const std::string& code) {
  static const std::map<std::string, std::string> kCodes{{"NYA", "NYY"}, {"WS1", "WAS"}, {"CHW", "CHA"}, {"CHC", "CHN"},
                                                         {"SLA", "SLB"}, {"NY1", "NYG"}, {"SLN", "STL"}};
  auto it = kCodes.find(code);
  return it == kCodes.end() ? code : it->second;
}

// The tool stops at the missing-player question: nothing is committed.
struct Stopped {};

}  // namespace

std::string LineupSiteFileName(int year) {
  return year <= 1900 ? "Lineups Pre 1901.csv" : "Lineups 1901 thru 1940.csv";
}

LineupSiteResult ImportLineupSiteDailys(Program& p, const std::filesystem::path& folder) {
  LineupSiteResult result;
  LoadTeamDirectory(p);
  const int year = ToolSeasonYear(p);
  if (year >= 1941) {
    ToolMessage(p, "Only available for pre-1941!");
    return result;
  }
  const std::string question = "Update DAILYS For " + BareText(year) + "?";
  if (!ToolAsks(p, question, PromptIcon::Critical, question)) return result;
  LoadLeagueRules(p);
  LoadTeamDirectory(p);
  const std::string name = LineupSiteFileName(year);
  std::optional<CsvItemReader> in = CsvItemReader::OpenFile(SeasonInput(folder, name));
  if (!in) {
    ToolStops(p, kTool, "The lineup file " + name + " is not in " + folder.string() + ". Nothing was changed.");
    return result;
  }
  ToolHourglass hourglass(p);
  const ScheduleToolCases cases = LoadScheduleToolCases(p);
  const bool dropsFederal = IsFederalLeagueYear(cases, year) && !FederalLeagueFolder(p);
  DirectoryState& d = *p.directory;
  // The abbreviations after the repairs, which the codes are matched against.
  std::map<int, std::string> code;
  for (int team : TeamsInUse(p))
    code[team] = team <= 80 ? RepairedAbbreviation(d.TeamTable[static_cast<std::size_t>(team)], team)
                            : UpperTrimmed(d.TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation);
  // The map runs in ascending team number and a later hit replaces an earlier one, so the highest
  // number wins; 0 means no team.
  auto lastWith = [&](const std::string& c, bool leagueOnly) {
    int found = 0;
    for (const auto& [team, abbreviation] : code)
      if ((!leagueOnly || team <= 80) && abbreviation == c) found = team;
    return found;
  };
  // The pairs are applied in turn to the running result, so a name changed by one pair can be
  // changed again by a later one.
  auto corrected = [&](std::string n) {
    for (const auto& [from, to] : cases.seamheadsNames)
      if (n == from) n = to;
    return n;
  };

  in->Skip(kItems);
  std::vector<Record> records;
  CsvRecord r;
  while (in->ReadRecord(kItems, r, CsvItemReader::ItemRead::Unconditional)) {
    // Other seasons are passed over before the limit is tested, so the 2500 counts this season's
    // games alone.
    if (CutToInt(r.Number(1)) != year) continue;
    if (records.size() == kMostRecords) {
      ToolStops(p, kTool, name + " holds more than 2500 games of the season. Nothing was changed.");
      return result;
    }
    Record rec;
    // The date is packed digits: "19120415" gives month 4 and day 15. A text too short for either
    // part leaves that part 0.
    const std::string date(r.Text(2));
    rec.month = date.size() >= 6 ? CutToInt(LeadingNumber(date.substr(4, 2))) : 0;
    rec.day = date.size() >= 8 ? CutToInt(LeadingNumber(date.substr(6, 2))) : 0;
    for (int s = 0; s < 2; ++s) {
      Side& side = rec.sides[s];
      side.code = UpperTrimmed(r.Text(static_cast<std::size_t>(3 + s)));
      // The second search prefers a team up to 80: with the code at teams 12 and 85, the first
      // search gives 85 and the second 12, while a code at 85 alone keeps 85.
      side.team = lastWith(side.code, false);
      if (side.team == 0) side.code = MappedCode(side.code);
      if (const int league = lastWith(side.code, true)) side.team = league;
      if (dropsFederal && IsFederalLeagueCode(cases, side.code)) rec.skipped = true;
      if (!rec.skipped && side.team == 0) {
        ToolStops(p, kTool,
                  "Invalid Team Import: ImportCt:" + SignedText(static_cast<long long>(records.size() + 1)) +
                      SignedText(year) + " " + side.code);
        return result;
      }
      // Side 0 starts at item 9 and side 1 at 36. In each group of three the name is second and
      // the position third, so the last position of side 1 is item 36 + 24 + 2 = 62.
      const std::size_t first = 9 + static_cast<std::size_t>(s) * 27;
      for (std::size_t slot = 1; slot <= 9; ++slot) {
        side.names[slot] = corrected(Utf8ToCp1252(r.Text(first + (slot - 1) * 3 + 1)));
        side.positions[slot] = CutToInt(r.Number(first + (slot - 1) * 3 + 2));
      }
    }
    records.push_back(std::move(rec));
  }
  // The loop ends the same way at a clean end and inside a record, so the difference has to be
  // asked for here, before anything is queued.
  if (in->CutShort()) {
    ToolStops(p, kTool, name + " ends inside a game's record of 62 items. Nothing was changed.");
    return result;
  }
  result.records = static_cast<int>(records.size());

  Journal j(p.folders.ActiveLeagueFolder);
  p.rules->LeagueRules.UseDailyLineups = 1;
  QueueLeagueRules(p, j);
  WorkingSet& w = *p.working;
  try {
    QueueEveryTeamInUse(p, j, [&](int team) {
      TeamRecord& t = d.TeamTable[static_cast<std::size_t>(team)];
      for (int k = 1; k <= kRosterPlaces; ++k) NormalizeImportFirstNames(p, 1, k);
      // Teams above 80 keep their abbreviation and their old calendar entries; the new lineups are
      // laid over them.
      if (team <= 80) {
        t.TeamAbbreviation = code[team];
        ClearLineupMonths(p, team, 1, 12);
      }
      const std::string abbreviation = UpperTrimmed(t.TeamAbbreviation);
      std::set<std::pair<int, int>> played;
      for (const Record& rec : records) {
        if (rec.skipped) continue;
        int s = -1;
        if (rec.sides[0].code == abbreviation) s = 0;
        if (rec.sides[1].code == abbreviation) s = 1;
        if (s < 0) continue;
        // insert tells whether the date is new to this team: its first record of July 4 is game 1,
        // the next one game 2, so the order in the file decides. The set is made anew for each
        // team, because both sides of a doubleheader need their own count.
        const int game = played.insert({rec.month, rec.day}).second ? 1 : 2;
        const Side& side = rec.sides[s];
        for (int slot = 1; slot <= 9; ++slot) {
          int found = 0;
          for (int k = 1; k <= kRosterPlaces && found == 0; ++k) {
            const PlayerRecord& pl = w.PlayerTable[1][static_cast<std::size_t>(k)];
            if (pl.PlayerTeamNumber == team && PlayerFullName(pl) == side.names[static_cast<std::size_t>(slot)]) found = k;
          }
          if (found != 0) {
            SetLineupPlayer(p, team, rec.month, rec.day, game, slot, found);
            SetLineupPosition(p, team, rec.month, rec.day, game, slot, side.positions[static_cast<std::size_t>(slot)]);
            continue;
          }
          // In a Federal League year an unmatched name leaves its slot unfilled without a
          // question.
          if (IsFederalLeagueYear(cases, year)) continue;
          const std::string missing = "Seamheads player missing from QVT\r\r" + ShortMonthName(rec.month) +
                                      SignedText(rec.day) + " " + t.TeamAbbreviation.substr(0, 3) +
                                      " PPP:" + SignedText(slot) + ": " + side.names[static_cast<std::size_t>(slot)];
          // A return here would end only this team's turn; the exception leaves the whole walk, so
          // Commit is not reached.
          if (!ToolAsks(p, missing, PromptIcon::None, kTool)) throw Stopped{};
        }
      }
    });
  } catch (const Stopped&) {
    return result;  // the journal goes uncommitted: nothing was written
  }
  j.Commit();
  result.done = true;
  return result;
}

void RunImportSeamheadsDailys(Program& p) {
  if (ImportLineupSiteDailys(p, LoadToolFolders(p)[ToolFolder::SeamheadsLineups]).done) ToolMessage(p, "DONE!");
}

}  // namespace bb
