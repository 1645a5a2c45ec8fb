#include "import/legacy/convert/TLegacyLocationObjectConverter.h"

#include "foundation/model/TSReader.h"
#include "import/legacy/TLegacyObjectTypes.h"
#include "import/legacy/TLegacyRead.h"
#include "import/legacy/convert/TLegacyObjectTypeConverter.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

void ConvertLegacyLocationObject(TSObject& root, TW_Borlex& target)
{
    ConvertLegacyLocationObject(root, target, false);
}

void ConvertLegacyLocationObject(TSObject& root, TW_Borlex& target, bool prepare)
{
    auto* legacy = LegacyCastOrBad<TSVO_LOCOBJ>(root);
    auto* object = LegacyCastOrBad<TWClass_BorlexObject>(target);
    TWClass_BorlexObjectParams* params = object->Params();
    params->SetProjectID(legacy->PrjIDCreate);
    params->SetLocationID(static_cast<uint32_t>(legacy->LOCID));
    params->SetINVID(legacy->LoadedINVID);
    params->SetObjectTypeUnits(legacy->ImperialUnits ? twotu_imperial : twotu_metric);
    if (legacy->SVLTP) {
        TWClass_ObjectTypeDefinitions* definitions = object->ObjectTypeDefinitions();
        ConvertOldObjectTypeDefinitions(*legacy->SVLTP, *definitions);
        // The tables are found through the checked structures.
        definitions->CheckObjectTypeStructures();
    }
    for (int t = 0; legacy->AllTables && t < legacy->AllTables->Count(); ++t) {
        const auto* data = legacy->AllTables->AtAs<TSVO_ListData>(t);
        // Data of a table the object type does not describe has no place to go.
        if (!data || !data->TabData || !object->TABLES_FindStructure(data->Descriptor))
            continue;
        TWClass_Table* table = object->TABLES_TableNeeded(data->Descriptor);
        if (!table)
            continue;
        const qsizetype fields = table->TableStructure()->FieldDefs()->Count();
        for (int r = 0; r < data->TabData->Count(); ++r) {
            const auto* list = data->TabData->AtAs<TSVO_Liste>(r);
            if (!list || !list->Data)
                continue;
            TWClass_Record* record = table->AppendRecord();
            for (int e = 0; e < list->Data->Count(); ++e) {
                const auto* entry = list->Data->AtAs<TSVO_ListEntry>(e);
                if (entry && entry->Idx >= 0 && entry->Idx < fields)
                    record->SetValue(entry->Idx, entry->HDat);
            }
        }
    }
    if (prepare)
        object->RUNTIME_Prepare();
}
