#include "gui/Ext_NotBuilt.h"

#include "foundation/resources/LocalizedString.h"

#include <QAction>
#include <QWidget>

namespace ExtNotBuiltDetail {

constexpr uint16_t TextNotBuilt = 10250; // "This command is not part of this version of the program yet."

} // namespace ExtNotBuiltDetail

QString NotBuiltHint()
{
    return LocalizedString(ExtNotBuiltDetail::TextNotBuilt);
}

void DisableNotBuilt(QWidget& control)
{
    control.setEnabled(false);
    control.setToolTip(NotBuiltHint());
}

void DisableNotBuilt(QAction& action)
{
    action.setEnabled(false);
    action.setToolTip(NotBuiltHint());
}
