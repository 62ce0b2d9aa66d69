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

// The fewest men of a club the program plays a game with: the nine and one more, as
// the game's set-up asks of a team it shows.
constexpr int kMenForAGame = 10;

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

  // A man back with the club after a stint elsewhere (another stint of his for the
  // same club) is one player: his rows' counts are added together, and his time away
  // becomes an inactive period (SetAvailabilityWindows).
  int PlaceOfReturningMan(const LahmanStatRow& row) const {
    for (int k = roster_; k >= 1; --k) {
      const auto& own = stints_[static_cast<std::size_t>(k)];
      if (ids_[static_cast<std::size_t>(k)] == row.playerId && !own.empty() &&
          std::find(own.begin(), own.end(), row[3]) == own.end())
        return k;
    }
    return 0;
  }

  void AddBatter(const LahmanStatRow& row) {
    int k = PlaceOfReturningMan(row);
    if (k == 0) k = AddPlayer(row.playerId);
    stints_[static_cast<std::size_t>(k)].push_back(row[3]);
    PlayerRecord& r = Player(k);
    BattingExtraLine& x = r.BattingExtrasByKind[kRealKind - 1];
    StatLine& c = r.CombinedBattingLine;
    x.GamesPlayed = Word(x.GamesPlayed + row[6]);
    c.AtBats = Word(c.AtBats + row[7]);
    x.BatterRuns = Byte(x.BatterRuns + row[8]);
    c.BaseHits = Word(c.BaseHits + row[9]);
    c.Doubles = Byte(c.Doubles + row[10]);
    c.Triples = Byte(c.Triples + row[11]);
    c.HomeRuns = Byte(c.HomeRuns + row[12]);
    c.RunsBattedIn = Word(c.RunsBattedIn + row[13]);
    x.StolenBases = Byte(x.StolenBases + row[14]);
    x.CaughtStealing = Byte(x.CaughtStealing + row[15]);
    c.BasesOnBalls = Word(c.BasesOnBalls + row[16]);
    c.Strikeouts = Word(c.Strikeouts + row[17]);
    c.IntentionalWalks = Byte(c.IntentionalWalks + row[18]);
    c.HitByPitch = Byte(c.HitByPitch + row[19]);
    c.SacrificeHits = Byte(c.SacrificeHits + row[20]);
    c.SacrificeFlies = Byte(c.SacrificeFlies + row[21]);
    x.GroundedIntoDoublePlays = Byte(x.GroundedIntoDoublePlays + row[22]);
    SplitSeasonLine(c, BatterSplitShares(r.Bats, c.AtBats, x.GamesPlayed), RealBatting(r, 1), RealBatting(r, 2));
  }

  // The last roster place already holding the player, or a new one.
  int PlaceOfPitcher(const std::string& playerId) {
    for (int k = roster_; k >= 1; --k)
      if (ids_[static_cast<std::size_t>(k)] == playerId) return k;
    return AddPlayer(playerId);
  }

  // A pitcher's rows for the club (a returning man has one for each of his stints
  // with it) are added together on his place.
  void AddPitcher(const LahmanStatRow& row) {
    const int k = PlaceOfPitcher(row.playerId);
    auto& own = stints_[static_cast<std::size_t>(k)];
    if (std::find(own.begin(), own.end(), row[3]) == own.end()) own.push_back(row[3]);
    PlayerRecord& r = Player(k);
    PitchingTotalsLine& t = r.PitchingTotals[kRealKind - 1];
    StatLine& c = r.CombinedPitchingLine;
    t.Wins = Byte(t.Wins + row[6]);
    t.Losses = Byte(t.Losses + row[7]);
    t.GamesPitched = Byte(t.GamesPitched + row[8]);
    t.GamesStarted = Byte(t.GamesStarted + row[9]);
    t.CompleteGames = Byte(t.CompleteGames + row[10]);
    t.Shutouts = Byte(t.Shutouts + row[11]);
    t.Saves = Byte(t.Saves + row[12]);
    t.OutsPitched = Word(t.OutsPitched + row[13]);
    c.BaseHits = Word(c.BaseHits + row[14]);
    EstimateLongHitsAllowed(c);
    t.EarnedRuns = Word(t.EarnedRuns + row[15]);
    c.HomeRuns = Byte(c.HomeRuns + row[16]);
    c.BasesOnBalls = Word(c.BasesOnBalls + row[17]);
    c.Strikeouts = Word(c.Strikeouts + row[18]);
    c.IntentionalWalks = Byte(c.IntentionalWalks + row[21]);
    t.WildPitches = Byte(t.WildPitches + row[22]);
    c.HitByPitch = Byte(c.HitByPitch + row[23]);
    t.Balks = Byte(t.Balks + row[24]);
    t.BattersFaced = Word(t.BattersFaced + row[25]);
    t.GamesFinished = Byte(t.GamesFinished + row[26]);
    t.PitcherRunsAllowed = Word(t.PitcherRunsAllowed + row[27]);
    c.SacrificeHits = Byte(c.SacrificeHits + row[28]);
    c.SacrificeFlies = Byte(c.SacrificeFlies + row[29]);
    t.PitcherGidpInduced = Byte(t.PitcherGidpInduced + row[30]);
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
  // same position and stint replaces an earlier one, the rows of his stints with the
  // club add up. Outfield play recorded only as a whole is spread over the three
  // fields by his games in each, where the appearances table has them.
  void SetFielding(int k) {
    PlayerRecord& r = Player(k);
    OutfieldTotals outfield;
    std::map<int, LahmanStatRow> byPosition;  // his last row of each position and stint
    for (std::size_t i : b_.tables.FieldingOf(b_.season.year, teamId_, ids_[static_cast<std::size_t>(k)])) {
      const LahmanStatRow& row = b_.tables.fielding[i];
      const int pos = PositionOfCode(row.position);
      if (pos != 0) byPosition[pos * 1000 + row[3]] = row;
    }
    for (int pos = 1; pos <= 9; ++pos) RealFielding(r, pos) = FieldingLine{};
    for (const auto& [key, row] : byPosition) {
      const int pos = key / 1000;
      if (pos == 10) {
        outfield = {outfield.games + row[7], outfield.putouts + row[10], outfield.assists + row[11],
                    outfield.errors + row[12], outfield.doublePlays + row[13]};
        continue;
      }
      FieldingLine& f = RealFielding(r, pos);
      f.GamesAtPosition = Byte(f.GamesAtPosition + row[7]);
      f.Putouts = Word(f.Putouts + row[10]);
      f.Assists = Word(f.Assists + row[11]);
      f.FieldingErrors = Byte(f.FieldingErrors + row[12]);
      f.DoublePlaysTurned = Byte(f.DoublePlaysTurned + row[13]);
      if (pos == 2) r.PassedBalls[kRealKind - 1] = Byte(r.PassedBalls[kRealKind - 1] + row[14]);
    }
    GamesByField fields;
    if (const LahmanAppearanceRow* a = b_.tables.AppearancesOf(b_.season.year, teamId_, ids_[static_cast<std::size_t>(k)]))
      fields = {a->leftField, a->centreField, a->rightField};
    SplitOutfieldPlay(r, outfield, fields);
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

  // Days of the year, first and last.
  struct Span {
    int from = 0, to = 0;
  };

  // The share of the season of each of a man's stints (all his clubs): the season's
  // span from the league's first to its last logged game, shared among his stints in
  // their order by his games in each. Empty for a man of one stint.
  std::map<int, Span> StintSpans(const std::string& id, int seasonFirst, int seasonLast) const {
    std::map<int, double> games;  // by stint
    for (const LahmanStatRow& row : b_.tables.batting)
      if (row.year == b_.season.year && row.playerId == id) games[row[3]] += row[6];
    if (games.empty())
      for (const LahmanStatRow& row : b_.tables.pitching)
        if (row.year == b_.season.year && row.playerId == id) games[row[3]] += row[8];
    double total = 0;
    for (const auto& entry : games) total += entry.second;
    std::map<int, Span> spans;
    if (games.size() < 2 || total <= 0) return spans;
    const int first = DayOfYear(seasonFirst), span = DayOfYear(seasonLast) - first;
    double before = 0;
    for (const auto& [stint, g] : games) {
      spans[stint] = {first + static_cast<int>(std::lround(span * before / total)),
                      first + static_cast<int>(std::lround(span * (before + g) / total))};
      before += g;
    }
    return spans;
  }

  // The window of a man the log does not date but the tables give several stints in
  // the season: from the start of his first stint with the club to the end of his last,
  // kept within the club's own first and last logged games, and the time between two
  // of his stints with the club, when he was with another, as inactive periods. False
  // for a man of one stint.
  bool EstimatedWindow(int k, int seasonFirst, int seasonLast, int clubFirst, int clubLast, Span& window,
                       std::vector<Span>& away) const {
    std::vector<int> own = stints_[static_cast<std::size_t>(k)];
    std::sort(own.begin(), own.end());
    const std::map<int, Span> spans = StintSpans(ids_[static_cast<std::size_t>(k)], seasonFirst, seasonLast);
    if (own.empty() || spans.count(own.front()) == 0 || spans.count(own.back()) == 0) return false;
    window = {std::max(spans.at(own.front()).from, DayOfYear(clubFirst)),
              std::min(spans.at(own.back()).to, DayOfYear(clubLast))};
    if (window.from > window.to) return false;
    for (std::size_t i = 0; i + 1 < own.size(); ++i) {
      if (own[i + 1] == own[i] + 1 || spans.count(own[i]) == 0 || spans.count(own[i + 1]) == 0) continue;
      const Span gone{spans.at(own[i]).to + 1, spans.at(own[i + 1]).from - 1};
      if (gone.from <= gone.to) away.push_back(gone);
    }
    return true;
  }

  // The window of a man neither the log nor his stints date, from the ends of his
  // career that fall in the season: from his first game in the majors when he made it
  // this season, to his last when it was this season's, each bounded by the club's
  // first and last logged games. An end that lies in another season leaves that side
  // open: a man of one stint who played before (or after) it was the club's from the
  // start (to the end, its playoff games included). False when both ends lie in other
  // seasons (nothing in the tables says when he played).
  bool CareerEdgesWindow(const LahmanPersonRow* person, int clubFirst, int clubLast, Span& window) const {
    if (person == nullptr) return false;
    const int debut = LahmanDateInYear(person->debut, b_.season.year);
    const int last = LahmanDateInYear(person->finalGame, b_.season.year);
    if (debut == 0 && last == 0) return false;
    window = {debut == 0 ? DayOfYear(101) : std::max(DayOfYear(clubFirst), DayOfYear(debut)),
              last == 0 ? DayOfYear(1231) : std::min(DayOfYear(clubLast), DayOfYear(last))};
    return window.from <= window.to;
  }

  // The runs of the club's games without a man that his own rate of playing explains
  // only once in a season of such runs or less: with s the share of the club's games
  // from his first to his last that he played, n their number, a run of r games
  // without him is a time away when n x (1 - s)^r is below 1. The days from the
  // club's first to its last game of the run.
  static std::vector<Span> AbsencesOf(const std::vector<int>& clubDays, const std::vector<std::size_t>& his) {
    std::vector<Span> away;
    if (his.size() < 2) return away;
    const double n = static_cast<double>(his.back() - his.front() + 1);
    const double missed = 1.0 - static_cast<double>(his.size()) / n;
    for (std::size_t i = 0; i + 1 < his.size(); ++i) {
      const std::size_t run = his[i + 1] - his[i] - 1;
      if (run == 0 || n * std::pow(missed, static_cast<double>(run)) >= 1.0) continue;
      away.push_back({clubDays[his[i] + 1], clubDays[his[i + 1] - 1]});
    }
    return away;
  }

  // The five longest times away become the record's inactive periods; the marker tells
  // a load of the team that they are the season's own.
  void SetInactivePeriods(PlayerRecord& r, std::vector<Span> away) const {
    std::stable_sort(away.begin(), away.end(),
                     [](const Span& x, const Span& y) { return x.to - x.from > y.to - y.from; });
    if (away.size() > r.InactiveStartMonth.size()) away.resize(r.InactiveStartMonth.size());
    std::sort(away.begin(), away.end(), [](const Span& x, const Span& y) { return x.from < y.from; });
    for (std::size_t i = 0; i < r.InactiveStartMonth.size(); ++i) {
      const int from = i < away.size() ? DateOfDay(away[i].from) : 0, to = i < away.size() ? DateOfDay(away[i].to) : 0;
      r.InactiveStartMonth[i] = Byte(from / 100);
      r.InactiveStartDay[i] = Byte(from % 100);
      r.InactiveStopMonth[i] = Byte(to / 100);
      r.InactiveStopDay[i] = Byte(to % 100);
    }
    r.InactivePeriodsMarker = 99;
  }

  // The days each man played for the club as the season's game log shows them: the
  // days he started on the mound (every log names the starting pitchers) and, where
  // the log holds the lineups, the days he was in the starting nine. His window runs
  // from the first to the last, and the runs of games without him that his rate of
  // playing does not explain (AbsencesOf) are his times away. Without lineups a man
  // is dated by his starts on the mound only when they make up at least half his
  // games for the club: the log says nothing of the rest. A man the log does not date
  // but the tables give several stints is dated by the estimate above, one of a single
  // stint by the ends of his career that fall in the season; the rest keep the whole
  // season.
  void SetAvailabilityWindows() {
    if (b_.logged.empty()) return;
    struct Dates {
      std::vector<std::size_t> games;  // his games among the club's, in order
      int starts = 0;
    };
    std::map<std::string, Dates> byId;
    std::vector<int> clubDays;  // the day of the year of each of the club's games, in order
    bool lineups = false;
    int seasonFirst = 9999, seasonLast = 0, clubFirst = 9999, clubLast = 0;
    for (const RetrosheetLoggedGame& g : b_.logged) {
      const int day = g.game.month * 100 + g.game.day;
      if (g.game.visitorLeague == b_.season.leagueCode || g.game.homeLeague == b_.season.leagueCode) {
        seasonFirst = std::min(seasonFirst, day);
        seasonLast = std::max(seasonLast, day);
      }
      const bool visitor = IsThisClub(g.game.visitor);
      if (!visitor && !IsThisClub(g.game.home)) continue;
      clubFirst = std::min(clubFirst, day);
      clubLast = std::max(clubLast, day);
      const std::size_t game = clubDays.size();
      clubDays.push_back(DayOfYear(day));
      const auto s = static_cast<std::size_t>(visitor ? 0 : 1);
      std::vector<std::string> played(g.starters[s].begin(), g.starters[s].end());
      if (!played.front().empty()) lineups = true;
      played.push_back(g.startingPitcher[s]);
      std::sort(played.begin(), played.end());
      played.erase(std::unique(played.begin(), played.end()), played.end());
      for (const std::string& id : played) {
        if (id.empty()) continue;
        Dates& d = byId[id];
        d.games.push_back(game);
        if (id == g.startingPitcher[s]) ++d.starts;
      }
    }
    struct Dated {
      int k = 0;
      Span window;
      std::vector<Span> away;
      bool byCareer = false;  // dated by the ends of his career only
    };
    std::vector<Dated> dated;
    int clubMen = 0;
    for (int k = 1; k <= roster_; ++k) {
      PlayerRecord& r = Player(k);
      if (r.PlayerTeamNumber != team_) continue;
      ++clubMen;
      const LahmanPersonRow* person = b_.tables.Person(ids_[static_cast<std::size_t>(k)]);
      const auto it = person == nullptr || person->retroId.empty() ? byId.end() : byId.find(person->retroId);
      const int games = std::max<int>(r.BattingExtrasByKind[kRealKind - 1].GamesPlayed,
                                      r.PitchingTotals[kRealKind - 1].GamesPitched);
      Dated d{k, {}, {}, false};
      if (it != byId.end() && (lineups || 2 * it->second.starts >= games)) {
        const std::vector<std::size_t>& his = it->second.games;
        d.window = {clubDays[his.front()], clubDays[his.back()]};
        d.away = AbsencesOf(clubDays, his);
      } else if (clubLast == 0 || seasonLast == 0) {
        continue;
      } else if (!EstimatedWindow(k, seasonFirst, seasonLast, clubFirst, clubLast, d.window, d.away)) {
        if (!CareerEdgesWindow(person, clubFirst, clubLast, d.window)) continue;
        d.byCareer = true;
      }
      dated.push_back(std::move(d));
    }
    KeepEnoughMenOnEveryDay(clubDays, clubMen - static_cast<int>(dated.size()), dated);
    for (const Dated& d : dated) {
      PlayerRecord& r = Player(d.k);
      const int from = DateOfDay(d.window.from), to = DateOfDay(d.window.to);
      r.AvailableFromMonth = Byte(from / 100);
      r.AvailableFromDay = Byte(from % 100);
      r.AvailableToMonth = Byte(to / 100);
      r.AvailableToDay = Byte(to % 100);
      SetInactivePeriods(r, d.away);
    }
  }

  // The ends of a career in the tables and the club's dates in the log do not always
  // agree: a club the career dates leave without enough men on one of its dates (it
  // played that day, so it had them) gets back the men dated by their careers alone
  // whose windows lie nearest that day, each window stretched to reach it, until it
  // has the men a game needs or none is left. `undated` men are there every day.
  template <class DatedMen>
  static void KeepEnoughMenOnEveryDay(std::vector<int> days, int undated, DatedMen& dated) {
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    auto there = [](const auto& d, int day) {
      if (day < d.window.from || day > d.window.to) return false;
      for (const Span& a : d.away)
        if (day >= a.from && day <= a.to) return false;
      return true;
    };
    for (int day : days) {
      int men = undated;
      for (const auto& d : dated) men += there(d, day) ? 1 : 0;
      while (men < kMenForAGame) {
        auto nearest = dated.end();
        int distance = 0;
        for (auto it = dated.begin(); it != dated.end(); ++it) {
          if (!it->byCareer || there(*it, day)) continue;
          const int gap = day < it->window.from ? it->window.from - day : day - it->window.to;
          if (gap > 0 && (nearest == dated.end() || gap < distance)) {
            nearest = it;
            distance = gap;
          }
        }
        if (nearest == dated.end()) break;
        if (day < nearest->window.from) nearest->window.from = day;
        else nearest->window.to = day;
        ++men;
      }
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
  // The table rows' stints of each place: more than one for a man back with the club.
  std::array<std::vector<int>, kRosterPlaces + 1> stints_{};
};

}  // namespace

void BuildSeasonPlayers(Program& p, SeasonBuild& b) {
  b.players = 0;
  for (const char* file : {kPlayerFileName, kPlayerExtraFileName}) WriteWholeFile(p.LeagueFile(file), Bytes{});
  for (int team : b.teams) TeamPass(p, b, team).Run();
}

}  // namespace bb
