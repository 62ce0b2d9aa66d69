// The settings and the sound settings through the start-up loader.
#include <cstddef>
#include <cstdint>

#include "fuzz_league.h"
#include "store/settings/settings.h"

namespace bb::fuzz {
namespace {

// The start-up load writes both records as this version keeps them.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {[](Program& p) { return SettingsFilePath(p); }, LoadSetupFile, LoadSetupFile},
      {[](Program& p) { return SoundSettingsFilePath(p); }, LoadSetupFile, LoadSetupFile},
  };
  return members;
}

}  // namespace

std::vector<Bytes> Seeds() { return MemberSeeds(Members()); }

}  // namespace bb::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bb::fuzz::RunMember(bb::fuzz::Members(), [](bb::Program& p) { return p.DataRoot(); }, data, size);
  return 0;
}
