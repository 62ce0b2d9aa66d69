// The user's pictures (player photos, logos, uniforms, the parks' pictures: files
// from other users and the web) fuzzed through the loader the windows draw them
// with: a metafile by its ".WMF" ending through the metafile library, any other
// kind through Qt's readers. The input's first byte picks the file's ending.
//
// Whatever the file holds, the loader gives a null image or one of the size it
// promises (a metafile about as wide as asked, no taller than its bound), and it
// reads the file only.
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <string>

#include "game/wmf_image_qt.h"
#include "platform/files/record_file.h"
#include "support/fuzz_world.h"

namespace {
namespace fs = std::filesystem;
using namespace bb;

constexpr std::array<const char*, 6> kEndings = {".wmf", ".WMF", ".jpg", ".gif", ".bmp", ".png"};

fs::path PictureOf(const Program& p, std::size_t pick) {
  return p.folders.DataRootFolder / "PlayerPhotos" / (std::string("Al_Player") + kEndings[pick]);
}

// Qt's image readers are found through the application's plugin paths.
void StartQt() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "pictures_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

fuzz::FuzzWorld& World() {
  static fuzz::FuzzWorld world("pictures", [](Program& p) { fs::create_directories(PictureOf(p, 0).parent_path()); });
  return world;
}

void Load(Program& p, std::size_t pick) {
  const fs::path file = PictureOf(p, pick);
  const QImage image = LoadPictureImage(file.string());
  if (image.isNull()) return;
  if (image.width() < 1 || image.height() < 1) fuzz::Fail("a picture of no size");
  if (pick < 2 && (image.width() > 2000 || image.height() > 4000)) fuzz::Fail("a metafile drawn past its bounds");
  // Every row of the image can be read: what the windows draw from.
  for (int y = 0; y < image.height(); y += std::max(1, image.height() / 8)) (void)image.constScanLine(y);
}

// A placeable metafile drawn in a 120 x 80 window: a brush and a pen, a
// rectangle, an ellipse, a polygon, a text and the end record.
Bytes Metafile() {
  Bytes b;
  auto w16 = [&b](int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  };
  auto w32 = [&](std::uint32_t v) {
    w16(static_cast<int>(v & 0xFFFF));
    w16(static_cast<int>(v >> 16));
  };
  const int placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 120, 80, 96, 0, 0};
  int checksum = 0;
  for (int v : placeable) {
    w16(v);
    checksum ^= v;
  }
  w16(checksum);
  const std::size_t header = b.size();
  w16(1), w16(9), w16(0x0300), w32(0), w16(2), w32(10), w16(0);
  w32(5), w16(0x020B), w16(0), w16(0);                          // window origin
  w32(5), w16(0x020C), w16(80), w16(120);                       // window extent
  w32(7), w16(0x02FC), w16(0), w32(0x0000FF), w16(0);           // a red brush
  w32(4), w16(0x012D), w16(0);                                  // selected
  w32(8), w16(0x02FA), w16(0), w16(2), w16(0), w32(0x00FF00);   // a green pen
  w32(4), w16(0x012D), w16(1);                                  // selected
  w32(7), w16(0x041B), w16(70), w16(110), w16(10), w16(10);     // rectangle
  w32(7), w16(0x0418), w16(60), w16(90), w16(20), w16(30);      // ellipse
  w32(10), w16(0x0324), w16(3), w16(5), w16(5), w16(60), w16(5), w16(30), w16(40);  // polygon
  w32(7), w16(0x0521), w16(2), w16('H' | ('i' << 8)), w16(40), w16(40);            // text "Hi"
  w32(3), w16(0);                                               // end
  const std::size_t words = (b.size() - header) / 2;
  b[header + 6] = static_cast<std::uint8_t>(words & 0xFF);
  b[header + 7] = static_cast<std::uint8_t>((words >> 8) & 0xFF);
  return b;
}

// A small picture as Qt's writer of `format` makes it.
Bytes Written(const char* format) {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(QColor(30, 120, 200));
  image.setPixelColor(2, 1, QColor(250, 250, 0));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return Bytes(bytes.begin(), bytes.end());
}

// A one-pixel GIF: the header, the screen, a two-colour table, the image and its
// data, the end.
Bytes Gif() {
  const char hex[] = "474946383961010001008000000000ffffff2c00000000010001000002024401003b";
  Bytes out;
  auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  for (const char* c = hex; c[0] != 0 && c[1] != 0; c += 2) out.push_back(static_cast<std::uint8_t>(value(c[0]) * 16 + value(c[1])));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartQt();
  fuzz::PickedFile input = fuzz::PickFile(data, size, kEndings.size());
  fuzz::RunLoadCheck(World(), {
                                  [&](Program& p) { fuzz::WriteFile(PictureOf(p, input.pick), input.bytes); },
                                  [&](Program& p) { Load(p, input.pick); },
                                  [](Program&) { return std::vector<fs::path>{}; },
                              });
  return 0;
}

void FuzzMakeSeeds(const fs::path& folder) {
  StartQt();
  const Bytes wmf = Metafile();
  const std::array<Bytes, 6> seeds = {wmf, wmf, Written("JPG"), Gif(), Written("BMP"), Written("PNG")};
  const std::array<const char*, 6> names = {"metafile", "metafile_upper", "jpeg", "gif", "bmp", "png"};
  for (std::size_t k = 0; k < seeds.size(); ++k) {
    Bytes seed{static_cast<std::uint8_t>(k)};
    seed.insert(seed.end(), seeds[k].begin(), seeds[k].end());
    fuzz::WriteFile(folder / names[k], seed);
  }
}

void FuzzPrepareWorld() {
  StartQt();
  World();
}
