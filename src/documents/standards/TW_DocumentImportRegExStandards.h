#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DocumentImportRegExStandard;

// The file of the file-name import standards in the configuration folder.
inline constexpr char16_t DocumentImportRegExStandardsFileName[] = u"CoreRegEx.cfg";

// Bits of the type mask of LoadConfigFile: which kinds of standards are kept.
enum : uint8_t
{
    DIRSMask_Depth = 1,
    DIRSMask_Standard = 2,
};

// The file-name import standards of the installation ("CoreRegEx.cfg").
class TWClass_DocumentImportRegExStandards : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentImportRegExStandards)

    void InitProperties() override;
    void AfterComplete() override;
    // "Import formats".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 45; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Sorts the standards by their names; always valid.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;
    // "Borlex-DocumentImportRegExStandards" 1.0; none while the collection holds what a file
    // without header gave, until it is written: every write carries the header.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    void SaveBorlexClassToStream(TBorlexStream& stream) override;
    // A stream with the header is checked (1627 for a newer version); one without is read as a
    // bare record with Unicode texts.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    qsizetype StandardCount() const { return Count(); }
    TWClass_DocumentImportRegExStandard* Standard(qsizetype index) const;
    TWClass_DocumentImportRegExStandard* AddStandard();
    // The standard marked as default; none.
    TWClass_DocumentImportRegExStandard* DefaultStandard() const;
    // Clears the default mark of the first standard that has it.
    void RemoveDefault();

    // Loads the standards from the file, replacing the present ones, and keeps those whose kind
    // is in the mask (every kind for mask 0). Does nothing when the file does not exist, or when
    // the collection was loaded from a file before and force is false. A file that does not load
    // raises and leaves the collection as it was.
    void LoadConfigFile(const QString& fileName, uint8_t typeMask, bool force);
    bool LoadedFromFile() const { return FLoadedFromFile; }
    bool WithOutStreamVersion() const { return FWithOutStreamVersion; }

private:
    bool FLoadedFromFile = false;
    bool FWithOutStreamVersion = false;
};
