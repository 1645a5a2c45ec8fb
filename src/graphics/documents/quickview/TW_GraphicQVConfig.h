#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_GraphicQVClasses;
class TWClass_Picture;

// The quick-view configuration of a graphic document: the selector classes it offers, its stored
// preview picture, free comment lines (name=value) and the write protection of a layout saved
// from the quick view.
class TWClass_GraphicQVConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicQVConfig)

    static constexpr uint16_t ClassNumber = 446;

    enum : uint8_t
    {
        PropGraphicQVClasses = 1,
        PropThumb = 2,
        PropComments = 3,
        PropSaveQVWriteProtect = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 189; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    TWClass_GraphicQVClasses* GraphicQVClasses() const;
    TWClass_Picture* Thumb() const;
    QString Comments() const { return GetPVString(PropComments); }
    void SetComments(const QString& value) { SetPVString(PropComments, value); }
    bool SaveQVWriteProtect() const { return GetPVBoolean(PropSaveQVWriteProtect); }
    void SetSaveQVWriteProtect(bool value) { SetPVBoolean(PropSaveQVWriteProtect, value); }

    // The value of the first comment line "name=value" of the name (ignoring case); empty.
    QString GetCommentParam(const QString& name) const;
};
