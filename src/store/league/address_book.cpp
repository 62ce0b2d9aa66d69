/*
 * Reads a league's address book file into the records of `RulesState` and turns those records back
 * into a file image. Loading cuts the file into a header and numbered members, carries an older
 * layout over in memory, then settles the league's name and title. Both ways of saving, straight
 * to the disk or through a journal, take their bytes from the same image, which lays the encoded
 * records over what the file holds. What loading converts or defaults reaches the disk only with
 * such a save.
 */
#include "store/league/address_book.h"

#include "store/journal/journal.h"

#include <exception>

#include "program/program.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/rules_state.h"
#include "records/team_record.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

// Members count from 1: member 1 starts `kAddressBookMemberRecordOffset` member lengths into the
// file, member 2 one length further.
std::size_t MemberOffset(int member) {
  return static_cast<std::size_t>(member + kAddressBookMemberRecordOffset - 1) * kAddressBookMemberLength;
}

// Bytes past the end of `whole` read as zeros, so an empty or short book still gives the decoders
// records of full length.
Bytes Slice(const Bytes& whole, std::size_t at, std::size_t length) {
  Bytes out;
  if (at < whole.size()) {
    std::size_t end = std::min(whole.size(), at + length);
    out.assign(whole.begin() + static_cast<std::ptrdiff_t>(at), whole.begin() + static_cast<std::ptrdiff_t>(end));
  }
  out.resize(length, 0);
  return out;
}

// Grows `whole` with zeros when the part ends past it; bytes outside the part keep their values.
void Patch(Bytes& whole, std::size_t at, const Bytes& part) {
  if (whole.size() < at + part.size()) whole.resize(at + part.size(), 0);
  std::copy(part.begin(), part.end(), whole.begin() + static_cast<std::ptrdiff_t>(at));
}

std::string Blank(std::size_t width) { return std::string(width, ' '); }

// The member lists of the older layout become member records 1..80; 81..240 start free.
void ConvertLegacyMembers(RulesState& rules) {
  AddressBookHeaderRecord& h = rules.AddressBookRecord;
  // Once saved, the marker keeps later loads from laying the old lists over members edited since.
  h.MembersConvertedMarker = kAddressBookMarkerValue;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    AddressBookMemberRecord& member = rules.AddressBookMembers[static_cast<std::size_t>(m)];
    if (m <= 80) {
      auto i = static_cast<std::size_t>(m);
      member.MemberInUse = h.LegacyMemberInUse[i];
      member.MemberName = h.LegacyMemberName[i];
      member.MemberEmail = h.LegacyMemberEmail[i];
      member.AutoReportFlag = h.LegacyAutoReport[i];
      member.CoachName = h.LegacyCoachName[i];
      member.StreetAddress = h.LegacyAddress[i];
      member.CityAddress = h.LegacyCity[i];
      member.Phone = h.LegacyPhone[i];
      member.StateName = h.LegacyState[i];
      member.ZipCode = h.LegacyZip[i];
      member.InstantMessageName = h.LegacyInstantMessage[i];
    } else {
      member.MemberInUse = 0;
      member.AutoReportFlag = 0;
      member.MemberName = Blank(70);
      member.MemberEmail = Blank(40);
      member.CoachName = Blank(30);
      member.StreetAddress = Blank(40);
      member.CityAddress = Blank(30);
      member.Phone = Blank(15);
      member.StateName = Blank(20);
      member.ZipCode = Blank(10);
      member.InstantMessageName = Blank(30);
    }
  }
}

void SetLeagueNameAndTitle(Program& p) {
  RulesState& rules = *p.rules;
  AddressBookHeaderRecord& h = rules.AddressBookRecord;
  TeamRecord team1 = ReadTeamRecord(p, 1);
  std::string name = Trim(h.AddressBookLeagueName);
  if (h.LeagueNameMarker != kAddressBookMarkerValue || name.size() < 3 || name.ends_with("/")) {
    h.LeagueNameMarker = kAddressBookMarkerValue;
    name = std::to_string(team1.TeamSeasonYear);
    h.AddressBookLeagueName = name;
  }
  // This also catches the default made just above: season year 1999 with team 1 not in use gives
  // the placeholder.
  if (name == "1999" && team1.TeamInUse != 1) {
    name = "League Name";
    h.AddressBookLeagueName = name;
  }
  rules.LeagueTitle = name;
  // A season year of 0 makes the name "0", too short for a title, so the end of the folder path
  // serves: "leagues/ABCD/" gives "ABCD". The stored name stays "0".
  if (name.size() < 3) {
    std::string folder = p.folders.ActiveLeagueFolder.string();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    rules.LeagueTitle = folder.size() > 4 ? folder.substr(folder.size() - 4) : folder;
  }
}

}  // namespace

void LoadAddressBook(Program& p) {
  RulesState& rules = *p.rules;
  try {
    auto file = p.LeagueFile(kAddressBookFileName);
    if (!FileExists(file)) WriteWholeFile(file, {});
    Bytes whole = ReadWholeFile(file);
    rules.AddressBookRecord = DecodeAddressBookHeader(Slice(whole, 0, kAddressBookHeaderLength));
    for (int m = 1; m <= kAddressBookMembers; ++m) {
      rules.AddressBookMembers[static_cast<std::size_t>(m)] =
          DecodeAddressBookMember(Slice(whole, MemberOffset(m), kAddressBookMemberLength));
    }
    // Must follow the member loop, which would otherwise overwrite the converted members with the
    // file's own.
    if (rules.AddressBookRecord.MembersConvertedMarker != kAddressBookMarkerValue) ConvertLegacyMembers(rules);
    SetLeagueNameAndTitle(p);
  } catch (const std::exception&) {
    // A book that cannot be read keeps what was read so far.
  }
}

namespace {

Bytes AddressBookImage(Program& p, const std::filesystem::path& file) {
  const RulesState& rules = *p.rules;
  Bytes whole = FileExists(file) ? ReadWholeFile(file) : Bytes();  // the unused bytes between the records stay as they are
  Patch(whole, 0, EncodeAddressBookHeader(rules.AddressBookRecord));
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    Patch(whole, MemberOffset(m), EncodeAddressBookMember(rules.AddressBookMembers[static_cast<std::size_t>(m)]));
  }
  return whole;
}

}  // namespace

void SaveAddressBook(Program& p) {
  auto file = p.LeagueFile(kAddressBookFileName);
  WriteWholeFile(file, AddressBookImage(p, file));
}

// The image is taken now: changes made to the records after this call are not in the journal.
void QueueAddressBook(Program& p, Journal& j) {
  auto file = p.LeagueFile(kAddressBookFileName);
  Bytes whole = AddressBookImage(p, file);
  // Replacing cuts nothing off, as the image starts from the file's present bytes and can only
  // grow.
  if (FileExists(file)) j.ReplaceFile(file, whole);
  else j.AddNewFile(file, std::move(whole));
}

}  // namespace bb
