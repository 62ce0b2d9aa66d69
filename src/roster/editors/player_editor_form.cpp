/*
 * Translates one player's working-set records into a PlayerEditorForm and writes an edited form
 * back. DisplayModifyPlayer repairs the record, then turns stored values into text and list
 * positions; SaveModifyPlayer goes the other way. Both need the same PlayerEditorLists, since a
 * position means nothing without its list's offset. Neither checks the slot or roster index, so
 * PlayerEditorTarget has to approve them first. The form also carries pitcherControls and
 * suggestedClutch from display to save, where they decide what is stored.
 */
#include "roster/editors/player_editor_form.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "platform/files/paths.h"
#include "program/program.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/player/player_satellites.h"
#include "roster/editors/player_editor.h"
#include "roster/player_card/player_value.h"

namespace bb {

namespace {

namespace fs = std::filesystem;

// A text field as the records keep it: cut to its width and blank-padded.
std::string EditorField(const std::string& text, std::size_t width) { return PadRight(text.substr(0, std::min(text.size(), width)), width); }

// A missing choice, or a position outside the list, leaves the field as it was, so a stored value
// the list cannot show survives a Save. Otherwise the offset is added back: position 3 in a list
// with offset 100 stores 103. The cast checks no range, so a list must hold only values its field
// can represent.
template <class T>
void StoreListChoice(const EditorList& list, const ListChoice& choice, T& field) {
  if (!choice) return;
  if (auto v = ListValue(list, *choice)) field = static_cast<T>(*v);
}

}  // namespace

PhotoChoiceControls PhotoChoiceFor(bool rosterScreenShown) {
  if (!rosterScreenShown) return {};
  // The values follow the member order of PhotoChoiceControls. The second, listEnabled, is false
  // even from the roster screen, because the list is empty until the view button fills it.
  return {true, false, true, true};
}

bool PlayerEditorTarget(Program& p, int& slot, int& rosterIndex) {
  WorkingSet& w = *p.working;
  // The change is written to the working set itself, so code that reads TeamSlot afterwards sees 1
  // as well.
  if (w.TeamSlot == 3) w.TeamSlot = 1;
  slot = w.TeamSlot;
  rosterIndex = w.RosterIndex;
  // Slots and roster places count from 1, so 0 is refused like a number past the end. Both outputs
  // are set even when the result is false.
  return slot >= 1 && slot <= kSlotCount && rosterIndex >= 1 && rosterIndex <= kRosterPlaces;
}

PlayerEditorForm DisplayModifyPlayer(Program& p, const PlayerEditorLists& l, int slot, int rosterIndex) {
  WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot), ri = static_cast<std::size_t>(rosterIndex);
  // A reference, not a copy: the repairs and the ClutchEdited mark below have to land in the
  // working set.
  PlayerRecord& r = w.PlayerTable[si][ri];
  const PlayerExtraRecord& x = w.PlayerExtraTable[si][ri];
  PlayerEditorForm f;
  f.caption = PlayerEditorCaption(r.FirstName, r.LastName);
  f.searchCaption = PhotoSearchCaption(r.LastName);
  f.originalTeam = Trim(r.OriginalTeam);
  f.listWithBatters = r.ListWithBatters != 0;
  f.listWithPitchers = r.ListWithPitchers != 0;
  f.age = ListPosition(l.age, r.Age);
  f.year = ListPosition(l.year, r.StatYear);

  // The repairs must come before the lists they affect are looked up. A steal jump of 0 would give
  // position -100 and show no selection; raised to 100 it shows position 0.
  RepairPlayerForEditor(r);
  f.firstName = Trim(r.FirstName);
  f.lastName = Trim(r.LastName);
  f.shortName = Trim(r.ShortName);
  const std::string& nickname = w.PlayerNickname[si][ri];
  // The working set's own nickname wins; the one in the extra record is used only when the first
  // is blank.
  f.nickname = Trim(Trim(nickname).empty() ? x.Nickname : nickname);
  f.uniform = UniformBoxText(r.UniformNumber);
  f.bats = BatsPosition(r.Bats);
  f.throws = ThrowsPosition(r.Throws);
  f.batterType = ListPosition(l.batterType, r.BatterType);
  f.batGroundBall = ListPosition(l.batGroundBall, r.GroundBallTendency);
  f.baseRun = ListPosition(l.baseRun, r.BaseRunningRating);
  f.stealJump = ListPosition(l.stealJump, r.StealJumpRating);
  f.buntSac = ListPosition(l.buntSac, r.BuntSacRating);
  f.buntHit = ListPosition(l.buntHit, r.BuntHitRating);
  f.hitAndRun = ListPosition(l.hitAndRun, r.HitAndRunRating);
  f.outfieldArm = ListPosition(l.fielding, r.OutfieldArm);
  f.catcherArm = ListPosition(l.fielding, r.CatcherArm);
  f.passedBall = ListPosition(l.fielding, r.PassedBallRate);
  f.doublePlayPivot = ListPosition(l.fielding, r.DoublePlayPivot);
  f.photoFile = Trim(r.PhotoFile);

  // These months and days are stored from 1, so a stored 0 shows no selection, while the inactive
  // lists below show a stored 0 as "None".
  f.startMonth = ListPosition(l.month, r.AvailableFromMonth);
  f.startDay = ListPosition(l.day, r.AvailableFromDay);
  f.endMonth = ListPosition(l.month, r.AvailableToMonth);
  f.endDay = ListPosition(l.day, r.AvailableToDay);
  for (std::size_t k = 0; k < 5; ++k) {
    f.inactiveStartMonth[k] = ListPosition(l.inactiveMonth, r.InactiveStartMonth[k]);
    f.inactiveStartDay[k] = ListPosition(l.inactiveDay, r.InactiveStartDay[k]);
    f.inactiveStopMonth[k] = ListPosition(l.inactiveMonth, r.InactiveStopMonth[k]);
    f.inactiveStopDay[k] = ListPosition(l.inactiveDay, r.InactiveStopDay[k]);
  }
  for (std::size_t k = 0; k < 9; ++k) f.range[k] = ListPosition(l.fielding, r.FieldingRange[k]);

  // A player who never pitched a real game shows his pitching lists empty and unusable.
  f.pitcherControls = PitcherControlsEnabled(r);
  if (f.pitcherControls) {
    f.specialty = ListPosition(l.specialty, r.SpecialtyPitch);
    f.fastball = ListPosition(l.fastball, r.FastballSpeed);
    f.pitcherType = ListPosition(l.pitcherType, r.PitcherType);
    f.hold = ListPosition(l.hold, r.HoldRunnersRating);
  }
  f.clutch = ListPosition(l.clutch, r.ClutchPitchingRating);

  // Kept in the form because Save compares the chosen rating with this number instead of working
  // it out again.
  f.suggestedClutch = SuggestedClutchRating(r);
  const ClutchLabelText label = ClutchLabelFor(f.suggestedClutch, r.ClutchPitchingRating);
  f.clutchCaption = label.caption;
  f.clutchDiffers = label.differs;
  if (label.differs) r.ClutchEdited = 1;

  // Widened before the multiplication, so the product is formed in 64 bits; a value of 12 shows as
  // 12000.
  f.qvtValue = std::to_string(static_cast<long long>(PlayerValue(p, slot, rosterIndex)) * 1000);
  f.salary = std::to_string(x.Salary);
  f.notes = Trim(x.PlayerNotes);
  f.heightFeet = std::to_string(x.HeightFeet);
  f.heightInches = std::to_string(x.HeightInches);
  f.weight = std::to_string(x.Weight);
  return f;
}

std::optional<std::string> SaveModifyPlayer(Program& p, const PlayerEditorLists& l, const PlayerEditorForm& f,
                                            const std::string& pendingPhoto, int slot, int rosterIndex) {
  // The refusals come first, so a refused Save stores nothing at all.
  const std::optional<std::uint8_t> uniform = UniformToStore(f.uniform);
  if (!uniform) return std::string(kUniformRefused);
  const std::optional<std::int32_t> salary = SalaryToStore(f.salary);
  if (!salary) return std::string(kSalaryRefused);

  WorkingSet& w = *p.working;
  const auto si = static_cast<std::size_t>(slot), ri = static_cast<std::size_t>(rosterIndex);
  PlayerRecord& r = w.PlayerTable[si][ri];
  PlayerExtraRecord& x = w.PlayerExtraTable[si][ri];

  r.OriginalTeam = EditorField(Trim(f.originalTeam), 3);
  x.Salary = *salary;
  x.PlayerNotes = EditorField(Trim(f.notes), 100);
  // Each box is judged alone and a number out of range is passed over without a message: 6 feet
  // with 12 inches stores the 6 and keeps the old inches.
  if (auto n = BoxNumberWithin(f.heightFeet, 0, kMaxHeightFeet)) x.HeightFeet = static_cast<std::uint8_t>(*n);
  if (auto n = BoxNumberWithin(f.heightInches, 0, kMaxHeightInches)) x.HeightInches = static_cast<std::uint8_t>(*n);
  if (auto n = BoxNumberWithin(f.weight, 0, kMaxWeight)) x.Weight = static_cast<std::int16_t>(*n);
  r.ListWithBatters = f.listWithBatters ? 1 : 0;
  r.ListWithPitchers = f.listWithPitchers ? 1 : 0;

  if (f.pitcherControls) {
    StoreListChoice(l.specialty, f.specialty, r.SpecialtyPitch);
    StoreListChoice(l.fastball, f.fastball, r.FastballSpeed);
  }
  StoreListChoice(l.buntSac, f.buntSac, r.BuntSacRating);
  StoreListChoice(l.buntHit, f.buntHit, r.BuntHitRating);
  StoreListChoice(l.hitAndRun, f.hitAndRun, r.HitAndRunRating);
  StoreListChoice(l.stealJump, f.stealJump, r.StealJumpRating);
  StoreListChoice(l.baseRun, f.baseRun, r.BaseRunningRating);
  if (f.pitcherControls) {
    StoreListChoice(l.hold, f.hold, r.HoldRunnersRating);
    if (f.clutch) {
      if (auto chosen = ListValue(l.clutch, *f.clutch)) {
        // Choosing the suggested rating does not clear the mark. With a suggestion of 6, choosing
        // 8 sets ClutchEdited, while choosing 6 leaves it as it stood.
        if (*chosen != f.suggestedClutch) r.ClutchEdited = 1;
        r.ClutchPitchingRating = static_cast<std::uint8_t>(*chosen);
      }
    }
  }

  r.FirstName = EditorField(Trim(f.firstName), 15);
  r.LastName = EditorField(Trim(f.lastName), 15);
  r.ShortName = EditorField(ShortNameToStore(f.shortName, f.lastName), 15);
  const std::string nickname = NicknameToStore(f.nickname);
  // Both copies are written together, so that DisplayModifyPlayer, which prefers this one, agrees
  // with the padded one in the extra record.
  w.PlayerNickname[si][ri] = nickname;
  x.Nickname = EditorField(nickname, 25);
  r.UniformNumber = *uniform;

  StoreListChoice(l.age, f.age, r.Age);
  StoreListChoice(l.year, f.year, r.StatYear);
  // The hands are stored as letters, not as position plus offset, so they need their own
  // conversion.
  if (f.bats) r.Bats = BatsFromPosition(*f.bats);
  if (f.throws) r.Throws = ThrowsFromPosition(*f.throws);
  StoreListChoice(l.fielding, f.doublePlayPivot, r.DoublePlayPivot);
  StoreListChoice(l.fielding, f.passedBall, r.PassedBallRate);
  StoreListChoice(l.fielding, f.outfieldArm, r.OutfieldArm);
  StoreListChoice(l.fielding, f.catcherArm, r.CatcherArm);
  StoreListChoice(l.batterType, f.batterType, r.BatterType);
  StoreListChoice(l.batGroundBall, f.batGroundBall, r.GroundBallTendency);
  if (f.pitcherControls) StoreListChoice(l.pitcherType, f.pitcherType, r.PitcherType);

  // A name longer than the field would be cut into another file's name: kept out.
  if (auto photo = PhotoToStore(pendingPhoto); photo && photo->size() <= 30) r.PhotoFile = EditorField(*photo, 30);

  StoreListChoice(l.month, f.startMonth, r.AvailableFromMonth);
  StoreListChoice(l.day, f.startDay, r.AvailableFromDay);
  StoreListChoice(l.month, f.endMonth, r.AvailableToMonth);
  StoreListChoice(l.day, f.endDay, r.AvailableToDay);
  for (std::size_t k = 0; k < 5; ++k) {
    StoreListChoice(l.inactiveMonth, f.inactiveStartMonth[k], r.InactiveStartMonth[k]);
    StoreListChoice(l.inactiveDay, f.inactiveStartDay[k], r.InactiveStartDay[k]);
    StoreListChoice(l.inactiveMonth, f.inactiveStopMonth[k], r.InactiveStopMonth[k]);
    StoreListChoice(l.inactiveDay, f.inactiveStopDay[k], r.InactiveStopDay[k]);
  }
  for (std::size_t k = 0; k < 9; ++k) StoreListChoice(l.fielding, f.range[k], r.FieldingRange[k]);
  return std::nullopt;
}

fs::path PlayerPhotoPath(const fs::path& folder, const std::string& name) {
  // Stored photo names are padded with blanks that are no part of the file's name.
  const std::string bare = Trim(name);
  if (!IsBareName(bare)) return {};
  return InFolder(folder, bare);
}

}  // namespace bb
