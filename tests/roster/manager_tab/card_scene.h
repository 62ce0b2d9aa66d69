// The middle of the fifth for the roster window's lineup card: the visitors (side 1)
// bat with place 4 due up, the home side (2) fields; both sides are managed by
// persons; place k holds roster index k at position k, roster index 1 pitches and
// bats first and also fills the pitcher's row; roster indexes 10..12 sit on the
// bench. Each player's short name is his last name; every batting place has had
// one player. The manager port answers from the scene's fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/driver_tools.h"
#include "engine/game_fixture.h"
#include "engine/substitution/substitution.h"
#include "manager/computer_manager.h"
#include "platform/numbers/index_cast.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "roster/manager_tab/card_rules.h"
#include "store/league/league_rules.h"
#include "store/settings/text_tables.h"

namespace bb::test {

class CardPort : public ComputerManager {
 public:
  bool confirmRelief = true, keepAsDh = false;
  int doubleSwitchPlace = 0;  // 0: the departing pitcher's place
  int newPitcherSpot = 99;
  int reliefAsked = 0, switchAsked = 0, spotAsked = 0;
  bool offeredDh = false;
  std::string reliefQuestion;
  bool ConfirmRelief(Program&, int, int, const std::string& q, bool offerDh, bool& leaveAsDh) override {
    ++reliefAsked;
    reliefQuestion = q;
    offeredDh = offerDh;
    leaveAsDh = offerDh && keepAsDh;
    return confirmRelief;
  }
  int ChooseDoubleSwitchPlace(Program& p, int side, int pitcher, bool& made) override {
    ++switchAsked;
    if (doubleSwitchPlace == 0) return ManagerPort::ChooseDoubleSwitchPlace(p, side, pitcher, made);
    made = false;
    return doubleSwitchPlace;
  }
  int FindNewPitcherSpot(Program&, int, int, int) override {
    ++spotAsked;
    return newPitcherSpot;
  }
};

struct CardScene {
  CardScene() {
    auto owned = std::make_unique<CardPort>();
    port = owned.get();
    p.SetManagerPort(std::move(owned));
    BuildStatLabels(p);
    fx.Bat(1, 4, 5);
    g.CurrentBattingPlace[1] = 4;
    g.CurrentBattingPlace[2] = 9;
    p.directory->TeamTable[1].TeamCity = "Boston";
    p.directory->TeamTable[2].TeamCity = "Chicago";
    for (int side = 1; side <= 2; ++side) {
      g.SideManagerKind[side] = "H";
      for (int r = 1; r <= kFixturePlayers; ++r) {
        fx.Player(side, r).ShortName = fx.Player(side, r).LastName;
        p.working->EstimatedPitchCount[U(side)][U(r)] = 100;
        fx.Player(side, r).StarterRating = 5;
      }
      for (int place = 1; place <= 9; ++place) {
        g.BattingSlotPlayerCount[side][U(place)] = 1;
        g.LineupSpotCode[side][U(place)] = place * 20 + 1;
        g.SubstitutionMark[side][U(place)] = PositionMark(PositionAbbreviation(place).c_str());
      }
      g.BattingOrder[side][10] = 1;
      g.BattingOrderPosition[side][10] = 1;
      g.PitcherBattingSlot[side] = 1;
      Faced(side, 1, 12);
      fx.Player(side, 1).PitchingTotals[kGameKind - 1].GamesPitched = 1;
    }
    p.calendar->DisplayMonth = 6;
    p.calendar->DisplayDay = 15;
    p.session.GameUnderway = "Y";
  }
  void Faced(int side, int r, int batters) {
    fx.Player(side, r).PitchingTotals[kGameKind - 1].BattersFaced = static_cast<std::int16_t>(batters);
  }
  // The home side bats a designated hitter (roster index 10) in place 1 and its
  // pitcher does not bat.
  void HomeDh() {
    g.DhInUse = "Y";
    g.SideUsesDh[2] = "Y";
    g.BattingOrder[2][1] = 10;
    g.BattingOrderPosition[2][1] = 10;
    g.PlayerAtPosition[2][10] = 10;
    g.LineupSpotCode[2][1] = 0;
    g.LineupSpotCode[2][10] = 21;
    g.DhBattingSlot[2] = 1;
    g.PitcherBattingSlot[2] = 10;
  }
  ScriptedPrompter& prompts() { return fx.tp.prompts(); }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int n = 1; n <= g.PlayLineCount; ++n) out.push_back(g.PlayLines[U(n)]);
    return out;
  }
  // The lineup tables of both sides agree, and every scripted prompt came.
  void ExpectSound() {
    EXPECT_EQ(LineupTablesFault(p, 1), "");
    EXPECT_EQ(LineupTablesFault(p, 2), "");
    EXPECT_TRUE(prompts().Failures().empty()) << ::testing::PrintToString(prompts().Failures());
  }

  GameFixture fx;
  Program& p = fx.p;
  GameState& g = fx.g;
  CardPort* port = nullptr;
};

// The lineup tables of a side, to compare before and after a refusal.
struct SideTables {
  std::array<int, 11> order{}, positions{}, fielders{};
  int pitcherSlot = 0, dhSlot = 0, used = 0;
  std::string dh;
  static SideTables Of(const GameState& g, int side) {
    SideTables t;
    for (std::size_t k = 1; k <= 10; ++k) {
      t.order[k] = g.BattingOrder[U(side)][k];
      t.positions[k] = g.BattingOrderPosition[U(side)][k];
      t.fielders[k] = g.PlayerAtPosition[U(side)][k];
    }
    t.pitcherSlot = g.PitcherBattingSlot[U(side)];
    t.dhSlot = g.DhBattingSlot[U(side)];
    t.used = g.PitchersUsedCount[U(side)];
    t.dh = g.SideUsesDh[U(side)].Text();
    return t;
  }
  bool operator==(const SideTables&) const = default;
};

}  // namespace bb::test
