#ifndef BESTSCORES_H
#define BESTSCORES_H

// The table of best scores: at most three rows per player, 25 rows in all,
// best first, with the score in column 2, where the scene reads it.
//
// A row is listed while at most three rows of its player score as much or
// more. The window's default frame reaches the last peer of the current row,
// so equal scores count together and ties past third place drop out as one.
//
// The table is never trimmed, so the count is not taken over all of it when it
// need not be: for the rows scoring at least the 1000th best score, every row
// of the same player that scores as much or more is among them too, so their
// counts are exact. When those rows hold 25 that qualify, they hold the 25 best
// that do; otherwise (a few players own the top of the table, or it has fewer
// than 1000 rows) the whole table is counted.
inline constexpr char bestScoresQuery[] =
    "WITH cut(score) AS (SELECT COALESCE("
    "(SELECT highscore FROM Glidewyrm ORDER BY highscore DESC LIMIT 1 OFFSET 999), "
    "-9223372036854775808)), "
    "top AS (SELECT playername, highscore, COUNT(*) OVER ("
    "PARTITION BY playername ORDER BY highscore DESC) AS atOrAbove "
    "FROM Glidewyrm WHERE highscore >= (SELECT score FROM cut)), "
    "topIsEnough(yes) AS (SELECT COUNT(*) >= 25 FROM top WHERE atOrAbove <= 3), "
    "everything AS (SELECT playername, highscore, COUNT(*) OVER ("
    "PARTITION BY playername ORDER BY highscore DESC) AS atOrAbove "
    "FROM Glidewyrm WHERE NOT (SELECT yes FROM topIsEnough)) "
    "SELECT 0 AS rowid, playername, highscore FROM ("
    "SELECT * FROM top WHERE (SELECT yes FROM topIsEnough) "
    "UNION ALL SELECT * FROM everything) "
    "WHERE atOrAbove <= 3 ORDER BY highscore DESC LIMIT 25";

#endif // BESTSCORES_H
