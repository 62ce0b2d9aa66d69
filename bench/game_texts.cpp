// Plays seeded headless games between the fixture teams and prints a digest of every
// text they leave behind, so a change meant only to be faster can show that every
// play line, log entry, film page and score-sheet cell is still written as before:
//   bb_game_texts <pa|pitch> <games> [seed] [dump]
// With "dump" every text is printed instead of the digest, for a diff.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench_games.h"

namespace {

class Digest {
 public:
  explicit Digest(bool dump) : dump_(dump) {}
  void Add(std::string_view what, std::string_view text) {
    if (dump_) std::printf("%.*s|%.*s\n", static_cast<int>(what.size()), what.data(), static_cast<int>(text.size()),
                           text.data());
    Mix(what);
    Mix(text);
  }
  void Add(std::string_view what, long long value) { Add(what, std::to_string(value)); }
  std::uint64_t value() const { return h_; }

 private:
  void Mix(std::string_view s) {
    for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ull;
    h_ = (h_ ^ 0xFF) * 0x100000001b3ull;
  }
  bool dump_;
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void AddPlay(Digest& d, const bb::Program& p) {
  const bb::GameState& g = *p.game;
  d.Add("result", g.PlayResult.View());
  d.Add("draws", static_cast<long long>(p.rng.DrawCount()));
  for (int i = 0; i <= g.PlayLineCount; ++i) {
    d.Add("line", g.PlayLines[i]);
    const bb::PlayLinePresentation& l = g.LinePresentation[i];
    for (long long v : {l.LineAnimationCode, l.LineBallTargetTop, l.LineBallTargetLeft, l.LineRunnerTop,
                        l.LineRunnerLeft, l.LineFielderTop, l.LineFielderLeft, l.LineFielder, l.LineFieldingHighlight,
                        l.LineClipMark, l.LineUmpireSound, l.LineSoundCue, l.LineFieldSound, l.LinePlayBoxMark,
                        l.LineEjectionMarker, l.LineBallReturn, l.LineRunScored, l.LineThrowBase, l.LineThrowFielder})
      d.Add("lp", v);
    d.Add("vol", std::to_string(l.LineSoundVolume));
  }
  d.Add("summary", g.ScoringSummaryText);
  d.Add("errors", g.ErrorNotation);
  d.Add("film", static_cast<long long>(g.FilmPageNumber));
  for (const std::string& s : g.FilmPage) d.Add("filmline", s);
}

void AddGame(Digest& d, const bb::GameState& g) {
  for (const bb::PlayLogEntry& e : g.PlayLogTable) {
    d.Add("log", std::to_string(e.LogInning) + " " + std::to_string(e.LogBalls) + std::to_string(e.LogStrikes) +
                     std::to_string(e.LogOuts) + " " + std::to_string(e.LogBatter) + " " +
                     std::to_string(e.LogBattingSide) + " " + std::to_string(e.LogScore[0]) + "-" +
                     std::to_string(e.LogScore[1]) + " " + e.LogBases + " " + e.LogText);
  }
  const int innings = std::min(g.Inning, bb::kMaxInnings);
  for (int side = 1; side <= 2; ++side) {
    for (int r = 0; r <= bb::kRosterSize; ++r) {
      for (int inning = 1; inning <= innings; ++inning) {
        const std::string& t = g.InningResultText.At(inning, side, r);
        if (!t.empty()) d.Add("trip", t);
        d.Add("code", g.InningResultCode.At(inning, side, r).View());
      }
      for (int cycle = 1; cycle <= bb::kMaxOrderCycles; ++cycle) {
        const std::string& t = g.ScoresheetNotation.At(cycle, side, r);
        if (!t.empty()) d.Add("sheet", t);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<bench::GameArgs> args = bench::ParseGameArgs(argc, argv, " [dump]");
  if (!args) return 2;
  const int games = args->games;
  const bool dump = argc > 4 && std::string(argv[4]) == "dump";
  bench::GameBench b(args->gameMode, args->seed);
  for (int i = 0; i < games; ++i) {
    Digest d(dump);
    bb::StartHeadlessGame(b.p);
    bb::HeadlessGameResult r;
    while (r.plays < 20000 && bb::PlayHeadlessPlay(b.p, r)) AddPlay(d, b.p);
    AddPlay(d, b.p);
    AddGame(d, *b.p.game);
    if (!dump)
      std::printf("game %d plays %d finished %d draws %llu texts %016llx\n", i + 1, r.plays, r.finished ? 1 : 0,
                  static_cast<unsigned long long>(b.p.rng.DrawCount()), static_cast<unsigned long long>(d.value()));
  }
  return 0;
}
