#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

enum class TEffectiveSection : uint8_t
{
    es_All = 0,
    es_QuickSettings = 1,
};

// A piece of HTML a portal page takes by its id (tag <#Snippet Name=...>).
class TWClass_HTTP_UserSnippet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_HTTP_UserSnippet)

    enum : uint8_t
    {
        Propid = 1,
        PropContent = 2,
        PropEffectiveSection = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { Setid(name); }

    QString id() const { return GetPVString(Propid); }
    void Setid(const QString& value) { SetPVString(Propid, value); }
    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& value) { SetPVString(PropContent, value); }
    TEffectiveSection EffectiveSection() const;
    void SetEffectiveSection(TEffectiveSection value) { SetPVByte(PropEffectiveSection, uint8_t(value)); }
};
