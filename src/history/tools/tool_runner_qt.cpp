#include "history/tools/tool_runner_qt.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QAbstractButton>
#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QDialog>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QThread>
#include <QTimer>

#include "game/text/report_output.h"
#include "history/tools/tool_runtime.h"
#include "platform/desktop/prompt.h"
#include "program/program.h"

namespace bb {

namespace {

// Runs `f` on the thread of `gui` and waits for it (at once when already there).
template <class F>
void OnGuiThread(QObject* gui, F&& f) {
  if (QThread::currentThread() == gui->thread()) {
    f();
    return;
  }
  QMetaObject::invokeMethod(gui, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

// Around each question or report the busy box steps aside: it is modal to the tools
// window, and a message box of the main window beside it would take no input.
using Asking = std::function<void(bool asking)>;

// Runs `f` on the thread of `gui` with the busy box out of the way.
template <class F>
void AskOnGuiThread(QObject* gui, const Asking& asking, F&& f) {
  OnGuiThread(gui, [&] {
    if (asking) asking(true);
    f();
    if (asking) asking(false);
  });
}

// The program's own prompter, reached from the tool's thread.
class GuiThreadPrompter : public Prompter {
 public:
  GuiThreadPrompter(Prompter& inner, QObject* gui, Asking asking)
      : inner_(inner), gui_(gui), asking_(std::move(asking)) {}

  PromptAnswer Message(const std::string& text, const std::string& title, PromptButtons buttons,
                       PromptIcon icon) override {
    PromptAnswer a = PromptAnswer::Cancel;
    AskOnGuiThread(gui_, asking_, [&] { a = inner_.Message(text, title, buttons, icon); });
    return a;
  }
  std::optional<std::string> Input(const std::string& text, const std::string& title,
                                   const std::string& initial) override {
    std::optional<std::string> a;
    AskOnGuiThread(gui_, asking_, [&] { a = inner_.Input(text, title, initial); });
    return a;
  }
  std::optional<std::string> ChooseFile(const FileChoice& choice) override {
    std::optional<std::string> a;
    AskOnGuiThread(gui_, asking_, [&] { a = inner_.ChooseFile(choice); });
    return a;
  }
  std::optional<SaveTarget> ChooseSaveFile(const std::string& folder, const std::string& extension) override {
    std::optional<SaveTarget> a;
    AskOnGuiThread(gui_, asking_, [&] { a = inner_.ChooseSaveFile(folder, extension); });
    return a;
  }
  ExistingFileAnswer AskExistingFile(const std::string& path) override {
    ExistingFileAnswer a = ExistingFileAnswer::Cancel;
    AskOnGuiThread(gui_, asking_, [&] { a = inner_.AskExistingFile(path); });
    return a;
  }
  void Beep() override {
    OnGuiThread(gui_, [&] { inner_.Beep(); });
  }
  void SetBusy(bool busy) override {
    OnGuiThread(gui_, [&] { inner_.SetBusy(busy); });
  }

 private:
  Prompter& inner_;
  QObject* gui_;
  Asking asking_;
};

// The program's report output, reached from the tool's thread.
class GuiThreadReportOutput : public ReportPresenter {
 public:
  GuiThreadReportOutput(ReportPresenter& inner, QObject* gui, Asking asking)
      : inner_(inner), gui_(gui), asking_(std::move(asking)) {}
  bool Present(Program& p, ReportMode mode, const std::filesystem::path& file) override {
    bool shown = false;
    AskOnGuiThread(gui_, asking_, [&] { shown = inner_.Present(p, mode, file); });
    return shown;
  }

 private:
  ReportPresenter& inner_;
  QObject* gui_;
  Asking asking_;
};

// The busy box: the running tool's own line over a bar that only says it is busy. It
// shows and hides only when told to.
class BusyBox : public QDialog {
 public:
  explicit BusyBox(QWidget* parent) : QDialog(parent) {
    setObjectName("ToolBusyDialog");
    setWindowTitle("Working...");
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel("Working...");
    label_->setObjectName("ToolBusyLine");
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    layout->addWidget(label_);
    layout->addWidget(bar);
    setMinimumWidth(260);
  }
  void SetLine(const QString& text) { label_->setText(text); }
  // Not closed by Escape or the window's close button while the tool runs.
  void reject() override {}

 private:
  QLabel* label_ = nullptr;
};

// The progress texts taken since the last repaint, shown.
void Repaint(Program& p, QWidget* window, BusyBox& busy) {
  for (const auto& [name, text] : ToolProgressOf(p).TakeChanges()) {
    const QString shown = QString::fromStdString(text);
    if (name.empty()) {
      busy.SetLine(shown);
    } else if (auto* label = window->findChild<QLabel*>(QString::fromStdString(name))) {
      label->setText(shown);
    } else if (auto* button = window->findChild<QAbstractButton*>(QString::fromStdString(name))) {
      button->setText(shown);
    }
  }
}

}  // namespace

bool RunToolOffThread(Program& p, QWidget* window, const std::function<void(Program&)>& tool) {
  ToolJob job(p);
  if (!job.Started()) return false;
  ToolProgressOf(p).TakeChanges();

  BusyBox busy(window);
  busy.hide();

  std::atomic<bool> finished{false};
  // The busy box is out of the way while a question or a report is up, and back after.
  int asking = 0;
  const Asking stepAside = [&](bool on) {
    asking += on ? 1 : -1;
    if (on) busy.hide();
    else if (asking == 0 && !finished) busy.show();
  };
  std::unique_ptr<Prompter> prompter = p.ExchangePrompter(nullptr);
  std::unique_ptr<ReportPresenter> output = p.ExchangeReportOutput(nullptr);
  p.SetPrompter(std::make_unique<GuiThreadPrompter>(*prompter, window, stepAside));
  p.SetReportOutput(std::make_unique<GuiThreadReportOutput>(*output, window, stepAside));

  QEventLoop loop;
  std::string failure;
  std::thread worker([&] {
    try {
      tool(p);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "an unknown failure";
    }
    finished = true;
    QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });

  // The busy box shows once the tool has taken a moment; the texts repaint on a timer.
  QTimer show;
  show.setSingleShot(true);
  QObject::connect(&show, &QTimer::timeout, &busy, [&] {
    if (!finished && asking == 0) busy.show();
  });
  show.start(300);
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &busy, [&] { Repaint(p, window, busy); });
  repaint.start(100);
  if (!finished) loop.exec();
  worker.join();
  repaint.stop();
  Repaint(p, window, busy);
  busy.hide();

  p.SetPrompter(std::move(prompter));
  p.SetReportOutput(std::move(output));
  if (!failure.empty())
    p.Prompt().Message("The tool stopped: " + failure, "Orrin's Tools", PromptButtons::Ok, PromptIcon::Warning);
  return true;
}

}  // namespace bb
