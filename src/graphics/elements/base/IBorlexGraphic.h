#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TLTO_CalculatedLocTypeVars;
class TWClass_DocumentsOfObjects;
class TBorlexStream;
class TWClass_GraphicElementar;
class TWClass_GraphicPage;
class TW_Borlex;

// The graphic document an element is drawn in, as the element sees it: its layers, its page, its
// repaint areas and its state. An element finds it as the nearest object up its parent chain that
// implements it; the document implements it. Every answer here is the neutral one of an element
// without document (no layers, no page, nothing to repaint), so a document overrides what it has.
class IBorlexGraphic
{
public:
    virtual ~IBorlexGraphic() = default;

    // The graphic is a layout.
    virtual bool IsLayout() const { return false; }
    virtual bool PortalEnabled() const { return false; }
    // The graphic is in its first calculation after loading.
    virtual bool InPrimaryCalc() const { return false; }
    // The minor graphic stream version of the layout file loaded last (13 the current one).
    virtual int32_t LayoutStreamMinorVersion() const { return 13; }
    // The layer-description and borehole-description version names set through automation.
    virtual QString COMSVVersionName() const { return QString(); }
    virtual QString COMASBVersionName() const { return QString(); }
    // Marks the graphic as changed.
    virtual void SetBad() {}
    virtual QString LAYER_GetName(uint8_t /*layer*/) const { return QString(); }
    // -1 for an unknown name.
    virtual int32_t LAYER_NumberByName(const QString& /*name*/) const { return -1; }
    virtual uint8_t ActiveLayer() const { return 0; }
    virtual bool LAYER_Visible(uint8_t /*layer*/) const { return false; }
    // Renames the layer of a number other than 0 that exists; else adds a layer of the name with
    // the option bit set (none for -1). The layer's number; -1 without layers.
    virtual int32_t LAYER_SetOrAdd(uint8_t /*layer*/, const QString& /*name*/, int /*optionBit*/) { return -1; }
    // The layer holds section objects, site-plan objects or an embedded layout.
    virtual bool LAYER_IsSectionObjectLayer(uint8_t /*layer*/) const { return false; }
    virtual bool LAYER_IsSitePlanLayer(uint8_t /*layer*/) const { return false; }
    virtual bool LAYER_IsEmbeddedLayoutLayer(uint8_t /*layer*/) const { return false; }
    // None of the three special kinds.
    virtual bool LAYER_IsNormal(uint8_t /*layer*/) const { return false; }
    // The active layer, or any visible one while all are enabled; and a normal layer.
    virtual bool LAYER_IsWork(uint8_t /*layer*/) const { return false; }
    virtual bool LAYER_AllEnabled() const { return false; }
    // The graphic's page with its page information brought up to date.
    virtual TWClass_GraphicPage* GraphicPage() { return nullptr; }
    // The layer's settings let it out on that destination.
    virtual bool LAYER_OutputEnabled(uint8_t /*layer*/, TWL_DestType /*destination*/) const { return false; }
    // The graphic's new and old repaint areas (world units).
    virtual void ClearUpdRectNew() {}
    virtual void AddUpdRectNew(const TWRect& /*rect*/) {}
    virtual void AddUpdRectOld(const TWRect& /*rect*/) {}
    virtual TWClass_DocumentsOfObjects* DocumentsCache() { return nullptr; }
    // The calculated macro variables of the document (the current page and more).
    virtual void AddCalculatedVars(TLTO_CalculatedLocTypeVars& /*calcVars*/) {}
    // The name of the graphic's unit system.
    virtual QString UnitSystemName() const { return QString(); }
    // Lines for the exception list that the graphic shows after drawing.
    virtual void AddGraphicExceptions(const QStringList& /*lines*/) {}
    // The names of the graphic's site plans, and its object (site plan, master or sub-plan) of
    // a name, ignoring case.
    virtual void LINK_AddSitePlanNames(QStringList& /*names*/) const {}
    virtual TW_Borlex* LINK_FindNamedObject(const QString& /*name*/) const { return nullptr; }
    // The section whose generated objects lie in the layer.
    virtual TW_Borlex* LINK_SectionOfLayer(uint8_t /*layer*/) const { return nullptr; }
    // The attribute definition of lines and polylines, and whether it names an object type.
    virtual TW_Borlex* GraphicAttributes() const { return nullptr; }
    virtual bool GraphicAttributesDefined() const { return false; }
    // The text with its selector references replaced; found tells whether there were any.
    virtual QString ParseQVSelectors(const QString& text, bool /*useRTFText*/, bool& found) const
    {
        found = false;
        return text;
    }
    virtual TW_Borlex* FindSelectorInstance(const QString& /*selectorName*/) const { return nullptr; }
    // The first picture element of the graphic's own elements whose user class name is the name,
    // ignoring case; none.
    virtual TWClass_GraphicElementar* OBJECTS_FindPicture(const QString& /*name*/) const { return nullptr; }
    // A new picture element of the stream's bitmap on the layer at (x, y) of width x height,
    // calculated; none without an element list. A picture that does not decode raises and adds
    // nothing.
    virtual TWClass_GraphicElementar* OBJECTS_AddPicture(uint8_t /*layer*/, int32_t /*x*/, int32_t /*y*/,
                                                         int32_t /*width*/, int32_t /*height*/,
                                                         TBorlexStream& /*bitmap*/)
    {
        return nullptr;
    }
    // The layout list of the quick views.
    virtual TW_Borlex* QuickViewLayoutList() const { return nullptr; }
};
