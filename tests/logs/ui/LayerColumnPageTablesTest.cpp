// Every page of the layer column's sub-layers and texts, row by row of its control table: each
// row's control exists, shows its caption and writes its property with its change code; help mode
// shows the sample values; filling reports nothing; and typed nonsense is refused without a trace
// in the element.

#include "../LayerColumnFixture.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Interbedding.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "logs/ui/TWFRM_LogSubLayers.h"
#include "logs/ui/TWFRM_LogSubLayersArea.h"
#include "logs/ui/TWFRM_LogSubLayersKUBRANParams.h"
#include "logs/ui/TWFRM_LogSubLayersSymbol.h"
#include "logs/ui/TWFRM_LogTextMacro.h"
#include "logs/ui/TWFRM_LogTextOptions.h"
#include "logs/ui/TWFRM_SubLayersW1InterbeddingParams.h"
#include "logs/ui/TWFRM_WellSamplePage.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace LayerColumnFixture;

namespace LayerColumnPageTablesTestDetail {

// What the tests need of one row of a page's control table, whichever table the page has.
enum class TRowKind : uint8_t
{
    // Whatever KindOf has no case for. Its control is still looked up and compared by ident and
    // caption, but the tests have no input for it.
    Other,
    Check,
    Radio,
    Spin,
    List,
    Memo,
    Button,
};

// A page's table row in a neutral form, so that the tests need not know the type of the table.
// RowOf fills it with designated initialisers, which C++ accepts only in the order of declaration;
// a field moved here must be moved there too.
struct TRow
{
    QString Name;
    TRowKind Kind = TRowKind::Other;
    // The caption the control shows; HasCaption: the row gives one.
    QString Caption;
    bool HasCaption = false;
    // The number of the property in the edited object; 0 for a row without one, which the writing
    // test does not operate.
    uint8_t Ident = 0;
    // The change code one change must report; 0 means that no report may come.
    uint16_t Code = 0;
    // Min and Max are in the units the field shows, not in those stored. Stored converts between
    // the two.
    double Min = 0;
    double Max = 0;
    // The number of decimals with which test values are written before they are typed.
    int Decimals = 0;
    // Check boxes: ticked stores false.
    bool Inverted = false;
    // For radio buttons: the value the property has once this button is chosen.
    int Value = 0;
    // The help-mode value; HasHelp: the row sets one.
    double Help = 0;
    bool HasHelp = false;
    // The stored value of a shown one.
    std::function<int64_t(double)> Stored;
};

// Both kinds of combo box become List, since the test operates either with the Home and End keys.
TRowKind KindOf(TPageControlKind kind)
{
    switch (kind) {
    case pck_Check:
        return TRowKind::Check;
    case pck_Radio:
        return TRowKind::Radio;
    case pck_Spin:
        return TRowKind::Spin;
    case pck_Combo:
    case pck_ComboList:
        return TRowKind::List;
    case pck_Memo:
        return TRowKind::Memo;
    case pck_Button:
        return TRowKind::Button;
    default:
        return TRowKind::Other;
    }
}

// The Stored function keeps a reference to the row, so the table must outlive the TRow; a
// temporary row must not be passed in. The help text is turned into a number, and a null text sets
// HasHelp to false and Help to 0.
TRow RowOf(const TPageControl& row)
{
    const QString caption = PageControlCaption(row);
    return {.Name = QString::fromLatin1(row.Name),
            .Kind = KindOf(row.Kind),
            .Caption = caption,
            .HasCaption = !caption.isEmpty(),
            .Ident = row.Property,
            .Code = row.Code,
            .Min = row.Min,
            .Max = row.Max,
            .Decimals = row.Decimals,
            .Inverted = row.Inverted,
            .Value = row.Value,
            .Help = row.Help ? QString::fromUtf8(row.Help).toDouble() : 0,
            .HasHelp = row.Help != nullptr,
            .Stored = [&row](double shown) { return TWFRM_WellSamplePage::StoredValue(row, shown); }};
}

// The rows of the page class's table, whether the frame is made from that very table, and the
// frame's control of a name.
template <class TPage> std::vector<TRow> RowsOf()
{
    // RowOf keeps references into the table, so this works only as long as Controls() hands out
    // rows that outlast the call.
    std::vector<TRow> rows;
    for (const auto& row : TPage::Controls())
        rows.push_back(RowOf(row));
    return rows;
}

// Compares the address of the first row and not the contents: the frame must have been built from
// the table that RowsOf reads, a copy does not count. A frame of another class gives false.
template <class TPage> bool UsesTableOf(TW3PropertyFrame& frame)
{
    auto* page = dynamic_cast<TPage*>(&frame);
    return page && static_cast<TWFRM_WellSamplePage*>(page)->Controls().data() == TPage::Controls().data();
}

// Gives null for a frame that is not a TPage. The tests ask the page itself here and compare the
// answer with the control the host finds by its name.
template <class TPage> QWidget* ControlOf(TW3PropertyFrame& frame, const QString& name)
{
    auto* page = dynamic_cast<TPage*>(&frame);
    return page ? page->Control(name) : nullptr;
}

// One page: its table, its frame class, and where in a layer column's parameters the object it
// is opened on lies, with the object its idents belong to.
struct TPageCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    const char* Name;
    // Plain function pointers to template instances let one array hold pages of different classes.
    // All four instances of an entry must name the same class, otherwise the casts inside them
    // fail.
    std::vector<TRow> (*Table)();
    bool (*UsesTable)(TW3PropertyFrame& frame);
    QWidget* (*Control)(TW3PropertyFrame& frame, const QString& name);
    const TW3PropertyFrameClass& (*FrameClass)();
    TW_Borlex* (*Bound)(TWClass_Log& log);
    // The idents of the rows count the properties of this object. It is the bound object for all
    // pages but TextOptions, which opens on the log's text and edits the options below it.
    TW_Borlex* (*Edited)(TWClass_Log& log);
    // The sample values of help mode, "name=value" with 1 for a ticked box or chosen button.
    const char16_t* Help;
};

TWClass_SubLayers* SubOf(TWClass_Log& log)
{
    return log.LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
}

// Function pointer types must match exactly in their return type. That is why the sub-layers need
// this second function returning the base class, although SubOf already finds the object.
TW_Borlex* SubLayersOf(TWClass_Log& log)
{
    return SubOf(log);
}
TW_Borlex* KWEPAreasOf(TWClass_Log& log)
{
    return SubOf(log)->SubLayersKWEP()->SubLayersKWEPLayers();
}
TW_Borlex* Z1SymbolsOf(TWClass_Log& log)
{
    return SubOf(log)->SubLayersZ1()->SubLayersZ1Symbols();
}
TW_Borlex* KUBRANOf(TWClass_Log& log)
{
    return SubOf(log)->SubLayersKUBRAN()->SubLayersKUBRANParams();
}
TW_Borlex* W1InterbeddingOf(TWClass_Log& log)
{
    return SubOf(log)->SubLayersW1()->SubLayersW1Interbedding()->SubLayersW1InterbeddingParams();
}
TW_Borlex* TextOf(TWClass_Log& log)
{
    return log.LogText();
}
TW_Borlex* TextOptionsOf(TWClass_Log& log)
{
    return log.LogText()->LogTextOptions();
}
TW_Borlex* MacroOf(TWClass_Log& log)
{
    return log.LogText()->LogTextMacro();
}

// Gives the template FrameClassOf the exact signature that the field FrameClass of TPageCase
// needs.
template <class T> const TW3PropertyFrameClass& ClassOf()
{
    return FrameClassOf<T>();
}

// The sample values are written out here a second time, independent of the control tables, so a
// sample changed by mistake in a table is noticed. A pair with 0, such as CBDepthAbs=0, demands
// that the box is not ticked.
const TPageCase Pages[] = {
    {"SubLayers", &RowsOf<TWFRM_LogSubLayers>, &UsesTableOf<TWFRM_LogSubLayers>,
     &ControlOf<TWFRM_LogSubLayers>, &ClassOf<TWFRM_LogSubLayers>, &SubLayersOf, &SubLayersOf,
     u"CBDrawSubLayers=1"},
    {"Area", &RowsOf<TWFRM_LogSubLayersArea>, &UsesTableOf<TWFRM_LogSubLayersArea>,
     &ControlOf<TWFRM_LogSubLayersArea>, &ClassOf<TWFRM_LogSubLayersArea>, &KWEPAreasOf, &KWEPAreasOf,
     u"CBDrawSubLayersAreas=1"},
    {"Symbol", &RowsOf<TWFRM_LogSubLayersSymbol>, &UsesTableOf<TWFRM_LogSubLayersSymbol>,
     &ControlOf<TWFRM_LogSubLayersSymbol>, &ClassOf<TWFRM_LogSubLayersSymbol>, &Z1SymbolsOf, &Z1SymbolsOf,
     u"CBDrawSymbols=1 EDX=4 EDY=4 EDOffset=16"},
    {"KUBRAN", &RowsOf<TWFRM_LogSubLayersKUBRANParams>, &UsesTableOf<TWFRM_LogSubLayersKUBRANParams>,
     &ControlOf<TWFRM_LogSubLayersKUBRANParams>, &ClassOf<TWFRM_LogSubLayersKUBRANParams>, &KUBRANOf,
     &KUBRANOf, u"EDAnzahl=3 EDMenge=10 EDHeight=20"},
    {"W1Interbedding", &RowsOf<TWFRM_SubLayersW1InterbeddingParams>,
     &UsesTableOf<TWFRM_SubLayersW1InterbeddingParams>, &ControlOf<TWFRM_SubLayersW1InterbeddingParams>,
     &ClassOf<TWFRM_SubLayersW1InterbeddingParams>, &W1InterbeddingOf, &W1InterbeddingOf,
     u"EDAnzahl=3 EDHeight=20"},
    {"TextOptions", &RowsOf<TWFRM_LogTextOptions>, &UsesTableOf<TWFRM_LogTextOptions>,
     &ControlOf<TWFRM_LogTextOptions>, &ClassOf<TWFRM_LogTextOptions>, &TextOf, &TextOptionsOf,
     u"CBDepth=1 CBData=1 RBAlignAuto=1 CBDepthAbs=0 CBComp=0"},
    {"TextMacro", &RowsOf<TWFRM_LogTextMacro>, &UsesTableOf<TWFRM_LogTextMacro>,
     &ControlOf<TWFRM_LogTextMacro>, &ClassOf<TWFRM_LogTextMacro>, &MacroOf, &MacroOf,
     u"RBKlar=1 CBUseBS=1 RBUser=0"},
};

// What the row's control shows as its caption.
QString ShownCaption(const TRow& row, const QWidget* control)
{
    if (auto* label = dynamic_cast<const QLabel*>(control))
        return label->text();
    if (auto* group = dynamic_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* button = dynamic_cast<const QAbstractButton*>(control))
        return button->text();
    // A row may give a caption for a control that has nowhere to show it. The marker text then
    // makes the comparison fail with a readable message, where an empty string would say little.
    return row.HasCaption ? u"(no caption shown)"_s : QString();
}

// Replaces the field's text as a user would: select all, delete, type key by key, and leave with
// Tab. Leaving matters, because a number is accepted or refused at the latest then. With an empty
// text the field is only cleared before it is left.
void TypeInto(TBorlexSpinEdit* edit, const QString& text)
{
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(edit->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit->Editor(), Qt::Key_Delete);
    QTest::keyClicks(edit->Editor(), text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

class LayerColumnPageTables : public ::testing::TestWithParam<TPageCase>
{
protected:
    void SetUp() override
    {
        // The steps build on each other: page classes first, then the object types, then the log
        // that is built with both in place.
        RegisterFrameClasses();
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        // Two object types are made known to the system, with display names such as "Log
        // w1borlog". Descriptor and name are set before the definitions are handed over, since
        // ownership passes on with the move.
        for (const QString& code : {u"ABDBKWEP"_s, u"W1BORLOG"_s}) {
            auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            objectType->SetDescriptor(code);
            objectType->SetDisplayNameCLDefault(u"Log "_s + code.toLower());
        }
        SetSystemObjectTypeDefinitions(std::move(definitions));
        // Log and Params are borrowed pointers; the test does not delete them.
        Log = Stored.BuildLog(200, 100, 750, 1100);
        Params = Log->LogParams();
    }
    // The definitions are global, so they are taken back after each test and the next one starts
    // without them. This runs before the members of the fixture are destroyed.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    // Forgets the codes reported so far, once they have arrived.
    void ClearCodes()
    {
        // Reports can still be waiting in the event queue. Cleared without this step, a late one
        // would be counted for the next row.
        QApplication::processEvents();
        Host.Notes.clear();
    }

    // Sets Bound and Edited for the page of the current parameter and opens the page. It needs
    // Params from SetUp. Without a page it records a failure and returns null, so callers check
    // the result before they go on.
    TW3PropertyFrame* Open()
    {
        Bound = GetParam().Bound(*Params);
        Edited = GetParam().Edited(*Params);
        TW3PropertyFrame* frame = Host.Open(Bound);
        EXPECT_NE(frame, nullptr);
        // typeid on a dereferenced null pointer throws, hence the guard.
        if (frame)
            EXPECT_EQ(typeid(*frame).name(), std::string(GetParam().FrameClass().Name));
        return frame;
    }

    TStoredBorehole Stored;
    TWClass_DrawLog* Log = nullptr;
    TWClass_Log* Params = nullptr;
    TW_Borlex* Bound = nullptr;
    TW_Borlex* Edited = nullptr;
    // Declared last and so destroyed first: the page is gone before the log it shows.
    TPropertyFrameHost Host{QSize(800, 560), 240};
};

TEST_P(LayerColumnPageTables, EveryRowShowsItsCaptionAndWritesItsPropertyWithItsCode)
{
    TW3PropertyFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // Filling the controls changes them, but only changes made by the user may be reported.
    EXPECT_TRUE(Host.ChangeCodes().empty()) << "set-up reports nothing";
    const std::vector<TRow> table = GetParam().Table();
    EXPECT_TRUE(GetParam().UsesTable(*frame));
    for (const TRow& row : table) {
        const QString& name = row.Name;
        SCOPED_TRACE(name.toStdString());
        QWidget* control = Host.Control(name);
        ASSERT_NE(control, nullptr);
        // The host searches by the name and the page answers from its own list; both must end at
        // the same widget.
        EXPECT_EQ(control, GetParam().Control(*frame, name));
        EXPECT_EQ(TW3PropertyFrame::ControlIdent(control), row.Ident);
        if (row.HasCaption)
            EXPECT_EQ(ShownCaption(row, control), row.Caption);
        // Rows without a property have nothing to write, and buttons may open something else.
        // Their name, ident and caption have been checked by now.
        if (row.Ident == 0 || row.Kind == TRowKind::Button)
            continue;
        ClearCodes();
        // The whole list is compared, so one input must report exactly once, and a row with code 0
        // must not report at all.
        const std::vector<uint16_t> code =
            row.Code ? std::vector<uint16_t>{row.Code} : std::vector<uint16_t>{};
        switch (row.Kind) {
        case TRowKind::Check: {
            auto* box = static_cast<QAbstractButton*>(control);
            ASSERT_TRUE(box->isEnabled());
            const bool before = Edited->GetPVBoolean(row.Ident);
            // The click lands 6 pixels from the left edge at half height, where the box itself is
            // drawn. The middle of a wide control may lie beyond its caption.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            EXPECT_EQ(Edited->GetPVBoolean(row.Ident), !before);
            // For an inverted row a stored true shows as not ticked: true != true is false. For a
            // plain row a stored true gives true != false, which is ticked.
            EXPECT_EQ(box->isChecked(), Edited->GetPVBoolean(row.Ident) != row.Inverted);
            EXPECT_EQ(Host.ChangeCodes(), code);
            // Back as it was, so that what depends on it stays enabled for the rows below.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            EXPECT_EQ(Edited->GetPVBoolean(row.Ident), before);
            ClearCodes();
            // The code was compared above and the list cleared since, so this case must not reach
            // the common comparison after the switch.
            continue;
        }
        case TRowKind::Radio: {
            // Another value is stored first, 1 for the button with value 0 and 0 for the others,
            // because a click on a button already chosen changes nothing. The value is written
            // past the page, so RunSetupEdits has to bring the buttons in line, and what that
            // reports is dropped before the click.
            Edited->SetPropertyValue(row.Ident, TWVariant::FromInt32(row.Value == 0 ? 1 : 0));
            frame->RunSetupEdits();
            ClearCodes();
            auto* button = static_cast<QAbstractButton*>(control);
            ASSERT_TRUE(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            EXPECT_EQ(Edited->GetPropertyValue(row.Ident).ToInt32(), row.Value);
            break;
        }
        case TRowKind::Spin: {
            auto* edit = static_cast<TBorlexSpinEdit*>(control);
            ASSERT_TRUE(edit->isEnabled());
            // The maximum is typed unless it is what the property holds already; then it is the
            // minimum. So the input is a real change as long as the two differ. The comparison is
            // made in stored units and the typing in shown ones.
            const double shown = Edited->GetPVInt32(row.Ident) == row.Stored(row.Max) ? row.Min : row.Max;
            TypeInto(edit, QString::number(shown, 'f', row.Decimals));
            EXPECT_EQ(Edited->GetPVInt32(row.Ident), row.Stored(shown));
            break;
        }
        case TRowKind::List: {
            auto* list = static_cast<TBorlexComboBox*>(control);
            ASSERT_GT(list->count(), 1);
            const TWVariant before = Edited->GetPropertyValue(row.Ident);
            list->setFocus();
            // End picks the last entry, Home the first if the last is chosen already. With at
            // least two entries the choice therefore changes in either case.
            QTest::keyClick(list, list->currentIndex() == list->count() - 1 ? Qt::Key_Home : Qt::Key_End);
            QApplication::processEvents();
            EXPECT_NE(Edited->GetPropertyValue(row.Ident).ToInt32(), before.ToInt32());
            break;
        }
        case TRowKind::Memo: {
            auto* memo = static_cast<TBorlexMemo*>(control);
            ASSERT_TRUE(memo->isEnabled());
            const QString before = Edited->GetPVString(row.Ident);
            memo->setFocus();
            // A single letter is appended at the end: one key is one change, and exactly one code
            // is expected for it below.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(memo, u"X"_s);
            EXPECT_EQ(Edited->GetPVString(row.Ident), before + u'X');
            break;
        }
        default:
            break;
        }
        // Reached by the kinds that left the switch with break; check boxes have compared their
        // code already.
        EXPECT_EQ(Host.ChangeCodes(), code);
    }
}

TEST_P(LayerColumnPageTables, HelpModeShowsTheSampleValues)
{
    QWidget owner;
    // The page is made straight from its class, without host or object, and belongs to its parent,
    // the widget on the stack, which deletes it.
    TW3PropertyFrame* made = GetParam().FrameClass().Create(&owner);
    ASSERT_NE(made, nullptr);
    TW3PropertyFrame* frame = made;
    const auto control = [&](const QString& name) { return GetParam().Control(*frame, name); };
    EXPECT_TRUE(GetParam().UsesTable(*frame));
    frame->SetHelpCtrlClassMode(true);
    // Widgets of a window that was never shown count as invisible. Without this the check below
    // that a label is hidden would prove nothing.
    owner.show();
    const std::vector<TRow> table = GetParam().Table();
    for (const TRow& row : table) {
        SCOPED_TRACE(row.Name.toStdString());
        if (!row.HasHelp)
            continue;
        if (row.Kind == TRowKind::Check || row.Kind == TRowKind::Radio)
            EXPECT_EQ(static_cast<const QAbstractButton*>(control(row.Name))->isChecked(), row.Help != 0);
        else if (row.Kind == TRowKind::Spin)
            EXPECT_EQ(static_cast<const TBorlexSpinEdit*>(control(row.Name))->Value(), row.Help);
    }
    // The values the page shows as its picture.
    for (const QString& pair : QString::fromUtf16(GetParam().Help).split(u' ', Qt::SkipEmptyParts)) {
        // Each pair is cut at its equals sign: "EDOffset=16" gives the name EDOffset and the value
        // 16.
        const QString name = pair.section(u'=', 0, 0);
        const double value = pair.section(u'=', 1).toDouble();
        SCOPED_TRACE(name.toStdString());
        const QWidget* shown = control(name);
        ASSERT_NE(shown, nullptr);
        if (auto* button = dynamic_cast<const QAbstractButton*>(shown))
            EXPECT_EQ(button->isChecked(), value != 0);
        else if (auto* spin = dynamic_cast<const TBorlexSpinEdit*>(shown))
            EXPECT_EQ(spin->Value(), value);
    }
    // The sample values besides the rows' own.
    if (auto* list = dynamic_cast<TBorlexComboBox*>(control(u"CBL_TRC"_s))) {
        // Applies only to pages that have the list of types; on the others the cast gives null and
        // the block is skipped.
        EXPECT_EQ(list->currentText(), LocalizedString(1038));
        EXPECT_FALSE(control(u"LBSelNorm"_s)->isVisible());
    }
    if (auto* memo = dynamic_cast<TBorlexMemo*>(control(u"TextMemo"_s))) {
        EXPECT_EQ(memo->toPlainText(), u"$DEPTH$ $STRAT$ $[,]PETRO$"_s);
        EXPECT_FALSE(memo->isEnabled());
    }
    // Help mode writes nothing anywhere.
    const QString xml = Log->SaveToClassXMLString();
    // The page was given no object, so the fixture's log serves as a witness: its whole XML must
    // be the same after the check boxes have been clicked.
    for (const TRow& row : table)
        if (auto* button = dynamic_cast<QAbstractButton*>(control(row.Name)))
            if (row.Kind == TRowKind::Check)
                button->click();
    EXPECT_EQ(Log->SaveToClassXMLString(), xml);
}

TEST_P(LayerColumnPageTables, TypedNonsenseIsRefusedAndLeavesTheElementAsItWas)
{
    TW3PropertyFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    // The XML of the whole log is compared and not just one property, so a value written to the
    // wrong place shows up too.
    const QString xml = Log->SaveToClassXMLString();
    // Set up after the page has opened, so it holds only what the typing below brings up.
    TMessageDialogRecorder messages;
    for (const TRow& row : GetParam().Table()) {
        const QString& name = row.Name;
        if (row.Kind == TRowKind::Spin) {
            auto* edit = dynamic_cast<TBorlexSpinEdit*>(GetParam().Control(*frame, name));
            ASSERT_NE(edit, nullptr);
            // This text, as formatted by the field, has to be back after each refusal.
            const QString shown = edit->Text();
            // Both values lie one beyond the range in shown units: a field from 1 to 9 gets 10 and
            // 0.
            const QString tooMuch = QString::number(row.Max + 1, 'f', row.Decimals);
            const QString tooLittle = QString::number(row.Min - 1, 'f', row.Decimals);
            // Besides the two range breaks: 1e400 is too large for a double, 99999999999 too large
            // for a 32-bit integer, and a lone minus sign is a number that was only begun.
            for (const QString& text :
                 {tooMuch, tooLittle, u"1e400"_s, u"NaN"_s, u""_s, u"-"_s, u"99999999999"_s}) {
                SCOPED_TRACE(QString(name + u" <- "_s + text).toStdString());
                // The recorder is not emptied between texts, so a new message is recognised by the
                // count having grown.
                const size_t before = messages.Requests.size();
                TypeInto(edit, text);
                EXPECT_EQ(Log->SaveToClassXMLString(), xml);
                EXPECT_EQ(edit->Text(), shown);
                // Out of the range or no number the field says so; letters never get in, and an
                // empty field gets its number back.
                if (!text.isEmpty() && text != u"NaN"_s) {
                    // At least one further message is required and only the last one is examined;
                    // its caption is the one the fields use for refused input.
                    ASSERT_GT(messages.Requests.size(), before);
                    EXPECT_EQ(messages.Requests.back().Caption, LocalizedString(1635));
                }
            }
        } else if (row.Kind == TRowKind::Memo) {
            SCOPED_TRACE(name.toStdString());
            auto* memo = dynamic_cast<TBorlexMemo*>(GetParam().Control(*frame, name));
            ASSERT_NE(memo, nullptr);
            const QString shown = memo->toPlainText();
            // A long macro pasted with a field name left open.
            QApplication::clipboard()->setText(u"$DEPTH"_s + QString(10000, u'x'));
            // The paste goes to the end of the existing text, and Tab then leaves the field. After
            // that the memo must show its former text again and the log must not have taken
            // anything over, not even in part.
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(Log->SaveToClassXMLString(), xml);
            EXPECT_EQ(memo->toPlainText(), shown);
            ASSERT_FALSE(messages.Requests.empty());
            // Line breaks and runs of spaces in the message are reduced to single spaces before it
            // is compared.
            EXPECT_EQ(messages.Requests.back().Text.simplified(), LocalizedString(10892));
        }
    }
    // Checked once at the end for all rows: refused input must not report a change at any point.
    EXPECT_TRUE(Host.ChangeCodes().empty());
}

// Runs each of the three tests for each of the seven pages and ends the test names with the page's
// name, such as SubLayers, instead of a number.
INSTANTIATE_TEST_SUITE_P(Pages, LayerColumnPageTables, ::testing::ValuesIn(Pages),
                         [](const ::testing::TestParamInfo<TPageCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace LayerColumnPageTablesTestDetail
