// "Set Player Draft Eligibility": the four ranges a free agent must meet to be
// offered in the draft, typed as text and put right by the engine on "Ok".
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace bb {

struct Program;

class DraftEligibilityWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DraftEligibilityWindow(Program& p, QWidget* parent = nullptr);
  // Each box shows its value (the window's activation).
  void ShowValues();
  // "Ok": the values put right and saved, then the window hides.
  void OkCommand();

 private:
  Program& p_;
  std::array<QLineEdit*, 8> boxes_{};
};

// Shows the window modally over `parent`.
void OpenDraftEligibilityWindow(Program& p, QWidget* parent);

}  // namespace bb
