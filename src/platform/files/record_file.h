// Fixed-length record files: record n (1-based) of length L lives at byte (n - 1) * L.
// Files are opened for each access and closed at once, so no file stays open
// across calls and other code may replace a file between two reads.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/bytes/bytes.h"

namespace bb {

// What a read does with the part of the buffer that lies past the end of the file.
enum class ShortRecord {
  KeepBuffer,  // bytes past the end keep what the buffer held before the read
  Clear,       // bytes past the end become zero
};

// Record count by Int(length / L + c), with the file's own rounding c
// (0.5 for the player file, 0.99 for the played-games file, ...).
// A missing file has no records.
std::int64_t RecordCount(const std::filesystem::path& file, std::size_t recordLength, double c);

// Length in bytes; 0 for a missing file. Within a stamp check scope, LookAtFile's look.
std::uint64_t FileLength(const std::filesystem::path& file);

// Reads record n into buf (resized to recordLength if it has another size; a resize
// fills with zeros). Returns the number of bytes that came from the file
// (0 for a missing file or a record past the end).
std::size_t ReadRecord(const std::filesystem::path& file, std::int64_t n, std::size_t recordLength,
                       Bytes& buf, ShortRecord rule = ShortRecord::KeepBuffer);

// Reads `count` records from record `first` (1-based) on in one go: the bytes of
// records first .. first + count - 1, those past the end of the file zero.
Bytes ReadRecords(const std::filesystem::path& file, std::int64_t first, std::int64_t count, std::size_t recordLength);

// Writes record n (buf must hold at least recordLength bytes; only that many are
// written). A missing file is created; writing past the end extends the file
// with zero bytes. Throws std::runtime_error when the file cannot be written.
void WriteRecord(const std::filesystem::path& file, std::int64_t n, std::size_t recordLength,
                 const Bytes& buf);

// Replaces a whole file: writes a temporary file beside it and renames it into
// place, so a crash never leaves a half-written file. Throws std::runtime_error.
void WriteWholeFile(const std::filesystem::path& file, const Bytes& content);

// Reads a whole file; an empty buffer for a missing file.
Bytes ReadWholeFile(const std::filesystem::path& file);

// Makes an empty file where none is (an existing file is left as it is). False when
// there is no file afterwards.
bool CreateFileIfMissing(const std::filesystem::path& file);

// Cuts a file to a length (used where a file shrinks, e.g. a schedule rewritten shorter).
void TruncateFile(const std::filesystem::path& file, std::uint64_t length);

}  // namespace bb
