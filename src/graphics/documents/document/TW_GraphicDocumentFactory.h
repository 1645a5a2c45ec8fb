#pragma once

#include "graphics/elements/hooks/IBorlexGraphicDocumentFactory.h"

// The graphic-document layer's answers to the elements about the layouts of layout lists: their
// names (descriptions), their layout flag, and layouts loaded from their files. Embedded graphics
// of pictures are not built here yet: they keep the quiet answers (their bytes kept, the picture
// placeholder shown).
class TW_GraphicDocumentFactory : public IBorlexGraphicDocumentFactory
{
public:
    // The description of a graphic document, else the object's user class name.
    QString LayoutName(const TW_Borlex& layout) const override;
    void SetLayoutName(TW_Borlex& layout, const QString& name) override;
    void SetIsLayout(TW_Borlex& layout, bool isLayout) override;
    bool LoadsLayouts() const override { return true; }
    // The graphic file loaded as a layout (3692 when missing, the load's error inside 1632), its
    // layout snippets removed and its embedded layouts switched off.
    std::unique_ptr<TW_Borlex> LoadLayoutForList(const QString& fileName) override;

    // The program's factory, installed at start-up and removed at the end.
    static void Install();
    static void Remove();
};
