// The player photo assignments file "Photo-Assignments" of a league (150-byte
// records, record n = the player of record number n when it was saved): each
// player's names, his two identifying numbers and his photo file, so the photos can
// be given back after the league's player file was rebuilt or replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"
#include "records/field_span.h"

namespace bb {

struct Program;

inline constexpr std::size_t kPhotoAssignmentRecordLength = 150;
inline constexpr const char* kPhotoAssignmentsFileName = "Photo-Assignments";

struct PhotoAssignmentRecord {
  std::string AssignedFirstName;  // 15
  std::string AssignedLastName;   // 15
  std::string AssignedTeamName;   // 20: his team's city, "FA" for the pool, else blank
  std::string AssignedTeamCode;   // 3
  std::int16_t AssignedOutsPitched = 0;
  std::int16_t AssignedAtBats = 0;
  std::string AssignedPhotoFile;  // 30
  Bytes raw;
};

PhotoAssignmentRecord DecodePhotoAssignmentRecord(const Bytes& bytes);
Bytes EncodePhotoAssignmentRecord(const PhotoAssignmentRecord& r);
std::vector<FieldSpan> PhotoAssignmentRecordFieldSpans();

// "Save Photo Assignments": asks, then writes one record per player of the active
// league's player file (read afresh) and tells "Player photo assignments saved!".
// Returns true when the file was written.
bool SavePhotoAssignments(Program& p);

// "Restore Photo Assignments": a file shorter than 100 bytes is reported as not
// found; otherwise asks, and gives each player on a team (1..80, 201..240) the photo
// of the first assignment with his names, at-bats and outs pitched, writing the
// changed records to the player file. Returns true when it ran (the opening page is
// then rebuilt by the window).
bool RestorePhotoAssignments(Program& p);

}  // namespace bb
