#include "engine/narration/narration_tools.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_start.h"
#include "engine/lines/handler_frame.h"
#include "engine/lines/play_lines.h"
#include "engine/picker/picker_state.h"
#include "engine/plays/ground_ball_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "program/random_draws.h"
#include "engine/narration/colour_tools.h"
#include "platform/bytes/bytes.h"
#include "program/catalog_state.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "records/manager_record.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {
namespace {

// The phrase-table entry of each zone's direction words, with its standard wording.
struct ZoneWords {
  int zone;
  int entry;
  const char* title;
};
constexpr ZoneWords kZoneWords[] = {
    {1, 1, "back to the mound"},       {3, 3, "to first"},
    {4, 4, "to second"},               {5, 5, "to third"},
    {6, 6, "to short"},                {7, 7, "to left"},
    {8, 8, "to center"},               {9, 9, "to right"},
    {50, 10, "down the 3rd base line"}, {56, 11, "between 3rd and short"},
    {64, 12, "up the middle"},         {43, 13, "between 1st and 2nd"},
    {30, 14, "down the first base line"}, {70, 15, "down the left field line"},
    {78, 16, "to left center"},        {89, 17, "to right center"},
    {90, 18, "down the right field line"},
};

}  // namespace

int& BallFielderOf(Program& p) { return p.game->play.FielderPosition; }

int BallFielderRange(Program& p) { return FielderRangeAt(p, p.game->play.FielderPosition); }

std::string BatterFirstName(Program& p) {
  GameState& g = *p.game;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
  return r != nullptr ? TrimRight(r->FirstName) : std::string();
}

std::string_view FamiliarBatterName(Program& p, int oneIn) {
  GameState& g = *p.game;
  if (g.NarratorFavoredSide == g.BattingSide && OneIn(p, oneIn)) {
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, g.BatterIndex);
    return r != nullptr ? TrimmedRight(r->FirstName) : std::string_view();
  }
  return g.BatterName;
}

std::string ColourCity(Program& p, int side) { return Trim(SideTeam(p, side).TeamCity); }

std::string ColourTeamName(Program& p, int side, int altOneIn) {
  std::string name = ColourCity(p, side);
  if (side != 2) return name;
  // A blank nickname, or a blank alternate one, leaves the name drawn before it: a
  // team is never called by no name.
  if (OneIn(p, 3)) {
    std::string nickname = Trim(SideTeam(p, 2).TeamNickname);
    if (!nickname.empty()) name = std::move(nickname);
  }
  if (OneIn(p, altOneIn)) {
    int team = SideTeamNumber(p, 2);
    const auto& plans = p.directory->ManagerPlanTable;
    if (team >= 0 && static_cast<std::size_t>(team) < plans.size()) {
      std::string alternate = Trim(plans[static_cast<std::size_t>(team)].AlternateNickname);
      if (!alternate.empty()) name = std::move(alternate);
    }
  }
  return name;
}

const std::string& LineTextAt(Program& p, int n) {
  static const std::string kNone;
  GameState& g = *p.game;
  if (n < 1 || n > g.PlayLineCount || n > kMaxPlayLines) return kNone;
  return g.PlayLines[static_cast<std::size_t>(n)];
}

std::string& LocationWords(Program& p, int zone) {
  const int last = static_cast<int>(p.game->picker.PlayPhraseSlots.size()) - 1;
  return PhraseSlotText(p, std::clamp(zone, 0, last));
}

std::string LP(Program& p) { return std::string(LPView(p)); }

void SetFielderName(Program& p, std::string& name, int position) {
  const GameState& g = *p.game;
  if (position < 1 || position > 10) {
    name.clear();
    return;
  }
  const int side = std::clamp(g.FieldingSide, 0, kSides);
  AssignLastName(p, name, side, g.PlayerAtPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)]);
}

std::string_view LPView(Program& p) { return TrimmedRight(LocationWords(p, p.game->BallLocation)); }


void RedrawLocationWords(Program& p, std::initializer_list<int> zones) {
  // The standard wordings as texts, made once rather than at every redraw, and the
  // entry of kZoneWords of each zone 0..90 (-1 for none).
  static const std::array<std::string, std::size(kZoneWords)> kTitles = [] {
    std::array<std::string, std::size(kZoneWords)> titles;
    for (std::size_t k = 0; k < titles.size(); ++k) titles[k] = kZoneWords[k].title;
    return titles;
  }();
  static constexpr std::array<signed char, 91> kWordsOfZone = [] {
    std::array<signed char, 91> at{};
    at.fill(-1);
    for (std::size_t k = 0; k < std::size(kZoneWords); ++k) at[static_cast<std::size_t>(kZoneWords[k].zone)] = static_cast<signed char>(k);
    return at;
  }();
  // Each zone's variant is drawn now, as PhraseText draws it. With a phrase table
  // the text is made only if the play's narration reads the zone's words
  // (PhraseSlotText then takes the table's phrase trimmed, as PhraseText would
  // have); without one every variant reads the standard wording.
  const bool noTable = p.catalog->PlayByPlayPhrase.empty();
  PickerState& picker = p.game->picker;
  static_assert(std::tuple_size_v<decltype(picker.PlayPhraseSlots)> == kWordsOfZone.size());
  // The loop draws nothing else: its draws are made in one run over the stream.
  p.rng.InRun([&](auto& draws) {
    for (int zone : zones) {
      if (zone < 0 || zone >= static_cast<int>(kWordsOfZone.size())) continue;
      const auto slot = static_cast<std::size_t>(zone);
      const int k = kWordsOfZone[slot];
      if (k < 0) continue;
      const int variant = RollPhraseVariantFrom(draws);
      if (noTable) {
        picker.PendingPhrase[slot] = 0;
        // Often the slot still reads its title from an earlier redraw: compared, it
        // is not written again.
        std::string& text = picker.PlayPhraseSlots[slot];
        const std::string& title = kTitles[static_cast<std::size_t>(k)];
        if (!SameText(text, title)) text = title;
      } else {
        picker.PendingPhrase[slot] = static_cast<std::uint16_t>(kPendingPhraseTrimmed | variant << 8 |
                                                                kZoneWords[static_cast<std::size_t>(k)].entry);
      }
    }
  });
}

void PlaceContactLine(Program& p, int takeBackAt, bool moveContact, bool moveMarker) {
  GameState& g = *p.game;
  NarrationPlayFlags& n = NarrationOf(p);
  OpenLine(p);
  if (Roll(p, 10) > takeBackAt || g.PlayLineCount < 2) return;
  if (moveMarker && CurrentLineData(p).LineAnimationCode == 2) CurrentLineData(p).LineAnimationCode = 0;
  TakeBackLine(p);
  n.BatterNamed = 0;
  if (moveContact) n.ContactLine = g.PlayLineCount;
  if (moveMarker) CurrentLineData(p).LineAnimationCode = 2;
}

}  // namespace bb
