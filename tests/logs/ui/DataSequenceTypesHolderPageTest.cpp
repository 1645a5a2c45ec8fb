// The page of all data-sequence types of an object type: the tree of the three lists filtered by
// a search typed key by key in one of four columns or by empty elements, its columns for the first
// generation of object types, and a double click that selects a name's node.
#include "DataSeqPagesTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "logs/ui/TDataSequenceTypesModel.h"
#include "logs/ui/TWFRM_DataSequenceNameObj.h"
#include "logs/ui/TWFRM_DataSequenceTypesHolder.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/datasequences/TW_DataSequenceType.h"
#include "schema/datasequences/TW_DataSequenceTypes.h"
#include "schema/datasequences/TW_DataSequenceTypesHolder.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QHeaderView>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace DataSeqPagesTestSupport;

namespace DataSequenceTypesHolderPageTestDetail {

// One name of a test type, filled by position in the order SND name, display name, default
// description, customer id. A text the name lacks is written u"" and stored as an empty string;
// the filter by empty elements looks for exactly that.
struct TName
{
    const char16_t* SNDName;
    const char16_t* DisplayName;
    const char16_t* ParDesc;
    const char16_t* CUWA_ID;
};

// Two sounding types with names and one without, plus a design profile, of the object type.
std::unique_ptr<TWClass_DataSequenceTypesHolder> Holder(const QString& objectType)
{
    // The returned holder owns the whole tree. The lists, types and names are reached through raw
    // pointers only, so a caller that keeps one must keep the holder as long.
    auto holder = TW_Borlex::CreateRoot<TWClass_DataSequenceTypesHolder>();
    // The object type decides the columns of the page: with W1BORLOG it has four, with BOREHOLE
    // two. It is loaded before the lists are filled and before a page opens on the holder.
    holder->LoadByObjecttypeDesc(objectType);
    // Appends one type to the given list and its names in the order written, which is also the
    // order the expected rows rely on. An empty name list gives a type without children.
    const auto addType = [](TWClass_DataSequenceTypes* list, const QString& typeName,
                            std::initializer_list<TName> names) {
        auto* type = list->AddClassToCollection<TWClass_DataSequenceType>();
        type->SetPVString(TWClass_DataSequenceType::PropName, typeName);
        for (const TName& n : names) {
            auto* name = type->DataSequenceNameObjs()->AddClassToCollection<TWClass_DataSequenceNameObj>();
            name->SetPVString(TWClass_DataSequenceNameObj::PropSNDName, QString::fromUtf16(n.SNDName));
            name->SetPVString(TWClass_DataSequenceNameObj::PropDisplayName,
                              QString::fromUtf16(n.DisplayName));
            name->SetPVString(TWClass_DataSequenceNameObj::PropParDesc, QString::fromUtf16(n.ParDesc));
            name->SetPVString(TWClass_DataSequenceNameObj::PropCUWA_ID, QString::fromUtf16(n.CUWA_ID));
        }
    };
    // CPT_QC has all four texts, cpt_fs only its SND name. So one search for "cpt" must find both
    // spellings, while the filter by empty elements must keep cpt_fs and drop CPT_QC.
    addType(holder->DataSequenceTypesCPT(), u"Cone"_s,
            {{u"CPT_QC", u"Cone resistance", u"Tip", u"C1"}, {u"cpt_fs", u"", u"", u""}});
    // The display names "Cone resistance" and "Pressure" both contain "res" and "Design" does not;
    // the search for "RES" below rests on that.
    addType(holder->DataSequenceTypesCPT(), u"Pressure"_s, {{u"PMT", u"Pressure", u"", u"C2"}});
    // A type without names appears only while everything is shown; each search and each filter by
    // empty elements in the cases below drops it.
    addType(holder->DataSequenceTypesCPT(), u"Empty"_s, {});
    addType(holder->DataSequenceTypesDP(), u"Profile"_s, {{u"DP_LE", u"Design", u"", u""}});
    return holder;
}

// The texts of the tree's rows, depth first: groups, then "type" and "  name".
QStringList Rows(const QTreeView& tree)
{
    // The rows are read from the model and not from what the view has on screen, so rows below a
    // closed group are listed too. Only column 0 is read, over exactly three levels.
    QStringList rows;
    const QAbstractItemModel* model = tree.model();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        rows.append(group.data().toString());
        for (int t = 0; t < model->rowCount(group); ++t) {
            const QModelIndex type = model->index(t, 0, group);
            rows.append(type.data().toString());
            for (int n = 0; n < model->rowCount(type); ++n)
                rows.append(u"  "_s + model->index(n, 0, type).data().toString());
        }
    }
    return rows;
}

// One step down the list by the arrow key, as a user picks the next entry.
void ComboBoxStepDown(TBorlexComboBox* list)
{
    // Keyboard focus takes effect only in the active window, so the window is activated before the
    // list gets the focus and the key.
    QApplication::setActiveWindow(list->window());
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QApplication::processEvents();
}

// A holder with its page opened in a property host. Types is declared before Host and therefore
// destroyed after it, so the page never outlives the data it shows. Page is a plain pointer to the
// frame that Host shows.
struct TTypesPage
{
    explicit TTypesPage(const QString& objectType) : Types(Holder(objectType))
    {
        // The page classes must be registered before Open, which has to find the one for the
        // holder. If another frame or none comes up, the cast leaves Page null, and the tests
        // check that before they use it.
        RegisterFrameClasses();
        Page = dynamic_cast<TWFRM_DataSequenceTypesHolder*>(Host.Open(Types.get()));
        QApplication::setActiveWindow(&Host.Window);
    }
    std::unique_ptr<TWClass_DataSequenceTypesHolder> Types;
    TPropertyFrameHost Host{QSize(900, 600), 220};
    TWFRM_DataSequenceTypesHolder* Page = nullptr;
};

} // namespace DataSequenceTypesHolderPageTestDetail

using namespace DataSequenceTypesHolderPageTestDetail;

TEST(DataSequenceTypesHolderPage, TheSearchFiltersTheNamesByItsColumnAndTheTypesByTheirNames)
{
    // Category is the index in the category list: 0 the name, 1 the display name, 2 the
    // description, 3 the customer id. Rows is the complete expected tree in the form that the
    // function Rows returns.
    struct Case
    {
        const char* What;
        int Category;
        const char16_t* Text;
        bool ShowEmpty;
        QStringList Rows;
    };
    // Both group rows stay even when nothing below them matches, as the search for "CUWA-ID"
    // shows: no stored id contains it, so only the two groups are left. Searches ignore case, so
    // "RES" finds "Cone resistance" and "Pressure". The filter by empty elements looks at the
    // chosen column: cpt_fs alone lacks a display name, but cpt_fs and DP_LE both lack a customer
    // id.
    const Case cases[] = {
        {"everything",
         0,
         u"",
         false,
         {u"CPT"_s, u"Cone"_s, u"  CPT_QC"_s, u"  cpt_fs"_s, u"Pressure"_s, u"  PMT"_s, u"Empty"_s,
          u"Design Profiles"_s, u"Profile"_s, u"  DP_LE"_s}},
        {"cpt in any case",
         0,
         u"cpt",
         false,
         {u"CPT"_s, u"Cone"_s, u"  CPT_QC"_s, u"  cpt_fs"_s, u"Design Profiles"_s}},
        {"display name",
         1,
         u"RES",
         false,
         {u"CPT"_s, u"Cone"_s, u"  CPT_QC"_s, u"Pressure"_s, u"  PMT"_s, u"Design Profiles"_s}},
        {"no such customer id", 3, u"CUWA-ID", false, {u"CPT"_s, u"Design Profiles"_s}},
        {"empty display names", 1, u"", true, {u"CPT"_s, u"Cone"_s, u"  cpt_fs"_s, u"Design Profiles"_s}},
        {"empty customer ids",
         3,
         u"",
         true,
         {u"CPT"_s, u"Cone"_s, u"  cpt_fs"_s, u"Design Profiles"_s, u"Profile"_s, u"  DP_LE"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets a page and a holder of its own, because the search condition is stored in
        // the holder and would carry over to the next case.
        TTypesPage types(u"BOREHOLE"_s);
        ASSERT_NE(types.Page, nullptr);
        TWFRM_DataSequenceTypesHolder* page = types.Page;
        // The customer id can be searched although BOREHOLE has no column for it; the cases with
        // category 3 depend on this.
        EXPECT_EQ(page->DdlSearchCategory()->count(), 4) << "four categories even without their columns";
        EXPECT_EQ(page->Model()->columnCount(), 2);
        // The list starts at 0 and each key moves it one entry, so category 3 takes three steps.
        // The check after the loop makes sure that it stopped on the right entry.
        while (page->DdlSearchCategory()->currentIndex() < c.Category)
            ComboBoxStepDown(page->DdlSearchCategory());
        ASSERT_EQ(page->DdlSearchCategory()->currentIndex(), c.Category);
        // The box switches the search field off, which is why the cases with ShowEmpty carry no
        // text to type.
        if (c.ShowEmpty) {
            ClickBox(page->CbxShowEmpty());
            EXPECT_FALSE(page->TbxSearch()->isEnabled());
        }
        // The first character of u"" is the terminating zero, so cases without text leave the
        // field untouched and expect an empty search condition.
        if (*c.Text)
            TypeAndTab(page->TbxSearch(), QString::fromUtf16(c.Text));
        EXPECT_EQ(types.Types->SearchCondition, QString::fromUtf16(c.Text));
        EXPECT_EQ(Rows(*page->Tree()), c.Rows);
        // A search opens every level; everything shown leaves the groups closed.
        const QModelIndex first = page->Model()->index(0, 0);
        EXPECT_EQ(page->Tree()->isExpanded(first), page->Model()->ShowsAll() == false);
    }
}

TEST(DataSequenceTypesHolderPage, TheFirstGenerationHasTheDescriptionAndCustomerIdColumns)
{
    // The prefix is compared with its case: "w1borlog" does not start with "W1" and is expected to
    // have two columns like BOREHOLE.
    for (const QString& objectType : {u"W1BORLOG"_s, u"W1GRANLY"_s, u"BOREHOLE"_s, u"w1borlog"_s}) {
        SCOPED_TRACE(objectType.toStdString());
        TTypesPage types(objectType);
        ASSERT_NE(types.Page, nullptr);
        const bool extended = objectType.startsWith(u"W1"_s);
        QStringList headers;
        for (int i = 0; i < types.Page->Model()->columnCount(); ++i)
            headers.append(types.Page->Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString());
        const QStringList expected = extended ? QStringList{u"Data sequence name"_s, u"Display name"_s,
                                                            u"Default description"_s, u"CUWA-ID"_s}
                                              : QStringList{u"Data sequence name"_s, u"Display name"_s};
        EXPECT_EQ(headers, expected);
        if (extended) {
            // Row 0 of the first group is the type Cone and its row 0 is the name CPT_QC. Its
            // texts in columns 2 and 3 show that the cells belong to the headers above them.
            const QModelIndex cone = types.Page->Model()->index(0, 0, types.Page->Model()->index(0, 0));
            EXPECT_EQ(types.Page->Model()->index(0, 3, cone).data().toString(), u"C1"_s);
            EXPECT_EQ(types.Page->Model()->index(0, 2, cone).data().toString(), u"Tip"_s);
        }
    }
}

TEST(DataSequenceTypesHolderPage, ADoubleClickOnANameSelectsItsNode)
{
    TTypesPage types(u"BOREHOLE"_s);
    ASSERT_NE(types.Page, nullptr);
    // The search leaves PMT as the only name, which makes Pressure row 0 of its group. It also
    // opens the levels; a row in a closed branch would have no rectangle to click on.
    TypeAndTab(types.Page->TbxSearch(), u"pmt"_s);
    TDataSequenceTypesModel* model = types.Page->Model();
    // Only the pressure type keeps a name.
    const QModelIndex pressure = model->index(0, 0, model->index(0, 0));
    ASSERT_EQ(pressure.data().toString(), u"Pressure"_s);
    const QModelIndex pmt = model->index(0, 0, pressure);
    // The object belongs to the holder and not to the page, so the pointer can still be compared
    // after the click has changed the selected node.
    TW_Borlex* name = model->ObjectAt(pmt);
    ASSERT_NE(dynamic_cast<TWClass_DataSequenceNameObj*>(name), nullptr);
    QTreeView* tree = types.Page->Tree();
    // visualRect is given in coordinates of the viewport, so the clicks go to the viewport and not
    // to the tree widget itself.
    const QPoint at = tree->visualRect(pmt).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(types.Host.Tree->currentItem(), nullptr);
    // The pointers are compared, so the node must stand for this very object and not just for one
    // with the same texts.
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(types.Host.Tree->currentItem()), name);
    // The panel shows this page for the holder.
    EXPECT_EQ(FrameClassRegistry().FindClass(types.Types.get(), nullptr),
              &FrameClassOf<TWFRM_DataSequenceTypesHolder>());
}

TEST(DataSequenceNameObjPage, AnEmptyCustomerIdIsNeverCheckedAndAnEqualOneKeepsThePage)
{
    // Created before the page, so that each message the page raises while it checks itself can be
    // counted below.
    TMessageDialogRecorder messages;
    RegisterFrameClasses();
    auto holder = Holder(u"W1BORLOG"_s);
    TWClass_DataSequenceType* cone = holder->DataSequenceTypesCPT()->DataSequenceType(0);
    // This is cpt_fs, the name without a customer id. C1 belongs to its neighbour in the same type
    // and C2 to PMT in the type Pressure.
    TWClass_DataSequenceNameObj* fs = cone->DataSequenceNameObjs()->NameObj(1);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSequenceNameObj>(fs);
    EXPECT_TRUE(page->Edit(3)->isVisibleTo(page)) << "the first generation shows the customer id";
    // Two names without a customer id (cpt_fs and DP_LE lie in other lists, but cpt_fs has none).
    EXPECT_TRUE(page->FrameIsValid(true));
    EXPECT_TRUE(messages.Requests.empty());
    struct Case
    {
        const char16_t* Id;
        bool Valid;
    };
    // C2 is taken by a name of another type and c1 differs from C1 only in case, so both are
    // refused. C3 is new, and an empty id passes although other names have none either.
    for (const Case& c : {Case{u"C2", false}, Case{u"c1", false}, Case{u" C3 ", true}, Case{u"", true}}) {
        SCOPED_TRACE(QString::fromUtf16(c.Id).toStdString());
        messages.Requests.clear();
        // The id is written straight into the property, trimmed here, so the check is tried on the
        // stored value and not on keys typed into the edit.
        fs->SetPVString(TWClass_DataSequenceNameObj::PropCUWA_ID, QString::fromUtf16(c.Id).trimmed());
        EXPECT_EQ(page->FrameIsValid(true), c.Valid);
        // The list was emptied at the start of the round, so a refused id must give exactly one
        // message and an accepted one none.
        ASSERT_EQ(messages.Requests.size(), c.Valid ? 0u : 1u);
        if (!c.Valid) {
            EXPECT_TRUE(messages.Requests.front().Text.contains(u"CUWA_ID"_s))
                << messages.Requests.front().Text.toStdString();
            EXPECT_EQ(messages.Requests.front().Caption, LocalizedString(1635));
        }
    }
    // The test deletes the bound page itself, while the host and the name that the page shows
    // still exist.
    delete page;
}
