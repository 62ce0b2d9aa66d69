/*
 * Parses the embedded phrase text into numbered entries and builds the default phrase file from
 * them. SourceParser takes one line at a time, remembers the entry in progress and collects faults
 * as messages instead of stopping; Finish then reports what is still absent. ShippedPhrases keeps
 * the parsed result for the life of the process, ShippedPhraseFileImage lays it out as records,
 * and InstallShippedPhraseFile writes that image unless the file already there holds phrases of
 * its own.
 */
#include "store/catalog/shipped_phrases.h"

#include <charconv>
#include <stdexcept>

#include "platform/files/record_file.h"
#include "platform/files/paths.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "store/catalog/phrases.h"

namespace bb {
namespace {

struct JoinName {
  std::string_view text;
  PhraseJoin join;
};

constexpr JoinName kJoinNames[] = {
    {"after a name", PhraseJoin::AfterName},       {"before a name", PhraseJoin::BeforeName},
    {"after a hit word", PhraseJoin::AfterHitWord}, {"alone", PhraseJoin::Alone},
    {"before a number", PhraseJoin::BeforeNumber},  {"after a number", PhraseJoin::AfterNumber},
    {"he cut", PhraseJoin::HeCut},
};

PhraseJoin JoinFromText(std::string_view text) {
  // The note must match in full, including case and blanks; anything else counts as Unknown, which
  // the parser reports.
  for (const auto& j : kJoinNames)
    if (j.text == text) return j.join;
  return PhraseJoin::Unknown;
}

// Reads a whole number at the start of `s`; the rest follows one blank.
bool SplitNumber(std::string_view s, int& number, std::string_view& rest) {
  // "12 to short" gives 12 and "to short", while "12" alone fails for want of the blank. A minus
  // sign is accepted, and `number` may be set even on failure, so callers check the result and the
  // range.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), number);
  if (ec != std::errc() || end == s.data()) return false;
  rest = std::string_view(end, static_cast<std::size_t>(s.data() + s.size() - end));
  if (rest.empty() || rest.front() != ' ') return false;
  rest.remove_prefix(1);
  return true;
}

class SourceParser {
 public:
  explicit SourceParser(ShippedPhraseSource& out) : out_(out) {
    // Sized once for indexes 0..402 and never resized, which keeps the pointer in current_ valid.
    // A number of 0 marks an entry not yet seen.
    out_.entries.assign(kPhraseTitleCount + 1, ShippedPhraseEntry{});
  }

  void Line(std::string_view line, int lineNo) {
    lineNo_ = lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '@') return Entry(line.substr(1));
    // current_ is also null after a refused entry line, so the lines below it are reported and do
    // not slip into the entry before it.
    if (current_ == nullptr) return Problem("text before the first entry");
    if (line.rfind("join: ", 0) == 0) return Join(line.substr(6));
    Variant(line);
  }

  void Finish() {
    for (int s = 1; s <= kPhraseTitleCount; ++s) {
      const ShippedPhraseEntry& e = out_.entries[static_cast<std::size_t>(s)];
      // An absent entry gets one message; listing its nine variants as well would bury the cause.
      if (e.number == 0) {
        out_.problems.push_back("entry " + std::to_string(s) + " is missing");
        continue;
      }
      if (e.join == PhraseJoin::Unknown) out_.problems.push_back("entry " + std::to_string(s) + " has no join note");
      for (int v = 2; v <= kPhraseVariants; ++v)
        if (e.variants[static_cast<std::size_t>(v)].empty())
          out_.problems.push_back("entry " + std::to_string(s) + " lacks variant " + std::to_string(v));
    }
  }

 private:
  void Problem(const std::string& what) { out_.problems.push_back("line " + std::to_string(lineNo_) + ": " + what); }

  void Entry(std::string_view s) {
    int number = 0;
    std::string_view title;
    current_ = nullptr;
    if (!SplitNumber(s, number, title) || number < 1 || number > kPhraseTitleCount) return Problem("bad entry line");
    ShippedPhraseEntry& e = out_.entries[static_cast<std::size_t>(number)];
    // The first entry with a number wins, and the lines under the repeated one are reported as
    // faults.
    if (e.number != 0) return Problem("entry " + std::to_string(number) + " appears twice");
    e.number = number;
    e.title = std::string(title);
    current_ = &e;
  }

  void Join(std::string_view s) {
    current_->join = JoinFromText(s);
    if (current_->join == PhraseJoin::Unknown) Problem("unknown join note \"" + std::string(s) + "\"");
  }

  void Variant(std::string_view s) {
    int v = 0;
    std::string_view text;
    // Variant 1 is refused because its text always comes from the fixed titles.
    if (!SplitNumber(s, v, text) || v < 2 || v > kPhraseVariants) return Problem("bad variant line");
    std::string& cell = current_->variants[static_cast<std::size_t>(v)];
    // An empty cell means not yet given. A line "3 " with no text leaves it so, and Finish reports
    // the variant as lacking.
    if (!cell.empty()) return Problem("variant " + std::to_string(v) + " appears twice");
    cell = std::string(text);
  }

  ShippedPhraseSource& out_;
  ShippedPhraseEntry* current_ = nullptr;
  int lineNo_ = 0;
};

}  // namespace

ShippedPhraseSource ParseShippedPhraseSource(std::string_view text) {
  ShippedPhraseSource out;
  SourceParser parser(out);
  int lineNo = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    parser.Line(line, ++lineNo);
    // The last line may lack its line break. Blank lines are counted too, so the numbers in
    // messages match the source.
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  parser.Finish();
  return out;
}

const ShippedPhraseSource& ShippedPhrases() {
  static const ShippedPhraseSource source = ParseShippedPhraseSource(ShippedPhraseSourceText());
  return source;
}

Bytes ShippedPhraseFileImage() {
  const ShippedPhraseSource& src = ShippedPhrases();
  Bytes image(static_cast<std::size_t>(kPhraseTitleCount) * kPhraseVariants * kPhraseRecordLength, ' ');
  for (int s = 1; s <= kPhraseTitleCount; ++s) {
    for (int v = 1; v <= kPhraseVariants; ++v) {
      const std::string& shipped = src.entries[static_cast<std::size_t>(s)].variants[static_cast<std::size_t>(v)];
      std::size_t rec = static_cast<std::size_t>((s - 1) * kPhraseVariants + (v - 1));
      // A variant the source lacks is stored as blanks, which the loader reads back as the title.
      PutText(image, rec * kPhraseRecordLength, kPhraseRecordLength, v == 1 ? PhraseSituationTitle(s) : shipped);
    }
  }
  return image;
}

bool InstallShippedPhraseFile(Program& p) {
  auto path = p.ProgramFile(kDefaultPhraseFileName);
  // The file is read only when it exists. False means either that the user's phrases were kept or
  // that writing failed.
  if (FileExists(path) && !PhraseFileLoadsAsTitlesOnly(ReadWholeFile(path))) return false;
  try {
    WriteWholeFile(path, ShippedPhraseFileImage());
  } catch (const std::runtime_error&) {
    return false;  // a program folder that cannot be written keeps its titles
  }
  return true;
}

}  // namespace bb
