#include "page/page_model.h"

namespace bb {

OpeningPageModel::OpeningPageModel() = default;

OpeningPageModel::OpeningPageModel(std::unique_ptr<TextMeasure> measure) : DisplayList(std::move(measure)) {}

}  // namespace bb
