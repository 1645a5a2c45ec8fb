/*
 * Resets, fills and words the record in which a check reports its finding. Refuse stores the text
 * along with the failure, while ValidMessageByErrorNumber builds it on request from the stored
 * number and arguments.
 */
#include "foundation/model/TTW_ValidInfo.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"

void TTW_ValidInfo::Clear()
{
    // The assignment below also resets the fields that say where the check applies, so a caller
    // fills those after clearing, not before.
    const bool isWarning = IsWarning;
    *this = TTW_ValidInfo();
    IsWarning = isWarning;
}

bool TTW_ValidInfo::Refuse(TW_Borlex* invalidClass, uint16_t textNumber, bool invalidEmpty)
{
    IsValid = false;
    InvalidEmpty = invalidEmpty;
    InvalidClass = invalidClass;
    ErrorNumber = textNumber;
    ErrorMessage = LocalizedString(textNumber);
    return false;
}

TW_Borlex* TTW_ValidInfo::FindVisibleInvalidClass() const
{
    return InvalidClass ? InvalidClass->TreeViewUI_FindVisibleClass() : nullptr;
}

QString TTW_ValidInfo::ValidMessageByErrorNumber() const
{
    // Text numbers are 16-bit; anything else has no text.
    if (ErrorNumber <= 0 || ErrorNumber > 0xFFFF)
        return QString();
    const auto number = static_cast<uint16_t>(ErrorNumber);
    switch (number) {
    case 1855:
        return LocalizedStringFmt(number, {TWVariant(QString(ErrorChar))});
    case 8894:
        return LocalizedStringFmt(number, {TWVariant(InFieldMaxLen)});
    default:
        return LocalizedString(number);
    }
}
