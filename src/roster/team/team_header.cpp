/*
 * Turns the records of CurrentTeam into the texts, colours and picture paths of the roster
 * window's header. BuildTeamHeader does it in one pass: the pictures first, each passed through
 * Probe, then the label from season, city, nickname, record and place, then font, colours and the
 * streak label. It is not read-only: during a game it resets CurrentTeam, and the font check can
 * change the stored font name. A team number out of range gives a header with nothing but that
 * number filled in.
 */
#include "roster/team/team_header.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/grid/number_text.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "store/league/data_folders.h"
#include "store/settings/text_tables.h"
#include "platform/desktop/colour_contrast.h"
#include "store/team/font/team_font.h"

namespace bb {
namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }
std::string RTrim(std::string_view s) { return std::string(TrimmedRight(s)); }

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Only the name is put in capitals here, so the endings must be passed in capitals.
bool EndsWithAny(const std::string& name, std::initializer_list<const char*> endings) {
  const std::string u = Upper(name);
  for (const char* e : endings) {
    const std::string_view end(e);
    if (u.size() >= end.size() && std::string_view(u).substr(u.size() - end.size()) == end) return true;
  }
  return false;
}

// The leading number of a text as the number conversion reads it (blanks before it
// skipped); 0 when it has none.
long LeadingNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  // Reading stops once the value reaches 100000, so a long run of digits cannot overflow:
  // "1234567" gives 123456.
  long n = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < 100000) n = n * 10 + (s[i++] - '0');
  return n;
}

// A picture of the header: a bare name inside its folder, one of the endings, at
// least `minBytes` long.
TeamHeaderPicture Probe(const std::filesystem::path& folder, const std::string& name,
                        std::initializer_list<const char*> endings, std::uint64_t minBytes) {
  TeamHeaderPicture out;
  if (folder.empty() || !IsBareName(name) || !EndsWithAny(name, endings)) return out;
  const std::filesystem::path file = InFolder(folder, name);
  if (!FileExists(file) || FileLength(file) < minBytes) return out;
  out.shown = true;
  out.file = file;
  return out;
}

// A uniform or the manager's photo: at least six characters, no leading blank, 50 bytes.
TeamHeaderPicture ProbePortrait(const std::filesystem::path& folder, const std::string& stored) {
  // Tested before trimming, since a blank in front means no picture and Trim would remove it.
  if (stored.empty() || stored[0] == ' ') return {};
  const std::string name = Trim(stored);
  if (name.size() < 6) return {};
  return Probe(folder, name, {".JPG", "JPEG", ".GIF", ".BMP", ".WMF", ".JPEG"}, 50);
}

double WinningShare(const TeamRecord& t) {
  const int decided = t.ReplayWins + t.ReplayLosses;
  return decided > 0 ? static_cast<double>(t.ReplayWins) / decided : 0.0;
}

// Tells whether the city already carries the nickname, by the first or the last seven characters;
// shorter texts count whole. "Oak Hill Falcons" and "Falcons" agree at the end, so the label does
// not say Falcons twice.
bool SameEnds(const std::string& a, const std::string& b) {
  const std::size_t n = 7;
  if (a.substr(0, n) == b.substr(0, n)) return true;
  const std::string ra = a.size() > n ? a.substr(a.size() - n) : a;
  const std::string rb = b.size() > n ? b.substr(b.size() - n) : b;
  return ra == rb;
}

// A team streak shows from three games on. The longest hitting streak among the team's players in
// the working slot replaces it when it is at least 10 and more than twice as long.
std::string StreakText(const Program& p, int team, const TeamRecord& t) {
  std::string text;
  if (t.WinStreak > 2) text = " " + BareText(t.WinStreak) + " Game Winning Streak ";
  if (t.WinStreak <= -3) text = " " + BareText(-t.WinStreak) + " Game Losing Streak ";
  const WorkingSet& w = *p.working;
  const auto slot = static_cast<std::size_t>(std::clamp(w.TeamSlot, 1, kSlotCount));
  int best = 0, bestPlace = 0;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const PlayerRecord& r = w.PlayerTable[slot][static_cast<std::size_t>(place)];
    if (r.PlayerTeamNumber != team) continue;
    const int streak = r.BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak;
    if (bestPlace == 0 || streak >= best) {
      best = streak;
      bestPlace = place;
    }
  }
  // Beside a five-game team streak a hitter needs 11 games, as 10 is not more than 2 * 5.
  if (bestPlace > 0 && best >= 10 && best > 2 * std::abs(static_cast<int>(t.WinStreak))) {
    const PlayerRecord& r = w.PlayerTable[slot][static_cast<std::size_t>(bestPlace)];
    text = " " + Trim(r.LastName) + " " + BareText(best) + " Game Hitting Streak ";
  }
  return text;
}

TeamHeaderPicture ParkPicture(const Program& p, const TeamRecord& t, std::string& tip) {
  const CatalogState& c = *p.catalog;
  const int park = t.TeamHomeParkNumber;
  if (park < 0 || static_cast<std::size_t>(park) >= c.BallparkTable.size()) return {};
  const BallparkRecord& b = c.BallparkTable[static_cast<std::size_t>(park)];
  // The tip is set before the photo is looked for, so it names the park even when no picture
  // shows.
  tip = " " + Trim(b.ParkName) + " ";
  // The season is that of the team in slot 1, which need not be `t`; a team number out of range
  // gives season 0.
  const int slotTeam = p.working->SlotTeamNumber[1];
  const int season = slotTeam >= 1 && slotTeam <= kTeamNumberCapacity
                         ? p.directory->TeamTable[static_cast<std::size_t>(slotTeam)].TeamSeasonYear
                         : 0;
  int era = 0;
  for (int e = 1; e <= 3 && era == 0; ++e)
    if (b.ParkEraFirstYear[static_cast<std::size_t>(e)] <= season && season <= b.ParkEraLastYear[static_cast<std::size_t>(e)])
      era = e;
  // The photo names used lie three apart: eras 0 to 3 read entries 0, 3, 6 and 9. Era 0 stands for
  // a season outside all three ranges.
  return Probe(p.settings->BallparkPictureFolder, Trim(b.ParkPhotoFiles[static_cast<std::size_t>(era * 3)]),
               {".JPG", "JPEG", ".WMF", ".BMP"}, 11);
}

}  // namespace

std::string SeasonCityText(const std::string& city, int season) {
  std::string t = RTrim(city);
  const long number = LeadingNumber(t);
  const bool zeros = t.rfind("00", 0) == 0;
  if (number == 0 && !zeros) return BareText(season) + " " + t;
  if (zeros) return season == 2000 ? "2000 " + (t.size() > 3 ? t.substr(3) : std::string()) : t;
  // The century is put in front as text: "05 Oakdale" in 2005 becomes "2005 Oakdale". A season
  // before 1800 changes nothing.
  if (number >= 1 && number <= 99) {
    if (season >= 2000) return "20" + t;
    if (season >= 1900) return "19" + t;
    if (season >= 1800) return "18" + t;
  }
  return t;
}

// Teams with equal shares get the same place: .600, .550, .550 and .500 rank 1, 2, 2 and 4.
int DivisionPlace(const Program& p, int team) {
  if (team < 1 || team > kTeamNumberCapacity) return 0;
  const auto& teams = p.directory->TeamTable;
  const TeamRecord& own = teams[static_cast<std::size_t>(team)];
  // BuildTeamHeader takes this 0 as the sign to show the real record instead.
  if (own.ReplayWins + own.ReplayLosses == 0) return 0;
  const int division = DivisionOfTeam(team);
  const double share = WinningShare(own);
  int place = 1;
  for (int other : AllTeamNumbers()) {
    if (other == team || DivisionOfTeam(other) != division) continue;
    const TeamRecord& r = teams[static_cast<std::size_t>(other)];
    if (r.TeamInUse == 1 && WinningShare(r) > share) ++place;
  }
  return place;
}

TeamHeader BuildTeamHeader(Program& p, const FontPort& fonts) {
  WorkingSet& w = *p.working;
  if (p.session.GameInProgress == "Y") w.CurrentTeam = w.SlotTeamNumber[static_cast<std::size_t>(std::clamp(w.TeamSlot, 0, kSlotCount))];
  TeamHeader h;
  const int team = w.CurrentTeam;
  h.team = team;
  if (team < 1 || team > kTeamNumberCapacity) return h;
  const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
  const ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  const ManagerLineupRecord& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];

  h.logo = Probe(p.settings->TeamLogoFolder, Trim(t.TeamLogoFile), {".BMP", ".JPG", "JPEG", ".GIF"}, 11);
  for (std::size_t k = 0; k < 2; ++k) h.uniforms[k] = ProbePortrait(p.settings->UniformPictureFolder, m.UniformPictureFiles[k]);
  EnsurePhotoFolders(p);
  h.coach = ProbePortrait(p.settings->PlayerPhotoFolder, m.ManagerPhotoFile);
  h.park = ParkPicture(p, t, h.parkTip);

  const std::string city = Trim(t.TeamCity), nickname = Trim(t.TeamNickname);
  std::string text = SeasonCityText(t.TeamCity, t.TeamSeasonYear);
  if (!SameEnds(nickname, city)) text += " " + t.TeamNickname;
  // Taken before the record and place are added, so the tip names only the team.
  h.teamLabelTip = " " + text + " on the web. ";
  if (t.ReplayWins > 0 || t.ReplayLosses > 0) text += "    " + BareText(t.ReplayWins) + "-" + BareText(t.ReplayLosses);
  // With no replay games the place is 0 and the real record, if there is one, stands in; a place
  // above 10 is left out.
  const int place = DivisionPlace(p, team);
  if (place >= 1 && place <= 10) text += "     " + OrdinalText(place) + " Place";
  else if (place == 0 && (t.RealWins > 0 || t.RealLosses > 0))
    text += "    " + BareText(t.RealWins) + "-" + BareText(t.RealLosses);

  // Must run before the name is read; `m` refers into the manager table, so a font replaced there
  // shows up in it.
  CheckTeamFont(p, team, fonts);
  h.fontName = Trim(m.TeamFontName);
  h.teamLabel = text;
  h.fore = t.HomeForeColor;
  h.back = t.HomeBackColor;
  h.headingFore = ReadableForeColour(h.back, h.fore);
  h.accentBorder = m.ThirdColor;
  h.teamLabel2 = nickname;
  h.dailyLineupsCaption = nickname + " Daily Lineups";
  h.presetLineupsCaption = nickname + " Lineups";
  h.coachLabel = "  " + Trim(t.TeamManagerName) + "  ";

  h.streakLabel = StreakText(p, team, t);
  const std::string alternate = Trim(plan.AlternateNickname);
  // The alternate nickname fills the label only when there is no streak, and not when city and
  // nickname are the same text or it would repeat the nickname.
  if (h.streakLabel.empty() && city != nickname && alternate != nickname) h.streakLabel = alternate;
  // A single character counts as nothing to show, and an empty text makes the window hide the
  // label.
  if (h.streakLabel.size() < 2) h.streakLabel.clear();
  h.windowCaption = RTrim(t.TeamCity) + " Roster" + "       Manager: " + RTrim(t.TeamManagerName);
  return h;
}

}  // namespace bb
