#pragma once

#include <QString>

// The protocol block of a layer conversion: the heading, the original description, then the
// error lines, the removed plain texts and the actions, each section only when it holds
// something. Lines end with CR LF.
QString ConversionMessageText(const QString& original, const QString& errorMessage, const QString& errors,
                              const QString& plainTexts, const QString& actions);
