// The test configuration of tests/fixtures/geotechnics (class XML turned into the configuration
// file by the model's own writer): re-saved byte for byte, loaded at start-up with its default unit
// system, and an analysis's value set prepared from it, checked and written as kernel parameters.
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TInputPropertyVariationType;

namespace TorvidFixtureTestDetail {

// The fixtures directory is compiled in as a macro, so the tests do not depend on the working
// directory.
QString FixtureFile(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR) + u"/geotechnics/"_s + name;
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The fixture written as the configuration file.
QString WriteConfigurationFile(const QTemporaryDir& dir)
{
    // The object is needed only for the conversion. The tests read the written file into other
    // objects, so nothing can pass just because it was still in memory.
    auto config = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    config->LoadFromClassXMLFile(FixtureFile(u"TorvidConfig.xml"_s));
    const QString fileName = dir.filePath(u"TorvidConfig.set"_s);
    config->SaveConfigFile(fileName);
    // The path lies inside the caller's temporary directory and is valid only as long as that
    // object lives.
    return fileName;
}

} // namespace TorvidFixtureTestDetail

using namespace TorvidFixtureTestDetail;

TEST(TorvidFixture, TheTestConfigurationResavesByteForByte)
{
    QTemporaryDir dir;
    const QString first = WriteConfigurationFile(dir);
    const QByteArray bytes = FileBytes(first);
    EXPECT_TRUE(bytes.left(64).contains("BORLEX-TORVIDCONFIG"));
    auto read = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
    read->LoadConfigFile(first, u"si-kn"_s);
    // The lower-case name must find the system SI-kN, whose GUID in the fixture is the readable
    // {S-KN}.
    EXPECT_EQ(read->DefaultUnitSystemGUID, u"{S-KN}"_s);
    EXPECT_EQ(read->Torvid_UnitConfig()->TorvidUnits()->Count(), 6);
    EXPECT_EQ(read->InputProperties()->Count(), 9);
    // Fatal, because the analysis is fetched by index and dereferenced below.
    ASSERT_EQ(read->Torvid_Analyses()->Count(), 1);
    const TWClass_Torvid_Analyse* analysis = read->Torvid_Analyses()->Item(0);
    EXPECT_EQ(analysis->Models()->Item(0)->Torvid_Norms()->Count(), 2);
    // Of the two norms only one is marked as default, so the result is a single GUID.
    EXPECT_EQ(analysis->Models()->Item(0)->Torvid_Norms()->GetDefaultNorms(), u"{N-EC7}"_s);
    const QString second = dir.filePath(u"again.set"_s);
    read->SaveConfigFile(second);
    EXPECT_EQ(FileBytes(second), bytes);
}

TEST(TorvidFixture, AnAnalysisValueSetFromTheLoadedConfigurationIsCheckedAndWritten)
{
    QTemporaryDir dir;
    const QString fileName = WriteConfigurationFile(dir);
    // The load below fills the shared configuration, which has to be installed first.
    InstallAnalysisConfiguration();
    {
        TMessageDialogRecorder messages;
        LoadAnalysisConfiguration(fileName, u"SI-MN"_s);
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
    // A reference to the shared object. Neither it nor the analysis pointer taken from it may be
    // used after FreeAnalysisConfiguration.
    TWClass_Torvid_Config& config = AnalysisConfiguration();
    EXPECT_EQ(config.DefaultUnitSystemGUID, u"{S-MN}"_s);
    const TWClass_Torvid_Analyse* analysis = config.Torvid_Analyses()->Item(0);
    ASSERT_NE(analysis, nullptr);

    TWFormatSettings settings;
    // The comma shows which texts follow the settings: the error message below has 0,500, while
    // input values and the XML keep the point, as in 0.025 and 0.100.
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings);
    auto values = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
    // The configuration has nine properties, and tipvpo_RemoveNotUsed leaves the three that the
    // analysis refers to.
    values->PrepareFromConfig(config.InputProperties(), analysis->PropertyRefs(), tipvpo_RemoveNotUsed,
                              config.DefaultUnitSystemGUID);
    // The analysis uses SU, PHI and SOIL; SU is in MPa with 3 decimals in SI-MN.
    ASSERT_EQ(values->Count(), 3);
    TWClass_InputPropertyValue* su = values->GetPropertyValueByGUID(u"{P-SU}"_s);
    ASSERT_NE(su, nullptr);
    EXPECT_EQ(su->GetCurrentUnitAbbreviation(), u"MPa"_s);
    EXPECT_EQ(su->InputValue(), u"0.025"_s);
    EXPECT_EQ(su->GetDisplayName(), u"Undrained shear strength [MPa]"_s);
    // 0.6 lies above the upper limit of 0.5, so the check must fail and name the permitted range.
    su->SetInputValue(u"0.6"_s);
    TTW_ValidInfo info;
    EXPECT_FALSE(su->ClassIsValid(info));
    EXPECT_EQ(info.ErrorNumber, 4227);
    EXPECT_TRUE(info.ErrorMessage.contains(u"0,000  to  0,500"_s)) << info.ErrorMessage.toStdString();
    // From here SU is a range, and its check no longer looks at the single value: 0.6 is still
    // entered, yet the loop below expects each value to be valid.
    su->SetVariationType(ipnt_increment);
    su->SetIncrementStart(0.1);
    su->SetIncrementEnd(0.4);
    su->SetIncrement(0.1);
    values->GetPropertyValueByGUID(u"{P-SOIL}"_s)->SetInputValue(u"sand"_s);
    // SU runs through 0.1, 0.2, 0.3 and 0.4. PHI and SOIL have one value each, so there are 4 x 1
    // x 1 = 4 variations.
    EXPECT_EQ(values->VariationCount(), 4);
    for (qsizetype i = 0; i < values->Count(); ++i) {
        TTW_ValidInfo valid;
        EXPECT_TRUE(values->Value(i)->ClassIsValid(valid)) << valid.ErrorMessage.toStdString();
    }

    TBorlexXmlDocument document;
    values->TorvidXML(document.AddRoot(u"parameters"_s));
    // The range is written with the three decimals of the MPa unit, PHI with its untouched value
    // 30.0, and the entered text sand as its code S. The PHI check stops at the opening quote of
    // the unit, so that text is left open.
    const QByteArray xml = document.ToBytes();
    EXPECT_TRUE(xml.contains(R"(<parameter guid="{P-SU}" name="su" auto="false" variation="range" min-value="0.100" max-value="0.400" inc-value="0.100" type="float" unit="MPa"/>)"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<parameter guid="{P-PHI}" name="phi" auto="false" value="30.0" type="float" unit=")"))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(R"(<parameter guid="{P-SOIL}" name="soil" auto="false" type="enum" value="S"/>)"))
        << xml.toStdString();
    const QString file = dir.filePath(u"parameters.xml"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(xml);
    // Closed before the check, because xmllint is a separate process and would miss data still
    // held in the buffer.
    out.close();
    // The schema covers the document as a whole, where the checks above look at single elements.
    // The test needs xmllint to be installed.
    EXPECT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"xmllint"_s, {u"--noout"_s, u"--schema"_s, FixtureFile(u"parameter.xsd"_s), file})));
    FreeAnalysisConfiguration();
}
