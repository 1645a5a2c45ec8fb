#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_PaperSizes;

// The paper formats users have added for the whole installation, kept in "PAPERSIZES.SYS" of the
// system library. The built-in formats are not stored here.
class TWClass_SystemPaperSizes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SystemPaperSizes)

    enum : uint8_t
    {
        PropPaperSizes = 1,
    };

    void InitProperties() override;
    // "Borlex-SystemPaperSizes" 1.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another type or of a newer version.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // "Paper formats".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 443; }

    TWClass_PaperSizes* PaperSizes() const;
    // Appends a copy of every graphic-only size of the list and saves the whole object into the
    // system library folder.
    void AddGraphicToUser(const TWClass_PaperSizes& sizes, const QString& systemLibraryFolder);
};

// The file in the system library folder.
inline constexpr char16_t SystemPaperSizesFileName[] = u"PAPERSIZES.SYS";

// The program-wide paper formats; none before LoadSystemPaperSizes and after FreeSystemPaperSizes.
TWClass_SystemPaperSizes* SystemPaperSizes();
// Makes a new object the program-wide one and loads "PAPERSIZES.SYS" of the folder when the file is
// there (whatever the case of its name). A file that does not load raises the message that names
// it and the way back (remove it), leaves the list empty and the file as it is.
void LoadSystemPaperSizes(const QString& systemLibraryFolder);
// Saves the whole object as the folder's "PAPERSIZES.SYS" (atomically, into the file of that name
// that is there whatever its case). A damaged file found at the load is never overwritten: while it
// is there the save raises the damage message.
void SaveSystemPaperSizesFile(TWClass_SystemPaperSizes& sizes, const QString& systemLibraryFolder);
void FreeSystemPaperSizes();
// Puts the loader into the system library load.
void RegisterSystemPaperSizesLoader();
