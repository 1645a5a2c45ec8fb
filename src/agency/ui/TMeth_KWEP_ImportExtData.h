#pragma once

#include "agency/ui/TAgencyExchangeFrame.h"

// "Archivbestand aktualisieren": the exchange frame with the archive update by DVIDNR.
class TMeth_KWEP_ImportExtData : public TAgencyExchangeFrame
{
public:
    explicit TMeth_KWEP_ImportExtData(QWidget* parent = nullptr);

protected:
    uint16_t CaptionText() const override { return 9114; }
    uint16_t HelpText() const override { return 9115; }
    uint16_t CancelText() const override { return 1659; }
    int32_t IconIndex() const override { return 95; }
    std::unique_ptr<TAgencyExchangeStep> CreateStep(TWClass_Database& destination) override;
};
