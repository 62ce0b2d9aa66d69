// Taking stock of a side's bench: who can still come in at each position, which
// relievers may pitch now, who can pinch-hit, which bench players are strong backups
// while the game is set up, and which regulars cannot be rested because the bench
// behind them is thin.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "manager/computer_lineups.h"
#include "manager/ingame/relief.h"
#include "manager/ingame/relief_tools.h"
#include "manager/ingame/unread_draws.h"
#include "manager/lineups/lineup_tools.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "records/manager_record.h"

namespace bb {

using namespace lineup;

namespace {

// The frame's values a kept rating is compared by, one bit each. Most decide only
// for a bench player with some mark or fact (a pitcher on short rest, say): a
// rating notes the bits that decided anything for it, and a kept rating stands for
// a frame that differs from its own only in bits it did not note.
enum FrameMark : int {
  kPastFirstInning = 1,
  kBeforeLastInning = 2,   // inning <= regulation - 1
  kInRegulation = 4,       // inning <= regulation
  kOutfieldRuleMark = 8,
  kFieldingNowMark = 16,
  kSplitCheckMark = 32,
  kFewEarnedRunsMark = 64,
  kBehindRuleMark = 128,
  kShortRestMark = 256,
  kAnyReliefMark = 512,
  kStartsCheckMark = 1024,
  kRestRuleMark = 2048,
};
// Compared whatever a rating noted: the never-hit bits (set only when a counted
// player has a never-hit mark), the outfield and rest rules, and whether the side
// is in the field.
constexpr int kAlwaysCompared = kPastFirstInning | kSplitCheckMark | kOutfieldRuleMark | kFieldingNowMark | kRestRuleMark;
// A key's frame: the values compared as they are, then the frame marks, then (in a
// kept key) the marks its rating noted.
constexpr std::size_t kFrameMarksAt = 5, kMarksNotedAt = 6;

struct RatingFrame {
  int side = 1;
  int opponent = 2;
  // The hand the side's hitters face (1 left, 2 right), read only by the never-hit
  // rules: worked out at the first player who has one (0 until then), as finding the
  // opposing probable starter on an empty mound means rating his whole staff.
  mutable int batterSplit = 2;
  Program* program = nullptr;
  bool inGame = false;
  bool underway = false;
  bool settingUp = false;
  bool outfieldRule = false;
  bool fieldingNow = false;  // the side is in the field in a game under way
  bool splitCheck = false;   // the never-hit rules bar a fielder in this inning
  int inning = 1;
  int regulation = 9;
  int margin = 0;
  bool behind = false;
  int todayEarnedRuns = 0;
  // What the bullpen test reads of the game, the same for every candidate.
  bool shortRestAvailable = false;  // a man on short rest may come in now
  bool behindRuleApplies = false;   // the side fields, behind, with few earned runs off its pitcher
  bool fewEarnedRuns = false;       // at most 7 earned runs off the fielding side's pitcher today
  bool dailyLineupCheck = false;    // the starters listed in the daily lineup are kept out
  bool anyReliefNow = false;        // late and close, late and behind at bat, or a pitcher far past his count
  bool startsCheck = false;         // a starter is no reliever in the middle innings
  // The frame marks (FrameMark) that decided anything in this rating so far.
  mutable int noted = 0;
};

// The frame's bullpen values (RatingFrame's last block), set once per rating.
void SetBullpenFrame(Program& p, RatingFrame& f) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const int side = f.side;
  const bool sideBehind = g.RunsBySide[side] < g.RunsBySide[OtherSide(side)];
  f.shortRestAvailable = f.inning >= f.regulation || (side == 2 && f.inning == f.regulation - 1 && sideBehind);
  f.fewEarnedRuns = f.todayEarnedRuns <= 7;
  f.behindRuleApplies = side == g.FieldingSide && f.fewEarnedRuns && sideBehind;
  f.dailyLineupCheck = p.rules->LeagueRules.UseDailyLineups == 1 && !PlayoffGame(p) && f.inGame;
  const int own = g.PlayerAtPosition[side][1];
  f.anyReliefNow = (f.margin < 5 && f.inning >= f.regulation) ||
                   (g.BattingSide == side && f.inning >= f.regulation &&
                    g.RunsBySide[g.BattingSide] < g.RunsBySide[g.FieldingSide]) ||
                   (f.inGame && own > 0 && g.GamePitchCount[side][own] >= w.EstimatedPitchCount[side][own] + 20);
  f.startsCheck = f.inGame && f.inning > 1 && f.inning <= f.regulation + 1;
}

// The hand the side's hitters face: the opposing pitcher's, or with an empty mound
// the opposing probable starter's, else right.
int HandFaced(Program& p, int side) {
  const GameState& g = *p.game;
  int other = OtherSide(side);
  int pitcher = g.PlayerAtPosition[other][1];
  if (pitcher <= 0) pitcher = ProbableStartingPitcher(p, other);
  if (pitcher <= 0) return 2;
  return SidePlayer(p, other, pitcher).Throws == 'R' ? 2 : 1;
}

int BlowoutOf(const RatingFrame& f) {
  if (!f.inGame) return 0;
  if (f.margin > 6) return 1;
  if (f.margin > 5 && f.inning >= f.regulation - 2) return 1;
  if (f.margin > 4 && f.inning >= f.regulation - 1) return 1;
  return 0;
}

// Which roster places of a side are held out of the count for where they stand:
// those with a batting place or a fielding position, and in a game those on a
// base. Marked once per rating, so each bench candidate is one look-up instead of
// a walk over the lineup and the bases. The table has one entry past the places: a
// value outside them marks that entry or entry 0, neither of which is looked up.
using PlaceMarks = std::array<bool, kRosterSize + 2>;

void Mark(PlaceMarks& marks, int r) {
  marks[std::min(static_cast<std::size_t>(static_cast<unsigned>(r)), static_cast<std::size_t>(kRosterSize + 1))] = true;
}

PlaceMarks PlaceMarksOf(const GameState& g, int side, bool inGame) {
  PlaceMarks m{};
  for (int k = 1; k <= 10; ++k) {
    Mark(m, g.BattingOrder[side][k]);
    Mark(m, g.PlayerAtPosition[side][k]);
  }
  if (inGame)
    for (int base = 1; base <= 3; ++base) Mark(m, g.Runners.RunnerOnBase(base));
  return m;
}

// The roster places of the side's own team, in roster order (none without a team):
// the bench is rated before nearly every batter, so the places are listed once a game.
struct TeamPlaces {
  const SideTeamPlaces* places = nullptr;
  int count = 0;
  int at(int i) const { return places->Place[static_cast<std::size_t>(i)]; }
};

TeamPlaces TeamPlacesOf(Program& p, int side) {
  TeamPlaces t;
  if (p.working->SlotTeamNumber[static_cast<std::size_t>(side)] == 0) return t;
  t.places = &TeamPlacesOfSide(p, side);
  t.count = t.places->Count;
  return t;
}

// A place TeamPlacesOf listed (side 1 or 2, place 1..kRosterSize), read directly.
const PlayerRecord& TeamRecordAt(Program& p, int side, int r) {
  return p.working->PlayerTable[static_cast<std::size_t>(side)][static_cast<std::size_t>(r)];
}

// Has been in this game or may not be used in it.
bool UsedOrOut(Program& p, int side, int r) {
  const GameState& g = *p.game;
  return g.LineupSpotCode[side][r] > 0 || p.working->PlayerUnavailable[side][r] == 1 ||
         g.GamePitchCount[side][r] > 0;
}

// Listed as starting pitcher in game 1 of the team's daily lineup within the next days.
bool ListedStarterSoon(Program& p, int side, int r, int days) {
  const GameState& g = *p.game;
  int team = TeamOf(p, side);
  const DirectoryState& d = *p.directory;
  if (team < 1 || team >= static_cast<int>(d.ManagerTable.size())) return false;
  const ManagerRecord& m = d.ManagerTable[static_cast<std::size_t>(team)];
  const ManagerLineupRecord& l = d.ManagerPlanTable[static_cast<std::size_t>(team)];
  int month = g.ScheduleMonth, day = g.ScheduleDay;
  if (month < 1 || month > 12 || day < 1) return false;
  for (int step = 0; step < days; ++step) {
    StepForwardOneDay(month, day);
    for (int line = 1; line <= 10; ++line) {
      DailyLineupEntry cell = DailyLineupCell(m, l, month, day, 1, line);
      if (cell.position == 1 && cell.roster == r) return true;
    }
  }
  return false;
}

// The rating makes about a hundred draws, most of them unread. An unread draw is
// only counted; the generator is moved past the counted draws in one step before
// the next draw that is read and when the rating ends, so the sequence of draws
// and every value read are those of drawing each in turn.
class RatingDraws {
 public:
  explicit RatingDraws(Program& p) : p_(p) {}
  RatingDraws(const RatingDraws&) = delete;
  RatingDraws& operator=(const RatingDraws&) = delete;
  ~RatingDraws() { Flush(); }
  void Pass(int n = 1) { pending_ += static_cast<std::uint64_t>(n); }
  int Read(int n) {
    Flush();
    read_ = true;
    return RandomInt(p_, n);
  }
  bool AnyRead() const { return read_; }
  void Flush() {
    if (pending_ == 0) return;
    SkipUnreadDraws(p_, pending_);
    pending_ = 0;
  }

 private:
  Program& p_;
  std::uint64_t pending_ = 0;
  bool read_ = false;
};

// MostPlayedPosition(rec, 0) == 2, without walking every position for the many
// who never caught: the plate needs games there, more than at the mound (a tie goes
// to the lower position) and at least as many as anywhere past it.
bool MostlyCatcher(const PlayerRecord& rec) {
  const int plate = RealGames(rec, 2);
  if (plate <= 0 || plate <= RealGames(rec, 1)) return false;
  for (int k = 3; k <= 9; ++k)
    if (RealGames(rec, k) > plate) return false;
  return true;
}

// The fixed facts behind the counts for one player.
void MakeProfile(const PlayerRecord& rec, bool outfieldRule, BenchProfile& b) {
  b = BenchProfile{};
  b.Made = true;
  b.GamesPitched = RealGamesPitched(rec);
  b.GamesStarted = RealGamesStarted(rec);
  b.MostlyStarts = b.GamesStarted > 0.97 * b.GamesPitched;
  b.MostlyRelief = b.GamesStarted < 0.95 * b.GamesPitched;
  b.HitterLine = rec.CombinedBattingLine.AtBats >= 10 && rec.CombinedBattingLine.BaseHits >= 3;
  b.CaughtOften = RealGames(rec, 2) > 2;
  b.MostlyCatcher = MostlyCatcher(rec);
  const int outfield = outfieldRule ? OutfieldGames(rec) : 0;
  const int played = RealGamesPlayed(rec);
  for (int k = 1; k <= 9; ++k) {
    const int games = RealGames(rec, k);
    if (games > 1) b.Played[static_cast<std::size_t>(b.PlayedCount++)] = static_cast<std::uint8_t>(k);
    const bool outfieldSpot = outfieldRule && k >= 7 && outfield >= 2;
    if (!(games > 1 || outfieldSpot)) continue;
    BenchPosition& at = b.At[static_cast<std::size_t>(b.Count++)];
    at.Position = static_cast<std::uint8_t>(k);
    at.Games = games;
    if (k == 1) continue;
    const int dc1 = Depth(rec, 1, k), dc2 = Depth(rec, 2, k);
    const bool deep = dc1 > 4 || dc2 > 4;
    // Real games here at least 3 % of his games: counted when they reach a 1..4 draw + 1.
    const bool frequent = games / (played + 1.0) >= 0.03;
    // Below 4 on both charts: dropped when his games here are at most a 1..3 draw.
    const bool shallow = dc1 < 4 && dc2 < 4;
    const bool rangeCut = k <= 6 && Range(rec, k) < 2 && games < 2 && dc1 < 6 && dc2 < 6;
    at.Counted = deep || outfieldSpot || (frequent && games >= 5);
    at.FirstDrawDecides = frequent && games >= 2 && games <= 4;
    at.NeverCounted = rangeCut || (shallow && games <= 1);
    at.SecondDrawDecides = shallow && games >= 2 && games <= 3;
    at.Strong = dc1 + dc2 > 7 || (dc1 + dc2 > 5 && games > 4) || games > 49;
  }
}

// The profile of roster place r: kept for the game while one is in progress (the
// side's profiles are dropped when its team or roster changed), made afresh into
// `scratch` otherwise.
const BenchProfile& ProfileOf(Program& p, const RatingFrame& f, int r, const PlayerRecord& rec, BenchProfile& scratch) {
  if (!f.inGame) {
    MakeProfile(rec, f.outfieldRule, scratch);
    return scratch;
  }
  BenchProfile& kept = p.game->manager.Bench[static_cast<std::size_t>(f.side)].ByPlace[static_cast<std::size_t>(r)];
  if (!kept.Made) MakeProfile(rec, f.outfieldRule, kept);
  return kept;
}

// Drops a side's kept profiles when they were made for another team, roster or rule.
void CheckKeptProfiles(Program& p, const RatingFrame& f) {
  BenchProfiles& kept = p.game->manager.Bench[static_cast<std::size_t>(f.side)];
  const WorkingSet& w = *p.working;
  const int team = w.SlotTeamNumber[static_cast<std::size_t>(f.side)];
  if (kept.Team == team && kept.RosterLoads == w.RosterLoads && kept.OutfieldRule == f.outfieldRule) return;
  // A profile is made afresh over its whole self, so marking them unmade drops them.
  for (BenchProfile& b : kept.ByPlace) b.Made = false;
  // The side's kept ratings counted the profiles dropped.
  for (SubstituteRatingMemo& memo : p.game->manager.RatingMemo[static_cast<std::size_t>(f.side)]) memo.Valid = false;
  kept.Team = team;
  kept.RosterLoads = w.RosterLoads;
  kept.OutfieldRule = f.outfieldRule;
}

// The frame's hand faced, worked out at its first use.
int HandFacedOnce(const RatingFrame& f) {
  if (f.batterSplit == 0) f.batterSplit = HandFaced(*f.program, f.side);
  return f.batterSplit;
}

inline bool NeverHits(const RatingFrame& f, const PlayerRecord& rec) {
  if (!rec.NeverHitVsLefty && !rec.NeverHitVsRighty) return false;
  const int split = f.batterSplit != 0 ? f.batterSplit : HandFacedOnce(f);
  return (split == 1 && rec.NeverHitVsLefty) || (split == 2 && rec.NeverHitVsRighty);
}

// The fielding positions a candidate is counted at. Two draws are made at
// every position but the mound, in this order: a 1..4 draw his games here must
// reach (+1) when they are frequent, then a 1..3 draw they must pass when he ranks
// low on both depth charts. Returns the positions he is counted at, bit p for position p.
std::uint16_t CountPositions(ManagerScratch& s, RatingDraws& draws, const RatingFrame& f, int r, const PlayerRecord& rec,
                             const BenchProfile& b, SubstituteCounts& c, std::array<int, 10>& gamesSum) {
  const int count = b.Count;
  int i = 0;
  std::uint16_t countedAt = 0;
  // The mound, when he has one, is his lowest position: counted, and drawn for by nobody.
  if (count > 0 && b.At[0].Position == 1) {
    ++c.AvailableSubsByPosition[1];
    countedAt = 1u << 1;
    i = 1;
  }
  // Barred from the field in this inning: both draws at each other position go unread.
  if (f.splitCheck && NeverHits(f, rec)) {
    draws.Pass(2 * (count - i));
    return countedAt;
  }
  for (; i < count; ++i) {
    const BenchPosition& at = b.At[static_cast<std::size_t>(i)];
    const int k = at.Position;
    if (at.NeverCounted) {
      draws.Pass(2);
      continue;
    }
    const int games = at.Games;
    bool counted = at.Counted || (f.fieldingNow && games > 0);
    if (!counted && at.FirstDrawDecides) counted = games >= draws.Read(4) + 1;
    else draws.Pass();
    if (counted && at.SecondDrawDecides) counted = games > draws.Read(3);
    else draws.Pass();
    if (!counted) continue;
    ++c.AvailableSubsByPosition[static_cast<std::size_t>(k)];
    countedAt = static_cast<std::uint16_t>(countedAt | (1u << k));
    gamesSum[static_cast<std::size_t>(k)] += games;
    if (f.settingUp && at.Strong) {
      ++c.StrongSubstitutesAtPosition[static_cast<std::size_t>(k)];
      s.StrongSubstituteFlag[f.side][r] = static_cast<std::uint16_t>(s.StrongSubstituteFlag[f.side][r] | (1u << k));
      s.StrongFlagsSet = true;
    }
  }
  return countedAt;
}

// The draws CountPositions makes for a bench player, read or not: two at each
// position he may be counted at but the mound.
int PositionDraws(const BenchProfile& b) {
  return 2 * (b.Count - (b.Count > 0 && b.At[0].Position == 1 ? 1 : 0));
}

// Whether the candidate may come in from the bullpen now. Returns what he
// added, as SubstituteShare bits.
std::uint8_t CountReliever(Program& p, const RatingFrame& f, int r, const PlayerRecord& rec, const BenchProfile& b,
                   SubstituteCounts& c) {
  const WorkingSet& w = *p.working;
  const int side = f.side;
  // Whatever else holds, a player who never pitched, or whose estimate is above 80
  // pitches, is no reliever; most of a bench is one or the other, so they are
  // passed over before the rest is worked out (none of it draws or writes).
  const int games = b.GamesPitched;
  const int epc = w.EstimatedPitchCount[side][r];
  if (games <= 0 || epc > 80) return 0;
  const bool shortRest = w.ShortRestFlag[side][r] == 1;
  // What of the frame can decide for him: his marks, and the late call only where
  // his availability or his short estimate leave it anything to change.
  const int own = (shortRest ? kShortRestMark : 0) | (rec.DontPitchInRelief ? kFewEarnedRunsMark : 0) |
                  (rec.DontPitchWhenBehind ? kBehindRuleMark : 0);
  f.noted |= own | (own != 0 || epc <= 9 ? kAnyReliefMark : 0);
  bool available = true, late = false, scheduled = false;
  if (shortRest) available = f.shortRestAvailable;
  if (rec.DontPitchInRelief) available = false;
  const bool behindRule = f.behindRuleApplies && rec.DontPitchWhenBehind;
  if (behindRule) available = false;
  if (!f.inGame) available = true;
  if (f.dailyLineupCheck) {
    int gs = b.GamesStarted;
    int days = gs > 45 ? 2 : gs > 38 ? 3 : 4;
    if (ListedStarterSoon(p, side, r, days)) {
      available = false;
      scheduled = true;
    }
  }
  if (f.anyReliefNow) available = late = true;
  if (f.fewEarnedRuns && rec.DontPitchInRelief) available = false;
  if (f.inGame && behindRule) available = false;
  bool reliever = available && (late || epc > 9);
  if (reliever && b.MostlyStarts) {
    f.noted |= kStartsCheckMark;
    if (f.startsCheck) reliever = false;
  }
  if (scheduled) reliever = false;
  if (!reliever) return 0;
  c.NoRelieverAvailable = 0;
  ++c.AvailableRelievers;
  std::uint8_t took = kCountedReliever;
  if (shortRest) {
    c.RestedStarterInBullpen = 1;
    took |= kRestedReliever;
  }
  if (b.MostlyRelief) {
    if (rec.Throws == 'L') {
      ++c.RelieversByHand[1];
      took |= kLeftReliever;
    }
    if (rec.Throws == 'R') {
      ++c.RelieversByHand[2];
      took |= kRightReliever;
    }
  }
  return took;
}

// Whether the candidate can pinch-hit. Read from his record at every
// rating: his pinch-hitting marks may be changed while a game is on. The tests
// that rule him out come first, most often the short batting line. Returns whether
// he is counted.
bool CountPinchHitter(const RatingFrame& f, const PlayerRecord& rec, const BenchProfile& b, SubstituteCounts& c) {
  if (!b.HitterLine) return false;
  // With ten at-bats or more, fewer than three real games pitched make a hitter
  // (none pitched needs only five); otherwise only his pinch-hitting marks do.
  if (b.GamesPitched >= 3 && rec.PinchHitterChoice[0] == 0 && rec.PinchHitterChoice[1] == 0) return false;
  if (b.CaughtOften) {
    f.noted |= kBeforeLastInning;
    if (f.inning <= f.regulation - 1) return false;
  }
  if (f.inGame && f.inning > 1 && NeverHits(f, rec)) return false;
  if (b.MostlyCatcher) {
    f.noted |= kInRegulation;
    if (f.inning <= f.regulation) return false;
  }
  ++c.AvailablePinchHitterCount;
  return true;
}

// The roster places the thin-backup marks look at (not used, out or in today's box), in roster order.
struct ThinCandidates {
  int count = 0;
  std::array<std::uint8_t, kRosterSize> place;  // the first `count` are set
};

// What the bench counted at each position decides there for every candidate alike:
// too few backups or too few of their games mark him (the draw unread), enough of
// both let him rest (the draw unread), and in between the draw decides. The bench's
// games must reach the draw + 5 (6..15) to let him rest.
enum class Thin : std::uint8_t { Rests, Marks, DrawDecides };
using ThinByPosition = std::array<Thin, 10>;

// The positions' thin-bench states; true when every position lets its regular rest.
bool ThinStates(const SubstituteCounts& c, const std::array<int, 10>& gamesSum, ThinByPosition& at) {
  bool allRest = true;
  for (int k = 1; k <= 9; ++k) {
    const int subs = c.AvailableSubsByPosition[static_cast<std::size_t>(k)];
    const int sum = gamesSum[static_cast<std::size_t>(k)];
    Thin& t = at[static_cast<std::size_t>(k)];
    if (subs <= 1 || (k == 2 && subs < 2) || (subs < 3 && sum <= 6)) t = Thin::Marks;
    else if (subs >= 3 || sum <= 6 || sum > 15) t = Thin::Rests;
    else t = Thin::DrawDecides;
    allRest = allRest && t == Thin::Rests;
  }
  return allRest;
}

// Regulars whose positions have too thin a bench to rest them. One 1..10
// draw is made at each position he has played, read only where the games of the
// bench counted there fall between what it always and never clears.
void MarkThinBackups(Program& p, RatingDraws& draws, const RatingFrame& f, const SubstituteCounts& c,
                     const std::array<int, 10>& gamesSum, const ThinCandidates& thin, int playedSum) {
  ManagerScratch& s = p.game->manager;
  const int side = f.side;
  ThinByPosition at{};
  // Most often the bench lets everybody rest at every position.
  if (ThinStates(c, gamesSum, at)) {
    draws.Pass(playedSum);
    return;
  }
  BenchProfile scratch;
  for (int i = 0; i < thin.count; ++i) {
    const int r = thin.place[static_cast<std::size_t>(i)];
    const BenchProfile& b = ProfileOf(p, f, r, TeamRecordAt(p, side, r), scratch);
    const int played = b.PlayedCount;
    // One draw at each position he has played; once he is marked, the rest go unread.
    for (int j = 0; j < played; ++j) {
      const int k = b.Played[static_cast<std::size_t>(j)];
      const Thin t = at[static_cast<std::size_t>(k)];
      if (t == Thin::Rests) {
        draws.Pass();
        continue;
      }
      if (t == Thin::Marks) {
        draws.Pass(played - j);
      } else if (gamesSum[static_cast<std::size_t>(k)] <= draws.Read(10) + 5) {
        draws.Pass(played - j - 1);
      } else {
        continue;
      }
      s.ThinBackupFlag[side][r] = 1;
      break;
    }
  }
}

// A roster place's state as a rating finds it, in one word: the place, then a mark
// for used or out of the game, else for played today, else for held out of the
// count (in the lineup or the field, resting or on base). A place with none of them
// is a bench player left to count. The rating asks only whether a place is held,
// never why, so the three share one mark, found with the fewest look-ups.
constexpr std::int32_t kUsedMark = 1 << 8, kPlayedMark = 1 << 9, kHeldMark = 1 << 10;
// The values GatherRatingKey writes for a bench player left to count, after his word.
constexpr int kBenchValues = 3;

inline std::int32_t PlaceWord(Program& p, const RatingFrame& f, const PlaceMarks& marks, bool restRule, int r) {
  if (UsedOrOut(p, f.side, r)) return r | kUsedMark;
  const PlayerRecord& rec = TeamRecordAt(p, f.side, r);
  if (GameGamesPlayed(rec) > 0) return r | kPlayedMark;
  const bool held = marks[static_cast<std::size_t>(r)] || (restRule && RestMark(rec));
  return r | (held ? kHeldMark : 0);
}

// The in-game rating's inputs, gathered into `key`; false when the rating cannot be
// kept (before the game is under way, with a daily lineup to look ahead in, or with
// an empty opposing mound when the hand faced is read, as it means rating his
// staff). Everything the rating reads is here, or follows from what is: the frame's
// values (the inning only as the rules compare it, the hand faced only where a
// never-hit mark makes it count), and for each place of the team whether he is used
// or out, has played today, is in the lineup or the field, must rest or is on base,
// and for a bench player left to count the marks and game-day values the three
// counts read. The rest they read of him, his real season, is in his bench profile,
// made once for the team, roster and outfield rule, which are in the frame: only a
// roster load puts another record at a place.
bool GatherRatingKey(Program& p, const RatingFrame& f, const TeamPlaces& team, const PlaceMarks& marks, bool restRule,
                     SubstituteRatingKey& key) {
  if (!f.inGame || !f.underway || f.dailyLineupCheck) return false;
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  const int side = f.side;
  std::int32_t* out = key.Values.data();
  bool anyBarred = false;  // a bench player left to count never hits against a hand
  for (int i = 0; i < team.count; ++i) {
    const int r = team.at(i);
    const std::int32_t place = PlaceWord(p, f, marks, restRule, r);
    *out++ = place;
    if ((place & (kUsedMark | kPlayedMark | kHeldMark)) != 0) continue;
    const PlayerRecord& rec = TeamRecordAt(p, side, r);
    // The byte-sized values four to a word, as they are, each put in its own byte.
    auto* bytes = reinterpret_cast<unsigned char*>(out);
    bytes[0] = rec.NeverHitVsLefty;
    bytes[1] = rec.NeverHitVsRighty;
    bytes[2] = rec.DontPitchInRelief;
    bytes[3] = rec.DontPitchWhenBehind;
    bytes[4] = w.ShortRestFlag[side][r];
    bytes[5] = rec.PinchHitterChoice[0];
    bytes[6] = rec.PinchHitterChoice[1];
    bytes[7] = static_cast<unsigned char>(rec.Throws);
    anyBarred = anyBarred || rec.NeverHitVsLefty || rec.NeverHitVsRighty;
    out[2] = w.EstimatedPitchCount[side][r];
    out += 3;
  }
  key.Count = static_cast<int>(out - key.Values.data());
  // The hand faced, and with it whether the inning is past the first and whether the
  // never-hit rules bar a fielder in it, are read only for a player with a never-hit
  // mark: with none among those counted, every value of them rates alike.
  int hand = 0;
  int barMarks = 0;
  if (anyBarred) {
    hand = 2;
    if (f.inning > 1) {
      const int pitcher = g.PlayerAtPosition[f.opponent][1];
      if (pitcher <= 0) return false;
      hand = SidePlayer(p, f.opponent, pitcher).Throws == 'R' ? 2 : 1;
    }
    barMarks = (f.inning > 1 ? kPastFirstInning : 0) | (f.splitCheck ? kSplitCheckMark : 0);
  }
  const std::uint64_t loads = w.RosterLoads;
  const int marksOfFrame =
      barMarks | (f.inning <= f.regulation - 1 ? kBeforeLastInning : 0) | (f.inning <= f.regulation ? kInRegulation : 0) |
      (f.outfieldRule ? kOutfieldRuleMark : 0) | (f.fieldingNow ? kFieldingNowMark : 0) |
      (f.fewEarnedRuns ? kFewEarnedRunsMark : 0) | (f.behindRuleApplies ? kBehindRuleMark : 0) |
      (f.shortRestAvailable ? kShortRestMark : 0) | (f.anyReliefNow ? kAnyReliefMark : 0) |
      (f.startsCheck ? kStartsCheckMark : 0) | (restRule ? kRestRuleMark : 0);
  key.Frame = {side,
               hand,
               w.SlotTeamNumber[static_cast<std::size_t>(side)],
               static_cast<std::int32_t>(loads & 0xffffffffu),
               static_cast<std::int32_t>(loads >> 32),
               marksOfFrame};
  return true;
}

// Whether the kept key `kept` stands for `key`: the same frame but for bits its rating
// did not note, and the same values at every place.
bool SameKey(const SubstituteRatingKey& kept, const SubstituteRatingKey& key) {
  if (std::memcmp(kept.Frame.data(), key.Frame.data(), kFrameMarksAt * sizeof(key.Frame[0])) != 0) return false;
  const int differ = kept.Frame[kFrameMarksAt] ^ key.Frame[kFrameMarksAt];
  return (differ & kept.Frame[kMarksNotedAt]) == 0 && kept.Count == key.Count &&
         std::memcmp(kept.Values.data(), key.Values.data(), static_cast<std::size_t>(kept.Count) * sizeof(kept.Values[0])) == 0;
}

// Bench players the kept rating counted who have since come into the game (or been
// ruled out of it), or are now held out of the count (put in the lineup or on a base
// before they come in), and nothing else changed: their shares are taken out of the
// kept counts, which then come out as a fresh rating would, as long as no position's
// thin-bench test is left for a draw to decide or marks anybody. The fresh rating
// would make the same draws, all unread, but for theirs (a held player keeps his
// thin-bench draws). The kept rating is brought up to date; false (nothing changed)
// when it cannot be.
bool TakeOutNewlyUsed(Program& p, const RatingFrame& f, SubstituteRatingMemo& memo, const SubstituteRatingKey& key) {
  const SubstituteRatingKey& kept = memo.Key;
  if (std::memcmp(kept.Frame.data(), key.Frame.data(), kFrameMarksAt * sizeof(key.Frame[0])) != 0) return false;
  if (((kept.Frame[kFrameMarksAt] ^ key.Frame[kFrameMarksAt]) & kept.Frame[kMarksNotedAt]) != 0) return false;
  constexpr std::int32_t kAnyMark = kUsedMark | kPlayedMark | kHeldMark;
  std::array<std::uint8_t, kRosterSize> gone;
  std::array<bool, kRosterSize> nowUsed;  // used or out now, not only held
  int goneCount = 0;
  const std::int32_t* was = kept.Values.data();
  const std::int32_t* const wasEnd = was + kept.Count;
  const std::int32_t* now = key.Values.data();
  const std::int32_t* const nowEnd = now + key.Count;
  while (was != wasEnd && now != nowEnd) {
    const std::int32_t word = *was;
    if ((word & kAnyMark) != 0) {
      if (*now != word) return false;
      ++was, ++now;
    } else if (*now == word) {
      if (std::memcmp(was + 1, now + 1, kBenchValues * sizeof(*was)) != 0) return false;
      was += 1 + kBenchValues;
      now += 1 + kBenchValues;
    } else if (*now == (word | kUsedMark) || *now == (word | kHeldMark)) {
      nowUsed[static_cast<std::size_t>(goneCount)] = *now == (word | kUsedMark);
      gone[static_cast<std::size_t>(goneCount++)] = static_cast<std::uint8_t>(word);
      was += 1 + kBenchValues;
      ++now;
    } else {
      return false;
    }
  }
  if (was != wasEnd || now != nowEnd || goneCount == 0) return false;

  ManagerScratch& s = p.game->manager;
  const BenchProfiles& profiles = s.Bench[static_cast<std::size_t>(f.side)];
  SubstituteCounts c = memo.Counts;
  std::array<int, 10> gamesSum = memo.GamesSum;
  int rested = memo.RestedRelievers;
  std::uint64_t draws = memo.Draws;
  for (int i = 0; i < goneCount; ++i) {
    const auto r = static_cast<std::size_t>(gone[static_cast<std::size_t>(i)]);
    const BenchProfile& b = profiles.ByPlace[r];
    if (!b.Made) return false;
    const unsigned countedAt = memo.CountedAt[r];
    for (int j = 0; j < b.Count; ++j) {
      const BenchPosition& at = b.At[static_cast<std::size_t>(j)];
      if ((countedAt & (1u << at.Position)) == 0) continue;
      --c.AvailableSubsByPosition[at.Position];
      // The mound's games are not summed.
      if (at.Position != 1) gamesSum[at.Position] -= at.Games;
    }
    const std::uint8_t took = memo.Took[r];
    if ((took & kCountedReliever) != 0) --c.AvailableRelievers;
    if ((took & kRestedReliever) != 0) --rested;
    if ((took & kLeftReliever) != 0) --c.RelieversByHand[1];
    if ((took & kRightReliever) != 0) --c.RelieversByHand[2];
    if ((took & kCountedPinchHitter) != 0) --c.AvailablePinchHitterCount;
    draws -= static_cast<std::uint64_t>(PositionDraws(b) + (nowUsed[static_cast<std::size_t>(i)] ? b.PlayedCount : 0));
  }
  ThinByPosition thin{};
  if (!ThinStates(c, gamesSum, thin)) return false;
  c.NoRelieverAvailable = c.AvailableRelievers > 0 ? 0 : 1;
  c.RestedStarterInBullpen = rested > 0 ? 1 : 0;
  c.AvailableSubsByPosition[10] = c.AvailablePinchHitterCount;
  c.NoBenchAvailable = c.AvailablePinchHitterCount > 0 ? 0 : 1;

  // Those who came in are no longer the rating's to mark (a held one still is); with
  // every position letting its regular rest, nobody is marked.
  int left = 0;
  for (int k = 0, i = 0; k < memo.ThinCount; ++k) {
    const std::uint8_t r = memo.ThinPlace[static_cast<std::size_t>(k)];
    if (i < goneCount && gone[static_cast<std::size_t>(i)] == r) {
      if (nowUsed[static_cast<std::size_t>(i++)]) continue;
    }
    memo.ThinPlace[static_cast<std::size_t>(left)] = r;
    memo.ThinMark[static_cast<std::size_t>(left++)] = 0;
  }
  memo.ThinCount = left;
  // The marks noted stay: they decided for the bench kept, which holds the bench left.
  const std::int32_t noted = kept.Frame[kMarksNotedAt];
  memo.Key.Frame = key.Frame;
  memo.Key.Frame[kMarksNotedAt] = noted;
  memo.Key.Count = key.Count;
  std::copy_n(key.Values.begin(), key.Count, memo.Key.Values.begin());
  memo.Counts = c;
  memo.GamesSum = gamesSum;
  memo.RestedRelievers = rested;
  memo.Draws = draws;
  return true;
}

}  // namespace

const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side) { return RateAvailableSubstitutes(p, side, 0); }

const SubstituteCounts& RateAvailableSubstitutes(Program& p, int side, std::uint64_t unreadBefore) {
  GameState& g = *p.game;
  ManagerScratch& s = g.manager;
  if (side < 1 || side > 2) side = 1;
  if (g.BattingSide > 2 || g.FieldingSide > 2) {
    if (unreadBefore != 0) SkipUnreadDraws(p, unreadBefore);
    return s.Substitutes[side];
  }

  RatingFrame f;
  f.side = side;
  f.opponent = OtherSide(side);
  f.inGame = InGame(p);
  f.underway = Underway(p);
  f.settingUp = f.inGame && !f.underway;
  f.outfieldRule = OutfieldRule(p);
  f.inning = g.Inning;
  f.regulation = g.RegulationInnings;
  f.margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  f.fieldingNow = side == g.FieldingSide && f.inGame && f.underway;
  f.splitCheck = f.inGame && f.inning > 1 && f.inning <= f.regulation - 1;
  // The hand faced decides only the never-hit rules, which apply after the first inning.
  f.program = &p;
  if (f.inGame && f.inning > 1) f.batterSplit = 0;

  if (s.StrongFlagsSet) {
    for (auto& row : s.StrongSubstituteFlag) row.fill(0);
    s.StrongFlagsSet = false;
  }
  s.RatedPitcher = 0;
  s.PitcherBattersFacedToday = s.PitcherOutsToday = s.PitcherHitsAllowedToday = 0;
  if (f.inGame) {
    int pitcher = g.PlayerAtPosition[g.FieldingSide][1];
    s.RatedPitcher = pitcher;
    if (pitcher > 0) {
      const PitchingDay day = PitchingDayOf(p, g.FieldingSide, pitcher);
      f.todayEarnedRuns = day.earnedRuns;
      s.PitcherBattersFacedToday = day.battersFaced;
      s.PitcherOutsToday = day.outs;
    }
  }
  SubstituteCounts& c = s.Substitutes[side];
  s.FreshStarterCount[side] = 0;
  s.BlowoutGame = BlowoutOf(f);
  SetBullpenFrame(p, f);
  std::array<int, 10> gamesSum{};

  if (f.inGame) CheckKeptProfiles(p, f);
  const TeamPlaces team = TeamPlacesOf(p, side);
  const PlaceMarks marks = PlaceMarksOf(g, side, f.inGame);
  const bool restRule = p.rules->LeagueRules.RequireRestDaysForPositionPlayers == 1;
  // Rated before nearly every batter, the bench is mostly found as it was: then the
  // rating kept from last time stands, and its draws, none of them read, are skipped.
  const int slot = f.fieldingNow ? 1 : 0;
  SubstituteRatingMemo& memo = s.RatingMemo[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
  std::uint8_t& thinFrom = s.ThinFlagsFrom[static_cast<std::size_t>(side)];
  SubstituteRatingKey key;
  const bool keepable = GatherRatingKey(p, f, team, marks, restRule, key);
  const bool same = keepable && memo.Valid && SameKey(memo.Key, key);
  if (same || (keepable && memo.Valid && TakeOutNewlyUsed(p, f, memo, key))) {
    c = memo.Counts;
    // Only this rating sets the marks: those it left or took stand until another
    // rating of the side sets them, or until it is brought up to date.
    if (!same || thinFrom != slot + 1) {
      for (int k = 0; k < memo.ThinCount; ++k)
        s.ThinBackupFlag[side][memo.ThinPlace[static_cast<std::size_t>(k)]] = memo.ThinMark[static_cast<std::size_t>(k)];
      thinFrom = static_cast<std::uint8_t>(slot + 1);
    }
    SkipUnreadDraws(p, unreadBefore + memo.Draws);
    return c;
  }
  // The draws owed from before come ahead of any the rating makes.
  if (unreadBefore != 0) SkipUnreadDraws(p, unreadBefore);
  memo.Valid = false;
  thinFrom = 0;
  c = SubstituteCounts{};
  const std::uint64_t drawsBefore = p.rng.DrawCount();
  BenchProfile scratch;
  ThinCandidates thin;
  int playedSum = 0;  // the thin-backup draws, one for each position each of them has played
  RatingDraws draws(p);
  // The places whose thin-backup marks a kept rating restores: those not used or out,
  // listed as they are reached (a rating that cannot be kept lists them for nothing).
  memo.ThinCount = 0;
  memo.RestedRelievers = 0;
  // A key gathered above already holds each place's word, in roster order.
  const std::int32_t* keyed = keepable ? key.Values.data() : nullptr;
  for (int i = 0; i < team.count; ++i) {
    const int r = team.at(i);
    const std::int32_t place = keyed != nullptr ? *keyed++ : PlaceWord(p, f, marks, restRule, r);
    const bool used = (place & kUsedMark) != 0;
    if (f.inGame && f.underway && used) continue;
    s.ThinBackupFlag[side][r] = 0;
    if (keepable) memo.ThinPlace[static_cast<std::size_t>(memo.ThinCount++)] = static_cast<std::uint8_t>(r);
    if (used || (place & kPlayedMark) != 0) continue;
    const PlayerRecord& rec = TeamRecordAt(p, side, r);
    thin.place[static_cast<std::size_t>(thin.count++)] = static_cast<std::uint8_t>(r);
    const BenchProfile& b = ProfileOf(p, f, r, rec, scratch);
    playedSum += b.PlayedCount;
    if ((place & kHeldMark) != 0) continue;
    if (keyed != nullptr) keyed += kBenchValues;
    const std::uint16_t countedAt = CountPositions(s, draws, f, r, rec, b, c, gamesSum);
    std::uint8_t took = CountReliever(p, f, r, rec, b, c);
    if (CountPinchHitter(f, rec, b, c)) took |= kCountedPinchHitter;
    if (keepable) {
      memo.CountedAt[static_cast<std::size_t>(r)] = countedAt;
      memo.Took[static_cast<std::size_t>(r)] = took;
      if ((took & kRestedReliever) != 0) ++memo.RestedRelievers;
    }
  }
  MarkThinBackups(p, draws, f, c, gamesSum, thin, playedSum);
  draws.Flush();
  c.AvailableSubsByPosition[10] = c.AvailablePinchHitterCount;
  c.NoBenchAvailable = c.AvailablePinchHitterCount > 0 ? 0 : 1;
  if (keepable && !draws.AnyRead()) {
    // Only the values set are kept: the rest of the table is never read.
    memo.Key.Frame = key.Frame;
    memo.Key.Frame[kMarksNotedAt] = f.noted | kAlwaysCompared;
    memo.Key.Count = key.Count;
    std::copy_n(key.Values.begin(), key.Count, memo.Key.Values.begin());
    memo.Counts = c;
    memo.GamesSum = gamesSum;
    memo.Draws = p.rng.DrawCount() - drawsBefore;
    for (int k = 0; k < memo.ThinCount; ++k)
      memo.ThinMark[static_cast<std::size_t>(k)] = s.ThinBackupFlag[side][memo.ThinPlace[static_cast<std::size_t>(k)]];
    memo.Valid = true;
    thinFrom = static_cast<std::uint8_t>(slot + 1);
  }
  return c;
}

}  // namespace bb
