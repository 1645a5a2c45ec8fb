/*
 * Keeps a time line's absolute start and end as serial day numbers, whose whole part is the day
 * and whose fraction is the time. The defaults come from the current year, and portal text can
 * replace them through AssignPortalParams. AddCalculatedLocTypeVars derives week, month and year
 * limits from the two stored values each time it runs, so nothing derived has to be kept in step.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineAxisRange, TWClass_QVC_Elementar)

namespace TWQVCTimeLineAxisRangeDetail {

// Day 0 is 30 December 1899, so 1 January 1900 gives 2.0. The result is a midnight, without a
// fraction.
double DayNumber(const QDate& date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

// Rounding down drops the time of day: 45000.75 and 45000.0 give the same date.
QDate DateOf(double dayNumber)
{
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(dayNumber)));
}

// A serial day number or a "dd.mm.yyyy" date (with an optional time); the date error otherwise.
double PortalDateTime(const QString& text)
{
    double value = 0.0;
    // The number is tried first, so a text that reads as a number never reaches the date parser.
    if (Ext_TryStrToFloat(text, value))
        return value;
    if (Ext_TryStrToDateTimeDMY(text.trimmed(), value))
        return value;
    throw EBorlexError::CreateRes(6045);
}

} // namespace TWQVCTimeLineAxisRangeDetail

void TWClass_QVC_TimeLineAxisRange::InitProperties()
{
    using namespace TWQVCTimeLineAxisRangeDetail;
    TWClass_QVC_Elementar::InitProperties();
    const int year = QDate::currentDate().year();
    // The default is set only when InitProperty answers true. In 2024 the range would run from 1
    // January 2023 to 1 January 2025.
    if (InitProperty<TW_PropertyDateTime>(PropStartAbsolute))
        SetStartAbsolute(DayNumber(QDate(year - 1, 1, 1)));
    if (InitProperty<TW_PropertyDateTime>(PropEndAbsolute))
        SetEndAbsolute(DayNumber(QDate(year + 1, 1, 1)));
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_TimeLineAxisRange::GetUserClassName() const
{
    return LocalizedString(3397);
}

void TWClass_QVC_TimeLineAxisRange::AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& calcVars)
{
    using namespace TWQVCTimeLineAxisRangeDetail;
    const QDate start = DateOf(StartAbsolute());
    const QDate end = DateOf(EndAbsolute());
    // Qt numbers the weekdays from Monday 1 to Sunday 7. A Wednesday (3) thus moves back 2 days to
    // its Monday, and for the end 4 days forward to its Sunday.
    const double weekStart = DayNumber(start.addDays(1 - start.dayOfWeek()));
    // Sunday 23:59:59.999 of the end's week.
    const double weekEnd = DayNumber(end.addDays(7 - end.dayOfWeek())) + (86400000.0 - 1.0) / 86400000.0;
    // Only 55, 56 and 66 can carry a time of day. 58 and 60 are midnight at the start of the last
    // day, not its end.
    const struct
    {
        int32_t Id;
        double Value;
    } vars[] = {
        {55, StartAbsolute()},
        {56, EndAbsolute()},
        {65, weekStart},
        {66, weekEnd},
        {57, DayNumber(QDate(start.year(), start.month(), 1))},
        {58, DayNumber(QDate(end.year(), end.month(), end.daysInMonth()))},
        {59, DayNumber(QDate(start.year(), 1, 1))},
        {60, DayNumber(QDate(end.year(), 12, 31))},
    };
    // General notation with "." and 15 digits: twelve would round the last millisecond of a week
    // up into the next day.
    for (const auto& var : vars)
        calcVars.AddValueOnce(var.Id, QString::number(var.Value, 'g', 15));
}

int32_t TWClass_QVC_TimeLineAxisRange::GetPortalParameterInfo(QStringList* list) const
{
    // A null list is allowed and asks for the count alone.
    if (list) {
        const QString type = u" ("_s + LocalizedString(3444) + u')';
        list->append(LocalizedString(3393) + type);
        list->append(LocalizedString(3396) + type);
    }
    return 2;
}

QString TWClass_QVC_TimeLineAxisRange::GetPortalName() const
{
    return u"TimeLineAxisRange"_s;
}

void TWClass_QVC_TimeLineAxisRange::AssignPortalParams(const QStringList& values)
{
    using namespace TWQVCTimeLineAxisRangeDetail;
    // A value that is not given falls back to the stored one, and entries after the second are
    // ignored.
    const double start = values.size() > 0 ? PortalDateTime(values[0]) : StartAbsolute();
    const double end = values.size() > 1 ? PortalDateTime(values[1]) : EndAbsolute();
    SetStartAbsolute(start);
    SetEndAbsolute(end);
}

void TWClass_QVC_TimeLineAxisRange::GetPortalParams(QStringList& values) const
{
    // The caller's list is replaced here, whereas GetPortalParameterInfo appends to it.
    values.clear();
    const auto text = [](double value) -> QString {
        return Ext_DateToLocalText(value) + u' ' + Ext_TimeToStrHM(value);
    };
    values.append(u"Param1="_s + text(StartAbsolute()));
    values.append(u"Param2="_s + text(EndAbsolute()));
}
