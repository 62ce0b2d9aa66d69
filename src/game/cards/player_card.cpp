/*
 * Builds the pop-up player card from display-list items under one panel and decides from mouse
 * moves when it opens or goes away. HoverCard has CardRequestForItem turn an item into a player
 * and a spot, then DisplayMouseOverPicture checks that request, lays out the parts and shows the
 * panel. The items are reused from card to card, so a build first hides or blanks what the last
 * one left. Later parts take their places from the bars and the photo, so the order of the steps
 * matters. PlayerCardState remembers the last player hovered, while pinning is read from the close
 * mark's visibility.
 */
#include "game/cards/player_card.h"

#include <algorithm>
#include <cmath>

#include "engine/stats/batter_rates.h"
#include "game/cards/card_rating.h"
#include "game/cards/card_tables.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "game/screen/screen_layout.h"
#include "game/screen/screen_tools.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "store/league/career_totals.h"
#include "records/player/player_satellites.h"
#include "store/settings/settings.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

using screen::Twips;
constexpr const char* kPanel = "CardPicture";

// The card's design sizes at the reference window: the name bar's and the team
// bar's fonts, and the bars' height.
constexpr double kNameBarPoints = 10;
constexpr double kTeamBarPoints = 9;
constexpr double kBarHeight = 330;

// Fetches a card item and hangs it under the panel, so its rectangle is relative to the card. Each
// call also puts z back to 41; a part that must lie higher has to be raised with Front after its
// last Part call.
DisplayItem& Part(GameScreenModel& m, const char* name, int index = 0, ItemKind kind = ItemKind::Text) {
  DisplayItem& item = m.Item(name, index, kind);
  if (item.parent.name != kPanel) m.SetParent(item, kPanel);
  item.z = 41;
  return item;
}
// Reads the item's width, so the width must be set before the call.
void CentreOn(DisplayItem& item, double x) { item.rect.left = Twips(x - item.rect.width / 2.0); }
void Front(DisplayItem& item, int z = 43) { item.z = z; }

// A position outside the settings table gives an empty string rather than an index past its end.
std::string Abbreviation(Program& p, int position) {
  const auto& t = p.settings->tables.PositionAbbreviations;
  return position >= 0 && At(position) < t.size() ? Trim(t[At(position)]) : std::string();
}
// Ranges exist for positions 1 to 9 only; any other position gives 0.
int RangeOf(Program& p, int slot, int index, int position) {
  return position >= 1 && position <= 9 ? p.working->PositionRange[At(slot)][At(index)][At(position)] : 0;
}

// The position he plays: the pitcher is 1; a batting place's position; none
// for a player out of the batting order.
int PositionOf(Program& p, int slot, int index) {
  const GameState& g = *p.game;
  // The pitcher is tested first because he may not be in the batting order at all, and the loop
  // below would then give 0.
  if (g.PlayerAtPosition[At(slot)][1] == index) return 1;
  for (int place = 1; place <= 10; ++place) {
    if (g.BattingOrder[At(slot)][At(place)] == index) return g.BattingOrderPosition[At(slot)][At(place)];
  }
  return 0;
}

// Gives 0 when the side's current place is outside 1 to 10, which matches no valid player index.
int BatterDue(Program& p, int slot) {
  const GameState& g = *p.game;
  int place = g.CurrentBattingPlace[At(slot)];
  return place >= 1 && place <= 10 ? g.BattingOrder[At(slot)][At(place)] : 0;
}
// The index > 0 test keeps a request for nobody from matching a base; 0 means he is not on base.
int BaseOf(Program& p, int index) {
  int base = 0;
  for (int b = 1; b <= 3; ++b)
    if (p.game->Runners.RunnerOnBase(b) == index && index > 0) base = b;
  return base;
}
// Anything but 1 or 2 reads as "3rd", so callers must rule out base 0 first.
const char* BaseText(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : "3rd"; }

// Every card line starts hidden and blank, at its size.
void ResetLines(GameScreenModel& m, double lineFont, int lineWidth, int lineHeight) {
  // This undoes what the last card set on the shared lines, such as the table rows' Courier New,
  // the season badge's border and the situation text's word wrap. A line the new card does not use
  // simply stays hidden.
  for (int i = 0; i < kCardLines; ++i) {
    DisplayItem& line = Part(m, "CardStatLabel", i);
    line.visible = false;
    line.caption.clear();
    line.font = FontSpec{"Arial", lineFont, false, false};
    line.rect.width = lineWidth;
    line.rect.height = lineHeight;
    line.borderWidth = 0;
    line.backOpaque = false;
    line.align = TextAlign::Center;
    line.wordWrap = false;
    line.autoSize = false;
  }
}

// The card's photo (placed as the photo loader places it): a photo file of the
// player when there is one, else the generic figure of his role.
void LoadCardImage(Program& p, GameScreenModel& m, const PlayerCardState& card, const PlayerRecord& r, const DisplayItem& n,
                   int h) {
  DisplayItem& photo = Part(m, "CardImage", 0, ItemKind::Picture);
  photo.rect.height = Twips(0.34 * h);
  photo.rect.width = Twips(0.75 * photo.rect.height);
  photo.rect.left = n.rect.left;
  // The name bar's top doubles as the margin: with the bar at 50 and 330 high, the photo starts at
  // 430, which is 50 below the bar's end at 380.
  photo.rect.top = 2 * n.rect.top + n.rect.height;
  // The item still holds the last player's picture. Without this reset it would stay on view when
  // neither a file nor a generic figure applies, because visibility is decided by the picture's
  // kind.
  photo.picture = PictureSource{};
  if (auto file = PictureFileTest(p.settings->PlayerPhotoFolder, r.PhotoFile, kPlayerPhotoTest)) {
    photo.picture.kind = PictureSource::Kind::File;
    photo.picture.file = file->path.string();
  } else if (p.settings->record.Get(setting::GenericPhotoIfMissing) == 1) {
    // The generic figure of his role; a fielder's by his position.
    const int pos = card.positionNumber;
    // Used only when the role is neither pitcher nor batter. Positions 4 to 6, and those outside 1
    // to 9, fall through to the plain fielder.
    const GenericRole fielder = pos == 1               ? GenericRole::Pitcher
                                : pos == 2             ? GenericRole::Catcher
                                : pos == 3             ? GenericRole::FirstBaseman
                                : pos >= 7 && pos <= 9 ? GenericRole::Outfielder
                                                       : GenericRole::Fielder;
    photo.picture.kind = PictureSource::Kind::Generic;
    photo.picture.generic = GenericRoleName(card.role == "PITCHER"  ? GenericRole::Pitcher
                                            : card.role == "BATTER" ? GenericRole::Batter
                                                                    : fielder);
  }
  // Without a photo and without the generic figures the card shows no picture.
  photo.visible = photo.picture.kind != PictureSource::Kind::None;
  DisplayItem& frame = Part(m, "CardImageShape", 0, ItemKind::Shape);
  // Copied after the photo's rectangle is final; the frame also follows the photo's visibility, so
  // no empty frame is drawn.
  frame.rect = photo.rect;
  frame.borderWidth = 1;
  frame.borderColor = n.foreColor;
  frame.filled = false;
  frame.visible = photo.visible;
  Front(frame, 42);
}

}  // namespace

// The panel does not exist before the first card is built, and that counts as not shown.
bool CardShown(const GameScreenModel& m) {
  const DisplayItem* panel = m.Find(kPanel);
  return panel != nullptr && panel->visible;
}
// Pinned is not stored anywhere else: it means that the panel and its close mark are both visible.
// Code that changes the mark's visibility therefore changes how hovering and hiding behave.
bool CardPinned(const GameScreenModel& m) {
  const DisplayItem* x = m.Find("MouseOverLabelX");
  return CardShown(m) && x != nullptr && x->visible;
}

void HideCard(GameScreenModel& m, PlayerCardState& card, bool evenPinned) {
  if (CardPinned(m) && !evenPinned) return;
  if (DisplayItem* panel = m.Find(kPanel)) panel->visible = false;
  if (DisplayItem* x = m.Find("MouseOverLabelX")) x->visible = false;
  // Clearing the last player lets a hover over the same man open his card again. The last slot can
  // stay, since HoverCard compares both and never gets that far with index 0.
  card.lastPlayer = 0;
  m.Touch();
}

bool DisplayMouseOverPicture(Program& p, GameScreenModel& m, PlayerCardState& card, const CardRequest& at) {
  // Gate.
  if (screen::Pref(p, setting::MouseOverPlayerDisplay) != 1 || screen::HideRealStats(p)) return false;
  // Slot and index are checked before they are used to look up the player or to index the game
  // tables below. All the refusals come before the first change to the items or the card state, so
  // a refused request leaves the screen as it was.
  if ((at.slot != 1 && at.slot != 2) || at.index < 1 || at.index > 100) return false;
  PlayerRecord* player = GamePlayer(p, at.slot, at.index);
  if (player == nullptr || player->PlayerTeamNumber != SlotTeamNumberOf(p, at.slot)) return false;
  const PlayerRecord& r = *player;
  // A card pinned after a play waits for its close click.
  if (CardPinned(m)) return false;
  GameState& g = *p.game;
  const double s = m.s();

  // Reset.
  DisplayItem& panel = m.Item(kPanel, 0, ItemKind::Shape);
  panel.filled = true;
  panel.backColor = 0xFFFFFF;
  panel.borderWidth = 2;
  panel.borderColor = 0;
  panel.z = 40;
  // These parts appear only on some cards, so they start hidden; otherwise the last player's tag
  // or logo could remain.
  for (const char* name : {"MouseOverLabelX", "CardAbLabel", "CardTeamLogoImage", "CardTeamLogoShape"}) {
    DisplayItem& item = Part(m, name);
    item.visible = false;
  }
  // The card's size follows the window height: at 10000 it is 4300 high and 3569 wide.
  // CardRequestForItem repeats both formulas to centre the card, so the two places must change
  // together.
  const int h = Twips(0.43 * m.H());
  const int w = Twips(0.83 * h);
  panel.rect.width = w;
  panel.rect.height = h;
  const double nameFont = kNameBarPoints * s;
  const int barHeight = Twips(kBarHeight * s);
  ResetLines(m, 0.7 * nameFont, Twips(0.97 * w), Twips(0.65 * barHeight));

  // Bars.
  DisplayItem& n = Part(m, "CardPlayerLabel");
  n.rect.width = Twips(0.97 * w);
  n.rect.height = barHeight;
  n.font.points = nameFont;
  n.font.bold = true;
  n.backOpaque = true;
  n.align = TextAlign::Left;
  CentreOn(n, w / 2.0);
  n.rect.top = Twips(0.15 * n.rect.height);
  DisplayItem& t = Part(m, "CardTeamLabel");
  t.rect.width = n.rect.width;
  t.rect.height = barHeight;
  t.font.points = kTeamBarPoints * s;
  t.font.bold = true;
  t.backOpaque = true;
  t.align = TextAlign::Center;
  CentreOn(t, w / 2.0);
  // Leaves 0.15 of a bar height under the team bar, the same margin the name bar has above it.
  t.rect.top = Twips(h - 1.15 * t.rect.height);

  // 5, 6. The player and his role.
  card.slot = at.slot;
  card.index = at.index;
  // Everyone on the batting side is a batter here, even the man who pitches for that team. The
  // role then steers the badge, the hand line, the generic figure, the situation box and the
  // tables.
  card.role = at.slot == g.BattingSide ? "BATTER" : g.PlayerAtPosition[At(at.slot)][1] == at.index ? "PITCHER" : "FIELDER";
  // His position.
  card.positionNumber = PositionOf(p, at.slot, at.index);
  const int pos = card.positionNumber;

  // Team styling.
  const TeamRecord& team = screen::TeamRecordOf(p, at.slot);
  std::string font = Trim(screen::ManagerRecordOf(p, at.slot).TeamFontName);
  if (!font.empty()) n.font.family = t.font.family = font;
  m.SetCaption(t, Trim(team.TeamCity));
  n.foreColor = t.foreColor = team.HomeForeColor;
  n.backColor = t.backColor = team.HomeBackColor;
  DisplayItem& left = Part(m, "CardPositionLabel");
  DisplayItem& right = Part(m, "CardAbLabel");
  for (DisplayItem* badge : {&left, &right}) {
    // The badges use the team's two colours the other way round, so that they stand out from the
    // name bar they lie on.
    badge->foreColor = team.HomeBackColor;
    badge->backColor = team.HomeForeColor;
    badge->backOpaque = true;
    badge->align = TextAlign::Center;
    badge->font.bold = true;
  }

  // Left badge and name.
  std::string name = "   " + Trim(r.FirstName) + " " + Trim(r.LastName);
  if (card.role == "BATTER") {
    left.rect.width = Twips(0.1 * n.rect.width);
    std::string badge = "AB";
    // A base wins over both texts: the batter due reads "AB", another reads "OD", and a man on
    // second reads "2nd" whatever his batting place.
    if (at.index != BatterDue(p, at.slot)) badge = "OD";
    int base = BaseOf(p, at.index);
    if (base > 0) badge = BaseText(base);
    m.SetCaption(left, badge);
    left.visible = true;
    name = "   " + Abbreviation(p, pos) + "  " + Trim(r.FirstName) + " " + Trim(r.LastName);
  } else {
    left.visible = false;
    left.rect.width = Twips(0.145 * n.rect.width);
    if (pos >= 1 && pos <= 9) {
      // Range 4 with the abbreviation SS gives "4-SS". Positions 10 to 12 have no range and show
      // the abbreviation alone, and position 0 leaves the badge hidden.
      m.SetCaption(left, std::to_string(RangeOf(p, at.slot, at.index, pos)) + "-" + Abbreviation(p, pos));
      left.visible = true;
    } else if (pos >= 10 && pos <= 12) {
      m.SetCaption(left, Abbreviation(p, pos));
      left.visible = true;
    }
  }
  if (r.UniformNumber != 101 && r.UniformNumber != 0) name += "  " + std::to_string(r.UniformNumber);
  m.SetCaption(n, name);

  // Badge and frame geometry.
  left.rect.height = Twips(0.65 * n.rect.height);
  left.font.points = 0.8 * nameFont;
  left.rect.left = Twips(n.rect.left + 0.13 * n.rect.height);
  left.rect.top = Twips(n.rect.top + (n.rect.height - left.rect.height) / 2.0);
  Front(left, 44);
  DisplayItem& header = Part(m, "CardHeaderShape", 0, ItemKind::Shape);
  header.borderColor = n.foreColor;
  header.borderWidth = 1;
  header.filled = false;
  header.rect = n.rect;
  header.visible = true;
  Front(header);
  DisplayItem& footer = Part(m, "CardFooterShape", 0, ItemKind::Shape);
  footer.borderColor = header.borderColor;
  footer.borderWidth = 1;
  footer.filled = false;
  footer.rect = t.rect;
  footer.visible = true;
  Front(footer);
  n.visible = t.visible = true;
  Front(n, 42);
  Front(t, 42);

  // Photo.
  LoadCardImage(p, m, card, r, n, h);
  // The item exists because LoadCardImage has just created it. Its rectangle is set even when no
  // picture is shown, so the parts to its right keep their places.
  const DisplayItem& photo = *m.Find("CardImage");
  // The middle of the space between the photo and the bar's right end. With the bar at 50 and 3000
  // wide and a photo 1000 wide, the space runs from 1050 to 3050 and x is 2050.
  const double x = t.rect.left + (t.rect.width - photo.rect.width) / 2.0 + photo.rect.width;

  // Season badge.
  DisplayItem& year = Part(m, "CardStatLabel", 0);
  m.SetCaption(year, " " + std::to_string(r.StatYear) + " ");
  year.font.bold = true;
  year.borderWidth = 1;
  year.borderColor = 0;
  year.backOpaque = true;
  year.rect.width = Twips(0.15 * n.rect.width);
  year.rect.height = Twips(1.05 * m.Item("CardStatLabel", 1).rect.height);
  year.foreColor = t.foreColor;
  year.backColor = t.backColor;
  CentreOn(year, x);
  year.rect.top = photo.rect.top;
  Front(year);
  year.visible = true;

  // Hand and age.
  DisplayItem& hand = Part(m, "CardStatLabel", 1);
  std::string handText = card.role == "PITCHER" ? std::string("Throws: ") + r.Throws : std::string("Bats: ") + r.Bats;
  if (r.Age != 0) handText += " Age:  " + std::to_string(r.Age);
  m.SetCaption(hand, Trim(handText));
  hand.rect.width = n.rect.width;
  hand.backOpaque = false;
  hand.foreColor = 0;
  CentreOn(hand, x);
  // Starts 1.2 line heights below the photo's top, which clears the season badge with its 1.05.
  hand.rect.top = Twips(photo.rect.top + 1.2 * hand.rect.height);
  hand.visible = true;

  // Situation box.
  DisplayItem& box = Part(m, "OverallRatingShape", 0, ItemKind::Shape);
  box.shape = ShapeStyle::RoundedRectangle;
  box.borderWidth = 2;
  box.z = 41;
  box.borderColor = n.foreColor;
  box.backColor = n.backColor;
  box.filled = true;
  box.rect.width = Twips(0.53 * w);
  box.rect.height = Twips(0.45 * box.rect.width);
  CentreOn(box, x);
  // Lines the box's bottom edge up with the photo's.
  box.rect.top = photo.rect.top + photo.rect.height - box.rect.height;
  box.visible = true;

  // Right badge.
  right.rect.width = Twips(1.5 * left.rect.width);
  right.font.points = left.font.points;
  right.rect.height = left.rect.height;
  // The badge ends at the bar's width counted from the panel's edge, so it stops short of the
  // bar's right end by the bar's own left margin.
  right.rect.left = n.rect.width - right.rect.width;
  right.rect.top = left.rect.top;
  Front(right, 44);

  // Situation text.
  CardRating sit = CardRatingOf(p, card.role, card.slot, card.index, card.positionNumber, PopupCardRatingRules());
  // Swapping turns the box's colours round to mark the situation. It has to happen before the text
  // is set up, since the text takes its colour from the box's border.
  if (sit.swapped) {
    box.borderColor = n.backColor;
    box.backColor = n.foreColor;
  }
  if (!sit.rightTag.empty()) {
    m.SetCaption(right, sit.rightTag);
    right.visible = true;
  }
  DisplayItem& text = Part(m, "CardStatLabel", 2);
  text.backOpaque = false;
  text.foreColor = box.borderColor;
  text.rect.width = Twips(0.95 * box.rect.width);
  text.rect.height = Twips(0.77 * box.rect.height);
  text.font.points = 0.8 * nameFont;
  text.wordWrap = true;
  m.SetCaption(text, sit.text);
  text.rect.left = Twips(box.rect.left + (box.rect.width - text.rect.width) / 2.0);
  text.rect.top = Twips(box.rect.top + (box.rect.height - text.rect.height) / 2.0);
  Front(text, 44);
  text.visible = true;

  // The tables.
  CardTables tables = CardTablesFor(p, card.role, at.slot, at.index, pos);
  int previousTop = 0, previousHeight = 0;
  for (int i = 5; i < kCardLines; ++i) {
    CardLineKind kind = tables.kind[At(i)];
    // An unused line does not move the previous position on, so the following row closes the gap.
    if (kind == CardLineKind::Unused) continue;
    DisplayItem& line = Part(m, "CardStatLabel", i);
    // The table texts are laid out in characters, so they need a fixed-pitch font for the columns
    // to line up.
    line.font.family = "Courier New";
    line.align = TextAlign::Left;
    line.rect.width = n.rect.width;
    line.rect.left = n.rect.left;
    line.backOpaque = true;
    if (kind == CardLineKind::Header) {
      line.foreColor = n.foreColor;
      line.backColor = n.backColor;
      line.rect.top = i == 5 ? Twips(0.455 * h)
                    : i == 14 ? Twips(0.671 * h)
                              : Twips(previousTop + 1.02 * previousHeight);
    } else {
      line.foreColor = 0;
      line.backColor = 0xFFFFFF;
      line.rect.top = Twips(previousTop + 0.95 * previousHeight);
    }
    m.SetCaption(line, tables.text[At(i)]);
    line.visible = true;
    Front(line, 44);
    previousTop = line.rect.top;
    previousHeight = line.rect.height;
  }

  // Team logo, when the screen shows the team's.
  const DisplayItem* screenLogo = m.Find("TeamImage", at.slot);
  if (screenLogo != nullptr && screenLogo->visible) {
    DisplayItem& logo = Part(m, "CardTeamLogoImage", 0, ItemKind::Picture);
    logo.rect.height = Twips(1.3 * n.rect.height);
    logo.rect.width = logo.rect.height;
    logo.rect.left = n.rect.left + n.rect.width - logo.rect.width;
    logo.rect.top = photo.rect.top;
    logo.picture = screenLogo->picture;
    DisplayItem& frame = Part(m, "CardTeamLogoShape", 0, ItemKind::Shape);
    frame.borderColor = n.backColor;
    frame.borderWidth = 1;
    frame.rect = logo.rect;
    logo.visible = frame.visible = true;
    Front(logo, 45);
    Front(frame, 45);
  }

  // Close mark (shown by the post-play card only).
  DisplayItem& close = Part(m, "MouseOverLabelX");
  // Size and font settings come before the caption because the placement below reads the label's
  // resulting width.
  close.autoSize = true;
  close.font.bold = true;
  close.backOpaque = true;
  m.SetCaption(close, "X");
  close.rect.left = Twips(t.rect.left + t.rect.width - close.rect.width - 0.05 * t.rect.height);
  close.rect.top = Twips(t.rect.top + (t.rect.height - close.rect.height) / 2.0);
  close.visible = false;
  Front(close, 46);

  // Placement: above the player rather than off the bottom, and inside the
  // window sideways.
  int top = at.top;
  // The requested top is the bottom of a label, so going above takes off the label's height too.
  // With a window of 10000, a card of 4300, a top of 7000 and a label of 200, the card moves to
  // 2500 and ends at 6800, where the label begins.
  if (top + h > m.H() - 50) {
    const DisplayItem* label = m.Find("Dlab", 1);
    top = top - h - (label != nullptr ? label->rect.height : 0);
  }
  // The inner max keeps the upper bound from falling below 0 in a window narrower than the card;
  // std::clamp is undefined when its bounds are reversed.
  int leftEdge = std::clamp(at.left, 0, std::max(0, m.W() - w));
  panel.rect.left = leftEdge;
  panel.rect.top = top;
  panel.visible = true;
  m.Touch();

  // The tip, once an edition.
  SettingsRecord& prefs = p.settings->record;
  if (prefs.Get(setting::CardTipEdition) != p.session.EditionYear) {
    // The edition is stored and saved before the message goes up, so the next card of the same
    // edition skips the tip.
    prefs.Set(setting::CardTipEdition, static_cast<std::int16_t>(p.session.EditionYear));
    SaveSetupFile(p);
    p.Prompt().Message("You can view ALL players cards by LEFT clicking on the playing field.", "Did You Know?");
  }
  return true;
}

// The result may carry a slot with index 0, for example for an empty base, so a caller has to test
// both.
CardRequest CardRequestForItem(Program& p, const GameScreenModel& m, const ItemId& id) {
  CardRequest at;
  const GameState& g = *p.game;
  const DisplayItem* item = m.Find(id.name, id.index);
  if (item == nullptr) return at;
  const DisplayItem* under = item;  // the label the card opens under
  int extra = 0;
  if (id.name == "Dlab2" || id.name == "FielderImage") {
    if (id.index < 1 || id.index > 9) return at;
    at.slot = g.FieldingSide;
    at.index = g.PlayerAtPosition[At(g.FieldingSide)][At(id.index)];
    if (id.name == "FielderImage") {
      // A fielder's card is centred on his name label when there is one, but opens 20 twips below
      // his photo.
      if (const DisplayItem* label = m.Find("Dlab2", id.index)) under = label;
      extra = 20;
    }
  } else if (id.name == "BatterImage" || (id.name == "BatterLabel2" && id.index <= 2)) {
    at.slot = g.BattingSide;
    // Falls back on the man whose turn it is while no batter index is set.
    at.index = g.BatterIndex > 0 ? g.BatterIndex : BatterDue(p, g.BattingSide);
  } else if (id.name == "BatterLabel2") {
    at.slot = g.BattingSide;
    // The place after the current one, wrapping round: 3 gives 4, and 9 gives 1.
    int place = g.CurrentBattingPlace[At(g.BattingSide)] % 9 + 1;
    at.index = g.BattingOrder[At(g.BattingSide)][At(place)];
  } else if (id.name == "RunnerLabel2") {
    if (id.index < 1 || id.index > 3) return at;
    at.slot = g.BattingSide;
    at.index = g.Runners.RunnerOnBase(id.index);
  } else {
    return at;
  }
  const int h = Twips(0.43 * m.H());
  const int w = Twips(0.83 * h);
  // The card is placed in window coordinates, so the label's absolute rectangle is needed rather
  // than the one within its parent.
  TwipRect label = m.AbsoluteRect(*under);
  // May come out negative for a label near the window's left edge; the build clamps it.
  at.left = label.left + label.width / 2 - w / 2;
  if (id.name == "FielderImage") {
    TwipRect photo = m.AbsoluteRect(*item);
    at.top = photo.Bottom() + extra;
  } else {
    at.top = label.Bottom();
  }
  return at;
}

bool HoverCard(Program& p, GameScreenModel& m, PlayerCardState& card, const ItemId& id) {
  // Leaves the card alone, whether open or not, while play lines are showing or the screen is
  // busy.
  if (m.refresh.PlayLinesShowing == 1 || p.game->presentation.ScreenBusy == 1) return false;
  CardRequest at = CardRequestForItem(p, m, id);
  if (at.slot == 0 || at.index == 0) {
    // The field, the scoreboard and the panels hide a card shown by hover.
    bool over = id.name == "ParkImage" || DrawnFieldItem(id.name) || id.name == "ScorePicture" || id.name == "ScoreGrid" || id.name.empty() ||
                id.name.rfind("PBPLabel", 0) == 0 || id.name.rfind("TeamBox", 0) == 0 || id.name == "Command2";
    // An item that is neither a player's nor on this list leaves an open card standing.
    if (!over || !CardShown(m) || CardPinned(m)) return false;
    HideCard(m, card, false);
    return true;
  }
  if (at.index == card.lastPlayer && at.slot == card.lastSlot) return false;
  // Remembered before the build, so a request that is refused is not tried again at every mouse
  // move over the same player.
  card.lastPlayer = at.index;
  card.lastSlot = at.slot;
  return DisplayMouseOverPicture(p, m, card, at);
}

}  // namespace bb
