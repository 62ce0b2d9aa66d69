// The player spreadsheet import window "Import Player Spreadsheet".
#pragma once

class QWidget;

namespace bb {

struct Program;

// Shows the import window modally over `parent`.
void ShowImportPlayerSpreadsheet(Program& p, QWidget* parent);

}  // namespace bb
