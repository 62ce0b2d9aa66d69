/*
 * Holds the fixed texts and number ranges behind the manager windows' lists. An entry's position
 * is the stored value or leads straight to it, so adding, removing or reordering entries changes
 * what saved records mean. Numbers outside the caption and wish tables give an empty text or 0.
 */
#include "manager/settings/manager_lists.h"

namespace bb {

// Both scales have seven entries, so a stored 0 to 6 fits either and only the wording differs:
// value 1 reads "Rarely" for tendency 1 but "9th Or later" for tendency 7.
bool InningScale(int tendency) {
  switch (tendency) {
    case 7: case 8: case 9: case 12: case 13: case 17: case 18: return true;
    default: return false;
  }
}

const std::vector<std::string>& FrequencyScale() {
  static const std::vector<std::string> items = {"Never", "Rarely", "Sometimes", "Average", "Often", "Very Often",
                                                 "Very Often!"};
  return items;
}

const std::vector<std::string>& InningScaleItems() {
  static const std::vector<std::string> items = {"Never",        "9th Or later", "8th or later", "7th or later",
                                                 "6th or later", "5th or later", "4th or later"};
  return items;
}

// The empty texts at 0 and 10 keep the array in step with the tendency numbers.
const char* TendencyCaption(int tendency) {
  static const char* captions[] = {"",
                                   "Try for extra base", "Steal 2nd", "Steal 3rd", "Steal Home", "Hit And Run",
                                   "Bunt", "PH For Pitchers", "PH For Batters", "Pinch Run", "",
                                   "Throw for runners", "Infield In", "Guard Lines", "Hold Runners",
                                   "Attempt Pickoffs", "Pitch Out", "Late Def Subs", "Intentional Walks",
                                   "Pitch Around", "Pitch Aggressive"};
  return tendency >= 1 && tendency <= 20 ? captions[tendency] : "";
}

const char* RosterWishLabel(int wish) {
  static const char* labels[] = {"", "Pitchers", "Starting Pitchers", "Catchers", "Infielders", "Outfielders"};
  return wish >= 1 && wish <= 5 ? labels[wish] : "";
}

int RosterWishTop(int wish) {
  static const int tops[] = {0, 20, 15, 5, 15, 15};
  return wish >= 1 && wish <= 5 ? tops[wish] : 0;
}

std::string RunsText(int runs) { return std::to_string(runs) + (runs == 1 ? " run" : " runs"); }

std::string DashLine() { return std::string(53, '-'); }

// Starters get 21 counts, relievers 29; position 0 is the lowest count.
std::vector<int> EpcChoices(bool relievers) {
  std::vector<int> v;
  for (int n = relievers ? 10 : 50; n <= 150; n += 5) v.push_back(n);
  return v;
}

}  // namespace bb
