/*
 * Pins down the values that newly created log, layer, scale and data source parameters start with,
 * and checks that they survive streaming. The first tests create one object each and read its tree
 * of child objects. The stream tests save to bytes and load into a fresh object, where missing or
 * wrongly typed items get their defaults while valid values stay. Changing a default therefore
 * affects both new objects and incomplete streams, and the expected numbers here have to follow.
 */
#include "LogParamsFuzzCheck.h"
#include "LogParamsTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logdata/TW_ScaleParams.h"
#include "logdata/TW_ScaleParamsAngle.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_LayerBorders.h"
#include "logs/params/TW_LayerSign.h"
#include "logs/params/TW_LayerSignLevel.h"
#include "logs/params/TW_Log.h"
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
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "logs/params/TW_LogTextOptions.h"
#include "logs/params/TW_MainLayers.h"
#include "logs/params/TW_SubLayers.h"
#include "logs/params/TW_SubLayersKUBRAN.h"
#include "logs/params/TW_SubLayersKUBRANLines.h"
#include "logs/params/TW_SubLayersKUBRANParams.h"
#include "logs/params/TW_SubLayersKWEP.h"
#include "logs/params/TW_SubLayersKWEPLayers.h"
#include "logs/params/TW_SubLayersKWEPSymbols.h"
#include "logs/params/TW_SubLayersW1.h"
#include "logs/params/TW_SubLayersW1Layers.h"
#include "logs/params/TW_SubLayersZ1.h"
#include "logs/params/TW_SubLayersZ1Layers.h"
#include "logs/params/TW_SubLayersZ1Symbols.h"
#include "logs/params/TW_TickLine.h"

#include <gtest/gtest.h>

namespace LogParamsDefaultsTestDetail {

// Shortcut down the tree to the layer column. It takes a const log but returns a modifiable
// object, and it needs every step on the way to exist, since nothing is checked for null.
TWClass_LogLayers* Layers(const TWClass_Log& log)
{
    return log.LogGraphic()->LogBorhole()->LogLayers();
}

TEST(LogParamsDefaults, ANewLogDrawsAColumnOfLayersWithTexts)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    const TWClass_LogGraphic* graphic = log->LogGraphic();
    // An assertion rather than an expectation, because the pointer is used right after it.
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->DrawType(), TLogDrawType::dlogdt_Borhole);
    const TWClass_LogLayers* layers = Layers(*log);
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->DrawLayers());
    EXPECT_TRUE(layers->LogWidthAuto());
    // The width has a value even while the automatic width is on, so switching that off starts
    // from 100.
    EXPECT_EQ(layers->LogWidth(), 100);
    EXPECT_EQ(layers->LogTRC(), 0);
    const TWClass_LogTextOptions* options = log->LogText()->LogTextOptions();
    EXPECT_TRUE(options->DrawDepth());
    EXPECT_TRUE(options->DrawData());
    // SetDecimals() without an argument reads the flag. It is off, while the number of decimals is
    // already stored as 2.
    EXPECT_FALSE(options->SetDecimals());
    EXPECT_EQ(options->Decimals(), 2);
    EXPECT_EQ(log->LogText()->LogTextMacro()->TextType(), TWB_WhatText::Klartext);
    const TWClass_LogSpecialElements* special = graphic->LogSpecialElements();
    EXPECT_TRUE(special->LogPlasticity()->DrawPlasticity());
    EXPECT_TRUE(special->LogPlasticity()->ShowInLegend());
    EXPECT_FALSE(special->LogLines()->DrawLines());
    EXPECT_FALSE(special->LogFilters()->DrawFilters());
    // The archive picture settings are kept for their own subsystem.
    EXPECT_NE(log->LogBoreholeDocuments(), nullptr);
    // A new log holds no item of ident 1. The stream test below puts one in and expects loading to
    // drop it.
    EXPECT_EQ(log->GetObject(1), nullptr);
}

// The main layers start visible, coloured and opaque, with the sign chosen automatically. All
// three levels are 0 under the unique level type, so colour, sign and merging start from the same
// one.
TEST(LogParamsDefaults, MainLayersAreFilledInColourFromOneLevel)
{
    auto main = TW_Borlex::CreateRoot<TWClass_MainLayers>();
    EXPECT_TRUE(main->DrawMainLayers());
    EXPECT_TRUE(main->DrawColors());
    EXPECT_FALSE(main->Transparent());
    EXPECT_EQ(main->LayerSign()->SignType(), dlogst_auto);
    const TWClass_LayerSignLevel* level = main->LayerSignLevel();
    EXPECT_EQ(level->LevelType(), TSignLevelType::dlogsl_unique);
    EXPECT_EQ(level->MergedLevel(), 0);
    EXPECT_EQ(level->BackColorLevel(), 0);
    EXPECT_EQ(level->SignLevel(), 0);
    // Both pens start with style 1 here, unlike in the sublayer families, where one of the two is
    // 0.
    EXPECT_EQ(main->LayerBorders()->Boundaries()->Style(), 1);
    EXPECT_EQ(main->LayerBorders()->Sides()->Style(), 1);
}

TEST(LogParamsDefaults, SubLayersAreOffAndEachFamilyHasItsOwnPens)
{
    auto sub = TW_Borlex::CreateRoot<TWClass_SubLayers>();
    EXPECT_FALSE(sub->DrawSubLayers());
    EXPECT_EQ(sub->ConfigType(), TSubLayerConfigType::slcft_empty);
    EXPECT_FALSE(sub->DrawAreaComponents());
    EXPECT_FALSE(sub->DrawSymbolComponents());
    // These accessors answer for the family that the configuration type selects. With the empty
    // type there is none, so they return null or 0 and callers have to check before using the
    // pens.
    EXPECT_EQ(sub->AreaLayerBorders(), nullptr);
    EXPECT_EQ(sub->SymbolSignOutLine(), nullptr);
    EXPECT_EQ(sub->SymbolXWide(), 0);

    const TWClass_SubLayersKWEPSymbols* kwep = sub->SubLayersKWEP()->SubLayersKWEPSymbols();
    const TWClass_SubLayersZ1Symbols* z1 = sub->SubLayersZ1()->SubLayersZ1Symbols();
    // The two symbol sets differ only in their offset among the values checked here: 80 against 0,
    // with the same 40 by 40 size.
    EXPECT_EQ(kwep->XOffset(), 80);
    EXPECT_EQ(z1->XOffset(), 0);
    // The casts to the common base let one loop check both classes.
    for (const TWClass_SubLayersSymbolParams* symbols :
         {static_cast<const TWClass_SubLayersSymbolParams*>(kwep),
          static_cast<const TWClass_SubLayersSymbolParams*>(z1)}) {
        EXPECT_TRUE(symbols->DrawSymbols());
        EXPECT_EQ(symbols->XWide(), 40);
        EXPECT_EQ(symbols->YWide(), 40);
    }

    // Expected pen styles for each family. W1 has its sides at 1 and its boundaries at 0, the
    // other two the reverse, so the owner and not the border class decides the default.
    const struct
    {
        const TWClass_SubLayersAreaParams* Set;
        int Sides;
        int Boundaries;
    } areas[] = {{sub->SubLayersKWEP()->SubLayersKWEPLayers(), 0, 1},
                 {sub->SubLayersW1()->SubLayersW1Layers(), 1, 0},
                 {sub->SubLayersZ1()->SubLayersZ1Layers(), 0, 1}};
    for (const auto& area : areas) {
        EXPECT_TRUE(area.Set->DrawLayers());
        // The class name is printed on failure, because the loop would not show which family was
        // wrong.
        EXPECT_EQ(area.Set->LayerBorders()->Sides()->Style(), area.Sides)
            << area.Set->ClassType().Name().toStdString();
        EXPECT_EQ(area.Set->LayerBorders()->Boundaries()->Style(), area.Boundaries)
            << area.Set->ClassType().Name().toStdString();
    }

    const TWClass_SubLayersKUBRANLines* lines = sub->SubLayersKUBRAN()->SubLayersKUBRANLines();
    // The three line kinds have separate defaults: 3, 0 and 3.
    EXPECT_EQ(lines->Wechselfolge()->Style(), 3);
    EXPECT_EQ(lines->Abfolge()->Style(), 0);
    EXPECT_EQ(lines->Mischgestein()->Style(), 3);
    const TWClass_SubLayersKUBRANParams* params = sub->SubLayersKUBRAN()->SubLayersKUBRANParams();
    EXPECT_EQ(params->MaxAnzahl(), 3);
    EXPECT_EQ(params->MinProzent(), 10);
    // This is also the value that replaces an unusable block height on loading.
    EXPECT_EQ(params->MinBlockHeight(), 200);
}

TEST(LogParamsDefaults, ScaleAndDepthScale)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_ScaleParams>();
    EXPECT_EQ(scale->Scale(), 100u);
    EXPECT_TRUE(scale->AutoScale());
    EXPECT_TRUE(scale->AutoRange());
    EXPECT_DOUBLE_EQ(scale->ScaleFactor(), 1.0);
    EXPECT_EQ(scale->ScaleUnitFactor(), scuf_ignore);
    EXPECT_EQ(scale->ScaleBaseFactor(), scbf_cm);
    // Scale 100 with a factor of 1.0 gives 1 / 100 = 0.01.
    EXPECT_DOUBLE_EQ(scale->GraphicOutScale(), 0.01);
    EXPECT_FALSE(scale->UseFactor());
    ASSERT_NE(scale->AngleOptions(), nullptr);
    // The child must know its owner, so creating it without linking it to the scale would fail
    // here.
    EXPECT_EQ(scale->AngleOptions()->ParentBorlex(), scale.get());

    auto depth = TW_Borlex::CreateRoot<TWClass_DepthScale>();
    const TWClass_DepthScaleAxis* axis = depth->Axis();
    EXPECT_EQ(axis->Direction(), TDepthScaleDirection::dsc_down);
    EXPECT_FALSE(axis->UserRange());
    EXPECT_DOUBLE_EQ(axis->Step(), 1.0);
    EXPECT_DOUBLE_EQ(axis->Factor(), 1.0);
    EXPECT_EQ(axis->AnzahlTeil(), 0);
    EXPECT_EQ(axis->AnzahlHaupt(), 2);
    EXPECT_EQ(depth->Text()->TickOrientation(), TDepthScaleTickOrientation::dsto_right);
    EXPECT_EQ(depth->Text()->AnzKomma(), 1);
    const TWClass_DepthScaleGraphic* graphic = depth->Graphic();
    EXPECT_EQ(graphic->DrawType(), TDepthScaleDrawType::dsdt_simple);
    EXPECT_EQ(graphic->RectangleWidth(), 10);
    // The help tick's length is 15 and the main tick's 10. Both lengths are stored although the
    // automatic length is on for each.
    EXPECT_EQ(graphic->MainTick()->TickLength(), 10);
    EXPECT_EQ(graphic->HelpTick()->TickLength(), 15);
    EXPECT_TRUE(graphic->MainTick()->AutoLength());
    EXPECT_TRUE(graphic->HelpTick()->AutoLength());
    // Besides its current length the tick keeps the default its owner gave it, which stays
    // readable when the length is changed.
    EXPECT_EQ(graphic->MainTick()->DefaultLength, 10);
}

TEST(LogParamsDefaults, DataSourceTakesSignsFromTheDataOfTheFirstObject)
{
    auto source = TW_Borlex::CreateRoot<TWClass_LogDataSource>();
    EXPECT_EQ(source->SignSourceType(), TSignSourceType::dlogsst_data);
    // The index counts from one, so 1 is the first object.
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    const TWClass_LogLayerQuery* query = source->LayerQuery();
    // The type selects the operation, but the single query and its sign exist as well, so both
    // branches can be read whichever type is set.
    EXPECT_EQ(query->LayerQueryType(), TLayerQueryType::dloglqt_operation);
    EXPECT_EQ(query->LayerQueryOperation()->OperationType(),
              TLayerQueryOperationType::dloglct_classification);
    EXPECT_TRUE(query->LayerSingleQuery()->QueryField().isEmpty());
    EXPECT_TRUE(query->LayerSingleQuery()->QueryDefinition().isEmpty());
    EXPECT_NE(query->LayerSingleQuery()->QuerySign(), nullptr);
}

// --- Streams ------------------------------------------------------------------------------------

TEST(LogParamsStreams, AnItemOfIdentOneIsDroppedFromALog)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    auto stray = TW_Property::CreateValue(TW_PropertyByte::StaticClass(), 1);
    // Inserted at the front, so that loading has to drop it and still read all the items that
    // follow. The move hands ownership to the log.
    log->AtInsert(0, std::move(stray));
    // Without this check the test could pass on a log that never held the item.
    ASSERT_NE(log->GetObject(1), nullptr);
    auto loaded = TW_Borlex::CreateRoot<TWClass_Log>();
    loaded->LoadFromBytes(log->SaveToBytes());
    EXPECT_EQ(loaded->GetObject(1), nullptr);
    // Comparing with a new log's bytes shows that dropping the item left no trace and disturbed no
    // other value.
    EXPECT_EQ(loaded->SaveToBytes(), TW_Borlex::CreateRoot<TWClass_Log>()->SaveToBytes());
}

TEST(LogParamsStreams, AMissingOrWronglyTypedItemGetsItsDefault)
{
    // The first pass takes the width item out, the second puts one of another type in its place.
    // Both must end with the same default.
    for (const bool replace : {false, true}) {
        auto layers = TW_Borlex::CreateRoot<TWClass_LogLayers>();
        // These neighbours get values other than their defaults, so the checks below can show that
        // only the damaged item is replaced.
        layers->SetLogWidthAuto(false);
        layers->SetLogTRC(7);
        ReplaceItem(*layers, TWClass_LogLayers::PropLogWidth, replace);
        auto loaded = TW_Borlex::CreateRoot<TWClass_LogLayers>();
        loaded->LoadFromBytes(layers->SaveToBytes());
        EXPECT_EQ(loaded->LogWidth(), 100) << replace;
        // The item itself is created again with the 16-bit type, so the next save writes a proper
        // one.
        EXPECT_EQ(loaded->GetProperty(TWClass_LogLayers::PropLogWidth)->Tag(), TW_PropertyInt16::StreamTag);
        EXPECT_FALSE(loaded->LogWidthAuto());
        EXPECT_EQ(loaded->LogTRC(), 7);
    }
}

TEST(LogParamsStreams, EveryClassRoundTripsByteIdentical)
{
    // The class list is the one the fuzz check uses, so a class added there is covered here too.
    // Each object is created from its class descriptor with default values; changed values are
    // left to the next test.
    for (const TW_MetaClass* cls : LogParamsFuzzClasses()) {
        std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(*cls);
        const QByteArray stored = object->SaveToBytes();
        std::unique_ptr<TW_Borlex> loaded = TW_Borlex::CreateRoot(*cls);
        // The target already holds the defaults, so this proves a stable format rather than that
        // each value is really read.
        loaded->LoadFromBytes(stored);
        EXPECT_EQ(loaded->SaveToBytes(), stored) << cls->Name().toStdString();
    }
}

TEST(LogParamsStreams, ChangedValuesAndOwnerPensSurviveALoad)
{
    auto log = TW_Borlex::CreateRoot<TWClass_Log>();
    log->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    TWClass_LogLayers* layers = Layers(*log);
    layers->SetLogWidth(345);
    TWClass_SubLayers* sub = layers->SubLayers();
    // This type makes the Z1 family the selected one, which is why AreaLayerBorders() below
    // returns the pens set through SubLayersZ1.
    sub->SetConfigType(TSubLayerConfigType::slcft_sep3);
    // A pen the user changed from its owner's default stays as it is on loading.
    sub->SubLayersZ1()->SubLayersZ1Layers()->LayerBorders()->Sides()->SetStyle(2);
    // The percent signs, the backslash and the brackets have to come back literally; loading must
    // not expand the macro.
    log->LogText()->LogTextMacro()->SetTextMacro(QStringLiteral("%SEP% \\ [%KURZ%]"));
    log->LogDataSource()->SetDataSource(QStringLiteral("BH:W1SCHICHT"));

    const QByteArray stored = log->SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<TWClass_Log>();
    loaded->LoadFromBytes(stored);
    // Equal bytes alone would also result if a setter had stored nothing, so the values are read
    // one by one afterwards. The data source text is covered only by this comparison.
    EXPECT_EQ(loaded->SaveToBytes(), stored);
    EXPECT_EQ(loaded->LogGraphic()->DrawType(), TLogDrawType::dlogdt_table);
    EXPECT_EQ(Layers(*loaded)->LogWidth(), 345);
    EXPECT_EQ(Layers(*loaded)->SubLayers()->ConfigType(), TSubLayerConfigType::slcft_sep3);
    // The owner's default for this pen is 0, so a 2 here shows that loading did not apply the
    // default again.
    EXPECT_EQ(Layers(*loaded)->SubLayers()->AreaLayerBorders()->Sides()->Style(), 2);
    EXPECT_EQ(loaded->LogText()->LogTextMacro()->TextMacro(), QStringLiteral("%SEP% \\ [%KURZ%]"));
}

} // namespace LogParamsDefaultsTestDetail
