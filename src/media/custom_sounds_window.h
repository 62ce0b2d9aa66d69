// "Custom Sound Effects" (ZtSoundCustom): the sound events, the ten variant boxes of
// the chosen event, the sounds folder's files to try out, "Restore Default Sounds"
// and "Save". The work is media/custom_sounds.h's; previews play on the window's own
// media player.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenCustomSoundsWindow(Program& p, QWidget* parent);

}  // namespace bb
