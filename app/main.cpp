#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"Borlex"_s);
    QTextStream out(stdout);
    out << "Borlex " << BORLEX_VERSION_TEXT << Qt::endl;
    return 0;
}
