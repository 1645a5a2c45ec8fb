#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The default text macro of borehole descriptions in one translation type.
class TWClass_UGL_Conf_DefaultMacro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_DefaultMacro)

    enum : uint8_t
    {
        PropTranslateLanguage = 1,
        PropFullTextMacro = 2,
    };

    void InitProperties() override;
    int32_t ClassImageIndex() const override { return 50; }

    int16_t TranslateLanguage() const { return GetPVInt16(PropTranslateLanguage); }
    void SetTranslateLanguage(int16_t value) { SetPVInt16(PropTranslateLanguage, value); }
    QString FullTextMacro() const { return GetPVString(PropFullTextMacro); }
    void SetFullTextMacro(const QString& value) { SetPVString(PropFullTextMacro, value); }
};

class TWClass_UGL_Conf_DefaultMacros : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_DefaultMacros)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 23; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The macro of the first item of the translation type; empty when none.
    QString FindMacro(int32_t translationType) const;
};
