#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredQueryLayouts.h"
#include "querymodel/TW_FavouredQueryURLs.h"
#include "querymodel/TW_TableRelation.h"
#include "querymodel/TW_TableRelations.h"
#include "querymodel/TW_WQQueryDef.h"
#include "querymodel/TW_WQQueryDefs.h"
#include "querymodel/TW_WQTable.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQVisual.h"

using namespace Qt::StringLiterals;

namespace QueryOperationsTest {

TEST(QueryOperations, LabelMacrosAndDataSourceNames)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_EQ(query->GetQueryLabelMacro(false), QString());
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryName(u"Wells"_s);
    single->Visuals()->AddVisual(u"LOCREG.SHORTNAME"_s, u" : "_s);
    single->Visuals()->AddVisual(u"LOCREG.LONGNAME"_s);
    EXPECT_EQ(query->GetQueryLabelMacro(false), u"{SHORTNAME} : {LONGNAME}"_s);
    EXPECT_EQ(query->GetQueryLabelMacro(true), u"{LOCREG.SHORTNAME} : {LOCREG.LONGNAME}"_s);
    query->SetQueryExecuteType(wqqet_group);
    EXPECT_EQ(query->GetQueryLabelMacro(false), u"{SHORTNAME}"_s);

    TWClass_WQSingleQueries* singles = query->SingleQueries();
    EXPECT_EQ(singles->FindByGraphicDataSourceName(u"-> wELLS"_s), single);
    EXPECT_EQ(singles->FindByGraphicDataSourceName(u"Wells"_s), nullptr);
    EXPECT_EQ(singles->FindByGraphicDataSourceName(u"->Wells"_s), nullptr);
    QStringList sources;
    singles->GetFrameQueryDataSources(sources);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_TRUE(sources.first().endsWith(LocalizedString(5883) + u" [-> Wells]"_s));
    single->EmbeddedLayoutLayer = 2;
    singles->RemoveEmbeddedLayoutQueries(2);
    EXPECT_EQ(singles->Count(), 0);
}

TEST(QueryOperations, HiddenMethodsConditionsAndCapabilities)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TWClass_WQConfigWOM* wom = query->QueryConfig()->ConfigWOM();
    EXPECT_FALSE(wom->IsHiddenQueryMethod(12));
    wom->MethodListQuery()->AddID(5);
    EXPECT_TRUE(wom->IsHiddenQueryMethod(12));
    EXPECT_FALSE(wom->IsHiddenQueryMethod(5));
    EXPECT_FALSE(wom->IsHiddenResultObjectsMethod(12));

    // The first condition creates the first group.
    query->AddCondition(u"X"_s, u"=1"_s);
    EXPECT_EQ(query->SingleQueries()->Count(), 0);
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    query->AddCondition(u"X"_s, u"=1"_s);
    query->AddCondition(u"Y"_s, u">:?"_s);
    ASSERT_EQ(single->Where()->Count(), 1);
    EXPECT_EQ(single->Where()->GetWhereClausel(WQBuildOption(qbusqlo_Preview), false),
              u"((X =1) AND (Y >:?))"_s);
    EXPECT_TRUE(query->HasParams());
    query->SetQueryExecuteType(wqqet_group);
    EXPECT_FALSE(query->HasParams());
    EXPECT_TRUE(query->IsExecuted());
    EXPECT_FALSE(query->CanDuplicateLoc());
    query->SetQueryExecuteType(wqqet_sqlselect);
    EXPECT_FALSE(query->IsExecuted());
    EXPECT_TRUE(query->CanDuplicateLoc());
    EXPECT_FALSE(query->HasEPSGField());
    single->SetDefaultTemplateFieldsToTable(u"LOCREG"_s, templateFields_Dest);
    EXPECT_TRUE(query->HasEPSGField());
    EXPECT_TRUE(query->LastSQuerySysTemplate());

    query->SetQueryType(wqwqt_LocTypes);
    query->ObjectDescriptor = u"abdbsep3"_s;
    EXPECT_FALSE(query->CanSEPExport());
    EXPECT_TRUE(query->CanLocTypeExport(u"ABDBSEP3"_s));
    EXPECT_FALSE(query->CanCreateLoc());
    query->SetQueryType(wqwqt_AllObjects);
    EXPECT_TRUE(query->CanCreateLoc());
    EXPECT_TRUE(query->CanSEPExport());
    EXPECT_FALSE(query->CanLocTypeExport(u"ABDBSEP3"_s));
}

TEST(QueryOperations, CopiesKeepFavouredLayoutsAndRunTimeDescriptors)
{
    const QByteArray layouts = StreamRecord(
        632, 9, {StreamRecord(631, 1, {StreamRecord(630, 0, {StreamStringItem(1, u"Log A4.WLO"_s), StreamStringItem(2, QString()), StreamByteItem(3, 0)})}), StreamRecord(631, 2, {})});
    auto source = MakeTestQueryTree(false);
    const QByteArray bytes = source->SaveToBytes();
    // The favoured layouts of the written query replaced by some with content.
    const QByteArray empty =
        StreamRecord(632, 9, {StreamRecord(631, 1, {}), StreamRecord(631, 2, {})}).mid(1);
    ASSERT_TRUE(bytes.contains(empty));
    QByteArray withLayouts = bytes;
    withLayouts.replace(empty, layouts.mid(1));
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromBytes(withLayouts);
    query->ObjectDescriptor = u"BH"_s;
    query->TemplateObjID = u"PRJ0010001???000"_s;
    auto copy = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    copy->AssignClass(query.get());
    EXPECT_EQ(copy->SaveToBytes(), withLayouts);
    EXPECT_NE(copy->FavouredQueryLayouts()->QueryLayoutsForNode(), nullptr);
    EXPECT_EQ(copy->FavouredQueryURLs()->QueryURLsForNode(), nullptr);
    EXPECT_EQ(copy->ObjectDescriptor, u"BH"_s);
    EXPECT_EQ(copy->TemplateObjID, u"PRJ0010001???000"_s);
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(query.get()));
}

TEST(QueryOperations, TableRelationsComposeTheirFromText)
{
    auto relations = TW_Borlex::CreateRoot<TWClass_TableRelations>();
    EXPECT_EQ(relations->GetFromText(false), QString());
    relations->AddRelation(u"LOCREG"_s, jl_Main, u"PRJ_ID"_s, u"LOCID"_s, u"INVID"_s);
    EXPECT_EQ(relations->GetFromText(false), u"LOCREG"_s);
    EXPECT_EQ(relations->Relation_LOCREG(), relations->Item(0));
    relations->Prefix_LOC = u"P_LOC_"_s;
    EXPECT_EQ(relations->Relation_LOCREG(), nullptr);
    relations->Prefix_LOC.clear();
    relations->AddRelation(u"ADDR"_s, jl_Main, u"PRJ_ID"_s, u"LOCID"_s, QString());
    relations->AddRelation(u"FILREG"_s, jl_Level1, u"PRJ_ID"_s, u"LOCID"_s, u"INVID"_s);
    relations->AddRelation(u"WAS"_s, jl_Level2, u"INVID"_s, QString(), QString());
    EXPECT_EQ(relations->GetFromText(false),
              u"(((LOCREG LEFT JOIN ADDR ON (LOCREG.PRJ_ID = ADDR.PRJ_ID) AND (LOCREG.LOCID = ADDR.LOCID)) "
              u"INNER JOIN FILREG ON (LOCREG.PRJ_ID = FILREG.PRJ_ID) AND (LOCREG.LOCID = FILREG.LOCID)) "
              u"INNER JOIN WAS ON FILREG.INVID = WAS.INVID)"_s);
    EXPECT_TRUE(relations->GetFromText(true).endsWith(u"INNER JOIN WAS ON LOCREG.INVID = WAS.INVID)"_s));
}

TEST(QueryOperations, ADefinitionRecordDropsItsAttachedQuery)
{
    auto definitions = TW_Borlex::CreateRoot<TWClass_WQQueryDefs>();
    auto* definition = definitions->AddClassToCollection<TWClass_WQQueryDef>();
    definition->SetID(4);
    definition->SetName(u"Deep"_s);
    definition->SetOwner(u"ANNA"_s);
    definition->SetWQQuery(MakeTestQueryTree(false));
    ASSERT_NE(definition->WQQuery(), nullptr);
    EXPECT_EQ(definition->WQQuery()->ParentBorlex(), definition);
    auto read = TW_Borlex::CreateRoot<TWClass_WQQueryDefs>();
    read->LoadFromBytes(definitions->SaveToBytes());
    ASSERT_EQ(read->Count(), 1);
    EXPECT_EQ(read->Item(0)->Name(), u"Deep"_s);
    EXPECT_EQ(read->Item(0)->ID(), 4);
    EXPECT_EQ(read->Item(0)->WQQuery(), nullptr);
}

TEST(QueryOperations, PresentationNamesOfTheParts)
{
    auto query = MakeTestQueryTree(false);
    TWClass_WQSingleQuery* single = query->FirstSingleQuery();
    EXPECT_EQ(query->GetUserClassName(), LocalizedString(2384));
    EXPECT_EQ(query->QueryConfig()->GetUserClassName(), LocalizedString(3477));
    EXPECT_EQ(single->GetUserClassName(), u"Boreholes"_s);
    single->SetQueryName(QString());
    EXPECT_EQ(single->GetUserClassName(), LocalizedString(3467));
    EXPECT_EQ(single->ResultFields()->GetUserClassName(),
              LocalizedString(3036) + u" ("_s + LocalizedString(5830) + u')');
    EXPECT_EQ(single->Tables()->Item(0)->GetUserClassName(), u"LOCREG"_s);
    single->Tables()->Item(0)->SetUserClassName(QString());
    EXPECT_EQ(single->Tables()->Item(0)->GetUserClassName(), LocalizedString(3469));
    EXPECT_EQ(query->QuerySelections()->Item(0)->GetUserClassName(), u"High water"_s);
    query->QuerySelections()->Item(0)->SetSelectionName(QString());
    EXPECT_EQ(query->QuerySelections()->Item(0)->GetUserClassName(), u'<' + LocalizedString(1042) + u'>');
    auto loose = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    EXPECT_EQ(loose->GetUserClassName(), LocalizedString(3320));
    EXPECT_EQ(query->HelpClassID(), 7798);
    EXPECT_EQ(single->Visuals()->Item(1)->ClassImageIndex(), 255);
}

} // namespace QueryOperationsTest
