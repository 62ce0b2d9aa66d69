// What the play-by-play description editor does, without its window: the entry list
// and the ten variants of an entry, editing a variant, searching every variant, and
// the phrase files of the program folder: saved, saved under a new name, switched
// and deleted. Texts here are the table's 8-bit text; the window converts them.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kPhraseVariantCount = 10;
// A variant holds at most this many characters (one record of the phrase file).
inline constexpr int kPhraseVariantWidth = 40;

// Loads the table from the current phrase file and sets the second wording of the
// "kicks and throws" entry (83) to "with the pitch".
void ActivatePhraseEditor(Program& p);

// The entry list: "1 back to the mound" .. "402 ...".
std::vector<std::string> PhraseEntryItems(Program& p);
// Variant 1..10 of an entry, trailing blanks removed ("" outside the table).
std::string PhraseVariant(Program& p, int entry, int variant);
// The frame caption: variant 1 between single quotes.
std::string PhraseEntryCaption(Program& p, int entry);
// A box edited: the variant becomes `text` without its trailing blanks (cut at 40).
void SetPhraseVariant(Program& p, int entry, int variant, const std::string& text);
// What a box may hold, from what was typed (UTF-8): characters the 8-bit phrase file
// cannot hold are left out, and the text is cut at 40 characters.
std::string PhraseBoxText(const std::string& typedUtf8);

// Every variant of every entry in which the trimmed `text` appears, without regard to
// case, within its first 40 characters: the entry number right-aligned in three
// characters, a blank and the variant. An empty text lists every variant.
std::vector<std::string> SearchPhrases(Program& p, const std::string& text);

// The phrase files of the program folder ("*.ZTp" in any letter case), sorted.
std::vector<std::string> PhraseFileNames(Program& p);
// The current phrase file's name (trimmed PhraseFileName).
std::string CurrentPhraseFileName(Program& p);

// Writes the table to the current file; a failure is told and returns false.
bool SavePhraseEdits(Program& p);
// Discards the edits: the table is loaded again from the current file.
void CancelPhraseEdits(Program& p);

enum class PhraseSaveAsResult { Saved, EmptyName, BadName, WriteFailed };
// Saves the edits to the current file and the table under `typedName` & ".ZTp" (a
// typed ".ZTp" is not doubled); the current file then stays `listedFile` (the one
// selected in the file list; the current one when none is). An empty name beeps; a
// name that is not a bare file name, or too long for the setting, is refused with a
// message.
PhraseSaveAsResult SavePhrasesAs(Program& p, const std::string& typedName, const std::string& listedFile);
// Saves the edits to the current file, then asks whether to change to `chosenFile`;
// Yes makes it the current file and loads it. True when the file was changed.
bool SwitchPhraseFile(Program& p, const std::string& chosenFile);
// The same question without edits to keep (the game preferences' file list): Yes
// makes `chosenFile` the current file and loads it.
bool ChangePhraseFile(Program& p, const std::string& chosenFile);
// Deletes the current file after asking; the standard file is refused. Afterwards the
// standard file is the current one. True when a file was deleted.
bool DeletePhraseFile(Program& p);

}  // namespace bb
