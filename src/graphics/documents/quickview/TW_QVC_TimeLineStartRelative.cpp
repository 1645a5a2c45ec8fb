/*
 * Keeps a time line's relative start as a number and a unit, ten years by default. Portal input is
 * checked completely before the setters run, so a rejected value leaves the old pair in place.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineStartRelative, TWClass_QVC_Elementar)

void TWClass_QVC_TimeLineStartRelative::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropStartRelativeType))
        SetStartRelativeType(tiaxrt_years);
    if (InitProperty<TW_PropertyWord32>(PropStartRelative))
        SetStartRelative(10);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_TimeLineStartRelative::GetUserClassName() const
{
    return LocalizedString(3572).trimmed() + u"..."_s;
}

int32_t TWClass_QVC_TimeLineStartRelative::GetPortalParameterInfo(QStringList* list) const
{
    if (list) {
        list->append(LocalizedString(10111));
        list->append(LocalizedString(5734));
    }
    return 2;
}

QString TWClass_QVC_TimeLineStartRelative::GetPortalName() const
{
    // The same text as the user class name without the dots, so the portal name follows the
    // localized resource.
    return LocalizedString(3572).trimmed();
}

void TWClass_QVC_TimeLineStartRelative::AssignPortalParams(const QStringList& values)
{
    if (values.size() != 2)
        return;
    const auto whole = [](const QString& text) {
        bool ok = false;
        // Surrounding blanks are accepted, but an empty text, "-1" and "2.5" fail the conversion
        // and raise the error.
        const uint value = text.trimmed().toUInt(&ok);
        if (!ok)
            throw EBorlexError::CreateRes(6067);
        return value;
    };
    const uint count = whole(values[0]);
    const uint unit = whole(values[1]);
    // The number of units is stored as a byte.
    if (count > 255)
        throw EBorlexError::CreateRes(11300);
    // The position in this table is the portal's unit number, so reordering it changes what
    // callers get.
    static constexpr TTimeRange Units[] = {tiaxrt_minutes, tiaxrt_hours, tiaxrt_days, tiaxrt_months, tiaxrt_years};
    SetStartRelative(count);
    // Unit 3 picks months. Unit 5 would lie past the table, so the test turns it into years.
    SetStartRelativeType(unit < 5 ? Units[unit] : tiaxrt_years);
}
