/*
 * Builds in memory a borehole with layers and groundwater and a layer query with one clause, so
 * that evaluations can be tested without a database. SetUp loads the process-wide type definitions
 * and dictionaries, then makes the object and the query; TearDown frees them in the reverse order.
 * A test adds rows with AddLayers, definitions and a classification of their ids, then calls
 * Classify and reads the outcome as short texts with TrueIDs. Object and Query are shared by all
 * helpers, so the layers and definitions must be in place before Classify is called.
 */
#pragma once

// A SEP 3 borehole and an empty layer query for it, for the tests of layer-query evaluations.

#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "queries/layerqueries/TSVO_QSchichten.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_GroundWater.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_LayerSearch.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "ObjectTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

using namespace Qt::StringLiterals;



// One layer of the fixture: its layer id, counter (0 for a main layer), depths (empty texts for a
// component that takes its main layer's), petrography and sand share.
struct TLayerRow
{
    int LayerID;
    int Counter;
    const char16_t* From;
    const char16_t* To;
    const char16_t* Petro;
    const char16_t* Sand;
};

// A SEP 3 borehole ("ABDBSEP3"): layers S3LAYERS with components (LAYERID, LAYERCNTR, DEPTHFROM,
// DEPTHTO, PETRO coded by the SEP 3 petrography, SAND a number) and groundwater levels S3GRUNDW.
class LayerQueryFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The definitions and dictionaries are looked for in the folder of the unit conversion
        // file, the one path that the build passes in.
        const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
        LoadSystemObjectTypeDefinitions(folder);
        LoadDictionaryRegistration(folder);
        ASSERT_NE(DictionaryRegistration(), nullptr);
        // Loaded here because the PETRO field is coded by it; a missing dictionary ends the setup
        // instead of giving wrong classes later.
        ASSERT_NE(DictionaryRegistration()->LoadDictionary(u"S3PETRO"_s, nullptr), nullptr);

        Object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        Object->Params()->SetProjectID(u"PRJ001"_s);
        // The same 7 stands first in each record that the helpers add, tying the rows to this
        // object.
        Object->Params()->SetLocationID(7);
        TWClass_ObjectTypeDefinitions& definitions = *Object->ObjectTypeDefinitions();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3HEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"LONGNAME"_s});
        // The structure is kept because its two own fields are added by hand: PETRO needs a
        // dictionary and SAND a numeric type, which a plain list of names cannot express.
        TWClass_TableStructure* layers =
            AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3LAYERS"_s, 2, u"LOCDEPTN"_s, QString());
        layers->Description()->SetLayerHasComponents(true);
        TWClass_FieldDefs& fields = *layers->FieldDefs();
        fields.AddTextFieldDef(u"PETRO"_s, 80, u"Petrography"_s)->SetField_Dic(u"S3PETRO"_s);
        fields.AddDoubleFieldDef(u"SAND"_s, u"Sand"_s);
        // Fields without a long name take their field name, while "Petrography" and "Sand" stay as
        // given.
        for (qsizetype i = 0; i < fields.Count(); ++i)
            if (fields.FieldDef(i)->Field_Long().isEmpty())
                fields.FieldDef(i)->SetField_Long(fields.GetFieldName(i));
        // Follows the last added field, so that the count includes PETRO and SAND when the
        // structures are checked.
        fields.SetFieldCnt();
        AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3GRUNDW"_s, 2, u"LOCDEPTH"_s, QString(), {u"GW"_s});
        definitions.CheckObjectTypeStructures();

        Query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(u"ABDBSEP3"_s);
        // The first clause, which conditions can refer to: it holds for the petrography G.
        auto* clausel = Query->Definitions()->Clausels()->AddClassToCollection<TWClass_SVQ_Clausel>();
        clausel->SetClauselName(u"Gravel"_s);
        clausel->SetClauselField(u"PETRO"_s);
        clausel->ClauselDef()->SetSingleDef(u"G"_s);
    }
    void TearDown() override
    {
        // The query and the object go first, as they were built on the definitions and
        // dictionaries freed after them.
        Query.reset();
        Object.reset();
        FreeDictionaryRegistration();
        FreeSystemObjectTypeDefinitions();
    }

    void AddLayers(std::initializer_list<TLayerRow> rows)
    {
        TWClass_Table& table = *Object->TABLES_TableNeeded(u"S3LAYERS"_s);
        // The values are set by position: location, one field left empty, layer id, counter, from,
        // to, petrography, sand. A change in the order of the fields above has to be followed
        // here.
        for (const TLayerRow& row : rows)
            AddTestRecord(table, {u"7"_s, QString(), QString::number(row.LayerID), QString::number(row.Counter),
                                  QString::fromUtf16(row.From), QString::fromUtf16(row.To),
                                  QString::fromUtf16(row.Petro), QString::fromUtf16(row.Sand)});
    }
    void SetGroundwater(const QString& depth)
    {
        AddTestRecord(*Object->TABLES_TableNeeded(u"S3GRUNDW"_s), {u"7"_s, QString(), QString(), depth});
    }
    // A layer definition; its id is the next free one.
    TWClass_SVQ_Layer* AddDefinition(const QString& name, const QString& condition,
                                     TSVQ_GrundWasser water = TSVQ_GrundWasser::qlw_egal)
    {
        auto* layer = Query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(name);
        layer->SetLayerDef(condition);
        layer->LayerGroundWater()->SetGroundWater(water);
        return layer;
    }
    // A classification of the ids (none: all definitions); its id.
    uint16_t AddClassification(std::initializer_list<uint32_t> ids)
    {
        auto* operation = Query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
        operation->SetOperationName(u"Classes"_s);
        // An empty list is entered as the id 0, which stands for all definitions; otherwise the
        // operation would name none.
        if (ids.size() == 0)
            operation->IDs()->AddID(0);
        for (const uint32_t id : ids)
            operation->IDs()->AddID(id);
        return operation->OperationID();
    }
    TSVQ_ClassError Classify(uint16_t classID, TSVO_QSchichten& layers, bool rangeCheck = false, double top = 0.0,
                             double bottom = 0.0)
    {
        // The table found is used at once, so it must already exist: AddLayers, which creates it
        // when needed, has to come first. The results are written into the caller's layers, and
        // the return value tells only the kind of error.
        return Query->SVQ_INT_CalcClassificationSchichten(*Object, classID, *Object->TABLES_FindTable(u"S3LAYERS"_s),
                                                          nullptr, rangeCheck, false, top, bottom, layers);
    }
    // Which definitions hold for the layer: "1,2", "-" for none.
    static QString TrueIDsOf(const TSVO_QSSchicht& layer)
    {
        QStringList ids;
        // Goes through the results of all definitions and keeps those that hold, so a layer with
        // more than one match stays visible.
        for (const TSVQ_CalculatedSingleLayer& entry : layer.CalcLay.CalculatedLayers)
            if (entry.LayerTrue)
                ids.append(QString::number(entry.LayerID));
        return ids.isEmpty() ? u"-"_s : ids.join(u',');
    }
    // The same for each main layer.
    static QStringList TrueIDs(const TSVO_QSchichten& layers)
    {
        QStringList out;
        // Gives one text for each main layer in its stored order. Two layers, the first matching
        // definitions 1 and 2 and the second none, give "1,2" and "-".
        for (qsizetype i = 0; i < layers.Count(); ++i)
            out.append(TrueIDsOf(*layers.Item(i)->MSchicht));
        return out;
    }

    std::unique_ptr<TWClass_BorlexObject> Object;
    std::unique_ptr<TWClass_SVQ_LayerQuery> Query;
};
