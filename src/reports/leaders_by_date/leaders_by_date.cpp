#include "reports/leaders_by_date/leaders_by_date.h"

#include <algorithm>
#include <system_error>

#include "game/box_score.h"
#include "game/text/box_report.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/game/box_score_record.h"
#include "records/league_rules_record.h"
#include "records/player/player_record.h"
#include "store/league/game_results.h"
#include "store/league/team_directory.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

const std::array<const char*, 17> kBattingHeadings{"Batting", "", "  G", " AB", "   H", "2B", "3B", "HR", "  R",
                                                   "RBI", "BB", "  K", "SB", "    Avg", "   Ob%", " Slug%", " OPS"};
const std::array<int, 17> kBattingWidths{1600, 450, 350, 450, 350, 350, 350, 350, 350, 450, 350, 350, 350, 620, 620, 620, 620};
const std::array<const char*, 14> kPitchingHeadings{"Pitching", "", "  G", "   IP", "  H", "  R", "ER",
                                                    "HR", "BB", "  K", "  W", "  L", " Sv", "   ERA"};
const std::array<int, 14> kPitchingWidths{1600, 450, 350, 600, 350, 350, 350, 350, 350, 350, 350, 350, 350, 670};

constexpr std::array<double, 6> kBattingMinimums{0, 1, 1.5, 2, 2.5, 3.1};
constexpr std::array<double, 5> kPitchingMinimums{0, 0.25, 0.5, 0.75, 1.0};

void Headings(TextGrid& g, const auto& headings, const auto& widths) {
  g.Reset(1, static_cast<int>(headings.size()));
  g.fixedRows = 1;
  for (std::size_t c = 0; c < headings.size(); ++c) {
    g.Cell(0, static_cast<int>(c)) = headings[c];
    g.columnWidths[c] = widths[c];
  }
}

std::string Abbreviation(const Program& p, int team) {
  const auto& teams = p.directory->TeamTable;
  return team >= 0 && U(team) < teams.size() ? teams[U(team)].TeamAbbreviation : std::string();
}

// Innings as the grid shows them: 12 for 36 outs, 12.1 for 37.
std::string InningsCell(int outs) {
  const int whole = outs / 3, rest = outs - 3 * whole;
  if (rest == 0) return MaskText(whole, "##0");
  return MaskText(whole + rest / 10.0, "##0.#");
}

// The text of a cell trimmed and right-aligned in `width`.
std::string Column(const std::string& cell, std::size_t width) { return RightIn(Trim(cell), width); }

void PadTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

double Numeric(const std::string& text) {
  double v = 0;
  return PlainNumber(text, v) ? v : 0;
}

std::string Whole(long long n, std::size_t width) { return RightIn(BareText(n), width); }

std::int64_t TimeStamp(const std::filesystem::path& file) {
  std::error_code ec;
  const auto when = std::filesystem::last_write_time(file, ec);
  return ec ? 0 : static_cast<std::int64_t>(when.time_since_epoch().count());
}

}  // namespace

std::vector<std::string> LeadersMonthList(const Program& p) {
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(TableText(p.settings->tables.MonthFullNames, m));
  return months;
}
std::vector<std::string> LeadersDayList() {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(std::to_string(d));
  return days;
}
std::vector<std::string> LeadersGameTypeList() { return {"Regular Season", "Playoff Games"}; }
std::vector<std::string> LeadersBattingMinimumList() {
  return {"None", "1 PA/Game", "1.5 PA/Game", "2 PA/Game", "2.5 PA/Game", "3.1 PA/Game"};
}
std::vector<std::string> LeadersPitchingMinimumList() {
  return {"None", ".25 IP/Game", ".50 IP/Game", ".75 IP/Game", "1.0 IP/Game"};
}
std::vector<std::string> LeadersViewMaxList() {
  std::vector<std::string> list{"All"};
  for (int n = 10; n <= 100; n += 10) list.push_back(std::to_string(n));
  return list;
}

LeadersByDate::LeadersByDate(const Program& p) {
  const auto& names = p.rules->LeagueRules.LeagueNames;
  teamsList_ = {"Both Leagues", "1-" + names[0], "2-" + names[1]};
  EmptyGrids();
}

void LeadersByDate::EmptyGrids() {
  Headings(batting_, kBattingHeadings, kBattingWidths);
  Headings(pitching_, kPitchingHeadings, kPitchingWidths);
  battingRows_.clear();
  pitchingRows_.clear();
}

void LeadersByDate::Clear() {
  EmptyGrids();
  mvpLabel_.clear();
  mvpPitcherLabel_.clear();
}

void LeadersByDate::Activate(Program& p) {
  if (choices.gameType < 0 || choices.gameType > 1) choices.gameType = 0;
  LoadTeamDirectory(p);
  const auto& teams = p.directory->TeamTable;
  teamsListTeams_.clear();
  for (int team = 1; team <= kTeamNumberCapacity && U(team) < teams.size(); ++team) {
    if (IsLeagueTeam(team) && teams[U(team)].TeamInUse == 1) teamsListTeams_.push_back(team);
  }
  std::stable_sort(teamsListTeams_.begin(), teamsListTeams_.end(), [&teams](int a, int b) {
    return LeftIn(teams[U(a)].TeamCity, 15) < LeftIn(teams[U(b)].TeamCity, 15);
  });
  teamsList_.resize(3);
  for (int team : teamsListTeams_) teamsList_.push_back(TrimRight(teams[U(team)].TeamCity));
}

int LeadersByDate::TeamGamesInRange(int team) const {
  return team >= 0 && U(team) < teamGames_.size() ? teamGames_[U(team)] : 0;
}

const SpanTotals& LeadersByDate::Totals(int record) const {
  static const SpanTotals kNone;
  return record >= 0 && U(record) < totals_.size() ? totals_[U(record)] : kNone;
}

bool LeadersByDate::RefreshCommand(Program& p) {
  if (choices.firstMonth == 0 && choices.firstDay == 0 && choices.lastMonth == 11 && choices.lastDay == 30) {
    p.Prompt().Message("You must select a range of dates!", "");
    return false;
  }
  return RefreshLeadersByDate(p);
}

void LeadersByDate::ReadPlayers(Program& p) {
  playerFile_ = p.LeagueFile(kPlayerFileName);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(playerFile_, ec);
  const std::uintmax_t knownSize = ec ? 0 : size;
  const std::int64_t time = TimeStamp(playerFile_);
  if (playersRead_ && knownSize == playerFileSize_ && time == playerFileTime_) return;
  ++playerFileReads_;
  playerFileSize_ = knownSize;
  playerFileTime_ = time;
  playersRead_ = true;
  const Bytes bytes = ec ? Bytes{} : ReadWholeFile(playerFile_);
  const std::int64_t count = static_cast<std::int64_t>(bytes.size() / static_cast<double>(kPlayerRecordLength) + 0.5);
  std::vector<PlayerRecord> records(U(static_cast<int>(count)) + 1);
  for (std::int64_t n = 1; n <= count; ++n) {
    const std::size_t at = U(static_cast<int>(n - 1)) * kPlayerRecordLength;
    Bytes one(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())),
              bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at + kPlayerRecordLength, bytes.size())));
    one.resize(kPlayerRecordLength, 0);
    records[U(static_cast<int>(n))] = DecodePlayerRecord(one);
  }
  // A record without its own number is named after the (last) record carrying it.
  std::vector<int> carrier(records.size(), 0);
  for (std::size_t n = 1; n < records.size(); ++n) {
    const int own = records[n].PlayerRecordNumber;
    if (own >= 1 && U(own) < carrier.size()) carrier[U(own)] = static_cast<int>(n);
  }
  players_.assign(records.size(), PlayerNames{});
  for (std::size_t n = 1; n < records.size(); ++n) {
    const PlayerRecord* named = &records[n];
    if (named->PlayerRecordNumber == 0 && carrier[n] != 0) named = &records[U(carrier[n])];
    PlayerNames& out = players_[n];
    out.first = Trim(named->FirstName);
    out.last = Trim(named->LastName);
    out.nameCell = out.last + "," + out.first;
    out.pitcherRange = records[n].FieldingRange[0];
  }
}

void LeadersByDate::MarkTeams(Program& p, std::array<std::uint8_t, 241>& selected) const {
  selected.fill(0);
  auto mark = [&selected](int first, int last) {
    for (int team = first; team <= last; ++team) selected[U(team)] = 1;
  };
  if (choices.teams <= 0) {
    mark(1, 80);
    mark(201, 240);
  } else if (choices.teams == 1) {
    mark(1, 40);
    mark(201, 240);
  } else if (choices.teams == 2) {
    mark(41, 80);
    mark(221, 240);
  } else if (U(choices.teams - 3) < teamsListTeams_.size()) {
    selected[U(teamsListTeams_[U(choices.teams - 3)])] = 1;
  }
  // The report state's team flags follow the choice, as the other league reports read them.
  auto& flags = p.reports->TeamSelectionFlags;
  for (std::size_t t = 0; t < flags.size() && t < selected.size(); ++t) flags[t] = selected[t];
}

void LeadersByDate::CreditGame(const BoxScoreHeaderRecord& h, int side) {
  const int winning = h.Runs[0] < h.Runs[1] ? 2 : 1;
  const int losing = 3 - winning;
  for (int line = 1; line <= kBoxLinesPerSide; ++line) {
    const std::size_t at = BoxSideLine(side, line);
    const int id = h.BoxPlayerId[at];
    if (id <= 0) continue;
    if (U(id) >= totals_.size()) totals_.resize(U(id) + 1);
    SpanTotals& s = totals_[U(id)];
    if (!s.seen) touched_.push_back(id);
    s.seen = true;
    s.team = h.TeamNumber[BoxSide(side)];
    BoxBattingLine b;
    for (int half = 1; half <= 2; ++half) {
      const BoxBattingLine& l = h.BattingLines[BoxHandSideLine(half, side, line)];
      b.AtBats += l.AtBats, b.BaseHits += l.BaseHits, b.Doubles += l.Doubles, b.Triples += l.Triples;
      b.HomeRuns += l.HomeRuns, b.RunsBattedIn += l.RunsBattedIn, b.BasesOnBalls += l.BasesOnBalls;
      b.Strikeouts += l.Strikeouts, b.HitByPitch += l.HitByPitch, b.SacrificeHits += l.SacrificeHits;
      b.SacrificeFlies += l.SacrificeFlies;
    }
    const BoxBattingExtras& x = h.BattingExtras[at];
    const int pa = b.AtBats + b.BasesOnBalls + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies;
    // Box lines with counts no game produces are left out of the batting.
    const bool plausible = b.SacrificeHits <= 6 && b.SacrificeFlies <= 6 && x.Runs <= 10 && x.StolenBases <= 10 &&
                           b.HomeRuns <= 6 && b.BaseHits <= 12 && b.AtBats >= b.BaseHits && pa >= 1 && pa <= 29;
    if (plausible) {
      s.ab += b.AtBats, s.h += b.BaseHits, s.d += b.Doubles, s.t += b.Triples, s.hr += b.HomeRuns;
      s.rbi += b.RunsBattedIn, s.bb += b.BasesOnBalls, s.k += b.Strikeouts, s.hbp += b.HitByPitch;
      s.sh += b.SacrificeHits, s.sf += b.SacrificeFlies;
      s.games += x.Games, s.runs += x.Runs, s.sb += x.StolenBases;
    }
    const BoxPitchingLine& pl = h.PitchingLines[at];
    const int range = U(id) < players_.size() ? players_[U(id)].pitcherRange : 0;
    if (pl.GamesPitched == 0 && range < 2) continue;
    if (s.gamesPitched > 200) s.gamesPitched = 0;
    ++s.gamesPitched;
    if (s.outs > 3000) s.outs = 0;
    s.outs += pl.OutsRecorded;
    if (id == h.WinningPitcherId && side == winning) ++s.wins;
    if (id == h.LosingPitcherId && side == losing) ++s.losses;
    if (s.saves > 200) s.saves = 0;
    if (id == h.SavePitcherId && side == winning) ++s.saves;
    s.earnedRuns += pl.EarnedRuns;
    s.runsAllowed += pl.RunsAllowed;
    if (s.hitsAllowed > 450) s.hitsAllowed = 0;
    for (int half = 1; half <= 2; ++half) {
      const BoxBattingLine& a = h.PitchingAllowedLines[BoxHandSideLine(half, side, line)];
      s.hitsAllowed += a.BaseHits;
      s.homeRunsAllowed += a.HomeRuns;
      s.walksAllowed += a.BasesOnBalls;
      s.strikeoutsAllowed += a.Strikeouts;
    }
  }
}

bool LeadersByDate::RefreshLeadersByDate(Program& p) {
  const int firstKey = choices.firstMonth * 100 + choices.firstDay;
  const int lastKey = choices.lastMonth * 100 + choices.lastDay;
  if (firstKey > lastKey) {
    p.Prompt().Message("The last day of the range must be after the first day!", "");
    return false;
  }
  p.Prompt().SetBusy(true);
  qualifiedHbp_ = qualifiedSf_ = qualifiedSh_ = qualifiedOuts_ = 0;
  teamGames_.fill(0);
  boxFilesRead_ = 0;
  ReadPlayers(p);
  totals_.assign(players_.size(), SpanTotals{});
  touched_.clear();
  std::array<std::uint8_t, 241> selected{};
  MarkTeams(p, selected);

  LoadGameScores(p);
  const CalendarState& c = *p.calendar;
  const int firstMonth = choices.firstMonth + 1, firstDay = choices.firstDay + 1;
  const int lastMonth = choices.lastMonth + 1, lastDay = choices.lastDay + 1;
  const bool playoffs = choices.gameType == 1;
  const int count = std::min<int>(c.GameResultCount, static_cast<int>(c.GameResultTable.size()) - 1);
  BoxScoreHeaderRecord header;
  for (int n = 1; n <= count; ++n) {
    const GameResultRecord& g = c.GameResultTable[U(n)];
    const int m = g.ScheduledMonth, d = g.ScheduledDay;
    if (m < firstMonth || m > lastMonth) continue;
    if (m == firstMonth && d < firstDay) continue;
    if (m == lastMonth && d > lastDay) continue;
    if ((g.ResultGameKind == 'P') != playoffs) continue;
    bool read = false, readable = false;
    for (int side = 1; side <= 2; ++side) {
      const int team = g.GameTeamNumbers[U(side)];
      if (team < 1 || U(team) >= selected.size() || selected[U(team)] == 0) continue;
      ++teamGames_[U(team)];
      // One read of the game's header serves both of its sides.
      if (!read) {
        read = true;
        readable = ReadBoxScoreHeader(p, BoxSetFileName(TrimRight(g.BoxScoreName)), header);
        if (readable) ++boxFilesRead_;
      }
      if (readable) CreditGame(header, side);
    }
  }
  FillGrids(p);
  NameMostValuable(p);
  p.Prompt().SetBusy(false);
  return true;
}

void LeadersByDate::FillGrids(Program& p) {
  EmptyGrids();
  std::sort(touched_.begin(), touched_.end());
  const double battingMinimum = kBattingMinimums[U(std::clamp(choices.battingMinimum, 0, 5))];
  const double pitchingMinimum = kPitchingMinimums[U(std::clamp(choices.pitchingMinimum, 0, 4))];
  for (int record : touched_) {
    const SpanTotals& s = totals_[U(record)];
    const int team = s.team;
    if (!IsLeagueTeam(team) || teamGames_[U(team)] <= 0) continue;
    if (s.h > 300 || s.ab < s.h || s.bb + s.k + s.runs > 500 || s.gamesPitched > 150) continue;
    const double games = teamGames_[U(team)];
    const std::string& name = U(record) < players_.size() ? players_[U(record)].nameCell : std::string();
    const int pa = s.ab + s.bb + s.hbp + s.sh + s.sf;
    if (battingMinimum == 0 ? pa > 0 : pa / games >= battingMinimum) {
      const int row = batting_.AddRow();
      const double avg = s.ab == 0 ? 0 : static_cast<double>(s.h) / s.ab;
      const double obDown = s.ab + s.bb + s.hbp + s.sf;
      const double obp = obDown == 0 ? 0 : (s.bb + s.hbp + s.h) / obDown;
      const double slg = s.ab == 0 ? 0 : (s.h + s.d + 2.0 * s.t + 3.0 * s.hr) / s.ab;
      const std::array<int, 11> counts{s.games, s.ab, s.h, s.d, s.t, s.hr, s.runs, s.rbi, s.bb, s.k, s.sb};
      batting_.Cell(row, 0) = name;
      batting_.Cell(row, 1) = Abbreviation(p, team);
      for (std::size_t i = 0; i < counts.size(); ++i) batting_.Cell(row, 2 + static_cast<int>(i)) = BareText(counts[i]);
      batting_.Cell(row, 13) = MaskText(avg, mask::Average);
      batting_.Cell(row, 14) = MaskText(obp, mask::Average);
      batting_.Cell(row, 15) = MaskText(slg, mask::Average);
      batting_.Cell(row, 16) = MaskText(obp + slg, mask::Average);
      battingRows_.push_back(record);
      qualifiedHbp_ += s.hbp;
      qualifiedSf_ += s.sf;
      qualifiedSh_ += s.sh;
    }
    if (pitchingMinimum == 0 ? s.outs > 0 : s.outs / 3.0 >= pitchingMinimum * games) {
      const int row = pitching_.AddRow();
      pitching_.Cell(row, 0) = name;
      pitching_.Cell(row, 1) = Abbreviation(p, team);
      pitching_.Cell(row, 2) = BareText(s.gamesPitched);
      pitching_.Cell(row, 3) = InningsCell(s.outs);
      const std::array<int, 9> counts{s.hitsAllowed, s.runsAllowed, s.earnedRuns, s.homeRunsAllowed, s.walksAllowed,
                                      s.strikeoutsAllowed, s.wins, s.losses, s.saves};
      for (std::size_t i = 0; i < counts.size(); ++i) pitching_.Cell(row, 4 + static_cast<int>(i)) = BareText(counts[i]);
      pitching_.Cell(row, 13) = MaskText(s.outs == 0 ? 0 : 9.0 * s.earnedRuns / (s.outs / 3.0), mask::Rate);
      pitchingRows_.push_back(record);
      qualifiedOuts_ += s.outs;
    }
  }
  batting_.SortGeneric(13, false);
  pitching_.SortGeneric(13, true);
  pitchingSortDirection_ = 1;
}

void LeadersByDate::NameMostValuable(Program& p) {
  auto& teams = p.directory->TeamTable;
  if (teams.size() > 99) {
    teams[0].TeamAbbreviation = "--";
    teams[99].TeamAbbreviation = "---";
  }
  auto label = [&](int record) {
    const SpanTotals& s = totals_[U(record)];
    static const PlayerNames kUnnamed;
    const PlayerNames& n = U(record) < players_.size() ? players_[U(record)] : kUnnamed;
    return "MVP: " + n.first + " " + n.last + " (" + Trim(Abbreviation(p, s.team)) + ")";
  };
  double best = 0;
  int chosen = 0;
  for (int record : battingRows_) {
    const SpanTotals& s = totals_[U(record)];
    const double score = 1.5 * s.rbi + 3.5 * s.h + 0.2 * s.t + 0.1 * s.d + 3 * s.hr + 0.1 * s.sb;
    if (score > best) best = score, chosen = record;
  }
  if (chosen != 0) mvpLabel_ = label(chosen);
  best = 0;
  chosen = 0;
  for (int record : pitchingRows_) {
    const SpanTotals& s = totals_[U(record)];
    const double score = 3 * (s.outs / 3.0 - s.earnedRuns) + 10.0 * s.wins;
    if (score > best) best = score, chosen = record;
  }
  if (chosen != 0) mvpPitcherLabel_ = label(chosen);
}

void LeadersByDate::SortBatting(int column) {
  if (column >= 0 && column < batting_.Columns()) batting_.SortGeneric(column, false);
}

void LeadersByDate::SortPitching(int column) {
  if (column < 0 || column >= pitching_.Columns()) return;
  const bool descending = pitchingSortDirection_ == 1;
  pitching_.SortGeneric(column, !descending);
  pitchingSortDirection_ = descending ? 2 : 1;
}

std::vector<std::string> LeadersByDate::ReportLines() const {
  std::vector<std::string> lines;
  // The rows written: the View/Print Max, never past the grid's rows.
  auto rowsOf = [this](const TextGrid& g) {
    const int rows = g.Rows() - 1;
    const int max = choices.viewMax <= 0 ? rows : 10 * choices.viewMax;
    return std::min(rows, max);
  };
  auto gridLines = [&lines](const TextGrid& g, int last, auto wide) {
    for (int row = 0; row <= last; ++row) {
      std::string line = g.Cell(row, 0).substr(0, 25);
      PadTo(line, 27);
      line += g.Cell(row, 1).substr(0, 7);
      PadTo(line, 30);
      for (int col = 2; col < g.Columns(); ++col) line += Column(g.Cell(row, col), wide(col) ? 6 : 4);
      lines.push_back(line);
    }
  };
  auto sum = [](const TextGrid& g, int column, int last) {
    double total = 0;
    for (int row = 1; row <= last; ++row) total += Numeric(g.Cell(row, column));
    return static_cast<long long>(total);
  };

  const int nb = rowsOf(batting_);
  gridLines(batting_, nb, [](int col) { return col >= 13; });
  const long long ab = sum(batting_, 3, nb), h = sum(batting_, 4, nb), d = sum(batting_, 5, nb), t = sum(batting_, 6, nb);
  const long long hr = sum(batting_, 7, nb), r = sum(batting_, 8, nb), rbi = sum(batting_, 9, nb), bb = sum(batting_, 10, nb);
  const long long k = sum(batting_, 11, nb), sb = sum(batting_, 12, nb);
  const double avg = ab == 0 ? 0 : static_cast<double>(h) / ab;
  const double slg = ab == 0 ? 0 : (h + d + 2.0 * t + 3.0 * hr) / ab;
  const double obDown = static_cast<double>(ab + bb + qualifiedHbp_ + qualifiedSf_);
  const double obp = obDown == 0 ? 0 : (h + bb + qualifiedHbp_) / obDown;
  std::string one;
  PadTo(one, 30);
  for (long long v : {ab, d, hr, rbi, k}) one += Whole(v, 8);
  one += MaskRightIn(avg, mask::Average, 10) + MaskRightIn(slg, mask::Average, 12);
  lines.push_back(one);
  std::string two;
  PadTo(two, 34);
  for (long long v : {h, t, r, bb, sb}) two += Whole(v, 8);
  two += MaskRightIn(obp, mask::Average, 12) + MaskRightIn(obp + slg, mask::Average, 12);
  lines.push_back(two);
  lines.push_back("");

  const int np = rowsOf(pitching_);
  gridLines(pitching_, np, [](int col) { return col == 3 || col == 13; });
  const long long ph = sum(pitching_, 4, np), pr = sum(pitching_, 5, np), er = sum(pitching_, 6, np);
  const long long phr = sum(pitching_, 7, np), pbb = sum(pitching_, 8, np), pk = sum(pitching_, 9, np);
  const long long w = sum(pitching_, 10, np), l = sum(pitching_, 11, np), sv = sum(pitching_, 12, np);
  const double era = qualifiedOuts_ < 1 ? 0 : 9.0 * er / (qualifiedOuts_ / 3.0);
  std::string three;
  PadTo(three, 28);
  three += Whole(qualifiedOuts_ / 3, 12);
  for (long long v : {pr, phr, pk, l}) three += Whole(v, 8);
  three += MaskRightIn(era, mask::Rate, 10);
  lines.push_back(three);
  std::string four;
  PadTo(four, 36);
  for (long long v : {ph, er, pbb, w, sv}) four += Whole(v, 8);
  lines.push_back(four);
  return lines;
}

void LeadersByDate::ViewPrint(Program& p) {
  p.reports->ReportKind = "DATABASE";
  ReportWriter out(p);
  out.Lines(ReportLines());
  if (out.Close()) PresentReport(p);
}

}  // namespace bb
