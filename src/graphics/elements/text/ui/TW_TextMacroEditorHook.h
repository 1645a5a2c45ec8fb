#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>

class TW_Borlex;

// The text-macro editor belongs to the layout documents, which the text pages lie below; the frame
// registration of the documents installs it here. The editor edits the macro of the object's
// property (plain, or rich text when richText) centred on the screen point and is true on OK.
using TTextMacroEditor = std::function<bool(TW_Borlex* object, uint8_t propId, const QString& caption,
                                            const QPoint& screenPoint, QString& macro, bool richText)>;

void SetTextMacroEditor(TTextMacroEditor editor);
// None installed: the pages offer no editor.
const TTextMacroEditor& TextMacroEditor();
