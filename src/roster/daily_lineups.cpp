/*
 * Turns the league schedule and the daily lineup cells into the texts the manager tab shows.
 * CollectTeamGames first picks one club's games into parallel tables counted from 1, and the
 * listings then look up the lineup cells for each game's month, day and game number. The club's
 * own lineups and players come from tables already in memory; an opponent's are read from the
 * league files into records held in RosterScreenState. ListDailyLineupGames clears the picked
 * month, so ListDailyStarters shows empty places until month, day and game are set again.
 */
#include "roster/daily_lineups.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

#include "engine/session/game_state.h"
#include "platform/grid/number_text.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

std::string MonthDay(const Program& p, int month, int day) {
  return TableText(p.settings->tables.MonthNames, month) + SignedText(day);
}

int ClubOf(const Program& p) {
  const WorkingSet& w = *p.working;
  if (w.TeamSlot < 1 || w.TeamSlot > kSlotCount) return 0;
  return w.SlotTeamNumber[static_cast<std::size_t>(w.TeamSlot)];
}

// The slot is a team's own (1 or 2), holds the team shown, and both are set.
bool ShowsClub(const Program& p) {
  const WorkingSet& w = *p.working;
  if (w.TeamSlot != 1 && w.TeamSlot != 2) return false;
  const int club = ClubOf(p);
  return club != 0 && w.CurrentTeam == club;
}

// `n` counts from 1 in tables CollectTeamGames filled for the club of the working slot. The slot
// is read again on each call, so it must not change in between. Team 1 of a schedule entry is the
// visitor.
bool IsVisitor(const Program& p, const TeamGameTables& t, int n) {
  const int entry = t.TeamGameScheduleIndex[static_cast<std::size_t>(n)];
  return p.calendar->ScheduleTable[static_cast<std::size_t>(entry)].GameTeamNumbers[1] == ClubOf(p);
}

// The first place of a daily lineup whose position is the pitcher's and whose roster
// index is 1..100 (and, with `accept`, a player it accepts); 0 when none.
template <class Accept>
int FirstPitcherPlace(const ManagerRecord& m, const ManagerLineupRecord& l, int month, int day, int game,
                      Accept accept) {
  // What is returned is the roster index, not the place. A refused entry does not end the search:
  // if place 4 names a pitcher `accept` turns down, places 5 to 10 are still tried.
  for (int place = 1; place <= 10; ++place) {
    const DailyLineupEntry e = DailyLineupCell(m, l, month, day, game, place);
    if (e.position == 1 && e.roster >= 1 && e.roster <= kRosterPlaces && accept(e.roster)) return e.roster;
  }
  return 0;
}

// What the starters grid needs of an opponent, read from the league's files: his
// players' throwing hands and short names by roster index, and his daily lineups.
struct OpponentLineup {
  std::array<char, kRosterPlaces + 1> Throws{};
  std::array<std::string, kRosterPlaces + 1> ShortName;
  ManagerRecord manager;
  ManagerLineupRecord plan;
};
// One buffer serves all the reads, so each record is decoded before the next read overwrites it.
// Roster places without a player number or player record keep hand 0 and an empty name, by which
// ListTeamGames knows an empty place.
OpponentLineup ReadOpponent(const Program& p, int team) {
  OpponentLineup o;
  Bytes buf;
  ReadRecord(p.LeagueFile(kTeamFileName), team, kTeamRecordLength, buf, ShortRecord::Clear);
  const TeamRecord t = DecodeTeamRecord(buf);
  const auto players = p.LeagueFile(kPlayerFileName);
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const int number = t.RosterPlayerNumbers[static_cast<std::size_t>(place)];
    if (number < 1) continue;
    if (ReadRecord(players, number, kPlayerRecordLength, buf, ShortRecord::Clear) == 0) continue;
    const PlayerRecord r = DecodePlayerRecord(buf);
    o.Throws[static_cast<std::size_t>(place)] = r.Throws;
    o.ShortName[static_cast<std::size_t>(place)] = Trim(r.ShortName);
  }
  const auto managers = p.LeagueFile("ZTManager");
  ReadRecord(managers, ManagerRecordNumber(team), kManagerRecordLength, buf, ShortRecord::Clear);
  o.manager = DecodeManager(buf);
  ReadRecord(managers, ManagerLineupRecordNumber(team), kManagerRecordLength, buf, ShortRecord::Clear);
  o.plan = DecodeManagerLineup(buf);
  return o;
}

// Games are appended with push_back but read from index 1 to Count(), so fresh tables must already
// hold an unused element 0; assigning a new object restores it and clears OpponentListed.
void EraseTables(TeamGameTables& t) { t = TeamGameTables{}; }

// The files' look when their records were read: a save elsewhere changes it.
struct OpponentFileLook {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool operator==(const OpponentFileLook&) const = default;
};

}  // namespace

struct OpponentLineups {
  std::filesystem::path folder;  // the league folder the records came from
  std::array<OpponentFileLook, 3> looks;
  std::map<int, OpponentLineup> teams;
};
// Stands after the full definition, since deleting a type that is only declared would not run its
// destructor.
void OpponentLineupsDrop::operator()(OpponentLineups* o) const { delete o; }

namespace {

// A file that cannot be examined gets size 0 and the library's fixed error time. That look is the
// same at each call, so a missing file does not force a new reading every time.
std::array<OpponentFileLook, 3> LooksOf(const Program& p) {
  std::array<OpponentFileLook, 3> out;
  const char* names[] = {kTeamFileName, kPlayerFileName, "ZTManager"};
  for (std::size_t i = 0; i < 3; ++i) {
    std::error_code ec;
    const auto file = p.LeagueFile(names[i]);
    out[i].size = std::filesystem::file_size(file, ec);
    if (ec) out[i].size = 0;
    out[i].time = std::filesystem::last_write_time(file, ec);
  }
  return out;
}

// The kept records, made afresh when the league or its files changed.
OpponentLineups& KeptOpponents(const Program& p, RosterScreenState& s) {
  // The looks are taken before any record is read, so a file saved during the reading differs from
  // the stored look at the next listing. A change in one of the three files drops all teams.
  const std::array<OpponentFileLook, 3> looks = LooksOf(p);
  if (!s.KeptOpponents || s.KeptOpponents->folder != p.folders.ActiveLeagueFolder || s.KeptOpponents->looks != looks) {
    s.KeptOpponents.reset(new OpponentLineups);
    s.KeptOpponents->folder = p.folders.ActiveLeagueFolder;
    s.KeptOpponents->looks = looks;
  }
  return *s.KeptOpponents;
}

// An opponent is read on first request and then served from the map. Adding teams to a std::map
// does not move those in it, so the reference holds until the kept set is replaced or dropped.
const OpponentLineup& Opponent(const Program& p, OpponentLineups& kept, int team) {
  auto found = kept.teams.find(team);
  if (found == kept.teams.end()) found = kept.teams.emplace(team, ReadOpponent(p, team)).first;
  return found->second;
}

}  // namespace

// The pointer leads into the record passed in, so writing through it changes the lineup. March to
// October lie in the manager record and the other months in two blocks of the lineup record: April
// is found in `m`, January in the January-February block of `l`.
std::uint8_t* DailyLineupPlayerByte(ManagerRecord& m, ManagerLineupRecord& l, int month, int day, int game,
                                    int place) {
  if (day < 1 || day > 31 || game < 1 || game > 2 || place < 1 || place > 10) return nullptr;
  if (month >= 3 && month <= 10) return &m.DailyLineupPlayers[DailyLineupIndex(month, day, place, game)];
  if (month == 1 || month == 2) return &l.DailyLineupPlayersJanFeb[OffSeasonLineupIndex(month, day, place, game)];
  if (month == 11 || month == 12) return &l.DailyLineupPlayersNovDec[OffSeasonLineupIndex(month, day, place, game)];
  return nullptr;
}

// Accepts exactly the dates, games and places DailyLineupPlayerByte does. ListDailyStarters tests
// only the player pointer before it writes through this one, so the two range checks must change
// together.
std::uint8_t* DailyLineupPositionByte(ManagerRecord& m, ManagerLineupRecord& l, int month, int day, int game,
                                      int place) {
  if (day < 1 || day > 31 || game < 1 || game > 2 || place < 1 || place > 10) return nullptr;
  if (month >= 3 && month <= 10) return &m.DailyLineupPositions[DailyLineupIndex(month, day, place, game)];
  if (month == 1 || month == 2) return &l.DailyLineupPositionsJanFeb[OffSeasonLineupIndex(month, day, place, game)];
  if (month == 11 || month == 12)
    return &l.DailyLineupPositionsNovDec[OffSeasonLineupIndex(month, day, place, game)];
  return nullptr;
}

void CollectTeamGames(const Program& p, int club, TeamGameTables& t) {
  EraseTables(t);
  const CalendarState& c = *p.calendar;
  // Entry 0 of the schedule is not used, hence size - 1: a table of 101 elements gives at most
  // entries 1 to 100, even if ScheduledGameCount says more.
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  for (int entry = 1; entry <= count; ++entry) {
    const ScheduleGameRecord& g = c.ScheduleTable[static_cast<std::size_t>(entry)];
    // Without the test for 0, a call for no club would match any entry with a team number of 0.
    if (club == 0 || (g.GameTeamNumbers[1] != club && g.GameTeamNumbers[2] != club)) continue;
    const int opponent = g.GameTeamNumbers[1] == club ? g.GameTeamNumbers[2] : g.GameTeamNumbers[1];
    t.TeamGameMonth.push_back(g.ScheduledMonth);
    t.TeamGameDay.push_back(g.ScheduledDay);
    t.TeamGameScheduleIndex.push_back(entry);
    t.TeamGameOpponent.push_back(opponent);
    t.TeamGameOfDay.push_back(g.GameNumberOfDay);
    if (opponent >= 1 && opponent <= kTeamNumberCapacity) t.OpponentListed[static_cast<std::size_t>(opponent)] = 1;
  }
}

bool ListTeamGames(Program& p, RosterScreenState& s, bool windowVisible, int gridWidth, TextGrid& grid) {
  if (!windowVisible || !ShowsClub(p)) return false;
  if (p.session.GameInProgress == "Y" && p.session.GameKind == "E") return false;
  // The skip flag is used up only after the window, club and exhibition tests have passed, so a
  // call refused by those does not spend it. Every early return leaves the grid as it was.
  if (s.SkipNextTeamGamesList == 1) {
    s.SkipNextTeamGamesList = 0;
    return false;
  }
  const WorkingSet& w = *p.working;
  const int club = ClubOf(p);
  TeamGameTables& t = s.TeamGames;
  CollectTeamGames(p, club, t);

  grid.Reset(1, 4);
  const double shares[] = {0.16, 0.345, 0.15, 0.345};
  for (std::size_t col = 0; col < 4; ++col)
    grid.columnWidths[col] = static_cast<int>(LayoutWhole(gridWidth * shares[col]));
  grid.Cell(0, 0) = "Date";
  grid.Cell(0, 1) = "Starter";
  grid.Cell(0, 2) = " Opp";
  grid.Cell(0, 3) = "Opp Starter";

  const std::size_t slot = static_cast<std::size_t>(w.TeamSlot);
  const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(club)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(club)];
  std::array<int, kRosterPlaces + 1> listedStarts{};
  // The heading is row 0 and each game adds one row, so game n stands in row n. The opponents'
  // pass below writes to row n directly and relies on this.
  for (int n = 1; n <= t.Count(); ++n) {
    const auto nn = static_cast<std::size_t>(n);
    const int row = grid.AddRow();
    const int month = t.TeamGameMonth[nn], day = t.TeamGameDay[nn], game = t.TeamGameOfDay[nn];
    grid.Cell(row, 0) = MonthDay(p, month, day);
    const int opponent = t.TeamGameOpponent[nn];
    const std::string abbreviation =
        opponent >= 1 && opponent <= kTeamNumberCapacity
            ? LeftIn(p.directory->TeamTable[static_cast<std::size_t>(opponent)].TeamAbbreviation, 3)
            : std::string();
    grid.Cell(row, 2) = (IsVisitor(p, t, n) ? "@" : "  ") + abbreviation;
    // Entries naming a player whose record is not the club's are passed over, so the next pitcher
    // in the lineup can still be shown.
    const int own = FirstPitcherPlace(m, l, month, day, game, [&](int r) {
      return w.PlayerTable[slot][static_cast<std::size_t>(r)].PlayerTeamNumber == club;
    });
    if (own != 0) {
      const PlayerRecord& r = w.PlayerTable[slot][static_cast<std::size_t>(own)];
      // Counts the pitcher's starts listed so far, planned ones included: the third game in the
      // list that names him shows (3).
      const int count = ++listedStarts[static_cast<std::size_t>(own)];
      grid.Cell(row, 1) = std::string(1, r.Throws) + " " + Trim(r.ShortName) + " (" + BareText(count) + ")";
    }
  }

  // The opponents' planned starters, from their own files.
  OpponentLineups& kept = KeptOpponents(p, s);
  // Going by team and not by game fetches each opponent's records once. Numbers 81 to 200 are
  // passed over, so "Opp Starter" stays blank for games against them.
  for (int team = 1; team <= kTeamNumberCapacity; ++team) {
    if (team > 80 && team < 201) continue;
    if (t.OpponentListed[static_cast<std::size_t>(team)] != 1) continue;
    const OpponentLineup& o = Opponent(p, kept, team);
    for (int n = 1; n <= t.Count(); ++n) {
      const auto nn = static_cast<std::size_t>(n);
      if (t.TeamGameOpponent[nn] != team) continue;
      // No player is refused here, as the opponent's roster is not in the working tables; the test
      // on name and hand below catches an empty roster place.
      const int starter = FirstPitcherPlace(o.manager, o.plan, t.TeamGameMonth[nn], t.TeamGameDay[nn],
                                            t.TeamGameOfDay[nn], [](int) { return true; });
      if (starter == 0) continue;
      const auto r = static_cast<std::size_t>(starter);
      if (o.ShortName[r].empty() && o.Throws[r] == 0) continue;  // a place the opponent leaves empty
      grid.Cell(n, 3) = std::string(1, o.Throws[r] == 0 ? ' ' : o.Throws[r]) + " " + o.ShortName[r];
    }
  }

  // The internet client shows its own side afterwards.
  if (p.session.InternetClientFlag == "Y" && p.game->InternetLocalSide > 0 && p.game->InternetLocalSide <= 2) {
    // This comes last because `w` above is the same working set and IsVisitor reads its slot for
    // each row. Slot and CurrentTeam change together, since ShowsClub demands that they agree.
    WorkingSet& ww = *p.working;
    ww.TeamSlot = p.game->InternetLocalSide;
    ww.CurrentTeam = ww.SlotTeamNumber[static_cast<std::size_t>(ww.TeamSlot)];
  }
  return true;
}

void DropOpponentLineups(RosterScreenState& s) { s.KeptOpponents.reset(); }

DailyLineupGameList ListDailyLineupGames(Program& p, RosterScreenState& s, bool windowVisible) {
  DailyLineupGameList out;
  if (s.SuppressDailyGameList == 1 || !windowVisible || !ShowsClub(p)) return out;
  if (s.RosterScreenLoading == 1 || s.RosterDateResetRunning == 1) return out;
  out.drawn = true;
  s.LineupDropMade = 0;
  // With month 0 no lineup cell exists, so a date picked from the former list cannot be shown or
  // altered by ListDailyStarters.
  s.DailyLineupMonth = 0;
  if (p.session.GameInProgress == "Y") {
    out.listsEnabled = false;
    out.loadLabel = "Load Lineup For Date";
  }
  TeamGameTables& t = s.TeamGames;
  CollectTeamGames(p, ClubOf(p), t);
  for (int n = 1; n <= t.Count(); ++n) {
    const auto nn = static_cast<std::size_t>(n);
    std::string line = LeftIn(MonthDay(p, t.TeamGameMonth[nn], t.TeamGameDay[nn]), 6);
    const int ofDay = t.TeamGameOfDay[nn];
    // The three blanks are as wide as "(2)", so the "@" and the city keep their column whether or
    // not a game number is shown.
    line += ofDay >= 2 ? "(" + BareText(ofDay) + ")" : "   ";
    line += IsVisitor(p, t, n) ? "@" : " ";
    const int opponent = t.TeamGameOpponent[nn];
    if (opponent >= 1 && opponent <= kTeamNumberCapacity)
      line += LeftIn(p.directory->TeamTable[static_cast<std::size_t>(opponent)].TeamCity, 15);
    out.lines.push_back(line);
  }
  return out;
}

StartCounts CountStartsByPosition(const Program& p) {
  StartCounts c;
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (team < 1 || team > kTeamNumberCapacity) return c;
  const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  const ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  TeamGameTables t;
  CollectTeamGames(p, ClubOf(p), t);
  for (int n = 1; n <= t.Count(); ++n) {
    const auto nn = static_cast<std::size_t>(n);
    for (int place = 1; place <= 10; ++place) {
      const DailyLineupEntry e =
          DailyLineupCell(m, l, t.TeamGameMonth[nn], t.TeamGameDay[nn], t.TeamGameOfDay[nn], place);
      if (e.roster <= 0) continue;
      // Place 10 is the pitcher's whatever its position cell says. Other places count under their
      // own position, 1 to 10; anything else is left out of both tables, so a total is the sum of
      // the counts by position: 20 at position 4 and 5 at position 6 make 25.
      int position = place == 10 ? 1 : e.position;
      if (position < 1 || position > 10) position = 0;
      if (position == 0 || e.roster > kRosterPlaces) continue;
      ++c.StartsByPosition[static_cast<std::size_t>(position)][static_cast<std::size_t>(e.roster)];
      ++c.StartsTotal[static_cast<std::size_t>(e.roster)];
    }
  }
  return c;
}

std::vector<std::string> ListDailyStarters(Program& p, RosterScreenState& s) {
  if (s.SuppressDailyGameList == 1) return {};
  s.DailyStarterPlayer.fill(0);
  s.DailyStarterPosition.fill(0);
  s.Starts = CountStartsByPosition(p);
  const WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  const bool known = team >= 1 && team <= kTeamNumberCapacity;
  const std::size_t slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  for (int place = 1; place <= 10 && known; ++place) {
    ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
    ManagerLineupRecord& l = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
    // The pointers lead straight into ManagerTable and ManagerPlanTable, so the clearing below
    // alters the team's lineup in memory and not only the display.
    std::uint8_t* player = DailyLineupPlayerByte(m, l, s.DailyLineupMonth, s.DailyLineupDay, s.DailyLineupGame, place);
    std::uint8_t* position =
        DailyLineupPositionByte(m, l, s.DailyLineupMonth, s.DailyLineupDay, s.DailyLineupGame, place);
    // Month, day and game are the same for all ten places, so one nullptr means none of them has a
    // cell.
    if (player == nullptr) break;
    int r = *player;
    if (r > kRosterPlaces) {
      r = 0;
    } else if (r >= 1) {
      const PlayerRecord& rec = w.PlayerTable[slot][static_cast<std::size_t>(r)];
      if (rec.PlayerTeamNumber != team || rec.PlayerRecordNumber == 0) r = 0;
    }
    // Reached for an empty place, an index above the roster, another team's player or an empty
    // player record. Only the position cell is cleared; the player's byte keeps its value and is
    // judged again at the next call.
    if (r < 1) {
      *position = 0;
      continue;
    }
    const int pos = *position;
    if (pos > 10) continue;
    s.DailyStarterPosition[static_cast<std::size_t>(place)] = pos;
    s.DailyStarterPlayer[static_cast<std::size_t>(place)] = r;
    // A pitcher in the batting order also becomes the pitcher of the last line. Place 10 is
    // handled last, so a valid entry of its own replaces him, while an empty one leaves him
    // standing.
    if (pos == 1) {
      s.DailyStarterPlayer[10] = r;
      s.DailyStarterPosition[10] = 1;
    }
  }

  std::vector<std::string> lines;
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  for (int place = 1; place <= 9; ++place) {
    const int r = s.DailyStarterPlayer[static_cast<std::size_t>(place)];
    const int pos = s.DailyStarterPosition[static_cast<std::size_t>(place)];
    std::string line = BareText(place) + " ";
    if (r >= 1) {
      const PlayerRecord& rec = w.PlayerTable[slot][static_cast<std::size_t>(r)];
      // The figures are starts at this position over all starts: 12 of 30 ends the line with
      // "12/30". Position 0 reads a row of the counts that is never raised, and so shows 0 before
      // the stroke.
      line += std::string(1, rec.Bats) + " " + LeftIn(rec.ShortName, 15) + " " + RightIn(TableText(abbreviations, pos), 2) +
              "  " + RightIn(BareText(s.Starts.StartsByPosition[static_cast<std::size_t>(pos)][static_cast<std::size_t>(r)]), 3) +
              "/" + BareText(s.Starts.StartsTotal[static_cast<std::size_t>(r)]);
    } else {
      line += "  " + std::string(15, ' ') + " " + "  " + "  " + RightIn("0", 3) + "/0";
    }
    lines.push_back(line);
  }
  const int pitcher = s.DailyStarterPlayer[10];
  std::string last = "P ";
  if (pitcher >= 1) {
    const PlayerRecord& rec = w.PlayerTable[slot][static_cast<std::size_t>(pitcher)];
    last += Trim(rec.ShortName) + " " + std::string(1, rec.Throws) + "HP " +
            BareText(s.Starts.StartsByPosition[static_cast<std::size_t>(s.DailyStarterPosition[10])]
                                              [static_cast<std::size_t>(pitcher)]) +
            " Starts";
  } else {
    last += "  HP 0 Starts";
  }
  lines.push_back(last);
  return lines;
}

std::vector<std::string> ListPresetLineup(const Program& p, int number) {
  std::vector<std::string> lines;
  if (number < 1 || number > 10) return lines;
  const WorkingSet& w = *p.working;
  const std::size_t slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  const auto n = static_cast<std::size_t>(number - 1);
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  const bool rangesShown = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] != 1;
  for (int place = 1; place <= 9; ++place) {
    std::string line = BareText(place);
    // The lineup is stored with the players, so each place searches the roster. The first match
    // ends the search, so two players sharing a place give one line; a place nobody holds shows
    // just its number.
    for (int r = 1; r <= kRosterPlaces; ++r) {
      const PlayerRecord& rec = w.PlayerTable[slot][static_cast<std::size_t>(r)];
      if (rec.PlayerTeamNumber != w.CurrentTeam || rec.PresetLineupSpot[n] != place) continue;
      const int pos = rec.PresetLineupPosition[n];
      line += " " + std::string(1, rec.Bats) + " " + LeftIn(rec.ShortName, 15) + " " +
              RightIn(TableText(abbreviations, pos), 2) + " ";
      // Ranges are indexed from 0, so position 6 reads FieldingRange[5]; position 10 has none and
      // the line ends without one.
      if (rangesShown && pos >= 1 && pos <= 9)
        line += RightIn(BareText(rec.FieldingRange[static_cast<std::size_t>(pos - 1)]), 2);
      break;
    }
    lines.push_back(line);
  }
  // Chosen by position alone, whatever the batting place, and without a break: each matching
  // player adds a line, so none, one or several may follow the nine.
  for (int r = 1; r <= kRosterPlaces; ++r) {
    const PlayerRecord& rec = w.PlayerTable[slot][static_cast<std::size_t>(r)];
    if (rec.PlayerTeamNumber == w.CurrentTeam && rec.PresetLineupPosition[n] == 1)
      lines.push_back("P " + LeftIn(rec.ShortName, 15));
  }
  return lines;
}

}  // namespace bb
