/*
 * Constructs the screen model, moving any supplied text measure into its DisplayList base.
 */
#include "game/game_screen_model.h"

#include <utility>

namespace bb {

GameScreenModel::GameScreenModel() = default;

GameScreenModel::GameScreenModel(std::unique_ptr<TextMeasure> measure) : DisplayList(std::move(measure)) {}

}  // namespace bb
