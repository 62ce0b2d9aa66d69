/*
 * Carries out print jobs with one QPainter on a device made afresh for each job, a PDF writer or a
 * printer, both set to 1440 dots per inch so that callers' twips serve directly as device
 * coordinates. A job runs from BeginJob through the drawing calls to EndJob, which drops the
 * device; drawing outside a job does nothing. Measuring uses the open job's device when there is
 * one and otherwise a tiny in-memory image of the same resolution, whose results are cached. Text
 * passes through one conversion and fonts through one builder, so measured and drawn text agree.
 */
#include "platform/print_surface_qt.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/text/text_encoding.h"

namespace bb {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr double kDotsPerMetre = kTwipsPerInch / 0.0254;

// Goes by way of UTF-8 because QString::fromStdString decodes its bytes as UTF-8; a raw
// Windows-1252 accented letter would be misread.
QString PrintedText(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

QPageLayout::Orientation QtOrientation(PrintOrientation o) {
  return o == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The font part of a measure's key: face, size and weight, then a separator no
// record text holds.
std::string FontKey(const PrintFont& f) {
  // Sans at 10 points in bold gives "S10.000000b-" and the separator. TextWidth appends the text
  // to this, TextHeight uses it alone.
  return std::string(f.face == PrintFace::Mono ? "M" : "S") + std::to_string(f.points) + (f.bold ? "b" : "-") +
         (f.italic ? "i" : "-") + '\x01';
}

}  // namespace

QFont PrintQFont(const PrintFont& font) {
  QFont f(font.face == PrintFace::Mono ? "Liberation Mono" : "Liberation Sans");
  // The hint steers Qt to a face of the same kind if the named family is not installed.
  f.setStyleHint(font.face == PrintFace::Mono ? QFont::Monospace : QFont::SansSerif);
  f.setFixedPitch(font.face == PrintFace::Mono);
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

QString PrinterForJobs() {
  const QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
  if (!chosen.isNull()) return chosen.printerName();
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  return all.isEmpty() ? QString() : all.front().printerName();
}

QtTextMeasurer::QtTextMeasurer() : device_(1, 1, QImage::Format_RGB32) {
  // QImage keeps whole dots per metre, so 1440 / 0.0254 = 56692.91 is rounded to 56693. The single
  // pixel is never painted; only its resolution matters to the font metrics.
  device_.setDotsPerMeterX(static_cast<int>(kDotsPerMetre + 0.5));
  device_.setDotsPerMeterY(static_cast<int>(kDotsPerMetre + 0.5));
}

double QtTextMeasurer::TextWidth(const PrintFont& font, const std::string& text) const {
  const std::string key = FontKey(font) + text;
  if (auto found = widths_.find(key); found != widths_.end()) return found->second;
  const double width = QFontMetricsF(PrintQFont(font), &device_).horizontalAdvance(PrintedText(text));
  widths_.emplace(key, width);
  return width;
}

// The text is ignored: the height is that of one line in the font, so the font alone is the key.
double QtTextMeasurer::TextHeight(const PrintFont& font, const std::string&) const {
  const std::string key = FontKey(font);
  if (auto found = heights_.find(key); found != heights_.end()) return found->second;
  const double height = QFontMetricsF(PrintQFont(font), &device_).height();
  heights_.emplace(key, height);
  return height;
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::ForPrinter(const QString& printerName, NamedPictures pictures) {
  std::unique_ptr<QtPrintSurface> s(new QtPrintSurface);
  s->printer_ = printerName;
  s->pictures_ = std::move(pictures);
  return s;
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::ForPdfFolder(const std::filesystem::path& folder,
                                                             const std::string& baseName, NamedPictures pictures) {
  std::unique_ptr<QtPrintSurface> s(new QtPrintSurface);
  s->pdf_ = true;
  s->folder_ = folder;
  s->baseName_ = baseName;
  s->pictures_ = std::move(pictures);
  return s;
}

QtPrintSurface::~QtPrintSurface() {
  // The painter has to let go of the device before the device is destroyed.
  if (painter_.isActive()) painter_.end();
}

bool QtPrintSurface::BeginJob(PrintOrientation orientation, std::string& error) {
  // Counts attempts, starting at 1: if job 2 fails to begin, the next one is still numbered 3.
  ++job_;
  if (pdf_) {
    const std::filesystem::path file = folder_ / (baseName_ + " " + std::to_string(job_) + ".pdf");
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(file.string()));
    writer->setResolution(kTwipsPerInch);
    // With no margins the page is the whole sheet: portrait letter is 8.5 x 1440 = 12240 units
    // wide and 11 x 1440 = 15840 high.
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QtOrientation(orientation), QMarginsF(0, 0, 0, 0)));
    writer->setCreator("Player cards");
    device_ = std::move(writer);
    if (!painter_.begin(device_.get())) {
      error = "the file " + file.string() + " could not be written.";
      // Without a device the page size reads 0 again and measuring returns to the in-memory
      // measurer.
      device_.reset();
      return false;
    }
    // Reached only after the painter has begun, so a file that could not be opened is not listed.
    files_.push_back(file);
    return true;
  }
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrinterName(printer_);
  // Qt wants the resolution set before painting begins.
  printer->setResolution(kTwipsPerInch);
  printer->setPageOrientation(QtOrientation(orientation));
  printer->setDocName(QString("Player cards, page %1").arg(job_));
  device_ = std::move(printer);
  if (!painter_.begin(device_.get())) {
    error = "the printer did not start the job.";
    device_.reset();
    return false;
  }
  return true;
}

double QtPrintSurface::PageWidth() const { return device_ ? device_->width() : 0; }
double QtPrintSurface::PageHeight() const { return device_ ? device_->height() : 0; }

void QtPrintSurface::DrawText(const PrintFont& font, double x, double y, const std::string& text) {
  if (!painter_.isActive()) return;
  const QFont f = PrintQFont(font);
  painter_.setFont(f);
  painter_.setPen(Qt::black);
  const QFontMetricsF fm(f, device_.get());
  // Qt places text by its baseline while y is the top of the line, hence the ascent: with y = 1000
  // and an ascent of 180 the baseline lies at 1180.
  painter_.drawText(QPointF(x, y + fm.ascent()), PrintedText(text));
}

QImage QtPrintSurface::Picture(const PrintPicture& picture) const {
  // A file path takes precedence over a name. An unreadable file gives a null image, which
  // DrawPicture passes over silently and PictureSize reports as no size.
  if (!picture.file.empty()) return QImage(QString::fromStdString(picture.file));
  return pictures_ ? pictures_(picture.named) : QImage();
}

void QtPrintSurface::DrawPicture(const PrintPicture& picture, double x, double y, double width, double height) {
  if (!painter_.isActive()) return;
  const QImage image = Picture(picture);
  if (image.isNull()) return;
  // Pictures are usually enlarged a good deal: at 15 twips per pixel, one 100 pixels wide covers
  // 1500 device units.
  painter_.setRenderHint(QPainter::SmoothPixmapTransform);
  painter_.drawImage(QRectF(x, y, width, height), image);
}

bool QtPrintSurface::EndJob(std::string& error) {
  if (!painter_.isActive()) {
    error = "the job was not open.";
    return false;
  }
  const bool ended = painter_.end();
  // Released whether or not the end succeeded, and only after the painter has ended, so the next
  // BeginJob starts afresh.
  device_.reset();
  if (!ended) {
    error = pdf_ ? "the file could not be finished." : "the printer did not finish the job.";
    return false;
  }
  return true;
}

double QtPrintSurface::TextWidth(const PrintFont& font, const std::string& text) const {
  // During a job the job's own device is asked, so that the figures fit what DrawText will paint
  // there; these are not cached.
  if (!device_) return measurer_.TextWidth(font, text);
  return QFontMetricsF(PrintQFont(font), device_.get()).horizontalAdvance(PrintedText(text));
}

double QtPrintSurface::TextHeight(const PrintFont& font, const std::string& text) const {
  if (!device_) return measurer_.TextHeight(font, text);
  return QFontMetricsF(PrintQFont(font), device_.get()).height();
}

std::optional<PixelSize> QtPrintSurface::PictureSize(const PrintPicture& picture) const {
  if (!picture.file.empty()) {
    QImageReader reader(QString::fromStdString(picture.file));
    QSize size = reader.size();
    // The reader can often tell the size without decoding the picture. An invalid size may mean
    // just that the format does not state it, so the full read decides whether this is a picture
    // at all.
    if (!size.isValid()) {
      const QImage image = reader.read();
      if (image.isNull()) return std::nullopt;
      size = image.size();
    }
    return PixelSize{size.width(), size.height()};
  }
  const QImage image = Picture(picture);
  if (image.isNull()) return std::nullopt;
  return PixelSize{image.width(), image.height()};
}

}  // namespace bb
