#pragma once

#include "foundation/errors/EBorlexError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TWClass_Dictionary;

namespace DictionaryTestSupport {

// A dictionary of class language 1 with the codes and their default long texts, indexed.
std::unique_ptr<TWClass_Dictionary> MakeDictionary(const QString& descriptor,
                                                   const std::vector<std::pair<QString, QString>>& codes,
                                                   uint32_t options = 0,
                                                   const QString& delimiters = QString());
// The EBorlexError the call raised; fails the test (and gives an empty error) when it raised none.
EBorlexError ErrorOf(const std::function<void()>& call);
// The text numbers of the error's lines can't be read back, so tests compare the lines.
QStringList Lines(const EBorlexError& error);

} // namespace DictionaryTestSupport
