#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <vector>

class TWClass_Selector;
class TWClass_Selectors;

// A named list of selectors, applied one after the other to a result table before it is shown.
class TWClass_PreSelection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PreSelection)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 119; }
    int32_t ClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    // Edited on its own (the root of what the editor shows, as from its node below a query): the
    // frame of its name only.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TWClass_Selectors* Selectors() const;
    QString SelectionName() const { return GetPVString(2); }
    void SetSelectionName(const QString& value) { SetPVString(2, value); }

    // Some selector allows quick configuration; with a list every such selector is added by
    // name, else the search stops at the first.
    bool HasQVSelectors(std::vector<std::pair<QString, TWClass_Selector*>>* list) const;
    // Quick-config selectors of the name (ignoring case) take the text as parameter, or as macro
    // when they have no placeholder; true when one matched.
    bool HasChangedQVSelectors(const QString& selectorName, const QString& parameterText);
    // The expressions that are not empty; a selector whose numeric parameter is no number is left
    // out.
    void AddSelectorsToList(QStringList& list) const;
    // One entry per value of the first selector's HASLOOP: its HAS condition, a tab and the value.
    TWClass_Selector* GetLOOPSelection(QStringList& list) const;
    void SetLOOPSelection(const QString& text);
    bool HasRelatedSelection(const QString& objectName) const;
};
