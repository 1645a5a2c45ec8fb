#pragma once

#include "agency/ui/IAgencyProjectNodes.h"
#include "gui/TBorlexMethodForm.h"

class QListWidget;
class TBorlexButton;
class TBorlexEdit;
class TBorlexImage;
class TBorlexLabel;

// "Move measurement point" of a measuring-point node below a measurement query: the node's point
// with its rows and values goes onto the point chosen from the query's others. The work is the
// headless TMeasuringPointMove.
class TFrmMoveMP : public TBorlexMethodForm
{
public:
    explicit TFrmMoveMP(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;

    TBorlexEdit* MeasurementPoint() const { return FEdtMeasurementPoint; }
    QListWidget* MeasurementPoints() const { return FLBxMeasurementPoints; }
    TBorlexButton* ButtonOK() const { return FBtnOk; }

private:
    void OKClick();

    TAgencyMesPointNode FNode;
    TBorlexImage* FMethodIcon = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    TBorlexLabel* FLabMeasurementPoint = nullptr;
    TBorlexEdit* FEdtMeasurementPoint = nullptr;
    TBorlexLabel* FLabMeasurementPointDestination = nullptr;
    QListWidget* FLBxMeasurementPoints = nullptr;
    TBorlexButton* FBtnOk = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
};
