// What the host of an internet game may send the joining computer in its set-up,
// state and lineup messages, as the receivers take it: the input's first byte picks
// the message, the rest is its payload. Whatever arrives, a receiver either refuses
// it or leaves every value the game indexes by within its table, and the joining
// computer's league folder is never written.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "engine/session/game_state.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_lineup.h"
#include "league/internet/net_records.h"
#include "league/internet/net_setup.h"
#include "league/internet/net_state.h"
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
};
constexpr Receiver kReceivers[] = {
    {K::Rules, ReceiveRules},
    {K::GameData, ReceiveGameData},
    {K::TeamGameData, ReceiveTeamGameData},
    {K::PlayerGameData, ReceivePlayerGameData},
    {K::PlayerPlayoffData, ReceivePlayerPlayoffData},
    {K::Manager2, ReceiveManager},
    {K::PregamePbpLines, ReceivePregamePbpLines},
    {K::AbText, ReceiveAtBatText},
    {K::Tired, ReceiveTired},
    {K::Lineup, ReceiveLineup},
    {K::Update, ReceiveUpdate},
};
constexpr std::size_t kReceiverCount = sizeof(kReceivers) / sizeof(kReceivers[0]);

// The joining computer between two messages: a client whose slots hold two teams
// of the league, with a small park catalogue.
void Arrange(Program& p) {
  p.session.InternetClientFlag = "Y";
  p.session.InternetHostFlag = "N";
  p.catalog->BallparkTable.assign(6, BallparkRecord{});
  p.working->SlotTeamNumber = {0, 3, 7, 0};
  p.working->TeamSlot = 2;
  p.game->InternetLocalSide = p.game->NetRemoteSide = 1;
  p.game->NetLocalSide = 2;
}

// The Program the inputs use, put back after each input as `pristine` holds it:
// each input starts from the same state, and nothing one input leaves in it looks
// like a leak of the next.
struct World {
  fs::path root = fs::temp_directory_path() / ("bb_fuzz_net_records-" + std::to_string(::getpid()));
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
  ~World() {
    program.reset();
    pristine.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

// The bounds are the receivers' own: whatever a receiver takes must lie within
// the ranges its checks allow and the tables the game indexes by.
void CheckRanges(const Program& p) {
  const GameState& g = *p.game;
  auto roster = [](int v) { return v >= 0 && v <= kRosterSize; };
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kLastBattingPlace); ++k) {
      if (!roster(g.BattingOrder[S][k])) fuzz::Fail("a batting order past the roster");
      if (!roster(g.PlayerAtPosition[S][k])) fuzz::Fail("a fielder past the roster");
      if (g.BattingOrderPosition[S][k] < 0 || g.BattingOrderPosition[S][k] > kLastPlacePosition)
        fuzz::Fail("a position out of range");
    }
    if (g.PitchersUsedCount[S] < 0 || g.PitchersUsedCount[S] > kMaxPitchersUsed) fuzz::Fail("a box list past its table");
    if (g.CurrentBattingPlace[S] < 0 || g.CurrentBattingPlace[S] > kLastBattingPlace)
      fuzz::Fail("a batting place out of range");
    for (std::size_t e = 1; e <= kMaxPitchersUsed; ++e)
      if (!roster(g.PitchersUsedList[S][e])) fuzz::Fail("a box entry past the roster");
  }
  for (int base = 1; base <= 3; ++base)
    if (!roster(g.Runners.RunnerOnBase(base))) fuzz::Fail("a runner past the roster");
  if (g.BattingSide < 1 || g.BattingSide > 2 || g.FieldingSide < 1 || g.FieldingSide > 2) fuzz::Fail("a side out of range");
  if (g.PlayLogCount < 0 || g.PlayLogCount > kMaxPlayLogEntries) fuzz::Fail("a play log past its table");
  if (g.Inning < 0 || g.Inning > 255) fuzz::Fail("an inning out of range");
  for (int s = 1; s <= 2; ++s) {
    const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(s)];
    if (!NetTeamNumber(team)) fuzz::Fail("a slot team outside the league's numbers");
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
  Arrange(p);
  r.receive(p, message);
  CheckRanges(p);
  const fuzz::FolderSnapshot now = fuzz::TakeSnapshot(p.folders.ActiveLeagueFolder);
  if (now != world.league) {
    // Name the entry, so that a kept input says what was written.
    std::string changed;
    for (const auto& [key, bytes] : now) {
      auto was = world.league.find(key);
      if (was == world.league.end() || was->second != bytes) changed += " " + key;
    }
    for (const auto& entry : world.league)
      if (now.count(entry.first) == 0) changed += " " + entry.first + " (gone)";
    fuzz::Fail("the client's league folder was written:" + changed);
  }
  world.PutBack();
  return 0;
}

// Seeds: the payloads a host's game makes, one of each message.
void FuzzMakeSeeds(const fs::path& folder) {
  const fs::path root = fs::temp_directory_path() / "bb_fuzz_net_records_seeds";
  fs::create_directories(root);
  auto host = fuzz::ProgramOver(root);
  Program& h = *host;
  h.catalog->BallparkTable.assign(6, BallparkRecord{});
  h.catalog->ParkNumber = 3;
  h.working->SlotTeamNumber = {0, 3, 7, 0};
  GameState& g = *h.game;
  g.NetRemoteSide = 1;
  g.NetLocalSide = g.InternetLocalSide = 2;
  g.ScheduleMonth = 7;
  g.ScheduleDay = 4;
  for (std::size_t s = 1; s <= 2; ++s)
    for (std::size_t k = 1; k <= 9; ++k) {
      g.BattingOrder[s][k] = static_cast<int>(k);
      g.BattingOrderPosition[s][k] = static_cast<int>(k);
      g.PlayerAtPosition[s][k] = static_cast<int>(k);
    }
  g.Runners.RunnerOnBase(2) = 4;
  h.working->PlayerTable[1][4].LastName = std::string("Od\0d\xFF", 5);
  auto seed = [&](const std::string& name, K key, const std::string& message) {
    std::size_t pick = 0;
    while (pick < kReceiverCount && kReceivers[pick].key != key) ++pick;
    fuzz::WriteMessageSeed(folder / name, pick, message);
  };
  const WorkingSet& w = *h.working;
  seed("rules", K::Rules, RulesMessage(LeagueRulesRecord{}));
  seed("game_data", K::GameData, RecordMessage(K::GameData, GameSetupBytes(h)));
  seed("team_game_data", K::TeamGameData, TeamGameDataMessage(TeamRecord{}, TeamRecord{}));
  seed("player_game_data", K::PlayerGameData, PlayerGameDataMessage(w.PlayerTable[1][4], w.PlayerExtraTable[1][4], 1, 4));
  PlayoffRecords playoffs{};
  for (std::size_t k = 0; k < playoffs.size(); ++k) playoffs[k] = &w.PlayerPlayoffTable[1 + k / 100][1 + k % 100];
  seed("playoff_data", K::PlayerPlayoffData, PlayoffDataMessage(playoffs));
  seed("manager", K::Manager2, ManagerMessage(2, ManagerRecord{}));
  seed("pregame_log", K::PregamePbpLines, RecordMessage(K::PregamePbpLines, Bytes(kPregameLogSize, 0)));
  Bytes cells(kScoresheetTextSize, ' ');
  cells[0] = 2;
  seed("scoresheet", K::AbText, RecordMessage(K::AbText, cells));
  seed("tired", K::Tired, RecordMessage(K::Tired, FatigueBytes(h)));
  seed("lineup", K::Lineup, RecordMessage(K::Lineup, LineupBytes(h)));
  seed("update", K::Update, RecordMessage(K::Update, GameStateBytes(h)));
  // A pinch hitter and a pinch runner in their places, before they take positions.
  g.BattingOrderPosition[1][9] = kLastPlacePosition - 1;
  g.BattingOrderPosition[2][8] = kLastPlacePosition;
  seed("update_pinch_places", K::Update, RecordMessage(K::Update, GameStateBytes(h)));
  seed("game_data_pinch_places", K::GameData, RecordMessage(K::GameData, GameSetupBytes(h)));
  seed("lineup_pinch_places", K::Lineup, RecordMessage(K::Lineup, LineupBytes(h)));
  std::error_code ec;
  fs::remove_all(root, ec);
}

void FuzzPrepareWorld() { TheWorld(); }
