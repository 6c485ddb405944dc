// The yardstick for the game's start-up, memory and frame figures: the least
// a Qt Quick program needs to show one animated picture full screen, set up
// the way the game's host sets up its window.
#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);

    QQuickView view;
    view.setColor(QColor(80, 0, 0, 255));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setGeometry(view.screen()->geometry());
    view.showFullScreen();
    view.setSource(QUrl(QStringLiteral("qrc:/minimal/main.qml")));
    if (view.status() == QQuickView::Error)
        return 1;

    return app.exec();
}
