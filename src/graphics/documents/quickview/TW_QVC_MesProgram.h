#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The data type and measurement programme of a table report.
class TWClass_QVC_MesProgram : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_MesProgram)

    static constexpr uint16_t ClassNumber = 1070;

    enum : uint8_t
    {
        PropDatType = 1,
        PropMesProgram = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 390; }
    int32_t ClassChangeMsg() const override { return 203; }
    QString DatType() const { return GetPVString(PropDatType); }
    void SetDatType(const QString& value) { SetPVString(PropDatType, value); }
    QString MesProgram() const { return GetPVString(PropMesProgram); }
    void SetMesProgram(const QString& value) { SetPVString(PropMesProgram, value); }

    // The report lets the data type be chosen.
    bool WithDatTypeSelect = true;

protected:
    int32_t SelectorHelpID() const override { return 8483; }
};
