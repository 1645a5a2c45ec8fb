/*
 * Refuses numbers an editor cannot keep and says why beside the field. RefuseSurplusDecimals
 * chains the helpers: ScaleDecimals turns the scale into a decimal count, DecimalsRefusal compares
 * the number with its rounded form, and RefuseEditValueAt shows the message.
 */
#include "gui/TBorlexEditRefusal.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "gui/TBorlexSpinEdit.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>

void RefuseEditValueAt(QWidget* field, const QString& message)
{
    // No widget has the focus once the user has switched to another program, so no message comes
    // up then.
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

QString DecimalsRefusal(double number, int decimals)
{
    const int kept = std::max(decimals, 0);
    // 1.25 with 1 decimal is 0.05 away from its rounded value, far above the tolerance of 1.25e-9,
    // so it is refused; the tolerance absorbs binary rounding noise.
    if (std::abs(number - Ext_RoundHalfUpTo(number, -kept)) <= 1e-9 * std::max(1.0, std::abs(number)))
        return QString();
    // "In this data field only whole numbers ..." / "Numbers can only be entered here with maximum %d decimal places."
    return kept == 0 ? LocalizedString(8897) : LocalizedStringFmt(11527, {QString::number(kept)});
}

int ScaleDecimals(double scale)
{
    // Counts trailing zeros: 100 goes to 10 and then to 1, giving 2, while 25 gives 0.
    int decimals = 0;
    for (double units = std::abs(std::round(scale)); units >= 10 && std::fmod(units, 10) == 0; units /= 10)
        ++decimals;
    return decimals;
}

bool RefuseSurplusDecimals(TBorlexSpinEdit* edit, double scale, double storedShown)
{
    const QString refusal = DecimalsRefusal(edit->Value(), ScaleDecimals(scale));
    if (refusal.isEmpty())
        return false;
    // The stored value goes back first, so the field already shows it when the message appears.
    edit->SetValue(storedShown);
    RefuseEditValueAt(edit, refusal);
    return true;
}
