#pragma once

#include <functional>

class QDropEvent;
class QEvent;
class TWOM_Elementar;

// A node of the object-manager tree dragged onto a widget, taken as a copy: a drag that enters or
// moves over the widget is accepted while draggedNode names a node for it, and the drop of such a
// node is accepted and the node handed to dropped. True when the event was a drag or drop event
// (handled here), false for any other event.
bool HandleNodeDragEvent(QEvent* event, const std::function<TWOM_Elementar*(const QDropEvent&)>& draggedNode,
                         const std::function<void(TWOM_Elementar* node)>& dropped);
