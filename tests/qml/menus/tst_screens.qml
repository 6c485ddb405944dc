import QtQuick 2.12
import QtTest 1.12

// Real frames of every menu screen at 1920 x 1080, each checked to show its
// panel, and saved as "menu-<screen>.png" in the working directory or in the
// directory that GLIDEWYRM_MENU_SHOTS names, for a look by eye.
Item {
    width: 1920
    height: 1080

    MenuCase {
        name: "Screens"

        function test_screens_data() {
            return [
                { tag: "title", show: [], panel: "titleScreen", at: "playbutton" },
                { tag: "help", show: ["helpbutton"], panel: "helpPanel", at: "exithelp" },
                { tag: "options", show: ["options"], panel: "optionsPanel", at: "musiconoff" },
                { tag: "credits", show: ["creditsButton"], panel: "creditsPanel", at: "creditsSplashscreen" },
                { tag: "paused", show: ["play", "pause"], panel: "pausedText", at: "pausedLabel" },
                { tag: "gameover", show: ["play", "die"], panel: "gameOverPanel", at: "inspirationalMessage" }
            ];
        }
        function test_screens(data) {
            highScores.saveLocalScore("Shot Taker", 2750);
            loadTitle(1920, 1080);
            g.scriptDraws([0.35]);
            for (var i = 0; i < data.show.length; i++) {
                var step = data.show[i];
                if (step === "play") {
                    startGame();
                } else if (step === "pause") {
                    obj("heartbeat").running = true;
                    keyClick(Qt.Key_P);
                } else if (step === "die") {
                    endGameWith(2750);
                } else {
                    obj(step).handleButton();
                }
            }
            var panel = obj(data.panel);
            verify(panel.visible);
            // As long after the level's start as a player would be.
            obj("levelBurst").complete();
            waitForRendering(scene);
            var shot = grabImage(scene);
            compare(shot.width, 1920);
            compare(shot.height, 1080);
            var dir = environment("GLIDEWYRM_MENU_SHOTS");
            shot.save((dir ? dir + "/" : "") + "menu-" + data.tag + ".png");

            // The panel is what the player sees there.
            var spot = obj(data.at);
            var c = spot.mapToItem(scene, spot.width / 2, spot.height / 2);
            panel.visible = false;
            if (data.tag === "paused")
                obj("resumebutton").visible = false;
            if (data.tag === "title")
                obj("mainPanel").visible = false;
            waitForRendering(scene);
            var bare = grabImage(scene);
            verify(blockDifference(shot, bare, Math.round(c.x), Math.round(c.y)) > 10,
                   data.tag + " not seen at " + c.x + ", " + c.y);
        }
    }
}
