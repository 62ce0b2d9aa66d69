/*
 * Loads, upgrades and saves a settings record and a sound settings record, each held in memory as
 * raw bytes addressed by offset. Upgrades are driven by markers: a group whose marker lacks its
 * expected value gets the marker and then its defaults, while a matching group is skipped, so
 * choices stored since then survive. LoadSetupFile runs the groups in a fixed order, because later
 * ones read or reset what earlier ones wrote, and then saves both records. A failure while reading
 * moves the run to a fallback drive and ends the load without saving. Saves encode the sound
 * fields first and write through a journal.
 */
#include "store/settings/settings.h"

#include <stdexcept>
#include <string>

#include "store/league/data_folders.h"
#include "store/league/league_lock.h"
#include "program/program.h"
#include "platform/numbers/numbers.h"
#include "platform/desktop/prompt.h"
#include "platform/files/record_file.h"
#include "program/era_state.h"
#include "program/settings_state.h"
#include "store/journal/journal.h"
#include "store/settings/text_tables.h"

namespace bb {
namespace fs = std::filesystem;

namespace {

// The group markers are compared as stored: bytes unsigned, 16-bit markers signed.
void ByteGroup(SettingsRecord& r, std::size_t marker, std::uint8_t expected, bool forced, auto&& defaults) {
  // Forcing reruns the group even when the marker matches, which lets a caller replace stored
  // values that are out of range. Changing a default alone reaches just the records whose group
  // has yet to run; records that already carry the marker need a new expected value.
  if (r.U8(marker) == expected && !forced) return;
  // The marker goes in ahead of the defaults, so a callback that wrote another value to its own
  // marker would make the group run again at the next load.
  r.SetU8(marker, expected);
  defaults();
}
void ByteGroup(SettingsRecord& r, std::size_t marker, std::uint8_t expected, auto&& defaults) {
  ByteGroup(r, marker, expected, false, defaults);
}
void Int16Group(SettingsRecord& r, std::size_t marker, std::int16_t expected, bool forced, auto&& defaults) {
  // This marker takes two bytes, so the first offset free for a value is marker + 2: the group at
  // 28136 keeps its value at 28138.
  if (r.I16(marker) == expected && !forced) return;
  r.SetI16(marker, expected);
  defaults();
}
void Int16Group(SettingsRecord& r, std::size_t marker, std::int16_t expected, auto&& defaults) {
  Int16Group(r, marker, expected, false, defaults);
}

// A byte above `limit` becomes `replacement`.
void ClampByte(SettingsRecord& r, std::size_t at, std::uint8_t limit, std::uint8_t replacement) {
  // The replacement need not be the limit: with limit 2 and replacement 0 a stored 7 becomes 0,
  // not 2. A value equal to the limit stays.
  if (r.U8(at) > limit) r.SetU8(at, replacement);
}

std::string EncyclopediaDefaultName(int n) { return "Encyclopedia " + std::to_string(n); }

void NameEncyclopedias(SettingsRecord& r) {
  // Names count from 1 and slots from 0, so "Encyclopedia 1" goes to slot 0 and "Encyclopedia 50"
  // to slot 49. Any name stored there is overwritten.
  for (int n = 1; n <= 50; ++n) r.Set(setting::EncyclopediaNames, static_cast<std::size_t>(n - 1), EncyclopediaDefaultName(n));
}

// --- the groups that run before the league folder is settled -----------------------

void EarlyGroups(Program& p) {
  SettingsRecord& r = p.settings->record;
  // This byte has no marker, so it is back to 1 after every load, whatever was stored.
  r.SetU8(26672, 1);
  ByteGroup(r, 28068, 177, [&] {
    r.SetU8(28069, 1);
    r.SetU8(28070, 1);
    r.SetI16(16669, 0);
    r.SetI16(16673, 0);
  });
  ByteGroup(r, 28071, 222, [&] {
    r.SetU8(28072, 9);
    r.SetU8(28073, 9);
  });
  ByteGroup(r, 27962, 177, [&] {
    r.FillU8(27964, 27984, 1);
    r.SetU8(27963, 0);
  });
  // The marker is the edition year itself. The settings file is shared by the editions, so the
  // first load under a different year finds a mismatch and sets 28138 to 1 again.
  Int16Group(r, 28136, static_cast<std::int16_t>(p.session.EditionYear), [&] { r.SetI16(28138, 1); });
  ByteGroup(r, 28081, 'c', [&] { r.SetU8(28082, 1); });
  ByteGroup(r, 28079, 'c', [&] { r.SetU8(28080, 1); });
  ByteGroup(r, 27850, 123, [&] {
    r.SetU8(27851, 0);
    r.SetU8(27853, 6);
  });
  ByteGroup(r, 27845, 177, [&] {
    r.SetU8(27846, 2);
    r.SetU8(27847, 1);
  });
  ByteGroup(r, 27856, 178, [&] { r.SetU8(27857, 0); });
  ClampByte(r, 17104, 2, 0);
  ClampByte(r, 14889, 1, 1);
  ByteGroup(r, 26688, '!', [&] {
    // FillU8 takes an inclusive last offset. The whole block is cleared first so that the bytes
    // not named in the next loop end as 0.
    r.FillU8(26689, 26704, 0);
    for (std::size_t at : {26690, 26691, 26692, 26695, 26696}) r.SetU8(at, 1);
  });
  ByteGroup(r, 27841, 199, [&] {
    for (std::size_t at : {27842, 27843, 27852, 27844}) r.SetU8(at, 0);
  });
  ByteGroup(r, 27837, '!', [&] { r.SetU8(27838, 0); });
  ByteGroup(r, 27777, 'c', [&] { r.Set(setting::DefaultParkPhoto, kDefaultParkPhoto); });
  ByteGroup(r, 27714, 'c', [&] {
    r.SetU8(27715, 1);
    r.SetU8(27716, 0);
    r.SetU8(27717, 0);
  });
  ByteGroup(r, 26709, 'c', [&] { r.SetU8(26710, 2); });
  ByteGroup(r, 27712, 'c', [&] { r.SetU8(27713, 1); });
  ByteGroup(r, 27719, 'M', [&] {
    r.SetText(27720, 15, "");
    r.SetText(27735, 15, "");
    r.SetText(27998, 18, "");
    r.SetText(27762, 4, "");
    r.SetText(27766, 4, "");
    r.SetI16(27770, 0);
    r.SetI16(27772, 0);
    r.SetI16(27774, 0);
  });
  ByteGroup(r, 27829, 'c', [&] {
    // When the main defaults run in the same load they come later and set 16778 and 16464 to 0, so
    // these two values last only in a record whose main group is already in place.
    r.SetU8(14955, 1);
    r.SetU8(16778, 1);
    r.SetU8(16464, 1);
  });
  ByteGroup(r, 26705, 'c', [&] { r.SetU8(26706, 1); });
  ByteGroup(r, 26684, 'c', [&] { r.SetU8(26685, 1); });
  ByteGroup(r, 26682, 'c', [&] { r.SetU8(26683, 1); });
  ByteGroup(r, 26676, 'c', [&] { r.SetU8(26677, 1); });
  ByteGroup(r, 26669, 'c', [&] {
    r.SetU8(26670, 1);
    r.SetU8(26671, 1);
  });
  // Never written, so the copy of the league folder is taken at every load.
  if (r.U8(16866) != 11) r.Set(setting::LeagueFolderCopy, p.folders.ActiveLeagueFolder.string());
}

// Seasons 2017 on were shipped with placeholder rates; they take those of 2016.
void EraTableUpgrade(Program& p) {
  SettingsRecord& r = p.settings->record;
  auto& era = p.era->EraTable;
  // Two conditions guard the stored rates: the upgrade must not have run before, and league 1 of
  // 2017 must still hold the placeholder 163 strikeouts. When the 163 is absent the marker stays
  // unset, so the test is simply made again at the next load.
  if (r.U8(17167) == 'c' || era(1, 2017).EraStrikeouts != 163) return;
  r.SetU8(17167, 'c');
  // League 1's 2016 entry feeds all five leagues. It can be held by reference because the loop
  // writes 2017 to 2050 and so never changes its own source.
  const EraRecord& source = era(1, 2016);
  for (int year = 2017; year <= 2050; ++year) {
    for (int league = 1; league <= 5; ++league) {
      EraRecord& e = era(league, year);
      e.EraHits = source.EraHits;
      e.EraDoubles = source.EraDoubles;
      e.EraTriples = source.EraTriples;
      e.EraHomeRuns = source.EraHomeRuns;
      e.EraWalks = source.EraWalks;
      e.EraStrikeouts = source.EraStrikeouts;
      e.EraStolenBases = source.EraStolenBases;
      e.EraErrors = source.EraErrors;
    }
  }
}

void MiddleGroups(SettingsRecord& r) {
  ClampByte(r, 26673, 1, 0);
  ByteGroup(r, 26665, 'c', [&] { r.SetU8(26666, 1); });
  ByteGroup(r, 26663, 'o', [&] { r.SetU8(26664, 0); });
  ByteGroup(r, setting::ImportColumnChecksMarker.at, 'c', [&] {
    const auto& checks = setting::ImportColumnChecks;
    // The last offset is inclusive, hence count - 1; without it the fill would run one byte past
    // the field.
    r.FillU8(checks.at, checks.at + checks.count - 1, 0);
    Set(r, checks, 1, 1);
    Set(r, checks, 2, 1);
  });
  ClampByte(r, 14952, 2, 0);
  ByteGroup(r, 17406, 22, [&] { r.SetU8(17407, 1); });
  ByteGroup(r, 17419, 'M', [&] {
    r.SetU8(17420, 3);
    r.SetU8(17421, 1);
  });
  ByteGroup(r, 17624, 'c', [&] { r.SetU8(17625, 1); });
  ByteGroup(r, 17404, 11, [&] {
    r.SetU8(17405, 1);
    r.SetU8(14945, 1);
    r.SetU8(14942, 1);
  });
  ByteGroup(r, 17402, 11, [&] {
    r.SetU8(17403, 0);
    r.SetU8(14957, 0);
  });
  ByteGroup(r, 17349, 'c', [&] { r.SetU8(17350, 100); });
  ByteGroup(r, 17175, 'c', [&] { r.SetU8(17176, 0); });
  ByteGroup(r, 17215, '!', [&] {
    // Both label tables have 13 slots of 4 characters, with slot i at base + 4 * i, so the batter
    // slots start at 17220 and the pitcher slots at 17284. Blanking them all first leaves the
    // slots past the end of the shorter label lists empty.
    for (std::size_t i = 1; i <= 13; ++i) {
      r.SetText(17216 + 4 * i, 4, "");
      r.SetText(17280 + 4 * i, 4, "");
    }
    const char* batter[] = {"Avg", "AB", "H", "2B", "3B", "HR", "Rbi", "R", "SB", "GIDP", "OPS", ""};
    const char* pitcher[] = {"ERA", "W", "L", "Sv", "IP", "H", "HR", "BB", "K", "WHIP", "Avg"};
    // Index 0 goes to slot 1. "HR", at index 5, lands in slot 6 at 17216 + 24 = 17240. The loop
    // bounds 12 and 11 must match the two label arrays.
    for (std::size_t i = 0; i < 12; ++i) r.SetText(17216 + 4 * (i + 1), 4, batter[i]);
    for (std::size_t i = 0; i < 11; ++i) r.SetText(17280 + 4 * (i + 1), 4, pitcher[i]);
  });
  // This group has to stay ahead of the one at 17135. It clears 17136, which that group then sets
  // to 1 on a new record; in the reverse order a new record would end with 0.
  ByteGroup(r, 17344, 199, [&] {
    r.FillU8(17096, 17100, 0);
    r.SetU8(17136, 0);
    r.SetU8(27987, 0);
  });
  // The zoom's no-hitter stop is given its default once (the zoom stops' marker
  // and the stop itself); later loads keep the person's choice.
  ByteGroup(r, 17135, 99, [&] { r.SetU8(17136, 1); });
  // The roster grid's first two tables are reset whenever their flag is set; nothing
  // clears the flag.
  if (r.U8(28067) != 0) {
    // Two parallel tables of 11 entries each: the first fills with 2 and the second with 1, then
    // entries 0 and 1 get their own values, 5 with 2 and 4 with 1. The fills must come first or
    // they would wipe those.
    r.FillU8(17052, 17062, 2);
    r.FillU8(17063, 17073, 1);
    r.SetU8(17052, 5);
    r.SetU8(17053, 4);
    r.SetU8(17063, 2);
    r.SetU8(17064, 1);
  }
  ByteGroup(r, 28091, 191, [&] {
    // The same pairing with 18 entries per table: entry n has one value at 28092 + n and the other
    // at 28113 + n. Entry 15, for example, puts 12 at 28107 and 2 at 28128.
    r.FillU8(28092, 28109, 2);
    r.FillU8(28113, 28130, 1);
    const std::pair<std::size_t, std::pair<std::uint8_t, std::uint8_t>> entries[] = {
        {0, {5, 2}}, {1, {4, 1}}, {14, {5, 2}}, {15, {12, 2}}};
    for (const auto& [entry, values] : entries) {
      r.SetU8(28092 + entry, values.first);
      r.SetU8(28113 + entry, values.second);
    }
  });
  ByteGroup(r, 17173, 'c', [&] { r.SetU8(17174, 1); });
  ByteGroup(r, 17346, 'c', [&] {
    r.SetU8(17347, 0);
    r.SetU8(16862, 3);
  });
  ByteGroup(r, 17170, 'c', [&] {
    r.SetU8(17171, 0);
    r.SetU8(17172, 0);
  });
  ByteGroup(r, 17168, 'c', [&] { r.SetU8(17169, 1); });
  ByteGroup(r, 17160, 'c', [&] { r.SetI16(17161, 1); });
  ClampByte(r, 17409, 1, 0);
  ByteGroup(r, 26707, 'M', [&] {
    r.SetU8(26708, 0);
    r.SetU8(17412, 0);
    r.SetU8(17413, 0);
    r.SetU8(17414, 1);
    r.SetU8(17415, 0);
    r.SetU8(17416, 0);
    r.SetU8(17410, 1);
    r.SetU8(17411, 0);
  });
  ByteGroup(r, 17163, 'c', [&] { r.SetU8(17164, 9); });
}

std::int16_t OpeningPageFontSize(int screenWidthPixels) {
  // Each bound is exclusive: a width of 1100 already gives 9, 1366 gives 10, and 1600 or more
  // gives 12.
  if (screenWidthPixels < 1100) return 8;
  if (screenWidthPixels < 1250) return 9;
  if (screenWidthPixels < 1450) return 10;
  if (screenWidthPixels < 1600) return 11;
  return 12;
}

// The program's first-run preferences.
void MainGroupDefaults(Program& p) {
  SettingsRecord& r = p.settings->record;
  // The first run works in the starter folder until a league is installed or chosen;
  // it joins no recent list, and the Seasons folder is never made a league.
  UseStarterLeagueFolder(p);

  // Clears 60 columns of reports 1 to 50. The built-in reports among them are filled again later
  // in the same load by BuildReportCategoryNames, which therefore has to run after this.
  for (int report = 1; report <= 50; ++report) {
    for (int column = 1; column <= 60; ++column) SetLeaderReportColumn(r, report, column, 0);
  }
  NameEncyclopedias(r);
  // The size depends on the screen width at the time the defaults are applied; later loads keep
  // the stored size even if the screen has changed.
  r.SetI16(16780, OpeningPageFontSize(p.settings->ScreenWidthPixels));

  // The first number of each pair is a byte offset, not an index, and a value takes two bytes. A
  // new entry must not overlap a neighbour, and an offset repeated in a later table takes the
  // later value.
  const std::pair<std::size_t, std::int16_t> int16s[] = {
      {0, 1},     {2, 1},     {4, 0},     {6, 1},     {8, 2},     {14519, 4}, {14521, 4}, {14523, 2},
      {14673, 300}, {14675, 300}, {14961, 2}, {16665, 1}, {16667, 1}, {16671, 1}, {16675, 1}, {16677, 0},
      {16682, 0}, {16691, 1}, {16785, 0}, {16787, 100}, {16789, 100}, {16791, 100}, {16793, 0}, {16795, 1},
      {16799, 0}, {16645, 0}, {16663, 0}};
  for (const auto& [at, v] : int16s) r.SetI16(at, v);

  const std::pair<std::size_t, std::int32_t> int32s[] = {
      {14891, 16777215}, {14895, 0}, {14899, 0}, {14903, 16777215}, {14909, 0},     {14913, 16777215},
      {14917, 16777215}, {14921, 0}, {16804, 16777215}, {16808, 0}, {16812, 16777215}, {16816, 16384},
      {16834, 192}};
  for (const auto& [at, v] : int32s) r.SetI32(at, v);

  // Three of these offsets are markers of groups in LateGroups: 16777, 16828 and 27711. Setting
  // them to 0 makes those groups run again right after this, which restores the phrase file name,
  // the theme colours and the encyclopedia names along with the other defaults.
  const std::pair<std::size_t, std::uint8_t> bytes[] = {
      {16, 1},    {17, 1},    {7223, 0},  {7225, 1},  {14576, 1}, {14577, 1}, {14578, 0}, {14671, 1},
      {14679, 1}, {14882, 0}, {14887, 1}, {14888, 80}, {14890, 0}, {14907, 3}, {14933, 0}, {14934, 1},
      {14935, 0}, {14936, 1}, {14937, 1}, {14938, 1}, {14939, 1}, {14940, 1}, {14941, 1}, {14943, 0},
      {14944, 1}, {14947, 0}, {14948, 0}, {14949, 1}, {14950, 0}, {14951, 0}, {14953, 0}, {14959, 0},
      {16463, 2}, {16464, 0}, {16471, 1}, {16472, 0}, {16625, 0}, {16626, 1}, {16631, 1}, {16632, 1},
      {16633, 1}, {16642, 0}, {16643, 0}, {16644, 1}, {16657, 3}, {16658, 3}, {16659, 1}, {16660, 0},
      {16661, 1}, {16662, 10}, {16679, 0}, {16680, 0}, {16681, 0}, {16690, 1}, {16693, 0}, {16694, 1},
      {16695, 0}, {16696, 1}, {16697, 0}, {16698, 0}, {16716, 1}, {16717, 0}, {16718, 0}, {16719, 1},
      {16720, 0}, {16721, 1}, {16722, 0}, {16723, 1}, {16724, 1}, {16725, 0}, {16726, 0}, {16777, 0},
      {16778, 0}, {16797, 0}, {16798, 3}, {16801, 0}, {16802, 0}, {16803, 0}, {16828, 0}, {16829, 99},
      {16830, 0}, {16831, 0}, {16832, 1}, {16833, 0}, {16838, 0}, {16839, 1}, {16843, 0}, {16844, 0},
      {16852, 1}, {16853, 0}, {16854, 1}, {16855, 0}, {16856, 1}, {16860, 12}, {17048, 1}, {17102, 1},
      {17345, 0}, {17417, 0}, {26679, 0}, {27711, 0}};
  for (const auto& [at, v] : bytes) r.SetU8(at, v);
  r.FillU8(16467, 16470, 0);
  r.FillU8(16627, 16630, 0);
  r.FillU8(16684, 16687, 1);
  r.FillU8(16847, 16851, 0);
  r.FillU8(16857, 16859, 0);
  r.Set(setting::CurrentEncyclopedia, 1);
}

void MainGroup(Program& p) {
  SettingsRecord& r = p.settings->record;
  // One implausible value in any of these four fields is taken to mean the whole group is
  // unusable. A stored font size of 33, for instance, resets all the main preferences and switches
  // to the starter league folder. The defaults bring all four back within their bounds, so the
  // next load is not forced again.
  bool forced = r.U8(7225) > 3 || r.U8(16685) > 9 || r.I16(16780) > 32 || r.U8(16625) > 9;
  ByteGroup(r, 16861, 'M', forced, [&] { MainGroupDefaults(p); });
}

void LateGroups(Program& p) {
  SettingsRecord& r = p.settings->record;
  // Derived from the value at 16791, so it must follow MainGroup. With the default of 100 there,
  // 0.33 * 100 gives 33. It is computed once and does not follow later changes of 16791.
  ByteGroup(r, 27830, 'c', [&] { r.SetI16(27831, static_cast<std::int16_t>(RoundHalfEven(0.33 * r.I16(16791)))); });
  ByteGroup(r, 28076, 'c', [&] {
    // Both new settings start from the older single one at 14578, so a person's earlier choice
    // carries over to each.
    r.SetU8(28077, r.U8(14578));
    r.SetU8(28078, r.U8(14578));
  });
  ByteGroup(r, 27711, 171, [&] { NameEncyclopedias(r); });
  ByteGroup(r, 28016, 'c', [&] {
    // Ten stored bytes, 16647 to 16656, are carried over to 28017 to 28026, and the 40 bytes after
    // them start at 0. The marker keeps later loads from copying over newer values.
    for (std::size_t i = 0; i < 10; ++i) r.SetU8(28017 + i, r.U8(16647 + i));
    r.FillU8(28027, 28066, 0);
  });
  ByteGroup(r, 27960, 'c', [&] { r.SetU8(27961, 1); });
  // The season installation's date-suffix cut: on until the person turns it off.
  ByteGroup(r, setting::RemoveDateSuffixMarker.at, 'c', [&] { r.Set(setting::RemoveDateSuffixSetting, 1); });
  // These three bytes are set at each load that gets this far, so changes to them do not outlast
  // the run.
  r.SetU8(16473, 1);
  r.SetU8(17148, 0);
  r.SetU8(17149, 1);
  ByteGroup(r, 27836, 'c', [&] { r.Set(setting::CurrentEncyclopedia, 1); });
  ByteGroup(r, setting::GameLogChecksMarker.at, 'c', [&] {
    r.Set(setting::GameLogShowRegular, 1);
    r.Set(setting::GameLogShowPlayoffs, 0);
    r.Set(setting::GameLogShowDnp, 0);
  });
  ByteGroup(r, 26678, 'c', [&] {
    r.SetU8(26679, 0);
    r.Set(setting::ReportOutputMode, 1);
  });
  // The main defaults clear this marker, so a reset of the main preferences also brings back the
  // theme and its four colours.
  ByteGroup(r, 16828, 'c', [&] {
    r.Set(setting::ThemeColor, 128);
    r.SetI32(16804, 16777215);
    r.SetI32(16808, 0);
    r.SetI32(16812, 16777215);
    r.SetI32(16816, 16384);
  });
  ClampByte(r, 17102, 1, 0);
  ClampByte(r, 17145, 1, 0);
  ByteGroup(r, 26674, 'c', [&] { r.SetU8(14882, 0); });
  ByteGroup(r, 16777, 'c', [&] { r.Set(setting::PhraseFileName, "BasePbp.ZTp"); });
  ByteGroup(r, 17165, 'c', [&] { r.SetU8(17166, 0); });
  ByteGroup(r, 17151, 'c', [&] { r.SetI16(17152, 0); });
  ByteGroup(r, 17156, 'c', [&] {
    r.SetI16(17157, 0);
    r.SetU8(17159, 1);
  });
  ByteGroup(r, 17154, 11, [&] {
    r.SetU8(17155, 2);
    r.SetU8(17348, 2);
  });
  ByteGroup(r, 17137, 11, [&] { r.SetU8(17138, 0); });
  ByteGroup(r, 17143, 222, [&] { r.SetU8(17144, 0); });
  ByteGroup(r, 17114, 'c', [&] { r.Set(setting::InternetScreenName, ""); });
  // Runs at every load, not just with the group above: the stored name is trimmed, and a blank one
  // becomes "MyName". A new record therefore passes through an empty name and ends with "MyName".
  std::string screenName = Trim(r.Get(setting::InternetScreenName));
  r.Set(setting::InternetScreenName, screenName.empty() ? std::string("MyName") : screenName);
  Int16Group(r, 17108, 111, [&] {
    r.SetI16(17110, 1);
    r.SetI16(17141, 1);
    r.SetI16(17139, 1);
  });
  ByteGroup(r, 17105, 'o', [&] {
    r.SetU8(17106, 0);
    r.SetU8(17107, 1);
  });
  ByteGroup(r, 17093, 'o', [&] { r.SetU8(17094, 1); });
  ByteGroup(r, 17112, 'c', [&] { r.SetU8(17113, 0); });
  Int16Group(r, 17089, 99, [&] { r.SetI16(17091, 1); });
  Int16Group(r, 17087, 99, [&] { r.SetU8(17019, 1); });
  ByteGroup(r, 17050, 11, [&] { r.SetU8(17051, 1); });
  ByteGroup(r, 17078, 11, [&] { r.SetU8(17079, 1); });
  Int16Group(r, 17083, 11, [&] { r.SetI16(17085, 1); });
  // The valid speeds are 0 to 10. A value outside them reruns the whole narrator group, so the
  // other narrator choices return to their defaults together with the speed, which becomes 10.
  bool voiceSpeedOutOfRange = r.I16(17036) > 10 || r.I16(17036) < 0;
  Int16Group(r, 17020, 123, voiceSpeedOutOfRange, [&] {
    r.Set(setting::NarratorOn, 1);
    r.SetU8(17095, 50);
    r.Set(setting::BatterAnnouncementMode, 1);
    r.SetI16(17024, 1);
    r.SetU8(17049, 0);
    r.SetI16(17026, 0);
    r.SetI16(17028, 0);
    r.SetI16(17030, 0);
    r.SetI16(17034, 1);
    r.SetI16(17032, 0);
    r.SetI16(17036, 10);
    r.SetI16(17045, 0);
  });
  // The narrator's inning recap needs the play-by-play one.
  if (r.I16(17030) == 1) r.SetU8(14577, 1);
  ByteGroup(r, 17047, 'o', [&] { r.SetI16(17045, 0); });
  ByteGroup(r, 17146, 'o', [&] {
    r.SetU8(17147, 0);
    r.SetU8(27835, 1);
  });
  ByteGroup(r, 17044, 'o', [&] {
    r.Set(setting::ComputerManagesDefenses, 0);
    r.Set(setting::ComputerManagesOffenses, 0);
  });
  ByteGroup(r, 17038, 'o', [&] {
    r.SetU8(17039, 1);
    r.SetU8(17040, 0);
    r.SetU8(17041, 0);
    r.SetU8(14950, 1);
    r.SetU8(14943, 0);
    // These bytes also appear in the main defaults, so on a new record this later pass has the
    // final say over them.
    for (std::size_t at : {14939, 14941, 17048, 14944, 14934, 14938}) r.SetU8(at, 1);
  });
  // Unlike ClampByte's uses elsewhere, this keeps the nearest valid value: a stored 7 becomes 4
  // instead of falling back to a default.
  if (r.U8(16798) > 4) r.SetU8(16798, 4);
  ByteGroup(r, setting::BoxPrintMarker.at, 'c', [&] {
    r.Set(setting::BoxPrintMain, 1);
    r.Set(setting::BoxPrintScoresheet, 0);
    r.Set(setting::BoxPrintPlayByPlay, 0);
    r.Set(setting::BoxPrintRecap, 0);
  });
  ByteGroup(r, setting::DraftColumnsMarker.at, 'd', [&] {
    r.Set(setting::DraftAgeColumn, 1);
    r.Set(setting::DraftValueColumn, 0);
    r.Set(setting::DraftOriginalTeamColumn, 1);
  });
}

void FinalGroups(SettingsRecord& r) {
  for (std::size_t at : {16634, 16638}) {
    // Each field is a signed 32-bit number, so the two take up 16634 to 16641. Negative values
    // become 0 and positive ones are left as they are.
    if (r.I32(at) < 0) r.SetI32(at, 0);
  }
  ClampByte(r, 16863, 5, 0);
  ClampByte(r, 16864, 16, 0);
  bool selectionOutOfRange = false;
  // One byte above 20 among these 22 is enough to reset the whole group, including its flags at
  // 17179 to 17181. The reset writes zeros here, so the condition does not hold at the next load.
  for (std::size_t at = 17182; at <= 17203; ++at) selectionOutOfRange = selectionOutOfRange || r.U8(at) > 20;
  ByteGroup(r, 17178, 22, selectionOutOfRange, [&] {
    r.SetU8(17181, 0);
    r.SetU8(17179, 1);
    r.SetU8(17180, 0);
    r.FillU8(17182, 17203, 0);
    // Clears all eight bytes before the first two are switched on; the byte at 17204 lies between
    // the two blocks and is left alone.
    r.FillU8(17205, 17212, 0);
    r.SetU8(17205, 1);
    r.SetU8(17206, 1);
  });
}

void DatabaseViewGroup(SettingsRecord& r) {
  ByteGroup(r, 27828, 'M', [&] {
    // Both blocks are set once. The second is filled with the character 'c', not with zeros like
    // the first.
    r.FillU8(26123, 26392, 0);
    r.FillU8(17351, 17396, 'c');
  });
  // The database window sets each view's position up afresh in every run.
  r.FillU8(27859, 27948, 0);
}

// Reads record 1 of a settings file into `raw`; bytes the file does not hold keep
// their value in memory. Opening a missing file creates it.
void ReadSettingsRecord(const fs::path& file, Bytes& raw, std::size_t length) {
  // Throwing here is what leads LoadSetupFile to its fallback: without the file there is nothing
  // to read and nowhere to save.
  if (!CreateFileIfMissing(file)) throw std::runtime_error("cannot open " + file.string());
  ReadRecord(file, 1, length, raw, ShortRecord::KeepBuffer);
}

// Writes `record` over the start of the file, keeping whatever the file holds
// past it, and replaces the file whole so that a crash leaves the old one.
void WriteSettingsRecord(const fs::path& file, const Bytes& record) {
  Bytes content = ReadWholeFile(file);
  // The content only ever grows. A longer file keeps its tail, since the copy below overwrites
  // just the first record.size() bytes; a shorter one is extended so that the copy stays within
  // bounds.
  if (content.size() < record.size()) content.resize(record.size(), 0);
  std::copy(record.begin(), record.end(), content.begin());
  WriteWholeFile(file, content);
}

// The data root could not be used: this run goes on with the settings in memory
// on the program's own drive, and nothing on disk is replaced.
void RecoverFromUnusableDataRoot(Program& p, const std::string& what) {
  // The failing drive is noted, and the problem reported, before DataDrive changes; afterwards the
  // message would no longer name the place that failed.
  std::string drive = p.folders.DataDrive;
  ReportFolderProblemOnce(p, "settings:" + drive,
                          "The settings in " + p.DataRoot().string() + " cannot be used (" + what +
                              ").\rThis session keeps its settings in memory only.");
  p.folders.DataDrive = ProgramDrive(p);
  // Folders are made from the outside in: the parent on the new drive, then the data root, then
  // the seasons folder.
  MakeFolder(p.paths.ToNative(p.folders.DataDrive + "\\quorvant-data\\"));
  MakeFolder(p.DataRoot());
  MakeFolder(SeasonsFolder(p));
  UseStarterLeagueFolder(p);
}

}  // namespace

fs::path SettingsFilePath(const Program& p) { return InFolder(p.DataRoot(), "BaseballSetup.dat"); }

// The edition year is part of the name, so each edition has its own sounds, while all editions
// share the one settings file.
fs::path SoundSettingsFilePath(const Program& p) {
  return InFolder(p.DataRoot(), "BaseballSounds" + std::to_string(p.session.EditionYear) + ".dat");
}

void LoadSetupFile(Program& p) {
  Settings& s = *p.settings;
  // Has to come first: the data root, and with it the path of both settings files, depends on the
  // drive found here.
  ReadDataDrive(p);
  LoadRecentFolders(p);
  SaveRecentFolders(p, false);
  LoadRecentFolders(p);
  s.FooterNotice = "Quorvant " + std::to_string(p.session.EditionYear);

  try {
    // A settings save that was cut short after its commit is finished first.
    ReplayJournal(p.DataRoot());
    // A missing or short file is no error. The bytes it lacks keep their value in memory, and the
    // groups below then supply defaults wherever a marker does not match.
    ReadSettingsRecord(SettingsFilePath(p), s.record.raw, kSettingsRecordLength);
    // ReadSettingsRecord leaves unread bytes as they are, so the buffer must already have its full
    // length and hold the current values before a short file is read into it.
    if (s.sounds.raw.size() != kSoundSettingsRecordLength) EncodeSoundSettings(s.sounds);
    ReadSettingsRecord(SoundSettingsFilePath(p), s.sounds.raw, kSoundSettingsRecordLength);
    DecodeSoundSettings(s.sounds);
    // A marker mismatch resets all sounds, unlike the settings record, which is upgraded group by
    // group. The defaults are set as fields, so they must be encoded before the raw bytes are
    // written.
    if (s.sounds.SoundSettingsMarker != kSoundSettingsMarkerValue) {
      s.sounds.SoundSettingsMarker = kSoundSettingsMarkerValue;
      DefaultSounds(s.sounds);
      EncodeSoundSettings(s.sounds);
      WriteSettingsRecord(SoundSettingsFilePath(p), s.sounds.raw);
    }
    // Still within the try block, so an exception raised here also ends in the fallback. The later
    // groups run outside it.
    EarlyGroups(p);
  } catch (const std::exception& e) {
    RecoverFromUnusableDataRoot(p, e.what());
    // Returning here skips the remaining groups and the save, so nothing is written over the
    // settings that could not be read.
    return;
  }

  EnsureLeagueFolder(p);
  MakeFolder(p.folders.ActiveLeagueFolder);
  EraTableUpgrade(p);
  MiddleGroups(s.record);
  // Must come before LateGroups, which reads values set here and reruns the groups whose markers
  // these defaults clear.
  MainGroup(p);
  LateGroups(p);
  // Here an internet client would take the host's bullpen warm-up rule; the program
  // has no internet play, so no client exists.
  FinalGroups(s.record);
  // Rebuilds the built-in reports after MainGroup has possibly cleared them; the other way round,
  // reports 1 to 11 would be saved without columns.
  BuildReportCategoryNames(p);
  DatabaseViewGroup(s.record);
  // The result is not needed: a failed save has already been reported, and the run continues with
  // the settings in memory.
  SaveSetupFile(p);
}

bool SaveSetupFile(Program& p) {
  Settings& s = *p.settings;
  try {
    // Both files are written in one commit, in place: a save cut short leaves
    // both as they were or both new, and no temporary file behind.
    EncodeSoundSettings(s.sounds);
    Journal j(p.DataRoot());
    // Nothing counts as saved until Commit. An exception before it is caught below and turned into
    // false.
    j.WriteAt(SettingsFilePath(p), 0, s.record.raw);
    j.WriteAt(SoundSettingsFilePath(p), 0, s.sounds.raw);
    j.Commit();
    return true;
  } catch (const std::exception& e) {
    // SaveSoundSettingsFile reports under the same key, so a data root that cannot be written is
    // mentioned once, not once for each kind of save.
    ReportFolderProblemOnce(p, "settings-write:" + p.DataRoot().string(),
                            "The settings cannot be saved in " + p.DataRoot().string() + " (" + e.what() + ").");
    return false;
  }
}

bool SaveSoundSettingsFile(Program& p) {
  Settings& s = *p.settings;
  try {
    EncodeSoundSettings(s.sounds);
    // Just the sound file joins this commit, so changes to the settings record stay in memory
    // until SaveSetupFile runs.
    Journal j(p.DataRoot());
    j.WriteAt(SoundSettingsFilePath(p), 0, s.sounds.raw);
    j.Commit();
    return true;
  } catch (const std::exception& e) {
    ReportFolderProblemOnce(p, "settings-write:" + p.DataRoot().string(),
                            "The sound settings cannot be saved in " + p.DataRoot().string() + " (" + e.what() + ").");
    return false;
  }
}

}  // namespace bb
