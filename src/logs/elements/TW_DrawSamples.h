#pragma once

#include "graphics/elements/base/TW_GraphicElementar.h"
#include "logs/elements/TSampleColumnGeometry.h"

#include <memory>

class TSVO_SamplePic;
class TSVO_SamplePics;
class TWClass_Samples;

// The sample column of a log: the samples of one object against depth, each a symbol box in its
// sample kind's sign beside its text (graphic mode) or a bordered table row (table mode), with
// interval bars, depth ticks and legend items. It places its texts down the page and, as the
// frame's master, breaks its pages between samples.
class TWClass_DrawSamples : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TWClass_DrawSamples)

    enum : uint8_t
    {
        PropSampleParams = 2,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // The element name, else "Samples".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 77; }
    // "Samples", with "(Master)" for the calculation master.
    QString GetObjName() const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    TW_Borlex* TreeViewUI_DefaultClass() override;

    TWClass_Samples* SampleParams() const;

    TWClass_LoadedBorlexObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(std::vector<int32_t>& objectNumbers) override;
    // Out of line: the picture list is complete only there.
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    bool HasPict() const override { return PRBPics != nullptr; }
    int32_t PictCount() const override;
    double PictLG(int32_t nr) const override;
    double PictHG(int32_t nr) const override;
    double GetMaxTiefe() const override;
    void GetSumAndMae(double& sumM, double& maecht) const override;

    uint8_t PrepareCalculation(const TWO_System& world) override;
    bool CalculatePlace(TWO_DeviceContext& calcDC, const TWO_System& world, int32_t pictNr, double pictHigh,
                        QString& theText) override;
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    void GetProblemInfo(TWL_ProblemInfo& problemInfo) const override;
    void LEGEND_AddItems(uint32_t itemTypes, TWClass_LegendItems& destinationItems) override;

    // The column's shape from its parameters.
    TSampleColumnShape Shape() const;
    int32_t WideForText() const { return TSampleColumnGeometry::WideForText(Shape()); }
    // The label macro a sample gets as standard text: the object's default translation; empty
    // without an object.
    QString GetDefaultTextMacro() const;
    // The text of a sample; empty out of range.
    QString GetPRBTxt(int32_t index) const;

    // Run-time: the samples (none without), the translation types of signs and texts, and the result
    // of the last picture calculation (0, -1 none in the range, -2 no table, field or sample).
    std::unique_ptr<TSVO_SamplePics> PRBPics;
    uint8_t SignTRC = 1;
    uint8_t TextTRC = 1;
    int32_t CalcRes = 0;

private:
    void GetCalculateParams();
    void DrawProben(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world, int32_t page,
                    bool screen);
    void DrawSample(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                    const TSVO_SamplePic& sample, const QString& text, int32_t t, int32_t b, bool screen);
};
