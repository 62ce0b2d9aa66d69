// Preparing the park of a game: which dated configuration of the park applies to the
// home team's season, and the positions the game screen draws at, taken from the
// layout of the park picture in use.
#pragma once

namespace bb {

struct Program;
struct BallparkRecord;

// The configuration (1..3) whose seasons cover `season`, the lowest-numbered one when
// several do; 0 (the default configuration) when none does.
int ParkConfigurationForSeason(const BallparkRecord& park, int season);
// Sets ParkEra for park ParkNumber and the season of the home team (the team in slot 2).
void FindParkConfiguration(Program& p);
// Sets ParkEra for park ParkNumber and the given home season.
void FindParkConfigurationForSeason(Program& p, int homeSeason);

// Gives park ParkNumber default positions, then copies in the layout whose name is
// the park picture in use (ParkPhotoFile while a game is in progress, otherwise the
// park's default day picture); the last matching layout wins.
void PrepareParkLayout(Program& p);

}  // namespace bb
