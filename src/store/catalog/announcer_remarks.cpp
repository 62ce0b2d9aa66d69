/*
 * Turns the bar-separated text file of announcer remarks into a table kept in the catalog. The
 * first request reads the file line by line, splits each line into trimmed fields and hands it to
 * the reader that its first field names. Each reader fills a local row and adds it to the table
 * only once every field has passed, so a bad row leaves no trace. Later requests get the same
 * table without touching the file.
 */
#include "store/catalog/announcer_remarks.h"

#include <charconv>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/files/text_file.h"
#include "program/program.h"

namespace bb {
namespace {

// Returns at least one field, so `f[0]` can be read without a test. Empty fields are kept: "a||b"
// gives three.
std::vector<std::string> SplitBars(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = line.find('|', start);
    fields.push_back(Trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

// The entire text must be a number that fits an int, so "12x" fails. `value` may have been changed
// even then, so use it only on true.
bool Whole(const std::string& text, int& value) {
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A whole number, or `fallback` for "*".
bool WholeOrAny(const std::string& text, int& value, int fallback) {
  if (text == "*") {
    value = fallback;
    return true;
  }
  return Whole(text, value);
}

bool ReadWall(const std::vector<std::string>& f, AnnouncerRemarkTable& t) {
  if (f.size() < 6 || f[1].size() != 10) return false;
  ParkWallRemark w;
  w.ParkKey = f[1];
  if (!Whole(f[2], w.ChanceInTen) || !WholeOrAny(f[3], w.AfterSeason, 0)) return false;
  // "*" leaves the zone list empty. Otherwise each part must be a number, and a trailing comma, as
  // in "7,", rejects the row.
  if (f[4] != "*") {
    std::size_t start = 0;
    const std::string& zones = f[4];
    while (start <= zones.size()) {
      std::size_t comma = zones.find(',', start);
      int zone = 0;
      if (!Whole(Trim(zones.substr(start, comma == std::string::npos ? std::string::npos : comma - start)), zone)) return false;
      w.Zones.push_back(zone);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  for (std::size_t i = 5; i < f.size(); ++i) {
    // Splits at the first colon, so "3:off the wall: again" gives bound 3 and keeps the second
    // colon in the wording.
    std::size_t colon = f[i].find(':');
    int bound = 0;
    if (colon == std::string::npos || !Whole(f[i].substr(0, colon), bound) || colon + 1 >= f[i].size()) return false;
    w.Wordings.emplace_back(bound, f[i].substr(colon + 1));
  }
  t.Walls.push_back(std::move(w));
  return true;
}

bool ReadHomeRunRemark(const std::vector<std::string>& f, AnnouncerRemarkTable& t) {
  if (f.size() != 5 || f[1].size() != 10 || (f[2] != "home" && f[2] != "visitors")) return false;
  ParkHomeRunRemark r;
  r.Kind = f[0];
  r.ParkKey = f[1];
  r.Side = f[2] == "home" ? 'H' : 'V';
  // A one-in chance below 1 is refused, here and for the calls.
  if (!Whole(f[3], r.OneIn) || r.OneIn < 1 || f[4].empty()) return false;
  r.Text = f[4];
  t.HomeRunRemarks.push_back(std::move(r));
  return true;
}

bool ReadCall(const std::vector<std::string>& f, AnnouncerRemarkTable& t) {
  if (f.size() < 8) return false;
  HomeRunCallRow c;
  if (!Whole(f[1], c.OneIn) || c.OneIn < 1) return false;
  c.CityPrefix = f[2] == "*" ? "" : f[2];
  // "*" opens the range at that end, 0 for the first season and 9999 for the last.
  if (!WholeOrAny(f[3], c.FromSeason, 0) || !WholeOrAny(f[4], c.ToSeason, 9999)) return false;
  if (!WholeOrAny(f[5], c.TeamBelow, 0)) return false;
  if (f[6] != "Y" && f[6] != "*") return false;
  c.BasesLoaded = f[6][0];
  for (std::size_t i = 7; i < f.size(); ++i) {
    if (f[i].empty()) return false;
    c.Lines.push_back(f[i]);
  }
  t.Calls.push_back(std::move(c));
  return true;
}

}  // namespace

AnnouncerRemarkTable ReadAnnouncerRemarks(const std::filesystem::path& file) {
  AnnouncerRemarkTable table;
  for (const std::string& raw : ReadLines(file)) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = SplitBars(line);
    // The readers' results are ignored on purpose: a refused row or an unknown kind is passed over
    // and reading goes on.
    if (f[0] == "wall") ReadWall(f, table);
    else if (f[0] == "sight" || f[0] == "deep") ReadHomeRunRemark(f, table);
    else if (f[0] == "call") ReadCall(f, table);
  }
  return table;
}

const AnnouncerRemarkTable& AnnouncerRemarksOf(Program& p) {
  CatalogState& c = *p.catalog;
  if (!c.AnnouncerRemarksLoaded) {
    c.AnnouncerRemarks = ReadAnnouncerRemarks(p.ProgramFile(kAnnouncerRemarksFileName));
    // Set even when the table came out empty, so the file is not read again; later edits to it do
    // not show in a loaded catalog.
    c.AnnouncerRemarksLoaded = true;
  }
  return c.AnnouncerRemarks;
}

}  // namespace bb
