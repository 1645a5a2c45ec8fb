#pragma once

#include "graphics/elements/shapes/TWO_LabelWriter.h"

#include <QString>

#include <cstdint>
#include <vector>

// A label writer of tests: it keeps every label it is asked to write, installed while it lives.
class TW_FakeLabelWriter : public TWO_LabelWriter
{
public:
    struct TLabel
    {
        QString Text;
        int32_t X = 0;
        int32_t Y = 0;
        int32_t FontSize = 0;
        uint32_t FontColor = 0;
        uint8_t Layer = 0;
        bool Exported = false;
    };

    TW_FakeLabelWriter();
    ~TW_FakeLabelWriter() override;

    void WriteLabel(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    uint8_t layer, const TW_Borlex* owner, int32_t fontSize, uint32_t fontColor,
                    const QString& text, int32_t x, int32_t y) override;

    std::vector<TLabel> Labels;

private:
    TWO_LabelWriter* FPrevious;
};
