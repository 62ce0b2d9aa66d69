// The printer port on Qt: each job its own QPrinter (the default printer) or its own
// PDF file, both at 1440 dots per inch so that one device unit is one twip. The sans
// and fixed-pitch faces are Liberation Sans and Liberation Mono, which keep the
// widths of the faces the cards were laid out for.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/print_surface.h"

class QPagedPaintDevice;

namespace bb {

QFont PrintQFont(const PrintFont& font);

// The printer jobs go to: the default printer, or the first one set up when there is
// no default; empty when there is none.
QString PrinterForJobs();

// Measures on a 1440-dpi device without printing anything. Widths are kept by font
// and text: the labels, headers and rules of every card are the same texts.
class QtTextMeasurer : public TextMeasurer {
 public:
  QtTextMeasurer();
  double TextWidth(const PrintFont& font, const std::string& text) const override;
  double TextHeight(const PrintFont& font, const std::string& text) const override;

 private:
  QImage device_;
  mutable std::unordered_map<std::string, double> widths_;
  mutable std::unordered_map<std::string, double> heights_;
};

class QtPrintSurface : public PrintSurface {
 public:
  // The program's own pictures by name (a null image for a name it does not know).
  using NamedPictures = std::function<QImage(const std::string& name)>;

  // Jobs to the printer of that name.
  static std::unique_ptr<QtPrintSurface> ForPrinter(const QString& printerName, NamedPictures pictures);
  // Job n to "<folder>/<baseName> <n>.pdf" on letter paper.
  static std::unique_ptr<QtPrintSurface> ForPdfFolder(const std::filesystem::path& folder, const std::string& baseName,
                                                      NamedPictures pictures);
  ~QtPrintSurface() override;

  bool BeginJob(PrintOrientation orientation, std::string& error) override;
  double PageWidth() const override;
  double PageHeight() const override;
  void DrawText(const PrintFont& font, double x, double y, const std::string& text) override;
  void DrawPicture(const PrintPicture& picture, double x, double y, double width, double height) override;
  bool EndJob(std::string& error) override;
  double TextWidth(const PrintFont& font, const std::string& text) const override;
  double TextHeight(const PrintFont& font, const std::string& text) const override;
  std::optional<PixelSize> PictureSize(const PrintPicture& picture) const override;

  // The files the PDF jobs wrote, in order.
  const std::vector<std::filesystem::path>& Files() const { return files_; }

 private:
  QtPrintSurface() = default;
  QImage Picture(const PrintPicture& picture) const;
  QString printer_;
  std::filesystem::path folder_;
  std::string baseName_;
  bool pdf_ = false;
  NamedPictures pictures_;
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  int job_ = 0;
  std::vector<std::filesystem::path> files_;
  QtTextMeasurer measurer_;
};

}  // namespace bb
