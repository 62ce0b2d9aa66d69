/*
 * Replaces the pitching figures in the 1920 to 1922 season leagues with the rows of a source
 * table, then brings the teams into line. CorrectPitching checks its inputs first and makes each
 * season the active league in turn: it clears and refills the shared player table, regenerates two
 * pitcher ratings and commits the player file, and only then does FixTeams load and save the
 * teams. The league that was active before is put back at the end.
 */
#include "history/tools/negro_leagues/negro_league_pitching_fix.h"

#include <cmath>
#include <unordered_map>

#include "engine/ratings/rating_frame.h"
#include "engine/ratings/rating_generation.h"
#include "history/tools/league_passes.h"
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/negro_leagues/negro_league_sources.h"
#include "history/tools/tool_runtime.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/league/league_switch.h"
#include "store/league/team_directory.h"
#include "store/team/stat_corrections.h"
#include "store/team/team_io.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFixTool = "Correct Pitching";
constexpr int kFirstYear = 1920, kLastYear = 1922;

StatLine& RealVsLeft(StatBlock& b) { return b[static_cast<std::size_t>(StatLineIndex(1, kRealKind))]; }

bool HasFieldingGames(const PlayerRecord& r) {
  for (int pos = 1; pos <= 9; ++pos)
    if (RealFielding(r, pos).GamesAtPosition > 0) return true;
  return false;
}

// Runs over every record before any row is applied, so a player without a row ends with no
// pitching instead of keeping his old figures.
void ClearPitching(PlayerRecord& r) {
  r.ListWithPitchers = 0;
  PitchingTotalsLine& t = r.PitchingTotals[0];
  t.GamesPitched = t.Wins = t.Losses = t.Saves = t.GamesStarted = t.CompleteGames = t.Shutouts = 0;
  t.OutsPitched = t.BattersFaced = t.PitcherRunsAllowed = t.EarnedRuns = 0;
  t.WildPitches = 0;
  StatLine& s = r.CombinedPitchingLine;
  s.AtBats = s.BaseHits = s.BasesOnBalls = s.Strikeouts = 0;
  s.Doubles = s.Triples = s.HomeRuns = s.HitByPitch = s.SacrificeFlies = 0;
  RealVsLeft(r.SplitPitchingLines) = StatLine{};
  r.UsageLimitInnings = 0;
  r.UsageLimitGames = 0;
  r.UsageLimitStarts = 0;
}

// Values are set, not added, so a second row for the same player and year replaces the first.
void ApplyRow(PlayerRecord& r, const SourceTable& t, std::size_t row, double rateSf) {
  PitchingTotalsLine& pt = r.PitchingTotals[0];
  StatLine& s = r.CombinedPitchingLine;
  // Values are cut to whole numbers and clamped to their field's type, so a count too large for it
  // is held at the limit instead of wrapping.
  auto byte = [&](std::size_t c) { return ClampToByte(IntFloor(t.Number(c, row))); };
  auto word = [&](std::size_t c) { return ClampToInt16(IntFloor(t.Number(c, row))); };
  pt.Wins = byte(6);
  pt.Losses = byte(7);
  pt.Saves = byte(8);
  pt.GamesPitched = byte(9);
  pt.GamesStarted = byte(10);
  pt.CompleteGames = byte(11);
  pt.Shutouts = byte(12);
  pt.OutsPitched = word(13);
  pt.BattersFaced = word(14);
  s.AtBats = word(15);
  s.BaseHits = word(16);
  s.Doubles = byte(17);
  s.Triples = byte(18);
  s.HomeRuns = byte(19);
  pt.PitcherRunsAllowed = word(20);
  pt.EarnedRuns = word(21);
  s.BasesOnBalls = word(22);
  s.Strikeouts = word(23);
  s.HitByPitch = byte(24);
  pt.WildPitches = byte(26);
  r.ListWithPitchers = 1;
  // rateSf counts per 1000 at-bats and the result is rounded to the nearest: at a rate of 8, 300
  // at-bats give 2.4 + 0.5, cut to 2, and 325 give 2.6 + 0.5, cut to 3.
  s.SacrificeFlies = ClampToByte(IntFloor(s.AtBats * rateSf / 1000 + 0.5));
  // Copied after the estimate, so that the split line takes the sacrifice flies too.
  RealVsLeft(r.SplitPitchingLines) = s;
  // Whole innings only: 100 outs give 33.
  r.UsageLimitInnings = static_cast<std::int16_t>(pt.OutsPitched / 3);
  r.UsageLimitGames = pt.GamesPitched;
  r.UsageLimitStarts = pt.GamesStarted;
}

// Another roster entry j of the team makes entry i a duplicate.
bool DuplicateOf(const PlayerRecord& i, const PlayerRecord& j) {
  if (i.FirstName != j.FirstName || i.LastName != j.LastName) return false;
  const int gi = i.PitchingTotals[0].GamesPitched, gj = j.PitchingTotals[0].GamesPitched;
  if (!HasFieldingGames(i) && gi == 0 && (gj > 0 || HasFieldingGames(j))) return true;
  // Equal figures make each entry the duplicate of the other; FixTeams takes off only the first it
  // meets.
  if (i.CombinedBattingLine.AtBats == j.CombinedBattingLine.AtBats && gi == gj &&
      i.PitchingTotals[0].OutsPitched == j.PitchingTotals[0].OutsPitched)
    return true;
  // A pitcher's entry gives way to one at least as large in both counts: 5 games and 10 at-bats
  // yield to 8 games and 12 at-bats.
  return gi > 0 && gj >= gi && j.CombinedBattingLine.AtBats >= i.CombinedBattingLine.AtBats;
}

void FixTeams(Program& p, PitchingFixRun& run) {
  WorkingSet& w = *p.working;
  // The active folder has just changed, so the season's own directory is read before TeamInUse is
  // asked.
  LoadTeamDirectory(p);
  for (int team = 1; team <= 240; ++team) {
    if ((team > 80 && team < 201) || p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    w.SlotTeamNumber[1] = team;
    LoadTeam(p);
    auto& players = w.PlayerTable[1];
    for (std::size_t i = 1; i <= 100; ++i) {
      if (players[i].PlayerTeamNumber != team) continue;
      for (std::size_t j = 1; j <= 100; ++j) {
        // An entry already taken off no longer counts as a partner. If entries 3 and 7 have equal
        // figures, 3 loses its team number; when 7 is tested, 3 is passed over and 7 stays.
        if (j == i || players[j].PlayerTeamNumber != team || !DuplicateOf(players[i], players[j])) continue;
        players[i].PlayerTeamNumber = 0;
        ++run.duplicatesOff;
        break;
      }
    }
    for (int k = 1; k <= 100; ++k) {
      PlayerRecord& r = players[static_cast<std::size_t>(k)];
      if (r.PlayerTeamNumber != team) continue;
      EstimateBatterSplits(p, 1, k);
      // A player who pitched in no game keeps no fielding at pitcher.
      if (r.PitchingTotals[0].GamesPitched == 0) {
        FieldingLine& f = RealFielding(r, 1);
        f.GamesAtPosition = 0;
        f.Putouts = f.Assists = 0;
        f.FieldingErrors = f.DoublePlaysTurned = f.TriplePlaysTurned = 0;
      }
    }
    SetDefaultPitcherRoles(p, 1);
    SetDefaultManagerEra(p, team);
    w.TeamSlot = 1;
    w.CurrentTeam = team;
    SaveTeam(p);
  }
}

}  // namespace

bool CorrectPitching(Program& p, const fs::path& sourceFolder, const fs::path& seasonsFolder, PitchingFixRun& run) {
  run = PitchingFixRun{};
  SourceTable master, pitching;
  std::string problem;
  const bool read =
      ReadSourceTable(InFolder(sourceFolder, kNegroMaster1920File.name), kNegroMaster1920File.fields, master, &problem,
                      false, MasterHands::SwitchAsS) &&
      ReadSourceTable(InFolder(sourceFolder, kNegroPitching1920File.name), kNegroPitching1920File.fields, pitching,
                      &problem);
  std::vector<fs::path> seasons;
  // Every season folder is tested before the first league is touched, so a missing 1922 folder
  // also leaves 1920 and 1921 unchanged.
  for (int y = kFirstYear; read && y <= kLastYear && problem.empty(); ++y) {
    seasons.push_back(InFolder(seasonsFolder, NegroLeagueFolderName(y)));
    if (!fs::is_directory(seasons.back())) problem = "The season folder " + seasons.back().string() + " is missing.";
  }
  if (!problem.empty()) {
    ToolStops(p, kFixTool, problem + " Nothing was changed.");
    return false;
  }
  ToolHourglass hourglass(p);
  std::unordered_map<std::string, std::size_t> masterById;
  for (std::size_t r = 1; r <= master.Count(); ++r) masterById[std::string(master.Cell(1, r))] = r;
  const fs::path before = p.folders.ActiveLeagueFolder;
  WorkingSet& w = *p.working;
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    // Read, Commit and FixTeams find the season through the active league, so the folder is
    // switched before them.
    p.folders.ActiveLeagueFolder = seasons[static_cast<std::size_t>(y - kFirstYear)];
    const double rateSf = p.era->EraTable(5, y).EraSacrificeFlies;
    LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) ClearPitching(w.LeaguePlayerTable[static_cast<std::size_t>(n)]);
    // Records by name: every record of the pitcher in that season takes the row.
    std::unordered_map<std::string, std::vector<std::size_t>> byName;
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
      const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
      // Only records of this year with real games at pitcher can take a row; another record of the
      // same name stays cleared. The separator keeps the two names apart: without it "AB" with "C"
      // and "A" with "BC" would be one key.
      if (r.StatYear == y && RealFielding(r, 1).GamesAtPosition != 0)
        byName[Trim(r.FirstName) + '\x1f' + Trim(r.LastName)].push_back(static_cast<std::size_t>(n));
    }
    for (std::size_t row = 1; row <= pitching.Count(); ++row) {
      if (pitching.Number(2, row) != y) continue;
      auto m = masterById.find(std::string(pitching.Cell(1, row)));
      std::string first, last;
      if (m != masterById.end()) {
        first = Trim(Utf8ToCp1252(master.Cell(14, m->second)));
        last = Trim(Utf8ToCp1252(master.Cell(15, m->second)));
      }
      auto at = byName.find(first + '\x1f' + last);
      if (at == byName.end()) continue;
      for (std::size_t n : at->second) ApplyRow(w.LeaguePlayerTable[n], pitching, row, rateSf);
      // Counts rows, not records: a row laid on two records of one pitcher adds 1.
      ++run.rowsApplied;
    }
    // Both come after the rows and before Commit, so that what they change in the player table
    // goes out in the same write.
    GeneratePitcherHoldRatings(p);
    GeneratePitcherGroundFlyRatings(p);
    pass.Commit(p);
    FixTeams(p, run);
  }
  p.folders.ActiveLeagueFolder = before;
  // The directory in memory is still that of the 1922 season, so putting the folder back is not
  // enough.
  ReloadLeague(p);
  ToolMessage(p, "Done!");
  return true;
}

}  // namespace bb
