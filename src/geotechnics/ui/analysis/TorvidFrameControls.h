#pragma once

// The controls of the analysis configuration's pages: a caption on the left, the control beside
// it, one row after the other; each stores what the user does at once, never while the page
// fills its controls.
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace TorvidFrameControls {

constexpr int Left = 8;
constexpr int LabelWidth = 200;
constexpr int EditWidth = 300;
constexpr int RowHeight = 28;
constexpr int PageWidth = Left + LabelWidth + 4 + EditWidth + 8;

inline TBorlexLabel* AddLabel(QWidget* panel, const QString& name, const QString& caption, int left, int top,
                              int width)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(left, top, width, 21);
    return label;
}

// A labelled edit in the row at top (which moves on to the next row); the text goes to store as
// typed.
inline TBorlexEdit* AddEdit(TW3PropertyFrame* frame, QWidget* panel, const QString& name, const QString& labelName,
                            uint16_t caption, int& top, std::function<void(const QString&)> store,
                            int labelWidth = LabelWidth, int editWidth = EditWidth)
{
    AddLabel(panel, labelName, LocalizedStringColon(caption), Left, top + 2, labelWidth);
    auto* edit = new TBorlexEdit(panel);
    edit->setObjectName(name);
    edit->setGeometry(Left + labelWidth + 4, top, editWidth, 21);
    QObject::connect(edit, &QLineEdit::textEdited, frame, [frame, store = std::move(store)](const QString& text) {
        ApplicationRunGuarded([frame, &store, &text] {
            if (!frame->InSetup())
                store(text);
        });
    });
    top += RowHeight;
    return edit;
}

// A check box in the row at top, at left; its state goes to store.
inline TBorlexCheckBox* AddCheck(TW3PropertyFrame* frame, QWidget* panel, const QString& name, const QString& caption,
                                 int left, int& top, std::function<void(bool)> store)
{
    auto* box = new TBorlexCheckBox(panel);
    box->setObjectName(name);
    box->setText(caption);
    box->setGeometry(left, top, PageWidth - left - 8, 21);
    QObject::connect(box, &QCheckBox::clicked, frame, [frame, store = std::move(store)](bool checked) {
        ApplicationRunGuarded([frame, &store, checked] {
            if (!frame->InSetup())
                store(checked);
        });
    });
    top += 24;
    return box;
}

// A whole number taken when the spin edit is left: an emptied edit is refused and shows the stored
// number again; a text the edit refuses (no number, out of range) keeps the stored one. stored
// gives the stored number, none while the page shows no object of its kind.
inline void BindIntegerSpin(TW3PropertyFrame* frame, TBorlexSpinEdit* spin, std::function<void(int64_t)> store,
                            std::function<std::optional<int64_t>()> stored)
{
    QObject::connect(spin->Editor(), &QLineEdit::editingFinished, frame,
                     [frame, spin, store = std::move(store), stored = std::move(stored)] {
                         ApplicationRunGuarded([frame, spin, &store, &stored] {
                             if (frame->InSetup())
                                 return;
                             const std::optional<int64_t> value = stored();
                             if (!value)
                                 return;
                             if (spin->IsEmpty()) {
                                 {
                                     const TW3PropertyFrame::TSetupGuard guard(frame);
                                     spin->SetValue(static_cast<double>(*value));
                                 }
                                 RefuseEditValueAt(spin, LocalizedString(6067));
                             } else if (spin->TypedTextRefusal().isEmpty()) {
                                 store(static_cast<int64_t>(spin->Value()));
                             }
                         });
                     });
}

} // namespace TorvidFrameControls
