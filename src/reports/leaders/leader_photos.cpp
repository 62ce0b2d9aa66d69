/*
 * Decides what a leader's photo slot shows and how a picture fits into it. A request first passes
 * a chain of early exits; then the picture is settled, from a file or as a generic figure, then
 * the team text and colours, and last the caption, label height and visibility. The player's
 * record is read only after his number is known to be listed. The fitting works on sizes alone and
 * needs none of this.
 */
#include "reports/leaders/leader_photos.h"

#include "game/picture_files.h"
#include "platform/bytes/bytes.h"
#include "platform/media/media_files.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/team_record.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leader_rules.h"

namespace bb {
namespace {

// Only 'L' mirrors the figure; any other hand letter leaves it unmirrored.
PictureSource Figure(GenericRole role, char hand) {
  PictureSource s;
  s.kind = PictureSource::Kind::Generic;
  s.generic = GenericRoleName(role);
  s.mirrored = hand == 'L';
  return s;
}

// Turns the 10 that stands for no fielding games into 1, so the figure lookup gets a position from
// 1 to 9.
int MostPlayedPosition(const PlayerRecord& r) {
  const int position = LeaderBoardPrimaryPosition(r);
  return position >= 1 && position <= 9 ? position : 1;
}

bool TeamOfItsOwn(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The photos over the main boards and the race rows carry a second line.
bool MainCaption(const LeaderPhotoRequest& q) {
  if (q.tab == LeaderTab::Mvp) return true;
  const bool mainTab = q.tab == LeaderTab::Batting || q.tab == LeaderTab::Pitching || q.tab == LeaderTab::Fielding;
  return mainTab && q.slot <= 7;
}

// Slots whose label is filled but whose photo stays hidden: the batting and pitching
// tabs share one family of slots with their "+" tabs.
bool HiddenSlot(const LeaderPhotoRequest& q) {
  // Slot 21 is hidden on the batting tab and shown on its plus tab, slot 5 the other way round;
  // slots 12 to 20 show on both.
  switch (q.tab) {
    case LeaderTab::Batting:
    case LeaderTab::Pitching:
      return q.slot > 20;
    case LeaderTab::BattingPlus:
    case LeaderTab::PitchingPlus:
      return q.slot <= 11;
    default:
      return false;
  }
}

}  // namespace

PictureSource LeaderPositionFigure(const PlayerRecord& r) {
  return Figure(GenericRoleOfPosition(MostPlayedPosition(r)), r.Throws);
}

LeaderPhoto ChooseLeaderPhoto(const Program& p, int record, const LeaderPhotoRequest& q) {
  LeaderPhoto photo;
  // Each early return hands back the default photo with `filled` false, so its label gets nothing;
  // a hidden slot further down is still filled.
  if (q.printing || !q.windowVisible) return photo;
  if (q.tab == LeaderTab::Custom) return photo;
  if (q.tab == LeaderTab::Mvp && (q.slot >= 15 || q.award == AwardPhotoKind::None)) return photo;
  if (!IsListedPlayer(p, record)) return photo;
  const PlayerRecord& r = ListedPlayer(p, record);

  auto file = q.ownPhotoUnreadable ? std::nullopt : PictureFileTest(p.settings->PlayerPhotoFolder, r.PhotoFile, kPlayerPhotoTest);
  if (file) {
    photo.picture.kind = PictureSource::Kind::File;
    photo.picture.file = file->path.string();
  } else {
    switch (q.tab) {
      case LeaderTab::Batting:
      case LeaderTab::BattingPlus:
        photo.picture = Figure(GenericRole::Batter, r.Bats);
        break;
      case LeaderTab::Pitching:
      case LeaderTab::PitchingPlus:
        photo.picture = Figure(GenericRole::Pitcher, r.Throws);
        break;
      case LeaderTab::Mvp:
        photo.picture = q.award == AwardPhotoKind::CyYoung ? Figure(GenericRole::Pitcher, r.Throws) : LeaderPositionFigure(r);
        break;
      default:
        photo.picture = LeaderPositionFigure(r);
        break;
    }
  }

  std::string teamText;
  if (TeamOfItsOwn(r.PlayerTeamNumber)) {
    const auto& teams = p.directory->TeamTable;
    const auto team = static_cast<std::size_t>(r.PlayerTeamNumber);
    // A number past the end of the table leaves the team text empty and the default colours in
    // place.
    if (team < teams.size()) {
      teamText = Trim(teams[team].TeamAbbreviation);
      photo.backColor = teams[team].HomeBackColor;
      photo.foreColor = teams[team].HomeForeColor;
    }
  } else {
    teamText = LeaderComboText(p, record);
    photo.backColor = 0;
    photo.foreColor = 0xFFFFFF;
  }

  photo.captionLines.push_back(Trim(r.LastName));
  if (MainCaption(q)) {
    const std::string year = ShowTeamYears(p) == 1 ? std::to_string(r.StatYear) + " " : std::string();
    photo.captionLines.push_back(year + teamText);
    photo.labelHeight = q.labelHeight;
  } else {
    // A one-line label takes 48% of the height, and the added half rounds it: 410 gives 196.8, so
    // 197.
    photo.labelHeight = static_cast<int>(0.48 * q.labelHeight + 0.5);
  }
  photo.filled = true;
  photo.visible = !HiddenSlot(q);
  return photo;
}

// Compares the two shapes by cross-multiplying in 64 bits, which avoids fractions and overflow. A
// 300 x 200 picture in a slot 1000 wide and 1200 high compares 360000 with 200000, so it takes the
// full width and a height of 666, and its top moves down by 534.
TwipRect FitPictureRect(const TwipRect& slot, int w, int h) {
  if (w <= 0 || h <= 0 || slot.width <= 0 || slot.height <= 0) return slot;
  TwipRect fit = slot;
  // Wider than the slot: as wide as it; otherwise as tall as it.
  if (static_cast<long long>(w) * slot.height > static_cast<long long>(h) * slot.width) {
    fit.height = static_cast<int>(static_cast<long long>(slot.width) * h / w);
  } else {
    fit.width = static_cast<int>(static_cast<long long>(slot.height) * w / h);
  }
  fit.left = slot.left + (slot.width - fit.width) / 2;
  fit.top = slot.top + slot.height - fit.height;
  return fit;
}

}  // namespace bb
