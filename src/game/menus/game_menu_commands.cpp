#include "game/menus/game_menu_commands.h"

#include <exception>
#include <cstdlib>
#include <utility>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/highlights.h"
#include "game/box_score.h"
#include "game/game_menus.h"
#include "game/game_preferences.h"
#include "game/menus/game_menu_steps.h"
#include "game/screen/park_layout_in_use.h"
#include "engine/session/weather.h"
#include "store/catalog/park_config.h"
#include "game/start/preferences_model.h"
#include "game/text/box_report.h"
#include "game/text/game_texts.h"
#include "game/text/report_output.h"
#include "program/catalog_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "store/league/league_rules.h"
#include "records/settings/settings_record.h"
#include "store/settings/settings.h"
#include "store/settings/text_tables.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


bool IsHost(const Program& p) { return p.session.InternetHostFlag == "Y"; }
bool IsClient(const Program& p) { return p.session.InternetClientFlag == "Y"; }

GameMenuResult Reply(GameMenuReply r) {
  GameMenuResult out;
  out.reply = r;
  return out;
}
GameMenuResult Beep() { return Reply(GameMenuReply::Beep); }
GameMenuResult Open(std::string window, int side = 0) {
  GameMenuResult out = Reply(GameMenuReply::Open);
  out.open = std::move(window);
  out.side = side;
  return out;
}
GameMenuResult Message(std::string text, std::string title) {
  GameMenuResult out = Reply(GameMenuReply::Message);
  out.text = std::move(text);
  out.title = std::move(title);
  return out;
}

template <class F>
void Toggle(SettingsRecord& r, F field) {
  const int v = r.Get(field);
  r.Set(field, static_cast<decltype(r.Get(field))>(std::abs(v - 1)));
}

// An option changed: the whole record is saved at once and the screen redrawn.
GameMenuResult Saved(Program& p) {
  SaveSetupFile(p);
  return Reply(GameMenuReply::Done);
}

MenuModelEntry* FindIn(std::vector<MenuModelEntry>& entries, const std::string& name, int index) {
  for (MenuModelEntry& e : entries) {
    if (e.name == name && e.index == index) return &e;
    if (MenuModelEntry* inner = FindIn(e.items, name, index)) return inner;
  }
  return nullptr;
}

void Enable(MenuModel& m, const std::string& name, bool on, int index = -1) {
  if (MenuModelEntry* e = FindIn(m.menus, name, index)) e->enabled = on;
}

void EnableArray(MenuModel& m, const std::string& name, int first, int last) {
  for (int i = first; i <= last; ++i) Enable(m, name, true, i);
}

// ---- Display options.

GameMenuResult FielderLabels(Program& p, int index) {
  SettingsRecord& r = p.settings->record;
  switch (index) {
    case 1: Toggle(r, setting::FielderLabelPosition); break;
    case 2: Toggle(r, setting::FielderLabelLastName); break;
    case 3: Toggle(r, setting::FielderLabelRange); break;
    case 4: Toggle(r, setting::FielderLabelFieldingPct); break;
    case 5: Toggle(r, setting::FielderLabelArm); break;
    case 6: Toggle(r, setting::FielderLabelUniformNumber); break;
    case 7: return Open("preferences");
    default: return Reply(GameMenuReply::Ignored);
  }
  return Saved(p);
}

int ChalkboardTextsOn(const SettingsRecord& r) {
  return (r.Get(setting::ChalkboardIconPosition) == 1) + (r.Get(setting::ChalkboardIconInitials) == 1) +
         (r.Get(setting::ChalkboardIconRating) == 1) + (r.Get(setting::ChalkboardIconUniformNumber) == 1);
}

// Exactly one of the two marker shapes is on; the circle when in doubt.
void KeepOneMarker(SettingsRecord& r) {
  const bool circle = r.Get(setting::ChalkboardIconCircle) == 1, square = r.Get(setting::ChalkboardIconSquare) == 1;
  if (circle && square) r.Set(setting::ChalkboardIconSquare, std::uint8_t{0});
  if (!circle && !square) r.Set(setting::ChalkboardIconCircle, std::uint8_t{1});
}

GameMenuResult ChalkboardLabels(Program& p, int index) {
  SettingsRecord& r = p.settings->record;
  U8Field text{0};
  switch (index) {
    case 1:
      r.Set(setting::ChalkboardIconStyle, static_cast<std::uint8_t>(r.Get(setting::ChalkboardIconStyle) == 0 ? 1 : 0));
      break;
    case 2: text = setting::ChalkboardIconPosition; break;
    case 3: text = setting::ChalkboardIconInitials; break;
    case 4: text = setting::ChalkboardIconRating; break;
    case 5: text = setting::ChalkboardIconUniformNumber; break;
    case 6:
      Toggle(r, setting::ChalkboardIconCircle);
      if (r.Get(setting::ChalkboardIconCircle) == 1) r.Set(setting::ChalkboardIconSquare, std::uint8_t{0});
      break;
    case 7:
      Toggle(r, setting::ChalkboardIconSquare);
      if (r.Get(setting::ChalkboardIconSquare) == 1) r.Set(setting::ChalkboardIconCircle, std::uint8_t{0});
      break;
    case 8: return Open("preferences");
    default: return Reply(GameMenuReply::Ignored);
  }
  if (text.at != 0) {
    // The preferences window allows two chalkboard texts; the menu holds the same limit.
    if (r.Get(text) != 1 && ChalkboardTextsOn(r) >= 2) return Message(kTooManyChalkboardIcons, "");
    Toggle(r, text);
  }
  KeepOneMarker(r);
  return Saved(p);
}

GameMenuResult PlayerPhotos(Program& p, int index) {
  SettingsRecord& r = p.settings->record;
  switch (index) {
    case 1: Toggle(r, setting::ShowMainBatterPhoto); break;
    case 2: Toggle(r, setting::ShowMainPitcherPhoto); break;
    case 3: Toggle(r, setting::FieldPhotoFielders); break;
    case 4: Toggle(r, setting::FieldPhotoRunners); break;
    case 5: Toggle(r, setting::FieldPhotoBatter); break;
    case 6: Toggle(r, setting::FieldPhotoPitcher); break;
    case 7: Toggle(r, setting::GenericPhotoIfMissing); break;
    case 8: Toggle(r, setting::UniformInsteadOfPhoto); break;
    case 9: Toggle(r, setting::PlayerLabelsWithPhoto); break;
    default: return Reply(GameMenuReply::Ignored);
  }
  return Saved(p);
}

GameMenuResult Scoreboard(Program& p, int index) {
  SettingsRecord& r = p.settings->record;
  if (index >= 1 && index <= 3) {
    r.Set(setting::ScoreboardSize, static_cast<decltype(r.Get(setting::ScoreboardSize))>(index - 1));
  } else if (index == 4) {
    Toggle(r, setting::ScoreboardTeamRecords);
  } else if (index == 5) {
    Toggle(r, setting::ScoreboardLOB);
  } else if (index == 6) {
    return Open("preferences");
  } else {
    return Reply(GameMenuReply::Ignored);
  }
  return Saved(p);
}

GameMenuResult Miscellaneous(Program& p, int index) {
  SettingsRecord& r = p.settings->record;
  switch (index) {
    case 1: Toggle(r, setting::ShowPitchSpeed); break;
    case 2: Toggle(r, setting::ShowPitchCount); break;
    case 3: Toggle(r, setting::ShowFenceDistances); break;
    case 4: Toggle(r, setting::ShowPlayQualityIcon); break;
    case 5: Toggle(r, setting::ShowEjectionIcon); break;
    case 6: Toggle(r, setting::ShowInjuryIcon); break;
    case 7: Toggle(r, setting::ShowManagerPhoto); break;
    case 8: Toggle(r, setting::DualMonitorDisplay); break;
    case 9: Toggle(r, setting::ShowTeamUniformPhoto); break;
    case 10: Toggle(r, setting::MouseOverPlayerDisplay); break;
    case 11: Toggle(r, setting::MouseOverBoxscore); break;
    case 12: Toggle(r, setting::PauseEachInningSpectator); break;
    case 13: Toggle(r, setting::ShowOnDeckHitter); break;
    case 14: return Open("preferences");
    default: return Reply(GameMenuReply::Ignored);
  }
  return Saved(p);
}

// One lineup view per play-call box layout; the item sets the current layout's.
GameMenuResult LineupView(Program& p, int index) {
  if (index < 1 || index > 10) return Reply(GameMenuReply::Ignored);
  SettingsRecord& r = p.settings->record;
  const std::size_t layout = r.Get(setting::PlayCallBoxLayout) == 1 ? 1 : 0;
  Set(r, setting::LineupStatsView, layout, static_cast<std::uint8_t>(index - 1));
  GameMenuResult out = Saved(p);
  out.layoutChanged = true;
  return out;
}

GameMenuResult ScreenSize(Program& p) {
  SettingsRecord& r = p.settings->record;
  r.Set(setting::PlayCallBoxLayout,
        static_cast<decltype(r.Get(setting::PlayCallBoxLayout))>(r.Get(setting::PlayCallBoxLayout) == 0 ? 1 : 0));
  GameMenuResult out = Saved(p);
  LoadSetupFile(p);
  PrepareParkLayout(p);
  // The bases stand elsewhere on the new layout: the animation takes them afresh.
  p.game->screenField.ForgetBaseSpots();
  out.layoutChanged = true;
  out.hideReplay = true;
  out.silenceScreenPlayers = true;
  return out;
}

GameMenuResult ParkLayout(Program& p, bool locked) {
  p.game->PlayLineCount = 0;
  // Outside an internet game the marker turns black first, so the window is no
  // longer locked for this item.
  const bool internet = IsHost(p) || IsClient(p);
  if (internet && locked) return Beep();
  if (Trim(p.catalog->ParkPhotoFile).empty()) {
    GameMenuResult out = Beep();
    out.markerBlack = !internet;
    return out;
  }
  GameMenuResult out = Open("park-layout");
  out.layout = FindParkLayoutIndex(p);
  out.markerBlack = !internet;
  return out;
}

GameMenuResult Quick(Program& p, const std::string& name, int index) {
  SettingsRecord& r = p.settings->record;
  if (name == "QuickChalkboard") {
    Toggle(r, setting::VideoChalkboardOn);
  } else if (name == "ChalkboardIconSizeSubMenu") {
    if (index < 0 || index > 3) return Reply(GameMenuReply::Ignored);
    r.Set(setting::ChalkboardIconStyle, static_cast<std::uint8_t>(index));
  } else if (name == "SoundEffectsMenu") {
    Toggle(r, setting::SoundEffectsOn);
    GameMenuResult out = Saved(p);
    out.crowdStarts = r.Get(setting::SoundEffectsOn) == 1;
    return out;
  } else if (name == "MSNarratorMenu") {
    Toggle(r, setting::NarratorOn);
  } else if (name == "LineupDisplaySubMenu") {
    if (index < 0 || index > 3) return Reply(GameMenuReply::Ignored);
    r.Set(setting::FullScreenLineupDisplay, static_cast<decltype(r.Get(setting::FullScreenLineupDisplay))>(index));
  } else {
    return Reply(GameMenuReply::Ignored);
  }
  return Saved(p);
}

// ---- The teams' windows.

GameMenuResult Roster(Program& p, int side) {
  GameState& g = *p.game;
  if (GameAtFirstPitch(p)) return Beep();
  const int fielding = g.FieldingSide;
  if (side != fielding && fielding >= 1 && fielding <= 2) {
    const bool ours = p.session.InternetHostFlag != "Y" && !IsClient(p);
    const bool localField = g.InternetLocalSide == fielding || g.NetLocalSide == fielding;
    for (int pos = 1; pos <= 9; ++pos) {
      if (g.PlayerAtPosition[U(fielding)][U(pos)] != 0) continue;
      if (!ours && !localField) break;
      return Message("The team in the field is missing fielders!",
                     "Missing A " + TableText(p.settings->tables.PositionNames, pos) + "!");
    }
  }
  return Open("roster", side);
}

bool BullpenAllowed(Program& p, int side) {
  const GameState& g = *p.game;
  const bool humanSubs = p.settings->record.Get(setting::HumanSubsOnly) == 1;
  const std::string kind = g.SideManagerKind[U(side)];
  if (kind != "H" && !(kind == "C" && humanSubs)) return false;
  if (!humanSubs) {
    if (side == g.BattingSide && kind == "C") return false;
    if (side == g.FieldingSide && kind == "C") return false;
  }
  if (IsHost(p) && g.NetLocalSide != side) return false;
  if (IsClient(p) && g.NetRemoteSide != side) return false;
  if (g.InternetLocalSide != 0 && g.CallingTeamSide != g.InternetLocalSide) return false;
  return true;
}

// ---- Reports.

GameMenuResult BoxSoFar(Program& p) {
  if (GameAtFirstPitch(p)) return Beep();
  try {
    const BoxPhotosSuppressedScope noPhotos(*p.reports);
    const CurrentGameBoxScope currentGame(*p.reports);
    PresentReport(p, GameBoxSoFarLines(p), "BOX");
  } catch (const std::exception&) {
    // The work set or the report file could not be written: nothing to show.
    return Beep();
  }
  return Reply(GameMenuReply::Report);
}

GameMenuResult PlayByPlay(Program& p) {
  const CurrentGameBoxScope currentGame(*p.reports);
  PresentReport(p, SavePlayByPlayText(p), "PLAY-BY-PLAY");
  return Reply(GameMenuReply::Report);
}

GameMenuResult Ticker(Program& p) {
  if (p.game->ScheduledGameFlag != "Y" || p.rules->LeagueRules.TenMinuteTicker != 1)
    return Message("The ten minute ticker is not available!", "Invalid Choice!");
  return Open("ticker");
}

}  // namespace

bool GameAtFirstPitch(Program& p) {
  const GameState& g = *p.game;
  return g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.InningRuns[1][U(InningRow(1))] == 0 &&
         g.BasesOccupied.Empty();
}

std::vector<std::string> LiveBoxPlayByPlay(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  std::size_t count = 0;
  for (const std::string& line : lines) {
    if (++count == kBoxReportPlayByPlayLines + 1) {
      count = 0;
      kept.clear();
      continue;
    }
    kept.push_back(line);
  }
  return kept;
}

std::vector<std::string> GameBoxSoFarLines(Program& p, const char* workSet, bool everyPlay) {
  // Writing the set takes a few values of the game with it; the game in progress
  // keeps its own.
  const GameState kept = *p.game;
  WriteBoxScore(p, workSet);
  BoxReportOptions options = BoxReportOptionsFromSettings(p);
  const bool plays = options.includePlayByPlay;
  options.includePlayByPlay = false;
  std::vector<std::string> lines = AssembleBoxReportLines(p, p.game->BoxSet, options);
  if (plays && p.game->BoxSet.BoxHeaderRecord.ExtendedRecordsFlag == 1) {
    const std::vector<std::string> plays = everyPlay ? SavePlayByPlayText(p) : LiveBoxPlayByPlay(SavePlayByPlayText(p));
    lines.insert(lines.end(), 3, std::string());
    lines.insert(lines.end(), plays.begin(), plays.end());
  }
  *p.game = kept;
  return lines;
}

void ApplyGameMenuWindows(Program& p, MenuModel& m, const GameMenuWindows& w) {
  const bool internet = IsHost(p) || IsClient(p);
  Enable(m, "VISITORLINEUP", w.roster);
  Enable(m, "HOMELINEUP", w.roster);
  Enable(m, "VisitorBullpenMenu", w.bullpen);
  Enable(m, "HomeBullpenMenu", w.bullpen);
  if (!w.bullpen) Enable(m, "MOUNDTRIPMENU", false);
  Enable(m, "OPTIONSETUP", true);
  Enable(m, "GamePreferencesQuick", true);
  Enable(m, "GameRulesMenu", w.rules && !internet);
  Enable(m, "VIEWREPLAY", w.replay);
  Enable(m, "SAVEHIGHLIGHTMENU", true);
  Enable(m, "ResetDisplay", true);
  Enable(m, "EditNarratorTranslationsMenu", w.translations);
  EnableArray(m, "DisplayFielderLabelsMenu", 1, 7);
  EnableArray(m, "DisplayChalkboardLabelsMenu", 1, 8);
  EnableArray(m, "PlayerPhotosMenu", 1, 9);
  EnableArray(m, "DisplayScoreboardMenu", 1, 6);
  EnableArray(m, "DisplayMiscMenu", 1, 14);
  Enable(m, "BallParkLayout", w.parkLayout);
  Enable(m, "BallParkLayoutMenu2", w.parkLayout);
  EnableArray(m, "ChalkboardIconSizeSubMenu", 0, 3);
  EnableArray(m, "LineupDisplaySubMenu", 0, 3);
  Enable(m, "QuickChalkboard", true);
  Enable(m, "SoundEffectsMenu", true);
  Enable(m, "MSNarratorMenu", true);
  Enable(m, "QuickScreenSizeMenu", true);
  Enable(m, "QuickMenuBatterPitcherAnalysis", w.matchup);
  Enable(m, "BatterVsPitcherMcthupAnalysisMENU", w.matchup);
  Enable(m, "BOXSCOREMENU", true);
  Enable(m, "SCORESHEETMENU", true);
  Enable(m, "PlayByPlayMenu", true);
  Enable(m, "StandingsGame", true);
  Enable(m, "BALLPARKINFO", w.ballpark);
  Enable(m, "TeamVersusTeamMenu", w.teamLogs || IsClient(p));
  Enable(m, "CHATMENU", w.chat && internet);
}

GameMenuResult RunGameMenuItem(Program& p, const std::string& name, int index, const GameMenuContext& c) {
  GameState& g = *p.game;
  // Items that answer even while the window is locked.
  if (name == "BOXSCOREMENU") return c.locked ? Reply(GameMenuReply::Done) : BoxSoFar(p);
  if (name == "TeamVersusTeamMenu") {
    if (IsClient(p)) return Message("Not available for remote player!", "");
    return Open("team-logs");
  }
  if (name == "StandingsGame") return IsClient(p) && c.locked ? Beep() : Open("standings");
  if (name == "BallParkLayout" || name == "BallParkLayoutMenu2") return ParkLayout(p, c.locked);
  if (name == "CHATMENU") return Open("chat");
  if (name == "VIEWREPLAY") return Open("replay");
  if (name == "ResetDisplay") return Open("reset-display");
  if (name == "OpeningPlayBallMessageMenu") return Open("pregame-frame");
  if (name == "EditNarratorTranslationsMenu") return Open("translations");
  if (name == "QuickMenuBatterPitcherAnalysis" || name == "BatterVsPitcherMcthupAnalysisMENU") return Open("matchup");
  if (name == "VisitorBullpenMenu" || name == "HomeBullpenMenu") {
    const int side = name == "VisitorBullpenMenu" ? 1 : 2;
    return BullpenAllowed(p, side) ? Open("bullpen", side) : Beep();
  }
  if (name == "GamePreferencesQuick" && c.preferencesShown) return Reply(GameMenuReply::Done);
  if (name == "QuickChalkboard" || name == "ChalkboardIconSizeSubMenu" || name == "SoundEffectsMenu" ||
      name == "MSNarratorMenu" || name == "LineupDisplaySubMenu")
    return Quick(p, name, index);
  if (name == "GameRulesMenu" && (IsHost(p) || IsClient(p))) return Beep();
  // Everything below is refused while the window is locked.
  static const char* const kLockable[] = {
      "VISITORLINEUP", "HOMELINEUP", "OPTIONSETUP", "GamePreferencesQuick", "GameRulesMenu", "SAVEHIGHLIGHTMENU",
      "DisplayFielderLabelsMenu", "DisplayChalkboardLabelsMenu", "PlayerPhotosMenu", "DisplayScoreboardMenu",
      "DisplayMiscMenu", "LineupMenu", "QuickScreenSizeMenu", "PlayByPlayMenu", "BALLPARKINFO", "WEATHERMENU",
      "TICKERMENU", "SCORESHEETMENU"};
  bool lockable = false;
  for (const char* n : kLockable) lockable = lockable || name == n;
  if (!lockable) return Reply(GameMenuReply::Ignored);
  if (c.locked && name != "SCORESHEETMENU") return Beep();
  if (name == "VISITORLINEUP") return Roster(p, 1);
  if (name == "HOMELINEUP") return Roster(p, 2);
  if (name == "OPTIONSETUP" || name == "GamePreferencesQuick") return Open("setup");
  if (name == "GameRulesMenu") return Open("rules");
  if (name == "SAVEHIGHLIGHTMENU") {
    const std::string text = SaveHighlightFromMenu(p);
    return Message(text, text);
  }
  if (name == "DisplayFielderLabelsMenu") return FielderLabels(p, index);
  if (name == "DisplayChalkboardLabelsMenu") return ChalkboardLabels(p, index);
  if (name == "PlayerPhotosMenu") return PlayerPhotos(p, index);
  if (name == "DisplayScoreboardMenu") return Scoreboard(p, index);
  if (name == "DisplayMiscMenu") return Miscellaneous(p, index);
  if (name == "LineupMenu") return LineupView(p, index);
  if (name == "QuickScreenSizeMenu") return ScreenSize(p);
  if (name == "PlayByPlayMenu") return PlayByPlay(p);
  if (name == "BALLPARKINFO") return Open("ballpark");
  if (name == "WEATHERMENU") {
    // A game whose weather was never drawn has it drawn now, as the report shows it.
    if (g.Weather.Temperature < 0) SetGameWeather(p);
    return Open("weather");
  }
  if (name == "TICKERMENU") return Ticker(p);
  if (name == "SCORESHEETMENU") return Open("score-sheet");
  return Reply(GameMenuReply::Ignored);
}

}  // namespace bb
