/*
 * Copies the live state of the game, the league's rules and the loaded tables into the plain input
 * structs that the chance calculations, the usage rules, the draw and the batted-ball step read.
 * The base-rate and adjustment inputs are each gathered in two halves, one for the matchup and one
 * for the pitch, and the matchup half has to run first because the pitch half reads its FullCall.
 * Fielders, the real-season defence and the fielding side's facts are costly to measure, so they
 * are kept in the game's caches under keys that tell when to measure again. Gathering mostly
 * reads, but it also refreshes those caches and, for one era setting, writes the picker's norm
 * season.
 */
#include "engine/picker/picker_context.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "program/program.h"
#include "engine/stats/batter_rates.h"
#include "engine/session/game_inputs.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/session/side_records.h"
#include "engine/driver/play_driver_state.h"
#include "engine/picker/matchup_memo.h"
#include "records/park/ballpark_record.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

EraNorms RowNorms(const EraRecord& e) {
  EraNorms n;
  n.Hits = e.EraHits;
  n.Doubles = e.EraDoubles;
  n.Triples = e.EraTriples;
  n.HomeRuns = e.EraHomeRuns;
  n.Walks = e.EraWalks;
  n.Strikeouts = e.EraStrikeouts;
  n.HitByPitch = e.EraHitByPitch;
  n.GroundedIntoDoublePlays = e.EraDoublePlays;
  return n;
}

// The row as stored (zeros for a season outside the table).
EraNorms RawNorms(Program& p, int league, int year) {
  if (!EraRecordTable::Contains(league, year)) return EraNorms{};
  return RowNorms(p.era->EraTable(league, year));
}

bool AlternateReality(Program& p) {
  return p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
}

// The place is used unchecked as an index into BattingOrder and BattingOrderPosition, so it is
// forced into 1..10 here: a place of 0 reads as 1, and 12 reads as 10.
int Place(const GameState& g, int side) { return std::clamp(g.CurrentBattingPlace[side], 1, 10); }

std::array<const PlayerRecord*, 10> MeasureFielders(Program& p, int side) {
  // Entry 0 belongs to no position and stays null; the array is indexed by position number
  // directly.
  std::array<const PlayerRecord*, 10> f{};
  for (int pos = 1; pos <= 9; ++pos) {
    f[static_cast<std::size_t>(pos)] =
        GameSideEntry(p.working->PlayerTable, side, p.game->PlayerAtPosition[side][static_cast<std::size_t>(pos)]);
  }
  return f;
}

// The fielding side's players by position follow from the player table's place, the
// side and the roster places at positions 1..9 alone (no record is read). They are
// asked for at every plate appearance's draw and again for every ball in play, while
// the fielders mostly stand where they stood: kept, and looked up again when the
// table, the side or one of the places is another.
struct KeptFielders {
  // The null table and side 0 match no real request, so the first call always measures. The key
  // holds places and not record contents; the kept pointers lead into the player table itself, so
  // a record edited in place is seen without measuring again.
  const void* Table = nullptr;
  int Side = 0;
  std::array<int, 10> At{};
  std::array<const PlayerRecord*, 10> Fielders{};
};

// The places at positions 1..9 of `a` and `b` are the same: told without a branch
// for each position, four words and one place compared.
bool SamePlaces(const int* a, const int* b) {
  // Position 9 is compared alone and the other eight in pairs: 1-2, 3-4, 5-6 and 7-8. If the
  // shortstop's place goes from 12 to 15, the pair starting at 5 leaves nonzero bits in diff and
  // the arrays count as different. Entry 0 is not compared.
  std::uint64_t diff = static_cast<std::uint32_t>(a[9] ^ b[9]);
  for (std::size_t at = 1; at < 9; at += 2) {
    std::uint64_t x, y;
    // Copying the bytes reads two ints as one word without breaking the aliasing or alignment
    // rules, which a pointer cast could.
    std::memcpy(&x, a + at, sizeof x);
    std::memcpy(&y, b + at, sizeof y);
    diff |= x ^ y;
  }
  return diff == 0;
}

// There is one slot for both sides, so asking for the other side overwrites it. The reference
// returned is good until the next call that measures again; the contexts below copy the array and
// keep their own. The side indexes the game's arrays unchecked and must be valid.
const std::array<const PlayerRecord*, 10>& FieldersOf(Program& p, int side) {
  KeptFielders& kept = p.game->caches.Of<KeptFielders>(GameCache::kFielders);
  const void* table = &p.working->PlayerTable;
  const auto& at = p.game->PlayerAtPosition[side];
  if (!(kept.Table == table && kept.Side == side && SamePlaces(kept.At.data(), at.data()))) {
    kept.Fielders = MeasureFielders(p, side);
    kept.Table = table;
    kept.Side = side;
    for (std::size_t pos = 1; pos <= 9; ++pos) kept.At[pos] = at[pos];
  }
  return kept.Fielders;
}

// A player's range at a position for this game (rated when his team was loaded).
int RangeAt(Program& p, int side, int idx, int pos) {
  // Any index out of bounds gives a range of 0, whereas RangesOf marks an empty position with -1,
  // so the two results are not interchangeable for a missing fielder.
  if (side < 1 || side > kSlotCount || idx < 1 || idx > kRosterPlaces || pos < 1 || pos > 9) return 0;
  return p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)][static_cast<std::size_t>(pos)];
}

// The range of the fielder at each position (-1 where nobody plays), `fielders` being
// FieldersOf(p, side).
// A fielder found there stands at a side 1..2 and a roster place 1..100, inside
// every bound RangeAt checks, so his range is read straight from the table.
std::array<int, 10> RangesOf(Program& p, int side, const std::array<const PlayerRecord*, 10>& fielders) {
  std::array<int, 10> r{};
  // Filling with -1 keeps an empty position apart from a fielder whose range is 0; entry 0 stays
  // -1 as well.
  r.fill(-1);
  const auto& at = p.game->PlayerAtPosition[side];
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    // This test also guards the read below: with no fielder, the place stored for the position may
    // lie outside the range table.
    if (fielders[pos] == nullptr) continue;
    r[pos] = p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(at[pos])][pos];
  }
  return r;
}

int DailyForm(Program& p, int side, int idx) {
  if (side < 1 || side > kSlotCount || idx < 1 || idx > kRosterPlaces) return 0;
  return p.working->DailyPitcherForm[static_cast<std::size_t>(side)][static_cast<std::size_t>(idx)];
}

int PitchCountLimit(Program& p, int side, int idx) {
  // A pitcher with no limit entry gets 0, the same figure as a stored limit of 0.
  int* limit = PitchCountLimitOf(p, side, idx);
  return limit != nullptr ? *limit : 0;
}

// The bound is kRosterSize, as in PlayingHurt below, while the working-set tables above are
// bounded by kRosterPlaces. The side is not checked, so callers must pass a valid one.
int GamePitches(const GameState& g, int side, int idx) {
  return idx >= 1 && idx <= kRosterSize ? g.GamePitchCount[side][static_cast<std::size_t>(idx)] : 0;
}

bool PlayingHurt(const GameState& g, int side, int idx) {
  return idx >= 1 && idx <= kRosterSize && g.PlayingHurt[side][static_cast<std::size_t>(idx)] == 1;
}

// The fielding side's real-season defence, measured once per game and side and again
// only when a player's playing-hurt mark or the team changed.
double RealSeasonDefence(Program& p, int fs, int fieldingTeam) {
  GameState& g = *p.game;
  RealSeasonDefenceMemo& memo = g.picker.RealDefenceMemo[static_cast<std::size_t>(fs)];
  const auto& hurt = g.PlayingHurt[static_cast<std::size_t>(fs)];
  // The whole row of hurt marks is compared by value, so one player's mark changing is enough to
  // measure again. Ranges and real games played are not in the key: a change to those alone during
  // a game leaves the kept value standing.
  if (memo.Valid && memo.Team == fieldingTeam && memo.PlayingHurt == hurt) return memo.Value;
  std::vector<DefenderSeason> season;
  for (int idx = 1; idx <= kRosterPlaces; ++idx) {
    const PlayerRecord* r = GamePlayer(p, fs, idx);
    // A player whose record carries another team's number is left out, even though he stands on
    // this side's roster: the figure describes the team's own men.
    if (r == nullptr || r->PlayerTeamNumber != fieldingTeam) continue;
    DefenderSeason d;
    d.RealGamesPlayed = r->BattingExtrasByKind[0].GamesPlayed;
    // Pitching, position 1, takes no part in this measure.
    for (int pos = 2; pos <= 9; ++pos) {
      d.RealGamesAtPosition[static_cast<std::size_t>(pos)] =
          r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
      d.RangeAtPosition[static_cast<std::size_t>(pos)] = RangeAt(p, fs, idx, pos);
    }
    d.PlayingHurt = PlayingHurt(g, fs, idx);
    season.push_back(d);
  }
  // The key is stored together with the value; storing one without the other would let a later
  // call return a defence belonging to another team or another set of hurt marks.
  memo.Valid = true;
  memo.Team = fieldingTeam;
  memo.PlayingHurt = hurt;
  memo.Value = RealSeasonDefenceOf(season);
  return memo.Value;
}

}  // namespace

EraNorms NormsOf(Program& p, int league, int year) {
  EraNorms n = RawNorms(p, league, year);
  // Hits above 0 is the mark of a filled row. A row without hits is replaced whole by league 1's
  // 2010 row, never field by field, and if that is empty too the caller gets zeros and must cope
  // with them.
  if (n.Hits > 0) return n;
  n = RawNorms(p, 1, 2010);
  return n.Hits > 0 ? n : EraNorms{};
}

int ParkFactorByte(Program& p, int park, int year, int table, int hand) {
  const auto& parks = p.catalog->BallparkTable;
  // Park 0 is refused along with numbers past the end of the table, so a game without a known park
  // gets 0 here and not some other park's factor.
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size() || table < 0 || table > 3) return 0;
  if (year < kFirstFactorYear || year > kLastFactorYear) return 0;
  // Any hand other than 1 is read as 2, which keeps the index valid whatever the caller passes.
  int h = hand == 1 ? 1 : 2;
  return parks[static_cast<std::size_t>(park)].ParkYearFactors[static_cast<std::size_t>(table)][ParkFactorIndex(h, year)];
}

namespace {

// The park factors of a program's catalogue, as the base rates look them up.
struct ProgramParkFactor {
  // The pointer is borrowed: the program must outlive every inputs struct holding this lookup.
  Program* p;
  int operator()(int park, int year, int table, int hand) const { return ParkFactorByte(*p, park, year, table, hand); }
};

}  // namespace

PlayerRecord* MatchupBatter(Program& p) { return GamePlayer(p, p.game->BattingSide, p.game->BatterIndex); }
PlayerRecord* MatchupPitcher(Program& p) { return GamePlayer(p, p.game->FieldingSide, p.game->PitcherIndex); }

BaseRateInputs GatherBaseRateInputs(Program& p) {
  BaseRateInputs in;
  GatherBaseRateInputsInto(p, in);
  return in;
}

// The order matters: the pitch half works out CountApplies from the FullCall that the matchup half
// has just set. A caller that refreshes the pitch half alone must hold inputs whose matchup half
// is still current.
void GatherBaseRateInputsInto(Program& p, BaseRateInputs& in) {
  GatherBaseRateMatchupInto(p, in);
  GatherBaseRatePitchInto(p, in);
}

void GatherBaseRateMatchupInto(Program& p, BaseRateInputs& in) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  in.Batter = MatchupBatter(p);
  in.Pitcher = MatchupPitcher(p);
  in.BatterSplit = g.BatterSplit;
  in.PitcherSplit = g.PitcherSplit;
  // The lines and the matchup seasons below are taken from the picker as they stand, so they must
  // be settled for this batter and pitcher before this runs.
  in.Bat = k.Lines.Batter;
  in.Pit = k.Lines.Pitcher;
  in.MatchupBatterYear = k.MatchupBatterYear;
  in.MatchupBatterLeague = k.MatchupBatterLeague;
  in.MatchupPitcherYear = k.MatchupPitcherYear;
  in.MatchupPitcherLeague = k.MatchupPitcherLeague;
  in.MatchupBatterPark = k.MatchupBatterPark;
  in.MatchupPitcherPark = k.MatchupPitcherPark;
  // Batter and pitcher mostly come from one league season (and the game's norms may
  // be that season's too): a season's norms are looked up once and copied.
  const bool oneSeason = k.MatchupPitcherLeague == k.MatchupBatterLeague && k.MatchupPitcherYear == k.MatchupBatterYear;
  in.BatterNorms = NormsOf(p, k.MatchupBatterLeague, k.MatchupBatterYear);
  in.PitcherNorms = oneSeason ? in.BatterNorms : NormsOf(p, k.MatchupPitcherLeague, k.MatchupPitcherYear);
  in.GameEra = g.GameEra;
  // The norm season is written to the picker's state and outlasts this call. It has to happen
  // before the comparisons below, which would otherwise test the season left from earlier.
  if (g.GameEra == 1) {
    k.NormYear = 1991;
    k.NormLeague = 1;
  }
  if (g.GameEra < 1) {
    in.GameNorms = EraNorms{};
  } else if (k.NormLeague == k.MatchupBatterLeague && k.NormYear == k.MatchupBatterYear) {
    // The batter's norms already went through NormsOf, its fallback included, so the copy equals
    // what a fresh lookup would give. With era 1 and a batter from league 1's 1991 season, for
    // example, the game's norms come from here.
    in.GameNorms = in.BatterNorms;
  } else if (k.NormLeague == k.MatchupPitcherLeague && k.NormYear == k.MatchupPitcherYear) {
    in.GameNorms = in.PitcherNorms;
  } else {
    in.GameNorms = NormsOf(p, k.NormLeague, k.NormYear);
  }
  in.AlternateReality = AlternateReality(p);
  in.FullCall = g.ChancesOnly != "Y";
  in.ParkEffects = p.rules->LeagueRules.ApplyParkEffects == 1;
  // Outside a game the analysis window names no home team here: the park stays neutral.
  bool analysisOutsideGame = p.session.GameInProgress != "Y" && k.MatchupAnalysisCall == 1;
  in.ParkYear = analysisOutsideGame ? 0 : TeamSeasonYearOf(p, SlotTeamNumberOf(p, 2));
  // A kept lookup already reading this program's parks is left as it is.
  const auto* lookup = in.ParkFactor.target<ProgramParkFactor>();
  if (lookup == nullptr || lookup->p != &p) in.ParkFactor = ProgramParkFactor{&p};
  in.KeptParkFactors = &PickerParkFactors(*p.game);
  in.ParkSource = &p.catalog->BallparkTable;
}

void GatherBaseRatePitchInto(Program& p, BaseRateInputs& in) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  in.ColdRelieverPenalty = g.ColdRelieverPenalty[g.FieldingSide];
  in.StealCalled = g.StealCalled;
  // CountApplies below needs a game in progress and under way. Pitch by pitch, it can hold on a
  // chances-only call but not on a full one. For a matchup analysis the batter must also be the
  // man due at the current batting place, since the count belongs to him and not to some other
  // batter being looked up.
  in.AtBatMode = g.PitchByPitchMode == 0;
  // Told pitch by pitch on a full call the count never applies: the rest is not read.
  in.CountApplies = (in.AtBatMode || !in.FullCall) && p.session.GameInProgress == "Y" &&
                    p.session.GameUnderway == "Y" &&
                    (k.MatchupAnalysisCall != 1 ||
                     g.BatterIndex == g.BattingOrder[g.BattingSide][static_cast<std::size_t>(Place(g, g.BattingSide))]);
  in.Balls = g.Balls;
  in.Strikes = g.Strikes;
  in.Outs = g.Outs;
  in.BasesOccupied = g.BasesOccupied;
  in.WindDirection = g.Weather.WindDirection;
  in.WindSpeed = g.Weather.WindSpeed;
  in.ParkNumber = GameParkNumber(p);
}

namespace {

// The fielding side's facts, measured afresh. One pass over the positions settles
// the fielders' ranges (as RangesOf reads them), whether they all come from the
// pitcher's team season, and whether they all play in his league; the batters'
// leagues are read only while that still holds.
void MeasureFieldingSide(Program& p, int fs, int bs, const PlayerRecord* pitcher, FieldingSideFacts& out) {
  GameState& g = *p.game;
  // Both flags start true and can be cleared but not set again, so with no pitcher, or with nobody
  // in the field, they stay true. A caller cannot take true as proof that nine fielders were
  // compared.
  out.TeamMakeupPro = true;
  out.AllPlayersInPitchersLeague = true;
  out.RangeAtFieldPosition[0] = -1;
  if (fs >= 1 && fs <= 2) {
    const auto side = static_cast<std::size_t>(fs);
    const auto& at = g.PlayerAtPosition[side];
    const auto& players = p.working->PlayerTable[side];
    const auto& ranges = p.working->PositionRange[side];
    for (std::size_t pos = 1; pos <= 9; ++pos) {
      const int idx = at[pos];
      // The place is checked before it indexes the tables. An empty position gets -1 and leaves
      // both flags as they were.
      if (idx < 1 || idx > kRosterPlaces) {
        out.RangeAtFieldPosition[pos] = -1;
        continue;
      }
      const auto i = static_cast<std::size_t>(idx);
      const PlayerRecord& f = players[i];
      out.RangeAtFieldPosition[pos] = ranges[i][pos];
      // The range is stored before this skip, so the ranges, and the defence computed from them,
      // are complete even without a pitcher.
      if (pitcher == nullptr) continue;
      // Position 1 is exempt from the park and year test but not from the league test below. A
      // single fielder from the same park but another year, say 1976 against the pitcher's 1975,
      // clears the flag.
      if (pos >= 2 && (f.StatParkNumber != pitcher->StatParkNumber || f.StatYear != pitcher->StatYear)) {
        out.TeamMakeupPro = false;
      }
      if (f.StatLeague != pitcher->StatLeague) out.AllPlayersInPitchersLeague = false;
    }
  } else {
    out.RangeAtFieldPosition.fill(-1);
  }
  out.FieldDefence = FieldDefenceOf(out.RangeAtFieldPosition);
  if (pitcher != nullptr && out.AllPlayersInPitchersLeague) {
    // Places 1..9 alone are looked at, and a place with no player does not count against the
    // league.
    for (int place = 1; place <= 9; ++place) {
      const PlayerRecord* b = GameSideEntry(p.working->PlayerTable, bs, g.BattingOrder[bs][static_cast<std::size_t>(place)]);
      if (b != nullptr && b->StatLeague != pitcher->StatLeague) out.AllPlayersInPitchersLeague = false;
    }
  }
}

// Asked before every pitch, while the fielders, the pitcher and the batting order
// mostly stay as they were: kept for each fielding side and measured again when one
// of them (or the game) is another.
const FieldingSideFacts& FieldingSideFactsOf(Program& p, int fs, int bs, const PlayerRecord* pitcher) {
  GameState& g = *p.game;
  FieldingSideFacts& fresh = g.caches.Of<FieldingSideFacts>(GameCache::kFieldingSideFacts);
  const bool sides = fs >= 1 && fs <= 2 && bs >= 1 && bs <= 2;
  // A side outside 1..2 has no memo of its own, so the facts go to a shared slot that the next
  // such call overwrites; the memo array is then not indexed at all.
  if (!sides) {
    MeasureFieldingSide(p, fs, bs, pitcher, fresh);
    return fresh;
  }
  FieldingSideMemo& m = PickerFieldingSides(g)[static_cast<std::size_t>(fs)];
  const auto& at = g.PlayerAtPosition[static_cast<std::size_t>(fs)];
  const auto& order = g.BattingOrder[static_cast<std::size_t>(bs)];
  const void* players = &p.working->PlayerTable;
  // The pitcher is compared by address, so editing his league, park or year in place does not
  // trigger a new measurement. Owner and Players tie the facts to this game object and this player
  // table, whose addresses the kept pitcher pointer depends on.
  if (m.Valid && m.Owner == &g && m.Players == players && m.Pitcher == pitcher && m.BattingSide == bs &&
      m.PlayerAtPosition == at && m.BattingOrder == order) {
    return m.Facts;
  }
  MeasureFieldingSide(p, fs, bs, pitcher, m.Facts);
  m.Valid = true;
  m.Owner = &g;
  m.Players = players;
  m.Pitcher = pitcher;
  m.BattingSide = bs;
  m.PlayerAtPosition = at;
  m.BattingOrder = order;
  return m.Facts;
}

}  // namespace

AdjustmentContext GatherAdjustmentContext(Program& p) {
  AdjustmentContext c;
  GatherAdjustmentContextInto(p, c);
  return c;
}

// The optional base-rate inputs merely spare a lookup of norms; passing null gives the same
// result. As with the base rates, the matchup half runs first, because the pitch half reads
// c.FullCall to decide IsSavePitcher.
void GatherAdjustmentContextInto(Program& p, AdjustmentContext& c, const BaseRateInputs* gathered) {
  GatherAdjustmentMatchupInto(p, c, gathered);
  GatherAdjustmentPitchInto(p, c);
}

void GatherAdjustmentMatchupInto(Program& p, AdjustmentContext& c, const BaseRateInputs* gathered) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  int bs = g.BattingSide, fs = g.FieldingSide;
  c.Batter = MatchupBatter(p);
  c.Pitcher = MatchupPitcher(p);
  c.BatterSplit = g.BatterSplit;
  c.PitcherSplit = g.PitcherSplit;
  c.MatchupHands = k.MatchupHands;
  c.MatchupBatterYear = k.MatchupBatterYear;
  c.MatchupBatterLeague = k.MatchupBatterLeague;
  c.MatchupPitcherYear = k.MatchupPitcherYear;
  c.MatchupPitcherLeague = k.MatchupPitcherLeague;
  c.GenericSplits = k.Lines.GenericSplits;
  c.AlternateReality = AlternateReality(p);
  c.FullCall = g.ChancesOnly != "Y";
  c.GameInProgress = p.session.GameInProgress == "Y";
  c.MatchupAnalysisCall = k.MatchupAnalysisCall == 1;
  c.LeagueSpeedScale = LeagueSpeedScaleOf(g.RealSeasonRosters == 1, p.directory->LeagueRunningRating);
  c.LhPitcherBoostRule = rules.DraftLeftHandedPitcherBoost == 1;
  c.ActiveTeamCount = g.ActiveTeamCount;
  int fieldingTeam = SlotTeamNumberOf(p, fs);
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  // The number is tested first, so the city is not looked up for teams numbered 39 or lower.
  c.ChicagoFieldingSide = fieldingTeam > 39 && TeamCityOf(p, fieldingTeam).rfind("Chicago", 0) == 0;

  // The defence: who is on the field, and the real season the pitcher's record holds.
  const FieldingSideFacts& facts = FieldingSideFactsOf(p, fs, bs, c.Pitcher);
  c.RangeAtFieldPosition = facts.RangeAtFieldPosition;
  c.TeamMakeupPro = facts.TeamMakeupPro;
  c.AllPlayersInPitchersLeague = facts.AllPlayersInPitchersLeague;
  c.FieldDefence = facts.FieldDefence;
  c.RecentMixedLeagueYear = TeamSeasonYearOf(p, 1) > 1989;
  // Measured again only when a playing-hurt mark changed (RealSeasonDefence's memo).
  c.RealSeasonDefence = RealSeasonDefence(p, fs, fieldingTeam);
  c.PitchersUsed = g.PitchersUsedCount[fs];
  // On a chances-only call during a game, a pitcher who is not the man at position 1 is counted as
  // if he had come in: with 2 used so far, he is judged as the third. Only the context's copy is
  // raised, not the game's own count.
  if (!c.FullCall && c.GameInProgress && g.PitcherIndex != g.PlayerAtPosition[fs][1]) ++c.PitchersUsed;
  // This asks which position is held by the batting place now due, not who the matchup's batter
  // is, so the two can differ when another batter is being looked up.
  c.PitcherBatting = g.BattingOrderPosition[bs][static_cast<std::size_t>(Place(g, bs))] == 1;
  c.AllowReplayReviews = rules.AllowReplayReviews == 1;
  c.HrReviewsOnly = rules.HrReviewsOnly == 1;
  const int year = k.MatchupBatterYear;
  // The gathered norms serve when either player comes from league 1 in the batter's year. A league
  // 2 batter of 1985 facing a league 1 pitcher of 1985 takes the pitcher's norms; if both are from
  // league 2, the season is looked up.
  if (gathered != nullptr && gathered->MatchupBatterLeague == 1 && gathered->MatchupBatterYear == year) {
    c.League1BatterSeason = gathered->BatterNorms;
  } else if (gathered != nullptr && gathered->MatchupPitcherLeague == 1 && gathered->MatchupPitcherYear == year) {
    c.League1BatterSeason = gathered->PitcherNorms;
  } else {
    c.League1BatterSeason = NormsOf(p, 1, year);
  }
}

void GatherAdjustmentPitchInto(Program& p, AdjustmentContext& c) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  int bs = g.BattingSide, fs = g.FieldingSide;
  c.BatPA = k.BatPA;
  c.PitPA = k.PitPA;
  c.PitSplitPA = k.PitSplitPA;
  c.PitchByPitch = g.PitchByPitchMode == 1;
  c.GameUnderway = p.session.GameUnderway == "Y";
  c.Inning = g.Inning;
  c.Outs = g.Outs;
  c.Balls = g.Balls;
  c.Strikes = g.Strikes;
  c.BattingSide = bs;
  c.BattingRuns = g.RunsBySide[bs];
  c.FieldingRuns = g.RunsBySide[fs];
  c.BasesOccupied = g.BasesOccupied;
  c.EitherSideHuman = g.SideManagerKind[1] == "H" || g.SideManagerKind[2] == "H";
  c.HitAndRunOn = g.driver.HitAndRunOn;
  c.BuntOn = g.BuntOn;
  c.PitchApproach = g.PitchApproach.View();
  c.InfieldDefense = g.InfieldDefense.View();
  c.OutfieldDefense = g.OutfieldDefense.View();
  c.HoldRunnerState = g.HoldRunnerState;
  c.IsSavePitcher = c.FullCall && g.PitcherIndex == g.SavePitcher;
  c.GamePitchCount = GamePitches(g, fs, g.PitcherIndex);
  c.PitchCountLimit = PitchCountLimit(p, fs, g.PitcherIndex);
  // Set on every gather, so that a context reused from pitch to pitch does not carry an earlier
  // level along.
  c.LeagueOffenseLevel = 0;
}

namespace {

// Every field of the rules but the three tables.
void GatherUsageRuleFigures(Program& p, UsageRules& u) {
  // Both ways of gathering the rules share these figures, so a new rule field added here reaches
  // the copied form and the view alike.
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  u.AlternateReality = AlternateReality(p);
  u.BattingUsageBasis = r.BattingUsageBasis;
  u.PitchingUsageBasis = r.PitchingUsageBasis;
  u.UsageExemptMinBatting = r.UsageExemptAtBats;
  u.UsageExemptMaxOps = r.UsageExemptOps;
  u.UsageExemptMinPitching = r.UsageExemptInnings;
  u.UsageExemptMinWhip = r.UsageExemptWhip;
  u.UsageOnSplitsRule = r.UsageRulesForSplits == 1;
  u.CarryOverToPlayoffs = r.LeagueRuleOptions[rule_option::kCarryOverUsageToPlayoffs] == 1;
}

}  // namespace

void GatherUsageRulesInto(Program& p, UsageRules& u) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  GatherUsageRuleFigures(p, u);
  // Each half of the league's table (301 levels, the regular season then the
  // playoffs) is its row; the two rows lie end to end as the halves do, so the
  // table is copied as one block.
  auto rows = [](UsagePenaltyTable& out, const UsageLevelTable& t) {
    // The league's table must hold exactly two rows, 602 levels for rows of 301, and both types
    // must have the same size in bytes. If either layout changes, the build stops here instead of
    // the copy below shifting or overrunning levels.
    static_assert(std::tuple_size_v<UsageLevelTable> == 2 * std::tuple_size_v<UsagePenaltyTable::value_type>);
    static_assert(sizeof(UsagePenaltyTable) == sizeof(UsageLevelTable));
    std::memcpy(static_cast<void*>(&out), t.data(), sizeof out);
  };
  rows(u.BattingUsagePenalties, r.BattingUsageLevels);
  rows(u.PitchingUsagePenalties, r.PitchingUsageLevels);
  rows(u.StartsUsagePenalties, r.StartsUsageLevels);
  // Clearing the pointers matters when the struct was filled as a view before: they would
  // otherwise still lead to the league's tables beside the fresh copies.
  u.BattingLevels = u.PitchingLevels = u.StartsLevels = nullptr;
}

// Nothing is copied from the three tables: the pointers lead into the league's rules, so the rules
// must outlive the struct and later edits show through it. The struct's own tables keep whatever
// they held and are not to be read after this call.
void GatherUsageRuleViewInto(Program& p, UsageRules& u) {
  const LeagueRulesRecord& r = p.rules->LeagueRules;
  GatherUsageRuleFigures(p, u);
  u.BattingLevels = r.BattingUsageLevels.data();
  u.PitchingLevels = r.PitchingUsageLevels.data();
  u.StartsLevels = r.StartsUsageLevels.data();
}

UsageRules GatherUsageRules(Program& p) {
  UsageRules u;
  GatherUsageRulesInto(p, u);
  return u;
}

UsageInputs GatherUsageInputs(Program& p) {
  GameState& g = *p.game;
  UsageInputs in;
  in.Batter = MatchupBatter(p);
  in.Pitcher = MatchupPitcher(p);
  in.BatterPlayoff = GamePlayerPlayoff(p, g.BattingSide, g.BatterIndex);
  in.PitcherPlayoff = GamePlayerPlayoff(p, g.FieldingSide, g.PitcherIndex);
  in.BatterSplit = g.BatterSplit;
  in.PlayoffGame = g.PlayoffGameFlag == "Y";
  // The starter is recognised as the first entry in the list of pitchers used, which counts from
  // 1.
  in.PitcherIsStarter = g.PitcherIndex == g.PitchersUsedList[g.FieldingSide][1];
  // The OPS is worked out just when the exemption by OPS is in force; otherwise the field keeps
  // its default and means nothing.
  if (p.rules->LeagueRules.UsageExemptOps > 0) {
    in.BatterOps = CalcBatterOps(p, g.BattingSide, g.BatterIndex, 1);
  }
  return in;
}

PaDrawContext GatherPaDrawContext(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  int bs = g.BattingSide, fs = g.FieldingSide;
  PaDrawContext c;
  c.Batter = MatchupBatter(p);
  c.Pitcher = MatchupPitcher(p);
  c.Fielders = FieldersOf(p, fs);
  c.BatterSplit = g.BatterSplit;
  c.PitcherSplit = g.PitcherSplit;
  c.PickoffAttempts = g.PickoffAttempts;
  c.PitchByPitch = g.PitchByPitchMode == 1;
  c.Balls = g.Balls;
  c.Strikes = g.Strikes;
  c.Outs = g.Outs;
  c.Inning = g.Inning;
  c.BattingSide = bs;
  c.RegulationInnings = g.RegulationInnings;
  c.BasesOccupied = g.BasesOccupied;
  c.BattingManagerKind = g.SideManagerKind[bs];
  c.FieldingManagerKind = g.SideManagerKind[fs];
  c.LeagueFlyBallShare = p.directory->LeagueFlyBallShare;
  c.LeagueCatcherFlyShare = p.directory->LeagueCatcherFlyShare;
  c.PitchCountLimit = PitchCountLimit(p, fs, g.PitcherIndex);
  c.GamePitchCount = GamePitches(g, fs, g.PitcherIndex);
  if (c.Pitcher != nullptr) {
    // Days with pitches are counted, not the pitches: 0, 35, 0 and 12 over the four days give 2.
    // The sum relies on the context being new, with the count starting at 0.
    for (int d = 1; d <= 4; ++d) c.RecentDaysPitched += c.Pitcher->PitchesOnPreviousDays[static_cast<std::size_t>(d)] != 0;
  }
  c.PitcherDailyForm = DailyForm(p, fs, g.PitcherIndex);
  c.PitcherPlayingHurt = PlayingHurt(g, fs, g.PitcherIndex);
  c.BatterPlayingHurt = PlayingHurt(g, bs, g.BatterIndex);
  int place = Place(g, bs);
  // The batter must be the man listed at the current place; without this, another batter being
  // looked up could be taken for the catcher because the place due belongs to position 2.
  bool batterDue = g.BatterIndex == g.BattingOrder[bs][static_cast<std::size_t>(place)];
  c.TiredCatcherBatting = rules.CatcherFatigue == 1 && NeedsRestOf(p, bs, g.BatterIndex) == 1 &&
                          g.BattingOrderPosition[bs][static_cast<std::size_t>(place)] == 2 && batterDue;
  c.WindDirection = g.Weather.WindDirection;
  c.WindSpeed = g.Weather.WindSpeed;
  c.MatchupBatterYear = k.MatchupBatterYear;
  c.MatchupPitcherLeague = k.MatchupPitcherLeague;
  c.BattingRuns = g.RunsBySide[bs];
  c.FieldingRuns = g.RunsBySide[fs];
  c.BattingInningRuns = g.InningRuns[bs][static_cast<std::size_t>(InningRow(g.Inning))];
  c.AlternateReality = AlternateReality(p);
  c.DiveAndRiskyPlay = rules.DiveAndRiskyPlayOptions == 1;
  c.HitAndRunOn = g.driver.HitAndRunOn;
  return c;
}

BattedBallContext GatherBattedBallContext(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  int fs = g.FieldingSide;
  BattedBallContext c;
  // The drawn result and its marks (bang-bang, catcher's fly, infielder's fly) are read back from
  // the game, so the draw's result must be stored there before this is called.
  c.PlayResult = g.PlayResult;
  c.BuntOn = g.BuntOn;
  c.SqueezeOn = g.driver.SqueezeOn;
  if (g.driver.BuntCall == "HIT") c.BuntHitCall = "BUNT-HIT";
  c.HitAndRunOn = g.driver.HitAndRunOn;
  c.RunAndHitOn = g.driver.RunAndHitOn;
  c.BangBang = g.play.BangBangFlag == "Y";
  c.CatcherFly = g.play.CatcherFlyDrawn == 1;
  c.InfielderFly = g.play.InfielderFlyDrawn;
  // A share of 0 means the league's figure is unknown, and the rule is then off.
  c.CatcherFlyRule = p.directory->LeagueCatcherFlyShare > 0;
  c.InfieldDefense = g.InfieldDefense;
  c.OutfieldDefense = g.OutfieldDefense;
  c.BasesOccupied = g.BasesOccupied;
  c.Outs = g.Outs;
  // The split names cross over: PitcherSplit is the hand the pitcher faces, which is the batter's.
  c.BatterHand = g.PitcherSplit;
  c.HitRate = k.Rates.HitRate;
  c.HomeRunRate = k.Rates.HomeRunRate;
  int pitches = GamePitches(g, fs, g.PitcherIndex), limit = PitchCountLimit(p, fs, g.PitcherIndex);
  // At exactly the limit, 95 pitches against 95, he is at it but not over it; one pitch more sets
  // both flags.
  c.PitcherOverLimit = pitches > limit;
  c.PitcherAtLimit = pitches >= limit;
  c.Batter = MatchupBatter(p);
  c.Fielders = FieldersOf(p, fs);
  // The fielders passed must be those of the same side, since their null entries decide which
  // places are safe to look up.
  c.RangeAtPosition = RangesOf(p, fs, c.Fielders);
  c.PitcherDailyForm = DailyForm(p, fs, g.PitcherIndex);
  for (int pos = 7; pos <= 9; ++pos) {
    double f = g.OutfieldPutoutFactors[static_cast<std::size_t>(pos)];
    // A factor that was not set, or is not above 0, becomes 1, which leaves a multiplied figure
    // unchanged where 0 would wipe it out.
    c.OutfieldPutoutFactors[static_cast<std::size_t>(pos)] = f > 0 ? f : 1;
  }
  c.FlyBallFactor = g.FlyBallFactor > 0 ? g.FlyBallFactor : 1;
  // The raw row is used without the 2010 fallback, so a season outside the table gives 0 double
  // plays and not another season's figure. With no batter the field keeps its default.
  if (c.Batter != nullptr) c.League1Gidp = RawNorms(p, 1, c.Batter->StatYear).GroundedIntoDoublePlays;
  return c;
}

}  // namespace bb
