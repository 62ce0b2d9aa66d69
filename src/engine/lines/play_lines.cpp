#include "engine/lines/play_lines.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "platform/bytes/bytes.h"
#include "platform/text/trimmed.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "records/player/player_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


// Phrase `entry` in a drawn variant as PhraseText reads it, in place: a view of the
// table's cell without its trailing blanks and NULs, or of `defaultText`.
std::string_view PhraseView(Program& p, int entry, std::string_view defaultText) {
  int variant = RollPhraseVariant(p);
  if (entry < 1 || entry > kPhraseEntryCount) return {};
  const auto& table = p.catalog->PlayByPlayPhrase;
  if (table.empty()) return defaultText;
  if (variant < 1 || At(variant) >= table.size() || At(entry) >= table[At(variant)].size()) return {};
  const std::string& cell = table[At(variant)][At(entry)];
  return TrimmedRight(cell);
}

// Line n made to read `text` cut at a line's width. A line already in the table, or
// one whose storage an earlier play left behind, keeps that storage: the text is
// written over it, where a text made first and moved in would take new storage and
// drop the old. (Taking a kept line into use only empties lines not yet written this
// play, which no text is read from.) A new entry (the table grows, so `text` may not
// point into it) is made from a copy taken first.
void WriteLine(GameState& g, std::size_t n, std::string_view text) {
  text = text.substr(0, std::min(text.size(), static_cast<std::size_t>(kPlayLineWidth)));
  if (n < g.PlayLines.size() || g.PlayLines.Kept(n)) {
    g.PlayLines[n].assign(text.data(), text.size());
    return;
  }
  std::string copy(text);
  g.PlayLines[n] = std::move(copy);
}

// The line a new text goes on (PlayLineCount moved on), or 0 past the cap.
std::size_t NextLine(GameState& g) {
  if (g.PlayLineCount >= kMaxPlayLines) return 0;
  g.PlayLineCount = std::max(g.PlayLineCount, 0) + 1;
  return At(g.PlayLineCount);
}

}  // namespace

std::string PhraseText(Program& p, int entry, std::string_view defaultText) {
  return std::string(PhraseView(p, entry, defaultText));
}

std::string_view PhraseTextView(Program& p, int entry, std::string_view defaultText) {
  return PhraseView(p, entry, defaultText);
}

std::string& JoinedLineScratch(Program& p) { return p.game->caches.Of<std::string>(GameCache::kJoinedLine); }

void AppendTextLine(Program& p, std::string_view text) {
  GameState& g = *p.game;
  if (std::size_t n = NextLine(g)) WriteLine(g, n, text);
}

void AppendTextLine(Program& p, std::string&& text) {
  GameState& g = *p.game;
  if (g.PlayLineCount >= kMaxPlayLines) return;
  g.PlayLineCount = std::max(g.PlayLineCount, 0) + 1;
  // The text is the caller's own temporary, never one of the lines.
  if (text.size() > static_cast<std::size_t>(kPlayLineWidth)) text.resize(kPlayLineWidth);
  g.PlayLines[At(g.PlayLineCount)] = std::move(text);
}

void SetTextLine(Program& p, std::string_view text) {
  GameState& g = *p.game;
  if (g.PlayLineCount < 1) {
    AppendTextLine(p, text);
    return;
  }
  WriteLine(g, At(std::min(g.PlayLineCount, kMaxPlayLines)), text);
}

void SetTextLine(Program& p, std::string&& text) {
  GameState& g = *p.game;
  if (g.PlayLineCount < 1) {
    AppendTextLine(p, std::move(text));
    return;
  }
  if (text.size() > static_cast<std::size_t>(kPlayLineWidth)) text.resize(kPlayLineWidth);
  g.PlayLines[At(std::min(g.PlayLineCount, kMaxPlayLines))] = std::move(text);
}

void AppendPhraseLine(Program& p, int entry, std::string_view defaultText) {
  // The variant is drawn before the line is counted, as when the phrase was read first.
  const std::string_view phrase = PhraseView(p, entry, defaultText);
  GameState& g = *p.game;
  if (std::size_t n = NextLine(g)) WriteLine(g, n, phrase);
}

void SetPhraseLine(Program& p, int entry, std::string_view defaultText) {
  const std::string_view phrase = PhraseView(p, entry, defaultText);
  GameState& g = *p.game;
  if (g.PlayLineCount < 1) {
    if (std::size_t n = NextLine(g)) WriteLine(g, n, phrase);
    return;
  }
  WriteLine(g, At(std::min(g.PlayLineCount, kMaxPlayLines)), phrase);
}

void OpenLine(Program& p) { AppendTextLine(p, std::string()); }

void TakeBackLine(Program& p) {
  GameState& g = *p.game;
  if (g.PlayLineCount > 0) g.PlayLineCount -= 1;
}

void AppendPauseToLine(Program& p) { SetTextLine(p, TrimRight(CurrentLine(p)) + ".."); }

void EndLineWithExclamation(Program& p) {
  std::string text = TrimRight(CurrentLine(p));
  if (text.empty() || text.back() != '!') SetTextLine(p, text + "!");
}

const std::string& CurrentLine(Program& p) {
  const GameState& g = *p.game;
  return g.PlayLines[At(std::clamp(g.PlayLineCount, 0, kMaxPlayLines))];
}

int LineCount(Program& p) { return p.game->PlayLineCount; }

PlayLinePresentation& LineData(Program& p, int n) { return p.game->LinePresentation[At(std::clamp(n, 0, kMaxPlayLines))]; }

PlayLinePresentation& CurrentLineData(Program& p) { return LineData(p, p.game->PlayLineCount); }

PlayLinePresentation& NextLineData(Program& p) { return LineData(p, p.game->PlayLineCount + 1); }

void RecordThrowLine(Program& p) {
  GameState& g = *p.game;
  g.play.ThrowLineCount += 1;
  int n = g.play.ThrowLineCount;
  if (n >= 1 && n < static_cast<int>(g.play.ThrowLineNumbers.size())) g.play.ThrowLineNumbers[At(n)] = g.PlayLineCount;
}

int BaseScreenLeft(int base) {
  static const int kLeft[] = {0, 6300, 4800, 3300, 4800};
  return base >= 1 && base <= 4 ? kLeft[base] : 0;
}

int BaseScreenTop(int base) {
  static const int kTop[] = {0, 4500, 3000, 4500, 6000};
  return base >= 1 && base <= 4 ? kTop[base] : 0;
}

void PlaceFielderAtBase(Program& p, int line, int position, int base) {
  PlayLinePresentation& d = LineData(p, line);
  d.LineFielder = position;
  d.LineFielderLeft = BaseScreenLeft(base) - 100;
  d.LineFielderTop = BaseScreenTop(base);
}

void PlaceRunnerAtBase(Program& p, int base) {
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineRunnerLeft = BaseScreenLeft(base);
  d.LineRunnerTop = BaseScreenTop(base);
}

void SetLineBallTarget(Program& p, int base) {
  PlayLinePresentation& d = CurrentLineData(p);
  d.LineBallTargetLeft = BaseScreenLeft(base);
  d.LineBallTargetTop = BaseScreenTop(base);
}

std::string& BatterCell(Program& p) {
  GameState& g = *p.game;
  int side = g.BattingSide;
  return g.ScoresheetNotation.At(g.BattingOrderCycle[At(std::clamp(side, 0, kSides))], side, g.BatterIndex);
}

void AppendBatterNotation(Program& p, const std::string& text) {
  std::string& cell = BatterCell(p);
  // Cut and added to in place, the cell keeps its storage. A text that is the cell
  // itself is read whole before the cut.
  if (&text == &cell) {
    cell = TrimRight(cell) + text;
    return;
  }
  cell.resize(TrimmedRight(cell).size());
  cell += text;
}

void SetBatterNotation(Program& p, const std::string& text) { BatterCell(p) += text; }

std::string PlayerDisplayName(Program& p, int side, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  return r != nullptr ? Trim(r->LastName) : std::string();
}

std::string PlayerFirstName(Program& p, int side, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  return r != nullptr ? Trim(r->FirstName) : std::string();
}

std::string PlayerFullName(Program& p, int side, int rosterIndex) {
  return PlayerFirstName(p, side, rosterIndex) + " " + PlayerDisplayName(p, side, rosterIndex);
}

std::string PlayerShortName(Program& p, int side, int rosterIndex) {
  const PlayerRecord* r = GamePlayer(p, side, rosterIndex);
  return r != nullptr ? TrimRight(r->ShortName) : std::string();
}

std::string FielderDisplayName(Program& p, int position) {
  const GameState& g = *p.game;
  if (position < 1 || position > 10) return std::string();
  int side = std::clamp(g.FieldingSide, 0, kSides);
  return PlayerDisplayName(p, side, g.PlayerAtPosition[At(side)][At(position)]);
}

void AppendNumberText(std::string& text, long long n) {
  char digits[24];
  char* end = digits;
  if (n >= 0) *end++ = ' ';
  end = std::to_chars(end, digits + sizeof digits, n).ptr;
  text.append(digits, end);
}

std::string NumberText(long long n) {
  std::string text;
  AppendNumberText(text, n);
  return text;
}

}  // namespace bb
