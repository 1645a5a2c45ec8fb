#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexLabel;
class TWClass_ObjectFrameLinkOptions;

// Which data sources an object frame may be connected to besides the objects of a result: a whole
// database, a whole project.
class TWFRM_ObjectFrameLinkOptions : public TW3PropertyFrame
{
public:
    static constexpr uint16_t OptionChange = 293;

    explicit TWFRM_ObjectFrameLinkOptions(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* CBDB() const { return FCBDB; }
    TBorlexCheckBox* CBPRJ() const { return FCBPRJ; }

private:
    TWClass_ObjectFrameLinkOptions* Options() const;

    TBorlexLabel* FLBAllow = nullptr;
    TBorlexCheckBox* FCBDB = nullptr;
    TBorlexCheckBox* FCBPRJ = nullptr;
};
