// A hook called before each whole-file or single-record write of the record files,
// so a test can stop a process dead at its k-th write and check that what it leaves
// is picked up whole by the next run. Null (the default) calls nothing.
#pragma once

namespace bb {

using FileWriteHook = void (*)();
void SetFileWriteHook(FileWriteHook hook);

}  // namespace bb
