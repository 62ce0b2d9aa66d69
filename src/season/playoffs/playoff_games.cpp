/*
 * Works out the next game of a playoff series and sets it up, either for the game screen or to be
 * played at once by the computer. CheckPlayoffGame is the gate for a single game, and
 * NextGameRequest puts the bracket in order, passes that gate and fills a set-up request.
 * PlayoffPlayCommand and PlayoffAutoCommand both start from that request, and PlayBracketGames
 * repeats the automatic command in date order. They share the current bracket number, the playoff
 * table and the reload block held in the calendar state. Series, rounds, games and brackets count
 * from 1.
 */
#include "season/playoffs/playoff_games.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "game/posting/playoff_series.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/working_set.h"
#include "program/program.h"
#include "season/autoplay/auto_play.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_dates.h"
#include "season/playoffs/playoff_formats.h"
#include "records/playoff_record.h"
#include "store/team/kept_team_files.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


// Gives 0 both for a round outside 1 to 4 and for a round whose length was not chosen. Callers
// must treat 0 as "no length", not as a series won with no wins.
int WinsNeededOf(const PlayoffStateRecord& r, int series) {
  const int round = PlayoffRoundOfSeries(series);
  return round >= 1 && round <= 4 ? r.RoundWinsNeeded[U(round)] : 0;
}

// The test for needed > 0 matters: with no length set, 0 wins >= 0 needed would make an unplayed
// series count as decided.
bool Decided(const PlayoffStateRecord& r, int series) {
  const int needed = WinsNeededOf(r, series);
  return needed > 0 && (r.SeriesHomeWins[U(series)] >= needed || r.SeriesOtherWins[U(series)] >= needed);
}

// The silent counterpart of CheckPlayoffGame, used to pick a game without raising messages. It
// does not run the date checks, so a series that passes here can still be refused when its game is
// set up.
bool Playable(const PlayoffStateRecord& r, int series) {
  return WinsNeededOf(r, series) > 0 && r.SeriesHomeTeam[U(series)] != 0 && r.SeriesOtherTeam[U(series)] != 0 &&
         !Decided(r, series) && NextPlayoffGameNumber(r, series) <= kPlayoffGamesPerSeries;
}

void Refuse(Program& p, const std::string& text) { p.Prompt().Message(text, text); }

}  // namespace

// At 2 wins to 1 this gives game 4. It does not look at the series length: a best of seven
// finished 4 to 2 still gives 7, so callers test for a decided series themselves.
int NextPlayoffGameNumber(const PlayoffStateRecord& r, int series) {
  return r.SeriesHomeWins[U(series)] + r.SeriesOtherWins[U(series)] + 1;
}

// A position with no format counts as the home team's park, because the null format makes the
// result false.
bool PlayoffGameAtVisitorPark(int winsNeeded, int format, int game) {
  const HomeRoadFormat* f = HomeRoadFormatAt(winsNeeded, format);
  return f && std::find(f->visitorParkGames.begin(), f->visitorParkGames.end(), game) != f->visitorParkGames.end();
}

PlayoffGameSides CheckPlayoffGame(Program& p, int bracket, int series) {
  const PlayoffStateRecord& r = p.calendar->PlayoffTable[U(bracket)];
  PlayoffGameSides out;
  out.game = NextPlayoffGameNumber(r, series);
  // The range test comes first, so the date check is not called for a game number beyond the games
  // a series can hold.
  if (out.game > kPlayoffGamesPerSeries || !VerifyPlayoffDate(p, bracket, series, out.game)) {
    out.check = PlayoffGameCheck::DateRefused;
    return out;
  }
  const int needed = WinsNeededOf(r, series);
  // A missing length is tested first because Decided reports false without one, and the missing
  // team is tested before the win counts are judged.
  if (needed == 0) {
    Refuse(p, "You have not specifed the number of games per series for this round!");
    out.check = PlayoffGameCheck::NoLength;
  } else if (r.SeriesHomeTeam[U(series)] == 0 || r.SeriesOtherTeam[U(series)] == 0) {
    Refuse(p, "Only one team is listed for this game!");
    out.check = PlayoffGameCheck::OneTeam;
  } else if (Decided(r, series)) {
    Refuse(p, "This series has been played!");
    out.check = PlayoffGameCheck::SeriesPlayed;
  }
  if (out.check != PlayoffGameCheck::Ready) return out;
  out.visitor = r.SeriesOtherTeam[U(series)];
  out.home = r.SeriesHomeTeam[U(series)];
  // The stored home and other teams never change here; only the returned sides are exchanged. If
  // the format lists game 3 as a visitor's-park game, the series' home team is returned as the
  // visitor for game 3.
  if (PlayoffGameAtVisitorPark(needed, PlayoffHomeFormat(p, needed), out.game)) std::swap(out.visitor, out.home);
  return out;
}

namespace {

// The checks and the request of series `series`'s next game; nullopt when refused
// (the refusal was told), with the check in `check`.
std::optional<GameSetupRequest> NextGameRequest(Program& p, int series, PlayoffGameCheck& check) {
  CalendarState& c = *p.calendar;
  const int bracket = c.PlayoffNumber;
  // This value is what the caller gets when the bracket or series number is out of range; that
  // case returns without a message. Otherwise the real check overwrites it below.
  check = PlayoffGameCheck::OneTeam;
  if (bracket < 1 || bracket > kPlayoffBracketCount || series < 1 || series > kPlayoffSeriesCount) return std::nullopt;
  // What the bracket's display repairs and orders before the game is chosen; the
  // game's commit writes the record with it.
  OrderLaterSeries(p, c.PlayoffTable[U(bracket)]);
  const PlayoffGameSides sides = CheckPlayoffGame(p, bracket, series);
  check = sides.check;
  if (sides.check != PlayoffGameCheck::Ready) return std::nullopt;
  const PlayoffStateRecord& r = c.PlayoffTable[U(bracket)];
  // One flat index, made from series and game, addresses the month, day and night arrays alike.
  const std::size_t e = U(PlayoffGameEntry(series, sides.game));
  GameSetupRequest request;
  request.visitor = sides.visitor;
  request.home = sides.home;
  request.month = r.PlayoffGameMonth[e];
  request.day = r.PlayoffGameDay[e];
  request.dayNight = r.GameNightFlag[e] == 0 ? 'D' : 'N';
  request.playoffSeries = series;
  return request;
}

}  // namespace

PlayoffGameCheck PlayoffPlayCommand(Program& p, int series) {
  CalendarState& c = *p.calendar;
  PlayoffGameCheck check = PlayoffGameCheck::Ready;
  std::optional<GameSetupRequest> request = NextGameRequest(p, series, check);
  if (!request) return check;
  request->shown = true;
  // The block covers just the set-up call and is lifted before the outcome is looked at, so
  // neither return leaves it on.
  c.PlayoffReloadBlocked = 1;
  const GameSetupOutcome set = SetUpGame(p, *request);
  c.PlayoffReloadBlocked = 0;
  // Any outcome other than Ready is reported as too few players, after the game in progress is
  // marked off.
  if (set != GameSetupOutcome::Ready) {
    p.session.GameInProgress = "N";
    return PlayoffGameCheck::TooFewPlayers;
  }
  return PlayoffGameCheck::Ready;
}

PlayoffGameCheck PlayoffAutoCommand(Program& p, int series) {
  CalendarState& c = *p.calendar;
  PlayoffGameCheck check = PlayoffGameCheck::Ready;
  const std::optional<GameSetupRequest> request = NextGameRequest(p, series, check);
  if (!request) return check;
  // The number is taken before the set-up, so the ordering after the commit works on the bracket
  // the game was requested from.
  const int bracket = c.PlayoffNumber;
  // The teams load without the bracket being read back over the one in memory.
  c.PlayoffReloadBlocked = 1;
  SetUpGame(p, *request);
  c.PlayoffReloadBlocked = 0;
  // The computer's game is held to the count a game on the screen is refused by.
  if (const int slot = SlotShortOfPlayers(p); slot != 0) {
    p.session.GameInProgress = "N";
    const int team = p.working->SlotTeamNumber[U(slot)];
    p.Prompt().Message(Trim(p.directory->TeamTable[U(team)].TeamCity) + " Does Not Have Enough Players!",
                       "Invalid Roster!");
    return PlayoffGameCheck::TooFewPlayers;
  }
  // A game that does not play through is reported as DateRefused, and the commit below is not
  // reached.
  if (!PlayStartedQuickGame(p)) {
    p.session.GameInProgress = "N";
    return PlayoffGameCheck::DateRefused;
  }
  // The commit comes before the ordering, which has to see the new result to place teams in later
  // series.
  CommitQuickGame(p);
  OrderLaterSeries(p, c.PlayoffTable[U(bracket)]);
  return PlayoffGameCheck::Ready;
}

int PlayBracketGames(Program& p) {
  CalendarState& c = *p.calendar;
  if (c.PlayoffNumber < 1 || c.PlayoffNumber > kPlayoffBracketCount) return 0;
  // Lives until the function returns, so it spans every game of the run.
  KeepTeamFiles keep(p);
  int played = 0;
  for (;;) {
    const PlayoffStateRecord& r = c.PlayoffTable[U(c.PlayoffNumber)];
    // Dates order from the month of the bracket's first game, so January follows December.
    int firstMonth = 0;
    // Takes the first non-zero month among the series' first games, in series order; it stays 0
    // when none has a date.
    for (int s = 1; s <= kPlayoffSeriesCount && firstMonth == 0; ++s) firstMonth = r.PlayoffGameMonth[U(PlayoffGameEntry(s, 1))];
    int best = 0, bestKey = 0;
    for (int s = 1; s <= kPlayoffSeriesCount; ++s) {
      if (!Playable(r, s)) continue;
      const std::size_t e = U(PlayoffGameEntry(s, NextPlayoffGameNumber(r, s)));
      const int key = PlayoffDateOrder(r.PlayoffGameMonth[e], r.PlayoffGameDay[e], firstMonth);
      // The strict comparison leaves ties with the lower series number: if series 3 and 5 are next
      // on the same day, series 3 plays first.
      if (best == 0 || key < bestKey) {
        best = s;
        bestKey = key;
      }
    }
    // A refusal must end the run: the refused series would otherwise be picked again on each pass.
    if (best == 0 || PlayoffAutoCommand(p, best) != PlayoffGameCheck::Ready) return played;
    ++played;
  }
}

int PlayoffChampion(const PlayoffStateRecord& r) {
  constexpr int kFinal = 15;
  const int needed = WinsNeededOf(r, kFinal);
  // Without this return an unset final would compare 0 wins with 0 needed and name its home team
  // champion.
  if (needed == 0) return 0;
  if (r.SeriesHomeWins[kFinal] >= needed) return r.SeriesHomeTeam[kFinal];
  if (r.SeriesOtherWins[kFinal] >= needed) return r.SeriesOtherTeam[kFinal];
  return 0;
}

}  // namespace bb
