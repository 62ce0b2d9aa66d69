// The windows after a shown game: the "Game Over!" score box, and the "Game Done"
// window with the final line score, the pitchers of record and the game's most
// valuable player, its three reports of the finished game, the box score mailed
// to the league members and the game's file zipped for the league statistician.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_screen_model.h"

namespace bb {

struct Program;
class Mailer;

// ---- "Game Over!"

struct GameOverLabels {
  std::array<std::string, 2> team;   // the visitors by city, the home team by nickname
  std::array<std::string, 2> score;  // the runs, trimmed
  std::array<std::int32_t, 2> foreColor{}, backColor{};  // &HBBGGRR
};
GameOverLabels BuildGameOverLabels(Program& p);

// ---- "Game Done"

// One finished game's window: the statistician's file goes once per game.
struct GameDoneState {
  bool statisticianSent = false;
  bool boxScoreSent = false;  // this showing's box-score mail was handed over
};

struct GameDoneLabels {
  std::string caption;
  std::array<std::string, 2> team, runs, hits, errors;
  std::array<std::int32_t, 2> foreColor{}, backColor{};
  std::string winner, loser, mvp;
  PictureSource winnerPhoto, loserPhoto, mvpPhoto;
  bool emailFrame = false, sendBoxScore = false, statistician = false;
};

// The window's activation: the game is marked posted, its MVP chosen when he is
// not yet, and every label rebuilt; the final score is announced once.
GameDoneLabels ActivateGameDone(Program& p, const GameDoneState& state);

enum class GameDoneReport : std::uint8_t { BoxScore, ScoreSheet, PlayByPlay };
// "&Box Score", "&Score Sheet", "Play-By-Play": the finished game written again as
// the set "Box-Game-Done", and its box score, score sheet and play-by-play handed
// to the report viewer under the button's report kind. Returns the report's lines.
std::vector<std::string> ShowGameDoneReport(Program& p, GameDoneReport which);

// What a mail action did.
struct GameDoneMail {
  bool handedOver = false;
  std::string message, title;  // the message to show; empty when nothing is said
  std::vector<std::filesystem::path> files;  // the files made for the mail
};

inline constexpr const char* kUnableToSendBox = "Unable to send box!";
inline constexpr const char* kNoStatistician = "You must specify a statistician in your league address book!";

// "Send Boxscore To League Members": the report file's text to every member of
// the address book who takes automatic reports, as a message with the text also
// attached, for the person to send from the desktop's mail program.
GameDoneMail SendBoxScoreToMembers(Program& p, GameDoneState& state, Mailer& mailer);
// "Send Game Data To League Statistician": the game's box-score header as the game
// file, zipped, attached to a message to the league's statistician.
GameDoneMail SendGameToStatistician(Program& p, GameDoneState& state, Mailer& mailer);

// The statistician's game file name ("D00704 Reds 5 Cubs 3.ZTx" for July 4) and
// the archive's; the cities are made safe for a file name.
std::string StatisticianGameFileName(Program& p);
std::string StatisticianArchiveName(Program& p);

// "&Exit" and closing: the game is no longer in progress and the sounds stop (the
// game screen silences every media player and stops the crowd's timer).
void CloseGameDone(Program& p);

// The game screen's pictures, labels and shapes that lie over the field at the end
// of a game (markers, icons, banners, the pop-up card, the panels), hidden when the
// window comes up. Returns how many the screen holds.
int HideEndOfGameOverlays(GameScreenModel& m);

// An internet opponent's message needs the screen: the "Game Done" window goes.
void HideGameDoneForMessage(Program& p);

}  // namespace bb
