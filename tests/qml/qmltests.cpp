// Qt Quick Test runner for the scene: the compiled documents and assets are
// linked in, and the engine gets the same identity and context objects as the
// game's own host, with a real score database in the working directory.
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("mossfenworks"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("com"));
        QCoreApplication::setApplicationName(QStringLiteral("glidewyrm"));
        // The SQL driver needs the application object, which the runner
        // creates only after this object.
        highScores.reset(new HighScores);
        highScores->initGlidewyrmDB();
        hsModel.reset(new SqlQueryModel);
        hsModel->setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("highScores"), highScores.data());
        engine->rootContext()->setContextProperty(QStringLiteral("hsModel"), hsModel.data());
    }

    void cleanupTestCase()
    {
        hsModel.reset();
        highScores.reset();
    }

private:
    QScopedPointer<HighScores> highScores;
    QScopedPointer<SqlQueryModel> hsModel;
};

QUICK_TEST_MAIN_WITH_SETUP(glidewyrm, Setup)

#include "qmltests.moc"
