#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The texts of a sample column: sample data, overlapping texts, the translation type of coded
// texts and where a text stands beside its sample.
class TWFRM_SampleText : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_SampleText(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    // The page edits the text options of the sample texts.
    TW_Borlex* EditedObject() const override;

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};
