#include "export/publications/TW_SQLExecute.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQTables.h"

BORLEX_CLASS_IMPL(TWClass_SQLCommand, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_SQLCommands, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_SQLExecute, TW_Borlex)

namespace TWSQLExecuteDetail {

constexpr uint16_t TextSQLCommands = 2312;
constexpr uint16_t TextAllDatabases = 2381;
constexpr uint16_t TextTypeTwice = 2654;

} // namespace TWSQLExecuteDetail

using namespace TWSQLExecuteDetail;

void TWClass_SQLCommand::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropProviderType);
    InitProperty<TW_PropertyString>(PropSQL);
}

QString TWClass_SQLCommand::ProviderName(TWDO_ProviderType type)
{
    return type == ProviderType_Unknown ? LocalizedString(TextAllDatabases) : ProviderTypeDisplayName(type);
}

QString TWClass_SQLCommand::GetUserClassName() const
{
    return ProviderName(ProviderType());
}

bool TWClass_SQLCommand::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (const auto* commands = dynamic_cast<const TWClass_SQLCommands*>(ParentBorlex())) {
        for (qsizetype i = 0; i < commands->Count(); ++i) {
            const TWClass_SQLCommand* other = commands->Command(i);
            if (other && other != this && other->ProviderType() == ProviderType())
                return validInfo.Refuse(this, TextTypeTwice);
        }
    }
    return true;
}

void TWClass_SQLCommands::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_SQLCommand::StaticClass());
}

QString TWClass_SQLCommands::GetUserClassName() const
{
    return LocalizedString(TextSQLCommands);
}

TWClass_SQLCommand* TWClass_SQLCommands::Command(qsizetype index) const
{
    return dynamic_cast<TWClass_SQLCommand*>(CollectionItemClass(index));
}

TWClass_SQLCommand* TWClass_SQLCommands::AddCommand(TWDO_ProviderType type, const QString& sql)
{
    auto* command = AddClassToCollection<TWClass_SQLCommand>();
    command->SetProviderType(type);
    command->SetSQL(sql);
    return command;
}

TWClass_SQLCommand* TWClass_SQLCommands::FindCommand(TWDO_ProviderType type) const
{
    TWClass_SQLCommand* any = nullptr;
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_SQLCommand* command = Command(i);
        if (!command)
            continue;
        if (command->ProviderType() == type)
            return command;
        if (!any && command->ProviderType() == ProviderType_Unknown)
            any = command;
    }
    return any;
}

void TWClass_SQLExecute::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescription);
    InitBorlexClass<TWClass_WQTables>(PropTableNames, 1);
    InitBorlexClass<TWClass_SQLCommands>(PropSQLCommands, 2);
    InitProperty<TW_PropertyByte>(PropIgnoreErrors);
}

TWClass_WQTables* TWClass_SQLExecute::TableNames() const
{
    return dynamic_cast<TWClass_WQTables*>(GetChildObject(PropTableNames));
}

TWClass_SQLCommands* TWClass_SQLExecute::SQLCommands() const
{
    return dynamic_cast<TWClass_SQLCommands*>(GetChildObject(PropSQLCommands));
}
