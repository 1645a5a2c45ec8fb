#pragma once

#include "graphics/documents/hooks/IBorlexSections.h"

class TWClass_Section;

// The cross sections and site plans as their graphic document asks them.
class TSectionsHook : public IBorlexSections
{
public:
    std::vector<uint8_t> LayerNumbers(const TW_Borlex& item) const override;
    bool HasObjects(const TW_Borlex& item) const override;
    bool WorkStarted(const TW_Borlex& item) const override;
    void BreakOff(TW_Borlex& item, TWClass_Graphic& graphic) const override;
    bool StartWork(TW_Borlex& item) const override;
    int32_t AddQueryObjects(TW_Borlex& item, const TWClass_WQResult& result) const override;
    TW_Borlex* ObjectsNode(const TW_Borlex& item) const override;
    bool MustShowFinishDialog(const TW_Borlex& section) const override;
    bool Finish(TW_Borlex& section, const TSectionFinishDialog& finishDialog) const override;
    bool UsesLayer(const TW_Borlex& section, uint8_t layer) const override;
    bool HasSectionPoints(const TW_Borlex& section) const override;
    bool CalculatePaperX(const TW_Borlex& section, double worldX, double worldY,
                         int32_t& paperX) const override;
    void PrepareProjection(const TW_Borlex& section, TWClass_ProjectionParams& projection) const override;
    uint8_t SectionProjectionOK(TW_Borlex& section, TWClass_ProjectionParams& projection) const override;
    bool SaveAsUngenerateLin(const TW_Borlex& section, const QString& fileName) const override;
    bool PageRequest(const TW_Borlex& section, TSectionPageRequest& request) const override;
    bool LoadTin(TW_Borlex& section, const TWClass_WorldPoints3D& points,
                 const TWClass_ProjectionParams& projection, TWClass_DrawPolyLine& polyLine) const override;
    QString SitePlanName(const TW_Borlex& plan) const override;
    bool SitePlanPageRequest(const TW_Borlex& plan, TSitePlanPageRequest& request) const override;
    bool AssignScaleSelector(TWClass_Graphic& graphic, const TSitePlanPageRequest& plan) const override;
    bool QViewHandlesSelector(const TW_Borlex& plan, const TWClass_QVC_Elementar& selector) const override;
    bool QViewPrepareSelector(const TW_Borlex& plan, TWClass_QVC_Elementar& selector) const override;
    void QViewSelectorChanged(TW_Borlex& plan, TWClass_QVC_Elementar& selector, int32_t action) const override;

    // Makes the hook current for the program's lifetime; Remove restores what it replaced.
    static void Install();
    static void Remove();
};
