/*
 * Builds a new season's league from the player feed and replaces the league's players and rosters
 * with it. ConvertPlayerFeed checks its input and builds the players in a local table, so each of
 * its stops comes before the league is changed. It then moves the table into the working set,
 * derives limits and roles, carries ratings over from the old season, and commits twice: first
 * players and teams, then the managers' defaults, which need the files of the first commit.
 * RunPlayerFeedConversion asks, picks the old season's folder and reports.
 */
#include "history/tools/vendor/vendor_season_conversion.h"

#include <cctype>
#include <map>
#include <unordered_map>

#include "history/tools/fielding_baseline_pass.h"
#include "history/tools/league_passes.h"
#include "history/tools/tool_runtime.h"
#include "history/tools/vendor/vendor_player_feed.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "history/tools/vendor/vendor_season_import.h"
#include "manager/default_manager.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/team_directory.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

constexpr const char* kConversionTool = "Convert the player feed";

// Three characters of a code followed by two blanks, as the feed's codes and the
// league's abbreviations are compared.
std::string ThreeCharacterKey(std::string code) {
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // "SF" becomes "SF " and a code of four letters loses its last, so codes written at different
  // lengths can still match.
  return (code + "  ").substr(0, 3);
}

// Names and hands as the player file stores them (fixed width, case kept).
std::string StoredKey(const PlayerRecord& r) {
  // Names are cut or filled to fifteen characters, so the feed's names and an old file's compare
  // equal whatever blanks follow them.
  auto fixed = [](std::string s) {
    s.resize(15, ' ');
    return s;
  };
  return fixed(r.FirstName) + fixed(r.LastName) + r.Throws + r.Bats;
}

// Teams without a city get no managers' defaults at the end of the conversion.
bool BlankCity(const TeamRecord& t) { return Trim(t.TeamCity).empty(); }

}  // namespace

// Each rating runs from 0 to 2 and comes from shares of the games pitched. With 40 games, 4 starts
// and 3 saves, the start share of 0.1 gives starter 1, the relief share of 0.9 gives relief 2, and
// 3 saves in 36 relief games, about 0.08, give closer 1.
void SetFeedPitchingRoles(PlayerRecord& r) {
  r.StarterRating = 0;
  r.ReliefRating = 0;
  r.CloserRating = 0;
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  // Held as doubles so that the divisions below keep their fractions.
  const double g = t.GamesPitched, gs = t.GamesStarted, sv = t.Saves;
  // With no games pitched the zeros above stand, and nothing is divided by zero.
  if (g <= 0) return;
  const double startShare = gs / g;
  r.StarterRating = startShare > 0.25 ? 2 : startShare > 0.05 ? 1 : 0;
  const double reliefShare = (g - gs) / g;
  r.ReliefRating = reliefShare > 0.3 ? 2 : reliefShare > 0.05 ? 1 : 0;
  // Relief games are the divisor here, so a pitcher who only started must be kept out.
  if (gs < g) {
    const double saveShare = sv / (g - gs);
    r.CloserRating = saveShare > 0.2 ? 2 : saveShare > 0.05 ? 1 : 0;
  }
  if (sv == 0) r.CloserRating = 0;
  if (gs == 0) r.StarterRating = 0;
  // Every game was a start, so he is a starter and nothing else.
  if (gs == g) {
    r.ReliefRating = 0;
    r.CloserRating = 0;
    r.StarterRating = 2;
  }
  // A closer is at least as much a reliever. In 20 games, 15 starts and 2 saves give relief 1 (a
  // share of 0.25) and closer 2 (2 of 5), and relief is raised to 2.
  if (r.ReliefRating < r.CloserRating) r.ReliefRating = r.CloserRating;
}

void SetFeedUsageLimits(PlayerRecord& r) {
  const PitchingTotalsLine& t = r.PitchingTotals[0];
  r.UsageLimitAtBats = r.CombinedBattingLine.AtBats;
  // Whole innings only: 452 outs give 150, and the two outs left over are dropped.
  r.UsageLimitInnings = static_cast<std::int16_t>(t.OutsPitched / 3);
  r.UsageLimitGames = t.GamesPitched;
  r.UsageLimitStarts = t.GamesStarted;
}

// `converted` is set at the very end, so a result from an early return tells the caller that the
// conversion stopped.
FeedConversionResult ConvertPlayerFeed(Program& p, int season, const std::filesystem::path& previousSeason) {
  FeedConversionResult result;
  // Everything read and checked first.
  const PlayerFeedRows feed = ReadPlayerFeed(p.LeagueFile(kPlayerFeedFileName));
  if (!feed.found) {
    ToolStops(p, kConversionTool, std::string("The league folder holds no ") + kPlayerFeedFileName + ". Nothing was changed.");
    return result;
  }
  if (feed.cutShort) {
    ToolStops(p, kConversionTool,
              std::string(kPlayerFeedFileName) + " ends inside a row of" + SignedText(kPlayerFeedItems) +
                  " items (an item is missing somewhere). Nothing was changed.");
    return result;
  }
  // Player numbers are sixteen-bit, so 32767 is the highest that can be given. The casts of n
  // below rely on this check.
  if (feed.rows.size() > 32767) {
    ToolStops(p, kConversionTool, "The feed holds more players than a league can. Nothing was changed.");
    return result;
  }
  const std::filesystem::path previousFile = InFolder(previousSeason, kPlayerFileName);
  if (!FileExists(previousFile)) {
    ToolStops(p, kConversionTool, "The folder " + previousSeason.string() + " holds no player file. Nothing was changed.");
    return result;
  }
  const PlayerFileTable previous = ReadPlayerFileTable(previousFile);

  ToolMessage(p, "Last Header:" + std::string(feed.header.Text(kPlayerFeedItems)));
  // The teams a code names: the last team in use with the same three characters.
  auto& teams = p.directory->TeamTable;
  std::unordered_map<std::string, int> teamByKey;
  for (int team : TeamsInUse(p)) teamByKey[ThreeCharacterKey(teams[static_cast<std::size_t>(team)].TeamAbbreviation)] = team;

  WorkingSet& w = *p.working;
  const std::int64_t count = static_cast<std::int64_t>(feed.rows.size());
  // Players count from 1 and element 0 is unused, hence count + 1. Each starts as a record decoded
  // from zero bytes, which is what a field keeps if nothing below sets it.
  std::vector<PlayerRecord> players(static_cast<std::size_t>(count + 1), DecodePlayerRecord(Bytes(kPlayerRecordLength, 0)));
  std::map<int, int> rosterSizes;
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = players[static_cast<std::size_t>(n)];
    const CsvRecord& row = feed.rows[static_cast<std::size_t>(n - 1)];
    AvailableAllSeason(r);
    // A count too large for its field does not stop the conversion; it is noted for the report at
    // the end.
    for (std::size_t item : ApplyFeedRow(row, r))
      result.notes.push_back(std::string(kPlayerFeedFileName) + " row" + SignedText(n) + ", item" +
                             SignedText(static_cast<long long>(item)) + ": kept at the field's limit");
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    // A new record of the current layout, whose team is PlayerTeamNumber.
    r.LayoutMarker = 251;
    // 99 stands for no team. It stays when the feed's code matches no team in use, and those
    // players are counted as free agents later.
    r.PlayerTeamNumber = 99;
    r.StatYear = static_cast<std::int16_t>(season);
    r.StatLeague = 1;
    r.StatParkNumber = 1;
    std::string stem = Trim(r.LastName) + "_" + Trim(r.FirstName);
    // The cut can end on a blank, so the stem is trimmed once more on the next line.
    if (stem.size() > 26) stem.resize(26);
    r.PhotoFile = BarePhotoFile(Trim(stem));
    r.UniformMarker = 99;
    const int battersFaced = r.PitchingTotals[0].BattersFaced;
    // The order of these tests matters: more than ten batters faced takes a player off the
    // batters' list even with 300 at-bats. With 300 at-bats and 5 batters faced he is on both
    // lists, with 20 and 5 only on the pitchers'.
    if (r.CombinedBattingLine.AtBats > 100 || battersFaced == 0) r.ListWithBatters = 1;
    if (battersFaced > 10) r.ListWithBatters = 0;
    if (battersFaced > 0) r.ListWithPitchers = 1;
    // The feed gives no totals of at-bats, doubles and triples against a pitcher, so they are
    // added up from his two splits. A sum can pass the limit though neither part does: 150 and 120
    // doubles make 270, more than a byte holds, hence the clamps.
    const StatLine& left = BlockLine(r.SplitPitchingLines, 1, kRealKind);
    const StatLine& right = BlockLine(r.SplitPitchingLines, 2, kRealKind);
    r.CombinedPitchingLine.AtBats = ClampToInt16(left.AtBats + right.AtBats);
    r.CombinedPitchingLine.Doubles = ClampToByte(left.Doubles + right.Doubles);
    r.CombinedPitchingLine.Triples = ClampToByte(left.Triples + right.Triples);
    // The feed's own codes are replaced first, "NYM" by "NYN", and then brought to the form of the
    // table's keys.
    auto team = teamByKey.find(ThreeCharacterKey(FeedTeamCode(row.Text(kFeedTeamCodeItem))));
    // Everything below depends on the team; without one the values set above stand.
    if (team == teamByKey.end()) continue;
    const TeamRecord& t = teams[static_cast<std::size_t>(team->second)];
    r.PlayerTeamNumber = static_cast<std::int16_t>(team->second);
    // Teams up to 40 belong to league 1, those above to league 2.
    r.StatLeague = static_cast<std::int16_t>(team->second <= 40 ? 1 : 2);
    r.StatYear = static_cast<std::int16_t>(season);  // the team's year once the teams are moved to the season
    r.StatParkNumber = t.TeamHomeParkNumber;
    // Teams above 80 are given no roster below, so their size is not counted.
    if (team->second <= 80) ++rosterSizes[team->second];
  }
  // The map is sorted by team number, so the lowest overfull team is the one named. The players
  // are still in the local table, and stopping here changes nothing.
  for (const auto& [team, size] : rosterSizes) {
    if (size <= 100) continue;
    ToolStops(p, kConversionTool,
              Trim(teams[static_cast<std::size_t>(team)].TeamAbbreviation) + " has" + SignedText(size) +
                  " players in the feed; a roster holds 100. Nothing was changed.");
    return result;
  }
  for (std::int64_t n = 1; n <= std::min<std::int64_t>(4, count); ++n) {
    const PlayerRecord& r = players[static_cast<std::size_t>(n)];
    ToolMessage(p, Trim(r.FirstName) + " " + Trim(r.LastName));
  }

  ToolHourglass hourglass(p);
  // From here on the league in memory is changed. The local table is given up by the move, so the
  // code below works on the one in the working set.
  w.LeaguePlayerTable = std::move(players);
  w.LeaguePlayerCount = count;
  // Each new player gets a second record of his own at his number, blank but for the
  // feed's id of him, which the first team load blanks.
  w.LeaguePlayerExtraTable.assign(static_cast<std::size_t>(count + 1),
                                  DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0)));
  for (std::int64_t n = 1; n <= count; ++n)
    w.LeaguePlayerExtraTable[static_cast<std::size_t>(n)].SourcePlayerId =
        VendorFieldText(feed.rows[static_cast<std::size_t>(n - 1)].Text(1), 9);
  RunFieldingBaselinePass(p, SeasonBuilder::FeedSeasonConversion);
  // The old season's arms and holding, by stored names and hands; the last record of
  // an age that fits wins.
  std::unordered_map<std::string, std::vector<std::int64_t>> oldByKey;
  // Players with the same names and hands share a key and are listed in the order of their
  // numbers.
  for (std::int64_t n = 1; n <= previous.count; ++n) oldByKey[StoredKey(previous.records[static_cast<std::size_t>(n)])].push_back(n);
  for (std::int64_t n = 1; n <= count; ++n) {
    PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
    SetFeedUsageLimits(r);
    SetFeedPitchingRoles(r);
    auto old = oldByKey.find(StoredKey(r));
    if (old == oldByKey.end()) continue;
    for (std::int64_t o : old->second) {
      const PlayerRecord& was = previous.records[static_cast<std::size_t>(o)];
      // A player who was 30 is accepted at 27 to 32, which lets ages differ a little between the
      // two sources and still keeps apart namesakes of different ages.
      if (r.Age < was.Age - 3 || r.Age > was.Age + 2) continue;
      r.CatcherArm = was.CatcherArm;
      r.OutfieldArm = was.OutfieldArm;
      r.DoublePlayPivot = was.DoublePlayPivot;
      r.HoldRunnersRating = was.HoldRunnersRating;
    }
  }

  // The players and every team in one commit.
  std::vector<int> allTeams = AllTeamNumbers();
  {
    // The block ends this journal before the second one is opened on the same folder.
    Journal j(p.folders.ActiveLeagueFolder);
    QueueEveryTeamOf(p, j, allTeams, [&](int team) {
      TeamRecord& t = teams[static_cast<std::size_t>(team)];
      t.TeamSeasonYear = static_cast<std::int16_t>(season);
      t.ReplayWins = 0;
      t.ReplayLosses = 0;
      t.RealWins = 0;
      t.RealLosses = 0;
      t.TeamLogoFile.clear();
      // Emptied for each team here and filled in the loop further down, which looks for places
      // holding 0.
      t.RosterPlayerNumbers.fill(0);
      w.RemovedFromRoster[1].clear();
    });
    QueueLeaguePlayerFiles(p, j, true);
    for (std::int64_t n = 1; n <= count; ++n) {
      const PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
      if (r.PlayerTeamNumber == 99) ++result.freeAgents;
      if (r.PlayerTeamNumber < 1 || r.PlayerTeamNumber > 80) continue;
      auto& roster = teams[static_cast<std::size_t>(r.PlayerTeamNumber)].RosterPlayerNumbers;
      // The first free place from 1 up, so a roster follows the order of the feed. There is room
      // for everyone, since a team with more than 100 players stopped the conversion earlier.
      for (int k = 1; k <= 100; ++k) {
        if (roster[static_cast<std::size_t>(k)] != 0) continue;
        roster[static_cast<std::size_t>(k)] = r.PlayerRecordNumber;
        break;
      }
    }
    // Comes after the loop so that the directory is queued with its rosters filled.
    QueueTeamDirectory(p, j);
    j.Commit();
  }
  // The managers' defaults, each team loaded from the new files.
  std::vector<int> named;
  for (int team : allTeams)
    if (!BlankCity(teams[static_cast<std::size_t>(team)])) named.push_back(team);
  {
    Journal j(p.folders.ActiveLeagueFolder);
    QueueEveryTeamOf(p, j, named, [&](int team) {
      for (int k = 1; k <= 100; ++k) SetDefaultPlayerManagerSettings(p, 1, k);
      SetDefaultManagerTendencies(p, team);
      SetDefaultPitcherRoles(p, 1);
      SetDefaultDepthChart(p, 1);
      CopyRealUsageLimits(p, 1);
      SetDefaultManagerEra(p, team);
      SetDefaultPinchHitterOrder(p, 1);
    });
    // When no team has a city nothing was queued, and there is nothing to commit.
    if (!j.Empty()) j.Commit();
  }
  result.converted = true;
  result.records = count;
  return result;
}

void RunPlayerFeedConversion(Program& p) {
  const std::string question = "Delete the current ZTPLAYER file and convert text data from Stats Inc?";
  if (!ToolAsks(p, question)) return;
  const VendorToolSettings settings = LoadVendorToolSettings(p);
  FileChoice choice;
  choice.title = "The season before (its league folder) to carry the arms and holding over from";
  // Offers the league folder of the year before: for a feed season of 2005 that is "ZT2004".
  choice.folder = InFolder(SeasonsFolder(p), "ZT" + std::to_string(settings.FeedSeason - 1)).string();
  choice.folderOnly = true;
  const std::optional<std::string> picked = p.Prompt().ChooseFile(choice);
  // A cancelled choice ends here, before anything is read or changed.
  if (!picked || picked->empty()) return;
  const FeedConversionResult r = ConvertPlayerFeed(p, settings.FeedSeason, *picked);
  // The person has already been told why the conversion stopped.
  if (!r.converted) return;
  if (!r.notes.empty()) {
    std::vector<std::string> lines{"Counts too large for their fields:", ""};
    lines.insert(lines.end(), r.notes.begin(), r.notes.end());
    PresentToolReport(p, lines);
  }
  ToolMessage(p, "Done-Free Agents: " + SignedText(r.freeAgents));
}

}  // namespace bb
