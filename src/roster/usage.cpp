/*
 * Turns real and replay usage into the cells and headings of the batting and pitching usage views,
 * and builds a photo strip and a roster count text from the same team tables. UsageViewLabels must
 * run before FillUsageRow on the same context, because it stores the penalty starts that the pace
 * warnings read. FillUsageRow then gathers each block's counts, limits and exemptions in a
 * Measure, and FillBlock writes them into six neighbouring cells. Batting has one such block,
 * pitching one for innings or batters faced and one for starts.
 */
#include "roster/usage.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/picker/usage_penalties.h"
#include "engine/session/game_state.h"
#include "engine/stats/batter_rates.h"
#include "platform/grid/number_text.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/roster_limits.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace {

// Rounds down and not toward zero, which matters for a negative carry: -0.5 becomes -1.
int IntOf(double v) { return static_cast<int>(std::floor(v)); }

bool CarriesOver(const Program& p, const UsageContext& c) {
  return p.rules->LeagueRules.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] == 1 && c.InPlayoffs == 1;
}

// The text of a penalties label: where the table in force starts, with the
// regular season's start added when its usage carries over into the playoffs.
std::string PenaltyLabel(const Program& p, const UsageContext& c, int inForce, int regular, const char* lead,
                         const std::string& unit, const char* none, int& start) {
  // Stored percentages are one below the figure shown: 109 reads as 110%. With a playoff 24
  // carried onto a regular 109 the sum is 24 + 110 = 134, shown as 135%, which is 25 + 110.
  int percent = inForce;
  // A playoff table without penalties has none to start, whatever carries over.
  if (percent >= 0 && CarriesOver(p, c)) percent += regular >= 0 ? regular + 1 : 0;
  // Also the value handed back when there are no penalties; FillBlock gives no pace warning for a
  // start of 0.
  start = 0;
  if (percent < 0) return none;
  start = percent;
  return lead + MaskText(c.TeamUsageScale * (percent + 1), "#####0") + "% of total real life " + unit + ".";
}

// One block of usage cells: the counts of one measure in columns `first`..`first`+5.
struct Measure {
  double real = 0, replay = 0, regularReplay = 0;
  // A threshold of 109 allows 110% of the real count, and -1 means no penalties.
  int threshold = -1, regularThreshold = -1, start = 0;
  bool exempt = false;      // an exemption takes the pace warning away
  bool exemptToGo = false;  // ... and the count to go
  bool floorReal = false;  // the real count is taken as at least 1 in the divisions
};

std::string Percent(double value) { return value > 0 ? MaskText(value, "##0") + "%" : std::string(); }

// Returns true when the replay usage passed what the penalties allow.
bool FillBlock(const Program& p, const UsageContext& c, const Measure& m, double seasonFraction, TextGrid& g, int row,
               int first, bool paceNeedsReal) {
  const double real = m.floorReal ? std::max(1.0, m.real) : m.real;
  const double replay = m.replay;
  double carry = 0;
  // What the regular season left unused, added to the playoff allowance. It is negative when the
  // regular season went over: 500 real at bats at 110% allow 550, so 560 used carry -10 and shrink
  // the allowance.
  if (CarriesOver(p, c) && m.regularThreshold != -1)
    carry = IntOf(m.real * 0.01 * (1 + m.regularThreshold) - m.regularReplay);
  // Without any usage the row's cells are left untouched and nothing is reported as passed.
  if (!(m.real > 0 || replay > 0)) return false;
  g.Cell(row, first) = replay > 0 ? BareText(static_cast<long long>(replay)) : "";
  // Only this cell shows both parts together: 480 in the regular season and 20 in the playoffs
  // give 500, while the percentages and pace below work from the 20.
  if (CarriesOver(p, c) && m.regularReplay + replay > 0)
    g.Cell(row, first) = BareText(static_cast<long long>(m.regularReplay + replay));
  g.Cell(row, first + 1) = m.real > 0 ? BareText(static_cast<long long>(m.real)) : "";
  g.Cell(row, first + 2) = real > 0 ? Percent(replay / real * 100) : "";
  g.Cell(row, first + 3).clear();
  // Batting asks for a real count because its divisor is not raised to 1; pitching has that floor
  // and can show a pace for a man with no real usage. The season fraction must be above zero,
  // being a divisor too.
  const bool paced = (paceNeedsReal ? m.real > 0 : replay > 0) && seasonFraction > 0;
  if (paced) {
    const int pace = IntOf(replay / seasonFraction);
    g.Cell(row, first + 3) = pace > 0 ? BareText(pace) : "";
    // Projected full-season usage as a share of the real count: 60 used at half the season against
    // 100 real is 1.2, shown as 120% at a scale of 1, and past a start of 109 it gets the warning.
    const double ratio = replay / seasonFraction / real;
    std::string warning;
    // Given only while no playoff games are scheduled.
    if (m.start > 0 && c.PlayoffGamesScheduled == 0 && ratio / c.TeamUsageScale > (m.start + 1) * 0.01) warning = " U!";
    if (m.exempt) warning.clear();
    const double shown = ratio * 100 / c.TeamUsageScale;
    g.Cell(row, first + 4) = shown > 0 ? MaskText(shown, "##0") + "%" + warning : "";
  }
  bool over = false;
  if (m.threshold == -1) {
    g.Cell(row, first + 5) = "-";
  } else {
    // Uses the real count without the floor of 1, so a man with no real usage is allowed 0. With
    // 500 real, a threshold of 109 and a scale of 1, 550 is allowed: using all 550 leaves 0 to go,
    // and 551 is a penalty.
    const int allowed = IntOf((1 + m.threshold) * 0.01 * c.TeamUsageScale * m.real);
    if (replay > carry + allowed) {
      g.Cell(row, first + 5) = "Penalty!";
      over = true;
    } else {
      g.Cell(row, first + 5) = BareText(std::max(0LL, static_cast<long long>(allowed - replay + carry)));
    }
    // Replaces the penalty text or the count, but leaves the result returned as it was; a view
    // without penalties keeps its "-".
    if (m.exemptToGo) g.Cell(row, first + 5) = "    N/A";
  }
  return over;
}

double SeasonFraction(const UsageContext& c) {
  // Scheduled playoff games lengthen the season that the games played are measured against.
  const int games = c.TeamSeasonGames + (c.PlayoffGamesScheduled > 0 ? c.PlayoffGamesScheduled : 0);
  // The cast keeps the division from dropping to whole numbers, so 81 of 162 games is 0.5; with no
  // games the 0 turns the pace cells off.
  return games > 0 ? static_cast<double>(c.TeamGamesPlayed) / games : 0;
}

std::string ConsecutiveText(const Program& p, int slot, int index) {
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
  // The limit is read from the working set and not worked out here, so it must be filled in for
  // this slot before the rows are.
  const int most = static_cast<int>(w.ConsecutiveDaysLimit[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)]);
  return "    " + SignedText(r.ConsecutiveDaysPlayed) + "(" + BareText(most) + ")";
}

double RealWhip(const PlayerRecord& r) {
  const int outs = r.PitchingTotals[0].OutsPitched;
  // A pitcher without an out gets 0, which also keeps him from the WHIP exemption, since that asks
  // for a value above the limit.
  if (outs <= 0) return 0;
  double onBase = 0;
  for (int split = 1; split <= 2; ++split) {
    const StatLine& l = BlockLine(r.SplitPitchingLines, split, kRealKind);
    onBase += l.BasesOnBalls + l.BaseHits;
  }
  // Outs are turned into innings with their fractions kept: 14 walks and hits in 30 outs give 14 /
  // 10 = 1.4.
  return onBase / (outs / 3.0);
}

}  // namespace

UsageLabels UsageViewLabels(const Program& p, int team, UsageContext& c) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  UsageLabels l;
  // Each of the three calls also writes its start into the context, for the pace warning of the
  // matching block.
  l.batting = PenaltyLabel(p, c, c.thresholds.batting, c.thresholds.regularBatting, "Batting AB/PA penalties start at ",
                           rules.BattingUsageBasis == 1 ? "(PA)" : "(AB)", "No batting AB/PA usage penalties.",
                           c.BattingPenaltyStart);
  // The starts label further down carries this same unit.
  const std::string unit = rules.PitchingUsageBasis == 1 ? "(BF)" : "(IP)";
  l.pitching = PenaltyLabel(p, c, c.thresholds.pitching, c.thresholds.regularPitching,
                            "Pitching IP/BF penalties start at ", unit, "No pitching IP/BF usage penalties.",
                            c.PitchingPenaltyStart);
  l.starts = PenaltyLabel(p, c, c.thresholds.starts, c.thresholds.regularStarts, "Pitching GS penalties start at ", unit,
                          "No pitching GS usage penalties.", c.StartsPenaltyStart);
  const std::string city =
      team >= 1 && team <= kTeamNumberCapacity ? Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) : "";
  // A schedule of a single game is worded as none.
  l.scheduled = c.TeamSeasonGames >= 2 ? BareText(c.TeamSeasonGames) + " scheduled games for " + city + "."
                                       : "No scheduled games for " + city + ".";
  return l;
}

std::vector<UsageColumn> UsageColumns(const Program& p, const std::string& caption) {
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  // The order of the columns is fixed by the cell numbers FillUsageRow writes: the usage block in
  // 4 to 9 and the consecutive days in 10.
  if (caption == "Usage Batting")
    return {{"", 0},     {"", 720},          {"Player", 1560},    {"", 350},         {rules.BattingUsageBasis == 1 ? "  PA" : "  AB", 400},
            {"Real", 420}, {"    %", 520},  {"Pace", 460},        {"        %", 723}, {"   To Go", 703}, {"Cons(Max)", 1000}};
  if (caption == "Usage Pitching")
    return {{"", 0},        {"", 720},          {"Player", 1560},   {"", 0},        {rules.PitchingUsageBasis == 1 ? "  BF" : "   IP", 400},
            {"Real", 420},  {"   %", 520},      {"Pace", 460},      {"      %", 723}, {"   To Go", 703},
            {" ", 450},     {" GS", 400},       {"Real", 420},      {"   %", 490},   {"Pace", 460},
            {"        %", 723}, {"   To Go", 703}, {"Consec", 700}};
  return {};
}

void FillUsageRow(Program& p, const UsageContext& c, const std::string& caption, int slot, int index, TextGrid& g,
                  int row) {
  if (caption != "Usage Batting" && caption != "Usage Pitching") return;
  WorkingSet& w = *p.working;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  const auto si = static_cast<std::size_t>(slot), ii = static_cast<std::size_t>(index);
  const PlayerRecord& r = w.PlayerTable[si][ii];
  const PlayoffStatsRecord& po = w.PlayerPlayoffTable[si][ii];
  const bool playoffLines = c.PlayoffGamesScheduled > 0;
  const double fraction = SeasonFraction(c);

  if (caption == "Usage Batting") {
    const int position = PrimaryPosition(r, 1, true);
    std::string text = TableText(p.settings->tables.PositionAbbreviations, position);
    // A man without at bats but with more than 10 real stolen bases is labelled a pinch runner,
    // and only when the context's position number is 10.
    if (r.CombinedBattingLine.AtBats == 0 && c.PositionNumber == 10 && r.BattingExtrasByKind[0].StolenBases > 10)
      text = "PR";
    g.Cell(row, 3) = text;
    const int basis = rules.BattingUsageBasis == 1 ? 1 : 0;
    Measure m;
    m.real = CombinedBattingUsage(r.SplitBattingLines, kRealKind, basis);
    // Both start from the regular season's count; with playoff games scheduled only replay is
    // replaced, so regularReplay still serves the carried usage.
    m.replay = m.regularReplay = CombinedBattingUsage(r.SplitBattingLines, kReplayKind, basis);
    if (playoffLines) {
      // The two playoff lines are summed in a copy, so the stored record is not changed.
      StatLine both = po.PlayoffBattingLines[0];
      AddStatLine(both, po.PlayoffBattingLines[1]);
      m.replay = basis == 1 ? PlateAppearances(both) : both.AtBats;
    }
    m.threshold = c.thresholds.batting;
    m.regularThreshold = c.thresholds.regularBatting;
    m.start = c.BattingPenaltyStart;
    const bool byAtBats = rules.UsageExemptAtBats > 0 && m.real >= rules.UsageExemptAtBats;
    bool byOps = false;
    if (rules.UsageExemptOps > 0 && (m.real > 0 || m.replay > 0)) {
      // Written to the shared working set before the rates are worked out, so filling a batting
      // row is not a read-only step.
      w.StatSet = 1;
      const std::array<double, 3> ops = CalcBatterOps(p, slot, index, 1);
      // All three values must be below the limit; one at or above it ends the exemption.
      byOps = ops[0] < rules.UsageExemptOps && ops[1] < rules.UsageExemptOps && ops[2] < rules.UsageExemptOps;
    }
    // For batters either exemption takes away both the warning and the count to go, unlike
    // pitchers below.
    m.exempt = m.exemptToGo = byAtBats || byOps;
    const bool over = FillBlock(p, c, m, fraction, g, row, 4, true);
    // A text already in the cell is kept, and men whose primary position is pitcher are never
    // marked.
    if (over && g.Cell(row, 1).empty() && m.real < rules.UsageExemptAtBats && position != 1) g.Cell(row, 1) = "Usage!";
    g.Cell(row, 10) = ConsecutiveText(p, slot, index);
    return;
  }

  // Innings (or batters faced), then games started.
  const bool byBatters = rules.PitchingUsageBasis == 1;
  auto innings = [&](const PitchingTotalsLine& l) {
    // Whole innings only: 100 outs count as 33.
    return byBatters ? static_cast<double>(l.BattersFaced) : static_cast<double>(IntOf(l.OutsPitched / 3.0));
  };
  // Worked out apart from the measure, because the exemption is in innings even when usage is
  // counted in batters faced.
  const double realInnings = IntOf(r.PitchingTotals[0].OutsPitched / 3.0);
  const bool byInnings = rules.UsageExemptInnings > 0 && realInnings >= rules.UsageExemptInnings;
  const bool byWhip = rules.UsageExemptWhip > 0 && RealWhip(r) > rules.UsageExemptWhip;
  Measure m;
  m.floorReal = true;
  m.real = innings(r.PitchingTotals[0]);
  m.replay = m.regularReplay = innings(r.PitchingTotals[1]);
  if (playoffLines) m.replay = innings(po.PlayoffPitchingTotals);
  m.threshold = c.thresholds.pitching;
  m.regularThreshold = c.thresholds.regularPitching;
  m.start = c.PitchingPenaltyStart;
  m.exempt = byInnings || byWhip;
  // A high WHIP removes only the pace warning; the count to go, or the penalty, still shows.
  // Enough real innings remove both.
  m.exemptToGo = byInnings;
  FillBlock(p, c, m, fraction, g, row, 4, false);
  g.Cell(row, 10).clear();
  // Starts have their own counts and limits but share the exemptions found from the innings and
  // WHIP.
  Measure s;
  s.floorReal = true;
  s.real = r.PitchingTotals[0].GamesStarted;
  s.replay = s.regularReplay = r.PitchingTotals[1].GamesStarted;
  if (playoffLines) s.replay = po.PlayoffPitchingTotals.GamesStarted;
  s.threshold = c.thresholds.starts;
  s.regularThreshold = c.thresholds.regularStarts;
  s.start = c.StartsPenaltyStart;
  s.exempt = byInnings || byWhip;
  s.exemptToGo = byInnings;
  FillBlock(p, c, s, fraction, g, row, 11, false);
  // The heading "Consec" names the same days in a row as the batting view's column.
  g.Cell(row, 17) = ConsecutiveText(p, slot, index);
}

int PhotoStripSlots(int boxWidth, int labelWidth, int labelLeft) {
  // The spacing taken by one photo, label and gap together; if it is not positive there is no room
  // to divide and the answer is 0.
  const double step = labelWidth + 1.5 * labelLeft;
  if (step <= 0) return 0;
  // Rounded to the nearest whole photo: a box of 1000 with labels of 100 and a left of 20 has
  // steps of 130, and 7.69 becomes 8.
  return std::clamp(static_cast<int>(std::floor(boxWidth / step + 0.5)), 0, 20);
}

PhotoStrip BuildPhotoStrip(Program& p, const TextGrid& grid, int tabIndex, int places) {
  PhotoStrip strip;
  // Only sets the flag; the photos below are gathered whether or not the strip is visible.
  strip.visible = tabIndex <= 5 && p.settings->record.Get(setting::RosterPhotosSetting) == 1;
  WorkingSet& w = *p.working;
  const int slot = std::clamp(w.TeamSlot, 1, kSlotCount);
  const auto si = static_cast<std::size_t>(slot);
  const bool inGame = p.session.GameInProgress == "Y";
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  // In a game the strip follows the nine batting order places, otherwise the grid's rows after row
  // 0.
  const int rows = inGame ? 9 : grid.Rows() - 1;
  for (int i = 1; i <= rows && static_cast<int>(strip.photos.size()) < places; ++i) {
    StripPhoto s;
    if (inGame) {
      s.rosterIndex = p.game->BattingOrder[si][static_cast<std::size_t>(i)];
    } else if (i < grid.Rows()) {
      // Column 0 holds the roster index as text; a blank cell reads as 0, which is no player.
      s.rosterIndex = std::atoi(grid.Cell(i, 0).c_str());
    }
    // Checked before the index is used on the player table; anything outside the roster leaves r
    // null.
    const bool player = s.rosterIndex >= 1 && s.rosterIndex <= kRosterPlaces;
    const PlayerRecord* r = player ? &w.PlayerTable[si][static_cast<std::size_t>(s.rosterIndex)] : nullptr;
    if (inGame) {
      // The place number stays even when no player fills it, giving a label such as "3-".
      s.label = BareText(i) + "-";
      if (r != nullptr) {
        const int pos = p.game->BattingOrderPosition[si][static_cast<std::size_t>(i)];
        s.label += Trim(r->LastName) + "\r" + (pos >= 1 && pos <= 12 ? TableText(abbreviations, pos) : std::string());
      }
    } else if (r != nullptr) {
      const int pos = PrimaryPosition(*r, 1, false);
      // Outside a game every primary position above 9 is shown as the designated hitter.
      s.label = Trim(r->LastName) + "\r" + (pos <= 9 ? TableText(abbreviations, pos) : std::string("DH"));
    }
    // An empty place still adds a photo for index 0, so later photos keep their places in the
    // strip.
    s.photo = PhotoShownFor(p, slot, player ? s.rosterIndex : 0);
    strip.photos.push_back(std::move(s));
  }
  return strip;
}

PlayerCountText PlayerCountLabel(Program& p, int slot) {
  SetRosterLimitForDate(p);
  const WorkingSet& w = *p.working;
  const int s = std::clamp(slot, 1, kSlotCount);
  const auto si = static_cast<std::size_t>(s);
  const int team = w.SlotTeamNumber[si];
  int players = 0, available = 0, pitchers = 0;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = w.PlayerTable[si][static_cast<std::size_t>(i)];
    // Counts only men whose record bears the slot's own team number; an unused slot, with team 0,
    // counts nobody.
    if (team == 0 || r.PlayerTeamNumber != team || r.PlayerRecordNumber == 0) continue;
    ++players;
    // An ActiveFlag of 1 or the unavailable mark leaves a man among the players but not among the
    // available, and the pitchers are counted from the available alone.
    if (r.ActiveFlag == 1 || w.PlayerUnavailable[si][static_cast<std::size_t>(i)] == 1) continue;
    ++available;
    if (PrimaryPosition(r, 1, true) == 1) ++pitchers;
  }
  const int limit = p.calendar->ActiveRosterLimit;
  PlayerCountText out;
  out.text = " " + BareText(players) + " players, " + SignedText(available) + " available (" + BareText(pitchers) +
             " pitchers)";
  if (limit >= 1 && limit <= 100) out.text += " - Limit" + SignedText(limit);
  out.text += " ";
  // Warns on either side of the limit: with a limit of 25, both 24 and 26 available men set it. A
  // limit outside 1 to 100 counts as none, with neither text nor warning.
  out.warning = limit >= 1 && limit <= 100 && available != limit;
  return out;
}

}  // namespace bb
