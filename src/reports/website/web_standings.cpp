/*
 * Reads team and manager records into tables indexed by team number and lays them out as
 * fixed-column standings text. BuildWebStandings lists the teams in use, works out each percentage
 * and the games still to play, and sorts the list by percentage; the division blocks and wild-card
 * tables then walk that one sorted list. The first team met in a division counts as its leader.
 * The division blocks must run before the wild-card tables, because they set the leader marks by
 * which those tables leave the leaders out.
 */
#include "reports/website/web_standings.h"

#include <cmath>
#include <cstdlib>

#include "platform/files/record_file.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/league/team_directory.h"

namespace bb {

namespace {

std::size_t U(int n) { return static_cast<std::size_t>(n); }

// Pads so that the next text starts at the 1-based `column`: 17 characters padded for column 20
// become 19. Text already that long is left uncut, and what follows it moves right.
std::string PadTo(std::string s, std::size_t column) {
  if (s.size() + 1 < column) s.resize(column - 1, ' ');
  return s;
}

std::string Num(long long n) { return BareText(n); }

// Wins "-" losses, the wins right-aligned and the losses left-aligned.
std::string Pair(long long wins, std::size_t winWidth, long long losses, std::size_t lossWidth) {
  return RightIn(Num(wins), winWidth) + "-" + LeftIn(Num(losses), lossWidth);
}

// Working figures of one build, indexed by team number up to 240. Slot 0 of `list` is a filler, so
// the number of teams is list.size() - 1. A leaderMark of 99 means that the team heads its
// division.
struct Table {
  std::vector<int> list{0};  // 1-based
  std::array<double, 241> pct{};
  std::array<int, 241> remaining{};
  std::array<int, 241> leaderMark{};
  std::array<bool, 9> divisionInUse{};
};

std::string TeamLine(const WebStandingsInput& in, const Table& t, int team, bool clinched, double behind,
                     bool magicColumn, bool leader, int magic) {
  const TeamRecord& r = in.teams[U(team)];
  const ManagerRecord& m = in.managers[U(team)];
  std::string s = clinched ? "x-" : "  ";
  s += LeftIn(r.TeamCity, 15);
  s = PadTo(s, 20) + RightIn(Num(r.ReplayWins), 3);
  s = PadTo(s, 24) + RightIn(Num(r.ReplayLosses), 4);
  s = PadTo(s, 28) + MaskRightIn(t.pct[U(team)], mask::Average, 5);
  s += behind == 0 ? "     -" : MaskRightIn(behind, mask::Tenths, 6);
  if (magicColumn) {
    if (leader) s += "    -";
    else s += magic > 0 ? RightIn(Num(magic), 5) : "    E";
    s += " ";
  }
  // A 2 in the last ten results is a win and a 1 a loss; other values count for neither, so the
  // two figures can add up to less than ten.
  int won = 0, lost = 0;
  for (std::uint8_t g : r.LastTenResults) {
    if (g == 2) ++won;
    if (g == 1) ++lost;
  }
  s += RightIn(Num(won), 3) + "-" + LeftIn(Num(lost), 3);
  const int streak = r.WinStreak;
  if (std::abs(streak) < 10) s += " ";
  if (streak > 0) s += "W" + LeftIn(Num(streak), 2);
  else if (streak < 0) s += "L" + LeftIn(Num(-streak), 2);
  else s += "   ";
  s += RightIn(Num(r.TeamRunTotals[1].RunsScored), 4);
  s += RightIn(Num(r.TeamPitchingTotals[1].RunsAllowed), 5);
  s += Pair(r.HomeWins, 5, r.HomeLosses, 4);
  // The road record is not read but derived: all wins and losses less those at home.
  s += Pair(r.ReplayWins - r.HomeWins, 3, r.ReplayLosses - r.HomeLosses, 3);
  s += Pair(r.DivisionWins, 4, r.DivisionLosses, 4);
  s += Pair(m.VsLeftWins, 3, m.VsLeftLosses, 4);
  s += Pair(m.VsRightWins, 3, m.VsRightLosses, 4);
  s += Pair(m.OneRunWins, 3, m.OneRunLosses, 4);
  s += RightIn(Num(m.ExtraInningWins), 3) + "-" + Num(m.ExtraInningLosses);
  return s;
}

// Modes 1 to 3 show the column once that many quarters of the season are played: mode 2 with 162
// games needs 0.25 * 2 * 162 = 81. Mode 4 shows it from the start, and other modes leave it out.
bool MagicColumnShown(int mode, int played, int season) {
  if (mode == 4) return true;
  if (mode < 1 || mode > 3) return false;
  return played >= 0.25 * mode * season;
}

// The division blocks; leaders get their mark in `t`.
void DivisionBlocks(const WebStandingsInput& in, Table& t, std::vector<std::string>& out) {
  const int n = static_cast<int>(t.list.size()) - 1;
  for (int d = 1; d <= 8; ++d) {
    if (!t.divisionInUse[U(d)]) continue;
    if (d == 1) out.push_back("  " + in.leagueNames[0]);
    else if (d == 5) {
      out.emplace_back();
      out.push_back("  " + in.leagueNames[1]);
    } else {
      out.emplace_back();
    }
    std::string header = PadTo("  " + LeftIn(in.divisionNames[U(d - 1)], 13), 20) + "  W   L   Pct    GB";
    bool leaderFound = false, magicColumn = false;
    int reference = 0, magic = 0;
    for (int k = 1; k <= n; ++k) {
      const int team = t.list[U(k)];
      if (WebDivisionOf(team) != d) continue;
      const TeamRecord& r = in.teams[U(team)];
      // The list is sorted by percentage, so the first team found here leads the division. The
      // header waits for it, since the leader's played and remaining games decide whether the
      // magic column is shown.
      if (!leaderFound) {
        leaderFound = true;
        reference = r.ReplayWins - r.ReplayLosses;
        t.leaderMark[U(team)] = 99;
        const int played = r.ReplayWins + r.ReplayLosses;
        magicColumn = MagicColumnShown(in.magicNumberMode, played, played + t.remaining[U(team)]);
        if (magicColumn) header += "   E# ";
        header += "  L10  Stk Runs  Opp   Home    Road     Div     vsL     vsR    1Run     EI";
        out.push_back(header);
        // The rival is the other team in use of this division that can still reach the most wins,
        // its present wins plus its remaining games. On a tie the lower team number stays.
        int rival = 0, best = 0;
        ForEachLeagueTeamNumber([&](int other) {
          if (other == team || WebDivisionOf(other) != d || in.teams[U(other)].TeamInUse != 1) return;
          const int sum = in.teams[U(other)].ReplayWins + t.remaining[U(other)];
          if (sum > best) {
            best = sum;
            rival = other;
          }
        });
        const int rivalLosses = rival == 0 ? 0 : in.teams[U(rival)].ReplayLosses;
        // Remaining games plus losses plus 1, less the rival's losses: 10 left, 60 lost and a
        // rival with 65 losses give 10 + 60 + 1 - 65 = 6. At 0 or below the leader gets the "x-"
        // mark. Without a rival nothing is subtracted, so the number stays at 1 or more.
        magic = t.remaining[U(team)] + r.ReplayLosses + 1 - rivalLosses;
        out.push_back(TeamLine(in, t, team, magic <= 0, 0, magicColumn, true, magic));
        continue;
      }
      // Games behind are half the gap between the win-loss differences: a leader at 60-40 has 20,
      // a team at 55-45 has 10, so it is 5.0 behind.
      const double behind = (reference - (r.ReplayWins - r.ReplayLosses)) / 2.0;
      out.push_back(TeamLine(in, t, team, false, behind, magicColumn, false, magic));
    }
  }
}

// League 1 takes divisions 1 to 4 and league 2 takes 5 to 8. With fewer than two divisions in use
// the league gets no table. Games behind are measured from the best team that does not lead a
// division, which is the first one kept.
void WildCard(const WebStandingsInput& in, const Table& t, int league, std::vector<std::string>& out) {
  const int first = league == 1 ? 1 : 5;
  int used = 0;
  for (int d = first; d < first + 4; ++d) used += t.divisionInUse[U(d)] ? 1 : 0;
  if (used < 2) return;
  out.emplace_back();
  if (league == 1) out.emplace_back("  Wild Card Standings");
  out.push_back(PadTo("  " + LeftIn(in.leagueNames[U(league - 1)], 13), 17) + "    W   L   Pct    GB ");
  bool haveReference = false;
  int reference = 0;
  const int n = static_cast<int>(t.list.size()) - 1;
  for (int k = 1; k <= n; ++k) {
    const int team = t.list[U(k)];
    const int d = WebDivisionOf(team);
    if (d < first || d >= first + 4 || t.leaderMark[U(team)] == 99) continue;
    const TeamRecord& r = in.teams[U(team)];
    if (!haveReference) {
      haveReference = true;
      reference = r.ReplayWins - r.ReplayLosses;
    }
    const double behind = (reference - (r.ReplayWins - r.ReplayLosses)) / 2.0;
    std::string s = "  " + LeftIn(r.TeamCity, 15);
    s = PadTo(s, 19) + MaskRightIn(r.ReplayWins, "##0", 3);
    s = PadTo(s, 23) + MaskRightIn(r.ReplayLosses, "##0", 3);
    s = PadTo(s, 27) + MaskRightIn(t.pct[U(team)], mask::Average, 5);
    s = PadTo(s, 33) + (behind == 0 ? std::string("    -") : MaskRightIn(behind, mask::Tenths, 5));
    out.push_back(s);
  }
}

}  // namespace

// Adding 0.999 before the floor keeps the tenth team in its own division: team 10 gives 1.999, so
// 1, and team 11 gives 2.099, so 2. Teams 201 to 240 come out as 21 to 24, outside the eight
// divisions, and so appear in no block or wild-card table.
int WebDivisionOf(int team) { return static_cast<int>(std::floor(team / 10.0 + 0.999)); }

WebStandingsInput ReadWebStandingsInput(Program& p) {
  WebStandingsInput in;
  in.teams.assign(241, TeamRecord{});
  in.managers.assign(241, ManagerRecord{});
  const Bytes all = ReadRecords(p.LeagueFile(kTeamFileName), 1, 240, kTeamRecordLength);
  const auto managerFile = p.LeagueFile(kManagerFileName);
  Bytes record;
  ForEachLeagueTeamNumber([&](int team) {
    const auto from = all.begin() + static_cast<std::ptrdiff_t>(U(team - 1) * kTeamRecordLength);
    in.teams[U(team)] = DecodeTeamRecord(Bytes(from, from + static_cast<std::ptrdiff_t>(kTeamRecordLength)));
    if (in.teams[U(team)].TeamInUse != 1) return;
    // One buffer serves all managers. It is zeroed before each read and brought back to full
    // length after it, so that the decoder gets a whole record.
    record.assign(kManagerRecordLength, 0);
    ReadRecord(managerFile, team, kManagerRecordLength, record);
    record.resize(kManagerRecordLength, 0);
    in.managers[U(team)] = DecodeManager(record);
  });
  const CalendarState& c = *p.calendar;
  for (int e = 1; e <= c.ScheduledGameCount && U(e) < c.ScheduleTable.size(); ++e) in.schedule.push_back(c.ScheduleTable[U(e)]);
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  for (std::size_t l = 0; l < 2; ++l) in.leagueNames[l] = LeftIn(rules.LeagueNames[l], 20);
  for (std::size_t d = 0; d < 8; ++d) in.divisionNames[d] = rules.DivisionNames[d];
  in.magicNumberMode = p.settings->record.Get(setting::StandingsMagicNumberMode);
  return in;
}

std::vector<std::string> BuildWebStandings(const WebStandingsInput& in) {
  Table t;
  ForEachLeagueTeamNumber([&](int team) {
    const TeamRecord& r = in.teams[U(team)];
    if (r.TeamInUse != 1) return;
    t.list.push_back(team);
    const int decisions = r.ReplayWins + r.ReplayLosses;
    // A team without a decision gets 0, which avoids a division by zero and puts it at the end of
    // the order.
    t.pct[U(team)] = decisions == 0 ? 0.0 : static_cast<double>(r.ReplayWins) / decisions;
    const int d = WebDivisionOf(team);
    if (d >= 1 && d <= 8) t.divisionInUse[U(d)] = true;
  });
  for (const ScheduleGameRecord& g : in.schedule) {
    if (g.ScheduledGameStatus != 'U') continue;
    for (int side = 1; side <= 2; ++side) {
      const int team = g.GameTeamNumbers[U(side)];
      // Other team numbers are passed over, which also keeps the index inside the table.
      if ((team >= 1 && team <= 80) || (team > 200 && team <= 240)) ++t.remaining[U(team)];
    }
  }
  const int n = static_cast<int>(t.list.size()) - 1;
  // The test says when two entries must change places, here when the earlier has the lower
  // percentage, so the best team ends up first. Only the team numbers move; the percentages stay
  // under their team number.
  ExchangeSort(
      1, n, [&](int j, int i) { return t.pct[U(t.list[U(i)])] < t.pct[U(t.list[U(j)])]; },
      [&](int i, int j) { std::swap(t.list[U(i)], t.list[U(j)]); });
  std::vector<std::string> out;
  DivisionBlocks(in, t, out);
  WildCard(in, t, 1, out);
  WildCard(in, t, 2, out);
  return out;
}

}  // namespace bb
