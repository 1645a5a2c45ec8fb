#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexListView;
class TBorlexSpeedButton;
class TWClass_GraphicObjects;

// The members of a group or of the document in their drawing order (the lowest first): moved up
// and down by button or by dragging, deleted after a question.
class TWFRM_GroupElements : public TW3PropertyFrame
{
public:
    explicit TWFRM_GroupElements(QWidget* owner = nullptr);
    ~TWFRM_GroupElements() override;

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    void MoveUp();
    void MoveDown();
    // Asks first; the graphics window stores the undo step when it hears the code.
    void DeleteElements();
    // Up, down and delete by the selection.
    void SetStatus();

    TBorlexLabel* LBHint() const { return FLBHint; }
    TBorlexListView* ElementList() const { return FList; }
    TBorlexSpeedButton* SBUp() const { return FSBUp; }
    TBorlexSpeedButton* SBDown() const { return FSBDown; }
    TBorlexSpeedButton* SBDelete() const { return FSBDelete; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_GraphicObjects* Objects() const;
    // The tree shows the new order; a group's members report a redraw of the group, the
    // document's a full redraw.
    void AfterMove();

    TBorlexLabel* FLBHint = nullptr;
    TBorlexListView* FList = nullptr;
    TBorlexSpeedButton* FSBUp = nullptr;
    TBorlexSpeedButton* FSBDown = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
};
