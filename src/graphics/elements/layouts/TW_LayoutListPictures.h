#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_LayoutListPicture;

// The named pictures of a layout list.
class TWClass_LayoutListPictures : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutListPictures)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 129; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_LayoutListPicture* Item(qsizetype index) const;
    // The first picture of the name, ignoring case; none.
    TWClass_LayoutListPicture* FindPicture(const QString& name) const;
};
