/*
 * Shows the extension of one measured value on up to three tab pages and writes the user's edits
 * back into the record. One table of fields drives everything: it decides which widget is built,
 * how a value is shown, cleared and stored, and which database column must exist for the field to
 * be usable. SetDataType chooses pages and lists and SetupFrame then binds a record, in that
 * order, because the enabling of fields looks at the data type. Edits run from a widget's signal
 * through FieldChanged to ChangeField, which creates the extension on demand. FInSetup and the
 * setup guard keep the frame's own filling of widgets from being taken for user input.
 */
#include "editor/measurementeditor/ui/TWFRM_MesValueExtension.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexCxTimeEdit.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexMemo.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "measurements/model/TW_MesValueLaboratories.h"
#include "measurements/model/TW_MesValueMatrixes.h"
#include "measurements/model/TW_MesValueMethod.h"
#include "measurements/model/TW_MesValueMethods.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValue.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMMesValueExtensionDetail {

// Decides the widget class BuildPage creates for a field. The static casts in ShowExtension,
// ClearExtensionEdits and ChangeField rely on that pairing, so a new kind has to be handled in all
// of these switches.
enum TEditKind : uint8_t
{
    ek_Qualifier,
    ek_Number,
    ek_Method,
    ek_Memo,
    ek_Laboratory,
    ek_Matrix,
    ek_Text,
    ek_Date,
    ek_Time,
    ek_Display,
};

// One field of the frame: where it stands, how it is edited and where its value is stored.
struct TFieldSpec
{
    // Index into FPageWidgets and PageCaptions, 0 to 2. It is not the tab index, which shifts when
    // a page is hidden.
    int Page;
    // The column of labels on the page (three labels a column).
    int Column;
    // Identifies the field in FEdits, FLabels and the extension's get and set calls, so it has to
    // be unique in the table.
    int Key;
    uint16_t Text;
    TEditKind Kind;
    // The field is enabled when the extension table of the data type and field type has this
    // column.
    const char16_t* DbColumn;
    // Applied to ek_Text fields; the other kinds carry 0 and ignore it.
    int MaxLength;
};

// The order matters: fields of the same page and column are stacked from top to bottom as they are
// listed. The memo takes no row number and fills three rows, so it needs a column of its own.
constexpr TFieldSpec ExtensionFields[] = {
    {0, 0, mvext_MesChar, 7403, ek_Qualifier, u"MESCHAR", 0},
    {0, 0, mvext_MesSensib, 7441, ek_Number, u"MESSENSIB", 0},
    {0, 0, mvext_MesMethod, 6575, ek_Method, u"METHODID", 0},
    {0, 1, mvext_MesComment, 6802, ek_Memo, u"MESCOMMENT", 0},
    {1, 0, mvext_MesLaboratory, 7891, ek_Laboratory, u"MESLABORAT", 0},
    {1, 0, mvext_MesMatrix, 7888, ek_Matrix, u"MESMATRIX", 0},
    {1, 0, mvext_MesExtraction, 7894, ek_Text, u"MESEXTRACT", 100},
    {1, 1, mvext_MesLabNr, 7892, ek_Text, u"MESLABNR", 50},
    {1, 1, mvext_MesEvidence, 6607, ek_Number, u"MESEVIDENC", 0},
    {1, 1, mvext_MesConfidence, 7893, ek_Number, u"MESCONFIDE", 0},
    {1, 2, mvext_MesDate, 6161, ek_Date, u"MESLABDATE", 0},
    {1, 2, mvext_MesTime, 6167, ek_Time, u"MESLABTIME", 0},
    {1, 2, mvext_MesPlausibility, 7895, ek_Text, u"MESPLAUSI", 100},
    {1, 3, mvext_MesPreparation, 7896, ek_Text, u"MESPREPARA", 100},
    {1, 3, mvext_MesResultRelation, 7897, ek_Text, u"MESRESRELA", 100},
    {1, 3, mvext_MesInterpretation, 7898, ek_Text, u"MESINTERPR", 100},
    {2, 0, mvext_CreateDate, 6041, ek_Display, u"MESCREADAT", 0},
    {2, 0, mvext_EditDate, 6042, ek_Display, u"MESEDITDAT", 0},
    {2, 0, mvext_MesMature, 6043, ek_Date, u"MESMATURE", 0},
    {2, 1, mvext_MesCond, 6044, ek_Display, u"MESCOND", 0},
    {2, 1, mvext_FieldLab, 6047, ek_Display, u"FIELD_LAB", 0},
};

// Indexed by page number, in step with TFieldSpec::Page.
constexpr uint16_t PageCaptions[] = {7865, 7890, 6038};

// Finds a field by a linear search; null for a key that is not in the table.
const TFieldSpec* SpecOf(int key)
{
    for (const TFieldSpec& spec : ExtensionFields)
        if (spec.Key == key)
            return &spec;
    return nullptr;
}

// A stored number ("." and perhaps an exponent) as the user reads it.
QString NumberShown(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    // The exponent is expanded while the text still has its stored "."; the separator is exchanged
    // last, for display.
    return Ext_DotToDecimalSeparator(Ext_ExpandExponent(stored));
}

// "dd.mm.yyyy hh:nn / user"; empty without a stamp.
QString StampText(double date, const QString& user)
{
    // A missing date with a known user still gives a text: date 0 and user "abc" become " / abc".
    if (date == 0 && user.isEmpty())
        return QString();
    const QString when = date == 0 ? QString() : Ext_FormatDateValue(date, u"dd.mm.yyyy hh:nn"_s);
    return when + u" / "_s + user;
}

QString PageRegistrySection()
{
    return u"ChildWindows\\MesEdit\\"_s;
}

} // namespace TWFRMMesValueExtensionDetail

using namespace TWFRMMesValueExtensionDetail;

// The pages have to exist before FillLists and ClearExtensionEdits, which look the edits up by
// key. The tab signal is connected after the pages are added, so building them does not reach
// PageChanged. The frame starts empty and not editable.
TWFRM_MesValueExtension::TWFRM_MesValueExtension(QWidget* owner) : TW3PropertyFrame(owner)
{
    setObjectName(u"MesValueExtension"_s);
    auto* layout = new QVBoxLayout(FindFramePanel());
    layout->setContentsMargins(0, 0, 0, 0);
    FPages = new QTabWidget(FindFramePanel());
    FPages->setObjectName(u"ExtPages"_s);
    layout->addWidget(FPages);
    for (int page = 0; page < 3; ++page)
        BuildPage(page, PageCaptions[page]);
    FillLists();
    ClientAlignFramePanel();
    SetDesignSize(760, 132);
    connect(FPages, &QTabWidget::currentChanged, this, [this](int page) { PageChanged(page); });
    ClearExtensionEdits();
    EnableExtensionFields();
    SetupEditMode(false);
}

TWFRM_MesValueExtension::~TWFRM_MesValueExtension() = default;

// Creates the labels and edits of one page from the field table, connects them to FieldChanged and
// enters them in FLabels and FEdits. A field column takes three grid columns: column 2 has its
// labels in grid column 6, its edits in 7 and a gap in 8.
void TWFRM_MesValueExtension::BuildPage(int page, uint16_t caption)
{
    // A page narrower than its fields scrolls sideways instead of laying them over each other.
    auto* scroll = new QScrollArea(FPages);
    scroll->setObjectName(u"ExtPage"_s + QString::number(page + 1));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sheet = new QWidget(scroll);
    scroll->setWidget(sheet);
    FPageWidgets[page] = scroll;
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    // The next free row of each field column, so a page can have at most four columns.
    int row[4] = {0, 0, 0, 0};
    for (const TFieldSpec& spec : ExtensionFields) {
        if (spec.Page != page)
            continue;
        // Label and edit of a column; 5 pixels more before the next column's labels.
        const int labelColumn = spec.Column * 3;
        auto* label = new QLabel(sheet);
        label->setObjectName(u"Label"_s + QString::number(spec.Key));
        FLabels.insert(spec.Key, label);
        QWidget* edit = nullptr;
        switch (spec.Kind) {
        case ek_Qualifier: {
            auto* combo = new QComboBox(sheet);
            combo->addItems({QString(), u"<"_s, u">"_s});
            // The signal activated comes from a choice by the user, not from setCurrentIndex, so
            // filling the list does not report a change.
            connect(combo, &QComboBox::activated, this, [this, key = spec.Key] { FieldChanged(key); });
            edit = combo;
            break;
        }
        case ek_Method:
        case ek_Laboratory:
        case ek_Matrix: {
            auto* combo = new QComboBox(sheet);
            connect(combo, &QComboBox::activated, this, [this, key = spec.Key] { FieldChanged(key); });
            edit = combo;
            break;
        }
        case ek_Number: {
            auto* line = new QLineEdit(sheet);
            // Signed, with the user's decimal separator or ".", perhaps an exponent.
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(u"[-+]?[0-9]*([.,][0-9]*)?([eE][-+]?[0-9]*)?"_s), line));
            // The signal textEdited is sent for typing but not for setText, so showing a stored
            // number does not write it back.
            connect(line, &QLineEdit::textEdited, this, [this, key = spec.Key] { FieldChanged(key); });
            // A text that is no number stays unstored while typed and is refused when left.
            connect(line, &QLineEdit::editingFinished, this, [this, line, key = spec.Key] {
                // The validator's pattern also accepts unfinished input such as "-" as complete.
                // That matters here, because QLineEdit holds back editingFinished while its
                // validator finds the text incomplete.
                ApplicationRunGuarded([&] {
                    double value = 0;
                    const QString typed = line->text().trimmed();
                    if (typed.isEmpty() || Ext_TryStrToFloat(typed, value))
                        return;
                    RefuseEditValueAt(line, LocalizedString(6064));
                    // Goes back to the last stored number, or to an empty field if there is no
                    // extension. ChangeField did not store the refused text, so the stored value
                    // is still the one before it.
                    line->setText(FMesValExt ? NumberShown(FMesValExt->GetExtensionValue(key)) : QString());
                });
            });
            edit = line;
            break;
        }
        case ek_Memo: {
            auto* memo = new TBorlexMemo(sheet);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Unlike the line edits' textEdited, this signal also comes when the program sets the
            // text. Code that fills the memo for a bound record has to set FInSetup, or the shown
            // text would be stored as an edit. The date and time signals below behave the same
            // way.
            connect(memo, &QPlainTextEdit::textChanged, this, [this, key = spec.Key] { FieldChanged(key); });
            edit = memo;
            break;
        }
        case ek_Text: {
            auto* line = new QLineEdit(sheet);
            line->setMaxLength(spec.MaxLength);
            connect(line, &QLineEdit::textEdited, this, [this, key = spec.Key] { FieldChanged(key); });
            edit = line;
            break;
        }
        case ek_Date: {
            auto* date = new TBorlexDateEdit(sheet);
            connect(date, &QDateTimeEdit::dateTimeChanged, this,
                    [this, key = spec.Key] { FieldChanged(key); });
            edit = date;
            break;
        }
        case ek_Time: {
            auto* time = new TBorlexCxTimeEdit(sheet);
            connect(time, &QDateTimeEdit::timeChanged, this, [this, key = spec.Key] { FieldChanged(key); });
            edit = time;
            break;
        }
        // Shown for information: it has no connection to FieldChanged, cannot take the focus and
        // is left out of SetupEditMode.
        case ek_Display: {
            auto* shown = new QLineEdit(sheet);
            shown->setReadOnly(true);
            shown->setFocusPolicy(Qt::NoFocus);
            edit = shown;
            break;
        }
        }
        edit->setObjectName(u"Edit"_s + QString::number(spec.Key));
        // Wide enough for what the field holds, whatever room the panel gives.
        switch (spec.Kind) {
        case ek_Number:
        case ek_Time:
            edit->setMinimumWidth(90);
            break;
        case ek_Memo:
            edit->setMinimumWidth(280);
            break;
        case ek_Date:
            edit->setMinimumWidth(110);
            break;
        default:
            edit->setMinimumWidth(160);
            break;
        }
        FEdits.insert(spec.Key, edit);
        // The memo spans rows 0 to 2 beside its label and skips the row counting below.
        if (spec.Kind == ek_Memo) {
            grid->addWidget(label, 0, labelColumn, Qt::AlignTop);
            grid->addWidget(edit, 0, labelColumn + 1, 3, 1);
            continue;
        }
        // A reference, so the increment at the end of the loop moves this column's counter on.
        int& at = row[spec.Column];
        grid->addWidget(label, at, labelColumn);
        if (spec.Key == mvext_MesSensib) {
            // The unit 5 pixels right of the limit.
            auto* box = new QWidget(sheet);
            auto* boxLayout = new QHBoxLayout(box);
            boxLayout->setContentsMargins(0, 0, 0, 0);
            boxLayout->setSpacing(5);
            boxLayout->addWidget(edit);
            FUnitLabel = new QLabel(box);
            FUnitLabel->setObjectName(u"UnitLabel"_s);
            boxLayout->addWidget(FUnitLabel);
            grid->addWidget(box, at, labelColumn + 1);
        } else {
            grid->addWidget(edit, at, labelColumn + 1);
        }
        ++at;
        grid->setColumnMinimumWidth(labelColumn + 2, 5);
    }
    // Fields occupy rows 0 to 2. The empty row 3 and the column after the last one take up the
    // spare room, which keeps the fields together at the top left.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(grid->columnCount(), 1);
    FPages->addTab(scroll, LocalizedString(caption));
    // Sets the label texts. It runs after each page is built, so it has to cope with pages and
    // labels that do not exist yet.
    LanguageChanged();
}

// Sets the tab and label texts again from the string resources. A page that is hidden at the
// moment has no tab to rename; it gets its caption when SetDataType inserts it again.
void TWFRM_MesValueExtension::LanguageChanged()
{
    for (int page = 0; page < 3; ++page) {
        if (!FPageWidgets[page])
            continue;
        const int index = FPages->indexOf(FPageWidgets[page]);
        if (index >= 0)
            FPages->setTabText(index, LocalizedString(PageCaptions[page]));
    }
    for (const TFieldSpec& spec : ExtensionFields)
        if (QLabel* label = FLabels.value(spec.Key))
            label->setText(LocalizedString(spec.Text) + (spec.Key == mvext_MesComment ? u":"_s : QString()));
}

// Fills the method, laboratory and matrix lists. Each begins with an empty entry at index 0, which
// stands for "no value" when edits are cleared or a stored value is not found. Refilling loses the
// current choice, so a record has to be shown again afterwards.
void TWFRM_MesValueExtension::FillLists()
{
    const TWClass_MesValueExtensions* extensions = MesValueExtensions();
    FInSetup = true;
    if (auto* methods = qobject_cast<QComboBox*>(FEdits.value(mvext_MesMethod))) {
        methods->clear();
        TBorlexStringList names;
        if (extensions && extensions->Methods())
            extensions->Methods()->GetNameList(names, false);
        else
            names.Add(QString());
        // Sorted, the empty entry first; each entry keeps its method's number.
        QList<std::pair<QString, int32_t>> entries;
        for (int i = 0; i < names.Count(); ++i) {
            const auto* method =
                dynamic_cast<const TWClass_MesValueMethod*>(static_cast<TW_Object*>(names.Objects(i)));
            // An entry without a method object gets number 0, which the sort below and ChangeField
            // treat as no method.
            entries.append({names[i], method ? method->Ident() : 0});
        }
        // Entries numbered 0 come before all others, the rest follow by name without regard to
        // case: "gc" (7), "" (0), "AAS" (3) becomes "", "AAS", "gc".
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            if (a.second == 0 || b.second == 0)
                return a.second == 0 && b.second != 0;
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        // The number goes along as item data. ShowExtension finds the entry by it and ChangeField
        // stores it, so two methods with the same name stay distinct.
        for (const auto& [name, ident] : entries)
            methods->addItem(name, ident);
    }
    const auto fill = [](QComboBox* combo, TBorlexStringList& names) {
        QStringList sorted;
        for (int i = 0; i < names.Count(); ++i)
            sorted.append(names[i]);
        sorted.sort(Qt::CaseInsensitive);
        combo->clear();
        combo->addItem(QString());
        combo->addItems(sorted);
    };
    if (auto* laboratories = qobject_cast<QComboBox*>(FEdits.value(mvext_MesLaboratory))) {
        TBorlexStringList names;
        if (extensions && extensions->Laboratories())
            extensions->Laboratories()->GetNameList(names);
        fill(laboratories, names);
    }
    if (auto* matrices = qobject_cast<QComboBox*>(FEdits.value(mvext_MesMatrix))) {
        TBorlexStringList names;
        if (extensions && extensions->Matrixes())
            extensions->Matrixes()->GetNameList(names);
        fill(matrices, names);
    }
    // Cleared without regard to its earlier value, so a caller that still needs the flag has to
    // finish that work before calling FillLists.
    FInSetup = false;
}

// True if the page has a tab at present; any number outside 0 to 2 gives false.
bool TWFRM_MesValueExtension::PageShown(int page) const
{
    return page >= 0 && page < 3 && FPageWidgets[page] && FPages->indexOf(FPageWidgets[page]) >= 0;
}

// Shows the pages the data type's options ask for, opens the page last used with this data type
// and refills the lists. It does not enable fields; SetupFrame does that, so it has to follow.
// With a null data type the first page alone remains.
void TWFRM_MesValueExtension::SetDataType(const TWClass_MeasurementDataType* dataType)
{
    const TSetupGuard guard(this);
    FDataType = dataType;
    FInSetup = true;
    const bool shown[3] = {true, dataType && dataType->Option_ExtendedParameters(),
                           dataType && dataType->Option_LabCondition()};
    for (int page = 1; page < 3; ++page) {
        const int index = FPages->indexOf(FPageWidgets[page]);
        // Page 2 goes to tab index 1 when page 1 is hidden. Page 1 is handled first, so with both
        // shown page 2 finds index 2 free. Taking a tab out does not delete its widget, which
        // FPageWidgets keeps for a later insertion.
        if (shown[page] && index < 0)
            FPages->insertTab(page == 2 && !shown[1] ? 1 : page, FPageWidgets[page],
                              LocalizedString(PageCaptions[page]));
        else if (!shown[page] && index >= 0)
            FPages->removeTab(index);
    }
    int stored = 0;
    if (dataType)
        stored = ExtReg_ReadInteger(PageRegistrySection(), dataType->Descriptor(), u"ExtMesValPage"_s, 0);
    // An index outside the pages or of a hidden page opens the first.
    if (stored < 0 || stored > 2 || !shown[stored])
        stored = 0;
    // Done before FillLists, which resets FInSetup; the other way round, PageChanged would store
    // this switch as a choice by the user.
    FPages->setCurrentWidget(FPageWidgets[stored]);
    FillLists();
    FInSetup = false;
}

// Remembers the page the user opened, separately for each data type. Changes made while the tabs
// are being set up are ignored.
void TWFRM_MesValueExtension::PageChanged(int index)
{
    if (FInSetup || !FDataType)
        return;
    // Translates the tab index to the page number before storing. With page 1 hidden, tab index 1
    // is page 2, and 2 is written, which stays right when page 1 is shown again.
    for (int page = 0; page < 3; ++page)
        if (FPages->widget(index) == FPageWidgets[page])
            ExtReg_WriteInteger(PageRegistrySection(), FDataType->Descriptor(), u"ExtMesValPage"_s, page);
}

// Binds the frame to one value of a record, or unbinds it when the record or the field is null or
// the index is -1. The frame keeps plain pointers, so the record, field and database have to
// outlive the binding.
void TWFRM_MesValueExtension::SetupFrame(TPJO_Database* database, TWClass_Record* record,
                                         const TWClass_FieldDef* field, int fieldIndex)
{
    const TSetupGuard guard(this);
    FDatabase = database;
    FRecord = record;
    FField = field;
    FFieldIndex = record && field ? fieldIndex : -1;
    if (FRecord && FFieldIndex != -1) {
        SetupEdits();
    } else {
        // The old pointer belongs to the previous record, and its backup must not be restored into
        // another one.
        FMesValExt = nullptr;
        FBackupMesValExt.reset();
        FInSetup = true;
        ClearExtensionEdits();
        FInSetup = false;
    }
    EnableExtensionFields();
}

// Reads the extension of the bound value and shows it. Looking at a value does not create an
// extension; that waits for the first edit. Both branches clear the unit label, so it stays empty
// for a field that is not of type N.
void TWFRM_MesValueExtension::SetupEdits()
{
    FInSetup = true;
    FMesValExt = FRecord && FFieldIndex >= 0 ? FRecord->GetValueExtRead(FFieldIndex) : nullptr;
    FBackupMesValExt.reset();
    if (FMesValExt) {
        // A copy of the state before editing, which CancelEdit puts back. No copy means that there
        // was no extension when the record was bound.
        FBackupMesValExt = std::make_unique<TMEMClass_MesValueExtension>();
        FBackupMesValExt->Assign(*FMesValExt);
        ShowExtension();
    } else {
        ClearExtensionEdits();
    }
    // The unit of a numeric parameter, with or without an extension.
    if (FField && FField->Field_TypeC() == u'N')
        FUnitLabel->setText(FField->Field_Unit());
    FInSetup = false;
}

// Needs FMesValExt to be set and FInSetup to be true, since filling the memo, date and time edits
// sends change signals.
void TWFRM_MesValueExtension::ShowExtension()
{
    const TMEMClass_MesValueExtension& ext = *FMesValExt;
    ClearExtensionEdits();
    for (const TFieldSpec& spec : ExtensionFields) {
        QWidget* edit = FEdits.value(spec.Key);
        const QString text = ext.GetExtensionValue(spec.Key);
        switch (spec.Kind) {
        case ek_Qualifier:
        case ek_Laboratory:
        case ek_Matrix: {
            auto* combo = static_cast<QComboBox*>(edit);
            // A stored text that is not in the list gives -1 and shows the empty entry. The stored
            // text itself stays as it is until the user chooses another entry.
            const int index = combo->findText(text);
            combo->setCurrentIndex(std::max(0, index));
            break;
        }
        case ek_Method: {
            auto* combo = static_cast<QComboBox*>(edit);
            combo->setCurrentIndex(std::max(0, combo->findData(ext.MesMethod())));
            break;
        }
        case ek_Number:
            static_cast<QLineEdit*>(edit)->setText(NumberShown(text));
            break;
        case ek_Memo:
            static_cast<TBorlexMemo*>(edit)->setPlainText(text);
            break;
        case ek_Text:
            static_cast<QLineEdit*>(edit)->setText(text);
            break;
        case ek_Date:
            static_cast<TBorlexDateEdit*>(edit)->SetValue(ext.GetExtensionValueDate(spec.Key));
            break;
        case ek_Time:
            static_cast<TBorlexCxTimeEdit*>(edit)->SetTimeText(text);
            break;
        case ek_Display: {
            // The stamps and the condition are shown in a readable form in place of the raw value.
            QString shown = text;
            if (spec.Key == mvext_CreateDate)
                shown = StampText(ext.CreateDate(), ext.CreateUser());
            else if (spec.Key == mvext_EditDate)
                shown = StampText(ext.EditDate(), ext.EditUser());
            else if (spec.Key == mvext_MesCond)
                shown = ext.MesCondText();
            static_cast<QLineEdit*>(edit)->setText(shown);
            break;
        }
        }
    }
}

void TWFRM_MesValueExtension::ClearExtensionEdits()
{
    for (const TFieldSpec& spec : ExtensionFields) {
        QWidget* edit = FEdits.value(spec.Key);
        switch (spec.Kind) {
        case ek_Qualifier:
        case ek_Method:
        case ek_Laboratory:
        case ek_Matrix:
            static_cast<QComboBox*>(edit)->setCurrentIndex(0);
            break;
        case ek_Memo:
            static_cast<TBorlexMemo*>(edit)->clear();
            break;
        case ek_Date:
            static_cast<TBorlexDateEdit*>(edit)->SetValue(0);
            break;
        case ek_Time:
            static_cast<TBorlexCxTimeEdit*>(edit)->SetTimeText(QString());
            break;
        // The remaining kinds, number, text and display, are all line edits.
        default:
            static_cast<QLineEdit*>(edit)->clear();
            break;
        }
    }
    FUnitLabel->clear();
}

// Tells whether the extension table for the current data type and field type has the column.
// Without a database, data type or field the answer is no, which disables the field.
bool TWFRM_MesValueExtension::ColumnExists(const QString& column) const
{
    if (!FDatabase || !FDataType || !FField)
        return false;
    const TWClass_TableStructure* structure =
        FDatabase->MEASUREMENTS_GetExtMesValStructure(*FDataType, FField->Field_TypeC());
    return structure && structure->FieldDefs()->HasField(column);
}

// Works out which fields can be used at all and keeps the result in the enabled state of the
// labels, where SetupEditMode reads it. The labels therefore have to be set before the call at the
// end.
void TWFRM_MesValueExtension::EnableExtensionFields()
{
    const bool bound = FRecord && FFieldIndex != -1 && FField;
    const bool numeric = bound && FField->Field_TypeC() == u'N';
    for (const TFieldSpec& spec : ExtensionFields) {
        // The measurement page needs a numeric parameter; the others only the column.
        const bool enabled =
            bound && (spec.Page != 0 || numeric) && ColumnExists(QString::fromUtf16(spec.DbColumn));
        FLabels.value(spec.Key)->setEnabled(enabled);
        // SetupEditMode passes over display fields, so their state is set here and does not depend
        // on the edit mode.
        if (spec.Kind == ek_Display)
            FEdits.value(spec.Key)->setEnabled(enabled);
    }
    FUnitLabel->setVisible(numeric);
    SetupEditMode(FAllowEdit);
}

// Switches editing on or off. An edit is enabled if editing is allowed and its label is enabled,
// so allowing edits does not open a field whose column is missing.
void TWFRM_MesValueExtension::SetupEditMode(bool allowEdit)
{
    FAllowEdit = allowEdit;
    for (const TFieldSpec& spec : ExtensionFields) {
        if (spec.Kind == ek_Display)
            continue;
        FEdits.value(spec.Key)->setEnabled(allowEdit && FLabels.value(spec.Key)->isEnabled());
    }
}

// Puts back the values from before editing. If the extension was created by an edit there is no
// backup, and it is emptied instead of removed. Without an extension there is nothing to undo.
void TWFRM_MesValueExtension::CancelEdit()
{
    if (!FRecord || !FMesValExt)
        return;
    FMesValExt->Assign(FBackupMesValExt ? *FBackupMesValExt : TMEMClass_MesValueExtension());
    FRecord->SetRecordState(trst_read);
    // Without the flag, showing the old values would go through ChangeField as new edits and call
    // OnBeforeChange again.
    FInSetup = true;
    ShowExtension();
    FInSetup = false;
}

// Returns the extension to write to and creates the value and the extension if the record has
// none. Null if no record is bound or the record gives no value.
TMEMClass_MesValueExtension* TWFRM_MesValueExtension::EnsureExtension()
{
    if (!FRecord || FFieldIndex < 0)
        return nullptr;
    // Called before anything is created or changed, so the listener still sees the record as it
    // was.
    if (OnBeforeChange)
        OnBeforeChange(FRecord);
    TMEMClass_RecordValue* value = FRecord->ValueNeeded(FFieldIndex);
    if (!value)
        return nullptr;
    // Kept for CancelEdit and for the number edits, which read the stored value back from it.
    FMesValExt = value->MesValueExtensionNeed();
    return FMesValExt;
}

// The common target of the edit signals; it runs ChangeField inside the application's guard.
void TWFRM_MesValueExtension::FieldChanged(int key)
{
    ApplicationRunGuarded([&] { ChangeField(key); });
}

// Stores the content of one edit in the extension and reports the change. Input that is not stored
// leaves by an early return, so no change is reported for it.
void TWFRM_MesValueExtension::ChangeField(int key)
{
    if (FInSetup || InSetup())
        return;
    const TFieldSpec* spec = SpecOf(key);
    if (!spec)
        return;
    QWidget* edit = FEdits.value(key);
    // Dates and times are written only once they are whole.
    if (spec->Kind == ek_Date && !static_cast<TBorlexDateEdit*>(edit)->TextIsDate() &&
        !static_cast<TBorlexDateEdit*>(edit)->IsNull())
        return;
    // Fetched after the date check, so a half-typed date neither creates an extension nor calls
    // OnBeforeChange. An emptied date passes that check and is stored as empty.
    TMEMClass_MesValueExtension* ext = EnsureExtension();
    if (!ext)
        return;
    switch (spec->Kind) {
    case ek_Qualifier:
    case ek_Laboratory:
    case ek_Matrix:
        ext->SetExtensionValue(key, static_cast<QComboBox*>(edit)->currentText());
        break;
    case ek_Method:
        // The empty entry carries 0, so choosing it stores method number 0.
        ext->SetMesMethod(static_cast<QComboBox*>(edit)->currentData().toInt());
        break;
    case ek_Number: {
        // Stored with "." whichever of "." and "," was typed; a text that is no number (yet) is not.
        const QString typed = static_cast<QLineEdit*>(edit)->text().trimmed();
        double value = 0;
        if (!typed.isEmpty() && !Ext_TryStrToFloat(typed, value))
            return;
        // "1,5" is stored as "1.5", while "-" was turned away above. An empty text is stored too,
        // which clears the value.
        ext->SetExtensionValue(key, QString(typed).replace(u',', u'.'));
        break;
    }
    case ek_Memo:
        ext->SetExtensionValue(key, static_cast<TBorlexMemo*>(edit)->toPlainText());
        break;
    case ek_Text:
        ext->SetExtensionValue(key, static_cast<QLineEdit*>(edit)->text());
        break;
    case ek_Date:
        ext->SetExtensionValueDate(key, static_cast<TBorlexDateEdit*>(edit)->GetValue());
        break;
    case ek_Time:
        ext->SetExtensionValue(key, static_cast<TBorlexCxTimeEdit*>(edit)->GetTimeText());
        break;
    case ek_Display:
        return;
    }
    // Listeners can tell a new qualifier from a change to any other field.
    PropertyChange(key == mvext_MesChar ? ChangeQualifier : ChangeValue);
}
