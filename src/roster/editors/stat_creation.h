// A plausible real season invented for a player from a few choices, scaled by his
// league season's averages. The commands only set boxes of the statistics editor:
// every total goes through its division between the hands before the next step, so
// the order of the steps is part of the result.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace bb {

class StatEditor;
struct EraRecord;
struct PlayerRecord;

inline constexpr const char* kMissingGamesMessage = "Missing Games Played!";
inline constexpr const char* kInvalidAverageMessage = "Invalid Batting Average!";
inline constexpr const char* kMissingGamesPitchedMessage = "You Must Select A Number Of Games Pitched!";
inline constexpr const char* kInvalidEraMessage = "Invalid ERA!";
inline constexpr const char* kNoLeagueAveragesMessage = "This season has no league averages!";

// The seven attribute levels, "Average---" .. "Average+++"; a level counts as its
// position minus 3.
inline constexpr const char* kAttributeLevels[] = {"Average---", "Average--", "Average-", "Average",
                                                   "Average+",   "Average++", "Average+++"};
inline constexpr const char* kStarterEntries[] = {"Never", "20%", "40%", "60%", "80%", "100%"};

struct BattingCreation {
  std::string games = "150";   // read as the number at its start
  int starter = 4;             // position in kStarterEntries; -1 none
  std::string average = ".260";
  int power = 0, speed = 0, walks = 0, strikeouts = 0;  // -3 .. 3
};

// Fills the batting totals and extras (not "Grand Slams"); returns the message and
// changes no box when the games or the average are refused, or when the season
// (null: no era row) has no hits rate.
std::optional<std::string> CreateBattingStats(StatEditor& ed, const BattingCreation& in, const EraRecord* season);

inline constexpr const char* kPitchingRoles[] = {"Starter",     "Swingman-20% GS", "Swingman-10% GS",
                                                 "Long Relief", "Short Relief",    "Closer"};

struct PitchingCreation {
  int games = 0;               // position of the games entry ("0" .. "200"); 0 none
  int role = 4;                // position in kPitchingRoles; -1 none
  std::string era = "4.50";
  int walks = 0, strikeouts = 0;  // -3 .. 3
};

// Fills the pitching totals (not GF, WP, BK, Hold) and the opponents' line; the
// same refusals as the batting season, and also a season with no earned run average.
std::optional<std::string> CreatePitchingStats(StatEditor& ed, const PitchingCreation& in, const EraRecord* season);

inline constexpr const char* kFieldingSelectionTitle = "Invalid Selection!";
inline constexpr const char* kFieldingNoGamesMessage = "Player Must Have Games Played Entered!";
inline constexpr const char* kFieldingNoPositionMessage = "You Must Enter At Least One Position With A Range Rating!";

struct FieldingCreation {
  std::array<int, 3> positions{};         // 0 "---------", else the position 1..9
  std::array<int, 3> ranges{5, 5, 5};     // 0 .. 10
  std::string battingGames = "150";       // the batting "Games" list's text
  int pitchingGames = 0;                  // the pitching "Games" entry's position
  int starter = 4;                        // the batting "Starter" entry
};

// The fielding rows of up to three positions from games, starts and range; two or
// three positions share the batting games equally (the pitcher's row counts games
// pitched), and every row is scaled by that share once more.
std::optional<std::string> CreateFieldingStats(StatEditor& ed, const FieldingCreation& in);

// What each showing of the editor preselects in the creation lists, from the record.
// A value with no list entry (games above 200, a range above 10) selects nothing: -1.
struct CreationPreselection {
  int battingGames = -1;
  int starter = 0;
  std::string average;
  int pitchingGames = -1;
  std::string era;
  int role = 0;
  std::array<int, 3> positions{};       // 0 "---------"
  std::array<int, 3> ranges{5, 5, 5};
  bool operator==(const CreationPreselection&) const = default;
};
CreationPreselection PreselectCreation(const PlayerRecord& r, int kind);

inline constexpr const char* kTooMuchAdjustmentMessage = "To much adjustment!";
inline constexpr const char* kInvalidAdjustmentMessage = "Invalid Adjustment!";

// "-" (more = false) or "+" by the percentage in `projection`: every real counting
// box scaled and rounded, the totals divided between the hands again. Refused, with
// no box changed, past the limits of a plausible season.
std::optional<std::string> AdjustPlayingTime(StatEditor& ed, const std::string& projection, bool more);

}  // namespace bb
