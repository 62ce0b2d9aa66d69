/*
 * Turns the script of a shown play into changes on the display list. PlayScriptSteps is a loop
 * that can be left and resumed: its place (`next`, `blinkPhase`, `frame`) lives in the
 * ScriptPlayer, so it returns whenever a delay is due and picks up there on the next call. Media
 * steps go to the `media` callback and some markers and banners to the player's hooks; the other
 * untimed steps go to ApplyScriptStep. The row helpers keep the play-by-play column stacked when a
 * line wraps.
 */
#include "game/presentation/play_script_player.h"

#include <algorithm>

#include <string>

#include "game/animation/animation_script.h"
#include "game/animation/replay_dressing.h"
#include "game/game_screen_model.h"

namespace bb {
namespace {

constexpr std::int32_t kLampRed = 0x0000FF;
constexpr std::int32_t kLampOff = 0x000000;
constexpr int kRowCount = 30;

// Codes other than 2 and 3 share the play-quality label, but the blink in PlayScriptSteps leaves
// the icon up only for code 1.
const char* IconName(int code) {
  switch (code) {
    case 2: return "EjectedLabel";
    case 3: return "InjuredLabel";
    default: return "GreatPlayLabel";
  }
}

// The icon centred over the field spot, its bottom 30 twips above the spot's top.
void PlaceIcon(GameScreenModel& m, DisplayItem& icon, int spot) {
  // Without a fielder item the icon keeps its old place. Its own width and height are read below,
  // so they must be final before the call: a 400 wide icon over a spot at left 1000, width 600,
  // lands at 1000 + 300 - 200 = 1100.
  const DisplayItem* fielder = m.Find("DlabPicture", spot);
  if (fielder == nullptr) return;
  TwipRect at = m.AbsoluteRect(*fielder);
  icon.rect.left = at.left + at.width / 2 - icon.rect.width / 2;
  icon.rect.top = at.top - 30 - icon.rect.height;
}

// The play-by-play rows stand one under the other, each one line high (the 16th a
// little more, where a second column of the full-screen layout begins), 8 twips
// overlapping. A line too long for its row is wrapped: the row grows by the lines
// it needs and the rows below it move down.
int RowLineHeight(const GameScreenModel& m, const DisplayItem& row) { return m.Measure().HeightTwips(row.font) + 20; }
// The layout's row height wins when it is positive; otherwise the height is measured from the
// row's font.
int RowBaseHeight(const GameScreenModel& m, const DisplayItem& row, int number) {
  const int laidOut = m.layout.PlayByPlayRowHeight > 0 ? m.layout.PlayByPlayRowHeight : RowLineHeight(m, row);
  return laidOut + (number == 16 ? 25 : 0);
}

// The lines `text` takes at the row's width, words kept whole.
int WrappedLines(const GameScreenModel& m, const DisplayItem& row, const std::string& text) {
  const int room = row.rect.width - 60;
  // A row without usable width counts as one line, so it is never wrapped one word to a line.
  if (room <= 0 || text.empty() || m.Measure().WidthTwips(text, row.font) <= room) return 1;
  int lines = 1;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word wider than the row is not split: on an empty line it is taken whole, and the next
    // word starts a new line.
    if (!line.empty() && m.Measure().WidthTwips(longer, row.font) > room) {
      ++lines;
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  return lines;
}

// Stacks rows `from`..30 under the row before `from`.
void RestackRows(GameScreenModel& m, int from) {
  // Row 1 has nothing above it and anchors the column, so stacking starts at 2 at the earliest.
  // Each top builds on the row before: top 100 and height 255 put the next row at 347.
  for (int row = std::max(from, 2); row <= kRowCount; ++row) {
    const DisplayItem* above = m.Find("PBPLabel", row - 1);
    DisplayItem* label = m.Find("PBPLabel", row);
    if (above == nullptr || label == nullptr) return;
    label->rect.top = above->rect.top + above->rect.height - 8;
  }
}

void SetRowText(GameScreenModel& m, int number, const std::string& text) {
  DisplayItem& label = m.Item("PBPLabel", number);
  m.SetCaption(label, text);
  const int lines = WrappedLines(m, label, text);
  // A row never wrapped keeps the height the layout gave it.
  if (lines == 1 && !label.wordWrap) return;
  // The test above reads the flag of the previous text, so a row that was wrapped still gets here
  // with a short line and shrinks back to its base height. With a base of 240 and a line height of
  // 200, three lines make 240 + 2 * 200 = 640.
  label.wordWrap = lines > 1;
  const int height = RowBaseHeight(m, label, number) + (lines - 1) * RowLineHeight(m, label);
  if (label.rect.height == height) return;
  label.rect.height = height;
  RestackRows(m, number + 1);
}

// The kinds handed to `media` instead of the display list. An Animate step with frames is dealt
// with before this test is reached.
bool MediaStep(ScriptStepKind kind) {
  return kind == ScriptStepKind::Sound || kind == ScriptStepKind::Speak || kind == ScriptStepKind::Animate ||
         kind == ScriptStepKind::Notice || kind == ScriptStepKind::SpectatorPause ||
         kind == ScriptStepKind::StopSounds || kind == ScriptStepKind::PlayBoxSounds ||
         kind == ScriptStepKind::ReplaySound || kind == ScriptStepKind::StretchSong;
}

}  // namespace

void ApplyScriptStep(GameScreenModel& m, const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStepKind::ClearRows:
      for (int row = 1; row <= kRowCount; ++row) {
        if (DisplayItem* label = m.Find("PBPLabel", row)) {
          m.SetCaption(*label, "");
          label->tip.clear();
          // A row a long line had wrapped is one line again.
          if (label->wordWrap) {
            label->wordWrap = false;
            label->rect.height = RowBaseHeight(m, *label, row);
          }
        }
      }
      // Done once, after all heights are reset, since each top depends on the height of the row
      // above.
      RestackRows(m, 2);
      for (const char* name : {"GreatPlayLabel", "EjectedLabel", "InjuredLabel", "BallMarkerLabel", "BallMarkerShape", "ErrorLight",
                               "BallInPlayShape", "PitchSpeedIcon", "Ball", "BlackBall"}) {
        if (DisplayItem* item = m.Find(name)) item->visible = false;
      }
      break;
    case ScriptStepKind::Separator: m.playByPlayList.push_back(std::string(95, '_')); break;
    case ScriptStepKind::CountLamps:
      for (int lamp = 1; lamp <= 5; ++lamp) {
        // Lamps 1 to 3 count `number`, lamps 4 and 5 count `code`: number 2 with code 1 lights
        // lamps 1, 2 and 4.
        bool lit = lamp <= 3 ? lamp <= step.number : lamp - 3 <= step.code;
        m.Item("ScoreboardLight", lamp, ItemKind::Shape).backColor = lit ? kLampRed : kLampOff;
      }
      break;
    case ScriptStepKind::PitchIcon: {
      DisplayItem& icon = m.Item("PitchSpeedIcon");
      m.SetCaption(icon, step.text);
      icon.visible = true;
      break;
    }
    case ScriptStepKind::Row: {
      SetRowText(m, step.number, step.text);
      m.Item("PBPLabel", step.number).tip = step.tip;
      break;
    }
    case ScriptStepKind::ListLine: m.playByPlayList.push_back(step.text); break;
    case ScriptStepKind::BallInPlay: {
      DisplayItem& shape = m.Item("BallInPlayShape", 0, ItemKind::Shape);
      if (const DisplayItem* label = m.Find("PBPLabel", step.number)) {
        // The shape takes the row's parent along with its offsets, so both positions are measured
        // from the same origin.
        shape.parent = label->parent;
        shape.rect.left = label->rect.left + 40;
        shape.rect.top = label->rect.top - 40;
      }
      shape.visible = true;
      break;
    }
    case ScriptStepKind::Icon: {
      DisplayItem& icon = m.Item(IconName(step.code));
      // The order matters: sizing mode and caption come first, because PlaceIcon centres the icon
      // by the size it has then.
      icon.autoSize = true;
      m.SetCaption(icon, step.text);
      PlaceIcon(m, icon, step.number);
      icon.visible = true;
      break;
    }
    case ScriptStepKind::Banner: {
      DisplayItem& banner = m.Item("ScoreboardHomeRunPicture");
      m.SetCaption(banner, step.text);
      banner.visible = true;
      break;
    }
    case ScriptStepKind::ErrorLight: {
      DisplayItem& light = m.Item("ErrorLight");
      m.SetCaption(light, step.text);
      light.visible = true;
      break;
    }
    case ScriptStepKind::Marker:
      switch (step.code) {
        case kBallMarker: {
          DisplayItem& marker = m.Item("BallMarkerLabel");
          m.SetCaption(marker, step.text);
          marker.visible = true;
          break;
        }
        case kBannerShow: m.Item("MilestoneBanner").visible = true; break;
        case kBannerHide: m.Item("MilestoneBanner").visible = false; break;
        case kCardShow:
          // A card that waits for its close click is pinned by its "X".
          m.Item("CardPicture", 0, ItemKind::Shape).visible = true;
          m.Item("MouseOverLabelX").visible = step.number == 1;
          break;
        case kCardHide:
          m.Item("CardPicture", 0, ItemKind::Shape).visible = false;
          m.Item("MouseOverLabelX").visible = false;
          break;
        default: break;
      }
      break;
    default: break;
  }
  m.Touch();
}

// A timed step returns even when its delay is 0, so only -1 means the end.
int PlayScriptSteps(GameScreenModel& m, ScriptPlayer& player, const std::function<void(const ScriptStep&)>& media) {
  while (!player.Done()) {
    const ScriptStep& step = player.script.steps[player.next];
    if (step.kind == ScriptStepKind::Blink) {
      // Three blinks: hidden, then shown, each half `ms` long; the play-quality
      // icon stays up at the end, the others end hidden.
      DisplayItem& icon = m.Item(IconName(step.code));
      // Phases 1, 3 and 5 hide the icon, 2, 4 and 6 show it, and each returns its delay; with `ms`
      // 200 the blink lasts 1200 ms. The seventh visit resets the phase, so a later Blink step
      // starts afresh, and moves on without waiting.
      if (player.blinkPhase < 6) {
        ++player.blinkPhase;
        icon.visible = player.blinkPhase % 2 == 0;
        if (player.blinkPhase == 6 && step.code != 1) icon.visible = false;
        m.Touch();
        return step.ms;
      }
      player.blinkPhase = 0;
      ++player.next;
      continue;
    }
    if (step.kind == ScriptStepKind::Animate && step.frameCount > 0) {
      // One frame a call, then its delay.
      if (player.frame == 0 && media) media(step);
      // With firstFrame 10 and frameCount 3, three calls draw frames 10, 11 and 12; the next one
      // resets `frame` and goes on. An index past the stored frames is skipped without a delay,
      // and `frame` has already advanced, so the loop still ends.
      if (player.frame < step.frameCount) {
        const auto at = static_cast<std::size_t>(step.firstFrame + player.frame);
        ++player.frame;
        if (at < player.script.frames.size()) {
          if (player.replay) ApplyReplayFrame(m, player.script.frames[at]);
          else ApplyStageFrame(m, player.script.frames[at]);
          return player.script.frames[at].delayMs;
        }
        continue;
      }
      player.frame = 0;
      ++player.next;
      continue;
    }
    // Advanced before any hook runs, so that steps a hook inserts at `next` play directly after
    // this one.
    ++player.next;
    if (step.kind == ScriptStepKind::Wait) return step.ms;
    const bool programMarker = step.kind == ScriptStepKind::Marker && (step.code == kBallMarker || step.code == kMilestoneMarker);
    if (player.programStep && programMarker) {
      const ScriptStep copy = step;  // the hook may insert steps
      int ms = player.programStep(copy);
      if (ms > 0) return ms;
      continue;
    }
    // Without a hook the milestone marker has nothing to show, while a ball marker falls through
    // to ApplyScriptStep and shows its text.
    if (step.kind == ScriptStepKind::Marker && step.code == kMilestoneMarker) continue;
    if (step.kind == ScriptStepKind::Banner && player.bannerStep) {
      const ScriptStep copy = step;
      player.bannerStep(copy);
      continue;
    }
    if (MediaStep(step.kind)) {
      if (media) media(step);
      // The pause is kept even when no `media` callback is given.
      if (step.kind == ScriptStepKind::SpectatorPause) return step.ms;
      continue;
    }
    // Only a card shown with `number` 0 turns the pointer busy; a pinned one leaves it free for
    // the click on its "X".
    if (step.kind == ScriptStepKind::Marker && step.code == kCardShow) player.busyPointer = step.number == 0;
    if (step.kind == ScriptStepKind::Marker && step.code == kCardHide) player.busyPointer = false;
    ApplyScriptStep(m, step);
  }
  return -1;
}

}  // namespace bb
