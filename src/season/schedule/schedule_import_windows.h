// The two import windows of the schedule editor: a folder tree and a file list; a
// click on a template, or "Import" on a CSV/TXT file, runs the engine's import.
#pragma once

#include <QDialog>

class QFileSystemModel;
class QListView;
class QTreeView;

namespace bb {

struct Program;

class ScheduleFilePicker : public QDialog {
 public:
  // `csv`: "Import CSV or TXT Baseball Schedule", else "Import Schedule Template".
  ScheduleFilePicker(Program& p, bool csv, const QString& folder, QWidget* parent);
  // The import of the file at `path` (a click on a template, "Import" on a CSV).
  void ImportFile(const QString& path);
  QString SelectedFile() const;

 private:
  void ShowFolder(const QString& folder);

  Program& p_;
  bool csv_;
  QFileSystemModel* folders_;
  QFileSystemModel* files_;
  QTreeView* folderView_;
  QListView* fileView_;
};

}  // namespace bb
