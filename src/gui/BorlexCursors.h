#pragma once

#include <QCursor>

// The program's own cursors, by their ids 3401 to 3441 (the cursor resources "CUR_1" to "CUR_41").
// 3426 is the busy cursor of long operations.
inline constexpr int FirstBorlexCursorId = 3401;
inline constexpr int LastBorlexCursorId = 3441;
inline constexpr int BorlexBusyCursorId = 3426;

// Loads every cursor not loaded yet; BorlexCursor loads each one when it is first asked for.
void LoadProgramCursors();
// The cursor of the id; the arrow for an id outside the program's range.
QCursor BorlexCursor(int id);
