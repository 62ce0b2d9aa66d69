// The program's correction tables, read once from the program folder by the first
// team load that runs the correction chain (store/corrections/correction_data.h).
#pragma once

#include <memory>
#include <string>

namespace bb {

struct CorrectionTableSet;

struct CorrectionTablesState {
  // Null until read; the set of the folder named below.
  std::shared_ptr<const CorrectionTableSet> Tables;
  std::string ReadFrom;
};

}  // namespace bb
