// The fixed steps of the play at first that every grounder case shares: the race
// to the bag, the throwing error of the fielder and the dropped throw of the
// receiver with their charges, and the call of the out.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "program/program.h"
#include "program/report_state.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/conversions/season_errors.h"
#include "engine/plays/ground_ball.h"
#include "engine/plays/ground_ball_tools.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/era_state.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// The season every player is measured against (era setting 2 and above name it).
void RecomputeNormSeason(GameState& g) {
  // Settings 0 and 1 leave the norm season as it was. From 2 on, two settings share a year, one
  // for each league: 2 is 1876 league 1, 3 is 1876 league 2, 4 is 1877 league 1, and 250 is 2000
  // league 1.
  if (g.GameEra <= 1) return;
  g.picker.NormYear = 1876 + (g.GameEra - 2) / 2;
  g.picker.NormLeague = g.GameEra % 2 == 0 ? 1 : 2;
}

const EraRecord* EraRow(Program& p, int league, int year) {
  // The table is checked before it is indexed, and callers must test for null. The row still
  // belongs to the era table.
  if (!EraRecordTable::Contains(league, year)) return nullptr;
  return &p.era->EraTable(league, year);
}

// Errors per ball in play of a league season (years outside 1876..2011 read 2007,
// leagues outside 1..2 read league 1); 0 when the era table has no usable row.
double ErrorRatePerBallInPlay(Program& p, int league, int year) {
  if (year < 1876 || year > 2011) year = 2007;
  if (league < 1 || league > 2) league = 1;
  const EraRecord* row = EraRow(p, league, year);
  if (row == nullptr) return 0;
  // With 240 hits and 160 strikeouts, 600 balls are in play, and 24 errors give a rate of 0.04. A
  // total of 0 or less returns 0 rather than dividing.
  double inPlay = 1000 - row->EraHits - row->EraStrikeouts;
  return inPlay > 0 ? row->EraErrors / inPlay : 0;
}

double PositionFactor(int position) {
  // Entry 0 only fills the place so that positions 1 to 9 index directly. Infielders and the
  // battery are weighted up, the catcher most at 25, while outfielders stay at 1.
  static const double kFactor[] = {1, 1.5, 25, 5, 4, 3.4, 3.5, 1, 1, 1};
  return position >= 1 && position <= 9 ? kFactor[position] : 1;
}

// The throwing-error chance: the fielder's own rate, his position,
// the league factor, the eras of the players and his replay form.
// `factor` gets the league's factor the chance was multiplied by (1 where none was).
double BaseThrowingErrorChance(Program& p, const PlayerRecord& fielder, int position, int fielderIndex, double& factor) {
  GameState& g = GameOf(p);
  double pct = FieldingPctOf(p, g.FieldingSide, fielderIndex, position);
  // The chance is in ten-thousandths, the scale of the final draw: a fielding average of .975
  // gives 250.
  double e = (1 - pct) * 10000;
  // Now and then gives a perfect fielder a little to multiply; without it his 0 would stay 0
  // through the factors below.
  if (Draw(p, 5) == 1) e += 1;
  const FieldingLine& real = fielder.FieldingByPosition[At(FieldingIndex(kRealKind, position))];
  // A left-handed thrower at second, third or short with no real assists there counts as out of
  // place: 250 becomes 753.
  if ((position == 4 || position == 5 || position == 6) && fielder.Throws == 'L' && real.Assists == 0) e = (e + 1) * 3;
  e *= PositionFactor(position) * 1.3;

  const PlayerRecord* hitter = GamePlayer(p, g.BattingSide, g.BatterIndex);
  const PlayerRecord* pitcher = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  int batterYear = hitter != nullptr ? hitter->StatYear : 0;
  int pitcherYear = pitcher != nullptr ? pitcher->StatYear : 0;
  if (g.GameEra == 0 || (g.GameEra > 1 && g.picker.NormYear == fielder.StatYear) ||
      std::abs(batterYear - pitcherYear) < 30) {
    // Written only on this branch, so the caller must start factor at 1. It needs the value
    // afterwards for SeasonErrorBound.
    factor = g.PositionErrorFactor[At(position)];
    e *= factor;
  }

  RecomputeNormSeason(g);
  PickerState& picker = g.picker;
  picker.MatchupBatterYear = batterYear < 1876 ? 2009 : batterYear;
  picker.MatchupBatterLeague = hitter == nullptr || hitter->StatLeague < 1 ? 1 : hitter->StatLeague;
  bool ownSeason = g.GameEra > 1 && picker.NormYear == fielder.StatYear;

  double ef = ErrorRatePerBallInPlay(p, fielder.StatLeague, fielder.StatYear);
  double eb = ErrorRatePerBallInPlay(p, picker.MatchupBatterLeague, picker.MatchupBatterYear);
  if (ef > 0) {
    // Scales the fielder's season to the one played in, and ef > 0 guards the division. In era 0
    // that is midway between batter and fielder: with ef 0.04 and eb 0.02 the chance is multiplied
    // by 0.75.
    if (g.GameEra == 0) e *= ((eb + ef) / 2) / ef;
    else if (g.GameEra == 1) e *= (27.0 / 620.0) / ef;
    else e *= ErrorRatePerBallInPlay(p, picker.NormLeague, picker.NormYear) / ef;
  }

  if (g.GameEra == 0 || ownSeason) {
    const FieldingLine& replay = fielder.FieldingByPosition[At(FieldingIndex(kReplayKind, position))];
    int chances = replay.Assists + replay.Putouts + replay.FieldingErrors;
    // Avoids a division by zero; a man without chances then reads as 1.000.
    if (chances == 0) chances = 1;
    double replayPct = static_cast<double>(chances - replay.FieldingErrors) / chances;
    if (replay.GamesAtPosition > 5 && replayPct > 0 && pct > 0) {
      // Pulls replay form back toward the real average. A replay .980 against a real .975 raises
      // the chance by 1.4 when the draw is 4 or less; a man running below his average may get 0.6
      // instead.
      if (replayPct - pct >= Draw(p, 10) * 0.001) e *= 1.4;
      else if (pct - replayPct >= Draw(p, 10) * 0.001) e *= 0.6;
    }
  }
  return e;
}

}  // namespace

void AnnounceRaceToBag(Program& p) {
  // Besides the line, this stops the throwing-error draw and the scoop wording, and lets
  // NarrateOutAtFirst call the out although the play is unassisted.
  GrounderOf(p).RaceToBag = 1;
  AppendTextLine(p, PhraseText(p, 297, "it's a race to the bag"));
}

void RollThrowingError(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  int position = s.ErrorFielderPosition, who = s.ErrorFielderIndex;
  // No error is drawn when the ball was first an outfielder's, on a race to the bag, without a
  // thrower, or with runners moving on the pitch. FieldingErrorFlag then keeps its earlier value.
  if (g.play.InitialFielderPosition > 6 || s.RaceToBag == 1 || position == 0 || who == 0 || RunnersMovingOnPitch(p)) {
    return;
  }
  if (position < 1 || position > 9) return;
  const PlayerRecord* fielder = GamePlayer(p, g.FieldingSide, who);
  if (fielder == nullptr) return;

  double factor = 1;
  double v = BaseThrowingErrorChance(p, *fielder, position, who, factor) + 1;
  if (position != 2) v *= 0.3;
  if (g.BuntOn) {
    // Bunts are much riskier: a chance of 10 becomes 31, then 155 for a catcher or 62 for a
    // pitcher.
    v = 3 * v + 1;
    if (position == 2) v *= 5;
    if (position == 1) v *= 2;
    const FieldingLine& real = fielder->FieldingByPosition[At(FieldingIndex(kRealKind, position))];
    if (real.FieldingErrors >= Draw(p, 3)) v += 3;
  }
  int normYear = g.picker.NormYear, normLeague = g.picker.NormLeague;
  if (normYear > 0 && normLeague > 0) {
    const EraRecord* normRow = EraRow(p, normLeague, normYear);
    int league = fielder->StatLeague >= 1 && fielder->StatLeague <= kEraLeagueCount ? fielder->StatLeague : 1;
    const EraRecord* ownRow = EraRow(p, league, fielder->StatYear < 1880 ? 2013 : fielder->StatYear);
    if (normRow != nullptr && ownRow != nullptr && ownRow->EraErrors > 0) v *= normRow->EraErrors / ownRow->EraErrors;
  }
  // The cap comes after the bunt and season scaling but before the base-and-out factor, so the
  // final chance can be up to 15 percent above it.
  v = std::min(v, SeasonErrorBound(RealSeasonErrorsApply(g), 1500.0, factor));
  if (Draw(p, 5) == 1 && v < 1) v = 1;
  bool thirdOccupied = g.BasesOccupied.Has(3);
  // The pressure factor decides the smallest chances: from 1 it gives 1.15, which a draw of 1
  // beats, or 0.95, which it does not.
  v *= thirdOccupied || g.Outs == 2 ? 1.15 : 0.95;

  if (Draw(p, 10000) < v) {
    g.play.FieldingErrorFlag = "Y";
    CountThrowingError(*p.reports, position);
    g.ErrorAdjustedOuts += 1;
    if (g.BuntOn && !g.BasesOccupied.Empty()) g.play.SacrificeCredit = 1;
    // With a runner on third at the start, this also keeps ResolveGrounderRunnerOnThird from
    // saying that he holds.
    if (g.RunnerAtPlayStart[3] != 0) g.play.RunnersGoOnContact = 1;
    g.play.MarkerFielderSlot = who;
  }
}

void RollCatchError(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.FieldingErrorFlag == "Y") return;
  g.play.CatchErrorFlag = "N";
  int receiver = g.play.ReceivingFielder;
  // The receiver is judged by his average at first base, whatever his own position, because that
  // is the job he is doing.
  double pct = FieldingPctOf(p, g.FieldingSide, FielderIndexAt(p, receiver), 3);
  // A .990 average gives 101 x 0.15, about 15 in ten thousand. For a pitcher the 5.5 makes it
  // about 83, and the cap below brings that back to 30.
  double v = ((1 - pct) * 10000 + 1) * 0.15;
  if (receiver == 1) v *= 5.5;
  v = std::min(v, 30.0);
  if (Draw(p, 10000) < v) {
    g.play.CatchErrorFlag = "Y";
    g.ErrorAdjustedOuts += 1;
  }
  // Given whether the throw was held or dropped, because the bunt has done its work with men on
  // base either way.
  if (g.BuntOn && !g.BasesOccupied.Empty()) g.play.SacrificeCredit = 1;
}

namespace {

std::string OutCallText(Program& p, int draw) {
  const std::string& batter = GameOf(p).BatterName;
  switch (draw) {
    case 1: return "he's out";
    case 2: return "for the out";
    case 3: return "and " + batter + " is out";
    case 4: return "and " + batter + " is retired";
    default: return "out";
  }
}

}  // namespace

void NarrateDroppedThrow(Program& p) {
  GameState& g = GameOf(p);
  const std::string& name = FielderNameOf(p);
  AppendTextLine(p, name + " " + PhraseText(p, 281, "dropped it!"));
  CurrentLineData(p).LineFielder = g.play.ReceivingFielder;
  // Now and then the line is turned into an out call and the drop follows on a new line, so the
  // listener first believes in the out.
  if (Draw(p, 20) == 1) {
    SetTextLine(p, OutCallText(p, Draw(p, 10)));
    AppendTextLine(p, "but " + name + " " + PhraseText(p, 281, "dropped it!") + "!");
  }
}

void ChargeCatchError(Program& p) {
  GameState& g = GameOf(p);
  if (g.play.FieldingErrorFlag == "Y") return;
  int receiver = g.play.ReceivingFielder;
  g.play.CatchErrorCharged = 1;
  // Whether a drop was drawn is not tested here, so call this only once CatchErrorFlag is "Y".
  ChargeFieldingErrorTo(p, receiver, FielderIndexAt(p, receiver));
  AppendBatterNotation(p, "/e" + std::to_string(receiver) + " ");
}

void ChargeFieldingError(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  if (g.play.FieldingErrorCharged == 1) return;
  // After a resolved force the misplay is charged only if it cost two bases or
  // ForcePlayErrorCounts says that it counts.
  if (g.play.ForcePlayResolved == "Y" && g.play.ErrorBases != 2 && s.ForcePlayErrorCounts == 0) return;
  g.play.FieldingErrorCharged = 1;
  int position = s.ErrorFielderPosition;
  std::string digit = std::to_string(position);
  // A cell that already ends in this man's mark, such as "/e6", has had the error recorded, so
  // neither the statistics nor the tally get it twice.
  if (EndsWith(TrimRight(BatterCell(p)), "/e" + digit)) return;
  ChargeFieldingErrorTo(p, position, s.ErrorFielderIndex);
  AppendBatterNotation(p, "/e" + digit);
  GrounderGameCounters& tally = g.grounders;
  tally.ErrorTally += 1;
  if (position >= 1 && position <= 9) tally.ErrorTallyByPosition[At(position)] += 1;
}

void NarrateOutAtFirst(Program& p) {
  GameState& g = GameOf(p);
  GrounderPlayFlags& s = GrounderOf(p);
  // The out has already been told in these cases: by the first baseman's own line, or by the "is
  // out!" line that NarrateThrowToFirst adds for an outfielder.
  if ((g.play.UnassistedPlayFlag == 1 && s.RaceToBag == 0) || g.play.FielderPosition > 6) return;
  AppendTextLine(p, OutCallText(p, Draw(p, 10)));
  int d = Draw(p, 10);
  if (d <= 9 && g.play.OutsRemarkMade != 1 && s.ThrowToFirstWorded == 1 && g.play.InitialFielderPosition < 7 &&
      s.ThrowAcrossWorded != 1 && g.play.ScoopNarrated != 1 && g.play.DivingPlayFlag != 1) {
    // Removes the out call just appended so that the throw line is current again and can carry the
    // out itself. This relies on a plain throw line lying directly beneath, hence the tests for
    // scoops, dives and long throws.
    TakeBackLine(p);
    g.play.OutsRemarkMade = 1;
    std::string_view t = TrimmedView(CurrentLine(p));
    if (t.empty()) t = "fires to first";
    // The out joined to the throw line: "throws to first to retire the side" and the like.
    SetLineWithOutNumber(p, t, g.Outs + 1);
  }
  CueCrowdForOut(p);
  RecordThrowLine(p);
}

}  // namespace bb
