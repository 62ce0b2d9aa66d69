/*
 * Shows ten player cards in one window, for one side's batting order or its defence, and answers
 * the clicks on them. DisplayPlayerCards runs the whole pass: it lays out the window, hides and
 * places each card, has BuildCardContents gather the players' data from the game, then fills the
 * cards that have a player. Filling relies on the sizes and items the placing step made, so that
 * order must stay. PlayerCardsState links the passes: a click changes its side and view for the
 * next display, and its slot and index tables tell which player a clicked card shows.
 */
#include "game/cards/all_player_cards.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/cards/card_tables.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "platform/media/media_files.h"
#include "platform/numbers/index_cast.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/career_totals.h"

namespace bb {
namespace {

// The defence view's cards set out as the field: the pitcher top left, the
// outfield on the top row (card 1 stays empty), the catcher and the infield
// from third to first on the bottom row.
constexpr std::array<int, kSideCards> kDefensePositions{1, 0, 7, 8, 9, 2, 5, 6, 4, 3};

// The sign is tested before the cast, since a negative position would become a huge index. A
// position outside the table gives an empty string.
std::string Abbreviation(Program& p, int position) {
  const auto& t = p.settings->tables.PositionAbbreviations;
  return position >= 0 && At(position) < t.size() ? Trim(t[At(position)]) : std::string();
}

// The photo of his file in the photo folder (looked at, never created), else the
// generic figure of what the card shows him as when the game preference asks for one.
PictureSource CardPicture(Program& p, const CardContents& c, const PlayerRecord& r) {
  PictureSource picture;
  if (auto file = PictureFileTest(p.settings->PlayerPhotoFolder, r.PhotoFile, kPlayerPhotoTest)) {
    picture.kind = PictureSource::Kind::File;
    picture.file = file->path.string();
    return picture;
  }
  if (p.settings->record.Get(setting::GenericPhotoIfMissing) != 1) return picture;
  // Any kind other than the two named counts as a fielder, so the kind strings set in
  // BuildCardContents must match these exactly.
  const GenericShownAs as = c.kind == "BATTER"    ? GenericShownAs::Batter
                            : c.kind == "PITCHER" ? GenericShownAs::Pitcher
                                                  : GenericShownAs::Fielder;
  const GenericPictureChoice choice = GenericPictureFor(as, c.positionNumber, r.Bats, r.Throws);
  picture.kind = PictureSource::Kind::Generic;
  picture.generic = GenericRoleName(choice.role);
  picture.mirrored = choice.mirrored;
  return picture;
}

void FillCard(Program& p, CardContents& c, int card) {
  // Dereferenced without a test: BuildCardContents calls this only after it has found a player at
  // this slot and index.
  const PlayerRecord& r = *GamePlayer(p, c.slot, c.index);
  const TeamRecord& team = screen::TeamRecordOf(p, c.slot);
  c.shown = true;
  c.fontName = Trim(screen::ManagerRecordOf(p, c.slot).TeamFontName);
  c.teamBar = Trim(team.TeamCity);
  c.foreColor = team.HomeForeColor;
  c.backColor = team.HomeBackColor;
  const int pos = c.positionNumber;
  if (c.kind == "BATTER") {
    // The tag's width as a share of the name bar. A batter's tag is just his place in the order,
    // card 0 showing 1, while the other cards need room for a position and a range rating.
    c.leftTagShare = 0.065;
    c.leftTag = std::to_string(card + 1);
    c.leftTagShown = true;
    // The leading blanks keep the name clear of the tag drawn over the bar's left end.
    // FillCardItems counts them and adds more if the font needs it.
    c.nameBar = "   " + Trim(Abbreviation(p, pos) + " " + FullName(r));
  } else {
    c.leftTagShare = 0.145;
    if (pos >= 1 && pos <= 9) {
      c.leftTag = Abbreviation(p, pos) + "-" + std::to_string(p.working->PositionRange[At(c.slot)][At(c.index)][At(pos)]);
    } else if (pos >= 10 && pos <= 12) {
      c.leftTag = Abbreviation(p, pos);
    }
    c.leftTagShown = pos >= 1 && pos <= 12;
    c.nameBar = "    " + FullName(r);
  }
  if (r.UniformNumber != 101 && r.UniformNumber != 0) c.nameBar += "  " + std::to_string(r.UniformNumber);
  c.seasonTag = " " + std::to_string(r.StatYear) + " ";
  std::string hands = c.kind == "PITCHER" ? std::string("Throws: ") + r.Throws : std::string("Bats: ") + r.Bats;
  if (r.Age != 0) hands += "  Age: " + std::to_string(r.Age);
  c.handsAndAge = Trim(hands);
  c.rating = CardRatingOf(p, c.kind, c.slot, c.index, pos, SideCardRatingRules());

  c.tables = CardTablesFor(p, c.kind, c.slot, c.index, pos,
                           CareerLineRules{.replayGamesQualify = true, .zeroBeforePoint = false});
  c.picture = CardPicture(p, c, r);
}

}  // namespace

SideCards BuildCardContents(Program& p, int side, CardView view) {
  SideCards cards;
  if (side != 1 && side != 2) return cards;
  const GameState& g = *p.game;
  // The opposing side: 3 - 1 is 2 and 3 - 2 is 1.
  const int other = 3 - side;
  for (int k = 0; k < kSideCards; ++k) {
    CardContents& c = cards[At(k)];
    c.kind = "BATTER";
    if (view == CardView::Lineup) {
      if (k <= 8) {
        c.slot = side;
        // Cards count from 0 and the batting order from 1, so card 0 reads entry 1 and card 8
        // entry 9. The tenth card, 9, is left for the pitcher this side bats against.
        c.index = g.BattingOrder[At(side)][At(k + 1)];
        c.positionNumber = g.BattingOrderPosition[At(side)][At(k + 1)];
      } else {
        c.slot = other;
        c.index = g.PlayerAtPosition[At(other)][1];
        c.positionNumber = 1;
        c.kind = "PITCHER";
      }
    } else {
      const int pos = kDefensePositions[At(k)];
      // Card 1 of the defence view has no position. It keeps shown as it was constructed, and the
      // display passes it by.
      if (pos == 0) continue;
      c.slot = side;
      c.index = g.PlayerAtPosition[At(side)][At(pos)];
      c.positionNumber = pos;
      c.kind = pos == 1 ? "PITCHER" : "FIELDER";
    }
    // The range is tested first, so GamePlayer is never asked for an index outside 1 to 100. A
    // place in the lineup or field without a player leaves its card off and the rest go on.
    if (c.index < 1 || c.index > 100 || GamePlayer(p, c.slot, c.index) == nullptr) {
      c.index = 0;
      continue;
    }
    FillCard(p, c, k);
  }
  return cards;
}

// Changes only the side and view in the state. Nothing is drawn here: the caller acts on the
// returned action, and after Redraw the new view appears with the next DisplayPlayerCards.
PlayerCardsClick ClickPlayerCards(PlayerCardsState& state, const ItemId& id) {
  PlayerCardsClick click;
  const std::string& n = id.name;
  if ((n == "LineupCommand" || n == "DefenseCommand") && (id.index == 1 || id.index == 2)) {
    state.side = id.index;
    state.view = n == "LineupCommand" ? CardView::Lineup : CardView::Defense;
    click.action = PlayerCardsClick::Action::Redraw;
  } else if (n == "CloseCommand" || n == "CardCourtImage" || n == "CardCourt") {
    click.action = PlayerCardsClick::Action::Hide;
  } else if ((n == "CardPlayerLabel" || n == "CardHeaderShape" || n == "CardPositionLabel" || n == "CardAbLabel") &&
             id.index >= 0 && id.index < kSideCards) {
    // The name bar and what lies on it.
    const int slot = state.slot[At(id.index)], index = state.index[At(id.index)];
    if (slot != 0 && index != 0) {
      click.action = PlayerCardsClick::Action::OpenPlayer;
      click.slot = slot;
      click.index = index;
    }
  }
  return click;
}

namespace {

// The design of the cards at any size: the name bar's font and the bars' height as
// shares of the window's width, so that a card's fixed-pitch lines fill its width
// and its blocks fit between the photo and the team bar.
constexpr double kNameFontPerWidth = 1.0 / 1600;   // points a twip of window width
// In a window 24000 twips wide the name font is 15 points and a bar is 420 twips, or 21 points,
// high. Changing one share without the other makes the names too tall or too small for their bars.
constexpr double kBarHeightPerWidth = 0.0175;
constexpr double kButtonHeightPerHeight = 0.045;
constexpr std::int32_t kCourtColour = 0x2E5A1F;   // &HBBGGRR: a deep grass green
constexpr std::int32_t kCardColour = 0xF4F4F4;

// Rounds to the nearest twip, where a plain cast would cut the fraction off and let edges drift
// apart.
int Tw(double v) { return static_cast<int>(std::lround(v)); }

// Item `index` of card k (the card's own items have the card's number; its text
// labels 20k .. 20k + 19).
DisplayItem& On(DisplayList& list, const std::string& name, int k, ItemKind kind, int z, int index = -1) {
  DisplayItem& item = list.Item(name, index < 0 ? k : index, kind);
  // The parent is set once and then left alone on later displays. Places of these items are
  // measured from the card's corner, not the window's, which is why the layout code never adds the
  // card's own left or top.
  if (item.parent.name != "CardPicture" || item.parent.index != k) list.SetParent(item, "CardPicture", k);
  item.z = z;
  return item;
}
// Uses the item's present width, so the width must be set before the call.
void CentreOn(DisplayItem& item, double x) { item.rect.left = Tw(x - item.rect.width / 2.0); }

void Button(DisplayList& list, const std::string& name, int index, const std::string& caption, double points, int height) {
  DisplayItem& b = list.Item(name, index);
  b.font = FontSpec{"Arial", points, true, false};
  b.align = TextAlign::Center;
  b.backOpaque = true;
  b.backColor = 0xE0E0E0;
  b.foreColor = 0;
  b.borderWidth = 1;
  b.borderColor = 0x606060;
  b.rect.height = height;
  // The caption is measured in the button's font, so the font has to be set first. One button
  // height is added on each side as margin. Left and top are the caller's to set, once the width
  // is known.
  b.rect.width = list.Measure().WidthTwips(caption, b.font) + 2 * height;
  b.z = 5;
  b.visible = true;
  list.SetCaption(b, caption);
}

void LayOutWindow(Program& p, DisplayList& list) {
  const int w = list.W(), h = list.H();
  // The court behind the cards: the windows' texture when the program has one (a
  // picture that does not load leaves the plain court), over a plain colour.
  DisplayItem& court = list.Item("CardCourt", 0, ItemKind::Shape);
  court.rect = TwipRect{0, 0, w, h};
  court.filled = true;
  court.backColor = kCourtColour;
  court.z = 0;
  court.visible = true;
  DisplayItem& texture = list.Item("CardCourtImage", 0, ItemKind::Picture);
  texture.rect = court.rect;
  texture.z = 1;
  std::error_code error;
  const std::filesystem::path& file = p.folders.BackgroundPictureFile;
  // Cleared on each display, so a texture shown earlier does not stay when the file is gone.
  texture.picture = PictureSource{};
  // The form with an error code does not throw: a path that cannot be looked at counts as no file.
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
    texture.picture.kind = PictureSource::Kind::File;
    texture.picture.file = file.string();
  }
  texture.visible = true;
  const double points = 0.9 * kNameFontPerWidth * w;
  const int height = Tw(kButtonHeightPerHeight * h);
  Button(list, "CloseCommand", 0, "Close", points, height);
  DisplayItem& close = list.Item("CloseCommand");
  CentreOn(close, w / 2.0);
  // Leaves 0.17 of a button height below the row. In a window 12000 high the buttons are 540 high,
  // with their top at 11368 and 92 twips beneath them.
  close.rect.top = Tw(h - 1.17 * close.rect.height);
  for (int side = 1; side <= 2; ++side) {
    const std::string city = Trim(screen::TeamRecordOf(p, side).TeamCity);
    Button(list, "LineupCommand", side, city + " Lineup", points, height);
    Button(list, "DefenseCommand", side, city + " Defense", points, height);
    list.Item("LineupCommand", side).rect.top = list.Item("DefenseCommand", side).rect.top = close.rect.top;
  }
  DisplayItem& lineup1 = list.Item("LineupCommand", 1);
  lineup1.rect.left = Tw(0.005 * w);
  list.Item("DefenseCommand", 1).rect.left = Tw(lineup1.rect.left + 1.02 * lineup1.rect.width);
  DisplayItem& lineup2 = list.Item("LineupCommand", 2);
  // Side 2 mirrors side 1: it is placed from the right edge inwards, Lineup outermost, so long
  // city names grow towards the middle. The gap between the two buttons is 2 percent of a button's
  // width.
  lineup2.rect.left = Tw(0.995 * w - lineup2.rect.width);
  DisplayItem& defense2 = list.Item("DefenseCommand", 2);
  defense2.rect.left = Tw(lineup2.rect.left - 1.02 * defense2.rect.width);
}

// Clears what the last view left, since a card may now be empty or use fewer lines. Find is used
// so that items not made yet are passed over instead of created. The card itself is hidden by
// LayOutCard.
void HideCardItems(DisplayList& list, int k) {
  for (const char* name : {"CardPlayerLabel", "CardHeaderShape", "CardPositionLabel", "CardAbLabel", "CardImage",
                           "CardImageShape", "OverallRatingShape", "CardTeamLogoImage", "CardTeamLogoShape",
                           "CardTeamLabel", "CardFooterShape"}) {
    if (DisplayItem* item = list.Find(name, k)) item->visible = false;
  }
  for (int i = 0; i < kCardLines; ++i) {
    if (DisplayItem* line = list.Find("CardStatLabel", 20 * k + i)) {
      line->visible = false;
      line->caption.clear();
    }
  }
}

// Card k's place, size and bars (before its player is known).
void LayOutCard(DisplayList& list, int k, CardView view, double nameFont, int barHeight) {
  // Must run for the cards in rising order, because most take their left edge from the card
  // before.
  const int w = list.W(), h = list.H();
  DisplayItem& card = list.Item("CardPicture", k, ItemKind::Shape);
  card.filled = true;
  card.backColor = kCardColour;
  card.borderWidth = 2;
  card.borderColor = 0;
  card.z = 10;
  card.visible = false;
  card.rect.width = Tw(0.195 * w);
  card.rect.height = Tw(0.455 * h);
  // Cards 0 to 4 form the top row and 5 to 9 the bottom one. In a window 20000 wide a card is 3900
  // and the step to the next 3980, so the fifth card runs from 16020 to 19920.
  card.rect.top = Tw(k <= 4 ? 0.01 * h : 0.48 * h);
  if (k == 0 || k == 5) {
    card.rect.left = Tw(0.005 * w);
  } else if (k == 2 && view == CardView::Defense) {
    const DisplayItem& first = list.Item("CardPicture", 0, ItemKind::Shape);
    // Counted from card 0, because card 1 is empty in this view: half a card's width is left open
    // between the pitcher and the outfield. With a width of 20000 card 2 starts at 6030, against
    // 8060 in the lineup view.
    card.rect.left = Tw(first.rect.left + 1.5 * first.rect.width + 0.004 * w);
  } else {
    const DisplayItem& before = list.Item("CardPicture", k - 1, ItemKind::Shape);
    card.rect.left = Tw(before.rect.left + before.rect.width + 0.004 * w);
  }
  const int lineHeight = Tw(0.61 * barHeight);
  for (int i = 0; i < kCardLines; ++i) {
    // Each line is put back to a plain state on every display, as FillCardItems changes the font,
    // border, back and size of some. Without this a line could keep the look of the card shown
    // before.
    DisplayItem& line = On(list, "CardStatLabel", k, ItemKind::Text, 12, 20 * k + i);
    line.visible = false;
    line.caption.clear();
    line.font = FontSpec{"Arial", 0.7 * nameFont, false, false};
    line.rect.width = Tw(0.97 * card.rect.width);
    line.rect.height = lineHeight;
    line.borderWidth = 0;
    line.backOpaque = false;
    line.align = TextAlign::Center;
  }
  for (const bool nameBar : {true, false}) {
    DisplayItem& bar = On(list, nameBar ? "CardPlayerLabel" : "CardTeamLabel", k, ItemKind::Text, 12);
    bar.rect.width = Tw(0.97 * card.rect.width);
    bar.rect.height = barHeight;
    bar.font.points = nameBar ? nameFont : 0.9 * nameFont;
    bar.font.bold = true;
    bar.backOpaque = true;
    bar.align = nameBar ? TextAlign::Left : TextAlign::Center;
    CentreOn(bar, card.rect.width / 2.0);
  }
  DisplayItem& name = *list.Find("CardPlayerLabel", k);
  // The name bar's gap to the card's top and the team bar's gap to its bottom are both 0.15 of a
  // bar height.
  name.rect.top = Tw(0.15 * name.rect.height);
  DisplayItem& team = *list.Find("CardTeamLabel", k);
  team.rect.top = Tw(card.rect.height - 1.15 * team.rect.height);
}

void FillCardItems(DisplayList& list, int k, const CardContents& c, const DisplayList& screen, double photoAspect) {
  DisplayItem& card = list.Item("CardPicture", k, ItemKind::Shape);
  // Both bars must exist by now: LayOutCard makes them and sets the font size and heights that the
  // rest of the card is measured from.
  DisplayItem& n = *list.Find("CardPlayerLabel", k);
  DisplayItem& t = *list.Find("CardTeamLabel", k);
  const double nameFont = n.font.points;
  // Bars in the team's font and home colours.
  n.font.family = t.font.family = c.fontName.empty() ? std::string("Arial") : c.fontName;
  n.foreColor = t.foreColor = c.foreColor;
  n.backColor = t.backColor = c.backColor;
  list.SetCaption(n, c.nameBar);
  list.SetCaption(t, c.teamBar);
  n.visible = t.visible = true;

  DisplayItem& left = On(list, "CardPositionLabel", k, ItemKind::Text, 14);
  left.font = FontSpec{n.font.family, 0.8 * nameFont, true, false};
  // The bar's two colours exchanged, so the tag stands out against the bar it lies on.
  left.foreColor = c.backColor;
  left.backColor = c.foreColor;
  left.backOpaque = true;
  left.align = TextAlign::Center;
  left.borderWidth = 0;
  left.rect.width = Tw(c.leftTagShare * n.rect.width);
  left.rect.height = Tw(0.65 * n.rect.height);
  left.rect.left = Tw(n.rect.left + 0.13 * n.rect.height);
  left.rect.top = Tw(n.rect.top + (n.rect.height - left.rect.height) / 2.0);
  list.SetCaption(left, c.leftTag);
  left.visible = c.leftTagShown;
  // The name starts after its leading blanks; where the team's font draws them
  // narrower than the tag in front of them, more are shown so no letter is hidden.
  if (left.visible) {
    // A bar of nothing but blanks gives npos. Limiting it to the length makes the substr below
    // return an empty string instead of throwing.
    const std::size_t lead = std::min(c.nameBar.find_first_not_of(' '), c.nameBar.size());
    std::string blanks(lead, ' ');
    // The tag's right edge as seen from the bar's left, plus a small gap. If that is 420 and a
    // blank measures 60, three blanks grow to seven. The limit of 40 ends the loop in a font whose
    // blanks measure as nothing.
    const int clear = left.rect.Right() - n.rect.left + Tw(0.15 * n.rect.height);
    while (blanks.size() < 40 && list.Measure().WidthTwips(blanks, n.font) < clear) blanks += ' ';
    list.SetCaption(n, blanks + c.nameBar.substr(lead));
  }

  DisplayItem& header = On(list, "CardHeaderShape", k, ItemKind::Shape, 13);
  header.rect = n.rect;
  header.borderColor = c.foreColor;
  header.borderWidth = 1;
  // Only the border is drawn: the shape lies above the bar, and a filled one would cover the name.
  header.filled = false;
  header.visible = true;
  DisplayItem& footer = On(list, "CardFooterShape", k, ItemKind::Shape, 13);
  footer.rect = t.rect;
  footer.borderColor = c.foreColor;
  footer.borderWidth = 1;
  footer.filled = false;
  footer.visible = true;

  // The photo: as high as a third of the card, as wide as the league's photos are
  // for that height, under the name bar by the gap above it.
  DisplayItem& photo = On(list, "CardImage", k, ItemKind::Picture, 12);
  photo.rect.height = Tw(0.34 * card.rect.height);
  // The aspect is height over width, with 1.4 used when it is zero or negative. A card 5000 high
  // gives a photo 1700 high and, at 1.4, 1214 wide.
  photo.rect.width = Tw(photo.rect.height / (photoAspect > 0 ? photoAspect : 1.4));
  photo.rect.left = n.rect.left;
  photo.rect.top = 2 * n.rect.top + n.rect.height;
  photo.picture = c.picture;
  // A hidden photo keeps its place: the column beside it, the rating box and the logo are still
  // set from its rectangle.
  photo.visible = c.picture.kind != PictureSource::Kind::None;
  DisplayItem& frame = On(list, "CardImageShape", k, ItemKind::Shape, 13);
  frame.rect = photo.rect;
  frame.borderColor = c.backColor;
  frame.borderWidth = 1;
  frame.filled = false;
  frame.visible = photo.visible;

  // The column beside the photo.
  const double x = t.rect.left + (t.rect.width - photo.rect.width) / 2.0 + photo.rect.width;
  DisplayItem& year = list.Item("CardStatLabel", 20 * k);
  list.SetCaption(year, c.seasonTag);
  year.font.bold = true;
  year.borderWidth = 1;
  year.borderColor = 0;
  year.backOpaque = true;
  year.foreColor = c.foreColor;
  year.backColor = c.backColor;
  year.rect.width = Tw(0.15 * n.rect.width);
  year.rect.height = Tw(1.05 * list.Item("CardStatLabel", 20 * k + 1).rect.height);
  CentreOn(year, x);
  year.rect.top = photo.rect.top;
  year.z = 14;
  year.visible = true;
  DisplayItem& hands = list.Item("CardStatLabel", 20 * k + 1);
  list.SetCaption(hands, c.handsAndAge);
  // Wider than the column it is centred on, so the label reaches across the photo. Its back is not
  // opaque, so only the text shows.
  hands.rect.width = n.rect.width;
  hands.foreColor = 0;
  CentreOn(hands, x);
  hands.rect.top = Tw(photo.rect.top + 1.2 * hands.rect.height);
  hands.visible = true;

  DisplayItem& box = On(list, "OverallRatingShape", k, ItemKind::Shape, 12);
  box.shape = ShapeStyle::RoundedRectangle;
  box.borderWidth = 2;
  // A swapped rating exchanges border and fill. The rating's text takes the border colour below,
  // so it contrasts with the fill either way.
  box.borderColor = c.rating.swapped ? c.backColor : c.foreColor;
  box.backColor = c.rating.swapped ? c.foreColor : c.backColor;
  box.filled = true;
  box.rect.width = Tw(0.53 * card.rect.width);
  box.rect.height = Tw(0.45 * box.rect.width);
  CentreOn(box, x);
  // Puts the bottom of the box level with the bottom of the photo.
  box.rect.top = photo.rect.top + photo.rect.height - box.rect.height;
  box.visible = true;
  DisplayItem& rating = list.Item("CardStatLabel", 20 * k + 2);
  rating.font.points = 0.8 * nameFont;
  rating.rect.width = Tw(0.95 * box.rect.width);
  rating.rect.height = Tw(0.77 * box.rect.height);
  rating.backOpaque = false;
  rating.foreColor = box.borderColor;
  rating.rect.left = Tw(box.rect.left + (box.rect.width - rating.rect.width) / 2.0);
  rating.rect.top = Tw(box.rect.top + (box.rect.height - rating.rect.height) / 2.0);
  rating.z = 14;
  list.SetCaption(rating, c.rating.text);
  rating.visible = true;

  DisplayItem& right = On(list, "CardAbLabel", k, ItemKind::Text, 14);
  // Font, colours, height and top are taken from the left tag, so that one must be set up first,
  // even on a card where it is hidden.
  right.font = left.font;
  right.foreColor = left.foreColor;
  right.backColor = left.backColor;
  right.backOpaque = true;
  right.align = TextAlign::Center;
  right.rect.width = Tw(1.5 * left.rect.width);
  right.rect.height = left.rect.height;
  // Without the bar's own left added, the tag ends short of the bar's right edge by the width of
  // the card's side margin.
  right.rect.left = n.rect.width - right.rect.width;
  right.rect.top = left.rect.top;
  list.SetCaption(right, c.rating.rightTag);
  right.visible = !c.rating.rightTag.empty();

  // The statistic blocks: headers in the team's colours, rows black on white, each
  // line under the one before it by its block's share of a line.
  int previousTop = 0, previousHeight = 0;
  // Starts at 5, as the lines before it are not part of the statistic blocks.
  for (int i = 5; i < kCardLines; ++i) {
    const CardLineKind kind = c.tables.kind[At(i)];
    // An unused line stays hidden from LayOutCard and does not move previousTop, so the next line
    // closes up to the last one shown.
    if (kind == CardLineKind::Unused) continue;
    DisplayItem& line = list.Item("CardStatLabel", 20 * k + i);
    line.font.family = "Courier New";
    line.align = TextAlign::Left;
    line.rect.width = n.rect.width;
    line.rect.left = n.rect.left;
    line.backOpaque = true;
    line.foreColor = kind == CardLineKind::Header ? c.foreColor : 0;
    line.backColor = kind == CardLineKind::Header ? c.backColor : 0xFFFFFF;
    const double f = i <= 16 ? (c.kind == "PITCHER" ? 0.915 : 0.901) : i == 17 && kind == CardLineKind::Header ? 0.92 : 0.95;
    if (i == 5) line.rect.top = Tw(0.46 * card.rect.height);
    else if (i == 14) line.rect.top = Tw(0.67 * card.rect.height);
    else line.rect.top = Tw(previousTop + f * previousHeight);
    list.SetCaption(line, c.tables.text[At(i)]);
    line.z = 14;
    line.visible = true;
    previousTop = line.rect.top;
    previousHeight = line.rect.height;
  }

  // The team's logo, when the game screen shows it.
  DisplayItem& logo = On(list, "CardTeamLogoImage", k, ItemKind::Picture, 15);
  DisplayItem& logoFrame = On(list, "CardTeamLogoShape", k, ItemKind::Shape, 15);
  // Taken from the game screen's own item for the player's team, so the cards load no logo
  // themselves and show none when that screen has it hidden or without a picture.
  const DisplayItem* screenLogo = screen.Find("TeamImage", c.slot);
  const bool logoShown = screenLogo != nullptr && screenLogo->visible && screenLogo->picture.kind != PictureSource::Kind::None;
  if (logoShown) {
    logo.picture = screenLogo->picture;
    logo.rect.height = Tw(1.3 * n.rect.height);
    logo.rect.width = logo.rect.height;
    logo.rect.left = n.rect.left + n.rect.width - logo.rect.width;
    logo.rect.top = photo.rect.top;
    logoFrame.rect = logo.rect;
    logoFrame.borderColor = c.backColor;
    logoFrame.borderWidth = 1;
    logoFrame.filled = false;
  }
  logo.visible = logoFrame.visible = logoShown;
  // LayOutCard left the card hidden, and only a card that gets this far is turned on, so places
  // without a player show the court.
  card.visible = true;
}

}  // namespace

// The height follows from the width, not from the screen's height, which keeps the cards'
// proportions on every screen. A screen of 1920 by 1080 gives a window 1862 wide and 903 high at
// left 29, top 27.
TwipRect PlayerCardsWindowRect(int screenWidth, int screenHeight) {
  TwipRect r;
  r.width = Tw(0.97 * screenWidth);
  r.height = Tw(0.485 * r.width);
  r.left = Tw((screenWidth - r.width) / 2.0);
  r.top = Tw(0.025 * screenHeight);
  return r;
}

void DisplayPlayerCards(Program& p, DisplayList& list, PlayerCardsState& state, const DisplayList& screen) {
  LayOutWindow(p, list);
  const double nameFont = kNameFontPerWidth * list.W();
  const int barHeight = Tw(kBarHeightPerWidth * list.W());
  for (int k = 0; k < kSideCards; ++k) {
    HideCardItems(list, k);
    LayOutCard(list, k, state.view, nameFont, barHeight);
  }
  // Cleared before the players are read, so a card that is empty in this view does not keep the
  // player of the last one for ClickPlayerCards to open.
  state.slot.fill(0);
  state.index.fill(0);
  const SideCards cards = BuildCardContents(p, state.side, state.view);
  for (int k = 0; k < kSideCards; ++k) {
    const CardContents& c = cards[At(k)];
    if (!c.shown) continue;
    state.slot[At(k)] = c.slot;
    state.index[At(k)] = c.index;
    FillCardItems(list, k, c, screen, p.rules->PlayerPhotoAspect);
  }
  list.Touch();
}

}  // namespace bb
