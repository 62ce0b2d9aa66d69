#include "engine/picker/matchup_memo.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/driver/code_lists.h"
#include "engine/picker/base_rates.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/usage_penalties.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/program.h"
#include "program/working_set.h"

namespace bb {

static_assert(std::is_trivially_copyable_v<MatchupRateKey>);

namespace {

enum KeyFlag : std::uint32_t {
  kAlternateReality = 1u << 0,
  kFullCall = 1u << 1,
  kStealCalled = 1u << 2,
  kAtBatMode = 1u << 3,
  kCountApplies = 1u << 4,
  kParkEffects = 1u << 5,
  kGenericSplits = 1u << 6,
  kPitchByPitch = 1u << 7,
  kGameInProgress = 1u << 8,
  kGameUnderway = 1u << 9,
  kMatchupAnalysisCall = 1u << 10,
  kHitAndRunOn = 1u << 11,
  kHitAndRunFullCount = 1u << 12,
  kLhPitcherBoostRule = 1u << 13,
  kIsSavePitcher = 1u << 14,
  kChicagoFieldingSide = 1u << 15,
  kTeamMakeupPro = 1u << 16,
  kRecentMixedLeagueYear = 1u << 17,
  kAllPlayersInPitchersLeague = 1u << 18,
  kAllowReplayReviews = 1u << 19,
  kHrReviewsOnly = 1u << 20,
  kPitcherBatting = 1u << 21,
  kUsageApplied = 1u << 22,
};

void Set(std::uint32_t& flags, KeyFlag f, bool on) {
  if (on) flags |= f;
}

std::array<std::uint8_t, 12> RatingsOf(const PlayerRecord& b, const PlayerRecord& p) {
  return {static_cast<std::uint8_t>(b.Bats),        static_cast<std::uint8_t>(p.Throws), b.HitAndRunRating,
          b.BuntHitRating,                          b.BuntSacRating,                     b.BaseRunningRating,
          p.StarterRating,                          p.ReliefRating,                      p.CloserRating,
          p.ClutchPitchingRating,                   static_cast<std::uint8_t>(p.Bats),   static_cast<std::uint8_t>(b.Throws)};
}

// The text's first bytes, zeros after it: a few bytes set one by one, where a copy of
// a length known only at run time would be a library call before every pitch.
template <std::size_t N>
void CopyPadded(std::string_view text, std::array<char, N>& out) {
  for (std::size_t i = 0; i < N; ++i) out[i] = i < text.size() ? text[i] : '\0';
}

// A bit for each position 1..9 whose range is 0: a test and a shift a position, no
// branch (the key is made before every pitch).
std::uint16_t UnratedFieldersOf(const std::array<int, 10>& range) {
  std::uint32_t unrated = 0;
  for (std::size_t pos = 1; pos <= 9; ++pos) unrated |= static_cast<std::uint32_t>(range[pos] == 0) << pos;
  return static_cast<std::uint16_t>(unrated);
}

}  // namespace

void MakeMatchupRateKey(const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult* usage,
                        MatchupRateKey& key, int blowout) {
  std::memset(static_cast<void*>(&key), 0, sizeof key);
  RefreshMatchupRateKey(in, c, usage, key, blowout);
}

namespace {

void RefreshMatchupKeyPart(const BaseRateInputs& in, const AdjustmentContext& c, MatchupKeyPart& key) {
  const PlayerRecord& b = *in.Batter;
  const PlayerRecord& p = *in.Pitcher;
  key.Batter = in.Batter;
  key.Pitcher = in.Pitcher;
  key.BatterLines = b.SplitBattingLines;
  key.PitcherLines = p.SplitPitchingLines;
  key.BatterCombined = b.CombinedBattingLine;
  key.PitcherCombined = p.CombinedPitchingLine;
  key.BatterRealGamesPitched = b.PitchingTotals[0].GamesPitched;
  key.PitcherRealGamesPitched = p.PitchingTotals[0].GamesPitched;
  key.PitcherRealOutsPitched = p.PitchingTotals[0].OutsPitched;
  key.BatterStatYear = b.StatYear;
  key.BatterStatLeague = b.StatLeague;
  key.PitcherStatYear = p.StatYear;
  key.PitcherStatLeague = p.StatLeague;
  key.Ratings = RatingsOf(b, p);

  key.BatterSplit = in.BatterSplit;
  key.PitcherSplit = in.PitcherSplit;
  key.Bat = in.Bat;
  key.Pit = in.Pit;
  key.MatchupBatterYear = in.MatchupBatterYear;
  key.MatchupBatterLeague = in.MatchupBatterLeague;
  key.MatchupPitcherYear = in.MatchupPitcherYear;
  key.MatchupPitcherLeague = in.MatchupPitcherLeague;
  key.MatchupBatterPark = in.MatchupBatterPark;
  key.MatchupPitcherPark = in.MatchupPitcherPark;
  key.BatterNorms = in.BatterNorms;
  key.PitcherNorms = in.PitcherNorms;
  key.GameNorms = in.GameNorms;
  key.League1BatterSeason = c.League1BatterSeason;
  key.GameEra = in.GameEra;
  key.ParkYear = in.ParkEffects ? in.ParkYear : 0;

  key.ActiveTeamCount = c.ActiveTeamCount;
  key.FieldDefence = c.FieldDefence;
  CopyPadded(c.MatchupHands, key.Hands);
  key.UnratedFielders = UnratedFieldersOf(c.RangeAtFieldPosition);

  std::uint32_t f = 0;
  Set(f, kAlternateReality, in.AlternateReality || c.AlternateReality);
  Set(f, kFullCall, in.FullCall || c.FullCall);
  Set(f, kParkEffects, in.ParkEffects);
  Set(f, kGenericSplits, c.GenericSplits);
  Set(f, kGameInProgress, c.GameInProgress);
  Set(f, kMatchupAnalysisCall, c.MatchupAnalysisCall);
  Set(f, kLhPitcherBoostRule, c.LhPitcherBoostRule);
  Set(f, kChicagoFieldingSide, c.ChicagoFieldingSide);
  Set(f, kTeamMakeupPro, c.TeamMakeupPro);
  Set(f, kRecentMixedLeagueYear, c.RecentMixedLeagueYear);
  Set(f, kAllPlayersInPitchersLeague, c.AllPlayersInPitchersLeague);
  Set(f, kAllowReplayReviews, c.AllowReplayReviews);
  Set(f, kHrReviewsOnly, c.HrReviewsOnly);
  key.Flags = f;
}

void RefreshPitchKeyPart(const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult* usage,
                         PitchKeyPart& key, int blowout) {
  key.ColdRelieverPenalty = in.ColdRelieverPenalty;
  // The base chances read the balls in at-bat mode or where the count applies, and
  // the strikes only where it applies; the adjustments read the full count of a
  // hit-and-run told pitch by pitch (below).
  key.Balls = in.AtBatMode || in.CountApplies ? in.Balls : 0;
  key.Strikes = in.CountApplies ? in.Strikes : 0;
  key.Outs = in.Outs;
  // A direction longer than the key's room reads as no direction the chances know.
  if (in.WindDirection.size() <= key.WindDirection.size()) {
    key.WindDirection.fill(0);
    std::memcpy(key.WindDirection.data(), in.WindDirection.data(), in.WindDirection.size());
  } else {
    key.WindDirection.fill('?');
  }
  key.WindSpeed = in.WindSpeed;
  key.ParkNumber = in.ParkEffects ? in.ParkNumber : 0;

  key.Inning = c.Inning;
  key.BattingRuns = c.BattingRuns;
  key.FieldingRuns = c.FieldingRuns;
  key.PitchersUsed = c.PitchersUsed;
  key.LeagueOffenseLevel = c.LeagueOffenseLevel;
  key.RealSeasonDefence = c.RealSeasonDefence;
  // Without the penalties both multipliers stay as zeroing left them.
  key.BatterUsageMultiplier = usage != nullptr ? usage->BatterMultiplier : 0.0;
  key.PitcherUsageMultiplier = usage != nullptr ? usage->PitcherMultiplier : 0.0;
  key.BasesOccupied = in.BasesOccupied;
  key.PitchApproach = OneOf(c.PitchApproach, {"AROUND"}) ? 1 : OneOf(c.PitchApproach, {"AGGRESSIVE"}) ? 2 : 0;
  const FatigueStep fatigue = PitchCountFatigueStep(c, blowout == kBlowoutUnknown ? Blowout(c) : blowout);
  key.FatigueRuns = fatigue.Runs ? 1 : 0;
  key.FatigueShare = fatigue.Share;
  key.FatigueRow = fatigue.Row;

  std::uint32_t f = 0;
  Set(f, kStealCalled, in.StealCalled);
  Set(f, kAtBatMode, in.AtBatMode);
  Set(f, kCountApplies, in.CountApplies);
  Set(f, kPitchByPitch, c.PitchByPitch);
  Set(f, kGameUnderway, c.GameUnderway);
  Set(f, kHitAndRunOn, c.HitAndRunOn);
  Set(f, kHitAndRunFullCount, c.HitAndRunOn && c.PitchByPitch && c.Balls == 3 && c.Strikes == 2 && c.Outs <= 1);
  Set(f, kIsSavePitcher, c.IsSavePitcher);
  Set(f, kPitcherBatting, c.PitcherBatting);
  Set(f, kUsageApplied, usage != nullptr);
  key.Flags = f;
}

}  // namespace

void RefreshMatchupRateKey(const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult* usage,
                           MatchupRateKey& key, int blowout) {
  // Every field is written whole, the arrays filled only in part cleared first, so
  // that the bytes equal those of a key zeroed and made afresh.
  RefreshMatchupKeyPart(in, c, key.Matchup);
  RefreshPitchKeyPart(in, c, usage, key.Pitch, blowout);
}

int MatchupDrawOutcome(int hitByPitchShift, const AfterUsageDraws& draws) {
  return std::clamp(hitByPitchShift, 0, 2) * 8 + (draws.ChicagoLongHits ? 4 : 0) + (draws.DoublesWiped ? 2 : 0) +
         (draws.ThinPitcherCapped ? 1 : 0);
}

namespace {

// A new generation for the memo's current key: every entry made before reads as empty.
void StartGeneration(MatchupRateMemo& memo, const void* owner) {
  memo.Valid = true;
  memo.Owner = owner;
  ++memo.Generation;
}

MatchupRateEntry& EntryOf(MatchupRateMemo& memo, int outcome) {
  MatchupRateEntry& e = memo.Entries[static_cast<std::size_t>(outcome)];
  if (e.Generation != memo.Generation) {
    e.Valid = false;
    e.Generation = memo.Generation;
  }
  return e;
}

}  // namespace

MatchupRateEntry& MatchupRateEntryFor(MatchupRateMemo& memo, const void* owner, const MatchupRateKey& key,
                                      int outcome) {
  MatchupRateKey& current = memo.Keys[static_cast<std::size_t>(memo.Current)];
  if (!memo.Valid || memo.Owner != owner || !SameMatchupRateKey(current, key)) {
    current = key;
    // A copy's padding is not known to be zero: made afresh before it is refreshed.
    memo.Made[static_cast<std::size_t>(memo.Current)] = false;
    StartGeneration(memo, owner);
  }
  return EntryOf(memo, outcome);
}

MatchupRateEntry& MatchupRateEntryForInputs(MatchupRateMemo& memo, const void* owner, const BaseRateInputs& in,
                                            const AdjustmentContext& c, const UsageResult* usage, int outcome,
                                            int blowout) {
  const std::size_t spare = memo.Current == 0 ? 1 : 0;
  MatchupRateKey& next = memo.Keys[spare];
  if (memo.Made[spare]) {
    RefreshMatchupRateKey(in, c, usage, next, blowout);
  } else {
    MakeMatchupRateKey(in, c, usage, next, blowout);
    memo.Made[spare] = true;
  }
  if (!memo.Valid || memo.Owner != owner ||
      !SameMatchupRateKey(memo.Keys[static_cast<std::size_t>(memo.Current)], next)) {
    memo.Current = static_cast<int>(spare);
    StartGeneration(memo, owner);
  }
  return EntryOf(memo, outcome);
}

MatchupRateEntry& MatchupRateEntryForPitch(MatchupRateMemo& memo, const void* owner, const BaseRateInputs& in,
                                           const AdjustmentContext& c, const UsageResult* usage, int outcome,
                                           int blowout) {
  const auto current = static_cast<std::size_t>(memo.Current);
  const std::size_t spare = current == 0 ? 1 : 0;
  if (!memo.Valid || memo.Owner != owner || !memo.Made[current] || !memo.Made[spare]) {
    return MatchupRateEntryForInputs(memo, owner, in, c, usage, outcome, blowout);
  }
  // The pitch's part is made in the spare key's room (its padding zero, as every
  // field is written); the spare's matchup part is not read before it is made again.
  PitchKeyPart& next = memo.Keys[spare].Pitch;
  RefreshPitchKeyPart(in, c, usage, next, blowout);
  PitchKeyPart& kept = memo.Keys[current].Pitch;
  if (std::memcmp(&kept, &next, sizeof next) != 0) {
    // Copied bytes and all, so that the key's padding stays zero.
    std::memcpy(static_cast<void*>(&kept), &next, sizeof next);
    StartGeneration(memo, owner);
  }
  return EntryOf(memo, outcome);
}

static_assert(std::is_trivially_copyable_v<MatchupSetUpStamp>);

void MakeMatchupSetUpStamp(Program& p, MatchupSetUpStamp& s) {
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  RefreshMatchupSetUpStamp(p, s);
}

void RefreshMatchupSetUpStamp(Program& p, MatchupSetUpStamp& s) {
  const GameState& g = *p.game;
  const PickerState& k = g.picker;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  s.Owner = &g;
  s.Players = &p.working->PlayerTable;
  s.Batter = GamePlayer(p, bs, g.BatterIndex);
  s.Pitcher = GamePlayer(p, fs, g.PitcherIndex);
  s.BattingSide = bs;
  s.FieldingSide = fs;
  s.BatterIndex = g.BatterIndex;
  s.PitcherIndex = g.PitcherIndex;
  s.BatterSplit = g.BatterSplit;
  s.PitcherSplit = g.PitcherSplit;
  s.MatchupBatterYear = k.MatchupBatterYear;
  s.MatchupBatterLeague = k.MatchupBatterLeague;
  s.MatchupPitcherYear = k.MatchupPitcherYear;
  s.MatchupPitcherLeague = k.MatchupPitcherLeague;
  s.MatchupBatterPark = k.MatchupBatterPark;
  s.MatchupPitcherPark = k.MatchupPitcherPark;
  s.GameEra = g.GameEra;
  s.NormYear = k.NormYear;
  s.NormLeague = k.NormLeague;
  s.Inning = g.Inning;
  s.Outs = g.Outs;
  CopyPadded(k.MatchupHands, s.Hands);
  s.ChancesOnly = g.ChancesOnly == "Y" ? 1 : 0;
  s.AnalysisCall = static_cast<std::uint8_t>(k.MatchupAnalysisCall == 1);
  s.GameInProgress = static_cast<std::uint8_t>(p.session.GameInProgress == "Y");
  s.BasesOccupied = g.BasesOccupied;
  if (bs >= 1 && bs <= 2 && fs >= 1 && fs <= 2) {
    s.BattingRuns = g.RunsBySide[static_cast<std::size_t>(bs)];
    s.FieldingRuns = g.RunsBySide[static_cast<std::size_t>(fs)];
    s.Starter = g.PitchersUsedList[static_cast<std::size_t>(fs)][1];
    const auto& at = g.PlayerAtPosition[static_cast<std::size_t>(fs)];
    s.PlayerAtPosition = at;
    s.BattingOrder = g.BattingOrder[static_cast<std::size_t>(bs)];
    const auto& hurt = g.PlayingHurt[static_cast<std::size_t>(fs)];
    for (std::size_t pos = 1; pos < s.FieldersHurt.size(); ++pos) {
      const auto idx = static_cast<std::size_t>(at[pos]);
      s.FieldersHurt[pos] = static_cast<std::uint8_t>(idx >= 1 && idx <= kRosterSize && hurt[idx] == 1);
    }
    s.PitchersUsed = g.PitchersUsedCount[static_cast<std::size_t>(fs)];
    const int place = std::clamp(g.CurrentBattingPlace[static_cast<std::size_t>(bs)], 1, 10);
    s.BatterPosition = g.BattingOrderPosition[static_cast<std::size_t>(bs)][static_cast<std::size_t>(place)];
  } else {
    s.BattingRuns = s.FieldingRuns = s.Starter = s.PitchersUsed = s.BatterPosition = 0;
    s.PlayerAtPosition.fill(0);
    s.BattingOrder.fill(0);
    s.FieldersHurt.fill(0);
  }
}

bool KeepMatchupSetUpStamp(Program& p, MatchupSetUpMemo& memo) {
  const std::size_t spare = memo.Current == 0 ? 1 : 0;
  MatchupSetUpStamp& next = memo.Stamps[spare];
  if (memo.Made[spare]) {
    RefreshMatchupSetUpStamp(p, next);
  } else {
    MakeMatchupSetUpStamp(p, next);
    memo.Made[spare] = true;
  }
  if (memo.Valid && SameMatchupSetUpStamp(memo.Stamps[static_cast<std::size_t>(memo.Current)], next)) return true;
  memo.Current = static_cast<int>(spare);
  memo.Valid = true;
  return false;
}

bool SameMatchupSetUpStamp(const MatchupSetUpStamp& a, const MatchupSetUpStamp& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameMatchupRateKey(const MatchupRateKey& a, const MatchupRateKey& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

MatchupRateMemo& PickerRateMemo(GameState& g) { return g.caches.Of<MatchupRateMemo>(GameCache::kMatchupRates); }

ParkFactorMemo& PickerParkFactors(GameState& g) { return g.caches.Of<ParkFactorMemo>(GameCache::kParkFactors); }

FieldingSideMemos& PickerFieldingSides(GameState& g) {
  return g.caches.Of<FieldingSideMemos>(GameCache::kFieldingSides);
}

void ForgetMatchupRates(GameState& g) {
  for (GameCache slot : {GameCache::kMatchupRates, GameCache::kParkFactors, GameCache::kFieldingSides})
    g.caches.Drop(slot);
}

}  // namespace bb
