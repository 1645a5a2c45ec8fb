#pragma once

#include "foundation/text/TW_Variant.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>

enum TBorlexErrorCategorie : uint8_t
{
    EC_Unknown,
    EC_WebService_URL_Error,
    EC_WebService_Config_Error,
    EC_WebService_System_Error,
    EC_LayoutEngine_Error,
    EC_AccessViolation,
};

// The system's exception: a stack of message lines (line 0 the first failure, the last line the
// newest context), an error number (the text number it was raised from, 2000 for a wrapped
// foreign exception, 0 for a plain text), a category and a help id.
class EBorlexError : public std::exception
{
public:
    static constexpr uint16_t ForeignErrorNumber = 2000;

    static EBorlexError Create(uint16_t number, const QString& text,
                               TBorlexErrorCategorie categorie = EC_Unknown, int32_t helpId = -1);
    static EBorlexError CreateStr(const QString& text);
    static EBorlexError CreateStrFmt(uint16_t number, const QString& format, const TWVariants& args);
    static EBorlexError CreateRes(uint16_t textNumber, int32_t helpId = -1);
    static EBorlexError CreateRes(uint16_t textNumber, TBorlexErrorCategorie categorie);
    static EBorlexError CreateResFmt(uint16_t textNumber, const TWVariants& args, int32_t helpId = -1);
    static EBorlexError CreateResFmt(uint16_t textNumber, const TWVariants& args,
                                     TBorlexErrorCategorie categorie);
    static EBorlexError CreateList(const QStringList& lines);
    // Copies message, number and lines; help id and category are not copied.
    static EBorlexError CreateE(const EBorlexError& previous);
    static EBorlexError CreateERes(const EBorlexError& previous, uint16_t textNumber);
    static EBorlexError CreateEResFmt(const EBorlexError& previous, const TWVariants& args,
                                      uint16_t textNumber);

    const char* what() const noexcept override { return FWhat.constData(); }

    const QString& Message() const { return FMessage; }
    void SetMessage(const QString& message);
    const QStringList& Errors() const { return FErrors; }
    void SetErrors(const QStringList& lines) { FErrors = lines; }
    void AddLine(const QString& line) { FErrors.append(line); }

    uint16_t WDError() const { return FWDError; }
    TBorlexErrorCategorie ErrorCategorie() const { return FCategorie; }
    void SetErrorCategorie(TBorlexErrorCategorie categorie) { FCategorie = categorie; }
    int32_t ErrorHelpClassID() const { return FHelpClassID; }
    void SetErrorHelpClassID(int32_t helpId) { FHelpClassID = helpId; }

    // True when some line contains ":" and begins with the prefix (database driver codes).
    bool HasADOError(const QString& prefix) const;

private:
    EBorlexError(uint16_t number, const QString& message, TBorlexErrorCategorie categorie, int32_t helpId);

    QString FMessage;
    QByteArray FWhat;
    QStringList FErrors;
    uint16_t FWDError = 0;
    TBorlexErrorCategorie FCategorie = EC_Unknown;
    int32_t FHelpClassID = -1;
};

// Lines of an exception, oldest first; any other exception gives its message.
void GetErrorMessages(const std::exception& e, QStringList& lines);
void GetErrorMessagesReversed(const std::exception& e, QStringList& lines);
// The lines joined, each followed by CR LF.
QString GetErrorMessageText(const std::exception& e, bool reversed);
// Newest first, every CR LF replaced by one blank.
QString GetErrorTextSingleLine(const std::exception& e);

// Re-raises a caught exception as an EBorlexError with one more line.
// Mode 0 adds no line, 1 adds the text as it stands, 2 adds the text formatted with the arguments.
[[noreturn]] void RaiseChainedError(const std::exception& e, int mode, const QString& text,
                                    int32_t helpId = -1, const TWVariants& args = {});
[[noreturn]] void RaiseChainedError(std::exception_ptr e, int mode, const QString& text, int32_t helpId = -1,
                                    const TWVariants& args = {});
[[noreturn]] void RaiseChainedErrorRes(const std::exception& e, int mode, uint16_t textNumber,
                                       int32_t helpId = -1, const TWVariants& args = {});
[[noreturn]] void RaiseChainedErrorRes(std::exception_ptr e, int mode, uint16_t textNumber,
                                       int32_t helpId = -1, const TWVariants& args = {});
[[noreturn]] void RaiseChainedErrorResHelp(const std::exception& e, uint16_t textNumber, int32_t helpId);
[[noreturn]] void ReRaiseWithMessage(const std::exception& e, const QString& text, int32_t helpId = -1);

// The process-wide error log: absent by default; while it exists, every error shown is appended.
void InitErrorModuleList();
void DoneErrorModuleList();
QStringList* ErrorModuleList();
