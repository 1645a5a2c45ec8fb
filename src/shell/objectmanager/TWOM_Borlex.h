#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

// One root over both sides (the databases root and the system root); the main window uses the two
// roots separately.
class TWOM_Borlex : public TWOM_Elementar
{
    BORLEX_CLASS(TWOM_Borlex)

    // "Borlex".
    QString GetUserClassName() const override { return QStringLiteral("Borlex"); }
    int32_t ClassImageIndex() const override { return PR_BorlexLogo; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
};
