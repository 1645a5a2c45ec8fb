#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DocumentItem;
class TWClass_DocumentsOfObject;

// Several document sets side by side (the documents of many objects), with a cache of loaded
// content.
class TWClass_DocumentsOfObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentsOfObjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DocumentsOfObject* Set(qsizetype index) const;
    // The first set with exactly these keys (case-sensitive); none.
    TWClass_DocumentsOfObject* FindADCObjects(const QString& projectID, const QString& ownerID) const;
    // The first item of the id over all sets; none.
    TWClass_DocumentItem* FindADCObject(int32_t documentID) const;
    // None when a set of the owner exists; else a new one with these keys.
    TWClass_DocumentsOfObject* AddDistinctADCObjects(const QString& projectID, const QString& ownerID);
    // The item of the same id in the sets gets a copy of the item's loaded content when it has none.
    void CacheADCData(const TWClass_DocumentItem& item);
    // The item gets a copy of the content of the item of the same id in the sets when it has none.
    void FindCachedADCDATA(TWClass_DocumentItem& item) const;
    // The set of the owner that the source owner becomes when moved to the destination project
    // and location; none.
    TWClass_DocumentsOfObject* FindDestinationADCObjects(const QString& sourceProjectID,
                                                         const QString& sourceOwnerID,
                                                         int32_t destinationLocationNumber,
                                                         const QString& destinationProjectID) const;
};
