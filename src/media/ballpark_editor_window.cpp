/*
 * Builds the two ballpark dialogs from one set of field widgets and joins the editing one to its
 * controller. The constructors create widgets and connections, while showEvent fills them in, so a
 * window that is hidden and shown again displays current data. In the editor a user action runs
 * one way: the handler converts the text, calls a BallparkEditor setter, and Show then reads a new
 * ParkView back into the widgets. The flag showing_ is up while Show refills them, so that signals
 * raised by the refill are not taken for user input. The information window shares the building
 * and filling functions but has no setters, just the year list asking for another view.
 */
#include "media/ballpark_editor_window.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/media/media_files.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "platform/widgets/window_exit_qt.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "media/park_layout_editor.h"

namespace bb {

namespace {

// Size in pixels of the four picture boxes. The file list takes its width from it too: 165 + 20 =
// 185.
constexpr int kPictureWidth = 165;
constexpr int kPictureHeight = 100;

// The controller's strings are Windows-1252 bytes and Qt's are Unicode, so text bound for a widget
// goes through here. Passing the bytes to Qt directly would garble accented letters.
QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }
// The way back: text read from a widget becomes Windows-1252 before a setter gets it or it is
// compared with a controller string.
std::string Bytes8(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

// A width of 0 leaves the size to the layout, as the name and city boxes need to stretch over five
// columns. A box that is not editable is read-only rather than disabled, so its text can still be
// selected and copied.
QLineEdit* Box(QWidget* parent, const char* name, int width, bool editable) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  if (width > 0) box->setFixedWidth(width);
  box->setReadOnly(!editable);
  return box;
}

// Items keep the order of the given vector, because the item's index is the value that ParkView
// holds and the Choose methods receive.
QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (const std::string& item : items) list->addItem(Text(item));
  return list;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
  // would then press one of them. Here Enter just ends the editing of the box.
  b->setAutoDefault(false);
  return b;
}

void SetText(QLineEdit* box, const std::string& text, QWidget* typing) {
  // setText moves the cursor to the end and drops the undo history, which would disturb someone in
  // the middle of typing, so that one box is left alone. With a null `typing` the text is written
  // to whichever box is passed.
  if (box != typing) box->setText(Text(text));
}

// The names, seasons, capacity, fences, walls, temperatures, the five lists and the
// factor frame with its year list, laid out in a column.
QWidget* BuildParkFields(QWidget* parent, ParkFieldBoxes& b, bool editable) {
  // Qt's parent chain owns all the widgets made here; `b` merely keeps pointers to them and must
  // not delete them or outlive the window.
  auto* fields = new QWidget(parent);
  auto* column = new QVBoxLayout(fields);
  column->setContentsMargins(0, 0, 0, 0);

  auto* general = new QGroupBox(QStringLiteral("Ballpark"), fields);
  auto* g = new QGridLayout(general);
  b.name = Box(general, "NAMEText", 0, editable);
  // The limit holds for setText as well as for typing, so a longer stored name would be shown cut
  // to 30 characters.
  b.name->setMaxLength(30);
  b.city = Box(general, "CITYText", 0, editable);
  b.city->setMaxLength(20);
  b.firstYear = Box(general, "FIRSTYEARText", 60, editable);
  b.lastYear = Box(general, "LASTYEARText", 60, editable);
  b.capacity = Box(general, "CapacityText", 80, editable);
  g->addWidget(new QLabel(QStringLiteral("Name"), general), 0, 0);
  g->addWidget(b.name, 0, 1, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("City"), general), 1, 0);
  g->addWidget(b.city, 1, 1, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Years"), general), 2, 0);
  g->addWidget(b.firstYear, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("to"), general), 2, 2);
  g->addWidget(b.lastYear, 2, 3);
  g->addWidget(new QLabel(QStringLiteral("Capacity"), general), 2, 4);
  g->addWidget(b.capacity, 2, 5);
  column->addWidget(general);

  auto* fences = new QGroupBox(QStringLiteral("Fences"), fields);
  auto* f = new QGridLayout(fences);
  static const char* kFences[5] = {"LF", "LCF", "CF", "RCF", "RF"};
  f->addWidget(new QLabel(QStringLiteral("Distance"), fences), 1, 0);
  f->addWidget(new QLabel(QStringLiteral("Height"), fences), 2, 0);
  for (int k = 0; k < 5; ++k) {
    f->addWidget(new QLabel(QString::fromLatin1(kFences[k]), fences), 0, k + 1, Qt::AlignHCenter);
    b.distances[static_cast<std::size_t>(k)] = Box(fences, "DISTANCEText", 52, editable);
    b.heights[static_cast<std::size_t>(k)] = Box(fences, "HEIGHTText", 52, editable);
    // Replaces the plain name given by Box with a numbered one. The numbers run from 1 to 5, like
    // the `fence` argument of SetDistance and SetHeight, while the arrays count from 0.
    b.distances[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("DISTANCEText%1").arg(k + 1));
    b.heights[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("HEIGHTText%1").arg(k + 1));
    f->addWidget(b.distances[static_cast<std::size_t>(k)], 1, k + 1);
    f->addWidget(b.heights[static_cast<std::size_t>(k)], 2, k + 1);
  }
  column->addWidget(fences);

  auto* weather = new QGroupBox(QStringLiteral("Average Temperature"), fields);
  auto* w = new QGridLayout(weather);
  static const char* kMonths[8] = {"March", "April", "May", "June", "July", "Aug", "Sept", "Oct"};
  for (int m = 0; m < 8; ++m) {
    // A reference to the array slot, so that assigning `box` stores the pointer in `b`.
    auto*& box = b.temperatures[static_cast<std::size_t>(m)];
    box = Box(weather, "AVETEMPtext", 40, editable);
    // The name carries the calendar month: m = 0 gives AVETEMPtext3 for March and m = 7 gives
    // AVETEMPtext10 for October. SetTemperature counts differently, from 1 for March to 8 for
    // October.
    box->setObjectName(QStringLiteral("AVETEMPtext%1").arg(m + 3));
    w->addWidget(new QLabel(QString::fromLatin1(kMonths[m]), weather), 0, m, Qt::AlignHCenter);
    w->addWidget(box, 1, m);
  }
  column->addWidget(weather);

  auto* field = new QGroupBox(QStringLiteral("Field And Weather"), fields);
  auto* l = new QGridLayout(field);
  b.foul = List(field, "FOULlist", FoulTerritoryItems());
  b.surface = List(field, "SURFACElist", SurfaceItems());
  b.precipitation = List(field, "PRECIPlist", PrecipitationItems());
  b.wind = List(field, "WINDlist", WindItems());
  b.roof = List(field, "RoofList", RoofItems());
  l->addWidget(new QLabel(QStringLiteral("Foul Territory"), field), 0, 0);
  l->addWidget(b.foul, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("Surface"), field), 0, 2);
  l->addWidget(b.surface, 0, 3);
  l->addWidget(new QLabel(QStringLiteral("Precipitation"), field), 1, 0);
  l->addWidget(b.precipitation, 1, 1);
  l->addWidget(new QLabel(QStringLiteral("Wind"), field), 1, 2);
  l->addWidget(b.wind, 1, 3);
  l->addWidget(new QLabel(QStringLiteral("Roof"), field), 2, 0);
  l->addWidget(b.roof, 2, 1);
  // A combo box has no read-only state, so disabling is what keeps the information window's lists
  // from being changed. The year list is left out on purpose of use: it stays enabled in both
  // windows, since it selects what is shown.
  for (QComboBox* list : {b.foul, b.surface, b.precipitation, b.wind, b.roof}) list->setEnabled(editable);
  column->addWidget(field);

  auto* factors = new QGroupBox(QStringLiteral("Statistical Impact"), fields);
  b.factorFrame = factors;
  auto* x = new QGridLayout(factors);
  b.years = new QComboBox(factors);
  b.years->setObjectName(QStringLiteral("YEARLIST"));
  // One item per year without gaps, so an index and a year convert by adding or subtracting
  // kFirstFactorYear. With a first year of 1876, index 133 is 2009. ShowParkFields and both year
  // handlers depend on this.
  for (int y = kFirstFactorYear; y <= kLastFactorYear; ++y) b.years->addItem(QString::number(y));
  x->addWidget(new QLabel(QStringLiteral("Season"), factors), 0, 0);
  x->addWidget(b.years, 0, 1, 1, 2);
  static const char* kStats[4] = {"Hits", "2B", "3B", "HR"};
  // Pointers to the four arrays let one loop fill them. The order is that of the `kind` argument
  // of SetFactor (0 hits to 3 home runs), and kStats, kNames and the table in Connect must follow
  // it too.
  std::array<std::array<QLineEdit*, 2>*, 4> rows = {&b.hits, &b.doubles, &b.triples, &b.homeRuns};
  static const char* kNames[4] = {"HText", "DText", "TText", "HRText"};
  x->addWidget(new QLabel(QStringLiteral("LHB"), factors), 1, 1, Qt::AlignHCenter);
  x->addWidget(new QLabel(QStringLiteral("RHB"), factors), 1, 2, Qt::AlignHCenter);
  for (int s = 0; s < 4; ++s) {
    x->addWidget(new QLabel(QString::fromLatin1(kStats[s]), factors), s + 2, 0);
    for (int h = 0; h < 2; ++h) {
      auto*& box = (*rows[static_cast<std::size_t>(s)])[static_cast<std::size_t>(h)];
      box = Box(factors, kNames[s], 52, editable);
      // Suffix 1 is for left-handed batters and 2 for right-handed, the numbering of SetFactor's
      // `hand`. For s = 3 and h = 1 the box is HRText2, in row 5, column 2.
      box->setObjectName(QString::fromLatin1(kNames[s]) + QString::number(h + 1));
      x->addWidget(box, s + 2, h + 1);
    }
  }
  b.infieldErrors = Box(factors, "EText", 52, editable);
  x->addWidget(new QLabel(QStringLiteral("Infield Errors"), factors), 2, 3);
  x->addWidget(b.infieldErrors, 2, 4);
  x->addWidget(new QLabel(QStringLiteral("(percent above or below neutral)"), factors), 5, 3, 1, 2);
  column->addWidget(factors);
  return fields;
}

// Fills the shared fields without setting off the store handlers: setText does not emit
// textEdited, and setCurrentIndex does not emit activated, the signals those handlers listen to.
// Connecting one of them to textChanged or currentIndexChanged instead would make each refill
// store values.
void ShowParkFields(const ParkFieldBoxes& b, const ParkView& v, QWidget* typing) {
  SetText(b.name, v.name, typing);
  SetText(b.city, v.city, typing);
  SetText(b.firstYear, v.firstYear, typing);
  SetText(b.lastYear, v.lastYear, typing);
  SetText(b.capacity, v.capacity, typing);
  for (std::size_t k = 0; k < 5; ++k) {
    SetText(b.distances[k], v.distances[k], typing);
    SetText(b.heights[k], v.heights[k], typing);
  }
  for (std::size_t m = 0; m < 8; ++m) SetText(b.temperatures[m], v.temperatures[m], typing);
  b.foul->setCurrentIndex(v.foulTerritory);
  b.surface->setCurrentIndex(v.surface);
  b.precipitation->setCurrentIndex(v.precipitation);
  b.wind->setCurrentIndex(v.wind);
  b.roof->setCurrentIndex(v.roof);
  // The cast is unchecked. It holds because BuildParkFields puts a QGroupBox in factorFrame,
  // although the member is declared as a plain QWidget pointer.
  static_cast<QGroupBox*>(b.factorFrame)->setTitle(Text(v.frameCaption));
  b.years->setCurrentIndex(v.year - kFirstFactorYear);
  for (std::size_t h = 0; h < 2; ++h) {
    SetText(b.hits[h], v.hits[h], typing);
    SetText(b.doubles[h], v.doubles[h], typing);
    SetText(b.triples[h], v.triples[h], typing);
    SetText(b.homeRuns[h], v.homeRuns[h], typing);
  }
  SetText(b.infieldErrors, v.infieldErrors, typing);
}

// A picture box: the file scaled into it, or empty when it cannot be read.
void ShowPicture(QLabel* box, const std::filesystem::path& folder, const std::string& name) {
  // Emptied first, so that a missing or unreadable file does not leave the previous park's picture
  // standing under the new caption.
  box->clear();
  auto found = ResolveMediaFile(folder, name);
  QPixmap picture;
  if (found && picture.load(QString::fromStdString(found->path.string())))
    box->setPixmap(picture.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* PictureBox(QWidget* parent, const char* name) {
  auto* box = new QLabel(parent);
  box->setObjectName(QString::fromLatin1(name));
  // Fixed, so that the window does not change its layout with the picture, and because ShowPicture
  // scales to this size.
  box->setFixedSize(kPictureWidth, kPictureHeight);
  box->setFrameShape(QFrame::Box);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

}  // namespace

BallparkEditorWindow::BallparkEditorWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p), editor_(p) {
  setObjectName(QStringLiteral("ZTPARKS"));
  setWindowTitle(QStringLiteral("Edit Ballparks"));
  setModal(true);
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);

  auto* left = new QVBoxLayout;
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("SEARCHText"));
  parks_ = new QListWidget(this);
  parks_->setObjectName(QStringLiteral("PARKList"));
  parks_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  parks_->setFixedWidth(270);
  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
  searchRow->addWidget(search_);
  left->addLayout(searchRow);
  left->addWidget(parks_, 1);

  QWidget* fields = BuildParkFields(this, boxes_, true);

  auto* pictures = new QGroupBox(QStringLiteral("Pictures"), this);
  auto* pg = new QGridLayout(pictures);
  static const char* kEras[4] = {"Default", "Era 1", "Era 2", "Era 3"};
  auto* eraRow = new QHBoxLayout;
  for (int e = 0; e < 4; ++e) {
    // Radio buttons with the same parent exclude one another, so these four need no button group
    // as long as they all stay children of `pictures`.
    eras_[static_cast<std::size_t>(e)] = new QRadioButton(QString::fromLatin1(kEras[e]), pictures);
    eras_[static_cast<std::size_t>(e)]->setObjectName(QStringLiteral("OptionParkEra%1").arg(e));
    eraRow->addWidget(eras_[static_cast<std::size_t>(e)]);
  }
  auto* eraYears = new QGridLayout;
  for (int e = 0; e < 3; ++e) {
    eraFirst_[static_cast<std::size_t>(e)] = Box(pictures, "ParkEraFirstYearText", 50, true);
    eraLast_[static_cast<std::size_t>(e)] = Box(pictures, "ParkEraLastYearText", 50, true);
    eraFirst_[static_cast<std::size_t>(e)]->setObjectName(QStringLiteral("ParkEraFirstYearText%1").arg(e + 1));
    eraLast_[static_cast<std::size_t>(e)]->setObjectName(QStringLiteral("ParkEraLastYearText%1").arg(e + 1));
    // Three columns per era for label, first year and last year: Era 2 (e = 1) takes columns 3, 4
    // and 5.
    eraYears->addWidget(new QLabel(QStringLiteral("Era %1").arg(e + 1), pictures), 0, 3 * e);
    eraYears->addWidget(eraFirst_[static_cast<std::size_t>(e)], 0, 3 * e + 1);
    eraYears->addWidget(eraLast_[static_cast<std::size_t>(e)], 0, 3 * e + 2);
  }
  pg->addWidget(new QLabel(QStringLiteral("Photo Era years (from, to)"), pictures), 1, 0, 1, 3);
  pg->addLayout(eraYears, 2, 0, 1, 3);
  static const char* kBoxes[3] = {"DayImage", "NightImage", "AlternateImage"};
  for (int k = 0; k < 3; ++k) {
    pictureCaptions_[static_cast<std::size_t>(k)] = new QLabel(pictures);
    pictures_[static_cast<std::size_t>(k)] = PictureBox(pictures, kBoxes[k]);
    pg->addWidget(pictureCaptions_[static_cast<std::size_t>(k)], 3, k);
    pg->addWidget(pictures_[static_cast<std::size_t>(k)], 4, k);
  }
  // Added last but shown on top: the grid places items by row number, not by the order of the
  // calls.
  pg->addLayout(eraRow, 0, 0, 1, 3);

  auto* files = new QGroupBox(QStringLiteral("Picture Files"), this);
  auto* fl = new QGridLayout(files);
  files_ = new QListWidget(files);
  files_->setObjectName(QStringLiteral("ImageFile"));
  files_->setFixedWidth(kPictureWidth + 20);
  folderCaption_ = new QLabel(files);
  folderCaption_->setWordWrap(true);
  // The list spans rows 0 to 4, beside the three assign buttons in rows 0 to 2 and the preview in
  // row 3; the folder caption runs below both columns.
  fl->addWidget(files_, 0, 0, 5, 1);
  static const char* kAssign[3][2] = {{"DayPhotoCommand", "< Select As DAY Photo"},
                                      {"NightPhotoCommand", "< Select As NIGHT Photo"},
                                      {"AlternatePhotoCommand", "< Select As ALTERNATE Photo"}};
  for (int k = 0; k < 3; ++k) {
    assign_[static_cast<std::size_t>(k)] = Button(kAssign[k][0], kAssign[k][1], files);
    fl->addWidget(assign_[static_cast<std::size_t>(k)], k, 1);
  }
  preview_ = PictureBox(files, "TempImage");
  fl->addWidget(preview_, 3, 1, Qt::AlignHCenter);
  fl->addWidget(folderCaption_, 5, 0, 1, 2);

  auto* save = Button("SAVECommand", "&Save", this);
  auto* cancel = Button("CANCELCommand", "&Cancel", this);
  auto* layoutButton = Button("AllignCommand", "Park Layout", this);
  auto* right = new QVBoxLayout;
  right->addWidget(pictures);
  right->addWidget(files, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(layoutButton);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  right->addLayout(buttons);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(fields);
  layout->addLayout(right, 1);

  // Hiding the dialog also ends the exec() that opened it. When Save returns false the window
  // stays up with the edits still in the table, so the user can try again or cancel.
  connect(save, &QPushButton::clicked, this, [this] {
    if (editor_.Save()) hide();
  });
  // The window stays open when the user does not confirm, so nothing typed is lost by a mistaken
  // click.
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (editor_.Cancel()) hide();
  });
  ExitsBy(*this, *cancel);
  // The layouts are edited from the Ballparks menu: this button does nothing.
  connect(layoutButton, &QPushButton::clicked, this, [] {});
  // Must come after all the widgets have been made, as it connects through the member pointers.
  Connect();
}

// Two kinds of boxes exist: some store when left, others on each keystroke. Most signals used come
// from user action alone; the park list's currentRowChanged also fires when the code changes the
// row, hence its guard.
void BallparkEditorWindow::Connect() {
  connect(parks_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Show clears and refills the list, which emits this signal, with row -1 for an empty list.
    // Without the test Show would call itself and move the selection. Rows count from 0 and
    // positions from 1, so row 0 is position 1.
    if (showing_ || row < 0) return;
    editor_.SelectPosition(row + 1);
    Show();
  });
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    editor_.Search(Bytes8(text));
    // The search box is not among those Show writes, so what was typed stays as it is and the park
    // fields are all refreshed for the park found.
    Show(search_);
  });
  connect(boxes_.years, &QComboBox::activated, this, [this](int index) {
    editor_.ChooseYear(kFirstFactorYear + index);
    Show();
  });
  for (int e = 0; e < 4; ++e) {
    connect(eras_[static_cast<std::size_t>(e)], &QRadioButton::clicked, this, [this, e] {
      editor_.ChooseEra(e);
      // A new era changes the pictures, not the park fields, so the list of 1000 parks need not be
      // rebuilt.
      ShowPictures();
    });
  }
  // Boxes stored when left.
  auto onLeave = [this](QLineEdit* box, auto store) {
    connect(box, &QLineEdit::editingFinished, this, [this, box, store] {
      // editingFinished comes on Enter and on loss of focus, even if nothing was typed. The
      // modified flag is set by typing and cleared by setText, so merely tabbing through a box
      // stores nothing.
      if (showing_ || !box->isModified()) return;
      // Cleared before storing, so that a second editingFinished for the same text, such as a
      // focus loss after Enter, does not store it again.
      box->setModified(false);
      store(Bytes8(box->text()));
      // No box is spared here: the one just left is rewritten too, so a value the controller did
      // not take gives way to the one in the record.
      Show();
    });
  };
  onLeave(boxes_.name, [this](const std::string& t) { editor_.SetName(t); });
  onLeave(boxes_.city, [this](const std::string& t) { editor_.SetCity(t); });
  onLeave(boxes_.firstYear, [this](const std::string& t) { editor_.SetFirstYear(t); });
  onLeave(boxes_.lastYear, [this](const std::string& t) { editor_.SetLastYear(t); });
  onLeave(boxes_.capacity, [this](const std::string& t) { editor_.SetCapacity(t); });
  onLeave(boxes_.infieldErrors, [this](const std::string& t) { editor_.SetInfieldErrors(t); });
  for (int k = 1; k <= 5; ++k) {
    onLeave(boxes_.distances[static_cast<std::size_t>(k - 1)], [this, k](const std::string& t) { editor_.SetDistance(k, t); });
    onLeave(boxes_.heights[static_cast<std::size_t>(k - 1)], [this, k](const std::string& t) { editor_.SetHeight(k, t); });
  }
  // Boxes stored as they change.
  auto onChange = [this](QLineEdit* box, auto store) {
    connect(box, &QLineEdit::textEdited, this, [this, box, store](const QString& text) {
      if (showing_) return;
      // Partial input is passed on as well: typing 72 sends "7" and then "72". The box itself is
      // not rewritten, so an intermediate value that is refused stays visible and can be
      // completed.
      store(Bytes8(text));
      Show(box);
    });
  };
  for (int m = 1; m <= 8; ++m)
    onChange(boxes_.temperatures[static_cast<std::size_t>(m - 1)], [this, m](const std::string& t) { editor_.SetTemperature(m, t); });
  std::array<std::array<QLineEdit*, 2>*, 4> rows = {&boxes_.hits, &boxes_.doubles, &boxes_.triples, &boxes_.homeRuns};
  for (int kind = 0; kind < 4; ++kind)
    for (int hand = 1; hand <= 2; ++hand)
      onChange((*rows[static_cast<std::size_t>(kind)])[static_cast<std::size_t>(hand - 1)],
               [this, kind, hand](const std::string& t) { editor_.SetFactor(kind, hand, t); });
  for (int e = 1; e <= 3; ++e) {
    for (bool last : {false, true}) {
      QLineEdit* box = (last ? eraLast_ : eraFirst_)[static_cast<std::size_t>(e - 1)];
      connect(box, &QLineEdit::textEdited, this, [this, box, e, last](const QString& text) {
        if (showing_) return;
        const std::string shown = editor_.SetEraYear(e, last, Bytes8(text));
        // The controller returns the text as typed, or "0" for a year out of range. Writing only
        // on a difference keeps the cursor in place during normal typing, and since setText emits
        // no textEdited, the "0" does not come back through this handler. Both sides are compared
        // as Windows-1252.
        if (shown != Bytes8(text)) box->setText(Text(shown));
      });
    }
  }
  // The five list setters share one signature, so a member pointer picks the right one. No refresh
  // follows, as the combo box already displays the choice.
  auto onList = [this](QComboBox* list, void (BallparkEditor::*choose)(int)) {
    connect(list, &QComboBox::activated, this, [this, choose](int index) { (editor_.*choose)(index); });
  };
  onList(boxes_.foul, &BallparkEditor::ChooseFoulTerritory);
  onList(boxes_.surface, &BallparkEditor::ChooseSurface);
  onList(boxes_.precipitation, &BallparkEditor::ChoosePrecipitation);
  onList(boxes_.wind, &BallparkEditor::ChooseWind);
  onList(boxes_.roof, &BallparkEditor::ChooseRoof);
  connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // The item is null when the list is cleared or loses its selection; the preview then keeps its
    // last picture.
    if (item != nullptr) ShowPicture(preview_, p_.settings->BallparkPictureFolder, Bytes8(item->text()));
  });
  for (int k = 0; k < 3; ++k) {
    connect(assign_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] {
      QListWidgetItem* item = files_->currentItem();
      // With no file selected an empty name is passed, and the controller decides what that means.
      // The Show after it brings the captions and pictures in line with the result.
      editor_.AssignPicture(k, item == nullptr ? std::string() : Bytes8(item->text()));
      Show();
    });
  }
}

void BallparkEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  showing_ = true;
  // Open resets the park and season, so it runs for the first showing only; later ones continue
  // where the user left off.
  if (!editor_.Opened()) editor_.Open();
  // The folder is listed again at each showing, so picture files added in the meantime appear.
  files_->clear();
  for (const std::string& name : ParkPictureFiles(p_.settings->BallparkPictureFolder)) files_->addItem(Text(name));
  folderCaption_->setText(QStringLiteral("Picture files located in ") +
                          QString::fromStdString(p_.settings->BallparkPictureFolder.string()));
  // Show raises and lowers the flag itself. It is a plain bool, not a counter, so sections that
  // raise it must not be nested.
  showing_ = false;
  Show();
}

void BallparkEditorWindow::Show(QWidget* typing) {
  showing_ = true;
  // Not a pure read: DisplayPark stores the park's list choices back into the table, so each
  // refresh can touch the record.
  const ParkView v = editor_.DisplayPark();
  parks_->clear();
  // Rebuilt at each refresh because an edited name also changes its entry. Clearing loses the
  // selection and scroll position, which the next lines restore.
  for (const std::string& name : editor_.ListTexts()) parks_->addItem(Text(name));
  parks_->setCurrentRow(editor_.SelectedPosition() - 1);
  parks_->scrollToItem(parks_->currentItem());
  ShowParkFields(boxes_, v, typing);
  for (std::size_t e = 0; e < 3; ++e) {
    SetText(eraFirst_[e], v.eraFirstYears[e], typing);
    SetText(eraLast_[e], v.eraLastYears[e], typing);
  }
  ShowPictures();
  showing_ = false;
}

void BallparkEditorWindow::ShowPictures() {
  const int era = p_.catalog->ParkEra;
  // setChecked does not emit clicked, so ChooseEra is not called again. The clamp keeps the index
  // within the four buttons: an era of 5 marks Era 3, and -1 marks Default.
  eras_[static_cast<std::size_t>(std::clamp(era, 0, 3))]->setChecked(true);
  const auto names = editor_.EraPictures();
  static const char* kCaptions[3] = {"Day: ", "Night: ", "Alternate: "};
  for (std::size_t k = 0; k < 3; ++k) {
    // The stored name is shown even if its file cannot be loaded, so an empty box still tells
    // which picture is assigned.
    pictureCaptions_[k]->setText(QString::fromLatin1(kCaptions[k]) + Text(names[k]));
    ShowPicture(pictures_[k], p_.settings->BallparkPictureFolder, names[k]);
  }
}

BallparkInfoWindow::BallparkInfoWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName(QStringLiteral("ZTBALLPARKINFO"));
  setWindowTitle(QStringLiteral("Ballpark Info"));
  setModal(true);
  QWidget* fields = BuildParkFields(this, boxes_, false);
  auto* ok = Button("Command1", "Ok", this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fields);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { hide(); });
  ExitsBy(*this, *ok);
  connect(boxes_.years, &QComboBox::activated, this, [this](int index) {
    // The view for the chosen year is a complete ParkView, so the whole window is redrawn from it,
    // not just the factors.
    if (!showing_) Show(BallparkInfoViewForYear(p_, kFirstFactorYear + index));
  });
}

void BallparkInfoWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Asked for at each showing, because the window is reused and the game's park or season may have
  // changed since.
  Show(BallparkInfoView(p_));
}

void BallparkInfoWindow::Show(const ParkView& v) {
  showing_ = true;
  // Nobody types in this window, so no box is spared.
  ShowParkFields(boxes_, v, nullptr);
  showing_ = false;
}

void OpenBallparkEditorWindow(Program& p, QWidget* parent) {
  // Only direct children of `parent` are searched, so each parent has its own editor window.
  // Finding the earlier one is what preserves the park and season last viewed, which live in its
  // BallparkEditor.
  auto* window = parent != nullptr ? parent->findChild<BallparkEditorWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new BallparkEditorWindow(p, parent);
  // Blocks until the dialog is hidden. The window is not deleted here: its parent owns it and
  // keeps it for the next call.
  window->exec();
}

void OpenBallparkInfoWindow(Program& p, QWidget* parent) {
  // Same reuse as for the editor, though here it just saves building the widgets again, since
  // showEvent fetches the view anew.
  auto* window = parent != nullptr ? parent->findChild<BallparkInfoWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (window == nullptr) window = new BallparkInfoWindow(p, parent);
  window->exec();
}

}  // namespace bb
