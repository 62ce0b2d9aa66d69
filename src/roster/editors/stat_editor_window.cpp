/*
 * Builds the modal window over a StatEditor model and keeps its widgets and the model's texts in
 * step. Box ties an edit box to one string of the model; a keystroke goes through Typed into the
 * model, and Refresh then copies the model's strings back to the boxes and average labels. The
 * create and adjust commands change the model directly and end in Tell, which refreshes too. The
 * player's records are read in Activate and written only by the model's Save, so closing any other
 * way leaves the statistics as they were. The constructor must build all frames before SetTabOrder
 * and Activate, since both reach for the finished widgets.
 */
#include "roster/editors/stat_editor_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "platform/desktop/colour_qt.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "platform/widgets/background_picture_qt.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/text_tables_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "records/team_record.h"
#include "roster/editors/stat_creation.h"

namespace bb {

namespace {

constexpr int kStatBoxWidth = 44;

// The attribute levels chosen last; they stay from one opening to the next.
struct AttributeChoices {
  // Index 3 is the neutral level: the create commands subtract 3 from the index, so 3 becomes 0
  // and index 0 becomes -3.
  std::array<int, 4> batting{3, 3, 3, 3};
  std::array<int, 2> pitching{3, 3};
};
// The function-local static outlives each window, so a later opening, for another player too,
// starts with the levels used last. Activate reads it; CreateBattingClicked and
// CreatePitchingClicked write it, so a level changed without pressing a create command is not
// remembered.
AttributeChoices& LastAttributeChoices() {
  static AttributeChoices choices;
  return choices;
}

QLabel* StatCaption(const QString& text, const QString& name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QPushButton* StatCommand(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // Push buttons in a QDialog are auto-default otherwise, and Enter in an edit box would then
  // press one of them.
  b->setAutoDefault(false);
  return b;
}

// A frame inside the creation frame, its inputs on a grid.
QGridLayout* SubFrame(const char* caption, const char* name, QWidget* parent, QGroupBox*& frame) {
  // The caller gets two results: the grid to fill as the return value and the new group box
  // through the reference, which it needs as parent for the lists and for placing the frame.
  frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  auto* g = new QGridLayout(frame);
  g->setVerticalSpacing(3);
  return g;
}

QComboBox* StatList(const QString& name, const QStringList& items, bool typed, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  list->setMaxVisibleItems(15);
  if (typed) {
    list->setEditable(true);
    // With NoInsert, Enter does not append typed text as a new entry. The entries therefore stay
    // as built, and an index keeps meaning the same number, as the games lists need.
    list->setInsertPolicy(QComboBox::NoInsert);
  }
  return list;
}

// Both ends are included, so 0 to 45 gives 46 entries. Each value is computed as i * step rather
// than by adding up, which keeps rounding errors from growing along the list. With first at 0 and
// step 1 the index of an entry equals its number.
QStringList NumberEntries(int first, int last, double step, const char* format) {
  QStringList out;
  char text[32];
  for (int i = first; i <= last; ++i) {
    std::snprintf(text, sizeof text, format, i * step);
    out << QString::fromLatin1(text);
  }
  return out;
}

// ".000" .. ".450": three decimals and no digit before the point.
QStringList AverageEntries() {
  QStringList out = NumberEntries(0, 45, 0.01, "%.3f");
  // Drops the leading zero: entry 27 is formatted as "0.270" and becomes ".270".
  for (QString& s : out) s.remove(0, 1);
  return out;
}

QStringList LevelEntries() {
  QStringList out;
  for (const char* level : kAttributeLevels) out << level;
  return out;
}

// Reads the shown text, not the index, so a typed value that matches no entry is still picked up.
std::string ListText(const QComboBox* list) { return list->currentText().toStdString(); }

// An editable list shows a preselected text even when no entry has it.
void Preselect(QComboBox* list, int index) { list->setCurrentIndex(index); }
void PreselectText(QComboBox* list, const std::string& text) {
  // The match is exact: ".270" selects entry 27 of the averages, while ".273" has no entry and
  // goes into the edit field only. The current index then stays where it was, so such a list must
  // be read with ListText.
  const int at = list->findText(QString::fromStdString(text));
  if (at >= 0) list->setCurrentIndex(at);
  else list->setEditText(QString::fromStdString(text));
}

// Gives the position's abbreviation from the settings tables, converted to UTF-8, or the built-in
// one when the table is too short or its entry is empty. The fallback array is indexed without a
// check, so position must be 0 to 9; the callers here pass 1 to 9.
std::string PositionName(const Program& p, int position) {
  static const char* const kShort[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const auto& names = p.settings->tables.PositionAbbreviations;
  const auto at = static_cast<std::size_t>(position);
  if (at < names.size() && !names[at].empty()) return Cp1252ToUtf8(names[at]);
  return kShort[position];
}

}  // namespace

// Any statSet other than 2 is taken as 1, real statistics. The slot and index are stored unchecked
// and used directly by Record and Extra, so they must be valid; OpenPlayerStatEditor checks them
// first.
ZtPlayerStatEditor::ZtPlayerStatEditor(Program& p, QWidget* parent, int teamSlot, int rosterIndex, int statSet)
    : QDialog(parent), p_(p), slot_(teamSlot), index_(rosterIndex), kind_(statSet == 2 ? 2 : 1) {
  setObjectName("ZtPlayerStatEditor");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());
  SetBackgroundPicture(*this, p_.folders.BackgroundPictureFile);

  heading_ = StatCaption("", "StatTypeLabel", this);
  heading_->setAlignment(Qt::AlignCenter);
  // A label does not paint its own background by default; without this the club's back colour set
  // in Activate would not show.
  heading_->setAutoFillBackground(true);
  QFont big = heading_->font();
  big.setPointSizeF(big.pointSizeF() * 1.25);
  big.setBold(true);
  heading_->setFont(big);

  auto* save = StatCommand("Save", "SaveCommand", this);
  auto* cancel = StatCommand("Cancel", "CancelCommand", this);
  connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelClicked(); });

  auto* statsRow = new QHBoxLayout;
  statsRow->addWidget(BuildBatting(), 0, Qt::AlignTop);
  statsRow->addWidget(BuildPitching(), 0, Qt::AlignTop);
  statsRow->addWidget(BuildFielding(), 0, Qt::AlignTop);

  auto* commands = new QVBoxLayout;
  commands->addWidget(BuildAdjustment());
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  commands->addStretch();
  commands->addLayout(buttons);
  auto* lowerRow = new QHBoxLayout;
  lowerRow->addWidget(BuildCreation(), 0, Qt::AlignTop);
  lowerRow->addLayout(commands);

  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(heading_);
  layout->addLayout(statsRow);
  layout->addLayout(lowerRow);
  // Finds boxes by object name, so it has to come after every Build call.
  SetTabOrder();
  // Comes last because it fills or enables widgets from all the frames, including the creation
  // lists and the steals boxes.
  Activate();
}

// Creates an edit box bound to one string of the model. The pointer is kept for the window's life,
// so text must point into model_.boxes, whose strings stay in place. Table and row matter only for
// the three split roles; a Plain box ignores them.
QLineEdit* ZtPlayerStatEditor::Box(std::string* text, const QString& name, Role role, StatEditor::Table table, int row) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setFixedWidth(kStatBoxWidth);
  bindings_.push_back({box, text, role, table, row});
  // The lambda keeps its own copy of the binding. A reference into bindings_ would dangle as soon
  // as a later Box call made the vector grow and move its elements.
  const Binding b = bindings_.back();
  // textEdited fires for the user's typing but not for setText, so Refresh can write to the boxes
  // without starting Typed again.
  connect(box, &QLineEdit::textEdited, this, [this, b](const QString& typed) { Typed(b, typed); });
  return box;
}

// The eleven rows of total, vs-left and vs-right in the frame's first four columns.
QGridLayout* ZtPlayerStatEditor::SplitTable(QGroupBox* frame, StatEditor::Table table) {
  auto* g = new QGridLayout(frame);
  g->setVerticalSpacing(2);
  g->setHorizontalSpacing(4);
  const QString prefix = table == StatEditor::kBatting ? "Bat" : "Pitch";
  static const char* const kHeadings[] = {"Tot", "vsL", "vsR"};
  static const char* const kColumnNames[] = {"TotText", "VsLeftText", "VsRightText"};
  // The order must match the columns of StatRowBoxes (total, vs-left, vs-right), because c picks
  // the role, the object name and the string together.
  static const Role kRoles[] = {Role::Total, Role::VsLeft, Role::VsRight};
  StatRowBoxes& rows = table == StatEditor::kBatting ? model_.boxes.bat : model_.boxes.pitch;
  for (int c = 0; c < 3; ++c)
    g->addWidget(StatCaption(kHeadings[c], prefix + kColumnNames[c] + "Heading", frame), 0, c + 1);
  for (int row = 0; row < kStatRows; ++row) {
    // Object names count rows from 1 while the model counts from 0: "BatVsLeftText3" is row 2, the
    // vs-left doubles. SetTabOrder builds the same names, so the two must change together.
    const QString n = QString::number(row + 1);
    g->addWidget(StatCaption(kStatRowLabels[static_cast<std::size_t>(row)], prefix + "LRlabel" + n, frame), row + 1, 0);
    for (int c = 0; c < 3; ++c)
      g->addWidget(Box(&rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)], prefix + kColumnNames[c] + n,
                       kRoles[c], table, row),
                   row + 1, c + 1);
  }
  // Column 4 stays empty as a gap between the split table and the totals that the callers place
  // from column 5 on.
  g->setColumnMinimumWidth(4, 8);
  return g;
}

QGroupBox* ZtPlayerStatEditor::BuildBatting() {
  auto* frame = new QGroupBox("Batting", this);
  frame->setObjectName("BattingFrame");
  QGridLayout* g = SplitTable(frame, StatEditor::kBatting);
  StatEditorBoxes& m = model_.boxes;
  // The six totals take grid rows 1 to 6 and the ratings rows 8 to 10, so row 7 separates them.
  // The average label sits under the eleven split rows, at row 12.
  for (int i = 0; i < kBatMiscBoxes; ++i) {
    const QString n = QString::number(i + 1);
    g->addWidget(StatCaption(kBatMiscLabels[static_cast<std::size_t>(i)], "BatLabel" + n, frame), i + 1, 5);
    g->addWidget(Box(&m.batMisc[static_cast<std::size_t>(i)], "BatMiscText" + n), i + 1, 6);
  }
  g->addWidget(StatCaption("Run", "BaseRunLabel", frame), 8, 5);
  g->addWidget(Box(&m.baseRun, "BaseRunText"), 8, 6);
  g->addWidget(StatCaption("Sac", "BuntLabel", frame), 9, 5);
  g->addWidget(Box(&m.bunt, "BuntText"), 9, 6);
  g->addWidget(StatCaption("H/R", "HitAndRunLabel", frame), 10, 5);
  g->addWidget(Box(&m.hitAndRun, "HitAndRunText"), 10, 6);
  battingAvg_ = StatCaption("", "BattingAvgLabel", frame);
  g->addWidget(battingAvg_, kStatRows + 1, 0, 1, 7);
  return frame;
}

QGroupBox* ZtPlayerStatEditor::BuildPitching() {
  auto* frame = new QGroupBox("Pitching", this);
  frame->setObjectName("PitchingFrame");
  QGridLayout* g = SplitTable(frame, StatEditor::kPitching);
  // The fifteen totals in two columns beside the table.
  constexpr int kFirstColumnTotals = 8;
  for (int i = 0; i < kPitchMiscBoxes; ++i) {
    const QString n = QString::number(i + 1);
    const int column = i < kFirstColumnTotals ? 5 : 7;
    // The first eight totals fill rows 1 to 8 of column 5; the rest start again at row 1 of column
    // 7. Index 8 lands in row 1 and index 14 in row 7.
    const int row = (i < kFirstColumnTotals ? i : i - kFirstColumnTotals) + 1;
    g->addWidget(StatCaption(kPitchMiscLabels[static_cast<std::size_t>(i)], "PitchLabel" + n, frame), row, column);
    QLineEdit* box = Box(&model_.boxes.pitchMisc[static_cast<std::size_t>(i)], "PitchMiscText" + n);
    // Five characters are enough for a text such as "200.1", which OutsFromInningsBox reads as 601
    // outs.
    if (i == kPitchIpBox) box->setMaxLength(5);
    g->addWidget(box, row, column + 1);
  }
  pitchingAvg_ = StatCaption("", "PitchingAvgLabel", frame);
  pitchingEra_ = StatCaption("", "PitchingERALabel", frame);
  g->addWidget(pitchingAvg_, kStatRows + 1, 0, 1, 5);
  g->addWidget(pitchingEra_, kStatRows + 1, 5, 1, 4);
  return frame;
}

QGroupBox* ZtPlayerStatEditor::BuildFielding() {
  auto* frame = new QGroupBox("Fielding", this);
  frame->setObjectName("FieldingFrame");
  auto* g = new QGridLayout(frame);
  g->setVerticalSpacing(2);
  g->setHorizontalSpacing(3);
  static const char* const kBoxNames[kFieldColumns] = {"Gtext",  "GStext", "FldInnText", "POtext",    "Atext",
                                                       "Etext",  "DPtext", "TPtext",     "Greattext", "RangeText"};
  for (int c = 0; c < kFieldColumns; ++c)
    g->addWidget(StatCaption(kFieldColumnLabels[static_cast<std::size_t>(c)],
                             QString("FieldHeading%1").arg(c + 1), frame),
                 0, c + 1);
  // Positions run from 1 to 9 in the grid rows and object names, but the model's field array
  // starts at 0, hence pos - 1 below.
  for (int pos = 1; pos <= kFieldRows; ++pos) {
    const QString n = QString::number(pos);
    g->addWidget(StatCaption(QString::fromStdString(PositionName(p_, pos)), "PositionLabel" + n, frame), pos, 0);
    for (int c = 0; c < kFieldColumns; ++c)
      g->addWidget(Box(&model_.boxes.field[static_cast<std::size_t>(pos - 1)][static_cast<std::size_t>(c)],
                       kBoxNames[c] + n),
                   pos, c + 1);
  }
  // This grid has no parent yet. The boxes put in it move into the Fielding frame when addLayout
  // hangs it under the main grid at the end.
  auto* arms = new QGridLayout;
  arms->setHorizontalSpacing(4);
  arms->addWidget(StatCaption("Arm-OF", "ArmOFLabel", frame), 0, 0);
  arms->addWidget(Box(&model_.boxes.armOF, "ArmOFText"), 0, 1);
  arms->addWidget(StatCaption("Arm-C", "ArmCLabel", frame), 1, 0);
  arms->addWidget(Box(&model_.boxes.armC, "ArmCText"), 1, 1);
  arms->addWidget(StatCaption("PB", "PBLabel", frame), 2, 0);
  arms->addWidget(Box(&model_.boxes.passedBalls, "PBText"), 2, 1);
  // Makes one title with its SB and CS boxes, two grid columns wide from the given column. It
  // takes everything by reference, which is fine because it is called only inside this method.
  const auto steals = [&](const char* caption, const char* name, std::string* sb, const char* sbName, std::string* cs,
                          const char* csName, int column) {
    QLabel* title = StatCaption(caption, name, frame);
    QLabel* sbLabel = StatCaption("SB", QString(sbName) + "Label", frame);
    QLabel* csLabel = StatCaption("CS", QString(csName) + "Label", frame);
    QLineEdit* sbBox = Box(sb, sbName);
    QLineEdit* csBox = Box(cs, csName);
    arms->addWidget(title, 0, column, 1, 2);
    arms->addWidget(sbLabel, 1, column);
    arms->addWidget(sbBox, 1, column + 1);
    arms->addWidget(csLabel, 2, column);
    arms->addWidget(csBox, 2, column + 1);
    // All five widgets are remembered so that Activate can show or hide the group as a whole; a
    // widget left out would stay visible for real statistics.
    steals_.insert(steals_.end(), {title, sbLabel, csLabel, sbBox, csBox});
  };
  arms->setColumnMinimumWidth(2, 16);
  steals("Steals Vs Catcher", "StealsVsCatcherLabel", &model_.boxes.sbVsCatcher, "SBvsCatcherText",
         &model_.boxes.csVsCatcher, "CSvsCatcherText", 3);
  arms->setColumnMinimumWidth(5, 16);
  steals("Steals Vs Pitcher", "StealsVsPitcherLabel", &model_.boxes.sbVsPitcher, "SbVsPitcherText",
         &model_.boxes.csVsPitcher, "CSVsPitcherText", 6);
  // The empty last column takes the spare width, which keeps the boxes packed to the left.
  arms->setColumnStretch(8, 1);
  g->addLayout(arms, kFieldRows + 1, 0, 1, kFieldColumns + 1);
  return frame;
}

QGroupBox* ZtPlayerStatEditor::BuildCreation() {
  creation_ = new QGroupBox("Create Real Stats Based On Attributes (Real Stats Only)", this);
  creation_->setObjectName("AttributeFrame");
  auto* row = new QHBoxLayout(creation_);
  // Entries "0" to "200", so the selected index is the number of games itself.
  const QStringList games = NumberEntries(0, 200, 1, "%.0f");
  const QStringList levels = LevelEntries();
  const auto pair = [](QGridLayout* g, int at, int column, QLabel* label, QWidget* list) {
    g->addWidget(label, at, column);
    g->addWidget(list, at, column + 1);
  };

  QGroupBox* batting = nullptr;
  QGridLayout* bg = SubFrame("Batting", "CreateBattingFrame", creation_, batting);
  battingGames_ = StatList("BattingGamesList", games, true, batting);
  QStringList starters;
  for (const char* s : kStarterEntries) starters << s;
  starter_ = StatList("BattingStarterList", starters, false, batting);
  average_ = StatList("BattingAverageList", AverageEntries(), true, batting);
  pair(bg, 0, 0, StatCaption("Games", "BattingGamesLabel", batting), battingGames_);
  pair(bg, 1, 0, StatCaption("Starter", "BattingStarterLabel", batting), starter_);
  pair(bg, 2, 0, StatCaption("Average", "BattingAverageLabel", batting), average_);
  static const char* const kBattingAttributes[] = {"Power", "Speed", "Walks", "Strikeouts"};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::number(i + 1);
    battingAttributes_[static_cast<std::size_t>(i)] = StatList("BattingAttributeList" + n, levels, false, batting);
    pair(bg, i, 2, StatCaption(kBattingAttributes[i], "BattingAttributeLabel" + n, batting),
         battingAttributes_[static_cast<std::size_t>(i)]);
  }
  auto* createBatting = StatCommand("Create Batting Stats", "CreateBattingStatsCommand", batting);
  connect(createBatting, &QPushButton::clicked, this, [this] { CreateBattingClicked(); });
  bg->addWidget(createBatting, 4, 0, 1, 4);

  QGroupBox* pitching = nullptr;
  QGridLayout* pg = SubFrame("Pitching", "CreatePitchingFrame", creation_, pitching);
  pitchingGames_ = StatList("PitchingGamesList", games, true, pitching);
  QStringList roles;
  for (const char* r : kPitchingRoles) roles << r;
  role_ = StatList("PitchingRoleList", roles, false, pitching);
  // A hundred steps of 0.1 give "0.00" to "10.00". The list is editable, so an ERA between two
  // entries can be typed.
  era_ = StatList("PitchingERAList", NumberEntries(0, 100, 0.1, "%.2f"), true, pitching);
  pair(pg, 0, 0, StatCaption("Games", "PitchingGamesLabel", pitching), pitchingGames_);
  pair(pg, 1, 0, StatCaption("Role", "PitchingRoleLabel", pitching), role_);
  pair(pg, 2, 0, StatCaption("ERA", "PitchingERALabel", pitching), era_);
  static const char* const kPitchingAttributes[] = {"Walks", "Strikeouts"};
  for (int i = 0; i < 2; ++i) {
    const QString n = QString::number(i + 1);
    pitchingAttributes_[static_cast<std::size_t>(i)] = StatList("PitchingAttributeList" + n, levels, false, pitching);
    pair(pg, 3 + i, 0, StatCaption(kPitchingAttributes[i], "PitchingAttributeLabel" + n, pitching),
         pitchingAttributes_[static_cast<std::size_t>(i)]);
  }
  auto* createPitching = StatCommand("Create Pitching Stats", "CreatePitchingStatsCommand", pitching);
  connect(createPitching, &QPushButton::clicked, this, [this] { CreatePitchingClicked(); });
  pg->addWidget(createPitching, 5, 0, 1, 2);

  QGroupBox* fielding = nullptr;
  QGridLayout* fg = SubFrame("Fielding", "CreateFieldingFrame", creation_, fielding);
  // The dashes take index 0 and mean no position, which makes every other index equal to its
  // position number.
  QStringList positions{"---------"};
  for (int pos = 1; pos <= kFieldRows; ++pos) positions << QString::fromStdString(PositionName(p_, pos));
  // The width in the format pads one-digit entries with a space, so 7 is shown as " 7" and lines
  // up with "10". The index is the range value.
  const QStringList ranges = NumberEntries(0, 10, 1, "%2.0f");
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    positions_[static_cast<std::size_t>(i)] = StatList("PositionList" + n, positions, false, fielding);
    ranges_[static_cast<std::size_t>(i)] = StatList("RangeList" + n, ranges, false, fielding);
    pair(fg, i, 0, StatCaption("Position-" + n, "PositionListLabel" + n, fielding), positions_[static_cast<std::size_t>(i)]);
    pair(fg, i, 2, StatCaption("Range", "RangeListLabel" + n, fielding), ranges_[static_cast<std::size_t>(i)]);
  }
  auto* createFielding = StatCommand("Create Fielding Stats", "CreateFieldingCommand", fielding);
  connect(createFielding, &QPushButton::clicked, this, [this] { CreateFieldingClicked(); });
  fg->addWidget(createFielding, 4, 0, 1, 4);

  row->addWidget(batting, 0, Qt::AlignTop);
  row->addWidget(pitching, 0, Qt::AlignTop);
  row->addWidget(fielding, 0, Qt::AlignTop);
  return creation_;
}

QGroupBox* ZtPlayerStatEditor::BuildAdjustment() {
  adjustment_ = new QGroupBox("Real Playing Time Adjustment", this);
  adjustment_->setObjectName("AdjustRealStatsFrame");
  auto* v = new QVBoxLayout(adjustment_);
  auto* note = StatCaption("Increase or decrease real stat totals.", "AdjustmentNoteLabel", adjustment_);
  v->addWidget(note);
  auto* line = new QHBoxLayout;
  line->addWidget(StatCaption("Adjustment %", "ProjectionLabel", adjustment_));
  // Made without Box, so this field is not bound to the model: Refresh never overwrites it, Save
  // never sees it, and AdjustClicked reads it directly.
  projection_ = new QLineEdit("10", adjustment_);
  projection_->setObjectName("ProjectionText");
  projection_->setFixedWidth(kStatBoxWidth);
  line->addWidget(projection_);
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = StatCommand(i == 0 ? "-" : "+", QString("ProjectionAdjustmentCommand%1").arg(i), adjustment_);
    b->setFixedWidth(36);
    // i is captured by value because the loop variable is gone by the time of a click. Button 0
    // decreases and button 1 increases.
    connect(b, &QPushButton::clicked, this, [this, i] { AdjustClicked(i == 1); });
    line->addWidget(b);
  }
  line->addStretch();
  v->addLayout(line);
  auto* small = StatCaption("Note: Very small % changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)",
                            "SmallChangesNoteLabel", adjustment_);
  small->setWordWrap(true);
  v->addWidget(small);
  return adjustment_;
}

// Chains the boxes in this order: the batting totals, the batting splits row by row, the pitching
// totals, the pitching splits. Each split row goes total, vs-left, vs-right before the next row
// starts.
void ZtPlayerStatEditor::SetTabOrder() {
  const auto named = [this](const QString& n) { return findChild<QLineEdit*>(n); };
  std::vector<QWidget*> order;
  for (int i = 1; i <= 5; ++i) order.push_back(named(QString("BatMiscText%1").arg(i)));
  for (const char* table : {"Bat", "Pitch"}) {
    if (QString(table) == "Pitch")
      for (int i = 1; i <= 14; ++i) order.push_back(named(QString("PitchMiscText%1").arg(i)));
    for (int row = 1; row <= kStatRows; ++row)
      for (const char* column : {"TotText", "VsLeftText", "VsRightText"})
        order.push_back(named(QString("%1%2%3").arg(table, column).arg(row)));
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// Returns a reference into the working set, so what the model's Save writes through it lands there
// at once, with no copy to put back.
PlayerRecord& ZtPlayerStatEditor::Record() {
  return p_.working->PlayerTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)];
}
PlayerExtraRecord& ZtPlayerStatEditor::Extra() {
  return p_.working->PlayerExtraTable[static_cast<std::size_t>(slot_)][static_cast<std::size_t>(index_)];
}
// The player's league season, or none when the table has no row for it.
const EraRecord* ZtPlayerStatEditor::Season() {
  const PlayerRecord& r = Record();
  // The table is asked first, so EraTable is reached only for a league and year it contains. The
  // null result is passed on to the create functions as "no season".
  if (!EraRecordTable::Contains(r.StatLeague, r.StatYear)) return nullptr;
  return &p_.era->EraTable(r.StatLeague, r.StatYear);
}

// Reloads the whole window from the records and discards typed values, since Show refills every
// box of the model. Refresh must stay after Show, as it copies the model's texts to the widgets.
void ZtPlayerStatEditor::Activate() {
  const bool real = kind_ == 1;
  creation_->setEnabled(real);
  adjustment_->setEnabled(real);
  const PlayerRecord& r = Record();
  model_.Show(r, Extra(), kind_);
  setWindowTitle(QString::fromStdString(Cp1252ToUtf8(model_.caption())));
  heading_->setText(QString::fromStdString(Cp1252ToUtf8(model_.heading())));
  QPalette colours = heading_->palette();
  // The heading takes the colours of the working set's current team. Without a directory, or with
  // a number outside 1 to kTeamNumberCapacity, club is null and the window's palette is used.
  const int team = p_.working->CurrentTeam;
  const TeamRecord* club = p_.directory && team >= 1 && team <= kTeamNumberCapacity
                               ? &p_.directory->TeamTable[static_cast<std::size_t>(team)]
                               : nullptr;
  // A team never given colours has both alike; the window's own colours read.
  if (club != nullptr && club->HomeForeColor != club->HomeBackColor) {
    colours.setColor(QPalette::WindowText, ToQColor(club->HomeForeColor));
    colours.setColor(QPalette::Window, ToQColor(club->HomeBackColor));
  } else {
    colours = palette();
  }
  heading_->setPalette(colours);
  for (QWidget* steal : steals_) steal->setVisible(model_.stealsShown());

  // The average and ERA come as texts because they may fall between two entries; the other
  // preselections are list indices.
  const CreationPreselection pre = PreselectCreation(r, kind_);
  Preselect(battingGames_, pre.battingGames);
  Preselect(starter_, pre.starter);
  PreselectText(average_, pre.average);
  Preselect(pitchingGames_, pre.pitchingGames);
  PreselectText(era_, pre.era);
  Preselect(role_, pre.role);
  for (std::size_t i = 0; i < 3; ++i) {
    Preselect(positions_[i], pre.positions[i]);
    Preselect(ranges_[i], pre.ranges[i]);
  }
  const AttributeChoices& last = LastAttributeChoices();
  for (std::size_t i = 0; i < 4; ++i) Preselect(battingAttributes_[i], last.batting[i]);
  for (std::size_t i = 0; i < 2; ++i) Preselect(pitchingAttributes_[i], last.pitching[i]);
  Refresh();
}

// Runs at each keystroke: typing "120" as a total passes "1", "12" and "120" to the model, which
// divides each one anew. Split boxes must go through the model's setters for that; a Plain box has
// no dependants, so its string is simply replaced.
void ZtPlayerStatEditor::Typed(const Binding& b, const QString& text) {
  const std::string typed = text.toStdString();
  switch (b.role) {
    case Role::Plain: *b.text = typed; break;
    case Role::Total: model_.SetTotal(b.table, b.row, typed); break;
    case Role::VsLeft: model_.SetVsLeft(b.table, b.row, typed); break;
    case Role::VsRight: model_.SetVsRight(b.table, b.row, typed); break;
  }
  Refresh();
}

void ZtPlayerStatEditor::Refresh() {
  for (const Binding& b : bindings_) {
    const QString text = QString::fromStdString(*b.text);
    // Only a differing box is rewritten. setText moves the cursor to the end, so without the test
    // someone correcting a digit in the middle of a number would lose their place at every key.
    if (b.box->text() != text) b.box->setText(text);
  }
  battingAvg_->setText(QString::fromStdString(model_.battingAvgLabel()));
  pitchingAvg_->setText(QString::fromStdString(model_.pitchingAvgLabel()));
  pitchingEra_->setText(QString::fromStdString(model_.pitchingEraLabel()));
}

void ZtPlayerStatEditor::Tell(const std::optional<std::string>& message, const std::string& title) {
  // The boxes are brought up to date before the prompt, which holds up the code until answered.
  // This also happens when there is no message, since the command has then changed the model
  // without going through Typed.
  Refresh();
  if (message) p_.Prompt().Message(*message, title, PromptButtons::Ok);
}

// Nothing is collected from the widgets here, because Typed has kept the model current. On a
// refusal the window stays open with its values, and the message serves as both text and title.
void ZtPlayerStatEditor::SaveClicked() {
  if (auto refused = model_.Save(Record(), Extra())) {
    p_.Prompt().Message(*refused, *refused, PromptButtons::Ok, PromptIcon::Critical);
    return;
  }
  // Set before closing, since OpenPlayerStatEditor reads it through Saved once exec returns.
  saved_ = true;
  accept();
}

void ZtPlayerStatEditor::CancelClicked() {
  const PromptAnswer answer = p_.Prompt().Message(kStatCancelQuestion, kStatCancelQuestion, PromptButtons::YesNo);
  // On No the window and its typed values stay. On Yes it closes with saved_ still false, so the
  // opener is told that nothing was saved.
  if (StatEditor::CancelCloses(answer == PromptAnswer::Yes)) reject();
}

void ZtPlayerStatEditor::CreateBattingClicked() {
  BattingCreation in;
  in.games = ListText(battingGames_);
  in.starter = starter_->currentIndex();
  in.average = ListText(average_);
  // A reference to the shared choices, so the levels are remembered for the next opening even when
  // the creation answers with a message.
  std::array<int, 4>& levels = LastAttributeChoices().batting;
  for (std::size_t i = 0; i < 4; ++i) levels[i] = battingAttributes_[i]->currentIndex();
  // Turns list indices into signed steps around the neutral level: index 5 becomes 2 and index 1
  // becomes -2.
  in.power = levels[0] - 3;
  in.speed = levels[1] - 3;
  in.walks = levels[2] - 3;
  in.strikeouts = levels[3] - 3;
  Tell(CreateBattingStats(model_, in, Season()), "");
}

void ZtPlayerStatEditor::CreatePitchingClicked() {
  PitchingCreation in;
  in.games = pitchingGames_->currentIndex() < 0 ? 0 : pitchingGames_->currentIndex();
  in.role = role_->currentIndex();
  in.era = ListText(era_);
  std::array<int, 2>& levels = LastAttributeChoices().pitching;
  for (std::size_t i = 0; i < 2; ++i) levels[i] = pitchingAttributes_[i]->currentIndex();
  in.walks = levels[0] - 3;
  in.strikeouts = levels[1] - 3;
  Tell(CreatePitchingStats(model_, in, Season()), "");
}

void ZtPlayerStatEditor::CreateFieldingClicked() {
  FieldingCreation in;
  // Indices serve directly as position numbers and range values, as the lists were built for that.
  // An index of -1, meaning nothing selected, counts as 0.
  for (std::size_t i = 0; i < 3; ++i) {
    in.positions[i] = positions_[i]->currentIndex() < 0 ? 0 : positions_[i]->currentIndex();
    in.ranges[i] = ranges_[i]->currentIndex() < 0 ? 0 : ranges_[i]->currentIndex();
  }
  // The playing time comes from the batting and pitching frames, so their games and starter
  // choices also shape the fielding figures.
  in.battingGames = ListText(battingGames_);
  in.pitchingGames = pitchingGames_->currentIndex() < 0 ? 0 : pitchingGames_->currentIndex();
  in.starter = starter_->currentIndex();
  Tell(CreateFieldingStats(model_, in), kFieldingSelectionTitle);
}

void ZtPlayerStatEditor::AdjustClicked(bool more) {
  // The percentage goes on as typed; reading it and any complaint about it are left to
  // AdjustPlayingTime, whose message Tell shows.
  Tell(AdjustPlayingTime(model_, projection_->text().toStdString(), more), "");
}

bool OpenPlayerStatEditor(Program& p, QWidget* parent, int teamSlot, int rosterIndex, int statSet) {
  // Slots and places count from 1, so 0 is refused too. The check comes before anything is
  // changed, so a refused call leaves the working set's pointers alone.
  if (teamSlot < 1 || teamSlot > kSlotCount || rosterIndex < 1 || rosterIndex > kRosterPlaces) return false;
  WorkingSet& w = *p.working;
  // These three keep pointing at the player after the window closes, also when the user cancels.
  w.TeamSlot = teamSlot;
  w.RosterIndex = rosterIndex;
  w.StatSet = statSet == 2 ? 2 : 1;
  ZtPlayerStatEditor window(p, parent, teamSlot, rosterIndex, w.StatSet);
  // Blocks until the window closes. The window is a local object and still exists afterwards, so
  // its result can be read on the next line.
  window.exec();
  return window.Saved();
}

}  // namespace bb
