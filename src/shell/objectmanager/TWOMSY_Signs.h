#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The fill patterns: the "*.SGA" files of the source folders.
class TWOMSY_Signs : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Signs)

    // "Fill patterns".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Sign; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;

    // The source folders of the system configuration (the setting may list several, separated by
    // ";").
    static QStringList SourceFolders();
    // The files of the extension (ignoring case) in the folders (no sub-folders): the name without
    // folder and extension and the full path, sorted by name, each name once whatever its case (the
    // first folder keeps it); names that are empty or longer than 8 characters are left out.
    // Unreadable or missing folders contribute nothing.
    static std::vector<std::pair<QString, QString>> SourceFiles(const QStringList& folders,
                                                                const QString& extension);
};
