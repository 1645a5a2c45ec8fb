#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LayoutGroup;

// The layout groups of a layout list.
class TWClass_LayoutGroups : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutGroups)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_LayoutGroup* Item(qsizetype index) const;
    // Removes the layout id from every member.
    void RemoveLayoutID(uint32_t id);
};
