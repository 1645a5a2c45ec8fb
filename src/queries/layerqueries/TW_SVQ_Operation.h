#pragma once

#include "foundation/model/TW_Borlex.h"
#include "queries/layerqueries/SV_QTC.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_IDList;

// An operation of a layer query: a classification (of layer classifications), a generalisation
// (of layer packets) or a profile type (of layer packet sequences), by the collection it stands in.
// The single id 0 stands for all items of its kind.
class TWClass_SVQ_Operation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Operation)

    enum : uint8_t
    {
        PropOperationID = 1,
        PropOperationName = 2,
        PropIDs = 3,
    };

    void InitProperties() override;
    // The name, or "Selector" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t GetHelpClassID(int referenceType) const override;
    // The smallest positive id no other operation of the collection uses.
    void AfterAddCollectionItem() override;
    // A name, ids, and within a query ids of existing items; the packets of a generalisation
    // share no layer classification.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint16_t OperationID() const { return GetPVWord16(PropOperationID); }
    void SetOperationID(uint16_t value) { SetPVWord16(PropOperationID, value); }
    QString OperationName() const { return GetPVString(PropOperationName); }
    void SetOperationName(const QString& value) { SetPVString(PropOperationName, value); }
    TWClass_IDList* IDs() const;

    // Classification, generalisation or profile type, by the parent collection.
    TSVQ_Operation OperationType() const;
    // The single id 0: all items of the kind.
    bool OperationID0() const;

    // --- For the collections of operations ---
    // Appends "<name> [<id>]" for every item of the collection (name ident 2, id ident 1).
    static void AppendOperationList(const TW_Borlex& collection, QStringList& list);
    // The editor of a collection of operations: every button but the work button.
    static void SetCollectionOptions(TCollectionOptions& options);
    static TWClass_SVQ_Operation* OperationAt(const TW_Borlex& collection, qsizetype index);
    static TWClass_SVQ_Operation* FindOperationIn(const TW_Borlex& collection, uint16_t id);
};
