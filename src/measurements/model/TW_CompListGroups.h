#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TBorlexStringList;
class TWClass_CompListGroup;

// The comparison (limit) lists of a measurement data type, in their groups.
class TWClass_CompListGroups : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListGroups)

    void InitProperties() override;
    void AfterComplete() override;
    // Text 5663 "Comparison lists".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 131; }
    // The work button hidden in system-edit mode, all buttons hidden otherwise; one group at least.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CompListGroup* Group(qsizetype index) const;
    TWClass_CompListGroup* AddGroup(const QString& groupName, const QString& shortName = QString());
    // The first group of exactly that name (case-sensitive); none.
    TWClass_CompListGroup* GROUP_Get(const QString& groupName) const;
    // Clears the list, then "group: list" for every list of every group, in order.
    void LISTS_GetAll(TBorlexStringList& list) const;
    // Clears the list, then each group's name with the group as object.
    void GROUPS_GetList(TBorlexStringList& list) const;
};
