#pragma once

class QWidget;
class TW3PropertyFrame;
class TWClass_LocalizeStrings;

// The translations sub-frame of a grid frame: shows the translations of the focused row's object
// in a panel of the frame, made anew for every row (the rows' objects are rebuilt when the grid is
// written back, so it never outlives one).
class TWLocalizeSubFrame
{
public:
    TWLocalizeSubFrame(TW3PropertyFrame* owner, QWidget* panel) : FOwner(owner), FPanel(panel) {}
    ~TWLocalizeSubFrame() { Free(); }
    TWLocalizeSubFrame(const TWLocalizeSubFrame&) = delete;
    TWLocalizeSubFrame& operator=(const TWLocalizeSubFrame&) = delete;

    // Replaces the shown frame; none for none.
    void Show(TWClass_LocalizeStrings* strings);
    void Free();
    TW3PropertyFrame* Frame() const { return FFrame; }

private:
    TW3PropertyFrame* FOwner;
    QWidget* FPanel;
    TW3PropertyFrame* FFrame = nullptr;
};
