/*
 * Sets up scale parameters, depth axes and sub-layer settings and compares what they compute,
 * convert and store with fixed values. The scale tests pass objects through a save and a load,
 * because old unit settings are converted on loading. The sub-layer tests give one settings object
 * a series of object type codes and look at which parameter sets it then hands out. The type list
 * tests depend on system-wide object type definitions, which a fixture installs and clears again.
 */
#include "foundation/text/TBorlexStringList.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersW3.h"
#include "logs/params/TW_SubLayersW3Layers.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ScaleAndSubLayersTestDetail {

// Writes the scale to bytes and reads them into a new object, so that conversions made while
// loading show up in the copy and the argument stays available for comparison.
std::unique_ptr<TWClass_ScaleParams> Reloaded(TWClass_ScaleParams& scale)
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    loaded->LoadFromBytes(scale.SaveToBytes());
    return loaded;
}

TEST(ScaleParams, FeetOfOldFilesBecomeAFactorOnce)
{
    auto old = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    old->SetScaleUnitFactor(scuf_mft);
    // The stored m/ft unit is folded into the factor: the base becomes m, the factor 30.48, and
    // the unit is set to scuf_ignore.
    auto loaded = Reloaded(*old);
    EXPECT_EQ(loaded->ScaleBaseFactor(), scbf_m);
    EXPECT_DOUBLE_EQ(loaded->ScaleFactor(), 30.48);
    EXPECT_EQ(loaded->ScaleUnitFactor(), scuf_ignore);
    const QByteArray stored = loaded->SaveToBytes();
    // The second round trip must give the same bytes. If the unit survived the first load, the
    // factor would be multiplied again, to 30.48 * 30.48 = 929.03.
    auto again = Reloaded(*loaded);
    EXPECT_EQ(again->SaveToBytes(), stored);

    // The first part of the unit picks the base and a foot in the second part multiplies the
    // factor by 30.48. A factor of 2 stays 2 for cm/cm and becomes 60.96 for cm/ft and in/ft.
    const struct
    {
        TScaleUnitFactor Unit;
        TScaleBaseFactor Base;
        double Factor;
    } cases[] = {
        {scuf_cmcm, scbf_cm, 2.0}, {scuf_cmft, scbf_cm, 2.0 * 30.48}, {scuf_inft, scbf_in, 2.0 * 30.48}};
    for (const auto& c : cases) {
        auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
        scale->SetScaleFactor(2.0);
        scale->SetScaleUnitFactor(c.Unit);
        auto result = Reloaded(*scale);
        EXPECT_EQ(result->ScaleBaseFactor(), c.Base) << int(c.Unit);
        EXPECT_DOUBLE_EQ(result->ScaleFactor(), c.Factor) << int(c.Unit);
        EXPECT_EQ(result->ScaleUnitFactor(), scuf_ignore);
    }
}

TEST(ScaleParams, FactorsRangesAndUnits)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    scale->SetRangeFrom(10);
    scale->SetRangeTo(50);
    scale->SetScaleFactor(2);
    EXPECT_TRUE(scale->UseFactor());
    // The factor divides the end of the range, 50 / 2 = 25, while its beginning stays at 10. In
    // the output scale it multiplies: 0.02 here against 0.01 without a usable factor.
    EXPECT_DOUBLE_EQ(scale->RangeFinalTo(), 25.0);
    EXPECT_DOUBLE_EQ(scale->RangeFinalFrom(), 10.0);
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.02);
    // Factors of 0 and below are not used anywhere.
    for (const double factor : {0.0, -1.0}) {
        scale->SetScaleFactor(factor);
        EXPECT_FALSE(scale->UseFactor()) << factor;
        EXPECT_DOUBLE_EQ(scale->RangeFinalTo(), 50.0) << factor;
        EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.01) << factor;
    }
    // A factor of 1 takes the factor out of the result, leaving the scale and the base: 200 / 2.54
    // / 10000, about 0.00787.
    scale->SetScaleFactor(1);
    scale->SetScale(200);
    scale->SetScaleBaseFactor(scbf_in);
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 200 / 2.54 / 10000);
    EXPECT_EQ(TWClass_ScaleParams::ScaleBaseFactorName(scbf_in), u"in"_s);
    EXPECT_EQ(TWClass_ScaleParams::ScaleUnitFactorName(scuf_mft), u"m/ft"_s);
    EXPECT_TRUE(TWClass_ScaleParams::ScaleUnitFactorName(scuf_ignore).isEmpty());
}

TEST(ScaleParams, AStoredScaleOfZeroComputesAsOneAndIsKept)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    scale->SetScale(0);
    auto loaded = Reloaded(*scale);
    // The zero is replaced in the calculation, not in the stored value, so loading and saving such
    // a file leaves its bytes unchanged.
    EXPECT_EQ(loaded->Scale(), 0u);
    EXPECT_DOUBLE_EQ(loaded->GraphicOutScale(), 1 / 10000.0);
    EXPECT_EQ(loaded->SaveToBytes(), scale->SaveToBytes());
}

TEST(DepthScaleAxis, StepsAndFactorsBelowZeroCountAsOne)
{
    auto axis = TW_Borlex::CreateRoot<TWClass_DepthScaleAxis>();
    axis->SetStep(0);
    axis->SetFactor(-2);
    EXPECT_DOUBLE_EQ(axis->UsedStep(), 1.0);
    EXPECT_DOUBLE_EQ(axis->UsedFactor(), 1.0);
    axis->SetStep(2.5);
    EXPECT_DOUBLE_EQ(axis->UsedStep(), 2.5);
    // The heights are passed as -20 and 100 and come back as a user range running from 100 down to
    // -20.
    axis->CheckCrossSectionHeight(-20, 100);
    EXPECT_TRUE(axis->UserRange());
    EXPECT_DOUBLE_EQ(axis->RangeFrom(), 100.0);
    EXPECT_DOUBLE_EQ(axis->RangeTo(), -20.0);
}

// --- Sub-layers ---------------------------------------------------------------------------------

TEST(SubLayers, TheObjectTypeChoosesTheParameterSet)
{
    auto sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    sub->SetDrawSubLayers(true);
    const struct
    {
        // The expected sets are pointers into sub itself, so the comparison is by identity. The
        // first code is in lower case and must still match; the last has one letter too many and
        // must not match by its beginning.
        const char16_t* Code;
        TSubLayerConfigType Type;
        const TWClass_SubLayersAreaParams* Areas;
        const TWClass_SubLayersSymbolParams* Symbols;
    } cases[] = {
        {u"abdbkwep", TSubLayerConfigType::slcft_kwep, sub->SubLayersKWEP()->SubLayersKWEPLayers(),
         sub->SubLayersKWEP()->SubLayersKWEPSymbols()},
        {u"ABDBSEP3", TSubLayerConfigType::slcft_sep3, sub->SubLayersZ1()->SubLayersZ1Layers(),
         sub->SubLayersZ1()->SubLayersZ1Symbols()},
        {u"KLENHA", TSubLayerConfigType::slcft_sep3, sub->SubLayersZ1()->SubLayersZ1Layers(),
         sub->SubLayersZ1()->SubLayersZ1Symbols()},
        {u"MEBORLOG", TSubLayerConfigType::slcft_me, sub->SubLayersW3()->SubLayersW3Layers(), nullptr},
        {u"BOKUBRAN", TSubLayerConfigType::slcft_kubran, nullptr, nullptr},
        {u"W1BORLOG", TSubLayerConfigType::slcft_w1, nullptr, nullptr},
        {u"", TSubLayerConfigType::slcft_empty, nullptr, nullptr},
        {u"W1BORLOGX", TSubLayerConfigType::slcft_empty, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf16(c.Code);
        // The call also stores the type it finds, which is why ConfigType and the sets below
        // change with it and no setter is called.
        EXPECT_EQ(sub->GetConfigTypeByDesc(code), c.Type) << code.toStdString();
        EXPECT_EQ(sub->ConfigType(), c.Type);
        // This type has an area set that the table does not name, so its nullptr entry is passed
        // over and the set need only exist.
        if (c.Type == TSubLayerConfigType::slcft_w1) {
            EXPECT_NE(sub->AreaSet(), nullptr);
        } else {
            EXPECT_EQ(sub->AreaSet(), c.Areas) << code.toStdString();
        }
        EXPECT_EQ(sub->SymbolSet(), c.Symbols) << code.toStdString();
        EXPECT_EQ(sub->DrawSymbolComponents(), c.Symbols != nullptr) << code.toStdString();
        EXPECT_EQ(sub->AreaLayerBorders(), sub->AreaSet() ? sub->AreaSet()->LayerBorders() : nullptr);
    }
    // Sub-layer drawing is still switched on from above, yet nothing is drawn for a type without
    // sets; the next type has areas but no symbols.
    sub->SetConfigTypeByDesc(u"BOKUBRAN"_s);
    EXPECT_FALSE(sub->DrawAreaComponents());
    EXPECT_FALSE(sub->DrawSymbolComponents());
    sub->SetConfigTypeByDesc(u"W1BORLOG"_s);
    EXPECT_TRUE(sub->DrawAreaComponents());
    EXPECT_FALSE(sub->DrawSymbolComponents());
    sub->SetConfigTypeByDesc(u"ADANOMS"_s);
    EXPECT_EQ(sub->SymbolXOffset(), 80);
    EXPECT_EQ(sub->SymbolXWide(), 40);
    EXPECT_EQ(sub->SymbolYWide(), 40);
    EXPECT_EQ(sub->AreaXOffset(), 0);
}

// The definitions are shared by the whole program, so they are taken away after each test;
// otherwise the next one would start with leftover types.
class SubLayerTypeList : public ::testing::Test
{
protected:
    void TearDown() override { SetSystemObjectTypeDefinitions(nullptr); }

    // Replaces the system definitions with one type per code, named like "Log klenha". Ownership
    // moves to the system, and an empty list installs definitions without types.
    static void Define(const QStringList& codes)
    {
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        for (const QString& code : codes) {
            auto* objectType = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
            objectType->SetDescriptor(code);
            objectType->SetDisplayNameCLDefault(u"Log "_s + code.toLower());
        }
        SetSystemObjectTypeDefinitions(std::move(definitions));
    }
};

TEST_F(SubLayerTypeList, TheLastDefinedTypeOfTheFamilyIsSelected)
{
    Define({u"KLENHA"_s, u"ABDBSEP3"_s, u"W1BORLOG"_s});
    auto sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    sub->SetConfigType(TSubLayerConfigType::slcft_sep3);
    TBorlexStringList list;
    const int index = sub->GetConfigTypeList(list);
    // Three types and the leading empty line make four entries. Their order differs from that of
    // the definitions. KLENHA and ABDBSEP3 both belong to slcft_sep3, and the index points to the
    // later entry, 3.
    ASSERT_EQ(list.Count(), 4);
    EXPECT_TRUE(list[0].isEmpty());
    EXPECT_EQ(list[1], u"Log w1borlog [W1BORLOG]"_s);
    EXPECT_EQ(list[2], u"Log klenha [KLENHA]"_s);
    EXPECT_EQ(list[3], u"Log abdbsep3 [ABDBSEP3]"_s);
    EXPECT_EQ(index, 3);
    sub->SetConfigType(TSubLayerConfigType::slcft_kwep);
    TBorlexStringList other;
    // No type of this family is defined, so the index falls back to 0, the empty line.
    EXPECT_EQ(sub->GetConfigTypeList(other), 0);
}

TEST_F(SubLayerTypeList, WithNothingDefinedOnlyTheEmptyLine)
{
    Define({});
    auto sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    sub->SetConfigType(TSubLayerConfigType::slcft_sep3);
    TBorlexStringList list;
    EXPECT_EQ(sub->GetConfigTypeList(list), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(list[0].isEmpty());
}

} // namespace ScaleAndSubLayersTestDetail
