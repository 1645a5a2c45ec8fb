#include "gui/TBorlexEditRefusal.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

void RefuseEditValueAt(QWidget* field, const QString& message)
{
    if (!QApplication::focusWidget())
        return;
    const QPoint at = field->mapToGlobal(QPoint(0, field->height()));
    MessageBoxTextAt(message, LocalizedString(1635), mtError, at.x(), at.y());
}

QString OutOfRangeMessage(double minimum, double maximum, int decimals)
{
    const auto bound = [decimals](double value) {
        return decimals > 0 ? Ext_FloatToStrFixed(value, decimals) : QString::number(std::llround(value));
    };
    // The bounds go in as texts so that decimals show as they are.
    return LocalizedStringFmt(1639, {bound(std::min(minimum, maximum)), bound(std::max(minimum, maximum))});
}
