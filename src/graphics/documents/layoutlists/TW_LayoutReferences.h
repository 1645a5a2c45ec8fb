#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_LayoutReference;

// The layouts of a layout collection, each a reference to a layout file.
class TWClass_LayoutReferences : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LayoutReferences)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 333; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Takes the reference's id out of every report of the collection; the deletion goes on.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;
    // The folder is chosen by the window, which calls ImportFolder; headless there is nothing to
    // ask, so nothing is imported.
    bool ImportCollectionClass() override { return false; }
    // The references sorted by their names (equal names kept), in the tree and in the list.
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;
    std::vector<TWClass_LayoutReference*> SortedByName() const;

    TWClass_LayoutReference* Item(qsizetype index) const;
    TWClass_LayoutReference* ReferenceByID(uint16_t id) const;
    // The smallest id of 1 or more no reference has.
    uint16_t GetFreeID() const;
    // A reference to the file that keeps the id the layout had in its layout list.
    TWClass_LayoutReference* AddLayoutReferenceFromWLL(const QString& layoutFileName, uint16_t oldID);
    // One new reference per ".WLO" file of the folder (not its sub-folders), each with a new id and
    // its layout loaded; false when the references are in no collection with a file name or the
    // folder does not exist. Every import adds the files again.
    bool ImportFolder(const QString& folder);
};
