// A layer query made on the fly with one clause, the parameters of a classification's layer
// classifications, and the geothermal evaluations of a query with their input properties and
// value-range legend.
#include "TextTestPrinters.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "SignLibrariesScope.h"
#include "graphics/elements/signs/TSGN_SignLibraries.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "queries/layerqueries/TW_RangeLegendItem.h"
#include "queries/layerqueries/TW_RangeLegendItems.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Clausel.h"
#include "queries/layerqueries/TW_SVQ_Clausels.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Geothermic.h"
#include "queries/layerqueries/TW_SVQ_Geothermics.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "queries/layerqueries/TW_SVQ_ResultParams.h"
#include "queries/layerqueries/TW_SVQ_SearchDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/objecttypes/TW_SystemLibraryLoader.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LayerQueryServicesTest {

// Reduces ClassIsValid to one number, 0 for a valid item, and checks on the way that the returned
// bool and the error number agree.
int32_t Refusal(TW_Borlex& item)
{
    TTW_ValidInfo info;
    const bool valid = item.ClassIsValid(info);
    EXPECT_EQ(valid, info.ErrorNumber == 0);
    return valid ? 0 : info.ErrorNumber;
}

// Adds a range to the legend; the order of the calls matters, because the search takes the first
// range that fits. A state says how its bound is meant: trltc_Equal includes the value,
// trltc_notEqual excludes it, and trltc_no means there is no bound on that side, so the value
// given with it is ignored.
TWClass_RangeLegendItem* AddRange(TWClass_RangeLegendItems& legend, TRangeLegendItemComp minState,
                                  double minValue, TRangeLegendItemComp maxState, double maxValue)
{
    auto* item = legend.AddClassToCollection<TWClass_RangeLegendItem>();
    item->SetMinState(minState);
    item->SetMinValue(minValue);
    item->SetMaxState(maxState);
    item->SetMaxValue(maxValue);
    return item;
}

TEST(LayerQueryServices, AnEmptyQueryBecomesAOneClauseQuery)
{
    // Declared before the query and therefore destroyed after it, so the sign libraries outlast
    // the layer sign that the query holds.
    TSignLibrariesScope signs;
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    // One call builds a chain of three items with id 1: the clause tests the field PETRO against
    // "S%", the layer refers to the clause as "$1:", and the classification lists layer 1. The
    // name "Sand" is given to all three.
    query->MakeSingleClausel(u"ABDBSEP3"_s, u"BRLXDEF"_s, u"PETRO"_s, u"Sand"_s, u"S%"_s, 12, 0x0000FFu,
                             0xFFFF00u);
    EXPECT_EQ(query->ObjectTypeDesc(), u"ABDBSEP3"_s);
    EXPECT_EQ(query->SignDesc(), u"BRLXDEF"_s);
    const TWClass_SVQ_Definitions& definitions = *query->Definitions();
    // Fatal checks, because the items looked up by id 1 below are meant to be the only ones in
    // their collections.
    ASSERT_EQ(definitions.Clausels()->Count(), 1);
    ASSERT_EQ(definitions.Layers()->Count(), 1);
    ASSERT_EQ(query->Execute()->Classifications()->Count(), 1);
    const TWClass_SVQ_Clausel* clausel = query->FindClausel(1);
    ASSERT_NE(clausel, nullptr);
    EXPECT_EQ(clausel->ClauselName(), u"Sand"_s);
    EXPECT_EQ(clausel->ClauselField(), u"PETRO"_s);
    EXPECT_EQ(clausel->ClauselDef()->SingleDef(), u"S%"_s);
    const TWClass_SVQ_Layer* layer = query->FindLayer(1);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerName(), u"Sand"_s);
    EXPECT_EQ(layer->LayerDef(), u"$1:"_s);
    const auto* sign = static_cast<const TWClass_GraphicSign*>(layer->LayerSign());
    ASSERT_TRUE(sign->InheritsFrom(TWClass_GraphicSign::StaticClass()));
    EXPECT_TRUE(sign->HasVectorSign());
    EXPECT_EQ(sign->MainSignIndex(), 12);
    // The last argument of the call above arrives as the master colour of the sign.
    EXPECT_EQ(sign->GetMasterColor(), 0xFFFF00u);
    const TWClass_SVQ_Operation* classification = query->FindClassification(1);
    ASSERT_NE(classification, nullptr);
    EXPECT_EQ(classification->OperationName(), u"Sand"_s);
    EXPECT_EQ(classification->IDs()->GetSeparatedIDs(u','), u"1"_s);
    // The one layer classification is sound, and the query finds it by its name.
    int32_t textNumber = -1;
    // An empty text means that the definition has no syntax error.
    EXPECT_EQ(query->GetLayerDefSyntaxMsg(layer->LayerDef(), textNumber), QString());
    EXPECT_EQ(query->GetOperationID(TSVQ_Operation::wlqo_class, u"sand"_s), 1);
}

// The list collects clause references such as "$3:" and parameters such as "$LF$" from the
// condition and the result expression of each layer in the classification.
TEST(LayerQueryServices, AClassificationListsTheParametersOfItsLayers)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    TWClass_SVQ_Layers& layers = *query->Definitions()->Layers();
    // The layers receive the ids 1 to 3 in the order of the rows. The spellings "DepthTo" and
    // "depthfrom" differ on purpose in their case, as the depth words are recognised in either
    // form.
    const struct
    {
        const char16_t* Condition;
        const char16_t* Result;
    } rows[] = {
        {u"$1: and $LF$ > 1", u"$LF$ * (DepthTo - 2)"},
        {u"$2: or $1:", u""},
        {u"$3:", u"depthfrom + $X$"},
    };
    for (const auto& row : rows) {
        auto* layer = layers.AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(u"L"_s + QString::number(layer->LayerID()));
        layer->SetLayerDef(QString::fromUtf16(row.Condition));
        layer->LayerResult()->SetResultExpression(QString::fromUtf16(row.Result));
    }
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    classification->SetOperationName(u"K"_s);
    // The ids are out of numerical order, so the expected list can show that layers are visited in
    // the order of the classification.
    classification->IDs()->SetSeparatedIDs(u"3,1"_s, u',', false, false);

    QStringList params;
    query->AddClassificationParamsToList(1, params, false);
    // Layer 3 gives "$3:" from its condition and "$X$" from its result; layer 1 then adds "$1:"
    // and "$LF$". The second "$LF$", in the result of layer 1, is not listed again.
    EXPECT_EQ(params, (QStringList{u"$3:"_s, u"$X$"_s, u"$1:"_s, u"$LF$"_s}));
    // The depth words do not appear in the list. Each layer reports them through its two flags:
    // layer 3 uses the upper depth, layer 1 the lower one.
    EXPECT_TRUE(query->FindLayer(3)->ExprHasDepthF);
    EXPECT_FALSE(query->FindLayer(3)->ExprHasDepthT);
    EXPECT_FALSE(query->FindLayer(1)->ExprHasDepthF);
    EXPECT_TRUE(query->FindLayer(1)->ExprHasDepthT);
    params.clear();
    // Id 0 stands for all layers, here in the order 1, 2, 3. With the last argument true just the
    // clause references remain: "$LF$" is missing although it stands in the condition of layer 1,
    // and the "$1:" in layer 2 is already listed.
    query->AddClassificationParamsToList(0, params, true);
    EXPECT_EQ(params, (QStringList{u"$1:"_s, u"$2:"_s, u"$3:"_s}));
    params.clear();
    // No classification has id 9; the call then adds nothing and raises no error.
    query->AddClassificationParamsToList(9, params, false);
    EXPECT_TRUE(params.isEmpty());
}

TEST(LayerQueryServices, GeothermalEvaluationsAreOperationsWithTheirLegend)
{
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    TWClass_SVQ_Geothermics& geothermics = *query->Execute()->Geothermics();
    auto* first = geothermics.AddClassToCollection<TWClass_SVQ_Geothermic>();
    // Moving the first evaluation to id 3 leaves 1 free, and the next one takes 1 instead of
    // continuing with 4. Position and id now differ, which the lookups below rely on.
    first->SetGeothermicID(3);
    auto* second = geothermics.AddClassToCollection<TWClass_SVQ_Geothermic>();
    EXPECT_EQ(second->GeothermicID(), 1);
    // An evaluation without a name shows a localized text; once named, it shows the name with its
    // id in brackets.
    EXPECT_EQ(second->GetUserClassName(), LocalizedString(3469));
    second->SetGeothermicName(u"Heat extraction"_s);
    EXPECT_EQ(second->GetUserClassName(), u"Heat extraction [1]"_s);
    EXPECT_EQ(second->GeothermicBasis(), TSVQ_CalcBasis::qlc_layer);

    // The checks in their order.
    EXPECT_EQ(Refusal(*first), 1643);
    first->SetGeothermicName(u"Conductivity"_s);
    // The name is there now, but the basis id and the expressions are still missing.
    EXPECT_EQ(Refusal(*first), 2257);
    first->SetBasisID(1);
    first->SetExpressionWithoutWater(u"$Lf$ * 0.1"_s);
    first->SetExpressionWithWater(u"$Lf$ * 0.2"_s);
    // The expressions without and with water are set, so what is still refused is the missing one
    // for unknown water.
    EXPECT_EQ(Refusal(*first), 2260);
    first->SetExpressionUnknownWater(u"$Lf$ * 0.15 + $Par1$"_s);
    // Valid although the query has no layer 1 and "$Par1$" has no input property yet, so neither
    // reference is resolved by this check.
    EXPECT_EQ(Refusal(*first), 0);

    QStringList list;
    query->GetOperations(TSVQ_Operation::wlqo_geothermic, list);
    // The list follows the order of the collection and not the ids: [3] stands before [1].
    EXPECT_EQ(list, (QStringList{u"Conductivity [3]"_s, u"Heat extraction [1]"_s}));
    EXPECT_EQ(query->GetOperationID(TSVQ_Operation::wlqo_geothermic, u"conductivity"_s), 3);
    EXPECT_EQ(query->FindGeothermic(3), first);
    // There are two evaluations, but their ids are 3 and 1. The search goes by id and gives null
    // when none matches.
    EXPECT_EQ(query->FindGeothermic(2), nullptr);

    // Input properties and legend are stored with the query.
    auto* property = first->InputProperties()->AddClassToCollection<TWClass_InputProperty>();
    // The macro name is the one that the expression for unknown water uses between dollar signs.
    // The GUID checked next was not set by the test, so the property has one from its creation.
    property->SetMacroName(u"Par1"_s);
    EXPECT_FALSE(property->PropertyGUID().isEmpty());
    AddRange(*first->Legend(), TRangeLegendItemComp::trltc_Equal, 0, TRangeLegendItemComp::trltc_notEqual,
             1.5);
    const QByteArray bytes = query->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    read->LoadFromBytes(bytes);
    EXPECT_EQ(read->SaveToBytes(), bytes);
    const TWClass_SVQ_Geothermic* readFirst = read->FindGeothermic(3);
    ASSERT_NE(readFirst, nullptr);
    EXPECT_EQ(readFirst->ExpressionUnknownWater(), u"$Lf$ * 0.15 + $Par1$"_s);
    ASSERT_EQ(readFirst->InputProperties()->Count(), 1);
    // The GUID must survive loading; a newly made one would break the link to values kept under
    // the old one.
    EXPECT_EQ(readFirst->InputProperties()->Property(0)->PropertyGUID(), property->PropertyGUID());
    ASSERT_EQ(readFirst->Legend()->Count(), 1);
    EXPECT_DOUBLE_EQ(readFirst->Legend()->Item(0)->MaxValue(), 1.5);
}

// Covers the search at the edges of the ranges, the texts shown for them and the rules for a valid
// range.
TEST(LayerQueryServices, TheLegendFindsTheFirstRangeThatHoldsTheValue)
{
    auto legend = TW_Borlex::CreateRoot<TWClass_RangeLegendItems>();
    // The two ranges meet at 1, which the first excludes and the second includes, so the value 1
    // belongs to exactly one of them.
    TWClass_RangeLegendItem* low =
        AddRange(*legend, TRangeLegendItemComp::trltc_Equal, 0, TRangeLegendItemComp::trltc_notEqual, 1);
    TWClass_RangeLegendItem* high =
        AddRange(*legend, TRangeLegendItemComp::trltc_Equal, 1, TRangeLegendItemComp::trltc_notEqual, 2);
    const struct
    {
        double Value;
        const TWClass_RangeLegendItem* Expected;
    } cases[] = {
        {0.0, low},  {0.5, low},     {1.0, high},     {1.0 - 1e-13, high},
        {1.5, high}, {2.0, nullptr}, {-0.1, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(legend->FindLegendItem(c.Value), c.Expected) << c.Value;
    // The sign is that of the range found for the value, and null where no range holds it.
    EXPECT_EQ(legend->FindLegendSign(0.5), low->Sign());
    EXPECT_EQ(legend->FindLegendSign(2.0), nullptr);
    EXPECT_EQ(low->GetUserClassName(), u">= 0  And  < 1"_s);
    EXPECT_EQ(legend->GetUserClassName(), u"Legend"_s);

    // Only an upper bound: every value below it.
    auto only = TW_Borlex::CreateRoot<TWClass_RangeLegendItems>();
    TWClass_RangeLegendItem* below =
        AddRange(*only, TRangeLegendItemComp::trltc_no, 0, TRangeLegendItemComp::trltc_Equal, 10);
    // The 0 given as lower value plays no part because its state is trltc_no; otherwise -1e6 would
    // not be found.
    EXPECT_EQ(only->FindLegendItem(-1e6), below);
    EXPECT_EQ(only->FindLegendItem(10.0), below);
    EXPECT_EQ(only->FindLegendItem(10.5), nullptr);
    EXPECT_EQ(below->GetUserClassName(), u"<= 10"_s);
    EXPECT_EQ(Refusal(*below), 0);

    // A range needs a bound, and bounds that differ.
    below->SetMaxState(TRangeLegendItemComp::trltc_no);
    EXPECT_EQ(below->GetUserClassName(), QString());
    EXPECT_EQ(Refusal(*below), 2281);
    // Within the tolerance both bounds are 3, and no value can be above 3 and at most 3. The
    // refusal has the same number as for a range without bounds.
    EXPECT_EQ(Refusal(*AddRange(*only, TRangeLegendItemComp::trltc_notEqual, 3,
                                TRangeLegendItemComp::trltc_Equal, 3 + 1e-13)),
              2281);
}

// Collects the texts of the direct children in tree order, without going deeper. A node without
// children gives an empty list; the node itself must not be null.
QStringList ChildTexts(const TWClass_BorlexTreeNode* node)
{
    QStringList texts;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
        texts.append(child->Text());
    return texts;
}

// The descriptors in the texts' trailing brackets, in their order.
QStringList BracketedNames(const QStringList& texts)
{
    QStringList names;
    for (const QString& text : texts) {
        // Searches from the end, so a bracket within the display name does no harm as long as the
        // descriptor comes last.
        const qsizetype open = text.lastIndexOf(u'[');
        // Drops the opening bracket and the final character, which is taken to be the closing one.
        // For "Depth [DEPTH]" the size is 13 and the bracket is at 6, so 5 characters from
        // position 7 give "DEPTH". A text without a bracket is kept whole and then shows up in the
        // comparison.
        names.append(open < 0 ? text : text.mid(open + 1, text.size() - open - 2));
    }
    return names;
}

// Builds the parameter tree twice from the system's object types, first without and then with a
// table of layer titles, and compares its roots and their children.
TEST(LayerQueryServices, TheParameterTreeOffersTheLayerTableTitlesGeneralDataAndLayerValues)
{
    // The folder of the unit conversion file is also where the system definitions are loaded from.
    const QString folder = QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath();
    LoadSystemObjectTypeDefinitions(folder);
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->FindObjectType(u"BOREHOLE"_s), nullptr);
    // A layer-query object type: the library's own SEP 3 borehole made from the default borehole,
    // with the layer-query results among its variables, a layer's top depth and a variable of
    // another kind.
    TWClass_ObjectType* type = system->FindObjectType(u"ABDBSEP3"_s);
    ASSERT_NE(type, nullptr);
    type->AssignClass(system->FindObjectType(u"BOREHOLE"_s));
    // Set again after the assignment, because the query below names its object type by this
    // descriptor.
    type->SetDescriptor(u"ABDBSEP3"_s);
    type->AddRuntimeObjectTypeVars();
    // Both variables have the same type and differ in their value. TOPDEPTH, with "15", is
    // expected among the layer values of the tree; ELSEWHERE, with "5", must not appear.
    const struct
    {
        int32_t Type;
        const char16_t* Value;
        const char16_t* Descriptor;
    } variables[] = {{1, u"15", u"TOPDEPTH"}, {1, u"5", u"ELSEWHERE"}};
    for (const auto& v : variables) {
        auto* var = type->ObjectTypeVars()->AddClassToCollection<TWClass_ObjectTypeVar>();
        var->SetVarType(v.Type);
        var->SetVarValue(QString::fromUtf16(v.Value));
        var->SetDescriptor(QString::fromUtf16(v.Descriptor));
        var->SetDisplayNameCLDefault(QString::fromUtf16(v.Descriptor).toLower());
    }
    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    // The first root of the tree is this layer table, so the test ends here if the query does not
    // find it through its object type.
    ASSERT_EQ(query->LayerTabDesc(), u"BHLAYER"_s);

    // Root texts consist of the display name, three spaces and the descriptor in brackets.
    const QString calculated = LocalizedString(3308) + u"   [CALCPARS]"_s;
    const QStringList withoutTitles{u"Borehole layers   [BHLAYER]"_s, u"Borehole general data   [BHHEAD]"_s,
                                    calculated};
    const QStringList withTitles{u"Borehole layers   [BHLAYER]"_s, u"Layer titles   [BHTITLE]"_s,
                                 u"Borehole general data   [BHHEAD]"_s, calculated};
    // Kept outside the loop because the table is removed from the system definitions at the end.
    TWClass_TableStructure* titles = nullptr;
    // The order matters: the second pass adds the title table to the shared definitions, and
    // nothing takes it out again before the next tree is filled.
    for (const bool hasTitles : {false, true}) {
        if (hasTitles) {
            titles = system->TableStructures()->AddClassToCollection<TWClass_TableStructure>();
            titles->Description()->SetTab_Desc(u"BHTITLE"_s);
            titles->Description()->SetDisplayNameCLDefault(u"Layer titles"_s);
            titles->Description()->SetTab_Type(18);
            // LOCID and RECID take the first two places and are not offered. INTGRUPPE is added
            // before AUTHOR, so the order expected below can come only from sorting.
            for (const QString& field : {u"LOCID"_s, u"RECID"_s, u"INTGRUPPE"_s, u"AUTHOR"_s})
                titles->FieldDefs()->AddTextFieldDef(field, 20, field.toLower());
            titles->ObjectTypeStructureChecked = true;
            // The structure belongs to the system definitions; the object type refers to it by its
            // descriptor.
            type->TableNames()->AddString(u"BHTITLE"_s);
        }
        auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        query->FillFieldTreeView(*tree);
        QStringList roots;
        // The roots are siblings, so the walk starts at the first and follows the chain. The
        // titles are expected between the layer table and the general data.
        for (const TWClass_BorlexTreeNode* node = tree->RootNode(); node; node = node->GetNextSibling())
            roots.append(node->Text());
        EXPECT_EQ(roots, hasTitles ? withTitles : withoutTitles);
        ASSERT_NE(tree->RootNode(), nullptr);
        // Each table offers its fields from the third on, sorted by their names.
        QStringList layerFields = BracketedNames(ChildTexts(tree->RootNode()));
        // Sorted here by descriptor, so the comparison does not depend on the display names by
        // which the tree is ordered.
        layerFields.sort();
        EXPECT_EQ(layerFields,
                  (QStringList{u"COLOUR"_s, u"COMMENTS"_s, u"CONSIST"_s, u"DEPTH"_s, u"GEOLOGY"_s, u"SOIL"_s}));
        if (hasTitles) {
            // Not sorted by the test, so this checks the order that the tree itself gives.
            EXPECT_EQ(BracketedNames(ChildTexts(tree->RootNode()->GetNextSibling())),
                      (QStringList{u"AUTHOR"_s, u"INTGRUPPE"_s}));
        }
        // The calculated parameters are the values of the layer, sorted, each as "%" + descriptor.
        const TWClass_BorlexTreeNode* last = tree->RootNode();
        // The calculated parameters are the third or fourth root, depending on the titles, and are
        // therefore reached as the last one.
        while (last->GetNextSibling())
            last = last->GetNextSibling();
        QStringList values = BracketedNames(ChildTexts(last));
        values.sort();
        EXPECT_EQ(values, (QStringList{u"%TOPDEPTH"_s, u"%WLQ_CRES"_s, u"%WLQ_LID"_s, u"%WLQ_LNAM"_s}));
    }
    // The definitions are shared through SystemObjectTypeDefinitions, so the changed type and the
    // added table are removed before the whole is released. The second pass of the loop has set
    // titles by now.
    system->ObjectTypes()->FreeCollectionItem(type);
    system->TableStructures()->FreeCollectionItem(titles);
    FreeSystemObjectTypeDefinitions();
}

} // namespace LayerQueryServicesTest
