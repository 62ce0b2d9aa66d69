/*
 * Checks how clicks and list choices on the opening page turn into PageAction values, and what
 * carrying those out changes. ResolvePageClick looks a label or grid row up in the page model's
 * maps and names the action; BeginPageAction then does it, or returns false when it is declined or
 * cannot be done, and EndPageAction lowers what was raised for it. The list, button and caption
 * handlers change the state themselves and mostly ask for a repaint. Both kinds of handler refuse
 * with a beep while a game is in progress.
 */
#include "page/page_actions.h"

#include <gtest/gtest.h>

#include "engine/session/game_state.h"
#include "page/page_model.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "store/league/data_folders.h"
#include "store/settings/settings.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

using K = PageActionKind;

// Each test gets a new program and page model, filled with one target of each sort a click can
// meet: usable, empty, malformed and out of date.
class PageActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    // Slot 0 is unused, so six slots hold players 1 to 5. With four of them in the file, target 2
    // opens a card and target 5 is refused.
    p.working->LeaguePlayerTable.assign(6, PlayerRecord{});
    p.working->LeaguePlayerCount = 5;
    p.page->FilePlayerCount = 4;  // record 5 is a combined entry in memory
    // One team from each league: 3 belongs to league 1 and 45 to league 2, which the league filter
    // test relies on.
    for (int team : {3, 45}) p.directory->TeamTable[static_cast<std::size_t>(team)].TeamInUse = 1;
    page.StandingsLabelTeam[7] = 3;
    page.PanelTargets[1] = {PanelTargetKind::Team, 45, {}};
    page.PanelTargets[2] = {PanelTargetKind::Player, 2, {}};
    page.PanelTargets[3] = {PanelTargetKind::Player, 5, {}};
    // Three box names that differ in form: the first loses its trailing blank and opens as BOX12,
    // the second has no number after BOX, and the third has a number but another prefix. The last
    // two resolve to no action.
    page.PanelTargets[4] = {PanelTargetKind::Game, 0, "BOX12 "};
    page.PanelTargets[5] = {PanelTargetKind::Game, 0, "BOXES"};
    page.PanelTargets[6] = {PanelTargetKind::Game, 0, "VPC12"};
    page.PanelTargets[8] = {PanelTargetKind::Player, 0, {}};
    page.PanelTeamNumber = 45;
    page.OpeningGrid.Reset(6, 2);
    page.RecentGameBoxFile[2] = "BOX7";
    page.RecentGameBoxFile[4] = "BOX8";
    page.RecentGameBoxFile[9] = "BOX9";  // a row the grid no longer has
    // Games are numbered from 1, so four slots hold three games. Game 1 is unplayed and game 2
    // played; an index of 7 lies beyond the count.
    auto& schedule = p.calendar->ScheduleTable;
    schedule.assign(4, ScheduleGameRecord{});
    p.calendar->ScheduledGameCount = 3;
    schedule[1].ScheduledGameStatus = 'U';
    schedule[2].ScheduledGameStatus = 'P';
    // Place 0 is unused; the visitor is at 1 and the home team at 2.
    schedule[1].GameTeamNumbers = {0, 3, 45};
    schedule[1].ScheduledMonth = 5;
    schedule[1].ScheduledDay = 4;
    page.UpcomingGameIndex[2] = 1;
    page.UpcomingGameIndex[3] = 2;  // played since the page was painted
    page.UpcomingGameIndex[4] = 7;  // past the schedule
  }
  PageAction Click(const std::string& name, int index, int row = 0) {
    return ResolvePageClick(t.p(), page, ItemId{name, index}, row);
  }
  // Builds the whole expected action, so a wrong team, record, box name, game or origin fails as
  // well as a wrong kind. What a case leaves out keeps its empty default.
  PageAction Expected(K kind, int team = 0, int record = 0, std::string box = {}, int game = 0,
                      PageAction::From from = PageAction::From::Page) {
    PageAction a;
    a.kind = kind;
    a.team = team;
    a.record = record;
    a.boxName = std::move(box);
    a.scheduleGame = game;
    a.from = from;
    return a;
  }

  test::TestProgram t;
  OpeningPageModel page;
};

TEST_F(PageActionsTest, EachClickResolvesToItsAction) {
  using F = PageAction::From;
  const struct {
    const char* name;
    int index, row, view;
    PageAction want;
  } cases[] = {
      {"Slab", 7, 0, 0, Expected(K::Roster, 3)},
      {"Slab", 6, 0, 0, Expected(K::None)},  // a heading: no team behind it
      {"Llab", 1, 0, 0, Expected(K::Roster, 45)},
      {"Llab", 2, 0, 0, Expected(K::Card, 0, 2)},
      {"Llab", 3, 0, 0, Expected(K::Beep)},  // past the player file
      {"Llab", 8, 0, 0, Expected(K::None)},
      {"Llab", 4, 0, 0, Expected(K::BoxScore, 0, 0, "BOX12")},
      {"Llab", 5, 0, 0, Expected(K::None)},
      {"Llab", 6, 0, 0, Expected(K::None)},
      {"Llab", 9, 0, 0, Expected(K::None)},
      {"TeamLabel", 0, 0, 0, Expected(K::Roster, 45)},
      {"OpeningGrid", 0, 2, 0, Expected(K::BoxScore, 0, 0, "BOX7", 0, F::Grid)},
      {"OpeningGrid", 0, 3, 0, Expected(K::None)},  // a separator row
      {"OpeningGrid", 0, 1, 0, Expected(K::None)},
      {"OpeningGrid", 0, 9, 0, Expected(K::None)},  // a stale entry
      {"OpeningGrid", 0, 2, 2, Expected(K::GamePreview, 0, 0, {}, 1, F::Grid)},
      {"OpeningGrid", 0, 3, 2, Expected(K::None)},
      {"OpeningGrid", 0, 4, 2, Expected(K::None)},
      {"OpeningGrid", 0, 5, 2, Expected(K::None)},
      {"NewsPicture", 0, 0, 0, Expected(K::None)},
      {"HideRealStatsLabel", 0, 0, 0, Expected(K::Rules)},
      {"CurrentLabel", 0, 0, 0, Expected(K::RosterHub)},
  };
  for (const auto& c : cases) {
    // The view decides what a grid row means: row 2 is box score BOX7 in view 0 but scheduled game
    // 1 in view 2, so it is set before each click.
    page.ViewChoice = c.view;
    EXPECT_EQ(Click(c.name, c.index, c.row), c.want) << c.name << " " << c.index << " " << c.row;
  }
  // Of all the cases only the player past the file beeps; a click that resolves to nothing stays
  // silent.
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

TEST_F(PageActionsTest, EveryHandlerRefusesDuringAGame) {
  Program& p = t.p();
  p.session.GameInProgress = "Y";
  // Gives index 0 of the team list a real team, so that the game in progress is the reason for its
  // refusal and not an empty list.
  p.page->Lists.OpeningTeamNumbers = {3};
  // Sixteen calls, each of which must beep once itself; the state checks after them show that a
  // refusal comes before anything is changed or stored.
  const PageAction results[] = {Click("Slab", 7),
                                Click("Llab", 2),
                                Click("TeamLabel", 0),
                                Click("OpeningGrid", 0, 2),
                                ViewListChosen(p, page, 1),
                                PanelListChosen(p, page, 1),
                                LeagueListChosen(p, page, 1),
                                StandingsScrolled(p, page, 2),
                                RealLifeStandingsClicked(p, page),
                                LeagueButtonClicked(p),
                                RegularPlayoffLeaderClicked(p, page),
                                TeamListChosen(p, 0),
                                PlayerListChosen(p, 0),
                                Click("RealLifeLeadersLabel", 0),
                                Click("HideRealStatsLabel", 0),
                                Click("CurrentLabel", 0)};
  for (const PageAction& a : results) EXPECT_EQ(a.kind, K::Beep);
  EXPECT_EQ(t.prompts().Beeps(), 16);
  EXPECT_EQ(p.page->ShowRealLifeLeaders, 0);
  EXPECT_EQ(p.settings->record.Get(setting::BottomViewChoice), 0);
  EXPECT_EQ(p.settings->record.Get(setting::LeagueButtonState), 0);
}

TEST_F(PageActionsTest, TheDisconnectQuestion) {
  Program& p = t.p();
  p.session.InternetHostFlag = "Y";
  // The prompt and its answer are queued before the call that asks. Answering No has to leave the
  // session connected and the busy flag down, so the same click can be tried again with Yes.
  t.prompts().ExpectMessage("Disconnect From Internet Opponent And View Rosters?", PromptAnswer::No);
  EXPECT_FALSE(BeginPageAction(p, Click("Slab", 7)));
  EXPECT_EQ(p.session.InternetHostFlag, "Y");
  EXPECT_EQ(p.session.BusyFlag, 0);
  t.prompts().ExpectMessage("Disconnect From Internet Opponent And View Rosters?", PromptAnswer::Yes);
  EXPECT_TRUE(BeginPageAction(p, Click("Slab", 7)));
  EXPECT_EQ(p.session.InternetHostFlag, "N");
  EXPECT_EQ(p.session.InternetClientFlag, "N");
  EXPECT_EQ(p.working->CurrentTeam, 3);
  EXPECT_EQ(p.working->SlotTeamNumber[1], 3);
  // A begun action leaves the busy flag up and asks for the next page refresh to be skipped; the
  // refused attempt before it left the busy flag at 0.
  EXPECT_EQ(p.session.BusyFlag, 1);
  EXPECT_EQ(p.page->Guards.SkipNextPageRefresh, 1);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

// The leaders' caption switches between the real and the replay leaders; the
// current-season caption opens the rosters of every team with nothing of a game or an
// internet session left raised.
TEST_F(PageActionsTest, TheLeadersCaptionAndTheRosterHub) {
  Program& p = t.p();
  // Resolving the click is enough to flip this setting: it goes 0, 1, 0 with no call to
  // BeginPageAction.
  EXPECT_EQ(Click("RealLifeLeadersLabel", 0).kind, K::Repaint);
  EXPECT_EQ(p.page->ShowRealLifeLeaders, 1);
  EXPECT_EQ(Click("RealLifeLeadersLabel", 0).kind, K::Repaint);
  EXPECT_EQ(p.page->ShowRealLifeLeaders, 0);

  GameState& g = *p.game;
  // Nonzero leftovers in both sides' lineups, the session flags and the current team, so that each
  // zero or "N" afterwards is the work of opening the roster hub.
  g.BattingOrder[1][3] = 7;
  g.BattingOrderPosition[2][1] = 4;
  g.PlayerAtPosition[1][9] = 12;
  g.InternetLocalSide = 2;
  p.session.GameUnderway = "Y";
  p.session.InternetClientFlag = "Y";
  p.working->CurrentTeam = 3;
  p.calendar->RosterScreenTeam = 3;
  EXPECT_TRUE(BeginPageAction(p, Click("CurrentLabel", 0)));
  EXPECT_EQ(g.BattingOrder[1][3], 0);
  EXPECT_EQ(g.BattingOrderPosition[2][1], 0);
  EXPECT_EQ(g.PlayerAtPosition[1][9], 0);
  EXPECT_EQ(g.InternetLocalSide, 0);
  EXPECT_EQ(p.session.GameUnderway, "N");
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.InternetClientFlag, "N");
  EXPECT_EQ(p.working->CurrentTeam, 0);
  EXPECT_EQ(p.calendar->RosterScreenTeam, 0);
  EXPECT_EQ(t.prompts().Beeps(), 0);
}

TEST_F(PageActionsTest, TheLeagueButtonCyclesAndIsKeptAcrossARestart) {
  Program& p = t.p();
  std::vector<int> seen;
  // Four presses from 0 give 1, 2, 0 and 1. The fourth shows the cycle going round and leaves a
  // value other than 0 to look for in the settings file.
  for (int i = 0; i < 4; ++i) {
    LeagueButtonClicked(p);
    seen.push_back(p.settings->record.Get(setting::LeagueButtonState));
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  // Memory is set back to 0 first, so the 1 seen after loading can only have come from the file.
  p.settings->record.Set(setting::LeagueButtonState, std::uint8_t{0});
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LeagueButtonState), 1);
}

TEST_F(PageActionsTest, TheLeadersCaptionSwitchesAndTheLeagueListIsRefilled) {
  Program& p = t.p();
  // The trailing blanks must go before the number is put in front, giving "1-Northern".
  p.rules->LeagueRules.LeagueNames[0] = "Northern  ";
  p.rules->LeagueRules.LeagueNames[1] = "Southern";
  DisplayItem& label = page.Item(kRegularPlayoffLeaderLabel, 0, ItemKind::Text);
  label.caption = kRegularSeasonLeadersCaption;
  std::vector<std::string> captions;
  for (int i = 0; i < 3; ++i) {
    // The busy flag and a stale entry are put back on each turn, so every click has to lower the
    // flag and refill the list itself, whichever way the caption switches.
    p.session.BusyFlag = 1;
    p.page->Lists.LeagueEntries = {"stale"};
    EXPECT_EQ(RegularPlayoffLeaderClicked(p, page).kind, K::Repaint);
    EXPECT_EQ(p.session.BusyFlag, 0);
    captions.push_back(label.caption);
    // The league list is filled again from the league's names (the first time those
    // set here, afterwards those of the league's files).
    EXPECT_EQ(p.page->Lists.LeagueEntries.size(), 3u);
    if (i == 0) { EXPECT_EQ(p.page->Lists.LeagueEntries, (std::vector<std::string>{"Both Leagues", "1-Northern", "2-Southern"})); }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{kPlayoffLeadersCaption, kRegularSeasonLeadersCaption, kPlayoffLeadersCaption}));
  // During a game the caption stays as it is.
  p.session.GameInProgress = "Y";
  EXPECT_EQ(RegularPlayoffLeaderClicked(p, page).kind, K::Beep);
  EXPECT_EQ(label.caption, kPlayoffLeadersCaption);
  EXPECT_EQ(t.prompts().Beeps(), 1);
}

TEST_F(PageActionsTest, ATeamPanelOfTheHiddenLeagueShowsBothLeagues) {
  Program& p = t.p();
  // The team panels follow the thirteen fixed entries numbered 0 to 12, so choice 13 is the first
  // team here, 3, and choice 14 the second, 45.
  p.page->Lists.PanelTeamChoices = {3, 45};
  p.settings->record.Set(setting::LeaderLeagueChoice, std::uint8_t{2});
  EXPECT_EQ(PanelListChosen(p, page, 14).kind, K::Repaint);  // team 45, league 2: kept
  EXPECT_EQ(p.settings->record.Get(setting::LeaderLeagueChoice), 2);
  // Team 3 is outside the chosen league 2, so the filter falls back to 0, both leagues; otherwise
  // the panel would show a team the filter leaves out.
  EXPECT_EQ(PanelListChosen(p, page, 13).kind, K::Repaint);  // team 3, league 1
  EXPECT_EQ(p.settings->record.Get(setting::LeaderLeagueChoice), 0);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderPanelChoice), 13);
  EXPECT_EQ(p.working->CurrentTeam, 3);
  // Stored in the settings file at once.
  p.settings->record.Set(setting::LeaderPanelChoice, std::uint8_t{0});
  LoadSetupFile(p);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderPanelChoice), 13);
  // While the page sets its lists itself nothing happens.
  p.page->Guards.ListClickSuppress = 1;
  EXPECT_EQ(PanelListChosen(p, page, 1).kind, K::None);
  EXPECT_EQ(p.settings->record.Get(setting::LeaderPanelChoice), 13);
}

TEST_F(PageActionsTest, TheNoHitterListComesBeforeTheLink) {
  Program& p = t.p();
  // Label 11 becomes a no-hitters caption and label 12, right after it, holds the player link.
  // Clicking 12 must ask for the list first, whereas label 2, with an ordinary caption before it,
  // must not. The blanks around the caption do not matter.
  for (int i = 1; i <= 12; ++i) page.Item(kPanelLabel, i).caption = "x";
  page.Item(kPanelLabel, 11).caption = " No Hitters ";
  page.PanelTargets[12] = {PanelTargetKind::Player, 2, {}};
  p.page->NoHittersList = "Smith-BOS\rJones-NYY\r";
  const PageAction a = Click("Llab", 12);
  EXPECT_TRUE(a.noHittersFirst);
  EXPECT_FALSE(Click("Llab", 2).noHittersFirst);
  // Part of the text is enough for a match; the full message, with a carriage return after each
  // name, is compared below.
  t.prompts().ExpectMessage("Smith-BOS");
  PlayerCardRequest card;
  EXPECT_TRUE(BeginPageAction(p, a, &card));
  EXPECT_EQ(t.prompts().Shown().front(), "No Hitters!: Smith-BOS\rJones-NYY\r");
  EXPECT_EQ(card.cardPlayerRecordNumber, 2);
  EXPECT_TRUE(card.singleCard);
  // The flag stays up while the card is open and is lowered by EndPageAction, so the two calls
  // have to be paired.
  EXPECT_EQ(p.reports->CardFromLeagueList, 1);
  EXPECT_FALSE(std::filesystem::exists(p.folders.ProgramFolder / "TempPlayer"));
  EndPageAction(p, a);
  EXPECT_EQ(p.reports->CardFromLeagueList, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
}

TEST_F(PageActionsTest, BoxScoresMissingAndOfTheOlderLayout) {
  Program& p = t.p();
  auto* shown = test::RecordReports(p);
  // The same action is begun twice, first without its box file and then with it, which shows that
  // the file is looked for when the action begins and not when the click is resolved.
  const PageAction missing = Click("Llab", 4);
  EXPECT_FALSE(BeginPageAction(p, missing));
  EXPECT_EQ(t.prompts().Beeps(), 1);
  EXPECT_TRUE(shown->presented.empty());
  EXPECT_FALSE(std::filesystem::exists(p.LeagueFile("VPC.txt")));
  // An older set: one 20000-byte header with its line count at byte 158.
  Bytes older(20000, ' ');
  older[0] = 3;
  older[1] = 45;
  // Two lines follow the count, each in a field of 85 bytes: the first starts at 159 and the
  // second at 159 + 85 = 244. The blanks the buffer was filled with pad them out.
  older[158] = 2;
  const std::string first = "Boston 5  New York 3", second = "WP: Smith";
  std::copy(first.begin(), first.end(), older.begin() + 159);
  std::copy(second.begin(), second.end(), older.begin() + 159 + 85);
  WriteWholeFile(p.LeagueFile("BOX12.BOX"), older);
  EXPECT_TRUE(BeginPageAction(p, missing));
  ASSERT_EQ(shown->presented.size(), 1u);
  EXPECT_EQ(shown->presented[0].kind, "BOX");
  EXPECT_NE(shown->presented[0].text.find(first), std::string::npos);
  EXPECT_NE(shown->presented[0].text.find(second), std::string::npos);
  EXPECT_EQ(p.page->Guards.SkipNextPageRefresh, 1);  // from a panel label
  // From the grid the game kind is emptied for the report and the game is over after it.
  p.page->Guards.SkipNextPageRefresh = 0;
  // BOX7 is the file behind grid row 2. Opened from there it must leave the skip flag at 0, unlike
  // the same kind of report opened from a panel label.
  WriteWholeFile(p.LeagueFile("BOX7.BOX"), older);
  EXPECT_TRUE(BeginPageAction(p, Click("OpeningGrid", 0, 2)));
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.page->Guards.SkipNextPageRefresh, 0);
}

TEST_F(PageActionsTest, ARefusedStartRaisesNoFlag) {
  Program& p = t.p();
  t.prompts().ExpectMessage("Does Not Have Enough Players!");
  // Game 1 is unplayed and within the schedule, so the start gets as far as the roster check,
  // which fails because the fixture gives its teams no players.
  const PageGameStart start = StartPageGame(p, 1);
  EXPECT_FALSE(start.started);
  // The message the roster check showed (the visitor's city as its loaded record has it).
  ASSERT_EQ(t.prompts().Shown().size(), 1u);
  EXPECT_EQ(t.prompts().Shown()[0], "Invalid Roster!: " + start.message);
  EXPECT_NE(start.message.find("Does Not Have Enough Players!"), std::string::npos);
  // A start that fails halfway must leave no trace: a flag left up would make the page's handlers
  // refuse later clicks as if a game were being played.
  EXPECT_EQ(p.session.GameInProgress, "N");
  EXPECT_EQ(p.session.BusyFlag, 0);
  EXPECT_EQ(p.session.GameScreenShown, 0);
  EXPECT_EQ(p.session.GameKind, "L");
  EXPECT_EQ(p.game->ScheduledGameFlag, "N");
  EXPECT_EQ(p.game->CurrentScheduleGame, 0);
  EXPECT_TRUE(t.prompts().Failures().empty());
  // A played game, or an entry the schedule does not hold, is not started at all.
  EXPECT_FALSE(StartPageGame(p, 2).started);
  EXPECT_FALSE(StartPageGame(p, 9).started);
  EXPECT_EQ(p.session.GameInProgress, "N");
}

TEST_F(PageActionsTest, TheSeasonsListStripsTheSeasonsFolder) {
  Program& p = t.p();
  const std::filesystem::path seasons = SeasonsFolder(p);
  p.folders.ActiveLeagueFolder = seasons / "1927 Season";
  EXPECT_EQ(SeasonListText(p), "1927 Season");
  p.folders.ActiveLeagueFolder = seasons / "Old" / "1961";
  // The expected text is built as a path so that its separator matches the platform's; a league
  // two folders down keeps both names.
  EXPECT_EQ(SeasonListText(p), (std::filesystem::path("Old") / "1961").string());
  p.folders.ActiveLeagueFolder = t.root() / "elsewhere" / "League";
  // A league outside the seasons folder has no entry in the list, and neither has the seasons
  // folder itself.
  EXPECT_EQ(SeasonListText(p), "");
  p.folders.ActiveLeagueFolder = seasons;
  EXPECT_EQ(SeasonListText(p), "");
}

}  // namespace
}  // namespace bb
