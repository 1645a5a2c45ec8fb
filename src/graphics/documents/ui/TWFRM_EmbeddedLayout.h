#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_EmbeddedLayout;
class TWClass_EmbeddedLayoutLayer;
class TWClass_Graphic;
class TWClass_Layer;

// One layout snippet of a layout: its name (which the host layer shows too), its layout file
// stored relative to the host's file, its switches and what the last embedding said. A changed
// file or switch reloads the snippets (change 300).
class TWFRM_EmbeddedLayout : public TW3PropertyFrame
{
public:
    static constexpr uint16_t NameChange = 293;
    static constexpr uint16_t SnippetChange = 300;
    // The refresh parameter after the snippets were reloaded.
    static constexpr int RefreshAfterReload = 11;

    explicit TWFRM_EmbeddedLayout(QWidget* owner = nullptr);

    void SetupEdits() override;
    void RefreshPropertyFrameData(int param) override;

    // The file choice, as entering the file field or pressing its button starts it.
    void ChooseFile();

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButtonEdit* EDFile() const { return FEDFile; }
    TBorlexCheckBox* Switch(size_t index) const { return FSwitches[index]; }
    TBorlexMemo* MMInfo() const { return FMMInfo; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_EmbeddedLayout* Snippet() const;
    void NameChanged();
    void ShowFile();

    TBorlexEdit* FEDName = nullptr;
    TBorlexButtonEdit* FEDFile = nullptr;
    std::array<TBorlexCheckBox*, 4> FSwitches{};
    TBorlexMemo* FMMInfo = nullptr;
    bool FInDialog = false;
};

// The output switches of a snippet's layer: visible, on screen, printed, a quick setting; each
// goes to the host layer of the snippet at once (change 271).
class TWFRM_EmbeddedLayoutLayer : public TW3PropertyFrame
{
public:
    static constexpr uint16_t LayerChange = 271;

    explicit TWFRM_EmbeddedLayoutLayer(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCheckBox* Switch(size_t index) const { return FSwitches[index]; }

private:
    TWClass_EmbeddedLayoutLayer* Switches() const;
    void SwitchClicked(size_t index);

    std::array<TBorlexCheckBox*, 4> FSwitches{};
};

// The document above the snippet and the layer of the document that holds it; none without them.
TWClass_Graphic* SnippetHostGraphic(const TWClass_EmbeddedLayout& snippet);
TWClass_Layer* SnippetHostLayer(const TWClass_EmbeddedLayout& snippet);
