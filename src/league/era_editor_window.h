// The era table editor's window and the record book editor's window.
#pragma once

class QWidget;

namespace bb {

struct Program;

// "Era Data" (ZTERAFORM), modal over `parent`.
void OpenEraEditorWindow(Program& p, QWidget* parent);
// "Edit Records" (ZTEditRecords), modal over `parent`; the book in RecordsFolder is loaded.
void OpenRecordBookEditorWindow(Program& p, QWidget* parent);

}  // namespace bb
