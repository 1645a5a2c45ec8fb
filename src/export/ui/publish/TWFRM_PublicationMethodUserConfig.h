#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TWClass_PublicationMethod;

// The page of a user-defined publication: its hint. Bound to the method it drives the run's
// progress window (the user's cancel reaches the method at every step) and says afterwards
// whether the publication succeeded, was cancelled, or closes the database now.
class TWFRM_PublicationMethodUserConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_PublicationMethodUserConfig(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexLabel* LabHint() const { return FLabHint; }

    // The message after a run: 2410, or 2411 when cancelled; with a closing element 2607 follows.
    static QString AfterRunText(bool cancelled, bool closesDatabase);

private:
    TBorlexLabel* FLabHint = nullptr;
};
