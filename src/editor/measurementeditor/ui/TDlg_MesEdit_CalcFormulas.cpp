/*
 * Builds the calculation dialog, checks the choice on OK and hands the formulas back in two lists
 * that belong to the caller. The constructor lays out the controls, restores the last single
 * formula of the data type from the registry and then connects the signals; from there a change of
 * mode refills the tree and enables the matching controls. Tree rows carry indexes into the
 * formula list of the system data type, and both Apply and OK go back through them, so that list
 * must not change while the dialog is open. OK empties both result lists before filling them.
 */
#include "editor/measurementeditor/ui/TDlg_MesEdit_CalcFormulas.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/ui/MeasurementsUiHooks.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TDlgCalcFormulasDetail {

// Numbers of localized texts for LocalizedString and MessageBoxRes. Some of the texts start with a
// small letter, which is why UpperFirst is put around them where they serve as a caption.
constexpr uint16_t TextCalculation = 6295;    // "Calculation"
constexpr uint16_t TextSelectedMode = 8720;   // "Calculate selected formulas"
constexpr uint16_t TextSingleMode = 7988;     // "calculate single formula"
constexpr uint16_t TextSubordinate = 4473;    // "Perform calcutations for subordinate data types"
constexpr uint16_t TextAvailable = 7991;      // "available formulas"
constexpr uint16_t TextOnlyActive = 7990;     // "only active formulas"
constexpr uint16_t TextOverwrite = 6486;      // "Overwrite target"
constexpr uint16_t TextTarget = 5050;         // "Target field"
constexpr uint16_t TextName = 2051;           // "Name"
constexpr uint16_t TextFormula = 6948;        // "Formula"
constexpr uint16_t TextCondition = 1948;      // "Condition"
constexpr uint16_t TextOnlyComplete = 6485;   // "all parameters have values"
constexpr uint16_t TextExchange = 6187;       // "Text exchange (without calculation)"
constexpr uint16_t TextApply = 2086;          // "Apply selected available formula"
constexpr uint16_t TextRecordsFor = 8823;     // "Perform calculation for"
constexpr uint16_t TextAllVisible = 8824;     // "All visible data records"
constexpr uint16_t TextAllSelected = 8825;    // "All selected data records"
constexpr uint16_t TextChooseFormula = 8822;  // at least one formula
constexpr uint16_t TextChooseTarget = 8826;   // "Please choose a target data field."
constexpr uint16_t TextEnterFormula = 8827;   // "Please enter a formula."
// Positions in the list that SmallGlyphImages returns, not glyph numbers as GlyphButtonIcon takes
// them.
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;
// The data type's descriptor is the section below this path. The input options dialog stores under
// the same path and section, so the value names of the two must stay distinct; here they all begin
// with "Calc".
const QString RegistryKey = u"ChildWindows\\MesEdit\\"_s;

// Takes the text by value, so the caller's string stays as it is: "only active" becomes "Only
// active".
QString UpperFirst(QString text)
{
    // An empty text has no first character to index and is returned unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The name in the last brackets of a target entry: "Calcium [CA]" gives "CA".
QString BracketedName(const QString& entry)
{
    // Searching from the end lets the long name hold brackets of its own: "Nitrate [mg/l] [NO3]"
    // has its last '[' at 15 and its last ']' at 19, so three characters from 16 on are taken,
    // "NO3".
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = entry.lastIndexOf(u']');
    // No bracket pair, or a last ']' that stands before the last '[', gives an empty name, which
    // callers treat as no target.
    if (open < 0 || close < open)
        return QString();
    return entry.mid(open + 1, close - open - 1);
}

// The macro as the user reads it: without "<descriptor>:" and without "$".
QString ReadableMacro(QString macro, const QString& descriptor)
{
    // The descriptor is escaped because it is plain text and could hold characters with a meaning
    // in a pattern. With the descriptor "GW", "$gw:CA$ * 2" loses "gw:" here and the dollar signs
    // below, leaving "CA * 2". The result is for display only; ApplySelectedFormula takes the
    // unshortened macro from the formula.
    macro.remove(QRegularExpression(QRegularExpression::escape(descriptor + u':'),
                                    QRegularExpression::CaseInsensitiveOption));
    macro.remove(u'$');
    return macro;
}

// The '&' that marks the shortcut letter stays in the button text but is taken out of the tooltip,
// where it would show as a character.
TBorlexButton* DressedButton(QWidget* parent, const QString& name, const QString& text, int32_t glyph)
{
    auto* button = new TBorlexButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(QString(text).remove(u'&'));
    button->setIcon(GlyphButtonIcon(glyph));
    return button;
}

} // namespace TDlgCalcFormulasDetail

// Keeps references to the data type and to both lists, so these must outlive the dialog. The lists
// are not touched here; they change only when OK is clicked.
TDlg_MesEdit_CalcFormulas::TDlg_MesEdit_CalcFormulas(const TWClass_MeasurementDataType& dataType,
                                                     const TWClass_MeasurementDataType* sysDataType,
                                                     TWClass_CalcFormulas& calcFormulas,
                                                     TWClass_CalcFormulas& systemFormulas, QWidget* parent)
    : TBorlexDlgForm(parent), FDataType(dataType), FSysDataType(sysDataType), FCalcFormulas(calcFormulas),
      FSystemFormulas(systemFormulas)
{
    namespace D = TDlgCalcFormulasDetail;
    setObjectName(u"Dlg_MesEdit_CalcFormulas"_s);
    setWindowTitle(LocalizedString(D::TextCalculation) + u": "_s + dataType.DisplayNameUILocalized());
    auto* layout = new QVBoxLayout(this);

    // The three mode buttons share the dialog as parent, which makes them exclude one another.
    // Mode turns the checked one into its number.
    FRBSelected = new QRadioButton(LocalizedString(D::TextSelectedMode), this);
    FRBSelected->setObjectName(u"RBSelectedFormulas"_s);
    FRBSingle = new QRadioButton(D::UpperFirst(LocalizedString(D::TextSingleMode)), this);
    FRBSingle->setObjectName(u"RBSingleFormula"_s);
    FRBSubordinate = new QRadioButton(D::UpperFirst(LocalizedString(D::TextSubordinate)), this);
    FRBSubordinate->setObjectName(u"RBSubDataTypes"_s);
    FRBSelected->setChecked(true);
    layout->addWidget(FRBSelected);
    layout->addWidget(FRBSingle);
    layout->addWidget(FRBSubordinate);
    // Without subordinate data types the third mode cannot be picked, so Mode then stays at 0 or
    // 1.
    FRBSubordinate->setVisible(dataType.INFO_HasSubDataTypes());

    auto* listGroup = new QGroupBox(D::UpperFirst(LocalizedString(D::TextAvailable)), this);
    auto* listLayout = new QVBoxLayout(listGroup);
    FCBOnlyActive = new QCheckBox(LocalizedString(D::TextOnlyActive), listGroup);
    FCBOnlyActive->setObjectName(u"CBOnlyActive"_s);
    FCBOnlyActive->setChecked(true);
    listLayout->addWidget(FCBOnlyActive);
    FTree = new QTreeWidget(listGroup);
    FTree->setObjectName(u"SysFormualsList"_s);
    FTree->setHeaderLabels({LocalizedString(D::TextTarget), LocalizedString(D::TextName),
                            LocalizedString(D::TextFormula), LocalizedString(D::TextCondition)});
    for (int column = 0; column < 4; ++column)
        FTree->setColumnWidth(column, 180);
    listLayout->addWidget(FTree, 1);
    auto* legend = new QHBoxLayout;
    auto* legendPicture = new QLabel(listGroup);
    legendPicture->setPixmap(GlyphButtonIcon(GlyphI_Stift).pixmap(16, 16));
    legend->addWidget(legendPicture);
    legend->addWidget(new QLabel(u"= "_s + LocalizedString(D::TextOverwrite), listGroup));
    legend->addStretch(1);
    listLayout->addLayout(legend);
    layout->addWidget(listGroup, 1);

    auto* singleGroup = new QGroupBox(D::UpperFirst(LocalizedString(D::TextSingleMode)), this);
    // UpdateCalcControls finds the group by this name; a change here has to be made there too.
    singleGroup->setObjectName(u"GBSingleFormula"_s);
    auto* form = new QFormLayout(singleGroup);
    FTarget = new QComboBox(singleGroup);
    FTarget->setObjectName(u"CBxTargetField"_s);
    form->addRow(LocalizedString(D::TextTarget) + u':', FTarget);
    auto* formulaRow = new QHBoxLayout;
    FFormula = new QLineEdit(singleGroup);
    FFormula->setObjectName(u"EdFormula"_s);
    FBtFormula = D::DressedButton(singleGroup, u"BtEditFormula"_s, u"..."_s, GlyphI_Stift);
    // Replaces the tooltip taken from the button text, as "..." would tell the user nothing.
    FBtFormula->setToolTip(LocalizedString(D::TextFormula));
    formulaRow->addWidget(FFormula, 1);
    formulaRow->addWidget(FBtFormula);
    form->addRow(LocalizedString(D::TextFormula) + u':', formulaRow);
    FCondition = new QLineEdit(singleGroup);
    FCondition->setObjectName(u"EdCondition"_s);
    form->addRow(LocalizedString(D::TextCondition) + u':', FCondition);
    FCBOverwrite = new QCheckBox(LocalizedString(D::TextOverwrite), singleGroup);
    FCBOverwrite->setObjectName(u"CBOverwrite"_s);
    FCBOnlyComplete = new QCheckBox(LocalizedString(D::TextOnlyComplete), singleGroup);
    FCBOnlyComplete->setObjectName(u"CBOnlyComplete"_s);
    FCBText = new QCheckBox(LocalizedString(D::TextExchange), singleGroup);
    FCBText->setObjectName(u"CBTextExchange"_s);
    form->addRow(FCBOverwrite);
    form->addRow(FCBOnlyComplete);
    form->addRow(FCBText);
    FBtApply = D::DressedButton(singleGroup, u"BtApplyFormula"_s, LocalizedString(D::TextApply), GlyphI_OK);
    form->addRow(FBtApply);
    layout->addWidget(singleGroup);

    auto* recordGroup = new QGroupBox(LocalizedString(D::TextRecordsFor), this);
    auto* recordLayout = new QVBoxLayout(recordGroup);
    // These two have the group box as parent, not the dialog, so that choosing records does not
    // uncheck the calculation mode above.
    FRBVisible = new QRadioButton(LocalizedString(D::TextAllVisible), recordGroup);
    FRBVisible->setObjectName(u"RBAllVisible"_s);
    FRBVisible->setChecked(true);
    FRBSelectedRecords = new QRadioButton(LocalizedString(D::TextAllSelected), recordGroup);
    FRBSelectedRecords->setObjectName(u"RBAllSelected"_s);
    recordLayout->addWidget(FRBVisible);
    recordLayout->addWidget(FRBSelectedRecords);
    layout->addWidget(recordGroup);

    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtHelp = AddHelpButton(layout);
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(D::ImageOK));
        FBtCancel->setIcon(images->Icon(D::ImageCancel));
    }
    // OK checks the choice itself and stays open when something is missing.
    disconnect(FBtOK, nullptr, this, nullptr);
    connect(FBtOK, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });

    // The target fields: the data type's parameters, sorted, under a header entry.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The list is filled for the whole table; the loop below starts at the first parameter, so the
    // fixed fields ahead of it are not offered as targets.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    QStringList targets;
    for (qsizetype i = MesFld_FirstParameter; i < fields->Count(); ++i)
        if (const TWClass_FieldDef* field = fields->FieldDef(i))
            targets.append(field->Field_LocalizedLong() + u" ["_s + field->Field_Name() + u']');
    // Sorts by the rules of the user's language, so that accented letters land where the user
    // looks for them and not behind 'z'.
    std::sort(targets.begin(), targets.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    // The header takes index 0. That is why the loops over the targets start at 1 and why
    // TargetName accepts only an index above 0.
    FTarget->addItem(u"--- "_s + dataType.DisplayNameUILocalized() + u" ---"_s);
    FTarget->addItems(targets);
    // A combo box selects its first entry by itself when it is filled. Going back to -1 leaves no
    // target chosen until a stored one is found below or the user picks one.
    FTarget->setCurrentIndex(-1);

    const QString section = dataType.Descriptor();
    // The single formula last accepted for this data type, as AcceptSingle wrote it. With nothing
    // stored the texts are empty and only the "all parameters have values" box is checked.
    FFormula->setText(ExtReg_ReadString(D::RegistryKey, section, u"CalcFormula"_s, QString()));
    FCondition->setText(ExtReg_ReadString(D::RegistryKey, section, u"CalcCondition"_s, QString()));
    const QString destination = ExtReg_ReadString(D::RegistryKey, section, u"CalcDestination"_s, QString());
    // Matches the bracketed field name, not the whole entry, because the long name in front of it
    // depends on the language. A stored field that is no longer among the targets leaves the list
    // without a choice.
    for (int i = 1; i < FTarget->count() && !destination.isEmpty(); ++i)
        if (D::BracketedName(FTarget->itemText(i)) == destination)
            FTarget->setCurrentIndex(i);
    FCBOverwrite->setChecked(ExtReg_ReadBool(D::RegistryKey, section, u"CalcOverwrite"_s, false));
    FCBOnlyComplete->setChecked(ExtReg_ReadBool(D::RegistryKey, section, u"CalcOnlyComplete"_s, true));
    FCBText->setChecked(ExtReg_ReadBool(D::RegistryKey, section, u"CalcText"_s, false));

    // Refilling sets the check marks anew, so marks the user changed by hand are lost when the
    // mode or the "only active" box changes. The controls come second because Apply depends on the
    // current row of the new tree.
    const auto modeChanged = [this] {
        ApplicationRunGuarded([this] {
            FillFormulaTree();
            UpdateCalcControls();
        });
    };
    // A switch toggles two buttons, the one going off and the one coming on. Reacting only to the
    // latter fills the tree once per switch.
    for (QRadioButton* button : {FRBSelected, FRBSingle, FRBSubordinate})
        connect(button, &QRadioButton::toggled, this, [modeChanged](bool on) {
            if (on)
                modeChanged();
        });
    connect(FCBOnlyActive, &QCheckBox::clicked, this, modeChanged);
    connect(FTree, &QTreeWidget::currentItemChanged, this,
            [this] { ApplicationRunGuarded([this] { UpdateCalcControls(); }); });
    connect(FBtApply, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { ApplySelectedFormula(); }); });
    connect(FBtFormula, &QAbstractButton::clicked, this, [this] { ApplicationRunGuarded([this] { EditFormula(); }); });
    // The stored values were set before the signals were connected, so the first filling has to be
    // called here.
    FillFormulaTree();
    UpdateCalcControls();
    resize(760, 620);
}

// The caller gets these numbers through ExecuteCalcFormulasDialog, and ButtonOKClick branches on
// them. Anything but the second or third button counts as 0.
int TDlg_MesEdit_CalcFormulas::Mode() const
{
    return FRBSingle->isChecked() ? 1 : FRBSubordinate->isChecked() ? 2 : 0;
}

// Starts at 1, because ExecuteCalcFormulasDialog returns this value and keeps 0 for a cancelled
// dialog.
int TDlg_MesEdit_CalcFormulas::RecordChoice() const
{
    return FRBSelectedRecords->isChecked() ? 2 : 1;
}

// Empty both when nothing is chosen (-1) and when the header entry (0) is; AcceptSingle refuses
// either with the same message.
QString TDlg_MesEdit_CalcFormulas::TargetName() const
{
    return FTarget->currentIndex() > 0 ? TDlgCalcFormulasDetail::BracketedName(FTarget->currentText()) : QString();
}

// Rebuilds the tree from the system data type's formulas under one node named after the data type.
// Without a system data type or without a formula list the tree stays empty, with no node at all,
// so code that reads it has to allow for a missing top item.
void TDlg_MesEdit_CalcFormulas::FillFormulaTree()
{
    FTree->clear();
    const TWClass_CalcFormulas* formulas = FSysDataType ? FSysDataType->CalcFormulas() : nullptr;
    if (!formulas)
        return;
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    FDataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
    // Only the mode for selected formulas uses check marks; there every listed formula starts
    // checked, in the other modes none does.
    const bool checked = FRBSelected->isChecked();
    auto* root = new QTreeWidgetItem(FTree, {FDataType.DisplayNameUILocalized()});
    // With the automatic third state the node follows its rows: all checked, none checked, or
    // partly checked.
    root->setFlags(root->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    const QString descriptor = FDataType.Descriptor();
    for (qsizetype i = 0; i < formulas->Count(); ++i) {
        const TWClass_CalcFormula* formula = formulas->Formula(i);
        // Formulas that run on duplicating are left out whatever the box says; inactive ones are
        // left out only while "only active" is checked.
        if (!formula || formula->ExecuteOnDuplicate() || (FCBOnlyActive->isChecked() && !formula->Active()))
            continue;
        QString target = formula->Destination();
        // Shows the field's long name up to its first bracket, so "Calcium [mg/l]" reads
        // "Calcium". A destination that is not a field of the table is shown as it is stored.
        if (const TWClass_FieldDef* field = fields->FindFieldDef(target))
            target = field->Field_LocalizedLong().section(u'[', 0, 0).trimmed();
        auto* row = new QTreeWidgetItem(root, {target, formula->Name(),
                                               TDlgCalcFormulasDetail::ReadableMacro(formula->Formel(), descriptor),
                                               TDlgCalcFormulasDetail::ReadableMacro(formula->Condition(), descriptor)});
        // The position in the formula list, not in the tree, since skipped formulas shift the
        // rows. If formula 0 is inactive and hidden, the first row carries 1. ApplySelectedFormula
        // and AcceptSelected both rely on it.
        row->setData(0, Qt::UserRole, int(i));
        // The pencil marks a formula that overwrites its target, as the legend below the tree
        // explains.
        row->setIcon(0, GlyphButtonIcon(formula->Overwrite() ? GlyphI_Stift : GlyphI_Insert));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    // The node checks and unchecks its formulas; with none listed nothing is checked.
    if (root->childCount() == 0)
        root->setData(0, Qt::CheckStateRole, QVariant());
    else
        root->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    FTree->expandAll();
}

// Enables the entry fields for the single formula mode only. It runs after each change of mode and
// of the current tree row.
void TDlg_MesEdit_CalcFormulas::UpdateCalcControls()
{
    const bool single = FRBSingle->isChecked();
    for (QWidget* each : std::initializer_list<QWidget*>{FTarget, FFormula, FBtFormula, FCondition, FCBOverwrite,
                                                         FCBOnlyComplete, FCBText})
        each->setEnabled(single);
    if (QWidget* group = findChild<QWidget*>(u"GBSingleFormula"_s))
        group->setEnabled(single);
    // Affects the box alone: its state still filters the tree in the other modes, where it can't
    // be changed.
    FCBOnlyActive->setEnabled(FRBSelected->isChecked());
    const QTreeWidgetItem* current = FTree->currentItem();
    // The node of the data type has no parent and holds no formula, so Apply needs a row below it.
    FBtApply->setEnabled(single && current && current->parent());
}

// Copies a listed formula into the entry fields as a starting point for a formula of the user's
// own. The listed formula itself is not changed, and nothing is stored before OK.
void TDlg_MesEdit_CalcFormulas::ApplySelectedFormula()
{
    const QTreeWidgetItem* current = FTree->currentItem();
    if (!current || !current->parent() || !FSysDataType)
        return;
    // Reads the formula through the stored index and takes its macros in full, with descriptor and
    // '$', not in the shortened form that the tree shows.
    const TWClass_CalcFormula* formula = FSysDataType->CalcFormulas()->Formula(current->data(0, Qt::UserRole).toInt());
    if (!formula)
        return;
    for (int i = 1; i < FTarget->count(); ++i)
        if (TDlgCalcFormulasDetail::BracketedName(FTarget->itemText(i)) == formula->Destination())
            FTarget->setCurrentIndex(i);
    FCondition->setText(formula->Condition());
    FFormula->setText(formula->Formel());
    FCBOverwrite->setChecked(formula->Overwrite());
    FCBOnlyComplete->setChecked(formula->OnlyComplete());
    FCBText->setChecked(formula->ProvideText());
}

void TDlg_MesEdit_CalcFormulas::EditFormula()
{
    // A formula of its own under the data type, so that the editor offers its parameters.
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    // Carries the current text and target into a throwaway list; neither result list is involved,
    // so opening the editor has no effect on what OK delivers.
    TWClass_CalcFormula* formula = formulas->AddFormula(QString(), FFormula->text(), TargetName());
    QString macro = FFormula->text();
    // The text goes to the editor in a copy and comes back to the field only when the editor
    // reports success.
    if (EditMeasurementMacroText(formula, TWClass_CalcFormula::PropFormel,
                                 LocalizedString(TDlgCalcFormulasDetail::TextFormula),
                                 mapToGlobal(rect().center()), macro))
        FFormula->setText(macro);
}

// Splits the formulas in two: checked ones go to FCalcFormulas, unchecked active ones to
// FSystemFormulas, unchecked inactive ones nowhere. With 0 and 1 active, 2 inactive, and 1 and 2
// checked, the first list gets 1 and 2 and the second gets 0. An active formula that the tree
// leaves out counts as unchecked.
bool TDlg_MesEdit_CalcFormulas::AcceptSelected()
{
    const TWClass_CalcFormulas* formulas = FSysDataType ? FSysDataType->CalcFormulas() : nullptr;
    QList<int> chosen;
    if (QTreeWidgetItem* root = FTree->topLevelItem(0))
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->checkState(0) == Qt::Checked)
                chosen.append(root->child(i)->data(0, Qt::UserRole).toInt());
    // Walks the formula list and not the tree, so both results keep the order of the list and
    // hidden formulas are seen too.
    for (qsizetype i = 0; formulas && i < formulas->Count(); ++i) {
        const TWClass_CalcFormula* formula = formulas->Formula(i);
        if (chosen.contains(int(i))) {
            TWClass_CalcFormula* copy = FCalcFormulas.AddFormula(formula->Name(), formula->Formel(),
                                                                 formula->Destination());
            copy->AssignProperties(formula);
            // Has to follow AssignProperties: an inactive formula can be checked when "only
            // active" is off, and it must still be active in the copy.
            copy->SetActive(true);
        } else if (formula->Active()) {
            FSystemFormulas.AddFormula(formula->Name(), formula->Formel(), formula->Destination())
                ->AssignProperties(formula);
        }
    }
    if (FCalcFormulas.Count() == 0) {
        MessageBoxRes(TDlgCalcFormulasDetail::TextChooseFormula, TDlgCalcFormulasDetail::TextCalculation,
                      mtInformation);
        // The loop may already have added active formulas here; they are dropped so that a refused
        // OK leaves both lists empty.
        FSystemFormulas.Clear();
        return false;
    }
    ExtReg_WriteBool(TDlgCalcFormulasDetail::RegistryKey, FDataType.Descriptor(), u"CalcSingleFormula"_s, false);
    return true;
}

// Makes one formula from the entry fields. Both checks come before anything is added or stored, so
// a refusal leaves the result lists empty and the registry as it was.
bool TDlg_MesEdit_CalcFormulas::AcceptSingle()
{
    namespace D = TDlgCalcFormulasDetail;
    const QString target = TargetName();
    if (target.isEmpty()) {
        MessageBoxRes(D::TextChooseTarget, D::TextCalculation, mtInformation);
        return false;
    }
    // Blanks alone count as no formula.
    const QString text = FFormula->text().trimmed();
    if (text.isEmpty()) {
        MessageBoxRes(D::TextEnterFormula, D::TextCalculation, mtInformation);
        return false;
    }
    TWClass_CalcFormula* formula = FCalcFormulas.AddFormula(QString(), text, target);
    formula->SetActive(true);
    formula->SetCondition(FCondition->text().trimmed());
    formula->SetOverwrite(FCBOverwrite->isChecked());
    formula->SetOnlyComplete(FCBOnlyComplete->isChecked());
    formula->SetProvideText(FCBText->isChecked());
    const QString section = FDataType.Descriptor();
    // Stored only once the entry has been accepted; the constructor reads these names back the
    // next time the dialog opens for the same data type.
    ExtReg_WriteString(D::RegistryKey, section, u"CalcFormula"_s, text);
    ExtReg_WriteString(D::RegistryKey, section, u"CalcCondition"_s, formula->Condition());
    ExtReg_WriteString(D::RegistryKey, section, u"CalcDestination"_s, target);
    ExtReg_WriteBool(D::RegistryKey, section, u"CalcOverwrite"_s, formula->Overwrite());
    ExtReg_WriteBool(D::RegistryKey, section, u"CalcOnlyComplete"_s, formula->OnlyComplete());
    ExtReg_WriteBool(D::RegistryKey, section, u"CalcText"_s, formula->ProvideText());
    ExtReg_WriteBool(D::RegistryKey, section, u"CalcSingleFormula"_s, true);
    // All active formulas go along here, with none held back as in AcceptSelected, since the typed
    // formula is not one of them.
    const TWClass_CalcFormulas* formulas = FSysDataType ? FSysDataType->CalcFormulas() : nullptr;
    for (qsizetype i = 0; formulas && i < formulas->Count(); ++i)
        if (const TWClass_CalcFormula* each = formulas->Formula(i); each && each->Active())
            FSystemFormulas.AddFormula(each->Name(), each->Formel(), each->Destination())->AssignProperties(each);
    return true;
}

void TDlg_MesEdit_CalcFormulas::ButtonOKClick()
{
    // Cleared on every click, because an earlier click may have been refused and the lists may
    // come in filled. Without this, formulas would add up.
    FSystemFormulas.Clear();
    FCalcFormulas.Clear();
    const int mode = Mode();
    // Exactly one branch applies per mode. Mode 2 accepts with both lists empty, as its formulas
    // are not chosen here; in the others a refusal has told the user why and the dialog stays
    // open.
    if (mode == 2 || (mode == 0 && AcceptSelected()) || (mode == 1 && AcceptSingle()))
        accept();
}

// Looks up the system data type by descriptor, since its formulas and not those of the data type
// handed in are listed. Without a system description, or without a match, the dialog still opens
// and a single formula can be entered.
int ExecuteCalcFormulasDialog(QWidget* parent, const TWClass_MeasurementDataType& dataType,
                              TWClass_CalcFormulas& calcFormulas, TWClass_CalcFormulas& systemFormulas, int& mode)
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* sysDataType =
        system ? system->DATATYPE_ROOT_FindDataType(dataType.Descriptor()) : nullptr;
    auto dialog = std::make_unique<TDlg_MesEdit_CalcFormulas>(dataType, sysDataType, calcFormulas, systemFormulas,
                                                              parent);
    // Gives the caller a defined mode even when the dialog is cancelled; the user's choice
    // replaces it after OK.
    mode = dialog->Mode();
    if (dialog->exec() != QDialog::Accepted)
        return 0;
    mode = dialog->Mode();
    return dialog->RecordChoice();
}
