/*
 * Shows one analysis around a nested frame of norm choices and fits the outer page to that frame.
 * RebuildNorms refills the nested frame when an object is set or a button rewrites the choice,
 * then realigns the labels and buttons and passes the new height on. Changes by the user end in
 * RefreshClassNames and PropertyChange, while filling by code runs under a TSetupGuard so that it
 * is not reported as a change.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Analyse.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/ui/analysis/TWFRM_TorvidO_ModelNorms.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "measurements/ui/inputproperties/TWFRM_InputPropertyValue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_TorvidO_AnalyseDetail {

constexpr int Left = 8;
// Margin, label, gap, input and margin from left to right. Inputs therefore start at 8 + 180 + 4 =
// 192, which is the Left + 184 used in the constructor.
constexpr int PageWidth = 8 + 180 + 4 + TWFRM_InputPropertyValue::InputWidth + 8;
constexpr int ButtonWidth = 120;
constexpr uint16_t ChangeObject = 296;

} // namespace TWFRM_TorvidO_AnalyseDetail

TWFRM_TorvidO_Analyse::TWFRM_TorvidO_Analyse(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_TorvidO_AnalyseDetail;
    QWidget* page = FindFramePanel();
    FLBTyp = new TBorlexLabel(page);
    FLBTyp->setObjectName(u"LBTyp"_s);
    FLBTyp->SetCaption(LocalizedStringColon(2854));
    FLBTyp->setGeometry(Left, 10, 180, 21);
    FLBName = new TBorlexLabel(page);
    FLBName->setObjectName(u"LBName"_s);
    FLBName->setGeometry(Left + 184, 10, TWFRM_InputPropertyValue::InputWidth, 21);
    FPNButtons = new TBorlexPanel(page);
    FPNButtons->setObjectName(u"PNButtons"_s);
    FPNButtons->setGeometry(0, 34, PageWidth, 34);
    FBTAll = new TBorlexButton(FPNButtons);
    FBTAll->setObjectName(u"BTAll"_s);
    FBTAll->SetCaptionAndGlyph(4655, GlyphI_CheckInput);
    FBTAll->setGeometry(Left + 184, 4, ButtonWidth, 25);
    FBTReset = new TBorlexButton(FPNButtons);
    FBTReset->setObjectName(u"BTReset"_s);
    FBTReset->SetCaptionAndGlyph(4656, GlyphI_Refresh);
    FBTReset->setGeometry(FBTAll->x() + ButtonWidth + 15, 4, ButtonWidth, 25);
    connect(FBTAll, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ChooseNorms(false); }); });
    connect(FBTReset, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ChooseNorms(true); }); });
    FPNNorms = new TBorlexPanel(page);
    FPNNorms->setObjectName(u"PNNorms"_s);
    // The panel starts where the button panel ends, 34 + 34 = 68. Its height of 10 is provisional
    // until RebuildNorms takes that of the nested frame.
    FPNNorms->setGeometry(0, 68, PageWidth, 10);
    FSubFrameNorms = static_cast<TWFRM_TorvidO_ModelNorms*>(CreateChildPropertySubFrame(
        FrameClassOf<TWFRM_TorvidO_ModelNorms>(), FPNNorms, this, u"SubFrameNorms"_s, 0, 0));
    // The nested frame reports changes while it is being filled too; without the InSetup test,
    // loading an object would count as an edit.
    FSubFrameNorms->FModelsChangeNotify = [this](auto*) {
        if (!InSetup()) {
            RefreshClassNames();
            PropertyChange(ChangeObject);
        }
    };
    SetDesignSize(PageWidth, FPNNorms->y() + FPNNorms->height());
}

TWClass_TorvidO_Analyse* TWFRM_TorvidO_Analyse::Edited() const
{
    return dynamic_cast<TWClass_TorvidO_Analyse*>(GetPropertyClassObject());
}

void TWFRM_TorvidO_Analyse::RebuildNorms()
{
    TWClass_TorvidO_Analyse* analysis = Edited();
    if (!analysis)
        return;
    FSubFrameNorms->Clear();
    FSubFrameNorms->SetPropertyClassObject(analysis->ModelNorms(), ParentFrameHandler());
    FSubFrameNorms->HorAlignInputPropertyValue(FSubFrameNorms->IPVLabelLength);
    // Without a start position the controls stay where they are. With a start of 250 the name and
    // the first button move to 256, the second button to 256 + 120 + 15 = 391, and the type label
    // at 8 widens from 180 to 242.
    if (FSubFrameNorms->IPVInputStartLeft > 0) {
        FLBName->move(FSubFrameNorms->IPVInputStartLeft + 6, FLBName->y());
        FBTAll->move(FSubFrameNorms->IPVInputStartLeft + 6, FBTAll->y());
        FBTReset->move(FBTAll->x() + FBTAll->width() + 15, FBTReset->y());
        FLBTyp->resize(std::max(FLBTyp->width(), FSubFrameNorms->IPVInputStartLeft - FLBTyp->x()), FLBTyp->height());
    }
    // Widths only grow here, while the height follows the nested frame in both directions.
    FPNNorms->resize(std::max(FPNNorms->width(), FSubFrameNorms->width()), FSubFrameNorms->height());
    SetDesignSize(std::max(DesignWidth(), FPNNorms->width()), FPNNorms->y() + FPNNorms->height());
    AdjustFrameHandlerHeight();
}

void TWFRM_TorvidO_Analyse::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // The base has already taken the object, so Edited returns the new analysis when the norms are
    // rebuilt.
    TSetupGuard guard(this);
    RebuildNorms();
}

void TWFRM_TorvidO_Analyse::EnableButtons()
{
    const TWClass_TorvidO_Analyse* analysis = Edited();
    // An analysis with an empty GUID keeps both buttons disabled, even in edit mode.
    const bool enabled = analysis && !analysis->GUID().isEmpty() && ShowEnabled();
    FBTAll->setEnabled(enabled);
    FBTReset->setEnabled(enabled);
}

void TWFRM_TorvidO_Analyse::SetupEdits()
{
    const TWClass_TorvidO_Analyse* analysis = Edited();
    if (!analysis)
        return;
    TSetupGuard guard(this);
    FLBName->SetCaption(analysis->Name());
    FSubFrameNorms->RunSetupEdits();
    FPNButtons->setVisible(analysis->IsPartOfGenerator());
    EnableButtons();
}

void TWFRM_TorvidO_Analyse::SetFrameEditMode(bool editMode)
{
    TW3PropertyFrame::SetFrameEditMode(editMode);
    EnableButtons();
}

void TWFRM_TorvidO_Analyse::ChooseNorms(bool defaults)
{
    TWClass_TorvidO_Analyse* analysis = Edited();
    if (InSetup() || !analysis)
        return;
    // True selects the default norms, false all of them. The nested frame still shows the old
    // choice after this call and has to be rebuilt.
    analysis->SelectAllOrDefaultNorms(defaults);
    FSubFrameNorms->hide();
    {
        // The guard silences the notification of the nested frame during the rebuild. Its block
        // ends before the change is reported, and the two calls after show() do once what the
        // notification would have done.
        TSetupGuard guard(this);
        RebuildNorms();
        FSubFrameNorms->RunSetupEdits();
    }
    FSubFrameNorms->show();
    RefreshClassNames();
    PropertyChange(TWFRM_TorvidO_AnalyseDetail::ChangeObject);
}

bool TWFRM_TorvidO_Analyse::FrameIsValid(bool showErrorMessage)
{
    // The norms are the only input on this page, so their frame alone decides.
    return FSubFrameNorms->FrameIsValid(showErrorMessage);
}
