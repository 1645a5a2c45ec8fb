#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_CompListField;

// The limits of one comparison list.
class TWClass_CompListFields : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListFields)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CompListField* ListField(qsizetype index) const;
    // The first limit whose field name matches ignoring case; none.
    TWClass_CompListField* FIELD_Get(const QString& fieldName) const;
    // Appends each limit's long name with the limit as object.
    void FIELD_GetNameList(TBorlexStringList& list) const;
};
