import QtQuick 2.12
import QtTest 1.12

// The start-up logo and the title panel: where the frame and the five
// buttons stand on two screens, the one-liner after the fade, and the focus
// moving over the buttons by keys and by the pointer.
Item {
    width: 1920
    height: 1080

    MenuCase {
        name: "Title"

        function test_layout_data() {
            return [
                { tag: "1920x1080", w: 1920, h: 1080 },
                { tag: "1280x1024", w: 1280, h: 1024 },
                { tag: "portrait 768x1024", w: 768, h: 1024 }
            ];
        }
        // Every part placed from the frame and the window centre; the
        // heights of all buttons are H/15.
        function test_layout(data) {
            loadScene(data.w, data.h);
            var W = data.w, H = data.h;
            var frame = rect(obj("titleScreen"));
            near(frame.w, 0.4 * W, "frame width");
            near(frame.h, 0.4 * H, "frame height");
            near(frame.x, 0.3 * W, "frame x");
            near(frame.y, 0.3 * H, "frame y");
            var art = rect(obj("titleArt"));
            near(art.x, frame.x + 5, "art left");
            near(art.w, frame.w - 10, "art width");
            near(art.h, frame.h, "art height");

            var play = rect(obj("playbutton"));
            near(play.w, W / 10, "play width");
            near(play.x + play.w / 2, W / 2, "play centre");
            near(play.y, frame.y + frame.h + H / 48, "play top", 0.01);
            var exit = rect(obj("exitbutton"));
            near(exit.w, W / 10, "exit width");
            near(exit.y, play.y, "exit top");
            near(play.x - (exit.x + exit.w), H / 48, "gap left of play", 0.01);
            var credits = rect(obj("creditsButton"));
            near(credits.w, W / 10, "credits width");
            near(credits.y, play.y, "credits top");
            near(credits.x - (play.x + play.w), W / 48, "gap right of play", 0.01);
            var options = rect(obj("options"));
            near(options.w, W / 10, "options width");
            near(options.x + options.w / 2, W / 2, "options centre");
            near(options.y, play.y + play.h + H / 48, "options top", 0.01);
            var help = rect(obj("helpbutton"));
            near(help.w, W / 7, "help width");
            near(help.x + help.w / 2, W / 2, "help centre");
            near(help.y, options.y + options.h + H / 48, "help top", 0.01);
            var buttons = [play, exit, credits, options, help];
            for (var i = 0; i < buttons.length; i++)
                near(buttons[i].h, H / 15, "button height " + i, 0.01);

            // The logo covers the middle of the screen above everything.
            var logo = rect(obj("logofade"));
            near(logo.x, 0.1 * W, "logo x");
            near(logo.y, 0.1 * H, "logo y");
            near(logo.w, 0.8 * W, "logo width");
            near(logo.h, 0.8 * H, "logo height");
        }

        // On the full-HD screen the two gaps differ, as the player sees them.
        function test_gaps_on_full_hd() {
            loadScene(1920, 1080);
            var play = rect(obj("playbutton"));
            compare(play.x - (rect(obj("exitbutton")).x + obj("exitbutton").width), 22.5);
            compare(rect(obj("creditsButton")).x - (play.x + play.w), 40);
        }

        // The one-liner sits centred on the frame's top-right corner.
        function test_one_liner_place() {
            loadTitle(1920, 1080);
            var snark = obj("snark");
            var frame = rect(obj("titleScreen"));
            var c = snark.mapToItem(scene, snark.width / 2, snark.height / 2);
            near(c.x, frame.x + frame.w, "centre x");
            near(c.y, frame.y, "centre y");
            compare(snark.rotation, 30);
            compare(snark.font.pixelSize, Math.round(0.06 * frame.w));
            var shadow = obj("snarkShadow");
            compare(shadow.x, snark.x + 1);
            compare(shadow.y, snark.y + 2);
            compare(shadow.text, snark.text);
            compare(shadow.rotation, 30);
            verify(shadow.visible);
        }

        // The Play! button has the keys from the very start, under the logo;
        // the line shows once the fade is over, never before.
        function test_start_up() {
            loadScene(1920, 1080);
            var logo = obj("logofade");
            var snark = obj("snark");
            compare(logo.opacity, 1);
            verify(!snark.visible);
            verify(!obj("snarkShadow").visible);
            verify(obj("mainPanel").visible);
            compare(shown(), "mainPanel");
            tryCompare(obj("playbutton"), "activeFocus", true, patience);
            var seenAt = -1;
            snark.visibleChanged.connect(function() { seenAt = logo.opacity; });
            animate(2600);
            verify(snark.visible, "no line after the fade's 2.5 s");
            compare(seenAt, 0, "the line showed before the logo was gone");
            compare(logo.opacity, 0);
            verify(logo.visible, "the logo stays in place, transparent");
            verify(obj("snarkShadow").visible);
            verify(obj("playbutton").activeFocus);
        }

        // One of the twelve lines, kept for the whole run: a game and its end
        // do not draw another.
        function test_one_liner_text() {
            var lines = ["Made with free-range electrons", "Now with snarky one-liners!",
                         "Unlikely to cause liver spots", "Recommended by 3 out of 4 doctors",
                         "All your waste are belong to us", "Apply liberally to affected areas", "Bruh",
                         "Choosy programmers choose GIF", "A profound metaphor for our time!", "@!#?@!",
                         "Amis bienvenus!", "Добро пожаловать товарищи!"];
            loadTitle(1920, 1080);
            var line = obj("snark").text;
            verify(lines.indexOf(line) >= 0, "not one of the lines: " + line);
            startGame();
            endGameWith(10);
            obj("gameOverExit").handleButton();
            compare(obj("snark").text, line);
            verify(obj("snark").visible);
        }

        // The title's key table. "mainwin" as the target means the key is
        // not taken: the focus stays and the key goes on to the game.
        function test_keys_data() {
            return [
                { tag: "exit right", from: "exitbutton", key: Qt.Key_Right, to: "playbutton" },
                { tag: "exit down", from: "exitbutton", key: Qt.Key_Down, to: "options" },
                { tag: "exit left", from: "exitbutton", key: Qt.Key_Left, to: "exitbutton" },
                { tag: "exit up", from: "exitbutton", key: Qt.Key_Up, to: "exitbutton" },
                { tag: "play left", from: "playbutton", key: Qt.Key_Left, to: "exitbutton" },
                { tag: "play right", from: "playbutton", key: Qt.Key_Right, to: "creditsButton" },
                { tag: "play down", from: "playbutton", key: Qt.Key_Down, to: "options" },
                { tag: "play up", from: "playbutton", key: Qt.Key_Up, to: "playbutton" },
                { tag: "credits left", from: "creditsButton", key: Qt.Key_Left, to: "playbutton" },
                { tag: "credits down", from: "creditsButton", key: Qt.Key_Down, to: "options" },
                { tag: "credits right", from: "creditsButton", key: Qt.Key_Right, to: "creditsButton" },
                { tag: "options up", from: "options", key: Qt.Key_Up, to: "playbutton" },
                { tag: "options down", from: "options", key: Qt.Key_Down, to: "helpbutton" },
                { tag: "options left", from: "options", key: Qt.Key_Left, to: "options" },
                { tag: "options right", from: "options", key: Qt.Key_Right, to: "options" },
                { tag: "help up", from: "helpbutton", key: Qt.Key_Up, to: "options" },
                { tag: "help down", from: "helpbutton", key: Qt.Key_Down, to: "helpbutton" }
            ];
        }
        function test_keys(data) {
            loadTitle(1920, 1080);
            obj(data.from).focus = true;
            compare(focused(), data.from);
            keyClick(data.key);
            compare(focused(), data.to);
            compare(shown(), "mainPanel");
        }

        // A walk by keys alone: from Play! round the title and back.
        function test_key_walk() {
            loadTitle(1920, 1080);
            var walk = [[Qt.Key_Left, "exitbutton"], [Qt.Key_Right, "playbutton"], [Qt.Key_Right, "creditsButton"],
                        [Qt.Key_Down, "options"], [Qt.Key_Down, "helpbutton"], [Qt.Key_Up, "options"],
                        [Qt.Key_Up, "playbutton"]];
            compare(focused(), "playbutton");
            for (var i = 0; i < walk.length; i++) {
                keyClick(walk[i][0]);
                compare(focused(), walk[i][1], "step " + i);
            }
        }

        // Keys that the buttons do not take reach the rules engine: N puts a
        // box on the empty field behind the title, whatever button is focused.
        function test_untaken_keys_reach_the_game_data() {
            return [
                { tag: "play", from: "playbutton" },
                { tag: "exit", from: "exitbutton" },
                { tag: "credits", from: "creditsButton" },
                { tag: "options", from: "options" },
                { tag: "help", from: "helpbutton" }
            ];
        }
        function test_untaken_keys_reach_the_game(data) {
            loadTitle(1920, 1080);
            obj(data.from).focus = true;
            var boxes = g.entityCnt;
            keyClick(Qt.Key_N);
            compare(g.entityCnt, boxes + 1);
            compare(focused(), data.from);
            compare(shown(), "mainPanel");
        }

        // The pointer entering a button gives it the focus, and its border
        // turns green; the one that lost it turns white.
        function test_hover_focus_data() {
            return [
                { tag: "exit", name: "exitbutton" },
                { tag: "credits", name: "creditsButton" },
                { tag: "options", name: "options" },
                { tag: "help", name: "helpbutton" }
            ];
        }
        function test_hover_focus(data) {
            loadTitle(1920, 1080);
            var play = obj("playbutton");
            sameColor(play.border.color, "green");
            mouseMove(scene, 5, 5);
            var b = obj(data.name);
            mouseMove(b, b.width / 2, b.height / 2);
            tryCompare(b, "activeFocus", true, patience);
            compare(focused(), data.name);
            sameColor(b.border.color, "green");
            sameColor(play.border.color, "white");
            // Back onto Play!.
            mouseMove(play, play.width / 2, play.height / 2);
            tryCompare(play, "activeFocus", true, patience);
            sameColor(b.border.color, "white");
        }

        // A button that appears under a pointer at rest leaves the focus
        // where the scene put it: on Play! at start-up, on Options when the
        // options panel closes. The pointer moving then gives it the focus.
        // The points are the buttons' centres on a 1920 x 1080 window;
        // the options panel's column ends above them.
        function test_pointer_at_rest_data() {
            return [
                { tag: "start-up, over Exit", name: "exitbutton", x: 745, y: 814, focus: "playbutton" },
                { tag: "start-up, over Credits", name: "creditsButton", x: 1192, y: 814, focus: "playbutton" },
                { tag: "start-up, over How to play", name: "helpbutton", x: 960, y: 1003, focus: "playbutton" },
                { tag: "options closed, over Exit", name: "exitbutton", x: 745, y: 814, focus: "options",
                  from: "options" },
                { tag: "options closed, over Credits", name: "creditsButton", x: 1192, y: 814, focus: "options",
                  from: "options" }
            ];
        }
        function test_pointer_at_rest(data) {
            if (data.from === undefined) {
                loadScene(1920, 1080, {}, { x: data.x, y: data.y });
            } else {
                loadTitle(1920, 1080);
                obj(data.from).handleButton();
                compare(shown(), "optionsPanel");
                mouseMove(scene, data.x, data.y);
                waitForRendering(scene);
                keyClick(Qt.Key_Return);
                compare(shown(), "mainPanel");
            }
            var b = obj(data.name);
            var local = b.mapFromItem(scene, data.x, data.y);
            verify(b.contains(local), data.name + " is not under the pointer");
            // The toolkit tells the button that the pointer is over it once
            // a frame is drawn.
            var area = null;
            for (var i = 0; i < b.children.length; i++)
                if (b.children[i].hoverEnabled === true)
                    area = b.children[i];
            verify(area !== null);
            tryCompare(area, "containsMouse", true, 10000);
            compare(focused(), data.focus);
            mouseMove(scene, data.x + 3, data.y + 1);
            tryCompare(b, "activeFocus", true, 10000);
            compare(focused(), data.name);
        }

        // Exit asks the engine to quit at once, from the title, with no
        // question asked: nothing else changes on screen.
        function test_exit_data() {
            return [
                { tag: "call", how: "call" },
                { tag: "return key", how: "return" },
                { tag: "enter key", how: "enter" },
                { tag: "click", how: "click" }
            ];
        }
        function test_exit(data) {
            loadTitle(1920, 1080);
            var exit = obj("exitbutton");
            exit.focus = true;
            if (data.how === "call")
                exit.handleButton();
            else if (data.how === "return")
                keyClick(Qt.Key_Return);
            else if (data.how === "enter")
                keyClick(Qt.Key_Enter);
            else
                mouseClick(exit);
            compare(shown(), "mainPanel");
            compare(focused(), "exitbutton");
            verify(!obj("heartbeat").running);
        }
    }
}
