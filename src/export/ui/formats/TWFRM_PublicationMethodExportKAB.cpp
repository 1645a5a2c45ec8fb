/*
 * Shows which database and which two result tables the KAB export writes to, and lets the user
 * choose them through one database dialog. The page keeps no copy of the choice: the controller
 * made in SetPropertyClassObject supplies the dialog's start value, takes the result and delivers
 * the three captions that ShowLabels displays. SetupEdits comes after SetPropertyClassObject and
 * also installs the progress display on the method.
 */
#include "export/ui/formats/TWFRM_PublicationMethodExportKAB.h"

#include "editor/ui/TFrmSelectAccessDB.h"
#include "export/formats/TKABExportFrameController.h"
#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "export/ui/formats/ExportMethodPageServices.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportKABDetail {

constexpr int FrameWidth = 440;
constexpr uint16_t TextExportKAB = 7716;
constexpr uint16_t TextHint = 7718;

} // namespace TWFRM_PublicationMethodExportKABDetail

TWFRM_PublicationMethodExportKAB::TWFRM_PublicationMethodExportKAB(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportKABDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 140);
    QWidget* panel = FindFramePanel();
    FLBHint = TBorlexLabel::Place(panel, u"LBHint"_s, LocalizedString(TextHint), 8, 8);
    FLBHint->setWordWrap(true);
    FLBHint->setGeometry(8, 8, FrameWidth - 16, 48);
    FBtDB = new TBorlexButton(panel);
    FBtDB->setObjectName(u"BtDB"_s);
    SetChooseButton(FBtDB, LocalizedString(TextExportKAB));
    FBtDB->setGeometry(8, 64, 28, 25);
    // The lambda wraps the whole choice, so an error raised while the dialog is open or while the
    // result is stored goes through ApplicationRunGuarded and not into Qt's event loop.
    connect(FBtDB, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ChooseDatabase(); }); });
    FLBSelectedDB = TBorlexLabel::Place(panel, u"LB_SelectedDB"_s, QString(), 44, 68);
    FLBProfilTable = TBorlexLabel::Place(panel, u"LB_ProfilTable"_s, QString(), 44, 92);
    FLBHorizTable = TBorlexLabel::Place(panel, u"LB_HorizTable"_s, QString(), 44, 112);
    // The captions start empty, so their width is set by hand: 440 - 52 = 388, which from x = 44
    // ends 8 pixels before the right edge.
    for (TBorlexLabel* label : {FLBSelectedDB, FLBProfilTable, FLBHorizTable})
        label->resize(FrameWidth - 52, label->height());
}

// The controller is only forward-declared in the header, so its deletion has to be compiled here.
TWFRM_PublicationMethodExportKAB::~TWFRM_PublicationMethodExportKAB() = default;

TWClass_PublicationMethodExportKAB* TWFRM_PublicationMethodExportKAB::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportKAB*>(GetPropertyClassObject());
}

// The controller holds on to one method, so it is replaced with each new object and dropped when
// the object is not a KAB export.
void TWFRM_PublicationMethodExportKAB::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PublicationMethodExportKAB* method = Method();
    FController = method ? std::make_unique<TKABExportFrameController>(*method) : nullptr;
}

void TWFRM_PublicationMethodExportKAB::SetupEdits()
{
    using namespace TWFRM_PublicationMethodExportKABDetail;
    const TSetupGuard guard(this);
    TWClass_PublicationMethodExportKAB* method = Method();
    if (!method)
        return;
    // Has to be done for the attached method before a run starts, hence in SetupEdits and not in
    // the constructor, where no method is known.
    InstallExportProgress(*method, TextExportKAB);
    ShowLabels();
}

void TWFRM_PublicationMethodExportKAB::ShowLabels()
{
    if (!FController)
        return;
    FLBSelectedDB->SetCaption(FController->SelectedDatabaseLabel());
    FLBProfilTable->SetCaption(FController->ProfileTableLabel());
    FLBHorizTable->SetCaption(FController->HorizonTableLabel());
}

// The value carries the choice both ways: prefilled from the controller, then handed back to it.
// Only after DatabaseChosen do the labels show the new names; a cancelled dialog changes nothing.
void TWFRM_PublicationMethodExportKAB::ChooseDatabase()
{
    using namespace TWFRM_PublicationMethodExportKABDetail;
    if (!FController)
        return;
    QString value = FController->DatabaseChoiceValue();
    if (!SelectAccessDatabase(TextExportKAB, true, value))
        return;
    FController->DatabaseChosen(value);
    ShowLabels();
    PropertyChange(340);
}

// Fills the labels with sample names for the help mode, where no real method needs to be attached.
// Switching the mode off is only passed on to the base class.
void TWFRM_PublicationMethodExportKAB::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    FLBSelectedDB->SetCaption(u"/home/user/Export/soilprofiles.sqlite"_s);
    FLBProfilTable->SetCaption(LocalizedStringFmt(10087, {TWVariant(u"Export_KABPROFIL"_s)}));
    FLBHorizTable->SetCaption(LocalizedStringFmt(3913, {TWVariant(u"Export_KABHORIZ"_s)}));
}
