/*
 * Builds the standings report as fixed-width text lines and appends it to the report file. A
 * StandingsWriter first gathers each team's wins, losses, remaining games and division and sorts
 * the teams, then prints the title, the division tables and the wild card tables. That order
 * matters: the division tables depend on the sorted list, and the wild card tables on the
 * divisions printed and the leaders found there. Appending a report first resets implausible
 * manager counters, since the replay table prints them.
 */
#include "reports/league/standings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "game/text/league_report_texts.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/index_cast.h"
#include "program/directory_state.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "reports/leaders/leader_rules.h"
#include "season/scheduled/standings_panel.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"

namespace bb {

namespace {

enum class Kind { Real, Replay, ReplayReal, Other };

// The match is exact, including case. Any other text gives Other, which prints replay results and
// the replay title but neither the split columns nor the real record.
Kind KindOf(const std::string& text) {
  if (text == "Real") return Kind::Real;
  if (text == "Replay") return Kind::Replay;
  if (text == "Replay/Real") return Kind::ReplayReal;
  return Kind::Other;
}

// The number's text ending at the field's right edge; a longer text keeps its last
// characters.
std::string RightIn(const std::string& text, std::size_t n) {
  if (text.size() >= n) return text.substr(text.size() - n);
  return std::string(n - text.size(), ' ') + text;
}
std::string RightIn(long long value, std::size_t n) { return RightIn(std::to_string(value), n); }
// The number's text from the field's left edge; a longer text keeps its first ones.
std::string LeftIn(long long value, std::size_t n) {
  const std::string text = std::to_string(value);
  if (text.size() >= n) return text.substr(0, n);
  return text + std::string(n - text.size(), ' ');
}
// Cuts or pads to exactly n characters, so the columns after a name do not move.
std::string Fit(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, std::min(text.size(), n));
  out.resize(n, ' ');
  return out;
}
// Moves the print position to 1-based `column` (nothing when already past it).
void TabTo(std::string& line, std::size_t column) {
  // The next character appended lands on the column: a 17-character line tabbed to column 20 grows
  // to 19 characters.
  if (line.size() + 1 < column) line.resize(column - 1, ' ');
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII letters,
  // hence the cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Keeps a schedule entry with a number outside 1-80 and 201-240, such as 0, from being counted in
// the table.
bool InTeamRange(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

// Both orders keep the divisions of a league together, which lets DivisionTables print the league
// name just once, above its first table.
constexpr std::array<int, 12> kDivisionOrder{1, 2, 3, 4, 9, 10, 5, 6, 7, 8, 11, 12};
constexpr std::array<int, 12> kReversedDivisionOrder{4, 3, 2, 1, 9, 10, 8, 7, 6, 5, 11, 12};

// Divisions 1-4, 9 and 10 belong to league 1; 5-8, 11 and 12 to league 2.
int LeagueOfDivision(int d) { return (d <= 4 || d == 9 || d == 10) ? 1 : 2; }

struct Standing {
  int wins = 0, losses = 0, remaining = 0;
  int division = 0;  // the league in one-division mode
  bool inUse = false;
};

// Serves one report: Lines moves the text out, and the order and remaining counts are not reset
// for a second run. Holds references to the program, the request and the team table, so all three
// must outlive it.
class StandingsWriter {
 public:
  StandingsWriter(Program& p, const StandingsRequest& r)
      : p_(p), r_(r), kind_(KindOf(r.kind)), teams_(r.teams != nullptr ? *r.teams : p.directory->TeamTable) {}

  std::vector<std::string> Lines() {
    Prepare();
    Title();
    DivisionTables();
    WildCardTables();
    return std::move(out_);
  }

 private:
  const TeamRecord& Team(int t) const { return teams_[U(t)]; }
  Standing& At(int t) { return table_[U(t)]; }

  void Prepare() {
    const LeagueRulesRecord& rules = p_.rules->LeagueRules;
    oneDivision_ = rules.StandingsAsOneDivision == 1;
    years_ = ShowTeamYears(p_) == 1;
    bool replayResults = false;
    // True as soon as one team has a replay win or loss; it decides the sort key of the combined
    // report below.
    for (int t : AllTeamNumbers()) replayResults = replayResults || Team(t).ReplayWins > 0 || Team(t).ReplayLosses > 0;

    for (int t : AllTeamNumbers()) {
      const TeamRecord& r = Team(t);
      Standing& s = At(t);
      s.inUse = r.TeamInUse == 1;
      s.division = oneDivision_ ? LeagueOfTeamNumber(t) : DivisionOfTeam(t);
      if (!s.inUse) continue;
      hasTeams_[U(s.division)] = true;
      s.wins = kind_ == Kind::Real ? r.RealWins : r.ReplayWins;
      s.losses = kind_ == Kind::Real ? r.RealLosses : r.ReplayLosses;
    }
    if (kind_ != Kind::Real) {
      const CalendarState& c = *p_.calendar;
      // The schedule is read from entry 1, so the last usable index is the size less one. An empty
      // table gives -1 and the loop does not run.
      const int last = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
      for (int i = 1; i <= last; ++i) {
        const ScheduleGameRecord& g = c.ScheduleTable[U(i)];
        // Only games with status 'U' count as remaining, one for each of the two sides.
        if (g.ScheduledGameStatus != 'U') continue;
        for (int side = 1; side <= 2; ++side) {
          const int t = g.GameTeamNumbers[U(side)];
          if (InTeamRange(t)) ++At(t).remaining;
        }
      }
    }

    const bool second = r_.leagueChoice == 2;
    // The combined report sorts by the real record until a replay result exists, since with every
    // replay record at 0-0 the replay key could not separate the teams.
    const bool realKey = kind_ == Kind::Real || (kind_ == Kind::ReplayReal && !replayResults);
    std::vector<double> keys;
    // League choice 2 walks 41-80 and then 221-240; any other choice walks 1-80 and then 201-240.
    // The jump at 81 skips the gap between the two ranges.
    for (int t = second ? 41 : 1; t <= 240; ++t) {
      if (t == 81) t = second ? 221 : 201;
      if (!At(t).inUse) continue;
      const TeamRecord& r = Team(t);
      order_.push_back(t);
      keys.push_back(realKey ? StandingsSortKey(r.RealWins, r.RealLosses) : StandingsSortKey(r.ReplayWins, r.ReplayLosses));
    }
    // keys[i] belongs to order_[i], so the two lists must be filled in step. Later code takes the
    // first team of a division in this order as its leader.
    ExchangeSortByKey(order_, keys);
  }

  void Title() {
    std::string title = p_.rules->LeagueTitle;
    if (kind_ == Kind::Real) {
      title += " Real Standings";
    } else if (r_.asOfDate) {
      title += " Replay Standings on " + TableText(p_.settings->tables.MonthNames, r_.asOfMonth) + " " +
               std::to_string(r_.asOfDay);
    } else {
      title += " Replay Standings";
    }
    out_.push_back(title + " - " + NextGameDateText(p_));
    out_.push_back("");
  }

  // Mode 1 shows nicknames for all teams, mode 2 for favourites only, and other modes the city.
  // Only the city form carries the season year.
  std::string Name(int t) const {
    const TeamRecord& r = Team(t);
    const int mode = p_.settings->record.Get(setting::StandingsTeamNameDisplay);
    // The favourites are stored from index 0 while team numbers start at 1.
    const bool favourite = p_.rules->LeagueRules.FavouriteTeams[U(t - 1)] != 0;
    if (mode == 1 || (mode == 2 && favourite)) {
      const std::string nick = Fit(r.TeamNickname, 15);
      return p_.settings->record.Get(setting::FavoriteTeamsUpperCase) == 1 ? Upper(nick) : nick;
    }
    return YearPrefix(t) + Fit(r.TeamCity, 15);
  }
  std::string YearPrefix(int t) const { return years_ ? std::to_string(Team(t).TeamSeasonYear) + " " : std::string(); }

  // A team without a decision gets 0 instead of a division by zero.
  static std::string Pct(int w, int l) { return FormatNumber(w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0, "#.000"); }

  // The leader's magic number: its remaining games and losses against the losses of
  // the division's team with the most remaining games plus wins.
  int MagicNumber(int leader) {
    const Standing& l = At(leader);
    int rival = 0;
    for (int t : AllTeamNumbers()) {
      if (t == leader || !At(t).inUse || At(t).division != l.division) continue;
      if (rival == 0 || At(t).remaining + At(t).wins > At(rival).remaining + At(rival).wins) rival = t;
    }
    // With 10 games left, 60 losses and a rival at 68 losses this gives 10 + 60 + 1 - 68 = 3.
    // Without a rival in the division nothing is subtracted, so the result stays above zero.
    return l.remaining + l.losses + 1 - (rival == 0 ? 0 : At(rival).losses);
  }

  // Mode 4 shows the column from the start, and modes 1 to 3 once the leader has played a quarter,
  // half or three quarters of its games. In mode 2 with 162 games that is from game 81 on. Other
  // modes hide it.
  bool EliminationShown(int leader) {
    const Standing& l = At(leader);
    const int mode = p_.settings->record.Get(setting::StandingsMagicNumberMode);
    if (mode == 4) return true;
    if (mode < 1 || mode > 3) return false;
    return l.wins + l.losses >= (l.remaining + l.wins + l.losses) * (0.25 * mode);
  }

  // Wins align right and losses left, so the hyphens of a column stand under each other.
  static std::string Record(long long w, std::size_t wWidth, long long l, std::size_t lWidth) {
    return RightIn(w, wWidth) + "-" + LeftIn(l, lWidth);
  }

  // Positive counts wins and negative counts losses. The text is four characters wide in every
  // case: 3 gives " W3 ", -12 gives "L12 " and 0 gives blanks.
  static std::string Streak(int streak) {
    const int a = std::abs(streak);
    std::string s = a < 10 ? " " : "";
    if (streak > 0) s += "W" + LeftIn(streak, 2);
    else if (streak < 0) s += "L" + LeftIn(a, 2);
    else s += "   ";
    if (a > 9) s += " ";
    return s;
  }

  // The team figures come from the request's team table when it has one, but the counters against
  // left and right, in one-run games and in extra innings come from the directory's manager table.
  // Road records are the replay totals less the home ones.
  std::string Splits(int t) const {
    const TeamRecord& r = Team(t);
    const ManagerRecord& m = p_.directory->ManagerTable[U(t)];
    int lastWins = 0, lastLosses = 0;
    // A 2 is a win and a 1 a loss; other values count for neither, so a team with few games shows
    // fewer than ten.
    for (std::uint8_t result : r.LastTenResults) {
      lastWins += result == 2 ? 1 : 0;
      lastLosses += result == 1 ? 1 : 0;
    }
    const int scored = r.TeamRunTotals[1].RunsScored;
    const int allowed = r.TeamPitchingTotals[1].RunsAllowed;
    // The last field of the line is cut to three characters but not padded, as nothing follows it.
    std::string extraLosses = std::to_string(m.ExtraInningLosses);
    return Record(lastWins, 3, lastLosses, 3) + Streak(r.WinStreak) + RightIn(scored, 4) + RightIn(allowed, 5) +
           RightIn(scored - allowed, 6) + Record(r.HomeWins, 5, r.HomeLosses, 4) +
           Record(r.ReplayWins - r.HomeWins, 3, r.ReplayLosses - r.HomeLosses, 3) +
           Record(r.DivisionWins, 4, r.DivisionLosses, 4) + Record(m.VsLeftWins, 3, m.VsLeftLosses, 4) +
           Record(m.VsRightWins, 3, m.VsRightLosses, 4) + Record(m.OneRunWins, 3, m.OneRunLosses, 4) +
           RightIn(m.ExtraInningWins, 3) + "-" + extraLosses.substr(0, 3);
  }

  // Prints a table for each division that has a team in use and records the division in printed_
  // and its leader in leaders_ for the wild card tables.
  void DivisionTables() {
    const bool reversed = p_.settings->record.Get(setting::ReverseDivisionOrder) == 1;
    // In one-division mode the tables are the two leagues, the first league first.
    const auto& order = reversed && !oneDivision_ ? kReversedDivisionOrder : kDivisionOrder;
    const std::size_t column = years_ ? 25 : 20;
    std::array<bool, 3> leagueNamed{};
    for (int d : order) {
      if (oneDivision_ && d > 2) continue;
      if (!hasTeams_[U(d)]) continue;
      printed_[U(d)] = true;
      const LeagueRulesRecord& rules = p_.rules->LeagueRules;
      std::string name;
      if (oneDivision_) {
        name = Fit(rules.LeagueNames[U(d - 1)], 20).substr(0, 13);
      } else {
        const int league = LeagueOfDivision(d);
        if (league == 2) out_.push_back("");
        if (!leagueNamed[U(league)]) {
          leagueNamed[U(league)] = true;
          out_.push_back("  " + Fit(rules.LeagueNames[U(league - 1)], 20));
        } else {
          out_.push_back("");
        }
        name = Trim(rules.DivisionNames[U(d - 1)]).substr(0, 13);
      }
      if (oneDivision_) out_.push_back("");
      std::string header = "  " + name;
      TabTo(header, column);
      header += "  W    L    Pct    GB";

      int leader = 0;
      bool eliminationOn = false;
      // Rows are collected before the header is written, because only the leader tells whether the
      // header needs the elimination column.
      std::vector<std::string> rows;
      for (int t : order_) {
        if (At(t).division != d) continue;
        if (leader == 0) {
          leader = t;
          leaders_[U(t)] = true;
          eliminationOn = kind_ != Kind::Real && EliminationShown(t);
        }
        rows.push_back(Row(t, leader, eliminationOn, column));
      }
      // The elimination heading stands over its column in every kind that has one.
      if (eliminationOn) header += "    E# ";
      if (kind_ == Kind::ReplayReal) header += "    Real";
      if (kind_ == Kind::Replay)
        header += "  L10  Stk Runs  Opp  Diff   Home    Road     Div     vsL     vsR    1Run      EI";
      out_.push_back(header);
      out_.insert(out_.end(), rows.begin(), rows.end());
    }
  }

  // One team's line, measured against the leader of its division. The column is where the wins
  // begin; it moves right by five when years are shown, the width of a four-digit year and a
  // space.
  std::string Row(int t, int leader, bool eliminationOn, std::size_t column) {
    const Standing& s = At(t);
    const Standing& l = At(leader);
    const bool isLeader = t == leader;
    // A magic number of zero or less means no rival can still catch the leader, which earns the
    // "x-" mark.
    std::string row = (kind_ != Kind::Real && isLeader && MagicNumber(t) <= 0) ? "x-" : "  ";
    row += Name(t);
    TabTo(row, column);
    row += RightIn(s.wins, 3);
    TabTo(row, column + 4);
    row += RightIn(s.losses, 4);
    TabTo(row, column + 8);
    row += RightIn(Pct(s.wins, s.losses), 7);
    // Half the difference of the two win-loss margins: a leader at 90-60 (+30) and a team at 85-64
    // (+21) are 4.5 games apart. A team level with the leader also shows a dash.
    const double behind = isLeader ? 0.0 : ((l.wins - l.losses) - (s.wins - s.losses)) / 2.0;
    row += behind == 0 ? "     -" : RightIn(FormatNumber(behind, "##0.0"), 6);
    if (kind_ != Kind::Real && eliminationOn) {
      if (isLeader) {
        row += "     -";
      } else {
        // With 10 games left for both teams and 5 games behind this is floor(1.5 + 10 - 5) = 6. At
        // 11 games behind it is floor(0.5) = 0, and the team shows E.
        const int e = static_cast<int>(std::floor(1.5 + (s.remaining + l.remaining) / 2.0 - behind));
        row += e > 0 ? RightIn(e, 6) : "     E";
      }
      row += "  ";
    }
    if (kind_ == Kind::ReplayReal) row += "  " + Record(Team(t).RealWins, 3, Team(t).RealLosses, 3);
    if (kind_ == Kind::Replay) row += Splits(t);
    return row;
  }

  void WildCardTables() {
    if (p_.rules->LeagueRules.DisplayWildCardStandings != 1 || oneDivision_) return;
    for (int league = 1; league <= 2; ++league) {
      int divisions = 0;
      for (int d = 1; d <= 12; ++d) divisions += printed_[U(d)] && LeagueOfDivision(d) == league ? 1 : 0;
      // A league with a single printed division gets no wild card table.
      if (divisions < 2) continue;
      out_.push_back("");
      if (league == 1) out_.push_back("  Wild Card Standings");
      std::string header = "  " + Fit(p_.rules->LeagueRules.LeagueNames[U(league - 1)], 20).substr(0, years_ ? 18 : 13);
      TabTo(header, years_ ? 22 : 17);
      out_.push_back(header + "    W   L   Pct    GB ");
      int wildLeader = 0;
      for (int t : order_) {
        if (LeagueOfTeamNumber(t) != league || leaders_[U(t)]) continue;
        // The best team that leads no division heads the table, and the others' games behind are
        // counted from it rather than from a division leader.
        if (wildLeader == 0) wildLeader = t;
        out_.push_back(WildCardRow(t, wildLeader));
      }
    }
  }

  std::string WildCardRow(int t, int wildLeader) const {
    const TeamRecord& r = Team(t);
    const TeamRecord& l = Team(wildLeader);
    const std::string prefix = YearPrefix(t);
    // A year before the city pushes all later columns right by its own length, in line with the
    // wider header.
    const std::size_t shift = prefix.size();
    std::string row = "  " + prefix + Fit(r.TeamCity, 15);
    TabTo(row, 19 + shift);
    row += RightIn(FormatNumber(r.ReplayWins, "##0"), 3);
    TabTo(row, 23 + shift);
    row += RightIn(FormatNumber(r.ReplayLosses, "##0"), 3);
    TabTo(row, 27 + shift);
    row += RightIn(Pct(r.ReplayWins, r.ReplayLosses), 5);
    TabTo(row, 33 + shift);
    const double behind = ((l.ReplayWins - l.ReplayLosses) - (r.ReplayWins - r.ReplayLosses)) / 2.0;
    row += behind == 0 ? "    -" : RightIn(FormatNumber(behind, "##0.0"), 5);
    return row;
  }

  Program& p_;
  const StandingsRequest& r_;
  Kind kind_;
  const std::vector<TeamRecord>& teams_;
  bool oneDivision_ = false;
  bool years_ = false;
  // Indexed by team number, as is leaders_, with entry 0 unused; hence the extra element.
  std::array<Standing, kTeamNumberCapacity + 1> table_{};
  std::array<bool, kDivisionCount + 1> hasTeams_{};
  std::array<bool, kDivisionCount + 1> printed_{};
  std::array<bool, kTeamNumberCapacity + 1> leaders_{};
  std::vector<int> order_;
  std::vector<std::string> out_;
};

// One counter beyond its limit is enough: 150 still passes, 151 does not.
bool CountersOutOfRange(const ManagerRecord& m) {
  auto handed = [](int n) { return n < 0 || n > 150; };
  return handed(m.VsLeftWins) || handed(m.VsLeftLosses) || handed(m.VsRightWins) || handed(m.VsRightLosses) ||
         m.OneRunWins > 150 || m.OneRunLosses > 150 || m.ExtraInningWins > 150 || m.ExtraInningLosses > 150;
}

bool CountersZero(const ManagerRecord& m) {
  return m.VsLeftWins == 0 && m.VsLeftLosses == 0 && m.VsRightWins == 0 && m.VsRightLosses == 0 && m.OneRunWins == 0 &&
         m.OneRunLosses == 0 && m.ExtraInningWins == 0 && m.ExtraInningLosses == 0;
}

}  // namespace

// Takes the kind from the session's chosen stat set; the other fields keep their defaults.
StandingsRequest CurrentStandingsRequest(const Program& p) {
  StandingsRequest r;
  r.kind = p.session.StandingsStatSet;
  return r;
}

// Only builds the lines; the counters are not repaired first, as they are in
// AppendStandingsReport.
std::vector<std::string> DisplayStandings(Program& p, const StandingsRequest& request) {
  return StandingsWriter(p, request).Lines();
}

std::vector<std::string> StandingsReportLines(Program& p) { return DisplayStandings(p, CurrentStandingsRequest(p)); }

// Returns the number of teams reset. Does nothing for standings as of a date, during a game or on
// an internet client, so the stored records stay untouched then.
int RepairStandingsCounters(Program& p, const StandingsRequest& request) {
  if (request.asOfDate || p.session.GameInProgress == "Y" || p.session.InternetClientFlag == "Y") return 0;
  int repaired = 0;
  for (int t : AllTeamNumbers()) {
    const TeamRecord& r = p.directory->TeamTable[U(t)];
    ManagerRecord& m = p.directory->ManagerTable[U(t)];
    const bool noDecisions = r.ReplayWins == 0 && r.ReplayLosses == 0;
    // A team is reset when a counter is out of range, or when it has counts but no replay win or
    // loss they could come from. All eight counters are cleared together, even if only one was
    // bad.
    if (!CountersOutOfRange(m) && !(noDecisions && !CountersZero(m))) continue;
    m.VsLeftWins = m.VsLeftLosses = m.VsRightWins = m.VsRightLosses = 0;
    m.OneRunWins = m.OneRunLosses = m.ExtraInningWins = m.ExtraInningLosses = 0;
    WriteManagerRecords(p, t);
    ++repaired;
  }
  return repaired;
}

// The repair has to come before the lines are built, or the old counters would be printed. The
// result tells whether closing the file succeeded; the report kind is set either way.
bool AppendStandingsReport(Program& p, const StandingsRequest& request) {
  RepairStandingsCounters(p, request);
  ReportWriter out(p, ReportWriter::Open::Append);
  out.Lines(DisplayStandings(p, request));
  const bool written = out.Close();
  p.reports->ReportKind = "STANDINGS";
  return written;
}

}  // namespace bb
