/*
 * Runs a dialog that adds measurement records for a list of dates to one measuring point or to all
 * points of a query. AcceptWOMClass must succeed first: it reads the node and fills the data types
 * on offer, with one presets record for each. The dates live in FDateList_, and the list widget
 * only mirrors them row by row. Most handlers run through a guard that afterwards refreshes which
 * buttons are enabled. ProceedClick checks the input, writes the records of all points as one unit
 * of work and reports how many were created.
 */
#include "editor/measurementeditor/ui/TMeth_DBMultiAdd.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TDatListDetail {

constexpr uint16_t TextCaption = 6415;       // "Date list"
constexpr uint16_t TextTitle = 7118;         // "Adding data set records"
constexpr uint16_t TextExplanation = 7119;   // a date list generates the data sets
constexpr uint16_t TextDataType = 6420;      // "Data type"
constexpr uint16_t TextTime = 6167;          // "Time"
constexpr uint16_t TextPresets = 7600;       // "measurement presets"
constexpr uint16_t TextNoSettings = 7420;    // "<no settings>"
constexpr uint16_t TextStandard = 7421;      // "standard settings"
constexpr uint16_t TextEditPresets = 7434;   // "Edit measurement presets"
constexpr uint16_t TextAdd = 6359;           // "Add"
constexpr uint16_t TextDelete = 6523;        // "Delete"
constexpr uint16_t TextLoad = 6542;          // "Load"
constexpr uint16_t TextSave = 6657;          // "Save"
constexpr uint16_t TextProceed = 6353;       // "Proceed"
constexpr uint16_t TextClose = 6022;         // "Close"
constexpr uint16_t TextHelp = 2684;          // "&Help"
constexpr uint16_t TextBadDates = 6262;      // at least one date was false
constexpr uint16_t TextMessage = 7238;       // "Message"
constexpr uint16_t TextInvalidTime = 6132;   // "Invalid time entry!"
constexpr uint16_t TextAddSeveral = 7769;    // "Add several data sets"
constexpr uint16_t TextCreated = 8818;       // "%d data records were created."
const QString RegistryKey = u"ChildWindows\\"_s;
const QString RegistrySection = u"MultiAdd"_s;
const QString DateListFilter = u"*.WDL|*.WDL"_s;

} // namespace TDatListDetail

TDatList::TDatList(QWidget* parent) : TBorlexMethodForm(parent)
{
    namespace D = TDatListDetail;
    setObjectName(u"TDatList"_s);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setObjectName(u"LabTitle"_s);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setText(LocalizedString(D::TextTitle));
    layout->addWidget(title);
    auto* explanation = new QLabel(LocalizedString(D::TextExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    // The "&" marks a shortcut key in a button text but would show as a plain character in a
    // tooltip, so it is removed there.
    const auto button = [this](const QString& name, uint16_t text, CPR_GlyphsImages1 glyph) {
        auto* each = new TBorlexButton(this);
        each->setObjectName(name);
        each->setText(LocalizedString(text));
        each->setToolTip(LocalizedString(text).remove(u'&'));
        each->setIcon(GlyphButtonIcon(glyph));
        return each;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextDataType), this), 0, 0);
    FDataTypes = new QComboBox(this);
    FDataTypes->setObjectName(u"CmB_DatTyp"_s);
    grid->addWidget(FDataTypes, 0, 1, 1, 2);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextTime), this), 1, 0);
    FSmpTime = new QLineEdit(this);
    FSmpTime->setObjectName(u"EdtSmpTime"_s);
    FSmpTime->setMaxLength(12);
    FSmpTime->setPlaceholderText(u"hh:mm"_s);
    grid->addWidget(FSmpTime, 1, 1);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextPresets), this), 2, 0);
    FDefaults = new QComboBox(this);
    FDefaults->setObjectName(u"CmBDefaults"_s);
    // The position of this entry matters: index 0 means no presets, both in SetControlStatus and
    // in ProceedClick.
    FDefaults->addItem(LocalizedString(D::TextNoSettings));
    FDefaults->addItem(LocalizedString(D::TextStandard));
    grid->addWidget(FDefaults, 2, 1);
    FBtnMaske = button(u"BtnMaske"_s, D::TextEditPresets, GlyphI_MaskDefaults);
    // The button shows only its icon; its tooltip still names it.
    FBtnMaske->setText(QString());
    grid->addWidget(FBtnMaske, 2, 2);
    grid->addWidget(new QLabel(LocalizedStringColon(D::TextCaption), this), 3, 0, Qt::AlignTop);
    FDate = new TBorlexDateEdit(this);
    FDate->setObjectName(u"MEdDatum"_s);
    // Rounding down drops the time of day and leaves the whole day, as 45000.75 becomes 45000. The
    // time comes from its own field.
    FDate->SetValue(std::floor(Ext_NowDateTime()));
    grid->addWidget(FDate, 3, 1);
    FBtnAdd = button(u"BtnAdd"_s, D::TextAdd, GlyphI_Plus);
    grid->addWidget(FBtnAdd, 3, 2);
    FDateList = new QListWidget(this);
    FDateList->setObjectName(u"LBxDatumList"_s);
    grid->addWidget(FDateList, 4, 1, 4, 1);
    FBtnDelete = button(u"BtnDelete"_s, D::TextDelete, GlyphI_Delete);
    FBtnLoad = button(u"BtnLoad"_s, D::TextLoad, GlyphI_FileOpen);
    FBtnSave = button(u"BtnSave"_s, D::TextSave, GlyphI_Save);
    grid->addWidget(FBtnDelete, 4, 2);
    grid->addWidget(FBtnLoad, 5, 2);
    grid->addWidget(FBtnSave, 6, 2);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FBtnProceed = button(u"BtnProceed"_s, D::TextProceed, GlyphI_OK);
    FBtnClose = button(u"BtnClose"_s, D::TextClose, GlyphI_PropClose);
    FBtnHelp = button(u"BtnHelp"_s, D::TextHelp, GlyphI_Help);
    buttons->addWidget(FBtnProceed);
    buttons->addWidget(FBtnClose);
    buttons->addWidget(FBtnHelp);
    layout->addLayout(buttons);
    resize(460, 420);

    // Wraps a handler so that it runs under ApplicationRunGuarded and the buttons are refreshed
    // afterwards, including when the handler returned early. The inner lambda copies the member
    // pointer, so it stays valid after the constructor has ended.
    const auto guarded = [this](void (TDatList::*handler)()) {
        return [this, handler] {
            ApplicationRunGuarded([this, handler] { (this->*handler)(); });
            SetControlStatus();
        };
    };
    connect(FBtnAdd, &QPushButton::clicked, this, guarded(&TDatList::AddClick));
    connect(FBtnDelete, &QPushButton::clicked, this, guarded(&TDatList::DeleteClick));
    connect(FBtnLoad, &QPushButton::clicked, this, guarded(&TDatList::LoadClick));
    connect(FBtnSave, &QPushButton::clicked, this, guarded(&TDatList::SaveClick));
    connect(FBtnMaske, &QPushButton::clicked, this, guarded(&TDatList::PresetsClick));
    connect(FBtnProceed, &QPushButton::clicked, this, guarded(&TDatList::ProceedClick));
    connect(FBtnClose, &QPushButton::clicked, this, guarded(&TDatList::CloseClick));
    connect(FBtnHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FDataTypes, &QComboBox::currentIndexChanged, this, guarded(&TDatList::DataTypeChanged));
    connect(FDefaults, &QComboBox::currentIndexChanged, this, [this] { SetControlStatus(); });
    connect(FDate, &QDateTimeEdit::dateTimeChanged, this, [this] { SetControlStatus(); });
    // The text is watched as well as the value, because a date still being typed need not have
    // changed the editor's value yet, and the Add button depends on both.
    if (auto* typed = FDate->findChild<QLineEdit*>())
        connect(typed, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });
    connect(FDateList, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    connect(FSmpTime, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { TimeLeft(); }); });

    // A stored time is taken over only if it still parses as one; otherwise the field stays empty.
    const QString time = ExtReg_ReadString(D::RegistryKey, D::RegistrySection, u"SmpTime"_s, QString());
    double parsed = 0;
    if (!time.isEmpty() && MultiAddTimeOfText(time, parsed))
        FSmpTime->setText(time);
    // The combo box has no entries yet, so the descriptor is only kept here until AcceptWOMClass
    // looks for its entry.
    FDatTypDesc = ExtReg_ReadString(D::RegistryKey, D::RegistrySection, u"DatTyp"_s, QString());
}

TDatList::~TDatList() = default;

void TDatList::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(TDatListDetail::TextCaption));
}

// Returns false, and leaves the lists as they were, unless the node is a measuring point or a
// query and has a database with a measurement description.
bool TDatList::AcceptWOMClass()
{
    FNode = TMES_Editor::ReadNode(WOMClass());
    if ((FNode.Kind != TMesEditorNode::nk_MesPoint && FNode.Kind != TMesEditorNode::nk_MesQuery) ||
        !FNode.PJODatabase)
        return false;
    const TWClass_MeasurementDescription* description = FNode.PJODatabase->MEASUREMENTS_Description();
    if (!description)
        return false;
    // Collects the data types possible for any of the node's types. With a query, a chosen data
    // type may therefore not fit every point; ProceedClick sorts those points out.
    TBorlexStringList possible;
    for (const TMesEditorInvType& type : FNode.InvTypes)
        description->INVTYPES_AddPossibleDataTypes(type.Descriptor, possible);
    QStringList entries;
    for (int i = 0; i < possible.Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = description->DATATYPE_ROOT_FindDataType(possible.Strings(i));
        // Types without a definition are dropped, and entries with the same text are listed once.
        if (dataType && !entries.contains(dataType->DisplayNameUIWithDescriptor()))
            entries.append(dataType->DisplayNameUIWithDescriptor());
    }
    entries.sort(Qt::CaseInsensitive);
    FDatTypList = entries;
    // FDefaultsTab runs parallel to the sorted list: entry i of the combo box owns presets record
    // i. It has to be rebuilt with the list, which discards presets edited before.
    FDefaultsTab.clear();
    for (qsizetype i = 0; i < FDatTypList.size(); ++i)
        FDefaultsTab.push_back(TW_Borlex::CreateRoot<TWClass_Record>());
    {
        // Filling an empty combo box selects its first entry. Without the blocker, DataTypeChanged
        // would run and overwrite FDatTypDesc, the remembered descriptor that the search below
        // still needs. Setting the index to -1 then undoes that selection.
        const QSignalBlocker blocker(FDataTypes);
        FDataTypes->clear();
        FDataTypes->addItems(FDatTypList);
        FDataTypes->setCurrentIndex(-1);
    }
    // The last chosen data type is chosen again.
    for (int i = 0; i < FDatTypList.size(); ++i)
        if (FDatTypList[i].endsWith(u'[' + FDatTypDesc + u']'))
            FDataTypes->setCurrentIndex(i);
    // The remembered type is not possible for this node, so its descriptor must not linger without
    // a selected entry.
    if (FDataTypes->currentIndex() < 0)
        FDatTypDesc.clear();
    SetControlStatus();
    return true;
}

// Keeps the buttons in step with the input: Proceed needs at least one date and a data type, and
// the presets button a data type and a choice other than "no settings". The time is not considered
// here; ProceedClick tests it.
void TDatList::SetControlStatus()
{
    // The date being typed counts once it is one.
    FBtnAdd->setEnabled(FDate->TextIsDate() || (!FDate->IsNull() && FDate->GetValue() > 0));
    FBtnDelete->setEnabled(FDateList->currentRow() >= 0);
    FBtnSave->setEnabled(FDateList_.Count() > 0);
    FBtnProceed->setEnabled(FDateList_.Count() > 0 && FDataTypes->currentIndex() >= 0);
    FBtnMaske->setEnabled(FDefaults->currentIndex() != 0 && FDataTypes->currentIndex() >= 0);
}

// Rebuilds the widget from FDateList_, so that row numbers are valid indexes into it. A selected
// value of -1 leaves no row current.
void TDatList::ShowDates(int selected)
{
    FDateList->clear();
    FDateList->addItems(FDateList_.Displays());
    FDateList->setCurrentRow(selected);
}

void TDatList::AddClick()
{
    // The entry is validated before it is read. If it is still empty or no date, it is refused at
    // the field and the list stays unchanged.
    FDate->ValidateSilently();
    if (FDate->IsNull() || !FDate->TextIsDate()) {
        RefuseEditValueAt(FDate, LocalizedString(6045));
        return;
    }
    // Add returns the row to select, which ShowDates passes on to the rebuilt widget.
    ShowDates(FDateList_.Add(FDate->GetValue()));
}

void TDatList::DeleteClick()
{
    // The widget's row can be used directly as the index, since both lists share their order;
    // Remove returns the row to select next.
    ShowDates(FDateList_.Remove(FDateList->currentRow()));
}

void TDatList::LoadClick()
{
    QString fileName;
    if (!ExecuteOpenFileDialog(TDatListDetail::DateListFilter, fileName, u"MultiAddDateList"_s))
        return;
    FDateList->clear();
    const int skipped = FDateList_.LoadFile(fileName);
    // The first date is selected, or none if the file gave no dates. Entries that were skipped are
    // reported only after the others are on display.
    ShowDates(FDateList_.Count() > 0 ? 0 : -1);
    if (skipped > 0)
        MessageBoxRes(TDatListDetail::TextBadDates, TDatListDetail::TextMessage, mtInformation);
}

void TDatList::SaveClick()
{
    QString fileName = u"*.WDL"_s;
    if (!ExecuteSaveFileDialog(TDatListDetail::DateListFilter, fileName, u"MultiAddDateList"_s))
        return;
    // "dates" becomes "dates.WDL", while "dates.wdl" is kept, as the comparison ignores case.
    if (!fileName.endsWith(u".WDL"_s, Qt::CaseInsensitive))
        fileName += u".WDL"_s;
    FDateList_.SaveFile(fileName);
}

// Takes the descriptor from the last pair of brackets, so brackets inside the display name do no
// harm. In "Water [GW]" the brackets are at 6 and 9, and mid(7, 2) gives "GW". With no entry
// selected the text is empty and so is the descriptor.
void TDatList::DataTypeChanged()
{
    const QString entry = FDataTypes->currentText();
    const qsizetype close = entry.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : entry.lastIndexOf(u'[', close);
    FDatTypDesc = open < 0 ? QString() : entry.mid(open + 1, close - open - 1);
}

void TDatList::PresetsClick()
{
    const int index = FDataTypes->currentIndex();
    if (index < 0 || index >= int(FDefaultsTab.size()) || !FNode.PJODatabase)
        return;
    const TWClass_MeasurementDataType* dataType =
        FNode.PJODatabase->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(FDatTypDesc);
    if (!dataType)
        return;
    // The dialog works on a copy, and only an accepted dialog writes it back; cancelling leaves
    // the presets of this data type untouched.
    auto copy = TW_Borlex::CreateRoot<TWClass_Record>();
    copy->AssignValues(*FDefaultsTab[size_t(index)]);
    if (ExecuteRecordMaskDialog(this, *dataType, *copy, nullptr, QString(), TDatListDetail::TextEditPresets, true))
        FDefaultsTab[size_t(index)]->AssignValues(*copy);
}

bool TDatList::TimeLeft()
{
    double time = 0;
    if (MultiAddTimeOfText(FSmpTime->text(), time))
        return true;
    // A line edit also reports the end of editing when it loses the focus, which can happen while
    // the dialog is closing. The message is given only while the dialog is visible, but the result
    // is false either way.
    if (isVisible())
        RefuseEditValueAt(FSmpTime, LocalizedString(TDatListDetail::TextInvalidTime));
    return false;
}

void TDatList::ProceedClick()
{
    namespace D = TDatListDetail;
    const int index = FDataTypes->currentIndex();
    double time = 0;
    // Everything is checked before anything is written. Only a wrong time is reported to the user;
    // the other cases end silently, as the Proceed button is disabled without dates or a data
    // type.
    if (index < 0 || FDateList_.Count() == 0 || !FNode.PJODatabase || !MultiAddTimeOfText(FSmpTime->text(), time)) {
        if (!MultiAddTimeOfText(FSmpTime->text(), time))
            TimeLeft();
        return;
    }
    TPJO_Database& database = *FNode.PJODatabase;
    const TWClass_MeasurementDescription* description = database.MEASUREMENTS_Description();
    const TWClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(FDatTypDesc) : nullptr;
    if (!dataType)
        return;
    database.MEASUREMENTS_CheckComplexDataTypeStructures(*dataType);
    // "No settings" adds the records without the presets of the data type.
    const TWClass_Record* presets = FDefaults->currentIndex() == 0 ? nullptr : FDefaultsTab[size_t(index)].get();
    // The points of the node in their order: the query's result, or the measuring point itself.
    QStringList points;
    // Each entry holds a point's id and its name, separated by a tab. A query without the callback
    // falls back to the points listed in the node's types.
    if (FNode.Kind == TMesEditorNode::nk_MesQuery && FNode.QueryMesPoints)
        points = FNode.QueryMesPoints();
    else
        for (const TMesEditorInvType& type : FNode.InvTypes)
            points.append(type.INVIDNames);
    const TWClass_MeasurementInvTypes* invTypes = description->InvTypes();
    int created = 0;
    {
        // The inner block ends the progress display before the closing message appears.
        TProgressActionScope progress(D::TextTitle, int32_t(points.size()) + 1, true);
        // The records of all points are one unit of work: a point that fails leaves none written.
        // The sample register is claimed first, so that two writers never number their records
        // alike; a run that met another writer is run again from the start.
        database.WDO_RunClaimingTable(database.WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s, [&] {
            // The count is reset inside the function because the function may run again. If a
            // first run had counted 3 records and the second writes 5, the message would otherwise
            // say 8.
            created = 0;
            for (const QString& point : points) {
                // An abort leaves the loop without raising an error, so the points already handled
                // still count.
                if (UserAbortRequested())
                    break;
                if (ProgressAction_Shown())
                    ProgressAction_SetActionTxtInc(LocalizedString(D::TextTitle));
                // "17", a tab and "Well A" give the id "17" and the name "Well A"; the name runs
                // to the end of the entry, even over further tabs.
                const QString invid = point.section(u'\t', 0, 0);
                const QString name = point.section(u'\t', 1);
                // Points whose type does not have the chosen data type are passed over without a
                // message.
                if (!invTypes ||
                    !invTypes->InvTypeHasDataType(Ext_InvTypeFromInvID(invid), dataType->Descriptor()))
                    continue;
                // Each point gets a fresh table, so the count below sees only its own records. The
                // field definitions must be in place before records are appended.
                auto table = TW_Borlex::CreateRoot<TWClass_Table>();
                dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                                 dtfltp_CompleteTable);
                AppendMultiAddRecords(*dataType, presets, invid, name, FDateList_, time, *table);
                const bool complete =
                    database.MEASUREMENTS_InsertTable(*dataType, *table, msop_NewSMPID, D::TextAddSeveral);
                // The records the insert numbered are the ones written; a cancel ends the points.
                const TWClass_TableData* records = table->TableData();
                // Counting comes before the test for a cancel, so a partly completed insert is
                // included: of 5 records with 3 numbered, created grows by 3.
                for (qsizetype i = 0; i < records->RecordCount(); ++i)
                    if (records->Record(i)->GetValueInt(MesFld_SMPID) > 0)
                        ++created;
                if (!complete)
                    break;
            }
        });
    }
    // The callback is optional and runs once the unit of work is over. It receives all points of
    // the node, including those passed over.
    if (FNode.MeasurementsSaved)
        FNode.MeasurementsSaved(points);
    // The message also appears when nothing was created, then with 0, and the dialog closes as
    // accepted.
    MessageBoxResFmt(D::TextCreated, {TWVariant(created)}, D::TextAddSeveral, mtInformation);
    accept();
}

void TDatList::CloseClick()
{
    namespace D = TDatListDetail;
    double time = 0;
    // An empty or invalid time is not stored, so the one stored earlier remains. The data type is
    // written in every case, even when none is selected.
    if (!FSmpTime->text().trimmed().isEmpty() && MultiAddTimeOfText(FSmpTime->text(), time))
        ExtReg_WriteString(D::RegistryKey, D::RegistrySection, u"SmpTime"_s, FSmpTime->text().trimmed());
    ExtReg_WriteString(D::RegistryKey, D::RegistrySection, u"DatTyp"_s, FDatTypDesc);
    reject();
}
