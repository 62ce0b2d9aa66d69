/*
 * Turns the fixed-width phrase file into a table indexed [variant][situation], repairs known
 * wordings in it and writes it back. Loading keeps one order: absent records get titles,
 * ReadPhrases builds the table, PhraseCleanup edits it in place, and WithPhrases lays the result
 * over the file image, which goes to disk when its bytes differ or the file is absent. Saving
 * reads the file afresh and lays the current table over it. The table lives in the program's
 * CatalogState, and saving does nothing until a load has given it its size.
 */
#include "store/catalog/phrases.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "program/program.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"

namespace bb {
namespace {

using PhraseTable = std::vector<std::vector<std::string>>;  // [variant][situation]

// With 402 titles and ten variants this comes to 4,020 records, or 160,800 bytes. It bounds what
// is written back, while kRecordsFilled follows the table's capacity and bounds the filling.
constexpr std::size_t kRecordsWritten = static_cast<std::size_t>(kPhraseTitleCount) * kPhraseVariants;
constexpr std::size_t kRecordsFilled = static_cast<std::size_t>(kPhraseSituationCapacity) * kPhraseVariants;

// Both numbers count from 1. Situation 2, variant 3 gives (2 - 1) * 10 + (3 - 1) = 12, so its text
// starts at byte 12 * 40 = 480.
std::size_t RecordIndex(int situation, int variant) {
  return static_cast<std::size_t>((situation - 1) * kPhraseVariants + (variant - 1));
}

// A text shorter than the prefix simply compares unequal. EndsWith has to test the length first,
// because its start position would otherwise wrap below zero.
bool BeginsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void SetReviewPhrases(CatalogState& c) {
  // Index 0 is a blank placeholder, so the wordings are numbered 1 to 6.
  c.ReviewPhrases = {"",
                     "this one is under review",
                     "the play is under review",
                     "we're reviewing this one",
                     "they'll review that play",
                     "they'll review that one",
                     "the office is reviewing this one"};
}

void SetSituationNames(CatalogState& c) {
  c.PhraseSituationNames.assign(kPhraseSituationCapacity + 1, std::string());
  for (int s = 1; s <= kPhraseTitleCount; ++s) c.PhraseSituationNames[static_cast<std::size_t>(s)] = PhraseSituationTitle(s);
}

// A short file gets the title in every record it does not hold yet; the records it
// holds stay as they are.
bool FillMissingRecords(Bytes& file) {
  // 151,000 bytes are 3,775 records, which end at situation 378, variant 5. A file of that length
  // is left alone here; the records after its end read as empty, and ReadPhrases gives them
  // titles.
  if (file.size() >= kPhraseFileFullLength) return false;
  // Rounds up, so a started record counts as held. A file of 100 bytes holds 3 records: the third
  // is padded to byte 120, and titles begin at record index 3, which is 3 / 10 + 1 = situation 1.
  std::size_t held = (file.size() + kPhraseRecordLength - 1) / kPhraseRecordLength;
  // Keeps the second resize below from shortening the file.
  if (held >= kRecordsFilled) return false;
  file.resize(held * kPhraseRecordLength, ' ');  // a partial last record is completed with blanks
  file.resize(kRecordsFilled * kPhraseRecordLength, ' ');
  for (std::size_t rec = held; rec < kRecordsFilled; ++rec) {
    int situation = static_cast<int>(rec / kPhraseVariants) + 1;
    PutText(file, rec * kPhraseRecordLength, kPhraseRecordLength, PhraseSituationTitle(situation));
  }
  return true;
}

std::string RecordText(const Bytes& file, std::size_t rec) {
  std::size_t off = rec * kPhraseRecordLength;
  if (off >= file.size()) return {};
  // The last record may be cut off by the end of the file; reading a full 40 bytes there would run
  // past it.
  std::size_t width = std::min(kPhraseRecordLength, file.size() - off);
  return Trim(GetText(file, off, width));
}

PhraseTable ReadPhrases(const Bytes& file) {
  PhraseTable t(kPhraseVariants + 1, std::vector<std::string>(kPhraseSituationCapacity + 1));
  for (int s = 1; s <= kPhraseSituationCapacity; ++s) {
    const std::string& title = PhraseSituationTitle(s);
    for (int v = 1; v <= kPhraseVariants; ++v) {
      std::string phrase = RecordText(file, RecordIndex(s, v));
      // A blank record falls back to the title. Numbers above 402 take their blank title even when
      // the file holds text for them, so stray records never reach the table.
      if (phrase.empty() || s > kPhraseTitleCount) phrase = title;
      t[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)] = phrase;
    }
    // Variant 1 ignores whatever the file says, and this overwrites what the loop has just stored
    // there.
    t[1][static_cast<std::size_t>(s)] = title;
  }
  return t;
}

// The clean-up of known bad phrases, in its fixed order.
class PhraseCleanup {
 public:
  // `randomInt` draws a whole number 1..n for the one rule that picks a wording.
  PhraseCleanup(std::function<int(int)> randomInt, PhraseTable& t) : randomInt_(std::move(randomInt)), t_(t) {}

  // Later steps rely on earlier ones: cells set outright replace what the searches before them
  // left, and the equal-phrase pass sees the wordings the fixed steps stored. Moving a step can
  // therefore change the finished table.
  void Run() {
    FixEndingsAndWording();
    FixHitVerbs();
    SetFixedVariantsFirst();
    FixRunnerAndPlayWording();
    SetFixedVariantsSecond();
    FixPrefixes();
    FixEqualPhrases();
    SetErrorAndPutOutPhrases();
  }

 private:
  std::string& At(int situation, int variant) {
    return t_[static_cast<std::size_t>(variant)][static_cast<std::size_t>(situation)];
  }
  template <class Fn>
  void EachVariant(int situation, Fn fn) {
    // Starts at variant 1, so a rule can also change the title that ReadPhrases put there.
    for (int v = 1; v <= kPhraseVariants; ++v) fn(At(situation, v));
  }
  void ReplaceEqual(int situation, std::initializer_list<std::string_view> from, const std::string& to) {
    EachVariant(situation, [&](std::string& ph) {
      for (auto f : from)
        if (ph == f) ph = to;
    });
  }
  void ReplaceBeginning(int situation, std::string_view prefix, const std::string& to) {
    EachVariant(situation, [&](std::string& ph) {
      if (BeginsWith(ph, prefix)) ph = to;
    });
  }

  void FixEndingsAndWording() {
    EachVariant(126, [](std::string& ph) {
      if (EndsWith(ph, "1rd")) ph = "to 3rd";
    });
    ReplaceEqual(257, {"hits a Texas leaguer"}, PhraseSituationTitle(257));
    EachVariant(242, [](std::string& ph) {
      if (EndsWith(ph, "knuckle ball")) ph = "knuckleball";
    });
    // Corrects one known cell; the same wording in another variant would stay.
    if (BeginsWith(At(166, 8), "he underhand's")) At(166, 8) = "he underhands to";
  }

  void FixHitVerbs() {
    ReplaceBeginning(93, "with", "hits a slower roller");
    ReplaceBeginning(94, "with", "hits a ground ball");
    ReplaceBeginning(95, "with", "hits a hard grounder");
    ReplaceBeginning(96, "with", "hits a shallow fly");
    ReplaceBeginning(97, "with", "hits a fly ball");
    ReplaceBeginning(98, "with", "hits a deep fly");
    // The old text in variant 9 marks an uncorrected set, and four neighbouring cells are then
    // replaced together. Variant 9 gets a new text here, so the block does not repeat on a cleaned
    // file.
    if (At(257, 9) == "hits a blooper") {
      At(257, 7) = "lifts a soft liner";
      At(257, 8) = "lifts a little bloop";
      At(257, 9) = "hits a soft liner";
      At(257, 10) = "hits a little bloop";
    }
  }

  void SetFixedVariantsFirst() {
    At(94, 6) = "hits a ground ball";
    At(120, 5) = "misplayed it";
    At(265, 2) = "diving stop by";
    At(223, 3) = "stays at second";
    At(119, 4) = "that will get to the screen";
    At(222, 2) = At(222, 3) = "holds at first";
    At(223, 2) = At(223, 3) = "holds at second";
    At(224, 2) = At(224, 3) = "holds at third";
    At(4, 3) = "to second";
    At(5, 4) = "to third";
    At(6, 3) = "to short";
    At(88, 4) = "checks the runner";
    if (BeginsWith(At(21, 8), "its'")) At(21, 8) = "it's a bouncer";
    At(305, 9) = At(305, 10) = "that's three";
    At(125, 4) = "towards first";
    At(127, 3) = "back towards the mound";
    At(3, 3) = "towards first";
    At(4, 2) = At(4, 9) = At(4, 10) = "towards second";
    At(3, 10) = "towards first";
    At(5, 2) = At(5, 9) = "towards third";
    At(6, 2) = "towards short";
    At(7, 3) = "towards left";
    At(8, 3) = "towards center";
    At(9, 3) = "towards right";
    At(264, 3) = "it drops between them";
  }

  void FixRunnerAndPlayWording() {
    ReplaceEqual(231, {"with a standing double"}, "with a stand-up double");
    ReplaceEqual(231, {"is in with a standing double"}, "is in with a stand-up double");
    ReplaceBeginning(343, "he didn't", "he doesn't have to move");
    // Each matching variant makes its own draw. Both results begin with "he has" themselves, so a
    // cleaned phrase is drawn again on the next load, and the file is rewritten when the draw
    // comes out differently.
    EachVariant(343, [&](std::string& ph) {
      if (BeginsWith(ph, "he has") || BeginsWith(ph, "he had") || BeginsWith(ph, "he was"))
        ph = randomInt_(3) == 1 ? "he has him scouted perfectly" : "he has him played perfectly";
    });
    ReplaceEqual(219, {"takes a look at third"}, "and holds there");
  }

  void SetFixedVariantsSecond() {
    At(218, 6) = "rounds first";
    At(219, 5) = "rounds second";
    At(220, 4) = "rounds third";
    At(221, 5) = At(221, 6) = At(221, 7) = "and holds";
    At(18, 8) = "down the line in right";
    At(219, 2) = "rounds second";
    At(281, 4) = "bobbled and dropped it!";
  }

  void FixPrefixes() {
    ReplaceBeginning(186, "checks", "appeals to first");
    ReplaceBeginning(187, "checks", "appeals to third");
    ReplaceBeginning(268, "diving", "dropping");
    for (int s : {38, 65, 68, 92, 137, 310}) {
      EachVariant(s, [](std::string& ph) {
        // The length test leaves at least two characters after the cut: "but he" becomes "he",
        // while "but x" stays as it is.
        if (BeginsWith(ph, "but ") && ph.size() > 5) ph.erase(0, 4);
      });
    }
  }

  void FixEqualPhrases() {
    ReplaceEqual(149, {"he shook that one off"}, "he shakes that one off");
    ReplaceEqual(19, {"he popped it up"}, "it's popped up");
    ReplaceEqual(184, {"foul tipped it", "just got a piece of it"}, "tips it");
    ReplaceEqual(106, {"his only play is at first", "his only play is at 1st"}, "his only play is to first");
    ReplaceEqual(222, {"holds first"}, "holds up at first");
    ReplaceEqual(223, {"holds second"}, "holds up at second");
    ReplaceEqual(224, {"holds third"}, "holds up at third");
    ReplaceEqual(35, {"is camped under it"}, "camps under it");
    ReplaceEqual(35, {"got under it"}, "gets under it");
    ReplaceEqual(25, {"short fly ball", "short fly", "flied short"}, "shallow fly");
    ReplaceEqual(125, {"toward first", "at 1st", "at first"}, "towards first");
    ReplaceEqual(126, {"toward third", "toward to third", "at third"}, "towards third");
    ReplaceEqual(126, {"toward 3rd"}, "towards 3rd");
    ReplaceEqual(127, {"toward the mound"}, "towards the mound");
    ReplaceBeginning(20, "haard", "hard grounder");
    // Runs long after FixHitVerbs, whose "hits a shallow fly" does not match this beginning and so
    // keeps its shorter form.
    ReplaceBeginning(96, "hits a short", "hits a shallow fly ball");
  }

  void SetErrorAndPutOutPhrases() {
    // All variants get one wording first and variant 5 is then set apart, so these lines cannot
    // change places.
    EachVariant(401, [](std::string& ph) { ph = "that's an error on"; });
    EachVariant(402, [](std::string& ph) { ph = "and he puts it away for the out"; });
    At(401, 5) = "that's an error for";
  }

  std::function<int(int)> randomInt_;
  // Held by reference: the table must outlive the clean-up and keep its full size, since At does
  // not check its indexes.
  PhraseTable& t_;
};

// The file image with situations 1..402 of the table written over it.
Bytes WithPhrases(Bytes file, const PhraseTable& t) {
  // Only lengthens the image. Bytes after record 4,020 are carried through untouched.
  if (file.size() < kRecordsWritten * kPhraseRecordLength) file.resize(kRecordsWritten * kPhraseRecordLength, ' ');
  for (int s = 1; s <= kPhraseTitleCount; ++s) {
    for (int v = 1; v <= kPhraseVariants; ++v) {
      PutText(file, RecordIndex(s, v) * kPhraseRecordLength, kPhraseRecordLength,
              t[static_cast<std::size_t>(v)][static_cast<std::size_t>(s)]);
    }
  }
  return file;
}

// The table a file image loads as, with the one drawn wording fixed so that two
// images can be compared.
PhraseTable CleanedWithoutDraws(Bytes file) {
  FillMissingRecords(file);
  PhraseTable t = ReadPhrases(file);
  // A constant 2 always picks "he has him played perfectly", so two images that differ just in an
  // earlier draw compare equal.
  PhraseCleanup([](int) { return 2; }, t).Run();
  return t;
}

}  // namespace

// An empty image gives the pure title table, and both sides pass through the same clean-up. A
// phrase in a cell that the clean-up overwrites anyway therefore does not count as the user's.
bool PhraseFileLoadsAsTitlesOnly(const Bytes& image) { return CleanedWithoutDraws(image) == CleanedWithoutDraws(Bytes()); }

std::string PhraseFileNameToUse(const std::string& configuredName) {
  std::string name = Trim(configuredName);
  return IsBareName(name) ? name : std::string(kDefaultPhraseFileName);
}

void LoadPlayByPlayPhrases(Program& p) {
  LoadPlayByPlayPhrasesFrom(p, p.settings->record.Get(setting::PhraseFileName));
}

void SavePlayByPlayPhrases(Program& p) { SavePlayByPlayPhrasesTo(p, p.settings->record.Get(setting::PhraseFileName)); }

void LoadPlayByPlayPhrasesFrom(Program& p, const std::string& fileName) {
  CatalogState& c = *p.catalog;
  SetReviewPhrases(c);
  SetSituationNames(c);
  auto path = p.ProgramFile(PhraseFileNameToUse(fileName));
  Bytes original = ReadWholeFile(path);
  // The untouched copy is kept to tell later whether filling or cleaning changed a byte.
  Bytes file = original;
  FillMissingRecords(file);
  c.PlayByPlayPhrase = ReadPhrases(file);
  // The clean-up works directly on the catalogue's table, so the table has to be in place before
  // this line.
  PhraseCleanup([&p](int n) { return RandomInt(p, n); }, c.PlayByPlayPhrase).Run();
  Bytes cleaned = WithPhrases(std::move(file), c.PlayByPlayPhrase);
  if (cleaned == original && FileExists(path)) return;
  try {
    WriteWholeFile(path, cleaned);
  } catch (const std::runtime_error&) {
    // A program folder that cannot be written keeps the table loaded all the same.
  }
}

void SavePlayByPlayPhrasesTo(Program& p, const std::string& fileName) {
  auto path = p.ProgramFile(PhraseFileNameToUse(fileName));
  const PhraseTable& t = p.catalog->PlayByPlayPhrase;
  // WithPhrases indexes variants 1..10, so a table without all eleven rows must not reach it.
  if (t.size() != kPhraseVariants + 1) return;  // nothing loaded yet: nothing to write
  // The file is read again to keep the records beyond situation 402. Unlike loading, saving lets a
  // write error reach the caller.
  WriteWholeFile(path, WithPhrases(ReadWholeFile(path), t));
}

}  // namespace bb
