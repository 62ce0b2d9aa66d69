// The league address book (ZTADDRESSBOOK): a 30000-byte header (record 1) with the
// league's name, its statistician and the member lists of the older layout, and
// 240 member records of 500 bytes at records 72..311 of the same file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

inline constexpr std::size_t kAddressBookHeaderLength = 30000;
inline constexpr std::size_t kAddressBookMemberLength = 500;
inline constexpr const char* kAddressBookFileName = "ZTADDRESSBOOK";
inline constexpr int kAddressBookMembers = 240;
inline constexpr int kAddressBookMemberRecordOffset = 71;  // member m is record m + 71
inline constexpr std::uint8_t kAddressBookMarkerValue = 99;

// The header. The eleven lists of the older layout keep member m (1..80 used) at
// index m; they stay in the file after their members were moved.
struct AddressBookHeaderRecord {
  std::array<std::uint8_t, 101> LegacyMemberInUse{};
  std::array<std::string, 101> LegacyMemberName;      // 70
  std::array<std::string, 101> LegacyMemberEmail;     // 40
  std::array<std::uint8_t, 101> LegacyAutoReport{};
  std::array<std::string, 101> LegacyCoachName;       // 30
  std::array<std::string, 101> LegacyAddress;         // 40
  std::array<std::string, 101> LegacyCity;            // 30
  std::array<std::string, 101> LegacyPhone;           // 15
  std::array<std::string, 101> LegacyState;           // 20
  std::array<std::string, 101> LegacyZip;             // 10
  std::array<std::string, 101> LegacyInstantMessage;  // 30
  std::uint8_t StatisticianMember = 0;
  std::string AddressBookLeagueName;  // 40
  std::uint8_t LeagueNameMarker = 0;
  std::uint8_t MembersConvertedMarker = 0;

  Bytes raw;
};

struct AddressBookMemberRecord {
  std::uint8_t MemberInUse = 0;
  std::string MemberName;  // 70
  std::string MemberEmail;  // 40
  std::uint8_t AutoReportFlag = 0;
  std::string CoachName;      // 30
  std::string StreetAddress;  // 40
  std::string CityAddress;    // 30
  std::string Phone;          // 15
  std::string StateName;      // 20
  std::string ZipCode;        // 10
  std::string InstantMessageName;  // 30

  Bytes raw;
};

AddressBookHeaderRecord DecodeAddressBookHeader(const Bytes& bytes);
Bytes EncodeAddressBookHeader(const AddressBookHeaderRecord& r);
std::vector<FieldSpan> AddressBookHeaderFieldSpans();
AddressBookMemberRecord DecodeAddressBookMember(const Bytes& bytes);
Bytes EncodeAddressBookMember(const AddressBookMemberRecord& r);
std::vector<FieldSpan> AddressBookMemberFieldSpans();

}  // namespace bb
