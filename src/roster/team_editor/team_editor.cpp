/*
 * Holds the team editor's logic apart from its window: it fills a TeamEditorForm from the loaded
 * records, writes an edited form back, and carries out the bulk changes of year, park and league.
 * DisplayTeam and WriteBackTeam are the two directions of that exchange and work in memory;
 * CommitTeamAndAddressBook and SaveSlotOne send the result to the store. CurrentTeam in the
 * working set says which team is meant, so most functions check it first. Before another team is
 * loaded, MoveToTeam must store and commit the shown one. The assignments of years and parks
 * reload the team into slot 1, change it there and save it.
 */
#include "roster/team_editor/team_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/bytes/bytes.h"
#include "platform/numbers/leading_number.h"
#include "platform/desktop/prompt.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/era_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/working_set.h"
#include "store/journal/journal.h"
#include "store/league/address_book.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "store/team/team_io.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace {

// Team numbers 81 to 200 can be displayed and changed in memory, but they are left out of the
// editor's list and their team record is not saved from here.
bool EditableTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// The checked access throws for a number outside the table, so callers test the range before they
// ask.
TeamRecord& Team(Program& p, int team) { return p.directory->TeamTable.at(static_cast<std::size_t>(team)); }
const TeamRecord& Team(const Program& p, int team) { return p.directory->TeamTable.at(static_cast<std::size_t>(team)); }
ManagerRecord& Manager(Program& p, int team) { return p.directory->ManagerTable.at(static_cast<std::size_t>(team)); }

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented characters can have where char is signed.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Cut(const std::string& s, std::size_t width) { return s.substr(0, std::min(width, s.size())); }

bool Blank(const std::string& s) { return Trim(s).empty(); }

// A whole number typed in a 16-bit box; nothing when it does not fit the field.
std::optional<std::int16_t> Int16Box(const std::string& text) {
  // The range is tested on the rounded double, before the conversion, since converting a value
  // that does not fit would be undefined. 91.5 becomes 92, and 40000 gives nothing.
  const double v = std::round(LeadingNumber(text));
  if (v < -32768 || v > 32767) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

// Turns a position in the sorted park list into a park number. Positions count from 1, and 0 means
// that there is no such park.
int ParkAt(const Program& p, int position) {
  const auto& index = p.catalog->BallparkSortIndex;
  return position >= 1 && position < static_cast<int>(index.size()) ? index[static_cast<std::size_t>(position)] : 0;
}

std::string ParkNameOf(const Program& p, int park) {
  const auto& table = p.catalog->BallparkTable;
  return park >= 1 && park < static_cast<int>(table.size()) ? Trim(table[static_cast<std::size_t>(park)].ParkName) : std::string();
}

// The team becomes the one of slot 1, which the editor loads and saves.
void UseSlotOne(Program& p, int team) {
  // The three fields belong together: the load and save routines take the team from the working
  // set and not from a parameter, so changing one alone would pair a slot with the wrong team.
  WorkingSet& w = *p.working;
  w.CurrentTeam = team;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = team;
}

// Reads the team again from its files into slot 1.
void ReloadIntoSlotOne(Program& p, int team) {
  // What slot 1 held before is replaced, so changes worth keeping have to be saved first.
  UseSlotOne(p, team);
  LoadTeam(p);
}

void SaveSlotOne(Program& p, int team) {
  UseSlotOne(p, team);
  SaveTeam(p);
}

// The team (when it can be saved) and the address book, in one commit.
void CommitTeamAndAddressBook(Program& p, int team) {
  // Both parts are queued in one journal and take effect with the final Commit. When the team
  // cannot be saved, as with number 0 while the editor opens, the address book is still written.
  Journal j(p.folders.ActiveLeagueFolder);
  if (EditableTeam(team)) {
    WorkingSet& w = *p.working;
    w.CurrentTeam = team;
    // The team goes into the slot that is current at this moment. PressOk selects slot 1
    // beforehand for a team that can be saved.
    w.SlotTeamNumber.at(static_cast<std::size_t>(w.TeamSlot)) = team;
    SaveTeamInto(p, GatherTeamSaveContext(p), j);
  }
  QueueAddressBook(p, j);
  j.Commit();
}

// Any answer other than Yes, including closing the box, counts as a refusal.
bool AskCritical(Program& p, const std::string& text, const std::string& title) {
  return p.Prompt().Message(text, title, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
}

// The team's players (roster places 1..100 of slot 1 on the team) mix eras or parks:
// a non-zero value differing from the first non-zero one.
bool MixedTeam(Program& p, int team) {
  // Zeros are skipped as unknown, and the first other value becomes the reference. The years 0,
  // 1927, 1927, 1955 are mixed, while 0, 1927, 0 are not. The same scan serves years and parks.
  auto differs = [&](auto value) {
    int reference = 0;
    for (int place = 1; place <= kRosterPlaces; ++place) {
      const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(p.working->TeamSlot)][static_cast<std::size_t>(place)];
      if (r.PlayerTeamNumber != team) continue;
      const int v = value(r);
      if (v == 0) continue;
      if (reference == 0) reference = v;
      else if (v != reference) return true;
    }
    return false;
  };
  return differs([](const PlayerRecord& r) { return static_cast<int>(r.StatYear); }) ||
         differs([](const PlayerRecord& r) { return static_cast<int>(r.StatParkNumber); });
}

// Asks up to three questions and stops at the first refusal. It changes nothing itself, so a
// caller that gets false can simply return. The third question appears just for a team whose
// players already mix years or parks.
bool ConfirmPlayersChange(Program& p, int team, const std::string& first, const std::string& second,
                          const std::string& secondTitle) {
  if (!AskCritical(p, first, first)) return false;
  if (!AskCritical(p, second, secondTitle)) return false;
  const std::string mixed =
      "Warning: This team has players from multiple eras and parks and appears to be a DRAFT team!. Please confirm!";
  if (MixedTeam(p, team) && !AskCritical(p, mixed, mixed)) return false;
  return true;
}

}  // namespace

std::vector<int> SortedTeamList(const Program& p) {
  std::vector<int> teams;
  // Only teams in use are listed. The list holds team numbers, and a position in it is what
  // MoveToTeam expects.
  for (int team = 1; team <= 240; ++team)
    if (EditableTeam(team) && Team(p, team).TeamInUse == 1) teams.push_back(team);
  // An exchange sort of the stored cities, as the list was always ordered (equal
  // cities keep the order the exchanges leave them in).
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (Team(p, teams[j]).TeamCity < Team(p, teams[i]).TeamCity) std::swap(teams[i], teams[j]);
  return teams;
}

// The cities stand in the same order as the numbers given, so a row chosen in this list is also
// the position for MoveToTeam.
std::vector<std::string> TeamListCities(const Program& p, const std::vector<int>& sorted) {
  std::vector<std::string> out;
  for (int team : sorted) out.push_back(TrimRight(Team(p, team).TeamCity));
  return out;
}

// Entry 0 is kEditorFirstYear. YearIndexFor and AssignTeamToYear convert with the same offset.
std::vector<std::string> EditorYearList() {
  std::vector<std::string> out;
  for (int y = kEditorFirstYear; y <= kEditorLastYear; ++y) out.push_back(std::to_string(y));
  return out;
}

// Returns 20 entries so that the list index is the league number minus 1. The first two names are
// fixed, and the others depend on the team's season year.
std::vector<std::string> EditorLeagueList(const Program& p, int team) {
  std::vector<std::string> out{"1-National", "2-American"};
  const int year = EditableTeam(team) ? Team(p, team).TeamSeasonYear : 0;
  for (int n = 3; n <= 20; ++n) {
    std::string name = "NoName";
    if (year > 0) {
      // A league without an era record for that year gets an empty name, which the next step pads
      // with spaces. The resize also cuts a name that is too long.
      name = EraRecordTable::Contains(n, year) ? p.era->EraTable(n, year).EraLeagueName : std::string();
      name.resize(kEraLeagueNameWidth, ' ');
    }
    out.push_back(std::to_string(n) + "-" + name);
  }
  return out;
}

std::vector<std::string> EditorParkList(const Program& p) {
  std::vector<std::string> out;
  // Positions without a park add an empty text and are not skipped, so that entry i keeps standing
  // for position i + 1.
  for (int position = 1; position <= kEditorParkPositions; ++position) out.push_back(ParkNameOf(p, ParkAt(p, position)));
  return out;
}

// Returns the first position whose sort key starts with the typed text, ignoring case. An empty
// text goes to position 1, and a text without a match leaves the selection where it was.
int SearchPark(const Program& p, const std::string& text, int current) {
  if (text.empty()) return 1;
  const std::string wanted = Upper(text);
  const auto& keys = p.catalog->BallparkSortKeys;
  for (int position = 1; position <= 700 && position < static_cast<int>(keys.size()); ++position) {
    const std::string key = Upper(keys[static_cast<std::size_t>(position)]);
    // A key shorter than the typed text is compared whole and cannot match, so "BOS" does not find
    // a key "BO".
    if (key.substr(0, std::min(key.size(), wanted.size())) == wanted) return position;
  }
  return current;
}

int YearIndexFor(int seasonYear) {
  if (seasonYear >= kEditorFirstYear && seasonYear <= kEditorLastYear) return seasonYear - kEditorFirstYear;
  // A year outside the list selects the last entry.
  return kEditorLastYear - kEditorFirstYear;
}

int OpeningYearIndex(const Program& p, int team) {
  // The edition year gives the starting entry, held inside the list. A team with a season year in
  // range overrides it below.
  int index = std::clamp(p.session.EditionYear - 1875, 0, kEditorLastYear - kEditorFirstYear);
  if (EditableTeam(team)) {
    const int year = Team(p, team).TeamSeasonYear;
    if (year >= kEditorFirstYear && year <= kEditorLastYear) index = year - kEditorFirstYear;
  }
  return index;
}

TeamEditorState OpenTeamEditor(Program& p, bool leagueScope) {
  TeamEditorState s;
  s.LeagueScope = leagueScope;
  s.SortedTeams = SortedTeamList(p);
  if (leagueScope && !s.SortedTeams.empty()) {
    // The first city is shown: nothing is stored (no team is shown yet), the address
    // book is written and the team loaded.
    p.working->CurrentTeam = 0;
    // With CurrentTeam at 0, MoveToTeam skips storing the form and applying the font, so the empty
    // form and the empty callback are never used. The form it returns is dropped here; DisplayTeam
    // can build it again from the loaded records.
    MoveToTeam(p, s, TeamEditorForm{}, 0, {});
  }
  return s;
}

// Copies the current team's records into a form. It is not purely a reader: a time zone or third
// colour out of range is set to 0 in the loaded record itself, and the list guard and the shown
// abbreviation in the state are updated.
TeamEditorForm DisplayTeam(Program& p, TeamEditorState& s) {
  TeamEditorForm f;
  const int team = p.working->CurrentTeam;
  if (team <= 0 || team > 240) return f;
  TeamRecord& t = Team(p, team);
  ManagerRecord& m = Manager(p, team);
  const ManagerLineupRecord& plan = p.directory->ManagerPlanTable.at(static_cast<std::size_t>(team));
  const auto& member = p.rules->AddressBookMembers.at(static_cast<std::size_t>(team));
  if (m.TeamTimeZone > 3) m.TeamTimeZone = 0;
  f.TimeZone = m.TeamTimeZone;
  f.DhRule = m.TeamDhRule;
  f.Statistician = p.rules->AddressBookRecord.StatisticianMember == team;
  f.AutoReport = member.AutoReportFlag != 0;
  f.City = TrimRight(t.TeamCity);
  f.Abbreviation = TrimRight(t.TeamAbbreviation);
  f.Nickname = TrimRight(t.TeamNickname);
  f.Manager = TrimRight(t.TeamManagerName);
  // The stored aliases count from 1 and the form's from 0.
  for (std::size_t k = 0; k < 6; ++k) f.Aka[k] = Trim(m.TeamAliasAbbreviations[k + 1]);
  f.AlternateNickname = Trim(plan.AlternateNickname);
  f.Wins = std::to_string(t.RealWins);
  f.Losses = std::to_string(t.RealLosses);
  for (int position = 1; position <= kEditorParkPositions; ++position)
    if (ParkAt(p, position) == t.TeamHomeParkNumber && t.TeamHomeParkNumber != 0) f.ParkPosition = position;
  f.MemberName = Trim(member.MemberName);
  f.Address = TrimRight(member.StreetAddress);
  f.MemberCity = TrimRight(member.CityAddress);
  f.State = TrimRight(member.StateName);
  f.Zip = Trim(member.ZipCode);
  f.Phone = TrimRight(member.Phone);
  f.Email = TrimRight(member.MemberEmail);
  f.InstantMessage = Trim(member.InstantMessageName);
  f.YearIndex = YearIndexFor(t.TeamSeasonYear);
  s.LeagueListGuard = true;
  // League 1 is index 0. A stored 0 would give -1 and is raised to the first entry.
  f.LeagueIndex = std::max(0, static_cast<int>(t.TeamLeagueNumber) - 1);
  s.LeagueListGuard = false;
  // Tested before the value goes into the form, so the form and the record agree afterwards.
  if (m.ThirdColor > 17000000 || m.ThirdColor < 0) m.ThirdColor = 0;
  f.HomeFore = t.HomeForeColor;
  f.HomeBack = t.HomeBackColor;
  f.RoadFore = t.RoadForeColor;
  f.RoadBack = t.RoadBackColor;
  f.Third = m.ThirdColor;
  f.FontName = Trim(m.TeamFontName);
  f.LogoName = Trim(t.TeamLogoFile);
  f.VictorySong = Trim(m.VictorySongFile);
  // Remembered as the old name. ChangeTab compares it with the stored one to see whether the team
  // was renamed.
  s.ShownAbbreviation = Trim(t.TeamAbbreviation);
  return f;
}

namespace {

// Stores the names, shared by WriteBackTeam and ChangeTab. A blank box leaves the stored name
// alone, so a name cannot be erased by clearing it. The aliases are the exception: they are copied
// even when blank, which is how one is removed. Texts are cut to the widths given here.
void StoreIdentity(Program& p, int team, const TeamEditorForm& f) {
  TeamRecord& t = Team(p, team);
  ManagerRecord& m = Manager(p, team);
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable.at(static_cast<std::size_t>(team));
  if (!Blank(f.City)) t.TeamCity = Cut(TrimRight(f.City), 15);
  if (!Blank(f.Nickname)) t.TeamNickname = Cut(TrimRight(f.Nickname), 15);
  if (!Blank(f.AlternateNickname)) plan.AlternateNickname = Cut(TrimRight(f.AlternateNickname), 20);
  if (!Blank(f.Abbreviation)) t.TeamAbbreviation = Cut(TrimRight(f.Abbreviation), 3);
  for (std::size_t k = 0; k < 6; ++k) m.TeamAliasAbbreviations[k + 1] = Cut(TrimRight(f.Aka[k]), 3);
}

}  // namespace

// Writes the form into the loaded records and leaves saving to the caller. The numbers chosen from
// lists are clamped to their ranges before they are narrowed to a byte, so an index of -1, for no
// selection, becomes the first choice and does not wrap to 255.
void WriteBackTeam(Program& p, TeamEditorState& s, const TeamEditorForm& f) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return;
  TeamRecord& t = Team(p, team);
  ManagerRecord& m = Manager(p, team);
  StoreIdentity(p, team, f);
  if (!Blank(f.Manager)) t.TeamManagerName = Cut(TrimRight(f.Manager), 20);
  // A number beyond the 16-bit field leaves the stored one as it is.
  if (!Blank(f.Wins))
    if (auto v = Int16Box(f.Wins)) t.RealWins = *v;
  if (!Blank(f.Losses))
    if (auto v = Int16Box(f.Losses)) t.RealLosses = *v;
  s.LeagueListGuard = true;
  t.TeamLeagueNumber = static_cast<std::uint8_t>(std::clamp(f.LeagueIndex + 1, 1, 20));
  s.LeagueListGuard = false;
  // Storing the form marks the team as in use, and with that SortedTeamList will include it if its
  // number is editable.
  t.TeamInUse = 1;
  m.TeamTimeZone = static_cast<std::uint8_t>(std::clamp(f.TimeZone, 0, 3));
  m.TeamDhRule = static_cast<std::uint8_t>(std::clamp(f.DhRule, 0, 2));
  auto& member = p.rules->AddressBookMembers.at(static_cast<std::size_t>(team));
  // Unlike the team names, the address fields are taken over even when blank, so clearing a box
  // clears the entry.
  member.MemberName = f.MemberName;
  member.StreetAddress = f.Address;
  member.CityAddress = f.MemberCity;
  member.StateName = f.State;
  member.ZipCode = f.Zip;
  member.Phone = f.Phone;
  member.MemberEmail = f.Email;
  member.InstantMessageName = Trim(f.InstantMessage);
  // A ticked box moves the role to this team. An unticked one leaves the stored number, which may
  // belong to another team.
  if (f.Statistician) p.rules->AddressBookRecord.StatisticianMember = static_cast<std::uint8_t>(team);
  member.AutoReportFlag = f.AutoReport ? 1 : 0;
}

// Returns nothing when the text is acceptable; otherwise it shows a message and returns the text
// to put in the box, the first three characters of the stored city. Without a current team that
// replacement is empty.
std::optional<std::string> CheckAbbreviation(Program& p, const std::string& text) {
  // Just the first three characters are tested, as no more than that are stored.
  const std::string head = text.substr(0, std::min<std::size_t>(3, text.size()));
  if (head.find_first_of("/\\*!@?#=") == std::string::npos) return std::nullopt;
  p.Prompt().Message("Invalid abbreviation!", "Invalid abbreviation!");
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return std::string();
  const std::string& city = Team(p, team).TeamCity;
  return Trim(city.substr(0, std::min<std::size_t>(3, city.size())));
}

bool CheckCity(Program& p, const std::string& text) {
  const std::size_t at = text.find_first_of("/\\*");
  if (at == std::string::npos) return true;
  // Names the first forbidden character found, so "A/B*C" complains about "/".
  const std::string message = "Invalid Team Name: " + std::string(1, text[at]) + "!";
  p.Prompt().Message(message, message);
  return false;
}

bool ChooseLeague(Program& p, TeamEditorState& s, int index) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240 || index < 0 || index > 19) return false;
  // The team's league is stored at once, before the question about the players. Answering No
  // therefore keeps the new league, and the result says whether the players were changed, not
  // whether the team was.
  Team(p, team).TeamLeagueNumber = static_cast<std::uint8_t>(index + 1);
  // While the state raises this guard the list is being set by the program, so no question is
  // asked.
  if (s.LeagueListGuard) return false;
  const std::string question = "Assign all players to this original league?";
  if (!AskCritical(p, question, question)) return false;
  auto& places = p.working->PlayerTable[static_cast<std::size_t>(p.working->TeamSlot)];
  for (int place = 1; place <= kRosterPlaces; ++place) places[static_cast<std::size_t>(place)].StatLeague = index + 1;
  return true;
}

std::optional<TeamEditorForm> MoveToTeam(Program& p, TeamEditorState& s, const TeamEditorForm& f, int position,
                                         const std::function<bool(const std::string&)>& fontUsable) {
  // Positions count from 0 here. Outside league scope, or with a position beyond the list, nothing
  // is stored or loaded.
  if (!s.LeagueScope || position < 0 || position >= static_cast<int>(s.SortedTeams.size())) return std::nullopt;
  WorkingSet& w = *p.working;
  const int shown = w.CurrentTeam;
  if (shown > 0) {
    ManagerRecord& m = Manager(p, shown);
    // The value 99 marks a record whose font name has been set up. A record without the mark gets
    // the default before ApplyTeamFont looks at it.
    if (m.FontMarker != 99) {
      m.FontMarker = 99;
      m.TeamFontName = "Arial";
    }
    ApplyTeamFont(p, fontUsable);
    WriteBackTeam(p, s, f);
  }
  // The commit has to come before the reload, which changes CurrentTeam and refills slot 1. In the
  // other order the edits would be lost or saved under the wrong team.
  CommitTeamAndAddressBook(p, shown);
  ReloadIntoSlotOne(p, s.SortedTeams[static_cast<std::size_t>(position)]);
  return DisplayTeam(p, s);
}

// Stores the names when the user changes tabs, carries a new abbreviation over to the players, and
// returns a fresh form. DisplayTeam then records the new abbreviation as the shown one, so the
// same rename is not applied twice.
TeamEditorForm ChangeTab(Program& p, TeamEditorState& s, const TeamEditorForm& f) {
  const int team = p.working->CurrentTeam;
  if (EditableTeam(team)) {
    StoreIdentity(p, team, f);
    const std::string before = Upper(Trim(s.ShownAbbreviation));
    const std::string now = Trim(Team(p, team).TeamAbbreviation);
    // Case is ignored, so changing "Bos" to "BOS" does not touch the players.
    if (before != Upper(now)) {
      auto& places = p.working->PlayerTable[static_cast<std::size_t>(p.working->TeamSlot)];
      for (int place = 1; place <= 50; ++place) {
        PlayerRecord& r = places[static_cast<std::size_t>(place)];
        // After a rename from "NYA" to "NYY", players whose original team is "NYA" follow, and
        // those who came from elsewhere keep theirs. The scan covers places 1 to 50 of the current
        // slot.
        if (Upper(Trim(r.OriginalTeam)) == before) r.OriginalTeam = now;
      }
    }
  }
  return DisplayTeam(p, s);
}

void PressOk(Program& p, TeamEditorState& s, const TeamEditorForm& f) {
  const int team = p.working->CurrentTeam;
  if (team >= 1 && team <= 240) {
    WriteBackTeam(p, s, f);
    // Chosen before the commit, which saves the team from the slot that is current.
    if (EditableTeam(team)) p.working->TeamSlot = 1;
    CommitTeamAndAddressBook(p, team);
  }
  // Runs after the commit, and without a usable team as well.
  BuildStatLabels(p);
  LoadSetupFile(p);
}

void AssignTeamToYear(Program& p, int yearIndex) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return;
  // Loaded before the year is set, since a later load would overwrite it with the stored one. The
  // same order is kept in the park and player assignments.
  ReloadIntoSlotOne(p, team);
  TeamRecord& t = Team(p, team);
  t.TeamSeasonYear = static_cast<std::int16_t>(kEditorFirstYear + std::clamp(yearIndex, 0, kEditorLastYear - kEditorFirstYear));
  SaveSlotOne(p, team);
  const std::string message =
      Trim(t.TeamCity) + " set to " + std::to_string(t.TeamSeasonYear) + " " + ParkNameOf(p, t.TeamHomeParkNumber);
  p.Prompt().Message(message, message);
}

void AssignTeamToPark(Program& p, int parkPosition) {
  // A position without a park is refused with a beep before the team is reloaded, so nothing
  // changes.
  if (parkPosition < 1 || ParkAt(p, parkPosition) == 0) {
    p.Prompt().Beep();
    return;
  }
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return;
  ReloadIntoSlotOne(p, team);
  TeamRecord& t = Team(p, team);
  // The record stores the park's number, not its position, because positions depend on how the
  // list is sorted.
  t.TeamHomeParkNumber = static_cast<std::int16_t>(ParkAt(p, parkPosition));
  SaveSlotOne(p, team);
  const std::string message = Trim(t.TeamCity) + " set to " + std::to_string(t.TeamSeasonYear) + " " +
                              ParkNameOf(p, t.TeamHomeParkNumber) + "?";
  p.Prompt().Message(message, message, PromptButtons::Ok, PromptIcon::Critical);
}

bool AssignPlayersToYear(Program& p) {
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return false;
  // Read before the reload, because the questions have to name the year while a refusal must leave
  // slot 1 as it is.
  const std::string year = std::to_string(Team(p, team).TeamSeasonYear);
  if (!ConfirmPlayersChange(p, team, "Set " + year + " as the real life year for all players?",
                            "Warning: Year changes will impact results! All players on this team will be considered to "
                            "have generated their statistics in " + year + ".)",
                            "Please Confirm!"))
    return false;
  ReloadIntoSlotOne(p, team);
  const TeamRecord& t = Team(p, team);
  // Runs over the whole slot without looking at the team number of a place. The players take both
  // the year and the league from the freshly loaded team record.
  for (int place = 1; place <= kRosterPlaces; ++place) {
    PlayerRecord& r = p.working->PlayerTable[1][static_cast<std::size_t>(place)];
    r.StatYear = t.TeamSeasonYear;
    r.StatLeague = t.TeamLeagueNumber;
  }
  SaveSlotOne(p, team);
  return true;
}

bool AssignPlayersToPark(Program& p, int parkPosition) {
  // The position is resolved once, and the number found is used for the questions and for the
  // players.
  const int park = parkPosition >= 1 ? ParkAt(p, parkPosition) : 0;
  if (park == 0) {
    p.Prompt().Beep();
    return false;
  }
  const int team = p.working->CurrentTeam;
  if (!EditableTeam(team)) return false;
  const std::string name = ParkNameOf(p, park);
  if (!ConfirmPlayersChange(p, team, "Set " + name + " as the real life home park for all players?",
                            "Warning: Park changes will impact results. All players on this team will be considered to "
                            "have generated their statistics in " + name + ".",
                            "Warning: This change is not recommended for draft teams!"))
    return false;
  // Reached after the confirmations, so the reload and the save happen on a full yes.
  ReloadIntoSlotOne(p, team);
  for (int place = 1; place <= kRosterPlaces; ++place)
    p.working->PlayerTable[1][static_cast<std::size_t>(place)].StatParkNumber = static_cast<std::int16_t>(park);
  SaveSlotOne(p, team);
  return true;
}

// Four colours belong to the team record and the third one to the manager record. Without a
// current team the result is 0.
std::int32_t TeamColourOf(const Program& p, TeamColour which) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return 0;
  const TeamRecord& t = Team(p, team);
  switch (which) {
    case TeamColour::HomeFore: return t.HomeForeColor;
    case TeamColour::HomeBack: return t.HomeBackColor;
    case TeamColour::RoadFore: return t.RoadForeColor;
    case TeamColour::RoadBack: return t.RoadBackColor;
    case TeamColour::Third: return p.directory->ManagerTable[static_cast<std::size_t>(team)].ThirdColor;
  }
  return 0;
}

// Changes the loaded record alone; the colour reaches the files with the next save of the team.
// The form has its own copies, which WriteBackTeam does not store, so a colour has to be set
// through here.
void SetTeamColour(Program& p, TeamColour which, std::int32_t colour) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return;
  TeamRecord& t = Team(p, team);
  switch (which) {
    case TeamColour::HomeFore: t.HomeForeColor = colour; break;
    case TeamColour::HomeBack: t.HomeBackColor = colour; break;
    case TeamColour::RoadFore: t.RoadForeColor = colour; break;
    case TeamColour::RoadBack: t.RoadBackColor = colour; break;
    case TeamColour::Third: Manager(p, team).ThirdColor = colour; break;
  }
}

void ReverseHomeRoadColours(Program& p) {
  const int team = p.working->CurrentTeam;
  if (team < 1 || team > 240) return;
  TeamRecord& t = Team(p, team);
  // The text and background colours are exchanged as pairs, and calling this twice restores them.
  // The third colour has no home or road variant and stays.
  std::swap(t.HomeForeColor, t.RoadForeColor);
  std::swap(t.HomeBackColor, t.RoadBackColor);
}

void SetTeamFont(Program& p, const std::string& fontName) {
  const int team = p.working->CurrentTeam;
  // A blank name is ignored, so the stored font cannot be erased this way. The name is cut to 30
  // characters.
  if (team < 1 || team > 240 || Blank(fontName)) return;
  Manager(p, team).TeamFontName = Cut(fontName, 30);
}

}  // namespace bb
