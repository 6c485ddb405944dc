import QtQuick 2.12
import Qt.labs.settings 1.1
import QtTest 1.12
import "../shared"

// A test case that loads the real compiled scene afresh for every test, as the
// player first sees it: logo, title and all. The settings store is seeded
// before each load, since every test file of the suite shares it.
GameSceneCase {
    id: menuCase

    // Loads "qrc:/res/main.qml" at the given size with the given saved
    // preferences (music off unless a test asks for it, so that nothing
    // plays over the tests by accident), the pointer resting at (1, 1) or at
    // the given point of the window as the scene appears.
    function loadScene(w, h, saved, pointer) {
        var prefs = { yourname: "Menu Tester", musicIsOn: false, musicVolume: 0.7, effectsVolume: 0.7 };
        for (var key in saved)
            prefs[key] = saved[key];
        for (key in prefs)
            store.setValue(key, prefs[key]);
        store.sync();
        // Where the previous test left it, the pointer could rest over a
        // button; and with the pointer at a known place, a test's first move
        // onto a button is a move.
        mouseMove(menuCase.parent, pointer ? pointer.x : 1, pointer ? pointer.y : 1);
        return createScene(w, h);
    }

    // The scene with the start-up fade run to its end.
    function loadTitle(w, h, saved) {
        loadScene(w, h, saved);
        obj("logoFadeAnim").complete();
        compare(obj("logofade").opacity, 0);
        waitForRendering(scene);
        return scene;
    }

    // The one item in the scene that has the keyboard focus, by objectName.
    function focused() {
        var names = ["mainwin", "playbutton", "exitbutton", "creditsButton", "options", "helpbutton",
                     "exithelp", "controls", "effectsVolumeSlider", "musicVolumeSlider", "musiconoff",
                     "exitoptions", "exitcredits", "resumebutton", "gameOverExit", "gameStatsView",
                     "highScoreView", "playerNameFld"];
        var found = [];
        for (var i = 0; i < names.length; i++)
            if (obj(names[i]).activeFocus)
                found.push(names[i]);
        // mainwin encloses the rest: it has the active focus only alone.
        if (found.length > 1 && found[0] === "mainwin")
            found.shift();
        return found.join(",");
    }

    // Which of the full screens are shown, as a comma-separated list.
    function shown() {
        var names = ["mainPanel", "helpPanel", "optionsPanel", "creditsPanel", "gameOverPanel", "pausedText"];
        var on = [];
        for (var i = 0; i < names.length; i++)
            if (obj(names[i]).visible)
                on.push(names[i]);
        return on.join(",");
    }

    // Starts a game from the title as the Play! button does, the help
    // having been seen.
    function startGame() {
        scene.helpHasBeenSeen = true;
        obj("playbutton").handleButton();
        verify(obj("heartbeat").running);
        obj("heartbeat").running = false;
    }

    // Ends the running game with the given final score, as a death does.
    function endGameWith(finalScore) {
        g.scorenum = finalScore;
        g.endGame();
        verify(obj("gameOverPanel").visible);
    }

    // The store as the scene sees it: same identity, same keys.
    Settings {
        id: store
    }
}
