// The fielding side's nine labels on the field: their texts, tips, fonts, colours
// and photos, and what shows before and after the first play.
#include <algorithm>
#include <string>

#include "engine/driver/driver_tools.h"
#include "engine/session/ports/game_view_port.h"
#include "game/game_preferences.h"
#include "game/picture_files.h"
#include "game/screen/panel_tools.h"
#include "game/screen/screen_panels.h"
#include "game/screen/screen_settings.h"
#include "game/screen/screen_tools.h"

namespace bb {
namespace {

using screen::Num;
using screen::Pref;

// Turns the fielding side's lineup into display items for positions 1 to 9. FielderLabelText
// builds the wording from the label preferences, the player's record and his injury state. The
// long DisplayFieldingLineupLabels runs two loops: the first sets captions, fonts, tips and
// colours, and the second reads those colours back while it places the photos and decides what is
// visible, so the loops must keep their order. The overload that takes just the program fetches
// the screen and puts the work off while a hold is on.
struct LabelChoices {
  bool position, name, range, pct, arm, uniform;
};

LabelChoices ChoicesOf(Program& p) {
  // The values fill LabelChoices by place, so their order must match its member list; two swapped
  // lines would still compile, as all the members are bool.
  return {Pref(p, setting::FielderLabelPosition) == 1,    Pref(p, setting::FielderLabelLastName) == 1,
          Pref(p, setting::FielderLabelRange) == 1,       Pref(p, setting::FielderLabelFieldingPct) == 1,
          Pref(p, setting::FielderLabelArm) == 1,         Pref(p, setting::FielderLabelUniformNumber) == 1};
}

// Cuts before trimming, so leading spaces use up some of the twelve characters. A shorter string
// is taken whole.
std::string First12(const std::string& s) { return Trim(s.substr(0, std::min<std::size_t>(12, s.size()))); }

// The indexes are used as they come, so callers ask only after a record was found for the player.
int RangeOf(Program& p, int side, int index, int position) {
  return p.working->PositionRange[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)]
                                 [static_cast<std::size_t>(position)];
}

}  // namespace

// The text label of the player at `position` (1..9) of the fielding side.
std::string FielderLabelText(Program& p, int side, int position, int player) {
  const GameState& g = *p.game;
  const LabelChoices c = ChoicesOf(p);
  const PlayerRecord* r = screen::PlayerOf(p, side, player);
  std::string text;
  if (r != nullptr) {
    if (c.position) text += PositionAbbreviation(position) + " ";
    if (c.name) {
      text += First12(r->ShortName) + " ";
      // A surname of eleven letters followed by a comma is cut so that the comma comes last. The
      // plain last name then replaces the whole text gathered so far.
      if (!Trim(text).empty() && Trim(text).back() == ',') text = First12(r->LastName) + " ";
    }
    // Hidden statistics also leave out the injury mark and the uniform number, since both are
    // added inside this block.
    if (!screen::HideRealStats(p)) {
      const bool hurt = g.PlayingHurt[side][static_cast<std::size_t>(player)] == 1;
      const double f = hurt ? 0.75 : 1;
      // The cast drops the fraction: a hurt player with range 5 gets 0.75 * 5 = 3.75, shown as 3.
      const int range = static_cast<int>(f * RangeOf(p, side, player, position));
      if (c.range) text += " " + Num(range);
      if (c.pct) {
        text += " " + FormatNumber(p.working->FieldingPct[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)]
                                                         [static_cast<std::size_t>(position)],
                                   "#.000");
      }
      if (position == 1) {
        // The pitcher's text starts afresh here, discarding what was built above, so range and
        // percentage have to be added again.
        text = "(" + std::string(1, r->Throws) + ") " + First12(r->ShortName);
        if (c.range) text += " " + Num(range);
        if (c.pct) {
          const FieldingLine& l = r->FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kRealKind, 1))];
          int chances = l.Putouts + l.Assists + l.FieldingErrors;
          // The divisor is at least 1, so a pitcher without chances shows a zero percentage
          // instead of dividing by zero. With 48 putouts and assists and 2 errors it is 48 / 50 =
          // .960.
          text += " " + FormatNumber(static_cast<double>(l.Putouts + l.Assists) / std::max(1, chances), "#.000");
        }
        if (!screen::StealSuccessRule(p)) text += " H" + Num(r->HoldRunnersRating);
      } else if (position == 2 && c.arm) {
        text += " a" + Num(r->CatcherArm);
      } else if (position >= 7 && c.arm) {
        text += " a" + Num(r->OutfieldArm);
      }
      if (hurt) text += " Inj ";
      // Goes in front of the finished text, so it must come after the pitcher's rebuild. Numbers
      // of 100 and above are not shown.
      if (c.uniform && r->UniformNumber < 100) text = Num(r->UniformNumber) + " " + text;
    }
  }
  // With name, range, arm and percentage all off, the bare position number replaces whatever was
  // built, and a missing player gives an empty label.
  if (!c.name && !c.range && !c.arm && !c.pct) text = r != nullptr ? Num(position) : std::string();
  return Trim(text);
}

void DisplayFieldingLineupLabels(Program& p, GameScreenModel& m) {
  GameState& g = *p.game;
  // The side check also keeps an unset fielding side from being used as an index further down.
  if (g.QuickPlayMode == 1 || screen::Zoomed(p) || screen::SideOf(g.FieldingSide) == 0) return;
  const int fs = g.FieldingSide;
  const bool underway = p.session.GameUnderway == "Y";
  if (!underway) {
    for (int i = 1; i <= 9; ++i) {
      m.Item("DlabPicture", i, ItemKind::Shape).visible = false;
      m.Item("Dlab", i).visible = false;
      m.Item("Dlab2", i).visible = false;
      m.Item("DlabShape", i, ItemKind::Shape).visible = false;
    }
  }
  const std::string font = Trim(screen::ManagerRecordOf(p, fs).TeamFontName);
  const screen::SideColours colours = screen::SideColoursOf(p, fs);
  DisplayItem& count = m.Item("ExtraPitcherLabel");
  for (int i = 1; i <= 9; ++i) {
    const int player = g.PlayerAtPosition[fs][static_cast<std::size_t>(i)];
    const PlayerRecord* r = screen::PlayerOf(p, fs, player);
    DisplayItem& text = m.Item("Dlab2", i);
    DisplayItem& small = m.Item("Dlab", i);
    const std::string caption = FielderLabelText(p, fs, i, player);
    m.SetCaption(text, caption);
    // The count is kept in the pitcher's pass alone, for example "2-1", and is emptied outside
    // pitch-by-pitch mode.
    if (i == 1) m.SetCaption(count, g.PitchByPitchMode == 1 ? Num(g.Balls) + "-" + Num(g.Strikes) : std::string());
    if (!font.empty()) text.font.family = small.font.family = font;
    const bool hurt = r != nullptr && g.PlayingHurt[fs][static_cast<std::size_t>(player)] == 1;
    const double f = hurt ? 0.75 : 1;
    const int range = r != nullptr ? RangeOf(p, fs, player, i) : 0;
    if (kChalkboardNumbers == 0) {
      m.SetCaption(small, caption + " ");
    } else if (r != nullptr) {
      // Uniform numbers of 100 and above give way to the range, rounded to nearest here: 0.75 * 5
      // + 0.5 = 4.25 shows 4.
      m.SetCaption(small, r->UniformNumber < 100 ? Num(r->UniformNumber) : Num(static_cast<long long>(0.5 + f * range)));
    } else {
      m.SetCaption(small, "");
    }
    small.tip = r != nullptr ? Trim(r->ShortName) + " " + Num(static_cast<long long>(f * range)) +
                                   (hurt ? " Playing at reduce effectiveness! " : "")
                             : std::string();
    small.foreColor = colours.fore;
    small.backColor = colours.back;
    m.Item("DlabPicture", i, ItemKind::Shape).foreColor = colours.fore;
    m.Item("DlabPicture", i, ItemKind::Shape).backColor = colours.back;
  }
  if (screen::HideRealStats(p)) count.visible = false;

  const bool photoPitcher = Pref(p, setting::FieldPhotoPitcher) == 1;
  const bool photoFielders = Pref(p, setting::FieldPhotoFielders) == 1;
  const bool generic = Pref(p, setting::GenericPhotoIfMissing) == 1;
  const bool withLabels = Pref(p, setting::PlayerLabelsWithPhoto) == 1;
  const int iconStyle = Pref(p, setting::ChalkboardIconStyle);
  const int parkBottom = m.Item("ParkImage", 0, ItemKind::Picture).rect.Bottom();
  bool pitcherFound = false;
  for (int i = 1; i <= 9; ++i) {
    const int player = g.PlayerAtPosition[fs][static_cast<std::size_t>(i)];
    DisplayItem& shape = m.Item("DlabShape", i, ItemKind::Shape);
    DisplayItem& picture = m.Item("DlabPicture", i, ItemKind::Shape);
    DisplayItem& text = m.Item("Dlab2", i);
    DisplayItem& photo = m.Item("FielderImage", i, ItemKind::Picture);
    shape.borderWidth = 1;
    shape.backColor = picture.backColor;
    shape.filled = true;
    text.foreColor = m.Item("Dlab", i).foreColor;
    // Keeps the text in front of its own shape, which is filled and would otherwise cover it.
    text.z = std::max(text.z, shape.z + 1);
    // Border style 3 gives the border the fill colour, so no outline stands out.
    shape.borderColor = Pref(p, setting::PlayerLabelBorderStyle) == 3 ? shape.backColor : colours.border;
    const bool photosOfKind = i == 1 ? photoPitcher : photoFielders;
    bool found = false;
    if (iconStyle == 2 || iconStyle == 3 || photoFielders || (i == 1 && photoPitcher)) {
      PhotoChoice choice = FindFielderPhoto(p, i);
      photo.picture = choice.source;
      found = choice.found;
    }
    m.Item("FatigueLabel").rect.top = shape.rect.Bottom() + 200;
    const int centre = shape.rect.left + shape.rect.width / 2 - photo.rect.width / 2;
    photo.rect.left = centre;
    // The catcher's photo goes below his label; the other eight stand above theirs.
    if (i == 2) {
      photo.rect.top = shape.rect.Bottom();
      if (photo.rect.Bottom() > parkBottom) photo.rect.top = parkBottom - photo.rect.height - 5;
    } else {
      photo.rect.top = shape.rect.top - photo.rect.height;
    }
    // With pitcher photos off, a picture found for another reason must not count, or his label
    // would follow the rule for labels beside photos.
    if (i == 1 && !photoPitcher) found = false;
    if (!found) {
      photo.visible = generic && photosOfKind;
      // Until the game is underway, a fielder without a found photo keeps the hidden state set at
      // the top.
      if (underway) shape.visible = text.visible = true;
    } else {
      shape.visible = text.visible = withLabels;
      if (!withLabels) {
        // With no label to clear, the photo's bottom edge lands 300 twips below the middle of the
        // label's place.
        photo.rect.top = shape.rect.top + shape.rect.height / 2 - photo.rect.height + 300;
      } else if (i == 2) {
        photo.rect.top = shape.rect.Bottom();
      }
      photo.visible = photosOfKind;
    }
    picture.visible = false;
    if (player == 0) photo.visible = false;
    if (i == 1) pitcherFound = found;
  }
  // The pitcher's photo follows what was found for him.
  m.Item("FielderImage", 1, ItemKind::Picture).visible =
      photoPitcher && (pitcherFound || generic) && g.PlayerAtPosition[fs][1] != 0;
}

void DisplayFieldingLineupLabels(Program& p) {
  GameScreenModel* m = p.View().Screen();
  if (m == nullptr) return;
  // Nothing is drawn during a hold; the flag records that the labels are still owed.
  if (m->hold.on) {
    m->hold.fieldingLabelsDue = true;
    return;
  }
  DisplayFieldingLineupLabels(p, *m);
}

}  // namespace bb
