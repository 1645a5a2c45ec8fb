#pragma once

#include "graphics/documents/hooks/IBorlexLogColumns.h"
#include "graphics/documents/hooks/IBorlexSections.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_Graphic;

// Sections and site plans for tests: what each one (told apart by its object) answers is set by
// the test, and the calls the document made are noted. Installed while it lives.
class TW_FakeSections : public IBorlexSections
{
public:
    struct TItem
    {
        std::vector<uint8_t> Layers;
        bool HasObjects = false;
        bool WorkStarted = false;
        bool MustFinish = false;
        // What the finish dialog answers.
        bool FinishAccepted = true;
        bool HasSectionPoints = false;
        bool HasPageRequest = false;
        TSectionPageRequest Page;
        TSitePlanPageRequest SitePlan;
        QString Name;
        // Z of the 3-D points that the projection refuses.
        double FailingZ = -1;
        // Paper y of a projected point: BaseY - z.
        int32_t BaseY = 1000;
        // World x from PaperXFrom on lies on the section, at paper x = world x - PaperXFrom.
        double PaperXFrom = -1;
    };

    TW_FakeSections();
    ~TW_FakeSections() override;

    TItem& Item(const TW_Borlex* item) { return FItems[item]; }

    std::vector<uint8_t> LayerNumbers(const TW_Borlex& item) const override;
    bool HasObjects(const TW_Borlex& item) const override;
    bool WorkStarted(const TW_Borlex& item) const override;
    void BreakOff(TW_Borlex& item, TWClass_Graphic& graphic) const override;
    bool MustShowFinishDialog(const TW_Borlex& section) const override;
    bool Finish(TW_Borlex& section, const TSectionFinishDialog& finishDialog) const override;
    bool UsesLayer(const TW_Borlex& section, uint8_t layer) const override;
    bool HasSectionPoints(const TW_Borlex& section) const override;
    bool CalculatePaperX(const TW_Borlex& section, double worldX, double worldY, int32_t& paperX) const override;
    // Each point (x, y, z) becomes the page point (x, BaseY - z).
    bool LoadTin(TW_Borlex& section, const TWClass_WorldPoints3D& points,
                 const TWClass_ProjectionParams& projection, TWClass_DrawPolyLine& polyLine) const override;
    bool PageRequest(const TW_Borlex& section, TSectionPageRequest& request) const override;
    // The projection's paper position becomes (1, 2).
    void PrepareProjection(const TW_Borlex& section, TWClass_ProjectionParams& projection) const override;
    QString SitePlanName(const TW_Borlex& plan) const override;
    bool SitePlanPageRequest(const TW_Borlex& plan, TSitePlanPageRequest& request) const override;
    // Takes the plan when HasScaleSelector is set.
    bool AssignScaleSelector(TWClass_Graphic& graphic, const TSitePlanPageRequest& plan) const override;

    bool HasScaleSelector = false;
    // "BreakOff", "Finish", "Selector <map scale>", in call order.
    mutable QStringList Calls;

private:
    const TItem* Find(const TW_Borlex& item) const;
    // The break-off changes what an item answers.
    mutable QHash<const TW_Borlex*, TItem> FItems;
    const IBorlexSections* FPrevious = nullptr;
};

// Layer columns for tests: a column takes the section-tool pick when the point lies in its
// rectangle and adds an item of its rectangle; the layer preview calls are noted. Installed while
// it lives.
class TW_FakeLogColumns : public IBorlexLogColumns
{
public:
    TW_FakeLogColumns();
    ~TW_FakeLogColumns() override;

    bool FindSectionToolLayer(TWClass_GraphicElementar& log, TGO_SectionTool& tool, TWClass_GraphicPage* page,
                              const QPoint& point, bool shift) const override;
    void LayerPreviewInit(TWClass_GraphicElementar& log, const QString& objectTypeDescriptor,
                          const QString& drawTableDescriptor, const TWClass_GraphicElementar* templateLog,
                          int32_t translationId) const override;
    void SetLogTextTranslation(TWClass_GraphicElementar& log, int32_t translationId) const override;
    QString LogTextMacro(TWClass_GraphicElementar& log) const override;
    void LayerPreviewChange(TWClass_BorlexObject& dataObject, TWClass_BorlexObject* sourceObject,
                            const QString& dataTableDescriptor, double pageDepth, int32_t recordIndex,
                            TW_Borlex* groundDescriptionLayers,
                            const QString& drawTableDescriptor) const override;

    // Every call in order, with its arguments.
    mutable QStringList Calls;
    mutable int32_t Translation = 0;
    // Whether a layer preview was running during the change.
    mutable bool RunningDuringChange = false;
    // The change raises an error.
    bool ThrowOnChange = false;

private:
    const IBorlexLogColumns* FPrevious = nullptr;
};
