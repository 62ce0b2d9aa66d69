#include "platform/widgets/scroll_content_qt.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace bb {

namespace {

// Asks for the whole of its content (a plain scroll area asks for a few lines), and
// for little at least.
class ContentScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    if (widget() == nullptr) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
  }
  QSize minimumSizeHint() const override {
    const int bar = verticalScrollBar()->sizeHint().width();
    return QSize(8 * bar, 6 * bar);
  }
};

}  // namespace

QWidget* ScrollingContent(QWidget& window, const char* name) {
  auto* host = new QVBoxLayout(&window);
  host->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new ContentScrollArea(&window);
  scroll->setObjectName(name);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  host->addWidget(scroll);
  return content;
}

}  // namespace bb
