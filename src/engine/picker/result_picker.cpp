#include "engine/picker/result_picker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "program/program.h"
#include "engine/picker/base_rates.h"
#include "engine/driver/between_plays.h"
#include "engine/pitch/chances_only.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_session.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/save_port.h"
#include "engine/session/team_lookups.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "engine/picker/matchup_lines.h"
#include "engine/picker/matchup_memo.h"
#include "engine/picker/pa_draw.h"
#include "engine/picker/picker_context.h"
#include "engine/pitch/pitch_draw.h"
#include "engine/driver/play_driver_state.h"
#include "engine/driver/play_start.h"
#include "engine/conversions/post_draw.h"
#include "engine/picker/rate_adjustments.h"
#include "engine/picker/usage_penalties.h"
#include "program/rules_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

// Names are short: their bytes are read as words, a short text as two words that
// overlap, rather than by a library call for each compare.
template <typename Word>
Word WordAt(const char* s) {
  Word w;
  std::memcpy(&w, s, sizeof w);
  return w;
}

// The n bytes at `a` and at `b` are the same.
bool SameBytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (WordAt<std::uint64_t>(a + i) != WordAt<std::uint64_t>(b + i)) return false;
    }
    return WordAt<std::uint64_t>(a + n - 8) == WordAt<std::uint64_t>(b + n - 8);
  }
  if (n >= 4) {
    return WordAt<std::uint32_t>(a) == WordAt<std::uint32_t>(b) &&
           WordAt<std::uint32_t>(a + n - 4) == WordAt<std::uint32_t>(b + n - 4);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The n bytes at `s` are all blanks.
bool AllBlanks(const char* s, std::size_t n) {
  constexpr std::uint64_t kBlanks8 = 0x2020202020202020ull;
  constexpr std::uint32_t kBlanks4 = 0x20202020u;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (WordAt<std::uint64_t>(s + i) != kBlanks8) return false;
    }
    return WordAt<std::uint64_t>(s + n - 8) == kBlanks8;
  }
  if (n >= 4) return WordAt<std::uint32_t>(s) == kBlanks4 && WordAt<std::uint32_t>(s + n - 4) == kBlanks4;
  for (std::size_t i = 0; i < n; ++i) {
    if (s[i] != ' ') return false;
  }
  return true;
}

// The name without its trailing blanks, written into `out`: the matchup's names are
// taken before every pitch, into texts that keep their storage.
// Mostly the name is the one the text already holds, and then it is left alone: the
// text is the trimmed name when it begins the padded one, only blanks follow it
// there, and it does not end in a blank itself.
bool IsTrimmedNameOf(const std::string& out, const std::string& s) {
  const std::size_t m = out.size();
  if (m > s.size() || (m > 0 && out[m - 1] == ' ')) return false;
  return SameBytes(out.data(), s.data(), m) && AllBlanks(s.data() + m, s.size() - m);
}


// Read in place: the matchup is set up before every pitch.
bool ProjectionLeague(Program& p) { return IsProjectionFolder(p.folders.ActiveLeagueFolder.native()); }

// A season outside the era table's years, or no league, reads as league 1 in 2010.
void RepairSeason(int& year, int& league) {
  if (year > 2100 || year < 1870 || year == 0 || league == 0) {
    year = 2010;
    league = 1;
  }
}

int SeasonYearOrTeams(Program& p, const PlayerRecord& r, int side) {
  if (r.StatYear >= 1880) return r.StatYear;
  return TeamSeasonYearOf(p, SlotTeamNumberOf(p, side));
}

// Stage 8: who faces whom, with which lines, from which seasons and parks.
bool SetUpMatchup(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  PlayFlags& f = g.play;
  if (f.MatchupOverrideBatter > 0 && f.MatchupOverridePitcher > 0 && f.MatchupOverrideBattingSide > 0 &&
      f.MatchupOverrideFieldingSide > 0) {
    g.PitcherIndex = f.MatchupOverridePitcher;
    g.FieldingSide = f.MatchupOverrideFieldingSide;
    g.BatterIndex = f.MatchupOverrideBatter;
    g.BattingSide = f.MatchupOverrideBattingSide;
  }
  if (g.BatterIndex == 0 || g.PitcherIndex == 0) return false;
  PlayerRecord* batter = MatchupBatter(p);
  PlayerRecord* pitcher = MatchupPitcher(p);
  if (batter == nullptr || pitcher == nullptr) return false;

  // The hands: a hand other than left is read as right; a switch hitter bats from
  // the side away from the pitcher.
  bool leftyPitcher = pitcher->Throws == 'L';
  g.BatterSplit = leftyPitcher ? 1 : 2;
  if (batter->Bats == 'L') {
    g.PitcherSplit = 1;
  } else if (batter->Bats == 'R') {
    g.PitcherSplit = 2;
  } else {
    g.PitcherSplit = g.BatterSplit == 1 ? 2 : 1;
  }
  // Set before every pitch, and mostly the text already holds them: then it is left alone.
  const char hands[2] = {g.PitcherSplit == 1 ? 'L' : 'R', leftyPitcher ? 'L' : 'R'};
  if (std::string_view(k.MatchupHands) != std::string_view(hands, 2)) k.MatchupHands.assign(hands, 2);

  // A real season with only the line against left-handers is completed before it is read.
  if (BlockLine(pitcher->SplitPitchingLines, 2, kRealKind).AtBats == 0) DeriveSplitStatLines(*pitcher);
  if (BlockLine(batter->SplitBattingLines, 2, kRealKind).AtBats == 0) DeriveSplitStatLines(*batter);

  const LeagueRulesRecord& rules = p.rules->LeagueRules;
  MatchupLineInputs lines;
  lines.Batter = batter;
  lines.Pitcher = pitcher;
  lines.BatterSplit = g.BatterSplit;
  lines.PitcherSplit = g.PitcherSplit;
  lines.GenericSplitThreshold = rules.GenericSplitList;
  lines.AlternateReality = rules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  if (lines.AlternateReality) {
    int year = 0, league = 0;
    AltSeason(*batter, year, league);
    lines.BatterAltEra = NormsOf(p, league, year);
    AltSeason(*pitcher, year, league);
    lines.PitcherAltEra = NormsOf(p, league, year);
    if (const PlayerExtraRecord* x = GamePlayerExtra(p, g.BattingSide, g.BatterIndex)) {
      lines.BatterAltRatings = {x->AltBatHits, x->AltBatDoubles, x->AltBatTriples, x->AltBatHomeRuns, x->AltBatWalks,
                                x->AltBatStrikeouts};
    }
    if (const PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, g.PitcherIndex)) {
      lines.PitcherAltRatings = {x->AltPitHits, x->AltPitDoubles, x->AltPitTriples, x->AltPitHomeRuns, x->AltPitWalks,
                                 x->AltPitStrikeouts};
    }
  }
  // Told pitch by pitch the matchup and its lines come back pitch after pitch; a
  // plate appearance at a time they hardly ever do.
  if (g.PitchByPitchMode == 1) {
    MatchupLinesMemo& kept = g.caches.Of<MatchupLinesMemo>(GameCache::kMatchupLines);
    k.Lines = KeptMatchupStatLines(kept, lines);
  } else {
    k.Lines = ComputeMatchupStatLines(lines);
  }

  AssignTrimmedName(g.PitcherName, pitcher->LastName);
  AssignTrimmedName(g.BatterName, batter->LastName);
  // Mostly it holds the name already: then it is left alone.
  if (k.BatterResultText != g.BatterName) k.BatterResultText = g.BatterName;
  const PlayerRecord* catcher = GamePlayer(p, g.FieldingSide, g.PlayerAtPosition[g.FieldingSide][2]);
  if (catcher != nullptr) AssignTrimmedName(k.OtherFielderName, catcher->LastName);
  else k.OtherFielderName.clear();

  k.MatchupBatterYear = SeasonYearOrTeams(p, *batter, g.BattingSide);
  k.MatchupBatterLeague = batter->StatLeague;
  k.MatchupBatterPark = batter->StatParkNumber;
  k.MatchupPitcherYear = SeasonYearOrTeams(p, *pitcher, g.FieldingSide);
  k.MatchupPitcherLeague = pitcher->StatLeague;
  k.MatchupPitcherPark = pitcher->StatParkNumber;
  // The year first: it settles most matchups without the folder's name read.
  if (k.MatchupBatterYear <= 2015 && ProjectionLeague(p)) {
    --k.MatchupBatterYear;
    --k.MatchupPitcherYear;
  }
  RepairSeason(k.MatchupBatterYear, k.MatchupBatterLeague);
  RepairSeason(k.MatchupPitcherYear, k.MatchupPitcherLeague);
  p.working->StatSet = 1;
  return true;
}

UsageResult UsagePenaltiesNow(Program& p) {
  UsageRules& rules = p.game->caches.Of<UsageRules>(GameCache::kUsageRules);
  GatherUsageRuleViewInto(p, rules);
  return ComputeUsagePenalties(rules, GatherUsageInputs(p));
}

// Stages 9 and 10: the base chances and the adjustment chain around the usage
// penalties. The draws of the arithmetic before the drift correction are made
// first, in the chain's order; the arithmetic is then done, or its result taken from
// the last pitch when everything it reads is the same.
void ComputeMatchupRates(Program& p) {
  GameState& g = *p.game;
  PickerState& k = g.picker;
  // Kept between pitches and refilled: nothing called below sets up another matchup.
  BaseRateInputs& in = g.caches.Of<BaseRateInputs>(GameCache::kBaseRateInputs);
  AdjustmentContext& c = g.caches.Of<AdjustmentContext>(GameCache::kAdjustmentContext);
  int diff = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  bool lateRout = g.QuickPlayMode == 1 && ((g.Inning >= 8 && diff >= 5) || (g.Inning >= 9 && diff >= 4));
  // The gathering makes no draw, so it is done whole before the first one.
  MatchupRateMemo& kept = PickerRateMemo(g);
  const GatheredMatchup gathered = GatherMatchupInputs(p, kept, in, c, !lateRout);
  const UsageResult& usage = gathered.Usage;
  const int hitByPitchShift = DrawHitByPitchShift(p, in);
  if (!lateRout) {
    g.play.BatterUsagePenalised = usage.BatterUsagePenalised;
    g.play.PitcherUsagePenalised = usage.PitcherUsagePenalised;
    k.UsagePhase = usage.UsagePhase;
  }
  c.PitPA = PitcherSamplePA(in);
  const AfterUsageDraws draws = DrawAfterUsage(p, c);
  // Read by the key and kept for the pitch: worked out once from the context.
  const int blowout = Blowout(c);

  // Told pitch by pitch the same matchup comes back pitch after pitch; a plate
  // appearance at a time it hardly ever does, and the key would cost more than it saves.
  std::optional<MatchupRateEntry> fresh;
  MatchupRateEntry* entry = nullptr;
  if (g.PitchByPitchMode != 1) {
    entry = &fresh.emplace();
  } else {
    const UsageResult* applied = lateRout ? nullptr : &usage;
    const int outcome = MatchupDrawOutcome(hitByPitchShift, draws);
    entry = gathered.SetUpKept ? &MatchupRateEntryForPitch(kept, &g, in, c, applied, outcome, blowout)
                               : &MatchupRateEntryForInputs(kept, &g, in, c, applied, outcome, blowout);
  }
  MatchupRateEntry& memo = *entry;
  if (!memo.Valid) {
    BaseRateResult base = ComputeBaseRatesAfterDraws(in, hitByPitchShift);
    c.BatPA = base.BatPA;
    c.PitPA = base.PitPA;
    c.PitSplitPA = base.PitSplitPA;
    OutcomeRates rates = base.Rates;
    AdjustmentResult out;
    ApplyAdjustmentsBeforeUsage(p, c, rates, out);
    if (!lateRout) ApplyUsagePenalties(usage, rates);
    ApplyAdjustmentsAfterUsageBeforeDrift(c, draws, rates);
    memo.Valid = true;
    memo.Rates = rates;
    memo.BatPA = base.BatPA;
    memo.PitPA = base.PitPA;
    memo.PitSplitPA = base.PitSplitPA;
  }
  k.Rates = memo.Rates;
  k.BatPA = c.BatPA = memo.BatPA;
  k.PitPA = c.PitPA = memo.PitPA;
  k.PitSplitPA = c.PitSplitPA = memo.PitSplitPA;
  // Both follow from the context alone, kept chances or not.
  // Written only when it changes: asked for before every pitch, it hardly ever does.
  const std::string_view makeup = c.TeamMakeupPro ? "PRO" : "DRAFT";
  if (std::string_view(k.TeamMakeup) != makeup) k.TeamMakeup.assign(makeup);
  k.BlowoutSituation = blowout;
  FinishAdjustmentsAfterUsage(p, c, k.Rates, g.TiedGameEdgeSide);
}

}  // namespace

GatheredMatchup GatherMatchupInputs(Program& p, MatchupRateMemo& memo, BaseRateInputs& in, AdjustmentContext& c,
                                    bool usageApplies) {
  GatheredMatchup out;
  if (p.game->PitchByPitchMode != 1) {
    // A plate appearance at a time the matchup hardly ever comes back: gathered whole.
    memo.SetUp.Valid = false;
    GatherBaseRateInputsInto(p, in);
    GatherAdjustmentContextInto(p, c, &in);
    if (usageApplies) out.Usage = UsagePenaltiesNow(p);
    return out;
  }
  MatchupSetUpMemo& kept = memo.SetUp;
  out.SetUpKept = KeepMatchupSetUpStamp(p, kept);
  if (!out.SetUpKept) {
    GatherBaseRateMatchupInto(p, in);
    GatherAdjustmentMatchupInto(p, c, &in);
    kept.Usage = UsagePenaltiesNow(p);
  }
  GatherBaseRatePitchInto(p, in);
  GatherAdjustmentPitchInto(p, c);
  if (usageApplies) out.Usage = kept.Usage;
  return out;
}

void AssignTrimmedName(std::string& out, const std::string& s) {
  if (IsTrimmedNameOf(out, s)) return;
  std::size_t e = s.find_last_not_of(' ');
  if (e == std::string::npos) out.clear();
  else out.assign(s, 0, e + 1);
}

void FindPlayResult(Program& p) {
  GameState& g = *p.game;
  const bool full = g.ChancesOnly != "Y";
  p.Manager().AnnounceDefensiveMoves(p);
  if (g.QuickPlayMode == 1) g.PitchByPitchMode = 0;
  if (full) p.session.GameUnderway = "Y";

  // The undo copy: the game as it stood before this pitch. Only a game on the
  // screen can be taken back; a headless one would write the whole game's set to
  // disk before every pitch for nobody.
  if (full && g.QuickPlayMode != 1 && p.session.InternetClientFlag != "Y" && p.View().Shown())
    p.Saves().SavePreviousPlayGame(p);

  bool shortcut = full && TryPitchShortcuts(p);
  if (!shortcut) {
    if (!RunPlayStartBookkeeping(p)) return;
    if (!SetUpMatchup(p)) return;
    ComputeMatchupRates(p);
  } else {
    StartPlayWithoutBookkeeping(p);
  }

  bool pitchAlone = full && !g.BuntOn &&
                    (g.PitchByPitchMode == 1 || g.driver.RunAndHitOn || g.driver.HitAndRunOn || g.TakeSign == 1);
  if (pitchAlone && !DrawPitch(p)) {
    ApplyFinalConversions(p);
    return;
  }

  PaDrawContext c = GatherPaDrawContext(p);
  if (c.Batter == nullptr || c.Pitcher == nullptr) return;
  ApplyPlateAppearanceFloors(c, g.picker.Rates);
  if (!full) {
    FinishChancesOnlyCall(p);
    return;
  }
  PaDrawResult drawn = DrawPlateAppearance(p, c, g.picker.Rates);
  g.PlayResult = drawn.PlayResult;
  g.picker.TripleFromHomeRunDraw = drawn.TripleFromHomeRunDraw;
  // The play's own mark of a home run kept in the park: the triple's try for home
  // reads it to send the batter and to judge the race as the home run it was drawn.
  g.play.runners.HomeRunPlayedAsTriple = drawn.TripleFromHomeRunDraw;
  g.picker.InfieldHitAllowance = drawn.InfieldHitAllowance;
  g.picker.SingleRate = drawn.SingleRate;
  g.picker.NonDoubleHitRate = drawn.NonDoubleHitRate;
  if (drawn.BangBang) g.play.BangBangFlag = "Y";
  if (drawn.CatcherFly) g.play.CatcherFlyDrawn = 1;
  g.play.InfielderFlyDrawn = drawn.InfielderFly;
  if (drawn.HomeRunDrawn) g.picker.MatchupBatterYear = c.Batter->StatYear;

  ApplyPostDrawConversions(p);
  ApplyFinalConversions(p);
}

}  // namespace bb
