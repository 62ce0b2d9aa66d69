// The league address book window (ZTLEAGUEADDRESSBOOK) over address_book_edit.h.
#pragma once

#include <vector>

#include <QDialog>

#include "league/exchange/address_book_edit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bb {

struct Program;

// The Qt side of the address book: it owns the editor and the map from list rows to members, while
// the rules for editing stay in AddressBookEditor.
class AddressBookWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AddressBookWindow(Program& p, QWidget* parent = nullptr);
  // Reads the book again and refills every field; call it before each showing.
  void Activate();

  QPushButton* Button(const QString& name) const;
  QCheckBox* Check(const QString& name) const;
  QLineEdit* Box(const QString& name) const;
  QListWidget* List() const { return list_; }
  // Changes made directly through this reference are not drawn until the window next rebuilds its
  // list or fields.
  AddressBookEditor& Editor() { return book_; }
  // A click on list entry `row`.
  void ChooseRow(int row);

 private:
  void BuildMemberList();
  void DisplayMember();

  Program& p_;
  AddressBookEditor book_;
  // Member number of each list row, rebuilt together with the list. Numbers may have gaps, so row
  // and member number are not interchangeable.
  std::vector<int> memberListMap_;
  // The widgets below belong to their Qt parents, which delete them; these are plain pointers for
  // access.
  QLabel* folderLabel_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* email_ = nullptr;
  QCheckBox* statistician_ = nullptr;
  QCheckBox* autoReport_ = nullptr;
};

void OpenAddressBookWindow(Program& p, QWidget* parent);

}  // namespace bb
