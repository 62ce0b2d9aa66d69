// The statistics editor of one player, real (kind 1) or replay (kind 2), as the
// texts of its boxes: Show fills them from the records, Save checks them in a fixed
// order and writes them back, Cancel leaves the records alone.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace bb {

struct PlayerRecord;
struct PlayerExtraRecord;

inline constexpr int kStatRows = 11;         // AB, H, 2B, 3B, HR, RBI, BB, K, HBP, SH, SF
inline constexpr int kBatMiscBoxes = 6;      // G, R, SB, CS, GIDP, Grand Slams
inline constexpr int kPitchMiscBoxes = 15;   // G .. Hold
inline constexpr int kFieldRows = 9;         // positions 1..9
inline constexpr int kFieldColumns = 10;     // G, GS, Inn, PO, A, E, DP, TP, Great, Range
inline constexpr int kPitchIpBox = 4;        // the "IP" box among the pitching totals

// Columns of the two split tables.
enum StatColumn { kTotalColumn = 0, kVsLeftColumn = 1, kVsRightColumn = 2 };
// Columns of the fielding table.
enum FieldColumn {
  kFieldBoxG = 0, kFieldBoxGS, kFieldBoxInn, kFieldBoxPO, kFieldBoxA, kFieldBoxE, kFieldBoxDP, kFieldBoxTP, kFieldBoxGreat, kFieldBoxRange
};

// The captions of the rows, in table order.
extern const std::array<const char*, kStatRows> kStatRowLabels;
extern const std::array<const char*, kBatMiscBoxes> kBatMiscLabels;
extern const std::array<const char*, kPitchMiscBoxes> kPitchMiscLabels;
extern const std::array<const char*, kFieldColumns> kFieldColumnLabels;

using StatRowBoxes = std::array<std::array<std::string, 3>, kStatRows>;

struct StatEditorBoxes {
  StatRowBoxes bat;
  StatRowBoxes pitch;
  std::array<std::string, kBatMiscBoxes> batMisc;
  std::array<std::string, kPitchMiscBoxes> pitchMisc;
  std::array<std::array<std::string, kFieldColumns>, kFieldRows> field;
  std::string baseRun, bunt, hitAndRun;
  std::string armOF, armC, passedBalls;
  std::string sbVsCatcher, csVsCatcher, sbVsPitcher, csVsPitcher;
  bool operator==(const StatEditorBoxes&) const = default;
};

// Messages of the save checks, in the order they run.
inline constexpr const char* kStatNegativeMessage = "All entries must be greater than or equal to zero!";
inline constexpr const char* kStatSplitSumMessage = "Left splits + right splits must equal the total!";
inline constexpr const char* kStatFieldingLimitMessage = "All fielding stats except A and PO must be below 255!";
inline constexpr const char* kStatSplitLimitMessage =
    "All batting\\pitching splits except AB, BB and K must be below 255!";
inline constexpr const char* kStatTotalsLimitMessage =
    "All batting\\pitching totals except AB, H, R and IP must be below 255!";
inline constexpr const char* kStatHitsMessage = "H may not exceed AB!";
inline constexpr const char* kStatExtraBaseMessage = "2B + 3B + HR totals may not exceed H totals!";
inline constexpr const char* kStatCompleteGamesMessage = "CG totals may not exceed G!";
// The record's fields are narrower than what the checks above let through.
inline constexpr const char* kStatWideCountMessage =
    "AB, H, BB, K, R, PO, A, innings and outs must be below 32768!";
inline constexpr const char* kStatWideRatingMessage = "Range and arm ratings must be below 256!";

inline constexpr const char* kStatCancelQuestion = "Exit without saving?";

// Outs from an innings box: 3 × the whole innings, plus the last digit of the
// number's shortest form when it has a fraction ("45.2" 137, "45" 135, "" 0).
int OutsFromInningsBox(const std::string& box);

class StatEditor {
 public:
  // Fills every box, the caption and the heading for kind 1 (real) or 2 (replay).
  void Show(const PlayerRecord& r, const PlayerExtraRecord& extra, int kind);
  // Runs the checks; the first failing one's message is returned and nothing is
  // written. With every check passed the boxes are written and nullopt returned.
  std::optional<std::string> Save(PlayerRecord& r, PlayerExtraRecord& extra) const;
  // The answer to kStatCancelQuestion: true (Yes) closes without writing; No keeps
  // the window and its typed values. Either way nothing is written.
  static bool CancelCloses(bool answeredYes) { return answeredYes; }

  // Typing, or a command setting a box. A text equal to the box's leaves everything
  // as it is (an unchanged total keeps its division); a new total is divided between
  // the hands, a new vs-left value moves the rest to vs-right, and both refresh the
  // average labels. A vs-right box triggers nothing.
  enum Table { kBatting, kPitching };
  void SetTotal(Table t, int row, const std::string& text);
  void SetVsLeft(Table t, int row, const std::string& text);
  void SetVsRight(Table t, int row, const std::string& text);
  void UpdateAverageLabels();
  const std::string& battingAvgLabel() const { return battingAvg_; }
  const std::string& pitchingAvgLabel() const { return pitchingAvg_; }
  const std::string& pitchingEraLabel() const { return pitchingEra_; }

  int kind() const { return kind_; }
  char throws() const { return throws_; }
  bool stealsShown() const { return kind_ == 2; }
  // The creation and adjustment frames work on real statistics only.
  bool creationEnabled() const { return kind_ == 1; }
  const std::string& caption() const { return caption_; }
  // Two lines: the kind of statistics, then the player's name.
  const std::string& heading() const { return heading_; }

  StatEditorBoxes boxes;

 private:
  int kind_ = 1;
  std::string caption_;
  std::string heading_;
  // The hands and playing time the division reads from the record at Show.
  char bats_ = ' ', throws_ = ' ';
  double combinedAtBats_ = 0, realGames_ = 0;
  std::string battingAvg_, pitchingAvg_, pitchingEra_;
  StatRowBoxes& TableBoxes(Table t) { return t == kBatting ? boxes.bat : boxes.pitch; }
};

}  // namespace bb
