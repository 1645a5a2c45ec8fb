/*
 * Places a control at an edge of its parent, or over its whole area, and repeats that when the
 * parent is resized. Apply removes the control's previous alignment object and creates a new one,
 * which watches the parent through an event filter and calls Place at once and on each Resize.
 */
#include "gui/TBorlexAlignment.h"

#include <QEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace TBorlexAlignmentDetail {

// findChild goes by Qt's meta object, which this class shares with QObject, so the name is what
// picks the alignment out among the control's children.
const QString ObjectName = u"BorlexAlignment"_s;

} // namespace TBorlexAlignmentDetail

TBorlexAlignment::TBorlexAlignment(QWidget* control, TBorlexAlign align, const QMargins& margins)
    : QObject(control), FControl(control), FAlign(align), FMargins(margins)
{
    setObjectName(TBorlexAlignmentDetail::ObjectName);
    // The parent is watched as it is now; a control moved to another parent needs Apply again.
    if (QWidget* parent = control->parentWidget())
        parent->installEventFilter(this);
    // The distance is measured once, replacing the right margin passed in: parent width 200 and
    // right() 189 give 10. In a parent widened to 300, a control 50 wide then moves to x = 240.
    if (align == bal_AnchorTopRight && control->parentWidget())
        FMargins.setRight(control->parentWidget()->width() - control->geometry().right() - 1);
    Place();
}

void TBorlexAlignment::Apply(QWidget* control, TBorlexAlign align, const QMargins& margins)
{
    if (!control)
        return;
    // Direct children only, since controls nested inside this one may carry alignments under the
    // same name. Deleting null is harmless.
    delete control->findChild<TBorlexAlignment*>(TBorlexAlignmentDetail::ObjectName,
                                                 Qt::FindDirectChildrenOnly);
    if (align != bal_None)
        new TBorlexAlignment(control, align, margins);
}

TBorlexAlign TBorlexAlignment::AlignOf(const QWidget* control)
{
    const auto* alignment = control ? control->findChild<TBorlexAlignment*>(
                                          TBorlexAlignmentDetail::ObjectName, Qt::FindDirectChildrenOnly)
                                    : nullptr;
    return alignment ? alignment->FAlign : bal_None;
}

bool TBorlexAlignment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == FControl->parentWidget())
        Place();
    // The parent must still handle its own event, so nothing is held back.
    return false;
}

void TBorlexAlignment::Place()
{
    const QWidget* parent = FControl->parentWidget();
    if (!parent)
        return;
    const QRect area = parent->rect().marginsRemoved(FMargins);
    const QSize own = FControl->size();
    switch (FAlign) {
    case bal_None:
        break;
    case bal_Top:
        FControl->setGeometry(area.left(), area.top(), area.width(), own.height());
        break;
    case bal_Bottom:
        // bottom() is the last row inside the area, hence the + 1: rows 0 to 99 and a height of 20
        // give y = 80.
        FControl->setGeometry(area.left(), area.bottom() - own.height() + 1, area.width(), own.height());
        break;
    case bal_Left:
        FControl->setGeometry(area.left(), area.top(), own.width(), area.height());
        break;
    case bal_Right:
        FControl->setGeometry(area.right() - own.width() + 1, area.top(), own.width(), area.height());
        break;
    case bal_Client:
        FControl->setGeometry(area);
        break;
    case bal_AnchorTopRight:
        FControl->move(parent->width() - FMargins.right() - own.width(), FControl->y());
        break;
    }
}
