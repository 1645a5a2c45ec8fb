#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <QString>

// The graphic presentation of samples: the translation type of the sample signs (its libraries
// are loaded when chosen), the field of the signs, colours, tags, intervals, legend and the size
// of the symbol box in millimetres.
class TWFRM_SampleGraphicOptions : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_SampleGraphicOptions(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    // The page edits the sample graphic of the options.
    TW_Borlex* EditedObject() const override;
    // The sample table's default sign field, as the object reported it.
    QString DefPrbSignField;

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
};
