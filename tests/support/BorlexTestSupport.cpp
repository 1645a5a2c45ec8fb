#include "BorlexTestSupport.h"

#include "foundation/text/LocalizedString.h"

TTextTableScope::TTextTableScope(std::initializer_list<std::pair<uint16_t, QString>> texts)
    : FSaved(LocalizedStringTable())
{
    for (const auto& [number, text] : texts)
        LocalizedStringTable().insert(number, text);
}

TTextTableScope::~TTextTableScope()
{
    LocalizedStringTable() = FSaved;
}

QByteArray HexBytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

uint16_t ErrorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e.WDError();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return 0;
    }
    ADD_FAILURE() << "no exception";
    return 0;
}
