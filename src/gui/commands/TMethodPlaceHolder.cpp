/*
 * Fills the command area when no command window is in front and turns a node dropped on it into
 * the start of that node's default command. A resolver installed from outside tells which node a
 * drag carries; entering, moving and dropping each ask it anew, so nothing is remembered between
 * the events.
 */
#include "gui/commands/TMethodPlaceHolder.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodHandler.h"
#include "foundation/hooks/TBorlexHook.h"

#include <QDropEvent>

namespace TMethodPlaceHolderDetail {

// Initialised at compile time, so it is ready before static initialisers in other sources run.
constinit TBorlexFunctionHook<TMethodPlaceHolder::TDraggedNodeResolver>
    ResolverHook(u"TMethodPlaceHolder::SetDraggedNodeResolver");
const TBorlexHookRegistration ResolverHookRegistered(ResolverHook);

} // namespace TMethodPlaceHolderDetail

TMethodPlaceHolder::TDraggedNodeResolver
TMethodPlaceHolder::SetDraggedNodeResolver(TDraggedNodeResolver resolver)
{
    return TMethodPlaceHolderDetail::ResolverHook.Install(std::move(resolver));
}

TMethodPlaceHolder::TMethodPlaceHolder(QWidget* parent) : TBorlexSubForm(parent)
{
    // Without this Qt delivers no drag or drop events to the widget.
    setAcceptDrops(true);
}

int TMethodPlaceHolder::DraggedDefaultMethod(const QDropEvent& event)
{
    const TDraggedNodeResolver& resolver = TMethodPlaceHolderDetail::ResolverHook.Current();
    const TWOM_Elementar* node = resolver ? resolver(event) : nullptr;
    return NodeDefaultMethod(node);
}

void TMethodPlaceHolder::dragEnterEvent(QDragEnterEvent* event)
{
    if (DraggedDefaultMethod(*event) != CWT_Unknown)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMethodPlaceHolder::dragMoveEvent(QDragMoveEvent* event)
{
    if (DraggedDefaultMethod(*event) != CWT_Unknown)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMethodPlaceHolder::dropEvent(QDropEvent* event)
{
    const int method = DraggedDefaultMethod(*event);
    if (method == CWT_Unknown) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Posted rather than called, so the command does not start inside the drop event.
    PostBorlexMessage({bmc_StartMethod, method, {}});
}
