// The narrator translation table: for a player, team or baseball word the voice says
// badly, how it is to be said. The announcer replaces every word that does not begin
// with a lower-case letter through it. The table is the file
// "VPC-Baseball-Translate-<edition>.csv" of the sounds folder: 8-bit text, a line a
// pair, "name,spoken form" and CR LF, unquoted as written (a quoted field read back
// may hold commas). The editor window's rules are here too, so that its buttons,
// boxes and label are the controller's.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/bytes/bytes.h"

namespace bb {

struct Program;

// Pairs the table reads from a file at most; the rest of a longer file is passed over.
inline constexpr std::size_t kMaxTranslationPairs = 9999;

// The file of the table in the sounds folder.
std::filesystem::path NarratorTranslationFile(const Program& p);
// The fields of the file's bytes in order: a field ends at a comma or a line's end,
// blanks before it are skipped, and one that begins with a double quote runs to the
// next double quote (commas and all).
std::vector<std::string> TranslationFileFields(const Bytes& bytes);
// The file's bytes for the table: every pair as "name,spoken" and CR LF.
Bytes TranslationFileBytes(const std::vector<std::string>& names, const std::vector<std::string>& spoken);

// Reads the file into the table, its fields taken as a name and its spoken form in
// turn (a last name without one is spoken as nothing); no file, or one that cannot
// be read, leaves the table empty, without a message.
void LoadNarratorTranslations(Program& p);
// Writes the whole table to the file, replacing it; false when it could not be written.
bool SaveNarratorTranslations(Program& p);
// `word` as the voice is to say it: every pair in order whose name equals the
// trimmed word (as written, or as the pairs before have made it), letter case
// aside, gives its spoken form, so a chain of pairs translates again and of two
// pairs of one name the later wins.
std::string TranslateSpokenWord(const Program& p, const std::string& word);

// The editor ("Narrator Translation Editor"): its two boxes, its label and which of
// its buttons are enabled, as the person's typing and clicks leave them.
class TranslationEditorController {
 public:
  explicit TranslationEditorController(Program& p) : p_(p) {}

  // The window comes up: both boxes and the label empty, the buttons off.
  void Activate();
  // The person typed in a box. A comma is refused (the window beeps and puts the box
  // back as it was): false then, and nothing changes.
  bool NameTyped(const std::string& name);
  bool TranslationTyped(const std::string& translation);
  // What "Test Current Pronunciation" and "Test Translation" have spoken: the text
  // handed to the announcer, or nothing when the box is blank (the window beeps).
  std::optional<std::string> CurrentPronunciation() const;
  std::optional<std::string> TranslationToTest() const;
  // "Save": false when a box is blank or the table is full (the window beeps); else
  // the table takes the pair, the file is written, the label tells it was saved and
  // the boxes and buttons are as on activation.
  bool Save();

  const std::string& NameText() const { return name_; }
  const std::string& TranslationText() const { return translation_; }
  const std::string& SaveLabel() const { return label_; }
  bool TestCurrentEnabled() const { return testCurrent_; }
  bool TestTranslationEnabled() const { return testTranslation_; }
  bool SaveEnabled() const { return save_; }

 private:
  Program& p_;
  std::string name_, translation_, label_;
  bool testCurrent_ = false, testTranslation_ = false, save_ = false;
};

}  // namespace bb
