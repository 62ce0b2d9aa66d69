// A pitcher's specialty pitch and top fastball speed. The specialty pitch comes
// from a table of real pitchers' names; one not in it throws only the fastball.
// The speed is estimated from the season's era, his real strikeout, walk and hit
// rates against his league, his workload, hand, specialty pitch and age, unless a
// second name table of known hard throwers gives it.
//
// Both tables are text files in the program folder, one row a line, fields
// separated by '|', in the 8-bit encoding of the player records; blank lines and
// lines starting with '#' are skipped, as is any row that does not parse. Either
// file may be missing or empty: every pitcher then gets the defaults.
//   "Pitch-Repertoire.txt": Last,First|PITCH[|first season], e.g. "Doe,John|SLIDER"
//     (names as stored, letter case counts; the pitch applies from that season on).
//   "Hard-Throwers.txt":    LAST,FIRST|speed, e.g. "DOE,JOHN|97" (any letter case).
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;
struct PlayerRecord;
struct PitchRepertoireRow;
struct HardThrowerRow;
class EraRecordTable;

inline constexpr const char* kPitchRepertoireFileName = "Pitch-Repertoire.txt";
inline constexpr const char* kHardThrowerFileName = "Hard-Throwers.txt";

// Specialty pitch codes: 100 fastball up to 110 forkball (code - 100 indexes the
// pitch-type names); codes outside 100..150 count as unset.
inline constexpr int kFastballCode = 100;
int PitchCodeOf(const std::string& pitchName);

// Reads both tables from the program folder (again) into the working set.
void LoadPitcherNameTables(Program& p);

// "Last,First" from the fixed-width name fields, blanks trimmed.
std::string PitcherNameKey(const PlayerRecord& r);

// The specialty pitch code of a pitcher by the repertoire table.
int ChooseSpecialtyPitch(const PlayerRecord& r, const std::vector<PitchRepertoireRow>& table);
// The fastball speed in miles per hour, 75..100.
int EstimateFastballSpeed(const PlayerRecord& r, const EraRecordTable& era, const std::vector<HardThrowerRow>& table);

// Write SpecialtyPitch / FastballSpeed of the player at (slot, rosterIndex); the
// tables are read on first use. A caller that runs both runs the repertoire first.
void SetPitchRepertoire(Program& p, int slot, int rosterIndex);
void SetPitcherVelocity(Program& p, int slot, int rosterIndex);

}  // namespace bb
