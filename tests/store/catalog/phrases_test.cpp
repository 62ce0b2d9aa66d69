/*
 * Checks how play-by-play phrase files are made, read, repaired and saved. A test that needs a
 * file builds it in memory as blank 40-character records, writes it to the program folder of a
 * fresh test program and loads it. It then compares the catalog's phrase table, and often the
 * bytes on disk, since a load writes its results back to the file. Ten variants for each situation
 * fix the place of a record, so the offsets in the tests all come from (situation - 1) * 10 +
 * (variant - 1).
 */
#include "store/catalog/phrases.h"

#include <gtest/gtest.h>

#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "platform/files/paths.h"
#include "program/catalog_state.h"
#include "program/settings_state.h"
#include "support/test_program.h"

namespace bb {
namespace {

constexpr const char* kFile = "Test.ZTp";

// A phrase file of `records` records, every one blank.
Bytes BlankPhraseFile(std::size_t records) { return Bytes(records * kPhraseRecordLength, ' '); }

// Situations and variants count from 1 but records from 0, so situation 7, variant 2 goes to
// record 61, byte 2440. A file too short for the record is first lengthened with blanks; a longer
// one keeps its size.
void PutPhrase(Bytes& file, int situation, int variant, const std::string& text) {
  std::size_t rec = static_cast<std::size_t>((situation - 1) * 10 + (variant - 1));
  if (file.size() < (rec + 1) * kPhraseRecordLength) file.resize((rec + 1) * kPhraseRecordLength, ' ');
  PutText(file, rec * kPhraseRecordLength, kPhraseRecordLength, text);
}

// The table is indexed by variant first and situation second, the reverse of the argument order
// here and of the order on disk. Swapping the two would read another phrase, or run past the end
// of the variants.
const std::string& Phrase(Program& p, int situation, int variant) {
  return p.catalog->PlayByPlayPhrase[static_cast<std::size_t>(variant)][static_cast<std::size_t>(situation)];
}

TEST(Phrases, TitlesAreTheFixedList) {
  EXPECT_EQ(PhraseSituationTitle(1), "back to the mound");
  EXPECT_EQ(PhraseSituationTitle(216), "Grand Slam!");
  EXPECT_EQ(PhraseSituationTitle(327), "strikeouts on the day ");  // trailing blank kept
  EXPECT_EQ(PhraseSituationTitle(351), PhraseSituationTitle(352));
  EXPECT_EQ(PhraseSituationTitle(402), "who puts it away for the out");
  // Numbers just outside 1 to 402 give an empty title instead of failing.
  EXPECT_EQ(PhraseSituationTitle(0), "");
  EXPECT_EQ(PhraseSituationTitle(403), "");
}

TEST(Phrases, MissingFileIsMadeFromTheTitles) {
  test::TestProgram t;
  Program& p = t.p();
  LoadPlayByPlayPhrasesFrom(p, kFile);
  auto path = p.ProgramFile(kFile);
  // A new file gets 5000 records, room for 500 situations, although the titles end at 402. That is
  // why situation 450 exists below and reads as empty.
  EXPECT_EQ(FileLength(path), 5000u * 40u);
  for (int v = 1; v <= 10; ++v) EXPECT_EQ(Phrase(p, 2, v), "behind home plate");
  // Situations 401 and 402 do not simply repeat their titles: 401 changes its words between
  // variants 1 and 5, and 402 reads "and he puts it away" where its title says "who puts it away".
  EXPECT_EQ(Phrase(p, 401, 1), "that's an error on");
  EXPECT_EQ(Phrase(p, 401, 5), "that's an error for");
  EXPECT_EQ(Phrase(p, 402, 7), "and he puts it away for the out");
  EXPECT_EQ(Phrase(p, 450, 3), "");
  Bytes disk = ReadWholeFile(path);
  // Record (401 - 1) * 10 + 4 = 4004 holds variant 5, so the special wording has reached the disk
  // and not just the table.
  EXPECT_EQ(TrimRight(GetText(disk, ((401 - 1) * 10 + 4) * 40, 40)), "that's an error for");
  EXPECT_EQ(TrimRight(GetText(disk, ((2 - 1) * 10 + 9) * 40, 40)), "behind home plate");
  EXPECT_EQ(p.catalog->PhraseSituationNames[327], "strikeouts on the day ");
  EXPECT_EQ(p.catalog->ReviewPhrases[6], "the office is reviewing this one");
}

TEST(Phrases, FileVariantsAreTrimmedAndBlankOnesTakeTheTitle) {
  test::TestProgram t;
  Program& p = t.p();
  // 402 situations of ten variants make 4020 records, one for each titled phrase.
  Bytes file = BlankPhraseFile(4020);
  PutPhrase(file, 7, 1, "whatever variant one says");
  PutPhrase(file, 7, 2, "   into left   ");
  PutPhrase(file, 7, 4, "into shallow left");
  WriteWholeFile(p.ProgramFile(kFile), file);
  LoadPlayByPlayPhrasesFrom(p, kFile);
  // Variant 1 reads as the title whatever the file holds; the stored text is dropped.
  EXPECT_EQ(Phrase(p, 7, 1), "to left");
  EXPECT_EQ(Phrase(p, 7, 2), "into left");
  EXPECT_EQ(Phrase(p, 7, 5), "to left");
  EXPECT_EQ(Phrase(p, 7, 4), "into shallow left");
  Bytes disk = ReadWholeFile(p.ProgramFile(kFile));
  // Record 61 is situation 7, variant 2. Its leading blanks are gone on disk too, so the trimmed
  // text was written back.
  EXPECT_EQ(TrimRight(GetText(disk, 61 * 40, 40)), "into left");
}

// A short file keeps every phrase it holds; only the records it lacks get titles.
TEST(Phrases, ShortFileKeepsItsPhrasesAndGainsTheMissingRecords) {
  test::TestProgram t;
  Program& p = t.p();
  // 3775 records are 151000 bytes. Cut one byte below that, the file is filled out to 5000
  // records; the next test shows that at exactly 151000 bytes it ends at 4020 records instead.
  Bytes file = BlankPhraseFile(3775);
  PutPhrase(file, 10, 2, "down the line at third");
  PutPhrase(file, 377, 5, "user phrase near the end");  // record 3765
  file.resize(150999);                                    // the last record is one byte short
  WriteWholeFile(p.ProgramFile(kFile), file);
  LoadPlayByPlayPhrasesFrom(p, kFile);
  EXPECT_EQ(Phrase(p, 10, 2), "down the line at third");
  EXPECT_EQ(Phrase(p, 377, 5), "user phrase near the end");
  // Situation 380 starts at record 3790, past everything the short file holds, so its words come
  // from the title.
  EXPECT_EQ(Phrase(p, 380, 6), "throws home");
  Bytes disk = ReadWholeFile(p.ProgramFile(kFile));
  EXPECT_EQ(disk.size(), 5000u * 40u);
  EXPECT_EQ(TrimRight(GetText(disk, 91 * 40, 40)), "down the line at third");
  EXPECT_EQ(TrimRight(GetText(disk, 3799 * 40, 40)), "throws home");  // situation 380, variant 10
}

TEST(Phrases, FullLengthFileIsNotFilledAndReadsMissingRecordsAsTitles) {
  test::TestProgram t;
  Program& p = t.p();
  Bytes file = BlankPhraseFile(3775);
  PutPhrase(file, 12, 3, "right up the middle");
  WriteWholeFile(p.ProgramFile(kFile), file);  // 151000 bytes
  LoadPlayByPlayPhrasesFrom(p, kFile);
  EXPECT_EQ(Phrase(p, 12, 3), "right up the middle");
  // This is record 3891, beyond the 3775 stored.
  EXPECT_EQ(Phrase(p, 390, 2), "the wind is carrying it");
  EXPECT_EQ(FileLength(p.ProgramFile(kFile)), 4020u * 40u);
}

// One stored phrase and what a load should turn it into. Some rules depend on the variant, which
// paired rows show: "he underhand's it to" changes in variant 8 of situation 166 but not in
// variant 7. Rows that store "anything" show a replacement that does not wait for a particular old
// wording.
struct CleanupCase {
  int situation;
  int variant;
  const char* stored;
  const char* expected;
};

TEST(Phrases, KnownBadPhrasesAreCleanedUp) {
  // All rows go into one file before the load, so a new row must not repeat a situation and
  // variant already used, or the later text would overwrite the earlier one.
  const CleanupCase cases[] = {
      {126, 5, "to 1rd", "to 3rd"},
      {257, 4, "hits a Texas leaguer", "hits a blooper"},
      {242, 3, "his knuckle ball", "knuckleball"},
      {166, 8, "he underhand's it to", "he underhands to"},
      {166, 7, "he underhand's it to", "he underhand's it to"},
      {93, 2, "with a roller", "hits a slower roller"},
      {98, 5, "with a deep one", "hits a deep fly"},
      {94, 6, "anything", "hits a ground ball"},
      {223, 3, "anything", "holds at second"},
      {21, 8, "its' a bouncer", "it's a bouncer"},
      {21, 7, "its' a bouncer", "its' a bouncer"},
      {231, 2, "with a standing double", "with a stand-up double"},
      {231, 3, "is in with a standing double", "is in with a stand-up double"},
      {343, 4, "he didn't move", "he doesn't have to move"},
      {219, 4, "takes a look at third", "and holds there"},
      {221, 6, "anything", "and holds"},
      {186, 3, "checks with the umpire", "appeals to first"},
      {187, 9, "checks with third", "appeals to third"},
      {268, 2, "diving", "dropping"},
      {38, 3, "but he can't get it", "he can't get it"},
      {310, 4, "but x", "but x"},
      {149, 2, "he shook that one off", "he shakes that one off"},
      {184, 2, "just got a piece of it", "tips it"},
      {106, 5, "his only play is at 1st", "his only play is to first"},
      {35, 6, "got under it", "gets under it"},
      {25, 2, "flied short", "shallow fly"},
      {126, 6, "toward 3rd", "towards 3rd"},
      {127, 7, "toward the mound", "towards the mound"},
      {20, 2, "haard grounder", "hard grounder"},
      {96, 4, "hits a short one", "hits a shallow fly ball"},
      {401, 2, "an error", "that's an error on"},
  };
  test::TestProgram t;
  Program& p = t.p();
  Bytes file = BlankPhraseFile(4020);
  for (const auto& c : cases) PutPhrase(file, c.situation, c.variant, c.stored);
  WriteWholeFile(p.ProgramFile(kFile), file);
  LoadPlayByPlayPhrasesFrom(p, kFile);
  for (const auto& c : cases) EXPECT_EQ(Phrase(p, c.situation, c.variant), c.expected) << c.situation << "/" << c.variant;
}

TEST(Phrases, BlooperVariantsAreReplacedWhenVariantNineIsTheTitle) {
  test::TestProgram t;
  Program& p = t.p();
  Bytes file = BlankPhraseFile(4020);
  PutPhrase(file, 257, 7, "a user blooper");
  WriteWholeFile(p.ProgramFile(kFile), file);
  LoadPlayByPlayPhrasesFrom(p, kFile);  // variant 9 is blank, so it reads as the title
  // The fixed wording replaces even a phrase the user typed, because the condition looks at
  // variant 9 and not at the variant being replaced.
  EXPECT_EQ(Phrase(p, 257, 7), "lifts a soft liner");
  EXPECT_EQ(Phrase(p, 257, 10), "hits a little bloop");
  EXPECT_EQ(Phrase(p, 257, 6), "hits a blooper");
}

TEST(Phrases, PlayedPerfectlyVariantsDrawTheirWording) {
  test::TestProgram t;
  Program& p = t.p();
  Bytes file = BlankPhraseFile(4020);
  // Variants 2 to 10 are all filled, so that variant 1 alone reads as the title.
  for (int v = 2; v <= 10; ++v) PutPhrase(file, 343, v, v == 3 ? "he was ready" : "he stood there");
  WriteWholeFile(p.ProgramFile(kFile), file);
  p.rng.Queue(0.2);  // variant 1 (the title begins "he had"): RandomInt(3) = 1
  p.rng.Queue(0.9);  // variant 3: RandomInt(3) = 3
  LoadPlayByPlayPhrasesFrom(p, kFile);
  EXPECT_EQ(Phrase(p, 343, 1), "he has him scouted perfectly");
  EXPECT_EQ(Phrase(p, 343, 3), "he has him played perfectly");
  EXPECT_EQ(Phrase(p, 343, 2), "he stood there");
  // An empty queue shows that both numbers were drawn. Had variant 2 drawn one, it would have
  // taken the 0.9 meant for variant 3.
  EXPECT_EQ(p.rng.QueuedCount(), 0u);
}

TEST(Phrases, OnlyBareFileNamesAreUsed) {
  struct Case { const char* configured; const char* used; };
  for (auto c : {Case{"  My Phrases.ZTp  ", "My Phrases.ZTp"}, Case{"", "BasePbp.ZTp"},
                 Case{"..\\BasePbp.ZTp", "BasePbp.ZTp"}, Case{"/etc/passwd", "BasePbp.ZTp"},
                 Case{"C:x.ZTp", "BasePbp.ZTp"}, Case{"..", "BasePbp.ZTp"}}) {
    // A name with a folder or a drive gives way as a whole to the default name and is not cut down
    // to its last part. Blanks around a bare name are trimmed, while those inside it stay.
    EXPECT_EQ(PhraseFileNameToUse(c.configured), c.used) << c.configured;
  }
}

TEST(Phrases, TheSettingsNameTheFileInUse) {
  test::TestProgram t;
  Program& p = t.p();
  p.settings->record.Set(setting::PhraseFileName, "Mine.ZTp");
  LoadPlayByPlayPhrases(p);
  EXPECT_TRUE(FileExists(p.ProgramFile("Mine.ZTp")));
  // The default file is used in place of this name, and nothing may appear in the parent folder
  // the name points to.
  p.settings->record.Set(setting::PhraseFileName, "..\\Elsewhere.ZTp");
  LoadPlayByPlayPhrases(p);
  EXPECT_TRUE(FileExists(p.ProgramFile("BasePbp.ZTp")));
  EXPECT_FALSE(FileExists(p.folders.ProgramFolder.parent_path() / "Elsewhere.ZTp"));
}

TEST(Phrases, SaveWritesTheTableAndKeepsLaterRecords) {
  test::TestProgram t;
  Program& p = t.p();
  LoadPlayByPlayPhrasesFrom(p, kFile);  // 5000 records
  // Variant 4 of situation 100 is record 99 * 10 + 3 = 993, the one read back below. Its text is
  // longer than a record, so the file gets the first 40 characters.
  p.catalog->PlayByPlayPhrase[4][100] = "a new foul phrase that is far too long to fit in forty";
  SavePlayByPlayPhrasesTo(p, kFile);
  Bytes disk = ReadWholeFile(p.ProgramFile(kFile));
  // Saving does not cut the file back to the 4020 records of the titled situations.
  EXPECT_EQ(disk.size(), 5000u * 40u);
  EXPECT_EQ(GetText(disk, 993 * 40, 40), std::string("a new foul phrase that is far too long to fit in forty").substr(0, 40));
}

}  // namespace
}  // namespace bb
