/*
 * Keeps a sorted list of days as strings and turns it into display texts, a file text and
 * measurement records. Each entry starts with an eight-digit key, year first, so plain string
 * order is chronological order; the display text follows from position 8. ReadFileText passes its
 * dates through Add, so typed and loaded dates merge by the same rule. AppendMultiAddRecords joins
 * the listed days with a fraction of a day, the form in which MultiAddTimeOfText returns a typed
 * time.
 */
#include "editor/measurementeditor/TMesEditDateList.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TMesEditDateListDetail {

// Add cuts the display text to this length and ReadFileText takes only lines of exactly this
// length, so a change here affects both.
constexpr int DisplayLength = 10;

// Day 0 is 30 December 1899 and floor drops the time of day: 1.0 gives "18991231", 45292.75 gives
// "20240101".
QString SortKey(double date)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(date))).toString(u"yyyyMMdd"_s);
}

} // namespace TMesEditDateListDetail

int TMesEditDateList::Add(double date)
{
    using namespace TMesEditDateListDetail;
    if (date <= 0)
        return -1;
    const double day = std::floor(date);
    const QString entry = SortKey(day) + Ext_DateToLocalText(day).left(DisplayLength);
    // The first entry not below the new one is both the insert position and the place where the
    // same day would already stand.
    const auto place = std::lower_bound(FEntries.begin(), FEntries.end(), entry);
    const int index = int(place - FEntries.begin());
    // Only the key is compared: after 45292.25, adding 45292.75 returns the index of the existing
    // entry.
    if (place != FEntries.end() && place->left(8) == entry.left(8))
        return index;
    FEntries.insert(index, entry);
    return index;
}

int TMesEditDateList::Remove(int index)
{
    // An index outside the list removes nothing; the first entry is then the one to select, if
    // there is one.
    if (index < 0 || index >= Count())
        return FEntries.isEmpty() ? -1 : 0;
    FEntries.removeAt(index);
    if (FEntries.isEmpty())
        return -1;
    // Removing index 2 selects 1; removing index 0 selects the entry that has moved up to 0.
    return index > 0 ? index - 1 : 0;
}

int TMesEditDateList::IndexOf(double date) const
{
    using namespace TMesEditDateListDetail;
    // The key leaves out the time, so every moment of a listed day finds its entry.
    const QString key = SortKey(date);
    for (int i = 0; i < Count(); ++i)
        if (FEntries[i].left(8) == key)
            return i;
    return -1;
}

double TMesEditDateList::Date(int index) const
{
    if (index < 0 || index >= Count())
        return 0.0;
    // The day is read back from the key, not from the display text, so the user's date format
    // plays no part.
    const QDate day = QDate::fromString(FEntries[index].left(8), u"yyyyMMdd"_s);
    return day.isValid() ? double(QDate(1899, 12, 30).daysTo(day)) : 0.0;
}

QString TMesEditDateList::Display(int index) const
{
    return index < 0 || index >= Count() ? QString() : FEntries[index].mid(8);
}

QStringList TMesEditDateList::Displays() const
{
    QStringList shown;
    for (int i = 0; i < Count(); ++i)
        shown.append(Display(i));
    return shown;
}

QString TMesEditDateList::FileText() const
{
    QString text;
    for (int i = 0; i < Count(); ++i)
        text += Display(i) + u'\n';
    return text;
}

int TMesEditDateList::ReadFileText(const QString& text)
{
    TBorlexStringList lines;
    lines.SetText(text);
    int skipped = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // The length is tested before the text is parsed, so "1.2.2024" with its 8 characters
        // counts as skipped.
        const double date = line.size() == TMesEditDateListDetail::DisplayLength ? Ext_StrToDateLocal(line) : 0.0;
        if (date <= 0) {
            ++skipped;
            continue;
        }
        // A day already in the list is not added again, yet its line does not count as skipped.
        Add(date);
    }
    return skipped;
}

int TMesEditDateList::LoadFile(const QString& fileName)
{
    return ReadFileText(LoadTextFromFile(fileName));
}

void TMesEditDateList::SaveFile(const QString& fileName) const
{
    Ext_SaveTextFile(fileName, FileText());
}

bool MultiAddTimeOfText(const QString& text, double& time)
{
    // Set before the checks, so a refused text leaves 0 in time as well as returning false.
    time = 0.0;
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return true;
    // hh:mm, then :ss, then .zzz (or :zzz) at their places.
    if (typed.size() < 5 || typed[2] != u':' || (typed.size() != 5 && typed.size() != 8 && typed.size() < 10))
        return false;
    // The limit is exclusive, so hour 23 passes and 24 fails; the size check refuses a part that
    // the end of the text cuts short.
    const auto part = [&typed](int from, int length, int limit, int& value) {
        bool ok = false;
        value = typed.mid(from, length).toInt(&ok);
        return ok && typed.mid(from, length).size() == length && value >= 0 && value < limit;
    };
    int hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    if (!part(0, 2, 24, hours) || !part(3, 2, 60, minutes))
        return false;
    if (typed.size() >= 8 && (typed[5] != u':' || !part(6, 2, 60, seconds)))
        return false;
    if (typed.size() >= 10 &&
        ((typed[8] != u'.' && typed[8] != u':' && typed[8] != u',') ||
         !part(9, int(typed.size()) - 9, 1000, milliseconds) || typed.size() > 12))
        return false;
    // The fraction of a second as written: ".5" is 500 ms, ".05" is 50 ms.
    for (qsizetype digits = typed.size() - 9; typed.size() >= 10 && digits < 3; ++digits)
        milliseconds *= 10;
    // Milliseconds of the day over those of a full day: "06:00" gives 21600000 / 86400000 = 0.25.
    time = (((hours * 60.0 + minutes) * 60.0 + seconds) * 1000.0 + milliseconds) / 86400000.0;
    return true;
}

int AppendMultiAddRecords(const TWClass_MeasurementDataType& dataType, const TWClass_Record* presets,
                          const QString& invid, const QString& defaultName, const TMesEditDateList& dates,
                          double time, TWClass_Table& table)
{
    // A sample name in the presets wins over defaultName; it is chosen once because all the
    // records share it.
    const QString name =
        presets && !presets->GetValueEmpty(MesFld_SMPNAME) ? presets->GetValue(MesFld_SMPNAME) : defaultName;
    for (int i = 0; i < dates.Count(); ++i) {
        TWClass_Record* record = table.AppendRecord();
        if (presets)
            record->AssignValues(*presets);
        // The identifying fields are set after the presets are copied, or the presets' values
        // would replace them. The emptied SMPID keeps the copies from sharing the presets' one.
        record->SetValue(MesFld_SMPID, QString());
        record->SetValue(MesFld_INVID, invid);
        // Has to follow the INVID, from which the investigation type is taken.
        record->MES_SetINVTYPEFromID();
        record->SetValue(MesFld_SMPNAME, name);
        // Whole day plus fraction: 45292 + 0.25 is 06:00 on that day.
        dataType.EDIT_SetRecordTimeStamp(*record, dates.Date(i) + time);
    }
    return dates.Count();
}
