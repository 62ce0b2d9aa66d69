/*
 * Turns the text of a roster row into a picked player and works out what is shown for him: drag
 * caption and picture, menu caption and note. RowPlayerIndex reads the index and PickPlayer stores
 * it in both the screen state and the working set. The caption and panel functions take that index
 * as an argument, while the note functions read it back from the working set, so a pick has to
 * come before them. Nothing is drawn here; results go back as plain values.
 */
#include "roster/moves/roster_pick.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/stats/pitcher_rates.h"
#include "engine/stats/rate_text.h"
#include "platform/numbers/numbers.h"
#include "platform/text/trimmed.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "roster/roster_screen_state.h"
#include "platform/desktop/colour_contrast.h"

namespace bb {

namespace {

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

// Places count from 1, so 0 can stand for no pick and fails this test.
bool IsPlace(int index) { return index >= 1 && index <= kRosterPlaces; }

// A number joined into a caption: a blank before it when it is not negative.
std::string Str(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The index is not checked here, so callers test IsPlace first.
const PlayerRecord& Player(const Program& p, int index) {
  const WorkingSet& w = *p.working;
  return w.PlayerTable[static_cast<std::size_t>(w.TeamSlot)][static_cast<std::size_t>(index)];
}

// Four characters cover ".JPG" with its dot but only "JPEG" of ".jpeg", which is why the caller
// compares against that ending without a dot. A shorter name comes back whole.
std::string UpperTail(const std::string& name) {
  std::string last = name.size() >= 4 ? name.substr(name.size() - 4) : name;
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last;
}

// The photo file of a player as the panel takes it: a bare name with one of the
// picture endings, in the photo folder and at least 11 bytes long.
std::optional<std::filesystem::path> PanelPhoto(const Program& p, const PlayerRecord& r) {
  const std::string name = Trim(r.PhotoFile);
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return std::nullopt;
  const std::string tail = UpperTail(name);
  if (tail != ".JPG" && tail != "JPEG" && tail != ".WMF" && tail != ".BMP") return std::nullopt;
  auto found = ResolveMediaFile(p.settings->PlayerPhotoFolder, name);
  // A missing or tiny file counts as no photo, and the panel then falls back to the drawn figure.
  if (!found || found->size < 11) return std::nullopt;
  return found->path;
}

// A batter when his real batters faced are fewer than his at-bats.
GenericPictureChoice PanelFigure(const PlayerRecord& r) {
  GenericPictureChoice g;
  // Equal counts give a pitcher, so a player with 0 batters faced and 0 at-bats is drawn as one.
  const bool batter = r.PitchingTotals[kRealKind - 1].BattersFaced < r.CombinedBattingLine.AtBats;
  g.role = batter ? GenericRole::Batter : GenericRole::Pitcher;
  g.mirrored = batter ? r.Bats == 'L' : r.Throws == 'L';
  return g;
}

}  // namespace

int RowPlayerIndex(const std::string& column0) {
  std::string_view t = TrimmedView(column0);
  int n = 0;
  // Parsing stops at the first character that is not a digit: "12 Smith" gives 12. Blank text,
  // text without a leading number and a number too large for an int give 0, the value for no pick.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  (void)end;
  return ec == std::errc() ? n : 0;
}

// The index is stored even when it is out of range; the result only tells whether it names a
// place. Both copies must change together, because the note editor opens only when both hold a
// pick.
bool PickPlayer(Program& p, RosterScreenState& s, int index) {
  s.SelectedPlayerIndex = index;
  p.working->RosterIndex = index;
  return IsPlace(index);
}

void DropPick(Program& p, RosterScreenState& s) {
  s.SelectedPlayerIndex = 0;
  p.working->RosterIndex = 0;
}

void StoreDisplayDate(Program& p) {
  const int team = p.working->CurrentTeam;
  if (!IsTeamNumber(team)) return;
  ManagerRecord& m = p.directory->ManagerTable[static_cast<std::size_t>(team)];
  // The fields are one byte wide, so without the clamp 256 would be stored as 0.
  m.DisplayDateMonth = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayMonth, 0, 255));
  m.DisplayDateDay = static_cast<std::uint8_t>(std::clamp(p.calendar->DisplayDay, 0, 255));
}

// Gives the position with the most real games, or 10 when there are none or the slot or index is
// out of range.
int PrimaryPosition(const Program& p, int slot, int rosterIndex) {
  if (slot < 1 || slot > kSlotCount || !IsPlace(rosterIndex)) return 10;
  const PlayerRecord& r = p.working->PlayerTable[static_cast<std::size_t>(slot)][static_cast<std::size_t>(rosterIndex)];
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, pos))].GamesAtPosition;
    // The strict comparison keeps the lower position on a tie: 40 games each at 4 and 6 give 4.
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  return best;
}

std::string DragCaption(Program& p, int index) {
  if (!IsPlace(index)) return {};
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = Player(p, index);
  const int pos = PrimaryPosition(p, w.TeamSlot, index);
  const char hand = pos == 1 ? r.Throws : r.Bats;
  const auto& abbreviations = p.settings->tables.PositionAbbreviations;
  // A table too short for the position, 10 included, gives an empty text instead of a read past
  // its end.
  const std::string posText =
      static_cast<std::size_t>(pos) < abbreviations.size() ? abbreviations[static_cast<std::size_t>(pos)] : "";
  std::string text = posText + " " + Trim(r.FirstName) + " " + Trim(r.LastName) + " (" + std::string(1, hand) + ")";
  // This choice affects only the figures; the position above still comes from real games.
  const int kind = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1 ? kReplayKind : kRealKind;
  if (pos == 1) {
    const PitcherRateStats rates = CalcPitcherRateStats(p, w.TeamSlot, index, kind);
    // Kinds count from 1 but this array from 0, hence the subtraction; CombinedLine below takes
    // the kind itself.
    const PitchingTotalsLine& t = r.PitchingTotals[static_cast<std::size_t>(kind - 1)];
    // Losses skip Str, whose blank would split the record: 12 wins and 8 losses read "12-8".
    text += " " + Str(t.Wins) + "-" + std::to_string(t.Losses) + "  " + FormatNumber(rates.EarnedRunAverage, "##0.00");
  } else {
    const StatLine line = CombinedLine(r.SplitBattingLines, kind);
    text += "  " + RateTextOf(line.BaseHits, line.AtBats, RateKind::Average) + " " + Str(line.HomeRuns) + " HR " +
            Str(line.RunsBattedIn) + " RBI";
  }
  return text + " ";
}

DragPanel BuildDragPanel(Program& p, int index, int labelWidth, int panelHeight) {
  DragPanel d;
  if (!IsPlace(index)) return d;
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = Player(p, index);
  d.caption = DragCaption(p, index);
  const int team = w.CurrentTeam;
  // Without a team the panel keeps its default colours.
  if (IsTeamNumber(team)) {
    const TeamRecord& t = p.directory->TeamTable[static_cast<std::size_t>(team)];
    d.backColor = t.HomeBackColor;
    // A team whose two colours are alike would leave the caption unreadable.
    d.foreColor = ReadableForeColour(t.HomeBackColor, t.HomeForeColor);
  }
  d.panelHeight = panelHeight;
  d.imageHeight = panelHeight;
  d.imageWidth = static_cast<int>(panelHeight * 0.66666);
  d.labelLeft = 80;
  d.labelWidth = labelWidth;
  if (auto photo = PanelPhoto(p, r)) {
    d.image = DragPanel::Image::Photo;
    d.photo = *photo;
  } else {
    d.image = DragPanel::Image::Generic;
    d.generic = PanelFigure(r);
  }
  // The label is widened first because the panel width builds on it. Height 1200 and label width
  // 3000 give image width 799 (the fraction is cut), label width 3500, label left 839 and panel
  // width 2871.
  d.labelWidth += 500;
  d.labelLeft = d.imageWidth + 40;
  d.panelWidth = d.labelWidth + 200 - (d.imageWidth + 30);
  d.shown = true;
  return d;
}

bool UsageMarked(const std::string& column1) { return column1.rfind("Usage", 0) == 0; }

std::string PlayerMenuCaption(const Program& p, int index) {
  if (!IsPlace(index)) return "Player";
  const PlayerRecord& r = Player(p, index);
  return Trim(r.FirstName) + " " + Trim(r.LastName);
}

DragPlace FollowMouse(const DragFollowInputs& in) {
  DragPlace d;
  d.left = in.x + 2 * in.tabLeft - in.gridLeft + 200;
  // With y 500, tab top 200, grid top 600, row 1 height 240, tab height 300 and row 0 height 260
  // the sum is 1220, and 1.06 times that is cut to 1293.
  d.top = static_cast<int>(1.06 * (in.y + 2 * in.tabTop - in.gridTop + 1.5 * in.row1Height + in.tabHeight + in.row0Height));
  return d;
}

NoteEditor NoteEditorForClick(Program& p, const RosterScreenState& s, const std::string& tabCaption, int column) {
  NoteEditor e;
  const int index = p.working->RosterIndex;
  // The range test also guards the table reads below. On any mismatch the editor is returned with
  // its defaults.
  if (p.working->CurrentTeam == 0 || tabCaption != "Notes" || column != 4 || !IsPlace(index) ||
      s.SelectedPlayerIndex < 1)
    return e;
  const WorkingSet& w = *p.working;
  const PlayerRecord& r = Player(p, index);
  e.shown = true;
  e.caption = Trim(r.FirstName) + " " + Trim(r.LastName) + " Notes";
  e.text = Trim(w.PlayerExtraTable[static_cast<std::size_t>(w.TeamSlot)][static_cast<std::size_t>(index)].PlayerNotes);
  return e;
}

// The note goes to whichever player is picked at the moment of the call, so typed text must be
// stored before the pick changes. False means nothing was stored.
bool TypeNote(Program& p, const std::string& text) {
  WorkingSet& w = *p.working;
  if (!IsPlace(w.RosterIndex) || (w.TeamSlot != 1 && w.TeamSlot != 2)) return false;
  // Only the first 100 bytes are kept; an empty text clears the note.
  w.PlayerExtraTable[static_cast<std::size_t>(w.TeamSlot)][static_cast<std::size_t>(w.RosterIndex)].PlayerNotes =
      text.substr(0, 100);
  return true;
}

}  // namespace bb
