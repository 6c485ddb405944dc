import QtQuick 2.12
import QtTest 1.12

// mainwin is drawn through its layer only while an effect changes the
// picture; at rest it is drawn straight. Each frame here, at rest or frozen in
// the middle of an effect, is drawn again through the other path: at rest the
// layer must change nothing an eye could see, and under an effect the picture
// must need it. An effect's frame must also differ from the frame before it,
// drawn straight. GLIDEWYRM_SHOTS names a directory that receives each frame as
// TAG.png, to hold them against the frames of another build.
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "SamePicture"

        // The cans wobble and smoke and the wormholes turn for ever; held
        // still, the picture stays the same from one frame to the next.
        function holdStill(game) {
            var i;
            for (i = 0; i < game.goodieCnt; i++) {
                obj("wobble", game.allGoodies[i]).paused = true;
                obj("particleEffects", game.allGoodies[i]).paused = true;
            }
            for (i = 0; i < game.wormholeCnt; i++)
                obj("spinypukey", game.wormholies[i]).paused = true;
        }

        // The can goal reached: the field is cleared and the gutters fade out;
        // the pause that would build the next level is held.
        function finishLevel(game) {
            game.levelFinished();
            obj("levelCompleteTimeout").running = false;
            tryCompare(obj("gameField").children, "length", 0, patience);
            tryCompare(obj("leftGutter"), "opacity", 0, patience);
        }

        // The title once the start-up logo has gone, with a fixed one-liner.
        function showTitle() {
            createScene(1920, 1080);
            waitForWarmUp();
            obj("logoFadeAnim").complete();
            obj("snark").text = "Bruh";
        }

        function test_frame_data() {
            return [
                { tag: "title", layered: false },
                { tag: "level in play", layered: false },
                { tag: "wave", layered: true },
                { tag: "tilt", layered: true },
                { tag: "nightmare", layered: true },
                { tag: "nightmare's spin alone", layered: true },
                { tag: "nightmare's fade alone", layered: true },
                { tag: "secret-exit zoom", layered: true },
                { tag: "shake", layered: true },
                { tag: "level complete", layered: false },
                { tag: "level complete after a tilt", layered: false },
                { tag: "level complete after a nightmare", layered: false }
            ];
        }
        function test_frame(data) {
            if (data.tag === "title") {
                showTitle();
            } else {
                var game = showLevelInPlay();
                holdStill(game);
            }
            var mainwin = obj("mainwin");
            var before = null;
            if (data.layered) {
                waitForRendering(scene);
                before = grabImage(scene);
            }
            switch (data.tag) {
            case "wave":
                mainwin.seaAmplitude = 0.06;
                animate(2100);
                compare(mainwin.seaAmplitude, 0.06);
                var effect = findChild(scene, "seaEffect");
                var clock = obj("seaClock", effect);
                verify(clock.running);
                clock.running = false;
                effect.effectTime = 1.3;
                break;
            case "tilt":
                game.scriptDraws([0.6]);
                game.perspective();
                animate(2100);
                compare(mainwin.angle, -30);
                break;
            case "nightmare":
                // Five seconds in: a turn and a half, shrunk and faded.
                obj("nightSpin").angle = 540;
                mainwin.scale = 1.075;
                mainwin.opacity = 0.9;
                break;
            case "nightmare's spin alone":
                obj("nightSpin").angle = 540;
                break;
            case "nightmare's fade alone":
                mainwin.opacity = 0.9;
                break;
            case "secret-exit zoom":
                mainwin.scale = 2.5;
                break;
            case "shake":
                mainwin.x = -2.4;
                break;
            case "level complete after a tilt":
                game.scriptDraws([0.1]);
                game.perspective();
                animate(2100);
                compare(mainwin.angle, 25);
                finishLevel(game);
                animate(2100);
                compare(mainwin.angle, 0);
                break;
            case "level complete after a nightmare":
                obj("nightmareMode").running = true;
                finishLevel(game);
                compare(obj("nightSpin").angle, 0);
                break;
            case "level complete":
                finishLevel(game);
                break;
            }
            waitForRendering(scene);
            var shot = grabImage(scene);
            compare(mainwin.layer.enabled, data.layered, "layer on");
            var dir = environment("GLIDEWYRM_SHOTS");
            if (dir)
                shot.save(dir + "/" + data.tag + ".png");

            mainwin.layer.enabled = !data.layered;
            waitForRendering(scene);
            var difference = pictureDifference(shot, grabImage(scene));
            if (data.layered) {
                verify(difference !== "", "the frame comes out the same without the layer");
                verify(pictureDifference(shot, before) !== "", "the effect does not show");
            } else {
                compare(difference, "", "the frame differs from the one drawn through the layer");
            }
        }
    }
}
