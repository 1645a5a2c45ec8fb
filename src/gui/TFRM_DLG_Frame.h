#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QFlags>
#include <QPoint>

#include <memory>

class TBorlexButton;
class TBorlexCaptionPanel;
class TBorlexPanel;
class TW3PropertyFrame;
class TW_Borlex;
struct TW3PropertyFrameClass;

enum TPropertyDlgEditOption : uint8_t
{
    pdeop_DlgWindow = 1,  // a tool-window border
    pdeop_CheckValid = 2, // OK needs a valid frame and object
    pdeop_ShowHint = 4,   // the hint panel above the frame
};
Q_DECLARE_FLAGS(TPropertyDlgEditOptions, TPropertyDlgEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyDlgEditOptions)

// The frame dialog: edits one object in its property frame, on a copy that the object takes on OK.
class TFRM_DLG_Frame : public TBorlexDlgForm
{
public:
    TFRM_DLG_Frame(const TW3PropertyFrameClass& frameClass, QWidget* parent = nullptr);
    ~TFRM_DLG_Frame() override;

    // Caption, width, options, and the copy of the object to edit; the top-left corner goes to
    // the position.
    void Setup(TW_Borlex* object, const QPoint& position, int width, const QString& caption,
               TPropertyDlgEditOptions options);
    TW_Borlex* EditClass() const { return FEditClass.get(); }
    TW3PropertyFrame* DlgFrame() const { return FDlgFrame; }
    TBorlexButton* BtOK() const { return FBtOK; }
    TBorlexButton* BtCancel() const { return FBtCancel; }
    TPropertyDlgEditOptions EditOptions;

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<TW_Borlex> FEditClass;
    TW3PropertyFrame* FDlgFrame = nullptr;
    TBorlexPanel* FBorderPanel = nullptr;
    TBorlexPanel* FPNButtons = nullptr;
    TBorlexCaptionPanel* FPNHint = nullptr;
    TBorlexButton* FBtOK = nullptr;
    TBorlexButton* FBtCancel = nullptr;
    bool FBound = false;
};

// Edits the object in the frame dialog; true when confirmed (the object then holds the edits).
// False at once when no frame is registered for the object.
bool EditObjectInFrameDialog(TW_Borlex* object, const QPoint& position, int width, const QString& caption,
                             TPropertyDlgEditOptions options);
