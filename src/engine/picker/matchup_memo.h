// The matchup's chances before the replay drift correction, kept between pitches.
// Told pitch by pitch, a plate appearance sets up the same matchup before every
// pitch; the arithmetic of the base chances and of the adjustments up to the drift
// correction is a function of the values listed in MatchupRateKey and of the
// outcomes of its draws, so while they are all the same the kept chances are the
// chances the arithmetic would give, to the bit. The draws themselves are made
// every time, in the same order, before the key is taken.
//
// Whoever makes the base chances or those adjustments read another value adds it
// to the key: a value left out would let a changed input reuse stale chances.
#pragma once

#include <array>
#include <cstdint>

#include "engine/picker/era_norms.h"
#include "engine/runners/bases.h"
#include "engine/picker/matchup_lines.h"
#include "engine/picker/outcome_rates.h"
#include "engine/picker/usage_penalties.h"
#include "records/player/player_record.h"

namespace bb {

struct AdjustmentContext;
struct AfterUsageDraws;
struct GameState;
struct BaseRateInputs;
struct ParkFactorMemo;
struct Program;

// Trivially copyable and compared byte for byte: every byte, padding included, is
// zeroed before the fields are set, and the reals compare by their bits. In two
// parts: what follows from the matchup's set-up (MatchupSetUpStamp) and the rest,
// which may change from pitch to pitch.
struct MatchupKeyPart {
  // The players and the fields of their records the arithmetic reads.
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  StatBlock BatterLines{}, PitcherLines{};
  StatLine BatterCombined{}, PitcherCombined{};
  std::int32_t BatterRealGamesPitched = 0, PitcherRealGamesPitched = 0, PitcherRealOutsPitched = 0;
  std::int32_t BatterStatYear = 0, BatterStatLeague = 0, PitcherStatYear = 0, PitcherStatLeague = 0;
  std::array<std::uint8_t, 12> Ratings{};

  // The base chances' inputs.
  std::int32_t BatterSplit = 0, PitcherSplit = 0;
  BattingCounts Bat{}, Pit{};
  std::int32_t MatchupBatterYear = 0, MatchupBatterLeague = 0, MatchupPitcherYear = 0, MatchupPitcherLeague = 0;
  std::int32_t MatchupBatterPark = 0, MatchupPitcherPark = 0;
  EraNorms BatterNorms{}, PitcherNorms{}, GameNorms{}, League1BatterSeason{};
  std::int32_t GameEra = 0;
  std::int32_t ParkYear = 0;

  // The adjustments' inputs.
  std::int32_t ActiveTeamCount = 0;
  double FieldDefence = 0;
  std::array<char, 2> Hands{};
  std::uint16_t UnratedFielders = 0;  // a bit for each position 1..9 whose range is 0
  std::uint32_t Flags = 0;            // the yes/no inputs of the matchup, a bit each
};
struct PitchKeyPart {
  std::int32_t ColdRelieverPenalty = 0;
  std::int32_t Balls = 0, Strikes = 0, Outs = 0;  // the count only where it is read
  std::array<char, 12> WindDirection{};
  std::int32_t WindSpeed = 0;
  std::int32_t ParkNumber = 0;
  std::int32_t Inning = 0, BattingRuns = 0, FieldingRuns = 0;
  std::int32_t PitchersUsed = 0;
  std::int32_t LeagueOffenseLevel = 0;
  double RealSeasonDefence = 0;
  double BatterUsageMultiplier = 1, PitcherUsageMultiplier = 1;
  Bases BasesOccupied;
  std::int8_t PitchApproach = 0;  // 1 around, 2 aggressive, 0 any other
  std::int8_t FatigueRuns = 0, FatigueShare = 0, FatigueRow = 0;
  std::uint32_t Flags = 0;        // the yes/no inputs of the pitch, a bit each
};
struct MatchupRateKey {
  MatchupKeyPart Matchup;
  PitchKeyPart Pitch;
};

// What the arithmetic gave for one set of draw outcomes.
struct MatchupRateEntry {
  bool Valid = false;
  std::uint64_t Generation = 0;  // the memo's generation it was last handed out in
  OutcomeRates Rates;  // before the drift correction
  double BatPA = 1, PitPA = 1, PitSplitPA = 0;
};

// What the matchup's part of the picker's inputs (GatherBaseRateMatchupInto,
// GatherAdjustmentMatchupInto) and the usage penalties follow from, besides what stays
// for the game (the league's rules and tables, the players' real seasons, from which
// the matchup's lines follow): who bats and pitches and where they stand, who fields,
// the batting order, the matchup's hands and seasons, the kind of call. A player's
// record changes only as a play is credited, and the outs, the bases, the score, the
// inning or the batter then change too: they are held as well, so that a credited play
// makes another stamp. Zeroed, padding and all, before it is made; compared byte for byte.
struct MatchupSetUpStamp {
  const void* Owner = nullptr;  // the game state
  const void* Players = nullptr;  // the player table the records were read from
  const PlayerRecord* Batter = nullptr;
  const PlayerRecord* Pitcher = nullptr;
  std::int32_t BattingSide = 0, FieldingSide = 0, BatterIndex = 0, PitcherIndex = 0;
  std::int32_t BatterSplit = 0, PitcherSplit = 0;
  std::int32_t MatchupBatterYear = 0, MatchupBatterLeague = 0, MatchupPitcherYear = 0, MatchupPitcherLeague = 0;
  std::int32_t MatchupBatterPark = 0, MatchupPitcherPark = 0;
  std::int32_t GameEra = 0, NormYear = 0, NormLeague = 0;
  std::int32_t Inning = 0, Outs = 0, BattingRuns = 0, FieldingRuns = 0, Starter = 0;
  Bases BasesOccupied;
  std::array<char, 2> Hands{};
  std::uint8_t ChancesOnly = 0, AnalysisCall = 0, GameInProgress = 0;
  std::array<int, 11> PlayerAtPosition{}, BattingOrder{};
  // The playing-hurt marks of the players at positions 1..10 in the field: a mark
  // changes only as a player on the field is hurt, or at the third out.
  std::array<std::uint8_t, 11> FieldersHurt{};
  std::int32_t PitchersUsed = 0;    // the fielding side's pitchers so far
  std::int32_t BatterPosition = 0;  // the position of the batter's place in the order
};
// The stamp of the matchup's part last gathered into the picker's kept inputs, and the
// usage penalties' result for it. As with the chances' keys, two stamps are kept: the
// current one and the room the next one is made in, which takes the current one's
// place when they differ.
struct MatchupSetUpMemo {
  bool Valid = false;  // Stamps[Current] is the stamp of what the kept inputs hold
  std::array<MatchupSetUpStamp, 2> Stamps{};
  std::array<bool, 2> Made{};  // the stamp was zeroed, padding and all, and made
  int Current = 0;
  UsageResult Usage;
};
// The stamp of the game's matchup as it stands; Refresh writes every field of a stamp
// Make made before, so that its bytes are those Make would leave.
void MakeMatchupSetUpStamp(Program& p, MatchupSetUpStamp& stamp);
void RefreshMatchupSetUpStamp(Program& p, MatchupSetUpStamp& stamp);
// Makes the stamp of the matchup as it stands in the memo's spare room and tells
// whether it is the memo's current stamp (the memo valid); when not, the new stamp
// becomes the current one and the memo is valid again.
bool KeepMatchupSetUpStamp(Program& p, MatchupSetUpMemo& memo);
bool SameMatchupSetUpStamp(const MatchupSetUpStamp& a, const MatchupSetUpStamp& b);

// The draws change from pitch to pitch while the inputs stay, so the memo keeps a
// result for each combination of the draws' outcomes (3 x 2 x 2 x 2) of one key.
inline constexpr int kMatchupDrawOutcomes = 24;
// Two keys are kept: the current one, and the room the next pitch's key is made in
// (MatchupRateEntryForInputs), which takes the current one's place when they differ,
// without a copy. A new key empties the entries by starting a generation: an entry
// of an older one reads as empty when it is next handed out.
struct MatchupRateMemo {
  bool Valid = false;  // Keys[Current] holds the inputs the entries were made for
  const void* Owner = nullptr;  // the game state whose matchup it is
  std::array<MatchupRateKey, 2> Keys{};
  std::array<bool, 2> Made{};  // the key was zeroed, padding and all, and made
  int Current = 0;
  std::uint64_t Generation = 1;  // never wraps in any run
  std::array<MatchupRateEntry, kMatchupDrawOutcomes> Entries{};
  MatchupSetUpMemo SetUp;  // told pitch by pitch only
};

// The key of the arithmetic for these inputs. `usage` is null when the usage
// penalties are not applied (a late rout in quick play). `blowout` is Blowout(c) when
// the caller has it already, or kBlowoutUnknown to have it worked out.
inline constexpr int kBlowoutUnknown = -1;
void MakeMatchupRateKey(const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult* usage,
                        MatchupRateKey& key, int blowout = kBlowoutUnknown);
// The same for a key MakeMatchupRateKey made before (its padding already zero):
// every field is set again and nothing else written, so the bytes are those
// MakeMatchupRateKey would leave.
void RefreshMatchupRateKey(const BaseRateInputs& in, const AdjustmentContext& c, const UsageResult* usage,
                           MatchupRateKey& key, int blowout = kBlowoutUnknown);
bool SameMatchupRateKey(const MatchupRateKey& a, const MatchupRateKey& b);
// The entry of these draw outcomes (0 .. kMatchupDrawOutcomes - 1).
int MatchupDrawOutcome(int hitByPitchShift, const AfterUsageDraws& draws);
// The memo's entry for this owner, key and outcomes; another owner or key empties
// the entries.
MatchupRateEntry& MatchupRateEntryFor(MatchupRateMemo& memo, const void* owner, const MatchupRateKey& key,
                                      int outcome);
// The same for the key of these inputs, made in the memo's spare key: told pitch by
// pitch the key mostly stays, and when it does not the spare becomes the current
// key without a copy.
MatchupRateEntry& MatchupRateEntryForInputs(MatchupRateMemo& memo, const void* owner, const BaseRateInputs& in,
                                            const AdjustmentContext& c, const UsageResult* usage, int outcome,
                                            int blowout = kBlowoutUnknown);
// The same where the matchup's set-up is the one the memo's current key was made
// for (its stamp has not changed since, nor the owner): only the pitch's part of the
// key is made and compared. Falls back on MatchupRateEntryForInputs when the memo
// holds no key of this owner.
MatchupRateEntry& MatchupRateEntryForPitch(MatchupRateMemo& memo, const void* owner, const BaseRateInputs& in,
                                           const AdjustmentContext& c, const UsageResult* usage, int outcome,
                                           int blowout = kBlowoutUnknown);

// What the adjustments read of the side in the field that follows from who plays
// where, who pitches and who bats alone: each fielder's range at his position (-1
// where nobody plays), whether every fielder comes from the pitcher's park and
// season, whether every fielder and batter plays in his league, and the defence on
// the field. The players' seasons and ranges are fixed for the game, so before a
// plate appearance the facts are measured again only when the fielders, the pitcher
// or the batting order changed.
struct FieldingSideFacts {
  std::array<int, 10> RangeAtFieldPosition{};
  bool TeamMakeupPro = true;
  bool AllPlayersInPitchersLeague = true;
  double FieldDefence = 0;
};
struct FieldingSideMemo {
  bool Valid = false;
  const void* Owner = nullptr;    // the game state whose sides they are
  const void* Players = nullptr;  // the player table the fielders were read from
  const PlayerRecord* Pitcher = nullptr;
  int BattingSide = 0;
  std::array<int, 11> PlayerAtPosition{}, BattingOrder{};
  FieldingSideFacts Facts;
};
// One memo for each fielding side 1..2 (a plate appearance's two sides take turns).
using FieldingSideMemos = std::array<FieldingSideMemo, 3>;

// The picker's memo, kept among the game state's memos (GameCache::kMatchupRates).
// The key holds every value the arithmetic reads, so a memo left from another game
// is never wrong; it is still forgotten at every game start, since the park factors
// it read may be another league's.
MatchupRateMemo& PickerRateMemo(GameState& g);
// The park factors of the picker's last matchup, kept like the chances.
ParkFactorMemo& PickerParkFactors(GameState& g);
// The fielding sides' facts, kept like the chances.
FieldingSideMemos& PickerFieldingSides(GameState& g);
// Forgets all three (a game's set-up forgets them with the game's other memos).
void ForgetMatchupRates(GameState& g);

}  // namespace bb
