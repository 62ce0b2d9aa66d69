// Two programs joined by a link pipe, each with the internet peer installed, a
// window port that writes down what it is asked to show, and a wait that pumps the
// pipe on the pipe's own clock (so a timeout passes without real time).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/internet/net_link.h"
#include "league/internet_peer.h"
#include "platform/link/link_pipe.h"
#include "support/pipe_wait.h"
#include "support/test_program.h"

namespace bb::test {

// Every call of the window port, in order, as "Name" or "Name:argument".
class RecordingUi : public NetUiPort {
 public:
  RecordingUi(std::vector<std::string>& log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {}
  void HostWaiting() override { Log("HostWaiting"); }
  void ShowCaller(const std::string& m) override { Log("ShowCaller:" + m); }
  void HideHostWindow() override { Log("HideHostWindow"); }
  void HostSessionEnded() override { Log("HostSessionEnded"); }
  void ClientMessage(const std::string& t) override { Log("ClientMessage:" + t); }
  void EnableConnect(bool on) override { Log(on ? "EnableConnect" : "DisableConnect"); }
  void HideClientWindow() override { Log("HideClientWindow"); }
  void ShowOpponentReady() override { Log("ShowOpponentReady"); }
  void ShowOpposingPitcher(const std::string& caption, const std::string& tip) override {
    Log("ShowOpposingPitcher:" + caption + "|" + tip);
  }
  void RefreshLineupCard() override { Log("RefreshLineupCard"); }
  void ShowGameScreen() override { Log("ShowGameScreen"); }
  void ControlMarkerOff() override { Log("ControlMarkerOff"); }
  void ChatLine(const std::string& t) override { Log("ChatLine:" + t); }
  ReplayReviewSession* OpenReview() override { return review; }
  void ShowReplayDialog() override {
    Log("ShowReplayDialog");
    if (onReplay) onReplay();
  }
  void RunPlayCall() override { Log("RunPlayCall"); }
  void AfterSetUp() override { Log("AfterSetUp"); }
  void GameDone() override { Log("GameDone"); }

  ReplayReviewSession* review = nullptr;
  std::function<void()> onReplay;

 private:
  void Log(const std::string& entry) { log_.push_back(prefix_ + entry); }
  std::vector<std::string>& log_;
  std::string prefix_;
};

// One side of the pair.
struct NetSide {
  NetSide(LinkPipe& pipe, std::vector<std::string>& log, const std::string& prefix, const std::string& screenName);
  Program& p() { return program.p(); }
  ScriptedPrompter& prompts() { return program.prompts(); }
  NetLink& link() { return *LinkOf(program.p()); }

  TestProgram program;
  RecordingUi ui;
  PipeWait waits;
  LinkDisplay display;
  int redraws = 0;
};

// The host listening and the client calling over one pipe; one log of both sides'
// window calls and messages taken ("host:" and "client:" before each entry).
class NetPair {
 public:
  explicit NetPair(const std::string& clientName = "Slugger");
  // Host listening, the client's call made, the handshake run up to the host's window.
  void Introduce();
  // ... and the call accepted.
  void Connect();
  void Pump() { pipe.Pump(); }
  // What was logged since the last call.
  std::vector<std::string> TakeLog();

  LinkPipe pipe;
  std::vector<std::string> log;
  NetSide host;
  NetSide client;
};

}  // namespace bb::test
