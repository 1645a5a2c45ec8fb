// The layer-query editor and the new-query dialog from the click: a new query of the one object
// type with layer queries is saved into a new folder, which becomes a search path, and opens in
// the editor; a value-range legend entry of a geothermal evaluation is typed with the decimal
// comma, a wrong value is refused, and Save writes the file while the kept query sees the edit
// only then; leaving a changed query asks first.
#include "ButtonHintCheck.h"
#include "CodeSearchSteps.h"
#include "TBorlexWindowDriver.h"
#include "TLegacyLayerQueryStreams.h"
#include "TW_GuidePictures.h"
#include "TW_LayerQueryStepScope.h"

#include "dictionaries/ui/TDlgQueryCode.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/elements/text/ui/TWFRM_RangeLegendItem.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"
#include "queries/layerqueries/TW_RangeLegendItems.h"
#include "queries/layerqueries/TW_SVQ_Calculation.h"
#include "queries/layerqueries/TW_SVQ_Calculations.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/TW_SVQ_ClauselTransition.h"
#include "queries/layerqueries/TW_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Folge.h"
#include "queries/layerqueries/TW_SVQ_FolgeDepth.h"
#include "queries/layerqueries/TW_SVQ_Folgen.h"
#include "queries/layerqueries/TW_SVQ_Generalisations.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_Paket.h"
#include "queries/layerqueries/TW_SVQ_PaketGeneral.h"
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"
#include "queries/layerqueries/TW_SVQ_Pakete.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "queries/layerqueries/TW_SVQ_Stockwerk.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Calculation.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Clausel.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselAttributes.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselTransition.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_ClauselTreePos.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Folge.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_FolgeDepth.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Geothermic.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_GroundWater.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Layer.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_LayerSearch.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Operation.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Paket.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_PaketGeneral.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_PaketThickness.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_ResultParams.h"
#include "queries/layerqueries/ui/TWFRM_SVQ_Stockwerk.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/objectmanager/TWOMSY_LayerQuery.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/layerqueries/TMeth_SVQEditor.h"
#include "shell/ui/layerqueries/TWLQNewDlg.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;

namespace LayerQueryEditorTestDetail {

// The SEP 3 borehole type has layer queries; the default borehole type has none.
void InstallLayerQueryType()
{
    // ASSERT_NE leaves just this helper, not the test that called it, so a caller goes on after a
    // failure here. That is also why the helper returns void, which the ASSERT macros demand.
    TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    ASSERT_NE(definitions, nullptr);
    // The type is added when the lookup finds none, so a second call makes no duplicate. The
    // new-query dialog's type list must have exactly one line, and a doubled type would show up
    // there.
    if (!definitions->FindObjectType(u"ABDBSEP3"_s)) {
        auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
        type->SetDescriptor(u"ABDBSEP3"_s);
        // This is the text the editor's status line shows for a query of this type; the first test
        // expects it there with a leading blank.
        type->SetDisplayNameCLDefault(u"Borehole (SEP 3)"_s);
    }
}

// A query of that type with the layer classifications Sand, Gravel and Clay and a geothermal
// evaluation whose legend holds one entry (">= 0", "< 100").
void WriteLegendQuery(const QString& file)
{
    // The query object serves to produce the file and ends with this function. Whoever needs the
    // content afterwards reads the file again, so no pointer into this object may be handed out.
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    query->SetSignDesc(u"BRLXDEF"_s);
    // The order fixes the ids the pages show in brackets: "Sand [1]", "Gravel [2]", "Clay [3]".
    // The tests count on it twice over, with Layer(0) for Sand and with typed id lists such as
    // "2,3" for Gravel and Clay, so a new name belongs at the end.
    for (const char16_t* name : {u"Sand", u"Gravel", u"Clay"}) {
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(QString::fromUtf16(name));
        layer->SetLayerDef(u"$0:"_s);
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationID(1);
    classification->SetOperationName(u"Soils"_s);
    classification->IDs()->AddID(0);
    auto* geothermic = query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
    geothermic->SetGeothermicID(1);
    geothermic->SetGeothermicName(u"Heat"_s);
    // Basis 1 is the classification "Soils", which got the operation id 1 just above. The two
    // numbers have to agree, or the geothermal page would not open with "Soils [1]" chosen.
    geothermic->SetBasisID(1);
    geothermic->SetExpressionWithoutWater(u"$Lf$ * 0.1"_s);
    geothermic->SetExpressionWithWater(u"$Lf$ * 0.2"_s);
    geothermic->SetExpressionUnknownWater(u"$Lf$ * 0.15"_s);
    // Only the upper bound is set here. The tests rely on what the untouched lower bound holds, a
    // value of 0 and the state trltc_Equal, and use both as the sign that an edit has not reached
    // the file or the kept query.
    auto* entry = geothermic->Legend()->AddClassToCollection<TWClass_RangeLegendItem>();
    entry->SetMaxValue(100);
    // The folder may not exist yet: StartWithQueries with an empty list of names makes none.
    // mkpath also succeeds on a folder that is already there, so this helper can be called again
    // for a second file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    query->SaveToWLQFile(file);
}

// Gives the first legend entry of the first geothermal evaluation, or null when there is no
// evaluation or its legend is empty. The entry belongs to the query passed in, so the pointer is
// good only while that query lives.
TWClass_RangeLegendItem* LegendItem(const TWClass_SVQ_LayerQuery& query)
{
    const TWClass_SVQ_Geothermics* geothermics = query.Execute()->Geothermics();
    // The count is asked before element 0 is taken, and the pointer before the count, so a query
    // without evaluations ends here with null.
    if (!geothermics || geothermics->Count() == 0)
        return nullptr;
    const TWClass_SVQ_Geothermic* geothermic = geothermics->Geothermic(0);
    return geothermic && geothermic->Legend()->Count() > 0 ? geothermic->Legend()->Item(0) : nullptr;
}

// Looks for an editor that is already open and opens none itself. It walks the list of live method
// forms and takes the first that is a layer-query editor; null means that none is open, which the
// first test also uses as a result to check.
TMeth_SVQEditor* OpenEditor()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TMeth_SVQEditor*>(form))
            return editor;
    return nullptr;
}

// Clicks the node of the object in the editor's tree of the query.
void ClickObjectNode(TBorlexWindowDriver& driver, TMeth_SVQEditor& editor, const TW_Borlex* object)
{
    // The node is found by the address of its object, not by its caption. The object must
    // therefore come from this editor's own LayerQuery(); the same entry taken from the registry's
    // kept query or from a file read again is another object and is not in the tree.
    TBorlexTreeView* tree = editor.EditClass()->PropertyTV();
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !found; ++it)
        if (TBorlexTreeView::NodeData(*it) == object)
            found = *it;
    // A failure leaves only this helper. That is why the calls are followed by a check of
    // HasFatalFailure(), without which a test would go on with the page of some other node.
    ASSERT_NE(found, nullptr) << "the tree shows the object";
    // An item below a collapsed parent has no visible rectangle, so every ancestor is opened
    // before the position is asked for.
    for (QTreeWidgetItem* parent = found->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    // The click goes to viewport coordinates, so the item has to be scrolled into view and the
    // layout settled before its rectangle is read. The other order could send the click to where
    // the item no longer is.
    tree->scrollToItem(found);
    driver.Settle();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found).center());
    driver.Settle();
    // Proves that the click hit the node that was meant. A click that lands elsewhere then fails
    // here and not later, with a confusing message about a wrong page.
    ASSERT_EQ(tree->currentItem(), found);
}

// Types key by key over the field's text and leaves it by Tab.
void TypeAndTab(TBorlexWindowDriver& driver, QLineEdit* edit, const QString& text)
{
    // Shared by the tests for valid and for refused input. When a refusal is expected, its handler
    // has to be set with OnMessageBox or OnErrorDialog before this call, because the box appears
    // while the helper is still running.
    ASSERT_NE(edit, nullptr);
    driver.Type(edit, text);
    // Tab moves the focus out of the field, so what the page does on leaving a field, such as
    // trimming a name or refusing a number, has happened by the time the helper returns.
    QTest::keyClick(edit, Qt::Key_Tab);
    driver.Settle();
}

// The change codes a page reports to the editor while the noter lives.
class TNotedChanges
{
public:
    // Puts its own function into the OnNotify hook of the page's frame handler and keeps the
    // previous one for the destructor. The handler is borrowed, so it has to outlive the noter. A
    // page without a handler leaves the noter idle, with Codes empty.
    explicit TNotedChanges(TW3PropertyFrame& page) : FHandler(page.ParentFrameHandler())
    {
        if (!FHandler)
            return;
        FPrevious = FHandler->OnNotify;
        // Notifications of other kinds are not noted, but all of them go on to the previous hook.
        // Without that the editor would hear nothing of changes for as long as a noter lives, and
        // the tests would watch a different program.
        FHandler->OnNotify = [this](uint16_t notification, uint16_t code, TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
            if (FPrevious)
                FPrevious(notification, code, sender);
        };
    }
    ~TNotedChanges()
    {
        // Puts back the hook found at construction. Two noters on one handler would have to end in
        // the reverse order of their making, otherwise a hook pointing into a dead noter would
        // come back; the tests keep each noter in a block of its own.
        if (FHandler)
            FHandler->OnNotify = FPrevious;
    }
    // The installed hook holds the address of this very object, and the destructor restores the
    // old hook once. A copy would restore it a second time, possibly over a hook set in between.
    TNotedChanges(const TNotedChanges&) = delete;
    TNotedChanges& operator=(const TNotedChanges&) = delete;

    // The codes stand in the order of arrival and repeats are kept. Comparing with a vector of one
    // code thus proves both the kind of change and that it was told a single time.
    std::vector<uint16_t> Codes;

private:
    TBorlexFrameHandler* FHandler = nullptr;
    TFrameNotifyHook FPrevious;
};

// The page of the class shown in the editor; none.
template <class T> T* ShownPage(const TMeth_SVQEditor& editor)
{
    // Searches the child widgets at every depth and takes the first one that is a T. Visibility is
    // not asked: a page counts as shown once it exists below the editor. The pointer should be
    // fetched again after another node was clicked.
    for (QWidget* child : editor.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<T*>(child))
            return page;
    return nullptr;
}

TWFRM_RangeLegendItem* LegendPage(const TMeth_SVQEditor& editor)
{
    return ShownPage<TWFRM_RangeLegendItem>(editor);
}

// The program with its layer-query registry and the SEP 3 type; the queries of the names are
// written into the searched folder "queries", and the layer-queries node is expanded. The node's
// path.
QStringList StartWithQueries(TBorlexWindowDriver& driver, std::unique_ptr<TW_LayerQueryStepScope>& scope,
                             const QStringList& names)
{
    // Brings the program up in a fixed order: main window, layer-query scope, registry, object
    // type, files, search path, node. The files come before the expanding so that the node finds
    // them when it lists its children.
    driver.KeepMainWindowActive(true);
    TBorlexOM& window = driver.Start();
    // The scope is handed back through the reference because it must last as long as the test. The
    // tests declare it after the driver, so it is destroyed before the driver is.
    scope = std::make_unique<TW_LayerQueryStepScope>();
    // The registry is asked for after the scope has been made, and may still be null. In that case
    // the test is marked as failed and the path comes back empty, which the callers take as the
    // sign to stop.
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    if (!registry) {
        ADD_FAILURE() << "no layer-query registry";
        return {};
    }
    InstallLayerQueryType();
    // The folder name is put straight behind driver.Folder(). Tests that need a file of this
    // folder build the path by the same expression, so a change here has to be made there too.
    const QString folder = QDir::cleanPath(driver.Folder() + u"queries"_s);
    for (const QString& name : names)
        WriteLegendQuery(QDir(folder).filePath(name + u".WLQ"_s));
    // The path is registered even when names is empty and the folder has not been made yet. Two
    // tests start that way and write their file later, after which the node needs a refresh to
    // list it.
    registry->AddSearchPath(folder);
    // The path of the node has two captions, the root's and the layer-queries node's. A query
    // below it is therefore the third part, which is why the tests read SelectedPath().value(2).
    const QStringList node{window.SystemRoot()->GetUserClassName(), LocalizedString(4084)};
    driver.ExpandNode(node);
    return node;
}

// Packets of the names, each combining the first layer classification.
void AddPackets(TWClass_SVQ_LayerQuery& query, const QStringList& names)
{
    for (const QString& name : names) {
        auto* packet = query.Definitions()->Pakete()->AddClassToCollection<TWClass_SVQ_Paket>();
        packet->SetPaketName(name);
        // Ids count from 1 while the accessors count from 0: id 1 is the classification that
        // Layers()->Layer(0) returns, "Sand". The same holds for the packets made here, the first
        // of which is Paket(0) and id 1.
        packet->LayerList()->AddID(1);
    }
}

// The program with the query "HEAT", changed by prepare and saved, opened in the editor from its
// node; none (and a failed test) when it does not open. The query's file.
TMeth_SVQEditor* EditHeatQuery(TBorlexWindowDriver& driver, std::unique_ptr<TW_LayerQueryStepScope>& scope,
                               QString& file, const std::function<void(TWClass_SVQ_LayerQuery&)>& prepare)
{
    // Writes HEAT.WLQ in its plain form first, then loads it, lets prepare change it and saves it
    // again, all before the node is selected. The editor thus opens on the prepared content, and
    // the registry is not involved in the change.
    const QStringList node = StartWithQueries(driver, scope, {u"HEAT"_s});
    if (node.isEmpty())
        return nullptr;
    file = QDir(QDir::cleanPath(driver.Folder() + u"queries"_s)).filePath(u"HEAT.WLQ"_s);
    {
        // The block ends this loaded copy before the editor opens. Pointers taken inside prepare
        // belong to the copy and are dead afterwards, so the tests fetch their objects anew from
        // editor->LayerQuery().
        auto query = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
        prepare(*query);
        query->SaveToWLQFile(file);
    }
    driver.SelectNode(node + QStringList{u"HEAT"_s});
    // This command opens the query for editing. The test of the system folder uses text 2430
    // instead, for the query that is only shown.
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    TMeth_SVQEditor* editor = OpenEditor();
    // A function with a return value cannot use the ASSERT macros, so the failure is added by hand
    // and null is returned. An editor without a loaded query counts as not opened, which spares
    // the callers a second check.
    if (!editor || !editor->LayerQuery()) {
        ADD_FAILURE() << "the editor opens on the query";
        return nullptr;
    }
    return editor;
}

// With these settings "10,5" reads as 10.5 and "17,75" as 17.75. They take effect through a
// TWFormatSettingsScope, which a test has to keep in a named variable until its last typed number;
// a temporary would end at once.
TWFormatSettings GermanNumbers()
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    return german;
}

} // namespace LayerQueryEditorTestDetail

using namespace LayerQueryEditorTestDetail;

// Runs in three stages on one editor: the dialog creates NEW.WLQ and opens it, HEAT.WLQ is then
// brought into the same editor, and its legend entry is edited and saved. The later stages need
// the folder that the first one made a search path.
TEST(LayerQueryEditor, ANewQueryOpensInTheEditorAndALegendEntryIsTypedAndSaved)
{
    TBorlexWindowDriver driver;
    driver.KeepMainWindowActive(true);
    TBorlexOM& window = driver.Start();
    TW_LayerQueryStepScope layerQueries;
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    ASSERT_NE(registry, nullptr);
    InstallLayerQueryType();
    // Created before the first number is typed and kept to the end, so that typing, refusing and
    // showing numbers all follow the same separators.
    const TWFormatSettingsScope numbers(GermanNumbers());
    const QString folder = QDir::cleanPath(driver.Folder() + u"queries"_s);
    const QString newFile = QDir(folder).filePath(u"NEW.WLQ"_s);
    // The user makes the folder in the file dialog.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_NE(window.SystemRoot(), nullptr);
    const QStringList node{window.SystemRoot()->GetUserClassName(), LocalizedString(4084)};
    driver.ExpandNode(node);

    // A cancelled file dialog creates nothing; then the query is saved into a new folder.
    for (const QString& given : {QString(), newFile}) {
        // The first round has an empty name and dismisses the file dialog, the second enters
        // newFile. Everything before the file dialog is the same in both, so the differing results
        // can only come from its outcome.
        driver.SelectNode(node);
        // The handler is set before the command that opens the dialog, because the dialog is
        // served while ClickCommand is still at work. Setting it afterwards would be too late. An
        // ASSERT inside leaves the handler only, not the test.
        driver.OnWindow<TWLQNewDlg>([&](TWLQNewDlg& form) {
            EXPECT_EQ(form.windowTitle(), u"New layer query"_s);
            EXPECT_TRUE(ButtonsThatSayNothing(form).isEmpty()) << ButtonsThatSayNothing(form).join(u", "_s).toStdString();
            QListWidget& types = *form.TypeList();
            ASSERT_EQ(types.count(), 1) << "only the type with layer queries";
            EXPECT_TRUE(types.item(0)->text().endsWith(u"[ABDBSEP3]"_s)) << types.item(0)->text().toStdString();
            EXPECT_FALSE(form.ButtonOK()->isEnabled());
            QTest::mouseClick(types.viewport(), Qt::LeftButton, {}, types.visualItemRect(types.item(0)).center());
            QListWidget& signs = *form.SignList();
            const QList<QListWidgetItem*> library = signs.findItems(u"BRLXDEF"_s, Qt::MatchExactly);
            ASSERT_EQ(library.size(), 1);
            // The type alone must not enable OK. The check is worded so that an enabled OK is
            // accepted if the dialog has already chosen a sign by itself, and refused when no sign
            // is current.
            EXPECT_FALSE(form.ButtonOK()->isEnabled() && !signs.currentItem());
            QTest::mouseClick(signs.viewport(), Qt::LeftButton, {}, signs.visualItemRect(library.first()).center());
            EXPECT_TRUE(form.ButtonOK()->isEnabled());
            // The file dialog opens out of the click on OK below, so its handler has to be in
            // place before that click. Which of the two handlers is set decides the round.
            if (given.isEmpty())
                driver.OnWindow(u"file dialog"_s, [](QWidget& w) { return w.inherits("QFileDialog"); },
                                [&](QWidget& w) { driver.Dismiss(w); });
            else
                driver.OnFileDialog(given);
            driver.Click(form.ButtonOK());
        });
        driver.ClickCommand(u"New layer query"_s);
        driver.ExpectAllWindowsSeen();
        driver.Settle();
        // Compares two truth values, so one line covers both rounds: after the cancelled dialog
        // there must be no file and no editor, after the named one there must be both.
        EXPECT_EQ(QFileInfo::exists(newFile), !given.isEmpty());
        EXPECT_EQ(OpenEditor() != nullptr, !given.isEmpty());
    }
    // The case is ignored because the registry may keep the folder in another spelling than the
    // one given to the dialog.
    EXPECT_TRUE(registry->SearchFolders().contains(folder, Qt::CaseInsensitive)) << registry->SearchFolders().toStdString();
    {
        // Reads the new file on its own, without the editor or the registry, so the checks speak
        // for what is on disk. The time stamp is compared with 0 since its real value depends on
        // the moment of the run.
        auto written = TWClass_SVQ_LayerQuery::CreateFromWLQFile(newFile);
        EXPECT_EQ(written->ObjectTypeDesc(), u"ABDBSEP3"_s);
        EXPECT_EQ(written->SignDesc(), u"BRLXDEF"_s);
        EXPECT_GT(written->ModifyTimeStamp(), 0.0);
    }
    TMeth_SVQEditor* opened = OpenEditor();
    ASSERT_NE(opened, nullptr);
    TMeth_SVQEditor& editor = *opened;
    EXPECT_EQ(editor.windowTitle(), u"Layer queries"_s);
    ASSERT_NE(editor.CurrentSVQ(), nullptr);
    // Both sides are turned to capitals, as the path kept by the editor may differ from the given
    // one in case alone.
    EXPECT_EQ(QDir::cleanPath(editor.CurrentSVQ()->PhysFileName).toUpper(), newFile.toUpper());
    EXPECT_EQ(driver.SelectedPath().value(2), u"NEW"_s);
    EXPECT_EQ(editor.CaptionPanel()->text(), u"  "_s + editor.CurrentSVQ()->PhysFileName);
    EXPECT_EQ(editor.StatusPart1()->text(), u" Borehole (SEP 3)"_s);
    // The date and time that follow change with each run, so only the fixed beginning can be
    // compared.
    EXPECT_TRUE(editor.StatusPart2()->text().startsWith(u"Last modified on "_s)) << editor.StatusPart2()->text().toStdString();
    EXPECT_FALSE(editor.StatusPart2()->text().contains(u"Read only"_s));
    EXPECT_TRUE(editor.SBSave()->isEnabled());
    EXPECT_TRUE(editor.SBUndo()->isEnabled());
    EXPECT_TRUE(ButtonsThatSayNothing(editor).isEmpty()) << ButtonsThatSayNothing(editor).join(u", "_s).toStdString();

    // The query with the legend, beside the new one; its node opens in the editor.
    const QString legendFile = QDir(folder).filePath(u"HEAT.WLQ"_s);
    // The file is written past the program, with the node already filled. Collapsing, refreshing
    // and expanding the node below make it list the new file; without them there would be no
    // "HEAT" to select.
    WriteLegendQuery(legendFile);
    driver.CollapseNode(node);
    driver.SelectNode(node);
    driver.TriggerPopupEntry(u"Refresh"_s);
    driver.ExpandNode(node);
    driver.SelectNode(node + QStringList{u"HEAT"_s});
    driver.Settle();
    // Selecting the node can already bring the query into the open editor. The command is given
    // only if the editor still shows another file, so the test holds for both behaviours.
    if (OpenEditor() && OpenEditor()->CurrentSVQ() &&
        !OpenEditor()->CurrentSVQ()->PhysFileName.endsWith(u"HEAT.WLQ"_s, Qt::CaseInsensitive)) {
        driver.ClickCommand(LocalizedString(2427));
        driver.ExpectAllWindowsSeen();
    }
    // The reference taken from the first stage is used to the end of the test. This makes sure
    // that the second query came into the same editor object and the reference still names the
    // open one.
    ASSERT_EQ(OpenEditor(), &editor);
    ASSERT_NE(editor.LayerQuery(), nullptr);
    ASSERT_TRUE(editor.CurrentSVQ()->PhysFileName.endsWith(u"HEAT.WLQ"_s, Qt::CaseInsensitive));
    // Taken from the editor's own copy of the query, as the tree search demands. The later checks
    // read the typed values through this pointer, so the editor must not load another query in
    // between.
    TWClass_RangeLegendItem* item = LegendItem(*editor.LayerQuery());
    ASSERT_NE(item, nullptr);
    ClickObjectNode(driver, editor, item);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = LegendPage(editor);
    ASSERT_NE(page, nullptr) << "the legend entry's page is shown";

    // Button 1 of the lower bound stands for trltc_notEqual and button 2 of the upper bound for
    // trltc_Equal, as the checks below show. Both differ from what the file holds, so a click
    // without effect would be noticed.
    driver.Click(page->MinButton(1));
    TypeAndTab(driver, page->EDMinValue()->Editor(), u"10,5"_s);
    driver.Click(page->MaxButton(2));
    TypeAndTab(driver, page->EDMaxValue()->Editor(), u"50"_s);
    // A wrong value is refused at its field; the typed one stays.
    QString refusal;
    // If no box appears, refusal stays empty and the comparison with text 6064 fails, so the
    // message itself is proved and not only the unchanged value.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    // The second character is the letter O, not a zero. The field must refuse the text as a whole;
    // reading up to the first wrong character would store 5 in place of 50.
    TypeAndTab(driver, page->EDMaxValue()->Editor(), u"5O"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_EQ(item->MinState(), TRangeLegendItemComp::trltc_notEqual);
    // A reader that took the comma for a separator to be skipped would turn "10,5" into 105. The
    // value 10.5 shows that it was taken as the decimal sign.
    EXPECT_DOUBLE_EQ(item->MinValue(), 10.5) << "never 105";
    EXPECT_EQ(item->MaxState(), TRangeLegendItemComp::trltc_Equal);
    EXPECT_DOUBLE_EQ(item->MaxValue(), 50.0);
    EXPECT_TRUE(editor.Modified());

    // Until it is saved the kept query and the file know nothing of the edit.
    TWClass_SVQ_LayerQuery* kept = registry->GetLayerQuery(legendFile);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept, editor.LayerQuery());
    EXPECT_EQ(LegendItem(*kept)->MinState(), TRangeLegendItemComp::trltc_Equal);
    // The query read here is a temporary that lives to the end of this statement, just long enough
    // to ask the entry for its state. Storing the entry's pointer from such a call would leave it
    // dangling.
    EXPECT_EQ(LegendItem(*TWClass_SVQ_LayerQuery::CreateFromWLQFile(legendFile))->MinState(),
              TRangeLegendItemComp::trltc_Equal);

    driver.Click(editor.SBSave());
    driver.Settle();
    EXPECT_FALSE(editor.Modified());
    // Both places that know the query are checked with the same expectations. SCOPED_TRACE names
    // the place in a failure, as the lines alone would not tell the rounds apart.
    for (const bool fromFile : {true, false}) {
        SCOPED_TRACE(fromFile ? "the file" : "the kept query");
        // Stays outside the if so that the query read from the file outlives the pointer saved,
        // which points into it. In the second round it remains empty.
        std::unique_ptr<TWClass_SVQ_LayerQuery> reloaded;
        if (fromFile)
            reloaded = TWClass_SVQ_LayerQuery::CreateFromWLQFile(legendFile);
        // The registry is asked again rather than using kept, so the check does not depend on the
        // old object having survived the save.
        const TWClass_RangeLegendItem* saved = LegendItem(fromFile ? *reloaded : *registry->GetLayerQuery(legendFile));
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->MinState(), TRangeLegendItemComp::trltc_notEqual);
        EXPECT_DOUBLE_EQ(saved->MinValue(), 10.5);
        EXPECT_EQ(saved->MaxState(), TRangeLegendItemComp::trltc_Equal);
        EXPECT_DOUBLE_EQ(saved->MaxValue(), 50.0);
    }
}

// Leaving a changed query asks whether to save it: Cancel stays on it, No drops the edit, Yes
// writes it.
TEST(LayerQueryEditor, LeavingAChangedQueryAsksFirst)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    // Two queries are needed: HEAT is the one changed and OTHER the one the user turns to. The
    // files are otherwise alike, each with a lower bound of 0.
    const QStringList node = StartWithQueries(driver, layerQueries, {u"HEAT"_s, u"OTHER"_s});
    ASSERT_FALSE(node.isEmpty());
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    const QString legendFile = QDir(QDir::cleanPath(driver.Folder() + u"queries"_s)).filePath(u"HEAT.WLQ"_s);

    // All rounds work on the same file, so their order counts. Cancel and No leave the lower bound
    // at 0, and Yes comes last because it writes 7; a round after it would start from a changed
    // file and its stored value of 0 would no longer be right.
    const struct
    {
        const char* Answer;
        const char* Button;
        bool StaysOnQuery;
        double Stored;
    } cases[] = {
        {"cancel", "Cancel", true, 0.0},
        {"no", "No", false, 0.0},
        {"yes", "Yes", false, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        driver.SelectNode(node + QStringList{u"HEAT"_s});
        // The command is needed while no editor is open, as in the first round. With one open,
        // selecting the node is expected to bring HEAT into it, and the checks below would fail if
        // it did not.
        if (!OpenEditor())
            driver.ClickCommand(LocalizedString(2427));
        driver.ExpectAllWindowsSeen();
        TMeth_SVQEditor* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->LayerQuery(), nullptr);
        TWClass_RangeLegendItem* item = LegendItem(*editor->LayerQuery());
        ClickObjectNode(driver, *editor, item);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto* page = LegendPage(*editor);
        ASSERT_NE(page, nullptr);
        // The stored lower bound is 0, so 7 is a real change. Without the check that the editor
        // counts as modified, a missing question later could not be told from a missing edit.
        TypeAndTab(driver, page->EDMinValue()->Editor(), u"7"_s);
        ASSERT_TRUE(editor->Modified());

        QString question;
        // Sets both what is noted, the text of the question, and the button that answers it. It
        // has to be ready before the click on the other node, since the question comes up during
        // that click.
        driver.OnMessageBox([&](const QString& text) { question = text; }, QString::fromLatin1(c.Button));
        // Clicked as a user does; Cancel keeps the selection where it was.
        QTreeWidgetItem* other = driver.Node(node + QStringList{u"OTHER"_s});
        ASSERT_NE(other, nullptr);
        // The node sits in the main window's tree, not in the editor's. It is scrolled into view
        // because the click goes to a position and not to the item.
        QTreeWidget* systemTree = other->treeWidget();
        systemTree->scrollToItem(other);
        QTest::mouseClick(systemTree->viewport(), Qt::LeftButton, {}, systemTree->visualItemRect(other).center());
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        // The node clicked is OTHER in each round, yet after Cancel the selected path must still
        // end in HEAT. Selecting by the driver's own step would not show whether a refused change
        // of node is taken back.
        EXPECT_EQ(driver.SelectedPath().value(2), c.StaysOnQuery ? u"HEAT"_s : u"OTHER"_s);
        EXPECT_EQ(question, u"Save changes ?"_s);
        // The pointer to the current query is tested first, so an editor that has let go of its
        // query after No or Yes also counts as no longer showing HEAT.
        EXPECT_EQ(editor->CurrentSVQ() && editor->CurrentSVQ()->PhysFileName.endsWith(u"HEAT.WLQ"_s, Qt::CaseInsensitive),
                  c.StaysOnQuery);
        // The file and the registry must agree. A No that left 7 in the registry's query, or a Yes
        // that changed only one of the two, would fail in one of these lines.
        EXPECT_DOUBLE_EQ(LegendItem(*TWClass_SVQ_LayerQuery::CreateFromWLQFile(legendFile))->MinValue(), c.Stored);
        EXPECT_DOUBLE_EQ(LegendItem(*registry->LoadLayerQuery(legendFile))->MinValue(), c.Stored);
        // Only the Cancel round ends with the edit still in the editor. Undoing it gives the next
        // round an unmodified editor with the stored 0, so that typing 7 there is a change again.
        if (c.StaysOnQuery) {
            // Undo after its question puts the stored value back.
            driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
            driver.Click(editor->SBUndo());
            driver.ExpectAllWindowsSeen();
            EXPECT_EQ(question, u"Do you really want to undo all changes?"_s);
            EXPECT_FALSE(editor->Modified());
        }
    }
}

// Without system editing a query of the system folder is only shown: its pages are disabled, Save
// and Undo too, and the status line says so.
TEST(LayerQueryEditor, AQueryOfTheSystemFolderIsShownReadOnly)
{
    TBorlexWindowDriver driver;
    // The program is started twice on purpose. The first run is there to have a configuration to
    // write to; the setting is then read by the second start, which the ASSERT on SystemEdit()
    // confirms before anything else is tested.
    driver.KeepMainWindowActive(true);
    driver.Start();
    BorlexConfig()->WriteString(u"System"_s, u"SysObjChange"_s, u"0"_s);
    driver.Stop();
    TBorlexOM& window = driver.Start();
    ASSERT_FALSE(BorlexConfig()->ConfigSystem()->SystemEdit());
    TW_LayerQueryStepScope layerQueries;
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    ASSERT_NE(registry, nullptr);
    InstallLayerQueryType();
    // The system folder comes from the registry and is not the search folder the other tests use.
    // The file goes there before the node is expanded, so it needs no refresh.
    const QString file = QDir(QDir::cleanPath(registry->SystemFolder())).filePath(u"SHIPPED.WLQ"_s);
    WriteLegendQuery(file);
    // Keeps the bytes for the comparison at the end. The file object lives inside the lambda and
    // is closed when it returns, so no open handle is left when the editor reads the file.
    const QByteArray before = [&] {
        QFile bytes(file);
        return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
    }();
    const QStringList node{window.SystemRoot()->GetUserClassName(), LocalizedString(4084)};
    driver.ExpandNode(node);
    driver.SelectNode(node + QStringList{u"SHIPPED"_s});
    driver.ClickCommand(LocalizedString(2430));
    driver.ExpectAllWindowsSeen();
    TMeth_SVQEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->LayerQuery(), nullptr);
    EXPECT_FALSE(editor->SBSave()->isEnabled());
    EXPECT_FALSE(editor->SBUndo()->isEnabled());
    EXPECT_TRUE(editor->StatusPart2()->text().endsWith(u" - (Read only)"_s)) << editor->StatusPart2()->text().toStdString();
    // A node can still be chosen in a query that is only shown, and its page opens. What the test
    // checks is that this page takes no input.
    ClickObjectNode(driver, *editor, LegendItem(*editor->LayerQuery()));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TWFRM_RangeLegendItem* page = LegendPage(*editor);
    ASSERT_NE(page, nullptr);
    // Goes through all three comparison buttons of both bounds, so that a single button left
    // enabled would be found and named by its number.
    for (int comp = 0; comp < 3; ++comp) {
        EXPECT_FALSE(page->MinButton(comp)->isEnabled()) << comp;
        EXPECT_FALSE(page->MaxButton(comp)->isEnabled()) << comp;
    }
    // The lower bound of the test query has a value and would be open for typing in the editable
    // case, as the tests above show. Here being read-only has to win.
    EXPECT_FALSE(page->EDMinValue()->isEnabled()) << "a bound with a value is still only shown";
    EXPECT_FALSE(editor->Modified());
    // Closing asks nothing: nothing was changed.
    editor->close();
    // The closing runs to its end here, and the editor's pointer is not used after it. No
    // message-box handler has been set, because no question is due.
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Compared byte for byte rather than as a query, so that a rewritten file of the same meaning,
    // for instance with a new time stamp, would be noticed too.
    EXPECT_EQ(after.readAll(), before);
}

// The layer kind of a layer classification: the sub-layer choices, limited to or excluding the
// classifications typed, and an id list with a part that is no number refused at its field with
// the list kept whole; saved and read back.
TEST(LayerQueryEditor, TheLayerKindPageWritesItsChoicesAndKeepsAnIdListWhole)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    const QStringList node = StartWithQueries(driver, layerQueries, {u"HEAT"_s});
    ASSERT_FALSE(node.isEmpty());
    const QString file = QDir(QDir::cleanPath(driver.Folder() + u"queries"_s)).filePath(u"HEAT.WLQ"_s);
    driver.SelectNode(node + QStringList{u"HEAT"_s});
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    TMeth_SVQEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->LayerQuery(), nullptr);
    TWClass_SVQ_Layer* layer = editor->LayerQuery()->Definitions()->Layers()->Layer(0);
    // The search definition is an object of its own below the classification. It is taken from the
    // editor's query, so the same pointer serves to find the node and to read what the page wrote.
    TWClass_SVQ_LayerSearch* search = layer->LayerSearch();
    // The layer kind is a node below the layer classification.
    ClickObjectNode(driver, *editor, search);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_LayerSearch>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ClLV()->headerItem()->text(0), u"Layer classification"_s);
    // The captions are sorted before the comparison, so the test fixes which lines are listed and
    // their ids, but not the order in which the page shows them.
    QStringList listed;
    for (int i = 0; i < page->ClLV()->topLevelItemCount(); ++i)
        listed.append(page->ClLV()->topLevelItem(i)->text(0));
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"Clay [3]"_s, u"Gravel [2]"_s, u"Sand [1]"_s}));
    // Any sub-layers: no list to type.
    EXPECT_FALSE(page->EDSu()->isEnabled());
    EXPECT_FALSE(page->SubTypeButton(1)->isEnabled());

    // The buttons are numbered by the values of the enumeration, which is why the value is cast to
    // the button's index. A reordered enumeration would have to go with reordered buttons.
    driver.Click(page->SubButton(static_cast<int>(TSVQ_LayerSub::qsu_must)));
    EXPECT_EQ(search->LayerSub(), TSVQ_LayerSub::qsu_must);
    ASSERT_TRUE(page->EDSu()->isEnabled());
    // The sequence visits button 1, then 0, then 1 again, so that both directions of the change
    // are seen. It ends on qsu_excl, the value expected in the saved file further down; another
    // last row would need another expectation there.
    const struct
    {
        int Button;
        TSVQ_LayerSubOnlyExcl Stored;
    } choices[] = {{1, TSVQ_LayerSubOnlyExcl::qsu_excl}, {0, TSVQ_LayerSubOnlyExcl::qsu_only},
                   {1, TSVQ_LayerSubOnlyExcl::qsu_excl}};
    for (const auto& choice : choices) {
        driver.Click(page->SubTypeButton(choice.Button));
        EXPECT_EQ(search->LayerSubOE(), choice.Stored) << choice.Button;
    }
    // The id list opens for typing only after qsu_must was chosen above, so this step cannot be
    // moved before that click.
    TypeAndTab(driver, page->EDSu(), u"2,3"_s);
    EXPECT_EQ(search->LayerSubMust()->GetSeparatedIDs(u','), u"2,3"_s);
    QStringList error;
    // A wrong id list is reported in an error dialog, not in the message box that wrong numbers
    // bring up. The handler must match the kind of window.
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    TypeAndTab(driver, page->EDSu(), u"2,x"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty()) << "the refusal is shown";
    // The list is taken whole or not at all. Reading "2,x" part by part would leave "2" and
    // quietly lose the 3; both the stored list and the field have to be back at "2,3".
    EXPECT_EQ(search->LayerSubMust()->GetSeparatedIDs(u','), u"2,3"_s) << "never only the 2";
    EXPECT_EQ(page->EDSu()->text(), u"2,3"_s);
    // The list of classifications to exclude is not checked at once, but after saving and reading
    // back, where it must be "2".
    TypeAndTab(driver, page->EDST(), u"2"_s);
    // Main layers only keep their sub-layer choices; sub-layers have none.
    driver.Click(page->SearchButton(static_cast<int>(TSVQ_LayerSearch::qls_subonly)));
    // Turning to sub-layers locks the sub-layer fields without clearing them. After the way back
    // to main layers the earlier choices are still there, which the file proves: it holds
    // qsu_must, qsu_excl and both lists though nothing was typed again.
    EXPECT_EQ(search->LayerSearch(), TSVQ_LayerSearch::qls_subonly);
    EXPECT_FALSE(page->SubButton(0)->isEnabled());
    EXPECT_FALSE(page->EDSu()->isEnabled());
    driver.Click(page->SearchButton(static_cast<int>(TSVQ_LayerSearch::qls_mainonly)));
    EXPECT_EQ(search->LayerSearch(), TSVQ_LayerSearch::qls_mainonly);
    EXPECT_TRUE(page->EDSu()->isEnabled());

    driver.Click(editor->SBSave());
    driver.Settle();
    // The loaded query has to stay in a variable, because stored points into it and is used in all
    // the lines that follow.
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_LayerSearch* stored = saved->Definitions()->Layers()->Layer(0)->LayerSearch();
    EXPECT_EQ(stored->LayerSearch(), TSVQ_LayerSearch::qls_mainonly);
    EXPECT_EQ(stored->LayerSub(), TSVQ_LayerSub::qsu_must);
    EXPECT_EQ(stored->LayerSubOE(), TSVQ_LayerSubOnlyExcl::qsu_excl);
    EXPECT_EQ(stored->LayerSubMust()->GetSeparatedIDs(u','), u"2,3"_s);
    EXPECT_EQ(stored->LayerSubOEDef()->GetSeparatedIDs(u','), u"2"_s);
}

// Where layers lie against the groundwater level: a layer classification offers any position,
// above and below; a layer packet sequence also across it, under its own label.
TEST(LayerQueryEditor, TheGroundwaterPageOffersAcrossTheLevelOnlyToASequence)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    // The sequence gets a name but no packets on purpose. It is enough to open its groundwater
    // page, and it makes the query invalid, which the last part of the test needs for a refused
    // save.
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        auto* sequence = query.Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
        sequence->SetFolgeName(u"Sequence"_s);
    });
    ASSERT_NE(editor, nullptr);
    const TWClass_SVQ_Definitions& definitions = *editor->LayerQuery()->Definitions();
    TWClass_SVQ_Folge* sequence = definitions.Folgen()->Folge(0);
    ASSERT_NE(sequence, nullptr);
    // One table drives the same page class for two owners. Visible lists the captions in the order
    // of the buttons, so a caption's place in the list is also the value its button stands for.
    const struct
    {
        const char* Name;
        TW_Borlex* Node;
        TWClass_SVQ_GroundWater* Edited;
        QString Label;
        QStringList Visible;
    } cases[] = {
        {"layer classification",
         definitions.Layers()->Layer(0)->LayerGroundWater(),
         definitions.Layers()->Layer(0)->LayerGroundWater(),
         u"Position relative to the groundwater level:"_s,
         {u"Any"_s, u"Layers above the groundwater level"_s, u"Layers below the groundwater level"_s}},
        {"sequence",
         sequence->FolgeGroundWater(),
         sequence->FolgeGroundWater(),
         u"Position of the layer packet sequence relative to the groundwater level:"_s,
         {u"Any"_s, u"Layer packet sequence above the groundwater level"_s,
          u"Layer packet sequence below the groundwater level"_s,
          u"Layer packet sequence across the groundwater level"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ClickObjectNode(driver, *editor, c.Node);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        TWFRM_SVQ_GroundWater* page = ShownPage<TWFRM_SVQ_GroundWater>(*editor);
        ASSERT_NE(page, nullptr);
        // Both rounds show a page of the same class, so its type alone does not tell whose page it
        // is. This makes sure that it edits the object of the current row.
        EXPECT_EQ(page->GetPropertyClassObject(), c.Edited);
        EXPECT_EQ(page->LBGW()->text(), c.Label);
        QStringList visible;
        // All four buttons exist on either page, and the one not offered is hidden. isVisibleTo
        // asks for the button's own state within the page, whether or not the page itself is on
        // the screen.
        for (int value = 0; value < 4; ++value)
            if (page->Button(value)->isVisibleTo(page))
                visible.append(page->Button(value)->text());
        EXPECT_EQ(visible, c.Visible);
        // Takes the last offered choice: three captions give button 2 for the layer
        // classification, four give button 3 for the sequence. The stored value must be that same
        // number.
        const int last = static_cast<int>(c.Visible.size()) - 1;
        driver.Click(page->Button(last));
        EXPECT_EQ(static_cast<int>(c.Edited->GroundWater()), last);
    }
    // The sequence of no packets is not valid yet: Save names it and writes nothing.
    QString refusal;
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, u"A layer packet sequence has to consist of minimum 2 packets."_s);
    // Layer(0) was set to the value 2 in the editor, and that part is valid by itself. That the
    // file still has qlw_egal shows that a refused save writes no part of the query, and the
    // editor keeps its edit as unsaved.
    auto stored = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    EXPECT_EQ(stored->Definitions()->Layers()->Layer(0)->LayerGroundWater()->GroundWater(), TSVQ_GrundWasser::qlw_egal);
    EXPECT_TRUE(editor->Modified());
}

// A layer packet's page: the name is kept without its trailing blanks and names the node, the
// list of its layer classifications is refused whole when a part is no number; its result page
// keeps the formula trimmed and the parameters as typed.
TEST(LayerQueryEditor, ThePacketAndItsResultPagesWriteWhatIsTyped)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    // The one packet combines layer classification 1, so the page must open with the text "1" in
    // its id list.
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        AddPackets(query, {u"Packet"_s});
    });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_Paket* packet = editor->LayerQuery()->Definitions()->Pakete()->Paket(0);
    ASSERT_NE(packet, nullptr);
    ClickObjectNode(driver, *editor, packet);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Paket>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ClLV()->headerItem()->text(0), u"Layer classification"_s);
    EXPECT_EQ(page->ClLV()->topLevelItemCount(), 3);
    EXPECT_EQ(page->EDLList()->text(), u"1"_s);

    // The two blanks at the end are dropped when the field is left. The caption in the tree is
    // compared as well, since it has to follow the new name without the node being clicked again.
    TypeAndTab(driver, page->EDName(), u"Sandy packet  "_s);
    EXPECT_EQ(packet->PaketName(), u"Sandy packet"_s);
    EXPECT_EQ(editor->EditClass()->PropertyTV()->currentItem()->text(0), u"Sandy packet"_s);
    // The rows build on each other: "1,2" is stored, "1,x" is refused and so must leave the "1,2"
    // of the row before, and "3,1" is stored in the order typed, not sorted. Moving a row changes
    // what the others have to expect.
    const struct
    {
        QString Typed;
        bool Refused;
        QString Stored;
    } lists[] = {
        {u"1,2"_s, false, u"1,2"_s},
        {u"1,x"_s, true, u"1,2"_s},
        {u"3,1"_s, false, u"3,1"_s},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.Typed.toStdString());
        // Fresh in each round, so it stays empty unless this round's input is refused. The handler
        // is set only for the refused row, which lets the comparison below catch a missing dialog
        // as well as an unwanted one.
        QStringList error;
        if (list.Refused)
            driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        TypeAndTab(driver, page->EDLList(), list.Typed);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(!error.isEmpty(), list.Refused);
        EXPECT_EQ(packet->LayerList()->GetSeparatedIDs(u','), list.Stored);
        EXPECT_EQ(page->EDLList()->text(), list.Stored);
    }

    ClickObjectNode(driver, *editor, packet->PaketResult());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* result = ShownPage<TWFRM_SVQ_ResultParams>(*editor);
    ASSERT_NE(result, nullptr);
    // The formula loses its blanks at both ends but is otherwise left as it is; the decimal comma
    // in "0,5" is part of the text and is not turned into a number.
    TypeAndTab(driver, result->EDFormel(), u"  $%MAECHT$ * 0,5 "_s);
    EXPECT_EQ(packet->PaketResult()->ResultExpression(), u"$%MAECHT$ * 0,5"_s);
    driver.Type(result->EDParams(), u"Lf=1,23"_s);
    // Return makes a new line in this field, which holds several, and the rest is typed on with
    // plain key clicks behind it. The blank at the end is typed on purpose: unlike the formula,
    // the parameters must keep it.
    QTest::keyClick(result->EDParams(), Qt::Key_Return);
    QTest::keyClicks(result->EDParams(), u"Par1=2 "_s);
    driver.Settle();
    // Read while the caret is still in the field, so the parameters have to reach the packet
    // during typing and not only on leaving.
    EXPECT_EQ(packet->PaketResult()->ResultParams(), u"Lf=1,23\nPar1=2 "_s);

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_Paket* stored = saved->Definitions()->Pakete()->Paket(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->PaketName(), u"Sandy packet"_s);
    EXPECT_EQ(stored->LayerList()->GetSeparatedIDs(u','), u"3,1"_s);
    EXPECT_EQ(stored->PaketResult()->ResultExpression(), u"$%MAECHT$ * 0,5"_s);
    EXPECT_EQ(stored->PaketResult()->ResultParams(), u"Lf=1,23\nPar1=2 "_s);
    EXPECT_FALSE(editor->Modified());
}

// A packet's thickness interval and its combining conditions are typed with the decimal comma;
// each value can be typed only while its choice is made, a value that is no number is refused and
// the old one stays, and Save writes them.
TEST(LayerQueryEditor, ThePacketThicknessAndCombiningPagesTakeTheirValuesOnlyWhenChosen)
{
    const TWFormatSettingsScope numbers(GermanNumbers());
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    // A single packet is enough here, because both pages belong to the packet itself and no
    // sequence is involved that would ask for two.
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        AddPackets(query, {u"Packet"_s});
    });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_Paket* packet = editor->LayerQuery()->Definitions()->Pakete()->Paket(0);
    ASSERT_NE(packet, nullptr);
    TWClass_SVQ_PaketThickness* thickness = packet->PaketThickness();

    ClickObjectNode(driver, *editor, thickness);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_PaketThickness>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Button(2)->text(), u"Thickness within a fixed range"_s);
    // Button 1 is the starting choice, any thickness, and it keeps the interval and its two extra
    // buttons locked. Button 2 opens them, so the clicks below have to come in this order.
    EXPECT_TRUE(page->Button(1)->isChecked());
    EXPECT_FALSE(page->EDMin()->isEnabled()) << "any thickness has no interval";
    EXPECT_FALSE(page->Button(3)->isEnabled());
    driver.Click(page->Button(2));
    EXPECT_TRUE(thickness->LegeMaechtFest());
    ASSERT_TRUE(page->EDMin()->isEnabled());
    TypeAndTab(driver, page->EDMin()->Editor(), u"0,5"_s);
    TypeAndTab(driver, page->EDMax()->Editor(), u"12,25"_s);
    QString refusal;
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    // Again a letter O in place of a zero. Reading just the leading digit would give 2, while the
    // stored 12.25 has to stay.
    TypeAndTab(driver, page->EDMax()->Editor(), u"2O"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_DOUBLE_EQ(thickness->MinMaecht(), 0.5) << "never 5";
    EXPECT_DOUBLE_EQ(thickness->MaxMaecht(), 12.25) << "the refused text keeps the old value";
    // An emptied field is refused too, and shows the stored value again.
    refusal.clear();
    // The text was cleared before this because both refusals read alike. Without that the message
    // of the first refusal would pass for the second one.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeAndTab(driver, page->EDMax()->Editor(), QString());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_DOUBLE_EQ(thickness->MaxMaecht(), 12.25) << "never 0";
    EXPECT_EQ(page->EDMax()->Text(), u"12,25"_s);
    // Button 4 is clicked before button 3 so that both directions of the flag are seen. The last
    // click leaves it true, which is what the saved file is expected to hold.
    driver.Click(page->Button(4));
    EXPECT_FALSE(thickness->MaechtIncZw());
    driver.Click(page->Button(3));
    EXPECT_TRUE(thickness->MaechtIncZw());

    ClickObjectNode(driver, *editor, packet->PaketGeneral());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* general = ShownPage<TWFRM_SVQ_PaketGeneral>(*editor);
    ASSERT_NE(general, nullptr);
    // Edit and check box share their number from 1 to 3. At the start no box is ticked, so none of
    // the edits may take a value; ticking box 1 must open edit 1 and leave edit 2 locked.
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(general->ValueEdit(number)->isEnabled()) << number;
    driver.Click(general->CheckBox(1));
    EXPECT_TRUE(packet->PaketGeneral()->UseMaechtEinzel());
    EXPECT_TRUE(general->ValueEdit(1)->isEnabled());
    EXPECT_FALSE(general->ValueEdit(2)->isEnabled());
    TypeAndTab(driver, general->ValueEdit(1)->Editor(), u"1,5"_s);
    // Box 2 is left out throughout, which gives the file one condition that is off beside two that
    // are on, and so shows that the flags are stored separately.
    driver.Click(general->CheckBox(3));
    TypeAndTab(driver, general->ValueEdit(3)->Editor(), u"3"_s);
    EXPECT_DOUBLE_EQ(packet->PaketGeneral()->MaechtEinzel(), 1.5);
    EXPECT_EQ(packet->PaketGeneral()->AnzahlEinzel(), 3);
    // The count is a 16-bit number: a larger one is refused, never wrapped round.
    refusal.clear();
    // The outcome to be ruled out is a silent wrap: 70000 minus 65536 is 4464, a number that looks
    // valid and would be stored without notice.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    TypeAndTab(driver, general->ValueEdit(3)->Editor(), u"70000"_s);
    driver.ExpectAllWindowsSeen();
    // The limit is looked for as a plain number first, so the test does not rest on the helper
    // that builds the expected text in the next line alone.
    EXPECT_TRUE(refusal.contains(u"32767"_s)) << refusal.toStdString();
    EXPECT_EQ(refusal, OutOfRangeMessage(0, 32767, 0));
    EXPECT_EQ(packet->PaketGeneral()->AnzahlEinzel(), 3) << "never 4464";
    EXPECT_EQ(general->ValueEdit(3)->Text(), u"3"_s);

    // Saving straight from a field with a refused number shows the refusal and keeps the old value.
    refusal.clear();
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    // The field is not left by Tab this time, so the wrong text is still being typed when Save is
    // clicked. "4,5" is a number but no whole one, and it is answered with text 6067 instead of
    // 6064.
    driver.Type(general->ValueEdit(3)->Editor(), u"4,5"_s);
    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6067));
    EXPECT_EQ(packet->PaketGeneral()->AnzahlEinzel(), 3);
    // The refused text does not stop the save. The old count of 3 goes into the file along with
    // the other values, and the editor counts as unmodified.
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_Paket* stored = saved->Definitions()->Pakete()->Paket(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->PaketThickness()->LegeMaechtFest());
    EXPECT_DOUBLE_EQ(stored->PaketThickness()->MinMaecht(), 0.5);
    EXPECT_DOUBLE_EQ(stored->PaketThickness()->MaxMaecht(), 12.25);
    EXPECT_TRUE(stored->PaketThickness()->MaechtIncZw());
    EXPECT_TRUE(stored->PaketGeneral()->UseMaechtEinzel());
    EXPECT_DOUBLE_EQ(stored->PaketGeneral()->MaechtEinzel(), 1.5);
    EXPECT_FALSE(stored->PaketGeneral()->UseMaechtSumme());
    EXPECT_TRUE(stored->PaketGeneral()->UseAnzahlEinzel());
    EXPECT_EQ(stored->PaketGeneral()->AnzahlEinzel(), 3);
}

// The storeys of a packet and the occurrences of a sequence are typed as id lists under their own
// explanation; the depth range of a sequence can be typed only with the depth check chosen.
TEST(LayerQueryEditor, TheStoreyAndSequenceDepthPagesWriteTheirLimits)
{
    const TWFormatSettingsScope numbers(GermanNumbers());
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        // The sequence gets both packets because a sequence of fewer than two is refused on
        // saving, and this test needs its save to go through.
        AddPackets(query, {u"Upper"_s, u"Lower"_s});
        auto* sequence = query.Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
        sequence->SetFolgeName(u"Sequence"_s);
        sequence->PaketList()->AddID(1);
        sequence->PaketList()->AddID(2);
    });
    ASSERT_NE(editor, nullptr);
    const TWClass_SVQ_Definitions& definitions = *editor->LayerQuery()->Definitions();
    TWClass_SVQ_Paket* packet = definitions.Pakete()->Paket(0);
    TWClass_SVQ_Folge* sequence = definitions.Folgen()->Folge(0);
    ASSERT_NE(packet, nullptr);
    ASSERT_NE(sequence, nullptr);

    // Both rows use the same page class, once for a packet and once for a sequence. The
    // explanation above the field is what tells the user which meaning the numbers have, so its
    // first line is part of each row.
    const struct
    {
        const char* Name;
        TWClass_SVQ_Stockwerk* Edited;
        QString FirstLine;
        QString Typed;
        QString Refused;
        QString Stored;
    } storeys[] = {
        {"packet", packet->PaketStockwerk(), u"Storeys the layer packet is looked for in (numbers separated by \",\")"_s,
         u"1,3"_s, u"1,z"_s, u"1,3"_s},
        {"sequence", sequence->FolgeStockwerk(),
         u"Occurrences of the layer packet sequence looked for (numbers separated by \",\")"_s, u"2"_s, u"x"_s,
         u"2"_s},
    };
    for (const auto& c : storeys) {
        SCOPED_TRACE(c.Name);
        ClickObjectNode(driver, *editor, c.Edited);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        auto* page = ShownPage<TWFRM_SVQ_Stockwerk>(*editor);
        ASSERT_NE(page, nullptr);
        // Takes the text up to the first line break, so that further lines of the explanation are
        // left open by the test.
        EXPECT_EQ(page->PN1()->text().section(u'\n', 0, 0), c.FirstLine);
        TypeAndTab(driver, page->EDSList(), c.Typed);
        EXPECT_EQ(c.Edited->StockwerkList()->GetSeparatedIDs(u','), c.Stored);
        QStringList error;
        // Set after the valid list has been typed, so the handler is waiting for the refused one.
        // Set earlier, it could hide an error dialog that a valid list must not bring up.
        driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        TypeAndTab(driver, page->EDSList(), c.Refused);
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(c.Edited->StockwerkList()->GetSeparatedIDs(u','), c.Stored);
        EXPECT_EQ(page->EDSList()->text(), c.Stored);
    }

    TWClass_SVQ_FolgeDepth* depth = sequence->FolgeDepth();
    // The node is one of the sequence's own, and clicking it replaces the storey page. The pointer
    // page of the loop above has ended with its scope and is not used again.
    ClickObjectNode(driver, *editor, depth);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_FolgeDepth>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Button(1)->isChecked());
    EXPECT_FALSE(page->EDMin()->isEnabled());
    EXPECT_FALSE(page->Button(5)->isEnabled());
    // Choosing the depth check opens the two limits and the three range buttons, which were locked
    // under button 1. Typing before this click would reach disabled fields.
    driver.Click(page->Button(2));
    EXPECT_TRUE(depth->TiefenCheck());
    TypeAndTab(driver, page->EDMin()->Editor(), u"2,5"_s);
    TypeAndTab(driver, page->EDMax()->Editor(), u"17,75"_s);
    // The rows end with button 4, so qlf_full is what the save below writes and the file is
    // checked for. The other two are only passed through, to show that every button sets its own
    // value.
    const struct
    {
        int Button;
        TSVQ_FolgenTiefe Stored;
    } ranges[] = {{5, TSVQ_FolgenTiefe::qlf_end}, {3, TSVQ_FolgenTiefe::qlf_begin}, {4, TSVQ_FolgenTiefe::qlf_full}};
    for (const auto& range : ranges) {
        driver.Click(page->Button(range.Button));
        EXPECT_EQ(depth->TiefenBereich(), range.Stored) << range.Button;
    }
    EXPECT_DOUBLE_EQ(depth->TiefeMin(), 2.5);
    EXPECT_DOUBLE_EQ(depth->TiefeMax(), 17.75);

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_Folge* storedSequence = saved->Definitions()->Folgen()->Folge(0);
    ASSERT_NE(storedSequence, nullptr);
    EXPECT_EQ(saved->Definitions()->Pakete()->Paket(0)->PaketStockwerk()->StockwerkList()->GetSeparatedIDs(u','),
              u"1,3"_s);
    EXPECT_EQ(storedSequence->FolgeStockwerk()->StockwerkList()->GetSeparatedIDs(u','), u"2"_s);
    EXPECT_TRUE(storedSequence->FolgeDepth()->TiefenCheck());
    EXPECT_DOUBLE_EQ(storedSequence->FolgeDepth()->TiefeMin(), 2.5);
    EXPECT_DOUBLE_EQ(storedSequence->FolgeDepth()->TiefeMax(), 17.75);
    EXPECT_EQ(storedSequence->FolgeDepth()->TiefenBereich(), TSVQ_FolgenTiefe::qlf_full);
}

// A sequence's packets are appended from the query's packets or as an indirect entry; the same
// entry twice in a row is refused, and an entry can be removed again.
TEST(LayerQueryEditor, TheSequencePageAppendsPacketsAndRefusesTheSameEntryTwice)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    // The sequence starts without packets, because its list is to be filled on the page. By the
    // time of the save it has two, the least a sequence may have.
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        AddPackets(query, {u"Upper"_s, u"Lower"_s});
        auto* sequence = query.Definitions()->Folgen()->AddClassToCollection<TWClass_SVQ_Folge>();
        sequence->SetFolgeName(u"Sequence"_s);
    });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_Folge* sequence = editor->LayerQuery()->Definitions()->Folgen()->Folge(0);
    ASSERT_NE(sequence, nullptr);
    ClickObjectNode(driver, *editor, sequence);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Folge>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LVFL()->headerItem()->text(0), u"Layer packet"_s);
    EXPECT_EQ(page->LVFL()->headerItem()->text(1), u"ID"_s);
    EXPECT_EQ(page->ClLV()->headerItem()->text(0), u"Layer packets"_s);
    // The buttons are judged by tooltip and icon, and a failure names the button by its object
    // name.
    for (const TBorlexButton* button : {page->BTAdd(), page->BTNull(), page->BTDelete()}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_FALSE(page->BTAdd()->isEnabled()) << "no packet chosen";
    EXPECT_FALSE(page->BTDelete()->isEnabled()) << "no entry chosen";

    // Finds the packet by its whole caption with the id and clicks it as a user does. An ASSERT in
    // here leaves only the lambda, so the caller checks afterwards that the add button has been
    // enabled.
    const auto choosePacket = [&](const QString& line) {
        const QList<QTreeWidgetItem*> found = page->ClLV()->findItems(line, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line.toStdString();
        QTest::mouseClick(page->ClLV()->viewport(), Qt::LeftButton, {},
                          page->ClLV()->visualItemRect(found.first()).center());
        driver.Settle();
    };
    // Each step: the packet chosen first (none: the indirect entry), the list after it, refused.
    const struct
    {
        // The steps share one list. Upper gives "1", the indirect entry is stored as id 0 and
        // makes "1,0", asking for it again is refused, Lower makes "1,0,2" and its repeat is
        // refused. Only the last entry counts for the refusal, so each repeat has to follow its
        // first try directly.
        QString Packet;
        QString List;
        bool Refused;
    } steps[] = {
        {u"Upper [1]"_s, u"1"_s, false}, {QString(), u"1,0"_s, false},       {QString(), u"1,0"_s, true},
        {u"Lower [2]"_s, u"1,0,2"_s, false}, {u"Lower [2]"_s, u"1,0,2"_s, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE((step.Packet.isEmpty() ? u"indirect"_s : step.Packet).toStdString());
        // New in each step, so an accepted step must end with an empty text. The text is
        // simplified before it is kept, since the message may contain line breaks.
        QString refusal;
        if (step.Refused)
            driver.OnMessageBox([&](const QString& text) { refusal = text.simplified(); });
        if (step.Packet.isEmpty()) {
            driver.Click(page->BTNull());
        } else {
            choosePacket(step.Packet);
            ASSERT_TRUE(page->BTAdd()->isEnabled());
            driver.Click(page->BTAdd());
        }
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(refusal, step.Refused ? u"The last entry in the layer packet sequence is the same entry you want "
                                          u"add currently."_s
                                        : QString());
        EXPECT_EQ(sequence->PaketList()->GetSeparatedIDs(u','), step.List);
    }
    // The list shows the packets by name and the entry 0 by a sentence, so a user does not have to
    // know the number. The sentence stands in the second row, which is used below.
    QStringList captions;
    for (int row = 0; row < page->LVFL()->topLevelItemCount(); ++row)
        captions.append(page->LVFL()->topLevelItem(row)->text(0));
    EXPECT_EQ(captions, (QStringList{u"Upper"_s,
                                     u"(indirect sequence: Any other layer packet, that is not contained in the sequence.)"_s,
                                     u"Lower"_s}));
    // Removes the middle entry of "1,0,2", so the rest has to close up to "1,2". Removing the last
    // one would not show whether the chosen row or simply the end is taken.
    QTreeWidgetItem* indirect = page->LVFL()->topLevelItem(1);
    QTest::mouseClick(page->LVFL()->viewport(), Qt::LeftButton, {}, page->LVFL()->visualItemRect(indirect).center());
    driver.Settle();
    ASSERT_TRUE(page->BTDelete()->isEnabled());
    driver.Click(page->BTDelete());
    EXPECT_EQ(sequence->PaketList()->GetSeparatedIDs(u','), u"1,2"_s);

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    EXPECT_EQ(saved->Definitions()->Folgen()->Folge(0)->PaketList()->GetSeparatedIDs(u','), u"1,2"_s);
}

namespace LayerQueryEditorPagesDetail {

// A clause "Gravel" on PETRO for "G" and the classification "Soils" of the layer classifications
// "$1:" (Sand) and the others; packets Upper and Lower, a generalisation of both, a calculation
// over the layers and a second classification.
void PrepareOperations(TWClass_SVQ_LayerQuery& query)
{
    // Fills one query with everything the pages for operations refer to. The objects point to each
    // other by number, so clauses, packets and classifications must be added in the order that
    // gives them the ids used below.
    auto* clausel = query.Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
    clausel->SetClauselName(u"Gravel"_s);
    clausel->SetClauselField(u"PETRO"_s);
    clausel->ClauselDef()->SetSingleDef(u"G"_s);
    // "$1:" refers to the clause with id 1, the "Gravel" made just above. The layer page's check
    // finds no errors in it, while "$7:" names a clause that does not exist.
    query.Definitions()->Layers()->Layer(0)->SetLayerDef(u"$1:"_s);
    AddPackets(query, {u"Upper"_s, u"Lower"_s});
    query.Definitions()->Pakete()->Paket(1)->LayerList()->SetSeparatedIDs(u"2"_s, u',', false, false);
    auto* generalisation = query.Execute()->Generalisations()->AddClassToCollection<TWClass_SVQ_Operation>();
    generalisation->SetOperationName(u"Packets"_s);
    // The ids of an operation mean different things by its collection: in a generalisation they
    // are packets, here Upper and Lower, in a classification they are layer classifications.
    generalisation->IDs()->AddID(1);
    generalisation->IDs()->AddID(2);
    auto* second = query.Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    // No operation id is set here. The pages are expected to show this classification as "Aquifers
    // [2]", the number after that of "Soils", which WriteLegendQuery set to 1.
    second->SetOperationName(u"Aquifers"_s);
    second->IDs()->AddID(2);
    auto* calculation = query.Execute()->Calculations()->AddClassToCollection<TWClass_SVQ_Calculation>();
    calculation->SetCalculationName(u"Thickness"_s);
    // Together with the basis the calculation starts with, that of layers, id 1 means the
    // classification "Sand". The calculation page has to open with "Sand [1]" chosen.
    calculation->SetBasisID(1);
    calculation->SetExpression(u"$%MAECHT@SUM$"_s);
}

// Keeps the order of the box, so a comparison with it also fixes the order of the lines. Tests
// that do not care about the order ask with contains instead.
QStringList ComboLines(const QComboBox& combo)
{
    QStringList lines;
    for (int i = 0; i < combo.count(); ++i)
        lines.append(combo.itemText(i));
    return lines;
}

// Takes the first column of the top-level lines; lines below them and further columns are left
// out.
QStringList ListLines(const QTreeWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        lines.append(list.topLevelItem(i)->text(0));
    return lines;
}

// Chooses the line of the combo box as a user does, with the arrow keys.
void ChooseLine(TBorlexWindowDriver& driver, QComboBox* combo, const QString& line)
{
    // The line is looked up first so that a missing one fails with the list of what the box does
    // offer. The check after the choice makes sure that the keys ended on the line that was meant.
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->findText(line), 0)
        << line.toStdString() << " in " << ComboLines(*combo).join(u" | "_s).toStdString();
    driver.Choose(combo, line);
    ASSERT_EQ(combo->currentText(), line);
}

// After a file was written into the searched folder: the layer-queries node refreshed lists only
// the query of the name, which is opened in the editor from its node; none (and a failed test).
TMeth_SVQEditor* EditListedQuery(TBorlexWindowDriver& driver, const QStringList& node, const QString& name)
{
    // The node keeps the children it listed when it was expanded, and the file came later. Refresh
    // acts on the selected node, so the selection comes before the popup entry and the expanding
    // after it.
    driver.CollapseNode(node);
    driver.SelectNode(node);
    driver.TriggerPopupEntry(u"Refresh"_s);
    driver.ExpandNode(node);
    // Exactly one child with this spelling is expected, so a name turned to capitals or a second
    // entry for the same file would fail here. The function goes on even then, to show whether the
    // query opens.
    EXPECT_EQ(driver.ChildCaptions(node), QStringList{name});
    driver.SelectNode(node + QStringList{name});
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    TMeth_SVQEditor* editor = OpenEditor();
    if (!editor || !editor->LayerQuery()) {
        // Null goes back with a failure already recorded, in the same way as in EditHeatQuery. The
        // caller still has to stop at null.
        ADD_FAILURE() << "the editor opens on the query";
        return nullptr;
    }
    return editor;
}

} // namespace LayerQueryEditorPagesDetail

using namespace LayerQueryEditorPagesDetail;

// A clause's pages: its name, field and codes; where a code stands in the code tree, in
// transitions and with attributes, each list of partner codes typed only where it counts; saved
// and read back.
TEST(LayerQueryEditor, TheClausePagesWriteTheSearchedCodesAndTheirRestrictions)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file, [](TWClass_SVQ_LayerQuery& query) {
        auto* clausel = query.Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselName(u"Old"_s);
        // 31 December 2026, 9:30, for the status line of the guide's picture.
        query.SetModifyTimeStamp(46387.0 + 9.5 / 24.0);
    });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_Clausel* clausel = editor->LayerQuery()->Definitions()->Clausels()->Clausel(0);
    ASSERT_NE(clausel, nullptr);
    ClickObjectNode(driver, *editor, clausel);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Clausel>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(*page).isEmpty())
        << ButtonsThatSayNothing(*page).join(u", "_s).toStdString();
    EXPECT_TRUE(page->PN4()->isVisibleTo(page)) << "quantifiers are searched in SEP 3 descriptions";
    // The coded fields of the type's layer table.
    EXPECT_TRUE(ComboLines(*page->CBField()).contains(u"Petrography [PETRO]"_s));
    EXPECT_FALSE(ComboLines(*page->CBField()).contains(u"Bottom of layer [DEPTHTO]"_s)) << "not coded";

    // Without a field there is no dictionary to search.
    QString refusal;
    // The clause was prepared without a field, so both buttons have to answer with a message. This
    // part must come before PETRO is chosen further down.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    driver.Click(page->BTSearch());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, u"There is no dictionary available for this data field !"_s);
    // Both buttons give the same text. Clearing it in between makes sure that the second message
    // really appeared.
    refusal.clear();
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    driver.Click(page->BTResult());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, u"There is no dictionary available for this data field !"_s) << "nor a list of its codes";

    TypeAndTab(driver, page->EDName(), u"Sand "_s);
    EXPECT_EQ(clausel->ClauselName(), u"Sand"_s);
    EXPECT_EQ(editor->EditClass()->PropertyTV()->currentItem()->text(0), u"Sand"_s);
    // The field decides which dictionary the code search uses, so it is chosen before the search
    // button is clicked again.
    ChooseLine(driver, page->CBField(), u"Petrography [PETRO]"_s);
    EXPECT_EQ(clausel->ClauselField(), u"PETRO"_s);
    // The code chosen in the field's code search goes into the codes; taking it from the dialog's
    // OK on, the clause is told once.
    {
        // The noter is created late, by a function passed to the code search, so that what happens
        // before the code is accepted is not counted. The optional lets it start inside the dialog
        // and still end with this block, which puts the hook back.
        std::optional<TNotedChanges> changes;
        ChooseInCodeSearch(driver, u"sand"_s, [&] { changes.emplace(*page); });
        driver.Click(page->BTSearch());
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(page->EDCodes()->toPlainText(), u"S"_s);
        EXPECT_EQ(clausel->ClauselDef()->SingleDef(), u"S"_s);
        // An empty optional would mean that the passed function did not run. It has to be ruled
        // out before the codes are read through it.
        ASSERT_TRUE(changes);
        EXPECT_EQ(changes->Codes, std::vector<uint16_t>{TWFRM_SVQ_Clausel::ClauselChange});
    }
    page->EDCodes()->setFocus();
    // The text has a blank at both ends and the field is not left in between. The list dialog gets
    // it as typed, blanks included, while the clause holds it trimmed as "S%,G" in the end.
    driver.Type(page->EDCodes(), u" S%,G "_s);
    // The list of the dictionary's codes the typed masks find.
    QString listed;
    // The codes are copied while the dialog is open, because it is dismissed at once and may not
    // be read after that.
    driver.OnWindow<TDlgQueryCode>([&](TDlgQueryCode& dialog) {
        listed = dialog.TheCodes;
        driver.Dismiss(dialog);
    });
    driver.Click(page->BTResult());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(listed, u" S%,G "_s);
    // The field goes on showing the leading blank, but the clause stores "2,3". The next step
    // depends on this difference between shown and stored text.
    TypeAndTab(driver, page->EDQuant(), u" 2,3"_s);
    TypeAndTab(driver, page->EDFZ(), u"?"_s);
    // A quantifier typed and taken back again leaves the clause as it was.
    {
        // Shown text and stored value differ by a blank here. Leaving the field must compare what
        // counts, not the raw text, or the clause would be reported as changed though nothing
        // about it is new.
        const TNotedChanges changes(*page);
        page->EDQuant()->setFocus();
        // Single keys are used since the text has to be extended and shortened again; typing
        // through the driver would go over the whole field.
        QTest::keyClick(page->EDQuant(), Qt::Key_End);
        QTest::keyClick(page->EDQuant(), Qt::Key_4);
        QTest::keyClick(page->EDQuant(), Qt::Key_Backspace);
        QTest::keyClick(page->EDQuant(), Qt::Key_Tab);
        driver.Settle();
        EXPECT_EQ(page->EDQuant()->text(), u" 2,3"_s);
        EXPECT_EQ(clausel->ClauselDef()->SingleQuant(), u"2,3"_s);
        EXPECT_TRUE(changes.Codes.empty()) << changes.Codes.size();
    }
    EXPECT_EQ(clausel->ClauselDef()->SingleDef(), u"S%,G"_s);
    EXPECT_EQ(clausel->ClauselDef()->SingleQuant(), u"2,3"_s);
    EXPECT_EQ(clausel->ClauselDef()->SingleFZ(), u"?"_s);
    // Taken after the clause page has been filled, so the picture shows a complete example. The
    // time stamp set in the preparation keeps its status line the same in each run: the fraction
    // 9.5 / 24 of a day is half past nine.
    const QString picture = SaveGuidePicture(u"layer-query-editor.png"_s, *editor);
    EXPECT_FALSE(QImage(picture).isNull());

    ClickObjectNode(driver, *editor, clausel->ClauselTreePos());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* position = ShownPage<TWFRM_SVQ_ClauselTreePos>(*editor);
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->Button(0)->isChecked());
    // Button 0 is checked at the start, so 2 and then 1 are both real changes. The last one
    // remains and is the qcpt_main the saved file is checked for.
    for (const int value : {2, 1}) {
        driver.Click(position->Button(value));
        EXPECT_EQ(static_cast<int>(clausel->ClauselTreePos()->ClauselTreePosition()), value);
        // Of the three illustrations just the one of the chosen position may be visible. The
        // others are looked at too, so an old picture left standing would be found.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(position->Illustration(other)->isVisibleTo(position), other == value) << value << other;
    }

    ClickObjectNode(driver, *editor, clausel->ClauselTransition());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* transition = ShownPage<TWFRM_SVQ_ClauselTransition>(*editor);
    ASSERT_NE(transition, nullptr);
    EXPECT_FALSE(transition->CBAlTrans()->isEnabled()) << "any position: no kinds to choose";
    // The page opens in steps: a mode that allows partners frees the kinds, and a ticked kind
    // frees the partner codes. Skipping one of the two clicks would leave Edit(1) locked.
    driver.Click(transition->ModeButton(2));
    EXPECT_EQ(clausel->ClauselTransition()->ClauselTransition(), TSVQ_CodePosMain::qcpm_can);
    EXPECT_TRUE(transition->CBAlTrans()->isEnabled());
    EXPECT_FALSE(transition->Edit(1)->isEnabled()) << "no kind chosen yet";
    driver.Click(transition->CBAlSeq());
    EXPECT_TRUE(clausel->ClauselTransition()->AllowSequence());
    ASSERT_TRUE(transition->Edit(1)->isEnabled());
    // The blank at the end is dropped on the way into the clause, the percent signs and the comma
    // stay.
    TypeAndTab(driver, transition->Edit(1), u"%G,%X "_s);
    driver.Click(transition->OnlyExclButton(1));
    TypeAndTab(driver, transition->Edit(4), u"U"_s);
    EXPECT_EQ(clausel->ClauselTransition()->ClauselMainMust()->SingleDef(), u"%G,%X"_s);
    EXPECT_EQ(clausel->ClauselTransition()->ClauselMainOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(clausel->ClauselTransition()->ClauselMainOEDef()->SingleDef(), u"U"_s);
    // Mode 1 locks the partners but does not erase them. After the change to mode 3 the file still
    // holds "%G,%X" and the excluded "U", though neither was typed again.
    driver.Click(transition->ModeButton(1));
    EXPECT_FALSE(transition->Edit(1)->isEnabled()) << "a code alone has no partners";
    EXPECT_FALSE(transition->CBAlSeq()->isEnabled());
    driver.Click(transition->ModeButton(3));

    ClickObjectNode(driver, *editor, clausel->ClauselAttributes());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* attributes = ShownPage<TWFRM_SVQ_ClauselAttributes>(*editor);
    ASSERT_NE(attributes, nullptr);
    // The number of a button is also the stored value. Partner codes can be typed in modes 2 and 3
    // only, so the rows change between locked and open, and the last one, 3, leaves the page open
    // for the typing below.
    const struct
    {
        int Button;
        bool Codes;
    } modes[] = {{1, false}, {2, true}, {0, false}, {3, true}};
    for (const auto& mode : modes) {
        driver.Click(attributes->ModeButton(mode.Button));
        EXPECT_EQ(static_cast<int>(clausel->ClauselAttributes()->ClauselAttributes()), mode.Button);
        EXPECT_EQ(attributes->Edit(1)->isEnabled(), mode.Codes) << mode.Button;
        EXPECT_EQ(attributes->OnlyExclButton(1)->isEnabled(), mode.Codes) << mode.Button;
    }
    TypeAndTab(driver, attributes->Edit(1), u"u"_s);
    // Exclude is clicked before only, so the second click is a change as well. The file must then
    // hold qcp_only.
    driver.Click(attributes->OnlyExclButton(1));
    driver.Click(attributes->OnlyExclButton(0));
    TypeAndTab(driver, attributes->Edit(4), u"s,g"_s);

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_Clausel* stored = saved->Definitions()->Clausels()->Clausel(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ClauselName(), u"Sand"_s);
    EXPECT_EQ(stored->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(stored->ClauselDef()->SingleDef(), u"S%,G"_s);
    EXPECT_EQ(stored->ClauselDef()->SingleQuant(), u"2,3"_s);
    EXPECT_EQ(stored->ClauselDef()->SingleFZ(), u"?"_s);
    EXPECT_EQ(stored->ClauselTreePos()->ClauselTreePosition(), TSVQ_CodePosTree::qcpt_main);
    EXPECT_EQ(stored->ClauselTransition()->ClauselTransition(), TSVQ_CodePosMain::qcpm_must);
    // The box for transitions was not ticked, only the one for sequences, so the two must come
    // back with different values.
    EXPECT_FALSE(stored->ClauselTransition()->AllowTransition());
    EXPECT_TRUE(stored->ClauselTransition()->AllowSequence());
    EXPECT_EQ(stored->ClauselTransition()->ClauselMainMust()->SingleDef(), u"%G,%X"_s);
    EXPECT_EQ(stored->ClauselTransition()->ClauselMainOE(), TSVQ_CodePosOnlyExcl::qcp_excl);
    EXPECT_EQ(stored->ClauselTransition()->ClauselMainOEDef()->SingleDef(), u"U"_s);
    EXPECT_EQ(stored->ClauselAttributes()->ClauselAttributes(), TSVQ_CodePosAttr::qcpa_must);
    EXPECT_EQ(stored->ClauselAttributes()->ClauselAttrMust()->SingleDef(), u"u"_s);
    EXPECT_EQ(stored->ClauselAttributes()->ClauselAttrOE(), TSVQ_CodePosOnlyExcl::qcp_only);
    EXPECT_EQ(stored->ClauselAttributes()->ClauselAttrOEDef()->SingleDef(), u"s,g"_s);
}

// A layer classification's page: the condition is checked by its button, a parameter is put into
// it by a double click, and the classification and generalisation pages list the items of their
// kind beside their ids.
TEST(LayerQueryEditor, TheLayerAndOperationPagesCheckTheConditionAndKeepTheIdsWhole)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file,
                                            [](TWClass_SVQ_LayerQuery& query) { PrepareOperations(query); });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_LayerQuery& query = *editor->LayerQuery();
    TWClass_SVQ_Layer* layer = query.Definitions()->Layers()->Layer(0);
    ClickObjectNode(driver, *editor, layer);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Layer>(*editor);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(*page).isEmpty())
        << ButtonsThatSayNothing(*page).join(u", "_s).toStdString();
    EXPECT_EQ(page->ClLV()->headerItem()->text(0), u"Single conditions"_s);
    EXPECT_EQ(ListLines(*page->ClLV()), QStringList{u"Gravel [1]"_s});
    EXPECT_EQ(page->EDCond()->text(), u"$1:"_s);

    // Each condition, then what the check button says.
    const struct
    {
        // The rows hold a valid condition, one that names the missing clause 7, and one that mixes
        // a clause with a field of the layer table. The row with the warning has no message of its
        // own, as its text is asked from the query itself.
        QString Typed;
        QString Message;
        bool Warning;
    } checks[] = {
        {u"$1:"_s, u"No syntax errors found."_s, false},
        {u"$7:"_s, QString(), true},
        {u"$1: and $DEPTHTO$ > 10"_s, u"No syntax errors found."_s, false},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.Typed.toStdString());
        TypeAndTab(driver, page->EDCond(), check.Typed);
        // The condition is stored as soon as the field is left, even the wrong "$7:". The check
        // button reports on it and does not hold it back.
        EXPECT_EQ(layer->LayerDef(), check.Typed);
        QString message;
        driver.OnMessageBox([&](const QString& text) { message = text; });
        driver.Click(page->BtCheck());
        driver.ExpectAllWindowsSeen();
        if (check.Warning) {
            // Filled by the call below with the number of the text. It names the kind of error,
            // which the message alone, compared with the same function's result, would not prove.
            int32_t textNumber = 0;
            EXPECT_EQ(message.simplified(), query.GetLayerDefSyntaxMsg(check.Typed, textNumber).simplified());
            EXPECT_EQ(textNumber, 4379) << "a clause that is not there";
        } else {
            EXPECT_EQ(message, check.Message);
        }
    }
    TypeAndTab(driver, page->EDCond(), u"$1: and "_s);
    // A double click on the layer's bottom puts its parameter behind the caret.
    QTreeWidgetItem* bottom = nullptr;
    // Looks for a line without children whose second column is the field name, so a group line
    // that happens to carry the same text is passed over.
    for (QTreeWidgetItemIterator it(page->TVView()); *it && !bottom; ++it)
        if ((*it)->childCount() == 0 && (*it)->text(1) == u"DEPTHTO"_s)
            bottom = *it;
    ASSERT_NE(bottom, nullptr) << "the layer table's fields are listed";
    // The parameter goes in where the caret stands, so the caret is put behind "$1: and " first.
    // The clicks in the tree below take the focus away from the field, which must not lose this
    // place.
    page->EDCond()->setFocus();
    QTest::keyClick(page->EDCond(), Qt::Key_End);
    for (QTreeWidgetItem* parent = bottom->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    page->TVView()->scrollToItem(bottom);
    driver.Settle();
    // The position is read after the expanding and scrolling have settled and serves for both the
    // single and the double click.
    const QPoint at = page->TVView()->visualItemRect(bottom).center();
    // The single click comes before the noter is made, so choosing the line is done already and
    // the noter sees the double click alone.
    QTest::mouseClick(page->TVView()->viewport(), Qt::LeftButton, {}, at);
    driver.Settle();
    {
        const TNotedChanges changes(*page);
        QTest::mouseDClick(page->TVView()->viewport(), Qt::LeftButton, {}, at);
        driver.Settle();
        EXPECT_EQ(changes.Codes, std::vector<uint16_t>{TWFRM_SVQ_Layer::LayerChange}) << "told once";
    }
    // The field name arrives between dollar signs, directly behind the blank that was typed: "$1:
    // and " becomes "$1: and $DEPTHTO$".
    EXPECT_EQ(layer->LayerDef(), u"$1: and $DEPTHTO$"_s);
    // Typed on behind the parameter.
    page->EDCond()->setFocus();
    QTest::keyClick(page->EDCond(), Qt::Key_End);
    // Plain key clicks add to the text at the caret. TypeAndTab would go over the condition and
    // lose the parameter just put in.
    QTest::keyClicks(page->EDCond(), u" > 2"_s);
    QTest::keyClick(page->EDCond(), Qt::Key_Tab);
    driver.Settle();
    EXPECT_EQ(layer->LayerDef(), u"$1: and $DEPTHTO$ > 2"_s);

    // The classifications and the generalisation, each with its own list beside the ids.
    TWClass_SVQ_Operation* classification = query.Execute()->Classifications()->Operation(0);
    TWClass_SVQ_Operation* generalisation = query.Execute()->Generalisations()->Operation(0);
    // Classification and generalisation share one page class and one object class. The heading and
    // the listed lines are what set them apart, so both are part of each row.
    const struct
    {
        const char* Name;
        TWClass_SVQ_Operation* Edited;
        QString Column;
        QStringList Listed;
        QString Typed;
    } operations[] = {
        {"classification",
         classification,
         u"Layer classification"_s,
         {u"Sand [1]"_s, u"Gravel [2]"_s, u"Clay [3]"_s},
         u"1,3"_s},
        {"generalisation", generalisation, u"Layer packets"_s, {u"Upper [1]"_s, u"Lower [2]"_s}, u"2,1"_s},
    };
    for (const auto& c : operations) {
        SCOPED_TRACE(c.Name);
        ClickObjectNode(driver, *editor, c.Edited);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // Fetched anew in each round, since the click on another node may have brought another
        // page object of the same class.
        auto* operation = ShownPage<TWFRM_SVQ_Operation>(*editor);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->ClLV()->headerItem()->text(0), c.Column);
        EXPECT_EQ(ListLines(*operation->ClLV()), c.Listed);
        TypeAndTab(driver, operation->EDName(), u"Renamed "_s);
        EXPECT_EQ(c.Edited->OperationName(), u"Renamed"_s);
        // The ids are kept in the order typed, which "2,1" in the second row shows; sorting them
        // would give "1,2".
        TypeAndTab(driver, operation->EDLList(), c.Typed);
        EXPECT_EQ(c.Edited->IDs()->GetSeparatedIDs(u','), c.Typed);
        QStringList error;
        driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        TypeAndTab(driver, operation->EDLList(), u"2,x"_s);
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty()) << "the refusal is shown";
        EXPECT_EQ(c.Edited->IDs()->GetSeparatedIDs(u','), c.Typed) << "the list stays whole";
        EXPECT_EQ(operation->EDLList()->text(), c.Typed);
    }

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    EXPECT_EQ(saved->Definitions()->Layers()->Layer(0)->LayerDef(), u"$1: and $DEPTHTO$ > 2"_s);
    EXPECT_EQ(saved->Execute()->Classifications()->Operation(0)->OperationName(), u"Renamed"_s);
    EXPECT_EQ(saved->Execute()->Classifications()->Operation(0)->IDs()->GetSeparatedIDs(u','), u"1,3"_s);
    EXPECT_EQ(saved->Execute()->Generalisations()->Operation(0)->IDs()->GetSeparatedIDs(u','), u"2,1"_s);
}

// A calculation's basis fills its lists: the packet basis lists the generalisations and their
// packets, the layer basis empties the generalisations and lists the layer classifications, the
// several-classification basis shows the classifications instead. A geothermal evaluation takes
// its classification and three formulas.
TEST(LayerQueryEditor, TheCalculationAndGeothermalPagesFollowTheirBasis)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    QString file;
    TMeth_SVQEditor* editor = EditHeatQuery(driver, layerQueries, file,
                                            [](TWClass_SVQ_LayerQuery& query) { PrepareOperations(query); });
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_LayerQuery& query = *editor->LayerQuery();
    TWClass_SVQ_Calculation* calculation = query.Execute()->Calculations()->Calculation(0);
    ASSERT_NE(calculation, nullptr);
    ClickObjectNode(driver, *editor, calculation);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Calculation>(*editor);
    ASSERT_NE(page, nullptr);
    // A calculation starts with button 0, the layer basis, so its basis id of 1 is read as "Sand
    // [1]" and not as the packet "Upper [1]", which has the same number.
    EXPECT_TRUE(page->BasisButton(0)->isChecked());
    EXPECT_EQ(page->CB2()->currentText(), u"Sand [1]"_s);

    driver.Click(page->BasisButton(1));
    EXPECT_EQ(calculation->CalculationBasis(), TSVQ_CalcBasis::qlc_paket);
    EXPECT_TRUE(page->CB1()->isEnabled());
    EXPECT_EQ(page->LB2()->text(), u"Layer packet:"_s);
    EXPECT_EQ(ComboLines(*page->CB1()), QStringList{u"Packets [1]"_s});
    // Choosing the generalisation resets the basis id from 1 to 0, because the old number belonged
    // to another list. The packet has to be chosen after the generalisation, not before it.
    ChooseLine(driver, page->CB1(), u"Packets [1]"_s);
    EXPECT_EQ(calculation->GeneralID(), 1);
    EXPECT_EQ(calculation->BasisID(), 0) << "another generalisation builds other packets";
    EXPECT_EQ(ComboLines(*page->CB2()), (QStringList{u"Upper [1]"_s, u"Lower [2]"_s}));
    ChooseLine(driver, page->CB2(), u"Lower [2]"_s);
    EXPECT_EQ(calculation->BasisID(), 2);

    // The way back empties the upper box and fills the lower one with the layer classifications
    // again. The lower box changes its label with its content, since ids of both kinds look alike.
    driver.Click(page->BasisButton(0));
    EXPECT_EQ(calculation->CalculationBasis(), TSVQ_CalcBasis::qlc_layer);
    EXPECT_EQ(page->CB1()->count(), 0);
    EXPECT_FALSE(page->CB1()->isEnabled());
    EXPECT_EQ(page->LB2()->text(), u"Layer classification:"_s);
    EXPECT_EQ(ComboLines(*page->CB2()), (QStringList{u"Sand [1]"_s, u"Gravel [2]"_s, u"Clay [3]"_s}));
    // Id 3 replaces the packet id 2 chosen under the other basis, and it is the basis id the file
    // is checked for.
    ChooseLine(driver, page->CB2(), u"Clay [3]"_s);
    TypeAndTab(driver, page->EDExp(), u" $%MAECHT@MAX$ * 0,5 "_s);
    EXPECT_EQ(calculation->Expression(), u"$%MAECHT@MAX$ * 0,5"_s);

    // Button 3 swaps the panels: the boxes make way for a list of the classifications with a field
    // for several ids. The list stands in the order of the ids, unlike the sorted box on the
    // geothermal page.
    driver.Click(page->BasisButton(3));
    EXPECT_FALSE(page->OperationPanel()->isVisibleTo(page));
    ASSERT_TRUE(page->PNMultiClass()->isVisibleTo(page));
    EXPECT_EQ(ListLines(*page->ClLV()), (QStringList{u"Soils [1]"_s, u"Aquifers [2]"_s}));
    TypeAndTab(driver, page->EDLList(), u"1,2"_s);
    EXPECT_EQ(calculation->MultiClassification()->GetSeparatedIDs(u','), u"1,2"_s);
    // After the return to the layer basis the typed "1,2" is no longer visible, yet it stays in
    // the calculation and is saved with it.
    driver.Click(page->BasisButton(0));
    EXPECT_TRUE(page->OperationPanel()->isVisibleTo(page));
    EXPECT_FALSE(page->PNMultiClass()->isVisibleTo(page));

    TWClass_SVQ_Geothermic* geothermic = query.Execute()->Geothermics()->Geothermic(0);
    ClickObjectNode(driver, *editor, geothermic);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* heat = ShownPage<TWFRM_SVQ_Geothermic>(*editor);
    ASSERT_NE(heat, nullptr);
    EXPECT_EQ(ComboLines(*heat->CB1()), (QStringList{u"Aquifers [2]"_s, u"Soils [1]"_s})) << "sorted";
    EXPECT_EQ(heat->CB1()->currentText(), u"Soils [1]"_s);
    ChooseLine(driver, heat->CB1(), u"Aquifers [2]"_s);
    EXPECT_EQ(geothermic->BasisID(), 2);
    heat->MUnWater()->setFocus();
    // Selects the whole formula so that the typing replaces it. The new text is then read without
    // leaving the field, so it has to reach the evaluation while it is typed.
    heat->MUnWater()->selectAll();
    driver.Type(heat->MUnWater(), u"$Lf$ * 0,25"_s);
    EXPECT_EQ(geothermic->ExpressionWithWater(), u"$Lf$ * 0,25"_s);

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    auto saved = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    const TWClass_SVQ_Calculation* stored = saved->Execute()->Calculations()->Calculation(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CalculationBasis(), TSVQ_CalcBasis::qlc_layer);
    EXPECT_EQ(stored->BasisID(), 3);
    EXPECT_EQ(stored->Expression(), u"$%MAECHT@MAX$ * 0,5"_s);
    EXPECT_EQ(stored->MultiClassification()->GetSeparatedIDs(u','), u"1,2"_s);
    const TWClass_SVQ_Geothermic* storedHeat = saved->Execute()->Geothermics()->Geothermic(0);
    EXPECT_EQ(storedHeat->BasisID(), 2);
    EXPECT_EQ(storedHeat->ExpressionWithWater(), u"$Lf$ * 0,25"_s);
    // The formula without water was not touched on the page. Its old decimal point shows that
    // saving does not rewrite formulas to the style of the one typed.
    EXPECT_EQ(storedHeat->ExpressionWithoutWater(), u"$Lf$ * 0.1"_s);
}

// A query whose file name is written in small letters is listed by its name as it stands, opens in
// the editor and is saved into the same file; the kept query sees the new name only after Save.
TEST(LayerQueryEditor, AQueryNamedInSmallLettersIsSavedIntoItsOwnFile)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    // The list of names is empty because this test writes its file under its own spelling. The
    // folder comes into being with that file, after it has already been registered as a search
    // path.
    const QStringList node = StartWithQueries(driver, layerQueries, {});
    ASSERT_FALSE(node.isEmpty());
    const QString folder = QDir::cleanPath(driver.Folder() + u"queries"_s);
    const QString file = QDir(folder).filePath(u"heat.wlq"_s);
    WriteLegendQuery(file);
    TMeth_SVQEditor* editor = EditListedQuery(driver, node, u"heat"_s);
    ASSERT_NE(editor, nullptr);
    TWClass_SVQ_Layer* layer = editor->LayerQuery()->Definitions()->Layers()->Layer(0);
    ClickObjectNode(driver, *editor, layer);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    auto* page = ShownPage<TWFRM_SVQ_Layer>(*editor);
    ASSERT_NE(page, nullptr);
    // Changes the name from "Sand" to "Loam", so that the old and the new state can be told apart
    // in the editor, the registry and the file.
    TypeAndTab(driver, page->EDName(), u"Loam "_s);
    EXPECT_EQ(layer->LayerName(), u"Loam"_s);
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    EXPECT_EQ(registry->LoadLayerQuery(file)->Definitions()->Layers()->Layer(0)->LayerName(), u"Sand"_s)
        << "nobody else sees the edit before it is saved";

    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(editor->Modified());
    // The list must hold this one name in this spelling. On a file system that tells capitals from
    // small letters, saving under "HEAT.WLQ" would leave a second file beside the first.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"heat.wlq"_s}) << "no second file";
    EXPECT_EQ(TWClass_SVQ_LayerQuery::CreateFromWLQFile(file)->Definitions()->Layers()->Layer(0)->LayerName(),
              u"Loam"_s);
    // The registry is asked again after the save, by the same call that gave "Sand" before it, so
    // the change between the two answers is due to the save.
    EXPECT_EQ(registry->LoadLayerQuery(file)->Definitions()->Layers()->Layer(0)->LayerName(), u"Loam"_s);
}

// A layer-query file of the older generation (7.0) is listed among the layer queries and opens in
// the editor converted; its old condition "S", which the current checks refuse, keeps Save from
// writing anything until it is mended.
TEST(LayerQueryEditor, AnOlderQueryFileOpensInTheEditorAndAnInvalidPartKeepsItsFile)
{
    TBorlexWindowDriver driver;
    std::unique_ptr<TW_LayerQueryStepScope> layerQueries;
    const QStringList node = StartWithQueries(driver, layerQueries, {});
    ASSERT_FALSE(node.isEmpty());
    const QString file = QDir(QDir::cleanPath(driver.Folder() + u"queries"_s)).filePath(u"OLD.WLQ"_s);
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Writes the bytes of an old stream directly, since the helpers above save in the current
        // form. The block closes the file, so everything is on disk before it is read.
        out.write(LegacyLayerQueryStreams::SequenceQuery(7, u"3, 5"_s, u"ABDBSEP3"_s));
    }
    // Read before the editor opens the file, as the state to compare with at the end.
    const std::unique_ptr<TWClass_SVQ_LayerQuery> converted = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    TMeth_SVQEditor* editor = EditListedQuery(driver, node, u"OLD"_s);
    ASSERT_NE(editor, nullptr);
    // FindLayer looks for the id 1 and is not an index like Layer(0). The old list "3, 5" must
    // come out as the two ids 3 and 5, with the blank gone.
    TWClass_SVQ_Layer* layer = editor->LayerQuery()->FindLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerSearch()->LayerSubMust()->GetSeparatedIDs(u','), u"3,5"_s);
    // Kept before Save is clicked, so that the comparison below covers whatever the save might do
    // to the file.
    const QByteArray before = [&] {
        QFile bytes(file);
        return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
    }();

    // The old condition "S" is no condition of this generation: Save says so and writes nothing.
    QString refusal;
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    driver.Click(editor->SBSave());
    driver.ExpectAllWindowsSeen();
    // Both texts are simplified because they may differ in line breaks and blanks alone.
    EXPECT_EQ(refusal.simplified(), LocalizedString(4381).simplified());
    {
        QFile bytes(file);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        EXPECT_EQ(bytes.readAll(), before) << "the file stays byte for byte";
    }
    const std::unique_ptr<TWClass_SVQ_LayerQuery> reread = TWClass_SVQ_LayerQuery::CreateFromWLQFile(file);
    // Compares two conversions of the file, one from before the editor opened it and one from
    // after the refused save. Together with the equal bytes this shows that the old content can
    // still be opened as it was.
    EXPECT_TRUE(reread->Compare_ClassIdenticalWith(converted.get())) << "the file still reads as before";
}
