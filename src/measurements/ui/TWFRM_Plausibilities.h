#pragma once

#include "measurements/ui/TWFRM_ExchangeListFrame.h"

class TWClass_Plausibilities;

// The frame of a list of plausibility rules: the list with its buttons, and the export and import
// of the rules as a text file (with the right to edit the system configuration only).
class TWFRM_Plausibilities : public TWFRM_ExchangeListFrame
{
public:
    explicit TWFRM_Plausibilities(QWidget* owner = nullptr);

protected:
    bool CanExchange() const override { return Rules() != nullptr; }
    void ExportList(const QString& fileName) override;
    void ImportList(const QString& fileName) override;

private:
    TWClass_Plausibilities* Rules() const;
};
