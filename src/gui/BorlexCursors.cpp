/*
 * Keeps the program's cursors in one table that is filled on demand. BorlexCursor turns an id into
 * an index and CursorAt creates the entry at its first use; LoadProgramCursors only runs through
 * all indexes to do that early.
 */
#include "gui/BorlexCursors.h"

#include "gui/BorlexImages.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace BorlexCursorsDetail {

constexpr int CursorCount = LastBorlexCursorId - FirstBorlexCursorId + 1;

// A default QCursor is already a usable arrow, so Loaded is needed to tell an entry that was never
// created.
struct TCursors
{
    std::array<bool, CursorCount> Loaded{};
    std::array<QCursor, CursorCount> Cursors;
};

TCursors& Cursors()
{
    // Local to the function, so the cursors are not constructed before the first call; QCursor
    // needs the GUI application.
    static TCursors cursors;
    return cursors;
}

// The cursor at the index, drawn from its picture when first asked for.
const QCursor& CursorAt(int index)
{
    TCursors& cursors = Cursors();
    const auto i = static_cast<size_t>(index);
    if (!cursors.Loaded[i]) {
        // Id 3426 is index 25: it takes the system's wait cursor, and CUR_26 is not read.
        if (FirstBorlexCursorId + index == BorlexBusyCursorId) {
            cursors.Cursors[i] = QCursor(Qt::WaitCursor);
        } else {
            const QPixmap picture =
                QPixmap::fromImage(BitmapFromPNGResource(QStringLiteral("CUR_%1").arg(index + 1)));
            // The hot spot of the drawn cursors is their centre.
            cursors.Cursors[i] = QCursor(picture, picture.width() / 2, picture.height() / 2);
        }
        // Set last: if reading the picture throws, the entry counts as not loaded and the next
        // call tries again.
        cursors.Loaded[i] = true;
    }
    return cursors.Cursors[i];
}

} // namespace BorlexCursorsDetail

void LoadProgramCursors()
{
    for (int i = 0; i < BorlexCursorsDetail::CursorCount; ++i)
        BorlexCursorsDetail::CursorAt(i);
}

QCursor BorlexCursor(int id)
{
    if (id < FirstBorlexCursorId || id > LastBorlexCursorId)
        return QCursor(Qt::ArrowCursor);
    return BorlexCursorsDetail::CursorAt(id - FirstBorlexCursorId);
}
