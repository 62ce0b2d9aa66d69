/*
 * Turns a finished plan into one QPrinter job: it picks the target, opens a painter on it, then
 * draws the lines from top to bottom and breaks pages on the way. A failure puts a message in the
 * caller's error text and returns false.
 */
#include "reports/report_printer_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/text/text_encoding.h"

namespace bb {

bool QtReportPrinter::Print(const PrintPlan& plan, std::string& error) {
  QPrinter printer(QPrinter::HighResolution);
  if (!pdfFile_.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdfFile_));
  } else {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      error = "no default printer is set up.";
      return false;
    }
    printer.setPrinterName(info.printerName());
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "the printer did not start the job.";
    return false;
  }
  QFont font(QString::fromStdString(plan.fontName));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSize(plan.fontSize);
  const QRect page = painter.viewport();
  int y = 0;
  for (const PrintLine& line : plan.lines) {
    QFont f = font;
    f.setBold(line.bold);
    f.setUnderline(line.underline);
    painter.setFont(f);
    // Measured for the printer, because screen metrics would be in another resolution.
    const QFontMetrics fm(f, &printer);
    // Without y > 0, a line taller than the page would leave a blank page before it.
    if (y > 0 && y + fm.height() > page.height()) {
      if (!printer.newPage()) {
        error = "the printer could not start a new page.";
        painter.end();
        return false;
      }
      y = 0;
    }
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to the line's top.
    painter.drawText(0, y + fm.ascent(), QString::fromStdString(Cp1252ToUtf8(line.text)));
    y += fm.lineSpacing();
  }
  if (!painter.end()) {
    error = "the printer did not finish the job.";
    return false;
  }
  return true;
}

}  // namespace bb
