// The leader boards drawn as a display list: the picture behind a tab, the main
// board, the 36 secondary boards in their columns and the leaders' photo slots, laid
// out in twips from the canvas size as the window's tabs show them. Boards longer than
// their box scroll by rows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/display_list.h"
#include "reports/leaders/leader_board_state.h"
#include "reports/leaders/leader_boards.h"
#include "reports/leaders/leader_fielding.h"
#include "reports/leaders/leader_photos.h"
#include "reports/leaders/leader_races.h"

namespace bb {

struct LeaderBoardLook {
  FontSpec font;                          // a fixed-pitch face: the lines are fixed-width text
  std::int32_t headerBackColor = 0x4000;  // the boards' heading row
  std::int32_t headerForeColor = 0xFFFFFF;
  std::int32_t pictureColor = 0x6B8E9F;   // behind the boards
};

// The first row shown of each board (0 the first place), kept while the window is
// open; the main board at index 0, the secondary boards at 1..36.
struct LeaderBoardScroll {
  std::array<int, 1 + kSecondaryBoards> batting{};
  std::array<int, 1 + kSecondaryBoards> pitching{};
  std::array<int, 2> races{};  // the batters' race, the pitchers' race
};

// The item names: "BattingPicture", "BattingGrid", "BatSubGrid" 0..35, "BatterLeaderImage"
// and "BatterLeaderLabel" 0..60, and the same with "Pitching", "PitchSubGrid",
// "PitcherLeaderImage", "PitcherLeaderLabel".
void HideLeaderBoards(DisplayList& list);
// What a photo slot shows: the chooser is asked with the slot, the player's record
// number and the main labels' height.
using LeaderPhotoChooser = std::function<LeaderPhoto(int slot, int record, int labelHeight)>;

// Lays out and fills the boards of a batting or pitching tab (hiding the others);
// the photo slots of its shown boards are filled by `photos` (left hidden without one).
void ShowLeaderBoardTab(DisplayList& list, LeaderTab tab, const LeaderBoardSet& boards, const LeaderBoardLook& look,
                        const LeaderBoardScroll& scroll, const LeaderPhotoChooser& photos = {});
// Lays out and fills the fielding tab of one position: "FieldingPicture",
// "FieldingGrid", "FieldSubGrid" 0..11 (the passed-ball and stolen-base boards for
// the catcher only, the robbed home runs for the outfield only), "FielderLeaderImage"
// and "FielderLeaderLabel".
void ShowFieldingTab(DisplayList& list, const FieldingBoardSet& boards, const LeaderBoardLook& look,
                     const LeaderPhotoChooser& photos = {});
// The secondary fielding boards shown at a position.
bool FieldSubBoardShown(int board, int position);
// Lays out and fills the award-race tab: "MvpPicture", "MVPGrid" over "CyYoungGrid",
// each with its row of up to 15 photos ("MvpImage" / "MvpLabel", "CyYoungImage" /
// "CyYoungLabel" 0..14) above it when the races place photos. The chooser is asked
// with the race's kind, the slot and the player.
using AwardPhotoChooser = std::function<LeaderPhoto(AwardPhotoKind award, int slot, int record, int labelHeight)>;
void ShowAwardRaces(DisplayList& list, const AwardRaces& races, const LeaderBoardLook& look,
                    const LeaderBoardScroll& scroll, const AwardPhotoChooser& photos = {});
// The race under a point of the award tab (0 the batters', 1 the pitchers'), or -1.
int AwardRaceAt(const DisplayList& list, int xTwips, int yTwips);
void ScrollAwardRace(LeaderBoardScroll& scroll, int race, int rows, const AwardRaces& races);
// The grid row under a point of a tab's canvas: which grid (its item name and index)
// and the row of its lines (0 the heading, n the nth place), from the rows shown
// and each board's first row; row -1 when no grid is there.
struct LeaderGridRow {
  std::string grid;
  int index = 0;
  int row = -1;
};
LeaderGridRow LeaderGridRowAt(const DisplayList& list, const LeaderBoardLook& look, const LeaderBoardScroll& scroll,
                              LeaderTab tab, int xTwips, int yTwips);
// A tab whose boards are not built: its picture with one line of text.
void ShowLeaderBoardNotice(DisplayList& list, const std::string& text, const LeaderBoardLook& look);

// Puts a chosen photo into slot `slot` of the named photo and label items: the
// label's caption (its lines one under another), colours and height when it is
// filled, both shown when it is visible.
void DisplayLeaderImage(DisplayList& list, const std::string& imageName, const std::string& labelName, int slot,
                        const LeaderPhoto& photo);

// The board under a point of the canvas (0 the main board, 1..36 the secondary
// boards) on a batting or pitching tab, or -1.
int LeaderBoardAt(const DisplayList& list, LeaderTab tab, int xTwips, int yTwips);
// Moves a board's first row by `rows` within its lines.
void ScrollLeaderBoard(LeaderBoardScroll& scroll, LeaderTab tab, int board, int rows, const LeaderBoardSet& boards);

}  // namespace bb
