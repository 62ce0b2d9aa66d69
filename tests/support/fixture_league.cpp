/*
 * Makes teams of invented players whose figures all follow from record number and role, so each
 * run gives the same league. LoadFixtureTeams installs the era table, fills slot 1 with the
 * visitors and slot 2 with the home team, and then gives both a default profile.
 * WriteFixtureLeagueOf starts from that state and passes each listed team through slot 1 to get
 * its players onto file. Team records are written as soon as a team is made, player records just
 * in that last step.
 */
#include "fixture_league.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "manager/default_manager.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "program/directory_state.h"
#include "store/catalog/era_table.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "store/league/league_rules.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "program/working_set.h"
#include "support/test_paths.h"
#include "store/league/league_records.h"

namespace bb::test {

namespace {

std::string Padded(const std::string& s, std::size_t width) {
  // The result is exactly `width` long: "Sam" at 15 gains twelve spaces, and a longer text loses
  // its end.
  std::string out = s.substr(0, std::min(s.size(), width));
  out.resize(width, ' ');
  return out;
}

// A share of a line: each count times `part`, rounded down.
StatLine ShareOf(const StatLine& all, double part) {
  // The cast drops the fraction, so a third of 520 is 173. Fields not listed below, such as
  // IntentionalWalks, keep their defaults.
  auto take = [part](int v) { return static_cast<int>(v * part); };
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(take(all.AtBats));
  s.BaseHits = static_cast<std::int16_t>(take(all.BaseHits));
  s.Doubles = static_cast<std::uint8_t>(take(all.Doubles));
  s.Triples = static_cast<std::uint8_t>(take(all.Triples));
  s.HomeRuns = static_cast<std::uint8_t>(take(all.HomeRuns));
  s.BasesOnBalls = static_cast<std::int16_t>(take(all.BasesOnBalls));
  s.Strikeouts = static_cast<std::int16_t>(take(all.Strikeouts));
  s.HitByPitch = static_cast<std::uint8_t>(take(all.HitByPitch));
  s.SacrificeFlies = static_cast<std::uint8_t>(take(all.SacrificeFlies));
  return s;
}

// The rest of a line once a share is taken out.
StatLine Remainder(const StatLine& all, const StatLine& part) {
  // Subtracting, instead of taking a second share, makes the two halves add up to the whole again:
  // 520 - 173 = 347, where two thirds rounded down would lose an at-bat. `part` must not exceed
  // `all` in any field, or the byte counts wrap. A field added to ShareOf has to be added here
  // too.
  StatLine s;
  s.AtBats = static_cast<std::int16_t>(all.AtBats - part.AtBats);
  s.BaseHits = static_cast<std::int16_t>(all.BaseHits - part.BaseHits);
  s.Doubles = static_cast<std::uint8_t>(all.Doubles - part.Doubles);
  s.Triples = static_cast<std::uint8_t>(all.Triples - part.Triples);
  s.HomeRuns = static_cast<std::uint8_t>(all.HomeRuns - part.HomeRuns);
  s.BasesOnBalls = static_cast<std::int16_t>(all.BasesOnBalls - part.BasesOnBalls);
  s.Strikeouts = static_cast<std::int16_t>(all.Strikeouts - part.Strikeouts);
  s.HitByPitch = static_cast<std::uint8_t>(all.HitByPitch - part.HitByPitch);
  s.SacrificeFlies = static_cast<std::uint8_t>(all.SacrificeFlies - part.SacrificeFlies);
  return s;
}

// A real-season batting line, a third of it against left-handers.
void SetBattingLines(PlayerRecord& r, int ab, int h, int d, int t, int hr, int bb, int k) {
  StatLine all;
  all.AtBats = static_cast<std::int16_t>(ab);
  all.BaseHits = static_cast<std::int16_t>(h);
  all.Doubles = static_cast<std::uint8_t>(d);
  all.Triples = static_cast<std::uint8_t>(t);
  all.HomeRuns = static_cast<std::uint8_t>(hr);
  all.BasesOnBalls = static_cast<std::int16_t>(bb);
  all.Strikeouts = static_cast<std::int16_t>(k);
  all.HitByPitch = 3;
  all.SacrificeFlies = 4;
  // The splits are cut from the whole, and the same whole is stored as the combined line, so the
  // three agree without any summing.
  StatLine left = ShareOf(all, 1.0 / 3);
  BlockLine(r.SplitBattingLines, 1, kRealKind) = left;
  BlockLine(r.SplitBattingLines, 2, kRealKind) = Remainder(all, left);
  r.CombinedBattingLine = all;
}

void SetPitchingLines(PlayerRecord& r, bool starter) {
  // A starter gets 600 outs, or 200 innings, and a reliever 210, or 70 innings. The other figures
  // are scaled from the outs.
  int outs = starter ? 600 : 210;
  // Multiplies before dividing, because 43 / 30 alone would be 1 in whole numbers. A starter faces
  // 600 * 43 / 30 + 10 = 870 batters and has 810 at-bats against him; a reliever faces 311 and has
  // 251.
  int bf = outs * 43 / 30 + 10;
  StatLine all;
  all.AtBats = static_cast<std::int16_t>(bf - 60);
  all.BaseHits = static_cast<std::int16_t>(outs * 9 / 30);
  all.Doubles = static_cast<std::uint8_t>(outs / 20);
  all.Triples = static_cast<std::uint8_t>(outs / 200);
  all.HomeRuns = static_cast<std::uint8_t>(outs / 30);
  all.BasesOnBalls = static_cast<std::int16_t>(outs / 9);
  all.Strikeouts = static_cast<std::int16_t>(outs / 4);
  // With an odd count the second split gets the extra one: a reliever's 63 hits become 31 and 32.
  StatLine left = ShareOf(all, 0.5);
  BlockLine(r.SplitPitchingLines, 1, kRealKind) = left;
  BlockLine(r.SplitPitchingLines, 2, kRealKind) = Remainder(all, left);
  r.CombinedPitchingLine = all;
  // PitchingTotals counts kinds from 0, hence the - 1, whereas BlockLine and FieldingIndex take
  // the kind itself.
  PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
  t.GamesPitched = static_cast<std::uint8_t>(starter ? 32 : 60);
  t.GamesStarted = static_cast<std::uint8_t>(starter ? 32 : 0);
  t.OutsPitched = static_cast<std::int16_t>(outs);
  t.BattersFaced = static_cast<std::int16_t>(bf);
  // Four earned runs for 27 outs, that is for nine innings, rounded down: 88 for a starter and 31
  // for a reliever.
  t.EarnedRuns = static_cast<std::int16_t>(outs * 4 / 27);
  t.Wins = static_cast<std::uint8_t>(starter ? 12 : 4);
  t.Losses = static_cast<std::uint8_t>(starter ? 10 : 3);
  r.FieldingByPosition[FieldingIndex(kRealKind, 1)].GamesAtPosition = t.GamesPitched;
}

const std::array<const char*, kFixturePlayersPerTeam> kNames = {
    "Abbott", "Barlow", "Castro", "Dunning", "Ellery", "Fenwick", "Garza",  "Holt",    "Ibarra",
    "Jessup", "Kearns", "Lomax",  "Merrow",  "Nolan",  "Oakes",   "Pryor",  "Quimby",  "Rusk",
    "Sayer",  "Tolbert", "Upton", "Vance",   "Whitt",  "Yancey",  "Zeller"};

// Roles by roster place: 1..8 catcher to right field, 9 designated hitter, 10..13
// bench, 14..18 starters, 19..25 relievers.
int RoleOfPlace(int place) {
  // Place 1 gives 2, the catcher, and place 8 gives 9. The results 2 to 9 double as fielding
  // positions, while 10 and 0 stand for the designated hitter and the bench. Starters and
  // relievers both come back as 1, so the caller has to tell them apart by place.
  if (place <= 8) return place + 1;
  if (place == 9) return 10;
  if (place <= 13) return 0;
  return 1;
}

// The default profile a first load into a game slot gives a team, with the markers
// that say it was made; the program's selectors are left as they were.
void GiveDefaultProfile(Program& p, int slot, int team) {
  WorkingSet& w = *p.working;
  // Kept here and put back at the end, so that a caller's choice of team, slot and stat set
  // outlives the run.
  const int currentTeam = w.CurrentTeam, teamSlot = w.TeamSlot, statSet = w.StatSet;
  DefaultProfileSteps steps;
  steps.usageLimitsAt110 = steps.tendencies = steps.eraClass = true;
  steps.playerSettings = steps.depthChart = steps.pitcherRoles = steps.pinchHitterOrder = true;
  RunDefaultProfile(p, slot, team, steps);
  // The markers go into the manager table in memory after the steps have run; nothing here writes
  // them to file.
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  m.FirstLoadDefaultsMarker = 55;
  m.DepthChartMarker = 123;
  m.PlayerSettingsMarker = 55;
  m.PinchHitterOrderMarker = 133;
  w.CurrentTeam = currentTeam;
  w.TeamSlot = teamSlot;
  w.StatSet = statSet;
}

}  // namespace

// `position` is a result of RoleOfPlace, and `starter` matters just when it is 1. Both hands and
// several ratings are taken from the record number by remainders, which gives variety without
// chance.
PlayerRecord MakeFixturePlayer(int recordNumber, int teamNumber, const std::string& lastName, int position,
                               bool starter, int seasonYear) {
  PlayerRecord r;
  r.LastName = Padded(lastName, 15);
  r.FirstName = Padded("Sam", 15);
  r.ShortName = Padded(lastName, 15);
  // The test for 3 comes first, so record 21, divisible by both, bats left; records 7 and 14 are
  // switch hitters.
  r.Bats = recordNumber % 3 == 0 ? 'L' : recordNumber % 7 == 0 ? 'S' : 'R';
  r.Throws = recordNumber % 4 == 0 ? 'L' : 'R';
  r.Age = 28;
  r.StatYear = static_cast<std::int16_t>(seasonYear);
  r.StatLeague = 1;
  r.StatParkNumber = 1;
  r.Durability = 6;
  r.BaseRunningRating = static_cast<std::uint8_t>(3 + recordNumber % 6);
  r.BuntHitRating = 103;
  r.BuntSacRating = 105;
  r.HitAndRunRating = 5;
  r.HoldRunnersRating = 5;
  r.PlayerRecordNumber = static_cast<std::int16_t>(recordNumber);
  r.PlayerTeamNumber = static_cast<std::int16_t>(teamNumber);
  // As the league's own player files hold them: the layout mark says the team
  // number lives in PlayerTeamNumber, and the old one-byte copy agrees with it.
  r.LayoutMarker = 251;
  r.LegacyTeamByte = static_cast<std::uint8_t>(teamNumber);
  for (auto& range : r.FieldingRange) range = 5;
  // Pitchers leave early: they get a weak batting line, no batting games and no fielding apart
  // from their own position.
  if (position == 1) {
    SetPitchingLines(r, starter);
    SetBattingLines(r, 60, 9, 1, 0, 0, 3, 25);
    return r;
  }
  // Includes the designated hitter, 10, so he bats like a fielder although he takes the other
  // branch for fielding games below.
  bool regular = position >= 2;
  int ab = regular ? 520 : 180;
  // For a regular this makes 140 hits, 26 doubles, 3 triples and 14 home runs in 520 at-bats; a
  // bench player has 48, 9, 1 and 5 in 180.
  SetBattingLines(r, ab, ab * 27 / 100, ab / 20, ab / 150, ab / 35, ab / 10, ab / 6);
  r.BattingExtrasByKind[kRealKind - 1].GamesPlayed = static_cast<std::int16_t>(regular ? 145 : 80);
  r.BattingExtrasByKind[kRealKind - 1].StolenBases = static_cast<std::uint8_t>(recordNumber % 20);
  r.BattingExtrasByKind[kRealKind - 1].CaughtStealing = static_cast<std::uint8_t>(recordNumber % 7);
  if (position >= 2 && position <= 9) {
    r.FieldingByPosition[FieldingIndex(kRealKind, position)].GamesAtPosition = 140;
    r.FieldingByPosition[FieldingIndex(kRealKind, position)].Putouts = 250;
    r.FieldingByPosition[FieldingIndex(kRealKind, position)].Assists = 150;
    r.FieldingByPosition[FieldingIndex(kRealKind, position)].FieldingErrors = 8;
  } else {
    // A designated hitter or bench player who can stand in at first, third and in left.
    for (int pos : {3, 5, 7}) r.FieldingByPosition[FieldingIndex(kRealKind, pos)].GamesAtPosition = 20;
    // Odd record numbers can catch. Places 9 to 13 have five numbers in a row, at least two of
    // them odd, so each team has a spare catcher.
    r.FieldingByPosition[FieldingIndex(kRealKind, 2)].GamesAtPosition = recordNumber % 2 ? 10 : 0;
    r.FieldingByPosition[FieldingIndex(kRealKind, 4)].GamesAtPosition = 10;
    r.FieldingByPosition[FieldingIndex(kRealKind, 6)].GamesAtPosition = 10;
    r.FieldingByPosition[FieldingIndex(kRealKind, 8)].GamesAtPosition = 10;
    r.FieldingByPosition[FieldingIndex(kRealKind, 9)].GamesAtPosition = 10;
  }
  return r;
}

void LoadFixtureTeam(Program& p, int slot, const FixtureTeamSpec& spec) {
  TeamRecord team;
  team.TeamCity = Padded(spec.city, 15);
  team.TeamNickname = Padded(spec.nickname, 15);
  team.TeamAbbreviation = Padded(spec.abbreviation, 3);
  team.TeamSeasonYear = static_cast<std::int16_t>(spec.seasonYear);
  team.TeamLeagueNumber = 1;
  team.TeamHomeParkNumber = 1;
  team.TeamInUse = 1;
  for (int place = 1; place <= kFixturePlayersPerTeam; ++place) {
    // Each team owns a block of 25 numbers: team 1 has 1 to 25, team 2 has 26 to 50, and place 4
    // of team 3 is record 54. Team numbers must start at 1 for the records to do so.
    int recordNumber = (spec.teamNumber - 1) * kFixturePlayersPerTeam + place;
    int role = RoleOfPlace(place);
    bool starter = place >= 14 && place <= 18;
    // Other teams take the list seven names further on with an "s" added: place 1 is "Holts" and
    // place 25 wraps round to "Garzas". These teams share their names with one another, so tell
    // players apart by record number.
    std::string name = spec.teamNumber == 1 ? std::string(kNames[place - 1])
                                            : std::string(kNames[(place + 6) % kFixturePlayersPerTeam]) + "s";
    PlayerRecord r = MakeFixturePlayer(recordNumber, spec.teamNumber, name, role, starter, spec.seasonYear);
    team.RosterPlayerNumbers[place] = static_cast<std::int16_t>(recordNumber);
    p.working->PlayerTable[slot][place] = r;
    p.working->PlayerExtraTable[slot][place] = PlayerExtraRecord{};
    // The game-day values a team load derives: pitch counts for the pitchers, and an
    // injury outlook that leaves one player in three open to a longer injury.
    WorkingSet& w = *p.working;
    bool pitcher = role == 1;
    w.EstimatedPitchCount[slot][place] = pitcher ? (starter ? 95 : 25) : 0;
    w.PitchCountLimit[slot][place] = pitcher ? (starter ? 110 : 35) : 0;
    w.InjuryEligible[slot][place] = place % 3 == 0 ? 1 : 0;
    w.InjuryLengthDays[slot][place] = 12;
    w.PlayerSeasonGames[slot][place] = 162;
  }
  // Blanks the rest of the slot, since slots are used again and players from an earlier, longer
  // roster would otherwise remain.
  for (int place = kFixturePlayersPerTeam + 1; place <= kRosterPlaces; ++place) {
    p.working->PlayerTable[slot][place] = PlayerRecord{};
  }
  // Comes after the loop, which fills the roster numbers. The players themselves are so far in the
  // working set and not on file.
  WriteTeamRecord(p, spec.teamNumber, team);
  p.directory->TeamTable[static_cast<std::size_t>(spec.teamNumber)] = team;
  p.working->SlotTeamNumber[slot] = spec.teamNumber;
}

bool LoadFixtureEraTable(Program& p, const std::string& eraFile) {
  std::error_code ec;
  if (!std::filesystem::exists(eraFile, ec)) return false;
  // Replaces an era file already in the program folder. Errors go to `ec` instead of being thrown,
  // so the check below is what notices a failed copy, and the table is loaded from a complete
  // file.
  std::filesystem::copy_file(eraFile, p.ProgramFile("Baseball-Era.dat"),
                             std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) return false;
  LoadEraTable(p);
  return true;
}

void LoadFixtureTeams(Program& p) {
  // The fixture's players are measured against real league norms; without the built
  // era table every test of a game would run without them and prove much less.
  const std::string era = (bb::test::ProgramFolder() / "Baseball-Era.dat").string();
  if (!LoadFixtureEraTable(p, era)) {
    throw std::runtime_error("the fixture league needs the built era table " + era +
                             " (build the era_table target first)");
  }
  LoadFixtureTeam(p, 1, {kFixtureVisitors, "Riverton", "Otters", "RIV", 1985});
  LoadFixtureTeam(p, 2, {kFixtureHome, "Lakeport", "Herons", "LAK", 1985});
  // Both teams are in their slots before either profile is made.
  GiveDefaultProfile(p, 1, kFixtureVisitors);
  GiveDefaultProfile(p, 2, kFixtureHome);
}

void WriteFixtureLeague(Program& p, int teams) {
  std::vector<int> numbers;
  // Zero or less gives an empty list, and the league then holds just the two teams of
  // LoadFixtureTeams.
  for (int team = 1; team <= teams; ++team) numbers.push_back(team);
  WriteFixtureLeagueOf(p, numbers);
}

void WriteFixtureLeagueOf(Program& p, const std::vector<int>& teamNumbers) {
  // The two standard teams come first, so a listed team with the same number replaces the record
  // just written for it.
  LoadFixtureTeams(p);
  for (int team : teamNumbers) {
    const std::string n = std::to_string(team);
    // Slot 1 is used for each team in turn and ends up with the last one listed, no longer the
    // visitors; slot 2 keeps the home team. Each team's players must be written before the next
    // team takes over the slot.
    LoadFixtureTeam(p, 1, {team, "Town" + n, "Nine" + n, "T" + n, 1985});
    for (int place = 1; place <= kFixturePlayersPerTeam; ++place) WritePlayerRecord(p, p.working->PlayerTable[1][place]);
  }
  LoadLeagueRules(p);
  BuildRecordCategoryNames(p);
}

}  // namespace bb::test
