import QtQuick 2.12
import QtTest 1.12

// The grid fills any screen: its columns and rows follow the size delta, the
// cells are square whole pixels, and the field is centred with the gutters
// taking the rest of the window.
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "Geometry"

        // The gutters are whole pixels: a field one pixel short of the window
        // leaves that pixel to the bottom gutter.
        function test_grid_data() {
            return [
            { tag: "1920x1080 -12", w: 1920, h: 1080, delta: -12, cols: 10, rows: 5, cell: 192, left: 0, right: 0, top: 60, bottom: 60 },
            { tag: "1920x1080 -10", w: 1920, h: 1080, delta: -10, cols: 12, rows: 7, cell: 154, left: 36, right: 36, top: 1, bottom: 1 },
            { tag: "1920x1080 -8", w: 1920, h: 1080, delta: -8, cols: 14, rows: 8, cell: 135, left: 15, right: 15, top: 0, bottom: 0 },
            { tag: "1920x1080 -6", w: 1920, h: 1080, delta: -6, cols: 16, rows: 9, cell: 120, left: 0, right: 0, top: 0, bottom: 0 },
            { tag: "1920x1080 -4", w: 1920, h: 1080, delta: -4, cols: 18, rows: 10, cell: 106, left: 6, right: 6, top: 10, bottom: 10 },
            { tag: "1920x1080 -2", w: 1920, h: 1080, delta: -2, cols: 20, rows: 11, cell: 96, left: 0, right: 0, top: 12, bottom: 12 },
            { tag: "1920x1080 -1", w: 1920, h: 1080, delta: -1, cols: 21, rows: 12, cell: 90, left: 15, right: 15, top: 0, bottom: 0 },
            { tag: "1920x1080 +0", w: 1920, h: 1080, delta: 0, cols: 22, rows: 13, cell: 83, left: 47, right: 47, top: 0, bottom: 1 },
            { tag: "1920x1080 +1", w: 1920, h: 1080, delta: 1, cols: 23, rows: 13, cell: 83, left: 5, right: 6, top: 0, bottom: 1 },
            { tag: "1920x1080 +2", w: 1920, h: 1080, delta: 2, cols: 24, rows: 14, cell: 77, left: 36, right: 36, top: 1, bottom: 1 },
            { tag: "1920x1080 +4", w: 1920, h: 1080, delta: 4, cols: 26, rows: 15, cell: 72, left: 24, right: 24, top: 0, bottom: 0 },
            { tag: "1920x1080 +6", w: 1920, h: 1080, delta: 6, cols: 28, rows: 16, cell: 67, left: 22, right: 22, top: 4, bottom: 4 },
            { tag: "1920x1080 +8", w: 1920, h: 1080, delta: 8, cols: 30, rows: 17, cell: 63, left: 15, right: 15, top: 4, bottom: 5 },
            { tag: "1920x1080 +10", w: 1920, h: 1080, delta: 10, cols: 32, rows: 18, cell: 60, left: 0, right: 0, top: 0, bottom: 0 },
            { tag: "1920x1080 +12", w: 1920, h: 1080, delta: 12, cols: 34, rows: 20, cell: 54, left: 42, right: 42, top: 0, bottom: 0 },
            { tag: "1280x720 -12", w: 1280, h: 720, delta: -12, cols: 10, rows: 5, cell: 128, left: 0, right: 0, top: 40, bottom: 40 },
            { tag: "1280x720 -10", w: 1280, h: 720, delta: -10, cols: 12, rows: 7, cell: 102, left: 28, right: 28, top: 3, bottom: 3 },
            { tag: "1280x720 -8", w: 1280, h: 720, delta: -8, cols: 14, rows: 8, cell: 90, left: 10, right: 10, top: 0, bottom: 0 },
            { tag: "1280x720 -6", w: 1280, h: 720, delta: -6, cols: 16, rows: 9, cell: 80, left: 0, right: 0, top: 0, bottom: 0 },
            { tag: "1280x720 -4", w: 1280, h: 720, delta: -4, cols: 18, rows: 10, cell: 71, left: 1, right: 1, top: 5, bottom: 5 },
            { tag: "1280x720 -2", w: 1280, h: 720, delta: -2, cols: 20, rows: 11, cell: 64, left: 0, right: 0, top: 8, bottom: 8 },
            { tag: "1280x720 +0", w: 1280, h: 720, delta: 0, cols: 22, rows: 13, cell: 55, left: 35, right: 35, top: 2, bottom: 3 },
            { tag: "1280x720 +2", w: 1280, h: 720, delta: 2, cols: 24, rows: 14, cell: 51, left: 28, right: 28, top: 3, bottom: 3 },
            { tag: "1280x720 +4", w: 1280, h: 720, delta: 4, cols: 26, rows: 15, cell: 48, left: 16, right: 16, top: 0, bottom: 0 },
            { tag: "1280x720 +6", w: 1280, h: 720, delta: 6, cols: 28, rows: 16, cell: 45, left: 10, right: 10, top: 0, bottom: 0 },
            { tag: "1280x720 +8", w: 1280, h: 720, delta: 8, cols: 30, rows: 17, cell: 42, left: 10, right: 10, top: 3, bottom: 3 },
            { tag: "1280x720 +10", w: 1280, h: 720, delta: 10, cols: 32, rows: 18, cell: 40, left: 0, right: 0, top: 0, bottom: 0 },
            { tag: "1280x720 +12", w: 1280, h: 720, delta: 12, cols: 34, rows: 20, cell: 36, left: 28, right: 28, top: 0, bottom: 0 },
            { tag: "1024x768 -12", w: 1024, h: 768, delta: -12, cols: 10, rows: 5, cell: 102, left: 2, right: 2, top: 129, bottom: 129 },
            { tag: "1024x768 -10", w: 1024, h: 768, delta: -10, cols: 12, rows: 7, cell: 85, left: 2, right: 2, top: 86, bottom: 87 },
            { tag: "1024x768 -8", w: 1024, h: 768, delta: -8, cols: 14, rows: 8, cell: 73, left: 1, right: 1, top: 92, bottom: 92 },
            { tag: "1024x768 -6", w: 1024, h: 768, delta: -6, cols: 16, rows: 9, cell: 64, left: 0, right: 0, top: 96, bottom: 96 },
            { tag: "1024x768 -4", w: 1024, h: 768, delta: -4, cols: 18, rows: 10, cell: 56, left: 8, right: 8, top: 104, bottom: 104 },
            { tag: "1024x768 -2", w: 1024, h: 768, delta: -2, cols: 20, rows: 11, cell: 51, left: 2, right: 2, top: 103, bottom: 104 },
            { tag: "1024x768 +0", w: 1024, h: 768, delta: 0, cols: 22, rows: 13, cell: 46, left: 6, right: 6, top: 85, bottom: 85 },
            { tag: "1024x768 +2", w: 1024, h: 768, delta: 2, cols: 24, rows: 14, cell: 42, left: 8, right: 8, top: 90, bottom: 90 },
            { tag: "1024x768 +4", w: 1024, h: 768, delta: 4, cols: 26, rows: 15, cell: 39, left: 5, right: 5, top: 91, bottom: 92 },
            { tag: "1024x768 +6", w: 1024, h: 768, delta: 6, cols: 28, rows: 16, cell: 36, left: 8, right: 8, top: 96, bottom: 96 },
            { tag: "1024x768 +8", w: 1024, h: 768, delta: 8, cols: 30, rows: 17, cell: 34, left: 2, right: 2, top: 95, bottom: 95 },
            { tag: "1024x768 +10", w: 1024, h: 768, delta: 10, cols: 32, rows: 18, cell: 32, left: 0, right: 0, top: 96, bottom: 96 },
            { tag: "1024x768 +12", w: 1024, h: 768, delta: 12, cols: 34, rows: 20, cell: 30, left: 2, right: 2, top: 84, bottom: 84 }
            ];
        }
        function test_grid(data) {
            loadScene(data.w, data.h);
            scene.gameGridSizeDelta = data.delta;

            compare(scene.gameWidth, data.cols, "columns");
            compare(scene.gameHeight, data.rows, "rows");
            compare(scene.cellHeight, data.cell, "cell height");
            compare(scene.cellWidth, data.cell, "cell width");

            var field = obj("gameField");
            compare(field.width, data.cols * data.cell);
            compare(field.height, data.rows * data.cell);
            compare(field.x, data.left, "field x");
            compare(field.y, data.top, "field y");

            var left = obj("leftGutter"), right = obj("rightGutter");
            var top = obj("topGutter"), bottom = obj("bottomGutter");
            compare(left.x, 0);
            compare(left.width, data.left);
            compare(left.height, data.h);
            compare(right.x, data.left + field.width);
            compare(right.width, data.right);
            compare(right.height, data.h);
            compare(top.x, data.left);
            compare(top.width, field.width);
            compare(top.y, 0);
            compare(top.height, data.top);
            compare(bottom.x, data.left);
            compare(bottom.width, field.width);
            compare(bottom.y, data.top + field.height);
            compare(bottom.height, data.bottom);
        }

        // The rules script changes the delta by its bare name; the root's
        // bindings, the field and every live entity follow before the
        // assignment returns. setupGame() sets it back to 0 for a new game.
        function test_script_delta_reaches_entities() {
            loadScene(1920, 1080);
            scene.musicIsOn = false;
            scene.gameGridSizeDelta = -6;
            compare(scene.cellWidth, 120);
            var items = [makeEntity("goodies", null, 3, 2), makeEntity("baddies", null, 4, 2),
                         makeEntity("snakies", null, 5, 2), makeEntity("wormholes", null, 6, 2),
                         makeEntity("entity", null, 7, 2)];
            animate(150);                                   // the segment glides there
            for (var i = 0; i < items.length; i++) {
                compare(items[i].width, 120);
                compare(items[i].x, (3 + i) * 120);
            }

            scene.rules.setupGame();

            compare(scene.gameGridSizeDelta, 0);
            compare(scene.gameWidth, 22);
            compare(scene.cellWidth, 83);
            compare(obj("gameField").width, 22 * 83);
            for (i = 0; i < items.length; i++) {
                compare(items[i].width, 83, "width of item " + i);
                compare(items[i].height, 83, "height of item " + i);
                // The size follows at once; the place waits for updatePos().
                compare(items[i].x, (3 + i) * 120, "x of item " + i);
            }
        }

        function test_status_texts_at_load() {
            loadScene(1920, 1080);
            var levelCnt = obj("levelCnt"), score = obj("score"), whoknows = obj("whoknows");
            var lefttext = obj("lefttext"), smallToxic = obj("smallToxic");
            compare(levelCnt.text, "Level 1");
            compare(whoknows.text, "*7");
            compare(lefttext.text, "Cans Left:");
            verify(score.text.indexOf("mossfenworks") >= 0, score.text);
            sameColor(score.color, "orange");

            // Pixel sizes are whole numbers, rounded to the nearest.
            compare(levelCnt.font.pixelSize, 32);       // 1080 / 34 = 31.8
            compare(whoknows.font.pixelSize, 32);
            compare(score.font.pixelSize, 35);          // 1080 / 31 = 34.8
            compare(obj("levelBurstText").font.pixelSize, 48);

            compare(levelCnt.x, 1080 / 68);
            compare(levelCnt.y, 0);
            compare(score.x + score.width / 2, 960);
            compare(whoknows.x + whoknows.width, 1920 - 1080 / 60);
            compare(smallToxic.x + smallToxic.width, whoknows.x - 5);
            compare(lefttext.x + lefttext.width, smallToxic.x - 1080 / 40);
            for (var name of ["levelCntshadow", "whoknowsshadow", "lefttextshadow"]) {
                var shadow = obj(name), text = obj(name.replace("shadow", ""));
                compare(shadow.x, text.x + 2, name);
                compare(shadow.y, text.y + 2, name);
                compare(shadow.text, text.text, name);
            }
            compare(obj("scoreShadow").x, score.x + 3);
            compare(obj("scoreShadow").y, score.y + 3);

            // No visible gutters before the first game.
            compare(obj("leftGutter").opacity, 0);
        }

        // The level and the score stay over the full-window help picture; the
        // cans-left group does not.
        function test_stacking() {
            loadScene(1920, 1080);
            var mainwin = obj("mainwin");
            var order = ["back", "scrollingBack", "gameField", "fog", "leftGutter", "rightGutter",
                         "topGutter", "bottomGutter", "lefttextshadow", "lefttext", "smallToxic",
                         "whoknowsshadow", "whoknows", "levelBurstText", "comboBreakText", "arrowpad",
                         "pausep", "ouroboros", "gameOverPanel", "helpPanel", "mainPanel",
                         "optionsPanel", "creditsPanel"];
            var last = -1;
            for (var i = 0; i < order.length; i++) {
                var item = obj(order[i]);
                compare(item.z, 0, order[i]);
                var at = -1;
                for (var j = 0; j < mainwin.children.length; j++)
                    if (mainwin.children[j] === item)
                        at = j;
                verify(at > last, order[i] + " stands out of order");
                last = at;
            }
            var raised = { levelCntshadow: 1, levelCnt: 1, scoreShadow: 1, score: 1,
                           levelComplete: 5, pausedText: 6, resumebutton: 8, logofade: 20 };
            for (var name in raised)
                compare(obj(name).z, raised[name], name);
        }

        // The score is orange at 0 and above and red below; the text holds the
        // final score after a game that ended below zero.
        function test_score_colour_data() {
            return [
                { tag: "web address", text: "www.mossfenworks.com", color: "orange" },
                { tag: "zero", text: "0", color: "orange" },
                { tag: "positive", text: "5120", color: "orange" },
                { tag: "negative", text: "-100", color: "red" }
            ];
        }
        function test_score_colour(data) {
            loadScene(1920, 1080);
            obj("score").text = data.text;
            sameColor(obj("score").color, data.color);
        }

        function test_backgrounds() {
            loadScene(1280, 720);
            var back = obj("back"), scrollingBack = obj("scrollingBack");
            compare(back.source, Qt.resolvedUrl("qrc:/res/Backgrounds/Background-(1).gif"));
            compare(back.width, 1280);
            compare(back.height, 720);
            compare(back.status, Image.Ready);
            scene.backgroundFile = "Backgrounds/Background-(17).gif";
            compare(back.source, Qt.resolvedUrl("qrc:/res/Backgrounds/Background-(17).gif"));
            compare(back.status, Image.Ready);

            verify(!scrollingBack.visible);
            waitForPictures();
            compare(scrollingBack.status, Image.Ready);
            compare(scrollingBack.width, 3840);         // its own width, whatever the screen
            compare(scrollingBack.height, 720);
        }

        // Every change of the gutters' opacity is a linear fade of 333 ms.
        function test_gutters_fade() {
            loadScene(1920, 1080);
            var gutter = obj("leftGutter");
            scene.gutterOpacity = 0.75;
            compare(gutter.opacity, 0, "the fade has only begun");
            animate(160);
            verify(gutter.opacity > 0.3 && gutter.opacity < 0.45, "not half way at half time: " + gutter.opacity);
            animate(200);
            compare(gutter.opacity, 0.75);
            sameColor(gutter.color, "#111122");
            for (var name of ["rightGutter", "topGutter", "bottomGutter"])
                compare(obj(name).opacity, 0.75, name);
        }

        // The landscape slides over a second, unless the rules engine turns
        // its Behavior off to jump.
        function test_landscape_slides() {
            loadScene(1920, 1080);
            var land = obj("scrollingBack"), anim = obj("scrollingBackAnim");
            land.visible = true;
            land.x = -192;
            verify(land.x > -192, "jumped");
            animate(500);
            verify(land.x > -192 && land.x < 0, "not sliding: " + land.x);
            animate(600);
            compare(land.x, -192);
            anim.enabled = false;
            land.x = -960;
            compare(land.x, -960);
            anim.enabled = true;
        }

        // The rules engine sets the score's pixel size every tick; it overshoots
        // and settles.
        function test_score_size_springs() {
            loadScene(1920, 1080);
            var score = obj("score");
            score.font.pixelSize = 60;
            verify(score.font.pixelSize < 60, "jumped");
            var sizes = [];
            var note = function() { sizes.push(score.font.pixelSize); };
            score.fontChanged.connect(note);
            animate(400);
            score.fontChanged.disconnect(note);
            verify(Math.max.apply(Math, sizes) > 60, "no overshoot: " + sizes);
            compare(score.font.pixelSize, 60);
            compare(obj("scoreShadow").font.pixelSize, 60);
        }

        // Where the level-end picture and the panels, pads and buttons that
        // come with the menus stand, and what shows at load.
        function test_placeholders_data() {
            return [
                { tag: "levelComplete", x: 660, y: 340, w: 600, h: 400, z: 5, visible: false },
                { tag: "gameOverPanel", x: 432, y: 243, w: 1056, h: 594, z: 0, visible: false },
                { tag: "helpPanel", x: 0, y: 0, w: 1920, h: 1080, z: 0, visible: false },
                { tag: "optionsPanel", x: 384, y: 216, w: 1152, h: 648, z: 0, visible: false },
                { tag: "creditsPanel", x: 720, y: 405, w: 480, h: 270, z: 0, visible: false },
                { tag: "pausedText", x: 720, y: 405, w: 480, h: 270, z: 6, visible: false },
                { tag: "resumebutton", y: 648, w: 1920 / 7, h: 72, z: 8, visible: false },
                { tag: "arrowpad", x: 45, y: 1080 - 45 - 150, w: 150, h: 150, z: 0, visible: false },
                { tag: "pausep", x: 1920 - 20 - 30, y: 1080 - 20 - 30, w: 30, h: 30, z: 0, visible: false },
                { tag: "logofade", x: 192, y: 108, w: 1536, h: 864, z: 20, visible: true }
            ];
        }
        function test_placeholders(data) {
            createScene(1920, 1080);
            waitForPictures();
            var item = obj(data.tag);
            if (data.x !== undefined)
                compare(item.x, data.x, "x");
            else
                compare(item.x + item.width / 2, 960, "centred");
            compare(item.y, data.y, "y");
            compare(item.width, data.w, "width");
            compare(item.height, data.h, "height");
            compare(item.z, data.z, "z");
            compare(item.visible, data.visible, "visible at load");
        }

        function test_level_end_pause() {
            loadScene(1920, 1080);
            var picture = obj("levelComplete"), timer = obj("levelCompleteTimeout");
            compare(picture.scale, 0.75);
            compare(picture.source, Qt.resolvedUrl("qrc:/res/gfx/LevelComplete.png"));
            compare(timer.interval, 2000);
            verify(!timer.repeat && !timer.running);
            compare(obj("heartbeat").interval, 500);
            verify(obj("heartbeat").repeat && !obj("heartbeat").running);

            // A Timer runs on the animation clock: its trigger is delivered
            // by the event loop once its time has passed.
            picture.visible = true;
            timer.running = true;
            wait(0);
            animate(1900);
            wait(0);
            verify(picture.visible, "gone before its 2 s");
            verify(!obj("heartbeat").running);
            animate(200);
            tryCompare(picture, "visible", false, patience);
            verify(obj("heartbeat").running, "the heartbeat did not start again");
            verify(scene.rules.nextTick, "no level build pending");
            obj("heartbeat").running = false;
        }
    }
}
