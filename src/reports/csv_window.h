// The CSV window ("Save CSV As File"): shows a grid its caller filled and saves the
// grid's columns as a comma-separated file the user names.
#pragma once

class QWidget;

namespace bb {

struct Program;
struct TextGrid;

// Modal over `parent`.
void ShowCsvWindow(Program& p, QWidget* parent, const TextGrid& grid);

}  // namespace bb
