import QtQuick 2.12
import QtTest 1.12
import "../shared"

// A TestCase that loads the real compiled scene, fresh for every test, as a
// child of the item around it, and throws it away afterwards.
GameSceneCase {
    // Loads "qrc:/res/main.qml" at the given size, with the start-up logo and
    // the title out of the way, as they are during play.
    function loadScene(w, h) {
        createScene(w, h);
        obj("logofade").visible = false;
        obj("mainPanel").visible = false;
        return scene;
    }

    // A grid item from one of the rules script's factories, sized to a cell
    // the way the rules engine does it, and put on a cell.
    function makeEntity(factory, parentItem, c, r, props) {
        var root = scene;
        var item = root.rules[factory].createObject(parentItem || obj("gameField"), props || {});
        verify(item !== null, "factory " + factory + " made nothing");
        item.width = Qt.binding(function() { return root.cellWidth; });
        item.height = Qt.binding(function() { return root.cellHeight; });
        if (c !== undefined)
            item.moveTo(c, r);
        return item;
    }

    // The same layout every time: the rules script's draws come from a fixed
    // sequence.
    function fixedDraws(n) {
        var draws = [], s = 20260217;
        for (var i = 0; i < n; i++) {
            s = (s * 1103515245 + 12345) % 2147483648;
            draws.push(s / 2147483648);
        }
        return draws;
    }

    // Level 4 in play, built by the rules engine from fixed draws (its
    // background, gutters, snake, cans, spinach, wormholes), two mystery boxes
    // and one tick later, with every pop-in, the level text, the first move
    // and the gutter fade over, so that frame after frame looks the same.
    function showLevelInPlay() {
        loadScene(1920, 1080);
        var game = scene.rules;
        scene.musicIsOn = false;
        game.scriptDraws(fixedDraws(4000));
        game.setupGame();
        game.level = 3;
        game.setupLevel();
        obj("levelCnt").text = "Level 4";
        obj("whoknows").text = "*" + (7 + 3);
        game.addMystery();
        game.addMystery();
        game.scorenum = 2150;
        game.gameTick();
        game.scriptDraws([]);
        obj("pauseo").visible = true;       // as the Play button leaves it
        tryCompare(obj("levelBurst"), "running", false, 10000);
        for (var i = 0; i < game.entityCnt; i++)
            tryCompare(game.entities[i], "running", false, 5000);
        tryCompare(game.snakes[0][0], "x", 2 * scene.cellWidth, 5000);
        tryCompare(obj("leftGutter"), "opacity", 0.75, 5000);
        waitForRendering(scene);
        return game;
    }

    function sameColor(actual, expected, msg) {
        verify(Qt.colorEqual(actual, expected), (msg ? msg + ": " : "") + actual + " is not " + expected);
    }

    // True once the object behind a reference has been deleted.
    function gone(item) {
        return typeof item.x === "undefined";
    }

    // Every value that target[property] takes while fn runs and for ms after,
    // as the animation clock writes them. The target may destroy itself
    // meanwhile; its values up to then are kept.
    function record(target, property, fn, ms) {
        var values = [];
        var push = function() { values.push(target[property]); };
        var changed = target[property + "Changed"];
        changed.connect(push);
        fn();
        wait(ms);
        if (!gone(target))
            changed.disconnect(push);
        return values;
    }

    // As record, tried again while fewer than `least` values were seen: on a
    // loaded machine a short animation can pass within a single frame, which
    // shows nothing of its course. `reset` puts the target back before a try.
    function recordCourse(target, property, reset, fn, ms, least) {
        var values = [];
        for (var attempt = 0; attempt < 5 && values.length < least; attempt++) {
            reset();
            values = record(target, property, fn, ms);
        }
        return values;
    }
}
