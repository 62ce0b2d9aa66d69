// The colour commentator before the pitch: a new pitcher coming in (his appearances,
// record and earned run average, his history against this opponent, a career saves
// milestone), the infield's depth, and the runners with the defence's alignment.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/stats/pitcher_rates.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/career_totals.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Callers join this straight onto a word, as in "appearance number" + Str(n), and rely on
// NumberText to bring the blank between them. std::to_string serves where the text has its own
// blank or the number opens the line.
std::string Str(int n) { return NumberText(n); }

// A count of 0-0, or a plate appearance played as one draw.
bool FreshCount(const GameState& g) { return g.Balls + g.Strikes == 0 || g.PitchByPitchMode == 0; }

bool IsPlayoffGame(const GameState& g) { return g.PlayoffGameFlag == "Y"; }

// The replay totals are taken as the games before this one, so today's outing is added: 11 games
// pitched gives "appearance 12 on the year".
void TellAppearance(Program& p, const PitchingTotalsLine& replay) {
  int n = replay.GamesPitched + 1;
  if (Roll(p, 10) <= 3) AppendTextLine(p, "appearance " + std::to_string(n) + " on the year");
  else AppendTextLine(p, "appearance number" + Str(n) + " on the season");
}

// Appends the won and lost line first, then rewrites that same line with the earned run average on
// its end, for example "he's 5 and 3 with a 3.20 ERA". A line added between the two steps would
// receive the average instead.
void TellRecord(Program& p, const PitchingTotalsLine& replay, int side, int pitcher) {
  int w = replay.Wins, l = replay.Losses;
  int v = Roll(p, 10);
  if (v == 1) AppendTextLine(p, "he has a" + Str(w) + " and" + Str(l) + " record");
  else if (v == 2) AppendTextLine(p, std::to_string(w) + " wins and" + Str(l) + " losses on the year");
  else AppendTextLine(p, "he's" + Str(w) + " and" + Str(l));
  // Matches the 2 passed to CalcPitcherRateStats on the next line, and is still 2 when the method
  // returns.
  p.working->StatSet = 2;
  PitcherRateStats rates = CalcPitcherRateStats(p, side, pitcher, 2);
  SetTextLine(p, TrimRight(CurrentLine(p)) + " with a " + FormatNumber(rates.EarnedRunAverage, "##0.00") + " ERA");
}

// His games against the batting side's team: the line comes when he has met them
// more than once, or now and then for a pitcher with more than four appearances.
void TellHistoryAgainstOpponent(Program& p, const PitchingTotalsLine& replay, int side, int pitcher) {
  GameState& g = *p.game;
  const PlayerVsTeamRecord* vs = GamePlayerVsTeam(p, side, pitcher);
  int slot = VsTeamSlot(SideTeamNumber(p, g.BattingSide));
  // A missing record or a negative slot counts as no earlier meetings, so k above 1 also proves
  // that vs can be read further down.
  int k = vs != nullptr && slot >= 0 ? vs->VsTeamGamesPitched[At(slot)] : 0;
  // OneIn stands first in the condition, so its draw is used up even when he has too few games;
  // swapping the two would shift the random draws that follow.
  bool now = OneIn(p, 3) && replay.GamesPitched > 4;
  if (!(k > 1 || now)) return;
  AppendTextLine(p, OrdinalName(k + 1) + " appearance against " + ColourCity(p, g.BattingSide));
  if (k <= 1) return;
  int outs = vs->VsTeamOutsPitched[At(slot)];
  // Earned runs per 27 outs, which is nine innings: 4 runs in 36 outs give 4 * 27.0 / 36 = 3.00.
  // With no outs recorded the average is told as 0.00 instead of dividing by zero.
  double era = outs > 0 ? vs->VsTeamEarnedRuns[At(slot)] * 27.0 / outs : 0.0;
  SetTextLine(p, TrimRight(CurrentLine(p)) + ", " + FormatNumber(era, "###0.00") + " ERA");
}

void TellFirstAppearance(Program& p) {
  int v = Roll(p, 10);
  if (v == 1) AppendTextLine(p, "it's his first appearance of the year");
  else if (v == 2) AppendTextLine(p, "his first appearance on the season");
  else AppendTextLine(p, "he's making his first appearance of the year");
}

// A reliever one save short of a round career number (a hundred or a fifty) with a
// lead of one to three runs.
void TellCareerSaveMilestone(Program& p, const PlayerRecord& r) {
  GameState& g = *p.game;
  if (p.rules->LeagueRules.DisplayCareerStats == 0 || p.session.GameKind == "E" || IsPlayoffGame(g)) return;
  int lead = g.RunsBySide[At(g.FieldingSide)] - g.RunsBySide[At(g.BattingSide)];
  if (lead < 1 || lead > 3) return;
  const CareerTotals* career = CareerTotalsOf(p, r.PlayerRecordNumber);
  // Career totals are used only when they exist and cover the season of the player's record,
  // because the sum below adds that record's saves to them.
  if (career == nullptr || !career->CoversSeason(r.StatYear)) return;
  // The final 1 is the save he could earn today: 183 career saves and 16 in the replay make q =
  // 200, which is told. 150 is told as well, but 50 lies under the floor of 100 and stays silent.
  int q = career->CareerSaves + r.PitchingTotals[kReplayKind - 1].Saves + 1;
  if (q < 100 || (q % 100 != 0 && q % 100 != 50)) return;
  AppendTextLine(p, "looking for career save number " + std::to_string(q));
  AppendTextLine(p, "");
}

// Expects g.PitcherName to hold the full name, which IntroduceNewPitcher sets just before the
// call. The season remarks are left out of playoff games; with no games pitched the
// first-appearance line replaces them, so no record or average is worked out from empty totals.
void TellReliever(Program& p, const PlayerRecord& r, int side, int pitcher) {
  GameState& g = *p.game;
  AppendTextLine(p, g.PitcherName + (OneIn(p, 10) ? " now takes the mound" : " now pitching"));
  if (!IsPlayoffGame(g)) {
    const PitchingTotalsLine& replay = r.PitchingTotals[kReplayKind - 1];
    if (replay.GamesPitched > 0) {
      TellAppearance(p, replay);
      TellRecord(p, replay, side, pitcher);
      TellHistoryAgainstOpponent(p, replay, side, pitcher);
    } else {
      TellFirstAppearance(p);
    }
  }
  TellCareerSaveMilestone(p, r);
}

// The fielding side's player at a position, his last name without blanks.
std::string FielderWord(Program& p, int position) {
  std::string name = FielderDisplayName(p, position);
  std::string out;
  for (char c : name) {
    if (c != ' ') out += c;
  }
  return out;
}

void TellDoublePlayDepth(Program& p) {
  GameState& g = *p.game;
  int f = g.FieldingSide;
  int v = Roll(p, 10);
  if (v == 1) AppendTextLine(p, "infield at double play depth");
  else if (v == 2) AppendTextLine(p, "infield looking for two");
  else if (v == 3) AppendTextLine(p, "infield at DP depth");
  else if (v == 4) AppendTextLine(p, ColourTeamName(p, f, 20) + " looking for two");
  else if (v == 5) AppendTextLine(p, ColourCity(p, f) + " at DP depth");
  else if (v == 6) AppendTextLine(p, ColourCity(p, f) + " wants the DP");
  else AppendTextLine(p, "the infield is looking for two");
}

void TellRunners(Program& p) {
  GameState& g = *p.game;
  const Bases bases = g.BasesOccupied;
  if (bases.Empty()) {
    // The remark grows likelier as the batting side scores in this inning: with 3 runs in, a draw
    // of 2 speaks and a draw of 3 stays silent.
    if (g.InningRuns[At(g.BattingSide)][At(InningRow(g.Inning))] > Roll(p, 5)) AppendPhraseLine(p, 202, "bases empty");
    return;
  }
  static constexpr struct {
    Bases bases;
    int entry;
    const char* title;
  } kRunnerPhrases[] = {{Bases{1}, 195, "runner on 1st"},
                        {Bases{2}, 196, "runner on 2nd"},
                        {Bases{3}, 197, "runner on 3rd"},
                        {Bases{1, 2}, 198, "runners on 1st and 2nd"},
                        {Bases{1, 3}, 199, "runners on 1st and 3rd"},
                        {Bases{2, 3}, 200, "runners on 2nd and 3rd"}};
  // The whole set of bases is compared, so runners on 1st and 2nd match only their own row and the
  // order of the rows does not matter.
  for (const auto& r : kRunnerPhrases) {
    if (bases == r.bases) {
      AppendPhraseLine(p, r.entry, r.title);
      return;
    }
  }
  if (bases == Bases{1, 2, 3}) {
    AppendPhraseLine(p, 201, "bases loaded");
    // Overwrites the line just appended, so the wording from phrase entry 201 survives only a draw
    // above 9.
    if (Roll(p, 10) <= 9) SetTextLine(p, "bases loaded");
  }
}

}  // namespace

// Besides the remark, this sets g.PitcherName for the narration that follows, even when no
// reliever is announced. An early return leaves the name as it was.
void IntroduceNewPitcher(Program& p) {
  GameState& g = *p.game;
  if (g.PitchApproach == "PICKOFF" || !FreshCount(g)) return;
  int side = g.FieldingSide;
  int pitcher = g.PlayerAtPosition[At(side)][1];
  const PlayerRecord* r = GamePlayer(p, side, pitcher);
  if (r == nullptr) return;
  g.PitcherName = TrimRight(r->FirstName) + " " + TrimRight(r->LastName);
  const int used = g.PitchersUsedCount[At(side)];
  int& toldAt = g.colour.RelieverToldAt[At(side)];
  // toldAt refers to the stored count for this side, so each reliever is announced once. The
  // starter has used == 1 and is passed over; the second pitcher makes it 2 and is told, later
  // batters find 2 == 2 and hear nothing, and a third pitcher opens it again.
  if (used > 1 && toldAt != used) {
    toldAt = used;
    TellReliever(p, *r, side, pitcher);
  }
  // The full name was needed only for the announcement; from here on the last name alone is used.
  g.PitcherName = TrimRight(r->LastName);
}

void DescribeInfieldAlignment(Program& p) {
  GameState& g = *p.game;
  if (g.BasesOccupied.Empty() || g.PitchApproach == "PICKOFF" || !FreshCount(g)) return;
  const auto& defence = g.InfieldDefense;
  if (defence == "IN") {
    int v = Roll(p, 10);
    if (v <= 2) AppendTextLine(p, ColourCity(p, g.FieldingSide) + " pulls the infield in");
    else if (v <= 4) AppendTextLine(p, "infield in");
    else AppendTextLine(p, "the infield is drawn in");
  } else if (defence == "CORNERS") {
    AppendTextLine(p, "infield in at the corners");
  } else if (defence == "GUARD") {
    // In baseball's position numbers 5 is the third baseman and 3 the first baseman, the two who
    // play beside the foul lines.
    AppendTextLine(p, FielderWord(p, 5) + " and " + FielderWord(p, 3) + " guarding the lines");
  } else if (defence == "NORMAL") {
    // The inning needed varies with the draw: a draw of 2 asks for the 7th inning or later.
    if (g.Inning >= Roll(p, 3) + 5) TellDoublePlayDepth(p);
  }
}

// Unlike DescribeInfieldAlignment this goes on with the bases empty, since TellRunners has a
// remark for that case too. An intentional walk ("IBB") gets no alignment talk.
void DescribeOutfieldAlignment(Program& p) {
  GameState& g = *p.game;
  if (g.PitchApproach == "PICKOFF" || !FreshCount(g) || g.PlayResult == "IBB") return;
  TellRunners(p);
  if (g.InfieldDefense == "IN") {
    if (Roll(p, 2) == 1) AppendPhraseLine(p, 191, "infield drawn in");
    else {
      std::string team = ColourTeamName(p, g.FieldingSide, 20);
      AppendJoinedLine(p, team, " ", PhraseTextView(p, 192, "with the infield in"));
    }
    // Drawing the infield in with nobody on third is called strange, except when the ninth place
    // in the order is batting.
    int batterPlace = g.CurrentBattingPlace[At(g.BattingSide)];
    if (g.Runners.RunnerOnBase(3) == 0 && batterPlace != 9) AppendPhraseLine(p, 194, "strange decision there");
  } else if (g.InfieldDefense == "CORNERS") {
    AppendPhraseLine(p, 193, "infield in at the corners");
  }
  if (g.OutfieldDefense == "IN") AppendTextLine(p, "the outfield is in");
  else if (g.OutfieldDefense == "NO-DOUBLES") AppendTextLine(p, "no doubles defense");
}

}  // namespace bb
