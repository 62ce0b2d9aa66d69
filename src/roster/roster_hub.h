// The "Team Rosters" hub of the active league: every team slot as a box, grouped by
// league and division and ordered like standings, the league's names edited in
// place, and the team and league commands. The hub's window shows what these
// routines work out and asks them to act; nothing here draws or knows a widget.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bb {

struct Program;
struct TeamRecord;
struct PlayerRecord;
class GameScreenModel;
struct RosterScreenState;

inline constexpr int kHubDivisions = 12;
inline constexpr int kHubBoxes = 240;  // boxes 1..80 and 201..240

// The division (1..12) of team number n: blocks of ten, 201..240 in divisions 9..12.
int TeamDivision(int team);
// The side of the window a division stands on: 1 (divisions 1..4, 9, 10) or 2.
int DivisionSide(int division);
// The divisions of a side in the order their headers stand, left to right.
std::vector<int> SideDivisionOrder(int side, bool reversed);
// The division block b (1..12) of boxes shows.
int BlockDivision(int block, bool reversed);
// The first box of block b: 10 (b - 1) + 1 for b <= 8, 200 + 10 (b - 9) + 1 after.
int FirstBoxOfBlock(int block);

// The order key of a team slot: the winning percentage of the record the hub
// shows (x 1000), its losses taken off when it has no wins, 1000 for a shown slot
// and 1300 - n for a team in use.
double HubOrderKey(const TeamRecord& team, int teamNumber, int statSet, bool shown);

// The width of the division headers and the boxes as a share of the league box's
// width, by the number of division columns of the wider side.
double HeaderWidthShare(int divisionColumns);
// "Arial" for one to five columns, "Arial Narrow" for six.
std::string CaptionFontFamily(int divisionColumns);

struct HubBox {
  bool visible = false;
  bool openSlot = false;
  int team = 0;       // TeamAtBox
  int division = 0;   // the division whose header the box stands under
  int place = 0;      // 0 for the first box of its block
  std::string caption = "---";
  std::int32_t backColor = 0xF0F0F0;  // &HBBGGRR; the button-face grey until filled
  std::int32_t borderColor = 0;
  std::int32_t foreColor = 0;
};

struct HubHeader {
  bool visible = false;
  int side = 1;
  int column = 0;  // 0-based place along its side; kept from the last build when hidden
  std::string text;
};

// Everything a rebuild of the hub's boxes, headers and lists works out.
struct TeamHubView {
  std::array<int, kHubDivisions + 1> DivisionTeamCount{};
  std::array<int, 3> DivisionsPerSide{};
  int DivisionColumns = 0;
  double HeaderShare = 0.97 / 4;
  std::string CaptionFont = "Arial";
  std::array<HubHeader, kHubDivisions + 1> Headers{};
  std::array<std::string, 3> LeagueNames;
  std::string LeagueDisplayName;
  int StatSet = 1;
  // The shown slots from the highest key down.
  std::vector<int> SortedSlots;
  std::array<double, kHubBoxes + 1> Keys{};  // by team number
  std::array<HubBox, kHubBoxes + 1> Boxes{};  // by box number (1..80, 201..240)
  std::vector<std::string> RecentTexts;
  std::string RecentText;  // the first entry, the list's own text
};

// BuildTeamList: the shown slots by the "Display Open Slots" setting, the headers,
// the order and every box. Sets the program-wide StatSet (2 once any team in use has
// a replay game, else 1). A negative ThirdColor of a shown team becomes black.
TeamHubView BuildTeamList(Program& p);
// An entry of the recent-league list as the list shows it ("" for one it skips).
std::string RecentFolderText(const std::string& folder);

// The hub's boxes as a display list: for each box b the shape "TeamLabelShape" and
// the caption "TeamLabel" with index b, placed under their division's header; and
// the brand picture in its frame.
struct HubGeometry {
  int leagueBoxWidth = 9000;   // W: the width of each league-name box (twips)
  int leagueBoxTop = 0;        // LT
  int leagueBoxHeight = 300;   // LH
  std::array<int, 3> sideLeft{};  // the left edges of the two league-name boxes
  int headerHeight = 300;
  int boxHeight = 450;
  // The brand picture: the window's width, and the picture's top and height (no
  // picture while the height is 0).
  int windowWidth = 0;
  int brandTop = 0;
  int brandHeight = 0;
};
// The left and top of division k's header (twips).
int HeaderLeft(const TeamHubView& v, const HubGeometry& g, int division);
int HeaderTop(const HubGeometry& g);
int HeaderWidth(const TeamHubView& v, const HubGeometry& g);
void LayOutHubBoxes(const TeamHubView& v, const HubGeometry& g, GameScreenModel& model);
// The brand picture "QVTImage" and its frame "QvtShape" (twips): the picture
// 3.1762557077625573 times as wide as it is high and centred across the window, the
// frame 1.05 times the picture's width and height and centred on it.
struct HubRect {
  int left = 0, top = 0, width = 0, height = 0;
};
struct BrandPicturePlace {
  HubRect picture, frame;
};
inline constexpr double kBrandPictureRatio = 3.1762557077625573;
BrandPicturePlace PlaceBrandPicture(int windowWidth, int top, int height);
// The figure the brand picture shows (drawn by the windows).
inline constexpr const char* kBrandFigure = "brand";
// The box (1..80, 201..240) an item of that display list stands for, or 0.
int BoxOfItem(const std::string& name, int index);

// ---- Window life ----

// The activation: the address book is read, GameInProgress "N", CurrentTeam 0, the
// first two slots emptied.
void ActivateHub(Program& p);
// The one-time tip, once per edition year. The window asks it once it is on the screen:
// a message box's own loop run from the show would hold the window back, unshown.
void TellRostersTipOnce(Program& p);
// "Exit": saves the address book and the league rules.
void LeaveHub(Program& p);

// ---- Edits in place and checks ----
void SetLeagueDisplayName(Program& p, const std::string& text);
void SetLeagueName(Program& p, int league, const std::string& text);
void SetDivisionName(Program& p, int division, const std::string& text);
// "Opening Screen": StartUpScreen 2 or 0; saved when it changed.
void SetRostersOpeningScreen(Program& p, bool checked);
bool OpeningScreenChecked(const Program& p);
// "Display Open Slots": stored and saved.
void SetDisplayOpenSlots(Program& p, bool checked);
bool DisplayOpenSlotsChecked(const Program& p);

// ---- Commands ----

// Teams in use of the league.
int TeamsInUse(const Program& p);
// "This league does not contain any teams!" when none is in use; true when refused.
bool RefuseEmptyLeague(Program& p);
// "This league is full!" with all 120 in use; true when refused.
bool RefuseFullLeague(Program& p);
// Teams > "Modify Teams": the team-information window's scope; false when refused.
bool PrepareModifyTeams(Program& p);

// "Play": the news, settings, played games and schedule read again, the flags of
// a run of scheduled games set.
void PrepareHubPlay(Program& p);
// After the scheduled-games window: its selection and the busy flag cleared.
void AfterHubPlay(Program& p);
// "Exhibition": the ballparks read, the flags of an exhibition being set up.
void PrepareHubExhibition(Program& p);
// "Schedule": false when games were played and the person declined to go on.
bool PrepareHubSchedule(Program& p);
// "Free Agents" (no rebuild).
void PrepareHubFreeAgents(Program& p, RosterScreenState& s);

// OpenRoster: loads CurrentTeam into slot 1 and settles its display date; false
// (with the refusal told) when the slot is not in use.
bool PrepareOpenRoster(Program& p);
// The display date a team gets when it has none: its earliest unplayed game, or 0/0.
std::pair<int, int> FirstUnplayedGameDate(const Program& p, int team);

// Single Team "Create" on CurrentTeam; true when a team was made.
bool HubCreateTeam(Program& p);
// The name Create gives: "Team" and the slot number with its leading blank.
std::string NewTeamNameFor(int slot);
// Single Team "Import" and "Move": the preselected slot, or the refusal (false).
bool PrepareHubImportTeam(Program& p, RosterScreenState& s);
bool PrepareHubMoveTeam(Program& p, RosterScreenState& s);
// Single Team "Delete" on CurrentTeam; true when the team was deleted.
bool HubDeleteTeam(Program& p);
// Players "Release All Players" for the team last right-clicked; true when released.
bool HubReleaseAllPlayers(Program& p, RosterScreenState& s);
// The manager roles a player leaves behind when he leaves the team: rotation,
// bullpen, closer, setup, pinch-hitter and depth-chart choices.
void ClearDepartingPlayerRoles(PlayerRecord& r);
// The recent-league list's entry at list position `position` (0-based) made the
// active league; false when the folder is gone (told) or the position is empty.
bool HubSwitchLeague(Program& p, int position);

}  // namespace bb
