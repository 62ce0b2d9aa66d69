// The table view the report windows show an engine grid in: no view headings (the
// grid's own fixed row or a heading grid above carries them), one row selected at a
// time, read only, a fixed-width font and no eliding, so columns line up as printed.
#pragma once

class QTableView;
class QWidget;

namespace bb {

class TextGridModel;

QTableView* ReportGridView(QWidget* parent, TextGridModel* model, const char* objectName);

}  // namespace bb
