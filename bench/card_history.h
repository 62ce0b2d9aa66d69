// A generated encyclopedia of 36,000 season records (1,200 players of 30 seasons,
// the shown player's 15 among them) and the player card's History tab shown over
// it: the benchmark and the instruction count (bench/count_instructions.sh history)
// share it.
#pragma once

#include <cstdint>
#include <string>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/settings/settings_record.h"
#include "roster/player_card/history_builder.h"
#include "store/league/career_totals.h"

namespace bench {

inline constexpr int kHistoryPlayers = 1200;
inline constexpr int kHistorySeasons = 30;
inline constexpr int kHistoryRecords = kHistoryPlayers * kHistorySeasons;

struct CardHistoryBench {
  BenchProgram b{"card-history"};
  bb::Program& p = b.p;

  CardHistoryBench() {
    bb::SettingsRecord& s = p.settings->record;
    s.Set(bb::setting::EncyclopediaNames, 0, "Bench Seasons");
    s.Set(bb::setting::CurrentEncyclopedia, std::uint8_t{1});
    bb::TeamRecord& team = p.directory->TeamTable[3];
    team.TeamAbbreviation = "BOS";
    bb::WorkingSet& w = *p.working;
    w.SlotTeamNumber[1] = 3;
    bb::PlayerRecord& r = w.PlayerTable[1][1];
    r = Season(0, 2000);
    r.PlayerRecordNumber = 7;
    bb::Bytes file;
    file.reserve(static_cast<std::size_t>(kHistoryRecords) * bb::kPlayerRecordLength);
    // The players one after another by season, the shown one (player 0) every
    // other year from 1970.
    for (int season = 0; season < kHistorySeasons; ++season)
      for (int player = 0; player < kHistoryPlayers; ++player) {
        bb::PlayerRecord rec = Season(player, 1970 + season);
        if (player == 0 && season % 2 == 1) rec.FirstName = "Wally";
        const bb::Bytes bytes = bb::EncodePlayerRecord(rec);
        file.insert(file.end(), bytes.begin(), bytes.end());
      }
    bb::WriteWholeFile(p.folders.DataRootFolder / "Bench Seasons", file);
    // The league keeps no career file: its table is read once here.
    bb::CareerTotalsOf(p, 7);
  }

  static bb::PlayerRecord Season(int player, int year) {
    bb::PlayerRecord r;
    r.FirstName = player == 0 ? "Walt" : "First" + std::to_string(player % 97);
    r.LastName = player == 0 ? "Kessler" : "Last" + std::to_string(player);
    r.StatYear = static_cast<std::int16_t>(year);
    r.Age = static_cast<std::uint8_t>(22 + (year - 1970) / 2);
    if (player == 0) r.Age = static_cast<std::uint8_t>(year - 1968);
    r.LayoutMarker = 251;
    r.PlayerTeamNumber = static_cast<std::int16_t>(1 + player % 80);
    r.SeasonTeamAbbreviation = "T" + std::to_string(player % 80);
    for (int kind : {bb::kRealKind, bb::kReplayKind}) {
      bb::BlockLine(r.SplitBattingLines, 1, kind).AtBats = static_cast<std::int16_t>(200 + year % 50);
      bb::BlockLine(r.SplitBattingLines, 2, kind).AtBats = static_cast<std::int16_t>(250 + player % 40);
      bb::BlockLine(r.SplitBattingLines, 1, kind).BaseHits = static_cast<std::int16_t>(60 + year % 20);
      r.BattingExtrasByKind[static_cast<std::size_t>(kind - 1)].GamesPlayed = 120;
      r.FieldingByPosition[static_cast<std::size_t>(bb::FieldingIndex(kind, 1 + player % 9))].GamesAtPosition = 110;
    }
    return r;
  }

  // The History tab's display; its number of season rows.
  int Show() {
    const bb::PlayerHistory h =
        bb::DisplayHistory(p, 1, 1, 3, bb::HistoryStat::Real, bb::HistorySeasons::All);
    return h.EncGridBatting.Rows() - 2;
  }
  // The key cache dropped, as a new encyclopedia or its maintenance drops it.
  void DropKeys() { bb::CareerTableOf(p).EncyclopediaKeysLoaded = false; }
};

}  // namespace bench
