/*
 * Stores one file-name import format as typed properties and decides from its kind which named
 * groups the expression has to mention. DIRSType turns the stored byte into a kind, ParameterKeys
 * turns the kind into group names, and ClassIsValid looks for these and the object name in the
 * expression text.
 */
#include "documents/standards/TW_DocumentImportRegExStandard.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentImportRegExStandard, TW_Borlex)

void TWClass_DocumentImportRegExStandard::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropRegEx);
    InitProperty<TW_PropertyString>(PropExample);
    InitProperty<TW_PropertyByte>(PropIsDefault);
    if (InitProperty<TW_PropertyByte>(PropDIRSType))
        SetDIRSType(TDIRSType::dirs_Depth);
}

void TWClass_DocumentImportRegExStandard::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10359;
}

QString TWClass_DocumentImportRegExStandard::GetUserClassName() const
{
    return TextOrLocalized(Name(), 8960);
}

TWVariant TWClass_DocumentImportRegExStandard::GetSortValue() const
{
    // An unnamed standard is sorted under the localized fallback text, the same one the user sees,
    // and not as an empty string.
    return TWVariant(GetUserClassName());
}

TDIRSType TWClass_DocumentImportRegExStandard::DIRSType() const
{
    // A stored byte other than 1 reads as the depth kind, so 7 gives dirs_Depth and callers meet
    // no third value.
    return GetPVByte(PropDIRSType) == static_cast<uint8_t>(TDIRSType::dirs_standard)
               ? TDIRSType::dirs_standard
               : TDIRSType::dirs_Depth;
}

QStringList TWClass_DocumentImportRegExStandard::ParameterKeys() const
{
    if (DIRSType() == TDIRSType::dirs_standard)
        return {QString::fromUtf16(DocImportGroupSuffix)};
    return {QString::fromUtf16(DocImportGroupDepthTo), QString::fromUtf16(DocImportGroupDepthFrom)};
}

bool TWClass_DocumentImportRegExStandard::ClassIsValid(TTW_ValidInfo& validInfo)
{
    const QString expression = RegEx();
    QStringList needed = ParameterKeys();
    needed.append(QString::fromUtf16(DocImportGroupObjectName));
    for (const QString& group : needed) {
        // This searches the text and compiles nothing: a depth standard with only OBJECTNAME and
        // DEPTHFROM is refused with 5567, because DEPTHTO is not found.
        if (!expression.contains(group, Qt::CaseInsensitive))
            return validInfo.Refuse(this, DIRSType() == TDIRSType::dirs_standard ? 8733 : 5567);
    }
    return TW_Borlex::ClassIsValid(validInfo);
}
