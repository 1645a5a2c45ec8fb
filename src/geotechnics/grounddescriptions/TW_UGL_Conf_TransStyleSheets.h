#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>
#include <memory>
#include <mutex>

class TBorlexXslStylesheet;

// One XSL stylesheet that turns the XML document of a layer into its description text. The
// compiled form is kept beside the text and made again only when the text changes.
class TWClass_UGL_Conf_TransStyleSheet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_TransStyleSheet)

    enum : uint8_t
    {
        PropContent = 1,
    };

    TWClass_UGL_Conf_TransStyleSheet();
    ~TWClass_UGL_Conf_TransStyleSheet() override;

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;

    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& value) { SetPVString(PropContent, value); }
    // The text put in front of a failure of the stylesheet: a blank line, the coding standard's
    // name and the stylesheet set's name and macro.
    QString GetErrorDescription() const;
    // The compiled stylesheet of the current Content; raises the compiler's messages.
    std::shared_ptr<const TBorlexXslStylesheet> Compiled() const;

private:
    mutable std::mutex FCompiledLock;
    mutable QString FCompiledText;
    mutable std::shared_ptr<const TBorlexXslStylesheet> FCompiled;
};

// A stylesheet set: the main-layer and sub-layer stylesheets with a name, the target macro (the
// field an extended set fills) and the translation type of the generated texts.
class TWClass_UGL_Conf_TransStyleSheets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_TransStyleSheets)

    enum : uint8_t
    {
        PropMainLayerXSL = 1,
        PropSubLayerXSL = 2,
        PropName = 3,
        PropMacroName = 4,
        PropTranslateTRC = 5,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 50; }

    TWClass_UGL_Conf_TransStyleSheet* MainLayerXSL() const;
    TWClass_UGL_Conf_TransStyleSheet* SubLayerXSL() const;
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString MacroName() const { return GetPVString(PropMacroName); }
    void SetMacroName(const QString& value) { SetPVString(PropMacroName, value); }
    uint8_t TranslateTRC() const { return GetPVByte(PropTranslateTRC); }
    void SetTranslateTRC(uint8_t value) { SetPVByte(PropTranslateTRC, value); }
};

// The extended stylesheet sets of a standard, each filling the field named by its macro.
class TWClass_UGL_Conf_ExtendedTransStyleSheets : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_ExtendedTransStyleSheets)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 88; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UGL_Conf_TransStyleSheets* Item(qsizetype index) const;
    // The set whose macro equals the text (compared without regard to case); none without.
    TWClass_UGL_Conf_TransStyleSheets* FindByMacro(const QString& macro) const;
};
