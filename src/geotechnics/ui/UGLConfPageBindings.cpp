/*
 * Builds input controls down one column and ties them to numbered properties of whatever object
 * the frame holds at that moment. The Add methods place a control, connect its signal and append a
 * function to FFills; Fill runs those functions to bring the object's values into the controls. In
 * the other direction the signal handlers store the input at once and then notify the frame. They
 * look up the object anew on each signal and do nothing during setup or without an object, so one
 * set of controls can serve one object after another.
 */
#include "geotechnics/ui/UGLConfPageBindings.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/editors/TUGLConfigEditor.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "foundation/text/TBorlexStringList.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace UGLConfPageBindingsDetail {

// The object model's code "the selected object's name changed".
constexpr uint16_t ChangeName = 208;
// Sent for stored input that does not rename the object, and after its translations were edited.
constexpr uint16_t ChangeProperty = 296;
constexpr uint16_t TextCreate = 1722;
// "Enter a file name without folder first."
constexpr uint16_t TextCreateNeedsName = 12120;

} // namespace UGLConfPageBindingsDetail

// The panel is looked up during construction, so the frame must already have it. The frame pointer
// is kept but not owned.
TUGLConfPageBindings::TUGLConfPageBindings(TW3PropertyFrame* frame, int left, int width)
    : FFrame(frame), FColumn(frame->FindFramePanel(), left, width), FLeft(left), FWidth(width)
{
}

TBorlexSpinEdit* TUGLConfPageBindings::AddGUID(uint8_t ident)
{
    using namespace UGLConfPageBindingsDetail;
    FColumn.Label(u"LBID"_s, u"GUID:"_s);
    auto* edit = FColumn.Add<TBorlexSpinEdit>(u"EDGUID"_s);
    edit->SetSpinValueType(vtInteger);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    edit->SetIncrement(1);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    TW3PropertyFrame* frame = FFrame;
    // A GUID outside 0..100 or no number is refused by the edit when it is left.
    QObject::connect(edit, &QAbstractSpinBox::editingFinished, frame, [frame, edit, ident] {
        TW_Borlex* object = frame->GetPropertyClassObject();
        // An empty or refused entry leaves the stored GUID untouched.
        if (frame->InSetup() || !object || edit->IsEmpty() || !edit->TypedTextRefusal().isEmpty())
            return;
        ApplicationRunGuarded([frame, edit, ident, object] {
            const uint16_t guid = TUGLConfigEditor::MaskHeaderGUID(edit->Value());
            // Qt also sends editingFinished when the edit is left without a change. Without this
            // comparison, merely tabbing through the field would report a new name.
            if (guid == object->GetPVWord16(ident))
                return;
            // The value is stored before the frame is told, so whoever reacts to the notice finds
            // the new GUID in the object.
            object->SetPVWord16(ident, guid);
            frame->RefreshClassName();
            frame->PropertyChange(ChangeName);
        });
    });
    FFills.push_back([edit, ident](TW_Borlex& object) { edit->SetValue(object.GetPVWord16(ident)); });
    return edit;
}

TBorlexEdit* TUGLConfPageBindings::AddText(const QString& name, const QString& caption, uint8_t ident,
                                           TTextRule rule, bool upperCase, int maxLength, bool renames)
{
    // The name is the common stem of both controls: "File" gives the label LBFile and the edit
    // EDFile.
    FColumn.Label(u"LB"_s + name, caption);
    auto* edit = FColumn.Add<TBorlexEdit>(u"ED"_s + name);
    BindText(edit, ident, rule, upperCase, maxLength, renames);
    return edit;
}

TBorlexButtonEdit*
TUGLConfPageBindings::AddTranslatedName(const QString& caption, uint8_t ident,
                                        std::function<TWClass_LocalizeStrings*(TW_Borlex&)> translations)
{
    FColumn.Label(u"LBName"_s, caption);
    auto* edit = FColumn.Add<TBorlexButtonEdit>(u"EDName"_s);
    edit->SetButtonGlyph(btglyph_3Dots);
    // Length 0 sets no limit of its own, and the last argument makes every typed change rename the
    // node.
    BindText(edit, ident, tr_AsTyped, false, 0, true);
    // The translations of the name: the edit keeps showing the name itself.
    edit->SetButtonHint(LocalizedStringEllipsis(1880));
    if (!HasLocalizeStringsDialog())
        DisableNotBuilt(*edit->Button());
    TW3PropertyFrame* frame = FFrame;
    edit->OnButtonClick = [frame, edit, translations](QObject*) {
        TW_Borlex* object = frame->GetPropertyClassObject();
        // The dialog changes the object just as typing does, so an edit that is disabled or
        // read-only blocks it too.
        if (frame->InSetup() || !object || !edit->isEnabled() || edit->isReadOnly())
            return;
        ApplicationRunGuarded([frame, edit, object, &translations] {
            TWClass_LocalizeStrings* strings = translations(*object);
            if (!strings)
                return;
            // The dialog opens 5 pixels in from the left and 5 below the edit: for an edit 24 high
            // that is the local point (5, 29).
            const QPoint at = edit->mapToGlobal(QPoint(5, edit->height() + 5));
            // The translations are edited through the pointer, so nothing is stored here; the
            // frame is notified only when the dialog returns true.
            if (ExecuteLocalizeStringsDialog(strings, LocalizedString(1880), at))
                frame->PropertyChange(UGLConfPageBindingsDetail::ChangeProperty);
        });
    };
    return edit;
}

void TUGLConfPageBindings::BindText(TBorlexCustomEdit* edit, uint8_t ident, TTextRule rule, bool upperCase,
                                    int maxLength, bool renames)
{
    using namespace UGLConfPageBindingsDetail;
    // With 0 the edit keeps QLineEdit's own default limit.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    TW3PropertyFrame::SetControlIdent(edit, ident);
    TW3PropertyFrame* frame = FFrame;
    // textEdited comes from user input and not from setText, so neither Fill nor the upper-case
    // replacement below starts this handler again. The lambda captures this to reach Refresh, so
    // the bindings object has to live as long as the edit can send signals.
    QObject::connect(edit, &QLineEdit::textEdited, frame,
                     [this, frame, edit, ident, rule, upperCase, renames](QString text) {
                         TW_Borlex* object = frame->GetPropertyClassObject();
                         if (frame->InSetup() || !object)
                             return;
                         if (upperCase && text != text.toUpper()) {
                             text = text.toUpper();
                             // The caret is read first because setText moves it to the end. Typing
                             // "b" between the letters of "AC" gives "AbC" with the caret at 2;
                             // the text becomes "ABC" and the caret goes back to 2.
                             const int caret = edit->cursorPosition();
                             // The guard ends with this block, so the storing and the notices
                             // below run outside setup.
                             TW3PropertyFrame::TSetupGuard guard(frame);
                             edit->setText(text);
                             edit->setCursorPosition(caret);
                         }
                         ApplicationRunGuarded([&] {
                             // Only the stored value is trimmed, not the text in the edit. With
                             // tr_Trim, "Silt " is stored as "Silt" while the blank stays visible,
                             // so the user can go on typing a second word.
                             object->SetPVString(ident, rule == tr_Trim        ? text.trimmed()
                                                        : rule == tr_TrimRight ? WithoutTrailingBlanks(text)
                                                                               : text);
                             // Runs after the store, since the refresh functions read the object
                             // and would otherwise see the previous text.
                             Refresh();
                             if (renames)
                                 frame->RefreshClassName();
                             frame->PropertyChange(renames ? ChangeName : ChangeProperty);
                         });
                     });
    FFills.push_back([edit, ident](TW_Borlex& object) { ShowGrainText(edit, object.GetPVString(ident)); });
}

TBorlexButton* TUGLConfPageBindings::AddCreateButton(const QString& name, TBorlexEdit* edit,
                                                     TUGLDictionaryCreation::TTarget target)
{
    using namespace UGLConfPageBindingsDetail;
    constexpr int ButtonWidth = 84;
    auto* button = new TBorlexButton(edit->parentWidget());
    button->setObjectName(name);
    button->SetCaptionAndGlyph(TextCreate, int(GlyphI_Plus));
    // Taken before the edit shrinks, because the button is placed from the original right end. The
    // edit must therefore have its final geometry when this method is called.
    const QRect at = edit->geometry();
    edit->resize(at.width() - ButtonWidth - 6, at.height());
    // An edit at left 10 and 300 wide shrinks to 210 and ends at pixel 219. Its old right() is
    // 309, so the button starts at 309 - 84 + 1 = 226, which leaves a gap of 6 pixels.
    button->setGeometry(at.right() - ButtonWidth + 1, at.top() - 1, ButtonWidth, at.height() + 2);
    TW3PropertyFrame* frame = FFrame;
    QObject::connect(button, &QPushButton::clicked, frame, [frame, target] {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object)
            return;
        ApplicationRunGuarded([object, target] { TUGLDictionaryCreation::Create(*object, target); });
    });
    const auto follow = [button, target](TW_Borlex& object) {
        const bool can = TUGLDictionaryCreation::CanCreate(object, target);
        button->setEnabled(can);
        button->setToolTip(LocalizedString(can ? TextCreate : TextCreateNeedsName));
    };
    // Registered twice: Fill sets the button for a newly shown object, and Refresh keeps it in
    // step while the descriptor is being typed.
    FFills.push_back(follow);
    FRefreshes.push_back(follow);
    return button;
}

// Called from BindText alone, so the registered functions follow text input and not flags, GUIDs
// or translation types.
void TUGLConfPageBindings::Refresh()
{
    TW_Borlex* object = FFrame->GetPropertyClassObject();
    if (!object)
        return;
    for (const auto& refresh : FRefreshes)
        refresh(*object);
}

TBorlexCheckBox* TUGLConfPageBindings::AddFlag(const QString& name, const QString& caption, uint8_t ident)
{
    using namespace UGLConfPageBindingsDetail;
    auto* box = FColumn.Add<TBorlexCheckBox>(name);
    box->setText(caption);
    TW3PropertyFrame::SetControlIdent(box, ident);
    TW3PropertyFrame* frame = FFrame;
    // clicked is sent for user action and not by setChecked, so filling the box stores nothing
    // back.
    QObject::connect(box, &QCheckBox::clicked, frame, [frame, ident](bool checked) {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object)
            return;
        ApplicationRunGuarded([&] {
            object->SetPVBoolean(ident, checked);
            frame->PropertyChange(ChangeProperty);
        });
    });
    FFills.push_back([box, ident](TW_Borlex& object) { box->setChecked(object.GetPVBoolean(ident)); });
    return box;
}

QComboBox* TUGLConfPageBindings::AddTranslationType(const QString& name, const QString& caption,
                                                    uint8_t ident)
{
    using namespace UGLConfPageBindingsDetail;
    FColumn.Label(u"lbl_"_s + name, caption);
    auto* list = FColumn.Add<TBorlexCBDropDownList>(u"ddl_"_s + name);
    TW3PropertyFrame::SetControlIdent(list, ident);
    TW3PropertyFrame* frame = FFrame;
    QObject::connect(list, &QComboBox::activated, frame, [frame, list, ident](int index) {
        TW_Borlex* object = frame->GetPropertyClassObject();
        if (frame->InSetup() || !object || index < 0)
            return;
        ApplicationRunGuarded([&] {
            // The number is found from the entry's text and not from its index, so the order of
            // the list has no influence on what is stored.
            object->SetPVInt32(ident, TWClass_TranslationTypes::TypeNumberOfName(list->itemText(index)));
            frame->PropertyChange(ChangeProperty);
        });
    });
    FFills.push_back([list, ident](TW_Borlex& object) {
        // The names are loaded at the first fill; later fills keep the entries already there.
        if (list->count() == 0) {
            TBorlexStringList names;
            TranslationTypes().GetTypeNames(names);
            list->addItems(names.ToQStringList());
        }
        // The entry of the stored number; none when no type has it.
        int selected = -1;
        // The loop ends at the first match. If no entry matches, selected stays -1 and the list
        // shows no choice.
        for (int i = 0; i < list->count() && selected < 0; ++i)
            if (TWClass_TranslationTypes::TypeNumberOfName(list->itemText(i)) == object.GetPVInt32(ident))
                selected = i;
        list->setCurrentIndex(selected);
    });
    return list;
}

// Runs the functions in the order the controls were added. Without an object it returns early, and
// the controls keep what they showed before.
void TUGLConfPageBindings::Fill()
{
    TW_Borlex* object = FFrame->GetPropertyClassObject();
    if (!object)
        return;
    for (const auto& fill : FFills)
        fill(*object);
}
