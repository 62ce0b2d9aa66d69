// Windows metafiles (".WMF") among the user's pictures, drawn into an image.
#pragma once

#include <QImage>
#include <string>

namespace bb {

// The metafile drawn at about `pixelsAcross` pixels wide (its height by its own
// proportions); a null image when the file cannot be read or drawn.
QImage LoadWmfImage(const std::string& path, int pixelsAcross = 240);
// Any of the user's pictures: a metafile by its ".WMF" ending (any case), other
// kinds as Qt reads them; a null image when it cannot be read.
QImage LoadPictureImage(const std::string& path);

}  // namespace bb
