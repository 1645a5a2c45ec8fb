/*
 * Holds the page as one string property; the accessors pass the markup through unchanged, neither
 * parsing nor escaping it.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// The HTML master page of a web map template.
class TWClass_WebMap_MasterPage : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WebMap_MasterPage)

    enum : uint8_t
    {
        PropHTML = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 263; }

    QString HTML() const { return GetPVString(PropHTML); }
    void SetHTML(const QString& html) { SetPVString(PropHTML, html); }
};
