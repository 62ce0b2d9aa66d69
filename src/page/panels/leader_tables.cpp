/*
 * Turns the page's batter and pitcher grids into framed tables and short lists on a panel. A
 * painter sorts the grid in place, walks its rows from 1, takes a player number from each and
 * looks up that player's record, from which LeaderFigureText makes the texts. Position, label, row
 * and picture counters live in the shared PanelFrame, so a painter continues where the one before
 * stopped and the order of calls decides the layout. The specs hold the constants in which the
 * tables differ.
 */
#include "page/panels/leader_tables.h"

#include <algorithm>

#include "game/game_preferences.h"
#include "page/page_grids.h"
#include "page/page_lookups.h"
#include "page/panel_frame.h"
#include "page/picture_names.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "platform/grid/text_grid.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"

namespace bb {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
constexpr int kFrontZ = 10;
constexpr double kTableLeft = 141;
// The figures an earned run average shows at most.
constexpr double kEraCap = 999;

// Covers 1 to 80 and 201 to 240, so 150, 701 and 777 fail. A row whose team fails here shows " FA
// " unless it has a combined-teams text, and gets no team colours.
bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// Divides as doubles, so 1 of 3 gives 0.333 and not 0. There is no check for b == 0; the callers
// test the denominator first.
double Ratio(long long a, long long b) { return static_cast<double>(a) / static_cast<double>(b); }

// A cell that does not read as a number gives 0, and a fraction is cut off. Callers pass the
// result to IsListedPlayer before they look up a record.
int GridNumber(const TextGrid& g, int row, int column) {
  double v = 0;
  return PlainNumber(g.Cell(row, column), v) ? static_cast<int>(v) : 0;
}

LeaderTableColumn C(const char* heading, double width, LeaderFigure figure, const char* trailer = " ") {
  return {heading, width, figure, trailer};
}

// The leader's own photo, else (with the generic option on) the figure the table
// stands for: a batter by the hand he bats with, a pitcher by the one he throws with.
void TableLeaderPhoto(PanelFrame& f, const LeaderTableSpec& spec, PlayerRecord& player, int ordinalLabel) {
  // May write to `player`: a photo name that fails the check is replaced in the record itself,
  // which is why the parameter is not const. The caller decides whether that is the league table's
  // record or a throwaway copy.
  Program& p = f.program();
  OpeningPageModel& page = f.page();
  // The picture counter belongs to the frame and goes on rising from list to list, so it can pass
  // the last picture; such a leader simply gets no photo.
  if (f.LeaderImageIndex < 0 || f.LeaderImageIndex > kPanelImageLast) return;
  DisplayItem& image = page.Item(kPanelImage, f.LeaderImageIndex, ItemKind::Picture);
  if (image.parent.name.empty()) page.SetParent(image, kLeaderPicture);
  // Hidden and emptied first, because the item is reused between paints: if neither a photo nor
  // the generic figure applies, the previous leader's picture must not stay.
  image.visible = false;
  image.picture = PictureSource{};
  image.tip = " " + Trim(player.FirstName) + " " + Trim(player.LastName) + " ";
  const double W = f.Metrics().leaderWidth;
  const double width = 0.0691 * W;
  const double height = 1.5 * width;
  const PanelFrame::Place& ordinal = f.PlaceOf(ordinalLabel);
  const double labelOneHeight = f.Label(1).rect.height;
  // The picture's bottom edge is set to the row's top plus the height of label 1, so it grows
  // upward from the leader's row. With W = 10000 it is 691 wide and 1036.5 high; for a row at 1500
  // and a label height of 250 its top is 713.5 and its bottom 1750, before rounding.
  image.rect = {RoundTwips(ordinal.left - 0.005 * W), RoundTwips(ordinal.top + labelOneHeight - height),
                RoundTwips(width), RoundTwips(height)};
  image.z = kFrontZ;
  const auto& folder = p.settings->PlayerPhotoFolder;
  if (PanelPictureNamePasses(PanelPicture::LeaderPhoto, player.PhotoFile)) {
    // A name that passes but has no file falls through to the generic figure and is kept in the
    // record.
    if (auto photo = PanelPictureFile(PanelPicture::LeaderPhoto, folder, player.PhotoFile)) {
      PictureSource s;
      s.kind = PictureSource::Kind::File;
      s.file = photo->path.string();
      image.picture = s;
      image.visible = true;
      return;
    }
  } else {
    player.PhotoFile = DefaultLeaderPhotoName(player.LastName, player.FirstName);
  }
  if (p.settings->record.Get(setting::GenericPhotoIfMissing) != 1) return;
  // Any hand other than 'L' leaves the figure unmirrored, so a batter who is not marked 'L' gets
  // the same figure as a right-handed one.
  const bool batting = spec.kind == LeaderTableKind::Batting;
  const GenericPictureChoice choice{batting ? GenericRole::Batter : GenericRole::Pitcher,
                                    (batting ? player.Bats : player.Throws) == 'L'};
  image.picture = PictureSource{PictureSource::Kind::Generic, {}, GenericRoleName(choice.role), choice.mirrored};
  image.visible = true;
}

}  // namespace

// The spec is built on the first call and kept for the program's life, so the reference stays
// valid. headingShare must equal nameShare + teamShare + the ordinal's 0.03, here 0.21 + 0.065 +
// 0.03 = 0.305, or the caption no longer ends where the figures begin; change them together. The
// figure columns add up to 0.688 of the panel's width before fitting.
const LeaderTableSpec& LeadersPanelBattingTable() {
  using F = LeaderFigure;
  static const LeaderTableSpec spec = [] {
    LeaderTableSpec s;
    s.kind = LeaderTableKind::Batting;
    s.caption = "Batting Leaders";
    s.headingShare = 0.305;
    s.teamShare = 0.065;
    s.firstPicture = true;
    s.columns = {C("Avg", 0.057, F::Average), C("G", 0.05, F::Games),         C("AB", 0.05, F::AtBats),
                 C("R", 0.04, F::Runs),        C("H", 0.04, F::Hits),          C("2B", 0.04, F::Doubles),
                 C("3B", 0.04, F::Triples),    C("HR", 0.04, F::HomeRuns),     C("RBI", 0.04, F::RunsBattedIn),
                 C("BB", 0.04, F::Walks),      C("K", 0.04, F::Strikeouts),    C("SB", 0.04, F::StolenBases),
                 C("OB%", 0.057, F::OnBase, "  "), C("Slug", 0.057, F::Slugging), C("OPS", 0.057, F::Ops)};
    return s;
  }();
  return spec;
}

// Follows the same width rule with a narrower team column: 0.21 + 0.06 + 0.03 = 0.3. With
// firstPicture false its leader takes the picture after the one used last, so it does not displace
// the photo of a table painted before it.
const LeaderTableSpec& LeadersPanelPitchingTable() {
  using F = LeaderFigure;
  static const LeaderTableSpec spec = [] {
    LeaderTableSpec s;
    s.kind = LeaderTableKind::Pitching;
    s.caption = "Pitching Leaders";
    s.headingShare = 0.3;
    s.teamShare = 0.06;
    s.firstPicture = false;
    s.columns = {C("ERA", 0.05, F::Era),           C("W", 0.04, F::Wins),           C("L", 0.04, F::Losses),
                 C("G", 0.05, F::GamesPitched),    C("GS", 0.04, F::GamesStarted),  C("CG", 0.04, F::CompleteGames),
                 C("SV", 0.04, F::Saves),          C("IP", 0.06, F::Innings),       C("H", 0.05, F::HitsAllowed),
                 C("HR", 0.04, F::HomeRunsAllowed), C("BB", 0.04, F::WalksAllowed), C("K", 0.04, F::PitcherStrikeouts),
                 C("WP", 0.04, F::WildPitches),    C("WHIP", 0.06, F::Whip),        C("Avg", 0.06, F::OpponentAverage)};
    return s;
  }();
  return spec;
}

// The longer name prefix goes with a smaller name share, and the heading rule still holds: 0.19 +
// 0.07 + 0.03 = 0.29. The figure columns take 0.70 of the panel's width, slightly more than in the
// ten-row batting table.
const LeaderTableSpec& BattingPanelTable() {
  using F = LeaderFigure;
  static const LeaderTableSpec spec = [] {
    LeaderTableSpec s;
    s.kind = LeaderTableKind::Batting;
    s.caption = "Batting Leaders";
    s.headingShare = 0.29;
    s.teamShare = 0.07;
    s.namePrefix = "   ";
    s.nameShare = 0.19;
    s.rows = 20;
    s.firstPicture = true;
    s.columns = {C("Avg", 0.06, F::Average),  C("G", 0.06, F::Games),         C("AB", 0.04, F::AtBats),
                 C("R", 0.04, F::Runs),        C("H", 0.04, F::Hits),          C("2B", 0.04, F::Doubles),
                 C("3B", 0.04, F::Triples),    C("HR", 0.04, F::HomeRuns),     C("RBI", 0.04, F::RunsBattedIn),
                 C("BB", 0.04, F::Walks),      C("K", 0.04, F::Strikeouts),    C("SB", 0.04, F::StolenBases),
                 C("OB%", 0.06, F::OnBase, "  "), C("Slug", 0.06, F::Slugging), C("OPS", 0.06, F::Ops)};
    return s;
  }();
  return spec;
}

// Saves come directly after wins and losses here, unlike in the ten-row pitching table, and the
// figure columns add up to 0.67. Column order is free: heading, width and figure travel together
// in one entry.
const LeaderTableSpec& PitchingPanelTable() {
  using F = LeaderFigure;
  static const LeaderTableSpec spec = [] {
    LeaderTableSpec s;
    s.kind = LeaderTableKind::Pitching;
    s.caption = "Pitching Leaders";
    s.headingShare = 0.29;
    s.teamShare = 0.07;
    s.namePrefix = "   ";
    s.nameShare = 0.19;
    s.rows = 20;
    s.firstPicture = true;
    s.columns = {C("ERA", 0.05, F::Era),           C("W", 0.04, F::Wins),           C("L", 0.04, F::Losses),
                 C("SV", 0.04, F::Saves),          C("G", 0.04, F::GamesPitched),   C("GS", 0.04, F::GamesStarted),
                 C("CG", 0.04, F::CompleteGames),  C("IP", 0.05, F::Innings),       C("H", 0.05, F::HitsAllowed),
                 C("HR", 0.04, F::HomeRunsAllowed), C("BB", 0.04, F::WalksAllowed), C("K", 0.04, F::PitcherStrikeouts),
                 C("WP", 0.04, F::WildPitches),    C("WHIP", 0.06, F::Whip),        C("Avg", 0.06, F::OpponentAverage)};
    return s;
  }();
  return spec;
}

// Any statSet other than 2 is read as set 1, so the array index is 0 or 1. A figure with a zero
// denominator shows as 0 in its mask, except Whip, which is then empty.
std::string LeaderFigureText(const PlayerRecord& player, int statSet, LeaderFigure figure) {
  const int kind = statSet == 2 ? 2 : 1;
  const std::size_t k = static_cast<std::size_t>(kind - 1);
  const BattingExtraLine& x = player.BattingExtrasByKind[k];
  const PitchingTotalsLine& t = player.PitchingTotals[k];
  using F = LeaderFigure;
  // Relies on the order of LeaderFigure: the batting figures must stay first and end with Ops. A
  // figure added after Ops is handled by the second switch, as GrandSlams is although it comes
  // from the batting extras.
  if (figure <= F::Ops) {
    const LineSum b = SumOfSplits(player.SplitBattingLines, kind);
    // Hits already count one base for each hit, so only the extra bases are added. Ten hits with 2
    // doubles, 1 triple and 3 home runs give 10 + 2 + 2 + 9 = 23 total bases.
    const long long tb = b.h + b.d + 2 * b.t + 3 * b.hr;
    const long long obDenominator = b.ab + b.bb + b.hbp + b.sf;
    // Has its own denominator, so a batter with 0 at-bats and 2 walks has an on-base figure of
    // 1.000, while his slugging and his OPS are 0 because both need an at-bat.
    const double onBase = obDenominator >= 1 ? Ratio(b.h + b.bb + b.hbp, obDenominator) : 0.0;
    switch (figure) {
      case F::Average: return MaskText(b.ab > 0 ? Ratio(b.h, b.ab) : 0.0, mask::Average);
      case F::Games: return BareText(x.GamesPlayed);
      case F::AtBats: return BareText(b.ab);
      case F::Runs: return BareText(x.BatterRuns);
      case F::Hits: return BareText(b.h);
      case F::Doubles: return BareText(b.d);
      case F::Triples: return BareText(b.t);
      case F::HomeRuns: return BareText(b.hr);
      case F::RunsBattedIn: return BareText(b.rbi);
      case F::Walks: return BareText(b.bb);
      case F::Strikeouts: return BareText(b.so);
      case F::StolenBases: return BareText(x.StolenBases);
      case F::OnBase: return MaskText(onBase, mask::Average);
      case F::Slugging: return MaskText(b.ab > 0 ? Ratio(tb, b.ab) : 0.0, mask::Average);
      case F::Ops:
        return MaskText(b.ab > 0 && obDenominator >= 1 ? Ratio(tb, b.ab) + onBase : 0.0, mask::Average);
      default: break;
    }
  }
  const LineSum a = SumOfSplits(player.SplitPitchingLines, kind);
  const int outs = t.OutsPitched;
  const double innings = outs / 3.0;
  switch (figure) {
    // Three runs in 20 outs are 9 * 3 / 6.667 = 4.05. One out with 40 earned runs would give 1080
    // and shows as 999. The test on outs keeps the division away from zero innings.
    case F::Era: return MaskText(outs > 0 ? std::min(kEraCap, 9.0 * t.EarnedRuns / innings) : 0.0, mask::Rate);
    case F::Wins: return BareText(t.Wins);
    case F::Losses: return BareText(t.Losses);
    case F::GamesPitched: return BareText(t.GamesPitched);
    case F::GamesStarted: return BareText(t.GamesStarted);
    case F::CompleteGames: return BareText(t.CompleteGames);
    case F::Saves: return BareText(t.Saves);
    case F::Innings: return InningsText(outs);
    case F::HitsAllowed: return BareText(a.h);
    case F::HomeRunsAllowed: return BareText(a.hr);
    case F::WalksAllowed: return BareText(a.bb);
    case F::PitcherStrikeouts: return BareText(a.so);
    case F::WildPitches: return BareText(t.WildPitches);
    case F::Whip: return outs > 0 ? MaskText(static_cast<double>(a.bb + a.h) / innings, "#####.000") : std::string();
    case F::OpponentAverage: return MaskText(a.ab > 0 ? Ratio(a.h, a.ab) : 0.0, mask::Average);
    case F::GrandSlams: return BareText(x.GrandSlams);
    default: return std::string();
  }
}

void TeamRowColours(PanelFrame& f, int first, int last, int team, bool highlight) {
  Program& p = f.program();
  const TeamRecord* record = team >= 1 && team <= 240 ? &p.directory->TeamTable[static_cast<std::size_t>(team)] : nullptr;
  // A number outside 1 to 240 leaves the labels as they are; the table is indexed directly by team
  // number, so the range check has to come first.
  if (record == nullptr) return;
  const bool teamColours = (highlight || IsFavoriteTeam(p, team)) && record->HomeBackColor != record->HomeForeColor;
  for (int i = first; i <= last; ++i) {
    DisplayItem& label = f.Label(i);
    // Both colours are written in either case, so a label that had team colours in an earlier
    // paint does not keep them.
    label.backColor = teamColours ? record->HomeBackColor : kWhite;
    label.foreColor = teamColours ? record->HomeForeColor : kBlack;
  }
}

bool LeaderListShowsTeam(const Program& p, int team) {
  if (team == 777) return true;
  // The league must be 1 or 2 before it may index the flags; a team number that belongs to neither
  // is not shown.
  const int league = PageLeagueOfTeam(team);
  return league >= 1 && league <= 2 && p.page->ShownLeagueFlags[static_cast<std::size_t>(league - 1)] == 1;
}

// Works in two passes. The first collects the rows and their texts without touching the frame; the
// second lays out the labels once the column widths are known. Sorting acts on the page's own
// grid, so a list painted later from the same grid must sort again, as PaintPlayerList does.
void PaintLeaderTable(PanelFrame& f, const LeaderTableSpec& spec, int statSet) {
  Program& p = f.program();
  const bool batting = spec.kind == LeaderTableKind::Batting;
  TextGrid& grid = batting ? p.page->BatterGrid : p.page->PitcherGrid;
  grid.SortGeneric(batting ? page_col::kBattingAverage : page_col::kEra, false);
  const double N = f.Metrics().newsWidth;
  const double W = f.Metrics().leaderWidth;

  // The rows first, so that every column can be made as wide as its texts.
  struct Row {
    int r = 0;
    int team = 0;
    bool combined = false;
  };
  std::vector<Row> rows;
  // Columns 0 and 1 are name and team, and the figures start at 2. The figure columns hold their
  // heading as texts[0], so the text of row k is at k + 1 there but at k in the first two; both
  // loops below depend on this.
  std::vector<PanelFrame::TableColumn> columns(2 + spec.columns.size());
  columns[0] = {spec.nameShare * N, TextAlign::Left, {}, 0};
  columns[1] = {spec.teamShare * N, TextAlign::Left, {}, 0};
  for (std::size_t c = 0; c < spec.columns.size(); ++c)
    columns[2 + c] = {spec.columns[c].widthShare * W, TextAlign::Right,
                      {std::string(spec.columns[c].heading) + spec.headingTrailer}, 0};
  const auto& combos = p.reports->ComboTeamsText;
  // Skipped players do not count towards spec.rows, so the table looks further down the grid until
  // it is full or the grid ends.
  for (int row = 1; row < grid.Rows() && static_cast<int>(rows.size()) < spec.rows; ++row) {
    if (grid.Cell(row, page_col::kQualified) != "1") continue;
    const int r = GridNumber(grid, row, page_col::kPlayerId);
    if (!IsListedPlayer(p, r)) continue;
    const PlayerRecord& player = ListedPlayer(p, r);
    if (!LeaderListShowsTeam(p, player.PlayerTeamNumber)) continue;
    const int team = player.PlayerTeamNumber;
    std::string teamText = " FA ";
    if (LeagueTeamNumber(team)) {
      const TeamRecord* record = PageTeamRecord(p, team);
      std::string abbreviation = record ? record->TeamAbbreviation : std::string();
      // Makes the abbreviation exactly three characters, padding "NY" to "NY " and cutting a
      // longer one. A team without a record gives blanks.
      abbreviation.resize(3, ' ');
      teamText = abbreviation + " ";
    }
    // The text table may be shorter than the player number, hence the bounds check. A combined
    // text replaces the abbreviation and also marks the row, which later keeps it out of the team
    // colours.
    const std::string combo = r < static_cast<int>(combos.size()) ? combos[static_cast<std::size_t>(r)] : std::string();
    if (!combo.empty()) teamText = combo + " ";
    rows.push_back({r, team, !combo.empty()});
    columns[0].texts.push_back(spec.namePrefix + Trim(player.FirstName) + " " + Trim(player.LastName));
    columns[1].texts.push_back(teamText);
    for (std::size_t c = 0; c < spec.columns.size(); ++c)
      columns[2 + c].texts.push_back(LeaderFigureText(player, statSet, spec.columns[c].figure) + spec.columns[c].trailer);
  }
  // The heading spans the ordinal, name and team columns, and moves with their widths:
  // the name keeps room for the caption.
  const double ordinalWidth = 0.03 * N;
  const double headingWidth = spec.headingShare * N - spec.headingLess;
  FontSpec bold;
  bold.bold = true;
  // Asks for a name column wide enough that the caption fits the heading. With name 2000, caption
  // 1900, overlap 15 and heading 1500 the least is 2430; the name grows by 430 and the heading
  // becomes 1930, which is caption plus two overlaps. With a heading of 2500 the least is 1430 and
  // has no effect.
  columns[0].least =
      columns[0].width + f.page().Measure().WidthTwips(spec.caption, bold) + 2 * PanelFrame::kColumnOverlap - headingWidth;
  const std::vector<double> widths = f.FitColumns(columns, 0);
  const double headingFitted = headingWidth + (widths[0] - columns[0].width) + (widths[1] - columns[1].width);

  f.CurrentLeft = kTableLeft;
  f.Heading(spec.caption, headingFitted, f.LeaderLabelIndex == 0);
  f.SetLeaderBorderStart();
  for (std::size_t c = 0; c < spec.columns.size(); ++c)
    f.ColumnHeading(columns[2 + c].texts[0], widths[2 + c], TextAlign::Right);
  f.LeaderRowNumber = 0;
  // Set before the rows, because TableLeaderPhoto reads this index when the first row is painted.
  f.LeaderImageIndex = spec.firstPicture ? 1 : f.LeaderImageIndex + 1;

  auto& players = p.working->LeaguePlayerTable;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int r = rows[k].r;
    f.RosterIndex = r;
    ++f.LeaderRowNumber;
    f.RowStart(BareText(f.LeaderRowNumber), ordinalWidth, TextAlign::Right);
    const int first = f.LeaderLabelIndex;
    f.NextColumn(columns[0].texts[k], widths[0], TextAlign::Left);
    f.NextColumn(columns[1].texts[k], widths[1], TextAlign::Left);
    for (std::size_t c = 0; c < spec.columns.size(); ++c)
      f.NextColumn(columns[2 + c].texts[k + 1], widths[2 + c], TextAlign::Right);
    const int last = f.LeaderLabelIndex;

    const int team = rows[k].team;
    // Each label of the row, ordinal included, leads to the same player.
    for (int i = first; i <= last; ++i) f.page().PanelTargets[i] = PanelTarget{PanelTargetKind::Player, r, {}};
    if (!rows[k].combined && LeagueTeamNumber(team))
      TeamRowColours(f, first, last, team,
                     p.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && f.LeaderRowNumber == 1);
    if (f.LeaderRowNumber == 1) {
      // The photo name is mended on the table's own record; a listed copy's on a copy.
      const PlayerRecord& listed = ListedPlayer(p, r);
      PlayerRecord shown = listed;
      // ListedPlayer may return a record that is not in the league table, so the addresses are
      // compared. A negative r becomes a huge unsigned value and fails the size test before the
      // table is indexed.
      PlayerRecord& player = static_cast<std::size_t>(r) < players.size() && &listed == &players[static_cast<std::size_t>(r)]
                                 ? players[static_cast<std::size_t>(r)]
                                 : shown;
      // Comes after the row's labels because the picture is placed from the ordinal's label,
      // `first`.
      TableLeaderPhoto(f, spec, player, first);
    }
  }
  f.SetLeaderBorderStop();
}

namespace {

// The figure as a list's test reads it.
long long CountOf(const PlayerRecord& pr, int statSet, LeaderFigure figure) {
  double v = 0;
  // Goes through the displayed text, so the test agrees with what the list shows; a text that is
  // not a number counts as 0.
  return PlainNumber(LeaderFigureText(pr, statSet, figure), v) ? static_cast<long long>(v) : 0;
}

}  // namespace

void PaintPlayerList(PanelFrame& f, const LeaderList& list, bool batting, int statSet, const PlayerListLayout& layout,
                     double left, double top) {
  Program& p = f.program();
  TextGrid& grid = batting ? p.page->BatterGrid : p.page->PitcherGrid;
  grid.SortGeneric(list.sortColumn, false);
  // Advanced even if the list turns out empty, so each list uses up one picture number.
  ++f.LeaderImageIndex;
  f.LeaderRowNumber = 0;
  f.CurrentLeft = left;
  f.CurrentTop = top;
  f.Heading(list.caption, layout.headingShare * f.Metrics().newsWidth - layout.headingLess);
  f.SetLeaderBorderStart();
  // LeaderRowNumber is not advanced in this loop: StandardPlayerRow does it, and both the row
  // limit and the empty-list test below rely on that.
  for (int row = 1; row < grid.Rows() && f.LeaderRowNumber < layout.rows; ++row) {
    const int r = GridNumber(grid, row, page_col::kPlayerId);
    if (!IsListedPlayer(p, r)) continue;
    const PlayerRecord& pr = ListedPlayer(p, r);
    // LeaderListShowsTeam lets team 777 through whatever leagues are shown, so a list without
    // combined players has to reject it separately.
    if (!LeaderListShowsTeam(p, pr.PlayerTeamNumber) || (!layout.acrossLeagues && pr.PlayerTeamNumber == 777)) continue;
    if (list.test != LeaderListTest::Always) {
      const long long count = CountOf(pr, statSet, list.figure);
      // NotZero keeps a negative count and AboveZero drops it: -1 is listed by the first and
      // skipped by the second.
      if (list.test == LeaderListTest::NotZero ? count == 0 : count <= 0) continue;
    }
    // StandardPlayerRow is given just the value's text, so the player must be set in the frame
    // before the call.
    f.RosterIndex = r;
    const std::string value = LeaderFigureText(pr, statSet, list.figure);
    // "12" becomes " 12", while "-1" and an empty text stay unchanged: the minus sign takes the
    // place of the blank.
    f.StandardPlayerRow(layout.leadingBlank && !value.empty() && value[0] != '-' ? " " + value : value);
  }
  if (f.LeaderRowNumber == 0) f.NobodyListed(layout.headingShare * f.Metrics().newsWidth - layout.headingLess);
  f.SetLeaderBorderStop();
}

void PaintLeaderBand(PanelFrame& f, const LeaderList (&lists)[3], bool batting, int statSet, int rows,
                     bool leadingBlank) {
  const double W = f.Metrics().leaderWidth;
  f.Gap(kTableLeft);
  // Saved before the lists are painted, since each list moves the frame's current top; handing the
  // same value to all three keeps their headings level.
  const double blockRowTop = f.CurrentTop;
  const double lefts[3] = {kTableLeft, 0.345 * W, 0.68 * W};
  PlayerListLayout layout;
  layout.rows = rows;
  layout.leadingBlank = leadingBlank;
  for (int i = 0; i < 3; ++i) PaintPlayerList(f, lists[i], batting, statSet, layout, lefts[i], blockRowTop);
}

}  // namespace bb
