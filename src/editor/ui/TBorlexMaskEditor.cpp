/*
 * Shows an input mask as widgets on tab pages and links them to a TMaskEditorController, which
 * holds the rules. The building methods create a widget for a mask item and file it: fields in
 * FInputs, labels, radios and buttons in FStatics, frames in FBevels. Later calls name the mask
 * item and look its widget up there. User actions travel the other way, through signals and the
 * event filter, to the controller inside Guarded. FSettingText marks text set by code, so that
 * just the user's typing sets a field's Modified flag. Pages must exist before items are placed on
 * them.
 */
#include "editor/ui/TBorlexMaskEditor.h"

#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Button.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/ui/TDLG_GetCoordinates.h"
#include "editor/ui/TMaskDictionaryEdit.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TBorlexEditSpellChecker.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexCxTextEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexNumericEdit.h"
#include "gui/TBorlexPxComboBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTabSheet.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace TBorlexMaskEditorDetail {

QRect RectOf(const TMaskBounds& bounds)
{
    return QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

// A text's place grown about its middle to the font's full height, descenders included.
QRect FullHeight(const QRect& place, const QFont& font, int lines)
{
    // The first line needs the font's height and each further line adds one line spacing: with a
    // height of 15 and a spacing of 16, three lines need 15 + 2 * 16 = 47.
    const QFontMetrics metrics(font);
    const int needed = metrics.height() + (lines - 1) * metrics.lineSpacing();
    if (place.height() >= needed)
        return place;
    const int grow = needed - place.height();
    // An odd difference is split without losing a pixel: a place 12 high that needs 17 grows by 5,
    // so the top moves up 2 and the bottom moves down 3.
    return place.adjusted(0, -grow / 2, 0, grow - grow / 2);
}

// The space the items of the editor's pages take, below the tabs.
QSize ItemsExtent(const QTabWidget& editor)
{
    // Looks at the direct children of all pages, not just the current one, so the size stays the
    // same when the user turns a page. Hidden children count too, which lets this work before the
    // editor is shown.
    int right = 0;
    int bottom = 0;
    for (int page = 0; page < editor.count(); ++page) {
        const QWidget* sheet = editor.widget(page);
        for (const QObject* child : sheet ? sheet->children() : QObjectList()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // A child that is a window of its own has its geometry in screen coordinates, which
            // would spoil the maximum.
            if (!widget || widget->isWindow())
                continue;
            // QRect::right() is left + width - 1, so the 1 is added back: an item at 10 with a
            // width of 100 ends at 110, not 109.
            right = std::max(right, widget->geometry().right() + 1);
            bottom = std::max(bottom, widget->geometry().bottom() + 1);
        }
    }
    const int frame = 2 * editor.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &editor);
    // A margin below and right of the last item, as the masks have.
    constexpr int Margin = 8;
    // The tab bar's size hint is used because its real height may not be set before the first
    // layout. With right 300, bottom 200, a frame of 2 and tabs 24 high, the result is 310 by 234.
    return QSize(right + frame + Margin, editor.tabBar()->sizeHint().height() + bottom + frame + Margin);
}

} // namespace TBorlexMaskEditorDetail

TBorlexMaskEditor::TBorlexMaskEditor(QWidget* parent) : TBorlexPageControl(parent)
{
    setObjectName(u"BorlexMaskEditor"_s);
    setFocusPolicy(Qt::NoFocus);
    FController = std::make_unique<TMaskEditorController>(this);
    // The filter sees a press on a tab before Qt acts on it, which is the moment at which
    // TabBarPress can still refuse the change.
    tabBar()->installEventFilter(this);
    // This signal comes after the page has changed, whether by the user or by setCurrentIndex, so
    // PageChanged can react but not refuse.
    connect(this, &QTabWidget::currentChanged, this,
            [this](int) { Guarded([this] { FController->PageChanged(); }); });
}

TBorlexMaskEditor::~TBorlexMaskEditor()
{
    // The controls go before the controller, whose destruction asks for the active page.
    tabBar()->removeEventFilter(this);
    // With the filters off, focus changes during the teardown no longer lead to calls into the
    // controller.
    for (TInput& input : FInputs) {
        if (QWidget* focus = FocusWidget(input))
            focus->removeEventFilter(this);
    }
    // Reset by hand so that the controller goes while the pages still exist. The child widgets are
    // deleted later, by the base class destructor.
    FController.reset();
}

// Gives mask texts one family, so that they differ just in size. AddLabel also measures with this
// font, so label and measurement must keep using the same one.
QFont TBorlexMaskEditor::MaskFont(int pointSize)
{
    QFont font(u"Liberation Sans"_s);
    font.setPointSize(pointSize);
    return font;
}

void TBorlexMaskEditor::Initalize(TWClass_BorlexObject* object, TTITEdType edType, bool allowEdit,
                                  TWClass_Mask* inputMask, const QString& structureDescriptor,
                                  const QString& tableDescriptor)
{
    // The font comes first because AddPage hands the editor's current font to each new sheet.
    // Without a mask the size is 8 points.
    setFont(MaskFont(inputMask ? inputMask->MaskFontSize() : 8));
    FController->Initalize(object, edType, allowEdit, inputMask, structureDescriptor, tableDescriptor);
}

// Builds an editor for a record in a fixed order: build, fit to the owner, show, then fill with
// data. The owner, when there is one, is the Qt parent and deletes the editor; without one the
// caller has to.
TBorlexMaskEditor* TBorlexMaskEditor::CreateBorlexPanelDS(QWidget* owner, bool setFocus, bool allowEdit,
                                                          TWClass_Mask* inputMask, const QString& actDesc,
                                                          TWClass_Record* record,
                                                          TWClass_TableStructure* recordStructure)
{
    // Remembered so that an owner that was hidden before the call stays hidden after it. In
    // between it is hidden, so the half-built mask is not seen.
    const bool wasVisible = owner && owner->isVisible();
    if (owner)
        owner->hide();
    auto* editor = new TBorlexMaskEditor(owner);
    editor->setFont(MaskFont(inputMask ? inputMask->MaskFontSize() : 8));
    editor->FController->InitalizeRecord(allowEdit, inputMask, actDesc, record, recordStructure);
    int horizontal = 0;
    int vertical = 0;
    if (owner)
        editor->DoResize(owner->width(), owner->height(), horizontal, vertical);
    if (owner && wasVisible)
        owner->show();
    editor->show();
    // The focus is asked for just when the caller wants it and editing is allowed. This comes
    // after show(), since a hidden widget cannot take the focus at once.
    editor->FController->ShowData(setFocus && allowEdit);
    return editor;
}

TBorlexMaskEditor* TBorlexMaskEditor::CreateBorlexPanelDS(QWidget* owner, bool setFocus, bool allowEdit,
                                                          TWClass_Record* record)
{
    // Each step of the way from record to table to structure to description may be null. The
    // descriptor is then empty, and the mask is still looked up with it.
    TWClass_Table* table = record ? record->OwningTable() : nullptr;
    TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    const QString descriptor =
        structure && structure->Description() ? structure->Description()->Tab_Desc() : QString();
    TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    if (!registration)
        throw EBorlexError::CreateRes(2750);
    TWClass_Mask* mask = registration->LoadBorlexMask(descriptor);
    return CreateBorlexPanelDS(owner, setFocus, allowEdit, mask, descriptor, record, structure);
}

// The controller proposes bounds and scroll ranges, and this method can enlarge them but never
// shrink them. If it proposes 400 by 300 and the items need 450 by 250, the width and the
// horizontal range become at least 450 while the height stays 300.
void TBorlexMaskEditor::DoResize(int newWidth, int newHeight, int& horizontalRange, int& verticalRange)
{
    QRect bounds;
    FController->DoResize(newWidth, newHeight, horizontalRange, verticalRange, bounds);
    // The pages' items lie below the tabs: the editor is as large as they need, and its owner
    // scrolls when that is larger than the window.
    const QSize needed = TBorlexMaskEditorDetail::ItemsExtent(*this);
    if (needed.width() > bounds.width()) {
        bounds.setWidth(needed.width());
        horizontalRange = std::max(horizontalRange, needed.width());
    }
    if (needed.height() > bounds.height()) {
        bounds.setHeight(needed.height());
        verticalRange = std::max(verticalRange, needed.height());
    }
    setGeometry(bounds);
}

// The common way from Qt's signals and events into the controller, since Qt does not support
// exceptions thrown through its event delivery. A handler with a result writes it to a captured
// local variable, whose starting value stands if the handler ends before the assignment.
void TBorlexMaskEditor::Guarded(const std::function<void()>& handler)
{
    ApplicationRunGuarded(handler);
}

// ---- Building -------------------------------------------------------------------------------------

void TBorlexMaskEditor::AddPage(int page, const QString& caption)
{
    (void)page;
    // The page number is not passed on, so pages must be added in their order for later calls with
    // that number to find the right sheet.
    TBorlexTabSheet* sheet = TBorlexPageControl::AddPage(caption);
    sheet->setFont(font());
}

void TBorlexMaskEditor::AddBevel(int page, const TMaskBounds& bounds, TMaskBevelKind kind)
{
    auto* bevel = new TBorlexBevel(GetBorlexPage(page));
    switch (kind) {
    case TMaskBevelKind::Frame:
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        break;
    case TMaskBevelKind::LoweredBox:
        bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TMaskBevelKind::RaisedBox:
        bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case TMaskBevelKind::EmptyPlace:
        bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
        break;
    }
    bevel->setGeometry(TBorlexMaskEditorDetail::RectOf(bounds));
    // A frame goes behind its siblings, so it neither covers the items inside it nor takes their
    // clicks, whatever the order of building. A frame added later lies beneath the earlier ones.
    bevel->lower();
    FBevels[page].append(bevel);
}

void TBorlexMaskEditor::AddLabel(int page, TWClass_MaskItem_Label* item, const TMaskLabelSpec& spec)
{
    auto* label = new TBorlexLabel(GetBorlexPage(page));
    // With automatic sizing on, the label could leave the place that the mask gives it.
    label->SetAutoSize(false);
    label->setWordWrap(spec.WordWrap);
    label->SetMaskEditStyles(MaskFont(spec.FontSize).family(), spec.FontSize, spec.FontColor);
    // An alignment of 0, 1 or 2 sets the first, second or third flag, and another value sets none.
    label->SetFontClassAlignment(spec.Alignment == 0, spec.Alignment == 1, spec.Alignment == 2);
    label->setObjectName(u"L"_s + QString::number(page) +
                         QString::number(FController->ItemIndexOnPage(item, page)) + u"S"_s);
    // Text without word wrap needs a line more than it has line breaks, so two breaks make three
    // lines. With word wrap the count is not known here, so room for one line is ensured and the
    // mask's own height has to cover the rest.
    label->setGeometry(TBorlexMaskEditorDetail::FullHeight(
        TBorlexMaskEditorDetail::RectOf(spec.Bounds), MaskFont(spec.FontSize),
        spec.WordWrap ? 1 : int(spec.Text.count(u'\n')) + 1));
    label->setText(spec.Text);
    FStatics.insert(item, label);
}

void TBorlexMaskEditor::AddRadio(int page, TWClass_MaskItem_Radio* item, const TMaskBounds& bounds,
                                 const QString& text, int fontSize, bool checked, bool enabled)
{
    auto* radio = new TBorlexRadioButton(GetBorlexPage(page));
    // Qt would otherwise treat all radio buttons on the sheet as one group and uncheck the others
    // by itself. Here the controller decides, in RadioClicked, and sets the result through
    // SetRadioState.
    radio->setAutoExclusive(false);
    radio->setFont(MaskFont(fontSize));
    radio->setGeometry(TBorlexMaskEditorDetail::RectOf(bounds));
    radio->setObjectName(u"R"_s + QString::number(item->RadioID()));
    radio->setText(text);
    radio->setChecked(checked);
    radio->setEnabled(enabled);
    // The clicked signal comes from the user and not from setChecked, so a state set by the
    // controller does not call it again.
    connect(radio, &QRadioButton::clicked, this,
            [this, item] { Guarded([this, item] { FController->RadioClicked(item); }); });
    FStatics.insert(item, radio);
}

void TBorlexMaskEditor::AddButton(int page, TWClass_MaskItem_Button* item, const TMaskBounds& bounds,
                                  const QString& text, int fontSize, bool enabled)
{
    auto* button = new QPushButton(GetBorlexPage(page));
    button->setFont(MaskFont(fontSize));
    button->setGeometry(TBorlexMaskEditorDetail::RectOf(bounds));
    button->setObjectName(u"B"_s + QString::number(item->ButtonID()));
    button->setText(text);
    button->setEnabled(enabled);
    // A click on the button leaves the focus in the current field, so it causes no focus-out and
    // thus no check of that field.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this,
            [this, item] { Guarded([this, item] { FController->ButtonClicked(item); }); });
    FStatics.insert(item, button);
}

// Creates the widget for a field and fills the pointers the other methods rely on. Either Line or
// Plain ends up set, for single-line or multi-line text, and Widget is the outer control that is
// placed, enabled and given the hint. Dictionary and Combo are set in addition to Plain or Line,
// so code that tests them must do so first.
void TBorlexMaskEditor::AddInputControl(int page, TWClass_MaskItem_Edit* item,
                                        const TMaskInputControlSpec& spec)
{
    TInput input;
    input.Item = item;
    input.Spec = spec;
    input.Page = page;
    QWidget* parent = GetBorlexPage(page);
    switch (spec.Kind) {
    case TMaskControlKind::Memo: {
        auto* memo = new TBorlexMemo(parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        input.Plain = memo;
        input.Widget = memo;
        break;
    }
    case TMaskControlKind::MaskEdit: {
        auto* edit = new TBorlexCxMaskEdit(parent);
        edit->SetEditMask(spec.EditMask);
        input.Line = edit;
        break;
    }
    case TMaskControlKind::IntegerEdit:
    case TMaskControlKind::RealEdit: {
        auto* edit = new TBorlexNumericEdit(parent);
        if (spec.Kind == TMaskControlKind::IntegerEdit)
            edit->SetupNumericEditInteger();
        else
            edit->SetupNumericEdit(spec.Decimals, spec.Signed, spec.General, spec.Exponent);
        // The field check refuses what is no number, with its message at the field.
        edit->Properties().CheckedByOwner = true;
        input.Line = edit;
        break;
    }
    case TMaskControlKind::DictionaryEdit:
    case TMaskControlKind::DictionaryText: {
        auto* edit = new TMaskDictionaryEdit(spec.Kind == TMaskControlKind::DictionaryEdit, parent);
        edit->OnButtonClick = [this, item] {
            Guarded([this, item] { FController->DictionaryButtonClicked(item); });
        };
        input.Dictionary = edit;
        // The inner editor is filed as Plain so that focus, clipboard and change signals work as
        // for a memo, while Widget stays the whole control with its button.
        input.Plain = edit->Editor();
        input.Widget = edit;
        break;
    }
    case TMaskControlKind::DictionaryCombo: {
        auto* combo = new TBorlexPxComboBox(parent);
        // Must come before lineEdit() is read, which is null for a combo box that is not editable.
        combo->setEditable(true);
        input.Combo = combo;
        input.Line = combo->lineEdit();
        input.Widget = combo;
        break;
    }
    // A date is typed as plain text and read later by ControlDate. Kinds without a case of their
    // own also get this text box.
    case TMaskControlKind::TextEdit:
    case TMaskControlKind::DateEdit:
    default: {
        auto* edit = new TBorlexPxTextEdit(parent);
        edit->Properties().EditOnce = spec.EditOnce;
        input.Line = edit;
        break;
    }
    }
    if (!input.Widget)
        input.Widget = input.Line;
    input.Widget->setFont(MaskFont(spec.FontSize));
    input.Widget->setGeometry(TBorlexMaskEditorDetail::RectOf(spec.Bounds));
    input.Widget->setObjectName(u"E"_s + item->FieldName());
    if (!spec.Hint.isEmpty())
        input.Widget->setToolTip(spec.Hint);
    if (input.Line) {
        // A maximum of 0 or less sets no limit on a line edit. The dictionary control below is
        // given the number as it is.
        if (spec.MaxLength > 0)
            input.Line->setMaxLength(spec.MaxLength);
        input.Line->setReadOnly(spec.ReadOnly);
        // The item is captured and looked up again on each change, because the local record here
        // is copied into FInputs and is gone when the method returns. A signal sent before that
        // copy finds no record and is ignored.
        connect(input.Line, &QLineEdit::textChanged, this, [this, item] {
            if (TInput* changed = InputOf(item))
                TextChangedByControl(*changed);
        });
    } else if (input.Plain) {
        if (input.Dictionary) {
            input.Dictionary->SetMaxLength(spec.MaxLength);
            input.Dictionary->SetReadOnly(spec.ReadOnly);
        } else {
            input.Plain->setReadOnly(spec.ReadOnly);
        }
        connect(input.Plain, &QPlainTextEdit::textChanged, this, [this, item] {
            if (TInput* changed = InputOf(item))
                TextChangedByControl(*changed);
        });
    }
    FInputs.insert(item, input);
    // The filter sits on the widget that receives focus and keys, the same one that InputOfWidget
    // compares with. On another widget its events would not be matched to the field.
    if (QWidget* focus = FocusWidget(FInputs[item]))
        focus->installEventFilter(this);
    // Has to follow the insertion, since SetControlSpellCheck looks the field up in FInputs.
    if (spec.SpellCheck)
        SetControlSpellCheck(item, true);
}

// ---- Pages ----------------------------------------------------------------------------------------

int TBorlexMaskEditor::ActivePage() const
{
    return currentIndex();
}

// Turns the page without asking PageChanging, which is asked for presses on a tab. The controller
// still hears of the change through PageChanged.
void TBorlexMaskEditor::SetActivePage(int page)
{
    setCurrentIndex(page);
}

void TBorlexMaskEditor::SetPageCaption(int page, const QString& caption)
{
    setTabText(page, caption);
}

// Handles a left press on a tab. Returning true stops Qt from acting on it, which is needed both
// when the change is refused and when the page has already been turned here.
bool TBorlexMaskEditor::TabBarPress(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int index = tabBar()->tabAt(mouse->position().toPoint());
    // A press beside the tabs or on the current one changes no page, so Qt handles it and the
    // controller is not asked.
    if (index < 0 || index == currentIndex())
        return false;
    bool allowed = true;
    Guarded([this, &allowed] { allowed = FController->PageChanging(); });
    if (!allowed)
        return true;
    // The page was checked: the control that loses the focus is not checked again.
    const bool previous = FController->SkipValidation();
    FController->SetSkipValidation(true);
    setCurrentIndex(index);
    // Put back to its former value rather than to false, so that a caller who had already switched
    // the check off keeps it off.
    FController->SetSkipValidation(previous);
    return true;
}

// ---- Input controls -------------------------------------------------------------------------------

TBorlexMaskEditor::TInput* TBorlexMaskEditor::InputOf(const TWClass_MaskItem_Edit* item)
{
    // The pointer leads into the map itself, so it must not be kept across a change of FInputs. An
    // item without a field gives null, which the callers treat as nothing to do.
    auto found = FInputs.find(item);
    return found == FInputs.end() ? nullptr : &*found;
}

const TBorlexMaskEditor::TInput* TBorlexMaskEditor::InputOf(const TWClass_MaskItem_Edit* item) const
{
    auto found = FInputs.find(item);
    return found == FInputs.end() ? nullptr : &*found;
}

TBorlexMaskEditor::TInput* TBorlexMaskEditor::InputOfWidget(const QObject* widget)
{
    for (TInput& input : FInputs) {
        if (FocusWidget(input) == widget)
            return &input;
    }
    return nullptr;
}

QWidget* TBorlexMaskEditor::FocusWidget(const TInput& input) const
{
    // A combo box also has Line set, so it has to be tested before the line edit.
    if (input.Plain)
        return input.Plain;
    // An editable combo box takes the focus itself (its line edit hands it on).
    if (input.Combo)
        return input.Combo;
    return input.Line;
}

bool TBorlexMaskEditor::HasControl(const TWClass_MaskItem_Edit* item) const
{
    return InputOf(item) != nullptr;
}

// The dictionary control is asked first, as it has Plain set too and its own Text() is the one
// that counts. An item without a field gives an empty text.
QString TBorlexMaskEditor::ControlText(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    if (!input)
        return QString();
    if (input->Dictionary)
        return input->Dictionary->Text();
    if (input->Plain)
        return input->Plain->toPlainText();
    return input->Line ? input->Line->text() : QString();
}

void TBorlexMaskEditor::SetControlText(TWClass_MaskItem_Edit* item, const QString& text)
{
    TInput* input = InputOf(item);
    // Setting the same text again would send change signals and could move the cursor, so it is
    // skipped.
    if (!input || ControlText(item) == text)
        return;
    // While the flag is set, the change signal still reaches ControlChanged but does not mark the
    // field as modified. The old value is restored because such calls can be nested.
    const bool previous = FSettingText;
    FSettingText = true;
    if (input->Dictionary)
        input->Dictionary->SetText(text);
    else if (input->Plain)
        input->Plain->setPlainText(text);
    else if (input->Combo)
        input->Combo->setEditText(text);
    else if (input->Line)
        input->Line->setText(text);
    FSettingText = previous;
}

void TBorlexMaskEditor::TextChangedByControl(TInput& input)
{
    if (!FSettingText)
        input.Modified = true;
    TWClass_MaskItem_Edit* item = input.Item;
    Guarded([this, item] { FController->ControlChanged(item); });
}

// Gives 0.0 for an empty or blank field and -1.0 for text that is no date or whose value is not
// above zero. Callers can thus tell a missing date from a wrong one.
double TBorlexMaskEditor::ControlDate(const TWClass_MaskItem_Edit* item) const
{
    const QString text = ControlText(item).trimmed();
    if (text.isEmpty())
        return 0.0;
    double value = 0.0;
    return Ext_TryUserTextToDateTime(text, value) && value > 0.0 ? value : -1.0;
}

// Applies to mask edits. Other kinds of control give false even when they are empty.
bool TBorlexMaskEditor::ControlMaskEmpty(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    const auto* edit = input ? dynamic_cast<const TBorlexCxMaskEdit*>(input->Line) : nullptr;
    return edit && edit->IsEmptyMaskValue();
}

void TBorlexMaskEditor::SetControlEnabled(TWClass_MaskItem_Edit* item, bool enabled)
{
    if (TInput* input = InputOf(item))
        input->Widget->setEnabled(enabled);
}

bool TBorlexMaskEditor::ControlVisibleEnabled(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    // Asks for enabled and on the current page, not whether the widget is visible, so it also
    // works before the editor is shown. A disabled parent makes the field count as disabled too.
    return input && input->Widget->isEnabled() && input->Page == currentIndex();
}

TWClass_MaskItem_Edit* TBorlexMaskEditor::FocusedItem() const
{
    const QWidget* focus = QApplication::focusWidget();
    for (const TInput& input : FInputs) {
        if (focus && FocusWidget(input) == focus)
            return input.Item;
    }
    return nullptr;
}

void TBorlexMaskEditor::FocusControl(TWClass_MaskItem_Edit* item)
{
    TInput* input = InputOf(item);
    if (!input)
        return;
    // The page is turned first, because a field on a hidden page would not get the focus at once.
    // PageChanging is not asked here.
    if (input->Page != currentIndex())
        setCurrentIndex(input->Page);
    if (QWidget* focus = FocusWidget(*input))
        focus->setFocus(Qt::OtherFocusReason);
}

void TBorlexMaskEditor::SelectControlText(TWClass_MaskItem_Edit* item, int start, int length)
{
    TInput* input = InputOf(item);
    if (!input)
        return;
    if (input->Dictionary) {
        input->Dictionary->Select(start, length);
    } else if (input->Plain) {
        QTextCursor cursor = input->Plain->textCursor();
        // Both ends are kept within the text, since a cursor does not accept a position outside
        // it. In a text of 5 characters, start 3 and length 10 select from 3 to 5.
        cursor.setPosition(std::clamp(start, 0, static_cast<int>(input->Plain->toPlainText().size())));
        cursor.setPosition(
            std::clamp(start + length, 0, static_cast<int>(input->Plain->toPlainText().size())),
            QTextCursor::KeepAnchor);
        input->Plain->setTextCursor(cursor);
    } else if (input->Line) {
        input->Line->setSelection(start, length);
        // A length of 0 selects nothing, so the cursor is placed explicitly.
        if (length == 0)
            input->Line->setCursorPosition(start);
    }
}

int TBorlexMaskEditor::ControlSelStart(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    if (!input)
        return 0;
    if (input->Dictionary)
        return input->Dictionary->SelStart();
    if (input->Plain)
        return input->Plain->textCursor().selectionStart();
    // A line edit reports -1 as the start when nothing is selected, so the cursor position is used
    // instead.
    if (input->Line)
        return input->Line->hasSelectedText() ? input->Line->selectionStart() : input->Line->cursorPosition();
    return 0;
}

int TBorlexMaskEditor::ControlSelLength(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    if (!input)
        return 0;
    if (input->Dictionary)
        return input->Dictionary->SelLength();
    if (input->Plain) {
        const QTextCursor cursor = input->Plain->textCursor();
        return cursor.selectionEnd() - cursor.selectionStart();
    }
    return input->Line ? static_cast<int>(input->Line->selectedText().size()) : 0;
}

bool TBorlexMaskEditor::ControlModified(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    return input && input->Modified;
}

void TBorlexMaskEditor::SetControlModified(TWClass_MaskItem_Edit* item, bool modified)
{
    if (TInput* input = InputOf(item)) {
        input->Modified = modified;
        // Clearing the flag makes the current text the one that CancelControl goes back to, so the
        // text must be set before this call. After clearing at "12", typing "123" and cancelling
        // gives "12" again.
        if (!modified)
            input->EnteredText = ControlText(item);
    }
}

void TBorlexMaskEditor::SetControlHint(TWClass_MaskItem_Edit* item, const QString& hint)
{
    if (TInput* input = InputOf(item))
        input->Widget->setToolTip(hint);
}

QStringList TBorlexMaskEditor::ComboItems(const TWClass_MaskItem_Edit* item) const
{
    const TInput* input = InputOf(item);
    const auto* combo = input ? dynamic_cast<const TBorlexPxComboBox*>(input->Combo) : nullptr;
    return combo ? combo->ComboBoxEditItems() : QStringList();
}

void TBorlexMaskEditor::SetComboItems(TWClass_MaskItem_Edit* item, const QStringList& items)
{
    TInput* input = InputOf(item);
    auto* combo = input ? dynamic_cast<TBorlexPxComboBox*>(input->Combo) : nullptr;
    if (!combo)
        return;
    // Filling the list can change the text in the box, so the text is kept and put back. With the
    // flag set, this does not count as typing by the user.
    const bool previous = FSettingText;
    FSettingText = true;
    const QString text = combo->currentText();
    combo->SetComboItems(items);
    combo->setEditText(text);
    FSettingText = previous;
}

// Checks a field and, if it was changed and is accepted, hands its value to the controller.
// Returns false when the check refuses it. An unchanged field is checked as well but not handed
// over.
bool TBorlexMaskEditor::CommitInput(TInput& input)
{
    TWClass_MaskItem_Edit* item = input.Item;
    bool valid = true;
    Guarded([&] {
        valid = FController->ControlValidate(item);
        if (valid && input.Modified) {
            FController->ControlEditValueChanged(item);
            // Cleared after the controller has taken the value, so a failure in that step leaves
            // the field marked as modified. EnteredText is then read from the control, so it
            // matches what is shown after the step.
            input.Modified = false;
            input.EnteredText = ControlText(item);
        }
    });
    return valid;
}

void TBorlexMaskEditor::PostControl(TWClass_MaskItem_Edit* item)
{
    if (TInput* input = InputOf(item))
        CommitInput(*input);
}

void TBorlexMaskEditor::CancelControl(TWClass_MaskItem_Edit* item)
{
    TInput* input = InputOf(item);
    if (!input || !input->Modified)
        return;
    SetControlText(item, input->EnteredText);
    // If the user has typed back to the old text, SetControlText returns without a signal, so the
    // controller is told here in every case.
    Guarded([this, item] { FController->ControlChanged(item); });
    input->Modified = false;
}

void TBorlexMaskEditor::ClipboardCommand(TWClass_MaskItem_Edit* item, int command)
{
    TInput* input = InputOf(item);
    if (!input)
        return;
    if (input->Plain) {
        // Command 0 cuts, 1 copies and any other number pastes. A dictionary field is served here
        // too, through its inner editor.
        command == 0 ? input->Plain->cut() : command == 1 ? input->Plain->copy() : input->Plain->paste();
    } else if (input->Line) {
        command == 0 ? input->Line->cut() : command == 1 ? input->Line->copy() : input->Line->paste();
    }
}

void TBorlexMaskEditor::SetControlSpellCheck(TWClass_MaskItem_Edit* item, bool enabled)
{
    TInput* input = InputOf(item);
    if (!input)
        return;
    // The request comes back to the controller with the item rather than the widget. Controls that
    // are none of the three kinds below are left as they are.
    const TOnSpellCheck handler = [this, item](QWidget*, TBorlexEditSpellChecker& checker) {
        Guarded([&] { FController->SpellCheckRequest(item, checker); });
    };
    if (input->Dictionary)
        input->Dictionary->SetSpellCheckHandler(enabled ? handler : TOnSpellCheck());
    else if (auto* combo = dynamic_cast<TBorlexPxComboBox*>(input->Combo))
        combo->SetSpellCheckHandler(enabled, handler);
    else if (auto* numeric = dynamic_cast<TBorlexNumericEdit*>(input->Line))
        numeric->SetSpellCheckHandler(enabled, handler);
}

// ---- Static items ---------------------------------------------------------------------------------

QWidget* TBorlexMaskEditor::ControlOf(const TWClass_MaskItem_Basic* item) const
{
    // The map is keyed by edit items while the caller may hold any kind of mask item, so the
    // fields are searched by comparing pointers. The result is the outer control, not the part
    // that takes the focus, or null if the item has no widget.
    for (const TInput& input : FInputs) {
        if (input.Item == item)
            return input.Widget;
    }
    return FStatics.value(item);
}

QList<QWidget*> TBorlexMaskEditor::Bevels(int page) const
{
    return FBevels.value(page);
}

void TBorlexMaskEditor::SetLabelText(TWClass_MaskItem_Label* item, const QString& text)
{
    // The cast gives null both for an item that has no widget and for one of another kind, so the
    // call then does nothing. The other setters for static items work the same way.
    if (auto* label = qobject_cast<QLabel*>(FStatics.value(item)))
        label->setText(text);
}

QString TBorlexMaskEditor::LabelText(const TWClass_MaskItem_Label* item) const
{
    const auto* label = qobject_cast<const QLabel*>(FStatics.value(item));
    return label ? label->text() : QString();
}

void TBorlexMaskEditor::SetRadioText(TWClass_MaskItem_Radio* item, const QString& text)
{
    if (auto* radio = qobject_cast<QRadioButton*>(FStatics.value(item)))
        radio->setText(text);
}

void TBorlexMaskEditor::SetRadioState(TWClass_MaskItem_Radio* item, bool checked, bool enabled)
{
    if (auto* radio = qobject_cast<QRadioButton*>(FStatics.value(item))) {
        radio->setChecked(checked);
        radio->setEnabled(enabled);
    }
}

void TBorlexMaskEditor::SetButtonText(TWClass_MaskItem_Button* item, const QString& text)
{
    if (auto* button = qobject_cast<QPushButton*>(FStatics.value(item)))
        button->setText(text);
}

void TBorlexMaskEditor::SetButtonEnabled(TWClass_MaskItem_Button* item, bool enabled)
{
    if (auto* button = qobject_cast<QPushButton*>(FStatics.value(item)))
        button->setEnabled(enabled);
}

bool TBorlexMaskEditor::ButtonEnabled(const TWClass_MaskItem_Button* item) const
{
    const auto* button = qobject_cast<const QPushButton*>(FStatics.value(item));
    return button && button->isEnabled();
}

void TBorlexMaskEditor::SetButtonHint(TWClass_MaskItem_Button* item, const QString& hint)
{
    if (auto* button = qobject_cast<QPushButton*>(FStatics.value(item)))
        button->setToolTip(hint);
}

// ---- Dialogs --------------------------------------------------------------------------------------

bool TBorlexMaskEditor::ChooseFile(const QString& initialFolder, QString& fileName)
{
    // The slash marks the start value as a folder, so "/data/in" becomes "/data/in/". The variable
    // then receives the chosen file, and the caller's fileName stays untouched if the dialog is
    // cancelled.
    QString chosen = initialFolder.isEmpty() ? QString() : initialFolder + u'/';
    if (!ExecuteOpenFileDialog(LocalizedString(1689), chosen))
        return false;
    fileName = chosen;
    return true;
}

void TBorlexMaskEditor::OpenInBrowser(const QString& path)
{
    // fromUserInput takes a web address as well as an absolute file path, and the desktop picks
    // the program that opens it.
    QDesktopServices::openUrl(QUrl::fromUserInput(path));
}

bool TBorlexMaskEditor::EditCoordinates(TWClass_BorlexObject& object, const QString& objectType,
                                        bool editAllowed, QStringList& changedFields)
{
    return objectType.isEmpty()
               ? EditCoordinates_KRU2STAM(&object, changedFields, editAllowed)
               : EditCoordinates_ByObjectType(&object, changedFields, editAllowed, objectType);
}

// ---- Events ---------------------------------------------------------------------------------------

bool TBorlexMaskEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Takes presses on the tab bar and the focus and key events of the fields. Focus events are
    // passed on afterwards, so the widget still handles them itself, while a consumed key or a
    // handled tab press ends here.
    if (watched == tabBar()) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            return TabBarPress(event);
        return TBorlexPageControl::eventFilter(watched, event);
    }
    TInput* input = InputOfWidget(watched);
    if (!input)
        return TBorlexPageControl::eventFilter(watched, event);
    TWClass_MaskItem_Edit* item = input->Item;
    switch (event->type()) {
    case QEvent::FocusIn:
        Guarded([this, item] { FController->ControlEntered(item); });
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu over the editor takes the focus for a moment only.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        const bool tabOut = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        // A click outside the mask (the tree, the grid, the layer preview) is checked by the
        // window, which asks before it leaves: one message for one mistake.
        const QWidget* next = QApplication::focusWidget();
        // Qt has already set the new focus widget when the focus-out arrives, so it shows where
        // the user is going. Leaving by Tab never counts as leaving the mask, nor does a focus
        // that goes nowhere.
        const bool leavesMask = !tabOut && next && next != this && !isAncestorOf(next);
        if (leavesMask && input->Modified) {
            // A text the check refuses stays in the field until the window's check shows it.
            bool acceptable = false;
            Guarded([&] { acceptable = FController->ControlAcceptable(item); });
            if (acceptable)
                CommitInput(*input);
            break;
        }
        // The order matters: CommitInput has effects, so it runs just when checking is on and the
        // field was changed. With checking off, the field is left as it is and its exit is still
        // reported below.
        if (!FController->SkipValidation() && input->Modified && !CommitInput(*input)) {
            // The focus is still on its way to another widget, so it is taken back in the next
            // turn of the event loop. The guarded pointer covers a field deleted in the meantime.
            QPointer<QWidget> focus = FocusWidget(*input);
            QTimer::singleShot(0, this, [focus] {
                if (focus)
                    focus->setFocus(Qt::OtherFocusReason);
            });
            break;
        }
        const bool backwards = reason == Qt::BacktabFocusReason;
        // Reported after the focus change is complete, so the controller can move the focus
        // itself. With the editor as context, the call is dropped if the editor is destroyed
        // first.
        QTimer::singleShot(0, this, [this, item, tabOut, backwards] {
            Guarded([&] { FController->ControlExit(item, tabOut, backwards); });
        });
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
        const bool alt = modifiers.testFlag(Qt::AltModifier);
        bool consumed = false;
        Guarded([&] {
            // The field's own keys come first, then the commit on Enter, then the keys of the
            // whole editor. If the check refuses the text on Enter, the field stays modified and
            // EditorKey still gets the key.
            consumed = FController->ControlKey(item, key->key(), shift, ctrl, alt);
            if (!consumed && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                // The field takes its value before the check of the Enter key.
                if (input->Modified && FController->ControlValidate(item)) {
                    FController->ControlEditValueChanged(item);
                    input->Modified = false;
                }
            }
            if (!consumed)
                consumed = FController->EditorKey(key->key(), shift, ctrl, alt);
        });
        // The widget never sees a consumed key, so an Enter used by the controller adds no line
        // break to a memo.
        if (consumed)
            return true;
        break;
    }
    default:
        break;
    }
    return TBorlexPageControl::eventFilter(watched, event);
}

// Gets keys that a child widget has not accepted, as Qt passes these up to the parent. A key from
// a field can therefore reach EditorKey a second time here, after the filter has already offered
// it once.
void TBorlexMaskEditor::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    bool consumed = false;
    Guarded([&] {
        consumed = FController->EditorKey(event->key(), modifiers.testFlag(Qt::ShiftModifier),
                                          modifiers.testFlag(Qt::ControlModifier),
                                          modifiers.testFlag(Qt::AltModifier));
    });
    if (!consumed)
        TBorlexPageControl::keyPressEvent(event);
}
