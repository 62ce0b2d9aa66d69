/*
 * Turns replay review messages into fixed-width text and back. Encoding does not fail: it cuts,
 * pads or forces values until they fit their columns. Decoding is strict and returns nothing at
 * the first mismatch, checking the keyword, then the exact length, then each field. That order
 * matters, because the field code indexes the body without bounds checks of its own. Both
 * directions take their keywords from one function, and nothing is kept between calls.
 */
#include "manager/ingame/review_messages.h"


namespace bb {
namespace {

constexpr std::size_t kCodeWidth = 50;

// Cuts as well as pads, so the result is exactly width characters: "7" in two columns becomes "7
// ".
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string_view KeywordOf(ReviewMessageKind kind) {
  switch (kind) {
    case ReviewMessageKind::Replay: return "REPLAY";
    case ReviewMessageKind::ClientGotReplay: return "CLIENT-GOT-REPLAY";
    case ReviewMessageKind::ClientChallenge: return "CLIENT-CHALLENGE";
    case ReviewMessageKind::CloseChallenge: return "CLOSE-CHALLENGE";
  }
  return "";
}

// The Replay length is the sum of its columns, 20 + 50 + 2 + 1 + 1 + 1 + 15 = 90. Changing a
// field's width means changing that constant and the offsets in DecodeReplay together.
std::size_t LengthOf(ReviewMessageKind kind) {
  switch (kind) {
    case ReviewMessageKind::Replay: return kReplayMessageLength;
    case ReviewMessageKind::ClientGotReplay: return kReviewKeywordWidth;
    case ReviewMessageKind::ClientChallenge:
    case ReviewMessageKind::CloseChallenge: return kReviewKeywordWidth + 1;
  }
  return 0;
}

// Names are kept in the league files' single-byte code page, accented letters and
// all; only control characters are refused.
bool Printable(char c) {
  auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7F;
}

// A left-aligned field: its text, then blanks only; nothing but printable ASCII.
std::optional<std::string> LeftAligned(std::string_view field) {
  std::size_t end = field.find_last_not_of(' ');
  // An all-blank field yields an empty string, not a failure, so a caller that needs a value has
  // to test for that.
  std::string_view text = end == std::string_view::npos ? std::string_view() : field.substr(0, end + 1);
  if (!text.empty() && text.front() == ' ') return std::nullopt;
  for (char c : text) {
    if (!Printable(c)) return std::nullopt;
  }
  return std::string(text);
}

std::optional<int> Digit(char c, int highest) {
  if (c < '0' || c > '0' + highest) return std::nullopt;
  return c - '0';
}

// Expects the 70 characters after the keyword; DecodeReviewMessage has checked the length before
// calling.
std::optional<ReviewMessage> DecodeReplay(std::string_view body) {
  ReviewMessage m;
  m.Kind = ReviewMessageKind::Replay;
  auto code = LeftAligned(body.substr(0, kCodeWidth));
  if (!code || !IsReviewableCode(*code)) return std::nullopt;
  m.Code = *code;
  auto chance = LeftAligned(body.substr(kCodeWidth, 2));
  // Refusing a leading zero leaves one spelling for each chance: "7 " is read as 7, while "07" is
  // rejected.
  if (!chance || chance->empty() || chance->front() == '0') return std::nullopt;
  int value = 0;
  for (char c : *chance) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 99) return std::nullopt;
  m.ReversalChance = value;
  auto side = Digit(body[kCodeWidth + 2], 2);
  auto crew = Digit(body[kCodeWidth + 3], 1);
  auto booth = Digit(body[kCodeWidth + 4], 1);
  // Digit() accepts 0 for the side as well, so 0 has to be ruled out separately.
  if (!side || *side == 0 || !crew || !booth) return std::nullopt;
  m.ChallengingSide = *side;
  m.CrewChiefReview = *crew;
  m.BoothReview = *booth;
  auto name = LeftAligned(body.substr(kCodeWidth + 5, kReviewNameWidth));
  if (!name) return std::nullopt;
  m.Name = *name;
  return m;
}

}  // namespace

bool IsReviewableCode(std::string_view code) {
  for (std::string_view known : {"STEAL-OUT", "STEAL-SAFE", "BANGBANG-OUT", "BANGBANG-SAFE", "FOUL-D", "FOUL-T", "FOUL-HR"}) {
    if (code == known) return true;
  }
  for (std::string_view prefix : {"BASEPLAY-OUT-", "BASEPLAY-SAFE-"}) {
    // Exactly one character must follow the prefix: "BASEPLAY-OUT-2" passes, while "BASEPLAY-OUT"
    // and "BASEPLAY-OUT-12" do not.
    if (code.size() == prefix.size() + 1 && code.substr(0, prefix.size()) == prefix) {
      char base = code.back();
      return base >= '1' && base <= '3';
    }
  }
  return false;
}

std::string EncodeReviewMessage(const ReviewMessage& m) {
  std::string text = Padded(KeywordOf(m.Kind), kReviewKeywordWidth);
  switch (m.Kind) {
    case ReviewMessageKind::Replay: {
      text += Padded(m.Code, kCodeWidth);
      // Limited to 1..99 before padding, because Padded would cut "100" to "10" and send a very
      // different chance.
      text += Padded(std::to_string(m.ReversalChance < 1 ? 1 : m.ReversalChance > 99 ? 99 : m.ReversalChance), 2);
      text += static_cast<char>('0' + (m.ChallengingSide == 2 ? 2 : 1));
      text += m.CrewChiefReview == 1 ? '1' : '0';
      text += m.BoothReview == 1 ? '1' : '0';
      std::string name = m.Name.substr(0, kReviewNameWidth);
      for (char& c : name) {
        if (!Printable(c)) c = ' ';
      }
      // Blanks at the front, including those just made from control characters, are dropped
      // because LeftAligned refuses a field that starts with one, and the whole message would be
      // lost with it.
      std::size_t first = name.find_first_not_of(' ');
      text += Padded(first == std::string::npos ? std::string() : name.substr(first), kReviewNameWidth);
      break;
    }
    case ReviewMessageKind::ClientGotReplay: break;
    case ReviewMessageKind::ClientChallenge: text += m.Challenge ? 'Y' : 'N'; break;
    // An outcome outside 0..2 is sent as 0, the call stands, so the text stays decodable.
    case ReviewMessageKind::CloseChallenge: text += static_cast<char>('0' + (m.Outcome >= 0 && m.Outcome <= 2 ? m.Outcome : 0)); break;
  }
  return text;
}

std::optional<ReviewMessage> DecodeReviewMessage(std::string_view text) {
  if (text.size() < kReviewKeywordWidth) return std::nullopt;
  auto keyword = LeftAligned(text.substr(0, kReviewKeywordWidth));
  if (!keyword) return std::nullopt;
  for (ReviewMessageKind kind : {ReviewMessageKind::Replay, ReviewMessageKind::ClientGotReplay,
                                 ReviewMessageKind::ClientChallenge, ReviewMessageKind::CloseChallenge}) {
    if (*keyword != KeywordOf(kind)) continue;
    // The length has to match exactly, so trailing characters are refused too. It also guarantees
    // that body[0] exists for the two kinds that read it below.
    if (text.size() != LengthOf(kind)) return std::nullopt;
    std::string_view body = text.substr(kReviewKeywordWidth);
    ReviewMessage m;
    m.Kind = kind;
    switch (kind) {
      case ReviewMessageKind::Replay: return DecodeReplay(body);
      case ReviewMessageKind::ClientGotReplay: return m;
      case ReviewMessageKind::ClientChallenge:
        if (body[0] != 'Y' && body[0] != 'N') return std::nullopt;
        m.Challenge = body[0] == 'Y';
        return m;
      case ReviewMessageKind::CloseChallenge: {
        auto outcome = Digit(body[0], 2);
        if (!outcome) return std::nullopt;
        m.Outcome = *outcome;
        return m;
      }
    }
  }
  return std::nullopt;
}

}  // namespace bb
