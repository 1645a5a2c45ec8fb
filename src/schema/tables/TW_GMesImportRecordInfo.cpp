/*
 * Holds the import state of one record and turns it into an explanation and into cell colours for
 * the preview. The explanation comes from the record state, the plausibility message and the three
 * need flags. The colours do not depend on the record state: they follow from the update and
 * validity states that the value infos return for a field.
 */
#include "schema/tables/TW_GMesImportRecordInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GMesImportRecordInfo, TW_Borlex)

void TWClass_GMesImportRecordInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    // The start state is set explicitly because a plain 0 would read as gmirs_WithoutMesParamLink.
    if (InitProperty<TW_PropertyByte>(PropRecordState))
        SetRecordState(gmirs_WithoutMesPointLink);
    InitBorlexClass<TWClass_GMesImportRecordValueInfos>(PropValueInfos);
    InitProperty<TW_PropertyString>(PropPlausiMessage);
    InitProperty<TW_PropertyByte>(PropNeedINVZBEG);
    InitProperty<TW_PropertyByte>(PropNeedINVZEND);
    InitProperty<TW_PropertyByte>(PropNeedINVZNAME);
}

TWClass_GMesImportRecordValueInfos* TWClass_GMesImportRecordInfo::ValueInfos() const
{
    return ChildAs<TWClass_GMesImportRecordValueInfos>(PropValueInfos);
}

bool TWClass_GMesImportRecordInfo::IsImportState() const
{
    const TGMesImportRecordState state = RecordState();
    // Compared one by one because the import states lie in the middle of the enum: a test for
    // values from 6 upwards would also accept the sample data states 8 to 10.
    return state == gmirs_NewImport || state == gmirs_UpdateImport;
}

QString TWClass_GMesImportRecordInfo::GetRecordStateText(bool updateRecords) const
{
    QStringList lines;
    // There is no default, so a state without a case gives an empty text, just like the import
    // states. A new state that blocks the import needs its own case here.
    switch (RecordState()) {
    case gmirs_NewImport:
    case gmirs_UpdateImport:
        break;
    case gmirs_WithoutMesParamLink:
        lines.append(LocalizedString(8939));
        break;
    case gmirs_WithoutMesPointLink:
        lines.append(LocalizedString(8904));
        break;
    case gmirs_WithoutData:
        lines.append(LocalizedString(8940));
        break;
    case gmirs_UpdateIgnore:
        lines.append(LocalizedString(8905));
        lines.append(LocalizedStringFmt(8906, {LocalizedString(8902)}));
        break;
    case gmirs_NewIgnore:
        // The first line is added only when the job looks for existing records; otherwise the text
        // consists of the second line alone.
        if (updateRecords)
            lines.append(LocalizedString(8907));
        lines.append(LocalizedStringFmt(8908, {LocalizedString(8898)}));
        break;
    case gmirs_NotPlausible:
        // The message is passed on as stored. If it is empty, so is the result; use IsImportState,
        // not an empty text, to tell whether the record is imported.
        lines.append(PlausiMessage());
        break;
    case gmirs_WithoutSampleData:
        lines.append(LocalizedString(3639));
        // One marker line for each flag set: with NeedINVZBEG and NeedINVZEND the text has three
        // lines, the general one first.
        if (NeedINVZBEG())
            lines.append(u"#INVZBEG"_s);
        if (NeedINVZEND())
            lines.append(u"#INVZEND"_s);
        if (NeedINVZNAME())
            lines.append(u"#INVNAME"_s);
        break;
    case gmirs_ErrorInSampleData:
        lines.append(LocalizedString(8982));
        break;
    case gmirs_ExistingSampleData:
        lines.append(LocalizedString(8981));
        break;
    }
    return lines.join(u"\r\n"_s);
}

void TWClass_GMesImportRecordInfo::GetCellDrawInfo(int32_t fieldIndex, bool linked, QColor& textColor,
                                                   QColor& backgroundColor) const
{
    TGMesImportValueUpdateState updateState = gmius_WithoutParameter;
    TGMesImportValueValidState validState = gmivs_IsValid;
    // Relies on the child list set up in InitProperties, so the object must be initialised before
    // it is drawn.
    ValueInfos()->GetFieldStates(fieldIndex, linked, updateState, validState);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Tested first, so a field without parameter keeps the disabled text colour of the current
    // palette whatever its validity. Only gmivs_IsInValidEmpty changes its background;
    // gmivs_IsInValid leaves it white.
    if (updateState == gmius_WithoutParameter) {
        textColor = QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        backgroundColor = validState == gmivs_IsInValidEmpty ? QColor(217, 151, 149) : white;
        return;
    }
    // Both validity tests come before the update state and outrank it: an invalid value with
    // gmius_Update gets the red of the invalid cells, not the violet of the update.
    if (validState == gmivs_IsInValidEmpty) {
        textColor = white;
        backgroundColor = QColor(217, 151, 149);
        return;
    }
    if (validState == gmivs_IsInValid) {
        textColor = white;
        backgroundColor = QColor(192, 80, 77);
        return;
    }
    textColor = black;
    switch (updateState) {
    case gmius_Keep:
        backgroundColor = QColor(215, 228, 188);
        break;
    case gmius_Update:
    // Shares its colour with gmius_Update, so the preview does not tell the two apart.
    case gmius_NoUpdate:
        backgroundColor = QColor(178, 161, 199);
        break;
    case gmius_Calculate:
        backgroundColor = QColor(149, 179, 215);
        break;
    // Takes the update states not listed above, so a newly added state shows up in this green
    // until it gets its own case.
    default:
        backgroundColor = QColor(166, 194, 107);
        break;
    }
}
