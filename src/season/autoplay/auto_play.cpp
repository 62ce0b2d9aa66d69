#include "season/autoplay/auto_play.h"

#include <algorithm>
#include <utility>
#include <vector>
#include <cstddef>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_session.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/date_journal.h"
#include "game/game_completion.h"
#include "game/text/box_report.h"
#include "platform/disk/write_failure.h"
#include "platform/files/file_bytes_cache.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/catalog/park_config.h"
#include "store/journal/journal.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_switch.h"
#include "store/league/ranked_tables.h"
#include "store/league/roster_limits.h"
#include "store/league/schedule.h"
#include "records/game/box_score_record.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/team_record.h"
#include "store/save_failure.h"
#include "store/settings/text_tables.h"
#include "store/team/kept_team_files.h"
#include "store/team/team_io.h"
#include "store/team/team_load.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {


CalendarState& Cal(Program& p) { return *p.calendar; }
int Count(Program& p) { return p.calendar->ScheduledGameCount; }
ScheduleGameRecord& Entry(Program& p, int i) { return p.calendar->ScheduleTable[U(i)]; }
int KeyOf(const ScheduleGameRecord& e) { return DateKey(e.ScheduledMonth, e.ScheduledDay); }

bool ComputerOnly(const ScheduleGameRecord& e) { return e.SideManagerKinds[1] == 'C' && e.SideManagerKinds[2] == 'C'; }
bool HasHuman(const ScheduleGameRecord& e) { return e.SideManagerKinds[1] == 'H' || e.SideManagerKinds[2] == 'H'; }

int StartSlotOf(Program& p, int i) {
  const auto& slots = Cal(p).GameStartSlot;
  return U(i) < slots.size() ? slots[U(i)] : 0;
}

bool InRange(const ScheduleGameRecord& e, MarkRange range, int month, int day) {
  switch (range) {
    case MarkRange::Day: return e.ScheduledMonth == month && e.ScheduledDay == day;
    case MarkRange::Through: return KeyOf(e) <= DateKey(month, day);
    case MarkRange::Month: return e.ScheduledMonth == month;
    case MarkRange::Season: return true;
  }
  return false;
}

// The schedule's entries 1..count as one run: the loops below visit every entry
// before every game, and reading the table through the program each time costs
// more than the test of the entry itself.
struct ScheduleSpan {
  const ScheduleGameRecord* entries;  // entries[i] is entry i
  int count;
};

ScheduleSpan Schedule(Program& p) {
  const CalendarState& c = Cal(p);
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  return {c.ScheduleTable.data(), std::max(count, 0)};
}

void Message(Program& p, const std::string& text, const std::string& title) { p.Prompt().Message(text, title); }

void EndRunMessage(Program& p, const AutoPlayRun& run) {
  if (run.SuppressEndMessage != 1) Message(p, "All requested games have been played.", "All requested games have been played.");
}

// `afterOpponent`: the other side's team was loaded just now, nothing between;
// `opponent`: the other side's team is loaded next, right after this one.
void LoadSlot(Program& p, int slot, int team, bool afterOpponent = false, int opponent = 0) {
  WorkingSet& w = *p.working;
  w.TeamSlot = slot;
  w.CurrentTeam = team;
  w.SlotTeamNumber[U(slot)] = team;
  if (afterOpponent) LoadTeamAfterOpponent(p);
  else if (opponent != 0) LoadTeamBeforeOpponent(p, opponent);
  else LoadTeam(p);
}

// Players of the slot on its team and available today.
int AvailablePlayers(const Program& p, int slot) {
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[U(slot)];
  int n = 0;
  for (int k = 1; k <= kRosterPlaces; ++k)
    if (w.PlayerTable[U(slot)][U(k)].PlayerTeamNumber == team && w.PlayerUnavailable[U(slot)][U(k)] == 0) ++n;
  return n;
}

int ParkOfGame(Program& p, const GameSetupRequest& r) {
  if (r.park != kHomeTeamPark && r.park > 0) return r.park;
  return p.directory->TeamTable[U(r.home)].TeamHomeParkNumber;
}

// A starter who has no mark yet gets his position's abbreviation (the box score's
// position column).
void MarkStarters(GameState& g) {
  for (int side = 1; side <= 2; ++side)
    for (int place = 1; place <= 9; ++place) {
      if (g.BattingSlotPlayerCount[U(side)][U(place)] != 0) continue;
      const int player = g.BattingOrder[U(side)][U(place)];
      if (player <= 0 || !g.SubstitutionMark[U(side)][U(player)].empty()) continue;
      g.SubstitutionMark[U(side)][U(player)] = PositionAbbreviation(g.BattingOrderPosition[U(side)][U(place)]);
    }
}

// The first game of the day between the same two teams, played; 0 when there is none.
int PlayedOpenerOf(Program& p, int game) {
  const ScheduleGameRecord& g = Entry(p, game);
  const ScheduleSpan s = Schedule(p);
  for (int i = 1; i <= s.count; ++i) {
    const ScheduleGameRecord& e = s.entries[i];
    if (i != game && e.ScheduledGameStatus == 'P' && e.GameNumberOfDay <= 1 &&
        e.GameTeamNumbers[1] == g.GameTeamNumbers[1] && e.GameTeamNumbers[2] == g.GameTeamNumbers[2] &&
        KeyOf(e) == KeyOf(g))
      return i;
  }
  return 0;
}

// The second game of a doubleheader starts from the weather the first game's box
// score kept, and its box shows the first game's score: both come from that set's
// header. False when the header cannot be read (the second game then draws its own
// weather rather than one of zeros).
bool LoadOpenerHeader(Program& p, int game) {
  const int opener = PlayedOpenerOf(p, game);
  if (opener == 0) return false;
  const std::string name = BoxSetFileName(Entry(p, opener).BoxScoreName);
  if (name.empty() || !IsBareName(name)) return false;
  Bytes record;
  if (ReadRecord(p.LeagueFile(name), 1, kBoxRecordLength, record, ShortRecord::Clear) != kBoxRecordLength) return false;
  const BoxScoreHeaderRecord h = DecodeBoxHeader(record);
  GameState& g = Game(p);
  g.OpenerTemperature = h.SavedTemperature;
  g.OpenerWindSpeed = h.SavedWindSpeed;
  g.OpenerWindDirection = h.SavedWindDirection;
  g.OpenerPrecipitation = h.SavedPrecipitation;
  g.OpenerRuns = {0, h.Runs[BoxSide(1)], h.Runs[BoxSide(2)]};
  return true;
}

GameSetupRequest RequestOf(Program& p, int game, bool shown) {
  const ScheduleGameRecord& e = Entry(p, game);
  GameSetupRequest r;
  r.visitor = e.GameTeamNumbers[1];
  r.home = e.GameTeamNumbers[2];
  r.month = e.ScheduledMonth;
  r.day = e.ScheduledDay;
  r.park = e.GameParkNumber;
  r.dayNight = e.DayNightFlag == 'D' ? 'D' : 'N';
  r.scheduleGame = game;
  r.shown = shown;
  r.gameNumberOfDay = std::max<int>(1, e.GameNumberOfDay);
  return r;
}

}  // namespace

int SlotShortOfPlayers(const Program& p) {
  for (int slot = 1; slot <= 2; ++slot)
    if (AvailablePlayers(p, slot) < 10) return slot;
  return 0;
}

GameSetupRequest ScheduledGameRequest(Program& p, int game, bool shown) { return RequestOf(p, game, shown); }

int LeagueOfTeam(int team) { return (team >= 1 && team <= 40) || (team >= 201 && team <= 220) ? 1 : 2; }

bool InLeagueChoice(const ScheduleGameRecord& e, int leagueChoice) {
  return leagueChoice == 0 || LeagueOfTeam(e.GameTeamNumbers[1]) == leagueChoice;
}

int MarkScheduledGames(Program& p, MarkRange range, int leagueChoice, int month, int day) {
  int marked = 0;
  for (int i = 1; i <= Count(p); ++i) {
    ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledGameStatus != 'U' || !InLeagueChoice(e, leagueChoice) || !InRange(e, range, month, day)) continue;
    e.ScheduledGameStatus = 'N';
    ++marked;
  }
  return marked;
}

std::string OutOfOrderQuestion(Program& p) {
  int firstMarked = 9999, firstUnplayed = 9999;
  for (int i = 1; i <= Count(p); ++i) {
    const ScheduleGameRecord& e = Entry(p, i);
    if (e.ScheduledGameStatus == 'N') firstMarked = std::min(firstMarked, KeyOf(e));
    if (e.ScheduledGameStatus == 'U') firstUnplayed = std::min(firstUnplayed, KeyOf(e));
  }
  if (firstMarked == 9999 || firstUnplayed >= firstMarked) return std::string();
  return "There are unplayed games for " + TableText(p.settings->tables.MonthNames, firstUnplayed / 100) + " " +
         std::to_string(firstUnplayed % 100) + ". Continue out of order?";
}

bool ConfirmOutOfOrder(Program& p) {
  const std::string question = OutOfOrderQuestion(p);
  if (question.empty()) return true;
  return p.Prompt().Message(question, "Play games out of order?", PromptButtons::YesNo, PromptIcon::Critical) ==
         PromptAnswer::Yes;
}

namespace {

// The next game of the run and, found in the same walk over the schedule, the later
// games of a day (a doubleheader's second game) not yet played on the chosen game's
// date: only they can be the pending second game of a chosen opener.
struct NextGameChoice {
  int game = 0;
  std::vector<int> laterGames;
};

// The start order among the marked games of the earliest date, in schedule order:
// the computer-only games by slot (the later entry first within a slot), then those
// with a person (the earlier first), else the first.
int StartOrderChoice(Program& p, const std::vector<int>& earliest) {
  for (int slot = 0; slot <= 20; ++slot)
    for (auto it = earliest.rbegin(); it != earliest.rend(); ++it)
      if (StartSlotOf(p, *it) == slot && ComputerOnly(Entry(p, *it))) return *it;
  for (int slot = 0; slot <= 20; ++slot)
    for (int i : earliest)
      if (StartSlotOf(p, i) == slot && HasHuman(Entry(p, i))) return i;
  return earliest.front();
}

NextGameChoice ChooseNextGame(Program& p) {
  NextGameChoice choice;
  const ScheduleSpan s = Schedule(p);
  // The running minimum starts past every date, so a game marked for 31 December
  // is chosen like any other (a start at that date's own key never took it).
  int minimum = DateKey(12, 31) + 1, fallback = 0;
  // The marked games of the earliest date, in schedule order, gathered in the same
  // pass: only they can be chosen, and a season's schedule holds thousands of games.
  std::vector<int> earliest;
  // The games not played dated no later than the earliest marked date found so far:
  // those of the date finally chosen are among them. The walk reads no more of an
  // entry than its first bytes (status, date); the game's number of the day, far
  // into the entry, is read for the few of the chosen date alone.
  std::vector<int> unplayed;
  for (int i = 1; i <= s.count; ++i) {
    const ScheduleGameRecord& e = s.entries[i];
    const char status = e.ScheduledGameStatus;
    if (status == 'P') continue;
    const int key = KeyOf(e);
    if (key > minimum) continue;
    unplayed.push_back(i);
    if (status != 'N') continue;
    if (key < minimum) {
      minimum = key;
      fallback = i;
      earliest.clear();
    }
    earliest.push_back(i);
  }
  if (fallback == 0) return choice;
  for (int i : unplayed)
    if (KeyOf(s.entries[i]) == minimum && s.entries[i].GameNumberOfDay > 1) choice.laterGames.push_back(i);
  choice.game = StartOrderChoice(p, earliest);
  return choice;
}

}  // namespace

// The walk of a run's entries: each date in turn up to the first with a marked game,
// the entries seen played dropped on the way.
struct RunScheduleWalk {
  static NextGameChoice Choose(Program& p, RunSchedule& run) {
    const ScheduleSpan s = Schedule(p);
    std::vector<int>& open = run.open_;
    if (run.count_ != s.count) {
      run.count_ = s.count;
      run.first_ = 0;
      // By date, then entry: each date's entries in schedule order.
      std::vector<std::pair<int, int>> byDate;
      for (int i = 1; i <= s.count; ++i)
        if (s.entries[i].ScheduledGameStatus != 'P') byDate.emplace_back(KeyOf(s.entries[i]), i);
      std::sort(byDate.begin(), byDate.end());
      open.clear();
      for (const auto& [key, i] : byDate) open.push_back(i);
    }
    // The kept entries are moved up to [kept, at) as the walk goes, in their order.
    std::size_t kept = run.first_, at = run.first_;
    int minimum = 0;
    bool marked = false;
    for (; at < open.size(); ++at) {
      const ScheduleGameRecord& e = s.entries[open[at]];
      const int key = KeyOf(e);
      // No date past the year's last is ever chosen (the full walk's running minimum
      // starts there).
      if ((marked && key != minimum) || key > DateKey(12, 31)) break;
      const char status = e.ScheduledGameStatus;
      if (status == 'P') continue;
      open[kept++] = open[at];
      if (status == 'N' && !marked) {
        marked = true;
        minimum = key;
      }
    }
    // The kept entries close up against the ones the walk did not reach.
    const std::size_t keptCount = kept - run.first_;
    std::move_backward(open.begin() + static_cast<std::ptrdiff_t>(run.first_),
                       open.begin() + static_cast<std::ptrdiff_t>(kept), open.begin() + static_cast<std::ptrdiff_t>(at));
    run.first_ = at - keptCount;
    NextGameChoice choice;
    if (!marked) return choice;
    // The chosen date's entries are the last kept, in schedule order.
    std::vector<int> earliest;
    for (std::size_t n = run.first_; n < at; ++n) {
      const ScheduleGameRecord& e = s.entries[open[n]];
      if (KeyOf(e) != minimum) continue;
      if (e.ScheduledGameStatus == 'N') earliest.push_back(open[n]);
      if (e.GameNumberOfDay > 1) choice.laterGames.push_back(open[n]);
    }
    choice.game = StartOrderChoice(p, earliest);
    return choice;
  }
};

namespace {

bool SameTeamsAndDate(const ScheduleGameRecord& a, const ScheduleGameRecord& b) {
  return a.GameTeamNumbers[1] == b.GameTeamNumbers[1] && a.GameTeamNumbers[2] == b.GameTeamNumbers[2] &&
         KeyOf(a) == KeyOf(b);
}

// `laterGames`: the later games of a day not played on `game`'s date, in the
// schedule as it stands (nullptr: not known). Only such a game can make an opener's
// second game pending, so an opener looks at those alone; a later game looks for
// its opener among all.
DoubleheaderFlags DoubleheaderFlagsAmong(Program& p, int game, const std::vector<int>* laterGames) {
  DoubleheaderFlags f;
  const ScheduleGameRecord& g = Entry(p, game);
  const ScheduleSpan s = Schedule(p);
  if (laterGames && g.GameNumberOfDay <= 1) {
    if (g.GameNumberOfDay < 1) return f;  // neither an opener nor a later game
    for (int i : *laterGames) {
      const ScheduleGameRecord& e = s.entries[i];
      if (i != game && SameTeamsAndDate(e, g) && e.ScheduledGameStatus != 'P') f.SecondGamePending = 1;
    }
    return f;
  }
  for (int i = 1; i <= s.count; ++i) {
    if (i == game) continue;
    const ScheduleGameRecord& e = s.entries[i];
    if (!SameTeamsAndDate(e, g)) continue;
    if (g.GameNumberOfDay > 1 && e.ScheduledGameStatus == 'P' && e.GameNumberOfDay == 1) f.OpenerPlayed = 1;
    if (g.GameNumberOfDay == 1 && e.ScheduledGameStatus != 'P' && e.GameNumberOfDay > 1) f.SecondGamePending = 1;
  }
  return f;
}

// The announcer tells the first and the second game of a doubleheader as such.
void MarkDoubleheaderGame(Program& p, int game) {
  GameState& g = Game(p);
  if (game < 1 || static_cast<std::size_t>(game) >= p.calendar->ScheduleTable.size()) return;
  const ScheduleGameRecord& e = Entry(p, game);
  g.sound.DoubleheaderGameTwo = e.GameNumberOfDay >= 2 ? 1 : 0;
  g.sound.DoubleheaderGameOne = 0;
  if (e.GameNumberOfDay != 1) return;
  const ScheduleSpan s = Schedule(p);
  for (int i = 1; i <= s.count; ++i) {
    if (i != game && s.entries[i].GameNumberOfDay == 2 && SameTeamsAndDate(s.entries[i], e)) g.sound.DoubleheaderGameOne = 1;
  }
}

}  // namespace

int ChooseNextScheduledGame(Program& p) { return ChooseNextGame(p).game; }

int ChooseNextScheduledGame(Program& p, RunSchedule& run) { return RunScheduleWalk::Choose(p, run).game; }

DoubleheaderFlags DoubleheaderFlagsOf(Program& p, int game) { return DoubleheaderFlagsAmong(p, game, nullptr); }

GameSetupOutcome SetUpGame(Program& p, const GameSetupRequest& r) {
  GameState& g = Game(p);
  g.ScheduleMonth = r.month;
  g.ScheduleDay = r.day;
  g.CurrentScheduleGame = r.scheduleGame;
  g.ScheduledGameFlag = r.scheduleGame > 0 ? "Y" : "N";
  g.CurrentGameOfDay = r.gameNumberOfDay;
  g.PlayoffGameFlag = r.playoffSeries > 0 ? "Y" : "N";
  g.GamePlayoffSeries = r.playoffSeries;
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  // Before anything draws the weather.
  const bool openerPlayed =
      r.scheduleGame > 0 &&
      (r.openerPlayed >= 0 ? r.openerPlayed == 1 : DoubleheaderFlagsOf(p, r.scheduleGame).OpenerPlayed == 1);
  g.DoubleheaderOpenerPlayed = openerPlayed && LoadOpenerHeader(p, r.scheduleGame) ? 1 : 0;
  // An instant game's teams are set up for play before they are loaded: with the game
  // in progress, their loads skip the historical corrections.
  if (!r.shown) {
    auto& marks = p.working->TeamLoadedForPlay;
    for (int team : {r.visitor, r.home})
      if (team >= 1 && U(team) < marks.size()) marks[U(team)] = 1;
  }
  LoadSlot(p, 1, r.visitor, false, r.home);
  LoadSlot(p, 2, r.home, true);
  if (r.shown)
    if (const int slot = SlotShortOfPlayers(p); slot != 0) {
      Message(p, Trim(p.directory->TeamTable[U(p.working->SlotTeamNumber[U(slot)])].TeamCity) +
                     " Does Not Have Enough Players!",
              "Invalid Roster!");
      return GameSetupOutcome::TooFewPlayers;
    }
  // The park before the session: its configuration, layout and weather follow it,
  // and nothing of the last game's park stays.
  SetGameParkNumber(p, ParkOfGame(p, r));
  FindParkConfiguration(p);
  const std::string dayNight(1, r.dayNight);
  if (r.shown) {
    g.GameDayNight = dayNight;
    InitGameSession(p);
    if (r.scheduleGame > 0) MarkDoubleheaderGame(p, r.scheduleGame);
    // A scheduled game keeps its entry's managers; a playoff game is a person's on
    // both sides until the game preferences say otherwise.
    const bool scheduled = r.scheduleGame > 0 && U(r.scheduleGame) < p.calendar->ScheduleTable.size();
    g.SideManagerKind[1] = scheduled ? std::string(1, Entry(p, r.scheduleGame).SideManagerKinds[1]) : std::string("H");
    g.SideManagerKind[2] = scheduled ? std::string(1, Entry(p, r.scheduleGame).SideManagerKinds[2]) : std::string("H");
    g.QuickPlayMode = 0;
    SetRosterLimitForDate(p);
    p.session.GameUnderway = "N";
    p.session.GameOver = "N";
    g.GamePosted = "N";
    p.session.GameSetupConfirmed = "N";
    p.working->TeamSlot = 1;
    p.working->CurrentTeam = r.visitor;
    return GameSetupOutcome::Ready;
  }
  StartHeadlessGame(p, HeadlessGameSetup{r.month, r.day, "L", dayNight, r.scheduleGame});
  g.GamePosted = "N";
  MarkStarters(g);
  g.ChancesOnly = "N";
  return GameSetupOutcome::Ready;
}

bool PlayStartedQuickGame(Program& p) { return PlayHeadlessGame(p).finished; }

bool CommitQuickGame(Program& p) {
  const bool posted = IsYes(p.session.GameInProgress) && CommitFinishedGame(p) == FinishedGameCommit::Posted;
  p.session.GameInProgress = "N";
  p.session.GameOver = "N";
  return posted;
}

bool PlayQuickScheduledGame(Program& p, int game) {
  SetUpGame(p, RequestOf(p, game, false));
  // A game stopped short (Exit on the live panel) is neither saved nor posted.
  if (!PlayStartedQuickGame(p)) {
    p.session.GameInProgress = "N";
    return false;
  }
  return CommitQuickGame(p);
}

DayCommit::DayCommit(Program& p) : p_(p) {}

DayCommit::~DayCommit() {
  SetManagerWriteBackJournal(p_, nullptr);
  SetDateJournal(p_, nullptr);
  // A run ended by an exception still leaves its last date's files synced when it can.
  try {
    Settle();
  } catch (...) {
  }
}

void DayCommit::BeforeGame(Program& p, int game) {
  const ScheduleGameRecord& e = Entry(p, game);
  const bool sameDay = journal_ && KeyOf(e) == dateKey_ &&
                       std::find(teams_.begin(), teams_.end(), e.GameTeamNumbers[1]) == teams_.end() &&
                       std::find(teams_.begin(), teams_.end(), e.GameTeamNumbers[2]) == teams_.end();
  if (!sameDay) CommitQueued(p, true);
  // The team loads' write-backs of the manager records, and the games' highlights and
  // injury lines, go out with the date's games.
  if (!journal_) journal_ = std::make_unique<Journal>(p.folders.ActiveLeagueFolder);
  SetManagerWriteBackJournal(p, journal_.get());
  SetDateJournal(p, journal_.get());
  dateKey_ = KeyOf(e);
  teams_.push_back(e.GameTeamNumbers[1]);
  teams_.push_back(e.GameTeamNumbers[2]);
}

bool DayCommit::Queue(Program& p) {
  if (!journal_) journal_ = std::make_unique<Journal>(p.folders.ActiveLeagueFolder);
  // The ranked tables are encoded and go out once, as the date's last game left
  // them, with the date's commit (CommitQueued).
  const bool queued = QueueFinishedGame(p, *journal_, false) == FinishedGameCommit::Posted;
  // The game's writes start on their way into the date's journal file while the
  // next game plays.
  journal_->WriteAhead();
  p.session.GameInProgress = "N";
  p.session.GameOver = "N";
  return queued;
}

void DayCommit::Flush(Program& p) {
  CommitQueued(p, false);
  Settle();
}

// A date's commit that the next date's follows leaves its writes to be synced with
// that next commit: one wait for the disk a date instead of two. Nothing but the
// run's own commits writes those files in between (a game's highlights and injury
// lines are queued in the date's journal), and every end of the run settles the
// last one.
void DayCommit::CommitQueued(Program& p, bool settleLater) {
  teams_.clear();
  SetManagerWriteBackJournal(p, nullptr);
  SetDateJournal(p, nullptr);
  if (!journal_) return;
  std::unique_ptr<Journal> j = std::move(journal_);
  if (j->Empty()) return;
  QueueRankedTables(p, *j);
  j->Commit(settleLater);
  if (settleLater) unsettled_ = j->Folder();
  NoteGameResultsWritten(p);
  ++commits_;
}

void DayCommit::Settle() {
  if (unsettled_.empty()) return;
  const std::filesystem::path folder = std::move(unsettled_);
  unsettled_.clear();
  SettleJournal(folder);
}

AutoPlayStep PlayCommandChosen(Program& p, AutoPlayRun& run, bool gameScreenShown, DayCommit* day,
                               RunSchedule* schedule) {
  if (IsYes(p.session.GameOver)) return AutoPlayStep::Refused;
  if (gameScreenShown) {
    p.session.AutoPlayRunning = "N";
    run.TimerContinuation = "N";
    return AutoPlayStep::Refused;
  }
  GameState& g = Game(p);
  g.PlayoffGameFlag = "N";
  g.GamePlayoffSeries = 0;
  p.session.GameInProgress = "Y";
  g.ZoomMode = 0;
  g.Inning = 1;
  run.AutoPlayPaused = "N";
  // The choice reads nothing but the schedule, and it finds a game exactly when any
  // is marked: one walk over the schedule answers both (a walk for the marks alone
  // would pass every played game, more of them with every date of the season).
  const NextGameChoice choice = schedule ? RunScheduleWalk::Choose(p, *schedule) : ChooseNextGame(p);
  const int game = choice.game;
  run.SelectedGamesExist = game != 0 ? 1 : 0;
  if (run.TimerContinuation != "Y" && run.SelectedGamesExist == 0) {
    p.session.GameInProgress = "N";
    Message(p, "No games are selected to play", "No games are selected to play");
    return AutoPlayStep::NothingSelected;
  }
  p.session.AutoPlayRunning = "Y";
  g.ScheduledGameFlag = "N";
  g.CurrentScheduleGame = 0;
  if (game == 0) {
    if (day) day->Flush(p);
    p.session.AutoPlayRunning = "N";
    EndRunMessage(p, run);
    p.session.GameInProgress = "N";
    p.session.GameUnderway = "N";
    return AutoPlayStep::AllPlayed;
  }
  if (day) day->BeforeGame(p, game);
  const ScheduleGameRecord& e = Entry(p, game);
  const bool quick = ComputerOnly(e) && run.ComputerGameSpeed == 0;
  if (quick && FileLength(p.LeagueFile(kPlayerFileName)) < kPlayerRecordLength) {
    // No team of the league has a player to field: the game cannot be played, and
    // nothing is posted from it.
    p.session.GameInProgress = "N";
    p.session.AutoPlayRunning = "N";
    Message(p, "The league's player file " + p.LeagueFile(kPlayerFileName).string() +
                   " holds no players, so no game can be played.\rPut back the league's player file (from a "
                   "backup or the league's package), then play the games again.",
            "No Players");
    return AutoPlayStep::RosterRefused;
  }
  // The date's commit writes the files, not the schedule in memory: the later games
  // found by the choice are those of the schedule as it still stands.
  const DoubleheaderFlags dh = DoubleheaderFlagsAmong(p, game, &choice.laterGames);
  run.DoubleheaderSecondGamePending = dh.SecondGamePending;
  // The schedule stays as it is until the set-up reads the opener's flag: it is
  // not looked up twice.
  GameSetupRequest request = RequestOf(p, game, !quick);
  request.openerPlayed = dh.OpenerPlayed == 1 ? 1 : 0;
  if (quick) {
    run.AutoPlayFinishRequested = 0;
    run.AutoPlayExitRequested = 0;
    SetUpGame(p, request);
    return AutoPlayStep::QuickGame;
  }
  // A shown game ends the run; the game screen plays it.
  p.session.AutoPlayRunning = "N";
  if (SetUpGame(p, request) == GameSetupOutcome::TooFewPlayers) return AutoPlayStep::RosterRefused;
  return AutoPlayStep::ShownGame;
}

void StopAutoPlay(Program& p, AutoPlayRun& run) {
  p.session.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  ReleaseMarkedGames(p);
}

int ReleaseMarkedGames(Program& p) {
  int released = 0;
  for (int i = 1; i <= Count(p); ++i)
    if (Entry(p, i).ScheduledGameStatus == 'N') {
      Entry(p, i).ScheduledGameStatus = 'U';
      ++released;
    }
  if (released > 0) SaveSchedule(p);
  return released;
}

void StopAfterWriteFailure(Program& p, AutoPlayRun& run, const std::string& error) {
  const std::filesystem::path league = p.folders.ActiveLeagueFolder;
  SessionState& s = p.session;
  s.GameInProgress = "N";
  s.GameOver = "N";
  s.GameUnderway = "N";
  s.AutoPlayRunning = "N";
  run.TimerContinuation = "N";
  // What the failed commit changed in memory goes: the league as its files hold it
  // (the journal puts back a commit cut short). Writes may fail again here; they are
  // the same failure, told below.
  // The reload's own report of a league it cannot write would be a second message
  // for the same cause.
  p.settings->reportedProblems.insert("rules:" + league.string());
  try {
    ReloadLeague(p);
    LoadGameScores(p);
  } catch (const std::exception&) {
  }
  try {
    ReleaseMarkedGames(p);
  } catch (const std::exception&) {
    // The marks stay "N" on disk; the next opening of the schedule releases them.
  }
  p.Prompt().Message("The games could not be saved in " + NormaliseFolderText(league.string()) + ".\r\r" +
                         WriteFailureAdvice(FolderNamedIn(error, league), error) +
                         "\r\rEvery game saved before this one is kept. Play the rest once the folder can be written.",
                     "Games Not Saved", PromptButtons::Ok, PromptIcon::Critical);
}

namespace {

AutoPlayOutcome PlayMarkedGames(Program& p, AutoPlayRun& run, AutoPlayObserver* observer) {
  KeepTeamFiles keep(p);
  AutoPlayOutcome out;
  DayCommit day(p);
  DayCommit* grouped = run.CommitByDate ? &day : nullptr;
  // Nothing of the run but its postings changes the schedule's entries, and those
  // only make a game played.
  RunSchedule schedule;
  auto stop = [&] {
    day.Flush(p);
    out.commits += day.Commits();
    StopAutoPlay(p, run);
    out.stopped = true;
    return out;
  };
  for (;;) {
    // One game (and the commit of the date before it) looks at each file's stamp
    // once; a change from another hand during it is seen by the next game.
    StampCheckScope oneGame;
    out.last = PlayCommandChosen(p, run, false, grouped, &schedule);
    if (out.last != AutoPlayStep::QuickGame) break;
    const int game = Game(p).CurrentScheduleGame;
    if (observer) observer->GameReady(p, game);
    const bool finished = PlayStartedQuickGame(p);
    if (observer) observer->GamePlayed(p, game);
    if (!finished) {
      // A game that could not be finished is not posted; the run stops with it.
      p.session.GameInProgress = "N";
      return stop();
    }
    if (grouped ? day.Queue(p) : CommitQuickGame(p)) ++out.gamesPlayed;
    if (!grouped) ++out.commits;
    run.TimerContinuation = "Y";
    if (observer && !observer->GameEnded(p, game)) return stop();
  }
  day.Flush(p);
  out.commits += day.Commits();
  if (out.last == AutoPlayStep::ShownGame) out.shownGame = Game(p).CurrentScheduleGame;
  // A refused roster ends the run as Pause does: the rest goes back to "U".
  if (out.last == AutoPlayStep::RosterRefused) {
    p.session.GameInProgress = "N";
    StopAutoPlay(p, run);
    out.stopped = true;
  }
  return out;
}

}  // namespace

AutoPlayOutcome RunMarkedGames(Program& p, AutoPlayRun& run, AutoPlayObserver* observer) {
  // The run's scope (its kept team files and its date's commit) is over before the
  // league is read again.
  AutoPlayOutcome out;
  try {
    RepairsFailTheAction oneMessage(p);
    out = PlayMarkedGames(p, run, observer);
  } catch (const std::exception& e) {
    StopAfterWriteFailure(p, run, e.what());
    out = AutoPlayOutcome{};
    out.last = AutoPlayStep::WriteFailed;
    out.stopped = true;
  }
  // The run's teams load with their corrections again; a game it handed to the game
  // screen keeps its two teams set up.
  ClearTeamsLoadedForPlay(p);
  if (out.last == AutoPlayStep::ShownGame) MarkSlotTeamsLoadedForPlay(p);
  return out;
}

AutoPlayOutcome PlayDayCommand(Program& p, AutoPlayRun& run, MarkRange range, int month, int day,
                               AutoPlayObserver* observer) {
  run.KeepDisplayedDay = 0;
  MarkScheduledGames(p, range, run.LeagueDisplayChoice, month, day);
  if (!ConfirmOutOfOrder(p)) return AutoPlayOutcome{AutoPlayStep::Refused, 0, false, 0};
  run.SuppressEndMessage = 0;
  return RunMarkedGames(p, run, observer);
}

bool GameAutoCommand(Program& p, AutoPlayRun& run, int game, AutoPlayObserver* observer) {
  if (IsYes(p.session.GameInProgress)) {
    p.Prompt().Beep();
    return false;
  }
  ScheduleGameRecord& e = Entry(p, game);
  if (HasHuman(e)) {
    Message(p, "Invalid choice for a human managed game!", "Invalid Selection!");
    return false;
  }
  e.ScheduledGameStatus = 'N';
  p.session.GameKind = "L";
  p.session.GameUnderway = "N";
  if (run.LeagueDisplayChoice == 0 && !ConfirmOutOfOrder(p)) return false;
  run.SuppressEndMessage = 1;
  run.KeepDisplayedDay = 1;
  RunMarkedGames(p, run, observer);
  return true;
}

AutoPlayOutcome GamePlayCommand(Program& p, AutoPlayRun& run, int game) {
  if (IsYes(p.session.GameInProgress)) {
    p.Prompt().Beep();
    return AutoPlayOutcome{AutoPlayStep::Refused, 0, false, 0};
  }
  ScheduleGameRecord& e = Entry(p, game);
  e.ScheduledGameStatus = 'N';
  p.session.GameKind = "L";
  if (ComputerOnly(e)) e.SideManagerKinds[1] = e.SideManagerKinds[2] = 'H';
  return RunMarkedGames(p, run);
}

}  // namespace bb
