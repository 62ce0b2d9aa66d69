// The frame every page of the league web site shares: its head lines chosen by
// slot, the closing lines, the heading rule of the leader and chart pages, and the
// page written as 8-bit text with CR LF line ends through a temporary file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace bb {

// The head slots 1..14 (see the site's page table) in the order given. `bodyFontEntry`
// gives the entry page's body-font line (two blanks); `navyBase` the box-score and
// team pages' base font. Title and heading are written as given (escape them first).
std::vector<std::string> WebHeadLines(std::initializer_list<int> slots, const std::string& title,
                                      const std::string& heading, bool bodyFontEntry, bool navyBase);
// The eight closing lines.
std::vector<std::string> WebClosingLines(const std::string& footer);
// Report lines escaped, each line whose first nine characters after its leading
// blanks are "League Le" replaced by the rule, the red heading and an empty line.
void AppendWithHeadingRule(std::vector<std::string>& page, const std::vector<std::string>& report);
// Report lines escaped, unchanged otherwise.
void AppendEscaped(std::vector<std::string>& page, const std::vector<std::string>& report);
// The page as bytes: each line followed by CR LF.
std::string WebPageBytes(const std::vector<std::string>& lines);
// Writes the page through a temporary file renamed into place. Throws
// std::runtime_error when it cannot be written.
void WriteWebPage(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace bb
