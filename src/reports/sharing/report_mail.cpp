/*
 * Turns the league's report file into one message for the members who asked for it and hands that
 * to a mailer. The file is checked and read first, then the address book is loaded and filtered;
 * an empty list ends the run before the mailer is called. Text stays 8-bit until ReportMailMessage
 * converts it to UTF-8.
 */
#include "reports/sharing/report_mail.h"

#include "game/text/report_output.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/program.h"
#include "program/rules_state.h"
#include "store/league/address_book.h"

namespace bb {
namespace {

constexpr const char* kMailFailed = "The report could not be handed to the mail program.";
constexpr const char* kNoRecipients =
    "No member of the league's address book is set to receive reports, so nothing was sent. Organize > "
    "\"League Address Book\" sets who receives them.";

void Tell(Program& p, const std::string& text) {
  p.Prompt().Message(text, "Email League Members", PromptButtons::Ok, PromptIcon::Warning);
}

}  // namespace

std::vector<std::string> ReportMailRecipients(const RulesState& rules) {
  std::vector<std::string> to;
  bool someoneNamed = false;
  // Members count from 1, so entry 0 of the table is not looked at.
  for (int k = 1; k <= kReportMailMembers; ++k) {
    const AddressBookMemberRecord& m = rules.AddressBookMembers[static_cast<std::size_t>(k)];
    const std::string address = Trim(m.MemberEmail);
    // The length is taken after trimming: six characters are refused, seven pass.
    if (m.MemberInUse != 1 || m.AutoReportFlag != 1 || address.size() <= 6) continue;
    to.push_back(address);
    someoneNamed = someoneNamed || Trim(m.MemberName).size() > 2;
  }
  // One name serves the whole list: of three addresses, a single member with a 3-character name
  // keeps all three, and without one all three are dropped.
  if (!someoneNamed) to.clear();
  return to;
}

MailMessage ReportMailMessage(const std::vector<std::string>& recipients, const std::vector<std::string>& lines) {
  MailMessage mail;
  for (const std::string& address : recipients) mail.to += (mail.to.empty() ? "" : ",") + Cp1252ToUtf8(address);
  mail.subject = kReportMailSubject;
  std::string body;
  // Starts at 1 because element 0 is empty: {"", "A", "B"} gives a break, A, a break, B.
  for (std::size_t n = 1; n < lines.size(); ++n) body += "\r\n" + lines[n];
  mail.body = Cp1252ToUtf8(body + std::string(12, ' '));
  return mail;
}

ReportMailOutcome EmailReportToMembers(Program& p, Mailer& mailer) {
  const auto file = ReportFilePath(p);
  if (!FileExists(file)) {
    Tell(p, kMailFailed);
    return ReportMailOutcome::Failed;
  }
  const std::vector<std::string> lines = ReadReportForPage(file);
  // Must come before ReportMailRecipients, which reads the members from p.rules.
  LoadAddressBook(p);
  const std::vector<std::string> to = ReportMailRecipients(*p.rules);
  if (to.empty()) {
    // Nothing is sent; the person is told why rather than left with a menu item that
    // seems to do nothing.
    Tell(p, kNoRecipients);
    return ReportMailOutcome::NoRecipients;
  }
  p.Prompt().SetBusy(true);
  std::string error;
  const bool handed = mailer.Send(ReportMailMessage(to, lines), error);
  // Cleared before the outcome is examined, so the failure message does not come up under the busy
  // pointer.
  p.Prompt().SetBusy(false);
  if (!handed) {
    Tell(p, std::string(kMailFailed) + " (" + error + ")");
    return ReportMailOutcome::Failed;
  }
  return ReportMailOutcome::HandedOver;
}

}  // namespace bb
