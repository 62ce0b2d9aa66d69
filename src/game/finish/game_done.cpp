/*
 * Builds what is shown and sent once a game has ended. ActivateGameDone marks the game posted,
 * settles the most valuable player and the leading side and fills the labels; ShowGameDoneReport
 * writes the finished game's box set and shows one of its reports. There are two mails: the report
 * text goes to address book members, and the header record of the box set goes zipped to the
 * statistician. The steps share session.BoxFileName, which names the set to read, and the league's
 * report file, from which the box score mail takes its text. CloseGameDone ends the session's
 * game.
 */
#include "game/finish/game_done.h"

#include <exception>
#include <algorithm>
#include <cstdio>

#include "engine/driver/driver_tools.h"
#include "engine/session/game_state.h"
#include "engine/session/ports/game_view_port.h"
#include "game/presentation/media_steps.h"
#include "game/box_score.h"
#include "game/game_preferences.h"
#include "game/posting/decisions.h"
#include "game/presentation/game_end_sequence.h"
#include "game/text/report_output.h"
#include "game/text/report_text.h"
#include "game/picture_files.h"
#include "platform/desktop/mail.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/files/text_file.h"
#include "platform/text/text_encoding.h"
#include "platform/files/zip_archive.h"
#include "program/program.h"
#include "program/report_state.h"
#include "program/rules_state.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "store/league/address_book.h"
#include "store/league/league_rules.h"
#include "records/player/player_record.h"
#include "records/playoff_record.h"
#include "records/team_record.h"
#include "platform/numbers/index_cast.h"

namespace bb {
namespace {


int Runs(Program& p, int side) { return p.game->RunsBySide[U(side)]; }

// The player at a roster place of a side; none for place 0 or a place past the roster.
const PlayerRecord* Player(Program& p, int side, int k) {
  // Sides and places count from 1, so callers can pass a stored place of 0, meaning nobody, and
  // test the result for null.
  if (side < 1 || side > 2 || k < 1 || k > kRosterPlaces) return nullptr;
  return &p.working->PlayerTable[U(side)][U(k)];
}

// The pitcher's wins and losses of the season the game counts for.
std::string PitcherRecord(Program& p, int side, int k) {
  const PlayerRecord* r = Player(p, side, k);
  if (r == nullptr) return std::string();
  // The playoff totals come from a table of their own, indexed by the same side and place as the
  // player table.
  const bool playoff = p.game->PlayoffGameFlag == "Y";
  const PitchingTotalsLine& l =
      playoff ? p.working->PlayerPlayoffTable[U(side)][U(k)].PlayoffPitchingTotals : r->PitchingTotals[kReplayKind - 1];
  // SignedText brings the space before the wins, so 12 wins and 5 losses give " 12-5" and can be
  // joined straight onto a name.
  return SignedText(l.Wins) + "-" + std::to_string(l.Losses);
}

// A player's photo when its file holds more than ten bytes, else the generic figure
// for his hand; nothing for roster place 0.
PictureSource Photo(Program& p, int side, int k, bool asPitcher) {
  PictureSource out;
  const PlayerRecord* r = Player(p, side, k);
  if (r == nullptr) return out;
  const auto file = ResolveMediaFile(p.settings->PlayerPhotoFolder, Trim(r->PhotoFile));
  if (file && file->size > 10) {
    out.kind = PictureSource::Kind::File;
    out.file = file->path.string();
    return out;
  }
  out.kind = PictureSource::Kind::Generic;
  out.generic = GenericRoleName(asPitcher ? GenericRole::Pitcher : GenericRole::Batter);
  // The generic figure is turned round for a left-hander: a pitcher by his throwing hand, a batter
  // by the side he bats from.
  out.mirrored = (asPitcher ? r->Throws : r->Bats) == 'L';
  return out;
}

std::string LastName(Program& p, int side, int k) {
  const PlayerRecord* r = Player(p, side, k);
  return r == nullptr ? std::string() : Trim(r->LastName);
}

// Letters a file name cannot hold become "_".
std::string SafeForFileName(const std::string& text) {
  std::string out = Cp1252ToUtf8(text);
  for (char& c : out) {
    // The cast matters: accented letters become UTF-8 bytes above 127, which a signed char holds
    // as negative numbers, and the test for less than 32 would then replace them.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
  }
  return out;
}

// "Reds 5 Cubs 3": each city followed by its runs.
std::string TeamsAndRuns(Program& p, bool forFileName) {
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    // The stored city's trailing spaces are dropped because the runs bring their own leading
    // space.
    std::string city = TrimRight(SideTeam(p, side).TeamCity);
    if (forFileName) city = SafeForFileName(city);
    if (side == 2) text += " ";
    text += city + SignedText(Runs(p, side));
  }
  return text;
}

bool UsableMember(const AddressBookMemberRecord& m) {
  // The address must be longer than six characters, so empty and very short entries are passed
  // over.
  return m.MemberInUse == 1 && Trim(m.MemberEmail).size() > 6;
}

GameDoneMail Failed(const char* text) {
  GameDoneMail out;
  out.message = text;
  out.title = text;
  return out;
}

// Record 1 of the set BoxFileName names (with ".BOX", or as it stands).
bool ReadSetHeader(Program& p, Bytes& header) {
  const std::string setName = p.session.BoxFileName;
  // The search stops at the first file that gives data. When neither does, header is emptied, so
  // callers can test it instead of the result.
  for (const std::string& name : {setName + ".BOX", setName}) {
    if (setName.empty() || !IsBareName(name)) continue;
    const auto file = InFolder(p.folders.ActiveLeagueFolder, name);
    if (FileExists(file) && ReadRecord(file, 1, kBoxRecordLength, header) > 0) return true;
  }
  header.clear();
  return false;
}

}  // namespace

GameOverLabels BuildGameOverLabels(Program& p) {
  GameOverLabels out;
  // The season year goes in front of a team's name only when the league's rules ask for it.
  const bool years = p.rules->LeagueRules.DisplayTeamYearOnStandings == 1;
  for (int side = 1; side <= 2; ++side) {
    // Sides count from 1 in the game and from 0 in the labels, hence the side - 1 below.
    const TeamRecord& t = SideTeam(p, side);
    const std::string year = years ? std::to_string(t.TeamSeasonYear) + " " : std::string();
    out.team[U(side - 1)] = " " + year + Trim(side == 1 ? t.TeamCity : t.TeamNickname);
    out.score[U(side - 1)] = std::to_string(Runs(p, side));
    out.foreColor[U(side - 1)] = t.HomeForeColor;
    out.backColor[U(side - 1)] = t.HomeBackColor;
  }
  return out;
}

GameDoneLabels ActivateGameDone(Program& p, const GameDoneState& state) {
  GameState& g = *p.game;
  GameDoneLabels out;
  // There may be no game screen, and then there are no overlays to hide.
  if (GameScreenModel* screen = p.View().Screen()) HideEndOfGameOverlays(*screen);
  g.GamePosted = "Y";
  // A player already chosen is kept, so activating the window again does not pick another.
  if (g.GameMvpName.empty()) ChooseGameMvp(p);
  // Exhibition games offer no mail and show no won-lost records for teams or pitchers.
  const bool exhibition = p.session.GameKind == "E";
  out.emailFrame = p.session.InternetClientFlag != "Y" && !exhibition;
  // Each of the two mails is offered until state records it as sent.
  out.sendBoxScore = out.emailFrame && !state.boxScoreSent;
  out.statistician = out.emailFrame && !state.statisticianSent;
  out.caption = Trim(SideTeam(p, 1).TeamCity) + SignedText(Runs(p, 1)) + " " + Trim(SideTeam(p, 2).TeamCity) +
                SignedText(Runs(p, 2));
  for (int side = 1; side <= 2; ++side) {
    const TeamRecord& t = SideTeam(p, side);
    std::string label = "  " + TrimRight(t.TeamCity);
    if (!exhibition) label += " " + std::to_string(t.ReplayWins) + "-" + std::to_string(t.ReplayLosses);
    out.team[U(side - 1)] = label;
    out.foreColor[U(side - 1)] = t.HomeForeColor;
    out.backColor[U(side - 1)] = t.HomeBackColor;
    out.runs[U(side - 1)] = SignedText(g.RunsBySide[U(side)]);
    out.hits[U(side - 1)] = SignedText(g.HitsBySide[U(side)]);
    out.errors[U(side - 1)] = SignedText(g.ErrorsBySide[U(side)]);
  }
  // The MVP's side is the side with more runs, and the pictures and labels that
  // follow take it as the leading side.
  const int mvpSide = Runs(p, 2) > Runs(p, 1) ? 2 : 1;
  // Without a valid TrailingSide the side opposite mvpSide is taken: for side 2 that is 3 - 2 = 1.
  const int trailing = g.TrailingSide >= 1 && g.TrailingSide <= 2 ? g.TrailingSide : 3 - mvpSide;
  out.winnerPhoto = Photo(p, g.LeadingSide, g.WinningPitcher, true);
  out.loserPhoto = Photo(p, trailing, g.LosingPitcher, true);
  g.LeadingSide = mvpSide;
  // A most valuable player who threw at least one pitch is pictured as a pitcher, otherwise as a
  // batter. The range test comes first because the index is then used on the pitch counts.
  const bool pitched = g.GameMvpIndex >= 1 && g.GameMvpIndex <= kRosterPlaces &&
                       g.GamePitchCount[U(mvpSide)][U(g.GameMvpIndex)] >= 1;
  out.mvpPhoto = Photo(p, mvpSide, g.GameMvpIndex, pitched);
  // With no winning pitcher the place is 0, Player gives null and the label stays empty. The same
  // holds for the loser and the most valuable player below.
  if (Player(p, mvpSide, g.WinningPitcher) != nullptr) {
    out.winner = "W: " + LastName(p, mvpSide, g.WinningPitcher);
    if (!exhibition) out.winner += PitcherRecord(p, mvpSide, g.WinningPitcher);
  }
  if (Player(p, trailing, g.LosingPitcher) != nullptr) {
    out.loser = "L: " + LastName(p, trailing, g.LosingPitcher);
    if (!exhibition) out.loser += PitcherRecord(p, trailing, g.LosingPitcher);
  }
  if (Player(p, mvpSide, g.GameMvpIndex) != nullptr) out.mvp = "MVP: " + LastName(p, mvpSide, g.GameMvpIndex);
  SpeakFinalScoreWhenShown(p);
  g.presentation.FinalScoreAnnounced = 1;
  return out;
}

std::vector<std::string> ShowGameDoneReport(Program& p, GameDoneReport which) {
  static const char* const kKinds[] = {"BOX", "SCORESHEET", "PLAY-BY-PLAY"};
  // The session is pointed at this set, so SendGameToStatistician later finds it by name and need
  // not write it again.
  p.session.BoxFileName = kFinishedGameBoxName;
  WriteBoxScore(p, kFinishedGameBoxName);
  const std::vector<std::string> lines = FinishedGameReportLines(p);
  // The tabbed box view opens on the button's own page: the whole box, the
  // visitors' score sheet or the play-by-play.
  SettingsRecord& s = p.settings->record;
  s.Set(setting::BoxTabMarker, 99);
  s.Set(setting::BoxTab, static_cast<std::uint8_t>(which == GameDoneReport::BoxScore ? 1 : which == GameDoneReport::ScoreSheet ? 5 : 8));
  const bool tabbed = s.Get(setting::BoxScoreStyle) == 1;
  // A named object, so it lasts until the function returns and covers the PresentReport call.
  const CurrentGameBoxScope currentGame(*p.reports);
  // In the tabbed view the kind is BOX for each button, since the page was chosen above. Otherwise
  // kKinds is indexed by the enum's value, so its order must match GameDoneReport.
  PresentReport(p, lines, tabbed ? "BOX" : kKinds[static_cast<int>(which)]);
  return lines;
}

GameDoneMail SendBoxScoreToMembers(Program& p, GameDoneState& state, Mailer& mailer) {
  std::string body;
  // Takes the league's report file as it stands; nothing in this function writes the report anew.
  for (const std::string& line : ReadLines(p.LeagueFile(kReportFileName))) body += "\r\n" + line;
  LoadAddressBook(p);
  std::vector<std::string> to;
  bool named = false;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    const AddressBookMemberRecord& r = p.rules->AddressBookMembers[U(m)];
    if (!UsableMember(r) || r.AutoReportFlag != 1) continue;
    to.push_back(Cp1252ToUtf8(Trim(r.MemberEmail)));
    // One recipient with a name longer than two characters is enough for the mail to go to all of
    // them.
    named = named || Trim(r.MemberName).size() > 2;
  }
  // With nobody to write to, the result is empty and carries no error message, and boxScoreSent
  // stays as it was.
  if (to.empty() || !named) return {};
  GameDoneMail out;
  MailMessage mail;
  for (const std::string& address : to) mail.to += (mail.to.empty() ? "" : ",") + address;
  mail.subject = Cp1252ToUtf8(p.game->GameHeadline);
  mail.body = Cp1252ToUtf8(body + std::string(12, ' '));
  // The text also goes as a file, so a long box score reaches the mail whole.
  const auto attachment = p.LeagueFile(std::string(kFinishedGameBoxName) + ".txt");
  // boxScoreSent is set only after the mailer has taken the mail, so a failure here or in Send
  // leaves the choice open for another try.
  try {
    WriteReportLines(attachment, ReadLines(p.LeagueFile(kReportFileName)));
  } catch (const std::exception&) {
    return Failed(kUnableToSendBox);
  }
  mail.attachments = {attachment};
  out.files = {attachment};
  std::string error;
  if (!mailer.Send(mail, error)) return Failed(kUnableToSendBox);
  out.handedOver = true;
  state.boxScoreSent = true;
  return out;
}

std::string StatisticianGameFileName(Program& p) {
  char date[8];
  // Month 4 and day 7 make 407, printed as 00407, so the name becomes "D00407 Reds 5 Cubs 3.ZTx".
  // The clamp keeps the number to five digits, which fit the buffer with their closing null.
  std::snprintf(date, sizeof date, "%05d", std::clamp(p.game->ScheduleMonth * 100 + p.game->ScheduleDay, 0, 99999));
  return "D" + std::string(date) + " " + TeamsAndRuns(p, true) + ".ZTx";
}

std::string StatisticianArchiveName(Program& p) { return TeamsAndRuns(p, true) + ".zip"; }

GameDoneMail SendGameToStatistician(Program& p, GameDoneState& state, Mailer& mailer) {
  state.statisticianSent = true;
  LoadAddressBook(p);
  const RulesState& rules = *p.rules;
  bool someone = false;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    const AddressBookMemberRecord& r = rules.AddressBookMembers[U(m)];
    someone = someone || (UsableMember(r) && Trim(r.MemberName).size() > 2);
  }
  const int statistician = rules.AddressBookRecord.StatisticianMember;
  // Member numbers start at 1, so 0 or a number past the address book counts as no statistician.
  // This test must come before the number is used as an index below.
  if (!someone || statistician < 1 || statistician > kAddressBookMembers) return Failed(kNoStatistician);
  // The header of the game's set: the set the report buttons wrote, written now when
  // none was.
  Bytes header;
  // A standard exception while reading or writing the set ends as an empty header, which the check
  // after the block turns into the failure message.
  try {
    if (!ReadSetHeader(p, header)) {
      p.session.BoxFileName = kFinishedGameBoxName;
      WriteBoxScore(p, kFinishedGameBoxName);
      ReadSetHeader(p, header);
    }
  } catch (const std::exception&) {
    header.clear();
  }
  if (header.empty()) return Failed(kUnableToSendBox);
  GameDoneMail out;
  const std::string gameFile = StatisticianGameFileName(p);
  const auto gamePath = p.LeagueFile(gameFile);
  const auto archive = p.LeagueFile(StatisticianArchiveName(p));
  try {
    // A short read is filled up with zeros, so the game file holds exactly one full record.
    header.resize(kBoxRecordLength, 0);
    WriteWholeFile(gamePath, header);
  } catch (const std::exception&) {
    return Failed(kUnableToSendBox);
  }
  // The second name is the entry's name inside the archive, given without the league folder's
  // path.
  if (!CreateArchive(archive, {{gamePath, gameFile}}).ok) return Failed(kUnableToSendBox);
  out.files = {gamePath, archive};
  MailMessage mail;
  mail.to = Cp1252ToUtf8(Trim(rules.AddressBookMembers[U(statistician)].MemberEmail));
  mail.subject = Cp1252ToUtf8(TeamsAndRuns(p, false)) + " .ZTx game file";
  mail.body = "Attached please find the following .ZTx file in zipped format:\r\n" + Cp1252ToUtf8(TeamsAndRuns(p, false));
  mail.attachments = {archive};
  std::string error;
  if (!mailer.Send(mail, error)) {
    GameDoneMail failed = Failed(kUnableToSendBox);
    // Both files have been written by now, so the caller still gets their paths after a failed
    // send.
    failed.files = out.files;
    return failed;
  }
  out.handedOver = true;
  return out;
}

// Returns how many of the named items the screen has, whether or not they were visible before.
// Names the screen does not have are skipped.
int HideEndOfGameOverlays(GameScreenModel& m) {
  static constexpr const char* kOverlays[] = {
      "GreatPlayLabel",   "EjectedLabel",     "InjuredLabel",     "BallMarkerLabel",          "BallMarkerShape",
      "ErrorLight",       "BallInPlayShape",  "PitchSpeedIcon",   "Ball",                     "BlackBall",
      "WallMarkerLabel",  "MilestoneBanner",  "CardPicture",      "ScoreboardHomeRunPicture", "BallStrikeFoulLabel",
      "BatterDayPicture", "TickerPicture",    "BoxPicture",       "SaveImage"};
  int found = 0;
  for (const char* name : kOverlays) {
    if (DisplayItem* item = m.Find(name)) {
      item->visible = false;
      ++found;
    }
  }
  // The items were changed directly, so Touch is called on the model afterwards, even when none
  // was found.
  m.Touch();
  return found;
}

void HideGameDoneForMessage(Program& p) { p.View().HideGameDone(); }

// Ends the game for the session only; the scores and pitchers held in p.game are not cleared here.
void CloseGameDone(Program& p) {
  p.session.GameInProgress = "N";
  p.View().StopAllSounds();
  p.session.BusyFlag = 0;
}

}  // namespace bb
