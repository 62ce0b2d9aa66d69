// A mail program that only records what it is handed, or refuses it when told to, so
// no test ever reaches a real mail program.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/mail.h"

namespace bb::test {

class RecordingMailer : public Mailer {
 public:
  bool Send(const MailMessage& message, std::string& error) override {
    if (refuse) {
      error = "refused";
      return false;
    }
    sent.push_back(message);
    return true;
  }
  bool refuse = false;
  std::vector<MailMessage> sent;
};

}  // namespace bb::test
