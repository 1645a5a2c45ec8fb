/*
 * Holds the field pairs as a typed collection and answers questions about them by linear search in
 * collection order. InitProperties ties the collection to its item class, and Pair relies on that
 * when it casts. The queries read the pairs afresh and keep no cache, so a change to a pair shows
 * in the next call.
 */
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

BORLEX_CLASS_IMPL(TWClass_DictCodeTransformDictionaries, TW_Borlex)

void TWClass_DictCodeTransformDictionaries::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictCodeTransformDictionary::StaticClass());
}

void TWClass_DictCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_DictCodeTransformDictionary::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

QString TWClass_DictCodeTransformDictionaries::GetUserClassName() const
{
    return LocalizedString(1119);
}

TWClass_DictCodeTransformDictionary* TWClass_DictCodeTransformDictionaries::Pair(qsizetype index) const
{
    return static_cast<TWClass_DictCodeTransformDictionary*>(CollectionItemClass(index));
}

TWClass_DictCodeTransformDictionary*
TWClass_DictCodeTransformDictionaries::AddPair(const QString& inputFieldName, const QString& outputFieldName)
{
    auto* pair = AddClassToCollection<TWClass_DictCodeTransformDictionary>();
    // Only the two field names are set; the input table, by which HasDestination and
    // DestinationSrcFieldList choose pairs, is left to the caller.
    pair->SetInputFieldName(inputFieldName);
    pair->SetOutputFieldName(outputFieldName);
    return pair;
}

bool TWClass_DictCodeTransformDictionaries::HasDestination(const QString& destination) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (Pair(i)->InputTableName() == destination)
            return true;
    }
    return false;
}

void TWClass_DictCodeTransformDictionaries::DestinationSrcFieldList(const QString& destination,
                                                                    QStringList& fieldList) const
{
    fieldList.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        // Duplicates are kept: a field used by two pairs of the table is listed twice.
        if (Ext_SameTextAZ(Pair(i)->InputTableName(), destination))
            fieldList.append(Pair(i)->InputFieldName());
    }
}

void TWClass_DictCodeTransformDictionaries::GetSourceTabList(QStringList& sourceTabList) const
{
    sourceTabList.clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DictCodeTransformDictionary* pair = Pair(i);
        const QString field = pair->InputFieldName();
        const qsizetype dot = field.indexOf(u'.');
        // A field without a table part yields no entry.
        if (dot < 0)
            continue;
        // Cut at the first dot: field T1.F1 with input table T2 gives T1|T2, and a second pair
        // T1.F2 for T2 adds nothing.
        const QString entry = field.left(dot) + u'|' + pair->InputTableName();
        if (!sourceTabList.contains(entry))
            sourceTabList.append(entry);
    }
}
