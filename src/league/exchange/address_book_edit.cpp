/*
 * Edits the league address book held in the program's rules state, one selected member at a time.
 * Activate loads the book and clears the selection; Select or Add then sets the slot that the
 * member getters and setters work on. With no slot selected, those getters give empty text or
 * false and the setters do nothing. Changes stay in memory until Save writes the book.
 */
#include "league/exchange/address_book_edit.h"

#include "platform/bytes/bytes.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "records/address_book_record.h"
#include "store/league/address_book.h"

namespace bb {
namespace {

// Converting before cutting makes width count single-byte characters: 70 accented letters can take
// 140 bytes in UTF-8 yet fit a width of 70, and the cut can't split one.
std::string Fitted(const std::string& utf8, std::size_t width) {
  std::string text = Utf8ToCp1252(Trim(utf8));
  if (text.size() > width) text.resize(width);
  return text;
}

}  // namespace

void AddressBookEditor::Activate() {
  current_ = 0;
  LoadAddressBook(p_);
}

std::vector<AddressBookEditor::ListedMember> AddressBookEditor::Members() const {
  std::vector<ListedMember> list;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    const AddressBookMemberRecord& r = p_.rules->AddressBookMembers[static_cast<std::size_t>(m)];
    // Free slots are left out, so each entry carries its slot number: with slots 1 and 3 in use,
    // the second entry is member 3.
    if (r.MemberInUse == 1) list.push_back({m, Cp1252ToUtf8(TrimRight(r.MemberName))});
  }
  return list;
}

std::string AddressBookEditor::LeagueName() const { return Cp1252ToUtf8(TrimRight(p_.rules->AddressBookRecord.AddressBookLeagueName)); }

void AddressBookEditor::Select(int member) { current_ = member >= 1 && member <= kAddressBookMembers ? member : 0; }

std::string AddressBookEditor::Name() const {
  return current_ == 0 ? std::string() : Cp1252ToUtf8(Trim(p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].MemberName));
}
std::string AddressBookEditor::Email() const {
  return current_ == 0 ? std::string() : Cp1252ToUtf8(Trim(p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].MemberEmail));
}
bool AddressBookEditor::IsStatistician() const { return current_ != 0 && p_.rules->AddressBookRecord.StatisticianMember == current_; }
bool AddressBookEditor::AutoReport() const {
  return current_ != 0 && p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].AutoReportFlag == 1;
}

void AddressBookEditor::SetName(const std::string& utf8) {
  if (current_ != 0) p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].MemberName = Fitted(utf8, 70);
}
void AddressBookEditor::SetEmail(const std::string& utf8) {
  if (current_ != 0) p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].MemberEmail = Fitted(utf8, 40);
}
// A single number names the statistician, so ticking replaces the earlier holder. Unticking clears
// it only when the selected member holds the role: with member 4 in it, unticking member 2 leaves
// 4 in place.
void AddressBookEditor::SetStatistician(bool ticked) {
  if (current_ == 0) return;
  std::uint8_t& s = p_.rules->AddressBookRecord.StatisticianMember;
  if (ticked) s = static_cast<std::uint8_t>(current_);
  else if (s == current_) s = 0;
}
void AddressBookEditor::SetAutoReport(bool ticked) {
  if (current_ != 0) p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)].AutoReportFlag = ticked ? 1 : 0;
}

// Takes the lowest free slot and selects it. An empty return means success; a full book leaves the
// selection as it was.
std::string AddressBookEditor::Add() {
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    AddressBookMemberRecord& r = p_.rules->AddressBookMembers[static_cast<std::size_t>(m)];
    if (r.MemberInUse != 0) continue;
    r.MemberInUse = 1;
    r.MemberName = "Noname";
    r.MemberEmail.clear();
    r.AutoReportFlag = 0;
    current_ = m;
    return {};
  }
  return "The league address book is full!";
}

std::string AddressBookEditor::Delete() {
  if (current_ == 0) return "You must highlight a member to delete!";
  AddressBookMemberRecord& r = p_.rules->AddressBookMembers[static_cast<std::size_t>(current_)];
  r.MemberInUse = 0;
  r.MemberName.clear();
  r.MemberEmail.clear();
  r.AutoReportFlag = 0;
  // If the number stayed, the role would pass to whoever is next added to this slot.
  if (p_.rules->AddressBookRecord.StatisticianMember == current_) p_.rules->AddressBookRecord.StatisticianMember = 0;
  current_ = 0;
  return {};
}

void AddressBookEditor::Save(const std::string& leagueName) {
  p_.rules->AddressBookRecord.AddressBookLeagueName = Fitted(leagueName, 40);
  SaveAddressBook(p_);
}

}  // namespace bb
