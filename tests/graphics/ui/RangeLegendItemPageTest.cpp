// The page of one entry of a value-range legend, shown for an entry of a layer query's geothermal
// evaluation: the bounds are chosen by their buttons and typed key by key with the user's decimal
// comma, an emptied value is refused and the stored one stays, the range is checked when the page
// is left, and what was chosen is saved into the layer-query file and read back.
#include "ButtonHintCheck.h"
#include "FieldTyping.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/ui/TWFRM_SimpleVectorSign.h"
#include "graphics/elements/text/ui/TWFRM_RangeLegendItem.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"
#include "queries/layerqueries/TW_RangeLegendItems.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RangeLegendItemPageDetail {

using FieldTyping::TypeInto;

// A layer query with one geothermal evaluation whose legend holds one entry.
struct TLegendQuery
{
    TLegendQuery()
    {
        auto* geothermic = Query->Execute()->Geothermics()->AddClassToCollection<TWClass_SVQ_Geothermic>();
        geothermic->SetGeothermicID(1);
        geothermic->SetGeothermicName(u"Heat"_s);
        Item = geothermic->Legend()->AddClassToCollection<TWClass_RangeLegendItem>();
    }
    std::unique_ptr<TWClass_SVQ_LayerQuery> Query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    TWClass_RangeLegendItem* Item = nullptr;
};

// Numbers written with the decimal comma and the thousands point.
TWFormatSettings GermanNumbers()
{
    TWFormatSettings german;
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    return german;
}

void Click(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QApplication::processEvents();
}

} // namespace RangeLegendItemPageDetail

using namespace RangeLegendItemPageDetail;

TEST(RangeLegendItemPage, TheEntryOfALegendShowsItsRangeAndItsFill)
{
    RegisterFrameClasses();
    const TW_SignRegistriesScope registries;
    TLegendQuery legend;
    ASSERT_NE(legend.Item->Sign(), nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(legend.Item, nullptr), &FrameClassOf<TWFRM_RangeLegendItem>());

    TPropertyFrameHost host(QSize(760, 620));
    auto* page = dynamic_cast<TWFRM_RangeLegendItem*>(host.Open(legend.Item));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB1"_s)->text(), LocalizedStringColon(2266));
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LBAnd"_s)->text(), LocalizedString(2402));
    // A new entry: ">= 0" and "< 0".
    EXPECT_TRUE(page->MinButton(2)->isChecked());
    EXPECT_TRUE(page->MaxButton(1)->isChecked());
    const QStringList captions = {page->MinButton(0)->text(), page->MinButton(1)->text(),
                                  page->MinButton(2)->text(), page->MaxButton(0)->text(),
                                  page->MaxButton(1)->text(), page->MaxButton(2)->text()};
    EXPECT_EQ(captions, (QStringList{u"|"_s, u">"_s, u">="_s, u"|"_s, u"<"_s, u"<="_s}));
    // The fill below the bounds, bound to the entry's sign; the page reaches to its bottom.
    auto* signFrame = dynamic_cast<TWFRM_SimpleVectorSign*>(page->SignFrame());
    ASSERT_NE(signFrame, nullptr);
    EXPECT_EQ(signFrame->objectName(), u"SubFrameSign"_s);
    EXPECT_EQ(signFrame->GetPropertyClassObject(), legend.Item->Sign());
    QWidget* maxPanel = host.Control(u"PNMax"_s);
    ASSERT_NE(maxPanel, nullptr);
    EXPECT_EQ(signFrame->y(), maxPanel->y() + maxPanel->height() + 2);
    EXPECT_EQ(page->DesignHeight(), signFrame->BottomEnd());
    EXPECT_TRUE(page->AutoClassValid);
    EXPECT_TRUE(ButtonsThatSayNothing(host.Window).isEmpty())
        << ButtonsThatSayNothing(host.Window).join(u", "_s).toStdString();
}

TEST(RangeLegendItemPage, BoundsAreTypedWithTheDecimalCommaAndAnEmptiedValueIsRefused)
{
    RegisterFrameClasses();
    const TW_SignRegistriesScope registries;
    const TWFormatSettingsScope scope(GermanNumbers());
    TLegendQuery legend;
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = dynamic_cast<TWFRM_RangeLegendItem*>(host.Open(legend.Item));
    ASSERT_NE(page, nullptr);

    Click(page->MinButton(1));
    EXPECT_EQ(legend.Item->MinState(), TRangeLegendItemComp::trltc_notEqual);
    TypeInto(page->EDMinValue()->Editor(), u"12,5"_s);
    EXPECT_DOUBLE_EQ(legend.Item->MinValue(), 12.5) << "never 125";
    Click(page->MaxButton(2));
    EXPECT_EQ(legend.Item->MaxState(), TRangeLegendItemComp::trltc_Equal);
    TypeInto(page->EDMaxValue()->Editor(), u"40,25"_s);
    EXPECT_DOUBLE_EQ(legend.Item->MaxValue(), 40.25);
    EXPECT_EQ(legend.Item->GetUserClassName(), u"> 12,5  "_s + LocalizedString(2402) + u"  <= 40,25"_s);
    EXPECT_EQ(host.ChangeCodes(legend.Item), (std::vector<uint16_t>(4, TWFRM_RangeLegendItem::RangeChange)));

    // An emptied value is refused at its field; the stored one stays and shows again.
    for (const QString& typed : {QString(), u"abc"_s}) {
        TMessageDialogRecorder dialogs;
        TypeInto(page->EDMinValue()->Editor(), typed);
        EXPECT_EQ(dialogs.Texts(), QStringList{LocalizedString(6064)}) << typed.toStdString();
        EXPECT_DOUBLE_EQ(legend.Item->MinValue(), 12.5) << typed.toStdString();
    }
    EXPECT_DOUBLE_EQ(legend.Item->MinValue(), 12.5);
    EXPECT_EQ(page->EDMinValue()->Text(), u"12,50"_s);
    EXPECT_EQ(host.ChangeCodes(legend.Item).size(), 4u) << "the refusal changes nothing";

    // No upper bound: its value is not typed; the range still holds.
    Click(page->MaxButton(0));
    EXPECT_EQ(legend.Item->MaxState(), TRangeLegendItemComp::trltc_no);
    EXPECT_FALSE(page->EDMaxValue()->isEnabled());
    EXPECT_TRUE(page->EDMinValue()->isEnabled());
    EXPECT_TRUE(page->CheckFrameValid(false));
}

TEST(RangeLegendItemPage, ARangeWithoutBoundsOrWithEqualBoundsIsNotLeft)
{
    RegisterFrameClasses();
    const TW_SignRegistriesScope registries;
    const struct
    {
        const char* Name;
        int Min;
        double MinValue;
        int Max;
        double MaxValue;
        bool Valid;
    } cases[] = {
        {"no bound", 0, 0, 0, 0, false},
        {"equal bounds", 2, 5, 2, 5, false},
        {"lower bound only", 1, 5, 0, 5, true},
        {"two bounds", 2, 5, 1, 7.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLegendQuery legend;
        TPropertyFrameHost host(QSize(760, 620));
        auto* page = dynamic_cast<TWFRM_RangeLegendItem*>(host.Open(legend.Item));
        ASSERT_NE(page, nullptr);
        Click(page->MinButton(c.Min));
        Click(page->MaxButton(c.Max));
        if (c.Min != 0)
            TypeInto(page->EDMinValue()->Editor(), QString::number(c.MinValue));
        if (c.Max != 0)
            TypeInto(page->EDMaxValue()->Editor(), QString::number(c.MaxValue));
        TMessageDialogRecorder dialogs;
        EXPECT_EQ(page->CheckFrameValid(true), c.Valid);
        EXPECT_EQ(dialogs.Texts().join(u' ').contains(LocalizedString(2281)), !c.Valid)
            << dialogs.Texts().join(u' ').toStdString();
    }
}

TEST(RangeLegendItemPage, TheChosenRangeIsSavedAndReadBack)
{
    RegisterFrameClasses();
    const TW_SignRegistriesScope registries;
    const TWFormatSettingsScope scope(GermanNumbers());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"Heat.WLQ"_s);
    {
        TLegendQuery legend;
        TPropertyFrameHost host(QSize(760, 620));
        auto* page = dynamic_cast<TWFRM_RangeLegendItem*>(host.Open(legend.Item));
        ASSERT_NE(page, nullptr);
        Click(page->MinButton(0));
        Click(page->MaxButton(2));
        TypeInto(page->EDMaxValue()->Editor(), u"-3,75"_s);
        legend.Query->SaveToWLQFile(file);
    }
    auto read = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    read->LoadFromWLQFile(file);
    const TWClass_SVQ_Geothermics* geothermics = read->Execute()->Geothermics();
    ASSERT_EQ(geothermics->Count(), 1);
    const TWClass_SVQ_Geothermic* geothermic = geothermics->Geothermic(0);
    ASSERT_NE(geothermic, nullptr);
    const TWClass_RangeLegendItem* item = geothermic->Legend()->Item(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->MinState(), TRangeLegendItemComp::trltc_no);
    EXPECT_EQ(item->MaxState(), TRangeLegendItemComp::trltc_Equal);
    EXPECT_DOUBLE_EQ(item->MaxValue(), -3.75);

    // The page shows what was read.
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = dynamic_cast<TWFRM_RangeLegendItem*>(host.Open(const_cast<TWClass_RangeLegendItem*>(item)));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->MinButton(0)->isChecked());
    EXPECT_FALSE(page->EDMinValue()->isEnabled());
    EXPECT_TRUE(page->MaxButton(2)->isChecked());
    EXPECT_EQ(page->EDMaxValue()->Text(), u"-3,75"_s);
}

TEST(RangeLegendItemPage, HelpModeShowsASampleAndWritesNothing)
{
    RegisterFrameClasses();
    const TW_SignRegistriesScope registries;
    TLegendQuery legend;
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_RangeLegendItem>(legend.Item);
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(page->MinButton(1)->isChecked());
    EXPECT_DOUBLE_EQ(page->EDMinValue()->Value(), 10.0);
    EXPECT_TRUE(page->MaxButton(2)->isChecked());
    EXPECT_DOUBLE_EQ(page->EDMaxValue()->Value(), 50.0);
    EXPECT_EQ(legend.Item->MinState(), TRangeLegendItemComp::trltc_Equal);
    EXPECT_EQ(legend.Item->MaxState(), TRangeLegendItemComp::trltc_notEqual);
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}
