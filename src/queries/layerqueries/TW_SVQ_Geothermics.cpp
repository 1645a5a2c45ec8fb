/*
 * Keeps the geothermal evaluations of a layer query and finds them by position or id. The
 * collection options and the name list come from the operation class, although the items are of
 * the evaluation class.
 */
#include "queries/layerqueries/TW_SVQ_Geothermics.h"

#include "foundation/resources/LocalizedString.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_Geothermics, TW_Borlex)

void TWClass_SVQ_Geothermics::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SVQ_Geothermic::StaticClass());
}

void TWClass_SVQ_Geothermics::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TWClass_SVQ_Operation::SetCollectionOptions(options);
    // Set after the shared options, so the item class is the evaluation whatever the helper
    // entered there.
    options.CollectionClass = &TWClass_SVQ_Geothermic::StaticClass();
}

QString TWClass_SVQ_Geothermics::GetUserClassName() const
{
    return LocalizedString(2153);
}

TWClass_SVQ_Geothermic* TWClass_SVQ_Geothermics::Geothermic(qsizetype index) const
{
    // An index outside 0 to Count() - 1 and an item of a foreign class both give null, which lets
    // FindGeothermic loop without checks of its own.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_SVQ_Geothermic::StaticClass())
               ? static_cast<TWClass_SVQ_Geothermic*>(item)
               : nullptr;
}

TWClass_SVQ_Geothermic* TWClass_SVQ_Geothermics::FindGeothermic(uint16_t id) const
{
    // Searches in collection order, so the first evaluation with the id wins; items that
    // Geothermic() rejects are skipped.
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SVQ_Geothermic* geothermic = Geothermic(i);
        if (geothermic && geothermic->GeothermicID() == id)
            return geothermic;
    }
    return nullptr;
}

void TWClass_SVQ_Geothermics::GetOperationList(QStringList& list) const
{
    TWClass_SVQ_Operation::AppendOperationList(*this, list);
}
