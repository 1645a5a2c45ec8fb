#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_QVC_Elementar;

// The live selectors of a layout: made when the layout is prepared, never stored.
class TWClass_QVConfigs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVConfigs)

    static constexpr uint16_t ClassNumber = 437;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_QVC_Elementar* Selector(qsizetype index) const;
    // The live selector of exactly that class; none.
    TWClass_QVC_Elementar* FindConfigByClassNumber(uint16_t classNumber) const;
    // The first live selector whose portal name equals the name, ignoring the case of a to z.
    TWClass_QVC_Elementar* FindConfigByPortalName(const QString& name) const;
};
