#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_StringResourceEntry;

// A portal link offered for a tree node: the address template with its macros and the name of
// the command in every user language.
class TWClass_FavouredURL : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredURL)

    enum : uint8_t
    {
        PropURLMacro = 1,
        PropWebPortalMethodName = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // The address template, "not defined" while it is empty.
    QString GetUserClassName() const override;
    // The macros of the template: the calculated parameters, then the GIS parameters of the
    // users' web-portal settings.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    QString URLMacro() const { return GetPVString(PropURLMacro); }
    void SetURLMacro(const QString& value) { SetPVString(PropURLMacro, value); }
    TWClass_StringResourceEntry* WebPortalMethodName() const;
};
