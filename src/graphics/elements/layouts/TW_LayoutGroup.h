#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <vector>

class TWClass_IDList;
class TWClass_NamedIDList;

// A member of a layout list: a named selection of layouts offered together in the quick-view layout browser.
// It names its layouts by their list ids.
class TWClass_LayoutGroup : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutGroup)

    enum : uint8_t
    {
        PropNamedIDs = 1,
    };

    void InitProperties() override;
    // The name of the id list.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override;
    int32_t ClassImageIndex() const override { return 129; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 3728; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The layouts of the ids, in id order, from the layout list above; ids without a layout add
    // nothing.
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;

    TWClass_NamedIDList* GetNamedIDs() const;
    TWClass_IDList* LayoutIDs() const;
};
