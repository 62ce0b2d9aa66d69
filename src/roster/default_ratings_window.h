// The "Generate Default Ratings" window: the user ticks rating families and the
// whole league's player file is rated again from the players' real statistics.
#pragma once

#include <QDialog>

#include "engine/ratings/rating_generation.h"

class QCheckBox;
class QProgressBar;

namespace bb {

struct Program;

class DefaultRatingsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DefaultRatingsWindow(Program& p, QWidget* parent = nullptr);

  // The families ticked now.
  DefaultRatingChoices Choices() const;
  // "&Generate Ratings": asks, rates the league and hides; No keeps the window open.
  void GenerateCommand();

 private:
  QCheckBox* Box(const char* name) const;

  Program& p_;
  // Kept while the window lives (it is hidden, not closed), as the generators' caller.
  RatingInputs inputs_;
  QProgressBar* progress_ = nullptr;
};

// Shows the window modally over `parent`. The window is made once per parent and
// only hidden by its buttons, so its ticks stay for the next showing.
void OpenDefaultRatingsWindow(Program& p, QWidget* parent);

}  // namespace bb
