#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The list group and list of the list comparison of a table report.
class TWClass_QVC_ListComparison : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_ListComparison)

    static constexpr uint16_t ClassNumber = 450;

    enum : uint8_t
    {
        PropListGroup = 1,
        PropListname = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 131; }
    int32_t ClassChangeMsg() const override { return 203; }
    QString ListGroup() const { return GetPVString(PropListGroup); }
    void SetListGroup(const QString& value) { SetPVString(PropListGroup, value); }
    QString Listname() const { return GetPVString(PropListname); }
    void SetListname(const QString& value) { SetPVString(PropListname, value); }

    // The data type of the report's list comparison.
    QString DataType;

protected:
    int32_t SelectorHelpID() const override { return 3685; }
};
