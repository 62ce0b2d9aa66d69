// The printer as the program sees it: a page measured in twips (1/1440 inch) from the
// printer's drawing origin, fonts by kind, text measured and drawn with its top left
// corner at a place, pictures drawn at a place and size, and one page sent as a job of
// its own. The desktop paints it with Qt (print_surface_qt.h); tests use their own.
#pragma once

#include <optional>
#include <string>

namespace bb {

inline constexpr int kPictureTwipsPerPixel = 15;  // a picture's natural size at 96 dots per inch

// A proportional sans-serif face or a fixed-pitch face.
enum class PrintFace { Sans, Mono };

struct PrintFont {
  PrintFace face = PrintFace::Sans;
  double points = 10;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

enum class PrintOrientation { Portrait, Landscape };

// A picture: a file by its full path, or one of the program's own pictures by name.
struct PrintPicture {
  std::string file;
  std::string named;
  friend bool operator==(const PrintPicture&, const PrintPicture&) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The width and the line height of a text in a font, in twips.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double TextWidth(const PrintFont& font, const std::string& text) const = 0;
  virtual double TextHeight(const PrintFont& font, const std::string& text) const = 0;
};

// A picture's natural size in pixels; nothing for a file that is no picture it can read.
class PictureMeasurer {
 public:
  virtual ~PictureMeasurer() = default;
  virtual std::optional<PixelSize> PictureSize(const PrintPicture& picture) const = 0;
};

// One page at a time: BeginJob opens a job in an orientation (the page size is known
// from then on), the drawing calls fill its page, EndJob sends it. A job that could
// not begin or end says why in `error`.
class PrintSurface : public TextMeasurer, public PictureMeasurer {
 public:
  virtual bool BeginJob(PrintOrientation orientation, std::string& error) = 0;
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  // Text in Windows-1252 as the records hold it.
  virtual void DrawText(const PrintFont& font, double x, double y, const std::string& text) = 0;
  virtual void DrawPicture(const PrintPicture& picture, double x, double y, double width, double height) = 0;
  virtual bool EndJob(std::string& error) = 0;
};

}  // namespace bb
