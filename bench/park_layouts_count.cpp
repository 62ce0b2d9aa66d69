// The park layout file read into the layout table (LoadParkLayouts) from a full file
// of 1000 older layouts, whose upgrades all run, beside one plain read of the same
// file, so a profiler can set the two side by side:
//   park_layouts_bench [runs]
// bench/count_instructions.sh <build> layouts runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "bench_program.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "records/park/park_layout_record.h"
#include "store/catalog/park_layout.h"

namespace bench {

[[gnu::noinline]] std::size_t ReadLayoutFile(const fs::path& file) { return bb::ReadWholeFile(file).size(); }

[[gnu::noinline]] int LoadLayouts(bb::Program& p) {
  bb::LoadParkLayouts(p);
  return p.catalog->ParkLayoutCount;
}

}  // namespace bench

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
  bench::BenchProgram b("park-layouts");
  bb::Bytes file;
  for (int n = 1; n <= 1000; ++n) {
    bb::ParkLayoutRecord r = bb::BlankParkLayout();
    r.LayoutPictureName = "Park" + std::to_string(n) + ".jpg";
    for (std::size_t k = 1; k <= 9; ++k) {
      r.FielderLeft[k] = static_cast<std::uint8_t>(10 * k);
      r.FielderTop[k] = static_cast<std::uint8_t>(20 + 7 * k);
    }
    for (std::size_t k = 1; k <= 2; ++k) {
      r.BatterLeft[k] = static_cast<std::uint8_t>(40 + 10 * k);
      r.BatterTop[k] = 85;
    }
    const bb::Bytes b8 = bb::EncodeParkLayout(r);
    file.insert(file.end(), b8.begin(), b8.end());
  }
  const auto path = b.p.ProgramFile(bb::kParkLayoutsFile);
  bb::WriteWholeFile(path, file);
  std::size_t bytes = 0;
  int count = 0;
  for (int i = 0; i < runs; ++i) {
    bytes += bench::ReadLayoutFile(path);
    count = bench::LoadLayouts(b.p);
  }
  std::printf("runs %d; file %zu bytes a read; layouts %d\n", runs, bytes / static_cast<std::size_t>(runs), count);
  return 0;
}
