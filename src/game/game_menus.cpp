/*
 * Builds the game window's menu bar as plain data: a tree of named entries whose check marks come
 * from the settings record. BuildGameMenus makes a fresh tree for each call, using one builder for
 * each longer list; a builder lays out its captions with Array and then ticks entries with Check,
 * matching them by index. The result is a snapshot, so a preference changed later shows only when
 * the bar is built again or the entry itself is changed. MenuModel::Find searches the finished
 * tree by name and index. Plain items start disabled, submenus start enabled.
 */
#include "game/game_menus.h"

#include <initializer_list>
#include <utility>

#include "game/game_preferences.h"
#include "program/program.h"

namespace bb {
namespace {

// The other members keep their defaults: index -1, disabled and unchecked. An item put in the bar
// through this alone is disabled; wrap it in Enabled to make it live.
MenuModelEntry Item(const char* name, const char* caption) {
  MenuModelEntry e;
  e.name = name;
  e.caption = caption;
  return e;
}

// An item the window carries out.
MenuModelEntry Enabled(MenuModelEntry e) {
  e.enabled = true;
  return e;
}

// Enabled with or without items. The items keep their own flags, so a live submenu can hold
// nothing but disabled entries. The index stays -1, so Find reaches a submenu by its name alone.
MenuModelEntry Menu(const char* name, const char* caption, std::vector<MenuModelEntry> items) {
  MenuModelEntry e = Item(name, caption);
  e.items = std::move(items);
  e.enabled = true;
  return e;
}

// A menu array: elements `first`.. with the captions given.
std::vector<MenuModelEntry> Array(const char* name, int first, std::initializer_list<const char*> captions) {
  // The elements share one name and are told apart by index, so the order of the captions fixes
  // the numbers: the third caption gets index 3 when `first` is 1, and index 2 when it is 0.
  // Moving or inserting a caption means renumbering the Check calls of that builder.
  std::vector<MenuModelEntry> out;
  int index = first;
  for (const char* caption : captions) {
    MenuModelEntry e = Item(name, caption);
    e.index = index++;
    out.push_back(std::move(e));
  }
  return out;
}

// Matches the index an entry carries, not its place in the vector, so arrays starting at 0 and at
// 1 are treated alike. An index that no entry has changes nothing: a choice list whose setting
// lies outside it simply shows no mark. Other entries are not cleared, so a one-of-many list has a
// single mark only because Array hands over unticked entries.
void Check(std::vector<MenuModelEntry>& items, int index, bool on) {
  for (MenuModelEntry& e : items) {
    if (e.index == index) e.checked = on;
  }
}

// Goes depth first, an entry before its own items, and the first match wins. The pointer leads
// into the vectors searched, so it holds only while that model lives and its vectors are not
// changed.
const MenuModelEntry* FindIn(const std::vector<MenuModelEntry>& entries, const std::string& name, int index) {
  for (const MenuModelEntry& e : entries) {
    // Both parts must match, and the name is compared with its case. "LineupMenu" with the default
    // index -1 finds nothing, because its elements are numbered 1 to 10.
    if (e.name == name && e.index == index) return &e;
    if (const MenuModelEntry* inner = FindIn(e.items, name, index)) return inner;
  }
  return nullptr;
}

// The labels are independent, so several can be ticked at once. Only a stored 1 counts as on;
// another nonzero value leaves the item unticked. Item 7, More Options, has no setting behind it
// and stays unticked.
std::vector<MenuModelEntry> FielderLabels(const SettingsRecord& r) {
  auto items = Array("DisplayFielderLabelsMenu", 1,
                     {"Position", "Name", "Range", "Pct", "Arm", "Uniform Number", "More Options"});
  Check(items, 1, r.Get(setting::FielderLabelPosition) == 1);
  Check(items, 2, r.Get(setting::FielderLabelLastName) == 1);
  Check(items, 3, r.Get(setting::FielderLabelRange) == 1);
  Check(items, 4, r.Get(setting::FielderLabelFieldingPct) == 1);
  Check(items, 5, r.Get(setting::FielderLabelArm) == 1);
  Check(items, 6, r.Get(setting::FielderLabelUniformNumber) == 1);
  return items;
}

std::vector<MenuModelEntry> ChalkboardLabels(const SettingsRecord& r) {
  auto items = Array("DisplayChalkboardLabelsMenu", 1,
                     {"Large Icons", "Position", "Initials", "Ratings", "Uniform Number", "Small Circle",
                      "Small Square", "More Options"});
  // Starts at item 2: Large Icons gets no mark here, nor does More Options at item 8.
  Check(items, 2, r.Get(setting::ChalkboardIconPosition) == 1);
  Check(items, 3, r.Get(setting::ChalkboardIconInitials) == 1);
  Check(items, 4, r.Get(setting::ChalkboardIconRating) == 1);
  Check(items, 5, r.Get(setting::ChalkboardIconUniformNumber) == 1);
  Check(items, 6, r.Get(setting::ChalkboardIconCircle) == 1);
  Check(items, 7, r.Get(setting::ChalkboardIconSquare) == 1);
  return items;
}

std::vector<MenuModelEntry> PlayerPhotos(const SettingsRecord& r) {
  auto items = Array("PlayerPhotosMenu", 1,
                     {"Main Batter Photo", "Main Pitcher Photo", "Playing Field Fielder", "Playing Field Base Runner",
                      "Playing Field Batter", "Playing Field Pitcher", "Display Generic Photo If Photo Not Available",
                      "Display Uniform Instead Of Photo", "Display Player Labels With Photo"});
  Check(items, 1, r.Get(setting::ShowMainBatterPhoto) == 1);
  Check(items, 2, r.Get(setting::ShowMainPitcherPhoto) == 1);
  // The captions run fielder, runner, batter, pitcher, and the settings must be read in that same
  // order, as the item number is the only link between the two.
  Check(items, 3, r.Get(setting::FieldPhotoFielders) == 1);
  Check(items, 4, r.Get(setting::FieldPhotoRunners) == 1);
  Check(items, 5, r.Get(setting::FieldPhotoBatter) == 1);
  Check(items, 6, r.Get(setting::FieldPhotoPitcher) == 1);
  Check(items, 7, r.Get(setting::GenericPhotoIfMissing) == 1);
  Check(items, 8, r.Get(setting::UniformInsteadOfPhoto) == 1);
  Check(items, 9, r.Get(setting::PlayerLabelsWithPhoto) == 1);
  return items;
}

std::vector<MenuModelEntry> Scoreboard(const SettingsRecord& r) {
  auto items = Array("DisplayScoreboardMenu", 1, {"None", "Small", "Large", "Team Records", "LOB", "More Options"});
  // The size is a one-of-three choice stored from 0 while the items count from 1: 0 ticks None, 1
  // Small, 2 Large. Items 4 and 5 are set afterwards, on or off, from their own flags, so the size
  // has no say in them.
  Check(items, r.Get(setting::ScoreboardSize) + 1, true);
  Check(items, 4, r.Get(setting::ScoreboardTeamRecords) == 1);
  Check(items, 5, r.Get(setting::ScoreboardLOB) == 1);
  return items;
}

std::vector<MenuModelEntry> Miscellaneous(const SettingsRecord& r) {
  auto items = Array("DisplayMiscMenu", 1,
                     {"Pitch Speed", "Pitch Count", "Fence Distance Markers", "Great\\Poor Play Icon", "Ejection Icon",
                      "Injury Icon", "Manager Photos", "Dual Monitor Display", "Team Uniform With Logo",
                      "Mouse-Over Player Pop-Ups", "Mouse-Over Boxscore", "Pause Each Inning In Spectator Mode",
                      "On Deck Hitter", "More Options"});
  // The numbers follow the caption list above. A caption inserted in the middle moves the later
  // ones up by one, and the calls here must move with it. Item 14, More Options, is never ticked.
  Check(items, 1, r.Get(setting::ShowPitchSpeed) == 1);
  Check(items, 2, r.Get(setting::ShowPitchCount) == 1);
  Check(items, 3, r.Get(setting::ShowFenceDistances) == 1);
  Check(items, 4, r.Get(setting::ShowPlayQualityIcon) == 1);
  Check(items, 5, r.Get(setting::ShowEjectionIcon) == 1);
  Check(items, 6, r.Get(setting::ShowInjuryIcon) == 1);
  Check(items, 7, r.Get(setting::ShowManagerPhoto) == 1);
  Check(items, 8, r.Get(setting::DualMonitorDisplay) == 1);
  Check(items, 9, r.Get(setting::ShowTeamUniformPhoto) == 1);
  Check(items, 10, r.Get(setting::MouseOverPlayerDisplay) == 1);
  Check(items, 11, r.Get(setting::MouseOverBoxscore) == 1);
  Check(items, 12, r.Get(setting::PauseEachInningSpectator) == 1);
  Check(items, 13, r.Get(setting::ShowOnDeckHitter) == 1);
  return items;
}

std::vector<MenuModelEntry> LineupDisplay(const SettingsRecord& r) {
  auto items = Array("LineupMenu", 1,
                     {"Real Stats", "Replay Stats", "Real Averages", "Real Vs Opp Pitch Side", "Game Stats",
                      "Game Summary", "Name Only (Full Screen)", "Name + Real Avg (Full Screen)",
                      "Name + Real OPS (Full Screen)", "Name + Real RC27 (Full Screen)"});
  // The lineup view is stored per play-call box layout. Layout 1 reads element 1 and any other
  // value reads element 0, so the element asked for is 0 or 1 whatever the record holds.
  int layout = r.Get(setting::PlayCallBoxLayout) == 1 ? 1 : 0;
  // Views are stored from 0: view 0 ticks item 1, Real Stats, and view 6 ticks item 7, Name Only.
  Check(items, Get(r, setting::LineupStatsView, static_cast<std::size_t>(layout)) + 1, true);
  return items;
}

// Nine captioned stops, with End of Game at index 9, then blank ones under the same name, so the
// array runs from 1 to 31 without a gap.
std::vector<MenuModelEntry> ZoomInnings() {
  auto items = Array("QuickZoomInning", 1,
                     {"End of 1st Inning", "End of 2nd Inning", "End of 3rd Inning", "End of 4th Inning",
                      "End of 5th Inning", "End of 6th Inning", "End of 7th Inning", "End of 8th Inning",
                      "End of Game"});
  // Items 10..31 are there from the start; the game gives them their captions.
  for (int index = 10; index <= 31; ++index) {
    MenuModelEntry e = Item("QuickZoomInning", "");
    e.index = index;
    items.push_back(std::move(e));
  }
  return items;
}

// The zoom's stops. Items 3 to 5 are the score margins and item 6 the no-hitter
// stop, so each caption names the option its check mark shows.
std::vector<MenuModelEntry> PauseOptions(const SettingsRecord& r) {
  auto items = Array("PauseOptionMenu", 1,
                     {"Pause With Runners On Base", "Pause With Runner In Scoring Position",
                      "Pause When Score Within 1", "Pause When Score Within 2", "Pause When Score Within 3",
                      "Pause On No-Hitter", "Pause On Pitching Change"});
  // Here a yes/no stop is on for any nonzero value, unlike the display lists above; the three
  // score margins still need exactly 1.
  Check(items, 1, r.Get(setting::ZoomPauseRunnersOn) != 0);
  Check(items, 2, r.Get(setting::ZoomPauseScoringPosition) != 0);
  // Element 0 belongs to item 3 (within 1) and element 2 to item 5 (within 3). Each margin has its
  // own flag, so more than one can be ticked.
  for (std::size_t k = 0; k < 3; ++k) Check(items, static_cast<int>(k) + 3, Get(r, setting::ZoomPauseScoreWithin, k) == 1);
  Check(items, 6, r.Get(setting::ZoomPauseNoHitter) != 0);
  Check(items, 7, r.Get(setting::ZoomPausePitchingChange) != 0);
  // Array makes disabled entries, so the whole list is switched on here.
  for (MenuModelEntry& e : items) e.enabled = true;
  return items;
}

std::vector<MenuModelEntry> FullScreenLineups(const SettingsRecord& r) {
  auto items = Array("LineupDisplaySubMenu", 0, {"None", "Team At Bat", "Both Teams", "Human Coached Teams"});
  // This array starts at 0, so the stored value is the index itself, with no + 1: 2 ticks Both
  // Teams.
  Check(items, r.Get(setting::FullScreenLineupDisplay), true);
  return items;
}

// Sets the tick only. The item stays disabled, as the two flags do not depend on each other.
MenuModelEntry Checked(const char* name, const char* caption, bool on) {
  MenuModelEntry e = Item(name, caption);
  e.checked = on;
  return e;
}

}  // namespace

const MenuModelEntry* MenuModel::Find(const std::string& name, int index) const { return FindIn(menus, name, index); }

MenuModel BuildGameMenus(Program& p) {
  const SettingsRecord& r = GamePreferences(p);
  MenuModel m;
  // These four start without items, yet are enabled because Menu makes them.
  m.menus.push_back(Menu("VISITORLINEUP", "Visitor", {}));
  m.menus.push_back(Menu("VisitorBullpenMenu", "Visitor Bullpen", {}));
  m.menus.push_back(Menu("HOMELINEUP", "Home", {}));
  m.menus.push_back(Menu("HomeBullpenMenu", "Home Bullpen", {}));
  m.menus.push_back(Menu("OptionsMenu", "Options",
                         {Item("OPTIONSETUP", "Setup"), Item("GameRulesMenu", "Rules"), Item("VIEWREPLAY", "Replay"),
                          Item("MOUNDTRIPMENU", "Mound Trip"), Item("SAVEHIGHLIGHTMENU", "Save Highlight"),
                          Item("ResetDisplay", "Reset Display"), Enabled(Item("DeleteLastPlayMenu", "Delete Last Play")),
                          Item("EditNarratorTranslationsMenu", "Edit Narrator Translations")}));
  // A submenu and the elements inside it have different names: Find("ScoreboardSubMenu") gives the
  // heading, Find("DisplayScoreboardMenu", 2) gives Small.
  m.menus.push_back(Menu("DisplayMenu", "Display",
                         {Menu("FielderLabelsSubMenu", "Fielder Labels", FielderLabels(r)),
                          Menu("ChalkboardLabelsSubMenu", "Chalkboard Labels", ChalkboardLabels(r)),
                          Menu("PlayerPhotosSubMenu", "Player Photos", PlayerPhotos(r)),
                          Menu("ScoreboardSubMenu", "Scoreboard", Scoreboard(r)),
                          Menu("MiscSubMenu", "Misc", Miscellaneous(r)),
                          Item("BallParkLayout", "Park Layout"),
                          Enabled(Item("OpeningPlayBallMessageMenu", "Opening Play Ball Message"))}));
  m.menus.push_back(Menu("LineupDisplayMenu", "Lineup Display", LineupDisplay(r)));
  auto iconSizes = Array("ChalkboardIconSizeSubMenu", 0,
                         {"Small Icons", "Playing Field Label", "Player Photo", "Player Photo + Name"});
  // Must come before the list is moved into the Quick menu below, since iconSizes no longer holds
  // the entries after that. Indexes start at 0, so style 2 ticks Player Photo.
  Check(iconSizes, r.Get(setting::ChalkboardIconStyle), true);
  m.menus.push_back(Menu("QuickMenu", "Quick",
                         {Checked("QuickChalkboard", "Video Chalkboard", r.Get(setting::VideoChalkboardOn) != 0),
                          Menu("ChalkboardIconSizeMenu", "Chalkboard Icon", std::move(iconSizes)),
                          Checked("SoundEffectsMenu", "Sound Effects", r.Get(setting::SoundEffectsOn) != 0),
                          Checked("MSNarratorMenu", "MS Narrator", r.Get(setting::NarratorOn) != 0),
                          Item("QuickScreenSizeMenu", "Switch to Full Screen"),
                          Menu("QuickZoomMenu", "Zoom", ZoomInnings()),
                          Menu("ZoomOptionsMenu", "Zoom Options", PauseOptions(r)),
                          Menu("LineupDisplayMain", "Team Lineup - Full Screen", FullScreenLineups(r)),
                          Enabled(Item("PitchByPitchMenu", "Pitch-By-Pitch")),
                          Item("QuickMenuBatterPitcherAnalysis", "Batter vs Pitcher Matchup Analysis"),
                          Item("BallParkLayoutMenu2", "Park Layout"),
                          Item("GamePreferencesQuick", "Setup")}));
  m.menus.push_back(Menu("ReportsMenu", "Reports",
                         {Item("BOXSCOREMENU", "Box Score"), Item("SCORESHEETMENU", "Score Sheet"),
                          Item("PlayByPlayMenu", "Play-By-Play"),
                          Item("BatterVsPitcherMcthupAnalysisMENU", "Batter vs Pitcher Matchup Analysis"),
                          Item("StandingsGame", "Standings"),
                          Item("BALLPARKINFO", "Ball Park &Info"), Enabled(Item("BattingLeadersGame", "Batting Leaders")),
                          Enabled(Item("PitchingLeadersGame", "Pitching Leaders")),
                          Item("TeamVersusTeamMenu", "Team Versus Team Game Logs"), Enabled(Item("WEATHERMENU", "Weather")),
                          Enabled(Item("TICKERMENU", "Ticker"))}));
  m.menus.push_back(Menu("CHATMENU", "Chat", {}));
  // Replaces the enabled flag that Menu set: Chat is live only when one of the two session flags
  // is exactly "Y". back() has to be the Chat entry, so no other menu may be pushed between these
  // two lines.
  m.menus.back().enabled = p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
  return m;
}

}  // namespace bb
