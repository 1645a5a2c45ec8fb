#pragma once

#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TVAL_Types.h"

#include <QFlags>
#include <QString>

#include <cstdint>

enum class TSIDOption : uint32_t
{
    sido_GetLong = 1u << 0,
    sido_EditMultiLong = 1u << 1,
    sido_DisableTreeSearch = 1u << 2,
};
Q_DECLARE_FLAGS(TSIDOptions, TSIDOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSIDOptions)

// The lists the code search offers for one coded input field.
enum TDictionaryQueryListKind : int32_t
{
    dqlk_LongCodes = 0,
    dqlk_ShortCodes = 1,
    dqlk_DINCodes = 2,
};

// The parameters and results of one code query for an input field: what the field holds and how it
// is edited, the restriction of its codes, and the three lists the code search shows (long texts,
// codes, norm texts), each line with its code object.
class TDictionaryQueryHelper
{
public:
    TDictionaryQueryHelper();
    TDictionaryQueryHelper(const TDictionaryQueryHelper&) = delete;
    TDictionaryQueryHelper& operator=(const TDictionaryQueryHelper&) = delete;

    // Empties the three lists and resets DuplDinCodes.
    void Clear();
    // The lines of the list kind that contain the search text (fullText) or begin with it, case
    // ignored, in their order and with their objects; an unknown kind gives an empty list.
    void GetVisibleList(const QString& searchText, int32_t listKind, bool fullText,
                        TBorlexStringList& destList) const;

    QString FieldData;
    QString EditText;
    int32_t EditSelStart = 0;
    int32_t EditSelLength = 0;
    TVAL_InpFldType InpFldType = TVQC_Multi;
    bool IsSEPCompatible = false;
    int32_t SEPDefWB = 0;
    TSIDOptions SIDOptions;
    TDictionaryQueryRestriction Restriction;
    // Sorted, duplicates accepted.
    TBorlexStringList LongCodes;
    TBorlexStringList ShortCodes;
    TBorlexStringList DINCodes;
    bool DuplDinCodes = false;
    TResourceLanguage ListLanguage;
    bool DefineListLanguage = true;
    QString SingleResult;
    bool QK_MultiChanged = false;
};
