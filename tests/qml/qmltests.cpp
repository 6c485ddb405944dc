// Qt Quick Test runner for the scene: the compiled documents and assets are
// linked in, and the engine gets the same identity and context objects as the
// game's own host, with a real score database in the working directory.
// Tests also reach "messageLog", which collects the warnings printed while a
// test listens (Qt 5.15's TestCase cannot fail on a warning by itself).
//
// Animation time moves by one fixed step per frame, whatever the wall clock
// and the machine's load do, so that a test sees the same values on a busy
// machine as on an idle one; animationClock moves it on without waiting for
// frames.
#include "audioonly.h"
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QtCore/private/qabstractanimation_p.h>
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
class AnimationClock : public QObject
{
    Q_OBJECT
public:
    static constexpr int step = 16;

    Q_INVOKABLE void advance(int ms)
    {
        QUnifiedTimer *timer = QUnifiedTimer::instance();
        for (int done = 0; done < ms; done += step) {
            // An animation started since the last step joins the clock only
            // through queued calls, in two rounds (the animation joins its
            // timer, which may then have to join the clock): deliver both, or
            // this step passes it by.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            timer->updateAnimationTimers(-1);
            timer->restart();
        }
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // The media players as the game's host sets them up.
        makeMediaPlayersAudioOnly();

        // Without this a frame moves animations on by the wall time since the
        // last one, and a busy machine skips whole parts of their course.
        QUnifiedTimer *timer = QUnifiedTimer::instance();
        timer->setTimingInterval(AnimationClock::step);
        timer->setConsistentTiming(true);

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
};

QUICK_TEST_MAIN_WITH_SETUP(glidewyrm, Setup)

#include "qmltests.moc"
