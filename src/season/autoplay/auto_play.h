// Auto-play of scheduled games: marking the games of a run ("N" in the schedule),
// choosing the next one by date and start slot, setting a game up (instant or shown)
// and playing the instant ones to their posting. No window: the scheduled-games
// window, the tests and the season benchmark all drive the same run, a game at a
// time, and may stop it between games.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct ScheduleGameRecord;
class Journal;

// The run's flags. The window that drives a run owns one; the live panel's buttons
// act only by setting them.
struct AutoPlayRun {
  std::string TimerContinuation = "N";  // "Y" once a run went on by itself
  int SuppressEndMessage = 0;            // 1: no "All requested games have been played."
  int KeepDisplayedDay = 0;
  int LeagueDisplayChoice = 0;  // 0 both leagues, 1 or 2 one league
  int ComputerGameSpeed = 0;    // 0 "Instant"; otherwise computer games are shown
  std::string AutoPlayPaused = "N";
  int AutoPlayPauseRuleHit = 0;
  int PauseAfterNextPlay = 0;
  int AutoPlayFinishRequested = 0;
  int AutoPlayExitRequested = 0;
  int SelectedGamesExist = 0;
  int DoubleheaderSecondGamePending = 0;
  // Post a date's games in one commit rather than each game in its own.
  bool CommitByDate = false;
};

// The date's games posted together: the commit goes out before a game of another
// date or of a team already in it (a team's files are read again only after its
// commit), and at every end of the run.
class DayCommit {
 public:
  // The date's commits of `p`'s run; the methods are given the same program.
  explicit DayCommit(Program& p);
  ~DayCommit();
  DayCommit(const DayCommit&) = delete;
  DayCommit& operator=(const DayCommit&) = delete;
  // Commits what is queued when `game` cannot join it.
  void BeforeGame(Program& p, int game);
  // Queues the finished game in progress; false when nothing was queued.
  bool Queue(Program& p);
  void Flush(Program& p);
  int Commits() const { return commits_; }

 private:
  void CommitQueued(Program& p, bool settleLater);
  void Settle();

  Program& p_;
  std::unique_ptr<Journal> journal_;
  std::filesystem::path unsettled_;  // the folder of a commit whose writes are not yet synced
  int dateKey_ = 0;
  std::vector<int> teams_;
  int commits_ = 0;
};

// The day buttons' ranges against the shown date.
enum class MarkRange { Day = 1, Through = 2, Month = 3, Season = 4 };

// The league of a team number: 1..40 and 201..220 are league 1, the rest league 2.
int LeagueOfTeam(int team);
// The one league filter of the window (day buttons, "Auto", the day's display): a
// game belongs to the league of its visitor; choice 0 takes every game.
bool InLeagueChoice(const ScheduleGameRecord& e, int leagueChoice);

// Marks "N" every "U" entry of the range and the league choice around the shown
// date; entries already "N" stay so. Returns how many were marked now.
int MarkScheduledGames(Program& p, MarkRange range, int leagueChoice, int month, int day);
// The question asked when an unplayed date lies before the earliest marked one
// ("There are unplayed games for Apr 3. Continue out of order?"); empty when the
// marked games are in order or none is marked.
std::string OutOfOrderQuestion(Program& p);
// Asks OutOfOrderQuestion when there is one: true to go on (Yes, or nothing asked).
bool ConfirmOutOfOrder(Program& p);

// The next game of the run: the earliest marked date; on it the computer-only games
// by ascending start slot (the later entry first within a slot), then the games with
// a person by ascending slot (the earlier entry first), else the date's first marked
// entry. 0 when nothing is marked.
int ChooseNextScheduledGame(Program& p);

// The entries a run of marked games chooses among: those not played when the run
// first chose, by date (schedule order within a date), dropped once seen played.
// The run's choices then walk only the dates up to the one chosen rather than the
// whole schedule before every game. It holds while no played entry becomes unplayed
// again and no entry changes its date, as within one run; a schedule of another
// length gathers it afresh.
class RunSchedule {
 public:
  RunSchedule() = default;
  RunSchedule(const RunSchedule&) = delete;
  RunSchedule& operator=(const RunSchedule&) = delete;

 private:
  friend struct RunScheduleWalk;
  std::vector<int> open_;  // from first_ on: the entries not yet seen played
  std::size_t first_ = 0;
  int count_ = -1;  // the schedule's count when gathered; -1 before
};
// ChooseNextScheduledGame through a run's entries: the same choice.
int ChooseNextScheduledGame(Program& p, RunSchedule& run);

struct DoubleheaderFlags {
  int OpenerPlayed = 0;         // a later game whose first game of the day is played
  int SecondGamePending = 0;    // a first game whose later game is still to be played
};
DoubleheaderFlags DoubleheaderFlagsOf(Program& p, int game);

// A game set up to be played: the same set-up for scheduled and playoff games.
struct GameSetupRequest {
  int visitor = 0, home = 0;
  int month = 0, day = 0;
  int park = 9999;           // the game's park; 9999 the home team's own
  char dayNight = 'N';
  int scheduleGame = 0;      // the schedule entry (0 for a playoff game)
  int playoffSeries = 0;     // the bracket's series of a playoff game (0 otherwise)
  bool shown = false;        // shown on the game screen rather than played at once
  int gameNumberOfDay = 1;
  // Whether the entry's doubleheader opener has been played (1) or not (0), when
  // the caller has already looked; -1: SetUpGame looks in the schedule itself.
  int openerPlayed = -1;
};
enum class GameSetupOutcome { Ready, TooFewPlayers };
// Loads both teams, checks a shown game's rosters, sets the park (and its
// configuration) before the session so the layout and weather follow, the date's
// roster limits, the pitchers' batting places and, for an instant game, the general
// managers' moves, the computer's lineups and the starters' marks.
GameSetupOutcome SetUpGame(Program& p, const GameSetupRequest& request);

// The first slot (1, then 2) whose team has fewer than ten of its players available on
// the game's date, or 0: such a team cannot be fielded (its game would stop for want of
// a batter).
int SlotShortOfPlayers(const Program& p);
// The set-up of schedule entry `game` as its record gives it (teams, date, park, day or
// night, game of the day), shown on the game screen or played at once.
GameSetupRequest ScheduledGameRequest(Program& p, int game, bool shown);

// What choosing the next game came to.
enum class AutoPlayStep {
  NothingSelected,  // nothing marked when a command started the run
  AllPlayed,        // no marked game left: the run ended
  QuickGame,        // a computer game was set up to be played at once
  ShownGame,        // a game for the game screen was set up; the run ended
  RosterRefused,    // a shown game's team has too few players; the run stopped
  WriteFailed,      // a game could not be written (a full disk, a read-only or removed
                    // league folder): the run stopped at the last game written
  Refused,          // the game screen is up: nothing chosen
};

// Chooses the next marked game and sets it up (PlayCommandChosen). A quick game is
// left in progress for the caller's loop: PlayStartedQuickGame plays it (or the
// caller plays it a play at a time) and CommitQuickGame posts it.
// With `day`, the chosen game first lets the date's commit go out when it cannot
// join it.
// With `schedule`, the choice walks the run's entries (RunSchedule).
AutoPlayStep PlayCommandChosen(Program& p, AutoPlayRun& run, bool gameScreenShown = false, DayCommit* day = nullptr,
                               RunSchedule* schedule = nullptr);
// Plays the quick game in progress to its end; false when it stopped short.
bool PlayStartedQuickGame(Program& p);
// Posts the finished quick game (both teams, the played game, the schedule entry)
// in one commit. False when nothing was posted.
bool CommitQuickGame(Program& p);
// The instant path of one scheduled game already chosen: set up, played, posted.
bool PlayQuickScheduledGame(Program& p, int game);

// Hears each game's end; returning false stops the run between games. The other
// two calls mark a game's plays (set up, then played) for those who time a run.
class AutoPlayObserver {
 public:
  virtual ~AutoPlayObserver() = default;
  virtual void GameReady(Program&, int) {}
  virtual void GamePlayed(Program&, int) {}
  virtual bool GameEnded(Program& p, int game) = 0;
};

struct AutoPlayOutcome {
  AutoPlayStep last = AutoPlayStep::AllPlayed;
  int gamesPlayed = 0;
  bool stopped = false;  // stopped between games by the observer
  int commits = 0;       // commits made by the run
  int shownGame = 0;     // the game handed to the game screen (run over), or 0
};
// Plays the marked games one after another until none is left, a game must be shown,
// or the observer stops the run (the remaining marked games then return to "U" and
// the schedule is saved).
AutoPlayOutcome RunMarkedGames(Program& p, AutoPlayRun& run, AutoPlayObserver* observer = nullptr);

// Every stop: the marked entries return to "U" and the schedule is saved.
void StopAutoPlay(Program& p, AutoPlayRun& run);
// The stop of a run whose writes failed (`error` being what failed): the league is
// read again, so that what the program holds is what was written, the person is told
// the folder, the cause and what to do, and the run ends. The games written before
// stay; the rest can be played once the folder takes writes again.
void StopAfterWriteFailure(Program& p, AutoPlayRun& run, const std::string& error);
// What the openers do with an "N" a crash left behind: back to "U" (saved when any).
int ReleaseMarkedGames(Program& p);

// The day buttons: mark the range, ask about out-of-order games, start the run.
AutoPlayOutcome PlayDayCommand(Program& p, AutoPlayRun& run, MarkRange range, int month, int day,
                               AutoPlayObserver* observer = nullptr);
// A tile's "Auto": one computer game played at once. A human side is refused with
// "Invalid choice for a human managed game!"; returns false when refused.
bool GameAutoCommand(Program& p, AutoPlayRun& run, int game, AutoPlayObserver* observer = nullptr);
// A tile's "Play": the game is marked and, when both sides are computer-managed,
// both become human; the run then starts (the game goes to the game screen).
AutoPlayOutcome GamePlayCommand(Program& p, AutoPlayRun& run, int game);

}  // namespace bb
