#include <gtest/gtest.h>

#include <string>

#include "engine/game_fixture.h"
#include "engine/driver/play_start.h"
#include "engine/picker/result_picker.h"
#include "engine/narration/narration_tools.h"
#include "program/catalog_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

struct Start : test::GameFixture {
  Start() : GameFixture(99) { g.QuickPlayMode = 1; }
};

TEST(PlayStart, NormalisingSeasons) {
  struct Case {
    int era, year, league;
  };
  const Case cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 1876, 1}, {3, 1876, 2}, {4, 1877, 1}, {251, 2000, 2}};
  for (const Case& c : cases) {
    int year = -1, league = -1;
    NormalisingSeason(c.era, year, league);
    EXPECT_EQ(year, c.year) << c.era;
    EXPECT_EQ(league, c.league) << c.era;
  }
}

TEST(PlayStart, ChancesOnlyKeepsTheGameBookkeeping) {
  Start s;
  s.g.ChancesOnly = "Y";
  int pitches = s.g.picker.PaPitchCount;
  s.g.StartsCredited = 0;
  s.g.Outs = 1;
  EXPECT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(s.g.picker.PaPitchCount, pitches);
  EXPECT_EQ(s.g.StartsCredited, 0);
  EXPECT_EQ(s.g.PlayLogCount, 0);
  EXPECT_EQ(s.g.BatterIndex, 1);  // derived on every call
}

TEST(PlayStart, StartsAreCreditedOnceTheGameHasMoved) {
  Start s;
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));  // the very first pitch
  EXPECT_EQ(s.g.StartsCredited, 0);
  EXPECT_EQ(s.g.StartingPlayerAtPosition[1][4], 0);
  s.g.Outs = 1;
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(s.g.StartsCredited, 1);
  EXPECT_EQ(s.g.StartingPlayerAtPosition[1][4], 4);
  const FieldingLine& today = s.Player(2, 6).FieldingByPosition[FieldingIndex(kGameKind, 6)];
  const FieldingLine& season = s.Player(2, 6).FieldingByPosition[FieldingIndex(kReplayKind, 6)];
  EXPECT_EQ(today.GamesStartedAtPosition, 1);
  EXPECT_EQ(season.GamesStartedAtPosition, 1);
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(season.GamesStartedAtPosition, 1);  // once a game
  EXPECT_EQ(s.g.PlayLogCount, 1);
  EXPECT_EQ(s.g.PlayLogTable[1].LogInning, 199);
}

TEST(PlayStart, ExtraInningRunnerHasAPitcherOfRecordButNoEarnedRun) {
  Start s;
  s.p.rules->LeagueRules.LeagueRuleOptions[rule_option::kExtraInningsRunnerOnSecond] = 1;
  s.Bat(1, 4, 10);
  s.g.Runners.slot[2].RunnerOnBase = 3;
  s.g.InningErrors[2][InningRow(10)] = 0;
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(s.g.Runners.slot[2].RunnerPitcherOfRecord, s.g.PlayerAtPosition[2][1]);
  EXPECT_EQ(s.g.Runners.slot[2].RunnerEarnedPitcher, 0);
}

TEST(PlayStart, IdleStarterLimitMovesTo75) {
  Start s;
  s.p.working->PitchCountLimit[1][5] = 100;
  s.p.working->EstimatedPitchCount[1][5] = 112;
  ShiftStarterPitchLimit(s.p, 1, 5);
  EXPECT_EQ(s.p.working->PitchCountLimit[1][5], 75);
  EXPECT_EQ(s.p.working->EstimatedPitchCount[1][5], 90);  // 87 rounded up to 5
  s.p.working->PitchCountLimit[1][6] = 110;
  s.p.working->EstimatedPitchCount[1][6] = 60;
  ShiftStarterPitchLimit(s.p, 1, 6);
  EXPECT_EQ(s.p.working->EstimatedPitchCount[1][6], 50);  // never below 50
}

// Kendall (roster index 11) on base for Ellison (5) in the 5th.
void SeatPinchRunner(Start& s) {
  s.g.Outs = 1;
  s.g.BattingOrder[1][5] = 11;
  s.g.BattingOrderPosition[1][5] = 12;
  s.g.LineupSpotCode[1][11] = 6;
  s.g.LineupSpotCode[1][5] = 5;
  s.Player(1, 11).ShortName = "Kendall        ";
  s.Player(1, 5).ShortName = "Ellison        ";
  s.g.driver.InningLabel = "5th";
}

TEST(PlayStart, PinchRunnerNotedOnce) {
  Start s;
  SeatPinchRunner(s);
  NotePinchRunners(s.p);
  NotePinchRunners(s.p);
  ASSERT_EQ(s.g.LineupChangeCount[1], 1);
  EXPECT_EQ(s.g.LineupChangeText[1][1], "Kendall ran for Ellison in the 5th");
}

// A runner's note goes in unless the list is full or a note there opens with the
// same seven letters (the same runner's note of an earlier inning, or another's
// whose name starts alike).
TEST(PlayStart, PinchRunnerNoteAgainstTheListSoFar) {
  struct Case {
    const char* earlier;  // nullptr: the list is empty
    int count;            // the list's count before the note
    int countAfter;
    const char* last;     // the list's last note afterwards
  };
  const Case cases[] = {
      {nullptr, 0, 1, "Kendall ran for Ellison in the 5th"},
      {"Kendall ran for Ellison in the 4th", 1, 1, "Kendall ran for Ellison in the 4th"},
      {"Kendallson hit for Moore in the 2nd", 1, 1, "Kendallson hit for Moore in the 2nd"},
      {"Kendal ran for Ellison in the 4th", 1, 2, "Kendall ran for Ellison in the 5th"},
      {"Moore hit for Lee in the 3rd", kMaxLineupChanges, kMaxLineupChanges, "Moore hit for Lee in the 3rd"},
  };
  for (const Case& c : cases) {
    Start s;
    SeatPinchRunner(s);
    s.g.LineupChangeCount[1] = c.count;
    for (int i = 1; i <= c.count; ++i) s.g.LineupChangeText[1][static_cast<std::size_t>(i)] = c.earlier;
    NotePinchRunners(s.p);
    ASSERT_EQ(s.g.LineupChangeCount[1], c.countAfter) << c.count << " " << (c.earlier ? c.earlier : "");
    EXPECT_EQ(s.g.LineupChangeText[1][static_cast<std::size_t>(c.countAfter)], c.last);
  }
}

TEST(PlayStart, GameOverEndsTheFullCallWithoutAResult) {
  Start s;
  s.p.session.GameOver = "Y";
  s.g.PlayResult = "K";
  EXPECT_FALSE(RunPlayStartBookkeeping(s.p));
  FindPlayResult(s.p);
  EXPECT_EQ(s.g.PlayResult, "K");
}

// Every phrase of the table reads "variant:entry", so a slot's text tells which
// variant and which entry it was made from.
void FillNumberedPhrases(Program& p, std::size_t entries) {
  auto& table = p.catalog->PlayByPlayPhrase;
  table.assign(11, std::vector<std::string>(entries));
  for (std::size_t v = 1; v < table.size(); ++v) {
    for (std::size_t e = 0; e < entries; ++e) table[v][e] = std::to_string(v) + ":" + std::to_string(e);
  }
}

int VariantOf(const std::string& text) { return std::stoi(text.substr(0, text.find(':'))); }
std::string EntryOf(const std::string& text) { return text.substr(text.find(':') + 1); }

TEST(PlayStart, DrawnPhrasesReadAsTheirTableEntriesWhenAskedFor) {
  Start s;
  FillNumberedPhrases(s.p, 200);
  LocationWords(s.p, 2) = "in front of the plate";
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  // The slots drawn at every play and their entries; slots 1, 2, 3, 5 and 50 may
  // be drawn again from the second set, which half the plays draw.
  const int kEvery[][2] = {{56, 11}, {6, 6},  {64, 12}, {4, 4},  {43, 13}, {30, 14},
                           {70, 15}, {7, 7}, {78, 16}, {8, 8}, {89, 17}, {9, 9}, {90, 18}};
  for (const auto& [slot, entry] : kEvery) {
    const std::string text = LocationWords(s.p, slot);
    EXPECT_EQ(EntryOf(text), std::to_string(entry)) << "slot " << slot;
    EXPECT_GE(VariantOf(text), 1) << "slot " << slot;
    EXPECT_LE(VariantOf(text), 10) << "slot " << slot;
  }
  const bool second = EntryOf(LocationWords(s.p, 1)) == "127";
  if (!second) { EXPECT_EQ(EntryOf(LocationWords(s.p, 1)), "1"); }
  EXPECT_EQ(EntryOf(LocationWords(s.p, 5)), second ? "126" : "5");
  EXPECT_EQ(EntryOf(LocationWords(s.p, 3)), second ? "125" : "3");
  EXPECT_EQ(EntryOf(LocationWords(s.p, 50)), "10");
  if (second) EXPECT_EQ(EntryOf(LocationWords(s.p, 2)), "128");
  else EXPECT_EQ(LocationWords(s.p, 2), "in front of the plate");  // not drawn this play

  // The narration's own words stay until the next play draws the slot again.
  LocationWords(s.p, 7) = "to left";
  EXPECT_EQ(LocationWords(s.p, 7), "to left");
  EXPECT_EQ(s.g.picker.PlayPhraseSlots[7], "to left");
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(EntryOf(LocationWords(s.p, 7)), "7");
}

TEST(PlayStart, APhraseMissingFromTheTableReadsEmpty) {
  Start s;
  FillNumberedPhrases(s.p, 20);  // no entries 125..128 of the second set
  LocationWords(s.p, 9) = "to right";
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(EntryOf(LocationWords(s.p, 9)), "9");
  const std::string first = LocationWords(s.p, 1);
  EXPECT_TRUE(first.empty() || EntryOf(first) == "1") << first;
  s.p.catalog->PlayByPlayPhrase.clear();
  ASSERT_TRUE(RunPlayStartBookkeeping(s.p));
  EXPECT_EQ(LocationWords(s.p, 9), "");
}

}  // namespace
}  // namespace bb
