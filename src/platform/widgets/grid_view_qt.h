// The table view a report window shows a text grid in (no headers of its own, fixed
// row height, read only, one cell selected at a time, texts never cut short), and a
// window's size as a share of the screen's height at its designed proportions.
#pragma once

#include <QSize>

class QTableView;
class QWidget;

namespace bb {

class TextGridModel;

// A view over a new model (returned in `model`), named `name`.
QTableView* NewReportGridView(QWidget* parent, TextGridModel*& model, const char* name, int rowHeight = 18);

// `heightShare` of the screen's available height at the proportions of `design`;
// `design` itself when that would not fit on the screen.
QSize ScreenShareSize(QSize design, double heightShare);

}  // namespace bb
