#pragma once

#include <QString>

// The picture-mask evaluator of the input-mask editor: from a field's picture it gives the text
// an untouched input shows and tells whether a text satisfies the mask. Until the editor installs
// its evaluator, and in headless runs, the quiet default shows an empty text and accepts every
// text.
class IBorlexPictureMask
{
public:
    IBorlexPictureMask() = default;
    virtual ~IBorlexPictureMask() = default;
    IBorlexPictureMask(const IBorlexPictureMask&) = delete;
    IBorlexPictureMask& operator=(const IBorlexPictureMask&) = delete;

    virtual QString EmptyMaskText(const QString& picture) const;
    virtual bool TextMatchesMask(const QString& picture, const QString& text) const;

    // The installed evaluator, else the quiet default.
    static const IBorlexPictureMask& Current();

private:
    friend class TBorlexPictureMaskScope;
    // Makes the hook current (none: the default); returns the one it replaces.
    static const IBorlexPictureMask* Install(const IBorlexPictureMask* hook);
};

// Makes another evaluator current for its lifetime.
class TBorlexPictureMaskScope
{
public:
    explicit TBorlexPictureMaskScope(const IBorlexPictureMask& evaluator);
    ~TBorlexPictureMaskScope();
    TBorlexPictureMaskScope(const TBorlexPictureMaskScope&) = delete;
    TBorlexPictureMaskScope& operator=(const TBorlexPictureMaskScope&) = delete;

private:
    const IBorlexPictureMask* FPrevious;
};
