/*
 * Holds the editor's settings for one data type, fills them from the registry section named by the
 * type's descriptor, and applies two of them: the colour rules and the time step of fast input.
 * Most settings are properties with generated access, while the default record and the time span
 * are runtime fields that need their own creation, copying and release. ReadFromRegistry replaces
 * the settings as a group; the write functions store single values directly in the registry and
 * leave the loaded settings as they are.
 */
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Conditions.h"
#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/tables/TW_Record.h"

#include <QColor>

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesEdit_DatTypOptions, TW_Borlex)

const QString TWClass_MesEdit_DatTypOptions::AllParameters = u"NULL"_s;
const QString TWClass_MesEdit_DatTypOptions::UsedParameters = u"UsedCols"_s;
const QString TWClass_MesEdit_DatTypOptions::LaboratoryOrder = u"LabOrder"_s;
const QString TWClass_MesEdit_DatTypOptions::AdHocProgram = u"ad hoc"_s;
const QString TWClass_MesEdit_DatTypOptions::RegistryKey = u"ChildWindows\\MesEdit\\"_s;

namespace TWMesEditDatTypOptionsDetail {

// The position in this array is the page index, while the property keeps the name. A new name also
// needs GraphicPageCount raised, as the search and the bounds check rely on it.
const char16_t* const GraphicPageNames[] = {u"ColumnChart", u"RowChart",    u"Plausibilities",
                                            u"Formulas",    u"ListCompare", u"IonBalance"};
constexpr int GraphicPageCount = 6;

// Names match in either case; an unknown or empty name gives black.
QColor ColorOfName(const QString& name)
{
    if (name.compare(u"RED"_s, Qt::CaseInsensitive) == 0)
        return QColor(255, 0, 0);
    if (name.compare(u"GREEN"_s, Qt::CaseInsensitive) == 0)
        return QColor(0, 128, 0);
    if (name.compare(u"BLUE"_s, Qt::CaseInsensitive) == 0)
        return QColor(0, 0, 255);
    if (name.compare(u"YELLOW"_s, Qt::CaseInsensitive) == 0)
        return QColor(255, 255, 0);
    return QColor(0, 0, 0);
}

// Only capital letters count, in whatever order; other characters are ignored, so "BU" is bold and
// underlined and "bu" is plain.
int StyleOfLetters(const QString& letters)
{
    int style = 0;
    if (letters.contains(u'B'))
        style |= TWClass_MesEdit_DatTypOptions::StyleBold;
    if (letters.contains(u'U'))
        style |= TWClass_MesEdit_DatTypOptions::StyleUnderline;
    if (letters.contains(u'I'))
        style |= TWClass_MesEdit_DatTypOptions::StyleItalic;
    if (letters.contains(u'S'))
        style |= TWClass_MesEdit_DatTypOptions::StyleStrikeOut;
    return style;
}

// Calendar months added to a date-time; the day is clamped to the last day of the month reached
// and the time of day kept.
double AddMonths(double dateTime, int32_t months)
{
    if (months == 0)
        return dateTime;
    const double whole = std::trunc(dateTime);
    // Dates before day zero are negative, but their fraction still counts forward as time of day:
    // -1.25 is day -1 at 6:00. The sign is therefore dropped here and given back at the end
    // according to the day reached.
    const double timeOfDay = std::fabs(dateTime - whole);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!Ext_CivilDateOfDay(static_cast<int32_t>(whole), year, month, day))
        return dateTime;
    // Months are counted through from year 0. For 31 January 2023 plus one month the index is
    // 24277, which gives year 2023 and month 2; the day then goes down from 31 to 28.
    const int64_t monthIndex = int64_t(year) * 12 + (month - 1) + months;
    // Integer division cuts towards zero, so negative indexes are shifted by 11 to round down: -1
    // becomes year -1, month 12.
    year = static_cast<int>(monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12);
    month = static_cast<int>(monthIndex - int64_t(year) * 12) + 1;
    int32_t dayCount = 0;
    // Every month has 28 days, so the search stops there; a date that still cannot be converted
    // leaves the input unchanged.
    while (day > 28 && !Ext_DayOfCivilDate(year, month, day, dayCount))
        --day;
    if (!Ext_DayOfCivilDate(year, month, day, dayCount))
        return dateTime;
    return dayCount >= 0 ? dayCount + timeOfDay : dayCount - timeOfDay;
}

} // namespace TWMesEditDatTypOptionsDetail

void TWClass_MesEdit_DatTypOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropMesProgram))
        SetMesProgram(AllParameters);
    InitProperty<TW_PropertyString>(PropParameterGroup);
    InitProperty<TW_PropertyByte>(PropShowParameterGroups);
    InitProperty<TW_PropertyByte>(PropShowGraphics);
    InitProperty<TW_PropertyString>(PropGraphicsPage);
    InitProperty<TW_PropertyByte>(PropShowExtMesValues);
    InitProperty<TW_PropertyByte>(PropBelowLimitColor);
    InitProperty<TW_PropertyString>(PropCompListName);
    InitProperty<TW_PropertyByte>(PropFastInput);
    // The starting value differs from ReadFromRegistry, which falls back to RecordDefaultNone when
    // the registry holds no kind.
    if (InitProperty<TW_PropertyInt16>(PropRecordDefault))
        SetRecordDefault(RecordDefaultStored);
    InitBorlexClass<TWClass_StringList>(PropColorList);
    if (InitProperty<TW_PropertyByte>(PropCurrentUserUseRuler))
        SetCurrentUserUseRuler(true);
    InitProperty<TW_PropertyByte>(PropSaveRulerRangeBetweenMesPoints);
}

void TWClass_MesEdit_DatTypOptions::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FDataDefaults = TW_Borlex::CreateRoot<TWClass_Record>();
    TimeSpanYear = TimeSpanMonth = TimeSpanDay = TimeSpanHour = TimeSpanMinute = 0;
}

void TWClass_MesEdit_DatTypOptions::DoneRuntimeFields()
{
    // Released before the base class clears up, in the reverse order of InitRuntimeFields.
    FDataDefaults.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_MesEdit_DatTypOptions::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The cast gives null for a null source or one of another class; then only the base part is
    // copied.
    const auto* options = dynamic_cast<const TWClass_MesEdit_DatTypOptions*>(source);
    if (!options)
        return;
    TimeSpanYear = options->TimeSpanYear;
    TimeSpanMonth = options->TimeSpanMonth;
    TimeSpanDay = options->TimeSpanDay;
    TimeSpanHour = options->TimeSpanHour;
    TimeSpanMinute = options->TimeSpanMinute;
    // Values are copied into this object's own record, so later changes to one object's defaults
    // do not reach the other.
    if (FDataDefaults && options->FDataDefaults)
        FDataDefaults->AssignValues(*options->FDataDefaults);
}

TWClass_StringList* TWClass_MesEdit_DatTypOptions::ColorList() const
{
    return ChildAs<TWClass_StringList>(PropColorList);
}

int TWClass_MesEdit_DatTypOptions::GraphicPageIndex() const
{
    const QString page = GraphicsPage();
    for (int i = 0; i < TWMesEditDatTypOptionsDetail::GraphicPageCount; ++i) {
        if (page.compare(QString::fromUtf16(TWMesEditDatTypOptionsDetail::GraphicPageNames[i]),
                         Qt::CaseInsensitive) == 0)
            return i;
    }
    // An unknown or empty page name falls back to the column chart.
    return 0;
}

void TWClass_MesEdit_DatTypOptions::SetGraphicPageIndex(int index)
{
    SetGraphicsPage(GraphicPageName(index));
}

QString TWClass_MesEdit_DatTypOptions::GraphicPageName(int index)
{
    // Indexes outside the table become 0, so 6 or -1 both give "ColumnChart".
    if (index < 1 || index >= TWMesEditDatTypOptionsDetail::GraphicPageCount)
        index = 0;
    return QString::fromUtf16(TWMesEditDatTypOptionsDetail::GraphicPageNames[index]);
}

void TWClass_MesEdit_DatTypOptions::ReadFromRegistry(const TWClass_MeasurementDataType& dataType)
{
    // An ad hoc program keeps all of its current settings: nothing below is read, not even colours
    // or the time span.
    if (MesProgram() == AdHocProgram)
        return;
    const QString section = dataType.Descriptor();
    const QString program = ExtReg_ReadString(RegistryKey, section, u"MesProg"_s, AllParameters);
    // The registry may hold the localized text 6568 in place of a program name; it is turned into
    // the language-independent AllParameters.
    SetMesProgram(program == LocalizedString(6568) ? AllParameters : program);
    SetParameterGroup(ExtReg_ReadString(RegistryKey, section, u"ParameterGroup"_s, QString()));
    SetShowParameterGroups(ExtReg_ReadBool(RegistryKey, section, u"ShowStfGrp"_s, true));
    SetShowGraphics(ExtReg_ReadBool(RegistryKey, section, u"ShowGraphics"_s, false));
    SetGraphicsPage(ExtReg_ReadString(RegistryKey, section, u"GraphicPage"_s, u"ColumnChart"_s));
    SetShowExtMesValues(ExtReg_ReadBool(RegistryKey, section, u"ShowExtMesValues"_s, false));
    SetBelowLimitColor(ExtReg_ReadBool(RegistryKey, section, u"BelowLimitColor"_s, false));
    SetCompListName(ExtReg_ReadString(RegistryKey, section, u"CompareList"_s, QString()));
    SetFastInput(ExtReg_ReadBool(RegistryKey, section, u"FastInput"_s, false));
    TimeSpanYear = ExtReg_ReadInteger(RegistryKey, section, u"FastInput_Year"_s, 0);
    TimeSpanMonth = ExtReg_ReadInteger(RegistryKey, section, u"FastInput_Month"_s, 0);
    TimeSpanDay = ExtReg_ReadInteger(RegistryKey, section, u"FastInput_Day"_s, 0);
    TimeSpanHour = ExtReg_ReadInteger(RegistryKey, section, u"FastInput_Hour"_s, 0);
    TimeSpanMinute = ExtReg_ReadInteger(RegistryKey, section, u"FastInput_Minute"_s, 0);

    int32_t kind = ExtReg_ReadInteger(RegistryKey, section, u"Defaults"_s, RecordDefaultNone);
    // The value comes from outside and is later compared with the known kinds, so a number out of
    // range is treated as no defaults.
    if (kind < RecordDefaultNone || kind > RecordDefaultPreviousWithINVID)
        kind = RecordDefaultNone;
    SetRecordDefault(static_cast<int16_t>(kind));
    // For the other kinds, and for an empty text, the default record keeps what it held before.
    if (kind == RecordDefaultStored) {
        TBorlexStringList lines;
        lines.SetText(ExtReg_ReadString(RegistryKey, section, u"DefaultValues"_s, QString()));
        if (!lines.IsEmpty())
            dataType.EDIT_SetDefaultRecordText(*FDataDefaults, lines);
    }

    TWClass_StringList* colors = ColorList();
    // Emptied first, so that reading again does not append a second set. Three entries are then
    // added even when the registry has none, and an empty one makes GetColorByExpr stop there:
    // without Color0, Color1 and Color2 have no effect.
    colors->Clear();
    for (const QString& name : {u"Color0"_s, u"Color1"_s, u"Color2"_s})
        colors->AddString(ExtReg_ReadString(RegistryKey, section, name, QString()));

    SetCurrentUserUseRuler(ExtReg_ReadBool(RegistryKey, section, u"UseTimeRangeController"_s, true));
    SetSaveRulerRangeBetweenMesPoints(ExtReg_ReadBool(RegistryKey, section, u"SaveControllerRange"_s, false));
}

bool TWClass_MesEdit_DatTypOptions::GetColorByExpr(const QString& fieldName, QColor& fontColor, int& style,
                                                   double value) const
{
    using namespace TWMesEditDatTypOptionsDetail;
    // The four style bits are cleared even if no rule matches, while other bits stay. fontColor is
    // written only on a match, so the caller must give it a starting value.
    style &= ~(StyleBold | StyleItalic | StyleUnderline | StyleStrikeOut);
    bool result = false;
    const TWClass_StringList* colors = ColorList();
    for (qsizetype entry = 0; entry < colors->Count(); ++entry) {
        QStringList parts;
        for (const QString& part : colors->GetString(entry).split(u';')) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                parts.append(trimmed);
        }
        // An incomplete rule ends the rules after it as well.
        if (parts.size() < 2)
            break;
        // Part 0 is the colour and each later part a condition, with optional style letters after
        // "@". The loop does not stop at a match, so the last matching condition of the last
        // matching rule decides.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString& part = parts[i];
            const qsizetype at = part.indexOf(u'@');
            const QString condition = at < 0 ? part : part.left(at);
            if (!Ext_CheckNamedLimit(condition, fieldName, value))
                continue;
            result = true;
            fontColor = ColorOfName(parts[0]);
            // Styles replace each other and do not add up: if the first condition has "@BU" and a
            // later one without letters also matches, the text ends up plain.
            style = (style & ~(StyleBold | StyleItalic | StyleUnderline | StyleStrikeOut)) |
                    (at < 0 ? 0 : StyleOfLetters(part.mid(at + 1)));
        }
    }
    return result;
}

double TWClass_MesEdit_DatTypOptions::AddTimeSpan(double dateTime) const
{
    // Years and months are added in two steps, and each may shorten the day. From 29 February
    // 2024, one year and one month lead over 28 February 2025 to 28 March 2025, whereas 13 months
    // at once would give 29 March.
    double result = TWMesEditDatTypOptionsDetail::AddMonths(dateTime, TimeSpanYear * 12);
    result = TWMesEditDatTypOptionsDetail::AddMonths(result, TimeSpanMonth);
    // A date-time counts in days, so 6 hours add 0.25 and 90 minutes 0.0625; these parts carry
    // over midnight and month ends by themselves.
    return result + TimeSpanDay + TimeSpanHour / 24.0 + TimeSpanMinute / 1440.0;
}

// The descriptor must be that of the data type and valueName one of the names used in
// ReadFromRegistry, or the value is not found at the next read.
void TWClass_MesEdit_DatTypOptions::WriteRegistryString(const QString& descriptor, const QString& valueName,
                                                        const QString& value)
{
    ExtReg_WriteString(RegistryKey, descriptor, valueName, value);
}

void TWClass_MesEdit_DatTypOptions::WriteRegistryBool(const QString& descriptor, const QString& valueName,
                                                      bool value)
{
    ExtReg_WriteBool(RegistryKey, descriptor, valueName, value);
}
