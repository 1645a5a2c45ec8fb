/*
 * Drives the property frames of fonts, lines, texts, text frames and polyline points by keys,
 * clicks and pastes, and checks what the edited object then holds. The bulk is table driven: a row
 * names a factory for the objects, the frame class, the edit and a predicate, and a parameterised
 * test opens the frame, runs the edit and looks at the notes the host recorded. A sample owns its
 * element tree, OpenFrame turns it into a filled frame, and small helpers send the input. Objects
 * are built before the host and the frame, so they outlive both. Separate tests cover refused
 * input, long names, rich text, help mode and angle steps.
 */
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "SignPickerSteps.h"
#include "TW_SignRegistriesScope.h"
#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/IBorlexSignCells.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "graphics/elements/lines/ui/TWFRM_NamedLine.h"
#include "graphics/elements/lines/ui/TWFRM_PolyPointAbs.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_NamedFont.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "graphics/elements/text/TW_TextFrame.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/ui/TWFRM_Font.h"
#include "graphics/elements/text/ui/TWFRM_FontAngle.h"
#include "graphics/elements/text/ui/TWFRM_FontAngleHorAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicAngle.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicAngleHorAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicSpecialAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontExtended.h"
#include "graphics/elements/text/ui/TWFRM_FontOpaque.h"
#include "graphics/elements/text/ui/TWFRM_FontRTFOptions.h"
#include "graphics/elements/text/ui/TWFRM_FontSpecialAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontVertAlign.h"
#include "graphics/elements/text/ui/TWFRM_NamedFont.h"
#include "graphics/elements/text/ui/TWFRM_RTFSimpleText.h"
#include "graphics/elements/text/ui/TWFRM_RTFVarTextMacro.h"
#include "graphics/elements/text/ui/TWFRM_SimpleText.h"
#include "graphics/elements/text/ui/TWFRM_TextDrawOption.h"
#include "graphics/elements/text/ui/TWFRM_TextFrame.h"
#include "graphics/elements/text/ui/TWFRM_UserText.h"
#include "graphics/elements/text/ui/TWFRM_VarTextMacro.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_BasicRTF.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include <QTextEdit>
#include <QToolButton>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace ElementStyleFramesTestDetail {

// Replaces the field's text as a user does: everything selected, the new text typed key by key,
// left by Tab.
void TypeInto(QWidget* field, const QString& text)
{
    // The field may be a line edit itself or a composite control that has one inside, so a failed
    // cast falls back to the first line edit among its children.
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        edit = field->findChild<QLineEdit*>();
    // A fatal assertion leaves just this helper, not the calling test, and it needs a void return
    // type. A failed lookup is therefore recorded while the caller runs on.
    ASSERT_NE(edit, nullptr);
    // A widget receives keyboard focus only in the active window, and the later loss of focus on
    // Tab depends on having had it.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    // keyClicks sends nothing for an empty string, so the selected old text has to be deleted
    // explicitly to leave the field empty.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // Tab takes the focus away, and on that a line edit emits editingFinished. The range and
    // number checks of the fields are exercised by this step.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Pastes the text over the field's text and leaves it by Tab.
void PasteInto(QWidget* field, const QString& text)
{
    // Unlike TypeInto there is no search among the children: the field has to be a line edit
    // itself.
    auto* edit = qobject_cast<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr);
    // The text arrives in one paste instead of one event per key, which keeps names of 10000
    // characters quick. The application clipboard keeps this text afterwards.
    QApplication::clipboard()->setText(text);
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Also used on labels and radio buttons, so it takes a plain widget and sends a real mouse click
// instead of calling click().
void ClickButton(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    // The point lies 4 pixels from the left edge at half height, where a check box or radio button
    // has its indicator. The middle of a wide box can lie beyond its label, where Qt's check boxes
    // ignore a click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

// Types the start of an entry into a pick list, as a user picks by the keyboard.
void PickByKeys(QWidget* box, const QString& start)
{
    // With an empty start no key is sent. Callers use that to activate the window and focus the
    // list before they send Key_Down themselves.
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    QTest::keyClicks(box, start);
}

// The control of that name in the frame (its sub-frames included).
QWidget* Control(const TW3PropertyFrame* frame, const QString& name)
{
    // findChild searches by object name through all levels and gives null when nothing matches.
    // When sub-frames may share a control name, SubControl pins the search to one of them.
    return frame->findChild<QWidget*>(name);
}

// A control inside the named sub-frame.
QWidget* SubControl(const TW3PropertyFrame* frame, const QString& subFrame, const QString& name)
{
    // Two steps: first the sub-frame by its object name, then the control below it. Either one not
    // being found gives null, which ClickButton and PickByKeys turn into a recorded failure.
    const auto* sub = frame->findChild<TW3PropertyFrame*>(subFrame);
    return sub ? sub->findChild<QWidget*>(name) : nullptr;
}

// Finds the tree item that stands for exactly this object, compared by address and not by its
// text. Null means the tree does not show the object, and OpenFrame relies on that to pick its
// other path.
QTreeWidgetItem* NodeOf(const TBorlexTreeView* tree, const TW_Borlex* object)
{
    // The iterator takes a non-const tree, hence the const_cast; the walk itself changes nothing.
    for (QTreeWidgetItemIterator it(const_cast<TBorlexTreeView*>(tree)); *it; ++it) {
        if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
            return *it;
    }
    return nullptr;
}

// The objects of one case: what the tree shows, the object whose node is clicked and the object
// that reports the edit.
struct TSample
{
    // Owns the whole element tree. The two raw pointers below point into it, so they stay valid
    // when the sample is moved and end with the root.
    std::unique_ptr<TW_Borlex> Root;
    // The object whose node is clicked, or on which the frame is made.
    TW_Borlex* Edited = nullptr;
    // The object expected as sender in the last note. It differs from Edited when the frame also
    // edits a contained object: the node of a named font is clicked, but a size change comes from
    // the font inside it.
    TW_Borlex* Reporter = nullptr;
};

// One edit in one frame: the frame the clicked node opens, what the user does there, what is then
// stored and the change code the element hears.
struct TFrameEdit
{
    // Becomes the last part of the gtest name, so it must be unique within the table and may hold
    // only letters, digits and underscores.
    const char* Name;
    // A factory and not a finished sample: parameters are copied and shared by gtest, while a
    // sample owns its tree and cannot be copied. A test thus starts from fresh objects.
    std::function<TSample()> Make;
    // Identifies the expected class by address: the registry's answer is compared with this
    // pointer. For a direct case it is also the class that is created.
    const TW3PropertyFrameClass* Frame;
    std::function<void(TW3PropertyFrame*)> Edit;
    // Runs after the edit and the pending events. It reads the value from the object and not from
    // the control, so it shows that the value really arrived there.
    std::function<bool(const TSample&)> Stored;
    // Compared with the second part of the last note, so an edit made of several steps is judged
    // by the code of its final report.
    uint16_t Code;
    // The owner that opens the frame belongs to another subsystem: the frame is made on the object.
    bool Direct = false;
};

// The colour of the entry of the default colour table.
uint32_t TableColor(int32_t entry)
{
    // Called from the Stored predicates, so the table is read while the fixture's registries are
    // in place and not earlier, when the list of cases is built.
    return IBorlexSignCells::Current().ColorAt(sbsColor, QString(), entry);
}

// Gives null when the reporter is not a font. The predicates use the result directly, so it
// belongs with samples whose Reporter is one.
TWClass_Font* FontOf(const TSample& s)
{
    return dynamic_cast<TWClass_Font*>(s.Reporter);
}

// A user text's font: it opens the font frame with alignment, angle and background.
TSample UserTextFont()
{
    TSample s;
    auto text = TW_Borlex::CreateRoot<TWClass_UserText>();
    // Both pointers are taken before the move in the next line, because the local unique_ptr is
    // empty after it. The other factories keep the same order.
    s.Edited = s.Reporter = text->Font();
    s.Root = std::move(text);
    return s;
}

// A user text's font whose stored character set (the Macintosh set) no face offers.
TSample MacFontCharSet()
{
    TSample s = UserTextFont();
    // FontOf works here already because UserTextFont has set Reporter to the font.
    FontOf(s)->SetFontCharSet(77);
    return s;
}

// The font of a rich text block.
TSample RichTextFont()
{
    TSample s;
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    // The flag on the text parameters decides the font's frame: with it the cases expect
    // TWFRM_FontRTFOptions, while the font of a user text is expected to open TWFRM_Font.
    textOut->TextParams()->SetAsRTF(true);
    s.Edited = s.Reporter = textOut->Font();
    s.Root = std::move(textOut);
    return s;
}

// The named entry is the root itself, so its node is the top one in the tree, and a change of name
// is reported by the entry.
TSample NamedFont()
{
    TSample s;
    auto named = TW_Borlex::CreateRoot<TWClass_NamedFont>();
    named->SetEntryName(u"Titel"_s);
    s.Edited = s.Reporter = named.get();
    s.Root = std::move(named);
    return s;
}

// Same tree and same clicked node as NamedFont; just the expected sender changes to the font
// inside the entry.
TSample NamedFontsFont()
{
    TSample s = NamedFont();
    // The static_cast holds because NamedFont has just created a root of exactly this type.
    s.Reporter = static_cast<TWClass_NamedFont*>(s.Root.get())->Font();
    return s;
}

// A font on its own: the frame is made on it directly (no owner chooses it).
TSample LooseFont()
{
    TSample s;
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    s.Edited = s.Reporter = font.get();
    s.Root = std::move(font);
    return s;
}

// The line counterpart of NamedFont: one named entry as root, which is clicked and reports its own
// name.
TSample NamedLine()
{
    TSample s;
    auto named = TW_Borlex::CreateRoot<TWClass_NamedLine>();
    named->SetEntryName(u"Rand"_s);
    s.Edited = s.Reporter = named.get();
    s.Root = std::move(named);
    return s;
}

// For edits in the line sub-frame of a named line: the entry is clicked, the contained line
// reports.
TSample NamedLinesLine()
{
    TSample s = NamedLine();
    s.Reporter = static_cast<TWClass_NamedLine*>(s.Root.get())->Line();
    return s;
}

// Gives null unless the reporter is a line, so it goes with NamedLinesLine and TextFramesLine.
TWClass_Line* LineOf(const TSample& s)
{
    return dynamic_cast<TWClass_Line*>(s.Reporter);
}

// A point of a user polyline placed in axis values.
TSample AxisPoint()
{
    TSample s;
    auto polyLine = TW_Borlex::CreateRoot<TWClass_UserPolyLine>();
    // Points in axis values are the ones for which the cases expect TWFRM_PolyPointAbs.
    polyLine->SetAbsoluteCoords(true);
    // The third and fourth arguments become RX 1.0 and RY 2.0. The two differ so that a case can
    // see that typing X leaves Y alone, and a refused X can be checked against 1.0.
    s.Edited = s.Reporter = polyLine->PolyPoints()->AddPoint(0, 0, 1.0, 2.0, false);
    s.Root = std::move(polyLine);
    return s;
}

// Gives null unless the reporter is a polyline point.
TWClass_PolyPoint* PointOf(const TSample& s)
{
    return dynamic_cast<TWClass_PolyPoint*>(s.Reporter);
}

// The user text itself as root, in contrast to UserTextFont, which builds the same element but
// edits its font.
TSample UserText()
{
    TSample s;
    auto text = TW_Borlex::CreateRoot<TWClass_UserText>();
    s.Edited = s.Reporter = text.get();
    s.Root = std::move(text);
    return s;
}

// Gives null unless the reporter is a user text, so it does not fit the font samples made from
// one.
TWClass_UserText* UserTextOf(const TSample& s)
{
    return dynamic_cast<TWClass_UserText*>(s.Reporter);
}

TSample DrawOption()
{
    TSample s;
    auto option = TW_Borlex::CreateRoot<TWClass_TextDrawOption>();
    // Starts switched off, so that the single click of the case has to end in DoDraw being true.
    option->SetDoDraw(false);
    s.Edited = s.Reporter = option.get();
    s.Root = std::move(option);
    return s;
}

// The draw option is clicked, while its font is expected as the sender of a size change.
TSample DrawOptionsFont()
{
    TSample s = DrawOption();
    s.Reporter = static_cast<TWClass_TextDrawOption*>(s.Root.get())->Font();
    return s;
}

// The frame of a plain text block, and its intermediate line.
TSample TextFrame()
{
    TSample s;
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    s.Edited = s.Reporter = textOut->TextFrame();
    s.Root = std::move(textOut);
    return s;
}

// The text frame is clicked, while its intermediate line reports the width typed in the sub-frame.
TSample TextFramesLine()
{
    TSample s = TextFrame();
    // The root is the text output and not the frame, so the way to the line leads through
    // TextFrame() again.
    s.Reporter = static_cast<TWClass_TextOut*>(s.Root.get())->TextFrame()->TextLine();
    return s;
}

// The parameters of a plain text output, with their owner around them, so that the tree has a node
// to click.
TSample TextParams()
{
    TSample s;
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    s.Edited = s.Reporter = textOut->TextParams();
    s.Root = std::move(textOut);
    return s;
}

// Parameters without an owner. The cases that use them name their frame with Direct, because here
// no owner could choose it.
TSample MacroParams()
{
    TSample s;
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    // A known macro text, so that cases can append to it or convert it and compare the whole
    // result.
    params->SetText(u"$NAME$"_s);
    s.Edited = s.Reporter = params.get();
    s.Root = std::move(params);
    return s;
}

// Gives null unless the reporter is a text parameter object.
TWClass_TextParams* ParamsOf(const TSample& s)
{
    return dynamic_cast<TWClass_TextParams*>(s.Reporter);
}

// The text of a text element, plain or formatted.
TSample ElementText(bool richText)
{
    TSample s;
    auto element = TW_Borlex::CreateRoot<TWClass_DrawText>();
    // Set for both kinds; the rich branch replaces it below by the same word as RTF.
    element->TextParams()->SetText(u"Bohrung"_s);
    if (richText) {
        element->TextParams()->SetAsRTF(true);
        TBorlexRTF rtf;
        rtf.SetPlainText(u"Bohrung"_s);
        // From here Text() holds RTF source and not the bare word. Checks on rich samples
        // therefore go through RTFToPlainText or load the text into a TBorlexRTF.
        element->TextParams()->SetText(rtf.RTFString());
    }
    s.Edited = s.Reporter = element->TextParams();
    s.Root = std::move(element);
    return s;
}

// Fixes the flag, because the Make member takes a function without arguments.
TSample PlainElementText()
{
    return ElementText(false);
}

// Besides serving as a factory, this is called again in the refusal checks to build an untouched
// text for comparison.
TSample RichElementText()
{
    return ElementText(true);
}

// Built when gtest registers the parameterised tests, before any fixture exists. The rows
// therefore hold functions and class addresses and no objects.
std::vector<TFrameEdit> FrameEdits()
{
    // Typed decimals use a comma, and the checks show the stored units: an angle of 90 becomes 900
    // (tenths of a degree), a width of 0,35 mm becomes 35 (hundredths), a margin of 1,2 becomes 12
    // (tenths).
    return {
        {"FontSizeTyped", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameBasic"_s, u"EdSize"_s), u"12"_s); },
         [](const TSample& s) { return FontOf(s)->FontSize() == 12; }, 202},
        {"FontSizeEmptiedIsEight", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             // A new font already has size 8, as the refusal cases expect. Without going to 20
             // first, emptying the field could not be told from doing nothing.
             TypeInto(SubControl(f, u"SubFrameBasic"_s, u"EdSize"_s), u"20"_s);
             TypeInto(SubControl(f, u"SubFrameBasic"_s, u"EdSize"_s), QString());
         },
         [](const TSample& s) { return FontOf(s)->FontSize() == 8; }, 202},
        {"FontBold", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameBasic"_s, u"BBold"_s)); },
         [](const TSample& s) { return FontOf(s)->FontBold(); }, 202},
        {"FontItalic", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameBasic"_s, u"BItalic"_s)); },
         [](const TSample& s) { return FontOf(s)->FontItalic(); }, 202},
        {"FontUnderline", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameBasic"_s, u"BUnderline"_s)); },
         [](const TSample& s) { return FontOf(s)->FontUnderline(); }, 201},
        {"FontStrikeOut", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameBasic"_s, u"BStrikeOut"_s)); },
         [](const TSample& s) { return FontOf(s)->FontStrikeOut(); }, 201},
        {"FontFace", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             // The list gets the focus without any typed letter, then Key_Down moves one entry on.
             // The check asks for a face other than Arial that the font database really has.
             QWidget* box = SubControl(f, u"SubFrameBasic"_s, u"CBFontName"_s);
             PickByKeys(box, QString());
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TSample& s) {
             return FontOf(s)->FontName() != u"Arial"_s &&
                    QFontDatabase::families().contains(FontOf(s)->FontName());
         },
         202},
        {"FontColorFromTheTable", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameBasic"_s, u"CBFontColor"_s));
             ASSERT_NE(box, nullptr);
             // The first item stands for a colour of the user's own, so table entries are shifted
             // by one: item 3 is entry 2.
             PickComboItem(*box, 3);
         },
         [](const TSample& s) { return uint32_t(FontOf(s)->FontColor()) == TableColor(2); }, 201},
        {"FontColorOfTheUser", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameBasic"_s, u"CBFontColor"_s));
             ASSERT_NE(box, nullptr);
             // The prepared answer has to exist before the pick, because choosing the first item
             // opens the colour dialog at once. It stays in force until the end of this lambda.
             const TColorDialogAnswer answer(TColorDialogAnswer::Choose(0x1E140A));
             PickComboItem(*box, 0);
         },
         [](const TSample& s) { return FontOf(s)->FontColor() == 0x1E140A; }, 201},
        {"FontBackColor", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameExtended"_s, u"CBBackColor"_s));
             ASSERT_NE(box, nullptr);
             // Item 2 is table entry 1, with the same shift by one as for the font colour.
             PickComboItem(*box, 2);
         },
         [](const TSample& s) { return uint32_t(FontOf(s)->BackColor()) == TableColor(1); }, 201},
        {"FontFaceTakesAnOfferedCharacterSet", MacFontCharSet, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             // The same step as for the plain change of face, but starting from a stored character
             // set that the new face does not offer, so the face change has to replace it.
             QWidget* box = SubControl(f, u"SubFrameBasic"_s, u"CBFontName"_s);
             PickByKeys(box, QString());
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TSample& s) {
             const TWClass_Font* font = FontOf(s);
             const QList<TWFontCharSet> sets = font->GetFontCharSets();
             // Two outcomes are accepted: the first set the new face offers, or 1 when it offers
             // none. Staying at 77 fails in both.
             return font->FontCharSet() != 77 &&
                    (sets.isEmpty() ? font->FontCharSet() == 1 : sets.first().CharSet == font->FontCharSet());
         },
         202},
        {"FontCharacterSet", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameBasic"_s, u"CBFontCharSet"_s));
             ASSERT_NE(box, nullptr);
             // With a single entry there would be nothing to change to, so this precondition is
             // checked before the pick.
             ASSERT_GT(box->count(), 1) << "the shipped face offers more than one script";
             // Picks an entry other than the current one in either case: from 0 it goes to 1, from
             // anything else to 0. Picking the current entry again would be no change.
             PickComboItem(*box, box->currentIndex() == 0 ? 1 : 0);
         },
         [](const TSample& s) {
             const uint8_t set = FontOf(s)->FontCharSet();
             const QList<TWFontCharSet> offered = FontOf(s)->GetFontCharSets();
             // Which set is picked depends on the installed face, so the check asks for one of the
             // offered sets and not for a fixed number.
             return set != 0 && std::any_of(offered.begin(), offered.end(),
                                            [set](const TWFontCharSet& c) { return c.CharSet == set; });
         },
         201},
        {"FontCentreBottom", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) {
             // One click per direction; the stored alignment is their sum. Bottom alone is 8, as
             // the rich text case shows, and centre adds 6, which gives 14. Just the report of the
             // second click is compared.
             ClickButton(SubControl(f, u"SubFrameExtended"_s, u"RB2"_s));
             ClickButton(SubControl(f, u"SubFrameExtended"_s, u"RB5"_s));
         },
         [](const TSample& s) { return FontOf(s)->TextAlign() == 14; }, 202},
        {"FontAngle", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameExtended"_s, u"EdAngle"_s), u"90"_s); },
         [](const TSample& s) { return FontOf(s)->FontAngle() == 900; }, 202},
        {"FontOpaque", UserTextFont, &FrameClassOf<TWFRM_Font>(),
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameExtended"_s, u"CBOpaque"_s)); },
         [](const TSample& s) { return !FontOf(s)->Transparent(); }, 201},
        {"RichTextFontBottom", RichTextFont, &FrameClassOf<TWFRM_FontRTFOptions>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"RB5"_s)); },
         [](const TSample& s) { return FontOf(s)->TextAlign() == 8; }, 202},
        {"RichTextFontOpaque", RichTextFont, &FrameClassOf<TWFRM_FontRTFOptions>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBOpaque"_s)); },
         [](const TSample& s) { return !FontOf(s)->Transparent(); }, 201},
        {"NamedFontName", NamedFont, &FrameClassOf<TWFRM_NamedFont>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"EDName"_s), u"Kopf  "_s); },
         [](const TSample& s) {
             // The name was typed with two trailing blanks, so this equality also shows that they
             // are cut off.
             return static_cast<TWClass_NamedFont*>(s.Reporter)->EntryName() == u"Kopf"_s;
         },
         208},
        {"NamedFontSize", NamedFontsFont, &FrameClassOf<TWFRM_NamedFont>(),
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameFont"_s, u"EdSize"_s), u"14"_s); },
         [](const TSample& s) { return FontOf(s)->FontSize() == 14; }, 202},
        {"NamedLineName", NamedLine, &FrameClassOf<TWFRM_NamedLine>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"EDName"_s), u"Grenze "_s); },
         [](const TSample& s) {
             // One trailing blank was typed here and must be gone from the stored name.
             return static_cast<TWClass_NamedLine*>(s.Reporter)->EntryName() == u"Grenze"_s;
         },
         208},
        {"NamedLineWidthMm", NamedLinesLine, &FrameClassOf<TWFRM_NamedLine>(),
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameLine"_s, u"EdWidthHMM"_s), u"0,35"_s); },
         [](const TSample& s) { return LineOf(s)->WidthHMM() == 35; }, 201},
        {"NamedLinePixels", NamedLinesLine, &FrameClassOf<TWFRM_NamedLine>(),
         [](TW3PropertyFrame* f) {
             // The radio button switches from millimetres to pixels, which the check sees as
             // ExtendedPen() being false. Typing 3 is then expected to leave 2 in Width(), so the
             // field and the stored width are not the same number.
             ClickButton(SubControl(f, u"SubFrameLine"_s, u"RBPixel"_s));
             TypeInto(SubControl(f, u"SubFrameLine"_s, u"EdWidthPixel"_s), u"3"_s);
         },
         [](const TSample& s) { return !LineOf(s)->ExtendedPen() && LineOf(s)->Width() == 2; }, 201},
        {"NamedLineColor", NamedLinesLine, &FrameClassOf<TWFRM_NamedLine>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameLine"_s, u"CBColor"_s));
             ASSERT_NE(box, nullptr);
             // Item 4 is table entry 3, because the first item stands for the user's own colour.
             PickComboItem(*box, 4);
         },
         [](const TSample& s) { return uint32_t(LineOf(s)->Color()) == TableColor(3); }, 201},
        {"NamedLineStyle", NamedLinesLine, &FrameClassOf<TWFRM_NamedLine>(),
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameLine"_s, u"CBStyle"_s));
             ASSERT_NE(box, nullptr);
             // The style list has no leading extra item: item 3 is stored as style 3, unlike the
             // colour list with its shift by one.
             PickComboItem(*box, 3);
         },
         [](const TSample& s) { return LineOf(s)->Style() == 3; }, 201},
        {"TextFrameMargin", TextFrame, &FrameClassOf<TWFRM_TextFrame>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"EDTop"_s), u"1,2"_s); },
         [](const TSample& s) { return static_cast<TWClass_TextFrame*>(s.Reporter)->TopMargin() == 12; },
         201},
        {"TextFrameIntermediateLine", TextFramesLine, &FrameClassOf<TWFRM_TextFrame>(),
         [](TW3PropertyFrame* f) {
             // 0,5 mm is stored as 50 hundredths. The clicked node is that of the text frame, but
             // the note has to name the line.
             TypeInto(SubControl(f, u"SubFrameTextLine"_s, u"EdWidthHMM"_s), u"0,5"_s);
         },
         [](const TSample& s) { return LineOf(s)->WidthHMM() == 50; }, 201},
        {"TextWrapWidth", TextParams, &FrameClassOf<TWFRM_SimpleText>(),
         [](TW3PropertyFrame* f) {
             // Word wrap is switched on before its width is typed. The width of 5,5 is then
             // expected as 550.
             ClickButton(Control(f, u"CBWordBreak"_s));
             TypeInto(Control(f, u"EdBreakBy"_s), u"5,5"_s);
         },
         [](const TSample& s) { return static_cast<TWClass_TextParams*>(s.Reporter)->WordBreakBy() == 550; },
         202},
        {"AxisPointX", AxisPoint, &FrameClassOf<TWFRM_PolyPointAbs>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"REXR"_s), u"-12,75"_s); },
         [](const TSample& s) { return PointOf(s)->RX() == -12.75 && PointOf(s)->RY() == 2.0; }, 201},
        {"AxisPointY", AxisPoint, &FrameClassOf<TWFRM_PolyPointAbs>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"REYR"_s), u"1000000,5"_s); },
         [](const TSample& s) { return PointOf(s)->RY() == 1000000.5; }, 201},
        {"UserTextName", UserText, &FrameClassOf<TWFRM_UserText>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"EDName"_s), u"Probe 1  "_s); },
         [](const TSample& s) { return UserTextOf(s)->Name() == u"Probe 1"_s; }, 201},
        {"UserTextPosition", UserText, &FrameClassOf<TWFRM_UserText>(),
         [](TW3PropertyFrame* f) { TypeInto(Control(f, u"REX"_s), u"0,1234"_s); },
         [](const TSample& s) { return UserTextOf(s)->RXPos() == 0.1234; }, 201},
        {"UserTextLines", UserText, &FrameClassOf<TWFRM_UserText>(),
         [](TW3PropertyFrame* f) {
             // The memo gets no Tab: the check runs with the focus still inside, so the text must
             // reach the object while it is being typed.
             auto* memo = static_cast<TBorlexMemo*>(Control(f, u"TextMemo"_s));
             memo->setFocus();
             QTest::keyClicks(memo, u"Ca"_s);
             // A line break is stored as a single carriage return, and the blanks after the last
             // line are dropped: "Ca", Return, "Mg  " gives "Ca\rMg".
             QTest::keyClick(memo, Qt::Key_Return);
             QTest::keyClicks(memo, u"Mg  "_s);
         },
         [](const TSample& s) { return UserTextOf(s)->Text() == u"Ca\rMg"_s; }, 201},
        {"UserTextClip", UserText, &FrameClassOf<TWFRM_UserText>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBClip"_s)); },
         [](const TSample& s) { return UserTextOf(s)->ClipText(); }, 201},
        {"DrawOptionDoDraw", DrawOption, &FrameClassOf<TWFRM_TextDrawOption>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBDoDraw"_s)); },
         [](const TSample& s) { return static_cast<TWClass_TextDrawOption*>(s.Reporter)->DoDraw(); }, 202},
        {"DrawOptionFontSize", DrawOptionsFont, &FrameClassOf<TWFRM_TextDrawOption>(),
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameFont"_s, u"EdSize"_s), u"9"_s); },
         [](const TSample& s) { return FontOf(s)->FontSize() == 9; }, 202},
        {"ElementPlainText", PlainElementText, &FrameClassOf<TWFRM_RTFSimpleText>(),
         [](TW3PropertyFrame* f) {
             auto* memo = static_cast<TBorlexMemo*>(Control(f, u"TextMemo"_s));
             memo->setFocus();
             // The memo already holds "Bohrung". Ctrl+End puts the cursor behind it, so the new
             // line follows the old text instead of splitting it.
             QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_Return);
             QTest::keyClicks(memo, u"B 12  "_s);
         },
         [](const TSample& s) { return ParamsOf(s)->Text() == u"Bohrung\rB 12"_s; }, 202},
        {"ElementWordWrap", PlainElementText, &FrameClassOf<TWFRM_RTFSimpleText>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBWordBreak"_s)); },
         [](const TSample& s) {
             // The wrap setting is held in two places, the flag of the parameters and the bit 8 in
             // the element's own style. Both have to follow the click.
             auto* element = static_cast<TWClass_DrawText*>(s.Root.get());
             return ParamsOf(s)->WordBreak() && (element->Basic()->Style() & 8) != 0;
         },
         202},
        {"ElementRichTextTyped", RichElementText, &FrameClassOf<TWFRM_RTFSimpleText>(),
         [](TW3PropertyFrame* f) {
             auto* edit = qobject_cast<QTextEdit*>(SubControl(f, u"SubFrameRTF"_s, u"RichEdit"_s));
             ASSERT_NE(edit, nullptr);
             edit->setFocus();
             // Moves behind the existing word, so that typing " 7" gives "Bohrung 7".
             edit->moveCursor(QTextCursor::End);
             QTest::keyClicks(edit, u" 7"_s);
         },
         [](const TSample& s) {
             // The stored text is RTF, so it is turned back into words first. Just the start is
             // compared, so whatever the conversion may add after the words does not matter.
             return ParamsOf(s)->AsRTF() &&
                    RTFToPlainText(ParamsOf(s)->Text(), true).startsWith(u"Bohrung 7"_s);
         },
         202},
        {"ElementRichTextBold", RichElementText, &FrameClassOf<TWFRM_RTFSimpleText>(),
         [](TW3PropertyFrame* f) {
             auto* edit = qobject_cast<QTextEdit*>(SubControl(f, u"SubFrameRTF"_s, u"RichEdit"_s));
             ASSERT_NE(edit, nullptr);
             edit->setFocus();
             // Without a selection the button would change the format for text typed next and
             // leave the existing word as it is.
             edit->selectAll();
             ClickButton(SubControl(f, u"SubFrameRTF"_s, u"BBold"_s));
         },
         [](const TSample& s) {
             TBorlexRTF rtf;
             // The stored RTF is loaded into a document of its own, so the check covers what was
             // saved and not what the editor shows.
             rtf.SetRTFString(ParamsOf(s)->Text());
             QTextCursor cursor(&rtf.Document());
             // A cursor reports the format of the character before it, so position 2 looks at the
             // second letter of the word.
             cursor.setPosition(2);
             return cursor.charFormat().fontWeight() >= QFont::Bold;
         },
         202},
        {"ElementToFormatted", PlainElementText, &FrameClassOf<TWFRM_RTFSimpleText>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"RBRTF"_s)); },
         [](const TSample& s) {
             // Switching to formatted text is expected to turn word wrap on as well, in the
             // parameters and in the element's style bit, and to keep the words.
             auto* element = static_cast<TWClass_DrawText*>(s.Root.get());
             return ParamsOf(s)->AsRTF() && ParamsOf(s)->WordBreak() &&
                    (element->Basic()->Style() & 8) != 0 &&
                    RTFToPlainText(ParamsOf(s)->Text(), true).startsWith(u"Bohrung"_s);
         },
         202},
        {"RichMacroToFormatted", MacroParams, &FrameClassOf<TWFRM_RTFVarTextMacro>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"RBRTF"_s)); },
         [](const TSample& s) {
             // No element stands behind these parameters, so just the parameters' own wrap flag is
             // checked here, besides the kind and the words.
             return ParamsOf(s)->AsRTF() && ParamsOf(s)->WordBreak() &&
                    RTFToPlainText(ParamsOf(s)->Text(), true).startsWith(u"$NAME$"_s);
         },
         202, true},
        {"RichMacroPlainText", MacroParams, &FrameClassOf<TWFRM_RTFVarTextMacro>(),
         [](TW3PropertyFrame* f) {
             auto* memo = static_cast<TBorlexMemo*>(Control(f, u"TextMemo"_s));
             memo->setFocus();
             // Typing has to start behind "$NAME$", otherwise the comparison with "$NAME$ m" would
             // fail.
             QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(memo, u" m"_s);
         },
         [](const TSample& s) { return ParamsOf(s)->Text() == u"$NAME$ m"_s; }, 202, true},
        {"RichMacroTranslation", MacroParams, &FrameClassOf<TWFRM_RTFVarTextMacro>(),
         [](TW3PropertyFrame* f) {
             // Focus first, then one step down in the list. The value 1 in the check is the entry
             // after the one a new object starts with.
             QWidget* box = Control(f, u"CBL_TRC"_s);
             PickByKeys(box, QString());
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TSample& s) { return ParamsOf(s)->Translation() == 1; }, 202, true},
        {"MacroText", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) {
             auto* memo = static_cast<TBorlexMemo*>(Control(f, u"TextMemo"_s));
             memo->setFocus();
             // To the end, then a new line: the result is "$NAME$", a carriage return and
             // "$DEPTH$", with the typed trailing blank removed.
             QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(memo, Qt::Key_Return);
             QTest::keyClicks(memo, u"$DEPTH$ "_s);
         },
         [](const TSample& s) { return ParamsOf(s)->Text() == u"$NAME$\r$DEPTH$"_s; }, 202, true},
        {"MacroTranslation", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) {
             // The plain macro frame has a translation list of the same name, so the steps match
             // those of the rich one.
             QWidget* box = Control(f, u"CBL_TRC"_s);
             PickByKeys(box, QString());
             QTest::keyClick(box, Qt::Key_Down);
         },
         [](const TSample& s) { return ParamsOf(s)->Translation() == 1; }, 202, true},
        {"MacroBackslashByItsLabel", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"LBUseBS"_s)); },
         [](const TSample& s) { return ParamsOf(s)->IgnoreDBBackSlash(); }, 202, true},
        {"MacroReplaceBackslash", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBReplaceBS"_s)); },
         [](const TSample& s) { return ParamsOf(s)->ReplaceDBBackSlash(); }, 202, true},
        {"MacroIgnoreUnknown", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"LBIgnoreUnkown"_s)); },
         [](const TSample& s) { return ParamsOf(s)->IgnoreUnknownFields(); }, 202, true},
        {"MacroWrapWidth", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) {
             // The click goes to the label and not to the box beside it, so it also shows that the
             // label switches word wrap. The width 5,5 is again expected as 550.
             ClickButton(Control(f, u"LBWordBreak"_s));
             TypeInto(Control(f, u"EdBreakBy"_s), u"5,5"_s);
         },
         [](const TSample& s) { return ParamsOf(s)->WordBreak() && ParamsOf(s)->WordBreakBy() == 550; }, 202,
         true},
        {"MacroQuickSetting", MacroParams, &FrameClassOf<TWFRM_VarTextMacro>(),
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"CBAllowQV"_s)); },
         [](const TSample& s) { return ParamsOf(s)->AllowQuickConfig(); }, 293, true},
    };
}

// Edits in frames that no owner opens through the tree yet: they are made on the font directly.
struct TDirectFrameEdit
{
    // Used as the gtest name under the same rules as in TFrameEdit: unique in its table, letters,
    // digits and underscores.
    const char* Name;
    const TW3PropertyFrameClass* Frame;
    // Brings the font into its starting state before the frame reads it, so that a case can see
    // which parts of a value the edit leaves alone.
    std::function<void(TWClass_Font&)> Prepare;
    std::function<void(TW3PropertyFrame*)> Edit;
    // Gets the font itself, because these cases have no sample: the font is the root, the edited
    // object and the reporter in one.
    std::function<bool(const TWClass_Font&)> Stored;
    uint16_t Code;
};

// The rows on alignment start from a value set in one direction and edit the other one, so the
// untouched direction shows up in the result.
std::vector<TDirectFrameEdit> DirectFrameEdits()
{
    // There are two forms of alignment. In the first one bottom is 8 and right adds 2, which gives
    // 10. In the special form the horizontal part sits in the low byte and the vertical part in
    // the high byte: 0x0200 with centre picked becomes 0x0201, and 0x0002 with RB5 becomes 0x0102.
    return {
        {"BasicAngle", &FrameClassOf<TWFRM_FontBasicAngle>(), [](TWClass_Font&) {},
         [](TW3PropertyFrame* f) { TypeInto(SubControl(f, u"SubFrameAngle"_s, u"EdAngle"_s), u"45"_s); },
         [](const TWClass_Font& font) { return font.FontAngle() == 450; }, 202},
        {"AngleHorAlignKeepsBottom", &FrameClassOf<TWFRM_FontBasicAngleHorAlign>(),
         [](TWClass_Font& font) { font.SetTextAlign(8); },
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameAngle"_s, u"RB3"_s)); },
         [](const TWClass_Font& font) { return font.TextAlign() == 10; }, 202},
        {"BasicOpaque", &FrameClassOf<TWFRM_FontBasicOpaque>(), [](TWClass_Font&) {},
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameOpaque"_s, u"CBOpaque"_s)); },
         [](const TWClass_Font& font) { return !font.Transparent(); }, 201},
        {"BasicOpaqueColor", &FrameClassOf<TWFRM_FontBasicOpaque>(), [](TWClass_Font&) {},
         [](TW3PropertyFrame* f) {
             auto* box = qobject_cast<QComboBox*>(SubControl(f, u"SubFrameOpaque"_s, u"CBBackColor"_s));
             ASSERT_NE(box, nullptr);
             // Must stand before the pick of the first item, which opens the colour dialog this
             // object answers.
             const TColorDialogAnswer answer(TColorDialogAnswer::Choose(0x00FFEE));
             PickComboItem(*box, 0);
         },
         [](const TWClass_Font& font) { return font.BackColor() == 0x00FFEE; }, 201},
        {"SpecialHorAlign", &FrameClassOf<TWFRM_FontBasicSpecialAlign>(),
         [](TWClass_Font& font) { font.SetTextAlign(0x0200); },
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameAlign"_s, u"RB2"_s)); },
         [](const TWClass_Font& font) { return font.TextAlign() == 0x0201; }, 201},
        {"SpecialVerAlign", &FrameClassOf<TWFRM_FontBasicSpecialAlign>(),
         [](TWClass_Font& font) { font.SetTextAlign(0x0002); },
         [](TW3PropertyFrame* f) { ClickButton(SubControl(f, u"SubFrameAlign"_s, u"RB5"_s)); },
         [](const TWClass_Font& font) { return font.TextAlign() == 0x0102; }, 201},
        {"VertAlign", &FrameClassOf<TWFRM_FontVertAlign>(),
         [](TWClass_Font& font) { font.SetTextAlign(0x0001); },
         [](TW3PropertyFrame* f) { ClickButton(Control(f, u"RB6"_s)); },
         [](const TWClass_Font& font) { return font.TextAlign() == 0x0201; }, 201},
    };
}

// Clicks the node of the edited object; an object the tree does not show (a point, listed in the
// frame of its list) gets the frame the registry names for it, on the host's handler; a direct
// frame class is made on the object.
TW3PropertyFrame* OpenFrame(TPropertyFrameHost& host, const TSample& s,
                            std::unique_ptr<TW3PropertyFrame>& own,
                            const TW3PropertyFrameClass* direct = nullptr)
{
    // Handing over the root fills the tree; before that there is no node to look for.
    host.Handler.SetPropertyObject(s.Root.get());
    // A node inside a closed branch has no visible place to click on.
    host.Tree->expandAll();
    // With a direct class the tree is not searched, even if it shows the object, because the node
    // would open the frame its owner chooses.
    QTreeWidgetItem* node = direct ? nullptr : NodeOf(host.Tree, s.Edited);
    if (node) {
        host.Click(node);
        QApplication::processEvents();
        // On this path the frame belongs to the host and own stays empty, so callers use the
        // returned pointer and not own.
        return host.Frame(0);
    }
    const TW3PropertyFrameClass* frameClass =
        direct ? direct : FrameClassRegistry().FindClass(s.Edited, nullptr);
    // The registry knows no frame for the object. Callers assert on the null result before they
    // use it.
    if (!frameClass)
        return nullptr;
    // The frame is made inside the host's box but owned by the caller. Declare own after the host,
    // as the tests do, so that the frame is destroyed while its parent still exists.
    own.reset(frameClass->Create(host.Box));
    // Object and handler first, then RunSetupEdits fills the controls from that object, then the
    // frame is shown. Focus and clicks in the edits need a visible frame.
    own->SetPropertyClassObject(s.Edited, &host.Handler);
    own->RunSetupEdits();
    own->show();
    QApplication::processEvents();
    return own.get();
}

// gtest finds this overload through the namespace of the type. Without it a failing case would
// print the raw bytes of the struct instead of its name.
void PrintTo(const TFrameEdit& c, std::ostream* os)
{
    *os << c.Name;
}

void PrintTo(const TDirectFrameEdit& c, std::ostream* os)
{
    *os << c.Name;
}

// The registries scope is a member, so it is in place before SetUp runs and lasts until the test
// body is done.
class ElementStyleFrames : public ::testing::TestWithParam<TFrameEdit>
{
protected:
    // OpenFrame asks the frame registry, which has to be filled for that. It runs once per case,
    // so registering repeatedly in one process has to work.
    void SetUp() override { RegisterFrameClasses(); }
    TW_SignRegistriesScope FRegistries;
};

// The clicked node opens its frame; filling it reports nothing; the edit stores its value and the
// element hears the change code from the object edited.
TEST_P(ElementStyleFrames, EditStoresAndReports)
{
    const TFrameEdit& c = GetParam();
    // Declared before the host, hence destroyed after it: tree and frames refer to these objects.
    TSample s = c.Make();
    TPropertyFrameHost host(QSize(760, 560));
    std::unique_ptr<TW3PropertyFrame> ownFrame;
    TW3PropertyFrame* frame = OpenFrame(host, s, ownFrame, c.Direct ? c.Frame : nullptr);
    ASSERT_NE(frame, nullptr);
    // A direct case gives the class itself, so there is no choice by the registry to check.
    if (!c.Direct)
        EXPECT_EQ(FrameClassRegistry().FindClass(s.Edited, nullptr), c.Frame);
    // Holds for both paths and compares the real type of the opened frame, which also covers the
    // frame the host made on the click.
    EXPECT_EQ(std::string(typeid(*frame).name()), std::string(c.Frame->Name));
    EXPECT_TRUE(ButtonsThatSayNothing(*frame).isEmpty())
        << ButtonsThatSayNothing(*frame).join(u", "_s).toStdString();
    // Opening may leave notes of other kinds, which are allowed here. A property change among them
    // would mean that filling the controls wrote back to the object.
    for (const auto& note : host.Notes)
        EXPECT_NE(std::get<0>(note), fnt_PropertyChange) << "set-up reports nothing";
    // Leaves the list to the edit, so that the last note cannot be one from opening.
    host.Notes.clear();

    c.Edit(frame);
    // Lets queued work finish before the object and the notes are read.
    QApplication::processEvents();
    EXPECT_TRUE(c.Stored(s));
    // Fatal on purpose, because back() on an empty list is undefined.
    ASSERT_FALSE(host.Notes.empty());
    EXPECT_EQ(host.Notes.back(), std::make_tuple(uint16_t(fnt_PropertyChange), c.Code, s.Reporter));
}

// The rows' names make readable test names that can be filtered, such as
// Frames/ElementStyleFrames.EditStoresAndReports/FontBold.
INSTANTIATE_TEST_SUITE_P(Frames, ElementStyleFrames, ::testing::ValuesIn(FrameEdits()),
                         [](const ::testing::TestParamInfo<TFrameEdit>& info) { return info.param.Name; });

// Does not register frame classes: these tests create their frame straight from the class in the
// row and never ask the registry.
class ElementStyleSubFrames : public ::testing::TestWithParam<TDirectFrameEdit>
{
protected:
    TW_SignRegistriesScope FRegistries;
};

TEST_P(ElementStyleSubFrames, EditStoresAndReports)
{
    const TDirectFrameEdit& c = GetParam();
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    // Before the frame is created and filled, so the controls show the prepared value.
    c.Prepare(*font);
    TPropertyFrameHost host(QSize(760, 560));
    TW3PropertyFrame* frame = c.Frame->Create(host.Box);
    frame->SetPropertyClassObject(font.get(), &host.Handler);
    frame->RunSetupEdits();
    frame->show();
    QApplication::processEvents();
    // Stricter than in the tree-driven test: no node is clicked here, so not a single note of any
    // kind is expected.
    EXPECT_TRUE(host.Notes.empty()) << "set-up reports nothing";

    c.Edit(frame);
    QApplication::processEvents();
    EXPECT_TRUE(c.Stored(*font));
    ASSERT_FALSE(host.Notes.empty());
    EXPECT_EQ(host.Notes.back(),
              std::make_tuple(uint16_t(fnt_PropertyChange), c.Code, static_cast<TW_Borlex*>(font.get())));
    // Deleted by hand while the font and the host still exist; the frame holds on to both.
    delete frame;
}

INSTANTIATE_TEST_SUITE_P(Frames, ElementStyleSubFrames, ::testing::ValuesIn(DirectFrameEdits()),
                         [](const ::testing::TestParamInfo<TDirectFrameEdit>& info) {
                             return info.param.Name;
                         });

// What a user types outside a field's range, or what is no number, is refused at the field with
// its message; the object keeps its value and hears nothing.
struct TRefusedInput
{
    const char* Name;
    std::function<TSample()> Make;
    // Empty when the field is looked up in the whole frame instead of in a named sub-frame.
    QString SubFrame;
    QString Field;
    QString Typed;
    // The full expected message. It is compared after both sides have their white space
    // simplified, so line breaks in the dialog do not matter.
    QString Message;
    // Tells whether the object still has the value its factory gave it.
    std::function<bool(const TSample&)> Kept;
};

// Evaluated while gtest registers the tests, so the localized strings have to be available by
// then, before any fixture is set up.
std::vector<TRefusedInput> RefusedInputs()
{
    // Whole-number fields and decimal fields answer with different messages. A size of "10,5" is a
    // number but not a whole one, so it gets this message and not the one about the range.
    const QString noInteger = LocalizedString(6067);
    const QString noNumber = LocalizedString(6064);
    // The limits are passed as text because the message shows them in the field's own format: two
    // decimals for line widths ("0,00"), one for margins ("0,0"), none for sizes and angles.
    const auto range = [](const char* low, const char* high) {
        return LocalizedStringFmt(1639, {QString::fromLatin1(low), QString::fromLatin1(high)});
    };
    // The size of a new font, so a refused entry must leave exactly this.
    const auto size8 = [](const TSample& s) { return FontOf(s)->FontSize() == 8; };
    // A new line is 10 hundredths of a millimetre wide.
    const auto width10 = [](const TSample& s) { return LineOf(s)->WidthHMM() == 10; };
    // Several values lie right beside a limit: 0 and 1001 for sizes from 1 to 1000, and 360 for
    // angles up to 359. The rich text rows compare with a newly built sample, whose RTF must be
    // identical to the stored text.
    return {
        {"SizeText", UserTextFont, u"SubFrameBasic"_s, u"EdSize"_s, u"gross"_s, noInteger, size8},
        {"SizeZero", UserTextFont, u"SubFrameBasic"_s, u"EdSize"_s, u"0"_s, range("1", "1000"), size8},
        {"SizeNegative", UserTextFont, u"SubFrameBasic"_s, u"EdSize"_s, u"-12"_s, range("1", "1000"), size8},
        {"SizeTooLarge", UserTextFont, u"SubFrameBasic"_s, u"EdSize"_s, u"1001"_s, range("1", "1000"), size8},
        {"SizeFraction", UserTextFont, u"SubFrameBasic"_s, u"EdSize"_s, u"10,5"_s, noInteger, size8},
        {"AngleTooLarge", UserTextFont, u"SubFrameExtended"_s, u"EdAngle"_s, u"360"_s, range("0", "359"),
         [](const TSample& s) { return FontOf(s)->FontAngle() == 0; }},
        {"LineWidthNegative", NamedLinesLine, u"SubFrameLine"_s, u"EdWidthHMM"_s, u"-0,5"_s,
         range("0,00", "100,00"), width10},
        {"LineWidthText", NamedLinesLine, u"SubFrameLine"_s, u"EdWidthHMM"_s, u"dick"_s, noNumber, width10},
        {"LineWidthHuge", NamedLinesLine, u"SubFrameLine"_s, u"EdWidthHMM"_s, u"1000000000"_s,
         range("0,00", "100,00"), width10},
        {"MarginNegative", TextFrame, QString(), u"EDTop"_s, u"-1"_s, range("0,0", "1000,0"),
         [](const TSample& s) { return static_cast<TWClass_TextFrame*>(s.Reporter)->TopMargin() == 0; }},
        {"PointText", AxisPoint, QString(), u"REXR"_s, u"links"_s, noNumber,
         [](const TSample& s) { return PointOf(s)->RX() == 1.0; }},
        {"RichTextSizeText", RichElementText, u"SubFrameRTF"_s, u"CBFontSize"_s, u"riesig"_s, noNumber,
         [](const TSample& s) { return ParamsOf(s)->Text() == RichElementText().Edited->RTFText(); }},
        {"RichTextSizeTooLarge", RichElementText, u"SubFrameRTF"_s, u"CBFontSize"_s, u"2000"_s,
         range("1", "1000"),
         [](const TSample& s) { return ParamsOf(s)->Text() == RichElementText().Edited->RTFText(); }},
        {"UserTextPositionText", UserText, QString(), u"REY"_s, u"oben"_s, noNumber,
         [](const TSample& s) { return UserTextOf(s)->RYPos() == 0.0; }},
    };
}

void PrintTo(const TRefusedInput& c, std::ostream* os)
{
    *os << c.Name;
}

class ElementStyleFramesRefuse : public ::testing::TestWithParam<TRefusedInput>
{
protected:
    // These cases open their frames through the registry as well, without a direct class.
    void SetUp() override { RegisterFrameClasses(); }
    TW_SignRegistriesScope FRegistries;
};

TEST_P(ElementStyleFramesRefuse, TheFieldRefusesAndTheObjectKeepsItsValue)
{
    const TRefusedInput& c = GetParam();
    TSample s = c.Make();
    TPropertyFrameHost host(QSize(760, 560));
    std::unique_ptr<TW3PropertyFrame> ownFrame;
    TW3PropertyFrame* frame = OpenFrame(host, s, ownFrame);
    ASSERT_NE(frame, nullptr);
    // Drops the notes from opening, so that the final loop judges what the refused input caused.
    host.Notes.clear();

    // Has to exist before the typing: it records the message request in place of a dialog that
    // would wait for a user.
    TMessageDialogRecorder dialogs;
    QWidget* field = c.SubFrame.isEmpty() ? Control(frame, c.Field) : SubControl(frame, c.SubFrame, c.Field);
    ASSERT_NE(field, nullptr);
    TypeInto(field, c.Typed);
    QApplication::processEvents();
    // Exactly one, so a field that complains a second time when it loses or regains the focus
    // fails here.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts().front().simplified(), c.Message.simplified());
    EXPECT_TRUE(c.Kept(s));
    // Other kinds of notes may occur; what must not appear is a property change.
    for (const auto& note : host.Notes)
        EXPECT_NE(std::get<0>(note), fnt_PropertyChange);
}

INSTANTIATE_TEST_SUITE_P(Frames, ElementStyleFramesRefuse, ::testing::ValuesIn(RefusedInputs()),
                         [](const ::testing::TestParamInfo<TRefusedInput>& info) { return info.param.Name; });

// Names of any length are kept as pasted, trailing blanks removed; the tree shows the new name.
TEST(ElementStyleFramesNames, LongNamesAreStoredWhole)
{
    RegisterFrameClasses();
    TW_SignRegistriesScope registries;
    // "Linie " has 6 characters, so 1666 repeats give 9996, and "Ende" brings it to 10000. The
    // assertion below guards this sum.
    const QString name = QString(u"Linie "_s).repeated(1666) + u"Ende"_s;
    ASSERT_EQ(name.size(), 10000);
    // The three factories share one signature, so plain function pointers fit into the list. In
    // these samples the root is the edited object.
    for (const auto& make : {NamedLine, NamedFont, UserText}) {
        TSample s = make();
        TPropertyFrameHost host(QSize(760, 560));
        // No node is clicked: setting the root is enough for the host to open the frame of the top
        // object.
        host.Handler.SetPropertyObject(s.Root.get());
        QApplication::processEvents();
        TW3PropertyFrame* frame = host.Frame(0);
        ASSERT_NE(frame, nullptr);
        // The three extra blanks must be gone afterwards, while the blanks inside the name stay.
        PasteInto(Control(frame, u"EDName"_s), name + u"   "_s);
        QApplication::processEvents();
        EXPECT_EQ(s.Edited->GetUserClassName(), name);
        EXPECT_EQ(host.Tree->topLevelItem(0)->text(0), name);
    }
}

// Back to plain text asks first: No keeps the formatted text and tells nothing; Yes keeps the words.
TEST(ElementStyleFramesRichText, BackToPlainTextAsksFirst)
{
    RegisterFrameClasses();
    TW_SignRegistriesScope registries;
    TSample s = RichElementText();
    TPropertyFrameHost host(QSize(760, 560));
    std::unique_ptr<TW3PropertyFrame> own;
    // The cast gives null when another frame opened, and the assertion below stops the test then.
    auto* f = dynamic_cast<TWFRM_RTFSimpleText*>(OpenFrame(host, s, own));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->RBRTF()->isChecked());
    EXPECT_TRUE(f->PNRTF()->isVisible());
    EXPECT_FALSE(f->PNSimple()->isVisible());
    // The font of a rich text holds only its options, and the tree says so.
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(2253)));
    // Kept as the exact RTF source, so that the answer No can be checked for not touching a single
    // character.
    const QString rich = ParamsOf(s)->Text();
    host.Notes.clear();
    {
        // The answer belongs to the recorder's scope. It ends with the block, so that the second
        // recorder can answer Yes.
        TMessageDialogRecorder dialogs(mrNo);
        ClickButton(f->RBSimple());
        QApplication::processEvents();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Texts().front().simplified(), LocalizedString(3698).simplified());
        // The click had asked for plain text, so the selection has to be back on the formatted
        // button after No.
        EXPECT_TRUE(f->RBRTF()->isChecked());
        EXPECT_EQ(ParamsOf(s)->Text(), rich);
        EXPECT_TRUE(host.Notes.empty());
    }
    {
        TMessageDialogRecorder dialogs(mrYes);
        ClickButton(f->RBSimple());
        QApplication::processEvents();
        EXPECT_FALSE(ParamsOf(s)->AsRTF());
        EXPECT_EQ(ParamsOf(s)->Text(), u"Bohrung"_s);
        // The editor has to follow as well: the memo now shows the words that were taken out of
        // the RTF.
        EXPECT_EQ(f->TextMemo()->toPlainText(), u"Bohrung"_s);
        EXPECT_TRUE(f->PNSimple()->isVisible());
        EXPECT_TRUE(f->PNWordBreak()->isVisible());
        // The tree entry that marks the font of a rich text disappears together with the format.
        EXPECT_FALSE(host.NodeTexts().contains(LocalizedString(2253)));
        // The property box takes the frame's new height.
        EXPECT_GE(f->parentWidget()->height(), f->BottomEnd());
        // The surrounding panel must reach at least to the lower edge of PNQV, which is its y plus
        // its height. Otherwise the controls at the bottom would be cut off.
        EXPECT_GE(f->FindFramePanel()->height(),
                  f->findChild<QWidget*>(u"PNQV"_s)->y() + f->findChild<QWidget*>(u"PNQV"_s)->height());
        EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(1022)));
        ASSERT_FALSE(host.Notes.empty());
        EXPECT_EQ(host.Notes.back(),
                  std::make_tuple(uint16_t(fnt_PropertyChange), uint16_t(202), s.Reporter));
    }
}

// The macro page of variable texts shows the rich-text editor for formatted texts, without word
// wrap, and the memo with word wrap for plain ones; back to plain text keeps the words.
TEST(ElementStyleFramesRichText, TheMacroPageShowsThePartsOfItsKind)
{
    TW_SignRegistriesScope registries;
    // The frame class is given directly, so the frame is made on the element's text parameters
    // although the tree could open another one for them.
    TSample s = RichElementText();
    TPropertyFrameHost host(QSize(760, 560));
    std::unique_ptr<TW3PropertyFrame> own;
    auto* f =
        dynamic_cast<TWFRM_RTFVarTextMacro*>(OpenFrame(host, s, own, &FrameClassOf<TWFRM_RTFVarTextMacro>()));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->RBRTF()->isChecked());
    EXPECT_TRUE(f->PNRTF()->isVisible());
    EXPECT_FALSE(f->TextMemo()->isVisible());
    EXPECT_FALSE(f->EdBreakBy()->isVisible());
    EXPECT_TRUE(f->CBL_TRC()->isVisible());
    // The translation list may sit inside a panel, and y() is relative to the direct parent. mapTo
    // gives its position in the frame, which can be compared with that of the editor panel.
    EXPECT_LT(f->PNRTF()->y(), f->CBL_TRC()->mapTo(f, QPoint()).y());
    // In place before the click, because the switch to plain text asks first and needs the Yes.
    TMessageDialogRecorder dialogs(mrYes);
    ClickButton(f->RBSimple());
    QApplication::processEvents();
    EXPECT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(ParamsOf(s)->Text(), u"Bohrung"_s);
    EXPECT_TRUE(f->TextMemo()->isVisible());
    EXPECT_TRUE(f->EdBreakBy()->isVisible());
    EXPECT_FALSE(f->PNRTF()->isVisible());
}

// The rich-text editor's buttons say what they do.
TEST(ElementStyleFramesRichText, TheToolButtonsSayWhatTheyDo)
{
    auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
    TPropertyFrameHost host;
    // The class descriptor creates exactly this type, so the static_cast from the frame base
    // holds.
    auto* f = static_cast<TWFRM_BasicRTF*>(FrameClassOf<TWFRM_BasicRTF>().Create(host.Box));
    f->SetPropertyClassObject(params.get(), &host.Handler);
    f->RunSetupEdits();
    f->show();
    EXPECT_TRUE(ButtonsThatSayNothing(*f).isEmpty()) << ButtonsThatSayNothing(*f).join(u", "_s).toStdString();
    // Goes through the buttons by index, so a button added below ButtonCount is covered without a
    // change here.
    for (int i = 0; i < TWFRM_BasicRTF::ButtonCount; ++i) {
        EXPECT_FALSE(f->Button(i)->toolTip().isEmpty());
        EXPECT_FALSE(f->Button(i)->icon().isNull());
    }
    delete f;
}

// The tool buttons format the selection and the paragraph, and every change is stored as RTF.
TEST(ElementStyleFramesRichText, TheToolButtonsFormatTheText)
{
    TW_SignRegistriesScope registries;
    TSample s = RichElementText();
    TPropertyFrameHost host(QSize(760, 560));
    auto* f = static_cast<TWFRM_BasicRTF*>(FrameClassOf<TWFRM_BasicRTF>().Create(host.Box));
    f->SetPropertyClassObject(s.Edited, &host.Handler);
    f->RunSetupEdits();
    f->show();
    // The frame was shown without a click in the tree, so its window is activated here to let the
    // editor take the focus.
    QApplication::setActiveWindow(f->window());
    // Reads the stored text again on each call and parses it anew. The result is handed out by
    // pointer, so the document inside it lives as long as the caller keeps the pointer.
    const auto stored = [&s] {
        auto rtf = std::make_unique<TBorlexRTF>();
        rtf->SetRTFString(ParamsOf(s)->Text());
        return rtf;
    };
    // The format belongs to the character before the position: 2 lies within the three selected
    // letters, 5 lies behind them.
    const auto formatAt = [](TBorlexRTF& rtf, int position) {
        QTextCursor cursor(&rtf.Document());
        cursor.setPosition(position);
        return cursor.charFormat();
    };
    f->RichEdit()->setFocus();
    // textCursor() returns a copy. Moving it does nothing in the editor until it is given back by
    // setTextCursor. Positions 0 to 3 select "Boh".
    QTextCursor cursor = f->RichEdit()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    f->RichEdit()->setTextCursor(cursor);
    ClickButton(f->Button(TWFRM_BasicRTF::btItalic));
    EXPECT_TRUE(formatAt(*stored(), 2).fontItalic());
    EXPECT_TRUE(f->Button(TWFRM_BasicRTF::btItalic)->isChecked());
    // A second click on the same selection takes the format away again.
    ClickButton(f->Button(TWFRM_BasicRTF::btItalic));
    EXPECT_FALSE(formatAt(*stored(), 2).fontItalic());
    {
        // Colours in this code have red in the lowest byte, so 0x0000FF is expected as QColor(255,
        // 0, 0).
        const TColorDialogAnswer answer(TColorDialogAnswer::Choose(0x0000FF));
        ClickButton(f->Button(TWFRM_BasicRTF::btTextColor));
    }
    EXPECT_EQ(formatAt(*stored(), 2).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatAt(*stored(), 5).foreground().color(), QColor(0, 0, 0)) << "only the selection";
    ClickButton(f->Button(TWFRM_BasicRTF::btCenter));
    {
        auto rtf = stored();
        // A new cursor stands at the start of the document, so this is the first paragraph. The
        // mask drops the vertical part of the alignment before the comparison.
        EXPECT_EQ(QTextCursor(&rtf->Document()).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  Qt::AlignHCenter);
    }
    EXPECT_TRUE(f->Button(TWFRM_BasicRTF::btCenter)->isChecked());
    // Alignment buttons exclude each other, unlike italic, which toggles on its own.
    EXPECT_FALSE(f->Button(TWFRM_BasicRTF::btLeft)->isChecked());
    QApplication::processEvents();
    ASSERT_FALSE(host.Notes.empty());
    EXPECT_EQ(host.Notes.back(), std::make_tuple(uint16_t(fnt_PropertyChange), uint16_t(202), s.Edited));
    delete f;
}

// A cancelled colour dialog keeps the line's colour and tells the element nothing.
TEST(ElementStyleFramesColor, ACancelledColourDialogKeepsTheColour)
{
    TW_SignRegistriesScope registries;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    // A colour outside the table, so that the box has to show it as the user's own. The index -1
    // checked below stands for that.
    line->SetColor(0x123456);
    TPropertyFrameHost host;
    auto* f = static_cast<TWFRM_BasicLineHorz*>(FrameClassOf<TWFRM_BasicLineHorz>().Create(host.Box));
    f->SetPropertyClassObject(line.get(), &host.Handler);
    f->RunSetupEdits();
    f->show();
    EXPECT_EQ(f->CBColor()->GDIIndex(), -1) << "a colour of the user's own shows on the first item";
    // Counts the dialogs. It is declared outside the block because the answer object writes to it
    // through the pointer.
    int shown = 0;
    {
        const TColorDialogAnswer answer(TColorDialogAnswer::Cancel(&shown));
        PickComboItem(*f->CBColor(), 0);
    }
    QApplication::processEvents();
    // Shows that the dialog really appeared. Without it an unchanged colour could simply mean that
    // the pick did nothing.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(line->Color(), 0x123456);
    EXPECT_TRUE(host.Notes.empty());
    delete f;
}

// Help mode shows the samples of the help pictures and writes nothing.
TEST(ElementStyleFramesHelp, HelpModeShowsSamples)
{
    TW_SignRegistriesScope registries;
    {
        auto point = TW_Borlex::CreateRoot<TWClass_PolyPoint>();
        TPropertyFrameHost host;
        TW3PropertyFrame* frame = FrameClassOf<TWFRM_PolyPointAbs>().Create(host.Box);
        frame->SetPropertyClassObject(point.get(), &host.Handler);
        frame->RunSetupEdits();
        // Switched on after the normal filling, so the samples replace what the controls had read
        // from the object.
        frame->SetHelpCtrlClassMode(true);
        auto* f = static_cast<TWFRM_PolyPointAbs*>(frame);
        EXPECT_DOUBLE_EQ(f->REXR()->Value(), 2.5);
        EXPECT_DOUBLE_EQ(f->REYR()->Value(), 19.5);
        // The point keeps its own 0.0 while the field shows 2.5.
        EXPECT_EQ(point->RX(), 0.0);
        delete frame;
    }
    {
        auto line = TW_Borlex::CreateRoot<TWClass_Line>();
        // The line gets values different from the samples: style 3 against a shown 1, and width 4
        // against a shown 1. A sample written back to the object would be noticed.
        line->SetStyle(3);
        line->SetExtendedPen(false);
        line->SetWidth(4);
        TPropertyFrameHost host;
        auto* f = static_cast<TWFRM_BasicLineHorz*>(FrameClassOf<TWFRM_BasicLineHorz>().Create(host.Box));
        f->SetPropertyClassObject(line.get(), &host.Handler);
        f->RunSetupEdits();
        f->SetHelpCtrlClassMode(true);
        EXPECT_EQ(f->CBStyle()->GDIIndex(), 1);
        EXPECT_EQ(f->CBColor()->GDIColor(), 0xFF0000u);
        EXPECT_TRUE(f->RBmm()->isChecked());
        EXPECT_DOUBLE_EQ(f->EdWidthHMM()->Value(), 0.1);
        EXPECT_EQ(f->EdWidthPixel()->IntValue(), 1);
        EXPECT_EQ(line->Style(), 3);
        EXPECT_EQ(line->Width(), 4);
        delete f;
    }
    {
        auto text = TW_Borlex::CreateRoot<TWClass_UserText>();
        TPropertyFrameHost host;
        auto* f = static_cast<TWFRM_UserText*>(FrameClassOf<TWFRM_UserText>().Create(host.Box));
        f->SetPropertyClassObject(text.get(), &host.Handler);
        f->RunSetupEdits();
        f->SetHelpCtrlClassMode(true);
        EXPECT_EQ(f->EDName()->text(), LocalizedString(1118));
        EXPECT_DOUBLE_EQ(f->REY()->Value(), 1.1);
        EXPECT_EQ(f->TextMemo()->toPlainText(), u"Ca"_s);
        // The memo shows "Ca", yet the text object must still be empty.
        EXPECT_TRUE(text->Text().isEmpty());
        delete f;
    }
    {
        auto params = TW_Borlex::CreateRoot<TWClass_TextParams>();
        // Both settings are given values of their own, so the checks at the end of the block can
        // tell that help mode has not overwritten them.
        params->SetIgnoreDBBackSlash(true);
        params->SetTranslation(2);
        TPropertyFrameHost host;
        auto* f = static_cast<TWFRM_VarTextMacro*>(FrameClassOf<TWFRM_VarTextMacro>().Create(host.Box));
        f->SetPropertyClassObject(params.get(), &host.Handler);
        f->RunSetupEdits();
        f->SetHelpCtrlClassMode(true);
        EXPECT_EQ(f->TextMemo()->toPlainText(), u"$LONGNAME$"_s);
        EXPECT_TRUE(f->CBL_TRC()->currentText().contains(LocalizedString(1038)));
        EXPECT_TRUE(f->CBUseBS()->isChecked());
        EXPECT_FALSE(f->EdBreakBy()->isEnabled());
        EXPECT_TRUE(params->IgnoreDBBackSlash());
        EXPECT_EQ(params->Translation(), 2);
        delete f;
    }
    QApplication::processEvents();
}

// An angle stored with tenths shows whole degrees and stays when the field is left unchanged.
TEST(ElementStyleFramesAngle, AnUnchangedAngleKeepsItsTenths)
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    // 45.5 degrees in tenths, a value the whole-number field cannot show. It displays 45.
    font->SetFontAngle(455);
    TPropertyFrameHost host;
    auto* f = static_cast<TWFRM_FontAngle*>(FrameClassOf<TWFRM_FontAngle>().Create(host.Box));
    f->SetPropertyClassObject(font.get(), &host.Handler);
    f->RunSetupEdits();
    f->show();
    EXPECT_EQ(f->EdAngle()->IntValue(), 45);
    // Types the number already shown. If the field stored it anyway, 455 would become 450 and the
    // half degree would be lost.
    TypeInto(f->EdAngle(), u"45"_s);
    EXPECT_EQ(font->FontAngle(), 455);
    TypeInto(f->EdAngle(), u"90"_s);
    EXPECT_EQ(font->FontAngle(), 900);
    // One step from 90 leads to 95, stored as 950 without leaving the field.
    QTest::keyClick(f->EdAngle(), Qt::Key_Up);
    EXPECT_EQ(font->FontAngle(), 950);
    // Steps of 5 degrees end at 359.
    TypeInto(f->EdAngle(), u"355"_s);
    EXPECT_EQ(font->FontAngle(), 3550);
    // 355 plus 5 would be 360, which is beyond the limit. The step stops at 359, stored as 3590,
    // and a further step changes nothing.
    QTest::keyClick(f->EdAngle(), Qt::Key_Up);
    EXPECT_EQ(f->EdAngle()->IntValue(), 359);
    EXPECT_EQ(font->FontAngle(), 3590);
    QTest::keyClick(f->EdAngle(), Qt::Key_Up);
    EXPECT_EQ(font->FontAngle(), 3590);
    delete f;
}

// The rich-text frame hides the intermediate lines and moves the outline up.
TEST(ElementStyleFramesTextFrame, RichTextsHaveNoIntermediateLines)
{
    TW_SignRegistriesScope registries;
    auto textOut = TW_Borlex::CreateRoot<TWClass_TextOut>();
    TPropertyFrameHost host;
    auto* f = static_cast<TWFRM_TextFrame*>(FrameClassOf<TWFRM_TextFrame>().Create(host.Box));
    f->SetPropertyClassObject(textOut->TextFrame(), &host.Handler);
    f->RunSetupEdits();
    f->show();
    EXPECT_TRUE(f->TextLineFrame()->isVisible());
    // Remembered for the plain text, so that the move upwards can be seen after the switch.
    const int plainBorderTop = f->TextBorderFrame()->y();
    textOut->TextParams()->SetAsRTF(true);
    // The frame does not have to notice the change of kind by itself here: filling it again lays
    // out the parts for the new kind.
    f->RunSetupEdits();
    EXPECT_FALSE(f->TextLineFrame()->isVisible());
    EXPECT_LT(f->TextBorderFrame()->y(), plainBorderTop);
    // The outline does not just move up, it ends above the panel with the margins.
    EXPECT_LT(f->TextBorderFrame()->y(), f->findChild<QWidget*>(u"PNMargin"_s)->y());
    delete f;
}

} // namespace ElementStyleFramesTestDetail
