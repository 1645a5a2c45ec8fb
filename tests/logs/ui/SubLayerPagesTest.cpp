// The sub-layer pages of the layer column, used as the user uses them: the object-type family
// chosen from the installed types, the component switch and the tree it shapes, lengths typed in
// millimetres and stored in tenths, with the user's decimal separator.

#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"
#include "logs/ui/TWFRM_LogSubLayers.h"
#include "logs/ui/TWFRM_LogSubLayersArea.h"
#include "logs/ui/TWFRM_LogSubLayersKUBRANParams.h"
#include "logs/ui/TWFRM_LogSubLayersSymbol.h"
#include "logs/ui/TWFRM_SubLayersW1InterbeddingParams.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SubLayerPagesTestDetail {

// Types the given object-type codes into a spin edit as the user does, and leaves it with Tab.
void TypeInto(TBorlexSpinEdit* edit, const QString& text)
{
    // Focus comes first, because leaving the field with Tab only works from a field that has it.
    edit->setFocus();
    QApplication::processEvents();
    // Select all and Delete empty the field; without them the new digits would be mixed with the
    // old ones.
    QTest::keyClick(edit->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit->Editor(), Qt::Key_Delete);
    QTest::keyClicks(edit->Editor(), text);
    // Tab ends the entry. The tests read the stored value only after this, when the typed text has
    // been taken over as a whole.
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// Gives each test its own sub-layers object and window, and installs two object types for its
// duration. GoogleTest builds a new fixture per test, so settings made on Sub do not carry over;
// the installed definitions are global and have to be removed by hand.
class SubLayerPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterFrameClasses();
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        // One code for each family the tests choose; their order here is the order in which the
        // page lists them.
        for (const QString& code : {u"ABDBKWEP"_s, u"BOKUBRAN"_s}) {
            auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            objectType->SetDescriptor(code);
            // Together with the code this gives the list entry, for example "Log abdbkwep
            // [ABDBKWEP]".
            objectType->SetDisplayNameCLDefault(u"Log "_s + code.toLower());
        }
        // Ownership moves to the system here, so the definitions have to be complete before this
        // call; the local pointer is empty afterwards.
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
    // Runs before the members are destroyed, so Sub and Host still exist when the definitions go.
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    // The parameter nodes right under the sub-layers node.
    int VariantNodes() const
    {
        // An empty tree gives -1, which keeps it apart from a root node without children, which
        // gives 0.
        const QTreeWidgetItem* root = Host.Tree->topLevelItem(0);
        return root ? root->childCount() : -1;
    }

    // Declared before Host and therefore destroyed after it: the window goes first, while the
    // object it shows is still alive.
    std::unique_ptr<TWClass_SubLayers> Sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    TPropertyFrameHost Host{QSize(760, 420), 260};
};

TEST_F(SubLayerPages, TheChosenFamilyShapesTheTreeWithoutAChangeCode)
{
    // With components switched off a family adds no nodes to the tree, so the switch has to be on
    // for the counts below to mean anything.
    Sub->SetDrawSubLayers(true);
    auto* frame = dynamic_cast<TWFRM_LogSubLayers*>(Host.Open(Sub.get()));
    ASSERT_NE(frame, nullptr);
    // Checked before any input: filling the controls of the page is not a change by the user.
    EXPECT_TRUE(Host.ChangeCodes().empty());
    auto* types = frame->ControlAs<TBorlexComboBox>(u"CBLocTypes"_s);
    // The two installed types and, ahead of them, an empty entry for no family.
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->itemText(0), QString());
    EXPECT_EQ(types->itemText(1), u"Log abdbkwep [ABDBKWEP]"_s);
    EXPECT_EQ(types->itemText(2), u"Log bokubran [BOKUBRAN]"_s);
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_EQ(VariantNodes(), 0);

    types->setFocus();
    // An arrow key on the closed list selects the next entry directly, so each press is a complete
    // choice.
    QTest::keyClick(types, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Sub->ConfigType(), TSubLayerConfigType::slcft_kwep);
    // The symbol and area sets of the family appear under the node.
    EXPECT_EQ(VariantNodes(), 2) << Host.NodeTexts().join(u" | "_s).toStdString();
    QTest::keyClick(types, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(Sub->ConfigType(), TSubLayerConfigType::slcft_kubran);
    // This family has a single node where the one before had two; a count of 3 would mean that the
    // old nodes had stayed.
    EXPECT_EQ(VariantNodes(), 1);

    // The empty entry is no family: the variant nodes go, nothing is redrawn.
    QTest::keyClick(types, Qt::Key_Home);
    QApplication::processEvents();
    EXPECT_EQ(Sub->ConfigType(), TSubLayerConfigType::slcft_empty);
    EXPECT_EQ(VariantNodes(), 0);
    EXPECT_TRUE(Host.ChangeCodes().empty());
}

TEST_F(SubLayerPages, DrawingComponentsRefreshesTheTreeAndRebuilds)
{
    // The family is set before opening, so the page has to find its entry: index 1, right after
    // the empty one.
    Sub->SetConfigType(TSubLayerConfigType::slcft_kwep);
    auto* frame = dynamic_cast<TWFRM_LogSubLayers*>(Host.Open(Sub.get()));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ControlAs<TBorlexComboBox>(u"CBLocTypes"_s)->currentIndex(), 1);
    // A family is chosen but components are not drawn, and that alone keeps its nodes out of the
    // tree.
    EXPECT_EQ(VariantNodes(), 0);
    auto* draw = frame->ControlAs<TBorlexCheckBox>(u"CBDrawSubLayers"_s);
    QTest::mouseClick(draw, Qt::LeftButton, {}, QPoint(6, draw->height() / 2));
    EXPECT_TRUE(Sub->DrawSubLayers());
    // Unlike the choice of the family, the switch is reported, once per click.
    EXPECT_EQ(Host.ChangeCodes(), (std::vector<uint16_t>{203}));
    EXPECT_EQ(VariantNodes(), 2);
    QTest::mouseClick(draw, Qt::LeftButton, {}, QPoint(6, draw->height() / 2));
    EXPECT_FALSE(Sub->DrawSubLayers());
    // Switching off takes the nodes away again, although the family itself has not been touched.
    EXPECT_EQ(VariantNodes(), 0);
}

TEST_F(SubLayerPages, AnOffsetIsShownInMillimetresAndStoredInTenths)
{
    // Fixes the comma as decimal separator, so that the expected texts do not depend on the
    // settings of the machine.
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    // A named variable, so that it lives to the end of the test; a temporary would be gone before
    // the first entry.
    TWFormatSettingsScope scope(settings);
    TWClass_SubLayersKWEPLayers* areas = Sub->SubLayersKWEP()->SubLayersKWEPLayers();
    areas->SetXOffset(15);
    auto* frame = Host.Bind<TWFRM_LogSubLayersArea>(areas);
    auto* offset = frame->ControlAs<TBorlexSpinEdit>(u"EDOffset"_s);
    // 15 tenths are shown as 1.5 mm, with the separator set above.
    EXPECT_EQ(offset->Text(), u"1,5"_s);
    TypeInto(offset, u"-2,5"_s);
    // The sign is kept: -2.5 mm times 10 are -25 tenths.
    EXPECT_EQ(areas->XOffset(), -25);
    // The point is typed as the user's separator too; 3.25 mm is no whole number of tenths and is
    // refused, the stored and the shown offset stay.
    TypeInto(offset, u"3.2"_s);
    EXPECT_EQ(areas->XOffset(), 32);
    {
        // Lives only in this block, around the one entry that is expected to raise a message.
        TMessageDialogRecorder messages;
        TypeInto(offset, u"3.25"_s);
        // Fatal on purpose: front() on an empty list is undefined.
        ASSERT_EQ(messages.Texts().size(), 1);
        // simplified() turns line breaks and repeated blanks into single blanks, so the layout of
        // the message does not matter.
        EXPECT_EQ(messages.Texts().front().simplified(), u"Numbers can only be entered here with maximum 1 decimal places."_s);
    }
    EXPECT_EQ(areas->XOffset(), 32);
    EXPECT_EQ(offset->Text(), u"3,2"_s);
    // Two codes for the two accepted entries, -2,5 and 3.2. The refused one reports nothing, and
    // neither does the direct call of SetXOffset.
    EXPECT_EQ(Host.ChangeCodes(areas), (std::vector<uint16_t>{201, 201}));
}

TEST_F(SubLayerPages, SymbolSizesAndOffsetAreTenthsOfAMillimetre)
{
    TWClass_SubLayersKWEPSymbols* symbols = Sub->SubLayersKWEP()->SubLayersKWEPSymbols();
    auto* frame = Host.Bind<TWFRM_LogSubLayersSymbol>(symbols);
    // Nothing has been set on the object, so these are its defaults. Both are whole numbers, which
    // can be compared exactly as doubles.
    EXPECT_EQ(frame->ControlAs<TBorlexSpinEdit>(u"EDX"_s)->Value(), 4.0);
    EXPECT_EQ(frame->ControlAs<TBorlexSpinEdit>(u"EDOffset"_s)->Value(), 8.0);
    TypeInto(frame->ControlAs<TBorlexSpinEdit>(u"EDX"_s), u"12.5"_s);
    // Zero is a valid size and is stored as such, not taken for a missing entry.
    TypeInto(frame->ControlAs<TBorlexSpinEdit>(u"EDY"_s), u"0"_s);
    TypeInto(frame->ControlAs<TBorlexSpinEdit>(u"EDOffset"_s), u"-100"_s);
    EXPECT_EQ(symbols->XWide(), 125);
    EXPECT_EQ(symbols->YWide(), 0);
    // -100 mm times 10 are -1000 tenths, so the offset needs a signed type with room for four
    // digits.
    EXPECT_EQ(symbols->XOffset(), -1000);
    EXPECT_EQ(Host.ChangeCodes(symbols), (std::vector<uint16_t>{201, 201, 201}));
}

TEST_F(SubLayerPages, BlockHeightsAreWholeMillimetres)
{
    TWClass_SubLayersKUBRANParams* kubran = Sub->SubLayersKUBRAN()->SubLayersKUBRANParams();
    ASSERT_NE(kubran, nullptr);
    EXPECT_EQ(kubran->MinBlockHeight(), 200);
    auto* frame = Host.Bind<TWFRM_LogSubLayersKUBRANParams>(kubran);
    auto* height = frame->ControlAs<TBorlexSpinEdit>(u"EDHeight"_s);
    // The default of 200 tenths appears as 20, without a decimal place.
    EXPECT_EQ(height->Text(), u"20"_s);
    TypeInto(height, u"7"_s);
    EXPECT_EQ(kubran->MinBlockHeight(), 70);
    TypeInto(frame->ControlAs<TBorlexSpinEdit>(u"EDAnzahl"_s), u"20"_s);
    TypeInto(frame->ControlAs<TBorlexSpinEdit>(u"EDMenge"_s), u"100"_s);
    // Count and percentage are no lengths: 20 and 100 are stored as typed, while the 7 mm above
    // became 70.
    EXPECT_EQ(kubran->MaxAnzahl(), 20);
    EXPECT_EQ(kubran->MinProzent(), 100);
    EXPECT_EQ(Host.ChangeCodes(kubran), (std::vector<uint16_t>{203, 203, 203}));

    // A root object of its own, not a part of Sub; the same window is bound to it next.
    auto w1 = TW_Borlex::CreateRoot<TWClass_SubLayersW1InterbeddingParams>();
    auto* w1Frame = Host.Bind<TWFRM_SubLayersW1InterbeddingParams>(w1.get());
    TypeInto(w1Frame->ControlAs<TBorlexSpinEdit>(u"EDHeight"_s), u"100"_s);
    EXPECT_EQ(w1->MinBlockHeight(), 1000);
    // Only the codes of this object are asked for, so the three reported for the block parameters
    // above do not count.
    EXPECT_EQ(Host.ChangeCodes(w1.get()), (std::vector<uint16_t>{203}));
}

TEST_F(SubLayerPages, OnAnObjectOfAnotherClassTheAreaPageStoresNothingButReports)
{
    auto other = TW_Borlex::CreateRoot<TWClass_SubLayersKUBRANParams>();
    // A byte image of the whole object, so that a value written into any saved member would show.
    const QByteArray before = other->SaveToBytes();
    auto* frame = Host.Bind<TWFRM_LogSubLayersArea>(other.get());
    auto* draw = frame->ControlAs<TBorlexCheckBox>(u"CBDrawSubLayersAreas"_s);
    QTest::mouseClick(draw, Qt::LeftButton, {}, QPoint(6, draw->height() / 2));
    // The click is reported although the page finds no object of its own class to write to.
    EXPECT_EQ(Host.ChangeCodes(other.get()), (std::vector<uint16_t>{201}));
    EXPECT_EQ(other->SaveToBytes(), before);
}

} // namespace SubLayerPagesTestDetail
