#pragma once

#include "geotechnics/grounddescriptions/editors/TUGLBoreholeEditor.h"
#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCBDropDownList;
class TBorlexLabel;
class TWClass_UGL_Conf;

// The page of one borehole description: the coding standard, or the description type, of the
// table's ground-description configuration that its layers are described by.
class TWFRM_UGL_Borehole : public TW3PropertyFrame
{
public:
    explicit TWFRM_UGL_Borehole(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    TBorlexLabel* LB1() const { return FLB1; }
    TBorlexCBDropDownList* CB1() const { return FCB1; }
    // The configuration of the edited description; none without its file.
    TWClass_UGL_Conf* UGL_Config() const { return FUGL_Config; }

private:
    void FillStandardList();
    void CB1Change(int index);

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCB1 = nullptr;
    TWClass_UGL_Conf* FUGL_Config = nullptr;
    std::unique_ptr<TUGLBoreholeEditor> FEditor;
    QList<TUGLBoreholeChoice> FChoices;
};
