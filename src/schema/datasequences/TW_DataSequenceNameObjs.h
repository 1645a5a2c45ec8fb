#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DataSequenceNameObj;

// The data-sequence names of one data-sequence type.
class TWClass_DataSequenceNameObjs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSequenceNameObjs)

    void InitProperties() override;
    // Add and Delete only while system definitions may be edited.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // "Data sequence names".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 9; }

    // None outside the list.
    TWClass_DataSequenceNameObj* NameObj(qsizetype index) const;
    // The display name of the first entry of the name, ignoring case; empty when none.
    QString GetDisplayName(const QString& simpleSNDName) const;
};
