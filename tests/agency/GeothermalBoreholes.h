#pragma once

// The geothermal export's boreholes: the exchange's definitions with KRUVSTV2, and a database
// with two of them (G1 with layer versions 1 and 3, G2 with version 1). A layer's ground
// temperature TEMP is a calculated field: 10 °C plus 0.03 °C per metre of its bottom depth.

#include "AgencyExchangeFixture.h"

#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"

namespace GeothermalBoreholes {

using namespace Qt::StringLiterals;
using namespace AgencyExchangeFixture;

// The exchange's definitions with the geothermal borehole KRUVSTV2: master data KRU2STAM (the
// fields of the well KRU2, so that both may share the table), layer versions titled in KRU2SVTI.
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> GeothermalDefinitions()
{
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = ExchangeDefinitions();
    auto* borehole = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    borehole->SetDescriptor(u"KRUVSTV2"_s);
    borehole->SetDisplayNameCLDefault(u"Geothermal borehole"_s);
    TWClass_TableStructure* head = AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2STAM"_s, 1, u"LOCHEAD"_s,
                                                      u"BOH"_s, {u"SHORTNAME"_s, u"LONGNAME"_s, u"BORLEXGUID"_s});
    for (const QString& name : {u"GA_IDENT"_s, u"XCOORD"_s, u"YCOORD"_s, u"ZCOORDB"_s, u"ZCOORDE"_s})
        head->FieldDefs()->AddDoubleFieldDef(name, name);
    head->FieldDefs()->SetFieldCnt();
    // The layer versions as the SEP3 borehole has them.
    AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2SVTI"_s, 18, u"LOCSVZN"_s, QString(),
                       {u"INTGRUPPE"_s, u"BEARB"_s, u"BEDAT"_s, u"T6"_s, u"T7"_s, u"T8"_s, u"T9"_s, u"T10"_s, u"SVNAME"_s,
                        u"SVSTAT"_s, u"SVTYP"_s, u"BEARBINF"_s, u"SVART"_s});
    TWClass_TableStructure* layers = AddObjectTestTable(*definitions, u"KRUVSTV2"_s, u"KRU2SVVE"_s, 19,
                                                        u"LOCDEPNV"_s, QString(), {u"PETRO"_s, u"INTGRUPPE"_s});
    layers->Description()->SetLayerHasComponents(true);
    layers->FieldDefs()->AddDoubleFieldDef(u"TEMP"_s, u"TEMP"_s);
    layers->FieldDefs()->SetFieldCnt();
    // A formula that overwrites (kind 18).
    auto* formula = borehole->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
    formula->SetDescriptor(u"KRU2SVVE.TEMP"_s);
    formula->SetVarType(18);
    formula->SetVarValue(u"10+$DEPTHTO$*0.03"_s);
    return definitions;
}

// The type KRUVSTV2 in the database (project W00001) and its two boreholes.
inline void BuildGeothermalBoreholes(TPJO_Database& database)
{
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions = GeothermalDefinitions();
    database.LOCTYPE_AddToDatabase(u"KRUVSTV2"_s, *definitions);
    TObjectDatabaseAccess access(database);
    access.OBJECT_PrepareObjectType(u"KRUVSTV2"_s, definitions.get(), u"W00001"_s,
                                    TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
    const auto version = [](const QString& number, const QString& name) {
        return std::map<QString, QString>{{u"INTV"_s, number}, {u"SVNAME"_s, name}};
    };
    const auto layer = [](const QString& number, const QString& petro) {
        return std::map<QString, QString>{
            {u"INTV"_s, number}, {u"DEPTHFROM"_s, u"0"_s}, {u"DEPTHTO"_s, u"5"_s}, {u"PETRO"_s, petro}};
    };
    StoreObject(access, u"W00001"_s, 1, u"KRUVSTV2"_s, {{u"LONGNAME"_s, u"G1"_s}, {u"GA_IDENT"_s, u"7"_s}},
                {{u"KRU2SVTI"_s, {version(u"1"_s, u"first"_s), version(u"3"_s, u"third"_s)}},
                 {u"KRU2SVVE"_s, {layer(u"1"_s, u"G"_s), layer(u"3"_s, u"U"_s)}}});
    StoreObject(access, u"W00001"_s, 2, u"KRUVSTV2"_s, {{u"LONGNAME"_s, u"G2"_s}, {u"GA_IDENT"_s, u"0"_s}},
                {{u"KRU2SVTI"_s, {version(u"1"_s, u"only"_s)}},
                 {u"KRU2SVVE"_s, {{{u"INTV"_s, u"1"_s}, {u"DEPTHFROM"_s, u"0"_s}, {u"DEPTHTO"_s, u"37.4"_s},
                                   {u"PETRO"_s, u"S"_s}}}}});
}

} // namespace GeothermalBoreholes
