/*
 * Puts prompts up as modal Qt dialogs and blocks until they close, turning UTF-8 strings into
 * QString on the way in and back on the way out. Owner() is asked afresh for each dialog, so the
 * dialog's parent is whichever window is in front at that moment. Saving a report uses two dialogs
 * of the program's own in place of the base class's route through ChooseFile and Message. The main
 * window is watched but not owned, and it may be null or be destroyed before the prompter.
 */
#include "platform/desktop/prompt_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

#include "platform/widgets/save_file_dialog.h"
#include "platform/widgets/window_stack_qt.h"

namespace bb {
namespace {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent) : parent_(parent) {}

  // Every box and chooser comes up over the window in front (the one that asked),
  // never over a window behind it, which the window system would raise with it.
  QWidget* Owner() const { return FrontWindow(parent_.data()); }

  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons,
                       PromptIcon icon) override {
    QMessageBox box(Icon(icon), QString::fromStdString(PromptTitle(title)), QString::fromStdString(text),
                    QMessageBox::NoButton, Owner());
    switch (buttons) {
      case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
      case PromptButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
      case QMessageBox::Yes: return PromptAnswer::Yes;
      case QMessageBox::No: return PromptAnswer::No;
      case QMessageBox::Cancel: return PromptAnswer::Cancel;
      case QMessageBox::Retry: return PromptAnswer::Retry;
      default: return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
    }
  }

  std::optional<std::string> Input(const std::string& text, const std::string& title,
                                   const std::string& initial) override {
    bool ok = false;
    QString s = QInputDialog::getText(Owner(), QString::fromStdString(PromptTitle(title)), QString::fromStdString(text),
                                      QLineEdit::Normal, QString::fromStdString(initial), &ok);
    // The flag, not the text, tells a cancel: accepting an empty box returns an empty string,
    // while cancelling returns nothing.
    if (!ok) return std::nullopt;
    return s.toStdString();
  }

  std::optional<std::string> ChooseFile(const FileChoice& c) override {
    QString title = QString::fromStdString(c.title);
    QString folder = QString::fromStdString(c.folder);
    QString filter = QString::fromStdString(c.filter);
    if (c.folderOnly && !c.places.empty()) {
      // A chooser of Qt's own, so the offered folders stand in its side list.
      QFileDialog d(Owner(), title, folder);
      d.setFileMode(QFileDialog::Directory);
      d.setOption(QFileDialog::ShowDirsOnly);
      d.setOption(QFileDialog::DontUseNativeDialog);
      QList<QUrl> urls;
      for (const std::string& place : c.places) urls << QUrl::fromLocalFile(QString::fromStdString(place));
      d.setSidebarUrls(urls);
      // Accepting with nothing selected counts as cancelled, and front() below relies on that
      // check.
      if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
      return d.selectedFiles().front().toStdString();
    }
    // folderOnly is tested first, so it wins over forSaving, and the filter plays no part in a
    // folder choice. Qt's choosers return an empty string on cancel, which becomes nothing below.
    QString chosen = c.folderOnly  ? QFileDialog::getExistingDirectory(Owner(), title, folder)
                     : c.forSaving ? QFileDialog::getSaveFileName(Owner(), title, folder, filter)
                                   : QFileDialog::getOpenFileName(Owner(), title, folder, filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.toStdString();
  }

  std::optional<SaveTarget> ChooseSaveFile(const std::string& folder, const std::string& extension) override {
    // The dialog speaks through this prompter's Message, with the text as title too; PromptTitle
    // flattens its line breaks there. The captured `this` outlives the dialog, which is a local
    // that ends with this call.
    SaveFileDialog d(folder, extension, [this](const std::string& text) { Message(text, text, PromptButtons::Ok, PromptIcon::None); },
                     Owner());
    d.exec();
    return d.Chosen();
  }

  // The dialog is not given the path, and the base class's Yes/No mapping is bypassed: the answer
  // comes straight from the dialog.
  ExistingFileAnswer AskExistingFile(const std::string&) override {
    ExistingFileDialog d(Owner());
    d.exec();
    return d.Answer();
  }

  void Beep() override { QApplication::beep(); }

  // The busy pointer belongs to the main window only: a window shown while it is up
  // (the report viewer) keeps its own pointer.
  void SetBusy(bool busy) override {
    // Null when no parent was given or when the window has already been destroyed, as can happen
    // if a long job ends during shutdown.
    if (parent_.isNull()) return;
    if (busy) {
      parent_->setCursor(Qt::WaitCursor);
    } else {
      // Calls do not nest: one SetBusy(false) ends any number of SetBusy(true), because the widget
      // holds a single cursor of its own.
      parent_->unsetCursor();
    }
  }

 private:
  static QMessageBox::Icon Icon(PromptIcon icon) {
    switch (icon) {
      case PromptIcon::Information: return QMessageBox::Information;
      case PromptIcon::Warning: return QMessageBox::Warning;
      case PromptIcon::Critical: return QMessageBox::Critical;
      case PromptIcon::Question: return QMessageBox::Question;
      default: return QMessageBox::NoIcon;
    }
  }
  // Turns null by itself when the widget is destroyed, so Owner() and SetBusy never use a dangling
  // pointer.
  QPointer<QWidget> parent_;
};

}  // namespace

// The caller owns the prompter; the parent stays with its own owner.
std::unique_ptr<Prompter> MakeQtPrompter(QWidget* parent) { return std::make_unique<QtPrompter>(parent); }

}  // namespace bb
