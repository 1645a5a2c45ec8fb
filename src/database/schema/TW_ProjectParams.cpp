/*
 * Describes one project through numbered properties, plus a runtime flag that is reset and copied
 * separately from them. Such a description can also be built from an entry of another class, and a
 * free function splits the short comma-separated form of a project into a plain record.
 */
#include "database/schema/TW_ProjectParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Numbers.h"

BORLEX_CLASS_IMPL(TWClass_ProjectParams, TW_Borlex)

void TWClass_ProjectParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    InitProperty<TW_PropertyWord32>(4);
    InitProperty<TW_PropertyString>(5);
    InitProperty<TW_PropertyDateTime>(6);
    InitProperty<TW_PropertyString>(7);
    InitBorlexClass<TWClass_StringList>(8);
    InitProperty<TW_PropertyString>(9);
}

void TWClass_ProjectParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    DatabaseNameChanged = false;
}

// DatabaseNameChanged is not among the properties registered above, so it has to be carried over
// here. A source of another class leaves it unchanged.
void TWClass_ProjectParams::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* params = dynamic_cast<const TWClass_ProjectParams*>(source))
        DatabaseNameChanged = params->DatabaseNameChanged;
}

TWClass_StringList* TWClass_ProjectParams::EnhancedProjectParams() const
{
    return ChildAs<TWClass_StringList>(8);
}

// Sets or clears a single bit and writes the whole option word back, so the other options keep
// their values.
void TWClass_ProjectParams::SetCreateObjectImperialUnit(bool value)
{
    SetPrjOptions(value ? (PrjOptions() | poCreateObjectImperialUnit)
                        : (PrjOptions() & ~poCreateObjectImperialUnit));
}

void TWClass_ProjectParams::ClearProperties()
{
    SetPrjID(QString());
    SetPrjName(QString());
    SetPrjAlias(QString());
    SetPrjAuthor(QString());
    SetPrjDatabaseName(QString());
    SetPrjOptions(0);
    SetPrjCreateDate(0);
    // Empties the list but keeps the list object, which must exist at this point.
    // DatabaseNameChanged is not touched by this method.
    EnhancedProjectParams()->FreeAll();
}

// Missing parts become empty text, and a type that is not a number becomes 0. For example "3,
// DB1,P7,North,East" gives type 3, database " DB1" with its blank, ident "P7" and name "North";
// only the type is trimmed.
void ParseMiniProjectParam(const QString& text, TPJ_MiniPrjParam& record)
{
    const QStringList parts = text.split(u',');
    const auto part = [&parts](qsizetype index) {
        return index < parts.size() ? parts.at(index) : QString();
    };
    qint64 type = 0;
    record.PrjType = Ext_TryStrToInt64(part(0).trimmed(), type) ? static_cast<int32_t>(type) : 0;
    record.DBName = part(1);
    record.PrjIdent = part(2);
    // Only the first four parts are read: a comma in the name ends it.
    record.PrjName = part(3);
}

// Project parameters are copied whole. From any other class only properties 1 and 7 are read, so
// such an entry must keep its id and database name under those numbers; the remaining fields stay
// as CreateRoot left them. The caller owns the result.
std::unique_ptr<TWClass_ProjectParams> TWClass_ProjectParams::FromProjectEntry(const TW_Borlex& entry)
{
    auto project = CreateRoot<TWClass_ProjectParams>();
    if (const auto* given = dynamic_cast<const TWClass_ProjectParams*>(&entry)) {
        project->AssignClass(given);
    } else {
        project->SetPrjID(entry.GetPVString(1));
        project->SetPrjDatabaseName(entry.GetPVString(7));
    }
    return project;
}
