/*
 * Keeps the program settings as one byte image and turns typed places into offsets within it. A
 * new record is all zeros except for its blanked text areas. Text arrays and the two column tables
 * throw for an index outside them, while byte and 32-bit arrays read 0 and ignore the write.
 */
#include "records/settings/settings_record.h"

#include <stdexcept>

namespace bb {
namespace {

// Every text field of the record (offset, width); all other bytes start at zero.
constexpr TextSpan kTextSpans[] = {
    {18, 1800},   {7226, 1020}, {14580, 50},  {14963, 1500}, {16727, 50},  {16867, 150}, {17115, 20},
    {17216, 56},  {17272, 8},   {17280, 48},  {17328, 16},   {17660, 2700}, {26711, 1000}, {27720, 15},
    {27735, 15},  {27750, 12},  {27762, 4},   {27766, 4},    {27778, 50},  {27985, 2},   {27998, 18},
};

std::size_t ArrayAt(const TextArray& f, std::size_t index) {
  // Without this check an index past the end would land in the next field: leader report name 50,
  // the last, starts at 7226 + 50 * 20 = 8226 and ends right where the column table begins, at
  // 8246.
  if (index >= f.count) throw std::out_of_range("settings text index");
  return f.at + index * f.width;
}

}  // namespace

SettingsRecord::SettingsRecord() : raw(kSettingsRecordLength, 0) {
  for (const auto& span : kTextSpans) {
    for (std::size_t i = 0; i < span.width; ++i) raw[span.at + i] = ' ';
  }
}

void SettingsRecord::FillU8(std::size_t first, std::size_t last, std::uint8_t v) {
  // A first above last writes nothing.
  for (std::size_t at = first; at <= last; ++at) SetU8(at, v);
}

std::string SettingsRecord::Get(TextArray f, std::size_t index) const { return Text(ArrayAt(f, index), f.width); }

void SettingsRecord::Set(TextArray f, std::size_t index, const std::string& v) { SetText(ArrayAt(f, index), f.width, v); }

namespace {
std::size_t LeaderColumnAt(int report, int column) {
  // Negative numbers must be refused before the cast below, which would turn them into huge
  // offsets.
  if (report < 0 || report >= setting::kLeaderReports || column < 0 || column >= setting::kLeaderReportColumns) {
    throw std::out_of_range("leader report column");
  }
  // Stored column by column, with the 51 reports' entries for one column side by side: report 3,
  // column 2 is at 8246 + 2 * (3 + 51 * 2) = 8456.
  return setting::kLeaderReportColumnsAt + 2 * static_cast<std::size_t>(report + setting::kLeaderReports * column);
}

std::size_t LayoutColumnAt(int layout, int column) {
  if (layout < 0 || layout >= setting::kDataLayouts || column < 0 || column >= setting::kDataLayoutColumns) {
    throw std::out_of_range("report layout column");
  }
  // The same order with 90 layouts to a column: layout 1, column 1 is at 20360 + 2 * (1 + 90) =
  // 20542.
  return setting::kReportColumnLayoutAt + 2 * static_cast<std::size_t>(layout + setting::kDataLayouts * column);
}
}  // namespace

std::int16_t LeaderReportColumn(const SettingsRecord& r, int report, int column) {
  return r.I16(LeaderColumnAt(report, column));
}

void SetLeaderReportColumn(SettingsRecord& r, int report, int column, std::int16_t category) {
  r.SetI16(LeaderColumnAt(report, column), category);
}

std::int16_t ReportColumnLayout(const SettingsRecord& r, int layout, int column) {
  return r.I16(LayoutColumnAt(layout, column));
}

void SetReportColumnLayout(SettingsRecord& r, int layout, int column, std::int16_t category) {
  r.SetI16(LayoutColumnAt(layout, column), category);
}

std::uint8_t Get(const SettingsRecord& r, U8ArrayField f, std::size_t index) {
  // A result of 0 can be a stored 0 or an index past the end; the caller cannot tell which.
  return index < f.count ? r.U8(f.at + index) : 0;
}
void Set(SettingsRecord& r, U8ArrayField f, std::size_t index, std::uint8_t v) {
  if (index < f.count) r.SetU8(f.at + index, v);
}
std::int32_t Get(const SettingsRecord& r, I32ArrayField f, std::size_t index) {
  // The index counts elements but the place counts bytes, hence the factor of 4.
  return index < f.count ? r.I32(f.at + 4 * index) : 0;
}
void Set(SettingsRecord& r, I32ArrayField f, std::size_t index, std::int32_t v) {
  if (index < f.count) r.SetI32(f.at + 4 * index, v);
}

}  // namespace bb
