/*
 * Builds the modal window in which a person picks what to take over from an earlier edition's
 * folder, and hands the choices on as ParkImportOptions. The folder label holds the chosen folder:
 * a double-click in the tree, the folder chooser and the remembered folder go through SetFolder,
 * and Import reads the label back. The checking and copying happen behind RunParkImport, whose
 * answer decides whether the window hides. A window with a parent is kept and reused, so its boxes
 * and years stay as they were left.
 */
#include "media/park_import_window.h"

#include <QCheckBox>
#include <QDir>
#include <QDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "media/park_import.h"
#include "platform/desktop/prompt.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/program.h"

namespace bb {

namespace {

class ImportParkLayoutsWindow : public QDialog {
 public:
  ImportParkLayoutsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName(QStringLiteral("ZTImportParkLayouts"));
    setWindowTitle(QStringLiteral("Import Park Layouts"));
    setModal(true);
    auto* frame = new QGroupBox(QStringLiteral("Data To Import"), this);
    auto* g = new QGridLayout(frame);
    layouts_ = Check(frame, "ParkLayouts", "Park Layouts");
    photos_ = Check(frame, "ParkPhotoAssignmentsCheck", "Park Photo Assignments");
    general_ = Check(frame, "GeneralParkInformationCheck", "General Park Information");
    factors_ = Check(frame, "BallparkFactorsCheck", "Ballpark Factors From:");
    startYear_ = new QLineEdit(QStringLiteral("1876"), frame);
    startYear_->setObjectName(QStringLiteral("StartYearText"));
    // Worked out once, when the window is built: an edition year of 2024 gives "2023".
    lastYear_ = new QLineEdit(QString::number(p_.session.EditionYear - 1), frame);
    lastYear_->setObjectName(QStringLiteral("LastYearText"));
    for (QLineEdit* box : {startYear_, lastYear_}) box->setFixedWidth(60);
    g->addWidget(layouts_, 0, 0, 1, 4);
    g->addWidget(photos_, 1, 0, 1, 4);
    g->addWidget(general_, 2, 0, 1, 4);
    g->addWidget(factors_, 3, 0);
    g->addWidget(startYear_, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("to"), frame), 3, 2);
    g->addWidget(lastYear_, 3, 3);

    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QStringLiteral("/"));
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("Dir1"));
    tree_->setModel(folders_);
    // Column 0 is the folder name; the size, type and date columns are no help in choosing a
    // folder.
    for (int c = 1; c < folders_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    tree_->setMinimumSize(420, 300);
    folder_ = new QLabel(this);
    folder_->setObjectName(QStringLiteral("FolderLabel"));
    folder_->setWordWrap(true);
    auto* choose = new QPushButton(QStringLiteral("Choose Folder..."), this);
    choose->setObjectName(QStringLiteral("Drive1"));
    choose->setAutoDefault(false);
    auto* import = new QPushButton(QStringLiteral("Import"), this);
    import->setObjectName(QStringLiteral("Command2"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a year box
    // would then press one of them.
    for (QPushButton* b : {import, cancel}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addStretch();
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(
        new QLabel(QStringLiteral("Double-click a folder to import park layout settings from a previous game edition."), this));
    layout->addWidget(tree_, 1);
    layout->addWidget(folder_);
    layout->addLayout(buttons);

    connect(tree_, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { SetFolder(folders_->filePath(index).toStdString()); });
    connect(choose, &QPushButton::clicked, this, [this] {
      FileChoice choice;
      choice.title = "Previous Game Edition Folder";
      // The chooser starts from the folder now shown. Left without a choice it returns an empty
      // optional, and the label keeps its folder.
      choice.folder = folder_->text().toStdString();
      choice.folderOnly = true;
      if (auto chosen = p_.Prompt().ChooseFile(choice)) SetFolder(*chosen);
    });
    connect(import, &QPushButton::clicked, this, [this] { Import(); });
    connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
    ExitsBy(*this, *cancel);
    // Comes last because SetFolder uses the label, the tree and the model, which must exist by
    // then.
    SetFolder(LoadParkImportFolder(p_));
  }

 private:
  static QCheckBox* Check(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  }

  void SetFolder(const std::filesystem::path& folder) {
    folder_->setText(QString::fromStdString(folder.string()));
    if (folder.empty()) {
      // With no folder remembered the tree starts at the home folder, but the label stays empty,
      // so Import passes an empty source folder until one is chosen.
      tree_->setCurrentIndex(folders_->index(QDir::homePath()));
      return;
    }
    const QModelIndex at = folders_->index(QString::fromStdString(folder.string()));
    // A folder that no longer exists has no valid index: the tree stays where it is while the
    // label still shows the path.
    if (at.isValid()) {
      tree_->setCurrentIndex(at);
      tree_->scrollTo(at);
    }
  }

  void Import() {
    ParkImportOptions o;
    o.sourceFolder = folder_->text().toStdString();
    o.parkLayouts = layouts_->isChecked();
    o.photoAssignments = photos_->isChecked();
    o.generalInformation = general_->isChecked();
    o.factors = factors_->isChecked();
    // The years travel as typed; nothing here turns them into numbers.
    o.startYearText = startYear_->text().toStdString();
    o.lastYearText = lastYear_->text().toStdString();
    // Saved before the import runs, so the folder is remembered even when the import is refused.
    // An empty folder is not written.
    if (!o.sourceFolder.empty()) SaveParkImportFolder(p_, o.sourceFolder);
    // After a refusal the window stays open with its choices, ready to be changed.
    if (RunParkImport(p_, o)) hide();
  }

  Program& p_;
  QCheckBox* layouts_ = nullptr;
  QCheckBox* photos_ = nullptr;
  QCheckBox* general_ = nullptr;
  QCheckBox* factors_ = nullptr;
  QLineEdit* startYear_ = nullptr;
  QLineEdit* lastYear_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;
  QLabel* folder_ = nullptr;
};

}  // namespace

void OpenImportParkLayoutsWindow(Program& p, QWidget* parent) {
  // The window class has no meta-object of its own: it is found by its name.
  ImportParkLayoutsWindow* window = nullptr;
  // The search asks for a QDialog by object name, and the dynamic_cast then confirms the real
  // type. A null result from either leads to a new window.
  if (parent != nullptr)
    window = dynamic_cast<ImportParkLayoutsWindow*>(
        parent->findChild<QDialog*>(QStringLiteral("ZTImportParkLayouts"), Qt::FindDirectChildrenOnly));
  if (window == nullptr) window = new ImportParkLayoutsWindow(p, parent);
  window->exec();
}

}  // namespace bb
