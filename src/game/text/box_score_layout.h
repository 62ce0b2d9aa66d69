// Shared pieces of the box-score text and its notes: the game preferences that
// shape them and the cell forms they share.
#pragma once

#include <string>

#include "game/text/report_text.h"

namespace bb {

struct Program;

struct BoxTextOptions {
  bool shortBox = false;
  // Batting columns.
  bool walksAndStrikeouts = false, extraBases = false, batterLob = false, average = false, ops = false,
       fielding = false;
  // Pitching columns.
  bool homeRunsAllowed = false, ballsAndStrikes = false, era = false, epcAndStuff = false, gameScore = false;
  // Notes.
  bool substitutions = false, homeRunDescriptions = false, stealDescriptions = false, pickoffs = false,
       batterRbi = false, intentionalWalks = false, greatPlays = false, outfieldAssists = false,
       batterLobSummary = false;
  // The league's date and time stamp on the closing line.
  bool dateTimeStamp = false;
};

BoxTextOptions ReadBoxTextOptions(const Program& p, bool shortBox);

// A pitching cell: a blank and the signed form for 0..9, the signed form above.
std::string PitchCell(long long n);
// The team abbreviation without blanks, right-aligned in 3.
std::string AbbreviationCell(const Program& p, int side);

// The ejection note as shown: trimmed, one comma at each end dropped.
std::string EjectionNoteShown(const std::string& text);

// A batter's replay-season average, on-base and slugging texts as the batting rate
// statistics give them for the replay set (which never reads the playoff lines), with
// the same repairs of his day and night lines; only these three are worked out.
struct SeasonRateTexts {
  std::string average, onBase, slugging;
};
// The on-base and slugging texts are left empty without `withOnBaseAndSlugging`
// (a box that shows no OPS); the lines are repaired either way.
SeasonRateTexts BoxSeasonRates(Program& p, int side, int k, bool withOnBaseAndSlugging = true);

// The box score's notes block, written after the pitching section.
void WriteBoxScoreNotes(Program& p, ReportLines& out, const BoxTextOptions& o);

}  // namespace bb
