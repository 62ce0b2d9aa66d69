// The computer scheduler: from a handful of preferences (home series of two, three
// and four games per team, how many against the own division and the other league,
// an All-Star break, the first day) it plans a season as a list of series placed in
// rounds, lets the user approve the plan, and then lays it on the calendar as the
// schedule table. No window: the scheduler window reads its lists into
// `SchedulerPreferences` and shows what these functions return.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;

// The nine lists and the check boxes of the scheduler window; an index L = 2..4 is a
// series length (0 means "none", as the lists' first item).
struct SchedulerPreferences {
  std::array<int, 5> TotHomeList{};
  std::array<int, 5> DivHomeList{};
  std::array<int, 5> InterHomeList{};
  bool InterleagueListsEnabled = true;  // the lists of the other league's series
  bool InterleagueFrameEnabled = true;
  bool AllStarCheck = true;
  bool ConsiderSameDivisionCheck = false;
  int StartMonth = 4;  // the first day of the season
  int StartDay = 1;
};

inline constexpr int kSchedulerTeamCapacity = 240;
inline constexpr int kSchedulerDivisions = 12;
inline constexpr int kMaxSeasonGames = 200;

// The division of a team number (1..12), fixed by the numbering: ten numbers each.
int DivisionOfTeamNumber(int team);
// The league a division belongs to: 1 for divisions 1..4, 9, 10; 2 otherwise.
int LeagueOfDivision(int division);
// The six division slots of a league in their order (1, 2, 3, 4, 9, 10 or 5..8, 11, 12).
const std::array<int, 6>& LeagueDivisionSlots(int league);

// Counters by series length, opponent (team or division) and team.
class SeriesCounter {
 public:
  explicit SeriesCounter(int middle = kSchedulerTeamCapacity) : middle_(middle + 1) {}
  void Clear() { v_.assign(static_cast<std::size_t>(5 * middle_ * (kSchedulerTeamCapacity + 1)), 0); }
  int& At(int length, int by, int team) {
    return v_[static_cast<std::size_t>((length * middle_ + by) * (kSchedulerTeamCapacity + 1) + team)];
  }
  int At(int length, int by, int team) const {
    return v_[static_cast<std::size_t>((length * middle_ + by) * (kSchedulerTeamCapacity + 1) + team)];
  }

 private:
  int middle_;
  std::vector<int> v_;
};

// The working state of the scheduler window from activation to the written schedule.
struct ComputerScheduler {
  SchedulerPreferences prefs;
  // Set by the opener: the default preferences are filled at the next activation.
  int ApplyScheduleDefaults = 0;
  int ScheduleApproved = 0;

  // The teams taking part and where they stand (index by team number, 0 unused).
  std::array<bool, kSchedulerTeamCapacity + 1> inUse{};
  std::array<int, kSchedulerTeamCapacity + 1> TeamDivision{};
  std::array<int, kSchedulerDivisions + 1> TeamsInDivision{};
  std::array<int, 3> DivisionsInLeague{};
  int divisionsInUse = 0;
  // The working lists: position 1.. of each league and division; 0 is no team.
  std::array<std::vector<int>, 3> LeagueTeamList;
  std::array<int, 3> LeagueTeamCount{};
  std::array<std::vector<int>, kSchedulerDivisions + 1> DivisionTeamList;
  int CurrentLeague = 1;
  int CurrentDivision = 1;
  int PartnerDivision = 1;
  bool oddLeagueSize = false;  // the odd-league note is shown

  // The preferences as read at creation (by length).
  std::array<int, 5> TotalHomeSeries{}, DivisionHomeSeries{}, InterleagueHomeSeries{}, IntraLeagueHomeSeries{};

  // The round plan (rounds 1..RoundCount; index 0 unused).
  int RoundCount = 0;
  int AllStarRound = 0;
  std::vector<int> RoundLength;
  std::vector<int> RoundSeriesCount;
  std::vector<std::array<bool, kSchedulerTeamCapacity + 1>> TeamBusyInRound;

  // The series list (1..SeriesCount; index 0 unused).
  int SeriesCount = 0;
  std::vector<int> SeriesHomeTeam{0}, SeriesVisitor{0}, SeriesLength{0}, SeriesRound{0};
  std::vector<int> SeriesDoubleheader;
  std::vector<int> RoundFridayStart;

  // AddSeries' inputs and the partial round robins' length.
  int PendingHomeTeam = 0, PendingVisitor = 0, Series234 = 3, ExtraRounds = 0;
  std::array<std::array<int, 3>, 5> LeagueRoundRobinCount{};

  // The counters (length, team) or (length, division, team) or (length, opponent, team).
  SeriesCounter HomeSeriesByLength{0}, RoadSeriesByLength{0};
  SeriesCounter NonDivisionHomeSeries{0}, NonDivisionRoadSeries{0};
  SeriesCounter InterleagueHomeCount{0}, InterleagueRoadCount{0};
  SeriesCounter HomeSeriesVsDivision{kSchedulerDivisions}, RoadSeriesVsDivision{kSchedulerDivisions};
  SeriesCounter HomeSeriesVsTeam, RoadSeriesVsTeam;

  // The day indexes of the season calendar (1..; index 0 unused).
  std::vector<int> SeasonCalendarMonth, SeasonCalendarDay;
};

// ---- The window's checks.

// Reads the teams in use from the team table and counts the divisions.
void LoadSchedulerTeams(Program& p, ComputerScheduler& s);
// The teams in use (1..80, 201..240) into the program-wide ScheduleTeamCount; every
// activation and every "Create Schedule" click takes it again.
void CountScheduleTeams(Program& p);
// Every activation: the league lists in a drawn direction, the notes, the
// interleague lists' availability and, when asked for, the default preferences.
void ActivateScheduler(Program& p, ComputerScheduler& s);

struct SchedulerWarning {
  int seasonLength = 0;  // games per team, shown as the total
  std::string text;      // empty when the preferences may be created
};
// The season length and the warnings of the preferences (UpdateWarningLabel).
SchedulerWarning UpdateWarningLabel(const ComputerScheduler& s);

// "Create Schedule" up to the approval: checks the warnings (returned when there are
// any and nothing is planned), shuffles the lists, builds the round plan and every
// planning step. An empty result means the plan is ready for the analysis.
std::string CreateSchedulePlan(Program& p, ComputerScheduler& s);

// The whole "Create Schedule" click: a warning goes to a message box titled "Invalid
// Format!" and nothing is planned; otherwise the plan is made and `approve` (the
// analysis window, or a test's script) decides on it. On approval the plan is laid on
// the calendar (BuildSchedule) and true is returned: the window then hides itself.
bool CreateScheduleCommand(Program& p, ComputerScheduler& s, const std::function<bool(ComputerScheduler&)>& approve);

// ---- The planning steps (each works on the state above).
void BuildRoundPlan(ComputerScheduler& s);
void AddSeries(ComputerScheduler& s);
void ShiftLeague(ComputerScheduler& s);
void ShiftDivision(ComputerScheduler& s);
void BuildLeagueRoundRobin(ComputerScheduler& s);
void BuildDivisionRoundRobin(ComputerScheduler& s);
void BuildPartialLeagueRoundRobin(ComputerScheduler& s);
void BuildPartialDivisionRoundRobin(ComputerScheduler& s);
void BuildInterLeague(ComputerScheduler& s);
void MainDivisionalRoutine(ComputerScheduler& s);
void BuildExtraDivisionalGames(ComputerScheduler& s);
void BuildINTRA(ComputerScheduler& s);
void IntraLeagueBuildLoop(ComputerScheduler& s);
// The division pairs of the four-division scheme (`divisions` = 4) or of the five- and
// six-division scheme for the k-th of I non-division series.
std::vector<std::pair<int, int>> IntraDivisionPairs(int league, int divisions, int k, int I);
void BuildMissingGames(Program& p, ComputerScheduler& s);
// Empties the counters, the series list and the round plan.
void ClearSchedulePlan(ComputerScheduler& s);
// The rounds of length L (not the All-Star round) in which both teams are free.
int FreeCommonRounds(const ComputerScheduler& s, int home, int visitor, int length);
// The pairs of list positions of a round robin over n places: for each round g in
// 1..rounds, the pairs (a, b) in the order the pairings go.
std::vector<std::pair<int, int>> RoundRobinPairs(int n, int rounds);

// Lays the approved plan on the calendar and rewrites the schedule table.
void BuildSchedule(Program& p, ComputerScheduler& s);
// The season calendar of `days` day indexes from a first month and day (no leap day).
void LaySeasonCalendar(ComputerScheduler& s, int month, int day, int days);

}  // namespace bb
