#pragma once

class TWClass_Database;
class TWE_ComCtrlListViewHandler;

// Fills the list view of the handler with the database's projects, read afresh from its project
// manager (without the user's filter and whatever the database's display setting): one item per
// project, its name as caption and its id as descriptor. The list read stays with the list view
// (its items point at it) until the next fill or the end of the view. The database must be open.
void PROJMAN_FillProjectListView(TWClass_Database& database, TWE_ComCtrlListViewHandler& handler);
