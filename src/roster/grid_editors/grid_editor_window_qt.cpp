/*
 * Shows a GridFrame in a dialog and adds the menu entries that open the different editors. The
 * frame holds the cells, the current row and column and the box text; the window copies the cells
 * into a table model and lays a single line edit over the current cell. Clicks, typing and Enter
 * go to the frame first, and the window then redraws from it. Records hold their text in code page
 * 1252, so it is converted on the way to the screen and back.
 */
#include "roster/grid_editors/grid_editor_window_qt.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "platform/grid/text_grid_model_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "roster/grid_editors/fielding_grid.h"
#include "roster/grid_editors/pitching_grid.h"
#include "roster/grid_editors/versus_hand_grids.h"

namespace bb {

namespace {

QIcon EditorIcon(QWidget* parent) { return parent ? parent->window()->windowIcon() : QIcon(); }
QString EditorText(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
std::string EditorRecordText(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

}  // namespace

// ---- The chooser ----

StatChooserDialog::StatChooserDialog(Program& p, StatEditorChoice& choice, QWidget* parent) : QDialog(parent) {
  setObjectName("ZtEditZ");
  setWindowTitle("Edit Real or Replay Statistics?");
  setWindowIcon(EditorIcon(parent));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Edit Real or Replay Statistics?", this);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  const char* captions[] = {"Edit REAL Statistics", "Edit REPLAY Statistics"};
  for (int i = 1; i <= 2; ++i) {
    auto* button = new QPushButton(captions[i - 1], this);
    button->setObjectName(QString("EditCommand%1").arg(i));
    button->setAutoDefault(false);
    layout->addWidget(button);
    // The program and the choice are captured by reference and must outlive the dialog. It closes
    // only when ChooseStatKind returns true; otherwise it stays open for another try.
    connect(button, &QPushButton::clicked, this, [this, &p, &choice, i] {
      if (ChooseStatKind(p, choice, i)) accept();
    });
  }
  resize(320, sizeHint().height());
}

// ---- One editor ----

GridEditorWindow::GridEditorWindow(std::unique_ptr<GridFrame> frame, Look look, QWidget* parent)
    : QDialog(parent), frame_(std::move(frame)), look_(look) {
  setObjectName(look.name);
  setWindowTitle(look.caption);
  setWindowIcon(EditorIcon(parent));
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  bar->setVisible(look.tools);
  QMenu* tools = bar->addMenu("&Tools");
  tools->setObjectName("TOOLS");
  QAction* clear = tools->addAction("&Clear Spreadsheet");
  clear->setObjectName("CLEARSPREADSHEET");
  connect(clear, &QAction::triggered, this, [this] {
    if (frame_->ClearSheet()) Refresh();
  });
  const std::vector<GridFrame::Command> commands = frame_->Commands();
  for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
    QAction* a = tools->addAction(commands[static_cast<std::size_t>(i)].caption);
    a->setObjectName(commands[static_cast<std::size_t>(i)].name);
    // The captured index is what Run receives, so it has to match the command's place in the list
    // from Commands.
    connect(a, &QAction::triggered, this, [this, i] {
      box_->hide();
      frame_->Run(i);
      Refresh();
      ShowLabel();
    });
  }
  // Without tools the bar stays hidden and outside the layout, though its actions are still made.
  if (look.tools) layout->setMenuBar(bar);

  label_ = new QLabel(look.label ? look.label : "", this);
  label_->setObjectName("Label1");
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  // A null label starts hidden; ShowLabel still shows it when the frame returns a text, as the
  // fielding editor does with its position name.
  label_->setVisible(look.label != nullptr);
  layout->addWidget(label_);

  model_ = new TextGridModel(this);
  view_ = new QTableView(this);
  view_->setObjectName("EDITGrid");
  view_->setModel(model_);
  view_->horizontalHeader()->hide();
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(18);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setTextElideMode(Qt::ElideNone);
  view_->setStyleSheet("QTableView::item { padding: 0px 1px; }");
  body_ = new QHBoxLayout;
  body_->addWidget(view_, 1);
  layout->addLayout(body_, 1);
  connect(view_, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (frame_->Click(i.row(), i.column())) PlaceBox();
  });

  // A child of the viewport, so the rectangles from visualRect can be used directly and the box is
  // clipped to the area of the cells.
  box_ = new QLineEdit(view_->viewport());
  box_->setObjectName("Text1");
  box_->setFrame(false);
  box_->hide();
  box_->installEventFilter(this);
  connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // PlaceBox also changes the text, and that must not reach the frame as typing.
    if (filling_) return;
    frame_->Type(EditorRecordText(text));
    ShowGrid();
    // ShowGrid may have changed the column's width, so the box is fitted again. Calling PlaceBox
    // here would select the whole text, and the next key would replace it.
    box_->setGeometry(view_->visualRect(model_->index(frame_->Row(), frame_->Column())));
  });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* save = new QPushButton(look.button, this);
  save->setObjectName(look.buttonName);
  // Stops the dialog from treating Enter as a press of this button.
  save->setAutoDefault(false);
  buttons->addWidget(save);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] {
    box_->hide();
    if (frame_->SaveAndClose()) {
      accept();
    } else {
      // The window stays open, and the save may have rebuilt the cells, as a fielding save does
      // after refusing an entry.
      Refresh();
    }
  });
}

GridEditorWindow::~GridEditorWindow() = default;

void GridEditorWindow::showEvent(QShowEvent* event) {
  // Every showing rebuilds the grid from the records: cells typed but not saved are gone.
  frame_->Display();
  Refresh();
  ShowLabel();
  // Comes after Refresh because it adds up the column widths set there.
  FitToGrid();
  QDialog::showEvent(event);
}

void GridEditorWindow::FitToGrid() {
  int width = 0;
  for (int c = 0; c < model_->columnCount(); ++c)
    if (!view_->isColumnHidden(c)) width += view_->columnWidth(c);
  if (side_) width += side_->sizeHint().width() + 12;
  // The width is held between 480 and 1260 and the height between 360 and 760. The 18 is the row
  // height given to the view: 20 rows ask for 18 * 20 + 120 = 480, while 41 ask for 858 and get
  // 760.
  const int wide = std::clamp(width + 60, 480, 1260);
  const int high = std::min(760, std::max(360, 18 * model_->rowCount() + 120));
  // A visible window keeps at least its present size, so going from the catcher's ten columns to
  // the pitcher's eight does not shrink it.
  resize(std::max(wide, isVisible() ? this->width() : 0), std::max(high, isVisible() ? height() : 0));
}

void GridEditorWindow::ShowLabel() {
  if (const std::string label = frame_->Label(); !label.empty()) {
    label_->setText(EditorText(label));
    label_->show();
    // The versus-hand windows take their label as their title.
    if (look_.label) setWindowTitle(EditorText(label));
  }
}

// Has to be called before the window is shown, so that the first FitToGrid counts the panel's
// width.
void GridEditorWindow::AddBeside(QWidget* panel) {
  side_ = panel;
  body_->addWidget(panel, 0, Qt::AlignTop);
}

void GridEditorWindow::Refresh() {
  // The grid goes first, since the box is placed by the column widths it sets.
  ShowGrid();
  if (frame_->BoxShown()) {
    PlaceBox();
  } else {
    box_->hide();
  }
}

void GridEditorWindow::ShowGrid() {
  // A copy, because the model takes this grid over while the frame goes on editing its own.
  TextGrid grid = frame_->Grid();
  model_->Set(std::move(grid));
  ShowTextGridLayout(view_, frame_->Grid());
  // A shown column is at least as wide as its widest text in this font.
  const QFontMetrics metrics(view_->font());
  const TextGrid& g = frame_->Grid();
  for (int c = 0; c < g.Columns(); ++c) {
    // A column without width must not be widened into view by its text.
    if (view_->isColumnHidden(c) || g.columnWidths[static_cast<std::size_t>(c)] <= 0) continue;
    int need = 0;
    for (int r = 0; r < g.Rows(); ++r) need = std::max(need, metrics.horizontalAdvance(EditorText(g.Cell(r, c))) + 8);
    if (view_->columnWidth(c) < need) view_->setColumnWidth(c, need);
  }
}

void GridEditorWindow::PlaceBox() {
  const QModelIndex at = model_->index(frame_->Row(), frame_->Column());
  view_->setCurrentIndex(at);
  view_->scrollTo(at);
  // The rectangle is relative to the scrolled view, so it is right only after scrollTo.
  box_->setGeometry(view_->visualRect(at));
  filling_ = true;
  box_->setText(EditorText(frame_->BoxText()));
  filling_ = false;
  box_->show();
  box_->setFocus();
  // With everything selected, the first key typed replaces the old value.
  box_->selectAll();
}

bool GridEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      frame_->Enter();
      PlaceBox();
      // Returning true ends the key press here, so neither the line edit nor the dialog acts on it
      // as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- The roster window's "Edit" entries ----

namespace {

// The choice lives as long as the roster window, from one use to the next.
class StatChoiceHolder : public QObject {
 public:
  using QObject::QObject;
  StatEditorChoice choice;
};

}  // namespace

void AddGridEditorMenu(Program& p, QDialog* roster, QMenuBar* bar, std::function<EditorRows()> rows) {
  QMenu* edit = nullptr;
  // The whole text is compared, so a menu titled with an ampersand would not match. Without a
  // match nothing is added.
  for (QAction* top : bar->actions())
    if (top->menu() && top->text() == "Edit") edit = top->menu();
  if (!edit) return;
  QAction* old = nullptr;
  for (QAction* a : edit->actions())
    if (a->text() == "Edit") old = a;
  // Owned by the roster window, so the menu's lambdas can use the pointer for as long as that
  // window lives.
  auto* holder = new StatChoiceHolder(roster);
  auto* menu = new QMenu("Edit", edit);
  menu->setObjectName("EDITROSTER");
  // Goes in before the old entry is removed, because that entry marks the place; with no old entry
  // the menu is appended.
  edit->insertMenu(old, menu);
  if (old) {
    edit->removeAction(old);
    old->deleteLater();
  }

  // Chooser first; the editor opens only once a kind has been chosen.
  auto stats = [&p, roster, holder, rows](int split, std::function<std::unique_ptr<GridFrame>(EditorRows)> make,
                                          GridEditorWindow::Look look) {
    StatChooserDialog chooser(p, holder->choice, roster);
    chooser.exec();
    // The choice in the holder decides, not the value the dialog returned.
    if (!holder->choice.KindChosen()) return;
    // A split of 0 leaves the kept one alone; 1 is left and 2 is right. It is set before make
    // runs, so the new frame finds it in place.
    if (split != 0) holder->choice.EditHandSplit = split;
    // The rows function is called at each opening, so the editor gets the list as it stands then.
    GridEditorWindow window(make(rows()), look, roster);
    window.exec();
  };
  auto add = [](QMenu* m, const char* caption, const char* name, std::function<void()> run) {
    QAction* a = m->addAction(caption);
    a->setObjectName(name);
    QObject::connect(a, &QAction::triggered, m, std::move(run));
  };
  // There is no chooser here, as the general data is not divided by kind. The closing false turns
  // the tools menu off.
  add(menu, "Edit General", "EditGeneralMenu", [&p, roster, holder, rows] {
    GridEditorWindow window(std::make_unique<GeneralGridEditor>(p, holder->choice, rows()),
                            {"ZTEDITGENERAL", "Edit General Information", "&Save", "SAVECHANGES",
                             "Edit General Information", false},
                            roster);
    window.exec();
  });
  add(menu, "Edit Batting", "EditBattingMenu", [&p, holder, stats] {
    stats(0, [&p, holder](EditorRows r) { return std::make_unique<BattingGridEditor>(p, holder->choice, std::move(r)); },
          {"ZTEDITBATTING", "Edit Batting Statistics", "&Ok", "OKCommand"});
  });
  QMenu* battingVersus = menu->addMenu("Edit Batting Versus");
  battingVersus->setObjectName("EditBattingVersusMenu");
  auto versus = [&p, holder, stats](int split, VersusHandGridEditor::Lines lines) {
    // Both splits start with a caption about lefties; ShowLabel replaces it when the frame gives a
    // label of its own.
    const bool batting = lines == VersusHandGridEditor::Lines::Batting;
    stats(split,
          [&p, holder, lines](EditorRows r) {
            return std::make_unique<VersusHandGridEditor>(p, holder->choice, std::move(r), lines);
          },
          batting ? GridEditorWindow::Look{"ZTEDITLEFTYBATTING", "Edit Batting Versus Lefties", "&Save", "SAVECommand",
                                           "Batting Versus Lefties"}
                  : GridEditorWindow::Look{"ZTEDITLEFTPITCHING", "Edit Pitching Versus Lefties", "&Save",
                                           "SAVECommand", "Pitching Versus Lefties"});
  };
  add(battingVersus, "Left Handed Pitchers", "EditBattingVersusLeftMenu",
      [versus] { versus(1, VersusHandGridEditor::Lines::Batting); });
  add(battingVersus, "Right Handed Pitchers", "EditBattingVersusRightMenu",
      [versus] { versus(2, VersusHandGridEditor::Lines::Batting); });
  add(menu, "Edit Pitching", "EditPitchingMenu", [&p, holder, stats] {
    stats(0, [&p, holder](EditorRows r) { return std::make_unique<PitchingGridEditor>(p, holder->choice, std::move(r)); },
          {"ZTEDITPITCHING", "Edit Pitching", "&Save", "SAVECommand", "Edit Pitching"});
  });
  QMenu* pitchingVersus = menu->addMenu("Edit Pitching Versus");
  pitchingVersus->setObjectName("EditPitchingVersusMenu");
  add(pitchingVersus, "Left Handed Batters", "EditPitchingVersusLeftMenu",
      [versus] { versus(1, VersusHandGridEditor::Lines::Pitching); });
  add(pitchingVersus, "Right Handed Batters", "EditPitchingVersusRightMenu",
      [versus] { versus(2, VersusHandGridEditor::Lines::Pitching); });
  add(menu, "Edit Fielding", "EditFieldingMenu", [&p, roster, holder, rows] {
    StatChooserDialog chooser(p, holder->choice, roster);
    chooser.exec();
    if (!holder->choice.KindChosen()) return;
    auto frame = std::make_unique<FieldingGridEditor>(p, holder->choice, rows());
    // Taken before the move. The window then owns the frame, and the pointer stays valid for as
    // long as the window does.
    FieldingGridEditor* fielding = frame.get();
    GridEditorWindow window(std::move(frame), {"ZTEDITFIELDING", "Edit Fielding", "&Save", "SAVECommand"}, roster);
    auto* box = new QGroupBox("Edit Position", &window);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 1; i <= 10; ++i) {
      auto* option = new QRadioButton(i == 10 ? "Outfield Totals" : EditorText(FieldingPositionName(i)), box);
      option->setObjectName(QString("Option%1").arg(i));
      option->setChecked(i == fielding->Position());
      // The button's id is the position number, which lets the click handler find the button for a
      // position.
      group->addButton(option, i);
      column->addWidget(option);
    }
    QObject::connect(group, &QButtonGroup::idClicked, &window, [&window, fielding, group](int i) {
      fielding->ChoosePosition(i);
      // The click has already marked the new option. When ChoosePosition returns false, this moves
      // the mark back to the position still in use. Checking a button from code does not raise
      // idClicked, so the handler is not entered again.
      if (QAbstractButton* b = group->button(fielding->Position())) b->setChecked(true);
      window.Refresh();
      window.ShowLabel();
      window.FitToGrid();
    });
    window.AddBeside(box);
    window.exec();
  });
}

}  // namespace bb
