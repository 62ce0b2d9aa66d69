// What the other computer of an internet game may send while a game is in play, as
// the receivers take it: the input's first byte picks the message, the rest is its
// payload. Whatever arrives, a receiver either refuses it or leaves every value the
// game indexes by within its table, and the joining computer's league folder is
// never written (the client writes no league file; only the host saves).
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/session/game_state.h"
#include "league/internet/net_base_coach.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_pacing.h"
#include "league/internet/net_play_calls.h"
#include "league/internet/net_play_result.h"
#include "league/internet/net_stats_returns.h"
#include "league/internet_messages.h"
#include "program/catalog_state.h"
#include "program/working_set.h"
#include "records/park/ballpark_record.h"
#include "support/fuzz_world.h"
#include "support/state_reset.h"
#include "support/net_messages.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;
using K = NetKey;

struct Receiver {
  K key;
  bool (*receive)(Program&, std::string_view);
  bool host;  // taken by the host (else by the client)
};
constexpr Receiver kReceivers[] = {
    {K::PlayBox, ReceivePlayBox, false},
    {K::ChanceGrid, ReceiveChanceGrid, false},
    {K::PlayByPlay, ReceivePlayByPlay, false},
    {K::QuickPrint, ReceiveQuickPrint, false},
    {K::Batter, ReceiveBatter, false},
    {K::Pitcher, ReceivePitcher, false},
    {K::BatterPlayoff, ReceiveBatterPlayoff, false},
    {K::PitcherPlayoff, ReceivePitcherPlayoff, false},
    {K::FieldBaseRun, ReceiveFieldBaseRun, false},
    {K::FieldBaseRunPlayoff, ReceiveFieldBaseRunPlayoff, false},
    {K::BaseCoach, ReceiveBaseCoach, false},
    {K::CloseBaseChoice, ReceiveCloseBaseChoice, false},
    {K::PlayCall, ReceivePlayCall, true},
};
constexpr std::size_t kReceiverCount = sizeof(kReceivers) / sizeof(kReceivers[0]);

// A game between two messages: its slots hold two teams of the league, a lineup on
// each side, a park of a small catalogue.
void Arrange(Program& p, bool host) {
  p.session.InternetClientFlag = host ? "N" : "Y";
  p.session.InternetHostFlag = host ? "Y" : "N";
  p.session.GameInProgress = "Y";
  p.catalog->BallparkTable.assign(6, BallparkRecord{});
  p.catalog->ParkNumber = 3;
  p.working->SlotTeamNumber = {0, 3, 7, 0};
  p.working->TeamSlot = 2;
  GameState& g = *p.game;
  g.InternetLocalSide = host ? 2 : 1;
  g.NetRemoteSide = 1;
  g.NetLocalSide = 2;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.CallingTeamSide = 1;
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t k = 1; k <= 9; ++k) {
      g.BattingOrder[s][k] = static_cast<int>(k);
      g.BattingOrderPosition[s][k] = static_cast<int>(k);
      g.PlayerAtPosition[s][k] = static_cast<int>(k);
    }
  g.CurrentBattingPlace = {0, 1, 1};
}

// The Program the inputs use, put back after each input as `pristine` holds it:
// each input starts from the same state, and nothing one input leaves in it looks
// like a leak of the next.
struct World {
  fs::path root = fs::temp_directory_path() / "bb_fuzz_net_in_play";
  std::unique_ptr<Program> program;
  std::unique_ptr<Program> pristine;
  std::unique_ptr<fuzz::StateReset> reset;
  fuzz::FolderSnapshot league;
  World() {
    fs::create_directories(root);
    program = fuzz::ProgramOver(root);
    pristine = fuzz::ProgramOver(root);
    reset = std::make_unique<fuzz::StateReset>(*pristine);
    league = fuzz::TakeSnapshot(program->folders.ActiveLeagueFolder);
  }
  void PutBack() { fuzz::PutProgramBack(*program, *reset, *pristine); }
};

World& TheWorld() {
  static World world;
  return world;
}

void CheckRanges(const Program& p) {
  const GameState& g = *p.game;
  if (g.BattingSide < 1 || g.BattingSide > 2 || g.FieldingSide < 1 || g.FieldingSide > 2 || g.BattingSide == g.FieldingSide)
    fuzz::Fail("a side out of range");
  if (g.Balls < 0 || g.Balls > 3 || g.Strikes < 0 || g.Strikes > 2) fuzz::Fail("a count out of range");
  if (g.PlayLineCount < 0 || g.PlayLineCount > kNetPlayLines) fuzz::Fail("a line count past the play's lines");
  if (g.BallLocation < 0 || g.BallLocation > 99) fuzz::Fail("a ball location off the park's tables");
  for (int base = 1; base <= 4; ++base)
    if (g.Runners.RunnerOnBase(base) < 0 || g.Runners.RunnerOnBase(base) > 100) fuzz::Fail("a runner past the roster");
  for (int n = 1; n <= kNetPlayLines; ++n) {
    const PlayLinePresentation& l = g.LinePresentation[static_cast<std::size_t>(n)];
    if (l.LineFielder < 0 || l.LineFielder > 9 || l.LineThrowFielder < 0 || l.LineThrowFielder > 9)
      fuzz::Fail("a line's fielder out of range");
    if (l.LineThrowBase < 0 || l.LineThrowBase > 4) fuzz::Fail("a line's base out of range");
  }
  if (p.catalog->ParkNumber < 1 || static_cast<std::size_t>(p.catalog->ParkNumber) >= p.catalog->BallparkTable.size())
    fuzz::Fail("a park outside the catalogue");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  World& world = TheWorld();
  Program& p = *world.program;
  const Receiver& r = kReceivers[data[0] % kReceiverCount];
  const std::string message = fuzz::MessageOfInput(r.key, data, size);
  Arrange(p, r.host);
  r.receive(p, message);
  CheckRanges(p);
  if (fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder) != world.league) fuzz::Fail("the league folder was written");
  world.PutBack();
  return 0;
}

// Seeds: one message of each kind as a host's (or a client's) game makes it.
void FuzzMakeSeeds(const fs::path& folder) {
  auto seed = [&](const std::string& name, K key, const std::string& message) {
    std::size_t pick = 0;
    while (pick < kReceiverCount && kReceivers[pick].key != key) ++pick;
    fuzz::WriteMessageSeed(folder / name, pick, message);
  };
  PlayBoxRecord box;
  box.ParkNumber = 3;
  box.PlayCallSide = "OFFENSE";
  seed("play_box", K::PlayBox, PlayBoxMessage(box));
  seed("chance_grid", K::ChanceGrid, ChanceGridMessage(ChanceGridRecord{31, 4, 48, 271, 85, 190, 7, 0.2, 0.6, 1}));
  PlayByPlayRecord play;
  play.EditionYear = 2024;
  play.PlayLineCount = 2;
  play.PlayLines[1] = "Jones singles to left.";
  play.PlayLines[2] = "Smith to second.";
  play.PlayResult = "S";
  play.BallLocation = 7;
  play.LineAnimationCode[1] = 2;
  play.LineRunnerTop[2][1] = 2;
  seed("play_by_play", K::PlayByPlay, PlayByPlayMessage(play));
  QuickPrintRecord line;
  line.Line = 3;
  line.Text = "Smith holds at second.";
  line.RunnerCodes[1] = 2;
  seed("quick_print", K::QuickPrint, QuickPrintMessage(line));
  seed("batter", K::Batter, PlayerStatsMessage(K::Batter, PlayerRecord{}, PlayerExtraRecord{}));
  seed("pitcher_playoff", K::PitcherPlayoff, PlayoffStatsMessage(K::PitcherPlayoff, PlayoffStatsRecord{}));
  FieldBaseRunRecord runs;
  runs.EarnedRuns[8] = 3;
  seed("field_base_run", K::FieldBaseRun, FieldBaseRunMessage(K::FieldBaseRun, runs));
  seed("base_coach", K::BaseCoach, EncodeBaseCoach(BaseCoachMessage{"Send Smith home?", 1, 7, 2, "One out", 0}));
  PlayCallRecord call;
  call.PlayCallText = "1 Hit";
  seed("play_call", K::PlayCall, PlayCallMessage(call));
}

void FuzzPrepareWorld() { TheWorld(); }
