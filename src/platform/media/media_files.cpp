#include "platform/media/media_files.h"

#include <fstream>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"

namespace bb {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) {
    // Only a to z change, whatever the locale; other bytes stay as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string LastChars(const std::string& s, std::size_t n) { return s.size() <= n ? s : s.substr(s.size() - n); }

// The kind of picture the file's first bytes show, by the name's extension.
bool LooksLikePicture(const std::filesystem::path& file, const std::string& upperName) {
  std::array<unsigned char, 4> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  if (in.gcount() < 4) return false;
  // Four characters are taken, so a name ending ".JPEG" arrives here as "JPEG".
  std::string ext = LastChars(upperName, 4);
  if (ext == ".JPG" || ext == "JPEG") return head[0] == 0xFF && head[1] == 0xD8;
  if (ext == ".BMP") return head[0] == 'B' && head[1] == 'M';
  if (ext == ".GIF") return head[0] == 'G' && head[1] == 'I' && head[2] == 'F' && head[3] == '8';
  if (ext == ".WMF") {
    bool placeable = head[0] == 0xD7 && head[1] == 0xCD && head[2] == 0xC6 && head[3] == 0x9A;
    bool plain = (head[0] == 1 || head[0] == 2) && head[1] == 0 && head[2] == 9 && head[3] == 0;
    return placeable || plain;
  }
  return false;
}

// With acceptJpegFour on, ".JPEG" passes through it already, as does "SMITHJPEG" without a dot;
// acceptJpegFive makes a difference only when the other is off.
bool ExtensionAccepted(const std::string& upper, const PictureTestOptions& o) {
  const std::string ext4 = LastChars(upper, 4);
  return (o.acceptJpg && ext4 == ".JPG") || (o.acceptBmp && ext4 == ".BMP") || (o.acceptGif && ext4 == ".GIF") ||
         (o.acceptWmf && ext4 == ".WMF") || (o.acceptJpegFour && ext4 == "JPEG") ||
         (o.acceptJpegFive && LastChars(upper, 5) == ".JPEG");
}

}  // namespace

std::optional<MediaFile> ResolveMediaFile(const std::filesystem::path& folder, const std::string& name) {
  std::string bare = Trim(name);
  if (!IsBareName(bare) || folder.empty()) return std::nullopt;
  std::filesystem::path file = InFolder(folder, bare);
  if (!FileExists(file)) return std::nullopt;
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // The file may vanish after the check above; the error code turns that into no result instead of
  // an exception.
  if (ec) return std::nullopt;
  return MediaFile{file, size};
}

bool PictureNameAcceptable(const std::string& name, const PictureTestOptions& options) {
  std::string trimmed = Trim(name);
  if (!ExtensionAccepted(Upper(trimmed), options)) return false;
  // Five characters are required even when minNameLength is lower, because the underscore test
  // reads trimmed[n - 5]: for ".JPG" that index would lie before the start.
  if (trimmed.size() < options.minNameLength || trimmed.size() < 5) return false;
  if (options.refuseLeadingBlank && (name.empty() || name[0] == ' ')) return false;
  if (options.checkUnderscore) {
    std::size_t n = trimmed.size();
    // The dot of a four-letter extension: in "A_.JPEG" (n = 7) index 2 is the dot and index 1 the
    // underscore, so it is refused.
    if (n >= 6 && trimmed[n - 5] == '.' && trimmed[n - 6] == '_') return false;
    // The same for three letters: "AB_.JPG" has its dot at 3 and the underscore at 2.
    if (trimmed[n - 4] == '.' && trimmed[n - 5] == '_') return false;
  }
  // A name with a drive or a folder in it is never followed.
  return trimmed.find('/') == std::string::npos && trimmed.find('\\') == std::string::npos && IsBareName(trimmed);
}

std::optional<MediaFile> PictureFileTest(const std::filesystem::path& folder, const std::string& name,
                                         const PictureTestOptions& options) {
  if (!PictureNameAcceptable(name, options)) return std::nullopt;
  std::optional<MediaFile> file = ResolveMediaFile(folder, name);
  // The least size itself passes: with minBytes 11, a file of 11 bytes is taken and one of 10
  // counts as missing.
  if (!file || file->size < options.minBytes) return std::nullopt;
  if (options.checkContent && !LooksLikePicture(file->path, Upper(Trim(name)))) return std::nullopt;
  return file;
}

const char* GenericRoleName(GenericRole role) {
  switch (role) {
    case GenericRole::BaseRunner: return "runner";
    case GenericRole::Batter: return "batter";
    case GenericRole::Pitcher: return "pitcher";
    case GenericRole::Catcher: return "catcher";
    case GenericRole::FirstBaseman: return "firstbaseman";
    case GenericRole::Fielder: return "fielder";
    case GenericRole::Outfielder: return "outfielder";
  }
  // Reached only by a value that is none of the named roles, such as one cast from a number.
  return "fielder";
}

GenericRole GenericRoleOfPosition(int position) {
  if (position == 1) return GenericRole::Pitcher;
  if (position == 2) return GenericRole::Catcher;
  if (position == 3) return GenericRole::FirstBaseman;
  if (position >= 4 && position <= 6) return GenericRole::Fielder;
  return GenericRole::Outfielder;
}

GenericPictureChoice GenericPictureFor(const std::array<int, 10>& gamesAtPosition, char throws) {
  int main = 0, most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = gamesAtPosition[static_cast<std::size_t>(position)];
    // Strictly more, so a tie keeps the earlier position: 60 games each at 4 and 6 leave 4, a
    // Fielder. With no games `main` stays 0, which GenericRoleOfPosition turns into Outfielder.
    if (games > most) {
      most = games;
      main = position;
    }
  }
  return {GenericRoleOfPosition(main), throws == 'L'};
}

GenericPictureChoice GenericPictureFor(GenericShownAs shownAs, int position, char bats, char throws) {
  switch (shownAs) {
    case GenericShownAs::Batter: return {GenericRole::Batter, bats == 'L'};
    case GenericShownAs::Pitcher: return {GenericRole::Pitcher, throws == 'L'};
    case GenericShownAs::Fielder: break;
  }
  // Anything but 'R' mirrors here, while the overload by games mirrors only for 'L': with a blank
  // hand, a first baseman is mirrored here and not there. The position counts only on this path;
  // batters and pitchers have returned above.
  return {GenericRoleOfPosition(position), throws != 'R'};
}

}  // namespace bb
