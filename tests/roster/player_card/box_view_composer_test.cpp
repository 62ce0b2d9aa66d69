// A box score opened from the player card: shown through the report channel, and
// the working set exactly as it was before, whoever opened the card.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/session/game_state.h"
#include "game/text/game_texts.h"
#include "game/text/text_fixture.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/computer_date.h"
#include "platform/files/record_file.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/game_logs/box_view_composer.h"
#include "roster/player_card/game_logs/working_set_guard.h"
#include "store/league/league_records.h"
#include "store/team/team_io.h"
#include "support/recording_report_presenter.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Everything of the working set a box view may touch, as bytes and numbers: every
// slot table record through its codec, the per-slot derived tables, the selectors.
std::string Image(Program& p) {
  // Two images are compared for equality, so a table or selector left out here could change
  // without a test noticing.
  const WorkingSet& w = *p.working;
  std::string s;
  auto add = [&s](const Bytes& b) { s.append(b.begin(), b.end()); };
  // The comma keeps neighbouring numbers apart: 1 then 23 gives "1,23,", which differs from 12
  // then 3.
  auto num = [&s](long long n) { s += std::to_string(n) + ","; };
  for (int slot = 1; slot <= kSlotCount; ++slot)
    for (int k = 1; k <= kRosterPlaces; ++k) {
      const auto a = static_cast<std::size_t>(slot), b = static_cast<std::size_t>(k);
      add(EncodePlayerRecord(w.PlayerTable[a][b]));
      add(EncodePlayerExtraRecord(w.PlayerExtraTable[a][b]));
      add(EncodePlayerVsTeamRecord(w.PlayerRecord3Table[a][b]));
      add(EncodePlayoffStatsRecord(w.PlayerPlayoffTable[a][b]));
      add(EncodePitchCountRecord(w.PitchCountTable[a][b]));
      for (int v : {w.PlayerUnavailable[a][b], w.PlayerOutByDate[a][b], w.NeedsRest[a][b], w.PlayerSeasonGames[a][b],
                    w.EstimatedPitchCount[a][b], w.PitchCountLimit[a][b], w.PlayerValueTable[a][b],
                    w.PlayerRatingTable[a][b]})
        num(v);
      s += w.PlayerNickname[a][b];
    }
  // RosterLoads is part of the image, so a box view that reloads rosters must put this value back
  // as well as the selectors.
  for (int v : {w.TeamSlot, w.CurrentTeam, w.RosterIndex, w.StatSet, w.HandSplit, w.SlotTeamNumber[1], w.SlotTeamNumber[2],
                w.SlotTeamNumber[3], w.DisplayMonth, w.DisplayDay, static_cast<int>(w.RosterLoads)})
    num(v);
  const GameState& g = *p.game;
  for (int v : {g.RunsBySide[1], g.RunsBySide[2], g.CurrentScheduleGame, g.ScheduleMonth, g.ScheduleDay}) num(v);
  return s;
}

// The league folder's files with their sizes and contents.
std::map<std::string, Bytes> Files(const std::filesystem::path& folder) {
  // Keyed by file name, so comparing two snapshots does not depend on the order in which the
  // directory is walked. Subfolders are skipped.
  std::map<std::string, Bytes> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
  return files;
}

// Starts each test from a league with a finished game, both its teams saved and a box file named
// as a played game's box. Reports go to a recorder instead of a window.
class BoxViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixComputerDate(CivilDate{2024, 6, 5});
    test::PlayFinishedTextGame(p, false);
    // ShowCardBoxScore refuses to work while this is "Y", so the finished game has to be marked as
    // over.
    p.session.GameInProgress = "N";
    for (int slot = 1; slot <= 2; ++slot) {
      // SaveTeam takes no team argument; the slot and team selected here decide what it saves, so
      // both are set before each call.
      p.working->TeamSlot = slot;
      p.working->CurrentTeam = slot;
      SaveTeam(p);
    }
    // The copy is needed because GAME is not accepted as a box name, while BOX followed by a
    // number is.
    std::filesystem::copy_file(t.league() / "GAME.BOX", t.league() / "BOX5.BOX");
    shown = test::RecordReports(p);
  }
  // The fixed date is not held by the test program, so it has to be released here or later tests
  // would still see it.
  void TearDown() override { FixComputerDate(std::nullopt); }
  // Must stay declared before p, which is bound to the program inside it.
  test::TestProgram t{97531};
  Program& p = t.p();
  test::RecordingReportPresenter* shown = nullptr;
};

TEST_F(BoxViewTest, EveryOpenerGetsItsWorkingSetBackAndOnlyTheReportIsWritten) {
  // One way of reaching the card, given as the selectors and slot teams it leaves in the working
  // set when the box is opened.
  struct Opener {
    const char* name;
    int teamSlot, currentTeam, rosterIndex, slot1Team, slot3Team;
    bool rosterShown;
  };
  const Opener openers[] = {
      {"roster window", 1, 1, 4, 1, 0, true},
      {"league-wide list (slot 1, place 1)", 1, 77, 1, 77, 0, false},
      {"work slot", 3, 2, 9, 1, 2, false},
  };
  // The fixture's files get the repairs any first load of their teams makes (the
  // manager records' upgrades, the playoff file); a league that has been played in
  // has them already.
  ASSERT_EQ(ShowCardBoxScore(p, "BOX5", {}), CardBoxResult::Shown);
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    WorkingSet& w = *p.working;
    w.TeamSlot = o.teamSlot;
    w.CurrentTeam = o.currentTeam;
    w.RosterIndex = o.rosterIndex;
    w.SlotTeamNumber[1] = o.slot1Team;
    w.SlotTeamNumber[3] = o.slot3Team;
    // These names exist in memory only. A view that reloaded the slots from the team files without
    // restoring them would lose the names and change the image.
    w.PlayerTable[1][1].LastName = "Copied";  // a league-wide player's copy in slot 1
    w.PlayerTable[3][9].FirstName = "Worker";
    // Score and schedule values set by hand, so that values left behind by the displayed box would
    // show up in the image.
    p.game->RunsBySide[1] = 11;
    p.game->CurrentScheduleGame = 321;
    p.game->ScheduleMonth = 7;
    p.game->ScheduleDay = 14;
    // Taken after all the values above are set; anything assigned between here and the call would
    // look like damage done by the view.
    const std::string before = Image(p);
    auto files = Files(t.league());
    // VPC.txt is the one file the view may write. It is dropped from both snapshots, and its
    // presence afterwards is checked separately.
    files.erase("VPC.txt");
    // The recorder keeps its reports across openers, so each round expects one more than before,
    // not a total of one.
    const std::size_t presented = shown->presented.size();

    CardBoxContext context;
    context.rosterShown = o.rosterShown;
    EXPECT_EQ(ShowCardBoxScore(p, "BOX5", context), CardBoxResult::Shown);
    ASSERT_EQ(shown->presented.size(), presented + 1);
    EXPECT_EQ(shown->presented.back().kind, "BOX");
    EXPECT_NE(shown->presented.back().text.find(Trim(p.game->BoxSet.BoxTextTable.BoxLines[0])), std::string::npos);
    EXPECT_EQ(p.reports->SkipTeamReportsRefresh, "Y");
    EXPECT_TRUE(Image(p) == before);
    auto after = Files(t.league());
    EXPECT_EQ(after.count("VPC.txt"), 1u);
    after.erase("VPC.txt");
    for (const auto& [name, bytes] : after)
      EXPECT_TRUE(files.count(name) == 1 && files[name] == bytes) << name << " written";
    // The loop above walks only the files present afterwards, so a deleted file would escape it;
    // the equal count catches that.
    EXPECT_EQ(after.size(), files.size());
  }
}

TEST_F(BoxViewTest, ChangedRosterTeamIsSavedFirst) {
  WorkingSet& w = *p.working;
  w.TeamSlot = 1;
  w.CurrentTeam = 1;
  w.SlotTeamNumber[1] = 1;
  ASSERT_EQ(ShowCardBoxScore(p, "BOX5", {}), CardBoxResult::Shown);  // the first load's repairs
  // Changed in memory only; reading the record back from the file tells whether the team was
  // saved.
  w.PlayerTable[1][3].ShortName = "Changed";
  CardBoxContext context;
  context.rosterShown = true;
  EXPECT_EQ(ShowCardBoxScore(p, "BOX5", context), CardBoxResult::Shown);
  const int number = w.PlayerTable[1][3].PlayerRecordNumber;
  EXPECT_NE(Trim(ReadPlayerRecord(p, number).ShortName), "Changed");  // unchanged team: not saved
  // The same call now has to save the team before the box takes over the slots. The file then
  // holds the new name, and the slot still has it when the view is done.
  context.rosterTeamChanged = true;
  EXPECT_EQ(ShowCardBoxScore(p, "BOX5", context), CardBoxResult::Shown);
  EXPECT_EQ(Trim(ReadPlayerRecord(p, number).ShortName), "Changed");
  EXPECT_EQ(w.PlayerTable[1][3].ShortName, "Changed");
}

TEST_F(BoxViewTest, MissingOrShortBoxIsToldAndChangesNothing) {
  // BOX6 exists but holds only 500 bytes, whereas BOX9 does not exist at all. Both must end as
  // Missing with a message naming the file.
  WriteWholeFile(t.league() / "BOX6.BOX", Bytes(500));
  for (const char* name : {"BOX9", "BOX6"}) {
    SCOPED_TRACE(name);
    const std::string before = Image(p);
    const auto files = Files(t.league());
    // The expectation has to be registered before the call; Failures() afterwards shows whether
    // the message matched.
    t.prompts().ExpectMessage(std::string(name) + ".BOX");
    EXPECT_EQ(ShowCardBoxScore(p, name, {}), CardBoxResult::Missing);
    EXPECT_TRUE(t.prompts().Failures().empty());
    EXPECT_TRUE(Image(p) == before);
    EXPECT_EQ(Files(t.league()), files);
    EXPECT_TRUE(shown->presented.empty());
  }
  // Names that are not a box of a played game are refused without a word.
  for (const char* name : {"../BOX5", "BOX", "GAME", "BOX5.BOX"}) EXPECT_EQ(ShowCardBoxScore(p, name, {}), CardBoxResult::Refused);
  // BOX5 is a valid box, so the refusal here comes from the game in progress alone.
  p.session.GameInProgress = "Y";
  EXPECT_EQ(ShowCardBoxScore(p, "BOX5", {}), CardBoxResult::Refused);
  EXPECT_TRUE(shown->presented.empty());
}

TEST_F(BoxViewTest, LongPlayByPlayKeepsItsFirstLinesAndSaysSo) {
  GameState& g = *p.game;
  // Entries are numbered from 1, so 1000 plays need 1001 elements and element 0 stays unused.
  g.PlayLogTable.resize(1001);
  for (int n = 1; n <= 1000; ++n) {
    g.PlayLogTable[static_cast<std::size_t>(n)].LogInning = 1;
    g.PlayLogTable[static_cast<std::size_t>(n)].LogText = "Play " + std::to_string(n);
  }
  g.PlayLogCount = 1000;
  // The number of text lines is measured, not assumed to equal the 1000 plays, because the
  // expected closing note is worked out from it.
  const std::size_t all = SavePlayByPlayText(p).size();
  // Without more than 500 lines nothing would be cut, and the unsigned all - 500 below would wrap
  // round to a huge number.
  ASSERT_GT(all, 500u);
  const auto lines = ComposeCardBoxLines(p, g.BoxSet, false, true);
  const std::size_t box = static_cast<std::size_t>(g.BoxSet.BoxTextTable.BoxLineCount);
  // The box lines, three lines between box and plays, the first 500 play lines and one closing
  // note. The first play therefore stands at index box + 3.
  ASSERT_EQ(lines.size(), box + 3 + 500 + 1);
  EXPECT_EQ(lines[box + 3], SavePlayByPlayText(p).front());
  EXPECT_EQ(lines.back(), "(" + std::to_string(all - 500) + " more lines of play-by-play are not shown)");
  // With the last argument false the plays, the lines before them and the note all disappear,
  // leaving the box alone.
  EXPECT_EQ(ComposeCardBoxLines(p, g.BoxSet, false, false).size(), box);
}

}  // namespace
}  // namespace bb
