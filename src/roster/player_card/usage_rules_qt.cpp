/*
 * Builds the usage page once, then moves data both ways between its widgets and the program's
 * usage functions. Show notes a slot and roster index and has DisplayUsage work out a view, which
 * Fill writes into the boxes, lists and fields. Going the other way, a widget's signal calls a
 * handler with slot_ and player_ as they stand at that moment, so both must name the player on
 * screen before input arrives. state_ is shared by DisplayUsage and several of the handlers, and
 * holds the pitch count noted when a player is first shown.
 */
#include "roster/player_card/usage_rules_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Converts code page 1252 text to the Unicode Qt needs; the text fields' handlers make the
// opposite trip with Utf8ToCp1252.
QString UrText(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// Selects a row, rebuilding the items only when their number differs from what the list holds. A
// list of the same length is taken to have the same texts, so lines that change while their count
// stays equal would not appear. A row of -1 leaves nothing selected.
void UrFill(QComboBox* combo, const std::vector<std::string>& lines, int row) {
  QSignalBlocker block(combo);
  if (combo->count() != static_cast<int>(lines.size())) {
    combo->clear();
    for (const std::string& s : lines) combo->addItem(UrText(s));
  }
  combo->setCurrentIndex(row);
}

QLabel* UrLabel(QWidget* parent, const char* text, int x, int y, int w) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, 20);
  return l;
}

}  // namespace

// The object name is set apart from the geometry so that the list can be found by name; the caller
// stores the pointer, while the parent widget owns the list.
QComboBox* UsageRulesTab::List(QWidget* parent, const char* name, int x, int y, int w) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setGeometry(x, y, w, 22);
  c->setMaxVisibleItems(14);
  return c;
}

QCheckBox* UsageRulesTab::Box(QWidget* parent, const char* caption, const char* name, int x, int y, int w) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, 20);
  return b;
}

// The page is the QObject parent, so this object is destroyed with it and can be found as its
// child. The widgets belong to the frames, which belong to the page; the pointers kept here own
// nothing.
UsageRulesTab::UsageRulesTab(Program& p, QWidget* page) : QObject(page), p_(p), page_(page) {
  setObjectName("UsageRulesTab");
  QFont small = page_->font();
  // One point smaller than the page's font but never under 7: 9 gives 8, and 7.5 gives 7. A font
  // sized in pixels reports -1 points and so also ends at 7.
  small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
  page_->setFont(small);
  const char* frameNames[7] = {"TargetBattingFrame", "TargetPitchingFrame", "InactivePeriodsFrame",
                               "RosterAvailabilityFrame", "BattingManagerFrame", "PitchingManagerFrame",
                               "FieldingManagerFrame"};
  for (std::size_t i = 0; i < 7; ++i) {
    frames_[i] = new QGroupBox(page_);
    frames_[i]->setObjectName(frameNames[i]);
  }
  // Files each box under its flag's number, which is what lets the connecting loop at the end and
  // Fill reach the boxes by index alone.
  const auto flag = [&](UsageFlag f, QWidget* parent, const char* name, int x, int y, int w) {
    flags_[static_cast<std::size_t>(f)] = Box(parent, UsageFlagCaption(f), name, x, y, w);
  };
  // The batting rules.
  QGroupBox* bat = frames_[4];
  bat->setGeometry(4, 2, 310, 196);
  flag(UsageFlag::NeverHitVsLefty, bat, "NeverHitVsLeftyCheck", 8, 18, 290);
  flag(UsageFlag::NeverHitVsRighty, bat, "NeverHitVsRightyCheck", 8, 38, 290);
  UrLabel(bat, "Preferred Batting Positions", 8, 58, 200);
  UrLabel(bat, "vs LHP", 8, 78, 50);
  // The first index is the list's UsageList number and the second its element, counted from 1.
  // Element 0 of each list stays null.
  lists_[0][1] = List(bat, "BatSpot(1)", 60, 78, 90);
  UrLabel(bat, "vs RHP", 158, 78, 50);
  lists_[0][2] = List(bat, "BatSpot(2)", 210, 78, 90);
  flag(UsageFlag::NeverPullForPinchRunner, bat, "NeverPullForPinchRunnersCheck", 8, 104, 290);
  flag(UsageFlag::PullForPinchRunner, bat, "PullForPinchRunnersCheck", 8, 124, 290);
  flag(UsageFlag::UseAsPinchRunner, bat, "UseAsPinchRunnerCheck", 8, 144, 290);
  flag(UsageFlag::NeverPullForPinchHitter, bat, "NeverPullForPinchHitterCheck", 8, 164, 290);
  // The fielding rules.
  QGroupBox* field = frames_[6];
  field->setGeometry(4, 202, 310, 104);
  flag(UsageFlag::PullForLateInningDefense, field, "PullForLateInningDefCheck", 8, 18, 296);
  flag(UsageFlag::UseAsLateInningDefense, field, "UseAsLateInningDeCheck", 8, 38, 296);
  flag(UsageFlag::DontUseAsLateInningDefense, field, "DontUseAsLateInningDefCheck", 8, 58, 296);
  flag(UsageFlag::DontPullForLateInningDefense, field, "DontPullForLateInningDefensiveSubCheck", 8, 78, 296);
  // The targets.
  const char* targetNames[4] = {"ABText", "IPText", "GSText", "GText"};
  const char* targetLabels[4] = {"Target At Bats", "Target Innings", "Target Starts", "Target Games"};
  frames_[0]->setGeometry(4, 310, 310, 50);
  frames_[1]->setGeometry(4, 364, 310, 100);
  // The first target has a frame to itself and the other three share the second, 26 pixels apart:
  // i = 1, 2, 3 gives y = 20, 46, 72.
  for (std::size_t i = 0; i < 4; ++i) {
    QGroupBox* parent = i == 0 ? frames_[0] : frames_[1];
    const int y = i == 0 ? 20 : 20 + static_cast<int>(i - 1) * 26;
    UrLabel(parent, targetLabels[i], 8, y, 120);
    targets_[i] = new QLineEdit(parent);
    targets_[i]->setObjectName(targetNames[i]);
    targets_[i]->setGeometry(130, y, 70, 22);
    const auto target = static_cast<UsageTarget>(i);
    // editingFinished comes on Return or when the field loses focus, so a half-typed number is not
    // handed over. The setText in Fill does not raise it, which is why the targets need no signal
    // blocker there.
    connect(targets_[i], &QLineEdit::editingFinished, this, [this, i, target] {
      TargetLeft(p_, slot_, player_, target, Utf8ToCp1252(targets_[i]->text().toStdString()));
    });
  }

  // The pitching rules.
  QGroupBox* pitch = frames_[5];
  pitch->setGeometry(320, 2, 380, 484);
  const std::pair<UsageFlag, const char*> pitchFlags[12] = {
      {UsageFlag::LimitVsLeftHandedBatters, "LimitPitchingAgainstLHBCheck"},
      {UsageFlag::LimitVsRightHandedBatters, "LimitPitchingAgainstRHBCheck"},
      {UsageFlag::DontPitchAsStarter, "DontPitchAsStarterCheck"},
      {UsageFlag::DontPitchInRelief, "DontPitchInReliefCheck"},
      {UsageFlag::DontPitchInBlowouts, "DontPitchInBlowOutGamesCheck"},
      {UsageFlag::PitchOnlyInBlowouts, "PitchOnlyInBlowoutGamesCheck"},
      {UsageFlag::OneInningMax, "PitchOneInningMaxlCheck"},
      {UsageFlag::OneBatterMax, "PitchOneBatterMaxlCheck"},
      {UsageFlag::DontPitchWhenBehind, "DontPitchWhenBehindCheck"},
      {UsageFlag::DontPitchWhenLeading, "DontPitchWhenLeadingCheck"},
      {UsageFlag::PullWhenTired, "PullWhenTiredCheck"},
      {UsageFlag::PullForCloser, "PullForCloserCheck"}};
  // Two columns filled row by row: i = 5 lands in the right column at x = 8 + 184 = 192 and in the
  // third row at y = 18 + 40 = 58.
  for (int i = 0; i < 12; ++i)
    flag(pitchFlags[i].first, pitch, pitchFlags[i].second, 8 + (i % 2) * 184, 18 + (i / 2) * 20, 182);
  UrLabel(pitch, "Relief Preferences - Don't Pitch", 8, 142, 200);
  UrLabel(pitch, "Until", 8, 164, 40);
  lists_[3][1] = List(pitch, "DontPitchUntil", 48, 164, 120);
  UrLabel(pitch, "Past", 184, 164, 40);
  lists_[4][1] = List(pitch, "DontPitchPast", 224, 164, 120);
  UrLabel(pitch, "Starter Preferences - Don't Pitch Past", 8, 190, 300);
  const char* situations[4] = {"When Leading By 3+", "When Leading By 1-2", "When Tied", "WhenTrailing"};
  const char* phSituations[4] = {"Leading By 3+", "Leading By 1-2", "Tied", "Trailing"};
  // k is the element number in both the object name and lists_, so it runs from 1, while the
  // caption array is read at k - 1.
  for (int k = 1; k <= 4; ++k) {
    const int y = 210 + (k - 1) * 24;
    UrLabel(pitch, situations[k - 1], 8, y, 130);
    lists_[2][static_cast<std::size_t>(k)] =
        List(pitch, ("StarterDontPitchPast(" + std::to_string(k) + ")").c_str(), 140, y, 110);
  }
  UrLabel(pitch, "Pinch Hit For When", 8, 308, 200);
  for (int k = 1; k <= 4; ++k) {
    // Two to a row: k = 3 starts the second row at x = 8, y = 352, and k = 4 sits beside it at x =
    // 192.
    const int y = 328 + ((k - 1) / 2) * 24, x = 8 + ((k - 1) % 2) * 184;
    UrLabel(pitch, phSituations[k - 1], x, y, 90);
    lists_[1][static_cast<std::size_t>(k)] =
        List(pitch, ("PullForPH(" + std::to_string(k) + ")").c_str(), x + 92, y, 86);
  }
  UrLabel(pitch, "Pull Starter After", 8, 382, 120);
  lists_[5][1] = List(pitch, "PullStarterList", 130, 382, 110);
  UrLabel(pitch, "or", 246, 382, 20);
  lists_[6][1] = List(pitch, "PullStarterOpener", 266, 382, 106);
  UrLabel(pitch, "Pull Reliever After Allowing", 8, 408, 170);
  lists_[7][1] = List(pitch, "PullRelieverList", 180, 408, 110);
  UrLabel(pitch, "Permanent EPC", 8, 438, 110);
  epc_ = new QLineEdit(pitch);
  epc_->setObjectName("PermanentEPCText");
  epc_->setGeometry(120, 436, 70, 22);
  epc_->setToolTip("Estimated pitch count to be available for replay games. Must be selected in league rules.");
  // textChanged fires on each keystroke and also when code sets the text, so Fill has to silence
  // this field while it loads a player.
  connect(epc_, &QLineEdit::textChanged, this, [this](const QString& text) {
    PermanentEpcChanged(p_, state_, slot_, player_, Utf8ToCp1252(text.toStdString()));
  });

  // Roster availability.
  QGroupBox* avail = frames_[3];
  avail->setGeometry(706, 2, 290, 150);
  UrLabel(avail, "Start", 8, 20, 40);
  // Months take the even places and days the odd ones; Fill picks the lines for each list by that
  // parity.
  availability_[0] = List(avail, "StartMonthList", 50, 20, 70);
  availability_[1] = List(avail, "StartDayList", 124, 20, 60);
  UrLabel(avail, "End", 8, 46, 40);
  availability_[2] = List(avail, "EndMonthList", 50, 46, 70);
  availability_[3] = List(avail, "EndDayList", 124, 46, 60);
  availabilityFlags_[0] = Box(avail, "Active Roster", "ActiveCheck", 8, 74, 130);
  availabilityFlags_[1] = Box(avail, "Always Active If Available", "AlwaysActiveIfAvailableCheck", 8, 96, 270);
  availabilityFlags_[1]->setToolTip(" Set to be active if not injured and not restricted by availability dates. ");
  availabilityFlags_[2] = Box(avail, "Only Activate In Emergencies", "OnlyActivateInEmergencyCheck", 8, 118, 270);
  availabilityFlags_[2]->setToolTip("Only activate if required due to emergency or expanded rosters. ");
  demotion_ = UrLabel(avail, "", 150, 74, 130);
  demotion_->setObjectName("DemotionLabel");
  for (std::size_t i = 0; i < 4; ++i) {
    const auto which = static_cast<AvailabilityList>(i);
    // activated is raised by the user's choice and not by setCurrentIndex, so filling the lists
    // does not write back to the player.
    connect(availability_[i], QOverload<int>::of(&QComboBox::activated), this,
            [this, which](int line) { ClickAvailabilityList(p_, slot_, player_, which, line); });
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const auto which = static_cast<AvailabilityFlag>(i);
    connect(availabilityFlags_[i], &QCheckBox::clicked, this, [this, which](bool on) {
      // The tab is shown again after the handler so that anything else it changed appears too.
      // Slot and player are the same, so Show keeps the pitch count it noted earlier.
      ClickAvailabilityFlag(p_, state_, slot_, player_, which, on);
      Show(slot_, player_);
    });
  }
  // Further inactive periods.
  QGroupBox* periods = frames_[2];
  periods->setGeometry(706, 156, 290, 190);
  // Periods are numbered from 1, and inactive_[0] stays empty. The four lists of a row follow the
  // order of InactiveList: start month, start day, stop month, stop day.
  for (int k = 1; k <= 5; ++k) {
    const int y = 20 + (k - 1) * 26;
    auto& row = inactive_[static_cast<std::size_t>(k)];
    row[0] = List(periods, ("InactiveStartMonth(" + std::to_string(k) + ")").c_str(), 8, y, 62);
    row[1] = List(periods, ("InactiveStartDay(" + std::to_string(k) + ")").c_str(), 72, y, 54);
    UrLabel(periods, "to", 130, y, 16);
    row[2] = List(periods, ("InactiveStopMonth(" + std::to_string(k) + ")").c_str(), 148, y, 62);
    row[3] = List(periods, ("InactiveStopDay(" + std::to_string(k) + ")").c_str(), 212, y, 54);
    for (std::size_t i = 0; i < 4; ++i) {
      const auto which = static_cast<InactiveList>(i);
      connect(row[i], QOverload<int>::of(&QComboBox::activated), this,
              [this, k, which](int line) { ClickInactiveList(p_, slot_, player_, k, which, line); });
    }
  }
  clearInactive_ = new QPushButton("Clear Inactive Dates", periods);
  clearInactive_->setObjectName("Command10");
  clearInactive_->setGeometry(8, 154, 170, 26);
  connect(clearInactive_, &QPushButton::clicked, this, [this] {
    // With no player shown there is nothing to clear. Otherwise the handler returns a fresh view,
    // so the page is refilled without another call to DisplayUsage.
    if (player_ != 0) Fill(ClearInactiveDates(p_, state_, slot_, player_));
  });
  generate_ = new QPushButton("Generate Computer Usage", page_);
  generate_->setObjectName("Command2");
  generate_->setGeometry(712, 356, 200, 28);
  // There is no check for a player here, because Fill disables this button when the view has none.
  connect(generate_, &QPushButton::clicked, this, [this] { Fill(GenerateComputerUsage(p_, state_, slot_, player_)); });

  // Every box and list of the rule frames writes its own byte.
  for (int f = 0; f < kUsageFlagCount; ++f)
    if (QCheckBox* b = flags_[static_cast<std::size_t>(f)])
      connect(b, &QCheckBox::clicked, this,
              [this, f](bool on) { ClickUsageFlag(p_, slot_, player_, static_cast<UsageFlag>(f), on); });
  // Elements run from 1 up to the list's own count, the same bounds Fill uses, so a list that gets
  // filled also gets connected.
  for (int l = 0; l < kUsageListCount; ++l)
    for (int e = 1; e <= UsageListElements(static_cast<UsageList>(l)); ++e)
      if (QComboBox* c = lists_[static_cast<std::size_t>(l)][static_cast<std::size_t>(e)])
        connect(c, QOverload<int>::of(&QComboBox::activated), this, [this, l, e](int line) {
          ClickUsageList(p_, slot_, player_, static_cast<UsageList>(l), e, line);
        });
}

void UsageRulesTab::Show(int slot, int rosterIndex) {
  // Compares with the old slot_ and player_, so it must come before they are overwritten. Showing
  // the same player again keeps the noted count, even if the working set's count has been edited
  // since.
  if (slot != slot_ || rosterIndex != player_) {
    // The range test guards the table lookup; a slot or index outside it notes a count of 0,
    // though the view is still asked for and filled.
    const bool player = slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
    state_.EpcWhenOpened = player ? p_.working->EstimatedPitchCount[static_cast<std::size_t>(slot)]
                                                                   [static_cast<std::size_t>(rosterIndex)]
                                  : 0;
  }
  slot_ = slot;
  player_ = rosterIndex;
  Fill(DisplayUsage(p_, state_, slot, rosterIndex));
}

// Writes the view into the widgets and nothing into the player's record. It can run at any time
// after the constructor, and the clear and generate buttons call it directly with the view they
// get back.
void UsageRulesTab::Fill(const UsageTabView& v) {
  for (std::size_t i = 0; i < 7; ++i) frames_[i]->setTitle(UrText(v.frameCaptions[i]));
  for (int l = 0; l < kUsageListCount; ++l)
    for (int e = 1; e <= UsageListElements(static_cast<UsageList>(l)); ++e)
      if (QComboBox* c = lists_[static_cast<std::size_t>(l)][static_cast<std::size_t>(e)])
        UrFill(c, v.listLines[static_cast<std::size_t>(l)], v.lists[static_cast<std::size_t>(l)][static_cast<std::size_t>(e)]);
  for (std::size_t i = 0; i < 4; ++i)
    UrFill(availability_[i], i % 2 == 0 ? v.monthLines : v.dayLines, v.availability[i]);
  for (std::size_t k = 1; k <= 5; ++k)
    for (std::size_t i = 0; i < 4; ++i)
      UrFill(inactive_[k][i], i % 2 == 0 ? v.inactiveMonthLines : v.inactiveDayLines, v.inactive[k][i]);
  for (std::size_t f = 0; f < flags_.size(); ++f) {
    QSignalBlocker block(flags_[f]);
    // Only the value 1 ticks a box; 0, -1 or any other number shows it empty.
    flags_[f]->setChecked(v.flags[f] == 1);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    QSignalBlocker block(availabilityFlags_[i]);
    availabilityFlags_[i]->setChecked(v.availabilityFlags[i] == 1);
  }
  for (std::size_t i = 0; i < 4; ++i) targets_[i]->setText(UrText(v.targets[i]));
  demotion_->setText(UrText(v.demotionLabel));
  {
    // Filling the box is not a change of the person's: the handler stays off.
    QSignalBlocker block(epc_);
    // The flag lives in state_, which PermanentEpcChanged also receives, and must be back at 0
    // before the user types again.
    state_.FillingPermanentEpc = 1;
    epc_->setText(UrText(v.permanentEpcText));
    state_.FillingPermanentEpc = 0;
  }
  epc_->setEnabled(v.permanentEpcEnabled);
  // Disabling a frame disables what is inside it, so the button that clears the inactive dates
  // goes with its lists.
  for (QWidget* w : {static_cast<QWidget*>(frames_[2]), static_cast<QWidget*>(frames_[3])})
    w->setEnabled(v.availabilityEnabled);
  generate_->setEnabled(v.player);
}

}  // namespace bb
