#pragma once

#include <QString>

class TW_Borlex;

// The quick-view setting of a text's content, as the text elements see it. The setting class
// (`TWClass_QVC_TextSelElement`) lives with the quick view of the graphic documents; the text
// elements answer it through this interface. A setting acts on the one element it refers to.
class IBorlexQuickTextSetting
{
public:
    IBorlexQuickTextSetting() = default;
    virtual ~IBorlexQuickTextSetting() = default;
    IBorlexQuickTextSetting(const IBorlexQuickTextSetting&) = delete;
    IBorlexQuickTextSetting& operator=(const IBorlexQuickTextSetting&) = delete;

    // The element the setting was given (compared, never used); none before one was chosen.
    virtual const TW_Borlex* ReferencedElement() const = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& value) = 0;
    virtual bool AsRTF() const = 0;
    virtual void SetAsRTF(bool value) = 0;
};
