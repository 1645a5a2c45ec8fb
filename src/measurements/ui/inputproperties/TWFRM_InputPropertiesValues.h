#pragma once

#include "gui/TW3PropertyFrame.h"

#include <functional>
#include <vector>

class TBorlexLabel;
class TWClass_InputPropertiesValues;
class TWFRM_InputPropertyValue;

// The values of a value set, one value frame each, stacked with one label width and one input
// column. A value that a dependency switches off is hidden and the others close ranks; the frames
// are never rebuilt by a change.
class TWFRM_InputPropertiesValues : public TW3PropertyFrame
{
public:
    explicit TWFRM_InputPropertiesValues(QWidget* owner = nullptr);
    ~TWFRM_InputPropertiesValues() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool showErrorMessage) override;
    int HorAlignInputPropertyValue(int maxLength) override;
    // Frees every value frame.
    void Clear();

    // Called with the value frame after a change in any of them.
    std::function<void(TW3PropertyFrame*)> FValueChangeNotify;

    TBorlexLabel* LBParHint() const { return FLBParHint; }
    const std::vector<TW3PropertyFrame*>& SubFrames() const { return FSubFrames; }

private:
    TWClass_InputPropertiesValues* Values() const;
    void SubValueChanged(TW3PropertyFrame* sender);
    void RelayoutSubFrames();
    static bool Hidden(const TW3PropertyFrame* frame);

    TBorlexLabel* FLBParHint = nullptr;
    std::vector<TW3PropertyFrame*> FSubFrames;
};
