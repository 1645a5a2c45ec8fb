#include "graphics/elements/ui/IBorlexMediaBackend.h"

#include "foundation/hooks/TBorlexHook.h"
#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace IBorlexMediaBackendDetail {

// Empty: the QtMultimedia player, where its module loads.
constinit TBorlexFunctionHook<IBorlexMediaBackend::TFactory> FactoryHook(u"IBorlexMediaBackend");
const TBorlexHookRegistration FactoryHookRegistered(FactoryHook, bhd_Serves);

// A player without QtMultimedia (its module could not be loaded): it opens nothing, so that the
// document goes to the desktop's program instead.
class TUnavailableBackend : public IBorlexMediaBackend
{
public:
    bool Open(const QString& /*fileName*/) override { return false; }
    void SetDisplay(QWidget* /*view*/, const QRect& /*rect*/) override {}
    void Play(bool /*notify*/) override {}
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}
    void Rewind() override {}
    void Close() override {}
    int64_t Length() const override { return 0; }
    int64_t Position() const override { return 0; }
    void SetPosition(int64_t /*position*/) override {}
};

using TCreateFunction = IBorlexMediaBackend* (*)();

// The player of QtMultimedia is a module of its own, loaded (and kept) when the first player is
// made: next to the program, else where the build put it.
TCreateFunction QtMediaCreate()
{
    static const TCreateFunction create = [] {
        const QStringList paths = {
            QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(BORLEX_MEDIA_MODULE_NAME),
            QString::fromUtf8(BORLEX_MEDIA_MODULE_PATH)};
        QStringList errors;
        for (const QString& path : paths) {
            QLibrary module(path);
            if (auto function = reinterpret_cast<TCreateFunction>(module.resolve("BorlexCreateMediaBackend")))
                return function;
            errors.append(module.errorString());
        }
        qWarning("The media player cannot be loaded: %s", qUtf8Printable(errors.join(u"; "_s)));
        return TCreateFunction(nullptr);
    }();
    return create;
}

} // namespace IBorlexMediaBackendDetail

std::unique_ptr<IBorlexMediaBackend> IBorlexMediaBackend::Create()
{
    using namespace IBorlexMediaBackendDetail;
    const TFactory& factory = FactoryHook.Current();
    if (factory)
        return factory();
    if (const TCreateFunction create = QtMediaCreate())
        return std::unique_ptr<IBorlexMediaBackend>(create());
    return std::make_unique<TUnavailableBackend>();
}

IBorlexMediaBackend::TFactory IBorlexMediaBackend::SetFactory(TFactory factory)
{
    return IBorlexMediaBackendDetail::FactoryHook.Install(std::move(factory));
}
