#pragma once

#include "gui/TBorlexCodeEdit.h"
#include "gui/TW3PropertyFrame.h"

#include <cstdint>

class TBorlexLabel;

// The frames of the two texts of a web map template: a caption over a code editor filling the
// frame (HTML or JavaScript highlighted), every change of the editor stored whole into the text.
class TWFRM_WebMap_Text : public TW3PropertyFrame
{
public:
    void SetupEdits() override;

    TBorlexLabel* Caption() const { return FCaption; }
    TBorlexCodeEdit* Memo() const { return FMemo; }

protected:
    enum TLanguage : uint8_t
    {
        wml_HTML,
        wml_JavaScript,
    };
    TWFRM_WebMap_Text(QWidget* owner, uint16_t captionText, const QString& captionName, TLanguage language);
    // The template part's text, and storing it; none and nothing for another object.
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;

private:
    TBorlexLabel* FCaption = nullptr;
    TBorlexCodeEdit* FMemo = nullptr;
};

// The HTML of the template's page.
class TWFRM_WebMap_MasterPage : public TWFRM_WebMap_Text
{
public:
    explicit TWFRM_WebMap_MasterPage(QWidget* owner = nullptr);

protected:
    QString Text() const override;
    void SetText(const QString& text) override;
};

// The JavaScript of the template's map.
class TWFRM_WebMap_MapScript : public TWFRM_WebMap_Text
{
public:
    explicit TWFRM_WebMap_MapScript(QWidget* owner = nullptr);

protected:
    QString Text() const override;
    void SetText(const QString& text) override;
};
