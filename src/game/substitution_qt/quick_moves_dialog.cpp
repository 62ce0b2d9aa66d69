/*
 * Builds the small modal windows that ask a person for one substitution or one base-coach
 * decision, and the two ports through which the game opens them. The substitution windows draw
 * their contents from a view the engine returns, send a click back to an engine command, and close
 * with accept() only when that command succeeds. A refused click leaves the window open for
 * another try. The ports create a window on the stack, hand it to a runner that blocks until it
 * ends, and then read the answer from the window's fields. Several windows share check-box
 * preferences and the base coach's position through the settings record, which is saved as soon as
 * it changes.
 */
#include "game/substitution_qt/quick_moves_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QHeaderView>
#include <QTableView>

#include "platform/grid/text_grid_model_qt.h"
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/session/game_state.h"
#include "game/control_qt/window_text_qt.h"
#include "game/game_preferences.h"
#include "game/play_call.h"
#include "game/substitution/quick_windows.h"
#include "game/substitution_qt/small_choices_dialog.h"
#include "game/wmf_image_qt.h"
#include "league/internet/net_base_coach.h"
#include "league/internet/net_link.h"
#include "manager/person/field_changes.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/settings/settings.h"

namespace bb {

namespace {

// Window positions are stored and passed to the engine in twips, fifteen to a pixel: 100 pixels
// become 1500, and 1500 divided by 15 gives 100 again.
constexpr int kTwipsPerPixel = 15;

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  return label;
}

// A check box of these windows is stored the moment it changes.
void StoreCheck(Program& p, U8Field field, bool on) {
  p.settings->record.Set(field, static_cast<std::uint8_t>(on ? 1 : 0));
  SaveSetupFile(p);
}

void Show(QLabel* label, const LabelText& t) {
  label->setText(WindowText(t.text));
  label->setVisible(t.visible);
}

}  // namespace

void FillTable(QTableView* table, const TextGrid& grid) {
  // The first call for a table finds no TextGridModel and creates one owned by the table. Later
  // calls reuse it, so refilling a window does not pile up models.
  auto* model = dynamic_cast<TextGridModel*>(table->model());
  if (model == nullptr) {
    model = new TextGridModel(table);
    table->setModel(model);
  }
  // The model takes the new grid before the layout is applied, so the table already has that
  // grid's rows and columns when the layout is set.
  model->Set(grid);
  ShowTextGridLayout(table, grid);
}

// ---- The batting place of an entering player.

ZTDoubleSwitchQuickBox::ZTDoubleSwitchQuickBox(Program& p, int side, int player, int position, bool bullpenShown,
                                               QWidget* parent)
    : QDialog(parent), p_(p), side_(side), player_(player), position_(position), bullpenShown_(bullpenShown) {
  setObjectName("ZTDoubleSwitchQuickBox");
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* choose = NamedLabel(this, "ChooseLabel");
  layout->addWidget(choose);
  pitcherSpot_ = NamedLabel(this, "PitcherSpotLabel");
  layout->addWidget(pitcherSpot_);
  for (int place = 1; place <= 9; ++place) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString("SwitchCommand%1").arg(place));
    b->setStyleSheet("text-align: left;");
    layout->addWidget(b);
    buttons_[static_cast<std::size_t>(place)] = b;
    connect(b, &QPushButton::clicked, this, [this, place] { PlaceClicked(place); });
  }
  anywhere_ = new QCheckBox("Allow Replacements In Any Location", this);
  anywhere_->setObjectName("AllowQuickDefensiveReplacementsAnywhereCheck");
  layout->addWidget(anywhere_);
  // Connected before the first fill, but nothing toggles the box during construction, so opening
  // the window writes no setting.
  connect(anywhere_, &QCheckBox::toggled, this, [this](bool on) {
    SetAnywhere(on);
    StoreCheck(p_, setting::AllowReplacementsAnywhere, on);
  });
  // The fill reads the check box, the spot label and the nine buttons, so it has to come after all
  // of them exist. The window title then copies the caption this call has just put in the choose
  // label.
  DisplaySwitchCommands();
  setWindowTitle(choose->text());
}

void ZTDoubleSwitchQuickBox::DisplaySwitchCommands() {
  // The whole view is asked for again on each redraw, because the check box affects which places
  // can be chosen.
  const LineupPlaceBoxView v =
      ShowLineupPlaceBox(p_, side_, player_, position_, anywhere_->isChecked(), bullpenShown_);
  // The label is looked up by object name, not kept in a field, so this name must match the one
  // given in the constructor.
  findChild<QLabel*>("ChooseLabel")->setText(WindowText(v.caption));
  pitcherSpot_->setText(WindowText(v.pitcherSpot));
  pitcherSpot_->setVisible(!v.pitcherSpot.empty());
  // Places run from 1 to 9 and index the arrays directly; element 0 of the ten buttons stays null.
  for (int place = 1; place <= 9; ++place) {
    const LineupPlaceButton& b = v.places[static_cast<std::size_t>(place)];
    QPushButton* button = buttons_[static_cast<std::size_t>(place)];
    button->setText(WindowText(b.caption));
    button->setEnabled(b.enabled);
    QFont f = button->font();
    f.setBold(b.bold);
    button->setFont(f);
  }
}

void ZTDoubleSwitchQuickBox::SetAnywhere(bool on) {
  // setChecked emits toggled, which calls this method again. The comparison ends that recursion,
  // since on the inner call the box already has the wanted state.
  if (anywhere_->isChecked() != on) anywhere_->setChecked(on);
  DisplaySwitchCommands();
}

void ZTDoubleSwitchQuickBox::PlaceClicked(int place) {
  bool leftIn = false;
  const int chosen = ClickLineupPlace(p_, side_, position_, place, leftIn);
  // Once a click has reported a double switch as left in, the flag stays true even if later clicks
  // report false, because the window can stay open over several clicks.
  leftIn_ = leftIn_ || leftIn;
  // No place came out of this click, so the window stays open and chosen_ keeps its initial -99,
  // which is also what the caller reads if the window is then cancelled.
  if (chosen == kNoLineupPlace) return;
  chosen_ = chosen;
  accept();
}

// ---- Quick fielder.

ZTQUICKFIELDER::ZTQUICKFIELDER(Program& p, int position, QWidget* parent) : QDialog(parent), p_(p), position_(position) {
  setObjectName("ZTQUICKFIELDER");
  setModal(true);
  setWindowTitle("Quick Fielder");
  auto* layout = new QVBoxLayout(this);
  positionLabel_ = NamedLabel(this, "POLabel");
  fielderLabel_ = NamedLabel(this, "FIELDERLabel");
  layout->addWidget(positionLabel_);
  layout->addWidget(fielderLabel_);
  layout->addWidget(NamedLabel(this, "HeadingLabel", "Pos  Available      Range    Pct"));
  list_ = new QListWidget(this);
  list_->setObjectName("FIELDERlist");
  // A fixed-width font keeps the columns inside each text line aligned from one candidate to the
  // next.
  list_->setFont(QFont("Monospace"));
  layout->addWidget(list_);
  layout->addWidget(NamedLabel(this, "NoteLabel", "* In lineup at other position."));
  auto* all = new QCheckBox("Display All Bench Players", this);
  all->setObjectName("DisplayAllFieldersCheck");
  showAll_ = p_.settings->record.Get(setting::DisplayAllBenchFielders) != 0;
  // The stored state is set before toggled is connected below, so restoring it neither saves the
  // settings file nor fills the list early.
  all->setChecked(showAll_);
  layout->addWidget(all);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  layout->addWidget(cancel);
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { LineClicked(list_->row(item)); });
  connect(all, &QCheckBox::toggled, this, [this](bool on) {
    StoreCheck(p_, setting::DisplayAllBenchFielders, on);
    SetShowAll(on);
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Fill();
}

void ZTQUICKFIELDER::Fill() {
  const QuickBenchView v = DisplayQuickBench(p_, position_, showAll_);
  positionLabel_->setText(WindowText(v.positionLabel));
  fielderLabel_->setText(WindowText(v.fielderLabel));
  list_->clear();
  for (const std::string& line : v.entries) list_->addItem(WindowText(line));
  players_ = v.players;
}

void ZTQUICKFIELDER::SetShowAll(bool on) {
  showAll_ = on;
  Fill();
}

bool ZTQUICKFIELDER::LineClicked(int line) {
  if (line < 0 || line >= static_cast<int>(players_.size())) return false;
  // The leading asterisk in the displayed text is what tells a player already in the lineup at
  // another position from a bench player, so the entry format matters to the substitution and not
  // just to the display.
  const bool inLineup = list_->item(line)->text().startsWith('*');
  // A refused substitution returns false without closing, so the person can pick another line.
  if (!SubstituteFielder(p_, position_, players_[static_cast<std::size_t>(line)], inLineup)) return false;
  accept();
  return true;
}

// ---- Quick pinch runner.

ZTQuickPinchRunner::ZTQuickPinchRunner(Program& p, int base, int replacedPlace, QWidget* parent)
    : QDialog(parent), p_(p), base_(base), replacedPlace_(replacedPlace) {
  setObjectName("ZTQuickPinchRunner");
  setModal(true);
  setWindowTitle("Quick Pinch Runner");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NamedLabel(this, "BULLPENlabel", "Bench"));
  prompt_ = NamedLabel(this, "Label3");
  layout->addWidget(prompt_);
  grid_ = new QTableView(this);
  grid_->setObjectName("PinchList");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->hide();
  layout->addWidget(grid_);
  auto* pitchers = new QCheckBox("Include Pitchers", this);
  pitchers->setObjectName("IncludePitchersCheck");
  includePitchers_ = p_.settings->record.Get(setting::IncludePitchersAsPinchRunners) != 0;
  // Set before the connection below, so restoring the stored choice does not save it again.
  pitchers->setChecked(includePitchers_);
  layout->addWidget(pitchers);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("Command1");
  layout->addWidget(cancel);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { RowDoubleClicked(at.row()); });
  connect(pitchers, &QCheckBox::toggled, this, [this](bool on) {
    StoreCheck(p_, setting::IncludePitchersAsPinchRunners, on);
    SetIncludePitchers(on);
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  Fill();
}

void ZTQuickPinchRunner::Fill() {
  GameState& g = *p_.game;
  // The batting side is read from the game on each fill and is not remembered by the window.
  prompt_->setText(WindowText(PinchRunnerPrompt(p_, g.BattingSide, base_)));
  const PinchRunnerView v = DisplayPinchRunners(p_, g.BattingSide, includePitchers_);
  FillTable(grid_, v.grid);
  runners_ = v.runners;
}

void ZTQuickPinchRunner::SetIncludePitchers(bool on) {
  includePitchers_ = on;
  Fill();
}

bool ZTQuickPinchRunner::RowDoubleClicked(int row) {
  // Row 0 is the heading, so grid row r stands for runners_[r - 1]. With three runners, rows 1 to
  // 3 are accepted, row 3 gives runners_[2], and rows 0 and 4 are ignored.
  if (row < 1 || row > static_cast<int>(runners_.size())) return false;
  if (!SendInPinchRunner(p_, base_, replacedPlace_, runners_[static_cast<std::size_t>(row - 1)])) return false;
  accept();
  return true;
}

// ---- Base coach.

ZTbasecoach::ZTbasecoach(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTbasecoach");
  setModal(true);
  setWindowTitle("Base Coach");
  auto* layout = new QVBoxLayout(this);
  question_ = NamedLabel(this, "BasecoachLabel");
  hit_ = NamedLabel(this, "HitLabel");
  runner_ = NamedLabel(this, "RunnerLabel");
  arm_ = NamedLabel(this, "ArmLabel");
  manager_ = NamedLabel(this, "ManagerLabel");
  doublePlay_ = NamedLabel(this, "DpChanceLabel");
  clockLabel_ = NamedLabel(this, "ClockLabel");
  coachImage_ = NamedLabel(this, "CoachImage");
  teamImage_ = NamedLabel(this, "TeamImage");
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(teamImage_);
  pictures->addWidget(coachImage_);
  layout->addLayout(pictures);
  for (QLabel* l : {question_, hit_, runner_, arm_, manager_, doublePlay_, clockLabel_}) layout->addWidget(l);
  auto* yes = new QPushButton("&Yes", this);
  yes->setObjectName("Command1");
  auto* no = new QPushButton("&No", this);
  no->setObjectName("Command2");
  layout->addWidget(yes);
  layout->addWidget(no);
  connect(yes, &QPushButton::clicked, this, [this] { ButtonClicked(true); });
  connect(no, &QPushButton::clicked, this, [this] { ButtonClicked(false); });
  // Only the interval is set here. The timer starts at the end of Put, so no tick can reach the
  // clock before it has been set up for a question.
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &ZTbasecoach::Tick);
}

void ZTbasecoach::Put(const BaseCoachAsk& ask) {
  GameState& g = *p_.game;
  BaseCoachInputs in;
  in.side = ask.DecidingSide;
  in.question = ask.Question;
  in.prompt = ask.PromptText;
  in.runner = ask.Runner;
  // The remembered place is kept against the game window (or the screen).
  const SettingsRecord& prefs = p_.settings->record;
  in.windowLeft = prefs.Get(setting::BaseCoachWindowLeft);
  in.windowTop = prefs.Get(setting::BaseCoachWindowTop);
  // The area is the top-level window that holds the parent; without a parent it is the screen's
  // free area, or 1024 by 768 when there is no screen either.
  QRect area = parentWidget() ? parentWidget()->window()->geometry()
                              : (screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768));
  // The engine works out the position in twips, so the size is scaled up here and the result
  // scaled down below: a game window 800 pixels wide is passed as 12000.
  in.gameWidth = area.width() * kTwipsPerPixel;
  in.gameHeight = area.height() * kTwipsPerPixel;
  const BaseCoachView v = SetBaseCoach(p_, in);
  // Kept so that EndIfDone can tell whether the window was moved while the question was open.
  placedAt_ = QPoint(v.left / kTwipsPerPixel, v.top / kTwipsPerPixel);
  move(placedAt_);
  for (auto [label, file] : {std::pair{coachImage_, v.coachPhoto}, std::pair{teamImage_, v.teamLogo}}) {
    // A missing file name and a picture that fails to load both give a null image, which hides the
    // label and clears its picture.
    const QImage image = file.empty() ? QImage() : LoadPictureImage(file);
    label->setVisible(!image.isNull());
    label->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image.scaledToHeight(96, Qt::SmoothTransformation)));
  }
  Show(question_, v.question);
  Show(hit_, v.hit);
  Show(runner_, v.runner);
  Show(arm_, v.arm);
  Show(manager_, v.manager);
  Show(doublePlay_, v.doublePlay);
  const bool internet = g.InternetLocalSide > 0;
  // The last argument is true in a game without an internet link, and otherwise only when the
  // deciding side is the local one.
  clock_ = StartBaseCoachClock(ask.ClockSeconds / 5, internet, !internet || ask.DecidingSide == g.InternetLocalSide);
  clockLabel_->setText(WindowText(clock_.label));
  clockLabel_->setVisible(clock_.labelShown);
  timer_.start();
}

void ZTbasecoach::EndIfDone() {
  // Runs after every button, key and tick, so the countdown text is refreshed even when the
  // question is still open.
  clockLabel_->setText(WindowText(clock_.label));
  if (!clock_.done) return;
  // Stopped before the window closes, so no further tick can run this ending a second time.
  timer_.stop();
  // The place is stored only when the person moved the window.
  if (pos() != placedAt_) {
    SettingsRecord& prefs = p_.settings->record;
    // The setting is a signed 16-bit number, so the twips are clamped before the cast. An x of 200
    // is stored as 3000, a negative x as 0, and anything from 2185 pixels up as 32767, which reads
    // back as 2184.
    prefs.Set(setting::BaseCoachWindowLeft, static_cast<std::int16_t>(std::clamp(pos().x() * kTwipsPerPixel, 0, 32767)));
    prefs.Set(setting::BaseCoachWindowTop, static_cast<std::int16_t>(std::clamp(pos().y() * kTwipsPerPixel, 0, 32767)));
    SaveSetupFile(p_);
  }
  accept();
}

void ZTbasecoach::ButtonClicked(bool yes) {
  // Buttons, keys and ticks only change the clock's state; EndIfDone alone decides from it whether
  // the window closes.
  BaseCoachButton(clock_, yes);
  EndIfDone();
}

void ZTbasecoach::KeyTyped(char key) {
  BaseCoachKey(clock_, key);
  EndIfDone();
}

void ZTbasecoach::Tick() {
  BaseCoachTick(clock_);
  EndIfDone();
}

// Refusing the event keeps the title bar's close button from ending the window without an answer.
void ZTbasecoach::closeEvent(QCloseEvent* event) { event->ignore(); }

void ZTbasecoach::keyPressEvent(QKeyEvent* event) {
  // The base class is not called, so Escape does not reject the dialog as it would in a plain
  // QDialog. Keys that yield no text, such as the arrows, are ignored, and a character outside
  // Latin-1 reaches KeyTyped as 0.
  const QString text = event->text();
  if (text.size() == 1) KeyTyped(text.at(0).toLatin1());
}

void RunDialogForPerson(QDialog& dialog) {
  // With the offscreen platform exec() would wait for input that cannot come. Rejecting leaves the
  // dialog's result fields as they were, and the callers read those as the answer.
  if (QGuiApplication::platformName() == "offscreen") {
    dialog.reject();
    return;
  }
  dialog.exec();
}

void InstallPersonWindows(Program& p, QWidget* window, DialogRunner run, BeforeAsking before) {
  // Both ports get their own copy of the runner and the callback, but they keep a plain pointer to
  // the window, so RemovePersonWindows has to be called before that window is destroyed.
  p.SetManagerPort(std::make_unique<WindowManagerPort>(window, run, before));
  auto coach = std::make_unique<WindowBaseCoach>(p, window, run, before);
  // With an internet link, the host's questions of the opponent's side go to the
  // opponent; every other question is this window's.
  if (LinkOf(p) != nullptr) InstallNetBaseCoach(p, std::move(coach));
  else p.SetBaseCoach(std::move(coach));
}

void RemovePersonWindows(Program& p) {
  p.SetManagerPort(nullptr);
  p.SetBaseCoach(nullptr);
}

bool WindowBaseCoach::Answer(const BaseCoachAsk& ask) {
  // The callback may be empty, and calling an empty std::function throws, hence the test.
  if (before_) before_();
  ZTbasecoach window(p_, parent_);
  // The question is put before the runner starts, because the runner blocks until the window ends.
  window.Put(ask);
  run_(window);
  // Only a 'Y' sends the runner; any other state of the clock counts as no.
  return window.Clock().choice == 'Y';
}

// ---- The port's questions.

int WindowManagerPort::ChooseSteal(Program&, const std::vector<std::string>& choices) {
  ZTSTEAL dialog(choices, parent_);
  run_(dialog);
  return dialog.Choice();
}

int WindowManagerPort::ChoosePickoffBase(Program&, const std::vector<std::string>& choices) {
  ZTPickoff dialog(choices, parent_);
  run_(dialog);
  return dialog.Choice();
}

std::string WindowManagerPort::ChooseSqueezeKind(Program&) {
  ZTSqueezeChoice dialog(parent_);
  run_(dialog);
  return dialog.SqueezeCall();
}

bool WindowManagerPort::ConfirmRelief(Program& p, int side, int, const std::string& question, bool offerDh,
                                      bool& leaveAsDh) {
  ZTReliefPitcherQuestion dialog(p, side, question, offerDh, parent_);
  run_(dialog);
  // Written whether or not the change was confirmed, so the caller should look at the returned
  // value first.
  leaveAsDh = dialog.LeavePitcherAsDh();
  return dialog.PitchingChangeOk();
}

bool WindowManagerPort::ConfirmIntentionalWalk(Program& p) {
  // Asked through the program's prompt instead of the dialog runner, so a custom runner does not
  // see this question.
  return p.Prompt().Message("Please Confirm: Intentional Walk?", "Confirm Choice!", PromptButtons::YesNo,
                            PromptIcon::Critical) == PromptAnswer::Yes;
}

bool WindowManagerPort::AllowComputerChange(Program& p, int, ComputerChange kind, const std::string& question) {
  const SettingsRecord& prefs = GamePreferences(p);
  // Each kind of change has its own warning preference; a kind that is not one of the three named
  // here uses the defensive substitution's.
  const U8Field warn = kind == ComputerChange::PitchingChange ? setting::WarnComputerPitchingChange
                       : kind == ComputerChange::PinchHitter  ? setting::WarnComputerPinchHitter
                       : kind == ComputerChange::PinchRunner  ? setting::WarnComputerPinchRunner
                                                              : setting::WarnComputerDefensiveSub;
  // Without the warning the change goes through silently, and the play so far is not shown first,
  // since the callback is only for a question that is really put.
  if (prefs.Get(warn) != 1) return true;
  if (before_) before_();
  return p.Prompt().Message(Cp1252ToUtf8(question), "Allow Computer Manager Lineup Change?", PromptButtons::YesNo,
                            PromptIcon::Question) == PromptAnswer::Yes;
}

int WindowManagerPort::ChooseDoubleSwitchPlace(Program& p, int side, int pitcher, bool& doubleSwitchMade) {
  // A double switch brings in a pitcher, so the position is fixed at 1, and the box is told that
  // the bullpen is shown. ChooseLineupPlace uses the same box with the caller's position and
  // false.
  ZTDoubleSwitchQuickBox box(p, side, pitcher, 1, true, parent_);
  run_(box);
  // Read separately from the place, because a double switch can be left in even when the window
  // ends without a chosen place.
  doubleSwitchMade = box.DoubleSwitchLeftIn();
  return box.ChosenLineupPlace();
}

int WindowManagerPort::ChooseLineupPlace(Program& p, int side, int player, int position, bool& leftIn) {
  ZTDoubleSwitchQuickBox box(p, side, player, position, false, parent_);
  run_(box);
  leftIn = box.DoubleSwitchLeftIn();
  return box.ChosenLineupPlace();
}

int WindowManagerPort::FindNewPitcherSpot(Program& p, int side, int dhPlace, int) {
  ZtFindNewPitcherSpot dialog(p, side, dhPlace, parent_);
  run_(dialog);
  return dialog.NewPitcherPlace();
}

}  // namespace bb
