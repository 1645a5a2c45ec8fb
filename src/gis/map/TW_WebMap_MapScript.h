/*
 * Holds the script as one string property; the accessors pass the text through unchanged, with no
 * syntax check.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

// The JavaScript of a web map template's map.
class TWClass_WebMap_MapScript : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WebMap_MapScript)

    enum : uint8_t
    {
        PropJavaScript = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 502; }

    QString JavaScript() const { return GetPVString(PropJavaScript); }
    void SetJavaScript(const QString& script) { SetPVString(PropJavaScript, script); }
};
