/*
 * Reads and changes the photo names, nicknames and uniform numbers of the players held in the
 * working set's tables. The photo folder is read once into a listing, which the column, search and
 * suggestion functions then share by index. The button functions check their input, ask where many
 * players are touched, and only then write to the player records in memory. The import instead
 * works on the league's player file and afterwards brings the loaded players into line with it.
 * The clean-up works on disk alone and touches no player record.
 */
#include "media/photos/photos.h"

#include <algorithm>
#include <system_error>

#include "media/photos/photo_files.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_file_image.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"

namespace bb {

namespace fs = std::filesystem;

namespace {

std::string Cut(const std::string& s, std::size_t width) { return s.size() > width ? s.substr(0, width) : s; }

// Does no range check of its own: callers test the slot and the place first or loop within the
// limits.
PlayerRecord& Player(Program& p, int slot, int rosterIndex) {
  return p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
}

// Slots and roster places count from 1. Edits of a single player go through this test and take
// slots 1 and 2 only, while the whole-slot functions accept up to kSlotCount.
bool ServedPlace(int slot, int rosterIndex) {
  return slot >= 1 && slot <= 2 && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

bool Ask(Program& p, const std::string& text) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
}

// Writes the same name to each roster place of the slot, whether or not a listed player stands
// there.
void SetEveryPlace(Program& p, int slot, const std::string& photo) {
  if (slot < 1 || slot > kSlotCount) return;
  for (int i = 1; i <= kRosterPlaces; ++i) Player(p, slot, i).PhotoFile = photo;
}

}  // namespace

// ---- The listing ----

int PhotoListing::ColumnOf(std::size_t i) const {
  // With 10 names, entry 2 has share 0.3 and falls in column 1, entry 3 has 0.4 and opens column
  // 2, entry 6 has 0.7 and opens column 3. The index must lie inside the listing, so an empty
  // listing never gets here.
  const double share = static_cast<double>(i + 1) / static_cast<double>(names.size());
  if (share <= 0.333) return 1;
  if (share <= 0.666) return 2;
  return 3;
}

// Walking forward is enough because the column number never falls as i grows. A column without
// entries gets the same begin as the next one, and an empty listing gives 0.
std::size_t PhotoListing::ColumnBegin(int column) const {
  std::size_t i = 0;
  while (i < names.size() && ColumnOf(i) < column) ++i;
  return i;
}

// Each column ends where the next begins, so no entry is lost or shown twice: 10 names give [0,3),
// [3,6) and [6,10).
std::size_t PhotoListing::ColumnEnd(int column) const { return column >= 3 ? names.size() : ColumnBegin(column + 1); }

// Compares against the capitals made with the listing, so only the wanted name is converted here.
// Leading blanks still count, a blank name finds nothing, and of names differing only in case the
// first is returned.
std::optional<std::size_t> PhotoListing::Find(const std::string& name) const {
  const std::string wanted = UpperCp1252(TrimRight(name));
  if (wanted.empty()) return std::nullopt;
  for (std::size_t i = 0; i < upper.size(); ++i)
    if (upper[i] == wanted) return i;
  return std::nullopt;
}

PhotoListing ListPhotoFolder(const fs::path& folder) {
  PhotoListing l;
  l.folder = folder;
  l.names = PlayerPhotoFiles(folder);
  // The cut comes after the sort, so the names dropped are the last in listing order.
  if (l.names.size() > kPhotoListingLimit) l.names.resize(kPhotoListingLimit);
  l.upper.reserve(l.names.size());
  // Entry i of upper must stay the capital form of entry i of names: Find and SuggestedPhotos
  // search one and use the index in the other.
  for (const std::string& n : l.names) l.upper.push_back(UpperCp1252(n));
  return l;
}

// ---- The player list ----

std::vector<int> PhotoPlayerList(const Program& p, int slot) {
  std::vector<int> out;
  if (slot < 1 || slot > kSlotCount) return out;
  const auto& table = p.working->PlayerTable[static_cast<std::size_t>(slot)];
  for (int i = 1; i <= kRosterPlaces; ++i) {
    const PlayerRecord& r = table[static_cast<std::size_t>(i)];
    // Being in the team is not enough: a player listed with neither batters nor pitchers is left
    // out.
    if (r.PlayerTeamNumber == p.working->CurrentTeam && (r.ListWithBatters != 0 || r.ListWithPitchers != 0))
      out.push_back(i);
  }
  // The names as stored: 15 characters, blank-padded, by character code.
  auto stored = [&](int i) {
    std::string s = table[static_cast<std::size_t>(i)].LastName;
    // The resize pads short names and cuts longer ones, so names that agree in their first 15
    // characters compare as equal.
    s.resize(15, ' ');
    return s;
  };
  // The stable sort leaves players with equal last names in roster order.
  std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return stored(a) < stored(b); });
  return out;
}

std::string PhotoPlayerEntry(const PlayerRecord& r) { return Trim(r.LastName) + "," + Trim(r.FirstName); }

std::vector<std::string> SuggestedPhotos(const PhotoListing& listing, const std::string& firstName,
                                         const std::string& lastName) {
  const std::string last = UpperCp1252(Trim(lastName));
  const std::string first = UpperCp1252(Trim(firstName));
  std::vector<std::string> both, lastOnly;
  for (std::size_t i = 0; i < listing.upper.size(); ++i) {
    const std::string& u = listing.upper[i];
    // This is a plain substring search, so SMITH is also found in SMITHSON_JOHN.JPG. An empty
    // first name is contained in any file name, which puts all last-name matches of such a player
    // in the first group.
    if (u.find(last) == std::string::npos) continue;
    (u.find(first) != std::string::npos ? both : lastOnly).push_back(listing.names[i]);
  }
  both.insert(both.end(), lastOnly.begin(), lastOnly.end());
  return both;
}

// ---- Nicknames and uniform numbers ----

std::string WrapNickname(const std::string& text) {
  std::string s = Trim(text);
  // Each end is tested on its own, so text that already has its apostrophes is not wrapped twice.
  // Babe becomes 'Babe', and an empty text becomes two apostrophes.
  if (s.empty() || s.front() != '\'') s.insert(s.begin(), '\'');
  // The size test covers a lone apostrophe, which would otherwise count as both the opening and
  // the closing one.
  if (s.size() < 2 || s.back() != '\'') s.push_back('\'');
  return s;
}

void StoreNickname(Program& p, int slot, int rosterIndex, const std::string& text) {
  if (!ServedPlace(slot, rosterIndex)) return;
  const std::string wrapped = WrapNickname(text);
  // The nickname is held in two tables and both must be written together; this one takes it at
  // full length.
  p.working->PlayerNickname[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)] = wrapped;
  p.working->PlayerExtraTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)].Nickname =
      Cut(wrapped, 25);
}

std::optional<std::uint8_t> UniformNumberToStore(const std::string& text) {
  const std::string s = Trim(text);
  if (s.empty()) return std::uint8_t{101};
  // Length and digits are checked before the conversion, so std::stoi can neither throw nor exceed
  // 99. "07" stores 7, while "-1" and "123" store nothing.
  if (s.size() > 2 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return static_cast<std::uint8_t>(std::stoi(s));
}

bool StoreUniformNumber(Program& p, int slot, int rosterIndex, const std::string& text) {
  const auto number = UniformNumberToStore(text);
  // A bad text and a place outside the served range are refused alike, before the record is
  // touched.
  if (!number || !ServedPlace(slot, rosterIndex)) {
    p.Prompt().Beep();
    return false;
  }
  Player(p, slot, rosterIndex).UniformNumber = *number;
  return true;
}

// The inverse of UniformNumberToStore: 101 goes back to an empty box, so showing a player without
// a number and storing the box again changes nothing.
std::string UniformNumberText(std::uint8_t number) { return number == 101 ? std::string() : std::to_string(number); }

// ---- Default photo names ----

std::optional<std::string> DefaultPhotoFormatProblem(const DefaultPhotoOptions& o) {
  const int ticked = int{o.firstLast} + int{o.lastFirst} + int{o.commaFirstLast} + int{o.commaLastFirst};
  if (ticked == 0) return std::string("You must select a photo format!");
  if (ticked > 1) return std::string("You may select only one photo format!");
  return std::nullopt;
}

std::string DefaultPhotoName(const DefaultPhotoOptions& o, const std::string& firstName, const std::string& lastName,
                             int statYear) {
  const std::string first = Trim(firstName), last = Trim(lastName);
  std::string name;
  // The first ticked format in this order wins, and with none ticked the last branch applies.
  // DefaultPhotoFormatProblem is what holds callers to exactly one.
  if (o.firstLast) name = first + "_" + last;
  else if (o.lastFirst) name = last + "_" + first;
  else if (o.commaFirstLast) name = first + "," + last;
  else name = last + "," + first;
  // A custom suffix switches off both year options. For John Smith, 1957, First_Last with both
  // years gives 1957-John_Smith-1957.jpg, while the suffix "_a" gives John_Smith_a.jpg whatever
  // the year boxes say.
  if (!o.customSuffix.empty()) {
    name += o.customSuffix;
  } else {
    if (o.yearPrefix) name = std::to_string(statYear) + "-" + name;
    if (o.yearSuffix) name += "-" + std::to_string(statYear);
  }
  name = Cut(name, 30);
  // Trimmed once more because the first cut can end on a blank, which would then stand before the
  // dot.
  return Cut(Trim(name) + "." + o.fileType, 30);
}

bool ResetToDefaultPhotoNames(Program& p, int slot, const DefaultPhotoOptions& o) {
  if (auto problem = DefaultPhotoFormatProblem(o)) {
    p.Prompt().Message(*problem, *problem);
    return false;
  }
  // The sample is built by the same function as the real names, so the question shows exactly what
  // the chosen options produce.
  const std::string sample = DefaultPhotoName(o, "John", "Smith", 1957);
  const std::string question = "Assign photo names in the format: " + sample + "?";
  if (!Ask(p, question)) return false;
  if (slot < 1 || slot > kSlotCount) return false;
  int refused = 0;
  for (int i = 1; i <= kRosterPlaces; ++i) {
    PlayerRecord& r = Player(p, slot, i);
    const std::string name = DefaultPhotoName(o, r.FirstName, r.LastName, r.StatYear);
    // The check is made for each player because the outcome depends on his own name as well as on
    // the suffix and type: a slash in any of them makes a folder part. The others are still
    // renamed.
    if (!IsBareName(name)) {
      ++refused;
      continue;
    }
    r.PhotoFile = name;
  }
  std::string done = "Player Photos Have Been Reset!";
  if (refused > 0)
    done += "\r" + std::to_string(refused) + " name(s) would hold a folder part and were left as they were.";
  p.Prompt().Message(done, "Player Photos Have Been Reset!");
  return true;
}

// ---- The assignment buttons ----

bool UsePhoto(Program& p, int slot, int rosterIndex, const std::string& chosen) {
  const std::string name = Trim(chosen);
  // The empty case is told apart first so that it gets its own message. The place is checked last,
  // so a missing or refused photo is reported even when no player is selected.
  if (name.empty()) {
    p.Prompt().Message("No Photo Selected!", "No Photo Selected!");
    return false;
  }
  if (!IsBareName(name)) {
    p.Prompt().Message(kPhotoNameRefused, "Player Photos");
    return false;
  }
  if (!ServedPlace(slot, rosterIndex)) return false;
  Player(p, slot, rosterIndex).PhotoFile = Cut(name, 30);
  return true;
}

bool AssignPhotoToAll(Program& p, int slot, const std::string& chosen) {
  const std::string name = Trim(chosen);
  // Unlike UsePhoto, an empty choice ends here without a message.
  if (name.empty()) return false;
  if (!IsBareName(name)) {
    p.Prompt().Message(kPhotoNameRefused, "Player Photos");
    return false;
  }
  if (!Ask(p, "Assign " + name + " to ALL players?")) return false;
  SetEveryPlace(p, slot, Cut(name, 30));
  return true;
}

bool DeleteAllPhotoAssignments(Program& p, int slot) {
  if (!Ask(p, "Delete Photo Assignments For All Players?")) return false;
  // The whole-slot deletion writes a placeholder file name, whereas DeletePhotoAssignment leaves
  // the field empty.
  SetEveryPlace(p, slot, "Blank.jpg");
  return true;
}

void DeletePhotoAssignment(Program& p, int slot, int rosterIndex) {
  if (ServedPlace(slot, rosterIndex)) Player(p, slot, rosterIndex).PhotoFile.clear();
}

// ---- The import ----

namespace {

// First and last names as stored (15 characters), without regard to letter case.
std::string NameKey(const PlayerRecord& r) {
  // Both parts are brought to a fixed width before they are joined, so a first name cannot run
  // into the last: "AB" with "C" and "A" with "BC" give different keys.
  std::string first = r.FirstName, last = r.LastName;
  first.resize(15, ' ');
  last.resize(15, ' ');
  return UpperCp1252(first + last);
}

}  // namespace

std::optional<int> ImportPhotoAssignments(Program& p, const fs::path& sourceFolder) {
  std::string source = sourceFolder.string();
  // The separator is added for the messages only; the file itself is looked up through
  // sourceFolder.
  if (!source.empty() && source.back() != '/' && source.back() != '\\') source += fs::path::preferred_separator;
  const std::string league = p.folders.ActiveLeagueFolder.string();
  const std::string text = "Assign player photo assignments from:\r" + source + "\r\rTo players in:\r" + league + "?";
  if (p.Prompt().Message(text, "Import from " + source, PromptButtons::YesNo, PromptIcon::Question) !=
      PromptAnswer::Yes)
    return std::nullopt;
  const fs::path sourceFile = InFolder(sourceFolder, "ZTPLAYER");
  const fs::path leagueFile = p.LeagueFile("ZTPLAYER");
  if (!FileExists(sourceFile)) {
    p.Prompt().Message("There is no player file in " + source + ".", "Import Player Photo Assigments");
    return std::nullopt;
  }
  // Nothing between here and the matching SetBusy(false) returns early; a new exit in between
  // would have to end the busy state itself.
  p.Prompt().SetBusy(true);
  const PlayerFileImage from = ReadPlayerFileImage(sourceFile);
  std::vector<PlayerRecord> sources;
  sources.reserve(static_cast<std::size_t>(from.count));
  // The source records are read into memory once, as each league player is compared with all of
  // them. File records are numbered from 1.
  for (std::int64_t n = 1; n <= from.count; ++n) sources.push_back(from.Read(n));

  int assigned = 0;
  if (FileExists(leagueFile)) {
    PlayerFileImage image = ReadPlayerFileImage(leagueFile);
    auto& table = p.working->LeaguePlayerTable;
    // Sized one larger than the file so that the index is the record number; entry 0 stays a blank
    // record.
    table.assign(static_cast<std::size_t>(image.count) + 1, PlayerRecord{});
    for (std::int64_t r = 1; r <= image.count; ++r) {
      PlayerRecord rec = image.Read(r);
      const std::string key = NameKey(rec);
      bool matched = false;
      // The loop does not stop at a match. With two source players of the same name both are
      // counted, and the later one's photo stands, so the count told is of matches and not of
      // league players changed.
      for (const PlayerRecord& s : sources) {
        if (NameKey(s) != key) continue;
        ++assigned;
        // A name with a folder part is never written: the match counts, the photo stays.
        if (!IsBareName(Trim(s.PhotoFile)) && !Trim(s.PhotoFile).empty()) continue;
        // An empty source photo is copied too and clears the league player's photo.
        rec.PhotoFile = s.PhotoFile;
        matched = true;
      }
      if (matched) image.Write(r, rec);
      // The table takes each record, matched or not, since it was emptied above; the file image is
      // written only for matches.
      table[static_cast<std::size_t>(r)] = rec;
    }
    // The changes reach the disk here in a single save, after all records have been handled.
    image.Save();
    // Players of loaded clubs keep the photo they were given, so that a later save
    // of the club does not write the old name back.
    for (int slot = 1; slot <= kSlotCount; ++slot)
      for (int i = 1; i <= kRosterPlaces; ++i) {
        PlayerRecord& loaded = Player(p, slot, i);
        const auto n = static_cast<std::size_t>(loaded.PlayerRecordNumber);
        // The record number must lie inside the table and the names must agree, so a loaded place
        // whose number now belongs to someone else keeps its own photo. Places numbered 0 are
        // passed over.
        if (loaded.PlayerRecordNumber >= 1 && n < table.size() && NameKey(table[n]) == NameKey(loaded))
          loaded.PhotoFile = table[n].PhotoFile;
      }
  }
  p.Prompt().SetBusy(false);
  p.Prompt().Message("Import complete. Player photos assigned: " + std::to_string(assigned), "");
  return assigned;
}

// ---- The clean-up ----

std::vector<std::string> CleanPictureFolder(const fs::path& folder) {
  std::vector<std::string> gone;
  if (folder.empty()) return gone;
  const fs::path where = ResolveCase(folder);
  std::error_code ec;
  // Files are gathered first and deleted after the scan, because removing entries while a
  // directory is being read leaves it open what the iterator still returns.
  std::vector<fs::path> small;
  for (fs::directory_iterator it(where, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    // Only files that lie in the folder themselves: a link may lead elsewhere.
    if (!fs::is_regular_file(it->symlink_status(kind))) continue;
    const std::string name = it->path().filename().string();
    if (!PhotoListed(name)) continue;
    std::error_code size;
    const auto length = fs::file_size(it->path(), size);
    // A file whose size cannot be read is kept. One of 10 bytes goes, one of 11 stays.
    if (!size && length <= 10) small.push_back(it->path());
  }
  for (const fs::path& f : small)
    if (RemoveNoted(f)) gone.push_back(f.filename().string());
  return gone;
}

int CleanPhotos(Program& p) {
  p.Prompt().SetBusy(true);
  const Settings& s = *p.settings;
  std::size_t count = 0;
  std::vector<fs::path> done;
  for (const fs::path& folder :
       {s.TeamLogoFolder, s.UniformPictureFolder, s.BallparkPictureFolder, s.PlayerPhotoFolder}) {
    if (folder.empty()) continue;
    // Several settings may name the same folder in different spellings. Comparing the canonical
    // paths means such a folder is scanned once.
    const fs::path resolved = CanonicalFolder(folder);
    if (std::find(done.begin(), done.end(), resolved) != done.end()) continue;
    done.push_back(resolved);
    count += CleanPictureFolder(folder).size();
  }
  p.Prompt().SetBusy(false);
  p.Prompt().Message("Folders have been cleaned!", "Folders have been cleaned!");
  return static_cast<int>(count);
}

}  // namespace bb
