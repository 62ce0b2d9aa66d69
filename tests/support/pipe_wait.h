// A wait on the internet opponent for two programs joined by a link pipe: it lets
// the pipe run on the pipe's own clock, so a timeout passes without real time.
#pragma once

#include "league/internet/wait_port.h"
#include "platform/link/link_pipe.h"

namespace bb::test {

class PipeWait : public WaitPort {
 public:
  explicit PipeWait(LinkPipe& pipe) : pipe_(pipe) {}
  std::int64_t NowMs() override { return pipe_.Now(); }
  void RunEvents(int ms) override {
    pipe_.Pump();
    pipe_.AdvanceTime(ms);
  }

 private:
  LinkPipe& pipe_;
};

}  // namespace bb::test
