import QtQuick 2.12
import QtTest 1.12
import QtMultimedia 5.12
import "Board.js" as Board

Item {
    width: 1920
    height: 1080

    SceneCase {
        name: "Sound"

        readonly property var streamed: ["music", "seFunny", "seSpooky", "seScissors", "seWavyIn", "seWavyOut", "seNyah"]
        readonly property var effects: ["seFoghorn", "sePartyhorn", "seBagpop", "seOctaveDrop", "seBad01", "seUpbeat",
            "seCombo", "seComboLost", "seCongrats", "seWarp", "seBump", "seMetalUp", "seMetalDown", "seCrash",
            "seMysbox", "seMysboxSpec", "sePerspective", "sePerspecClose", "seExpand", "seContract"]

        function playing(name) {
            return obj(name).playbackState === Audio.PlayingState;
        }

        function test_loads_data() {
            var rows = [];
            for (var i = 0; i < streamed.length; i++)
                rows.push({ tag: streamed[i], name: streamed[i], streamed: true });
            for (i = 0; i < effects.length; i++)
                rows.push({ tag: effects[i], name: effects[i], streamed: false });
            return rows;
        }

        // Every sound finds its file and decodes it on the null sink.
        function test_loads(data) {
            var s = obj(data.name);
            if (data.streamed) {
                s.play();
                tryVerify(function() { return s.position > 0; }, patience,
                          data.name + " status " + s.status + " " + s.errorString);
                compare(s.volume, data.name === "music" ? scene.musicVolume : scene.effectsVolume);
                s.stop();
            } else {
                tryCompare(s, "status", SoundEffect.Ready, patience);
                compare(s.volume, scene.effectsVolume);
                s.play();
                tryVerify(function() { return s.playing; }, patience, data.name + " plays");
            }
        }
        // A streamed sound first played long after the scene has come up is
        // heard at once, not after as much silence as it waited: its
        // position moves on from the start while the wait still outlasts
        // the limit.
        function test_streamed_heard_after_a_wait() {
            wait(patience + 5000);
            var i;
            for (i = 0; i < streamed.length; i++)
                obj(streamed[i]).play();
            for (i = 0; i < streamed.length; i++) {
                var s = obj(streamed[i]);
                tryVerify(function() { return s.position >= 300; }, patience,
                          streamed[i] + " at " + s.position + " ms, status " + s.status);
            }
        }

        // The level-complete sound greets the player once, as soon as it
        // has loaded.
        function test_congrats_at_start() {
            tryVerify(function() { return obj("seCongrats").playing; }, patience);
            compare(musicState(), Audio.StoppedState);
        }

        function musicState() {
            return obj("music").playbackState;
        }

        function openBox(kind) {
            g.addMystery(21, 12);
            g.entities[g.entityCnt - 1].entType = kind;
            g.entityHit(g.entityCnt - 1);
        }

        // A new game starts the music at normal speed when the switch is on;
        // each level build sets the speed and leaves playing alone.
        function test_game_start_data() {
            return [
                { tag: "music on", on: true, state: Audio.PlayingState },
                { tag: "music off", on: false, state: Audio.StoppedState },
            ];
        }

        function test_game_start(data) {
            scene.musicIsOn = data.on;
            g.setupGame();
            tryCompare(obj("music"), "playbackState", data.state, patience);
            compare(obj("music").playbackRate, 1);
            g.level = 25;
            g.setupLevel();
            compare(obj("music").playbackRate, 1.5);
            compare(musicState(), data.state);
            scene.musicIsOn = true;
        }

        // What pauses the music leaves a silent one alone: paused, a player
        // that has not played yet would load, and its first play would come
        // only after as much silence as it waited.
        function test_pause_leaves_silent_music_data() {
            return [
                { tag: "fog", kind: 14 },
                { tag: "waves", kind: 12 },
                { tag: "scramble", kind: 11 },
                { tag: "secret exit" },
                { tag: "music switch" },
            ];
        }

        function test_pause_leaves_silent_music(data) {
            scene.musicIsOn = false;
            g.setupGame();
            g.setupLevel();
            lay([">"], { x: 10, y: 10 });
            var music = obj("music");
            if (data.kind !== undefined) {
                openBox(data.kind);
            } else if (data.tag === "secret exit") {
                g.secretExit();
                obj("levelCompleteTimeout").running = false;
            } else {
                scene.musicIsOn = true;
                obj("musiconoff").handleButton();
                compare(scene.musicIsOn, false);
            }
            compare(music.playbackState, Audio.StoppedState);
            scene.musicIsOn = true;
        }

        // Fog, waves and scramble pause the music and their end plays it
        // again, whatever else still runs; a nightmare stops it.
        function test_effects_and_music_data() {
            return [
                { tag: "fog", kind: 14, counter: "pow_fog", during: Audio.PausedState },
                { tag: "waves", kind: 12, counter: "pow_drugs", during: Audio.PausedState },
                { tag: "scramble", kind: 11, counter: "pow_scramble", during: Audio.PausedState },
                { tag: "tilt", kind: 13, counter: "pow_perspec", during: Audio.PlayingState },
                { tag: "fog, music off", kind: 14, counter: "pow_fog", during: Audio.PausedState, off: true },
            ];
        }

        function test_effects_and_music(data) {
            g.setupGame();
            g.setupLevel();
            lay([">"], { x: 10, y: 10 });
            var music = obj("music");
            music.play();
            tryCompare(music, "playbackState", Audio.PlayingState, patience);
            openBox(data.kind);
            tryCompare(music, "playbackState", data.during, patience);
            if (data.off)
                scene.musicIsOn = false;
            g[data.counter] = 1;
            g.gameTick();
            compare(g[data.counter], 0);
            tryCompare(music, "playbackState", data.off ? Audio.PausedState : Audio.PlayingState, patience);
            scene.musicIsOn = true;
        }

        // Ending the fog while the screen is still wavy plays the music.
        function test_fog_end_under_waves() {
            g.setupGame();
            g.setupLevel();
            lay([">"], { x: 10, y: 10 });
            var music = obj("music");
            music.play();
            openBox(12);
            openBox(14);
            tryCompare(music, "playbackState", Audio.PausedState, patience);
            g.pow_fog = 1;
            g.gameTick();
            verify(g.pow_drugs > 0);
            tryCompare(music, "playbackState", Audio.PlayingState, patience);
        }

        // A level end cuts fog, waves and scramble short: the music comes
        // back with the next level instead of staying silent.
        function test_music_after_level_end_data() {
            return [
                { tag: "fog", kind: 14, state: Audio.PlayingState },
                { tag: "waves", kind: 12, state: Audio.PlayingState },
                { tag: "scramble", kind: 11, state: Audio.PlayingState },
                { tag: "fog, music off", kind: 14, off: true, state: Audio.PausedState },
            ];
        }

        function test_music_after_level_end(data) {
            g.setupGame();
            g.setupLevel();
            lay([">"], { x: 10, y: 10 });
            var music = obj("music");
            music.play();
            openBox(data.kind);
            tryCompare(music, "playbackState", Audio.PausedState, patience);
            if (data.off)
                scene.musicIsOn = false;
            g.levelFinished();
            verify(obj("levelComplete").visible);
            tryCompare(music, "playbackState", data.state, patience);
            scene.musicIsOn = true;
        }

        // A nightmare stops the music; it comes back when the nightmare is
        // cut short by a level end, but not at a game over.
        function test_nightmare_music_data() {
            return [
                { tag: "level end", board: [[">"], ["c"]], cans: 6, state: Audio.PlayingState },
                { tag: "game over", board: [[">"], ["s"]], cans: 0, state: Audio.StoppedState },
            ];
        }

        function test_nightmare_music(data) {
            g.setupGame();
            g.setupLevel();
            lay(data.board, { x: 10, y: 10 });
            var music = obj("music");
            music.play();
            openBox(19);
            verify(obj("nightmareMode").running);
            tryCompare(music, "playbackState", Audio.StoppedState, patience);
            g.cansEatn = data.cans;
            g.scriptDraws(drawsFor([[21, 12]]));
            g.gameTick();
            verify(!obj("nightmareMode").running);
            tryCompare(music, "playbackState", data.state, patience);
            obj("gameOverPanel").visible = false;
        }

        // The end of the warp sound brings the music back, except over the
        // game-over panel of a death just after the secret exit.
        function test_warp_sound_end_data() {
            return [
                { tag: "in play", panel: false, on: true, state: Audio.PlayingState },
                { tag: "game over", panel: true, on: true, state: Audio.PausedState },
                { tag: "music off", panel: false, on: false, state: Audio.PausedState },
            ];
        }

        function test_warp_sound_end(data) {
            var music = obj("music");
            var warp = obj("seWarp");
            tryCompare(warp, "status", SoundEffect.Ready, patience);
            music.play();
            tryCompare(music, "playbackState", Audio.PlayingState, patience);
            music.pause();
            scene.musicIsOn = data.on;
            obj("gameOverPanel").visible = data.panel;
            warp.play();
            tryCompare(warp, "playing", true, patience);
            // Stopping reports the end at once, and the music's state changes
            // with the call that plays it: nothing more to wait for.
            warp.stop();
            compare(warp.playing, false);
            compare(musicState(), data.state);
            scene.musicIsOn = true;
            obj("gameOverPanel").visible = false;
        }

        // Coming back to the application plays the music while a game runs;
        // otherwise it is left alone.
        function test_application_active_data() {
            return [
                { tag: "playing", running: true, on: true, state: Audio.PlayingState },
                { tag: "paused game", running: false, on: true, state: Audio.PausedState },
                { tag: "music off", running: true, on: false, state: Audio.PausedState },
            ];
        }

        function test_application_active(data) {
            var music = obj("music");
            music.play();
            tryCompare(music, "playbackState", Audio.PlayingState, patience);
            music.pause();
            scene.musicIsOn = data.on;
            obj("heartbeat").running = data.running;
            obj("heartbeat").interval = 100000;
            compare(Qt.application.state, Qt.ApplicationActive);
            obj("applicationStateConnection").onStateChanged();
            tryCompare(music, "playbackState", data.state, patience);
            scene.musicIsOn = true;
        }

        // The end of a game stops the music and sounds its own effect.
        function test_game_over_stops_music() {
            g.setupGame();
            g.setupLevel();
            lay([[">"], ["s"]], { x: 10, y: 10 });
            var music = obj("music");
            music.play();
            g.gameTick();
            compare(g.stats.killedBy, "Health Food");
            tryCompare(music, "playbackState", Audio.StoppedState, patience);
            verify(obj("seBad01").playing);
        }
    }
}
