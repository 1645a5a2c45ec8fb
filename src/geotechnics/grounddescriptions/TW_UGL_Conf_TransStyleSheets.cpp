/*
 * Holds the XSL stylesheets of a standard and compiles them on demand. A set owns one stylesheet
 * for main layers and one for sub-layers, and the stylesheet tells its role from the ident it was
 * created under. Compiled caches the result beside the source text under a mutex, so repeated
 * calls with unchanged text do no new compilation. Extended sets live in a collection and are
 * found by macro.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_TransStyleSheet, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_TransStyleSheets, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_ExtendedTransStyleSheets, TW_Borlex)

TWClass_UGL_Conf_TransStyleSheet::TWClass_UGL_Conf_TransStyleSheet() = default;
TWClass_UGL_Conf_TransStyleSheet::~TWClass_UGL_Conf_TransStyleSheet() = default;

void TWClass_UGL_Conf_TransStyleSheet::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyMemo>(PropContent);
}

QString TWClass_UGL_Conf_TransStyleSheet::GetUserClassName() const
{
    // The ident is the one given by the owning set's InitProperties; any ident other than
    // PropSubLayerXSL is treated as the main layer.
    return LocalizedString(Ident() == TWClass_UGL_Conf_TransStyleSheets::PropSubLayerXSL ? 2660 : 2659);
}

int32_t TWClass_UGL_Conf_TransStyleSheet::ClassImageIndex() const
{
    return Ident() == TWClass_UGL_Conf_TransStyleSheets::PropSubLayerXSL ? 44 : 43;
}

QString TWClass_UGL_Conf_TransStyleSheet::GetErrorDescription() const
{
    QString text = u"\r\n\r\n"_s;
    // Each part is added only if the matching parent exists, so a stylesheet outside a standard or
    // set yields just the blank line.
    if (const TWClass_UGL_Conf_Standard* standard = UGL_FindParent<TWClass_UGL_Conf_Standard>(this))
        text += LocalizedStringColon(3946) + u' ' + standard->Name() + u"\r\n"_s;
    if (const TWClass_UGL_Conf_TransStyleSheets* set = UGL_FindParent<TWClass_UGL_Conf_TransStyleSheets>(this))
        text += u"Stylesheet: "_s + set->Name() + u" ("_s + set->MacroName() + u")\r\n"_s;
    return text;
}

std::shared_ptr<const TBorlexXslStylesheet> TWClass_UGL_Conf_TransStyleSheet::Compiled() const
{
    const QString text = Content();
    // The lock covers the comparison, the compilation and the store, so threads asking at once
    // wait for one compilation instead of each starting their own. The returned shared pointer
    // keeps a stylesheet alive for its user even after a text change replaces the cached one.
    const std::lock_guard<std::mutex> lock(FCompiledLock);
    if (!FCompiled || text != FCompiledText) {
        // The old result is dropped first and the text is recorded last. If Compile throws, the
        // cache is left empty and the next call compiles again, raising the messages anew.
        FCompiled.reset();
        FCompiled = TBorlexXslStylesheet::Compile(text);
        FCompiledText = text;
    }
    return FCompiled;
}

void TWClass_UGL_Conf_TransStyleSheets::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitBorlexClass<TWClass_UGL_Conf_TransStyleSheet>(PropMainLayerXSL, 1))
        GetChildObject(PropMainLayerXSL)->SetHelpClassID(5374);
    if (InitBorlexClass<TWClass_UGL_Conf_TransStyleSheet>(PropSubLayerXSL, 2))
        GetChildObject(PropSubLayerXSL)->SetHelpClassID(5376);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropMacroName);
    InitProperty<TW_PropertyByte>(PropTranslateTRC);
}

QString TWClass_UGL_Conf_TransStyleSheets::GetUserClassName() const
{
    // Only sets inside the extended collection are captioned by their own name, with a general
    // text while the name is empty; the standard's direct set has a fixed caption.
    if (ParentBorlex() && ParentBorlex()->ClassType().InheritsFrom(TWClass_UGL_Conf_ExtendedTransStyleSheets::StaticClass()))
        return Name().isEmpty() ? LocalizedString(1042) : Name();
    return LocalizedString(5850);
}

TWClass_UGL_Conf_TransStyleSheet* TWClass_UGL_Conf_TransStyleSheets::MainLayerXSL() const
{
    return ChildAs<TWClass_UGL_Conf_TransStyleSheet>(PropMainLayerXSL);
}

TWClass_UGL_Conf_TransStyleSheet* TWClass_UGL_Conf_TransStyleSheets::SubLayerXSL() const
{
    return ChildAs<TWClass_UGL_Conf_TransStyleSheet>(PropSubLayerXSL);
}

void TWClass_UGL_Conf_ExtendedTransStyleSheets::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_TransStyleSheets::StaticClass());
}

QString TWClass_UGL_Conf_ExtendedTransStyleSheets::GetUserClassName() const
{
    return LocalizedString(4077);
}

void TWClass_UGL_Conf_ExtendedTransStyleSheets::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_TransStyleSheets::StaticClass());
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
}

TWClass_UGL_Conf_TransStyleSheets* TWClass_UGL_Conf_ExtendedTransStyleSheets::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Conf_TransStyleSheets*>(CollectionItemClass(index));
}

TWClass_UGL_Conf_TransStyleSheets* TWClass_UGL_Conf_ExtendedTransStyleSheets::FindByMacro(const QString& macro) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // When several sets share a macro, the first in collection order wins.
        if (Item(i)->MacroName().compare(macro, Qt::CaseInsensitive) == 0)
            return Item(i);
    }
    return nullptr;
}
