/*
 * Builds the exception that carries a growing stack of message lines, wraps caught exceptions into
 * it and turns the stack into text for display. The factory functions go through one private
 * constructor, and the raising functions all end in the RaiseChainedError that takes an exception
 * reference, which copies the old lines, adds one if asked and throws. Message and lines are kept
 * apart: AddLine leaves the message as it was until SetMessage is called. The error log is one
 * process-wide list that exists only between InitErrorModuleList and DoneErrorModuleList.
 */
#include "foundation/errors/EBorlexError.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

EBorlexError::EBorlexError(uint16_t number, const QString& message, TBorlexErrorCategorie categorie,
                           int32_t helpId)
    : FWDError(number), FCategorie(categorie), FHelpClassID(helpId)
{
    SetMessage(message);
    FErrors.append(message);
}

void EBorlexError::SetMessage(const QString& message)
{
    FMessage = message;
    // what() hands out a pointer into this UTF-8 copy, so such a pointer is valid only until the
    // next SetMessage or the end of the object.
    FWhat = message.toUtf8();
}

EBorlexError EBorlexError::Create(uint16_t number, const QString& text, TBorlexErrorCategorie categorie,
                                  int32_t helpId)
{
    return EBorlexError(number, text, categorie, helpId);
}

EBorlexError EBorlexError::CreateStr(const QString& text)
{
    return EBorlexError(0, text, EC_Unknown, -1);
}

EBorlexError EBorlexError::CreateStrFmt(uint16_t number, const QString& format, const TWVariants& args)
{
    return EBorlexError(number, Ext_Format(format, args), EC_Unknown, -1);
}

EBorlexError EBorlexError::CreateRes(uint16_t textNumber, int32_t helpId)
{
    return EBorlexError(textNumber, LocalizedString(textNumber), EC_Unknown, helpId);
}

EBorlexError EBorlexError::CreateRes(uint16_t textNumber, TBorlexErrorCategorie categorie)
{
    return EBorlexError(textNumber, LocalizedString(textNumber), categorie, -1);
}

EBorlexError EBorlexError::CreateResFmt(uint16_t textNumber, const TWVariants& args, int32_t helpId)
{
    return EBorlexError(textNumber, LocalizedStringFmt(textNumber, args), EC_Unknown, helpId);
}

EBorlexError EBorlexError::CreateResFmt(uint16_t textNumber, const TWVariants& args,
                                        TBorlexErrorCategorie categorie)
{
    return EBorlexError(textNumber, LocalizedStringFmt(textNumber, args), categorie, -1);
}

EBorlexError EBorlexError::CreateList(const QStringList& lines)
{
    EBorlexError e(0, QString(), EC_Unknown, -1);
    // Replaces the empty line the constructor added, so Errors() holds just the given lines while
    // Message() and what() stay empty.
    e.FErrors = lines;
    return e;
}

EBorlexError EBorlexError::CreateE(const EBorlexError& previous)
{
    EBorlexError e(previous.FWDError, previous.FMessage, EC_Unknown, -1);
    // The constructor has made one line of the message. After an earlier chaining that message is
    // the whole joined stack, so keeping the line would repeat the stack in it.
    e.FErrors = previous.FErrors;
    return e;
}

EBorlexError EBorlexError::CreateERes(const EBorlexError& previous, uint16_t textNumber)
{
    EBorlexError e = CreateE(previous);
    // Only the stack grows here; Message() and what() still give the previous text.
    e.AddLine(LocalizedString(textNumber));
    return e;
}

EBorlexError EBorlexError::CreateEResFmt(const EBorlexError& previous, const TWVariants& args,
                                         uint16_t textNumber)
{
    EBorlexError e = CreateE(previous);
    e.AddLine(LocalizedStringFmt(textNumber, args));
    return e;
}

bool EBorlexError::HasADOError(const QString& prefix) const
{
    for (const QString& line : FErrors) {
        // The colon may stand anywhere in the line, and the prefix is compared with case. An empty
        // prefix matches any line that has a colon.
        if (line.contains(u':') && line.startsWith(prefix))
            return true;
    }
    return false;
}

void GetErrorMessages(const std::exception& e, QStringList& lines)
{
    if (const auto* borlex = dynamic_cast<const EBorlexError*>(&e))
        lines.append(borlex->Errors());
    else
        lines.append(QString::fromUtf8(e.what()));
}

void GetErrorMessagesReversed(const std::exception& e, QStringList& lines)
{
    // Collected apart so that only the lines of this exception are turned round: a caller's list
    // with X and an exception with A, B gives X, B, A.
    QStringList own;
    GetErrorMessages(e, own);
    for (qsizetype i = own.size() - 1; i >= 0; --i)
        lines.append(own[i]);
}

QString GetErrorMessageText(const std::exception& e, bool reversed)
{
    QStringList lines;
    if (reversed)
        GetErrorMessagesReversed(e, lines);
    else
        GetErrorMessages(e, lines);
    QString text;
    for (const QString& line : lines)
        text += line + u"\r\n"_s;
    return text;
}

QString GetErrorTextSingleLine(const std::exception& e)
{
    // The last line ends in CR LF too, so the result ends with a blank: the lines A and B give "B
    // A ".
    QString text = GetErrorMessageText(e, true);
    text.replace(u"\r\n"_s, u" "_s);
    return text;
}

void RaiseChainedError(const std::exception& e, int mode, const QString& text, int32_t helpId,
                       const TWVariants& args)
{
    EBorlexError chained = [&] {
        if (const auto* borlex = dynamic_cast<const EBorlexError*>(&e))
            return EBorlexError::CreateE(*borlex);
        // The foreign text is passed as an argument, not as the format, and gets a full stop:
        // "disk full" becomes "disk full.".
        return EBorlexError::Create(EBorlexError::ForeignErrorNumber,
                                    Ext_Format(u"%s."_s, {QString::fromUtf8(e.what())}));
    }();
    // Any mode other than 1 and 2 adds no line. A text that may contain percent signs of its own
    // belongs in mode 1, where it is not read as a format.
    if (mode == 1)
        chained.AddLine(text);
    else if (mode == 2)
        chained.AddLine(Ext_Format(text, args));
    chained.SetErrorHelpClassID(helpId);
    chained.SetErrorCategorie(EC_Unknown);
    // Has to follow the added line, because the message is now built from the whole stack: an old
    // line A and the text B give "B", CR LF, "A", CR LF.
    chained.SetMessage(GetErrorMessageText(chained, true));
    throw chained;
}

void RaiseChainedError(std::exception_ptr e, int mode, const QString& text, int32_t helpId,
                       const TWVariants& args)
{
    try {
        // Throwing it again is how the type behind the pointer is found out; the pointer must hold
        // an exception.
        std::rethrow_exception(e);
    } catch (const std::exception& caught) {
        // The new error leaves the function: the catch-all below belongs to the same try block and
        // does not take what this handler throws.
        RaiseChainedError(caught, mode, text, helpId, args);
    } catch (...) {
        RaiseChainedError(std::runtime_error("Unknown exception"), mode, text, helpId, args);
    }
}

void RaiseChainedErrorRes(const std::exception& e, int mode, uint16_t textNumber, int32_t helpId,
                          const TWVariants& args)
{
    RaiseChainedError(e, mode, LocalizedString(textNumber), helpId, args);
}

void RaiseChainedErrorRes(std::exception_ptr e, int mode, uint16_t textNumber, int32_t helpId,
                          const TWVariants& args)
{
    RaiseChainedError(e, mode, LocalizedString(textNumber), helpId, args);
}

void RaiseChainedErrorResHelp(const std::exception& e, uint16_t textNumber, int32_t helpId)
{
    RaiseChainedErrorRes(e, 1, textNumber, helpId);
}

void ReRaiseWithMessage(const std::exception& e, const QString& text, int32_t helpId)
{
    RaiseChainedError(e, 1, text, helpId);
}

namespace EBorlexErrorDetail {
std::unique_ptr<QStringList>& ErrorLog()
{
    static std::unique_ptr<QStringList> log;
    return log;
}
} // namespace EBorlexErrorDetail

void InitErrorModuleList()
{
    // An existing log is emptied in place, so pointers already taken from ErrorModuleList stay
    // valid.
    auto& log = EBorlexErrorDetail::ErrorLog();
    if (log)
        log->clear();
    else
        log = std::make_unique<QStringList>();
}

void DoneErrorModuleList()
{
    EBorlexErrorDetail::ErrorLog().reset();
}

QStringList* ErrorModuleList()
{
    // Null while no log exists. The log keeps ownership, and the pointer must not be used after
    // DoneErrorModuleList.
    return EBorlexErrorDetail::ErrorLog().get();
}
