import QtQuick 2.12
import QtMultimedia 5.12
import QtTest 1.12

// The whole-screen effects on mainwin, rendered for real through OpenGL.
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "Effects"

        function init() {
            loadScene(1920, 1080);
            scene.rules.stats.reset();
            scene.musicIsOn = true;
        }

        // complete() jumps a running effect to its end values at once.
        function test_complete_data() {
            return [
                { tag: "nightmare", anim: "nightmareMode",
                  end: [["nightSpin", "angle", 0], ["mainwin", "scale", 1], ["mainwin", "opacity", 1]] },
                { tag: "shake", anim: "earthquake", end: [["mainwin", "x", 0]] },
                { tag: "secret-exit zoom", anim: "warpAnim", end: [["mainwin", "scale", 1]] },
                { tag: "level text", anim: "levelBurst",
                  end: [["levelBurstText", "opacity", 0], ["levelBurstText", "scale", 9]] },
                { tag: "combo break", anim: "comboBreak",
                  end: [["comboBreakText", "opacity", 0], ["comboBreakText", "scale", 9]] },
                { tag: "ouroboros", anim: "ouroborosAnim", end: [["ouroboros", "opacity", 0]] }
            ];
        }
        function test_complete(data) {
            var anim = obj(data.anim);
            verify(!anim.running, "runs at start");
            anim.running = true;
            animate(100);
            verify(data.end.some(function(e) { return obj(e[0])[e[1]] !== e[2]; }),
                   "nothing moved away from the end values");
            verify(anim.running);
            anim.complete();
            verify(!anim.running);
            for (var i = 0; i < data.end.length; i++)
                compare(obj(data.end[i][0])[data.end[i][1]], data.end[i][2], data.end[i][0] + "." + data.end[i][1]);
        }

        // What the nightmare's end does, by what the game is doing when it ends.
        function test_nightmare_outcome_data() {
            return [
                { tag: "survived during play", musicIsOn: true, survived: 1, music: true },
                { tag: "survived, music switched off", musicIsOn: false, survived: 1, music: false },
                { tag: "cut short by a completed level", levelComplete: true, musicIsOn: true, survived: 0, music: true },
                { tag: "cut short by a secret exit", levelPause: true, musicIsOn: true, survived: 0, music: true },
                { tag: "cut short by the game's end", gameOver: true, musicIsOn: true, survived: 0, music: false }
            ];
        }
        function test_nightmare_outcome(data) {
            var music = obj("music");
            scene.musicIsOn = data.musicIsOn;
            compare(music.playbackState, Audio.StoppedState);
            obj("nightmareMode").running = true;
            animate(100);
            obj("levelComplete").visible = !!data.levelComplete;
            obj("levelCompleteTimeout").running = !!data.levelPause;
            obj("gameOverPanel").visible = !!data.gameOver;

            obj("nightmareMode").complete();

            compare(scene.rules.stats.nightmaresSurvived, data.survived);
            compare(music.playbackState === Audio.PlayingState, data.music, "music playing");
            compare(obj("nightSpin").angle, 0);
            music.stop();
        }

        // Left alone, a nightmare runs 19 s: it spins, pulses and fades, ends
        // in its rest state, drawn without the layer, and counts as survived.
        function test_nightmare_runs_its_course() {
            var mainwin = obj("mainwin"), spin = obj("nightSpin");
            waitForWarmUp();
            scene.musicIsOn = false;
            obj("nightmareMode").running = true;
            animate(1000);
            verify(mainwin.scale < 1.2 && mainwin.scale > 0.7, "scale " + mainwin.scale);
            verify(mainwin.opacity < 1 && mainwin.opacity > 0.6, "opacity " + mainwin.opacity);
            verify(spin.angle > 0 && spin.angle < 1440);
            animate(17900);
            verify(obj("nightmareMode").running, "over before its 19 s");
            verify(spin.angle > 1439, "short of four turns: " + spin.angle);
            animate(200);
            verify(!obj("nightmareMode").running, "still running after its 19 s");
            compare(spin.angle, 0);
            compare(mainwin.scale, 1);
            compare(mainwin.opacity, 1);
            compare(mainwin.layer.enabled, false, "layer on");
            compare(scene.rules.stats.nightmaresSurvived, 1);
        }

        // A second nightmare box while one runs changes nothing.
        function test_nightmare_not_restarted() {
            var spin = obj("nightSpin");
            obj("nightmareMode").running = true;
            animate(600);
            var before = spin.angle;
            verify(before > 10, "barely started: " + before);
            obj("nightmareMode").running = true;
            animate(50);
            verify(spin.angle >= before, "started over: " + before + " then " + spin.angle);
            obj("nightmareMode").complete();
        }

        // The shake jumps to the left, swings right and settles, then mainwin
        // is back at rest: its x is free for the animation, not anchored.
        function test_shake() {
            var mainwin = obj("mainwin");
            var xs = record(mainwin, "x", function() { obj("earthquake").running = true; }, 300);
            verify(!obj("earthquake").running);
            verify(xs.length >= 10, "no course: " + xs);
            compare(xs[0], -5, "starts from the left");
            verify(Math.max.apply(Math, xs) > 4, "no swing to the right: " + xs);
            compare(mainwin.x, 0);
            compare(xs[xs.length - 1], 0);
        }

        // Two broken combos close together: the shake has ended and starts
        // again, the text still runs and goes on unchanged.
        function test_shake_and_text_again() {
            var text = obj("comboBreakText");
            obj("earthquake").running = true;
            obj("comboBreak").running = true;
            animate(300);
            verify(!obj("earthquake").running);
            verify(obj("comboBreak").running);
            var scaleBefore = text.scale;
            var xs = record(obj("mainwin"), "x", function() {
                obj("earthquake").running = true;
                obj("comboBreak").running = true;
            }, 50);
            verify(obj("earthquake").running && xs.length > 0, "the shake did not start again");
            verify(text.scale >= scaleBefore, "the text started over");
            animate(700);
            verify(!obj("comboBreak").running, "the text started over");
            compare(obj("mainwin").x, 0);
        }

        // Changing the amplitude or the tilt eases over 2 s from wherever the
        // value stands, also when an ease is still under way.
        function test_eased_change_data() {
            return [
                { tag: "wave", target: "mainwin", property: "seaAmplitude", on: 0.06 },
                { tag: "tilt", target: "mainwin", property: "angle", on: 25 }
            ];
        }
        function test_eased_change(data) {
            var target = obj(data.target);
            target[data.property] = data.on;
            compare(target[data.property], 0, "jumped");
            animate(400);
            var mid = target[data.property];
            verify(mid > 0 && mid < data.on, "no ease: " + mid);
            var back = record(target, data.property, function() { target[data.property] = 0; }, 200);
            verify(back.length > 5);
            verify(Math.abs(back[0] - mid) < data.on * 0.2, "jumped from " + mid + " to " + back[0]);
            animate(1900);
            compare(target[data.property], 0);
        }

        // The tilt turns mindwarp, the second of mainwin's two rotations, about
        // a horizontal axis through the middle of the top edge at first.
        function test_transforms() {
            var mainwin = obj("mainwin");
            compare(mainwin.transform.length, 2);
            var spin = mainwin.transform[0], warp = mainwin.transform[1];
            compare(spin, obj("nightSpin"));
            compare(warp, obj("mindwarp"));
            compare(spin.axis, Qt.vector3d(0, 0, 1));
            compare(spin.origin.x, 960);
            compare(spin.origin.y, 540);
            compare(warp.axis, Qt.vector3d(1, 0, 0));
            compare(warp.origin.x, 960);
            compare(warp.origin.y, 0);
            compare(mainwin.transformOrigin, Item.Center);
            scene.width = 1280;
            scene.height = 720;
            compare(spin.origin.x, 640);
            compare(spin.origin.y, 360);
            compare(warp.origin.x, 640);
            // The tilt writes through mainwin's alias.
            mainwin.angle = -30;
            animate(2100);
            compare(warp.angle, -30);
        }

        // The fog is 2.2 x 2.4 times the field, glides after the head over one
        // tick and fades in over one tick.
        function test_fog() {
            var fog = obj("fog"), field = obj("gameField");
            obj("heartbeat").interval = 400;
            compare(fog.width, 2.2 * field.width);
            compare(fog.height, 2.4 * field.height);
            compare(fog.opacity, 0);
            fog.x = 5 * 83 - fog.width / 2;
            fog.y = 7 * 83 - fog.height / 2;
            fog.opacity = 1;
            verify(fog.opacity < 1);
            verify(fog.x === 0);
            animate(450);
            compare(fog.opacity, 1);
            compare(fog.x, 5 * 83 - fog.width / 2);
            compare(fog.y, 7 * 83 - fog.height / 2);
            // Under the gutters and every status text.
            var kids = Array.prototype.slice.call(obj("mainwin").children);
            compare(kids.indexOf(fog), kids.indexOf(field) + 1);
        }

        function test_ouroboros_and_level_text_sizes() {
            var o = obj("ouroboros");
            compare(o.width, 1026);
            compare(o.height, 1026);
            compare(o.x, (1920 - 1026) / 2);
            compare(o.opacity, 0);
            compare(obj("levelBurstText").font.pixelSize, 48);
            compare(obj("comboBreakText").font.pixelSize, 50);
            compare(obj("comboBreakText").opacity, 0);
        }

        // ---- the layer and the wave's clock

        // The layer is on exactly while something changes the picture, or
        // would draw otherwise without it; it follows the effects' own values.
        function test_layer_data() {
            return [
                { tag: "at rest", set: [], layered: false },
                { tag: "wave", set: [["mainwin", "seaAmplitude", 0.01]], layered: true },
                { tag: "shake", set: [["mainwin", "x", -5]], layered: true },
                { tag: "zoom", set: [["mainwin", "scale", 1.01]], layered: true },
                { tag: "fade", set: [["mainwin", "opacity", 0.99]], layered: true },
                { tag: "spin", set: [["nightSpin", "angle", 90]], layered: true },
                { tag: "four turns", set: [["nightSpin", "angle", 1440]], layered: true },
                { tag: "tilt", set: [["mindwarp", "angle", -30]], layered: true },
                { tag: "tilt back, turned about another axis",
                  set: [["mindwarp", "origin", Qt.vector3d(0, 540, 0)], ["mindwarp", "axis", Qt.vector3d(0, 1, 0)]],
                  layered: false },
                { tag: "fog", set: [["fog", "opacity", 1]], layered: false },
                { tag: "level text", set: [["levelBurstText", "text", "Level 3"]], layered: false },
                { tag: "spinach on the field", set: [], entity: "baddies", layered: false },
                { tag: "a smoking can on the field", set: [], entity: "goodies", layered: false }
            ];
        }
        function test_layer(data) {
            var mainwin = obj("mainwin");
            waitForWarmUp();
            compare(mainwin.layer.enabled, false, "on at rest");
            var i;
            for (i = 0; i < data.set.length; i++)
                obj(data.set[i][0])[data.set[i][1]] = data.set[i][2];
            // Where a Behavior eases the change, the state it ends in.
            animate(2100);
            for (i = 0; i < data.set.length; i++) {
                if (typeof data.set[i][2] === "number")
                    compare(obj(data.set[i][0])[data.set[i][1]], data.set[i][2], data.set[i][0] + "." + data.set[i][1]);
            }
            if (data.entity)
                makeEntity(data.entity, null, 3, 3);
            compare(mainwin.layer.enabled, data.layered);
            compare(findChild(scene, "seaEffect") !== null, data.layered, "wave effect present");
        }

        // The clock runs from the moment the amplitude leaves 0 until it is
        // back there, also while the layer stays on for another effect.
        function test_wave_clock() {
            var mainwin = obj("mainwin");
            mainwin.angle = 25;
            animate(2100);
            verify(findChild(scene, "seaEffect") !== null, "no layer for the tilt");
            var effect = findChild(scene, "seaEffect"), clock = obj("seaClock", effect);
            verify(!clock.running, "the clock runs with no wave");
            var still = effect.effectTime;
            // Whether the clock ran at each value the amplitude took.
            var seen = [];
            var look = function() { seen.push([mainwin.seaAmplitude, clock.running]); };
            mainwin.seaAmplitudeChanged.connect(look);
            mainwin.seaAmplitude = 0.06;
            animate(2100);
            compare(mainwin.seaAmplitude, 0.06);
            verify(effect.effectTime !== still, "the wave stands still");
            mainwin.seaAmplitude = 0;
            animate(2100);
            compare(mainwin.seaAmplitude, 0);
            mainwin.seaAmplitudeChanged.disconnect(look);
            verify(seen.length > 2, "no ease seen");
            for (var i = 0; i < seen.length; i++)
                compare(seen[i][1], seen[i][0] !== 0, "clock running at amplitude " + seen[i][0]);
            verify(mainwin.layer.enabled, "the tilt lost its layer");
        }

        // Under the start-up logo, after the first frame, the scene is drawn
        // through the layer for a while, and looks like the title all the same.
        function test_warm_up() {
            createScene(1920, 1080);
            var mainwin = obj("mainwin");
            waitForWarmUp();
            verify(!mainwin.warmingUp);
            verify(!mainwin.layer.enabled);
            obj("logoFadeAnim").complete();
            waitForRendering(scene);
            var title = grabImage(scene);
            mainwin.framesShown = 1;
            verify(mainwin.warmingUp);
            verify(mainwin.layer.enabled);
            waitForRendering(scene);
            verify(grabImage(scene).equals(title), "the warm-up frame differs from the title");
        }

        // While the logo shows over the title, one of each thing on the field
        // is drawn under mainwin, which hides it; it goes with the logo, or
        // as soon as the title does, and the field's pictures stay decoded.
        function test_field_warm_up() {
            createScene(1920, 1080);
            var mainwin = obj("mainwin"), warmUp = obj("fieldWarmUp"), kept = obj("pictureKeep");
            tryCompare(warmUp, "status", Loader.Ready, 10000);
            compare(warmUp.item.children.length, 6);
            obj("mainPanel").visible = false;
            verify(!warmUp.active, "the warm-up goes on under a game");
            obj("mainPanel").visible = true;
            verify(warmUp.active);
            obj("logoFadeAnim").complete();
            verify(!warmUp.active, "the warm-up outlasts the logo");
            compare(kept.count, 9);
            for (var i = 0; i < kept.count; i++)
                compare(kept.itemAt(i).status, Image.Ready, kept.itemAt(i).source);

            waitForRendering(scene);
            var title = grabImage(scene);
            mainwin.visible = false;
            waitForRendering(scene);
            var bare = grabImage(scene);
            warmUp.active = true;
            tryCompare(warmUp, "status", Loader.Ready, 10000);
            waitForRendering(scene);
            verify(!grabImage(scene).equals(bare), "the warm-up draws nothing");
            mainwin.visible = true;
            waitForRendering(scene);
            verify(grabImage(scene).equals(title), "the warm-up shows through the title");
        }

        // ---- the wave, measured on a rendered frame

        // The column u of the output that shows the picture's column u0:
        // u + a sin(t - f u) = u0 (the left side only grows with u).
        function waveSolve(u0, a, t, f, sign) {
            var lo = 0, hi = 1;
            for (var i = 0; i < 60; i++) {
                var m = (lo + hi) / 2;
                if (m + sign * a * Math.sin(t - f * m) < u0)
                    lo = m;
                else
                    hi = m;
            }
            return (lo + hi) / 2;
        }

        // Centre of the bright run along one row (horizontal) or one column.
        function brightCentre(image, fixed, from, to, alongRow) {
            var sum = 0, n = 0;
            for (var p = from; p < to; p++) {
                var red = alongRow ? image.red(p, fixed) : image.red(fixed, p);
                if (red > 128) {
                    sum += p + 0.5;
                    n++;
                }
            }
            return n > 0 ? sum / n : -1;
        }

        function test_wave_displaces_the_picture() {
            var mainwin = obj("mainwin");
            scene.backgroundFile = "";
            for (var name of ["levelCnt", "levelCntshadow", "score", "scoreShadow", "whoknows", "whoknowsshadow",
                              "lefttext", "lefttextshadow", "smallToxic"])
                obj(name).visible = false;
            // A white column and a white row through the middle of a black
            // picture.
            Qt.createQmlObject("import QtQuick 2.12; Rectangle { x: 956; y: 0; width: 8; height: 1080; z: 30; color: 'white' }", mainwin);
            Qt.createQmlObject("import QtQuick 2.12; Rectangle { x: 0; y: 536; width: 1920; height: 8; z: 30; color: 'white' }", mainwin);

            waitForRendering(scene);
            var flat = grabImage(scene);
            fuzzyCompare(brightCentre(flat, 800, 0, 1920, true), 960, 1);
            fuzzyCompare(brightCentre(flat, 300, 100, 1000, false), 540, 1);

            mainwin.seaAmplitude = 0.06;
            animate(2100);
            compare(mainwin.seaAmplitude, 0.06);
            var effect = findChild(scene, "seaEffect");
            verify(effect !== null, "no wave effect on mainwin's layer");
            verify(mainwin.layer.enabled);
            compare(effect.frequency, 6);
            compare(effect.amplitude, 0.06);
            var clock = findChild(effect, "seaClock");
            verify(clock !== null);
            verify(clock.running, "the wave stands still");
            clock.running = false;
            var t = Math.PI / 2;
            effect.effectTime = t;
            waitForRendering(scene);
            var wavy = grabImage(scene);
            var column = brightCentre(wavy, 800, 0, 1920, true);
            var row = brightCentre(wavy, 300, 100, 1000, false);
            var expectColumn = waveSolve(0.5, 0.06, t, 6, 1) * 1920;
            var expectRow = waveSolve(0.5, 0.06, t, 6, -1) * 1080;
            verify(Math.abs(column - 960) > 50, "the column did not move: " + column);
            verify(Math.abs(row - 540) > 30, "the row did not move: " + row);
            fuzzyCompare(column, expectColumn, 3);
            fuzzyCompare(row, expectRow, 3);
        }
    }
}
