/*
 * Two modal dialogs, one over the era table and one over the record book, hold the widgets and the
 * current selection while the editor functions read, check and store. Picking a list row sets the
 * state and refills the boxes; each change to a box passes its text to the editor. Refilling
 * raises the same change signals as typing, so each dialog keeps a flag up meanwhile to stop shown
 * text from being stored back. Leaving by cancel asks an editor function first, which may keep the
 * window open.
 */
#include "league/era_editor_window.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "league/era_editor.h"
#include "league/record_book_editor.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// List rows map straight onto the state: year row 0 is 1876 and league row 0 is league 1. Edits
// reach the table as they are typed, so Save only has to write it, while Cancel has to undo them.
class EraEditorDialog : public QDialog {
 public:
  EraEditorDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTERAFORM");
    setWindowTitle("Era Data");
    auto* top = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    years_ = new QListWidget(this);
    years_->setObjectName("YearList");
    leagues_ = new QListWidget(this);
    leagues_->setObjectName("LeagueList");
    auto column = [&](const char* caption, QListWidget* list) {
      auto* c = new QVBoxLayout;
      c->addWidget(new QLabel(caption, this));
      c->addWidget(list);
      lists->addLayout(c);
    };
    column("Year", years_);
    column("League", leagues_);
    frame_ = new QGroupBox(this);
    frame_->setObjectName("EraFrame");
    auto* g = new QGridLayout(frame_);
    name_ = new QLineEdit(frame_);
    name_->setObjectName("LeagueNameText");
    g->addWidget(new QLabel("Era Name", frame_), 0, 0);
    g->addWidget(name_, 0, 1, 1, 3);
    g->addWidget(new QLabel(" Per 1000 AB ", frame_), 1, 1);
    const auto& labels = EraBoxLabels();
    for (int k = 0; k < kEraEditorBoxes; ++k) {
      auto* label = new QLabel(labels[static_cast<std::size_t>(k)], frame_);
      label->setObjectName("DataLabel");
      auto* box = new QLineEdit(frame_);
      box->setObjectName("DataText");
      box->setProperty("index", k);
      box->setMaximumWidth(90);
      boxes_[static_cast<std::size_t>(k)] = box;
      // Rates in the first column; "Games", "Runs/G" and "ERA" in the second.
      const int row = k < 12 ? k + 2 : k - 10;
      const int col = k < 12 ? 0 : 2;
      g->addWidget(label, row, col);
      g->addWidget(box, row, col + 1);
      // Runs at each keystroke. Typing 450 into an empty walks box stores 4, then 45, and is out
      // of range at 450; clear() then raises this signal once more with empty text.
      connect(box, &QLineEdit::textChanged, this, [this, k, box](const QString& text) {
        if (EditEraValue(p_, state_, k, text.toStdString()) == EraEdit::Cleared) box->clear();
      });
      // textEdited comes from the user's typing and not from setText or clear, so filling the
      // boxes doesn't mark the dialog as edited. The name box relies on the same difference.
      connect(box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }
    summary_ = new QLabel(frame_);
    summary_->setObjectName("SummaryLabel");
    g->addWidget(summary_, 14, 0, 1, 4);
    lists->addWidget(frame_, 2);
    top->addLayout(lists);
    auto* note = new QLabel(
        "Note: The Era Data form lists era data for every season since 1876. To choose an era for your league go "
        "to organize/rules.",
        this);
    note->setWordWrap(true);
    top->addWidget(note);
    top->addWidget(new QLabel(Q("Era File Location:" + p_.folders.ProgramFolder.string()), this));
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton("&Save", this);
    save->setObjectName("SAVE");
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("CANCEL");
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
      edited_ = true;
      EditEraName(p_, state_, t.toStdString());
    });
    connect(years_, &QListWidget::currentRowChanged, this, [this](int row) {
      // A list reports row -1 when it has no current item; that must not become year 1875.
      if (row < 0) return;
      state_.Year = row + 1876;
      // Read before FillLeagues, which empties the list and loses its current row, so that the
      // same league can be chosen again in the new year.
      const int league = std::max(0, leagues_->currentRow());
      FillLeagues();
      leagues_->setCurrentRow(league);
      Display();
    });
    connect(leagues_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row < 0) return;
      state_.League = row + 1;
      Display();
    });
    connect(save, &QPushButton::clicked, this, [this] {
      if (SaveEraEdits(p_)) accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
      // Calls the base class, because this dialog's own reject would ask the question a second
      // time.
      if (CancelEraEdits(p_, edited_)) QDialog::reject();
    });

    state_ = OpenEraEditor(p_);
    for (const auto& y : EraYearList()) years_->addItem(Q(y));
    for (int k = 0; k < 20; ++k) leagues_->addItem("NoName");
    // The handlers are connected by now, so these two selections do the first filling. The league
    // row shows the opening year under placeholder names, then the year row brings in the real
    // names and shows it again. The placeholders exist so that row 0 can be chosen at all.
    leagues_->setCurrentRow(0);
    years_->setCurrentRow(state_.Year - 1876);
    resize(900, 640);
  }

  // Escape and the title bar's close button arrive here too, so they meet the same question as the
  // Cancel button.
  void reject() override {
    if (CancelEraEdits(p_, edited_)) QDialog::reject();
  }

 private:
  // Something was typed since the window opened: only then is leaving asked about.
  bool edited_ = false;
  void FillLeagues() {
    // Emptying the list changes its current row; the blocker keeps that from the league handler
    // while the list is being rebuilt. The caller has to choose a row afterwards.
    QSignalBlocker block(leagues_);
    leagues_->clear();
    for (const auto& n : EraLeagueNames(p_, state_.Year)) leagues_->addItem(Q(n));
  }
  void Display() {
    const EraView v = ShowEra(p_, state_);
    const QListWidgetItem* league = leagues_->currentItem();
    frame_->setTitle(Q(std::to_string(state_.Year) + " - ") + (league ? league->text().trimmed() : QString()) +
                     Q(" (" + std::to_string(state_.League) + ")"));
    // The boxes get rounded text, so if these setText calls were stored, merely looking at a
    // record would round its figures.
    state_.Displaying = true;
    name_->setText(Q(v.Name));
    for (int k = 0; k < kEraEditorBoxes; ++k) boxes_[static_cast<std::size_t>(k)]->setText(Q(v.Values[static_cast<std::size_t>(k)]));
    summary_->setText(Q(v.Summary));
    state_.Displaying = false;
  }

  Program& p_;
  EraEditorState state_;
  QListWidget *years_, *leagues_;
  QGroupBox* frame_;
  QLineEdit* name_;
  std::array<QLineEdit*, kEraEditorBoxes> boxes_{};
  QLabel* summary_;
};

// Ten fixed rows of five boxes serve whichever category is chosen on the left. What is typed goes
// to the editor at once, so switching category can simply overwrite the boxes.
class RecordBookDialog : public QDialog {
 public:
  RecordBookDialog(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
    setObjectName("ZTEditRecords");
    setWindowTitle("Edit Records");
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* dir = new QLabel(Q(RecordBookCaption(p_)), this);
    dir->setObjectName("RecordDirLabel");
    left->addWidget(dir);
    left->addWidget(new QLabel("Click To Edit Record", this));
    list_ = new QListWidget(this);
    list_->setObjectName("RecordList");
    list_->setMinimumWidth(260);
    left->addWidget(list_);
    top->addLayout(left);
    auto* right = new QVBoxLayout;
    label_ = new QLabel(this);
    label_->setObjectName("RecordLabel");
    QFont bold = label_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    label_->setFont(bold);
    right->addWidget(label_);
    const char* names[] = {"StatText", "PlayerText", "AbbrevText", "OppText", "DateText"};
    const int widths[] = {70, 200, 50, 50, 110};
    for (int block = 0; block < 2; ++block) {
      auto* group = new QGroupBox(block == 0 ? "Single Game" : "Season", this);
      auto* g = new QGridLayout(group);
      const char* heads[] = {"Stat", "Record Holder", "Team", "Opp", "Date"};
      for (int c = 0; c < 5; ++c) g->addWidget(new QLabel(heads[c], group), 0, c);
      for (int e = 1; e <= 5; ++e) {
        // Rows run from 1 to 10 across both groups: the second season row has block 1 and e 2,
        // which gives row 7, kept in boxes_[6].
        const int row = block * 5 + e;
        for (int c = 0; c < 5; ++c) {
          auto* box = new QLineEdit(group);
          box->setObjectName(names[c]);
          box->setProperty("index", row);
          box->setFixedWidth(widths[c]);
          if (c == 0) box->setMaxLength(6);
          g->addWidget(box, e, c);
          boxes_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c)] = box;
          connect(box, &QLineEdit::textChanged, this, [this, row, c](const QString& text) {
            if (showing_) return;
            // Columns 1 to 4 become RecordText values 0 to 3, so the order of that enum and the
            // order of the columns must agree.
            if (c == 0) EditRecordValue(p_, state_, row, text.toStdString());
            else EditRecordText(p_, state_, row, static_cast<RecordText>(c - 1), text.toStdString());
          });
        }
      }
      right->addWidget(group);
    }
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton("Save", this);
    save->setObjectName("SaveCommand");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelCommand");
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    right->addStretch();
    top->addLayout(right);
    connect(save, &QPushButton::clicked, this, [this] {
      SaveRecordEdits(p_);
      accept();
    });
    // Goes through the override below, so the button, Escape and the close button share one check.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { Choose(row); });
    state_ = OpenRecordBookEditor(p_);
    for (const auto& text : state_.Texts) list_->addItem(Q(text));
    resize(860, 600);
  }

  void reject() override {
    if (CancelRecordEdits(p_)) QDialog::reject();
  }

 private:
  void Choose(int row) {
    if (row < 0 || row >= static_cast<int>(state_.Categories.size())) return;
    state_.Category = state_.Categories[static_cast<std::size_t>(row)];
    // Categories and Texts are read with the same row and must stay in step.
    label_->setText(Q(state_.Texts[static_cast<std::size_t>(row)]));
    const auto rows = ShowRecordCategory(p_, state_.Category);
    // Showing a category stores nothing: the boxes say what the book holds.
    showing_ = true;
    for (std::size_t r = 0; r < 10; ++r) {
      const RecordRow& shown = rows[r];
      const std::string texts[] = {shown.Value, shown.Holder, shown.Team, shown.Opponent, shown.Date};
      for (std::size_t c = 0; c < 5; ++c) boxes_[r][c]->setText(Q(texts[c]));
    }
    showing_ = false;
  }

  Program& p_;
  RecordBookEditorState state_;
  QListWidget* list_;
  QLabel* label_;
  std::array<std::array<QLineEdit*, 5>, 10> boxes_{};
  bool showing_ = false;
};

}  // namespace

// exec returns once the dialog closes and the dialog is then destroyed, so each opening starts
// with a fresh state.
void OpenEraEditorWindow(Program& p, QWidget* parent) {
  EraEditorDialog w(p, parent);
  w.exec();
}

void OpenRecordBookEditorWindow(Program& p, QWidget* parent) {
  RecordBookDialog w(p, parent);
  w.exec();
}

}  // namespace bb
