// Chat between the two managers of an internet game: the text cut into lines of the
// message's width, each list line tagged with the speaker's first name, the host's
// rule for its opponent's disconnect line, and the manager panel of each side (its
// name, record, colours and whether its photo can be shown). The chat window shows
// what these compute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr std::size_t kChatLineWidth = 65;
inline constexpr const char* kOpponentDisconnectedText = "Your opponent has disconnected!";
inline constexpr const char* kOpponentExitedText = "Your opponent has exited the program!";

// The pieces `text` goes as: each at most 65 characters, cut at the last blank of
// its first 65 (the blank dropped), trimmed at both ends; a stretch of 65 with no
// blank is cut at 65. Empty pieces are not sent.
std::vector<std::string> SplitChat(const std::string& text);
// What the user typed (Unicode, from the window) as the link's single-byte text:
// a character outside Windows-1252 becomes "?", control characters become blanks.
std::string ChatWireText(const std::string& utf8);
// The list's line: the tag, ">", the text.
std::string ChatListLine(const std::string& tag, const std::string& text);
// The first word of a manager's name (trimmed, cut before its first blank).
std::string ChatTag(const std::string& managerName);
// The tags of sides 1 and 2 (index 0 unused) from the slots' teams.
struct ChatNames {
  std::string tag[3];
};
ChatNames BuildChatNames(Program& p);
// A line the host receives that begins with the disconnect text ends the link's
// state on the host's side.
bool IsDisconnectLine(const std::string& text);
// The selection rule of the list: the newest line is selected once the link has
// brought more than five (the lines no longer kept count too).
bool SelectNewestLine(std::size_t lines);

// The chat window's state and its send: what the window shows, in the engine. The
// list keeps the last ChatLinesKept lines (a setting): a peer that floods the link
// with lines costs the newest few hundred, never memory without end.
struct ChatState {
  std::deque<std::string> lines;  // the list, oldest first
  std::size_t dropped = 0;        // lines of this link no longer kept, oldest first
  ChatNames names;
  int ChatTyping = 0;
  int selected = -1;  // the list's selected line (-1 none)
};
// Sends the pieces of `text` on the link, adding each to the list first; stops at
// the first piece that cannot be sent. True when all went out.
bool SendChatText(Program& p, ChatState& chat, const std::string& text);
// A line that arrived: tagged with the other side's name, listed, the selection
// kept on the newest. The host's disconnect line also ends the link's state here.
void TakeChatLine(Program& p, ChatState& chat, const std::string& text);

// The game screen may take the keyboard focus to its play list: not when both
// sides are the computer's, nor in an internet game while the person types in the
// chat window. Outside an internet game a typing mark left behind is cleared.
bool PlayListTakesFocus(Program& p);

// The manager panel of side `slot`.
struct ManagerPanel {
  std::string caption;  // the name, a carriage return, the record ("52-40")
  std::int32_t foreColor = 0, backColor = 0;
  std::filesystem::path photo;  // empty: the drawn figure stands in
};
ManagerPanel ManagerPanelOf(Program& p, int slot);
// The photo can be shown: an accepted ending, at least 6 characters of name, the
// file in the photo folder and at least 50 bytes long. Any failed test says no.
bool ManagerPhotoUsable(const std::filesystem::path& folder, const std::string& fileName);

}  // namespace bb
