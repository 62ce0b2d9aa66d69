// ZTREPORTHEADER ("Report Header/Footer"): one header line and one footer line for
// printed, saved and web-page reports. Its boxes are empty each time it is shown;
// "&Ok" keeps what they hold, "&Cancel" clears both lines.
#pragma once

#include <QDialog>

class QLineEdit;

namespace bb {

struct Program;

class ZTREPORTHEADER : public QDialog {
 public:
  ZTREPORTHEADER(Program& p, QWidget* parent = nullptr);
  QLineEdit* HeaderText() const { return header_; }
  QLineEdit* FooterText() const { return footer_; }
  void OkClicked();
  void CancelClicked();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  Program& p_;
  QLineEdit* header_ = nullptr;
  QLineEdit* footer_ = nullptr;
};

}  // namespace bb
