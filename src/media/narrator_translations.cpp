/*
 * Keeps the narrator's translations as two parallel lists in the settings, reads and writes them
 * as a comma-separated file, and looks up how a word is to be spoken. Index i of both lists makes
 * one pair, so whatever adds to one list must add to the other. Loading turns the bytes into a
 * flat run of fields and pairs them two by two. The editor's controller changes the same lists, so
 * a saved pair counts for the next spoken word.
 */
#include "media/narrator_translations.h"


#include "media/spoken_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/program.h"
#include "program/settings_state.h"

namespace bb {

namespace {

bool LineEnd(char c) { return c == '\r' || c == '\n'; }

// The pairs whose trimmed name is `name` (trimmed), letter case aside.
template <class Each>
void ForEachMatch(const Settings& s, const std::string& name, Each&& each) {
  // Matches are passed on in table order, so a callback that overwrites one variable ends with the
  // last pair's form. The callback must not add or remove pairs while the loop runs.
  const std::string wanted = UpperCp1252(Trim(name));
  for (std::size_t i = 0; i < s.TranslationNames.size(); ++i) {
    if (UpperCp1252(Trim(s.TranslationNames[i])) == wanted) each(i);
  }
}

}  // namespace

std::filesystem::path NarratorTranslationFile(const Program& p) {
  if (p.settings->SoundsFolder.empty()) return {};
  return InFolder(p.settings->SoundsFolder, "VPC-Baseball-Translate-" + std::to_string(p.session.EditionYear) + ".csv");
}

// The bytes of Ng, "Ing, the" give two fields: Ng up to the comma, then, after the blank, Ing, the
// without its quotes. Line ends only separate fields; they do not mark where a pair begins.
std::vector<std::string> TranslationFileFields(const Bytes& bytes) {
  std::vector<std::string> fields;
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return static_cast<char>(bytes[k]); };
  while (i < n) {
    // Blanks, and the ends of empty lines, before a field.
    while (i < n && (at(i) == ' ' || at(i) == '\t' || LineEnd(at(i)))) ++i;
    if (i >= n) break;
    std::string field;
    if (at(i) == '"') {
      ++i;
      while (i < n && at(i) != '"') field += at(i++);
      // A quote that is never closed takes everything to the end of the bytes, and there is then
      // nothing to step over.
      if (i < n) ++i;
      // What follows the closing quote up to the field's end is passed over.
      while (i < n && at(i) != ',' && !LineEnd(at(i))) ++i;
    } else {
      while (i < n && at(i) != ',' && !LineEnd(at(i))) field += at(i++);
      while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    }
    // Only one comma is passed, so a,,b gives an empty field between a and b.
    if (i < n && at(i) == ',') ++i;
    fields.push_back(std::move(field));
  }
  return fields;
}

Bytes TranslationFileBytes(const std::vector<std::string>& names, const std::vector<std::string>& spoken) {
  Bytes out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string line = names[i] + "," + (i < spoken.size() ? spoken[i] : std::string()) + "\r\n";
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

void LoadNarratorTranslations(Program& p) {
  Settings& s = *p.settings;
  s.TranslationNames.clear();
  s.TranslationSpokenForms.clear();
  const std::filesystem::path file = NarratorTranslationFile(p);
  if (file.empty()) return;
  std::vector<std::string> fields;
  try {
    fields = TranslationFileFields(ReadWholeFile(file));
  } catch (const std::exception&) {
    return;  // the narrator speaks without translations
  }
  // Five fields make three pairs, the last with an empty spoken form.
  for (std::size_t k = 0; k < fields.size() && s.TranslationNames.size() < kMaxTranslationPairs; k += 2) {
    s.TranslationNames.push_back(fields[k]);
    s.TranslationSpokenForms.push_back(k + 1 < fields.size() ? fields[k + 1] : std::string());
  }
}

bool SaveNarratorTranslations(Program& p) {
  const std::filesystem::path file = NarratorTranslationFile(p);
  if (file.empty()) return false;
  try {
    WriteWholeFile(file, TranslationFileBytes(p.settings->TranslationNames, p.settings->TranslationSpokenForms));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

std::string TranslateSpokenWord(const Program& p, const std::string& word) {
  const Settings& s = *p.settings;
  const std::string written = UpperCp1252(Trim(word));
  // With the pairs Ng to Ing and Ing to Eng, the word Ng first becomes Ing and then Eng. A word no
  // pair matches comes back as it was given, blanks included.
  std::string spoken = word;
  for (std::size_t i = 0; i < s.TranslationNames.size(); ++i) {
    // A pair matches the word as written (so of two pairs of one name the later
    // wins) or as the pairs before it have made it (so a chain translates again).
    const std::string name = UpperCp1252(s.TranslationNames[i]);
    if (name == written || name == UpperCp1252(Trim(spoken))) spoken = s.TranslationSpokenForms[i];
  }
  return spoken;
}

void TranslationEditorController::Activate() {
  name_.clear();
  translation_.clear();
  label_.clear();
  testCurrent_ = testTranslation_ = save_ = false;
}

bool TranslationEditorController::NameTyped(const std::string& name) {
  if (name.find(',') != std::string::npos) return false;
  name_ = name;
  std::string found;
  ForEachMatch(*p_.settings, name_, [&](std::size_t i) { found = p_.settings->TranslationSpokenForms[i]; });
  if (!Trim(name_).empty()) {
    testCurrent_ = true;
    label_.clear();
  }
  // Cleared first because TranslationTyped refuses a form with a comma, which a quoted field can
  // hold. The box is then blank instead of showing the form of the name typed before.
  translation_.clear();
  TranslationTyped(found);
  return true;
}

bool TranslationEditorController::TranslationTyped(const std::string& translation) {
  if (translation.find(',') != std::string::npos) return false;
  translation_ = translation;
  if (Trim(translation_).empty()) return true;
  if (!Trim(name_).empty()) save_ = true;
  testTranslation_ = true;
  label_.clear();
  return true;
}

std::optional<std::string> TranslationEditorController::CurrentPronunciation() const {
  if (Trim(name_).empty()) return std::nullopt;
  std::string text = Trim(name_);
  // This looks up the typed name once and does not follow a chain of pairs; a name without a pair
  // is spoken as typed.
  ForEachMatch(*p_.settings, name_, [&](std::size_t i) { text = p_.settings->TranslationSpokenForms[i]; });
  return text;
}

std::optional<std::string> TranslationEditorController::TranslationToTest() const {
  if (Trim(translation_).empty()) return std::nullopt;
  return translation_;
}

bool TranslationEditorController::Save() {
  // Copies are needed, since Activate empties both boxes before the label is made from them.
  const std::string name = Trim(name_), spoken = Trim(translation_);
  if (name.empty() || spoken.empty()) return false;
  Settings& s = *p_.settings;
  bool found = false;
  // Each pair of this name is changed, so no older form of it stays behind in the table.
  ForEachMatch(s, name, [&](std::size_t i) {
    s.TranslationSpokenForms[i] = translation_;
    found = true;
  });
  if (!found) {
    // The file holds no more pairs than the table reads back.
    if (s.TranslationNames.size() >= kMaxTranslationPairs) return false;
    s.TranslationNames.push_back(name);
    s.TranslationSpokenForms.push_back(spoken);
  }
  const bool written = SaveNarratorTranslations(p_);
  Activate();
  // Set after Activate, which would otherwise clear it. A failed write is told here and not by the
  // return value, and the table keeps the pair.
  label_ = written ? "'" + name + "' - '" + spoken + "' Saved!" : "'" + name + "' could not be saved to the translation file!";
  return true;
}

}  // namespace bb
