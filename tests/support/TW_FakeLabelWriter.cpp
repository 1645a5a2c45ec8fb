/*
 * Takes the place of the current label writer on construction, records the labels it is asked to
 * write, and puts the earlier writer back on destruction.
 */
#include "TW_FakeLabelWriter.h"

TW_FakeLabelWriter::TW_FakeLabelWriter() : FPrevious(TWO_LabelWriter::Install(this)) {}

TW_FakeLabelWriter::~TW_FakeLabelWriter()
{
    TWO_LabelWriter::Install(FPrevious);
}

void TW_FakeLabelWriter::WriteLabel(TWO_DeviceContext* /*dc*/, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& /*world*/, uint8_t layer, const TW_Borlex* /*owner*/,
                                    int32_t fontSize, uint32_t fontColor, const QString& text, int32_t x,
                                    int32_t y)
{
    // Of the parent class only its presence is kept: Exported is true when it was not null.
    Labels.push_back({text, x, y, fontSize, fontColor, layer, parentClass != nullptr});
}
