/*
 * Supplies the rules behind the preferences window without touching its controls: list entries,
 * view values for showing, repairs to stored numbers, and the staged save. Controls and settings
 * meet through field names, which are looked up and then read or written in the one settings
 * record held by the program. List positions double as stored values, so the tables here and the
 * saved numbers depend on each other. Showing the window is not a pure read, since it also adjusts
 * the game state. Saving runs in stages, and a refusal partway leaves the earlier stages in memory
 * without writing the setup file.
 */
#include "game/start/preferences_model.h"

#include <set>

#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/game_screen_panels.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_layout.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/catalog/park_config.h"
#include "records/park/ballpark_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {

namespace {

std::string Num(int n) { return std::to_string(n); }

// Both ends are included, so Numbered(2, 10, "", " seconds") gives nine entries from "2 seconds"
// to "10 seconds". A start above the end gives an empty list.
std::vector<std::string> Numbered(int from, int to, const std::string& before, const std::string& after) {
  std::vector<std::string> list;
  for (int n = from; n <= to; ++n) list.push_back(before + Num(n) + after);
  return list;
}

// The fields the save stores first, before it checks the chalkboard icons: they
// keep their new values even when the save is refused.
const std::set<std::string>& StoredBeforeIconCheck() {
  // Membership here decides the stage in which a field is stored. The icon fields must stay in
  // this set, because the icon checks read the record after this stage and would otherwise judge
  // the old choices.
  static const std::set<std::string> kNames = {
      "PostPlayCardCloseDelay", "PostPlayCardEvents", "PostPlayOutcomeIcons", "HomeVictorySongOn",
      "ChalkboardIconStyle", "FavoriteTeamsUpperCase", "StandingsTeamNameDisplay", "MainPhotoSize",
      "GameStartCommentsOn", "SeventhInningStretchOn", "NationalAnthemOn", "HomeRunDistanceInBox",
      "HideStatsDuringVideo", "ReverseDivisionOrder", "BoxPickoffs", "LimitVideoExtras", "FullScreenPlayCallBoxShape",
      "BoxColorScheme", "AutoShowBoxAfterGame", "FullScreenPlayByPlayHeight", "ChalkboardIconPosition",
      "ChalkboardIconInitials", "ChalkboardIconRating", "ChalkboardIconUniformNumber", "ChalkboardIconCircle",
      "ChalkboardIconSquare"};
  return kNames;
}

// The playing-field label, photo and display option fields: stored once the icons
// pass, even when the visitors' scoreboard name has no selection.
bool StoredBeforeNameCheck(const std::string& name) {
  // The names listed are those the prefix tests below would miss. The tests match only at the
  // start of a name, so "ShowPitchCount" passes while "AutoShowBoxAfterGame" does not.
  static const std::set<std::string> kNames = {
      "GenericPhotoIfMissing", "UniformInsteadOfPhoto", "PlayerLabelsWithPhoto", "DualMonitorDisplay",
      "MouseOverPlayerDisplay", "MouseOverBoxscore", "PauseEachInningSpectator", "ScoreboardHomeRunOption"};
  return kNames.count(name) > 0 || name.rfind("FielderLabel", 0) == 0 || name.rfind("FieldPhoto", 0) == 0 ||
         name.rfind("Show", 0) == 0;
}

// A field name that the lookup doesn't find is skipped silently, so a mistyped name loses the
// control's value without any message.
void Store(SettingsRecord& r, const ControlValue& v) {
  if (const PreferenceField* f = FindGamePreferenceField(v.field)) SetGamePreferenceValue(r, *f, v.element, v.value);
}

// True only for a scheduled game still in the first inning with side 1 batting, no outs, no runs
// for that side and empty bases. Activation uses it to decide whether the schedule's manager
// choices still apply.
bool ScheduledGameNotBegun(Program& p) {
  const GameState& g = *p.game;
  return g.ScheduledGameFlag == "Y" && g.Inning == 1 && g.Outs == 0 && g.BattingSide == 1 && g.RunsBySide[1] == 0 &&
         g.Runners.RunnerOnBase(1) == 0 && g.Runners.RunnerOnBase(2) == 0 && g.Runners.RunnerOnBase(3) == 0;
}

// Returns a pointer into the catalog's park table, not a copy. Zero, negative and past-the-end
// park numbers give null, so callers must test before reading.
const BallparkRecord* GamePark(Program& p) {
  const int park = GameParkNumber(p);
  const auto& parks = p.catalog->BallparkTable;
  return park > 0 && U(park) < parks.size() ? &parks[U(park)] : nullptr;
}

}  // namespace

// Always gives 29 entries, with inning n at index n - 1. The ordinals are read from index 1, so
// element 0 is not used; a missing ordinal leaves just " Inning" and the positions don't shift.
std::vector<std::string> RunInningEntries(const std::vector<std::string>& ordinals) {
  std::vector<std::string> list;
  for (int n = 1; n <= 29; ++n) list.push_back((U(n) < ordinals.size() ? ordinals[U(n)] : std::string()) + " Inning");
  return list;
}

// The opening font list starts at 1 point, so 12 points is row 11. Sizes outside 1 to 20 select
// row 7, which is 8 points.
int OpeningFontListIndex(int pointSize) { return pointSize >= 1 && pointSize <= 20 ? pointSize - 1 : 7; }
// Reverses the mapping above: row 11 gives 12 points. With no selection (-1) or a row past the end
// it gives 8 points, the same fallback as in the other direction.
int OpeningFontPointSize(int listIndex) { return listIndex >= 0 && listIndex < 20 ? listIndex + 1 : 8; }

// Entry order is part of the data format wherever a list index is stored, so inserting or
// reordering entries changes the meaning of saved settings. Multiple-choice lists must also keep
// the same order as the fields in MultiSelectFields.
std::map<std::string, std::vector<std::string>> GamePreferenceLists(const std::vector<std::string>& ordinals) {
  std::map<std::string, std::vector<std::string>> lists;
  const std::vector<std::string> sizes = {"Extra Small", "Small", "Medium", "Large", "Extra Large"};
  const std::vector<std::string> lineup = {"Real Stats", "Replay Stats", "Real Averages", "Real Vs Opp Pitch Side",
                                           "Game Stats", "Game Summary"};
  const std::vector<std::string> statBox = {"None", "Below Scoreboard", "Top Corner", "Bottom Corner"};
  lists["StartUpList"] = {"None", "Play", "Rosters", "Database", "Leaders", "Draft", "Encyclopedia", "Seasons"};
  // The chained assignment gives both names their own copy of the entries. It relies on std::map
  // keeping references valid when another key is inserted.
  lists["ReportStyleList"] = lists["BoxReportStyleList"] = {"Traditional", "Document", "Html"};
  for (const char* name : {"MainBatterPitcherPhotoSize", "PlayerPhotoSizeList", "PlayCallBoxSizeList", "FullScreenPlayByPlaySizeList"}) {
    lists[name] = sizes;
  }
  lists["BuntLocationList"] = {"None", "Next To Batter", "Below Batter"};
  lists["PlayerBorderStyleList"] = {"Rectangle", "Rounded Rectangle", "Oval", "None"};
  lists["StandingsTeamNameDisplayList"] = {"City", "Nickname", "City(Nickname for FAVORITE teams)"};
  lists["StandingsMagicList"] = {"Never", "After 25% Of Season Completed", "After 50% Of Season Completed",
                                 "After 75% Of Season Completed", "Always"};
  lists["GameLogSortOrder"] = {"Newest to Oldest", "Oldest To Newest"};
  lists["ScoreboardList"] = {"None", "Small", "Large"};
  lists["ScoreBoardNameList"] = {"City", "Nickname"};
  lists["LineupDisplayType0"] = lineup;
  lists["LineupDisplayType1"] = lineup;
  // The second lineup list is the first plus four entries at the end, so indexes 0 to 5 mean the
  // same in both lists.
  for (const char* e : {"Name Only", "Name + Real Avg", "Name + Real OPS", "Name + Real RC27"}) lists["LineupDisplayType1"].push_back(e);
  lists["DiamondList"] = {"3/4 Screen", "Full Screen"};
  lists["OrientationList"] = {"Right Side", " Left Side"};
  lists["PlayCallBoxType"] = {"Tall", "Wide"};
  lists["PitcherStatisticsDisplayList"] = lists["BatterStatisticsDisplayList"] = statBox;
  lists["FullScreenLineupDisplayList"] = {"None", "Team At Bat", "Both Teams", "Human Coached Teams"};
  lists["AnalysisDisplayTypeList"] = {"Play% (Hit, 2B, 3B, HR, BB, K)", "Averages (Avg, OB, Slug, OPS)"};
  lists["PRECIPlist"] = {"None", "Threatening", "Light Rain", "Rain"};
  lists["OutcomeBoxRunInningList"] = RunInningEntries(ordinals);
  lists["PostPlayPopupList"] = {"ALL Play Results", "HR Plus Distance", "Extra Base Hits", "All Hits", "Walks",
                                "Strikeouts", "Safe/Out", "Ball/Strike/PB/WP"};
  lists["PostPlayPlayerCardList"] = {"Home Runs", "Triples", "Doubles", "Stolen Bases", "Great Plays", "Errors",
                                     "Poor Plays", "Injuries", "Milestones"};
  lists["PostPlayPlayerCardPopupCloseList"] = {"Click To Close", "1 second"};
  // Together with the two entries above, the index equals the number of seconds: row 0 waits for a
  // click, row 1 is one second and row 10 is ten.
  for (const std::string& e : Numbered(2, 10, "", " seconds")) lists["PostPlayPlayerCardPopupCloseList"].push_back(e);
  lists["FieldersLabelList"] = {"Position", "Last Name", "Fielding Range", "Fielding Pct", "Throwing Arm", "Uniform Number"};
  lists["ChalkBoardIconList"] = {"Position", "Initials", "Rating", "Uniform Number", "Circle", "Square"};
  lists["PlayerPhotoList"] = {"Batter", "Pitcher", "Fielders", "Base Runners", "Generic Photo If Photo Not Available",
                              "Uniform Instead Of Photo", "Player Labels With Photo"};
  lists["GameDisplayOptionList"] = {"Main Batter Photo", "Main Pitcher Photo", "Team Uniform Photo", "Manager Photo",
                                    "On Deck Hitter", "Pitch Count", "Pitch Speed", "Pitch Type",
                                    "Fence Distance Markers", "Great\\Poor Play Icon", "Ejection Icon", "Injury Icon",
                                    "Dual Monitor Display", "Mouse-Over Player Display", "Mouse-Over Boxscore",
                                    "Pause Each Inning In Spectator Mode", "Current Weather",
                                    "Batter/Pitcher Usage Penalty", "Milestone Banner", "Scoreboard Home Run"};
  lists["BoxColorSchemeList"] = {"Team Colors", "Black/White", "Navy/White"};
  lists["BoxStyleList"] = {"Simple Text", "Complete Tabbed Box"};
  lists["BatterAnnouncementList"] = {"None", "First AB", "Always"};
  // Rows here don't start at size 1: row 0 is size 6 and row 8 is size 14. LineupFontSize below
  // starts at 5, so the same row means different sizes in the two lists.
  lists["FontSizeList"] = Numbered(6, 14, "", "");
  lists["LineupFontSize"] = Numbered(5, 20, "", "");
  lists["OpeningFontList"] = Numbered(1, 20, "", "");
  lists["FontList"] = {"Average", "Very Small", "Small", "Large", "Very Large"};
  lists["ComputerList"] = {"Instant Speed", "Regular Speed"};
  lists["PlateMusicList"] = {"None"};
  for (const std::string& e : Numbered(1, 9, "", " seconds")) lists["PlateMusicList"].push_back(e);
  // Starting at zero makes the index equal to the degrees, and likewise to the miles per hour in
  // the wind speed list below.
  lists["TempList"] = Numbered(0, 120, "", " degrees");
  lists["WindSpeedList"] = Numbered(0, 50, "", " mph");
  lists["WINDlist"] = {"None", "Out to LF", "Out to LCF", "Out to CF", "Out to RCF", "Out to RF", "In from LF",
                       "In from LCF", "In from CF", "In from RCF", "In from RF", "Left to Right", "Right to Left"};
  // "Never" takes row 0, so row n stands for inning n and later. Both base situations receive the
  // same entries.
  std::vector<std::string> innings = {"Never"};
  for (const std::string& e : Numbered(1, 9, "Inning ", " and later")) innings.push_back(e);
  lists["BasesEmptyList"] = lists["RunnersOnList"] = innings;
  lists["ScoreWithin"] = {"Any Score", " 1 run"};
  // The index equals the run margin: row 1 is one run and row 9 is nine, with row 0 for any score.
  for (const std::string& e : Numbered(2, 9, " ", " runs")) lists["ScoreWithin"].push_back(e);
  // Two general choices come first, then an N and an A entry for each year. A year's N entry is at
  // 2 + 2 * (year - 1876), so "1901N" is row 52 and "1901A" row 53; the list holds 352 entries in
  // all.
  std::vector<std::string> eras = {"Standard Batter/Pitcher Avg", "Cross Era Historical Avg"};
  for (int y = 1876; y <= 2050; ++y) {
    eras.push_back(Num(y) + "N");
    eras.push_back(Num(y) + "A");
  }
  lists["GameEraList"] = eras;
  return lists;
}

// Replaces out-of-range stored values in the record itself. It doesn't write the setup file, so
// the repairs stay in memory until something saves.
void RepairStoredPreferences(SettingsRecord& r) {
  using namespace setting;
  const int fireworks = r.Get(HomeRunFireworks);
  if (fireworks < 0 || fireworks > 1) r.Set(HomeRunFireworks, std::int16_t{0});
  if (r.Get(BoxHomeRunsOff) > 1) r.Set(BoxHomeRunsOff, std::uint8_t{0});
  if (r.Get(BoxStealsOff) > 1) r.Set(BoxStealsOff, std::uint8_t{0});
  // Not every flag falls back to 0: this one and the lineup notice below become 1.
  if (r.Get(BoxPitchingHomeRuns) > 1) r.Set(BoxPitchingHomeRuns, std::uint8_t{1});
  if (r.Get(NotifyComputerLineupChanges) > 1) r.Set(NotifyComputerLineupChanges, std::uint8_t{1});
  if (r.Get(PlayerLabelFontSize) > 4) r.Set(PlayerLabelFontSize, std::uint8_t{0});
  if (r.Get(PlayByPlaySpeed) > 20) r.Set(PlayByPlaySpeed, std::int16_t{5});
  if (r.Get(VideoSpeed) > 200) r.Set(VideoSpeed, std::uint8_t{30});
  if (r.Get(PlayByPlayFontSize) == 0) r.Set(PlayByPlayFontSize, std::uint8_t{5});
  // Equal colours would make the scoreboard text invisible, so the pair is reset together to white
  // on black. Changing just one of them could discard a usable combination or leave them equal.
  if (r.Get(ScoreboardBackColor) == r.Get(ScoreboardForeColor)) {
    r.Set(ScoreboardBackColor, std::int32_t{0x000000});
    r.Set(ScoreboardForeColor, std::int32_t{0xFFFFFF});
  }
  // Both colours are read before either is changed. A negative value in either one also resets the
  // pair, here to black on white.
  const std::int32_t fore = r.Get(PlayByPlayForeColor), back = r.Get(PlayByPlayBackColor);
  if (fore == back || fore < 0 || back < 0) {
    r.Set(PlayByPlayBackColor, std::int32_t{0xFFFFFF});
    r.Set(PlayByPlayForeColor, std::int32_t{0x000000});
  }
}

// Builds the park effect figures for the season of side 2, the home team. Without a game, a known
// park or a year in range, the frame returned is the default one with no figures filled in.
ParkEffectFrame ParkEffectFrameFor(Program& p) {
  ParkEffectFrame frame;
  const int year = screen::TeamRecordOf(p, 2).TeamSeasonYear;
  const BallparkRecord* park = GamePark(p);
  // The park's factor tables end with 2050: later seasons show no frame.
  if (p.session.GameInProgress != "Y" || park == nullptr || year < 1880 || year > kLastFactorYear) return frame;
  frame.visible = true;
  frame.caption = Num(year) + "-" + Trim(park->ParkName);
  // Factors are stored around 100 and shown as the difference, so 112 appears as "12" and 95 as
  // "-5". The range test above must come first, because the year is used directly as an array
  // offset.
  frame.infieldErrors = Num(park->ParkErrorFactors[U(year - kFirstFactorYear)] - 100);
  for (int hand = 1; hand <= 2; ++hand) {
    // The first index picks the statistic: 0 hits, 1 doubles, 2 triples, 3 home runs. The second
    // combines batting hand and year; the results fill slots 1 and 2 of each frame array.
    auto factor = [&](int table) { return Num(park->ParkYearFactors[U(table)][ParkFactorIndex(hand, year)] - 100); };
    frame.hits[hand] = factor(0);
    frame.doubles[hand] = factor(1);
    frame.triples[hand] = factor(2);
    frame.homeRuns[hand] = factor(3);
  }
  return frame;
}

// Gathers what the window shows about the current game and changes the game state on the way:
// manager kinds, the quick play and zoom modes, and the end-of-game flags. Calling it merely to
// read the view would have those effects too.
PreferencesGameView ActivateGamePreferences(Program& p) {
  GameState& g = *p.game;
  SessionState& s = p.session;
  PreferencesGameView v;
  const bool game = s.GameInProgress == "Y";
  // Two computer managers become two human ones, while a mixed pair is left alone. This happens
  // before the schedule entry is looked at, so it affects the kinds carried over from before.
  if (g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C") g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
  v.gameFolderCaption = " Game Folder: " + p.folders.ProgramFolder.string() + " ";
  const BallparkRecord* park = GamePark(p);
  // Weather can be edited only between setting up a game and starting it, and not when the park's
  // roof value is 1. An unknown park doesn't block editing.
  v.weatherEnabled = game && s.GameUnderway != "Y" && !(park != nullptr && park->ParkRoof == 1);
  g.QuickPlayMode = 0;
  g.ZoomMode = 0;
  v.okCaption = game ? "Play!" : "Ok";
  v.managerFramesEnabled = game;
  const bool internet = s.InternetHostFlag == "Y" || s.InternetClientFlag == "Y";
  v.managerFramesVisible = game && !internet;
  v.gameEraEnabled = s.GameKind != "L" && s.GameUnderway != "Y";
  const ScheduleGameRecord* entry = nullptr;
  const auto& schedule = p.calendar->ScheduleTable;
  // The entry is used only before play has begun and when its number lies inside the table. Number
  // 0 counts as no entry, so the manager kinds then stay as they are.
  if (ScheduledGameNotBegun(p) && g.CurrentScheduleGame > 0 && U(g.CurrentScheduleGame) < schedule.size()) {
    entry = &schedule[U(g.CurrentScheduleGame)];
  }
  for (int side = 1; side <= 2; ++side) {
    if (game) {
      const TeamRecord& t = screen::TeamRecordOf(p, side);
      v.teamLabel[side] = Trim(t.TeamCity);
      v.teamFore[side] = t.HomeForeColor;
      v.teamBack[side] = t.HomeBackColor;
    } else {
      v.teamLabel[side] = side == 1 ? "Road" : "Home";
    }
    // The scheduled kind is written into the game before computerManaged is read on the next line;
    // swapping the two would show the previous choice.
    if (entry != nullptr) g.SideManagerKind[side] = std::string(1, entry->SideManagerKinds[U(side)]);
    v.computerManaged[side] = g.SideManagerKind[side] == "C";
  }
  // The end-of-game flags are cleared only while no game is underway, so opening the window in
  // mid-game leaves them untouched.
  if (s.GameUnderway != "Y") {
    s.GameOver = "N";
    g.GamePosted = "N";
  }
  return v;
}

// Row i of the named list corresponds to field i here, so both tables must be changed together.
// For example, row 2 of ChalkBoardIconList is "Rating" and maps to ChalkboardIconRating. An
// unknown list name gives an empty vector.
std::vector<std::string> MultiSelectFields(const std::string& list) {
  if (list == "FieldersLabelList") {
    return {"FielderLabelPosition", "FielderLabelLastName", "FielderLabelRange", "FielderLabelFieldingPct",
            "FielderLabelArm", "FielderLabelUniformNumber"};
  }
  if (list == "ChalkBoardIconList") {
    return {"ChalkboardIconPosition", "ChalkboardIconInitials", "ChalkboardIconRating", "ChalkboardIconUniformNumber",
            "ChalkboardIconCircle", "ChalkboardIconSquare"};
  }
  if (list == "PlayerPhotoList") {
    return {"FieldPhotoBatter", "FieldPhotoPitcher", "FieldPhotoFielders", "FieldPhotoRunners", "GenericPhotoIfMissing",
            "UniformInsteadOfPhoto", "PlayerLabelsWithPhoto"};
  }
  if (list == "GameDisplayOptionList") {
    return {"ShowMainBatterPhoto", "ShowMainPitcherPhoto", "ShowTeamUniformPhoto", "ShowManagerPhoto",
            "ShowOnDeckHitter", "ShowPitchCount", "ShowPitchSpeed", "ShowPitchType", "ShowFenceDistances",
            "ShowPlayQualityIcon", "ShowEjectionIcon", "ShowInjuryIcon", "DualMonitorDisplay",
            "MouseOverPlayerDisplay", "MouseOverBoxscore", "PauseEachInningSpectator", "ShowCurrentWeather",
            "ShowUsagePenalty", "ShowMilestoneBanner", "ScoreboardHomeRunOption"};
  }
  return {};
}

// Pairs each colour button with its field and current colour. The control index and array element
// are separate: ColorCommand 1 to 4 use elements 0 to 3 of ReportColors, while ColorCommand 9 uses
// element 0 of ThemeColor. An index of -1 marks a button without one.
std::vector<ColourButton> PreferenceColourButtons(const SettingsRecord& r) {
  struct Spec {
    const char* name;
    int index;
    const char* caption;
    const char* field;
    std::size_t element;
    bool swatch;
  };
  static const Spec kButtons[] = {
      {"Command3", -1, "Foreground", "ScoreboardForeColor", 0, false},
      {"Command4", -1, "Background", "ScoreboardBackColor", 0, false},
      {"Command5", -1, "Foreground", "PlayByPlayForeColor", 0, false},
      {"Command6", -1, "Background", "PlayByPlayBackColor", 0, false},
      {"ColorCommand", 1, "Text Color", "ReportColors", 0, true},
      {"ColorCommand", 2, "Background Color", "ReportColors", 1, true},
      {"ColorCommand", 3, "Highlighted Text Color", "ReportColors", 2, true},
      {"ColorCommand", 4, "Highlighted Background Color", "ReportColors", 3, true},
      {"ColorCommand", 9, "Opening Menu Buttons", "ThemeColor", 0, true},
  };
  std::vector<ColourButton> out;
  for (const Spec& b : kButtons) {
    ColourButton c;
    c.name = b.name;
    c.index = b.index;
    c.caption = b.caption;
    c.field = b.field;
    c.element = b.element;
    c.hasSwatch = b.swatch;
    if (const PreferenceField* f = FindGamePreferenceField(b.field)) c.colour = GamePreferenceValue(r, *f, b.element);
    out.push_back(c);
  }
  return out;
}

// Stores the colour in the record at once. ColorCommand buttons also write the setup file here,
// while the other four change memory only. The result is true just for the two scoreboard colours;
// an unknown field returns false and stores nothing.
bool StoreButtonColour(Program& p, const ColourButton& button, std::int32_t colour) {
  const PreferenceField* f = FindGamePreferenceField(button.field);
  if (f == nullptr) return false;
  SetGamePreferenceValue(p.settings->record, *f, button.element, colour);
  if (button.name == "ColorCommand") SaveSetupFile(p);
  return button.name == "Command3" || button.name == "Command4";
}

// May correct the stored voice as well as return the row. With 3 voices, a stored 3 is reset to 0
// and row 0 is returned; with none, the setting becomes 0 and the result is -1, meaning no
// selection.
int VoiceListSelection(SettingsRecord& r, int voiceCount) {
  if (r.Get(setting::NarratorVoice) >= voiceCount || r.Get(setting::NarratorVoice) < 0) {
    r.Set(setting::NarratorVoice, std::int16_t{0});
  }
  return voiceCount > 0 ? r.Get(setting::NarratorVoice) : -1;
}

// Compares names exactly, including case. If a name occurs twice, the later row wins; without a
// match the last file is chosen, and an empty list gives -1.
int PlayByPlayFileSelection(const SettingsRecord& r, const std::vector<std::string>& files) {
  const std::string stored = Trim(r.Get(setting::PlayByPlayFileName));
  int found = -1;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i] == stored) found = static_cast<int>(i);
  }
  return found >= 0 ? found : static_cast<int>(files.size()) - 1;
}

ParkPhotosView ParkPhotosFor(Program& p) {
  ParkPhotosView v;
  const SettingsRecord& r = p.settings->record;
  const std::string defaultName = Trim(r.Get(setting::DefaultParkPhoto));
  const auto& folder = p.settings->BallparkPictureFolder;
  v.defaultCaption = "Default Park Photo:\r" + defaultName;
  // Names come from the settings file: only a bare name inside the pictures folder.
  if (IsBareName(defaultName)) v.defaultPicture = (folder / defaultName).string();
  if (p.session.GameInProgress != "Y") return v;
  v.parkFrameEnabled = true;
  // Must stay ahead of the reads of ParkPhotoKind and ParkEra below, so that they are taken after
  // the configuration has been looked up for this game.
  FindParkConfiguration(p);
  v.photoKind = p.catalog->ParkPhotoKind;
  if (const BallparkRecord* park = GamePark(p)) {
    for (int k = 0; k < 3; ++k) {
      // Each era owns three consecutive photo names, one for each k. Era 2 with k = 1 reads entry
      // 7. An entry past the end counts as an empty name, which leaves that picture path unset.
      const std::size_t entry = U(p.catalog->ParkEra * 3 + k);
      const std::string name = entry < park->ParkPhotoFiles.size() ? Trim(park->ParkPhotoFiles[entry]) : std::string();
      if (!name.empty() && IsBareName(name)) v.parkPictures[k] = (folder / name).string();
    }
  }
  return v;
}

// Stores the control values in three stages, with a check between each. Every value belongs to
// exactly one stage, and the setup file is written only after the last, so a refused save leaves
// memory ahead of the file.
SaveResult SaveGamePreferences(Program& p, const PreferencesWindowState& s, const std::vector<ControlValue>& values,
                               bool visitorNameChosen) {
  SaveResult result;
  // Filling one control can signal a change while the others still hold old contents; saving then
  // would overwrite settings with those stale values.
  if (s.FillingControls == 1) return result;
  SettingsRecord& r = p.settings->record;
  const auto& early = StoredBeforeIconCheck();
  for (const ControlValue& v : values) {
    if (early.count(v.field) > 0) Store(r, v);
  }
  using namespace setting;
  // The checks read the record rather than the list of values, so an icon field with no control
  // value still counts with its stored setting.
  if (r.Get(ChalkboardIconCircle) == 1 && r.Get(ChalkboardIconSquare) == 1) {
    result.outcome = SaveOutcome::ShapeRefused;
    result.message = "Only one chalkboard shape may be selected!";
    return result;
  }
  // Up to two of these four may be on: position plus rating gives 2 and passes, adding initials
  // gives 3 and is refused. Circle and square are not part of this sum.
  if (r.Get(ChalkboardIconPosition) + r.Get(ChalkboardIconInitials) + r.Get(ChalkboardIconRating) +
          r.Get(ChalkboardIconUniformNumber) >= 3) {
    result.outcome = SaveOutcome::TooManyIcons;
    result.message = kTooManyChalkboardIcons;
    return result;
  }
  for (const ControlValue& v : values) {
    if (early.count(v.field) == 0 && StoredBeforeNameCheck(v.field)) Store(r, v);
  }
  // Refused without a message. The first two stages have already been stored, but the remaining
  // fields and the setup file are left as they were.
  if (!visitorNameChosen) {
    result.outcome = SaveOutcome::NoVisitorName;
    return result;
  }
  for (const ControlValue& v : values) {
    if (early.count(v.field) == 0 && !StoredBeforeNameCheck(v.field)) Store(r, v);
  }
  // The file is written before it is read back; loading first could replace the new values with
  // the old ones. Since r is a reference to the record, the layout test below sees its contents
  // after the reload.
  SaveSetupFile(p);
  LoadSetupFile(p);
  result.outcome = SaveOutcome::Saved;
  GameScreenModel* m = p.View().Screen();
  // The screen is laid out again only for a game underway whose view is shown and has a model.
  // Otherwise the save still succeeds and relaidOut keeps its default.
  if (p.session.GameInProgress == "Y" && p.session.GameUnderway == "Y" && p.View().Shown() && m != nullptr) {
    if (r.Get(PlayCallBoxLayout) == 0) SizePlayCallBox(p, *m, m->Measure());
    else DisplayPlayCallBox(p, *m, m->Measure());
    // Runs after the play call box has been handled and before the refresh, so the arrangement
    // follows the new box settings and the redraw follows the new arrangement.
    ArrangeGameScreen(p, *m, m->Measure());
    RefreshGameScreen(p);
    result.relaidOut = true;
  }
  return result;
}

}  // namespace bb
