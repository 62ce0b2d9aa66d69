// "Import Park Layouts" (ZTImportParkLayouts): what to take over from a previous
// edition's program folder, the seasons of the factors, the folder (chosen in a
// folder tree or the folder chooser, remembered between runs) and "Import". The
// import and its checks are media/park_import.h's.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenImportParkLayoutsWindow(Program& p, QWidget* parent);

}  // namespace bb
