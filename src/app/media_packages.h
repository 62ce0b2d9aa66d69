// The media packages shipped in the program folder (stadium pictures, sounds,
// team logos), unpacked into the data root once per edition and on request.
#pragma once

namespace bb {

struct Program;

// Each unpacks its package into the data root, ignoring its own errors (a missing
// package included). Returns false only while no package can be unpacked at all.
bool InstallStadiumPackage(Program& p);
bool InstallSoundPackage(Program& p);
bool InstallLogoPackage(Program& p);

}  // namespace bb
