/*
 * Supplies the default behaviour of a replaceable factory for graphic documents and the access to
 * the one in use. Without a replacement, no document is created, recognised or drawn and layouts
 * cannot be loaded, while reading a file and naming a layout work here. Current and Install both
 * go through one hook shared by the whole program.
 */
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_Borlex.h"

#include <QFile>

namespace IBorlexGraphicDocumentFactoryDetail {

// constinit sets the hook up before any dynamic initialisation, so static constructors elsewhere
// never meet an unconstructed one.
constinit TBorlexHook<IBorlexGraphicDocumentFactory> Hook(u"IBorlexGraphicDocumentFactory");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexGraphicDocumentFactoryDetail

QByteArray IBorlexGraphicDocumentFactory::LoadGraphicFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(2816, {fileName});
    // The same limit as every picture taken from outside.
    if (file.size() == 0 || file.size() > qint64(256) * 1024 * 1024)
        throw EBorlexError::CreateResFmt(2816, {fileName});
    QByteArray bytes = file.readAll();
    // readAll gives back what it got even when reading fails midway; without this test a cut-off
    // file would pass as complete.
    if (file.error() != QFileDevice::NoError)
        throw EBorlexError::CreateResFmt(2816, {fileName});
    return bytes;
}

std::unique_ptr<TW_Borlex>
IBorlexGraphicDocumentFactory::CreateGraphicDocument(const QByteArray& /*objectStream*/,
                                                     bool /*firstCalculation*/)
{
    // Null means that no document was made, so callers must test the result.
    return nullptr;
}

bool IBorlexGraphicDocumentFactory::IsGraphicDocument(const TW_Borlex* /*object*/) const
{
    return false;
}

bool IBorlexGraphicDocumentFactory::DrawGraphicDocument(TW_Borlex& /*document*/, TWO_DeviceContext& /*dc*/,
                                                        const QRect& /*deviceRect*/,
                                                        const TWL_ExtendedDrawOptions& /*options*/)
{
    return false;
}

QString IBorlexGraphicDocumentFactory::LayoutName(const TW_Borlex& layout) const
{
    return layout.GetUserClassName();
}

void IBorlexGraphicDocumentFactory::SetLayoutName(TW_Borlex& layout, const QString& name)
{
    layout.SetUserClassName(name);
}

void IBorlexGraphicDocumentFactory::SetIsLayout(TW_Borlex& /*layout*/, bool /*isLayout*/) {}

bool IBorlexGraphicDocumentFactory::LoadsLayouts() const
{
    return false;
}

std::unique_ptr<TW_Borlex> IBorlexGraphicDocumentFactory::LoadLayoutForList(const QString& fileName)
{
    // Matches the false of LoadsLayouts: an override that loads layouts has to replace both.
    throw EBorlexError::CreateResFmt(2816, {fileName});
}

IBorlexGraphicDocumentFactory& IBorlexGraphicDocumentFactory::Current()
{
    return IBorlexGraphicDocumentFactoryDetail::Hook.Current();
}

IBorlexGraphicDocumentFactory* IBorlexGraphicDocumentFactory::Install(IBorlexGraphicDocumentFactory* hook)
{
    return IBorlexGraphicDocumentFactoryDetail::Hook.Install(hook);
}
