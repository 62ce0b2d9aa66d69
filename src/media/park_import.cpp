/*
 * Brings ballpark data from another folder into the program's own tables: the layouts file as a
 * whole, and photo assignments, general information and yearly factors field by field, each only
 * when chosen. ImportParkInformation checks the options, reads the source into a scratch
 * catalogue, then loads the present tables, lays the chosen fields over them and saves. Fields of
 * a category not chosen keep their values. RunParkImport shows the messages the import has
 * collected, and the last two functions keep the source folder's path in a small text file.
 */
#include "media/park_import.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/media/media_files.h"
#include "platform/numbers/numbers.h"
#include "platform/numbers/leading_number.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/park/ballpark_record.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/park_layout.h"

namespace bb {
namespace {

namespace fs = std::filesystem;

// A layouts file of fewer bytes than this is treated as if it were not there.
constexpr std::uint64_t kLeastLayoutFile = 100;
constexpr const char* kImportFolderFile = "Park-Import-Folder.txt";

// Both lists are indexed by park number, which starts at 1, so entry 0 is unused and the size is
// one more than the number of parks.
struct SourceCatalogue {
  std::vector<BallparkRecord> parks = std::vector<BallparkRecord>(kParkCount + 1);
  std::vector<bool> present = std::vector<bool>(kParkCount + 1, false);
};

// The offset must lie inside the file, as ReadSourcePark makes sure. A last record cut short is
// judged by the bytes it has.
bool IsBlankSlot(const Bytes& file, std::size_t off) {
  const std::size_t end = std::min(file.size(), off + kBallparkRecordLength);
  return std::all_of(file.begin() + static_cast<std::ptrdiff_t>(off), file.begin() + static_cast<std::ptrdiff_t>(end),
                     [](std::uint8_t b) { return b == 0 || b == ' '; });
}

// Record `record` of a catalogue file into park `park` of the scratch table; a record
// past the file's end or holding nothing leaves the park out of the import.
void ReadSourcePark(const Bytes& file, std::size_t record, int park, SourceCatalogue& c) {
  // Records count from 1, so record 3 starts two record lengths into the file.
  const std::size_t off = (record - 1) * kBallparkRecordLength;
  if (off >= file.size() || IsBlankSlot(file, off)) return;
  // The zeros fill up a last record that the file cuts short, so the decoder gets a full length.
  Bytes b(kBallparkRecordLength, 0);
  std::copy(file.begin() + static_cast<std::ptrdiff_t>(off),
            file.begin() + static_cast<std::ptrdiff_t>(std::min(file.size(), off + kBallparkRecordLength)), b.begin());
  BallparkRecord r = DecodeBallpark(b);
  // A record of an edition before the long names keeps its name in the old field.
  if (r.NameMarker != kParkNameMarkerValue) r.ParkName = r.ParkOldName;
  c.parks[static_cast<std::size_t>(park)] = std::move(r);
  c.present[static_cast<std::size_t>(park)] = true;
}

// The source catalogue, read where this edition's writer keeps each park: PARKS
// records 1..200 and 201..500 (parks 1..200 and 701..1000), Parks-User records 1..500
// (parks 201..700).
SourceCatalogue ReadSourceCatalogue(const fs::path& folder) {
  // A catalogue file that is not found leaves its parks marked absent and is no error here; the
  // caller decides by park 1 whether the source is usable.
  SourceCatalogue c;
  if (auto standard = ResolveMediaFile(folder, kStandardParksFile)) {
    const Bytes file = ReadWholeFile(standard->path);
    for (int rec = 1; rec <= 500; ++rec) ReadSourcePark(file, static_cast<std::size_t>(rec), StandardParkNumber(rec), c);
  }
  if (auto user = ResolveMediaFile(folder, kUserParksFile)) {
    const Bytes file = ReadWholeFile(user->path);
    // Record 1 becomes park 201 and record 500 becomes park 700.
    for (int rec = 1; rec <= 500; ++rec) ReadSourcePark(file, static_cast<std::size_t>(rec), kFirstUserPark + rec - 1, c);
  }
  return c;
}

// compare cuts the count to the length of the string, so a name shorter than the prefix simply
// differs.
bool BeginsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A picture name of the source as it may be kept: a bare file name, or blank.
std::string SafePictureName(const std::string& name) {
  // A name with a folder in it becomes blank; an accepted name is returned as it came, not
  // trimmed.
  const std::string trimmed = Trim(name);
  return trimmed.empty() || IsBareName(trimmed) ? name : std::string();
}

// The grid has three slots for each of four eras: day, night and alternate. Era 2 thus fills slots
// 6, 7 and 8. A record that carries the marker already has its own grid and is left alone.
void GiveOldPicturesTheEraGrid(BallparkRecord& park) {
  if (park.PictureGridMarker == kParkPictureGridMarkerValue) return;
  for (std::size_t era = 0; era <= 3; ++era) {
    park.ParkPhotoFiles[era * 3] = park.ParkDayPicture;
    park.ParkPhotoFiles[era * 3 + 1] = park.ParkNightPicture;
    park.ParkPhotoFiles[era * 3 + 2] = park.ParkAlternatePicture;
  }
  // Only eras 1 to 3 lose their years; entry 0 stays as it was read.
  for (std::size_t e = 1; e <= 3; ++e) park.ParkEraFirstYear[e] = park.ParkEraLastYear[e] = 0;
}

void CopyPhotoAssignments(BallparkRecord& from, BallparkRecord& to) {
  to.ParkDayPicture = SafePictureName(from.ParkDayPicture);
  to.ParkNightPicture = SafePictureName(from.ParkNightPicture);
  to.ParkAlternatePicture = SafePictureName(from.ParkAlternatePicture);
  // This writes into the scratch record, which is why the source is not const, and it must come
  // before the grid is copied below.
  GiveOldPicturesTheEraGrid(from);
  // The target has a filled grid from here on; without the marker it would still count as a record
  // with the old pictures only.
  to.PictureGridMarker = kParkPictureGridMarkerValue;
  for (std::size_t k = 0; k < 12; ++k) to.ParkPhotoFiles[k] = SafePictureName(from.ParkPhotoFiles[k]);
  to.ParkEraFirstYear = from.ParkEraFirstYear;
  to.ParkEraLastYear = from.ParkEraLastYear;
}

void CopyGeneralInformation(const BallparkRecord& from, BallparkRecord& to) {
  to.ParkName = from.ParkName;
  to.ParkCity = from.ParkCity;
  to.ParkLastYear = from.ParkLastYear;
  to.ParkFirstYear = from.ParkFirstYear;
  to.ParkRoof = from.ParkRoof;
  to.ParkSurface = from.ParkSurface;
  to.ParkWind = from.ParkWind;
  to.ParkPrecipitation = from.ParkPrecipitation;
  to.ParkFoulTerritory = from.ParkFoulTerritory;
  to.ParkTemperatures = from.ParkTemperatures;
  to.FenceDistances = from.FenceDistances;
  to.WallHeights = from.WallHeights;
}

// Both years serve as indices after kFirstFactorYear is taken off, so they must lie within the
// factor years. ImportParkInformation checks that before it gets here.
void CopyFactors(const BallparkRecord& from, BallparkRecord& to, int first, int last) {
  for (int year = first; year <= last; ++year) {
    to.ParkErrorFactors[static_cast<std::size_t>(year - kFirstFactorYear)] =
        from.ParkErrorFactors[static_cast<std::size_t>(year - kFirstFactorYear)];
    for (std::size_t kind = 0; kind < 4; ++kind) {
      for (int hand = 1; hand <= 2; ++hand)
        to.ParkYearFactors[kind][ParkFactorIndex(hand, year)] = from.ParkYearFactors[kind][ParkFactorIndex(hand, year)];
    }
  }
}

// The picture files a park's imported names call for, from the source's picture
// folder ("Ballparks" under the source folder, or the source folder itself) into
// the ballpark picture folder; a picture already there is kept.
int CopyPictures(Program& p, const fs::path& source, const BallparkRecord& park) {
  std::error_code ec;
  // The error_code form makes a missing Ballparks folder answer false instead of throwing.
  const fs::path pictures = fs::is_directory(source / "Ballparks", ec) ? source / "Ballparks" : source;
  int copied = 0;
  std::vector<std::string> names = {park.ParkDayPicture, park.ParkNightPicture, park.ParkAlternatePicture};
  names.insert(names.end(), park.ParkPhotoFiles.begin(), park.ParkPhotoFiles.end());
  for (const std::string& raw : names) {
    const std::string name = Trim(raw);
    if (name.empty() || !IsBareName(name)) continue;
    const auto from = ResolveMediaFile(pictures, name);
    // This also handles names given twice. A day picture that is in the grid as well is found in
    // the target folder the second time, so it is copied and counted once.
    if (!from || ResolveMediaFile(p.settings->BallparkPictureFolder, name)) continue;
    WriteWholeFile(fs::path(p.settings->BallparkPictureFolder) / name, ReadWholeFile(from->path));
    ++copied;
  }
  return copied;
}

ParkImportResult Refused(const std::string& text, const std::string& title) {
  ParkImportResult r;
  r.messages.push_back({text, title});
  return r;
}

}  // namespace

ParkImportResult ImportParkInformation(Program& p, const ParkImportOptions& o) {
  const bool catalogue = o.photoAssignments || o.generalInformation || o.factors;
  if (!o.parkLayouts && !catalogue) return Refused("No Import Categories Selected!", "Invalid Option!");
  const int first = static_cast<int>(RoundHalfEven(LeadingNumber(o.startYearText)));
  const int last = static_cast<int>(RoundHalfEven(LeadingNumber(o.lastYearText)));
  // The years are checked only for the factors, so whatever stands in the year boxes does not hold
  // up the other categories.
  if (o.factors) {
    if (first < kFirstFactorYear) return Refused("Start Year Must Be 1876 Or Later!", "Invalid Option!");
    if (last > kLastFactorYear) return Refused("Start Year Must Be 2050 Or Earlier!", "Invalid Option!");
    if (last < first) return Refused("Start Year Must Be Earlier Than Last Year!", "Invalid Option!");
  }

  // Every source is read and checked before anything is replaced.
  std::optional<Bytes> layouts;
  if (o.parkLayouts) {
    const auto file = ResolveMediaFile(o.sourceFolder, kParkLayoutsFile);
    const std::string shown = (o.sourceFolder / kParkLayoutsFile).string();
    if (!file || file->size < kLeastLayoutFile) {
      const std::string text = "Parklayouts file not found in " + shown + "!";
      return Refused(text, text);
    }
    layouts = ReadWholeFile(file->path);
  }
  SourceCatalogue source;
  if (catalogue) {
    source = ReadSourceCatalogue(o.sourceFolder);
    // Park 1 serves as the test of a real catalogue: it must be present and its name must begin
    // with Neutral.
    if (!source.present[1] || !BeginsWith(source.parks[1].ParkName, "Neutral"))
      return Refused("Invalid Park File In This Folder!", "Invalid File!");
  }

  ParkImportResult result;
  try {
    // Written before the loads below, so that LoadParkLayouts reads the new file.
    if (layouts) WriteWholeFile(p.ProgramFile(kParkLayoutsFile), *layouts);
    LoadBallparks(p);
    LoadParkLayouts(p);
    if (catalogue) {
      auto& table = p.catalog->BallparkTable;
      for (int n = 1; n <= kParkCount; ++n) {
        // A park the source lacks keeps its present record whole.
        if (!source.present[static_cast<std::size_t>(n)]) continue;
        BallparkRecord& from = source.parks[static_cast<std::size_t>(n)];
        BallparkRecord& to = table[static_cast<std::size_t>(n)];
        if (o.photoAssignments) {
          CopyPhotoAssignments(from, to);
          // The pictures are taken from the names in the target record, which CopyPhotoAssignments
          // has just filtered, so the two calls must stay in this order.
          result.picturesCopied += CopyPictures(p, o.sourceFolder, to);
        }
        if (o.generalInformation) CopyGeneralInformation(from, to);
        // Parks numbered above the last user park take the other categories but no factors.
        if (o.factors && n <= kLastUserPark) CopyFactors(from, to, first, last);
      }
    }
    SaveBallparks(p);
    // Loading again after the save leaves the table in memory as the files now have it.
    LoadBallparks(p);
  } catch (const std::runtime_error&) {
    result.messages.push_back({"The park information could not be written.", "Import Park Layouts"});
    return result;
  }
  // Set only once everything is saved; the refusals and the failed write return with it unset.
  result.completed = true;
  result.messages.push_back({"Import Complete!", "Import Complete!"});
  return result;
}

bool RunParkImport(Program& p, const ParkImportOptions& options) {
  const ParkImportResult r = ImportParkInformation(p, options);
  // Refusals arrive as messages too, so they are shown here whether or not the import ran.
  for (const ParkImportMessage& m : r.messages) p.Prompt().Message(m.text, m.title);
  return r.completed;
}

fs::path LoadParkImportFolder(Program& p) {
  const Bytes b = ReadWholeFile(p.DataRoot() / kImportFolderFile);
  std::string line(b.begin(), b.end());
  // Only the first line counts, and cutting at either character handles both kinds of line end.
  // Left in place, the line end would become part of the path.
  const auto end = line.find_first_of("\r\n");
  if (end != std::string::npos) line.resize(end);
  return fs::path(line);
}

void SaveParkImportFolder(Program& p, const fs::path& folder) {
  const std::string line = folder.string() + "\n";
  try {
    WriteWholeFile(p.DataRoot() / kImportFolderFile, Bytes(line.begin(), line.end()));
  } catch (const std::runtime_error&) {
    // The folder is then offered for this run only.
  }
}

}  // namespace bb
