/*
 * Builds small location objects and dictionary sets, so that a test can state its layer tables in
 * a few lines. TLayerObject creates a root object with one object type and a head table; a test
 * then adds tables, links fields to dictionaries, calls Check() and fills in records after that.
 * The descriptor kept in FObjectType ties the added tables to that one type. TLayerDictionaries
 * holds a scope over its dictionary services for as long as it lives.
 */
#include "LayerTestSupport.h"

#include "ObjectTestSupport.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerTestSupport {

namespace LayerTestSupportDetail {

// Types 2 and 19 alone depend on components: type 2 gives LOCDEPTN with them and LOCDEPTH without.
// Types 22 and 23 share one structure, and an unlisted type gets a null string.
QString SystemStructureOf(uint16_t tableType, bool components)
{
    switch (tableType) {
    case 1:
        return u"LOCHEAD"_s;
    case 2:
        return components ? u"LOCDEPTN"_s : u"LOCDEPTH"_s;
    case 9:
        return u"LOCPRBS"_s;
    case 11:
        return u"SNDDATA"_s;
    case 12:
        return u"LNKREG"_s;
    case 16:
        return u"LOCHEADN"_s;
    case 18:
        return u"LOCSVZN"_s;
    case 19:
        return components ? u"LOCDEPNV"_s : u"LOCDEPTV"_s;
    case 22:
    case 23:
        return u"LOCHNM"_s;
    default:
        return QString();
    }
}

} // namespace LayerTestSupportDetail

// The type is registered under objectType before AddTable runs, because AddTable passes on the
// same descriptor from FObjectType. Table type 1 gives HEAD the LOCHEAD structure.
TLayerObject::TLayerObject(const QString& objectType)
    : FObject(TW_Borlex::CreateRoot<TWClass_BorlexObject>()), FObjectType(objectType)
{
    FObject->Params()->SetProjectID(u"PRJ001"_s);
    FObject->Params()->SetLocationID(42);
    auto* type = FObject->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(objectType);
    AddTable(u"HEAD"_s, 1, {u"LONGNAME"_s, u"ZCOORDB"_s, u"ZCOORDE"_s, u"QUALITAET"_s});
}

// Defaulted here and not in the header, where TWClass_BorlexObject is only forward-declared and
// unique_ptr could not delete it.
TLayerObject::~TLayerObject() = default;

TWClass_TableStructure* TLayerObject::AddTable(const QString& descriptor, uint16_t tableType,
                                               const QStringList& extraFields, bool components,
                                               bool nullBased)
{
    TWClass_ObjectTypeDefinitions& definitions = *FObject->ObjectTypeDefinitions();
    TWClass_TableStructure* structure =
        AddObjectTestTable(definitions, FObjectType, descriptor, tableType,
                           LayerTestSupportDetail::SystemStructureOf(tableType, components),
                           tableType == 1 ? u"BOH"_s : (tableType == 9 ? u"PRB"_s : QString()), extraFields);
    structure->Description()->SetLayerHasComponents(components);
    structure->Description()->SetNullBasedLayers(nullBased);
    return structure;
}

// Both lookups use ASSERT_NE, which returns from this void function: an unknown table or field
// fails the test and changes nothing here, yet the caller runs on.
void TLayerObject::SetDictionary(const QString& descriptor, const QString& field, const QString& dictionary,
                                 std::initializer_list<int> signLevels)
{
    TWClass_TableStructure* structure =
        FObject->ObjectTypeDefinitions()->TableStructureByDescriptorExt(descriptor);
    ASSERT_NE(structure, nullptr);
    TWClass_FieldDef* definition = structure->FieldDefs()->FindFieldDef(field);
    ASSERT_NE(definition, nullptr);
    definition->SetField_Dic(dictionary);
    uint32_t options = definition->Field_Opt();
    // Level n sets bit n + 1 on top of the options already there: levels {1, 3} add 4 and 16, so
    // options of 0 become 20. An empty list leaves the options unchanged.
    for (int level : signLevels)
        options |= 1u << (level + 1);
    definition->SetField_Opt(options);
}

void TLayerObject::Check()
{
    FObject->ObjectTypeDefinitions()->CheckObjectTypeStructures();
}

TWClass_Table& TLayerObject::Table(const QString& descriptor)
{
    TWClass_Table* table = FObject->TABLES_TableNeeded(descriptor);
    EXPECT_NE(table, nullptr) << descriptor.toStdString();
    return *table;
}

TWClass_Record* TLayerObject::Add(const QString& descriptor, const QStringList& values)
{
    return AddTestRecord(Table(descriptor), values);
}

// FScope is declared after FServices, so it is built over finished services and destroyed before
// them; swapping the two members would break that order.
TLayerDictionaries::TLayerDictionaries() : FScope(std::make_unique<TObjectDictionaryServicesScope>(FServices))
{
}

TLayerDictionaries::~TLayerDictionaries() = default;

TWClass_Dictionary* TLayerDictionaries::Add(const QString& descriptor, const QString& delimiters,
                                            const std::function<void(TWClass_Dictionary&)>& fill,
                                            uint32_t options)
{
    TWClass_Dictionary* dictionary = Dictionaries.Add(descriptor, options, delimiters, fill);
    // ASSERT_NE cannot be used in a function that returns a value, so a failed add is reported and
    // the null pointer still goes back to the caller.
    EXPECT_NE(dictionary, nullptr) << descriptor.toStdString();
    return dictionary;
}

TWClass_DictionaryCode* TLayerDictionaries::AddSignCode(TWClass_Dictionary& dictionary, const QString& code,
                                                        const QString& longText, const QString& norm,
                                                        uint8_t intensity, uint16_t sign1, uint16_t sign2)
{
    TWClass_DictionaryCode* item = TTestDictionaries::AddCode(dictionary, code, longText);
    TWClass_DictionaryCodeDef* definition = item->DefaultCodeDef();
    definition->SetNorm(norm);
    definition->Sign()->SetIntensity(intensity);
    definition->Sign()->SetSign1(sign1);
    definition->Sign()->SetSign2(sign2);
    return item;
}

// Number 3 with 25 percent becomes the parameter "$TRNUMB3" with the text "25".
void TLayerDictionaries::AddNumber(TWClass_Dictionary& dictionary, int32_t number, int32_t percent,
                                   const QString& normExtension)
{
    TTestDictionaries::AddParam(dictionary, u"$TRNUMB"_s + QString::number(number), QString::number(percent),
                                normExtension);
}

} // namespace LayerTestSupport
