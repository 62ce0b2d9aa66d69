/*
 * Ranks batters and pitchers for two award races and writes each race as fixed-width lines. One
 * pass over the listed players filters them and collects a record number and value for each
 * candidate; only then is each race sorted, because the shares need the leader's value. The line
 * writers go back to the player's record for the figures, so collecting stays cheap and only the
 * places shown are formatted. Headings and lines are built apart but must keep the same column
 * widths.
 */
#include "reports/leaders/leader_races.h"

#include <algorithm>

#include "engine/stats/award_values.h"
#include "engine/stats/batter_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_satellites.h"
#include "reports/leaders/leader_rules.h"

namespace bb {
namespace {

// The same number LeaderBoardPrimaryPosition returns for a player without fielding games, so the
// two must stay equal.
constexpr int kDesignatedHitter = 10;

// Gives a reference that outlives the call even when there is no extra record, which matters
// because ComputeAwardRaces keeps its address.
const PlayerExtraRecord& ExtraOf(const Program& p, std::size_t record) {
  static const PlayerExtraRecord kNone{};
  const PlayerExtraRecord* extra = ListedPlayerExtra(p, static_cast<std::int64_t>(record));
  return extra != nullptr ? *extra : kNone;
}

bool Flagged(const std::vector<std::uint8_t>& flags, std::size_t record) { return record < flags.size() && flags[record] == 1; }

// The players neither race looks at.
bool LeftOut(const Program& p, const PlayerRecord& r, std::size_t record, const LeaderTeamFlags& teams) {
  // The range test must come first, since the team number then indexes the flags. Years 1 to 2050
  // and leagues 1 to 20 pass.
  const int team = r.PlayerTeamNumber;
  if (team <= 0 || team >= kTeamFlagCount || teams[static_cast<std::size_t>(team)] == 0) return true;
  if (r.StatYear == 0 || r.StatYear > 2050 || r.StatLeague == 0 || r.StatLeague > 20) return true;
  return Flagged(p.reports->ComboPartFlags, record) || r.ExcludedFromLists == 1;
}

std::string Num(long long v, std::size_t width) { return RightIn(BareText(v), width); }

std::string TeamText(const Program& p, const PlayerRecord& r, std::size_t record) {
  const int team = r.PlayerTeamNumber;
  // Teams 1 to 80 and 201 to 240 have an abbreviation of their own; for any other number the text
  // is looked up by the player's record, not by team.
  if ((team >= 1 && team <= 80) || (team >= 201 && team <= 240)) {
    return p.directory->TeamTable[static_cast<std::size_t>(team)].TeamAbbreviation;
  }
  const auto& texts = p.reports->ComboTeamsText;
  return record < texts.size() ? texts[record] : std::string();
}

std::string PositionText(const Program& p, int position) {
  const auto& names = p.settings->tables.PositionAbbreviations;
  return static_cast<std::size_t>(position) < names.size() ? Trim(names[static_cast<std::size_t>(position)]) : std::string();
}

// Place, name and team: the front of both races' lines.
std::string Front(const Program& p, int place, const PlayerRecord& r, std::size_t record) {
  // Takes 33 columns: 4 for the place, 20 for the name, 7 for the team and two blanks. Both
  // headings are spaced to match, so a change of width here must be made there too.
  return Num(place, 4) + " " + LeftIn(Trim(r.FirstName) + " " + Trim(r.LastName), 20) + " " +
         LeftIn(TeamText(p, r, record), 7);
}

// The candidate's share of the leader's value; every share is 0 when the leader's is.
std::string Share(std::size_t place, double value, double leader) {
  // Tested before the first place's fixed text, so a leader at 0 or below shows 0.0 himself, and
  // nothing is divided by zero. With a leader at 40, a value of 30 gives 75.0.
  if (leader <= 0) return RightIn(MaskText(0, "##0.0"), 9);
  if (place == 1) return "    100.0";
  return RightIn(MaskText(100 * value / leader, "##0.0"), 9);
}

// Keeps huge rates within their columns: 40 earned runs in one out would be 1080.00 and is shown
// as 999.00.
double Capped(double v) { return v > 999 ? 999 : v; }

std::string MvpHeading(int statSet) {
  return "     MVP Award" + std::string(24, ' ') +
         "  G  PA  AB   H  2B 3B HR  TB   R RBI   BB   K HB  SB CS   SB% GIDP    Avg    Ob  Slug   OPS  RC27    E" +
         (statSet == 1 ? "  Fld" : "   RS") + "      MVP";
}

std::string CyHeading() {
  return "     Cy Young Award" + std::string(17, ' ') +
         " ERA    W  L Sv    G  GS  CG Sho      IP    H HR  BB   K WP   H/9  HR/9   W/9   K/9    Whip   Avg" + "       CY";
}

std::string MvpLine(const Program& p, int place, std::size_t record, int statSet, int position,
                    const FieldingValuePerOut& perOut, const std::string& share) {
  const PlayerRecord& r = ListedPlayer(p, static_cast<std::int64_t>(record));
  const PlayerExtraRecord& extra = ExtraOf(p, record);
  const StatLine& a = BlockLine(r.SplitBattingLines, 1, statSet);
  const StatLine& b = BlockLine(r.SplitBattingLines, 2, statSet);
  const BattingExtraLine& x = r.BattingExtrasByKind[static_cast<std::size_t>(statSet - 1)];
  const long long ab = a.AtBats + b.AtBats, h = a.BaseHits + b.BaseHits, d = a.Doubles + b.Doubles;
  const long long t = a.Triples + b.Triples, hr = a.HomeRuns + b.HomeRuns, bb = a.BasesOnBalls + b.BasesOnBalls;
  const long long hbp = a.HitByPitch + b.HitByPitch;
  // 500 at-bats, 60 walks, 5 hit by pitch, 3 sacrifice hits and 4 sacrifice flies make 572 plate
  // appearances.
  long long pa = ab + bb + hbp + a.SacrificeHits + b.SacrificeHits + a.SacrificeFlies + b.SacrificeFlies;
  if (statSet == 2) pa += r.ReachedOnInterference;

  // The rate texts are worked out on a copy, so nothing of the league's record or of
  // a team loaded for a game is touched.
  PlayerRecord copy = r;
  PlayerExtraRecord extraCopy = extra;
  BatterRateSource source;
  source.StatSet = statSet;
  source.Player = &copy;
  source.Extra = &extraCopy;
  RateStatContext context;
  context.SplitFiguresOnly = true;
  const BatterRateTexts rates = ComputeBatterRateStats(source, context);

  std::string line = Front(p, place, r, record);
  line += " " + RightIn(PositionText(p, position), 2) + " ";
  line += Num(x.GamesPlayed, 4) + Num(pa, 4) + Num(ab, 4) + Num(h, 4) + Num(d, 4) + Num(t, 3) + Num(hr, 3);
  // Total bases: every hit already counts once in h, so a double adds one more, a triple two and a
  // home run three. 150 hits with 30 doubles, 5 triples and 20 home runs give 250.
  line += Num(h + d + 2 * t + 3 * hr, 4) + Num(x.BatterRuns, 4) + Num(a.RunsBattedIn + b.RunsBattedIn, 4);
  line += Num(bb, 5) + Num(a.Strikeouts + b.Strikeouts, 4) + Num(hbp, 3);
  const double sb = x.StolenBases, cs = x.CaughtStealing;
  line += Num(x.StolenBases, 4) + Num(x.CaughtStealing, 3);
  // A player with no attempts shows 0.0 instead of dividing by zero.
  line += RightIn(MaskText(sb + cs == 0 ? 0 : 100 * sb / (sb + cs), "##0.0"), 6);
  line += Num(x.GroundedIntoDoublePlays, 5);
  const std::string& obp = rates.SplitObpText[3];
  const std::string& slg = rates.SplitSlgText[3];
  line += RightIn(rates.SplitAvgText[3], 7) + RightIn(obp, 6) + RightIn(slg, 6);
  // Added from the two texts just printed, so the sum agrees with them on the line: .350 and .500
  // give .850.
  line += RightIn(MaskText(ParseStatText(obp) + ParseStatText(slg), "#.000"), 6);
  line += RightIn(MaskText(ParseStatText(rates.SplitRcText[3]), "##0.0"), 6);
  long long errors = 0;
  // Errors are summed over all nine positions, not just the main one.
  for (int pos = 1; pos <= 9; ++pos) errors += r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(statSet, pos))].FieldingErrors;
  line += "  " + Num(errors, 3);
  if (statSet == 1) {
    // Position 10 has no fielding range to look up, so it gets a dash of the same width. The
    // ranges are indexed from 0, position 1 being element 0, while `perOut` below is indexed by
    // the position itself.
    line += position == kDesignatedHitter ? "    -" : Num(r.FieldingRange[static_cast<std::size_t>(position - 1)], 5);
  } else {
    long long saved = 0;
    for (int pos = 1; pos <= 9; ++pos) saved += LeaderRunsSaved(r, extra, pos, perOut[static_cast<std::size_t>(pos)]);
    line += Num(saved, 5);
  }
  return line + share;
}

std::string CyLine(const Program& p, int place, std::size_t record, int statSet, const std::string& share) {
  const PlayerRecord& r = ListedPlayer(p, static_cast<std::int64_t>(record));
  const PitchingTotalsLine& pt = r.PitchingTotals[static_cast<std::size_t>(statSet - 1)];
  const StatLine& a = BlockLine(r.SplitPitchingLines, 1, statSet);
  const StatLine& b = BlockLine(r.SplitPitchingLines, 2, statSet);
  // Never 0 here, because ComputeAwardRaces admits only pitchers with outs; the divisions below
  // rely on it.
  const double outs = pt.OutsPitched;
  const long long h = a.BaseHits + b.BaseHits, hr = a.HomeRuns + b.HomeRuns, bb = a.BasesOnBalls + b.BasesOnBalls;
  const long long k = a.Strikeouts + b.Strikeouts, ab = a.AtBats + b.AtBats;
  std::string line = Front(p, place, r, record);
  // Thirds of an inning are kept: 30 earned runs in 230 outs is 270 over 76.67 innings, shown as
  // 3.52.
  line += RightIn(MaskText(Capped(pt.EarnedRuns * 9.0 / (outs / 3)), "##0.00"), 7);
  line += "  " + Num(pt.Wins, 3) + Num(pt.Losses, 3) + Num(pt.Saves, 3) + " ";
  line += Num(pt.GamesPitched, 4) + Num(pt.GamesStarted, 4) + Num(pt.CompleteGames, 4) + Num(pt.Shutouts, 4);
  line += "  " + RightIn(RaceInningsText(pt.OutsPitched), 6) + " ";
  line += Num(h, 4) + Num(hr, 3) + Num(bb, 4) + Num(k, 4) + Num(pt.WildPitches, 3);
  // Nine innings are 27 outs, so 80 hits in 230 outs come to 9.4.
  for (const long long count : {h, hr, bb, k}) line += RightIn(MaskText(static_cast<double>(count) * 27 / outs, "####0.0"), 6);
  line += RightIn(MaskText(Capped(static_cast<double>(bb + h) / (outs / 3)), "###.000"), 8);
  line += RightIn(MaskText(ab == 0 ? 0 : static_cast<double>(h) / static_cast<double>(ab), "#.000"), 6);
  return line + share;
}

// Best first; equal values keep record order.
void Rank(std::vector<BoardPlace>& candidates) {
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const BoardPlace& a, const BoardPlace& b) { return a.value > b.value; });
}

template <class LineOf>
void ShowRace(AwardRace& race, std::string heading, const LineOf& lineOf) {
  // Must come before anything else, since the leader's value and the places are read from the
  // sorted list.
  Rank(race.candidates);
  race.lines.assign(1, std::move(heading));
  // The 0 stands beside the heading and keeps both lists in step, so a row number indexes either
  // one. With no candidates only the heading remains.
  race.records.assign(1, 0);
  const std::size_t shown = std::min<std::size_t>(kRacePlaces, race.candidates.size());
  const double leader = race.candidates.empty() ? 0 : race.candidates[0].value;
  for (std::size_t i = 1; i <= shown; ++i) {
    const BoardPlace& at = race.candidates[i - 1];
    race.lines.push_back(lineOf(static_cast<int>(i), static_cast<std::size_t>(at.record), Share(i, at.value, leader)));
    race.records.push_back(at.record);
  }
}

}  // namespace

bool AwardRaces::PhotosPlaced() const { return mvp.candidates.size() > 4 && cyYoung.candidates.size() > 4; }

std::string RaceInningsText(int outs) {
  // Without this a negative count would give a negative remainder after the point.
  if (outs < 0) outs = 0;
  return SignedText(outs / 3) + "." + std::to_string(outs % 3);
}

// A player may stand in both races. The inputs are filled once for him, and only the position
// changes between his two values.
AwardRaces ComputeAwardRaces(Program& p, const LeaderBoardOptions& o, const FieldingValuePerOut& perOut) {
  AwardRaces races;
  const int statSet = LeaderBoardStatSet(p, o.statSet);
  races.statSet = statSet;
  // The position list's entry k >= 1 keeps the batters whose main position is k + 1.
  const int onlyPosition = o.primaryPosition >= 1 ? o.primaryPosition + 1 : 0;
  // The league's players and its combined entries after them.
  const auto last = static_cast<std::size_t>(ListedPlayerCount(p));
  for (std::size_t n = 1; n <= last; ++n) {
    const PlayerRecord& r = ListedPlayer(p, static_cast<std::int64_t>(n));
    if (LeftOut(p, r, n, o.teams)) continue;
    AwardValueInputs in;
    in.Player = &r;
    in.Extra = &ExtraOf(p, n);
    in.StatSet = statSet;
    in.PlayerTeamListEntry = LeaderComboText(p, static_cast<int>(n));
    in.PositionFieldingRate = perOut;
    const StatLine& a = BlockLine(r.SplitBattingLines, 1, statSet);
    const StatLine& b = BlockLine(r.SplitBattingLines, 2, statSet);
    // An at-bat or a walk in either block makes a batter.
    if (a.AtBats > 0 || a.BasesOnBalls > 0 || b.AtBats > 0 || b.BasesOnBalls > 0) {
      const int position = LeaderBoardPrimaryPosition(r);
      // The position choice narrows only this race; the pitchers' race below ignores it.
      if (onlyPosition == 0 || position == onlyPosition) {
        in.PositionNumber = position;
        // Despite its name, the call values whichever position the inputs hold. A batter whose
        // main position is pitcher stays a candidate but gets 0 without a call.
        const int value = position == 1 ? 0 : CalcPitcherValue(p, in);
        races.mvp.candidates.push_back(BoardPlace{static_cast<int>(n), static_cast<double>(value)});
      }
    }
    if (r.PitchingTotals[static_cast<std::size_t>(statSet - 1)].OutsPitched > 0) {
      // Overwrites the batting position set above; without it a pitcher would be valued at his
      // main position.
      in.PositionNumber = 1;
      races.cyYoung.candidates.push_back(BoardPlace{static_cast<int>(n), static_cast<double>(CalcPitcherValue(p, in))});
    }
  }
  ShowRace(races.mvp, MvpHeading(statSet), [&](int place, std::size_t record, const std::string& share) {
    // The main position is worked out again because a candidate keeps only his record number and
    // value.
    return MvpLine(p, place, record, statSet, LeaderBoardPrimaryPosition(ListedPlayer(p, static_cast<std::int64_t>(record))), perOut, share);
  });
  ShowRace(races.cyYoung, CyHeading(),
           [&](int place, std::size_t record, const std::string& share) { return CyLine(p, place, record, statSet, share); });
  return races;
}

}  // namespace bb
