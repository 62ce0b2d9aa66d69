// The player editors as a person reaches them: the roster window's "Modify Player
// Information" on a player with a photo, the web photo search through a recorded
// desktop port, "Edit Today's Epc" during a game, the card's "Original" and injury
// labels, and Organize > Edit Player Nicknames.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "engine/session/game_state.h"
#include "game/field_canvas_widget.h"
#include "platform/text/trimmed.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/league_rules_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/editors/photo_search_qt.h"
#include "roster/editors/player_editor_window.h"
#include "roster/editors/small_editors_window.h"
#include "roster/player_card_window.h"
#include "roster/player_card_window_qt.h"
#include "roster/roster_hub_window.h"
#include "roster/roster_window.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "roster/player_card/card_window_steps.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

void EditorShot(QWidget* w, const std::string& name) { test::Save(w, name.c_str()); }

// Queue the step before the call that opens a window. A modal window holds that call until it
// closes, so a step placed after it would come too late.
void AfterEditorShown(std::function<void()> step) { test::Later(std::move(step)); }

// Runs `work` on the modal window named `name` once it is shown; `seen` says it was.
void WhenEditorModal(const char* name, bool& seen, std::function<void(QWidget*)> work) {
  // The name and the work are kept in the step, but `seen` is held by reference and must still
  // exist when the step runs.
  AfterEditorShown([name, &seen, work = std::move(work)] {
    QWidget* top = QApplication::activeModalWidget();
    // With another window on top, or none, the work is skipped and `seen` stays false. The caller
    // has to check that flag, or a window that never opened would go unnoticed.
    if (top == nullptr || top->objectName() != name) return;
    seen = true;
    work(top);
  });
}

bool EditorFitsTheScreen(QWidget* w) { return w->width() <= 1280 && w->height() <= 800; }

// The format argument decides how the file is encoded, whatever its name ends in. The function
// returns void because ASSERT_TRUE leaves it with a plain return.
void WriteEditorPicture(const std::filesystem::path& file, QColor colour, const char* format) {
  QImage image(60, 80, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), format)) << file;
}

// Gives each test its own small league with teams 1 and 2, loaded labels and a folder of three
// pictures. Tests that work on a player directly call LoadClub first and then set RosterIndex,
// which is how the editor learns whom to show.
class PlayerEditorWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = t.p();
    // The league has to be written before its team directory can be loaded.
    test::WriteFixtureLeagueOf(p, {1, 2});
    LoadTeamDirectory(p);
    t.SaveSettingsForThisLeague();
    BuildStatLabels(p);  // the pitch, month and position names of the lists
    p.rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(p.session.EditionYear);
    p.rules->LeagueRules.AllowEpcEditing = 1;
    // Saved after both rules are set, so the stored rules agree with those in memory.
    SaveLeagueRules(p);
    photos = t.root() / "PlayerPhotos";
    std::filesystem::create_directories(photos);
    WriteEditorPicture(photos / "Ravell.JPG", QColor(40, 90, 160), "JPG");
    // Qt can read gif files but not write them, hence the other encoding.
    WriteEditorPicture(photos / "other.gif", QColor(160, 60, 40), "PNG");  // a picture under a gif name
    WriteEditorPicture(photos / "card.bmp", QColor(60, 160, 40), "BMP");
  }
  // Reports problems the prompts have recorded, so the ExpectMessage calls need no checks of their
  // own in the tests.
  void TearDown() override { EXPECT_TRUE(t.prompts().Failures().empty()); }

  // The club read into slot 1 as the team being looked at.
  void LoadClub() {
    WorkingSet& w = *t.p().working;
    // LoadTeam receives nothing but the program, so the slot and the team number must be in the
    // working set before it is called.
    w.TeamSlot = 1;
    w.CurrentTeam = 1;
    w.SlotTeamNumber[1] = 1;
    LoadTeam(t.p());
  }
  // A player of the club with a photo of the folder.
  void GivePhoto(int index) {
    t.p().settings->PlayerPhotoFolder = photos;
    // The letter case differs from the file Ravell.JPG on purpose: the editor must find the
    // picture all the same. The club has to be loaded already, since this writes into its player
    // table.
    t.p().working->PlayerTable[1][static_cast<std::size_t>(index)].PhotoFile = "ravell.jpg";
  }

  test::TestProgram t;
  std::filesystem::path photos;
};

TEST_F(PlayerEditorWindows, ModifyPlayerInformationFromTheRosterWindow) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  // Both messages are announced before the roster opens, because they appear on the way to it.
  t.prompts().ExpectMessage("You can right-click a team or blank team slot");
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  bool edited = false;
  // An ASSERT inside this lambda leaves only the lambda, not the test. The flags `ran` and
  // `edited` show whether the steps were reached.
  const bool ran = test::OnClubOneRoster(main, [&](RosterWindow& shownRoster) {
    RosterWindow* roster = &shownRoster;
    roster->SelectTab(0);
    // Lets the tab finish its layout, so that the cell rectangle used for the click is valid.
    QApplication::processEvents();
    QTableView* grid = roster->Grid();
    // The first column holds the player's index in the club, which need not equal the grid row.
    const int index = std::stoi(grid->model()->index(2, 0).data().toString().toStdString());
    GivePhoto(index);
    // visualRect gives viewport coordinates, so the press goes to the viewport and not to the grid
    // itself.
    test::PressAt(grid->viewport(), grid->visualRect(grid->model()->index(2, 3)).center());
    ASSERT_EQ(roster->Screen().SelectedPlayerIndex, index);
    EditorShot(roster, "roster_player_picked.png");
    // A reference, so the checks after the editor has closed see what was stored. The full name is
    // copied now, before the edits.
    PlayerRecord& r = t.p().working->PlayerTable[1][static_cast<std::size_t>(index)];
    const std::string name = std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
    // Only queued here; it runs inside the trigger() call further down, while the editor is open.
    WhenEditorModal("ZTModifyPlayer", edited, [&](QWidget* top) {
      auto* editor = dynamic_cast<ZTModifyPlayer*>(top);
      ASSERT_NE(editor, nullptr);
      EXPECT_EQ(editor->windowTitle().toStdString(), "Modify " + name);
      EXPECT_TRUE(editor->ShowsPicture());
      EXPECT_TRUE(EditorFitsTheScreen(editor)) << editor->width() << "x" << editor->height();
      EXPECT_TRUE(editor->findChild<QPushButton*>("PlateMusicCommand")->isEnabled());  // the plate-music window is there
      EXPECT_TRUE(editor->findChild<QPushButton*>("ModifyStatsCommand")->isEnabled());
      EXPECT_TRUE(editor->findChild<QPushButton*>("InternetPhotoSearch")->isEnabled());
      // The ranges of the eight other positions carry their abbreviations.
      EXPECT_EQ(editor->findChild<QLabel*>("RangeLabel1")->text(), "Range - P");
      for (int k = 2; k <= 9; ++k) {
        auto* label = editor->findChild<QLabel*>(QString("RangeLabel%1").arg(k));
        ASSERT_NE(label, nullptr) << k;
        EXPECT_FALSE(label->text().isEmpty()) << k;
        ASSERT_NE(editor->findChild<QComboBox*>(QString("RangeList%1").arg(k)), nullptr) << k;
      }
      EditorShot(editor, "player_editor.png");
      // The photo list: every picture file whatever its letter case.
      auto* view = editor->findChild<QPushButton*>("ViewAvailablePhotosCommand");
      auto* list = editor->findChild<QListWidget*>("ImageList");
      // The list stays disabled until the button is pressed, and the button then hides itself.
      EXPECT_FALSE(list->isEnabled());
      view->click();
      EXPECT_TRUE(list->isEnabled());
      EXPECT_FALSE(view->isVisible());
      ASSERT_EQ(list->count(), 3);
      // The order ignores letter case. Sorting by character code would put the capital R of
      // Ravell.JPG first.
      EXPECT_EQ(list->item(0)->text(), "card.bmp");
      EXPECT_EQ(list->item(1)->text(), "other.gif");
      EXPECT_EQ(list->item(2)->text(), "Ravell.JPG");
      // Clicking a gif makes it the pending photo and shows it, but saving will not store that
      // ending, so the record keeps its earlier photo.
      editor->PhotoClicked("other.gif");
      EXPECT_EQ(editor->PendingPhoto(), "other.gif");
      EXPECT_TRUE(editor->ShowsPicture());
      EditorShot(editor, "player_editor_photos.png");
      editor->findChild<QLineEdit*>("NicknameText")->setText("Hawk");
      // Typed to set off the rule that this word takes the last name when saved.
      editor->findChild<QLineEdit*>("ShortNameText")->setText("NONAME");
      editor->findChild<QPushButton*>("SaveCommand")->click();
    });
    roster->findChild<QAction*>("ModifyPlayerMenu")->trigger();
    EXPECT_TRUE(edited);
    // Nicknames live in a table of the working set, beside the player records, and are stored with
    // their apostrophes.
    EXPECT_EQ(t.p().working->PlayerNickname[1][static_cast<std::size_t>(index)], "'Hawk'");
    EXPECT_EQ(TrimmedView(r.ShortName), TrimmedView(r.LastName));
    EXPECT_EQ(TrimmedView(r.PhotoFile), "ravell.jpg");  // a gif is shown, not stored
  });
  EXPECT_TRUE(ran);
}

TEST(PlayerEditorSearch, AddressEncodesTheNamesAsOneQueryItem) {
  // This address already has a query, so the search text has to be added with "&" and not with a
  // second "?".
  const std::string base = "https://images.example.org/search?tbm=isch";
  // The names contain characters that would otherwise end the item, start a fragment or read as a
  // space: &, # and +. Accented letters are single Latin-1 bytes and must come out as UTF-8, E9 as
  // %C3%A9. One literal is split after \xF1 because the following "a" would be read as another hex
  // digit.
  const struct {
    const char *first, *last, *encoded;
  } cases[] = {
      {"Babe", "Ruth", "q=Babe%20Ruth%20Baseball%20Images"},
      {"Smith & Jones", "Co", "q=Smith%20%26%20Jones%20Co%20Baseball%20Images"},
      {"No.", "#9", "q=No.%20%239%20Baseball%20Images"},
      {"  Jos\xE9  ", " Pe\xF1" "a ", "q=Jos%C3%A9%20Pe%C3%B1a%20Baseball%20Images"},
      {"A+B", "50%", "q=A%2BB%2050%25%20Baseball%20Images"},
  };
  for (const auto& c : cases) {
    const auto address = PhotoSearchAddress(base, c.first, c.last);
    ASSERT_TRUE(address.has_value()) << c.first;
    const std::string text = address->toString(QUrl::FullyEncoded).toStdString();
    EXPECT_EQ(text, "https://images.example.org/search?tbm=isch&" + std::string(c.encoded)) << c.first;
    // Read back, the query holds the search text whole.
    EXPECT_EQ(QUrlQuery(*address).allQueryItemValues("q", QUrl::FullyDecoded).size(), 1) << c.first;
  }
  // An empty address or one without a scheme gives no result, so nothing can be handed to the
  // desktop.
  EXPECT_FALSE(PhotoSearchAddress("", "Babe", "Ruth").has_value());
  EXPECT_FALSE(PhotoSearchAddress("no scheme here", "Babe", "Ruth").has_value());
}

TEST_F(PlayerEditorWindows, InternetSearchGoesThroughTheDesktopPort) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  LoadClub();
  // The editor takes no player argument, so the index must be set before it is constructed.
  w.RosterIndex = 4;
  PlayerRecord& r = w.PlayerTable[1][4];
  r.FirstName = "Ren\xE9 & Co";
  r.LastName = "O'Hara #2";
  std::vector<QUrl> recorded;
  // The opener captures this by reference, so changing it later makes the same opener refuse.
  bool answer = true;
  PlayerEditorOpeners openers;
  openers.openUrl = [&](const QUrl& u) {
    recorded.push_back(u);
    return answer;
  };
  // Without a query of its own, the address gets "?" before the search text.
  p.settings->PlayerSearchAddress = "https://images.example.org/find";
  ZTModifyPlayer editor(p, nullptr, openers);
  auto* search = editor.findChild<QPushButton*>("InternetPhotoSearch");
  // The button names the last name only, while the search itself uses both names.
  EXPECT_EQ(search->text().toStdString(), "Search the web for photos of O'Hara #2");
  search->click();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].toString(QUrl::FullyEncoded).toStdString(),
            "https://images.example.org/find?q=Ren%C3%A9%20%26%20Co%20O'Hara%20%232%20Baseball%20Images");
  // A refused hand-over, and no search address at all, are told.
  answer = false;
  t.prompts().ExpectMessage("Unable To Find Find Page!");
  search->click();
  // The refused address was still offered to the opener, hence the second entry.
  EXPECT_EQ(recorded.size(), 2u);
  p.settings->PlayerSearchAddress.clear();
  t.prompts().ExpectMessage("Unable To Find Find Page!");
  search->click();
  // Without an address the opener is not called at all, so the count stays at two although the
  // message appears again.
  EXPECT_EQ(recorded.size(), 2u);
  // Opened from elsewhere than the roster screen: no photo choice, no search.
  openers.rosterScreenShown = false;
  ZTModifyPlayer elsewhere(p, nullptr, openers);
  EXPECT_FALSE(elsewhere.findChild<QPushButton*>("InternetPhotoSearch")->isEnabled());
  EXPECT_FALSE(elsewhere.findChild<QPushButton*>("RestoreOriginalPhotoCommand")->isEnabled());
  EXPECT_FALSE(elsewhere.findChild<QListWidget*>("ImageList")->isEnabled());
  // isHidden() is needed because this editor is never shown: isVisible() would be false for each
  // of its buttons.
  EXPECT_TRUE(elsewhere.findChild<QPushButton*>("ViewAvailablePhotosCommand")->isHidden());
}

TEST_F(PlayerEditorWindows, RefusedUniformKeepsTheEditorOpen) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  LoadClub();
  w.RosterIndex = 2;
  const std::uint8_t before = w.PlayerTable[1][2].UniformNumber;
  ZTModifyPlayer editor(p, nullptr, {});
  editor.show();
  // One value is refused and another is fine. Saving must then store neither, so that the player
  // is not left half changed.
  editor.findChild<QLineEdit*>("UniformText")->setText("300");
  editor.findChild<QLineEdit*>("FirstNameText")->setText("Zed");
  t.prompts().ExpectMessage("The uniform number must lie between 0 and 255.");
  editor.SaveClicked();
  // The window had to be shown at the start for this to tell a kept-open editor from a closed one.
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(w.PlayerTable[1][2].UniformNumber, before);
  EXPECT_NE(TrimmedView(w.PlayerTable[1][2].FirstName), "Zed");
  editor.reject();
}

TEST_F(PlayerEditorWindows, ModifyRealStatsStoresTheEditsFirst) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  LoadClub();
  w.RosterIndex = 5;
  // Starts on another set, so the later check proves that the button switches to set 1.
  w.StatSet = 2;
  int opened = 0;
  std::string storedWhenOpened;
  PlayerEditorOpeners openers;
  // Reads the record at the moment of opening. Looking only afterwards could not tell whether the
  // edits were stored before or after.
  openers.statisticsEditor = [&] {
    ++opened;
    storedWhenOpened = std::string(TrimmedView(w.PlayerTable[1][5].FirstName));
  };
  ZTModifyPlayer editor(p, nullptr, openers);
  auto* stats = editor.findChild<QPushButton*>("ModifyStatsCommand");
  EXPECT_TRUE(stats->isEnabled());
  editor.findChild<QLineEdit*>("FirstNameText")->setText("Quill");
  stats->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(storedWhenOpened, "Quill");
  EXPECT_EQ(w.StatSet, 1);
  // Back from the statistics editor the player is shown afresh from his records.
  EXPECT_EQ(editor.findChild<QLineEdit*>("FirstNameText")->text(), "Quill");
  // A league hiding real statistics refuses.
  p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] = 1;
  // The refusal comes before anything is stored, so this edit stays in the box and the record
  // keeps "Quill".
  editor.findChild<QLineEdit*>("FirstNameText")->setText("Other");
  t.prompts().ExpectMessage("Not available for leagues hiding real stats!");
  stats->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(TrimmedView(w.PlayerTable[1][5].FirstName), "Quill");
}

TEST_F(PlayerEditorWindows, APitcherGetsHisPitchingListsAndTheClutchSuggestion) {
  LoadClub();
  WorkingSet& w = *t.p().working;
  int pitcher = 0;
  // Roster places count from 1, so 0 can mean that no pitcher has been found yet. The search stops
  // at the first player with real games pitched.
  for (int k = 1; k <= kRosterPlaces && pitcher == 0; ++k)
    if (w.PlayerTable[1][static_cast<std::size_t>(k)].PitchingTotals[kRealKind - 1].GamesPitched > 0) pitcher = k;
  ASSERT_NE(pitcher, 0);
  w.RosterIndex = pitcher;
  PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(pitcher)];
  r.ClutchEdited = 0;
  ZTModifyPlayer editor(t.p(), nullptr, {});
  // The first construction serves to learn the suggestion, on which the stored rating is then
  // based.
  const int suggestion = editor.Form().suggestedClutch;
  // Makes the stored rating differ from the suggestion without leaving 0 to 10: a suggestion of 10
  // gives 9, another one gives one more, such as 4 to 5.
  r.ClutchPitchingRating = static_cast<std::uint8_t>(suggestion == 10 ? 9 : suggestion + 1);
  // Loads the player again, since the record was changed after the editor had been built.
  editor.Activate();
  editor.show();
  for (const char* name : {"PitchSpecialtyList", "FastballSpeedList", "PitcherTypeList", "HoldList", "ClutchList"}) {
    auto* list = editor.findChild<QComboBox*>(name);
    EXPECT_TRUE(list->isEnabled()) << name;
    EXPECT_FALSE(list->currentText().isEmpty()) << name;
  }
  EXPECT_EQ(editor.findChild<QLabel*>("ClutchLabel")->text().toStdString(), "Clutch(" + std::to_string(suggestion) + ")");
  // Showing a player whose rating differs from the suggestion is enough to set this mark; nothing
  // has been saved here.
  EXPECT_EQ(r.ClutchEdited, 1);
  EditorShot(&editor, "player_editor_pitcher.png");
  editor.reject();
}

TEST_F(PlayerEditorWindows, TodaysEpcDuringAGame) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  LoadClub();
  p.session.GameInProgress = "Y";
  p.session.GameKind = "L";
  p.game->Inning = 1;
  p.game->Outs = 1;
  int pitcher = 0;
  for (int k = 1; k <= kRosterPlaces && pitcher == 0; ++k)
    if (w.PlayerTable[1][static_cast<std::size_t>(k)].PitchingTotals[kRealKind - 1].GamesPitched > 0) pitcher = k;
  ASSERT_NE(pitcher, 0);
  // The estimate and the limit start equal and the short-rest flag is set, so the checks at the
  // end can see that one edit changes all three.
  w.EstimatedPitchCount[1][static_cast<std::size_t>(pitcher)] = 40;
  w.PitchCountLimit[1][static_cast<std::size_t>(pitcher)] = 40;
  w.ShortRestFlag[1][static_cast<std::size_t>(pitcher)] = 1;
  const PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(pitcher)];
  const std::string name = std::string(TrimmedView(r.FirstName)) + " " + std::string(TrimmedView(r.LastName));
  t.prompts().ExpectMessage("Estimated Pitch Counts(EPC)");
  bool ran = false, epc = false;
  // Queued before OpenRosterWindow, and runs while the roster is on screen.
  AfterEditorShown([&] {
    RosterWindow* roster = test::Shown<RosterWindow>("ZTROSTER");
    ASSERT_NE(roster, nullptr);
    ran = true;
    // Picks the pitcher directly instead of clicking a row. The menu action works on this index.
    w.RosterIndex = pitcher;
    WhenEditorModal("ZTEditEPC", epc, [&](QWidget* top) {
      EXPECT_EQ(top->windowTitle().toStdString(), "Edit estimated pitch count for " + name + ".");
      EXPECT_EQ(top->findChild<QLabel*>("Label1")->text().toStdString(),
                "Estimated Pitch Count (EPC) for " + name + " is 40.");
      auto* box = top->findChild<QLineEdit*>("Text1");
      EXPECT_EQ(box->text(), "40");
      box->setText("300");
      // Too large a number empties the box as soon as it is entered, before the button is pressed.
      // 85 is accepted.
      EXPECT_EQ(box->text(), "");
      box->setText("85");
      EditorShot(top, "edit_todays_epc.png");
      top->findChild<QPushButton*>("Command2")->click();
    });
    roster->findChild<QAction*>("EditTodaysEPC")->trigger();
    EXPECT_TRUE(epc);
    // Ends the roster, so that OpenRosterWindow can return and the checks after it can run.
    roster->hide();
  });
  OpenRosterWindow(p, nullptr);
  EXPECT_TRUE(ran);
  EXPECT_EQ(w.EstimatedPitchCount[1][static_cast<std::size_t>(pitcher)], 85);
  EXPECT_EQ(w.PitchCountLimit[1][static_cast<std::size_t>(pitcher)], 85);
  // The edited count also lifts the short-rest mark for the day.
  EXPECT_EQ(w.ShortRestFlag[1][static_cast<std::size_t>(pitcher)], 0);
  p.session.GameInProgress = "N";
}

TEST_F(PlayerEditorWindows, CardLabelsOpenTheOriginalTeamAndInjuryEditors) {
  Program& p = t.p();
  WorkingSet& w = *p.working;
  LoadClub();
  w.RosterIndex = 3;
  PlayerRecord& r = w.PlayerTable[1][3];
  r.InjuredUntilMonth = 6;
  r.InjuredUntilDay = 12;
  // The header editors answer only over a shown roster window.
  QDialog roster;
  roster.setObjectName("ZTROSTER");
  roster.show();
  t.prompts().ExpectMessage("Career totals include stats from your Career Encyclopedia");
  PlayerCardRequest request;
  request.slot = 1;
  request.team = 1;
  request.player = 3;
  bool cardShown = false;
  AfterEditorShown([&] {
    QWidget* card = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->objectName() == "ZTPLAYER") card = top;
    ASSERT_NE(card, nullptr);
    cardShown = true;
    bool team = false;
    WhenEditorModal("ZtChangeOriginalTeamForm", team, [&](QWidget* top) {
      auto* box = top->findChild<QLineEdit*>("Text1");
      EXPECT_EQ(box->text().toStdString(), std::string(TrimmedView(r.OriginalTeam)));
      // One letter too many, to show that the stored team keeps the first three: NYYA becomes NYY.
      box->setText("NYYA");
      EditorShot(top, "change_original_team.png");
      top->findChild<QPushButton*>("SaveCommand")->click();
    });
    QLabel* original = card->findChild<QLabel*>("OriginalTeamLabel");
    ASSERT_NE(original, nullptr);
    test::PressAt(original, QPoint(2, 2));
    EXPECT_TRUE(team);
    EXPECT_EQ(r.OriginalTeam, "NYY");

    bool injury = false;
    WhenEditorModal("ZTEditInjuryStatus", injury, [&](QWidget* top) {
      auto* month = top->findChild<QComboBox*>("ReturnMonthList");
      auto* day = top->findChild<QComboBox*>("ReturnDayList");
      // Position 0 is "No Injury", so the position equals the month or day number and June 12
      // shows as 6 and 12.
      EXPECT_EQ(month->currentIndex(), 6);
      EXPECT_EQ(day->currentIndex(), 12);
      EXPECT_EQ(month->itemText(0), "No Injury");
      EXPECT_EQ(month->itemText(2), "February");
      EXPECT_EQ(day->itemText(0), "No Injury");
      month->setCurrentIndex(2);
      // February 31 does not exist. The editor stores the last day it allows for that month, 29,
      // and does not refuse the entry.
      day->setCurrentIndex(31);
      EditorShot(top, "edit_injury_status.png");
      top->findChild<QPushButton*>("Command1")->click();
    });
    QLabel* injuryLabel = card->findChild<QLabel*>("InjuryOutLabel");
    ASSERT_NE(injuryLabel, nullptr);
    test::PressAt(injuryLabel, QPoint(2, 2));
    EXPECT_TRUE(injury);
    EXPECT_EQ(r.InjuredUntilMonth, 2);
    EXPECT_EQ(r.InjuredUntilDay, 29);
    // Closes the card so that ShowPlayerCardWindow returns and the flag can be checked.
    card->close();
  });
  ShowPlayerCardWindow(p, &roster, request);
  EXPECT_TRUE(cardShown);
  roster.hide();
}

TEST_F(PlayerEditorWindows, OrganizeEditPlayerNicknames) {
  MainWindow main(t.p());
  main.show();
  main.Activate();
  QApplication::processEvents();
  // The item is triggered through the main window's own menu action, so the test also covers the
  // link from the menu to the window.
  QAction* item = main.Action(MenuCommand::EditNicknames);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  bool shown = false;
  WhenEditorModal("ZTNicknameEdit", shown, [&](QWidget* top) {
    EXPECT_EQ(top->windowTitle(), "Edit Player Nicknames");
    auto* line = top->findChild<QLabel*>("Label1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              "Options to import from a league or text file, export to a text file, delete all nicknames?");
    EditorShot(top, "edit_player_nicknames.png");
    // Leaves without choosing an option, so no nicknames are imported, exported or deleted.
    top->close();
  });
  item->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace bb
