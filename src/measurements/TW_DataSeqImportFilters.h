#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_DataSeqImportFilter;

// The data-sequence import filters in list order.
class TWClass_DataSeqImportFilters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqImportFilters)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DataSeqImportFilter* Filter(qsizetype index) const;
    // The first filter with the descriptor (case ignored); none when absent.
    TWClass_DataSeqImportFilter* FilterByDescriptor(const QString& descriptor) const;
    // The same; raises 3354 with the descriptor when no filter has it.
    TWClass_DataSeqImportFilter* NeedFilter(const QString& descriptor) const;
    TWClass_DataSeqImportFilter* AddFilter(const QString& descriptor, const QString& displayName);
    // The descriptor of a new user filter: "SFLT" and four digits, one more than the number of the
    // last filter in list order whose descriptor is "SFLT" and a number; "SFLT0001" without one.
    QString NewDescriptor() const;
    // "display name [descriptor]" of every filter with the filter as object; the user-defined
    // format only when asked.
    void GetFilterNames(TBorlexStringList& list, bool withUserFormat) const;
};
