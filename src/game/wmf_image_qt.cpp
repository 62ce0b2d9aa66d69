#include "game/wmf_image_qt.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bb {
namespace {

// The metafile's text is drawn in the Liberation fonts, which stand in for the
// PostScript faces the library names its fonts by.
char kLiberation2[] = "/usr/share/fonts/truetype/liberation2";
char kLiberation[] = "/usr/share/fonts/truetype/liberation";
char* kFontDirs[] = {kLiberation2, kLiberation, nullptr};

wmfMapping kFontFiles[] = {
    {const_cast<char*>("Times-Roman"), const_cast<char*>("LiberationSerif-Regular.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Times-Italic"), const_cast<char*>("LiberationSerif-Italic.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Times-Bold"), const_cast<char*>("LiberationSerif-Bold.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Times-BoldItalic"), const_cast<char*>("LiberationSerif-BoldItalic.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Helvetica"), const_cast<char*>("LiberationSans-Regular.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Helvetica-Oblique"), const_cast<char*>("LiberationSans-Italic.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Helvetica-Bold"), const_cast<char*>("LiberationSans-Bold.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Helvetica-BoldOblique"), const_cast<char*>("LiberationSans-BoldItalic.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Courier"), const_cast<char*>("LiberationMono-Regular.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Courier-Oblique"), const_cast<char*>("LiberationMono-Italic.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Courier-Bold"), const_cast<char*>("LiberationMono-Bold.ttf"), FT_ENCODING_NONE},
    {const_cast<char*>("Courier-BoldOblique"), const_cast<char*>("LiberationMono-BoldItalic.ttf"), FT_ENCODING_NONE},
    {nullptr, nullptr, FT_ENCODING_NONE},
};

// Owns one libwmf session.
class WmfSession {
 public:
  WmfSession() {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    options.fontdirs = kFontDirs;
    options.font.ps = kFontFiles;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG |
                          WMF_OPT_FONTDIRS | WMF_OPT_FONTMAP;
    if (wmf_api_create(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
  }
  ~WmfSession() {
    if (api_ != nullptr) wmf_api_destroy(api_);
  }
  WmfSession(const WmfSession&) = delete;
  WmfSession& operator=(const WmfSession&) = delete;
  wmfAPI* api() const { return api_; }

 private:
  wmfAPI* api_ = nullptr;
};

// The library sizes its buffer for one record by the header's largest record (in
// 16-bit words), before it reads a record: a header of a few bytes that claims a
// record of two thousand million words would have it ask for 4 GiB. No record is
// larger than the file that holds it, so such a header is a broken file.
bool LargestRecordFits(const QByteArray& bytes) {
  const auto at = [&bytes](qsizetype i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
  qsizetype header = 0;
  // A placeable metafile's 22 bytes come before the standard header.
  if (bytes.size() >= 22 && at(0) == 0xD7 && at(1) == 0xCD && at(2) == 0xC6 && at(3) == 0x9A) header = 22;
  if (bytes.size() < header + 18) return false;
  const std::uint64_t words = at(header + 12) | at(header + 13) << 8 | at(header + 14) << 16 | at(header + 15) << 24;
  return words * 2 <= static_cast<std::uint64_t>(bytes.size() - header);
}

}  // namespace

QImage LoadWmfImage(const std::string& path, int pixelsAcross) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  if (bytes.size() < 18 || !LargestRecordFits(bytes)) return {};
  WmfSession session;
  wmfAPI* api = session.api();
  if (api == nullptr) return {};
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) != wmf_E_None) return {};
  wmfD_Rect bbox{};
  QImage image;
  if (wmf_scan(api, 0, &bbox) == wmf_E_None) {
    float w = bbox.BR.x - bbox.TL.x;
    float h = bbox.BR.y - bbox.TL.y;
    // A header's bounds may be endless or no number at all: such a picture has no size.
    if (w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)) {
      int across = std::clamp(pixelsAcross, 8, 2000);
      // Clamped before it becomes a whole number: a long thin picture's height may
      // be past what an int holds.
      int down = static_cast<int>(std::clamp(static_cast<float>(across) * h / w + 0.5f, 1.0f, 4000.0f));
      wmf_gd_t* out = WMF_GD_GetData(api);
      if ((out->flags & WMF_GD_SUPPORTS_PNG) != 0) {
        // The drawing comes back as a PNG through the sink, and the library frees
        // its own image once it has written it.
        QByteArray png;
        out->type = wmf_gd_png;
        out->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        out->bbox = bbox;
        out->width = static_cast<unsigned int>(across);
        out->height = static_cast<unsigned int>(down);
        out->sink.context = &png;
        out->sink.function = [](void* context, char* buffer, int length) {
          static_cast<QByteArray*>(context)->append(buffer, length);
          return length;
        };
        if (wmf_play(api, 0, &bbox) == wmf_E_None) image.loadFromData(png, "PNG");
      }
    }
  }
  wmf_mem_close(api);
  return image;
}

QImage LoadPictureImage(const std::string& path) {
  std::string last = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  for (char& c : last) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return last == ".WMF" ? LoadWmfImage(path) : QImage(QString::fromStdString(path));
}

}  // namespace bb
