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
        // Pop-ins, the level text, the first move and the gutter fade are over.
        animate(2100);
        verify(!obj("levelBurst").running);
        for (var i = 0; i < game.entityCnt; i++)
            verify(!game.entities[i].running);
        compare(game.snakes[0][0].x, 2 * scene.cellWidth);
        compare(obj("leftGutter").opacity, 0.75);
        // and the first frames, drawn through the layer, are past
        waitForWarmUp();
        waitForRendering(scene);
        return game;
    }

    // True once the object behind a reference has been deleted.
    function gone(item) {
        return typeof item.x === "undefined";
    }

    // Every value that target[property] takes while fn runs and over the
    // next ms of animation time, step by step. The target may destroy itself
    // meanwhile; its values up to then are kept.
    function record(target, property, fn, ms) {
        var values = [];
        var push = function() { values.push(target[property]); };
        var changed = target[property + "Changed"];
        changed.connect(push);
        fn();
        animate(ms);
        if (!gone(target))
            changed.disconnect(push);
        return values;
    }
}
