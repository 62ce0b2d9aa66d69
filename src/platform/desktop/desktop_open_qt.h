// Files and web pages handed to the desktop's own programs (its text editor, its
// browser, its mail program).
#pragma once

class QUrl;

namespace bb {

// Hands `url` (a local file or a web address) to the desktop's program for it. False
// when the desktop cannot show it: it has no program registered for the file's type
// or the address's scheme, or the program could not be started. A caller then shows
// the thing itself or says why it cannot.
bool OpenWithDesktop(const QUrl& url);

}  // namespace bb
