#include "BorlexTestSupport.h"
#include "ObjectTestSupport.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItem.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ObjectConverterTest {

// A source of the older type: master data, two layer-like tables that both hold a STRAT field,
// filters.
std::unique_ptr<TWClass_BorlexObject> Source()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(7);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"OLDTYPE"_s);
    AddObjectTestTable(definitions, u"OLDTYPE"_s, u"OLDHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"NOTE"_s, u"BOHRVERF"_s});
    AddObjectTestTable(definitions, u"OLDTYPE"_s, u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, QString(), {u"STRAT"_s});
    AddObjectTestTable(definitions, u"OLDTYPE"_s, u"OTHERGEO"_s, 9, u"LOCPRBS"_s, u"PRB"_s, {u"STRAT"_s});
    AddObjectTestTable(definitions, u"OLDTYPE"_s, u"FILTERS"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    AddObjectTestTable(definitions, u"OLDTYPE"_s, u"SOUNDREG"_s, 10, u"SNDREG"_s, QString(), {u"PARDESC"_s});
    definitions.CheckObjectTypeStructures();
    return object;
}

// The converter as a new object of the destination type.
std::unique_ptr<TWClass_BorlexObjectConverter> Converter()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    object->Params()->SetProjectID(u"PRJ002"_s);
    object->Params()->SetLocationID(9);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"NEWTYPE"_s);
    AddObjectTestTable(definitions, u"NEWTYPE"_s, u"NEWHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"NOTE"_s, u"REMARK"_s, u"FLAG"_s, u"ORIGIN"_s});
    AddObjectTestTable(definitions, u"NEWTYPE"_s, u"S3SCHDAT"_s, 2, u"LOCDEPTH"_s, QString(), {u"ST"_s});
    AddObjectTestTable(definitions, u"NEWTYPE"_s, u"FILTERS"_s, 8, u"ASBFILTR"_s, u"FIL"_s, {u"KIND"_s});
    AddObjectTestTable(definitions, u"NEWTYPE"_s, u"S3SNDREG"_s, 10, u"SNDREG"_s, QString(), {u"PARDESC"_s});
    definitions.CheckObjectTypeStructures();
    return object;
}

TWClass_DictCodeTransformDictionary* AddMap(TWClass_DictCodeTransformer& transformer, const QString& input,
                                            const QString& output, const QString& table)
{
    TWClass_DictCodeTransformDictionary* map = transformer.DictCodeTransformDictionaries()->AddPair(input, output);
    map->SetInputTableName(table);
    return map;
}

TWClass_Record* Record(TWClass_Table& table, const QList<std::pair<QString, QString>>& values)
{
    TWClass_Record* record = table.AppendRecord();
    for (const auto& [name, value] : values)
        record->SetValue(name, value);
    return record;
}

TEST(ObjectConverter, IsClass1237AndCopiesTheFieldMapsItIsGiven)
{
    const std::unique_ptr<TW_Borlex> created = TW_ClassRegistry::Current().CreateClassByNumber(1237);
    ASSERT_NE(dynamic_cast<TWClass_BorlexObjectConverter*>(created.get()), nullptr);
    auto converter = Converter();
    EXPECT_EQ(converter->DictTransformer(), nullptr);
    auto maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    AddMap(*maps, u"NOTE"_s, u"REMARK"_s, u"NEWHEAD"_s);
    converter->CONVERT_InitTransformer(maps.get());
    ASSERT_NE(converter->DictTransformer(), nullptr);
    // Later changes of the configuration leave the conversion alone.
    AddMap(*maps, u"X"_s, u"Y"_s, u"NEWHEAD"_s);
    EXPECT_EQ(converter->DictTransformer()->DictCodeTransformDictionaries()->Count(), 1);
    converter->CONVERT_InitTransformer(nullptr);
    EXPECT_EQ(converter->DictTransformer(), nullptr);
}

TEST(ObjectConverter, FieldMapsByTableAndSourceField)
{
    auto source = Source();
    auto converter = Converter();
    TWClass_Table* layers = source->TABLES_TableNeeded(u"TRMSVGEO"_s);
    TWClass_Table* others = source->TABLES_TableNeeded(u"OTHERGEO"_s);
    TWClass_Table* destination = converter->TABLES_TableNeeded(u"S3SCHDAT"_s);
    auto maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    // The source table named in any letter case.
    AddMap(*maps, u"trmsvgeo.STRAT"_s, u"ST"_s, u"S3SCHDAT"_s);
    converter->CONVERT_InitTransformer(maps.get());

    Record(*layers, {{u"STRAT"_s, u"qh"_s}});
    Record(*layers, {{u"STRAT"_s, u"qp"_s}});
    Record(*layers, {{u"STRAT"_s, u"t"_s}});
    Record(*others, {{u"STRAT"_s, u"q"_s}});
    // A destination shorter than the source takes the first records only.
    destination->AppendRecord();
    destination->AppendRecord();
    converter->ApplyFieldMaps(others, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), QString());
    converter->ApplyFieldMaps(layers, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), u"qh"_s);
    EXPECT_EQ(destination->GetRecord(1)->GetValue(u"ST"_s), u"qp"_s);
    EXPECT_EQ(destination->RecordCount(), 2);

    // Without its table the map is for every source, unless only qualified maps apply.
    maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    AddMap(*maps, u"STRAT"_s, u"ST"_s, u"S3SCHDAT"_s);
    converter->CONVERT_InitTransformer(maps.get());
    converter->ApplyFieldMaps(others, destination, true);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), u"qh"_s);
    converter->ApplyFieldMaps(others, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), u"q"_s);
    // A map of another table is passed over, unless the transformer names the table.
    maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    AddMap(*maps, u"STRAT"_s, u"ST"_s, u"OTHER"_s);
    converter->CONVERT_InitTransformer(maps.get());
    converter->ApplyFieldMaps(layers, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), u"q"_s);
    maps->SetDstTabName(u"S3SCHDAT"_s);
    converter->CONVERT_InitTransformer(maps.get());
    converter->ApplyFieldMaps(layers, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"ST"_s), u"qh"_s);
}

TEST(ObjectConverter, FieldMapsWriteCodesDefaultsAndLinkedFields)
{
    auto source = Source();
    auto converter = Converter();
    TWClass_Table* head = source->TABLES_TableNeeded(u"OLDHEAD"_s);
    TWClass_Table* destination = converter->TABLES_TableNeeded(u"NEWHEAD"_s);
    Record(*head, {{u"LONGNAME"_s, u"B 12"_s}, {u"NOTE"_s, u"C"_s}, {u"BOHRVERF"_s, u"T"_s}});
    Record(*destination, {{u"REMARK"_s, u"vorher"_s}, {u"LONGNAME"_s, u"kept"_s}});

    auto maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    // Written only into an empty field.
    AddMap(*maps, u"NOTE"_s, u"LONGNAME"_s, u"NEWHEAD"_s)->SetNeedDestEmpty(true);
    // A value that no item maps stays as it is.
    TWClass_DictCodeTransformDictionary* note = AddMap(*maps, u"NOTE"_s, u"NOTE"_s, u"NEWHEAD"_s);
    note->DictCodeTransformItems()->AddItem(u"A"_s, u"B"_s);
    note->SetLinkedAction(u"FLAG=1"_s);
    // A code that goes to another field, with the source field's name in front.
    TWClass_DictCodeTransformDictionary* method = AddMap(*maps, u"BOHRVERF"_s, u"NOTE"_s, u"NEWHEAD"_s);
    TWClass_DictCodeTransformItem* item = method->DictCodeTransformItems()->AddItem(u"T"_s, u"TB"_s);
    item->SetAlternativField(u"REMARK"_s);
    item->SetUseDescriptionTag(true);
    // A missing source field gives the default.
    AddMap(*maps, u"NOSUCH"_s, u"ORIGIN"_s, u"NEWHEAD"_s)->SetDefaultValue(u"unbenannt"_s);
    converter->CONVERT_InitTransformer(maps.get());
    converter->ApplyFieldMaps(head, destination, false);

    const TWClass_Record* record = destination->GetRecord(0);
    EXPECT_EQ(record->GetValue(u"LONGNAME"_s), u"kept"_s);
    EXPECT_EQ(record->GetValue(u"NOTE"_s), u"C"_s);
    EXPECT_EQ(record->GetValue(u"FLAG"_s), u"1"_s);
    EXPECT_EQ(record->GetValue(u"REMARK"_s), u"vorher, BOHRVERF: TB"_s);
    EXPECT_EQ(record->GetValue(u"ORIGIN"_s), u"unbenannt"_s);

    // Appended with ", " to what is there.
    maps = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    AddMap(*maps, u"LONGNAME"_s, u"NOTE"_s, u"NEWHEAD"_s)->SetAppendContent(true);
    converter->CONVERT_InitTransformer(maps.get());
    converter->ApplyFieldMaps(head, destination, false);
    EXPECT_EQ(destination->GetRecord(0)->GetValue(u"NOTE"_s), u"C, B 12"_s);
}

TEST(ObjectConverter, TheGeneralConversion)
{
    auto source = Source();
    auto converter = Converter();
    Record(*source->TABLES_TableNeeded(u"OLDHEAD"_s), {{u"LONGNAME"_s, u"B 12"_s}, {u"NOTE"_s, u"alt"_s}});
    Record(*source->TABLES_TableNeeded(u"TRMSVGEO"_s), {{u"STRAT"_s, u"qh"_s}});
    Record(*source->TABLES_TableNeeded(u"FILTERS"_s), {{u"KIND"_s, u"Kies"_s}});
    Record(*source->TABLES_TableNeeded(u"SOUNDREG"_s), {{u"PARDESC"_s, u"qc"_s}});

    auto conversion = TW_Borlex::CreateRoot<TWClass_ObjectConversion>();
    AddMap(*conversion->GenCodeTransformer(), u"NOTE"_s, u"REMARK"_s, u"NEWHEAD"_s);
    // Maps of a table copied by name do not run.
    auto* filters = conversion->DictTransformers()->AddClassToCollection<TWClass_DictCodeTransformer>();
    filters->SetDstTabName(u"FILTERS"_s);
    AddMap(*filters, u"KIND"_s, u"KIND"_s, u"FILTERS"_s)->SetDefaultValue(u"never"_s);
    filters->DictCodeTransformDictionaries()->Pair(0)->SetInputFieldName(u"NOSUCH"_s);
    auto* layers = conversion->DictTransformers()->AddClassToCollection<TWClass_DictCodeTransformer>();
    layers->SetDstTabName(u"s3schdat"_s);
    AddMap(*layers, u"STRAT"_s, u"ST"_s, u"S3SCHDAT"_s);
    auto* soundings = conversion->DictTransformers()->AddClassToCollection<TWClass_DictCodeTransformer>();
    soundings->SetDstTabName(u"S3SNDREG"_s);

    converter->CONVERT_ObjectConvert(*source, *conversion);
    const TWClass_Table* head = converter->TABLES_FindTable(u"NEWHEAD"_s);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->RecordCount(), 1);
    EXPECT_EQ(head->GetRecord(0)->GetValue(u"LONGNAME"_s), u"B 12"_s);
    EXPECT_EQ(head->GetRecord(0)->GetValue(u"REMARK"_s), u"alt"_s);
    const TWClass_Table* filterTable = converter->TABLES_FindTable(u"FILTERS"_s);
    ASSERT_NE(filterTable, nullptr);
    ASSERT_EQ(filterTable->RecordCount(), 1);
    EXPECT_EQ(filterTable->GetRecord(0)->GetValue(u"KIND"_s), u"Kies"_s);
    const TWClass_Table* layerTable = converter->TABLES_FindTable(u"S3SCHDAT"_s);
    ASSERT_NE(layerTable, nullptr);
    ASSERT_EQ(layerTable->RecordCount(), 1);
    EXPECT_EQ(layerTable->GetRecord(0)->GetValue(u"ST"_s), u"qh"_s);
    // A sounding register the maps run on is a measurement.
    const TWClass_Table* register_ = converter->TABLES_FindTable(u"S3SNDREG"_s);
    ASSERT_NE(register_, nullptr);
    ASSERT_EQ(register_->RecordCount(), 1);
    EXPECT_EQ(register_->GetRecord(0)->GetValue(2), u"1"_s);
    EXPECT_EQ(register_->GetRecord(0)->GetValue(3), u"Messung"_s);
    // The transformer of the last table converted (the layers) stays the current one.
    ASSERT_NE(converter->DictTransformer(), nullptr);
    EXPECT_EQ(converter->DictTransformer()->DstTabName(), u"s3schdat"_s);
}

} // namespace ObjectConverterTest
