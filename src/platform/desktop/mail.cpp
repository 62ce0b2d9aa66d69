/*
 * Turns a message into an argument list for the desktop's mail handler, starts that program
 * directly and blocks until it exits. No shell stands between, so spaces and quotes in a subject
 * or body need no escaping. Exit code 0 counts as handed over; otherwise the caller gets false and
 * a reason in `error`.
 */
#include "platform/desktop/mail.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace bb {

std::vector<std::string> DesktopMailCommand(const MailMessage& message) {
  std::vector<std::string> args = {"xdg-email", "--utf8", "--subject", message.subject, "--body", message.body};
  for (const auto& a : message.attachments) {
    args.push_back("--attach");
    args.push_back(a.string());
  }
  args.push_back(message.to);
  return args;
}

bool DesktopMailer::Send(const MailMessage& message, std::string& error) {
  // An address that could be read as an option of the mail handler is refused.
  if (message.to.empty() || message.to.front() == '-') {
    error = "no usable address";
    return false;
  }
  std::vector<std::string> args = DesktopMailCommand(message);
  std::vector<char*> argv;
  // The pointers borrow the strings' own buffers, so `args` must stay unchanged until the spawn
  // returns.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    error = std::string("the mail program could not be started: ") + std::strerror(rc);
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait with EINTR while the child still runs, so only other errors
  // end it.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      error = "the mail program was lost";
      return false;
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the mail program refused the message";
    return false;
  }
  return true;
}

}  // namespace bb
