/*
 * Keeps draw commands as the items of a model collection. The item class is named both when the
 * collection is set up and in the collection options, and the two must agree with the class that
 * AddCommand creates and Command checks for.
 */
#include "graphics/elements/symbols/TW_BasicDrawCommands.h"

#include "graphics/elements/symbols/TW_BasicDrawCommand.h"

BORLEX_CLASS_IMPL(TWClass_BasicDrawCommands, TW_Borlex)

void TWClass_BasicDrawCommands::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BasicDrawCommand::StaticClass());
}

void TWClass_BasicDrawCommands::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_BasicDrawCommand::StaticClass();
}

// Sets only the type; the caller still has to fill in the points.
TWClass_BasicDrawCommand* TWClass_BasicDrawCommands::AddCommand(TSymDrawType type)
{
    auto* command = AddClassToCollection<TWClass_BasicDrawCommand>();
    command->SetCommandType(type);
    return command;
}

TWClass_BasicDrawCommand* TWClass_BasicDrawCommands::Command(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class is checked before the static cast, so an item of another class gives null.
    return item && item->InheritsFrom(TWClass_BasicDrawCommand::StaticClass())
               ? static_cast<TWClass_BasicDrawCommand*>(item)
               : nullptr;
}
