/*
 * Composes the about text as plain lines and shows each line as a label of its own in a modal
 * dialog. AboutText reads the session and the folders and uses no Qt types; the constructor calls
 * it and splits the result at the line breaks. OpenAboutWindow runs the dialog and returns once it
 * is closed.
 */
#include "app/about_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "program/program.h"

namespace bb {

// A line break ends a paragraph here and the window starts a new label at each one, so a break
// inside a paragraph would split it in two. The first line becomes the heading.
std::string AboutText(const Program& p) {
  std::string text = "Varnix! PC Baseball, " + std::to_string(p.session.EditionYear) + " Edition\n";
  text += "A baseball simulation and league manager: its games are played from the players' real statistics "
          "against their season's league averages.\n";
  text += "Program folder: " + p.folders.ProgramFolder.string() + "\n";
  text += "Data folder: " + p.folders.DataRootFolder.string() + "\n";
  text += "Active league: " + p.folders.ActiveLeagueFolder.string() + "\n";
  text += "The historical seasons, the park catalogue and the players' notes are built from the Lahman Baseball "
          "Database (Copyright (C) 1996-2025 by Sean Lahman, licensed under Creative Commons "
          "Attribution-ShareAlike 3.0) and from Retrosheet's schedules and park codes.\n";
  text += "The information used here was obtained free of charge from and is copyrighted by Retrosheet. "
          "Interested parties may contact Retrosheet at www.retrosheet.org.\n";
  return text;
}

AboutWindow::AboutWindow(const Program& p, QWidget* parent) : QDialog(parent) {
  setObjectName("ZTabout");
  setWindowTitle("About Varnix! PC Baseball");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  // The text ends with a line break, so without SkipEmptyParts an empty label would follow the
  // last paragraph.
  const QStringList lines = QString::fromStdString(AboutText(p)).split('\n', Qt::SkipEmptyParts);
  for (int i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(lines[i], this);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (i == 0) {
      QFont bold = label->font();
      bold.setBold(true);
      bold.setPointSizeF(bold.pointSizeF() * 1.3);
      label->setFont(bold);
    }
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(560);
  setMaximumWidth(760);
}

void OpenAboutWindow(const Program& p, QWidget* parent) {
  AboutWindow window(p, parent);
  window.exec();
}

}  // namespace bb
