// "&Email League Members": the report file goes to the league members who asked for
// the automatic reports. The message is handed to the desktop's mail program, which
// shows it to the person for sending; nothing is sent behind his back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/mail.h"

namespace bb {

struct Program;
struct RulesState;

inline constexpr const char* kReportMailSubject = "Varnix! PC Baseball Report";
// Only the first members of the address book receive report mail.
inline constexpr int kReportMailMembers = 50;

// The members a report goes to, in member order: in use, asking for the automatic
// reports, with an address of more than 6 characters. Empty unless one of them also
// has a name of more than 2 characters. The addresses as the book holds them (8-bit).
std::vector<std::string> ReportMailRecipients(const RulesState& rules);

// The message of a report: to the recipients (joined by ","), the fixed subject, and
// the body: each line preceded by a line break, then 12 blanks. `lines` as the
// readers return them (element 0 empty), 8-bit; the message is UTF-8.
MailMessage ReportMailMessage(const std::vector<std::string>& recipients, const std::vector<std::string>& lines);

enum class ReportMailOutcome { NoRecipients, HandedOver, Failed };

// Reads the league's report file and address book and hands the message to `mailer`
// under the busy pointer. A file that cannot be read or a mail program that does not
// take the message is told in one message.
ReportMailOutcome EmailReportToMembers(Program& p, Mailer& mailer);

}  // namespace bb
