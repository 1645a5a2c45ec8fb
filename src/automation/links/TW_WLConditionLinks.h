#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

struct TPageInformation;
class TWClass_Record;
class TWClass_TableStructure;
class TWClass_WLConditionLink;

// The ordered links of an element; the first whose condition holds gives the link.
class TWClass_WLConditionLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLConditionLinks)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Portal links".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLConditionLink* ConditionLink(qsizetype index) const;
    TWClass_WLConditionLink* AddConditionLink();
    // The field names the record conditions and the links need from the element's data query,
    // without duplicates.
    void AddQueryFieldNames(QStringList& list) const;

    // The first link, in list order, whose condition holds: one without condition always; a
    // record condition for the record read with the structure's fields (none without both); a
    // condition on the cell text ("$%ObjectCount$" in it replaced by objectCount) for the text
    // read as the link's cell type. An empty condition, an empty cell text or a condition that
    // cannot be evaluated does not hold. A go-to-page link that cannot move from page is
    // skipped. None when nothing holds.
    TWClass_WLConditionLink* FindTrueCondition(const QString& cellText, const TWClass_Record* record,
                                               int32_t objectCount, const TWClass_TableStructure* structure,
                                               const TPageInformation* page) const;
};
