// The author tools' outside schedules and daily lineups, each through the tool that
// reads it into the small league: the first vendor's as-played schedule and a
// schedule file's day games (the day and night fixes), the second vendor's lineup
// feed (its schedule and its daily lineups), the outside site's lineups of an old
// season, the old seasons' lineup text, the published schedule of a projected season,
// the first vendor's lineup file, and the program folder's table of one-off cases the
// lineup tools read. The first byte picks the file.
//
// Only the active league's folder is written. A tool that stopped left it as it was
// (each checks its whole input before its one commit); one that built a schedule
// wrote as many games as it says, every one between two clubs of the league.
#include <string>
#include <vector>

#include "history/tools/schedules/day_night_fix.h"
#include "history/tools/schedules/lineup_feed.h"
#include "history/tools/schedules/lineup_site_import.h"
#include "history/tools/schedules/old_lineups_import.h"
#include "history/tools/schedules/projection_schedule_import.h"
#include "history/tools/schedules/schedule_tool_support.h"
#include "history/tools/schedules/vendor_lineups_import.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "records/schedule_record.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "store/team_load_fixture.h"
#include "support/fuzz_world.h"
#include "support/tool_inputs.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

fuzz::FuzzWorld& World();

enum Pick : std::size_t { kAsPlayed, kDayGames, kFeed, kSite, kOld, kProjection, kVendor, kCases, kPickCount };

constexpr int kYear = 1935;  // before the site's last season, so that each tool takes the league

fs::path Inputs(const Program& p) { return p.folders.ProgramFolder.parent_path() / "inputs"; }

fs::path FileOf(const Program& p, std::size_t pick) {
  const std::string year = std::to_string(kYear);
  switch (pick) {
    case kAsPlayed: return Inputs(p) / ("ZT" + year + "AsPlayedSchedule.csv");
    case kDayGames: return Inputs(p) / ("ZT" + year + "Schedule.csv");
    case kFeed: return p.LeagueFile(kLineupFeedFileName);
    case kSite: return Inputs(p) / LineupSiteFileName(kYear);
    case kOld: return Inputs(p) / ("LUF-" + year + ".txt");
    case kProjection: return Inputs(p) / ("ZT" + year + "Schedule-Projection.csv");
    case kVendor: return Inputs(p) / ("Lineups_" + year + ".csv");
    default: return p.ProgramFile(kScheduleToolCasesFile);
  }
}

std::vector<ScheduleGameRecord> ScheduleGames(const Program& p) {
  const Bytes b = ReadWholeFile(p.LeagueFile(p.calendar->ScheduleFileName));
  std::vector<ScheduleGameRecord> out;
  for (std::size_t at = 0; at + kScheduleRecordLength <= b.size(); at += kScheduleRecordLength)
    out.push_back(DecodeScheduleGame(Bytes(b.begin() + static_cast<std::ptrdiff_t>(at),
                                           b.begin() + static_cast<std::ptrdiff_t>(at + kScheduleRecordLength))));
  return out;
}

// A schedule a tool says it built: `games` games, each between two of the league's clubs.
void RequireBuiltSchedule(const Program& p, int games, const std::string& tool) {
  const std::vector<ScheduleGameRecord> written = ScheduleGames(p);
  if (static_cast<int>(written.size()) != games)
    fuzz::Fail(tool + " said " + std::to_string(games) + " games and wrote " + std::to_string(written.size()));
  for (const ScheduleGameRecord& g : written)
    for (int side : {1, 2}) {
      const int team = g.GameTeamNumbers[static_cast<std::size_t>(side)];
      if (team != 1 && team != 2) fuzz::Fail(tool + " scheduled team " + std::to_string(team));
    }
}

// One tool on the league; a stop is checked against the folder as it was.
template <class Run>
void Checked(Program& p, const std::string& tool, Run run) {
  const fuzz::FolderStamps before(World(), fuzz::LeagueFolder(p));
  if (!run()) fuzz::RequireUnchanged(before, tool);
}

void RunTool(Program& p, std::size_t pick) {
  fuzz::SayYes(p);
  const fs::path in = Inputs(p);
  switch (pick) {
    case kAsPlayed:
      Checked(p, "the day and night fix", [&] { return FixDayNightFromAsPlayed(p, in).done; });
      break;
    case kDayGames:
      Checked(p, "the day game correction", [&] { return CorrectDayNightFromSchedule(p, in, false).done; });
      break;
    case kFeed:
    case kCases:
      Checked(p, "the feed's schedule", [&] {
        const LineupFeedResult r = BuildScheduleFromLineupFeed(p);
        if (r.done) RequireBuiltSchedule(p, r.games, "the feed's schedule");
        return r.done;
      });
      Checked(p, "the feed's lineups", [&] { return LoadLineupFeedDailys(p).done; });
      if (pick == kFeed) break;
      Checked(p, "the site's lineups", [&] { return ImportLineupSiteDailys(p, in).done; });
      Checked(p, "the old lineups", [&] { return ImportOldDailyLineups(p, in).done; });
      break;
    case kSite:
      Checked(p, "the site's lineups", [&] { return ImportLineupSiteDailys(p, in).done; });
      break;
    case kOld:
      Checked(p, "the old lineups", [&] { return ImportOldDailyLineups(p, in).done; });
      break;
    case kProjection:
      Checked(p, "the projection schedule", [&] {
        const ProjectionScheduleResult r = ImportProjectionSchedule(p, in);
        if (r.done) RequireBuiltSchedule(p, r.games, "the projection schedule");
        return r.done;
      });
      break;
    default:
      Checked(p, "the vendor's lineups", [&] {
        const SisLineupsResult r = ImportSisDailyLineups(p, in);
        if (r.done) RequireBuiltSchedule(p, r.games, "the vendor's lineups");
        return r.done;
      });
  }
}

void LeagueTables(Program& p) {
  fuzz::SettleToolLeague(p);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

// Nine names of a side: its four players, then names nobody has.
std::vector<std::string> Side(int team) {
  const char* names[] = {"Al", "Bo", "Cy", "Di", "Ed", "Fay", "Gus", "Hal"};
  std::vector<std::string> out;
  for (int k = 0; k < 9; ++k) {
    const std::string first = k < 4 ? names[(team - 1) * 4 + k] : "Nobody" + std::to_string(k);
    out.push_back(first + " Player" + first);
  }
  return out;
}

// The fixture league as two clubs of one league in 1935, Pittsburgh ("PIT", Pirates)
// and Cincinnati ("CIN", Reds), settled by a load and a save of each, and a small
// file of each kind naming them and their players.
void Prepare(Program& p) {
  fuzz::WriteToolLeague(p, [](Program& p) {
    const struct {
      int team;
      const char *city, *nickname, *code;
    } clubs[] = {{1, "Pittsburgh", "Pirates", "PIT"}, {2, "Cincinnati", "Reds", "CIN"}};
    for (const auto& c : clubs) {
      TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(c.team)];
      t.TeamCity = c.city;
      t.TeamNickname = c.nickname;
      t.TeamAbbreviation = c.code;
      t.TeamSeasonYear = kYear;
      WriteTeamRecord(p, c.team, t);
    }
  });
  // The season's games on the days the files name, as a schedule builder leaves them.
  SetToolSchedule(p, {NewToolGame(1, 2, 6, 5, 1, 'N', kYear), NewToolGame(2, 1, 6, 6, 1, 'D', kYear),
                      NewToolGame(1, 2, 6, 7, 1, 'N', kYear)});
  SaveSchedule(p);
  LoadSchedule(p);  // its repairs written back, as a first load of the league does
  const std::string y = std::to_string(kYear);
  fuzz::WriteText(FileOf(p, kAsPlayed), Lines({"Away,Home,Date,Time", "Pirates (PIT),Reds (CIN),Wed Jun 5 " + y + ",1:10 PM",
                                               "Reds (CIN),Pirates (PIT),Thu Jun 6 " + y + ",7:05 PM"}));
  fuzz::WriteText(FileOf(p, kDayGames), Lines({y + "0605,0,Wed,PIT,NL,1,CIN,NL,1,D,,", y + "0606,0,Thu,CIN,NL,2,PIT,NL,2,n,,",
                                               y + "0607,1,Fri,PIT,NL,3,CIN,NL,3,A,,"}));
  const auto feed = [&](const std::string& team, const std::string& side, const std::string& other, int day, int hour,
                        int game, int firstPlayer) {
    static const char* kCodes[] = {"CF", "SS", "1B", "RF", "LF", "3B", "C", "2B", "DH", "P"};
    const char* names[] = {"Al", "Bo", "Cy", "Di", "Ed", "Fay", "Gus", "Hal"};
    std::string s = team + "," + side + "," + other + ",6," + std::to_string(day) + "," + y + "," + std::to_string(hour) +
                    ",0," + std::to_string(game);
    for (int e = 0; e < 10; ++e) {
      const std::string first = e < 4 ? names[firstPlayer + e] : "";
      s += "," + first + "," + (first.empty() ? "" : "Player" + first) + "," + kCodes[e];
    }
    return s;
  };
  fuzz::WriteText(FileOf(p, kFeed), Lines({feed("Pittsburgh", "Away", "Cincinnati", 5, 13, 0, 0),
                                           feed("Cincinnati", "Home", "Pittsburgh", 5, 13, 0, 4),
                                           feed("Cincinnati", "Away", "Pittsburgh", 6, 19, 1, 4),
                                           feed("Pittsburgh", "Home", "Cincinnati", 6, 19, 1, 0)}));
  std::string siteHeader = "h1";
  for (int i = 2; i <= 62; ++i) siteHeader += ",h" + std::to_string(i);
  const auto site = [&](const std::string& date, const std::string& a, const std::string& b) {
    std::string s = y + "," + date + "," + a + "," + b + ",a,b,c,d";
    for (int team : {1, 2})
      for (std::size_t k = 0; k < 9; ++k) s += ",x,\"" + Side(team)[k] + "\"," + std::to_string(k + 1);
    return s;
  };
  fuzz::WriteText(FileOf(p, kSite), Lines({siteHeader, site(y + "0605", "PIT", "CIN"), site(y + "0606", "PIT", "CIN")}));
  std::string oldHeader = "h1";
  for (int i = 2; i <= 44; ++i) oldHeader += ",h" + std::to_string(i);
  const auto old = [&](const std::string& date, const std::string& a, const std::string& b) {
    static const char* kCodes[] = {"CF", "SS", "1B", "RF", "LF", "3B", "C", "2B", "P"};
    std::string s = date + ",1," + a + "," + b + ",\"Di PlayerDi\",x,\"Hal PlayerHal\",x";
    for (int team : {1, 2})
      for (std::size_t k = 0; k < 9; ++k) s += ",\"" + Side(team)[k] + "\",y," + kCodes[k];
    return s;
  };
  fuzz::WriteText(FileOf(p, kOld), Lines({oldHeader, old("6/5/" + y, "Pittsburgh", "Cincinnati [NL]"),
                                          old("6/6/" + y, "PIT", "CIN")}));
  fuzz::WriteText(FileOf(p, kProjection), Lines({"Home,Away,Date,Time,Tv,Kind", "Pirates,Reds,4/7/" + y + ",1:10 PM,x,",
                                                 "Reds,Pirates,5/12/" + y + ",7:05 PM,x,DH", "\"Reds\",\"Pirates\",5/13/" + y + ",TBD,x,"}));
  std::vector<std::string> vendor{"Game,GameId,Player,Team,Pos,Order"};
  for (int team : {1, 2})
    for (int k = 0; k < 4; ++k)
      vendor.push_back("\"06/05/" + y + " Pirates@Reds-0\",7," + Side(team)[static_cast<std::size_t>(k)] + "," +
                       (team == 1 ? "PIT" : "cin") + "," + std::to_string(k + 2) + "," + std::to_string(k + 1));
  vendor.push_back("\"06/06/" + y + " Reds@Pirates-1\",7," + Side(2)[0] + ",CIN,11,1");
  fuzz::WriteText(FileOf(p, kVendor), Lines(vendor));
  fuzz::WriteText(FileOf(p, kCases), Lines({"FederalLeagueYear,1935", "FederalLeagueCode,CIN",
                                            "ShortFeedRecord,CINCINNATI,6,6," + y + ",4", "PitcherSlotAfterYear,1930",
                                            "StoredNameYear," + y, "LooseNameYear," + y,
                                            "SeamheadsName,Al PlayerAl,Bo PlayerBo", "FeedFirstName,Al,Alfred",
                                            "OldRosterName,Cy PlayerCy,C. PlayerCy", "OldFileName,Di PlayerDi,Ed PlayerEd"}));
  LeagueTables(p);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("lineup_schedules", Prepare, LeagueTables);
  return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PickedFile input = fuzz::PickFile(data, size, kPickCount);
  fuzz::LoadCheck check;
  check.write = [&](Program& p) { fuzz::WriteFile(FileOf(p, input.pick), input.bytes); };
  check.load = [&](Program& p) { RunTool(p, input.pick); };
  check.allowed = [](Program& p) -> std::vector<fs::path> { return {p.folders.ActiveLeagueFolder}; };
  check.loadsAgain = false;
  fuzz::RunLoadCheck(World(), check);
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto p = fuzz::ProgramOver(World().Template());
  for (std::size_t k = 0; k < kPickCount; ++k)
    fuzz::WriteFile(folder / ("lineups-" + std::to_string(k)), fuzz::SeedOf(k, ReadWholeFile(FileOf(*p, k))));
}

void FuzzPrepareWorld() { World(); }
