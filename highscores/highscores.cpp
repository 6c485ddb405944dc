/*
 * Keeps the game's scores in a SQLite table on the default connection, whose file name the
 * constructor gives relative to the working directory. initGlidewyrmDB creates and prefills the
 * table once; saveLocalScore inserts a game and remembers its name and row id, which
 * updateLocalScore needs in order to rename exactly that row. The listing and the top-score check
 * read the 30 highest rows. Saving and renaming emit highScoresUpdated on success, and wiping
 * always emits it.
 */
#include "highscores.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

const QString tableName = QStringLiteral("Glidewyrm");
const QString topRows = QString::number(30);

struct DefaultRow
{
    int score;
    const char *name;
};

// Ends at the pair whose score is 0.
const DefaultRow defaultRows[] = {
    { 5226, "Vob" },
    { 4043, "Rud" },
    { 3999, "Jom" },
    { 3998, "Thornwhistle" },
    { 2019, "Pell " },
    { -6, "Elm One" },
    { 0, nullptr },
};

// Prepares and runs a statement. Stopping at a failed prepare keeps its error
// as the query's last error; running it anyway would only report "No query".
bool run(QSqlQuery &query, const QString &statement)
{
    return query.prepare(statement) && query.exec();
}

// A null QString binds as SQL NULL, which no later rename can match; a cleared
// name field must be stored as the empty text.
QString boundText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

HighScores::HighScores(QObject *parent)
    : QObject(parent)
{
    // No connection name is given, so this becomes the default connection that the argument-less
    // QSqlQuery objects below use.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral("mossfenworksDB"));
    if (!db.open())
        qDebug() << db.lastError();
}

HighScores::~HighScores()
{
    if (db.isOpen())
        db.close();
}

int HighScores::initGlidewyrmDB()
{
    if (!db.isOpen())
        return 0;
    // An existing table is left as it is, so the default rows go in only once.
    if (db.tables().contains(tableName, Qt::CaseSensitive))
        return 1;

    QSqlQuery create(db);
    if (!run(create, "CREATE TABLE IF NOT EXISTS " + tableName
                         + " (highscore INT, playername CHAR(50))"))
        qDebug() << create.lastError();

    // The score-0 entry ends the loop, so no default row may score 0.
    for (const DefaultRow *row = defaultRows; row->score != 0; ++row) {
        QSqlQuery insert(db);
        if (!run(insert, "INSERT INTO " + tableName + " (highscore, playername) VALUES ("
                             + QString::number(row->score) + ", '"
                             + QString::fromUtf8(row->name) + "')"))
            qDebug().noquote() << "Prefill insert fail: " << insert.lastError();
    }
    return 1;
}

int HighScores::saveLocalScore(const QString &name, int score)
{
    if (!db.isOpen())
        return 0;
    lastName = boundText(name);
    // Cleared before the insert so that a failed save leaves no earlier game's row id for a
    // rename.
    lastRowId = -1;

    QSqlQuery query;
    const bool prepared =
            query.prepare("INSERT INTO " + tableName + "(highscore, playername) VALUES(:score, :name)");
    query.bindValue(QStringLiteral(":score"), score);
    query.bindValue(QStringLiteral(":name"), lastName);
    if (!prepared || !query.exec()) {
        qDebug() << query.lastError();
        return 0;
    }
    lastRowId = query.lastInsertId().toLongLong();
    emit highScoresUpdated();
    return 1;
}

int HighScores::updateLocalScore(const QString &newName, int score)
{
    if (!db.isOpen())
        return 0;

    QSqlQuery query;
    // All three must match, so only the row saved last, under its current name, can change; a call
    // that matches no row still returns 1.
    const bool prepared = query.prepare(
            "UPDATE " + tableName
            + " SET playername=:newName WHERE playername=:name AND highscore=:score AND rowid=:row");
    if (!prepared)
        qDebug().noquote() << "prepare failedl - " << query.lastError();
    query.bindValue(QStringLiteral(":newName"), boundText(newName));
    query.bindValue(QStringLiteral(":name"), lastName);
    query.bindValue(QStringLiteral(":score"), score);
    query.bindValue(QStringLiteral(":row"), lastRowId);
    if (!prepared || !query.exec()) {
        qDebug() << query.lastError();
        return 0;
    }
    // The stored name follows the rename, so renaming the same game again still matches.
    lastName = boundText(newName);
    emit highScoresUpdated();
    return 1;
}

int HighScores::checkForTopScore(int scoreToCheck)
{
    if (!db.isOpen())
        return 0;

    QSqlQuery query;
    if (!run(query, "SELECT * FROM " + tableName + " ORDER BY highscore DESC LIMIT " + topRows)) {
        qDebug() << query.lastError();
        return 0;
    }
    // An empty table gives 0. With fewer than 30 rows, the last row read is the lowest score,
    // which must still be beaten.
    if (!query.last())
        return 0;
    // Column 0 is highscore in the table created here. Strictly greater wins: if the 30th score is
    // 2019, then 2019 gives 0 and 2020 gives 1.
    return query.value(0).toInt() < scoreToCheck ? 1 : 0;
}

QString HighScores::getLocalScoresAsText()
{
    QString text;
    if (!db.isOpen())
        return text;

    QSqlQuery query;
    if (!run(query, "SELECT playername, highscore FROM " + tableName
                        + " ORDER BY highscore DESC LIMIT " + topRows)) {
        qDebug() << query.lastError();
        return QStringLiteral("false");
    }
    while (query.next())
        text += query.value(0).toString() + " - " + query.value(1).toString() + "\n";
    return text;
}

void HighScores::wipeLocalScores()
{
    if (!db.isOpen())
        return;

    QSqlQuery query;
    if (!run(query, "DELETE FROM " + tableName))
        qDebug() << query.lastError();
    emit highScoresUpdated();
}
