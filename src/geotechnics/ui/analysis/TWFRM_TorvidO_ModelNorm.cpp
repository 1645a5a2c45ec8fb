/*
 * Wraps a single input value frame around the model norm of the bound object. The inner frame is
 * made on the first binding to a TWClass_TorvidO_ModelNorm, so the other methods work without it
 * until then; its label and input columns are copied outward so that a surrounding page can align
 * them.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorm.h"

#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TWFRM_TorvidO_ModelNorm::TWFRM_TorvidO_ModelNorm(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(TWFRM_InputPropertyValue::InputWidth + 200, 40);
}

void TWFRM_TorvidO_ModelNorm::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* choice = dynamic_cast<TWClass_TorvidO_ModelNorm*>(GetPropertyClassObject());
    if (!choice)
        return;
    // An input is prepared only if the object has none, so an existing one is kept.
    if (!choice->InputModelNorm())
        choice->PrepareInputModelNorm();
    // Created once and bound again on later calls, so the notification is attached a single time.
    if (!FInputFrame) {
        FInputFrame = static_cast<TWFRM_InputPropertyValue*>(CreateChildPropertySubFrame(
            FrameClassOf<TWFRM_InputPropertyValue>(), FindFramePanel(), this, u"InputFrame"_s, 0, 10));
        FInputFrame->FValueChangeNotify = [this](TWFRM_InputPropertyValue*) {
            // Silent during setup and when no listener is set.
            if (FModelChangeNotify && !InSetup())
                FModelChangeNotify(this);
        };
    }
    FInputFrame->SetPropertyClassObject(choice->InputModelNorm(), handler);
    IPVLabelLength = FInputFrame->IPVLabelLength;
    IPVInputStartLeft = FInputFrame->IPVInputStartLeft;
    SetDesignSize(std::max(DesignWidth(), FInputFrame->width()), FInputFrame->BottomEnd());
}

void TWFRM_TorvidO_ModelNorm::SetupEdits()
{
    if (FInputFrame)
        FInputFrame->RunSetupEdits();
}

bool TWFRM_TorvidO_ModelNorm::FrameIsValid(bool showErrorMessage)
{
    return !FInputFrame || FInputFrame->FrameIsValid(showErrorMessage);
}

int TWFRM_TorvidO_ModelNorm::HorAlignInputPropertyValue(int maxLength)
{
    if (!FInputFrame)
        return width();
    // Aligning may move the input column and change the width, so the column is read back and the
    // design size set anew afterwards.
    const int width = FInputFrame->HorAlignInputPropertyValue(maxLength);
    IPVLabelLength = maxLength;
    IPVInputStartLeft = FInputFrame->IPVInputStartLeft;
    SetDesignSize(std::max(width, FInputFrame->width()), FInputFrame->BottomEnd());
    return DesignWidth();
}
