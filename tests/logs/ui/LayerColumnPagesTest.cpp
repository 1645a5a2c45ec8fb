// The layer column's pages of data source, layer query, drawing type, text surround, layers, main
// layers, signatures, sign levels and special lines, used as a user uses them: every control of a
// page's table clicked or typed into, the stored value and the reported change code read back.

#include "../LayerColumnFixture.h"
#include "ButtonHintCheck.h"
#include "FieldTyping.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "PropertyFrameTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_MetaClass.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogBoreholeDocuments.h"
#include "logs/params/TW_LogBorhole.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogFilters.h"
#include "logs/params/TW_LogGraphic.h"
#include "logs/params/TW_LogLayerQuery.h"
#include "logs/params/TW_LogLayerQueryOperation.h"
#include "logs/params/TW_LogLayerSingleQuery.h"
#include "logs/params/TW_LogLayers.h"
#include "logs/params/TW_LogLines.h"
#include "logs/params/TW_LogPlasticity.h"
#include "logs/params/TW_LogSpecialElements.h"
#include "logs/params/TW_LogTable.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/ui/TWFRM_LayerColumnPage.h"
#include "logs/ui/TWFRM_LogDataSource.h"
#include "logs/ui/TWFRM_LogDrawType.h"
#include "logs/ui/TWFRM_LogFilters.h"
#include "logs/ui/TWFRM_LogLayerQuery.h"
#include "logs/ui/TWFRM_LogLayerQueryPages.h"
#include "logs/ui/TWFRM_LogLayers.h"
#include "logs/ui/TWFRM_LogLines.h"
#include "logs/ui/TWFRM_LogMainLayers.h"
#include "logs/ui/TWFRM_LogPlasticity.h"
#include "logs/ui/TWFRM_LogSign.h"
#include "logs/ui/TWFRM_LogSignLevel.h"
#include "logs/ui/TWFRM_LogTableType.h"
#include "queries/layerqueries/TW_LogLayerQueryGeothermic.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace LayerColumnPagesTestDetail {

using FieldTyping::TypeInto;

// A layer column in an object frame without object, its parameter tree in a property host.
struct TLayerPages
{
    // Page classes are registered before anything opens. The graphic takes over the frame and the
    // frame takes over the log; the pointers kept here are borrowed.
    TLayerPages()
    {
        RegisterFrameClasses();
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        Log = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
        Log->SetElementPosition(100, 100, 300, 500);
    }
    TWClass_Log* Params() const { return Log->LogParams(); }
    TWClass_LogLayers* Layers() const { return Params()->LogGraphic()->LogBorhole()->LogLayers(); }
    // The page of the object, shown as the only node of the host's tree.
    TWFRM_LayerColumnPage* Open(TW_Borlex* object)
    {
        // The page appears only once the events have run. The result is null if the frame shown is
        // not a page of this family, so the tests check it before use.
        Host.Handler.SetPropertyObject(object);
        QApplication::processEvents();
        return dynamic_cast<TWFRM_LayerColumnPage*>(Host.Frame(0));
    }
    // The page of the object, clicked in the tree of the whole log.
    TWFRM_LayerColumnPage* OpenInTree(TW_Borlex* object)
    {
        // The tree of the log is set up only if it is not there yet, since setting it again would
        // build its nodes anew. Tests that ask which nodes are shown need this way of opening;
        // Open shows the object as a single node.
        if (Host.Handler.PropertyObject() != Params()) {
            Host.Handler.SetPropertyObject(Params());
            QApplication::processEvents();
        }
        return dynamic_cast<TWFRM_LayerColumnPage*>(Host.OpenNode(object));
    }
    // The reports of this sender since the host was made. The list is not emptied by reading it,
    // so a test that reads it twice sees the earlier codes again in front of the new ones.
    std::vector<uint16_t> Codes(const TW_Borlex* sender) { return Host.ChangeCodes(sender); }
    bool TreeShows(const TW_Borlex* object) const { return Host.NodeOf(object) != nullptr; }

    // Owns frame and log. Declared before Host, so the pages are destroyed before the objects they
    // show.
    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawLog* Log = nullptr;
    TPropertyFrameHost Host{QSize(760, 560), 260};
};

// Clicks near the left edge, where check boxes and radio buttons draw their mark, and lets the
// page react before the caller reads anything.
void Click(QWidget* control)
{
    QApplication::setActiveWindow(control->window());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    QApplication::processEvents();
}

// Moves to the following entry, so the list must not stand on its last one when a change is
// expected.
void PickNext(QComboBox* list)
{
    QApplication::setActiveWindow(list->window());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
}

// Runs the handler on the modal dialog of the class once it shows (looked for again until it
// shows: the click that opens it may run other events first).
template <class T> void WhenShown(std::function<void(T&)> handler, int tries = 200)
{
    // Must be called before the click that opens the dialog, because that click returns only after
    // the dialog is closed; the timer fires inside the dialog's own event loop. The first look
    // comes at once and later ones 10 ms apart, so a dialog may take about two seconds to appear.
    // The handler has to close the dialog, and whatever it captures by reference must live until
    // then.
    QTimer::singleShot(tries == 200 ? 0 : 10, [handler, tries] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog && tries > 0) {
            WhenShown<T>(handler, tries - 1);
            return;
        }
        // Reached without a dialog only when the tries are used up. The assertion leaves just this
        // callback; the test goes on and fails on what the dialog should have done.
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
    });
}

// The button at the end of a button edit, clicked.
void ClickEditButton(TBorlexButtonEdit* edit)
{
    // An edit can hold several tool buttons, for instance one that clears it. The right one is
    // recognised by its action.
    QToolButton* button = nullptr;
    for (QToolButton* candidate : edit->findChildren<QToolButton*>())
        if (candidate->defaultAction() == edit->Button())
            button = candidate;
    ASSERT_NE(button, nullptr);
    QApplication::setActiveWindow(edit->window());
    // If the button opens a modal dialog, this call returns only after the dialog has been closed.
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

QString ShownCaption(QWidget* page, const TLayerPageControl& row, QWidget* control)
{
    // The caption of such a row stands in a separate label that is found by its name. A missing
    // label gives a text no caption has, so the comparison fails and says why.
    if (row.Label) {
        auto* label = page->findChild<QLabel*>(QString::fromUtf16(row.Label));
        return label ? label->text() : u"<no label>"_s;
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* group = dynamic_cast<QGroupBox*>(control))
        return group->title();
    // A label without a caption in its row has a text that changes at run time. It counts as
    // having no caption, so that its content is not compared.
    if (auto* label = dynamic_cast<QLabel*>(control))
        return row.Caption ? label->text() : QString();
    return QString();
}

// ---- One parameterised test over the control tables -------------------------------------------

struct TPageCase
{
    const char* Name;
    // A function and not a pointer, because the tests build a fresh column for each row and need
    // the object of that column.
    std::function<TW_Borlex*(TLayerPages&)> ObjectOf;
    // Makes every control of the page usable on the fixture (before the page opens).
    std::function<void(TLayerPages&)> Prepare;
    // The rows whose control the fixture leaves off (named by the page's rules).
    std::vector<QString> Disabled;
};

// Found by the test framework through the namespace of the type; failures then print the page's
// name instead of the raw bytes of the struct.
void PrintTo(const TPageCase& pageCase, std::ostream* out)
{
    *out << pageCase.Name;
}

// An empty Prepare is skipped. For the page of the layers it switches the automatic width off,
// because the width field is disabled while that is on.
const TPageCase PageCases[] = {
    {"DataSource",
     [](TLayerPages& p) -> TW_Borlex* { return p.Params()->LogDataSource(); },
     {},
     // Outside a multi-object frame.
     {u"GBMultiFrame"_s, u"EDIndex"_s}},
    {"LayerQuery",
     [](TLayerPages& p) -> TW_Borlex* { return p.Params()->LogDataSource()->LayerQuery(); },
     {},
     {}},
    {"DrawType", [](TLayerPages& p) -> TW_Borlex* { return p.Params()->LogGraphic(); }, {}, {}},
    {"TableType", [](TLayerPages& p) -> TW_Borlex* { return p.Params()->LogGraphic()->LogTable(); }, {}, {}},
    {"Layers",
     [](TLayerPages& p) -> TW_Borlex* { return p.Layers(); },
     [](TLayerPages& p) { p.Layers()->SetLogWidthAuto(false); },
     {}},
    {"MainLayers", [](TLayerPages& p) -> TW_Borlex* { return p.Layers()->MainLayers(); }, {}, {}},
    {"Sign", [](TLayerPages& p) -> TW_Borlex* { return p.Layers()->MainLayers()->LayerSign(); }, {}, {}},
    {"SignLevel",
     [](TLayerPages& p) -> TW_Borlex* { return p.Layers()->MainLayers()->LayerSignLevel(); },
     [](TLayerPages& p) {
         // With this type the lists for colour and fill can be used and the one for merged levels
         // cannot. That is why CBMergeLevel is named among the disabled rows.
         p.Layers()->MainLayers()->LayerSignLevel()->SetLevelType(TSignLevelType::dlogsl_merge);
     },
     {u"CBMergeLevel"_s}},
    {"Plasticity",
     [](TLayerPages& p) -> TW_Borlex* {
         return p.Params()->LogGraphic()->LogSpecialElements()->LogPlasticity();
     },
     {},
     {}},
    {"Lines",
     [](TLayerPages& p) -> TW_Borlex* { return p.Params()->LogGraphic()->LogSpecialElements()->LogLines(); },
     {},
     {}},
    {"Filters",
     [](TLayerPages& p) -> TW_Borlex* {
         return p.Params()->LogGraphic()->LogSpecialElements()->LogFilters();
     },
     {},
     {}},
};

// Holds nothing itself: the tests make a TLayerPages of their own, one of them a new one for each
// row.
class LayerColumnPageTable : public ::testing::TestWithParam<TPageCase>
{
};

TEST_P(LayerColumnPageTable, EveryRowsControlShowsItsCaptionAndWritesItsPropertyWithItsCode)
{
    const TPageCase& pageCase = GetParam();
    // The table can be read only from an open page, so a first page is opened just to count the
    // rows. It is gone again before the loop starts.
    size_t rowCount = 0;
    {
        TLayerPages pages;
        TWFRM_LayerColumnPage* page = pages.Open(pageCase.ObjectOf(pages));
        ASSERT_NE(page, nullptr);
        rowCount = page->Controls().size();
        ASSERT_GT(rowCount, 0u);
    }
    // Each row starts from a fresh column, so an earlier input can neither disable this control
    // nor store its value beforehand.
    for (size_t index = 0; index < rowCount; ++index) {
        TLayerPages pages;
        TW_Borlex* object = pageCase.ObjectOf(pages);
        if (pageCase.Prepare)
            pageCase.Prepare(pages);
        // A radio button is clicked while another value is stored.
        {
            // The kind of row is needed before the page under test opens, because the other value
            // must be stored by the time that page is filled. A second column is opened to look it
            // up. A button with value 0 gets 1 stored, a button with value 2 gets 0.
            TLayerPages probe;
            TWFRM_LayerColumnPage* probePage = probe.Open(pageCase.ObjectOf(probe));
            const TLayerPageControl& probeRow = probePage->Controls()[index];
            if (probeRow.Kind == lpk_Radio)
                object->SetPropertyValue(probeRow.Ident, TWVariant::FromInt32(probeRow.Value == 0 ? 1 : 0));
        }
        TWFRM_LayerColumnPage* page = pages.Open(object);
        ASSERT_NE(page, nullptr);
        const TLayerPageControl& row = page->Controls()[index];
        const QString name = QString::fromUtf16(row.Name);
        SCOPED_TRACE(name.toStdString());
        // Filling the page reports nothing.
        EXPECT_TRUE(pages.Codes(object).empty());
        // Also asks the window for buttons that tell the user nothing; their names are printed if
        // there are any.
        EXPECT_TRUE(ButtonsThatSayNothing(pages.Host.Window).isEmpty())
            << ButtonsThatSayNothing(pages.Host.Window).join(u", "_s).toStdString();
        QWidget* control = page->ControlNamed(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->objectName(), name);
        EXPECT_EQ(ShownCaption(page, row, control), LayerPageCaption(row));
        if (row.Ident != 0)
            EXPECT_EQ(TW3PropertyFrame::ControlIdent(control), row.Ident);
        // Checked in both directions: a control named in the case must be off, and one not named
        // must be on.
        const bool expectDisabled =
            std::find(pageCase.Disabled.begin(), pageCase.Disabled.end(), name) != pageCase.Disabled.end();
        EXPECT_EQ(control->isEnabled(), !expectDisabled);
        // A control that is off cannot be operated and a row without ident has no property to
        // write; name, caption and state have been compared already.
        if (expectDisabled || row.Ident == 0)
            continue;
        // The bytes of the whole object are the general proof of a write and come on top of the
        // comparison made for each kind of control.
        const QByteArray before = object->SaveToBytes();
        // An edit row holds a text, so the property is not read as a number there.
        const int32_t oldValue = row.Kind == lpk_Edit ? 0 : object->GetPVInt32(row.Ident);
        switch (row.Kind) {
        case lpk_Check:
            Click(control);
            EXPECT_EQ(object->GetPVBoolean(row.Ident), oldValue == 0);
            break;
        case lpk_Radio:
            Click(control);
            EXPECT_EQ(object->GetPVInt32(row.Ident), row.Value);
            break;
        case lpk_Spin: {
            // Two above the minimum is typed. With a shift of 1 and a scale of 1, a minimum of 1
            // gives a typed 3 and a stored 2; with no shift and a scale of 10 the same 3 is stored
            // as 30.
            const int shown = row.Min + 2;
            TypeInto(static_cast<TBorlexSpinEdit*>(control)->Editor(), QString::number(shown));
            EXPECT_EQ(object->GetPVInt32(row.Ident), (shown - row.Shift) * row.Scale);
            break;
        }
        case lpk_List:
            PickNext(static_cast<QComboBox*>(control));
            EXPECT_NE(object->GetPVInt32(row.Ident), oldValue);
            break;
        case lpk_Edit: {
            // The text suits both sorts of edit: one stores the descriptor in the brackets, here
            // ABC, the other the text as typed. Either result is accepted.
            const QString typed = u"Name [ABC]"_s;
            TypeInto(static_cast<QLineEdit*>(control), typed);
            const QString stored = object->GetPVString(row.Ident);
            EXPECT_TRUE(stored == u"ABC"_s || stored == typed) << stored.toStdString();
            break;
        }
        default:
            break;
        }
        EXPECT_NE(object->SaveToBytes(), before);
        const std::vector<uint16_t> codes = pages.Codes(object);
        // Only the last code is compared, because an edit may report several times while the text
        // is being typed. For rows with code 0 the reports are not looked at.
        if (row.Code != 0) {
            ASSERT_FALSE(codes.empty());
            EXPECT_EQ(codes.back(), row.Code);
        }
    }
}

TEST_P(LayerColumnPageTable, HelpModeShowsTheSampleValuesAndWritesNothing)
{
    const TPageCase& pageCase = GetParam();
    TLayerPages pages;
    TW_Borlex* object = pageCase.ObjectOf(pages);
    // Stored values other than the samples.
    for (uint8_t ident = 1; ident <= 8; ++ident) {
        // Flips the boolean ones among properties 1 to 8 before the page opens. A page that went
        // on showing stored values in help mode would then differ from its samples.
        const TWVariant value = object->GetPropertyValue(ident);
        if (value.Type() == TWVarType::Boolean)
            object->SetPVBoolean(ident, !value.ToBool());
    }
    TWFRM_LayerColumnPage* page = pages.Open(object);
    ASSERT_NE(page, nullptr);
    // Taken after the page has opened, so it covers exactly the switch to help mode.
    const QByteArray before = object->SaveToBytes();
    page->SetHelpCtrlClassMode(true);
    QApplication::processEvents();
    for (const TLayerPageControl& row : page->Controls()) {
        // A marker of its own is needed for "no sample", because 0 is a real one: not ticked, or
        // the first entry of a list.
        if (row.HelpValue == TLayerPageControl::NoHelpValue)
            continue;
        QWidget* control = page->ControlNamed(QString::fromUtf16(row.Name));
        SCOPED_TRACE(QString::fromUtf16(row.Name).toStdString());
        // The meaning of the sample depends on the control: ticked or not for a button, the number
        // for a spin edit, the index for a list.
        if (auto* button = dynamic_cast<QAbstractButton*>(control))
            EXPECT_EQ(button->isChecked(), row.HelpValue != 0);
        else if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(control))
            EXPECT_EQ(spin->IntValue(), row.HelpValue);
        else if (auto* list = dynamic_cast<QComboBox*>(control))
            EXPECT_EQ(list->currentIndex(), row.HelpValue);
    }
    EXPECT_EQ(object->SaveToBytes(), before);
    EXPECT_TRUE(pages.Codes(object).empty());
}

// Ends the test names with the page's name, which must therefore be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(LayerColumnPages, LayerColumnPageTable, ::testing::ValuesIn(PageCases),
                         [](const ::testing::TestParamInfo<TPageCase>& info) {
                             return std::string(info.param.Name);
                         });

// ---- Data source --------------------------------------------------------------------------------

TEST(LayerColumnDataSourcePage, TheTableEditStoresTheDescriptorInItsLastBrackets)
{
    TLayerPages pages;
    TWClass_LogDataSource* source = pages.Params()->LogDataSource();
    TWFRM_LayerColumnPage* page = pages.OpenInTree(source);
    ASSERT_NE(page, nullptr);
    auto* table = page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    // Only what stands in the brackets is stored, so "Name [SV_VERST]" becomes SV_VERST, while the
    // hint keeps the whole text as typed.
    TypeInto(table, u"Name [SV_VERST]"_s);
    EXPECT_EQ(source->DataSource(), u"SV_VERST"_s);
    EXPECT_EQ(table->toolTip(), u"Name [SV_VERST]"_s);
    // An emptied field clears the source. It is filled again afterwards, so that the text without
    // brackets below has something to clear.
    TypeInto(table, QString());
    EXPECT_EQ(source->DataSource(), QString());
    TypeInto(table, u"[SV_VERST]"_s);
    EXPECT_EQ(source->DataSource(), u"SV_VERST"_s);
    TypeInto(table, u"Name without brackets"_s);
    EXPECT_EQ(source->DataSource(), QString());
    // Every stored change reports once; the keys on the way store what their text names.
    const std::vector<uint16_t> codes = pages.Codes(source);
    ASSERT_FALSE(codes.empty());
    // The number of reports is left open, because the text goes in key by key and states on the
    // way may be stored as well. Only the code is fixed.
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 203; }));
}

TEST(LayerColumnDataSourcePage, ADocumentsSourceSwapsThePanelsAndRebuildsTheTree)
{
    TLayerPages pages;
    TWClass_LogDataSource* source = pages.Params()->LogDataSource();
    // Starts on an ordinary table, so that the swap to the documents panel is a real change from
    // one side to the other.
    source->SetDataSource(u"SV_VERST"_s);
    TWFRM_LayerColumnPage* page = pages.OpenInTree(source);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ControlNamed(u"PNDefault"_s)->isVisible());
    EXPECT_FALSE(page->ControlNamed(u"PNDoc"_s)->isVisible());
    EXPECT_TRUE(pages.TreeShows(pages.Params()->LogGraphic()));
    auto* table = page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    // The edit is replaced at once, as a choice from the table picker replaces it.
    {
        QApplication::setActiveWindow(table->window());
        table->setFocus();
        table->selectAll();
        // With everything selected, the insertion replaces the text in a single change. Typed key
        // by key, the field would pass through other texts, and the exact count of codes below
        // would not hold.
        table->insert(u"Documents [>DOC]"_s);
        QApplication::processEvents();
    }
    EXPECT_EQ(source->DataSource(), u">DOC"_s);
    // The node is selected again: its page is made anew.
    page = dynamic_cast<TWFRM_LayerColumnPage*>(pages.Host.Frame(0));
    // From here on the former page pointer must not be used. The same goes for the pointer to the
    // edit, which is fetched again further down.
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->ControlNamed(u"PNDefault"_s)->isVisible());
    EXPECT_TRUE(page->ControlNamed(u"PNDoc"_s)->isVisible());
    EXPECT_FALSE(pages.TreeShows(pages.Params()->LogGraphic()));
    EXPECT_TRUE(pages.TreeShows(pages.Params()->LogBoreholeDocuments()));
    ASSERT_NE(pages.Host.Tree->currentItem(), nullptr);
    // The nodes were made anew, so the selection has to be found again by its object and must
    // still be the data source.
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(pages.Host.Tree->currentItem()), source);
    EXPECT_EQ(pages.Codes(source), (std::vector<uint16_t>{203}));

    // Another documents source stays on the same side: the code alone.
    page = dynamic_cast<TWFRM_LayerColumnPage*>(pages.Host.Frame(0));
    ASSERT_NE(page, nullptr);
    table = page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    table->selectAll();
    table->insert(u"Pictures [>DOC:LOGS]"_s);
    QApplication::processEvents();
    // ">DOC:LOGS" is a documents source as well, so panel and nodes stay. The list of codes now
    // holds the earlier report and one more.
    EXPECT_EQ(source->DataSource(), u">DOC:LOGS"_s);
    EXPECT_TRUE(page->ControlNamed(u"PNDoc"_s)->isVisible());
    EXPECT_TRUE(pages.TreeShows(pages.Params()->LogBoreholeDocuments()));
    EXPECT_EQ(pages.Codes(source), (std::vector<uint16_t>{203, 203}));
}

TEST(LayerColumnDataSourcePage, TheQueryChoiceShowsTheLayerQueryNode)
{
    TLayerPages pages;
    TWClass_LogDataSource* source = pages.Params()->LogDataSource();
    TWFRM_LayerColumnPage* page = pages.OpenInTree(source);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(pages.TreeShows(source->LayerQuery()));
    // The node of the layer query exists in the tree only while the query is the source, so each
    // of the two clicks changes the tree and reports once.
    Click(page->ControlNamed(u"RBQuery"_s));
    EXPECT_EQ(source->SignSourceType(), TSignSourceType::dlogsst_query);
    EXPECT_TRUE(pages.TreeShows(source->LayerQuery()));
    Click(page->ControlNamed(u"RBData"_s));
    EXPECT_EQ(source->SignSourceType(), TSignSourceType::dlogsst_data);
    EXPECT_FALSE(pages.TreeShows(source->LayerQuery()));
    EXPECT_EQ(pages.Codes(source), (std::vector<uint16_t>{203, 203}));
}

TEST(LayerColumnDataSourcePage, OutsideAMultiObjectFrameTheObjectNumberIsOffWithoutHint)
{
    TLayerPages pages;
    TWFRM_LayerColumnPage* page = pages.Open(pages.Params()->LogDataSource());
    ASSERT_NE(page, nullptr);
    auto* index = page->ControlAs<TBorlexSpinEdit>(u"EDIndex"_s);
    EXPECT_FALSE(index->isEnabled());
    // The field still shows 1 while it is off, and neither it nor the box around it gives a hint,
    // since there is no other object to name.
    EXPECT_EQ(index->IntValue(), 1);
    EXPECT_TRUE(index->toolTip().isEmpty());
    EXPECT_TRUE(page->ControlNamed(u"GBMultiFrame"_s)->toolTip().isEmpty());
    // The archive chooser says what it does.
    QWidget* chooser = page->ControlNamed(u"BTADC"_s);
    EXPECT_TRUE(chooser->isEnabled());
    EXPECT_EQ(chooser->toolTip(), LocalizedString(3166));
    // In help mode the table field shows a sample text although no source is stored.
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s)->text(), LocalizedString(1038));
}

// ---- Drawing type, layers ----------------------------------------------------------------------

TEST(LayerColumnDrawTypePage, TabularSwitchesTheTreeAndTheColumn)
{
    TLayerPages pages;
    TWClass_LogGraphic* graphic = pages.Params()->LogGraphic();
    TWFRM_LayerColumnPage* page = pages.OpenInTree(graphic);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(pages.TreeShows(graphic->LogTable()));
    // The node for the table appears only with this choice, so the tree must have changed by the
    // time the click returns. One click reports one code.
    Click(page->ControlNamed(u"RBTable"_s));
    EXPECT_EQ(graphic->DrawType(), TLogDrawType::dlogdt_table);
    EXPECT_TRUE(pages.TreeShows(graphic->LogTable()));
    EXPECT_EQ(pages.Codes(graphic), (std::vector<uint16_t>{211}));
}

TEST(LayerColumnLayersPage, AutomaticWidthWithoutObjectIsTheAutomaticTypesWidth)
{
    TLayerPages pages;
    TWClass_LogLayers* layers = pages.Layers();
    // Widths are stored in tenths of a millimetre: 150 is 15 mm. It differs from the 10 mm the
    // page is going to show, so a page that stored its shown value on opening would be noticed.
    layers->SetLogWidth(150);
    TWFRM_LayerColumnPage* page = pages.Open(layers);
    ASSERT_NE(page, nullptr);
    auto* edit = page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s);
    // Shown, not stored, while the page fills.
    EXPECT_EQ(edit->Value(), 10.0);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(layers->LogWidth(), 150);
    EXPECT_TRUE(pages.Codes(layers).empty());
    EXPECT_TRUE(page->ControlAs<TBorlexLabel>(u"LBSelNorm"_s)->text().isEmpty());
    // The automatic width is already chosen, and a click on the chosen button changes nothing. The
    // way over the user's width makes the second click a real one. Only that one changes the
    // stored width, from 150 to 100, and only it reports.
    Click(page->ControlNamed(u"RBUserWidth"_s));
    Click(page->ControlNamed(u"RBAutoWidth"_s));
    EXPECT_EQ(layers->LogWidth(), 100);
    EXPECT_EQ(pages.Codes(layers), (std::vector<uint16_t>{210}));
}

TEST(LayerColumnLayersPage, AutomaticWidthOfANenTypeAndBackToTheUsersWidth)
{
    TLayerPages pages;
    TWClass_LogLayers* layers = pages.Layers();
    // Type 2 has an automatic width of its own, 20 mm or 200 stored, so the result differs both
    // from the user's 150 and from the 100 that applies without an object.
    layers->SetLogTRC(2);
    layers->SetLogWidthAuto(false);
    layers->SetLogWidth(150);
    TWFRM_LayerColumnPage* page = pages.Open(layers);
    ASSERT_NE(page, nullptr);
    auto* edit = page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->Value(), 15.0);
    // The entries of the list end in the number of their type in brackets, so the stored type can
    // be recognised whatever its name.
    EXPECT_TRUE(page->ControlAs<TBorlexComboBox>(u"CBL_TRC"_s)->currentText().endsWith(u"[2]"_s));
    Click(page->ControlNamed(u"RBAutoWidth"_s));
    EXPECT_TRUE(layers->LogWidthAuto());
    EXPECT_EQ(layers->LogWidth(), 200);
    // The field takes over the automatic width at once and is then locked, since the number is no
    // longer the user's.
    EXPECT_EQ(edit->Text(), u"20"_s);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(pages.Codes(layers), (std::vector<uint16_t>{210}));
    Click(page->ControlNamed(u"RBUserWidth"_s));
    EXPECT_FALSE(layers->LogWidthAuto());
    EXPECT_TRUE(edit->isEnabled());
    // The list is unchanged: going back to the user's width unlocks the field and reports nothing
    // more.
    EXPECT_EQ(pages.Codes(layers), (std::vector<uint16_t>{210}));
}

TEST(LayerColumnLayersPage, AUsersWidthIsTypedInMillimetresWithTheUsersDecimalSeparator)
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // Set before the column and its page are made, so that filling, typing and reading back all
    // use the comma.
    const TWFormatSettingsScope scope(german);
    TLayerPages pages;
    TWClass_LogLayers* layers = pages.Layers();
    layers->SetLogWidthAuto(false);
    TWFRM_LayerColumnPage* page = pages.Open(layers);
    ASSERT_NE(page, nullptr);
    auto* edit = page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s);
    // 12,5 mm is stored as 125 tenths. Were the comma not read as the decimal separator, the
    // number would be refused or come out differently.
    TypeInto(edit->Editor(), u"12,5"_s);
    EXPECT_EQ(layers->LogWidth(), 125);
    TypeInto(edit->Editor(), u"15"_s);
    EXPECT_EQ(layers->LogWidth(), 150);
    // Two numbers typed give two codes, although the first alone took four keys: the spin edit
    // reports once for each number.
    EXPECT_EQ(pages.Codes(layers), (std::vector<uint16_t>{210, 210}));
}

// A sign registry whose libraries cannot be loaded.
class TFailingSignLibraries : public IBorlexSignLibraries
{
public:
    // Throws whatever the second argument says, so a caller cannot get past the failure by asking
    // for it to be ignored.
    void LoadSignLib(const QString& name, bool /*ignoreException*/) override
    {
        throw EBorlexError::CreateStr(u"cannot load "_s + name);
    }
};

TEST(LayerColumnLayersPage, ATypeWhoseSignsDoNotLoadLeavesTheColumnOnItsType)
{
    // Lives on the stack while a global pointer refers to it, so the former registry has to be
    // back in place before this function ends.
    TFailingSignLibraries failing;
    IBorlexSignLibraries* previous = IBorlexSignLibraries::Install(&failing);
    QStringList shown;
    // Catches what the page passes on as an error for the user, so that the test can count the
    // messages and read their text.
    const TApplicationExceptionHook previousHandler = SetApplicationExceptionHook(
        [&](const std::exception& e) { shown.append(QString::fromUtf8(e.what())); });
    {
        TLayerPages pages;
        TWClass_LogLayers* layers = pages.Layers();
        TWFRM_LayerColumnPage* page = pages.Open(layers);
        ASSERT_NE(page, nullptr);
        auto* list = page->ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
        EXPECT_EQ(list->currentIndex(), 0);
        // The first entry stands for type 0 and is written in round brackets, unlike the types,
        // which end in square ones.
        EXPECT_EQ(list->itemText(0), u'(' + LocalizedString(1038) + u')');
        // The next entry makes the page load the signs of that type, which throws. List and stored
        // type must both be back at 0, with one message shown and no change reported.
        PickNext(list);
        EXPECT_EQ(layers->LogTRC(), 0);
        EXPECT_EQ(list->currentIndex(), 0);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].contains(u"cannot load"_s)) << shown[0].toStdString();
        EXPECT_TRUE(pages.Codes(layers).empty());
    }
    // The column is gone by now, so nothing of it can reach the hooks while they are put back in
    // the reverse order.
    SetApplicationExceptionHook(previousHandler);
    IBorlexSignLibraries::Install(previous);
}

TEST(LayerColumnLayersPage, TheTypesAreListedSortedByNameAfterTheAutomaticEntry)
{
    TLayerPages pages;
    TWFRM_LayerColumnPage* page = pages.Open(pages.Layers());
    ASSERT_NE(page, nullptr);
    auto* list = page->ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    TBorlexStringList names;
    TranslationTypes().GetTypeNames(names);
    // One entry more than there are types: the automatic one in front, which takes no part in the
    // sorting.
    ASSERT_EQ(list->count(), names.Count() + 1);
    // Starts at 2, so the first pair compared is entries 1 and 2. Entry 0 is left out, because it
    // stays in front whatever its text is.
    for (int i = 2; i < list->count(); ++i)
        EXPECT_LE(QString::localeAwareCompare(list->itemText(i - 1), list->itemText(i)), 0);
    PickNext(list);
    EXPECT_NE(pages.Layers()->LogTRC(), 0);
    EXPECT_TRUE(list->currentText().endsWith(u'[' + QString::number(pages.Layers()->LogTRC()) + u']'));
    EXPECT_EQ(pages.Codes(pages.Layers()).back(), 203);
}

// ---- Main layers, signs, levels, special lines --------------------------------------------------

TEST(LayerColumnMainLayersPage, TheThicknessIsStoredLessOneAndOnlyMarksTheGraphic)
{
    TLayerPages pages;
    TWClass_MainLayers* main = pages.Layers()->MainLayers();
    // The property counts from 0 and the field from 1: a stored 4 shows as 5, and a typed 1 is
    // stored as 0.
    main->SetSignPenWidth(4);
    TWFRM_LayerColumnPage* page = pages.Open(main);
    ASSERT_NE(page, nullptr);
    auto* edit = page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s);
    EXPECT_EQ(edit->IntValue(), 5);
    TypeInto(edit->Editor(), u"1"_s);
    EXPECT_EQ(main->SignPenWidth(), 0);
    // A code of its own, unlike the 203 that other pages report when their choice changes more
    // than the drawing.
    EXPECT_EQ(pages.Codes(main), (std::vector<uint16_t>{293}));
}

TEST(LayerColumnSignPage, TheCurrentMergeTypeIsNamedOnlyForALoadedObject)
{
    TLayerPages pages;
    TWFRM_LayerColumnPage* page = pages.Open(pages.Layers()->MainLayers()->LayerSign());
    ASSERT_NE(page, nullptr);
    auto* current = page->ControlAs<TBorlexLabel>(u"LB1"_s);
    // Without a loaded object there is no merge type to name. Help mode fills the label with a
    // sample all the same.
    EXPECT_TRUE(current->text().isEmpty());
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(current->text(), LocalizedString(3134) + u":  "_s + LocalizedString(1156));
}

TEST(LayerColumnSignLevelPage, SeparateLevelsEnableTheColourAndFillLists)
{
    TLayerPages pages;
    TWClass_LayerSignLevel* levels = pages.Layers()->MainLayers()->LayerSignLevel();
    TWFRM_LayerColumnPage* page = pages.Open(levels);
    ASSERT_NE(page, nullptr);
    auto* merged = page->ControlAs<TBorlexComboBox>(u"CBMergeLevel"_s);
    // The entry at 0 and three levels behind it, so index and level are the same number: index 3
    // is the text ending in " 3".
    ASSERT_EQ(merged->count(), 4);
    EXPECT_EQ(merged->itemText(0), LocalizedString(1038));
    EXPECT_EQ(merged->itemText(3), LocalizedString(1515) + u" 3"_s);
    EXPECT_TRUE(merged->isEnabled());
    EXPECT_FALSE(page->ControlNamed(u"CBBackColor"_s)->isEnabled());
    EXPECT_FALSE(page->findChild<QLabel*>(u"LBSign"_s)->isEnabled());
    // One click turns the enabling round: the list of merged levels goes off, and the two other
    // lists come on together with their labels.
    Click(page->ControlNamed(u"RBDiff"_s));
    EXPECT_EQ(levels->LevelType(), TSignLevelType::dlogsl_merge);
    EXPECT_FALSE(merged->isEnabled());
    EXPECT_TRUE(page->ControlNamed(u"CBBackColor"_s)->isEnabled());
    EXPECT_TRUE(page->ControlNamed(u"CBSign"_s)->isEnabled());
    EXPECT_TRUE(page->findChild<QLabel*>(u"LBSign"_s)->isEnabled());
    // One step down from the first entry stores level 1. Together with the click before, that
    // makes two reports.
    PickNext(page->ControlAs<TBorlexComboBox>(u"CBSign"_s));
    EXPECT_EQ(levels->SignLevel(), 1);
    EXPECT_EQ(pages.Codes(levels), (std::vector<uint16_t>{203, 203}));
}

TEST(LayerColumnPlasticityPage, TheLegendSwitchFollowsTheDrawingSwitch)
{
    TLayerPages pages;
    TWClass_LogPlasticity* plasticity = pages.Params()->LogGraphic()->LogSpecialElements()->LogPlasticity();
    TWFRM_LayerColumnPage* page = pages.Open(plasticity);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->ControlNamed(u"CBLegend"_s)->isEnabled());
    EXPECT_NE(page->findChild<TW3PropertyFrame*>(u"SubFrameType"_s), nullptr);
    // The drawing is on at the start, so the click switches it off and the box for the legend is
    // disabled with it. Only the drawing switch reports.
    Click(page->ControlNamed(u"CBDrawPlasticity"_s));
    EXPECT_FALSE(plasticity->DrawPlasticity());
    EXPECT_FALSE(page->ControlNamed(u"CBLegend"_s)->isEnabled());
    EXPECT_EQ(pages.Codes(plasticity), (std::vector<uint16_t>{201}));
}

TEST(LayerColumnLinesPage, BothLinesHaveTheirPages)
{
    TLayerPages pages;
    TWClass_LogLines* lines = pages.Params()->LogGraphic()->LogSpecialElements()->LogLines();
    TWFRM_LayerColumnPage* page = pages.Open(lines);
    ASSERT_NE(page, nullptr);
    auto* center = page->findChild<TW3PropertyFrame*>(u"SubFrameCenter"_s);
    auto* bottom = page->findChild<TW3PropertyFrame*>(u"SubFrameBottom"_s);
    ASSERT_NE(center, nullptr);
    ASSERT_NE(bottom, nullptr);
    // Each part page must be bound to its own line; with the two exchanged, the page would look
    // right and edit the wrong line. The cast brings both sides to the base class for the
    // comparison.
    EXPECT_EQ(center->GetPropertyClassObject(), static_cast<TW_Borlex*>(lines->CenterLine()));
    EXPECT_EQ(bottom->GetPropertyClassObject(), static_cast<TW_Borlex*>(lines->BottomLine()));
    // The lower part page must end within the height the page was designed for, or its last
    // controls would be cut off.
    EXPECT_LE(bottom->y() + bottom->height(), page->DesignHeight());
}

// ---- Bad input -----------------------------------------------------------------------------------

// A typed value the field refuses leaves the column's stored parameters as they were.
TEST(LayerColumnPagesBadInput, RefusedNumbersLeaveTheColumnAsItWas)
{
    // Too large, negative, too large for a double, no number, empty, and a number followed by
    // letters. The width before is 15 mm, so none of these could leave 150 stored by chance.
    const QString cases[] = {u"300"_s, u"-1"_s, u"1e400"_s, u"NaN"_s, QString(), u"12abc"_s};
    for (const QString& typed : cases) {
        SCOPED_TRACE(typed.toStdString());
        TLayerPages pages;
        TWClass_LogLayers* layers = pages.Layers();
        layers->SetLogWidthAuto(false);
        layers->SetLogWidth(150);
        const QString before = pages.Log->SaveToClassXMLString();
        TWFRM_LayerColumnPage* page = pages.Open(layers);
        ASSERT_NE(page, nullptr);
        // Created after the page has opened, so that only messages about the typed text are
        // counted.
        TMessageDialogRecorder messages;
        TypeInto(page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s)->Editor(), typed);
        EXPECT_EQ(layers->LogWidth(), 150);
        EXPECT_EQ(pages.Log->SaveToClassXMLString(), before);
        EXPECT_TRUE(pages.Codes(layers).empty());
        // Anything but the empty field is refused with a message under "Input control".
        if (!typed.isEmpty()) {
            // Exactly one message: the key strokes and leaving the field must not each bring up
            // their own.
            ASSERT_EQ(messages.Captions().size(), 1);
            EXPECT_EQ(messages.Captions()[0], LocalizedString(1635));
        }
    }
}

TEST(LayerColumnPagesBadInput, ALongTableNameAndAnOpenMacroNeitherCrashNorChangeTheTable)
{
    TLayerPages pages;
    TWClass_LogDataSource* source = pages.Params()->LogDataSource();
    TWFRM_LayerColumnPage* page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    const QString before = pages.Log->SaveToClassXMLString();
    auto* table = page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    // Ten thousand letters without brackets name no table. The source was empty before, so the
    // whole XML must stay the same.
    TypeInto(table, QString(10000, u'T'));
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(pages.Log->SaveToClassXMLString(), before);
    // An open bracket names no table either.
    TypeInto(table, u"Name [SV_VERST"_s);
    // The closing bracket is missing, so the text counts like one without brackets, and SV_VERST
    // is not taken as the source.
    EXPECT_EQ(source->DataSource(), QString());
    EXPECT_EQ(pages.Log->SaveToClassXMLString(), before);

    // A macro is stored as typed; the column reads it when it builds its pictures.
    source->SetDataSource(u">DOC"_s);
    // The page is opened again because the source was set past it; the macro field belongs to the
    // documents panel, which shows only with such a source.
    page = pages.Open(source);
    ASSERT_NE(page, nullptr);
    TypeInto(page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s), u"$NAME"_s);
    EXPECT_EQ(source->DocumentSource(), u"$NAME"_s);
    // No expectation follows: the step passes if the pictures are built from the incomplete macro
    // without an exception.
    pages.Log->CreateElementPictures();
}

// ---- With a loaded borehole ---------------------------------------------------------------------

TEST(LayerColumnPagesWithObject, TheObjectsTranslationTypeIsNamedAndGivesTheAutomaticWidth)
{
    RegisterFrameClasses();
    LayerColumnFixture::TStoredBorehole stored;
    QString whyNot;
    // The borehole has to be stored before the log is built on it. If that fails, the reason is
    // printed and the test stops here.
    ASSERT_TRUE(stored.Store(LayerColumnFixture::ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = stored.BuildLog(200, 100, 750, 1100);
    TWClass_LogLayers* layers = log->LogParams()->LogGraphic()->LogBorhole()->LogLayers();
    // 15 mm, unlike the 10 mm expected in the field below, so the number shown must come from the
    // type of the borehole and not from the stored width.
    layers->SetLogWidth(150);
    TPropertyFrameHost host{QSize(760, 560), 260};
    host.Handler.SetPropertyObject(layers);
    QApplication::processEvents();
    auto* page = dynamic_cast<TWFRM_LayerColumnPage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    // The fixture's borehole is described in the German standard (type 1).
    EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"LBSelNorm"_s)->text(),
              LocalizedString(3134) + u":  "_s + TranslationTypes().GetTypeName(1) + u" [1]"_s);
    EXPECT_EQ(page->ControlAs<TBorlexSpinEdit>(u"EdWidth"_s)->Text(), u"10"_s);
    // The automatic width is shown without being reported as a change.
    EXPECT_TRUE(host.ChangeCodes(layers).empty());

    // The same host now shows another object, so the page pointer from above is done with and has
    // to be fetched again.
    host.Handler.SetPropertyObject(layers->MainLayers()->LayerSign());
    QApplication::processEvents();
    page = dynamic_cast<TWFRM_LayerColumnPage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ControlAs<TBorlexLabel>(u"LB1"_s)->text(),
              LocalizedString(3134) + u":  "_s + LocalizedString(1156));
    // A chosen signature type names nothing.
    Click(page->ControlNamed(u"RBProzent"_s));
    // The label names the type in force only while the page chooses it automatically; with a type
    // chosen by hand it is empty.
    EXPECT_TRUE(page->ControlAs<TBorlexLabel>(u"LB1"_s)->text().isEmpty());
    EXPECT_EQ(host.ChangeCodes(layers->MainLayers()->LayerSign()), (std::vector<uint16_t>{203}));
}

// ---- Registration ---------------------------------------------------------------------------------

// The object of the class somewhere in the tree below object; none when there is none.
TW_Borlex* FindOfClass(TW_Borlex* object, const TW_MetaClass& cls, int depth = 0)
{
    // Ends the search at an absent child and below depth 12, so that it also comes back from a
    // deep tree.
    if (!object || depth > 12)
        return nullptr;
    // The class must be the very same one; an object of a derived class does not count and is
    // searched further down.
    if (&object->ClassType() == &cls)
        return object;
    // Goes through the property numbers 1 to 40 and takes the first hit, depth first. A property
    // without a child object gives null, which the call itself answers with null. A class whose
    // child lies behind a higher number would need a higher limit here.
    for (int ident = 1; ident <= 40; ++ident)
        if (TW_Borlex* found = FindOfClass(object->GetChildObject(uint8_t(ident)), cls, depth + 1))
            return found;
    return nullptr;
}

TEST(LayerColumnPagesRegistration, EveryPageOpensOnItsParametersOfAFreshColumnAndWritesNothing)
{
    // A registry of its own, so that exactly the fourteen pairs below are tried, whatever the
    // global one holds. A new page of the column has to be added here to be covered.
    TBorlexFrameClasses registry;
    registry.RegisterClass<TWClass_LogDataSource, TWFRM_LogDataSource>();
    registry.RegisterClass<TWClass_LogLayerQuery, TWFRM_LogLayerQuery>();
    registry.RegisterClass<TWClass_LogLayerQueryOperation, TWFRM_LogLayerQueryOperation>();
    registry.RegisterClass<TWClass_LogLayerSingleQuery, TWFRM_LogLayerSingleQuery>();
    registry.RegisterClass<TWClass_LogLayerQueryGeothermic, TWFRM_LogLayerQueryGeothermic>();
    registry.RegisterClass<TWClass_LogGraphic, TWFRM_LogDrawType>();
    registry.RegisterClass<TWClass_LogTable, TWFRM_LogTableType>();
    registry.RegisterClass<TWClass_LogLayers, TWFRM_LogLayers>();
    registry.RegisterClass<TWClass_MainLayers, TWFRM_LogMainLayers>();
    registry.RegisterClass<TWClass_LayerSign, TWFRM_LogSign>();
    registry.RegisterClass<TWClass_LayerSignLevel, TWFRM_LogSignLevel>();
    registry.RegisterClass<TWClass_LogPlasticity, TWFRM_LogPlasticity>();
    registry.RegisterClass<TWClass_LogLines, TWFRM_LogLines>();
    registry.RegisterClass<TWClass_LogFilters, TWFRM_LogFilters>();
    // For each class the function makes a fresh log and returns the matching object inside it. The
    // log goes into holder, which keeps it alive while the page is open on one of its parts.
    ExpectEveryFrameOpensAndWritesNothing(registry,
                                          [](const TW_MetaClass& cls, std::unique_ptr<TW_Borlex>& holder) {
                                              holder = TW_Borlex::CreateRoot<TWClass_DrawLog>();
                                              return FindOfClass(holder.get(), cls);
                                          });
}

TEST(LayerColumnPagesWithObject, TheTablePickerAndTheMacroEditorFillTheirFields)
{
    RegisterFrameClasses();
    LayerColumnFixture::TStoredBorehole stored;
    QString whyNot;
    ASSERT_TRUE(stored.Store(LayerColumnFixture::ReadFixture(u"B1.tsv"_s), whyNot)) << whyNot.toStdString();
    TWClass_DrawLog* log = stored.BuildLog(200, 100, 750, 1100);
    TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
    // Cleared first, so that the choice in the dialog is a change and the one code expected below
    // can come about.
    source->SetDataSource(QString());
    TPropertyFrameHost host{QSize(760, 560), 260};
    host.Handler.SetPropertyObject(source);
    QApplication::processEvents();
    auto* page = dynamic_cast<TWFRM_LayerColumnPage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    auto* table = page->ControlAs<TBorlexButtonEdit>(u"EDTable"_s);
    QString offered;
    QStringList entries;
    // Set up before the button is clicked, because the click does not return while the dialog is
    // open. The handler finds the entry of the layer table in either column and selects it. All
    // entries are collected as well, to be printed if the table is not among them.
    WhenShown<TWFRM_DLG_SelectTable>([&](TWFRM_DLG_SelectTable& dialog) {
        QTreeWidget* view = dialog.TableView();
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            const QString text = (*it)->text(0) + u'|' + (*it)->text(1);
            entries.append(text);
            if (text.contains(LayerColumnFixture::TStoredBorehole::LayerTable))
                view->setCurrentItem(*it);
        }
        // Never left open: a test that finds nothing to choose cancels.
        const QString chosen =
            view->currentItem() ? view->currentItem()->text(0) + view->currentItem()->text(1) : QString();
        // The current entry may have been chosen by the dialog itself, so its text is checked
        // again before OK is clicked.
        if (!chosen.contains(LayerColumnFixture::TStoredBorehole::LayerTable)) {
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
            return;
        }
        // Read before OK is clicked, since the entry belongs to the dialog and cannot be relied on
        // after it.
        offered = view->currentItem()->text(0);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // When this returns the dialog is closed, so its result can be checked without further
    // waiting.
    ClickEditButton(table);
    EXPECT_FALSE(offered.isEmpty()) << entries.join(u"; "_s).toStdString();
    EXPECT_EQ(source->DataSource(), LayerColumnFixture::TStoredBorehole::LayerTable);
    EXPECT_TRUE(table->text().endsWith(u'[' + LayerColumnFixture::TStoredBorehole::LayerTable + u']'))
        << table->text().toStdString();
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203}));

    // The documents form: entering the macro field opens the editor, whose text the field takes.
    source->SetDataSource(u">DOC"_s);
    // The host is emptied first, because the same object is set again: its page has to be built
    // anew to show the documents panel.
    host.Handler.SetPropertyObject(nullptr);
    host.Handler.SetPropertyObject(source);
    QApplication::processEvents();
    page = dynamic_cast<TWFRM_LayerColumnPage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    auto* macro = page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    ASSERT_TRUE(macro->isVisible());
    bool edited = false;
    WhenShown<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        QPlainTextEdit* memo = dialog.Memo();
        // Without a visible text field there is nothing to edit. The dialog is cancelled so that
        // it does not block the test, and edited stays false, which fails below.
        if (!memo || !memo->isVisible()) {
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
            return;
        }
        // Everything is selected, so the typed text replaces what the editor started with instead
        // of being added to it.
        memo->setFocus();
        memo->selectAll();
        // An unmatched "$" is a text like any other here.
        QTest::keyClicks(memo, u"$NAME"_s);
        edited = true;
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    QApplication::setActiveWindow(macro->window());
    // The click goes into the text part at the left and not on the button at the end: entering the
    // field is enough to open the editor.
    QTest::mouseClick(macro, Qt::LeftButton, {}, QPoint(10, macro->height() / 2));
    // The editor may open only after the click has returned, so events are run for up to 50 times
    // 10 ms, or until the handler has done its work.
    for (int i = 0; i < 50 && !edited; ++i)
        QTest::qWait(10);
    QApplication::processEvents();
    EXPECT_TRUE(edited);
    EXPECT_EQ(macro->text(), u"$NAME"_s);
    EXPECT_EQ(source->DocumentSource(), u"$NAME"_s);
    // Only the last code is compared, because the list still holds the report from the table
    // picker above.
    EXPECT_EQ(host.ChangeCodes(source).back(), 203);
    // The focus went back to the tree: the editor does not open again by itself.
    EXPECT_FALSE(macro->hasFocus());
}

TEST(LayerColumnDataSourcePage, InAMultiObjectFrameTheTypedObjectNumberIsStored)
{
    RegisterFrameClasses();
    // The group owns the log, and the log pointer is borrowed. Being inside such a group is what
    // enables the number field, which is off in the other tests.
    auto frameGroup = TW_Borlex::CreateRoot<TWClass_MObjectFrame>();
    auto* log = frameGroup->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(source);
    QApplication::processEvents();
    auto* page = dynamic_cast<TWFRM_LayerColumnPage*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    auto* index = page->ControlAs<TBorlexSpinEdit>(u"EDIndex"_s);
    ASSERT_TRUE(index->isEnabled());
    EXPECT_TRUE(page->ControlNamed(u"GBMultiFrame"_s)->isEnabled());
    // The hint names the object shown, once: "Current: " and its name.
    EXPECT_TRUE(index->toolTip().startsWith(u"Current: "_s)) << index->toolTip().toStdString();
    // Looks for the word in lower case only, so the capital at the start does not count. A hit
    // would mean that the name already came with such a prefix of its own.
    EXPECT_FALSE(index->toolTip().contains(u"current"_s, Qt::CaseSensitive)) << index->toolTip().toStdString();
    TypeInto(index->Editor(), u"3"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    // Out of range and refused: the number stays.
    TMessageDialogRecorder messages;
    // One number above the range and one below it. Each gives one message, the stored 3 stays, and
    // the only code is the one for the accepted number.
    TypeInto(index->Editor(), u"70000"_s);
    TypeInto(index->Editor(), u"0"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 3);
    EXPECT_EQ(messages.Requests.size(), 2u);
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203}));
}

// What the help picture shows switched off, page by page.
TEST(LayerColumnPagesHelpMode, ThePicturesShowTheirControlsOff)
{
    TLayerPages pages;
    TWClass_LogLayers* layers = pages.Layers();
    // With the user's width stored, the field would normally be enabled, so finding it off below
    // must be the effect of help mode. The stored choice itself must stay as it is.
    layers->SetLogWidthAuto(false);
    TWFRM_LayerColumnPage* page = pages.Open(layers);
    ASSERT_NE(page, nullptr);
    page->SetHelpCtrlClassMode(true);
    EXPECT_FALSE(page->ControlNamed(u"LBSelNorm"_s)->isVisible());
    EXPECT_FALSE(page->ControlNamed(u"EdWidth"_s)->isEnabled());
    EXPECT_FALSE(layers->LogWidthAuto());

    TWClass_LayerSignLevel* levels = layers->MainLayers()->LayerSignLevel();
    // This type normally enables both lists, and level 2 is stored for the colour. The lists being
    // off and showing another entry therefore comes from the help picture, while the stored level
    // must still be 2 at the end.
    levels->SetLevelType(TSignLevelType::dlogsl_merge);
    levels->SetBackColorLevel(2);
    page = pages.Open(levels);
    ASSERT_NE(page, nullptr);
    page->SetHelpCtrlClassMode(true);
    for (const QString& name : {u"CBBackColor"_s, u"CBSign"_s})
        EXPECT_FALSE(page->ControlNamed(name)->isEnabled()) << name.toStdString();
    for (const QString& name : {u"LBBackColor"_s, u"LBSign"_s})
        EXPECT_FALSE(page->findChild<QLabel*>(name)->isEnabled()) << name.toStdString();
    EXPECT_EQ(page->ControlAs<TBorlexComboBox>(u"CBBackColor"_s)->currentText(), LocalizedString(1038));
    EXPECT_EQ(levels->BackColorLevel(), 2);
    EXPECT_TRUE(pages.Codes(levels).empty());
}

} // namespace LayerColumnPagesTestDetail
