/*
 * Keeps a list of import filters as a typed collection, and finds, adds and numbers its entries.
 * InitProperties loads the collection for the same item class that GetCollectionClassInfo reports,
 * and the unchecked cast in Filter relies on that agreement. The lookups and the name list go
 * through Filter from front to back, while NewDescriptor searches from the back.
 */
#include "measurements/TW_DataSeqImportFilters.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/TW_DataSeqImportFilter.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSeqImportFilters, TW_Borlex)

void TWClass_DataSeqImportFilters::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DataSeqImportFilter::StaticClass());
}

void TWClass_DataSeqImportFilters::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DataSeqImportFilter::StaticClass();
}

TWClass_DataSeqImportFilter* TWClass_DataSeqImportFilters::Filter(qsizetype index) const
{
    return static_cast<TWClass_DataSeqImportFilter*>(CollectionItemClass(index));
}

TWClass_DataSeqImportFilter* TWClass_DataSeqImportFilters::FilterByDescriptor(const QString& descriptor) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqImportFilter* filter = Filter(i);
        // A null entry is passed over and does not end the search.
        if (filter && Ext_SameTextAZ(filter->Descriptor(), descriptor))
            return filter;
    }
    return nullptr;
}

TWClass_DataSeqImportFilter* TWClass_DataSeqImportFilters::NeedFilter(const QString& descriptor) const
{
    if (TWClass_DataSeqImportFilter* filter = FilterByDescriptor(descriptor))
        return filter;
    throw EBorlexError::CreateResFmt(3354, {descriptor});
}

TWClass_DataSeqImportFilter* TWClass_DataSeqImportFilters::AddFilter(const QString& descriptor,
                                                                     const QString& displayName)
{
    auto* filter = AddClassToCollection<TWClass_DataSeqImportFilter>();
    filter->SetDescriptor(descriptor);
    filter->SetDisplayName(displayName);
    return filter;
}

QString TWClass_DataSeqImportFilters::NewDescriptor() const
{
    const QString prefix = u"SFLT"_s;
    int number = 0;
    // Counting down meets the last numbered user filter first, so list order decides and not the
    // highest number.
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        const QString descriptor = Filter(i)->Descriptor();
        if (!Ext_UpperCaseAZ(descriptor).startsWith(prefix))
            continue;
        bool ok = false;
        // The four characters after the prefix are the number: "SFLT0012" gives 12 and so
        // "SFLT0013" as the new descriptor. "SFLTABCD" does not convert, and the search goes on
        // towards the front.
        const int value = descriptor.mid(4, 4).toInt(&ok);
        if (ok) {
            number = value;
            break;
        }
    }
    return prefix + QString::number(number + 1).rightJustified(4, u'0');
}

void TWClass_DataSeqImportFilters::GetFilterNames(TBorlexStringList& list, bool withUserFormat) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_DataSeqImportFilter* filter = Filter(i);
        // The free filter is the user-defined format. The list is not cleared first, so entries it
        // already holds stay in front.
        if (!filter || (filter->IsFreeFilter() && !withUserFormat))
            continue;
        list.AddObject(filter->DisplayName() + u" ["_s + filter->Descriptor() + u']', filter);
    }
}
