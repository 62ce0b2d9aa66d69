// The cost of an internet game's link: the same seeded game, both sides called by
// the scripted managers, played once by the host over the pipe to a joining
// computer (both programs' work) and once by the same program alone, without a link:
//   bb_net_game_count <pipe|alone> [seed]
// bench/count_instructions.sh-style counts: run under callgrind with
//   --toggle-collect='bench::PlayOverPipe*' or --toggle-collect='bench::PlayAlone*'.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_program.h"
#include "engine/driver/play_driver.h"
#include "engine/session/game_state.h"
#include "game/play_call.h"
#include "league/internet/net_link.h"
#include "league/internet_peer.h"
#include "platform/link/link_pipe.h"
#include "program/settings_state.h"

// The fixture teams, the host's game set-up and the scripted managers the tests use.
#include "../tests/support/fixture_league.cpp"
#include "../tests/support/net_game_setup.cpp"
#include "../tests/support/net_play_script.cpp"
#include "../tests/support/pipe_wait.h"

namespace bench {
namespace {

using namespace bb;

// The callback only notes that a call is ready to run. PlayOverPipe reads the flag after pumping,
// runs the play itself and clears the flag for the next call.
class HostUi : public NetUiPort {
 public:
  void RunPlayCall() override { ran = true; }
  bool ran = false;
};

// One end of the link: a whole program with its own peer, wait port and screen. The link keeps
// pointers to waits and ui, so the object must stay where it was built.
struct Side {
  Side(LinkPipe& pipe, const char* tag, const char* name) : base(tag), waits(pipe) {
    base.p.SetPeerPort(std::make_unique<InternetPeer>(base.p));
    base.p.settings->record.Set(setting::InternetScreenName, name);
    link().SetWaitPort(&waits);
    link().SetUi(&ui);
  }
  // Members are destroyed in reverse order, so ui and waits go before base. Unhooking them here
  // keeps the link from holding pointers to objects already gone.
  ~Side() {
    link().SetUi(nullptr);
    link().SetWaitPort(nullptr);
  }
  NetLink& link() { return *LinkOf(base.p); }
  BenchProgram base;
  test::PipeWait waits;
  HostUi ui;
};

constexpr int kClientSide = 1;
// Bounds the passes of the loop, not the plays: a pass that runs no pitch uses one up too. A game
// that reaches the limit without ending reports finished as false.
constexpr int kPlayLimit = 4000;

struct Played {
  int plays = 0;
  bool finished = false;
  int runs = 0, clientRuns = 0;
};

void PrepareGame(Program& p, std::uint64_t seed) { test::PrepareHostPlay(p, kClientSide, seed); }

// The host's state drives the loop and only the host runs plays; the client just sends its calls.
[[gnu::noinline]] Played PlayOverPipe(LinkPipe& pipe, Side& host, Side& client) {
  Program& h = host.base.p;
  Program& c = client.base.p;
  Played out;
  int hostCalls = 0, clientCalls = 0;
  for (int i = 0; i < kPlayLimit && h.session.GameOver != "Y"; ++i) {
    // The client is asked only when its side is calling and the host's link awaits the call.
    // Otherwise the host makes a call of its own.
    if (h.game->CallingTeamSide == kClientSide && host.link().Play().awaitingCall) {
      if (MakePlayCall(c, test::ScriptedCall(c, clientCalls++)) == PlayCallOutcome::Sent) pipe.Pump();
      // The outcome stays from the last call, so it counts only together with the flag raised for
      // this one.
      if (host.ui.ran && static_cast<PlayCallOutcome>(host.link().Play().lastCallOutcome) == PlayCallOutcome::RunPitch) {
        PlayNextPlay(h);
        ++out.plays;
      }
      host.ui.ran = false;
    } else if (MakePlayCall(h, test::ScriptedCall(h, hostCalls++)) == PlayCallOutcome::RunPitch) {
      PlayNextPlay(h);
      ++out.plays;
    }
    pipe.Pump();
  }
  out.finished = h.session.GameOver == "Y";
  out.runs = h.game->RunsBySide[1] + h.game->RunsBySide[2];
  // Read from the client's own game, so a score that differs from the host's shows in the printed
  // line.
  out.clientRuns = c.game->RunsBySide[1] + c.game->RunsBySide[2];
  return out;
}

[[gnu::noinline]] Played PlayAlone(Program& p) {
  Played out;
  // Indexed by side, with entry 0 unused, so each side steps through its script on its own count,
  // as the two programs do over the pipe.
  int calls[3] = {0, 0, 0};
  for (int i = 0; i < kPlayLimit && p.session.GameOver != "Y"; ++i) {
    const int side = p.game->CallingTeamSide == kClientSide ? 1 : 2;
    if (MakePlayCall(p, test::ScriptedCall(p, calls[side]++)) == PlayCallOutcome::RunPitch) {
      PlayNextPlay(p);
      ++out.plays;
    }
  }
  out.finished = p.session.GameOver == "Y";
  out.runs = out.clientRuns = p.game->RunsBySide[1] + p.game->RunsBySide[2];
  return out;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  using namespace bench;
  const std::string mode = argc > 1 ? argv[1] : "pipe";
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 4101;
  Played played;
  // Any mode other than "alone" plays over the pipe.
  if (mode == "alone") {
    BenchProgram alone("net-alone");
    PrepareGame(alone.p, seed);
    played = PlayAlone(alone.p);
  } else {
    LinkPipe pipe;
    // Declared after the pipe, both sides are destroyed before it.
    Side host(pipe, "net-host", "Manager"), client(pipe, "net-client", "Slugger");
    test::PrepareClientLeague(client.base.p);
    host.link().StartHosting(pipe.Host());
    client.link().PlaceCall(pipe.Client(), "127.0.0.1");
    pipe.Pump();
    host.link().AcceptCall();
    pipe.Pump();
    // The socket hands what arrived on in pieces of 64 KiB, as the real one reads.
    pipe.CutDeliveries(LinkPipe::kClientEnd, {}, 64 * 1024);
    // The seed goes to the host alone; SendSetUp and the pump after it come before either program
    // is marked as under way.
    PrepareGame(host.base.p, seed);
    test::SendSetUp(host.base.p);
    pipe.Pump();
    client.base.p.session.GameUnderway = "Y";
    host.base.p.session.GameUnderway = "Y";
    played = PlayOverPipe(pipe, host, client);
    if (!host.link().HasConnection())
      std::printf("the link ended: %s / %s (editions %d %d)\n", host.link().LastError().c_str(),
                  client.link().LastError().c_str(), host.base.p.session.EditionYear, client.base.p.session.EditionYear);
  }
  std::printf("mode %s plays %d finished %d runs %d (client %d)\n", mode.c_str(), played.plays, played.finished ? 1 : 0,
              played.runs, played.clientRuns);
  return played.finished ? 0 : 1;
}
