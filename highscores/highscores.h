#ifndef HIGHSCORES_H
#define HIGHSCORES_H

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// The one writer of the score table. Failures are reported through the
// results (0, or "false" from the listing) and the debug log, never thrown:
// the game must go on even when the file cannot be written.
class HighScores : public QObject
{
    Q_OBJECT
public:
    explicit HighScores(QObject *parent = nullptr);
    ~HighScores() override;

    Q_INVOKABLE int initGlidewyrmDB();
    Q_INVOKABLE int saveLocalScore(const QString &name, int score);
    Q_INVOKABLE int updateLocalScore(const QString &newName, int score);
    Q_INVOKABLE QString getLocalScoresAsText();
    Q_INVOKABLE int checkForTopScore(int scoreToCheck);
    Q_INVOKABLE void wipeLocalScores();

signals:
    void highScoresUpdated();

private:
    QSqlDatabase db;
    QString lastName;
    // Row id of the game this object saved last, so that a rename on the
    // game-over panel never touches older games with the same name and score.
    qint64 lastRowId = -1;
};

#endif // HIGHSCORES_H
