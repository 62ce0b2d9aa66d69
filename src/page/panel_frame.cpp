/*
 * Builds the lists of the panel picture out of numbered labels, borders and pictures that are
 * reused from paint to paint. Reset clears the last paint, Heading, RowStart and NextColumn add
 * cells one after another, and Finish shows the labels used and hides the rest. Rows and columns
 * are placed from the unrounded place of the cell before them, so the order of the calls is the
 * layout. LeaderLabelIndex, LeaderImageIndex, LeaderBorderIndex and LeaderRowNumber are shared
 * cursors. RosterIndex, WorkTeamNumber and PanelTeamNumber say whom the display methods show and
 * have to be set before those are called.
 */
#include "page/panel_frame.h"

#include <algorithm>

#include "page/page_lookups.h"
#include "page/picture_names.h"
#include "platform/bytes/bytes.h"
#include "platform/grid/number_text.h"
#include "program/directory_state.h"
#include "program/listed_players.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "records/player/player_record.h"
#include "game/game_preferences.h"

namespace bb {
namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kBlack = 0;
// Pictures lie over the labels they stand beside.
constexpr int kFrontZ = 10;
constexpr char kTeamImage[] = "TeamImage";
constexpr char kCoachImage[] = "CoachImage";

bool LeagueTeamNumber(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

TwipRect Rounded(const PanelFrame::Place& place) {
  return {RoundTwips(place.left), RoundTwips(place.top), RoundTwips(place.width), RoundTwips(place.height)};
}

PictureSource FileSource(const MediaFile& file) {
  PictureSource s;
  s.kind = PictureSource::Kind::File;
  s.file = file.path.string();
  return s;
}

}  // namespace

int RoundTwips(double twips) { return static_cast<int>(LayoutWhole(twips)); }

PanelFrame::PanelFrame(Program& p, OpeningPageModel& page, const PanelMetrics& metrics)
    : p_(p), page_(page), m_(metrics) {}

// The number goes through Clamp here as it does for places_, so a label and its stored place stay
// a pair. Parent, opaque background and first height are set once, when the item is new.
DisplayItem& PanelFrame::Label(int index) {
  DisplayItem& item = page_.Item(kPanelLabel, Clamp(index), ItemKind::Text);
  if (item.parent.name.empty()) {
    page_.SetParent(item, kLeaderPicture);
    item.backOpaque = true;
    item.rect.height = RoundTwips(m_.labelHeight);
  }
  return item;
}

// Uses the number as it comes, so callers test it against 0..kPanelImageLast first.
DisplayItem& PanelFrame::Image(int index) {
  DisplayItem& item = page_.Item(kPanelImage, index, ItemKind::Picture);
  if (item.parent.name.empty()) {
    page_.SetParent(item, kLeaderPicture);
    item.visible = false;
  }
  return item;
}

// Leaves the list pictures to Finish and NobodyListed. CurrentLeft and CurrentTop keep their old
// values, so they have to be set before the first Heading.
void PanelFrame::Reset() {
  page_.PanelTargets.clear();
  for (int i = 1; i <= kPanelLabelLast; ++i) {
    DisplayItem* label = page_.Find(kPanelLabel, i);
    if (label != nullptr) BlankPageLabel(*label);
  }
  for (int b = 1; b <= kPanelBorderLast; ++b) {
    DisplayItem& border = page_.Item(kPanelBorder, b, ItemKind::Shape);
    if (border.parent.name.empty()) page_.SetParent(border, kLeaderPicture);
    border.visible = false;
    border.borderWidth = 1;
    border.filled = false;
    border.rect = {-99, -99, 5, 5};
    border.z = kFrontZ;
  }
  for (const char* name : {kTeamImage, kCoachImage, "UniformImage", "TeamLabel", "StreakLabel"}) {
    if (DisplayItem* item = page_.Find(name)) item->visible = false;
  }
  for (int u : {1, 2}) {
    if (DisplayItem* item = page_.Find("UniformImage", u)) item->visible = false;
  }
  places_.fill(Place{});
  LeaderLabelIndex = 0;
  LeaderImageIndex = 0;
  LeaderBorderIndex = 0;
  LeaderRowNumber = 0;
  page_.Touch();
}

void PanelFrame::Finish() {
  LeaderLabelIndex = std::min(LeaderLabelIndex, kPanelLabelLast);
  for (int i = 1; i <= kPanelLabelLast; ++i) {
    if (i <= LeaderLabelIndex) {
      Label(i).visible = true;
    } else if (DisplayItem* label = page_.Find(kPanelLabel, i)) {
      label->visible = false;
    }
  }
  for (int i = std::max(LeaderImageIndex + 1, 0); i <= kPanelImageLast; ++i) {
    if (DisplayItem* image = page_.Find(kPanelImage, i)) image->visible = false;
  }
  // The first leader's picture sets one factor for all of them: it may not reach
  // above 50 twips under the panel's top, nor be taller than 2.9 labels.
  auto scaleAll = [this](double f) {
    for (int i = 0; i <= kPanelImageLast; ++i) {
      DisplayItem* image = page_.Find(kPanelImage, i);
      if (image == nullptr) continue;
      // The bottom edge is held, as a picture stands on its row, so it is read before the height
      // changes.
      const int bottom = image->rect.Bottom();
      image->rect.height = RoundTwips(image->rect.height * f);
      image->rect.width = RoundTwips(image->rect.width * f);
      image->rect.top = bottom - image->rect.height;
    }
  };
  const DisplayItem* first = page_.Find(kPanelImage, 1);
  if (first != nullptr && first->visible && first->rect.top < 50 && first->rect.height > 0) {
    // With top 20 and height 300 the factor is (20 + 300 - 50) / 300 = 0.9: the height becomes 270
    // and, with the bottom held at 320, the top lands on 50. A picture that ends at 50 or above
    // gives 0 or less and is not scaled.
    const double h = first->rect.height;
    const double f = (first->rect.top + h - 50) / h;
    if (f > 0) scaleAll(std::min(f, 1.0));
  }
  first = page_.Find(kPanelImage, 1);
  // Tests the height left by the first scaling, so both limits can apply in turn. At 232-twip
  // labels the limit is 672.8, and a height of 800 would be scaled by 0.841.
  if (first != nullptr && first->visible && first->rect.height > 2.9 * m_.labelHeight) {
    scaleAll(2.9 * m_.labelHeight / first->rect.height);
  }
  page_.Touch();
}

// The next cell is computed from the exact place stored here; the item gets a rounded copy, so
// rounding errors do not add up across a row.
DisplayItem& PanelFrame::PlaceLabel(int index, const Place& place) {
  places_[Clamp(index)] = place;
  DisplayItem& item = Label(index);
  item.rect = Rounded(place);
  return item;
}

// A first heading restarts the numbering at label 1. The position comes from CurrentLeft and
// CurrentTop, unlike that of rows. LeaderRowNumber is left alone, so it has to be set to 0 for a
// new list whose rows should count from 1.
DisplayItem& PanelFrame::Heading(const std::string& caption, double width, bool first) {
  LeaderLabelIndex = first ? 1 : LeaderLabelIndex + 1;
  DisplayItem& item = PlaceLabel(LeaderLabelIndex, {CurrentLeft, CurrentTop, width, m_.labelHeight});
  item.caption = caption;
  item.align = TextAlign::Center;
  item.font.bold = true;
  item.backColor = kBlack;
  item.foreColor = kWhite;
  return item;
}

DisplayItem& PanelFrame::ColumnHeading(const std::string& caption, double width, TextAlign align) {
  DisplayItem& item = NextColumn(caption, width, align);
  item.backColor = kBlack;
  item.foreColor = kWhite;
  return item;
}

// LeaderImageIndex must already stand on this list's picture, or another list's photo is hidden.
DisplayItem& PanelFrame::NobodyListed(double width) {
  // No leader either: the list's photo from an earlier paint goes.
  if (DisplayItem* photo = page_.Find(kPanelImage, LeaderImageIndex)) photo->visible = false;
  return RowStart(" None", width, TextAlign::Center);
}

// Goes below the label placed last. The cells of a row share top and height, so it does not matter
// how many the row above had.
DisplayItem& PanelFrame::RowStart(const std::string& caption, double width, TextAlign align) {
  const Place& previous = places_[Clamp(LeaderLabelIndex)];
  ++LeaderLabelIndex;
  DisplayItem& item =
      PlaceLabel(LeaderLabelIndex, {CurrentLeft, previous.top + previous.height - RowOverlap, width, m_.labelHeight});
  item.caption = caption;
  item.align = align;
  return item;
}

DisplayItem& PanelFrame::NextColumn(const std::string& caption, double width, TextAlign align) {
  // A copy, because it is read again for CurrentTop after PlaceLabel has written to places_, which
  // would be the same entry if Clamp gave both numbers one slot.
  const Place previous = places_[Clamp(LeaderLabelIndex)];
  ++LeaderLabelIndex;
  DisplayItem& item =
      PlaceLabel(LeaderLabelIndex, {previous.left + previous.width - kColumnOverlap, previous.top, width, m_.labelHeight});
  item.caption = caption;
  item.align = align;
  CurrentTop = previous.top + previous.height;
  return item;
}

double PanelFrame::ColumnNeed(const TableColumn& column) const {
  const TextMeasure& measure = page_.Measure();
  const double blank = measure.WidthTwips(" ", FontSpec{});
  double need = column.least;
  for (const std::string& text : column.texts) {
    // The blanks on the side a text is pushed to place it; those on the other side
    // show nothing.
    std::string placed = text;
    // For a text of blanks find_first_not_of gives npos; the min turns that into the whole length,
    // so the text ends up empty and is skipped. Leading blanks of a left-aligned text are kept and
    // measured, since they push it to the right.
    if (column.align == TextAlign::Right) placed.erase(0, std::min(placed.size(), placed.find_first_not_of(' ')));
    else placed = TrimRight(placed);
    if (placed.empty()) continue;
    // Both neighbours overlap the label by kColumnOverlap; a blank keeps the texts apart.
    need = std::max(need, measure.WidthTwips(placed, FontSpec{}) + 2 * kColumnOverlap + blank);
  }
  return need;
}

// Widens columns to their need and takes the extra from columns with room to spare. Widths 100,
// 200, 60 with needs 120, 150, 60 and room 1 become 120, 180, 60, the same total. What the spare
// room cannot cover stays owed, and the table gets wider by that much.
std::vector<double> PanelFrame::FitColumns(const std::vector<TableColumn>& columns, std::size_t room) const {
  std::vector<double> widths, needs;
  double owed = 0;
  for (const TableColumn& c : columns) {
    needs.push_back(ColumnNeed(c));
    widths.push_back(std::max(c.width, needs.back()));
    owed += widths.back() - c.width;
  }
  // The name first, then the others from the last: the figures keep their places
  // where they need nothing.
  std::vector<std::size_t> givers;
  if (room < columns.size()) givers.push_back(room);
  for (std::size_t c = columns.size(); c-- > 0;)
    if (c != room) givers.push_back(c);
  for (std::size_t c : givers) {
    if (owed <= 0) break;
    const double give = std::min(owed, std::max(0.0, widths[c] - needs[c]));
    widths[c] -= give;
    owed -= give;
  }
  return widths;
}

// Going 2.3 label heights down from the last row's top leaves 1.3 empty, about 302 twips for
// labels of 232. The next Heading starts at the left and top set here.
void PanelFrame::Gap(double columnLeft) {
  const Place& previous = places_[Clamp(LeaderLabelIndex)];
  CurrentLeft = columnLeft;
  CurrentTop = previous.top + 2.3 * previous.height;
}

// Belongs right after the block's top left label, and SetLeaderBorderStop right after its bottom
// right one. The index is raised before the range test, so past the last border the matching stop
// does nothing either and the previous frame keeps its size.
void PanelFrame::SetLeaderBorderStart() {
  ++LeaderBorderIndex;
  if (LeaderBorderIndex < 1 || LeaderBorderIndex > kPanelBorderLast) return;
  DisplayItem& border = page_.Item(kPanelBorder, LeaderBorderIndex, ItemKind::Shape);
  if (border.parent.name.empty()) page_.SetParent(border, kLeaderPicture);
  const TwipRect label = Label(LeaderLabelIndex).rect;
  border.rect.left = label.left;
  border.rect.top = label.top;
  border.visible = false;
}

void PanelFrame::SetLeaderBorderStop() {
  if (LeaderBorderIndex < 1 || LeaderBorderIndex > kPanelBorderLast) return;
  DisplayItem& border = page_.Item(kPanelBorder, LeaderBorderIndex, ItemKind::Shape);
  const TwipRect label = Label(LeaderLabelIndex).rect;
  border.rect.width = label.Right() - border.rect.left;
  border.rect.height = label.Bottom() - border.rect.top;
  border.borderWidth = 1;
  border.filled = false;
  border.visible = true;
  border.z = kFrontZ;
}

// Lays the first three cells of a row: ordinal, last name and team. A RosterIndex that is not
// listed still gets its row, with an empty name, so the list keeps its shape.
void PanelFrame::DisplayOpeningSnapShotPlayerAndTeam() {
  const PlayerRecord* player = IsListedPlayer(p_, RosterIndex) ? &ListedPlayer(p_, RosterIndex) : nullptr;
  RowStart(SignedText(LeaderRowNumber), 0.03 * m_.newsWidth, TextAlign::Right);
  NextColumn("   " + (player ? Trim(player->LastName) : std::string()), 0.15 * m_.newsWidth, TextAlign::Left);
  std::string team = " FA ";
  if (player != nullptr && LeagueTeamNumber(player->PlayerTeamNumber)) {
    const TeamRecord* record = PageTeamRecord(p_, player->PlayerTeamNumber);
    std::string abbreviation = record ? record->TeamAbbreviation : std::string();
    // Padded or cut to three characters, so the team texts line up; a missing record gives three
    // blanks.
    abbreviation.resize(3, ' ');
    team = abbreviation + " ";
  }
  const auto& combos = p_.reports->ComboTeamsText;
  // A text in ComboTeamsText replaces the player's own team; the range is tested first because
  // RosterIndex may lie outside that list.
  if (RosterIndex >= 0 && RosterIndex < static_cast<int>(combos.size()) &&
      !combos[static_cast<std::size_t>(RosterIndex)].empty()) {
    team = combos[static_cast<std::size_t>(RosterIndex)] + " ";
  }
  NextColumn(team, 0.085 * m_.newsWidth, TextAlign::Left);
  const Place& last = places_[Clamp(LeaderLabelIndex)];
  CurrentTop = last.top + last.height;
}

void PanelFrame::Colour(int first, int last, std::int32_t back, std::int32_t fore) {
  for (int i = std::max(first, 1); i <= last; ++i) {
    DisplayItem& label = Label(i);
    label.backColor = back;
    label.foreColor = fore;
  }
}

void PanelFrame::DisplaySnapShotImageAndColor() {
  // A row is taken to be the last four labels: ordinal, name, team and value. With
  // LeaderLabelIndex at 11 that is 8..11, so this has to be called right after the value cell.
  const int first = LeaderLabelIndex - 3;
  for (int i = std::max(first, 1); i <= LeaderLabelIndex; ++i) {
    page_.PanelTargets[i] = PanelTarget{PanelTargetKind::Player, RosterIndex, {}};
  }
  if (!IsListedPlayer(p_, RosterIndex)) return;
  const PlayerRecord& listed = ListedPlayer(p_, RosterIndex);
  // A photo name that fails its test is mended on the record in memory; a combined
  // entry's on the copy this paint shows.
  auto& table = p_.working->LeaguePlayerTable;
  // The address comparison tells whether ListedPlayer returned the table's own entry. If so,
  // changes made through player stay in the table; otherwise they go to this copy and end with the
  // call.
  PlayerRecord shown = listed;
  PlayerRecord& player = static_cast<std::size_t>(RosterIndex) < table.size() &&
                                 &listed == &table[static_cast<std::size_t>(RosterIndex)]
                             ? table[static_cast<std::size_t>(RosterIndex)]
                             : shown;
  const auto& combos = p_.reports->ComboTeamsText;
  const bool combined = RosterIndex < static_cast<int>(combos.size()) && !combos[static_cast<std::size_t>(RosterIndex)].empty();
  const int team = player.PlayerTeamNumber;
  // A combined row keeps the colours its labels already have. The range test also guards the
  // TeamTable index.
  if (team >= 1 && team <= kTeamNumberCapacity && !combined) {
    const bool highlight = p_.settings->record.Get(setting::HighlightLeagueLeaders) == 1 && LeaderRowNumber == 1;
    const TeamRecord& record = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    // A team whose two colours are one (a record never given colours) is shown black
    // on white, which can be read.
    if ((highlight || IsFavoriteTeam(p_, team)) && record.HomeBackColor != record.HomeForeColor) {
      Colour(first, LeaderLabelIndex, record.HomeBackColor, record.HomeForeColor);
    } else {
      Colour(first, LeaderLabelIndex, kWhite, kBlack);
    }
  }
  if (LeaderRowNumber != 1) return;

  if (LeaderImageIndex < 0 || LeaderImageIndex > kPanelImageLast) return;
  DisplayItem& image = Image(LeaderImageIndex);
  image.visible = false;
  if (RosterIndex < 1) return;
  image.tip = " " + Trim(player.FirstName) + " " + Trim(player.LastName) + " ";
  // With a leaderWidth of 5000 the photo is 345.5 by 518.25. Its bottom lies on the bottom of the
  // row: for a name cell at 1000 and labels of 232 the top is 1000 + 232 - 518.25 = 713.75.
  const double width = 0.0691 * m_.leaderWidth;
  const double height = 1.5 * width;
  const Place& ordinal = places_[Clamp(first)];
  const Place& name = places_[Clamp(first + 1)];
  const double labelOneHeight = Label(1).rect.height;
  image.rect = {RoundTwips(ordinal.left - 0.005 * m_.leaderWidth), RoundTwips(name.top + labelOneHeight - height),
                RoundTwips(width), RoundTwips(height)};
  image.z = kFrontZ;
  const bool genericOption = p_.settings->record.Get(setting::GenericPhotoIfMissing) == 1;
  // A photo file is preferred to a generic picture. With neither, the image stays hidden and its
  // old picture is dropped.
  LeaderPhotoPick pick = PickLeaderPhoto(player, p_.settings->PlayerPhotoFolder, LeaderImageIndex, genericOption);
  if (pick.photo) {
    image.picture = FileSource(*pick.photo);
    image.visible = true;
  } else if (pick.generic) {
    image.picture = PictureSource{PictureSource::Kind::Generic, {}, GenericRoleName(pick.generic->role),
                                  pick.generic->mirrored};
    image.visible = true;
  } else {
    image.picture = PictureSource{};
  }
}

// Stands the logo of WorkTeamNumber on the top edge of the newest label, 1.9 * 232 = 440.8 twips
// square at labels of 232. The tip is cleared because the same pictures also serve for player
// photos.
void PanelFrame::DisplaySnapShotTeamPhoto() {
  if (LeaderImageIndex < 0 || LeaderImageIndex > kPanelImageLast) return;
  DisplayItem& image = Image(LeaderImageIndex);
  const double side = 1.9 * m_.labelHeight;
  const Place& row = places_[Clamp(LeaderLabelIndex)];
  image.rect = {RoundTwips(row.left - 80), RoundTwips(row.top - side), RoundTwips(side), RoundTwips(side)};
  image.z = kFrontZ;
  image.tip.clear();
  image.visible = false;
  image.picture = PictureSource{};
  // The team's record as the directory in memory holds it: a paint reads no file.
  ShowTeamLogo(p_, image, WorkTeamNumber);
}

void ShowTeamLogo(const Program& p, DisplayItem& image, int team) {
  // Starting hidden and empty keeps the logo of an earlier paint from staying when the team has no
  // record or its file fails.
  image.visible = false;
  image.picture = PictureSource{};
  const TeamRecord* record = PageTeamRecord(p, team);
  if (record == nullptr) return;
  const auto& folder = p.settings->TeamLogoFolder;
  if (auto logo = PanelPictureFile(PanelPicture::ListLogo, folder, record->TeamLogoFile)) {
    image.picture = FileSource(*logo);
    image.visible = true;
    return;
  }
  // A logo that fails leaves the picture hidden; the city's own picture is only put
  // behind it.
  if (auto city = ResolveMediaFile(folder, Trim(record->TeamCity) + ".jpg"); city && city->size > 25) {
    image.picture = FileSource(*city);
  }
}

// The place is worked out even when no logo is found, because DisplayCoachImage measures from it
// and so has to come second. Width and height are set before left and top, which depend on them.
void PanelFrame::DisplayLogo() {
  DisplayItem& image = page_.Item(kTeamImage, 0, ItemKind::Picture);
  if (image.parent.name.empty()) page_.SetParent(image, kLeaderPicture);
  image.visible = false;
  image.picture = PictureSource{};
  image.rect.width = RoundTwips(kTeamImageSide);
  image.rect.height = RoundTwips(kTeamImageSide);
  if (const TeamRecord* team = PageTeamRecord(p_, PanelTeamNumber)) {
    if (auto logo = PanelPictureFile(PanelPicture::FavouriteLogo, p_.settings->TeamLogoFolder, TrimRight(team->TeamLogoFile))) {
      image.picture = FileSource(*logo);
      image.visible = true;
    }
  }
  image.rect.left = RoundTwips(m_.leaderWidth - image.rect.width - 40);
  image.rect.top = RoundTwips(m_.choiceListTop - 1.1 * image.rect.height);
  image.z = kFrontZ;
}

void PanelFrame::DisplayCoachImage() {
  DisplayItem& coach = page_.Item(kCoachImage, 0, ItemKind::Picture);
  if (coach.parent.name.empty()) page_.SetParent(coach, kLeaderPicture);
  const DisplayItem& logo = page_.Item(kTeamImage, 0, ItemKind::Picture);
  coach.rect.height = logo.rect.height;
  coach.rect.width = RoundTwips(0.666 * logo.rect.height);
  // A hidden logo still gives the coach's left edge and size, but the top then falls back to 40.
  coach.rect.top = logo.visible ? logo.rect.top : 40;
  coach.rect.left = logo.rect.left - coach.rect.width - 40;
  coach.z = kFrontZ;
  coach.visible = false;
  coach.picture = PictureSource{};
  if (PanelTeamNumber < 1 || PanelTeamNumber > kTeamNumberCapacity) return;
  const ManagerRecord& manager = p_.directory->ManagerTable[static_cast<std::size_t>(PanelTeamNumber)];
  if (auto photo = PanelPictureFile(PanelPicture::CoachPhoto, p_.settings->PlayerPhotoFolder, manager.ManagerPhotoFile)) {
    coach.picture = FileSource(*photo);
    coach.visible = true;
  }
}

// Needs RosterIndex set. The row number is raised first, as it is both the ordinal printed and the
// test for the row that gets the photo. The value is the fourth cell, which
// DisplaySnapShotImageAndColor counts back from.
void PanelFrame::StandardPlayerRow(const std::string& valueText) {
  ++LeaderRowNumber;
  DisplayOpeningSnapShotPlayerAndTeam();
  NextColumn(valueText + " ", 0.05 * m_.newsWidth, TextAlign::Right);
  DisplaySnapShotImageAndColor();
}

}  // namespace bb
