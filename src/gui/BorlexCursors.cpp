#include "gui/BorlexCursors.h"

#include "gui/BorlexImages.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace BorlexCursorsDetail {

constexpr int CursorCount = LastBorlexCursorId - FirstBorlexCursorId + 1;

struct TCursors
{
    bool Loaded = false;
    std::array<QCursor, CursorCount> Cursors;
};

TCursors& Loaded()
{
    static TCursors cursors;
    return cursors;
}

} // namespace BorlexCursorsDetail

void LoadProgramCursors()
{
    using namespace BorlexCursorsDetail;
    TCursors& cursors = Loaded();
    if (cursors.Loaded)
        return;
    for (int i = 0; i < CursorCount; ++i) {
        if (FirstBorlexCursorId + i == BorlexBusyCursorId) {
            cursors.Cursors[static_cast<size_t>(i)] = QCursor(Qt::WaitCursor);
            continue;
        }
        const QPixmap picture =
            QPixmap::fromImage(BitmapFromPNGResource(QStringLiteral("CUR_%1").arg(i + 1)));
        // The hot spot of the drawn cursors is their centre.
        cursors.Cursors[static_cast<size_t>(i)] = QCursor(picture, picture.width() / 2, picture.height() / 2);
    }
    cursors.Loaded = true;
}

QCursor BorlexCursor(int id)
{
    if (id < FirstBorlexCursorId || id > LastBorlexCursorId)
        return QCursor(Qt::ArrowCursor);
    LoadProgramCursors();
    return BorlexCursorsDetail::Loaded().Cursors[static_cast<size_t>(id - FirstBorlexCursorId)];
}
