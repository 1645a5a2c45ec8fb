/*
 * Shows one record as a form: a header with name, date and time, and below it a row for each
 * parameter of the chosen group, rebuilt when the group changes. A row's value or limit goes into
 * the caller's record when its edit is left, qualifier and method when they are chosen, while the
 * header is written on OK or when defaults are saved. Rows are found again through FControls,
 * keyed by control kind and field index. FInSetup silences the handlers while code fills the
 * controls, and FRefused tells done() that a field rejected its text.
 */
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexCxTimeEdit.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "schema/fields/TVAL_Types.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "gui/TBorlexImageList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgRecordDetail {

constexpr uint16_t TextEditDataSet = 7435;   // "Edit data set"
constexpr uint16_t TextEditPresets = 7434;   // "Edit measurement presets"
constexpr uint16_t TextSampling = 6153;      // "Sampling"
constexpr uint16_t TextDate = 6161;          // "Date"
constexpr uint16_t TextTime = 6167;          // "Time"
constexpr uint16_t TextGroup = 6690;         // "Group"
constexpr uint16_t TextOptions = 6611;       // "Options"
constexpr uint16_t TextShortName = 6312;     // "Short field name"
constexpr uint16_t TextSearchField = 6463;   // "Search field"
constexpr uint16_t TextHelp = 2684;          // "&Help"
constexpr uint16_t TextSave = 6025;          // "&Save"
constexpr uint16_t TextLoad = 6024;          // "&Load"
constexpr uint16_t TextParameter = 6157;     // "Parameter"
constexpr uint16_t TextValue = 6151;         // "Measurement value"
constexpr uint16_t TextUnit = 6968;          // "Unit"
constexpr uint16_t TextLimit = 7881;         // "Detec. limit"
constexpr uint16_t TextMethod = 6575;        // "Method"
constexpr uint16_t TextAllParameters = 6568; // "<all parameters>"
constexpr uint16_t TextDateEmpty = 6119;     // "The date cannot be empty!"
constexpr uint16_t TextErrorCaption = 6037;  // "Borlex-Analyse: error"
constexpr uint16_t TextDefaultsFilter = 7448; // "Data set defaults"
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;
constexpr int MinimumWidth = 680;
constexpr int MinimumHeight = 386;
// The window size is read from this place in the constructor and written back in the destructor.
const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"MesEditRecord"_s;

// A stored number in the numeric edit as its settings show it (empty for 0); a stored text that is
// no number stands as it is.
void ShowNumber(TBorlexCxNumericEdit& edit, const QString& stored)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    if (stored.isEmpty())
        edit.clear();
    else if (ok)
        edit.SetValue(value);
    else
        edit.setText(stored);
}

// A date edit the user emptied: what stands holds no digit of a date.
bool DateTextEmpty(const QString& text)
{
    // An edit showing nothing but separators and blanks counts as empty, and so does an empty
    // string. A half typed date such as "1 . ." does not, so it goes on to the TextIsDate check
    // and can be refused there.
    return std::none_of(text.begin(), text.end(), [](QChar each) { return each.isLetterOrNumber(); });
}

// The mask's numeric edits keep what is typed for the field's check: 0 stays a value.
void CheckedByTheMask(TBorlexCxNumericEdit& edit)
{
    edit.Properties().EmptyZero = false;
    edit.Properties().CheckedByOwner = true;
}

// The field index in the name of a row's control ("Edt17" is 17); -1.
int FieldOfControl(const QObject* control)
{
    // The climb through the parents is for the line edit inside an editable combo box, which is
    // watched too: its parent carries the row's name.
    for (const QObject* each = control; each; each = each->parent()) {
        const QString name = each->objectName();
        if (name.size() > 3 && (name.startsWith(u"Edt"_s) || name.startsWith(u"Nwg"_s))) {
            bool ok = false;
            const int index = name.mid(3).toInt(&ok);
            // A name with the right prefix ends the search even if no number follows; the result
            // is then -1, which eventFilter ignores.
            return ok ? index : -1;
        }
    }
    return -1;
}

QString DefaultsFilter()
{
    // Shared by saving and loading, so both file dialogs offer the same kind of file.
    return LocalizedString(TextDefaultsFilter) + u" (*.txt)|*.txt"_s;
}

} // namespace TDlgRecordDetail


// The caption number also selects the mode: the presets text gives rmm_Presets, and any other
// number gives rmm_DataSet with the data set title. gridFields may be null. It is kept as a
// pointer and read again at each rebuild until a group change drops it, so the list has to live
// that long.
TDlgRecord::TDlgRecord(const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                       const TWClass_IDList* gridFields, const QString& groupText, uint16_t captionText,
                       bool editMode, QWidget* parent)
    : TBorlexDlgForm(parent), FDataType(dataType), FRecord(record), FGridFields(gridFields),
      FMode(captionText == TDlgRecordDetail::TextEditPresets ? TMesEditRecordMask::rmm_Presets : TMesEditRecordMask::rmm_DataSet),
      FEditMode(editMode)
{
    setObjectName(u"DlgRecord"_s);
    setWindowTitle(LocalizedString(captionText == TDlgRecordDetail::TextEditPresets ? TDlgRecordDetail::TextEditPresets : TDlgRecordDetail::TextEditDataSet));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    // Returns the label so that HeaderVisibility can hide it together with its edit.
    const auto headerLabel = [this, header](uint16_t text, QWidget* edit) {
        auto* label = new QLabel(LocalizedString(text) + u':', this);
        label->setBuddy(edit);
        header->addWidget(label);
        header->addWidget(edit);
        return label;
    };
    FName = new QLineEdit(this);
    FName->setObjectName(u"REdName"_s);
    FName->setMaxLength(50);
    FNameLabel = headerLabel(TDlgRecordDetail::TextSampling, FName);
    FDate = new TBorlexDateEdit(this);
    FDate->setObjectName(u"MEdDatum"_s);
    FDateLabel = headerLabel(TDlgRecordDetail::TextDate, FDate);
    FTime = new TBorlexCxTimeEdit(this);
    FTime->setObjectName(u"MEdUhrzeit"_s);
    FTimeLabel = headerLabel(TDlgRecordDetail::TextTime, FTime);
    header->addStretch(1);
    layout->addLayout(header);

    auto* groupRow = new QHBoxLayout;
    auto* groupLabel = new QLabel(LocalizedString(TDlgRecordDetail::TextGroup) + u':', this);
    FGroups = new QComboBox(this);
    FGroups->setObjectName(u"CmB_StfGrp"_s);
    FGroups->setMinimumWidth(260);
    groupLabel->setBuddy(FGroups);
    groupRow->addWidget(groupLabel);
    groupRow->addWidget(FGroups, 1);
    auto* options = new QGroupBox(LocalizedString(TDlgRecordDetail::TextOptions), this);
    auto* optionsLayout = new QHBoxLayout(options);
    FShortName = new QCheckBox(LocalizedString(TDlgRecordDetail::TextShortName), options);
    FShortName->setObjectName(u"OptShortName"_s);
    optionsLayout->addWidget(FShortName);
    FSearch = new TBorlexButton(options);
    FSearch->setObjectName(u"BtnSearch"_s);
    FSearch->setText(LocalizedString(TDlgRecordDetail::TextSearchField));
    FSearch->setToolTip(LocalizedString(TDlgRecordDetail::TextSearchField));
    FSearch->setIcon(GlyphButtonIcon(GlyphI_Search));
    optionsLayout->addWidget(FSearch);
    groupRow->addWidget(options);
    layout->addLayout(groupRow);

    FScroll = new QScrollArea(this);
    FScroll->setObjectName(u"SBxStfGrp"_s);
    FScroll->setWidgetResizable(true);
    layout->addWidget(FScroll, 1);

    auto* buttons = new QHBoxLayout;
    // Used for the buttons with a glyph icon. OK and Cancel are built by hand below because their
    // captions come from the message dialogs and their icons from the small image list.
    const auto button = [this, buttons](const QString& name, uint16_t text, CPR_GlyphsImages1 glyph) {
        auto* each = new TBorlexButton(this);
        each->setObjectName(name);
        each->setText(LocalizedString(text));
        each->setToolTip(LocalizedString(text).remove(u'&'));
        each->setIcon(GlyphButtonIcon(glyph));
        buttons->addWidget(each);
        return each;
    };
    FBtExport = button(u"BtnExport"_s, TDlgRecordDetail::TextSave, GlyphI_Save);
    FBtImport = button(u"BtnImport"_s, TDlgRecordDetail::TextLoad, GlyphI_FileOpen);
    buttons->addStretch(1);
    FBtOK = new TBorlexButton(this);
    FBtOK->setObjectName(u"BtOK"_s);
    FBtOK->setText(MessageDialogButtonCaption(mbOK));
    FBtCancel = new TBorlexButton(this);
    FBtCancel->setObjectName(u"BtCancel"_s);
    FBtCancel->setText(MessageDialogButtonCaption(mbCancel));
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    // Without the image list the two buttons simply stay without icons.
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(TDlgRecordDetail::ImageOK));
        FBtCancel->setIcon(images->Icon(TDlgRecordDetail::ImageCancel));
    }
    FBtOK->setDefault(true);
    buttons->addWidget(FBtOK);
    buttons->addWidget(FBtCancel);
    FBtHelp = button(u"ButtonHelp"_s, TDlgRecordDetail::TextHelp, GlyphI_Help);
    layout->addLayout(buttons);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(u"StatusBar"_s);
    FStatusBar->setSizeGripEnabled(false);
    FStatus0 = new QLabel(FStatusBar);
    FStatus1 = new QLabel(FStatusBar);
    FStatusBar->addWidget(FStatus0, 1);
    FStatusBar->addWidget(FStatus1, 2);
    layout->addWidget(FStatusBar);

    // QDialog::accept calls the virtual done(), so the final checks and the writing of the header
    // happen in the override below, and the window can still stay open.
    connect(FBtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FBtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FBtExport, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SaveClick(); }); });
    connect(FBtImport, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { LoadClick(); }); });
    connect(FSearch, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { SearchClick(); }); });
    connect(FShortName, &QCheckBox::clicked, this, [this] { ApplicationRunGuarded([this] { ShortNameClick(); }); });
    // The activated signal comes from a choice by the user and not from setCurrentIndex.
    // FillGroups and SearchClick can therefore select an entry without running GroupChanged.
    connect(FGroups, &QComboBox::activated, this, [this] { ApplicationRunGuarded([this] { GroupChanged(); }); });

    setMinimumSize(TDlgRecordDetail::MinimumWidth, TDlgRecordDetail::MinimumHeight);
    // The minimum size is set before this, and resize keeps to it: a stored width of 500 opens at
    // 680.
    resize(ExtReg_ReadInteger(TDlgRecordDetail::RegistryKey, TDlgRecordDetail::RegistrySection, u"Width"_s, TDlgRecordDetail::MinimumWidth),
           ExtReg_ReadInteger(TDlgRecordDetail::RegistryKey, TDlgRecordDetail::RegistrySection, u"Height"_s, 395));

    // The order matters from here on: the group list has to be filled and its entry selected
    // before SetStfGrpToForm, which takes the group from the current entry.
    ReadHeaderFromRecord();
    // In view mode the header edits and loading are locked here and the row controls in AddRow.
    // Save, search, the group list and the short name option stay usable.
    for (QWidget* each : {static_cast<QWidget*>(FName), static_cast<QWidget*>(FDate),
                          static_cast<QWidget*>(FTime), static_cast<QWidget*>(FBtImport)})
        each->setEnabled(FEditMode);
    FStatus0->setText(FDataType.DisplayNameUILocalized());
    FillGroups(groupText);
    HeaderVisibility();
    SetStfGrpToForm();
}

TDlgRecord::~TDlgRecord()
{
    // Runs after OK and Cancel alike. width() and height() leave out the window frame, which
    // matches what resize() expects when the size is restored.
    ExtReg_WriteInteger(TDlgRecordDetail::RegistryKey, TDlgRecordDetail::RegistrySection, u"Width"_s, width());
    ExtReg_WriteInteger(TDlgRecordDetail::RegistryKey, TDlgRecordDetail::RegistrySection, u"Height"_s, height());
}

QWidget* TDlgRecord::RowControl(const QString& kind, int fieldIndex) const
{
    // The key is kind plus index, such as "Edt17" for a value, "Nwg17" for its limit, "MCh17" for
    // the qualifier and "CBx17" for the method. An unknown key gives a null pointer, which callers
    // have to expect: text and date rows have no qualifier, limit or method.
    return FControls.value(kind + QString::number(fieldIndex));
}

void TDlgRecord::ReadHeaderFromRecord()
{
    FName->setText(FRecord.GetValue(MesFld_SMPNAME));
    const double stamp = FRecord.GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
    // The stamp counts days, with the time of day as its fraction: 45000.75 splits into day 45000
    // and 18:00. A stamp of 0 or less means no date, and then both edits are empty.
    FDate->SetValue(stamp > 0 ? std::floor(stamp) : 0.0);
    FTime->SetTimeText(stamp > 0 ? Ext_TimeToStrHM(stamp) : QString());
}

void TDlgRecord::WriteHeaderToRecord()
{
    // Name and stamp are compared with the record first, so that an untouched header does not mark
    // the record as updated.
    if (FName->text() != FRecord.GetValue(MesFld_SMPNAME)) {
        FRecord.SetValue(MesFld_SMPNAME, FName->text());
        FRecord.SetRecordState(trst_update);
    }
    // An emptied date clears the record's date.
    FDate->ValidateSilently();
    // Without a date the stamp stays 0 and the time that is shown is dropped, since a time is
    // added to an existing day and not stored alone.
    double stamp = FDate->IsNull() || TDlgRecordDetail::DateTextEmpty(FDate->text()) ? 0.0 : std::floor(FDate->GetValue());
    // Milliseconds since midnight become a fraction of a day: 06:00 is 21600000 ms, which gives
    // 0.25.
    if (stamp > 0)
        stamp += FTime->time().msecsSinceStartOfDay() / 86400000.0;
    const double stored = FRecord.GetValueTimeStamp(MesFld_SMPDATE, MesFld_SMPTIME);
    // The stamps are floating point numbers, so they are compared with a tolerance of half a
    // second. An exact comparison could report a change that is mere rounding.
    if (std::abs(stamp - stored) > 0.5 / 86400.0) {
        FDataType.EDIT_SetRecordTimeStamp(FRecord, stamp);
        FRecord.SetRecordState(trst_update);
    }
}

void TDlgRecord::FillGroups(const QString& groupText)
{
    FGroups->clear();
    // Entry 0 stands for all groups and is the fallback further down, so it has to be added first.
    FGroups->addItem(LocalizedString(TDlgRecordDetail::TextAllParameters));
    if (const TWClass_MeasurementParameterGroups* groups = FDataType.MeasurementParameterGroups())
        for (qsizetype i = 0; i < groups->Count(); ++i)
            if (const TWClass_MeasurementParameterGroup* group = groups->Group(i))
                FGroups->addItem(TMesEditRecordMask::GroupEntry(group->DisplayNameCLDefault(), group->Descriptor()));
    // findText gives -1 for a text that is not in the list; the selection then falls back to entry
    // 0 instead of leaving the box without a choice.
    const int index = groupText.isEmpty() ? 0 : FGroups->findText(groupText);
    FGroups->setCurrentIndex(index < 0 ? 0 : index);
}

void TDlgRecord::HeaderVisibility()
{
    // A box layout closes the gaps of hidden fields by itself.
    const bool name = FDataType.Option_WithName();
    const bool date = FDataType.Option_WithDateTime();
    // The time depends on the date option as well, because WriteHeaderToRecord stores a time only
    // together with a day.
    const bool time = date && FDataType.Option_WithTime();
    FNameLabel->setVisible(name);
    FName->setVisible(name);
    FDateLabel->setVisible(date);
    FDate->setVisible(date);
    FTimeLabel->setVisible(time);
    FTime->setVisible(time);
}

void TDlgRecord::SetStfGrpToForm()
{
    // An empty FParamGroup means no restriction; otherwise CreateRows compares it with the
    // descriptors of the groups. The old row controls are lost in this method, so whoever switches
    // the group calls GetStfGrpFromForm first.
    FParamGroup = TMesEditRecordMask::GroupOfEntry(FGroups->currentText());
    // Filling the new rows, or losing the focus in an old one, can set off the edit handlers.
    // While this flag is set they return at once and do not write to the record.
    FInSetup = true;
    struct TEndSetup
    {
        // The destructor clears the flag even when an exception leaves the method. If it stayed
        // set, ValueLeft, LimitLeft and ExtensionChanged would ignore all later input.
        bool& Flag;
        ~TEndSetup() { Flag = false; }
    } endSetup{FInSetup};
    // CreateRows also renews FRowFields, so the loop below runs over the new rows.
    CreateRows();
    for (int field : FRowFields)
        FillRow(field);
}

void TDlgRecord::CreateRows()
{
    BeginBusyCursor();
    struct TEndBusy
    {
        ~TEndBusy() { EndBusyCursor(); }
    } endBusy;
    // These pointers lead to widgets that setWidget deletes at the end of this method. With the
    // map emptied first, a late signal from an old row finds no control instead of a stale one.
    FControls.clear();
    FRowFields.clear();
    // The old rows go with their widget.
    FRows = new QWidget;
    // The container has no parent yet; the scroll area takes ownership in setWidget.
    FRows->setObjectName(u"StfGrpRows"_s);
    FRowLayout = new QGridLayout(FRows);
    FRowLayout->setHorizontalSpacing(6);
    FRowLayout->setVerticalSpacing(2);
    // The grid has six columns: label, qualifier, value, unit, limit and method. The heading of
    // the value spans columns 1 and 2, so it covers the qualifier too.
    const auto headerPanel = [this](const QString& name, uint16_t text, int column, int span) {
        auto* panel = new QLabel(LocalizedString(text), FRows);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setMinimumHeight(25);
        panel->setAlignment(Qt::AlignCenter);
        FRowLayout->addWidget(panel, 0, column, 1, span);
    };
    headerPanel(u"PanParameter"_s, TDlgRecordDetail::TextParameter, 0, 1);
    headerPanel(u"PanMesswert"_s, TDlgRecordDetail::TextValue, 1, 2);
    headerPanel(u"PanEinheit"_s, TDlgRecordDetail::TextUnit, 3, 1);
    headerPanel(u"PanBestimm"_s, TDlgRecordDetail::TextLimit, 4, 1);
    headerPanel(u"PanMethode"_s, TDlgRecordDetail::TextMethod, 5, 1);
    // The method column takes the spare width, so the other columns keep their natural size.
    FRowLayout->setColumnStretch(5, 1);

    // Collected before any widget is made, in the order of the groups and of the parameters within
    // them.
    QList<int> fields;
    const TWClass_MeasurementParameterGroups* groups = FDataType.MeasurementParameterGroups();
    for (qsizetype g = 0; groups && g < groups->Count(); ++g) {
        const TWClass_MeasurementParameterGroup* group = groups->Group(g);
        // With no group chosen all groups pass; groups without parameter definitions are left out.
        if (!group || (!FParamGroup.isEmpty() && group->Descriptor() != FParamGroup) || !group->ParamDefs())
            continue;
        const TWClass_FieldDefs* defs = group->ParamDefs();
        for (qsizetype i = 0; i < defs->Count(); ++i) {
            // The group knows its parameters by name, while the rows work with the field index in
            // the data type. A name the data type lacks, an index below MesFld_FirstParameter and
            // an index already collected are skipped. A parameter in two groups thus gets one row,
            // at its first place; two rows would share the same keys in FControls.
            int32_t index = -1;
            const TWClass_FieldDef* def = defs->FieldDef(i);
            if (!def || !FDataType.FIELDDEFS_DATTYPE_FindFieldDef(def->Field_Name(), index) ||
                index < MesFld_FirstParameter || fields.contains(index))
                continue;
            // The grid's list limits the rows only if it has entries; an empty list shows
            // everything, just like a null pointer.
            if (FGridFields && FGridFields->Count() > 0 && !FGridFields->HasID(uint32_t(index)))
                continue;
            fields.append(index);
        }
    }
    // Row 0 holds the headings.
    int row = 1;
    for (int index : fields)
        AddRow(row++, index);
    // The row after the last parameter absorbs spare height, so few rows stay together at the top.
    // With three fields these are rows 1 to 3, and row 4 stretches.
    FRowLayout->setRowStretch(row, 1);
    FRowFields = fields;
    // Deletes the previous container with its controls and takes over the new one. It comes last,
    // when the layout is complete.
    FScroll->setWidget(FRows);
}

void TDlgRecord::AddRow(int row, int fieldIndex)
{
    // Builds the controls by field type: C gets a text input, D a date, N a number with qualifier,
    // limit and method. Other types show just label and unit. The contents are filled in later by
    // FillRow.
    const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex);
    if (!def)
        return;
    const QString number = QString::number(fieldIndex);
    // Object name and map key have to be the same text: RowControl looks up the key, while
    // FieldOfControl gets the index back from the name.
    const auto named = [this, &number](QWidget* widget, const QString& kind) {
        widget->setObjectName(kind + number);
        FControls.insert(kind + number, widget);
        return widget;
    };
    auto* label = new QLabel(FRows);
    named(label, u"Fld"_s);
    FRowLayout->addWidget(label, row, 0);
    auto* unit = new QLabel(def->Field_Unit(), FRows);
    named(unit, u"Lab"_s);
    FRowLayout->addWidget(unit, row, 3);
    const QChar type = def->Field_TypeC();
    QWidget* value = nullptr;
    if (type == u'C') {
        auto* dictionary = def->IsDicField() ? def->DICT_GetDictionary() : nullptr;
        const TVAL_InpFldType input = def->DictionaryInputType();
        // Text fields come in three forms. These input types get a combo box with the long texts
        // of the dictionary, other dictionary fields an edit with a search button, and the rest a
        // plain line edit.
        if (dictionary && (input == TVKK_NoEditC || input == TVKK_NoEditK || input == TVKK_EditK)) {
            auto* combo = new QComboBox(FRows);
            combo->setEditable(true);
            // An editable combo box completes typed text by default; without the completer the
            // text stays as the user typed it.
            combo->setCompleter(nullptr);
            // The lower bound of 1 keeps the edit usable when the definition gives a length of 0,
            // which would let nothing be typed.
            combo->lineEdit()->setMaxLength(qMax(1, int(def->Field_Len())));
            TBorlexStringList longs;
            dictionary->GetDefaultLongs(longs, {}, gstr_automatic, nullptr);
            // The empty entry lets the user clear the value from the list.
            combo->addItem(QString());
            for (int i = 0; i < longs.Count(); ++i)
                combo->addItem(longs[i]);
            // Typed text is reported by the line edit and a choice from the list by activated, so
            // both are connected. If both fire for one change, the second call of ValueLeft finds
            // the value already stored and returns.
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this,
                    [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
            connect(combo, &QComboBox::activated, this,
                    [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
            value = combo;
        } else if (def->IsDicField()) {
            auto* edit = new TBorlexButtonEdit(FRows);
            edit->SetCodeSearchButton();
            // With TVQK_Multi nothing can be typed; the user changes the text through the button.
            edit->setReadOnly(input == TVQK_Multi);
            edit->setMaxLength(qMax(1, int(def->Field_Len())));
            edit->OnButtonClick = [this, fieldIndex](QObject*) {
                ApplicationRunGuarded([this, fieldIndex] { DictionaryButtonClick(fieldIndex); });
            };
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
            value = edit;
        } else {
            auto* edit = new QLineEdit(FRows);
            edit->setMaxLength(qMax(1, int(def->Field_Len())));
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
            value = edit;
        }
        // Text needs no qualifier, so its control fills both value columns.
        FRowLayout->addWidget(named(value, u"Edt"_s), row, 1, 1, 2);
    } else if (type == u'D') {
        auto* date = new TBorlexDateEdit(FRows);
        connect(date, &QDateTimeEdit::editingFinished, this,
                [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
        value = date;
        // The date stands in the value column, and the qualifier column stays empty.
        FRowLayout->addWidget(named(value, u"Edt"_s), row, 2);
    } else if (type == u'N') {
        auto* qualifier = new QComboBox(FRows);
        qualifier->addItems(TMesEditRecordMask::Qualifiers(*def));
        qualifier->setFixedWidth(48);
        connect(qualifier, &QComboBox::activated, this,
                [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ExtensionChanged(fieldIndex); }); });
        FRowLayout->addWidget(named(qualifier, u"MCh"_s), row, 1);
        auto* number = new TBorlexCxNumericEdit(FRows);
        if (def->Field_Dec() > 0)
            number->SetupNumericEdit(def->Field_Dec(), true, false, false);
        else
            number->SetupNumericEdit(0, true, false, false);
        TDlgRecordDetail::CheckedByTheMask(*number);
        number->setFixedWidth(90);
        connect(number, &QLineEdit::editingFinished, this,
                [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ValueLeft(fieldIndex); }); });
        value = number;
        FRowLayout->addWidget(named(value, u"Edt"_s), row, 2);
        auto* limit = new TBorlexCxNumericEdit(FRows);
        limit->SetupNumericEdit(def->Field_Dec(), false, false, def->Field_Dec() > 0);
        TDlgRecordDetail::CheckedByTheMask(*limit);
        limit->setFixedWidth(90);
        connect(limit, &QLineEdit::editingFinished, this,
                [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { LimitLeft(fieldIndex); }); });
        // The shared code at the end of the method watches the value control, so the limit needs
        // its own filter to show its parameter in the status bar.
        limit->installEventFilter(this);
        FRowLayout->addWidget(named(limit, u"Nwg"_s), row, 4);
        auto* methods = new QComboBox(FRows);
        // The blank first entry carries ident 0, the same number GetStfGrpFromForm assumes when no
        // method is stored.
        methods->addItem(QString(), 0);
        if (const TWClass_MesValueExtensions* extensions = MesValueExtensions())
            if (const TWClass_MesValueMethods* list = extensions->Methods())
                for (qsizetype i = 0; i < list->Count(); ++i)
                    if (const TWClass_MesValueMethod* method = list->Method(i))
                        methods->addItem(method->GetNameWithDIN(), method->Ident());
        connect(methods, &QComboBox::activated, this,
                [this, fieldIndex] { ApplicationRunGuarded([this, fieldIndex] { ExtensionChanged(fieldIndex); }); });
        FRowLayout->addWidget(named(methods, u"CBx"_s), row, 5);
        // The value control is switched at the end for all types; these three exist in number rows
        // alone and are switched here.
        for (QWidget* each : {static_cast<QWidget*>(qualifier), static_cast<QWidget*>(limit),
                              static_cast<QWidget*>(methods)})
            each->setEnabled(FEditMode);
    }
    // Still null for a type without an input control.
    if (value) {
        value->setEnabled(FEditMode);
        value->installEventFilter(this);
        // The inner line edit is watched along with the box, so focus arriving at either of them
        // is noticed.
        if (auto* combo = qobject_cast<QComboBox*>(value); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

void TDlgRecord::FillRow(int fieldIndex)
{
    const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex);
    if (!def)
        return;
    // The short form shows the field name in brackets, the normal form the localized long name.
    if (auto* label = qobject_cast<QLabel*>(RowControl(u"Fld"_s, fieldIndex)))
        label->setText(FLabelShort ? u'[' + def->Field_Name() + u']' : def->Field_LocalizedLong());
    const TMEMClass_MesValueExtension* extension = FRecord.GetValueExtRead(fieldIndex);
    const QString stored = FRecord.GetValue(fieldIndex);
    QWidget* value = RowControl(u"Edt"_s, fieldIndex);
    // The order of the casts matters. A numeric edit is a QLineEdit as well, so it has to be
    // recognised before the plain line edit, or its stored number would skip ShowNumber.
    if (auto* date = dynamic_cast<TBorlexDateEdit*>(value))
        date->SetValue(FRecord.GetValueDate(fieldIndex));
    else if (auto* number = dynamic_cast<TBorlexCxNumericEdit*>(value))
        TDlgRecordDetail::ShowNumber(*number, stored);
    else if (auto* combo = qobject_cast<QComboBox*>(value))
        combo->setCurrentText(stored);
    else if (auto* edit = qobject_cast<QLineEdit*>(value))
        edit->setText(stored);
    if (auto* qualifier = qobject_cast<QComboBox*>(RowControl(u"MCh"_s, fieldIndex))) {
        // Without an extension, or with a character that is not in the list, the first entry is
        // shown.
        const int index = extension ? qualifier->findText(extension->MesChar()) : 0;
        qualifier->setCurrentIndex(index < 0 ? 0 : index);
    }
    // With no extension the box has no current entry; GetStfGrpFromForm reads that state as method
    // 0, so it does not count as a change.
    if (auto* methods = qobject_cast<QComboBox*>(RowControl(u"CBx"_s, fieldIndex)))
        methods->setCurrentIndex(extension ? methods->findData(extension->MesMethod()) : -1);
    if (auto* limit = dynamic_cast<TBorlexCxNumericEdit*>(RowControl(u"Nwg"_s, fieldIndex)))
        TDlgRecordDetail::ShowNumber(*limit, extension ? extension->MesSensib() : QString());
}

void TDlgRecord::ValueLeft(int fieldIndex)
{
    // Stores one row's value once its control is left or a list entry is chosen. Setup fills
    // controls with what the record already holds, and in view mode the record stays as it is.
    if (FInSetup || !FEditMode)
        return;
    const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex);
    QWidget* value = RowControl(u"Edt"_s, fieldIndex);
    if (!def || !value)
        return;
    QString text;
    if (auto* date = dynamic_cast<TBorlexDateEdit*>(value)) {
        // An emptied date clears the value; a text that is no date is refused, the old date stays.
        double day = 0.0;
        if (!TDlgRecordDetail::DateTextEmpty(date->text())) {
            if (!date->TextIsDate()) {
                const double stored = FRecord.GetValueDate(fieldIndex);
                // The stored date is put back before the message, and FRefused tells done() not to
                // close the window.
                date->SetValue(stored);
                FRefused = true;
                RefuseEditValueAt(date, LocalizedString(6045));
                return;
            }
            date->ValidateSilently();
            day = date->GetValue();
        } else {
            date->SetValue(0.0);
        }
        // An unchanged day ends here, so merely passing through the field does not mark the record
        // as updated.
        if (day == FRecord.GetValueDate(fieldIndex))
            return;
        FRecord.SetValueDate(fieldIndex, day);
        FRecord.SetRecordState(trst_update);
        return;
    }
    if (auto* number = dynamic_cast<TBorlexCxNumericEdit*>(value)) {
        // What the field cannot hold is refused at the field, the stored value shown again.
        const QString typed = number->text().trimmed();
        QString refusal;
        // An empty text skips the check, because it means the value is to be cleared and not that
        // a number is wrong.
        if (!typed.isEmpty() && !def->CheckValue(typed, refusal)) {
            TDlgRecordDetail::ShowNumber(*number, FRecord.GetValue(fieldIndex));
            FRefused = true;
            RefuseEditValueAt(number, refusal);
            return;
        }
        text = typed.isEmpty() ? QString() : number->ValueText();
    } else if (auto* combo = qobject_cast<QComboBox*>(value)) {
        text = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(value)) {
        text = edit->text();
    }
    // Other texts lose trailing blanks first and are then cut to the field length; leading blanks
    // stay. With a length of 5, "abcdefg " becomes "abcdefg" and then "abcde". Type M is not cut.
    // Numbers were already trimmed and checked above.
    if (!dynamic_cast<TBorlexCxNumericEdit*>(value)) {
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (def->Field_TypeC() != u'M' && def->Field_Len() > 0)
            text = text.left(def->Field_Len());
    }
    // The comparison comes after the trimming, so a text that differs only in trailing blanks is
    // no change.
    if (text == FRecord.GetValue(fieldIndex))
        return;
    FRecord.SetValue(fieldIndex, text);
    FRecord.SetRecordState(trst_update);
    // A value that goes takes its extension with it: the row shows what is kept.
    if (text.isEmpty()) {
        // The row is refilled under the flag, so that setting its controls does not come back here
        // as new input.
        FInSetup = true;
        FillRow(fieldIndex);
        FInSetup = false;
    }
}

void TDlgRecord::LimitLeft(int fieldIndex)
{
    // Stores the detection limit of one row, which is part of the value's extension and not of the
    // value itself.
    if (FInSetup || !FEditMode)
        return;
    auto* limit = dynamic_cast<TBorlexCxNumericEdit*>(RowControl(u"Nwg"_s, fieldIndex));
    const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex);
    if (!limit || !def)
        return;
    // The limit is written in exponent notation too: what is no number is refused at the edit.
    const QString typed = limit->text().trimmed();
    if (!limit->Properties().IsValidEditValue(typed)) {
        // As with a refused value, the stored limit is shown again, or nothing if the value has no
        // extension.
        const TMEMClass_MesValueExtension* stored = FRecord.GetValueExtRead(fieldIndex);
        TDlgRecordDetail::ShowNumber(*limit, stored ? stored->MesSensib() : QString());
        FRefused = true;
        RefuseEditValueAt(limit, LocalizedString(6064));
        return;
    }
    // Leaving the value edit first would store it; a limit without value is not kept.
    if (!TMesEditRecordMask::CanKeepExtension(FRecord, fieldIndex)) {
        limit->clear();
        return;
    }
    const QString text = typed.isEmpty() ? QString() : limit->ValueText();
    // Write access is requested after CanKeepExtension has agreed, and the result is still tested
    // for null.
    TMEMClass_MesValueExtension* extension = FRecord.GetValueExtWrite(fieldIndex);
    if (extension && extension->MesSensib() != text) {
        extension->SetMesSensib(text);
        FRecord.SetRecordState(trst_update);
    }
}

void TDlgRecord::ExtensionChanged(int fieldIndex)
{
    if (FInSetup || !FEditMode)
        return;
    // Qualifier and method belong to a value, so this is asked before anything is read from the
    // boxes.
    if (!TMesEditRecordMask::CanKeepExtension(FRecord, fieldIndex)) {
        // Nothing is kept for a parameter without value: the row shows so.
        FInSetup = true;
        FillRow(fieldIndex);
        FInSetup = false;
        return;
    }
    // Goes through all rows and not just this one; rows whose boxes match the record are passed
    // over there.
    GetStfGrpFromForm();
}

void TDlgRecord::GetStfGrpFromForm()
{
    // Carries qualifier and method of the visible rows into the record. It has to run before the
    // rows are replaced and before the window closes with OK. The limit is not collected here,
    // since LimitLeft stores it.
    if (!FEditMode)
        return;
    for (int field : FRowFields) {
        if (!TMesEditRecordMask::CanKeepExtension(FRecord, field))
            continue;
        auto* qualifier = qobject_cast<QComboBox*>(RowControl(u"MCh"_s, field));
        auto* methods = qobject_cast<QComboBox*>(RowControl(u"CBx"_s, field));
        // Text and date rows have neither box and drop out here.
        if (!qualifier || !methods)
            continue;
        const TMEMClass_MesValueExtension* read = FRecord.GetValueExtRead(field);
        const QString mesChar = qualifier->currentText();
        // No current entry counts as method 0, and so does a missing extension two lines below. A
        // row nobody touched therefore compares as equal.
        const int32_t method = methods->currentIndex() < 0 ? 0 : methods->currentData().toInt();
        const QString storedChar = read ? read->MesChar() : QString();
        const int32_t storedMethod = read ? read->MesMethod() : 0;
        // Equal rows leave before GetValueExtWrite is called, so collecting the boxes of an
        // unchanged form does not touch the extensions or the record state.
        if (mesChar == storedChar && method == storedMethod)
            continue;
        TMEMClass_MesValueExtension* extension = FRecord.GetValueExtWrite(field);
        if (!extension)
            continue;
        extension->SetMesChar(mesChar);
        extension->SetMesMethod(method);
        FRecord.SetRecordState(trst_update);
    }
}

bool TDlgRecord::eventFilter(QObject* watched, QEvent* event)
{
    // Focus entering a value or limit edit updates the status bar. The event is only observed: it
    // goes on to the base class, so the control still receives it.
    if (event->type() == QEvent::FocusIn && watched != this)
        if (const int field = TDlgRecordDetail::FieldOfControl(watched); field >= 0)
            FieldEntered(field);
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TDlgRecord::FieldEntered(int fieldIndex)
{
    // The second status field shows the long name, which helps while the labels show short names.
    if (const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex))
        FStatus1->setText(def->Field_LocalizedLong());
}

bool TDlgRecord::CheckFields()
{
    // A date typed that is no date is refused at its field, whether the type needs one or not.
    if (FDate->isVisible() && !TDlgRecordDetail::DateTextEmpty(FDate->text()) && !FDate->TextIsDate()) {
        // The header date has no handler for leaving the field, so a wrong text is first noticed
        // here. Unlike in ValueLeft, what was typed stays for correction.
        FDate->setFocus();
        RefuseEditValueAt(FDate, LocalizedString(6045));
        return false;
    }
    // Where mode and data type need no date, an empty one passes, and WriteHeaderToRecord then
    // clears the date in the record.
    if (!TMesEditRecordMask::DateRequired(FMode, FDataType))
        return true;
    FDate->ValidateSilently();
    // The value has to be above 0 because 0 stands for no date throughout this form.
    if (!FDate->IsNull() && !TDlgRecordDetail::DateTextEmpty(FDate->text()) && FDate->TextIsDate() && FDate->GetValue() > 0)
        return true;
    MessageBoxRes(TDlgRecordDetail::TextDateEmpty, TDlgRecordDetail::TextErrorCaption, mtError);
    FDate->setFocus();
    return false;
}

void TDlgRecord::done(int result)
{
    // Cancel, and any closing in view mode, goes straight to the base class without checks.
    if (result == QDialog::Accepted && FEditMode) {
        // Becomes true only at the end of the guarded block. Each early return, and an error that
        // cuts the block short, leaves it false and the window open.
        bool accepted = false;
        ApplicationRunGuarded([&] {
            // The field being left stores its value first; a value it refuses keeps the window.
            FRefused = false;
            // OK can be triggered while an edit still has the focus, for example with Enter.
            // Moving the focus to the button makes that edit report that it was left, so ValueLeft
            // or LimitLeft runs before FRefused is tested. If the button cannot take the focus,
            // clearing it has the same effect.
            if (QWidget* focused = focusWidget(); focused && focused != FBtOK) {
                if (FBtOK->isVisible() && FBtOK->isEnabled())
                    FBtOK->setFocus();
                else
                    focused->clearFocus();
            }
            if (FRefused || !CheckFields())
                return;
            // Reached once all checks have passed, so a refused date leaves the header of the
            // record unwritten.
            GetStfGrpFromForm();
            WriteHeaderToRecord();
            accepted = true;
        });
        if (!accepted)
            return;
    }
    TBorlexDlgForm::done(result);
}

void TDlgRecord::GroupChanged()
{
    // Has to come before the rebuild, which deletes the boxes it reads.
    GetStfGrpFromForm();
    // Another group shows all its parameters, whatever the editor's grid showed.
    FGridFields = nullptr;
    SetStfGrpToForm();
}

void TDlgRecord::ShortNameClick()
{
    FLabelShort = FShortName->isChecked();
    // The rows are refilled and not rebuilt, since the same fields stay visible and just their
    // labels change. FillRow also sets the values again from the record, hence the flag.
    FInSetup = true;
    for (int field : FRowFields)
        FillRow(field);
    FInSetup = false;
}

void TDlgRecord::SearchClick()
{
    QString fieldName;
    // The selection takes a non-const pointer, while this form holds the data type as const. No
    // choice or an empty name ends the search without a change.
    if (!SelectMeasurementParameterMacro(const_cast<TWClass_MeasurementDataType*>(&FDataType),
                                         LocalizedString(TDlgRecordDetail::TextSearchField), fieldName, GetCenterPos()) ||
        fieldName.isEmpty())
        return;
    int32_t index = -1;
    if (!FDataType.FIELDDEFS_DATTYPE_FindFieldDef(fieldName, index))
        return;
    // When all groups are shown and the field has a row, scrolling is enough. Otherwise the
    // field's group is looked up, and the rows are rebuilt if that group is not the current one.
    if (!FParamGroup.isEmpty() || !FRowFields.contains(index)) {
        const TWClass_MeasurementParameterGroups* groups = FDataType.MeasurementParameterGroups();
        const TWClass_MeasurementParameterGroup* group = groups ? groups->GROUPS_FindGroupByFieldName(fieldName) : nullptr;
        if (group) {
            const int entry =
                FGroups->findText(TMesEditRecordMask::GroupEntry(group->DisplayNameCLDefault(), group->Descriptor()));
            if (entry >= 0 && entry != FGroups->currentIndex()) {
                // setCurrentIndex does not raise activated, so the steps of GroupChanged are
                // repeated here in the same order: collect the boxes, drop the grid's restriction,
                // rebuild.
                GetStfGrpFromForm();
                FGroups->setCurrentIndex(entry);
                FGridFields = nullptr;
                SetStfGrpToForm();
            }
        }
    }
    // Looked up after a possible rebuild, because earlier controls are gone by then. A field
    // without a row or an input control gives null, and in view mode the control is disabled; in
    // both cases the form does not move.
    if (QWidget* value = RowControl(u"Edt"_s, index); value && value->isEnabled()) {
        FScroll->ensureWidgetVisible(value);
        value->setFocus();
    }
}

void TDlgRecord::DictionaryButtonClick(int fieldIndex)
{
    const TWClass_FieldDef* def = FDataType.MESPARAM_DATTYPE_FindFieldDefByIndex(fieldIndex);
    auto* edit = dynamic_cast<TBorlexButtonEdit*>(RowControl(u"Edt"_s, fieldIndex));
    if (!def || !edit || !FEditMode)
        return;
    // If the dictionary is not found among the loaded ones, the button does nothing.
    TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(def->Field_Dic());
    if (!dictionary)
        return;
    TDictionaryQueryHelper helper;
    helper.EditText = edit->text();
    // selectionStart is -1 when nothing is selected, and then the cursor position is used with
    // length 0. With "cd" marked in "abcdef" the query gets 2 and 2; with the cursor at the end
    // and no selection it gets 6 and 0.
    helper.EditSelStart = edit->selectionStart() < 0 ? edit->cursorPosition() : edit->selectionStart();
    helper.EditSelLength = int(edit->selectedText().size());
    helper.InpFldType = def->DictionaryInputType();
    // The stored value goes along with the shown text, as the two differ while typed input has not
    // been stored yet.
    helper.FieldData = FRecord.GetValue(fieldIndex);
    if (!ExecuteDictionaryQuery(dictionary, helper))
        return;
    edit->setText(helper.EditText);
    edit->setSelection(helper.EditSelStart, helper.EditSelLength);
    // setText does not emit editingFinished, so the new text has to be stored explicitly.
    ValueLeft(fieldIndex);
}

void TDlgRecord::SaveClick()
{
    GetStfGrpFromForm();
    QString fileName;
    if (!ExecuteSaveFileDialog(TDlgRecordDetail::DefaultsFilter(), fileName, u"MesEditRecordDefaults"_s))
        return;
    // The suffix is added before the test for an existing file, so "values" is tested and written
    // as "values.txt".
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += u".txt"_s;
    // No is the default button, and any answer but Yes ends the saving.
    if (QFileInfo::exists(fileName) &&
        MessageDialogText(LocalizedStringFmt(6006, {TWVariant(fileName)}), LocalizedString(6001), {mbYes, mbNo},
                          mbNo, mtConfirmation) != mrYes)
        return;
    // The header edits reach the record only here and on OK, so they are written now to be part of
    // the file. Coming after the questions, an abandoned save leaves the record's header alone.
    WriteHeaderToRecord();
    TMesEditRecordMask::SaveDefaultsFile(FDataType, FRecord, fileName);
}

void TDlgRecord::LoadClick()
{
    QString fileName;
    if (!ExecuteOpenFileDialog(TDlgRecordDetail::DefaultsFilter(), fileName, u"MesEditRecordDefaults"_s))
        return;
    // The result is 0 on success; any other number is the text to show as the reason.
    const uint16_t refusal = TMesEditRecordMask::LoadDefaultsFile(FDataType, FRecord, fileName);
    if (refusal != 0) {
        MessageBoxRes(refusal, TDlgRecordDetail::TextErrorCaption, mtError);
        return;
    }
    // The file was read into the record and not into the controls, so header and rows are both
    // shown anew from it. The chosen group stays.
    ReadHeaderFromRecord();
    SetStfGrpToForm();
}

// The record is edited while the window is open: rows that were left have already been stored when
// the result arrives. False therefore means that OK was not given, not that the record is
// unchanged.
bool ExecuteRecordMaskDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType, TWClass_Record& record,
                             const TWClass_IDList* gridFields, const QString& groupText, uint16_t captionText,
                             bool editMode)
{
    // Has to run before the dialog is built, because AddRow fills the method boxes from
    // MesValueExtensions().
    InitMesValueExtensions(true);
    auto dialog = std::make_unique<TDlgRecord>(dataType, record, gridFields, groupText, captionText, editMode,
                                               parent);
    dialog->MoveToParentCenter();
    return dialog->exec() == QDialog::Accepted;
}
