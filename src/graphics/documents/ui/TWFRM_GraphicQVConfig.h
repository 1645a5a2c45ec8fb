#pragma once

#include "gui/TW3PropertyFrame.h"

#include <vector>

class TBorlexLabel;
class TWClass_Graphic;
class TWClass_GraphicQVConfig;

// All quick settings of a layout on one page, one below the other: the paper size and the unit
// system where the layout offers them for quick configuration, then each quick setting in the
// order of the layout's list, each on the page registered for it. Without any, the hint says so.
class TWFRM_GraphicQVConfig : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicQVConfig(QWidget* owner = nullptr);
    ~TWFRM_GraphicQVConfig() override;

    // Binding the configuration builds the pages of its layout's quick settings.
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // Every stacked page is filled again.
    void SetupEdits() override;
    // Passed on to every stacked page.
    void RefreshPropertyFrameData(int param) override;

    // The stacked pages in their order; the panel owns them.
    const std::vector<TW3PropertyFrame*>& SubFrames() const { return FSubFrames; }
    TBorlexLabel* LBQVHint() const { return FLBQVHint; }

private:
    TWClass_Graphic* Layout() const;
    void BuildSubFrames();
    void AddSubFrame(TW_Borlex& object);

    std::vector<TW3PropertyFrame*> FSubFrames;
    TBorlexLabel* FLBQVHint = nullptr;
};
