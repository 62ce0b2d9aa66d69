// The main window's command bar: 14 labels in a row with their captions, places
// and colours. The window paints what this decides.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/main_menu.h"
#include "game/display_list.h"

namespace bb {

struct Program;

inline constexpr int kCommandBarLabels = 14;
inline constexpr int kExitLabel = 13;
inline constexpr std::int32_t kWhite = 16777215;

struct BarLabel {
  std::string caption;
  int left = 0;   // pixels from the window's left edge
  int width = 0;  // pixels
  std::int32_t back = 0;  // red + 256 green + 65536 blue
  std::int32_t fore = kWhite;
};

struct CommandBar {
  std::array<BarLabel, kCommandBarLabels> labels;
  int top = 0;
};

const std::array<const char*, kCommandBarLabels>& CommandBarCaptions();

// The labels' lettering; the player database lists its players in the same face.
FontSpec CommandBarFont();

// The bar for a window `windowWidth` pixels wide: every label W / 14 less a gap of
// 0.002 W, some of them wider or narrower, side by side from half a gap in; all in
// `themeColor` with white text.
CommandBar BuildCommandBar(int windowWidth, int top, std::int32_t themeColor);
// Places the labels again for a new window width, keeping their colours.
void PlaceCommandBar(CommandBar& bar, int windowWidth);

// Labels 0..12 take the theme colour and white text ("Exit" keeps its colours).
void RecolourCommandBar(CommandBar& bar, std::int32_t themeColor);
// The mouse is over label i: it turns white with theme-coloured text, the others
// theme-coloured with white text.
void HoverCommandBar(CommandBar& bar, int index, std::int32_t themeColor);

// A click on label i: nothing while a game is in progress; otherwise the label is
// recoloured, the home slot's team is cleared, auto-play stops, and the label's
// command (see BarCommand) is what follows.
std::optional<MenuCommand> ClickCommandBar(Program& p, CommandBar& bar, int index);

}  // namespace bb
