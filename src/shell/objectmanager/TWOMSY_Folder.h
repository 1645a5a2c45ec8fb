#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

// A folder of the system queries: its sub-folders and the queries stored in it.
class TWOMSY_Folder : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMSY_Folder)

    // The last component of the folder name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return PR_Folder; }
    // The folder with a trailing "/".
    QString GetFolderName() const override;

    const QString& FolderName() const { return FFolderName; }
    void SetFolderName(const QString& folderName) { FFolderName = folderName; }

private:
    QString FFolderName;
};
