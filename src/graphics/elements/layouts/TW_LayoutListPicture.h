/*
 * Pairs a picture with a name, both kept as numbered properties of the entry, so the accessors
 * hold no state of their own.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_Picture;

// A named picture of a layout list, shared by its layouts.
class TWClass_LayoutListPicture : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutListPicture)

    enum : uint8_t
    {
        PropPictureName = 1,
        PropPicture = 2,
    };

    void InitProperties() override;
    // The class name and the picture name are one string, so a rename through SetUserClassName
    // also changes what a search by PictureName finds.
    QString GetUserClassName() const override { return PictureName(); }
    void SetUserClassName(const QString& name) override { SetPictureName(name); }
    int32_t ClassImageIndex() const override { return 70; }
    int32_t GetHelpClassID(int /*referenceType*/) const override { return 3728; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    QString PictureName() const { return GetPVString(PropPictureName); }
    void SetPictureName(const QString& name) { SetPVString(PropPictureName, name); }
    TWClass_Picture* Picture() const;
};
