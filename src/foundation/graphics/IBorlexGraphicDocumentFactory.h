#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <memory>

class TW_Borlex;
class TWO_DeviceContext;
struct TWL_ExtendedDrawOptions;

// Graphic documents embedded in a layout (a whole graphic stored inside a picture) and the layouts
// of a layout list are made by the graphic-document layer above the elements. It installs its
// factory at start-up; until it does, an embedded graphic keeps its bytes, builds no document and
// shows the picture placeholder.
class IBorlexGraphicDocumentFactory
{
public:
    IBorlexGraphicDocumentFactory() = default;
    virtual ~IBorlexGraphicDocumentFactory() = default;
    IBorlexGraphicDocumentFactory(const IBorlexGraphicDocumentFactory&) = delete;
    IBorlexGraphicDocumentFactory& operator=(const IBorlexGraphicDocumentFactory&) = delete;

    // The object stream of a graphic file; raises 2816 with the file name when it cannot be read.
    // Quiet: the file's bytes as they are (an empty file is refused).
    virtual QByteArray LoadGraphicFile(const QString& fileName);
    // A graphic document loaded from its object stream and, with firstCalculation, calculated once
    // for drawing; raises an EBorlexError for bytes that are no graphic. Quiet: none.
    virtual std::unique_ptr<TW_Borlex> CreateGraphicDocument(const QByteArray& objectStream,
                                                             bool firstCalculation);
    // Whether the object is a graphic document this factory made.
    virtual bool IsGraphicDocument(const TW_Borlex* object) const;
    // Draws the document into the device rectangle; false when nothing was drawn. Quiet: false.
    virtual bool DrawGraphicDocument(TW_Borlex& document, TWO_DeviceContext& dc, const QRect& deviceRect,
                                     const TWL_ExtendedDrawOptions& options);
    // The name of a layout (its description). Quiet: the object's user class name.
    virtual QString LayoutName(const TW_Borlex& layout) const;
    // Renames a layout (sets its description). Quiet: the object's user class name.
    virtual void SetLayoutName(TW_Borlex& layout, const QString& name);
    // Marks a graphic document of a layout list as a layout. Quiet: nothing.
    virtual void SetIsLayout(TW_Borlex& layout, bool isLayout);
    // Whether layouts can be loaded from their files for a layout list. Quiet: false.
    virtual bool LoadsLayouts() const;
    // A layout loaded from its file for a layout list, as a layout of its own: without its layout
    // snippets and embedded layouts and with the embedded-layout option off. Raises the file's
    // error; nothing is kept of a layout that fails. Quiet: raises 2816 with the file name.
    virtual std::unique_ptr<TW_Borlex> LoadLayoutForList(const QString& fileName);

    static IBorlexGraphicDocumentFactory& Current();
    // Returns the hook it replaces; none restores the quiet default.
    static IBorlexGraphicDocumentFactory* Install(IBorlexGraphicDocumentFactory* hook);
};
