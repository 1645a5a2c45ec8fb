#pragma once

class QWidget;
class TWClass_Graphic;

// The quick-settings tree of the layout in the property dialog: the tree's check marks choose the
// quick settings the layout offers (a selector none of its elements can apply can only be
// unticked). OK keeps the choice and lets the layout make its selectors again; Cancel gives the
// layout its former choice back. True on OK.
bool ExecuteQVConfigTreeDialog(TWClass_Graphic& graphic, QWidget* parent = nullptr);
