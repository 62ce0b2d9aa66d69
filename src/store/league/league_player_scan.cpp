#include "store/league/league_player_scan.h"

#include "program/directory_state.h"
#include "program/program.h"
#include "store/records/player_file_image.h"
#include "store/records/player_record.h"

namespace bb {

namespace {

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

}  // namespace

LeaguePlayerFacts ScanLeaguePlayers(const Program& p) {
  LeaguePlayerFacts facts;
  PlayerFileImage image = ReadPlayerFileImage(p.LeagueFile(kPlayerFileName));
  int referenceYear = 0;
  bool haveReference = false;
  bool scaleFound = false;
  for (std::int64_t n = 1; n <= image.count; ++n) {
    PlayerRecord r = image.Read(n);
    int team = r.PlayerTeamNumber;
    if (IsLeagueTeam(team)) {
      if (!haveReference) {
        referenceYear = r.StatYear;
        haveReference = true;
      }
      int homePark = p.directory->TeamTable[static_cast<std::size_t>(team)].TeamHomeParkNumber;
      bool otherSeason = r.StatYear != 1999 && (r.StatYear - referenceYear > 3 || referenceYear - r.StatYear > 3);
      if (otherSeason || r.StatParkNumber != homePark) facts.RealParksSeason = 0;
    }
    if (!scaleFound && r.StatYear == 2020 && team >= 1 && team <= 80 &&
        r.BattingExtrasByKind[0].GamesPlayed >= 75) {
      facts.Season2020Scale = 2.7;
      scaleFound = true;
    }
  }
  return facts;
}

}  // namespace bb
