#pragma once

#include "gui/TBorlexSubForm.h"

#include <functional>

class QDropEvent;
class TWOM_Elementar;

// The form in the command area while no command window is in front. A tree node dropped on it
// starts the node's default command (through the main window, which checks the user's rights).
class TMethodPlaceHolder : public TBorlexSubForm
{
public:
    // The node a drag carries when it comes from the object-manager tree view (its selected node);
    // none for any other drag. The main window installs it; without one no drag is accepted.
    using TDraggedNodeResolver = std::function<TWOM_Elementar*(const QDropEvent& event)>;
    static TDraggedNodeResolver SetDraggedNodeResolver(TDraggedNodeResolver resolver);

    explicit TMethodPlaceHolder(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The default command of the dragged node; CWT_Unknown when the drag is not accepted.
    static int DraggedDefaultMethod(const QDropEvent& event);
};
