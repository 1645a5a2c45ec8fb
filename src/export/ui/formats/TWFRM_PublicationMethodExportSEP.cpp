/*
 * Lets the user choose between single files and one catalogue and hooks the page into the run of
 * the export method. Binding an object creates the controller for it, and SetupEdits loads the
 * radio buttons and installs the run callbacks. Before a run the controller is given two dialog
 * functions, and its answer decides whether the run goes on; afterwards it supplies the closing
 * message. The callbacks are stored in the method, so they have to cope with a page that has been
 * destroyed in the meantime.
 */
#include "export/ui/formats/TWFRM_PublicationMethodExportSEP.h"

#include "commands/TW_MessageDialogs.h"
#include "export/formats/TSEPExportFrameController.h"
#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "export/ui/formats/ExportMethodPageServices.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportSEPDetail {

constexpr int FrameWidth = 440;
constexpr uint16_t TextHint = 2376;
constexpr uint16_t TextSingleFiles = 2247;
constexpr uint16_t TextCatalog = 2212;
constexpr uint16_t TextFolder = 1658;
constexpr uint16_t TextSEPExport = 2374;
constexpr uint16_t TextMakeQuery = 2370;

const QString FolderKey = u"ExportSEP"_s;

} // namespace TWFRM_PublicationMethodExportSEPDetail

TWFRM_PublicationMethodExportSEP::TWFRM_PublicationMethodExportSEP(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportSEPDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 110);
    QWidget* panel = FindFramePanel();
    FLBHint = TBorlexLabel::Place(panel, u"LBHint"_s, LocalizedString(TextHint), 8, 8);
    FLBHint->setWordWrap(true);
    FLBHint->setGeometry(8, 8, FrameWidth - 16, 34);
    FRBSingleFile = new TBorlexRadioButton(panel);
    FRBSingleFile->setObjectName(u"RBSingleFile"_s);
    FRBSingleFile->setText(LocalizedString(TextSingleFiles));
    FRBSingleFile->setGeometry(8, 52, FrameWidth - 16, 21);
    FRBCatalog = new TBorlexRadioButton(panel);
    FRBCatalog->setObjectName(u"RBCatalog"_s);
    FRBCatalog->setText(LocalizedString(TextCatalog));
    FRBCatalog->setGeometry(8, 78, FrameWidth - 16, 21);
    auto* group = new QButtonGroup(this);
    group->addButton(FRBSingleFile);
    group->addButton(FRBCatalog);
    for (TBorlexRadioButton* button : {FRBSingleFile, FRBCatalog}) {
        SetControlIdent(button, TWClass_PublicationMethodExportSEP::PropExportType);
        // Both buttons share this handler, which reads FRBSingleFile alone. The button group keeps
        // just one of the two checked, so an unchecked FRBSingleFile means the catalogue.
        connect(button, &QRadioButton::clicked, this, [this] {
            if (InSetup() || !Method())
                return;
            Method()->SetExportType(FRBSingleFile->isChecked() ? texpst_SingleFiles : texpst_Catalog);
            PropertyChange(340);
        });
    }
}

TWFRM_PublicationMethodExportSEP::~TWFRM_PublicationMethodExportSEP() = default;

TWClass_PublicationMethodExportSEP* TWFRM_PublicationMethodExportSEP::Method() const
{
    // Null when no object is bound or when it is of another class. InstallRunHandlers does not
    // test for this and may be called only after its caller has.
    return dynamic_cast<TWClass_PublicationMethodExportSEP*>(GetPropertyClassObject());
}

void TWFRM_PublicationMethodExportSEP::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The base goes first because Method() reads the bound object back from it. An object of
    // another class leaves the page without a controller, and a new method always gets a new
    // controller, since each is made for one method.
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PublicationMethodExportSEP* method = Method();
    FController = method ? std::make_unique<TSEPExportFrameController>(*method) : nullptr;
}

void TWFRM_PublicationMethodExportSEP::SetupEdits()
{
    const TSetupGuard guard(this);
    const TWClass_PublicationMethodExportSEP* method = Method();
    if (!method)
        return;
    (method->ExportType() == texpst_SingleFiles ? FRBSingleFile : FRBCatalog)->setChecked(true);
    InstallRunHandlers();
}

void TWFRM_PublicationMethodExportSEP::InstallRunHandlers()
{
    using namespace TWFRM_PublicationMethodExportSEPDetail;
    TWClass_PublicationMethodExportSEP* method = Method();
    const QPointer<TWFRM_PublicationMethodExportSEP> self(this);
    // The run stays refused until the controller agrees, so a destroyed page or a missing
    // controller ends with canExecute = false. QPointer turns null when the page is deleted, and
    // self is tested first because FController is read through this.
    method->OnBeforeExecute = [this, self](TWClass_PublicationMethod&, bool& canExecute) {
        canExecute = false;
        if (!self || !FController)
            return;
        canExecute = FController->BeforeRun(
            [](QString& folder) {
                return SelectFolderDialog(LocalizedStringColon(TextFolder), folder, FolderKey, true);
            },
            [](QString& fileName) {
                return ExecuteSaveFileDialog(TSEPExportFrameController::CatalogFilter(), fileName, FolderKey);
            });
    };
    InstallExportProgress(*method, TextSEPExport, TextMakeQuery);
    method->OnAfterExecute = [this, self](TWClass_PublicationMethod&) {
        if (self && FController)
            MessageDialogText(FController->AfterRunMessage(), LocalizedString(TextSEPExport), {mbOK}, mbOK,
                              mtInformation);
    };
}
