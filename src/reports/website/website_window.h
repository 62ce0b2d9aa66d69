// The web-site window: the pages to include, the box-score range, and the button
// that builds the site, with a line telling which page is being written.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace bb {

struct Program;
struct WebsiteOptions;

class ZTCREATEWEBSITE : public QDialog {
  Q_OBJECT
 public:
  ZTCREATEWEBSITE(Program& p, QWidget* parent = nullptr);
  WebsiteOptions Choices() const;
  // "&Build Website".
  void Build();
  QPushButton* BuildCommand() const { return build_; }
  QComboBox* GameList() const { return gameList_; }
  QLabel* ProgressLine() const { return progress_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  QCheckBox* Check(const char* name, const char* caption);

  Program& p_;
  QCheckBox *injury_ = nullptr, *allStar_ = nullptr, *records_ = nullptr, *charts_ = nullptr,
            *pitching_ = nullptr, *batting_ = nullptr, *sked_ = nullptr, *teamPages_ = nullptr;
  QComboBox* gameList_ = nullptr;
  QPushButton *build_ = nullptr, *cancel_ = nullptr;
  QLabel* progress_ = nullptr;
};

void OpenCreateWebsiteWindow(Program& p, QWidget* parent);

}  // namespace bb
