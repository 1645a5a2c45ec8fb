#pragma once

class QAction;
class QString;
class QWidget;

// A control whose work belongs to a part of the program not built yet: it is disabled and its
// tooltip says so (text 10250), so that nothing the program offers does nothing.
QString NotBuiltHint();
void DisableNotBuilt(QWidget& control);
void DisableNotBuilt(QAction& action);
