#pragma once

#include "agency/ui/TAgencyExchangeFrame.h"

// "In Archivbestand verschieben": the exchange frame with the move into the TK25 archive projects.
class TMeth_KWEP_MoveToArchive : public TAgencyExchangeFrame
{
public:
    explicit TMeth_KWEP_MoveToArchive(QWidget* parent = nullptr);

    void ExecuteModalOK(bool& treeFocus) override;

protected:
    uint16_t CaptionText() const override { return 9119; }
    uint16_t HelpText() const override { return 9120; }
    uint16_t CancelText() const override { return 1652; }
    int32_t IconIndex() const override { return 83; }
    bool NeedsQueryNode() const override { return true; }
    std::unique_ptr<TAgencyExchangeStep> CreateStep(TWClass_Database& destination) override;
    void AfterRun(TAgencyExchangeStep& step) override;
};
