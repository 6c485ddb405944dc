#ifndef BESTSCORES_H
#define BESTSCORES_H

// The table of best scores: at most three rows per player, 25 rows in all,
// best first. The window's default frame reaches the last peer of the current
// row, so equal scores count together and ties past third place drop out as
// one. The score must stay in column 2: the scene reads it there.
// A window function keeps this one sort over the table, which is never trimmed.
inline constexpr char bestScoresQuery[] =
    "SELECT 0 AS rowid, playername, highscore FROM ("
    "SELECT playername, highscore, COUNT(*) OVER ("
    "PARTITION BY playername ORDER BY highscore DESC) AS atOrAbove "
    "FROM Glidewyrm) "
    "WHERE atOrAbove <= 3 ORDER BY highscore DESC LIMIT 25";

#endif // BESTSCORES_H
