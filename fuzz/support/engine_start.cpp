// The fuzzing engine's start-up hook, linked into the libFuzzer targets only (the
// replay main makes its world at the first input).
#include "support/fuzz_world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzPrepareWorld();
  return 0;
}
