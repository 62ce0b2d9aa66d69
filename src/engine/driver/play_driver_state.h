// The play driver's own part of the game state: the game's regulation length, the
// pitchers' entry and exit points, the play's situation texts, the calls of the
// managers that the driver sets or reads beside the engine's, the pitch-by-pitch
// mode, and the injuries of the game. Held in GameState as `driver`.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>

#include <vector>

#include "engine/runners/bases.h"
#include "engine/driver/driver_options.h"
#include "engine/lines/play_line_table.h"
#include "program/game_codes.h"

namespace bb {

constexpr int kMaxFilmPages = 300;

// The thirty-four lines of a film page, held in storage of their own. A page
// changes hands whole (taken back from an earlier game's film, or moved when the
// film's pages outgrow their room) several dozen times a game, and with its lines
// behind one pointer that hands over the pointer instead of every line's text.
// Read and written as an array of texts; a copy copies the texts.
class FilmPageLines {
 public:
  using Array = std::array<std::string, 34>;
  using value_type = std::string;
  using iterator = Array::iterator;
  using const_iterator = Array::const_iterator;

  FilmPageLines() : lines_(std::make_unique<Array>()) {}
  FilmPageLines(const FilmPageLines& other) : lines_(std::make_unique<Array>(other.Read())) {}
  FilmPageLines(FilmPageLines&&) noexcept = default;
  FilmPageLines& operator=(const FilmPageLines& other) {
    if (this != &other) Write() = other.Read();
    return *this;
  }
  FilmPageLines& operator=(FilmPageLines&&) noexcept = default;
  ~FilmPageLines() = default;

  // A page moved from reads as blank lines and gets storage again when written.
  std::string& operator[](std::size_t i) { return Write()[i]; }
  const std::string& operator[](std::size_t i) const { return Read()[i]; }
  static constexpr std::size_t size() { return std::tuple_size_v<Array>; }
  iterator begin() { return Write().begin(); }
  iterator end() { return Write().end(); }
  const_iterator begin() const { return Read().begin(); }
  const_iterator end() const { return Read().end(); }
  friend bool operator==(const FilmPageLines& a, const FilmPageLines& b) { return a.Read() == b.Read(); }

 private:
  const Array& Read() const {
    static const Array kBlank{};
    return lines_ ? *lines_ : kBlank;
  }
  Array& Write() {
    if (!lines_) lines_ = std::make_unique<Array>();
    return *lines_;
  }
  std::unique_ptr<Array> lines_;
};

// One page of the game's film: the situation before the play and its lines.
struct FilmPageText {
  std::string Title;    // 55 characters at most
  FilmPageLines Lines;  // 55 characters each; lines 0..29 written
};

// What the lineup announcements read of the lineups, as they last left them: the
// batting orders and their positions, the fielders, the marks and spot codes of the
// players in the order, the inning and the change notes so far.
struct LineupAnnouncementKey {
  bool Valid = false;
  int Inning = 0;
  bool FirstBatterUp = false;  // first inning, nobody out
  std::array<std::array<int, 11>, 3> BattingOrder{}, BattingOrderPosition{}, PlayerAtPosition{};
  std::array<std::array<PositionMark, 10>, 3> Marks{};
  std::array<std::array<int, 10>, 3> SpotCodes{};
  // The roster place of each batting place's player, 0..kRosterSize (where its mark
  // and spot code are read).
  std::array<std::array<int, 10>, 3> Players{};
  std::array<int, 3> LineupChangeCount{};
  friend bool operator==(const LineupAnnouncementKey&, const LineupAnnouncementKey&) = default;
};

struct PlayDriverState {
  static constexpr int kSides = 2;
  static constexpr int kRoster = 100;
  static constexpr int kLines = kMaxPlayLines;
  template <class T>
  using BySideRoster = std::array<std::array<T, kRoster + 1>, kSides + 1>;

  // The league rules and game preferences, brought up to date at every play.
  DriverOptions options;

  // ---- Length of the game (RegulationInnings itself is in the game state).
  int DoubleheaderGame = 0;  // 1 when the game is the first of a doubleheader

  // ---- Pitchers: where each entered and left ("AB" cycle "-" place).
  BySideRoster<std::string> PitcherEntryPoint{};
  BySideRoster<std::string> PitcherExitPoint{};
  int PitcherBattersFacedToday = 0;

  // ---- Taken when the play is drawn (the result picker sets them).
  int PlayStartOuts = 0;
  Bases PlayStartBases;

  // ---- The play's situation.
  int LongHitDistance = 0;
  std::string SituationLine;
  std::string InningLabel;
  int MonthSplitIndex = 1;
  int PlayedRunnerBase = 0;
  int BallsBeforePitch = 0, StrikesBeforePitch = 0;
  int RunnerBase = 0;  // the base the current substitution or injury concerns
  CallCode PlayCallSide = "DEFENSE";  // "DEFENSE" or "OFFENSE"
  // The pending play call's text ("1 Pitch", "5 Steal-13", ...), set by its caller.
  std::string PlayCallText;
  // The lineups as the announcements last left them (not valid: announce).
  LineupAnnouncementKey LineupAnnounced;
  std::array<Flag, kSides + 1> ZoomSavedManagerKinds{};

  // ---- Calls of the managers beside the engine's (set on the play-call box or by
  //      the computer manager, reset after each plate appearance).
  std::string BuntCall = "SAC";  // "SAC" or "HIT"
  bool SqueezeOn = false;
  std::string SqueezeCall;       // "SUICIDE" or "SAFETY"
  bool HitAndRunOn = false;
  bool RunAndHitOn = false;
  int PickoffBase = 0;  // base of a pickoff the defence called (0 none)
  int NoThrowOn = 0;    // 1: the catcher will not throw on a steal
  Flag BattingManagerKind = "C";
  Flag FieldingManagerKind = "C";
  int DelayedDoubleSteal = 0;
  int DelayedBreakForHome = 0;
  int RunnerStealsOnOwn = 0;
  int PlainThrowOver = 0;
  int PickoffThrowWild = 0;
  int PinchHitChangeMarker = 0;
  int ChallengeOfferDue = 0;
  int ThirdBaseAdvanceTold = 0;
  int SecondBaseAdvanceTold = 0;
  int HomeRunTieRemarked = 0;
  std::string BuntOutcome;  // the outcome drawn for a bunt at the dispatch

  // ---- The last completed play.
  ResultCode LastPlayResult;
  int LastPlayInning = 0;
  std::string LastPlayBatterName;
  std::string LastPlayPitcherName;
  int BatterPitchesLeft = 0;

  // ---- Injuries of the game.
  BySideRoster<int> InjuredInGame{};
  int InjuredPosition = 0;
  int InjuredPlayer = 0;
  int InjuredPlayerSide = 0;
  std::string InjuredPlayerName;
  int InjuryType = 0;
  int InjuryDays = 0;
  int InjuryPresentationMarker = 0;
  int InjuredBatterPlace = 0;
  std::array<int, kLines + 1> LineInjuryMarker{};
  // The highest line a marker was set on since the markers were last cleared: the
  // clearing before every play goes no further than that.
  int LineInjuryMarkerTop = 0;
  void SetLineInjuryMarker(int line, int marker) {
    LineInjuryMarker[static_cast<std::size_t>(line)] = marker;
    if (line > LineInjuryMarkerTop) LineInjuryMarkerTop = line;
  }
  void ClearLineInjuryMarkers() {
    std::fill_n(LineInjuryMarker.begin(), LineInjuryMarkerTop + 1, 0);
    LineInjuryMarkerTop = 0;
  }
  int RunnerAdvanceResolved = 0;

  // ---- Play facts the injury checks read, set by the result handlers during the
  //      play and cleared when the next play begins.
  Flag FieldersCollided = "N";
  int DivingFielder = 0;
  int WallCrashFlag = 0;
  int WallCrashFielder = 0;
  int PivotFielder = 0;
  int TaggingFielder = 0;
  int SlidingRunner = 0;
  int SlidingRunnerBase = 0;
  int CatcherDinged = 0;

  // ---- The game's film: one page per play worth seeing again (at most 300).
  std::vector<FilmPageText> FilmPages;

  // ---- Pinch-runner hand-over (the substitution routine reads them).
  int PinchRunTarget = 0;
  int OpenFieldPosition = 0;
  int InjuredRunnerFlag = 0;
  int PinchRunnerMade = 0;
};

}  // namespace bb
