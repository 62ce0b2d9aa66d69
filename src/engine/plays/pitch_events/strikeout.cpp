// The strikeout ("K"): the out, the strikeout credits and the catcher's putout, the
// third strike told, and the colour of a strikeout (how he went down, the heater,
// the counts of the day and in a row, milestones) with the argued called third
// strike that may end in an ejection.
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/plays/pitch_events/pitch_wordings.h"
#include "engine/session/scoring/crediting.h"
#include "engine/session/crowd_cues.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/session/ports/manager_port.h"
#include "engine/narration/fielding_narration.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

// Both indexes are checked before the table is read, since slot 0 stands for no side or no player.
// Out of range gives an empty text, so callers test for that before they use the nickname.
std::string NicknameOf(Program& p, int side, int rosterIndex) {
  if (side < 1 || side > 2 || rosterIndex < 1 || rosterIndex > kRosterSize) return "";
  return p.working->PlayerNickname[static_cast<std::size_t>(side)][static_cast<std::size_t>(rosterIndex)];
}

// The names drawn once by ChooseCalls and handed to the narrators below, so that the remarks built
// from them call a man by the same name throughout the play.
struct Calls {
  std::string batter, pitcher;
};

// Sums the two split rows of the replay kind, where CurrentGameSum reads the game kind. It has no
// playoff test of its own, so the milestone remark makes that test itself.
int PitcherSeasonStrikeouts(Program& p) {
  const GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.FieldingSide, g.PitcherIndex);
  if (r == nullptr) return 0;
  return BlockLine(r->SplitPitchingLines, 1, kReplayKind).Strikeouts + BlockLine(r->SplitPitchingLines, 2, kReplayKind).Strikeouts;
}

// The out, the credits and the notation.
void CreditStrikeout(Program& p) {
  GameState& g = *p.game;
  PitchEventGameValues& v = g.pitchEvents;
  g.ScoringSummaryText = BatterSummaryText(p);
  g.ScoringSummaryText += " struck out";
  // The play can be settled as a strikeout before the count has got there. With three strikes
  // needed, a count of 0 or 1 is raised to 2, and a count of 2 stays.
  if (g.Strikes < g.StrikesForStrikeout - 1) g.Strikes = g.StrikesForStrikeout - 1;
  // A strike given for the clock has no swing. The flag is cleared before the narration and the
  // argument read it.
  if (g.picker.BatterClockViolation == 1) g.play.pitch.SwingFlag = 0;
  // Kept so that the man at the plate can be put back after the credits, which may go to another
  // batter.
  int batter = g.BatterIndex;
  // A pinch hitter who came in with two strikes does not carry the strikeout. BatterIndex points
  // at the man he replaced while the credits run, and the summary is rebuilt with that man's name
  // in brackets.
  if (v.TwoStrikePinchHitFlag == 1 && v.ReplacedBatterIndex > 0) {
    g.BatterIndex = v.ReplacedBatterIndex;
    g.ScoringSummaryText = BatterSummaryText(p) + "(" + PlayerDisplayName(p, g.BattingSide, v.ReplacedBatterIndex) + ") struck out";
  }
  g.Outs += 1;
  // An out made by strikeout counts in both tallies. The passed-ball strikeout in
  // ResolveStrikeoutWildPitch raises only this one.
  g.ErrorAdjustedOuts += 1;
  CreditSplitLines(p, PlayStat::Strikeout);
  CreditPitcherOuts(p, 1);
  // Position 2 is the catcher. NarrateDroppedThirdStrikeOut takes this putout back when the batter
  // is thrown out at first instead.
  CreditPutout(p, 2);
  if (g.PlayoffGameFlag != "Y") {
    // Read after CreditSplitLines. The ticker note starts with the tenth strikeout.
    int n = PitcherGameStrikeouts(p, g.FieldingSide, g.PitcherIndex);
    if (n > 9) v.TickerStrikeoutNote = g.PitcherName + NumberText(n) + " K's";
  }
  CreditVenueLines(p, PlayStat::Strikeout);
  CreditSituationLines(p, PlayStat::Strikeout);
  CreditAtBat(p);
  // Restored before the notation and the narration, which concern the batter who was actually at
  // the plate.
  g.BatterIndex = batter;
  SetBatterNotation(p, "K ");
}

// Starts from the usual names. For the side the narrator favors, one draw in four changes to the
// first name, and a pitcher's nickname, tested last, overrides either.
Calls ChooseCalls(Program& p) {
  GameState& g = *p.game;
  Calls c{g.BatterName, g.PitcherName};
  if (g.NarratorFavoredSide == g.BattingSide && Roll(p, 4) == 1) c.batter = PlayerFirstName(p, g.BattingSide, g.BatterIndex);
  if (g.NarratorFavoredSide == g.FieldingSide && Roll(p, 4) == 1) c.pitcher = PlayerFirstName(p, g.FieldingSide, g.PitcherIndex);
  int n = PitcherGameStrikeouts(p, g.FieldingSide, g.PitcherIndex);
  // All four draws are made whether or not they are needed. Moving or skipping one shifts every
  // later draw from the same generator.
  int d1 = Roll(p, 5), d2 = Roll(p, 5), d3 = Roll(p, 3), d4 = Roll(p, 5);
  std::string nickname = NicknameOf(p, g.FieldingSide, g.PitcherIndex);
  // The nickname comes up on a 1-in-5 draw, or on a 1-in-3 draw once the strikeouts reach d2 + 5,
  // which lies between 6 and 10. Either way they must also reach d4: with 3 strikeouts a d4 of 4
  // refuses it, and with none it cannot come up. The Trim test turns away a nickname made of
  // blanks, which the size test alone would accept.
  if ((g.NarratorFavoredSide == g.FieldingSide || g.BattingSide == 1) && ((d3 == 1 && n >= d2 + 5) || d1 == 1) && n >= d4 &&
      nickname.size() > 2 && !Trim(nickname).empty()) {
    c.pitcher = nickname;
  }
  return c;
}

// A dropped third strike with the bases empty: the batter is tagged or thrown out.
void NarrateDroppedThirdStrikeOut(Program& p) {
  GameState& g = *p.game;
  std::string c = CatcherName(p);
  int k = Roll(p, 10);
  if (k == 1) AppendTextLine(p, "and the ball gets away from " + c);
  else if (k == 2) AppendTextLine(p, "and " + c + " lost the ball");
  else if (k == 3) AppendTextLine(p, "and the ball gets past " + c);
  else if (k == 4) AppendTextLine(p, "and " + c + " can't find the ball");
  else if (k == 5) AppendTextLine(p, c + " trapped the ball");
  else AppendTextLine(p, c + " drops the ball");
  OpenLine(p);
  // Two times in ten the catcher makes the tag himself, so the putout credited in CreditStrikeout
  // stands and the notation marks it unassisted.
  if (Roll(p, 10) <= 2) {
    SetTextLine(p, "he tags " + PlayerDisplayName(p, g.BattingSide, g.BatterIndex) + " for the out");
    AppendBatterNotation(p, "2u ");
    g.ScoringSummaryText += ", tagged out";
    return;
  }
  g.ScoringSummaryText += ", out at 1st";
  SetTextLine(p, "he throws to first for the out");
  CurrentLineData(p).LineAnimationCode = 101;
  SetLineBallTarget(p, 1);
  AppendBatterNotation(p, "23 ");
  // On the throw the catcher's putout turns into an assist and the first baseman, position 3, gets
  // the putout, in line with the "23" notation. Outs is left alone because CreditStrikeout has
  // already counted this one.
  TakeBackPutout(p, 2);
  CreditAssist(p, 2);
  CreditPutout(p, 3);
}

// Without a bunt the strike is told by NarrateStrike and may go on to a dropped ball. With a bunt
// on, the third strike is either a miss or a foul, since a bunt fouled off with two strikes is an
// out.
void NarrateThirdStrike(Program& p) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  if (!g.BuntOn) {
    NarrateStrike(p);
    // The drop is a 1-in-25 draw, made only with the bases empty. A foul tip is a strike only if
    // it is caught, and a clock violation has no pitch to drop, so both rule it out.
    if (g.BasesOccupied.Empty() && Roll(p, 25) == 1 && f.FoulTipFlag == 0 && g.picker.BatterClockViolation == 0) {
      NarrateDroppedThirdStrikeOut(p);
    }
    return;
  }
  OpenLine(p);
  // One bunt in three is missed; the other two are fouled and set FoulStrikeFlag instead of
  // MissedBuntFlag.
  if (Roll(p, 3) == 1) {
    SetPhraseLine(p, 101, "he misses the bunt");
    CurrentLineData(p).LineFieldSound = 3;
    f.MissedBuntFlag = 1;
    return;
  }
  CurrentLineData(p).LineFieldSound = 4;
  int k = Roll(p, 10);
  SetTextLine(p, k == 1 ? "fouled out of play" : k == 2 ? "fouled away" : k == 3 ? "fouled off" : k == 4 ? "foul ball" : "fouled back");
  f.FoulStrikeFlag = 1;
}

// How he went down.
void NarrateHowHeWentDown(Program& p, const Calls& c) {
  GameState& g = *p.game;
  const PitchEventPlayFlags& f = g.play.pitch;
  const PitchEventGameValues& v = g.pitchEvents;
  bool bunt = g.BuntOn;
  // The draw stands first in the test, so it is spent even when the batter swung or bunted. These
  // remarks suit only a batter caught looking.
  if (Roll(p, 3) == 1 && f.SwingFlag != 1 && !bunt) {
    int k = Roll(p, 10);
    if (k == 1) AppendTextLine(p, c.batter + " goes down looking");
    else if (k == 2) AppendTextLine(p, "not what " + c.batter + " was looking for");
    else if (k == 3) AppendTextLine(p, c.batter + " was fooled on that one");
    else if (k == 4) AppendTextLine(p, c.batter + " was crossed up there");
    else AppendPhraseLine(p, 180, "not what he was looking for");
  }
  if (f.SwingFlag == 1 && v.PitchType == "CHANGE" && Roll(p, 3) == 1) {
    int k = Roll(p, 10);
    if (k == 1) AppendTextLine(p, "he was well in front of that pitch");
    else if (k == 2) AppendTextLine(p, c.batter + " was way ahead of that one");
    else if (k == 3) AppendTextLine(p, "way ahead of that one");
    else if (k == 4) AppendTextLine(p, "he was way ahead of that one");
    else AppendTextLine(p, c.batter + " swung way too early");
  }
  // The draw sets the bar between 94 and 103 and the pitch must beat it. At 98 it passes on draws
  // 1 to 4, at 94 on none, so 95 is the slowest fastball that can be praised.
  if (g.NarratorFavoredSide == g.FieldingSide && v.PitchType == "FAST" && Roll(p, 3) == 1 && v.PitchSpeed > Roll(p, 10) + 93) {
    int k = Roll(p, 10);
    std::string speed = NumberText(v.PitchSpeed);
    if (k == 1) AppendTextLine(p, "he got him on a" + speed + " MPH heater!");
    else if (k <= 3) AppendTextLine(p, PlayerFirstName(p, g.FieldingSide, g.PitcherIndex) + " got him on a" + speed + " MPH heater!");
    else AppendTextLine(p, "he got him on a" + speed + " MPH fastball!");
  }
}

// The crowd on the strikeout.
void CueStrikeoutCrowd(Program& p) {
  GameState& g = *p.game;
  PlayLinePresentation& line = CurrentLineData(p);
  // A batter of side 2 gets this cue from his third strikeout of the game on. The rest of the
  // function concerns side 1 only.
  if (g.BattingSide == 2 && BatterGameStrikeouts(p, g.BattingSide, g.BatterIndex) >= 3) line.LineSoundCue = 90;
  // For side 1 the cue also needs a close game: a margin of 3 runs passes, 4 does not.
  if (g.BattingSide != 1 || ScoreMargin(g) >= 4) return;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  if (r == nullptr) return;
  const StatLine& season = r->CombinedBattingLine;
  int d = Roll(p, 20);
  int e = Roll(p, 2);
  // The bar is 21 to 40 home runs. A man with 30 clears it on draws 1 to 9 of 20, and then only if
  // the separate 1-in-2 draw came up.
  if (e == 1 && season.HomeRuns > d + 20) line.LineSoundCue = 60;
  // The at-bat minimum keeps short seasons out and also means the division below cannot be by
  // zero.
  if (season.AtBats > 300) {
    double u = p.rng.Uniform();
    // The bar moves between .311 and .411. A batter with 170 hits in 500 at-bats, .340, clears it
    // when u is under 0.29, and then faces one more 1-in-2 draw.
    if (static_cast<double>(season.BaseHits) / season.AtBats > 0.311 + 0.1 * u && Roll(p, 2) == 1) line.LineSoundCue = 60;
  }
}

void NarrateOutCall(Program& p, const Calls& c) {
  GameState& g = *p.game;
  // One time in three the count of outs is told in place of the strikeout call. The early return
  // also skips the send-off remark and the crowd cue.
  if (Roll(p, 3) == 1) {
    DescribeOutsRecorded(p);
    return;
  }
  int k = Roll(p, 10);
  if (k <= 3) AppendTextLine(p, NameAndPhrase(p, g.PitcherName, 329, "gets the strikeout"));
  else if (k <= 5) AppendTextLine(p, NameAndPhrase(p, c.pitcher, 329, "gets the strikeout"));
  else AppendPhraseLine(p, 89, "strikeout");
  if (g.NarratorFavoredSide == g.FieldingSide && Roll(p, 3) == 1) {
    const std::string& b = g.BatterName;
    std::string full = PlayerFirstName(p, g.BattingSide, g.BatterIndex) + " " + PlayerDisplayName(p, g.BattingSide, g.BatterIndex);
    // Indexed directly by the draw, which starts at 1, so entry 0 only fills the place. Draws 1 to
    // 3 take the tail after "and", draws 4 and 5 without it.
    static const char* const kTail[] = {"", " will take a seat", " is gone", " sits down", " is outta here", " will take a seat"};
    int r = Roll(p, 10);
    if (r <= 3) SetTextLine(p, "and " + b + kTail[r]);
    else if (r <= 5) SetTextLine(p, b + kTail[r]);
    else if (r == 6) SetTextLine(p, "take a seat " + full + "!");
    else if (r == 7) SetTextLine(p, "sit down " + full + "!");
    else if (r == 8) SetTextLine(p, b + " can take a seat");
    else SetTextLine(p, "and " + b + " is outta here");
  }
  CueStrikeoutCrowd(p);
}

// The batter's place in the order has a fielding position (not the designated
// hitter or a pinch hitter).
int BatterFieldingPosition(const GameState& g) {
  int place = g.CurrentBattingPlace[static_cast<std::size_t>(g.BattingSide)];
  // A place outside 1 to 10 gives 0 before it is used as an index.
  if (place < 1 || place > 10) return 0;
  int pos = g.BattingOrderPosition[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(place)];
  // Codes outside 1 to 9 also become 0. ArgueCalledThirdStrike takes 0 as a reason not to argue
  // and uses other values to look up the bench.
  return pos >= 1 && pos <= 9 ? pos : 0;
}

// The called third strike argued, perhaps to an ejection.
void ArgueCalledThirdStrike(Program& p, const Calls& c) {
  GameState& g = *p.game;
  PitchEventPlayFlags& f = g.play.pitch;
  // Cleared first because the function has several early returns and ResolveStrikeout reads the
  // flag afterwards.
  f.BatterEjectedOnPlay = 0;
  bool argue = false;
  // The inning must reach a drawn bar of 4, 5 or 6: the fifth passes on draws 1 and 2. Outs
  // already includes this strikeout, so a third out does not start an argument here.
  if (Roll(p, 50) == 1 && f.SwingFlag == 0 && g.Inning >= Roll(p, 3) + 3 && g.Outs < 3) {
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
    // A batter who has recorded outs as a pitcher in this game does not start the argument, nor
    // does one without a record.
    argue = r != nullptr && r->PitchingTotals[kGameKind - 1].OutsPitched == 0;
  }
  // A second way into the argument: the batter whose first and display names, joined without a
  // blank, equal the stored text argues one time in three. This skips the inning, outs and
  // pitching tests above but not the vetoes below.
  const std::string& stored = g.pitchEvents.ArguingBatterName;
  if (!stored.empty() &&
      PlayerFirstName(p, g.BattingSide, g.BatterIndex) + PlayerDisplayName(p, g.BattingSide, g.BatterIndex) == stored &&
      Roll(p, 3) == 1) {
    argue = true;
  }
  int position = BatterFieldingPosition(g);
  // These vetoes apply to both ways in. A swing leaves no call to dispute, and without a fielding
  // position the bench check below has nothing to look up.
  if (f.SwingFlag == 1 || position == 0 || !EjectionsAllowed(p)) argue = false;
  if (!argue) return;
  // A called strike is argued only when the side could replace the batter.
  Roll(p, 10);
  const SubstituteCounts& bench = p.Manager().RateAvailableSubstitutes(p, g.BattingSide);
  // With no substitute at his position the function ends before anything is told, so a later
  // ejection cannot empty the spot.
  if (bench.AvailableSubsByPosition[static_cast<std::size_t>(position)] == 0) return;
  AppendTextLine(p, NameAndPhrase(p, c.batter, 326, "didn't like that call"));
  std::string nickname = NicknameOf(p, g.BattingSide, g.BatterIndex);
  if (g.NarratorFavoredSide == g.BattingSide && Roll(p, 5) == 1 && !Trim(nickname).empty()) {
    SetTextLine(p, NameAndPhrase(p, nickname, 326, "didn't like that call"));
  }
  // After a third out the complaint goes no further. Otherwise one in four becomes an argument and
  // half of those end in an ejection, so one complaint in eight.
  if (g.Outs >= 3 || Roll(p, 4) != 1) return;
  AppendPhraseLine(p, 332, "he's arguing with the ump");
  f.BatterArguing = 1;
  if (Roll(p, 2) != 1) return;
  const std::string& b = g.BatterName;
  // The reason is spelled out in only one ejection in a hundred; the others go straight to the
  // announcement.
  if (Roll(p, 100) == 1) {
    int k = Roll(p, 10);
    SetTextLine(p, k == 1   ? b + " just told the ump where to go"
                   : k == 2 ? b + " just swore at the umpire!"
                   : k == 3 ? b + " just called the ump a name!"
                            : b + " just said a bad word to the ump!");
  }
  RemoveEjectedPlayer(p, g.BattingSide, g.BatterIndex);
  AddGameNote(p, g.BattingSide, g.BatterIndex, "is ejected");
  f.BatterEjectedThisPlay = 1;
  AppendPhraseLine(p, 333, "and he just got ejected!");
  PlayLinePresentation& line = CurrentLineData(p);
  line.LineEjectionMarker = 100;
  line.LineUmpireSound = 90;
  if (g.FieldingSide == 2) line.LineSoundCue = 60;
  // ResolveStrikeout tests this flag after the call and marks the play as a highlight.
  f.BatterEjectedOnPlay = 1;
  g.EjectionThisPlay = "Y";
  NoteEjectionInSummary(p, b);
  MaybeSuspendEjectedPlayer(p, g.BattingSide, g.BatterIndex, 6);
  g.EjectionNoteText += ", ";
}

// The counts of the day, in a row and of the season.
void NarrateStrikeoutCounts(Program& p, const Calls& c) {
  GameState& g = *p.game;
  int n = BatterGameStrikeouts(p, g.BattingSide, g.BatterIndex);
  // Three to five strikeouts are told; from the sixth on this remark stops.
  if (n >= 3 && n <= 5) {
    int k = Roll(p, 10);
    const char* verb = k <= 3 ? "struck out" : k <= 5 ? "K'ed" : k == 6 ? "whiffed" : "fanned";
    AppendTextLine(p, c.batter + " has " + verb + " " + std::to_string(n) + " times today!");
    if (n == 4 && Roll(p, 3) == 1) SetTextLine(p, "the 'Golden Sombrero' for " + g.BatterName);
  }
  int k = PitcherGameStrikeouts(p, g.FieldingSide, g.PitcherIndex);
  if (k > 9 && g.NarratorFavoredSide == g.FieldingSide && g.PlayoffGameFlag != "Y") {
    AppendTextLine(p, std::to_string(k) + " " + Trim(PhraseText(p, 327, "strikeouts on the day ")));
    // One letter for each strikeout, so 11 of them print eleven K's. This happens only with side 2
    // in the field.
    if (g.FieldingSide == 2 && k >= 10) AppendTextLine(p, std::string(static_cast<std::size_t>(k), 'K'));
    if (k >= 15) g.HighlightMarked = "Y";
  }
  // The clamp keeps the pitcher index inside the table even when it is out of the roster range.
  int row = g.ConsecutiveStrikeouts[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(std::clamp(g.PitcherIndex, 0, kRosterSize))];
  // The bar is 3 or 4, so three in a row is told half the time and four or more every time.
  if (row >= Roll(p, 2) + 3) {
    int r = Roll(p, 10);
    AppendTextLine(p, std::to_string(row) + (r <= 2 ? " in a row for " : r <= 4 ? " straight strikeouts for " : " straight for ") + g.PitcherName);
    if (row >= 6) {
      // From six in a row the line just told is written again with an exclamation mark, and the
      // streak also goes into the game notes.
      SetTextLine(p, TrimRight(CurrentLine(p)) + "!");
      AddGameNote(p, g.FieldingSide, g.PitcherIndex, "with " + std::to_string(row) + " straight K's");
    }
  }
  int season = PitcherSeasonStrikeouts(p);
  // Only round hundreds from 200 to 600 are announced: 300 is, 299 and 350 are not.
  if (g.PlayoffGameFlag != "Y" && season >= 200 && season <= 600 && season % 100 == 0) {
    AppendTextLine(p, "strikeout number" + NumberText(season));
    std::string nickname = NicknameOf(p, g.FieldingSide, g.PitcherIndex);
    bool byNickname = g.NarratorFavoredSide == g.FieldingSide && Roll(p, 10) == 1 && !nickname.empty();
    AppendTextLine(p, "on the season for " + (byNickname ? nickname : g.PitcherName));
  }
}

// The side struck out, and the tying runs left on.
void NarrateEndOfInning(Program& p) {
  GameState& g = *p.game;
  auto F = static_cast<std::size_t>(g.FieldingSide), B = static_cast<std::size_t>(g.BattingSide);
  // A reference into the table, so the increment below is kept. It counts each strikeout by this
  // pitcher, so the function has to run on every strikeout and not just on the third out.
  int& inning = g.pitchEvents.InningStrikeouts[F][static_cast<std::size_t>(std::clamp(g.PitcherIndex, 0, kRosterSize))];
  inning += 1;
  bool noRuns = g.InningRuns[B][static_cast<std::size_t>(InningRow(g.Inning))] == 0;
  // Striking out the side needs all three outs to be his strikeouts, with no run in and nobody
  // left on base.
  if (g.Outs == 3 && inning == 3 && noRuns && g.BasesOccupied.Empty()) {
    int k = Roll(p, 10);
    if (k <= 3) SetTextLine(p, "and " + g.PitcherName + " strikes out the side");
    else if (k <= 5) SetTextLine(p, "and " + g.PitcherName + " strikes out the side in the " + OrdinalName(g.Inning));
    else SetTextLine(p, g.PitcherName + " struck out the side");
  }
  int runners = static_cast<int>(g.BasesOccupied.Count());
  int lead = g.RunsBySide[F] - g.RunsBySide[B];
  // From the eighth inning, noted when the runners left on would have been enough to take the
  // lead. Behind by 1 with two on it is noted, as it is behind by 2 with the bases loaded; behind
  // by 2 with two on it is not.
  if (g.Inning > 7 && g.Outs == 3 && lead > 0 && runners >= 2 && lead < runners) {
    AddGameNote(p, g.BattingSide, g.BatterIndex,
                std::string("K'd with ") + (runners == 2 ? "2 on" : "bases loaded") + ", end " + OrdinalName(g.Inning));
  }
}

}  // namespace

// The credits come first because the names, the argument and the counts read Outs and the
// strikeout totals. The argument runs before the ejection flag is tested, and the end-of-inning
// remark closes the play.
void ResolveStrikeout(Program& p) {
  GameState& g = *p.game;
  CreditStrikeout(p);
  Calls c = ChooseCalls(p);
  // Set on the line still to come, so the umpire's call goes with the third strike that
  // NarrateThirdStrike tells next.
  NextLineData(p).LineUmpireSound = 30;
  NarrateThirdStrike(p);
  if (g.QuickPlayMode != 1) CueCrowdForOut(p);
  NarrateHowHeWentDown(p, c);
  NarrateOutCall(p, c);
  ArgueCalledThirdStrike(p, c);
  NarrateStrikeoutCounts(p, c);
  if (g.play.pitch.BatterEjectedOnPlay == 1) {
    g.EjectionThisPlay = "Y";
    g.HighlightMarked = "Y";
  }
  NarrateEndOfInning(p);
}

}  // namespace bb
