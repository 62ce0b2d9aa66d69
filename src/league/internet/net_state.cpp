/*
 * Packs the host's running game into one fixed-layout record, and checks and unpacks that record
 * on the joining computer. SendUpdate builds the record with GameStateBytes and hands it to the
 * peer; ReceiveUpdate takes the bytes out of a message, runs GameStateValid and calls
 * ApplyGameState only when that succeeds. Writer and reader agree through the byte offsets alone,
 * so a field moved in one has to move in the other. ApplyGameState uses several received numbers
 * as table indexes on the strength of the earlier check, so it must not be given an unchecked
 * record.
 */
#include "league/internet/net_state.h"

#include <algorithm>
#include <string>

#include "engine/driver/play_driver_state.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/presentation_port.h"
#include "game/game_preferences.h"
#include "league/internet/net_link.h"
#include "league/internet/net_records.h"
#include "league/internet/net_setup.h"
#include "league/internet_messages.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"

namespace bb {

namespace {

using K = NetKey;

// Saturates instead of wrapping: 300 goes out as 255 and -1 as 0, where a bare cast would send 44
// and 255.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
// A roster number outside 1..100 goes out as 0, which stands for nobody; unlike Byte it does not
// clamp, since 101 clamped to 100 would name another player.
std::uint8_t Roster(int v) { return static_cast<std::uint8_t>(v >= 1 && v <= 100 ? v : 0); }

// Zero-based offsets into the record. Many tables touch the next one: the three log entries of 143
// bytes from 3698 end exactly at kEntry, 4127. Widening a field therefore overwrites its neighbour
// unless all later offsets move too. The bare numbers used further down (1785, 1874, 3460 and so
// on) belong to the same layout.
constexpr std::size_t kInningRuns = 6, kRunners = 106, kBattingPlace = 109, kState = 212, kMarks = 414,
                      kBoxCount = 1021, kBoxList = 1023, kRuns = 1323, kHits = 1325, kErrors = 1327, kPitches = 1329,
                      kBalls = 1333, kInjury = 1337, kEjection = 1357, kSteal = 1377, kWarmState = 1380,
                      kOver = 1784, kSideErrors = 1790, kLeftOnBase = 1792, kOrder = 1794, kOrderPos = 1814,
                      kAtPos = 1834, kEstimated = 2047, kLimit = 2451, kForm = 2855, kUnavailable = 3259,
                      kCycle = 3661, kNotation = 3663, kLogCount = 3696, kLog = 3698, kEntry = 4127, kExit = 4447,
                      kWarmCount = 4767, kPark = 4969, kHurt = 4973, kNote = 5173, kInningRow = 5210, kCity = 5216,
                      kNick = 5256, kAbbrev = 5290, kFore = 5300, kBack = 5308, kChallenges = 5317,
                      kHeld = 5321, kMarker = 5329, kGamePitches = 5330;
// Two sides of 50 one-byte innings from offset 6 fill the space up to kRunners at 106, so a 51st
// inning of side 2 would land on the runner at first.
constexpr int kCarriedInnings = 50;
constexpr int kMarkWidth = 2;

// One byte per man, 101 to a side, with cell 0 of each side left unused: side 2, man 5 of kState
// is 212 + 101 + 5 = 318.
std::size_t SideRoster(std::size_t base, int s, int i) { return base + 101 * static_cast<std::size_t>(s - 1) + static_cast<std::size_t>(i); }
// One byte per man, 100 to a side and no unused cell: side 2, man 5 of kUnavailable is 3259 + 100
// + 4 = 3363. Mixing this up with SideRoster shifts the whole table by one man or more.
std::size_t SideFlat(std::size_t base, int s, int i) { return base + 100 * static_cast<std::size_t>(s - 1) + static_cast<std::size_t>(i - 1); }
// The two-byte form of SideRoster, again with a cell 0: side 2, man 5 of kEstimated is 2047 + 202
// + 10 = 2259.
std::size_t Side16(std::size_t base, int s, int i) { return base + 202 * static_cast<std::size_t>(s - 1) + 2 * static_cast<std::size_t>(i); }

// The leading number is the field's fixed width, not the length of the text, and it takes two
// bytes before the text. GameStateValid compares it with 15 or 3, and ApplyGameState skips it by
// reading from offset + 2.
void PutLengthText(Bytes& b, std::size_t at, std::size_t width, const std::string& text) {
  PutI16(b, at, static_cast<std::int16_t>(width));
  PutText(b, at + 2, width, text);
}

}  // namespace

// The buffer starts as zeros, so whatever is skipped below (an empty batting place, a log entry
// that does not exist, no game note) reads as 0 on the other side. Reads the game without changing
// it.
Bytes GameStateBytes(Program& p) {
  const GameState& g = *p.game;
  const WorkingSet& w = *p.working;
  Bytes b(kGameStateSize, 0);
  b[0] = Byte(g.Inning);
  b[1] = Byte(g.Outs);
  b[2] = Byte(g.Balls);
  b[3] = Byte(g.Strikes);
  b[4] = Byte(g.BattingSide);
  b[5] = Byte(g.FieldingSide);
  for (int base = 1; base <= 3; ++base) b[kRunners + static_cast<std::size_t>(base - 1)] = Roster(g.Runners.RunnerOnBase(base));
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    // Only innings reached so far are written, up to the table's 50: in the 9th, cells 1..9 of
    // each side; in the 60th, cells 1..50. The reader uses the same bound, taken from the inning
    // in the record.
    for (int k = 1; k <= std::min(g.Inning, kCarriedInnings); ++k)
      b[kInningRuns + 50 * (S - 1) + static_cast<std::size_t>(k - 1)] = Byte(g.InningRuns[S][static_cast<std::size_t>(k)]);
    b[kBattingPlace + S - 1] = Byte(g.CurrentBattingPlace[S]);
    for (int i = 1; i <= 100; ++i) {
      const auto I = static_cast<std::size_t>(i);
      b[SideRoster(kState, s, i)] = Byte(g.LineupSpotCode[S][I]);
      b[SideRoster(kWarmState, s, i)] = g.BullpenWarmState[S][I];
      b[SideRoster(kWarmCount, s, i)] = g.BullpenWarmCount[S][I];
      // Clamped before narrowing, so a count beyond 16 bits stays at the limit rather than
      // changing sign.
      PutI16(b, Side16(kEstimated, s, i), static_cast<std::int16_t>(std::clamp(w.EstimatedPitchCount[S][I], -32768, 32767)));
      PutI16(b, Side16(kLimit, s, i), static_cast<std::int16_t>(std::clamp(w.PitchCountLimit[S][I], -32768, 32767)));
      PutI16(b, Side16(kForm, s, i), static_cast<std::int16_t>(w.DailyPitcherForm[S][I]));
      b[SideFlat(kUnavailable, s, i)] = Byte(w.PlayerUnavailable[S][I]);
      b[SideFlat(kHurt, s, i)] = Byte(g.PlayingHurt[S][I]);
      b[SideFlat(kGamePitches, s, i)] = Byte(g.GamePitchCount[S][I]);
      // Side numbers start at 1 and are not reduced here, so the first mark in use, side 1 man 1,
      // lies at 414 + 2 * 102 = 618. Both writer and reader stop at man 99.
      if (i <= 99) PutText(b, kMarks + 2 * (101 * S + I), kMarkWidth, std::string(g.SubstitutionMark[S][I].View()));
    }
    b[kBoxCount + S - 1] = Byte(g.PitchersUsedCount[S]);
    // The list has to stop at 99: for side 2 entry 99 is byte 1322, and entry 100 would be 1323,
    // the runs of side 1.
    for (int e = 1; e <= 99; ++e) b[kBoxList + 100 * S + static_cast<std::size_t>(e)] = g.PitchersUsedList[S][static_cast<std::size_t>(e)];
    b[kRuns + S - 1] = Byte(g.RunsBySide[S]);
    b[kHits + S - 1] = Byte(g.HitsBySide[S]);
    b[kErrors + S - 1] = Byte(g.ErrorsBySide[S]);
    const int pitcher = g.PlayerAtPosition[S][1];
    // The position table can hold no pitcher, and its value is used as an index just below. These
    // two-byte fields carry counts above 255, which the one-byte kGamePitches table cannot.
    if (pitcher >= 1 && pitcher <= 100) {
      PutI16(b, kPitches + 2 * (S - 1), g.GamePitchCount[S][static_cast<std::size_t>(pitcher)]);
      PutI16(b, kBalls + 2 * (S - 1), static_cast<std::int16_t>(g.PitcherBallCount[S][static_cast<std::size_t>(pitcher)]));
    }
    b[kSideErrors + S - 1] = Byte(g.ErrorsBySide[S]);
    b[kLeftOnBase + S - 1] = Byte(g.LeftOnBase[S]);
    for (int k = 1; k <= 10; ++k) {
      const auto at = 10 * (S - 1) + static_cast<std::size_t>(k - 1);
      if (g.BattingOrder[S][static_cast<std::size_t>(k)] > 0) b[kOrder + at] = Byte(g.BattingOrder[S][static_cast<std::size_t>(k)]);
      if (g.BattingOrderPosition[S][static_cast<std::size_t>(k)] > 0) b[kOrderPos + at] = Byte(g.BattingOrderPosition[S][static_cast<std::size_t>(k)]);
      if (g.PlayerAtPosition[S][static_cast<std::size_t>(k)] > 0) b[kAtPos + at] = Byte(g.PlayerAtPosition[S][static_cast<std::size_t>(k)]);
    }
    for (int e = 1; e <= 20; ++e) {
      // Entry and exit texts are stored by order of use, not by roster number, so the reader needs
      // PitchersUsedList to put them back. The third pitcher of side 2 is at 8 * (20 + 2) = 176,
      // byte 4303 for his entry. Pitchers after the 20th have no texts in the record.
      const int player = g.PitchersUsedList[S][static_cast<std::size_t>(e)];
      const std::size_t at = 8 * (20 * (S - 1) + static_cast<std::size_t>(e - 1));
      if (player >= 1 && player <= 100) {
        PutText(b, kEntry + at, 8, g.driver.PitcherEntryPoint[S][static_cast<std::size_t>(player)]);
        PutText(b, kExit + at, 8, g.driver.PitcherExitPoint[S][static_cast<std::size_t>(player)]);
      }
    }
    b[kCycle + S - 1] = Byte(g.BattingOrderCycle[S]);
    b[kChallenges + S - 1] = Byte(g.ManagerChallengesLeft[S]);
    b[kInningRow + S - 1] = Byte(g.InningBatters[S][static_cast<std::size_t>(InningRow(g.Inning))]);
    b[kInningRow + 2 + S - 1] = Byte(g.InningErrors[S][static_cast<std::size_t>(InningRow(g.Inning))]);
    b[kInningRow + 4 + S - 1] = Byte(g.InningHits[S][static_cast<std::size_t>(InningRow(g.Inning))]);
    const int team = w.SlotTeamNumber[S];
    // A slot without a league team number reads row 0, which keeps the index inside the table; the
    // receiver skips such a slot by its own slot number.
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(NetTeamNumber(team) ? team : 0)];
    PutText(b, kCity + 20 * (S - 1), 20, t.TeamCity);
    PutLengthText(b, kNick + 17 * (S - 1), 15, t.TeamNickname);
    PutLengthText(b, kAbbrev + 5 * (S - 1), 3, t.TeamAbbreviation);
    PutI32(b, kFore + 4 * (S - 1), t.HomeForeColor);
    PutI32(b, kBack + 4 * (S - 1), t.HomeBackColor);
  }
  PutText(b, kInjury, 20, g.InjuryNoteText);
  PutText(b, kEjection, 20, g.EjectionNoteText);
  for (int base = 1; base <= 3; ++base)
    b[kSteal + static_cast<std::size_t>(base - 1)] = Byte(g.StealSuccessChance[static_cast<std::size_t>(base)]);
  b[kOver] = static_cast<std::uint8_t>(p.session.GameOver == "Y" ? 'Y' : 'N');
  b[1785] = Byte(g.LeadingSide);
  b[1786] = Byte(g.TrailingSide);
  b[1787] = Roster(g.WinningPitcher);
  b[1788] = Roster(g.LosingPitcher);
  b[1789] = Roster(g.SavePitcher);
  PutText(b, 1854, 8, "");
  PutText(b, 1862, 12, g.Weather.Precipitation);
  PutI16(b, 1874, static_cast<std::int16_t>(g.Weather.Temperature));
  PutText(b, 1876, 20, g.Weather.WindDirection);
  PutI16(b, 1896, static_cast<std::int16_t>(g.Weather.WindSpeed));
  b[1898] = Byte(g.StartTemperature);
  b[1899] = Byte(g.StartWindSpeed);
  PutText(b, 1900, 20, g.StartSky);
  PutText(b, 1920, 15, g.StartWindDirection);
  PutText(b, 1935, 15, g.StartPrecipitation);
  b[2041] = p.rules->LeagueRules.BullpenWarmUpRule;
  b[2043] = Byte(g.GameWinningRbiSide);
  b[2044] = Roster(g.GameWinningRbiBatter);
  b[2046] = Byte(p.settings->record.Get(setting::ShowPitchCount));
  b[3460] = static_cast<std::uint8_t>(g.PitcherEjected == "Y" ? 'Y' : 'N');
  PutI16(b, kLogCount, static_cast<std::int16_t>(std::clamp(g.PlayLogCount, 0, 32767)));
  // The newest entries go first: with 57 in the log, entries 57, 56 and 55 fill places 0, 1 and 2.
  // With one entry, places 1 and 2 stay zero.
  for (int k = 0; k <= 2; ++k) {
    const int n = g.PlayLogCount - k;
    if (n >= 1 && static_cast<std::size_t>(n) < g.PlayLogTable.size())
      PutLogEntryAt(b, kLog + kPlayLogEntrySize * static_cast<std::size_t>(k), g.PlayLogTable[static_cast<std::size_t>(n)]);
  }
  PutI16(b, kPark, static_cast<std::int16_t>(p.catalog->ParkNumber));
  b[4971] = Byte(g.RainDelayFlag);
  b[4972] = Byte(g.RainDelaySide);
  // Only the latest note travels, and its number doubles as the sign that there is one: 0 means no
  // note.
  const int n = g.GameNoteCount;
  if (n >= 1 && n <= kMaxGameNotes) {
    const GameNote& note = g.GameNotes[static_cast<std::size_t>(n)];
    b[kNote] = Byte(n);
    b[kNote + 1] = Byte(note.GameNoteInning);
    b[kNote + 2] = Roster(note.GameNotePlayer);
    b[kNote + 3] = Byte(note.GameNoteSide);
    PutText(b, kNote + 4, 30, note.GameNoteText);
    b[kNote + 34] = Byte(note.GameNoteKind);
    b[kNote + 35] = note.GameNoteScore[1];
    b[kNote + 36] = note.GameNoteScore[2];
  }
  for (int base = 1; base <= 3; ++base)
    PutI16(b, kHeld + 2 * static_cast<std::size_t>(base - 1), static_cast<std::int16_t>(g.Runners.RunnerOnBase(base) != 0 && g.HoldRunnerState == RunnerHold::Holding ? 1 : 0));
  // Tells the reader that the per-man pitch counts from kGamePitches on are filled in; without
  // this value it leaves its own counts alone.
  b[kMarker] = 199;
  return b;
}

void SendUpdate(Program& p) {
  // Only the host sends. The client flag is tested as well, so a computer that is applying the
  // other's state never sends it back.
  if (p.session.InternetHostFlag != "Y" || p.session.InternetClientFlag == "Y") return;
  SendToPeer(p, RecordMessage(K::Update, GameStateBytes(p)));
}

// Changes nothing and accepts a record longer than needed. The size comes first because
// FieldReader gives 0 for bytes past the end, and 0 would pass many of the range checks below.
bool GameStateValid(const Bytes& b) {
  const FieldReader f(b);
  if (b.size() < kGameStateSize) return false;
  // The upper limits include the finished count: three outs, ball four and strike three are legal
  // here, since a record may be taken before they are cleared.
  if (!f.In(0, 1, 255) || !f.In(1, 0, 3) || !f.In(2, 0, 4) || !f.In(3, 0, 3)) return false;
  // Each side must be 1 or 2 and the two must differ, so the only pairs let through are 1 and 2 or
  // 2 and 1.
  if (!f.In(4, 1, 2) || !f.In(5, 1, 2) || f.U8(4) == f.U8(5)) return false;
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    if (!f.In(kBattingPlace + S - 1, 1, kLastBattingPlace) || !f.In(kBoxCount + S - 1, 0, kMaxPitchersUsed)) return false;
    if (!f.AllIn(kBoxList + 100 * S + 1, 99, 0, kRosterSize)) return false;
    if (!f.AllIn(kOrder + 10 * (S - 1), 10, 0, kRosterSize) ||
        !f.AllIn(kOrderPos + 10 * (S - 1), 10, 0, kLastPlacePosition) || !f.AllIn(kAtPos + 10 * (S - 1), 10, 0, kRosterSize))
      return false;
    if (!f.In(kCycle + S - 1, 0, kMaxOrderCycles)) return false;
    if (!f.AllIn(SideRoster(kWarmState, s, 1), 100, 0, 2)) return false;
  }
  if (f.Char(kOver) != 'Y' && f.Char(kOver) != 'N') return false;
  // The last scoresheet cell: every index in range, or all three 0 (none written yet).
  const int cycle = f.U8(kNotation + 30), side = f.U8(kNotation + 31), batter = f.U8(kNotation + 32);
  const bool none = cycle == 0 && side == 0 && batter == 0;
  if (!none && (cycle < 1 || cycle > kMaxOrderCycles || side < 1 || side > 2 || batter < 1 || batter > 100)) return false;
  const int count = f.I16(kLogCount);
  // The count becomes PlayLogCount and then an index into the log, so it is bounded here. Entries
  // are checked only where they exist: with a count of 2, the third place is ignored.
  if (count < 0 || count > kMaxPlayLogEntries) return false;
  for (int k = 0; k <= 2; ++k)
    if (count - k >= 1 && !LogEntryValid(b, kLog + kPlayLogEntrySize * static_cast<std::size_t>(k))) return false;
  // These widths are constants of the layout, so another value shows that the bytes do not line up
  // with the offsets.
  if (f.I16(kNick) != 15 || f.I16(kNick + 17) != 15 || f.I16(kAbbrev) != 3 || f.I16(kAbbrev + 5) != 3) return false;
  if (f.U8(kNote) > kMaxGameNotes) return false;
  // The side and player matter only when there is a note; player 0 is allowed, for a note about no
  // single man.
  if (f.U8(kNote) != 0 && (!f.In(kNote + 3, 1, 2) || !f.In(kNote + 2, 0, 100))) return false;
  return true;
}

// Expects a record that GameStateValid has accepted. Order counts: the inning is stored before the
// tables that depend on it, and each side's list of pitchers before their entry and exit texts.
void ApplyGameState(Program& p, const Bytes& b) {
  const FieldReader f(b);
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  // Kept so that the slot selected on entry is selected again at the end, whatever the steps
  // between, the screen refresh included, do to it.
  const int slot = w.TeamSlot;
  // A state that arrives before this computer's game is under way marks the game as resumed.
  if (p.session.GameUnderway != "Y") p.session.ResumedGameFlag = 1;
  const int show = f.U8(2046);
  p.settings->record.Set(setting::ShowPitchCount, static_cast<std::uint8_t>(show == 1 ? 1 : 0));
  const int park = f.I16(kPark);
  // GameStateValid does not look at the park, so it is checked here; a number the catalog cannot
  // hold leaves the current park in place.
  if (park >= 1 && park <= 1000 && static_cast<std::size_t>(park) < p.catalog->BallparkTable.size()) p.catalog->ParkNumber = park;
  // Man 100's spot code is taken only in this block, as the later loop over the spot codes ends at
  // 99.
  if (f.U8(kMarker) == 199) {
    for (int s = 1; s <= 2; ++s)
      for (int i = 1; i <= 100; ++i) {
        const auto S = static_cast<std::size_t>(s), I = static_cast<std::size_t>(i);
        g.GamePitchCount[S][I] = static_cast<std::int16_t>(f.U8(SideFlat(kGamePitches, s, i)));
        g.LineupSpotCode[S][I] = f.U8(SideRoster(kState, s, i));
        w.PlayerUnavailable[S][I] = f.U8(SideFlat(kUnavailable, s, i));
      }
  }
  for (int s = 1; s <= 2; ++s) g.BattingOrderCycle[static_cast<std::size_t>(s)] = f.U8(kCycle + static_cast<std::size_t>(s - 1));
  const int cycle = f.U8(kNotation + 30), side = f.U8(kNotation + 31), batter = f.U8(kNotation + 32);
  // Cycle 0 means the record has no scoresheet cell; the indexes start at 1, so At is not called
  // for it.
  if (cycle != 0) g.ScoresheetNotation.At(cycle, side, batter) = TrimRight(f.Text(kNotation, 30));
  g.PlayLogCount = f.I16(kLogCount);
  // PlayLogCount has just been replaced, so the entries land under the host's numbers: a count of
  // 57 rewrites 57, 56 and 55. Older entries stay as they are here.
  for (int k = 0; k <= 2; ++k)
    if (g.PlayLogCount - k >= 1) TakeLogEntry(PlayLogAt(g, g.PlayLogCount - k), b, kLog + kPlayLogEntrySize * static_cast<std::size_t>(k));
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    const int team = w.SlotTeamNumber[S];
    // Names and colours go to the team this computer has in the slot; with no league team there,
    // nothing is written, row 0 included.
    if (!NetTeamNumber(team)) continue;
    TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    t.TeamCity = f.Text(kCity + 20 * (S - 1), 15);
    t.TeamNickname = f.Text(kNick + 17 * (S - 1) + 2, 15);
    t.TeamAbbreviation = f.Text(kAbbrev + 5 * (S - 1) + 2, 3);
    t.HomeForeColor = f.I32(kFore + 4 * (S - 1));
    t.HomeBackColor = f.I32(kBack + 4 * (S - 1));
  }
  g.StartTemperature = f.U8(1898);
  g.StartWindSpeed = f.U8(1899);
  g.StartWindDirection = f.Text(1920, 15);
  g.StartPrecipitation = f.Text(1935, 15);
  g.StartSky = f.Text(1900, 20);
  g.RainDelayFlag = f.U8(4971);
  g.RainDelaySide = f.U8(4972);
  g.PitcherEjected = Flag(f.Char(3460) == 'Y' ? 'Y' : 'N');
  g.GameWinningRbiSide = f.U8(2043);
  g.GameWinningRbiBatter = f.U8(2044);
  g.Weather.Precipitation = Trim(f.Text(1862, 12));
  g.Weather.WindDirection = Trim(f.Text(1876, 20));
  g.Weather.Temperature = f.I16(1874);
  g.Weather.WindSpeed = f.I16(1896);
  p.session.GameOver = f.Char(kOver) == 'Y' ? "Y" : "N";
  g.EjectionNoteText = Trim(f.Text(kEjection, 20));
  g.InjuryNoteText = Trim(f.Text(kInjury, 20));
  // Has to come before the InningRow uses and the inning-runs loop below, which would otherwise
  // fill the rows of the previous inning.
  g.Inning = f.U8(0);
  g.Outs = f.U8(1);
  g.Balls = f.U8(2);
  g.Strikes = f.U8(3);
  g.BattingSide = f.U8(4);
  g.FieldingSide = f.U8(5);
  g.WinningPitcher = f.U8(1787);
  g.LosingPitcher = f.U8(1788);
  g.SavePitcher = f.U8(1789);
  g.LeadingSide = f.U8(1785);
  g.TrailingSide = f.U8(1786);
  p.rules->LeagueRules.BullpenWarmUpRule = static_cast<std::uint8_t>(f.U8(2041) == 1 ? 1 : 0);
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= 100; ++i) {
      const auto S = static_cast<std::size_t>(s), I = static_cast<std::size_t>(i);
      g.PlayingHurt[S][I] = f.U8(SideFlat(kHurt, s, i));
      w.EstimatedPitchCount[S][I] = f.I16(Side16(kEstimated, s, i));
      w.PitchCountLimit[S][I] = f.I16(Side16(kLimit, s, i));
      w.DailyPitcherForm[S][I] = f.I16(Side16(kForm, s, i));
      w.PlayerUnavailable[S][I] = f.U8(SideFlat(kUnavailable, s, i));
    }
  const int n = f.U8(kNote);
  // Without a note the existing notes and their count stay. With one, the count jumps to its
  // number and only that note is written.
  if (n != 0) {
    g.GameNoteCount = n;
    GameNote& note = g.GameNotes[static_cast<std::size_t>(n)];
    note.GameNoteInning = f.U8(kNote + 1);
    note.GameNotePlayer = f.U8(kNote + 2);
    note.GameNoteSide = f.U8(kNote + 3);
    note.GameNoteText = f.Text(kNote + 4, 30);
    note.GameNoteKind = f.U8(kNote + 34);
    note.GameNoteScore[1] = static_cast<std::uint8_t>(f.U8(kNote + 35));
    note.GameNoteScore[2] = static_cast<std::uint8_t>(f.U8(kNote + 36));
  }
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    g.ManagerChallengesLeft[S] = f.U8(kChallenges + S - 1);
    g.InningBatters[S][static_cast<std::size_t>(InningRow(g.Inning))] = f.U8(kInningRow + S - 1);
    g.InningErrors[S][static_cast<std::size_t>(InningRow(g.Inning))] = f.U8(kInningRow + 2 + S - 1);
    g.InningHits[S][static_cast<std::size_t>(InningRow(g.Inning))] = f.U8(kInningRow + 4 + S - 1);
    const int pitcher = g.PlayerAtPosition[S][1];
    if (pitcher >= 1 && pitcher <= 100) {
      g.GamePitchCount[S][static_cast<std::size_t>(pitcher)] = static_cast<std::int16_t>(f.I16(kPitches + 2 * (S - 1)));
      g.PitcherBallCount[S][static_cast<std::size_t>(pitcher)] = f.I16(kBalls + 2 * (S - 1));
    }
  }
  // The occupied bases are not taken from the record but rebuilt from the runners: runner bytes
  // 12, 0 and 34 give first and third. The set and the runners thus cannot disagree.
  Bases occupied;
  for (int base = 1; base <= 3; ++base) {
    const int r = f.U8(kRunners + static_cast<std::size_t>(base - 1));
    // The runner bytes are not covered by GameStateValid, so a value outside 1..100 is turned into
    // an empty base here.
    g.Runners.RunnerOnBase(base) = r >= 1 && r <= 100 ? r : 0;
    g.StealSuccessChance[static_cast<std::size_t>(base)] = f.U8(kSteal + static_cast<std::size_t>(base - 1));
    if (g.Runners.RunnerOnBase(base) != 0) occupied.Add(base);
  }
  g.BasesOccupied = occupied;
  for (int s = 1; s <= 2; ++s) {
    const auto S = static_cast<std::size_t>(s);
    g.LeftOnBase[S] = f.U8(kLeftOnBase + S - 1);
    g.ErrorsBySide[S] = f.U8(kSideErrors + S - 1);
    g.HitsBySide[S] = f.U8(kHits + S - 1);
    g.ErrorsBySide[S] = f.U8(kErrors + S - 1);
    g.RunsBySide[S] = f.U8(kRuns + S - 1);
    g.CurrentBattingPlace[S] = f.U8(kBattingPlace + S - 1);
    g.PitchersUsedCount[S] = f.U8(kBoxCount + S - 1);
    for (int i = 1; i <= 99; ++i) {
      const auto I = static_cast<std::size_t>(i);
      g.LineupSpotCode[S][I] = f.U8(SideRoster(kState, s, i));
      g.SubstitutionMark[S][I] = PositionMark::FromText(TrimRight(f.Text(kMarks + 2 * (101 * S + I), kMarkWidth)));
      g.PitchersUsedList[S][I] = static_cast<std::uint8_t>(f.U8(kBoxList + 100 * S + I));
    }
    // Innings past the carried table are not sent: the client keeps its own.
    for (int k = 1; k <= std::min(g.Inning, kCarriedInnings); ++k)
      g.InningRuns[S][static_cast<std::size_t>(k)] = f.U8(kInningRuns + 50 * (S - 1) + static_cast<std::size_t>(k - 1));
    for (int k = 1; k <= 10; ++k) {
      const auto at = 10 * (S - 1) + static_cast<std::size_t>(k - 1);
      g.BattingOrder[S][static_cast<std::size_t>(k)] = f.U8(kOrder + at);
      g.BattingOrderPosition[S][static_cast<std::size_t>(k)] = f.U8(kOrderPos + at);
      g.PlayerAtPosition[S][static_cast<std::size_t>(k)] = f.U8(kAtPos + at);
    }
    for (int e = 1; e <= 20; ++e) {
      // Reads the list filled a few lines above, which turns the order of use back into a roster
      // number. An empty place has no man to index by and is passed over.
      const int player = g.PitchersUsedList[S][static_cast<std::size_t>(e)];
      if (player < 1 || player > 100) continue;
      const std::size_t at = 8 * (20 * (S - 1) + static_cast<std::size_t>(e - 1));
      g.driver.PitcherEntryPoint[S][static_cast<std::size_t>(player)] = Trim(f.Text(kEntry + at, 8));
      g.driver.PitcherExitPoint[S][static_cast<std::size_t>(player)] = Trim(f.Text(kExit + at, 8));
    }
    for (int i = 1; i <= 100; ++i) {
      const auto I = static_cast<std::size_t>(i);
      g.BullpenWarmState[S][I] = static_cast<std::uint8_t>(f.U8(SideRoster(kWarmState, s, i)));
      // A pitcher who is not warming gets a count of 0 whatever the record says, so the state must
      // be stored first.
      g.BullpenWarmCount[S][I] = g.BullpenWarmState[S][I] == 0 ? 0 : static_cast<std::uint8_t>(f.U8(SideRoster(kWarmCount, s, i)));
    }
  }
  // Comes after all the game fields are stored, so that the screen is not drawn from half old and
  // half new values.
  p.Presenter().RefreshGameScreen(p);
  w.TeamSlot = slot;
}

bool ReceiveUpdate(Program& p, std::string_view message) {
  const Bytes b = SlotBytes(K::Update, message);
  // The whole record is judged before the first field is stored, so a refused message leaves the
  // game untouched and the caller gets false.
  if (!GameStateValid(b)) return false;
  ApplyGameState(p, b);
  return true;
}

}  // namespace bb
