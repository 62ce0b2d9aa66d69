/*
 * Matches outside split records to league players and divides each matched player's season between
 * left- and right-handers. ImportSeamheadsSplits reads both files, commits normalized first names
 * as a step of its own, corrects the records' names, then hands them to SplitImport. There Totals
 * prepares the sizes that matching compares, the match passes tie records to players, the person
 * is asked about what stayed unmatched, and the split steps rewrite the lines, batting before
 * pitching. SumCopies comes last because it adds up the finished lines. The statistics are
 * committed only when all of these steps succeed.
 */
#include "history/tools/splits/split_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "history/tools/league_passes.h"
#include "history/tools/parks/data_rows.h"
#include "history/tools/tool_folders.h"
#include "history/tools/tool_runtime.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/grid/number_text.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "store/team/stat_corrections.h"

namespace bb {

namespace {

constexpr const char* kSplitTool = "SeamHeads Splits L/R";
// The messages that report these three limits spell the numbers out, so a change here needs the
// same change in their text.
constexpr std::size_t kSplitItems = 31;
constexpr std::size_t kMostRecords = 2000;
constexpr std::int64_t kMostPlayers = 2500;

// One record of a split file; values 1..13 at their numbers.
struct SplitRecord {
  std::string team, first, last;
  std::array<long long, 14> left{}, right{};
  long long pa = 0, bf = 0, hits = 0;
  bool assigned = false;
};

// One correction row; key is compared whole and with case, against the record's first and last
// name trimmed and joined by one space.
struct NameFix {
  std::string key, first, last;
};

// The StatLine field value v (1..12; 8 and 13 feed none) names.
long long Get(const StatLine& s, int v) {
  // These value numbers are shared with SplitRecord's left and right, Saturation::Set and
  // kMovedValues, so the mapping must change in all of them together.
  switch (v) {
    case 1: return s.AtBats;
    case 2: return s.BaseHits;
    case 3: return s.Doubles;
    case 4: return s.Triples;
    case 5: return s.HomeRuns;
    case 6: return s.RunsBattedIn;
    case 7: return s.BasesOnBalls;
    case 9: return s.Strikeouts;
    case 10: return s.HitByPitch;
    case 11: return s.SacrificeHits;
    case 12: return s.SacrificeFlies;
    default: return 0;
  }
}

// Writes counts into the narrow fields of a StatLine. A value that does not fit is clamped and
// reported in the run's list instead of wrapping: 300 doubles in a one-byte field are stored as
// 255 and noted with the player's name.
class Saturation {
 public:
  explicit Saturation(std::vector<std::string>& lines) : lines_(lines) {}
  void Set(StatLine& s, int v, long long value, const PlayerRecord& who) {
    auto store16 = [&](std::int16_t& f) {
      f = ClampToInt16(value);
      if (f != value) Note(who, v, value);
    };
    auto store8 = [&](std::uint8_t& f) {
      f = ClampToByte(value);
      if (f != value) Note(who, v, value);
    };
    switch (v) {
      case 1: store16(s.AtBats); break;
      case 2: store16(s.BaseHits); break;
      case 3: store8(s.Doubles); break;
      case 4: store8(s.Triples); break;
      case 5: store8(s.HomeRuns); break;
      case 6: store16(s.RunsBattedIn); break;
      case 7: store16(s.BasesOnBalls); break;
      case 9: store16(s.Strikeouts); break;
      case 10: store8(s.HitByPitch); break;
      case 11: store8(s.SacrificeHits); break;
      case 12: store8(s.SacrificeFlies); break;
      default: break;
    }
  }

 private:
  void Note(const PlayerRecord& who, int v, long long value) {
    lines_.push_back(Cp1252ToUtf8(Trim(who.FirstName) + " " + Trim(who.LastName)) + ": value" + SignedText(v) +
                     " of" + SignedText(value) + " held at its field's limit");
  }
  std::vector<std::string>& lines_;
};

// The eleven fields the import moves (intentional walks stay).
constexpr int kMovedValues[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};

// Hand 1 holds the line against left-handers, hand 2 the one against right-handers.
StatLine& RealSplit(StatBlock& b, int hand) { return b[static_cast<std::size_t>(StatLineIndex(hand, kRealKind))]; }
const StatLine& RealSplit(const StatBlock& b, int hand) {
  return b[static_cast<std::size_t>(StatLineIndex(hand, kRealKind))];
}

std::string Upper(const std::string& s) { return UpperCp1252(Trim(s)); }

// A blank text gives '\0', which the looser batting pass tests for so that two missing first names
// do not count as equal.
char Initial(const std::string& s) {
  const std::string u = Upper(s);
  return u.empty() ? '\0' : u[0];
}

std::vector<NameFix> LoadNameFixes(const std::filesystem::path& file, const std::string& kind) {
  std::vector<NameFix> fixes;
  for (const DataRow& row : ReadDataRows(file))
    if (row.fields.size() == 4 && row.fields[0] == kind && !row.fields[1].empty())
      fixes.push_back({row.fields[1], row.fields[2], row.fields[3]});
  return fixes;
}

bool ReadSplitFile(const std::filesystem::path& file, int year, std::vector<SplitRecord>& out, std::string* problem) {
  auto reader = CsvItemReader::OpenFile(file);
  if (!reader) {
    *problem = file.filename().string() + " is not in " + file.parent_path().string() + ".";
    return false;
  }
  CsvRecord rec;
  while (reader->ReadRecord(kSplitItems, rec, CsvItemReader::ItemRead::Unconditional)) {
    // The season test comes before the count, so records of other years do not use up the limit.
    if (rec.Number(1) != year) continue;
    if (out.size() == kMostRecords) {
      *problem = file.filename().string() + " holds more than 2000 records of the season.";
      return false;
    }
    SplitRecord r;
    r.team = Utf8ToCp1252(rec.Text(2));
    r.first = Utf8ToCp1252(rec.Text(4));
    r.last = Utf8ToCp1252(rec.Text(5));
    for (std::size_t v = 1; v <= 13; ++v) {
      // Items 6 to 18 are the left-hand values and 19 to 31 the right-hand ones: value 1 comes
      // from items 6 and 19, value 13 from 18 and 31.
      r.left[v] = static_cast<long long>(std::floor(rec.Number(5 + v)));
      r.right[v] = static_cast<long long>(std::floor(rec.Number(18 + v)));
    }
    for (int v : {1, 7, 10, 11, 12}) r.pa += r.left[static_cast<std::size_t>(v)] + r.right[static_cast<std::size_t>(v)];
    r.bf = r.pa;
    r.hits = r.left[2] + r.right[2];
    out.push_back(std::move(r));
  }
  if (reader->CutShort()) {
    *problem = file.filename().string() + " ends inside a record of 31 items.";
    return false;
  }
  return true;
}

void ApplyNameFixes(std::vector<SplitRecord>& records, const std::vector<NameFix>& fixes) {
  for (SplitRecord& r : records) {
    const std::string key = Trim(r.first) + " " + Trim(r.last);
    // The first matching row wins, and the key was built beforehand, so one correction never leads
    // on to another.
    for (const NameFix& f : fixes) {
      if (f.key != key) continue;
      if (!f.first.empty()) r.first = f.first;
      if (!f.last.empty()) r.last = f.last;
      break;
    }
  }
}

long long Sum(const StatLine& a, const StatLine& b, std::initializer_list<int> values) {
  long long n = 0;
  for (int v : values) n += Get(a, v) + Get(b, v);
  return n;
}

bool LeagueTeam(int team) { return team >= 1 && team <= 80; }

class SplitImport {
 public:
  SplitImport(Program& p, SplitImportRun& run, int year) : p_(p), w_(*p.working), run_(run), year_(year), sat_(run.saturated) {}

  // A false return keeps the caller from committing, although lines in the working table may
  // already have changed. Each question comes before the split it concerns, so a No about pitching
  // finds batting already divided in memory.
  bool Run(std::vector<SplitRecord>& batting, std::vector<SplitRecord>& pitching) {
    Totals();
    // Records are looked for by last name and team initial, in file order.
    if (!MatchBatting(batting) || !AskBatting(batting)) return false;
    if (!SplitBatting(batting)) return false;
    MatchPitching(pitching);
    if (!AskPitching(pitching)) return false;
    SplitPitching(pitching);
    SumCopies();
    return true;
  }

 private:
  PlayerRecord& R(std::int64_t n) { return w_.LeaguePlayerTable[static_cast<std::size_t>(n)]; }
  int Team(std::int64_t n) { return R(n).PlayerTeamNumber; }
  const TeamRecord& TeamOf(std::int64_t n) {
    return p_.directory->TeamTable[static_cast<std::size_t>(std::clamp(Team(n), 0, 80))];
  }

  void Totals() {
    // One place more than there are players lets record numbers index directly; -1 means
    // unmatched, because 0 is a real record index.
    const auto count = static_cast<std::size_t>(w_.LeaguePlayerCount + 1);
    pa_.assign(count, 0);
    bf_.assign(count, 0);
    ph_.assign(count, 0);
    battingOf_.assign(count, -1);
    pitchingOf_.assign(count, -1);
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n) {
      PlayerRecord& r = R(n);
      if (Team(n) < 1 || Team(n) > 99) continue;
      const auto i = static_cast<std::size_t>(n);
      // Match sizes are summed from the existing hand lines, not from the combined line, so a
      // player whose hand lines are empty has total 0 and MatchPass passes him over.
      pa_[i] = Sum(RealSplit(r.SplitBattingLines, 1), RealSplit(r.SplitBattingLines, 2), {1, 7, 10, 11, 12});
      bf_[i] = Sum(RealSplit(r.SplitPitchingLines, 1), RealSplit(r.SplitPitchingLines, 2), {1, 7, 10});
      ph_[i] = Sum(RealSplit(r.SplitPitchingLines, 1), RealSplit(r.SplitPitchingLines, 2), {2});
    }
  }

  using Index = std::unordered_map<std::string, std::vector<std::size_t>>;
  // Only the team's first letter enters the key, so codes that agree no further than that still
  // meet; the tests in the match passes then have to tell players apart.
  static std::string Key(const std::string& last, char initial) { return Upper(last) + '\x1f' + initial; }
  static Index ByLastNameAndTeam(const std::vector<SplitRecord>& records) {
    Index index;
    for (std::size_t i = 0; i < records.size(); ++i)
      index[Key(records[i].last, Initial(records[i].team))].push_back(i);
    return index;
  }

  template <class Qualifies>
  void MatchPass(std::vector<SplitRecord>& records, const Index& index, std::vector<long long>& total,
                 std::vector<long>& of, Qualifies qualifies) {
    // Players are taken in table order, and each takes the first free record, in file order, that
    // qualifies. Players and records already tied are skipped, so a second pass can use looser
    // terms without undoing the first.
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (!LeagueTeam(Team(n)) || total[i] <= 0 || of[i] >= 0) continue;
      auto at = index.find(Key(R(n).LastName, Initial(TeamOf(n).TeamAbbreviation)));
      if (at == index.end()) continue;
      for (std::size_t k : at->second) {
        SplitRecord& rec = records[k];
        if (rec.assigned || !qualifies(rec, n)) continue;
        rec.assigned = true;
        of[i] = static_cast<long>(k);
        break;
      }
    }
  }

  bool MatchBatting(std::vector<SplitRecord>& batting) {
    const Index index = ByLastNameAndTeam(batting);
    // Needs the same full first name. For a player of 600 plate appearances a record of 400
    // qualifies (200 apart, above 180) and one of 340 does not (260 apart). Below 50 the 30
    // percent floor is dropped, so 40 against 5 still matches.
    MatchPass(batting, index, pa_, battingOf_, [&](const SplitRecord& rec, std::int64_t n) {
      const double pa = static_cast<double>(pa_[static_cast<std::size_t>(n)]);
      return rec.pa > 0 && Upper(rec.first) == Upper(R(n).FirstName) && std::fabs(pa - rec.pa) < 250 &&
             (pa < 50 || rec.pa > 0.3 * pa);
    });
    // Runs after every player has had his chance at a full-name match. An initial is weaker
    // evidence, so the allowed gap is narrower and the floor has no exception: 40 against 10
    // fails, since 10 is not above 12.
    MatchPass(batting, index, pa_, battingOf_, [&](const SplitRecord& rec, std::int64_t n) {
      const double pa = static_cast<double>(pa_[static_cast<std::size_t>(n)]);
      return rec.pa > 0 && Initial(rec.first) == Initial(R(n).FirstName) && Initial(rec.first) != '\0' &&
             std::fabs(pa - rec.pa) < 150 && rec.pa > 0.3 * pa;
    });
    return true;
  }

  void MatchPitching(std::vector<SplitRecord>& pitching) {
    const Index index = ByLastNameAndTeam(pitching);
    // Either batters faced or hits allowed may vouch for the record. With 900 against 500 batters
    // the first test fails at 400 apart, but 200 against 160 hits passes the second, being 40
    // apart and above 60.
    MatchPass(pitching, index, bf_, pitchingOf_, [&](const SplitRecord& rec, std::int64_t n) {
      const auto i = static_cast<std::size_t>(n);
      const double bf = static_cast<double>(bf_[i]);
      const double ph = static_cast<double>(ph_[i]);
      return rec.bf > 0 && Upper(rec.first) == Upper(R(n).FirstName) &&
             ((std::fabs(bf - rec.bf) < 350 && (bf < 100 || rec.bf > 0.3 * bf)) ||
              (std::fabs(ph - rec.hits) < 50 && rec.hits > 0.3 * ph));
    });
  }

  bool Ask(const std::string& text) {
    return p_.Prompt().Message(text, text, PromptButtons::YesNo) == PromptAnswer::Yes;
  }

  // Asks about both sides left over: records above the given size that found no player, then
  // league players above 20 that found no record. Smaller ones pass silently, a batting record of
  // exactly 50 included.
  bool AskAbout(const std::vector<SplitRecord>& records, const std::vector<long long>& total,
                const std::vector<long>& of, const char* kind, long long recordAbove, bool batting) {
    for (const SplitRecord& rec : records) {
      if (rec.assigned || (batting ? rec.pa : rec.bf) <= recordAbove) continue;
      if (!Ask(SignedText(year_) + " " + kind + ": SEAMHEADS Import data NOT assigned for " +
               Cp1252ToUtf8(rec.first + " " + rec.last)))
        return false;
    }
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n) {
      const auto i = static_cast<std::size_t>(n);
      if (!LeagueTeam(Team(n)) || total[i] <= 20 || of[i] >= 0) continue;
      const PlayerRecord& r = R(n);
      std::string city = TeamOf(n).TeamCity;
      city.resize(15, ' ');
      if (!Ask(SignedText(year_) + " " + kind + ": No IMPORT data for QVT X:" + SignedText(n) + "  ID:" +
               SignedText(r.PlayerRecordNumber) + "  " +
               Cp1252ToUtf8(Trim(r.FirstName) + " " + Trim(r.LastName) + "  " + city) + " QVT:" + SignedText(total[i])))
        return false;
      p_.Prompt().SetBusy(false);
    }
    return true;
  }
  bool AskBatting(const std::vector<SplitRecord>& b) { return AskAbout(b, pa_, battingOf_, "BATTING", 50, true); }
  bool AskPitching(const std::vector<SplitRecord>& b) { return AskAbout(b, bf_, pitchingOf_, "PITCHING", 25, false); }

  static bool HasPlateAppearances(const StatLine& s) {
    return s.AtBats > 0 || s.BasesOnBalls > 0 || s.HitByPitch > 0 || s.SacrificeHits > 0 || s.SacrificeFlies > 0;
  }

  // The share rule: the left-hand part of the season total as the record divides it.
  void Divide(PlayerRecord& r, StatBlock& block, const StatLine& total, const SplitRecord& rec, int v, bool asRead) {
    const auto vi = static_cast<std::size_t>(v);
    const long long t = Get(total, v);
    // With no season count, or none in the record, the two hand lines keep what they hold, which
    // is why SplitBatting checks the sums afterwards.
    if (t <= 0 || rec.left[vi] + rec.right[vi] <= 0) return;
    long long left = 0, right = 0;
    if (asRead) {
      left = rec.left[vi];
      right = rec.right[vi];
    } else {
      // The cap keeps the left part from passing the season total: of 30 doubles, a record with 8
      // on the left gives 8 and 22, while one with 40 on the left gives 30 and 0.
      const double share = std::min(1.0, static_cast<double>(rec.left[vi]) / static_cast<double>(t));
      left = IntFloor(static_cast<double>(t) * share + 0.5);
      right = t - left;
    }
    sat_.Set(RealSplit(block, 1), v, left, r);
    sat_.Set(RealSplit(block, 2), v, right, r);
  }

  // Must follow Divide for all values, since Divide reads the season total that is overwritten
  // here.
  void SetTotals(PlayerRecord& r, StatLine& total, StatBlock& block) {
    for (int v : kMovedValues) sat_.Set(total, v, Get(RealSplit(block, 1), v) + Get(RealSplit(block, 2), v), r);
  }

  bool SplitBatting(const std::vector<SplitRecord>& batting) {
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n) {
      const long k = battingOf_[static_cast<std::size_t>(n)];
      PlayerRecord& r = R(n);
      if (!LeagueTeam(Team(n)) || k < 0 || !HasPlateAppearances(r.CombinedBattingLine)) continue;
      for (int v : kMovedValues)
        Divide(r, r.SplitBattingLines, r.CombinedBattingLine, batting[static_cast<std::size_t>(k)], v, false);
      const StatLine& a = RealSplit(r.SplitBattingLines, 1);
      const StatLine& b = RealSplit(r.SplitBattingLines, 2);
      const char* differs = nullptr;
      // The hands can still disagree with the season where Divide left them alone: 12 season hits,
      // none in the record and 10 in the old hand lines name "H" and stop the whole import.
      if (r.CombinedBattingLine.AtBats != a.AtBats + b.AtBats)
        differs = "AB";
      else if (r.CombinedBattingLine.BaseHits != a.BaseHits + b.BaseHits)
        differs = "H";
      else if (r.CombinedBattingLine.BasesOnBalls != a.BasesOnBalls + b.BasesOnBalls)
        differs = "W";
      if (differs) {
        const std::string text = std::string("Need To Correct This Season: ") + differs + "!";
        p_.Prompt().Message(text, text);
        return false;
      }
      SetTotals(r, r.CombinedBattingLine, r.SplitBattingLines);
      ++run_.battersMatched;
    }
    return true;
  }

  void SplitPitching(const std::vector<SplitRecord>& pitching) {
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n) {
      const long k = pitchingOf_[static_cast<std::size_t>(n)];
      PlayerRecord& r = R(n);
      if (!LeagueTeam(Team(n)) || k < 0 || !HasPlateAppearances(r.CombinedPitchingLine)) continue;
      for (int v : kMovedValues) {
        // These four values are copied from the record unscaled, so SetTotals can change the
        // season: 500 at bats with 180 and 330 in the record become 510. The other values are
        // divided within the season's total.
        const bool asRead = v == 1 || v == 3 || v == 4 || v == 7;
        Divide(r, r.SplitPitchingLines, r.CombinedPitchingLine, pitching[static_cast<std::size_t>(k)], v, asRead);
      }
      SetTotals(r, r.CombinedPitchingLine, r.SplitPitchingLines);
      ++run_.pitchersMatched;
    }
  }

  // Copies are found by person, not by number. The separators keep neighbouring names from running
  // together, and hands and age help to keep namesakes apart.
  static std::string PersonKey(const PlayerRecord& r) {
    return Trim(r.FirstName) + '\x1f' + Trim(r.LastName) + '\x1f' + r.Bats + r.Throws + '\x1f' +
           std::to_string(r.Age);
  }

  void SumCopies() {
    std::unordered_map<std::string, std::vector<std::int64_t>> league;
    for (std::int64_t n = 1; n <= w_.LeaguePlayerCount; ++n)
      if (LeagueTeam(Team(n))) league[PersonKey(R(n))].push_back(n);
    for (std::int64_t c = 1; c <= w_.LeaguePlayerCount; ++c) {
      const int team = Team(c);
      if (!(team <= 0 || (team >= 81 && team <= 99))) continue;
      PlayerRecord& copy = R(c);
      // All six lines are emptied first because the loop below adds to what stands there; a copy
      // without a league record stays at 0 in the moved fields.
      for (StatLine* s : {&copy.CombinedBattingLine, &copy.CombinedPitchingLine, &RealSplit(copy.SplitBattingLines, 1),
                          &RealSplit(copy.SplitBattingLines, 2), &RealSplit(copy.SplitPitchingLines, 1),
                          &RealSplit(copy.SplitPitchingLines, 2)})
        for (int v : kMovedValues) sat_.Set(*s, v, 0, copy);
      auto at = league.find(PersonKey(copy));
      if (at != league.end()) {
        for (std::int64_t n : at->second) {
          const PlayerRecord& from = R(n);
          for (int hand = 1; hand <= 2; ++hand)
            for (int v : kMovedValues) {
              const long long bat = Get(RealSplit(from.SplitBattingLines, hand), v);
              const long long pit = Get(RealSplit(from.SplitPitchingLines, hand), v);
              // A person with league records of 300 and 200 at bats ends with 500. Get widens to
              // long long, so the sum reaches Set whole and is clamped there.
              sat_.Set(copy.CombinedBattingLine, v, Get(copy.CombinedBattingLine, v) + bat, copy);
              sat_.Set(RealSplit(copy.SplitBattingLines, hand), v, Get(RealSplit(copy.SplitBattingLines, hand), v) + bat, copy);
              sat_.Set(copy.CombinedPitchingLine, v, Get(copy.CombinedPitchingLine, v) + pit, copy);
              sat_.Set(RealSplit(copy.SplitPitchingLines, hand), v,
                       Get(RealSplit(copy.SplitPitchingLines, hand), v) + pit, copy);
            }
        }
      }
      ++run_.copiesSummed;
    }
  }

  Program& p_;
  WorkingSet& w_;
  SplitImportRun& run_;
  int year_;
  Saturation sat_;
  std::vector<long long> pa_, bf_, ph_;
  std::vector<long> battingOf_, pitchingOf_;
};

}  // namespace

bool ImportSeamheadsSplits(Program& p, const std::filesystem::path& folder, SplitImportRun& run) {
  run = SplitImportRun{};
  const int year = p.directory->TeamTable[1].TeamSeasonYear;
  const std::string question = "Update SPLITS For " + std::to_string(year) + "?";
  if (p.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes)
    return false;
  ToolHourglass hourglass(p);

  // Both files are read and checked before anything is written.
  std::vector<SplitRecord> batting, pitching;
  std::string problem;
  if (!ReadSplitFile(InFolder(folder, kBattingSplitsFile), year, batting, &problem) ||
      !ReadSplitFile(InFolder(folder, kPitchingSplitsFile), year, pitching, &problem)) {
    ToolStops(p, kSplitTool, problem + " Nothing was changed.");
    return false;
  }
  WorkingSet& w = *p.working;
  {
    // The first names, kept whatever the later steps decide.
    LeaguePlayerPass names = LeaguePlayerPass::Read(p);
    // Tested before the names are committed, so that the message holds true.
    if (w.LeaguePlayerCount > kMostPlayers) {
      ToolStops(p, kSplitTool, "The player file holds more than 2500 records. Nothing was changed.");
      return false;
    }
    const int slot = w.TeamSlot;
    for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) {
      PlayerRecord& r = w.LeaguePlayerTable[static_cast<std::size_t>(n)];
      // PlayerTable[1][1] serves as a working place: each record is copied in, normalized there
      // and copied back. TeamSlot is saved around the loop so that later steps find it as it was.
      w.PlayerTable[1][1] = r;
      NormalizeImportFirstNames(p, 1, 1);
      r = w.PlayerTable[1][1];
    }
    w.TeamSlot = slot;
    names.Commit(p);
  }
  const std::filesystem::path fixes = p.ProgramFile(kSplitNameCorrectionsFile);
  // Corrections change the records read from the files, not the player file, and must be made
  // before Run builds its indexes from the last names.
  ApplyNameFixes(batting, LoadNameFixes(fixes, "batting"));
  ApplyNameFixes(pitching, LoadNameFixes(fixes, "pitching"));

  // Read again after the names were committed, so a stop from here on still leaves the normalized
  // names in place.
  LeaguePlayerPass pass = LeaguePlayerPass::Read(p);
  SplitImport import(p, run, year);
  if (!import.Run(batting, pitching)) return false;
  for (std::int64_t n = 1; n <= w.LeaguePlayerCount; ++n) pass.Write(p, n);
  pass.Commit(p, LeaguePlayerPass::WriteBack::RecordsWritten);
  run.written = true;
  p.Prompt().Message("Splits Complete!", "Splits Complete!");
  return true;
}

void RunImportSeamheadsSplits(Program& p) {
  SplitImportRun run;
  ImportSeamheadsSplits(p, LoadToolFolders(p)[ToolFolder::SeamheadsSplits], run);
}

}  // namespace bb
