#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_Line;

// The values beyond the value-axis range of a data-sequence serie: whether they are written, in
// which font, with which tag lines.
class TWClass_DataSeqPeakValues : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqPeakValues)

    enum : uint8_t
    {
        PropDrawValues = 1,
        PropSchriftart = 2,
        PropAnstrich = 3,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Peak values".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 66; }
    int32_t ClassChangeMsg() const override { return 202; }
    // A font on the clipboard becomes the font of the values; any other paste replaces the whole.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    TWClass_Font* Schriftart() const;
    TWClass_Line* Anstrich() const;
};
