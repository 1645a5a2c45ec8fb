#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash and information window: 820 x 492 without border, centred on the main window. As
// splash it counts the half seconds since its creation, so that the start-up keeps it up long
// enough to be read; as information window (IsInfo) it shows the build line and a close image.
// Escape or the close image closes it.
class TSplashForm : public QDialog
{
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    // Half seconds since creation.
    int GetTimeCnt() const { return FTimeCnt; }
    bool AsInfo() const { return FAsInfo; }
    void IsInfo(bool asInfo);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int FTimeCnt = 0;
    bool FAsInfo = false;
    QTimer* FSplTimer = nullptr;
    QLabel* FLBBuild = nullptr;
    QLabel* FImgClose = nullptr;
};
