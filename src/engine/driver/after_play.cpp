#include "engine/driver/after_play.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "program/program.h"
#include "engine/driver/code_lists.h"
#include "engine/driver/driver_tools.h"
#include "engine/session/game_inputs.h"
#include "engine/session/game_state.h"
#include "engine/session/scoring/highlights.h"
#include "engine/plays/hit_handlers.h"
#include "engine/driver/injuries.h"
#include "engine/plays/pitch_event_handlers.h"
#include "engine/runners/outfield/outfield_tools.h"
#include "engine/runners/runner_advancement.h"
#include "engine/session/ports/manager_port.h"
#include "engine/session/ports/peer_port.h"
#include "engine/session/scoring/play_log.h"
#include "program/random_draws.h"
#include "engine/session/ports/posting_port.h"
#include "engine/session/ports/presentation_port.h"
#include "engine/session/scoring/scoring.h"
#include "engine/session/scoring/crediting.h"
#include "engine/narration/play_narration.h"
#include "platform/text/trimmed.h"
#include "records/player/player_record.h"
#include "records/team_record.h"

namespace bb {

namespace {

// The film pages a game is given room for at its first page (most games keep fewer).
constexpr std::size_t kFilmPagesReserved = 128;

bool IsHit(const ResultCode& r) { return OneOfShort(r, {"S", "D", "T", "HR"}); }

// The results that do not count as a batter faced, asked after every play: the short
// codes by a word compare each, the long ones only for a code of eight letters or more.
bool FacesNoBatter(const ResultCode& r) {
  static const CodeSet kLongNoBatter{"PITCHOUT",      "RAINDELAY",      "MISCDELAY", "HIDDEN-FAILED",
                                     "CATCHERPICKOFF", "RAINEDOUT",     "CATCHER-DINGED", "GAME-NOT-STARTED"};
  return OneOfShort(r, {"", "STEAL", "FOUL", "FOULE", "WP", "PB", "BK", "PICKOFF", "TIME", "BALL", "STRIKE", "BALL-WP",
                        "BALL-PB", "HIDDEN"}) ||
         (r[7] != '\0' && kLongNoBatter.Contains(r));
}

// NumberText(outs) + " out". Asked after most plays, so the usual counts are read
// from a table rather than built.
std::string_view OutsNote(int outs, std::string& spare) {
  static constexpr std::string_view kNotes[] = {" 0 out", " 1 out", " 2 out", " 3 out"};
  if (outs >= 0 && outs <= 3) return kNotes[outs];
  spare = NumberText(outs) + " out";
  return spare;
}

// The pitcher has faced one more batter.
void CreditBatterFaced(Program& p) {
  GameState& g = Game(p);
  if (FacesNoBatter(g.PlayResult) || g.PitcherIndex <= 0) return;
  CountBatterFaced(p, g.FieldingSide, g.PitcherIndex);
}

// Trim(s) written into `out`, whose storage is reused: the film's lines are kept
// again after every play. A page taken back from an earlier game mostly holds a
// line at least as long where this play's goes, and that text is written over in
// place and cut to length, without the general replacement's checks.
void AssignTrimmed(std::string& out, const std::string& s) {
  const std::string_view t = TrimmedView(s);
  if (t.size() <= out.size() && !t.empty()) {
    std::memcpy(out.data(), t.data(), t.size());  // out is a page's line, s a play's
    out.resize(t.size());
  } else if (t.size() <= out.capacity() && !t.empty()) {
    // A longer text that still fits the line's storage (a dash's line of an earlier
    // game's page, say): lengthened in place, then written over.
    out.resize(t.size());
    std::memcpy(out.data(), t.data(), t.size());
  } else {
    out.assign(t);
  }
}

// A no-hitter (or a perfect game) completed.
void RemarkNoHitter(Program& p) { AddNoHitterLine(p); }

// A page's unused line reads "-". Most of a page's thirty lines are unused, so it
// is written with the string's inline members rather than a general assignment;
// and a page taken back from an earlier game mostly has its dashes on the lines
// where this play's go. A line of one character has its character written over
// without reading it first: the text may lie in storage of an earlier game's longer
// line, which the cache has lost, and a write need not wait for it as a read does.
void SetDash(std::string& line) {
  if (line.size() == 1) {
    line[0] = '-';
    return;
  }
  line.clear();
  line.push_back('-');
}

// The pages of earlier games, their texts' storage kept. A page is written whole,
// its title and every line, so one taken from here shows nothing of its old game,
// and its texts are written over storage already there instead of new storage for
// each of the three dozen texts of every page of every game.
std::vector<FilmPageText>& SparePages(GameState& g) {
  return g.caches.Of<std::vector<FilmPageText>>(GameCache::kFilmSparePages);
}

// The film keeps a page for every play worth seeing again, when the film is kept.
void KeepFilmPage(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const ResultCode& r = g.PlayResult;
  if (IsYes(p.session.InternetClientFlag)) return;
  // Asked after every pitch: the code's first word tells nearly every play apart.
  if (IsPlaylessPitch(r)) return;
  constexpr std::uint64_t kPickoff = CodeWord("PICKOFF"), kPitchout = CodeWord("PITCHOUT");
  const std::uint64_t w = r.FirstWord();
  if (w == kPickoff && g.play.RunnerSafe != "N" && d.PickoffThrowWild == 0) return;
  if (w == kPitchout && r == "PITCHOUT" && !g.StealCalled) return;
  if (!GameFilmKept(p)) return;
  if (g.FilmPageNumber < kMaxFilmPages) ++g.FilmPageNumber;
  if (static_cast<int>(d.FilmPages.size()) < g.FilmPageNumber) {
    // Room for a whole game's pages at once, so the film seldom outgrows its room.
    const auto needed = static_cast<std::size_t>(g.FilmPageNumber);
    if (d.FilmPages.capacity() < needed) {
      const std::size_t room = std::max({needed, 2 * d.FilmPages.capacity(), kFilmPagesReserved});
      d.FilmPages.reserve(std::min(room, std::max(needed, static_cast<std::size_t>(kMaxFilmPages))));
    }
    // The pages a game never kept (a resumed game's earlier ones) stay empty; the
    // page written now may be one of an earlier game's, since it is written whole.
    d.FilmPages.resize(needed - 1);
    std::vector<FilmPageText>& spare = SparePages(g);
    if (spare.empty()) {
      d.FilmPages.emplace_back();
    } else {
      d.FilmPages.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }
  FilmPageText& page = d.FilmPages[g.FilmPageNumber - 1];
  g.presentation.FilmPageKept = 1;
  page.Title.assign(d.SituationLine, 0, 55);
  // The page's lines are reached once, not through the page for each line; the
  // play's lines fill the first ones and dashes the rest of the thirty.
  const auto lines = page.Lines.begin();
  const int written = std::clamp(g.PlayLineCount, 0, 30);
  for (int i = 0; i < written; ++i) AssignTrimmed(lines[i], g.PlayLines[static_cast<std::size_t>(i + 1)]);
  for (int i = written; i < 30; ++i) SetDash(lines[i]);
  for (std::size_t i = 30; i < page.Lines.size(); ++i) lines[static_cast<std::ptrdiff_t>(i)].clear();
}

// The pitches left in the batter due up, for the pinch-hitter decision.
void NoteBatterPitchesLeft(Program& p) {
  GameState& g = Game(p);
  int bs = g.BattingSide;
  int batter = g.BattingOrder[bs][g.CurrentBattingPlace[bs]];
  int* estimate = EstimatedPitchCountOf(p, bs, batter);
  Driver(p).BatterPitchesLeft = estimate ? *estimate - g.GamePitchCount[bs][batter] : 0;
}

// The announcer's remarks on the last out and on a tie.
void RemarkOnTheGame(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const ResultCode& r = g.PlayResult;
  int bs = g.BattingSide;
  bool outsMadeNow = g.PlayLogCount > 0 && CurrentPlayLogEntry(g).LogOuts != g.Outs;
  if (!(OneOfShort(r, {"FOUL", "BALL", "STRIKE", "TIME"}) || r == "HIDDEN-FAILED") && RandomInt(p, 3) == 1 && g.PlayLineCount < 12 &&
      g.PlayContinuation == "N" && g.Outs == 2 && outsMadeNow && g.Inning > 8 &&
      g.RunsBySide[bs] < g.RunsBySide[g.FieldingSide]) {
    std::string city = Trim(SideTeam(p, bs).TeamCity);
    AppendTextLine(p, "and " + city + (RandomInt(p, 10) <= 3 ? " is down to its final out" : " is down to its last out"));
  }
  if (r == "HR" && g.RunsBySide[1] == g.RunsBySide[2] && d.HomeRunTieRemarked != 1 && RandomInt(p, 2) == 1 &&
      g.PlayLineCount < 15 && (g.Inning > 3 || g.RunsBySide[bs] > 2 + RandomInt(p, 4))) {
    int k = RandomInt(p, 10);
    std::string line = k <= 2   ? "and just like that we're tied"
                       : k == 3 ? "tie game"
                       : k == 4 ? "that ties things up"
                       : k <= 7 ? "that ties it up"
                                : "and just like that the game is tied";
    if (g.Inning >= 9) line += "!";
    AppendTextLine(p, line);
  }
}

// After the third out, a player playing hurt may shake it off.
void LetHurtPlayersRecover(Program& p) {
  GameState& g = Game(p);
  if (g.Outs != 3 || g.PlayContinuation != "N") return;
  for (int side = 1; side <= 2; ++side) {
    for (int pos = 1; pos <= 10; ++pos) {
      int player = g.PlayerAtPosition[side][pos];
      if (player <= 0 || g.PlayingHurt[side][player] != 1) continue;
      if (RandomInt(p, 4) != 1) continue;
      g.PlayingHurt[side][player] = 0;
      const PlayerRecord& r = SidePlayer(p, side, player);
      AppendTextLine(p, Trim(r.FirstName) + " " + Trim(r.LastName) + " has recovered from injury");
    }
  }
}

// A batter's first hit of the game that extends a long hitting streak.
void NoteHitStreak(Program& p) {
  GameState& g = Game(p);
  const ResultCode& r = g.PlayResult;
  if (!IsHit(r) || g.BatterIndex <= 0) return;
  const PlayerRecord& batter = SidePlayer(p, g.BattingSide, g.BatterIndex);
  int hitsToday = BlockLine(batter.SplitBattingLines, 1, kGameKind).BaseHits +
                  BlockLine(batter.SplitBattingLines, 2, kGameKind).BaseHits;
  int streak = batter.BattingExtrasByKind[kReplayKind - 1].CurrentHitStreak;
  if (hitsToday != 1 || streak <= 8) return;
  std::string text = r == "S"   ? "singled, hit streak now "
                     : r == "D" ? "doubled, hit streak now "
                     : r == "T" ? "tripled, hit streak now "
                                : "hit streak now ";
  text += NumberText(streak + 1);
  if (g.GameNoteCount >= 1) {
    const GameNote& before = g.GameNotes[std::min(g.GameNoteCount, kMaxGameNotes)];
    if (before.GameNoteInning == g.Inning && before.GameNotePlayer == g.BatterIndex &&
        before.GameNoteSide == g.BattingSide) {
      text = "extended his hit streak to " + NumberText(streak + 1);
    }
  }
  AddGameNote(p, g.BattingSide, g.BatterIndex, text);
}

void KeepLastPlay(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  g.PlayStartBatter = g.BatterIndex;
  g.PlayStartPitcher = g.PitcherIndex;
  g.PlayStartBattingSide = g.BattingSide;
  g.PlayStartFieldingSide = g.FieldingSide;
  d.LastPlayInning = g.Inning;
  // The narration names the pitcher of the last play; the picker has mostly named
  // the same pitcher already before the play, and then the name is left as it is.
  if (g.PitcherIndex > 0) {
    const std::string_view name = TrimmedView(SidePlayer(p, g.FieldingSide, g.PitcherIndex).LastName);
    if (g.PitcherName != name) g.PitcherName.assign(name);
  } else {
    g.PitcherName.clear();
  }
  RecordBatterResultForRecall(p);
}

// The steps between the remarks and the presentation.
void TidyUpPlay(Program& p) {
  GameState& g = Game(p);
  if (g.BuntOn) {
    bool animated = false;
    for (int i = 1; i <= g.PlayLineCount && i <= kMaxPlayLines; ++i) animated = animated || g.LinePresentation[i].LineAnimationCode == 1;
    if (!animated) g.LinePresentation[1].LineAnimationCode = 1;
  }
  LetHurtPlayersRecover(p);
  NoteHitStreak(p);
  KeepLastPlay(p);
  if (g.GameRainedOut == 1) g.RainoutNoteText = "Rained Out";
  CreditFieldingOuts(p);
}

// The presentation shows the play and resolves a pending continuation; an
// instant computer-only game skips it, its handlers having moved the runners.
void PresentIfShown(Program& p) {
  GameState& g = Game(p);
  const DriverOptions& o = Driver(p).options;
  bool bothComputer = (g.SideManagerKind[1] == "C" && g.SideManagerKind[2] == "C");
  bool show = !bothComputer && g.QuickPlayMode != 1;
  if (bothComputer && (g.ZoomMode != 0 || o.ComputerGameSpeed == 1 || g.ComputerTakeover[1] == 1 ||
                       g.ComputerTakeover[2] == 1)) {
    show = true;
  }
  if (show) p.Presenter().PresentPlayResult(p);
}

// A close call may be offered for a replay challenge.
void OfferChallenge(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  const DriverOptions& o = d.options;
  PlayFlags& f = g.play;
  if (g.NetLocalSide == 0 && RandomInt(p, 5) == 1) {
    if (f.ReviewablePlayCode == "STEAL-SAFE") f.ChallengingSide = g.FieldingSide;
    if (f.ReviewablePlayCode == "STEAL-OUT") f.ChallengingSide = g.BattingSide;
  }
  if (g.BallLocation > 29 && g.BallLocation % 10 == 0 && o.AllowReplayReviews == 1 && RandomInt(p, 50) == 1) {
    const ResultCode& r = g.PlayResult;
    std::string code;
    if (r == "D") code = "FOUL-D";
    else if (r == "T") code = "FOUL-T";
    else if (r == "HR" && (g.BallLocation == 70 || g.BallLocation == 90)) code = "FOUL-HR";
    if (!code.empty()) {
      f.ReviewablePlayCode = code;
      f.ChallengingSide = g.FieldingSide;
    }
  }
  if (RandomInt(p, 100) <= 20) f.ReviewablePlayCode.clear();
  if (g.Inning >= 9 && g.LeadingSide != g.PlayStartLeader) f.ReviewablePlayCode.clear();
  if (g.NetLocalSide != 0 || g.ZoomMode != 0) f.ReviewablePlayCode.clear();
  d.ChallengeOfferDue = 0;
  if (o.AllowReplayReviews != 1 || f.ReviewablePlayCode.empty() || f.ChallengingSide == 0) return;
  p.Manager().ClearPendingChallenge(p);
  if (f.ChallengingSide != 1 && f.ChallengingSide != 2) return;
  if (g.Inning >= g.RegulationInnings) return;
  if (d.ChallengeOfferDue == 1) p.Manager().OfferReplayChallenge(p);
}

// A sacrifice stands only when it moved a runner.
void BookSacrifice(Program& p) {
  GameState& g = Game(p);
  PlayFlags& f = g.play;
  if (f.SacrificeCredit != 1) return;
  RebuildBasesOccupied(g);
  if (g.BasesOccupied == g.driver.PlayStartBases || g.driver.PlayStartBases.Empty()) f.SacrificeCredit = 0;
  bool batterOnSecond = g.Runners.RunnerOnBase(2) == g.BatterIndex && g.BatterIndex > 0;
  if (g.BuntOn && IsYes(f.FieldingErrorFlag) && batterOnSecond && g.Outs > g.driver.PlayStartOuts) f.SacrificeCredit = 0;
  // Before 1894 a sacrifice excused no at-bat: the seasons to 1888 kept no sacrifices
  // and those of 1889 to 1893 charged the at-bat all the same, so their lines count the
  // bunt that moved a runner as the out it was. Scored so here, the season's averages
  // are taken over the at-bats its own lines count.
  if (SacrificeYear(p) < 1894) f.SacrificeCredit = 0;
  if (f.SacrificeCredit != 1) return;
  CreditSacrifice(p);
  RemoveAtBatForSacrifice(p);
}

// A plate appearance kept alive by a dropped foul makes one run unearned.
void MarkFoulErrorRunUnearned(Program& p) {
  GameState& g = Game(p);
  if (g.FoulErrorExtendedAtBat != 1) return;
  int b = 0;
  for (int s = 1; s <= 5 && b == 0; ++s) {
    if (g.BatterIndex > 0 && g.Runners.At(s).RunnerOnBase == g.BatterIndex) b = s;
  }
  int last = b;
  for (int s = b + 1; s <= 4 && g.Runners.RunnerOnBase(s) > 0; ++s) last = s;
  if (last >= 1 && last <= 4) g.Runners.slot[last].RunnerEarnedPitcher = 0;
}

// The play's scoring summary completed and kept in its log entry.
void CompleteScoringSummary(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  PlayFlags& f = g.play;
  const ResultCode& r = g.PlayResult;
  if (OneOfShort(r, {"FOUL", "BALL", "STRIKE", "TIME"}) || r == "HIDDEN-FAILED") return;
  std::string& summary = g.ScoringSummaryText;
  if (g.Outs <= 2 && r != "STEAL") {
    bool batterTold = OneOfShort(r, {"POE", "FOE", "GBE", "S", "W", "KE", "PB", "WP"}) || IsYes(f.FieldingErrorFlag);
    for (int base : {3, 2}) {
      int runner = g.Runners.RunnerOnBase(base);
      if (runner <= 0 || g.RunnerAtPlayStart[base] == runner) continue;
      bool isBatter = runner == g.BatterIndex;
      bool tell = !isBatter || batterTold || (base == 3 && r == "D");
      if (!tell) continue;
      if (base == 3 && d.ThirdBaseAdvanceTold == 1) continue;
      if (base == 2 && d.SecondBaseAdvanceTold == 1) continue;
      summary.append(", ").append(TrimmedView(SidePlayer(p, g.BattingSide, runner).LastName)).append(base == 3 ? " to 3rd" : " to 2nd");
    }
  }
  if (f.SacrificeCredit == 1) summary += ", sacrifice";
  bool haveEntry = g.PlayLogCount > 0;
  PlayLogEntry* entry = haveEntry ? &CurrentPlayLogEntry(g) : nullptr;
  bool outsChanged = (entry && entry->LogOuts != g.Outs) || g.Outs == 3;
  // The outs note is worked out only for a summary that may take it.
  if (outsChanged && summary.size() > 2) {
    std::string spare;
    const std::string_view note = OutsNote(g.Outs, spare);
    if (summary.size() < note.size() || summary.compare(summary.size() - note.size(), note.size(), note) != 0) {
      summary.append(", ").append(note);
    }
  }
  int bs = g.BattingSide;
  if (entry && entry->LogScore[bs - 1] != g.RunsBySide[bs] && summary.size() > 2) {
    int first = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
    int second = 3 - first;
    // Written onto the summary piece by piece.
    summary.append(", ").append(TrimmedView(SideTeam(p, first).TeamCity));
    AppendNumberText(summary, g.RunsBySide[first]);
    summary.append(" ").append(TrimmedView(SideTeam(p, second).TeamCity));
    AppendNumberText(summary, g.RunsBySide[second]);
  }
  if (g.NoJumpFlag == 0 && d.PlainThrowOver == 0 && haveEntry) StorePlayLogText(p, summary);
  if (!f.InjurySummaryText.empty()) {
    summary += ", " + f.InjurySummaryText;
    if (haveEntry) StorePlayLogText(p, summary);
  }
}

// Runners without a responsible pitcher belong to the one on the mound.
void GiveRunnersAPitcher(Program& p) {
  GameState& g = Game(p);
  if (g.Inning > g.RegulationInnings || g.Outs >= 3 || g.PitcherIndex <= 0) return;
  for (int base = 1; base <= 3; ++base) {
    RunnerValues& v = g.Runners.slot[base];
    if (v.RunnerOnBase > 0 && v.RunnerPitcherOfRecord == 0) {
      v.RunnerPitcherOfRecord = static_cast<std::uint8_t>(g.PitcherIndex);
      v.RunnerEarnedPitcher = g.PitcherIndex;
    }
  }
}

// "N/A" in any case, blanks and NULs around it ignored: a log entry not filled yet.
// Looked at after every play, so the text is read in place.
bool IsNotApplicable(const std::string& text) {
  const std::string_view t = TrimmedView(text);
  return t.size() == 3 && (t[0] == 'N' || t[0] == 'n') && t[1] == '/' && (t[2] == 'A' || t[2] == 'a');
}

// A log entry still unfilled takes the summary.
void FillOpenLogEntry(Program& p) {
  GameState& g = Game(p);
  if (g.PlayLogCount <= 0) return;
  PlayLogEntry& entry = CurrentPlayLogEntry(g);
  if (!IsNotApplicable(entry.LogText)) return;
  std::string summary = g.ScoringSummaryText;
  if (entry.LogOuts != g.Outs || g.Outs == 3) {
    std::string spare;
    summary.append(",").append(OutsNote(g.Outs, spare));
  }
  StorePlayLogText(p, summary);
}

}  // namespace

void SpareFilmPages(GameState& g) {
  PlayDriverState& d = g.driver;
  std::vector<FilmPageText>& spare = SparePages(g);
  // The few pages still spare join the game's, which are then handed over whole
  // rather than page by page.
  for (FilmPageText& page : spare) {
    if (d.FilmPages.size() >= static_cast<std::size_t>(kMaxFilmPages)) break;
    d.FilmPages.push_back(std::move(page));
  }
  spare.clear();
  spare.swap(d.FilmPages);
}

// A ball that got away ("BALL-WP", "BALL-PB") is still a pitch of the plate
// appearance while the presentation resolves it into a ball.
bool ResultFacesNoBatter(const std::string& r) {
  // A text no code can hold is none of the listed codes.
  return r.size() <= ResultCode::capacity() && r.find('\0') == std::string::npos &&
         FacesNoBatter(ResultCode::FromText(r));
}

void CreditFieldingOuts(Program& p) {
  GameState& g = Game(p);
  if (g.Outs <= g.driver.PlayStartOuts) return;
  int n = g.Outs - g.driver.PlayStartOuts;
  int fs = g.FieldingSide;
  int starter = g.PlayStartFielders[1];
  if (starter > 0 && OutsAtPositionToday(p, fs, starter, 1) == PitcherOutsCounted(p, fs, starter)) return;
  AddOutsAtPositions(p, fs, &g.PlayStartFielders[0], n);
}

void TestGameOver(Program& p) {
  GameState& g = Game(p);
  if (g.Inning < g.RegulationInnings) return;
  int visitors = g.RunsBySide[1];
  int home = g.RunsBySide[2];
  bool over = false;
  if (g.BattingSide == 1 && g.Outs >= 3 && home > visitors) over = true;
  if (g.BattingSide == 2 && home > visitors) {
    over = true;
    g.WinningRunNote = std::to_string(std::min(g.Outs, 3)) + " out when winning run scored";
  }
  if (g.BattingSide == 2 && g.Outs >= 3 && visitors > home) over = true;
  if (over) p.session.GameOver = "Y";
}

void SendPlayToPeer(Program& p) {
  p.Peer().SendFieldBaseRun(p);
  p.Peer().SendFieldBaseRunPlayoff(p);
  p.Peer().SendBatter(p);
  p.Peer().SendBatterPlayoffStats(p);
  p.Peer().SendPitcher(p);
  p.Peer().SendPitcherPlayoffStats(p);
  p.Peer().SendUpdate(p);
}

void FinishPlay(Program& p) {
  GameState& g = Game(p);
  PlayDriverState& d = Driver(p);
  CreditBatterFaced(p);
  g.play.InjuryCheckedThisPlay = "N";
  g.play.InjurySummaryText.clear();
  RunInjuryChecks(p);
  if (g.PlayContinuation == "N" && IsHit(g.PlayResult)) AnnounceHitStreaks(p);
  if (g.PlayContinuation == "N" && RandomInt(p, 10000) == 1 && RandomInt(p, 5000) == 1) {
    NarrateFieldDelay(p);
    g.HighlightMarked = "Y";
  }
  RemarkNoHitter(p);
  if ((g.Outs > 2 || IsYes(p.session.GameOver)) && d.options.InningRecap) SummarizeHalfInning(p);
  RunPitcherOverworkChecks(p);
  KeepFilmPage(p);
  NoteBatterPitchesLeft(p);
  RemarkOnTheGame(p);
  TidyUpPlay(p);
  PresentIfShown(p);
  if (g.driver.PlayStartOuts >= 3) g.driver.PlayStartOuts = 0;
  OfferChallenge(p);
  for (int side = 1; side <= 2; ++side) {
    if (g.ComputerTakeover[side] == 1) g.SideManagerKind[side] = "H";
    g.ComputerTakeover[side] = 0;
  }
  d.LastPlayResult = g.PlayResult;
  BookSacrifice(p);
  MarkFoulErrorRunUnearned(p);
  CompleteScoringSummary(p);
  GiveRunnersAPitcher(p);
  if (IsYes(g.HighlightMarked)) SaveGameHighlights(p);
  FillOpenLogEntry(p);
  TestGameOver(p);
  if (IsYes(p.session.GameOver)) {
    p.Posting().ChooseGameMvp(p);
    g.ZoomMode = 0;
  }
  if (IsYes(p.session.InternetHostFlag)) {
    SendPlayToPeer(p);
    // The host's finished game closes now, its last play's statistics sent first.
    if (IsYes(p.session.GameOver) && g.QuickPlayMode != 1) p.Presenter().RefreshPlayBox(p);
  }
}

}  // namespace bb
