/*
 * Turns clicks and list choices on the opening page into a PageAction, then does the part of each
 * action that needs no window. Resolvers check for a game in progress, store any choice in the
 * settings, page state or page model, and return a kind; they open nothing themselves.
 * BeginPageAction then sets the session flags, working team and card copy that the chosen kind
 * needs, and its false result stops the action. EndPageAction must follow once a card's window has
 * closed. StartPageGame stands apart: it sets up a scheduled game and restores the state it saved
 * when the setup is refused.
 */
#include "page/page_actions.h"

#include <algorithm>
#include <cctype>

#include "engine/session/game_state.h"
#include "game/box_score.h"
#include "game/control/game_setup_confirm.h"
#include "game/text/box_report.h"
#include "game/text/report_output.h"
#include "page/opening_page.h"
#include "page/page_lookups.h"
#include "page/page_model.h"
#include "platform/bytes/bytes.h"
#include "platform/desktop/prompt.h"
#include "program/calendar_state.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "records/schedule_record.h"
#include "records/settings/settings_record.h"
#include "records/team_record.h"
#include "roster/player_card/card_open.h"
#include "season/autoplay/auto_play.h"
#include "store/league/data_folders.h"
#include "store/league/record_book.h"
#include "store/settings/settings.h"

namespace bb {
namespace {

using Kind = PageActionKind;

bool InGame(const Program& p) { return p.session.GameInProgress == "Y"; }

// Team numbers run in two blocks, so 0, 81 to 200 and anything above 240 are rejected.
// StartPageGame also relies on this test before it indexes TeamTable.
bool IsLeagueTeam(int t) { return (t >= 1 && t <= 80) || (t >= 201 && t <= 240); }

PageAction Of(Kind kind) {
  PageAction a;
  a.kind = kind;
  return a;
}

// The sound is made while the click is resolved, not in BeginPageAction, which only returns false
// for this kind.
PageAction Beep(Program& p) {
  p.Prompt().Beep();
  return Of(Kind::Beep);
}

PageAction Roster(int team) {
  PageAction a = Of(IsLeagueTeam(team) ? Kind::Roster : Kind::None);
  a.team = team;
  return a;
}

// A player link: a record past the player file (a combined entry held in memory)
// cannot be opened.
PageAction Card(Program& p, int record, PageAction::From from) {
  // This test comes before the range test, so the two refusals differ: with FilePlayerCount at
  // 900, record 905 beeps while record 0 silently does nothing.
  if (record > p.page->FilePlayerCount) return Beep(p);
  if (record < 1 || static_cast<std::size_t>(record) >= p.working->LeaguePlayerTable.size()) return Of(Kind::None);
  PageAction a = Of(Kind::Card);
  a.record = record;
  a.from = from;
  return a;
}

// Only "BOX" and digits name a stored game.
bool BoxNameOk(const std::string& name) {
  // The length limits allow one to nine digits after the prefix: "BOX12" passes, "BOX" and "BOX1A"
  // do not. The digit test takes unsigned char because isdigit is undefined for negative values.
  if (name.size() < 4 || name.size() > 12 || name.compare(0, 3, "BOX") != 0) return false;
  return std::all_of(name.begin() + 3, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

PageAction Box(const std::string& storedName, PageAction::From from) {
  const std::string name = Trim(storedName);
  if (!BoxNameOk(name)) return Of(Kind::None);
  PageAction a = Of(Kind::BoxScore);
  a.boxName = name;
  a.from = from;
  return a;
}

// The field holds one byte, so the value is clamped first: 300 is stored as 255 and -1 as 0
// instead of wrapping round. The setup file is written on each call.
void Save(Program& p, const U8Field& field, int value) {
  p.settings->record.Set(field, static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
  SaveSetupFile(p);
}

// The page made again from the league in memory (its preparation), then repainted.
PageAction Refresh(Program& p) {
  // The preparation runs here, not at the later repaint, so a caller must store its new choice
  // before calling Refresh.
  p.session.BusyFlag = 0;
  PrepareOpeningPage(p);
  return Of(Kind::Repaint);
}

PageAction GridClick(Program& p, OpeningPageModel& page, int row) {
  // Row 0 is the heading and row 1 is the hidden empty row, so games start at row 2. Separator
  // rows between dates pass this test but have no map entry, and so end as None below.
  if (row <= 1 || row >= page.OpeningGrid.Rows()) return Of(Kind::None);
  if (page.ViewChoice == 2) {
    const auto found = page.UpcomingGameIndex.find(row);
    if (found == page.UpcomingGameIndex.end()) return Of(Kind::None);
    const int game = found->second;
    const CalendarState& c = *p.calendar;
    // An entry the schedule no longer holds, or one played since the page was painted.
    if (game < 1 || game > c.ScheduledGameCount || static_cast<std::size_t>(game) >= c.ScheduleTable.size() ||
        c.ScheduleTable[static_cast<std::size_t>(game)].ScheduledGameStatus == 'P')
      return Of(Kind::None);
    PageAction a = Of(Kind::GamePreview);
    a.scheduleGame = game;
    a.from = PageAction::From::Grid;
    return a;
  }
  const auto found = page.RecentGameBoxFile.find(row);
  return found == page.RecentGameBoxFile.end() ? Of(Kind::None) : Box(found->second, PageAction::From::Grid);
}

// Before the rosters of a team: an internet game in progress is left only when the
// person says so.
bool LeaveInternetGame(Program& p) {
  // With neither flag at "Y" no question is asked. A refusal leaves both flags as they were, and
  // BeginPageAction stops before it has changed the working team.
  SessionState& s = p.session;
  if (s.InternetHostFlag != "Y" && s.InternetClientFlag != "Y") return true;
  const PromptAnswer answer = p.Prompt().Message("Disconnect From Internet Opponent And View Rosters?", "Disconnect?",
                                                 PromptButtons::YesNo, PromptIcon::Question);
  if (answer != PromptAnswer::Yes) return false;
  s.InternetHostFlag = "N";
  s.InternetClientFlag = "N";
  return true;
}

void RaisePageGuards(Program& p) {
  p.session.BusyFlag = 1;
  p.page->Guards.SkipNextPageRefresh = 1;
}

}  // namespace

// The item's name picks the branch, and its index or the grid row is then looked up in the maps
// kept in the page model. An index without an entry is plain text with no link and gives None.
PageAction ResolvePageClick(Program& p, OpeningPageModel& page, const ItemId& item, int row) {
  if (InGame(p)) return Beep(p);
  if (item.name == "OpeningGrid") return GridClick(p, page, row);
  if (item.name == "Slab") {
    const auto found = page.StandingsLabelTeam.find(item.index);
    return found == page.StandingsLabelTeam.end() ? Of(Kind::None) : Roster(found->second);
  }
  if (item.name == "TeamLabel") return Roster(page.PanelTeamNumber);
  if (item.name == "RealLifeLeadersLabel") {
    // Any value other than 1 turns into 1, so the first click always switches the leaders on from
    // an unset state.
    p.page->ShowRealLifeLeaders = p.page->ShowRealLifeLeaders == 1 ? 0 : 1;
    return Refresh(p);
  }
  if (item.name == "HideRealStatsLabel") return Of(Kind::Rules);
  if (item.name == "CurrentLabel") return Of(Kind::RosterHub);
  if (item.name != kPanelLabel) return Of(Kind::None);
  const auto found = page.PanelTargets.find(item.index);
  if (found == page.PanelTargets.end()) return Of(Kind::None);
  PageAction a;
  switch (found->second.kind) {
    case PanelTargetKind::Team: a = Roster(found->second.target); break;
    case PanelTargetKind::Player: a = Card(p, found->second.target, PageAction::From::Page); break;
    case PanelTargetKind::Game: a = Box(found->second.gameName, PageAction::From::Page); break;
    default: return Of(Kind::None);
  }
  // The label after "No Hitters" stands for the whole list, shown before its own link.
  const DisplayItem* before = item.index > 10 ? page.Find(kPanelLabel, item.index - 1) : nullptr;
  // A refused card has already beeped, so it does not bring up the list as well. An action of kind
  // None can still carry the flag, in which case BeginPageAction shows the list and then returns
  // false.
  a.noHittersFirst = before != nullptr && Trim(before->caption) == "No Hitters" && a.kind != Kind::Beep;
  return a;
}

PageAction ViewListChosen(Program& p, OpeningPageModel& page, int index) {
  if (InGame(p)) return Beep(p);
  // Index changes made by the page itself must stop before Save, or filling the list would
  // overwrite the person's stored choice.
  if (p.page->Guards.ListClickSuppress == 1) return Of(Kind::None);
  Save(p, setting::BottomViewChoice, index);
  page.ViewChoice = index;
  return Of(Kind::Repaint);
}

PageAction PanelListChosen(Program& p, OpeningPageModel& page, int index) {
  if (InGame(p)) return Beep(p);
  if (p.page->Guards.ListClickSuppress == 1) return Of(Kind::None);
  Save(p, setting::LeaderPanelChoice, index);
  page.PanelChoice = index;
  // The old links belong to the panel being replaced. Cleared here, they cannot send a click to
  // the wrong target before the next paint.
  page.PanelTargets.clear();
  const auto& teams = p.page->Lists.PanelTeamChoices;
  // Entries from 13 on are teams, in the order of PanelTeamChoices: index 15 is teams[2]. Lower
  // indexes leave CurrentTeam alone, as does one past the end of the team list.
  if (index >= 13 && static_cast<std::size_t>(index - 13) < teams.size()) {
    const int team = teams[static_cast<std::size_t>(index - 13)];
    p.working->CurrentTeam = team;
    // A team of the league the filter hides: both leagues are shown.
    const int shown = p.settings->record.Get(setting::LeaderLeagueChoice);
    // A filter of 0 already shows both leagues. Otherwise a team outside the filter resets it to
    // 0, in the settings and in the list index alike, and the page must be prepared again; in the
    // other cases a repaint is enough.
    if (shown != 0 && shown != PageLeagueOfTeam(team)) {
      Save(p, setting::LeaderLeagueChoice, 0);
      p.page->LeagueListIndex = 0;
      return Refresh(p);
    }
  }
  return Of(Kind::Repaint);
}

PageAction LeagueListChosen(Program& p, OpeningPageModel& page, int index) {
  if (InGame(p)) return Beep(p);
  if (p.page->Guards.ListClickSuppress == 1) return Of(Kind::None);
  // The stored filter and LeagueListIndex are both set before Refresh, so the page is prepared
  // under the new choice.
  Save(p, setting::LeaderLeagueChoice, index);
  p.page->LeagueListIndex = index;
  page.PanelTargets.clear();
  return Refresh(p);
}

PageAction StandingsScrolled(Program& p, OpeningPageModel& page, int value) {
  if (InGame(p)) return Beep(p);
  // The scroll position is kept in the page model only and is not written to the settings.
  page.StandingsScrollValue = value;
  return Of(Kind::Repaint);
}

PageAction RealLifeStandingsClicked(Program& p, OpeningPageModel& page) {
  if (InGame(p)) return Beep(p);
  // The caption's own text decides the switch: its first six characters, trimmed, are compared
  // with "Replay" and "Real S". With another text or no such item the flag stays, though the page
  // is still prepared again.
  const DisplayItem* caption = page.Find("RealLifeStandingsLabel");
  const std::string text = caption ? Trim(caption->caption).substr(0, 6) : std::string();
  if (text == "Replay") p.page->ShowRealStandings = 1;
  else if (text == "Real S") p.page->ShowRealStandings = 0;
  return Refresh(p);
}

PageAction LeagueButtonClicked(Program& p) {
  if (InGame(p)) return Beep(p);
  // Steps 0, 1, 2 and back to 0; a stored value above 2 also returns to 0.
  const int next = p.settings->record.Get(setting::LeagueButtonState) + 1;
  Save(p, setting::LeagueButtonState, next > 2 ? 0 : next);
  return Refresh(p);
}

PageAction RegularPlayoffLeaderClicked(Program& p, OpeningPageModel& page) {
  if (InGame(p)) return Beep(p);
  // The caption itself holds the state, with no setting behind it. Both sides are trimmed because
  // the constants carry padding spaces, and any text other than the playoff caption changes to the
  // playoff one.
  if (DisplayItem* label = page.Find(kRegularPlayoffLeaderLabel))
    label->caption = Trim(label->caption) == Trim(kPlayoffLeadersCaption) ? kRegularSeasonLeadersCaption : kPlayoffLeadersCaption;
  return Refresh(p);
}

PageAction TeamListChosen(Program& p, int index) {
  if (InGame(p)) return Beep(p);
  const auto& teams = p.page->Lists.OpeningTeamNumbers;
  return index >= 0 && static_cast<std::size_t>(index) < teams.size() ? Roster(teams[static_cast<std::size_t>(index)])
                                                                      : Of(Kind::None);
}

PageAction PlayerListChosen(Program& p, int index) {
  if (InGame(p)) return Beep(p);
  const TextGrid& g = p.page->OpeningPlayerGrid;
  // Row 0 of the grid is not a player, so list index 0 reads row 1, and the last valid index is
  // Rows() - 2. Column 0 holds the record number as text.
  if (index < 0 || index + 1 >= g.Rows()) return Of(Kind::None);
  double record = 0;
  if (!PlainNumber(g.Cell(index + 1, 0), record)) return Of(Kind::None);
  return Card(p, static_cast<int>(record), PageAction::From::PlayerList);
}

std::string SeasonListText(const Program& p) {
  const std::filesystem::path league = p.folders.ActiveLeagueFolder.lexically_normal();
  const std::filesystem::path seasons = SeasonsFolder(p).lexically_normal();
  // The paths are compared as text after normalising. A league at Seasons/1998 gives "1998"; one
  // elsewhere gives a path starting with ".." or, with a different root, an empty one; the Seasons
  // folder itself gives ".". The last three all return an empty text.
  const std::filesystem::path inside = league.lexically_relative(seasons);
  if (inside.empty() || *inside.begin() == "..") return {};
  std::string text = inside.string();
  if (text == ".") return {};
  return text;
}

bool BeginPageAction(Program& p, const PageAction& a, PlayerCardRequest* card) {
  if (a.noHittersFirst) p.Prompt().Message(p.page->NoHittersList, "No Hitters!");
  WorkingSet& w = *p.working;
  switch (a.kind) {
    case Kind::Roster: {
      // The question comes before any change, so answering No leaves the session flags and the
      // team slots untouched.
      if (!LeaveInternetGame(p)) return false;
      p.session.GameUnderway = "N";
      w.CurrentTeam = a.team;
      // The chosen team takes slot 1 and slot 2 is emptied, so no opponent from an earlier game
      // stays beside it.
      w.TeamSlot = 1;
      w.SlotTeamNumber[1] = a.team;
      w.SlotTeamNumber[2] = 0;
      p.session.AutoPlayRunning = "N";
      RaisePageGuards(p);
      return true;
    }
    case Kind::Card: {
      w.SlotTeamNumber[2] = 0;
      // The copy is made in memory: the player's records go to slot 1, place 1.
      const PlayerCardRequest request = OpenLeagueWideCard(p, a.record, LeagueCardOpener::MainList);
      if (card != nullptr) *card = request;
      // A card from the players' list raises no flags here; EndPageAction sets its skip flag after
      // the window closes.
      if (a.from != PageAction::From::PlayerList) RaisePageGuards(p);
      return true;
    }
    case Kind::BoxScore: {
      if (a.from == PageAction::From::Page) RaisePageGuards(p);
      // For a game opened from the grid, GameKind is blank while the box score is shown.
      // Afterwards it is set to "L" and GameInProgress to "N", whether or not anything was shown.
      if (a.from == PageAction::From::Grid) p.session.GameKind = Flag();
      const bool shown = ShowPageBoxScore(p, a.boxName);
      if (a.from == PageAction::From::Grid) {
        p.session.GameKind = "L";
        p.session.GameInProgress = "N";
      }
      return shown;
    }
    case Kind::GamePreview:
      // Only the schedule entry is noted here; the game itself is set up by StartPageGame.
      p.game->CurrentScheduleGame = a.scheduleGame;
      return true;
    case Kind::RosterHub: {
      // The hub opens on no team, and no game or internet session stays raised.
      GameState& g = *p.game;
      for (auto* lists : {&g.PlayerAtPosition, &g.BattingOrderPosition, &g.BattingOrder})
        for (auto& side : *lists) side.fill(0);
      p.session.GameUnderway = "N";
      p.session.GameInProgress = "N";
      p.session.InternetClientFlag = "N";
      p.session.InternetHostFlag = "N";
      g.InternetLocalSide = 0;
      w.CurrentTeam = 0;
      p.calendar->RosterScreenTeam = 0;
      return true;
    }
    case Kind::Rules: return true;
    // Repaint lets the caller go on, while None and Beep end here.
    default: return a.kind == Kind::Repaint;
  }
}

void EndPageAction(Program& p, const PageAction& a) {
  if (a.kind != Kind::Card) return;
  // This pairs with OpenLeagueWideCard in BeginPageAction and so runs for cards alone, whichever
  // list or label they came from.
  LeagueWideCardClosed(p);
  if (a.from == PageAction::From::PlayerList) p.page->Guards.SkipNextPageRefresh = 1;
}

bool ShowPageBoxScore(Program& p, const std::string& boxName) {
  const std::string name = Trim(boxName);
  // The name is checked again because callers can come here without going through Box. A malformed
  // name returns without a sound; a well-formed name with no set behind it beeps.
  if (!BoxNameOk(name)) return false;
  const std::string file = BoxSetFileName(name);
  WorkingSet& w = *p.working;
  // The team and slot are kept so that the page's selection is the same after the report, on the
  // found and the missing path alike.
  const int keptTeam = w.CurrentTeam, keptSlot = w.TeamSlot;
  bool shown = ShowStoredBoxScore(p, file, std::string()).shown;
  if (!shown) {
    if (const auto legacy = ReadLegacyBoxHeader(p, file)) {
      std::vector<std::string> lines;
      for (const std::string& line : legacy->ShortBoxLines) lines.push_back(TrimRight(line));
      PresentReport(p, lines, "BOX");
      shown = true;
    }
  }
  w.CurrentTeam = keptTeam;
  w.TeamSlot = keptSlot;
  if (!shown) p.Prompt().Beep();
  return shown;
}

PageGameStart StartPageGame(Program& p, int scheduleGame) {
  PageGameStart out;
  CalendarState& c = *p.calendar;
  // The entry is checked again at the start, since it may have been played after its preview was
  // opened. The range tests must come first, as they guard the table lookup.
  if (scheduleGame < 1 || scheduleGame > c.ScheduledGameCount || static_cast<std::size_t>(scheduleGame) >= c.ScheduleTable.size() ||
      c.ScheduleTable[static_cast<std::size_t>(scheduleGame)].ScheduledGameStatus == 'P') {
    out.message = "The game is not on the schedule any more.";
    return out;
  }
  // What a refusal puts back.
  SessionState& s = p.session;
  GameState& g = *p.game;
  WorkingSet& w = *p.working;
  // The session is copied whole, before AutoPlayRunning is changed, while the game and working set
  // are kept field by field. A further field changed before the refusal below needs its own saved
  // copy.
  const SessionState keptSession = s;
  const auto keptScheduledFlag = g.ScheduledGameFlag;
  const int keptScheduleGame = g.CurrentScheduleGame, keptMonth = g.ScheduleMonth, keptDay = g.ScheduleDay;
  const int keptTeam = w.CurrentTeam, keptSlot = w.TeamSlot;

  s.AutoPlayRunning = "N";
  LoadRecordBook(p);
  const GameSetupRequest r = ScheduledGameRequest(p, scheduleGame, true);
  if (SetUpGame(p, r) == GameSetupOutcome::TooFewPlayers) {
    // The first short team found is the one named, slot 1 before slot 2. This must read the slots
    // as the setup left them.
    for (int slot = 1; slot <= 2 && out.message.empty(); ++slot) {
      const int team = w.SlotTeamNumber[static_cast<std::size_t>(slot)];
      int available = 0;
      for (int k = 1; k <= kRosterPlaces; ++k)
        if (w.PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)].PlayerTeamNumber == team &&
            w.PlayerUnavailable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] == 0)
          ++available;
      // A player counts when he belongs to the slot's team and is not marked unavailable: nine
      // such players give the message, ten do not.
      if (available < 10 && IsLeagueTeam(team))
        out.message = Trim(p.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity) + " Does Not Have Enough Players!";
    }
    s = keptSession;
    g.ScheduledGameFlag = keptScheduledFlag;
    g.CurrentScheduleGame = keptScheduleGame;
    g.ScheduleMonth = keptMonth;
    g.ScheduleDay = keptDay;
    w.CurrentTeam = keptTeam;
    w.TeamSlot = keptSlot;
    return out;
  }
  p.catalog->ParkPhotoFile = ChooseParkPhotoFile(p, Trim(p.settings->record.Get(setting::DefaultParkPhoto)));
  // The game screen starts with the team in slot 1 as the current one, whatever the setup last
  // worked on.
  w.TeamSlot = 1;
  w.CurrentTeam = w.SlotTeamNumber[1];
  s.GameScreenShown = 1;
  s.BusyFlag = 1;
  s.GameOver = "N";
  out.started = true;
  return out;
}

}  // namespace bb
