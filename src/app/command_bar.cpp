/*
 * Computes the captions, places and colours of the command bar's labels and turns a click into a
 * menu command; nothing here draws. BuildCommandBar sets captions and colours, then calls
 * PlaceCommandBar, which can run again alone for a new width. The recolour, hover and click
 * functions change colours in the CommandBar they are given.
 */
#include "app/command_bar.h"

#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Width changes of single labels, in twips, so that long captions fit.
int WidthChangeTwips(const std::string& caption) {
  // The seven changes add up to zero (-100 + 500 + 300 - 300 - 250 + 200 - 350), so the row still
  // fills the window. The match is on exact text: a reworded caption loses its change.
  if (caption == "Leaders") return -100;
  if (caption == "Team Reports") return 500;
  if (caption == "Encyclopedia") return 300;
  if (caption == "Rules") return -300;
  if (caption == "Tools") return -250;
  if (caption == "Season") return 200;
  if (caption == "Exit") return -350;
  return 0;
}

}  // namespace

const std::array<const char*, kCommandBarLabels>& CommandBarCaptions() {
  static const std::array<const char*, kCommandBarLabels> captions = {
      "Play",  "Exhibition", "Rosters", "Standings", "Database", "Leaders", "Compare",
      "Team Reports", "Encyclopedia", "Rules", "Tools", "Setup", "Season", "Exit"};
  return captions;
}

FontSpec CommandBarFont() { return FontSpec{"Arial", 10, true, false}; }

CommandBar BuildCommandBar(int windowWidth, int top, std::int32_t themeColor) {
  CommandBar bar;
  bar.top = top;
  for (int i = 0; i < kCommandBarLabels; ++i) {
    auto& label = bar.labels[static_cast<std::size_t>(i)];
    label.caption = CommandBarCaptions()[static_cast<std::size_t>(i)];
    label.back = themeColor;
    label.fore = kWhite;
  }
  PlaceCommandBar(bar, windowWidth);
  return bar;
}

void PlaceCommandBar(CommandBar& bar, int windowWidth) {
  double gap = 0.002 * windowWidth;
  // This sum stays unrounded, so rounding errors don't pile up along the row. At 1400 pixels the
  // gap is 2.8; "Play" has left 1.4, stored as 1, and width 97.2, stored as 97; the next label
  // starts at 101.4, stored as 101.
  double left = gap / 2;
  for (auto& label : bar.labels) {
    double width = windowWidth / 14.0 - gap + WidthChangeTwips(label.caption) / static_cast<double>(kTwipsPerPixel);
    label.left = static_cast<int>(left + 0.5);
    label.width = static_cast<int>(width + 0.5);
    left += width + gap;
  }
}

void RecolourCommandBar(CommandBar& bar, std::int32_t themeColor) {
  for (int i = 0; i < kExitLabel; ++i) {
    bar.labels[static_cast<std::size_t>(i)].back = themeColor;
    bar.labels[static_cast<std::size_t>(i)].fore = kWhite;
  }
}

void HoverCommandBar(CommandBar& bar, int index, std::int32_t themeColor) {
  if (index < 0 || index >= kCommandBarLabels) return;
  auto& hovered = bar.labels[static_cast<std::size_t>(index)];
  // A label that is already white skips the reset of the whole row.
  if (hovered.back != kWhite) {
    for (auto& label : bar.labels) {
      label.back = themeColor;
      label.fore = kWhite;
    }
    hovered.back = kWhite;
    hovered.fore = themeColor;
  }
  // A white theme would hide the captions of the other labels.
  for (int i = 1; i <= 11; ++i) {
    auto& label = bar.labels[static_cast<std::size_t>(i)];
    if (label.back == label.fore) label.fore = kWhite;
  }
}

std::optional<MenuCommand> ClickCommandBar(Program& p, CommandBar& bar, int index) {
  // During a game, or for an index outside 0 to 13, this returns before anything is changed.
  if (p.session.GameInProgress == "Y" || index < 0 || index >= kCommandBarLabels) return std::nullopt;
  auto& label = bar.labels[static_cast<std::size_t>(index)];
  label.back = p.settings->record.Get(setting::ThemeColor);
  label.fore = kWhite;
  p.working->SlotTeamNumber[2] = 0;
  p.session.AutoPlayRunning = "N";
  return BarCommand(index);
}

}  // namespace bb
