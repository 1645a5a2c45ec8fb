#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DataSequenceType;

// A list of data-sequence types of one kind (CPT, design profiles or general data).
class TWClass_DataSequenceTypes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSequenceTypes)

    void InitProperties() override;
    // Add and Delete only while system definitions may be edited.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // By its place in the holder: "CPT", "Design Profiles" or "General Data" for the first
    // generation of object types, "General Data" for the others; "Data sequence types" alone.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 9; }

    // None outside the list.
    TWClass_DataSequenceType* DataSequenceType(qsizetype index) const;
    // The name without a kind prefix ("_DPLE:", "_DPBE:", "_DPHE:", "_GDS:").
    static QString PrepareSNDName(const QString& fullSNDName);
    // The first type that has the name (without prefix, ignoring case); none.
    TWClass_DataSequenceType* FindSNDName(const QString& sndName) const;
    // True when no name of the list's types but except has the name yet (ignoring case).
    bool CheckUniqueSNDName(const QString& name, const TW_Borlex* except = nullptr) const;
    // True when no name of the list's types but except has the customer-database identifier
    // (ignoring case).
    bool CheckUniqueCUWA_ID(const QString& id, const TW_Borlex* except = nullptr) const;
};
