// Qt Quick Test runner for the scene: the compiled documents and assets are
// linked in, and the engine gets the same identity and context objects as the
// game's own host, with a real score database in the working directory.
// Tests also reach "messageLog", which collects the warnings printed while a
// test listens (Qt 5.15's TestCase cannot fail on a warning by itself), and
// "testHost", which reads what QML cannot: the settings file and the
// environment.
//
// Animation time moves by one fixed step per frame, whatever the wall clock
// and the machine's load do, so that a test sees the same values on a busy
// machine as on an idle one; animationClock moves it on without waiting for
// frames.
#include "audioonly.h"
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSettings>
#include <QSqlDatabase>
#include <QStringList>
#include <QtQuickTest>

// Between listen() and take(), every warning and critical message is kept as
// well as passed on to the handler before it (the test log's).
class MessageLog : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void listen()
    {
        QMutexLocker lock(&mutex);
        kept.clear();
        if (!listening) {
            previous = qInstallMessageHandler(handle);
            listening = true;
        }
    }

    Q_INVOKABLE QStringList take()
    {
        QMutexLocker lock(&mutex);
        if (listening) {
            qInstallMessageHandler(previous);
            listening = false;
        }
        QStringList messages = kept;
        kept.clear();
        return messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg) {
            QMutexLocker lock(&mutex);
            kept.append(message);
        }
        if (previous)
            previous(type, context, message);
    }

    static QMutex mutex;
    static QStringList kept;
    static QtMessageHandler previous;
    static bool listening;
};

QMutex MessageLog::mutex;
QStringList MessageLog::kept;
QtMessageHandler MessageLog::previous = nullptr;
bool MessageLog::listening = false;


// Moves every running animation on by `ms` of animation time at once, in the
// steps that frames take, without drawing. A Timer's time moves with it, but
// its triggered() comes from the event loop afterwards, once however many
// intervals passed: a test that needs a Timer's triggers waits for them.
//
// The driver is never installed: the scene graph's own driver goes on running
// the frames, and this one only takes extra steps on the same clock.
class AnimationClock : public QAnimationDriver
{
    Q_OBJECT
public:
    // The toolkit's fixed step (QSG_FIXED_ANIMATION_STEP), which every step
    // below takes whatever the wall clock says.
    static constexpr int step = 16;

    using QAnimationDriver::advance;
    Q_INVOKABLE void advance(int ms)
    {
        for (int done = 0; done < ms; done += step) {
            // An animation started since the last step joins the clock only
            // through queued calls, in two rounds (the animation joins its
            // timer, which may then have to join the clock): deliver both, or
            // this step passes it by.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            advanceAnimation();
        }
    }
};

// What the scene leaves on disk and the process's environment, which QML does
// not read by itself.
class TestHost : public QObject
{
    Q_OBJECT
public:
    // A variable of this process's environment, or "" when it is not set.
    Q_INVOKABLE QString environment(const QString &name) const
    {
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    }

    // The text of the settings file that the application's identity names,
    // the one the scene's Settings write, as it is on disk now.
    Q_INVOKABLE QString settingsText() const
    {
        QFile file(QSettings().fileName());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }
};

class Setup : public QObject
{
    Q_OBJECT
public:
    Setup()
    {
        // Without the fixed step a frame moves animations on by the wall time
        // since the last one, and a busy machine skips whole parts of their
        // course. The scene graph reads this when it starts, after this
        // object and before the first window; QSG_FIXED_ANIMATION_STEP=no in
        // the environment turns it off (tst_clock then fails).
        if (!qEnvironmentVariableIsSet("QSG_FIXED_ANIMATION_STEP"))
            qputenv("QSG_FIXED_ANIMATION_STEP", "1");
    }

public slots:
    void applicationAvailable()
    {
        // The media players as the game's host sets them up.
        makeMediaPlayersAudioOnly();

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
        engine->rootContext()->setContextProperty(QStringLiteral("messageLog"), &messageLog);
        engine->rootContext()->setContextProperty(QStringLiteral("animationClock"), &animationClock);
        engine->rootContext()->setContextProperty(QStringLiteral("testHost"), &testHost);
    }

    void cleanupTestCase()
    {
        messageLog.take();
        hsModel.reset();
        highScores.reset();
    }

private:
    AnimationClock animationClock;
    QScopedPointer<HighScores> highScores;
    QScopedPointer<SqlQueryModel> hsModel;
    MessageLog messageLog;
    TestHost testHost;
};

QUICK_TEST_MAIN_WITH_SETUP(glidewyrm, Setup)

#include "qmltests.moc"
