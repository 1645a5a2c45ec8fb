#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// The root of the system side: object types, data types, dictionaries, fill patterns, symbols,
// system queries, layer queries (when layer-query object types are installed), publications and
// the XML, grain-size and paper-size configurations, in this order.
class TWOMSY_System : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_System)

    // "System configuration".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_BorlexLogo; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    // The node itself when it is of the class, else its first child of the class; none.
    TWOM_Elementar* GetSystemClass(const TW_MetaClass& cls) const;

    // System objects may be edited (the system password was given or the settings allow it).
    static bool EditMode();
    // "Edit" (2427) when editable, else "View" (2430).
    static int32_t EditOrViewText(bool editable);
};
