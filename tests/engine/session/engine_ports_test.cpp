// The engine's calls upward go through the ports the Program holds: the computer
// manager's decisions, the posting step at a game's end, the saved game between
// plays and the messages to an internet peer. Each test installs a port that counts
// what it is asked and hands every call on to the default, so the game it watches is
// the game played without it.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/driver/between_plays.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "engine/session/headless_game.h"
#include "engine/session/ports/peer_port.h"
#include "game/game_ports.h"
#include "manager/computer_manager.h"
#include "program/program.h"
#include "support/fixture_league.h"
#include "support/test_program.h"

namespace bb {
namespace {

// Counts the computer manager's decisions the engine asks for.
class CountingManager : public ComputerManager {
 public:
  int lineups = 0, rosterMoves = 0, ratings = 0, announcements = 0, steals = 0, relief = 0, alignments = 0;
  void SetBothComputerLineups(Program& p) override {
    ++lineups;
    ComputerManager::SetBothComputerLineups(p);
  }
  void MakeComputerRosterMoves(Program& p, int slot) override {
    ++rosterMoves;
    ComputerManager::MakeComputerRosterMoves(p, slot);
  }
  const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side) override {
    ++ratings;
    return ComputerManager::RateAvailableSubstitutes(p, side);
  }
  void AnnounceDefensiveMoves(Program& p) override {
    ++announcements;
    ComputerManager::AnnounceDefensiveMoves(p);
  }
  void DecideStealOrHitAndRun(Program& p) override {
    ++steals;
    ComputerManager::DecideStealOrHitAndRun(p);
  }
  bool ShouldConsiderReliever(Program& p, int side) override {
    ++relief;
    return ComputerManager::ShouldConsiderReliever(p, side);
  }
  void SetDefensiveAlignment(Program& p) override {
    ++alignments;
    ComputerManager::SetDefensiveAlignment(p);
  }
};

class CountingPosting : public GamePosting {
 public:
  std::vector<int> chosen;
  int ChooseGameMvp(Program& p) override {
    chosen.push_back(GamePosting::ChooseGameMvp(p));
    return chosen.back();
  }
};

class RecordingSaves : public SavedGameWriter {
 public:
  std::vector<std::string> calls;
  std::string AfterPlayName(Program& p) override {
    calls.push_back("name");
    return SavedGameWriter::AfterPlayName(p);
  }
  void SaveGameInProgress(Program&) override { calls.push_back("in progress"); }
  void SaveCurrentPlayGame(Program&) override { calls.push_back("current play"); }
  void SavePreviousPlayGame(Program&) override { calls.push_back("previous play"); }
};

class RecordingPeer : public PeerPort {
 public:
  std::vector<std::string> sent;
  void SendFieldBaseRun(Program&) override { sent.push_back("FIELDBASERUN"); }
  void SendFieldBaseRunPlayoff(Program&) override { sent.push_back("FIELDBASERUNPLAYOFF"); }
  void SendBatter(Program&) override { sent.push_back("BATTER"); }
  void SendBatterPlayoffStats(Program&) override { sent.push_back("BATTERPLAYOFF"); }
  void SendPitcher(Program&) override { sent.push_back("PITCHER"); }
  void SendPitcherPlayoffStats(Program&) override { sent.push_back("PITCHERPLAYOFF"); }
  void SendUpdate(Program&) override { sent.push_back("UPDATE"); }
  void SendChanceGrid(Program&) override { sent.push_back("CHANCES"); }
};

// What a headless game came to: every play's result and the final score.
struct Played {
  std::vector<std::string> results;
  int visitors = 0, home = 0, mvp = 0;
  bool operator==(const Played&) const = default;
};

Played PlayGame(Program& p) {
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  Played out;
  HeadlessGameResult r;
  while (PlayHeadlessPlay(p, r)) out.results.push_back(p.game->PlayResult);
  out.results.push_back(p.game->PlayResult);
  out.visitors = p.game->RunsBySide[1];
  out.home = p.game->RunsBySide[2];
  out.mvp = p.game->GameMvpIndex;
  return out;
}

// A fresh Program plays with the computer manager and the game layer behind its
// ports, and a port taken away is replaced by the same default.
TEST(EnginePorts, TheProgramsDefaultsAreTheComputerManagerAndTheGameLayer) {
  test::TestProgram t;
  Program& p = t.p();
  auto defaults = [&p] {
    // Each port is fetched before its type is read: the type of a reference names the
    // object the program holds.
    const auto& manager = p.Manager();
    const auto& presenter = p.Presenter();
    const auto& saves = p.Saves();
    const auto& posting = p.Posting();
    const auto& peer = p.Peer();
    return std::vector<bool>{typeid(manager) == typeid(ComputerManager), typeid(presenter) == typeid(GamePresentation),
                             typeid(saves) == typeid(SavedGameWriter), typeid(posting) == typeid(GamePosting),
                             typeid(peer) == typeid(PeerPort)};
  };
  const std::vector<bool> all(5, true);
  EXPECT_EQ(defaults(), all);
  p.SetManagerPort(std::make_unique<CountingManager>());
  p.SetSaves(std::make_unique<RecordingSaves>());
  p.SetPosting(std::make_unique<CountingPosting>());
  p.SetPeerPort(std::make_unique<RecordingPeer>());
  EXPECT_EQ(defaults(), std::vector<bool>({false, true, false, false, false}));
  p.SetManagerPort(nullptr);
  p.SetPresenter(nullptr);
  p.SetSaves(nullptr);
  p.SetPosting(nullptr);
  p.SetPeerPort(nullptr);
  EXPECT_EQ(defaults(), all);
}

// The lineups, the general managers' moves, the bench ratings and the in-game
// decisions of a headless game are all asked of the manager port, and a port that
// hands them on plays the very game the default plays. The MVP is chosen once, at
// the end, through the posting port.
TEST(EnginePorts, AHeadlessGameAsksItsPortsAndPlaysTheSameGame) {
  test::TestProgram plain(2024);
  const Played expected = PlayGame(plain.p());

  test::TestProgram watched(2024);
  auto manager = std::make_unique<CountingManager>();
  CountingManager& m = *manager;
  auto posting = std::make_unique<CountingPosting>();
  CountingPosting& post = *posting;
  watched.p().SetManagerPort(std::move(manager));
  watched.p().SetPosting(std::move(posting));
  const Played got = PlayGame(watched.p());

  EXPECT_EQ(got, expected);
  ASSERT_GT(got.results.size(), 50u);
  EXPECT_EQ(m.lineups, 1);
  EXPECT_EQ(m.rosterMoves, 2);  // each slot's general manager, before a league game
  EXPECT_GT(m.ratings, 0);
  EXPECT_GE(m.announcements, static_cast<int>(got.results.size()));
  EXPECT_GT(m.steals, 0);
  EXPECT_GT(m.relief, 0);
  EXPECT_GT(m.alignments, 0);
  ASSERT_EQ(post.chosen.size(), 1u);
  EXPECT_EQ(post.chosen[0], got.mvp);
}

// The host of an internet game sends each play to its peer: the field and bases,
// the batter's and the pitcher's lines, then UPDATE to close it; a game not played
// over the internet sends nothing.
TEST(EnginePorts, AnInternetHostSendsEachPlayThroughThePeerPort) {
  test::TestProgram t(7);
  Program& p = t.p();
  test::LoadFixtureTeams(p);
  StartHeadlessGame(p);
  auto peer = std::make_unique<RecordingPeer>();
  RecordingPeer& sent = *peer;
  p.SetPeerPort(std::move(peer));
  PlayNextPlay(p);
  EXPECT_TRUE(sent.sent.empty());
  p.session.InternetHostFlag = "Y";
  PlayNextPlay(p);
  // The play itself, then UPDATE again as the driver finishes the plate appearance
  // and prepares the next play.
  const std::vector<std::string> play = {"FIELDBASERUN", "FIELDBASERUNPLAYOFF", "BATTER", "BATTERPLAYOFF",
                                         "PITCHER",      "PITCHERPLAYOFF",      "UPDATE"};
  ASSERT_GT(sent.sent.size(), play.size());
  EXPECT_EQ(std::vector<std::string>(sent.sent.begin(), sent.sent.begin() + static_cast<long>(play.size())), play);
  for (std::size_t i = play.size(); i < sent.sent.size(); ++i) EXPECT_EQ(sent.sent[i], "UPDATE") << i;
}

// Between the plays of a game on the screen with a person managing a side, the game
// is saved: its name after the play, then the set in progress and the current play's.
TEST(EnginePorts, AShownGameIsSavedBetweenPlaysThroughTheSavePort) {
  struct Case {
    const char* name;
    int quickPlayMode;
    const char* visitorsManager;
    bool saved;
  };
  const Case cases[] = {
      {"shown, a person manages", 0, "H", true},
      {"without display", 1, "H", false},
      {"shown, computers only", 0, "C", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestProgram t(11);
    Program& p = t.p();
    test::LoadFixtureTeams(p);
    StartHeadlessGame(p);
    auto saves = std::make_unique<RecordingSaves>();
    RecordingSaves& calls = *saves;
    p.SetSaves(std::move(saves));
    p.game->QuickPlayMode = c.quickPlayMode;
    p.game->SideManagerKind[1] = c.visitorsManager;
    PrepareNextPlay(p);
    const std::vector<std::string> expected =
        c.saved ? std::vector<std::string>{"name", "in progress", "current play"} : std::vector<std::string>{};
    EXPECT_EQ(calls.calls, expected);
  }
}

}  // namespace
}  // namespace bb
