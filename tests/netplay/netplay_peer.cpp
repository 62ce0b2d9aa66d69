// One computer of an internet game as a headless program, for a game between two
// processes on one machine:
//   netplay_peer host <port-file> <dump-file> <deadline-ms> [seed]
//   netplay_peer join <port-file> <dump-file> <deadline-ms>
// The host listens on 127.0.0.1 on a port the system picks and writes it to the port
// file; the joining computer waits for the file and calls. Each side's calls come from
// the scripted manager; at the game's end each writes its final state to its dump
// file. Each program works over a league copy of its own in a temporary folder and
// gives up at its deadline (exit 3). Exit 0 when the game was played to its end.
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "game/play_call.h"
#include "league/internet/net_link.h"
#include "league/internet/net_ui_port.h"
#include "league/internet/wait_port_qt.h"
#include "league/internet_peer.h"
#include "platform/link/tcp_link_qt.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "support/net_game_setup.h"
#include "support/net_play_script.h"
#include "support/test_program.h"

namespace {

using namespace bb;
namespace fs = std::filesystem;

constexpr int kClientSide = 1;

void WriteText(const fs::path& file, const std::string& text) {
  const fs::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << text;
  }
  fs::rename(part, file);
}

// What the link asks of the windows, for a program without any: the client's end of
// the game and the host's run of the client's call are noted for the loop.
class PeerUi : public NetUiPort {
 public:
  void RunPlayCall() override { callRan = true; }
  void GameDone() override { gameDone = true; }
  bool callRan = false;
  bool gameDone = false;
};

struct Peer {
  test::TestProgram t;
  TcpLink socket;
  QtWaitPort waits;
  PeerUi ui;
  int boxes = 0, answeredBox = 0, calls = 0;
  Program& p() { return t.p(); }
  NetLink& link() { return *LinkOf(t.p()); }
  explicit Peer(const char* name) {
    p().SetPeerPort(std::make_unique<InternetPeer>(p()));
    p().settings->record.Set(setting::InternetScreenName, name);
    link().SetWaitPort(&waits);
    link().SetUi(&ui);
    link().onTaken = [this](const NetFrame& f) {
      if (f.key == NetKey::PlayBox) ++boxes;
    };
  }
  ~Peer() {
    link().SetUi(nullptr);
    link().SetWaitPort(nullptr);
  }
};

int RunHost(const fs::path& portFile, const fs::path& dump, std::uint64_t seed) {
  Peer host("Manager");
  Program& h = host.p();
  host.link().ListenOn("127.0.0.1", 0);
  if (!host.link().StartHosting(host.socket)) return 4;
  WriteText(portFile, std::to_string(host.link().ListeningPort()));
  bool started = false;
  int result = -1;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    NetLink& link = host.link();
    if (!started) {
      if (link.State() == LinkState::Introduced) link.AcceptCall();
      if (link.State() != LinkState::Connected) return;
      started = true;
      test::PrepareHostPlay(h, kClientSide, seed);
      test::SendSetUp(h);
      h.session.GameUnderway = "Y";
      return;
    }
    if (h.session.GameOver == "Y") {
      // The game's last messages are out once the client, having taken them, hangs up.
      if (result < 0) {
        WriteText(dump, test::FinalStateDump(h));
        result = link.HasConnection() ? 0 : 5;
      }
      if (!link.HasConnection()) QCoreApplication::exit(result);
      return;
    }
    if (!link.HasConnection()) {
      std::fprintf(stderr, "host: the link ended: %s\n", link.LastError().c_str());
      QCoreApplication::exit(6);
      return;
    }
    if (host.ui.callRan) {
      host.ui.callRan = false;
      if (static_cast<PlayCallOutcome>(link.Play().lastCallOutcome) == PlayCallOutcome::RunPitch) PlayNextPlay(h);
      link.Play().lastCallOutcome = 0;
      return;
    }
    if (h.game->CallingTeamSide == kClientSide) return;  // the client's call is awaited
    if (MakePlayCall(h, test::ScriptedCall(h, host.calls++)) == PlayCallOutcome::RunPitch) PlayNextPlay(h);
  });
  tick.start(0);
  return QCoreApplication::exec();
}

int RunJoin(const fs::path& portFile, const fs::path& dump, int deadlineMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  while (!fs::exists(portFile)) {
    if (std::chrono::steady_clock::now() > until) return 3;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream in(portFile);
  int port = 0;
  in >> port;
  Peer client("Slugger");
  Program& c = client.p();
  test::PrepareClientLeague(c);
  client.link().CallPort(port);
  if (!client.link().PlaceCall(client.socket, "127.0.0.1")) return 4;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    NetLink& link = client.link();
    if (client.ui.gameDone) {
      WriteText(dump, test::FinalStateDump(c));
      link.Disconnect();
      QCoreApplication::exit(0);
      return;
    }
    if (link.State() == LinkState::NoLink && c.session.InternetClientFlag != "Y" && client.boxes > 0) {
      QCoreApplication::exit(6);
      return;
    }
    // A play box that named this computer's side, not yet answered.
    const GameState& g = *c.game;
    if (client.boxes == client.answeredBox || c.session.OpponentHasCall || g.CallingTeamSide != g.InternetLocalSide) return;
    client.answeredBox = client.boxes;
    c.session.GameUnderway = "Y";
    MakePlayCall(c, test::ScriptedCall(c, client.calls++));
  });
  tick.start(1);
  return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: netplay_peer host|join <port-file> <dump-file> <deadline-ms> [seed]\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  const std::string role = argv[1];
  const int deadline = std::atoi(argv[4]);
  QTimer::singleShot(deadline, [] {
    std::fprintf(stderr, "netplay_peer: the deadline passed\n");
    QCoreApplication::exit(3);
  });
  if (role == "host") return RunHost(argv[2], argv[3], argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 4101);
  if (role == "join") return RunJoin(argv[2], argv[3], deadline);
  return 2;
}
