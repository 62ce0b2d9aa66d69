// What the draft's own modal windows share: the caption, the main window's icon and
// the background picture, and a "&Tools" menu of named commands.
#pragma once

#include <QString>

#include <functional>
#include <string>

class QDialog;
class QMenu;
class QPushButton;
class QWidget;

namespace bb {

struct Program;

// Object name and caption, modal, the icon of the window over which it opens, the
// background picture (one that fails to load is left out).
void SetUpDraftDialog(QDialog& d, const Program& p, const char* objectName, const char* caption);
// A menu bar with a "&Tools" menu on `d`; the menu bar is the menu's parent widget,
// for the layout's setMenuBar.
QMenu* DraftToolsMenu(QDialog& d);
// A command of `menu` named `objectName` that runs `run`.
void AddDraftTool(QMenu* menu, const char* caption, const char* objectName, std::function<void()> run);
// A push button named `objectName` that runs `run` when clicked.
QPushButton* DraftButton(QWidget* parent, const char* caption, const char* objectName, std::function<void()> run);
// A record's text (the program's code page) as the windows show it.
QString DraftShown(const std::string& recordText);

}  // namespace bb
