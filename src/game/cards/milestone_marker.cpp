/*
 * Turns the play just finished into up to two short texts, a banner line and a player card line,
 * then into a timed script that shows them. The text builders run in a fixed order over one shared
 * result: some write only while the card is still empty, later ones overwrite, so their order
 * decides which event is announced. Counts come from the replay season, this game or the playoff
 * records, with one added on the joining computer. Texts are built first; the display step then
 * prepares hidden screen items and queues the steps that show and hide them.
 */
#include "game/cards/milestone_marker.h"

#include <algorithm>
#include <initializer_list>

#include "engine/driver/driver_tools.h"
#include "engine/driver/play_driver_state.h"
#include "game/cards/player_card.h"
#include "game/game_preferences.h"
#include "game/screen/panel_tools.h"
#include "program/settings_state.h"
#include "game/screen/screen_tools.h"
#include "store/league/career_totals.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {

// A plain character pointer, so it cannot be added to a literal. That is why the texts below wrap
// one side in std::string before joining.
constexpr const char* CR = "\r";

// The "Post-Play Player Cards" choices.
enum CardEvent { kHomeRuns = 0, kTriples, kDoubles, kSteals, kGreatPlays, kErrors, kPoorPlays, kInjuries, kMilestones };
// The enumerator's value is the index into the stored setting, so reordering CardEvent would make
// each event read another event's choice.
bool Chosen(Program& p, CardEvent e) { return Get(p.settings->record, setting::PostPlayCardEvents, e) != 0; }
bool BannerOn(Program& p) { return p.settings->record.Get(setting::ShowMilestoneBanner) == 1; }

// Tests for exact equality with a listed value, so a milestone list fires on 40 but not on 41. The
// string form compares contents and is case-sensitive.
bool OneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
  for (const char* x : list)
    if (s == x) return true;
  return false;
}
std::string N(int v) { return std::to_string(v); }

// Bundles the game's kind with the lookups the text builders share. A player without a record
// yields an all-zero line or an empty name, so callers need no null check. Both references must
// outlive the object, which is built fresh for each play.
struct Counts {
  Program& p;
  GameState& g;
  bool playoff, exhibition;
  // Added by the builders to the counts they read: 1 when this program is the joining computer,
  // else 0. With 39 home runs on record there, the text reads #40.
  int adjust;  // ClientCountAdjust

  StatLine SeasonBatting(int side, int index) const {
    const PlayerRecord* r = GamePlayer(p, side, index);
    return r != nullptr ? screen::SumLines(r->SplitBattingLines, kReplayKind) : StatLine{};
  }
  StatLine GameBatting(int side, int index) const {
    // Playoff records hold running totals, so today's figures are worked out from the current
    // lines and the copy in PlayerPlayoffStartTable. In other games the record has a separate line
    // for the game kind.
    if (playoff) {
      const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index);
      if (po == nullptr) return StatLine{};
      return screen::PlayoffLineToday(po->PlayoffBattingLines, g.PlayerPlayoffStartTable[side][At(index)].PlayoffBattingLines);
    }
    const PlayerRecord* r = GamePlayer(p, side, index);
    return r != nullptr ? screen::SumLines(r->SplitBattingLines, kGameKind) : StatLine{};
  }
  StatLine SeasonPitching(int side, int index) const {
    const PlayerRecord* r = GamePlayer(p, side, index);
    return r != nullptr ? screen::SumLines(r->SplitPitchingLines, kReplayKind) : StatLine{};
  }
  StatLine GamePitching(int side, int index) const {
    if (playoff) {
      const PlayoffStatsRecord* po = GamePlayerPlayoff(p, side, index);
      if (po == nullptr) return StatLine{};
      return screen::PlayoffLineToday(po->PlayoffPitchingLines, g.PlayerPlayoffStartTable[side][At(index)].PlayoffPitchingLines);
    }
    const PlayerRecord* r = GamePlayer(p, side, index);
    return r != nullptr ? screen::SumLines(r->SplitPitchingLines, kGameKind) : StatLine{};
  }
  std::string LastName(int side, int index) const {
    const PlayerRecord* r = GamePlayer(p, side, index);
    return r != nullptr ? Trim(r->LastName) : std::string();
  }
};

// "X #s", or "X #s", a blank line and "#t Today" from his second of the game.
std::string SeasonAndToday(const std::string& what, int s, int t) {
  // With s = 12 and t = 2 a triple reads "Triple #12", a blank line, "#2 Today". At t = 1 only
  // "Triple #12" is shown, pushed down one line.
  if (t >= 2) return what + " #" + N(s) + CR + CR + "#" + N(t) + " Today";
  return CR + what + " #" + N(s);
}

// Handles home runs, triples and doubles; other results leave the texts alone. The banner is set
// whatever cards are chosen, because the banner preference is applied at the end by
// MilestoneMarkerTexts. The card needs its own event chosen.
void ExtraBaseHits(const Counts& c, const std::string& result, MilestoneTexts& out) {
  Program& p = c.p;
  GameState& g = c.g;
  const StatLine season = c.SeasonBatting(g.BattingSide, g.BatterIndex);
  const StatLine game = c.GameBatting(g.BattingSide, g.BatterIndex);
  const std::string name = c.LastName(g.BattingSide, g.BatterIndex);
  const bool shortForm = c.exhibition || c.playoff;
  const std::string feet = N(g.play.HomeRunDistance) + " Feet";
  if (result == "HR") {
    int s = season.HomeRuns + c.adjust, t = game.HomeRuns + c.adjust;
    if (OneOf(s, {40, 50, 60, 70, 80, 90, 100})) out.banner = name + " HR #" + N(s);
    if (Chosen(p, kHomeRuns)) {
      out.card = t >= 2 ? "Home Run #" + N(s) + CR + "#" + N(t) + " Today" + CR + feet : "Home Run #" + N(s) + CR + CR + feet;
      // Exhibition and playoff games replace the season wording with today's count, so the text
      // built just above is discarded.
      if (shortForm) out.card = "HR #" + N(t) + CR + CR + feet;
    }
  } else if (result == "T") {
    int s = season.Triples + c.adjust, t = game.Triples + c.adjust;
    if (OneOf(s, {10, 20, 40, 50, 60, 70, 80})) out.banner = name + " 3B #" + N(s);
    if (Chosen(p, kTriples)) out.card = shortForm ? CR + std::string("3B #") + N(t) + " Today" : SeasonAndToday("Triple", s, t);
  } else if (result == "D") {
    int s = season.Doubles + c.adjust, t = game.Doubles + c.adjust;
    if (OneOf(s, {40, 50, 60, 70, 80})) out.banner = name + " 2B #" + N(s);
    if (Chosen(p, kDoubles)) out.card = shortForm ? CR + std::string("2B #") + N(t) + " Today" : SeasonAndToday("Double", s, t);
  }
}

// The season check comes after the game check and overwrites it: a pitcher whose 12th strikeout
// today is also his 200th of the season gets the season texts.
void Strikeouts(const Counts& c, MilestoneTexts& out) {
  GameState& g = c.g;
  const std::string name = c.LastName(g.FieldingSide, g.PitcherIndex);
  int t = c.GamePitching(g.FieldingSide, g.PitcherIndex).Strikeouts + c.adjust;
  // Starts with the 11th strikeout and repeats for each one after it.
  if (t > 10) {
    out.banner = name + " K #" + N(t) + " Today";
    if (Chosen(c.p, kMilestones) || c.exhibition) out.card = CR + std::string("K #") + N(t) + " Today";
  }
  // Exhibition and playoff games stop here, so only today's count can be announced for them.
  if (c.exhibition || c.playoff) return;
  int s = c.SeasonPitching(g.FieldingSide, g.PitcherIndex).Strikeouts + c.adjust;
  if (OneOf(s, {200, 250, 300, 350, 400})) {
    out.banner = name + " K #" + N(s);
    if (Chosen(c.p, kMilestones)) out.card = CR + N(s) + " Strikeouts";
  }
}

// Must run after ExtraBaseHits. The card is written only if still empty, so a home run card is
// kept, while the banner for hit 200 or 250 replaces any extra-base banner.
void Hits(const Counts& c, MilestoneTexts& out) {
  GameState& g = c.g;
  int s = c.SeasonBatting(g.BattingSide, g.BatterIndex).BaseHits + c.adjust;
  int t = c.GameBatting(g.BattingSide, g.BatterIndex).BaseHits + c.adjust;
  bool milestone = s == 200 || s == 250;
  if (milestone) out.banner = c.LastName(g.BattingSide, g.BatterIndex) + " Hit #" + N(s);
  // Below a season milestone a card needs three hits today: the third single of a game gives "Hit
  // #3 Today", the second gives nothing.
  if (Chosen(c.p, kMilestones) && out.card.empty() && (milestone || t >= 3)) {
    out.card = milestone && t >= 2 ? "Hit #" + N(s) + CR + CR + "#" + N(t) + " Today" : CR + std::string("Hit #") + N(t) + " Today";
    if ((c.exhibition || c.playoff) && t >= 3) out.card = CR + std::string("Hit #") + N(t) + " Today";
  }
}

// Looks first in the line-up recorded at the start of the play, then in the current one. Returns 1
// to 9, or 0 when the fielder is in neither, which makes the caller skip the great or poor play
// card.
int PositionOfFielder(const GameState& g, int fielder) {
  for (int pos = 1; pos <= 9; ++pos)
    if (g.PlayStartFielders[At(pos)] == fielder) return pos;
  for (int pos = 1; pos <= 9; ++pos)
    if (g.PlayerAtPosition[At(g.FieldingSide)][At(pos)] == fielder) return pos;
  return 0;
}

// Tries stolen base, great or poor play, error and injury in that order. Each is tried only while
// the card is empty, so the first to write wins and a hit or strikeout card blocks them all. The
// subject moves from batter or pitcher to the player concerned.
void Participants(const Counts& c, MilestoneTexts& out) {
  Program& p = c.p;
  GameState& g = c.g;
  // Stolen base.
  const int runner = g.steals.MilestoneStealer;
  if (out.card.empty() && runner > 0 && Chosen(p, kSteals)) {
    out.slot = g.BattingSide;
    out.index = runner;
    const PlayerRecord* r = GamePlayer(p, g.BattingSide, runner);
    // Index 2 holds this game's extras and index 1 the replay season's. In a playoff game the
    // season figure is then replaced by the playoff total.
    int t = (r != nullptr ? r->BattingExtrasByKind[2].StolenBases : 0) + c.adjust;
    int s = (r != nullptr ? r->BattingExtrasByKind[1].StolenBases : 0) + c.adjust;
    if (c.playoff) {
      const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.BattingSide, runner);
      s = (po != nullptr ? po->PlayoffBattingExtras.StolenBases : 0) + c.adjust;
    }
    out.card = SeasonAndToday("Stolen Base", s, t);
    if (c.exhibition) out.card = "Stolen Base  #" + N(t);
  }
  // Great or poor play.
  const int standout = g.presentation.HighlightFielder, sign = g.presentation.HighlightCode;
  if (out.card.empty() && standout > 0 && sign != 0) {
    const int pos = PositionOfFielder(g, standout);
    const PlayerRecord* r = GamePlayer(p, g.FieldingSide, standout);
    if (pos > 0 && r != nullptr) {
      out.slot = g.FieldingSide;
      out.index = standout;
      if (sign > 0 && Chosen(p, kGreatPlays)) {
        // The array is laid out in blocks of nine positions: 9 to 17 for the replay season, 18 to
        // 26 for this game. Position 6 is therefore read at 14 and 23.
        int s = r->FieldingByPosition[At(9 + pos - 1)].GreatPlays + c.adjust;
        int t = r->FieldingByPosition[At(18 + pos - 1)].GreatPlays + c.adjust;
        if (c.playoff) {
          const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, standout);
          s = (po != nullptr ? po->PlayoffFieldingLines[At(pos - 1)].GreatPlays : 0) + c.adjust;
        }
        out.card = c.exhibition ? CR + std::string("Great Play #") + N(t) : SeasonAndToday("Great Play", s, t);
      } else if (sign < 0 && Chosen(p, kPoorPlays)) {
        const PlayerExtraRecord* x = GamePlayerExtra(p, g.FieldingSide, standout);
        // Poor plays are kept by season only: the game's count is this one.
        int s = (x != nullptr ? x->PoorPlays[At(9 + pos - 1)] : 0) + c.adjust;
        int t = 1 + c.adjust;
        out.card = c.exhibition ? CR + std::string("Poor Play #") + N(t) : SeasonAndToday("Poor Play", s, t);
      }
    }
  }
  // Error.
  const int erring = g.play.MarkerFielderSlot;
  if (out.card.empty() && erring > 0 && Chosen(p, kErrors)) {
    out.slot = g.FieldingSide;
    out.index = erring;
    // Errors are summed over all nine positions, so one made elsewhere in the field still counts.
    // In the playoffs today's figure is the current total less the starting one: 5 now and 3 at
    // the start gives 2.
    int e = 0, gameErrors = 0;
    if (c.playoff) {
      const PlayoffStatsRecord* po = GamePlayerPlayoff(p, g.FieldingSide, erring);
      const PlayoffStatsRecord& start = g.PlayerPlayoffStartTable[g.FieldingSide][At(erring)];
      for (int q = 0; q < 9 && po != nullptr; ++q) {
        e += po->PlayoffFieldingLines[At(q)].FieldingErrors;
        gameErrors += po->PlayoffFieldingLines[At(q)].FieldingErrors - start.PlayoffFieldingLines[At(q)].FieldingErrors;
      }
    } else if (const PlayerRecord* r = GamePlayer(p, g.FieldingSide, erring)) {
      for (int q = 1; q <= 9; ++q) {
        e += r->FieldingByPosition[At(9 + q - 1)].FieldingErrors;
        gameErrors += r->FieldingByPosition[At(18 + q - 1)].FieldingErrors;
      }
    }
    out.card = SeasonAndToday("Error", c.adjust + e, c.adjust + gameErrors);
    if (c.exhibition) out.card = CR + std::string("Error #") + N(c.adjust + gameErrors);
  }
  // Injury.
  const PlayDriverState& d = Driver(p);
  const int hurt = d.InjuryPresentationMarker != 0 ? d.InjuredPlayer : 0, hurtSide = d.InjuredPlayerSide;
  if (out.card.empty() && hurt > 0 && hurtSide > 0 && Chosen(p, kInjuries)) {
    out.slot = hurtSide;
    out.index = hurt;
    out.card = g.OutOfGameFlag[At(hurtSide)][At(hurt)] == 1 ? "Injured!\rOut Of Game" : "Injured!\rStays In Game";
    // The joining computer drops the line telling whether the player stays in the game.
    if (p.session.InternetClientFlag == "Y") out.card = "Injured!";
  }
}

// Career milestones of the play's batter: career totals plus the replay season
// while the totals do not count this season yet.
void CareerMilestones(const Counts& c, const std::string& result, MilestoneTexts& out) {
  Program& p = c.p;
  GameState& g = c.g;
  // Uses the batter recorded at the start of the play, and BatterIndex only when none was
  // recorded.
  const int batter = g.PlayStartBatter > 0 ? g.PlayStartBatter : g.BatterIndex;
  const PlayerRecord* r = GamePlayer(p, g.BattingSide, batter);
  if (r == nullptr || r->PlayerRecordNumber <= 0) return;
  const CareerTotals* career = CareerTotalsOf(p, r->PlayerRecordNumber);
  if (career == nullptr || career->CareerAtBats <= 0 || c.exhibition || c.playoff || screen::Rules(p).DisplayCareerStats == 0)
    return;
  // Prevents counting a season twice. With 95 career doubles not covering this season and 5 hit in
  // it, n is 100; if the totals already cover the season they are used alone.
  const int add = career->CoversSeason(r->StatYear) ? 0 : 1;
  const StatLine season = screen::SumLines(r->SplitBattingLines, kReplayKind);
  // Accepts multiples of 50, and with quarters also those ending in 25 or 75. Home runs pass
  // quarters only above 300, so 325 gets a card and 275 does not.
  auto round = [](long long n, bool quarters) { return n % 100 == 0 || n % 100 == 50 || (quarters && (n % 100 == 25 || n % 100 == 75)); };
  if (result == "D" && Chosen(p, kDoubles)) {
    long long n = career->CareerDoubles + add * season.Doubles;
    if (career->CareerDoubles > 0 && n >= 100 && round(n, false)) out.card = CR + std::string("Career 2B #") + std::to_string(n);
  }
  if (result == "T" && Chosen(p, kTriples)) {
    long long n = career->CareerTriples + add * season.Triples;
    if (career->CareerTriples > 0 && n >= 100 && round(n, false)) out.card = CR + std::string("Career 3B #") + std::to_string(n);
  }
  if (result == "HR" && Chosen(p, kHomeRuns)) {
    long long n = career->CareerHomeRuns + add * season.HomeRuns;
    if (career->CareerHomeRuns > 0 && n >= 100 && round(n, n > 300)) out.card = CR + std::string("Career HR #") + std::to_string(n);
  }
  // Checked last, so when a double is both a career doubles mark and a career hits mark, the hits
  // text stays.
  if (OneOf(result, {"S", "D", "T", "HR"}) && Chosen(p, kMilestones)) {
    long long n = static_cast<long long>(career->CareerHits) + add * season.BaseHits;
    // Marks fall at 1000, 1500 and 2000, then at every hundred: 2100, 2200 and so on.
    bool mark = n % 1000 == 0 || n % 1000 == 500 || (n > 2000 && n % 100 == 0);
    if (career->CareerHits > 0 && n >= 1000 && mark) out.card = CR + std::string("Career Hit #") + std::to_string(n);
  }
}

// Plays that are announced to nobody. Only the first four letters are upper-cased for the rain
// test, so any result starting with "rain" matches in any case; the other names must match
// exactly.
bool Excluded(Program& p) {
  const GameState& g = *p.game;
  const std::string result(g.PlayResult.View());
  std::string head = result.substr(0, 4);
  for (char& ch : head) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return OneOf(result, {"FOUL", "BK", "BALL", "STRIKE", "WP", "PB", "CATCHERPICKOFF", "PITCHOUT", "DELAY"}) || head == "RAIN" ||
         g.play.PickoffThrowCalled == "Y" || g.PitchApproach == "PICKOFF";
}

}  // namespace

// Builds both texts and the card's subject without touching the screen. An excluded play returns
// empty texts. The subject is set before Participants, which may replace it, and the career texts
// come last because they override the card.
MilestoneTexts MilestoneMarkerTexts(Program& p) {
  MilestoneTexts out;
  if (Excluded(p)) return out;
  GameState& g = *p.game;
  Counts c{p, g, screen::PlayoffGame(p), p.session.GameKind == "E", p.session.InternetClientFlag == "Y" ? 1 : 0};
  const std::string result(g.PlayResult.View());
  const bool hit = OneOf(result, {"S", "D", "T", "HR"});
  ExtraBaseHits(c, result, out);
  if (result == "K") Strikeouts(c, out);
  if (hit) Hits(c, out);
  // The subject: the batter for a hit, else the pitcher.
  out.slot = hit ? g.BattingSide : g.FieldingSide;
  out.index = hit ? g.BatterIndex : g.PitcherIndex;
  Participants(c, out);
  // Team hits: no card for anyone.
  const int teamHits = g.HitsBySide[At(g.BattingSide)];
  if (hit && (teamHits == 20 || teamHits == 30)) {
    out.banner = N(teamHits) + " hits for " + Trim(screen::TeamRecordOf(p, g.BattingSide).TeamCity);
    // A zero subject suppresses the card even if its text is filled, since ShowMilestoneMarker
    // requires both numbers to be positive.
    out.slot = out.index = 0;
  }
  // No-hitter.
  if (g.Inning > 4 && g.Outs == 3 && g.PitchersUsedCount[At(g.FieldingSide)] == 1 && g.RunsBySide[At(g.BattingSide)] == 0 &&
      g.HitsBySide[At(g.BattingSide)] == 0) {
    // From the 5th to the 8th inning the banner ends in " Alert!"; from the 9th on it is stated as
    // achieved.
    const std::string alert = g.Inning <= 8 ? " Alert!" : "";
    const std::string name = c.LastName(g.FieldingSide, g.PitcherIndex);
    out.banner = name + " No Hitter" + alert;
    const StatLine today = c.GamePitching(g.FieldingSide, g.PitcherIndex);
    if (g.ErrorsBySide[At(g.FieldingSide)] == 0 && today.BasesOnBalls == 0 && today.HitByPitch == 0)
      out.banner = name + " Perfect Game" + alert;
  }
  CareerMilestones(c, result, out);
  // 13.
  out.card = Trim(out.card);
  // Clearing the banner here lets the builders above ignore the preference.
  if (!BannerOn(p)) out.banner.clear();
  return out;
}

// A quick test made without building texts. True does not promise something to show: the milestone
// choice or the banner preference alone is enough, and excluded plays are not tested here.
bool MilestoneMarkerWanted(Program& p) {
  const GameState& g = *p.game;
  const std::string result(g.PlayResult.View());
  const PlayDriverState& d = Driver(p);
  return (result == "HR" && Chosen(p, kHomeRuns)) || (result == "T" && Chosen(p, kTriples)) ||
         (result == "D" && Chosen(p, kDoubles)) || (g.steals.MilestoneStealer > 0 && Chosen(p, kSteals)) ||
         (g.presentation.HighlightFielder > 0 && (Chosen(p, kGreatPlays) || Chosen(p, kPoorPlays))) ||
         (g.play.MarkerFielderSlot > 0 && Chosen(p, kErrors)) ||
         (d.InjuryPresentationMarker != 0 && d.InjuredPlayer > 0 && d.InjuredPlayerSide > 0 && Chosen(p, kInjuries)) ||
         Chosen(p, kMilestones) || BannerOn(p);
}

PlayScript ShowMilestoneMarker(Program& p, GameScreenModel& m, PlayerCardState& card) {
  if (Excluded(p)) return PlayScript{};
  return ShowMilestoneMarker(p, m, card, MilestoneMarkerTexts(p));
}

// Returns an empty script while the spectator pause is on, while a card is already up, or when
// both texts are empty. Otherwise the script opens with a 300 wait, even if the card is then
// refused.
PlayScript ShowMilestoneMarker(Program& p, GameScreenModel& m, PlayerCardState& card, const MilestoneTexts& texts) {
  PlayScript steps;
  if (p.game->SpectatorPaused == "Y" || CardShown(m)) return steps;
  if (texts.banner.empty() && texts.card.empty()) return steps;
  const DisplayItem& park = m.Item("ParkImage", 0, ItemKind::Picture);
  // The banner.
  steps.AddWait(300);
  if (!texts.banner.empty()) {
    DisplayItem& banner = m.Item("MilestoneBanner");
    banner.autoSize = true;
    banner.backOpaque = true;
    banner.backColor = 0x00FFFF;
    banner.foreColor = 0x000080;
    banner.borderWidth = 2;
    banner.font = FontSpec{"Arial", 16 * m.s(), true, false};
    banner.z = 50;
    banner.visible = false;
    // The caption is set before the position because the box sizes itself to its text, and the
    // centring below uses that width.
    m.SetCaption(banner, " " + texts.banner + " ");
    banner.rect.left = park.rect.left + park.rect.width / 2 - banner.rect.width / 2;
    banner.rect.top = park.rect.height / 2 - banner.rect.height;
    ScriptStep& show = steps.Add(ScriptStepKind::Marker);
    show.code = kBannerShow;
    show.text = banner.caption;
    steps.AddWait(2000);
    steps.Add(ScriptStepKind::Marker).code = kBannerHide;
  }
  // The post-play card, built for its subject; a card the card's gate refuses
  // (or a play that names nobody) shows nothing.
  if (!texts.card.empty() && texts.slot > 0 && texts.index > 0) {
    const int h = screen::Twips(0.43 * m.H());
    const int w = screen::Twips(0.874 * h);
    CardRequest at{texts.slot, texts.index, park.rect.left + park.rect.width / 2 - w / 2,
                   screen::Twips(park.rect.top + 0.17 * park.rect.height)};
    // The card is built now and hidden again at once, so that the queued show step decides when it
    // appears, after the banner's steps.
    if (DisplayMouseOverPicture(p, m, card, at)) {
      m.Item("CardPicture", 0, ItemKind::Shape).visible = false;
      DisplayItem& line = m.Item("CardStatLabel", 2);
      const DisplayItem& box = m.Item("OverallRatingShape", 0, ItemKind::Shape);
      m.SetCaption(line, texts.card);
      line.rect.height = screen::Twips(0.9 * box.rect.height);
      // Centres the text line in the rating box: a box 1000 high gives a line of 900 placed 50
      // below its top.
      line.rect.top = box.rect.top + (box.rect.height - line.rect.height) / 2;
      line.font.points = std::max(1.0, m.Item("CardPlayerLabel").font.points - 1);
      // Closed after the chosen delay, or pinned until its "X" is clicked.
      const int delay = p.settings->record.Get(setting::PostPlayCardCloseDelay);
      ScriptStep& show = steps.Add(ScriptStepKind::Marker);
      show.code = kCardShow;
      show.text = texts.card;
      // The number is 0 for a timed card and 1 for a pinned one. A delay of 3 queues a wait of
      // 3000 and a hide step; 0 or 11 falls outside the range and queues neither.
      show.number = delay >= 1 && delay <= 10 ? 0 : 1;
      if (show.number == 0) {
        steps.AddWait(delay * 1000);
        steps.Add(ScriptStepKind::Marker).code = kCardHide;
      }
    }
  }
  return steps;
}

}  // namespace bb
