#pragma once

#include "schema/tables/TW_Table.h"

#include <QString>

#include <cstdint>

// What the readers of import files accept at most: a file beyond any of them is refused with
// "The file %s is too large to import (%s)." (RaiseTableFileTooLarge) before anything of its
// size is allocated. The columns, cells and bytes of a text file are those reading text takes.
struct TImportSourceLimits
{
    int64_t MaxColumns = TTableTextReadLimits{}.MaxColumns;
    int64_t MaxCells = TTableTextReadLimits{}.MaxCells;
    // One unpacked part of a packed workbook (a sheet, the shared strings, the styles).
    int64_t MaxPartBytes = int64_t{256} * 1024 * 1024;
    // The entries of a packed workbook.
    int64_t MaxEntries = 10000;
    int64_t MaxTextFileBytes = TTableTextReadLimits{}.MaxBytes;
};

// The limits of the program (its settings).
TImportSourceLimits ImportSourceLimits();
// Changes the limits; returns the ones it replaces.
TImportSourceLimits SetImportSourceLimits(const TImportSourceLimits& limits);

// Raises the refusal when a table of rows x columns exceeds the column or cell limit.
void CheckImportTableSize(const QString& fileName, int64_t rows, int64_t columns);
