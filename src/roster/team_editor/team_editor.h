// The team information editor: a team's identity, colours, font, league member and
// statistical basis. The window reads its boxes into a `TeamEditorForm` and hands it
// here; every rule of what is stored, checked and asked lives in these functions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kEditorFirstYear = 1876;
inline constexpr int kEditorLastYear = 2025;
inline constexpr int kEditorParkPositions = 1000;

// What the boxes of the window hold.
struct TeamEditorForm {
  std::string City, Nickname, AlternateNickname, Abbreviation;
  std::array<std::string, 6> Aka;
  std::string Manager, Wins, Losses;
  int TimeZone = 0;     // 0 Eastern .. 3 Pacific
  int DhRule = 0;       // 0 league rules, 1 no DH, 2 DH
  int YearIndex = 0;    // into the year list ("1876" at 0)
  int LeagueIndex = 0;  // into the league list (league 1 at 0)
  int ParkPosition = 0; // 1..1000 in the park list, 0 none
  // The "Internet Coach" frame.
  std::string MemberName, Address, MemberCity, State, Zip, Phone, Email, InstantMessage;
  bool AutoReport = false;
  bool Statistician = false;
  // Shown, not edited: colours as stored (red in the low byte) and the font name.
  std::int32_t HomeFore = 0, HomeBack = 0, RoadFore = 0, RoadBack = 0, Third = 0;
  std::string FontName;
  std::string LogoName;
  std::string VictorySong;
};

struct TeamEditorState {
  bool LeagueScope = true;  // "LEAGUE"; false for "TEAM"
  std::vector<int> SortedTeams;
  // Raised while the editor itself sets or reads the league list.
  bool LeagueListGuard = false;
  int SoundEvent = 0;
  // The abbreviation the team had when it was shown.
  std::string ShownAbbreviation;
};

// Every team in use among 1..80 and 201..240, ordered by city (stored text, ordinal).
std::vector<int> SortedTeamList(const Program& p);
std::vector<std::string> TeamListCities(const Program& p, const std::vector<int>& sorted);
std::vector<std::string> EditorYearList();
// "1-National", "2-American", then "n-NoName" (team year 0 or less) or n & "-" & the
// era name of league n in the team's year, blank-padded as stored.
std::vector<std::string> EditorLeagueList(const Program& p, int team);
// Park names for positions 1..1000 (element 0 is position 1).
std::vector<std::string> EditorParkList(const Program& p);
// The position the search text selects (1-based), or `current` when none matches.
int SearchPark(const Program& p, const std::string& text, int current);
// The year list's index for a team's year (the last entry when out of range), and
// the first selection of the list before a team is shown.
int YearIndexFor(int seasonYear);
int OpeningYearIndex(const Program& p, int team);

// Sets up the state for a showing of the window: the sorted list, and in the
// "LEAGUE" scope the move to the first team of the list (CurrentTeam 0 first).
TeamEditorState OpenTeamEditor(Program& p, bool leagueScope);
// The boxes filled from the tables; also repairs the time zone and the third colour
// in the tables as the display does, and notes the abbreviation shown.
TeamEditorForm DisplayTeam(Program& p, TeamEditorState& s);
// Stores the boxes into the tables (not the files).
void WriteBackTeam(Program& p, TeamEditorState& s, const TeamEditorForm& f);

// The abbreviation box's check: the replacement text when refused (after the message).
std::optional<std::string> CheckAbbreviation(Program& p, const std::string& text);
// The city box's check: true when accepted (the text stays as typed either way).
bool CheckCity(Program& p, const std::string& text);
// The league list's click. Returns true when the players' StatLeague were changed.
bool ChooseLeague(Program& p, TeamEditorState& s, int index);

// Moving to the team at list position `position` (0-based) in the "LEAGUE" scope:
// the shown team and the address book are written in one commit, then the new team
// is loaded. Returns the new form, or nothing in the "TEAM" scope.
std::optional<TeamEditorForm> MoveToTeam(Program& p, TeamEditorState& s, const TeamEditorForm& f, int position,
                                         const std::function<bool(const std::string&)>& fontUsable);
// A change of tab: identity fields stored, original teams updated, form shown again.
TeamEditorForm ChangeTab(Program& p, TeamEditorState& s, const TeamEditorForm& f);
// OK: write-back, then the team and the address book in one commit; the settings
// and stat labels are read again.
void PressOk(Program& p, TeamEditorState& s, const TeamEditorForm& f);

// The four assign commands. Each reads the team again from its files first.
void AssignTeamToYear(Program& p, int yearIndex);
void AssignTeamToPark(Program& p, int parkPosition);
bool AssignPlayersToYear(Program& p);
bool AssignPlayersToPark(Program& p, int parkPosition);

// Colours and font go into the tables at once.
enum class TeamColour { HomeFore, HomeBack, RoadFore, RoadBack, Third };
std::int32_t TeamColourOf(const Program& p, TeamColour which);
void SetTeamColour(Program& p, TeamColour which, std::int32_t colour);
void ReverseHomeRoadColours(Program& p);
void SetTeamFont(Program& p, const std::string& fontName);

}  // namespace bb
