// The roster window's team header: the team label with its season, nickname,
// won-lost record and place in the division, the streak or alternate-nickname
// label, the manager's label, the team colours, the window caption, and the row of
// pictures (logo, two uniforms, the manager's photo, the home park). The window
// shows what BuildTeamHeader gives.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace bb {

struct Program;
class FontPort;

// The right-trimmed city completed with the season: a city without a leading number
// gets the season and a blank in front ("1927 New York"); a two-digit year written
// in the city gets its century ("27 New York" in 1927 gives "1927 New York"); a city
// beginning "00" in the season 2000 becomes "2000 " and the city from its fourth
// character; a city that begins with a number of 100 or more stays as it is.
std::string SeasonCityText(const std::string& city, int season);

// The team's place among the teams in use of its division: 1 + those with a
// strictly better winning percentage; 0 when the team has no replay games.
int DivisionPlace(const Program& p, int team);

struct TeamHeaderPicture {
  bool shown = false;
  std::filesystem::path file;
};

struct TeamHeader {
  int team = 0;
  std::string teamLabel;      // TeamLabel (record text)
  std::string teamLabelTip;   // " <team> on the web. "
  std::string teamLabel2;     // the trimmed nickname
  std::string coachLabel;     // "  <manager>  "
  std::string streakLabel;    // empty = hidden
  std::string windowCaption;
  std::string fontName;       // the trimmed TeamFontName, after the font check
  std::string dailyLineupsCaption, presetLineupsCaption;
  std::int32_t fore = 0, back = 0;  // the team's colours (HomeForeColor, HomeBackColor)
  // The text shown on `back` (team labels, lineup labels, grid headings, photo
  // captions): `fore` unless the two colours are too alike to read, then white or black.
  std::int32_t headingFore = 0;
  std::int32_t accentBorder = 0;    // ThirdColor
  // Pictures from the left: logo, uniform 1, uniform 2, manager photo, ballpark.
  TeamHeaderPicture logo;
  std::array<TeamHeaderPicture, 2> uniforms;
  TeamHeaderPicture coach;
  TeamHeaderPicture park;
  std::string parkTip;        // " <park name> "
};

// DisplayTeam for CurrentTeam (during a game the team of the working slot becomes
// CurrentTeam). The font check may replace the team's font with "Arial".
TeamHeader BuildTeamHeader(Program& p, const FontPort& fonts);

}  // namespace bb
