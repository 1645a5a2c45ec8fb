#pragma once

#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"

// The graphic-document layer's answers to the elements: the graphic documents embedded in pictures
// (read from their files, built from their bytes, drawn into a picture's rectangle) and the
// layouts of layout lists (their names, their layout flag, layouts loaded from their files).
class TW_GraphicDocumentFactory : public IBorlexGraphicDocumentFactory
{
public:
    // The file's bytes once the document's loader has read them as a graphic; 2816 with the file
    // name (and the loader's reason) when the file cannot be read or holds no graphic.
    QByteArray LoadGraphicFile(const QString& fileName) override;
    // A graphic loaded from the bytes by the document's own loader and, with firstCalculation,
    // calculated once for drawing; the loader's EBorlexError passes on and nothing of a failed
    // document is kept.
    std::unique_ptr<TW_Borlex> CreateGraphicDocument(const QByteArray& objectStream,
                                                     bool firstCalculation) override;
    bool IsGraphicDocument(const TW_Borlex* object) const override;
    // The document's first page drawn into the device rectangle by the document's page drawing:
    // fitted (centred, equal scales) with KeepAspect, else stretched; false when there is no
    // painter, no page or no graphic.
    bool DrawGraphicDocument(TW_Borlex& document, TWO_DeviceContext& dc, const QRect& deviceRect,
                             const TWL_ExtendedDrawOptions& options) override;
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
