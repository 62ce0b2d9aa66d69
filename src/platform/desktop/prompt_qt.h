// Prompts answered by Qt dialogs, for the application.
#pragma once

#include <memory>

#include "platform/desktop/prompt.h"

class QWidget;

namespace bb {

std::unique_ptr<Prompter> MakeQtPrompter(QWidget* parent = nullptr);

}  // namespace bb
