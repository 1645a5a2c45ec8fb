#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexMemo;

// The page of the quick-settings form of the portal's pages: the HTML before and after the
// quick-settings section.
class TWFRM_HTTP_QVCs : public TW3PropertyFrame
{
public:
    explicit TWFRM_HTTP_QVCs(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexMemo* MemoBeforeQVC() const { return FMemoBeforeQVC; }
    TBorlexMemo* MemoAfterQVC() const { return FMemoAfterQVC; }

private:
    TBorlexMemo* AddMemo(const QString& name, uint16_t caption, uint8_t ident);

    TBorlexMemo* FMemoBeforeQVC = nullptr;
    TBorlexMemo* FMemoAfterQVC = nullptr;
};
