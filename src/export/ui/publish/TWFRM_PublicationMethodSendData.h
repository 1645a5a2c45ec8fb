#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TBorlexRadioButton;

// The page of "Send data by email": what is packed, whether the mail goes to the support
// mailbox, and whether the current layout and the system configuration go with it. Bound to the
// method it drives the run's progress window and the check of the query's size before the run.
class TWFRM_PublicationMethodSendData : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodSendData(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* LabHelp() const { return FLabHelp; }
    TBorlexRadioButton* RBClient() const { return FRBClient; }
    TBorlexRadioButton* RBSupport() const { return FRBSupport; }
    TBorlexCheckBox* CBLayout() const { return FCBLayout; }
    TBorlexCheckBox* CBConfig() const { return FCBConfig; }

private:
    TBorlexLabel* FLabHelp = nullptr;
    TBorlexRadioButton* FRBClient = nullptr;
    TBorlexRadioButton* FRBSupport = nullptr;
    TBorlexCheckBox* FCBLayout = nullptr;
    TBorlexCheckBox* FCBConfig = nullptr;
};
