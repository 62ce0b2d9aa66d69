// A posted game measured against the record books: each player of the slot's team
// for his season and this game, then the team.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/posting/posting_common.h"
#include "game/posting/ranked_lists.h"
#include "game/posting/record_book_updates.h"
#include "game/posting_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/ranked_tables.h"
#include "records/team_record.h"

namespace bb {
namespace {

enum class Source : std::uint8_t {
  None, Wins, Losses, WinStreak, LoseStreak, HomeWins, HomeLosses, RoadWins, RoadLosses, Era,
  Average, OnBase, Slugging, HitStreak, Batting, Extra, PitchingTotal, Allowed, Fielding, OutfieldAssists,
};
// The lines a figure is read from: both hand splits, or one of them.
enum class Split : std::uint8_t { Both, Left, Right };

enum StatField : std::uint8_t { kAB, kH, kRBI, kBB, kK, k2B, k3B, kHR, kSH, kSF, kIBB, kHBP };
enum ExtraField : std::uint8_t { kRuns, kSB, kCS, kGS };
enum TotalField : std::uint8_t { kWP, kBF, kRA };
enum FieldingField : std::uint8_t { kPO, kA, kE, kGP };

struct Handler {
  Source source = Source::None;
  Split split = Split::Both;
  int field = 0;
  bool inGameSum = false;
};

// One count of a player's line or of a team's line.
template <class Line>
int StatValue(const Line& s, int field) {
  switch (field) {
    case kAB: return s.AtBats;
    case kH: return s.BaseHits;
    case kRBI: return s.RunsBattedIn;
    case kBB: return s.BasesOnBalls;
    case kK: return s.Strikeouts;
    case k2B: return s.Doubles;
    case k3B: return s.Triples;
    case kHR: return s.HomeRuns;
    case kSH: return s.SacrificeHits;
    case kSF: return s.SacrificeFlies;
    case kIBB: return s.IntentionalWalks;
    default: return s.HitByPitch;
  }
}

Handler HandlerFor(std::string name) {
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  name = Trim(name);
  static const std::map<std::string, Handler> kTable = [] {
    std::map<std::string, Handler> t;
    auto put = [&t](const std::string& n, Source s, Split sp, int f, bool sum) { t[n] = Handler{s, sp, f, sum}; };
    put("WINS", Source::Wins, Split::Both, 0, false);
    put("LOSSES", Source::Losses, Split::Both, 0, false);
    put("WINNING STREAK", Source::WinStreak, Split::Both, 0, false);
    put("LOSING STREAK", Source::LoseStreak, Split::Both, 0, false);
    put("HOME WINS", Source::HomeWins, Split::Both, 0, false);
    put("HOME LOSSES", Source::HomeLosses, Split::Both, 0, false);
    put("ROAD WINS", Source::RoadWins, Split::Both, 0, false);
    put("ROAD LOSSES", Source::RoadLosses, Split::Both, 0, false);
    put("ERA", Source::Era, Split::Both, 0, false);
    const std::pair<const char*, Split> hands[] = {{"", Split::Both}, {" VS LHP", Split::Left}, {" VS RHP", Split::Right}};
    for (const auto& [suffix, split] : hands) {
      put(std::string("BATTING AVERAGE") + suffix, Source::Average, split, 0, false);
      put(std::string("ON BASE PERCENTAGE") + suffix, Source::OnBase, split, 0, false);
      put(std::string("SLUGGING PERCENTAGE") + suffix, Source::Slugging, split, 0, false);
    }
    put("HIT STREAK", Source::HitStreak, Split::Both, 0, false);
    const std::pair<const char*, int> batting[] = {{"AT BATS", kAB}, {"HITS", kH}, {"RUNS BATTED IN", kRBI},
                                                    {"BASE ON BALLS", kBB}, {"STRIKEOUTS", kK}, {"DOUBLES", k2B},
                                                    {"TRIPLES", k3B}, {"HOME RUNS", kHR}, {"SACRIFICE HITS", kSH},
                                                    {"SACRIFICE FLIES", kSF}, {"INTENTIONAL BB", kIBB}};
    for (const auto& [n, f] : batting) {
      put(n, Source::Batting, Split::Both, f, true);
      put(std::string(n) + " ALLOWED", Source::Allowed, Split::Both, f, true);
    }
    const std::pair<const char*, int> byHand[] = {{"AT BATS", kAB}, {"HITS", kH}, {"BASE ON BALLS", kBB}, {"STRIKEOUTS", kK},
                                                   {"DOUBLES", k2B}, {"TRIPLES", k3B}, {"HOME RUNS", kHR}};
    for (const auto& [n, f] : byHand) {
      put(std::string(n) + " VS LHP", Source::Batting, Split::Left, f, true);
      put(std::string(n) + " VS RHP", Source::Batting, Split::Right, f, true);
      put(std::string(n) + " VS LHB", Source::Allowed, Split::Left, f, true);
      put(std::string(n) + " VS RHB", Source::Allowed, Split::Right, f, true);
    }
    put("RUNS BATTED IN ALLOWED VS LHB", Source::Allowed, Split::Left, kRBI, true);
    put("RUNS", Source::Extra, Split::Both, kRuns, true);
    put("STOLEN BASES", Source::Extra, Split::Both, kSB, true);
    put("CAUGHT STEALING", Source::Extra, Split::Both, kCS, true);
    put("GRAND SLAMS", Source::Extra, Split::Both, kGS, true);
    put("WILD PITCHES", Source::PitchingTotal, Split::Both, kWP, true);
    put("BATTERS FACED", Source::PitchingTotal, Split::Both, kBF, true);
    put("RUNS ALLOWED", Source::PitchingTotal, Split::Both, kRA, true);
    put("PUTOUTS", Source::Fielding, Split::Both, kPO, true);
    put("ASSISTS", Source::Fielding, Split::Both, kA, true);
    put("ERRORS", Source::Fielding, Split::Both, kE, true);
    put("GREAT PLAYS", Source::Fielding, Split::Both, kGP, true);
    put("OUTFIELD ASSISTS", Source::OutfieldAssists, Split::Both, 0, false);
    return t;
  }();
  auto it = kTable.find(name);
  return it == kTable.end() ? Handler{} : it->second;
}

Handler Decode(const std::array<std::uint8_t, 4>& c) {
  return Handler{static_cast<Source>(c[0]), static_cast<Split>(c[1]), c[2], c[3] == 1};
}

// The names are mapped once per names table (again when the table changes).
const std::vector<std::array<std::uint8_t, 4>>& CategoryCodes(Program& p) {
  RankedTables& t = p.rules->Ranked;
  const auto& names = p.settings->tables.RecordCategoryNames;
  if (t.mappedCategoryNames != names || t.categoryCodes.size() != U(kRecordCategories + 1)) {
    t.mappedCategoryNames = names;
    t.categoryCodes.assign(U(kRecordCategories + 1), {});
    for (int c = 1; c <= kRecordCategories && U(c) < names.size(); ++c) {
      if (Trim(names[U(c)]).empty()) continue;
      const Handler h = HandlerFor(names[U(c)]);
      // Source::None with code 1 in the last place marks a named category nothing measures.
      t.categoryCodes[U(c)] = {static_cast<std::uint8_t>(h.source), static_cast<std::uint8_t>(h.split),
                               static_cast<std::uint8_t>(h.field), static_cast<std::uint8_t>(h.inGameSum ? 1 : 2)};
    }
  }
  return t.categoryCodes;
}

bool Named(const std::array<std::uint8_t, 4>& c) { return c[3] != 0; }

int ExtraValue(const BattingExtraLine& e, int field) {
  return field == kRuns ? e.BatterRuns : field == kSB ? e.StolenBases : field == kCS ? e.CaughtStealing : e.GrandSlams;
}

int TotalValue(const PitchingTotalsLine& t, int field) {
  return field == kWP ? t.WildPitches : field == kBF ? t.BattersFaced : t.PitcherRunsAllowed;
}

// A rate as the league prints it with three places, times 1000.
int Thousandths(double rate) { return static_cast<int>(std::floor(1000.0 * rate + 0.5)); }

struct Rates {
  double average = 0, onBase = 0, slugging = 0;
};

Rates RatesOf(const StatLine& s) {
  Rates r;
  if (s.AtBats > 0) {
    r.average = static_cast<double>(s.BaseHits) / s.AtBats;
    r.slugging = static_cast<double>(s.BaseHits + s.Doubles + 2 * s.Triples + 3 * s.HomeRuns) / s.AtBats;
  }
  const int den = s.AtBats + s.BasesOnBalls + s.HitByPitch + s.SacrificeFlies;
  if (den > 0) r.onBase = static_cast<double>(s.BaseHits + s.BasesOnBalls + s.HitByPitch) / den;
  return r;
}

double RateOf(const Rates& r, Source s) {
  return s == Source::Average ? r.average : s == Source::OnBase ? r.onBase : r.slugging;
}

// 9999 less 100 times the earned run average (to two places, then to a whole
// number, halves to even); 0 from an average of 100 up.
int EraValue(double era) {
  if (era >= 100) return 0;
  const double shown = std::floor(era * 100.0 + 0.5) / 100.0;
  return 9999 - static_cast<int>(RoundHalfEven(100.0 * shown));
}

// A player's lines of one kind, worked out once: both splits, versus left, versus right.
struct PlayerLines {
  std::array<StatLine, 3> bat{}, pit{};
  const StatLine& Bat(Split s) const { return bat[static_cast<std::size_t>(s)]; }
  const StatLine& Pit(Split s) const { return pit[static_cast<std::size_t>(s)]; }
};

PlayerLines LinesOf(const PlayerRecord& r, int kind) {
  PlayerLines l;
  l.bat = {CombinedLine(r.SplitBattingLines, kind), BlockLine(r.SplitBattingLines, 1, kind), BlockLine(r.SplitBattingLines, 2, kind)};
  l.pit = {CombinedLine(r.SplitPitchingLines, kind), BlockLine(r.SplitPitchingLines, 1, kind), BlockLine(r.SplitPitchingLines, 2, kind)};
  return l;
}

struct Context {
  Program* p = nullptr;
  KeptRecordBook* book = nullptr;
  bool allTime = false;
  int side = 1;
  int team = 0;
  int teamGames = 0;
  std::string teamCode, opponentCode, gameDate, seasonDate;
};

bool PlayerQualified(Program& p, const TeamRecord& t, int statSet) {
  const int length = p.rules->LeagueRules.SeasonLength;
  if (length == 0 || statSet == 3) return false;
  const int played = t.ReplayWins + t.ReplayLosses, real = t.RealWins + t.RealLosses;
  return played >= length || (real > 150 && played >= real);
}

bool TeamQualified(Program& p, const TeamRecord& t, int statSet) {
  if (statSet == 3) return false;
  const int played = t.ReplayWins + t.ReplayLosses, real = t.RealWins + t.RealLosses;
  return played >= p.rules->LeagueRules.SeasonLength || (real > 50 && played >= real);
}

int PlayerValue(Context& c, const PlayerRecord& r, const PlayerLines& lines, int category, const Handler& h, int kind,
                bool qualified) {
  const Source s = h.source;
  switch (s) {
    case Source::Era: {
      const int outs = r.PitchingTotals[U(kind - 1)].OutsPitched;
      if (kind != kReplayKind || !qualified || outs / 3.0 < c.teamGames || outs <= 0) return 0;
      return EraValue(9.0 * r.PitchingTotals[U(kind - 1)].EarnedRuns / (outs / 3.0));
    }
    case Source::Average:
    case Source::OnBase:
    case Source::Slugging: {
      if (!qualified || c.teamGames <= 0) return 0;
      const StatLine& line = lines.Bat(h.split);
      const double pa = PlateAppearances(line);
      const double need = h.split == Split::Both ? 3.1 : h.split == Split::Left ? 1.1 : 2.0;
      if (pa / c.teamGames <= need) return 0;
      return Thousandths(RateOf(RatesOf(line), s));
    }
    case Source::HitStreak: return r.BattingExtrasByKind[U(kind - 1)].CurrentHitStreak;
    case Source::Batting: return StatValue(lines.Bat(h.split), h.field);
    case Source::Extra: return ExtraValue(r.BattingExtrasByKind[U(kind - 1)], h.field);
    case Source::PitchingTotal: return TotalValue(r.PitchingTotals[U(kind - 1)], h.field);
    case Source::Allowed: return StatValue(lines.Pit(h.split), h.field);
    case Source::None: {
      // The fielding categories of players go by number: 200 + 7 x position + kind.
      if (category < 207 || category > 268) return 0;
      const int pos = (category - 200) / 7, d = (category - 200) % 7;
      const FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kind, pos))];
      return d == 0 ? f.Assists : d == 1 ? f.Putouts : d == 2 ? f.FieldingErrors : d == 3 ? f.DoublePlaysTurned
                                                                           : d == 5 ? f.GreatPlays : 0;
    }
    default: return 0;
  }
}

int TeamSeasonValue(Program& p, const TeamRecord& t, const Handler& h, bool qualified) {
  switch (h.source) {
    case Source::Wins: return t.ReplayWins;
    case Source::Losses: return t.ReplayLosses;
    case Source::WinStreak: return t.WinStreak > 0 ? t.WinStreak : 0;
    case Source::LoseStreak: return t.WinStreak < 0 ? -t.WinStreak : 0;
    case Source::HomeWins: return t.HomeWins;
    case Source::HomeLosses: return t.HomeLosses;
    case Source::RoadWins: return t.ReplayWins - t.HomeWins;
    case Source::RoadLosses: return t.ReplayLosses - t.HomeLosses;
    case Source::Era: {
      // The earned runs are limited beforehand (LimitTeamEarnedRuns).
      const TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
      if (!qualified || pt.OutsPitched <= 0) return 0;
      return EraValue(9.0 * pt.EarnedRuns / (pt.OutsPitched / 3.0));
    }
    case Source::Average:
    case Source::OnBase:
    case Source::Slugging: {
      if (!qualified || h.split != Split::Both) return 0;
      int ab = 0, hits = 0, bb = 0, hbp = 0, sf = 0, tb = 0;
      for (int hand = 1; hand <= 2; ++hand) {
        const TeamStatLine& l = t.TeamBattingLines[U(TeamLineIndex(hand, kReplayKind))];
        ab += l.AtBats;
        hits += l.BaseHits;
        bb += l.BasesOnBalls;
        hbp += l.HitByPitch;
        sf += l.SacrificeFlies;
        tb += l.BaseHits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns;
      }
      if (h.source == Source::Average) return Thousandths(static_cast<double>(hits) / (ab == 0 ? 1 : ab));
      if (h.source == Source::Slugging) return ab == 0 ? 0 : Thousandths(static_cast<double>(tb) / ab);
      const int den = ab + bb + hbp + sf;
      return den < 1 ? 0 : Thousandths(static_cast<double>(hits + bb + hbp) / den);
    }
    case Source::Batting:
    case Source::Allowed: {
      const auto& lines = h.source == Source::Batting ? t.TeamBattingLines : t.TeamPitchingLines;
      int v = 0;
      for (int hand = 1; hand <= 2; ++hand) {
        if ((h.split == Split::Left && hand == 2) || (h.split == Split::Right && hand == 1)) continue;
        v += StatValue(lines[U(TeamLineIndex(hand, kReplayKind))], h.field);
      }
      return v;
    }
    case Source::Extra: {
      const TeamRunTotals& r = t.TeamRunTotals[1];
      return h.field == kRuns ? r.RunsScored : h.field == kSB ? r.StolenBases : h.field == kCS ? r.CaughtStealing : r.GrandSlams;
    }
    case Source::PitchingTotal: {
      const TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
      return h.field == kWP ? pt.WildPitches : h.field == kBF ? pt.BattersFaced : pt.RunsAllowed;
    }
    case Source::Fielding: {
      const TeamFieldingTotals& f = t.TeamFieldingTotals[1];
      return h.field == kPO ? f.Putouts : h.field == kA ? f.Assists : h.field == kE ? f.Errors : f.GreatPlays;
    }
    case Source::OutfieldAssists: return t.OutfieldAssists[1];
    default: (void)p; return 0;
  }
}

// The team column of a team's own mark is left empty.
const std::string& NoText() {
  static const std::string empty;
  return empty;
}

// A season mark: the holder's entry is updated in place, or the candidate enters.
void SeasonMark(Context& c, int category, int value, const std::string& name, const std::string& year, bool team) {
  RecordBookOffers offers(c.book->table.At(kSeasonHalf, category));
  const std::string_view date(year);
  const RecordBookTexts texts{name, team ? NoText() : c.teamCode, c.opponentCode, c.seasonDate};
  if (offers.Season(value, texts, team, c.allTime ? &date : nullptr)) RecordBookChanged(*c.book, kSeasonHalf, category);
}

void GameMark(Context& c, int category, int value, const std::string& name, bool team) {
  RecordBookOffers offers(c.book->table.At(kSingleGameHalf, category));
  if (offers.Game(value, RecordBookTexts{name, team ? NoText() : c.teamCode, c.opponentCode, c.gameDate}))
    RecordBookChanged(*c.book, kSingleGameHalf, category);
}

bool RecordsApply(Program& p) {
  if (!PlayoffPosting(p)) return true;
  const CalendarState& cal = *p.calendar;
  if (cal.PlayoffNumber < 1 || cal.PlayoffNumber > 5) return false;
  return cal.PlayoffTable[U(cal.PlayoffNumber)].PlayoffRecordsOption == 1;
}

Context ContextFor(Program& p, bool allTime) {
  GameState& g = *p.game;
  Context c;
  c.p = &p;
  c.allTime = allTime;
  c.side = std::clamp(p.working->TeamSlot, 1, 2);
  c.team = SlotTeam(p, c.side);
  const TeamRecord& t = TeamOf(p, c.team);
  c.teamGames = t.ReplayWins + t.ReplayLosses;
  c.teamCode = Trim(t.TeamAbbreviation.substr(0, 3));
  c.opponentCode = Trim(TeamOf(p, SlotTeam(p, 3 - c.side)).TeamAbbreviation.substr(0, 3));
  c.gameDate = std::to_string(g.ScheduleMonth) + "/" + std::to_string(g.ScheduleDay) + "/" + std::to_string(GameSeasonYear(p));
  c.seasonDate = std::to_string(t.TeamSeasonYear);
  return c;
}

}  // namespace

namespace {

using Codes = std::vector<std::array<std::uint8_t, 4>>;

// Where a player category's value is kept in a candidate's counts: the counts every
// category reads straight from a line are laid out once per candidate, the rates and
// the earned run average are worked out by PlayerValue (kWorkedOut).
constexpr int kBatKeys = 0;        // 3 splits of 12 counts, in StatField order
constexpr int kPitKeys = 36;       // the same, allowed
constexpr int kExtraKeys = 72;     // ExtraField order
constexpr int kTotalKeys = 76;     // TotalField order
constexpr int kHitStreakKey = 79;
constexpr int kFieldingKeys = 80;  // positions 1..9, each assists, putouts, errors, double plays, great plays
constexpr int kZeroKey = 125;      // a category no player line measures
// Two keys of padding (always 0) make the table a whole number of vectors, so that
// the bounds of a list are taken a vector at a time.
constexpr int kCountKeys = 128;
constexpr int kWorkedOut = -1;
static_assert(kAB == 0 && kH == 1 && kRBI == 2 && kBB == 3 && kK == 4 && k2B == 5 && k3B == 6 && kHR == 7 && kSH == 8 &&
              kSF == 9 && kIBB == 10 && kHBP == 11);

// The key of a category with the handler PlayerValue would use.
int CountKey(int category, const Handler& h) {
  const auto split = static_cast<int>(h.split);
  const bool field12 = h.field >= 0 && h.field < 12 && split >= 0 && split < 3;
  switch (h.source) {
    case Source::Era:
    case Source::Average:
    case Source::OnBase:
    case Source::Slugging: return kWorkedOut;
    case Source::HitStreak: return kHitStreakKey;
    case Source::Batting: return field12 ? kBatKeys + 12 * split + h.field : kWorkedOut;
    case Source::Allowed: return field12 ? kPitKeys + 12 * split + h.field : kWorkedOut;
    case Source::Extra: return h.field >= 0 && h.field < 4 ? kExtraKeys + h.field : kWorkedOut;
    case Source::PitchingTotal: return h.field >= 0 && h.field < 3 ? kTotalKeys + h.field : kWorkedOut;
    case Source::None: {
      if (category < 207 || category > 268) return kZeroKey;
      const int pos = (category - 200) / 7, d = (category - 200) % 7;
      if (d == 4 || d == 6) return kZeroKey;
      return kFieldingKeys + 5 * (pos - 1) + (d == 5 ? 4 : d);
    }
    default: return kZeroKey;
  }
}

// A player category the names table measures, with its handler.
struct PlayerCategory {
  int category = 0;
  Handler h;
  int key = kWorkedOut;
};

// The player categories as last decoded, with a copy of the codes they came from.
struct DecodedCategories {
  Codes decodedFrom;
  std::vector<PlayerCategory> out;
  bool decoded = false;
};

// The player categories in book order (1..52, 99..127, 199..268), decoded from the
// codes they are made of; kept in `kept` with a copy of those codes and decoded
// again when they differ.
const std::vector<PlayerCategory>& PlayerCategories(DecodedCategories& kept, const Codes& codes) {
  Codes& decodedFrom = kept.decodedFrom;
  std::vector<PlayerCategory>& out = kept.out;
  bool& decoded = kept.decoded;
  // Four bytes a code, nothing between them: the copy is compared byte for byte.
  static_assert(sizeof(Codes::value_type) == 4);
  if (decoded && decodedFrom.size() == codes.size() &&
      std::memcmp(decodedFrom.data(), codes.data(), codes.size() * sizeof(Codes::value_type)) == 0)
    return out;
  out.clear();
  for (int cat = 1; cat <= 268; ++cat) {
    if (cat == 53) cat = 99;
    if (cat == 128) cat = 199;
    if (!Named(codes[U(cat)])) continue;
    const Handler h = Decode(codes[U(cat)]);
    out.push_back(PlayerCategory{cat, h, CountKey(cat, h)});
  }
  decodedFrom = codes;
  decoded = true;
  return out;
}

// Every count a line holds fits 16 bits, so the table is kept at that width: the
// bounds of a list then take half the vectors, with a signed 16-bit maximum.
using Count = std::int16_t;
using CountTable = std::array<Count, kCountKeys>;

// A line's counts in StatField order.
void PutCounts(Count* at, const StatLine& l) {
  const Count counts[12] = {l.AtBats,     l.BaseHits, l.RunsBattedIn,  l.BasesOnBalls,   l.Strikeouts,       l.Doubles,
                          l.Triples,    l.HomeRuns, l.SacrificeHits, l.SacrificeFlies, l.IntentionalWalks, l.HitByPitch};
  std::copy(std::begin(counts), std::end(counts), at);
}

// A player measured in the season (statSet 2) or this game (3): what every category
// reads of him, worked out once.
struct PlayerCandidate {
  const PlayerRecord* r = nullptr;
  int kind = 0;
  bool qualified = false;
  // A player who only pitched is measured from category 100 on.
  bool onlyPitching = false;
  PlayerLines lines;
  CountTable counts{};
  // The year is read only by the all-time book's season offers.
  std::string name, year;
};

// What the measuring keeps from posting to posting (ProgramCache::kRecordBookScratch),
// by the side measured (0: a single player's records): the two sides' measures may
// run on the crew one beside the other, each with its own.
struct RecordBookScratch {
  std::array<DecodedCategories, 3> categories;
  std::array<std::array<std::vector<PlayerCandidate>, 2>, 3> players;
};

RecordBookScratch& ScratchOf(Program& p) {
  return p.caches.Of<RecordBookScratch>(ProgramCache::kRecordBookScratch);
}

// Every count a category reads straight from the player's lines of the kind, as
// PlayerValue reads it.
void FillCounts(const PlayerRecord& r, const PlayerLines& lines, int kind, CountTable& c) {
  for (std::size_t s = 0; s < 3; ++s) {
    PutCounts(&c[U(kBatKeys) + 12 * s], lines.bat[s]);
    PutCounts(&c[U(kPitKeys) + 12 * s], lines.pit[s]);
  }
  const BattingExtraLine& e = r.BattingExtrasByKind[U(kind - 1)];
  for (int f = 0; f < 4; ++f) c[U(kExtraKeys + f)] = static_cast<Count>(ExtraValue(e, f));
  for (int f = 0; f < 3; ++f) c[U(kTotalKeys + f)] = static_cast<Count>(TotalValue(r.PitchingTotals[U(kind - 1)], f));
  c[U(kHitStreakKey)] = e.CurrentHitStreak;
  for (int pos = 1; pos <= 9; ++pos) {
    const FieldingLine& f = r.FieldingByPosition[U(FieldingIndex(kind, pos))];
    const Count counts[5] = {f.Assists, f.Putouts, f.FieldingErrors, f.DoublePlaysTurned, f.GreatPlays};
    std::copy(std::begin(counts), std::end(counts), &c[U(kFieldingKeys + 5 * (pos - 1))]);
  }
  c[U(kZeroKey)] = 0;
}

// Player k's candidate, unless he has no line of that set; his year only when the
// all-time book is to be measured.
bool MakeCandidate(Program& p, const Context& c, int k, int statSet, bool allTime, PlayerCandidate& out) {
  const PlayerRecord& r = SlotPlayer(p, c.side, k);
  const int kind = statSet == 2 ? kReplayKind : kGameKind;
  if (r.PitchingTotals[U(kind - 1)].BattersFaced <= 0 && r.BattingExtrasByKind[U(kind - 1)].GamesPlayed <= 0) return false;
  out.r = &r;
  out.kind = kind;
  out.qualified = PlayerQualified(p, TeamOf(p, c.team), statSet);
  out.lines = LinesOf(r, kind);
  FillCounts(r, out.lines, kind, out.counts);
  out.onlyPitching = PlateAppearances(out.lines.Bat(Split::Both)) == 0 && r.BattingExtrasByKind[U(kind - 1)].StolenBases == 0;
  out.name.assign(TrimmedView(std::string_view(r.ShortName).substr(0, 20)));
  if (allTime) out.year = std::to_string(r.StatYear);
  return true;
}

// The most any candidate of a list gives each count, worked out once per list. A
// category whose lowest kept mark is above its bound takes no offer from any of them
// and is passed over whole, which leaves the book as offering each candidate in turn
// does.
struct ListBounds {
  CountTable most{};
  // Whether any candidate is measured for the rates and the earned run average.
  bool rated = false, eraRated = false;
};

// Each count of `most` raised to the candidate's where his is higher.
void RaiseCounts(CountTable& most, const CountTable& counts) {
  for (std::size_t i = 0; i < most.size(); ++i) most[i] = std::max(most[i], counts[i]);
}

ListBounds BoundsOf(const std::vector<PlayerCandidate>& players) {
  ListBounds b;
  b.most.fill(std::numeric_limits<Count>::min());
  for (const PlayerCandidate& m : players) {
    RaiseCounts(b.most, m.counts);
    b.rated |= m.qualified;
    b.eraRated |= m.qualified && m.kind == kReplayKind;
  }
  return b;
}

// The most PlayerValue gives the category for any candidate of the list.
int CategoryBound(const ListBounds& b, const PlayerCategory& n) {
  if (n.key != kWorkedOut) return b.most[U(n.key)];
  switch (n.h.source) {
    case Source::Era: return b.eraRated ? std::numeric_limits<int>::max() : 0;
    case Source::Average:
    case Source::OnBase:
    case Source::Slugging: return b.rated ? std::numeric_limits<int>::max() : 0;
    default: return std::numeric_limits<int>::max();
  }
}

// Every category measured against the candidates of one half of the book, the
// candidates in roster order. Categories are records of their own, so taking them
// one at a time for all the players leaves the book as taking the players one at a
// time does, and lets a category's ties into its last entry be written once.
// Whether no two candidates of a list share a name.
bool NamesDistinct(const std::vector<PlayerCandidate>& players) {
  for (std::size_t i = 0; i < players.size(); ++i)
    for (std::size_t j = i + 1; j < players.size(); ++j)
      if (players[i].name == players[j].name) return false;
  return true;
}

// Whether some entry of a season record is held by a candidate of the list, as a
// season offer looks for its holder (name and team; the year too in the all-time
// book). Only entries of the list's team are read further.
bool HeldByAny(const Context& c, const RecordBookRecord& r, const std::vector<PlayerCandidate>& players) {
  for (std::size_t e = 0; e < 5; ++e) {
    if (r.RecordTeams[e] != c.teamCode) continue;
    for (const PlayerCandidate& m : players)
      if (r.RecordHolders[e] == m.name && (!c.allTime || r.RecordDates[e] == m.year)) return true;
  }
  return false;
}

bool EntriesOrdered(const RecordBookRecord& r) {
  const auto& v = r.RecordValues;
  return v[0] >= v[1] && v[1] >= v[2] && v[2] >= v[3] && v[3] >= v[4];
}

void PlayerMarks(Context& c, const std::vector<PlayerCategory>& categories, const std::vector<PlayerCandidate>& players,
                 int half) {
  if (players.empty()) return;
  const ListBounds bounds = BoundsOf(players);
  // With names all different, an entry a candidate of the list takes is never looked
  // for again (each candidate is offered once a category): a season record none of
  // whose entries the list holds finds no holder for any of its offers, which then
  // enter as single-game offers do.
  const bool distinct = half != kSeasonHalf || NamesDistinct(players);
  for (const PlayerCategory& n : categories) {
    RecordBookRecord& record = c.book->table.At(half, n.category);
    const int bound = CategoryBound(bounds, n);
    const int lowest = record.RecordValues[4];
    if (bound < lowest) continue;
    const bool entering = half != kSeasonHalf || (distinct && !HeldByAny(c, record, players));
    auto valueOf = [&](const PlayerCandidate& m) {
      return n.key != kWorkedOut ? m.counts[U(n.key)] : PlayerValue(c, *m.r, m.lines, n.category, n.h, m.kind, m.qualified);
    };
    if (entering && bound == lowest && EntriesOrdered(record)) {
      // No offer goes past the last entry: each that ties it only writes its texts
      // there, so the last such candidate's are the ones kept.
      for (auto it = players.rbegin(); it != players.rend(); ++it) {
        if (it->onlyPitching && n.category < 100) continue;
        if (valueOf(*it) < lowest) continue;
        PutLastTexts(record, RecordBookTexts{it->name, c.teamCode, c.opponentCode,
                                             half == kSeasonHalf ? c.seasonDate : c.gameDate});
        RecordBookChanged(*c.book, half, n.category);
        break;
      }
      continue;
    }
    RecordBookOffers offers(record);
    bool reached = false;
    for (const PlayerCandidate& m : players) {
      if (m.onlyPitching && n.category < 100) continue;
      const int value = valueOf(m);
      if (!offers.Reaches(value)) continue;
      if (entering) {
        reached |= offers.Game(value, RecordBookTexts{m.name, c.teamCode, c.opponentCode,
                                                      half == kSeasonHalf ? c.seasonDate : c.gameDate});
      } else if (half == kSeasonHalf) {
        const std::string_view date(m.year);
        reached |= offers.Season(value, RecordBookTexts{m.name, c.teamCode, c.opponentCode, c.seasonDate}, false,
                                 c.allTime ? &date : nullptr);
      } else {
        reached |= offers.Game(value, RecordBookTexts{m.name, c.teamCode, c.opponentCode, c.gameDate});
      }
    }
    offers.Settle();
    if (reached) RecordBookChanged(*c.book, half, n.category);
  }
}

// The team's counts of this game: each count of the players whose shares make up
// the team's figures, summed over them as whole numbers once for all the categories.
using TeamGameCounts = std::array<int, kCountKeys>;

// `made`, when given, holds candidates of this game of the side in roster order: a
// player among them has his lines and counts taken from there, as worked out for him.
// Players of team `current` (the program's current team when the measuring was made)
// are summed.
TeamGameCounts TeamGameCountsOf(Program& p, const Context& c, int current, const std::vector<PlayerCandidate>* made) {
  TeamGameCounts sums{};
  CountTable counts{};
  PlayerLines lines;
  std::size_t next = 0;
  for (int k = 1; k <= kRosterPlaces; ++k) {
    const PlayerRecord& r = SlotPlayer(p, c.side, k);
    const PlayerCandidate* m = made && next < made->size() && (*made)[next].r == &r ? &(*made)[next++] : nullptr;
    if (r.PlayerTeamNumber != current) continue;
    const bool played = r.BattingExtrasByKind[kGameKind - 1].GamesPlayed > 0 || r.PitchingTotals[kGameKind - 1].GamesPitched > 0;
    if (!played) continue;
    if (!m) lines = LinesOf(r, kGameKind);
    const PlayerLines& l = m ? m->lines : lines;
    const bool faced = l.Bat(Split::Both).AtBats > 0 || r.PitchingTotals[kGameKind - 1].BattersFaced > 0 || l.Pit(Split::Both).AtBats > 0;
    if (!faced) continue;
    if (!m) FillCounts(r, l, kGameKind, counts);
    const CountTable& add = m ? m->counts : counts;
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += add[i];
  }
  return sums;
}

// This game's value of a team-game category: its count of the team's, the fielding
// counts over the nine positions.
int TeamGameValue(const TeamGameCounts& sums, const Handler& h) {
  const auto split = static_cast<int>(h.split);
  const int stat = h.field >= 0 && h.field < kHBP ? h.field : kHBP;
  switch (h.source) {
    case Source::Fielding: {
      const int at = h.field == kPO ? 1 : h.field == kA ? 0 : h.field == kE ? 2 : 4;
      int v = 0;
      for (int pos = 1; pos <= 9; ++pos) v += sums[U(kFieldingKeys + 5 * (pos - 1) + at)];
      return v;
    }
    case Source::Batting: return sums[U(kBatKeys + 12 * split + stat)];
    case Source::Allowed: return sums[U(kPitKeys + 12 * split + stat)];
    case Source::Extra: return sums[U(kExtraKeys + (h.field >= 0 && h.field < kGS ? h.field : kGS))];
    case Source::PitchingTotal: return sums[U(kTotalKeys + (h.field >= 0 && h.field < kRA ? h.field : kRA))];
    default: return 0;
  }
}

// The team categories the names table measures, in book order, with their handlers.
template <class Each>
void ForTeamCategories(const Codes& codes, Each each) {
  for (int cat = 301; cat <= 600; ++cat) {
    if (cat == 309) cat = 340;
    if (cat == 353) cat = 401;
    if (cat == 417) cat = 500;
    if (cat == 513) cat = 590;
    if (!Named(codes[U(cat)])) continue;
    each(cat, Decode(codes[U(cat)]));
  }
}

// A team measured for its earned run average has its season's earned runs held to
// 3,500 (the only change the marks make outside the books); done before any mark,
// which reads them nowhere else.
void LimitTeamEarnedRuns(Program& p, int team) {
  TeamRecord& t = TeamOf(p, team);
  TeamPitchingTotals& pt = t.TeamPitchingTotals[1];
  if (pt.EarnedRuns <= 3500 || pt.OutsPitched <= 0 || !TeamQualified(p, t, 2)) return;
  bool measured = false;
  ForTeamCategories(CategoryCodes(p), [&](int, const Handler& h) { measured |= h.source == Source::Era; });
  if (measured) pt.EarnedRuns = 3500;
}

void TeamMarks(Program& p, Context& c, const Codes& codes, const TeamGameCounts& game) {
  const TeamRecord& t = TeamOf(p, c.team);
  const std::string city = Trim(t.TeamCity.substr(0, 15));
  const bool qualified = TeamQualified(p, t, 2);
  ForTeamCategories(codes, [&](int cat, const Handler& h) {
    SeasonMark(c, cat, TeamSeasonValue(p, t, h, qualified), city, c.seasonDate, true);
    const int sum = h.inGameSum ? TeamGameValue(game, h) : 0;
    RecordBookRecord& g = c.book->table.At(kSingleGameHalf, cat);
    if (sum > 0 && sum >= g.RecordValues[4]) GameMark(c, cat, sum, city, true);
  });
}

Context BookContext(Program& p, KeptRecordBook& book, bool allTime) {
  Context c = ContextFor(p, allTime);
  c.book = &book;
  return c;
}

}  // namespace

void UpdatePlayerRecords(Program& p, KeptRecordBook& book, bool allTime, int k, int statSet) {
  if (!RecordsApply(p)) return;
  Context c = BookContext(p, book, allTime);
  std::vector<PlayerCandidate> players(1);
  if (!MakeCandidate(p, c, k, statSet, allTime, players[0])) return;
  PlayerMarks(c, PlayerCategories(ScratchOf(p).categories[0], CategoryCodes(p)), players,
              statSet == 2 ? kSeasonHalf : kSingleGameHalf);
}

void UpdateTeamRecords(Program& p, KeptRecordBook& book, bool allTime) {
  if (!RecordsApply(p)) return;
  Context c = BookContext(p, book, allTime);
  LimitTeamEarnedRuns(p, c.team);
  TeamMarks(p, c, CategoryCodes(p), TeamGameCountsOf(p, c, p.working->CurrentTeam, nullptr));
}

struct RecordBookMeasure::Inputs {
  // The game's context, its book left empty, and the books of the passes.
  Context game;
  // The program's current team, read here: the saving thread moves on to the other
  // team's save while the measuring may still run.
  int currentTeam = 0;
  bool both = false;
  std::array<KeptRecordBook*, 2> books{};
};

RecordBookMeasure::RecordBookMeasure(Program& p) : p_(p) {
  if (!RecordsApply(p)) return;
  auto in = std::make_unique<Inputs>();
  in->both = p.rules->LeagueRules.ApplyRecordsToAllTime == 1;
  // The texts of the game's context are worked out once for the candidates and both books.
  in->game = ContextFor(p, false);
  in->currentTeam = p.working->CurrentTeam;
  for (int pass = 0; pass < (in->both ? 2 : 1); ++pass) in->books[U(pass)] = &RecordBookInMemory(p, pass == 1);
  LimitTeamEarnedRuns(p, in->game.team);
  in_ = std::move(in);
}

RecordBookMeasure::~RecordBookMeasure() = default;

void RecordBookMeasure::Run() const {
  if (!in_) return;
  Program& p = p_;
  // The names are compared with those last mapped here, not before the hand-over:
  // nothing else reads or writes the mapped codes.
  const Codes& codes = CategoryCodes(p);
  const Context& game = in_->game;
  const int side = game.side;
  // Each side keeps its own decoded list (made again when the codes differ).
  RecordBookScratch& scratch = ScratchOf(p);
  const std::size_t own = U(std::clamp(side, 1, 2));
  const std::vector<PlayerCategory>& categories = PlayerCategories(scratch.categories[own], codes);
  const bool both = in_->both;
  // The players of the slot's team with a season line (half 1) or a line of this game (half 2).
  // The lists keep their storage from posting to posting (a candidate is some 700
  // bytes): each is emptied here, and its candidates are made anew.
  std::array<std::vector<PlayerCandidate>, 2>& players = scratch.players[own];
  for (auto& list : players) {
    list.clear();
    list.reserve(kRosterPlaces);
  }
  for (int k = 1; k <= kRosterPlaces; ++k) {
    if (!OnSideTeam(p, side, k)) continue;
    const PlayerRecord& r = SlotPlayer(p, side, k);
    for (int statSet : {2, 3}) {
      const int kind = statSet == 2 ? kReplayKind : kGameKind;
      if (r.BattingExtrasByKind[U(kind - 1)].GamesPlayed <= 0 && r.PitchingTotals[U(kind - 1)].GamesPitched <= 0) continue;
      std::vector<PlayerCandidate>& list = players[U(statSet - 2)];
      list.emplace_back();
      if (!MakeCandidate(p, game, k, statSet, both, list.back())) list.pop_back();
    }
  }
  // The team's counts of this game, the same for both books.
  const TeamGameCounts teamGame = TeamGameCountsOf(p, game, in_->currentTeam, &players[1]);
  for (int pass = 0; pass < (both ? 2 : 1); ++pass) {
    Context c = game;
    c.allTime = pass == 1;
    c.book = in_->books[U(pass)];
    PlayerMarks(c, categories, players[0], kSeasonHalf);
    PlayerMarks(c, categories, players[1], kSingleGameHalf);
    TeamMarks(p, c, codes, teamGame);
  }
}

void UpdateRecordBooks(Program& p) { RecordBookMeasure(p).Run(); }

}  // namespace bb
