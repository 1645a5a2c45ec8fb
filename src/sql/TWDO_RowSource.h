#pragma once

#include "foundation/text/TRecordValueView.h"

#include <QString>

#include <cstdint>

// The rows an execute command writes, read where they are held: each row's values are taken as the
// statement binds them, without a copy of the row in the transfer format. The values read as the
// texts a data record of the row would hold (numbers with ".", dates "dd.mm.yyyy").
class TWDO_RowSource
{
public:
    virtual ~TWDO_RowSource() = default;

    virtual qsizetype RowCount() const = 0;
    // The value of each of the count distinct fields (field indexes as the statement's
    // placeholders name them) of the row; None where the row holds none. The views stay valid
    // until the next call.
    virtual void RowValues(qsizetype row, const uint16_t* fields, qsizetype count,
                           TRecordValueView* views) const = 0;
};

// One value of a read row as a value reader takes it (TWDO_DF_ReadCommand::ValueReader): the text a
// data record would hold for it, as Latin-1 characters or as UTF-16 code units; neither for none.
// Valid during the call only.
struct TWDO_ReadValue
{
    const char* Latin1 = nullptr;
    const char16_t* Utf16 = nullptr;
    qsizetype Size = 0;

    bool IsEmpty() const { return Size == 0; }
    QString ToString() const
    {
        return Latin1 ? QString::fromLatin1(Latin1, Size)
                      : QString(reinterpret_cast<const QChar*>(Utf16), Size);
    }
};
