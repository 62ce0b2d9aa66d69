// What the other computer of an internet game may send, as it arrives: the input's
// first byte picks the receiving computer and its link state (host with a caller
// not yet named, host connected, client calling, client connected), its second how
// the bytes are cut; the rest is the stream. Whatever arrives, the receiver takes
// only whole messages of its own table in its state, keeps its buffer under the
// cap, and a link it ends leaves no role, no sides and nothing waiting.
#include <string>
#include <string_view>

#include "engine/session/game_state.h"
#include "league/internet/net_dispatch.h"
#include "league/internet/net_link.h"
#include "league/internet_peer.h"
#include "platform/link/link_pipe.h"
#include "program/settings_state.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

Program& World() {
  static fs::path root = fs::temp_directory_path() / "bb_fuzz_net_link";
  static std::unique_ptr<Program> program = [] {
    fs::create_directories(root);
    auto p = fuzz::ProgramOver(root);
    p->SetPeerPort(std::make_unique<InternetPeer>(*p));
    p->settings->record.Set(setting::InternetScreenName, "Fuzzer");
    return p;
  }();
  return *program;
}

std::string Frame(NetKey key, std::string_view payload = {}) { return BuildFrame(key, payload); }

// Brings `link` into the state the pick names, the pipe's other end speaking for
// the peer.
void Arrange(Program& p, NetLink& link, LinkPipe& pipe, int pick) {
  const bool host = pick < 2;
  if (host) {
    link.StartHosting(pipe.Host());
    pipe.Client().Connect("127.0.0.1", kNetPort);
    pipe.Pump();
    if (pick == 1) {
      pipe.Client().Send(Frame(NetKey::HereIsMyName, "Caller"));
      pipe.Pump();
      link.AcceptCall();
      pipe.Pump();
    }
  } else {
    pipe.Host().Listen("", kNetPort);
    link.PlaceCall(pipe.Client(), "127.0.0.1");
    pipe.Pump();
    if (pick == 3) {
      pipe.Host().Send(Frame(NetKey::IdRequest));
      pipe.Pump();
      pipe.Host().Send(Frame(NetKey::CallAccepted));
      pipe.Pump();
    }
  }
  if (link.State() != LinkState::Connected) return;
  // A game under way with the client's side to call, so play calls are in turn.
  GameState& g = *p.game;
  p.session.GameUnderway = "Y";
  g.NetLocalSide = 2;
  g.NetRemoteSide = 1;
  g.CallingTeamSide = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  Program& p = World();
  NetLink& link = *LinkOf(p);
  const int pick = data[0] % 4;
  const std::size_t cut = data[1] == 0 ? 0 : data[1];
  LinkPipe pipe;
  p.session.GameUnderway = "N";
  Arrange(p, link, pipe, pick);
  const NetRole role = link.Role();
  bool outOfState = false;
  link.onTaken = [&](const NetFrame& f) {
    if (!Receives(role, f.key)) fuzz::Fail("a message of the other table taken");
    if (f.bytes.size() != KeywordOf(f.key).length) fuzz::Fail("a message taken at another length");
    if (!TakenInState(role, link.State(), f.key)) outOfState = true;
  };
  const LinkPipe::End to = role == NetRole::Host ? LinkPipe::kHostEnd : LinkPipe::kClientEnd;
  pipe.CutDeliveries(to, {}, cut);
  pipe.Inject(to, std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  pipe.Pump(100000);
  pipe.AdvanceTime(link.WaitTimeoutMs());
  pipe.Pump(100000);
  if (link.Waiting() > kNetReceiveCap) fuzz::Fail("the receive buffer passed its cap");
  if (outOfState && link.State() == LinkState::Connected) fuzz::Fail("a message out of its state left the link up");
  if (link.State() == LinkState::NoLink || link.State() == LinkState::Listening) {
    if (p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y") fuzz::Fail("a role kept without a link");
    if (p.game->NetLocalSide != 0 || p.game->NetRemoteSide != 0) fuzz::Fail("sides kept without a link");
    if (link.Waiting() != 0) fuzz::Fail("bytes kept without a link");
  }
  link.onTaken = nullptr;
  link.Disconnect();
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  auto seed = [&](const std::string& name, int pick, int cut, const std::string& stream) {
    std::string bytes;
    bytes += static_cast<char>(pick);
    bytes += static_cast<char>(cut);
    bytes += stream;
    fuzz::WriteFile(folder / name, Bytes(bytes.begin(), bytes.end()));
  };
  seed("host_name", 0, 0, Frame(NetKey::HereIsMyName, "Slugger"));
  seed("host_name_then_chat", 0, 7, Frame(NetKey::HereIsMyName, "Slugger") + Frame(NetKey::Chat, "hi"));
  seed("host_play_call_and_chat", 1, 0, Frame(NetKey::PlayCall, "SWING") + Frame(NetKey::Chat, "go"));
  seed("host_ready_lineup", 1, 33, Frame(NetKey::Ok) + Frame(NetKey::Lineup));
  seed("host_review_answers", 1, 0, Frame(NetKey::ClientGotReplay) + Frame(NetKey::ClientChallenge, "Y"));
  seed("host_unasked_answers", 1, 1, Frame(NetKey::BaseCoachChoice, "Y") + Frame(NetKey::ClientViewedPbp));
  seed("client_id_request", 2, 0, Frame(NetKey::IdRequest) + Frame(NetKey::CallAccepted));
  seed("client_set_up", 3, 200,
       Frame(NetKey::Rules) + Frame(NetKey::GameData) + Frame(NetKey::Manager1) + Frame(NetKey::Tired) +
           Frame(NetKey::Update));
  seed("client_play", 3, 0,
       Frame(NetKey::PlayBox) + Frame(NetKey::ChanceGrid) + Frame(NetKey::PlayByPlay) + Frame(NetKey::QuickPrint) +
           Frame(NetKey::GameDone));
  seed("client_review", 3, 0,
       Frame(NetKey::Replay, PadField("STEAL-OUT", 50) + "40100Henderson") + Frame(NetKey::CloseChallenge, "1"));
  seed("client_garbage", 3, 3, Frame(NetKey::Chat, "x") + PadField("NOPE", 20) + std::string(30, '\xff'));
}

void FuzzPrepareWorld() { World(); }
