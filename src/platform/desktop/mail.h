// The program's one mail layer: a message with its attachments is handed to the
// desktop's mail program, which shows it to the person for sending. Tests install
// a recorder in its place, so no test ever reaches a real mail program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bb {

struct MailMessage {
  std::string to;        // one address
  std::string subject;
  std::string body;
  std::vector<std::filesystem::path> attachments;
};

class Mailer {
 public:
  virtual ~Mailer() = default;
  // True when the message was handed over; otherwise `error` says why.
  virtual bool Send(const MailMessage& message, std::string& error) = 0;
};

// Hands the message to the desktop's mail handler (xdg-email) and waits for it to
// take the message.
class DesktopMailer : public Mailer {
 public:
  bool Send(const MailMessage& message, std::string& error) override;
};

// The arguments the desktop mail handler is started with (program first).
std::vector<std::string> DesktopMailCommand(const MailMessage& message);

}  // namespace bb
