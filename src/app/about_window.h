// The about window (Help > "About"): the program's name and edition, the folders it
// reads and writes, and the credit the public data it is built from asks for.
#pragma once

#include <string>

#include <QDialog>

namespace bb {

struct Program;

// The window's text, one paragraph a line (without Qt, so a test reads it).
std::string AboutText(const Program& p);

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(const Program& p, QWidget* parent = nullptr);
};

void OpenAboutWindow(const Program& p, QWidget* parent);

}  // namespace bb
