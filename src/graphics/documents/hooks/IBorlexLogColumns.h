#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

class TGO_SectionTool;
class TW_Borlex;
class TWClass_BorlexObject;
class TWClass_GraphicElementar;
class TWClass_GraphicPage;

// What the graphic document asks of its layer columns (the log elements of the logs subsystem)
// and of the location object they draw, for the section tool and the layer preview. The logs
// subsystem installs the real one; until then the quiet default takes no pick, initialises
// nothing and gives no macro.
class IBorlexLogColumns
{
public:
    IBorlexLogColumns() = default;
    virtual ~IBorlexLogColumns() = default;
    IBorlexLogColumns(const IBorlexLogColumns&) = delete;
    IBorlexLogColumns& operator=(const IBorlexLogColumns&) = delete;

    // The log element takes the page point for the section tool (the layer under it is added to
    // the tool); false when it does not.
    virtual bool FindSectionToolLayer(TWClass_GraphicElementar& log, TGO_SectionTool& tool,
                                      TWClass_GraphicPage* page, const QPoint& point, bool shift) const;
    // The log element of the layer preview set up for the object type and draw table, from the
    // template's log element when there is one (none: its own settings).
    virtual void LayerPreviewInit(TWClass_GraphicElementar& log, const QString& objectTypeDescriptor,
                                  const QString& drawTableDescriptor,
                                  const TWClass_GraphicElementar* templateLog, int32_t translationId) const;
    // The translation of the log's text options.
    virtual void SetLogTextTranslation(TWClass_GraphicElementar& log, int32_t translationId) const;
    // The log's text macro after its calculation was prepared; empty by default.
    virtual QString LogTextMacro(TWClass_GraphicElementar& log) const;
    // The data object takes the changed layer of the source object for the preview.
    virtual void LayerPreviewChange(TWClass_BorlexObject& dataObject, TWClass_BorlexObject* sourceObject,
                                    const QString& dataTableDescriptor, double pageDepth, int32_t recordIndex,
                                    TW_Borlex* groundDescriptionLayers,
                                    const QString& drawTableDescriptor) const;

    static const IBorlexLogColumns& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexLogColumns* Install(const IBorlexLogColumns* hook);
};
