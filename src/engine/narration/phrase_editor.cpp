/*
 * Loads, edits, searches and saves the announcer's phrases, and chooses which phrase file the
 * program uses. Edits change the table in memory through VariantSlot and reach the disk only when
 * saved; a reload drops them. The PhraseFileName setting decides the current file, so the
 * operations that change files update it, write the setup file and load the table again. Texts and
 * file names are held in 8-bit form and become UTF-8 for messages, while PhraseBoxText limits
 * typed UTF-8 to what a phrase can hold.
 */
#include "engine/narration/phrase_editor.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "store/catalog/phrases.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

constexpr const char* kPhraseExtension = ".ZTp";
constexpr int kKicksAndThrowsEntry = 83;


// The table is indexed by variant first and entry second, both from 1. Anything outside it gives
// null, which callers must test. The pointer leads into the table itself, so do not keep it across
// a reload.
std::string* VariantSlot(Program& p, int entry, int variant) {
  auto& table = p.catalog->PlayByPlayPhrase;
  if (variant < 1 || entry < 1 || entry > kPhraseTitleCount || At(variant) >= table.size()) return nullptr;
  auto& row = table[At(variant)];
  return At(entry) < row.size() ? &row[At(entry)] : nullptr;
}

std::string Lower(std::string s) {
  // The cast to unsigned char matters for accented letters, whose bytes can be negative as char;
  // tolower is undefined for such values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The setting holds 8-bit text; the file system and the person's messages use UTF-8.
void SetCurrentFileName(Program& p, const std::string& name) { p.settings->record.Set(setting::PhraseFileName, name); }

void TellWriteFailure(Program& p, const std::string& name) {
  p.Prompt().Message("The play-by-play file " + Cp1252ToUtf8(name) + " could not be written.",
                     "Play By Play Descriptions", PromptButtons::Ok, PromptIcon::Warning);
}

// Turns a failed write into a message and a false result, so callers need no handling of their
// own. Exceptions that are not runtime errors still pass through.
bool SaveTo(Program& p, const std::string& name) {
  try {
    SavePlayByPlayPhrasesTo(p, name);
    return true;
  } catch (const std::runtime_error&) {
    TellWriteFailure(p, name);
    return false;
  }
}

// A name typed for a new file: a bare name in the program folder that fits the
// setting with its extension.
bool AcceptableNewName(const std::string& name) {
  // Two dots are refused anywhere in the name, even between letters, and a colon is refused
  // because it could name a drive.
  if (!IsBareName(name) || name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
  for (char c : name) {
    auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) return false;
  }
  // The extension counts towards the width of the setting, which leaves four characters fewer for
  // the typed part.
  return name.size() + std::string(kPhraseExtension).size() <= setting::PhraseFileName.width;
}

bool EndsWithExtension(const std::string& name) {
  const std::string ext = kPhraseExtension;
  // The length test comes first because the subtraction would wrap round for a shorter name. Case
  // counts here, unlike in PhraseFileNames.
  return name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
}

}  // namespace

void ActivatePhraseEditor(Program& p) {
  LoadPlayByPlayPhrases(p);
  // This variant is set after every load made here, whatever the file held. The change is in
  // memory, and the next save writes it out.
  if (std::string* slot = VariantSlot(p, kKicksAndThrowsEntry, 2)) *slot = "with the pitch";
}

std::vector<std::string> PhraseEntryItems(Program& p) {
  (void)p;
  std::vector<std::string> items;
  items.reserve(kPhraseTitleCount);
  // The items follow entry order without gaps, so the item at index 0 belongs to entry 1.
  for (int e = 1; e <= kPhraseTitleCount; ++e) items.push_back(std::to_string(e) + " " + Trim(PhraseSituationTitle(e)));
  return items;
}

std::string PhraseVariant(Program& p, int entry, int variant) {
  const std::string* slot = VariantSlot(p, entry, variant);
  return slot != nullptr ? TrimRight(*slot) : std::string();
}

std::string PhraseEntryCaption(Program& p, int entry) { return "'" + PhraseVariant(p, entry, 1) + "'"; }

void SetPhraseVariant(Program& p, int entry, int variant, const std::string& text) {
  std::string* slot = VariantSlot(p, entry, variant);
  // The text is cut to the width before blanks are trimmed, so a cut that falls after a blank
  // leaves none behind. An entry or variant outside the table is ignored without a message.
  if (slot != nullptr) *slot = TrimRight(text.substr(0, At(kPhraseVariantWidth)));
}

// Keeps what a phrase can store while the text stays in UTF-8. The limit counts characters and not
// bytes: an accented letter of two bytes uses one place. Characters left out use none.
std::string PhraseBoxText(const std::string& typedUtf8) {
  std::string out;
  int characters = 0;
  std::size_t i = 0;
  while (i < typedUtf8.size() && characters < kPhraseVariantWidth) {
    auto lead = static_cast<unsigned char>(typedUtf8[i]);
    // The top bits of the first byte give the length of the character: 0xC3 shifted by 5 is 6, so
    // two bytes. A stray byte that starts no character counts as one, so the loop always moves on.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    std::string one = typedUtf8.substr(i, length);
    i += length;
    std::string narrow = Utf8ToCp1252(one);
    // A character with no 8-bit form comes back as '?'; control characters stay out too.
    if (narrow.size() != 1 || (narrow == "?" && one != "?")) continue;
    auto u = static_cast<unsigned char>(narrow[0]);
    if (u < 32 || u == 127) continue;
    out += one;
    ++characters;
  }
  return out;
}

std::vector<std::string> SearchPhrases(Program& p, const std::string& text) {
  // Case and outer blanks do not matter. An empty search text is found in every phrase, so it
  // lists the whole table.
  const std::string wanted = Lower(Trim(text));
  std::vector<std::string> hits;
  for (int e = 1; e <= kPhraseTitleCount; ++e) {
    for (int v = 1; v <= kPhraseVariantCount; ++v) {
      const std::string* slot = VariantSlot(p, e, v);
      if (slot == nullptr) continue;
      std::string head = Lower(slot->substr(0, At(kPhraseVariantWidth)));
      if (head.find(wanted) == std::string::npos) continue;
      // Each hit starts with its entry number padded to three places, so entry 7 has two blanks
      // before it. An entry appears once for each variant that matches.
      hits.push_back(PadLeft(std::to_string(e), 3) + " " + TrimRight(*slot));
    }
  }
  return hits;
}

std::vector<std::string> PhraseFileNames(Program& p) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list and no exception, because the error goes
  // into ec.
  for (const auto& item : std::filesystem::directory_iterator(p.folders.ProgramFolder, ec)) {
    if (!item.is_regular_file(ec)) continue;
    std::string name = item.path().filename().string();
    // The extension is accepted in any case, and a file named only by the extension is left out.
    if (name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".ztp") names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  return names;
}

std::string CurrentPhraseFileName(Program& p) { return PhraseFileNameToUse(p.settings->record.Get(setting::PhraseFileName)); }

bool SavePhraseEdits(Program& p) { return SaveTo(p, CurrentPhraseFileName(p)); }

void CancelPhraseEdits(Program& p) { LoadPlayByPlayPhrases(p); }

PhraseSaveAsResult SavePhrasesAs(Program& p, const std::string& typedName, const std::string& listedFile) {
  std::string name = Trim(typedName);
  // A typed extension is taken off so that it is not added twice and does not count against the
  // allowed length.
  if (EndsWithExtension(name)) name.resize(name.size() - std::string(kPhraseExtension).size());
  if (name.empty()) {
    p.Prompt().Beep();
    return PhraseSaveAsResult::EmptyName;
  }
  if (!AcceptableNewName(name)) {
    p.Prompt().Message("Please type a plain file name (no folder, drive or \"..\"), at most " +
                           std::to_string(setting::PhraseFileName.width - 4) + " characters.",
                       "Save As Name", PromptButtons::Ok, PromptIcon::Warning);
    return PhraseSaveAsResult::BadName;
  }
  const std::string current = CurrentPhraseFileName(p);
  // The edits go to the current file as well as the new one. If the first write fails the second
  // is not tried, and the setting stays as it was.
  if (!SaveTo(p, current) || !SaveTo(p, name + kPhraseExtension)) return PhraseSaveAsResult::WriteFailed;
  // The window keeps working on the file selected in the list.
  std::string keep = Trim(listedFile).empty() ? current : Trim(listedFile);
  // The setting changes before the reload, which is given no file name and must find it in the
  // program's state.
  SetCurrentFileName(p, keep);
  SaveSetupFile(p);
  LoadPlayByPlayPhrases(p);
  return PhraseSaveAsResult::Saved;
}

namespace {

// Asks whether to change to `chosen`; `beforeChange` runs between the Yes and the
// change and may call it off.
template <class BeforeChange>
bool AskAndChangePhraseFile(Program& p, const std::string& chosenFile, BeforeChange beforeChange) {
  const std::string chosen = Trim(chosenFile);
  const std::string question = "Change play-by-play file to " + Cp1252ToUtf8(chosen) + "?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return false;
  // The name is checked before beforeChange runs, so a refused name causes no save from it and
  // leaves setting and table alone.
  if (!IsBareName(chosen) || chosen.size() > setting::PhraseFileName.width) return false;
  if (!beforeChange()) return false;
  SetCurrentFileName(p, chosen);
  SaveSetupFile(p);
  LoadPlayByPlayPhrases(p);
  return true;
}

}  // namespace

bool SwitchPhraseFile(Program& p, const std::string& chosenFile) {
  // The edits are saved before the question, so they are kept even when the answer is No. The save
  // after a Yes must succeed, or the change is called off and the edits stay in memory.
  SavePhraseEdits(p);
  return AskAndChangePhraseFile(p, chosenFile, [&] { return SavePhraseEdits(p); });
}

// Changes the file without saving first; edits not yet saved are lost in the reload.
bool ChangePhraseFile(Program& p, const std::string& chosenFile) {
  return AskAndChangePhraseFile(p, chosenFile, [] { return true; });
}

bool DeletePhraseFile(Program& p) {
  const std::string current = CurrentPhraseFileName(p);
  // Compared without case, so the standard file is protected however the setting spells it.
  if (Lower(current) == Lower(kDefaultPhraseFileName)) {
    const std::string refusal = "You may not delete the standard play-by-play file!";
    p.Prompt().Message(refusal, refusal, PromptButtons::Ok, PromptIcon::Warning);
    return false;
  }
  const std::string question = "Delete " + Cp1252ToUtf8(current) + "?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return false;
  if (!IsBareName(current)) return false;
  const auto path = p.ProgramFile(current);
  try {
    WriteWholeFile(path, Bytes{});
  } catch (const std::runtime_error&) {
    // A file that cannot be emptied may still be removed below.
  }
  // A file that is already gone counts as deleted. When removal fails, the setting still names the
  // file and the table in memory is kept.
  if (FileExists(path) && !RemoveNoted(path)) {
    p.Prompt().Message("The play-by-play file " + Cp1252ToUtf8(current) + " could not be deleted.",
                       "Play By Play Descriptions", PromptButtons::Ok, PromptIcon::Warning);
    return false;
  }
  // With the current file gone, the program falls back to the standard one, and the table is
  // loaded again to match.
  SetCurrentFileName(p, kDefaultPhraseFileName);
  LoadPlayByPlayPhrases(p);
  SaveSetupFile(p);
  return true;
}

}  // namespace bb
