// "Baseball Game Films": the league's film files, and the film viewer that shows
// one film a play per page and exports the whole film as a report.
#pragma once

#include <QDialog>

#include "game/finish/game_films.h"

class QListWidget;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace bb {

struct Program;

class GameFilmViewerWindow : public QDialog {
  Q_OBJECT
 public:
  // `page`: the page last shown, kept between openings of the viewer.
  GameFilmViewerWindow(Program& p, GameFilmPages film, int& page, QWidget* parent = nullptr);
  void ShowPage(int page);
  void Export();
  QTableWidget* Grid() const { return grid_; }
  QScrollBar* Scroll() const { return scroll_; }
  QPushButton* ExportButton() const { return export_; }

 private:
  Program& p_;
  GameFilmPages film_;
  int& page_;
  QTableWidget* grid_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QPushButton* export_ = nullptr;
};

class GameFilmsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit GameFilmsWindow(Program& p, QWidget* parent = nullptr);
  // The league folder's films again (each showing).
  void Refresh();
  // The film of that name opened in the viewer (modal).
  void OpenFilm(const QString& name);
  QListWidget* Files() const { return files_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& p_;
  QListWidget* files_ = nullptr;
};

// Opens the film list modally; the viewer's page is kept for the program's run.
void OpenGameFilmsWindow(Program& p, QWidget* parent);

}  // namespace bb
