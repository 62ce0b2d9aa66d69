/*
 * Builds the league injury report as text lines by walking the team numbers and reading team,
 * player and player-extra records straight from the league files. Each roster place leads to a
 * player record; the extra record is read only when that player belongs to the team and has a
 * return month. The body lines are collected first because the total and the per-team average,
 * which stand above them, are known only after the last team.
 */
#include "reports/league/injury_report.h"

#include <cstdint>
#include <fstream>
#include <optional>

#include "game/text/league_report_texts.h"
#include "game/text/report_text.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "store/settings/text_tables.h"

namespace bb {

namespace {

// Records of one league file read by number through one open stream; bytes past the
// file's end read as zeros, as a team load reads them.
class RecordReader {
 public:
  // A file that can't be opened is not reported: Read then returns zeros for each number.
  RecordReader(const std::filesystem::path& file, std::size_t length) : in_(file, std::ios::binary), length_(length) {}
  // The returned reference is to the one buffer, which the next Read overwrites, so decode or copy
  // a record before asking for another.
  const Bytes& Read(std::int64_t n) {
    // Zeroing first is what makes a short read come out as zeros instead of the previous record's
    // bytes.
    buf_.assign(length_, 0);
    if (in_.is_open() && n >= 1) {
      // A read that met the end of the file leaves the stream failed, and later seeks would fail
      // too without this.
      in_.clear();
      // Numbers start at 1: record 3 begins at twice the record length.
      in_.seekg(static_cast<std::streamoff>((n - 1) * static_cast<std::int64_t>(length_)));
      in_.read(reinterpret_cast<char*>(buf_.data()), static_cast<std::streamsize>(length_));
    }
    return buf_;
  }

 private:
  std::ifstream in_;
  std::size_t length_;
  Bytes buf_;
};

// The position 1..9 with the most real-season games there, the first on a tie; 0
// when he played none.
int MainPosition(const PlayerRecord& r) {
  // Both start at 0 and only a larger count replaces them, so a tie keeps the lower position.
  int best = 0, most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games =
        r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, position))].GamesAtPosition;
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

bool InjuredNotSuspended(const PlayerRecord& r, const PlayerExtraRecord& extra) {
  return r.InjuredUntilMonth >= 1 && r.InjuredUntilMonth <= 12 && extra.AbsenceIsSuspension == 0;
}

template <class F>
void ForEachTeamNumber(F&& f) {
  // Numbers 81 to 200 are skipped.
  for (int team = 1; team <= 80; ++team) f(team);
  for (int team = 201; team <= 240; ++team) f(team);
}

}  // namespace

std::vector<std::string> InjuryReport(Program& p) {
  const TextTables& tables = p.settings->tables;
  const auto& teams = p.directory->TeamTable;
  RecordReader players(p.LeagueFile(kPlayerFileName), kPlayerRecordLength);
  RecordReader extras(p.LeagueFile(kPlayerExtraFileName), kPlayerExtraRecordLength);
  ReportLines body;
  int listed = 0, teamsCounted = 0;
  ForEachTeamNumber([&](int team) {
    const std::uint8_t inUse = teams[static_cast<std::size_t>(team)].TeamInUse;
    if (inUse != 0) ++teamsCounted;
    if (inUse != 1) return;
    // The roster and abbreviation as the league file holds them, as a team load would.
    const TeamRecord record = ReadTeamRecordFrom(p.LeagueFile(kTeamFileName), team);
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const std::int16_t number = record.RosterPlayerNumbers[static_cast<std::size_t>(place)];
      if (number < 1) continue;
      const PlayerRecord r = DecodePlayerRecord(players.Read(number));
      // A roster place counts only when the player's own record names this team.
      if (r.PlayerTeamNumber != team || r.InjuredUntilMonth < 1 || r.InjuredUntilMonth > 12) continue;
      const PlayerExtraRecord extra = DecodePlayerExtraRecord(extras.Read(number));
      if (!InjuredNotSuspended(r, extra)) continue;
      ++listed;
      std::string name = Trim(r.LastName) + "," + Trim(r.FirstName);
      if (const int position = MainPosition(r)) name += " " + TableText(tables.PositionAbbreviations, position);
      name += " (" + Trim(record.TeamAbbreviation) + ")";
      std::string back =
          LeftIn(TableText(tables.MonthNames, r.InjuredUntilMonth) + SignedText(r.InjuredUntilDay), 9);
      if (extra.InjuryType != 0) back += "(" + TableText(tables.InjuryNames, extra.InjuryType) + ")";
      // The return date starts at the same print column on each line, whatever the name's length.
      body.Put(name).PadTo(33).Put(back).End();
    }
  });
  std::vector<std::string> lines{"League Injury Report", ""};
  std::string total = "Total:" + SignedText(listed);
  // The test also guards the division: 12 injuries over 24 counted teams give 0.5.
  if (teamsCounted > 0)
    total += " " + FormatNumber(static_cast<double>(listed) / teamsCounted, mask::ShortTenths) + "/Team";
  lines.push_back(total);
  // Without a team the blank line after the total is only the total's own line end.
  if (teamsCounted > 0) lines.emplace_back();
  for (std::string& line : body.Take()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> LeagueInjuryReportLines(Program& p) { return InjuryReport(p); }

}  // namespace bb
