/*
 * Carries chat lines between the two computers of an internet game and works out what the chat
 * window shows. Typed text is split into pieces, listed here with the own side's tag and sent
 * without it; the receiver adds the tag from its own data. Both directions end in AddLine, which
 * limits the list and moves the selection. The remaining code fills the manager panels and decides
 * when the play list may take the focus.
 */
#include "league/internet/chat.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/session/game_state.h"
#include "league/internet/net_frame.h"
#include "league/internet/net_link.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// Null means a slot other than 1 or 2, or a team number outside the table. Otherwise the pointer
// leads into TeamTable itself.
const TeamRecord* SlotTeam(Program& p, int slot) {
  if (slot < 1 || slot > 2) return nullptr;
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
  const auto& teams = p.directory->TeamTable;
  return team >= 0 && static_cast<std::size_t>(team) < teams.size() ? &teams[static_cast<std::size_t>(team)] : nullptr;
}

// The side whose tag a line of this computer carries, and the other computer's.
int OwnSide(const Program& p) { return p.session.InternetHostFlag == "Y" ? p.game->NetLocalSide : p.game->NetRemoteSide; }
// The host's own side is NetLocalSide and the client's is NetRemoteSide, so on either computer the
// two fields are read from the host's point of view.
int PeerSide(const Program& p) { return p.session.InternetHostFlag == "Y" ? p.game->NetRemoteSide : p.game->NetLocalSide; }

// With 3 lines kept, the sixth line leaves 3 listed and 3 dropped; 6 is more than 5, so index 2 is
// selected.
void AddLine(const Program& p, ChatState& chat, const std::string& line) {
  const std::size_t kept = static_cast<std::size_t>(std::max(p.settings->ChatLinesKept, 1));
  chat.lines.push_back(line);
  while (chat.lines.size() > kept) {
    chat.lines.pop_front();
    ++chat.dropped;
    // Removing the front line lowers each index by one, so the selection follows its line; when
    // that line itself goes, 0 becomes -1.
    if (chat.selected >= 0) --chat.selected;
  }
  // The lines no longer kept count towards the few the list waits for before it
  // chooses the newest: a chat that keeps fewer lines than that still chooses it.
  if (SelectNewestLine(chat.lines.size() + chat.dropped)) chat.selected = static_cast<int>(chat.lines.size()) - 1;
}

}  // namespace

// Widths are counted in bytes, so the text should already be in the one-byte form ChatWireText
// gives.
std::vector<std::string> SplitChat(const std::string& text) {
  std::vector<std::string> out;
  std::string rest = Trim(text);
  while (!rest.empty()) {
    std::string piece;
    if (rest.size() <= kChatLineWidth) {
      piece = rest;
      rest.clear();
    } else {
      // The search starts at index 65, the 66th character, so words filling exactly 65 go out
      // whole when a blank follows. If the last blank is at index 60, the piece is the first 60
      // characters and the rest starts behind the blank.
      const std::size_t blank = rest.find_last_of(' ', kChatLineWidth);
      // A stretch with no blank to break at goes out 65 characters at a time, so the
      // cut always moves on.
      const std::size_t cut = blank == std::string::npos || blank == 0 ? kChatLineWidth : blank;
      piece = rest.substr(0, cut);
      rest = Trim(rest.substr(cut));
    }
    piece = Trim(piece);
    if (!piece.empty()) out.push_back(piece);
  }
  return out;
}

std::string ChatWireText(const std::string& utf8) {
  // Converting first gives the loop one byte per character. Line breaks and tabs then become
  // blanks, where SplitChat can cut.
  std::string s = Utf8ToCp1252(utf8);
  for (char& c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = ' ';
  }
  return s;
}

std::string ChatListLine(const std::string& tag, const std::string& text) { return tag + ">" + text; }

std::string ChatTag(const std::string& managerName) {
  const std::string name = Trim(managerName);
  const std::size_t blank = name.find(' ');
  return blank == std::string::npos ? name : name.substr(0, blank);
}

ChatNames BuildChatNames(Program& p) {
  ChatNames n;
  for (int slot = 1; slot <= 2; ++slot) {
    const TeamRecord* t = SlotTeam(p, slot);
    n.tag[slot] = t != nullptr ? ChatTag(t->TeamManagerName) : std::string();
  }
  return n;
}

// Searching backwards from position 0 can match only at the start; further text behind the phrase
// is accepted.
bool IsDisconnectLine(const std::string& text) { return text.rfind(kOpponentDisconnectedText, 0) == 0; }

bool SelectNewestLine(std::size_t lines) { return lines > 5; }

bool SendChatText(Program& p, ChatState& chat, const std::string& text) {
  const int side = OwnSide(p);
  const std::string tag = side >= 1 && side <= 2 ? chat.names.tag[side] : std::string();
  for (const std::string& piece : SplitChat(text)) {
    // Listing comes before sending, so a piece that fails is already in the list, while those
    // after it are neither shown nor sent.
    AddLine(p, chat, ChatListLine(tag, piece));
    if (!SendToPeer(p, BuildFrame(NetKey::Chat, piece))) return false;
  }
  return true;
}

bool PlayListTakesFocus(Program& p) {
  if (!p.game) return false;
  const GameState& g = *p.game;
  if (g.SideManagerKind[1] != "H" && g.SideManagerKind[2] != "H") return false;
  NetLink* link = LinkOf(p);
  const bool internet = p.session.InternetHostFlag == "Y" || p.session.InternetClientFlag == "Y";
  if (!internet) {
    if (link != nullptr) link->Play().chat.ChatTyping = 0;
    return true;
  }
  // Without a link there is no typing mark to respect, so the focus is allowed.
  return link == nullptr || link->Play().chat.ChatTyping != 1;
}

void TakeChatLine(Program& p, ChatState& chat, const std::string& text) {
  const bool host = p.session.InternetHostFlag == "Y";
  // The client builds the tags at every line; the host as its window last built them.
  if (!host) chat.names = BuildChatNames(p);
  const int side = PeerSide(p);
  const std::string tag = side >= 1 && side <= 2 ? chat.names.tag[side] : std::string();
  AddLine(p, chat, ChatListLine(tag, text));
}

// A slot without a team gives the default panel: no caption, zero colours, no photo. Game kind "E"
// shows the Real totals, any other kind the Replay totals.
ManagerPanel ManagerPanelOf(Program& p, int slot) {
  ManagerPanel panel;
  const TeamRecord* t = SlotTeam(p, slot);
  if (t == nullptr) return panel;
  const bool exhibition = p.session.GameKind == "E";
  const int wins = exhibition ? t->RealWins : t->ReplayWins;
  const int losses = exhibition ? t->RealLosses : t->ReplayLosses;
  panel.caption = Trim(t->TeamManagerName) + "\r" + std::to_string(wins) + "-" + std::to_string(losses);
  panel.foreColor = t->HomeForeColor;
  panel.backColor = t->HomeBackColor;
  const int team = p.working->SlotTeamNumber[static_cast<std::size_t>(slot)];
  const auto& managers = p.directory->ManagerTable;
  if (team >= 0 && static_cast<std::size_t>(team) < managers.size()) {
    const std::string file = Trim(managers[static_cast<std::size_t>(team)].ManagerPhotoFile);
    if (ManagerPhotoUsable(p.settings->PlayerPhotoFolder, file)) panel.photo = ResolveCase(p.settings->PlayerPhotoFolder / file);
  }
  return panel;
}

bool ManagerPhotoUsable(const fs::path& folder, const std::string& fileName) {
  const std::string name = Trim(fileName);
  const std::string upper = Upper(name);
  const bool ending = EndsWith(upper, ".JPG") || EndsWith(upper, "JPEG") || EndsWith(upper, ".GIF") ||
                      EndsWith(upper, ".BMP") || EndsWith(upper, ".WMF");
  // "AB.JPG" is just long enough, while "A.JPG" is not.
  if (!ending || name.size() < 6) return false;
  // A name from a league file stays inside the photo folder.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
    return false;
  std::error_code ec;
  const fs::path file = ResolveCase(folder / name);
  if (!fs::is_regular_file(file, ec)) return false;
  // On failure file_size returns the largest possible value, which would pass the 50-byte test, so
  // the error code has to be checked as well.
  const auto size = fs::file_size(file, ec);
  return !ec && size >= 50;
}

}  // namespace bb
