// The ground descriptions of a borehole type whose layer table is kept as class data: the
// configuration of the system library serves the table, and a described layer is stored and read
// back through the project database.

#include "ObjectEditorTestSupport.h"

#include "database/schema/TPJO_Database.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ObjectEditorTestSupport;

namespace {

const QString GroundBorehole = u"GBOREHOLE"_s;

TWClass_UGL_ObjectGroundDescription* GroundDescription(TWClass_BorlexObject& object)
{
    TWClass_Table* table = object.TABLES_TableNeeded(u"W1GROUND"_s);
    return table ? dynamic_cast<TWClass_UGL_ObjectGroundDescription*>(table->TableClassData()) : nullptr;
}

} // namespace

TEST(ObjectEditorGroundDescription, TheShippedConfigurationServesTheTableAndALayerReadsBack)
{
    TEditorSite site;
    ASSERT_NE(site.Physical, nullptr);
    RegisterGroundBoreholeType(site, GroundBorehole);
    const TWClass_UGL_Conf* configuration = TUGLConfigs::Current()->FindUGL(u"W1GROUND"_s);
    ASSERT_NE(configuration, nullptr) << "the system library's W1GROUND.UGL was not loaded";
    ASSERT_GT(configuration->UGL_Conf_Standards()->Count(), 0);

    TObjectDatabaseAccess access(*site.Physical, site.Database);
    const int32_t id = access.OBJECT_AddNewToProject(GroundBorehole, ProjectID);
    access.OBJECT_ReplaceObjectGeneralData(ProjectID, id, {u"LONGNAME=BH G"_s});
    std::unique_ptr<TWClass_BorlexObject> object = site.Stored(id);
    ASSERT_NE(object, nullptr);
    TWClass_UGL_ObjectGroundDescription* description = GroundDescription(*object);
    ASSERT_NE(description, nullptr);
    auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->SetStandardGUID(configuration->UGL_Conf_Standards()->Item(0)->GUID());
    ASSERT_EQ(borehole->UGL_Config(), configuration);
    ASSERT_NE(borehole->UGL_Config_Standard(), nullptr);
    borehole->LayerData()->AddLayer(1.5);
    object->TABLES_SetAllUpdStatus();
    access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);

    std::unique_ptr<TWClass_BorlexObject> stored = site.Stored(id);
    ASSERT_NE(stored, nullptr);
    TWClass_UGL_ObjectGroundDescription* read = GroundDescription(*stored);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->UGL_Boreholes()->Count(), 1);
    const TWClass_UGL_Borehole* readBorehole = read->UGL_Boreholes()->Item(0);
    EXPECT_EQ(readBorehole->UGL_Config(), configuration);
    EXPECT_EQ(readBorehole->StandardGUID(), configuration->UGL_Conf_Standards()->Item(0)->GUID());
    ASSERT_EQ(readBorehole->LayerData()->UGL_Layers()->Count(), 1);
    EXPECT_DOUBLE_EQ(readBorehole->LayerData()->UGL_Layers()->Item(0)->Bottom(), 1.5);
}
