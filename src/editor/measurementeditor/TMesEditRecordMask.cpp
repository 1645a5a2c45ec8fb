/*
 * Holds the record mask's rules and the saving and loading of its defaults file, with no state
 * kept between calls. The data type turns a record into lines and back; the code here adds the
 * file access and the checks. LoadDefaultsFile leaves the checking to ApplyDefaultsText, which
 * tests the first two lines before it lets the data type change the record.
 */
#include "editor/measurementeditor/TMesEditRecordMask.h"

#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_Record.h"

using namespace Qt::StringLiterals;

namespace TMesEditRecordMaskDetail {

constexpr uint16_t TextInvalidPresets = 7436;   // "Invalid presets !"
constexpr uint16_t TextOtherDataType = 7437;    // the presets were saved for another data type
constexpr char16_t DefaultsHeader[] = u"[MESDEFAULTS]";

} // namespace TMesEditRecordMaskDetail

QStringList TMesEditRecordMask::Qualifiers(const TWClass_FieldDef& field)
{
    if (field.Field_Dec() > 0)
        return {QString(), u"<"_s, u">"_s};
    return {QString(), u"<"_s};
}

QString TMesEditRecordMask::GroupOfEntry(const QString& entry)
{
    // Searching from the end lets a group name hold brackets of its own: "Metals [sum] [MET]"
    // gives "MET". A "]" with no "[" before it gives an empty text.
    const qsizetype close = entry.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : entry.lastIndexOf(u'[', close);
    if (open < 0)
        return QString();
    return entry.mid(open + 1, close - open - 1);
}

// GroupOfEntry reads the descriptor back out of this form, so the brackets must stay at the end.
QString TMesEditRecordMask::GroupEntry(const QString& name, const QString& descriptor)
{
    return name + u" ["_s + descriptor + u']';
}

bool TMesEditRecordMask::DateRequired(TMode mode, const TWClass_MeasurementDataType& dataType)
{
    // Presets never need a date, whatever the data type.
    return mode == rmm_DataSet && dataType.Option_WithDateTime();
}

bool TMesEditRecordMask::CanKeepExtension(const TWClass_Record& record, int fieldIndex)
{
    return !record.GetValueEmpty(fieldIndex);
}

void TMesEditRecordMask::SaveDefaultsFile(const TWClass_MeasurementDataType& dataType,
                                          const TWClass_Record& record, const QString& fileName)
{
    TBorlexStringList lines;
    dataType.EDIT_GetDefaultRecordText(record, lines);
    QString text;
    for (int i = 0; i < lines.Count(); ++i)
        text += lines[i] + u'\n';
    Ext_SaveUTF8TextFile(fileName, text);
}

uint16_t TMesEditRecordMask::LoadDefaultsFile(const TWClass_MeasurementDataType& dataType,
                                              TWClass_Record& record, const QString& fileName)
{
    return ApplyDefaultsText(dataType, record, LoadTextFromFile(fileName));
}

uint16_t TMesEditRecordMask::ApplyDefaultsText(const TWClass_MeasurementDataType& dataType,
                                               TWClass_Record& record, const QString& text)
{
    using namespace TMesEditRecordMaskDetail;
    TBorlexStringList lines;
    lines.SetText(text);
    // The emptiness test must come first, since lines[0] needs a line to exist. Blanks around the
    // header are ignored, but its case counts.
    if (lines.IsEmpty() || lines[0].trimmed() != QString::fromUtf16(DefaultsHeader))
        return TextInvalidPresets;
    // The second line names the data type in brackets; a text with only the header is refused here
    // too.
    if (lines.Count() < 2 || lines[1].trimmed() != u'[' + dataType.Descriptor() + u']')
        return TextOtherDataType;
    // Reached only after both checks, so a refused text leaves the record as it was; the lines
    // passed on still include the two header lines.
    dataType.EDIT_SetDefaultRecordText(record, lines);
    return 0;
}
