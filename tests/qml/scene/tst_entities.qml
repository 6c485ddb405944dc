import QtQuick 2.12
import QtTest 1.12

// The grid entities and bursts, made by the rules script's own factories
// inside the real scene (1920 x 1080, cells of 83 pixels).
Item {
    width: 1920
    height: 1080

    SceneTestCase {
        name: "Entities"

        function init() {
            loadScene(1920, 1080);
        }

        // ---- placing by cell

        function test_moveTo_data() {
            return [
                { tag: "can, half a row is cut off", factory: "goodies", parent: "gameField", c: 11, r: 6.5, gx: 11, gy: 6 },
                { tag: "spinach, top-left cell", factory: "baddies", parent: "gameField", c: 0, r: 0, gx: 0, gy: 0 },
                { tag: "wormhole, bottom-right cell", factory: "wormholes", parent: "gameField", c: 21, r: 12, gx: 21, gy: 12 },
                { tag: "box, fractions go towards zero", factory: "entity", parent: "gameField", c: -0.5, r: 3.99, gx: 0, gy: 3 },
                { tag: "text burst on mainwin", factory: "textBurst", parent: "mainwin", c: 11, r: 6.5, gx: 11, gy: 6 },
                { tag: "points on mainwin", factory: "pointsText", parent: "mainwin", c: 3, r: 4, gx: 3, gy: 4 },
                { tag: "points just outside the grid", factory: "pointsText", parent: "gameField", c: -1, r: 13, gx: -1, gy: 13 }
            ];
        }
        function test_moveTo(data) {
            var parentItem = obj(data.parent);
            var item = scene.rules[data.factory].createObject(parentItem, {});
            item.moveTo(data.c, data.r);
            compare(item.gamex, data.gx);
            compare(item.gamey, data.gy);
            // In the parent's coordinates, and there at once.
            compare(item.x, data.gx * 83);
            compare(item.y, data.gy * 83);
            var inWindow = parentItem.mapToItem(obj("mainwin"), item.x, item.y);
            compare(inWindow.x, parentItem.x + data.gx * 83);
            item.destroy();
        }

        // Cans, spinach, wormholes and boxes glide while animatedMove is set,
        // and the glide runs to its end even when the flag drops at once.
        function test_glide_data() {
            return [ { tag: "can", factory: "goodies" }, { tag: "spinach", factory: "baddies" },
                     { tag: "wormhole", factory: "wormholes" }, { tag: "box", factory: "entity" } ];
        }
        function test_glide(data) {
            var item = makeEntity(data.factory, null, 2, 2);
            item.animDuration = 700;
            var xs = record(item, "x", function() {
                item.animatedMove = true;
                item.moveTo(12, 9);
                item.animatedMove = false;
                compare(item.gamex, 12);
                verify(item.x < 12 * 83, "jumped instead of gliding");
            }, 300);
            verify(xs.some(function(x) { return x > 166 && x < 996; }), "no glide: " + xs);
            verify(xs[xs.length - 1] < 996, "there after 300 of its 700 ms");
            animate(450);
            compare(item.x, 12 * 83);
            compare(item.y, 9 * 83);
            item.moveTo(1, 1);
            compare(item.x, 83, "a move without the flag jumps");
            compare(item.y, 83);
        }

        // A segment always moves through its own Behaviors: in a straight line
        // over its step durations, whatever animatedMove holds; with them off
        // it is there at once.
        function test_segment_moves() {
            var seg = makeEntity("snakies");
            seg.xbehav.enabled = false;
            seg.ybehav.enabled = false;
            seg.moveTo(2, 2);
            compare(seg.x, 166, "Behaviors off: there at once");
            compare(seg.y, 166);

            seg.xbehav.enabled = true;
            seg.ybehav.enabled = true;
            seg.xanim.duration = 400;
            seg.yanim.duration = 400;
            seg.animatedMove = true;
            seg.animDuration = 20000;
            var path = [];
            var note = function() { path.push([(seg.x - 166) / 830, (seg.y - 166) / 415]); };
            seg.xChanged.connect(note);
            seg.moveTo(12, 7);
            animate(450);
            compare(seg.x, 12 * 83, "not the 20 s glide");
            compare(seg.y, 7 * 83);
            seg.xChanged.disconnect(note);
            verify(path.length >= 20, "no steps between: " + JSON.stringify(path));
            for (var i = 0; i < path.length; i++)
                verify(Math.abs(path[i][0] - path[i][1]) < 0.25, "off the straight line at " + JSON.stringify(path[i]));
        }

        // A grid change resizes every item at once; updatePos() then slides it
        // to its cell in one tick, past its Behaviors.
        function test_updatePos() {
            var heartbeat = obj("heartbeat");
            heartbeat.interval = 400;
            var can = makeEntity("goodies", null, 10, 5);
            var seg = makeEntity("snakies");
            seg.xbehav.enabled = false;
            seg.ybehav.enabled = false;
            seg.moveTo(4, 3);
            seg.xbehav.enabled = true;
            seg.ybehav.enabled = true;
            seg.xanim.duration = 10000;         // a slide through the Behavior would crawl
            seg.yanim.duration = 10000;

            scene.gameGridSizeDelta = -6;       // cells of 120
            compare(can.width, 120);
            compare(seg.height, 120);
            compare(can.x, 830, "keeps its place until told");
            compare(seg.x, 332);

            can.updatePos();
            seg.updatePos();
            animate(200);
            verify(can.x > 830 && can.x < 1200, "no slide: " + can.x);
            animate(250);
            compare(can.x, 1200);
            compare(can.y, 600);
            compare(seg.x, 480);
            compare(seg.y, 360);
        }

        // A second grid change while a slide runs heads for the newest cell.
        function test_updatePos_twice() {
            obj("heartbeat").interval = 600;
            var box = makeEntity("entity", null, 10, 5);
            scene.gameGridSizeDelta = -6;
            box.updatePos();
            animate(100);
            verify(box.x > 830 && box.x < 1200, "no slide under way: " + box.x);
            scene.gameGridSizeDelta = 4;        // cells of 72
            box.updatePos();
            animate(700);
            compare(box.x, 720);
            compare(box.y, 360);
        }

        // ---- pop-in and wobble

        function test_popin_data() {
            return [ { tag: "can", factory: "goodies" }, { tag: "box", factory: "entity" } ];
        }
        function test_popin(data) {
            var item = makeEntity(data.factory, null, 5, 5);
            var img = obj("img", item);
            compare(img.scale, 1, "laid out without a pop-in: full size at once");

            var scales = record(img, "scale", function() { item.running = true; }, 150);
            compare(scales[0], 0.01, "starts from almost nothing");
            verify(item.running);
            // Again while it runs: it goes on, it does not start over.
            var later = record(img, "scale", function() { item.running = true; }, 100);
            for (var i = 0; i < later.length; i++)
                verify(later[i] > 0.3, "popped in again: " + later[i]);
            animate(1000);
            verify(!item.running, "still popping in after its second");
            compare(img.scale, 1);
            var all = scales.concat(later);
            verify(Math.max.apply(Math, all) > 1.05, "no elastic overshoot");
        }

        function test_can_wobbles() {
            var can = makeEntity("goodies", null, 5, 5);
            var img = obj("img", can);
            var angles = record(img, "rotation", function() {}, 2300);
            verify(angles.length > 10);
            verify(Math.min.apply(Math, angles) >= -5 && Math.max.apply(Math, angles) <= 5);
            verify(Math.max.apply(Math, angles) - Math.min.apply(Math, angles) > 5, "hardly moves");
        }

        // ---- the holiday date rule, tested once at creation

        function test_holiday_data() {
            return [
                { tag: "13 Feb 23:59", date: new Date(2025, 1, 13, 23, 59), draw: 0.7, can: "toxicwaste1", box: "mystery" },
                { tag: "14 Feb 00:00", date: new Date(2025, 1, 14, 0, 0), draw: 0.7, can: "chocolates", box: "mysval" },
                { tag: "15 Feb, low draw", date: new Date(2026, 1, 15, 12, 0), draw: 0.3, can: "cake", box: "mysval" },
                { tag: "16 Feb 23:59, draw of one half", date: new Date(2024, 1, 16, 23, 59), draw: 0.5, can: "cake", box: "mysval" },
                { tag: "17 Feb 00:00", date: new Date(2025, 1, 17, 0, 0), draw: 0.7, can: "toxicwaste1", box: "mystery" },
                { tag: "14 Jan", date: new Date(2025, 0, 14), draw: 0.7, can: "toxicwaste1", box: "mystery" },
                { tag: "15 Mar", date: new Date(2025, 2, 15), draw: 0.3, can: "toxicwaste6", box: "mystery" },
                { tag: "2 Feb, month 2 counted from 1", date: new Date(2025, 1, 2), draw: 0.9, can: "toxicwaste1", box: "mystery" },
                { tag: "ordinary day, draw of one half", date: new Date(2025, 5, 1), draw: 0.5, can: "toxicwaste6", box: "mystery" }
            ];
        }
        function test_holiday(data) {
            var can = makeEntity("goodies", null, 1, 1, { bornOn: data.date, draw: data.draw });
            var box = makeEntity("entity", null, 2, 1, { bornOn: data.date });
            compare(obj("img", can).source, Qt.resolvedUrl("qrc:/res/gfx/" + data.can + ".png"));
            compare(obj("img", box).source, Qt.resolvedUrl("qrc:/res/gfx/" + data.box + ".png"));
            var holiday = data.box === "mysval";
            compare(obj("particleEffects", can).running, !holiday, "smoke");
        }

        // Without a date given, the item takes the device's date.
        function test_holiday_today() {
            var now = new Date();
            var holiday = now.getMonth() === 1 && now.getDate() >= 14 && now.getDate() <= 16;
            var box = makeEntity("entity", null, 2, 1);
            compare(obj("img", box).source,
                    Qt.resolvedUrl("qrc:/res/gfx/" + (holiday ? "mysval" : "mystery") + ".png"));
        }

        // ---- the snake

        function test_snake_pictures_data() {
            return [
                { tag: "body", head: false, invincible: false, face: false, overlay: false, overlaySrc: "super_body" },
                { tag: "head", head: true, invincible: false, face: true, overlay: false, overlaySrc: "super_head" },
                { tag: "invincible body", head: false, invincible: true, face: false, overlay: true, overlaySrc: "super_body" },
                { tag: "invincible head", head: true, invincible: true, face: true, overlay: true, overlaySrc: "super_head" }
            ];
        }
        function test_snake_pictures(data) {
            var seg = makeEntity("snakies", null, 3, 3);
            seg.isHead = data.head;
            seg.isInvincible = data.invincible;
            var body = obj("snakeAddCell", seg), face = obj("face", seg), overlay = obj("superOverlay", seg);
            verify(body.visible);
            compare(body.source, Qt.resolvedUrl("qrc:/res/gfx/body1.png"));
            compare(face.visible, data.face);
            compare(face.source, Qt.resolvedUrl("qrc:/res/gfx/face1.png"));
            compare(overlay.visible, data.overlay);
            compare(overlay.source, Qt.resolvedUrl("qrc:/res/gfx/" + data.overlaySrc + ".png"));
            // Drawn in this order: body, face, overlay.
            var order = Array.prototype.slice.call(seg.children);
            verify(order.indexOf(body) < order.indexOf(face));
            verify(order.indexOf(face) < order.indexOf(overlay));
            compare(body.width, 83);
        }

        // The face turns the short way round in 100 ms.
        function test_face_turn_data() {
            return [
                { tag: "up to right, clockwise", from: 270, to: 0, lo: 270, hi: 360 },
                { tag: "right to up, anticlockwise", from: 0, to: 270, lo: -90, hi: 0 },
                { tag: "right to down", from: 0, to: 90, lo: 0, hi: 90 },
                { tag: "down to left", from: 90, to: 180, lo: 90, hi: 180 },
                { tag: "left to up", from: 180, to: 270, lo: 180, hi: 270 }
            ];
        }
        function test_face_turn(data) {
            var seg = makeEntity("snakies", null, 3, 3);
            seg.isHead = true;
            seg.isInvincible = true;
            var face = obj("face", seg), overlay = obj("superOverlay", seg);
            seg.face_rotation = data.from;
            animate(150);
            compare(face.rotation, data.from);
            var angles = record(face, "rotation", function() { seg.face_rotation = data.to; }, 150);
            verify(angles.length >= 5, "did not turn gradually: " + angles);
            // Every step lies on the short arc from lo to hi (0 and 360 are one).
            for (var i = 0; i < angles.length; i++)
                verify((((angles[i] - data.lo) % 360) + 360) % 360 <= data.hi - data.lo,
                       "turned the long way: " + JSON.stringify(angles));
            compare((angles[angles.length - 1] + 360) % 360, data.to);
            compare((overlay.rotation + 360) % 360, data.to, "the overlay turns with the face");
        }

        function test_animatedDestroy() {
            var seg = makeEntity("snakies", null, 3, 3);
            var scales = [], opacities = [];
            seg.scaleChanged.connect(function() { scales.push(seg.scale); });
            seg.opacityChanged.connect(function() { opacities.push(seg.opacity); });
            seg.animatedDestroy();
            verify(!gone(seg), "removed at once instead of shrinking first");
            animate(200);
            tryVerify(function() { return gone(seg); }, patience, "still there");
            // It shrank towards nothing and faded to half, never growing back,
            // and it was removed only once both were done.
            verify(scales.length >= 10, "did not shrink gradually: " + scales);
            for (var i = 1; i < scales.length; i++)
                verify(scales[i] <= scales[i - 1], "grew again: " + scales);
            compare(scales[scales.length - 1], 0);
            verify(opacities.length >= 10, "did not fade gradually: " + opacities);
            compare(opacities[opacities.length - 1], 0.5);
        }

        function test_wormhole() {
            var w = makeEntity("wormholes", null, 4, 4);
            var hole = w.hole;
            compare(hole.scale, 0.5);
            compare(hole.opacity, 0.5);
            var turns = record(hole, "rotation", function() {}, 300);
            verify(turns.length >= 10);
            verify(turns[turns.length - 1] < turns[0] || turns[0] < 30, "not anticlockwise: " + turns);

            // Opening: the scale eases, the opacity jumps.
            hole.scale = 2;
            hole.opacity = 1;
            verify(hole.scale < 2);
            compare(hole.opacity, 1);
            animate(175);
            verify(hole.scale > 0.5 && hole.scale < 2, "no ease: " + hole.scale);
            animate(225);
            compare(hole.scale, 2);
        }

        // ---- bursts remove themselves

        function test_burst_lifetime_data() {
            return [
                { tag: "text burst", factory: "textBurst", props: { text: "W00T!", color: "#0000AA" }, life: 1000 },
                { tag: "image burst", factory: "imgBurst", props: { src: "gfx/expand.png", width: 83, height: 83 }, life: 1500 },
                { tag: "shrinking image burst", factory: "imgBurst", props: { src: "gfx/contract.png", width: 83, height: 83, reversed: true }, life: 1500 },
                { tag: "points", factory: "pointsText", props: { text: "-200", color: "red" }, life: 2000 }
            ];
        }
        function test_burst_lifetime(data) {
            var burst = scene.rules[data.factory].createObject(obj("mainwin"), data.props);
            burst.moveTo(6, 4);
            animate(data.life / 4);
            verify(burst.opacity > 0 && burst.opacity < 0.95, "not fading: " + burst.opacity);
            animate(data.life / 2);
            wait(0);
            verify(!gone(burst), "gone before its time");
            animate(data.life / 4);
            tryVerify(function() { return gone(burst); }, patience, "still there");
        }

        // Only the variant chosen at creation plays: three copies of the
        // picture grow out (or fall in) about the burst's centre.
        function test_image_burst_variants_data() {
            return [
                { tag: "growing", reversed: false, img: [0.25, 1], img2: [1, 3], img3: [3, 6] },
                { tag: "shrinking", reversed: true, img: [1, 0.25], img2: [3, 1], img3: [6, 3] }
            ];
        }
        function test_image_burst_variants(data) {
            var burst = scene.rules.imgBurst.createObject(obj("mainwin"),
                    { src: "gfx/atom.png", width: 83, height: 83, reversed: data.reversed });
            burst.moveTo(2, 2);
            compare(obj("growing", burst).running, !data.reversed);
            compare(obj("shrinking", burst).running, data.reversed);
            for (var name of ["img", "img2", "img3"]) {
                var img = obj(name, burst);
                compare(img.source, Qt.resolvedUrl("qrc:/res/gfx/atom.png"));
                compare(img.width, 83);
                compare(img.transformOrigin, Item.Center);
            }
            var img3 = obj("img3", burst);
            var scales = record(img3, "scale", function() {}, 400);
            verify(scales.length >= 20);
            var first = scales[0], last = scales[scales.length - 1];
            var lo = Math.min(data.img3[0], data.img3[1]), hi = Math.max(data.img3[0], data.img3[1]);
            verify(first >= lo && last <= hi && first <= hi && last >= lo, JSON.stringify(scales));
            verify((last - first) * (data.img3[1] - data.img3[0]) > 0, "wrong way: " + JSON.stringify(scales));
            animate(1100);
            tryVerify(function() { return gone(burst); }, patience);
        }

        // `reversed` only counts when given to createObject(): set afterwards it
        // stops the growing variant, and the burst is gone at once.
        function test_image_burst_reversed_too_late() {
            var burst = scene.rules.imgBurst.createObject(obj("mainwin"), { width: 83, height: 83 });
            burst.reversed = true;
            // Gone with the next round of the event loop, long before the
            // growing variant's 1.5 s would be up.
            wait(0);
            verify(gone(burst), "still there");
        }

        // A text burst turns and grows about the corner of the cell it was moved
        // to, counted from mainwin's corner.
        function test_text_burst_point() {
            var mainwin = obj("mainwin");
            var burst = scene.rules.textBurst.createObject(mainwin, { text: "SECRET\nFOUND!" });
            burst.moveTo(11, 6.5);
            compare(burst.width, 0);
            compare(burst.height, 0);
            var text = burst.children[0];
            compare(text.font.pixelSize, 50);
            verify(text.font.bold);
            compare(text.lineCount, 2);
            for (var i = 0; i < 3; i++) {
                animate(60);
                var c = text.mapToItem(mainwin, text.width / 2, text.height / 2);
                fuzzyCompare(c.x, 11 * 83, 1);
                fuzzyCompare(c.y, 6 * 83, 1);
            }
            verify(burst.rotation > 0 && burst.scale > 1);
        }

        // The points text's pixel size is mainwin's width / 90, rounded to the
        // nearest whole pixel.
        function test_points_text_data() {
            return [
                { tag: "1920 wide: 21.3", w: 1920, size: 21 },
                { tag: "1940 wide: 21.6", w: 1940, size: 22 },
                { tag: "1280 wide: 14.2", w: 1280, size: 14 }
            ];
        }
        function test_points_text(data) {
            scene.width = data.w;
            var gain = scene.rules.pointsText.createObject(obj("mainwin"), {});
            var loss = scene.rules.pointsText.createObject(obj("gameField"), { text: "-100", color: "red" });
            var gainText = gain.children[0], lossText = loss.children[0];
            compare(gainText.text, "+100");
            sameColor(gainText.color, "#33FF33");
            compare(gainText.font.pixelSize, data.size);
            verify(gainText.font.bold);
            compare(lossText.text, "-100");
            sameColor(lossText.color, "red");
            compare(lossText.font.pixelSize, data.size);
        }

        // Making items never runs the rules script's top-level code again.
        function test_script_state_survives_creation() {
            scene.rules.scorenum = 1234;
            scene.rules.level = 7;
            for (var f of ["goodies", "baddies", "snakies", "wormholes", "entity"])
                makeEntity(f, null, 1, 1);
            scene.rules.pointsText.createObject(obj("mainwin"), {});
            compare(scene.rules.scorenum, 1234);
            compare(scene.rules.level, 7);
        }
    }
}
