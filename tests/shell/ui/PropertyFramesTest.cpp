#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "charts/model/TW_WDChart.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "graphics/elements/base/ui/TWFRM_HintProtokoll.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TFRM_DLG_Frame.h"
#include "gui/TGRF_ManCollection.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "gui/TWHint_Eigenschaften.h"
#include "gui/TWHint_ElementInfo.h"
#include "foundation/model/TWHint_Protokoll.h"
#include "objects/ui/ObjectsFrameRegistration.h"
#include "objects/ui/TWFRM_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependency.h"
#include "schema/tables/TW_FieldDependencyDef.h"
#include "schema/tables/TW_FieldDependencyDefs.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Nodes without settings of their own get the hint, the element's diagnosis or its protocol.
TEST(HintFrames, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    const struct
    {
        const char* Name;
        std::unique_ptr<TW_Borlex> Node;
        const TW3PropertyFrameClass* Frame;
    } cases[] = {
        {"hint", TW_Borlex::CreateRoot<TWHint_Eigenschaften>(), &FrameClassOf<TWFRM_HintEigenschaften>()},
        {"element information", TW_Borlex::CreateRoot<TWHint_ElementInfo>(), &FrameClassOf<TWFRM_HintElementInfo>()},
        {"protocol", TW_Borlex::CreateRoot<TWHint_Protokoll>(), &FrameClassOf<TWFRM_HintProtokoll>()},
        {"picture", TW_Borlex::CreateRoot<TWClass_Picture>(), &FrameClassOf<TWFRM_HintElementInfo>()},
        {"legend", TW_Borlex::CreateRoot<TWClass_GraphicLegend>(), &FrameClassOf<TWFRM_HintElementInfo>()},
        {"chart parameters", TW_Borlex::CreateRoot<TWClass_WDChartParams>(), &FrameClassOf<TWFRM_HintElementInfo>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(FrameClassRegistry().FindClass(c.Node.get(), nullptr), c.Frame);
    }
}

namespace PropertyFramesTestDetail {

// A leaf with a name (1) and a number (3); the name "bad" is invalid.
class TFrmTestLeaf : public TW_Borlex
{
    BORLEX_CLASS(TFrmTestLeaf)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        InitProperty<TW_PropertyInt32>(3);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    bool ClassIsValid(TTW_ValidInfo& validInfo) override
    {
        if (GetPVString(1) != u"bad"_s)
            return true;
        validInfo.IsValid = false;
        validInfo.InvalidClass = this;
        validInfo.ErrorMessage = u"The leaf is bad."_s;
        return false;
    }
};
BORLEX_CLASS_IMPL(TFrmTestLeaf, TW_Borlex)

class TFrmTestLeafSub : public TFrmTestLeaf
{
    BORLEX_CLASS(TFrmTestLeafSub)
};
BORLEX_CLASS_IMPL(TFrmTestLeafSub, TFrmTestLeaf)

// No frame of its own; three leaves shown in the tree.
class TFrmTestHolder : public TW_Borlex
{
    BORLEX_CLASS(TFrmTestHolder)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        for (uint8_t ident = 1; ident <= 3; ++ident)
            InitBorlexClass<TFrmTestLeaf>(ident, ident);
    }
    QString GetUserClassName() const override { return u"Holder"_s; }
    TFrmTestLeaf* Leaf(uint8_t ident) const { return ChildAs<TFrmTestLeaf>(ident); }
};
BORLEX_CLASS_IMPL(TFrmTestHolder, TW_Borlex)

// A collection of leaves with limits the test sets.
class TFrmTestCollection : public TW_Borlex
{
    BORLEX_CLASS(TFrmTestCollection)
    static inline TCollectionOptions Options;
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        LoadClassCollection(TFrmTestLeaf::StaticClass());
    }
    QString GetUserClassName() const override { return u"Leaves"_s; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override { options = Options; }
};
BORLEX_CLASS_IMPL(TFrmTestCollection, TW_Borlex)

// The leaf's frame: the name edit (ident 1), a number (3) with its label (3).
class TFrmTestLeafFrame : public TW3PropertyFrame
{
public:
    explicit TFrmTestLeafFrame(QWidget* owner) : TW3PropertyFrame(owner)
    {
        SetDesignSize(200, 60);
        AutoClassValid = true;
        EDName = new TBorlexEdit(FindFramePanel());
        EDName->setGeometry(4, 4, 150, 21);
        LBNumber = new TBorlexLabel(FindFramePanel());
        LBNumber->setGeometry(4, 30, 40, 16);
        SetControlIdent(LBNumber, 3);
        SPNumber = new TBorlexSpinEdit(FindFramePanel());
        SPNumber->setGeometry(50, 30, 80, 22);
        BindText(this, EDName, 1, btr_Trim, 202);
        BindNumber(this, SPNumber, 3, 203);
    }
    TBorlexEdit* EDName;
    TBorlexLabel* LBNumber;
    TBorlexSpinEdit* SPNumber;
};

// The leaf's number (3) in a numeric editor after the name edit; showEmptyZero as the editor's
// EmptyZero.
template <bool showEmptyZero> class TFrmTestNumericFrame : public TW3PropertyFrame
{
public:
    explicit TFrmTestNumericFrame(QWidget* owner) : TW3PropertyFrame(owner)
    {
        SetDesignSize(200, 60);
        EDName = new TBorlexEdit(FindFramePanel());
        EDName->setGeometry(4, 4, 150, 21);
        EDNumber = new TBorlexCxNumericEdit(FindFramePanel());
        EDNumber->setGeometry(4, 30, 80, 21);
        EDNumber->SetupNumericEditInteger();
        EDNumber->Properties().EmptyZero = showEmptyZero;
        BindText(this, EDName, 1, btr_Trim, 202);
        BindNumber(this, EDNumber, 3, 203);
    }
    TBorlexEdit* EDName;
    TBorlexCxNumericEdit* EDNumber;
};

class TFrmTestOtherFrame : public TW3PropertyFrame
{
public:
    explicit TFrmTestOtherFrame(QWidget* owner) : TW3PropertyFrame(owner) { SetDesignSize(250, 40); }
};

class TFrmTestAlignFrame : public TW3PropertyFrame
{
public:
    explicit TFrmTestAlignFrame(QWidget* owner) : TW3PropertyFrame(owner)
    {
        SetDesignSize(100, 80);
        AlignClient = true;
    }
};

// The frame registry as it was before the test.
class TRegistryScope
{
public:
    TRegistryScope() : FSaved(FrameClassRegistry()) { FrameClassRegistry().Clear(); }
    ~TRegistryScope() { FrameClassRegistry() = FSaved; }
    TRegistryScope(const TRegistryScope&) = delete;
    TRegistryScope& operator=(const TRegistryScope&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

QTreeWidgetItem* NodeOf(const TBorlexTreeView* tree, const TW_Borlex* object)
{
    for (QTreeWidgetItemIterator it(const_cast<TBorlexTreeView*>(tree)); *it; ++it) {
        if (TBorlexTreeView::NodeData(*it) == object)
            return *it;
    }
    return nullptr;
}

std::unique_ptr<TFrmTestHolder> Holder(const QString& first, const QString& second, const QString& third)
{
    auto holder = TW_Borlex::CreateRoot<TFrmTestHolder>();
    holder->Leaf(1)->SetPVString(1, first);
    holder->Leaf(2)->SetPVString(1, second);
    holder->Leaf(3)->SetPVString(1, third);
    return holder;
}

} // namespace PropertyFramesTestDetail

using namespace PropertyFramesTestDetail;

TEST(PropertyFrames, RegistryMatchesExactlyAndKeepsTheFirstRow)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestLeafFrame>();
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestOtherFrame>();
    auto leaf = TW_Borlex::CreateRoot<TFrmTestLeaf>();
    auto sub = TW_Borlex::CreateRoot<TFrmTestLeafSub>();
    EXPECT_EQ(FrameClassRegistry().FindClass(leaf.get(), nullptr), &FrameClassOf<TFrmTestLeafFrame>());
    EXPECT_EQ(FrameClassRegistry().FindClass(sub.get(), nullptr), nullptr);
    EXPECT_EQ(FrameClassRegistry().Entries().size(), 2u);
}

// No frame of its own: one caption panel per framed child, in child order, heights summed.
TEST(PropertyFrames, ChildrenFramesInChildOrder)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestLeafFrame>();
    auto holder = Holder(u"one"_s, u"two"_s, u"three"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(holder.get());
    ASSERT_EQ(host.Handler.FrameSelectedClass(), holder.get());
    const auto panels = host.Handler.ActivePropertyFrames();
    ASSERT_EQ(panels.size(), 3u);
    const int panelHeight = 60 + 35;
    for (uint8_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(int(i));
        EXPECT_EQ(host.Frame(i)->GetPropertyClassObject(), holder->Leaf(i + 1));
        EXPECT_EQ(panels[i]->Caption(), holder->Leaf(i + 1)->GetUserClassName());
        EXPECT_EQ(panels[i]->geometry(),
                  QRect(0, i * panelHeight, host.Box->viewport()->width(), panelHeight));
        EXPECT_EQ(host.Frame(i)->geometry(), QRect(6, 26, panels[i]->width() - 12, 60));
    }
    EXPECT_EQ(host.Handler.InputFramesHeight(), 3 * panelHeight);
    EXPECT_EQ(host.Handler.MaxDesignWidth, 200);
    EXPECT_EQ(host.Box->widget()->height(), 3 * panelHeight);
    // Set-up filled the controls without writing back.
    auto* frame = static_cast<TFrmTestLeafFrame*>(host.Frame(1));
    EXPECT_EQ(frame->EDName->text(), u"two"_s);
}

TEST(PropertyFrames, AlignClientFrameFillsTheBox)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestAlignFrame>();
    auto leaf = TW_Borlex::CreateRoot<TFrmTestLeaf>();
    TPropertyFrameHost host;
    QWidget content;
    content.resize(300, 400);
    int sumHeight = 0;
    host.Handler.MakePropertyFrame(&content, leaf.get(), nullptr, sumHeight);
    EXPECT_EQ(sumHeight, 80 + 35);
    const auto panels = host.Handler.ActivePropertyFrames();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->geometry(), content.rect());
    EXPECT_EQ(TBorlexFrameHandler::FrameOf(panels[0])->geometry(), QRect(6, 26, 288, 368));
    host.Handler.ClearFrames();
}

TEST(PropertyFrames, HighlightMarksOnlyListedIdents)
{
    QWidget owner;
    auto* frame = static_cast<TFrmTestLeafFrame*>(FrameClassOf<TFrmTestLeafFrame>().Create(&owner));
    const QColor normal = frame->EDName->palette().color(QPalette::Text);
    frame->HighlightProperties({});
    EXPECT_EQ(frame->SPNumber->palette().color(QPalette::Text), normal);
    frame->HighlightProperties({u"3"_s});
    EXPECT_EQ(frame->EDName->palette().color(QPalette::Text), normal);
    EXPECT_EQ(frame->SPNumber->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(frame->LBNumber->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(PropertyFrames, EditModeLeavesLabelsAndPanels)
{
    QWidget owner;
    auto* frame = static_cast<TFrmTestLeafFrame*>(FrameClassOf<TFrmTestLeafFrame>().Create(&owner));
    frame->SetFrameEditMode(false);
    EXPECT_FALSE(frame->EDName->isEnabled());
    EXPECT_FALSE(frame->SPNumber->isEnabled());
    EXPECT_TRUE(frame->LBNumber->isEnabled());
    EXPECT_TRUE(frame->FindFramePanel()->isEnabled());
    frame->SetFrameEditMode(true);
    EXPECT_TRUE(frame->EDName->isEnabled());
}

// Emptying a bound number and leaving it: where 0 shows as an empty text, the field holds 0; elsewhere
// the stored number comes back with the refusal at the field.
template <class Frame> void EmptyTheBoundNumber(int expectedNumber, const QStringList& expectedMessages)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, Frame>();
    TMessageDialogRecorder dialogs;
    auto leaf = TW_Borlex::CreateRoot<TFrmTestLeaf>();
    leaf->SetPVString(1, u"leaf"_s);
    leaf->SetPVInt32(3, 42);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(leaf.get());
    auto* frame = dynamic_cast<Frame*>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    host.Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.Window));
    EXPECT_EQ(frame->EDNumber->text(), u"42"_s);
    frame->EDNumber->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(frame->EDNumber, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(frame->EDNumber, Qt::Key_Delete);
    EXPECT_EQ(frame->EDNumber->text(), QString());
    QTest::keyClick(frame->EDNumber, Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_EQ(leaf->GetPVInt32(3), expectedNumber);
    EXPECT_EQ(dialogs.Texts(), expectedMessages);
    EXPECT_EQ(frame->EDNumber->text(), expectedNumber == 0 ? QString() : QString::number(expectedNumber));
}

TEST(PropertyFrames, AnEmptiedNumberIsZeroOnlyWhereZeroShowsEmpty)
{
    EmptyTheBoundNumber<TFrmTestNumericFrame<true>>(0, {});
    EmptyTheBoundNumber<TFrmTestNumericFrame<false>>(42, {LocalizedString(6067)});
}

// While ChangingValidate is on an invalid frame keeps the tree on its node, with its message.
TEST(PropertyFrames, InvalidFrameBlocksLeavingItsNode)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestLeafFrame>();
    TMessageDialogRecorder dialogs;
    auto holder = Holder(u"bad"_s, u"good"_s, u"fine"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(holder.get());
    QTreeWidgetItem* bad = NodeOf(host.Tree, holder->Leaf(1));
    QTreeWidgetItem* good = NodeOf(host.Tree, holder->Leaf(2));
    ASSERT_TRUE(bad && good);
    // The holder shows the frames of all three leaves, the bad one among them.
    host.Click(bad);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), holder.get());
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    host.Handler.ChangingValidate = false;
    host.Click(bad);
    ASSERT_EQ(host.Handler.FrameSelectedClass(), holder->Leaf(1));
    host.Handler.ChangingValidate = true;
    host.Click(good);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), holder->Leaf(1));
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_EQ(dialogs.Requests[1].Text, u"The leaf is bad."_s);
    EXPECT_EQ(dialogs.Requests[1].Caption, LocalizedString(2787));
    host.Handler.ChangingValidate = false;
    host.Click(good);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), holder->Leaf(2));
    EXPECT_EQ(dialogs.Requests.size(), 2u);
}

// Notifications arrive after the frame's handler returned, in order.
TEST(PropertyFrames, NotificationsAreQueuedInOrder)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestLeafFrame>();
    auto holder = Holder(u"one"_s, u"two"_s, u"three"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(holder.get());
    QApplication::processEvents();
    host.Notes.clear();
    auto* frame = static_cast<TFrmTestLeafFrame*>(host.Frame(0));
    frame->EDName->setText(u"  renamed "_s);
    frame->SPNumber->SetValue(7);
    EXPECT_TRUE(host.Notes.empty()) << "nothing inside the frame's own handling";
    EXPECT_EQ(holder->Leaf(1)->GetPVString(1), u"renamed"_s);
    EXPECT_EQ(holder->Leaf(1)->GetPVInt32(3), 7);
    QApplication::processEvents();
    ASSERT_EQ(host.Notes.size(), 2u);
    EXPECT_EQ(host.Notes[0],
              std::make_tuple(uint16_t(fnt_PropertyChange), uint16_t(202), (TW_Borlex*)holder->Leaf(1)));
    EXPECT_EQ(host.Notes[1],
              std::make_tuple(uint16_t(fnt_PropertyChange), uint16_t(203), (TW_Borlex*)holder->Leaf(1)));

    // A deferred selection runs after the current event, then reports the new node.
    host.Notes.clear();
    frame->SelectTVNode(holder->Leaf(3), false);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), holder.get());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(host.Handler.FrameSelectedClass(), holder->Leaf(3));
    ASSERT_FALSE(host.Notes.empty());
    EXPECT_EQ(std::get<0>(host.Notes.back()), fnt_SelectionChange);
}

TEST(PropertyFrames, ReplaceAsksFirst)
{
    TRegistryScope scope;
    TMessageDialogRecorder dialogs(mrNo);
    auto holder = Holder(u"one"_s, u"two"_s, u"three"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(holder.get());
    QMenu* menu = host.Handler.PopupMenu();
    ASSERT_NE(menu, nullptr);
    QAction* replace = menu->findChild<QAction*>(u"PopCmdReplace"_s);
    ASSERT_NE(replace, nullptr);
    replace->trigger();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1732));
    EXPECT_EQ(dialogs.Requests[0].DialogType, mtConfirmation);
    EXPECT_TRUE(
        QString(dialogs.Requests[0].Text).replace(u"\r\n"_s, u" "_s).contains(u"replace all elements"_s));
    EXPECT_EQ(dialogs.Requests[0].Buttons, (std::vector<TMsgDlgBtn>{mbYes, mbNo}));
    // Without a selection every entry is hidden.
    host.Tree->setCurrentItem(nullptr);
    host.Handler.UpdatePopupMenu();
    EXPECT_FALSE(menu->findChild<QAction*>(u"PopCmdCopy"_s)->isVisible());
}

// The field dependency frames: typing stores the name without trailing blanks and the tree shows
// it; set-up does not write back.
TEST(FieldDependencyFrames, NameEditStoresAndRefreshes)
{
    TRegistryScope scope;
    RegisterObjectsFrameClasses(FrameClassRegistry());
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    auto* def = defs->AddClassToCollection<TWClass_FieldDependencyDef>();
    def->SetName(u"Chain  "_s);
    EXPECT_EQ(FrameClassRegistry().FindClass(def, nullptr), &FrameClassOf<TWFRM_FieldDependencyDef>());
    EXPECT_EQ(FrameClassRegistry().FindClass(defs.get(), nullptr), &FrameClassOf<TWFRM_Collection>());

    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(defs.get());
    QTreeWidgetItem* node = NodeOf(host.Tree, def);
    ASSERT_NE(node, nullptr);
    host.Click(node);
    auto* frame = dynamic_cast<TWFRM_FieldDependencyDef*>(host.Frame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName()->text(), u"Chain  "_s);
    EXPECT_EQ(def->Name(), u"Chain  "_s) << "set-up does not write back";
    EXPECT_EQ(frame->LBName()->text(), LocalizedStringColon(2051));
    frame->EDName()->setText(u" Depth  "_s);
    EXPECT_EQ(def->Name(), u" Depth"_s);
    EXPECT_EQ(node->text(0), u" Depth"_s);
    EXPECT_EQ(host.Handler.ActivePropertyFrames()[0]->Caption(), u" Depth"_s);
}

TEST(FieldDependencyFrames, RegisteredAtStartUp)
{
    RegisterFrameClasses();
    auto member = TW_Borlex::CreateRoot<TWClass_FieldDependency>();
    const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(member.get(), nullptr);
    ASSERT_NE(frameClass, nullptr);
    QWidget owner;
    TW3PropertyFrame* frame = frameClass->Create(&owner);
    member->SetFieldName(u"REGION"_s);
    frame->SetPropertyClassObject(member.get(), nullptr);
    frame->RunSetupEdits();
    auto* edit = frame->findChild<TBorlexEdit*>(u"EDName"_s);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), u"REGION"_s);
}

namespace PropertyFramesTestDetail {

// A collection frame on a collection of n leaves.
struct TCollectionFixture
{
    QWidget Owner;
    std::unique_ptr<TFrmTestCollection> Collection = TW_Borlex::CreateRoot<TFrmTestCollection>();
    TWFRM_Collection* Frame = nullptr;

    TCollectionFixture(int items, TCollectionOptions options)
    {
        options.CollectionClass = &TFrmTestLeaf::StaticClass();
        TFrmTestCollection::Options = options;
        for (int i = 0; i < items; ++i)
            Collection->AddClassToCollection<TFrmTestLeaf>()->SetPVString(1, QString(QChar(u'a' + i)));
        Owner.resize(400, 300);
        Frame = static_cast<TWFRM_Collection*>(FrameClassOf<TWFRM_Collection>().Create(&Owner));
        Frame->resize(380, 280);
        Owner.show();
        Frame->SetPropertyClassObject(Collection.get(), nullptr);
        Frame->RunSetupEdits();
    }
    ~TCollectionFixture() { delete Frame; }
    TCollectionFixture(const TCollectionFixture&) = delete;
    TCollectionFixture& operator=(const TCollectionFixture&) = delete;

    void Select(std::initializer_list<int> indexes)
    {
        Frame->SeriesView()->clearSelection();
        for (int index : indexes)
            Frame->SeriesView()->topLevelItem(index)->setSelected(true);
    }
    bool Enabled(TWFRM_Collection::TButton button) const { return Frame->Button(button)->isEnabled(); }
    QString Name(int index) const { return Collection->CollectionItemClass(index)->GetPVString(1); }
};

} // namespace PropertyFramesTestDetail

TEST(CollectionFrames, MaximumOfOneShowsAddAndDelete)
{
    TTextTableScope texts(
        {{4244, u"No additional elements can be added. The maximum number of %d is reached."_s}});
    TMessageDialogRecorder dialogs;
    TCollectionOptions options;
    options.MaxItemCount = 1;
    TCollectionFixture f(0, options);
    using B = TWFRM_Collection;
    EXPECT_EQ(f.Frame->ButtonPlace(B::cb_Add), 1);
    EXPECT_EQ(f.Frame->ButtonPlace(B::cb_Delete), 2);
    for (auto button :
         {B::cb_Insert, B::cb_Duplicate, B::cb_Up, B::cb_Down, B::cb_Work, B::cb_Import, B::cb_Export})
        EXPECT_EQ(f.Frame->ButtonPlace(button), 0) << int(button);
    EXPECT_NE(f.Frame->AddNewElement(QPoint()), nullptr);
    EXPECT_EQ(f.Collection->Count(), 1);
    EXPECT_TRUE(dialogs.Requests.empty());
    EXPECT_EQ(f.Frame->AddNewElement(QPoint()), nullptr);
    EXPECT_EQ(f.Collection->Count(), 1);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(
        QString(dialogs.Requests[0].Text).replace(u"\r\n"_s, u" "_s).contains(u"maximum number of 1 "_s));
    EXPECT_EQ(dialogs.Requests[0].DialogType, mtInformation);
}

TEST(CollectionFrames, ButtonStates)
{
    TCollectionOptions options;
    options.MinItemCount = 2;
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_DisableMultiSelect;
    TCollectionFixture f(2, options);
    using B = TWFRM_Collection;
    f.Select({0});
    EXPECT_FALSE(f.Enabled(B::cb_Delete)) << "the minimum count is reached";
    EXPECT_FALSE(f.Enabled(B::cb_Up));
    EXPECT_TRUE(f.Enabled(B::cb_Down));
    EXPECT_TRUE(f.Enabled(B::cb_Duplicate));
    f.Select({1});
    EXPECT_TRUE(f.Enabled(B::cb_Up));
    EXPECT_FALSE(f.Enabled(B::cb_Down));
    f.Frame->SetFrameEditMode(false);
    EXPECT_FALSE(f.Enabled(B::cb_Add));
}

TEST(CollectionFrames, SpecialButtonSetStacksTheButtons)
{
    TCollectionOptions options;
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Delete | TCollectionFrameButton::tcfbtn_Export;
    TCollectionFixture f(1, options);
    EXPECT_EQ(f.Frame->ButtonPlace(TWFRM_Collection::cb_Delete), 1);
    EXPECT_EQ(f.Frame->ButtonPlace(TWFRM_Collection::cb_Export), 2);
    EXPECT_EQ(f.Frame->ButtonPlace(TWFRM_Collection::cb_Add), 0);
}

TEST(CollectionFrames, InsertWithoutSelectionAppendsAndMovesWork)
{
    TMessageDialogRecorder dialogs(mrYes);
    TCollectionFixture f(2, TCollectionOptions());
    f.Select({});
    f.Frame->InsertElement();
    ASSERT_EQ(f.Collection->Count(), 3);
    EXPECT_EQ(f.Name(0), u"a"_s);
    EXPECT_EQ(f.Name(1), u"b"_s);
    EXPECT_TRUE(f.Name(2).isEmpty());
    EXPECT_TRUE(f.Frame->SeriesView()->topLevelItem(2)->isSelected());
    f.Select({1});
    f.Frame->InsertElement();
    EXPECT_EQ(f.Name(0), u"a"_s);
    EXPECT_TRUE(f.Name(1).isEmpty()) << "inserted at the selected index";
    EXPECT_EQ(f.Name(2), u"b"_s);
    f.Select({0});
    f.Frame->MoveDown();
    EXPECT_TRUE(f.Name(0).isEmpty());
    EXPECT_EQ(f.Name(1), u"a"_s);
    f.Select({2});
    f.Frame->DeleteElements();
    EXPECT_EQ(f.Collection->Count(), 3);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(1717) + u'?');
}

// The collection dialog edits a copy: Cancel leaves the collection as it was, OK takes the edits.
TEST(CollectionFrames, CollectionDialogCancelRestores)
{
    TMessageDialogRecorder dialogs(mrYes);
    TCollectionFixture f(3, TCollectionOptions());
    auto deleteAllThen = [](bool confirm) {
        QTimer::singleShot(0, [confirm] {
            auto* dialog = dynamic_cast<TGRF_ManCollection*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            TWFRM_Collection* frame = dialog->CollectionFrame();
            EXPECT_FALSE(frame->DoRefresh);
            frame->SeriesView()->selectAll();
            frame->DeleteElements();
            EXPECT_EQ(dialog->TheCollection()->Count(), 0);
            if (confirm)
                dialog->accept();
            else
                dialog->reject();
        });
    };
    deleteAllThen(false);
    EXPECT_FALSE(EditCollectionDialog(f.Collection.get(), QPoint(10, 10), 400, 300));
    EXPECT_EQ(f.Collection->Count(), 3);
    EXPECT_EQ(f.Name(2), u"c"_s);
    deleteAllThen(true);
    EXPECT_TRUE(EditCollectionDialog(f.Collection.get(), QPoint(10, 10), 400, 300));
    EXPECT_EQ(f.Collection->Count(), 0);
}

// The host as the user sees it: tree left, caption panel right with its header line and an edit.
TEST(PropertyFrames, HostPicture)
{
    TRegistryScope scope;
    RegisterObjectsFrameClasses(FrameClassRegistry());
    auto def = TW_Borlex::CreateRoot<TWClass_FieldDependencyDef>();
    def->SetName(u"Region chain"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(def.get());
    QApplication::processEvents();
    const auto panels = host.Handler.ActivePropertyFrames();
    ASSERT_EQ(panels.size(), 1u);
    TBorlexCaptionPanel* panel = panels[0];
    EXPECT_LT(host.Tree->geometry().right(), host.Panel->geometry().left());
    EXPECT_EQ(panel->mapTo(&host.Window, QPoint()), host.Box->viewport()->mapTo(&host.Window, QPoint()));
    EXPECT_EQ(panel->height(), 49 + 35);
    auto* frame = dynamic_cast<TWFRM_FieldDependencyDef*>(TBorlexFrameHandler::FrameOf(panel));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pos(), QPoint(6, 26));
    EXPECT_TRUE(frame->EDName()->isVisible());
    EXPECT_EQ(frame->EDName()->text(), u"Region chain"_s);
    const QImage image = panel->grab().toImage();
    EXPECT_EQ(image.pixelColor(3, 25).rgb(), panel->palette().color(QPalette::Dark).rgb())
        << "the header line";
    EXPECT_EQ(image.pixelColor(3, 24).rgb(), image.pixelColor(3, 40).rgb()) << "nothing above it";
    // The tests may run as a user who cannot write into the build folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(host.Window.grab().save(folder.filePath(u"property-frame-host.png"_s)));
}

// The frame dialog edits a copy: OK assigns it, Cancel leaves the object; no frame, no dialog.
TEST(FrameDialogs, FrameDialogEditsACopy)
{
    TRegistryScope scope;
    FrameClassRegistry().RegisterClass<TFrmTestLeaf, TFrmTestLeafFrame>();
    auto leaf = TW_Borlex::CreateRoot<TFrmTestLeaf>();
    leaf->SetPVString(1, u"before"_s);
    auto typeThen = [](bool confirm) {
        QTimer::singleShot(0, [confirm] {
            auto* dialog = dynamic_cast<TFRM_DLG_Frame*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* frame = dynamic_cast<TFrmTestLeafFrame*>(dialog->DlgFrame());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->EDName->text(), u"before"_s);
            frame->EDName->setText(u"after"_s);
            if (confirm)
                dialog->BtOK()->click();
            else
                dialog->BtCancel()->click();
        });
    };
    typeThen(false);
    EXPECT_FALSE(EditObjectInFrameDialog(leaf.get(), QPoint(5, 5), 300, u"Leaf"_s, {pdeop_ShowHint}));
    EXPECT_EQ(leaf->GetPVString(1), u"before"_s);
    typeThen(true);
    EXPECT_TRUE(EditObjectInFrameDialog(leaf.get(), QPoint(5, 5), 300, u"Leaf"_s, {pdeop_CheckValid}));
    EXPECT_EQ(leaf->GetPVString(1), u"after"_s);
    auto sub = TW_Borlex::CreateRoot<TFrmTestLeafSub>();
    EXPECT_FALSE(EditObjectInFrameDialog(sub.get(), QPoint(5, 5), 300, QString(), {}));
}

// Deleting an item from the tree's pop-up asks first, selects the collection and reports the change.
TEST(PropertyFrames, DeleteElementFromThePopup)
{
    TRegistryScope scope;
    RegisterObjectsFrameClasses(FrameClassRegistry());
    TMessageDialogRecorder dialogs(mrYes);
    auto defs = TW_Borlex::CreateRoot<TWClass_FieldDependencyDefs>();
    defs->AddClassToCollection<TWClass_FieldDependencyDef>()->SetName(u"first"_s);
    auto* second = defs->AddClassToCollection<TWClass_FieldDependencyDef>();
    second->SetName(u"second"_s);
    TPropertyFrameHost host;
    host.Handler.SetPropertyObject(defs.get());
    QTreeWidgetItem* node = NodeOf(host.Tree, second);
    ASSERT_NE(node, nullptr);
    // A right click on a node that is not selected only selects it.
    host.Click(node, Qt::RightButton);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), second);
    QApplication::processEvents();
    host.Notes.clear();
    host.Handler.ElementCommand(TClipInsertOption::tclpo_DeleteElement);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].Text, LocalizedString(1717) + u'?');
    ASSERT_EQ(defs->Count(), 1);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), defs.get());
    EXPECT_EQ(NodeOf(host.Tree, defs.get())->childCount(), 1);
    QApplication::processEvents();
    ASSERT_FALSE(host.Notes.empty());
    EXPECT_EQ(std::get<0>(host.Notes.back()), fnt_PropertyChange);
    EXPECT_EQ(std::get<2>(host.Notes.back()), defs.get());
    // Adding puts a new item at the end and selects it.
    host.Handler.ElementCommand(TClipInsertOption::tclpo_AddNewElement);
    ASSERT_EQ(defs->Count(), 2);
    EXPECT_EQ(host.Handler.FrameSelectedClass(), defs->CollectionItemClass(1));
}

// Keys in the list act only through a usable button, and are taken in any case.
TEST(CollectionFrames, ListKeysAndExportOfTheWholeList)
{
    TMessageDialogRecorder dialogs(mrYes);
    TCollectionOptions options;
    options.MinItemCount = 2;
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton =
        TCollectionFrameButton::tcfbtn_Delete | TCollectionFrameButton::tcfbtn_ExportCol;
    TCollectionFixture f(2, options);
    f.Select({});
    EXPECT_TRUE(f.Enabled(TWFRM_Collection::cb_Export)) << "the whole list exports without a selection";
    f.Select({0});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.Frame->SeriesView(), &del);
    EXPECT_TRUE(del.isAccepted());
    EXPECT_EQ(f.Collection->Count(), 2);
    EXPECT_TRUE(dialogs.Requests.empty()) << "the disabled delete asks nothing";
}
