#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TLTO_CalculatedLocTypeVars;

// The base of the quick-view selectors: a small set of settings that the quick view or a portal
// request may change in a layout without editing it. The layout stores only the selector classes
// it offers; the live selectors are made when the layout is prepared and take their values from
// the elements that handle them.
class TWClass_QVC_Elementar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_QVC_Elementar)

    static constexpr uint16_t ClassNumber = 481;

    void InitRuntimeFields() override;
    // The element (or layer list, or document) that the owning document finds for the selector;
    // the selector itself outside a document.
    TW_Borlex* GetFrameInfoHandler() override;
    // Below the portal service's quick-settings templates the page of the HTML frame text.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    virtual void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& /*calcVars*/) {}
    // The number of portal parameters (-1: none), their captions appended to list when given.
    virtual int32_t GetPortalParameterInfo(QStringList* /*list*/) const { return -1; }
    virtual QString GetPortalName() const { return QString(); }
    virtual void AssignPortalParams(const QStringList& /*values*/) {}
    virtual void GetPortalParams(QStringList& /*values*/) const {}
    virtual QString GetPortalFrameHTML() const { return QString(); }
    virtual void SetPortalFrameHTML(const QString& /*text*/) {}

protected:
    // The help id the class sets after creation (0: none).
    virtual int32_t SelectorHelpID() const { return 0; }
};
