/*
 * Builds the page of the measurement export, on which one option group per file format lies at the
 * same place and only the group of the current format is visible. SetPropertyClassObject creates
 * the controller and fills the lists; SetupEdits then copies the method's values into all groups,
 * and ShowOptions picks the visible one and fits the page height. Choices go to the method
 * directly or through the controller, followed by Changed(). SetupEdits also installs the handlers
 * that run before and after an export. The arrays of controls are indexed by the format value, so
 * their order must match the enumeration from meff_Excel to meff_GMS.
 */
#include "export/ui/formats/TWFRM_PublicationMethodExportMES.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TFrmSelectAccessDB.h"
#include "export/formats/TMesExportFrameController.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/publications/IBorlexPublicationNode.h"
#include "export/ui/formats/ExportMethodPageServices.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTextButton.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/ui/TDlgSelectParameters.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace TWFRM_PublicationMethodExportMESDetail {

constexpr int FrameWidth = 440;
// The widths build on each other: 440 - 16 = 424 for a group, and 424 - 150 - 10 = 264 for an
// input inside it.
constexpr int GroupWidth = FrameWidth - 16;
constexpr int InputLeft = 150;
constexpr int InputWidth = GroupWidth - InputLeft - 10;
// Extra height of the format group for the unit system row; it is taken away again when there are
// no unit systems to offer.
constexpr int UnitRowHeight = 30;

constexpr uint16_t TextDataType = 6420;
constexpr uint16_t TextSelectParameters = 8346;
constexpr uint16_t TextSelectParametersHint = 8347;
constexpr uint16_t TextExportFormat = 10098;
constexpr uint16_t TextExcel = 3611;
constexpr uint16_t TextAccess = 10100;
constexpr uint16_t TextCSV = 5698;
constexpr uint16_t TextGMS = 8382;
constexpr uint16_t TextUnitSystem = 8621;
constexpr uint16_t TextOptions = 6611;
constexpr uint16_t TextExportFile = 10099;
constexpr uint16_t TextColumnHeadings = 3590;
constexpr uint16_t TextExportIDFields = 2493;
constexpr uint16_t TextExportVisName = 8742;
constexpr uint16_t TextGeneralData = 2142;
constexpr uint16_t TextDistributePoints = 6123;
constexpr uint16_t TextOpenAfterExport = 8374;
constexpr uint16_t TextExcelFilter = 8844;
constexpr uint16_t TextCSVFilter = 4690;
constexpr uint16_t TextExportMeasurementData = 7206;
constexpr uint16_t TextExportMeasuredValues = 7207;

const QString FolderKey = u"ExportMES"_s;

// Makes a check box across the group's width with 10 pixels free on both sides: 424 - 20 = 404.
// The caller connects it and, where needed, gives it a control ident.
TBorlexCheckBox* OptionBox(QWidget* parent, const QString& name, uint16_t text, int y)
{
    auto* box = new TBorlexCheckBox(parent);
    box->setObjectName(name);
    box->setText(LocalizedString(text));
    box->setGeometry(10, y, GroupWidth - 20, 21);
    return box;
}

} // namespace TWFRM_PublicationMethodExportMESDetail

// Creates the data type and format groups here and leaves the option groups to BuildOptionGroups.
// Nothing is loaded yet; the handlers therefore test for a controller or a method before they act.
TWFRM_PublicationMethodExportMES::TWFRM_PublicationMethodExportMES(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    AlignClient = true;
    SetDesignSize(FrameWidth, 400);
    QWidget* panel = FindFramePanel();

    FGBDataTypes = new TBorlexGroupBox(panel);
    FGBDataTypes->setObjectName(u"gbDataTypes"_s);
    FGBDataTypes->setTitle(LocalizedString(TextDataType));
    FGBDataTypes->setGeometry(8, 8, GroupWidth, 84);
    FCBDataTypes = new TBorlexCBDropDownList(FGBDataTypes);
    FCBDataTypes->setObjectName(u"cbDataTypes"_s);
    FCBDataTypes->setGeometry(10, 22, GroupWidth - 20, 22);
    SetControlIdent(FCBDataTypes, TWClass_PublicationMethodExportMES::PropDataTypeDescriptor);
    FBtnSelectParameters = new TBorlexButton(FGBDataTypes);
    FBtnSelectParameters->setObjectName(u"btn_SelectParameters"_s);
    SetChooseButton(FBtnSelectParameters, LocalizedString(TextSelectParametersHint));
    FBtnSelectParameters->setText(LocalizedString(TextSelectParameters));
    FBtnSelectParameters->setGeometry(10, 50, 180, 25);
    connect(FCBDataTypes, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !FController)
            return;
        ApplicationRunGuarded([this, index] {
            FController->DataTypeChosen(FCBDataTypes->itemText(index));
            // The controller may have moved the format to Excel for the new data type. Checking
            // that button unchecks the others, as the group is exclusive; passing false cannot
            // uncheck the group's current button.
            FRBExcel->setChecked(Method()->OutputFormat() == meff_Excel);
            // The visible group and the page height depend on the output format, so they are
            // worked out again after the data type was taken.
            ShowOptions();
            Changed();
        });
    });
    connect(FBtnSelectParameters, &QPushButton::clicked, this, [this] { SelectParameters(); });

    FGBFormat = new TBorlexGroupBox(panel);
    FGBFormat->setObjectName(u"gbFormat"_s);
    FGBFormat->setTitle(LocalizedString(TextExportFormat));
    FGBFormat->setGeometry(8, 100, GroupWidth, 70 + UnitRowHeight);
    // The four buttons share one control ident because together they edit a single property, the
    // output format.
    const auto radio = [this](const QString& name, uint16_t text, int x, int y) {
        auto* button = new TBorlexRadioButton(FGBFormat);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(x, y, 190, 21);
        SetControlIdent(button, TWClass_PublicationMethodExportMES::PropOutputFormat);
        return button;
    };
    FRBExcel = radio(u"RB_Excel"_s, TextExcel, 10, 20);
    FRBAccess = radio(u"RB_Access"_s, TextAccess, 210, 20);
    FRBCSV = radio(u"RB_CSV"_s, TextCSV, 10, 44);
    FRBGMS = radio(u"RB_GMS"_s, TextGMS, 210, 44);
    // Makes the four buttons exclusive and gives each its format value as id. The group is a child
    // of the page and is deleted with it.
    auto* formats = new QButtonGroup(this);
    // Indexed by the format value: the order Excel, Access, CSV, GMS has to stay that of the
    // enumeration, or a click would select another format.
    TBorlexRadioButton* const buttons[] = {FRBExcel, FRBAccess, FRBCSV, FRBGMS};
    for (int format = meff_Excel; format <= meff_GMS; ++format) {
        TBorlexRadioButton* button = buttons[format];
        formats->addButton(button, format);
        // format is captured by value, so every button keeps its own number after the loop has
        // moved on.
        connect(button, &QRadioButton::clicked, this, [this, format] {
            if (InSetup() || !FController)
                return;
            ApplicationRunGuarded([this, format] {
                FController->FormatChosen(static_cast<TMESExportFileFormat>(format));
                // Reloads the whole page and not just the visible group, because the boxes and
                // file fields of the group now appearing must show the method's current values.
                // SetupEdits also reports the change.
                SetupEdits();
            });
        });
    }
    FLBUnitSystem =
        TBorlexLabel::Place(FGBFormat, u"lbl_UnitSystem"_s, LocalizedStringColon(TextUnitSystem), 10, 76);
    FCBUnitSystem = new TBorlexCBDropDownList(FGBFormat);
    FCBUnitSystem->setObjectName(u"cbUnitSystem"_s);
    FCBUnitSystem->setGeometry(InputLeft, 72, InputWidth, 22);
    SetControlIdent(FCBUnitSystem, TWClass_PublicationMethodExportMES::PropUnitSystem);
    connect(FCBUnitSystem, &QComboBox::activated, this, [this](int index) {
        if (InSetup() || !Method())
            return;
        ApplicationRunGuarded([this, index] {
            // Stores the item's data, not the translated text, so the value does not depend on the
            // language of the list.
            Method()->SetUnitSystem(FCBUnitSystem->itemData(index).toString());
            Changed();
        });
    });
    BuildOptionGroups(panel);
}

TWFRM_PublicationMethodExportMES::~TWFRM_PublicationMethodExportMES() = default;

// Builds the four option groups in one loop. y is the next free row and grows with each block a
// format has, so the final height differs: Excel ends at 52 + 30 + 72 + 48 = 202 and gets 208
// pixels, Access 154, CSV 160 and GMS, with just the file row, 58. ShowOptions reads these heights
// to place the page's lower edge, so a new row must also advance y.
void TWFRM_PublicationMethodExportMES::BuildOptionGroups(QWidget* panel)
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    const QString suffixes[] = {u"Excel"_s, u"Access"_s, u"CSV"_s, u"GMS"_s};
    for (int format = meff_Excel; format <= meff_GMS; ++format) {
        auto* group = new TBorlexGroupBox(panel);
        group->setObjectName(u"gbOptions"_s + suffixes[format]);
        group->setTitle(LocalizedString(TextOptions));
        FGBOptions[format] = group;
        TBorlexLabel::Place(group, u"lbOptDestFile_"_s + suffixes[format],
                            LocalizedStringColon(TextExportFile), 10, 26);
        auto* edit = new TBorlexButtonEdit(group);
        edit->setObjectName(u"bteOptDestFile_"_s + suffixes[format]);
        edit->SetButtonGlyph(btglyph_3Dots);
        // The field takes no typing; its text comes from the dialogs and from SetupEdits, which
        // keeps it in step with the method.
        edit->setReadOnly(true);
        edit->setGeometry(InputLeft, 22, InputWidth, 22);
        FDestFile[format] = edit;
        // Access needs a database and a table, so it has a dialog of its own; the other three
        // formats choose a plain file.
        edit->OnButtonClick = [this, format](QObject*) {
            ApplicationRunGuarded([this, format] {
                if (format == meff_Access)
                    ChooseDatabase();
                else
                    ChooseFile(format);
            });
        };
        edit->SetButtonHint(LocalizedString(TextExportFile));
        int y = 52;
        // Only Access shows a table name; the caption stays empty until SetupEdits or
        // ChooseDatabase sets it.
        if (format == meff_Access) {
            FLBAccessTable = TBorlexLabel::Place(group, u"lbOptATable"_s, QString(), InputLeft, y);
            y += 24;
        }
        if (format == meff_Excel || format == meff_CSV) {
            TBorlexLabel::Place(group, u"lbOpHeader_"_s + suffixes[format],
                                LocalizedStringColon(TextColumnHeadings), 10, y + 4);
            auto* header = new TBorlexCBDropDownList(group);
            header->setObjectName(format == meff_Excel ? u"cbExcelHeader"_s : u"cbCSVHeader"_s);
            header->setGeometry(InputLeft, y, InputWidth, 22);
            // The position in this list is the header type itself: the handler passes the index
            // on, and SetupEdits selects by the stored number. Reordering the entries would change
            // the meaning of stored values.
            header->addItems(TMesExportFrameController::HeaderKinds());
            connect(header, &QComboBox::activated, this, [this, format](int index) {
                if (InSetup() || !FController)
                    return;
                ApplicationRunGuarded([this, format, index] {
                    if (format == meff_Excel)
                        FController->ExcelHeaderChosen(index);
                    else
                        FController->CSVHeaderChosen(index);
                    Changed();
                });
            });
            (format == meff_Excel ? FCBExcelHeader : FCBCSVHeader) = header;
            y += 30;
        }
        // The GMS group has none of these three boxes, so its array slots are not filled here;
        // loops over the boxes must stop before meff_GMS, as the one in SetupEdits does.
        if (format != meff_GMS) {
            FIDFields[format] =
                OptionBox(group, u"cbOpIDFields_"_s + suffixes[format], TextExportIDFields, y);
            FVisName[format] =
                OptionBox(group, u"cbOpVisName_"_s + suffixes[format], TextExportVisName, y + 24);
            FObjFields[format] =
                OptionBox(group, u"cbOpObjFields_"_s + suffixes[format], TextGeneralData, y + 48);
            SetControlIdent(FIDFields[format], TWClass_PublicationMethodExportMES::PropExportIdFields);
            SetControlIdent(FVisName[format], TWClass_PublicationMethodExportMES::PropExportVisName);
            SetControlIdent(FObjFields[format], TWClass_PublicationMethodExportMES::PropExportObjectFields);
            // Makes a click handler from a setter of the method. The returned lambda holds its own
            // copies of this and of the member pointer, so it stays valid after store has gone out
            // of scope. The method is looked up at each click, which keeps the handler right after
            // the page is attached to another object.
            const auto store = [this](void (TWClass_PublicationMethodExportMES::*set)(bool)) {
                return [this, set](bool checked) {
                    if (InSetup() || !Method())
                        return;
                    ApplicationRunGuarded([this, set, checked] {
                        (Method()->*set)(checked);
                        Changed();
                    });
                };
            };
            // The three options exist once in the method but have a box in each of the Excel,
            // Access and CSV groups. A click writes the shared value; the boxes of the other
            // groups catch up in SetupEdits when the user changes the format.
            connect(FIDFields[format], &QCheckBox::clicked, this,
                    store(&TWClass_PublicationMethodExportMES::SetExportIdFields));
            connect(FVisName[format], &QCheckBox::clicked, this,
                    store(&TWClass_PublicationMethodExportMES::SetExportVisName));
            connect(FObjFields[format], &QCheckBox::clicked, this,
                    store(&TWClass_PublicationMethodExportMES::SetExportObjectFields));
            y += 72;
        }
        // These two settings belong to the Excel options object, not to the method itself, and so
        // they do not go through store.
        if (format == meff_Excel) {
            FCBExcelSheets = OptionBox(group, u"cbOpExcelSheets"_s, TextDistributePoints, y);
            FCBExcelStart = OptionBox(group, u"cbOpExcelStart"_s, TextOpenAfterExport, y + 24);
            connect(FCBExcelSheets, &QCheckBox::clicked, this, [this](bool checked) {
                if (InSetup() || !Method())
                    return;
                Method()->ExportOptions_Excel()->SetMesPointWorkSheets(checked);
                Changed();
            });
            connect(FCBExcelStart, &QCheckBox::clicked, this, [this](bool checked) {
                if (InSetup() || !Method())
                    return;
                Method()->ExportOptions_Excel()->SetStartExcel(checked);
                Changed();
            });
            y += 48;
        }
        // Groups start hidden, since they would cover each other; ShowOptions moves them into
        // place and shows one.
        group->resize(GroupWidth, y + 6);
        group->hide();
    }
}

// Gives null when nothing is attached or the object is of another class; callers test for that
// before using it.
TWClass_PublicationMethodExportMES* TWFRM_PublicationMethodExportMES::Method() const
{
    return dynamic_cast<TWClass_PublicationMethodExportMES*>(GetPropertyClassObject());
}

// Stores the object in the base class first, as Method() depends on it, then replaces the
// controller and refills the lists. Selecting the stored entries is left to SetupEdits.
void TWFRM_PublicationMethodExportMES::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TWClass_PublicationMethodExportMES* method = Method();
    FController = method ? std::make_unique<TMesExportFrameController>(*method) : nullptr;
    const TSetupGuard guard(this);
    FCBDataTypes->clear();
    // The data types come from the class the method exports, so without one the list stays empty
    // and SetupEdits finds no entry to select.
    if (method && method->WOMClass) {
        QStringList dataTypes;
        method->WOMClass->MESExport_GetDataTypesList(dataTypes);
        FCBDataTypes->addItems(dataTypes);
    }
    FUnitGroups = FillExportUnitSystemList(*FCBUnitSystem);
    FLBUnitSystem->setVisible(FUnitGroups);
    FCBUnitSystem->setVisible(FUnitGroups);
    // 100 pixels with the unit system row, 70 without. ShowOptions takes the top of the option
    // groups from this height, so the resize has to come before it.
    FGBFormat->resize(GroupWidth, 70 + (FUnitGroups ? UnitRowHeight : 0));
}

// Loads the method into the page. It relies on SetPropertyClassObject having run, as it uses the
// filled lists and, once a method is present, the controller without a further test. It also
// writes to the method: run handlers and the data type descriptor.
void TWFRM_PublicationMethodExportMES::SetupEdits()
{
    const TSetupGuard guard(this);
    TWClass_PublicationMethodExportMES* method = Method();
    if (!method)
        return;
    InstallRunHandlers();
    QStringList items;
    for (int i = 0; i < FCBDataTypes->count(); ++i)
        items.append(FCBDataTypes->itemText(i));
    // The list shows display items while the method stores a descriptor, so the controller class
    // matches the two; a negative index means that no item fits.
    FCBDataTypes->setCurrentIndex(
        TMesExportFrameController::IndexOfDescriptor(items, method->DataTypeDescriptor()));
    // Writes back what the list really shows. A stored descriptor that no longer matches an item
    // becomes empty, so the method cannot keep a data type the page does not display.
    method->SetDataTypeDescriptor(
        FCBDataTypes->currentIndex() < 0
            ? QString()
            : TMesExportFrameController::DescriptorOfItem(FCBDataTypes->currentText()));
    TBorlexRadioButton* const buttons[] = {FRBExcel, FRBAccess, FRBCSV, FRBGMS};
    // Values above meff_GMS are treated as GMS, which keeps the index inside the four-element
    // array. ShowOptions limits the value in the same way, so button and group agree.
    buttons[std::min<int>(method->OutputFormat(), meff_GMS)]->setChecked(true);
    for (int format = meff_Excel; format < meff_GMS; ++format) {
        FIDFields[format]->setChecked(method->ExportIdFields());
        FObjFields[format]->setChecked(method->ExportObjectFields());
        FVisName[format]->setChecked(method->ExportVisName());
    }
    const TWClass_ExportOptions_Excel* excel = method->ExportOptions_Excel();
    FCBExcelSheets->setChecked(excel->MesPointWorkSheets());
    FCBExcelStart->setChecked(excel->StartExcel());
    // All four file names are loaded, including those of hidden groups, because each format keeps
    // its own target.
    FDestFile[meff_Excel]->setText(excel->OutFileName());
    FDestFile[meff_Access]->setText(method->ExportOptions_Access()->OutFileName());
    FDestFile[meff_CSV]->setText(method->ExportOptions_CSV()->OutFileName());
    FDestFile[meff_GMS]->setText(method->ExportOptions_GMS()->OutFileName());
    FLBAccessTable->SetCaption(FController->TableLabel());
    // Falls back to the first entry when the stored number is outside the list, for example -1, or
    // 3 in a list of three.
    const auto selectHeader = [](TBorlexCBDropDownList* list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : 0);
    };
    selectHeader(FCBExcelHeader, excel->HeaderType());
    selectHeader(FCBCSVHeader, method->ExportOptions_CSV()->HeaderType());
    // An empty unit system leaves the list's present selection alone, since findData would return
    // -1 for an unknown value and deselect.
    if (FUnitGroups && !method->UnitSystem().isEmpty())
        FCBUnitSystem->setCurrentIndex(FCBUnitSystem->findData(method->UnitSystem()));
    ShowOptions();
    Changed();
}

// Shows the group of the current format and sets the page height to fit it. With the unit system
// row the groups start at 100 + 100 + 8 = 208, so the Excel group of 208 pixels gives a page of
// 208 + 208 + 8 = 424; without the row it is 394. With no method attached the Excel group is
// shown.
void TWFRM_PublicationMethodExportMES::ShowOptions()
{
    const TWClass_PublicationMethodExportMES* method = Method();
    const int shown = method ? std::min<int>(method->OutputFormat(), meff_GMS) : meff_Excel;
    const int top = FGBFormat->y() + FGBFormat->height() + 8;
    for (int format = meff_Excel; format <= meff_GMS; ++format) {
        // Hidden groups are moved too, so that all of them follow when the format group changes
        // its height.
        FGBOptions[format]->move(8, top);
        FGBOptions[format]->setVisible(format == shown);
    }
    const int bottom = top + FGBOptions[shown]->height() + 8;
    SetDesignSize(DesignWidth(), bottom);
}

// The one place from which this page reports a change to the frame; it is also called at the end
// of SetupEdits, while the setup guard is still held.
void TWFRM_PublicationMethodExportMES::Changed()
{
    PropertyChange(340);
}

// Chooses the target for Excel, CSV or GMS. Access must not come here: the last branch takes every
// other value as GMS and would store the name in the wrong options. GMS shares the CSV filter.
void TWFRM_PublicationMethodExportMES::ChooseFile(int format)
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    TWClass_PublicationMethodExportMES* method = Method();
    if (!method)
        return;
    QString fileName = FDestFile[format]->text();
    const QString filter = LocalizedString(format == meff_Excel ? TextExcelFilter : TextCSVFilter);
    // A cancelled dialog ends here, before the field and the method's options are changed, so the
    // two stay equal.
    if (!ExecuteSaveFileDialog(filter, fileName, FolderKey))
        return;
    FDestFile[format]->setText(fileName);
    if (format == meff_Excel)
        method->ExportOptions_Excel()->SetOutFileName(fileName);
    else if (format == meff_CSV)
        method->ExportOptions_CSV()->SetOutFileName(fileName);
    else
        method->ExportOptions_GMS()->SetOutFileName(fileName);
    Changed();
}

void TWFRM_PublicationMethodExportMES::ChooseDatabase()
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    if (!FController)
        return;
    QString value = FController->DatabaseChoiceValue();
    if (!SelectAccessDatabase(TextExportMeasurementData, true, value))
        return;
    FController->DatabaseChosen(value);
    const TSetupGuard guard(this);
    // The field is read back from the method's options, not set from value, so it shows just the
    // file that the controller stored there; the table has its own label.
    FDestFile[meff_Access]->setText(Method()->ExportOptions_Access()->OutFileName());
    FLBAccessTable->SetCaption(FController->TableLabel());
    ShowOptions();
    Changed();
}

// Opens the parameter dialog for the method's own selection object. The controller must prepare
// the choice first and can refuse it, in which case no dialog appears.
void TWFRM_PublicationMethodExportMES::SelectParameters()
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    ApplicationRunGuarded([this] {
        TWClass_PublicationMethodExportMES* method = Method();
        if (!FController || !method)
            return;
        if (!FController->BeginParameterChoice())
            return;
        // The dialog receives the selection by reference, so the controller has to be told when it
        // was cancelled.
        if (!TDlgSelectParameters::ExecuteSelectDataTypeParametersDialog(
                FController->ParameterChoiceCaption(), LocalizedString(TextSelectParametersHint), true,
                *method->ParameterSelection(), FController->PreviousSelection()))
            FController->ParameterChoiceCancelled();
        // Reached after a cancelled dialog as well, not only after an accepted one.
        Changed();
    });
}

// Sets the callbacks around a run. SetupEdits calls this each time, and assigning replaces the
// earlier callbacks, so they do not pile up.
void TWFRM_PublicationMethodExportMES::InstallRunHandlers()
{
    using namespace TWFRM_PublicationMethodExportMESDetail;
    TWClass_PublicationMethodExportMES* method = Method();
    // A cancel of the last run does not hold over into the next one.
    method->OnBeforeExecute = [](TWClass_PublicationMethod& sender, bool& canExecute) {
        // Works on sender alone and captures nothing of the page, so it may still run after the
        // page is gone.
        sender.Cancel = false;
        canExecute = true;
    };
    // The method may outlive the page: then nothing is reported.
    const QPointer<TWFRM_PublicationMethodExportMES> self(this);
    // The QPointer becomes null when the page is destroyed, while the raw this would dangle; self
    // must therefore be tested before FController or any other member is touched.
    method->OnAfterExecute = [this, self](TWClass_PublicationMethod& sender) {
        if (!self || !FController)
            return;
        // A run counts as aborted if either the method's flag or the general abort request is set.
        // An empty text from the controller means that there is nothing to report, and no message
        // box opens.
        const QString text = FController->AfterRunMessage(sender.Cancel || UserAbortRequested());
        if (!text.isEmpty())
            MessageDialogText(text, LocalizedString(TextExportMeasuredValues), {mbOK}, mbOK, mtInformation);
    };
}

// Shows a fixed picture for the help mode, the Excel group, whatever format the method has.
// Position and page height follow the same sums as in ShowOptions, so a change to the spacing has
// to be made in both.
void TWFRM_PublicationMethodExportMES::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    for (int format = meff_Excel; format <= meff_GMS; ++format)
        FGBOptions[format]->setVisible(format == meff_Excel);
    FGBOptions[meff_Excel]->move(8, FGBFormat->y() + FGBFormat->height() + 8);
    SetDesignSize(DesignWidth(), FGBOptions[meff_Excel]->y() + FGBOptions[meff_Excel]->height() + 8);
}
