// The item texts of the manager windows' lists, shared by the manager window and the
// default-managers window.
#pragma once

#include <string>
#include <vector>

namespace bb {

// The scale of tendency list n (1..20): frequency or inning.
bool InningScale(int tendency);
const std::vector<std::string>& FrequencyScale();
const std::vector<std::string>& InningScaleItems();
// The caption beside tendency list n ("" for list 10).
const char* TendencyCaption(int tendency);

// Roster wish n (1..5): its label and how many numbers follow "No Pref".
const char* RosterWishLabel(int wish);
int RosterWishTop(int wish);

// "1 run", "2 runs" .. "10 runs".
std::string RunsText(int runs);
// The separator the one-time lists start with.
std::string DashLine();
// The pitch counts of the permanent-count lists: 50 (relievers 10) to 150 by 5.
std::vector<int> EpcChoices(bool relievers);

}  // namespace bb
