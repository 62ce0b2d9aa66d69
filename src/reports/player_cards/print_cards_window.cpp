/*
 * Shows a PrintCardsView in a dialog and passes the clicks on to the functions that work on it.
 * The constructor builds the widgets once, and Activate then fills them from a new view. The list
 * widget holds the person's current selection, while view_.selected is a copy that is brought up
 * to date only when needed: ReadSelection copies from widget to view, ShowSelection from view to
 * widget. Print reads the widgets back into the view before it starts the command.
 */
#include "reports/player_cards/print_cards_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/desktop/colour_qt.h"
#include "platform/print_surface_qt.h"
#include "platform/text/text_encoding.h"
#include "reports/player_cards/card_pictures_qt.h"

namespace bb {

namespace {

// Program texts are held in code page 1252 and Qt needs Unicode, so program text passes through
// here on its way to a widget.
QString CardsShown(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

QPushButton* CardsButton(QWidget* owner, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, owner);
  b->setObjectName(name);
  return b;
}

}  // namespace

PrintCardsWindow::PrintCardsWindow(Program& p, std::vector<int> listPlayerIndex, QWidget* parent)
    : QDialog(parent), p_(p), listPlayerIndex_(std::move(listPlayerIndex)) {
  setObjectName("ZTPrintPlayerCards");
  setWindowTitle("Print Player Cards");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  QFont big = teamLabel_->font();
  big.setBold(true);
  // Scaled from the label's own font, so the heading keeps its proportion to the desktop's font
  // size.
  big.setPointSizeF(big.pointSizeF() * 1.5);
  teamLabel_->setFont(big);
  layout->addWidget(teamLabel_);
  auto* hint = new QLabel("Select Player Cards To Print. Click 'Print Cards' When Finished.", this);
  hint->setObjectName("Label1");
  layout->addWidget(hint);
  auto* body = new QHBoxLayout;
  players_ = new QListWidget(this);
  players_->setObjectName("PlayerList");
  players_->setSelectionMode(QAbstractItemView::MultiSelection);
  players_->setMinimumSize(260, 420);
  body->addWidget(players_, 1);
  auto* side = new QVBoxLayout;
  auto* frame = new QGroupBox("Card Preferences", this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QVBoxLayout(frame);
  statSets_ = new QComboBox(frame);
  statSets_->setObjectName("Zlist");
  frameLayout->addWidget(statSets_);
  options_[0] = new QRadioButton("Small ( 2 x 3.5 - Avery 8376)", frame);
  options_[0]->setObjectName("CardOption0");
  options_[1] = new QRadioButton("Large ( 5.5 x 4.25 - Avery 8387)", frame);
  options_[1]->setObjectName("CardOption1");
  // The button's number is also its CardStyle value: 0 is small, 1 is large. Activate uses the
  // same match in the other direction.
  for (int i = 0; i < 2; ++i) {
    frameLayout->addWidget(options_[i]);
    // QRadioButton emits clicked for a person's click but not for setChecked, so Activate can set
    // the button without saving the settings. The comparison avoids another save when the chosen
    // style is clicked again.
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      if (view_.style != static_cast<CardStyle>(i)) ChooseCardStyle(p_, view_, static_cast<CardStyle>(i));
    });
  }
  side->addWidget(frame);
  auto* all = CardsButton(this, "Select All Players", "SelectAllCommand");
  auto* none = CardsButton(this, "Unselect All Players", "UnselectCommand");
  auto* invert = CardsButton(this, "Invert Selections", "InvertCommand");
  auto* print = CardsButton(this, "Print Cards", "PrintCommand");
  auto* exit = CardsButton(this, "E&xit", "Command1");
  // No ReadSelection is needed here, because every flag is overwritten.
  connect(all, &QPushButton::clicked, this, [this] {
    SelectAllCards(view_);
    ShowSelection();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    UnselectAllCards(view_);
    ShowSelection();
  });
  connect(invert, &QPushButton::clicked, this, [this] {
    // Rows clicked since the last read exist only in the widget; without this step the inversion
    // would work on old flags.
    ReadSelection();
    InvertCardSelection(view_);
    ShowSelection();
  });
  connect(print, &QPushButton::clicked, this, &PrintCardsWindow::Print);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  for (QPushButton* b : {all, none, invert, print}) side->addWidget(b);
  auto* ball = new QLabel(this);
  ball->setObjectName("Image2");
  ball->setPixmap(QPixmap::fromImage(CardPicture(kCardBaseballPicture)));
  ball->setAlignment(Qt::AlignCenter);
  side->addWidget(ball);
  side->addStretch(1);
  side->addWidget(exit);
  body->addLayout(side);
  layout->addLayout(body);
  // Must follow the creation of the widgets, since it uses the label, the list, the combo box and
  // both radio buttons.
  Activate();
  resize(600, 580);
}

// Replaces the whole view, so a repeated call drops the selection and returns to the first
// statistic set.
void PrintCardsWindow::Activate() {
  view_ = ActivatePrintCards(p_, listPlayerIndex_);
  // Emptied first, as the player list is below, so that a second activation does not add its
  // entries twice.
  statSets_->clear();
  for (const std::string& s : view_.statSets) statSets_->addItem(CardsShown(s));
  statSets_->setCurrentIndex(0);
  teamLabel_->setText(CardsShown(view_.teamLabel));
  // Equal colours would hide the text. That is also the case without a valid team, when both are
  // 0, and the label then keeps the palette it has.
  if (view_.foreColor != view_.backColor) {
    QPalette pal = teamLabel_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(view_.foreColor));
    pal.setColor(QPalette::Window, ToQColor(view_.backColor));
    teamLabel_->setPalette(pal);
  }
  setWindowTitle(CardsShown(view_.caption));
  // Checking one button unchecks the other, because radio buttons with the same parent exclude
  // each other.
  options_[static_cast<int>(view_.style)]->setChecked(true);
  players_->clear();
  for (const std::string& line : view_.playerLines) players_->addItem(CardsShown(line));
  ShowSelection();
}

// Row numbers equal the view's indexes because Activate adds the lines in view order; sorting or
// filtering the widget would break this.
void PrintCardsWindow::ReadSelection() {
  for (int row = 0; row < players_->count() && static_cast<std::size_t>(row) < view_.selected.size(); ++row)
    view_.selected[static_cast<std::size_t>(row)] = players_->item(row)->isSelected();
}

void PrintCardsWindow::ShowSelection() {
  for (int row = 0; row < players_->count() && static_cast<std::size_t>(row) < view_.selected.size(); ++row)
    players_->item(row)->setSelected(view_.selected[static_cast<std::size_t>(row)]);
}

void PrintCardsWindow::Print() {
  ReadSelection();
  // A combo box without a current entry reports -1, which is taken as the first set.
  view_.statSetChoice = std::max(0, statSets_->currentIndex());
  // An empty name means there is no printer, and the command then offers PDF files.
  const QString printer = PrinterForJobs();
  RunPrintCardsCommand(
      p_, view_, !printer.isEmpty(),
      [printer](const CardDestination& d) -> std::unique_ptr<PrintSurface> {
        // Both kinds of surface get CardPicture as their source for the program's own pictures.
        if (d.pdf) return QtPrintSurface::ForPdfFolder(d.pdfFolder, "Player Cards", CardPicture);
        return QtPrintSurface::ForPrinter(printer, CardPicture);
      },
      CardBrandPixels());
}

void OpenPrintPlayerCardsWindow(Program& p, QWidget* parent, const std::vector<int>& listPlayerIndex) {
  // exec returns only when the dialog is closed, so the window can live on the stack.
  PrintCardsWindow window(p, listPlayerIndex, parent);
  window.exec();
}

}  // namespace bb
