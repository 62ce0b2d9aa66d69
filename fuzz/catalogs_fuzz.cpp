// The catalogues of the program folder through their loaders: the era table, the
// ballparks (standard and the user's), the park layouts and the phrase file.
#include <cstddef>
#include <cstdint>

#include "fuzz_league.h"
#include "platform/record_file.h"
#include "store/catalog/ballparks.h"
#include "store/catalog/era_table.h"
#include "store/catalog/park_layout.h"
#include "store/catalog/phrases.h"
#include "store/records/park_layout_record.h"

namespace bb::fuzz {
namespace {

// Binds the default file name, since a NamedFile row takes a plain function of the Program alone.
void LoadPhrases(Program& p) { LoadPlayByPlayPhrasesFrom(p, kDefaultPhraseFileName); }

void SavePhrases(Program& p) {
  LoadPhrases(p);  // titles for every situation, written as the file the program ships
  SavePlayByPlayPhrasesTo(p, kDefaultPhraseFileName);
}

// Writes records 1 and 2 with different pictures but the same positions, stepped per fielder: k =
// 2 gives left 34 and top 40.
void SaveParkLayouts(Program& p) {
  for (int park = 1; park <= 2; ++park) {
    ParkLayoutRecord r;
    r.LayoutPictureName = park == 1 ? "Springfield Field.jpg" : "Shelbyville Park.jpg";
    for (std::size_t k = 0; k < r.FielderLeft.size(); ++k) {
      r.FielderLeft[k] = static_cast<std::uint8_t>(20 + 7 * k);
      r.FielderTop[k] = static_cast<std::uint8_t>(30 + 5 * k);
    }
    WriteRecord(p.ProgramFile(kParkLayoutsFile), park, kParkLayoutRecordLength, EncodeParkLayout(r));
  }
}

// Row order is part of the input format: RunMember takes the first byte modulo five, so byte 7
// picks row 2, the user's parks. Reordering rows sends stored inputs to other loaders.
const std::vector<Member>& Members() {
  // The era row loads through SettleEraTable because one load can leave repairs for the next, and
  // RunLoader fails if its second load changes a file.
  static const std::vector<Member> members = NamedMembers(FolderOf::Program,
                                                          {{kEraFileName, SaveEraTable, SettleEraTable},
                                                           {kStandardParksFile, SaveBallparks, LoadBallparks},
                                                           {kUserParksFile, SaveBallparks, LoadBallparks},
                                                           {kParkLayoutsFile, SaveParkLayouts, LoadParkLayouts},
                                                           {kDefaultPhraseFileName, SavePhrases, LoadPhrases}});
  return members;
}

}  // namespace

std::vector<Bytes> Seeds() { return MemberSeeds(Members()); }

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A load may change files in the program folder only; a change elsewhere in the sandbox aborts
  // the run.
  bb::fuzz::RunMember(bb::fuzz::Members(), [](bb::Program& p) { return p.folders.ProgramFolder; }, data, size);
  return 0;
}
