// Play stopped rather than played: an odd stoppage on the field, a weather delay and
// the rain-out, each told in lines with its length, its summary and its box-score
// note; after a delay both pitchers have stiffened and are told how tired they are.
// Also the remark that the pitcher is off today.
#include <algorithm>
#include <cctype>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/weather.h"
#include "engine/narration/narration_tools.h"
#include "engine/narration/play_narration.h"
#include "engine/narration/short_pickers.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


constexpr int kDelayUmpireSound = 70;

void AddPauseLines(Program& p, int n) {
  for (int i = 0; i < n; ++i) AppendTextLine(p, "..");
}

// Longer pauses mean longer delays.
int DelayMinutes(Program& p, int pauses) { return 20 * pauses + Roll(p, 20) - Roll(p, 20); }

void AddReadyLine(Program& p, int minutes) {
  AppendTextLine(p, "after " + std::to_string(minutes) + " minutes we're ready to go");
}

// How tired a pitcher is: d is his pitches less the reference count.
struct FatigueWords {
  const char* words[6];  // extremely, very, tired, nearly, okay, strong
};
const char* FatigueWord(const FatigueWords& w, int d) {
  if (d >= 30) return w.words[0];
  if (d >= 15) return w.words[1];
  if (d >= 1) return w.words[2];
  if (d >= -7) return w.words[3];
  if (d >= -15) return w.words[4];
  return w.words[5];
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Stoppage {
  const char* line;
  const char* summary;
  const char* kind;
};

// A field delay: an animal now and then, an object or a fan often.
void TellAnimalOrObject(Program& p, std::string& kind) {
  GameState& g = *p.game;
  const std::string& result = BatterResultTextOf(p);
  if (OneIn(p, 1000)) {
    static const Stoppage kAnimals[] = {{"we have a dog on the field", "", "Dog"},
                                        {"we have a squirrel on the field", "", "Squirrel"},
                                        {"we have a dead bird on the field", "", "Bird"},
                                        {"we have a cat on the field", "", "Cat"}};
    int v = Roll(p, 10);
    const Stoppage& s = kAnimals[v <= 2 ? 0 : v <= 4 ? 1 : v == 5 ? 2 : 3];
    AppendTextLine(p, s.line);
    kind = s.kind;
    g.ScoringSummaryText = result + " animal delay";
  }
  if (OneIn(p, 3)) {
    static const Stoppage kObjects[] = {{"we have a beach ball on the field", " beach ball delay", "Beach Ball"},
                                        {"we have an extra ball on the field", " extra ball delay", "Extra Ball"},
                                        {"we have a fan on the field", " fan delay", "Fan Issue"}};
    int v = Roll(p, 10);
    const Stoppage& s = kObjects[v <= 2 ? 0 : v <= 5 ? 1 : 2];
    AppendTextLine(p, s.line);
    kind = s.kind;
    g.ScoringSummaryText = result + s.summary;
  }
}

// The ordinary stoppages, of which the rarer ones may take the place.
void TellOrdinaryStoppage(Program& p, std::string& kind) {
  GameState& g = *p.game;
  static const Stoppage kStoppages[] = {
      {"the home plate umpire appears to be ill", "Ill umpire ", "Ill Ump"},
      {"the first base umpire appears to be ill", "Ill umpire ", "Ill Ump"},
      {"the second base umpire appears to be ill", "Ill umpire ", "Ill Ump"},
      {"there is a problem with the scoreboard", "Scoreboard problem ", "Scoreboard"},
      {"there is a disturbance in the stands", "Disturbance in stands ", "Fan Issue"}};
  int v = Roll(p, 10);
  Stoppage s = kStoppages[std::min(v, 5) - 1];
  std::string line = s.line;
  ScheduleFacts game = ScheduleFactsOfGame(p);
  bool scheduled = g.CurrentScheduleGame > 0 && game.Found;
  if (OneIn(p, 100) && g.Weather.Precipitation != "Dome") {
    line = "sprinklers on!";
    s = {"", "Sprinkler malfunction ", "Sprinkler"};
  } else if (OneIn(p, 100) && scheduled && game.DayNightFlag == 'N') {
    line = "a bank of lights just went out!";
    s = {"", "Lighting malfunction ", "Lights Out"};
  } else if (OneIn(p, 1000) && scheduled && game.DayNightFlag == 'D') {
    line = (OneIn(p, 2) ? g.BatterName : g.PitcherName) + " is being swarmed by bees";
    s = {"", "Bee swarm issue ", "Bees"};
  }
  AppendTextLine(p, line);
  g.ScoringSummaryText = s.summary;
  kind = s.kind;
}

// Exactly one of a streaker (in the seventies), an illegal bat, or an
// ordinary stoppage.
void TellMainStoppage(Program& p, std::string& kind) {
  GameState& g = *p.game;
  const std::string& result = BatterResultTextOf(p);
  int year = SideTeam(p, g.BattingSide).TeamSeasonYear;
  if (year >= 1969 && year <= 1979 && OneIn(p, 1000)) {
    AppendTextLine(p, "we have a streaker on the field");
    g.ScoringSummaryText = result + " streaker delay";
    kind = "Streaker";
  } else if (OneIn(p, 500)) {
    AppendJoinedLine(p, "they're making ", g.BatterName, " get a new bat!");
    AppendTextLine(p, "that one may have been illegal");
    g.ScoringSummaryText = result + " using illegal bat";
    kind = "Illegal Bat";
  } else {
    TellOrdinaryStoppage(p, kind);
  }
}

// Each side's pitcher on the mound (visitors first) with his pitch counts.
struct MoundPitcher {
  int side, index;
  int& estimate;
  int& limit;
  int pitches;
};
template <class Step>
void ForEachMoundPitcher(Program& p, Step step) {
  GameState& g = *p.game;
  for (int side = 1; side <= 2; ++side) {
    int pitcher = g.PlayerAtPosition[At(side)][1];
    int* estimate = EstimatedPitchCountOf(p, side, pitcher);
    int* limit = PitchCountLimitOf(p, side, pitcher);
    if (pitcher == 0 || estimate == nullptr || limit == nullptr) continue;
    step(MoundPitcher{side, pitcher, *estimate, *limit, g.GamePitchCount[At(side)][At(pitcher)]});
  }
}

// A field delay stiffens both pitchers; one who has not thrown yet starts afresh
// with a small count.
void StiffenAfterFieldDelay(Program& p, int pauses) {
  ForEachMoundPitcher(p, [&](MoundPitcher m) {
    int before = m.estimate;
    m.estimate = std::max(0, m.estimate - 15 * pauses);
    m.limit = std::max(0, m.limit - 15 * pauses);
    if (before >= 5 && m.pitches == 0) m.estimate = m.limit = 5;
  });
}

// A weather delay stiffens them more; a long one finishes them.
void StiffenAfterWeatherDelay(Program& p, int pauses, int minutes) {
  ForEachMoundPitcher(p, [&](MoundPitcher m) {
    m.estimate = std::max(0, m.estimate - pauses * (15 + Roll(p, 10)));
    m.limit = std::max(0, m.limit - 15 * pauses);
    if (minutes >= Roll(p, 25) + 50) m.estimate = m.limit = 0;
  });
}

// One line a side (visitors first) on how tired its pitcher is now.
void TellPitcherFatigue(Program& p, bool againstLimit, const FatigueWords& words) {
  GameState& g = *p.game;
  ForEachMoundPitcher(p, [&](MoundPitcher m) {
    g.PitcherName = PlayerDisplayName(p, m.side, m.index);
    AppendTextLine(p, g.PitcherName + FatigueWord(words, m.pitches - (againstLimit ? m.limit : m.estimate)));
  });
}

std::string InningWithSuffix(int inning) {
  const char* suffix = inning == 1 ? "st" : inning == 2 ? "nd" : inning == 3 ? "rd" : "th";
  return std::to_string(inning) + suffix;
}

// The weather once the delay is over: clear, or more often threatening still.
void WeatherAfterDelay(Program& p) {
  GameWeather& w = p.game->Weather;
  w.Precipitation = "None";
  if (Roll(p, 10) <= 6) {
    w.Precipitation = "Threatening";
    int chance = Roll(p, 19);
    if (OneIn(p, 2)) chance = Roll(p, 10) + 10 - Roll(p, 10);
    w.RainChance = std::clamp(chance, 1, 19) * 5;
  }
  DescribePrecipitation(p);
}

}  // namespace

void DescribeFieldDelay(Program& p) {
  GameState& g = *p.game;
  std::string kind;
  LineData(p, 1).LineUmpireSound = kDelayUmpireSound;
  TellAnimalOrObject(p, kind);
  TellMainStoppage(p, kind);
  int pauses = Roll(p, 2);
  if (OneIn(p, 5)) pauses = Roll(p, 3);
  AddPauseLines(p, pauses);
  int minutes = DelayMinutes(p, pauses);
  AddReadyLine(p, minutes);
  g.ScoringSummaryText += "(" + std::to_string(minutes) + " minute delay)";
  StiffenAfterFieldDelay(p, pauses);
  static const FatigueWords kWords{
      {" is extremely tired", " is very tired", " is tired", " nearly tired", " is okay", " is strong"}};
  TellPitcherFatigue(p, false, kWords);
  AddGameNote(p, g.BattingSide, g.BatterIndex, "at bat " + std::to_string(minutes) + " min delay, " + Lower(kind));
}

void DescribeWeatherDelay(Program& p) {
  GameState& g = *p.game;
  g.RainDelaySide = g.BattingSide;
  LineData(p, 1).LineUmpireSound = kDelayUmpireSound;
  std::string word = "raining";
  AppendTextLine(p, "we're now under a rain delay");
  if (g.Weather.Temperature <= Roll(p, 5) + 30) {
    SetTextLine(p, "we're now under a snow delay");
    word = "snowing";
  }
  int pauses = Roll(p, 3);
  if (OneIn(p, 5)) pauses = Roll(p, 7);
  if (g.Inning > 8) pauses = 1;
  AddPauseLines(p, pauses);
  if (pauses >= 3 && OneIn(p, 5)) {
    int v = Roll(p, 10);
    AppendTextLine(p, v <= 2 ? "still " + word : v <= 4 ? "doesn't look to be clearing" : "still coming down hard");
    AddPauseLines(p, 1);
  }
  int minutes = DelayMinutes(p, pauses);
  if (g.Inning > 8) minutes = Roll(p, 15);
  if (minutes < 10) minutes = Roll(p, 7) + 7;
  g.RainDelayMinutes = minutes;
  AddReadyLine(p, minutes);
  g.ScoringSummaryText = (word == "snowing" ? "Snow delay (" : "Rain delay (") + std::to_string(minutes) + " minutes)";
  StiffenAfterWeatherDelay(p, pauses, minutes);
  static const FatigueWords kWords{
      {" Is Extremely Tired", " Is Very Tired", " Is Tired", " Nearly Tired", " Is Ok", " Is Strong"}};
  TellPitcherFatigue(p, true, kWords);
  // The box score's weather note (kept with the rain-out note of the game).
  g.RainoutNoteText +=
      "Rain delay of " + std::to_string(minutes) + " minutes in the " + InningWithSuffix(g.Inning) + ". ";
  WeatherAfterDelay(p);
  AddGameNote(p, g.BattingSide, g.BatterIndex, "at bat " + std::to_string(minutes) + " min delay, rain");
  g.RainDelayFlag = 1;
}

void DescribeRainout(Program& p) {
  GameState& g = *p.game;
  g.ScoringSummaryText = "Game rained out";
  LineData(p, 1).LineUmpireSound = kDelayUmpireSound;
  AppendTextLine(p, "we're now under a rain delay");
  AddPauseLines(p, Roll(p, 4) + 1);
  if (OneIn(p, 3)) {
    int v = Roll(p, 10);
    AppendTextLine(p, v <= 2 ? "still raining" : v <= 4 ? "doesn't look to be clearing" : "still coming down hard");
  }
  AddPauseLines(p, 1);
  AppendTextLine(p, Roll(p, 10) <= 2 ? "and they're going to call it" : "and the umps are calling it");
  AppendTextLine(p, "it's an official game");
  AddPauseLines(p, 2);
}

void RollPitcherStruggleRemark(Program& p) {
  GameState& g = *p.game;
  int side = g.FieldingSide;
  int pitcher = g.PitcherIndex;
  const PlayerRecord* r = GamePlayer(p, side, pitcher);
  if (r == nullptr) return;
  const PitchingTotalsLine& today = r->PitchingTotals[kGameKind - 1];
  const int er = today.EarnedRuns, outs = today.OutsPitched, wp = today.WildPitches;
  const int walks = PitcherGameWalks(p, side, pitcher), hitBatsmen = PitcherGameHitBatsmen(p, side, pitcher);
  const int form = p.working->DailyPitcherForm[At(side)][At(pitcher)];
  const int wild = wp + walks + hitBatsmen;
  const double perInning = outs / 3.0 + 2;
  bool remark = false;
  // Early damage.
  if (outs <= Roll(p, 4) + 7 && er >= Roll(p, 3) + 4) remark = true;
  // Wildness.
  if (er >= form + Roll(p, 2) + 3 && outs < 15) {
    if (wp > 1 && walks > Roll(p, 3) + 5) remark = true;
    if (wp > 2 && walks > Roll(p, 3) + 6) remark = true;
    if (walks + hitBatsmen >= Roll(p, 3) + 4) remark = true;
    if (walks + hitBatsmen > perInning) remark = true;
    if (form == 2) remark = false;
    else if (form >= 0 && Roll(p, 10) <= 7) remark = false;
    if (form < 0) {
      if (wild >= Roll(p, 2) + 5) remark = true;
      if (wild > perInning) remark = true;
    }
  }
  // A short outing, and a very short one.
  if ((form < 0 || OneIn(p, 3)) && outs <= Roll(p, 2) + 4 && wild >= Roll(p, 2) + 3) remark = true;
  if ((form < 0 || OneIn(p, 3)) && outs <= Roll(p, 4) && wild > 3) remark = true;
  // A pitcher in good form is given the benefit of the doubt.
  if (form > 0 && Roll(p, 10) <= 8) remark = false;
  if (form == 0 && Roll(p, 10) <= 6) remark = false;
  if (remark) PickPitcherOffTodayPhrase(p);
}

}  // namespace bb
