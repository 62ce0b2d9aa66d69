// The built-in park layout: one table of points, in whole percentages of the park
// picture, from which both the layout record of the default park picture and the
// field the game screen draws when a park has no picture are made, so every label
// the layout places stands on the drawn field.
#pragma once

#include <array>
#include <cstdint>

#include "records/park/park_layout_record.h"

namespace bb {

struct FieldPoint {
  std::uint8_t left = 0;
  std::uint8_t top = 0;
};

struct DefaultFieldPoints {
  std::array<FieldPoint, 10> fielder;      // 1..9, P..RF: the fielders' label points
  std::array<FieldPoint, 4> base;          // 1..3
  FieldPoint homePlate;                    // centre of the plate
  std::array<FieldPoint, 3> batterBox;     // 1 the box left of the plate, 2 right of it
  std::array<FieldPoint, 3> onDeck;        // 1 road, 2 home
  std::array<FieldPoint, 6> fenceBottom;   // 1..5, LF..RF: foot of the fence
  std::array<FieldPoint, 6> fenceTop;      // 1..5: top of the fence
  FieldPoint standsLF, standsRF, stands1B, stands3B, backstop;
  FieldPoint scoreboard;
  // The drawn field's outlines: the fence (grass) and the wall behind it as ovals
  // about one centre, the infield dirt and its grass, the mound.
  FieldPoint fieldCentre;
  std::uint8_t grassRadiusX = 0, grassRadiusY = 0;
  std::uint8_t wallRadiusX = 0, wallRadiusY = 0;
  FieldPoint dirtTopLeft, dirtBottomRight;
  FieldPoint infieldGrassTopLeft, infieldGrassBottomRight;
  FieldPoint mound;
  std::uint8_t moundRadius = 0;    // percent of the picture's width
  std::uint8_t batterBoxWidth = 0;  // percent of the width
  std::uint8_t batterBoxHeight = 0;  // percent of the height
};

const DefaultFieldPoints& DefaultFieldLayoutPoints();

// The layout record of the default park picture (kDefaultParkPhoto), made from the
// table above, with every upgrade marker set so the loader derives nothing from it.
ParkLayoutRecord DefaultParkLayout();

}  // namespace bb
