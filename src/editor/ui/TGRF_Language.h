#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class QComboBox;
class QTreeWidget;
class TBorlexButton;
class TBorlexLabel;
class TBorlexPanel;
class TWClass_ObjectType;

// The choice of the data-collection language, of the translation used by previews and of the
// object type's data-collection category: a borderless window placed at a point; Enter confirms,
// Esc cancels.
class TGRF_Language : public TBorlexDlgForm
{
public:
    TGRF_Language(bool showTranslation, TWClass_ObjectType* objectType, QWidget* parent = nullptr);

    int32_t GetHelpID() const override { return 144; }
    // The language of the focused entry (0 to 11).
    int32_t ChosenLanguage() const;
    // The chosen translation type; 0 for automatic.
    uint32_t ChosenTranslation() const;
    // The chosen category code; empty for none.
    QString ChosenCategory() const;

    QTreeWidget* TLLanguages = nullptr;
    TBorlexLabel* LBHint = nullptr;
    TBorlexPanel* PNTranslation = nullptr;
    QComboBox* CBTranslation = nullptr;
    TBorlexPanel* PNCategory = nullptr;
    QComboBox* CBCategory = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    TWClass_ObjectType* FObjectType = nullptr;
};

// True when confirmed with a changed language, translation or category; the changes are then in
// force and stored for the user.
bool ExecuteLanguageDialog(const QPoint& screenPoint, bool showTranslation,
                           const QString& objectTypeDescriptor, QWidget* parent = nullptr);
