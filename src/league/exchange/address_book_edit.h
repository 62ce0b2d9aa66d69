// Editing the league address book: the members' names, addresses and the two flags
// (the league statistician, automatic game reports) and the league's name. Every
// edit changes the book in memory at once; only Save writes the file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bb {

struct Program;

class AddressBookEditor {
 public:
  explicit AddressBookEditor(Program& p) : p_(p) {}

  // The showing's start: the book read afresh, no member chosen.
  void Activate();

  struct ListedMember {
    int member = 0;
    std::string name;  // UTF-8, right-trimmed
  };
  // The members in use, by number. Every member "Add" can make is listed (1..240).
  std::vector<ListedMember> Members() const;
  std::string LeagueName() const;  // UTF-8, right-trimmed

  int Current() const { return current_; }
  void Select(int member);  // 0 or a number outside 1..240 chooses none
  // The chosen member's fields (empty and false with none chosen).
  std::string Name() const;
  std::string Email() const;
  bool IsStatistician() const;
  bool AutoReport() const;

  // Edits of the chosen member; nothing happens with none chosen.
  void SetName(const std::string& utf8);
  void SetEmail(const std::string& utf8);
  // Ticked makes the member the statistician; cleared takes the mark away only from
  // the member who holds it.
  void SetStatistician(bool ticked);
  void SetAutoReport(bool ticked);

  // The lowest free member becomes "Noname" and is chosen. The message when the
  // book is full ("The league address book is full!"), else empty.
  std::string Add();
  // Frees the chosen member (its statistician mark too) and chooses none, so that
  // nothing typed next lands in the freed record. The message with none chosen
  // ("You must highlight a member to delete!"), else empty.
  std::string Delete();
  // The league's name (right-trimmed, at most 40 characters) and the whole book
  // written.
  void Save(const std::string& leagueName);

 private:
  Program& p_;
  int current_ = 0;
};

}  // namespace bb
