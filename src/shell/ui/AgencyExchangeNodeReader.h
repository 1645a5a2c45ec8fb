#pragma once

#include "agency/ui/TAgencyExchangeNode.h"

class TWOM_Elementar;

// What the exchange windows need of a node: an object node or an object-query node of a database
// give the source database, their objects and the other open databases of the tree.
TAgencyExchangeNode ReadAgencyExchangeNodeOfShell(TWOM_Elementar* node);
