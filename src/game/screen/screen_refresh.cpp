// The whole game screen redrawn from the game state, in one fixed order: menus and
// captions, the status items, the field, the team boxes, the scoreboard, the
// outcome box, the batter and the pitcher and their stat boxes. A game played
// without a screen (or zoomed ahead, or quickly) draws nothing at all.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/picker/setup_matchup.h"
#include "engine/session/ports/game_view_port.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/game_screen_panels.h"
#include "game/picture_files.h"
#include "game/saved_game_names.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "game/dual/dual_monitor_rules.h"
#include "game/screen/screen_tools.h"
#include "manager/computer_lineups.h"
#include "media/announcer.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "records/park/ballpark_record.h"
#include "records/playoff_record.h"
#include "store/settings/settings.h"
#include "platform/text/text_encoding.h"

namespace bb {
namespace {

using screen::Num;
using screen::Pref;

// Works out the icon's width and the marker around it. With a base of 375 and more than one part
// shown, the width is 375 x 1.25 = 468.75 and a circle marker is 1.17 times that, about 548. Each
// offset is half of what the marker exceeds the icon by, which centres one on the other.
void ChalkboardMetrics(Program& p, GameScreenModel& m) {
  const DisplayItem& picture = m.Item("DlabPicture", 1, ItemKind::Shape);
  double width = Pref(p, setting::ChalkboardIconStyle) == 1 ? picture.rect.width : 375;
  int parts = Pref(p, setting::ChalkboardIconPosition) + Pref(p, setting::ChalkboardIconInitials) +
              Pref(p, setting::ChalkboardIconRating) + Pref(p, setting::ChalkboardIconUniformNumber);
  if (parts > 1) width *= 1.25;
  m.layout.ChalkboardIconWidth = screen::Twips(width);
  double marker = width * (Pref(p, setting::ChalkboardIconCircle) == 1 ? 1.17 : 1.25);
  m.refresh.ChalkboardMarkerWidth = screen::Twips(marker);
  m.refresh.ChalkboardMarkerOffsetX = (marker - width) / 2;
  m.refresh.ChalkboardMarkerOffsetY = (marker - 0.9 * picture.rect.height) / 2;
}

// RefreshGameScreen runs this twice, early on and again after the stat boxes are sized.
// UniformRect is given the model, so the second run works with the layout as it stands by then.
void TeamUniforms(Program& p, GameScreenModel& m) {
  for (int side = 1; side <= 2; ++side) {
    PhotoChoice choice = FindTeamUniform(p, side);
    DisplayItem& uniform = m.Item("HiddenUniformImage", side, ItemKind::Picture);
    uniform.picture = choice.source;
    uniform.rect = UniformRect(m, screen::Prefs(p), side);
    uniform.visible = choice.visible;
  }
}

void FooterCaptions(Program& p, GameScreenModel& m) {
  const int layout = screen::FullScreenDisplay(p) ? 1 : 0;
  // The lineup view is stored separately for the two displays, so the one in use picks which value
  // counts. View 6 goes with the short captions.
  const bool nameOnly = Get(screen::Prefs(p), setting::LineupStatsView, static_cast<std::size_t>(layout)) == 6;
  for (int side = 1; side <= 2; ++side) {
    m.SetCaption(m.Item("LineupFooter", side), nameOnly ? "LU" : "Lineup");
    m.SetCaption(m.Item("BenchFooter", side), nameOnly ? "PH" : "Bench");
    m.SetCaption(m.Item("BullpenFooter", side), nameOnly ? "BP" : "Bullpen");
  }
}

// The team fonts of both sides; false when a slot holds no team.
bool TeamFonts(Program& p, GameScreenModel& m) {
  for (int side = 1; side <= 2; ++side) {
    // A false result ends RefreshGameScreen at that point, so the drawing after it can count on a
    // team on both sides.
    if (screen::TeamNumberOfSide(p, side) == 0) return false;
    const std::string font = Trim(screen::ManagerRecordOf(p, side).TeamFontName);
    // A team without a font name leaves the items' present fonts as they are.
    if (font.empty()) continue;
    m.Item("TeamHeader", side + 2).font.family = font;
    for (const char* name : {"LineupFooter", "BenchFooter", "BullpenFooter"}) m.Item(name, side).font.family = font;
  }
  return true;
}

void OutfieldButton(Program& p, GameScreenModel& m) {
  const GameState& g = *p.game;
  // In a game of nine regulation innings the outfield labels appear from the 8th inning on, extra
  // innings included.
  const bool late = g.Inning >= g.RegulationInnings - 1;
  m.Item("OutfieldLabel").visible = late;
  DisplayItem& extra = m.Item("ExtraOutfieldLabel");
  extra.visible = late;
  const std::string outfield = g.OutfieldDefense.Text();
  // The caption is kept for these two alignments; any other clears it, so that no old text stays
  // behind.
  if (outfield != "IN" && outfield != "NO-DOUBLES") m.SetCaption(extra, "");
}

// "June 15 - Night": the month's name, the day and the time of day.
std::string DateText(Program& p) {
  const GameState& g = *p.game;
  const auto& months = p.settings->tables.MonthFullNames;
  // A month of 0 or beyond the table gives an empty name instead of a read outside it.
  std::string month = g.ScheduleMonth >= 1 && g.ScheduleMonth < static_cast<int>(months.size())
                          ? months[static_cast<std::size_t>(g.ScheduleMonth)]
                          : std::string();
  std::string text = month + screen::Str(g.ScheduleDay);
  if (g.GameDayNight == "D") text += " - Day";
  if (g.GameDayNight == "N") text += " - Night";
  return text;
}

void DateLabel(Program& p, GameScreenModel& m) {
  DisplayItem& date = m.Item("DateLabel");
  m.SetCaption(date, DateText(p));
  // Centres the date over the play-call picture in the 3/4 display; in full screen this routine
  // leaves its position alone.
  if (!screen::FullScreenDisplay(p)) {
    date.rect.left = m.Item("PlayCallPicture", 0, ItemKind::Shape).rect.width / 2 - date.rect.width / 2;
  }
}

// The park effects of the caption: "0" for 100, "-7" for 93, "+12" for 112.
std::string FactorText(int v) {
  if (v == 100) return "0";
  return v < 100 ? "-" + Num(100 - v) : "+" + Num(v - 100);
}

// Adds the home park's effects on batting average and home runs for left-handed and right-handed
// batters. The year is the home team's season, and nothing is added when it lies outside the years
// that have factors.
void ParkEffects(Program& p, const BallparkRecord& park, std::string& caption) {
  const GameState& g = *p.game;
  int year = screen::TeamRecordOf(p, 2).TeamSeasonYear;
  const PlayerRecord* pitcher = screen::PlayerOf(p, 2, g.PlayerAtPosition[2][1]);
  // A home pitcher whose statistics are from exactly the season before moves the year back by one;
  // any other difference is ignored.
  if (pitcher != nullptr && pitcher->StatYear == year - 1) year = pitcher->StatYear;
  if (year < kFirstFactorYear || year > kLastFactorYear) return;
  // Table 0 supplies the average and table 3 the home runs; hand 1 is the left-handed batter and 2
  // the right-handed one.
  auto factor = [&](int table, int hand) {
    return static_cast<int>(park.ParkYearFactors[static_cast<std::size_t>(table)][ParkFactorIndex(hand, year)]);
  };
  caption += std::string(10, ' ') + Num(year) + " " + Trim(park.ParkName) + " Effects: LHB Avg " + FactorText(factor(0, 1)) +
             "%  HR " + FactorText(factor(3, 1)) + "% " + ", RHB Avg " + FactorText(factor(0, 2)) + "%  HR " +
             FactorText(factor(3, 2)) + "% ";
}

// "   (Game 1:  Chicago 5, Boston 3)": the first game's winner first, the home
// side on a tie.
std::string OpenerResult(Program& p) {
  const GameState& g = *p.game;
  const int visitor = g.OpenerRuns[1], home = g.OpenerRuns[2];
  const std::string visitors = Trim(screen::TeamRecordOf(p, 1).TeamCity), homes = Trim(screen::TeamRecordOf(p, 2).TeamCity);
  const bool visitorsWon = visitor > home;
  return "   (Game 1:  " + (visitorsWon ? visitors + " " + Num(visitor) : homes + " " + Num(home)) + ", " +
         (visitorsWon ? homes + " " + Num(home) : visitors + " " + Num(visitor)) + ")";
}

// Looks through the batting order for players with position code 12 who haven't been announced,
// and speaks the name and base of one who is on base. At most one name is spoken per call. Nothing
// happens in quick play, with the narrator or this option off, or with the bases empty.
void PinchRunnerAnnouncement(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  if (g.QuickPlayMode != 0 || Pref(p, setting::NarratorOn) != 1 || Pref(p, setting::NarratePinchRunners) == 0 ||
      g.BasesOccupied.Empty()) {
    return;
  }
  const int bs = screen::SideOf(g.BattingSide);
  if (bs == 0) return;
  bool spoken = false;
  static const char* kBases[] = {"", "1st", "2nd", "3rd"};
  for (int place = 1; place <= 9; ++place) {
    const std::size_t at = static_cast<std::size_t>(place);
    const int player = g.BattingOrder[bs][at];
    if (g.BattingOrderPosition[bs][at] != 12 || player < 1 || player > kRosterSize) continue;
    std::uint8_t& announced = g.PinchRunnerAnnounced[bs][static_cast<std::size_t>(player)];
    if (announced != 0) continue;
    // Marked before the bases are searched, so later refreshes pass this player over and the name
    // isn't repeated after every play.
    announced = 1;
    for (int base = 1; base <= 3 && !spoken; ++base) {
      if (g.Runners.RunnerOnBase(base) != player) continue;
      const PlayerRecord* r = screen::PlayerOf(p, bs, player);
      if (r == nullptr) continue;
      m.refresh.PendingAnnouncement = Trim(r->LastName) + " is the new runner at " + kBases[base];
      SpeakPendingAnnouncement(p, m.refresh.PendingAnnouncement);
      spoken = true;
    }
  }
}

// Shown once per edition: the outcome box answers a click by switching what it shows.
void OutcomeBoxTip(Program& p) {
  SettingsRecord& prefs = p.settings->record;
  const int edition = p.session.EditionYear;
  if (prefs.Get(setting::OutcomeBoxTipEdition) == edition) return;
  p.Prompt().Message(
      "Did you know you can toggle the outcome analysis box between batting averages and result percentages by "
      "clicking the box?",
      "Outcome Analysis Box Toggle!", PromptButtons::Ok);
  // Saved to the setup file right away, so the tip also stays away the next time the program runs.
  prefs.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(edition));
  SaveSetupFile(p);
}

void BringToFront(GameScreenModel& m, const char* name, int index, ItemKind kind) {
  DisplayItem& item = m.Item(name, index, kind);
  // Raises the item to at least 50 and leaves one that is already higher where it is.
  item.z = std::max(item.z, 50);
}

}  // namespace

// Display names of parks that were called otherwise in earlier seasons; none are
// shipped, so the park's own name shows.
struct HistoricalParkName {
  // Compared with the park number handed to ParkNameOf, which is also the park's index in the
  // ballpark table.
  int park;
  int throughYear;  // the name applies up to this season
  const char* name;
};
// Order matters, because ParkNameOf lets a later matching row replace an earlier one. For one park
// the row with the latest season has to come first: in 1950 both rows of park 10 match and the
// 1961 row is the one that counts.
constexpr HistoricalParkName kHistoricalParkNames[] = {{10, 9999, ""}, {10, 1961, ""}, {24, 1980, ""}};

std::string ParkNameOf(const BallparkRecord& park, int parkNumber, int seasonYear) {
  std::string name = Trim(park.ParkName);
  for (const HistoricalParkName& h : kHistoricalParkNames) {
    // A row with an empty name is passed over, so it can't blank out the park's own name.
    if (h.park == parkNumber && seasonYear <= h.throughYear && h.name[0] != '\0') name = h.name;
  }
  return name;
}


namespace {

// The game's number in its series: the games the series has played before it, plus
// one (the series' number where the bracket is not there to count them).
int PlayoffGameNumber(Program& p) {
  const GameState& g = *p.game;
  const CalendarState& c = *p.calendar;
  const int series = g.GamePlayoffSeries;
  // Without a usable bracket entry, or with a series outside 1 to 15, the counts below would be
  // read outside their tables.
  if (c.PlayoffNumber < 1 || static_cast<std::size_t>(c.PlayoffNumber) >= c.PlayoffTable.size() || series < 1 || series > 15)
    return series;
  const PlayoffStateRecord& r = c.PlayoffTable[static_cast<std::size_t>(c.PlayoffNumber)];
  // Both sides' wins add up to the games played: at 2 wins to 1, three are done and the next is
  // game 4. Once that one is posted the sum is already 4, so nothing is added.
  const int played = r.SeriesHomeWins[static_cast<std::size_t>(series)] + r.SeriesOtherWins[static_cast<std::size_t>(series)];
  // A game over has been counted in the series already.
  return g.GamePosted == "Y" ? played : played + 1;
}

}  // namespace

// Builds the title in a fixed order: game of the day, the teams with their records, date, playoff
// game, park, the opener's result, weather and park effects. It starts like " Chicago (12-8) @
// Boston (10-10)  June 15 - Night". Records are left out in playoff games and for teams without a
// win or a loss.
std::string GameScreenCaption(Program& p) {
  const GameState& g = *p.game;
  std::string caption;
  const bool secondGame = g.CurrentGameOfDay == 2;
  if (FirstGameOfDoubleheader(p)) caption += "Game 1  ";
  if (secondGame) caption += "Game 2  ";
  const bool playoff = screen::PlayoffGame(p);
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = screen::TeamRecordOf(p, side);
    caption += " " + Trim(team.TeamCity);
    if (!playoff && team.ReplayWins + team.ReplayLosses > 0) {
      caption += " (" + Num(team.ReplayWins) + "-" + Num(team.ReplayLosses) + ")";
    }
    if (side == 1) caption += " @ ";
  }
  caption += "  " + DateText(p);
  if (playoff) caption += "  PLAYOFF - GAME " + Num(PlayoffGameNumber(p)) + "  ";
  int parkNumber = GameParkNumber(p);
  if (parkNumber == 0) parkNumber = 1;
  // Stands in for a park number past the end of the table, which leaves the name empty. It is
  // static so that the reference taken below stays valid.
  static const BallparkRecord kNoPark;
  const auto& parks = p.catalog->BallparkTable;
  const BallparkRecord& park = parkNumber < static_cast<int>(parks.size()) ? parks[static_cast<std::size_t>(parkNumber)] : kNoPark;
  caption += "     " + ParkNameOf(park, parkNumber, screen::TeamRecordOf(p, 2).TeamSeasonYear);
  if (secondGame) caption += OpenerResult(p);
  const GameWeather& w = g.Weather;
  // The weather is drawn as the game gets under way; until then the caption has none.
  if (w.Temperature >= 0) {
    caption += "   " + Num(w.Temperature) + kDegreeSign;
    // Under a dome the sky and the wind are skipped and only the temperature is given.
    if (w.WindDirection != "DOME") {
      if (!w.SkyText.empty()) caption += ", " + w.SkyText;
      caption += w.WindSpeed == 0 ? std::string(", winds calm") : ", winds " + Num(w.WindSpeed) + " mph " + w.WindDirection;
    }
    const std::string rain = screen::Upper(Trim(w.Precipitation));
    if (rain != "NONE" && rain != "DOME") caption += ", " + w.Precipitation;
  }
  if (screen::Rules(p).ApplyParkEffects == 1) ParkEffects(p, park, caption);
  return caption;
}

// Redraws in an order that later steps rely on: captions, fonts and menus first, then field and
// team boxes, then the scoreboard, and the matchup before the batter and pitcher panels. It also
// changes some state itself, such as the play modes of an internet client, the sky text and
// unusable scoreboard colours.
void RefreshGameScreen(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  const bool client = p.session.InternetClientFlag == "Y";
  EnsurePhotoFolders(p);
  if (client) {
    // Cleared ahead of the tests below, so that quick play can't keep a client's screen from being
    // drawn.
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
  }
  ChalkboardMetrics(p, m);
  if (g.QuickPlayMode == 1) return;
  // Placed between the two returns: quick play skips this call, while a zoomed game still makes it
  // before leaving.
  AnnounceDefensiveMoves(p);
  if (screen::Zoomed(p)) return;
  m.refresh.PlayLinesShowing = 1;
  // The play-by-play and play-call boxes a new game's reset hid are the game's own:
  // a window kept from an earlier game (a resumed game, the next game of a series)
  // shows them again.
  for (const char* box : {"PbpPicture", "PlayCallPicture"}) m.Item(box, 0, ItemKind::Shape).visible = true;
  TeamUniforms(p, m);
  m.Item("PitcherBattingLabel").caption = "* Pitcher Batting *";
  if (screen::FullScreenDisplay(p)) m.Item("CpuCommand", 0, ItemKind::Control).caption = "C";
  FooterCaptions(p, m);
  if (!TeamFonts(p, m)) return;
  OutfieldButton(p, m);
  // With rain or other precipitation the sky description is dropped from the game's weather.
  // GameScreenCaption leaves out an empty sky text, so this has to come before the window caption
  // is built.
  if (g.Weather.Precipitation != "None") g.Weather.SkyText = "";
  DateLabel(p, m);
  DrawPitchModeLabel(p, m);
  DrawSpectatorPause(p, m);
  // The bar is built anew on each full refresh, so the game's captions, check marks and enabled
  // states have to be applied after it, or they would be lost.
  m.menus = BuildGameMenus(p);
  ApplyGameToMenus(p, m.menus);
  if (screen::FullScreenDisplay(p)) PlaceStatBoxes(p, m, m.Measure());
  PositionFieldersOnField(p, m, m.Measure());
  // Puts the working team slot aside while both team boxes and the fielder labels are drawn. It is
  // restored afterwards unless the game has a local internet side.
  const int keptSlot = p.working->TeamSlot;
  DisplayTeamBox(p, m, 1);
  DisplayTeamBox(p, m, 2);
  DisplayFieldingLineupLabels(p, m);
  if (g.InternetLocalSide == 0) p.working->TeamSlot = keptSlot;
  if (!client && p.session.InternetHostFlag != "Y") {
    DisplayItem& control = m.Item("ControlShape", 0, ItemKind::Shape);
    control.backColor = 0;
  }
  DrawPitchCountLabel(p, m);
  DrawBallStrikeFoulLabel(p, m);
  m.windowCaption = GameScreenCaption(p);
  SettingsRecord& prefs = p.settings->record;
  // Equal colours would make the line score unreadable, so white on black replaces them.
  // PaintGameScoreboard reads both settings, which is why this comes before it.
  if (GetI32(prefs.raw, setting::ScoreboardBackColor.at) == GetI32(prefs.raw, setting::ScoreboardForeColor.at)) {
    PutI32(prefs.raw, setting::ScoreboardBackColor.at, 0);
    PutI32(prefs.raw, setting::ScoreboardForeColor.at, 0xFFFFFF);
  }
  DrawBullpenBox(p, m);
  DrawControlMarker(p, m);
  DrawInfieldButton(p, m);
  DrawFatigueLabel(p, m);
  DrawRunnerLabels(p, m);
  PaintGameScoreboard(p, m, m.Measure());
  PlaceBullpenBox(p, m);
  DisplayOutcomeAnalysis(p, m);
  const int bs = screen::SideOf(g.BattingSide);
  if (g.Outs == 0 && g.BasesOccupied.Empty() && bs != 0 &&
      g.InningRuns[bs][static_cast<std::size_t>(std::min(g.Inning, kMaxInnings))] == 0) {
    DisplayFieldingLineupLabels(p, m);
  }
  DrawBaseRunnerPhotos(p, m);
  PlaceTeamLogos(p, m);
  // The batting place is held to 1 to 10 before it is used as an index; when no side is batting,
  // the batter is 0.
  const int batter = bs != 0 ? g.BattingOrder[bs][static_cast<std::size_t>(std::clamp(g.CurrentBattingPlace[bs], 1, 10))] : 0;
  const int fs = screen::SideOf(g.FieldingSide);
  MatchupSetup matchup = SetupMatchup(p, batter, fs != 0 ? g.PlayerAtPosition[fs][1] : 0);
  // Both usage flags are stored in the refresh state before the batter and pitcher panels are
  // drawn.
  m.refresh.BatterUsagePenaltyFlag = matchup.BatterUsagePenaltyFlag;
  m.refresh.PitcherUsagePenaltyFlag = matchup.PitcherUsagePenaltyFlag;
  DisplayBatterPanel(p, m);
  DisplayPitcherPanel(p, m);
  SizeStatBoxes(p, m, m.Measure());
  if (bs != 0) {
    int place = std::clamp(g.CurrentBattingPlace[bs], 1, 10);
    // Position 1 is the pitcher, so the news label is hidden when the pitcher bats.
    if (g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] == 1) m.Item("NewsLabel").visible = false;
  }
  TeamUniforms(p, m);
  PinchRunnerAnnouncement(p, m);
  m.refresh.PlayLinesShowing = 0;
  PlaceBallInHand(p, m);
  DrawWeather(p, m);
  BringToFront(m, "BallMarkerShape", 0, ItemKind::Shape);
  BringToFront(m, "BallMarkerLabel", 0, ItemKind::Text);
  BringToFront(m, "MilestoneBanner", 0, ItemKind::Text);
  for (int side = 1; side <= 2; ++side) DisplayStatBoxPhoto(p, m, side);
  FollowDualMonitorOption(p, m.refresh);
  m.Touch();
  // Left to the end, so the message comes up when the screen is complete and the model has been
  // touched.
  OutcomeBoxTip(p);
}

void RefreshGameScreen(Program& p) {
  // Nothing is drawn, and nothing is worked out for drawing, without a screen; a
  // screen holding the play being worked out is drawn once it has shown it.
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return;
  if (m->hold.on) {
    // Only notes that a refresh is wanted. However many requests arrive during the hold, they
    // leave this one flag set.
    m->hold.refreshDue = true;
    return;
  }
  RefreshGameScreen(p, *m);
}

}  // namespace bb
