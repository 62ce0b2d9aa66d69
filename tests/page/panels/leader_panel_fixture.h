// A league of six players in memory with the opening page's player grids holding
// their rows, for the tests of the player panels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "page/page_grids.h"
#include "page/page_model.h"
#include "page/panel_frame.h"
#include "page/panels/leader_tables.h"
#include "platform/grid/text_grid.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "support/proportional_measure.h"
#include "support/test_program.h"

namespace bb::test {

inline StatLine& Bat(PlayerRecord& p, int split, int kind = 1) { return BlockLine(p.SplitBattingLines, split, kind); }
inline StatLine& Pitch(PlayerRecord& p, int split, int kind = 1) { return BlockLine(p.SplitPitchingLines, split, kind); }

// A league of six players in memory with the page's grids holding their rows (the
// grids only order and qualify; the figures come from the records).
class LeaderPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Program& p = program.p();
    p.settings->PlayerPhotoFolder = photos.path();
    auto& table = p.working->LeaguePlayerTable;
    table.assign(7, PlayerRecord{});
    const char* last[] = {"", "Adams", "Baker", "Clark", "Dunn", "Evans", "Ford"};
    const int team[] = {0, 3, 5, 3, 45, 701, 702};
    for (int i = 1; i <= 6; ++i) {
      PlayerRecord& r = Player(i);
      r.LastName = last[i];
      r.FirstName = "Al";
      r.PlayerTeamNumber = static_cast<std::int16_t>(team[i]);
      r.PhotoFile = "none.jpg";
      r.Bats = 'R';
      r.Throws = 'R';
    }
    p.reports->ComboTeamsText.assign(7, "");
    auto& teams = p.directory->TeamTable;
    teams[3].TeamAbbreviation = "BOS";
    teams[3].HomeBackColor = 0x0000FF;
    teams[3].HomeForeColor = 0xFFFF00;
    teams[5].TeamAbbreviation = "NYY";
    teams[5].HomeBackColor = 0x00FF00;
    teams[5].HomeForeColor = 0x000080;
    teams[45].TeamAbbreviation = "CHI";
    SetUpPlayerGrids(*p.page);
    metrics.newsWidth = 8000;
    metrics.leaderWidth = 8000;
  }

  PlayerRecord& Player(int i) { return program.p().working->LeaguePlayerTable[static_cast<std::size_t>(i)]; }

  // A grid row: the player, his qualification, and `key` in `column`.
  void Row(TextGrid& g, int r, bool qualified, int column, const std::string& key) {
    const int row = g.AddRow();
    auto& cells = g.cells[static_cast<std::size_t>(row)];
    cells.resize(static_cast<std::size_t>(page_col::kPlayerColumns));
    for (auto& c : cells) c = "0";
    cells[page_col::kPlayerId] = std::to_string(r);
    cells[page_col::kQualified] = qualified ? "1" : "0";
    cells[static_cast<std::size_t>(column)] = key;
  }
  TextGrid& Batters() { return program.p().page->BatterGrid; }
  TextGrid& Pitchers() { return program.p().page->PitcherGrid; }

  PanelFrame Table(const LeaderTableSpec& spec, int statSet = 1) {
    PanelFrame f(program.p(), page, metrics);
    f.Reset();
    f.CurrentTop = 300;
    PaintLeaderTable(f, spec, statSet);
    f.Finish();
    return f;
  }
  // The captions of the table rows' first three labels.
  std::vector<std::string> Names(const PanelFrame& f) {
    std::vector<std::string> out;
    for (int i = 17; i + 17 <= f.LeaderLabelIndex; i += 18) out.push_back(L(i + 1).caption);
    return out;
  }
  const DisplayItem& L(int i) { return *page.Find(kPanelLabel, i); }
  // The first label laid out with `caption`; 0 when there is none.
  int Index(const PanelFrame& f, const std::string& caption) {
    for (int i = 1; i <= f.LeaderLabelIndex; ++i)
      if (L(i).caption == caption) return i;
    return 0;
  }

  TestProgram program;
  TempDir photos;
  // Measured as the screen's font is: the tables fit their texts to it.
  OpeningPageModel page{std::make_unique<ProportionalMeasure>()};
  PanelMetrics metrics;
};

}  // namespace bb::test
