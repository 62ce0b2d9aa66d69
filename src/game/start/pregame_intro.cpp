/*
 * Composes the spoken-style introduction to a game and lays it out in a frame with both starting
 * pitchers, team logos, weather picture and a start button. BuildPregameIntroText reads the game,
 * schedule, playoff and player records and joins the sentences of small helpers, while career
 * notes go into a separate list. BuildPregameIntro runs it, writes those notes into the
 * play-by-play and then places the pieces, each step using measures the one before has set. The
 * helpers share one random source, so the order and number of draws decide the wording of later
 * sentences. A game already begun gets no text and its frame is hidden. The last two functions
 * only hide the frame or show it again as last built.
 */
#include "game/start/pregame_intro.h"

#include <array>
#include <cstdlib>

#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_tools.h"
#include "engine/lines/play_lines.h"
#include "engine/stats/pitcher_rates.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/random_source.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/career_totals.h"
#include "records/park/ballpark_record.h"
#include "records/player/player_satellites.h"
#include "records/playoff_record.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

using screen::Num;
using screen::Str;


// Scales one random number to 1..n, given that Uniform stays from 0 up to but not including 1.
// With n = 10, a uniform value of 0.37 gives x = 4.7 and the result 4. The last line turns
// truncation into rounding down, which differs only for negative values.
int Draw(RandomSource& rng, int n) {
  double x = rng.Uniform() * static_cast<double>(n) + 1.0;
  int whole = static_cast<int>(x);
  return static_cast<double>(whole) > x ? whole - 1 : whole;
}

// A phrase of the play-by-play table in a variant drawn as the narration draws it.
std::string Phrase(Program& p, RandomSource& rng, int entry, const char* fallback) {
  // A draw of 1 to 31 takes variant 1, 32 to 96 one of variants 1 to 5, and 97 to 100 one of 6 to
  // 9, so variant 1 comes up about 44 times in 100. The drawing is done before the table is looked
  // at, so an empty table uses up as many random numbers as a filled one.
  int x = Draw(rng, 100);
  int variant = x <= 31 ? 1 : x <= 96 ? 1 + Draw(rng, 5) : 6 + Draw(rng, 4);
  const auto& table = p.catalog->PlayByPlayPhrase;
  // The fallback stands in only for a wholly empty table. A variant or entry beyond a loaded table
  // gives an empty phrase instead.
  if (table.empty()) return fallback;
  if (U(variant) >= table.size() || U(entry) >= table[U(variant)].size()) return "";
  return Trim(table[U(variant)][U(entry)]);
}

std::string City(Program& p, int side) { return Trim(screen::TeamRecordOf(p, side).TeamCity); }
// Team number 0 or one beyond the table gives an empty name, so a series without teams can't index
// outside it.
std::string CityOfTeam(Program& p, int team) {
  const auto& table = p.directory->TeamTable;
  return team > 0 && U(team) < table.size() ? Trim(table[U(team)].TeamCity) : std::string();
}
std::string NameOf(const PlayerRecord& r) { return Trim(r.FirstName) + " " + Trim(r.LastName); }

bool IsPlayoff(Program& p) { return p.game->PlayoffGameFlag == "Y"; }
// Both teams must still be without a win or a loss, so one team's first game against a side that
// has already played doesn't count. Games of a kind other than "L" and playoff games are ruled out
// first.
bool OpeningDay(Program& p) {
  if (p.session.GameKind != "L" || IsPlayoff(p)) return false;
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = screen::TeamRecordOf(p, side);
    if (t.ReplayWins != 0 || t.ReplayLosses != 0) return false;
  }
  return true;
}

// The entry of the game being played, or null when it isn't a scheduled game or its number is
// outside 1 to the last entry. The pointer leads into ScheduleTable itself, which
// FirstGameOfDoubleheader relies on when it compares addresses.
const ScheduleGameRecord* ScheduleEntry(Program& p) {
  const GameState& g = *p.game;
  const auto& table = p.calendar->ScheduleTable;
  if (g.ScheduledGameFlag != "Y" || g.CurrentScheduleGame <= 0 || U(g.CurrentScheduleGame) >= table.size()) return nullptr;
  return &table[U(g.CurrentScheduleGame)];
}

// Any game number of 2 or more counts. BuildPregameIntroText also uses this to leave out the
// anthem.
bool SecondGameOfDoubleheader(Program& p) {
  const ScheduleGameRecord* e = ScheduleEntry(p);
  return e != nullptr && e->GameNumberOfDay >= 2;
}

// Another game on the same day between the same teams that is game two.
bool FirstGameOfDoubleheader(Program& p) {
  const ScheduleGameRecord* e = ScheduleEntry(p);
  if (e == nullptr || e->GameNumberOfDay != 1) return false;
  // Game one is recognised only by finding its partner: a game number of 1 alone could also be a
  // single game. The partner must have the same month and day and the same two teams in the same
  // places.
  for (const ScheduleGameRecord& o : p.calendar->ScheduleTable) {
    if (&o != e && o.GameNumberOfDay == 2 && o.ScheduledMonth == e->ScheduledMonth && o.ScheduledDay == e->ScheduledDay &&
        o.GameTeamNumbers[1] == e->GameTeamNumbers[1] && o.GameTeamNumbers[2] == e->GameTeamNumbers[2]) {
      return true;
    }
  }
  return false;
}

// Chooses the cue by the city of side 2, the home team. The trimmed name must equal an entry
// exactly, including capitals; otherwise the cue is 120.
int AnthemCue(Program& p) {
  static const char* const kCanadian[] = {"Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta", "Vancouver"};
  const std::string city = City(p, 2);
  for (const char* c : kCanadian) {
    if (city == c) return 130;
  }
  return 120;
}

// True only before anything has changed in the top of the first inning. The run test is needed
// beside the others: a lead-off home run leaves the bases empty with nobody out in the same half
// inning.
bool NotBegun(Program& p) {
  const GameState& g = *p.game;
  for (int base = 1; base <= 3; ++base) {
    if (g.Runners.RunnerOnBase(base) != 0) return false;
  }
  return g.Outs == 0 && g.Inning == 1 && g.BattingSide == 1 && g.InningRuns[1][1] == 0;
}

// Empty when the game has no valid park number. The home team's season year is passed along
// because the name is looked up for a park and a year.
std::string ParkName(Program& p) {
  int park = GameParkNumber(p);
  const auto& parks = p.catalog->BallparkTable;
  if (park <= 0 || U(park) >= parks.size()) return "";
  return ParkNameOf(parks[U(park)], park, screen::TeamRecordOf(p, 2).TeamSeasonYear);
}

// The standing of a playoff series: a and b are the games won by teamA and teamB, which are
// numbers in the team table. These two aren't tied to sides 1 and 2 of the game. All zero means no
// series was found.
struct Series {
  int round = 0, a = 0, b = 0, teamA = 0, teamB = 0, winsNeeded = 0;
};
Series GameSeries(Program& p) {
  const GameState& g = *p.game;
  const CalendarState& c = *p.calendar;
  Series s;
  const int series = g.GamePlayoffSeries;
  // A stored round comes first; without one it's worked out from the series number, and without
  // either it's 0.
  s.round = g.GamePlayoffRound > 0 ? g.GamePlayoffRound : series > 0 ? PlayoffRoundOfSeries(series) : 0;
  // PlayoffNumber 0 is a valid index here, unlike the team, park and schedule numbers, where 0
  // means none. The series number must be 1 to 15 before it indexes the record's arrays.
  if (series >= 1 && series <= 15 && c.PlayoffNumber >= 0 && U(c.PlayoffNumber) < c.PlayoffTable.size()) {
    const PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
    s.teamA = r.SeriesHomeTeam[U(series)];
    s.teamB = r.SeriesOtherTeam[U(series)];
    s.a = r.SeriesHomeWins[U(series)];
    s.b = r.SeriesOtherWins[U(series)];
    // This is taken from element 4 whatever the round, so it holds only for round 4, the one round
    // in which GameRemark uses it.
    s.winsNeeded = r.RoundWinsNeeded[4];
  }
  return s;
}

// Names the game by the games already played and then tells the standing. With wins of 2 and 1, n
// is 3, the text speaks of game 4, and teamA "leads 2 games to 1". Words placed before Str end
// without a space and those before Num end with one, because the code counts on Str to bring its
// own; keep that pairing when changing a sentence.
std::string PlayoffOccasion(Program& p, RandomSource& rng, const Series& s) {
  const int n = s.a + s.b;
  const std::string base = n == 0 ? std::string("for game one") : "for game" + Str(n + 1);
  std::string text;
  if (s.round == 1) text = base + " of this first round playoff series";
  else if (s.round == 2 || s.round == 3) text = base + " of this playoff series";
  else if (s.round == 4) {
    int v = Draw(rng, 10);
    if (v <= 3) text = base + " of the World Series";
    else text = n == 0 ? std::string("for the first game of the World Series") : "for World Series game" + Str(n + 1);
  }
  text += " between " + City(p, 1) + " and " + City(p, 2) + ". ";
  // At 0 to 0 neither branch runs, so the first game gets no standing. In a tie n is even, so n /
  // 2 is exactly each team's wins: 2 and 2 give n = 4 and "tied at 2".
  if (s.a == s.b && n > 0) {
    int v = Draw(rng, 10);
    const std::string half = Num(n / 2);
    if (v <= 2) text += "The series is tied at " + half + " . ";
    else if (v == 3) text += "The series is knotted at " + half + " game a piece. ";
    else text += "The series is tied at " + half + " game a piece. ";
  } else if (s.a != s.b) {
    const bool aLeads = s.a > s.b;
    const int lead = aLeads ? s.a : s.b, trail = aLeads ? s.b : s.a;
    text += CityOfTeam(p, aLeads ? s.teamA : s.teamB) + " leads" + Str(lead) + (lead == 1 ? " game to" : " games to") +
            Str(trail) + ". ";
  }
  return text;
}

// Draws of 1 and 2 give the two rarer wordings, one time in ten each; the other eight give the day
// or night sentence.
std::string Occasion(Program& p, RandomSource& rng) {
  const std::string v = City(p, 1), h = City(p, 2);
  std::string text;
  switch (Draw(rng, 10)) {
    case 1: text = "where " + v + " will take on " + h + ". "; break;
    case 2: text = "where it's " + v + " against " + h + ". "; break;
    default:
      text = std::string(p.game->GameDayNight == "N" ? "for tonight's game between " : "for today's game between ") + v +
             " and " + h + ". ";
  }
  // Each wording above ends with a full stop and a space. Cutting those two characters lets the
  // doubleheader words join the sentence, so a new wording must end the same way.
  if (SecondGameOfDoubleheader(p)) text = text.substr(0, text.size() - 2) + " in game two of a doubleheader. ";
  else if (FirstGameOfDoubleheader(p)) text = text.substr(0, text.size() - 2) + " in game one of a doubleheader. ";
  return text;
}

// A team's record so far: share is the part of its games won, from 0 to 1, while present and wins
// count only the recent results that are filled in.
struct Form {
  int games = 0;
  double share = 0;
  int present = 0, wins = 0;
};
Form FormOf(const TeamRecord& t) {
  Form f;
  f.games = t.ReplayWins + t.ReplayLosses;
  // A team without games gets a share of 0 instead of a division by zero. GameRemark also asks for
  // a minimum of games, so that 0 isn't taken for a poor season.
  f.share = f.games > 0 ? static_cast<double>(t.ReplayWins) / f.games : 0;
  for (std::uint8_t r : t.LastTenResults) {
    // A 0 is an empty place and isn't counted; 2 is a win, and any other value counts as a game
    // not won. Early in a season present is therefore below the number of places.
    if (r == 0) continue;
    ++f.present;
    if (r == 2) ++f.wins;
  }
  return f;
}

// Outside the playoffs a remark needs both teams to qualify: shares above 0.6 after more than 40
// games each, or below 0.42 after more than 100. A 30-15 team has 45 games and a share of 0.667,
// so it meets the first test. Random numbers are drawn only when a remark is due.
std::string GameRemark(Program& p, RandomSource& rng, const Series& s) {
  const Form a = FormOf(screen::TeamRecordOf(p, 1)), b = FormOf(screen::TeamRecordOf(p, 2));
  if (!IsPlayoff(p)) {
    if (a.share > 0.6 && b.share > 0.6 && a.games > 40 && b.games > 40) {
      int v = Draw(rng, 10);
      return v == 1 ? "This should be a great game!. " : v == 2 ? "This should be a good one. "
                                                              : "It promises to be a battle between two solid teams. ";
    }
    if (a.share < 0.42 && b.share < 0.42 && a.games > 100 && b.games > 100) {
      int v = Draw(rng, 10);
      return v == 1 ? "It looks to be a stinker of a game. " : v == 2 ? "It looks to be a meaningless game. "
                                                                    : "It looks to be a meaningless game between two teams going nowhere. ";
    }
    return "";
  }
  const int game = s.a + s.b + 1;
  // Picks out the last possible game of the round. With 4 wins needed, game 7 gives (7 + 1) / 2 =
  // 4 and matches, while game 6 gives 3 by whole-number division and doesn't.
  if (s.round == 4 && (game + 1) / 2 == s.winsNeeded) {
    int v = Draw(rng, 10);
    return v == 1 ? "This one is for all the marbles! " : v == 2 ? "This one is for the ring! " : "This one is for the championship! ";
  }
  return "";
}

std::string Delays(Program& p, RandomSource& rng) {
  std::string text;
  const int year = screen::TeamRecordOf(p, 2).TeamSeasonYear;
  // The draw stands first in the condition, here and in the roof test below, so both numbers are
  // used up whatever the year or park. Putting the other tests first would change the wording of
  // everything drawn afterwards.
  if (Draw(rng, 5000) == 1 && year >= 1943 && year <= 1958) {
    text += " The start of the game has been delayed 25 minutes due to an air raid drill. ";
  }
  int park = GameParkNumber(p);
  const auto& parks = p.catalog->BallparkTable;
  const bool dome = park > 0 && U(park) < parks.size() && parks[U(park)].ParkRoof == 1;
  if (Draw(rng, 2000) == 1 && dome) text += " The start of the game has been delayed 25 minutes due to lighting problems. ";
  return text;
}

// Reports a streak of at least five games, a lopsided run of recent results, or both in one
// sentence. A WinStreak of -5 with 2 wins in the last 10 gives "has lost 5 straight, and 8 of
// their last 10". A team with neither gets an empty text.
std::string SideForm(Program& p, int side) {
  const TeamRecord& t = screen::TeamRecordOf(p, side);
  const Form f = FormOf(t);
  const bool streak = std::abs(t.WinStreak) > 4;
  const double rate = f.present > 0 ? static_cast<double>(f.wins) / f.present : 0;
  // At least six recent results are needed, so that a rate from a handful of games doesn't count
  // as a run.
  const bool run = f.present > 5 && (rate >= 0.8 || rate <= 0.2);
  const bool won = t.WinStreak > 0;
  const std::string verb = won ? "won" : "lost";
  const std::string city = City(p, side);
  if (streak && run) {
    return city + " has " + verb + Str(std::abs(t.WinStreak)) + " straight, and" + Str(won ? f.wins : f.present - f.wins) +
           " of their last" + Str(f.present) + ". ";
  }
  if (streak) return city + " has " + verb + Str(std::abs(t.WinStreak)) + " straight. ";
  if (run) return city + " has won" + (f.wins < 4 ? " just" : "") + Str(f.wins) + " of their last" + Str(f.present) + ". ";
  return "";
}

// Earned runs per 27 outs, the nine innings of a full game: 3 runs in 54 outs give 1.50. Without
// any outs the result is 0, whatever the runs.
std::string EraText(int earnedRuns, int outs, const char* pattern) {
  return FormatNumber(outs > 0 ? 27.0 * earnedRuns / outs : 0.0, pattern);
}

// Adds the two split lines belonging to one kind, which lie three places apart: kind 2 reads
// elements 1 and 4. The kind counts from 1.
int PitcherStrikeouts(const PlayerRecord& r, int kind) {
  return r.SplitPitchingLines[U(kind - 1)].Strikeouts + r.SplitPitchingLines[U(kind + 2)].Strikeouts;
}

// A career total reached with the next one: a round hundred or a half, e.g. 300 or
// 250 (every 500 for hits, from `from` on).
bool CareerMark(int total, int from, int step) { return total >= from && total % step == 0; }

// The player's career totals when the league shows career figures and his career
// record counts his season.
const CareerTotals* CareerRecord(Program& p, const PlayerRecord& r) {
  // Callers must expect null and leave out the career line: the league setting, a missing record
  // or an uncovered season each lead to it.
  if (p.rules->LeagueRules.DisplayCareerStats == 0) return nullptr;
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  return career != nullptr && career->CoversSeason(r.StatYear) ? career : nullptr;
}

// Introduces the pitcher of each side and, unless it's a playoff game or opening day, adds his
// season so far. The sentences are returned, but career marks are appended to careerLines, which
// Batters goes on to extend.
std::string StartingPitchers(Program& p, RandomSource& rng, std::vector<std::string>& careerLines) {
  const GameState& g = *p.game;
  std::string text;
  bool firstStartBefore = false;
  const bool remarks = !IsPlayoff(p) && !OpeningDay(p);
  for (int side = 1; side <= 2; ++side) {
    const int index = g.PlayerAtPosition[U(side)][1];
    const PlayerRecord* r = screen::PlayerOf(p, side, index);
    if (r == nullptr) continue;
    const std::string name = NameOf(*r), city = City(p, side);
    if (side == 1) {
      text += name + " " + Phrase(p, rng, 151, "takes the mound for") + " " + city + ". ";
    } else if (Draw(rng, 10) == 1) {
      text += name + " will be on the mound for " + city + ". ";
    } else {
      text += "He'll be opposed by " + name + " for " + city + ". ";
    }
    if (!remarks) continue;
    // Element 1 belongs to kind 2, the kind that PitcherStrikeouts is asked for below. The arrays
    // count kinds from 0 and the functions from 1.
    const PitchingTotalsLine& t = r->PitchingTotals[1];
    const int gs = t.GamesStarted, w = t.Wins, l = t.Losses;
    if (gs == 0) {
      // "Also" makes sense only if the visitors' starter was introduced as a first starter too,
      // which the flag remembers from the first pass of the loop.
      if (side == 2 && firstStartBefore) {
        text += "He's also making his first start. ";
      } else {
        int v = Draw(rng, 10);
        text += v == 1 ? std::string("Making his first start. ")
                : v == 2 ? std::string("It's his first start of the year. ")
                         : "He'll be " + Phrase(p, rng, 152, "making his first start of the year") + ". ";
      }
      if (side == 1) firstStartBefore = true;
      // A pitcher without a start gets none of the sentences below, not even those on his career
      // wins or his record against this opponent.
      continue;
    }
    // These totals are compared for equality because each sentence speaks of the very next win or
    // loss: at 20 wins nothing is said.
    if (w == 19) text += "He's going for his 20th win of the season. ";
    if (w == 29) text += "He's going for his 30th win of the season. ";
    if (l == 19) text += "He's trying to avoid his 20th loss of the season. ";
    if (l == 29) text += "He's trying to avoid his 30th loss of the season. ";
    const std::string era = EraText(t.EarnedRuns, t.OutsPitched, "##0.00");
    text += "He's made " + Num(gs) + (gs == 1 ? " start on the year" : " starts on the year");
    if (w + l > 0) text += " and is " + Num(w) + " and " + Num(l) + " " + "with an ERA of " + era + ". ";
    else text += ", with no decisions and an ERA of " + era + ". ";
    const int opponent = screen::TeamNumberOfSide(p, side == 1 ? 2 : 1);
    const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, side, index);
    const int slot = VsTeamSlot(opponent);
    // A negative slot means the opponent has no place in the record, so it must be ruled out
    // before it's used as an index.
    if (vs != nullptr && slot >= 0) {
      const int started = vs->VsTeamGamesStarted[U(slot)], won = vs->VsTeamWins[U(slot)], lost = vs->VsTeamLosses[U(slot)];
      const std::string them = City(p, side == 1 ? 2 : 1);
      // The game about to be played is counted in: 2 earlier starts make this the 3rd. With no
      // earlier start or no decision, the sentence on wins and losses is left out.
      text += "His " + OrdinalText(started + 1) + " start against " + them + ". ";
      if (started > 0 && won + lost > 0) {
        text += "He's " + Num(won) + " and " + Num(lost) + " with a " +
                EraText(vs->VsTeamEarnedRuns[U(slot)], vs->VsTeamOutsPitched[U(slot)], "###0.00") + " ERA against " + them + ". ";
      }
    }
    if (t.Shutouts == 9) text += "He's looking for his 10th shutout on the year. ";
    const int k = PitcherStrikeouts(*r, 2);
    if (k >= 285 && k <= 299) text += "He's looking for his 300th strikeout of the year. He is sitting at" + Str(k) + ". ";
    if (const CareerTotals* career = CareerRecord(p, *r)) {
      // The total his next win would make: 140 career wins, 9 this season and the one to come give
      // 150, a multiple of 50, so a line is added. At 149 or 151 there is none.
      const int wins = career->CareerWins + w + 1;
      if (CareerMark(wins, 10, 50)) careerLines.push_back("looking for career win number " + Num(wins));
    }
  }
  return text;
}

// Goes through both batting orders and adds a sentence for each notable figure, so an ordinary
// line-up may give an empty text. It draws no random numbers. In the playoffs only hitting streaks
// are told, and career lines are left out there and in games of kind "E".
std::string Batters(Program& p, std::vector<std::string>& careerLines) {
  const GameState& g = *p.game;
  const bool playoff = IsPlayoff(p);
  const bool careerLinesTold = !playoff && p.session.GameKind != "E";
  const bool night = g.GameDayNight == "N";
  const int visitorGames = FormOf(screen::TeamRecordOf(p, 1)).games;
  const auto& positions = p.settings->tables.PositionNames;
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    for (int place = 1; place <= 9; ++place) {
      const PlayerRecord* r = screen::PlayerOf(p, side, g.BattingOrder[U(side)][U(place)]);
      if (r == nullptr) continue;
      const int position = g.BattingOrderPosition[U(side)][U(place)];
      std::string positionName = TableText(positions, position);
      // The cast to unsigned char is required: tolower is undefined for a negative value, which a
      // plain char holding an accented letter can have.
      for (char& c : positionName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const std::string lead = City(p, side) + " " + positionName + " " + NameOf(*r);
      const StatLine line = screen::SumLines(r->SplitBattingLines, 2);
      const BattingExtraLine& extras = r->BattingExtrasByKind[1];
      if (!playoff) {
        switch (line.HomeRuns) {
          case 39: text += lead + " is looking for his 40th Home Run of the season. "; break;
          case 49: text += lead + " is looking for his 50th Home Run of the season. "; break;
          case 59: text += lead + " is looking for his 60th Home Run of the season! "; break;
          case 69: text += lead + " is looking for his 70th Home Run of the season! "; break;
          case 79: text += lead + " is looking for his 80th Home Run of the season! "; break;
          default: break;
        }
        if (line.BaseHits == 199) text += lead + " is looking for his 200th hit of the season. ";
        if (line.BaseHits == 249) text += lead + " is looking for his 250th hit of the season. ";
        if (line.RunsBattedIn > 150 && line.RunsBattedIn > visitorGames + 10) {
          text += lead + (night ? " enters tonight's game with" : " enters today's game with") + Str(line.RunsBattedIn) +
                  " RBI's on the season. ";
        }
        if (extras.StolenBases == 99) text += lead + " is looking for his 100th steal of the season. ";
      }
      const int streak = extras.CurrentHitStreak;
      if (streak >= 10) {
        // "An" goes before 11 and 18, which begin with a vowel sound when spoken.
        text += lead + (streak == 11 || streak == 18 ? " is riding an" : " is riding a") + Str(streak) + " game hitting streak. ";
      }
      const CareerTotals* career = careerLinesTold ? CareerRecord(p, *r) : nullptr;
      if (career != nullptr) {
        const int homeRuns = career->CareerHomeRuns + line.HomeRuns + 1, hits = career->CareerHits + line.BaseHits + 1;
        if (CareerMark(homeRuns, 100, 50)) careerLines.push_back(NameOf(*r) + " is looking for career HR number " + Num(homeRuns));
        if (CareerMark(hits, 100, 500)) careerLines.push_back(NameOf(*r) + " is looking for career hit number " + Num(hits));
      }
      // This sentence has no subject of its own and leans on the streak sentence. A streak above
      // 39 has always produced that one, and the career lines in between go to the other list, so
      // the two stay next to each other.
      if (streak > 39) text += "It's one of the longest streaks in history. ";
      if (playoff) continue;
      // More than 400 at-bats are required, so a high average from a few games isn't announced:
      // 160 hits in 420 at-bats give 0.381 and qualify.
      if (line.AtBats > 400) {
        const double average = static_cast<double>(line.BaseHits) / line.AtBats;
        if (average > 0.375) text += lead + " comes into the day hitting " + Trim(screen::AverageText(average)) + " for the season. ";
      }
      // Covers positions 4 to 6, second base, third base and shortstop, and only after more than
      // 100 games at the position he plays in this line-up.
      if (position >= 4 && position <= 6) {
        const FieldingLine& f = r->FieldingByPosition[U(FieldingIndex(2, position))];
        if (f.GamesAtPosition > 100 && f.FieldingErrors == 0) {
          text += "Keep your eye on " + lead + ". He has yet to commit an error on the season. ";
        }
      }
    }
  }
  return text;
}

std::string Weather(Program& p) {
  const GameWeather& w = p.game->Weather;
  const bool climate = w.DomeFlag == "Y";
  std::string text;
  if (!climate) text = "It's " + Num(w.Temperature) + " degrees";
  if (w.WindSpeed > 0) text += ", wind speed " + Num(w.WindSpeed) + " miles per hour. " + w.WindDirection + " ";
  if (w.Precipitation != "None") {
    // The wind sentence leaves a space at its end and the words added below begin with one, so the
    // trailing space is removed first.
    text = TrimRight(text);
    static const std::array<std::pair<const char*, const char*>, 6> kRain = {{{"Rain", " and it's raining"},
                                                                             {"Light Rain", " and we have light rain"},
                                                                             {"Heavy Rain", " and we have heavy rain"},
                                                                             {"Snow", " and it's snowing"},
                                                                             {"Light Snow", " and we have light snow"},
                                                                             {"Heavy Snow", " and we have heavy snow"}}};
    // "Threatening" is the only kind that tells the chance of rain. The others take fixed words
    // from the table, and a kind found in neither adds nothing.
    if (w.Precipitation == "Threatening") text += " and we have a " + Num(w.RainChance) + "% chance of rain";
    for (const auto& [kind, words] : kRain) {
      if (w.Precipitation == kind) text += words;
    }
  }
  if (!climate) text += ". ";
  return text;
}

}  // namespace

PregameIntro BuildPregameIntroText(Program& p, RandomSource& rng, int& anthemPlayed) {
  PregameIntro intro;
  const SettingsRecord& prefs = GamePreferences(p);
  // The anthem is settled before the test for a begun game, so a game under way can still return a
  // cue. The caller's flag is set to 1 here and stops a second cue until the caller resets it.
  if (prefs.Get(setting::NationalAnthemOn) == 1 && prefs.Get(setting::SoundEffectsOn) == 1 && anthemPlayed != 1 &&
      !SecondGameOfDoubleheader(p)) {
    anthemPlayed = 1;
    intro.anthemCue = AnthemCue(p);
  }
  if (!NotBegun(p)) {
    intro.begun = true;
    return intro;
  }
  const std::string opening = OpeningDay(p) ? "Opening Day at " : "";
  intro.text = "Welcome to " + opening + ParkName(p) + " ";
  const Series series = GameSeries(p);
  std::string message = IsPlayoff(p) ? PlayoffOccasion(p, rng, series) : Occasion(p, rng);
  // The parts that draw random numbers are added in separate statements because C++ doesn't fix
  // the order in which the operands of one + expression are evaluated. The two SideForm calls
  // below may share an expression, as they draw nothing.
  message += GameRemark(p, rng, series);
  message += Delays(p, rng);
  if (!IsPlayoff(p)) message += SideForm(p, 1) + SideForm(p, 2);
  intro.text += message;
  intro.text += StartingPitchers(p, rng, intro.careerLines);
  intro.text += Batters(p, intro.careerLines);
  intro.text += Weather(p);
  return intro;
}

// Decides by the name alone whether a photo is worth looking for. "ab.jpg" passes with exactly six
// characters, "a.jpg" is too short, and "smith_.jpg" is refused for the underscore before its last
// dot. The leading space is tested on the untrimmed name, since Trim would remove it.
bool PregamePhotoNameUsable(const std::string& photoFile) {
  if (!photoFile.empty() && photoFile[0] == ' ') return false;
  const std::string name = screen::Upper(Trim(photoFile));
  if (name.size() < 6) return false;
  bool extension = false;
  for (const char* e : {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"}) extension = extension || screen::EndsWith(name, e);
  if (!extension) return false;
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 || name[dot - 1] != '_';
}

void ShowPregamePitcher(Program& p, GameScreenModel& m, int side, const PictureSizer& sizer) {
  const PlayerRecord* r = screen::PlayerOf(p, side, p.game->PlayerAtPosition[U(side)][1]);
  DisplayItem& label = m.Item("PreGamePitcherLabel", side, ItemKind::Text);
  DisplayItem& image = m.Item("PreGamePitcherImage", side, ItemKind::Picture);
  label.visible = false;
  const DisplayItem& text = m.Item("PregameText", 0, ItemKind::Text);
  // Label and photo hang 100 twips below the text box, so DesignPregameFrame must have sized that
  // box before this is called.
  label.rect.top = image.rect.top = text.rect.Bottom() + 100;
  if (r == nullptr) return;
  // Kind 2 is shown once he has pitched a game in it; until then the label falls back on the
  // figures of kind 1.
  const int kind = r->PitchingTotals[1].GamesPitched > 0 ? 2 : 1;
  const PitchingTotalsLine& t = r->PitchingTotals[U(kind - 1)];
  const TeamRecord& team = screen::TeamRecordOf(p, side);
  m.SetCaption(label, NameOf(*r) + "\r" + Num(t.Wins) + "-" + Num(t.Losses) + "\r" + EraText(t.EarnedRuns, t.OutsPitched, "##0.00"));
  label.foreColor = team.HomeForeColor;
  label.backColor = team.HomeBackColor;
  label.backOpaque = true;
  label.visible = true;
  image.picture = PictureSource{};
  const std::string file = Trim(r->PhotoFile);
  std::optional<MediaFile> found;
  if (PregamePhotoNameUsable(r->PhotoFile)) found = ResolveMediaFile(p.settings->PlayerPhotoFolder, file);
  if (found) {
    // A file of 10 bytes or less leaves the picture empty. The generic pitcher below is used only
    // when the name is refused or no file is found.
    if (found->size > 10) {
      image.picture.kind = PictureSource::Kind::File;
      image.picture.file = found->path.string();
      const PictureSize size = sizer ? sizer(found->path) : PictureSize{};
      // The width stays fixed and the height follows the photo's shape: 200 by 300 gives a ratio
      // of 1.5 and turns a width of 1100 into a height of 1650. Without a sizer or a known width,
      // 1.5 is assumed.
      const double ratio = size.width > 0 ? static_cast<double>(size.height) / size.width : 1.5;
      image.rect.height = screen::Twips(image.rect.width * ratio);
    }
  } else {
    image.picture.kind = PictureSource::Kind::Generic;
    image.picture.generic = GenericRoleName(GenericRole::Pitcher);
    image.picture.mirrored = r->Throws == 'L';
    image.rect.height = screen::Twips(image.rect.width * 1.5);
  }
  image.visible = true;
}

namespace {

// The frame's design: centred over the field, the text across its top, the two
// starters below it, the button at the bottom. Made once; the steps below move the
// pieces by the frame's own measures, as the window grows or shrinks.
void DesignPregameFrame(GameScreenModel& m) {
  DisplayItem& frame = m.Item("PregameFrame", 0, ItemKind::Shape);
  // A width above 0 marks the frame as designed, so later calls leave every piece as it is. The
  // reference is used again after further Item calls, here and in BuildPregameIntro, so adding
  // items must not move existing ones.
  if (frame.rect.width > 0) return;
  frame.rect.width = screen::Twips(9600 * m.u());
  frame.rect.height = screen::Twips(7600 * m.s());
  frame.rect.left = (m.W() - frame.rect.width) / 2;
  frame.rect.top = (m.H() - frame.rect.height) / 2;
  frame.filled = true;
  frame.backColor = 0xE0E0E0;
  frame.borderWidth = 2;
  frame.z = 50;
  DisplayItem& text = m.Item("PregameText", 0, ItemKind::Text);
  m.SetParent(text, "PregameFrame");
  text.rect = TwipRect{240, 240, frame.rect.width - 480, screen::Twips(3400 * m.s())};
  text.wordWrap = true;
  text.autoSize = false;
  text.backOpaque = true;
  text.backColor = 0xFFFFFF;
  text.font = FontSpec{"Arial", 9, false, false};
  for (int side = 1; side <= 2; ++side) {
    DisplayItem& label = m.Item("PreGamePitcherLabel", side, ItemKind::Text);
    m.SetParent(label, "PregameFrame");
    label.rect.width = screen::Twips(2200 * m.u());
    label.rect.height = 900;
    label.wordWrap = true;
    label.align = TextAlign::Center;
    DisplayItem& image = m.Item("PreGamePitcherImage", side, ItemKind::Picture);
    m.SetParent(image, "PregameFrame");
    image.rect.width = screen::Twips(1100 * m.u());
    image.rect.height = screen::Twips(1650 * m.u());
    // Elements 3 and 4 are the frame's logos. Elements 1 and 2 are the game screen's own, from
    // which BuildPregameIntro copies the pictures.
    DisplayItem& logo = m.Item("TeamImage", side + 2, ItemKind::Picture);
    m.SetParent(logo, "PregameFrame");
  }
  DisplayItem& weather = m.Item("PlayBallWeatherImage", 0, ItemKind::Picture);
  m.SetParent(weather, "PregameFrame");
  // Positions are relative to the frame. A picture of 900 set 1140 from the right and bottom edges
  // leaves a margin of 240, the same as the text box has at the left and top.
  weather.rect = TwipRect{frame.rect.width - 1140, frame.rect.height - 1140, 900, 900};
  DisplayItem& command = m.Item("PregameCommand", 0, ItemKind::Control);
  m.SetParent(command, "PregameFrame");
  command.rect.width = 1800;
  command.rect.height = 450;
  command.rect.top = frame.rect.height - 700;
}

}  // namespace

PregameIntro BuildPregameIntro(Program& p, GameScreenModel& m, const PictureSizer& sizer) {
  // The flag for the anthem lives in the screen model and is passed by reference, so it outlasts
  // this call.
  PregameIntro intro = BuildPregameIntroText(p, m.rng, m.refresh.AnthemPlayed);
  DisplayItem& frame = m.Item("PregameFrame", 0, ItemKind::Shape);
  if (intro.begun) {
    frame.visible = false;
    m.Touch();
    return intro;
  }
  // Each career line is followed by an empty one, as the play-by-play shows them.
  for (const std::string& line : intro.careerLines) {
    AppendTextLine(p, line);
    OpenLine(p);
  }
  DesignPregameFrame(m);
  // The starters come before the placing below, which needs their label tops for the logos and
  // takes the photo widths as set.
  for (int side = 1; side <= 2; ++side) ShowPregamePitcher(p, m, side, sizer);
  DisplayItem& text = m.Item("PregameText", 0, ItemKind::Text);
  DisplayItem& command = m.Item("PregameCommand", 0, ItemKind::Control);
  command.caption = "Play Ball!";
  // The window makes its buttons hidden until a routine places them; this one is
  // the frame's own and shows whenever the frame does.
  command.visible = true;
  command.rect.left = frame.rect.width / 2 - command.rect.width / 2;
  DisplayItem& image1 = m.Item("PreGamePitcherImage", 1, ItemKind::Picture);
  DisplayItem& image2 = m.Item("PreGamePitcherImage", 2, ItemKind::Picture);
  const double centre = text.rect.left + text.rect.width / 2.0;
  // The photos stand either side of the text's centre with a tenth of a photo width to spare on
  // each side: at a width of 1100 that is 110 each, a gap of 220.
  image1.rect.left = screen::Twips(centre - 1.1 * image1.rect.width);
  image2.rect.left = screen::Twips(centre + 0.1 * image1.rect.width);
  DisplayItem& label1 = m.Item("PreGamePitcherLabel", 1, ItemKind::Text);
  DisplayItem& label2 = m.Item("PreGamePitcherLabel", 2, ItemKind::Text);
  // The labels go outside the photos, 3% of a label width away, so the photos must have their left
  // edges first.
  label1.rect.left = screen::Twips(image1.rect.left - 1.03 * label1.rect.width);
  label2.rect.left = screen::Twips(image2.rect.Right() + 0.03 * label2.rect.width);
  for (int side = 1; side <= 2; ++side) {
    const DisplayItem& label = m.Item("PreGamePitcherLabel", side, ItemKind::Text);
    DisplayItem& logo = m.Item("TeamImage", side + 2, ItemKind::Picture);
    logo.visible = false;
    // The logo is a square of 0.35 label widths, 770 for a label of 2200, centred under its label.
    // A label 900 high leaves 45 between the two.
    const int edge = screen::Twips(0.35 * label1.rect.width);
    logo.rect.width = logo.rect.height = edge;
    logo.rect.left = screen::Twips(label.rect.left + label.rect.width / 2.0 - edge / 2.0);
    logo.rect.top = screen::Twips(label.rect.top + 1.05 * label.rect.height);
    const DisplayItem* gameLogo = m.Find("TeamImage", side);
    // A logo is shown only if the game screen is showing that team's logo at this moment;
    // otherwise it stays hidden from the reset above.
    if (gameLogo != nullptr && gameLogo->visible) {
      logo.picture = gameLogo->picture;
      logo.visible = true;
    }
  }
  m.SetCaption(text, intro.text);
  frame.visible = true;
  DisplayItem& weather = m.Item("PlayBallWeatherImage", 0, ItemKind::Picture);
  weather.rect.width = weather.rect.height;
  weather.picture = PictureSource{PictureSource::Kind::Generic, "", WeatherIconName(WeatherPictureIndex(p)), false};
  weather.visible = p.game->Weather.Precipitation != "Dome";
  m.Touch();
  return intro;
}

// Only the frame's own flag changes. Texts, pictures and places are kept, so ShowPregameFrameAgain
// can bring it back without building it anew.
void HidePregameFrame(GameScreenModel& m) {
  m.Item("PregameFrame", 0, ItemKind::Shape).visible = false;
  m.Touch();
}

// The button's caption tells whether the frame was ever filled, since BuildPregameIntro sets it
// only after the test for a begun game. Hiding doesn't clear it, so a true result says nothing
// about whether play has started since. Find is used for the test so that asking doesn't create
// the button.
bool ShowPregameFrameAgain(GameScreenModel& m) {
  const DisplayItem* command = m.Find("PregameCommand");
  if (command == nullptr || command->caption.empty()) return false;
  m.Item("PregameFrame", 0, ItemKind::Shape).visible = true;
  m.Touch();
  return true;
}

}  // namespace bb
