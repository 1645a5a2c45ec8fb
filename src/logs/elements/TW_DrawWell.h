#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TWellLayout.h"

#include <memory>

class TSVO_BackFillPics;
class TSVO_WellDepthPics;
class TSVO_WellPics;
class TSVO_WellTextPics;
class TWClass_BorlexObject;
class TWClass_Well;
class TWClass_WellTableText;

// The well construction column of a log: how a borehole was completed as a well, from the well
// tables of one object in one version of the construction. The borehole with its diameters, the
// backfill sections, up to nine pipe strings side by side with their parts, special
// installations, groundwater marks in the pipes, depth labels on the left and describing texts
// with leader lines on the right. It follows the calculation master of its frame, or, as the
// master, computes the pages of the log from its own depth range.
class TWClass_DrawWell : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawWell)

    enum : uint8_t
    {
        PropWellParams = 2,
    };

    // Out of line: the picture lists are complete types only there.
    TWClass_DrawWell();
    ~TWClass_DrawWell() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Well design".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 83; }
    // "Well design", with "(Master)" for the calculation master.
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The property tree opens on the log's scale parameters.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // The sign libraries of the chosen translation type; a failure is ignored.
    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;

    // For a table text: the fields of its well table as macro parameters (with a loaded object).
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint,
                            TWClass_BorlexTree* tree) override;

    TWClass_Well* WellParams() const;

    TWClass_LoadedBorlexObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() const override { return AnyASBExist; }
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& sumM, double& maecht) const override;
    double GetPageBeg(int32_t onPage) const override;
    double GetPageEnd(int32_t onPage) const override;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    int32_t CALC_GetYBaseOffset() const override;
    // For other elements' macros: the scale "1:n" (4), the borehole percent (5) and factor (6),
    // the lengths of pipe strings 1 to 9 (24 to 32); a value another element gave stays.
    void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& calcVars) override;

    int32_t CalculateBasePX(const TWO_System& world) override;
    int32_t CalculateBasePY(const TWO_System& world) override;
    uint8_t PrepareCalculation(const TWO_System& world) override;
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void CalcWorldCoord() override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    using TWClass_GraphicElementar::GetMinElWide;
    // The column, the depth labels and, with data texts, 500 for them; at least 400.
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    // The page's position point stands on the top of the column axis.
    void SetPosPoint(int32_t aMode, int32_t actCorner, int32_t byX, int32_t byY) override;
    // Moving the whole element shows its corners and the column; a dragged corner the base band.
    void DrawFaks(TWO_DeviceContext& faksDC, TWL_FaxMode faxMode, const TWO_System& world, int32_t actCorner,
                  int32_t byX, int32_t byY) override;
    // The column at the page's new (and, while it changes, the old new) position point.
    void DrawPositionFaks(TWO_DeviceContext& faksDC, const TWO_System& world) override;
    void GetRightInfo(TWClass_GraphicPage* thePage, const QPoint& mousePnt,
                      TWL_RightInfo& rightInfo) override;
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;

    // The object writes the default macro of the table text for the text language; without an
    // object the macro is emptied.
    void SetDefaultTextMacro(TWClass_WellTableText& tableText) const;
    void GetCalculateParams(const TWClass_BorlexObject& object);
    // The chosen version, or the name of the object's first one; empty without object.
    QString GetWellVersionName() const override;
    double GetRohrFolgenLen(int32_t folgeNr) const;
    // The element origin for a position point on the column axis.
    void PosPoint2XY(int32_t posPX, int32_t posPY, int32_t& aY, int32_t& aX) const;
    // After a change of the horizontal scale the column axis keeps its place; true when it moved.
    bool SetNewHorScale(TWRect& upRect);
    bool SetNewHorScale();
    // The drawing surface's change of the horizontal scale: SetNewHorScale with the changed area.
    bool PropertyChangeHorizontalScale(TWRect& changed) override;

    // The horizontal set-up and the layout of a page; false when the page cannot be drawn.
    TWellGeometry Geometry() const;
    bool PreparePage(int32_t page, bool screen, TWellPage& window) const;

    // Run-time: the pictures of the construction (none when empty), what the object's picture
    // calculation found, and the page height the pages are counted with.
    std::unique_ptr<TSVO_BackFillPics> ASBAPics;
    std::unique_ptr<TSVO_WellPics> ASBRPics;
    std::unique_ptr<TSVO_WellPics> ASBEPics;
    std::unique_ptr<TSVO_WellDepthPics> ASBTeufen;
    std::unique_ptr<TSVO_WellTextPics> ASBElemente;
    bool AnyASBExist = false;
    uint8_t SignTRC = 1;
    uint8_t TextTRC = 1;
    double ASBMinT = 0.0;
    double ASBMaxT = 0.0;
    double NNHoehe = 0.0;
    int32_t ASBRohrAbst = 0;
    int32_t ASBRohrBeg = 0;
    int32_t ASBMaxDum = 0;
    // The pipe strings do not fit side by side; the backfill sections carry their own diameters.
    bool NeedKorr[2] = {false, false};
    int32_t YWideForUse = 0;
    int32_t ALineHigh = 0;

private:
    void CalculateAsMaster(const TWClass_ScaleParams& scale);
    void CalculateAsFollower();
    void DrawWell(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                  const TWL_DrawOptions& drawOpt, const TWellPage& window);
    void DrawTexts(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                   const TWellLayout& layout, const TWellPage& window);
};
