// Foundations: their values from the norms of their analyses, sections, the kernel input, the
// spudcan sketch, the migration of earlier spudcans and the hooks of the foundation objects.
#include "BorlexTestSupport.h"
#include "LayerTestSupport.h"
#include "StandInRegistry.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TorvidFoundationTestDetail {

// These GUIDs tie the tests to the configuration text: ConfigurationXml defines a property under
// each of the first four, and the tests fetch the matching input value with
// GetPropertyValueByGUID. The constants are plain pointers to UTF-16 text, so a caller that needs
// a QString goes through QStringView first.
constexpr auto WidthGUID = u"{F3F3D393-E517-4367-BEBC-F3F18F9978DF}";
constexpr auto HeightGUID = u"{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}";
constexpr auto ShapeGUID = u"{4C10E884-2922-4210-9DAC-C9F08CED4BE9}";
constexpr auto RatioGUID = u"{F445865E-E052-42ED-942D-4EA1B95D4DF7}";
// This GUID names both an analysis and a foundation type in the configuration, and the migration
// test depends on the two being equal. ConfigurationXml also spells it out twice inside its raw
// text, so a changed constant has to be changed there too.
constexpr auto OldSpudcanGUID = u"{80E96BE2-3C89-42E6-9501-B970EE9F043D}";

// Writes the definition of one numeric input property. The lower-case form of the macro goes into
// P07ST and comes back as the parameter name in the kernel input, so LOAD is looked for there as
// name="load". A single arg call fills in all texts and does not search an inserted text for
// further place markers.
QString NumericProperty(QStringView guid, const QString& macro, const QString& description)
{
    return uR"(<InputProperty P01ST="%1" P02ST="%2" P03ST="%3" P04BY="0" P07ST="%4">)"
           uR"(<InputPropertyNumeric ID="5" P02BY="1" P04FL="1000" P11BY="1" P12BY="1" P13BY="1"/></InputProperty>)"_s
        .arg(guid.toString(), macro, description, macro.toLower());
}

QString TextProperty(QStringView guid, const QString& macro, const QString& description)
{
    return uR"(<InputProperty P01ST="%1" P02ST="%2" P03ST="%3" P04BY="1" P07ST="%4"/>)"_s.arg(
        guid.toString(), macro, description, macro.toLower());
}

// The ident tells the two lists of an entry apart: 2 holds what is asked of the foundation itself,
// 3 what is asked of each section. Swapping them would hand SHAPE, RATIO and LOAD to the sections.
// An empty list still yields the element, without children.
QString Refs(int ident, std::initializer_list<QStringView> guids)
{
    QString refs = uR"(<InputPropertyRefs ID="%1">)"_s.arg(ident);
    for (QStringView guid : guids)
        refs += uR"(<InputPropertyRef P01ST="%1"/>)"_s.arg(guid.toString());
    return refs + u"</InputPropertyRefs>"_s;
}

// The analysis "Spudcan" (norm ISO, a default) asks of a spudcan its shape, ratio and load and of
// each section its width and height, of a pad its load; the spudcan type has sections named
// "Spud Can Generator" and draws its sketch, the pad has none. The spudcan type holds one
// predefined foundation with the analysis; the earlier spudcan type is listed as well.
QString ConfigurationXml()
{
    // UNUSED is defined here but named by no entry below. That separates two ways of binding
    // values: a generator must not receive it, while a result, matched against the whole list of
    // definitions, must still recognise it. The order of this sum matters too, since the values of
    // a result are expected in it, SHAPE before UNUSED.
    const QString properties = NumericProperty(WidthGUID, u"SW"_s, u"Section width"_s) +
                               NumericProperty(HeightGUID, u"SH"_s, u"Section height"_s) +
                               TextProperty(ShapeGUID, u"SHAPE"_s, u"Shape"_s) +
                               NumericProperty(RatioGUID, u"RATIO"_s, u"Ratio"_s) +
                               NumericProperty(u"{P-LOAD}", u"LOAD"_s, u"Load"_s) +
                               NumericProperty(u"{P-UNUSED}", u"UNUSED"_s, u"Not asked"_s);
    const QString spudcanEntry = uR"(<Torvid_Analyse_FD_Type P01ST="{T-SPUD}">)"_s +
                                 Refs(2, {ShapeGUID, RatioGUID, u"{P-LOAD}"}) + Refs(3, {WidthGUID, HeightGUID}) +
                                 u"</Torvid_Analyse_FD_Type>"_s;
    // The pad entry asks for a section width although the pad type is declared without sections.
    // The variation test relies on this: sections added to a pad must stay without values, so the
    // type wins over the norm's entry.
    const QString padEntry = uR"(<Torvid_Analyse_FD_Type P01ST="{T-PAD}">)"_s + Refs(2, {u"{P-LOAD}"}) +
                             Refs(3, {WidthGUID}) + u"</Torvid_Analyse_FD_Type>"_s;
    const QString oldEntry = uR"(<Torvid_Analyse_FD_Type P01ST="%1">)"_s.arg(QStringView(OldSpudcanGUID).toString()) +
                             Refs(2, {u"{P-LOAD}"}) + u"</Torvid_Analyse_FD_Type>"_s;
    // The raw text begins with the XML declaration because that is only valid at the very start of
    // a document. The predefined foundation names its analysis by GUID alone, so model and norm
    // have to be filled in on loading. Under "Earlier spudcan" the norm "Other" carries P07BY="1"
    // as ISO does, which lets the migration test tell preset norms from a default one.
    return uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <Torvid_Config P07ST="2.5">
    <InputProperties ID="1">)"_s +
           properties + uR"(</InputProperties>
    <Torvid_Analyses ID="3">
      <Torvid_Analyse P01ST="{A-SPUD}" P02ST="Spudcan">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{M-1}" P04ST="Bearing" P05ST="bearing">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{N-ISO}" P02ST="ISO" P04ST="iso" P07BY="1">
                <Torvid_Analyse_FD ID="6">)"_s +
           spudcanEntry + padEntry + oldEntry + uR"(</Torvid_Analyse_FD>
              </Torvid_Analyse_Norm>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
      <Torvid_Analyse P01ST="{80E96BE2-3C89-42E6-9501-B970EE9F043D}" P02ST="Earlier spudcan">
        <Torvid_Analyse_Models ID="5">
          <Torvid_Analyse_Model P01ST="{310D6B21-885A-4180-855F-2A141FA39D17}" P04ST="Clay" P05ST="clay">
            <Torvid_Analyse_Norms ID="3">
              <Torvid_Analyse_Norm P01ST="{CCE88892-D789-40B4-AFE9-FC70D4459A66}" P02ST="Clay A" P04ST="a"/>
              <Torvid_Analyse_Norm P01ST="{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}" P02ST="Clay B" P04ST="b"/>
              <Torvid_Analyse_Norm P01ST="{N-OTHER}" P02ST="Other" P04ST="other" P07BY="1"/>
            </Torvid_Analyse_Norms>
          </Torvid_Analyse_Model>
        </Torvid_Analyse_Models>
      </Torvid_Analyse>
    </Torvid_Analyses>
    <Torvid_FoundationClasses ID="5">
      <Torvid_FoundationClass P01ST="{C-1}" P02ST="Jack-ups">
        <Torvid_FoundationTypes ID="3">
          <Torvid_FoundationType P01ST="{T-SPUD}" P02ST="Spudcan" P04ST="foundationType" P05ST="spudcan" P06BY="1" P07ST="Spud Can Generator" P08BY="1">
            <TorvidO_Foundations ID="9">
              <TorvidO_Foundation P01ST="Standard can" P02ST="{F-PRE}" P05ST="{T-SPUD}">
                <TorvidO_Analyses ID="8"><TorvidO_Analyse P01ST="{A-SPUD}"/></TorvidO_Analyses>
              </TorvidO_Foundation>
            </TorvidO_Foundations>
          </Torvid_FoundationType>
          <Torvid_FoundationType P01ST="{T-PAD}" P02ST="Pad" P04ST="foundationType" P05ST="pad" P07ST="Pads"/>
          <Torvid_FoundationType P01ST="{80E96BE2-3C89-42E6-9501-B970EE9F043D}" P02ST="Earlier spudcan" P04ST="foundationType" P05ST="old"/>
        </Torvid_FoundationTypes>
      </Torvid_FoundationClass>
    </Torvid_FoundationClasses>
  </Torvid_Config>
</BorlexClass>
)"_s;
}

// Each test gets a configuration of its own: SetUp parses the text into a separate root object and
// assigns that to the program-wide configuration, through which types, analyses and property
// definitions are found. Because this state is global, TearDown has to release it, or a change
// such as another DefaultUnitSystemGUID could reach the next test.
class TorvidFoundation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto loaded = TW_Borlex::CreateRoot<TWClass_Torvid_Config>();
        loaded->LoadFromClassXMLString(ConfigurationXml());
        AnalysisConfiguration().AssignClass(loaded.get());
        ASSERT_EQ(AnalysisConfiguration().Torvid_Analyses()->Count(), 2);
    }
    void TearDown() override { FreeAnalysisConfiguration(); }

    static TWClass_Torvid_FoundationType* Type(const QString& guid)
    {
        return AnalysisConfiguration().Torvid_FoundationClasses()->FoundFoundationType(guid);
    }
    // The predefined spudcan: a generator inside its type.
    static TWClass_TorvidO_Foundation* Predefined()
    {
        // Item(0) is "Standard can", read from the configuration text. It belongs to the type's
        // list and goes away with the configuration, so callers must neither delete it nor keep it
        // beyond the test.
        TWClass_Torvid_FoundationType* type = Type(u"{T-SPUD}"_s);
        return type ? type->PreDefinedFoundations()->Item(0) : nullptr;
    }
};

// Lists the values in stored order, so a comparison checks both selection and sequence. A value
// whose property has no definition appears as "?", because its definition pointer is null; the
// result test counts on this for {P-GONE}.
QStringList MacroNames(const TWClass_InputPropertiesValues& set)
{
    QStringList names;
    for (qsizetype i = 0; i < set.Count(); ++i)
        names << (set.Value(i)->PropertyDefinitions() ? set.Value(i)->PropertyDefinitions()->MacroName() : u"?"_s);
    return names;
}

// A section of the width and height.
void AddSection(TWClass_TorvidO_Foundation& foundation, const QString& width, const QString& height)
{
    // The new section is expected to hold SW and SH as soon as it is added, with no call of
    // PrepareProperties in between. The check comes before the two lookups because they
    // dereference what they find. A fatal failure here ends only this helper, and the calling test
    // goes on.
    auto* set = foundation.SubInputPropertyValues()->AddClassToCollection<TWClass_InputPropertiesValues>();
    ASSERT_EQ(MacroNames(*set), (QStringList{u"SW"_s, u"SH"_s}));
    set->GetPropertyValueByGUID(QStringView(WidthGUID).toString())->SetInputValue(width);
    set->GetPropertyValueByGUID(QStringView(HeightGUID).toString())->SetInputValue(height);
}

// A line of the recording in the device pixels of a world unit of 100 pixels.
QString Line(double x1, double y1, double x2, double y2)
{
    // Rounding happens after the scaling, so three decimals are enough in the expected world
    // coordinates: 8.533 becomes 853.3 and then 853, 13.867 becomes 1386.7 and then 1387. The
    // rectangles given to the drawing must yield the same 100 pixels per unit.
    return u"Line %1 %2 %3 %4"_s.arg(std::lround(x1 * 100)).arg(std::lround(y1 * 100)).arg(std::lround(x2 * 100)).arg(
        std::lround(y2 * 100));
}

QString KernelXml(const TWClass_TorvidO_Foundation& foundation, bool useInName, bool result)
{
    TBorlexXmlDocument document;
    _xmlNode* root = document.AddRoot(u"analysis"_s);
    foundation.TorvidXML(root, useInName, result);
    return QString::fromUtf8(document.ToBytes());
}

} // namespace TorvidFoundationTestDetail

using namespace TorvidFoundationTestDetail;

TEST_F(TorvidFoundation, APredefinedFoundationTakesTheValuesItsNormsAskOfItsType)
{
    TWClass_TorvidO_Foundation* foundation = Predefined();
    ASSERT_NE(foundation, nullptr);
    EXPECT_TRUE(foundation->IsGenerator());
    // The configuration prepared it: the model's choice with its default norm, the main values.
    ASSERT_EQ(foundation->TorvidO_Analyses()->Count(), 1);
    EXPECT_EQ(foundation->TorvidO_Analyses()->Item(0)->ModelNorms()->Item(0)->NormGUIDs(), u"{N-ISO}"_s);
    EXPECT_EQ(MacroNames(*foundation->InputPropertiesValues()), (QStringList{u"SHAPE"_s, u"RATIO"_s, u"LOAD"_s}));
    EXPECT_EQ(foundation->GetUserClassName(), u"Standard can"_s);
    EXPECT_EQ(foundation->GetFrameMainCaption(), u"Spudcan"_s);
    // A generator's sections are edited; the list is named by the type.
    EXPECT_EQ(foundation->SubInputPropertyValues()->GetUserClassName(), u"Spud Can Generator"_s);
    TCollectionOptions options;
    foundation->SubInputPropertyValues()->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_hideworkbutton));
    EXPECT_FALSE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_hidebuttons));
    TTW_ClipboardInfo info;
    foundation->SubInputPropertyValues()->GetClipboardInfo(nullptr, info);
    EXPECT_EQ(info.ItemClassName, u"Section"_s);
    EXPECT_TRUE(info.ClipboardInfo.testFlag(TClipInsertOption::tclpo_AddNewElement));
    // A new section has its values at once; without analyses nothing is asked any more.
    AddSection(*foundation, u"10"_s, u"2"_s);
    // What is asked is worked out from the analyses in PrepareProperties, so it is called after
    // they are removed. The section itself survives as Set(0); what goes are its values, including
    // the 10 and 2 entered just before.
    foundation->TorvidO_Analyses()->FreeAll();
    foundation->PrepareProperties();
    EXPECT_TRUE(MacroNames(*foundation->InputPropertiesValues()).isEmpty());
    EXPECT_TRUE(MacroNames(*foundation->SubInputPropertyValues()->Set(0)).isEmpty());
}

TEST_F(TorvidFoundation, VariationsAndKernelInputFollowTheTypesSections)
{
    struct Case
    {
        QString TypeGUID;
        bool Result;
        int Variations;
        QString Element;
        int SectionElements;
    };
    // A spudcan has 3 loads × 1 for the first section × 2 widths for the second, which makes 6
    // variations in generator and result form alike. The pad varies its load in the same way but
    // its sections do not count, which leaves 3. The expected element follows the type's section
    // name: "Spud Can Generator" loses its blanks in a generator, and also the word Generator in a
    // result.
    const Case cases[] = {
        {u"{T-SPUD}"_s, false, 6, u"<SpudCanGenerator>"_s, 2},
        {u"{T-SPUD}"_s, true, 6, u"<SpudCan>"_s, 2},
        // A type without sections ignores them in the count and the kernel input.
        {u"{T-PAD}"_s, false, 3, u"<Pads>"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TypeGUID.toStdString() + (c.Result ? " result" : " generator"));
        TWClass_TorvidO_Foundations* list = Type(c.TypeGUID)->PreDefinedFoundations();
        auto* foundation = list->AddClassToCollection<TWClass_TorvidO_Foundation>();
        foundation->SetName(u"Can A"_s);
        foundation->SetGUID(u"{F-A}"_s);
        // The order of the preparation matters. What is asked depends on type and norm together,
        // so the type GUID, the analysis and its chosen norm are all set before PrepareProperties
        // creates the values. Without them there would be no {P-LOAD} value to fetch further down.
        foundation->SetFoundationTypeGUID(c.TypeGUID);
        auto* analysis = foundation->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(u"{A-SPUD}"_s);
        analysis->PrepareModelNorms(false);
        // The sections exist whatever the type says: 2 × 1 variations.
        foundation->SubInputPropertyValues()->AddClassToCollection<TWClass_InputPropertiesValues>();
        foundation->SubInputPropertyValues()->AddClassToCollection<TWClass_InputPropertiesValues>();
        foundation->PrepareProperties();
        TWClass_InputPropertiesValues* sections[] = {foundation->SubInputPropertyValues()->Set(0),
                                                     foundation->SubInputPropertyValues()->Set(1)};
        for (TWClass_InputPropertiesValues* set : sections)
            ASSERT_EQ(set->Count(), c.TypeGUID == u"{T-SPUD}"_s ? 2 : 0);
        if (c.TypeGUID == u"{T-SPUD}"_s) {
            TWClass_InputPropertyValue* width = sections[1]->GetPropertyValueByGUID(QStringView(WidthGUID).toString());
            width->SetVariationType(TInputPropertyVariationType::ipnt_list);
            width->SetInputValueList(u"10,12"_s);
        }
        TWClass_InputPropertyValue* load = foundation->InputPropertiesValues()->GetPropertyValueByGUID(u"{P-LOAD}"_s);
        load->SetVariationType(TInputPropertyVariationType::ipnt_list);
        load->SetInputValueList(u"1,2,3"_s);
        EXPECT_EQ(foundation->VariationCount(), c.Variations);
        foundation->SetTreeName(u"Can A / 1"_s);
        foundation->SetVariationName(u"v1"_s);
        foundation->SetFullName(u"Spudcan Can A v1"_s);
        const QString xml = KernelXml(*foundation, true, c.Result);
        if (c.Result) {
            EXPECT_TRUE(xml.contains(uR"(<Action variation="v1" tree-name="Can A / 1" full-name="Spudcan Can A v1" name="Can A" guid="{F-A}">)"_s))
                << xml.toStdString();
        } else {
            EXPECT_TRUE(xml.contains(uR"(<ActionGenerator use-in-object-ids="yes" name="Can A" guid="{F-A}">)"_s))
                << xml.toStdString();
        }
        EXPECT_TRUE(xml.contains(uR"(<parameter guid="%1" name="foundationType" type="enum" value="%2"/>)"_s.arg(
            c.TypeGUID, Type(c.TypeGUID)->XMLName())))
            << xml.toStdString();
        // The closing bracket is part of the text counted. Without it the result's SpudCan would
        // also match the start of SpudCanGenerator, and the result case could pass with the wrong
        // element.
        EXPECT_EQ(xml.count(c.Element), c.SectionElements) << xml.toStdString();
        EXPECT_EQ(xml.count(u"name=\"load\""_s), 1) << xml.toStdString();
        // The spudcan type serves two cases, so the added foundation is removed from its list
        // before the next pass. Neither the pointer nor its sections and values may be used after
        // this line.
        list->Delete(foundation);
    }
}

TEST_F(TorvidFoundation, TheSpudcanSketchIsDrawnFromItsSections)
{
    TWClass_TorvidO_Foundation* foundation = Predefined();
    ASSERT_TRUE(foundation->HasClassEditPreview());
    EXPECT_FALSE(TW_Borlex::CreateRoot<TWClass_TorvidO_Foundation>()->HasClassEditPreview());
    {
        // Without sections: D 3, H 1, only leg and collar, in 4.2 × 1 world units.
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        // The context has no painter and notes each drawing call in the list instead. With 420 ×
        // 100 pixels one world unit is 100 pixels both ways. Around the centre 4.2 / 2 = 2.1 the
        // top edge is D / 3 = 1 wide, from 1.6 to 2.6, and the foot of the collar is D = 3 wide,
        // from 0.6 to 3.6. The line across the full width lies at y = 1.
        foundation->DrawSpudcanPreview(dc, QRect(0, 0, 420, 100), 0);
        EXPECT_EQ(recording, (QStringList{Line(1.6, 0, 2.6, 0), Line(1.6, 0, 0.6, 0.7), Line(0.6, 0.7, 0.6, 1),
                                          Line(2.6, 0, 3.6, 0.7), Line(3.6, 0.7, 3.6, 1), Line(0, 1, 4.2, 1)}));
    }
    AddSection(*foundation, u"10"_s, u"2"_s);
    AddSection(*foundation, u"16"_s, u"3"_s);
    // Sections are stacked from the tip upwards, below the collar of height 1. The tip lies at y =
    // 1 + 3 + 2 = 6. The first section, 10 wide and 2 high, ends at y = 4 with corners at 11.2 ±
    // 5; the second, 16 wide and 3 high, reaches y = 1 with corners at 11.2 ± 8. The drawing is
    // 1.4 × 16 = 22.4 wide, as it was 1.4 × 3 = 4.2 without sections.
    const QStringList sideView{Line(8.533, 0, 13.867, 0), Line(8.533, 0, 3.2, 0.7), Line(3.2, 0.7, 3.2, 1),
                               Line(13.867, 0, 19.2, 0.7), Line(19.2, 0.7, 19.2, 1), Line(0, 1, 22.4, 1),
                               Line(11.2, 6, 6.2, 4), Line(11.2, 6, 16.2, 4), Line(6.2, 4, 3.2, 1),
                               Line(16.2, 4, 19.2, 1)};
    {
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        foundation->DrawSpudcanPreview(dc, QRect(0, 0, 2240, 600), 0);
        EXPECT_EQ(recording, sideView);
    }
    {
        // The plan view of a circular can below: a circle around (11.2, 15.6) of radius 8, the
        // drawing 23.6 high.
        foundation->InputPropertiesValues()->GetPropertyValueByGUID(QStringView(ShapeGUID).toString())->SetInputValue(u"circular"_s);
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        foundation->DrawSpudcanPreview(dc, QRect(0, 0, 2240, 2360), TWClass_TorvidO_Foundation::PreviewPlanView);
        // The side view must come out unchanged above the plan view, because the taller rectangle
        // fits the taller drawing at the same scale. The circle starts 1.6 below the tip, so its
        // centre is at 6 + 1.6 + 8 = 15.6. Its box runs from 320 to 1920 and from 760 to 2360; the
        // recorded right and bottom edges are one pixel further.
        QStringList expected = sideView;
        expected << u"Ellipse 320 760 1921 2361"_s;
        EXPECT_EQ(recording, expected);
    }
}

TEST_F(TorvidFoundation, TheEditorDrawsTheSketchWithItsPlanView)
{
    TWClass_TorvidO_Foundation* foundation = Predefined();
    AddSection(*foundation, u"10"_s, u"2"_s);
    AddSection(*foundation, u"16"_s, u"3"_s);
    foundation->InputPropertiesValues()->GetPropertyValueByGUID(QStringView(ShapeGUID).toString())->SetInputValue(u"Triangular"_s);
    foundation->InputPropertiesValues()->GetPropertyValueByGUID(QStringView(RatioGUID).toString())->SetInputValue(u"2"_s);
    // A QImage starts with undefined pixels, so it is filled before painting; otherwise the
    // comparison would depend on leftover memory. The rectangle used below leaves a margin of 10
    // pixels on each side.
    QImage image(240, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setPen(QPen(QColor(0, 0, 160), 2));
        // The editor's panel asks for mode 1.
        foundation->DrawClassEditPreview(painter, QRect(10, 10, 220, 180), 1);
    }
    EXPECT_TRUE(ImageMatchesReference(image, u"torvid-spudcan-preview"_s));
}

TEST_F(TorvidFoundation, AnEarlierSpudcanWithoutAnalysesGetsOneWithItsPresetNorms)
{
    struct Case
    {
        QString Analyses;
        QStringList Expected;
    };
    // The first case expects a single string with two norms, so one analysis that holds both and
    // not one analysis per norm. In the second case the list element is present but empty; its
    // presence alone is enough to prevent the addition.
    const Case cases[] = {
        {QString(), {u"{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}"_s}},
        // With its analyses nothing is added.
        {uR"(<TorvidO_Analyses ID="8"/>)"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Analyses.toStdString());
        auto foundation = TW_Borlex::CreateRoot<TWClass_TorvidO_Foundation>();
        foundation->LoadFromClassXMLString(
            uR"(<?xml version="1.0" encoding="UTF-8"?><BorlexClass Version="1.0"><TorvidO_Action P01ST="Old can" P05ST="%1">%2</TorvidO_Action></BorlexClass>)"_s
                .arg(QStringView(OldSpudcanGUID).toString(), c.Analyses));
        foundation->WObjectClassData_AfterLoad();
        QStringList norms;
        for (qsizetype i = 0; i < foundation->TorvidO_Analyses()->Count(); ++i) {
            EXPECT_EQ(foundation->TorvidO_Analyses()->Item(i)->GUID(), QStringView(OldSpudcanGUID).toString());
            // Both preset norms are expected and not {N-OTHER}, though that one carries the
            // default mark. An analysis added with the ordinary default choice would therefore
            // fail here.
            norms << foundation->TorvidO_Analyses()->Item(i)->ModelNorms()->Item(0)->NormGUIDs();
        }
        EXPECT_EQ(norms, c.Expected);
    }
}

TEST_F(TorvidFoundation, AFoundationObjectIsMadeAGeneratorFromTheTemplateAndAResultShowsEveryValue)
{
    auto* foundationTemplate = static_cast<TWClass_TorvidO_Foundation*>(AnalysisConfiguration().FoundationTemplate());
    ASSERT_TRUE(foundationTemplate->InheritsFrom(TWClass_TorvidO_Foundation::StaticClass()));
    foundationTemplate->SetName(u"New foundation"_s);
    foundationTemplate->SetIsConfigCustom(true);
    AnalysisConfiguration().DefaultUnitSystemGUID = u"{S-CUSTOM}"_s;

    // The tables are described before Check, and the rows are added after it. IsClassData marks
    // the second table as one whose content is a class object. The foundation under test is that
    // object, and the test holds only a plain pointer to it.
    LayerTestSupport::TLayerObject object(u"W1GRACTN"_s);
    object.AddTable(u"W1GROOPT"_s, 1, {u"OBJECTGUID"_s, u"OBJECTOPT"_s, u"SHORTNAME"_s, u"RESOBJNAME"_s});
    object.AddTable(u"W1GRACTN"_s, 16, {})->Description()->SetIsClassData(true);
    object.Check();
    object.Add(u"HEAD"_s, {});
    object.Add(u"W1GROOPT"_s, {});
    TWClass_Table* table = object->TABLES_TableNeeded(u"W1GRACTN"_s);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->TableClassData(), nullptr);
    ASSERT_TRUE(table->TableClassData()->InheritsFrom(TWClass_TorvidO_Foundation::StaticClass()));
    auto* foundation = static_cast<TWClass_TorvidO_Foundation*>(table->TableClassData());

    // Creation turns the object into an input object: OBJECTOPT becomes 1, and a fresh GUID goes
    // both to the foundation and to the OBJECTGUID field. The name is taken from the template, the
    // GUID is not, and the unit system is the default set above.
    foundation->WObjectClassData_AfterCreate(false);
    EXPECT_EQ(object->GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s), 1);
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"OBJECTGUID"_s), foundation->GUID());
    EXPECT_NE(foundation->GUID(), foundationTemplate->GUID());
    EXPECT_EQ(object->GENDATA_GetLongName(), u"New foundation"_s);
    EXPECT_EQ(foundation->UnitSystemGUID(), u"{S-CUSTOM}"_s);
    EXPECT_TRUE(foundation->IsGenerator());
    foundation->WObjectClassData_SetVersion(QString());
    EXPECT_EQ(foundation->WObjectClassData_GetVersion(), u"2.5"_s);

    // As a result it binds its values to the whole configured list, hides what the configuration no
    // longer has, and none can be edited or varied.
    object->GENDATA_SetFieldContentInteger(u"OBJECTOPT"_s, 2, true);
    foundation->SetFoundationTypeGUID(u"{T-SPUD}"_s);
    foundation->SetTreeName(u"Can / 3"_s);
    TWClass_InputPropertiesValues* values = foundation->InputPropertiesValues();
    // The three values carry nothing but a property GUID and are added against the configured
    // order, with one GUID the configuration lacks. After loading they must stand in the order of
    // the definitions with the unknown one last: GONE, UNUSED, SHAPE becomes SHAPE, UNUSED, "?".
    values->FreeAll();
    for (const QString& guid : {u"{P-GONE}"_s, u"{P-UNUSED}"_s, QStringView(ShapeGUID).toString()}) {
        auto* value = values->AddClassToCollection<TWClass_InputPropertyValue>();
        value->SetPVString(TWClass_InputPropertyValue::PropPropertyGUID, guid);
    }
    foundation->WObjectClassData_AfterLoad();
    EXPECT_FALSE(foundation->IsGenerator());
    EXPECT_EQ(object->GENDATA_GetLongName(), u"Can / 3"_s);
    EXPECT_EQ(object->GENDATA_GetShortName(), u"Can / 3"_s);
    ASSERT_EQ(MacroNames(*values), (QStringList{u"SHAPE"_s, u"UNUSED"_s, u"?"_s}));
    EXPECT_TRUE(values->Value(0)->Visible);
    EXPECT_FALSE(values->Value(0)->AllowEdit);
    EXPECT_FALSE(values->Value(2)->Visible);
    TCollectionOptions options;
    foundation->SubInputPropertyValues()->GetCollectionClassInfo(options);
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(TCollectionFrameOption::tcfb_hidebuttons));
    foundation->RefreshFieldContentOnSVObject();
    EXPECT_EQ(object->GENDATA_GetFieldContent(u"RESOBJNAME"_s), u"Can / 3"_s);
}

TEST(TorvidFoundationStream, RecordsWrittenByTheStandInsResaveByteForByte)
{
    const QString xml = uR"(<?xml version="1.0" encoding="UTF-8"?>
<BorlexClass Version="1.0">
  <TorvidO_Action P01ST="Can" P02ST="{F-1}" P05ST="{T-SPUD}" P06ST="Note" P07ST="Can / 1" P09ST="{S-1}" P10BY="1" P11ST="v" P12ST="Full" P13ST="2.5">
    <InputPropertiesValues ID="3"><InputPropertyValue P01ST="{P-LOAD}" P02ST="12.5"/></InputPropertiesValues>
    <InputPropertiesValuesCollection ID="4"><InputPropertiesValues/></InputPropertiesValuesCollection>
    <TorvidO_Analyses ID="8"><TorvidO_Analyse P01ST="{A-SPUD}"/></TorvidO_Analyses>
  </TorvidO_Action>
</BorlexClass>
)"_s;
    // A record in the order of its idents, as stored objects hold it, read and written by the
    // stand-in.
    auto source = TW_Borlex::CreateRoot<TWClass_TorvidO_Foundation>();
    source->LoadFromClassXMLString(xml);
    const QByteArray stored = source->SaveToBytes();
    QByteArray written;
    {
        TW_ClassRegistry registry;
        RegisterWithStandIns(registry, {810});
        TW_ClassRegistryScope scope(registry);
        std::unique_ptr<TW_Borlex> standIn = registry.CreateClassByNumber(810);
        ASSERT_TRUE(standIn->ClassType().IsStandIn());
        standIn->LoadFromBytes(stored);
        written = standIn->SaveToBytes();
    }
    EXPECT_EQ(written, stored);
    auto foundation = TW_Borlex::CreateRoot<TWClass_TorvidO_Foundation>();
    foundation->LoadFromBytes(written);
    EXPECT_EQ(foundation->Name(), u"Can"_s);
    EXPECT_EQ(foundation->UnitSystemGUID(), u"{S-1}"_s);
    EXPECT_TRUE(foundation->IsConfigCustom());
    EXPECT_EQ(foundation->ConfigVersion(), u"2.5"_s);
    EXPECT_EQ(foundation->InputPropertiesValues()->Value(0)->InputValue(), u"12.5"_s);
    // The record brings its analyses along, so loading it must not add the preset ones; an added
    // analysis would change the bytes saved below.
    EXPECT_FALSE(foundation->AnalysesAdded);
    EXPECT_EQ(foundation->SaveToBytes(), written);
    // The class is stored under its earlier name, which loads.
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_TorvidO_Action"_s), 810);
    EXPECT_EQ(TW_ClassRegistry::Current().GetBorlexClassGUID(u"TWClass_TorvidO_Actions"_s), 813);
}
