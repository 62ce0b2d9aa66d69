/*
 * Small builders called while a draft window is put together; buttons and menu commands run a
 * stored function that takes no arguments.
 */
#include "roster/draft/draft_dialog_qt.h"

#include <QAction>
#include <QDialog>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"

namespace bb {

void SetUpDraftDialog(QDialog& d, const Program& p, const char* objectName, const char* caption) {
  d.setObjectName(objectName);
  d.setWindowTitle(caption);
  d.setModal(true);
  if (QWidget* parent = d.parentWidget()) d.setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(d, p.folders.BackgroundPictureFile);
}

QMenu* DraftToolsMenu(QDialog& d) {
  // The bar belongs to the dialog but sits in no layout yet; a caller reaches it through the
  // returned menu's parent widget.
  auto* menus = new QMenuBar(&d);
  QMenu* tools = menus->addMenu("&Tools");
  tools->setObjectName("ToolsMenu");
  return tools;
}

void AddDraftTool(QMenu* menu, const char* caption, const char* objectName, std::function<void()> run) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(objectName);
  // The connection ends with the menu, so whatever `run` captures must live at least as long as
  // the menu.
  QObject::connect(a, &QAction::triggered, menu, [run = std::move(run)] { run(); });
}

QPushButton* DraftButton(QWidget* parent, const char* caption, const char* objectName, std::function<void()> run) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(objectName);
  QObject::connect(b, &QPushButton::clicked, b, [run = std::move(run)] { run(); });
  return b;
}

// QString reads UTF-8 here, so the code page text is converted first; otherwise accented letters
// would come out wrong.
QString DraftShown(const std::string& recordText) { return QString::fromStdString(Cp1252ToUtf8(recordText)); }

}  // namespace bb
