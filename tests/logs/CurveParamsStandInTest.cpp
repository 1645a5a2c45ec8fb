#include "StandInRegistry.h"

#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_ClassTable.h"
#include "foundation/model/TW_MetaClass.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace CurveParamsStandInTestDetail {

// The classes that stood in for the measured-curve element and its parameters until they were
// built.
const std::set<uint16_t>& CurveClassNumbers()
{
    static const std::set<uint16_t> numbers = {118, 119, 120, 121, 122, 123,  124,  125,  126, 127, 128,
                                               129, 130, 131, 132, 133, 134,  140,  141,  142, 229, 230,
                                               231, 232, 252, 406, 740, 1018, 1019, 1020, 1022, 138};
    return numbers;
}

QString FixtureFile()
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/logs/curve_params_standin.WLO");
}

// A layout with a measured-curve element (a stand-in itself) holding parameters with two series,
// one of them drawn with symbols, on a master scale.
QByteArray ComposeLayout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    const TW_MetaClass* element = TW_ClassRegistry::Current().GetBorlexClass(138);
    EXPECT_NE(element, nullptr);
    TW_Borlex* placed = graphic->GraphicObjects()->AddClassToCollection(*element);
    auto parameters = TW_Borlex::CreateRoot<TWClass_DataSeq>();
    parameters->ParameterAchse()->Skala()->SetStep(2.5);
    auto* second = parameters->Serien()->AddClassToCollection<TWClass_DataSeqSerie>();
    second->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_symbols);
    second->SetUserCaption(u"qc"_s);
    parameters->CheckPropertyValues();
    placed->SetObject(2, std::move(parameters));
    return graphic->SaveToBytes();
}

QByteArray Fixture()
{
    QFile file(FixtureFile());
    if (!file.exists() && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        // Written through the registry of stand-ins, as a layout of the program before.
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, CurveClassNumbers());
        const QByteArray composed = ComposeLayout();
        TW_ClassRegistryScope scope(registry);
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->LoadFromBytes(composed);
        const QByteArray written = graphic->SaveToBytes();
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written);
        file.close();
        ADD_FAILURE() << "fixture written to " << FixtureFile().toStdString();
    }
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << FixtureFile().toStdString();
    return file.readAll();
}

TEST(CurveParamsStandIn, ALayoutWrittenWithStandInsSavesByteIdentical)
{
    const QByteArray stored = Fixture();
    ASSERT_FALSE(stored.isEmpty());
    QByteArray standInParameters;
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, CurveClassNumbers());
        TW_ClassRegistryScope scope(registry);
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->LoadFromBytes(stored);
        EXPECT_EQ(graphic->SaveToBytes(), stored);
        auto* element = dynamic_cast<TW_BorlexLoaded*>(graphic->GraphicObjects()->At(0));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->LoadedBorlexClassID(), 138);
        auto* loaded = dynamic_cast<TW_BorlexLoaded*>(element->GetChildObject(2));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->LoadedBorlexClassID(), 134);
        standInParameters = loaded->SaveToBytes();
    }
    // The built element adds its position, which the stand-in never had; its parameters reload to
    // the same bytes.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->LoadFromBytes(stored);
    // The composition of today under the stand-ins gives the same bytes: the defaults the fixture
    // holds still hold.
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, CurveClassNumbers());
        TW_ClassRegistryScope scope(registry);
        EXPECT_EQ(ComposeLayout(), stored);
    }

    // The element and its parameters read as the built classes.
    ASSERT_EQ(graphic->GraphicObjects()->Count(), 1);
    auto* element = dynamic_cast<TWClass_DrawDataSequence*>(graphic->GraphicObjects()->At(0));
    ASSERT_NE(element, nullptr);
    TWClass_DataSeq* parameters = element->SOParams();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->SaveToBytes(), standInParameters);
    ASSERT_EQ(parameters->Serien()->Count(), 2);
    EXPECT_EQ(parameters->Serien()->Serie(1)->GetUserClassName(), u"(Automatic) (qc)"_s);
    EXPECT_EQ(parameters->Serien()->Serie(1)->ParamAxisSerie()->Step(), 2.5);
    EXPECT_EQ(parameters->ParameterAchse()->Skala()->Step(), 2.5);
}

} // namespace CurveParamsStandInTestDetail
