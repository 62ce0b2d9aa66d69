/*
 * Builds the modal player editor and moves values between its widgets and a PlayerEditorForm.
 * Activate finds the player, has DisplayModifyPlayer make the form, keeps it in shown_ and lets
 * Fill copy it into the widgets. Read makes the return trip, and the save commands hand its result
 * to SaveModifyPlayer with the pending photo name. The same lists_ serve the widgets, the display
 * and the save, so an index in a combo box is also the position the form stores. A photo click
 * changes only the picture and pendingPhoto_ until a save succeeds.
 */
#include "roster/editors/player_editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/wmf_image_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "roster/editors/plate_music_window.h"

namespace bb {

namespace {

constexpr int kEditorPhotoWidth = 150, kEditorPhotoHeight = 180;

// Records hold Windows-1252 bytes while Qt text is Unicode, so text from the records is converted
// here on its way to a widget, and EditorTyped converts it back. Passing record bytes straight to
// Qt would garble accented names.
QString EditorText(const std::string& recordText) { return QString::fromStdString(Cp1252ToUtf8(recordText)); }
std::string EditorTyped(const QLineEdit* box) { return Utf8ToCp1252(box->text().toStdString()); }

// Qt reports -1 when nothing is selected. That becomes an empty choice, which Save takes as "keep
// the stored value".
ListChoice EditorChoice(const QComboBox* list) {
  const int i = list->currentIndex();
  return i < 0 ? ListChoice() : ListChoice(i);
}
// An index of -1 clears the selection. This matters because a combo box selects its first item by
// itself when items are added, which would otherwise look like a choice.
void EditorSelect(QComboBox* list, const ListChoice& c) { list->setCurrentIndex(c ? *c : -1); }

// The object name is the caption without its blanks plus "Label", so "First Name" becomes
// "FirstNameLabel". Changing a caption therefore changes the name by which the label can be found.
QLabel* EditorCaption(const char* text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString(text).remove(' ') + "Label");
  return l;
}

QLineEdit* EditorBox(const char* name, int maxLength, QWidget* parent) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(name);
  // A maxLength of 0 means no limit of our own, so the box keeps Qt's default. The number boxes
  // use this and leave the range checks to Save.
  if (maxLength > 0) b->setMaxLength(maxLength);
  return b;
}

QGroupBox* EditorFrame(const char* caption, const char* name, QWidget* parent) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  return f;
}

}  // namespace

// Items are added in list order and must not be sorted or filtered here, because the combo box
// index is used directly as the EditorList position. The box starts as a child of the dialog and
// moves to a group box when it is added to that group's layout.
QComboBox* ZTModifyPlayer::List(const char* name, const EditorList& items) {
  auto* list = new QComboBox(this);
  list->setObjectName(name);
  list->setMaxVisibleItems(15);
  for (const std::string& item : items.items) list->addItem(EditorText(item));
  return list;
}

// The lists are built once, before any widget, because the combo boxes are filled from them.
// Signals are connected after all the widgets exist, and Activate comes last because it writes to
// nearly all of them.
ZTModifyPlayer::ZTModifyPlayer(Program& p, QWidget* parent, PlayerEditorOpeners openers)
    : QDialog(parent), p_(p), openers_(std::move(openers)), lists_(BuildPlayerEditorLists(p.settings->tables)) {
  setObjectName("ZTModifyPlayer");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  // The result is kept because Fill chooses the clutch label's colour by it.
  textured_ = SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);

  // General information.
  auto* general = EditorFrame("General Information", "GeneralFrame", this);
  auto* g = new QGridLayout(general);
  // The limits of 15, 3 and 100 characters match the widths to which SaveModifyPlayer cuts the
  // names, the original team and the notes. A limit and its width should change together, or typed
  // text would be cut on saving.
  firstName_ = EditorBox("FirstNameText", 15, general);
  lastName_ = EditorBox("LastNameText", 15, general);
  shortName_ = EditorBox("ShortNameText", 15, general);
  nickname_ = EditorBox("NicknameText", 25, general);
  uniform_ = EditorBox("UniformText", 0, general);
  originalTeam_ = EditorBox("OriginalTeamText", 3, general);
  salary_ = EditorBox("SalaryText", 0, general);
  qvt_ = EditorBox("QVTValueText", 0, general);
  // This value is worked out from the player for display. Read does not collect it and Save does
  // not store it.
  qvt_->setReadOnly(true);
  heightFeet_ = EditorBox("HeightFeetText", 0, general);
  heightInches_ = EditorBox("HeightInchesText", 0, general);
  weight_ = EditorBox("WeightText", 0, general);
  notes_ = EditorBox("NotesText", 100, general);
  for (QLineEdit* small : {uniform_, originalTeam_, heightFeet_, heightInches_, weight_}) small->setMaximumWidth(50);
  age_ = List("AgeList", lists_.age);
  year_ = List("YearList", lists_.year);
  // The order has to match BatsPosition and ThrowsPosition: 0 is Left and 1 is Right for both, and
  // 2 is Switch for batting.
  bats_ = List("BatsList", {{"Left", "Right", "Switch"}, 0});
  throws_ = List("ThrowsList", {{"Left", "Right"}, 0});
  g->addWidget(EditorCaption("First Name", general), 0, 0);
  g->addWidget(firstName_, 0, 1);
  g->addWidget(EditorCaption("Last Name", general), 0, 2);
  g->addWidget(lastName_, 0, 3);
  g->addWidget(EditorCaption("Short Name", general), 1, 0);
  g->addWidget(shortName_, 1, 1);
  g->addWidget(EditorCaption("Nickname", general), 1, 2);
  g->addWidget(nickname_, 1, 3);
  g->addWidget(EditorCaption("Uniform", general), 2, 0);
  g->addWidget(uniform_, 2, 1);
  g->addWidget(EditorCaption("Original Team", general), 2, 2);
  g->addWidget(originalTeam_, 2, 3);
  g->addWidget(EditorCaption("Age", general), 3, 0);
  g->addWidget(age_, 3, 1);
  g->addWidget(EditorCaption("Year", general), 3, 2);
  g->addWidget(year_, 3, 3);
  g->addWidget(EditorCaption("Bats", general), 4, 0);
  g->addWidget(bats_, 4, 1);
  g->addWidget(EditorCaption("Throws", general), 4, 2);
  g->addWidget(throws_, 4, 3);
  g->addWidget(EditorCaption("Salary", general), 5, 0);
  g->addWidget(salary_, 5, 1);
  g->addWidget(EditorCaption("QVT Value", general), 5, 2);
  g->addWidget(qvt_, 5, 3);
  auto* height = new QHBoxLayout;
  height->addWidget(heightFeet_);
  height->addWidget(heightInches_);
  g->addWidget(EditorCaption("Height", general), 6, 0);
  g->addLayout(height, 6, 1);
  g->addWidget(EditorCaption("Weight", general), 6, 2);
  g->addWidget(weight_, 6, 3);
  auto* display = EditorFrame("Display With:", "DisplayWithFrame", general);
  auto* d = new QHBoxLayout(display);
  withBatters_ = new QCheckBox("Batters", display);
  withBatters_->setObjectName("DisplayWithBattersCheck");
  withPitchers_ = new QCheckBox("Pitchers", display);
  withPitchers_->setObjectName("DisplayWithPitchersCheck");
  d->addWidget(withBatters_);
  d->addWidget(withPitchers_);
  g->addWidget(display, 7, 0, 1, 4);
  g->addWidget(EditorCaption("Player Notes (100 Characters)", general), 8, 0, 1, 4);
  g->addWidget(notes_, 9, 0, 1, 4);

  // Offense and pitching.
  auto* offense = EditorFrame("Offense", "OffenseFrame", this);
  auto* o = new QGridLayout(offense);
  batterType_ = List("BatterTypeList", lists_.batterType);
  batGb_ = List("BatGbList", lists_.batGroundBall);
  baseRun_ = List("BaseRunList", lists_.baseRun);
  sbJump_ = List("SBjumpList", lists_.stealJump);
  buntSac_ = List("BuntSacList", lists_.buntSac);
  buntHit_ = List("BuntHitList", lists_.buntHit);
  hitAndRun_ = List("HitAndRunList", lists_.hitAndRun);
  const std::pair<const char*, QComboBox*> offenseRows[] = {
      {"Batter Type", batterType_}, {"GB/Fly", batGb_},     {"Base Run", baseRun_},       {"SB Jump", sbJump_},
      {"Bunt-Sac", buntSac_},       {"Bunt-Hit", buntHit_}, {"Hit and Run", hitAndRun_}};
  int row = 0;
  for (auto [text, list] : offenseRows) {
    // Two label and list pairs share each grid row. The sixth entry, with row 5, lands in grid row
    // 2 with its label in column 2 and its list in column 3.
    o->addWidget(EditorCaption(text, offense), row / 2, (row % 2) * 2);
    o->addWidget(list, row / 2, (row % 2) * 2 + 1);
    ++row;
  }

  auto* pitching = EditorFrame("Pitching", "PitchingFrame", this);
  auto* pg = new QGridLayout(pitching);
  pitcherType_ = List("PitcherTypeList", lists_.pitcherType);
  hold_ = List("HoldList", lists_.hold);
  specialty_ = List("PitchSpecialtyList", lists_.specialty);
  fastball_ = List("FastballSpeedList", lists_.fastball);
  clutch_ = List("ClutchList", lists_.clutch);
  // Made without EditorCaption and kept in a member, since Fill changes both its text and its
  // colour for each player shown.
  clutchLabel_ = new QLabel("Clutch", pitching);
  clutchLabel_->setObjectName("ClutchLabel");
  pg->addWidget(EditorCaption("Pitcher Type", pitching), 0, 0);
  pg->addWidget(pitcherType_, 0, 1);
  pg->addWidget(EditorCaption("Hold", pitching), 0, 2);
  pg->addWidget(hold_, 0, 3);
  pg->addWidget(EditorCaption("Specialty", pitching), 1, 0);
  pg->addWidget(specialty_, 1, 1);
  pg->addWidget(EditorCaption("Fastball", pitching), 1, 2);
  pg->addWidget(fastball_, 1, 3);
  pg->addWidget(clutchLabel_, 2, 0);
  pg->addWidget(clutch_, 2, 1);

  // Fielding: the range of the pitcher first, then one label and list for each
  // other position in the order of the position numbers.
  auto* fielding = EditorFrame("Fielding", "FieldingFrame", this);
  auto* f = new QGridLayout(fielding);
  // The range_ array is indexed by position number, so 1 is the pitcher, while the form's array
  // starts at 0. Fill and Read subtract 1 to get from one to the other.
  range_[1] = List("RangeList1", lists_.fielding);
  auto* range1 = new QLabel("Range - P", fielding);
  range1->setObjectName("RangeLabel1");
  f->addWidget(range1, 0, 0);
  f->addWidget(range_[1], 0, 1);
  QWidget* previous = range_[1];
  for (int k = 2; k <= 9; ++k) {
    const auto& names = p_.settings->tables.PositionAbbreviations;
    // A table too short to name this position gives the bare number as the caption instead of
    // being read past its end.
    const std::string caption = k < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k)] : std::to_string(k);
    auto* label = new QLabel(EditorText(caption), fielding);
    label->setObjectName(QString("RangeLabel%1").arg(k));
    // The byte array made by toLatin1 lives until the end of this statement, so the pointer is
    // good during the call but must not be kept after it.
    range_[static_cast<std::size_t>(k)] = List(QString("RangeList%1").arg(k).toLatin1().constData(), lists_.fielding);
    f->addWidget(label, k - 1, 0);
    f->addWidget(range_[static_cast<std::size_t>(k)], k - 1, 1);
    // Links each range list to the one before it, so the Tab key goes through them in the order of
    // the position numbers.
    setTabOrder(previous, range_[static_cast<std::size_t>(k)]);
    previous = range_[static_cast<std::size_t>(k)];
  }
  ofArm_ = List("OfArmList", lists_.fielding);
  cArm_ = List("CarmList", lists_.fielding);
  pbRate_ = List("PBrateList", lists_.fielding);
  dpPivot_ = List("DPpivotList", lists_.fielding);
  const std::pair<const char*, QComboBox*> fieldingRows[] = {
      {"OF Arm", ofArm_}, {"C Arm", cArm_}, {"PB Rate", pbRate_}, {"DP Pivot", dpPivot_}};
  row = 0;
  for (auto [text, list] : fieldingRows) {
    f->addWidget(EditorCaption(text, fielding), row, 2);
    f->addWidget(list, row, 3);
    ++row;
  }

  // The photo.
  auto* photo = new QGroupBox(this);
  photo->setObjectName("PhotoFrame");
  auto* ph = new QGridLayout(photo);
  picture_ = new QLabel(photo);
  picture_->setObjectName("PlayerImage");
  picture_->setFixedSize(kEditorPhotoWidth, kEditorPhotoHeight);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFrameShape(QFrame::Box);
  photos_ = new QListWidget(photo);
  photos_->setObjectName("ImageList");
  photos_->setFixedHeight(kEditorPhotoHeight);
  viewPhotos_ = new QPushButton("View Available Photos", photo);
  viewPhotos_->setObjectName("ViewAvailablePhotosCommand");
  restorePhoto_ = new QPushButton("Restore Original Photo", photo);
  restorePhoto_->setObjectName("RestoreOriginalPhotoCommand");
  search_ = new QPushButton("Internet Search", photo);
  search_->setObjectName("InternetPhotoSearch");
  ph->addWidget(picture_, 0, 0);
  ph->addWidget(photos_, 0, 1);
  ph->addWidget(viewPhotos_, 1, 1);
  ph->addWidget(restorePhoto_, 1, 0);
  ph->addWidget(search_, 2, 0, 1, 2);

  // Availability and the inactive periods.
  auto* availability = EditorFrame("Roster Availability", "AvailabilityFrame", this);
  auto* a = new QGridLayout(availability);
  startMonth_ = List("StartMonthList", lists_.month);
  startDay_ = List("StartDayList", lists_.day);
  endMonth_ = List("EndMonthList", lists_.month);
  endDay_ = List("EndDayList", lists_.day);
  a->addWidget(EditorCaption("Start", availability), 0, 0);
  a->addWidget(startMonth_, 0, 1);
  a->addWidget(startDay_, 0, 2);
  a->addWidget(EditorCaption("End", availability), 0, 3);
  a->addWidget(endMonth_, 0, 4);
  a->addWidget(endDay_, 0, 5);

  auto* inactive = EditorFrame("Additional Inactive Periods", "InactiveFrame", this);
  auto* in = new QGridLayout(inactive);
  for (int k = 1; k <= 5; ++k) {
    // The inactive-period arrays are also used from 1 to 5, while the form keeps the same periods
    // at 0 to 4.
    const auto at = static_cast<std::size_t>(k);
    // Returns the byte array rather than a pointer into it. Each call below takes constData from a
    // temporary that lasts for the whole statement; returning the pointer itself would leave it
    // dangling.
    auto name = [k](const char* stem) { return QString("%1%2").arg(stem).arg(k).toLatin1(); };
    inStartMonth_[at] = List(name("InactiveStartMonth").constData(), lists_.inactiveMonth);
    inStartDay_[at] = List(name("InactiveStartDay").constData(), lists_.inactiveDay);
    inStopMonth_[at] = List(name("InactiveStopMonth").constData(), lists_.inactiveMonth);
    inStopDay_[at] = List(name("InactiveStopDay").constData(), lists_.inactiveDay);
    in->addWidget(inStartMonth_[at], k - 1, 0);
    in->addWidget(inStartDay_[at], k - 1, 1);
    in->addWidget(new QLabel("to", inactive), k - 1, 2);
    in->addWidget(inStopMonth_[at], k - 1, 3);
    in->addWidget(inStopDay_[at], k - 1, 4);
  }

  // The commands.
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  modifyStats_ = new QPushButton("Modify Real Stats", this);
  modifyStats_->setObjectName("ModifyStatsCommand");
  plateMusic_ = new QPushButton("Plate Music", this);
  plateMusic_->setObjectName("PlateMusicCommand");
  // The statistics editor comes from the opener as a callable. When none was given the button is
  // disabled, and ModifyStatsClicked tests for it again before calling it.
  modifyStats_->setEnabled(static_cast<bool>(openers_.statisticsEditor));

  auto* left = new QVBoxLayout;
  left->addWidget(general);
  left->addWidget(offense);
  left->addWidget(pitching);
  left->addStretch();
  auto* middle = new QVBoxLayout;
  middle->addWidget(fielding);
  middle->addWidget(availability);
  middle->addWidget(inactive);
  middle->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(photo);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(middle);
  columns->addLayout(right);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(modifyStats_);
  buttons->addWidget(plateMusic_);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  auto* whole = new QVBoxLayout(this);
  whole->addLayout(columns);
  whole->addLayout(buttons);

  // Each connection names this window as its context object, so Qt drops it when the window is
  // destroyed and no lambda runs with a dead pointer.
  connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(modifyStats_, &QPushButton::clicked, this, [this] { ModifyStatsClicked(); });
  connect(plateMusic_, &QPushButton::clicked, this, [this] { PlateMusicClicked(); });
  connect(viewPhotos_, &QPushButton::clicked, this, [this] { ViewPhotosClicked(); });
  // The list shows names converted to Unicode, so the clicked one is turned back into
  // Windows-1252, the encoding in which the photo name is kept and stored.
  connect(photos_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PhotoClicked(Utf8ToCp1252(item->text().toStdString())); });
  connect(restorePhoto_, &QPushButton::clicked, this, [this] { RestorePhotoClicked(); });
  connect(search_, &QPushButton::clicked, this, [this] { InternetSearchClicked(); });

  photos_->setEnabled(false);
  Activate();
}

// Runs at the end of the constructor and again after the statistics or plate music window has been
// opened. It finds the target anew each time, because slot_ and index_ are only copies of what the
// working set held at the last call.
void ZTModifyPlayer::Activate() {
  const PhotoChoiceControls photo = PhotoChoiceFor(openers_.rosterScreenShown);
  if (!photo.viewVisible) viewPhotos_->setVisible(false);
  if (!photo.listEnabled) photos_->setEnabled(false);
  restorePhoto_->setEnabled(photo.restoreEnabled);
  search_->setEnabled(photo.searchEnabled);
  // The display indexes the player tables directly with these two numbers, so a target that names
  // no loaded player has to stop here, before any record is touched. The boxes then keep what they
  // held.
  if (!PlayerEditorTarget(p_, slot_, index_)) return;
  shown_ = DisplayModifyPlayer(p_, lists_, slot_, index_);
  // A photo picked before this point does not carry over to the newly filled form; the picture
  // goes back to the stored photo in Fill.
  pendingPhoto_.clear();
  Fill(shown_);
}

// Overwrites the editable boxes and selections, so anything typed but not saved is replaced. It
// only copies; the values were settled when the form was made.
void ZTModifyPlayer::Fill(const PlayerEditorForm& f) {
  setWindowTitle(EditorText(f.caption));
  search_->setText(EditorText(f.searchCaption));
  originalTeam_->setText(EditorText(f.originalTeam));
  withBatters_->setChecked(f.listWithBatters);
  withPitchers_->setChecked(f.listWithPitchers);
  EditorSelect(age_, f.age);
  EditorSelect(year_, f.year);
  firstName_->setText(EditorText(f.firstName));
  lastName_->setText(EditorText(f.lastName));
  shortName_->setText(EditorText(f.shortName));
  nickname_->setText(EditorText(f.nickname));
  uniform_->setText(EditorText(f.uniform));
  EditorSelect(bats_, f.bats);
  EditorSelect(throws_, f.throws);
  EditorSelect(batterType_, f.batterType);
  EditorSelect(batGb_, f.batGroundBall);
  EditorSelect(baseRun_, f.baseRun);
  EditorSelect(sbJump_, f.stealJump);
  EditorSelect(buntSac_, f.buntSac);
  EditorSelect(buntHit_, f.buntHit);
  EditorSelect(hitAndRun_, f.hitAndRun);
  EditorSelect(ofArm_, f.outfieldArm);
  EditorSelect(cArm_, f.catcherArm);
  EditorSelect(pbRate_, f.passedBall);
  EditorSelect(dpPivot_, f.doublePlayPivot);
  ShowPicture(f.photoFile);
  EditorSelect(startMonth_, f.startMonth);
  EditorSelect(startDay_, f.startDay);
  EditorSelect(endMonth_, f.endMonth);
  EditorSelect(endDay_, f.endDay);
  for (std::size_t k = 1; k <= 5; ++k) {
    EditorSelect(inStartMonth_[k], f.inactiveStartMonth[k - 1]);
    EditorSelect(inStartDay_[k], f.inactiveStartDay[k - 1]);
    EditorSelect(inStopMonth_[k], f.inactiveStopMonth[k - 1]);
    EditorSelect(inStopDay_[k], f.inactiveStopDay[k - 1]);
  }
  for (std::size_t k = 1; k <= 9; ++k) EditorSelect(range_[k], f.range[k - 1]);
  // Disabling the lists goes with the pitcherControls test in SaveModifyPlayer: the user cannot
  // change these lists, and the save does not store them.
  for (QComboBox* list : {specialty_, fastball_, pitcherType_, hold_, clutch_}) list->setEnabled(f.pitcherControls);
  EditorSelect(specialty_, f.specialty);
  EditorSelect(fastball_, f.fastball);
  EditorSelect(pitcherType_, f.pitcherType);
  EditorSelect(hold_, f.hold);
  EditorSelect(clutch_, f.clutch);
  clutchLabel_->setText(EditorText(f.clutchCaption));
  // White reads on the texture; without it the window's own text colour does.
  clutchLabel_->setStyleSheet(f.clutchDiffers ? "color: red;" : textured_ ? "color: white;" : "");
  qvt_->setText(EditorText(f.qvtValue));
  salary_->setText(EditorText(f.salary));
  notes_->setText(EditorText(f.notes));
  heightFeet_->setText(EditorText(f.heightFeet));
  heightInches_->setText(EditorText(f.heightInches));
  weight_->setText(EditorText(f.weight));
}

// Starts from the form last shown, not an empty one. pitcherControls and suggestedClutch have no
// widget to read, yet Save depends on both; from an empty form pitcherControls would be false and
// no pitching choice would be stored.
PlayerEditorForm ZTModifyPlayer::Read() const {
  PlayerEditorForm f = shown_;
  f.firstName = EditorTyped(firstName_);
  f.lastName = EditorTyped(lastName_);
  f.shortName = EditorTyped(shortName_);
  f.nickname = EditorTyped(nickname_);
  f.uniform = EditorTyped(uniform_);
  f.originalTeam = EditorTyped(originalTeam_);
  f.salary = EditorTyped(salary_);
  f.notes = EditorTyped(notes_);
  f.heightFeet = EditorTyped(heightFeet_);
  f.heightInches = EditorTyped(heightInches_);
  f.weight = EditorTyped(weight_);
  f.listWithBatters = withBatters_->isChecked();
  f.listWithPitchers = withPitchers_->isChecked();
  f.age = EditorChoice(age_);
  f.year = EditorChoice(year_);
  f.bats = EditorChoice(bats_);
  f.throws = EditorChoice(throws_);
  f.batterType = EditorChoice(batterType_);
  f.batGroundBall = EditorChoice(batGb_);
  f.baseRun = EditorChoice(baseRun_);
  f.stealJump = EditorChoice(sbJump_);
  f.buntSac = EditorChoice(buntSac_);
  f.buntHit = EditorChoice(buntHit_);
  f.hitAndRun = EditorChoice(hitAndRun_);
  f.pitcherType = EditorChoice(pitcherType_);
  f.hold = EditorChoice(hold_);
  f.specialty = EditorChoice(specialty_);
  f.fastball = EditorChoice(fastball_);
  f.clutch = EditorChoice(clutch_);
  f.outfieldArm = EditorChoice(ofArm_);
  f.catcherArm = EditorChoice(cArm_);
  f.passedBall = EditorChoice(pbRate_);
  f.doublePlayPivot = EditorChoice(dpPivot_);
  f.startMonth = EditorChoice(startMonth_);
  f.startDay = EditorChoice(startDay_);
  f.endMonth = EditorChoice(endMonth_);
  f.endDay = EditorChoice(endDay_);
  // Widgets count from 1 and the form from 0, the same shift as in Fill. The two loops must agree,
  // or a period would be saved into its neighbour's place.
  for (std::size_t k = 1; k <= 5; ++k) {
    f.inactiveStartMonth[k - 1] = EditorChoice(inStartMonth_[k]);
    f.inactiveStartDay[k - 1] = EditorChoice(inStartDay_[k]);
    f.inactiveStopMonth[k - 1] = EditorChoice(inStopMonth_[k]);
    f.inactiveStopDay[k - 1] = EditorChoice(inStopDay_[k]);
  }
  for (std::size_t k = 1; k <= 9; ++k) f.range[k - 1] = EditorChoice(range_[k]);
  return f;
}

void ZTModifyPlayer::ShowPicture(const std::string& name) {
  // Cleared first, so that a name that is not a bare file name, or a file that cannot be loaded,
  // leaves an empty frame instead of the previous picture.
  picture_->clear();
  const std::filesystem::path file = PlayerPhotoPath(p_.settings->PlayerPhotoFolder, name);
  if (file.empty()) return;
  const QImage image = LoadPictureImage(file.string());
  if (image.isNull()) return;
  // Four pixels less each way leave room for the frame, so the picture fits in 146 by 176. The
  // aspect ratio is kept: a 292 by 176 image is halved to 146 by 88.
  picture_->setPixmap(QPixmap::fromImage(image).scaled(kEditorPhotoWidth - 4, kEditorPhotoHeight - 4, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
}

// Judged by the label itself, which ShowPicture empties before each load, so the answer follows
// the last picture asked for.
bool ZTModifyPlayer::ShowsPicture() const { return !picture_->pixmap().isNull(); }

void ZTModifyPlayer::SaveClicked() {
  // With no player slot there is nothing to store, so Save closes the window as Cancel does.
  if (slot_ == 0) return reject();
  // A refusal has stored nothing. The window stays open with the typed text in place, so that only
  // the refused number needs changing.
  if (auto refused = SaveModifyPlayer(p_, lists_, Read(), pendingPhoto_, slot_, index_)) {
    p_.Prompt().Message(*refused, "Player Not Saved", PromptButtons::Ok);
    return;
  }
  accept();
}

void ZTModifyPlayer::ModifyStatsClicked() {
  if (!openers_.statisticsEditor || slot_ == 0) return;
  // Tested before the save below, so that in a league hiding real statistics this click stores
  // nothing.
  if (p_.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) {
    p_.Prompt().Message("Not available for leagues hiding real stats!", "Invalid Choice!", PromptButtons::Ok);
    return;
  }
  // The form is saved before the other editor opens because Activate refills the boxes from the
  // records afterwards; without this the typed changes would be lost. These changes are therefore
  // stored even if this window is later cancelled.
  if (auto refused = SaveModifyPlayer(p_, lists_, Read(), pendingPhoto_, slot_, index_)) {
    p_.Prompt().Message(*refused, "Player Not Saved", PromptButtons::Ok);
    return;
  }
  // Set before the call, so that the statistics editor finds it in the working set when it starts.
  p_.working->StatSet = 1;
  openers_.statisticsEditor();
  // The clutch suggestion and the use of the pitching lists depend on the real statistics, so the
  // form has to be made again after they may have changed.
  Activate();
}

void ZTModifyPlayer::PlateMusicClicked() {
  OpenPlateMusicWindow(p_, this);
  // Displays the player again from the records as they stand once the call returns.
  Activate();
}

void ZTModifyPlayer::ViewPhotosClicked() {
  // Qt keeps override cursors on a stack, so each one set needs its own restore; a return added
  // between the two would leave the wait cursor showing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  photos_->setEnabled(true);
  photos_->clear();
  // The button is hidden once the list is filled, so the folder is read when the user asks for it
  // and not each time the editor opens.
  for (const std::string& name : PlayerPhotoFiles(p_.settings->PlayerPhotoFolder)) photos_->addItem(EditorText(name));
  viewPhotos_->setVisible(false);
  QApplication::restoreOverrideCursor();
}

void ZTModifyPlayer::PhotoClicked(const std::string& name) {
  // Only remembered here. PhotoToStore judges the name at save time, so a file can be shown as a
  // picture and still not be stored, for example when its name is longer than 30 characters.
  pendingPhoto_ = name;
  ShowPicture(name);
}

void ZTModifyPlayer::RestorePhotoClicked() {
  ShowPicture(shown_.photoFile);
  // An empty pending name makes PhotoToStore return none, so a later save keeps the photo name
  // already in the record.
  pendingPhoto_.clear();
}

void ZTModifyPlayer::InternetSearchClicked() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SearchWebForPlayerPhotos(p_, slot_, index_, openers_.openUrl);
  QApplication::restoreOverrideCursor();
}

// The dialog lives on the stack and exec returns only when it is closed, so the program and the
// openers are needed just for the length of this call. The result is not passed on, so a caller
// cannot tell Save from Cancel here.
void OpenPlayerEditorWindow(Program& p, QWidget* parent, PlayerEditorOpeners openers) {
  ZTModifyPlayer window(p, parent, std::move(openers));
  window.exec();
}

}  // namespace bb
