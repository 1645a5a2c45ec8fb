#pragma once

#include "foundation/model/TDictionaryQueryRestriction.h"

#include <QChar>
#include <QString>

#include <cstdint>

class TW_Borlex;

// Which rules a layer check applies.
enum class TTW_ValidLayerType : uint8_t
{
    rt_standard,
    rt_sep3,
    rt_ka4,
};

// The record through which a check of a value, a field, a layer or an object reports its one
// finding: where the check applies (filled by the caller) and what it found. Checks never raise;
// they fill this record.
class TTW_ValidInfo
{
public:
    // Starts cleared, not a warning.
    TTW_ValidInfo() = default;

    // Resets everything to the values below except IsWarning, which a caller may set once for a
    // whole series of checks.
    void Clear();
    // The invalid object, or its nearest parent that is shown in a tree; none without one.
    TW_Borlex* FindVisibleInvalidClass() const;
    // The message of ErrorNumber in the user's language, with ErrorChar (1855) or InFieldMaxLen
    // (8894) filled in.
    QString ValidMessageByErrorNumber() const;
    // Records an object's failed check: invalid, the object, the text number and its text; returns
    // false, the answer of the failed check.
    bool Refuse(TW_Borlex* invalidClass, uint16_t textNumber, bool invalidEmpty = false);

    // Where the check applies.
    int32_t InFieldIndex = -1;
    QString InFieldLongName;
    int32_t InFieldMaxLen = 0;
    QString InFieldDictionary;
    TDictionaryQueryRestriction InFieldDictionaryRestriction;
    bool InFieldLayerSEP1 = false;    // the field holds a layer description of the older coding
    int32_t InFieldLayerSEP1Dict = 2; // dictionary variant of that coding
    TTW_ValidLayerType InLayerValidType = TTW_ValidLayerType::rt_standard;
    bool InLayerSubLayer = false;
    double InLayerTop = 0.0;
    double InLayerBottom = 0.0;
    QString InLayerFieldData;
    int32_t MaskPageIdx = 0;
    int32_t MaskEntryIdx = 0;
    bool CheckReadOnlyFields = false;
    bool ValidateImportData = false;
    bool WithShowMessage = true; // the caller shows the message

    // What the check found.
    bool IsWarning = false;
    bool IsValid = true;
    bool InvalidEmpty = false;
    TW_Borlex* InvalidClass = nullptr; // not owned
    QString ErrorMessage;
    int32_t ErrorStart = 0; // character range of the error in the checked text
    int32_t ErrorLength = 0;
    int32_t ErrorNumber = 0; // text number
    uint32_t ErrorNumber2 = 0;
    QChar ErrorChar;
    uint32_t ErrorNode = 0;            // node index of the error in a code tree
    TW_Borlex* ErrorRelNode = nullptr; // not owned
    QString ErrorExtInfo;
};
