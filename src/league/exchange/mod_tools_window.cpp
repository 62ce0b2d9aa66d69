/*
 * Builds a modal dialog around one folder of mod files and the league's teams, and turns its
 * buttons into calls of the team mod functions. The folder being shown, the file names listed from
 * it, the mod last read and the chosen team are kept as members, and the button handlers act on
 * those rather than on the list rows. Choosing a folder lists its files and forgets the mod,
 * clicking a file reads and draws it, and a changed team selection sets the assign button.
 * Creating, importing, assigning and deleting then check these members, ask or complain through
 * the program's prompt, and call the team mod functions. The constructor leaves the team list
 * empty, so Activate has to run before the window is shown.
 */
#include "league/exchange/mod_tools_window.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "game/wmf_image_qt.h"
#include "league/exchange/exchange_controls_qt.h"
#include "league/exchange/exchange_files.h"
#include "league/setup/folder_tree_qt.h"
#include "platform/bytes/bytes.h"
#include "platform/files/paths.h"
#include "platform/desktop/prompt.h"
#include "platform/text/text_encoding.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "records/team_record.h"
#include "store/league/data_folders.h"
#include "store/team/font/font_port_qt.h"
#include "store/team/team_pictures.h"

namespace bb {
namespace fs = std::filesystem;
namespace {

// Stands on the assign button whenever the selection is not exactly one team.
constexpr const char* kNoTeamCaption = "Assign Mod To Team - No Team Selected";

// The red part is in the lowest byte and the blue part in the third, the reverse of the "#rrggbb"
// a style sheet wants. 0x00FF8000 gives 00, then 80, then ff, so "#0080ff". The value is made
// unsigned before the shifts so that a negative one is not sign-extended, and the top byte is
// dropped. The zero fill keeps six digits for small parts.
QString Colour(std::int32_t bgr) {
  const auto v = static_cast<std::uint32_t>(bgr);
  return QString("#%1%2%3").arg(v & 0xFF, 2, 16, QChar('0')).arg((v >> 8) & 0xFF, 2, 16, QChar('0')).arg((v >> 16) & 0xFF, 2, 16, QChar('0'));
}

// Texts of team and mod records are in code page 1252, while QString::fromStdString expects UTF-8.
// Without the conversion an accented city name would come out garbled.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

// The widgets are made first, then connected, and the start folder is opened last, because
// UpdateModFolder writes to the tree, the lists, the labels and the assign button. The raw
// pointers kept as members belong to Qt's parent tree and are not deleted here.
ModToolsWindow::ModToolsWindow(Program& p, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTModTools");
  setWindowTitle("ZTM MOD Team Reference Tools");
  setModal(true);
  if (parent) setWindowIcon(parent->window()->windowIcon());

  auto* intro = new QLabel(
      "ZTM MOD reference files include team information such as nickname, abbreviation, AKA, time zone, logo name, fonts, "
      "sounds, and uniform names. ZTM files may be created based on existing teams and saved for future import. ZTM files "
      "may also be shared with other users. Note: You may also use utilities\\import to import team information for all "
      "teams in an existing league.",
      this);
  intro->setWordWrap(true);

  // The folder.
  auto* folderFrame = new QGroupBox("Select ZTM MOD Folder", this);
  folderFrame->setObjectName("Frame1");
  auto* folderLayout = new QGridLayout(folderFrame);
  auto* folderNote = new QLabel("Select a folder to use for exporting and importing MOD files.", folderFrame);
  folderNote->setWordWrap(true);
  folderLayout->addWidget(folderNote, 0, 0, 1, 2);
  // The tree, its folder model and the label are kept because UpdateModFolder moves all of them to
  // the new folder. The whole struct is needed once more below, to connect the folder buttons.
  const ExchangeFolderControls folderControls =
      AddExchangeFolderControls(p_, folderFrame, folderLayout, this, QString(), "ModFolderLabel");
  folders_ = folderControls.tree.folders;
  tree_ = folderControls.tree.tree;
  tree_->setMinimumHeight(90);
  folderLabel_ = folderControls.label;

  // The teams.
  auto* teamFrame = new QGroupBox("Teams", this);
  teamFrame->setObjectName("Frame2");
  const ExchangeTeamList teamList = AddExchangeTeamList(teamFrame);
  teams_ = teamList.list;
  QPushButton* selectAll = teamList.selectAll;
  QPushButton* deselectAll = teamList.deselectAll;

  // Creating.
  auto* create = new QGroupBox("Create ZTM MOD Files", this);
  create->setObjectName("Frame3");
  auto* createLayout = new QGridLayout(create);
  createLayout->addWidget(new QLabel(" Create MOD files for the selected teams. ", create), 0, 0, 1, 2);
  createLayout->addWidget(ExchangeButton(create, "CreateModsCommand", "Create And Export ZTM MOD Files For Selected Teams"), 1,
                          0, 1, 2);
  auto* identifiers = new QGroupBox("File Identifiers", create);
  auto* identifiersLayout = new QVBoxLayout(identifiers);
  // The name always holds city, abbreviation, years and description; the boxes show it.
  for (auto [name, caption, on] : {std::tuple{"ExportCityCheck", "City Name(Required)", true},
                                   std::tuple{"CreateAbbreviationCheck", "Abbreviation(Recommended)", true},
                                   std::tuple{"CreateNicknameCheck", "Nickname", false}}) {
    auto* box = new QCheckBox(caption, identifiers);
    box->setObjectName(name);
    box->setChecked(on);
    box->setEnabled(false);
    identifiersLayout->addWidget(box);
  }
  createLayout->addWidget(identifiers, 2, 0, 2, 1);
  auto* description = new QLineEdit(create);
  description->setObjectName("DescriptionText");
  createLayout->addWidget(new QLabel("Description(Recommended)", create), 2, 1);
  createLayout->addWidget(description, 3, 1);
  auto* years = new QGroupBox("Year", create);
  auto* yearsLayout = new QGridLayout(years);
  // Radio buttons under one parent exclude each other in Qt, so CreateMods needs to look at the
  // first one only: not checked means the year range.
  yearOptions_[0] = new QRadioButton("Team Year", years);
  yearOptions_[1] = new QRadioButton("Year Range", years);
  yearOptions_[0]->setObjectName("YearOption0");
  yearOptions_[1]->setObjectName("YearOption1");
  yearOptions_[0]->setChecked(true);
  // The two defaults are the ends of the range CreateMods clamps to, so an untouched range covers
  // 0 to 9999.
  auto* first = new QLineEdit("0000", years);
  first->setObjectName("FirstYearText");
  auto* last = new QLineEdit("9999", years);
  last->setObjectName("LastYearText");
  for (QLineEdit* e : {first, last}) {
    // Limits the length, not the kind of character: letters or "-5" can still be typed, and
    // CreateMods deals with them.
    e->setMaxLength(4);
    e->setMaximumWidth(60);
  }
  yearsLayout->addWidget(yearOptions_[0], 0, 0, 1, 3);
  yearsLayout->addWidget(yearOptions_[1], 1, 0, 1, 3);
  yearsLayout->addWidget(first, 2, 0);
  yearsLayout->addWidget(new QLabel("to", years), 2, 1);
  yearsLayout->addWidget(last, 2, 2);
  createLayout->addWidget(years, 4, 0, 1, 2);

  // Importing.
  auto* import = new QGroupBox("Import and Assign ZTM MOD Files", this);
  import->setObjectName("Frame4");
  auto* importLayout = new QVBoxLayout(import);
  importLayout->addWidget(new QLabel(" Import MOD files from the selected MOD folder. ", import));
  importLayout->addWidget(ExchangeButton(import, "ImportZTmFilesCommand", "Import ZTM MOD Files For Selected Teams"));
  auto* match = new QGroupBox("Must Match", import);
  auto* matchLayout = new QHBoxLayout(match);
  // The three boxes start unchecked, so an import demands none of the matches until the user ticks
  // one. ImportMods finds them by these names.
  for (auto [name, caption] : {std::pair{"ImportAbbreviationCheck", "Abbreviation"}, std::pair{"ImportNicknameCheck", "Nickname"},
                               std::pair{"ImportYearCheck", "Year"}}) {
    auto* box = new QCheckBox(caption, match);
    box->setObjectName(name);
    matchLayout->addWidget(box);
  }
  importLayout->addWidget(match);

  // The mods of the folder and the one shown.
  auto* available = new QGroupBox("Available ZTM MOD Files", this);
  available->setObjectName("AvailableModsFrame");
  auto* availableLayout = new QGridLayout(available);
  auto* availableNote = new QLabel(
      "Click to view MOD details. To assign a MOD to a team highlight a MOD and select team at left. Then press ASSIGN MOD.",
      available);
  availableNote->setWordWrap(true);
  availableLayout->addWidget(availableNote, 0, 0, 1, 4);
  mods_ = new QListWidget(available);
  mods_->setObjectName("ModFiles");
  mods_->setMinimumHeight(120);
  availableLayout->addWidget(mods_, 1, 0, 1, 4);
  assign_ = ExchangeButton(available, "AssignToTeamCommand", kNoTeamCaption);
  availableLayout->addWidget(assign_, 2, 0, 1, 4);
  availableLayout->addWidget(ExchangeButton(available, "DeleteModCommand", "Delete"), 3, 0, 1, 2);
  availableLayout->addWidget(ExchangeButton(available, "DeleteAllModsCommand", "Delete All Mods In This Folder"), 3, 2, 1, 2);
  const char* colourNames[] = {"HomeColorLabel", "RoadColorLabel", "ThirdColorLabel"};
  const char* colourCaptions[] = {"Home Color", "Road Color", "Third Color"};
  for (int i = 0; i < 3; ++i) {
    colourLabels_[static_cast<std::size_t>(i)] = new QLabel(colourCaptions[i], available);
    colourLabels_[static_cast<std::size_t>(i)]->setObjectName(colourNames[i]);
    colourLabels_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    colourLabels_[static_cast<std::size_t>(i)]->setMinimumHeight(26);
  }
  thirdShape_ = new QFrame(available);
  // The style sheets in BlankMod and DisplayMod select the frame by this name. A QLabel is a
  // QFrame too, so a rule for QFrame alone would also draw a border around the label inside. A new
  // name must be changed there as well.
  thirdShape_->setObjectName("ThirdColorShape");
  thirdShape_->setFrameShape(QFrame::Box);
  auto* thirdLayout = new QVBoxLayout(thirdShape_);
  thirdLayout->setContentsMargins(2, 2, 2, 2);
  // The layout makes the label a child of the frame. The margin of 2 set above keeps it off the
  // border, which is drawn in the third colour.
  thirdLayout->addWidget(colourLabels_[2]);
  availableLayout->addWidget(colourLabels_[0], 4, 0);
  availableLayout->addWidget(colourLabels_[1], 4, 1);
  availableLayout->addWidget(thirdShape_, 4, 2, 1, 2);
  abbreviation_ = new QLabel("Abbreviation:", available);
  abbreviation_->setObjectName("AbbreviationLabel");
  aka_ = new QLabel("AKA:", available);
  aka_->setObjectName("AKALabel");
  availableLayout->addWidget(abbreviation_, 5, 0, 1, 2);
  availableLayout->addWidget(aka_, 5, 2, 1, 2);
  // The index is the picture's place in DisplayMod's table: 0 logo, 1 manager photo, 2 home
  // uniform, 3 road uniform. Each label sits in the row below its picture, in the same column.
  for (int i = 0; i < 4; ++i) {
    auto* image = new QLabel(available);
    image->setObjectName(QString("ModImage%1").arg(i));
    // Four across leave the window room for a frame on a screen 1280 wide.
    image->setFixedSize(102, 84);
    image->setAlignment(Qt::AlignCenter);
    image->setFrameShape(QFrame::StyledPanel);
    auto* label = new QLabel(available);
    label->setObjectName(QString("ModImageNotAvailableLabel%1").arg(i));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setMaximumWidth(120);
    images_[static_cast<std::size_t>(i)] = image;
    imageLabels_[static_cast<std::size_t>(i)] = label;
    availableLayout->addWidget(image, 6, i, Qt::AlignHCenter);
    availableLayout->addWidget(label, 7, i);
  }

  auto* exit = ExchangeButton(this, "ExitCommand", "Cancel");
  auto* left = new QVBoxLayout;
  left->addWidget(folderFrame);
  left->addWidget(teamFrame, 1);
  auto* middle = new QVBoxLayout;
  middle->addWidget(create);
  middle->addWidget(import);
  middle->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 3);
  columns->addLayout(middle, 3);
  columns->addWidget(available, 4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  resize(1240, 760);

  // The folder buttons and a click in the tree both end in UpdateModFolder, so either way the list
  // is read again and the mod shown is dropped.
  ConnectExchangeFolderButtons(this, p_, folderControls, [this](const fs::path& folder) { UpdateModFolder(folder); });
  connect(tree_, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { UpdateModFolder(folders_->filePath(index).toStdString()); });
  connect(teams_, &QListWidget::itemSelectionChanged, this, [this] { TeamsChosen(); });
  // The list's signal is blocked so that selecting all rows does not run TeamsChosen; the handler
  // sets the outcome itself. A mod goes to one team at a time, so no team is current (0) and the
  // assign button is off. The selection model is a separate object and still updates the rows on
  // screen.
  connect(selectAll, &QPushButton::clicked, this, [this] {
    const QSignalBlocker block(teams_);
    teams_->selectAll();
    currentTeam_ = 0;
    SetAssignButton(false, kNoTeamCaption);
  });
  // Works like the button above: the signal is held back, and the state for no team is set
  // directly.
  connect(deselectAll, &QPushButton::clicked, this, [this] {
    const QSignalBlocker block(teams_);
    teams_->clearSelection();
    currentTeam_ = 0;
    SetAssignButton(false, kNoTeamCaption);
  });
  // itemClicked comes from the mouse, so moving through the list with the arrow keys does not read
  // a file.
  connect(mods_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowMod(mods_->row(item)); });
  connect(Button("CreateModsCommand"), &QPushButton::clicked, this, [this] { CreateMods(); });
  connect(Button("ImportZTmFilesCommand"), &QPushButton::clicked, this, [this] { ImportMods(); });
  connect(assign_, &QPushButton::clicked, this, [this] { AssignMod(); });
  connect(Button("DeleteModCommand"), &QPushButton::clicked, this, [this] { DeleteMod(); });
  connect(Button("DeleteAllModsCommand"), &QPushButton::clicked, this, [this] { DeleteAllMods(); });
  // Hiding a dialog ends its exec(), which lets OpenModToolsWindow return and destroy the window.
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);

  UpdateModFolder(p_.folders.ActiveLeagueFolder);
}

// This and the three lookups below search the child widgets at all depths by type and object name,
// and give null when nothing fits. The names set in the constructor are therefore part of the
// working code: renaming a widget there without its lookup makes a handler use a null pointer.
QPushButton* ModToolsWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }
QCheckBox* ModToolsWindow::Check(const QString& name) const { return findChild<QCheckBox*>(name); }
QLineEdit* ModToolsWindow::Box(const QString& name) const { return findChild<QLineEdit*>(name); }
QLabel* ModToolsWindow::Label(const QString& name) const { return findChild<QLabel*>(name); }

// Fills the team list from the directory and resets the team choice. The folder and the mod shown
// are left alone.
void ModToolsWindow::Activate() {
  // While the list and its map are being replaced they do not agree, so no selection signal may
  // reach TeamsChosen.
  const QSignalBlocker block(teams_);
  teams_->clear();
  currentTeam_ = 0;
  // Row r of the list stands for team teamListMap_[r]. SelectedTeams relies on this, so the items
  // must be added in the map's order and the list must not be sorted.
  teamListMap_ = ModTeamList(p_);
  for (int team : teamListMap_) teams_->addItem(Text(TrimRight(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamCity)));
  SetAssignButton(false, kNoTeamCaption);
}

// Makes a folder the current one and puts the window back to having no mod chosen. The delete
// handlers call it with folder_ itself to refresh, in which case the first assignment changes
// nothing.
void ModToolsWindow::UpdateModFolder(const fs::path& folder) {
  folder_ = folder;
  folderLabel_->setText(QString::fromStdString(folder.string()));
  OpenFolderTreeAt(tree_, folders_, folder);
  // Has to come after folder_ is set, because ListMods reads that member.
  ListMods();
  BlankMod();
  currentMod_.reset();
  // The name is stored without its folder and joined to folder_ on use. Kept across a change of
  // folder, it could make Assign or Delete take a file of the same name in the new one.
  currentFile_.clear();
  // Only switches the button off; its caption and bold type stay as they were. The next team
  // selection or mod click sets them anew through TeamsChosen.
  assign_->setEnabled(false);
}

// The names are kept beside the list because ImportMods and DeleteAllMods work from them. The
// current mod is not touched: after CreateMods, which calls only this, the mod on display can
// still be assigned or deleted.
void ModToolsWindow::ListMods() {
  hiddenFiles_ = TeamModFilesIn(folder_);
  mods_->clear();
  for (const std::string& name : hiddenFiles_) mods_->addItem(QString::fromStdString(name));
}

// Resets the display only. Callers must clear currentMod_ and currentFile_ themselves, as
// UpdateModFolder and ShowMod do.
void ModToolsWindow::BlankMod() {
  colourLabels_[0]->setStyleSheet("background: black; color: white;");
  colourLabels_[1]->setStyleSheet("background: white; color: black;");
  colourLabels_[2]->setStyleSheet("color: black;");
  thirdShape_->setStyleSheet("QFrame#ThirdColorShape { border: 1px solid black; }");
  abbreviation_->setText("Abbreviation:");
  aka_->setText("AKA:");
  for (int i = 0; i < 4; ++i) {
    images_[static_cast<std::size_t>(i)]->clear();
    imageLabels_[static_cast<std::size_t>(i)]->clear();
  }
}

// Reads the mod in the given row, draws it and lets the assign button follow. A row outside the
// list, such as -1, only switches the button off and keeps the mod read before.
void ModToolsWindow::ShowMod(int row) {
  if (row < 0 || row >= mods_->count()) {
    assign_->setEnabled(false);
    return;
  }
  const std::string name = mods_->item(row)->text().toStdString();
  currentMod_ = ReadTeamMod(folder_ / name);
  // Record and name are set or emptied together. After a file that cannot be read, AssignMod and
  // DeleteMod therefore find no name and ask for a selection, instead of using the mod clicked
  // before.
  currentFile_ = currentMod_ ? name : std::string();
  if (!currentMod_) {
    BlankMod();
    p_.Prompt().Message("The file " + name + " is no ZTM MOD file.", "ZTM MOD Team Reference Tools");
    return;
  }
  DisplayMod();
  // A team may have been selected before the mod, so the button is worked out again from the
  // current selection.
  TeamsChosen();
}

void ModToolsWindow::DisplayMod() {
  // Needs a mod in currentMod_; ShowMod calls this only after a successful read. The name m refers
  // to the stored record, so the font replaced below stays replaced in it until another file is
  // read.
  TeamModRecord& m = *currentMod_;
  const QtFontPort fonts;
  // A font the desktop lacks is shown as Arial.
  if (!fonts.FontUsable(Cp1252ToUtf8(Trim(m.ModFontName)))) m.ModFontName = "Arial";
  const QFont font(Text(Trim(m.ModFontName)), 10, QFont::Bold);
  const QString city = Text(Trim(m.ModCity));
  // All three samples show the city in the mod's own font, so that they differ only in colour.
  for (QLabel* l : colourLabels_) {
    l->setText(city);
    l->setFont(font);
  }
  colourLabels_[0]->setStyleSheet("color: " + Colour(m.ModHomeForeColor) + "; background: " + Colour(m.ModHomeBackColor) + ";");
  colourLabels_[1]->setStyleSheet("color: " + Colour(m.ModRoadForeColor) + "; background: " + Colour(m.ModRoadBackColor) + ";");
  // The third colour has no background of its own: it colours the text here and the frame's border
  // below.
  colourLabels_[2]->setStyleSheet("color: " + Colour(m.ModThirdColor) + ";");
  thirdShape_->setStyleSheet("QFrame#ThirdColorShape { border: 1px solid " + Colour(m.ModThirdColor) + "; }");
  abbreviation_->setText("Abbreviation: " + Text(m.ModAbbreviation));
  // Each alias is trimmed and followed by a blank, and the last blank is trimmed off when shown.
  // "ABC " and "XYZ" become "ABC XYZ"; an empty alias between them leaves two blanks.
  std::string aka;
  for (const std::string& a : m.ModAliasAbbreviations) aka += Trim(a) + " ";
  aka_->setText("AKA: " + Text(Trim(aka)));
  const Settings& s = *p_.settings;
  // One picture to show: its folder, its file name still in code page 1252, and the captions for
  // when the file is found and when it is not.
  struct Picture {
    fs::path folder;
    std::string file;
    const char* kind;
    const char* missing;
  };
  // The order fixes the columns. Note the uniforms: index 1 is home and is shown first, index 0 is
  // road. The manager's photo is looked up in the folder of the player photos.
  const std::array<Picture, 4> pictures = {{
      {s.TeamLogoFolder, Trim(m.ModLogoFile), "Logo", "Logo Not Available"},
      {s.PlayerPhotoFolder, Trim(m.ModManagerPhoto), "Manager Photo", "Manager NA"},
      {s.UniformPictureFolder, Trim(m.ModUniformFiles[1]), "Home Uniform Photo", "Home Uniform NA"},
      {s.UniformPictureFolder, Trim(m.ModUniformFiles[0]), "Road Uniform Photo", "Road Uniform NA"},
  }};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& pic = pictures[i];
    // Converted before the checks, so that the name tested, the path opened and the text shown are
    // the same.
    const std::string file = Cp1252ToUtf8(pic.file);
    // Names from a mod are used only inside their own folder.
    const bool found = !file.empty() && IsBareName(file) && CheckFileDropEmpty(pic.folder, file) == 1;
    // Stays null when the file is not found, and may be null after loading; either way the picture
    // area is cleared below.
    QImage image;
    if (found) image = LoadPictureImage((pic.folder / file).string());
    // The picture is fitted into 102 by 84 with its proportions kept: one of 204 by 84 is halved
    // to 102 by 42.
    if (found && !image.isNull())
      images_[i]->setPixmap(QPixmap::fromImage(image).scaled(images_[i]->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
      images_[i]->clear();
    // The caption depends on the file being found, not on its picture loading. A logo that is
    // there but gives no image shows "Logo" and its name over an empty area.
    imageLabels_[i]->setText(QString(found ? pic.kind : pic.missing) + "\n" + QString::fromStdString(file));
  }
}

// Turns selected rows into team numbers, in list order and not in the order of clicking. With the
// map 4, 9, 12 and rows 0 and 2 selected, the result is 4, 12. A row beyond the map is skipped.
std::vector<int> ModToolsWindow::SelectedTeams() const {
  std::vector<int> teams;
  for (int row = 0; row < teams_->count(); ++row)
    if (teams_->item(row)->isSelected() && static_cast<std::size_t>(row) < teamListMap_.size())
      teams.push_back(teamListMap_[static_cast<std::size_t>(row)]);
  return teams;
}

// The button works only while the folder lists a mod, but bold type and caption follow the request
// alone. One team selected in an empty folder gives a bold button with the city's name that cannot
// be pressed.
void ModToolsWindow::SetAssignButton(bool enabled, const QString& caption) {
  assign_->setEnabled(enabled && mods_->count() > 0);
  QFont f = assign_->font();
  f.setBold(enabled);
  assign_->setFont(f);
  assign_->setText(caption);
}

void ModToolsWindow::TeamsChosen() {
  const std::vector<int> teams = SelectedTeams();
  // With several teams selected this is the last one in list order, but the button is enabled for
  // exactly one, so AssignMod is not reached from it with a choice of several.
  currentTeam_ = teams.empty() ? 0 : teams.back();
  if (teams.size() == 1) {
    const std::string city = UpperAscii(Cp1252ToUtf8(Trim(p_.directory->TeamTable[static_cast<std::size_t>(currentTeam_)].TeamCity)));
    SetAssignButton(true, "Assign Mod To " + QString::fromStdString(city));
  } else {
    SetAssignButton(false, kNoTeamCaption);
  }
}

// Writes mods for the selected teams into the current folder. Both years are passed along even
// when the team's own year is chosen; teamYear tells which applies.
void ModToolsWindow::CreateMods() {
  const std::vector<int> teams = SelectedTeams();
  if (teams.empty()) {
    p_.Prompt().Message("No Teams Selected!", "No Teams Selected!");
    return;
  }
  const bool teamYear = yearOptions_[0]->isChecked();
  // toInt gives 0 for an empty box or for letters, and the clamp raises a negative year to 0. An
  // emptied last year therefore counts as 0, not as 9999.
  const int first = std::clamp(Box("FirstYearText")->text().toInt(), 0, 9999);
  const int last = std::clamp(Box("LastYearText")->text().toInt(), 0, 9999);
  p_.Prompt().SetBusy(true);
  const TeamModCreation made =
      CreateTeamMods(p_, folder_, teams, teamYear, first, last, Box("DescriptionText")->text().toStdString());
  p_.Prompt().SetBusy(false);
  // The list is read again before an error is reported, so it shows what the folder holds after a
  // failure too.
  ListMods();
  if (!made.error.empty())
    p_.Prompt().Message("A ZTM MOD file could not be written: " + made.error, "ZTM MOD Team Reference Tools",
                        PromptButtons::Ok, PromptIcon::Warning);
}

// Looks for files first and for teams second, so an empty folder is reported even when no team is
// selected. The check uses the names from the last listing.
void ModToolsWindow::ImportMods() {
  if (hiddenFiles_.empty()) {
    const std::string text = "No ZTM MOD files Available in " + UpperAscii(folder_.string()) + "!";
    p_.Prompt().Message(text, text);
    return;
  }
  const std::vector<int> teams = SelectedTeams();
  if (teams.empty()) {
    p_.Prompt().Message("No Teams Selected!", "No Teams Selected!");
    return;
  }
  // The values are given by position: abbreviation, nickname, year. Reordering the fields of
  // ModMatchRules would swap the rules without a compile error if they share a type.
  const ModMatchRules rules{Check("ImportAbbreviationCheck")->isChecked(), Check("ImportNicknameCheck")->isChecked(),
                            Check("ImportYearCheck")->isChecked()};
  const QtFontPort fonts;
  p_.Prompt().SetBusy(true);
  ImportTeamMods(p_, folder_, teams, rules, fonts);
  p_.Prompt().SetBusy(false);
}

// Both checks are needed though the button can be disabled: a selected team enables it as soon as
// the folder lists a mod, even when none has been clicked.
void ModToolsWindow::AssignMod() {
  if (currentTeam_ == 0) {
    p_.Prompt().Message("You must highlight a TEAM!", "You must highlight a TEAM!");
    return;
  }
  if (!currentMod_ || currentFile_.empty()) {
    p_.Prompt().Message("You must highlight a MOD file!", "You must highlight a MOD file!");
    return;
  }
  const std::string city = Cp1252ToUtf8(Trim(p_.directory->TeamTable[static_cast<std::size_t>(currentTeam_)].TeamCity));
  const std::string question = "Assign " + currentFile_ + " to:\r\r" + city + "?";
  // Any answer but Yes, including a closed prompt, leaves the team as it is.
  if (p_.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Question) != PromptAnswer::Yes) return;
  // The file is read again: what was shown had its font replaced when the desktop lacks it.
  const std::optional<TeamModRecord> mod = ReadTeamMod(folder_ / currentFile_);
  // A file that was removed or can no longer be read since it was shown ends the assignment here,
  // before the team is touched.
  if (!mod) return;
  const QtFontPort fonts;
  std::string missing;
  // An empty text means success, and nothing further is said then.
  const std::string error = AssignTeamMod(p_, currentTeam_, *mod, fonts, missing);
  if (!error.empty())
    p_.Prompt().Message("The team could not be saved: " + error, "ZTM MOD Team Reference Tools", PromptButtons::Ok,
                        PromptIcon::Warning);
}

void ModToolsWindow::DeleteMod() {
  if (currentFile_.empty()) {
    p_.Prompt().Message("You must select a mod to delete!", "You must select a mod to delete!");
    return;
  }
  if (p_.Prompt().Message("Delete " + currentFile_, "Delete Mod?", PromptButtons::YesNo, PromptIcon::Question) !=
      PromptAnswer::Yes)
    return;
  DeleteTeamMods(folder_, {currentFile_});
  // The refresh also empties currentFile_, so a second press asks for a selection instead of
  // deleting the same name again.
  UpdateModFolder(folder_);
}

void ModToolsWindow::DeleteAllMods() {
  if (hiddenFiles_.empty()) {
    p_.Prompt().Message("There are no ZTM files in this folder!", "There are no ZTM files in this folder!");
    return;
  }
  const std::string question = "Delete all ZTM MOD files in " + folder_.string() + "?";
  if (p_.Prompt().Message(question, question, PromptButtons::YesNo, PromptIcon::Critical) != PromptAnswer::Yes) return;
  // Passes the names of the last listing. A mod that arrived in the folder since then is not in it
  // and first appears after the refresh below.
  DeleteTeamMods(folder_, hiddenFiles_);
  UpdateModFolder(folder_);
}

// Activate fills the team list before the window is shown. exec() blocks until the dialog is
// hidden, so the window can live on the stack; the program must outlive it because the window
// keeps a reference.
void OpenModToolsWindow(Program& p, QWidget* parent) {
  ModToolsWindow window(p, parent);
  window.Activate();
  window.exec();
}

}  // namespace bb
