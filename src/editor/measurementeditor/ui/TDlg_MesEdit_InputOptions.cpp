/*
 * Shows the input, display and time range options of a data type in a tabbed dialog and writes
 * them back to the option objects and, for most of them, to the registry. The constructor fills
 * the controls from the option objects, and ButtonOKClick carries them back in one go. Three
 * actions don't wait for OK: the choice of the record default, the edited presets and the
 * restoring of the time range. The arrays for spans, colours and range types are tied together by
 * index, so their order must agree throughout.
 */
#include "editor/measurementeditor/ui/TDlg_MesEdit_InputOptions.h"

#include "editor/measurementeditor/TMesEditInputOptions.h"
#include "editor/measurementeditor/TW_MesEdit_DatTypOptions.h"
#include "editor/measurementeditor/TW_MesEdit_Options.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_Record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgInputOptionsDetail {

// Numbers of localized texts, turned into words by LocalizedString when the dialog is built.
constexpr uint16_t TextCaption = 2253;       // "Options"
constexpr uint16_t TextInputPage = 5232;     // "Input options"
constexpr uint16_t TextQuickEntry = 6307;    // "Quick entry"
constexpr uint16_t TextTimeUnit = 6316;      // "Time unit"
constexpr uint16_t TextSpans[5] = {6731, 6590, 6425, 6498, 3401}; // years .. minutes
// Runs parallel to TextSpans. Months, hours and minutes stop one short of the next larger unit, so
// 60 minutes are entered as 1 hour and 0 minutes.
constexpr int SpanMaximum[5] = {99, 11, 365, 23, 59};
constexpr uint16_t TextDefaultsGroup = 7448; // "Data set defaults"
// The position of an entry is the value stored as the record default, so the order must not
// change. Entry 1 is the one that works with the edited presets.
constexpr uint16_t TextDefaults[4] = {7420, 7421, 7856, 7857};
constexpr uint16_t TextEditPresets = 7434;   // "Edit measurement presets"
constexpr uint16_t TextDisplayPage = 5814;   // "Display options"
constexpr uint16_t TextFrame = 7412;         // "Frame"
constexpr uint16_t TextBelowLimit = 7411;    // "Mark values below quantification limit"
constexpr uint16_t TextType = 6468;          // "Type"
// Green, blue, red is also the order of the colour edits in the constructor and in ButtonOKClick.
constexpr uint16_t TextColours[3] = {6400, 6399, 6401}; // green, blue, red
constexpr uint16_t TextRulerPage = 4155;     // "Time range controller"
constexpr uint16_t TextRangePoints = 4390;   // "Define the start and end points"
// The position is cast to TMesEditRulerRangeEditType on OK, so the order has to follow that
// enumeration.
constexpr uint16_t TextRulerTypes[3] = {4391, 4393, 4394};
constexpr uint16_t TextUseRuler = 3449;      // "Use time range controller"
constexpr uint16_t TextKeepRange = 4414;     // "Keep the defined time range"
constexpr uint16_t TextKeepAtPoint = 4459;   // "Upon changing the measurement point"
constexpr uint16_t TextKeepAtDataType = 4460; // "Upon changing the data type"
constexpr uint16_t TextRestore = 4411;       // "Restore the defined time range"
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;
const QString RegistryKey = u"ChildWindows\\MesEdit\\"_s;

// The page shown last while the program runs.
int& LastPage()
{
    // Shared by all dialogs of this class and handed out by reference, so the page handler can
    // assign to it. It is not stored, so a new program run begins on the first page.
    static int page = 0;
    return page;
}

// The tooltip gets the text without the shortcut mark '&'. It stays when a caller clears the
// button text, as the presets button does.
TBorlexButton* DressedButton(QWidget* parent, const QString& name, uint16_t text, CPR_GlyphsImages1 glyph)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(LocalizedString(text));
    button->setToolTip(LocalizedString(text).remove(u'&'));
    button->setIcon(GlyphButtonIcon(glyph));
    return button;
}

} // namespace TDlgInputOptionsDetail

// Keeps references to both option objects and the data type, which must outlive the dialog. The
// values shown come from these objects and not from the registry.
TDlg_MesEdit_InputOptions::TDlg_MesEdit_InputOptions(TWClass_MesEdit_Options& options,
                                                     TWClass_MesEdit_DatTypOptions& dataTypeOptions,
                                                     const TWClass_MeasurementDataType& dataType, QWidget* parent)
    : TBorlexDlgForm(parent), FOptions(options), FDataTypeOptions(dataTypeOptions), FDataType(dataType)
{
    namespace D = TDlgInputOptionsDetail;
    setObjectName(u"DlgMesEditInputOptions"_s);
    setWindowTitle(LocalizedString(D::TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(dataType.DisplayNameUILocalized(), this);
    name->setObjectName(u"LabDataType"_s);
    layout->addWidget(name);
    FPages = new QTabWidget(this);
    FPages->setObjectName(u"PageControl"_s);
    layout->addWidget(FPages, 1);

    // Entry.
    auto* input = new QWidget(FPages);
    auto* inputLayout = new QVBoxLayout(input);
    auto* quick = new QGroupBox(LocalizedString(D::TextQuickEntry), input);
    auto* quickLayout = new QFormLayout(quick);
    FFastInput = new QCheckBox(LocalizedString(D::TextQuickEntry), quick);
    FFastInput->setObjectName(u"CBxFastInput"_s);
    FFastInput->setChecked(dataTypeOptions.FastInput());
    quickLayout->addRow(FFastInput);
    quickLayout->addRow(new QLabel(LocalizedStringColon(D::TextTimeUnit), quick));
    // Same order as FSpans, TextSpans and SpanMaximum: year, month, day, hour, minute.
    const int32_t spans[5] = {dataTypeOptions.TimeSpanYear, dataTypeOptions.TimeSpanMonth, dataTypeOptions.TimeSpanDay,
                              dataTypeOptions.TimeSpanHour, dataTypeOptions.TimeSpanMinute};
    for (int i = 0; i < 5; ++i) {
        FSpans[i] = new QSpinBox(quick);
        FSpans[i]->setObjectName(u"SpnSpan"_s + QString::number(i));
        // The range must be set before the value. A spin box starts with 0 to 99 and would cut a
        // span of 200 days down to 99.
        FSpans[i]->setRange(0, D::SpanMaximum[i]);
        FSpans[i]->setValue(spans[i]);
        quickLayout->addRow(LocalizedStringColon(D::TextSpans[i]), FSpans[i]);
    }
    inputLayout->addWidget(quick);
    auto* defaults = new QGroupBox(LocalizedString(D::TextDefaultsGroup), input);
    auto* defaultsLayout = new QHBoxLayout(defaults);
    FDefaults = new QComboBox(defaults);
    FDefaults->setObjectName(u"CmBDefaults"_s);
    for (uint16_t text : D::TextDefaults)
        FDefaults->addItem(LocalizedString(text));
    const int kind = dataTypeOptions.RecordDefault();
    // An index outside the four entries falls back to the first one. The change signal is
    // connected further down, so this does not write to the options.
    FDefaults->setCurrentIndex(kind >= 0 && kind < FDefaults->count() ? kind : 0);
    defaultsLayout->addWidget(FDefaults, 1);
    FBtnPresets = D::DressedButton(defaults, u"BtnPresets"_s, D::TextEditPresets, GlyphI_MaskDefaults);
    // Leaves a button with a picture only; the wording remains as its tooltip.
    FBtnPresets->setText(QString());
    defaultsLayout->addWidget(FBtnPresets);
    inputLayout->addWidget(defaults);
    inputLayout->addStretch(1);
    FPages->addTab(input, LocalizedString(D::TextInputPage));

    // Display.
    auto* display = new QWidget(FPages);
    auto* displayLayout = new QVBoxLayout(display);
    auto* frame = new QGroupBox(LocalizedString(D::TextFrame), display);
    auto* frameLayout = new QVBoxLayout(frame);
    FBelowLimit = new QCheckBox(LocalizedString(D::TextBelowLimit), frame);
    FBelowLimit->setObjectName(u"CBxBelowLimit"_s);
    FBelowLimit->setChecked(dataTypeOptions.BelowLimitColor());
    frameLayout->addWidget(FBelowLimit);
    displayLayout->addWidget(frame);
    auto* type = new QGroupBox(LocalizedString(D::TextType), display);
    auto* typeLayout = new QFormLayout(type);
    // Stays empty when the options have no colour list; the rules are then made from an empty
    // list.
    QStringList stored;
    if (const TWClass_StringList* colours = dataTypeOptions.ColorList())
        for (qsizetype i = 0; i < colours->Count(); ++i)
            stored.append(colours->GetString(i));
    const TMesEditColourRules rules = TMesEditColourRules::FromList(stored);
    const QString shown[3] = {rules.Green, rules.Blue, rules.Red};
    for (int i = 0; i < 3; ++i) {
        FColours[i] = new QLineEdit(shown[i], type);
        FColours[i]->setObjectName(u"EdtColour"_s + QString::number(i));
        typeLayout->addRow(LocalizedStringColon(D::TextColours[i]), FColours[i]);
    }
    displayLayout->addWidget(type);
    displayLayout->addStretch(1);
    FPages->addTab(display, LocalizedString(D::TextDisplayPage));

    // The time range controller, for data types that have it.
    FWithRuler = dataType.INFO_SupportsTimeLineRuler();
    // Built for every data type, so that the pointers to its controls are valid and GetHelpID can
    // compare with the page even where it is not offered.
    FRulerPage = new QWidget(FPages);
    auto* rulerLayout = new QVBoxLayout(FRulerPage);
    auto* points = new QGroupBox(LocalizedString(D::TextRangePoints), FRulerPage);
    auto* pointsLayout = new QVBoxLayout(points);
    for (int i = 0; i < 3; ++i) {
        FRulerTypes[i] = new QRadioButton(LocalizedString(D::TextRulerTypes[i]), points);
        FRulerTypes[i]->setObjectName(u"RBRulerType"_s + QString::number(i));
        pointsLayout->addWidget(FRulerTypes[i]);
    }
    // Brings the stored type into 0 to 2 before it serves as an index: 5 would check the last
    // button, -1 the first.
    FRulerTypes[qBound(0, int(options.RulerRangeEditType()), 2)]->setChecked(true);
    rulerLayout->addWidget(points);
    auto* rulerOptions = new QGroupBox(LocalizedString(D::TextCaption), FRulerPage);
    auto* rulerOptionsLayout = new QVBoxLayout(rulerOptions);
    FUseRuler = new QCheckBox(LocalizedString(D::TextUseRuler), rulerOptions);
    FUseRuler->setObjectName(u"CBxUseRuler"_s);
    FUseRuler->setChecked(dataTypeOptions.CurrentUserUseRuler());
    rulerOptionsLayout->addWidget(FUseRuler);
    rulerOptionsLayout->addWidget(new QLabel(LocalizedStringColon(D::TextKeepRange), rulerOptions));
    FKeepAtPoint = new QCheckBox(LocalizedString(D::TextKeepAtPoint), rulerOptions);
    FKeepAtPoint->setObjectName(u"CBxKeepAtPoint"_s);
    FKeepAtPoint->setChecked(dataTypeOptions.SaveRulerRangeBetweenMesPoints());
    rulerOptionsLayout->addWidget(FKeepAtPoint);
    FKeepAtDataType = new QCheckBox(LocalizedString(D::TextKeepAtDataType), rulerOptions);
    FKeepAtDataType->setObjectName(u"CBxKeepAtDataType"_s);
    FKeepAtDataType->setChecked(options.SaveRulerRangeBetweenDataType());
    rulerOptionsLayout->addWidget(FKeepAtDataType);
    rulerLayout->addWidget(rulerOptions);
    FBtnRestore = D::DressedButton(FRulerPage, u"BtnRestoreRange"_s, D::TextRestore, GlyphI_Refresh);
    rulerLayout->addWidget(FBtnRestore, 0, Qt::AlignLeft);
    rulerLayout->addStretch(1);
    // Where the page does not become a tab it is still a child of the tab widget, and unless
    // hidden it would be shown on top of the other pages.
    if (FWithRuler)
        FPages->addTab(FRulerPage, LocalizedString(D::TextRulerPage));
    else
        FRulerPage->hide();

    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(D::ImageOK));
        FBtCancel->setIcon(images->Icon(D::ImageCancel));
    }
    FBtOK->setDefault(true);
    FBtHelp = AddHelpButton(layout);
    // OK stores first; the button's own accept comes after.
    disconnect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FBtnRestore, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { RestoreClick(); }); });
    connect(FBtnPresets, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { PresetsClick(); }); });
    // Connected after the first index was set, so opening the dialog does not count as a choice by
    // the user.
    connect(FDefaults, &QComboBox::currentIndexChanged, this,
            [this] { ApplicationRunGuarded([this] { DefaultsChanged(); }); });
    // Sets the first state by hand, because DefaultsChanged runs only on a later change.
    FBtnPresets->setVisible(FDefaults->currentIndex() == 1);
    // The remembered page may not exist for this data type: after the time range page (2), a data
    // type with two pages opens on page 1. The handler is connected afterwards, so neither the
    // adding of tabs nor this correction overwrites the remembered page.
    FPages->setCurrentIndex(qBound(0, D::LastPage(), FPages->count() - 1));
    connect(FPages, &QTabWidget::currentChanged, this, [](int page) { TDlgInputOptionsDetail::LastPage() = page; });
    resize(460, 480);
}

// Each page has its own help topic. The time range page is recognised by its pointer, the other
// two by their index, with 1 for the display page.
int32_t TDlg_MesEdit_InputOptions::GetHelpID() const
{
    const QWidget* page = FPages->currentWidget();
    if (page == FRulerPage)
        return 10815;
    return FPages->currentIndex() == 1 ? 3850 : 3851;
}

// Writes the choice to the options as soon as it changes, so cancelling does not bring the old one
// back. The registry gets it only in ButtonOKClick.
void TDlg_MesEdit_InputOptions::DefaultsChanged()
{
    // The mode takes effect at once.
    FDataTypeOptions.SetRecordDefault(int16_t(FDefaults->currentIndex()));
    FBtnPresets->setVisible(FDefaults->currentIndex() == 1);
}

// The mask works on a copy, so leaving it without OK keeps the old presets. Accepted values go
// into the options at once; their text reaches the registry when this dialog is closed with OK
// while entry 1 is chosen.
void TDlg_MesEdit_InputOptions::PresetsClick()
{
    auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(FDataTypeOptions.DataDefaults());
    if (ExecuteRecordMaskDialog(this, FDataType, *copy, nullptr, QString(), TDlgInputOptionsDetail::TextEditPresets, true))
        FDataTypeOptions.DataDefaults().AssignValues(*copy);
}

// Resets the time range and closes the dialog as accepted. ButtonOKClick is bypassed, so changes
// made on the pages are not carried over, apart from those that took effect at once.
void TDlg_MesEdit_InputOptions::RestoreClick()
{
    TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    if (system)
        system->GUI_FullTimeRulerReset(system->DATATYPE_COMPLEX_FindDataType(FDataType.Descriptor()));
    // Tells the caller about the reset through the return value of ExecuteInputOptionsDialog. It
    // is set even when there is no system description to reset.
    FRulerReset = true;
    accept();
}

// Carries the controls into the option objects and writes the values kept per data type under its
// descriptor. Nothing is refused here, so the dialog closes at the end.
void TDlg_MesEdit_InputOptions::ButtonOKClick()
{
    namespace D = TDlgInputOptionsDetail;
    const QString section = FDataType.Descriptor();
    FDataTypeOptions.SetFastInput(FFastInput->isChecked());
    ExtReg_WriteBool(D::RegistryKey, section, u"FastInput"_s, FFastInput->isChecked());
    // Pointers to the five members let one loop store them; index i has to mean the same unit
    // here, in the names below and in FSpans.
    int32_t* spans[5] = {&FDataTypeOptions.TimeSpanYear, &FDataTypeOptions.TimeSpanMonth,
                         &FDataTypeOptions.TimeSpanDay, &FDataTypeOptions.TimeSpanHour,
                         &FDataTypeOptions.TimeSpanMinute};
    const QString names[5] = {u"FastInput_Year"_s, u"FastInput_Month"_s, u"FastInput_Day"_s, u"FastInput_Hour"_s,
                              u"FastInput_Minute"_s};
    for (int i = 0; i < 5; ++i) {
        *spans[i] = FSpans[i]->value();
        ExtReg_WriteInteger(D::RegistryKey, section, names[i], FSpans[i]->value());
    }
    const int kind = FDefaults->currentIndex();
    FDataTypeOptions.SetRecordDefault(int16_t(kind));
    ExtReg_WriteInteger(D::RegistryKey, section, u"Defaults"_s, kind);
    // The preset text is written only for the entry that uses it. With another choice the text
    // stored earlier stays and is there when the user returns to the presets.
    if (kind == 1) {
        TBorlexStringList lines;
        FDataType.EDIT_GetDefaultRecordText(FDataTypeOptions.DataDefaults(), lines);
        QStringList joined;
        for (int i = 0; i < lines.Count(); ++i)
            joined.append(lines[i]);
        // Joins the lines into one registry string, separated by line breaks.
        ExtReg_WriteString(D::RegistryKey, section, u"DefaultValues"_s, joined.join(u"\r\n"_s));
    }
    FDataTypeOptions.SetBelowLimitColor(FBelowLimit->isChecked());
    ExtReg_WriteBool(D::RegistryKey, section, u"BelowLimitColor"_s, FBelowLimit->isChecked());
    TMesEditColourRules rules;
    rules.Green = FColours[0]->text();
    rules.Blue = FColours[1]->text();
    rules.Red = FColours[2]->text();
    const QStringList entries = rules.ToList();
    // The list is emptied and filled anew, so no old rule remains. Without a list the rules still
    // go to the registry below.
    if (TWClass_StringList* colours = FDataTypeOptions.ColorList()) {
        colours->Clear();
        for (const QString& entry : entries)
            colours->AddString(entry);
    }
    // Color0 to Color2 are written each time; value gives an empty text for a missing entry, which
    // also replaces an older rule in the registry.
    for (int i = 0; i < 3; ++i)
        ExtReg_WriteString(D::RegistryKey, section, u"Color"_s + QString::number(i), entries.value(i));
    // Without the time range page its controls were never offered, so the options and the registry
    // keep their values.
    if (FWithRuler) {
        // The buttons share one group box, so only one is checked and the type is set once. It
        // belongs to the general options and is not written to the registry here.
        for (int i = 0; i < 3; ++i)
            if (FRulerTypes[i]->isChecked())
                FOptions.SetRulerRangeEditType(static_cast<TMesEditRulerRangeEditType>(i));
        FDataTypeOptions.SetSaveRulerRangeBetweenMesPoints(FKeepAtPoint->isChecked());
        ExtReg_WriteBool(D::RegistryKey, section, u"SaveControllerRange"_s, FKeepAtPoint->isChecked());
        TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        // The remembered ranges live with the program's data types.
        if (!FKeepAtPoint->isChecked()) {
            // When the range is not to be kept between measurement points, the one remembered for
            // this data type is dropped by setting both ends together to -1.0.
            if (TWClass_MeasurementDataType* systemType =
                    system ? system->DATATYPE_COMPLEX_FindDataType(section) : nullptr) {
                systemType->LastUserRulerMinDate = -1.0;
                systemType->LastUserRulerMaxDate = -1.0;
            }
        }
        FOptions.SetSaveRulerRangeBetweenDataType(FKeepAtDataType->isChecked());
        // The range kept across data types lives in the system description itself, apart from the
        // one per data type above, so each box clears only its own.
        if (!FKeepAtDataType->isChecked() && system) {
            system->LastUserRulerMinDate = -1.0;
            system->LastUserRulerMaxDate = -1.0;
        }
        FDataTypeOptions.SetCurrentUserUseRuler(FUseRuler->isChecked());
        ExtReg_WriteBool(D::RegistryKey, section, u"UseTimeRangeController"_s, FUseRuler->isChecked());
    }
    accept();
}

// The two results are separate. OK gives ok true and returns false, restoring the range gives true
// for both, and cancelling gives false for both. A caller that looks only at ok cannot tell a
// restored range from stored options.
bool ExecuteInputOptionsDialog(QWidget* parent, TWClass_MesEdit_Options& options,
                               TWClass_MesEdit_DatTypOptions& dataTypeOptions,
                               const TWClass_MeasurementDataType& dataType, bool& ok)
{
    auto dialog = std::make_unique<TDlg_MesEdit_InputOptions>(options, dataTypeOptions, dataType, parent);
    dialog->MoveToParentCenter();
    ok = dialog->exec() == QDialog::Accepted;
    return dialog->RulerReset();
}
