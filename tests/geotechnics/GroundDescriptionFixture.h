#pragma once

// The example configuration of the ground-description tests and a described borehole in a table
// of its own, registered as the program registers configurations.

#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "schema/tables/TW_Table.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

class TWClass_TableStructure;
class TWClass_UGL_Borehole;
class TWClass_UGL_Conf_Standard;
class TWClass_UGL_Layer;
class TWClass_UGL_ObjectGroundDescription;
class TWClass_UGL_Sample;
class TWClass_UGL_SubLayer;

// The shipped stylesheets (syslib/grounddescriptions).
QString ExampleMainLayerStylesheet();
QString ExampleSubLayerStylesheet();
QString ExampleStylesheetFile(const QString& name);

// Standard 1 "Example (BS 5930 style)": properties 1 principal soil type, 2 density, 3 colour,
// 26 BGS code (without dictionaries unless asked), ground types 1 coarse, 2 fine, 3 made ground
// linking 1, 2, 3 (made ground: 1 and 3), and the shipped stylesheets.
std::unique_ptr<TWClass_UGL_Conf> BuildExampleConfiguration();
TWClass_UGL_Conf_Standard* AddStandard(TWClass_UGL_Conf& configuration, uint16_t guid, const QString& name);

// An empty dictionary registration of the folder (which has no registration file), installed.
void LoadEmptyDictionaryRegistration(const QString& folder);

// A test with the registry installed and emptied, and a borehole of the "W1GROUND" table.
class GroundDescriptionTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the configuration under "W1GROUND".
    TWClass_UGL_Conf& Register(std::unique_ptr<TWClass_UGL_Conf> configuration);
    // The table "W1GROUND" with DEPTHTO (m, 2 decimals) and, when sampleUnit is not empty,
    // SMPLENGTH in that unit with the decimals; its class data holds one borehole of standard 1.
    TWClass_UGL_Borehole& MakeBorehole(const QString& sampleUnit = QString(), int sampleDecimals = 0,
                                       bool withDepthField = true);
    TWClass_UGL_Layer& AddLayer(double bottom, uint16_t groundType = 1, const QString& soil = QString(),
                                const QString& density = QString(), const QString& colour = QString());
    TWClass_UGL_SubLayer& AddSubLayer(TWClass_UGL_Layer& layer);
    TWClass_UGL_Sample& AddSample(const QString& invid, double top, double bottom);
    TWClass_UGL_Layer& AddSampleLayer(TWClass_UGL_Sample& sample, double bottom, const QString& text = QString());
    static void SetProperty(TW_Borlex& descriptionOwner, qsizetype groundTypeIndex, uint16_t property,
                            const QString& value);

    std::unique_ptr<TWClass_Table> FTable;
    TWClass_UGL_Borehole* FBorehole = nullptr;
};
