/*
 * Runs the team editor as a modal dialog: it builds the widgets, copies a `TeamEditorForm` into
 * them with `Show`, collects them again with `Read`, and passes the result to the editor functions
 * that change the program's tables. `shown_` holds the form last shown and gives `Read` the values
 * that have no box. `filling_` keeps the team, tab and league handlers quiet while `Show` writes.
 * Colours, font and media go to their own functions as soon as they are chosen, while the boxes
 * wait for OK, a change of team or a change of tab. `Read` must therefore come before the `Show`
 * that overwrites the boxes.
 */
#include "roster/team_editor/team_info_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "game/wmf_image_qt.h"
#include "platform/desktop/colour_qt.h"
#include "platform/media/media_port.h"
#include "platform/media/media_port_qt.h"
#include "platform/desktop/prompt.h"
#include "program/directory_state.h"
#include "program/program.h"
#include "program/settings_state.h"
#include "program/working_set.h"
#include "roster/team_editor/team_media.h"
#include "store/league/data_folders.h"
#include "platform/widgets/window_exit_qt.h"
#include "platform/text/record_text_qt.h"

namespace bb {
namespace {

// The team's texts are record text: decoded for the fields and encoded back.
QString Q(const std::string& s) { return RecordTextQt(s); }
std::string S(const QString& s) { return RecordTextOf(s); }

// The owner becomes the Qt parent and deletes the box, so the window's pointers must not be
// deleted by hand. A width of 0 leaves the box free to grow; a positive one is only an upper
// limit.
QLineEdit* Box(QWidget* owner, const char* name, int width = 0) {
  auto* e = new QLineEdit(owner);
  e->setObjectName(name);
  if (width > 0) e->setMaximumWidth(width);
  return e;
}

QPushButton* Button(QWidget* owner, const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text), owner);
  b->setObjectName(name);
  return b;
}

QListWidget* List(QWidget* owner, const char* name) {
  auto* l = new QListWidget(owner);
  l->setObjectName(name);
  return l;
}

// The minimum size matters beyond looks: `ShowPicture` scales to the label's present size, so the
// label needs a usable area even when it holds no picture.
QLabel* Picture(QWidget* owner, const char* name) {
  auto* l = new QLabel(owner);
  l->setObjectName(name);
  l->setMinimumSize(160, 150);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  return l;
}

// A picture box shows the file scaled into it, or stays empty.
void ShowPicture(QLabel* box, const std::filesystem::path& file) {
  // Cleared before the file is tried, so that an empty path or an unreadable image leaves an empty
  // box and not the picture of the team shown before.
  box->clear();
  if (file.empty()) return;
  QImage image = LoadPictureImage(file.string());
  if (image.isNull()) return;
  // The 4 pixels leave room for the frame, so the label's size hint does not outgrow its present
  // size and the box does not creep larger with each picture. In a 160 x 150 box the limit is 156
  // x 146, and a 312 x 146 image is drawn as 156 x 73.
  box->setPixmap(QPixmap::fromImage(image).scaled(box->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Fill(QListWidget* list, const std::vector<std::string>& items) {
  list->clear();
  for (const auto& item : items) list->addItem(Q(item));
}

// Qt can keep an item current without it being selected, for instance after it is deselected, so
// both are tested. With nothing highlighted the result is the empty string, which the assign and
// test commands then receive as their file name.
std::string Chosen(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item != nullptr && item->isSelected() ? S(item->text()) : std::string();
}

// The foreground colours both the text and the border, so the sample's edge stays visible even
// where the background matches the window. Size and weight are fixed at 14 point bold; only the
// family comes from the team.
void Sample(QLabel* label, std::int32_t fore, std::int32_t back, const std::string& font) {
  label->setStyleSheet(QString("QLabel { color: %1; background: %2; border: 1px solid %1; }")
                           .arg(ToQColor(fore).name(), ToQColor(back).name()));
  QFont f(Q(font), 14, QFont::Bold);
  label->setFont(f);
}

}  // namespace

// The order matters: `Build` creates the widgets, `OpenTeamEditor` settles which team is current,
// the lists are filled for that team, and `Show` comes last because it selects entries in those
// lists.
TeamInfoWindow::TeamInfoWindow(Program& p, bool leagueScope, QWidget* parent) : QDialog(parent), p_(p) {
  setObjectName("ZTMODIFYTEAMINFO");
  setWindowTitle("Loading images..");
  EnsurePhotoFolders(p_);
  p_.session.BusyFlag = 0;
  Build();
  setWindowTitle("Modify Team Information");
  // In the "LEAGUE" scope this changes `CurrentTeam`, so whatever depends on the team (league
  // list, opening year, form) has to be read after it.
  state_ = OpenTeamEditor(p_, leagueScope);
  teamList_->setEnabled(leagueScope);
  {
    // `Build` has already connected the row handler. Without the blocker, selecting row 0 would
    // call `MoveToTeam` with boxes that are still blank, and in the "LEAGUE" scope that call
    // commits what it is given to the shown team.
    QSignalBlocker block(teamList_);
    Fill(teamList_, TeamListCities(p_, state_.SortedTeams));
    if (teamList_->count() > 0) teamList_->setCurrentRow(0);
  }
  {
    QSignalBlocker block(leagueList_);
    leagueList_->clear();
    for (const auto& entry : EditorLeagueList(p_, p_.working->CurrentTeam)) leagueList_->addItem(Q(entry));
  }
  {
    QSignalBlocker block(yearList_);
    yearList_->setCurrentIndex(OpeningYearIndex(p_, p_.working->CurrentTeam));
  }
  Show(DisplayTeam(p_, state_));
  loading_->hide();
}

// Defaulted here, where `media_port.h` is included, because destroying `media_` needs the complete
// `MediaPort` type.
TeamInfoWindow::~TeamInfoWindow() = default;

// Takes ownership of the port and destroys the one held before. Given before the first sound, it
// keeps `Media` from making the desktop port; given null, it makes `Media` create one at the next
// use.
void TeamInfoWindow::SetMedia(std::unique_ptr<MediaPort> media) { media_ = std::move(media); }

// The desktop port is made at first use and then kept for the life of the window. OK and the
// change of tab test `media_` directly, so they do not create a port merely to silence it.
MediaPort& TeamInfoWindow::Media() {
  if (!media_) media_ = MakeDesktopMediaPort();
  return *media_;
}

// Does not call `QDialog::reject`, so a reject only beeps and leaves the dialog open. The OK
// handler ends the dialog through `accept`, after `PressOk` has stored the boxes.
void TeamInfoWindow::reject() { p_.Prompt().Beep(); }

// Creates the widgets column by column and connects the team list, tab and box handlers at the
// end, when the members they use exist. The handlers capture `this` and plain widget pointers,
// which is sound because the widgets are children of the window and live no longer than it does.
void TeamInfoWindow::Build() {
  auto* top = new QHBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);
  top->setSpacing(6);
  // The team list and OK.
  auto* left = new QVBoxLayout;
  teamList_ = List(this, "TeamList");
  teamList_->setMaximumWidth(110);
  left->addWidget(new QLabel("Teams", this));
  left->addWidget(teamList_, 1);
  loading_ = new QLabel("   Loading images, please wait..   ", this);
  loading_->setObjectName("LoadingImagesLabel");
  left->addWidget(loading_);
  auto* ok = Button(this, "OkCommand", "&Ok");
  left->addWidget(ok);
  top->addLayout(left);

  // Identity and colours.
  auto* middle = new QVBoxLayout;
  auto* general = new QGroupBox("General Team Information", this);
  auto* g = new QGridLayout(general);
  city_ = Box(general, "CITYTEXT");
  nickname_ = Box(general, "NICKNAMETEXT");
  altNickname_ = Box(general, "AlternateNicknameText");
  abbrev_ = Box(general, "ABBREVText", 60);
  manager_ = Box(general, "ManagerText");
  wins_ = Box(general, "WinText", 60);
  losses_ = Box(general, "LossText", 60);
  int row = 0;
  // Adds one caption and its widget on the next grid row, the widget spanning columns 1 to 3.
  // `row` advances with each call, so the order of the calls is the order on screen.
  auto line = [&](const char* caption, QWidget* w) {
    g->addWidget(new QLabel(caption, general), row, 0);
    g->addWidget(w, row++, 1, 1, 3);
  };
  line("City", city_);
  line("Nickname", nickname_);
  line("Alt Nickname", altNickname_);
  line("Abbreviation", abbrev_);
  auto* akaRow = new QWidget(general);
  auto* akaLayout = new QHBoxLayout(akaRow);
  akaLayout->setContentsMargins(0, 0, 0, 0);
  for (std::size_t k = 0; k < 6; ++k) {
    aka_[k] = Box(akaRow, "AkaText", 34);
    // The six boxes share one object name, so this property tells them apart. It counts from 1
    // while `aka_` counts from 0: `aka_[2]` carries index 3.
    aka_[k]->setProperty("index", static_cast<int>(k + 1));
    akaLayout->addWidget(aka_[k]);
  }
  line("AKA", akaRow);
  line("Manager", manager_);
  auto* record = new QWidget(general);
  auto* recordLayout = new QHBoxLayout(record);
  recordLayout->setContentsMargins(0, 0, 0, 0);
  recordLayout->addWidget(new QLabel("Wins", record));
  recordLayout->addWidget(wins_);
  recordLayout->addWidget(new QLabel("Losses", record));
  recordLayout->addWidget(losses_);
  recordLayout->addStretch();
  line("Real", record);
  timeZone_ = new QComboBox(general);
  timeZone_->setObjectName("TimeZoneList");
  // The order of the entries is the stored code: `Show` and `Read` pass the combo index straight
  // to and from `TimeZone`, so Mountain must stay at 2. Inserting or sorting entries would change
  // the meaning of stored teams.
  timeZone_->addItems({"Eastern", "Central", "Mountain", "Pacific"});
  line("Time Zone", timeZone_);
  dhRule_ = new QComboBox(general);
  dhRule_->setObjectName("TeamDHRuleList");
  // As with the time zone, the index is the value itself: 0 league rules, 1 no DH, 2 DH.
  dhRule_->addItems({"Use League Rules", "No DH", "Use DH"});
  line("Home Park DH", dhRule_);
  fontButton_ = Button(general, "TeamFontCommand", "Team Font");
  line("", fontButton_);
  middle->addWidget(general);

  auto* colours = new QGroupBox("Colors", this);
  auto* c = new QGridLayout(colours);
  const std::pair<const char*, const char*> commands[] = {{"FOREGROUNDCommand", "Home Foreground"},
                                                          {"BACKGROUNDCOMMAND", "Home Background"},
                                                          {"Command3", "Road Foreground"},
                                                          {"Command2", "Road Background"},
                                                          {"ThirdColorCommand", "Third Color"},
                                                          {"ReverseHomeRoadColorsCommand", "Reverse Home/Road"}};
  // Runs parallel to the first five `commands`, so both must keep the same order. The sixth
  // command has no colour of its own, which is why the loop below reads this array only while `k`
  // is under 5.
  const TeamColour which[] = {TeamColour::HomeFore, TeamColour::HomeBack, TeamColour::RoadFore, TeamColour::RoadBack,
                              TeamColour::Third};
  for (int k = 0; k < 6; ++k) {
    auto* b = Button(colours, commands[k].first, commands[k].second);
    // Two buttons to a row: `k` = 3, Road Background, lands on row 1, column 1. The six fill rows
    // 0 to 2, and the samples follow from row 3.
    c->addWidget(b, k / 2, k % 2);
    if (k < 5) {
      // Copied so that the handler keeps its own value; `k` and `which` are gone by the time the
      // button is clicked.
      const TeamColour w = which[k];
      connect(b, &QPushButton::clicked, this, [this, w] { PickColour(w); });
    } else {
      connect(b, &QPushButton::clicked, this, [this] {
        ReverseHomeRoadColours(p_);
        Show(DisplayTeam(p_, state_));
      });
    }
  }
  bigTeam_ = new QLabel(colours);
  bigTeam_->setObjectName("BigTeamLabel");
  teamRoad_ = new QLabel(colours);
  teamRoad_->setObjectName("TeamRoadLabel");
  thirdColour_ = new QLabel(colours);
  thirdColour_->setObjectName("ThirdColorLabel");
  for (QLabel* l : {bigTeam_, teamRoad_, thirdColour_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(26);
  }
  c->addWidget(bigTeam_, 3, 0, 1, 2);
  c->addWidget(teamRoad_, 4, 0, 1, 2);
  c->addWidget(thirdColour_, 5, 0, 1, 2);
  middle->addWidget(colours);
  middle->addStretch();
  top->addLayout(middle, 3);

  // Statistical basis and the league member.
  auto* right = new QVBoxLayout;
  auto* basis = new QGroupBox("Team Statistical Basis", this);
  auto* b = new QGridLayout(basis);
  yearList_ = new QComboBox(basis);
  yearList_->setObjectName("YEARList");
  for (const auto& y : EditorYearList()) yearList_->addItem(Q(y));
  leagueList_ = new QComboBox(basis);
  leagueList_->setObjectName("LeagueList");
  parkList_ = List(basis, "PARKLIST");
  parkList_->setMinimumHeight(120);
  parkList_->setMinimumWidth(170);
  // Row 0 holds park position 1, so code that reads a row adds 1 and code that selects one
  // subtracts 1. An unselected list has row -1, which turns into position 0, "none".
  Fill(parkList_, EditorParkList(p_));
  search_ = Box(basis, "SEARCHText");
  b->addWidget(new QLabel("Base Year", basis), 0, 0);
  b->addWidget(yearList_, 0, 1);
  b->addWidget(new QLabel("Base League", basis), 1, 0);
  b->addWidget(leagueList_, 1, 1);
  b->addWidget(new QLabel("Home Park", basis), 2, 0);
  b->addWidget(parkList_, 2, 1);
  b->addWidget(new QLabel("Search", basis), 3, 0);
  b->addWidget(search_, 3, 1);
  auto* toYear = Button(basis, "USEYEARCommand", "Assign TEAM To Year");
  auto* toPark = Button(basis, "USEPARKCommand", "Assign TEAM To Park");
  auto* playersYear = Button(basis, "AssignPlayersToYearCommand", "*Assign PLAYERS To Year");
  auto* playersPark = Button(basis, "AssignPlayersToParkCommand", "*Set Above Park As PLAYERS Real Life Park");
  b->addWidget(toYear, 4, 0, 1, 2);
  b->addWidget(toPark, 5, 0, 1, 2);
  b->addWidget(playersYear, 6, 0, 1, 2);
  b->addWidget(playersPark, 7, 0, 1, 2);
  auto* note = new QLabel(
      "*Important: Changing real year or park for players dramatically impacts results. Players should only be "
      "assigned to years and parks when creating new real life teams. Not recommended for draft teams!",
      basis);
  note->setObjectName("ImportantNoteLabel");
  note->setWordWrap(true);
  b->addWidget(note, 8, 0, 1, 2);
  right->addWidget(basis);

  auto* coach = new QGroupBox("Internet Coach", this);
  auto* m = new QGridLayout(coach);
  memberName_ = Box(coach, "CoachText");
  address_ = Box(coach, "AddressText");
  memberCity_ = Box(coach, "CityAddressText");
  stateText_ = Box(coach, "StateText");
  zip_ = Box(coach, "ZipText");
  phone_ = Box(coach, "PhoneText");
  email_ = Box(coach, "EmailText");
  im_ = Box(coach, "InstantMessageText");
  const std::pair<const char*, QLineEdit*> members[] = {{"Name", memberName_}, {"Address", address_},
                                                        {"City", memberCity_},  {"State", stateText_},
                                                        {"Zip", zip_},          {"Phone", phone_},
                                                        {"Email", email_},      {"IM", im_}};
  int r = 0;
  for (const auto& [caption, box] : members) {
    // Two caption and box pairs share a row: `r` = 3, State, goes to row 1 with its caption in
    // column 2 and its box in column 3. Eight members fill rows 0 to 3, leaving row 4 for the
    // check boxes.
    m->addWidget(new QLabel(caption, coach), r / 2, (r % 2) * 2);
    m->addWidget(box, r / 2, (r % 2) * 2 + 1);
    ++r;
  }
  autoReport_ = new QCheckBox("Send Automatic Game Reports", coach);
  autoReport_->setObjectName("AutoReportCheck");
  statistician_ = new QCheckBox("League Statistician", coach);
  statistician_->setObjectName("LeagueStatisticianCheck");
  m->addWidget(autoReport_, 4, 0, 1, 2);
  m->addWidget(statistician_, 4, 2, 1, 2);
  // Beside the colours, under the identity: the tabs need the width.
  middle->insertWidget(middle->count() - 1, coach);
  right->addStretch();
  top->addLayout(right, 3);

  // Pictures and sounds.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // Every tab caption stays in sight.
  tabs_->setUsesScrollButtons(false);
  tabs_->setStyleSheet("QTabBar::tab { padding: 4px 2px; }");
  const auto& captions = TeamMediaTabCaptions();
  // `k` only picks the caption; the tab's place comes from the order of the calls. Pages must
  // therefore be requested in rising order, 0 to 5, for caption and content to agree with the tab
  // positions.
  auto page = [&](int k) {
    auto* w = new QWidget(tabs_);
    tabs_->addTab(w, captions[static_cast<std::size_t>(k)]);
    return new QVBoxLayout(w);
  };
  {
    QVBoxLayout* l = page(0);
    logoFiles_ = List(this, "File1");
    logoImage_ = Picture(this, "Image1");
    logoName_ = new QLabel(this);
    logoName_->setObjectName("LogoNameLabel");
    l->addWidget(logoFiles_, 1);
    l->addWidget(logoImage_);
    l->addWidget(logoName_);
    l->addWidget(new QLabel("Maximum image name length is 20 characters.", this));
    auto* assign = Button(this, "USELOGOCommand", "Assign Logo");
    auto* remove = Button(this, "Command4", "Delete Logo");
    l->addWidget(assign);
    l->addWidget(remove);
    // Puts the clicked file in the picture box as a preview. The next `ShowPictures` replaces it
    // with the logo the team really has.
    connect(logoFiles_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPicture(logoImage_, LogoPreview(p_, S(item->text()))); });
    connect(assign, &QPushButton::clicked, this, [this] {
      // Redrawn only when the assignment was accepted, so after a refusal the preview stays in the
      // box.
      if (AssignLogo(p_, Chosen(logoFiles_))) ShowPictures();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
      DeleteLogo(p_);
      ShowPictures();
    });
  }
  {
    QVBoxLayout* l = page(1);
    viewPhotos_ = Button(this, "ViewAvailablePhotosCommand", "View Available Photos");
    photoFiles_ = List(this, "File2");
    // The list stays empty and disabled until View Available Photos is clicked, which puts off
    // reading the photo folder until someone asks for it. The button then hides itself, so the
    // list is filled once per window.
    photoFiles_->setEnabled(false);
    coachImage_ = Picture(this, "CoachImage");
    auto* assign = Button(this, "AssignCoachPhotoCommand", "Assign Photo");
    auto* remove = Button(this, "DeleteCoachPhotoCommand", "Delete Manager Photo");
    l->addWidget(viewPhotos_);
    l->addWidget(photoFiles_, 1);
    l->addWidget(coachImage_);
    l->addWidget(assign);
    l->addWidget(remove);
    connect(viewPhotos_, &QPushButton::clicked, this, [this] {
      setWindowTitle("Loading images..");
      loading_->show();
      photoFiles_->setEnabled(true);
      Fill(photoFiles_, ViewAvailablePhotos(p_));
      viewPhotos_->hide();
      loading_->hide();
      setWindowTitle("Modify Team Information");
    });
    connect(photoFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      ShowPicture(coachImage_, ShownFile(p_.settings->PlayerPhotoFolder, S(item->text())));
    });
    connect(assign, &QPushButton::clicked, this, [this] {
      AssignManagerPhoto(p_, Chosen(photoFiles_));
      ShowPictures();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
      DeleteManagerPhoto(p_);
      ShowPictures();
    });
  }
  // `k` is the uniform number passed to the media functions and also the index in both arrays,
  // whose element 0 is not set here. The pages are `k + 1`, tabs 2 and 3. The handlers capture
  // `k`, `files` and `image` by value, so each page acts on its own widgets.
  for (int k = 1; k <= 2; ++k) {
    QVBoxLayout* l = page(k + 1);
    uniformFiles_[static_cast<std::size_t>(k)] = List(this, "UniformFileList");
    uniformImages_[static_cast<std::size_t>(k)] = Picture(this, "UniformImage");
    QListWidget* files = uniformFiles_[static_cast<std::size_t>(k)];
    QLabel* image = uniformImages_[static_cast<std::size_t>(k)];
    files->setProperty("index", k);
    image->setProperty("index", k);
    auto* assign = Button(this, "AssignUniformCommand", "Assign Uniform Image");
    auto* remove = Button(this, "DeleteUniformCommand", "Delete Uniform Image");
    assign->setProperty("index", k);
    remove->setProperty("index", k);
    l->addWidget(files, 1);
    l->addWidget(image);
    l->addWidget(new QLabel("Maximum image name length is 30 characters.", this));
    l->addWidget(assign);
    l->addWidget(remove);
    connect(files, &QListWidget::itemClicked, this, [this, image](QListWidgetItem* item) {
      ShowPicture(image, ShownFile(p_.settings->UniformPictureFolder, S(item->text())));
    });
    connect(assign, &QPushButton::clicked, this, [this, k, files] {
      AssignUniform(p_, k, Chosen(files));
      ShowPictures();
    });
    connect(remove, &QPushButton::clicked, this, [this, k] {
      DeleteUniform(p_, k);
      ShowPictures();
    });
  }
  // Read once and used for both the victory song list and the ten variant combos, which therefore
  // offer the same entries in the same order.
  const auto soundEntries = SoundListEntries(SoundFolderFiles(p_));
  {
    QVBoxLayout* l = page(4);
    soundList_ = List(this, "SoundList");
    Fill(soundList_, soundEntries);
    currentSong_ = new QLabel(this);
    currentSong_->setObjectName("CurrentSongLabel");
    auto* test = Button(this, "TestSoundCommand", "Test Highlighted Sound");
    auto* assign = Button(this, "AssignVictorySoundCommand", "Assign Highlighted Sound As Victory Sound");
    auto* play = Button(this, "PlayVictorySoundCommand", "Play Victory Sound");
    l->addWidget(soundList_, 1);
    l->addWidget(currentSong_);
    l->addWidget(new QLabel("Maximum victory song name length is 40 characters.", this));
    l->addWidget(test);
    l->addWidget(assign);
    l->addWidget(play);
    connect(soundList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      StopTeamSound(Media());
      SongEntryAccepted(p_, S(item->text()));
    });
    connect(test, &QPushButton::clicked, this, [this] { TestSound(p_, Media(), Chosen(soundList_)); });
    connect(assign, &QPushButton::clicked, this, [this] {
      const std::string entry = Chosen(soundList_);
      // The label is set directly because no `Show` follows. A refused entry leaves the present
      // song's name standing.
      if (AssignVictorySong(p_, entry)) currentSong_->setText(Q(Trim(entry)));
    });
    connect(play, &QPushButton::clicked, this, [this] { PlayVictorySong(p_, Media()); });
  }
  {
    QVBoxLayout* l = page(5);
    soundEvents_ = List(this, "SoundEffectList");
    Fill(soundEvents_, StadiumSoundEventCaptions());
    soundEvents_->setMaximumHeight(130);
    l->addWidget(soundEvents_);
    auto* grid = new QGridLayout;
    for (int v = 0; v < 10; ++v) {
      auto* list = new QComboBox(this);
      list->setObjectName("SoundOptionList");
      list->setProperty("index", v);
      // The dashes and long names do not widen the window.
      list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      list->setMinimumContentsLength(10);
      for (const auto& e : soundEntries) list->addItem(Q(e));
      // Lists 0..4 in the first column, 5..9 beside them.
      grid->addWidget(list, v % 5, v / 5);
      variants_[static_cast<std::size_t>(v)] = list;
      // `activated` fires only for a choice made by the user. With `currentIndexChanged`, the
      // calls to `setCurrentIndex` in `ShowVariants` and in the team list handler would be taken
      // for choices and stored.
      connect(list, &QComboBox::activated, this, [this, v, list](int) {
        ChooseStadiumSound(p_, state_.SoundEvent, v, S(list->currentText()));
      });
    }
    l->addLayout(grid);
    stadiumSounds_ = List(this, "StadiumSoundList");
    Fill(stadiumSounds_, SoundFolderFiles(p_));
    l->addWidget(stadiumSounds_, 1);
    auto* reset = Button(this, "DefaultStadiumSoundsCommand", "Default Stadium Sounds");
    l->addWidget(reset);
    // The row number itself is the sound event, used here and later by the variant combos. Row -1
    // means no selection and is ignored, so `SoundEvent` keeps its last valid value.
    connect(soundEvents_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row < 0) return;
      state_.SoundEvent = row;
      ShowVariants();
    });
    connect(stadiumSounds_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PlayStadiumSoundFile(p_, Media(), S(item->text())); });
    connect(reset, &QPushButton::clicked, this, [this] {
      if (!ResetStadiumSounds(p_)) return;
      // Going through -1 forces a change of row. If row 0 were already current, selecting it again
      // would emit nothing and the combos would go on showing the sounds from before the reset.
      soundEvents_->setCurrentRow(-1);
      soundEvents_->setCurrentRow(0);
    });
  }
  top->addWidget(tabs_, 3);

  // The file lists of the pictures.
  Fill(logoFiles_, MediaFolderFiles(p_.settings->TeamLogoFolder));
  for (int k = 1; k <= 2; ++k)
    Fill(uniformFiles_[static_cast<std::size_t>(k)], MediaFolderFiles(p_.settings->UniformPictureFolder));
  viewPhotos_->setVisible(true);

  // Events of the identity boxes and the basis frame.
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 appears when the list loses its current item and names no team. Otherwise the row is
    // the position in `state_.SortedTeams`, since the list was filled from it in that order.
    if (filling_ || row < 0) return;
    StopTeamSound(Media());
    // Puts the combos back on their first entry so that they do not show the previous team's
    // sounds. Nothing is stored by this; the right entries return when a sound event is selected.
    for (QComboBox* v : variants_) v->setCurrentIndex(0);
    auto usable = [](const std::string& name) { return !name.empty(); };  // fontconfig draws a lacking family
    // `Read` is evaluated before the move, so it collects the boxes of the team being left.
    // `MoveToTeam` stores that team and loads the new one, and only then does `Show` overwrite the
    // boxes. Without a form the window stays as it is.
    if (auto f = MoveToTeam(p_, state_, Read(), row, usable)) Show(*f);
  });
  // Escape and the close box leave as OK does: it is the window's only way out.
  ExitsBy(*this, *ok);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (media_) StopTeamSound(*media_);
    PressOk(p_, state_, Read());
    accept();
  });
  // Connected after the pages are added, because adding the first page makes it current and emits
  // this signal. Earlier, it would have run `ChangeTab` on a half-built window.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int) {
    if (filling_) return;
    if (media_) StopTeamSound(*media_);
    Show(ChangeTab(p_, state_, Read()));
  });
  connect(leagueList_, &QComboBox::activated, this, [this](int index) {
    if (!filling_) ChooseLeague(p_, state_, index);
  });
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The present position goes along as the answer for no match, so an unsuccessful search leaves
    // the selection alone: row 41 is passed as 42, comes back as 42 and selects row 41 again. With
    // no row selected, -1 travels as 0 and back.
    const int position = SearchPark(p_, S(text), parkList_->currentRow() + 1);
    parkList_->setCurrentRow(position - 1);
  });
  // `textEdited` reports typing only. The `setText` below and the one in `Show` do not trigger the
  // check again, so a replacement cannot loop and loading a team raises no message.
  connect(abbrev_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (auto replaced = CheckAbbreviation(p_, S(text))) abbrev_->setText(Q(*replaced));
  });
  connect(city_, &QLineEdit::textEdited, this, [this](const QString& text) { CheckCity(p_, S(text)); });
  connect(toYear, &QPushButton::clicked, this, [this] {
    // The command rereads the team from its files and changes the tables beneath the boxes, so the
    // form is built and shown afresh afterwards.
    AssignTeamToYear(p_, yearList_->currentIndex());
    Show(DisplayTeam(p_, state_));
  });
  connect(toPark, &QPushButton::clicked, this, [this] {
    // A park counts only when it is highlighted as well as current; otherwise the command receives
    // 0, meaning no park. The first row gives 1.
    AssignTeamToPark(p_, parkList_->currentItem() && parkList_->currentItem()->isSelected() ? parkList_->currentRow() + 1 : 0);
    Show(DisplayTeam(p_, state_));
  });
  connect(playersYear, &QPushButton::clicked, this, [this] { AssignPlayersToYear(p_); });
  connect(playersPark, &QPushButton::clicked, this, [this] {
    AssignPlayersToPark(p_, parkList_->currentItem() && parkList_->currentItem()->isSelected() ? parkList_->currentRow() + 1 : 0);
  });
  connect(fontButton_, &QPushButton::clicked, this, [this] { PickFont(); });
  resize(1260, 760);
}

// Copies the form to every widget. `shown_` is replaced first because `ShowSamples` takes the city
// and font from it, and `filling_` stays raised to the end so that the guarded handlers do not
// take these changes for the user's.
void TeamInfoWindow::Show(const TeamEditorForm& f) {
  filling_ = true;
  shown_ = f;
  timeZone_->setCurrentIndex(f.TimeZone);
  dhRule_->setCurrentIndex(f.DhRule);
  statistician_->setChecked(f.Statistician);
  autoReport_->setChecked(f.AutoReport);
  city_->setText(Q(f.City));
  abbrev_->setText(Q(f.Abbreviation));
  nickname_->setText(Q(f.Nickname));
  manager_->setText(Q(f.Manager));
  for (std::size_t k = 0; k < 6; ++k) aka_[k]->setText(Q(f.Aka[k]));
  altNickname_->setText(Q(f.AlternateNickname));
  wins_->setText(Q(f.Wins));
  losses_->setText(Q(f.Losses));
  if (f.ParkPosition > 0) parkList_->setCurrentRow(f.ParkPosition - 1);
  memberName_->setText(Q(f.MemberName));
  address_->setText(Q(f.Address));
  memberCity_->setText(Q(f.MemberCity));
  stateText_->setText(Q(f.State));
  zip_->setText(Q(f.Zip));
  phone_->setText(Q(f.Phone));
  email_->setText(Q(f.Email));
  im_->setText(Q(f.InstantMessage));
  yearList_->setCurrentIndex(f.YearIndex);
  // Rebuilt at each showing because the entries from league 3 on depend on the team and its year.
  // The index can be set only afterwards, since clearing the combo drops its selection.
  leagueList_->clear();
  for (const auto& entry : EditorLeagueList(p_, p_.working->CurrentTeam)) leagueList_->addItem(Q(entry));
  leagueList_->setCurrentIndex(f.LeagueIndex);
  currentSong_->setText(Q(f.VictorySong));
  logoName_->setText(Q(f.LogoName));
  ShowSamples();
  ShowPictures();
  filling_ = false;
}

// Takes the colours from the tables but the city and font from `shown_`. A picked colour thus
// appears without a new form, while a new font must first be put into `shown_`, and a city being
// typed appears only after the next `Show`.
void TeamInfoWindow::ShowSamples() {
  const TeamEditorForm& f = shown_;
  const std::string city = f.City;
  Sample(bigTeam_, TeamColourOf(p_, TeamColour::HomeFore), TeamColourOf(p_, TeamColour::HomeBack), f.FontName);
  Sample(teamRoad_, TeamColourOf(p_, TeamColour::RoadFore), TeamColourOf(p_, TeamColour::RoadBack), f.FontName);
  const std::int32_t third = TeamColourOf(p_, TeamColour::Third);
  // The third colour has no background of its own and is drawn on white, a value that reads the
  // same in either byte order.
  Sample(thirdColour_, third, 0xFFFFFF, f.FontName);
  for (QLabel* l : {bigTeam_, teamRoad_, thirdColour_}) l->setText(Q(city));
  fontButton_->setFont(QFont(Q(f.FontName)));
}

// Looks up the current team's files anew, so an assignment or deletion is visible at once without
// a full `Show`, and the boxes that held a preview return to the team's own pictures.
void TeamInfoWindow::ShowPictures() {
  const int team = p_.working->CurrentTeam;
  // `team` indexes `TeamTable` just below, so a number outside 1 to 240 leaves the pictures and
  // the logo name untouched.
  if (team <= 0 || team > 240) return;
  logoName_->setText(Q(Trim(p_.directory->TeamTable[static_cast<std::size_t>(team)].TeamLogoFile)));
  ShowPicture(logoImage_, LogoToShow(p_, team));
  ShowPicture(coachImage_, ManagerPhotoToShow(p_, team));
  for (int k = 1; k <= 2; ++k) ShowPicture(uniformImages_[static_cast<std::size_t>(k)], UniformToShow(p_, team, k));
}

void TeamInfoWindow::ShowVariants() {
  const auto shown = StadiumSoundVariants(p_, state_.SoundEvent);
  for (int v = 0; v < 10; ++v) {
    QComboBox* list = variants_[static_cast<std::size_t>(v)];
    // `findText` compares the whole text with case and gives -1 when a stored sound is not in the
    // list. The combo then shows entry 0, but only on screen: the stored choice changes when the
    // user picks an entry.
    const int at = list->findText(Q(shown[static_cast<std::size_t>(v)]));
    list->setCurrentIndex(at >= 0 ? at : 0);
  }
}

// Starts from `shown_` so that colours, font, logo and victory song, which have no box to read,
// pass through unchanged; every edited field is then overwritten from its widget. It changes
// nothing itself, so the caller decides whether the form is stored.
TeamEditorForm TeamInfoWindow::Read() const {
  TeamEditorForm f = shown_;
  f.City = S(city_->text());
  f.Nickname = S(nickname_->text());
  f.AlternateNickname = S(altNickname_->text());
  f.Abbreviation = S(abbrev_->text());
  for (std::size_t k = 0; k < 6; ++k) f.Aka[k] = S(aka_[k]->text());
  f.Manager = S(manager_->text());
  f.Wins = S(wins_->text());
  f.Losses = S(losses_->text());
  f.TimeZone = timeZone_->currentIndex();
  f.DhRule = dhRule_->currentIndex();
  f.YearIndex = yearList_->currentIndex();
  f.LeagueIndex = leagueList_->currentIndex();
  // The inverse of the subtraction in `Show`: row 0 becomes position 1, and -1 for no row becomes
  // 0.
  f.ParkPosition = parkList_->currentRow() + 1;
  f.MemberName = S(memberName_->text());
  f.Address = S(address_->text());
  f.MemberCity = S(memberCity_->text());
  f.State = S(stateText_->text());
  f.Zip = S(zip_->text());
  f.Phone = S(phone_->text());
  f.Email = S(email_->text());
  f.InstantMessage = S(im_->text());
  f.AutoReport = autoReport_->isChecked();
  f.Statistician = statistician_->isChecked();
  return f;
}

void TeamInfoWindow::PickColour(TeamColour which) {
  const QColor start = ToQColor(TeamColourOf(p_, which));
  const QColor chosen = QColorDialog::getColor(start, this, "Color");
  // Cancelling the dialog yields an invalid colour, and the table then keeps its value.
  if (!chosen.isValid()) return;
  // The table wants red in the low byte, so the Qt colour is converted first: red 255, green 128,
  // blue 0 is stored as 0x0080FF, which is 33023.
  SetTeamColour(p_, which, RecordColour(chosen));
  ShowSamples();
}

// Only the family of the chosen font is used; a size or style picked in the dialog is dropped.
// Cancelling leaves both the table and the samples alone.
void TeamInfoWindow::PickFont() {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, QFont(Q(shown_.FontName)), this, "Team Font");
  if (!ok) return;
  SetTeamFont(p_, S(chosen.family()));
  // Updated by hand because `ShowSamples` reads the font from `shown_` and no new form is built
  // here. Trimming comes before the cut, so the blanks it removes do not count towards the 30
  // characters; a 34-character name loses its last 4.
  shown_.FontName = Trim(S(chosen.family())).substr(0, 30);
  ShowSamples();
}

// Blocks until the dialog ends. Only the exact text "TEAM" restricts the window to the current
// team; any other scope, including an empty or lower-case one, opens it for the whole league.
void OpenTeamInformationWindow(QWidget* parent, Program& p, const std::string& scope) {
  TeamInfoWindow w(p, scope != "TEAM", parent);
  w.exec();
}

}  // namespace bb
