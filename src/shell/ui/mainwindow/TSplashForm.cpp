#include "shell/ui/mainwindow/TSplashForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSplashForm::TSplashForm(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(u"SplashForm"_s);
    setFixedSize(820, 492);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0x49, 0x37, 0x04));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 30);
    auto* title = new QLabel(u"Borlex"_s, this);
    QFont titleFont = title->font();
    titleFont.setPointSize(40);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addStretch(1);
    FLBBuild = new QLabel(u"Borlex "_s + QCoreApplication::applicationVersion(), this);
    FLBBuild->setObjectName(u"LBBuild"_s);
    FLBBuild->setVisible(false);
    layout->addWidget(FLBBuild);
    auto* notice = new QLabel(u"Borlex-System"_s, this);
    layout->addWidget(notice);
    FImgClose = new QLabel(u"\u2715"_s, this);
    FImgClose->setObjectName(u"img_Close"_s);
    FImgClose->setGeometry(790, 8, 20, 20);
    FImgClose->setVisible(false);

    FSplTimer = new QTimer(this);
    FSplTimer->setInterval(500);
    connect(FSplTimer, &QTimer::timeout, this, [this] { ++FTimeCnt; });
    FSplTimer->start();
}

void TSplashForm::IsInfo(bool asInfo)
{
    FAsInfo = asInfo;
    FLBBuild->setVisible(asInfo);
    FImgClose->setVisible(asInfo);
}

void TSplashForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSplashForm::mousePressEvent(QMouseEvent* event)
{
    if (FImgClose->isVisible() && FImgClose->geometry().contains(event->position().toPoint()))
        close();
    else
        QDialog::mousePressEvent(event);
}
