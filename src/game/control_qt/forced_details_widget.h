// The forced-details panel of the author's tools on the game window (Alt+L): the
// result code, fielder, location and depth of the following plays, "Hide" and "+E".
#pragma once

#include <QFrame>

class QCheckBox;
class QLineEdit;

namespace bb {

struct Program;

class ForcedDetailsPanel : public QFrame {
  Q_OBJECT
 public:
  explicit ForcedDetailsPanel(Program& p, QWidget* parent);
  // Shown over the game window; its entries force the plays from now on.
  void Open();
  // "X": hidden, and nothing is forced any more.
  void Close();
  // A play is about to be shown: with "Hide" ticked the panel is put away (its
  // entries forced that play only).
  void PlayShown();
  // The entries were edited or ticked: armed again (a key that is no result code
  // is refused with a beep and forces nothing).
  void EntriesChanged();
  QLineEdit* Entry(int k) const { return entries_[k]; }  // 0 key, 1 fielder, 2 L/R, 3 S/M/L/+
  QCheckBox* HideCheck() const { return hide_; }
  QCheckBox* ThrowErrorCheck() const { return throwError_; }

 private:
  Program& p_;
  QLineEdit* entries_[4] = {};
  QCheckBox* hide_ = nullptr;
  QCheckBox* throwError_ = nullptr;
};

}  // namespace bb
