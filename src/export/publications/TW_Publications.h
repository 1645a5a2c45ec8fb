#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_Publication;

// The publications of the configuration folder, one per ".WPC" file. A file that cannot be read
// stays in the list with its error and is never offered.
class TWClass_Publications : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Publications)

    void InitProperties() override;

    TWClass_Publication* Publication(qsizetype index) const;
    // Empties the list and loads every "*.WPC" file of the folder (no sub-folders), sorted by name.
    void ReadFromConfig(const QString& folder);

    // The file of a publication named as the user typed it: the folder + the trimmed name +
    // ".WPC"; empty when the name is empty or is no plain file name (a folder separator, "..", a
    // character no file name may hold).
    static QString PublicationFileName(const QString& folder, const QString& name);
};

// The program's one list, made and filled while the system library loads and freed with it.
void InitPublications();
void DonePublications();
// None before the load.
TWClass_Publications* Publications();
// The system-library step that loads the publications of the configuration folder.
void RegisterPublicationsSystemLibraryStep();
