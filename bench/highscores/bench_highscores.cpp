// Times the best-scores query on a table that has grown for years: the table
// is never trimmed, and the game refreshes the list at every game over.
#include "bestscores.h"
#include "highscores.h"
#include "sqlquerymodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());

    const int rows = 100000;
    const int players = 10000;
    const int runs = 20;
    {
        HighScores store;
        store.initGlidewyrmDB();
        QSqlDatabase db = QSqlDatabase::database();
        db.transaction();
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO Glidewyrm VALUES (:score, :name)"));
        QRandomGenerator random(42);
        for (int i = 0; i < rows; ++i) {
            insert.bindValue(QStringLiteral(":score"), random.bounded(-500, 20000));
            insert.bindValue(QStringLiteral(":name"), QStringLiteral("player%1").arg(random.bounded(players)));
            insert.exec();
        }
        db.commit();

        auto report = [&](const char *what, const std::function<void()> &step) {
            std::vector<double> times;
            for (int i = 0; i < runs; ++i) {
                QElapsedTimer timer;
                timer.start();
                step();
                times.push_back(timer.nsecsElapsed() / 1e6);
            }
            // The worst of a few runs is as much the scheduler's as the query's:
            // the median and the 95th percentile come with it.
            std::sort(times.begin(), times.end());
            const double worst = times.back();
            out << what << ", " << runs << " runs (" << rows << " rows, " << players << " players): median "
                << times[times.size() / 2] << " ms, p95 " << times[(times.size() * 95 + 99) / 100 - 1]
                << " ms, worst " << worst << " ms\n"
                << (worst < 100 ? "MET " : "MISS") << " worst " << worst << " ms (goal: under 100 ms)\n";
        };

        report("best-scores query", [] {
            QSqlQuery query;
            query.exec(QString::fromLatin1(bestScoresQuery));
            while (query.next()) { }
        });
        SqlQueryModel model;
        model.setQuery(QString::fromLatin1(bestScoresQuery), QSqlDatabase());
        report("hsModel.refresh()", [&] { model.refresh(); });
        out << "rows listed: " << model.rowCount() << "\n";
        out.flush();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return 0;
}
