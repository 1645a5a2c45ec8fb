/*
 * Puts itself in place as the query runner on construction and hands back the former one on
 * destruction, so nested fakes must end in reverse order. In between it answers queries from its
 * public members.
 */
#include "TW_FakeVarPictureQueries.h"

#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

TW_FakeVarPictureQueries::TW_FakeVarPictureQueries()
{
    FPrevious = Install(this);
}

TW_FakeVarPictureQueries::~TW_FakeVarPictureQueries()
{
    Install(FPrevious);
}

bool TW_FakeVarPictureQueries::HasDataDatabase(const TWClass_DrawVarPicture& /*element*/) const
{
    return true;
}

TLoadedSingleQueryResult* TW_FakeVarPictureQueries::FrameResult(const TWClass_DrawVarPicture& /*element*/,
                                                                const QString& sourceName)
{
    // Noted before the NoResult exit, so a refused query can be checked too.
    AskedSource = sourceName;
    if (NoResult)
        return nullptr;
    // Each call builds a new table in the one FResult, which the fake keeps owning.
    FResult.ResultTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_Table& table = *FResult.ResultTable;
    table.TableStructure()->Description()->SetTab_Desc(QStringLiteral("Q"));
    table.TableStructure()->FieldDefs()->AddTextFieldDef(Field, 80, QString());
    for (const QString& value : Values)
        table.AppendRecord()->SetValue(0, value);
    return &FResult;
}
