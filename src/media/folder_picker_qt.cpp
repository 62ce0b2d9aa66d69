/*
 * Provides a folder tree with a label naming the chosen folder, and a dialog that uses it to
 * import a league folder. A click in the tree, the choose button and outside callers all go
 * through FolderPicker::Set, which updates the label, the tree and then the listener. The label's
 * text is the one record of the choice, and Folder reads it back. The dialog passes that folder to
 * the import function it was built with and hides once the import reports success.
 */
#include "media/folder_picker_qt.h"

#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/desktop/prompt.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"

namespace bb {

FolderPicker::FolderPicker(Program& p, const QString& title, QWidget* parent) : QWidget(parent), p_(p), title_(title) {
  model_ = new QFileSystemModel(this);
  // Lists folders only, without the "." and ".." entries.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QStringLiteral("/"));
  tree_ = new QTreeView(this);
  tree_->setObjectName(QStringLiteral("Dir1"));
  tree_->setModel(model_);
  // Column 0 holds the name; the size, type and date columns after it are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
  tree_->header()->hide();
  tree_->setMinimumSize(460, 300);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("FolderLabel"));
  label_->setWordWrap(true);
  // The button is created here but left out of this widget's layout. The owner places it through
  // Chooser(), as the import dialog does in its row of buttons.
  choose_ = new QPushButton(QStringLiteral("Choose Folder..."), this);
  choose_->setObjectName(QStringLiteral("Drive1"));
  choose_->setAutoDefault(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_, 1);
  layout->addWidget(label_);
  // The tree lists folders as they are read: the chosen one is shown once it is there.
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    const QModelIndex at = model_->index(label_->text());
    // The signal comes for every folder read, so the comparison avoids selecting and scrolling
    // again when the right row is already current.
    if (at.isValid() && tree_->currentIndex() != at) {
      tree_->setCurrentIndex(at);
      tree_->scrollTo(at);
    }
  });
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { Set(model_->filePath(index).toStdString()); });
  connect(choose_, &QPushButton::clicked, this, [this] {
    FileChoice choice;
    choice.title = title_.toStdString();
    choice.folder = Folder().string();
    choice.folderOnly = true;
    // A dialog closed without a choice leaves the current folder as it was.
    if (auto chosen = p_.Prompt().ChooseFile(choice)) Set(*chosen);
  });
}

std::filesystem::path FolderPicker::Folder() const { return label_->text().toStdString(); }

// Takes the path as given, without checking that it exists. If the model has no row for it, the
// label still changes and the tree keeps its old selection until a later directoryLoaded finds the
// folder.
void FolderPicker::Set(const std::filesystem::path& folder) {
  label_->setText(QString::fromStdString(folder.string()));
  const QModelIndex at = model_->index(QString::fromStdString(folder.string()));
  if (at.isValid()) {
    tree_->setCurrentIndex(at);
    tree_->scrollTo(at);
  }
  // Called last, so a listener that asks for Folder() already gets the new choice. Having no
  // listener is allowed.
  if (changed_) changed_(folder);
}

namespace {

// Keeps its own copy of the import function and converts the other texts while it is being built,
// so the LeagueFolderImport passed in need not outlive the constructor.
class LeagueFolderImportWindow : public QDialog {
 public:
  LeagueFolderImportWindow(Program& p, QWidget* parent, const LeagueFolderImport& spec)
      : QDialog(parent), p_(p), import_(spec.import) {
    setObjectName(QString::fromLatin1(spec.objectName));
    setWindowTitle(QString::fromLatin1(spec.title));
    setModal(true);
    current_ = new QLabel(this);
    current_->setObjectName(QStringLiteral("CurrentLeagueLabel"));
    current_->setWordWrap(true);
    picker_ = new FolderPicker(p_, QStringLiteral("League Folder"), this);
    auto* import = new QPushButton(QStringLiteral("Import"), this);
    import->setObjectName(QString::fromLatin1(spec.importButtonName));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    for (QPushButton* b : {import, cancel}) b->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Current League:"), this));
    layout->addWidget(current_);
    layout->addWidget(new QLabel(QString::fromLatin1(spec.note), this));
    layout->addWidget(picker_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(picker_->Chooser());
    buttons->addStretch();
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The first click of a double-click has already passed the row to Set, so Import finds that
    // folder in the label.
    connect(picker_->Tree(), &QTreeView::doubleClicked, this, [this] { Import(); });
    connect(import, &QPushButton::clicked, this, [this] { Import(); });
    connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
    ExitsBy(*this, *cancel);
  }
  // Every opening starts again from the active league, dropping a folder picked earlier and then
  // cancelled.
  void Activate() {
    current_->setText(QString::fromStdString(p_.folders.ActiveLeagueFolder.string()));
    picker_->Set(p_.folders.ActiveLeagueFolder);
  }

 private:
  void Import() {
    // A false result keeps the dialog open with the folder still chosen, so the user can pick
    // another or try again.
    if (import_(p_, picker_->Folder())) hide();
  }
  Program& p_;
  std::function<bool(Program&, const std::filesystem::path&)> import_;
  QLabel* current_ = nullptr;
  FolderPicker* picker_ = nullptr;
};

}  // namespace

// An existing window is reused by its object name and keeps the title, note and import function of
// the spec it was first built with. Two different imports under one parent therefore need
// different object names, or the second would run the first one's function.
void OpenLeagueFolderImport(Program& p, QWidget* parent, const LeagueFolderImport& spec) {
  // The window class has no meta-object of its own: it is found by its name.
  LeagueFolderImportWindow* window = nullptr;
  if (parent != nullptr)
    window = dynamic_cast<LeagueFolderImportWindow*>(
        parent->findChild<QDialog*>(QString::fromLatin1(spec.objectName), Qt::FindDirectChildrenOnly));
  if (window == nullptr) window = new LeagueFolderImportWindow(p, parent, spec);
  window->Activate();
  window->exec();
}

}  // namespace bb
