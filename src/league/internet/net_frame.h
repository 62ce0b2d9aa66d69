// The frame of every message between the two computers of an internet game: a
// 20-byte header holding the keyword (left-aligned, blank-padded), then a payload of
// fixed-width fields, the whole message of a fixed length known for each keyword.
// There is no length field, terminator or checksum, so a receiver cuts the stream by
// the lengths of its own table; a keyword outside that table cannot be skipped and
// makes the stream unreadable from there on.
//
// Wire text is bytes (the league files' single-byte code page), never converted here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bb {

enum class NetKey : std::uint8_t {
  IdRequest, HereIsMyName, CallAccepted, Chat, Ok, GameReady, Rules, GameData, TeamGameData, PlayerGameData,
  PlayerPlayoffData, Manager1, Manager2, PregamePbpLines, AbText, Tired, Update, Lineup, PlayCall, PlayBox,
  ChanceGrid, PlayByPlay, ClientViewedPbp, QuickPrint, Batter, Pitcher, BatterPlayoff, PitcherPlayoff,
  FieldBaseRun, FieldBaseRunPlayoff, BaseCoach, BaseCoachChoice, CloseBaseChoice, GameDone, Replay,
  ClientChallenge, CloseChallenge, ClientGotReplay,
};
inline constexpr std::size_t kNetKeyCount = static_cast<std::size_t>(NetKey::ClientGotReplay) + 1;

// Which computer sends a keyword; a receiver's table holds what its peer sends.
enum class NetRole : std::uint8_t { Host, Client };
enum class NetSender : std::uint8_t { Host, Client, Both };

struct NetKeyword {
  NetKey key;
  std::string_view text;  // as it stands in the header, trailing blanks removed
  std::size_t length;     // the whole message, header included
  NetSender sender;
};

inline constexpr std::size_t kNetHeaderLength = 20;
inline constexpr int kNetPort = 1452;
// The longest message (PLAYERPLAYOFFDATA).
inline constexpr std::size_t kNetLongestMessage = 100020;
// What the receive buffer may hold before the peer is judged to be flooding it:
// several of the longest message, far more than a pass ever leaves waiting.
inline constexpr std::size_t kNetReceiveCap = 8 * kNetLongestMessage;
// The same for one receiver's table: several of the longest message its peer sends
// (the host's peer sends nothing longer than a lineup), never above kNetReceiveCap.
std::size_t NetReceiveCap(NetRole receiver);

// The catalogue, in the order of NetKey.
const NetKeyword& KeywordOf(NetKey key);
// The keyword whose header text is `text` (trailing blanks already removed).
std::optional<NetKey> FindKeyword(std::string_view text);
// True when `receiver`'s table holds the keyword: the host takes what the client
// sends, the client what the host sends, both take what both send.
bool Receives(NetRole receiver, NetKey key);

// `text` blank-padded to `width`, or cut to its first `width` bytes.
std::string PadField(std::string_view text, std::size_t width);
// The whole message: the keyword's header, then `payload` padded with blanks and
// cut to the keyword's length.
std::string BuildFrame(NetKey key, std::string_view payload = {});

// One whole message taken from the stream.
struct NetFrame {
  NetKey key = NetKey::Ok;
  std::string bytes;  // header included
  // Characters `from`..`to` of the message, counted from 1 as the payload tables do.
  std::string_view Chars(std::size_t from, std::size_t to) const;
};

// The incremental cutter over one capped byte buffer. Bytes are appended as they
// arrive; Next removes a whole message from the front before anyone acts on it, so
// a nested receive pass cannot take it again.
class FrameParser {
 public:
  enum class Status : std::uint8_t {
    Frame,     // a whole message was taken into the frame
    NeedMore,  // the message at the front is not all there yet
    Unknown,   // the header names no keyword of this receiver's table
    Overflow,  // more bytes were waiting than the cap allows
  };
  explicit FrameParser(NetRole receiver) : FrameParser(receiver, NetReceiveCap(receiver)) {}
  FrameParser(NetRole receiver, std::size_t cap) : receiver_(receiver), cap_(cap) {}
  // False (and nothing kept) once the waiting bytes would pass the cap.
  bool Append(std::string_view bytes);
  Status Next(NetFrame& frame);
  std::size_t Waiting() const { return buffer_.size(); }
  // How many more bytes the buffer takes before the cap.
  std::size_t Room() const { return overflowed_ || buffer_.size() >= cap_ ? 0 : cap_ - buffer_.size(); }
  // The header text at the front, trailing blanks removed (for messages to the user
  // and tests); empty while fewer than 20 bytes wait.
  std::string FrontKeyword() const;
  void Clear() { buffer_.clear(); overflowed_ = false; }

 private:
  NetRole receiver_;
  std::size_t cap_;
  std::string buffer_;
  bool overflowed_ = false;
};

}  // namespace bb
