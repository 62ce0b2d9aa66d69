// The replay review's internet messages as a peer may send them. A message that
// decodes must be exactly the text its fields encode to (every field checked, no
// second spelling of the same message), and a message taken into a game must leave
// the review's state within its bounds.
#include <string>
#include <string_view>

#include "engine/session/game_state.h"
#include "manager/ingame/review_messages.h"
#include "manager/replay_review.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

// One Program per process, its game state made afresh for every input.
Program& World() {
  static fs::path root = fs::temp_directory_path() / "bb_fuzz_review_messages";
  static std::unique_ptr<Program> program = [] {
    fs::create_directories(root);
    return fuzz::ProgramOver(root);
  }();
  return *program;
}

void Check(Program& p, const ReviewMessage& m, bool client) {
  p.session.InternetClientFlag = client ? "Y" : "N";
  p.session.InternetHostFlag = client ? "N" : "Y";
  static const PlayFlags kFreshPlay{};
  p.game->play = kFreshPlay;
  p.game->ReversalChance = 50;
  ReviewMessageAction action = ApplyReviewMessage(p, m, nullptr);
  const GameState& g = *p.game;
  if (action == ReviewMessageAction::OpenDialog) {
    if (!client || m.Kind != ReviewMessageKind::Replay) fuzz::Fail("only the client opens the dialog, on REPLAY");
    if (g.ReversalChance < 1 || g.ReversalChance > 99) fuzz::Fail("reversal chance out of 1..99");
    if (g.play.ChallengingSide != 1 && g.play.ChallengingSide != 2) fuzz::Fail("challenging side out of 1..2");
    if (!IsReviewableCode(g.play.ReviewablePlayCode.View())) fuzz::Fail("an unknown play code taken");
    if (g.play.runners.RunnerName.size() > kReviewNameWidth) fuzz::Fail("a name longer than its field taken");
  }
  if (action == ReviewMessageAction::Applied && m.Kind != ReviewMessageKind::ClientGotReplay)
    fuzz::Fail("an answer applied with no review open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<ReviewMessage> m = DecodeReviewMessage(text);
  if (!m) return 0;
  if (EncodeReviewMessage(*m) != text) fuzz::Fail("a decoded message encodes to other text");
  if (DecodeReviewMessage(EncodeReviewMessage(*m)) != m) fuzz::Fail("an encoded message decodes to other fields");
  Program& p = World();
  Check(p, *m, true);
  Check(p, *m, false);
  return 0;
}

// One message of each kind, and the REPLAY message for each play code.
void FuzzMakeSeeds(const fs::path& folder) {
  auto seed = [&](const std::string& name, const ReviewMessage& m) {
    std::string text = EncodeReviewMessage(m);
    fuzz::WriteFile(folder / name, Bytes(text.begin(), text.end()));
  };
  ReviewMessage replay;
  replay.Kind = ReviewMessageKind::Replay;
  replay.ReversalChance = 57;
  replay.ChallengingSide = 2;
  replay.Name = "Henderson";
  for (const char* code : {"STEAL-OUT", "BANGBANG-SAFE", "BASEPLAY-OUT-2", "FOUL-HR"}) {
    replay.Code = code;
    replay.CrewChiefReview = replay.Code == "BANGBANG-SAFE" ? 1 : 0;
    replay.BoothReview = replay.Code == "FOUL-HR" ? 1 : 0;
    seed(std::string("replay_") + code, replay);
  }
  ReviewMessage got;
  got.Kind = ReviewMessageKind::ClientGotReplay;
  seed("client_got_replay", got);
  ReviewMessage answer;
  answer.Kind = ReviewMessageKind::ClientChallenge;
  answer.Challenge = true;
  seed("client_challenge_yes", answer);
  ReviewMessage close;
  close.Kind = ReviewMessageKind::CloseChallenge;
  close.Outcome = 1;
  seed("close_challenge_overturned", close);
}

void FuzzPrepareWorld() { World(); }
