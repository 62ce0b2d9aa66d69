#include "game/play_call.h"

#include <array>

#include "engine/driver/play_start.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/peer_port.h"
#include "program/random_draws.h"
#include "engine/session/ports/manager_port.h"
#include "game/play_presentation.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

bool InternetGame(const Program& p) {
  return IsYes(p.session.InternetHostFlag) || IsYes(p.session.InternetClientFlag);
}

std::string UpperCase(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

bool TwoOrMoreOnBase(Bases bases) { return bases.Count() >= 2; }

// A steal choice of the dialog: its text and the bases whose runners go.
struct StealChoice {
  Bases bases;
  const char* text;
  std::array<int, 4> going;  // by base 1..3
  bool delayed;
};

constexpr StealChoice kStealChoices[] = {
    {Bases{1, 2}, " 3rd only", {0, 0, 1, 0}, false},
    {Bases{1, 2}, " 2nd and 3rd", {0, 1, 1, 0}, false},
    {Bases{1, 3}, " 2nd only", {0, 1, 0, 0}, false},
    {Bases{1, 3}, " 2nd and Home(delay)", {0, 1, 0, 1}, true},
    {Bases{1, 3}, " Home only", {0, 0, 0, 1}, false},
    {Bases{2, 3}, " Home only", {0, 0, 0, 1}, false},
    {Bases{2, 3}, " 3rd and Home", {0, 0, 1, 1}, false},
    {Bases{1, 2, 3}, " Home only", {0, 0, 0, 1}, false},
    {Bases{1, 2, 3}, " 3rd and Home", {0, 0, 1, 1}, false},
    {Bases{1, 2, 3}, " 2nd, 3rd, and Home", {0, 1, 1, 1}, false},
};

// The `n`th (1-based) steal choice offered for `bases`; null when there is none.
const StealChoice* StealChoiceAt(Bases bases, int n) {
  int seen = 0;
  for (const StealChoice& c : kStealChoices) {
    if (bases == c.bases && ++seen == n) return &c;
  }
  return nullptr;
}

void ClearGoing(GameState& g) { g.RunnerGoing = {}; }

// The runners on `bases` go.
void MarkGoing(GameState& g, Bases bases) {
  for (int base = 1; base <= 3; ++base) {
    if (bases.Has(base)) g.RunnerGoing[static_cast<std::size_t>(base)] = 1;
  }
}

// The "Stealing Bases" dialog, answered by the offence's manager. True when a choice
// was made.
bool AskStealChoice(Program& p) {
  GameState& g = Game(p);
  g.driver.DelayedDoubleSteal = 0;
  int n = p.Manager().ChooseSteal(p, StealChoices(g.BasesOccupied));
  const StealChoice* choice = StealChoiceAt(g.BasesOccupied, n);
  if (choice == nullptr) return false;
  g.StealCalled = true;
  for (int base = 1; base <= 3; ++base) {
    if (choice->going[static_cast<std::size_t>(base)] == 1) g.RunnerGoing[static_cast<std::size_t>(base)] = 1;
  }
  if (choice->delayed) g.driver.DelayedDoubleSteal = 1;
  return true;
}

// The base a pickoff goes to: the lone runner's, or the defence's choice among the
// occupied bases (0 when it cancelled).
int AskPickoffBase(Program& p) {
  const Bases bases = Game(p).BasesOccupied;
  if (bases.Count() == 1) return bases.Lowest();
  int n = p.Manager().ChoosePickoffBase(p, PickoffChoices(bases));
  if (n < 1 || n > bases.Count()) return 0;
  // The nth occupied base, lowest first.
  for (int base = 1; base <= 3; ++base) {
    if (bases.Has(base) && --n == 0) return base;
  }
  return 0;
}

bool ComputerManaged(const GameState& g, int side) { return g.SideManagerKind[side] == "C"; }

// The call is handed to the offence: a computer offence makes its own calls as the
// pitch is played; a person's offence is offered its choices.
PlayCallOutcome HandToOffence(Program& p) {
  GameState& g = Game(p);
  if (ComputerManaged(g, g.BattingSide)) {
    g.driver.PlayCallSide = "DEFENSE";
    return PlayCallOutcome::RunPitch;
  }
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBox(p);
  g.driver.PlayCallSide = "DEFENSE";
  return PlayCallOutcome::Waiting;
}

PlayCallOutcome RunPitch(Program& p) {
  Game(p).driver.PlayCallSide = "DEFENSE";
  return PlayCallOutcome::RunPitch;
}

PlayCallOutcome BackToDefence(Program& p) {
  Game(p).driver.PlayCallSide = "DEFENSE";
  RefreshPlayBox(p);
  return PlayCallOutcome::Waiting;
}

PlayCallOutcome IntentionalWalk(Program& p) {
  GameState& g = Game(p);
  bool ask = g.SideManagerKind[g.FieldingSide] == "H" && !InternetGame(p) &&
             (g.Outs == 2 || g.BasesOccupied.Empty() || g.Runners.RunnerOnBase(1) != 0);
  if (ask && !p.Manager().ConfirmIntentionalWalk(p)) {
    RefreshPlayBox(p);
    return PlayCallOutcome::Waiting;
  }
  g.driver.NoThrowOn = 0;
  g.IntentionalWalkOn = true;
  // The walk skips the result picker, whose bookkeeping sets who manages the pitch:
  // without this the driver would judge it by the managers of the last pitch (the
  // computer's after a zoom, or the other side's at the start of a half-inning) and
  // let the computer call a normal pitch instead.
  SetPitchManagers(p);
  return HandToOffence(p);
}

PlayCallOutcome Pickoff(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = g.driver;
  d.NoThrowOn = 0;
  g.PitchApproach = "PICKOFF";
  d.PickoffBase = AskPickoffBase(p);
  if (d.PickoffBase == 0) {
    g.PitchApproach = "";
    return BackToDefence(p);
  }
  if (ComputerManaged(g, g.BattingSide)) return RunPitch(p);
  // The call stays with the offence, which plays the pickoff with its next call;
  // that play ends with the defence calling again.
  d.PlayCallSide = "OFFENSE";
  RefreshPlayBox(p);
  return PlayCallOutcome::Waiting;
}

PlayCallOutcome NetworkPickoff(Program& p, char base) {
  GameState& g = Game(p);
  g.PitchApproach = "PICKOFF";
  g.driver.PickoffBase = base - '0';
  g.driver.PlayCallSide = "OFFENSE";
  RefreshPlayBox(p);
  return PlayCallOutcome::Waiting;
}

PlayCallOutcome HitAndRun(Program& p, bool runAndHit) {
  GameState& g = Game(p);
  const Bases bases = g.BasesOccupied;
  if (bases.Empty()) return RunPitch(p);
  g.driver.HitAndRunOn = !runAndHit;
  if (runAndHit) g.driver.RunAndHitOn = true;
  g.StealCalled = true;
  // With runners on first and third only the runner on first goes.
  MarkGoing(g, bases == Bases{1, 3} ? Bases{1} : bases);
  return RunPitch(p);
}

PlayCallOutcome Squeeze(Program& p) {
  GameState& g = Game(p);
  g.BuntOn = true;
  g.driver.SqueezeOn = true;
  if (g.driver.SqueezeCall == "SUICIDE") {
    int a = RandomInt(p, 10);
    int b = RandomInt(p, 10);
    int c = RandomInt(p, 5);
    int rating = g.BatterIndex > 0 ? static_cast<int>(SidePlayer(p, g.BattingSide, g.BatterIndex).BuntSacRating) - 100 : 0;
    if (a == 1 || (c == 1 && rating < b)) {
      g.StealCalled = true;
      g.RunnerGoing[3] = 1;
    }
  }
  return RunPitch(p);
}

PlayCallOutcome Steal(Program& p, const std::string& call) {
  GameState& g = Game(p);
  const Bases bases = g.BasesOccupied;
  g.StealCalled = false;
  if (bases.Empty()) return RunPitch(p);
  if (bases.Count() == 1) {
    MarkGoing(g, bases);
    g.StealCalled = true;
    return RunPitch(p);
  }
  bool hostFielding = IsYes(p.session.InternetHostFlag) && g.InternetLocalSide == g.FieldingSide;
  if (hostFielding) {
    // The opponent's offence named its runners after the dash.
    std::string upper = UpperCase(call);
    auto dash = upper.find("STEAL-");
    if (dash != std::string::npos) {
      g.StealCalled = true;
      MarkGoing(g, Bases::FromText(upper.substr(dash + 6)));
    }
  } else {
    AskStealChoice(p);
  }
  if (!g.StealCalled) {
    g.driver.PlayCallSide = "DEFENSE";
    return PlayCallOutcome::Waiting;
  }
  return RunPitch(p);
}

PlayCallOutcome DefencePitch(Program& p, const char* approach, bool noThrowChecked) {
  GameState& g = Game(p);
  g.PitchApproach = approach;
  g.driver.NoThrowOn = noThrowChecked ? 1 : 0;
  return HandToOffence(p);
}

bool IsStealCall(const std::string& call) {
  static const char* const kCalls[] = {"5 Steal",    "5 Steal-1",  "5 Steal-2",  "5 Steal-3",
                                       "5 Steal-12", "5 Steal-13", "5 Steal-23", "5 Steal-123"};
  for (const char* c : kCalls) {
    if (call == c) return true;
  }
  return false;
}

// The joining computer of an internet game completes the call and sends it to the
// host, which plays the pitch.
PlayCallOutcome JoiningComputerCall(Program& p, bool noThrowChecked) {
  GameState& g = Game(p);
  PlayDriverState& d = g.driver;
  g.PitchApproach = "NORMAL";
  g.play.PickoffThrowCalled = "N";
  g.StealCalled = g.IntentionalWalkOn = g.BuntOn = false;
  ClearGoing(g);
  // Nothing is played here: the box's "No Throw" goes with the call to the host.
  d.NoThrowOn = noThrowChecked ? 1 : 0;
  g.TakeSign = 0;
  std::string& call = d.PlayCallText;
  if (call == "5 Steal" && TwoOrMoreOnBase(g.BasesOccupied)) {
    ClearGoing(g);
    g.StealCalled = false;
    std::string chosen;
    if (AskStealChoice(p)) {
      for (int base = 1; base <= 3; ++base) {
        if (g.RunnerGoing[static_cast<std::size_t>(base)] == 1) chosen += static_cast<char>('0' + base);
      }
    }
    call = chosen.empty() ? std::string() : "5 Steal-" + chosen;
  }
  if (call == "5 PickOff") {
    g.PitchApproach = "PICKOFF";
    d.PickoffBase = AskPickoffBase(p);
    if (d.PickoffBase == 0) {
      g.PitchApproach = "";
      return BackToDefence(p);
    }
    call = "5 PickOff-" + std::to_string(d.PickoffBase);
  }
  if (call.empty()) return PlayCallOutcome::Waiting;
  p.Peer().SendPlayCall(p);
  return PlayCallOutcome::Sent;
}

}  // namespace

PlayCallOutcome PlayCalled(Program& p, bool noThrowChecked) {
  GameState& g = Game(p);
  PlayDriverState& d = g.driver;
  p.session.GameUnderway = "Y";
  if (g.ZoomMode != 0) g.SideManagerKind[1] = g.SideManagerKind[2] = "C";
  // The play list is emptied and the quick command disabled by the screen when the
  // call is made (the box is filled again for the next call).
  if (IsYes(p.session.InternetClientFlag)) return JoiningComputerCall(p, noThrowChecked);

  const std::string call = Trim(d.PlayCallText);
  if (call == "1 Pitch") return DefencePitch(p, "NORMAL", noThrowChecked);
  if (call == "2 Around" || call == "2 Pitch Around") return DefencePitch(p, "AROUND", noThrowChecked);
  if (call == "3 Aggressive" || call == "3 Pitch To Contact") return DefencePitch(p, "AGGRESSIVE", noThrowChecked);
  if (call == "6 PitchOut") return DefencePitch(p, "PITCHOUT", noThrowChecked);
  if (call == "4 Int BB") return IntentionalWalk(p);
  if (call == "5 PickOff") return Pickoff(p);
  if (call == "5 PickOff-1" || call == "5 PickOff-2" || call == "5 PickOff-3") return NetworkPickoff(p, call.back());
  if (call == "1 Hit") return RunPitch(p);
  if (call == "2 Hit + Run") return HitAndRun(p, false);
  if (call == "6 Run + Hit") return HitAndRun(p, true);
  if (call == "3 Bunt-Sac") {
    g.BuntOn = true;
    d.BuntCall = "SAC";
    return RunPitch(p);
  }
  if (call == "7 Bunt-Hit") {
    g.BuntOn = true;
    d.BuntCall = "HIT";
    d.SqueezeOn = false;
    return RunPitch(p);
  }
  if (call == "4 Take Pitch") {
    g.TakeSign = 1;
    return RunPitch(p);
  }
  if (call == "8 Squeeze") return Squeeze(p);
  if (IsStealCall(call)) return Steal(p, call);
  return PlayCallOutcome::Waiting;
}

PlayCallOutcome MakePlayCall(Program& p, const std::string& call, bool noThrowChecked) {
  GameState& g = Game(p);
  PlayDriverState& d = g.driver;
  std::string text = TrimRight(call);
  if (text.empty()) text = d.PlayCallSide == "OFFENSE" ? "1 Hit" : "1 Pitch";
  if (text == "8 Squeeze") {
    std::string kind = p.Manager().ChooseSqueezeKind(p);
    if (kind != "SUICIDE" && kind != "SAFETY") return PlayCallOutcome::Waiting;
    d.SqueezeCall = kind;
  }
  d.HitAndRunOn = d.RunAndHitOn = false;
  d.PlayCallText = text;
  return PlayCalled(p, noThrowChecked);
}

PlayCallOutcome MakeQuickPitchHitCall(Program& p) {
  Game(p).PitchApproach = "NORMAL";
  return MakePlayCall(p, "1 Hit");
}

bool ComputerCallsNext(Program& p) {
  if (p.session.GameInProgress != "Y" || IsYes(p.session.GameOver) || IsYes(p.session.InternetClientFlag)) return false;
  GameState& g = Game(p);
  int side = g.driver.PlayCallSide == "OFFENSE" ? g.BattingSide : g.FieldingSide;
  return ComputerManaged(g, side);
}

PlayCallOutcome ComputerCall(Program& p) {
  if (!ComputerCallsNext(p)) return PlayCallOutcome::Waiting;
  return RunPitch(p);
}

std::vector<std::string> PlayCallChoices(bool offence, Bases basesOccupied, int balls) {
  if (offence) {
    return {"1 Hit", "2 Hit + Run", "3 Bunt-Sac", "4 Take Pitch", "5 Steal", "6 Run + Hit", "7 Bunt-Hit", "8 Squeeze"};
  }
  std::vector<std::string> calls = {"1 Pitch", "2 Around", "3 Aggressive", "4 Int BB"};
  if (!basesOccupied.Empty()) calls.emplace_back("5 PickOff");
  if (!basesOccupied.Empty() && balls < 3) calls.emplace_back("6 PitchOut");
  return calls;
}

std::vector<std::string> StealChoices(Bases basesOccupied) {
  std::vector<std::string> out;
  for (const StealChoice& c : kStealChoices) {
    if (basesOccupied == c.bases) out.emplace_back(c.text);
  }
  return out;
}

std::vector<std::string> PickoffChoices(Bases basesOccupied) {
  static const char* const kNames[] = {"", "1st Base", "2nd Base", "3rd Base"};
  std::vector<std::string> out;
  for (int base = 1; base <= 3; ++base) {
    if (basesOccupied.Has(base)) out.emplace_back(kNames[base]);
  }
  return out;
}

}  // namespace bb
