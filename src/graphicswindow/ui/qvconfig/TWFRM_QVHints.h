#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexLabel;
class TBorlexMemo;

// The page of the map-print tree: how to choose a template.
class TWFRM_HintSelectLayout : public TW3PropertyFrame
{
public:
    explicit TWFRM_HintSelectLayout(QWidget* owner = nullptr);

    TBorlexLabel* LBHint() const { return FLBHint; }

private:
    TBorlexLabel* FLBHint = nullptr;
};

// The page of a layout's quick-settings tree: the tree's check boxes choose the quick settings
// the layout offers; this page only says so.
class TWFRM_QVConfigTree : public TW3PropertyFrame
{
public:
    explicit TWFRM_QVConfigTree(QWidget* owner = nullptr);

    TBorlexLabel* LBHint() const { return FLBHint; }

private:
    TBorlexLabel* FLBHint = nullptr;
};

// The portal page of a quick-setting selector: the HTML snippet the web portal shows for it. Each
// edit stores the text in the selector at once.
class TWFRM_QVC_Elementar : public TW3PropertyFrame
{
public:
    // The change code of an edited snippet.
    static constexpr uint16_t SnippetChange = 331;

    explicit TWFRM_QVC_Elementar(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexMemo* MMSnippet() const { return FMMSnippet; }

private:
    TBorlexMemo* FMMSnippet = nullptr;
};
