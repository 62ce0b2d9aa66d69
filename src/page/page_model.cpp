/*
 * Gives a label its plain look back, keeping its rectangle, visibility, parent and font size, and
 * constructs the page model.
 */
#include "page/page_model.h"

namespace bb {

void BlankPageLabel(DisplayItem& label) {
  label.caption.clear();
  label.tip.clear();
  label.backColor = 0xFFFFFF;
  label.foreColor = 0;
  label.font.bold = false;
  label.align = TextAlign::Left;
}

OpeningPageModel::OpeningPageModel() = default;

OpeningPageModel::OpeningPageModel(std::unique_ptr<TextMeasure> measure) : DisplayList(std::move(measure)) {}

}  // namespace bb
