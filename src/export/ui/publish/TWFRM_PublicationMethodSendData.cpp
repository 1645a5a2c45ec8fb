/*
 * Connects the settings of a send-data method to two radio buttons and two check boxes, and gives
 * the method its progress handlers. The constructor builds the controls and writes user changes to
 * whatever method is bound at that moment. Binding works out whether a layout can be sent, and
 * SetupEdits then uses that result to enable the layout box, so it has to run after binding. The
 * progress handlers capture nothing from the page and look up the current TWAction at each call.
 */
#include "export/ui/publish/TWFRM_PublicationMethodSendData.h"

#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "export/publications/TW_PublicationMethodSendData.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TWAction.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodSendDataDetail {

constexpr uint16_t PublicationMethodSendDataTextCaption = 5359;
constexpr uint16_t PublicationMethodSendDataTextHelp = 5462;
constexpr uint16_t PublicationMethodSendDataTextCombination = 2482;
constexpr int PublicationMethodSendDataFrameWidth = 440;

// tsdm_Location leaves the switch and shares 5460 with any value not listed, so the help text has
// a wording for every mode passed in.
uint16_t SendDataModeText(TSendDataMode mode)
{
    switch (mode) {
    case tsdm_Database:
        return 5458;
    case tsdm_Project:
        return 5459;
    case tsdm_Query:
        return 5461;
    case tsdm_Location:
        break;
    }
    return 5460;
}

// The height is fixed by the caller, since the controls below sit at fixed positions; the width
// leaves a margin of 8 on both sides, 440 - 16 = 424.
TBorlexLabel* SendDataPlaceText(QWidget* parent, const QString& name, const QString& text, int y, int height)
{
    TBorlexLabel* label = TBorlexLabel::Place(parent, name, text, 8, y);
    label->setWordWrap(true);
    label->setGeometry(8, y, PublicationMethodSendDataFrameWidth - 16, height);
    return label;
}

} // namespace TWFRM_PublicationMethodSendDataDetail

using namespace TWFRM_PublicationMethodSendDataDetail;

TWFRM_PublicationMethodSendData::TWFRM_PublicationMethodSendData(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(PublicationMethodSendDataFrameWidth, 330);
    QWidget* panel = FindFramePanel();
    FLabHelp = SendDataPlaceText(panel, u"LBHelp"_s, QString(), 8, 64);
    SendDataPlaceText(panel, u"LBRecipient"_s, LocalizedStringColon(2483), 80, 18);
    FRBClient = new TBorlexRadioButton(panel);
    FRBClient->setObjectName(u"RBClient"_s);
    FRBClient->setText(LocalizedString(5410));
    FRBClient->setGeometry(16, 100, PublicationMethodSendDataFrameWidth - 24, 21);
    FRBSupport = new TBorlexRadioButton(panel);
    FRBSupport->setObjectName(u"RBSupport"_s);
    FRBSupport->setText(LocalizedString(5358));
    FRBSupport->setGeometry(16, 122, PublicationMethodSendDataFrameWidth - 24, 21);
    // The group makes the two buttons exclusive on its own, whatever other radio buttons share the
    // panel; the page owns it as its parent.
    auto* group = new QButtonGroup(this);
    group->addButton(FRBClient);
    group->addButton(FRBSupport);
    // Set before the signals are connected, so this default reaches no method.
    FRBClient->setChecked(true);
    SendDataPlaceText(panel, u"LBLayout"_s, LocalizedString(2486) + u' ' + LocalizedString(2600), 152, 48);
    FCBLayout = new TBorlexCheckBox(panel);
    FCBLayout->setObjectName(u"CBLayout"_s);
    FCBLayout->setText(LocalizedString(2485));
    FCBLayout->setGeometry(16, 204, PublicationMethodSendDataFrameWidth - 24, 21);
    SendDataPlaceText(panel, u"LBConfig"_s, LocalizedStringColon(2579), 236, 36);
    FCBConfig = new TBorlexCheckBox(panel);
    FCBConfig->setObjectName(u"CBConfig"_s);
    FCBConfig->setText(LocalizedString(5472));
    FCBConfig->setGeometry(16, 276, PublicationMethodSendDataFrameWidth - 24, 21);

    // Looked up at the time of the click, as the page can be bound to another object or to none
    // after construction.
    const auto method = [this] {
        return dynamic_cast<TWClass_PublicationMethodSendData*>(GetPropertyClassObject());
    };
    // One connection covers both buttons: choosing the client button unchecks this one through the
    // group, which emits toggled(false) and sets Support to false.
    connect(FRBSupport, &QRadioButton::toggled, this, [this, method](bool checked) {
        if (!InSetup())
            if (TWClass_PublicationMethodSendData* send = method())
                send->Support = checked;
    });
    connect(FCBLayout, &QCheckBox::toggled, this, [this, method](bool checked) {
        if (!InSetup())
            if (TWClass_PublicationMethodSendData* send = method())
                send->IncludeLayout = checked;
    });
    connect(FCBConfig, &QCheckBox::toggled, this, [this, method](bool checked) {
        if (!InSetup())
            if (TWClass_PublicationMethodSendData* send = method())
                send->IncludeConfig = checked;
    });
}

void TWFRM_PublicationMethodSendData::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    auto* method = dynamic_cast<TWClass_PublicationMethodSendData*>(object);
    if (!method)
        return;
    // The layout goes along only when the graphics window is open and can hand over the
    // graphic of its active page for the node's database.
    if (auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain)))
        method->CanUseLayout =
            graphics->ADCCanAddGrafik(method->Database ? method->Database->DatabaseName() : QString(),
                                      method->WGrafik());
    method->PopupPos = GetCenterPos();
    // Without a current TWAction this handler does nothing, and the same holds for the step and
    // end handlers.
    method->OnExportProgressBegin = [](int32_t maxCount) {
        if (TWAction* progress = TWAction::Current())
            progress->Start(PublicationMethodSendDataTextCaption, maxCount, wdaOpt_AllowCancel);
    };
    // The step shows what is being done; the counts of the method are not shown.
    method->OnExportProgress = [](int32_t, int32_t, const QString&) {
        if (TWAction* progress = TWAction::Current())
            progress->SetActionResInc(PublicationMethodSendDataTextCombination);
    };
    method->OnExportProgressEnd = [](TWClass_PublicationMethod&) {
        if (TWAction* progress = TWAction::Current())
            progress->Stop();
    };
}

void TWFRM_PublicationMethodSendData::SetupEdits()
{
    TSetupGuard guard(this);
    const auto* method = dynamic_cast<const TWClass_PublicationMethodSendData*>(GetPropertyClassObject());
    if (!method)
        return;
    FLabHelp->SetCaption(
        LocalizedStringFmt(PublicationMethodSendDataTextHelp,
                           {TWVariant(LocalizedString(SendDataModeText(method->DataSendMode)))}));
    (method->Support ? FRBSupport : FRBClient)->setChecked(true);
    // A layout that cannot be sent shows as disabled and unchecked, while IncludeLayout keeps its
    // value: the guard stops the toggled handler from storing the false. With CanUseLayout false
    // and IncludeLayout true, the box is empty but the field stays true.
    FCBLayout->setEnabled(method->CanUseLayout);
    FCBLayout->setChecked(method->CanUseLayout && method->IncludeLayout);
    FCBConfig->setChecked(method->IncludeConfig);
}
