#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <vector>

// The layouts of a layout list. Every layout carries its 16-bit list id as property 1; groups and
// reports name layouts by these ids only. The list keeps at least one layout, a new layout gets
// the smallest free id, and a deleted layout's id leaves every group and report of the list.
// The layouts are graphic documents, made by the graphic-document layer; the collection takes any
// registered class.
class TWClass_LayoutCollection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutCollection)

    // Property of a layout.
    static constexpr uint8_t PropLListID = 1;
    // Children of the layout list around the collection.
    static constexpr uint8_t ListLayouts = 1;
    static constexpr uint8_t ListGroups = 3;
    static constexpr uint8_t ListReports = 4;

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The layouts sorted by name, ignoring case (equal names in stored order).
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;
    // The layouts of the ids, in id order; ids without a layout add nothing.
    void ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                    const TWClass_IDList* idList) override;

    // The layout collection of the nearest layout list above a member; none.
    static TWClass_LayoutCollection* OfLayoutList(const TW_Borlex* member);

    TW_Borlex* Layout(qsizetype index) const { return CollectionItemClass(index); }
    TW_Borlex* LayoutByID(uint16_t id) const;
    static uint16_t ListID(const TW_Borlex& layout) { return layout.GetPVWord16(PropLListID); }
    QString LayoutName(const TW_Borlex& layout) const;
    std::vector<TW_Borlex*> SortedLayouts() const;

    // The smallest positive id no layout has.
    uint16_t NewListID() const;
    // A copy of the layout joins the list under a new id.
    TW_Borlex* AddLayout(const TW_Borlex& layout);
    // The layout of the id takes the content of another and keeps its id; false without it.
    bool ExchangeLayout(uint16_t id, const TW_Borlex& layout);
    // Frees the layout of the id after its id has left every group and report; false (nothing
    // changed) for the last layout or an id without layout.
    bool DeleteLayoutByID(uint16_t id);
    // Every layout is marked as a layout (the list does so before it is saved).
    void SetAllToLayoutStyle();
    // No two layouts share a name, ignoring case.
    bool IsLayoutNamesUnique() const;
    // Raises 5646 unless the names are unique (a report file needs them so).
    void NeedUniqueLayoutNames() const;
};
