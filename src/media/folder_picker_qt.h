// The folder choice of the import windows: a folder tree with a folder chooser in
// place of a drive list, and the folder chosen shown beneath; and the window the
// league-folder imports share ("Current League:", the folder, Import and Cancel).
#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace bb {

struct Program;

class FolderPicker : public QWidget {
 public:
  FolderPicker(Program& p, const QString& title, QWidget* parent);
  // "Choose Folder..." (the window places it among its buttons).
  QPushButton* Chooser() const { return choose_; }
  QTreeView* Tree() const { return tree_; }
  std::filesystem::path Folder() const;
  void Set(const std::filesystem::path& folder);
  // Told of every folder chosen (by the tree, the chooser or Set).
  void OnChange(std::function<void(const std::filesystem::path&)> changed) { changed_ = std::move(changed); }

 private:
  std::function<void(const std::filesystem::path&)> changed_;
  Program& p_;
  QString title_;
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* choose_ = nullptr;
};

// An import from another league folder: the window's name and caption, its note,
// the name of its Import button, and the import (true when it ran: the window hides).
struct LeagueFolderImport {
  const char* objectName;
  const char* title;
  const char* note;
  const char* importButtonName;
  std::function<bool(Program&, const std::filesystem::path&)> import;
};
// Opens the import's window over `parent` (made once and kept), its folder set to the
// active league.
void OpenLeagueFolderImport(Program& p, QWidget* parent, const LeagueFolderImport& spec);

}  // namespace bb
