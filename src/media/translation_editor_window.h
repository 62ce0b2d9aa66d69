// "Narrator Translation Editor" (ZTTranslationEditor): the person types a player,
// team or word and how the narrator is to say it, tries either out loud and saves
// the pair to the narrator translation file. The rules of its boxes, buttons and
// label are the controller's (media/narrator_translations.h); the window is left
// through "Exit" (its close box only beeps).
#pragma once

#include <QDialog>

#include "media/narrator_translations.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bb {

struct Program;

class TranslationEditorWindow : public QDialog {
  Q_OBJECT
 public:
  explicit TranslationEditorWindow(Program& p, QWidget* parent = nullptr);
  const TranslationEditorController& Controller() const { return controller_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The boxes, buttons and label as the controller leaves them.
  void Show();
  void Speak(const std::string& text);

  Program& p_;
  TranslationEditorController controller_;
  QLineEdit* nameText_ = nullptr;
  QLineEdit* translationText_ = nullptr;
  QPushButton* nameSpeech_ = nullptr;
  QPushButton* testTranslation_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* exit_ = nullptr;
  QLabel* saveLabel_ = nullptr;
};

// Opens the editor modally over `parent`.
void OpenTranslationEditor(Program& p, QWidget* parent);

}  // namespace bb
