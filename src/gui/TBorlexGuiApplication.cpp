#include "gui/TBorlexGuiApplication.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"

namespace TBorlexGuiApplicationDetail {

constexpr uint16_t TextUnknownError = 10251; // "An error of unknown kind stopped the action."

// The handler itself must not throw out of the event dispatch either.
void ShowCaught(const std::exception& error)
{
    try {
        ApplicationShowException(error);
    } catch (...) {
    }
}

} // namespace TBorlexGuiApplicationDetail

TBorlexGuiApplication::TBorlexGuiApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TBorlexGuiApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++FCaughtErrors;
        TBorlexGuiApplicationDetail::ShowCaught(error);
    } catch (...) {
        ++FCaughtErrors;
        TBorlexGuiApplicationDetail::ShowCaught(
            EBorlexError::CreateRes(TBorlexGuiApplicationDetail::TextUnknownError));
    }
    return false;
}
