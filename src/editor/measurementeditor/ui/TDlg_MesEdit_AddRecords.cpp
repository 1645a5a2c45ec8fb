/*
 * Asks for a start date and time, a time interval file with the interval to add up to, and a
 * preset value for each parameter, then appends the records to the caller's table. All presets are
 * edited in one field, FDefValue, which belongs to the row FCurrentRow; CheckCurrentValue writes
 * it back to the list before the row changes or OK goes on. LoadIntervals keeps the interval list,
 * the names box and the OK button in step. The checks, the appending and the saving of the entries
 * for the next call happen in done, before the dialog closes.
 */
#include "editor/measurementeditor/ui/TDlg_MesEdit_AddRecords.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexImageList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgAddRecordsDetail {

constexpr uint16_t TextFilter = 7763;       // "Time interval file (<Minutes>;<Name>)"
constexpr uint16_t TextStart = 7764;        // "Start time"
constexpr uint16_t TextAddTill = 7765;      // "Add till"
constexpr uint16_t TextDefault = 7766;      // "Default"
constexpr uint16_t TextExplanation = 7767;  // records from a time interval file
constexpr uint16_t TextNoFile = 7768;       // "No time interval file chosen!"
constexpr uint16_t TextDate = 6161;         // "Date"
constexpr uint16_t TextInvalidDate = 5130;  // "Invalid Date"
constexpr uint16_t TextInvalidTime = 6132;  // "Invalid time entry!"
constexpr uint16_t TextTime = 6167;         // "Time"
constexpr uint16_t TextParameter = 6157;    // "Parameter"
constexpr uint16_t TextValue = 6151;        // "Measurement value"
constexpr uint16_t TextErrorCaption = 6037; // "Borlex-Analyse: error"
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;
const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"MesEditAddRecords"_s;

QString IntervalFilter()
{
    return LocalizedString(TextFilter) + u" (*.TXT)|*.TXT"_s;
}

} // namespace TDlgAddRecordsDetail

TDlgAddRecords::TDlgAddRecords(const TWClass_MeasurementDataType& dataType, const QString& invid,
                               TWClass_Table& table, uint16_t captionText, QWidget* parent)
    : TBorlexDlgForm(parent), FDataType(dataType), FInvID(invid), FTabData(table)
{
    namespace D = TDlgAddRecordsDetail;
    setObjectName(u"DlgAddRecords"_s);
    setWindowTitle(LocalizedStringColon(captionText) + u' ' + dataType.DisplayNameUILocalized());
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(LocalizedString(D::TextExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* fileRow = new QHBoxLayout;
    FLabIntervals = new QLabel(this);
    FLabIntervals->setObjectName(u"Lab_Intervals"_s);
    fileRow->addWidget(FLabIntervals, 1);
    FBtnFile = new TBorlexButton(this);
    FBtnFile->setObjectName(u"BtnFile"_s);
    FBtnFile->setToolTip(LocalizedString(D::TextFilter));
    FBtnFile->setIcon(GlyphButtonIcon(GlyphI_FileOpen));
    fileRow->addWidget(FBtnFile);
    layout->addLayout(fileRow);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextStart), this), 0, 0, 1, 2);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextDate), this), 1, 0);
    FDate = new TBorlexDateEdit(this);
    FDate->setObjectName(u"MEdDatum"_s);
    // The time of day has its own field, so only the whole day is kept: 45000.75 becomes 45000.
    FDate->SetValue(std::floor(Ext_NowDateTime()));
    FDate->installEventFilter(this);
    // A newly entered date settles an earlier refusal, so done no longer has to report it.
    connect(FDate, &QDateTimeEdit::dateTimeChanged, this, [this] { FDateRefused = false; });
    grid->addWidget(FDate, 1, 1);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextTime), this), 2, 0);
    FTime = new QLineEdit(this);
    FTime->setObjectName(u"MEdTime"_s);
    // The mask demands a digit in all four places, which lets done recognise an unfinished time by
    // hasAcceptableInput.
    FTime->setInputMask(u"99:99"_s);
    FTime->setText(u"00:00"_s);
    grid->addWidget(FTime, 2, 1);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextAddTill), this), 3, 0);
    FIntervalNames = new QComboBox(this);
    FIntervalNames->setObjectName(u"CmB_IntervalNames"_s);
    grid->addWidget(FIntervalNames, 3, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    FDefaults = new QTreeWidget(this);
    FDefaults->setObjectName(u"LVw_Defaults"_s);
    FDefaults->setRootIsDecorated(false);
    FDefaults->setHeaderLabels({LocalizedString(D::TextParameter), LocalizedString(D::TextValue)});
    FDefaults->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(FDefaults, 1);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(LocalizedStringColon(D::TextDefault), this));
    FDefValue = new QLineEdit(this);
    FDefValue->setObjectName(u"Edt_DefValue"_s);
    valueRow->addWidget(FDefValue, 1);
    layout->addLayout(valueRow);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(D::ImageOK));
        FBtCancel->setIcon(images->Icon(D::ImageCancel));
    }
    FBtHelp = AddHelpButton(layout);
    FBtOK->setDefault(true);
    resize(480, 520);

    // The data type's parameters, each with an empty preset.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_ParametersOnly);
    for (qsizetype i = 0; i < fields->Count(); ++i)
        if (const TWClass_FieldDef* def = fields->FieldDef(i)) {
            auto* item = new QTreeWidgetItem(FDefaults, {def->Field_LocalizedLong(), QString()});
            // The first column shows a localized text, so the field name is kept beside it.
            // CheckCurrentValue finds the definition by this name, and done passes it on with the
            // preset.
            item->setData(0, Qt::UserRole, def->Field_Name());
        }

    connect(FBtnFile, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { FileClick(); }); });
    // Connected after the rows are filled, so filling them does not call RowChanged. Without a
    // current item the index is -1, and RowChanged then empties the value field.
    connect(FDefaults, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                ApplicationRunGuarded([this, current] { RowChanged(FDefaults->indexOfTopLevelItem(current)); });
            });

    const QString startDate = ExtReg_ReadString(D::RegistryKey, D::RegistrySection, u"StartDate"_s, QString());
    double date = 0;
    // The stored time is taken only together with a stored date that can be read and is above 0.
    // Otherwise today and 00:00 from above remain.
    if (!startDate.isEmpty() && Ext_TryStrToDateTimeDMY(startDate, date) && date > 0) {
        FDate->SetValue(date);
        FTime->setText(ExtReg_ReadString(D::RegistryKey, D::RegistrySection, u"StartTime"_s, u"00:00"_s));
    }
    const QString file = ExtReg_ReadString(D::RegistryKey, D::RegistrySection, u"IntervalFile"_s, QString());
    // A remembered file that has since gone is treated like none: the label says that no file is
    // chosen and OK stays disabled.
    if (!file.isEmpty() && QFileInfo::exists(file))
        ApplicationRunGuarded([this, &file] { LoadIntervals(file); });
    else
        LoadIntervals(QString());
    // Goes through the connection above to RowChanged, which ties FDefValue to the first
    // parameter.
    if (FDefaults->topLevelItemCount() > 0)
        FDefaults->setCurrentItem(FDefaults->topLevelItem(0));
    // While this flag is set, CheckCurrentValue lets every row change pass without checking or
    // storing. From here on it does both.
    FInInit = false;
}

TDlgAddRecords::~TDlgAddRecords() = default;

void TDlgAddRecords::LoadIntervals(const QString& fileName)
{
    FIntervals.clear();
    FIntervalNames->clear();
    FSelectedFile = fileName;
    if (!fileName.isEmpty())
        FIntervals = LoadIntervalFile(fileName);
    // The names must stand in the same order as FIntervals, because done passes the index of the
    // box along with that list.
    for (const TMesEditInterval& each : FIntervals)
        FIntervalNames->addItem(each.Name);
    // Preselects the last interval: with three names the index is 2. An empty list gives -1, which
    // selects nothing.
    FIntervalNames->setCurrentIndex(FIntervalNames->count() - 1);
    FLabIntervals->setText(fileName.isEmpty()
                               ? u'<' + LocalizedString(TDlgAddRecordsDetail::TextNoFile) + u'>'
                               : ShortIntervalFileName(fileName));
    SetControlStatus();
}

void TDlgAddRecords::FileClick()
{
    // The dialog starts from the file in use, and a cancel leaves the loaded intervals as they
    // are.
    QString fileName = FSelectedFile;
    if (!ExecuteOpenFileDialog(TDlgAddRecordsDetail::IntervalFilter(), fileName, u"MesEditIntervals"_s))
        return;
    LoadIntervals(fileName);
}

void TDlgAddRecords::SetControlStatus()
{
    FBtOK->setEnabled(!FIntervals.empty());
}

// Checks the text in FDefValue and stores it in the row it belongs to. False means that the value
// was refused and the caller must neither leave the row nor close the dialog.
bool TDlgAddRecords::CheckCurrentValue()
{
    if (FInInit || FCurrentRow < 0)
        return true;
    const QString value = FDefValue->text().trimmed();
    QTreeWidgetItem* item = FDefaults->topLevelItem(FCurrentRow);
    if (!item)
        return true;
    // An empty value needs no check: it clears the row's preset, and done leaves such rows out.
    if (!value.isEmpty()) {
        const TWClass_FieldDef* def = FDataType.FIELDDEFS_DATTYPE_FindFieldDef(item->data(0, Qt::UserRole).toString());
        QString error;
        // A parameter whose definition is not found takes its value unchecked.
        if (def && !def->CheckValue(value, error)) {
            // The flag flips with each refusal, so two in a row show one message: the first sets
            // it and reports, the second clears it and only returns the focus. A value that passes
            // resets it.
            FError = !FError;
            if (FError)
                MessageDialogText(error, LocalizedString(TDlgAddRecordsDetail::TextErrorCaption), {mbOK}, mbOK,
                                  mtWarning);
            FDefValue->setFocus();
            return false;
        }
    }
    FError = false;
    item->setText(1, value);
    return true;
}

void TDlgAddRecords::RowChanged(int row)
{
    // For the row already being edited, going on would load its stored text over what the user is
    // typing.
    if (row == FCurrentRow)
        return;
    // FDefValue still holds the value of the old row here, so it must be stored before FCurrentRow
    // moves on.
    if (!CheckCurrentValue()) {
        // The selection stays at the refused value.
        const QSignalBlocker blocker(FDefaults);
        FDefaults->setCurrentItem(FDefaults->topLevelItem(FCurrentRow));
        return;
    }
    FCurrentRow = row;
    QTreeWidgetItem* item = FDefaults->topLevelItem(row);
    FDefValue->setText(item ? item->text(1) : QString());
}

// The filter sees the loss of focus before the date editor does, so TextIsDate still judges the
// text as the user left it. The event is then passed on, and the editor handles it as usual.
bool TDlgAddRecords::eventFilter(QObject* watched, QEvent* event)
{
    // Left with a text that is no date, the editor falls back to its value: the next OK says so
    // instead of taking that value silently.
    if (watched == FDate && event->type() == QEvent::FocusOut && !FDate->TextIsDate())
        FDateRefused = true;
    return TBorlexDlgForm::eventFilter(watched, event);
}

void TDlgAddRecords::RefuseAt(QWidget* field, uint16_t text)
{
    MessageBoxRes(text, TDlgAddRecordsDetail::TextErrorCaption, mtError);
    field->setFocus();
}

// OK, Cancel and closing the window all end here, so this is the one place that decides whether
// the dialog may close.
void TDlgAddRecords::done(int result)
{
    namespace D = TDlgAddRecordsDetail;
    // A cancel closes at once, without checking the fields or saving the entries.
    if (result != QDialog::Accepted) {
        TBorlexDlgForm::done(result);
        return;
    }
    // Set only as the last step of the guarded block. A refused field or an exception on the way
    // leaves it false, and the dialog stays open.
    bool accepted = false;
    ApplicationRunGuarded([&] {
        // The value last typed may not be in its row yet, since rows are written on a row change.
        // This must come before the presets are collected below.
        if (!CheckCurrentValue())
            return;
        // A start that is no date or time is refused at its field, which keeps its value.
        if (FDateRefused || !FDate->TextIsDate() || FDate->IsNull()) {
            // The refusal is reported once: if the editor now holds a valid date, the next OK
            // accepts it.
            FDateRefused = false;
            RefuseAt(FDate, D::TextInvalidDate);
            return;
        }
        if (!FTime->hasAcceptableInput()) {
            RefuseAt(FTime, D::TextInvalidTime);
            return;
        }
        FDate->ValidateSilently();
        const double start = IntervalStart(FDate->GetValue(), FTime->text());
        std::vector<std::pair<QString, QString>> presets;
        // Only rows with a value become presets, as pairs of field name and text: of five
        // parameters with two filled in, two pairs are passed on.
        for (int i = 0; i < FDefaults->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem* item = FDefaults->topLevelItem(i); item && !item->text(1).isEmpty())
                presets.emplace_back(item->data(0, Qt::UserRole).toString(), item->text(1));
        AppendIntervalRecords(FDataType, FInvID, FIntervals, FIntervalNames->currentIndex(), start, presets,
                              FTabData);
        // Saved only after the records are appended, so a failure there leaves the earlier
        // remembered entries in place. The constructor reads the same three names back.
        ExtReg_WriteString(D::RegistryKey, D::RegistrySection, u"StartDate"_s, Ext_DateToStrDMY(FDate->GetValue()));
        ExtReg_WriteString(D::RegistryKey, D::RegistrySection, u"StartTime"_s, FTime->text());
        ExtReg_WriteString(D::RegistryKey, D::RegistrySection, u"IntervalFile"_s, FSelectedFile);
        accepted = true;
    });
    if (accepted)
        TBorlexDlgForm::done(result);
}

// Runs the dialog modally and destroys it on return. True means that the records are already in
// the table, so the caller has nothing left to append.
bool ExecuteAddRecordsDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType, const QString& invid,
                             TWClass_Table& table, uint16_t captionText)
{
    auto dialog = std::make_unique<TDlgAddRecords>(dataType, invid, table, captionText, parent);
    dialog->MoveToParentCenter();
    return dialog->exec() == QDialog::Accepted;
}
