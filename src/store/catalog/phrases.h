// The play-by-play phrase table: ten variants for each narrated situation. Variant 1
// is the situation's fixed title; variants 2..10 come from the phrase file in the
// program folder (40-byte records, record (situation - 1) * 10 + variant), which the
// user can edit and exchange.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

inline constexpr int kPhraseTitleCount = 402;
inline constexpr std::size_t kPhraseRecordLength = 40;
// A phrase file shorter than this lacks records, which the loader fills with titles.
inline constexpr std::uint64_t kPhraseFileFullLength = 151000;
inline constexpr const char* kDefaultPhraseFileName = "BasePbp.ZTp";

// The fixed title of a situation 1..402; blank for any other number.
const std::string& PhraseSituationTitle(int situation);

// The phrase file name to use: the trimmed name when it is a bare file name (no
// folder, no drive, no ".."), otherwise the default file.
std::string PhraseFileNameToUse(const std::string& configuredName);

// LoadPlayByPlayPhrasesFrom / SavePlayByPlayPhrasesTo the phrase file named in the settings.
void LoadPlayByPlayPhrases(Program& p);
void SavePlayByPlayPhrases(Program& p);

// Builds ReviewPhrases, PhraseSituationNames and PlayByPlayPhrase from the titles and
// the phrase file `fileName` in the program folder, and cleans known bad phrases. A
// short file gets titles only in the records it lacks, so no phrase of the user's is
// lost. The cleaned table is written back when it differs from the file.
void LoadPlayByPlayPhrasesFrom(Program& p, const std::string& fileName);
// Writes situations 1..402 of PlayByPlayPhrase to the phrase file `fileName`; any
// records after them stay as they are.
void SavePlayByPlayPhrasesTo(Program& p, const std::string& fileName);

// True when the file image `image` loads as the same table as a file of titles only
// (or no file): none of its phrases would reach the narration.
bool PhraseFileLoadsAsTitlesOnly(const Bytes& image);

}  // namespace bb
