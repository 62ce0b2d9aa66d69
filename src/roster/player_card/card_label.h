// One label of the player card as the engine leaves it for the window: its text,
// whether it shows, its colours (&HBBGGRR, -1 keeps the window's) and its tooltip.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace bb {

struct CardLabel {
  CardLabel() = default;
  CardLabel(std::string text_, bool visible_ = true, std::int32_t fore_ = -1, std::int32_t back_ = -1,
            std::string tooltip_ = {})
      : text(std::move(text_)), visible(visible_), fore(fore_), back(back_), tooltip(std::move(tooltip_)) {}
  std::string text;
  bool visible = true;
  std::int32_t fore = -1;
  std::int32_t back = -1;
  std::string tooltip;
  bool operator==(const CardLabel&) const = default;
};

inline constexpr std::int32_t kCardWhite = 0xFFFFFF;
inline constexpr std::int32_t kCardBlack = 0;
inline constexpr std::int32_t kCardYellow = 0x00FFFF;
inline constexpr std::int32_t kCardRed = 0x0000FF;

}  // namespace bb
