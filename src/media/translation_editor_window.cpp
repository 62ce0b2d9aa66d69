/*
 * Builds the editor and wires its two boxes and four buttons to a controller that holds the texts,
 * the label and which buttons are enabled. An edit goes to the controller first, and Show then
 * copies the controller's state back into the widgets, so the controller has the last word on what
 * a box holds. The two test buttons ask the controller for a text and speak it.
 * OpenTranslationEditor blocks until Exit hides the window.
 */
#include "media/translation_editor_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "media/announcer.h"
#include "platform/desktop/prompt.h"
#include "platform/media/speech_port.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"

namespace bb {

namespace {

// The program's strings are Windows-1252 and Qt's are Unicode, so text crosses between them by way
// of UTF-8.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string Bytes8(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
  // would then press one.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TranslationEditorWindow::TranslationEditorWindow(Program& p, QWidget* parent)
    : QDialog(parent), p_(p), controller_(p) {
  setObjectName(QStringLiteral("ZTTranslationEditor"));
  setWindowTitle(QStringLiteral("Narrator Translation Editor"));
  setModal(true);
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);
  nameText_ = new QLineEdit(this);
  nameText_->setObjectName(QStringLiteral("NameText"));
  translationText_ = new QLineEdit(this);
  translationText_->setObjectName(QStringLiteral("TranslationText"));
  for (QLineEdit* box : {nameText_, translationText_}) box->setMinimumWidth(360);
  nameSpeech_ = Button("NameSpeechCommand", "Test Current Pronunciation", this);
  testTranslation_ = Button("TestTranslationCommand", "Test Translation", this);
  save_ = Button("SaveTranslationCommand", "Save", this);
  exit_ = Button("ExitCommand", "Exit", this);
  // This caption only stands until showEvent calls Show, which puts the controller's label in its
  // place.
  saveLabel_ = new QLabel(QStringLiteral("Translation Saved"), this);
  saveLabel_->setObjectName(QStringLiteral("TranslationSaveLabel"));
  saveLabel_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Player, Team or Word to Translate"), nameText_);
  form->addRow(QString(), nameSpeech_);
  form->addRow(QStringLiteral("Translation"), translationText_);
  form->addRow(QString(), testTranslation_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save_);
  buttons->addWidget(exit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("Note: Text Is Not Case Sensitive."), this));
  layout->addWidget(saveLabel_);
  layout->addLayout(buttons);

  // textEdited fires for typing but not for setText, so Show can write to the boxes without
  // running these handlers again.
  connect(nameText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // A refused edit beeps, and Show then puts back the text the controller kept.
    if (!controller_.NameTyped(Bytes8(text))) p_.Prompt().Beep();
    Show();
  });
  connect(translationText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!controller_.TranslationTyped(Bytes8(text))) p_.Prompt().Beep();
    Show();
  });
  connect(nameSpeech_, &QPushButton::clicked, this, [this] {
    // No value from the controller means that nothing is spoken and the person hears a beep
    // instead.
    if (const auto text = controller_.CurrentPronunciation()) Speak(*text);
    else p_.Prompt().Beep();
  });
  connect(testTranslation_, &QPushButton::clicked, this, [this] {
    if (const auto text = controller_.TranslationToTest()) Speak(*text);
    else p_.Prompt().Beep();
  });
  connect(save_, &QPushButton::clicked, this, [this] {
    // Show follows a failed save as well, so the label and buttons match the state the controller
    // is left in.
    if (!controller_.Save()) p_.Prompt().Beep();
    Show();
  });
  // Hiding ends the exec loop without sending a close event, so closeEvent does not get to refuse
  // it.
  connect(exit_, &QPushButton::clicked, this, [this] { hide(); });
  // Escape and the close box leave by "Exit", as every window of the program does.
  ExitsBy(*this, *exit_);
}

void TranslationEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Activate has to come before Show, which reads the controller's state into the widgets.
  controller_.Activate();
  Show();
  nameText_->setFocus();
}

void TranslationEditorWindow::closeEvent(QCloseEvent* event) {
  // Left through "Exit" only (the close box and Escape run it).
  event->ignore();
  p_.Prompt().Beep();
}

// Texts are compared as Windows-1252, the form the controller holds them in.
void TranslationEditorWindow::Show() {
  // The boxes are set only where they differ, so the caret stays where it was.
  if (Bytes8(nameText_->text()) != controller_.NameText()) nameText_->setText(Text(controller_.NameText()));
  if (Bytes8(translationText_->text()) != controller_.TranslationText())
    translationText_->setText(Text(controller_.TranslationText()));
  saveLabel_->setText(Text(controller_.SaveLabel()));
  nameSpeech_->setEnabled(controller_.TestCurrentEnabled());
  testTranslation_->setEnabled(controller_.TestTranslationEnabled());
  save_->setEnabled(controller_.SaveEnabled());
}

void TranslationEditorWindow::Speak(const std::string& text) { SpeakText(p_, text, kSpeakPurgeAndWait); }

void OpenTranslationEditor(Program& p, QWidget* parent) {
  // The window lives on the stack, so each opening starts with a newly built controller.
  TranslationEditorWindow window(p, parent);
  window.exec();
}

}  // namespace bb
