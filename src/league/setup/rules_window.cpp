/*
 * Builds the rules dialog from the control table and carries values between its widgets and the
 * rules record. The constructor builds the pages and then wires them, and both work through
 * controls_, the map from control name to widget. Activate fills the widgets from the record each
 * time the window opens. Some choices change the record in memory at once; the rest stay in the
 * widgets until SaveCommand gathers them into a form, while reject reloads the rules. teamOrder_
 * ties list rows to team numbers, and activating_ keeps the filling of boxes from counting as
 * typing.
 */
#include "league/setup/rules_window.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "league/setup/rules_fields.h"
#include "league/setup/rules_gm.h"
#include "league/setup/rules_presets.h"
#include "league/setup/rules_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "records/settings/settings_record.h"
#include "store/league/league_rules.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using K = RulesControlKind;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Sub-page|Frame" on the usage page.
std::string SubPageOf(const std::string& frame) {
  // "A|B" gives "A"; a frame without a bar gives "", which BuildPage takes as a place in the
  // page's own columns.
  auto bar = frame.find('|');
  return bar == std::string::npos ? std::string() : frame.substr(0, bar);
}
std::string FrameCaptionOf(const std::string& frame) {
  auto bar = frame.find('|');
  return bar == std::string::npos ? frame : frame.substr(bar + 1);
}

// Frames per row of each page.
int ColumnsOf(int page) {
  switch (page) {
    case kGeneralPage: return 3;
    case kRostersPage: return 3;
    case kQuickSetupPage: return 1;
    default: return 2;
  }
}

// The control names of one usage table, without their index: Indexed adds (0) for the regular
// season or (1) for the playoffs, so each entry stands for two sets of usage list, penalty list
// and clear button.
struct UsageFrame {
  const char* usage;
  const char* penalty;
  const char* clear;
  UsageTableKind kind;
};
constexpr UsageFrame kUsageFrames[] = {
    {"BatUsageList", "BatPenaltyList", "ClearABPACommand", UsageTableKind::Batting},
    {"PitchingUsageList", "PitchingPenaltyList", "ClearIPBFCommand", UsageTableKind::Pitching},
    {"PitchingGSUsageList", "PitchingGSPenaltyList", "ClearGSCommand", UsageTableKind::Starts},
};

// A long check box caption broken into lines at blanks, so its frame keeps to its column.
QString Wrapped(const std::string& caption, std::size_t width = 44) {
  std::string out, line;
  std::size_t start = 0;
  // The last word ends at size(), which moves start to size() + 1 and ends the loop; an empty
  // caption passes once and gives an empty text.
  while (start <= caption.size()) {
    std::size_t end = caption.find(' ', start);
    if (end == std::string::npos) end = caption.size();
    const std::string word = caption.substr(start, end - start);
    // The 1 is the blank before the word: with a width of 44, a line of 40 takes a word of 3 but
    // breaks before a word of 4. A word longer than the width stays whole on its own line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = word;
    } else {
      line += (line.empty() ? "" : " ") + word;
    }
    start = end + 1;
  }
  out += line;
  return Q(out);
}

// A frame of very many check boxes (no lists) lays them in two columns.
bool TwoColumns(const std::vector<const RulesControl*>& controls) {
  // 13 check boxes are enough for two columns, but a single list among them keeps the frame in
  // one.
  if (controls.size() <= 12) return false;
  return std::none_of(controls.begin(), controls.end(), [](const RulesControl* c) {
    return c->kind == RulesControlKind::List || c->kind == RulesControlKind::MultiList;
  });
}

// The room a frame's controls take, in rows.
int FrameRoom(const std::vector<const RulesControl*>& controls) {
  // An estimate for balancing columns, not a measured height. Two rows go to the frame itself, and
  // long captions add rows: a check box with 130 characters counts 1 + 130 / 60 = 3. Fourteen
  // short check boxes make 16 rows, which two columns reduce to 9.
  int rows = 2;
  for (const RulesControl* c : controls) {
    if (c->kind == RulesControlKind::MultiList) rows += 7;
    else if (c->kind == RulesControlKind::Note) rows += 1 + static_cast<int>(c->caption.size() / 90);
    else rows += 1 + static_cast<int>(c->caption.size() / 60);
  }
  return TwoColumns(controls) ? rows / 2 + 1 : rows;
}

// Gives the form in which the control table names array controls: "USEDHcheck" and 2 become
// "USEDHcheck(2)".
std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// The check boxes and lists a quick setup sets.
const char* const kPresetControls[] = {"UseTransactionDatesCheck", "UseDailyCheck", "DontUseAdditionalTransactionDatesCheck",
                                       "OneGameInjuryCheck", "InjuryCheck", "MaximumInjuryList", "ComputerGMCheck",
                                       "RequireRestCheck", "CatcherFatigueCheck", "AlternateRealityCheck", "RainoutsCheck"};

}  // namespace

RulesWindow::RulesWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTRULESFORM");
  setWindowTitle("Rules Menu");
  // The same pages whichever window opens it (some set fonts of their own).
  setFont(QApplication::font());
  // Build must come first, because Wire looks up by name the widgets that Build put into
  // controls_.
  Build();
  Wire();
}

// Null for a name that no widget has. Names must match the control table exactly, index and letter
// case included.
QWidget* RulesWindow::Control(const std::string& name) const {
  auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void RulesWindow::Build() {
  auto* v = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // Tabs are added in page order, so a tab's index is its page number; the page memory and
  // tabs_->widget(kGeneralPage) depend on this.
  for (int page = 0; page < kRulesPageCount; ++page) tabs_->addTab(BuildPage(page), Q(RulesPageCaptions()[page]));
  v->addWidget(tabs_, 1);
  auto* bottom = new QHBoxLayout;
  userCreatedLabel_ = new QLabel(" User Created League ", this);
  userCreatedLabel_->setObjectName("UserCreatedLeagueLabel");
  userCreatedLabel_->setVisible(false);
  bottom->addWidget(userCreatedLabel_);
  bottom->addStretch(1);
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVE");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCEL");
  // These two are not made by BuildFrame, so they are entered by hand for Wire and the lock pass
  // to find.
  controls_["SAVE"] = save;
  controls_["CANCEL"] = cancel;
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  v->addLayout(bottom);

  // The alternate-reality explanation, shown over the general page by "?".
  alternateRealityFrame_ = new QGroupBox("Alternate Realiity", tabs_->widget(kGeneralPage));
  // The frame is a child of the general page but in no layout, so it floats above the page's
  // controls and is placed by hand when "?" is pressed. The pages must exist before it is made.
  alternateRealityFrame_->setObjectName("AlternateRealityFrame");
  auto* af = new QVBoxLayout(alternateRealityFrame_);
  auto* close = new QPushButton("X", alternateRealityFrame_);
  close->setObjectName("Label39");
  close->setFixedWidth(28);
  af->addWidget(close, 0, Qt::AlignRight);
  auto* text = new QLabel(Q(AlternateRealityText()), alternateRealityFrame_);
  text->setObjectName("ModeLabel(0)");
  text->setWordWrap(true);
  af->addWidget(text);
  // Without a filled background the controls beneath would show through the text.
  alternateRealityFrame_->setAutoFillBackground(true);
  alternateRealityFrame_->resize(560, 300);
  alternateRealityFrame_->hide();
  controls_["Label39"] = close;
  connect(close, &QPushButton::clicked, alternateRealityFrame_, &QWidget::hide);
  resize(1264, 764);
}

QWidget* RulesWindow::BuildPage(int page) {
  // The frames of the page in their order, and those of the usage sub-pages.
  std::vector<std::string> frames;
  // The map sorts its keys, so the frames vector beside it keeps the order in which the table
  // first names them. The stored pointers lead into the table itself, which must stay in place
  // while the page is built.
  std::map<std::string, std::vector<const RulesControl*>> byFrame;
  for (const RulesControl& c : RulesWindowControls()) {
    if (c.page != page) continue;
    // Tested before the next line, whose operator[] creates the entry.
    if (byFrame.count(c.frame) == 0) frames.push_back(c.frame);
    byFrame[c.frame].push_back(&c);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  auto* v = new QVBoxLayout(content);
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  // Frames go to the column that is shortest so far, by the room their controls take.
  const int columns = ColumnsOf(page);
  std::vector<QVBoxLayout*> column;
  std::vector<int> height(static_cast<std::size_t>(columns), 0);
  for (int i = 0; i < columns; ++i) {
    column.push_back(new QVBoxLayout);
    row->addLayout(column.back(), 1);
  }
  QTabWidget* sub = nullptr;
  std::map<std::string, QHBoxLayout*> subRows;
  for (const std::string& frame : frames) {
    const auto& controls = byFrame[frame];
    QGroupBox* box = BuildFrame(frame, controls);
    const std::string subPage = SubPageOf(frame);
    if (!subPage.empty()) {
      // The inner tabs are made when the first sub-page frame turns up, so a page without such
      // frames gets none. They are added to the page's vertical layout and so sit below the
      // columns.
      if (sub == nullptr) {
        sub = new QTabWidget(content);
        sub->setObjectName("UsageTab");
        v->addWidget(sub);
      }
      // Frames of one sub-page share a row; the first of them creates the tab, which puts the tabs
      // in table order.
      if (subRows.count(subPage) == 0) {
        auto* w = new QWidget;
        subRows[subPage] = new QHBoxLayout(w);
        sub->addTab(w, Q(subPage));
      }
      subRows[subPage]->addWidget(box);
      continue;
    }
    // min_element returns the first of equal heights, so ties go to the left. With three columns
    // and rooms of 10, 6, 8 and 5, the first three frames fill the columns from the left and the
    // fourth goes under the second, raising it to 11.
    const auto shortest = static_cast<std::size_t>(std::min_element(height.begin(), height.end()) - height.begin());
    column[shortest]->addWidget(box);
    height[shortest] += FrameRoom(controls);
  }
  // The stretch takes the spare height of a short column, so its frames stay at the top.
  for (QVBoxLayout* c : column) c->addStretch(1);
  v->addStretch(1);
  scroll->setWidget(content);
  return scroll;
}

// Makes one widget for each table entry, names it, enters it in controls_ and places it in the
// grid. BuildPage passes only frames with at least one control, so perColumn is at least 1 and the
// division below holds.
QGroupBox* RulesWindow::BuildFrame(const std::string& frame, const std::vector<const RulesControl*>& controls) {
  auto* box = new QGroupBox(Q(FrameCaptionOf(frame)));
  auto* g = new QGridLayout(box);
  // A frame of many controls lays them in two columns, each a label and a control.
  const int perColumn = TwoColumns(controls) ? static_cast<int>((controls.size() + 1) / 2) : static_cast<int>(controls.size());
  int index = 0;
  for (const RulesControl* c : controls) {
    // Fills downwards first. With 13 controls perColumn is 7: index 6 is the last row of the left
    // half, index 7 starts again at row 0 in grid column 2, and index 12 ends at row 5.
    const int row = index % perColumn;
    const int col = (index / perColumn) * 2;
    ++index;
    QWidget* w = nullptr;
    QLabel* label = nullptr;
    // Only these kinds need a label beside them; the others carry the caption in the widget
    // itself.
    if (!c->caption.empty() && (c->kind == K::List || c->kind == K::Text || c->kind == K::MultiList)) {
      label = new QLabel(Q(c->caption), box);
      label->setToolTip(Q(c->tip));
      if (c->caption.size() > 24) label->setWordWrap(true);
    }
    // Each kind of RulesControlKind has a case that sets w, which the lines after the switch use
    // without a test. A new kind needs its case here.
    switch (c->kind) {
      case K::Check: w = new QCheckBox(Wrapped(c->caption), box); break;
      case K::Option: w = new QRadioButton(Q(c->caption), box); break;
      case K::Button: w = new QPushButton(Q(c->caption), box); break;
      case K::Text: w = new QLineEdit(box); break;
      case K::Note: {
        auto* l = new QLabel(Q(c->caption), box);
        l->setWordWrap(true);
        // The logo preview. Its size is fixed because ShowLogo scales the picture to the label's
        // size.
        if (c->name == "Image1") {
          l->setFixedSize(160, 120);
          l->setAlignment(Qt::AlignCenter);
          l->setFrameShape(QFrame::Box);
        }
        w = l;
        break;
      }
      case K::MultiList: {
        auto* l = new QListWidget(box);
        l->setSelectionMode(QAbstractItemView::MultiSelection);
        l->setMinimumHeight(150);
        w = l;
        break;
      }
      case K::List: {
        // The logo list stays open as a plain list with single selection; its entries come from
        // the logo folder in FillLogoList, not from the fixed entries.
        if (c->name == "File1") {
          auto* l = new QListWidget(box);
          l->setMinimumHeight(110);
          w = l;
        } else {
          auto* combo = new QComboBox(box);
          combo->setMaxVisibleItems(20);
          combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
          // The width follows the longest entry but is kept between 8 and 16 characters, so one
          // long entry cannot widen the whole column.
          std::size_t longest = 8;
          for (const std::string& e : RulesListEntries(c->name)) {
            combo->addItem(Q(e));
            longest = std::max(longest, e.size());
          }
          combo->setMinimumContentsLength(static_cast<int>(std::min<std::size_t>(longest, 16)));
          w = combo;
        }
        break;
      }
    }
    w->setObjectName(Q(c->name));
    w->setToolTip(Q(c->tip));
    controls_[c->name] = w;
    if (label != nullptr) {
      g->addWidget(label, row, col);
      g->addWidget(w, row, col + 1);
    } else {
      // Without a label the widget spans both grid columns of its half.
      g->addWidget(w, row, col, 1, 2);
    }
  }
  g->setColumnStretch(1, 1);
  // Row perColumn is the empty one below the last control; it takes the spare height and keeps the
  // controls together at the top.
  g->setRowStretch(perColumn, 1);
  return box;
}

// A position past the end shows no selection, and so does -1. setCurrentIndex does not emit
// activated, so setting a list this way never runs the storing handlers in Wire.
void RulesWindow::SetCombo(const std::string& name, int position) {
  if (auto* c = ControlAs<QComboBox>(name)) c->setCurrentIndex(position < c->count() ? position : -1);
}

int RulesWindow::ComboPosition(const std::string& name) const {
  auto* c = ControlAs<QComboBox>(name);
  return c == nullptr ? -1 : c->currentIndex();
}

// Connects each control to its effect, once for the life of the window. Handlers read
// p_.rules->LeagueRules when they run, so they act on the record as it then stands, also after a
// reload.
void RulesWindow::Wire() {
  // Lists that store at once: a person's choice (not one the window makes).
  for (const auto& [name, widget] : controls_) {
    if (!RulesControlStoresAtOnce(name)) continue;
    // Only combo boxes are connected here; the option buttons and the clickable lists have their
    // own handlers below. The name is copied into the handler, which outlives this loop.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      connect(combo, &QComboBox::activated, this, [this, n = name](int position) {
        StoreRulesControl(p_.rules->LeagueRules, n, position);
      });
    }
  }
  // Both buttons store under the one name without index, and the button's number is the value.
  for (int i = 0; i <= 1; ++i) {
    if (auto* option = ControlAs<QRadioButton>(Indexed("SacrificeOption", i))) {
      connect(option, &QRadioButton::clicked, this, [this, i] { StoreRulesControl(p_.rules->LeagueRules, "SacrificeOption", i); });
    }
  }
  // textChanged also fires when the window sets the text itself. The activating_ test stops such a
  // fill from writing the displayed text back to the record. A typed value outside its range
  // leaves the field as it was.
  for (const char* name : {"UsageExceptionAbText", "UsageExceptionIpText", "UsageExceptionOPSText", "UsageExceptionWhipText"}) {
    connect(ControlAs<QLineEdit>(name), &QLineEdit::textChanged, this, [this, n = std::string(name)](const QString& text) {
      if (!activating_) StoreUsageExemption(p_.rules->LeagueRules, n, text.toStdString());
    });
  }
  // The usage tables: a usage position shows its step; a step is stored there.
  for (const UsageFrame& f : kUsageFrames) {
    for (int level = 0; level <= 1; ++level) {
      auto* usage = ControlAs<QComboBox>(Indexed(f.usage, level));
      auto* penalty = ControlAs<QComboBox>(Indexed(f.penalty, level));
      const UsageTableKind kind = f.kind;
      connect(usage, &QComboBox::activated, this, [this, kind, level, penalty](int u) {
        penalty->setCurrentIndex(UsagePenaltyAt(UsageTable(p_.rules->LeagueRules, kind), level, u));
      });
      connect(penalty, &QComboBox::activated, this, [this, kind, level, usage](int v) {
        // Without a usage position there is no place to store the step.
        if (usage->currentIndex() < 0) return;
        ChooseUsagePenalty(UsageTable(p_.rules->LeagueRules, kind), level, usage->currentIndex(), v);
      });
      // After the clear the lists are read again from the table, so they show position 99 and step
      // 0 for the emptied level.
      connect(ControlAs<QPushButton>(Indexed(f.clear, level)), &QPushButton::clicked, this, [this, kind, level] {
        ClearUsageLevel(UsageTable(p_.rules->LeagueRules, kind), level);
        ShowUsageTables();
      });
    }
  }
  connect(ControlAs<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
    const std::string q = "Reset all usage rules?";
    if (p_.Prompt().Message(q, q, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return;
    // Clearing a box runs its textChanged handler, which may write to the record. DeleteUsageRules
    // comes after this, so the zeros it stores are what remains.
    for (const char* name : {"UsageExceptionAbText", "UsageExceptionIpText", "UsageExceptionOPSText", "UsageExceptionWhipText"})
      ControlAs<QLineEdit>(name)->clear();
    DeleteUsageRules(p_.rules->LeagueRules);
    ShowUsageTables();
    p_.Prompt().Message("Usage Rules Reset!", "Usage Rules Reset!");
  });
  // The quick setups.
  for (int b = 1; b <= kQuickSetupCount; ++b) {
    connect(ControlAs<QPushButton>(Indexed("QuickSetupCommand", b)), &QPushButton::clicked, this, [this, b] {
      // RunQuickSetup returns false when the question is answered with No, and then nothing on
      // screen changes. After a preset only the controls it governs are refreshed; a full refill
      // would lose the edits that other boxes hold until Save.
      if (RunQuickSetup(p_, b)) RefreshPresetControls();
    });
  }
  connect(ControlAs<QPushButton>("Label36"), &QPushButton::clicked, this, [this] {
    // The position is worked out at each press, because the page may have been resized since.
    QWidget* page = tabs_->widget(kGeneralPage);
    alternateRealityFrame_->move((page->width() - alternateRealityFrame_->width()) / 2,
                                 (page->height() - alternateRealityFrame_->height()) / 2);
    alternateRealityFrame_->show();
    alternateRealityFrame_->raise();
  });
  // Pitch-by-pitch presets store at once.
  auto pitchByPitch = [this](int basesEmpty, int runnersOn) {
    // Setting the lists from code does not trigger their own storing handlers, so the three
    // positions are read back and stored explicitly. "Always" sets the first two lists to 1,
    // "Never" to 0, and both set ScoreWithin to 0.
    SetCombo("BasesEmptyList", basesEmpty);
    SetCombo("RunnersOnList", runnersOn);
    SetCombo("ScoreWithin", 0);
    for (const char* n : {"BasesEmptyList", "RunnersOnList", "ScoreWithin"}) StoreRulesControl(p_.rules->LeagueRules, n, ComboPosition(n));
  };
  connect(ControlAs<QPushButton>("AlwaysPitchCommand"), &QPushButton::clicked, this, [pitchByPitch] { pitchByPitch(1, 1); });
  connect(ControlAs<QPushButton>("NeverPitchCommand"), &QPushButton::clicked, this, [pitchByPitch] { pitchByPitch(0, 0); });
  // The computer general managers.
  connect(ControlAs<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { TurnOffAllComputerGms(p_); });
  // The box as it stands on screen decides, so a tick that has not been saved yet already counts.
  connect(ControlAs<QPushButton>("SetAllTeamsToComputerGeneralManagersCommand"), &QPushButton::clicked, this,
          [this] { TurnOnAllComputerGms(p_, ControlAs<QCheckBox>("ComputerGMCheck")->isChecked()); });
  connect(ControlAs<QPushButton>("AboutGeneralManagerCommand"), &QPushButton::clicked, this,
          [this] { ShowGeneralManagerInfo(p_); });
  // clicked comes only from the user, not from setChecked, so FillControls sets the same enabled
  // state for itself.
  connect(ControlAs<QCheckBox>("UseDailyCheck"), &QCheckBox::clicked, this,
          [this](bool checked) { ControlAs<QCheckBox>("SuspensionCheck")->setEnabled(!checked); });
  // Milestones and teams: a click stores the entry's state at once.
  connect(ControlAs<QListWidget>("BatterMilestoneList"), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The list toggles the item before itemClicked arrives, so isSelected is already the new
    // state. The row is passed on as the milestone's position.
    auto* list = ControlAs<QListWidget>("BatterMilestoneList");
    BatterMilestoneFlag(p_.rules->LeagueRules, list->row(item)) = SelectionFlag(item->isSelected());
  });
  connect(ControlAs<QListWidget>("PitcherMilestoneList"), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    auto* list = ControlAs<QListWidget>("PitcherMilestoneList");
    PitcherMilestoneFlag(p_.rules->LeagueRules, list->row(item)) = SelectionFlag(item->isSelected());
  });
  // The pause list and the favourite list work alike and differ only in their flags and control
  // names, so one loop wires both.
  for (bool pause : {true, false}) {
    auto* list = ControlAs<QListWidget>(pause ? "PauseTeamList" : "TEAMList");
    connect(list, &QListWidget::itemClicked, this, [this, list, pause](QListWidgetItem* item) {
      const int row = list->row(item);
      // A row is a place in the sorted list, not a team number; teamOrder_ translates it, and a
      // row outside it stores nothing.
      if (row < 0 || row >= static_cast<int>(teamOrder_.size())) return;
      LeagueRulesRecord& rules = p_.rules->LeagueRules;
      const int team = teamOrder_[static_cast<std::size_t>(row)];
      (pause ? PauseTeamFlag(rules, team) : FavouriteTeamFlag(rules, team)) = SelectionFlag(item->isSelected());
    });
    for (bool selected : {true, false}) {
      const char* button = pause ? (selected ? "SelectAllPauseTeamsCommand" : "ClearAllPauseTeamsCommand")
                                 : (selected ? "SelectAllTeamsFavoriteCommand" : "ClearFavoriteTeamSelectionCommand");
      // The flags are set in the record first and the lists then refilled from it, so the screen
      // follows the record. FillTeamLists refills both lists; its argument only chooses how the
      // pause list is trimmed.
      connect(ControlAs<QPushButton>(button), &QPushButton::clicked, this, [this, pause, selected] {
        SetAllTeamFlags(p_.rules->LeagueRules, pause, selected);
        FillTeamLists(pause);
      });
    }
  }
  // The information page.
  connect(ControlAs<QComboBox>("SalaryValueList"), &QComboBox::currentIndexChanged, this,
          [this](int position) { ControlAs<QLineEdit>("QvtMinText")->setEnabled(position == 0); });
  // A click only previews the file; the record changes when the logo is assigned.
  connect(ControlAs<QListWidget>("File1"), &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowLogo(item->text().toStdString()); });
  connect(ControlAs<QPushButton>("USELOGOCommand"), &QPushButton::clicked, this, [this] {
    auto* list = ControlAs<QListWidget>("File1");
    std::optional<std::string> highlighted;
    // A list can have a current item that is not selected, so both are tested. Otherwise the value
    // stays empty and AssignLeagueLogo answers with its message.
    if (list->currentItem() != nullptr && list->currentItem()->isSelected()) highlighted = list->currentItem()->text().toStdString();
    AssignLeagueLogo(p_, highlighted);
  });
  connect(ControlAs<QPushButton>("Command4"), &QPushButton::clicked, this, [this] {
    DeleteLeagueLogo(p_);
    ControlAs<QLabel>("Image1")->clear();
  });
  // The page memory: a change of page, and a press on the tabs.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) { StoreRulesPage(p_, page); });
  // A press on the tab already shown changes no index and so emits no currentChanged; this
  // connection is what stores the page in that case.
  connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int) { StoreRulesPage(p_, tabs_->currentIndex()); });
  connect(ControlAs<QPushButton>("SAVE"), &QPushButton::clicked, this, [this] { SaveCommand(); });
  connect(ControlAs<QPushButton>("CANCEL"), &QPushButton::clicked, this, [this] { CancelCommand(); });
}

// Runs at each opening, also for a window that is used again, so it must set every state that can
// differ from the last time. The order matters: controls are filled before the locks are applied,
// and activating_ stays true until all boxes have their text.
void RulesWindow::Activate() {
  activating_ = true;
  LeagueRulesRecord& r = p_.rules->LeagueRules;
  // 1. The logo list, the photo lists, the computer-GM buttons, the address book, the logo.
  FillLogoList();
  BeginRulesActivation(p_);
  // Any value other than "Y" counts as no game. The two buttons load and save teams through the
  // working set, and they are off while a game is in progress.
  const bool noGame = p_.session.GameInProgress != "Y";
  ControlAs<QPushButton>("SetAllTeamsToComputerGeneralManagersCommand")->setEnabled(noGame);
  ControlAs<QPushButton>("Command2")->setEnabled(noGame);
  // Without a file name this shows the logo stored for the league.
  ShowLogo(std::nullopt);
  // 2. Icon and caption.
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  setWindowTitle(Q("Baseball Rules: " + p_.folders.ActiveLeagueFolder.string()));
  // 3. The controls from the record.
  FillControls();
  // 4. Page memory.
  ShowPage(RulesPageToShow(p_));
  // 5. The alternate-reality box.
  const bool started = LeagueHasStarted(p_);
  auto* alternate = ControlAs<QCheckBox>("AlternateRealityCheck");
  // Once a team in use has replay wins or losses, the mode can no longer be changed here, and the
  // caption is chosen to match.
  alternate->setEnabled(!started);
  alternate->setText(Q(AlternateRealityCaption(started)));
  // 6. The team lists.
  FillTeamLists(false);
  // 7. The rest, and the locks last.
  userCreatedLabel_->setVisible(r.UserCreatedLeagueMark != 0);
  alternateRealityFrame_->hide();
  ApplyLocks();
  activating_ = false;
}

// setCurrentIndex emits currentChanged only for a different page, and that handler stores it. When
// the page is already in front there is no signal, so it is stored directly; either way it is
// remembered.
void RulesWindow::ShowPage(int page) {
  if (tabs_->currentIndex() == page) {
    StoreRulesPage(p_, page);
  } else {
    tabs_->setCurrentIndex(page);
  }
}

// Lists that are filled afresh come first, because a position is accepted only when the list is
// long enough: set before the entries exist, it would end as -1.
void RulesWindow::FillControls() {
  LeagueRulesRecord& r = p_.rules->LeagueRules;
  // The encyclopedia names, the decision clock and inactive options lists are filled again each time.
  auto* encyclopedias = ControlAs<QComboBox>("EncyclopediaList");
  encyclopedias->clear();
  // Entries 0 to 49 are added even when a name is blank, so a list position equals the index of
  // the name.
  for (std::size_t n = 0; n < 50; ++n) encyclopedias->addItem(Q(p_.settings->record.Get(setting::EncyclopediaNames, n)));
  for (const char* n : {"ClockList", "OptionList"}) {
    auto* c = ControlAs<QComboBox>(n);
    c->clear();
    for (const std::string& e : RulesListEntries(n)) c->addItem(Q(e));
  }
  const RulesForm form = ReadRulesForm(p_);
  for (const auto& [name, value] : form.values) {
    QWidget* w = Control(name);
    // Only 1 ticks a box; any other stored value shows it empty.
    if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(value == 1);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(value < combo->count() ? value : -1);
  }
  // The form holds this rule under the name without index, so the loop above finds no button for
  // it. 1 picks option (1), anything else option (0). at() requires the form to have the entry.
  ControlAs<QRadioButton>("SacrificeOption(1)")->setChecked(form.values.at("SacrificeOption") == 1);
  ControlAs<QRadioButton>("SacrificeOption(0)")->setChecked(form.values.at("SacrificeOption") != 1);
  for (const auto& [name, text] : form.texts)
    if (auto* edit = ControlAs<QLineEdit>(name)) edit->setText(Q(text));
  ControlAs<QCheckBox>("SuspensionCheck")->setEnabled(r.UseDailyLineups != 1);
  for (int league = 1; league <= 2; ++league)
    ControlAs<QCheckBox>(Indexed("USEDHcheck", league))->setText(Q(DhCheckCaption(r, league)));
  // The minimum can be typed only while the salary list is at position 0, the same rule as the
  // handler in Wire.
  ControlAs<QLineEdit>("QvtMinText")->setEnabled(r.SalaryValueRule == 0);
  ShowUsageTables();
  auto* note = ControlAs<QLabel>("BumpUpLabel");
  const std::string scale = UsageScaleNote(p_);
  note->setText(Q(scale));
  note->setVisible(!scale.empty());
  // The milestone lists, selected by their flags.
  auto fillMilestones = [&](const char* name, const std::vector<std::string>& names, bool batting) {
    auto* list = ControlAs<QListWidget>(name);
    // The names are added once and kept when the window opens again, while the selection below is
    // set from the flags each time. setSelected does not emit itemClicked, so nothing is stored
    // back.
    if (list->count() == 0)
      for (const std::string& n : names) list->addItem(Q(n));
    for (int i = 0; i < list->count(); ++i)
      list->item(i)->setSelected(FlagSelected(batting ? BatterMilestoneFlag(r, i) : PitcherMilestoneFlag(r, i)));
  };
  fillMilestones("BatterMilestoneList", BatterMilestoneNames(p_), true);
  fillMilestones("PitcherMilestoneList", PitcherMilestoneNames(p_), false);
}

// Sets the usage and penalty lists of all three tables for both levels. ShowUsageLevel takes the
// table by changeable reference and may adjust it, so a redraw can touch the record. A level
// without steps shows position 99 and step 0.
void RulesWindow::ShowUsageTables() {
  LeagueRulesRecord& r = p_.rules->LeagueRules;
  for (const UsageFrame& f : kUsageFrames) {
    for (int level = 0; level <= 1; ++level) {
      const UsageShown shown = ShowUsageLevel(UsageTable(r, f.kind), level);
      SetCombo(Indexed(f.usage, level), shown.position);
      SetCombo(Indexed(f.penalty, level), shown.step);
    }
  }
}

// teamOrder_ is rebuilt together with both lists, since the click handler uses it to turn a row of
// either list into a team. Adding or sorting entries in one list alone would make clicks set the
// flag of another team.
void RulesWindow::FillTeamLists(bool trimPauseBothSides) {
  LeagueRulesRecord& r = p_.rules->LeagueRules;
  teamOrder_ = BuildTeamListOrder(p_.directory->TeamTable);
  auto* favourites = ControlAs<QListWidget>("TEAMList");
  auto* pauses = ControlAs<QListWidget>("PauseTeamList");
  favourites->clear();
  pauses->clear();
  for (int team : teamOrder_) {
    const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    favourites->addItem(Q(TeamListText(t, false)));
    // Selection belongs to the list, not to the item, so the item must be added before it can be
    // selected.
    favourites->item(favourites->count() - 1)->setSelected(FlagSelected(FavouriteTeamFlag(r, team)));
    pauses->addItem(Q(TeamListText(t, trimPauseBothSides)));
    pauses->item(pauses->count() - 1)->setSelected(FlagSelected(PauseTeamFlag(r, team)));
  }
}

void RulesWindow::FillLogoList() {
  auto* list = ControlAs<QListWidget>("File1");
  list->clear();
  QDir dir(Q(p_.settings->TeamLogoFolder.string()));
  // The same four types that LogoFileQualifies accepts, but without its size test: a file under 20
  // bytes is listed, yet a click on it leaves the preview empty.
  const QStringList patterns = {"*.jpg", "*.JPG", "*.wmf", "*.WMF", "*.bmp", "*.BMP", "*.gif", "*.GIF"};
  QStringList files = dir.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
  files.removeDuplicates();
  list->addItems(files);
}

// With a name it previews that file from the logo folder; without one it shows the league's stored
// logo, or an empty preview when none is named.
void RulesWindow::ShowLogo(const std::optional<std::string>& file) {
  auto* preview = ControlAs<QLabel>("Image1");
  fs::path path;
  if (file) {
    // A clicked file: shown when it qualifies, otherwise the preview is cleared.
    if (!LogoFileQualifies(p_.settings->TeamLogoFolder, *file)) {
      preview->clear();
      return;
    }
    path = p_.settings->TeamLogoFolder / *file;
  } else {
    preview->clear();
    auto logo = LeagueLogoPath(p_);
    if (!logo) return;
    path = *logo;
  }
  QPixmap picture(Q(path.string()));
  if (picture.isNull()) return;
  // Fits the picture inside the label without distortion: in the 160 by 120 preview, a picture of
  // 320 by 120 becomes 160 by 60.
  preview->setPixmap(picture.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// setEnabled is called both ways, so controls locked at one activation open again at a later one
// when the lock no longer holds. Activate calls this last, so for controls in a set the lock has
// the final word.
void RulesWindow::ApplyLocks() {
  const RulesLocks locks = RulesLocksNow(p_);
  for (const auto& [name, widget] : controls_) {
    if (RulesControlInLockSetA(name)) widget->setEnabled(!locks.setA);
    if (RulesControlInLockSetB(name)) widget->setEnabled(!locks.setB);
  }
}

void RulesWindow::RefreshPresetControls() {
  const RulesForm form = ReadRulesForm(p_);
  for (const char* name : kPresetControls) {
    QWidget* w = Control(name);
    // at() throws for a missing name, so every name in kPresetControls must be one that
    // ReadRulesForm supplies.
    const int value = form.values.at(name);
    if (auto* check = qobject_cast<QCheckBox*>(w)) check->setChecked(value == 1);
    else if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(value);
  }
}

// Collects what Save still has to read: check boxes as 0 or 1, combo boxes as positions with -1
// for none, and three texts. Option buttons, clickable lists and the exemption boxes are left out
// because their handlers have already stored them.
RulesForm RulesWindow::FormFromControls() const {
  RulesForm form;
  for (const auto& [name, widget] : controls_) {
    if (auto* check = qobject_cast<QCheckBox*>(widget)) form.values[name] = check->isChecked() ? 1 : 0;
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) form.values[name] = combo->currentIndex();
  }
  for (const char* name : {"SEASONText", "QvtMinText", "LeagueNameText"})
    form.texts[name] = ControlAs<QLineEdit>(name)->text().toStdString();
  return form;
}

// accept closes the dialog without passing through reject, so the saved rules are not reloaded a
// second time.
void RulesWindow::SaveCommand() {
  SaveRulesWindow(p_, FormFromControls());
  accept();
}

void RulesWindow::CancelCommand() { reject(); }

// Overrides the dialog's own reject, so Escape and the window's close box reload the rules just as
// the Cancel button does. The reload drops changes that were made in memory and not written.
void RulesWindow::reject() {
  CancelRulesWindow(p_);
  QDialog::reject();
}

// A parent keeps one rules window as its direct child, and later calls find and reuse it. Without
// a parent the window belongs to the owned pointer and is deleted when this function returns.
void OpenRulesWindow(Program& p, QWidget* parent, std::optional<int> page) {
  RulesWindow* window = parent != nullptr ? parent->findChild<RulesWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  std::unique_ptr<RulesWindow> owned;
  if (window == nullptr) {
    window = new RulesWindow(p, parent);
    if (parent == nullptr) owned.reset(window);
  }
  window->Activate();
  // Must follow Activate, which brings up the remembered page and would otherwise replace the
  // requested one. The requested page becomes the remembered one.
  if (page) window->ShowPage(*page);
  window->exec();
}

}  // namespace bb
