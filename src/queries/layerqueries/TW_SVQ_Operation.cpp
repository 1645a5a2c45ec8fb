/*
 * Models three kinds of definition with one class: the kind is not stored but worked out from the
 * parent collection whenever it is needed. That kind selects the icon, the help page, the messages
 * of the validation and the check of the enclosing query that the id list has to pass. The id of
 * an operation is drawn from its collection once it has been added there. The static functions at
 * the end do the shared work for the collections that hold operations, so that these need only
 * forward to them.
 */
#include "queries/layerqueries/TW_SVQ_Operation.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_ProfileTypes.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SVQ_Operation, TW_Borlex)

void TWClass_SVQ_Operation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropOperationID);
    InitProperty<TW_PropertyString>(PropOperationName);
    InitBorlexClass<TWClass_IDList>(PropIDs);
}

QString TWClass_SVQ_Operation::GetUserClassName() const
{
    const QString name = OperationName();
    // "Selector".
    return name.isEmpty() ? LocalizedString(3321) : name;
}

int32_t TWClass_SVQ_Operation::ClassImageIndex() const
{
    switch (OperationType()) {
    case TSVQ_Operation::wlqo_general:
        return 327;
    case TSVQ_Operation::wlqo_abfolge:
        return 252;
    default:
        return 329;
    }
}

int32_t TWClass_SVQ_Operation::GetHelpClassID(int /*referenceType*/) const
{
    switch (OperationType()) {
    case TSVQ_Operation::wlqo_general:
        return 6665;
    case TSVQ_Operation::wlqo_abfolge:
        return 6673;
    default:
        return 6573;
    }
}

void TWClass_SVQ_Operation::AfterAddCollectionItem()
{
    // The id depends on the items of the collection, so it is taken only when there is a parent;
    // without one the stored id stays as it is.
    TW_Borlex::AfterAddCollectionItem();
    if (const TW_Borlex* collection = ParentBorlex())
        SetOperationID(static_cast<uint16_t>(collection->NeedUniqueCollectionItemID(PropOperationID)));
}

// Checks run from the operation itself outwards: name, number of ids, existence of the ids in the
// query, overlap of packets, then the base class. The first failure ends the check, so one message
// is reported at a time.
bool TWClass_SVQ_Operation::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "A name must be entered."
    if (OperationName().isEmpty())
        return validInfo.Refuse(this, 1643);
    const TSVQ_Operation kind = OperationType();
    // At least one layer classification, layer packet or layer packet sequence.
    if (IDs()->Count() == 0)
        return validInfo.Refuse(this, kind == TSVQ_Operation::wlqo_general   ? 4474
                                      : kind == TSVQ_Operation::wlqo_abfolge ? 4510
                                                                             : 4397);
    const auto* query =
        static_cast<const TWClass_SVQ_LayerQuery*>(GetParentClass(TWClass_SVQ_LayerQuery::StaticClass()));
    // Without an enclosing query there is nothing to compare the ids with, so only the name, the
    // non-empty list and the base checks count.
    if (!query)
        return TW_Borlex::ClassIsValid(validInfo);
    const QString ids = IDs()->GetSeparatedIDs(u',');
    // The single id 0 means all items and is no id to look up, so the existence checks are skipped
    // for it. A list such as 0,3 has two entries and goes through them with its 0 included.
    if (!OperationID0()) {
        // "Input fields contain invalid ... ID's".
        if (kind == TSVQ_Operation::wlqo_class && !query->CheckLayerIDList(ids))
            return validInfo.Refuse(this, 4395);
        if (kind == TSVQ_Operation::wlqo_general && !query->CheckPaketIDList(ids))
            return validInfo.Refuse(this, 4475);
        if (kind == TSVQ_Operation::wlqo_abfolge && !query->CheckFolgeIDList(ids))
            return validInfo.Refuse(this, 4518);
    }
    QString paketName;
    // This check stands outside the block above, so a generalisation of all packets, with the
    // single id 0, is tested for shared classifications too.
    if (kind == TSVQ_Operation::wlqo_general && !query->CheckGeneralSchichtIDs(ids, paketName)) {
        // "The layer packet '%s' contains layer classifications, that are used in other ..."
        validInfo.Refuse(this, 4495);
        // The message has a place for the packet name, so the finished text is put in after
        // Refuse, which is given only the message number.
        validInfo.ErrorMessage = LocalizedStringFmt(4495, {paketName});
        return false;
    }
    return TW_Borlex::ClassIsValid(validInfo);
}

TWClass_IDList* TWClass_SVQ_Operation::IDs() const
{
    return ChildAs<TWClass_IDList>(PropIDs);
}

TSVQ_Operation TWClass_SVQ_Operation::OperationType() const
{
    // The parent decides, so the same operation would change its kind in another collection. An
    // operation under neither of the two collections counts as a classification.
    if (HasAsParent(TWClass_SVQ_Generalisations::StaticClass()))
        return TSVQ_Operation::wlqo_general;
    if (HasAsParent(TWClass_SVQ_ProfileTypes::StaticClass()))
        return TSVQ_Operation::wlqo_abfolge;
    return TSVQ_Operation::wlqo_class;
}

bool TWClass_SVQ_Operation::OperationID0() const
{
    // Relies on InitProperties having created the id list; there is no test for null.
    const TWClass_IDList& ids = *IDs();
    return ids.Count() == 1 && ids.GetID(0) == 0;
}

void TWClass_SVQ_Operation::AppendOperationList(const TW_Borlex& collection, QStringList& list)
{
    for (qsizetype i = 0; i < collection.Count(); ++i) {
        const TW_Borlex* item = collection.CollectionItemClass(i);
        // Reads by property number, not through this class, so the numbers 1 and 2 must stay in
        // step with PropOperationID and PropOperationName. An item named Sand with id 7 gives
        // "Sand [7]".
        if (item)
            list.append(item->GetPVString(2) + u" ["_s + QString::number(item->GetPVWord16(1)) + u']');
    }
}

void TWClass_SVQ_Operation::SetCollectionOptions(TCollectionOptions& options)
{
    options.CollectionClass = &StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    // "Double-click on an entry to edit properties".
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_SVQ_Operation* TWClass_SVQ_Operation::OperationAt(const TW_Borlex& collection, qsizetype index)
{
    // The index is tested before the collection is asked, and the class before the cast, so
    // callers get null in both cases.
    TW_Borlex* item = index >= 0 && index < collection.Count() ? collection.CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(StaticClass()) ? static_cast<TWClass_SVQ_Operation*>(item) : nullptr;
}

TWClass_SVQ_Operation* TWClass_SVQ_Operation::FindOperationIn(const TW_Borlex& collection, uint16_t id)
{
    for (qsizetype i = 0; i < collection.Count(); ++i) {
        TWClass_SVQ_Operation* operation = OperationAt(collection, i);
        if (operation && operation->OperationID() == id)
            return operation;
    }
    return nullptr;
}
