#pragma once

#include <QString>

#include <functional>

class QLayout;
class QWidget;
class TBorlexMemo;

// The kernel parameter texts of the map frames: stored with CR LF line ends (as the kernel writes
// them), shown line by line in a memo.
namespace VEZOFrameText {

// A memo that hands every change of its text to onChanged, with CR LF line ends.
TBorlexMemo* ConfigMemo(QWidget* parent, QLayout* layout, const QString& name,
                        std::function<void(const QString& text)> onChanged);
// The stored text shown in the memo (its line ends as the memo has them).
void ShowInMemo(TBorlexMemo* memo, const QString& text);

} // namespace VEZOFrameText
