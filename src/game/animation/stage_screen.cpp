// A frame of the field animation drawn on the game screen's display list: each
// sprite's label box, name label, marker and photo moved together, the ball (white,
// or red while loose) and its shadow shown where the frame has them.
#include "engine/session/stage_frame.h"
#include "game/animation/animation_script.h"
#include "game/animation/stage_tools.h"
#include "game/game_screen_model.h"

namespace bb {
namespace {

constexpr int kBallZ = 7;
constexpr std::int32_t kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlack = 0x000000;

void MoveParts(GameScreenModel& m, const SpritePlace& at, const char* box, std::initializer_list<const char*> parts, int index) {
  DisplayItem* b = m.Find(box, index);
  if (b == nullptr) return;
  TwipRect now = m.AbsoluteRect(*b);
  int dx = static_cast<int>(at.left) - now.left, dy = static_cast<int>(at.top) - now.top;
  if (dx == 0 && dy == 0) return;
  b->rect.left += dx;
  b->rect.top += dy;
  for (const char* name : parts) {
    if (DisplayItem* part = m.Find(name, index); part != nullptr && part->parent.name.empty()) {
      part->rect.left += dx;
      part->rect.top += dy;
    }
  }
}

void PlaceBall(GameScreenModel& m, const char* name, const SpritePlace& at, std::int32_t colour, int z) {
  DisplayItem& ball = m.Item(name, 0, ItemKind::Shape);
  ball.shape = ShapeStyle::Circle;
  ball.filled = true;
  ball.backColor = colour;
  ball.borderColor = kBlack;
  ball.borderWidth = 1;
  ball.z = z;
  ball.rect = TwipRect{static_cast<int>(at.left), static_cast<int>(at.top), 105, 105};
  ball.visible = at.visible;
}

}  // namespace

void ApplyStageFrame(GameScreenModel& m, const StageFrame& frame) {
  for (int i = 1; i <= 9; ++i) MoveParts(m, frame.fielders[Ix(i)], "DlabPicture", {"Dlab2", "DlabShape", "FielderImage"}, i);
  for (int r = 1; r <= 3; ++r)
    MoveParts(m, frame.runners[Ix(r)], "RunnerLabelPicture", {"RunnerLabel2", "RunnerLabelShape", "BaseRunnerImage"}, r);
  for (int b = 1; b <= 2; ++b)
    MoveParts(m, frame.batters[Ix(b)], "BatterLabelPicture", {"BatterLabel2", "BatterLabelShape", "BatterImage"}, b);
  PlaceBall(m, "BlackBall", frame.shadow, kBlack, kBallZ);
  PlaceBall(m, "Ball", frame.ball, frame.ballRed ? kRed : kWhite, kBallZ + 1);
  m.Touch();
}

}  // namespace bb
