#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_CompList;

// The lists of a comparison-list group, in class order (lowest limits first).
class TWClass_CompLists : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompLists)

    void InitProperties() override;
    void AfterComplete() override;
    // Text 6302 "Lists".
    QString GetUserClassName() const override;
    // The work button hidden in system-edit mode, all buttons hidden otherwise; one list at least.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CompList* List(qsizetype index) const;
    TWClass_CompList* AddList(const QString& listName, const QString& shortName = QString());
    // The first list of exactly that name (case-sensitive); none.
    TWClass_CompList* COMPLIST_Get(const QString& listName) const;
};

// The collection options of the comparison-list collections: in system-edit mode every button but
// the work button, otherwise none.
void CompListCollectionOptions(TCollectionOptions& options);
