/*
 * Presses items of a game screen and moves the pointer over it without a window, then checks what
 * the screen code asks for. A Scene holds a fixture game, a laid-out screen model and the card
 * state. Presses go in by item name or by a point on the screen, and come back as a ScreenClick
 * that names the action with its side, player, base or menu. Refusals show up as beeps or messages
 * at the scripted prompter, so the tests look there as well as at the click. The hover tests
 * instead read the panels in the model, with a ScoreboardHover remembering between moves what is
 * already shown.
 */
#include "game/screen/field_clicks.h"
#include "game/cards/game_leaders.h"

#include <functional>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "engine/game_fixture.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_panels.h"
#include "program/settings_state.h"
#include "records/game/play_log_entry.h"
#include "records/player/player_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The fixture's game in the third inning on a laid-out screen: the visitors bat
// (place 4 due up) against the home side's roster 1; both sides managed by a person,
// the defence calling.
struct Scene {
  // The state of the game is set before the screen is loaded and arranged, so the layout is made
  // from it. The tip is marked as told so that no message beyond those a case expects reaches the
  // prompter.
  Scene() {
    fx.Bat(1, 4, 3);
    g.CurrentBattingPlace[1] = 4;
    g.SideManagerKind[1] = g.SideManagerKind[2] = "H";
    g.driver.FieldingManagerKind = "H";
    p.session.GameUnderway = "Y";
    // The outcome box's one-time tip was told before.
    p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    // Gives each of the nine places of both sides one player used so far.
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= 9; ++place) g.BattingSlotPlayerCount[side][U(place)] = 1;
    LoadGameScreen(p, m, m.Measure());
    ArrangeGameScreen(p, m, m.Measure());
    Call("1 Pitch");
  }
  // The caption of this button tells the click code who is calling: "1 Pitch" means the defence
  // and "1 Hit" the offence.
  void Call(const char* caption) { m.SetCaption(m.Item("Command2", 1, ItemKind::Control), caption); }
  // Both properties matter: the marker has to be visible and red. Colours keep red in the low
  // byte, so 0x0000FF is red and not blue.
  void Lock() {
    DisplayItem& marker = m.Item("ControlShape", 0, ItemKind::Shape);
    marker.visible = true;
    marker.backColor = 0x0000FF;
  }
  // The opening is the whole combination: first inning, nobody out, first place due up and all
  // bases empty. It also takes off the runner that RunCases puts on second.
  void Opening() {
    g.Inning = 1;
    g.Outs = 0;
    g.CurrentBattingPlace[1] = 1;
    for (int base = 1; base <= 3; ++base) fx.PutRunner(base, 0);
  }
  // Presses an item by name, without asking whether it is on top or shown; the test of screen
  // points covers that. Button 1 is the left and 2 the right.
  ScreenClick Press(const char* name, int index, int button = 1) {
    return ScreenItemPressed(p, m, card, ItemId{name, index}, button);
  }
  // The game fixture has to stay the first member, since p and g are references into it and
  // members are initialised in the order of declaration.
  test::GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
  GameScreenModel m;
  PlayerCardState card;
};

// What a case expects: the window asked for, and what was told instead.
struct Expect {
  ScreenAction action;
  // Compared for every action but None, so the zeros in the refusal cases just fill the places
  // before the message and the beep.
  int side = 0;
  int detail = 0;  // position, base or player, by the action
  const char* message = nullptr;
  bool beep = false;
};

// Expects the scene to have had a single press, because it compares the prompter's total of beeps
// with 0 or 1.
void Check(Scene& s, const ScreenClick& c, const Expect& e) {
  EXPECT_EQ(c.action, e.action);
  if (e.action != ScreenAction::None) {
    EXPECT_EQ(c.side, e.side);
  }
  // The detail is compared for these three actions. For others, such as QuickBullpen or
  // QuickPinchHitter, a number given there would go unnoticed.
  if (e.action == ScreenAction::QuickFielder) {
    EXPECT_EQ(c.position, e.detail);
  } else if (e.action == ScreenAction::QuickPinchRunner) {
    EXPECT_EQ(c.replacedPlace, e.detail);
  } else if (e.action == ScreenAction::PlayerCard) {
    EXPECT_EQ(c.player, e.detail);
  }
  EXPECT_EQ(s.fx.tp.prompts().Beeps(), e.beep ? 1 : 0);
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
}

// One press of a table: the scene's change, the item pressed with the left button,
// and what it should come to.
struct Case {
  const char* name;
  // Runs after the runner is placed and may be null for a scene left as it is.
  std::function<void(Scene&)> set;
  const char* item;
  int index;
  Expect expect;
};

// Runs each case on a fresh scene with a runner on second; `after` looks further
// at the press.
void RunCases(const std::vector<Case>& cases, const std::function<void(const ScreenClick&)>& after = nullptr) {
  // A new scene for each case keeps locks, settings and beeps from reaching the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.fx.PutRunner(2, 7);
    if (c.set) c.set(s);
    // The message has to be scripted before the press, since the press itself brings it up.
    if (c.expect.message != nullptr) s.fx.tp.prompts().ExpectMessage(c.expect.message);
    const ScreenClick click = s.Press(c.item, c.index);
    Check(s, click, c.expect);
    if (after) after(click);
  }
}

TEST(ScreenClicks, FieldersOpenTheBullpenOrTheQuickFielderUnlessRefused) {
  // Position 1 leads to a bullpen and positions 2 to 9 to the quick fielder window. A refusal
  // beeps, except for the computer's lineup, which gets a message. The label's frame gives the
  // refusals too but opens nothing.
  RunCases({
      {"the pitcher while the defence calls", nullptr, "FielderImage", 1, {ScreenAction::QuickBullpen, 2}},
      {"the pitcher while the offence calls: the batting side's bullpen", [](Scene& s) { s.Call("1 Hit"); },
       "FielderImage", 1, {ScreenAction::QuickBullpen, 1}},
      {"offence calling against a computer defence", [](Scene& s) {
         // With the offence calling, the pitcher would open the bullpen of side 1, as in the case
         // before; a computer in charge of the defence turns that into a beep.
         s.Call("1 Hit");
         s.g.driver.FieldingManagerKind = "C";
       }, "Dlab", 1, {ScreenAction::None, 0, 0, nullptr, true}},
      {"the same with human subs only: the fielding side's bullpen", [](Scene& s) {
         // Human subs only lifts the refusal and also changes the side: the bullpen is now that of
         // side 2, in the field, although the offence is calling.
         s.Call("1 Hit");
         s.g.driver.FieldingManagerKind = "C";
         s.p.settings->record.Set(setting::HumanSubsOnly, std::uint8_t{1});
       }, "Dlab", 1, {ScreenAction::QuickBullpen, 2}},
      {"the shortstop", nullptr, "FielderImage", 6, {ScreenAction::QuickFielder, 2, 6}},
      {"the left fielder's second label", nullptr, "Dlab2", 7, {ScreenAction::QuickFielder, 2, 7}},
      {"the opening of the game", [](Scene& s) { s.Opening(); }, "FielderImage", 6,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the opening, second label over an empty position", [](Scene& s) {
         // At the opening an occupied position is refused, as the case before shows. A position
         // without a player can still be filled through its second label.
         s.Opening();
         s.g.PlayerAtPosition[2][5] = 0;
       }, "Dlab2", 5, {ScreenAction::QuickFielder, 2, 5}},
      {"the game not yet underway", [](Scene& s) { s.p.session.GameUnderway = "N"; }, "Dlab", 4,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the computer's lineup", [](Scene& s) { s.g.SideManagerKind[2] = "C"; }, "Dlab", 4,
       {ScreenAction::None, 0, 0, "You may not change the computer lineup!"}},
      {"the computer's lineup with human subs only", [](Scene& s) {
         // With human subs only a person makes the changes for the computer's side too, so the
         // message stays away.
         s.g.SideManagerKind[2] = "C";
         s.p.settings->record.Set(setting::HumanSubsOnly, std::uint8_t{1});
       }, "Dlab", 4, {ScreenAction::QuickFielder, 2, 4}},
      {"the other computer's side in an internet game", [](Scene& s) { s.g.InternetLocalSide = 1; }, "Dlab", 4,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the opponent's turn (red marker)", [](Scene& s) { s.Lock(); }, "FielderImage", 3,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"a networked game while the other side calls", [](Scene& s) {
         // The side in the field belongs to this computer, yet the press is refused because the
         // other side has the call; the next case changes nothing but the calling side.
         s.g.NetLocalSide = 2;
         s.g.CallingTeamSide = 1;
       }, "FielderImage", 3, {ScreenAction::None, 0, 0, nullptr, true}},
      {"a networked game while this side calls", [](Scene& s) {
         s.g.NetLocalSide = 2;
         s.g.CallingTeamSide = 2;
       }, "FielderImage", 3, {ScreenAction::QuickFielder, 2, 3}},
      {"the label's frame only refuses", [](Scene& s) { s.g.SideManagerKind[2] = "C"; }, "DlabPicture", 4,
       {ScreenAction::None, 0, 0, "You may not change the computer lineup!"}},
  });
}

TEST(ScreenClicks, RightButtonOpensTheCardOrThePhotoMenu) {
  // One scene serves the whole test, so the settings, the empty position and the lock pile up from
  // step to step.
  Scene s;
  ScreenClick c = s.Press("FielderImage", 6, 2);
  EXPECT_EQ(c.action, ScreenAction::PlayerCard);
  EXPECT_EQ(c.side, 2);
  EXPECT_EQ(c.player, 6);
  EXPECT_EQ(c.cardMode, 'B');
  // The card's mode follows the position: 'P' for the pitcher at position 1, 'B' for the shortstop
  // above. The fixture's player numbers equal their positions here, so position 6 gives player 6.
  c = s.Press("Dlab", 1, 2);
  EXPECT_EQ(c.player, 1);
  EXPECT_EQ(c.cardMode, 'P');
  // With player labels showing photos the fielder's picture offers the photo menu;
  // his labels still open the card.
  s.p.settings->record.Set(setting::PlayerLabelsWithPhoto, std::uint8_t{1});
  c = s.Press("FielderImage", 6, 2);
  EXPECT_EQ(c.action, ScreenAction::PopupMenu);
  EXPECT_EQ(c.menu, "PlayerPhotosSubMenu");
  EXPECT_EQ(s.Press("Dlab2", 6, 2).action, ScreenAction::PlayerCard);
  // An empty position has no card.
  s.g.PlayerAtPosition[2][8] = 0;
  EXPECT_EQ(s.Press("Dlab", 8, 2).action, ScreenAction::None);
  // The right button is refused nothing: the opponent's turn still shows the card.
  s.Lock();
  EXPECT_EQ(s.Press("Dlab", 6, 2).action, ScreenAction::PlayerCard);
  struct MenuCase {
    const char* item;
    const char* menu;
  } menus[] = {
      {"BatterImage", "PlayerPhotosSubMenu"}, {"BaseRunnerImage", "PlayerPhotosSubMenu"},
      {"ExtraPitcherImage", "PlayerPhotosSubMenu"}, {"ScoreGrid", "ScoreboardSubMenu"},
      {"PBPLabel", "OptionsMenu"}, {"PbpPicture", "OptionsMenu"}, {"ParkImage", "QuickMenu"},
  };
  for (const MenuCase& mc : menus) {
    SCOPED_TRACE(mc.item);
    c = s.Press(mc.item, 1, 2);
    EXPECT_EQ(c.action, ScreenAction::PopupMenu);
    EXPECT_EQ(c.menu, mc.menu);
  }
  EXPECT_EQ(s.Press("RunnerLabel2", 1, 2).action, ScreenAction::None);
  // Covers all the presses above, including those on the empty position and under the lock: the
  // right button never beeped.
  EXPECT_EQ(s.fx.tp.prompts().Beeps(), 0);
}

TEST(ScreenClicks, RunnersAndBattersOpenThePinchWindowsUnlessRefused) {
  // Puts the designated hitter, position 10 in the batting order, in the place due up, while the
  // other side is still on its first pitcher.
  const auto dhNotBatted = [](Scene& s) {
    s.g.BattingOrderPosition[1][4] = 10;
    s.g.PitchersUsedCount[2] = 1;
  };
  // The index decides what the second batter label does: 0 opens the card of the next place, 4 + 1
  // = 5, while 1 and 3 send a pinch hitter. For a runner the detail is the batting place he holds,
  // 7 from RunCases, or 0 once he is hurt.
  RunCases({
      {"the runner on second", nullptr, "RunnerLabel2", 2, {ScreenAction::QuickPinchRunner, 1, 7}},
      {"his twin label", nullptr, "RunnerLabel", 2, {ScreenAction::QuickPinchRunner, 1, 7}},
      {"a hurt runner has no place to keep", [](Scene& s) { s.g.OutOfGameFlag[1][7] = 1; }, "RunnerLabel2", 2,
       {ScreenAction::QuickPinchRunner, 1, 0}},
      {"an empty base", nullptr, "RunnerLabel2", 3, {ScreenAction::None}},
      {"runner labels test only the lock", [](Scene& s) { s.p.session.GameUnderway = "N"; }, "RunnerLabel2", 2,
       {ScreenAction::QuickPinchRunner, 1, 7}},
      {"the runner while locked", [](Scene& s) { s.Lock(); }, "RunnerLabel2", 2,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the runner of the computer's side", [](Scene& s) { s.g.SideManagerKind[1] = "C"; }, "RunnerLabel", 2,
       {ScreenAction::None, 0, 0, "You may not change the computer lineup!"}},
      {"the batter label", nullptr, "BatterLabel", 1, {ScreenAction::QuickPinchHitter, 1}},
      {"the on-deck label also sends a hitter for the batter", nullptr, "BatterLabel2", 3,
       {ScreenAction::QuickPinchHitter, 1}},
      {"the batter's picture", nullptr, "BatterImage", 1, {ScreenAction::QuickPinchHitter, 1}},
      {"the batter while the game is not underway", [](Scene& s) { s.p.session.GameUnderway = "N"; },
       "BatterLabel", 1, {ScreenAction::None, 0, 0, nullptr, true}},
      {"the batter while locked", [](Scene& s) { s.Lock(); }, "BatterImage", 1,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the batter of the other internet side", [](Scene& s) { s.g.InternetLocalSide = 2; }, "BatterLabel", 1,
       {ScreenAction::None, 0, 0, nullptr, true}},
      {"the first batter of the game", [](Scene& s) { s.Opening(); }, "BatterLabel", 1,
       {ScreenAction::None, 0, 0, "You may not pinch hit for the first batter!"}},
      {"a designated hitter who has not batted, from the label", dhNotBatted, "BatterLabel2", 1,
       {ScreenAction::None, 0, 0, "The DH must bat at least once"}},
      {"the same from the batter's picture", dhNotBatted, "BatterImage", 1, {ScreenAction::QuickPinchHitter, 1}},
      {"the on-deck batter's card", nullptr, "BatterLabel2", 0, {ScreenAction::PlayerCard, 1, 5}},
      {"the batting side's frame: the batter's card", nullptr, "PlayerFrame", 1, {ScreenAction::PlayerCard, 1, 4}},
      {"the fielding side's frame: the pitcher's card", nullptr, "PlayerFrame", 2, {ScreenAction::PlayerCard, 2, 1}},
  }, [](const ScreenClick& click) {
    // Expect has no room for the base, so it is checked here for every pinch runner case; RunCases
    // puts the runner on second.
    if (click.action == ScreenAction::QuickPinchRunner) {
      EXPECT_EQ(click.base, 2);
    }
  });
  // The on-deck card wraps from the ninth place to the first.
  Scene s;
  s.g.CurrentBattingPlace[1] = 9;
  EXPECT_EQ(s.Press("BatterLabel2", 0).player, 1);
}

TEST(ScreenClicks, TeamHeadersFootersAndThePanels) {
  Scene s;
  // The footers choose what the box lists, and the box is drawn again.
  const struct {
    const char* footer;
    const char* kind;
  } footers[] = {{"BenchFooter", "BENCH"}, {"BullpenFooter", "BULLPEN"}, {"LineupFooter", "LINEUP"}};
  for (const auto& f : footers) {
    // The index is the side, so the kind of list is looked up in the entry for side 2.
    EXPECT_EQ(s.Press(f.footer, 2).action, ScreenAction::Redraw);
    EXPECT_EQ(s.m.refresh.BoxKind[2], f.kind);
    const DisplayItem* footer = s.m.Find(f.footer, 2);
    ASSERT_NE(footer, nullptr);
    EXPECT_NE(footer->backColor, 0xFFFFFF);  // the chosen footer takes the team's colours
  }
  // The team headers: the roster screen of side 1 (indexes 1, 3) or 2 (2, 4).
  for (int index = 1; index <= 4; ++index) {
    const ScreenClick c = s.Press("TeamHeader", index);
    EXPECT_EQ(c.action, ScreenAction::Roster);
    EXPECT_EQ(c.side, index > 2 ? index - 2 : index);
  }
  s.fx.PutRunner(1, 6);
  // The hurt runner belongs to side 1 and blocks that side's roster alone.
  s.g.OutOfGameFlag[1][6] = 1;
  s.fx.tp.prompts().ExpectMessage("The Injured Runner Must Be Replaced!");
  EXPECT_EQ(s.Press("TeamHeader", 1).action, ScreenAction::None);
  EXPECT_EQ(s.Press("TeamHeader", 2).action, ScreenAction::Roster);  // the other side's roster is free
  // The injury is cleared before the gap in the field is made, so that the next refusal has one
  // cause. The gap is on side 2, yet header 3, which belongs to side 1, is refused too.
  s.g.OutOfGameFlag[1][6] = 0;
  s.g.PlayerAtPosition[2][4] = 0;
  s.fx.tp.prompts().ExpectMessage("The team in the field is missing fielders!");
  EXPECT_EQ(s.Press("TeamHeader", 3).action, ScreenAction::None);
  EXPECT_TRUE(s.fx.tp.prompts().Failures().empty());
  s.Lock();
  EXPECT_EQ(s.Press("TeamHeader", 2).action, ScreenAction::None);
  EXPECT_EQ(s.Press("ParkImage", 0).action, ScreenAction::None);
  EXPECT_EQ(s.Press("CardPlayerLabel", 0).action, ScreenAction::None);
  // Three presses under the lock make three beeps, so the two refusals told by message made none.
  EXPECT_EQ(s.fx.tp.prompts().Beeps(), 3);

  // A fresh scene, because the first is now locked and short of a fielder.
  Scene t;
  const ScreenClick all = t.Press("ParkImage", 0);
  EXPECT_EQ(all.action, ScreenAction::AllPlayerCards);
  EXPECT_EQ(all.side, 1);
  // A park without a picture has its field drawn in the picture's place: the drawn
  // field is the field picture; a fielder's photo on it is not.
  EXPECT_EQ(t.Press("FieldGrass", 0).action, ScreenAction::AllPlayerCards);
  EXPECT_EQ(t.Press("FieldFoulLine", 1).action, ScreenAction::AllPlayerCards);
  EXPECT_NE(t.Press("FielderImage", 3).action, ScreenAction::AllPlayerCards);
  // The label under the card opens the card of whoever the card state names: slot 2 comes back as
  // the side and index 3 as the player.
  t.card.slot = 2;
  t.card.index = 3;
  t.card.role = "FIELDER";
  const ScreenClick named = t.Press("CardPlayerLabel", 0);
  EXPECT_EQ(named.action, ScreenAction::PlayerCard);
  EXPECT_EQ(named.side, 2);
  EXPECT_EQ(named.player, 3);
  EXPECT_EQ(t.Press("WallMarkerLabel", 2).menu, "MiscSubMenu");
  // The opening of the game refuses the roster from the header.
  t.Opening();
  EXPECT_EQ(t.Press("TeamHeader", 1).action, ScreenAction::None);
  // The one beep is the refused header's; none of the earlier presses in this scene made a sound.
  EXPECT_EQ(t.fx.tp.prompts().Beeps(), 1);
}

TEST(ScreenClicks, TheChanceBoxSwitchesItsViewAndStoresIt) {
  Scene s;
  // Loading replaces the settings in memory, so the tip has to be marked as told again afterwards.
  LoadSetupFile(s.p);
  s.p.settings->record.Set(setting::OutcomeBoxTipEdition, static_cast<std::int16_t>(s.p.session.EditionYear));
  SettingsRecord& r = s.p.settings->record;
  for (int expected : {1, 0}) {
    EXPECT_EQ(s.Press("ChanceGrid", 0).action, ScreenAction::Redraw);
    EXPECT_EQ(r.Get(setting::MatchupAnalysisDisplay), expected);
    // The 7 spoils the value in memory. If the setup file is read again and gives the expected 1
    // or 0, the press must have written it there.
    r.Set(setting::MatchupAnalysisDisplay, std::uint8_t{7});
    LoadSetupFile(s.p);
    EXPECT_EQ(s.p.settings->record.Get(setting::MatchupAnalysisDisplay), expected);
  }
}

TEST(ScreenClicks, APointOfTheScreenIsTheItemShownOnTopThere) {
  Scene s;
  s.fx.PutRunner(1, 6);
  // Draws the runner just put on first; without it his label wouldn't be on the screen to be hit.
  RefreshGameScreen(s.p, s.m);
  // A point inside each item shown on top finds it, and the press is that item's.
  struct Case {
    const char* item;
    int index;
    ScreenAction action;
  } cases[] = {
      {"Dlab2", 6, ScreenAction::QuickFielder},
      {"Dlab2", 1, ScreenAction::QuickBullpen},
      {"RunnerLabel2", 1, ScreenAction::QuickPinchRunner},
      {"BenchFooter", 1, ScreenAction::Redraw},
      {"PlayerFrame", 2, ScreenAction::PlayerCard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const DisplayItem* item = s.m.Find(c.item, c.index);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(s.m.Shown(*item));
    const TwipRect r = s.m.AbsoluteRect(*item);
    const int x = r.left + r.width / 2, y = r.top + r.height / 2;
    const DisplayItem* top = s.m.HitTest(x, y);
    ASSERT_NE(top, nullptr);
    // Checked before the press, so that a covered item fails here and not as a wrong action
    // further on.
    ASSERT_EQ(top->id, item->id);
    EXPECT_EQ(ScreenPointPressed(s.p, s.m, s.card, x, y, 1).action, c.action);
  }
  // A line of a team box: the box's row under the point, numbered 11..20 for side 2.
  const DisplayItem& box = s.m.Item("TeamBox", 2, ItemKind::TextTable);
  const TwipRect b = s.m.AbsoluteRect(box);
  const int lineTop = b.top + box.rowHeights[0] + box.rowHeights[1] + box.rowHeights[2];
  const ScreenClick line = ScreenPointPressed(s.p, s.m, s.card, b.left + b.width / 4, lineTop + 10, 2);
  EXPECT_EQ(line.action, ScreenAction::TeamBoxLine);
  EXPECT_EQ(line.line, 13);
  EXPECT_EQ(line.button, 2);
  EXPECT_EQ(ScreenPointPressed(s.p, s.m, s.card, b.left + b.width * 3 / 4, b.top + 10, 1).action, ScreenAction::None);
  // Outside every item the right button is the window's own: the "Quick" menu.
  const ScreenClick outside = ScreenPointPressed(s.p, s.m, s.card, -500, -500, 2);
  EXPECT_EQ(outside.action, ScreenAction::PopupMenu);
  EXPECT_EQ(outside.menu, "QuickMenu");
  EXPECT_EQ(ScreenPointPressed(s.p, s.m, s.card, -500, -500, 1).action, ScreenAction::None);
}

// The point in the middle of the line score's cell of `inning` for `side` (0 the
// heading row), or of the team-name column when `inning` is 0.
struct LineScorePoint {
  int x = 0, y = 0;
};
// An inning without a column leaves the point in the team-name column. Needs a screen that already
// holds the score grid with its rows and columns laid out.
LineScorePoint CellPoint(const GameScreenModel& m, int inning, int side) {
  const DisplayItem* grid = m.Find("ScoreGrid");
  const TwipRect r = m.AbsoluteRect(*grid);
  int left = 0, width = grid->columnWidths[0];
  if (inning > 0) {
    // The edge grows by the width of the column just passed, before the index moves on. With
    // widths 900, 200 and 200 and the inning in the third column, the cell starts at 1100 and its
    // middle is at 1200.
    for (std::size_t c = 0, edge = 0; c < grid->columnWidths.size(); edge += U(grid->columnWidths[c]), ++c) {
      if (m.layout.ScoreboardColumnInning[c] == inning) {
        left = static_cast<int>(edge);
        width = grid->columnWidths[c];
        break;
      }
    }
  }
  int top = 0;
  for (int row = 0; row < side; ++row) top += grid->rowHeights[U(row)];
  return {r.left + left + width / 2, r.top + top + grid->rowHeights[U(side)] / 2};
}

TEST(ScreenHover, TheLargeScoreboardShowsThePlaysOfTheHalfInningUnderThePointer) {
  Scene s;
  s.p.settings->record.Set(setting::ScoreboardSize, std::uint8_t{2});
  // The visitors' first inning has 22 plays, the home side's two, the visitors'
  // second none.
  s.g.PlayLogTable.assign(1, PlayLogEntry{});
  auto play = [&s](int inning, int side, const std::string& text) {
    PlayLogEntry e;
    e.LogInning = static_cast<std::uint8_t>(inning);
    e.LogBattingSide = static_cast<std::uint8_t>(side);
    // The blanks at the end imitate padded log text; the captions compared below have none.
    e.LogText = text + "   ";
    s.g.PlayLogTable.push_back(e);
  };
  for (int n = 1; n <= 22; ++n) play(1, 1, "Visitors play " + std::to_string(n));
  play(1, 2, "Home play 1");
  play(1, 2, "Home play 2");
  play(3, 1, "Now");
  // Plays count from 1, as entry 0 is a blank: 22 + 2 + 1 plays make 26 entries and a count of 25.
  s.g.PlayLogCount = static_cast<int>(s.g.PlayLogTable.size()) - 1;
  RefreshGameScreen(s.p, s.m);
  ScoreboardHover shown;
  const DisplayItem& panel = s.m.Item("BatterDayPicture", 0, ItemKind::Shape);
  // Moves to the middle of a cell and returns whether the screen changed. It first makes sure the
  // grid is on top there, so a false result can't come from another item covering the cell.
  auto move = [&](int inning, int side) {
    const LineScorePoint at = CellPoint(s.m, inning, side);
    const DisplayItem* top = s.m.HitTest(at.x, at.y);
    EXPECT_TRUE(top != nullptr && top->id.name == "ScoreGrid") << inning << " " << side;
    return ScreenPointMoved(s.p, s.m, shown, at.x, at.y);
  };
  auto lines = [&s] {
    int n = 0;
    for (int k = 1; k <= 20; ++k) n += s.m.Item("BatterDayLabel", k).visible ? 1 : 0;
    return n;
  };
  EXPECT_TRUE(move(1, 1));
  EXPECT_TRUE(panel.visible);
  EXPECT_EQ(lines(), 20);  // at most twenty of the half-inning's plays
  EXPECT_EQ(s.m.Item("BatterDayLabel", 20).caption, "Visitors play 20");
  // The last eleven characters are the blank, the ordinal and the word, as in " 1st Inning"; what
  // stands before them is left out of the comparison.
  auto header = [&s] {
    const std::string& h = s.m.Item("BatterDayHeader").caption;
    return h.size() > 11 ? h.substr(h.size() - 11) : h;
  };
  EXPECT_EQ(header(), " 1st Inning");
  EXPECT_FALSE(move(1, 1));  // the same half-inning again: nothing more
  EXPECT_TRUE(move(1, 2));
  EXPECT_EQ(lines(), 2);
  EXPECT_EQ(s.m.Item("BatterDayLabel", 1).caption, "Home play 1");
  // The home half of the inning being played, while the visitors bat: nothing.
  EXPECT_FALSE(move(3, 2));
  // The move changed nothing, so the home side's first inning shown before stays on the panel.
  EXPECT_TRUE(panel.visible);
  // A half-inning without plays, the heading row, a later inning, the team names:
  // the panel goes.
  struct Away {
    int inning, side;
  } away[] = {{2, 1}, {1, 0}, {5, 1}, {0, 1}};
  for (const Away& a : away) {
    SCOPED_TRACE(testing::Message() << a.inning << " " << a.side);
    move(1, 1);
    // Forgetting what was shown makes the next move draw the panel anew, so every round starts
    // with it open and its closing can be seen.
    shown = ScoreboardHover{};
    move(1, 2);
    ASSERT_TRUE(panel.visible);
    move(a.inning, a.side);
    EXPECT_FALSE(panel.visible);
  }
  // The visitors' third inning so far.
  EXPECT_TRUE(move(3, 1));
  EXPECT_EQ(s.m.Item("BatterDayLabel", 1).caption, "Now");
  EXPECT_EQ(header(), " 3rd Inning");
  // Only the large scoreboard shows the plays.
  s.p.settings->record.Set(setting::ScoreboardSize, std::uint8_t{1});
  // With the memory emptied, the false below comes from the size of the scoreboard and not from
  // the half-inning being shown already.
  shown = ScoreboardHover{};
  const LineScorePoint at = CellPoint(s.m, 1, 2);
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, at.x, at.y));
  EXPECT_EQ(s.m.Item("BatterDayLabel", 1).caption, "Now");
}

TEST(ScreenHover, TheBattersTitleShowsHisDayOnceHeHasBatted) {
  Scene s;
  RefreshGameScreen(s.p, s.m);
  const DisplayItem* title = s.m.Find("BatterLabel2011");
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(s.m.Shown(*title));
  const TwipRect r = s.m.AbsoluteRect(*title);
  const int x = r.left + r.width / 2, y = r.top + r.height / 2;
  ScoreboardHover shown;
  DisplayItem& panel = s.m.Item("BatterDayPicture", 0, ItemKind::Shape);
  // Hidden by hand, so that the checks below tell whether a move opened it.
  panel.visible = false;
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, x, y));  // no plate appearance yet
  EXPECT_FALSE(panel.visible);
  // A walk is a plate appearance without an at-bat, so it shows that the panel doesn't wait for an
  // at-bat.
  BlockLine(s.fx.Player(1, 4).SplitBattingLines, 2, kGameKind).BasesOnBalls = 1;
  EXPECT_TRUE(ScreenPointMoved(s.p, s.m, shown, x, y));
  EXPECT_TRUE(panel.visible);
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, x, y));  // already shown
}

TEST(ScreenHover, TheShortBoxStopsAfterTheSecondPitchingTable) {
  const std::vector<std::string> box = {
      "Boston  AB R H", "Dalton  4 1 2", "", "Boston pitching   IP H ER   ERA", "Mercer  9 5 1  1.00", "",
      "Chicago pitching   IP H ER   ERA", "Vance  8 9 3  3.38", "Kerr   1 0 0  0.00", "", "Doubles: Dalton", "",
  };
  const std::vector<std::string> cut = ShortBoxLines(box);
  ASSERT_EQ(cut.size(), 9u);
  EXPECT_EQ(cut.back(), "Kerr   1 0 0  0.00");
  // A box with one pitching table, or none, is shown whole.
  const std::vector<std::string> one(box.begin(), box.begin() + 6);
  EXPECT_EQ(ShortBoxLines(one), one);
  EXPECT_TRUE(ShortBoxLines({}).empty());
}

TEST(ScreenHover, TheCountPanelShowsTheShortBoxBelowItsTopEdge) {
  Scene s;
  // The canvas is set before arranging, because the panel's place and size are worked out from it.
  s.m.SetCanvas(19200, 12000);
  ArrangeGameScreen(s.p, s.m, s.m.Measure());
  s.p.settings->record.Set(setting::MouseOverBoxscore, std::uint8_t{1});
  s.p.settings->record.Set(setting::ScoreboardSize, std::uint8_t{2});
  RefreshGameScreen(s.p, s.m);
  const DisplayItem* panel = s.m.Find("ScoreboardInningOutBallStrikePicture");
  ASSERT_NE(panel, nullptr);
  const TwipRect r = s.m.AbsoluteRect(*panel);
  const int x = r.left + 20;  // left of its labels and lights
  ASSERT_GT(r.height, 120) << r.top << " " << r.left << " " << r.width;
  // Halfway between 100 below the top edge and the bottom: for a height of 500 that is 300 down.
  // The height checked above keeps the point under the strip at the top.
  const int below = r.top + (r.height + 100) / 2;
  auto topItem = [&s, x](int y) {
    const DisplayItem* top = s.m.HitTest(x, y);
    return top != nullptr ? top->id.name : std::string();
  };
  ASSERT_EQ(topItem(below), "ScoreboardInningOutBallStrikePicture");
  ScoreboardHover shown;
  HideBoxPicture(s.m);  // the box panel starts hidden
  const DisplayItem& box = s.m.Item("BoxPicture", 0, ItemKind::Shape);
  EXPECT_TRUE(ScreenPointMoved(s.p, s.m, shown, x, below));
  EXPECT_TRUE(box.visible);
  // The half added rounds to the nearest whole number: for a width of 19200 the box is 12480 wide,
  // and centring leaves 3360 on its left.
  EXPECT_EQ(box.rect.width, static_cast<int>(0.65 * s.m.W() + 0.5));
  EXPECT_EQ(box.rect.left, (s.m.W() - box.rect.width) / 2);
  EXPECT_LE(box.rect.height, static_cast<int>(0.91 * s.m.H() + 0.5));
  EXPECT_LE(s.m.Item("BoxPictureText").font.points, 9.0);
  // Shown already: nothing more.
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, x, below));
  HideBoxPicture(s.m);
  // The option off, or the opening of the game: nothing.
  s.p.settings->record.Set(setting::MouseOverBoxscore, std::uint8_t{0});
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, x, below));
  s.p.settings->record.Set(setting::MouseOverBoxscore, std::uint8_t{1});
  // The option is on again here, so the opening alone is what keeps the box away.
  s.Opening();
  EXPECT_FALSE(ScreenPointMoved(s.p, s.m, shown, x, below));
  EXPECT_FALSE(box.visible);
}

}  // namespace
}  // namespace bb
