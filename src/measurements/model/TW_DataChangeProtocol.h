#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The kinds of parameter change a protocol counts.
enum dcpType : uint8_t
{
    dcpAdd = 0,
    dcpChange = 1,
    dcpIgnore = 2,
    dcpDelete = 3,
    dcpError = 4,
};

// A summary of parameter changes: for each kind of change the parameter names joined by ";" and
// their number.
class TWClass_DataChangeProtocol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataChangeProtocol)

    enum : uint8_t
    {
        PropParameterAdd = 1,
        PropParameterAddCount = 2,
        PropParameterChange = 3,
        PropParameterChangeCount = 4,
        PropParameterIgnore = 5,
        PropParameterIgnoreCount = 6,
        PropParameterDelete = 7,
        PropParameterDeleteCount = 8,
        PropParameterError = 9,
        PropParameterErrorCount = 10,
    };

    void InitProperties() override;

    // The parameter joins the kind's text (after a ";" unless the text was empty) and its counter
    // grows by one; an unknown kind changes nothing.
    void AddParameter(dcpType kind, const QString& parameter);
    // Every text empty, every counter 0.
    void Reset();
    // The kind's text and counter; empty and 0 for an unknown kind.
    QString Parameters(dcpType kind) const;
    int16_t ParameterCount(dcpType kind) const;
};
