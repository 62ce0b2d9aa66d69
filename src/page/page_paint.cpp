/*
 * Lays out and fills the opening page in one call, PaintNews, from the window and control sizes it
 * is handed. Two early exits divide the work: a host session leaves after the leaders caption and
 * the edition, a busy session after the pictures and their lists, and a paint that passes both
 * sets result.full. Later rectangles are derived from earlier ones (league name, pictures, folder
 * line, maker's name, its frame, logos), so the steps can't be reordered freely. The standings
 * come before the grid that sits under them, and the chosen panel's painter runs near the end.
 * Items are looked up by name and index and keep their state between paints.
 */
#include "page/page_paint.h"

#include <algorithm>
#include <cctype>

#include "page/page_actions.h"
#include "page/page_bottom_grid.h"
#include "page/page_lookups.h"
#include "page/opening_page.h"
#include "page/page_model.h"
#include "page/page_standings.h"
#include "page/panel_frame.h"
#include "page/panel_painters.h"
#include "page/picture_names.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/calendar_state.h"
#include "program/directory_state.h"
#include "program/page_state.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/data_folders.h"
#include "store/league/league_data.h"

namespace bb {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
// Red goes in the lowest byte and blue in the highest of the three: Rgb(206, 211, 205) is 206 +
// 54016 + 13434880 = 13489102, or 0xCDD3CE.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr std::int32_t kNewsBackColor = Rgb(206, 211, 205);
constexpr std::int32_t kPageBackColor = Rgb(245, 246, 219);
constexpr char kTitle[] = "Varnix! PC Baseball";
// The maker's logo is 400 by 103.
constexpr double kLogoHeight = 330;

bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

DisplayItem& WindowLabel(OpeningPageModel& page, const std::string& name, int index = 0) {
  DisplayItem& item = page.Item(name, index, ItemKind::Text);
  item.backOpaque = true;
  return item;
}

DisplayItem& Control(OpeningPageModel& page, const std::string& name, const char* parent = nullptr) {
  DisplayItem& item = page.Item(name, 0, ItemKind::Control);
  // The parent is set just while the item has none, so a repaint leaves an existing tie alone.
  if (parent != nullptr && item.parent.name.empty()) page.SetParent(item, parent);
  return item;
}

// Draws an unfilled outline centred on a rectangle, its size given as shares of that rectangle.
// Around a width of 2000 at left 1000, a share of 1.05 gives 2100 from left 950. The rectangle
// must have its final place first, because the outline does not follow later moves.
void Frame(OpeningPageModel& page, int index, const TwipRect& around, double widthShare, double heightShare) {
  DisplayItem& shape = page.Item("MainMenuShape", index, ItemKind::Shape);
  shape.borderWidth = 1;
  shape.filled = false;
  const double w = around.width * widthShare, h = around.height * heightShare;
  shape.rect = {RoundTwips(around.left + around.width / 2.0 - w / 2), RoundTwips(around.top + around.height / 2.0 - h / 2),
                RoundTwips(w), RoundTwips(h)};
  shape.visible = true;
}

// The earliest unplayed game's date, as the leaders caption and the standings
// caption show it.
void NextGameDate(const Program& p, OpeningPageModel& page) {
  page.NextGameDateText = "Final";
  page.NextGameDateLongText = "Final";
  const auto& cal = *p.calendar;
  int best = 0, bestMonth = 0, bestDay = 0;
  // Games are numbered from 1, so the last usable index is the table's size less one. The stored
  // count is capped to that, and an empty table gives -1, which skips the loop.
  const int count = std::min<int>(cal.ScheduledGameCount, static_cast<int>(cal.ScheduleTable.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = cal.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.ScheduledGameStatus != 'U' && g.ScheduledGameStatus != 'N') continue;
    // Month times 100 plus day puts dates in order within a year: April 9 is 409 and comes before
    // April 10 at 410. The value 0 in best means nothing found yet.
    const int key = g.ScheduledMonth * 100 + g.ScheduledDay;
    if (best == 0 || key < best) {
      best = key;
      bestMonth = g.ScheduledMonth;
      bestDay = g.ScheduledDay;
    }
  }
  // With no game left to play, both texts keep the "Final" set at the top.
  if (best == 0) return;
  static const char* const kLong[] = {"",     "January", "February",  "March",   "April",    "May",     "June",
                                      "July", "August",  "September", "October", "November", "December"};
  page.NextGameDateText = PageMonthName(p, bestMonth) + SignedText(bestDay);
  page.NextGameDateLongText =
      std::string(bestMonth >= 1 && bestMonth <= 12 ? kLong[bestMonth] : "") + SignedText(bestDay);
}

// A played result of kind 'P' is enough, and so is a team entered on either side of one of the 15
// series in the five playoff tables. A bracket that is drawn up therefore counts before its first
// game is played.
bool AnyPlayoffGames(const Program& p) {
  const auto& cal = *p.calendar;
  const int count = std::min<int>(cal.GameResultCount, static_cast<int>(cal.GameResultTable.size()) - 1);
  for (int n = 1; n <= count; ++n)
    if (cal.GameResultTable[static_cast<std::size_t>(n)].ResultGameKind == 'P') return true;
  for (int b = 1; b <= 5; ++b) {
    const PlayoffStateRecord& r = cal.PlayoffTable[static_cast<std::size_t>(b)];
    for (int s = 1; s <= 15; ++s)
      if (r.SeriesHomeTeam[static_cast<std::size_t>(s)] > 0 || r.SeriesOtherTeam[static_cast<std::size_t>(s)] > 0) return true;
  }
  return false;
}

// Sets the two logos as squares, as high as the maker's frame and 80 away from it: index 0 on the
// right, index 1 on the left. Frame number 1 must already be placed. With no logo file the picture
// is emptied and hidden, so an earlier league's logo doesn't stay on show.
void LeagueLogos(Program& p, OpeningPageModel& page) {
  const DisplayItem& frame = page.Item("MainMenuShape", 1, ItemKind::Shape);
  const int side = frame.rect.height;
  auto logo = PanelPictureFile(PanelPicture::ListLogo, p.settings->TeamLogoFolder, p.rules->LeagueRules.LeagueLogoFile);
  for (int i : {0, 1}) {
    DisplayItem& image = page.Item("LeagueLogoImage", i, ItemKind::Picture);
    image.rect = {i == 0 ? frame.rect.Right() + 80 : frame.rect.left - side - 80, frame.rect.top, side, side};
    image.picture = logo ? PictureSource{PictureSource::Kind::File, logo->path.string(), {}, false} : PictureSource{};
    image.visible = logo.has_value();
  }
}

// A league folder far down the tree would run its line under the maker's name and past
// the window's edge: the folder's middle gives way to "...", keeping its start and the
// league's own folder at its end, and the line's tip holds the whole folder.
void FitFolderLine(OpeningPageModel& page, DisplayItem& label, const std::string& folder, int right) {
  label.tip.clear();
  // The label must come in with its left edge set and already sized to the whole folder, since its
  // right edge decides whether anything is cut. A line that fits keeps its caption and has no tip.
  if (label.rect.Right() <= right) return;
  // Cut points stay off the inside of a character of more than one byte.
  auto lead = [&](std::size_t i) { return i >= folder.size() || (static_cast<unsigned char>(folder[i]) & 0xC0) != 0x80; };
  // Builds the line with about keep bytes of the folder, the odd byte going to the end: keep 9
  // takes the first 4 and the last 5. In UTF-8 a byte of the form 10xxxxxx continues a character,
  // so the head moves back and the tail moves on past such bytes. Both moves shorten the text, so
  // the result holds at most keep bytes.
  auto line = [&](std::size_t keep) {
    std::size_t head = keep / 2, tail = folder.size() - (keep - keep / 2);
    while (head > 0 && !lead(head)) --head;
    while (tail < folder.size() && !lead(tail)) ++tail;
    return " League Folder: " + folder.substr(0, head) + "..." + folder.substr(tail) + " ";
  };
  // Binary search for the longest cut that fits. The whole folder is known to be too wide, so over
  // starts at its length; fits starts at 0, which is accepted unmeasured. For 20 bytes the first
  // try is 10, then 15 or 5, until the two bounds are neighbours.
  std::size_t fits = 0, over = folder.size();
  while (fits + 1 < over) {
    const std::size_t keep = (fits + over) / 2;
    label.caption = line(keep);
    page.AutoSize(label);
    (label.rect.Right() <= right ? fits : over) = keep;
  }
  // The last cut measured may have been one that was too wide, so the caption is built again from
  // the best one. If nothing fitted, that is just the dots.
  label.caption = line(fits);
  page.AutoSize(label);
  label.tip = " League Folder: " + folder + " ";
}

}  // namespace

std::string RecentLeagueText(const std::string& folder) {
  std::string text = folder.substr(0, std::min<std::size_t>(3, folder.size()));
  std::size_t last = std::string::npos;
  // Finds the last separator that still has text after it, so a separator at the very end is not
  // taken. "C:/Games/Old" becomes "C:/...Old"; a folder without a separator from the third
  // character on shows its first three characters alone.
  for (std::size_t i = 2; i + 1 < folder.size(); ++i)
    if (IsSeparator(folder[i])) last = i;
  if (last != std::string::npos) text += "..." + Trim(folder.substr(last + 1, 99));
  return text;
}

// The calendar, settings, page, rules and directory states must exist before a paint, as they are
// used directly.
PagePaintResult PaintNews(Program& p, OpeningPageModel& page, const PageGeometry& geo) {
  PagePaintResult result;
  const double windowW = geo.windowWidth, windowH = geo.windowHeight;
  page.SetCanvas(RoundTwips(windowW), RoundTwips(windowH));
  // Must come first: the leaders caption just below and the standings input further down both take
  // the date text it stores.
  NextGameDate(p, page);
  const auto& settings = p.settings->record;

  // The leaders caption and the edition.
  DisplayItem& leaders = WindowLabel(page, "RealLifeLeadersLabel");
  if (leaders.parent.name.empty()) page.SetParent(leaders, kLeaderPicture);
  const std::string leadersText =
      p.page->ShowRealLifeLeaders == 1 ? "Real Leaders" : "Replay Leaders - " + page.NextGameDateText;
  leaders.caption = " " + leadersText + " ";
  leaders.font.bold = true;
  leaders.foreColor = kWhite;
  page.AutoSize(leaders);
  DisplayItem& edition = WindowLabel(page, "CopyrightLabel");
  edition.caption = "   " + BareText(p.session.EditionYear) + " Edition   ";
  page.AutoSize(edition);
  // A host session has its two labels refreshed and nothing else; result.full stays unset and the
  // pictures keep their earlier state.
  if (p.session.InternetHostFlag == "Y") {
    page.Touch();
    return result;
  }

  // The frame, drawn on every paint from here on.
  DisplayItem& news = page.NewsPicture();
  DisplayItem& panel = page.LeaderPicture();
  news.backColor = panel.backColor = kNewsBackColor;
  news.filled = panel.filled = true;
  news.backOpaque = panel.backOpaque = true;
  leaders.backColor = settings.Get(setting::ThemeColor);
  // In a window 10000 wide each picture is 4950 wide, the left one at 30 and the right one at
  // 5020, which leaves 40 between them.
  const double pictureWidth = 0.495 * windowW, pictureLeft = 0.003 * windowW;
  const double pictureHeight = 0.815 * windowH;
  // The tops are not set here, because they hang on the league name's label, placed further down.
  // A busy paint returns before that and keeps the earlier tops.
  news.rect.left = RoundTwips(pictureLeft);
  news.rect.width = RoundTwips(pictureWidth);
  news.rect.height = RoundTwips(pictureHeight);
  panel.rect.left = RoundTwips(windowW - pictureWidth - pictureLeft);
  panel.rect.width = RoundTwips(pictureWidth);
  panel.rect.height = news.rect.height;
  const double W = pictureWidth, H = pictureHeight;
  // The panels' first rows start a share of the picture's height under its top.
  p.page->PageTopMargin = kPageTopMarginShare * H;
  DisplayItem& bracket = Control(page, "PlayoffBracketCommand");
  bracket.rect = {RoundTwips(pictureLeft + W / 2 - geo.bracketWidth / 2), RoundTwips(geo.commandTop + 1.15 * geo.commandHeight),
                  RoundTwips(geo.bracketWidth), RoundTwips(geo.bracketHeight)};
  // Comes ahead of AnyPlayoffGames, whose answer rests on the results and playoff tables in the
  // calendar.
  LoadGameScores(p);
  bracket.visible = AnyPlayoffGames(p);
  // There are five playoff tables, numbered from 1, so a higher stored number goes back to the
  // first.
  if (p.calendar->PlayoffNumber > 5) p.calendar->PlayoffNumber = 1;
  DisplayItem& viewList = Control(page, "StandingsPictureList", kNewsPicture);
  // An item inside a picture is placed from that picture's corner. That is why the panel list can
  // reuse this rectangle in the other picture, while the bracket button above, which has no
  // parent, needs pictureLeft added.
  viewList.rect = {RoundTwips(W - geo.listWidth - 20), RoundTwips(H - 1.15 * geo.listHeight), RoundTwips(geo.listWidth),
                   RoundTwips(geo.listHeight)};
  DisplayItem& panelList = Control(page, "LeaderPictureList", kLeaderPicture);
  panelList.rect = viewList.rect;
  DisplayItem& leagueList = Control(page, "OpeningLeagueList", kLeaderPicture);
  viewList.visible = panelList.visible = leagueList.visible = true;
  for (DisplayItem* list : {&viewList, &panelList, &leagueList}) list->backColor = kPageBackColor;
  // The leaders caption and the "L" button stand in the lists' row at the panel's left
  // edge (its middle holds the real or replay leaders caption). The caption is
  // switched by its click and kept for the run.
  DisplayItem& seasonOrPlayoffs = WindowLabel(page, kRegularPlayoffLeaderLabel);
  if (seasonOrPlayoffs.parent.name.empty()) page.SetParent(seasonOrPlayoffs, kLeaderPicture);
  if (Trim(seasonOrPlayoffs.caption).empty()) seasonOrPlayoffs.caption = kRegularSeasonLeadersCaption;
  seasonOrPlayoffs.font.bold = true;
  seasonOrPlayoffs.foreColor = kWhite;
  seasonOrPlayoffs.backColor = settings.Get(setting::ThemeColor);
  page.AutoSize(seasonOrPlayoffs);
  const int side = panelList.rect.height;
  seasonOrPlayoffs.rect.left = 60;
  seasonOrPlayoffs.rect.top = panelList.rect.top + (side - seasonOrPlayoffs.rect.height) / 2;
  // The button keeps its place whichever caption is shown.
  const int widest = std::max(seasonOrPlayoffs.rect.width,
                              page.Measure().WidthTwips(Trim(seasonOrPlayoffs.caption) == Trim(kPlayoffLeadersCaption)
                                                            ? kRegularSeasonLeadersCaption
                                                            : kPlayoffLeadersCaption,
                                                        seasonOrPlayoffs.font));
  DisplayItem& leagueCommand = Control(page, "LeagueCommand", kLeaderPicture);
  leagueCommand.rect = {seasonOrPlayoffs.rect.left + widest + RoundTwips(0.1 * geo.leagueListWidth), panelList.rect.top, side, side};
  leagueCommand.visible = true;
  seasonOrPlayoffs.visible = true;
  // The league list grows to show its entry whole, as far as the room between the
  // "L" button and the panel list leaves beside the leaders caption.
  const double gap = 0.05 * geo.leagueListWidth;
  // With the panel list at 4000, a basic league list width of 1000 (gap 50), the button ending at
  // 1500 and a caption 1200 wide, the room is 4000 - 50 - 1500 - 1200 - 100 = 1150. An entry
  // needing 1400 gets 1150 and the list starts at 2800. When room is short or negative, the basic
  // width is kept.
  const double room = panelList.rect.left - gap - (leagueCommand.rect.left + side) - leaders.rect.width - 2 * gap;
  const double leagueWidth = std::max(geo.leagueListWidth, std::min(geo.leagueTextWidth, room));
  leagueList.rect = {RoundTwips(panelList.rect.left - gap - leagueWidth), panelList.rect.top, RoundTwips(leagueWidth),
                     panelList.rect.height};
  DisplayItem& hideReal = WindowLabel(page, "HideRealStatsLabel");
  hideReal.caption = " Real Statistics Hidden ";
  page.AutoSize(hideReal);
  hideReal.visible = p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] != 0;

  const bool busy = p.session.GameInProgress == "Y" || p.session.InternetClientFlag == "Y" || p.session.BusyFlag == 1;
  // During a game, on a client or while the busy flag is set, the paint ends here. The standings,
  // the bottom grid and the panel keep what they last showed, and result.full stays unset.
  if (busy) {
    page.Touch();
    return result;
  }
  result.full = true;

  // The recent leagues.
  page.RecentEntries.clear();
  // Looks at the first 50 stored folders and leaves out those of three characters or fewer, such
  // as a bare drive root. A folder left out moves the later ones up, so an index into
  // RecentEntries need not match one into RecentLeagueFolders.
  for (std::size_t i = 0; i < p.settings->RecentLeagueFolders.size() && i < 50; ++i) {
    const std::string& folder = p.settings->RecentLeagueFolders[i];
    if (Trim(folder).size() > 3) page.RecentEntries.push_back(RecentLeagueText(folder));
  }
  DisplayItem& recent = Control(page, "RecentList");
  p.session.AutoPlayRunning = "N";
  if (DisplayItem* lists = page.Find("OpeningPicture")) lists->visible = false;

  // The league's name and folder.
  const std::string folder = p.folders.ActiveLeagueFolder.string();
  DisplayItem& folderLabel = WindowLabel(page, "PlayerDirLabel");
  folderLabel.caption = " League Folder: " + folder + " ";
  page.AutoSize(folderLabel);
  folderLabel.visible = true;
  std::string name = Trim(p.rules->AddressBookRecord.AddressBookLeagueName);
  DisplayItem& current = WindowLabel(page, "CurrentLabel");
  current.caption.clear();
  if (name.size() > 1) {
    // A closing separator is dropped first, or the part after the last separator would be empty:
    // "Leagues/Old/" gives "Old". A name of one character or none leaves the caption empty, which
    // also hides the outline below.
    if (IsSeparator(name.back())) name.pop_back();
    const std::size_t cut = name.find_last_of("/\\");
    current.caption = " " + (cut == std::string::npos ? name : name.substr(cut + 1)) + " ";
  }
  current.font.bold = true;
  current.font.points = 10;
  page.AutoSize(current);
  // The pictures' tops are worked out from this height, so a label without text still gets the
  // height of a line.
  if (current.rect.height == 0) current.rect.height = page.Measure().HeightTwips(current.font);
  current.rect.left = RoundTwips(windowW / 2 - current.rect.width / 2.0);
  current.rect.top = RoundTwips(geo.commandTop + geo.commandHeight + 0.2 * current.rect.height);
  current.tip = " League Folder: " + folder + " ";
  current.visible = true;
  DisplayItem& currentShape = page.Item("CurrentLabelShape", 0, ItemKind::Shape);
  currentShape.rect = current.rect;
  currentShape.borderWidth = 1;
  currentShape.visible = !current.caption.empty();
  // Both pictures start 1.2 label heights below the label's top: a label 300 high at 1000 puts
  // them at 1360. The folder line, the maker's name and its frame are placed from here on down.
  news.rect.top = panel.rect.top = RoundTwips(current.rect.top + 1.2 * current.rect.height);
  recent.rect = {RoundTwips(panel.rect.Right() - geo.recentListWidth), current.rect.top - RoundTwips(0.1 * current.rect.height),
                 RoundTwips(geo.recentListWidth), RoundTwips(geo.recentListHeight)};
  recent.visible = true;
  folderLabel.rect.left = news.rect.left;
  folderLabel.rect.top = RoundTwips(news.rect.Bottom() + 0.5 * folderLabel.rect.height);
  DisplayItem& maker = WindowLabel(page, "QVTImage");
  maker.caption = kTitle;
  maker.align = TextAlign::Center;
  maker.font.bold = true;
  maker.font.points = 9;
  maker.foreColor = kBlack;
  maker.backColor = kPageBackColor;
  // The maker's name stands where a logo 400 by 103 would, widened to its text.
  page.AutoSize(maker);
  maker.rect.height = RoundTwips(kLogoHeight);
  // The logo's shape gives 330 * 400 / 103, about 1282. Text 900 wide needs 1200 with its margin
  // and keeps 1282, while text 1500 wide widens the box to 1800.
  maker.rect.width = std::max(RoundTwips(kLogoHeight * 400 / 103), maker.rect.width + 300);
  maker.rect.left = RoundTwips(windowW / 2 - maker.rect.width / 2.0);
  maker.rect.top = RoundTwips(folderLabel.rect.top + 0.05 * maker.rect.height);
  maker.visible = true;
  Frame(page, 1, maker.rect, 1.05, 1.1);
  // Has to wait until the maker's name is placed, since its left edge, less half a line's height,
  // is the limit for the folder line.
  FitFolderLine(page, folderLabel, folder, maker.rect.left - RoundTwips(0.5 * folderLabel.rect.height));
  hideReal.rect.left = page.Find("MainMenuShape", 1)->rect.Right() + 1200;
  hideReal.rect.top = page.Find("MainMenuShape", 1)->rect.Bottom() - hideReal.rect.height;
  edition.rect.left = news.rect.left;
  edition.rect.top = RoundTwips(windowH - 1.2 * edition.rect.height);
  Frame(page, 2, edition.rect, 1.05, 1.15);

  // Teams in use; the free-agents notice.
  int teams = 0;
  // Numbers 81..200 belong to no league team and are passed over. A count of zero brings up the
  // free-agents notice below.
  for (int t = 1; t <= 240; ++t)
    if (LeagueTeamNumber(t) && p.directory->TeamTable[static_cast<std::size_t>(t)].TeamInUse == 1) ++teams;
  result.teamsInUse = teams;
  DisplayItem& noTeams = WindowLabel(page, "NoTeamsLabel");
  if (noTeams.parent.name.empty()) page.SetParent(noTeams, kNewsPicture);
  noTeams.caption = "This league only contains free agents.\r\r To create or import teams select 'Rosters'. ";
  noTeams.font.bold = true;
  noTeams.font.points = 10;
  noTeams.wordWrap = true;
  noTeams.rect.width = RoundTwips(0.8 * W);
  noTeams.rect.height = 3 * page.Measure().HeightTwips(noTeams.font);
  noTeams.rect.left = RoundTwips(W / 2 - noTeams.rect.width / 2.0);
  noTeams.rect.top = RoundTwips(0.2 * H);
  noTeams.align = TextAlign::Center;
  noTeams.visible = teams == 0;
  noTeams.z = 5;

  // The leagues the panels list.
  const int leagueChoice = settings.Get(setting::LeaderLeagueChoice);
  // Both leagues, one of them, or (a stored choice outside the list) none.
  p.page->ShownLeagueFlags = leagueChoice == 0   ? std::array<int, 2>{1, 1}
                             : leagueChoice == 1 ? std::array<int, 2>{1, 0}
                             : leagueChoice == 2 ? std::array<int, 2>{0, 1}
                                                 : std::array<int, 2>{0, 0};
  DisplayItem& projection = WindowLabel(page, "ProjectionLabel");
  projection.caption = " Projection ";
  page.AutoSize(projection);
  projection.visible = ProjectionLabelShown(p.folders.ActiveLeagueFolder);
  projection.rect.left = current.rect.Right() + 300;
  projection.rect.top = current.rect.top;
  DisplayItem& alternate = WindowLabel(page, "AlternateRealityModeLabel");
  alternate.caption = " Alternate Reality Mode ";
  page.AutoSize(alternate);
  alternate.visible = p.rules->LeagueRules.LeagueRuleFlags[rule_flag::kAlternateRealityRatings] == 1;
  alternate.rect.left = RoundTwips(current.rect.left - alternate.rect.width - 300);
  alternate.rect.top = current.rect.top;

  // The lists' indexes: a stored choice outside its list selects the first entry
  // (the panel) or no view.
  p.page->Guards.ListClickSuppress = 1;
  const int panelEntries = static_cast<int>(p.page->Lists.PanelEntries.size());
  int panelChoice = settings.Get(setting::LeaderPanelChoice);
  // (Lists not made yet, before the first preparation, leave the stored choice.)
  if (panelEntries > 0 && panelChoice > panelEntries - 1) {
    panelChoice = 0;
    p.settings->record.Set(setting::LeaderPanelChoice, 0);
  }
  page.PanelChoice = panelChoice;
  page.ViewChoice = settings.Get(setting::BottomViewChoice);
  p.page->Guards.ListClickSuppress = 0;
  // Hidden before the standings are painted, so that an image shown by an earlier paint doesn't
  // linger.
  for (int d = 1; d <= 12; ++d)
    if (DisplayItem* image = page.Find("DivisionLeaderImage", d)) image->visible = false;
  p.session.BusyFlag = 0;
  Frame(page, 3, news.rect, 1, 1);
  Frame(page, 4, panel.rect, 1, 1);

  // The standings, the grid under them and the standings' finish.
  StandingsInput standings;
  standings.width = W;
  standings.height = H;
  standings.scrollHeight = geo.scrollHeight;
  // The ratio is taken against the height plus 10: 22000 by 9990 gives exactly 2.2 and counts as
  // wide.
  standings.wideWindow = windowW / (windowH + 10) >= 2.2;
  standings.secondPage = page.StandingsScrollValue == 2;
  standings.nextGameDateText = page.NextGameDateText;
  const StandingsResult s = PaintStandings(p, page, standings);
  // The leaders caption stands in the panel's middle unless the league list reaches
  // it; then, where the room between the "L" button and the list holds it, it is
  // centred there.
  double leadersCentre = W / 2;
  const int buttonRight = leagueCommand.rect.left + leagueCommand.rect.width;
  // With a picture width of 4950, a caption 1200 wide centred at 2475 would end at 3075, past a
  // list starting at 2800. If the button ends at 1500, the 1300 between them holds the caption,
  // and its centre moves to 2150.
  if (leadersCentre + leaders.rect.width / 2.0 > leagueList.rect.left &&
      leagueList.rect.left - buttonRight > leaders.rect.width)
    leadersCentre = (buttonRight + leagueList.rect.left) / 2.0;
  leaders.rect.left = RoundTwips(leadersCentre - leaders.rect.width / 2.0);
  leaders.rect.top = RoundTwips(H - leaders.rect.height - 80);
  leaders.visible = true;
  BottomGridInput grid;
  grid.width = W;
  grid.height = H;
  // Takes the greatest lower edge among the painted labels, so the order in which they were laid
  // out doesn't matter. This is why the standings must be painted before the grid.
  for (int i = 1; i <= s.labelCount; ++i)
    grid.standingsBottom = std::max<double>(grid.standingsBottom, page.Find(kStandingsLabel, i)->rect.Bottom());
  grid.lastLabelHeight = kPageLabelHeight;
  grid.viewListHeight = geo.listHeight;
  const DisplayItem* standingsCaption = page.Find("RealLifeStandingsLabel");
  grid.captionHeight = standingsCaption && standingsCaption->visible ? standingsCaption->rect.height : 0;
  grid.teamsInUse = teams;
  grid.view = page.ViewChoice;
  PaintBottomGrid(p, page, grid);
  DisplayItem& scroll = Control(page, "StandingsScroll", kNewsPicture);
  scroll.rect = {RoundTwips(W / 2 - geo.scrollWidth / 2), RoundTwips(H - 1.5 * geo.scrollHeight), RoundTwips(geo.scrollWidth),
                 RoundTwips(geo.scrollHeight)};
  scroll.visible = s.scrollShown;
  // A scroll bar on show ends 90 above the picture's lower edge; the top given just before stays
  // in force for a hidden one.
  if (s.scrollShown) scroll.rect.top = RoundTwips(H - geo.scrollHeight - 90);

  // The panel.
  PanelMetrics metrics;
  metrics.newsWidth = W;
  metrics.leaderWidth = W;
  metrics.labelHeight = kPageLabelHeight;
  metrics.choiceListTop = panelList.rect.top;
  PanelFrame frame(p, page, metrics);
  // Reset and Finish run whether or not a painter is found, so a choice without a painter still
  // goes through both.
  frame.Reset();
  frame.RowOverlap = 9;
  bool replay = false;
  for (int t = 1; t <= 240; ++t) {
    const TeamRecord& r = p.directory->TeamTable[static_cast<std::size_t>(t)];
    if (LeagueTeamNumber(t) && r.TeamInUse == 1 && (r.ReplayWins > 0 || r.ReplayLosses > 0)) replay = true;
  }
  // The order of these tests sets their rank. Set 2, the replay figures, is taken once a team in
  // use has a replay win or loss; showing real leaders turns that to 1; hiding real statistics
  // comes last and forces 2 whatever came before.
  int statSet = replay ? 2 : 1;
  if (p.page->ShowRealLifeLeaders == 1) statSet = 1;
  if (p.rules->LeagueRules.LeagueRuleOptions[rule_option::kHideRealStats] == 1) statSet = 2;
  p.page->PageStatSet = statSet;
  // Grids that are not filled yet have too few columns, and a negative stored choice has no entry;
  // in both cases no painter runs and the team number of the last paint stays.
  if (p.page->BatterGrid.Columns() > 4 && panelChoice >= 0 && panelChoice < panelEntries) {
    const std::string& text = p.page->Lists.PanelEntries[static_cast<std::size_t>(panelChoice)];
    // The first 13 entries are general panels and the teams follow, so choice 15 reads
    // PanelTeamChoices[2]. Choices below 13, or beyond the team list, give team 0.
    const std::size_t teamEntry = static_cast<std::size_t>(panelChoice) >= 13 ? static_cast<std::size_t>(panelChoice) - 13 : 0;
    page.PanelTeamNumber = panelChoice >= 13 && teamEntry < p.page->Lists.PanelTeamChoices.size()
                               ? p.page->Lists.PanelTeamChoices[teamEntry]
                               : 0;
    // The painter takes its team and its starting height from the frame, so both are set before it
    // is called.
    frame.PanelTeamNumber = page.PanelTeamNumber;
    frame.CurrentTop = p.page->PageTopMargin;
    if (PanelPainter painter = PanelPainterFor(PanelPainters(), text)) painter(frame);
  }
  frame.Finish();

  page.PagePainted = true;
  LeagueLogos(p, page);
  if (!page.StartUpScreenShown) {
    // The flag is raised even when the stored choice is outside 1..7, so the start-up screen is
    // asked for at most once per page model, on its first full paint.
    page.StartUpScreenShown = true;
    const int choice = settings.Get(setting::StartUpScreen);
    if (choice >= 1 && choice <= 7) result.startUpScreen = choice;
  }
  page.Touch();
  return result;
}

}  // namespace bb
