/*
 * Lets the person type a header and a footer line and stores them in the program's report state.
 * The buttons hide the dialog and do not destroy it, so one object can be shown again, and
 * showEvent then empties its boxes.
 */
#include "reports/report_header_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/report_state.h"
#include "reports/report_print.h"

namespace bb {

ZTREPORTHEADER::ZTREPORTHEADER(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTREPORTHEADER");
  setWindowTitle("Report Header/Footer");
  setModal(true);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* outer = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  header_ = new QLineEdit(this);
  header_->setObjectName("HeaderText");
  footer_ = new QLineEdit(this);
  footer_->setObjectName("FooterText");
  header_->setMinimumWidth(420);
  form->addRow("Report Header", header_);
  form->addRow("Report Footer", footer_);
  outer->addLayout(form);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = new QPushButton("&Ok", this);
  auto* cancel = new QPushButton("&Cancel", this);
  row->addWidget(ok);
  row->addWidget(cancel);
  outer->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &ZTREPORTHEADER::OkClicked);
  connect(cancel, &QPushButton::clicked, this, &ZTREPORTHEADER::CancelClicked);
}

// Clears at showing, not at hiding, so the boxes still hold their text for OkClicked and for
// callers that read them after the dialog is hidden.
void ZTREPORTHEADER::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  header_->clear();
  footer_->clear();
}

void ZTREPORTHEADER::OkClicked() {
  // The boxes hold Unicode while the report state keeps code page 1252. ConfirmReportHeader also
  // drops trailing spaces, so a line of spaces is stored as empty.
  ConfirmReportHeader(*p_.reports, Utf8ToCp1252(header_->text().toStdString()), Utf8ToCp1252(footer_->text().toStdString()));
  hide();
}

void ZTREPORTHEADER::CancelClicked() {
  CancelReportHeader(*p_.reports);
  hide();
}

}  // namespace bb
