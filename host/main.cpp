#include "audioonly.h"
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"
#include "windowcolour.h"

#include <QColor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickView>
#include <QScreen>
#include <QSqlDatabase>

int main(int argc, char *argv[])
{
    makeMediaPlayersAudioOnly();
    QGuiApplication app(argc, argv);

    HighScores highScores;
    highScores.initGlidewyrmDB();

    SqlQueryModel hsModel;
    hsModel.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());

    QQuickView view;
    // The identity must be in place before the scene loads: its Settings
    // object reads the saved preferences on creation.
    QGuiApplication::setOrganizationName(QStringLiteral("mossfenworks"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("com"));
    QGuiApplication::setApplicationName(QStringLiteral("glidewyrm"));
    view.setColor(QColor(80, 0, 0, 255));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // Start at the screen's size: a window first mapped at its small default
    // size lays the scene out twice, and the score text's springy size
    // animation can then settle on the small size.
    view.setGeometry(view.screen()->geometry());
    setWindowSystemColour(view, view.color());
    view.showFullScreen();

    QObject::connect(view.engine(), &QQmlEngine::quit, &app, &QGuiApplication::quit);
    view.rootContext()->setContextProperty(QStringLiteral("highScores"), &highScores);
    view.rootContext()->setContextProperty(QStringLiteral("hsModel"), &hsModel);
    view.setSource(QUrl(QStringLiteral("qrc:/res/main.qml")));

    // A scene that did not load would leave a red window nobody can close from
    // inside the game; end with the errors instead.
    if (view.status() == QQuickView::Error) {
        const QList<QQmlError> errors = view.errors();
        for (const QQmlError &error : errors)
            qCritical().noquote() << error.toString();
        return 1;
    }

    return app.exec();
}
