/*
 * Builds one child row per item of a norm collection and lets the stack act as a single property
 * frame. SetPropertyClassObject creates the rows, and setup, validation and label alignment are
 * then passed on to them through FSubFrames. A change in a row travels up through its callback to
 * FModelsChangeNotify. Row positions are set on creation and again after aligning, because a row's
 * size can differ by then.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorms.h"

#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorm.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TWFRM_TorvidO_ModelNorms::TWFRM_TorvidO_ModelNorms(QWidget* owner) : TW3PropertyFrame(owner)
{
    AutoClassValid = true;
    SetDesignSize(TWFRM_InputPropertyValue::InputWidth + 200, 10);
}

void TWFRM_TorvidO_ModelNorms::Clear()
{
    // deleteLater frees a row only once the event loop runs again, so each row is hidden and
    // detached first; otherwise it would stay a visible child until then.
    for (TWFRM_TorvidO_ModelNorm* frame : FSubFrames) {
        frame->hide();
        frame->setParent(nullptr);
        frame->deleteLater();
    }
    FSubFrames.clear();
    IPVLabelLength = 0;
}

void TWFRM_TorvidO_ModelNorms::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* choices = dynamic_cast<TWClass_TorvidO_ModelNorms*>(GetPropertyClassObject());
    if (!choices)
        return;
    int top = 5;
    int width = DesignWidth();
    for (qsizetype i = 0; i < choices->Count(); ++i) {
        auto* frame = static_cast<TWFRM_TorvidO_ModelNorm*>(CreateChildPropertySubFrame(
            FrameClassOf<TWFRM_TorvidO_ModelNorm>(), FindFramePanel(), this, u"ModelNorm"_s + QString::number(i), 0, top));
        frame->SetPropertyClassObject(choices->Item(i), handler);
        // The callback is looked up when a row reports, so the owner may set FModelsChangeNotify
        // after the rows were built.
        frame->FModelChangeNotify = [this](TWFRM_TorvidO_ModelNorm* sender) {
            if (FModelsChangeNotify)
                FModelsChangeNotify(sender);
        };
        frame->resize(frame->DesignWidth(), frame->DesignHeight());
        IPVLabelLength = std::max(IPVLabelLength, frame->IPVLabelLength);
        width = std::max(width, frame->width());
        top = frame->BottomEnd();
        FSubFrames.push_back(frame);
    }
    if (!FSubFrames.empty())
        SetDesignSize(width, top);
}

void TWFRM_TorvidO_ModelNorms::SetupEdits()
{
    for (TWFRM_TorvidO_ModelNorm* frame : FSubFrames)
        frame->RunSetupEdits();
}

bool TWFRM_TorvidO_ModelNorms::FrameIsValid(bool showErrorMessage)
{
    // Stops at the first invalid row, so later rows show no message of their own.
    for (TWFRM_TorvidO_ModelNorm* frame : FSubFrames)
        if (!frame->FrameIsValid(showErrorMessage))
            return false;
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

int TWFRM_TorvidO_ModelNorms::HorAlignInputPropertyValue(int maxLength)
{
    int width = 0;
    int top = 5;
    for (TWFRM_TorvidO_ModelNorm* frame : FSubFrames) {
        width = std::max(width, frame->HorAlignInputPropertyValue(maxLength));
        frame->resize(frame->DesignWidth(), frame->DesignHeight());
        frame->move(frame->x(), top);
        top = frame->BottomEnd();
        IPVInputStartLeft = frame->IPVInputStartLeft;
    }
    IPVLabelLength = maxLength;
    // The width only grows: a stack 500 wide whose rows now need 450 stays at 500.
    if (!FSubFrames.empty())
        SetDesignSize(std::max(width, DesignWidth()), top);
    return DesignWidth();
}
