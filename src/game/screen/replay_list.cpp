/*
 * Places, shows and hides the replay frame by changing items of the screen model's display list,
 * and rebuilds the lines it shows from a game's film. Showing sizes everything from Picture2Shape,
 * while hiding clears the frame's own visible flag, the same flag the shown test reads. The lines
 * live in the model's playByPlayList, apart from the frame, so a refill works whether or not the
 * frame is up. Showing, hiding and refilling each end with Touch on the model.
 */
#include "game/screen/replay_list.h"

#include <algorithm>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/game_screen_model.h"
#include "game/screen/screen_tools.h"
#include "platform/bytes/bytes.h"
#include "program/program.h"

namespace bb {

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kButtonFace = 0xC0C0C0;

// A film line that holds nothing of the play: the page's unused lines begin with two
// blanks, or carry a lone dash (the filler after a play's last line).
bool UnusedFilmLine(const std::string& line) {
  // This test needs the untrimmed line, as trimming would remove the very blanks it looks for. A
  // line with one leading blank and some text is kept.
  if (line.size() >= 2 && line[0] == ' ' && line[1] == ' ') return true;
  const std::string text = Trim(line);
  return text.empty() || text == "-";
}

}  // namespace

void DisplayReplayFrame(GameScreenModel& m, ReplayFrameCaller caller) {
  const bool button = caller == ReplayFrameCaller::Button;
  const DisplayItem& area = m.Item("Picture2Shape", 0, ItemKind::Shape);
  DisplayItem& frame = m.Item("ReplayFrame", 0, ItemKind::Shape);
  if (frame.parent.name != "PbpPicture") m.SetParent(frame, "PbpPicture");
  frame.rect = {0, 0, area.rect.width, std::max(0, area.rect.height - 20)};
  frame.filled = true;
  frame.backColor = kWhite;
  frame.borderWidth = 1;
  frame.z = 70;

  DisplayItem& hide = m.Item("ReplayHideCommand", 0, ItemKind::Control);
  if (hide.parent.name != "ReplayFrame") m.SetParent(hide, "ReplayFrame");
  hide.rect.width = screen::Twips(900 * m.s());
  hide.rect.height = screen::Twips(360 * m.s());
  hide.backColor = kButtonFace;
  m.SetCaption(hide, "Hide");

  DisplayItem& list = m.Item("PBPlist", 0, ItemKind::Control);
  if (list.parent.name != "ReplayFrame") m.SetParent(list, "ReplayFrame");
  const int fh = frame.rect.height;
  list.rect.left = 20;
  list.rect.top = 20;
  int gap = 50;
  if (button) {
    list.rect.width = frame.rect.width - 80;
    list.rect.height = fh - 20 - hide.rect.height - 200;
    // With fh 3000 and a button 360 high, the button's caller first gets 3000 - 20 - 360 - 200 =
    // 2420. That is above 55% of fh (1650), so the list takes 75%, or 2250, and the button goes to
    // 20 + 2250 + 40 = 2310.
    if (list.rect.height > 0.55 * fh) list.rect.height = screen::Twips(0.75 * fh);
    gap = 40;
  } else {
    list.rect.width = area.rect.width - 120;
    list.rect.height = fh - hide.rect.height;
  }
  hide.rect.left = (frame.rect.width - hide.rect.width) / 2;
  hide.rect.top = list.rect.top + list.rect.height + gap;
  // A button that would stick out of the frame sits 20 twips above its bottom, and
  // the list ends above it, so that neither covers the other.
  if (hide.rect.top + hide.rect.height > fh) {
    // The menu's layout comes here whatever the size, because its sum is fh + 70. With fh 3000 and
    // a button of 360 the button moves from 2710 to 2620 and the list shrinks from 2640 to 2550.
    hide.rect.top = fh - hide.rect.height - 20;
    list.rect.height = std::min(list.rect.height, hide.rect.top - gap - list.rect.top);
  }
  list.rect.width = std::max(0, list.rect.width);
  list.rect.height = std::max(0, list.rect.height);
  if (m.playByPlayList.empty()) m.playByPlayList.emplace_back(kReplayListSeparator);
  hide.visible = list.visible = frame.visible = true;
  m.Touch();
}

void HideReplayFrame(GameScreenModel& m) {
  if (DisplayItem* frame = m.Find("ReplayFrame")) frame->visible = false;
  m.Touch();
}

bool ReplayFrameShown(const GameScreenModel& m) {
  const DisplayItem* frame = m.Find("ReplayFrame");
  return frame != nullptr && frame->visible;
}

std::vector<std::string> PlayByPlayListFromFilm(const GameState& g) {
  std::vector<std::string> list;
  const auto& pages = g.driver.FilmPages;
  // A negative page number counts as no pages, and one beyond the film stops at the last page
  // held.
  const auto count = std::min(pages.size(), static_cast<std::size_t>(std::max(0, g.FilmPageNumber)));
  for (std::size_t n = 0; n < count; ++n) {
    for (const std::string& line : pages[n].Lines) {
      if (!UnusedFilmLine(line)) list.push_back(line);
    }
    list.emplace_back(kReplayListSeparator);
  }
  return list;
}

void RefillPlayByPlayListFromFilm(Program& p) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return;
  m->playByPlayList = PlayByPlayListFromFilm(*p.game);
  m->Touch();
}

}  // namespace bb
