/*
 * Sets up a game state by hand, runs one step of the play presentation or of the play box, and
 * checks what that step left behind. Presenting a play turns its stored lines and the codes beside
 * them into a script of steps (rows, list lines, waits, icons, sounds), so those tests read the
 * script rather than a screen. The script player tests go the other way: they build a script
 * without a game and play it into a screen model, one wait at a time. The play box tests refresh
 * the box once per state and judge the returned step together with the zoom, call side, alerts and
 * pregame frame it changed. State carries over between calls in a test, so inputs that a call
 * changes are set again before the next.
 */
#include "game/presentation/play_presenter.h"

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/game_fixture.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/scoring/play_line_display.h"
#include "engine/session/presentation_state.h"
#include "game/presentation/game_end_sequence.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/play_presentation.h"
#include "game/presentation/play_script_player.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "support/recording_media_port.h"
#include "support/recording_speech_port.h"

namespace bb::test {
namespace {

// Gives the program a screen model and a media port held by value, so a test can read through the
// view pointer what a refresh put on the screen.
class ScreenView : public RecordingView {
 public:
  GameScreenModel model;
  RecordingMediaPort media;
  GameScreenModel* Screen() override { return &model; }
  MediaPort* Media() override { return &media; }
  std::vector<std::string> alerts;
  // The title goes first with one blank after it, so an alert can be recognised by how its string
  // begins.
  void ShowAlert(const std::string& text, const std::string& title) override { alerts.push_back(title + " " + text); }
};

class PresenterTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because the program owns the view afterwards. It
  // stays usable only as long as the program keeps this view.
  PresenterTest() {
    auto v = std::make_unique<ScreenView>();
    view = v.get();
    view->shown = true;
    f.p.SetView(std::move(v));
    g.QuickPlayMode = 0;
    g.ZoomMode = 0;
    // Roster man 2 of side 1 is at bat in the tests that do not call Bat again, and side 2 is in
    // the field. The banner and highlight tests depend on this.
    f.Bat(1, 2);
    // Speed 0 still leaves a wait of 1 ms for each line, since the wait is the speed times 100
    // plus 1.
    Prefs().Set(setting::PlayByPlaySpeed, 0);
  }
  SettingsRecord& Prefs() { return f.p.settings->record; }
  // Lines are numbered from 1: the count goes up before the write, so entry 0 is not touched. The
  // presentation entry of each line is reset here, so a test has to set cues, animation codes and
  // highlights after this call or lose them. Entries past the new count keep their old contents.
  void Lines(std::initializer_list<const char*> lines) {
    g.PlayLineCount = 0;
    for (const char* l : lines) {
      ++g.PlayLineCount;
      g.PlayLines[g.PlayLineCount] = l;
      g.LinePresentation[g.PlayLineCount] = PlayLinePresentation{};
    }
  }
  // Adds a line after the play's own lines were shown, as runner advancement does.
  void AddLater(const char* text) {
    // Count and text must both be in place before the call, because ShowPlayByPlayLine gets no
    // line as an argument and has to find it in the game state.
    ++g.PlayLineCount;
    g.PlayLines[g.PlayLineCount] = text;
    ShowPlayByPlayLine(f.p);
  }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> rows;
    for (const ScriptStep& s : g.presentation.Script.Of(ScriptStepKind::Row)) rows.push_back(s.text);
    return rows;
  }

  GameFixture f;
  // A reference into the fixture, so f has to be declared before it: members are initialised in
  // order of declaration.
  GameState& g = f.g;
  // Not owned; the program holds the view.
  ScreenView* view = nullptr;
};

TEST_F(PresenterTest, RepeatGuardKeepsALongLineFromShowingTwiceButNotAShortOneOrTheFirstTwo) {
  Lines({"Jones singles to left", "Smith scores"});
  PresentPlayResult(f.p);
  std::size_t lines = g.presentation.Script.Of(ScriptStepKind::ListLine).size();
  ASSERT_EQ(lines, 2u);
  AddLater("Smith scores");  // the third line equal to the second: not repeated
  EXPECT_EQ(g.presentation.Script.Of(ScriptStepKind::ListLine).size(), 2u);
  AddLater("safe");
  AddLater("safe");  // four characters: shown twice
  // The two lines of the play plus both short ones make 4. Later lines are added to the play's
  // script and do not start a new one.
  EXPECT_EQ(g.presentation.Script.Of(ScriptStepKind::ListLine).size(), 4u);
  EXPECT_EQ(g.presentation.Script.Of(ScriptStepKind::ListLine).back().text, " safe");
}

TEST_F(PresenterTest, EachLineWaitsThePlaySpeedAndOneMillisecond) {
  // Speed 0 gives waits of 1 ms and speed 7 waits of 701 ms. The count is 2 on the second pass as
  // well, not 4, so presenting a play does not keep the steps of the play before it.
  for (int speed : {0, 7}) {
    Prefs().Set(setting::PlayByPlaySpeed, static_cast<std::int16_t>(speed));
    Lines({"ball one", "low and away"});
    PresentPlayResult(f.p);
    std::vector<ScriptStep> waits = g.presentation.Script.Of(ScriptStepKind::Wait);
    ASSERT_EQ(waits.size(), 2u) << speed;
    EXPECT_EQ(waits[0].ms, speed * 100 + 1);
  }
}

TEST_F(PresenterTest, FullRowsScrollSoTheNewestLineStaysInTheLastRow) {
  // Fourteen lines for ten rows push the first four off the top, so row 1 holds l5 and row 10
  // holds l14. Each shown line gets a leading blank.
  Lines({"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9", "l10", "l11", "l12", "l13", "l14"});
  PresentPlayResult(f.p);
  const PresentationState& st = g.presentation;
  EXPECT_EQ(st.PlayByPlayRows, 10);
  EXPECT_EQ(st.PlayByPlayRow, 10);
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(st.Rows[static_cast<std::size_t>(row)], " l" + std::to_string(row + 4)) << row;
  // The row storage is larger than the ten rows in use, and scrolling must not leave text in the
  // part beyond them.
  for (int row = 11; row <= 20; ++row) EXPECT_TRUE(st.Rows[static_cast<std::size_t>(row)].empty());
  // A later line scrolls once more.
  AddLater("l15 long enough");
  // One more line moves everything up by one: l5 drops out and l6 takes row 1.
  EXPECT_EQ(st.Rows[1], " l6");
  EXPECT_EQ(st.Rows[10], " l15 long enough");
}

TEST_F(PresenterTest, LaterLinesGoOnThePlaysFilmPageUpToLine34) {
  // The page number counts from 1 while FilmPages counts from 0, so page 1 is FilmPages[0].
  // FilmPageKept equal to the page number marks the page as belonging to the current play, which
  // lets later lines be written to it.
  g.FilmPageNumber = 1;
  g.driver.FilmPages.resize(1);
  g.presentation.FilmPageKept = 1;
  g.QuickPlayMode = 1;  // headless too
  g.PlayLineCount = 0;
  for (int n = 1; n <= 35; ++n) AddLater(("line number " + std::to_string(n)).c_str());
  // A reference into the vector, read again at the end of the test, so FilmPages must not be
  // resized in between.
  const FilmPageText& page = g.driver.FilmPages[0];
  EXPECT_EQ(page.Lines[0], "line number 1");
  EXPECT_EQ(page.Lines[33], "line number 34");
  // A page another play kept is left alone.
  g.presentation.FilmPageKept = 0;
  g.PlayLineCount = 0;
  AddLater("not this play's page");
  EXPECT_EQ(page.Lines[0], "line number 1");
}

TEST_F(PresenterTest, TheLineThatEndsTheGameCarriesTheEndCue) {
  struct Case {
    int batting, outs, visitors, home, cue;
  } cases[] = {{1, 3, 2, 5, 199}, {2, 3, 6, 5, 70}, {2, 1, 4, 5, 199}, {1, 2, 2, 5, 0}};
  // In turn: the visitors make the third out trailing 2 to 5 (199); the home side makes it
  // trailing 5 to 6 (70); the home side leads 5 to 4 with one out, which already ends the game
  // (199); the visitors trail with two outs, so play goes on and no cue is set (0). Cue 199 goes
  // with a home lead, 70 with a visitors' lead.
  for (const Case& c : cases) {
    f.Bat(c.batting, 2, 9);
    g.Outs = c.outs;
    g.RunsBySide[1] = c.visitors;
    g.RunsBySide[2] = c.home;
    f.p.session.GameOver = "N";
    Lines({"a long first line", "the last line"});
    SetEndOfGameCue(f.p);
    EXPECT_EQ(g.LinePresentation[2].LineSoundCue, c.cue) << c.batting << " " << c.outs;
  }
}

TEST_F(PresenterTest, HomeRunBannersByGameKindBasesAndInning) {
  f.Player(1, 2).FirstName = "Hank";
  f.Player(1, 2).LastName = "Ruth";
  // The number in the banner is a sum over both split lines of the replay statistics: 3 and 4 give
  // #7. Game kind L shows it, kind E leaves it out.
  BlockLine(f.Player(1, 2).SplitBattingLines, 1, kReplayKind).HomeRuns = 3;
  BlockLine(f.Player(1, 2).SplitBattingLines, 2, kReplayKind).HomeRuns = 4;
  f.p.session.GameKind = "L";
  g.BasesOccupied = Bases{};
  EXPECT_EQ(HomeRunBanner(f.p), "HOME RUN #7\rHANK RUTH");
  f.p.session.GameKind = "E";
  EXPECT_EQ(HomeRunBanner(f.p), "HOME RUN\rHANK RUTH");
  g.BasesOccupied = Bases{1, 2, 3};
  EXPECT_EQ(HomeRunBanner(f.p), "GRAND SLAM\rHANK RUTH");
  // A grand slam that puts the home team ahead in the 10th is a walk-off.
  f.Bat(2, 2, 10);
  f.Player(2, 2).FirstName = "Al";
  f.Player(2, 2).LastName = "Bee";
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 7;
  // The bases are still full, so this home run would qualify for the grand slam text too; the
  // walk-off takes precedence.
  EXPECT_EQ(HomeRunBanner(f.p), "WALK OFF HR\rAL BEE");
}

TEST_F(PresenterTest, ShortPlayByPlayCutsTheSummaryAtItsCommasAndSaysBallAlone) {
  Prefs().Set(setting::ShortPlayByPlay, 1);
  Prefs().Set(setting::VideoChalkboardOn, 0);
  g.PlayResult = "S";
  // The cut is at the comma itself and the blank after it stays, which is why the second line
  // starts with one.
  g.ScoringSummaryText = "Jones singles, Smith to third";
  Lines({"long", "lines", "of the full play"});
  // The three full lines are replaced in the game state itself, count included, so whatever reads
  // PlayLines afterwards sees the short version.
  PresentPlayResult(f.p);
  ASSERT_EQ(g.PlayLineCount, 2);
  EXPECT_EQ(g.PlayLines[1], "Jones singles");
  EXPECT_EQ(g.PlayLines[2], " Smith to third");
  g.PlayResult = "BALL";
  // For a plain ball the summary is not used at all; the line is the fixed word.
  g.ScoringSummaryText = "--";
  Lines({"the pitch is low"});
  PresentPlayResult(f.p);
  ASSERT_EQ(g.PlayLineCount, 1);
  EXPECT_EQ(g.PlayLines[1], "ball");
}

TEST_F(PresenterTest, AZoomedPlayShowsNothingButStillMakesThePinchRunnerTheDesignatedHitter) {
  g.ZoomMode = 5;
  g.SideUsesDh[1] = "Y";
  g.DhBattingSlot[1] = 4;
  // DhBattingSlot names the batting place to look at, here 4. Position 11 found there becomes 10
  // and the place is marked PR. This has to happen even when the zoom suppresses the display,
  // because the batting order is game state and not presentation.
  g.BattingOrderPosition[1][4] = 11;
  g.PlayContinuation = "S-CONTINUE";
  Lines({"Jones singles"});
  PresentPlayResult(f.p);
  EXPECT_EQ(g.PlayContinuation, "N");
  EXPECT_TRUE(g.presentation.Script.steps.empty());
  EXPECT_EQ(g.BattingOrderPosition[1][4], 10);
  EXPECT_EQ(g.SubstitutionMark[1][4], "PR");
}

TEST_F(PresenterTest, TwoRunnerLinesInARowAnimateTheRunnersOnce) {
  Prefs().Set(setting::VideoChalkboardOn, 1);
  g.PlayResult = "S";
  Lines({"Jones singles", "the throw", "Smith to second", "Brown to third"});
  g.LinePresentation[3].LineAnimationCode = 101;
  g.LinePresentation[4].LineAnimationCode = 101;
  PresentPlayResult(f.p);
  std::vector<ScriptStep> animations = g.presentation.Script.Of(ScriptStepKind::Animate);
  ASSERT_EQ(animations.size(), 1u);
  EXPECT_EQ(animations[0].line, 3);
}

TEST_F(PresenterTest, FieldingHighlightGivesItsIconAndTheLastOneIsTheHighlight) {
  Prefs().Set(setting::ShowPlayQualityIcon, 1);
  Lines({"a diving stop", "but he drops it", "the web gem"});
  // The value tells both the kind of play and the position: 6 is a great play, a negative value is
  // a poor play with the position as its magnitude (-4 gives 4), and 108 is a web gem at position
  // 108 - 100 = 8.
  g.LinePresentation[1].LineFieldingHighlight = 6;
  g.LinePresentation[2].LineFieldingHighlight = -4;
  g.LinePresentation[3].LineFieldingHighlight = 108;
  PresentPlayResult(f.p);
  std::vector<ScriptStep> icons = g.presentation.Script.Of(ScriptStepKind::Icon);
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0].text, " Great Play! ");
  EXPECT_EQ(icons[1].text, " Poor Play ");
  EXPECT_EQ(icons[1].number, 4);
  EXPECT_EQ(icons[2].text, " WEB GEM! ");
  EXPECT_EQ(icons[2].number, 8);
  // The highlight keeps the raw value, not the reduced position. The fielder is looked up on side
  // 2, because side 1 is batting.
  EXPECT_EQ(g.presentation.HighlightCode, 108);
  EXPECT_EQ(g.presentation.HighlightFielder, g.PlayerAtPosition[2][8]);
  // The icons blink after the play; a great play stays up.
  EXPECT_EQ(g.presentation.Script.Of(ScriptStepKind::Blink).size(), 3u);
}

TEST_F(PresenterTest, MarkersFollowTheOutcomeOptions) {
  g.PlayResult = "WP";
  EXPECT_EQ(PitchLevelMarker(f.p), "WP");  // whatever the options
  g.PlayResult = "BALL";
  EXPECT_EQ(PitchLevelMarker(f.p), "");
  // The options are separate switches and stay on for the rest of the test. Switch 7 does not
  // cover a steal, so the next marker stays empty until switch 6 is set as well.
  Set(Prefs(), setting::PostPlayOutcomeIcons, 7, 1);  // "Ball/Strike/PB/WP"
  g.PlayResult = "STEAL";
  g.StealCalled = true;
  g.play.RunnerSafe = "Y";
  EXPECT_EQ(PitchLevelMarker(f.p), "");  // "Safe/Out" is off
  Set(Prefs(), setting::PostPlayOutcomeIcons, 6, 1);
  EXPECT_EQ(PitchLevelMarker(f.p), "SAFE");
  g.PlayResult = "D";
  EXPECT_EQ(OutcomeIconText(f.p), "");
  Set(Prefs(), setting::PostPlayOutcomeIcons, 2, 1);  // "Extra Base Hits"
  EXPECT_EQ(OutcomeIconText(f.p), "D");
  g.PlayResult = "S";
  // A single stays without an icon although the extra base hit switch is still on.
  EXPECT_EQ(OutcomeIconText(f.p), "");
}

TEST_F(PresenterTest, PitchIconCaptionsByTheTwoOptions) {
  // The first flag turns the speed on and the second the pitch name; a hyphen appears only when
  // both are shown. An empty pitch type is named as a fastball.
  EXPECT_EQ(PitchIconCaption("FAST", 95, true, true), "95-Fastball");
  EXPECT_EQ(PitchIconCaption("", 95, false, true), "Fastball");
  EXPECT_EQ(PitchIconCaption("CURVE", 78, true, false), "78");
  EXPECT_EQ(PitchIconCaption("CURVE", 78, false, false), "");
}

class WinningRunTest : public PresenterTest {
 protected:
  WinningRunTest() {
    // Teams are looked up at indexes 1 and 2, the side numbers, so the table needs three entries.
    // It is only ever enlarged here.
    if (f.p.directory->TeamTable.size() < 3) f.p.directory->TeamTable.resize(3);
    g.RegulationInnings = 9;
    f.p.session.GameOver = "N";
  }
};

TEST_F(WinningRunTest, AWalkOffWithOneOutIsNotedWithTheFinalScore) {
  f.p.directory->TeamTable[1].TeamCity = "Riverton";
  f.p.directory->TeamTable[2].TeamCity = "Lakeside";
  f.Bat(2, 4, 9);
  g.Outs = 1;
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 4;
  g.ScoringSummaryText = "Quade singles, Nolan scores";
  g.ZoomMode = 5;
  // The home side leads 4 to 3 in the last regulation inning, so the game ends before the third
  // out. The call also drops the zoom, writes the note and appends the score to the summary, home
  // side first.
  CheckWinningRunScored(f.p);
  EXPECT_EQ(f.p.session.GameOver, "Y");
  EXPECT_EQ(g.ZoomMode, 0);
  EXPECT_EQ(g.WinningRunNote, "1 out when winning run scored");
  EXPECT_EQ(g.ScoringSummaryText, "Quade singles, Nolan scores, Lakeside 4 Riverton 3");
  // Without protection against a second call the score would be appended to the summary twice.
  CheckWinningRunScored(f.p);  // once only
  EXPECT_EQ(g.ScoringSummaryText, "Quade singles, Nolan scores, Lakeside 4 Riverton 3");
}

TEST_F(WinningRunTest, TheThirdOutEndsTheGameWhoeverLeads) {
  f.Bat(2, 4, 9);
  g.Outs = 3;
  g.RunsBySide[1] = 5;
  g.RunsBySide[2] = 4;
  CheckWinningRunScored(f.p);
  EXPECT_EQ(f.p.session.GameOver, "Y");
  // The note belongs to a game ended by the winning run; here the visitors win 5 to 4 on the third
  // out, so it stays empty.
  EXPECT_TRUE(g.WinningRunNote.empty());
  f.p.session.GameOver = "N";
  f.Bat(2, 4, 8);  // not yet the last inning
  CheckWinningRunScored(f.p);
  EXPECT_EQ(f.p.session.GameOver, "N");
}

TEST_F(WinningRunTest, AOnePitcherShutoutWithoutHitsIsAPerfectGameOrANoHitter) {
  for (int walks : {0, 1}) {
    // The first pass leaves the game over, so it has to be reopened for the second.
    f.p.session.GameOver = "N";
    f.Bat(1, 4, 9);
    g.Outs = 3;
    g.RunsBySide[1] = 0;
    g.RunsBySide[2] = 2;
    g.LeadingSide = 2;
    g.WinningPitcher = 1;
    // The feat is credited to one man: the winning pitcher, roster man 1, must be the only pitcher
    // his side used.
    g.PitchersUsedCount[2] = 1;
    g.ErrorsBySide[2] = 0;
    f.Player(2, 1).LastName = "Mercer";
    // The single walk is what separates the two passes: 0 makes it a perfect game, 1 a no hitter.
    BlockLine(f.Player(2, 1).SplitPitchingLines, 1, kGameKind).BasesOnBalls = static_cast<std::uint8_t>(walks);
    Lines({"strike three"});
    CheckWinningRunScored(f.p);
    // The announcement is added behind the play's own line, so it is read at the new count.
    EXPECT_EQ(g.PlayLines[g.PlayLineCount], walks == 0 ? "perfect game for Mercer!!" : "no hitter for Mercer!!");
    EXPECT_EQ(g.HighlightMarked, "Y");
    int count = g.PlayLineCount;
    CheckWinningRunScored(f.p);  // told once
    EXPECT_EQ(g.PlayLineCount, count);
  }
}

TEST(ScriptPlayerTest, RowsListMarkersAndWaitsReachTheScreen) {
  GameScreenModel m;
  ScriptPlayer player;
  PlayScript& s = player.script;
  s.Add(ScriptStepKind::ClearRows).number = 10;
  // The step is filled in before the next Add. A reference held beyond that would depend on how
  // the script stores its steps.
  ScriptStep& row = s.Add(ScriptStepKind::Row);
  row.number = 1;
  row.text = " Jones singles";
  s.Add(ScriptStepKind::ListLine).text = " Jones singles";
  s.AddWait(301);
  s.Add(ScriptStepKind::Marker).text = "SAFE";
  ScriptStep& lamps = s.Add(ScriptStepKind::CountLamps);
  lamps.number = 2;
  lamps.code = 1;
  std::vector<ScriptStepKind> media;
  auto record = [&media](const ScriptStep& st) { media.push_back(st.kind); };
  s.Add(ScriptStepKind::Sound).code = 5;
  // Playing runs up to the first wait and returns its length, leaving the rest of the script for
  // the next call. That is why the rows and the list are on the screen now while the marker item
  // does not exist yet.
  EXPECT_EQ(PlayScriptSteps(m, player, record), 301);
  EXPECT_EQ(m.Find("PBPLabel", 1)->caption, " Jones singles");
  EXPECT_EQ(m.playByPlayList, std::vector<std::string>{" Jones singles"});
  EXPECT_EQ(m.Find("BallMarkerLabel"), nullptr);
  // The second call resumes after the wait and finds no other, so it runs to the end and returns
  // -1.
  EXPECT_EQ(PlayScriptSteps(m, player, record), -1);
  EXPECT_EQ(m.Find("BallMarkerLabel")->caption, "SAFE");
  EXPECT_EQ(m.Find("ScoreboardLight", 2)->backColor, 0x0000FF);
  EXPECT_EQ(m.Find("ScoreboardLight", 3)->backColor, 0);
  EXPECT_EQ(m.Find("ScoreboardLight", 4)->backColor, 0x0000FF);
  EXPECT_EQ(m.Find("ScoreboardLight", 5)->backColor, 0);
  // The callback receives the sound step alone; rows, list line, marker and lamps are applied
  // straight to the model.
  EXPECT_EQ(media, std::vector<ScriptStepKind>{ScriptStepKind::Sound});
}

TEST(ScriptPlayerTest, TheHourglassShowsOnlyWhileACardWaitsOutItsCloseDelay) {
  struct Case { int pinned; bool busyDuringWait; };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    GameScreenModel m;
    ScriptPlayer player;
    PlayScript& s = player.script;
    ScriptStep& show = s.Add(ScriptStepKind::Marker);
    show.code = kCardShow;
    show.number = c.pinned;
    s.AddWait(3000);
    // A pinned card gets no hide step, so it remains visible after the script ends, with its X
    // label to close it. An unpinned card waits 3000 ms and is then hidden.
    if (c.pinned == 0) s.Add(ScriptStepKind::Marker).code = kCardHide;
    EXPECT_EQ(PlayScriptSteps(m, player), 3000);
    EXPECT_EQ(player.busyPointer, c.busyDuringWait) << c.pinned;
    EXPECT_EQ(m.Find("MouseOverLabelX")->visible, c.pinned == 1);
    EXPECT_EQ(PlayScriptSteps(m, player), -1);
    // The busy pointer has to be off at the end in both cases, or it would stay on after the card
    // is gone.
    EXPECT_FALSE(player.busyPointer) << c.pinned;
    EXPECT_EQ(m.Find("CardPicture")->visible, c.pinned == 1);
  }
}

TEST(ScriptPlayerTest, AnEjectionIconBlinksThreeTimesAndEndsHidden) {
  GameScreenModel m;
  ScriptPlayer player;
  ScriptStep& icon = player.script.Add(ScriptStepKind::Icon);
  icon.code = 2;
  icon.text = "Ejected";
  ScriptStep& blink = player.script.Add(ScriptStepKind::Blink);
  // The blink finds its icon by this code, so it must match the code of the icon step above.
  blink.code = 2;
  blink.ms = 250;
  int waited = 0;
  int steps = 0;
  // One Blink step yields several waits. Three blinks, each with a shown and a hidden half, give 6
  // waits of 250 ms, 1500 ms in all. The loop ends on -1, so a wait of 0 would still count as a
  // step.
  for (int w = PlayScriptSteps(m, player); w >= 0; w = PlayScriptSteps(m, player)) {
    waited += w;
    ++steps;
  }
  EXPECT_EQ(steps, 6);
  EXPECT_EQ(waited, 1500);
  EXPECT_FALSE(m.Find("EjectedLabel")->visible);
}

}  // namespace
}  // namespace bb::test

namespace bb::test {
namespace {

// Starts with the computer managing both sides and the call at the defence, so an undisturbed
// refresh goes all the way to ComputerPitch. Tests that want a person to be asked change a side's
// kind to H.
class PlayBoxTest : public PresenterTest {
 protected:
  PlayBoxTest() {
    g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
    g.driver.PlayCallSide = "DEFENSE";
    f.p.session.GameOver = "N";
    g.RegulationInnings = 9;
  }
  // The top of the first, the lead-off man up, nothing happened yet.
  void AtFirstPitch() {
    g.Inning = 1;
    g.BattingSide = 1;
    g.Outs = g.Balls = g.Strikes = 0;
    g.RunsBySide[1] = 0;
    g.CurrentBattingPlace[1] = 1;
    g.PlayoffGameFlag = "N";
  }
};

TEST_F(PlayBoxTest, AZoomToTheFifthStopsAtTheSixthOrAtTheFirstRunnerWhenAsked) {
  g.ZoomMode = 5;
  f.Bat(1, 2, 5);
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::ComputerPitch);
  EXPECT_EQ(g.ZoomMode, 5);
  f.Bat(1, 2, 6);
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::ZoomStopped);
  EXPECT_EQ(g.ZoomMode, 0);
  // With "Pause With Runners On Base" the zoom ends at the first runner.
  g.ZoomMode = 5;
  // Inning 3 is well short of the target 5, so the stop below can come only from the runner. The
  // option alone, with the bases empty, does not stop anything.
  f.Bat(1, 2, 3);
  g.presentation.ZoomStops.RunnersOnBase = true;
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::ComputerPitch);
  f.PutRunner(1, 5);
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::ZoomStopped);
  EXPECT_EQ(g.ZoomMode, 0);
}

// Each stop the refresh makes, in pairs: the state one play short of the stop lets
// the zoom play on, the state of the stop ends it.
TEST_F(PlayBoxTest, EachZoomStopEndsTheZoomInItsOwnStateAndNotOnePlayEarlier) {
  enum Option { None, ScoringPosition, Within1, Within2, Within3, NoHitter };
  // A stop at entry returns ZoomStopped and no pitch follows. A stop in the loop still returns
  // ComputerPitch, and shows only in ZoomMode falling to 0 and ZoomStopped becoming 1.
  enum Expect { GoesOn, StopsAtEntry, StopsInTheLoop };
  struct Case {
    const char* note;
    int zoom;
    Option option;
    int side, place, inning;
    int visitorRuns, homeRuns, visitorHits, homeHits;
    int base;  // a runner there (0: none)
    Expect expect;
  };
  // Zoom values above 100 name a batter: the hundreds are the side and the rest the batting place,
  // so 105 is the visitors' 5th and 209 the home side's 9th. Smaller values name an inning. The
  // option cases use inning 3 with target 8, which keeps the inning target from causing the stop.
  const Case cases[] = {
      {"visitors' 4th batter up", 105, None, 1, 4, 3, 0, 0, 1, 1, 0, GoesOn},
      {"visitors' 5th batter up", 105, None, 1, 5, 3, 0, 0, 1, 1, 0, StopsAtEntry},
      {"the home side's 5th batter is not the visitors'", 105, None, 2, 5, 3, 0, 0, 1, 1, 0, GoesOn},
      {"home 8th batter up", 209, None, 2, 8, 4, 0, 0, 1, 1, 0, GoesOn},
      {"home 9th batter up", 209, None, 2, 9, 4, 0, 0, 1, 1, 0, StopsAtEntry},
      {"the visitors' 9th batter is not the home side's", 209, None, 1, 9, 4, 0, 0, 1, 1, 0, GoesOn},
      {"a batter target in the 8th", 103, None, 2, 1, 8, 0, 0, 1, 1, 0, GoesOn},
      {"a batter target ends with the 9th", 103, None, 1, 1, 9, 0, 0, 1, 1, 0, StopsAtEntry},
      {"runner on first only", 8, ScoringPosition, 1, 3, 3, 0, 0, 1, 1, 1, GoesOn},
      {"runner on second", 8, ScoringPosition, 1, 3, 3, 0, 0, 1, 1, 2, StopsAtEntry},
      {"runner on third", 8, ScoringPosition, 1, 3, 3, 0, 0, 1, 1, 3, StopsAtEntry},
      {"two runs apart, within 1", 8, Within1, 2, 3, 3, 2, 0, 1, 1, 0, GoesOn},
      {"one run apart, within 1", 8, Within1, 2, 3, 3, 2, 1, 1, 1, 0, StopsAtEntry},
      {"three runs apart, within 2", 8, Within2, 2, 3, 3, 0, 3, 1, 1, 0, GoesOn},
      {"two runs apart, within 2", 8, Within2, 2, 3, 3, 0, 2, 1, 1, 0, StopsAtEntry},
      {"four runs apart, within 3", 8, Within3, 1, 3, 3, 5, 1, 1, 1, 0, GoesOn},
      {"three runs apart, within 3", 8, Within3, 1, 3, 3, 4, 1, 1, 1, 0, StopsAtEntry},
      {"tied, within 3", 8, Within3, 1, 3, 3, 2, 2, 1, 1, 0, StopsAtEntry},
      {"no hit yet in the 8th", 9, NoHitter, 2, 3, 8, 0, 0, 0, 0, 0, GoesOn},
      {"visitors without a hit in the 9th", 9, NoHitter, 1, 3, 9, 0, 1, 0, 4, 0, StopsAtEntry},
      {"home side without a hit in the 9th", 9, NoHitter, 2, 3, 9, 1, 0, 4, 0, 0, StopsAtEntry},
      // Both sides have hit: only the zoom's own end at the 9th applies, in the loop.
      {"both sides have hit in the 9th", 9, NoHitter, 1, 3, 9, 1, 0, 4, 1, 0, StopsInTheLoop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    g.presentation.ZoomStops = ZoomStopOptions{};
    ZoomStopOptions& o = g.presentation.ZoomStops;
    switch (c.option) {
      case None: break;
      case ScoringPosition: o.RunnerInScoringPosition = true; break;
      case Within1: o.ScoreWithin[1] = true; break;
      case Within2: o.ScoreWithin[2] = true; break;
      case Within3: o.ScoreWithin[3] = true; break;
      case NoHitter: o.NoHitter = true; break;
    }
    // Runners are held in two places, the runner records and the occupied bases; both are emptied
    // so that no runner from the previous case triggers a stop.
    g.Runners = {};
    g.BasesOccupied.Clear();
    f.Bat(c.side, 2, c.inning);
    // Both sides start at place 1 and only the batting side gets the place of the case, so a match
    // cannot come from the other side's order.
    g.CurrentBattingPlace[1] = g.CurrentBattingPlace[2] = 1;
    g.CurrentBattingPlace[c.side] = c.place;
    g.Outs = g.Balls = g.Strikes = 0;
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    g.HitsBySide[1] = c.visitorHits;
    g.HitsBySide[2] = c.homeHits;
    if (c.base != 0) f.PutRunner(c.base, 5);
    g.driver.PlayCallSide = "DEFENSE";
    // Cleared so that a 1 found afterwards was set by this refresh.
    g.ZoomStopped = 0;
    g.ZoomMode = c.zoom;
    const PlayBoxStep step = RefreshPlayBoxStep(f.p);
    switch (c.expect) {
      case GoesOn:
        EXPECT_EQ(step, PlayBoxStep::ComputerPitch);
        EXPECT_EQ(g.ZoomMode, c.zoom);
        break;
      case StopsAtEntry:
        EXPECT_EQ(step, PlayBoxStep::ZoomStopped);
        EXPECT_EQ(g.ZoomMode, 0);
        break;
      case StopsInTheLoop:
        EXPECT_EQ(step, PlayBoxStep::ComputerPitch);
        EXPECT_EQ(g.ZoomMode, 0);
        EXPECT_EQ(g.ZoomStopped, 1);
        break;
    }
  }
}

TEST_F(PlayBoxTest, TheComputerDefenceHandsTheCallOnAndAPersonsOffenceGetsItsBox) {
  g.SideManagerKind[1] = "H";
  f.Bat(1, 2, 3);
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::HumanCall);
  EXPECT_EQ(g.driver.PlayCallSide, "OFFENSE");
  EXPECT_EQ(g.PitchApproach, "NORMAL");
  EXPECT_TRUE(view->model.playCall.OffenceCalls);
  EXPECT_EQ(view->model.playCall.PlayList.size(), 8u);
  // Both sides the computer's: the pitch runs, the call back at the defence.
  g.SideManagerKind[1] = "C";
  // The earlier refresh left the call at the offence, so it is put back before trying two computer
  // managers.
  g.driver.PlayCallSide = "DEFENSE";
  EXPECT_EQ(RefreshPlayBoxStep(f.p), PlayBoxStep::ComputerPitch);
  EXPECT_EQ(g.driver.PlayCallSide, "DEFENSE");
}

TEST_F(PlayBoxTest, TheStretchSongStartsOnceAtTheHomeSeventhWithoutTheGamesDraws) {
  Prefs().Set(setting::SoundEffectsOn, 1);
  Prefs().Set(setting::SeventhInningStretchOn, 1);
  f.Bat(2, 3, 7);
  g.Outs = g.Balls = g.Strikes = 0;
  // The song must be picked without the game's random generator. A draw here would shift every
  // later draw, and the same game would play differently with sound on.
  std::uint64_t draws = f.p.rng.DrawCount();
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(g.presentation.StretchHeld, 1);
  EXPECT_EQ(g.presentation.StretchSongPlaying, 1);
  int entry = g.presentation.StretchSongEntry;
  EXPECT_GE(entry, 0);
  EXPECT_LE(entry, 9 * 31 + 2);
  // An entry is 31 times 0 to 9 plus 0 to 2, so 64 (2 * 31 + 2) is valid and 65 is not.
  EXPECT_EQ(entry % 31 <= 2, true);
  // Clearing the playing mark imitates the song having ended; a further refresh in the same half
  // inning must not start it again.
  g.presentation.StretchSongPlaying = 0;
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(g.presentation.StretchSongPlaying, 0);
  EXPECT_EQ(f.p.rng.DrawCount(), draws);
}

TEST_F(PlayBoxTest, ABattingPlaceWithoutAPositionTakesTheFielderMissingFromTheOrder) {
  // Place 6 lost its position; the fielder at shortstop (roster 12) is not in the order.
  f.Bat(1, 2, 3);
  // The two arrays are indexed differently: here 6 is a place in the batting order, on the next
  // line it is a fielding position.
  g.BattingOrderPosition[2][6] = 0;
  g.PlayerAtPosition[2][6] = 12;
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(g.BattingOrder[2][6], 12);
  EXPECT_EQ(g.BattingOrderPosition[2][6], 6);
}

TEST_F(PlayBoxTest, APersonsPenalisedBatterIsAlertedOnceAGameAndOnlyUnderTheRule) {
  g.SideManagerKind[1] = "H";
  f.Bat(1, 2, 3);
  g.play.BatterUsagePenalised = 1;
  f.p.rules->LeagueRules.UsageAlert = 0;
  RefreshPlayBoxStep(f.p);
  EXPECT_TRUE(view->alerts.empty());
  f.p.rules->LeagueRules.UsageAlert = 1;
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBoxStep(f.p);
  ASSERT_EQ(view->alerts.size(), 1u);
  // rfind with start 0 matches only at the beginning, so this is a prefix test.
  EXPECT_EQ(view->alerts[0].rfind("Usage Penalty Alert! ", 0), 0u);
  EXPECT_NE(view->alerts[0].find(" is subject to usage penalties!"), std::string::npos);
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(view->alerts.size(), 1u);
  // The computer's own batter is never announced.
  g.SideManagerKind[1] = "C";
  // Forgetting the alerted batter removes the once-a-game protection, so that only the computer
  // manager can be what holds the alert back.
  g.presentation.UsageAlertedBatter = {};
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(view->alerts.size(), 1u);
}

TEST_F(PlayBoxTest, TheFirstPitchSaveIsNamedByTheDayAndTheTeams) {
  if (f.p.directory->TeamTable.size() < 3) f.p.directory->TeamTable.resize(3);
  f.p.directory->TeamTable[1].TeamCity = "Riverton";
  f.p.directory->TeamTable[2].TeamCity = "Lakeside";
  g.ScheduleMonth = 4;
  g.ScheduleDay = 5;
  g.PlayoffGameFlag = "N";
  g.ScheduledGameFlag = "N";
  EXPECT_EQ(FirstPitchSaveName(f.p), "Apr-5 Riverton at Lakeside  Current Play.hal");
  // Both flags change together: the name gains -Playoff after the day and the game of the day, -2,
  // after the teams.
  g.PlayoffGameFlag = "Y";
  g.ScheduledGameFlag = "Y";
  g.CurrentGameOfDay = 2;
  EXPECT_EQ(FirstPitchSaveName(f.p), "Apr-5-Playoff Riverton at Lakeside-2  Current Play.hal");
}

TEST_F(PlayBoxTest, TheFirstPitchShowsThePregameIntroductionAndSpeaksItOnce) {
  AtFirstPitch();
  f.p.session.GameInProgress = "Y";
  g.SideManagerKind[2] = "H";  // a person pitches: the call stops at the defence
  Prefs().Set(setting::NarratorOn, 1);
  Prefs().Set(setting::NarratePregame, 1);
  // Turned off so that the introduction is the only thing the voice could say, which makes the
  // count of 1 meaningful.
  Prefs().Set(setting::NarrateFullPlayByPlay, 0);
  auto speech = std::make_unique<RecordingSpeechPort>();
  RecordingSpeechPort* voice = speech.get();
  f.p.SetSpeech(std::move(speech));
  RefreshPlayBoxStep(f.p);
  const DisplayItem* frame = view->model.Find("PregameFrame");
  const DisplayItem* text = view->model.Find("PregameText");
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(frame->visible);
  ASSERT_EQ(voice->said.size(), 1u);
  EXPECT_FALSE(voice->said[0].text.empty());
  EXPECT_EQ(voice->said[0].flags, kSpeakQueued);
  EXPECT_EQ(g.presentation.PregameSpoken, 1);
  // A second refresh before the pitch builds the frame again but says nothing more.
  RefreshPlayBoxStep(f.p);
  EXPECT_EQ(voice->said.size(), 1u);
}

// Before the first pitch of a shown game with a person managing: the frame the set-up
// put up is filled and shown with its button whichever side the person calls for,
// the defence's call to the lead-off man fills it outside the playoffs even when the
// set-up left it down, and the person's first call at bat does not when it is down.
TEST_F(PlayBoxTest, ThePregameFrameShowsWithItsButtonWhicheverSideThePersonCallsFor) {
  f.p.session.GameInProgress = "Y";
  Prefs().Set(setting::NarratorOn, 0);
  Prefs().Set(setting::NarratePregame, 0);
  struct Case {
    const char* note;
    const char* visitors;
    const char* home;
    bool frameUp;      // as the set-up leaves it
    const char* call;  // whose call the refresh stops at
    bool shown;
  };
  const Case cases[] = {
      {"the person bats first, the frame up", "H", "C", true, "OFFENSE", true},
      {"the person bats first, the frame down", "H", "C", false, "OFFENSE", false},
      {"the person pitches first, the frame down", "C", "H", false, "DEFENSE", true},
      {"both sides people, the frame up", "H", "H", true, "DEFENSE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    AtFirstPitch();
    // AtFirstPitch sets only the batting side, so the fielding side is given here.
    g.FieldingSide = 2;
    g.SideManagerKind[1] = c.visitors;
    g.SideManagerKind[2] = c.home;
    g.driver.PlayCallSide = "DEFENSE";
    // The model is shared by all cases, so the three items are put back to their starting state on
    // each pass.
    GameScreenModel& m = view->model;
    // The screen as a new game leaves it: the frame empty, its button not placed.
    m.SetCaption(m.Item("PregameText", 0, ItemKind::Text), "");
    m.Item("PregameCommand", 0, ItemKind::Control).visible = false;
    m.Item("PregameFrame", 0, ItemKind::Shape).visible = c.frameUp;
    RefreshPlayBoxStep(f.p);
    EXPECT_EQ(g.driver.PlayCallSide, c.call);
    const DisplayItem* frame = m.Find("PregameFrame");
    const DisplayItem* command = m.Find("PregameCommand");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(frame->visible, c.shown);
    EXPECT_EQ(m.Find("PregameText")->caption.empty(), !c.shown);
    EXPECT_EQ(m.Shown(*command), c.shown);
    if (c.shown) {
      EXPECT_EQ(command->caption, "Play Ball!");
      // A button can be visible and captioned and still have no size, so its placed width is
      // checked as well.
      EXPECT_GT(m.AbsoluteRect(*command).width, 0);
      EXPECT_EQ(m.Find("PregameText")->caption.rfind("Welcome to ", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace bb::test
