// Where a game's highlights go while a run posts a date's games in one commit.
// Apart from the record's layout, so that only the run and the saving know of it.
#pragma once

namespace bb {

class Journal;

// The journal of a run that posts a date's games in one commit (nullptr: none, each
// highlight is written at once, as in a shown game). SaveGameHighlights then queues
// the record there, after the records the journal already holds for the file, when
// the journal is of the league's folder: the highlights reach the file with the
// commit, together with the games' results. One write of the file a date rather
// than an open, a write and a close each, and a crash before the commit leaves no
// highlight of a game it did not post.
void SetHighlightsJournal(Journal* j);

}  // namespace bb
