// The four fixed-length messages that keep the two computers of an internet game in
// step during a replay review. Each begins with a 20-character keyword (left-aligned,
// blank-padded); the fields after it have fixed widths:
//
//   "REPLAY"             host to client, 90: code 50, reversal chance 2, challenging
//                        side 1, crew chief 1 (0/1), booth 1 (0/1), name 15
//   "CLIENT-GOT-REPLAY"  client to host, 20: nothing
//   "CLIENT-CHALLENGE"   client to host, 21: "Y" challenge, "N" let it stand
//   "CLOSE-CHALLENGE"    host to client, 21: "0" stands, "1" overturned, "2" not challenged
//
// Every field a peer sends is checked before it is used; a message that fails any
// check is not decoded at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bb {

enum class ReviewMessageKind { Replay, ClientGotReplay, ClientChallenge, CloseChallenge };

struct ReviewMessage {
  ReviewMessageKind Kind = ReviewMessageKind::ClientGotReplay;
  // "REPLAY"
  std::string Code;  // a reviewable play code
  int ReversalChance = 0;  // 1..99
  int ChallengingSide = 0; // 1..2
  int CrewChiefReview = 0, BoothReview = 0;
  std::string Name;  // up to 15 characters, trimmed
  // "CLIENT-CHALLENGE"
  bool Challenge = false;
  // "CLOSE-CHALLENGE": 0 the call stands, 1 overturned, 2 not challenged
  int Outcome = 0;
  friend bool operator==(const ReviewMessage&, const ReviewMessage&) = default;
};

constexpr std::size_t kReviewKeywordWidth = 20;
constexpr std::size_t kReplayMessageLength = 90;
constexpr std::size_t kReviewNameWidth = 15;

// True for a code a replay review knows: the steal, bang-bang and foul codes, and a
// base play's code with the base 1..3 its runner started from.
bool IsReviewableCode(std::string_view code);

// The message's text. A name longer than its field is cut; control characters in
// it become blanks.
std::string EncodeReviewMessage(const ReviewMessage& m);
// The message, or nothing when the text is not exactly one valid review message.
std::optional<ReviewMessage> DecodeReviewMessage(std::string_view text);

}  // namespace bb
