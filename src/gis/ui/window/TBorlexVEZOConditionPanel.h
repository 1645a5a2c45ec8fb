#pragma once

#include "gis/window/TBorlexVEZOConditionCompletion.h"
#include "gui/TBorlexPanel.h"

#include <functional>

class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class TWClass_VEZO_LayerElementarVector;

// An editor of a filter condition over the fields of a vector layer, for the frames that take a
// layer's source: field names, numbers and texts coloured, Ctrl+Space lists the fields, and the
// values that occur in a field are offered 500 ms after "=", ">" or "<" follows its name.
class TBorlexVEZOConditionPanel : public TBorlexPanel
{
public:
    explicit TBorlexVEZOConditionPanel(QWidget* owner = nullptr);
    ~TBorlexVEZOConditionPanel() override;

    // Puts the editor into the panel of the frame (filling it).
    void SetupEdits(QWidget* parentPanel);
    // The layer whose fields and values are offered (not owned; none disconnects).
    void ConnectLayer(const TWClass_VEZO_LayerElementarVector* layer);
    bool Connected() const { return FCompletion.Connected(); }

    QString ConditionText() const;
    void SetConditionText(const QString& text);
    bool Disabled() const;
    void SetDisabled(bool disabled);

    std::function<void()> OnConditionChange;
    std::function<void(QKeyEvent& event)> OnKeyDown;

    QPlainTextEdit* Memo() const { return FMemo; }
    // The completion lists, each a frame with its title above the entries.
    QWidget* FieldList() const { return FFieldFrame; }
    QWidget* ValueList() const { return FValueFrame; }
    QListWidget* FieldItems() const { return FFieldItems; }
    QListWidget* ValueItems() const { return FValueItems; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class THighlighter;
    QWidget* MakeList(uint16_t title, QListWidget*& items);
    void ShowList(QWidget* frame, QListWidget* items, const QStringList& entries);
    void OpenValueList();
    void Insert(QListWidget* items);
    void CloseLists();

    TBorlexVEZOConditionCompletion FCompletion;
    QPlainTextEdit* FMemo = nullptr;
    THighlighter* FHighlighter = nullptr;
    QWidget* FFieldFrame = nullptr;
    QListWidget* FFieldItems = nullptr;
    QWidget* FValueFrame = nullptr;
    QListWidget* FValueItems = nullptr;
    QTimer* FValueTimer = nullptr;
};
