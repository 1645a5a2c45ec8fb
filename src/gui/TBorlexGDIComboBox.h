#pragma once

#include "foundation/graphics/IBorlexSignCells.h"

#include <QComboBox>
#include <QList>
#include <QPair>

#include <cstdint>
#include <functional>

class TSignCellDelegate;

// A combo box listing colours, line types, plain fills, fonts or the character sets of a font by
// their pictures. Colour lists (sbsColor, sbsUniqueColor) may start with an item for a custom
// colour that the colour dialog picks; entry i of the table is then item i + 1.
class TBorlexGDIComboBox : public QComboBox
{
public:
    explicit TBorlexGDIComboBox(QWidget* parent = nullptr);

    TSignStyle GDIStyle() const { return FGDIStyle; }
    void SetGDIStyle(TSignStyle value);
    bool CustomColorStyle() const { return FCustomColorStyle; }
    void SetCustomColorStyle(bool value);
    // The sign library whose colour tables the colour styles list.
    QString ColTab() const { return FColTab; }
    void SetColTab(const QString& table);

    // The entry of the table; -1 for the custom item.
    int32_t GDIIndex() const;
    void SetGDIIndex(int32_t value);
    uint32_t GDIColor() const;
    void SetGDIColor(uint32_t value);
    uint32_t CustomColor() const { return FCustomColor; }
    QString GDIFontName() const;
    void SetGDIFontName(const QString& name);
    QString CharSetFontName() const { return FCharSetFontName; }
    void SetCharSetFontName(const QString& name);
    // The character set of the selected item; 1 (the default set) when none is selected.
    int32_t CharSet() const;
    void SetCharSet(int32_t value);

    // The user chose an item (after the colour dialog for the custom item, not when it was
    // cancelled).
    std::function<void()> OnChange;

    // The character sets of a font as (character set, script name); tests give fonts of their own.
    using TCharSetSource = std::function<QList<QPair<int32_t, QString>>(const QString& fontName)>;
    static TCharSetSource SetCharSetSource(TCharSetSource source);

    bool HasCustomEntry() const;
    void Populate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hidePopup() override;

private:
    void ItemActivated(int index);
    bool RunColorDialog();
    bool PaintItem(QPainter& painter, const QRect& rect, int index) const;
    int32_t TableCount() const;

    TSignStyle FGDIStyle = sbsNone;
    bool FCustomColorStyle = true;
    uint32_t FCustomColor = 0;
    QString FColTab;
    QString FCharSetFontName = QStringLiteral("Arial");
    bool FListSelected = false;
    bool FNeedToPopulate = false;
    // The item before the user's choice, to go back to when the colour dialog is cancelled.
    int FLastIndex = -1;
    TSignCellDelegate* FDelegate = nullptr;
};
