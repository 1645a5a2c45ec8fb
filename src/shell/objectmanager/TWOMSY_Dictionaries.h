#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// The registered dictionaries, sorted by name (names that occur twice are kept).
class TWOMSY_Dictionaries : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Dictionaries)

    // "Dictionaries".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Dictionaries; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // A descriptor without registration item stops the listing ("Internal Error: 5158/091109");
    // the nodes made up to then stay.
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
};
