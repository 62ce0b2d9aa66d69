/*
 * Converts the address book's header and member records between file bytes and structs. One map
 * template per record states each field's offset, and the decoder, the encoder and the span
 * recorder all run through it, so a changed offset reaches reading, writing and field listing
 * together. Decoding keeps the whole record in raw, and encoding starts from raw before the mapped
 * fields are laid over it.
 */
#include "records/address_book_record.h"

#include "records/record_fields.h"

namespace bb {
namespace {

// Byte 28988 is reserved; 29031..29999 are not used.
template <class IO>
void MapAddressBookHeader(IO& io, AddressBookHeaderRecord& r) {
  MapU8s(io, 0, r.LegacyMemberInUse);
  // Each list spans 101 entries, the unused index 0 included: 101 names of 70 bytes fill
  // 101..7170, so the e-mails start at 7171 and member 1's name at 171.
  MapTexts(io, 101, 70, r.LegacyMemberName);
  MapTexts(io, 7171, 40, r.LegacyMemberEmail);
  MapU8s(io, 11211, r.LegacyAutoReport);
  MapTexts(io, 11312, 30, r.LegacyCoachName);
  MapTexts(io, 14342, 40, r.LegacyAddress);
  MapTexts(io, 18382, 30, r.LegacyCity);
  MapTexts(io, 21412, 15, r.LegacyPhone);
  MapTexts(io, 22927, 20, r.LegacyState);
  MapTexts(io, 24947, 10, r.LegacyZip);
  MapTexts(io, 25957, 30, r.LegacyInstantMessage);
  io.U8(28987, r.StatisticianMember);
  io.Text(28989, 40, r.AddressBookLeagueName);
  io.U8(29029, r.LeagueNameMarker);
  io.U8(29030, r.MembersConvertedMarker);
}

// Bytes 287..499 are not used.
template <class IO>
void MapAddressBookMember(IO& io, AddressBookMemberRecord& r) {
  io.U8(0, r.MemberInUse);
  io.Text(1, 70, r.MemberName);
  io.Text(71, 40, r.MemberEmail);
  io.U8(111, r.AutoReportFlag);
  io.Text(112, 30, r.CoachName);
  io.Text(142, 40, r.StreetAddress);
  io.Text(182, 30, r.CityAddress);
  io.Text(212, 15, r.Phone);
  io.Text(227, 20, r.StateName);
  io.Text(247, 10, r.ZipCode);
  io.Text(257, 30, r.InstantMessageName);
}

}  // namespace

AddressBookHeaderRecord DecodeAddressBookHeader(const Bytes& bytes) {
  AddressBookHeaderRecord r;
  r.raw = bytes;
  // A short record is padded with zeros and a long one cut, so every mapped offset lies inside the
  // buffer.
  r.raw.resize(kAddressBookHeaderLength, 0);
  ByteDecoder io(r.raw);
  MapAddressBookHeader(io, r);
  return r;
}

Bytes EncodeAddressBookHeader(const AddressBookHeaderRecord& r) {
  Bytes out = StartEncoding(r.raw, kAddressBookHeaderLength);
  ByteEncoder io(out);
  // The map takes a mutable record because decoding fills it; encoding must leave the fields
  // unchanged, since the caller's record is const.
  MapAddressBookHeader(io, const_cast<AddressBookHeaderRecord&>(r));
  return out;
}

std::vector<FieldSpan> AddressBookHeaderFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  AddressBookHeaderRecord r;
  MapAddressBookHeader(io, r);
  return spans;
}

AddressBookMemberRecord DecodeAddressBookMember(const Bytes& bytes) {
  AddressBookMemberRecord r;
  r.raw = bytes;
  r.raw.resize(kAddressBookMemberLength, 0);
  ByteDecoder io(r.raw);
  MapAddressBookMember(io, r);
  return r;
}

Bytes EncodeAddressBookMember(const AddressBookMemberRecord& r) {
  Bytes out = StartEncoding(r.raw, kAddressBookMemberLength);
  ByteEncoder io(out);
  MapAddressBookMember(io, const_cast<AddressBookMemberRecord&>(r));
  return out;
}

std::vector<FieldSpan> AddressBookMemberFieldSpans() {
  std::vector<FieldSpan> spans;
  SpanRecorder io(spans);
  AddressBookMemberRecord r;
  MapAddressBookMember(io, r);
  return spans;
}

}  // namespace bb
