// The teams of a season and its league files.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "history/lahman/season_steps.h"
#include "platform/bytes/bytes.h"
#include "platform/files/csv_items.h"
#include "platform/numbers/cut_to_int.h"
#include "platform/text/text_encoding.h"
#include "program/catalog_state.h"
#include "records/park/ballpark_record.h"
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

// Changes only the bytes a to z, so the bytes of an accented UTF-8 letter pass through as they
// are. Park identifiers and city names go through it before they are compared or counted, which
// makes letter case irrelevant there.
std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The words of a text, split at blanks.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::string word;
  // The blank added at the end closes the last word, which would otherwise stay in `word`. Runs of
  // blanks give no empty words, so a blank text gives an empty list.
  for (char c : text + ' ') {
    if (c == ' ') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return out;
}

// A word's letters and digits in lower case.
std::string Bare(const std::string& word) {
  std::string out;
  // The casts matter: isalnum and tolower are undefined for a negative char, which a byte of an
  // accented letter can be.
  for (char c : word)
    if (std::isalnum(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Joined(const std::vector<std::string>& words, std::size_t count) {
  std::string out;
  for (std::size_t i = 0; i < count && i < words.size(); ++i) out += (i ? " " : "") + words[i];
  return out;
}

bool InUseIn(const BallparkRecord& park, int year) {
  // A last year of 0 means the park has no closing year, so it counts as in use from its first
  // year on.
  return park.ParkFirstYear <= year && (park.ParkLastYear == 0 || park.ParkLastYear >= year);
}

// The order counts: the home park is settled first, because CityOfClub looks at that park's city,
// and the nickname is what the name has left after the city.
void SetTeamFields(Program& p, const SeasonBuild& b, const LahmanTeamRow& row, TeamRecord& t) {
  t.TeamInUse = 1;
  t.TeamSeasonYear = static_cast<std::int16_t>(b.season.year);
  t.TeamLeagueNumber = static_cast<std::uint8_t>(b.season.leagueNumber);
  // The teams table's park, else the park the game log shows the club at home in.
  int park = HomeParkOfClub(p, b, row.name, row.park);
  // Park 1 is the answer for "nothing found", so the game log is asked only then, and may itself
  // answer 1 again.
  if (park == 1) park = HomeParkOfLoggedGames(p, b, row.teamId, row.retroCode);
  t.TeamHomeParkNumber = static_cast<std::int16_t>(park);
  const std::string city = CityOfClub(p, b, row.name, row.retroCode, t.TeamHomeParkNumber);
  t.TeamCity = RecordText(city, 15);
  // Works from the full city, not from TeamCity, which is cut to 15: a shortened city might no
  // longer match the words of the name.
  t.TeamNickname = RecordText(NicknameOfClub(row.name, city), 15);
  t.TeamAbbreviation = RecordText(row.retroCode.empty() ? row.teamId : row.retroCode, 3);
  t.RealWins = static_cast<std::int16_t>(row.wins);
  t.RealLosses = static_cast<std::int16_t>(row.losses);
}

}  // namespace

// Gives back the words as the club's name spells them, not as the city does. CityOfClub and
// NicknameOfClub count these words to see how much of the name the city takes up.
std::string CityWordsOf(const std::string& clubName, const std::string& city) {
  const std::vector<std::string> name = Words(clubName), of = Words(city);
  if (of.empty() || name.size() < of.size()) return {};
  for (std::size_t i = 0; i < of.size(); ++i) {
    const std::string a = Bare(name[i]), c = Bare(of[i]);
    if (a == c) continue;
    const bool last = i + 1 == of.size();
    const std::size_t shorter = std::min(a.size(), c.size());
    // Only the last word may differ, and then the shorter spelling must open the longer.
    // "Pittsburg" has 9 letters against 10, and those 9 agree, so it passes; "York" against
    // "Yorkers" has only 4 in common length and fails.
    if (!last || shorter < 5 || a.compare(0, shorter, c, 0, shorter) != 0) return {};
  }
  std::string words = Joined(name, of.size());
  while (!words.empty() && (words.back() == ',' || words.back() == ';')) words.pop_back();
  return words;
}

int HomeParkOfClub(Program& p, const SeasonBuild& b, const std::string& clubName, const std::string& parkName) {
  const std::string wanted = ComparableParkName(parkName);
  if (wanted.empty()) return 1;
  std::set<std::string> keys;
  for (const SourcePark& park : b.parks) {
    bool named = ComparableParkName(park.Name) == wanted;
    for (const std::string& alias : park.Aliases) named = named || ComparableParkName(alias) == wanted;
    // Two steps with a park table: the name or an alias leads to identifiers here, and the
    // identifiers pick the catalogue's parks below. A park whose catalogue name is spelled
    // differently is still found this way.
    if (named) keys.insert(UpperAscii(park.Key));
  }
  const auto& catalogue = p.catalog->BallparkTable;
  std::vector<int> named;
  for (std::size_t n = 1; n < catalogue.size(); ++n) {
    const BallparkRecord& park = catalogue[n];
    const bool fits = b.parks.empty() ? ComparableParkName(Cp1252ToUtf8(park.ParkName)) == wanted
                                      : keys.count(UpperAscii(Trim(park.ParkSourceId))) > 0;
    if (fits) named.push_back(static_cast<int>(n));
  }
  if (named.empty()) return 1;
  // A name several cities' parks had: the club's city's, or none when the club's is
  // not among them.
  std::vector<int> ofCity;
  std::set<std::string> cities;
  for (int n : named) {
    const std::string city = Cp1252ToUtf8(Trim(catalogue[static_cast<std::size_t>(n)].ParkCity));
    // Cities are gathered without regard to letter case, so two spellings that differ only in case
    // count as one. A park with a blank city adds the blank as a city of its own.
    cities.insert(UpperAscii(city));
    if (!CityWordsOf(clubName, city).empty()) ofCity.push_back(n);
  }
  if (ofCity.empty()) {
    // With parks in several cities and none in the club's, any choice would be a guess, so the
    // default stands. When all share one city, they all stay in the running even though the club's
    // name does not begin with it.
    if (cities.size() > 1) return 1;
    ofCity = named;
  }
  std::vector<int> inUse;
  for (int n : ofCity)
    if (InUseIn(catalogue[static_cast<std::size_t>(n)], b.season.year)) inUse.push_back(n);
  // The lists keep catalogue order, so the last is the highest number. Of parks 12, 40 and 57 with
  // 12 and 40 in use that season, 40 is taken; with none in use, 57.
  return inUse.empty() ? ofCity.back() : inUse.back();
}

int HomeParkOfLoggedGames(Program& p, const SeasonBuild& b, const std::string& teamId, const std::string& retroCode) {
  std::map<std::string, int> games;
  // Counts the club's home games by park. An empty Retrosheet code is kept from matching, so a
  // club without one is found by its table id alone.
  for (const RetrosheetLoggedGame& g : b.logged)
    if (!g.park.empty() && (g.game.home == teamId || (!retroCode.empty() && g.game.home == retroCode))) ++games[UpperAscii(g.park)];
  std::string key;
  int most = 0;
  // The map runs in order of identifier and only a larger count replaces the leader, so of two
  // parks with equal games the first identifier wins.
  for (const auto& [park, n] : games)
    if (n > most) {
      key = park;
      most = n;
    }
  if (key.empty()) return 1;
  const auto& catalogue = p.catalog->BallparkTable;
  for (std::size_t n = 2; n < catalogue.size(); ++n)
    if (UpperAscii(Trim(catalogue[n].ParkSourceId)) == key) return static_cast<int>(n);
  return 1;
}

std::string NicknameOfClub(const std::string& clubName, const std::string& city) {
  const std::vector<std::string> name = Words(clubName);
  // Counts the words of the name that the city covers. When the name does not begin with the city
  // the count is 0, and the whole name becomes the nickname.
  const std::size_t cityWords = Words(CityWordsOf(clubName, city)).size();
  std::string rest;
  for (std::size_t i = cityWords; i < name.size(); ++i) rest += (rest.empty() ? "" : " ") + name[i];
  std::string out;
  // Drops just the bracket characters; the words between them stay in the nickname.
  for (char c : rest)
    if (c != '(' && c != ')') out += c;
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (!out.empty()) return out;
  // Reached when the city takes up the whole name, as with a club of a single word: that word then
  // serves as both city and nickname.
  return name.empty() ? clubName : name.back();
}

std::vector<ClubCityRow> ReadClubCities(const std::filesystem::path& folder) {
  std::vector<ClubCityRow> out;
  // The folder itself comes before its parent, and the first file that opens is the only one read,
  // even if it yields no rows.
  for (const std::filesystem::path& file : {folder / "TEAMABR.TXT", folder.parent_path() / "TEAMABR.TXT"}) {
    std::optional<CsvItemReader> items = CsvItemReader::OpenFile(file);
    if (!items) continue;
    CsvRecord r;
    while (items->ReadRecord(6, r)) {
      ClubCityRow row{std::string(r.Text(1)), std::string(r.Text(3)), CutToInt(r.Number(5)),
                      CutToInt(r.Number(6))};
      // The heading line names the columns; its years read as none.
      if (!row.code.empty() && !row.city.empty() && row.firstYear > 0) out.push_back(std::move(row));
    }
    break;
  }
  return out;
}

std::string CityOfClub(Program& p, const SeasonBuild& b, const std::string& clubName, const std::string& retroCode,
                       int homePark) {
  const auto& catalogue = p.catalog->BallparkTable;
  // Park 1 stands for an unknown home, so its city says nothing about the club and is passed over.
  if (homePark > 1 && static_cast<std::size_t>(homePark) < catalogue.size()) {
    std::string words = CityWordsOf(clubName, Cp1252ToUtf8(Trim(catalogue[static_cast<std::size_t>(homePark)].ParkCity)));
    if (!words.empty()) return words;
  }
  // The known city of the most words the name begins with.
  std::string best;
  std::size_t bestWords = 0;
  auto consider = [&](const std::string& city) {
    std::string words = CityWordsOf(clubName, city);
    const std::size_t count = Words(words).size();
    // Only a longer match replaces the best one: for "Kansas City Royals", "Kansas City" with 2
    // words beats "Kansas" with 1, in whichever order they come. Between equals the first stays,
    // so the park table goes before the catalogue and the catalogue before the team list.
    if (count > bestWords) {
      best = words;
      bestWords = count;
    }
  };
  for (const SourcePark& park : b.parks) consider(park.City);
  for (std::size_t n = 2; n < catalogue.size(); ++n) consider(Cp1252ToUtf8(Trim(catalogue[n].ParkCity)));
  std::string listed;
  for (const ClubCityRow& row : b.clubCities) {
    if (row.code != retroCode || row.firstYear > b.season.year || (row.lastYear != 0 && row.lastYear < b.season.year))
      continue;
    consider(row.city);
    // Kept even when the name does not begin with this city, as the answer for a club named
    // without its city. Of several rows that fit the code and the season, the last one counts.
    listed = row.city;
  }
  if (!best.empty()) return best;
  if (!listed.empty()) return listed;
  const std::vector<std::string> name = Words(clubName);
  // A name of one word is kept whole, since dropping its last word would leave no city at all.
  std::string words = name.size() <= 1 ? clubName : Joined(name, name.size() - 1);
  while (!words.empty() && (words.back() == ',' || words.back() == ';')) words.pop_back();
  return words;
}

namespace {

// Runs after every team is saved. The rules and the address book are each loaded, changed in a few
// fields and saved again, with the folder checked after each load so that the changes do not go to
// another league.
void SaveLeagueFiles(Program& p, SeasonBuild& b) {
  SaveTeamDirectory(p);
  LoadLeagueRules(p);
  RequireSeasonFolder(p, b);
  p.rules->LeagueRules.LeagueNames[0] = RecordText(std::string(b.season.leagueName), 20);
  // A season scheduled from its game log dates its players by it: they come and go on
  // the days they played.
  p.rules->LeagueRules.UseTransactionDates = b.logged.empty() ? 0 : 1;
  // Where the log holds the lineups, a man's games missed are in his dates. Where it
  // dates nobody but the starting pitchers, nothing says when a regular of part of the
  // season sat: he is on call all season, and the chart's first choice at his place
  // plays nearly every day. Such a season plays with multi-game injuries, which keep
  // each man near the games his durability (his real games against the season's)
  // says he missed.
  const bool lineups = std::any_of(b.logged.begin(), b.logged.end(), [](const RetrosheetLoggedGame& g) {
    return !g.starters[0].front().empty() || !g.starters[1].front().empty();
  });
  p.rules->LeagueRules.MultiGameInjuries = lineups ? 'N' : 'Y';
  SaveLeagueRules(p);
  LoadAddressBook(p);
  RequireSeasonFolder(p, b);
  // The league is called by its season ("1884 Union Association"), which heads its
  // opening page; the folder keeps the short name without blanks.
  p.rules->AddressBookRecord.AddressBookLeagueName = std::to_string(b.season.year) + " " + std::string(b.season.leagueName);
  SaveAddressBook(p);
  LoadTeamDirectory(p);
  RequireSeasonFolder(p, b);
  p.session.BusyFlag = 1;
}

}  // namespace

std::string RecordText(const std::string& utf8, std::size_t width) {
  // Converting comes before cutting: in Windows-1252 each character is one byte, so `width` counts
  // characters and the cut cannot split an accented letter, which takes two or more bytes in
  // UTF-8.
  std::string s = Utf8ToCp1252(utf8);
  if (s.size() > width) s.resize(width);
  return s;
}

void RequireSeasonFolder(Program& p, const SeasonBuild& b) {
  // Both paths are brought to the same form first, so that a mere difference in how they are
  // written does not stop the build.
  if (NormaliseFolderText(p.folders.ActiveLeagueFolder.string()) != NormaliseFolderText(b.folder.string()))
    throw std::runtime_error("the season folder " + b.folder.string() + " cannot be written");
}

void BuildSeasonTeams(Program& p, SeasonBuild& b) {
  LoadTeamDirectory(p);
  RequireSeasonFolder(p, b);
  WorkingSet& w = *p.working;
  for (std::size_t slot = 1; slot <= kSlotCount; ++slot) {
    for (std::size_t k = 0; k <= kRosterPlaces; ++k) {
      // Empties every roster place of all the slots, place 0 included, so that no player of a
      // league loaded earlier is saved with the new teams.
      w.PlayerExtraTable[slot][k] = PlayerExtraRecord{};
      w.PlayerTable[slot][k] = PlayerRecord{};
    }
  }
  auto& teams = p.directory->TeamTable;
  std::fill(teams.begin(), teams.end(), TeamRecord{});
  b.teams.clear();
  b.clubIds.clear();
  w.TeamSlot = 1;
  for (const LahmanTeamRow& row : b.teamRows) {
    if (row.year != b.season.year || row.league != b.season.leagueCode) continue;
    // Teams are numbered from 1 in the order of their rows. `teams` and `clubIds` grow together,
    // so the id of team n is at n - 1, which is where BuildSeasonPlayers later looks it up.
    const int n = static_cast<int>(b.teams.size()) + 1;
    if (!IsTeamNumber(n) || n > 40) throw std::runtime_error("the season has more than 40 teams");
    b.teams.push_back(n);
    b.clubIds.push_back(row.teamId);
    w.CurrentTeam = n;
    // SaveTeam is given no team number, so the current team, the slot and the slot's team number
    // have to be set before it is called.
    w.SlotTeamNumber[1] = n;
    SetTeamFields(p, b, row, teams[static_cast<std::size_t>(n)]);
    SaveTeam(p);
    RequireSeasonFolder(p, b);
  }
  SaveLeagueFiles(p, b);
}

}  // namespace bb
