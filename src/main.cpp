#include "window/form1.h"
#include "window/window_texts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("morketta"));
    QApplication::setApplicationDisplayName(texts::kGameTitle.toString());
    QApplication::setApplicationVersion(QStringLiteral("1.10"));

    Form1 window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
