/*
 * Turns league season folders into encyclopedia records. AddSeasons drives it: it asks its
 * questions, loads the folders through ReadSeasonFolder, then has SeasonRecordsOf and
 * TeamSeasonRecordsOf derive one or two records per player and team. These gather in one
 * EncyclopediaChange, so a return before Commit leaves the encyclopedia's files as they were.
 * Players, extras and playoff lines are tied together only by index, and a team number is its own
 * index into the team vectors. After the commit the career file is marked out of date and may be
 * rebuilt.
 */
#include "history/encyclopedia/season_add.h"

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "game/playoff_lines.h"
#include "history/encyclopedia/career_build.h"
#include "history/encyclopedia/encyclopedia_frame.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "store/encyclopedia/encyclopedia.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/settings.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// The highest team number. The team vectors get one element more than this, so that number 240 is
// a valid index.
constexpr int kTeamSlots = 240;

// Numbers 81 to 200 lie inside the vectors but are no season teams, so loops over 1..240 must ask
// this first: 80 and 201 pass, 81 and 200 do not.
bool SeasonTeamNumber(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// Reads the records as one block and cuts it by offset: with a length of 100, record 3 (n = 2) is
// bytes 200 to 299. The block must therefore hold count * length bytes. A count of zero or less
// gives an empty vector without touching the file.
template <class Record, class Decode>
std::vector<Record> ReadFileRecords(const fs::path& file, std::int64_t count, std::size_t length, Decode decode) {
  std::vector<Record> out;
  if (count <= 0) return out;
  const Bytes all = ReadRecords(file, 1, count, length);
  out.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = 0; n < count; ++n) {
    const auto at = all.begin() + static_cast<std::ptrdiff_t>(n * static_cast<std::int64_t>(length));
    out.push_back(decode(Bytes(at, at + static_cast<std::ptrdiff_t>(length))));
  }
  return out;
}

// A team without decisions rates 0.0 instead of dividing by zero, so it ranks level with a team
// that lost every game.
double ReplayPercentage(const TeamRecord& t) {
  const int decisions = t.ReplayWins + t.ReplayLosses;
  return decisions > 0 ? static_cast<double>(t.ReplayWins) / decisions : 0.0;
}

// The playoff copy of a season: the Replay kind holds the playoff statistics.
PlayerRecord PlayoffCopy(PlayerRecord r, const PlayoffStatsRecord& po) {
  // The mark tells this copy from the regular season's record, in which SeasonRecordsOf sets the
  // same field to 0.
  r.VelocityMarker = kPlayoffSeasonMark;
  // The whole lines, not only the counts the career and the displays read, so that
  // no regular-season figure is left standing in a playoff record.
  r.BattingExtrasByKind[kReplayKind - 1] = po.PlayoffBattingExtras;
  r.PitchingTotals[kReplayKind - 1] = po.PlayoffPitchingTotals;
  // The playoff file keeps its two splits at 0 and 1, while the player record mixes splits and
  // kinds in one array, so the target place has to come from StatLineIndex.
  for (int split = 1; split <= 2; ++split) {
    const auto at = static_cast<std::size_t>(StatLineIndex(split, kReplayKind));
    r.SplitBattingLines[at] = po.PlayoffBattingLines[static_cast<std::size_t>(split - 1)];
    r.SplitPitchingLines[at] = po.PlayoffPitchingLines[static_cast<std::size_t>(split - 1)];
  }
  for (int pos = 1; pos <= 9; ++pos)
    r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, pos))] =
        po.PlayoffFieldingLines[static_cast<std::size_t>(pos - 1)];
  r.PassedBalls[kReplayKind - 1] = po.PlayoffPassedBalls;
  return r;
}

// Either test is enough: a pitcher who has no games in the batting extras still gets a playoff
// record through his games pitched.
bool HasPlayoffGames(const PlayoffStatsRecord& po) {
  return po.PlayoffBattingExtras.GamesPlayed > 0 || po.PlayoffPitchingTotals.GamesPitched != 0;
}

// AddSeasons refuses a choice of neither kind before it calls this, so whatever is not players
// here is teams.
std::string KindText(const SeasonAddOptions& o) {
  if (o.players && o.teams) return "PLAYER and TEAM";
  return o.players ? "PLAYER" : "TEAM";
}

}  // namespace

// The result is reset first, so a refused folder leaves no data of an earlier read behind. False
// speaks of the folder alone: a team, manager or rules record that gives no bytes keeps its
// default values and the read still succeeds. Search permission is tested as well as read
// permission because files inside a folder cannot be opened without it.
bool ReadSeasonFolder(const fs::path& folder, bool withPlayers, SeasonFolder& out) {
  out = SeasonFolder{};
  if (!FolderExists(folder) || ::access(folder.c_str(), R_OK | X_OK) != 0) return false;
  out.teams.assign(kTeamSlots + 1, TeamRecord{});
  out.playoffWins.assign(kTeamSlots + 1, 0);
  out.playoffLosses.assign(kTeamSlots + 1, 0);
  const fs::path teamFile = InFolder(folder, kTeamFileName);
  const fs::path managerFile = InFolder(folder, kManagerFileName);
  Bytes b;
  for (int t = 1; t <= kTeamSlots; ++t) {
    if (!SeasonTeamNumber(t)) continue;
    if (ReadRecord(teamFile, t, kTeamRecordLength, b, ShortRecord::Clear) > 0)
      out.teams[static_cast<std::size_t>(t)] = DecodeTeamRecord(b);
    if (ReadRecord(managerFile, t, kManagerRecordLength, b, ShortRecord::Clear) > 0) {
      const ManagerRecord m = DecodeManager(b);
      out.playoffWins[static_cast<std::size_t>(t)] = m.PlayoffWins;
      out.playoffLosses[static_cast<std::size_t>(t)] = m.PlayoffLosses;
    }
  }
  const fs::path rulesFile = InFolder(folder, kLeagueRulesFileName);
  // Must follow the team loop, because the fallback for older rules looks at team 1's year: 1899
  // gives one division, 1900 does not. Without a rules record the option stays false.
  if (ReadRecord(rulesFile, 1, kLeagueRulesRecordLength, b, ShortRecord::Clear) > 0) {
    const LeagueRulesRecord rules = DecodeLeagueRulesRecord(b);
    // Rules of an older edition have no option yet: seasons of the 1800s then stand
    // as one division per league, as the loader would upgrade them.
    out.oneDivision = rules.OneDivisionMarker == 222 ? rules.StandingsAsOneDivision == 1
                                                     : out.teams[1].TeamSeasonYear <= 1899;
  }
  if (!withPlayers) return true;
  const fs::path playerFile = InFolder(folder, kPlayerFileName);
  // The player file's count also sets how many extras and playoff records are read, which keeps
  // the three vectors the same length and index i the same player in each.
  const std::int64_t count = RecordCount(playerFile, kPlayerRecordLength, 0.5);
  out.players = ReadFileRecords<PlayerRecord>(playerFile, count, kPlayerRecordLength, [](const Bytes& r) {
    PlayerRecord p = DecodePlayerRecord(r);
    // A record without the current layout mark has its team in the old byte field. Copying it here
    // lets the later steps rely on PlayerTeamNumber alone.
    if (p.LayoutMarker != kSeasonLayoutMark) {
      p.LayoutMarker = kSeasonLayoutMark;
      p.PlayerTeamNumber = p.LegacyTeamByte;
    }
    return p;
  });
  out.extras = ReadFileRecords<Bytes>(InFolder(folder, kPlayerExtraFileName), count, kPlayerExtraRecordLength,
                                      [](const Bytes& r) { return r; });
  out.playoffs = ReadFileRecords<PlayoffStatsRecord>(InFolder(folder, kPlayoffStatsFileName), count,
                                                     kPlayoffStatsRecordLength,
                                                     [](const Bytes& r) { return DecodePlayoffStatsRecord(r); });
  return true;
}

int SeasonTeamDivision(int team, bool oneDivision) {
  if (oneDivision) return LeagueOfTeamNumber(team);
  return DivisionOfTeam(team);
}

int DivisionPosition(const SeasonFolder& season, int team) {
  const TeamRecord& own = season.teams[static_cast<std::size_t>(team)];
  const int division = SeasonTeamDivision(team, season.oneDivision);
  const double mine = ReplayPercentage(own);
  int position = 1;
  for (int u = 1; u <= kTeamSlots; ++u) {
    if (u == team || !SeasonTeamNumber(u)) continue;
    const TeamRecord& other = season.teams[static_cast<std::size_t>(u)];
    if (other.TeamInUse != 1 || SeasonTeamDivision(u, season.oneDivision) != division) continue;
    if (ReplayPercentage(other) > mine) ++position;
  }
  return position;
}

std::vector<PlayerRecord> SeasonRecordsOf(const SeasonFolder& season, std::size_t index) {
  std::vector<PlayerRecord> out;
  // Works on a copy, so the loaded season stays unchanged and can be asked again. The index must
  // lie within season.players.
  PlayerRecord r = season.players[index];
  int g = r.PlayerTeamNumber;
  // Numbers 101..180 and 301..340 are folded onto the teams 100 lower, so 105 takes the
  // abbreviation and year of team 5 and 301 those of team 201. Only the local number changes; the
  // record keeps its own. Zero and numbers above 340 give no record.
  if ((g >= 101 && g <= 180) || (g >= 301 && g <= 340)) g -= 100;
  else if (g == 0 || g > 340) return out;
  if (r.ExcludedFromLists == 1) return out;
  // Cleared first so that a player whose number leads to no team in use carries a blank
  // abbreviation, not one left in his record.
  r.SeasonTeamAbbreviation.clear();
  if (g >= 1 && g <= kTeamSlots) {
    const TeamRecord& t = season.teams[static_cast<std::size_t>(g)];
    if (t.TeamInUse == 1) {
      r.SeasonTeamAbbreviation = t.TeamAbbreviation;
      // The team's year wins over the player's own, so that a team and its players are filed under
      // the same season. A team year of 0 leaves the player's year standing.
      if (SeasonTeamNumber(g) && t.TeamSeasonYear != 0) r.StatYear = t.TeamSeasonYear;
    }
  }
  r.VelocityMarker = 0;
  out.push_back(r);
  // The copy is made from the finished record and so inherits its year and abbreviation.
  if (index < season.playoffs.size() && HasPlayoffGames(season.playoffs[index]))
    out.push_back(PlayoffCopy(r, season.playoffs[index]));
  return out;
}

std::vector<TeamRecord> TeamSeasonRecordsOf(const SeasonFolder& season, int team) {
  std::vector<TeamRecord> out;
  const auto t = static_cast<std::size_t>(team);
  TeamRecord regular = season.teams[t];
  // In the encyclopedia's regular-season record RealWins holds the division position, not a number
  // of wins. Only the copy is changed, so the season's own figure survives.
  regular.RealWins = static_cast<std::int16_t>(DivisionPosition(season, team));
  out.push_back(regular);
  const TeamRecord& own = season.teams[t];
  int wins = season.playoffWins[t], losses = season.playoffLosses[t];
  // The team's players: its roster places whose record is on the team.
  auto forEachPlayer = [&](auto f) {
    for (int k = 1; k <= 100; ++k) {
      const int n = own.RosterPlayerNumbers[static_cast<std::size_t>(k)];
      if (n < 1 || n > static_cast<int>(season.players.size())) continue;
      // A roster place can still name a player whose record is now with another team. Skipping him
      // keeps his playoff lines out of this team's totals. The number is compared unfolded, so a
      // player numbered 105 does not count for team 5.
      if (season.players[static_cast<std::size_t>(n - 1)].PlayerTeamNumber != team) continue;
      f(static_cast<std::size_t>(n - 1));
    }
  };
  // When the manager's record shows no playoff result, the decisions of the team's pitchers stand
  // in, since a game gives one pitcher the win or the loss: pitchers at 3-1 and 1-2 make 4-3. If
  // that is zero too, the team gets no playoff record.
  if (wins + losses == 0)
    forEachPlayer([&](std::size_t i) {
      if (i >= season.playoffs.size()) return;
      wins += season.playoffs[i].PlayoffPitchingTotals.Wins;
      losses += season.playoffs[i].PlayoffPitchingTotals.Losses;
    });
  if (wins + losses <= 0) return out;
  // TeamTotalsTable: this add's own work entry, cleared for the team.
  TeamRecord totals;
  // The totals start from a blank record, so no regular-season figure can enter. Identity fields
  // are copied one by one below for the same reason.
  forEachPlayer([&](std::size_t i) {
    if (i < season.playoffs.size()) AddPlayoffLinesToTeam(totals, season.playoffs[i]);
  });
  totals.EncyclopediaTeamMarker = kTeamPlayoffMark;
  totals.TeamCity = own.TeamCity;
  totals.TeamSeasonYear = own.TeamSeasonYear;
  totals.TeamAbbreviation = own.TeamAbbreviation;
  totals.TeamInUse = own.TeamInUse;
  totals.ReplayWins = totals.TeamPitchingTotals[1].Wins;
  totals.ReplayLosses = totals.TeamPitchingTotals[1].Losses;
  // Games come from the wins and losses found above, so a manager's 4-3 gives 7. The cap comes
  // before the sum is stored in a 16-bit field, where a larger value would not fit.
  const auto games = static_cast<std::int16_t>(std::min(wins + losses, 32767));
  totals.TeamRunTotals[1].GamesPlayed = games;
  totals.TeamPitchingTotals[1].Games = games;
  out.push_back(totals);
  return out;
}

SeasonAddResult AddSeasons(Program& p, const std::vector<fs::path>& folders, const SeasonAddOptions& o,
                           const SeasonAddProgress& progress) {
  SeasonAddResult result;
  Prompter& ask = p.Prompt();
  // The progress callback may be left out, and calling an empty std::function throws, hence the
  // test.
  auto show = [&](const std::string& text) {
    if (progress) progress(text);
  };
  if (folders.empty()) {
    ask.Message("You must select at least one season folder.", "You must select at least one season folder.");
    return result;
  }
  if (!o.players && !o.teams) {
    ask.Message("You must select player data, team data, or both!", "Invalid Choice!");
    return result;
  }
  if (std::string busy = EncyclopediaBusyRefusal(p); !busy.empty()) {
    ask.Message(busy, "Add Data To Encyclopedia");
    return result;
  }
  std::string refusal;
  const std::optional<Encyclopedia> e = CurrentEncyclopedia(p, &refusal);
  if (!e) {
    ask.Message(refusal, "Add Data To Encyclopedia");
    return result;
  }
  if (ask.Message("Add " + KindText(o) + " data to the encyclopedia " + e->Name() +
                      "?\r\r Note: Select ONLY completed seasons!",
                  "Confirm Data Addition.", PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return result;
  p.session.BusyFlag = 0;
  EncyclopediaChange change(*e);
  EncyclopediaYearCounts present;
  // A No here ends the add before anything is committed, even though the first question was
  // answered Yes.
  if (o.deleteFirst) {
    if (ask.Message("Delete Current Encyclopedia?", "Please Confirm!", PromptButtons::YesNo, PromptIcon::Critical) !=
        PromptAnswer::Yes)
      return result;
    change.EmptyAll();
  } else {
    // Counted once, before anything is added. Two chosen folders of the same year therefore do not
    // set off the question about each other, only about data already in the encyclopedia.
    present = CountEncyclopediaYears(p, *e);
  }

  // Each folder is read once; one that cannot be read is skipped with a message.
  std::vector<SeasonFolder> seasons;
  for (const fs::path& folder : folders) {
    show(o.players ? "Loading players..." : "Loading teams.....");
    SeasonFolder s;
    // The team add sums its players' playoff lines too, so players are read either way.
    if (!ReadSeasonFolder(folder, true, s)) {
      result.skipped.push_back(folder);
      ask.Message("The season folder " + folder.string() + " cannot be read. It is skipped.",
                  "Add Data To Encyclopedia");
      continue;
    }
    seasons.push_back(std::move(s));
  }

  if (o.players) {
    for (const SeasonFolder& s : seasons) {
      show("Loading players...");
      if (!o.deleteFirst) {
        int year = 0;
        for (const PlayerRecord& r : s.players)
          if (present.Players(r.StatYear) >= 1) year = r.StatYear;
        // A No leaves the loop, so this season and those after it add no players. Seasons already
        // gathered stay in the change, and the team pass below still runs.
        if (year != 0 && ask.Message("Are you sure? This encyclopedia already includes PLAYER data for " +
                                         std::to_string(year) + ".",
                                     "Verify Selection.", PromptButtons::YesNo,
                                     PromptIcon::Critical) != PromptAnswer::Yes)
          break;
      }
      for (std::size_t i = 0; i < s.players.size(); ++i) {
        // A player without extras gets empty bytes. The conditional yields a temporary, which the
        // reference keeps alive to the end of the loop body. His playoff copy is stored with the
        // same extras.
        const Bytes& extras = i < s.extras.size() ? s.extras[i] : Bytes{};
        for (const PlayerRecord& r : SeasonRecordsOf(s, i)) {
          change.AppendPlayer(r, extras);
          ++result.playerRecords;
        }
      }
    }
  }
  if (o.teams) {
    for (const SeasonFolder& s : seasons) {
      show("Loading teams.....");
      int year = 0;
      for (int t = 1; t <= kTeamSlots; ++t) {
        const TeamRecord& team = s.teams[static_cast<std::size_t>(t)];
        if (SeasonTeamNumber(t) && team.TeamInUse == 1 && present.Teams(team.TeamSeasonYear) >= 1)
          year = team.TeamSeasonYear;
      }
      if (year != 0 && ask.Message("Are you sure? This encyclopedia already includes TEAM data for " +
                                       std::to_string(year) + ".",
                                   "Verify Selection.", PromptButtons::YesNo,
                                   PromptIcon::Critical) != PromptAnswer::Yes)
        break;
      for (int t = 1; t <= kTeamSlots; ++t) {
        if (!SeasonTeamNumber(t) || s.teams[static_cast<std::size_t>(t)].TeamInUse != 1) continue;
        for (const TeamRecord& r : TeamSeasonRecordsOf(s, t)) {
          change.AppendTeam(r);
          ++result.teamRecords;
        }
      }
    }
  }

  if (!change.Empty()) {
    change.Commit(p);
    result.added = true;
  }
  // Emptied or added player seasons make the career file out of date; an add of teams alone does
  // not. The mark is saved before the rebuild question, so it holds even if the answer is No.
  if (o.deleteFirst || result.playerRecords > 0) {
    SetCareerFileCurrent(p, false);
    SaveSetupFile(p);
  }
  show("");
  // The option short-circuits the question. Otherwise it is asked even when nothing was added.
  const bool rebuild =
      o.rebuildCareer ||
      ask.Message("Encyclopedia Update Complete!\r\rWould you like to rebuild your Career Encyclopedia(Recommended)?",
                  "Rebuild Career Encyclopedia?", PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
  if (rebuild) {
    show("Rebuilding Career...");
    const std::string done = BuildCareerEnc(p);
    show("");
    ask.Message(done, done);
    p.rules->LeagueRules.DisplayCareerStats = 1;
    SaveLeagueRules(p);
    result.careerRebuilt = true;
  }
  return result;
}

}  // namespace bb
