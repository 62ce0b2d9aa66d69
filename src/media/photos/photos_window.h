// The photo windows: "Player Photos" (ZTPHOTOS) over the club of the working slot,
// "Import Player Photo Assigments" (ZtImportPlayerPhotoAssignments) and "Clean
// Photos, Logos and Ballparks" (ZTCleanPhotos). The work is media/photos.h's.
#pragma once

class QWidget;

namespace bb {

struct Program;

void OpenPlayerPhotosWindow(Program& p, QWidget* parent);
void OpenImportPhotoAssignmentsWindow(Program& p, QWidget* parent);
void OpenCleanPhotosWindow(Program& p, QWidget* parent);

}  // namespace bb
