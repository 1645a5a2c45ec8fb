// The page of a variable picture's source and the archive dialog of its "Search document...":
// the kind of source and what it enables, the macro from its editor, the frame query, the
// language, the document symbol and the repetition with their change codes; the archive's levels
// as the element's object and project allow them, a document or folder as the macro, on SQLite
// and PostgreSQL with documents stored through the archive layer.
#include "DatabaseTestServers.h"
#include "ModalDialogAnswers.h"
#include "ObjectTestSupport.h"
#include "PropertyFrameHost.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/ui/TWFRM_VarPicture.h"
#include "graphics/documents/ui/dialogs/TDlgVarPictADC.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "graphics/elements/pictures/ui/TWFRM_PictureDrawOptions.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/ui/TWFRM_LogDataSource.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace VarPicturePagesDetail {

// Works for radio buttons, check boxes and push buttons alike. ASSERT_NE needs a void function,
// and its failure ends only this helper, so the calling test runs on after a null box.
void ClickBox(QAbstractButton* box)
{
    ASSERT_NE(box, nullptr);
    // Six pixels from the left edge at half height lies on the indicator of a check box or radio
    // button. The middle of a box stretched by its layout can lie beyond its caption, where Qt
    // ignores the click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QApplication::processEvents();
}

// A variable picture in an object frame, with the frame's object when withObject, in a graphic
// with its document cache; the frame's database and project are the tests' to give.
struct TVarPictureLayout
{
    // The graphic and the cache come from the member initialisers below, so both exist when this
    // body runs. The frame classes and images are set up here, before a test binds a page or makes
    // a dialog.
    explicit TVarPictureLayout(bool withObject)
    {
        RegisterFrameClasses();
        CreateBorlexImages();
        Graphic->Documents = Cache.get();
        Frame = Graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        if (withObject) {
            auto object = TestBorehole();
            object->GENDATA_SetLongName(u"Borehole B 7"_s);
            auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
            loaded->Initialize(object.release(), false, QString());
            // The ID is read before loaded is moved into the frame, since the pointer is empty
            // afterwards. The frame gets the same ID, and the archive fixture files its documents
            // under it.
            Owner = loaded->ObjectINVID();
            Frame->SetFirstObject(std::move(loaded));
            Frame->ObjectINVID = Owner;
        }
        Element = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawVarPicture>());
    }
    // The images are freed here, so the layout has to outlive the pages and dialogs that show
    // them. The tests therefore declare the layout first: locals are destroyed in reverse order,
    // and the host and the dialogs go before it.
    ~TVarPictureLayout() { FreeBorlexImages(); }
    TWClass_PictureDataSource* Source() const { return Element->PictureDataSource(); }

    std::unique_ptr<TW_FakeGraphic> Graphic = TW_FakeGraphic::Create();
    std::unique_ptr<TWClass_DocumentsOfObjects> Cache = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
    // The frame and the element are handed over to their containers by Add. These two pointers
    // only give access to them and must not be deleted here.
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawVarPicture* Element = nullptr;
    // Stays empty when the layout is made without an object, and then the project ID that is cut
    // from it is empty too.
    QString Owner;
};

// The search is recursive because documents hang below the owner's node. The whole caption must
// match; the first hit is taken, and null comes back when there is none, which ClickNode turns
// into a failure.
QTreeWidgetItem* Node(const QTreeWidget* tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The node is scrolled into view first because visualItemRect gives viewport coordinates, and a
// row outside the visible part would put the click beside the viewport. The click goes to the
// viewport, the widget in which an item view receives its mouse events.
void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    ASSERT_NE(node, nullptr);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    QApplication::processEvents();
}

} // namespace VarPicturePagesDetail

using namespace VarPicturePagesDetail;

// The clicks build on each other: the host collects the change codes from the binding on, so a
// later check also counts the earlier clicks.
TEST(VarPicturePages, TheKindOfSourceEnablesItsControlsAndEachChangeReportsItsCode)
{
    TVarPictureLayout layout(true);
    TWClass_PictureDataSource* source = layout.Source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(source, nullptr), &FrameClassOf<TWFRM_VarPicture>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_VarPicture>(source);
    EXPECT_TRUE(page->RBFile()->isChecked());
    EXPECT_EQ(page->RBClass()->text(), u"Object graphic"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LBMacro"_s)->text(), u"Data source macro:"_s);
    EXPECT_EQ(page->BTADC()->text(), u"Search document..."_s);
    EXPECT_FALSE(page->BTADC()->isEnabled());
    EXPECT_FALSE(page->CBPrintIcon()->isEnabled());
    EXPECT_TRUE(page->EDMacro()->isEnabled());
    EXPECT_FALSE(page->BTADC()->icon().isNull());
    EXPECT_FALSE(page->BTADC()->toolTip().isEmpty());
    ASSERT_GT(page->CBL_TRC()->count(), 0);
    EXPECT_EQ(page->CBL_TRC()->currentIndex(), 0) << "the automatic language";
    // Binding fills the controls from the source. The empty list shows that this filling does not
    // count as a change, so the codes compared later come from the user's actions.
    EXPECT_TRUE(host.ChangeCodes().empty());

    ClickBox(page->RBADC());
    EXPECT_EQ(source->VarPictureSource(), gvps_adc);
    EXPECT_TRUE(page->BTADC()->isEnabled());
    EXPECT_TRUE(page->CBPrintIcon()->isEnabled());
    ClickBox(page->CBPrintIcon());
    EXPECT_TRUE(source->PrintIcon());
    ClickBox(page->CBRepeat());
    EXPECT_FALSE(source->ShowSingleDocOnEveryPage()) << "shown on every page at first, now not";
    // One code per click, in click order: 203 for the kind of source, 293 for the document symbol,
    // 201 for the repetition.
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203, 293, 201}));

    // The object's own graphic: no macro, no language, no repetition, and no raster options.
    ClickBox(page->RBClass());
    EXPECT_EQ(source->VarPictureSource(), gvps_classdata);
    // Looked up by object name as plain QWidget, so labels, fields, boxes and the button share one
    // loop; the name in the message tells which of them failed.
    for (const char* name : {"LBMacro", "EDMacro", "LBNorm", "CBL_TRC", "CBRepeat", "BTADC", "CBPrintIcon"})
        EXPECT_FALSE(host.Control<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    // Bound after the switch to gvps_classdata, so the page reads the kind of source that takes
    // the raster options away. The first page stays bound and is used again below.
    auto* options = host.Bind<TWFRM_PictureDrawOptions>(layout.Element->Picture()->PictureDrawOptions());
    EXPECT_FALSE(options->GBRastOpt()->isEnabled());
    ClickBox(page->RBLayoutList());
    EXPECT_EQ(source->VarPictureSource(), gvps_layoutlist);
    EXPECT_TRUE(page->EDMacro()->isEnabled());
    // The three codes from before, plus one for RBClass and one for RBLayoutList.
    EXPECT_EQ(host.ChangeCodes(source).size(), 5u);

    // The frame query: the name in the last brackets of what the field shows.
    page->EDQuery()->setFocus();
    // With the old text selected, the first typed key replaces it; otherwise the new text would be
    // added to it.
    page->EDQuery()->selectAll();
    QTest::keyClicks(page->EDQuery(), u"Cores [Q [2]]"_s);
    // The outer pair of the last brackets counts, and an inner pair belongs to the name: "Cores [Q
    // [2]]" gives "Q [2]", not "2".
    EXPECT_EQ(source->MacroDataSource(), u"Q [2]"_s);
    // Only the last code is compared, which leaves open how many changes the typing of a whole
    // text reports.
    EXPECT_EQ(host.ChangeCodes(source).back(), 203);

    // The source still holds gvps_layoutlist from the click above, so the checked RBADC shows that
    // in this mode the page displays a state of its own and not that of the source.
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(page->RBADC()->isChecked());
    EXPECT_EQ(page->EDMacro()->text(), u"$LONGNAME$"_s);
    EXPECT_EQ(page->CBL_TRC()->currentText(), u"Automatic"_s);
}

// The editor is opened in two ways: by calling EditMacro directly for the cancelled round, and by
// a click into the read-only field for the confirmed one.
TEST(VarPicturePages, TheMacroComesFromItsEditorAndACancelledEditorChangesNothing)
{
    TVarPictureLayout layout(true);
    TWClass_PictureDataSource* source = layout.Source();
    source->SetPictureSourceMacro(u"$SHORTNAME$.png"_s);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_VarPicture>(source);
    EXPECT_EQ(page->EDMacro()->text(), u"$SHORTNAME$.png"_s);
    EXPECT_TRUE(page->EDMacro()->isReadOnly()) << "the editor edits the macro";

    // The handler must be in place before the editor opens, because a modal dialog holds its
    // caller until it is closed. The flag proves that the handler ran; without it, the unchanged
    // macro would also pass if no editor had opened.
    bool seen = false;
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) {
            dialog.Memo()->setFocus();
            QTest::keyClicks(dialog.Memo(), u"cancelled"_s);
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
        },
        &seen);
    page->EditMacro();
    ASSERT_TRUE(seen);
    EXPECT_EQ(source->PictureSourceMacro(), u"$SHORTNAME$.png"_s);
    EXPECT_EQ(page->EDMacro()->text(), u"$SHORTNAME$.png"_s);
    EXPECT_TRUE(host.ChangeCodes(source).empty());

    // Still true from the cancelled round. Without the reset, the wait below would end at once and
    // its check would prove nothing.
    seen = false;
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) {
            EXPECT_EQ(dialog.Memo()->toPlainText(), u"$SHORTNAME$.png"_s);
            EXPECT_EQ(dialog.windowTitle(), u"Data source macro"_s);
            dialog.Memo()->setFocus();
            // Selects the old macro so that the typed one replaces it.
            QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog.Memo(), u"C:/Pictures/$SHORTNAME$.jpg"_s);
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    // Entered by the mouse, as a user clicks into the field.
    QApplication::setActiveWindow(&host.Window);
    QTest::mouseClick(page->EDMacro(), Qt::LeftButton, {}, QPoint(8, page->EDMacro()->height() / 2));
    // The editor may open only after the click has returned, so events are run for up to 100 times
    // 20 ms, about two seconds, and the wait ends early once the handler has run.
    for (int i = 0; i < 100 && !seen; ++i)
        QTest::qWait(20);
    QApplication::processEvents();
    ASSERT_TRUE(seen);
    EXPECT_EQ(source->PictureSourceMacro(), u"C:/Pictures/$SHORTNAME$.jpg"_s);
    EXPECT_EQ(page->EDMacro()->text(), u"C:/Pictures/$SHORTNAME$.jpg"_s);
    // The cancelled round reported nothing, so the single 203 belongs to the confirmed one.
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203}));
}

// The archive dialog on a database of the backend with two documents of the frame's object.
class VarPictureArchiveDialog : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // Needs a finished layout, because it reads the owner's ID and gives the frame its database. A
    // skip or a fatal failure in here ends only this method, so each caller checks for both before
    // it goes on.
    void Open(TVarPictureLayout& layout)
    {
        FDatabase = TW_Borlex::CreateRoot<TWClass_Database>();
        FDatabase->INIT_CreatePhysicalLink(FDC_DataBase, u"VarPictureArchive"_s);
        QString whyNot;
        if (!OpenTestConnection(*FDatabase->WDODatabase(), GetParam(), FDir.path(), whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
        FDatabase->WDODatabase()->TABLES_UniquePrepareDatabase();
        // The document tables have to exist before the loop below stores into them.
        FDatabase->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        // The frame only points to the database, which the fixture owns. The layout is a local of
        // the test body and is gone before the fixture releases the database.
        layout.Frame->Database = FDatabase.get();
        for (const QString& name : {u"Core photo 1"_s, u"Core photo 2"_s}) {
            auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
            item->SetADC_NAME(name);
            item->SetADC_TYPE(u"JPG"_s);
            // The project's ID is the first six characters of the object's ID: one such as
            // "PRT001|3" would give "PRT001".
            item->SetADCLink_PRJID(layout.Owner.left(6));
            item->SetADCLink_INVID(layout.Owner);
            // Plain text despite the type JPG, which is enough because the tests look at names and
            // page counts and not at the picture. The size set below is taken from the same bytes:
            // "JPEG Core photo 1" makes 17.
            const QByteArray content("JPEG " + name.toUtf8());
            item->ADC_DATA = std::make_unique<TBorlexStream>(content);
            item->SetADC_SIZE(int32_t(content.size()));
            FDatabase->DOCUMENTS_AddDocument(*item, true);
        }
    }

    // Declared before the database and so destroyed after it: the folder given to the connection
    // is not removed while the database object still exists.
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FDatabase;
};

TEST_P(VarPictureArchiveDialog, ADocumentOfTheObjectBecomesTheMacroAndTheRootCannotBeConfirmed)
{
    TVarPictureLayout layout(true);
    ASSERT_NO_FATAL_FAILURE(Open(layout));
    // A skip is no fatal failure, so the assertion above lets it pass. Without this check the test
    // would go on without a usable database when the backend cannot be reached.
    if (HasFatalFailure() || IsSkipped())
        return;
    TWClass_PictureDataSource* source = layout.Source();
    // Set on the source before the page is bound, so the search button is enabled at once and
    // these settings do not appear among the change codes compared below.
    source->SetVarPictureSource(gvps_adc);
    source->SetPictureADCLink(gpadcl_location);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_VarPicture>(source);
    ASSERT_TRUE(page->BTADC()->isEnabled());

    bool seen = false;
    OnModal<TDlgVarPictADC>(
        [](TDlgVarPictADC& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Search document"_s);
            EXPECT_TRUE(dialog.PNSel()->isVisible());
            EXPECT_TRUE(dialog.RBADCLoc()->isChecked());
            EXPECT_TRUE(dialog.RBADCLoc()->isEnabled());
            EXPECT_TRUE(dialog.RBADCInv()->isEnabled());
            EXPECT_TRUE(dialog.RBADCPrj()->isEnabled()) << "with an object every level is offered";
            EXPECT_TRUE(dialog.RBADCDB()->isEnabled());
            QTreeWidget* tree = dialog.ADCTreeView();
            ASSERT_EQ(tree->topLevelItemCount(), 1);
            QTreeWidgetItem* root = tree->topLevelItem(0);
            EXPECT_EQ(root->text(0), u"Borehole B 7"_s);
            EXPECT_TRUE(root->isSelected());
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "the owner's node is no document";
            QTreeWidgetItem* second = Node(tree, u"Core photo 2"_s);
            ASSERT_NE(second, nullptr);
            ASSERT_NE(Node(tree, u"Core photo 1"_s), nullptr);
            ClickNode(tree, second);
            EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
            EXPECT_EQ(dialog.SelectionMacro(), u"Core photo 2"_s);
            // OK has to follow the selection both ways, so the root is chosen again after a
            // document. The document must then be selected once more, as a disabled button would
            // ignore the click.
            ClickNode(tree, root);
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
            ClickNode(tree, second);
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    ClickBox(page->BTADC());
    ASSERT_TRUE(seen);
    EXPECT_EQ(source->PictureSourceMacro(), u"Core photo 2"_s);
    EXPECT_EQ(source->PictureADCLink(), gpadcl_location);
    EXPECT_EQ(page->EDMacro()->text(), u"Core photo 2"_s);
    // Only the macro's change is reported; the level stayed as it was when the dialog opened.
    EXPECT_EQ(host.ChangeCodes(source), (std::vector<uint16_t>{203}));

    // The element now finds that document of its object in the archive.
    layout.Element->CreateElementPictures();
    // Two documents are stored for the object, but the macro names one of them, hence a single
    // page.
    EXPECT_EQ(layout.Element->CALC_GetPageCount(), 1);

    // Cancelled: nothing changes.
    seen = false;
    OnModal<TDlgVarPictADC>(
        [](TDlgVarPictADC& dialog) {
            // The other document is selected before cancelling, so a selection taken over by
            // mistake would show in the macro.
            ClickNode(dialog.ADCTreeView(), Node(dialog.ADCTreeView(), u"Core photo 1"_s));
            QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
        },
        &seen);
    ClickBox(page->BTADC());
    ASSERT_TRUE(seen);
    EXPECT_EQ(source->PictureSourceMacro(), u"Core photo 2"_s);
    EXPECT_EQ(host.ChangeCodes(source).size(), 1u);
}

// The stored level is gpadcl_location in both halves. With no object to belong to, it becomes
// gpadcl_database while there is no project either, and gpadcl_project once the frame has one.
TEST_P(VarPictureArchiveDialog, WithoutAnObjectOnlyTheDatabaseAndProjectAreOfferedAndAnObjectLinkShowsAsProject)
{
    TVarPictureLayout layout(false);
    ASSERT_NO_FATAL_FAILURE(Open(layout));
    if (HasFatalFailure() || IsSkipped())
        return;
    TWClass_PictureDataSource* source = layout.Source();
    source->SetPictureADCLink(gpadcl_location);
    {
        // No project either: the database alone.
        TDlgVarPictADC dialog;
        // Activate is called directly instead of through the page's button, so no modal loop runs.
        // It works on WorkDP, which therefore has to be set first.
        dialog.WorkDP = source;
        dialog.Activate();
        EXPECT_FALSE(dialog.RBADCLoc()->isEnabled());
        EXPECT_FALSE(dialog.RBADCInv()->isEnabled());
        EXPECT_FALSE(dialog.RBADCPrj()->isEnabled());
        EXPECT_TRUE(dialog.RBADCDB()->isChecked());
        // Activate writes the level it falls back to into the source itself, without a
        // confirmation. That is why the second half sets gpadcl_location again before its own
        // dialog.
        EXPECT_EQ(source->PictureADCLink(), gpadcl_database);
        ASSERT_EQ(dialog.ADCTreeView()->topLevelItemCount(), 1);
        EXPECT_EQ(dialog.ADCTreeView()->topLevelItem(0)->text(0), layout.Element->DATA_DatabaseName());
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
    }
    // A project of the database: a stored object link shows as the project.
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"PRJ077"_s);
    project->SetPrjName(u"Harbour extension"_s);
    FDatabase->ProjectList()->CheckAddProjectParams(*project);
    // The frame gets the ID alone. The name was given to the entry in the database's project list,
    // so the caption "Harbour extension" has to be found there through PRJ077.
    layout.Frame->ProjectParams()->SetPrjID(u"PRJ077"_s);
    layout.Frame->ProjectConnected = true;
    source->SetPictureADCLink(gpadcl_location);
    TDlgVarPictADC dialog;
    dialog.WorkDP = source;
    dialog.Activate();
    EXPECT_TRUE(dialog.RBADCPrj()->isEnabled());
    EXPECT_TRUE(dialog.RBADCPrj()->isChecked());
    EXPECT_EQ(source->PictureADCLink(), gpadcl_project);
    ASSERT_EQ(dialog.ADCTreeView()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.ADCTreeView()->topLevelItem(0)->text(0), u"Harbour extension"_s);
    // The database level by its button: the database's node.
    ClickBox(dialog.RBADCDB());
    // The top node is fetched from the tree again, because choosing another level fills the tree
    // anew and an item pointer kept from before could be stale.
    EXPECT_EQ(dialog.ADCTreeView()->topLevelItem(0)->text(0), layout.Element->DATA_DatabaseName());
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
}

// A layer column that draws the object's documents chooses its documents macro in the same
// archive dialog, on the documents of its object (no level to choose).
TEST_P(VarPictureArchiveDialog, TheDocumentColumnsSearchMakesTheChosenDocumentItsMacro)
{
    TVarPictureLayout layout(true);
    ASSERT_NO_FATAL_FAILURE(Open(layout));
    if (HasFatalFailure() || IsSkipped())
        return;
    TWClass_DrawLog* log = layout.Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    TWClass_LogDataSource* source = log->LogParams()->LogDataSource();
    // Set before the binding, so the search button is enabled from the start and this setting is
    // not among the reported codes.
    source->SetDataSource(u">DOC"_s);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_LogDataSource>(source);
    auto* search = page->ControlAs<TBorlexButton>(u"BTADC"_s);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isEnabled());
    EXPECT_EQ(search->toolTip(), u"Search document"_s);
    EXPECT_FALSE(search->icon().isNull());

    // The rows run in this order on the same source and page. The second starts with the macro
    // left by the first, so cancelling on "Core photo 1" must leave "Core photo 2".
    const struct
    {
        const char* Name;
        QString Chosen;
        bool Confirmed;
        QString Expected;
        // The codes since the binding, not those of the row alone: the cancelled row still expects
        // the one 203 of the row before.
        std::vector<uint16_t> Codes;
    } cases[] = {
        {"confirmed", u"Core photo 2"_s, true, u"Core photo 2"_s, {203}},
        {"cancelled", u"Core photo 1"_s, false, u"Core photo 2"_s, {203}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        OnModal<TDlgVarPictADC>(
            [&c](TDlgVarPictADC& dialog) {
                EXPECT_FALSE(dialog.PNSel()->isVisible()) << "the column's own object only";
                QTreeWidget* tree = dialog.ADCTreeView();
                ASSERT_EQ(tree->topLevelItemCount(), 1);
                EXPECT_EQ(tree->topLevelItem(0)->text(0), u"Borehole B 7"_s);
                ClickNode(tree, Node(tree, c.Chosen));
                // Checked for the cancelled row too: there the selection could have been
                // confirmed, so it is the cancel button alone that keeps the macro.
                EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
                QTest::mouseClick(c.Confirmed ? dialog.ButtonOK() : dialog.ButtonCancel(), Qt::LeftButton);
            },
            &seen);
        ClickBox(search);
        ASSERT_TRUE(seen);
        EXPECT_EQ(source->DocumentSource(), c.Expected);
        EXPECT_EQ(page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s)->text(), c.Expected);
        EXPECT_EQ(host.ChangeCodes(source), c.Codes);
    }
}

// Gives the fixture's tests their backends; a TEST_P without an instantiation has no parameter to
// run with.
BORLEX_INSTANTIATE_BACKEND_TESTS(VarPictureArchiveDialog);

// The suite name differs from the fixture's because this is a plain TEST, and GoogleTest does not
// allow one suite to mix fixture classes.
TEST(VarPictureArchiveDialogs, WithoutADatabaseTheTreeStaysEmptyAndCannotBeConfirmed)
{
    // The frame has its object but no database, so an object alone does not bring a node into the
    // tree.
    TVarPictureLayout layout(true);
    TDlgVarPictADC dialog;
    dialog.WorkDP = layout.Source();
    dialog.Activate();
    EXPECT_EQ(dialog.ADCTreeView()->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
    EXPECT_EQ(dialog.GetHelpID(), 1293);
    for (TBorlexButton* button : {dialog.ButtonOK(), dialog.ButtonCancel(), dialog.ButtonHelp()}) {
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
    // OK does nothing without a document.
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_TRUE(dialog.NewMacro.isEmpty());
    // A dialog's result starts at 0 and becomes 1 when it is accepted, so 0 means that the click
    // did not confirm it.
    EXPECT_EQ(dialog.result(), 0);
}
