// The announcer's remarks bound to the park: its famous outfield walls and the
// sights after a home run, as the program folder's remarks file gives them.
#include <algorithm>
#include <string>

#include "engine/conversions/post_draw.h"
#include "engine/driver/driver_tools.h"
#include "engine/plays/extra_bases/extra_base_steps.h"
#include "engine/plays/extra_bases/park_remarks.h"
#include "engine/plays/hits/hit_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/team_lookups.h"
#include "program/random_draws.h"
#include "program/program.h"
#include "store/catalog/announcer_remarks.h"
#include "records/park/ballpark_record.h"

namespace bb {
namespace {

// The first `n` characters of a stored text, blanks added where it is shorter.
std::string Padded(const std::string& text, std::size_t n) {
  std::string out = text.substr(0, std::min(text.size(), n));
  // Fills up to exactly n characters, so "Oak" at width 5 gets two blanks and still lines up with
  // a stored key.
  out.resize(n, ' ');
  return out;
}

}  // namespace

std::string GameParkKey(Program& p) {
  const BallparkRecord* park = GameBallpark(p);
  if (park == nullptr) return std::string();
  // The key is ten characters wide when there is a park: "Oak" in "Boston" gives "Oak", two
  // blanks, then "Bosto". Keys are compared whole, so the blanks count.
  return Padded(park->ParkName, 5) + Padded(park->ParkCity, 5);
}

// Only the first entry with the park's key is considered. Once it matches, the search ends whether
// or not a remark is told.
void RemarkOnNamedParkWall(Program& p) {
  const AnnouncerRemarkTable& remarks = AnnouncerRemarksOf(p);
  if (remarks.Walls.empty()) return;
  std::string key = GameParkKey(p);
  GameState& g = Game(p);
  for (const ParkWallRemark& wall : remarks.Walls) {
    if (wall.ParkKey != key) continue;
    bool chance = RandomInt(p, 10) <= wall.ChanceInTen;
    int season = TeamSeasonYearOf(p, SideTeamNumber(p, g.BattingSide));
    // An empty zone list lets the remark fit a ball hit anywhere.
    bool zone = wall.Zones.empty() ||
                std::find(wall.Zones.begin(), wall.Zones.end(), g.BallLocation) != wall.Zones.end();
    if (!chance || season <= wall.AfterSeason || !zone) return;
    int r = RandomInt(p, 10);
    // Picks the first wording whose bound is at least the roll, so the order of the list matters.
    // With bounds 4 and 10, a 3 takes the first and a 7 the second; a roll above the last bound
    // says nothing.
    for (const auto& [bound, text] : wall.Wordings) {
      if (r > bound) continue;
      SetTextLine(p, text);
      return;
    }
    return;
  }
}

void TellParkHomeRunRemark(Program& p, const char* kind) {
  const AnnouncerRemarkTable& remarks = AnnouncerRemarksOf(p);
  if (remarks.HomeRunRemarks.empty()) return;
  std::string key = GameParkKey(p);
  GameState& g = Game(p);
  bool homeRooting = HomeBats(g) && g.NarratorFavoredSide == g.BattingSide;
  for (const ParkHomeRunRemark& r : remarks.HomeRunRemarks) {
    if (r.ParkKey != key || r.Kind != kind) continue;
    // An 'H' remark needs the home team at bat and a narrator who favors it; the other remarks are
    // for the visitors at bat.
    bool side = r.Side == 'H' ? homeRooting : !HomeBats(g);
    if (!side) continue;
    // The loop goes on after a remark, so several can be told for one home run, each on its own
    // draw.
    if (RandomInt(p, r.OneIn) == 1) AppendTextLine(p, r.Text);
  }
}

}  // namespace bb
