/*
 * Shows the list of film files and, for the one clicked, a modal viewer that pages through it with
 * a scroll bar. The list window reads the film and hands it to the viewer, which keeps it for its
 * lifetime, so turning pages and exporting do not read the file again. The page number is passed
 * by reference from the program's caches, so the next film opens near the page last viewed.
 */
#include "game/finish/game_films_window.h"

#include <exception>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/finish/finish_widgets_qt.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {

using finish_qt::Button;
using finish_qt::Text;

GameFilmViewerWindow::GameFilmViewerWindow(Program& p, GameFilmPages film, int& page, QWidget* parent)
    : QDialog(parent), p_(p), film_(std::move(film)), page_(page) {
  setObjectName("ZTGameFilmViewer");
  setWindowTitle("Baseball Game Film");
  auto* layout = new QVBoxLayout(this);
  // One row more than a page has lines, because row 0 holds the title; this must match the number
  // of rows FilmPageRows returns.
  grid_ = new QTableWidget(kFilmRowsShown + 1, 1, this);
  grid_->setObjectName("FilmGrid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setMinimumSize(460, 420);
  layout->addWidget(grid_);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName("FilmScroll");
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  export_ = Button("ViewPrintCommand", "View/Print/Export", this);
  QPushButton* cancel = Button("CancelCommand", "Cancel", this);
  buttons->addWidget(export_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  const int count = film_.PageCount();
  // Must come before the scroll bar is set up, since the remembered page may belong to a longer
  // film: page 12 becomes 8 in a film of 8 pages.
  page_ = FilmStartPage(page_, count);
  // A film with no pages gets the range 1 to 1, which leaves the bar on a single empty page.
  scroll_->setRange(1, std::max(1, count));
  scroll_->setValue(page_);
  // Called directly because the signal is connected only afterwards. Connected earlier, setRange
  // would move the bar from 0 to 1, and the resulting ShowPage(1) would overwrite the remembered
  // page.
  ShowPage(page_);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { ShowPage(v); });
  connect(export_, &QPushButton::clicked, this, [this] { Export(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void GameFilmViewerWindow::ShowPage(int page) {
  // Records each page as it is shown, so the number is current however the viewer is closed.
  page_ = page;
  const std::vector<std::string> rows = FilmPageRows(film_, page);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    auto* item = new QTableWidgetItem(Text(rows[static_cast<std::size_t>(r)]));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (r == 0) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
    // The table takes ownership of the item and deletes the one it replaces, so turning pages does
    // not pile up items.
    grid_->setItem(r, 0, item);
  }
}

void GameFilmViewerWindow::Export() {
  try {
    // Exports the whole film, not just the page on the screen.
    ExportGameFilm(p_, film_);
  } catch (const std::exception&) {
    p_.Prompt().Beep();  // the report file could not be written
  }
}

GameFilmsWindow::GameFilmsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTGameFilms");
  setWindowTitle("Baseball Game Films");
  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel("Click To View Game Film.", this);
  hint->setObjectName("Label1");
  layout->addWidget(hint);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setMinimumSize(360, 300);
  layout->addWidget(files_);
  auto* rules = new QLabel("See league rules to specify which games should be saved.", this);
  rules->setObjectName("Label2");
  layout->addWidget(rules);
  QPushButton* cancel = Button("CancelCommand", "Cancel", this);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  // The file name is taken from the item's user data and not from its visible text, so the display
  // could change without affecting which film opens.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenFilm(item->data(Qt::UserRole).toString()); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Refresh();
}

void GameFilmsWindow::Refresh() {
  // Deletes the old items too, so a repeated call does not list a film twice.
  files_->clear();
  for (const std::string& name : ListGameFilms(p_)) {
    // Passing the list as parent also adds the item to it, so no addItem call is needed.
    auto* item = new QListWidgetItem(QString::fromStdString(name), files_);
    item->setData(Qt::UserRole, QString::fromStdString(name));
  }
}

void GameFilmsWindow::showEvent(QShowEvent* event) {
  // Lists the folder again at each showing, so films saved or removed since the window was built
  // are taken into account.
  Refresh();
  QDialog::showEvent(event);
}

namespace {
// The page the viewer showed last, kept for the program's run and across films.
int& FilmViewPage(Program& p) { return p.caches.Of<int>(ProgramCache::kFilmViewPage); }
}  // namespace

void GameFilmsWindow::OpenFilm(const QString& name) {
  // The viewer lives on the stack and exec returns only once it is closed, so the page reference
  // and the parent outlast it.
  GameFilmViewerWindow viewer(p_, ReadGameFilm(p_, name.toStdString()), FilmViewPage(p_), this);
  viewer.exec();
}

void OpenGameFilmsWindow(Program& p, QWidget* parent) {
  GameFilmsWindow window(p, parent);
  window.exec();
}

}  // namespace bb
