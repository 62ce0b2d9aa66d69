// A stage laid out on a hand-built game screen: the park picture 14400 x 8000 twips,
// home plate at the bottom centre, the fielders, runners and batters at their
// usual places.
#pragma once

#include "game/animation/field_stage.h"
#include "game/game_screen_model.h"
#include "platform/numbers/random_source.h"

namespace bb::test {

inline void PlaceBox(GameScreenModel& m, const char* box, const char* marker, int index, int left, int top) {
  DisplayItem& b = m.Item(box, index, ItemKind::Shape);
  b.rect = {left, top, 400, 270};
  DisplayItem& k = m.Item(marker, index, ItemKind::Shape);
  k.rect = {left - 50, top, 500, 270};
}

inline void LayOutScreen(GameScreenModel& m) {
  m.Item("ParkImage", 0, ItemKind::Picture).rect = {0, 0, 14400, 8000};
  struct Spot {
    int left, top;
  };
  const Spot fielders[] = {{0, 0},       {7000, 5600}, {7000, 7300}, {8600, 5400}, {7900, 4400},
                           {5400, 5400}, {6100, 4400}, {3500, 2500}, {7000, 1500}, {10500, 2500}};
  for (int i = 1; i <= 9; ++i) PlaceBox(m, "DlabPicture", "DlabShape", i, fielders[i].left, fielders[i].top);
  const Spot runners[] = {{0, 0}, {8800, 5700}, {7000, 4200}, {5200, 5700}};
  for (int r = 1; r <= 3; ++r) PlaceBox(m, "RunnerLabelPicture", "RunnerLabelShape", r, runners[r].left, runners[r].top);
  PlaceBox(m, "BatterLabelPicture", "BatterLabelShape", 1, 7400, 7000);
  PlaceBox(m, "BatterLabelPicture", "BatterLabelShape", 2, 6500, 7000);
}

// A stage over that screen, the play's facts `facts`, draws from `rng`.
inline FieldStage MakeStage(const GameScreenModel& m, RandomSource& rng, const PlayFacts& facts = PlayFacts{}) {
  FieldStage s;
  s.facts = facts;
  s.rng = &rng;
  s.ParkWidth = 14400;
  s.ParkHeight = 8000;
  CaptureFieldPositions(s, m);
  for (int z : {70, 78, 8, 89, 90}) {
    s.FenceBottomTop[static_cast<std::size_t>(z)] = 900;
    s.FenceTopTop[static_cast<std::size_t>(z)] = 600;
    s.FenceBottomLeft[static_cast<std::size_t>(z)] = s.ZoneLeft[static_cast<std::size_t>(z)];
  }
  s.FieldScaleX = s.ParkWidth / kParkReferenceWidth;
  s.FieldScaleY = s.ParkHeight / kParkReferenceHeight;
  // The ball in the pitcher's hand.
  s.ball.left = s.shadow.left = s.fielder[1].left + 200;
  s.ball.top = s.shadow.top = s.fielder[1].top;
  s.AnimatedLine = 1;
  return s;
}

}  // namespace bb::test
