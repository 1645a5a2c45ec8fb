#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexEdit;
class TBorlexLabel;

// The frame of one data-sequence name: the name, its display name and, for the first generation of
// object types, its default description and customer-database identifier. The name, and an
// identifier that is given, must be unique within the list of types; read-only while system
// definitions are locked.
class TWFRM_DataSequenceNameObj : public TW3PropertyFrame
{
public:
    explicit TWFRM_DataSequenceNameObj(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;

    // In the order of the properties 1 to 4.
    TBorlexEdit* Edit(int index) const { return FEdits[static_cast<size_t>(index)]; }

private:
    std::array<TBorlexLabel*, 4> FLabels{};
    std::array<TBorlexEdit*, 4> FEdits{};
};
