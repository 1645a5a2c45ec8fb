#include "automationserver/portal/TPortalResources.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace TPortalResourcesDetail {

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage Gradient(int width, int height, const QColor& from, const QColor& to)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    return image;
}

} // namespace TPortalResourcesDetail

QString TPortalResources::Text(const QString& name)
{
    if (name.compare(u"INFOHTML"_s, Qt::CaseInsensitive) == 0)
        return u"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title><#MainPageTitle></title></head>\r\n"
               "<body style=\"font-family:sans-serif;margin:0\">\r\n"
               "<div style=\"background:url(<#BaseUrl>/?Image=Gradient)\"><img src=\"<#BaseUrl>/?Image=MastHead\" "
               "alt=\"\"></div>\r\n<h1><#MainPageTitle></h1>\r\n<#ListWebSites>\r\n"
               "<p><img src=\"<#BaseUrl>/?Image=Borlex\" alt=\"Borlex\"> <#TIME></p>\r\n</body></html>\r\n"_s;
    if (name.compare(u"ERRORPAGE"_s, Qt::CaseInsensitive) == 0)
        return u"<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title><#MainPageTitle></title></head>\r\n"
               "<body style=\"font-family:sans-serif\">\r\n<h1><#MainPageTitle></h1>\r\n"
               "<p>The request could not be answered (<#TIME>). The server's error list names the reason.</p>\r\n"
               "<#ListWebSites>\r\n</body></html>\r\n"_s;
    return QString();
}

QByteArray TPortalResources::Picture(const QString& name)
{
    using namespace TPortalResourcesDetail;
    if (name.compare(u"GRADIENT"_s, Qt::CaseInsensitive) == 0)
        return Png(Gradient(8, 64, QColor(0x2f, 0x5f, 0x8f), QColor(0xee, 0xee, 0xee)));
    if (name.compare(u"MASTHEAD"_s, Qt::CaseInsensitive) == 0)
        return Png(Gradient(480, 48, QColor(0x1f, 0x3f, 0x5f), QColor(0x5f, 0x8f, 0xbf)));
    if (name.compare(u"BORLEX"_s, Qt::CaseInsensitive) == 0) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x8f, 0x5f, 0x2f));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(2, 2, 28, 28);
        painter.end();
        return Png(image);
    }
    return QByteArray();
}
