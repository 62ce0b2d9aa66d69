// The report save dialogs: the choice of a folder and a file name, and the question
// what to do with a file that is already there. They only return the person's
// choices; the caller builds the path and writes the file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "platform/desktop/prompt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace bb {

// "Choose file name and location.": a drive list, a folder list, the files of the
// folder whose names hold the extension, the name box with the extension beside it,
// Save and Cancel. It opens on `folder` whatever was chosen before. A blank name is
// refused through `tell` ("You must enter a file name!") and the dialog stays open.
class SaveFileDialog : public QDialog {
  Q_OBJECT
 public:
  SaveFileDialog(const std::string& folder, const std::string& extension,
                 std::function<void(const std::string&)> tell, QWidget* parent = nullptr);
  // The folder and the name with the extension; nothing after Cancel.
  const std::optional<SaveTarget>& Chosen() const { return chosen_; }
  // The folder the dialog shows now.
  std::string Folder() const { return folder_; }
  // Moves to a folder (what a pick in the folder list does).
  void ShowFolder(const std::string& folder);

 private:
  void FillFolders();
  void FillFiles();
  void Save();

  std::string folder_;
  std::string extension_;
  std::function<void(const std::string&)> tell_;
  std::optional<SaveTarget> chosen_;
  QComboBox* drives_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* folders_ = nullptr;
  QListWidget* files_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLabel* extensionLabel_ = nullptr;
};

// "Warning , this file already exists!": overwrite, add to it, or cancel (with a beep).
class ExistingFileDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ExistingFileDialog(QWidget* parent = nullptr);
  ExistingFileAnswer Answer() const { return answer_; }

 private:
  ExistingFileAnswer answer_ = ExistingFileAnswer::Cancel;
};

}  // namespace bb
