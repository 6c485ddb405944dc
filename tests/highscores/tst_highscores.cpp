/*
 * Exercises a SQLite-backed score store, HighScores, and a list model, SqlQueryModel, running
 * bestScoresQuery, with every case in its own temporary working directory. init switches into that
 * directory, openStore constructs the store there, and cleanup tears the store and both
 * connections down before switching back. storedRows reads the same file through a separate
 * "inspector" connection, while insertRows writes through the default connection without going
 * through the store. Cases cover prefill and restart, saving and renaming, odd names and scores,
 * the top-score check, the text listing, failure logging, unusable or locked files, QML calls, and
 * the best-scores listing rule, which is checked against a brute-force reference.
 */
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using Row = QPair<QString, int>;
using Rows = QList<Row>;
// Registers Rows with the meta-type system so data tables can carry whole row lists through
// QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Rows)

namespace {

// Relative name of the database file. It resolves against the current directory, which init points
// at the temporary directory, so each case sees a fresh file.
const QString fileName = QStringLiteral("mossfenworksDB");
// Connection name used only by storedRows. cleanup removes it so the next case starts without it.
const QString inspector = QStringLiteral("inspector");

// Expected prefill in insertion (rowid) order. Note the trailing blank in "Pell " and the lone
// negative score, -6, which is the lowest of the six and matters for checkForTopScore.
const Rows defaultRows = {
    { "Vob", 5226 }, { "Rud", 4043 }, { "Jom", 3999 },
    { "Thornwhistle", 3998 }, { "Pell ", 2019 }, { "Elm One", -6 },
};

} // namespace

// Every case runs in a fresh temporary working directory, where the store
// creates its real SQLite file.
class TestHighScores : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each case, and before each data row of a data-driven case.
    void init();
    void cleanup();

    void firstRunCreatesAndPrefills();
    void restartAddsNoRows_data();
    void restartAddsNoRows();
    void saveAndRenameTwice();
    void renameTouchesOnlyItsOwnGame();
    void renameWithoutSaveMatchesNothing();
    void emptyNameIsText_data();
    void emptyNameIsText();
    void unusualNamesVerbatim_data();
    void unusualNamesVerbatim();
    void zeroAndNegativeScores();
    void checkForTopScore_data();
    void checkForTopScore();
    void listingAsText();
    void failingStatementsReport();
    void notOpenDoesNothing();
    void corruptFileLeftAlone();
    void lockedDatabaseFailsSave();
    void sceneCallsThroughContextProperty();

    void modelRoles();
    void bestScores_data();
    void bestScores();
    void bestScoresOnLargeTables_data();
    void bestScoresOnLargeTables();
    void modelRefreshListsNewScore();
    void modelWithoutTable();

private:
    void openStore();
    void closeStore();
    // An empty filter reads every row.
    Rows storedRows(const QString &where = QString());
    void insertRows(const Rows &rows);
    static Rows modelRows(const SqlQueryModel &model);

    // Directory to return to in cleanup.
    QString previousDir;
    // Owns the temporary directory; destroying it deletes the directory and the database file in
    // it.
    QScopedPointer<QTemporaryDir> dir;
    // The store under test. It is null between cases and between closeStore and openStore.
    QScopedPointer<HighScores> store;
};

void TestHighScores::init()
{
    previousDir = QDir::currentPath();
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    // From here on, the relative fileName and the store's file lie inside the temporary directory.
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TestHighScores::cleanup()
{
    closeStore();
    // storedRows skips open() on a connection that is already open, so a leftover inspector would
    // keep reading the previous case's deleted file.
    QSqlDatabase::removeDatabase(inspector);
    // Restoring the previous directory before deleting the temporary one keeps the process from
    // sitting in a removed directory.
    QDir::setCurrent(previousDir);
    dir.reset();
}

void TestHighScores::openStore()
{
    // Constructing the store is enough to create the file (see firstRunCreatesAndPrefills); the
    // table comes only from initGlidewyrmDB (see modelWithoutTable).
    store.reset(new HighScores);
}

void TestHighScores::closeStore()
{
    // The store is destroyed before the default connection is removed, so the removal never
    // happens while the store object still exists. A later openStore then behaves like a program
    // restart.
    store.reset();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

// Reads the file through a connection of its own, as another program would.
Rows TestHighScores::storedRows(const QString &where)
{
    // Reuses the inspector connection within one case; cleanup removes it between cases.
    QSqlDatabase db = QSqlDatabase::contains(inspector)
            ? QSqlDatabase::database(inspector)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), inspector);
    // An absolute path, so the read does not depend on the current directory.
    db.setDatabaseName(dir->filePath(fileName));
    // Returns an empty list when the file cannot be opened, so a failed read looks like an empty
    // table to the caller.
    if (!db.isOpen() && !db.open())
        return {};
    QSqlQuery query(db);
    // The filter is pasted in verbatim between the table name and ORDER BY. Ordering by rowid
    // gives insertion order, which defaultRows follows. A missing table also yields an empty list.
    if (!query.exec("SELECT playername, highscore FROM Glidewyrm " + where + " ORDER BY rowid"))
        return {};
    Rows rows;
    while (query.next())
        rows.append({ query.value(0).toString(), query.value(1).toInt() });
    return rows;
}

void TestHighScores::insertRows(const Rows &rows)
{
    // Uses the default connection and writes rows straight into the table, so the store's methods
    // and signal are not involved.
    QSqlQuery query;
    for (const Row &row : rows) {
        // Values go in declared column order, highscore then playername (see
        // firstRunCreatesAndPrefills). They are bound as parameters, so no name text is parsed as
        // SQL.
        query.prepare(QStringLiteral("INSERT INTO Glidewyrm VALUES (:score, :name)"));
        query.bindValue(QStringLiteral(":score"), row.second);
        query.bindValue(QStringLiteral(":name"), row.first);
        // On failure QVERIFY2 returns from this helper only and marks the case failed; the caller
        // carries on.
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
}

Rows TestHighScores::modelRows(const SqlQueryModel &model)
{
    const QHash<int, QByteArray> roles = model.roleNames();
    // Role numbers are looked up by column name rather than hard-coded. A missing name maps to 0,
    // the display role.
    const int nameRole = roles.key("playername");
    const int scoreRole = roles.key("highscore");
    Rows rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Column 0 is enough because the name and score roles pick their column themselves (see
        // modelRoles).
        const QModelIndex index = model.index(row, 0);
        rows.append({ model.data(index, nameRole).toString(), model.data(index, scoreRole).toInt() });
    }
    return rows;
}

void TestHighScores::firstRunCreatesAndPrefills()
{
    // The file must not exist yet, so this really is a first run.
    QVERIFY(!QFile::exists(fileName));
    openStore();
    // This is checked before initGlidewyrmDB: the constructor alone creates the file.
    QVERIFY(QFile::exists(fileName));
    QCOMPARE(store->initGlidewyrmDB(), 1);
    QCOMPARE(storedRows(), defaultRows);

    QSqlQuery columns;
    QVERIFY(columns.exec(QStringLiteral("PRAGMA table_info(Glidewyrm)")));
    QStringList declared;
    while (columns.next())
        declared << columns.value(1).toString() + ' ' + columns.value(2).toString();
    QCOMPARE(declared, QStringList({ "highscore INT", "playername CHAR(50)" }));
}

void TestHighScores::restartAddsNoRows_data()
{
    QTest::addColumn<bool>("wipe");
    QTest::addColumn<int>("rowsAfterRestart");
    // A restart over the six prefilled rows adds none.
    QTest::newRow("plain restart") << false << 6;
    // After a wipe the table stays empty on restart, because an existing empty table is not
    // refilled.
    QTest::newRow("restart after a wipe") << true << 0;
}

void TestHighScores::restartAddsNoRows()
{
    QFETCH(bool, wipe);
    QFETCH(int, rowsAfterRestart);

    openStore();
    store->initGlidewyrmDB();
    if (wipe)
        store->wipeLocalScores();
    closeStore();

    openStore();
    // initGlidewyrmDB still reports 1 when the table already exists.
    QCOMPARE(store->initGlidewyrmDB(), 1);
    QCOMPARE(storedRows().size(), rowsAfterRestart);
}

void TestHighScores::saveAndRenameTwice()
{
    openStore();
    store->initGlidewyrmDB();
    // The spy is attached after initGlidewyrmDB, so only the three calls below are counted.
    QSignalSpy updated(store.data(), &HighScores::highScoresUpdated);

    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 120), 1);
    // updateLocalScore renames the row this store saved, here Ann's 120. The next call renames
    // that same row again, from Bea to Cid.
    QCOMPARE(store->updateLocalScore(QStringLiteral("Bea"), 120), 1);
    QCOMPARE(store->updateLocalScore(QStringLiteral("Cid"), 120), 1);

    // Each successful save or rename emits highScoresUpdated once.
    QCOMPARE(updated.count(), 3);
    QCOMPARE(storedRows("WHERE highscore = 120"), Rows({ { "Cid", 120 } }));
    // Six prefilled rows plus the one save; renames add no rows.
    QCOMPARE(storedRows().size(), 7);
}

void TestHighScores::renameTouchesOnlyItsOwnGame()
{
    openStore();
    store->initGlidewyrmDB();
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 300), 1);
    // Two identical rows; the rename below changes exactly one of them.
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 300), 1);
    QCOMPARE(store->updateLocalScore(QStringLiteral("Bea"), 300), 1);

    // The later of the two by rowid, the one saved last, is the row that became Bea.
    QCOMPARE(storedRows("WHERE highscore = 300"), Rows({ { "Ann", 300 }, { "Bea", 300 } }));

    // A restarted game knows no saved game: its rename changes nothing.
    closeStore();
    openStore();
    // Returns 1 and changes nothing, and this store never had initGlidewyrmDB called on it.
    QCOMPARE(store->updateLocalScore(QStringLiteral("Cid"), 300), 1);
    QCOMPARE(storedRows("WHERE highscore = 300"), Rows({ { "Ann", 300 }, { "Bea", 300 } }));
}

void TestHighScores::renameWithoutSaveMatchesNothing()
{
    openStore();
    store->initGlidewyrmDB();
    QSignalSpy updated(store.data(), &HighScores::highScoresUpdated);
    // Matching a prefilled name and score is not enough, because only a row this store saved is
    // renamed. The call still returns 1 and emits.
    QCOMPARE(store->updateLocalScore(QStringLiteral("Vob"), 5226), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(storedRows(), defaultRows);
}

void TestHighScores::emptyNameIsText_data()
{
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<QString>("renamedTo");
    QTest::addColumn<QString>("finalName");
    // Null and empty QString must behave alike on both sides of a rename. finalName is what the
    // row must hold at the end.
    QTest::newRow("null name saved, then renamed") << QString() << "Dee" << "Dee";
    QTest::newRow("empty name saved, then renamed") << QString("") << "Dee" << "Dee";
    QTest::newRow("renamed to a null name") << "Dee" << QString() << "";
    QTest::newRow("renamed to an empty name") << "Dee" << QString("") << "";
}

void TestHighScores::emptyNameIsText()
{
    QFETCH(QString, savedName);
    QFETCH(QString, renamedTo);
    QFETCH(QString, finalName);

    openStore();
    store->initGlidewyrmDB();
    QCOMPARE(store->saveLocalScore(savedName, 77), 1);
    QCOMPARE(store->updateLocalScore(renamedTo, 77), 1);
    // And once more from the cleared or typed name: the row must still match.
    QCOMPARE(store->updateLocalScore(finalName + "!", 77), 1);
    // This renames back from the suffixed name. For "renamed to a null name" the row goes Dee,
    // then "", then "!", then "" again, ending as {"", 77}.
    QCOMPARE(store->updateLocalScore(finalName, 77), 1);

    // A null QString never reaches the table as SQL NULL.
    QCOMPARE(storedRows("WHERE playername IS NULL").size(), 0);
    QCOMPARE(storedRows("WHERE highscore = 77"), Rows({ { finalName, 77 } }));
}

void TestHighScores::unusualNamesVerbatim_data()
{
    QTest::addColumn<QString>("name");
    // Each name must come through storing, the model, the text listing and a rename unchanged, so
    // none of it may be taken as SQL, a placeholder or a format string.
    QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" `snake`");
    QTest::newRow("sql text") << QStringLiteral("x'); DROP TABLE Glidewyrm; --");
    QTest::newRow("10000 characters") << QString(10000, QLatin1Char('w'));
    QTest::newRow("emoji") << QStringLiteral("toxic \U0001F40D\U00002622\U0001F9EA");
    QTest::newRow("right to left") << QStringLiteral("\u05E0\u05D7\u05E9 \u0627\u0644\u062B\u0639\u0628\u0627\u0646");
    QTest::newRow("percent and placeholders") << QStringLiteral("%1 :name ? :score");
}

void TestHighScores::unusualNamesVerbatim()
{
    QFETCH(QString, name);

    openStore();
    store->initGlidewyrmDB();
    SqlQueryModel model;
    // The model is set up before the save and refreshed after it, so refresh must pick up the new
    // row.
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());

    // 9000 beats every prefilled score, so the new row comes first in both the model and the text
    // listing.
    QCOMPARE(store->saveLocalScore(name, 9000), 1);
    QCOMPARE(storedRows("WHERE highscore = 9000"), Rows({ { name, 9000 } }));
    model.refresh();
    QCOMPARE(modelRows(model).first(), Row(name, 9000));
    QVERIFY(store->getLocalScoresAsText().startsWith(name + " - 9000\n"));

    // The new name is the old one plus its first three characters; for the 10000-character name
    // that appends "www".
    QCOMPARE(store->updateLocalScore(name + name.left(3), 9000), 1);
    QCOMPARE(storedRows("WHERE highscore = 9000"), Rows({ { name + name.left(3), 9000 } }));
    // Still six prefilled rows plus one, because the rename replaced the name in place.
    QCOMPARE(storedRows().size(), 7);
}

void TestHighScores::zeroAndNegativeScores()
{
    openStore();
    store->initGlidewyrmDB();
    QCOMPARE(store->saveLocalScore(QStringLiteral("Zero"), 0), 1);
    QCOMPARE(store->saveLocalScore(QStringLiteral("Minus"), -250), 1);
    // Zero and negative scores are kept as given. They are listed in rowid order after the
    // prefilled -6.
    QCOMPARE(storedRows("WHERE highscore <= 0"),
             Rows({ { "Elm One", -6 }, { "Zero", 0 }, { "Minus", -250 } }));
}

void TestHighScores::checkForTopScore_data()
{
    QTest::addColumn<int>("extraRows");
    QTest::addColumn<bool>("wipe");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("expected");
    // With the six default rows the lowest kept score is -6.
    QTest::newRow("empty table") << 0 << true << 100000 << 0;
    QTest::newRow("defaults, equal to the lowest") << 0 << false << -6 << 0;
    // A score counts only when strictly above the lowest kept score: -5 beats -6, but -6 itself
    // does not.
    QTest::newRow("defaults, above the lowest") << 0 << false << -5 << 1;
    QTest::newRow("defaults, below the lowest") << 0 << false << -7 << 0;
    // 36 rows of 10..360: the 30th best is 70.
    QTest::newRow("36 rows, equal to the 30th") << 36 << true << 70 << 0;
    QTest::newRow("36 rows, above the 30th") << 36 << true << 71 << 1;
    QTest::newRow("36 rows, below the 30th") << 36 << true << 69 << 0;
}

void TestHighScores::checkForTopScore()
{
    QFETCH(int, extraRows);
    QFETCH(bool, wipe);
    QFETCH(int, score);
    QFETCH(int, expected);

    openStore();
    store->initGlidewyrmDB();
    // The 36-row cases wipe first, so the six default rows do not join the ranking.
    if (wipe)
        store->wipeLocalScores();
    for (int i = 1; i <= extraRows; ++i)
        store->saveLocalScore(QStringLiteral("P%1").arg(i), i * 10);
    QCOMPARE(store->checkForTopScore(score), expected);
}

void TestHighScores::listingAsText()
{
    openStore();
    store->initGlidewyrmDB();
    // One line per row, "name - score", best first. The trailing blank of "Pell " gives two
    // spaces, and the negative score gives " - -6".
    QCOMPARE(store->getLocalScoresAsText(),
             QStringLiteral("Vob - 5226\nRud - 4043\nJom - 3999\nThornwhistle - 3998\n"
                            "Pell  - 2019\nElm One - -6\n"));
    for (int i = 0; i < 40; ++i)
        store->saveLocalScore(QStringLiteral("Many"), i);
    // There are 46 rows now, yet the listing stops at 30 lines.
    QCOMPARE(store->getLocalScoresAsText().count('\n'), 30);

    store->wipeLocalScores();
    // An empty table gives an empty string, not the "false" of a failed query.
    QCOMPARE(store->getLocalScoresAsText(), QString());
}

void TestHighScores::failingStatementsReport()
{
    openStore();
    store->initGlidewyrmDB();
    QSqlQuery drop;
    // Drops the table under the store through the default connection, so each later call fails
    // with "no such table".
    QVERIFY(drop.exec(QStringLiteral("DROP TABLE Glidewyrm")));
    QSignalSpy updated(store.data(), &HighScores::highScoresUpdated);
    // Each failing operation writes exactly one line with the query's error.
    const QRegularExpression sqlError(QStringLiteral("^QSqlError\\(.*no such table"));

    // ignoreMessage fails the case if the expected debug line never appears, and keeps the line
    // out of the output.
    QTest::ignoreMessage(QtDebugMsg, sqlError);
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 10), 0);
    QCOMPARE(updated.count(), 0);

    // A rename logs two lines: the prepare failure, then the error itself.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^prepare failedl -  QSqlError\\(.*no such table")));
    QTest::ignoreMessage(QtDebugMsg, sqlError);
    // A failed call returns 0 and emits nothing.
    QCOMPARE(store->updateLocalScore(QStringLiteral("Bea"), 10), 0);
    QCOMPARE(updated.count(), 0);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QSqlError\\(.*no such table")));
    QCOMPARE(store->checkForTopScore(10), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QSqlError\\(.*no such table")));
    // On a failed query the listing is the text "false", unlike the empty string of an empty
    // table.
    QCOMPARE(store->getLocalScoresAsText(), QStringLiteral("false"));

    // A wipe announces itself even when the delete fails.
    QTest::ignoreMessage(QtDebugMsg, sqlError);
    store->wipeLocalScores();
    // This is the only emission in the case, despite the failed delete.
    QCOMPARE(updated.count(), 1);
}

void TestHighScores::notOpenDoesNothing()
{
    // A directory in the file's place: SQLite cannot open it.
    QVERIFY(QDir().mkdir(fileName));
    // The store logs its open failure during construction, so the expectation is set before
    // openStore.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("unable to open database file")));
    openStore();
    QSignalSpy updated(store.data(), &HighScores::highScoresUpdated);

    // Static because the handler must be a capture-free lambda to convert to a QtMessageHandler
    // pointer. Clearing it keeps a repeated run from seeing old messages.
    static QStringList logged;
    logged.clear();
    // Every message is captured instead of printed, so the empty list below proves that nothing at
    // all is logged once the store could not open its file.
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; });
    QCOMPARE(store->initGlidewyrmDB(), 0);
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 10), 0);
    QCOMPARE(store->updateLocalScore(QStringLiteral("Bea"), 10), 0);
    QCOMPARE(store->checkForTopScore(10), 0);
    QCOMPARE(store->getLocalScoresAsText(), QString());
    store->wipeLocalScores();
    // The previous handler is restored before any QCOMPARE can fail and report through it.
    qInstallMessageHandler(previous);
    QCOMPARE(logged, QStringList());
    QCOMPARE(updated.count(), 0);

    SqlQueryModel model;
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    // Against the unopenable file the model lists nothing and declares no roles.
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.roleNames().isEmpty());
    // The store neither removed nor replaced the directory.
    QVERIFY(QFileInfo(fileName).isDir());
}

void TestHighScores::corruptFileLeftAlone()
{
    // A fixed seed gives the same bytes every run, so a failure can be reproduced.
    QByteArray garbage(8192, Qt::Uninitialized);
    QRandomGenerator generator(1234);
    // fillRange takes a count of 32-bit words: 8192 bytes / 4 = 2048 words.
    generator.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }

    // The create statement fails, and each of the six default rows after it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QSqlError\\(.*file is not a database")));
    for (int i = 0; i < 6; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Prefill insert fail:  QSqlError\\(.*file is not a database")));
    openStore();
    // Unlike an unopenable file, a corrupt one still makes initGlidewyrmDB return 1, even though
    // every statement failed.
    QCOMPARE(store->initGlidewyrmDB(), 1);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QSqlError\\(.*file is not a database")));
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 10), 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^QSqlError\\(.*file is not a database")));
    // "false", as for any failed listing.
    QCOMPARE(store->getLocalScoresAsText(), QStringLiteral("false"));

    SqlQueryModel model;
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    QCOMPARE(model.rowCount(), 0);

    closeStore();
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must hold exactly the bytes written: the store neither truncated nor rewrote it.
    QCOMPARE(file.readAll(), garbage);
}

void TestHighScores::lockedDatabaseFailsSave()
{
    openStore();
    store->initGlidewyrmDB();

    // Another program takes the write lock and keeps it until its input ends.
    QProcess holder;
    // Needs the sqlite3 command-line shell on the PATH; without it, waitForStarted fails the case.
    holder.start(QStringLiteral("sqlite3"), { fileName });
    QVERIFY(holder.waitForStarted());
    holder.write("BEGIN EXCLUSIVE;\nINSERT INTO Glidewyrm VALUES (1, 'holder');\n"
                 "SELECT 'locked';\n");
    // The echoed "locked" comes only after the shell has run BEGIN EXCLUSIVE and the insert, so
    // the lock is held from here on.
    QVERIFY(holder.waitForReadyRead(5000));
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));

    QSignalSpy updated(store.data(), &HighScores::highScoresUpdated);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("database is locked")));
    // The save runs into the held lock and fails with 0 and no signal.
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 10), 0);
    QCOMPARE(updated.count(), 0);

    // Rolling back drops the holder's row with score 1. Closing its input lets the shell exit and
    // release the file.
    holder.write("ROLLBACK;\n");
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));

    // The game goes on: the next game's score is kept.
    QCOMPARE(store->saveLocalScore(QStringLiteral("Ann"), 11), 1);
    // Neither the holder's 1 nor the failed 10 was stored, only the retry with 11.
    QCOMPARE(storedRows("WHERE highscore IN (1, 10, 11)"), Rows({ { "Ann", 11 } }));
}

void TestHighScores::sceneCallsThroughContextProperty()
{
    openStore();
    store->initGlidewyrmDB();
    QQmlEngine engine;
    // Exposes the store to QML as highScores, so the calls below go through the meta-object system
    // as a scene's script would.
    engine.rootContext()->setContextProperty(QStringLiteral("highScores"), store.data());

    // Evaluates a JavaScript expression in the root context. Errors are printed, so a failing
    // comparison shows the cause.
    auto evaluate = [&](const QString &code) {
        QQmlExpression expression(engine.rootContext(), nullptr, code);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error();
        return result;
    };

    // A JavaScript empty string is saved as an empty name.
    QCOMPARE(evaluate(QStringLiteral("highScores.saveLocalScore('', 4321)")).toInt(), 1);
    QCOMPARE(storedRows("WHERE highscore = 4321"), Rows({ { "", 4321 } }));
    QCOMPARE(evaluate(QStringLiteral("highScores.updateLocalScore('Zed', 4321)")).toInt(), 1);
    // Renaming to '' and then to 'Yul' still acts on the same row: an empty name does not lose
    // track of it.
    QCOMPARE(evaluate(QStringLiteral("highScores.updateLocalScore('', 4321)")).toInt(), 1);
    QCOMPARE(evaluate(QStringLiteral("highScores.updateLocalScore('Yul', 4321)")).toInt(), 1);
    QCOMPARE(storedRows("WHERE highscore = 4321"), Rows({ { "Yul", 4321 } }));
    // The doubled backslash in C++ leaves \n for JavaScript to read as a newline, so split gives
    // the listing's first line.
    QCOMPARE(evaluate(QStringLiteral("highScores.getLocalScoresAsText().split('\\n')[0]")).toString(),
             QStringLiteral("Vob - 5226"));
}

void TestHighScores::modelRoles()
{
    openStore();
    store->initGlidewyrmDB();
    SqlQueryModel model;
    // Before setQuery the model declares no roles.
    QVERIFY(model.roleNames().isEmpty());
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());

    // Qt::UserRole is 256, so the columns rowid, playername and highscore take roles 257, 258 and
    // 259 in select order.
    const QHash<int, QByteArray> expected = { { 257, "rowid" }, { 258, "playername" }, { 259, "highscore" } };
    QCOMPARE(model.roleNames(), expected);

    // A named role picks its column by itself: index(1, 2) with role UserRole + 2 still gives row
    // 1's name, Rud.
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole + 2).toString(), QStringLiteral("Vob"));
    QCOMPARE(model.data(model.index(1, 2), Qt::UserRole + 2).toString(), QStringLiteral("Rud"));
    // The display role keeps the index's own column, and column 2 is the score.
    QCOMPARE(model.data(model.index(0, 2)).toInt(), 5226);
    QCOMPARE(model.data(model.index(5, 1), Qt::UserRole + 3).toInt(), -6);
    // A role beyond the last column, and UserRole itself, give an invalid value.
    QVERIFY(!model.data(model.index(0, 0), Qt::UserRole + 4).isValid());
    QVERIFY(!model.data(model.index(0, 0), Qt::UserRole).isValid());

    // refresh re-runs the query and keeps the same role table.
    model.refresh();
    QCOMPARE(model.roleNames(), expected);
}

void TestHighScores::bestScores_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Rows>("listed");

    // At most three rows per player are listed. A row drops out when four or more rows of its
    // player score at least as much. For 50, 10, 40, 20, 30 that keeps 50, 40 and 30.
    QTest::newRow("five scores of one player")
            << Rows({ { "Ann", 50 }, { "Ann", 10 }, { "Ann", 40 }, { "Ann", 20 }, { "Ann", 30 } })
            << Rows({ { "Ann", 50 }, { "Ann", 40 }, { "Ann", 30 } });
    // Each 100 has four rows at or above it (300, 200, 100, 100), so both 100s drop out, not just
    // one.
    QTest::newRow("300, 200, 100, 100")
            << Rows({ { "Ann", 100 }, { "Ann", 300 }, { "Ann", 100 }, { "Ann", 200 } })
            << Rows({ { "Ann", 300 }, { "Ann", 200 } });
    // Each of the four equal scores has four rows at or above it, so the player is not listed at
    // all.
    QTest::newRow("four equal scores")
            << Rows({ { "Ann", 70 }, { "Ann", 70 }, { "Ann", 70 }, { "Ann", 70 } })
            << Rows();
    QTest::newRow("200 and three times 100")
            << Rows({ { "Ann", 100 }, { "Ann", 100 }, { "Ann", 200 }, { "Ann", 100 } })
            << Rows({ { "Ann", 200 } });
    // Names match exactly, so "ann", "Ann " and "ANN" are separate players. Of Ann's 80, 50, 40
    // and 30, the 30 has four at or above and drops out.
    QTest::newRow("case and trailing blanks are other players")
            << Rows({ { "ann", 90 }, { "Ann", 80 }, { "Ann ", 70 }, { "ANN", 60 },
                      { "Ann", 50 }, { "Ann", 40 }, { "Ann", 30 } })
            << Rows({ { "ann", 90 }, { "Ann", 80 }, { "Ann ", 70 }, { "ANN", 60 },
                      { "Ann", 50 }, { "Ann", 40 } });
    Rows many;
    Rows top;
    // Forty players scoring 1000 down to 961; the list stops at 25.
    for (int i = 0; i < 40; ++i)
        many.append({ QStringLiteral("P%1").arg(i), 1000 - i });
    top = many.mid(0, 25);
    QTest::newRow("more than 25 rows") << many << top;
}

void TestHighScores::bestScores()
{
    QFETCH(Rows, rows);
    QFETCH(Rows, listed);

    openStore();
    store->initGlidewyrmDB();
    // Wiping removes the prefill, so only the case's rows are in the table.
    store->wipeLocalScores();
    insertRows(rows);

    SqlQueryModel model;
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    // Otherwise a failing query would just show up as an empty list.
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(modelRows(model), listed);
}

// The listing rule, counted the slow and obvious way.
static Rows expectedBest(const Rows &rows)
{
    Rows qualifying;
    for (const Row &row : rows) {
        int atOrAbove = 0;
        for (const Row &other : rows)
            atOrAbove += other.first == row.first && other.second >= row.second;
        if (atOrAbove <= 3)
            qualifying.append(row);
    }
    // Stable, so equal scores keep their insertion order. The comparison in
    // bestScoresOnLargeTables does not depend on that order.
    std::stable_sort(qualifying.begin(), qualifying.end(),
                     [](const Row &a, const Row &b) { return a.second > b.second; });
    // Keeps the best 25, or fewer if fewer qualify.
    return qualifying.mid(0, 25);
}

void TestHighScores::bestScoresOnLargeTables_data()
{
    QTest::addColumn<Rows>("rows");
    // A fixed seed gives the same 3000 rows every run.
    QRandomGenerator random(7);

    Rows spread;
    for (int i = 0; i < 3000; ++i)
        spread.append({ QStringLiteral("P%1").arg(random.bounded(300)), random.bounded(100000) });
    QTest::newRow("3000 rows, 300 players") << spread;

    // The top 1000 rows belong to two players: only six of them qualify, so
    // the rest of the list comes from further down.
    Rows owned;
    for (int i = 0; i < 1200; ++i)
        owned.append({ i % 2 ? QStringLiteral("Ann") : QStringLiteral("Bea"), 50000 + i });
    for (int i = 0; i < 800; ++i)
        owned.append({ QStringLiteral("Q%1").arg(i), 10000 + i * 3 });
    QTest::newRow("two players own the top") << owned;

    // Many equal scores around the 1000th row.
    Rows ties;
    for (int i = 0; i < 1500; ++i)
        ties.append({ QStringLiteral("T%1").arg(i % 40), 1000 - i / 100 });
    QTest::newRow("ties across the first thousand") << ties;

    Rows exact;
    for (int i = 0; i < 1000; ++i)
        exact.append({ QStringLiteral("E%1").arg(i % 9), i });
    QTest::newRow("exactly 1000 rows, nine players") << exact;
}

void TestHighScores::bestScoresOnLargeTables()
{
    QFETCH(Rows, rows);

    openStore();
    store->initGlidewyrmDB();
    store->wipeLocalScores();
    // One transaction for all the inserts, so they are committed once instead of once per row.
    QSqlDatabase::database().transaction();
    insertRows(rows);
    QSqlDatabase::database().commit();

    SqlQueryModel model;
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    const Rows listed = modelRows(model);
    const Rows expected = expectedBest(rows);

    // Equal scores come in no fixed order, and a tie at the 25th place may be
    // settled either way: compare the scores, and the rows above the last score.
    auto scores = [](const Rows &list) {
        QList<int> result;
        for (const Row &row : list)
            result.append(row.second);
        return result;
    };
    // The lists of scores must match exactly, ties included.
    QCOMPARE(scores(listed), scores(expected));
    auto above = [&](Rows list) {
        // Rows strictly above the lowest expected score must match as sets, and sorting removes
        // their order. With no expected rows, the cut is at 0.
        const int last = expected.isEmpty() ? 0 : expected.last().second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [last](const Row &row) { return row.second <= last; }),
                   list.end());
        std::sort(list.begin(), list.end());
        return list;
    };
    QCOMPARE(above(listed), above(expected));
    // Every listed row must qualify.
    for (const Row &row : listed) {
        int atOrAbove = 0;
        for (const Row &other : rows)
            atOrAbove += other.first == row.first && other.second >= row.second;
        // On failure, the message names the player whose row should not be listed.
        QVERIFY2(atOrAbove <= 3, qPrintable(row.first));
    }
}

void TestHighScores::modelRefreshListsNewScore()
{
    openStore();
    store->initGlidewyrmDB();
    SqlQueryModel model;
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    // Right after setQuery the model lists the prefill.
    QCOMPARE(modelRows(model), defaultRows);

    store->saveLocalScore(QStringLiteral("Neo"), 4000);
    // The model does not follow the table by itself: it keeps six rows until refresh.
    QCOMPARE(model.rowCount(), 6);
    model.refresh();
    QCOMPARE(model.rowCount(), 7);
    // 4000 lands third, below 5226 and 4043 and above 3999.
    QCOMPARE(model.data(model.index(2, 2)).toInt(), 4000);
    QCOMPARE(model.data(model.index(2, 0), Qt::UserRole + 2).toString(), QStringLiteral("Neo"));
}

void TestHighScores::modelWithoutTable()
{
    openStore();
    SqlQueryModel model;
    // Without initGlidewyrmDB there is no table, so the query fails.
    model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.roleNames().isEmpty());
    // The failure shows up in lastError, with no rows.
    QVERIFY(model.lastError().isValid());
}

// Runs every case under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestHighScores)

#include "tst_highscores.moc"
