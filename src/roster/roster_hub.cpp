/*
 * Works out what the league's team hub shows, places it on the screen and carries out the commands
 * given on a team. BuildTeamList turns the directory, rules and settings into a TeamHubView of
 * headers, ordered teams and numbered boxes; LayOutHubBoxes then combines that view with the
 * window's measurements to fill the display items. BoxOfItem leads back from a clicked item to its
 * box. The team commands take their target from CurrentTeam in the working set, where 0 means no
 * team is chosen, so it must be set before they run. Deleting a team or releasing its players
 * gathers the file changes in one journal and commits it only when the team save succeeds.
 */
#include "roster/roster_hub.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/session/game_state.h"
#include "game/game_screen_model.h"
#include "platform/grid/exchange_sort.h"
#include "platform/grid/number_text.h"
#include "platform/desktop/prompt.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/roster_screen_state.h"
#include "store/catalog/ballparks.h"
#include "store/journal/journal.h"
#include "store/league/address_book.h"
#include "store/league/data_folders.h"
#include "store/league/game_results.h"
#include "store/league/league_rules.h"
#include "store/league/schedule.h"
#include "store/settings/settings.h"
#include "store/team/team_io.h"
#include "store/team/team_slots.h"

namespace bb {
namespace {

// Colours carry blue in the high byte and red in the low one: the gold used below, 0x37AFD4, is
// red D4, green AF, blue 37. White and black read the same either way.
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
constexpr const char* kRostersTip =
    "You can right-click a team or blank team slot to open, create, delete, import, or move a team.";
constexpr const char* kNoTeams = "This league does not contain any teams!";
constexpr const char* kFull = "This league is full!";
constexpr const char* kRightClickOpen = "You must right-click an open team slot!";


// The number is used as an index without a check, so it must come from AllTeamNumbers or have
// passed InUse first.
TeamRecord& TeamOf(Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }
const TeamRecord& TeamOf(const Program& p, int team) { return p.directory->TeamTable[static_cast<std::size_t>(team)]; }
// The number is tested before the table is read, so a number that is no team gives false instead
// of an index outside the table.
bool InUse(const Program& p, int team) { return IsTeamNumber(team) && TeamOf(p, team).TeamInUse == 1; }

void Tell(Program& p, const std::string& text, const std::string& title) { p.Prompt().Message(text, title); }

// Any answer other than Yes counts as a refusal. The question also serves as the window's title.
bool AskYesNo(Program& p, const std::string& text) {
  return p.Prompt().Message(text, text, PromptButtons::YesNo, PromptIcon::Critical) == PromptAnswer::Yes;
}

// The record the hub shows for a team: real (1) or replay (2).
std::pair<int, int> RecordOf(const TeamRecord& t, int statSet) {
  // Any set other than 2 falls through to the real record.
  if (statSet == 2) return {t.ReplayWins, t.ReplayLosses};
  return {t.RealWins, t.RealLosses};
}

}  // namespace

int TeamDivision(int team) { return DivisionOfTeam(team); }

// Side 1 holds divisions 1 to 4, 9 and 10; side 2 holds 5 to 8, 11 and 12. The whole condition
// before the question mark is evaluated first, so both ranges lead to 2.
int DivisionSide(int division) {
  return (division >= 5 && division <= 8) || division >= 11 ? 2 : 1;
}

// Reversing turns round just the first four divisions of a side; the last two keep their places at
// the end. BlockDivision must give the same order, since one places the headers and the other
// fills the boxes beneath them.
std::vector<int> SideDivisionOrder(int side, bool reversed) {
  if (side == 1) return reversed ? std::vector<int>{4, 3, 2, 1, 9, 10} : std::vector<int>{1, 2, 3, 4, 9, 10};
  return reversed ? std::vector<int>{8, 7, 6, 5, 11, 12} : std::vector<int>{5, 6, 7, 8, 11, 12};
}

// Blocks 1 to 6 are side 1 from left to right and 7 to 12 are side 2. Reversed, block 7 gives 15 -
// 7 = division 8 and block 10 gives division 5; not reversed, they give 5 and 8. Blocks 5 and 6
// are divisions 9 and 10 either way.
int BlockDivision(int block, bool reversed) {
  if (block >= 1 && block <= 4) return reversed ? 5 - block : block;
  if (block == 5 || block == 6) return block + 4;
  if (block >= 7 && block <= 10) return reversed ? 15 - block : block - 2;
  return block;  // 11, 12
}

// Ten box numbers belong to a block. Block 8 starts at 71, and block 9 jumps to 201, so 81 to 200
// are not used as first boxes.
int FirstBoxOfBlock(int block) { return block <= 8 ? 10 * (block - 1) + 1 : 200 + 10 * (block - 9) + 1; }

// A higher key means an earlier place. A team in use with number 7 and a 55-45 record gets 550 +
// 1000 + 1293 = 2843; number 3 at 50-50 gets 500 + 1000 + 1297 = 2797 and comes after it. One team
// number thus weighs as much as one thousandth of winning percentage, so it mostly settles near
// ties.
double HubOrderKey(const TeamRecord& team, int teamNumber, int statSet, bool shown) {
  auto [wins, losses] = RecordOf(team, statSet);
  const int games = wins + losses;
  double pct = 0;
  if (statSet == 2) {
    if (games > 0) pct = static_cast<double>(wins) / games;
  } else if (games > 0 && games < 200) {
    // A real record of 200 games or more is left at a percentage of 0; a replay record has no such
    // upper limit.
    pct = static_cast<double>(wins) / games;
  }
  double key = 1000 * pct;
  // Without a win the percentage is 0 however many games were lost, so the losses are taken off:
  // 0-5 ranks below 0-2, and both below 0-0.
  if (wins == 0) key -= losses;
  if (shown) key += 1000;
  if (team.TeamInUse == 1) key += 1300 - teamNumber;
  return key;
}

// The shares leave room for the gap of 0.01 of the league box that HeaderLeft puts between
// columns: 0.95 + 5 gaps, 0.96 + 4 gaps and 0.97 + 3 gaps each come to the full width. Fewer than
// four columns keep the width of four, so the headers do not stretch.
double HeaderWidthShare(int divisionColumns) {
  if (divisionColumns >= 6) return 0.95 / 6;
  if (divisionColumns == 5) return 0.96 / 5;
  return 0.97 / 4;
}

std::string CaptionFontFamily(int divisionColumns) {
  return divisionColumns >= 1 && divisionColumns <= 5 ? "Arial" : "Arial Narrow";
}

// Shortens a folder to its first three characters and its last part: "C:\Leagues\Big" becomes
// "C:\...Big". A text of three characters or fewer gives an empty string, which BuildTeamList
// leaves out of its list.
std::string RecentFolderText(const std::string& folder) {
  const std::string t = Trim(folder);
  if (t.size() <= 3) return {};
  std::string out = t.substr(0, 3);
  // The last separator before the final character (either kind: the list may hold
  // folders written the old way).
  std::size_t last = std::string::npos;
  // The final character is not looked at, so a closing separator does not count as the last one:
  // "C:\Leagues\" gives "C:\...Leagues\" and not an empty name.
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i] == '\\' || t[i] == '/') last = i;
  // Position 3 or later, counted from 1.
  if (last != std::string::npos && last + 1 >= 3) out += "..." + Trim(t.substr(last + 1)).substr(0, 99);
  return out;
}

// Besides returning the view this changes program state: it loads the address book, sets the
// working set's StatSet and replaces negative border colours in the manager table. The steps
// depend on each other: the division counts give the columns, the record set must be known before
// the keys, and the keys must be sorted before the boxes are filled.
TeamHubView BuildTeamList(Program& p) {
  TeamHubView v;
  const SettingsRecord& s = p.settings->record;
  const bool openSlots = s.Get(setting::DisplayOpenSlots) == 1;
  const bool reversed = s.Get(setting::ReverseDivisionOrder) == 1;
  const LeagueRulesRecord& rules = p.rules->LeagueRules;

  // With open slots displayed every team number passes, so empty slots also count towards their
  // division and make its header visible.
  auto shown = [&](int team) { return TeamOf(p, team).TeamInUse == 1 || openSlots; };
  const std::vector<int> teams = AllTeamNumbers();
  std::array<bool, kHubDivisions + 1> marked{};
  for (int n : teams) {
    if (!shown(n)) continue;
    marked[static_cast<std::size_t>(TeamDivision(n))] = true;
    ++v.DivisionTeamCount[static_cast<std::size_t>(TeamDivision(n))];
  }
  for (int d = 1; d <= kHubDivisions; ++d)
    if (marked[static_cast<std::size_t>(d)]) ++v.DivisionsPerSide[static_cast<std::size_t>(DivisionSide(d))];
  // The fuller side decides the column count for both, so headers have one width on either side.
  v.DivisionColumns = std::max(v.DivisionsPerSide[1], v.DivisionsPerSide[2]);
  v.HeaderShare = HeaderWidthShare(v.DivisionColumns);
  v.CaptionFont = CaptionFontFamily(v.DivisionColumns);

  for (int k = 1; k <= kHubDivisions; ++k) {
    HubHeader& h = v.Headers[static_cast<std::size_t>(k)];
    h.text = Trim(rules.DivisionNames[static_cast<std::size_t>(k - 1)]);
    h.visible = v.DivisionTeamCount[static_cast<std::size_t>(k)] > 0;
    h.side = DivisionSide(k);
  }
  // Initial places (as the window lays them out before any rebuild): block order.
  for (int side = 1; side <= 2; ++side) {
    const std::vector<int> order = SideDivisionOrder(side, false);
    for (std::size_t i = 0; i < order.size(); ++i)
      v.Headers[static_cast<std::size_t>(order[i])].column = static_cast<int>(i < 4 ? i : i);
  }
  for (int side = 1; side <= 2; ++side) {
    // Columns count only divisions that have something to show, so gaps close up. With teams in
    // divisions 1, 3 and 9, these take columns 0, 1 and 2; reversed, 3 comes first, then 1, then
    // 9. An empty division keeps its initial column, but its header is hidden.
    int c = 0;
    for (int d : SideDivisionOrder(side, reversed)) {
      if (v.DivisionTeamCount[static_cast<std::size_t>(d)] == 0) continue;
      v.Headers[static_cast<std::size_t>(d)].column = c++;
    }
  }

  // The rules record counts the two leagues from 0, the view from 1.
  v.LeagueNames[1] = std::string(TrimmedRight(rules.LeagueNames[0]));
  v.LeagueNames[2] = std::string(TrimmedRight(rules.LeagueNames[1]));
  LoadAddressBook(p);
  v.LeagueDisplayName = Trim(p.rules->AddressBookRecord.AddressBookLeagueName);

  // One team in use with a single replay game switches the whole hub to replay records. Teams
  // without replay games then count as 0-0 and show no record.
  int statSet = 1;
  for (int n : teams) {
    const TeamRecord& t = TeamOf(p, n);
    if (t.TeamInUse == 1 && t.ReplayWins + t.ReplayLosses > 0) statSet = 2;
  }
  v.StatSet = statSet;
  p.working->StatSet = statSet;

  for (int n : teams)
    if (shown(n)) {
      v.SortedSlots.push_back(n);
      v.Keys[static_cast<std::size_t>(n)] = HubOrderKey(TeamOf(p, n), n, statSet, true);
    }
  std::vector<int>& list = v.SortedSlots;
  // Keys are stored by team number and looked up through the list, so the sort needs to swap only
  // the list entries; a key never has to move with its team.
  auto key = [&](int place) { return v.Keys[static_cast<std::size_t>(list[static_cast<std::size_t>(place)])]; };
  ExchangeSort(0, static_cast<int>(list.size()) - 1, [&](int j, int i) { return key(i) < key(j); },
               [&](int i, int j) { std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]); });

  // The sorted list covers the whole league, and each block picks out its own division's teams,
  // which keeps the order within the division. Not reversed, block 7 is division 5: its first team
  // goes to box 61 with place 0, its third to box 63 with place 2. A box number is therefore not
  // the number of the team in it; b.team holds that.
  for (int block = 1; block <= kHubDivisions; ++block) {
    const int division = BlockDivision(block, reversed);
    if (v.DivisionTeamCount[static_cast<std::size_t>(division)] == 0) continue;
    int box = FirstBoxOfBlock(block);
    int place = 0;
    for (int n : list) {
      if (TeamDivision(n) != division) continue;
      HubBox& b = v.Boxes[static_cast<std::size_t>(box)];
      b.visible = true;
      b.team = n;
      b.division = division;
      b.place = place++;
      TeamRecord& t = TeamOf(p, n);
      if (t.TeamInUse != 1) {
        b.openSlot = true;
        b.caption = "-----";
        b.backColor = kWhite;
        b.borderColor = kBlack;
        b.foreColor = kBlack;
      } else {
        auto [wins, losses] = RecordOf(t, statSet);
        std::string caption = Trim(t.TeamCity);
        // A 0-0 record is left out, and with six columns the record is dropped for all teams
        // because the boxes are at their narrowest.
        if (wins + losses != 0 && v.DivisionColumns != 6)
          caption += " " + BareText(wins) + "-" + BareText(losses);
        b.caption = Trim(caption);
        ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(n)];
        // The negative value is replaced in the manager table itself, not just in the box.
        if (m.ThirdColor < 0) m.ThirdColor = kBlack;
        b.backColor = t.HomeBackColor;
        b.borderColor = m.ThirdColor;
        b.foreColor = t.HomeForeColor;
      }
      ++box;
    }
  }

  for (const std::string& folder : p.settings->RecentLeagueFolders) {
    // The limit counts texts taken into the list, so folders that gave an empty text do not use up
    // a place.
    if (v.RecentTexts.size() >= 50) break;
    std::string text = RecentFolderText(folder);
    if (!text.empty()) v.RecentTexts.push_back(text);
  }
  if (!v.RecentTexts.empty()) v.RecentText = v.RecentTexts.front();
  return v;
}

int HeaderWidth(const TeamHubView& v, const HubGeometry& g) {
  return static_cast<int>(std::lround(g.leagueBoxWidth * v.HeaderShare));
}

int HeaderTop(const HubGeometry& g) { return g.leagueBoxTop + static_cast<int>(std::lround(1.1 * g.leagueBoxHeight)); }

// With a league box 10000 wide and four columns the width is 2425 and the step 2525, so column 3
// starts at 7575 and ends exactly at 10000.
int HeaderLeft(const TeamHubView& v, const HubGeometry& g, int division) {
  const HubHeader& h = v.Headers[static_cast<std::size_t>(division)];
  const double step = HeaderWidth(v, g) + 0.01 * g.leagueBoxWidth;
  return g.sideLeft[static_cast<std::size_t>(h.side)] + static_cast<int>(std::lround(h.column * step));
}

// Walks the box numbers, which share the range of the team numbers, and includes hidden boxes, so
// that a box filled in an earlier layout disappears when the new view no longer uses it.
void LayOutHubBoxes(const TeamHubView& v, const HubGeometry& g, GameScreenModel& model) {
  const int width = HeaderWidth(v, g);
  for (int box : AllTeamNumbers()) {
    const HubBox& b = v.Boxes[static_cast<std::size_t>(box)];
    DisplayItem& shape = model.Item("TeamLabelShape", box, ItemKind::Shape);
    DisplayItem& label = model.Item("TeamLabel", box, ItemKind::Text);
    shape.visible = label.visible = b.visible;
    shape.filled = true;
    shape.backColor = b.backColor;
    shape.borderColor = b.borderColor;
    shape.borderWidth = 2;
    shape.z = 1;
    label.caption = b.caption;
    label.foreColor = b.foreColor;
    // A caption in its box's own colour could not be read: it takes black or white,
    // whichever stands out from the box.
    if (b.foreColor == b.backColor) {
      // The three colour bytes are added, giving 0 to 765. Above 384 the box counts as light and
      // gets black text; a middle grey of 0x808080 gives exactly 384 and gets white.
      const int light = (b.backColor & 0xFF) + ((b.backColor >> 8) & 0xFF) + ((b.backColor >> 16) & 0xFF);
      label.foreColor = light > 3 * 128 ? kBlack : kWhite;
    }
    label.align = TextAlign::Center;
    label.font = FontSpec{v.CaptionFont, 9, true, false};
    label.z = 2;
    // A box BuildTeamList did not fill has no division or place set, so no position can be worked
    // out for it.
    if (!b.visible) continue;
    const int left = HeaderLeft(v, g, b.division);
    // The first box starts 1.15 header heights below the header's top, and later ones follow 1.15
    // box heights apart: with a box height of 300, places 0, 1 and 2 lie at 0, 345 and 690.
    const int top = HeaderTop(g) + static_cast<int>(std::lround(1.15 * g.headerHeight + b.place * 1.15 * g.boxHeight));
    shape.rect = TwipRect{left, top, width, g.boxHeight};
    // The caption is centred in its shape, one line high.
    const int lineHeight = model.Measure().HeightTwips(label.font);
    // The line height is measured from the label's font, so the font has to be set before this
    // point. The caption keeps 30 twips clear of the shape on the left and right.
    label.rect = TwipRect{left + 30, top + (g.boxHeight - lineHeight) / 2, width - 60, lineHeight};
  }
  DisplayItem& frame = model.Item("QvtShape", 0, ItemKind::Shape);
  DisplayItem& picture = model.Item("QVTImage", 0, ItemKind::Picture);
  // A brand height of 0 or less hides both items and leaves their rectangles as they were.
  frame.visible = picture.visible = g.brandHeight > 0;
  if (frame.visible) {
    const BrandPicturePlace place = PlaceBrandPicture(g.windowWidth, g.brandTop, g.brandHeight);
    const auto rect = [](const HubRect& r) { return TwipRect{r.left, r.top, r.width, r.height}; };
    picture.rect = rect(place.picture);
    frame.rect = rect(place.frame);
    picture.picture = PictureSource{PictureSource::Kind::Generic, "", kBrandFigure, false};
    frame.filled = true;
    frame.backColor = 0x37AFD4;    // gold
    frame.borderColor = 0x402010;  // dark blue
    frame.borderWidth = 1;
    frame.z = 1;
    picture.z = 2;
  }
  model.Touch();
}

// The picture takes the given top and height, and the frame is 5 percent larger, so it reaches
// beyond them. A height of 1000 gives a frame 1050 high that starts 25 above the picture.
BrandPicturePlace PlaceBrandPicture(int windowWidth, int top, int height) {
  BrandPicturePlace place;
  HubRect& pic = place.picture;
  pic.height = height;
  pic.width = static_cast<int>(std::lround(kBrandPictureRatio * height));
  pic.top = top;
  pic.left = static_cast<int>(std::lround((windowWidth - pic.width) / 2.0));
  // The frame is centred on the picture's own centre, so it stands out evenly all round.
  HubRect& f = place.frame;
  f.width = static_cast<int>(std::lround(1.05 * pic.width));
  f.height = static_cast<int>(std::lround(1.05 * pic.height));
  f.left = static_cast<int>(std::lround(pic.left + pic.width / 2.0 - f.width / 2.0));
  f.top = static_cast<int>(std::lround(pic.top + pic.height / 2.0 - f.height / 2.0));
  return place;
}

// A box is made of two items with the same index, so a click on either finds it. 0 means no box;
// any other result is a box number, from which the view gives the team.
int BoxOfItem(const std::string& name, int index) {
  if (name != "TeamLabel" && name != "TeamLabelShape") return 0;
  return IsTeamNumber(index) ? index : 0;
}

// ---- Window life ----

void ActivateHub(Program& p) {
  LoadAddressBook(p);
  p.session.GameInProgress = "N";
  WorkingSet& w = *p.working;
  // Forgets the chosen team and both slots, so a command cannot act on a team left from earlier
  // work.
  w.CurrentTeam = 0;
  w.SlotTeamNumber[1] = w.SlotTeamNumber[2] = 0;
}

void TellRostersTipOnce(Program& p) {
  SettingsRecord& s = p.settings->record;
  // The edition year is stored and saved before the message is shown, so the tip is already marked
  // as told while its window is open. A new edition year brings it back once.
  if (s.Get(setting::RostersTipEdition) != p.session.EditionYear) {
    s.Set(setting::RostersTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    SaveSetupFile(p);
    Tell(p, kRostersTip, "Did You Know?");
  }
}

void LeaveHub(Program& p) {
  SaveAddressBook(p);
  SaveLeagueRules(p);
}

void SetLeagueDisplayName(Program& p, const std::string& text) {
  // Saved at once because BuildTeamList and ActivateHub load the address book again and could
  // otherwise bring back the old name.
  p.rules->AddressBookRecord.AddressBookLeagueName = Trim(text);
  SaveAddressBook(p);
}

void SetLeagueName(Program& p, int league, const std::string& text) {
  // Another number is ignored without a save. League 1 is stored at index 0.
  if (league < 1 || league > 2) return;
  p.rules->LeagueRules.LeagueNames[static_cast<std::size_t>(league - 1)] = Trim(text);
  SaveLeagueRules(p);
}

void SetDivisionName(Program& p, int division, const std::string& text) {
  // Division d is stored at index d - 1, so 0 must be turned away before the subtraction.
  if (division < 1 || division > kHubDivisions) return;
  p.rules->LeagueRules.DivisionNames[static_cast<std::size_t>(division - 1)] = Trim(text);
  SaveLeagueRules(p);
}

void SetRostersOpeningScreen(Program& p, bool checked) {
  SettingsRecord& s = p.settings->record;
  // The value 2 means that the rosters open first. Unticking resets it to 0 only if it was 2, so
  // another opening screen the user chose stays, and the file is saved only when the value
  // changed.
  const int was = s.Get(setting::StartUpScreen);
  if (checked && was != 2) s.Set(setting::StartUpScreen, 2);
  if (!checked && was == 2) s.Set(setting::StartUpScreen, 0);
  if (s.Get(setting::StartUpScreen) != was) SaveSetupFile(p);
}

bool OpeningScreenChecked(const Program& p) { return p.settings->record.Get(setting::StartUpScreen) == 2; }

void SetDisplayOpenSlots(Program& p, bool checked) {
  // Only the setting changes here; the boxes follow at the next BuildTeamList.
  p.settings->record.Set(setting::DisplayOpenSlots, checked ? 1 : 0);
  SaveSetupFile(p);
}

bool DisplayOpenSlotsChecked(const Program& p) { return p.settings->record.Get(setting::DisplayOpenSlots) == 1; }

// ---- Commands ----

int TeamsInUse(const Program& p) {
  int count = 0;
  for (int team : AllTeamNumbers())
    if (InUse(p, team)) ++count;
  return count;
}

// True means refused and already told, so the caller must stop. PrepareModifyTeams asks this
// before it touches the session.
bool RefuseEmptyLeague(Program& p) {
  if (TeamsInUse(p) > 0) return false;
  Tell(p, kNoTeams, kNoTeams);
  return true;
}

bool RefuseFullLeague(Program& p) {
  // The league counts as full from 120 teams in use.
  if (TeamsInUse(p) < 120) return false;
  Tell(p, kFull, kFull);
  return true;
}

bool PrepareModifyTeams(Program& p) {
  if (RefuseEmptyLeague(p)) return false;
  p.session.GameInProgress = "N";
  p.working->CurrentTeam = 0;
  p.session.TeamInfoScope = "LEAGUE";
  p.session.TeamEditMode = "MODIFY";
  return true;
}

void PrepareHubPlay(Program& p) {
  // The news, settings, scores and schedule are loaded before the flags are reset, so play starts
  // from the saved state with no game over, in progress or scheduled.
  LoadNews(p);
  LoadSetupFile(p);
  LoadGameScores(p);
  LoadSchedule(p);
  p.session.GameOver = "N";
  p.session.GameInProgress = "N";
  p.game->SpectatorPaused = "Y";
  p.session.AutoPlayRunning = "N";
  p.game->ScheduledGameFlag = "N";
  p.game->QuickPlayMode = 0;
}

void AfterHubPlay(Program& p) { p.session.BusyFlag = 0; }

void PrepareHubExhibition(Program& p) {
  p.game->CurrentScheduleGame = 0;
  LoadBallparks(p);
  // Unlike PrepareHubPlay, an exhibition starts with the game in progress and over at once, but
  // not underway or confirmed. All slot numbers are cleared too, so no team from earlier work
  // carries over.
  p.session.GameInProgress = "Y";
  p.session.GameKind = "E";
  p.session.GameOver = "Y";
  p.session.GameUnderway = "N";
  p.session.GameSetupConfirmed = "N";
  p.session.GameScreenShown = 0;
  p.session.BaseCoachShown = 0;
  p.working->SlotTeamNumber.fill(0);
}

bool PrepareHubSchedule(Program& p) {
  LoadSetupFile(p);
  LoadSchedule(p);
  const CalendarState& c = *p.calendar;
  // Entry 0 of the schedule is not used, so the last valid index is the size less one; the limit
  // keeps a larger stored count from reading past the table.
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  bool played = false;
  for (int g = 1; g <= count; ++g) played = played || c.ScheduleTable[static_cast<std::size_t>(g)].ScheduledGameStatus == 'P';
  // False only when a game has been played and the user does not answer Yes.
  return !played || AskYesNo(p, "Warning: Games have already been played! Continue?");
}

void PrepareHubFreeAgents(Program&, RosterScreenState& s) { s.SelectedPlayerIndex = 0; }

std::pair<int, int> FirstUnplayedGameDate(const Program& p, int team) {
  const CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  // Dates compare as month times 100 plus day, so March 30 (330) comes before April 15 (415). No
  // year takes part. The table need not be in date order, and {0, 0} means that the team has no
  // unplayed game.
  int best = 0, month = 0, day = 0;
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& r = c.ScheduleTable[static_cast<std::size_t>(g)];
    if (r.ScheduledGameStatus != 'U') continue;
    if (r.GameTeamNumbers[1] != team && r.GameTeamNumbers[2] != team) continue;
    const int key = r.ScheduledMonth * 100 + r.ScheduledDay;
    if (best == 0 || key < best) {
      best = key;
      month = r.ScheduledMonth;
      day = r.ScheduledDay;
    }
  }
  return {month, day};
}

bool PrepareOpenRoster(Program& p) {
  WorkingSet& w = *p.working;
  // The slot and its team are set before LoadTeam, as in the delete and release commands. They are
  // set even when the check below refuses.
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = w.CurrentTeam;
  p.session.GameUnderway = "N";
  p.session.GameInProgress = "N";
  if (!InUse(p, w.CurrentTeam)) {
    Tell(p, "You must right-click a team to work with!", "No team here!");
    return false;
  }
  if (p.game->ScheduleMonth == 0) {
    p.game->ScheduleMonth = 4;
    p.game->ScheduleDay = 1;
  }
  // Cleared before the load so that availability, positions and batting order of a team opened
  // earlier do not remain.
  for (auto& row : w.PlayerUnavailable) row.fill(0);
  for (auto* table : {&p.game->PlayerAtPosition, &p.game->BattingOrderPosition, &p.game->BattingOrder})
    for (auto& side : *table) side.fill(0);
  LoadTeam(p);
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(w.CurrentTeam)];
  // Month 0 means that no display date is remembered yet. If the team has no unplayed game the
  // month stays 0, and the next opening searches again.
  if (m.DisplayDateMonth == 0) {
    auto [month, day] = FirstUnplayedGameDate(p, w.CurrentTeam);
    p.calendar->DisplayMonth = month;
    p.calendar->DisplayDay = day;
    m.DisplayDateMonth = static_cast<std::uint8_t>(month);
    m.DisplayDateDay = static_cast<std::uint8_t>(day);
  }
  return true;
}

std::string NewTeamNameFor(int slot) { return "Team" + SignedText(slot); }

bool HubCreateTeam(Program& p) {
  WorkingSet& w = *p.working;
  const int slot = w.CurrentTeam;
  if (!IsTeamNumber(slot) || InUse(p, slot)) {
    Tell(p, kRightClickOpen, "Varnix! PC Baseball");
    return false;
  }
  AddTeamToOpenSlot(p, slot, NewTeamNameFor(slot));
  // Success is read from the team table after the call, not from a returned value. The chosen team
  // is then cleared, whether or not the team was made.
  const bool made = InUse(p, slot);
  w.CurrentTeam = 0;
  return made;
}

bool PrepareHubImportTeam(Program& p, RosterScreenState& s) {
  const int slot = p.working->CurrentTeam;
  if (!IsTeamNumber(slot) || InUse(p, slot)) {
    Tell(p, kRightClickOpen, kRightClickOpen);
    return false;
  }
  // Passes the slot on through the roster screen's state. An import needs an open slot, while
  // PrepareHubMoveTeam needs a team in use.
  s.PreselectedTeamSlot = slot;
  return true;
}

bool PrepareHubMoveTeam(Program& p, RosterScreenState& s) {
  const int slot = p.working->CurrentTeam;
  if (!InUse(p, slot)) {
    Tell(p, "You must right-click a team to move", "No team here!");
    return false;
  }
  s.PreselectedTeamSlot = slot;
  return true;
}

// Asks twice, and until the second Yes it only loads and counts. After that it empties the roster
// and the team record in memory, clears the replay season, takes the unplayed games out and saves.
// The chosen team is kept on a refusal and cleared after a delete.
bool HubDeleteTeam(Program& p) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (team == 0 || !InUse(p, team)) {
    const std::string text = "You must right-click a team to delete!";
    Tell(p, text, text);
    return false;
  }
  const std::string city = Trim(TeamOf(p, team).TeamCity);
  if (!AskYesNo(p, "Delete " + city + "?")) return false;
  // What the delete touches, told before the last question: the players it leaves
  // without a team, and the played games, which stay in the schedule and the scores.
  LoadSchedule(p);
  CalendarState& c = *p.calendar;
  const int count = std::min<int>(c.ScheduledGameCount, static_cast<int>(c.ScheduleTable.size()) - 1);
  int played = 0;
  for (int g = 1; g <= count; ++g) {
    const ScheduleGameRecord& r = c.ScheduleTable[static_cast<std::size_t>(g)];
    if ((r.GameTeamNumbers[1] == team || r.GameTeamNumbers[2] == team) && r.ScheduledGameStatus == 'P') ++played;
  }
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  TeamRecord& t = TeamOf(p, team);
  const auto& slot = w.PlayerTable[1];
  int players = 0;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const int number = t.RosterPlayerNumbers[static_cast<std::size_t>(place)];
    const int owner = slot[static_cast<std::size_t>(place)].PlayerTeamNumber;
    // A place counts when it holds a player number and the loaded player's team is this one or
    // this one plus 100, for example 5 or 105 for team 5.
    if (number >= 1 && (owner == team || owner == team + 100)) ++players;
  }
  const std::string confirm = "Please Confirm! Delete " + city + "?";
  const std::string question = BareText(players) + " players will belong to no team; " + BareText(played) +
                               " played games stay in the schedule.\r" + confirm;
  if (p.Prompt().Message(question, confirm, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) {
    return false;
  }

  // The players go to no team through the save's list of players taken off the
  // roster, which writes each at his own record number.
  auto& removed = w.RemovedFromRoster[1];
  // Emptied first so that players left in the list from earlier work are not taken along.
  removed.clear();
  for (int place = 1; place <= kRosterPlaces; ++place) {
    PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(place)];
    const int number = t.RosterPlayerNumbers[static_cast<std::size_t>(place)];
    // The number has to be noted before the roster place is set to 0 below; afterwards nothing
    // here would say who held it.
    if (number >= 1) removed.push_back(number);
    r.PlayerTeamNumber = 0;
    t.RosterPlayerNumbers[static_cast<std::size_t>(place)] = 0;
  }
  t.TeamInUse = 0;
  t.TeamCity.clear();
  t.TeamNickname.clear();
  t.TeamAbbreviation.clear();
  t.TeamManagerName.clear();
  // The replay season is cleared before the save, so the team file says what the
  // table says.
  ZeroTeam(p);
  // GatherTeamSaveContext is handed no team number, so the team and slot are set again just before
  // the save.
  w.CurrentTeam = team;
  w.TeamSlot = 1;
  // Unplayed games of the team are deleted; played ones keep their place.
  for (int g = 1; g <= count; ++g) {
    ScheduleGameRecord& r = c.ScheduleTable[static_cast<std::size_t>(g)];
    if (r.GameTeamNumbers[1] != team && r.GameTeamNumbers[2] != team) continue;
    if (r.ScheduledGameStatus == 'P') continue;
    // The entry stays in the table, so the other games keep their numbers. FirstUnplayedGameDate
    // passes over it because it accepts only 'U'.
    r.ScheduledGameStatus = 'D';
    r.GameTeamNumbers[1] = r.GameTeamNumbers[2] = 0;
  }
  Journal j(p.folders.ActiveLeagueFolder);
  // The schedule joins the journal after the team, and one commit covers both. If the team save
  // returns false, neither is committed.
  if (SaveTeamInto(p, GatherTeamSaveContext(p), j)) {
    QueueSchedule(p, j);
    j.Commit();
  }
  // The list is emptied after use so that a later save of slot 1 does not handle these players
  // again.
  removed.clear();
  w.CurrentTeam = 0;
  return true;
}

// Moves the team's players to team number 99, where HubDeleteTeam uses 0, and keeps the team
// itself. The result is false on a refusal and also when no player qualified.
bool HubReleaseAllPlayers(Program& p, RosterScreenState& s) {
  WorkingSet& w = *p.working;
  const int team = w.CurrentTeam;
  if (!InUse(p, team)) {
    Tell(p, "You must right-click a team to work with!", "No team here!");
    return false;
  }
  if (!AskYesNo(p, "Release all players?")) return false;
  if (!AskYesNo(p, "Please confirm..Release all players?")) return false;
  w.TeamSlot = 1;
  w.SlotTeamNumber[1] = team;
  LoadTeam(p);
  TeamRecord& t = TeamOf(p, team);
  const std::string abbreviation = Trim(t.TeamAbbreviation);
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  ManagerLineupRecord& plan = p.directory->ManagerPlanTable[static_cast<std::size_t>(team)];
  Journal j(p.folders.ActiveLeagueFolder);
  const auto playerFile = p.LeagueFile(kPlayerFileName);
  int released = 0;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    PlayerRecord& r = w.PlayerTable[1][static_cast<std::size_t>(place)];
    // A place is passed over when the player's team number is not exactly this team or he has no
    // record number, since his record could not then be placed in the player file.
    if (r.PlayerTeamNumber != team || r.PlayerRecordNumber < 1) continue;
    r.PlayerTeamNumber = 99;
    r.LegacyTeamByte = 99;
    t.RosterPlayerNumbers[static_cast<std::size_t>(place)] = 0;
    r.OriginalTeam = abbreviation;
    ClearDepartingPlayerRoles(r);
    // The record is encoded here, so every change to the player, including the cleared roles, must
    // come before this line.
    j.WriteRecord(playerFile, r.PlayerRecordNumber, kPlayerRecordLength, EncodePlayerRecord(r));
    ++released;
  }
  // Every daily lineup of the team is emptied, whoever it held.
  m.DailyLineupPlayers.fill(0);
  m.DailyLineupPositions.fill(0);
  // The January, February, November and December lineups are kept in a separate plan record and
  // have to be emptied along with the manager's own.
  plan.DailyLineupPlayersJanFeb.fill(0);
  plan.DailyLineupPositionsJanFeb.fill(0);
  plan.DailyLineupPlayersNovDec.fill(0);
  plan.DailyLineupPositionsNovDec.fill(0);
  w.CurrentTeam = team;
  w.TeamSlot = 1;
  // The player records written in the loop wait in the same journal, so they too are committed
  // only if the team save succeeds.
  if (SaveTeamInto(p, GatherTeamSaveContext(p), j)) j.Commit();
  s.SelectedPlayerIndex = 0;
  return released > 0;
}

// Takes away the places a player held in his old team's rotation, relief, pinch-hitting and depth
// plans, so that they do not go with him to another team. HubReleaseAllPlayers calls it before it
// encodes the record.
void ClearDepartingPlayerRoles(PlayerRecord& r) {
  r.RotationSlot = 0;
  r.BlowoutReliefChoice = 0;
  r.LongReliefChoice = 0;
  r.SetupChoice.fill(0);
  r.CloserChoice.fill(0);
  r.PinchHitterChoice.fill(0);
  // Both halves of the depth chart for positions 2..10 and the reserved bytes after it.
  r.DepthChartChoice.fill(0);
  r.DepthChartExtra.fill(0);
}

// The list position counts from 0 and ChooseRecentLeague from 1, so the first row passes 1.
bool HubSwitchLeague(Program& p, int position) { return ChooseRecentLeague(p, position + 1); }

}  // namespace bb
