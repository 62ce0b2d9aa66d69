/*
 * Turns the source rows of one season into player records, rosters and ratings. Batting rows open
 * records, pitching rows join the record with the same id and team or open their own, and fielding
 * rows add to records already there. The steps of PlayerBuild share the working set's player
 * tables, numbered from 1, and run in a fixed order: counts, first write, rosters, ratings, then
 * range ratings and a second write. The season's setup must have run before, since it empties
 * those tables and names the teams that the records are matched to.
 */
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/ratings/rating_frame.h"
#include "engine/ratings/rating_generation.h"
#include "history/tools/negro_leagues/negro_league_build.h"
#include "history/tools/vendor/vendor_season_files.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

constexpr int kNegroLeagueNumber = 5;
// The team number a new record carries until Rosters finds its team; unmatched records keep it.
constexpr int kFreeAgentPool = 99;
constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// League figures per 1000 at-bats, used to fill in counts the source leaves at zero. They stay 0
// when the era table has no record of the year, and then the estimates come to 0 too.
struct LeagueRates {
  double strikeouts = 0, sacrificeFlies = 0, doublePlays = 0;
};

std::string Trimmed(std::string_view s) { return Trim(std::string(s)); }

// Stores a count into its field, held at the field's limits and noted when it is.
class Counts {
 public:
  Counts(std::vector<std::string>& notes, const PlayerRecord& who) : notes_(notes), who_(who) {}
  void Set(std::int16_t& f, double v, const char* what) { Store(f, v, what); }
  void Set(std::uint8_t& f, double v, const char* what) { Store(f, v, what); }

 private:
  // The fraction is dropped first, so a note means that the limit changed the count. A count of
  // 300 for a one-byte field is stored as 255 and noted with the player's name, and the build goes
  // on.
  template <class Field>
  void Store(Field& f, double v, const char* what) {
    const long long whole = IntFloor(v);
    if constexpr (sizeof(Field) == 1)
      f = ClampToByte(whole);
    else
      f = ClampToInt16(whole);
    if (f != whole)
      notes_.push_back(Cp1252ToUtf8(Trim(who_.FirstName) + " " + Trim(who_.LastName)) + ": " + what +
                       SignedText(whole) + " held at its field's limit");
  }
  std::vector<std::string>& notes_;
  const PlayerRecord& who_;
};

// The share of stolen bases taken as caught stealing, by steals per 600 at-bats: the busier the
// runner, the smaller the share. The tests depend on their order; what is left for the last line
// is a rate above 4 and below 10. With 12 steals in 299 at-bats the rate is 12 / 300 * 600 = 24,
// the factor 0.31, and 3.72 rounds to 4.
double CaughtStealingFactor(double rate) {
  if (rate >= 40) return 0.22;
  if (rate >= 30) return 0.27;
  if (rate >= 20) return 0.31;
  if (rate >= 10) return 0.43;
  if (rate <= 2) return 1.0;
  if (rate <= 4) return 0.8;
  return 0.5;
}

class PlayerBuild {
 public:
  PlayerBuild(Program& p, NegroSeasonBuild& b) : p_(p), b_(b), w_(*p.working) {
    const SourceTable& master = b.sources.SourceMaster;
    // Rows count from 1, which leaves 0 free to mean an unknown id in Master. A repeated id keeps
    // its last row.
    for (std::size_t r = 1; r <= master.Count(); ++r) masterById_[std::string(master.Cell(2, r))] = r;
    if (EraRecordTable::Contains(kNegroLeagueNumber, b.year)) {
      const EraRecord& era = p.era->EraTable(kNegroLeagueNumber, b.year);
      rates_ = {era.EraStrikeouts, era.EraSacrificeFlies, era.EraDoublePlays};
    }
  }

  // Pitching has to follow Batting to find the records it joins, and Fielding follows both because
  // it opens none. FieldingRange comes last: it reads the rosters that Rosters filled, and its
  // write carries the ratings and the FinalPass changes to disk.
  void Run() {
    Batting();
    Pitching();
    Fielding();
    WriteAll();
    Rosters();
    Ratings();
    FinalPass();
    FieldingRange();
  }

 private:
  // The reference holds until the next NewRecord, whose resize may move the table.
  PlayerRecord& R(std::size_t n) { return w_.LeaguePlayerTable[n]; }
  std::size_t Master(const SourceTable& t, std::size_t row) {
    auto at = masterById_.find(std::string(t.Cell(1, row)));
    return at == masterById_.end() ? 0 : at->second;
  }
  // The separator keeps id and team apart, so that "ab" with "c" and "a" with "bc" give different
  // keys.
  static std::string Key(std::string_view id, std::string_view team) {
    return std::string(id) + '\x1f' + Trimmed(team);
  }

  // Appends a record and keeps three tables the same length: player, extra and source id share the
  // number n. Names, size, age and hands come from master row m, the team from the row of t. A
  // second batting row for the same id and team opens another record, and byKey_ then points to
  // the newer one.
  std::size_t NewRecord(const SourceTable& t, std::size_t row, std::size_t m) {
    const SourceTable& master = b_.sources.SourceMaster;
    const std::size_t n = static_cast<std::size_t>(++w_.LeaguePlayerCount);
    w_.LeaguePlayerTable.resize(n + 1, PlayerRecord{});
    w_.LeaguePlayerExtraTable.resize(n + 1, PlayerExtraRecord{});
    b_.idByRecord.resize(n + 1);
    b_.idByRecord[n] = std::string(t.Cell(1, row));
    PlayerRecord& r = w_.LeaguePlayerTable[n] = DecodePlayerRecord(Bytes(kPlayerRecordLength, 0));
    PlayerExtraRecord& x = w_.LeaguePlayerExtraTable[n] = DecodePlayerExtraRecord(Bytes(kPlayerExtraRecordLength, 0));
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = kFreeAgentPool;
    r.LegacyTeamByte = kFreeAgentPool;
    r.LayoutMarker = 251;
    // Converted before the cut, so the three places count single-byte letters. Rosters compares
    // this short code with the team abbreviation, cut to three in the same way, while byKey_ uses
    // the whole team text.
    r.OriginalTeam = Utf8ToCp1252(Trimmed(t.Cell(4, row))).substr(0, 3);
    r.OriginalTeamMarker = 99;
    r.FirstName = Utf8ToCp1252(master.Cell(15, m)).substr(0, 15);
    r.LastName = Utf8ToCp1252(master.Cell(16, m)).substr(0, 15);
    r.ShortName = r.LastName;
    x.Weight = ClampToInt16(static_cast<long long>(master.Number(23, m)));
    const long long inches = IntFloor(master.Number(24, m));
    x.HeightFeet = ClampToByte(inches / 12);
    x.HeightInches = ClampToByte(inches % 12);
    const double born = master.Number(3, m);
    // The age is the season less the birth year, 1921 - 1895 = 26; without a birth year it is 0.
    r.Age = ClampToByte(born > 0 ? b_.year - static_cast<long long>(born) : 0);
    const std::string bats(master.Cell(25, m)), throws(master.Cell(26, m));
    // A both-sided batter is stored as S, whether the table says B or already S; a blank becomes a
    // space.
    r.Bats = bats.empty() ? ' ' : (bats[0] == 'B' ? 'S' : bats[0]);
    r.Throws = throws.empty() ? ' ' : throws[0];
    r.StatYear = static_cast<std::int16_t>(b_.year);
    r.StatLeague = kNegroLeagueNumber;
    byKey_[Key(t.Cell(1, row), t.Cell(4, row))] = n;
    return n;
  }

  void Batting() {
    const SourceTable& t = b_.sources.SourceBatting;
    for (std::size_t row = 1; row <= t.Count(); ++row) {
      if (t.Number(2, row) != b_.year) continue;
      const std::size_t m = Master(t, row);
      if (m == 0) continue;
      PlayerRecord& r = R(NewRecord(t, row, m));
      Counts c(b_.notes, r);
      StatLine& s = r.CombinedBattingLine;
      BattingExtraLine& x = r.BattingExtrasByKind[0];
      c.Set(x.GamesPlayed, t.Number(6, row), "games");
      c.Set(s.AtBats, t.Number(8, row), "at-bats");
      c.Set(s.BaseHits, t.Number(9, row), "hits");
      c.Set(s.Doubles, t.Number(10, row), "doubles");
      c.Set(s.Triples, t.Number(11, row), "triples");
      c.Set(s.HomeRuns, t.Number(12, row), "home runs");
      c.Set(x.BatterRuns, t.Number(13, row), "runs");
      c.Set(s.RunsBattedIn, t.Number(14, row), "runs batted in");
      c.Set(s.BasesOnBalls, t.Number(15, row), "walks");
      c.Set(s.Strikeouts, t.Number(16, row), "strikeouts");
      c.Set(s.HitByPitch, t.Number(17, row), "hit by pitch");
      c.Set(s.SacrificeFlies, t.Number(18, row), "sacrifice flies");
      c.Set(s.SacrificeHits, t.Number(19, row), "sacrifice hits");
      c.Set(x.StolenBases, t.Number(20, row), "stolen bases");
      c.Set(x.CaughtStealing, t.Number(21, row), "caught stealing");
      c.Set(x.GroundedIntoDoublePlays, t.Number(22, row), "double plays");
      const double ab = s.AtBats;
      // Zero is taken as not recorded and replaced by an estimate. The + 1 keeps a player without
      // at-bats from dividing by zero, and one without steals still gets 0.
      if (x.CaughtStealing == 0) {
        const double rate = x.StolenBases / (ab + 1) * 600;
        c.Set(x.CaughtStealing, std::floor(x.StolenBases * CaughtStealingFactor(rate) + 0.5), "caught stealing");
      }
      // With 90 strikeouts per 1000 in the league, 250 at-bats give 22.5, rounded up to 23.
      if (s.Strikeouts == 0) c.Set(s.Strikeouts, std::floor(ab * rates_.strikeouts / 1000 + 0.5), "strikeouts");
      if (s.SacrificeFlies == 0)
        c.Set(s.SacrificeFlies, std::floor(ab * rates_.sacrificeFlies / 1000 + 0.5), "sacrifice flies");
      if (x.GroundedIntoDoublePlays == 0)
        c.Set(x.GroundedIntoDoublePlays, std::floor(ab * rates_.doublePlays / 1000 + 0.5), "double plays");
    }
  }

  // Thirds of an inning are dropped: 200 outs make 66 innings.
  void UsageFromPitching(PlayerRecord& r) {
    const PitchingTotalsLine& pt = r.PitchingTotals[0];
    r.UsageLimitInnings = static_cast<std::int16_t>(pt.OutsPitched / 3);
    r.UsageLimitGames = pt.GamesPitched;
    r.UsageLimitStarts = pt.GamesStarted;
  }

  // Rows are matched on id and team, so a pitcher with two teams has a record for each. Should two
  // rows carry the same key, the later one's counts replace the earlier one's.
  void Pitching() {
    const SourceTable& t = b_.sources.SourcePitching;
    for (std::size_t row = 1; row <= t.Count(); ++row) {
      if (t.Number(2, row) != b_.year) continue;
      const std::size_t m = Master(t, row);
      if (m == 0) continue;
      auto at = byKey_.find(Key(t.Cell(1, row), t.Cell(4, row)));
      PlayerRecord& r = R(at != byKey_.end() ? at->second : NewRecord(t, row, m));
      Counts c(b_.notes, r);
      r.ListWithPitchers = 1;
      PitchingTotalsLine& pt = r.PitchingTotals[0];
      StatLine& s = r.CombinedPitchingLine;
      c.Set(pt.Wins, t.Number(6, row), "wins");
      c.Set(pt.Losses, t.Number(7, row), "losses");
      c.Set(pt.Saves, t.Number(8, row), "saves");
      c.Set(pt.GamesPitched, t.Number(9, row), "games pitched");
      c.Set(pt.GamesStarted, t.Number(10, row), "games started");
      c.Set(pt.CompleteGames, t.Number(11, row), "complete games");
      c.Set(pt.Shutouts, t.Number(12, row), "shutouts");
      c.Set(pt.OutsPitched, t.Number(13, row), "outs");
      c.Set(pt.BattersFaced, t.Number(14, row), "batters faced");
      c.Set(s.AtBats, t.Number(15, row), "at-bats against");
      c.Set(s.BaseHits, t.Number(16, row), "hits against");
      c.Set(s.Doubles, t.Number(17, row), "doubles against");
      c.Set(s.Triples, t.Number(18, row), "triples against");
      c.Set(s.HomeRuns, t.Number(19, row), "home runs against");
      c.Set(pt.PitcherRunsAllowed, t.Number(20, row), "runs allowed");
      c.Set(pt.EarnedRuns, t.Number(21, row), "earned runs");
      c.Set(s.BasesOnBalls, t.Number(22, row), "walks allowed");
      c.Set(s.Strikeouts, t.Number(23, row), "strikeouts");
      c.Set(s.HitByPitch, t.Number(24, row), "hit batsmen");
      c.Set(s.SacrificeFlies, t.Number(25, row), "sacrifice flies against");
      c.Set(s.SacrificeHits, t.Number(26, row), "sacrifice hits against");
      c.Set(pt.WildPitches, t.Number(30, row), "wild pitches");
      c.Set(pt.Balks, t.Number(31, row), "balks");
      if (s.SacrificeFlies == 0)
        c.Set(s.SacrificeFlies, std::floor(s.AtBats * rates_.sacrificeFlies / 1000 + 0.5), "sacrifice flies against");
      // Copied after the sacrifice flies are estimated, so the split line agrees with the combined
      // one.
      r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))] = s;
      UsageFromPitching(r);
    }
  }

  // A player with neither a batting nor a pitching row for the team is passed over. Each row used
  // sets the fielding line of its own position on the player's record.
  void Fielding() {
    const SourceTable& t = b_.sources.SourceFielding;
    for (std::size_t row = 1; row <= t.Count(); ++row) {
      if (t.Number(2, row) != b_.year || Master(t, row) == 0) continue;
      auto at = byKey_.find(Key(t.Cell(1, row), t.Cell(4, row)));
      if (at == byKey_.end()) continue;
      // Checked before the build: every text here names a position or none.
      const int position = NegroFieldingPosition(std::string(t.Cell(6, row)));
      if (position <= 0) continue;
      PlayerRecord& r = R(at->second);
      Counts c(b_.notes, r);
      FieldingLine& f = RealFielding(r, position);
      c.Set(f.GamesAtPosition, t.Number(7, row), "games at a position");
      c.Set(f.Putouts, t.Number(10, row), "putouts");
      c.Set(f.Assists, t.Number(11, row), "assists");
      c.Set(f.FieldingErrors, t.Number(12, row), "errors");
      c.Set(f.DoublePlaysTurned, t.Number(13, row), "double plays turned");
      if (position == 2) c.Set(r.PassedBalls[0], t.Number(14, row), "passed balls");
    }
  }

  // Both files are written whole in record order, so that the nth entry of one belongs with the
  // nth of the other. Element 0 is a filler and is not written.
  void WriteAll() {
    Bytes players, extras;
    for (std::size_t n = 1; n <= static_cast<std::size_t>(w_.LeaguePlayerCount); ++n) {
      const Bytes a = EncodePlayerRecord(R(n));
      players.insert(players.end(), a.begin(), a.end());
      const Bytes x = EncodePlayerExtraRecord(w_.LeaguePlayerExtraTable[n]);
      extras.insert(extras.end(), x.begin(), x.end());
    }
    WriteWholeFile(p_.LeagueFile(kPlayerFileName), players);
    WriteWholeFile(p_.LeagueFile(kPlayerExtraFileName), extras);
  }

  // Each record onto the roster of the team whose abbreviation is its team's (the
  // last such number); the teams are loaded once each, their players in record order.
  void Rosters() {
    auto& teams = p_.directory->TeamTable;
    std::map<std::string, int> teamByCode;
    for (int team = 1; team <= 240; ++team) {
      if (team > 80 && team < 201) continue;
      const std::string code = Trim(teams[static_cast<std::size_t>(team)].TeamAbbreviation);
      if (!code.empty() || teams[static_cast<std::size_t>(team)].TeamInUse == 1) teamByCode[code] = team;
    }
    std::map<int, std::vector<std::size_t>> byTeam;
    for (std::size_t n = 1; n <= static_cast<std::size_t>(w_.LeaguePlayerCount); ++n) {
      const std::string code = Trim(R(n).OriginalTeam);
      auto at = teamByCode.find(code);
      // A record without a matching team stays in the free-agent pool and goes onto no roster.
      if (code.empty() || at == teamByCode.end()) continue;
      PlayerRecord& r = R(n);
      r.PlayerTeamNumber = static_cast<std::int16_t>(at->second);
      r.LegacyTeamByte = static_cast<std::uint8_t>(at->second);
      r.LayoutMarker = 251;
      byTeam[at->second].push_back(n);
    }
    for (const auto& [team, records] : byTeam) {
      // LoadTeam and SaveTeam are not told the team; slot 1 and the current team number must name
      // it before either runs.
      w_.TeamSlot = 1;
      w_.CurrentTeam = team;
      w_.SlotTeamNumber[1] = team;
      LoadTeam(p_);
      auto& roster = teams[static_cast<std::size_t>(team)].RosterPlayerNumbers;
      for (std::size_t n : records) {
        for (std::size_t k = 1; k <= 100; ++k) {
          if (roster[k] != 0) continue;
          roster[k] = static_cast<std::int16_t>(n);
          break;
        }
      }
      SaveTeam(p_);
    }
  }

  void Ratings() {
    GenerateSeasonRatingsBeforeRange(p_);
  }

  // Sets the season's playing limits from the real totals: at-bats, innings, games and starts.
  // Nothing is written here; the changes go out with the write that ends FieldingRange.
  void FinalPass() {
    for (std::size_t n = 1; n <= static_cast<std::size_t>(w_.LeaguePlayerCount); ++n) {
      PlayerRecord& r = R(n);
      AvailableAllSeason(r);
      r.SplitBattingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))] = r.CombinedBattingLine;
      r.SplitPitchingLines[static_cast<std::size_t>(StatLineIndex(1, kRealKind))] = r.CombinedPitchingLine;
      r.UsageLimitAtBats = r.CombinedBattingLine.AtBats;
      UsageFromPitching(r);
    }
  }

  // The league's chances per game by position from the rostered players with five
  // games or more there, then the range ratings with the Negro-league factor.
  void FieldingRange() {
    const auto& teams = p_.directory->TeamTable;
    PositionChanceSums sums;
    for (int team = 1; team <= 240; ++team) {
      if ((team > 80 && team < 201) || teams[static_cast<std::size_t>(team)].TeamInUse != 1) continue;
      for (std::size_t k = 1; k <= 100; ++k) {
        const int n = teams[static_cast<std::size_t>(team)].RosterPlayerNumbers[k];
        if (n < 1 || n > w_.LeaguePlayerCount) continue;
        PlayerRecord& r = R(static_cast<std::size_t>(n));
        // A player counts for the team his own record names, so a listing on a second roster does
        // not double his games.
        if (r.PlayerTeamNumber != team) continue;
        for (int pos = 1; pos <= 9; ++pos) {
          const FieldingLine& f = RealFielding(r, pos);
          if (f.GamesAtPosition < 5) continue;
          sums.games[static_cast<std::size_t>(pos)] += f.GamesAtPosition;
          sums.chances[static_cast<std::size_t>(pos)] += f.Putouts + f.Assists;
        }
      }
    }
    RatingInputs inputs;
    sums.StoreAverages(inputs.PositionChanceAverage);
    inputs.NegroLeagueData = true;
    GenerateFieldingRangeRatings(p_, inputs);
    WriteAll();
  }

  Program& p_;
  NegroSeasonBuild& b_;
  WorkingSet& w_;
  std::unordered_map<std::string, std::size_t> masterById_;
  std::unordered_map<std::string, std::size_t> byKey_;  // (id, team) -> its last record
  LeagueRates rates_;
};

}  // namespace

// Gives 1 to 9, 0 for no fielding position, or -1 for a text it cannot place. Matching looks at
// the first letter and the last match wins, so the odd cases come first: "C" alone is the catcher,
// while "CF" runs on past 2 to 8, and PH and PR would otherwise count as pitchers. "1B" gives 3,
// "OF" gives -1.
int NegroFieldingPosition(const std::string& text) {
  const std::string t = UpperCp1252(Trim(text));
  if (t.empty() || t == "PH" || t == "PR") return 0;
  if (t == "C") return 2;
  int found = -1;
  for (int pos = 1; pos <= 9; ++pos)
    if (kPositionNames[pos][0] == t[0]) found = pos;
  return found;
}

void BuildNegroSeasonPlayers(Program& p, NegroSeasonBuild& b) { PlayerBuild(p, b).Run(); }

}  // namespace bb
