// What the league-wide tools share: record images of a whole file changed in memory
// and queued as the bytes that changed, and every team in use loaded, changed and
// saved once into one commit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;
class Journal;

// Record n (1-based) of `length` bytes out of a file image; what lies past the end
// reads as zeros.
Bytes RecordOfImage(const Bytes& image, std::int64_t n, std::size_t length);
// Record n of an image that holds it, overwritten by `record`.
void PutRecordInImage(Bytes& image, std::int64_t n, std::size_t length, const Bytes& record);
// The bytes of `now` that differ from `was` (the file's image from its start), queued.
void QueueChangedImage(Journal& j, const std::filesystem::path& file, const Bytes& was, const Bytes& now);

// Every team in use (1..80, 201..240, in number order) loaded into slot 1, handed to
// `change` and saved into `j` (the load's manager write-backs join it too).
void RewriteTeamsInUse(Program& p, Journal& j, const std::function<void(int team)>& change);

}  // namespace bb
