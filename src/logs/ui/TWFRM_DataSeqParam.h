#pragma once

#include "logs/ui/TWFRM_LayerColumnPage.h"

#include <QString>

class TBorlexImage;
class TWClass_DataSeqParam;
class TWClass_GraphicElementar;

// Where a measured-curve series (or a link) takes its values from: the object of a multi-object
// frame, the parameter with its optional formula, the frame query, the depth column and, for
// sample and filter sources, the sample kinds and the data point of a sample interval. Every
// change is reported with 203.
class TWFRM_DataSeqParam : public TWFRM_LayerColumnPage
{
public:
    explicit TWFRM_DataSeqParam(QWidget* owner = nullptr);

    static std::span<const TLayerPageControl> ControlRows();

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;

    // The text the parameter field shows for an empty name: "(Automatic)".
    static QString AutomaticText();

protected:
    void FillControl(const TLayerPageControl& row, QWidget* control) override;
    bool StoreControl(const TLayerPageControl& row, QWidget* control) override;
    void AfterStore(const TLayerPageControl& row) override;
    void SetupPage() override;
    void SetupHelpPage() override;

private:
    TWClass_DataSeqParam* Param() const;
    // The sample controls by the source of the parameter name.
    void EnableSampleControls();
    void ShowSourcePicture();
    void RefreshIndexHints();
    void FillFields();
    void ChooseParameter();
    void EditFormula();
    void ChooseQuery();
    void EditDepthField();

    TWClass_GraphicElementar* FElement = nullptr;
    TBorlexImage* FLeg1 = nullptr;
    // The default sample-kind field of the frame object's sample table.
    QString FDefaultField;
};
