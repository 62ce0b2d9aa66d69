// The teams of a season and its league files.
#include <stdexcept>

#include "history/lahman/season_steps.h"
#include "platform/bytes.h"
#include "platform/text_encoding.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "store/league/data_folders.h"
#include "store/league/league_rules.h"
#include "store/league/team_directory.h"
#include "records/team_record.h"
#include "store/team/team_io.h"

namespace bb {
namespace {

constexpr int kLastCataloguePark = 700;

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The last catalogue park 1..700 whose name equals the team's park name, letter case
// aside; park 1 when none does. A team without a park name keeps park 1: a blank
// name never matches a catalogue entry that has no name either.
int HomeParkOf(Program& p, const std::string& parkName) {
  const std::string wanted = UpperAscii(Trim(Utf8ToCp1252(parkName)));
  if (wanted.empty()) return 1;
  const auto& parks = p.catalog->BallparkTable;
  int found = 1;
  for (int park = 1; park <= kLastCataloguePark && park < static_cast<int>(parks.size()); ++park) {
    if (UpperAscii(Trim(parks[static_cast<std::size_t>(park)].ParkName)) == wanted) found = park;
  }
  return found;
}

void SetTeamFields(Program& p, const SeasonBuild& b, const LahmanTeamRow& row, TeamRecord& t) {
  t.TeamInUse = 1;
  t.TeamSeasonYear = static_cast<std::int16_t>(b.season.year);
  t.TeamLeagueNumber = static_cast<std::uint8_t>(b.season.leagueNumber);
  t.TeamCity = RecordText(row.name, 15);
  t.TeamNickname = RecordText(row.teamId, 15);
  t.TeamAbbreviation = RecordText(row.retroCode, 3);
  t.RealWins = static_cast<std::int16_t>(row.wins);
  t.RealLosses = static_cast<std::int16_t>(row.losses);
  t.TeamHomeParkNumber = static_cast<std::int16_t>(HomeParkOf(p, row.park));
}

void SaveLeagueFiles(Program& p, SeasonBuild& b) {
  SaveTeamDirectory(p);
  LoadLeagueRules(p);
  RequireSeasonFolder(p, b);
  p.rules->LeagueRules.LeagueNames[0] = RecordText(std::string(b.season.leagueName), 20);
  SaveLeagueRules(p);
  LoadAddressBook(p);
  RequireSeasonFolder(p, b);
  p.rules->AddressBookRecord.AddressBookLeagueName = SeasonFolderName(b.season);
  SaveAddressBook(p);
  LoadTeamDirectory(p);
  RequireSeasonFolder(p, b);
  p.session.BusyFlag = 1;
}

}  // namespace

std::string RecordText(const std::string& utf8, std::size_t width) {
  std::string s = Utf8ToCp1252(utf8);
  if (s.size() > width) s.resize(width);
  return s;
}

void RequireSeasonFolder(Program& p, const SeasonBuild& b) {
  if (NormaliseFolderText(p.folders.ActiveLeagueFolder.string()) != NormaliseFolderText(b.folder.string()))
    throw std::runtime_error("the season folder " + b.folder.string() + " cannot be written");
}

void BuildSeasonTeams(Program& p, SeasonBuild& b) {
  LoadTeamDirectory(p);
  RequireSeasonFolder(p, b);
  WorkingSet& w = *p.working;
  for (std::size_t slot = 1; slot <= kSlotCount; ++slot) {
    for (std::size_t k = 0; k <= kRosterPlaces; ++k) {
      w.PlayerExtraTable[slot][k] = PlayerExtraRecord{};
      w.PlayerTable[slot][k] = PlayerRecord{};
    }
  }
  auto& teams = p.directory->TeamTable;
  std::fill(teams.begin(), teams.end(), TeamRecord{});
  b.teams.clear();
  w.TeamSlot = 1;
  for (const LahmanTeamRow& row : b.teamRows) {
    if (row.year != b.season.year || row.league != b.season.leagueCode) continue;
    const int n = static_cast<int>(b.teams.size()) + 1;
    if (!IsTeamNumber(n) || n > 40) throw std::runtime_error("the season has more than 40 teams");
    b.teams.push_back(n);
    w.CurrentTeam = n;
    w.SlotTeamNumber[1] = n;
    SetTeamFields(p, b, row, teams[static_cast<std::size_t>(n)]);
    SaveTeam(p);
    RequireSeasonFolder(p, b);
  }
  SaveLeagueFiles(p, b);
}

}  // namespace bb
