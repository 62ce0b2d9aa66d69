#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "program/program.h"
#include "engine/session/game_state.h"
#include "engine/picker/league_calibration.h"
#include "program/directory_state.h"
#include "platform/files/file_bytes_cache.h"
#include "platform/files/record_file.h"
#include "records/player/player_record.h"
#include "records/player/player_tally_spans.h"
#include "support/test_program.h"
#include "store/league/league_records.h"

namespace bb {
namespace {

struct League {
  test::TestProgram tp;
  std::int16_t next = 1;
  Program& p() { return tp.p(); }
  League() {
    for (int team : {1, 2, 45, 90}) p().directory->TeamTable[team].TeamInUse = 1;
  }
  void Add(PlayerRecord r, int team = 1) {
    r.PlayerRecordNumber = next++;
    r.PlayerTeamNumber = static_cast<std::int16_t>(team);
    WritePlayerRecord(p(), r);
  }
  // Reads every record: the stride and the first record both drawn as 1.
  CalibrationFactors Run(int league = 1) {
    p().rng.Queue(0.1), p().rng.Queue(0.05);
    CalibrationFactors f;
    CalibrateFromPlayerFile(p(), p().LeagueFile(kPlayerFileName), league, f);
    return f;
  }
};

PlayerRecord Batter(char bats, int realAb, int realHits, int replayAb, int replayHits) {
  PlayerRecord r;
  r.Bats = bats;
  StatLine& a = BlockLine(r.SplitBattingLines, 2, kRealKind);
  a.AtBats = static_cast<std::int16_t>(realAb), a.BaseHits = static_cast<std::int16_t>(realHits);
  StatLine& b = BlockLine(r.SplitBattingLines, 2, kReplayKind);
  b.AtBats = static_cast<std::int16_t>(replayAb), b.BaseHits = static_cast<std::int16_t>(replayHits);
  return r;
}

TEST(Calibration, ReplayHitFactorWeighsPlayersByTheirReplayShare) {
  League l;
  for (int i = 0; i < 12; ++i) l.Add(Batter('R', 100, 25, 100, 25));
  for (int i = 0; i < 12; ++i) l.Add(Batter('R', 100, 30, 200, 56));  // weight 2
  CalibrationFactors f = l.Run();
  double real = (25.0 + 2 * 30) / (100 + 2 * 100), replay = (25.0 + 2 * 56) / (100 + 2 * 200);
  EXPECT_NEAR(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], std::pow(real / replay, 3), 1e-12);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1);  // no left-handed batters
  EXPECT_DOUBLE_EQ(f.Replay[kReplayWalkMeasure][ReplayFactorIndex(2, 2)], 1);  // no walks
}

TEST(Calibration, FactorsAreHeldToTheirRanges) {
  League l;
  // Real average 10 % above the replay's: 1.1 cubed is 1.331, held to 1.2.
  for (int i = 0; i < 24; ++i) l.Add(Batter('L', 100, 33, 100, 30));
  CalibrationFactors f = l.Run();
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1.2);
}

TEST(Calibration, ErrorFactorAndSwitchHittersInBothKinds) {
  League l;
  for (int i = 0; i < 24; ++i) {
    PlayerRecord r;
    r.Bats = 'S';  // no at-bats either: weight 1
    FieldingLine& a = r.FieldingByPosition[FieldingIndex(kRealKind, 6)];
    a.Putouts = 100, a.Assists = 191, a.FieldingErrors = 19;
    FieldingLine& b = r.FieldingByPosition[FieldingIndex(kReplayKind, 6)];
    b.Putouts = 100, b.Assists = 190, b.FieldingErrors = 20;
    r.BattingExtrasByKind[0].StolenBases = 2;
    r.BattingExtrasByKind[1].StolenBases = 2;
    l.Add(r);
  }
  CalibrationFactors f = l.Run();
  // A real error rate 5 % below the replay's.
  EXPECT_NEAR(f.PositionErrorFactor[6], std::pow(0.95, 3), 1e-12);
  EXPECT_DOUBLE_EQ(f.PositionErrorFactor[5], 1);
  // Steals without caught stealing fail their test and stay exactly 1.
  EXPECT_DOUBLE_EQ(f.StealAttemptFactor, 1);
  EXPECT_DOUBLE_EQ(f.StealSuccessFactor, 1);
  EXPECT_DOUBLE_EQ(f.DoublePlayFactor, 1);
}

// Twenty-four centre fielders of 100 at-bats in both seasons with the outfield assists
// of each case: real over replay per at-bat, squared and held to 0.5..2; a league with
// too few real (50) or replay (10) assists keeps the factor at 1.
TEST(Calibration, OutfieldAssistFactorComparesTheOutfieldersThrowsPerAtBat) {
  struct Case {
    int real, replay;
    double want;
  } cases[] = {{3, 3, 1}, {6, 5, 1.44}, {4, 1, 2.0}, {3, 12, 0.5}, {2, 1, 1}, {3, 0, 1}};
  for (const Case& c : cases) {
    League l;
    for (int i = 0; i < 24; ++i) {
      PlayerRecord r = Batter('R', 100, 25, 100, 25);
      r.FieldingByPosition[FieldingIndex(kRealKind, 8)].Assists = static_cast<std::int16_t>(c.real);
      r.FieldingByPosition[FieldingIndex(kReplayKind, 8)].Assists = static_cast<std::int16_t>(c.replay);
      r.FieldingByPosition[FieldingIndex(kReplayKind, 6)].Assists = 9;  // an infielder's throws do not count
      l.Add(r);
    }
    EXPECT_NEAR(l.Run().OutfieldAssistFactor, c.want, 1e-12) << c.real << " " << c.replay;
  }
}

TEST(Calibration, OnlyTheLeaguesTeamsInUseCount) {
  League l;
  for (int i = 0; i < 24; ++i) l.Add(Batter('R', 100, 25, 100, 25));
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 40, 100, 20), 45);  // league 2: skipped
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 40, 100, 20), 5);   // not in use: skipped
  CalibrationFactors f = l.Run(1);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], 1);
  for (int i = 0; i < 10; ++i) l.Add(Batter('R', 100, 26, 100, 25), 90);  // outside both leagues, in use
  CalibrationFactors g = l.Run(1);
  EXPECT_GT(g.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 2)], 1);
}

// A league of varied players: several leagues' teams (in use or not), every hand,
// batting, extras and fielding at every position in both kinds, and names and
// pitching lines the tally never reads.
std::vector<PlayerRecord> VariedPlayers(int count) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  const int teams[] = {1, 2, 5, 45, 90, 201, 0};
  const char hands[] = {'L', 'R', 'S', ' '};
  std::vector<PlayerRecord> out;
  for (int n = 1; n <= count; ++n) {
    PlayerRecord r;
    r.LastName = "Last" + std::to_string(n);
    r.FirstName = "First" + std::to_string(n % 7);
    r.PlayerRecordNumber = static_cast<std::int16_t>(n);
    r.PlayerTeamNumber = static_cast<std::int16_t>(teams[next(7)]);
    r.Bats = hands[next(4)];
    for (StatLine& l : r.SplitBattingLines) {
      l.AtBats = static_cast<std::int16_t>(next(300));
      l.BaseHits = static_cast<std::int16_t>(l.AtBats / 4 + next(20));
      l.BasesOnBalls = static_cast<std::int16_t>(next(40));
      l.Strikeouts = static_cast<std::int16_t>(next(70));
      l.Doubles = static_cast<std::uint8_t>(next(20));
      l.Triples = static_cast<std::uint8_t>(next(5));
      l.HomeRuns = static_cast<std::uint8_t>(next(15));
      l.HitByPitch = static_cast<std::uint8_t>(next(6));
      l.SacrificeHits = static_cast<std::uint8_t>(next(6));
      l.SacrificeFlies = static_cast<std::uint8_t>(next(6));
    }
    for (BattingExtraLine& x : r.BattingExtrasByKind) {
      x.StolenBases = static_cast<std::uint8_t>(next(30));
      x.CaughtStealing = static_cast<std::uint8_t>(next(12));
      x.GroundedIntoDoublePlays = static_cast<std::uint8_t>(next(15));
    }
    for (FieldingLine& f : r.FieldingByPosition) {
      f.GamesAtPosition = static_cast<std::uint8_t>(next(3) == 0 ? next(150) : 0);
      f.Putouts = static_cast<std::int16_t>(f.GamesAtPosition * next(4));
      f.Assists = static_cast<std::int16_t>(f.GamesAtPosition * next(3));
      f.FieldingErrors = static_cast<std::uint8_t>(next(12));
      f.DoublePlaysTurned = static_cast<std::uint8_t>(next(3) == 0 ? next(90) : 0);
    }
    for (StatLine& l : r.SplitPitchingLines) l.AtBats = static_cast<std::int16_t>(next(500));
    out.push_back(r);
  }
  return out;
}

Bytes FileOf(const std::vector<PlayerRecord>& players) {
  Bytes file;
  for (const PlayerRecord& r : players) {
    const Bytes one = EncodePlayerRecord(r);
    file.insert(file.end(), one.begin(), one.end());
  }
  return file;
}

// The whole decode of the record at byte `at` (cut short by the file's end or not).
PlayerRecord FullDecodeAt(const Bytes& file, std::size_t at) {
  const std::size_t end = std::min(file.size(), at + kPlayerRecordLength);
  return DecodePlayerRecord(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                  file.begin() + static_cast<std::ptrdiff_t>(end)));
}

TEST(Calibration, TallyFieldsAreTheFullDecodesOnes) {
  Bytes file = FileOf(VariedPlayers(40));
  file.resize(file.size() - kPlayerRecordLength + 700);  // the last record cut short
  // One record read over the last: only the tallied fields change (the real and the
  // replay kinds), a name or the game's kind never.
  PlayerRecord r;
  r.LastName = "Kept";
  const int gameKind = kReplayKind + 1;
  BlockLine(r.SplitBattingLines, 1, gameKind).AtBats = 77;
  BlockLine(r.SplitBattingLines, 2, gameKind).HomeRuns = 7;
  r.BattingExtrasByKind[gameKind - 1].StolenBases = 5;
  r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(gameKind, 4))].Assists = 9;
  const PlayerRecord before = r;
  for (std::size_t at = 0; at < file.size(); at += kPlayerRecordLength) {
    const PlayerRecord full = FullDecodeAt(file, at);
    DecodePlayerTallyFields(file, at, r);
    SCOPED_TRACE(at);
    EXPECT_EQ(r.Bats, full.Bats);
    EXPECT_EQ(r.PlayerTeamNumber, full.PlayerTeamNumber);
    for (int kind = 1; kind <= gameKind; ++kind) {
      const PlayerRecord& want = kind == gameKind ? before : full;
      for (int split = 1; split <= 2; ++split)
        EXPECT_EQ(BlockLine(r.SplitBattingLines, split, kind), BlockLine(want.SplitBattingLines, split, kind));
      const auto k = static_cast<std::size_t>(kind - 1);
      EXPECT_EQ(r.BattingExtrasByKind[k], want.BattingExtrasByKind[k]);
      for (int pos = 1; pos <= 9; ++pos) {
        const auto f = static_cast<std::size_t>(FieldingIndex(kind, pos));
        EXPECT_EQ(r.FieldingByPosition[f], want.FieldingByPosition[f]);
      }
    }
    EXPECT_EQ(r.LastName, "Kept");
  }
  // The tally reads nothing outside its spans (what the kept rows compare), and the
  // first byte of each span is read.
  const Bytes one(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kPlayerRecordLength));
  PlayerRecord base;
  DecodePlayerTallyFields(one, 0, base);
  auto tallyOf = [](const PlayerRecord& x) {
    return std::make_tuple(x.Bats, x.PlayerTeamNumber, x.SplitBattingLines, x.BattingExtrasByKind,
                           x.FieldingByPosition);
  };
  std::vector<bool> inSpan(kPlayerRecordLength, false);
  for (const FieldSpan& span : PlayerTallySpans()) {
    for (std::size_t b = span.offset; b < span.offset + span.width; ++b) inSpan[b] = true;
    Bytes flipped = one;
    flipped[span.offset] ^= 0x5a;
    PlayerRecord x;
    DecodePlayerTallyFields(flipped, 0, x);
    EXPECT_NE(tallyOf(x), tallyOf(base)) << "span at " << span.offset;
  }
  for (std::size_t b = 0; b < kPlayerRecordLength; ++b) {
    if (inSpan[b]) continue;
    Bytes flipped = one;
    flipped[b] ^= 0xff;
    PlayerRecord x;
    DecodePlayerTallyFields(flipped, 0, x);
    EXPECT_EQ(tallyOf(x), tallyOf(base)) << "byte " << b;
  }
  // Past the end of the file a record reads as zeros.
  DecodePlayerTallyFields(file, file.size() + kPlayerRecordLength, r);
  EXPECT_EQ(r.PlayerTeamNumber, 0);
  for (int split = 1; split <= 2; ++split)
    for (int kind = kRealKind; kind <= kReplayKind; ++kind)
      EXPECT_EQ(BlockLine(r.SplitBattingLines, split, kind), StatLine{});
}

// Every factor of the two passes exactly alike.
void ExpectSameFactors(const CalibrationFactors& got, const CalibrationFactors& want) {
  EXPECT_EQ(got.Replay, want.Replay);
  EXPECT_EQ(got.PositionErrorFactor, want.PositionErrorFactor);
  EXPECT_EQ(got.PositionDoublePlayFactor, want.PositionDoublePlayFactor);
  EXPECT_EQ(got.OutfieldPutoutFactors, want.OutfieldPutoutFactors);
  EXPECT_EQ(got.DoublePlayFactor, want.DoublePlayFactor);
  EXPECT_EQ(got.StealAttemptFactor, want.StealAttemptFactor);
  EXPECT_EQ(got.StealSuccessFactor, want.StealSuccessFactor);
  EXPECT_EQ(got.SacrificeHitFactor, want.SacrificeHitFactor);
  EXPECT_EQ(got.FlyBallFactor, want.FlyBallFactor);
  EXPECT_EQ(got.OutfieldAssistFactor, want.OutfieldAssistFactor);
}

// The pass over a whole file, drawing `step` and `first`, gives exactly the factors
// of a pass over every record of a file holding only the records it samples, each
// decoded whole and written back.
TEST(Calibration, SampledPassMatchesFullDecodesOfItsRecords) {
  const std::vector<PlayerRecord> players = VariedPlayers(160);
  const Bytes file = FileOf(players);
  struct Case {
    int step, first, league;
  } cases[] = {{1, 1, 1}, {3, 2, 1}, {5, 7, 1}, {2, 4, 2}, {4, 3, 2}, {5, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " first " << c.first << " league " << c.league);
    League whole;
    WriteWholeFile(whole.p().LeagueFile(kPlayerFileName), file);
    whole.p().rng.Queue((c.step - 0.5) / 5), whole.p().rng.Queue((c.first - 0.5) / 7);
    CalibrationFactors got;
    CalibrateFromPlayerFile(whole.p(), whole.p().LeagueFile(kPlayerFileName), c.league, got);

    League sampled;
    Bytes some;
    for (std::size_t n = static_cast<std::size_t>(c.first); n <= players.size(); n += static_cast<std::size_t>(c.step)) {
      const std::size_t at = (n - 1) * kPlayerRecordLength;
      const Bytes one = EncodePlayerRecord(FullDecodeAt(file, at));
      some.insert(some.end(), one.begin(), one.end());
    }
    WriteWholeFile(sampled.p().LeagueFile(kPlayerFileName), some);
    const CalibrationFactors want = sampled.Run(c.league);

    ExpectSameFactors(got, want);
    // The fixture moves the factors off 1, so the comparison has something to compare.
    EXPECT_NE(got.Replay, CalibrationFactors().Replay);
    EXPECT_NE(got.StealAttemptFactor, 1);
    EXPECT_NE(got.PositionErrorFactor[6], 1);
  }
}

// Record `n` of the player file rewritten on disk, not through the program, the
// file's time moved on so that its stamp tells the change.
void WriteAsAnotherHand(const std::filesystem::path& file, int n, const PlayerRecord& r) {
  const auto time = std::filesystem::last_write_time(file);
  const Bytes one = EncodePlayerRecord(r);
  std::FILE* f = std::fopen(file.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  std::fseek(f, (n - 1) * static_cast<long>(kPlayerRecordLength), SEEK_SET);
  std::fwrite(one.data(), 1, one.size(), f);
  std::fclose(f);
  std::filesystem::last_write_time(file, time + std::chrono::seconds(2));
}

// A pass with its stride and first record drawn as given.
CalibrationFactors Pass(League& l, int step, int first, int league) {
  l.p().rng.Queue((step - 0.5) / 5), l.p().rng.Queue((first - 0.5) / 7);
  CalibrationFactors f;
  CalibrateFromPlayerFile(l.p(), l.p().LeagueFile(kPlayerFileName), league, f);
  return f;
}

// While a run of games keeps the player file, each record's tally is decoded once
// and kept; every change to the file, by the program or by another hand, gives the
// pass the file as it is now, and the team table's marks are read at every pass.
TEST(Calibration, KeptPlayerFileFollowsEveryChange) {
  const std::vector<PlayerRecord> players = VariedPlayers(160);
  // The 20th player, a right-handed batter of team 1, far better in the replay.
  PlayerRecord better = players[19];
  better.PlayerTeamNumber = 1;
  better.Bats = 'R';
  StatLine& line = BlockLine(better.SplitBattingLines, 2, kReplayKind);
  line.AtBats = 600, line.BaseHits = 300, line.HomeRuns = 90;
  struct Case {
    const char* change;
    int step, first, league;
    void (*make)(League&, const PlayerRecord&);
  } cases[] = {
      {"a record the program writes in place", 1, 1, 1,
       [](League& l, const PlayerRecord& r) { WritePlayerRecord(l.p(), r); }},
      {"a record written in place, sampled every third", 3, 2, 1,
       [](League& l, const PlayerRecord& r) { WritePlayerRecord(l.p(), r); }},
      {"the file the program replaces whole", 1, 1, 1,
       [](League& l, const PlayerRecord& r) {
         Bytes file = ReadWholeFile(l.p().LeagueFile(kPlayerFileName));
         const Bytes one = EncodePlayerRecord(r);
         std::copy(one.begin(), one.end(), file.begin() + 19 * static_cast<std::ptrdiff_t>(kPlayerRecordLength));
         WriteWholeFile(l.p().LeagueFile(kPlayerFileName), file);
       }},
      {"a record another hand writes (the file's time moves)", 2, 2, 1,
       [](League& l, const PlayerRecord& r) { WriteAsAnotherHand(l.p().LeagueFile(kPlayerFileName), 20, r); }},
      {"team 1 taken out of use", 1, 1, 1,
       [](League& l, const PlayerRecord&) { l.p().directory->TeamTable[1].TeamInUse = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    League l;
    const auto file = l.p().LeagueFile(kPlayerFileName);
    WriteWholeFile(file, FileOf(players));
    KeepFileBytes keep;
    keep.Keep(file);
    const CalibrationFactors before = Pass(l, c.step, c.first, c.league);
    // Asked again unchanged: the kept rows, no read of the file, the same factors.
    const long long reads = KeptFileReads();
    ExpectSameFactors(Pass(l, c.step, c.first, c.league), before);
    EXPECT_EQ(KeptFileReads(), reads);

    c.make(l, better);
    const CalibrationFactors after = Pass(l, c.step, c.first, c.league);
    EXPECT_NE(after.Replay, before.Replay);
    // What a pass that keeps nothing makes of the file as it is now.
    League fresh;
    fresh.p().directory->TeamTable = l.p().directory->TeamTable;
    WriteWholeFile(fresh.p().LeagueFile(kPlayerFileName), ReadWholeFile(file));
    ExpectSameFactors(after, Pass(fresh, c.step, c.first, c.league));
  }
}

// Games posted between passes of one run: each round changes some records (as a
// date's games do), one round another hand rewrites a record, one adds a player. The
// kept rows, made again only for records whose bytes changed, give at every pass of
// every sample exactly the factors of a pass that keeps nothing.
TEST(Calibration, KeptRowsGiveTheFreshFactorsAfterEveryRoundOfGames) {
  std::vector<PlayerRecord> players = VariedPlayers(160);
  League l;
  const auto file = l.p().LeagueFile(kPlayerFileName);
  WriteWholeFile(file, FileOf(players));
  KeepFileBytes keep;
  keep.Keep(file);
  std::uint32_t seed = 777;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  struct Sample {
    int step, first, league;
  } const samples[] = {{1, 1, 1}, {3, 2, 1}, {5, 7, 1}, {2, 4, 2}, {4, 3, 1}};
  CalibrationFactors last;
  int moved = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    if (round > 0) {
      // A date's games: a third of the players credited with replay figures.
      for (PlayerRecord& r : players) {
        if (next(3) != 0) continue;
        StatLine& line = BlockLine(r.SplitBattingLines, 1 + next(2), kReplayKind);
        line.AtBats = static_cast<std::int16_t>(line.AtBats + 4);
        line.BaseHits = static_cast<std::int16_t>(line.BaseHits + next(3));
        line.HomeRuns = static_cast<std::uint8_t>(line.HomeRuns + next(2));
        r.BattingExtrasByKind[kReplayKind - 1].StolenBases =
            static_cast<std::uint8_t>(r.BattingExtrasByKind[kReplayKind - 1].StolenBases + next(2));
        FieldingLine& f = r.FieldingByPosition[static_cast<std::size_t>(FieldingIndex(kReplayKind, 1 + next(9)))];
        f.GamesAtPosition = static_cast<std::uint8_t>(f.GamesAtPosition + 1);
        f.Putouts = static_cast<std::int16_t>(f.Putouts + next(4));
        WritePlayerRecord(l.p(), r);
      }
    }
    if (round == 3) {
      // Another hand rewrites record 20 (its time moved on, so the stamp tells).
      PlayerRecord& r = players[19];
      r.PlayerTeamNumber = 1, r.Bats = 'L';
      BlockLine(r.SplitBattingLines, 2, kReplayKind).BaseHits = 150;
      WriteAsAnotherHand(file, 20, r);
    }
    if (round == 5) {
      // A new player at the end of the file, in every sample's reach.
      PlayerRecord r = VariedPlayers(170).back();
      r.PlayerRecordNumber = static_cast<std::int16_t>(players.size() + 1);
      r.PlayerTeamNumber = 2, r.Bats = 'R';
      BlockLine(r.SplitBattingLines, 1, kReplayKind).AtBats = 400;
      BlockLine(r.SplitBattingLines, 1, kReplayKind).Strikeouts = 200;
      players.push_back(r);
      WritePlayerRecord(l.p(), r);
    }
    if (round == 6) l.p().directory->TeamTable[2].TeamInUse = 0;
    ASSERT_EQ(ReadWholeFile(file), FileOf(players));
    for (const Sample& c : samples) {
      SCOPED_TRACE(testing::Message() << "step " << c.step << " first " << c.first << " league " << c.league);
      const CalibrationFactors kept = Pass(l, c.step, c.first, c.league);
      League fresh;
      fresh.p().directory->TeamTable = l.p().directory->TeamTable;
      WriteWholeFile(fresh.p().LeagueFile(kPlayerFileName), ReadWholeFile(file));
      ExpectSameFactors(kept, Pass(fresh, c.step, c.first, c.league));
      if (c.step == 1 && kept.Replay != last.Replay) ++moved;
      if (c.step == 1) last = kept;
    }
  }
  // The rounds moved the factors, so each comparison had something to compare.
  EXPECT_GE(moved, 6);
}

TEST(Calibration, SmallFilesAndTheGameStateHook) {
  League l;
  for (int i = 0; i < 20; ++i) l.Add(Batter('L', 100, 40, 100, 20));
  CalibrationFactors f;
  f.FlyBallFactor = 1.1;  // a factor the pass does not reset keeps its value
  CalibrateFromPlayerFile(l.p(), l.p().LeagueFile(kPlayerFileName), 1, f);
  EXPECT_DOUBLE_EQ(f.Replay[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1);
  EXPECT_DOUBLE_EQ(f.FlyBallFactor, 1.1);

  for (int i = 0; i < 10; ++i) l.Add(Batter('L', 100, 40, 100, 20));
  l.p().game->PositionErrorFactor[3] = 0.9;
  CalibrateLeagueFactors(l.p(), 1);
  EXPECT_DOUBLE_EQ(l.p().game->ReplayFactors[kReplayHitMeasure][ReplayFactorIndex(2, 1)], 1.2);
  EXPECT_DOUBLE_EQ(l.p().game->PositionErrorFactor[3], 1);  // reset by the pass
}

}  // namespace
}  // namespace bb
