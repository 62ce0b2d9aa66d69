// The base coach over the link: a runner question that belongs to the joining
// computer's side goes to it (BASECOACH); the host waits, keeping its events
// running, for the answer (BASECOACHCHOICE, "Y" or "N") within the decision clock.
// A question the host's own side decides goes to the host's own base coach.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runners/base_coach.h"

namespace bb {

struct Program;

struct BaseCoachMessage {
  std::string Question;    // at most 50 characters
  int Side = 0;            // 1 or 2
  int PlayFielder = 0;     // 1..9
  int Runner = 0;          // roster index
  std::string PromptText;  // at most 50 characters
  int DelayedDoubleSteal = 0;
  friend bool operator==(const BaseCoachMessage&, const BaseCoachMessage&) = default;
};
std::string EncodeBaseCoach(const BaseCoachMessage& m);
// False when a number field is out of range.
bool DecodeBaseCoach(std::string_view message, BaseCoachMessage& out);
std::string BaseCoachChoiceMessage(char choice);

// How long the host waits for the client's answer: the decision clock (its seconds
// and a margin for the link) or, with no clock, the link's own wait.
int BaseCoachWaitMs(Program& p, int clockSeconds);

// The host's base coach: the peer answers the questions of the side it manages; the
// others go to `local` (the host's window, or none: then the computer's "N").
class NetBaseCoach : public BaseCoach {
 public:
  NetBaseCoach(Program& p, std::unique_ptr<BaseCoach> local) : p_(p), local_(std::move(local)) {}
  bool Answer(const BaseCoachAsk& ask) override;

 private:
  Program& p_;
  std::unique_ptr<BaseCoach> local_;
};

// The host's base coach installed for a game in play, over `local` for its own side.
void InstallNetBaseCoach(Program& p, std::unique_ptr<BaseCoach> local);

}  // namespace bb
