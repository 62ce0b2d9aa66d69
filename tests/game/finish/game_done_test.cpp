/*
 * Each test plays and posts a whole game through FinishedGameFixture, then calls the functions
 * behind the game done and game over windows without showing a window. ActivateGameDone turns the
 * finished game into labels, pictures and button states, and GameDoneState carries from call to
 * call what has already been sent. Reports and mail attachments are files in the league folder, so
 * the tests compare file contents. Mail goes to a RecordingMailer, which keeps the messages or
 * refuses them on request.
 */
#include "game/finish/game_done.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "engine/driver/driver_tools.h"
#include "game/presentation/game_end_sequence.h"
#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/record_file.h"
#include "records/game/box_score_record.h"
#include "platform/files/zip_archive.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/team_record.h"
#include "game/finish/finish_fixture.h"
#include "program/directory_state.h"

namespace bb {
namespace {

namespace fs = std::filesystem;
using test::FinishedGameFixture;
using test::RecordingMailer;

std::string City(Program& p, int side) { return Trim(SideTeam(p, side).TeamCity); }
// The leading blank belongs to the labels, as in "Reds 4", so a caption is built by plain joining.
std::string Num(int n) { return " " + std::to_string(n); }

// Reads the bytes unchanged, so that comparisons also cover line ends and padding.
std::string FileText(const fs::path& file) {
  const Bytes b = ReadWholeFile(file);
  return std::string(b.begin(), b.end());
}

// Changes only the book in memory; the tests call SaveBook afterwards. The place m is also the
// number by which a statistician is named.
void AddMember(Program& p, int m, const std::string& name, const std::string& email, int autoReport) {
  AddressBookMemberRecord& r = p.rules->AddressBookMembers[static_cast<std::size_t>(m)];
  r.MemberInUse = 1;
  r.MemberName = name;
  r.MemberEmail = email;
  r.AutoReportFlag = static_cast<std::uint8_t>(autoReport);
}

// A statistician of 0 names nobody; any other value is a member's place in the book.
void SaveBook(Program& p, int statistician) {
  p.rules->AddressBookRecord.MembersConvertedMarker = kAddressBookMarkerValue;
  p.rules->AddressBookRecord.StatisticianMember = static_cast<std::uint8_t>(statistician);
  SaveAddressBook(p);
}

TEST_F(FinishedGameFixture, GameDoneShowsTheFinalLineTheRecordsAndThePitchersOfAPostedGame) {
  PlayAndPost();
  Program& p = t.p();
  GameState& g = *p.game;
  // An empty name is what makes ActivateGameDone choose the MVP; a name already there would be
  // kept.
  g.GameMvpName.clear();
  const GameDoneLabels l = ActivateGameDone(p, GameDoneState{});
  EXPECT_EQ(g.GamePosted, "Y");
  EXPECT_FALSE(g.GameMvpName.empty()) << "the MVP is chosen when the game has none yet";
  EXPECT_EQ(l.caption, City(p, 1) + Num(g.RunsBySide[1]) + " " + City(p, 2) + Num(g.RunsBySide[2]));
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& team = SideTeam(p, side);
    // The game counts sides from 1, visitors first, while the label arrays start at 0.
    const std::size_t i = static_cast<std::size_t>(side - 1);
    EXPECT_EQ(l.team[i], "  " + City(p, side) + " " + std::to_string(team.ReplayWins) + "-" +
                             std::to_string(team.ReplayLosses));
    EXPECT_EQ(l.runs[i], Num(g.RunsBySide[static_cast<std::size_t>(side)]));
    EXPECT_EQ(l.hits[i], Num(g.HitsBySide[static_cast<std::size_t>(side)]));
    EXPECT_EQ(l.errors[i], Num(g.ErrorsBySide[static_cast<std::size_t>(side)]));
    EXPECT_EQ(l.foreColor[i], team.HomeForeColor);
  }
  // A league game was posted: the winner has at least his win on his record.
  const int winners = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  // The pitcher's number is a place in his own side's roster, so the winning side has to be known
  // first.
  const PlayerRecord& w = p.working->PlayerTable[static_cast<std::size_t>(winners)][static_cast<std::size_t>(g.WinningPitcher)];
  // The kinds of statistics are numbered from 1 and the totals are stored from 0.
  const PitchingTotalsLine& season = w.PitchingTotals[kReplayKind - 1];
  EXPECT_GE(season.Wins, 1);
  // The label takes the totals after posting, so this game's win is already counted: a pitcher
  // with no earlier decision reads 1-0.
  EXPECT_EQ(l.winner, "W: " + Trim(w.LastName) + Num(season.Wins) + "-" + std::to_string(season.Losses));
  // Finding the text at position 0 is a test for the beginning of the label; the name after it
  // depends on the game played.
  EXPECT_EQ(l.loser.rfind("L: ", 0), 0u);
  EXPECT_EQ(l.mvp.rfind("MVP: ", 0), 0u);
  EXPECT_EQ(g.LeadingSide, winners);
  EXPECT_TRUE(l.emailFrame);
  EXPECT_TRUE(l.sendBoxScore);
  EXPECT_TRUE(l.statistician);
  // The same game with both flags set no longer offers the statistician's button, so the flag
  // alone turns it off.
  EXPECT_FALSE(ActivateGameDone(p, GameDoneState{true, true}).statistician) << "the statistician's file goes once";
}

TEST_F(FinishedGameFixture, AnExhibitionShowsNoRecordsAndNoMail) {
  PlayAndPost("E");
  Program& p = t.p();
  const GameDoneLabels l = ActivateGameDone(p, GameDoneState{});
  // The city stands alone, without the wins and losses that follow it after a league game.
  EXPECT_EQ(l.team[0], "  " + City(p, 1));
  EXPECT_EQ(l.team[1], "  " + City(p, 2));
  const int winners = p.game->RunsBySide[2] > p.game->RunsBySide[1] ? 2 : 1;
  const PlayerRecord& w =
      p.working->PlayerTable[static_cast<std::size_t>(winners)][static_cast<std::size_t>(p.game->WinningPitcher)];
  // The pitcher's name also comes without a record, although a winner was determined.
  EXPECT_EQ(l.winner, "W: " + Trim(w.LastName));
  EXPECT_FALSE(l.emailFrame);
  EXPECT_FALSE(l.sendBoxScore);
  EXPECT_FALSE(l.statistician);
}

TEST_F(FinishedGameFixture, TheInternetClientHasNoMailAndPlaceZeroShowsNothing) {
  PlayAndPost();
  Program& p = t.p();
  // The game is still a posted league game, so only this flag can turn the mail frame off.
  p.session.InternetClientFlag = "Y";
  GameState& g = *p.game;
  // Place 0 means that there is no such pitcher, and the whole label is then empty, with no bare
  // "W: " left over.
  g.WinningPitcher = 0;
  g.LosingPitcher = 0;
  g.GameMvpIndex = 0;
  // A name that is not empty keeps a new MVP from being chosen. The label still comes out empty
  // because it goes by the place, which is 0.
  g.GameMvpName = "nobody";
  const GameDoneLabels l = ActivateGameDone(p, GameDoneState{});
  EXPECT_FALSE(l.emailFrame);
  EXPECT_EQ(l.winner, "");
  EXPECT_EQ(l.loser, "");
  EXPECT_EQ(l.mvp, "");
  EXPECT_EQ(l.winnerPhoto.kind, PictureSource::Kind::None);
  EXPECT_EQ(l.loserPhoto.kind, PictureSource::Kind::None);
  EXPECT_EQ(l.mvpPhoto.kind, PictureSource::Kind::None);
}

TEST_F(FinishedGameFixture, APhotoOfTenBytesOrNoneGivesTheGenericFigureForTheHand) {
  PlayAndPost();
  Program& p = t.p();
  GameState& g = *p.game;
  const fs::path photos = t.root() / "photos";
  fs::create_directories(photos);
  p.settings->PlayerPhotoFolder = photos;
  const int winners = g.RunsBySide[2] > g.RunsBySide[1] ? 2 : 1;
  // A reference into the working roster, so the photo and hand set below are what ActivateGameDone
  // reads.
  PlayerRecord& w = p.working->PlayerTable[static_cast<std::size_t>(winners)][static_cast<std::size_t>(g.WinningPitcher)];
  // The cases stand on both sides of the size limit: 10 bytes count as no photo, 11 as a photo.
  // The bytes are only the letter x, so the choice goes by size and not by content. A
  // left-hander's generic figure is mirrored, a right-hander's is not.
  struct Case {
    std::string file;
    int bytes;  // -1: no file written
    char throws;
    PictureSource::Kind kind;
    bool mirrored;
  } cases[] = {
      {"", -1, 'L', PictureSource::Kind::Generic, true},
      {"ace.jpg", 10, 'R', PictureSource::Kind::Generic, false},
      {"ace.jpg", 11, 'R', PictureSource::Kind::File, false},
  };
  for (const Case& c : cases) {
    // Opening the file for writing empties it first, so the last case has exactly 11 bytes and not
    // 21.
    if (c.bytes >= 0) std::ofstream(photos / c.file, std::ios::binary) << std::string(static_cast<std::size_t>(c.bytes), 'x');
    w.PhotoFile = c.file;
    w.Throws = c.throws;
    const GameDoneLabels l = ActivateGameDone(p, GameDoneState{});
    EXPECT_EQ(l.winnerPhoto.kind, c.kind) << c.bytes;
    if (c.kind == PictureSource::Kind::Generic) {
      EXPECT_EQ(l.winnerPhoto.generic, "pitcher");
      EXPECT_EQ(l.winnerPhoto.mirrored, c.mirrored);
    } else {
      EXPECT_EQ(fs::path(l.winnerPhoto.file), photos / c.file);
    }
  }
}

TEST_F(FinishedGameFixture, EachReportButtonWritesTheSameReportEveryTime) {
  PlayAndPost();
  Program& p = t.p();
  const fs::path report = p.LeagueFile(kReportFileName);
  const std::vector<std::string> first = ShowGameDoneReport(p, GameDoneReport::BoxScore);
  // The first report and the box file are kept as the measure for the later runs, which would
  // differ if a run added to the files or changed the game.
  const std::string firstText = FileText(report);
  const std::string firstSet = FileText(p.LeagueFile(kFinishedGameBoxName));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, FinishedGameReportLines(p));
  // Outside the tabbed style the three buttons share one report, so the choice of button makes no
  // difference here.
  for (GameDoneReport which : {GameDoneReport::BoxScore, GameDoneReport::ScoreSheet, GameDoneReport::PlayByPlay}) {
    EXPECT_EQ(ShowGameDoneReport(p, which), first);
    EXPECT_EQ(FileText(report), firstText);
    EXPECT_EQ(FileText(p.LeagueFile(kFinishedGameBoxName)), firstSet);
  }
  // The session is left pointing at the finished game's own box file.
  EXPECT_EQ(p.session.BoxFileName, kFinishedGameBoxName);
}

// In the tabbed box style each button shows the box score on its own page, as the
// box of the game just finished (the view then takes the game's lines as they are).
TEST_F(FinishedGameFixture, EachReportButtonOpensTheTabbedBoxOnItsPage) {
  PlayAndPost();
  Program& p = t.p();
  // Notes the settings at the moment the report is presented. They have to be caught here because
  // the current game mark is 1 only during the call and back at 0 afterwards.
  struct Seen : ReportPresenter {
    std::vector<std::tuple<std::string, int, int>> shown;
    bool Present(Program& q, ReportMode, const std::filesystem::path&) override {
      shown.emplace_back(q.reports->ReportKind, q.settings->record.Get(setting::BoxTab), q.reports->CurrentGameBox);
      return true;
    }
  };
  auto seen = std::make_unique<Seen>();
  // The program takes over the presenter, so a plain pointer is kept to read the notes; it stays
  // valid while the program holds that presenter.
  Seen* s = seen.get();
  p.SetReportOutput(std::move(seen));
  p.settings->record.Set(setting::BoxScoreStyle, std::uint8_t{1});
  p.settings->record.Set(setting::BoxReportOutputMode, std::uint8_t{0});
  for (GameDoneReport which : {GameDoneReport::BoxScore, GameDoneReport::ScoreSheet, GameDoneReport::PlayByPlay})
    ShowGameDoneReport(p, which);
  using Shown = std::tuple<std::string, int, int>;
  // The report kind is "BOX" for all three buttons; only the tab differs, with 1 for the box
  // score, 5 for the score sheet and 8 for the play by play.
  EXPECT_EQ(s->shown, (std::vector<Shown>{{"BOX", 1, 1}, {"BOX", 5, 1}, {"BOX", 8, 1}}));
  EXPECT_EQ(p.reports->CurrentGameBox, 0);
  EXPECT_EQ(p.settings->record.Get(setting::BoxTabMarker), 99);
}

TEST_F(FinishedGameFixture, TheBoxScoreMailGoesToTheMembersWhoTakeReports) {
  PlayAndPost();
  Program& p = t.p();
  GameState& g = *p.game;
  // The report has to be written first, as its text is what the mail will carry.
  ShowGameDoneReport(p, GameDoneReport::BoxScore);
  RecordingMailer mailer;
  GameDoneState state;
  // Nobody qualifies yet: nothing is said and nothing handed over.
  AddMember(p, 1, "Al Ames", "al@league.example", 0);
  // Bo asks for reports and is still passed over. Di, with an equally short name, is accepted
  // below, so it is the address that rules him out.
  AddMember(p, 2, "Bo", "bo@x.y", 1);
  SaveBook(p, 0);
  GameDoneMail none = SendBoxScoreToMembers(p, state, mailer);
  EXPECT_FALSE(none.handedOver);
  EXPECT_EQ(none.message, "");
  EXPECT_TRUE(mailer.sent.empty());

  AddMember(p, 3, "Cy Cole", "cy@league.example", 1);
  AddMember(p, 4, "Di", "di@league.example", 1);
  SaveBook(p, 0);
  GameDoneMail sent = SendBoxScoreToMembers(p, state, mailer);
  ASSERT_TRUE(sent.handedOver);
  ASSERT_EQ(mailer.sent.size(), 1u);
  const MailMessage& m = mailer.sent[0];
  // The addresses are joined by a comma without a blank, in the order of the book. Ames and Bo are
  // still in it and stay left out.
  EXPECT_EQ(m.to, "cy@league.example,di@league.example");
  EXPECT_EQ(m.subject, g.GameHeadline);
  EXPECT_EQ(m.body.substr(0, 2), "\r\n");
  EXPECT_EQ(m.body.substr(m.body.size() - 12), std::string(12, ' '));
  ASSERT_EQ(m.attachments.size(), 1u);
  // The contents are compared and not the names, so the attachment may be a copy of the report
  // file.
  EXPECT_EQ(FileText(m.attachments[0]), FileText(p.LeagueFile(kReportFileName)));
  EXPECT_TRUE(state.boxScoreSent);
  EXPECT_FALSE(ActivateGameDone(p, state).sendBoxScore);

  mailer.refuse = true;
  // The box score is already marked as sent, yet the function tries again: the flag only turns the
  // button off. A refusal comes back as a message for the caller to show.
  GameDoneMail failed = SendBoxScoreToMembers(p, state, mailer);
  EXPECT_FALSE(failed.handedOver);
  EXPECT_EQ(failed.message, kUnableToSendBox);
}

TEST_F(FinishedGameFixture, TheStatisticianGetsTheZippedGameFile) {
  PlayAndPost();
  Program& p = t.p();
  GameState& g = *p.game;
  RecordingMailer mailer;
  GameDoneState state;
  // Stan does not take reports, which has no bearing on his work as statistician.
  AddMember(p, 5, "Stan Stats", "stan@league.example", 0);
  SaveBook(p, 0);
  GameDoneMail refused = SendGameToStatistician(p, state, mailer);
  EXPECT_EQ(refused.message, kNoStatistician);
  // The attempt counts as used even though nobody was named and nothing was sent; this is why the
  // window's button goes dead after the message.
  EXPECT_TRUE(state.statisticianSent);
  EXPECT_TRUE(mailer.sent.empty());

  SaveBook(p, 5);
  // A city that holds a separator still gives a file in the league folder.
  p.directory->TeamTable[static_cast<std::size_t>(SideTeamNumber(p, 1))].TeamCity = "St. Louis/East";
  // In file names the slash becomes an underscore, as it would otherwise be read as a folder; the
  // period and the blanks stay.
  const std::string teams = "St. Louis_East" + Num(g.RunsBySide[1]) + " " + City(p, 2) + Num(g.RunsBySide[2]);
  // The name carries the schedule's month and day in two digits each: June 15 gives 0615, and July
  // 4 below gives 0704.
  EXPECT_EQ(StatisticianGameFileName(p), "D00615 " + teams + ".ZTx");
  g.ScheduleMonth = 7;
  g.ScheduleDay = 4;
  EXPECT_EQ(StatisticianGameFileName(p).substr(0, 7), "D00704 ");
  // The state still says sent from the refused attempt, but the function does not stop for it.
  GameDoneMail sent = SendGameToStatistician(p, state, mailer);
  ASSERT_TRUE(sent.handedOver) << sent.message;
  // The archive is named by the teams and score alone; the date stands only in the name of the
  // file inside it.
  const fs::path archive = p.LeagueFile(teams + ".zip");
  EXPECT_EQ(ListArchive(archive), (std::vector<std::string>{"D00704 " + teams + ".ZTx"}));
  // The game file is the header record of the finished game's set.
  Bytes header;
  EXPECT_EQ(ReadRecord(p.LeagueFile("D00704 " + teams + ".ZTx"), 1, kBoxRecordLength, header), kBoxRecordLength);
  Bytes written;
  ReadRecord(p.LeagueFile(kFinishedGameBoxName), 1, kBoxRecordLength, written);
  EXPECT_EQ(header, written);
  // The header stores its runs from 0, so entry 1 belongs to side 2.
  EXPECT_EQ(DecodeBoxHeader(header).Runs[1], g.RunsBySide[2]);
  ASSERT_EQ(mailer.sent.size(), 1u);
  const MailMessage& m = mailer.sent[0];
  EXPECT_EQ(m.to, "stan@league.example");
  // The subject is not a file name and keeps the city's slash.
  EXPECT_EQ(m.subject, "St. Louis/East" + Num(g.RunsBySide[1]) + " " + City(p, 2) + Num(g.RunsBySide[2]) + " .ZTx game file");
  EXPECT_EQ(m.body.rfind("Attached please find the following .ZTx file in zipped format:\r\n", 0), 0u);
  // Only the archive is attached, not the loose game file that was packed into it.
  EXPECT_EQ(m.attachments, (std::vector<fs::path>{archive}));
}

TEST_F(FinishedGameFixture, GameOverNamesTheVisitorsByCityAndTheHomeTeamByNickname) {
  PlayAndPost();
  Program& p = t.p();
  GameOverLabels l = BuildGameOverLabels(p);
  EXPECT_EQ(l.team[0], " " + City(p, 1));
  EXPECT_EQ(l.team[1], " " + Trim(SideTeam(p, 2).TeamNickname));
  EXPECT_EQ(l.score[0], std::to_string(p.game->RunsBySide[1]));
  EXPECT_EQ(l.backColor[1], SideTeam(p, 2).HomeBackColor);
  p.rules->LeagueRules.DisplayTeamYearOnStandings = 1;
  // The labels are a snapshot, so they are built again after the rule changes. The season year
  // then stands before the visitors' city, with the leading blank kept.
  l = BuildGameOverLabels(p);
  EXPECT_EQ(l.team[0], " " + std::to_string(SideTeam(p, 1).TeamSeasonYear) + " " + City(p, 1));
}

}  // namespace
}  // namespace bb
