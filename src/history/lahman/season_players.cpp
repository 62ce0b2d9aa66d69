// The players of every team of a season: one player per batting row of the team,
// one more for each pitcher without one, with names and hands from the people table,
// the real season's counts, estimated splits and the team's manager defaults.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "history/lahman/season_lines.h"
#include "history/lahman/season_steps.h"
#include "history/manager_defaults_tool.h"
#include "platform/numbers/numbers.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "engine/ratings/rating_frame.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "platform/desktop/colour_contrast.h"
#include "store/team/team_io.h"
#include "store/team/team_load_derivations.h"

namespace bb {
namespace {

// The record layout in which the team number lives in PlayerTeamNumber; a record
// without it would take its team from the one-byte legacy field at its first load.
constexpr std::uint8_t kTeamNumberLayout = 251;

// The position a fielding code stands for: 1..9, 10 for the outfield as a whole, 0
// for any other code.
int PositionOfCode(const std::string& code) {
  static const char* const kCodes[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF"};
  for (int i = 0; i < 10; ++i)
    if (code == kCodes[i]) return i + 1;
  return 0;
}

std::uint8_t Byte(std::int32_t v) { return ClampToByte(v); }
std::int16_t Word(std::int32_t v) { return ClampToInt16(v); }

// Builds one team in working slot 1.
class TeamPass {
 public:
  TeamPass(Program& p, SeasonBuild& b, int team)
      : p_(p), b_(b), team_(team), w_(*p.working), players_(w_.PlayerTable[1]), extras_(w_.PlayerExtraTable[1]) {}

  void Run() {
    for (std::size_t k = 0; k <= kRosterPlaces; ++k) {
      players_[k] = PlayerRecord{};
      extras_[k] = PlayerExtraRecord{};
    }
    w_.CurrentTeam = team_;
    w_.TeamSlot = 1;
    w_.SlotTeamNumber[1] = team_;
    LoadTeam(p_);
    TouchUpTeam();
    teamId_ = b_.clubIds.at(static_cast<std::size_t>(team_ - 1));
    for (std::size_t row : b_.tables.BattingOf(b_.season.year, teamId_)) AddBatter(b_.tables.batting[row]);
    for (std::size_t row : b_.tables.PitchingOf(b_.season.year, teamId_)) AddPitcher(b_.tables.pitching[row]);
    for (int k = 1; k <= roster_; ++k)
      if (players_[static_cast<std::size_t>(k)].PlayerTeamNumber == team_) SetFielding(k);
    SetAvailabilityWindows();
    ResetTeamManagerDefaults(p_, 1, team_);
    SaveTeam(p_);
    RequireSeasonFolder(p_, b_);
  }

 private:
  TeamRecord& Team() { return p_.directory->TeamTable[static_cast<std::size_t>(team_)]; }
  PlayerRecord& Player(int k) { return players_[static_cast<std::size_t>(k)]; }

  void TouchUpTeam() {
    TeamRecord& t = Team();
    t.TeamSeasonYear = static_cast<std::int16_t>(b_.season.year);
    t.TeamLeagueNumber = static_cast<std::uint8_t>(b_.season.leagueNumber);
    // Both pairs read on the game screen: the home pair, and the road pair, which an
    // unreadable one gives way to the home pair turned about (as a first load makes it).
    t.HomeForeColor = ReadableForeColour(t.HomeBackColor, t.HomeForeColor);
    if (ColourContrast(t.RoadBackColor, t.RoadForeColor) < kReadableContrast) {
      t.RoadBackColor = t.HomeForeColor;
      t.RoadForeColor = t.HomeBackColor;
    }
    t.RoadForeColor = ReadableForeColour(t.RoadBackColor, t.RoadForeColor);
    t.RosterPlayerNumbers.fill(0);
  }

  int AddPlayer(const std::string& playerId) {
    if (roster_ >= kRosterPlaces) throw std::runtime_error("team " + teamId_ + " has more than 100 players");
    const int k = ++roster_;
    const std::int16_t number = static_cast<std::int16_t>(++b_.players);
    ids_[static_cast<std::size_t>(k)] = playerId;
    Team().RosterPlayerNumbers[static_cast<std::size_t>(k)] = number;
    PlayerRecord& r = Player(k);
    r.PlayerRecordNumber = number;
    r.StatYear = static_cast<std::int16_t>(b_.season.year);
    r.StatLeague = static_cast<std::int16_t>(b_.season.leagueNumber);
    r.PlayerTeamNumber = static_cast<std::int16_t>(team_);
    r.LegacyTeamByte = static_cast<std::uint8_t>(team_);
    r.LayoutMarker = kTeamNumberLayout;
    r.StatParkNumber = Team().TeamHomeParkNumber;
    if (const LahmanPersonRow* person = b_.tables.Person(playerId)) SetPerson(r, *person);
    return k;
  }

  void SetPerson(PlayerRecord& r, const LahmanPersonRow& person) {
    r.FirstName = RecordText(person.firstName, 15);
    r.LastName = RecordText(person.lastName, 15);
    r.ShortName = r.LastName;
    const int year = b_.season.year;
    r.Age = person.birthYear != 0 && person.birthYear < year - 10 ? Byte(year - person.birthYear) : 0;
    r.Bats = person.bats == "B" ? 'S' : person.bats.empty() ? ' ' : person.bats[0];
    r.Throws = person.throws.empty() ? ' ' : person.throws[0];
  }

  void AddBatter(const LahmanStatRow& row) {
    const int k = AddPlayer(row.playerId);
    stints_[static_cast<std::size_t>(k)] = row[3];
    PlayerRecord& r = Player(k);
    BattingExtraLine& x = r.BattingExtrasByKind[kRealKind - 1];
    StatLine& c = r.CombinedBattingLine;
    x.GamesPlayed = Word(row[6]);
    c.AtBats = Word(row[7]);
    x.BatterRuns = Byte(row[8]);
    c.BaseHits = Word(row[9]);
    c.Doubles = Byte(row[10]);
    c.Triples = Byte(row[11]);
    c.HomeRuns = Byte(row[12]);
    c.RunsBattedIn = Word(row[13]);
    x.StolenBases = Byte(row[14]);
    x.CaughtStealing = Byte(row[15]);
    c.BasesOnBalls = Word(row[16]);
    c.Strikeouts = Word(row[17]);
    c.IntentionalWalks = Byte(row[18]);
    c.HitByPitch = Byte(row[19]);
    c.SacrificeHits = Byte(row[20]);
    c.SacrificeFlies = Byte(row[21]);
    x.GroundedIntoDoublePlays = Byte(row[22]);
    SplitSeasonLine(c, BatterSplitShares(r.Bats, c.AtBats, x.GamesPlayed), RealBatting(r, 1), RealBatting(r, 2));
  }

  // The last roster place already holding the player, or a new one.
  int PlaceOfPitcher(const std::string& playerId) {
    for (int k = roster_; k >= 1; --k)
      if (ids_[static_cast<std::size_t>(k)] == playerId) return k;
    return AddPlayer(playerId);
  }

  void AddPitcher(const LahmanStatRow& row) {
    const int k = PlaceOfPitcher(row.playerId);
    if (stints_[static_cast<std::size_t>(k)] == 0) stints_[static_cast<std::size_t>(k)] = row[3];
    PlayerRecord& r = Player(k);
    PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
    StatLine& c = r.CombinedPitchingLine;
    t.Wins = Byte(row[6]);
    t.Losses = Byte(row[7]);
    t.GamesPitched = Byte(row[8]);
    t.GamesStarted = Byte(row[9]);
    t.CompleteGames = Byte(row[10]);
    t.Shutouts = Byte(row[11]);
    t.Saves = Byte(row[12]);
    t.OutsPitched = Word(row[13]);
    c.BaseHits = Word(row[14]);
    EstimateLongHitsAllowed(c);
    t.EarnedRuns = Word(row[15]);
    c.HomeRuns = Byte(row[16]);
    c.BasesOnBalls = Word(row[17]);
    c.Strikeouts = Word(row[18]);
    c.IntentionalWalks = Byte(row[21]);
    t.WildPitches = Byte(row[22]);
    c.HitByPitch = Byte(row[23]);
    t.Balks = Byte(row[24]);
    t.BattersFaced = Word(row[25]);
    t.GamesFinished = Byte(row[26]);
    t.PitcherRunsAllowed = Word(row[27]);
    c.SacrificeHits = Byte(row[28]);
    c.SacrificeFlies = Byte(row[29]);
    t.PitcherGidpInduced = Byte(row[30]);
    r.ListWithPitchers = 1;
    c.AtBats = PitcherAtBatsAgainst(c, t);
    SplitSeasonLine(c, PitcherSplitShares(r.Throws), RealPitching(r, 1), RealPitching(r, 2));
  }

  // The pitching table has no doubles or triples allowed. Left at none, every pitcher
  // would read as one who gives up no long hits (the strongest ground-ball type); the
  // league's doubles and triples per hit of the season stand in for his.
  void EstimateLongHitsAllowed(StatLine& c) {
    const EraRates e = EraRatesOf(p_.era->EraTable, b_.season.leagueNumber, b_.season.year);
    if (e.Hits <= 0) return;
    c.Doubles = Byte(static_cast<std::int32_t>(RoundHalfEven(c.BaseHits * e.Doubles / e.Hits)));
    c.Triples = Byte(static_cast<std::int32_t>(RoundHalfEven(c.BaseHits * e.Triples / e.Hits)));
  }

  // Fielding by position from the player's rows for the team; a later row of the
  // same position replaces an earlier one. Outfield play recorded only as a whole
  // is spread over the three fields.
  void SetFielding(int k) {
    PlayerRecord& r = Player(k);
    OutfieldTotals outfield;
    for (std::size_t i : b_.tables.FieldingOf(b_.season.year, teamId_, ids_[static_cast<std::size_t>(k)])) {
      const LahmanStatRow& row = b_.tables.fielding[i];
      const int pos = PositionOfCode(row.position);
      if (pos == 0) continue;
      if (pos == 10) {
        outfield = {row[7], row[10], row[11], row[12], row[13]};
        continue;
      }
      FieldingLine& f = RealFielding(r, pos);
      f.GamesAtPosition = Byte(row[7]);
      f.Putouts = Word(row[10]);
      f.Assists = Word(row[11]);
      f.FieldingErrors = Byte(row[12]);
      f.DoublePlaysTurned = Byte(row[13]);
      if (pos == 2) r.PassedBalls[kRealKind - 1] = Byte(row[14]);
    }
    SplitOutfieldPlay(r, outfield);
  }

  // The club's code in the game log: the Teams table's id, or its Retrosheet code.
  bool IsThisClub(const std::string& code) const {
    if (code == teamId_) return true;
    for (const LahmanTeamRow& row : b_.teamRows)
      if (row.year == b_.season.year && row.league == b_.season.leagueCode && row.teamId == teamId_)
        return !row.retroCode.empty() && row.retroCode == code;
    return false;
  }

  // The day of the year of a date month * 100 + day, and back.
  int DayOfYear(int date) const {
    static constexpr int kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int month = std::clamp(date / 100, 1, 12), year = b_.season.year;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kBefore[month] + (leap && month > 2 ? 1 : 0) + date % 100;
  }
  int DateOfDay(int day) const {
    int month = 12;
    while (month > 1 && DayOfYear(month * 100 + 1) > day) --month;
    return month * 100 + (day - DayOfYear(month * 100 + 1) + 1);
  }

  // The window of a man the log does not date but the tables give several stints in
  // the season: the season's span from the league's first to its last logged game,
  // shared among his stints in their order by his games in each, this stint's share
  // kept within the club's own first and last logged games. False for a man of one stint.
  bool EstimatedWindow(int k, int seasonFirst, int seasonLast, int clubFirst, int clubLast, int& from, int& to) const {
    const std::string& id = ids_[static_cast<std::size_t>(k)];
    const int stint = stints_[static_cast<std::size_t>(k)];
    std::map<int, double> games;  // by stint
    for (const LahmanStatRow& row : b_.tables.batting)
      if (row.year == b_.season.year && row.playerId == id) games[row[3]] += row[6];
    if (games.empty())
      for (const LahmanStatRow& row : b_.tables.pitching)
        if (row.year == b_.season.year && row.playerId == id) games[row[3]] += row[8];
    double before = 0, through = 0, total = 0;
    for (const auto& [s, g] : games) {
      total += g;
      if (s < stint) before += g;
      if (s <= stint) through += g;
    }
    if (games.size() < 2 || total <= 0 || games.count(stint) == 0) return false;
    const int first = DayOfYear(seasonFirst), span = DayOfYear(seasonLast) - first;
    int a = first + static_cast<int>(std::lround(span * before / total));
    int z = first + static_cast<int>(std::lround(span * through / total));
    a = std::max(a, DayOfYear(clubFirst));
    z = std::min(z, DayOfYear(clubLast));
    if (a > z) return false;
    from = DateOfDay(a);
    to = DateOfDay(z);
    return true;
  }

  // The dates each man played for the club as the season's game log shows them: the
  // days he started on the mound (every log names the starting pitchers) and, where
  // the log holds the lineups, the days he was in the starting nine. His window runs
  // from the first to the last. Without lineups a man is dated by his starts on the
  // mound only when they make up at least half his games for the club: the log says
  // nothing of the rest. A man the log does not date but the tables give several
  // stints is dated by the estimate above; the rest keep the whole season.
  void SetAvailabilityWindows() {
    if (b_.logged.empty()) return;
    struct Dates {
      int first = 9999, last = 0, starts = 0;
    };
    std::map<std::string, Dates> byId;
    bool lineups = false;
    int seasonFirst = 9999, seasonLast = 0, clubFirst = 9999, clubLast = 0;
    for (const RetrosheetLoggedGame& g : b_.logged) {
      const int day = g.game.month * 100 + g.game.day;
      if (g.game.visitorLeague == b_.season.leagueCode || g.game.homeLeague == b_.season.leagueCode) {
        seasonFirst = std::min(seasonFirst, day);
        seasonLast = std::max(seasonLast, day);
      }
      if (IsThisClub(g.game.visitor) || IsThisClub(g.game.home)) {
        clubFirst = std::min(clubFirst, day);
        clubLast = std::max(clubLast, day);
      }
      for (int side = 0; side < 2; ++side) {
        if (!IsThisClub(side == 0 ? g.game.visitor : g.game.home)) continue;
        const auto s = static_cast<std::size_t>(side);
        const int date = g.game.month * 100 + g.game.day;
        std::vector<std::string> played(g.starters[s].begin(), g.starters[s].end());
        if (!played.front().empty()) lineups = true;
        played.push_back(g.startingPitcher[s]);
        std::sort(played.begin(), played.end());
        played.erase(std::unique(played.begin(), played.end()), played.end());
        for (const std::string& id : played) {
          if (id.empty()) continue;
          Dates& d = byId[id];
          d.first = std::min(d.first, date);
          d.last = std::max(d.last, date);
          if (id == g.startingPitcher[s]) ++d.starts;
        }
      }
    }
    for (int k = 1; k <= roster_; ++k) {
      PlayerRecord& r = Player(k);
      if (r.PlayerTeamNumber != team_) continue;
      const LahmanPersonRow* person = b_.tables.Person(ids_[static_cast<std::size_t>(k)]);
      const auto it = person == nullptr || person->retroId.empty() ? byId.end() : byId.find(person->retroId);
      const int games = std::max<int>(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed,
                                      r.PitchingTotals[kRealKind - 1].GamesPitched);
      int from = 0, to = 0;
      if (it != byId.end() && (lineups || 2 * it->second.starts >= games)) {
        from = it->second.first;
        to = it->second.last;
      } else if (clubLast == 0 || seasonLast == 0 ||
                 !EstimatedWindow(k, seasonFirst, seasonLast, clubFirst, clubLast, from, to)) {
        continue;
      }
      r.AvailableFromMonth = Byte(from / 100);
      r.AvailableFromDay = Byte(from % 100);
      r.AvailableToMonth = Byte(to / 100);
      r.AvailableToDay = Byte(to % 100);
    }
  }

  Program& p_;
  SeasonBuild& b_;
  const int team_;
  WorkingSet& w_;
  std::array<PlayerRecord, kRosterPlaces + 1>& players_;
  std::array<PlayerExtraRecord, kRosterPlaces + 1>& extras_;
  std::string teamId_;
  int roster_ = 0;
  // The Lahman player id of each roster place while the team is built.
  std::array<std::string, kRosterPlaces + 1> ids_{};
  std::array<int, kRosterPlaces + 1> stints_{};  // the table row's stint of each place
};

}  // namespace

void BuildSeasonPlayers(Program& p, SeasonBuild& b) {
  b.players = 0;
  for (const char* file : {kPlayerFileName, kPlayerExtraFileName}) WriteWholeFile(p.LeagueFile(file), Bytes{});
  for (int team : b.teams) TeamPass(p, b, team).Run();
}

}  // namespace bb
