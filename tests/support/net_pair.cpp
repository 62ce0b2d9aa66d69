/*
 * Builds both programs with their link ports wired up and runs the handshake by pumping the shared
 * pipe.
 */
#include "support/net_pair.h"

#include "program/settings_state.h"

namespace bb::test {

NetSide::NetSide(LinkPipe& pipe, std::vector<std::string>& log, const std::string& prefix, const std::string& screenName)
    : ui(log, prefix), waits(pipe) {
  Program& program = p();
  program.SetPeerPort(std::make_unique<InternetPeer>(program));
  program.settings->record.Set(setting::InternetScreenName, screenName);
  // The lambda and the link hold pointers into this object, so a NetSide must stay where it was
  // built.
  display.redraw = [this](const LinkDisplay&) { ++redraws; };
  NetLink& l = link();
  l.SetUi(&ui);
  l.SetWaitPort(&waits);
  l.SetDisplay(&display);
  l.onTaken = [&log, prefix](const NetFrame& f) { log.push_back(prefix + "take " + std::string(KeywordOf(f.key).text)); };
}

// The pipe and the log are declared before the two sides, so they exist when the sides take
// references to them and outlive them.
NetPair::NetPair(const std::string& clientName)
    : host(pipe, log, "host: ", "Manager"), client(pipe, log, "client: ", clientName) {}

void NetPair::Introduce() {
  EXPECT_TRUE(host.link().StartHosting(pipe.Host()));
  EXPECT_TRUE(client.link().PlaceCall(pipe.Client(), "127.0.0.1"));
  pipe.Pump();
}

void NetPair::Connect() {
  Introduce();
  host.link().AcceptCall();
  pipe.Pump();
}

std::vector<std::string> NetPair::TakeLog() {
  std::vector<std::string> out;
  out.swap(log);
  return out;
}

}  // namespace bb::test
