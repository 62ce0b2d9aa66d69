/*
 * Keeps a real Qt list and button in step with the replay frame on the display list. The model
 * decides: Show reads it and places, fills or hides the controls, and a click first changes the
 * model and then runs Show again.
 */
#include "game/presentation/replay_list_widget.h"

#include <QListWidget>
#include <QPushButton>

#include "game/display_list.h"
#include "game/game_screen_model.h"
#include "game/screen/replay_list.h"
#include "platform/text/text_encoding.h"

namespace bb {

namespace {

void Place(QWidget* w, const GameScreenModel& m, const DisplayItem& item) {
  const TwipRect r = m.AbsoluteRect(item);
  w->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width), TwipsToPixels(r.height));
}

}  // namespace

// The canvas is the parent of both controls and of this object, so Qt deletes them with it.
ReplayListWidgets::ReplayListWidgets(GameScreenModel& m, QWidget* canvas) : QObject(canvas), m_(m) {
  list_ = new QListWidget(canvas);
  list_->setObjectName("PBPlist");
  list_->setFocusPolicy(Qt::NoFocus);
  list_->hide();
  hide_ = new QPushButton("Hide", canvas);
  hide_->setObjectName("ReplayHideCommand");
  hide_->setFocusPolicy(Qt::NoFocus);
  hide_->hide();
  connect(hide_, &QPushButton::clicked, this, [this] { HideFrame(); });
  connect(list_, &QListWidget::itemClicked, this, [this] { HideFrame(); });
}

void ReplayListWidgets::HideFrame() {
  // The model is changed first because Show reads it; `hidden` runs last, when the controls are
  // already gone.
  HideReplayFrame(m_);
  Show();
  if (hidden) hidden();
}

void ReplayListWidgets::Show() {
  const DisplayItem* list = m_.Find("PBPlist");
  const DisplayItem* hide = m_.Find("ReplayHideCommand");
  const bool shown = ReplayFrameShown(m_) && list != nullptr && hide != nullptr && m_.Shown(*list);
  if (!shown) {
    list_->hide();
    hide_->hide();
    wasShown_ = false;
    return;
  }
  Place(list_, m_, *list);
  Place(hide_, m_, *hide);
  // Rebuilt when the frame comes up or the game has gone on beneath it.
  const std::vector<std::string>& lines = m_.playByPlayList;
  // Only the number of lines is compared, so a repeated Show with no new line keeps the user's
  // scroll position.
  if (!wasShown_ || lines.size() != linesShown_) {
    list_->clear();
    for (const std::string& line : lines) list_->addItem(QString::fromStdString(Cp1252ToUtf8(line)));
    // With no lines this selects row -1, which Qt takes as no current row.
    list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
    linesShown_ = lines.size();
  }
  wasShown_ = true;
  list_->show();
  list_->raise();
  hide_->show();
  hide_->raise();
}

}  // namespace bb
