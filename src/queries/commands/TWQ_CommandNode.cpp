/*
 * Derives a node's physical database and the set of object kinds for a group.
 */
#include "queries/commands/TWQ_CommandNode.h"

#include "database/model/TW_Database.h"

TPJO_Database* TWQ_CommandNode::Physical() const
{
    TWClass_Database* database = Database();
    return database ? database->WDODatabase() : nullptr;
}

TWQResultObjectTypes WQ_GroupObjectTypes(bool measuringPoints)
{
    // The set is a bit mask: a kind of value 2 would give 4.
    return static_cast<TWQResultObjectTypes>(
        1u << static_cast<uint8_t>(measuringPoints ? tmofot_mespoint : tmofot_location));
}
