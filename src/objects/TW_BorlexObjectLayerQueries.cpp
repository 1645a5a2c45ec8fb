// The location object's side of the ground descriptions, the layer queries and the dynamic
// measurement tables. The syntax class of the object type checks a layer record through the layer
// queries' services. The ground-description boreholes are reached through their hook; the dynamic
// measurement data are kept by the object as content it does not read yet: the operations on them
// find nothing, and the layer-query texts work on the layer pictures alone.
#include "objects/TW_BorlexObject.h"

#include "objects/IBorlexObjectGroundDescriptions.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "logdata/TSVO_LayerPics.h"
#include "logdata/TSVO_LayerTexts.h"
#include "objects/IBorlexLayerQueryServices.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void TWClass_BorlexObject::SVQ_GroundDescriptionPrepareTable(const QString& dataSource,
                                                             TWClass_Table& layerTable) const
{
    // "descriptor" or "descriptor:description type macro".
    const qsizetype colon = dataSource.indexOf(u':');
    const TWClass_Table* table = TABLES_FindTable(colon >= 0 ? dataSource.left(colon) : dataSource);
    const TW_Borlex* classData = table ? table->TableClassData() : nullptr;
    if (classData)
        IBorlexObjectGroundDescriptions::Current().PrepareLayerTable(
            *classData, colon >= 0 ? dataSource.mid(colon + 1) : QString(), layerTable);
}

bool TWClass_BorlexObject::SVQ_CalcWLQTexte(const QString& txFormel, const TSVO_LayerPics* dinPics,
                                            TSVO_LayerTexts& resTxte)
{
    if (!dinPics || dinPics->Count() == 0)
        return false;
    TLTO_CalculatedLocTypeVars calcVars;
    // Plain field names do not resolve against this empty structure; variables and table-qualified
    // references do.
    auto emptyStructure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    const double elevation = GENDATA_GetElevation();
    for (const TSVO_LayerPic* picture : *dinPics) {
        auto* text = new TSVO_LayerText(const_cast<TWClass_Record*>(picture->LayerRecord), picture->LG);
        resTxte.Insert(text);
        const TWClass_Record* record = picture->LayerRecord;
        if (!record)
            continue;
        try {
            calcVars.SetLAYERInfo(record->GetValueReal(3), record->GetValueReal(4), elevation, 1.0, 2);
        } catch (const std::exception&) {
            // The variables stay as they were.
        }
        text->TheText =
            TRANSLATE_RecordData(txFormel, 0, record, emptyStructure.get(), &calcVars, TSVO_TransOpts());
    }
    return resTxte.Count() > 0;
}

void TWClass_BorlexObject::SVQ_GroundDescriptionCreateAGSLegend(const QString& /*descriptionTypeDesc*/,
                                                                QString& result)
{
    result.clear();
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString folder = config ? config->ConfigSystem()->SyslibFolder() : QString();
    const QString file = Ext_SystemLibraryFilePath(folder, u"AGSLEGEND.WLQ"_s);
    if (!QFileInfo::exists(file)) {
        result = LocalizedStringFmt(3692, {file});
        return;
    }
    // The classification runs the layer queries, which this program does not evaluate yet.
    throw EBorlexError::CreateRes(10297);
}

int32_t TWClass_BorlexObject::SVQ_GetSyntaxWLS(const QString& desc) const
{
    return IBorlexLayerQueryServices::Current().GetSyntaxOperationID(ObjectDescriptor(), desc);
}

int32_t TWClass_BorlexObject::SVQ_GetSyntaxGLS(const QString& /*desc*/) const
{
    return -1;
}

void TWClass_BorlexObject::SVQ_CheckSchichtSyntaxWLS(const QString& desc, const TWClass_Table& table,
                                                     QString& result, const TWClass_Record& record) const
{
    result = IBorlexLayerQueryServices::Current().CheckSchichtSyntaxWLS(*this, desc, table, record);
}

void TWClass_BorlexObject::SVQ_CheckSchichtSyntaxGLS(const QString& /*desc*/, const TWClass_Table& /*table*/,
                                                     QString& result, const TWClass_Record& /*record*/) const
{
    result.clear();
}

namespace TWBorlexObjectLayerQueriesDetail {

// The class data of the object's ground-description table; none without that table.
const TW_Borlex* GroundDescriptionClassData(const TWClass_BorlexObject& object)
{
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    const QString descriptor =
        definitions ? definitions->GetObjectGroundDescriptionStructureDescriptor(object.ObjectDescriptor())
                    : QString();
    const TWClass_Table* table = descriptor.isEmpty() ? nullptr : object.TABLES_FindTable(descriptor);
    return table ? table->TableClassData() : nullptr;
}

} // namespace TWBorlexObjectLayerQueriesDetail

bool TWClass_BorlexObject::UGL_Borehole_InvalidConfigFile() const
{
    const TW_Borlex* classData = TWBorlexObjectLayerQueriesDetail::GroundDescriptionClassData(*this);
    return classData && IBorlexObjectGroundDescriptions::Current().InvalidConfigFile(*classData);
}

void TWClass_BorlexObject::UGL_AddDescriptionTypesListToSamples(TBorlexStringList& list,
                                                                const QString& mesKennung) const
{
    if (const TW_Borlex* classData = TWBorlexObjectLayerQueriesDetail::GroundDescriptionClassData(*this))
        IBorlexObjectGroundDescriptions::Current().AddDescriptionTypesListToSamples(*classData, list, mesKennung);
}

void TWClass_BorlexObject::DYNMESDATA_BuildParameters(TWClass_BorlexTree& /*tree*/,
                                                      TWClass_BorlexTreeNode* /*parentNode*/,
                                                      TLTO_BuildFieldListOptions /*options*/,
                                                      const QString& /*dataTableDesc*/) const
{
}

void TWClass_BorlexObject::DYNMESDATA_AddTableNames(TBorlexStringList& /*list*/) const {}

TWClass_Table* TWClass_BorlexObject::DYNMESDATA_FindTable(const QString& /*dataTableDesc*/) const
{
    return nullptr;
}

void TWClass_BorlexObject::LAYERS_AddGroundUnitData(TWClass_Table& /*dataTable*/,
                                                    TWClass_Table& /*depthTable*/,
                                                    const QString& /*groundUnitField*/) const
{
}

void TWClass_BorlexObject::LAYERS_UGL_GetMinMaxDepth(double& /*top*/, double& /*bottom*/) const {}
