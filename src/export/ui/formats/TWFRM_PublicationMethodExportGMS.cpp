/*
 * Builds the settings page of the GMS export and passes the user's choices to a
 * TGMSExportFrameController made for the method object the page is attached to.
 * SetPropertyClassObject has to run before SetupEdits, because it creates the controller and fills
 * the layer queries and unit systems from which SetupEdits selects the stored values. FillLists
 * then reloads the two lists whose entries come from the controller for the current layer query.
 * Values are loaded under a TSetupGuard, and the control handlers return early while InSetup()
 * holds, so that loading is not taken for a choice by the user.
 */
#include "export/ui/formats/TWFRM_PublicationMethodExportGMS.h"

#include "export/formats/TGMSExportFrameController.h"
#include "export/formats/TW_PublicationMethodExportGMS.h"
#include "export/ui/formats/ExportMethodPageServices.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportGMSDetail {

constexpr int FrameWidth = 440;
constexpr int InputLeft = 150;
// Leaves 8 pixels free at the right edge: 440 - 150 - 8 = 282.
constexpr int InputWidth = FrameWidth - InputLeft - 8;

constexpr uint16_t TextHint = 4415;
constexpr uint16_t TextLayerQueries = 4084;
constexpr uint16_t TextCalculations = 4523;
constexpr uint16_t TextMultipleClassification = 4739;
constexpr uint16_t TextFile = 2523;
constexpr uint16_t TextGMSFormat = 8382;
constexpr uint16_t TextBoreholeLog = 3957;
constexpr uint16_t TextUnitSystem = 8621;
constexpr uint16_t TextASCIIFilter = 2206;

// Places one row of the page, the caption at the left and an empty list at InputLeft. The caption
// sits 4 pixels lower to line up with the text in the 22-pixel list: a row at y = 48 puts it at
// 52. A caller passes label only when it must hide the caption together with its list later.
TBorlexCBDropDownList* GMSList(QWidget* panel, const QString& name, const QString& caption,
                               const QString& labelName, int y, TBorlexLabel** label = nullptr)
{
    TBorlexLabel* placed = TBorlexLabel::Place(panel, labelName, caption, 8, y + 4);
    if (label)
        *label = placed;
    auto* list = new TBorlexCBDropDownList(panel);
    list->setObjectName(name);
    list->setGeometry(InputLeft, y, InputWidth, 22);
    return list;
}

} // namespace TWFRM_PublicationMethodExportGMSDetail

// Creates the controls without any method data, so the handlers have to cope with a missing
// controller. Positions are fixed; the unit system comes last so that leaving it out only shortens
// the page and moves no other row.
TWFRM_PublicationMethodExportGMS::TWFRM_PublicationMethodExportGMS(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportGMSDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 230);
    QWidget* panel = FindFramePanel();
    TBorlexLabel* hint = TBorlexLabel::Place(panel, u"LBCalcGLQ"_s, LocalizedString(TextHint), 8, 8);
    hint->setWordWrap(true);
    hint->setGeometry(8, 8, FrameWidth - 16, 34);
    FCOBGLQ1 = GMSList(panel, u"COB_GLQ1"_s, LocalizedStringColon(TextLayerQueries), u"LB_GLQ1"_s, 48);
    FCOBGLQ2 = GMSList(panel, u"COB_GLQ2"_s,
                       LocalizedString(TextCalculations) + u" ("_s +
                           LocalizedString(TextMultipleClassification) + u"):"_s,
                       u"LB_GLQ2"_s, 76);
    SetControlIdent(FCOBGLQ1, TWClass_PublicationMethodExportGMS::PropLayerQuery);
    SetControlIdent(FCOBGLQ2, TWClass_PublicationMethodExportGMS::PropSVQuery);
    TBorlexLabel::Place(panel, u"LB_GLQ4"_s, LocalizedStringColon(TextFile), 8, 108);
    FBtnEditSelFile = new TBorlexButtonEdit(panel);
    FBtnEditSelFile->setObjectName(u"BtnEdit_SelFile"_s);
    FBtnEditSelFile->SetButtonGlyph(btglyph_3Dots);
    FBtnEditSelFile->SetButtonHint(LocalizedString(TextFile));
    // The name can only be changed through the dialog in ChooseFile, so there is no typed text to
    // store.
    FBtnEditSelFile->setReadOnly(true);
    FBtnEditSelFile->setGeometry(InputLeft, 104, InputWidth, 22);
    SetControlIdent(FBtnEditSelFile, TWClass_PublicationMethodExportGMS::PropFileName);
    FBtnEditSelFile->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseFile(); }); };
    FCbxGMSFormat = new TBorlexCheckBox(panel);
    FCbxGMSFormat->setObjectName(u"cbx_WLQGMSFormat"_s);
    FCbxGMSFormat->setText(LocalizedString(TextGMSFormat));
    FCbxGMSFormat->setGeometry(InputLeft, 132, InputWidth, 21);
    SetControlIdent(FCbxGMSFormat, TWClass_PublicationMethodExportGMS::PropUseGMS);
    FCmbSchichtenverzeichnis = GMSList(panel, u"cmb_Schichtenverzeichnis"_s,
                                       LocalizedStringColon(TextBoreholeLog), u"LB_GLQ5"_s, 158, &FLBGLQ5);
    SetControlIdent(FCmbSchichtenverzeichnis, TWClass_PublicationMethodExportGMS::PropSchichtenVerzeichnis);
    FCBUnitSystem = GMSList(panel, u"cbUnitSystem"_s, LocalizedStringColon(TextUnitSystem),
                            u"lbl_UnitSystem"_s, 186, &FLBUnitSystem);
    SetControlIdent(FCBUnitSystem, TWClass_PublicationMethodExportGMS::PropUnitSystem);

    // Qt emits activated for a choice by the user, not for setCurrentIndex, and also when the same
    // entry is picked again.
    connect(FCOBGLQ1, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        ApplicationRunGuarded([this, index] {
            // The controller must take the new query first, since FillLists asks it for the
            // calculations and layer tables that belong to that query.
            FController->LayerQueryChosen(FCOBGLQ1->itemText(index));
            const TSetupGuard guard(this);
            FillLists();
            PropertyChange(340);
        });
    });
    connect(FCOBGLQ2, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        FController->CalculationChosen(FCOBGLQ2->itemText(index));
        PropertyChange(340);
    });
    connect(FCmbSchichtenverzeichnis, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        FController->LayerTableChosen(FCmbSchichtenverzeichnis->itemText(index));
        PropertyChange(340);
    });
    connect(FCbxGMSFormat, &QCheckBox::clicked, this, [this](bool checked) {
        if (InSetup() || !FController)
            return;
        FController->UseGMSChosen(checked);
        PropertyChange(340);
    });
    connect(FCBUnitSystem, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        // The unit system is identified by the item's data and not by its visible text; SetupEdits
        // finds it again with findData.
        FController->UnitSystemChosen(FCBUnitSystem->itemData(index).toString());
    });
}

// Defined here, where TGMSExportFrameController is a complete type; the header only declares it,
// and the unique_ptr member could not delete it there.
TWFRM_PublicationMethodExportGMS::~TWFRM_PublicationMethodExportGMS() = default;

TWClass_PublicationMethodExportGMS* TWFRM_PublicationMethodExportGMS::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportGMS*>(GetPropertyClassObject());
}

// Attaches the page to another object. The base class has to store it first, because Method()
// reads it back from there. An object of another class, or null, gives no controller, and the page
// then ignores input.
void TWFRM_PublicationMethodExportGMS::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PublicationMethodExportGMS* method = Method();
    FController = method ? std::make_unique<TGMSExportFrameController>(*method) : nullptr;
    const TSetupGuard guard(this);
    FCOBGLQ1->clear();
    // Without the layer-query registry the page stays usable and says why the list is empty.
    if (FController)
        ApplicationRunGuarded([this] { FCOBGLQ1->addItems(FController->LayerQueries()); });
    const bool unitGroups = FillExportUnitSystemList(*FCBUnitSystem);
    FLBUnitSystem->setVisible(unitGroups);
    FCBUnitSystem->setVisible(unitGroups);
    // The height follows the last visible row plus 8 pixels: 186 + 22 + 8 = 216 with the unit
    // system, 158 + 22 + 8 = 188 without it.
    SetDesignSize(DesignWidth(), unitGroups ? 216 : 188);
}

// Reloads the calculations and the layer tables and selects the method's stored values. It tests
// neither the controller nor the method, so callers must have made sure of both, and they hold a
// TSetupGuard meanwhile.
void TWFRM_PublicationMethodExportGMS::FillLists()
{
    const TWClass_PublicationMethodExportGMS* method = Method();
    FCOBGLQ2->clear();
    FCOBGLQ2->addItems(FController->Calculations());
    // A stored name that the new list lacks gives -1 from findText, which leaves the list without
    // a selection; the method's value is not changed here.
    FCOBGLQ2->setCurrentIndex(FCOBGLQ2->findText(method->SVQuery()));
    FCmbSchichtenverzeichnis->clear();
    FCmbSchichtenverzeichnis->addItems(FController->LayerTables());
    FCmbSchichtenverzeichnis->setCurrentIndex(
        FCmbSchichtenverzeichnis->findText(method->SchichtenVerzeichnis()));
    FLBGLQ5->setVisible(FController->LayerTablesShown());
    FCmbSchichtenverzeichnis->setVisible(FController->LayerTablesShown());
}

// Copies the method's values into the controls. Without a method or controller the controls stay
// as they are.
void TWFRM_PublicationMethodExportGMS::SetupEdits()
{
    const TSetupGuard guard(this);
    const TWClass_PublicationMethodExportGMS* method = Method();
    if (!method || !FController)
        return;
    FCOBGLQ1->setCurrentIndex(FCOBGLQ1->findText(method->LayerQuery()));
    // Brings the controller's lists up to date for the stored query before FillLists reads them.
    // With no query stored there is nothing to look up.
    if (!method->LayerQuery().isEmpty())
        ApplicationRunGuarded([this] { FController->RefreshLists(); });
    FillLists();
    FBtnEditSelFile->setText(method->FileName());
    FCbxGMSFormat->setChecked(method->UseGMS());
    // An empty value keeps the selection made when the list was filled; searching for it could
    // clear that selection.
    if (!method->UnitSystem().isEmpty())
        FCBUnitSystem->setCurrentIndex(FCBUnitSystem->findData(method->UnitSystem()));
}

// fileName goes into the dialog as the present name and comes back as the chosen one. Cancelling
// returns before the controller, the field or the change notice is touched.
void TWFRM_PublicationMethodExportGMS::ChooseFile()
{
    using namespace TWFRM_PublicationMethodExportGMSDetail;
    if (!FController)
        return;
    QString fileName = Method()->FileName();
    if (!ExecuteSaveFileDialog(LocalizedString(TextASCIIFilter), fileName, QString(), true))
        return;
    FController->FileChosen(fileName);
    const TSetupGuard guard(this);
    FBtnEditSelFile->setText(fileName);
    PropertyChange(340);
}
