// The opening page as a display list: the standings picture on the left and the
// panel picture on the right are containers, and every label, frame and picture of
// the page lies in one of them. Beside the items sit the maps a click reads (which
// team a standings label stands for, what a panel label opens, which game a row of
// the bottom grid shows) and the panels' own random generator, so that a paint
// draws nothing from the game's stream.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/display_list.h"
#include "platform/grid/text_grid.h"
#include "platform/numbers/random_source.h"

namespace bb {

inline constexpr char kNewsPicture[] = "NewsPicture";
inline constexpr char kLeaderPicture[] = "LeaderPicture";
// The panel's labels, frames and pictures, and the standings' labels.
inline constexpr char kPanelLabel[] = "Llab";
inline constexpr char kPanelBorder[] = "LeaderBorder";
inline constexpr char kPanelImage[] = "LeaderImage";
inline constexpr char kStandingsLabel[] = "Slab";
inline constexpr int kPanelLabelLast = 1000;
inline constexpr int kPanelBorderLast = 30;
inline constexpr int kPanelImageLast = 34;
inline constexpr int kStandingsLabelLast = 800;
// Every label of the page is as high as the first standings label.
inline constexpr int kPageLabelHeight = 232;

// What a click on a panel label opens.
enum class PanelTargetKind : int { None = 0, Team = 1, Player = 2, Game = 3 };
struct PanelTarget {
  PanelTargetKind kind = PanelTargetKind::None;
  int target = 0;        // a team number or a player's record number
  std::string gameName;  // a game's box-score name
  friend bool operator==(const PanelTarget&, const PanelTarget&) = default;
};

// A label as a reset leaves it: no caption or tip, black on white, not bold,
// left-aligned.
void BlankPageLabel(DisplayItem& label);

class OpeningPageModel : public DisplayList {
 public:
  OpeningPageModel();
  explicit OpeningPageModel(std::unique_ptr<TextMeasure> measure);

  // The two pictures' rectangles in the window (they carry everything else).
  DisplayItem& NewsPicture() { return Item(kNewsPicture, 0, ItemKind::Shape); }
  DisplayItem& LeaderPicture() { return Item(kLeaderPicture, 0, ItemKind::Shape); }

  // A panel label's target, by label index; an index without an entry opens nothing.
  std::map<int, PanelTarget> PanelTargets;
  // The team a standings label belongs to, by label index (team rows only).
  std::map<int, int> StandingsLabelTeam;
  // The bottom grid and, by its row, the scheduled game (schedule index) or the
  // played game (box-score name) it shows. Rows without a game have no entry.
  TextGrid OpeningGrid;
  std::map<int, int> UpcomingGameIndex;
  std::map<int, std::string> RecentGameBoxFile;

  // What the panels draw their random choices from.
  RandomSource PanelRng;

  // The page's own state between paints.
  int StandingsScrollValue = 1;  // 2: the standings' second page
  bool StartUpScreenShown = false;
  bool PagePainted = false;
  std::string NextGameDateText = "Final";
  std::string NextGameDateLongText = "Final";
  // The recent-league list's texts, in the settings' order.
  std::vector<std::string> RecentEntries;
  // The indexes the panel list and the view list stand at.
  int PanelChoice = 0;
  int ViewChoice = 0;
  // The team the favourite-team panel shows (0: none).
  int PanelTeamNumber = 0;
};

}  // namespace bb
