// The announcer's remarks bound to parks, cities and seasons: famous outfield walls,
// home-run sights at a park and the home announcer's own home-run calls. They are
// data of the program folder ("Announcer-Remarks.txt"), so the wordings are the
// league's to change; without the file no such remark is made and every home run
// gets the ordinary call.
#pragma once

#include <filesystem>
#include <string>

#include "program/catalog_state.h"

namespace bb {

struct Program;

inline constexpr const char* kAnnouncerRemarksFileName = "Announcer-Remarks.txt";

// Reads a remarks file; rows it cannot read are skipped.
AnnouncerRemarkTable ReadAnnouncerRemarks(const std::filesystem::path& file);
// The program folder's remarks, read at the first call.
const AnnouncerRemarkTable& AnnouncerRemarksOf(Program& p);

}  // namespace bb
