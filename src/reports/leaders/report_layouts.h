// The data report layouts the player database shows: 90 named reports of up to 30
// statistic categories, one per column, kept in the settings record. Reports 1..46
// are built in and read only; 47..90 belong to the user, who fills their first 25
// columns from fifteen category lists grouped by kind, clears columns and names them.
// Every change is made in the settings in memory; "&Ok" writes the settings file.
#pragma once

#include <string>
#include <vector>

namespace bb {

struct Program;

inline constexpr int kFirstUserReportLayout = 46;  // index of report 47
inline constexpr int kEditableLayoutColumns = 25;
inline constexpr int kLayoutCategoryLists = 15;
inline constexpr int kLayoutNameWidth = 30;

// A category list: its control name, caption and the categories a pick is looked up among.
struct LayoutCategoryList {
  const char* control;
  const char* label;
  int lookupFirst, lookupLast;
};
const LayoutCategoryList& LayoutCategoryListOf(int list);  // list 0..14

// The entries of category list 0..14, by its name rule.
std::vector<std::string> LayoutCategoryEntries(const Program& p, int list);
// The report list: " n name", "Noname" for a blank name.
std::vector<std::string> ReportLayoutList(const Program& p);
// The 25 rows of a report's column list: the column number in 3 characters, "-" and
// its category's name.
std::vector<std::string> ReportLayoutColumnRows(const Program& p, int reportIndex);
bool ReportLayoutEditable(int reportIndex);

class ReportLayoutEditor {
 public:
  // `currentReportIndex` is the report the player database shows, shared with it.
  ReportLayoutEditor(Program& p, int& currentReportIndex);

  // First opening: no column chosen, the list set to the database's last report.
  void Load();
  // Every opening: the columns shown are those of the database's report.
  void Activate();

  // The report list's entry: the report shown and named in the name box.
  void ChooseReport(int index);
  // A click on column row 0..24; built-in reports refuse with a message (false).
  bool ClickColumn(int row);
  // A category list's entry: stored into the chosen column when the matching
  // category is found; false when nothing changed.
  bool Pick(int list, const std::string& text);
  bool DeleteColumn();
  // The name box left: a user report takes the text, cut or padded to 30 characters.
  void NameLeft(const std::string& text);
  // "&Ok": the settings written.
  bool Ok();

  int ListedReport() const { return listed_; }
  int ShownReport() const;
  int SelectedColumn() const { return selectedColumn_; }
  std::string NameBoxText() const { return nameBox_; }
  // "This Report May Not Be Modified." is shown.
  bool MayNotModify() const { return !ReportLayoutEditable(listed_); }
  std::vector<std::string> ColumnRows() const { return ReportLayoutColumnRows(p_, ShownReport()); }

 private:
  Program& p_;
  int& current_;
  int listed_ = 0;
  int selectedColumn_ = 0;
  std::string nameBox_;
};

}  // namespace bb
