import QtQuick 2.12
import QtMultimedia 5.12
import QtTest 1.12

// The help, options and credits panels and the pause box: opening and
// closing them by the pointer and by keys, where the focus goes, the rule
// that the first game waits for the help, and where their parts stand.
Item {
    width: 1920
    height: 1080

    MenuCase {
        name: "Panels"

        // Presses the focused button as the player would: by a click on it,
        // or by Return or Enter.
        function press(name, how) {
            var b = obj(name);
            if (how === "click")
                mouseClick(b);
            else
                keyClick(how === "return" ? Qt.Key_Return : Qt.Key_Enter);
        }

        function test_open_and_close_data() {
            var panels = [
                { opener: "creditsButton", panel: "creditsPanel", exit: "exitcredits" },
                { opener: "options", panel: "optionsPanel", exit: "exitoptions" },
                { opener: "helpbutton", panel: "helpPanel", exit: "exithelp" }
            ];
            var ways = ["click", "return", "enter"];
            var rows = [];
            for (var i = 0; i < panels.length; i++)
                for (var j = 0; j < ways.length; j++)
                    rows.push({ tag: panels[i].panel + " by " + ways[j], opener: panels[i].opener,
                                panel: panels[i].panel, exit: panels[i].exit, how: ways[j] });
            return rows;
        }
        // Each panel replaces the title with its exit button focused, and its
        // exit brings the title back with the focus on the button that
        // opened it. No game starts.
        function test_open_and_close(data) {
            loadTitle(1920, 1080);
            obj(data.opener).focus = true;
            press(data.opener, data.how);
            compare(shown(), data.panel);
            compare(focused(), data.exit);
            press(data.exit, data.how);
            compare(shown(), "mainPanel");
            compare(focused(), data.opener);
            verify(!obj("heartbeat").running);
            compare(scene.helpHasBeenSeen, data.panel === "helpPanel");
        }

        // The credits panel takes Return itself, whichever of its items has
        // the focus.
        function test_credits_take_return_data() {
            return [
                { tag: "exit button, return", focus: "exitcredits", key: Qt.Key_Return },
                { tag: "panel, return", focus: "creditsPanel", key: Qt.Key_Return },
                { tag: "panel, enter", focus: "creditsPanel", key: Qt.Key_Enter }
            ];
        }
        function test_credits_take_return(data) {
            loadTitle(1920, 1080);
            obj("creditsButton").handleButton();
            obj(data.focus).focus = true;
            verify(obj(data.focus).activeFocus);
            keyClick(data.key);
            compare(shown(), "mainPanel");
            compare(focused(), "creditsButton");
        }

        // Arrows on the help and credits panels are not taken: the focus
        // stays on the exit button.
        function test_single_button_panels_keep_focus_data() {
            return [
                { tag: "help", opener: "helpbutton", exit: "exithelp", panel: "helpPanel" },
                { tag: "credits", opener: "creditsButton", exit: "exitcredits", panel: "creditsPanel" }
            ];
        }
        function test_single_button_panels_keep_focus(data) {
            loadTitle(1920, 1080);
            obj(data.opener).handleButton();
            var keys = [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Down];
            for (var i = 0; i < keys.length; i++) {
                keyClick(keys[i]);
                compare(focused(), data.exit);
            }
            compare(shown(), data.panel);
        }

        // The first Play! of a run shows the help; closing it starts the
        // game in the same step. Having closed the help from How to play
        // counts too. Every later Play! starts at once.
        function test_help_first_data() {
            return [
                { tag: "Play! first", first: "playbutton" },
                { tag: "How to play first", first: "helpbutton" }
            ];
        }
        function test_help_first(data) {
            loadTitle(1920, 1080);
            verify(!scene.helpHasBeenSeen);
            obj(data.first).focus = true;
            keyClick(Qt.Key_Return);
            compare(shown(), "helpPanel");
            compare(focused(), "exithelp");
            verify(!obj("heartbeat").running);
            compare(scene.helpFromPlay, data.first === "playbutton");

            keyClick(Qt.Key_Return);
            verify(scene.helpHasBeenSeen);
            verify(!scene.helpFromPlay);
            if (data.first === "helpbutton") {
                compare(shown(), "mainPanel");
                compare(focused(), "helpbutton");
                verify(!obj("heartbeat").running);
                obj("playbutton").focus = true;
                keyClick(Qt.Key_Return);
            }
            // In play: the field with a snake on it, the pause button, the
            // keys on mainwin.
            compare(shown(), "");
            compare(focused(), "mainwin");
            verify(obj("heartbeat").running);
            verify(obj("pausep").visible);
            verify(obj("pauseo").visible);
            verify(g.snakeslength[0] > 0);

            // After the game, Play! starts the next one straight away.
            obj("heartbeat").running = false;
            endGameWith(0);
            obj("gameOverExit").handleButton();
            compare(focused(), "playbutton");
            mouseClick(obj("playbutton"));
            compare(shown(), "");
            verify(obj("heartbeat").running);
            compare(focused(), "mainwin");
        }

        // The pointer entering any menu button gives it the focus.
        function test_hover_focus_data() {
            return [
                { tag: "exithelp", opener: "helpbutton", name: "exithelp" },
                { tag: "controls", opener: "options", name: "controls" },
                { tag: "musiconoff", opener: "options", name: "musiconoff" },
                { tag: "exitoptions", opener: "options", name: "exitoptions" },
                { tag: "exitcredits", opener: "creditsButton", name: "exitcredits" }
            ];
        }
        function test_hover_focus(data) {
            loadTitle(1920, 1080);
            obj(data.opener).handleButton();
            var b = obj(data.name);
            obj("mainwin").focus = true;
            verify(!b.activeFocus);
            mouseMove(b, b.width / 2, b.height / 2);
            tryCompare(b, "activeFocus", true, patience);
            sameColor(b.border.color, "green");
        }

        // The options panel's key table. "same" means the key is not taken.
        function test_options_keys_data() {
            return [
                { tag: "controls down", from: "controls", key: Qt.Key_Down, to: "effectsVolumeSlider" },
                { tag: "controls up", from: "controls", key: Qt.Key_Up, to: "controls" },
                { tag: "effects up", from: "effectsVolumeSlider", key: Qt.Key_Up, to: "controls" },
                { tag: "effects down", from: "effectsVolumeSlider", key: Qt.Key_Down, to: "musicVolumeSlider" },
                { tag: "music up", from: "musicVolumeSlider", key: Qt.Key_Up, to: "effectsVolumeSlider" },
                { tag: "music down", from: "musicVolumeSlider", key: Qt.Key_Down, to: "musiconoff" },
                { tag: "switch up", from: "musiconoff", key: Qt.Key_Up, to: "musicVolumeSlider" },
                { tag: "switch down", from: "musiconoff", key: Qt.Key_Down, to: "exitoptions" },
                { tag: "exit up", from: "exitoptions", key: Qt.Key_Up, to: "musiconoff" },
                { tag: "exit down", from: "exitoptions", key: Qt.Key_Down, to: "exitoptions" },
                { tag: "switch left", from: "musiconoff", key: Qt.Key_Left, to: "musiconoff" }
            ];
        }
        function test_options_keys(data) {
            loadTitle(1920, 1080);
            obj("options").handleButton();
            obj(data.from).focus = true;
            keyClick(data.key);
            compare(focused(), data.to);
            compare(shown(), "optionsPanel");
        }

        // The focused slider's box has the green border.
        function test_slider_box_border() {
            loadTitle(1920, 1080);
            obj("options").handleButton();
            obj("effectsVolumeSlider").focus = true;
            sameColor(obj("effectsVolumeBox").border.color, "green");
            sameColor(obj("musicVolumeBox").border.color, "white");
            keyClick(Qt.Key_Down);
            sameColor(obj("effectsVolumeBox").border.color, "white");
            sameColor(obj("musicVolumeBox").border.color, "green");
        }

        // The arrow pad comes and goes with the controls button; a run
        // always starts without it.
        function test_controls_switch() {
            loadTitle(1920, 1080);
            obj("options").handleButton();
            var controls = obj("controls");
            compare(controls.text, "Change controls to: ArrowPad");
            compare(g.controlschanger, 1);
            verify(!obj("arrowpad").visible);
            controls.focus = true;
            keyClick(Qt.Key_Return);
            compare(controls.text, "Change controls to: Full Screen");
            compare(g.controlschanger, 0);
            verify(obj("arrowpad").visible);
            mouseClick(controls);
            compare(controls.text, "Change controls to: ArrowPad");
            compare(g.controlschanger, 1);
            verify(!obj("arrowpad").visible);
            compare(focused(), "controls");
        }

        // The label follows the saved switch from the start; pressing plays
        // or pauses the music at once, even on the title, and the switch is
        // saved.
        function test_music_switch_data() {
            return [
                { tag: "saved off", saved: false },
                { tag: "saved on", saved: true }
            ];
        }
        function test_music_switch(data) {
            loadTitle(1920, 1080, { musicIsOn: data.saved });
            var music = obj("music");
            var button = obj("musiconoff");
            obj("options").handleButton();
            compare(button.text, data.saved ? "Turn music off" : "Turn music on");
            if (data.saved)
                music.play();
            button.focus = true;
            keyClick(Qt.Key_Return);
            compare(scene.musicIsOn, !data.saved);
            compare(button.text, data.saved ? "Turn music on" : "Turn music off");
            tryCompare(music, "playbackState", data.saved ? Audio.PausedState : Audio.PlayingState, patience);
            tryVerify(function() { return settingsText().indexOf("musicIsOn=" + !data.saved) >= 0; }, patience,
                      settingsText());

            keyClick(Qt.Key_Return);
            compare(scene.musicIsOn, data.saved);
            compare(button.text, data.saved ? "Turn music off" : "Turn music on");
            tryCompare(music, "playbackState", data.saved ? Audio.PlayingState : Audio.PausedState, patience);
        }

        // Each key press on a focused slider moves its volume by 0.1 within 0
        // to 1; the effects slider plays the bump with every change, and
        // nothing at its ends. The volumes reach the sounds and the store.
        function test_effects_slider_data() {
            return [
                { tag: "up to the top", start: 0.8, key: Qt.Key_Right, values: [0.9, 1, 1] },
                { tag: "down to the bottom", start: 0.2, key: Qt.Key_Left, values: [0.1, 0, 0] }
            ];
        }
        function test_effects_slider(data) {
            loadTitle(1920, 1080, { effectsVolume: data.start });
            var bump = obj("seBump");
            tryCompare(bump, "status", SoundEffect.Ready, patience);
            obj("options").handleButton();
            var slider = obj("effectsVolumeSlider");
            compare(slider.value, data.start);
            slider.focus = true;
            for (var i = 0; i < data.values.length; i++) {
                tryCompare(bump, "playing", false, patience);
                var before = scene.effectsVolume;
                keyClick(data.key);
                verify(Math.abs(slider.value - data.values[i]) < 1e-9, "press " + i + ": " + slider.value);
                compare(scene.effectsVolume, slider.value);
                compare(bump.volume, scene.effectsVolume);
                // A loaded sound effect is playing as soon as play() returns.
                compare(bump.playing, before !== slider.value,
                        before === slider.value ? "a press that changed nothing played the bump" : "no bump");
            }
            var end = data.values[data.values.length - 1];
            tryVerify(function() { return settingsText().indexOf("effectsVolume=" + end) >= 0; }, patience,
                      settingsText());
        }

        function test_music_slider() {
            loadTitle(1920, 1080, { musicVolume: 0.5 });
            obj("options").handleButton();
            var slider = obj("musicVolumeSlider");
            slider.focus = true;
            keyClick(Qt.Key_Left);
            keyClick(Qt.Key_Left);
            verify(Math.abs(scene.musicVolume - 0.3) < 1e-9, scene.musicVolume);
            compare(obj("music").volume, scene.musicVolume);
            tryVerify(function() { return settingsText().indexOf("musicVolume=0.3") >= 0; }, patience, settingsText());
            // A new volume from elsewhere moves the slider.
            scene.musicVolume = 0.9;
            compare(slider.value, 0.9);
        }

        // P pauses; Resume, by a click, Return, Enter or P again, goes back
        // to play with the keys on mainwin.
        function test_pause_and_resume_data() {
            return [
                { tag: "click", how: "click" },
                { tag: "return", how: "return" },
                { tag: "enter", how: "enter" },
                { tag: "P again", how: "p" }
            ];
        }
        function test_pause_and_resume(data) {
            loadTitle(1920, 1080);
            startGame();
            obj("heartbeat").running = true;
            keyClick(Qt.Key_P);
            compare(shown(), "pausedText");
            verify(obj("resumebutton").visible);
            compare(focused(), "resumebutton");
            verify(!obj("heartbeat").running);
            verify(!obj("pausep").visible);
            // Arrows are not the Resume button's: the focus stays.
            keyClick(Qt.Key_Down);
            compare(focused(), "resumebutton");
            if (data.how === "p")
                keyClick(Qt.Key_P);
            else
                press("resumebutton", data.how);
            compare(shown(), "");
            verify(!obj("resumebutton").visible);
            compare(focused(), "mainwin");
            verify(obj("heartbeat").running);
            verify(obj("pausep").visible);
            // A second Return does nothing.
            keyClick(Qt.Key_Return);
            compare(shown(), "");
            verify(obj("heartbeat").running);
        }

        function test_layout_data() {
            return [
                { tag: "1920x1080", w: 1920, h: 1080 },
                { tag: "1280x1024", w: 1280, h: 1024 }
            ];
        }
        function test_layout(data) {
            loadTitle(data.w, data.h);
            var W = data.w, H = data.h;

            // Help: the picture over everything, the text in the middle.
            var help = rect(obj("helpPanel"));
            compare([help.x, help.y, help.w, help.h].join(), [0, 0, W, H].join());
            var text = obj("helptext");
            compare(text.font.pixelSize, Math.round(H / 25));
            var t = rect(text);
            near(t.x + t.w / 2, W / 2, "help text centre x");
            near(t.y + t.h / 2, H / 2, "help text centre y");
            compare(text.text.split("\n").length, 7);
            var shadow = obj("helptextShadow");
            compare(shadow.x, text.x + 2);
            compare(shadow.y, text.y + 2);
            var keys = rect(obj("helpArrowKeys"));
            near(keys.x, 0.08 * W, "arrow keys left", 0.01);
            near(keys.y + keys.h, 0.95 * H, "arrow keys bottom", 0.01);
            near(keys.w, H / 6, "arrow keys size", 0.01);
            var pad = rect(obj("helpDpad"));
            near(pad.x + pad.w, 0.92 * W, "pad right", 0.01);
            near(pad.y + pad.h, 0.95 * H, "pad bottom", 0.01);
            var exithelp = rect(obj("exithelp"));
            near(exithelp.w, H / 4, "exit help width", 0.01);
            near(exithelp.x + exithelp.w / 2, W / 2, "exit help centre");
            near(exithelp.y + exithelp.h, H - H / 50, "exit help bottom", 0.01);

            // Options: a centred column from the controls button down.
            var panel = rect(obj("optionsPanel"));
            near(panel.w, 0.6 * W, "options width", 0.01);
            near(panel.x + panel.w / 2, W / 2, "options centre");
            var column = [["controls", 0.8], ["effectsVolumeBox", 0.8], ["musicVolumeBox", 0.8],
                          ["musiconoff", 0.5], ["exitoptions", 0.5]];
            var y = panel.y;
            for (var i = 0; i < column.length; i++) {
                var r = rect(obj(column[i][0]));
                near(r.w, column[i][1] * panel.w, column[i][0] + " width", 0.01);
                near(r.x + r.w / 2, W / 2, column[i][0] + " centre");
                near(r.y, y, column[i][0] + " top");
                y = r.y + r.h + 0.02 * H;
            }
            near(obj("effectsVolumeBox").height, H / 10, "box height", 0.01);
            near(obj("effectsVolumeBox").border.width, H / 150, "box border", 0.01);
            near(obj("effectsVolumeBox").radius, H / 75, "box corners", 0.01);
            compare(obj("effectsVolumeText").font.pixelSize, Math.round(H / 30));
            compare(obj("effectsVolumeSlider").scale, 1.5);
            near(obj("effectsVolumeSlider").width, 0.8 * obj("effectsVolumeText").width, "slider width", 0.01);

            // Credits: the picture at its own size, left of the middle, the
            // text to its right and the exit under it.
            var credits = rect(obj("creditsPanel"));
            var splash = rect(obj("creditsSplashscreen"));
            compare(splash.w, 736);
            compare(splash.h, 448);
            near(splash.x + splash.w / 2, W / 2 - 0.0375 * W, "credits picture centre x");
            near(splash.y + splash.h / 2, H / 2, "credits picture centre y");
            var words = rect(obj("creditsText"));
            near(words.x, splash.x + splash.w + 448 / 22, "credits text left", 0.01);
            near(words.y + words.h / 2, splash.y + splash.h / 2, "credits text middle");
            compare(obj("creditsText").font.pixelSize, Math.round(448 / 18));
            compare(obj("creditsText").text.split("\n").length, 14);
            var logo = obj("creditsLogo");
            near(logo.height, 224, "logo height", 0.01);
            near(logo.width, 224 * 1000 / 674, "logo width", 0.01);
            near(logo.x + logo.width / 2, obj("creditsSplashscreen").x, "logo centre x", 0.01);
            near(logo.y + logo.height / 2, obj("creditsSplashscreen").y, "logo centre y", 0.01);
            compare(logo.rotation, -40);
            var exitcredits = rect(obj("exitcredits"));
            near(exitcredits.w, W / 7, "exit credits width", 0.01);
            near(exitcredits.x + exitcredits.w / 2, credits.x + credits.w / 2, "exit credits centre");
            near(exitcredits.y, splash.y + splash.h + H / 60, "exit credits top", 0.01);

            // Pause: the box in the middle, Resume over its lower edge.
            var box = rect(obj("pausedText"));
            near(box.w, W / 4, "pause box width", 0.01);
            near(box.x + box.w / 2, W / 2, "pause box centre");
            compare(obj("pausedLabel").font.pixelSize, Math.round(H / 8));
            var resume = rect(obj("resumebutton"));
            near(resume.w, W / 7, "resume width", 0.01);
            near(resume.y, 0.6 * H, "resume top", 0.01);
            near(resume.x + resume.w / 2, W / 2, "resume centre");
            verify(resume.y < box.y + box.h && resume.y + resume.h > box.y + box.h, "Resume over the box's edge");
        }
    }
}
