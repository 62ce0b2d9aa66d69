// Answering the modal windows a menu command opens, and saving their pictures, for
// the tests of the league set-up windows.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace bb {

// The picture of a window; with `settle`, once its folder tree has read the folders
// it shows.
inline void Shot(QWidget* w, const char* name, bool settle = false) {
  const char* dir = std::getenv("BB_SCREENSHOT_DIR");
  if (dir == nullptr) return;
  for (int k = 0; settle && k < 30; ++k) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
  w->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Answers the modal windows that come up, one step at a time: each step says what it
// expects on top and does its part. A step runs outside the timer's own call and
// counts as done while it runs, so a window it opens modally is served by the next.
class ModalScript {
 public:
  using Step = std::function<bool(QWidget* modal)>;  // true when the step is done
  explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (next_ >= steps_.size() || running_) return;
      running_ = true;
      QTimer::singleShot(0, &timer_, [this] {
        const std::size_t step = next_++;
        running_ = false;
        if (!steps_[step](QApplication::activeModalWidget())) --next_;
      });
    });
    timer_.start(20);
  }
  std::size_t Done() const { return next_; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool running_ = false;
  QTimer timer_;
};

}  // namespace bb
