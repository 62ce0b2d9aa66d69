// The player spreadsheet import of a sheet at the row limit (5,000 rows: half of
// them update stored players, half create new ones on a team or as free agents)
// into a generated league of 20,000 player records and 80 teams, beside a plain
// parse of the same sheet, so a profiler can set the two side by side:
//   spreadsheet_import_bench
// bench/count_instructions.sh <build> spreadsheet runs it under callgrind.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "bench_program.h"
#include "history/spreadsheet/player_spreadsheet.h"
#include "history/spreadsheet/spreadsheet_import.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/directory_state.h"
#include "program/rules_state.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bench {

constexpr int kRecords = 20000;
constexpr int kTeams = 80;

// Yes to every question, OK to every notice.
class YesToAll : public bb::Prompter {
 public:
  bb::PromptAnswer Message(const std::string&, const std::string&, bb::PromptButtons buttons, bb::PromptIcon) override {
    return buttons == bb::PromptButtons::YesNo ? bb::PromptAnswer::Yes : bb::PromptAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::optional<std::string> ChooseFile(const bb::FileChoice&) override { return {}; }
};

std::string Abbreviation(int team) { return "T" + std::to_string(team); }

void MakeLeague(bb::Program& p) {
  {
    std::ofstream out(p.LeagueFile(bb::kPlayerFileName), std::ios::binary | std::ios::trunc);
    for (int n = 1; n <= kRecords; ++n) {
      bb::PlayerRecord r = bb::DecodePlayerRecord(bb::Bytes(bb::kPlayerRecordLength, 0));
      r.PlayerRecordNumber = static_cast<std::int16_t>(n);
      r.LastName = "Player" + std::to_string(n);
      r.FirstName = "Al";
      r.Bats = n % 3 == 0 ? 'L' : 'R';
      r.Throws = n % 5 == 0 ? 'L' : 'R';
      r.StatYear = 1990;
      r.StatLeague = 1;
      r.PlayerTeamNumber = static_cast<std::int16_t>(1 + n % kTeams);
      r.LayoutMarker = 251;
      const bb::Bytes bytes = bb::EncodePlayerRecord(r);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
  }
  for (int t = 1; t <= kTeams; ++t) {
    bb::TeamRecord team;
    team.TeamCity = "Town" + std::to_string(t);
    team.TeamAbbreviation = Abbreviation(t);
    team.TeamSeasonYear = 1990;
    team.TeamHomeParkNumber = 1;
    team.TeamInUse = 1;
    bb::WriteTeamRecordTo(p.LeagueFile(bb::kTeamFileName), t, team);
  }
}

void MakeSheet(const fs::path& file) {
  std::string text = "Name-First,Name-Last,Team,Year,Bats,Throws,Bat-G,Bat-AB,Bat-H,Bat-HR,Pitch-IP,Weight,Notes\r\n";
  for (int k = 1; k <= bb::kSpreadsheetRowLimit; ++k) {
    // Even rows name stored players (on their own team), odd rows new ones.
    const int n = k * 4;
    const bool stored = k % 2 == 0;
    const std::string last = stored ? "Player" + std::to_string(n) : "Rookie" + std::to_string(k);
    const std::string team = stored ? Abbreviation(1 + n % kTeams) : k % 3 == 0 ? "" : Abbreviation(1 + k % kTeams);
    text += "Al," + last + "," + team + ",1990,,," + std::to_string(100 + k % 50) + "," + std::to_string(400 + k % 200) +
            "," + std::to_string(100 + k % 80) + "," + std::to_string(k % 30) + "," + (k % 7 == 0 ? "120.1" : "") +
            ",190,\"Bench sheet, row " + std::to_string(k) + "\"\r\n";
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

[[gnu::noinline]] std::size_t ParseSheet(const fs::path& file) {
  const bb::Bytes bytes = bb::ReadWholeFile(file);
  bb::SheetRefusal refusal;
  const auto sheet = bb::ReadPlayerSheet(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), refusal);
  return sheet ? sheet->rows.size() : 0;
}

[[gnu::noinline]] bb::SpreadsheetImportOutcome ImportSheet(bb::Program& p, const fs::path& file) {
  return bb::ImportPlayerSpreadsheet(p, file, bb::kRealKind);
}

}  // namespace bench

int main() {
  bench::BenchProgram b("spreadsheet-import");
  b.p.SetPrompter(std::make_unique<bench::YesToAll>());
  b.p.rules->LeagueRules.LeagueFileWarningStamp = static_cast<std::int16_t>(b.p.session.EditionYear);
  bench::MakeLeague(b.p);
  const bench::fs::path sheet = b.p.folders.ActiveLeagueFolder / "Bench.csv";
  bench::MakeSheet(sheet);
  const std::size_t rows = bench::ParseSheet(sheet);
  const bb::SpreadsheetImportOutcome out = bench::ImportSheet(b.p, sheet);
  std::printf("rows parsed %zu, imported %s, rows %d, new players %d (%d free agents), records now %lld\n", rows,
              out.imported ? "yes" : "no", out.rows, out.newPlayers, out.newFreeAgents,
              static_cast<long long>(bb::PlayerRecordCount(b.p.LeagueFile(bb::kPlayerFileName))));
  return out.imported && out.rows == bb::kSpreadsheetRowLimit ? 0 : 1;
}
