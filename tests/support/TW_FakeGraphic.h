#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/IBorlexGraphic.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TWClass_DocumentsOfObjects;
class TWClass_GraphicElementar;
class TWClass_GraphicPage;

// A graphic document of tests: it holds elements (and groups) as its children, owns a page
// (A4 upright, page 1 of 1) and answers the element base from fields the test sets. Update
// rectangles and exceptions the elements report are kept for the test to look at.
class TW_FakeGraphic : public TW_Borlex, public IBorlexGraphic
{
    BORLEX_CLASS(TW_FakeGraphic)

    TW_FakeGraphic();
    ~TW_FakeGraphic() override;

    // A free-standing graphic with its page.
    static std::unique_ptr<TW_FakeGraphic> Create();
    // Takes the element as a child; returns it.
    template <class T> T* Add(std::unique_ptr<T> element)
    {
        T* placed = element.get();
        AddElement(std::unique_ptr<TW_Borlex>(element.release()));
        return placed;
    }
    void AddElement(std::unique_ptr<TW_Borlex> element);

    // What the graphic answers.
    QMap<uint8_t, QString> LayerNames;
    QSet<uint8_t> VisibleLayers{0};
    QSet<uint8_t> SectionObjectLayers;
    QSet<uint8_t> SitePlanLayers;
    QSet<uint8_t> EmbeddedLayoutLayers;
    uint8_t Active = 0;
    bool AllEnabled = false;
    bool Layout = false;
    bool Portal = false;
    bool PrimaryCalc = false;
    int32_t LayoutMinorVersion = 13;
    QString UnitSystem;
    // The document cache the test lends the graphic (not owned); none.
    TWClass_DocumentsOfObjects* Documents = nullptr;
    // What the elements reported.
    std::vector<TWRect> UpdRectsNew;
    std::vector<TWRect> UpdRectsOld;
    int ClearedUpdRectsNew = 0;
    int BadCount = 0;
    QStringList Exceptions;

    bool IsLayout() const override { return Layout; }
    bool PortalEnabled() const override { return Portal; }
    bool InPrimaryCalc() const override { return PrimaryCalc; }
    int32_t LayoutStreamMinorVersion() const override { return LayoutMinorVersion; }
    void SetBad() override { ++BadCount; }
    QString LAYER_GetName(uint8_t layer) const override { return LayerNames.value(layer); }
    int32_t LAYER_NumberByName(const QString& name) const override;
    uint8_t ActiveLayer() const override { return Active; }
    bool LAYER_Visible(uint8_t layer) const override { return VisibleLayers.contains(layer); }
    bool LAYER_IsSectionObjectLayer(uint8_t layer) const override
    {
        return SectionObjectLayers.contains(layer);
    }
    bool LAYER_IsSitePlanLayer(uint8_t layer) const override { return SitePlanLayers.contains(layer); }
    bool LAYER_IsEmbeddedLayoutLayer(uint8_t layer) const override
    {
        return EmbeddedLayoutLayers.contains(layer);
    }
    bool LAYER_IsNormal(uint8_t layer) const override;
    bool LAYER_IsWork(uint8_t layer) const override;
    bool LAYER_AllEnabled() const override { return AllEnabled; }
    TWClass_GraphicPage* GraphicPage() override { return FPage.get(); }
    bool LAYER_OutputEnabled(uint8_t layer, TWL_DestType destination) const override;
    void ClearUpdRectNew() override;
    void AddUpdRectNew(const TWRect& rect) override { UpdRectsNew.push_back(rect); }
    void AddUpdRectOld(const TWRect& rect) override { UpdRectsOld.push_back(rect); }
    QString UnitSystemName() const override { return UnitSystem; }
    TWClass_DocumentsOfObjects* DocumentsCache() override { return Documents; }
    void AddGraphicExceptions(const QStringList& lines) override { Exceptions.append(lines); }
    // The attribute tables of the graphic's lines and polylines (not owned), and whether they are
    // defined.
    TW_Borlex* Attributes = nullptr;
    bool AttributesDefined = false;
    TW_Borlex* GraphicAttributes() const override { return Attributes; }
    bool GraphicAttributesDefined() const override { return AttributesDefined; }

    TWClass_GraphicPage* Page() const { return FPage.get(); }

private:
    std::unique_ptr<TWClass_GraphicPage> FPage;
};
