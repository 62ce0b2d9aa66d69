// The announcer's opening of a game, before its first pitch: welcome and park, the
// teams, a doubleheader or the state of a playoff series, what kind of game to
// expect, the rare delayed start, the teams' streaks, both starting pitchers, the
// batters close to a milestone, and the weather.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/colour_inputs.h"
#include "engine/narration/colour_remarks.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/league_rules.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// Gives bare digits, so a text joined with D writes its own space before the number, as in "and is
// " + D(t.Wins); the texts joined with Str write none there.
std::string D(long long n) { return std::to_string(n); }

// The older names two parks went by (invented): park 10 always goes by one of
// two names, park 24 by another name before 1981.
constexpr int kRenamedParkA = 10, kRenamedParkB = 24;
constexpr const char* kParkAName = "Harborview Grounds";
constexpr const char* kParkAOldName = "Old Harborview Field";
constexpr int kParkALastOldSeason = 1961;
constexpr const char* kParkBOldName = "Cedar Flats Stadium";
// Season 1980 still gets the old name; from 1981 on, ParkText falls through to the name in the
// ballpark table. The limit for park 10 works the other way: 1961 itself still has the old name.
constexpr int kParkBFirstNewSeason = 1981;

bool Playoff(Program& p) { return p.game->PlayoffGameFlag == "Y"; }

struct SideRecord {
  int games = 0, wins = 0;
  double share = 0;
  int recent = 0, recentWins = 0;  // results present among the last ten, and wins
  // Signed: TellStreaks reads a positive number as games won in a row and a negative one as games
  // lost in a row.
  int streak = 0;
};

SideRecord RecordOf(Program& p, int side) {
  const TeamRecord& t = SideTeam(p, side);
  SideRecord r;
  r.wins = t.ReplayWins;
  r.games = t.ReplayWins + t.ReplayLosses;
  // A team without a game gets share 0 instead of a division by zero. That 0 also lies below the
  // 0.42 limit in TellGameAhead, which is why the share is tested there together with a minimum
  // number of games.
  r.share = r.games > 0 ? static_cast<double>(t.ReplayWins) / r.games : 0;
  for (std::uint8_t result : t.LastTenResults) {
    // Codes 1 and 2 count as results present, and 2 alone as a win. Other values are left out of
    // both counts, so recent can be smaller than the length of the list.
    if (result == 1 || result == 2) ++r.recent;
    if (result == 2) ++r.recentWins;
  }
  r.streak = t.WinStreak;
  return r;
}

// The driver's count of the day's second games, kept for the play it was made in.
struct SecondGamesNote {
  bool valid = false;
  // The schedule number the count was made for. TellDoubleheader compares it with the current
  // game, so a count kept for another game is not used.
  int scheduleGame = 0;
  int secondGames = 0;
};

SecondGamesNote& KeptSecondGames(Program& p) {
  return p.game->caches.Of<SecondGamesNote>(GameCache::kSecondGamesNote);
}

// The day's second games between the game's visitor and home team, other than the
// game itself: each schedule entry is read straight from the table, the few second
// games of a day picked out first. Numbers past the table's end have no entry and so
// no second game.
int CountSecondGamesOfDay(Program& p, const ScheduleFacts& game) {
  const GameState& g = *p.game;
  const auto& table = p.calendar->ScheduleTable;
  // Schedule numbers start at 1, so the last usable index is the table's size less one. With 163
  // entries and 200 scheduled games the loop ends at 162; an empty table gives -1 and the loop
  // does not run.
  const int last = std::min(ScheduledGameCount(p), static_cast<int>(table.size()) - 1);
  int count = 0;
  for (int k = 1; k <= last; ++k) {
    const ScheduleGameRecord& other = table[U(k)];
    if (other.GameNumberOfDay != 2 || k == g.CurrentScheduleGame) continue;
    if (other.ScheduledMonth == g.ScheduleMonth && other.ScheduledDay == g.ScheduleDay &&
        other.GameTeamNumbers[1] == game.VisitingTeam && other.GameTeamNumbers[2] == game.HomeTeam) {
      ++count;
    }
  }
  return count;
}

void TellDoubleheader(Program& p, ColourWriter& w) {
  GameState& g = *p.game;
  if (!(g.ScheduledGameFlag == "Y") || g.CurrentScheduleGame < 1) return;
  ScheduleFacts game = ScheduleFactsOf(p, g.CurrentScheduleGame);
  if (game.GameOfDay == 2) {
    w.Add([] { return std::string("in game two of a doubleheader"); });
    return;
  }
  if (game.GameOfDay != 1) return;
  // Being game one of the day does not prove that a second game is on the schedule, so the
  // matching second games are counted. One match tells the line once, and no match tells nothing.
  const SecondGamesNote& note = KeptSecondGames(p);
  const int count = note.valid && note.scheduleGame == g.CurrentScheduleGame ? note.secondGames
                                                                                     : CountSecondGamesOfDay(p, game);
  for (int k = 0; k < count; ++k) w.Add([] { return std::string("in game one of a doubleheader"); });
}

void TellWelcome(Program& p, ColourWriter& w, const std::string& park) {
  GameState& g = *p.game;
  const TeamRecord& home = SideTeam(p, 2);
  // Opening day here depends on the home team alone, while IntroduceGame's own test, which cuts
  // the starters' lines short, needs both teams without a game. A home team at 0-0 facing a
  // visitor at 1-0 gets this welcome, and its starter's season is still told.
  if (home.ReplayWins + home.ReplayLosses == 0 && p.session.GameKind != "E") {
    w.Add([] { return std::string("Welcome to opening day!"); });
    w.Add([&] { return "at " + park; });
  } else {
    w.Add([&] { return "Welcome to " + park; });
  }
  // Drawn before Add and not inside its lambda, so the sequence of random draws does not depend on
  // whether the writer builds the text. The lambdas here capture locals by reference, so they have
  // to be run before the function returns.
  int v = Roll(p, 10);
  bool night = g.GameDayNight == "N";
  w.Add([&] {
    std::string c1 = ColourCity(p, 1), c2 = ColourCity(p, 2);
    if (v == 1) return "where " + c1 + " will take on " + c2;
    if (v == 2) return "where it's " + c1 + " against " + c2;
    return (night ? "for tonight's game between " : "for today's game between ") + c1 + " and " + c2;
  });
  TellDoubleheader(p, w);
}

// The playoff welcome; returns the games already played in the series.
int TellPlayoffWelcome(Program& p, ColourWriter& w, const std::string& park, int& round) {
  GameState& g = *p.game;
  const CalendarState& c = *p.calendar;
  int series = g.GamePlayoffSeries;
  // The game's own round comes first; without one it is derived from the series number, and with
  // neither it is 0. IntroduceGame hands it to TellGameAhead, whose playoff line is told in round
  // 4.
  round = g.GamePlayoffRound > 0 ? g.GamePlayoffRound : series > 0 ? PlayoffRoundOfSeries(series) : 0;
  w.Add([&] { return "Welcome to " + park; });
  int firstWins = 0, secondWins = 0, firstTeam = 0, secondTeam = 0;
  // Both numbers are used as indexes and are checked first. When one is out of range the wins stay
  // 0, so the text speaks of game one and says nothing of the standing.
  if (series >= 1 && series <= 15 && c.PlayoffNumber >= 1 && c.PlayoffNumber <= 5) {
    const PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
    firstTeam = r.SeriesHomeTeam[U(series)];
    secondTeam = r.SeriesOtherTeam[U(series)];
    firstWins = r.SeriesHomeWins[U(series)];
    secondWins = r.SeriesOtherWins[U(series)];
  }
  int n = firstWins + secondWins;
  int v = round == 4 ? Roll(p, 10) : 0;
  w.Add([&] {
    std::string text = n == 0 ? std::string("for game one") : "for game" + Str(n + 1);
    if (round == 1) text += " of this first round series";
    else if (round == 2 || round == 3) text += " of this playoff series";
    else if (round == 4 && v <= 3) text += " of the World Series";
    else if (round == 4) text = n == 0 ? std::string("for the first game of the World Series") : "for World Series game" + Str(n + 1);
    return text;
  });
  w.Add([&] { return "between " + ColourCity(p, 1) + " and " + ColourCity(p, 2); });
  if (firstWins == secondWins && n == 0) {
    w.AddShort("");
  } else if (firstWins == secondWins) {
    int u = Roll(p, 10);
    w.Add([&] {
      // The wins are equal here, so half the games played is what each team has: 4 games played is
      // a tie at 2.
      std::string h = D(n / 2);
      if (u <= 2) return "The series is tied at " + h;
      if (u == 3) return "The series is knotted at " + h + " game apiece";
      return "The series is tied at " + h + " game apiece";
    });
  } else {
    bool firstLeads = firstWins > secondWins;
    int lead = firstLeads ? firstWins : secondWins, trail = firstLeads ? secondWins : firstWins;
    // The leader is named from the team number in the series record and not by side, so it does
    // not matter which of the record's two teams is today's visitor.
    int team = firstLeads ? firstTeam : secondTeam;
    w.Add([&] {
      return TeamCityText(p, team) + " leads" + Str(lead) + (lead == 1 ? " game to" : " games to") + Str(trail);
    });
  }
  return n;
}

void TellGameAhead(Program& p, ColourWriter& w, const SideRecord (&r)[3], int seriesGames, int round) {
  if (!Playoff(p)) {
    // Both teams need the share over more than 40 games, so a strong first week does not bring the
    // remark. Two shares above 0.6 cannot also be below 0.42, so at most one of the two remarks is
    // told.
    if (r[1].share > 0.6 && r[2].share > 0.6 && r[1].games > 40 && r[2].games > 40) {
      int v = Roll(p, 10);
      w.Add([&] {
        return std::string(v == 1 ? "this should be a great game!"
                           : v == 2 ? "this should be a good one"
                                    : "it promises to be a battle between two solid teams");
      });
    }
    if (r[1].share < 0.42 && r[2].share < 0.42 && r[1].games > 100 && r[2].games > 100) {
      int v = Roll(p, 10);
      w.Add([&] {
        return std::string(v == 1 ? "it looks to be a stinker of a game"
                           : v == 2 ? "it looks to be a meaningless game"
                                    : "it looks to be a meaningless game between two teams going nowhere");
      });
    }
    return;
  }
  if (round != 4) return;
  int needed = p.calendar->PlayoffNumber >= 1 && p.calendar->PlayoffNumber <= 5
                   ? p.calendar->PlayoffTable[U(p.calendar->PlayoffNumber)].RoundWinsNeeded[4]
                   : 0;
  // Holds for the deciding game. With 4 wins needed, 6 games played gives 7 / 2 + 0.5 = 4, while 5
  // played gives 3.5, which floors to 3. With no usable playoff number needed is 0, and the left
  // side, which is at least 1, does not match.
  if (IntFloor((seriesGames + 1) / 2.0 + 0.5) != needed) return;
  int v = Roll(p, 10);
  w.Add([&] {
    return std::string(v == 1 ? "This one is for all the marbles!"
                       : v == 2 ? "This one is for the ring!"
                                : "This one is for the championship!");
  });
}

void TellDelayedStart(Program& p, ColourWriter& w) {
  int season = SideTeam(p, 2).TeamSeasonYear;
  // The draw stands last in the condition, so other seasons use up no random number. The dome test
  // below is built the same way.
  if (season >= 1943 && season <= 1958 && OneIn(p, 5000)) {
    w.Add([] { return std::string("the start of the game has been delayed 25 minutes"); });
    w.Add([] { return std::string("due to an air raid drill"); });
  }
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  bool dome = park >= 1 && U(park) < parks.size() && parks[U(park)].ParkRoof == 1;
  if (dome && OneIn(p, 2000)) {
    w.Add([] { return std::string("the start of the game has been delayed 25 minutes"); });
    w.Add([] { return std::string("due to lighting problems"); });
  }
}

void TellStreaks(Program& p, ColourWriter& w, const SideRecord (&r)[3]) {
  if (Playoff(p)) return;
  for (int side = 1; side <= 2; ++side) {
    const SideRecord& s = r[side];
    int length = s.streak < 0 ? -s.streak : s.streak;
    // A streak is five games or more. The length drops the sign of a losing streak, and word keeps
    // its direction.
    bool streak = length > 4;
    double share = s.recent > 0 ? static_cast<double>(s.recentWins) / s.recent : 0;
    bool form = s.recent > 5 && (share >= 0.8 || share <= 0.2);
    const char* word = s.streak > 0 ? "won" : "lost";
    if (streak && form) {
      // The number has to fit the verb: a team at -6 with 1 win in its last ten "has lost 6
      // straight, and" 10 - 1 = 9 "of their last 10".
      int m = s.streak > 0 ? s.recentWins : s.recent - s.recentWins;
      w.Add([&] { return ColourCity(p, side) + " has " + word + Str(length) + " straight, and"; });
      w.Add([&] { return Str(m) + " of their last" + Str(s.recent); });
    } else if (streak) {
      w.Add([&] { return ColourCity(p, side) + " has " + word + Str(length) + " straight"; });
    } else if (form) {
      w.Add([&] {
        // Good form needs at least six results and a share of 0.8, so five wins or more; poor form
        // in ten results is two wins or fewer. The limit of 4 thus puts "just" on the poor runs.
        return ColourCity(p, side) + " has won" + (s.recentWins < 4 ? " just" : "") + Str(s.recentWins) +
               " of their last" + Str(s.recent);
      });
    }
  }
}

// Earned runs per nine innings, with three outs to an inning: 20 runs in 180 outs is 60 innings,
// and 20 * 9 / 60 = 3.00. Without an out the text is 0.00 whatever the runs, which avoids dividing
// by zero.
std::string EraText(int earnedRuns, int outs) {
  if (outs <= 0) return "0.00";
  return FormatNumber(earnedRuns * 9.0 / (outs / 3.0), "##0.00");
}

// A starter's record; returns true when his first-start line was told.
bool TellStarter(Program& p, ColourWriter& w, int side, bool firstStartBefore, bool openingDay) {
  GameState& g = *p.game;
  int index = g.PlayerAtPosition[U(side)][1];
  const PlayerRecord& r = ColourPlayer(p, side, index);
  std::string name = w.Text() ? Trim(r.FirstName) + " " + Trim(r.LastName) : std::string();
  if (side == 1) {
    int variant = RollPhraseVariant(p);
    w.Add([&] { return name + " " + PhraseCell(p, variant, 151, "takes the mound for") + " " + ColourCity(p, 1); });
  } else {
    int v = Roll(p, 10);
    w.Add([&] {
      if (v == 1) return name + " will be on the mound for " + ColourCity(p, 2);
      return "opposed by " + name + " for " + ColourCity(p, 2);
    });
  }
  if (Playoff(p) || openingDay) return false;
  const PitchingTotalsLine& t = r.PitchingTotals[kReplayKind - 1];
  int starts = t.GamesStarted;
  if (starts <= 0) {
    // firstStartBefore is what this function returned for side 1, so "also" is said when the
    // visitor's starter has just had a first-start line of his own.
    if (side == 2 && firstStartBefore) {
      w.Add([] { return std::string("also making his first start"); });
      return true;
    }
    int v = Roll(p, 10);
    int variant = v >= 3 ? RollPhraseVariant(p) : 0;
    w.Add([&] {
      if (v == 1) return std::string("making his first start");
      if (v == 2) return std::string("it's his first start of the year");
      return PhraseCell(p, variant, 152, "making his first start of the year");
    });
    return true;
  }
  if (t.Wins == 19 || t.Wins == 29) {
    w.Add([&] { return std::string(t.Wins == 19 ? "going for his 20th win of the season" : "going for his 30th win of the season"); });
  }
  if (t.Losses == 19 || t.Losses == 29) {
    w.Add([&] {
      return std::string(t.Losses == 19 ? "trying to avoid his 20th loss of the season"
                                        : "trying to avoid his 30th loss of the season");
    });
  }
  w.Add([&] { return "he's made " + D(starts) + (starts == 1 ? " start on the year" : " starts on the year"); });
  std::string era = w.Text() ? EraText(t.EarnedRuns, t.OutsPitched) : std::string();
  if (t.Wins + t.Losses > 0) {
    w.Add([&] { return "and is " + D(t.Wins) + " and " + D(t.Losses) + " "; });
    w.Add([&] { return "with an ERA of " + era; });
  } else {
    w.Add([] { return std::string("with no decisions "); });
    w.Add([&] { return "and an ERA of " + era; });
  }
  int opponent = SideTeamNumber(p, side == 1 ? 2 : 1);
  const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, side, index);
  int slot = VsTeamSlot(opponent);
  // The lines on past meetings need both a record against teams for this pitcher and a slot for
  // this opponent. A negative slot must not reach the arrays below.
  if (vs != nullptr && slot >= 0) {
    auto k = U(slot);
    int started = vs->VsTeamGamesStarted[k], won = vs->VsTeamWins[k], lost = vs->VsTeamLosses[k];
    w.Add([&] { return "his " + OrdinalName(started + 1) + " start against " + TeamCityText(p, opponent); });
    if (started > 0 && won + lost > 0) {
      int outs = vs->VsTeamOutsPitched[k];
      // Nine innings are 27 outs, so this is the same measure as in EraText: 10 runs in 90 outs is
      // 10 * 27 / 90 = 3.00.
      double e = outs > 0 ? vs->VsTeamEarnedRuns[k] * 27.0 / outs : 0;
      w.Add([&] {
        return "he's " + D(won) + " and " + D(lost) + " with a " + FormatNumber(e, "###0.00") + " ERA against " +
               TeamCityText(p, opponent);
      });
    }
  }
  if (t.Shutouts == 9) w.Add([] { return std::string("looking for his 10th shutout on the year"); });
  StatLine pitched = CombinedLine(r.SplitPitchingLines, kReplayKind);
  if (pitched.Strikeouts >= 285 && pitched.Strikeouts <= 299) {
    w.Add([] { return std::string("looking for his 300th strikeout of the year"); });
    w.Add([&] { return "sitting at" + Str(pitched.Strikeouts) + " K's"; });
  }
  if (p.rules->LeagueRules.DisplayCareerStats != 0 && p.session.GameKind != "E") {
    CareerColourFigures career = CareerFiguresOf(p, r.PlayerRecordNumber, r.StatYear);
    // The number of the win he would get today. With 141 career wins and 8 this season it is 150,
    // which ends in 50 and is told. The sum takes the career figure as holding the seasons before
    // this one.
    int q = career.Wins + t.Wins + 1;
    if (career.Found && q >= 10 && (q % 100 == 0 || q % 100 == 50)) {
      w.Add([&] { return "looking for career win number " + D(q); });
      w.AddShort("");
    }
  }
  return false;
}

std::string PositionName(int position) {
  static const char* const kNames[11] = {"",        "pitcher",       "catcher",        "first baseman",
                                         "second baseman", "third baseman", "shortstop", "left fielder",
                                         "center fielder", "right fielder", "designated hitter"};
  return position >= 1 && position <= 10 ? kNames[position] : "";
}

void TellBatterMilestones(Program& p, ColourWriter& w, const SideRecord (&r)[3]) {
  GameState& g = *p.game;
  bool playoff = Playoff(p);
  bool night = g.GameDayNight == "N";
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      int index = g.BattingOrder[U(side)][U(place)];
      int position = g.BattingOrderPosition[U(side)][U(place)];
      const PlayerRecord* batter = GamePlayer(p, side, index);
      if (batter == nullptr) continue;
      StatLine s = ReplayBatting(*batter);
      // A lambda, so the city, position and name are put together when a line asks for them. It
      // refers to this pass's locals and has to be run before the loop moves on.
      auto who = [&] {
        return ColourCity(p, side) + " " + PositionName(position) + " " + Trim(batter->FirstName) + " " +
               Trim(batter->LastName);
      };
      if (!playoff) {
        int hr = s.HomeRuns;
        if (hr == 39 || hr == 49) w.Add([&] { return who() + " is looking for his " + D(hr + 1) + "th Home Run of the season"; });
        if (hr == 59 || hr == 69 || hr == 79) {
          w.Add([&] { return who() + " is looking for his " + D(hr + 1) + "th Home Run of the season! "; });
        }
        if (s.BaseHits == 199 || s.BaseHits == 249) {
          w.Add([&] { return who() + " is looking for his " + D(s.BaseHits + 1) + "th hit of the season"; });
        }
        if (s.RunsBattedIn > 150 && s.RunsBattedIn > r[1].games + 10) {
          w.Add([&] {
            return who() + (night ? " enters tonight's game with" : " enters today's game with") + Str(s.RunsBattedIn) +
                   " RBI's on the season";
          });
        }
        if (batter->BattingExtrasByKind[kReplayKind - 1].StolenBases == 99) {
          w.Add([&] { return who() + " is looking for his 100th steal of the season"; });
        }
      }
      // The hitting streak is told in the playoffs too, which is why the season lines stand in
      // separate blocks before and after it.
      int streak = batter->BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak;
      if (streak > 9) {
        w.Add([&] {
          return who() + (streak == 11 || streak == 18 ? " is riding an" : " is riding a") + Str(streak) +
                 " game hitting streak";
        });
        if (streak > 39) w.Add([] { return std::string("It's one of the longest streaks in history"); });
      }
      if (playoff) continue;
      double average = RoundedAverage(s.BaseHits, s.AtBats);
      if (s.AtBats > 400 && average > 0.375) {
        w.Add([&] { return who() + " comes into the day hitting " + AverageText(average) + " for the season"; });
      }
      if (position >= 4 && position <= 6) {
        const FieldingLine& f = batter->FieldingByPosition[U(FieldingIndex(kReplayKind, position))];
        // Counts the position he plays today, second, third or short; errors made at another
        // position are not looked at.
        if (f.GamesAtPosition > 100 && f.FieldingErrors == 0) {
          w.Add([&] {
            return "Keep your eye on " + who() + ". He has yet to commit an error on the season";
          });
        }
      }
    }
  }
}

void TellWeather(Program& p, ColourWriter& w) {
  const GameWeather& weather = p.game->Weather;
  bool dome = weather.DomeFlag == "Y";
  if (!dome) w.Add([&] { return "it's " + D(weather.Temperature) + " degrees"; });
  if (weather.WindSpeed > 0) w.Add([&] { return "wind speed " + D(weather.WindSpeed) + " miles per hour"; });
  static const struct {
    const char* kind;
    const char* words;
  } kPrecipitation[] = {{"Rain", " and it's raining"},          {"Light Rain", " and we have light rain"},
                        {"Heavy Rain", " and we have heavy rain"}, {"Snow", " and it's snowing"},
                        {"Light Snow", " and we have light snow"}, {"Heavy Snow", " and we have heavy snow"}};
  const std::string& kind = weather.Precipitation;
  if (kind == "Threatening") {
    // Set rewrites the current line, so the chance of rain is joined to the temperature or wind
    // line before it: "it's 71 degrees and we have a 40% chance of rain". Those lines therefore
    // have to be added first.
    w.Set([&] { return TrimRight(w.Current()) + " and we have a " + D(weather.RainChance) + "% chance of rain"; });
  }
  for (const auto& k : kPrecipitation) {
    if (kind == k.kind) w.Set([&] { return TrimRight(w.Current()) + k.words; });
  }
  if (!dome) w.AddShort("");
}

}  // namespace

std::string ParkText(Program& p) {
  const auto& parks = p.catalog->BallparkTable;
  int park = GameParkNumber(p);
  // Checked before the renamed parks as well, so a park number the table does not hold gives an
  // empty name in each case.
  if (park < 1 || U(park) >= parks.size()) return std::string();
  int season = SideTeam(p, 2).TeamSeasonYear;
  if (park == kRenamedParkA) return season <= kParkALastOldSeason ? kParkAOldName : kParkAName;
  if (park == kRenamedParkB && season < kParkBFirstNewSeason) return kParkBOldName;
  return Trim(parks[U(park)].ParkName);
}

// Spares TellDoubleheader its walk through the schedule. While the schedule number matches, the
// kept count is used even when it is 0, so it has to be counted by the same rule as
// CountSecondGamesOfDay.
void NoteSecondGamesOfDay(Program& p, int scheduleGame, int secondGames) {
  KeptSecondGames(p) = SecondGamesNote{true, scheduleGame, secondGames};
}

// Clears valid, which sends TellDoubleheader back to counting. A note left standing would go on
// being used for its schedule number.
void ForgetSecondGamesOfDay(Program& p) { KeptSecondGames(p) = SecondGamesNote{}; }

// The order of the steps is the order of the telling and also of the random draws, so moving one
// changes the numbers that later steps receive. The welcome comes first for another reason too: in
// the playoffs it supplies the games played and the round that TellGameAhead needs.
void IntroduceGame(Program& p, ColourWriter& w) {
  std::string park = w.Text() ? ParkText(p) : std::string();
  int seriesGames = 0, round = 0;
  if (!Playoff(p)) TellWelcome(p, w, park);
  else seriesGames = TellPlayoffWelcome(p, w, park, round);
  // Index 0 is an empty filler, so a record can be read by side number, 1 for the visitor and 2
  // for the home team.
  SideRecord records[3] = {SideRecord{}, RecordOf(p, 1), RecordOf(p, 2)};
  TellGameAhead(p, w, records, seriesGames, round);
  TellDelayedStart(p, w);
  TellStreaks(p, w, records);
  bool openingDay = p.session.GameKind != "E" && records[1].games == 0 && records[2].games == 0;
  bool firstStart = TellStarter(p, w, 1, false, openingDay);
  TellStarter(p, w, 2, firstStart, openingDay);
  TellBatterMilestones(p, w, records);
  TellWeather(p, w);
  w.AddShort("...");
}

}  // namespace bb
