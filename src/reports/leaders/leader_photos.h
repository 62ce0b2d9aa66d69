// Which picture and caption a leader's photo slot shows: the player's own photo when
// his file passes the picture test, else the generic figure of his role and hand;
// his name (and, over the main boards and races, his year and team) in his team's
// home colours. Decided without widgets so the boards, the races and their tests
// share one rule; nothing is chosen while the boards are printed or the window is
// used without being shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/display_list.h"
#include "reports/leaders/leader_board_state.h"

namespace bb {

struct Program;

// The two rows of photos on the award-race tab.
enum class AwardPhotoKind : std::uint8_t { None, Mvp, CyYoung };

struct LeaderPhotoRequest {
  LeaderTab tab = LeaderTab::Batting;  // the tab shown
  int slot = 0;                        // the family's photo slot
  AwardPhotoKind award = AwardPhotoKind::None;
  bool printing = false;               // the boards are being printed
  bool windowVisible = true;
  int labelHeight = 0;                 // the main labels' height, twips
  // His own photo passed the picture test but could not be loaded: the generic
  // figure is shown instead.
  bool ownPhotoUnreadable = false;
};

struct LeaderPhoto {
  bool filled = false;   // the label receives the caption, colours and height
  bool visible = false;  // the photo and its label are shown
  PictureSource picture;
  std::vector<std::string> captionLines;
  std::int32_t backColor = 0;
  std::int32_t foreColor = 0xFFFFFF;
  int labelHeight = 0;
  // The loaded picture's size in pixels (0 when not known): the photo keeps its
  // aspect ratio inside its slot.
  int pictureWidth = 0, pictureHeight = 0;
};

// The room within `slot` a picture of w x h takes keeping its aspect ratio: as wide or as
// tall as the slot, centred across and standing on the slot's bottom edge; the slot
// itself when the size is not known.
TwipRect FitPictureRect(const TwipRect& slot, int w, int h);

// The generic figure of a leader without a photo on the fielding and award tabs: by
// his most-played real position (the first of equal ones, the pitcher when he has no
// games) and his throwing hand.
PictureSource LeaderPositionFigure(const PlayerRecord& r);

// The choice for player `record` of LeaguePlayerTable. PlayerPhotoFolder is taken as
// the settings hold it (the caller settles the folder first).
LeaderPhoto ChooseLeaderPhoto(const Program& p, int record, const LeaderPhotoRequest& request);

}  // namespace bb
