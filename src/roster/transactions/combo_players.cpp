/*
 * Finds persons listed under more than one team and builds, in memory, the texts, codes and
 * combined records that the league-wide lists show for them. A Scan copies each record's team
 * number and traded flag into arrays indexed by listed record number, marks the rostered records
 * and groups them by person. Run then pairs records from last to first, gives records with a text
 * their league code, moves texts toward fuller records and hands the arrays over; each step relies
 * on the one before. Combined entries are numbered after the file records, so the arrays used
 * after pairing grow in step with them.
 */
#include "roster/transactions/combo_players.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/bytes/bytes.h"
#include "platform/numbers/numbers.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/working_set.h"

namespace bb {
namespace {

// Zero-based index into the per-kind arrays; BlockLine and FieldingIndex take kReplayKind itself,
// so the two must not be mixed.
constexpr std::size_t kReplay = kReplayKind - 1;
// A record with this team number is never paired, adds nothing to a league code and takes no part
// in a text's move.
constexpr int kFreeAgentTeam = 99;
// A position's games and double plays of a combined entry that would pass these keep
// the first record's count.
constexpr int kPositionGamesCap = 165;
constexpr int kDoublePlaysCap = 255;
// The team games a former player's record is measured against when his team number
// is no league team's.
constexpr int kNoTeamGames = 999;

bool IsLeagueTeam(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

// League 1 or 2 of a team number, a former player's (team + 100) included; 0 for
// any other number.
int LeagueOf(int team) {
  // The former player's ranges lie 100 above the team ranges, so 12 and 112 both give league 1. 99
  // and the combined codes such as 701 fall outside all the ranges and give 0.
  if ((team >= 1 && team <= 40) || (team >= 101 && team <= 140) || (team >= 201 && team <= 220) ||
      (team >= 301 && team <= 320))
    return 1;
  if ((team >= 41 && team <= 80) || (team >= 141 && team <= 180) || (team >= 221 && team <= 240) ||
      (team >= 321 && team <= 340))
    return 2;
  return 0;
}

bool IsFormerPlayerTeam(int team) { return (team >= 101 && team <= 180) || (team >= 301 && team <= 380); }

// A former player's team number back to his team's.
int Folded(int team) { return (team >= 101 && team <= 180) || (team >= 301 && team <= 340) ? team - 100 : team; }

bool HasReplayGames(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kReplay].GamesPlayed > 0 || r.PitchingTotals[kReplay].GamesPitched != 0;
}

// Batting and pitching games are simply added, so a man who did both in one game counts twice. The
// sum serves only to rank one person's records against each other.
int ReplayGames(const PlayerRecord& r) {
  return r.BattingExtrasByKind[kReplay].GamesPlayed + r.PitchingTotals[kReplay].GamesPitched;
}

// Tells a repeated line by five counts alone; lines that differ in any other count still pass as
// the same.
bool SameFive(const StatLine& a, const StatLine& b) {
  return a.AtBats == b.AtBats && a.BaseHits == b.BaseHits && a.Doubles == b.Doubles &&
         a.BasesOnBalls == b.BasesOnBalls && a.Strikeouts == b.Strikeouts;
}

// Every count of a line added but its intentional walks, which stay the first's.
void AddLine(StatLine& a, const StatLine& b) {
  // Saved beforehand because AddStatLine changes the first line in place.
  const std::uint8_t intentional = a.IntentionalWalks;
  AddStatLine(a, b);
  a.IntentionalWalks = intentional;
}

// The second record's replay counts added to the first's; every other field stays
// the first's.
void AddReplay(PlayerRecord& c, const PlayerRecord& b) {
  // References into c, so the additions below write straight into the combined record; b is only
  // read.
  BattingExtraLine& x = c.BattingExtrasByKind[kReplay];
  const BattingExtraLine& y = b.BattingExtrasByKind[kReplay];
  AddSaturating(x.GamesPlayed, y.GamesPlayed);
  AddSaturating(x.StolenBases, y.StolenBases);
  AddSaturating(x.CaughtStealing, y.CaughtStealing);
  AddSaturating(x.BatterRuns, y.BatterRuns);
  AddSaturating(x.GrandSlams, y.GrandSlams);
  AddSaturating(x.GroundedIntoDoublePlays, y.GroundedIntoDoublePlays);
  PitchingTotalsLine& t = c.PitchingTotals[kReplay];
  const PitchingTotalsLine& u = b.PitchingTotals[kReplay];
  AddSaturating(t.GamesPitched, u.GamesPitched);
  AddSaturating(t.GamesStarted, u.GamesStarted);
  AddSaturating(t.GamesFinished, u.GamesFinished);
  AddSaturating(t.BattersFaced, u.BattersFaced);
  AddSaturating(t.PitcherRunsAllowed, u.PitcherRunsAllowed);
  AddSaturating(t.EarnedRuns, u.EarnedRuns);
  AddSaturating(t.CompleteGames, u.CompleteGames);
  AddSaturating(t.OutsPitched, u.OutsPitched);
  AddSaturating(t.Wins, u.Wins);
  AddSaturating(t.Losses, u.Losses);
  AddSaturating(t.Shutouts, u.Shutouts);
  AddSaturating(t.Saves, u.Saves);
  AddSaturating(t.SaveOpportunities, u.SaveOpportunities);
  AddSaturating(t.Holds, u.Holds);
  AddSaturating(t.PitchingExtraCount, u.PitchingExtraCount);
  for (int split = 1; split <= 2; ++split) {
    AddLine(BlockLine(c.SplitBattingLines, split, kReplayKind), BlockLine(b.SplitBattingLines, split, kReplayKind));
    AddLine(BlockLine(c.SplitPitchingLines, split, kReplayKind), BlockLine(b.SplitPitchingLines, split, kReplayKind));
  }
  for (int position = 1; position <= 9; ++position) {
    const auto at = static_cast<std::size_t>(FieldingIndex(kReplayKind, position));
    FieldingLine& f = c.FieldingByPosition[at];
    const FieldingLine& g = b.FieldingByPosition[at];
    // Tested before adding, so the first count is kept whole and not cut to the cap: 100 and 65
    // give 165, but 100 and 66 leave 100.
    if (f.GamesAtPosition + g.GamesAtPosition <= kPositionGamesCap) f.GamesAtPosition += g.GamesAtPosition;
    AddSaturating(f.GreatPlays, g.GreatPlays);
    AddSaturating(f.Putouts, g.Putouts);
    AddSaturating(f.Assists, g.Assists);
    AddSaturating(f.FieldingErrors, g.FieldingErrors);
    if (f.DoublePlaysTurned + g.DoublePlaysTurned <= kDoublePlaysCap) f.DoublePlaysTurned += g.DoublePlaysTurned;
    AddSaturating(f.TriplePlaysTurned, g.TriplePlaysTurned);
  }
}

PlayerExtraRecord CombinedExtra(const PlayerExtraRecord& a, const PlayerExtraRecord& b) {
  // Starting from a copy of the first keeps its other fields; only the multi-hit games and
  // no-hitters are summed.
  PlayerExtraRecord c = a;
  for (std::size_t n = 0; n < c.MultiHitGames.size(); ++n) AddSaturating(c.MultiHitGames[n], b.MultiHitGames[n]);
  AddSaturating(c.NoHitters, b.NoHitters);
  return c;
}

// The scan's working state over the listed records (file records, then entries).
class Scan {
 public:
  // Holds references into the working set's tables, so the program's tables must stay in place and
  // unchanged while the scan runs.
  explicit Scan(const Program& p)
      : p_(p), table_(p.working->LeaguePlayerTable), extras_(p.working->LeaguePlayerExtraTable) {
    // The stored count is held to what the table really has, less its unused element 0; an empty
    // table or a negative count gives 0 and an empty scan.
    count_ = std::clamp<std::int64_t>(p.working->LeaguePlayerCount, 0,
                                      std::max<std::int64_t>(static_cast<std::int64_t>(table_.size()) - 1, 0));
    // One element more than the count, so that record numbers index the arrays directly.
    const std::size_t n = static_cast<std::size_t>(count_) + 1;
    team_.assign(n, 0);
    carried_.assign(n, 0);
    text_.assign(n, std::string());
    paired_.assign(n, 0);
    taken_.assign(n, 0);
    rostered_.assign(n, 0);
    group_.assign(n, 0);
    for (std::int64_t r = 1; r <= count_; ++r) {
      const PlayerRecord& rec = table_[static_cast<std::size_t>(r)];
      // Later steps change these copies and not the table; Result compares the two to find what
      // changed.
      team_[static_cast<std::size_t>(r)] = rec.PlayerTeamNumber;
      carried_[static_cast<std::size_t>(r)] = rec.TradedCopy;
    }
    MarkRostered();
    Group();
  }

  ComboPlayerScan Run() {
    // Going downward means every later record has had its own turn as first before an earlier one
    // looks for a partner.
    for (std::int64_t i = count_; i >= 1; --i) Pair(i);
    LeagueCodes();
    MoveTextsToFullestRecords();
    return Result();
  }

 private:
  std::size_t U(std::int64_t r) const { return static_cast<std::size_t>(r); }
  std::int64_t Listed() const { return count_ + static_cast<std::int64_t>(entries_.size()); }
  // Numbers past count_ are combined entries, count_ + 1 being entries_[0]. A reference to an
  // entry is lost when entries_ grows, which is why Pair holds references to table records only.
  const PlayerRecord& Record(std::int64_t r) const {
    return r <= count_ ? table_[U(r)] : entries_[U(r - count_ - 1)];
  }

  void MarkRostered() {
    const auto& teams = p_.directory->TeamTable;
    for (int t = 1; t < static_cast<int>(teams.size()); ++t) {
      if (!IsLeagueTeam(t)) continue;
      // Roster places holding 0 or a number beyond the count are passed over, so they never index
      // the array.
      for (int n : teams[static_cast<std::size_t>(t)].RosterPlayerNumbers)
        if (n >= 1 && n <= count_) rostered_[U(n)] = 1;
    }
  }

  // Each person's records in ascending order, grouped once.
  void Group() {
    std::unordered_map<std::string, int> index;
    index.reserve(U(count_));
    for (std::int64_t r = 1; r <= count_; ++r) {
      const PlayerRecord& rec = table_[U(r)];
      // The line breaks keep the parts apart, so that a last name ending in the letters another
      // person's first name begins with cannot produce the same key.
      std::string key = Trim(rec.LastName);
      key += '\n';
      key += Trim(rec.FirstName);
      key += '\n';
      key += std::to_string(rec.Age);
      key += '\n';
      key += std::to_string(rec.StatYear);
      // For a key already present emplace leaves the map alone and returns the old group, so the
      // number offered here, the next free index in members_, is used only when a group is new.
      auto [it, fresh] = index.emplace(std::move(key), static_cast<int>(members_.size()));
      if (fresh) members_.emplace_back();
      // Records are visited in ascending order, so each group is sorted; Pair walks it backwards
      // on that account.
      members_[static_cast<std::size_t>(it->second)].push_back(r);
      group_[U(r)] = it->second;
    }
  }
  // The reference points into members_, and adding to that person's group may invalidate its
  // iterators.
  const std::vector<std::int64_t>& Person(std::int64_t r) const {
    return members_[static_cast<std::size_t>(group_[U(r)])];
  }

  std::string Abbreviation(int team) const {
    const auto& teams = p_.directory->TeamTable;
    const int t = Folded(team);
    // Folding comes first, so 112 gives team 12's abbreviation; a number outside the table gives
    // an empty text.
    if (t < 1 || t >= static_cast<int>(teams.size())) return std::string();
    return Trim(teams[static_cast<std::size_t>(t)].TeamAbbreviation);
  }
  int TeamGames(int team) const {
    if (!IsLeagueTeam(team)) return kNoTeamGames;
    const TeamRecord& t = p_.directory->TeamTable[static_cast<std::size_t>(team)];
    return t.ReplayWins + t.ReplayLosses;
  }

  // For table records only: rostered_ and taken_ have no elements for combined entries, so Pair
  // tests j against count_ before asking.
  bool Candidate(std::int64_t r) const {
    return rostered_[U(r)] == 1 && taken_[U(r)] == 0 && team_[U(r)] != kFreeAgentTeam && HasReplayGames(Record(r));
  }

  // A former player's record that repeats the other's figures, or counts more games
  // than his team played, makes no combined entry.
  bool FormerPairRepeats(std::int64_t i, std::int64_t j) const {
    const PlayerRecord& a = Record(i);
    const PlayerRecord& b = Record(j);
    const int gamesA = a.BattingExtrasByKind[kReplay].GamesPlayed, gamesB = b.BattingExtrasByKind[kReplay].GamesPlayed;
    // Only a number above the team's games counts: a record on a league team with 50 wins and 40
    // losses passes at 90 games and is turned down at 91.
    if (gamesA > TeamGames(team_[U(i)]) || gamesB > TeamGames(team_[U(j)])) return true;
    // Equal games must be above zero, otherwise two men's empty batting sides would count as a
    // repeat; the pitching test below follows the same rule.
    if (gamesA > 0 && gamesA == gamesB && SameFive(a.CombinedBattingLine, b.CombinedBattingLine)) return true;
    const int pitchedA = a.PitchingTotals[kReplay].GamesPitched, pitchedB = b.PitchingTotals[kReplay].GamesPitched;
    return pitchedA > 0 && pitchedA == pitchedB && SameFive(a.CombinedPitchingLine, b.CombinedPitchingLine);
  }

  void Pair(std::int64_t i) {
    if (!Candidate(i)) return;
    const std::vector<std::int64_t>& person = Person(i);
    if (carried_[U(i)] == 1) {
      // One record carries both teams' figures: it only names the teams.
      for (std::int64_t j : person) {
        // Any other table record of the person adds its team here, rostered or not. The record's
        // own abbreviation is written when the first of them is met, so a man with a single record
        // gets no text.
        if (j == i || j > count_) continue;
        if (text_[U(i)].empty()) text_[U(i)] = Abbreviation(team_[U(i)]);
        if (IsLeagueTeam(Folded(team_[U(j)]))) text_[U(i)] += "-" + Abbreviation(team_[U(j)]);
      }
      return;
    }
    for (std::int64_t j : person) {
      // Another record already carrying both teams' figures rules out a pair, since adding the
      // records would count the same games twice. A record without a positive team number does not
      // block it.
      if (j != i && j <= count_ && carried_[U(j)] == 1 && team_[U(i)] > 0 && team_[U(j)] > 0) return;
    }
    std::vector<std::int64_t> made;
    for (auto it = person.rbegin(); it != person.rend(); ++it) {
      const std::int64_t j = *it;
      // Only later table records can be partners, so no pair is looked at from both sides and no
      // combined entry is combined again.
      if (j <= i || j > count_) continue;
      // A record belongs to at most one pair as the second. With candidates 5, 9 and 12 in one
      // league, 9 takes 12, and 5 then finds both used and stays alone.
      if (!Candidate(j) || LeagueOf(team_[U(j)]) != LeagueOf(team_[U(i)]) || paired_[U(j)] != 0) continue;
      if (team_[U(i)] < 1 || team_[U(j)] < 1) continue;
      // Marked before the tests below, so a pair is used up and flagged even when it ends without
      // a text or an entry.
      taken_[U(j)] = 1;
      paired_[U(i)] = paired_[U(j)] = 1;
      // A marker of 99 keeps the record's flag as it is; this 99 is unrelated to the team number
      // 99.
      for (std::int64_t k : {i, j})
        if (Record(k).TradedCopyMarker != 99) carried_[U(k)] = 0;
      const int a = team_[U(i)], b = team_[U(j)];
      // A team and its former player's number are one team: 12 with 112 needs neither a joined
      // text nor an entry.
      if (a == b || a == b + 100 || b == a + 100) continue;
      if ((IsFormerPlayerTeam(a) || IsFormerPlayerTeam(b)) && FormerPairRepeats(i, j)) continue;

      if (text_[U(i)].empty()) text_[U(i)] = Abbreviation(a);
      // Taken before the second team is joined on, to compare the two abbreviations for the "---"
      // text below.
      const std::string previous = text_[U(i)];
      const std::string second = Abbreviation(b);
      text_[U(i)] += "-" + second;
      const PlayerRecord& first = Record(i);
      const PlayerRecord& other = Record(j);
      // Past a cap the joined text stays but no entry is made: 100 and 80 games are combined, 100
      // and 81 are not.
      if (first.BattingExtrasByKind[kReplay].GamesPlayed + other.BattingExtrasByKind[kReplay].GamesPlayed >
              kComboGamesCap ||
          first.BattingExtrasByKind[kReplay].BatterRuns + other.BattingExtrasByKind[kReplay].BatterRuns > kComboRunsCap)
        continue;
      PlayerRecord combined = first;
      combined.TradedCopy = static_cast<std::uint8_t>(carried_[U(i)]);
      AddReplay(combined, other);
      combined.PlayerTeamNumber = static_cast<std::int16_t>(a);
      const PlayerExtraRecord none{};
      // The extras table may be shorter than the player table; a record beyond its end counts as
      // all zeros.
      const PlayerExtraRecord& ea = U(i) < extras_.size() ? extras_[U(i)] : none;
      const PlayerExtraRecord& eb = U(j) < extras_.size() ? extras_[U(j)] : none;
      entries_.push_back(std::move(combined));
      entryExtras_.push_back(CombinedExtra(ea, eb));
      // These five arrays gain one element for each entry, in the order of entries_, so that
      // Listed() numbers index them all.
      team_.push_back(a);
      carried_.push_back(carried_[U(i)]);
      text_.push_back(second == previous ? "---" : std::string());
      paired_.push_back(0);
      group_.push_back(group_[U(i)]);
      made.push_back(Listed());
    }
    // The person's entries join his records once the walk over them is done.
    auto& members = members_[static_cast<std::size_t>(group_[U(i)])];
    // Inserting inside the loop could move the vector that person refers to and break the reverse
    // iterators.
    members.insert(members.end(), made.begin(), made.end());
  }

  // A text's record takes the code of the leagues of the person's other records.
  void LeagueCodes() {
    // Entries are included here; only those with the "---" text have one to code at this point.
    for (std::int64_t r = 1; r <= Listed(); ++r) {
      if (text_[U(r)].empty()) continue;
      int code = 0;
      for (std::int64_t j : Person(r)) {
        const int t = team_[U(j)];
        // The record itself is left out, so its code rests on the others. For a pair of teams 12
        // and 15 with an entry, the first record sees 15 and the entry's 12 and becomes 701.
        if (j == r || t == 0 || t == kFreeAgentTeam) continue;
        const int c = LeagueOf(t) == 1 ? kComboLeague1Team : kComboLeague2Team;
        if (code == 0) {
          code = c;
        } else if (c != code) {
          // Once both leagues are found the code stays 777, because no single league's code equals
          // it.
          code = kComboBothLeaguesTeam;
        }
      }
      // With no other record on a team there is nothing to tell the league by, and the code is 777
      // as well.
      team_[U(r)] = code == 0 ? kComboBothLeaguesTeam : code;
    }
  }

  // A longer text goes to the person's record with the most games, and the team
  // numbers go with it.
  void MoveTextsToFullestRecords() {
    for (std::int64_t i = 1; i <= Listed(); ++i) {
      // The "---" text has three characters and so never starts a move.
      if (!HasReplayGames(Record(i)) || Trim(text_[U(i)]).size() <= 4) continue;
      for (std::int64_t j : Person(i)) {
        if (j == i) continue;
        // Strictly fewer games, so records with equal games keep their places. Take teams 12 and
        // 15 with 60 and 80 games and an entry of 140, starting as 701, 15, 12. The first record's
        // turn gives 12, 701, 15 after two swaps; the second's gives 12, 15, 701, and the text
        // ends on the entry.
        if (ReplayGames(Record(i)) < ReplayGames(Record(j)) && team_[U(i)] != kFreeAgentTeam &&
            team_[U(j)] != kFreeAgentTeam) {
          std::swap(team_[U(i)], team_[U(j)]);
          std::swap(text_[U(i)], text_[U(j)]);
        }
      }
    }
  }

  ComboPlayerScan Result() {
    ComboPlayerScan s;
    s.CombinedEntries = static_cast<int>(entries_.size());
    // The arrays are moved out from here on, so a Scan can give its result only once.
    s.ComboTeamsText = std::move(text_);
    s.ComboPartFlags = std::move(paired_);
    ListedPlayerOverlay& o = s.Overlay;
    o.FileRecords = count_;
    for (std::int64_t r = 1; r <= count_; ++r) {
      const PlayerRecord& rec = table_[U(r)];
      // Only records that differ from the table are copied into the overlay.
      if (rec.PlayerTeamNumber == team_[U(r)] && rec.TradedCopy == carried_[U(r)]) continue;
      PlayerRecord changed = rec;
      changed.PlayerTeamNumber = static_cast<std::int16_t>(team_[U(r)]);
      changed.TradedCopy = static_cast<std::uint8_t>(carried_[U(r)]);
      o.Changed.emplace(r, std::move(changed));
    }
    // The entries still hold the first record's team; the codes and swaps were made in team_ alone
    // and are written back before the move.
    for (std::size_t k = 0; k < entries_.size(); ++k)
      entries_[k].PlayerTeamNumber = static_cast<std::int16_t>(team_[U(count_ + 1 + static_cast<std::int64_t>(k))]);
    o.Entries = std::move(entries_);
    o.EntryExtras = std::move(entryExtras_);
    return s;
  }

  const Program& p_;
  const std::vector<PlayerRecord>& table_;
  const std::vector<PlayerExtraRecord>& extras_;
  std::int64_t count_ = 0;
  // By listed record number.
  std::vector<int> team_;
  std::vector<int> carried_;
  std::vector<std::string> text_;
  std::vector<std::uint8_t> paired_;
  std::vector<std::uint8_t> taken_;
  std::vector<std::uint8_t> rostered_;
  std::vector<int> group_;
  std::vector<std::vector<std::int64_t>> members_;
  std::vector<PlayerRecord> entries_;
  std::vector<PlayerExtraRecord> entryExtras_;
};

}  // namespace

ComboPlayerScan ComputeComboPlayers(const Program& p) { return Scan(p).Run(); }

ComboPlayerScan ScanComboPlayers(Program& p) {
  // Computed in full before the report state is touched. Its three parts share one numbering and
  // are therefore replaced together.
  ComboPlayerScan scan = ComputeComboPlayers(p);
  p.reports->ComboTeamsText = scan.ComboTeamsText;
  p.reports->ComboPartFlags = scan.ComboPartFlags;
  p.reports->ComboOverlay = scan.Overlay;
  return scan;
}

void ClearComboPlayers(Program& p) {
  p.reports->ComboTeamsText.clear();
  p.reports->ComboPartFlags.clear();
  p.reports->ComboOverlay = ListedPlayerOverlay{};
}

}  // namespace bb
