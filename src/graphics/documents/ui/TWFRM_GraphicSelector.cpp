/*
 * Edits one selector: its name, table, condition, default value, quick-setting mark and
 * dictionary. SetupEdits fills the controls, and the change handlers write a user's edit into the
 * selector and report it with a code for the kind of change. The handlers do nothing while
 * InSetup() holds, so code that sets a control without meaning an edit does so under a
 * TSetupGuard. Entering the condition or default field opens a dialog through eventFilter, with
 * FInDialog keeping a second one from opening. EditSelectorDefaultValue needs no page and can be
 * called on its own.
 */
#include "graphics/documents/ui/TWFRM_GraphicSelector.h"

#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TFRM_Dlg_Date.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_StringDict.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TDlgSelDesc.h"
#include "querymodel/TW_Selector.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace TWFRMGraphicSelectorDetail {

constexpr uint16_t TextName = 2051;
constexpr uint16_t TextTable = 1173;
constexpr uint16_t TextCondition = 1948;
constexpr uint16_t TextDefaultValue = 3664;
constexpr uint16_t TextQuickSetting = 3623;
constexpr uint16_t TextUseDictionary = 4163;
constexpr uint16_t TextDataTypes = 2380;
constexpr uint16_t TextTables = 1137;
constexpr uint16_t TextChoice = 2453;
constexpr uint16_t TextDictionaries = 1781;
constexpr uint16_t TextHelpSample = 3551;
constexpr int TableImage = 1;

// Codes for PropertyChange. The table and the dictionary have their own, condition and default
// value share ChangeSelection, and name and quick-setting mark share ChangeDocument.
constexpr uint16_t ChangeTable = 203;
constexpr uint16_t ChangeSelection = 204;
constexpr uint16_t ChangeDictionary = 205;
constexpr uint16_t ChangeDocument = 293;

// The descriptor in the last bracket pair of a table entry ("Water samples [WAS]"); none without.
QString DescriptorOfEntry(const QString& entry)
{
    // In "Water samples [WAS]" the bracket opens at 14 and closes at 18, so the three characters
    // from 15 are taken. Searching from the end skips earlier brackets in the name, and an
    // unclosed "[WAS" gives an empty string.
    const qsizetype open = entry.lastIndexOf(u'[');
    const qsizetype close = open < 0 ? -1 : entry.indexOf(u']', open);
    return close < 0 ? QString() : entry.mid(open + 1, close - open - 1).trimmed();
}

const TWClass_DictionaryRegistrationItems* RegisteredDictionaries()
{
    // Null if the current registration is of another kind; both users below then act as if no
    // dictionary were registered.
    return dynamic_cast<const TWClass_DictionaryRegistrationItems*>(
        IBorlexDictionaryRegistrationFiles::Current().RegistrationItems());
}

// "name [descriptor]" of every registered dictionary, as the description chooser lists them.
QStringList DictionaryItems()
{
    QStringList items;
    if (const TWClass_DictionaryRegistrationItems* registered = RegisteredDictionaries())
        for (qsizetype i = 0; i < registered->Count(); ++i)
            if (const TWClass_DictionaryRegistrationItem* item = registered->Item(i))
                items.append(item->DisplayNameUILocalized() + u" ["_s + item->Descriptor() + u']');
    return items;
}

// The registered dictionary's name; the descriptor itself when none is registered under it.
QString DictionaryName(const QString& descriptor)
{
    // Descriptors are compared without regard to case, and the first match wins.
    if (const TWClass_DictionaryRegistrationItems* registered = RegisteredDictionaries())
        for (qsizetype i = 0; i < registered->Count(); ++i)
            if (const TWClass_DictionaryRegistrationItem* item = registered->Item(i);
                item && item->Descriptor().compare(descriptor, Qt::CaseInsensitive) == 0)
                return item->DisplayNameUILocalized();
    return descriptor;
}

} // namespace TWFRMGraphicSelectorDetail

// Asks for a new default value in the dialog that suits the selector and stores it there. True
// means that a value was confirmed and stored. Each dialog works on a copy, so cancelling leaves
// the selector as it was.
bool EditSelectorDefaultValue(TWClass_Selector* selector, const QString& label, const QPoint& screenPoint)
{
    if (!selector)
        return false;
    // Without a parameter there is no separate value to ask for, so the whole expression is edited
    // as text.
    if (!selector->HasParam()) {
        QString expression = selector->ExpressionMacro();
        if (!EditStringDialog(expression, label, false, 0, screenPoint))
            return false;
        selector->SetExpressionMacro(expression);
        return true;
    }
    switch (selector->ParamType()) {
    case tspt_string: {
        QString value = selector->SelectorDefaultParam();
        // With a dictionary the value is entered through the dictionary dialog, otherwise as free
        // text.
        const bool confirmed = selector->HasDictionary()
                                   ? EditDictionaryStringDialog(selector->SelectorDictionary(), value, label, screenPoint)
                                   : EditStringDialog(value, label, false, 0, screenPoint);
        if (confirmed)
            selector->SetSelectorDefaultParam(value);
        return confirmed;
    }
    case tspt_numeric: {
        double value = selector->ParamAsNumber();
        if (!InputNumberDialog(value, label, screenPoint))
            return false;
        selector->SetParamAsNumber(value);
        return true;
    }
    case tspt_date: {
        // The date travels as a double, from the selector through the dialog and back.
        double value = selector->ParamAsDate();
        if (!SelectDateValue(value, label, screenPoint))
            return false;
        selector->SetParamAsDate(value);
        return true;
    }
    // Other parameter types have no dialog here; the selector stays unchanged and the caller sees
    // the same result as after a cancel.
    default:
        return false;
    }
}

TWFRM_GraphicSelector::TWFRM_GraphicSelector(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMGraphicSelectorDetail;
    SetDesignSize(300, 300);
    QWidget* panel = FindFramePanel();
    // Creates a caption at the common left edge and returns it, so that the two labels needed
    // later can be kept in members.
    const auto label = [panel](const char16_t* name, int top, const QString& caption) {
        auto* created = new TBorlexLabel(panel);
        created->setObjectName(QString::fromUtf16(name));
        created->move(8, top);
        created->SetCaption(caption);
        return created;
    };
    label(u"LBName", 6, LocalizedStringColon(TextName));
    FEDName = new TBorlexEdit(panel);
    FEDName->setObjectName(u"EDName"_s);
    FEDName->setGeometry(8, 22, 284, 21);
    FEDName->setMaxLength(255);
    // These numbers identify the controls. The table's 2 and the condition's 3 are also passed to
    // the calls that fill or edit those properties, so they have to agree.
    SetControlIdent(FEDName, 1);
    label(u"LBTable", 50, LocalizedStringColon(TextTable));
    FIMLegend = new TBorlexImage(panel);
    FIMLegend->setObjectName(u"IMLegend"_s);
    FIMLegend->setGeometry(8, 69, 16, 16);
    FEDTable = new TBorlexButtonEdit(panel);
    FEDTable->setObjectName(u"EDTable"_s);
    FEDTable->setGeometry(28, 66, 264, 22);
    FEDTable->SetButtonGlyph(btglyph_3Dots);
    FEDTable->SetButtonHint(LocalizedString(TextChoice));
    SetControlIdent(FEDTable, 2);
    label(u"LBCondition", 94, LocalizedStringColon(TextCondition));
    FMMCondition = new TBorlexMemo(panel);
    FMMCondition->setObjectName(u"MMCondition"_s);
    FMMCondition->setGeometry(8, 110, 284, 60);
    // The filter serves two ends for this field: it swallows the Enter keys and opens the macro
    // editor on focus.
    FMMCondition->installEventFilter(this);
    SetControlIdent(FMMCondition, 3);
    FLBDefault = label(u"LBDefault", 178, LocalizedStringColon(TextDefaultValue));
    FEDDefault = new TBorlexEdit(panel);
    FEDDefault->setObjectName(u"EDDefault"_s);
    FEDDefault->setGeometry(8, 194, 284, 21);
    // Changed in the dialog of the parameter's type, which entering the field opens.
    FEDDefault->setReadOnly(true);
    FEDDefault->installEventFilter(this);
    SetControlIdent(FEDDefault, 5);
    FCBQuickSetting = new TBorlexCheckBox(panel);
    FCBQuickSetting->setObjectName(u"CBQuickSetting"_s);
    FCBQuickSetting->AutoDimension(8, 224, 260, LocalizedString(TextQuickSetting));
    SetControlIdent(FCBQuickSetting, 6);
    FCBDictionary = new TBorlexCheckBox(panel);
    FCBDictionary->setObjectName(u"CBDictionary"_s);
    FCBDictionary->AutoDimension(8, 248, 120, LocalizedStringColon(TextUseDictionary));
    SetControlIdent(FCBDictionary, 7);
    FLBDictionary = label(u"LBDictionary", 250, QString());
    // The helper puts labels at x 8, where the check box stands, so this one is moved to the right
    // of the box, which ends at 128.
    FLBDictionary->setGeometry(140, 250, 152, 16);

    // textChanged and toggled also fire when code sets a control, which is why the handlers test
    // InSetup().
    connect(FEDName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    connect(FEDTable, &QLineEdit::textChanged, this, [this] { TableChanged(); });
    FEDTable->OnButtonClick = [this](QObject*) {
        if (!InSetup())
            ChooseTable();
    };
    connect(FMMCondition, &QPlainTextEdit::textChanged, this, [this] { ConditionChanged(); });
    connect(FCBQuickSetting, &QCheckBox::toggled, this, [this](bool checked) {
        TWClass_Selector* selector = Selector();
        if (InSetup() || !selector || ShowDisabled())
            return;
        selector->SetAllowQuickConfig(checked);
        PropertyChange(TWFRMGraphicSelectorDetail::ChangeDocument);
    });
    connect(FCBDictionary, &QCheckBox::toggled, this, [this](bool checked) { DictionaryToggled(checked); });
}

TWClass_Selector* TWFRM_GraphicSelector::Selector() const
{
    // Null for an unbound page or an object of another class; the handlers then leave without
    // storing anything.
    return dynamic_cast<TWClass_Selector*>(FPropBorlex);
}

void TWFRM_GraphicSelector::SetupEdits()
{
    using namespace TWFRMGraphicSelectorDetail;
    TWClass_Selector* selector = Selector();
    if (!selector)
        return;
    FEDName->setText(selector->SelectorName());
    SetupTableListEntry(selector->SelectionObject(), TableImage, FEDTable, FIMLegend, 2, TSelectTableOptions());
    FMMCondition->setPlainText(selector->ExpressionMacro());
    FEDDefault->setText(selector->GetParamFrameText());
    FCBQuickSetting->setChecked(selector->AllowQuickConfig());
    // The tick is not stored as such: it stands for a dictionary descriptor that is not empty.
    FCBDictionary->setChecked(!selector->SelectorDictionary().isEmpty());
    SetEnabledStates();
    // Runs after the box is set, because it reads the box as well as the selector.
    ShowDictionary();
}

void TWFRM_GraphicSelector::SetEnabledStates()
{
    TWClass_Selector* selector = Selector();
    // The default value can be entered only while the selector has a parameter, so this is run
    // again after changes that may affect that.
    const bool hasParam = selector && selector->HasParam();
    FLBDefault->setEnabled(hasParam);
    FEDDefault->setEnabled(hasParam);
}

void TWFRM_GraphicSelector::ShowDictionary()
{
    TWClass_Selector* selector = Selector();
    // An unticked box shows dashes; a ticked one shows the registered name, or the bare descriptor
    // if no dictionary is registered under it.
    FLBDictionary->SetCaption(selector && FCBDictionary->isChecked()
                                  ? TWFRMGraphicSelectorDetail::DictionaryName(selector->SelectorDictionary())
                                  : u"---"_s);
}

void TWFRM_GraphicSelector::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMGraphicSelectorDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample texts below fire the change handlers; under the guard none of them reaches a
    // bound selector.
    const TSetupGuard guard(this);
    FEDName->setText(LocalizedString(TextHelpSample) + u" $NO3$ > 10"_s);
    SetTableListEntry(u"111\t"_s + LocalizedString(TextHelpSample) + u" [WAS]"_s, FEDTable, FIMLegend);
    FMMCondition->setPlainText(u"$NO3$ > 10"_s);
}

void TWFRM_GraphicSelector::NameChanged()
{
    TWClass_Selector* selector = Selector();
    if (InSetup() || !selector || ShowDisabled())
        return;
    // The stored name is trimmed while the field keeps what was typed: " Nitrate " is stored as
    // "Nitrate". The class name is refreshed after that, so that it can follow the new name.
    selector->SetSelectorName(FEDName->text().trimmed());
    RefreshClassName();
    PropertyChange(TWFRMGraphicSelectorDetail::ChangeDocument);
}

void TWFRM_GraphicSelector::TableChanged()
{
    TWClass_Selector* selector = Selector();
    if (InSetup() || !selector || ShowDisabled())
        return;
    // Runs on every keystroke. While the entry has no closed bracket pair, as in "Water samples
    // [WA", an empty table is stored; the closing bracket brings the descriptor back.
    selector->SetSelectionObject(TWFRMGraphicSelectorDetail::DescriptorOfEntry(FEDTable->text()));
    PropertyChange(TWFRMGraphicSelectorDetail::ChangeTable);
}

void TWFRM_GraphicSelector::ChooseTable()
{
    using namespace TWFRMGraphicSelectorDetail;
    TWClass_Selector* selector = Selector();
    if (!selector || ShowDisabled())
        return;
    // Filled by the dialog; if that is cancelled, field and selector are left alone.
    QString entry;
    if (!SelectTableDialog(selector, 2, TableImage, GetCenterPos(), entry,
                           LocalizedString(TextDataTypes) + u'/' + LocalizedString(TextTables),
                           LocalizedString(TextChoice), TSelectTableOptions()))
        return;
    // Shown without events; stored as a typed entry would be.
    SetTableListEntry(entry, FEDTable, FIMLegend);
    // Taken from the field and not from the dialog's entry, so that a chosen and a typed table go
    // through the same parsing of the displayed text.
    selector->SetSelectionObject(DescriptorOfEntry(FEDTable->text()));
    PropertyChange(ChangeTable);
}

void TWFRM_GraphicSelector::ConditionChanged()
{
    TWClass_Selector* selector = Selector();
    if (InSetup() || !selector || ShowDisabled())
        return;
    selector->SetExpressionMacro(FMMCondition->toPlainText().trimmed());
    // The new expression may have gained or lost its parameter, so the default field is enabled or
    // disabled anew.
    SetEnabledStates();
    PropertyChange(TWFRMGraphicSelectorDetail::ChangeSelection);
}

void TWFRM_GraphicSelector::EditCondition()
{
    using namespace TWFRMGraphicSelectorDetail;
    TWClass_Selector* selector = Selector();
    // The call arrives queued, so the state may have changed since the focus event. A call that
    // was waiting while another dialog opened is turned away by FInDialog.
    if (!selector || ShowDisabled() || FInDialog)
        return;
    FInDialog = true;
    QString macro = selector->ExpressionMacro();
    const bool confirmed =
        EditMacroText(selector, 3, LocalizedString(TextCondition), GetCenterPos(), macro, tedmt_selection);
    // Cleared before the memo is set and the focus moved, so later focus events can open a dialog
    // again.
    FInDialog = false;
    if (confirmed)
        // Stored through the memo's own change.
        FMMCondition->setPlainText(macro.trimmed());
    // Takes the focus off the memo even after a cancel. If it stayed there, another click would
    // bring no FocusIn and the editor would not open.
    SetFocusToTreeView();
}

void TWFRM_GraphicSelector::EditDefaultValue()
{
    using namespace TWFRMGraphicSelectorDetail;
    TWClass_Selector* selector = Selector();
    if (!selector || ShowDisabled() || FInDialog)
        return;
    FInDialog = true;
    // The selector is already updated when this returns true; the rest only brings the display up
    // to date. The dialog is given the field's top left corner in screen coordinates.
    const bool stored = EditSelectorDefaultValue(selector, LocalizedStringColon(TextDefaultValue),
                                                 FEDDefault->mapToGlobal(QPoint(0, 0)));
    FInDialog = false;
    if (stored) {
        {
            // The inner block ends the guard before PropertyChange, so whatever the report sets
            // off does not run under this guard.
            const TSetupGuard guard(this);
            FEDDefault->setText(selector->GetParamFrameText());
        }
        PropertyChange(ChangeSelection);
    }
    SetFocusToTreeView();
}

void TWFRM_GraphicSelector::DictionaryToggled(bool checked)
{
    using namespace TWFRMGraphicSelectorDetail;
    TWClass_Selector* selector = Selector();
    if (InSetup() || !selector || ShowDisabled())
        return;
    if (checked) {
        QString descriptor = selector->SelectorDictionary();
        bool changed = false;
        // Three outcomes: a cancel takes the tick back, a confirmed new choice is stored and
        // reported, and a confirmation without a change stores nothing.
        if (!SelectDescriptionDialog(DictionaryItems(), TextDictionaries, descriptor, changed)) {
            // Taking the tick back fires toggled again. Under the guard that nested call returns
            // at once; otherwise it would run the branch for unticking and report a dictionary
            // change.
            const TSetupGuard guard(this);
            FCBDictionary->setChecked(false);
        } else if (changed) {
            selector->SetSelectorDictionary(descriptor);
            PropertyChange(ChangeDictionary);
        }
    } else {
        // Unticking forgets the descriptor, so ticking the box again starts the chooser with an
        // empty one.
        selector->SetSelectorDictionary(QString());
        PropertyChange(ChangeDictionary);
    }
    SetEnabledStates();
    // Reached on cancel as well, so the caption matches the final state of the box.
    ShowDictionary();
}

bool TWFRM_GraphicSelector::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key here, so the memo does not insert a line break.
    if (watched == FMMCondition && event->type() == QEvent::KeyPress) {
        // The condition is one line.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    // Focus that arrives during setup, during an open dialog or on a disabled page opens nothing.
    // The queued calls have this page as their context, so Qt drops them if it is destroyed first.
    if (event->type() == QEvent::FocusIn && !InSetup() && !FInDialog && Selector() && !ShowDisabled()) {
        // Opened after the focus change has ended: the dialog takes the focus itself.
        if (watched == FMMCondition)
            QMetaObject::invokeMethod(this, [this] { EditCondition(); }, Qt::QueuedConnection);
        else if (watched == FEDDefault)
            QMetaObject::invokeMethod(this, [this] { EditDefaultValue(); }, Qt::QueuedConnection);
    }
    // The focus event itself is passed on, so the field still handles it normally.
    return TW3PropertyFrame::eventFilter(watched, event);
}
