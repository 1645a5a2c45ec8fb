#pragma once

#include "measurements/ui/TWFRM_ExchangeListFrame.h"

class TWClass_MeasurementDataType;

// The frame of a data type's measurement programmes: their list with its buttons, and the export
// and import of the programmes as "[FIELDLISTS]" text (with the right to edit the system
// configuration only).
class TWFRM_MesPrograms : public TWFRM_ExchangeListFrame
{
public:
    explicit TWFRM_MesPrograms(QWidget* owner = nullptr);

protected:
    bool CanExchange() const override { return DataType() != nullptr && ShowEnabled(); }
    void ExportList(const QString& fileName) override;
    void ImportList(const QString& fileName) override;

private:
    TWClass_MeasurementDataType* DataType() const;
};
